// What managers and room owners do to users, between real programs through
// the test peer. The manager's dialog (u1009) bans a user's chat, lifts the
// ban and names a user who is not there, each with its result line; a ban
// also ends when its countdown runs out. Keeping a user off the service ends
// his program, and his next program ends at login until the manager lets him back.
// A system notice reaches another program's hall and a player's call for a
// manager reaches the manager. A room's owner bans a watcher's chat, lifts
// it and kicks him out of the room, each told in the owner's room.

#include "GamesFixture.h"
#include "WindowCalls.h"

namespace programs {
namespace manager_programs_test {

const QString kDialog = QStringLiteral("TDlgMngFnc");
constexpr int kNoticePage = 0, kBanPage = 1, kKickOffPage = 2;
constexpr int kCancel = 2;
const QJsonObject kGoRule{{"base", 600}, {"sec", 30},      {"count", 3}, {"road", 9},
                          {"kind", 2},   {"takebacks", 0}, {"colour", 1}};

// One use of the manager dialog's ban or kick-off page and the result line it shows.
struct DialogStep {
    const char* what;
    int page;
    const char* user;
    const char* minutes;  // empty: the lift
    QString result;
};

class ManagerProgramsTest : public GameProgramsTest {
protected:
    static bool ok(const QJsonObject& answer) { return answer.value("ok").toBool(); }

    // The manager dialog, opened from the hall's money-box button.
    static bool openDialog(Program& manager) {
        return manager.waitFor({{"cmd", "click"}, {"name", "SBtn_SelfMny"}}, ok, kWaitMs) &&
               manager.waitFor(in(kDialog, "widgets"), ok, kWaitMs);
    }

    static bool operate(Program& manager, const DialogStep& step) {
        const QString tab = step.page == kBanPage ? QStringLiteral("_FMsg") : QStringLiteral("_Tick");
        const bool apply = *step.minutes != '\0';
        const QString result = QStringLiteral("Lbl") + tab + QStringLiteral("_Rst");
        if (!ok(manager.call(in(kDialog, "choose", {{"name", "PageControl1"}, {"index", step.page}}))) ||
            !ok(manager.call(in(kDialog, "type", {{"name", "LbEdt_UsID" + tab}, {"text", step.user}}))) ||
            !ok(manager.call(in(kDialog, "click", {{"name", "RBtn" + tab + (apply ? "_OK" : "_NO")}}))))
            return false;
        if (apply && !ok(manager.call(in(kDialog, "type", {{"name", "LbEdt_OpTm" + tab}, {"text", step.minutes}}))))
            return false;
        if (!ok(manager.call(in(kDialog, "click", {{"name", "Btn" + tab + "_Ok"}})))) return false;
        QJsonObject last;
        const bool shown = manager.waitFor(
            in(kDialog, "widgets"),
            [&](const QJsonObject& w) {
                return w.value("controls").toObject().value(result).toObject().value("text").toString() == step.result;
            },
            kWaitMs, &last);
        if (!shown)
            ADD_FAILURE() << step.what << ": "
                          << compact(last.value("controls").toObject().value(result).toObject()).toStdString();
        return shown;
    }

