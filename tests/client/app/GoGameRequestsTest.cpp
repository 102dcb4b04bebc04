// Agreeing on the conditions of a paired Go game: what the conditions dialog
// is given, what is sent for each answer, and the refusal and full-tabs
// notices. The dialog is the real one; the user's answer is scripted.
#include "client/app/TKXGoGameRequests.h"
#include "client/controls/TKXUiContext.h"
#include "client/hall/CDialogGameRequest.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/TKXGoResourceHost.h"
#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "platform/LanguageTexts.h"
#include "tests/client/model/FakeModelServices.h"
#include "tests/client/protocol/GoPlayFakes.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>

#include <map>

namespace go_game_requests_test {

namespace {

using net::SequenceBuilder;

class NoResources final : public TKXGoResourceHost {
public:
    QString programFolder() const override { return QStringLiteral("/tmp/"); }
    bool launchFlag() const override { return false; }
    int gameType() const override { return 0; }
    void resetSkinIndex() override {}
    void setSkinDrawStyle(bool) override {}
    // Nothing stored: the first board and stones.
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {}; }
};

class RootHost final : public TransActionHost {
public:
    void opt_Error(qint32, qint32) override {}
    void KXGlobExceptionHandler(const std::exception&, qint32) override {}
};

class Frames final : public NetSender {
public:
    bool net_SendMsg(NetSocket, const QByteArray& bytes) override {
        frames << bytes;
        return true;
    }
    QList<QByteArray> frames;
};

// The play room's seats and what it is told.
class SeatRoom final : public gotest::NullPlayRoom {
public:
    explicit SeatRoom(QStringList& log) : log_(log) {}
    const TKXGoUserInfo* USER_ROOM() const override { return owner.get(); }
    const TKXGoUserInfo* USER_CHALLENGER() const override { return challenger.get(); }
    void set_UserChallenger(const TKXGoUserInfo* user) override {
        challenger = user ? std::make_unique<TKXGoUserInfo>(user) : nullptr;
        log_ << "room.set_UserChallenger " + (user ? user->user_id : QStringLiteral("none"));
    }
    void set_Rule(const TKXGOGameRuleInfo& r) override {
        log_ << QStringLiteral("room.set_Rule type %1 yield %2 col %3")
                    .arg(r.game_type)
                    .arg(r.yield_count)
                    .arg(r.stone_col);
    }
    void doGm_HeartBeat(bool on) override { log_ << QStringLiteral("room.doGm_HeartBeat %1").arg(on); }
    void set_GameCancelSelf() override { log_ << "room.set_GameCancelSelf"; }

    std::unique_ptr<TKXGoUserInfo> owner;
    std::unique_ptr<TKXGoUserInfo> challenger;

private:
    QStringList& log_;
};

// The main window: a hall of users, one play room, and the user's answer
// to the conditions dialog.
class Host final : public TKXGoGameRequestsHost {
public:
    Host(QStringList& log, const TKXUiContext& ctx, const TKXGoResourceMIX& res)
        : room(log), log_(log), ctx_(ctx), res_(res) {}
    QString text(const char* key) const override { return QString::fromLatin1(key); }
    const TKXGoUserInfo* selfUser() const override { return &self; }
    const TKXGoUserInfo* hallUser(const QString& usid) const override {
        const auto it = hall.find(usid);
        return it == hall.end() ? nullptr : &it->second;
    }
    bool isBlocked(const QString& usid) const override { return blocked.contains(usid); }
    TKXGoPlayRoomTarget* playRoom(qint32 roomid) override { return roomid == 5 && roomOpen ? &room : nullptr; }
    qint32 roomType(qint32 roomid) override { return roomid == 5 && roomOpen ? type : 0; }
    std::unique_ptr<TDialogGameRequest> crt_GameRequestDlg() override {
        return std::make_unique<TDialogGameRequest>(ctx_, res_);
    }
    int showModal(TDialogGameRequest& dlg) override {
        shown = QStringLiteral("pages %1%2 col %3 yield %4 rulecol %5 type %6")
                    .arg(dlg.PageControl1->isTabVisible(0))
                    .arg(dlg.PageControl1->isTabVisible(1))
                    .arg(dlg.Only_Col)
                    .arg(dlg.Rule_Info.yield_count)
                    .arg(dlg.Rule_Info.stone_col)
                    .arg(dlg.Rule_Info.game_type);
        if (answer) answer(dlg);
        if (closeRoom) roomOpen = false;
        return result;
    }
    void set_GmResting(bool resting) override { log_ << QStringLiteral("resting %1").arg(resting); }
    void dotrs_GMStart(qint32 roomid) override { log_ << QStringLiteral("GMStart %1").arg(roomid); }
    void do_SendUsCmd(const QString& userid, const QString& cmdmsg) override { log_ << "cmd " + userid + " " + cmdmsg; }
    void Show_KXFMsgDlg(const QString& showstr) override { log_ << "box " + showstr; }
    void add_HallInfo(const QString& html) override { log_ << "hall " + html; }

