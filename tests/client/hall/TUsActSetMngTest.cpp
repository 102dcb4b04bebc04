/*
 * Runs the store of remembered login accounts against real files in a temporary folder. Accounts
 * are grouped in named sets, one of which is current, and the text on disk is scrambled. A typical
 * case writes a file or starts without one, opens a store, whose constructor does the reading,
 * changes it, and opens a second store to see what reached the disk. The cases cover bad input,
 * the size limit, renaming, failed writes and the import of an older file.
 */
#include "client/hall/TUsActSetMng.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Separators of the file text.
const QString F(QChar(0x0007));
const QString A(QChar(0x0006));
// The file is the current set id and S, then the sets, each closed by S. A set is its id and A,
// followed by its accounts.
const QString S(QChar(0x0001));

// One account is three fields, closed by A. The defaults match what the store writes, an empty
// password and "0", so the same call builds both input and expected output.
QString account(const QString& id, const QString& pwd = QString(), const QString& saved = QStringLiteral("0")) {
    return id + F + pwd + F + saved + A;
}

class TUsActSetMngTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no case works on a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString storePath() const { return folder_.filePath(TUsActSetMng::kFileName); }
    QString legacyPath() const { return folder_.filePath(TUsActSetMng::kLegacyFileName); }

    // Scrambling is its own inverse, so the one function serves for writing here and for reading
    // in storeText.
    void writeStore(const QString& text) const {
        ASSERT_TRUE(testsupport::writeFile(storePath(), TUsActSetMng::auto_desbytes(text.toUtf8())));
    }
    QString storeText() const {
        return QString::fromUtf8(TUsActSetMng::auto_desbytes(testsupport::readFile(storePath())));
    }
    // Builds a new store from the folder on each call, so a second call shows what is on disk and
    // not what an earlier store holds in memory.
    TUsActSetMng open(bool autoUsPwd = true, const TUsActLegacyReader& reader = {}) const {
        return TUsActSetMng(folder_.path(), autoUsPwd, reader);
    }
    static QStringList ids(const TUsActMng& set) {
        QStringList out;
        for (const TUsActInfo& a : set.usact_lst) out << a.usact_id;
        return out;
    }
    // A null set gives an empty list, so a failed lookup shows up as a mismatch of ids and not as
    // a crash.
    static QStringList ids(const TUsActMng* set) { return set ? ids(*set) : QStringList(); }

    QTemporaryDir folder_;
};

TEST_F(TUsActSetMngTest, ScramblingKeepsTheFirstByteAndIsItsOwnInverse) {
    // The literal is in two parts because \x takes every hex digit after it, and a, b and c are
    // hex digits.
    const QByteArray text(
        "vetro\x01"
        "abc");
    const QByteArray scrambled = TUsActSetMng::auto_desbytes(text);
    EXPECT_EQ(scrambled.at(0), 'v');
    EXPECT_NE(scrambled.mid(1), text.mid(1));
    EXPECT_EQ(TUsActSetMng::auto_desbytes(scrambled), text);
    // With one byte there is nothing after the first to scramble.
    EXPECT_EQ(TUsActSetMng::auto_desbytes("x"), QByteArray("x"));
}

TEST_F(TUsActSetMngTest, ReadsTheLayoutAndWritesItBack) {
    writeStore(QStringLiteral("vetro") + S + QStringLiteral("vetro") + A + account(QStringLiteral("10001")) +
               account(QStringLiteral("10002")) + S + QStringLiteral("alias") + A + account(QStringLiteral("Nick")) +
               S);
    TUsActSetMng store = open();
    EXPECT_EQ(store.uslg_seqid, QStringLiteral("vetro"));
    EXPECT_EQ(ids(store.get_OneActSet(QStringLiteral("vetro"))), QStringList({"10001", "10002"}));
    EXPECT_EQ(ids(store.get_OneActSet(QStringLiteral("alias"))), QStringList({"Nick"}));
    // Positions count from 0 within the current set, so 1 is the second account of vetro.
    ASSERT_NE(store.get_OneActObj(1), nullptr);
    EXPECT_EQ(store.get_OneActObj(1)->usact_id, QStringLiteral("10002"));
    EXPECT_EQ(store.get_OneActObj(QStringLiteral("Nick")), nullptr) << "not in the current set";

    ASSERT_TRUE(store.save_UsActFile());
    // The sets come back with alias before vetro although they were read the other way round, so
    // the expected text must follow the written order.
    EXPECT_EQ(storeText(), QStringLiteral("vetro") + S + QStringLiteral("alias") + A + account(QStringLiteral("Nick")) +
                               S + QStringLiteral("vetro") + A + account(QStringLiteral("10001")) +
                               account(QStringLiteral("10002")) + S);
}

