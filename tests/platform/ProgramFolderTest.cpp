#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramFolder, WritableExecutableFolderIsUsed) {
    QTemporaryDir exe, data;
    EXPECT_EQ(platform::chooseProgramFolder(exe.path(), data.filePath("d")), QDir(exe.path()).absolutePath());
}

TEST(ProgramFolder, MissingFolderFallsBackToUserData) {
    QTemporaryDir exe, data;
    const QString dataFolder = data.filePath("mbnq");
    EXPECT_EQ(platform::chooseProgramFolder(exe.filePath("gone"), dataFolder), dataFolder);
    EXPECT_TRUE(QDir(dataFolder).exists());
}

TEST(ProgramFolder, ProgramFileJoinsNames) { EXPECT_TRUE(platform::programFile("KXGO.INI").endsWith("/KXGO.INI")); }