    void addUser(const QString& id, const QString& nick, qint32 level) {
        TKXGoUserInfo& user = hall[id];
        user.user_id = id;
        user.user_nickname = nick;
        user.user_level = level;
    }

    TKXGoUserInfo self;
    std::map<QString, TKXGoUserInfo> hall;
    QStringList blocked;
    SeatRoom room;
    bool roomOpen = true;
    bool closeRoom = false;
    qint32 type = 2;
    int result = 1;
    std::function<void(TDialogGameRequest&)> answer;
    QString shown;

private:
    QStringList& log_;
    const TKXUiContext& ctx_;
    const TKXGoResourceMIX& res_;
};

class GoGameRequestsTest : public ::testing::Test {
protected:
    GoGameRequestsTest() {
        registerGoPlayMessages(root, frames, target);
        host.self.user_id = "me";
        host.self.user_nickname = "Me";
        host.self.user_level = 10;
        host.addUser("u2", "Rival", 10);
    }

    void seat(const QString& ownerId, const QString& challengerId) {
        const auto make = [](const QString& id) {
            auto u = std::make_unique<TKXGoUserInfo>();
            u->user_id = id;
            u->user_nickname = id == "me" ? "Me" : "Rival";
            return u;
        };
        host.room.owner = ownerId.isEmpty() ? nullptr : make(ownerId);
        host.room.challenger = challengerId.isEmpty() ? nullptr : make(challengerId);
    }
    static TKXGOGameRuleInfo rule(qint32 type, qint32 yield = 0, qint32 col = 1) {
        TKXGOGameRuleInfo r;
        r.game_type = type;
        r.game_rule = 1;
        r.game_road = 19;
        r.time_base = 20;
        r.time_sec = 30;
        r.time_count = 3;
        r.yield_count = yield;
        r.stone_col = col;
        return r;
    }
    // What was sent, as operation and message type.
    QStringList sent() const {
        QStringList ops;
        for (const QByteArray& f : frames.frames) {
            const TKXGONETSERMessage m(f);
            ops << QStringLiteral("%1/%2").arg(m.get_Head_Operation()).arg(m.get_Msg_Type());
        }
        return ops;
    }
    QByteArray lastBody() const { return TKXGONETSERMessage(frames.frames.last()).MSG_Body->get_Encoded(); }

