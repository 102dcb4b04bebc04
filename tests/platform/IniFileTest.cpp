/*
 * Checks how settings are read from INI text and written back. Reads fall back to the caller's
 * default when the file, section or key is missing or a number does not parse. Writes are compared
 * byte for byte with the file, since comments, order and untouched entries must survive them.
 * Other tests cover edits that reach the file only on save, and writes that must fail without a
 * trace.
 */
#include "platform/IniFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::IniFile;

namespace {

// Each test has its own temporary folder, removed with the fixture. path() only forms a name, so
// the file is missing until a test writes it.
class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("KXGO.INI")) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(IniFileTest, MissingFileReadsDefaults) {
    IniFile ini(path());
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString("SKIN", "BOARD", "x"), "x");
    EXPECT_EQ(ini.readInteger("SKIN", "BOARD", 3), 3);
    EXPECT_TRUE(ini.readBool("SYS", "MOUSECRT", true));
    EXPECT_FALSE(ini.sectionExists("SKIN"));
}

TEST_F(IniFileTest, ReadsValuesCaseInsensitivelyFirstMatchWins) {
    ASSERT_TRUE(testsupport::writeFile(path(),
                                       "; settings\r\n[skin]\r\nBoard = 7\r\nboard=9\r\n[SKIN]\r\nSTONE=2\r\n"
                                       "[Sys]\r\nATAPGM=abc\r\nMOUSECRT=0\r\nFNT_NAME= Noto Sans CJK \r\n"));
    IniFile ini(path());
    // "Board = 7" and "board=9" are the same key, and the first one counts. The blanks around the
    // equals sign are dropped.
    EXPECT_EQ(ini.readInteger("SKIN", "BOARD", 0), 7);
    // The first [SKIN] section wins, as with the profile functions.
    EXPECT_EQ(ini.readInteger("SKIN", "STONE", -1), -1);
    EXPECT_EQ(ini.readInteger("SYS", "ATAPGM", 4), 4) << "a value that is not a number reads as the default";
    EXPECT_FALSE(ini.readBool("SYS", "mousecrt", true));
    EXPECT_TRUE(ini.readBool("SYS", "ATAPGM", true)) << "Booleans read like integers, default on garbage";
    EXPECT_EQ(ini.readString("SYS", "FNT_NAME", {}), "Noto Sans CJK");
    EXPECT_EQ(ini.readString("NOPE", "BOARD", "d"), "d") << "missing section";
}

TEST_F(IniFileTest, IntegerForms) {
    // The whole text must be a number, apart from blanks around it. Both "$" and "0x" mark
    // hexadecimal, so "$1F" is 16 + 15 = 31; a number too large for an int yields no value instead
    // of a cut one.
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"12", 12},
                 {"-12", -12},
                 {" 5 ", 5},
                 {"$1F", 31},
                 {"0x10", 16},
                 {"", std::nullopt},
                 {"1.5", std::nullopt},
                 {"9x", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(IniFile::parseInteger(c.text), c.value) << c.text;
}

TEST_F(IniFileTest, WriteKeepsCommentsOrderAndUpdatesInPlace) {
    ASSERT_TRUE(testsupport::writeFile(path(),
                                       "; top comment\r\n[SKIN]\r\nBOARD=3\r\n; keep me\r\nSTONE=1\r\n\r\n"
                                       "[SYS]\r\nMOUSECRT=1\r\n"));
    IniFile ini(path());
    // The key is found whatever its case, and its line keeps the spelling of the file: "STONE=10",
    // not "stone=10".
    ASSERT_TRUE(ini.writeInteger("skin", "stone", 10));
    // A new key goes behind the last entry of its section, ahead of the blank line that separates
    // the next one. A new section goes to the end of the file after a blank line of its own.
    ASSERT_TRUE(ini.writeInteger("SKIN", "SHADOW", 2));
    ASSERT_TRUE(ini.writeString("HALL", "AUTOLOGIN", "1"));
    ASSERT_TRUE(ini.writeString("USER", "NAME", QString::fromUtf8("棋手")));
    EXPECT_EQ(testsupport::readFile(path()),
              QByteArray("; top comment\r\n[SKIN]\r\nBOARD=3\r\n; keep me\r\nSTONE=10\r\nSHADOW=2\r\n\r\n"
                         "[SYS]\r\nMOUSECRT=1\r\n\r\n[HALL]\r\nAUTOLOGIN=1\r\n\r\n[USER]\r\nNAME=") +
                  QString::fromUtf8("棋手").toUtf8() + "\r\n");
    // A second object reads the file anew, so the values cannot come from the first one's memory.
    IniFile again(path());
    EXPECT_EQ(again.readString("USER", "NAME", {}), QString::fromUtf8("棋手"));
    EXPECT_EQ(again.readInteger("SKIN", "STONE", 0), 10);
}

