#include "platform/SaveFile.h"

#include "FullDisk.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kOld = "the old content\r\n";

struct SaveFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("old.txt")); }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(testsupport::writeFile(path(), kOld));
    }
};

TEST_F(SaveFileTest, ReplacesTheFileWhole) {
    QString error;
    EXPECT_TRUE(platform::saveFileAtomically(path(), "new", &error)) << error.toStdString();
    EXPECT_EQ(testsupport::readFile(path()), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
}

// Small writes fill a buffer that only the flush sends to the disk; large
// ones are written at once: either way the full disk is told and the old
// file kept.
TEST_F(SaveFileTest, AFullDiskKeepsTheOldFileAndSaysWhy) {
    for (const qsizetype size : {qsizetype(200), qsizetype(64 * 1024)}) {
        SCOPED_TRACE(size);
        QString error;
        bool saved = true;
        {
            testsupport::FullDisk full(64);
            ASSERT_TRUE(full.active());
            saved = platform::saveFileAtomically(path(), QByteArray(size, 'x'), &error);
        }
        EXPECT_FALSE(saved);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(testsupport::readFile(path()), kOld);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
    }
}

TEST_F(SaveFileTest, AFolderThatCannotBeWrittenIsTold) {
    QString error;
    EXPECT_FALSE(platform::saveFileAtomically(dir.filePath(QStringLiteral("missing/new.txt")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