TEST_F(TUsActSetMngTest, PasswordsAreDroppedAndTheFileRewrittenWithoutThem) {
    writeStore(QStringLiteral("vetro") + S + QStringLiteral("vetro") + A +
               account(QStringLiteral("10001"), QStringLiteral("secret1"), QStringLiteral("1")) +
               account(QStringLiteral("10002"), QStringLiteral("secret2"), QStringLiteral("0")) + S);
    // Opening the store is enough to rewrite the file; no save is called here. The saved flag "1"
    // of the first account becomes "0" along with the loss of its password.
    const TUsActSetMng store = open();
    EXPECT_EQ(ids(store.UsAct_ListMap.first()), QStringList({"10001", "10002"}));
    const QString text = storeText();
    EXPECT_FALSE(text.contains(QStringLiteral("secret")));
    EXPECT_EQ(text, QStringLiteral("vetro") + S + QStringLiteral("vetro") + A + account(QStringLiteral("10001")) +
                        account(QStringLiteral("10002")) + S);
}

TEST_F(TUsActSetMngTest, MalformedPartsAreDropped) {
    // The list vetro holds the ids expected in that set, and current the expected id of the
    // current set.
    struct Case {
        const char* what;
        QString text;
        QStringList vetro;
        QString current;
    };
    const QString vetro = QStringLiteral("vetro");
    // An account needs exactly three fields and an id that is not empty. A bad account is dropped
    // alone: in the two-field case 10002, which follows it, is still read. A set id seen twice
    // keeps the later accounts only, and a current id that names no set, such as "gone", gives way
    // to vetro.
    const Case cases[] = {
        {"too short", QStringLiteral("vetro") + S + QStringLiteral("a"), {}, vetro},
        {"no set end", QStringLiteral("vetro vetro 10001"), {}, vetro},
        {"account with two fields",
         vetro + S + vetro + A + QStringLiteral("10001") + F + QStringLiteral("0") + A +
             account(QStringLiteral("10002")) + S,
         {"10002"},
         vetro},
        {"account with four fields",
         vetro + S + vetro + A + QStringLiteral("1") + F + F + F + QStringLiteral("0") + A + S,
         {},
         vetro},
        {"empty id",
         vetro + S + vetro + A + account(QString()) + account(QStringLiteral("10003")) + S,
         {"10003"},
         vetro},
        {"blanks trimmed", vetro + S + vetro + A + account(QStringLiteral("  10004 ")) + S, {"10004"}, vetro},
        {"later set wins",
         vetro + S + vetro + A + account(QStringLiteral("10005")) + S + vetro + A + account(QStringLiteral("10006")) +
             S,
         {"10006"},
         vetro},
        {"current set id without a set",
         QStringLiteral("gone") + S + vetro + A + account(QStringLiteral("10007")) + S,
         {"10007"},
         vetro},
    };
    for (const Case& c : cases) {
        writeStore(c.text);
        const TUsActSetMng store = open();
        const auto it = store.UsAct_ListMap.constFind(vetro);
        // A set that is absent and one that is present but empty both compare as an empty list, so
        // the cases do not tell them apart.
        EXPECT_EQ(it == store.UsAct_ListMap.cend() ? QStringList() : ids(*it), c.vetro) << c.what;
        EXPECT_EQ(store.uslg_seqid, c.current) << c.what;
    }
}

