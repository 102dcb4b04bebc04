/*
 * Drives the client's entry decisions from start to finish and compares each outcome with the
 * boxes shown, the addresses opened and the running state of the game types. The fixture's tests
 * work on a real copy of the library in a shared program folder. Their helpers build a new
 * ProgramEntry or library object for each call, so whatever one call leaves for the next must
 * outlive those objects. The later tests need no fixture: they point the entry at an empty folder
 * or a partial library, or call the free functions for boxes, window places and translations
 * directly.
 */
#include "client/app/ProgramEntry.h"

#include "client/app/KXGOHASLibrary.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace program_entry_test {

namespace {

const QString kIncompleteCaption = QStringLiteral("文件损坏");
const QString kIncompleteText = QStringLiteral("程序文件不全，请重新下载安装程序！要进入官网进行下载吗？");

// Boxes answered at once, remembered in order.
class FakeBoxes final : public EntryBoxes {
public:
    // Caption and text are joined by a bar, so one string comparison checks both. No real box
    // opens, so a test never waits for a user.
    bool warnOkCancel(const QString& caption, const QString& text) override {
        shown << caption + u'|' + text;
        return answerOk;
    }
    void warnOk(const QString& caption, const QString& text) override { shown << caption + u'|' + text; }
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }

    // Set before start is called: true plays a user who accepts the download, false one who
    // declines it.
    bool answerOk = true;
    QStringList shown;
    QList<QUrl> opened;
};

QString binFolder() { return QCoreApplication::applicationDirPath(); }

// A program folder holding a copy of libKXGOHAS.so and its token setting,
// shared by every test; each test gets a runtime folder of its own.
class ProgramEntryTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. A failed copy or write is fatal here, because
    // every later start would otherwise fail for a reason that has nothing to do with the entry.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder_->isValid());
        ASSERT_TRUE(QFile::copy(QDir(binFolder()).filePath(KXGOHASLibrary::kFileName),
                                folder_->filePath(KXGOHASLibrary::kFileName)));
        // The first start parameter is compared with this token: "tok-1" sets launchFlag, while
        // "TOK-1" leaves it false.
        ASSERT_TRUE(
            testsupport::writeFile(folder_->filePath(QStringLiteral("KXGOHAS.ini")), "[Launch]\nToken=tok-1\n"));
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // The old value is read before it is replaced. The replacement must come before the test body
    // makes its first ProgramEntry, so that the whole test runs with its own folder.
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    // Finishes each of the game types 0 to 4, whichever the test started, so no mark reaches the
    // next test. This happens before the old runtime folder is put back, because the marks were
    // made under the test's own one.
    void TearDown() override {
        for (qint32 gameType = 0; gameType < 5; ++gameType) ProgramEntry(folder(), boxes_).finish(gameType);
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
    }

    static QString folder() { return folder_->path(); }
    EntryDecision start(const QStringList& parameters) { return ProgramEntry(folder(), boxes_).start(parameters); }
    // Asks through a library object of its own, independent of the entry that set the mark. No
    // answer from the library counts as not running.
    bool isRunning(qint32 gameType) {
        KXGOHASLibrary library(folder());
        return library.is_SExeBeRuning_OneGM(gameType, folder(), 1).value_or(false);
    }

    // Static because SetUpTestSuite and TearDownTestSuite run without a fixture object. The
    // members below are new for each test, since gtest builds a fixture object per test.
    static inline std::unique_ptr<QTemporaryDir> folder_;
    QTemporaryDir runtime_;
    QByteArray savedRuntime_;
    FakeBoxes boxes_;
};

