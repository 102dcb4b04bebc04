// Real programs meeting in the hall through the test peer: the invitation
// dialog a game application opens shows the program's own game; a room
// created with a password lets in only who gives it, and a room nobody
// holds says so.

#include "ProgramsFixture.h"

#include <QDir>
#include <QImage>

namespace programs {
namespace {

class HallProgramsTest : public ProgramsTest {
protected:
    // A picture of the open modal window of p, saved as name.png.
    static QImage grabModal(Program& p, const QString& name) {
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        const QString file = QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
        if (!p.call("grab", {{"modal", true}, {"file", file}}).value("ok").toBool()) return {};
        return QImage(file);
    }
};

TEST_F(HallProgramsTest, TheInvitationShowsTheGameOfEachProgram) {
    struct Case {
        int game;
        const char* name;
        const char* title;
    };
    const Case cases[] = {{0, "go", "对局申请  --  围棋"},
                          {1, "cchess", "对局申请  --  象棋"},
                          {2, "ichess", "对局申请  --  国际象棋"},
                          {3, "draughts", "对局申请  --  国际跳棋"},
                          {4, "gomoku", "对局申请  --  五子棋"}};
    // The game's picture at the dialog's top left.
    const QRect picture(22, 22, 55, 55);
    QImage goPicture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program* applicant = open(QStringLiteral("demo"), c.game);
        Program* asked = open(QStringLiteral("u1002"), c.game);
        ASSERT_TRUE(applicant && asked);
        ASSERT_TRUE(applicant->call("apply", {{"user", asked->user()}}).value("ok").toBool());
        ASSERT_TRUE(asked->waitForModal("TDialogInvate"));
        const QJsonObject modal = asked->call("modal").value("modal").toObject();
        EXPECT_EQ(modal.value("title").toString().toStdString(), c.title);
        const QImage shot = grabModal(*asked, QStringLiteral("programsInvitation_") + QLatin1String(c.name));
        ASSERT_FALSE(shot.isNull());
        if (c.game == 0)
            goPicture = shot.copy(picture);
        else
            EXPECT_NE(shot.copy(picture), goPicture) << "the Go picture";
        // Refused: both programs go back to the hall.
        ASSERT_TRUE(asked->call("done", {{"result", 2}}).value("ok").toBool());
        EXPECT_TRUE(applicant->quit());
        EXPECT_TRUE(asked->quit());
    }
}

TEST_F(HallProgramsTest, ALockedRoomAsksItsPasswordAndARoomNobodyHoldsSaysSo) {
    const auto modal = [](const char* name, const char* text = nullptr) {
        QJsonObject o{{"modal", true}, {"name", name}};
        if (text) o.insert("text", QString::fromUtf8(text));
        return o;
    };
    const auto ok = [](const QJsonObject& r) { return r.value("ok").toBool(); };
    Program* owner = open(QStringLiteral("demo"), kGo);
    Program* guest = open(QStringLiteral("u1002"), kGo);
    ASSERT_TRUE(owner && guest);
    // The owner creates a game room with a password in the hall's dialog.
    ASSERT_TRUE(ok(owner->call("click", {{"name", "Btn_CreateRoom"}})));
    ASSERT_TRUE(owner->waitForModal("TDlgCrtNewRm"));
    ASSERT_TRUE(ok(owner->call("click", modal("CkBox_Pwd"))));
    ASSERT_TRUE(ok(owner->call("type", modal("Edit_Pwd", "1234"))));
    ASSERT_TRUE(ok(owner->call("type", modal("REdt_RmMsg_1", "闲聊一局"))));
    ASSERT_TRUE(ok(owner->call("click", modal("Btn_Ok"))));
    qint32 room = 0;
    ASSERT_TRUE(owner->waitFor(
        {{"cmd", "hall"}},
        [&](const QJsonObject& h) {
            const QJsonArray open = h.value("openRooms").toArray();
            room = open.isEmpty() ? 0 : open.last().toInt();
            return room > 0;
        },
        kWaitMs));

    // The guest's hall lists it locked: entering asks the password; a wrong
    // one is refused with its text, the right one lets him in.
    const auto enterWith = [&](const char* password) {
        return ok(guest->call("enter", {{"room", room}, {"fromHall", true}})) &&
               guest->waitForModal("TDialogIptPwdToRm") && ok(guest->call("type", modal("Edit_Pwd", password))) &&
               ok(guest->call("click", modal("Btn_Ok")));
    };
    const auto told = [&](const QString& text) {
        return guest->waitFor(
            {{"cmd", "boxes"}},
            [&](const QJsonObject& b) {
                return b.value("shown").toVariant().toStringList().join(QLatin1Char('|')).contains(text);
            },
            kWaitMs);
    };
    ASSERT_TRUE(enterWith("9999"));
    EXPECT_TRUE(told(QStringLiteral("房间密码错误")));
    EXPECT_FALSE(guest->call("hall").value("openRooms").toArray().contains(room));
    ASSERT_TRUE(enterWith("1234"));
    EXPECT_TRUE(guest->waitFor(
        {{"cmd", "hall"}}, [&](const QJsonObject& h) { return h.value("openRooms").toArray().contains(room); },
        kWaitMs));

    // A room of the hall's list that no one holds any more is refused so.
    ASSERT_TRUE(ok(owner->call("enter", {{"room", 2}, {"fromHall", true}})));
    EXPECT_TRUE(owner->waitFor(
        {{"cmd", "boxes"}},
        [&](const QJsonObject& b) {
            return b.value("shown")
                .toVariant()
                .toStringList()
                .join(QLatin1Char('|'))
                .contains(QStringLiteral("房间不存在"));
        },
        kWaitMs));
}

}  // namespace
}  // namespace programs