TEST_F(TUsActSetMngTest, AFullSetIsCutToNineOnlyWhenWritten) {
    QString text = QStringLiteral("vetro") + S + QStringLiteral("vetro") + A;
    for (int i = 1; i <= 12; ++i) text += account(QString::number(10000 + i));
    writeStore(text + S);
    TUsActSetMng store = open();
    EXPECT_EQ(store.get_OneActSet(QStringLiteral("vetro"))->usact_lst.size(), 12);
    // The call without a set id records into the current set. 20000 goes in front of the twelve,
    // and the write keeps the first nine: 20000, then 10001 to 10008.
    ASSERT_TRUE(store.set_LstLoginAct(QStringLiteral("20000")));
    const TUsActSetMng reread = open();
    const QStringList kept = ids(reread.UsAct_ListMap.first());
    ASSERT_EQ(kept.size(), 9);
    EXPECT_EQ(kept.first(), QStringLiteral("20000"));
    EXPECT_EQ(kept.last(), QStringLiteral("10008"));
}

TEST_F(TUsActSetMngTest, RecordingALoginPutsItInFrontAndWritesOnlyChanges) {
    TUsActSetMng store = open();
    ASSERT_TRUE(store.set_LstLoginAct(QStringLiteral("vetro"), QStringLiteral("10001")));
    ASSERT_TRUE(store.set_LstLoginAct(QStringLiteral("vetro"), QStringLiteral("10002")));
    EXPECT_EQ(ids(store.get_OneActSet(QStringLiteral("vetro"))), QStringList({"10002", "10001"}));
    EXPECT_EQ(ids(open().UsAct_ListMap.first()), QStringList({"10002", "10001"}));

    // With the file gone, any write would create it again, so its absence after the next call
    // proves that nothing was written.
    ASSERT_TRUE(QFile::remove(storePath()));
    ASSERT_TRUE(store.set_LstLoginAct(QStringLiteral("10002")));
    EXPECT_FALSE(QFile::exists(storePath())) << "the front account again changes nothing";

    ASSERT_TRUE(store.set_LstLoginAct(QStringLiteral("10001")));
    // The known account moved to the front without leaving a second entry, and the changed order
    // brought the file back.
    EXPECT_EQ(ids(open().UsAct_ListMap.first()), QStringList({"10001", "10002"}));

    // Recording into another set also makes that set the current one, and this is stored too.
    ASSERT_TRUE(store.set_LstLoginAct(QStringLiteral("alias"), QStringLiteral("Nick")));
    EXPECT_EQ(store.uslg_seqid, QStringLiteral("alias"));
    EXPECT_EQ(open().uslg_seqid, QStringLiteral("alias"));
}

TEST_F(TUsActSetMngTest, NamesThatCannotBeStoredAreNotRecorded) {
    TUsActSetMng store = open();
    // The names are an empty one, one holding the field separator, one with a line break, and one
    // a character over the limit.
    for (const QString& name : {QString(), QStringLiteral("a") + F + QStringLiteral("b"), QStringLiteral("x\ny"),
                                QString(TUsActSetMng::kMaxNameLength + 1, u'n')}) {
        // True does not mean that the name was recorded; a refused name is not reported as a
        // failure, unlike a failed write.
        EXPECT_TRUE(store.set_LstLoginAct(QStringLiteral("vetro"), name));
    }
    EXPECT_TRUE(store.UsAct_ListMap.isEmpty());
    EXPECT_FALSE(QFile::exists(storePath()));
}

