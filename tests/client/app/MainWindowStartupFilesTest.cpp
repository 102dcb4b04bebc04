// Files of the program folder at start-up: a rule file left there is neither
// read nor deleted (the rules come from the resources alone); the manager
// icons of the chat lines are written.

#include "GoGameWindow.h"

#include "client/res/CKXZKContestDftRuleObj.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace main_window_startup_files_test {

namespace {

class MainWindowStartupFilesTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

TEST_F(MainWindowStartupFilesTest, ARuleFileInTheProgramFolderIsLeftAlone) {
    const QString file = QDir(folder.path()).filePath(QStringLiteral("cntrule.ini"));
    ASSERT_TRUE(testsupport::writeFile(file, "[NMPMT]\npmt_nmsdht=1000\n"));
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_NE(form.CNTRULE_DIC, nullptr);
    EXPECT_NE(form.CNTRULE_DIC->pmt_nmsdht, 1000);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(MainWindowStartupFilesTest, TheManagerIconsOfTheChatLinesAreWritten) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    const QDir icons(QDir(folder.path()).filePath(QStringLiteral("other/usicon")));
    QImage first;
    for (const char* name : {"-1.bmp", "-2.bmp"}) {
        const QImage icon(icons.filePath(QLatin1String(name)));
        ASSERT_FALSE(icon.isNull()) << name;
        EXPECT_EQ(icon.size(), QSize(22, 22)) << name;
        EXPECT_EQ(icon.pixelColor(0, 0), QColor(Qt::white)) << name;
        if (first.isNull())
            first = icon;
        else
            EXPECT_NE(icon, first) << "two different cells";
    }
}

}  // namespace

}  // namespace main_window_startup_files_test
