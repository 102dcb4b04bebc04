// Real programs meeting in the hall through the test peer: the invitation
// dialog a game application opens shows the program's own game.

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

}  // namespace
}  // namespace programs