TEST_F(ProgramEntryTest, FourParametersRunTheClientAndMarkItsGameTypeAsRunning) {
    // The order is token, game type, user id, login key and an optional password, which stays
    // empty here.
    const EntryDecision decision = start({"tok-1", "2", "u100", "key-9"});
    ASSERT_EQ(decision.outcome, EntryOutcome::Run);
    EXPECT_TRUE(decision.params.launchFlag);
    EXPECT_EQ(decision.params.gameType, 2);
    EXPECT_EQ(decision.params.userId, QStringLiteral("u100"));
    EXPECT_EQ(decision.params.loginKey, QStringLiteral("key-9"));
    EXPECT_TRUE(decision.params.password.isEmpty());
    EXPECT_TRUE(boxes_.shown.isEmpty());
    EXPECT_TRUE(isRunning(2));
    EXPECT_FALSE(isRunning(1));

    // The entry that made the first start is already gone, so this refusal shows that the mark
    // outlives it. The finish below comes from yet another object and still clears it, after which
    // the same parameters run again.
    EXPECT_EQ(start({"tok-1", "2", "u100", "key-9"}).outcome, EntryOutcome::SilentEnd) << "one client per game type";
    EXPECT_TRUE(ProgramEntry(folder(), boxes_).finish(2));
    EXPECT_FALSE(isRunning(2));
    EXPECT_EQ(start({"tok-1", "2", "u100", "key-9"}).outcome, EntryOutcome::Run);
    EXPECT_TRUE(boxes_.shown.isEmpty());
}

TEST_F(ProgramEntryTest, PasswordAndLaunchFlagFollowTheParameters) {
    // A token that does not match only clears launchFlag; the client still runs. Game type 0 is
    // the lowest valid one, and the fifth parameter keeps its inner space.
    const EntryDecision decision = start({"TOK-1", "0", "u1", "k", "pw 5"});
    ASSERT_EQ(decision.outcome, EntryOutcome::Run);
    EXPECT_FALSE(decision.params.launchFlag) << "the token compares with letter case";
    EXPECT_EQ(decision.params.password, QStringLiteral("pw 5"));
}

TEST_F(ProgramEntryTest, BadGameTypeEndsWithoutAMessage) {
    // Valid game types are whole numbers from 0 to 4: "5" and "-1" lie just outside, and "go", the
    // empty text and "1.0" are not whole numbers.
    for (const char* gameType : {"5", "-1", "go", "", "1.0"}) {
        EXPECT_EQ(start({"tok-1", gameType, "u1", "k"}).outcome, EntryOutcome::SilentEnd) << gameType;
    }
    EXPECT_TRUE(boxes_.shown.isEmpty());
    for (qint32 gameType = 0; gameType < 5; ++gameType) EXPECT_FALSE(isRunning(gameType));
}

TEST_F(ProgramEntryTest, AClientRunningInAnotherProcessEndsTheStartSilently) {
    // A second process takes game type 3 through the same library file. Its line "held 1" must be
    // read before the first start below, or that start could win the race and run.
    QProcess holder;
    holder.start(QDir(binFolder()).filePath(QStringLiteral("kxgohas_lock_holder")),
                 {QDir(folder()).filePath(KXGOHASLibrary::kFileName), QStringLiteral("3")});
    ASSERT_TRUE(holder.waitForStarted(5000));
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held 1"));

    EXPECT_EQ(start({"tok-1", "3", "u1", "k"}).outcome, EntryOutcome::SilentEnd);
    EXPECT_EQ(start({"tok-1", "4", "u1", "k"}).outcome, EntryOutcome::Run);
    EXPECT_TRUE(boxes_.shown.isEmpty());

    // The killed process gets no chance to clean up, so the next start shows that its mark ends
    // with it. Waiting for the exit is needed, because kill returns before the process is gone.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_EQ(start({"tok-1", "3", "u1", "k"}).outcome, EntryOutcome::Run);
}