TEST_F(TUsActSetMngTest, NicknameChangeRenamesOnlyTheAliasAccount) {
    TUsActSetMng store = open();
    // The same name goes into both sets, so a rename that reached beyond alias would show in
    // vetro.
    ASSERT_TRUE(store.set_LstLoginAct(QStringLiteral("vetro"), QStringLiteral("Old")));
    ASSERT_TRUE(store.set_LstLoginAct(QStringLiteral("alias"), QStringLiteral("Old")));
    ASSERT_TRUE(store.do_UpdNkSelf(QStringLiteral("Old"), QStringLiteral("New")));
    const TUsActSetMng reread = open();
    EXPECT_EQ(ids(reread.UsAct_ListMap.value(QStringLiteral("alias"))), QStringList({"New"}));
    EXPECT_EQ(ids(reread.UsAct_ListMap.value(QStringLiteral("vetro"))), QStringList({"Old"}));
    // Renaming a name that is not there counts as success and leaves the set as it was.
    EXPECT_TRUE(store.do_UpdNkSelf(QStringLiteral("Nobody"), QStringLiteral("Other")));
    EXPECT_EQ(ids(store.get_OneActSet(QStringLiteral("alias"))), QStringList({"New"}));
}

TEST_F(TUsActSetMngTest, AFailedWriteIsReportedAndLeavesNoFile) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir(TUsActSetMng::kFileName));  // the file's name is taken by a folder
    TUsActSetMng store = open();
    EXPECT_FALSE(store.set_LstLoginAct(QStringLiteral("vetro"), QStringLiteral("10001")));
    // The folder is still in place, so the failed write did not replace it.
    EXPECT_TRUE(QFileInfo(storePath()).isDir());
}

TEST_F(TUsActSetMngTest, LegacyFileIsDeletedOnlyOnceWhatItHeldIsStored) {
    // The field read is what the reader answers, with nullopt for a file it cannot read; alias
    // lists the ids expected in memory, whether or not they could be stored.
    struct Case {
        const char* what;
        bool autoUsPwd;
        std::optional<TUsActLegacyAccount> read;
        bool storeWritable;
        QStringList alias;
        bool legacyKept;
    };
    const TUsActLegacyAccount nick{false, QStringLiteral("Nick")};
    // The old file stays in two cases: when it could not be read, and when its nickname could not
    // be written. In the latter Nick is in memory only, so deleting the file would lose it.
    // Otherwise it goes, even if nothing was imported or the setting is off.
    const Case cases[] = {
        {"nickname imported", true, nick, true, {"Nick"}, false},
        {"user id not imported", true, TUsActLegacyAccount{true, QStringLiteral("10001")}, true, {}, false},
        {"empty name", true, TUsActLegacyAccount{false, QString()}, true, {}, false},
        {"setting off", false, nick, true, {}, false},
        {"unreadable", true, std::nullopt, true, {}, true},
        {"store not writable", true, nick, false, {"Nick"}, true},
    };
    for (const Case& c : cases) {
        // Each case has its own folder, so a store or old file left by one cannot affect the next.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString legacy = folder.filePath(TUsActSetMng::kLegacyFileName);
        ASSERT_TRUE(testsupport::writeFile(legacy, "legacy"));
        if (!c.storeWritable) {
            ASSERT_TRUE(QDir(folder.path()).mkdir(TUsActSetMng::kFileName));
        }
        int calls = 0;
        const TUsActLegacyReader reader = [&](const QString& path) {
            ++calls;
            EXPECT_EQ(path, legacy);
            return c.read;
        };
        const TUsActSetMng store(folder.path(), c.autoUsPwd, reader);
        // With the setting off the old file is deleted without the reader being asked.
        EXPECT_EQ(calls, c.autoUsPwd ? 1 : 0) << c.what;
        EXPECT_EQ(ids(store.UsAct_ListMap.value(QStringLiteral("alias"))), c.alias) << c.what;
        EXPECT_EQ(QFile::exists(legacy), c.legacyKept) << c.what;
        if (c.storeWritable && !c.alias.isEmpty()) {
            // This store has no reader and the old file is gone, so the nickname can only come
            // from the new file.
            EXPECT_EQ(ids(TUsActSetMng(folder.path(), true, {}).UsAct_ListMap.value(QStringLiteral("alias"))), c.alias)
                << c.what;
        }
    }
}

}  // namespace