    static bool canChat(Program& p, bool can) {
        return p.waitFor(
            {{"cmd", "hall"}}, [&](const QJsonObject& h) { return h.value("canChatAll").toBool() == can; }, kWaitMs);
    }
    static bool sayInHall(Program& p, const QString& line) {
        return ok(p.call("type", {{"name", "Edit_Chat"}, {"text", line}})) &&
               ok(p.call("enter-key", {{"name", "Edit_Chat"}}));
    }
    // The hall's notice and chat pane of p shows text; its whole text in *pane.
    static bool hallShows(Program& p, const QString& text, QString* pane = nullptr) {
        return p.waitFor(
            {{"cmd", "widgets"}},
            [&](const QJsonObject& w) {
                const QString shown =
                    w.value("controls").toObject().value("WBsw_HallInfo").toObject().value("text").toString();
                if (pane) *pane = shown;
                return shown.contains(text);
            },
            kWaitMs);
    }
};

TEST_F(ManagerProgramsTest, TheDialogBansAndLiftsAUsersChatAndTheBanEndsWithItsCountdown) {
    Program* manager = open("u1009", kGo);
    Program* ann = open("demo", kGo);
    ASSERT_TRUE(manager && ann);
    ASSERT_TRUE(openDialog(*manager));
    const DialogStep ban{"ban", kBanPage, "demo", "1", QStringLiteral("Demo（demo）已被禁言 1分。")};
    const DialogStep lift{"lift", kBanPage, "demo", "", QStringLiteral("Demo（demo）已解除禁言。")};
    const DialogStep nobody{"nobody", kBanPage, "nobody", "1", QStringLiteral("用户 nobody 不存在。")};

    ASSERT_TRUE(operate(*manager, ban));
    EXPECT_TRUE(told(*ann, QStringLiteral("您已被禁言，1分内不能发言。")));
    ASSERT_TRUE(canChat(*ann, false));
    const QString unsent = QStringLiteral("我还能说话吗");
    ASSERT_TRUE(sayInHall(*ann, unsent));

    ASSERT_TRUE(operate(*manager, lift));
    ASSERT_TRUE(canChat(*ann, true));
    const QString sent = QStringLiteral("可以说话了");
    ASSERT_TRUE(sayInHall(*ann, sent));
    QString pane;
    EXPECT_TRUE(hallShows(*manager, sent, &pane));
    // Lines go out in order: the one typed under the ban would be there first.
    EXPECT_FALSE(pane.contains(unsent));

    EXPECT_TRUE(operate(*manager, nobody));

    // A ban of a minute counts down 65 seconds; then the server says it is over.
    ASSERT_TRUE(operate(*manager, ban));
    ASSERT_TRUE(canChat(*ann, false));
    ASSERT_TRUE(advanceAll({ann}, 66000));
    EXPECT_TRUE(canChat(*ann, true));
    const QString after = QStringLiteral("禁言结束了");
    ASSERT_TRUE(sayInHall(*ann, after));
    EXPECT_TRUE(hallShows(*manager, after));
}

TEST_F(ManagerProgramsTest, AUserKeptOffTheServiceLeavesAndLogsInOnlyWhenLetBack) {
    Program* manager = open("u1009", kGo);
    Program* ann = open("demo", kGo);
    ASSERT_TRUE(manager && ann);
    ASSERT_TRUE(openDialog(*manager));
    const QString told60 = QStringLiteral("您已被请出服务器，1小时内不能登录。");
    const QString held = QStringLiteral("您已被请出服务器");

    ASSERT_TRUE(ok(ann->call("hold", {{"text", held}})));
    ASSERT_TRUE(operate(*manager,
                        {"kick off", kKickOffPage, "demo", "60", QStringLiteral("Demo（demo）已被禁止登录 1小时。")}));
    EXPECT_TRUE(told(*ann, told60));
    ASSERT_TRUE(ok(ann->call("release", {{"text", held}})));
    EXPECT_TRUE(ann->ended());

    // Logging in again is refused (its warning is a plain box): the program ends.
    Program* again = started("demo", kGo);
    ASSERT_TRUE(again);
    ASSERT_TRUE(ok(again->call("login", {{"user", "demo"}, {"game", kGo}})));
    EXPECT_TRUE(again->ended());

    ASSERT_TRUE(operate(*manager, {"let back", kKickOffPage, "demo", "", QStringLiteral("Demo（demo）已恢复登录。")}));
    EXPECT_NE(open("demo", kGo), nullptr);
}

TEST_F(ManagerProgramsTest, ANoticeReachesTheHallAndAPlayersCallReachesTheManager) {
    Program* manager = open("u1009", kGo);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(manager && ann && bob);
    ASSERT_TRUE(openDialog(*manager));
    const QString notice = QStringLiteral("今晚八点有大师讲座");
    ASSERT_TRUE(ok(manager->call(in(kDialog, "choose", {{"name", "PageControl1"}, {"index", kNoticePage}}))));
    ASSERT_TRUE(ok(manager->call(in(kDialog, "type", {{"name", "Memo_MsgCnt"}, {"text", notice}}))));
    ASSERT_TRUE(ok(manager->call(in(kDialog, "click", {{"name", "Btn_1"}}))));
    EXPECT_TRUE(hallShows(*ann, notice));

    const qint32 room = pairOnce(*ann, *bob, kGoConditions, kGoRule, nullptr);
    ASSERT_GT(room, 0);
    ASSERT_TRUE(ok(manager->call("answer", {{"text", QStringLiteral("呼叫管理员")}, {"answer", kCancel}})));
    ASSERT_TRUE(bob->waitFor({{"cmd", "click"}, {"name", "SBtn_CallManager"}}, ok, kWaitMs));
    EXPECT_TRUE(
        told(*manager, QStringLiteral("房间=%1  ；青山（用户名：u1001），呼叫管理员。有人在对局中捣乱。").arg(room)))
        << manager->boxes().join('|').toStdString();
}

TEST_F(ManagerProgramsTest, TheRoomOwnerBansAndPermitsAWatchersChatAndKicksHimOut) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    Program* cat = open("u1002", kGo);
    ASSERT_TRUE(ann && bob && cat);
    const qint32 room = pairOnce(*ann, *bob, kGoConditions, kGoRule, nullptr);
    ASSERT_GT(room, 0);
    ASSERT_TRUE(enter(*cat, room));
    const QStringList members = peer.relayRoomMembers(room);
    ASSERT_FALSE(members.isEmpty());
    Program* owner = members.front() == ann->user() ? ann : bob;
    const auto menu = [&](const char* entry) {
        return ok(owner->call("userMenu", {{"room", room}, {"user", cat->user()}, {"entry", entry}}));
    };

    // The owner's room shows each operation with the watcher's nickname.
    const auto ownerTold = [&](const QString& tip) {
        return owner->text(room, QStringLiteral("WBsw_ChatInfo")).contains(QStringLiteral("Ruoshui") + tip);
    };
    const struct {
        const char* entry;
        bool chat;
        QString tip;
    } steps[] = {{"MenuUs_ForbidMsg", false, QStringLiteral("已被房主禁止在本房间发言。")},
                 {"MenuUs_PermitMsg", true, QStringLiteral("已被房主允许在本房间发言。")}};
    for (const auto& step : steps) {
        ASSERT_TRUE(menu(step.entry)) << step.entry;
        EXPECT_TRUE(cat->waitFor(
            {{"cmd", "widgets"}, {"room", room}},
            [&](const QJsonObject& w) {
                return w.value("controls").toObject().value("Edit_Chat").toObject().value("enabled").toBool() ==
                       step.chat;
            },
            kWaitMs))
            << step.entry;
        EXPECT_TRUE(ownerTold(step.tip)) << step.entry;
    }

    ASSERT_TRUE(menu("MenuUs_TickOff"));
    EXPECT_TRUE(ownerTold(QStringLiteral("已被房主请出本房间。")));
    EXPECT_TRUE(told(*cat, QStringLiteral("房间:%1>您已被房主请出该房间，暂时不能进入。").arg(room)));
    EXPECT_TRUE(cat->waitFor(
        {{"cmd", "hall"}}, [&](const QJsonObject& h) { return !h.value("openRooms").toArray().contains(room); },
        kWaitMs));
}

}  // namespace manager_programs_test
}  // namespace programs
