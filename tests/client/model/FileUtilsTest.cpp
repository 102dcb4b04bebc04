/*
 * Runs the updater swap and the desktop launcher writer on real files in temporary folders, which
 * QTemporaryDir deletes afterwards. For the swap, KXGoUpGrade.bak is the waiting new copy and
 * KXGoUpGrade.exe the one in use. The result is judged by the return value together with what is
 * left on disk.
 */
#include "client/model/CKXGoUtils.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(UpdaterSwap, NothingToDoWithoutNewCopy) {
    QTemporaryDir dir;
    testsupport::writeFile(dir.filePath("KXGoUpGrade.exe"), "old");
    // Having no new copy counts as success, and the updater stays untouched.
    EXPECT_TRUE(TKXGoUtils::doUpFile_Replace(dir.path()));
    EXPECT_EQ(testsupport::readFile(dir.filePath("KXGoUpGrade.exe")), "old");
}

TEST(UpdaterSwap, NewCopyReplacesOldAndKeepsItRunnable) {
    QTemporaryDir dir;
    const QString exe = dir.filePath("KXGoUpGrade.exe");
    testsupport::writeFile(exe, "old");
    // Marks the old file executable so that the check after the swap shows whether the new one is
    // too.
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
    testsupport::writeFile(dir.filePath("KXGoUpGrade.bak"), "new");
    EXPECT_TRUE(TKXGoUtils::doUpFile_Replace_Start(dir.path()));
    EXPECT_EQ(testsupport::readFile(exe), "new");
    EXPECT_TRUE(QFile::permissions(exe) & QFileDevice::ExeOwner);
    // The new copy is used up, so a later run finds nothing to do.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("KXGoUpGrade.bak")));
}

TEST(UpdaterSwap, NewCopyWithoutOldUpdater) {
    QTemporaryDir dir;
    testsupport::writeFile(dir.filePath("KXGoUpGrade.bak"), "new");
    EXPECT_TRUE(TKXGoUtils::doUpFile_Replace(dir.path()));
    EXPECT_EQ(testsupport::readFile(dir.filePath("KXGoUpGrade.exe")), "new");
}

TEST(UpdaterSwap, FailureIsReportedAndNothingIsLost) {
    QTemporaryDir dir;
    // Something that cannot be replaced stands where the updater goes.
    ASSERT_TRUE(QDir(dir.path()).mkpath("KXGoUpGrade.exe/inner"));
    testsupport::writeFile(dir.filePath("KXGoUpGrade.bak"), "new");
    EXPECT_FALSE(TKXGoUtils::doUpFile_Replace(dir.path()));
    // The new copy must survive a failed swap, so that it can be tried again.
    EXPECT_EQ(testsupport::readFile(dir.filePath("KXGoUpGrade.bak")), "new");
    EXPECT_TRUE(QFileInfo(dir.filePath("KXGoUpGrade.exe/inner")).isDir());
}

TEST(DesktopShortcut, WritesLauncher) {
    QTemporaryDir desktop;
    // The blank and the dollar sign both need special treatment in the Exec line.
    const QString program = "/opt/mb nq/bin/mbnq$1";
    ASSERT_TRUE(TKXGoUtils::create_DesktopShotCut("Tarnelo Go", program, desktop.path()));
    const QString path = desktop.filePath("Tarnelo Go.desktop");
    const QString text = QString::fromUtf8(testsupport::readFile(path));
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nName=Tarnelo Go\n"));
    // The file holds two backslashes before the dollar sign: one escapes it inside the quoted
    // argument, the other escapes that backslash at the string level of desktop entries. Path and
    // Icon are plain values and take no quotes.
    EXPECT_TRUE(text.contains("\nExec=\"/opt/mb nq/bin/mbnq\\\\$1\"\n"));
    EXPECT_TRUE(text.contains("\nPath=/opt/mb nq/bin\n"));
    EXPECT_TRUE(text.contains("\nIcon=/opt/mb nq/bin/KXGO.ico\n"));
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ExeOwner);
}

TEST(DesktopShortcut, TitleCannotAddKeysOrLeaveTheFolder) {
    QTemporaryDir desktop;
    // The line break must end up as a literal \n within Name, or the rest would be read as a
    // second Exec key. The ../ must not steer the file out of the folder.
    ASSERT_TRUE(TKXGoUtils::create_DesktopShotCut("../x\nExec=evil", "/bin/prog", desktop.path()));
    const QStringList files = QDir(desktop.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString text = QString::fromUtf8(testsupport::readFile(desktop.filePath(files[0])));
    EXPECT_EQ(text.count("\nExec="), 1);
    EXPECT_TRUE(text.contains("\nName=../x\\nExec=evil\n"));
    EXPECT_FALSE(TKXGoUtils::create_DesktopShotCut("t", "/bin/prog", desktop.filePath("missing")));
}

}  // namespace
