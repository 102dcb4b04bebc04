/*
 * Checks how the old credentials file is read and how its account moves into the account store.
 * The fixture scrambles plain text into a file in a temporary folder, and the tests read it back
 * directly or through the store's constructor. Since scrambling is its own inverse, one function
 * serves for both directions.
 */
#include "client/app/LegacyCredentials.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace legacy_credentials_test {

namespace {

class LegacyCredentialsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path() const { return folder_.filePath(TUsActSetMng::kLegacyFileName); }
    void writeLegacy(const QByteArray& text) const {
        ASSERT_TRUE(testsupport::writeFile(path(), do_CodeUsPwdBytes(text)));
    }
    QTemporaryDir folder_;
};

// Because the first byte stays as it is, a text of one byte comes out unchanged.
TEST_F(LegacyCredentialsTest, ScramblingKeepsTheFirstByteAndIsItsOwnInverse) {
    const QByteArray text("name\rpassword");
    const QByteArray scrambled = do_CodeUsPwdBytes(text);
    EXPECT_EQ(scrambled.at(0), 'n');
    EXPECT_NE(scrambled.mid(1), text.mid(1));
    EXPECT_EQ(do_CodeUsPwdBytes(scrambled), text);
    EXPECT_EQ(do_CodeUsPwdBytes("A"), QByteArray("A"));
}

TEST_F(LegacyCredentialsTest, ReadsBothLayouts) {
    const QByteArray marker = kLegacyCredentialsMarker.toUtf8();
    // The "other marker" case below is also 19 characters long, so it differs from the real marker
    // in content and not in length.
    ASSERT_EQ(kLegacyCredentialsMarker.size(), 19);
    struct Case {
        const char* what;
        QByteArray text;
        bool isid;
        QString usname;
        QString uspwd;
    };
    // Without the marker the fields are name and password; with it, a kind comes first, where 1
    // gives a user id and 2 a nickname. An unknown marker must not fall back to the old layout,
    // which would make the marker the name and "2" the password. One byte over the size limit
    // reads like an empty file.
    const Case cases[] = {
        {"old layout", "棋手\rpw", true, QStringLiteral("棋手"), QStringLiteral("pw")},
        {"old layout, final CR", "棋手\rpw\r", true, QStringLiteral("棋手"), QStringLiteral("pw")},
        {"user id", marker + "\r1\r10001\rpw", true, QStringLiteral("10001"), QStringLiteral("pw")},
        {"nickname", marker + "\r2\rNick\rpw\rmore", false, QStringLiteral("Nick"), QStringLiteral("pw")},
        {"other marker", "KXGO-ACCOUNT-FILE-9\r2\rNick\rpw", true, QString(), QString()},
        {"single field", "alone", true, QStringLiteral("alone"), QString()},
        {"one byte", "Z", true, QStringLiteral("Z"), QString()},
        {"empty", "", true, QString(), QString()},
        {"oversized", QByteArray(kMaxLegacyCredentialsBytes + 1, 'x'), true, QString(), QString()},
    };
    for (const Case& c : cases) {
        writeLegacy(c.text);
        const auto read = auto_GetUsPwd(path());
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->isid, c.isid) << c.what;
        EXPECT_EQ(read->usname, c.usname) << c.what;
        EXPECT_EQ(read->uspwd, c.uspwd) << c.what;
    }
}

// A missing file still gives a result, with isid false, where an empty file gives true. Only a
// failed read gives no result.
TEST_F(LegacyCredentialsTest, MissingFileGivesNothingAndUnreadableFileIsReported) {
    const auto missing = auto_GetUsPwd(path());
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->isid);
    EXPECT_TRUE(missing->usname.isEmpty());

    // A folder under the file's name exists but cannot be read as a file, whatever the user's
    // rights.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(TUsActSetMng::kLegacyFileName));  // there, but no file to read
    EXPECT_FALSE(auto_GetUsPwd(path()));
}

TEST_F(LegacyCredentialsTest, ImportMovesTheNicknameIntoTheStoreWithoutThePassword) {
    writeLegacy(kLegacyCredentialsMarker.toUtf8() + "\r2\rNick\rsecret-pw");
    const TUsActSetMng store(folder_.path(), true, readLegacyAccount);
    ASSERT_NE(store.UsAct_ListMap.constFind(QStringLiteral("alias")), store.UsAct_ListMap.cend());
    EXPECT_EQ(store.UsAct_ListMap.value(QStringLiteral("alias")).usact_lst.at(0).usact_id, QStringLiteral("Nick"));
    EXPECT_FALSE(QFile::exists(path()));

    // The store's file is decoded before the search. Finding the nickname shows that the decoding
    // worked, which gives the password's absence its meaning.
    const QByteArray saved =
        TUsActSetMng::auto_desbytes(testsupport::readFile(folder_.filePath(TUsActSetMng::kFileName)));
    EXPECT_TRUE(saved.contains("Nick"));
    EXPECT_FALSE(saved.contains("secret-pw"));
}

}  // namespace

}  // namespace legacy_credentials_test