TEST_F(IniFileTest, WriteCreatesMissingFile) {
    IniFile ini(path());
    ASSERT_TRUE(ini.writeBool("SYS", "MOUSECRT", true));
    EXPECT_TRUE(ini.exists());
    // The first section of a new file has no blank line before it.
    EXPECT_EQ(testsupport::readFile(path()), QByteArray("[SYS]\r\nMOUSECRT=1\r\n"));
}

TEST_F(IniFileTest, FailedWriteIsReportedAndChangesNothing) {
    const QString folder = dir_.filePath("missing-folder");
    IniFile ini(folder + "/KXGO.INI");
    // The folder does not exist, and the write must fail instead of creating it.
    EXPECT_FALSE(ini.writeInteger("SKIN", "BOARD", 5));
    EXPECT_EQ(ini.readInteger("SKIN", "BOARD", 3), 3) << "memory keeps what the file has";
    EXPECT_FALSE(QFile::exists(folder + "/KXGO.INI"));

    // A path taken by a folder cannot be replaced, whatever the user's rights.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("taken"));
    IniFile taken(dir_.filePath("taken"));
    EXPECT_FALSE(taken.writeString("A", "b", "c"));
    EXPECT_TRUE(QFileInfo(dir_.filePath("taken")).isDir());
}

TEST_F(IniFileTest, LineBreaksThatWouldSplitALineAreRefused) {
    const QByteArray before = "[SYS]\r\nFNT_NAME=Noto\r\nPATH=C:\\kx\\new\r\n";
    ASSERT_TRUE(testsupport::writeFile(path(), before));
    IniFile ini(path());
    // A break in a value, key or section name would start a new line in the file and could plant
    // entries or whole sections. A lone line feed or carriage return is refused just as the pair
    // is.
    const struct {
        const char *section, *key, *value;
    } cases[] = {{"SYS", "FNT_NAME", "x\r\n[HACK]\r\nk=v"},
                 {"SYS", "FNT_NAME", "x\ny=1"},
                 {"SYS", "FNT_NAME", "x\r"},
                 {"SYS", "NEW\nKEY", "1"},
                 {"A]\n[B", "k", "1"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(ini.writeString(c.section, c.key, c.value)) << c.value;
        EXPECT_FALSE(ini.setString(c.section, c.key, c.value)) << c.value;
    }
    // Saving after the refusals shows that none of the rejected text was left in memory to be
    // written later.
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(testsupport::readFile(path()), before);
    EXPECT_EQ(ini.readString("SYS", "FNT_NAME", {}), "Noto");
    EXPECT_FALSE(ini.sectionExists("HACK"));
    // Backslashes of files written elsewhere read as they stand.
    EXPECT_EQ(ini.readString("SYS", "PATH", {}), "C:\\kx\\new");
}

TEST_F(IniFileTest, DeleteKeyAndEraseSection) {
    ASSERT_TRUE(testsupport::writeFile(path(), "[A]\nx=1\ny=2\n[B]\nz=3\n"));
    IniFile ini(path());
    EXPECT_EQ(ini.keys("a"), QStringList({"x", "y"}));
    // Deleting a key or section changes the memory, and save() then writes the file. The lines
    // come out with CRLF although they were read with bare line feeds.
    ini.deleteKey("A", "X");
    ini.eraseSection("b");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(testsupport::readFile(path()), QByteArray("[A]\r\ny=2\r\n"));
    EXPECT_EQ(ini.sections(), QStringList({"A"}));
}

TEST_F(IniFileTest, ByteOrderMarkAndBareLinesTolerated) {
    // The byte order mark must not hide the section header behind it. Lines without an equals sign
    // or without a key are passed over, and the first equals sign splits the line, so "k=v=w"
    // gives k the value "v=w".
    ASSERT_TRUE(testsupport::writeFile(path(), "\xEF\xBB\xBF[S]\nno equals sign\n=novalue\nk=v=w\n"));
    IniFile ini(path());
    EXPECT_EQ(ini.readString("S", "k", {}), "v=w");
    EXPECT_EQ(ini.keys("S"), QStringList({"k"}));
}

}  // namespace