TEST_F(ProgramEntryTest, ThreeParametersOrFewerOnlyStartTheUpdater) {
    // Three parameters are one too few for a client, so the updater is tried. It is not in the
    // folder yet, which gives the single box checked here.
    EXPECT_EQ(start({"tok-1", "2", "u1"}).outcome, EntryOutcome::UpdaterNotStarted);
    ASSERT_EQ(boxes_.shown.size(), 1);
    EXPECT_EQ(boxes_.shown.at(0), QStringLiteral("弈林棋苑|文件 KXGoUpGrade.exe 没有找到!"));
    EXPECT_FALSE(isRunning(2)) << "no client was started";

    // A shell script takes the updater's place and writes its argument count, so "0" proves it was
    // started without arguments. It writes to a relative path, so finding the marker in the
    // program folder also proves the working directory.
    const QString updater = QDir(folder()).filePath(QStringLiteral("KXGoUpGrade.exe"));
    const QString marker = QDir(folder()).filePath(QStringLiteral("updated.txt"));
    ASSERT_TRUE(testsupport::writeFile(updater, "#!/bin/sh\necho \"$#\" > updated.txt\n"));
    ASSERT_TRUE(QFile::setPermissions(updater, QFile::permissions(updater) | QFileDevice::ExeOwner));
    EXPECT_EQ(start({}).outcome, EntryOutcome::UpdaterStarted);
    // The script may still be running when start returns, so the marker is polled for up to ten
    // seconds. The shell creates the file before echo fills it, which is why the loop waits for
    // content and not for existence.
    const QDeadlineTimer deadline(10000);
    while (testsupport::readFile(marker).isEmpty() && !deadline.hasExpired()) QThread::msleep(20);
    EXPECT_EQ(testsupport::readFile(marker), "0\n");
    EXPECT_EQ(boxes_.shown.size(), 1);
    // The folder is shared by the suite, and the box for a missing updater depends on this file
    // being absent.
    QFile::remove(updater);
    QFile::remove(marker);
}

TEST(ProgramEntryMissingLibraryTest, AMissingLibraryShowsTheBoxAndOffersTheDownload) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // Both starts show the same box, though the second has too few parameters for a client: the
    // library is checked before the updater is tried. Accepting opens the page once per start, two
    // in all; after declining, value(0) on the empty list gives an empty QUrl.
    for (const bool ok : {true, false}) {
        FakeBoxes boxes;
        boxes.answerOk = ok;
        ProgramEntry entry(empty.path(), boxes);
        EXPECT_EQ(entry.start({"tok-1", "1", "u1", "k"}).outcome, EntryOutcome::FileIncomplete);
        EXPECT_EQ(entry.start({"tok-1"}).outcome, EntryOutcome::FileIncomplete);
        EXPECT_EQ(boxes.shown, QStringList(2, kIncompleteCaption + u'|' + kIncompleteText));
        EXPECT_EQ(boxes.opened.size(), ok ? 2 : 0);
        EXPECT_EQ(boxes.opened.value(0), ok ? QUrl(ProgramEntry::kDownloadPage) : QUrl());
        EXPECT_FALSE(entry.finish(1)) << "the exit calls pass over a missing library in silence";
        EXPECT_EQ(boxes.shown.size(), 2);
    }
}

TEST(ProgramEntryMissingLibraryTest, AMissingExportShowsTheBoxAfterTheRunningCheck) {
    // This library reports game type 4 as running, so that start ends silently before a missing
    // export matters. Game type 1 passes the check and then meets the gap, as does the updater
    // path with two parameters.
    const QString partial = QDir(binFolder()).filePath(QStringLiteral("partial-kxgohas"));
    FakeBoxes boxes;
    boxes.answerOk = false;
    ProgramEntry entry(partial, boxes);
    EXPECT_EQ(entry.start({"x", "4", "u1", "k"}).outcome, EntryOutcome::SilentEnd) << "running: never reaches the lock";
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(entry.start({"x", "1", "u1", "k"}).outcome, EntryOutcome::FileIncomplete);
    EXPECT_EQ(entry.start({"x", "1"}).outcome, EntryOutcome::FileIncomplete);
    EXPECT_EQ(boxes.shown, QStringList(2, kIncompleteCaption + u'|' + kIncompleteText));
}