    QStringList log;
    platform::MapLanguageTexts lang;
    TKXUiContext ctx{lang, {}, {}, {}, {}, spfdws_stretch, QStringLiteral("/tmp/"), 0};
    NoResources resHost;
    TKXGoResourceMIX res{resHost};
    Host host{log, ctx, res};
    RootHost rootHost;
    Frames frames;
    TKXGONETTransActionRoot root{rootHost};
    gotest::RecordingTarget target;
    TKXGoGameRequests requests{host, root};
};

QByteArray body(SequenceBuilder& b) { return b.build()->get_Encoded(); }

TEST_F(GoGameRequestsTest, FirstProposalSetsUpTheDialogByKindAndLevels) {
    const struct {
        qint32 gametype;
        qint32 otherLevel;
        const char* shown;
        qint32 sentYield;
    } cases[] = {
        {2, 10, "pages 01 col -1", 0}, {1, 10, "pages 10 col -1", 0},
        {1, 9, "pages 10 col 2", 1},    // one level above the other: white
        {1, 11, "pages 10 col 1", 1},   // one below: black
        {1, 12, "pages 10 col -1", 0},  // two apart: free
    };
    for (const auto& c : cases) {
        host.addUser("u2", "Rival", c.otherLevel);
        host.answer = [&c](TDialogGameRequest& dlg) { dlg.Rule_Info.game_type = c.gametype; };
        frames.frames.clear();
        log.clear();
        requests.dotrs_FirstShowGmReqDlg(5, c.gametype, "u2");
        EXPECT_TRUE(host.shown.startsWith(c.shown)) << host.shown.toStdString();
        ASSERT_EQ(sent(), QStringList{"601/0"});
        EXPECT_EQ(log, QStringList{QStringLiteral("room.set_Rule type %1 yield %2 col %3")
                                       .arg(c.gametype)
                                       .arg(c.sentYield)
                                       .arg(c.sentYield ? (c.otherLevel < 10 ? 2 : 1) : 0)});
    }
}

TEST_F(GoGameRequestsTest, APlayerWithoutALevelShowsTheNickAlone) {
    FakeModelServices model;
    model.useNamedLevels();
    host.addUser("u2", "Rival", 0);
    QString players;
    host.answer = [&players](TDialogGameRequest& dlg) {
        players = dlg.Label_Req->text() + u'|' + dlg.Label_Acp->text();
    };
    requests.dotrs_FirstShowGmReqDlg(5, 1, "u2");
    EXPECT_EQ(players, QStringLiteral("Me ( go10 )|Rival"));
}

TEST_F(GoGameRequestsTest, FirstProposalFromARuleFixesOrFreesTheColour) {
    // A ranked rematch one level apart: the colour is fixed and the rule copied unchanged.
    host.addUser("u2", "Rival", 11);
    requests.dotrs_FirstShowGmReqDlg(5, rule(1, 0, 2), "u2");
    EXPECT_TRUE(host.shown.startsWith("pages 10 col 1 yield 1 rulecol 2")) << host.shown.toStdString();
    // Two levels apart: seen from the other side, no handicap.
    host.addUser("u2", "Rival", 12);
    requests.dotrs_FirstShowGmReqDlg(5, rule(1, 1, 2), "u2");
    EXPECT_TRUE(host.shown.startsWith("pages 10 col -1 yield 0 rulecol 1")) << host.shown.toStdString();
    // A friendly rule with a handicap is copied unchanged.
    requests.dotrs_FirstShowGmReqDlg(5, rule(2, 3, 2), "u2");
    EXPECT_TRUE(host.shown.startsWith("pages 01 col -1 yield 3 rulecol 2")) << host.shown.toStdString();
    EXPECT_EQ(sent(), (QStringList{"601/0", "601/0", "601/0"}));
}

TEST_F(GoGameRequestsTest, FirstProposalCancelledRefusesAndAnUnknownOrClosedRoomSendsNothing) {
    host.result = 2;
    requests.dotrs_FirstShowGmReqDlg(5, 2, "u2");
    const QStringList expected{"room.doGm_HeartBeat 0",        "resting 0",
                               "room.set_UserChallenger none", "resting 0",
                               "room.set_GameCancelSelf",      "room.doGm_HeartBeat 0"};
    EXPECT_EQ(log, expected);
    ASSERT_EQ(sent(), QStringList{"602/1"});
    EXPECT_EQ(lastBody(), body(SequenceBuilder().integer(1).integer(5)));

    log.clear();
    frames.frames.clear();
    requests.dotrs_FirstShowGmReqDlg(5, 2, "nobody");
    EXPECT_EQ(log, QStringList{"resting 0"});
    host.result = 1;
    host.closeRoom = true;
    requests.dotrs_FirstShowGmReqDlg(5, 2, "u2");
    EXPECT_TRUE(frames.frames.isEmpty());
}

TEST_F(GoGameRequestsTest, AProposalIsShownFromTheOwnSideAndAnswered) {
    seat("u2", "");
    // Agreed: the challenger seat is taken by the own user, the agreement sent, the start asked.
    requests.dotrs_ShowGmReqDlg(5, rule(2, 0, 1));
    EXPECT_TRUE(host.shown.startsWith("pages 01 col -1 yield 0 rulecol 2")) << host.shown.toStdString();
    EXPECT_EQ(log.first(), "room.set_UserChallenger me");
    EXPECT_EQ(log.last(), "GMStart 5");
    ASSERT_EQ(sent(), QStringList{"602/1"});
    EXPECT_EQ(lastBody(), body(SequenceBuilder().integer(0).integer(5)));

    // A ranked proposal with a handicap: white, or black when the sender chose white.
    requests.dotrs_ShowGmReqDlg(5, rule(1, 1, 1));
    EXPECT_TRUE(host.shown.startsWith("pages 10 col 2")) << host.shown.toStdString();
    requests.dotrs_ShowGmReqDlg(5, rule(1, 1, 2));
    EXPECT_TRUE(host.shown.startsWith("pages 10 col 1")) << host.shown.toStdString();

    // Changed conditions go back as a changed proposal of 13 fields.
    frames.frames.clear();
    host.result = 4;
    host.answer = [](TDialogGameRequest& dlg) {
        dlg.Rule_Info = rule(2, 0, 2);
        dlg.Rule_Info.time_base = 30;
    };
    requests.dotrs_ShowGmReqDlg(5, rule(2, 0, 1));
    ASSERT_EQ(sent(), QStringList{"602/1"});
    const TKXGONETSERMessage changed(frames.frames.last());
    BodyReader r(changed);
    EXPECT_EQ(r.integer(0), 2);
    BodyReader conditions = r.sequence(1);
    EXPECT_EQ(conditions.integer(0), 5);
    EXPECT_EQ(conditions.sequence(1).integer(0), 30);
    EXPECT_TRUE(r.ok());

    // The countdown ran out: refused, so the other side does not wait.
    frames.frames.clear();
    host.result = 3;
    requests.dotrs_ShowGmReqDlg(5, rule(2, 0, 1));
    EXPECT_EQ(lastBody(), body(SequenceBuilder().integer(1).integer(5)));
}

TEST_F(GoGameRequestsTest, AProposalWithoutRoomOwnerOrFromABlockedUserOpensNoDialog) {
    host.roomOpen = false;
    requests.dotrs_ShowGmReqDlg(5, rule(2));
    EXPECT_EQ(log, QStringList{"resting 0"});
    host.roomOpen = true;
    log.clear();
    requests.dotrs_ShowGmReqDlg(5, rule(2));
    EXPECT_EQ(log, (QStringList{"room.doGm_HeartBeat 0", "resting 0"}));
    EXPECT_TRUE(frames.frames.isEmpty());

    seat("me", "u2");
    host.blocked << "u2";
    log.clear();
    requests.dotrs_ShowGmReqDlg(5, rule(2));
    EXPECT_EQ(log, QStringList{"cmd u2 ps_04"});
    EXPECT_TRUE(host.shown.isEmpty());
    EXPECT_EQ(lastBody(), body(SequenceBuilder().integer(1).integer(5)));
}

TEST_F(GoGameRequestsTest, OnlyARefusingChallengerEmptiesTheOwnersRoom) {
    seat("me", "u2");
    requests.dotrs_SetGmRmChallanger(5, 1);
    requests.dotrs_SetGmRmChallanger(5, 2);
    host.type = 3;
    requests.dotrs_SetGmRmChallanger(5, 3);
    EXPECT_TRUE(log.isEmpty());
    host.type = 2;
    requests.dotrs_SetGmRmChallanger(5, 3);
    EXPECT_EQ(log, (QStringList{"room.set_UserChallenger none", "box Rival  MSG_CHGERREFUSE"}));
    requests.dotrs_SetGmRmChallanger(5, 3);
    EXPECT_EQ(log.size(), 2) << "no challenger left";
}

TEST_F(GoGameRequestsTest, FullTabNotices) {
    host.addUser("u3", "<b>Bold</b>", 5);
    requests.dts_RecRmOvFwByGmApp("u2", 1);
    requests.dts_RecRmOvFwByGmApp("u2", 2);
    requests.dts_RecRmOvFwByGmApp("nobody", 7);
    requests.dts_RecUsCNotRspGmAppByRmOvFw("u3");
    requests.dts_RecUsCNotRspGmAppByRmOvFw("nobody");
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log[0], "box [ CAP_CPCCHS ] :  Rival MSG_RMOVFW_SELF");
    EXPECT_EQ(log[1], "box [ CAP_CPICHS ] :  Rival MSG_RMOVFW_SELF");
    EXPECT_EQ(log[2], "box [ CAP_CPGO ] : MSG_RMOVFW_SELF");
    EXPECT_TRUE(log[3].contains("&lt;b&gt;Bold&lt;/b&gt; MSG_RMOVFW_OTHER")) << log[3].toStdString();
    EXPECT_TRUE(log[3].contains("#b10006"));
    EXPECT_TRUE(log[4].contains(" MSG_RMOVFW_OTHER"));
}

}  // namespace

}  // namespace go_game_requests_test