TEST(ProgramEntryBoxesTest, PrefixedBoxAndWarningUseTheProductCaption) {
    FakeBoxes boxes;
    boxes.answerOk = true;
    // The given text and the download question are joined without a separator. Only this box
    // offers the download, so one address is opened after both calls.
    show_FileIncompleteBox2(boxes, QStringLiteral("文件 KXGOS.dll 没有找到!"));
    show_AppWarnMsgBox(boxes, QStringLiteral("text"));
    EXPECT_EQ(boxes.shown, QStringList({QStringLiteral("弈林棋苑|文件 KXGOS.dll 没有找到!") + kIncompleteText,
                                        QStringLiteral("弈林棋苑|text")}));
    EXPECT_EQ(boxes.opened.size(), 1);
}

// scripts/run's programs side by side: thirds of a wide screen, or evenly
// overlapping places where a third would be narrower than the window may be.
TEST(ProgramEntryWindowSlotTest, PlacesStandSideBySideAndOverlapOnlyWhereTheScreenIsTooNarrow) {
    const QSize minimum(800, 600);
    struct Case {
        const char* slot;
        QRect available;
        std::optional<QRect> place;
    };
    // A third of 2560 is 853, and the last place starts at 2560 - 853 = 1707. A third of 1920 is
    // 640, below the minimum, so the width becomes 800 and the starts spread evenly over 1920 -
    // 800 = 1120: 0, 560 and 1120, the last shifted to 1220 by the screen's left edge of 100. A
    // height of 500 is raised to 600, even past the screen. Malformed or out-of-range slots give
    // no place.
    const Case cases[] = {
        {"1/3", QRect(0, 0, 2560, 1400), QRect(0, 0, 853, 1400)},
        {"2/3", QRect(0, 0, 2560, 1400), QRect(853, 0, 853, 1400)},
        {"3/3", QRect(0, 0, 2560, 1400), QRect(1707, 0, 853, 1400)},
        {"1/3", QRect(0, 0, 1920, 1040), QRect(0, 0, 800, 1040)},
        {"2/3", QRect(0, 0, 1920, 1040), QRect(560, 0, 800, 1040)},
        {"3/3", QRect(100, 30, 1920, 1040), QRect(1220, 30, 800, 1040)},
        {"2/2", QRect(0, 0, 1024, 500), QRect(224, 0, 800, 600)},
        {"1/1", QRect(0, 0, 1920, 1040), QRect(0, 0, 1920, 1040)},
        {"", QRect(0, 0, 1920, 1040), std::nullopt},
        {"0/3", QRect(0, 0, 1920, 1040), std::nullopt},
        {"4/3", QRect(0, 0, 1920, 1040), std::nullopt},
        {"1/0", QRect(0, 0, 1920, 1040), std::nullopt},
        {"a/b", QRect(0, 0, 1920, 1040), std::nullopt},
        {"1/2/3", QRect(0, 0, 1920, 1040), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(windowSlot(QString::fromLatin1(c.slot), c.available, minimum), c.place);
    }
}

// The file dialogs and Qt's standard buttons speak Chinese once Qt's own
// translations are in (scripts/setup installs them).
TEST(ProgramEntryTranslationsTest, QtsOwnTextsComeInChinese) {
    QCoreApplication& app = *QCoreApplication::instance();
    // Checked before the installation: without a translator Qt returns the source text, so the
    // Chinese texts below must come from the call under test.
    ASSERT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(install_QtTranslations(app), 2) << "Qt's translations for its base and multimedia libraries";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Open"), QStringLiteral("打开"));
    EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "Look in:").startsWith(QStringLiteral("查找范围")));
    // The other tests of this program read Qt's texts untranslated.
    for (QTranslator* t : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        // Removing the translator ends its effect at once, while deleteLater frees it only when
        // deferred deletions are processed.
        QCoreApplication::removeTranslator(t);
        t->deleteLater();
    }
}

}  // namespace

}  // namespace program_entry_test
