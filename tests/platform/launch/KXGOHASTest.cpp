#include "platform/launch/KXGOHAS.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <array>

namespace {

QString binFolder() { return QCoreApplication::applicationDirPath(); }

// The library's exports, bound by name from a library file.
struct Exports {
    explicit Exports(const QString& path) : library(path) {
        if (!library.load()) return;
        token = reinterpret_cast<decltype(token)>(library.resolve("Get_StExePmt_MBNQ"));
        running = reinterpret_cast<decltype(running)>(library.resolve("is_SExeBeRuning_OneGM"));
        take = reinterpret_cast<decltype(take)>(library.resolve("doCrtMutxObj_OChs"));
        drop = reinterpret_cast<decltype(drop)>(library.resolve("doDelMutxObj_OChs"));
        upgrade = reinterpret_cast<decltype(upgrade)>(library.resolve("do_StartApp_UpGrade"));
        hall = reinterpret_cast<decltype(hall)>(library.resolve("is_SExeBeRuning_Hall"));
    }
    bool complete() const { return token && running && take && drop && upgrade && hall; }
    bool isRunning(int gameType) const { return running(gameType, "/unused", 1) != 0; }

    QLibrary library;
    void (*token)(std::uint8_t*) = nullptr;
    std::uint8_t (*running)(std::int32_t, const char*, std::int32_t) = nullptr;
    std::int32_t (*take)(std::int32_t) = nullptr;
    void (*drop)(std::int32_t) = nullptr;
    std::int32_t (*upgrade)(const char*) = nullptr;
    std::int32_t (*hall)(const char*, std::uint8_t) = nullptr;
};

class KXGOHASTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        // Locks of a real client on this machine stay out of the way.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        ASSERT_TRUE(exports_.complete()) << qPrintable(exports_.library.errorString());
    }
    void TearDown() override {
        for (int gameType = 0; gameType < 5; ++gameType) exports_.drop(gameType);
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
    }

    // Starts a process that holds the lock of gameType and returns once it
    // reported the result of its take.
    void startHolder(QProcess& holder, int gameType, const QByteArray& expected) {
        holder.start(QDir(binFolder()).filePath(QStringLiteral("kxgohas_lock_holder")),
                     {QDir(binFolder()).filePath(QStringLiteral("libKXGOHAS.so")), QString::number(gameType)});
        ASSERT_TRUE(holder.waitForStarted(5000));
        ASSERT_TRUE(holder.waitForReadyRead(10000)) << holder.readAllStandardError().constData();
        EXPECT_EQ(holder.readLine().trimmed(), expected);
    }

    QTemporaryDir runtime_;
    QByteArray savedRuntime_;
    Exports exports_{QDir(binFolder()).filePath(QStringLiteral("libKXGOHAS.so"))};
};

TEST_F(KXGOHASTest, LockOfAnotherProcessMarksOnlyItsGameTypeAsRunning) {
    QProcess holder;
    startHolder(holder, 2, "held 1");

    EXPECT_TRUE(exports_.isRunning(2));
    EXPECT_FALSE(exports_.isRunning(3));
    EXPECT_EQ(exports_.take(2), 0);
    EXPECT_EQ(exports_.hall("/unused", 1), 1);

    holder.closeWriteChannel();  // the holder releases its lock and ends
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_FALSE(exports_.isRunning(2));

    ASSERT_EQ(exports_.take(2), 1);
    EXPECT_TRUE(exports_.isRunning(2));  // also seen from inside the holding process
    QProcess second;
    startHolder(second, 2, "held 0");
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(10000));

    exports_.drop(2);
    EXPECT_FALSE(exports_.isRunning(2));
}

TEST_F(KXGOHASTest, LockOfAKilledProcessIsReleased) {
    QProcess holder;
    startHolder(holder, 0, "held 1");
    ASSERT_TRUE(exports_.isRunning(0));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_FALSE(exports_.isRunning(0));
    EXPECT_EQ(exports_.take(0), 1);
}

TEST_F(KXGOHASTest, GameTypesOutsideZeroToFourAreRefused) {
    EXPECT_TRUE(exports_.isRunning(5));
    EXPECT_TRUE(exports_.isRunning(-1));
    EXPECT_EQ(exports_.take(5), 0);
    exports_.drop(-1);  // nothing to release, no harm
    EXPECT_EQ(exports_.hall("/unused", 1), 0);
}

TEST_F(KXGOHASTest, TokenComesFromTheSettingBesideTheLibrary) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("libKXGOHAS.so"));
    ASSERT_TRUE(QFile::copy(QDir(binFolder()).filePath(QStringLiteral("libKXGOHAS.so")), copy));
    const Exports copied(copy);
    ASSERT_TRUE(copied.complete());
    const QString ini = folder.filePath(QStringLiteral("KXGOHAS.ini"));

    const auto tokenOf = [&] {
        std::array<std::uint8_t, KXGOHAS_TOKEN_BUFFER_SIZE> buffer;
        buffer.fill(0xEE);
        copied.token(buffer.data());
        return QByteArray(reinterpret_cast<const char*>(buffer.data()) + 1, buffer[0]);
    };

    EXPECT_EQ(tokenOf(), QByteArray()) << "no setting file";
    ASSERT_TRUE(testsupport::writeFile(ini,
                                       "; launch\n[Launch]\nToken=ab\xE6\xA3\x8B"
                                       "9\n"));
    EXPECT_EQ(tokenOf(), QByteArray("ab\xE6\xA3\x8B"
                                    "9"));
    ASSERT_TRUE(testsupport::writeFile(ini, "[Launch]\nToken=" + QByteArray(255, 'x') + "\n"));
    EXPECT_EQ(tokenOf(), QByteArray(255, 'x'));
    ASSERT_TRUE(testsupport::writeFile(ini, "[Launch]\nToken=" + QByteArray(256, 'x') + "\n"));
    EXPECT_EQ(tokenOf(), QByteArray()) << "a token that does not fit is not cut";
}

TEST_F(KXGOHASTest, UpdaterIsStartedWhenPresentAndItsAbsenceReported) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray path = folder.path().toUtf8();
    EXPECT_EQ(exports_.upgrade(path.constData()), KXGOHAS_UPGRADE_MISSING);
    EXPECT_EQ(exports_.upgrade(nullptr), KXGOHAS_UPGRADE_MISSING);

    const QString updater = folder.filePath(QStringLiteral("KXGoUpGrade.exe"));
    ASSERT_TRUE(testsupport::writeFile(updater, "#!/bin/sh\necho updated > started.txt\n"));
    EXPECT_EQ(exports_.upgrade(path.constData()), KXGOHAS_UPGRADE_MISSING) << "not executable";

    ASSERT_TRUE(QFile::setPermissions(updater, QFile::permissions(updater) | QFileDevice::ExeOwner));
    EXPECT_EQ(exports_.upgrade(path.constData()), KXGOHAS_UPGRADE_STARTED);
    const QString marker = folder.filePath(QStringLiteral("started.txt"));
    const QDeadlineTimer deadline(10000);
    while (testsupport::readFile(marker) != "updated\n" && !deadline.hasExpired()) QThread::msleep(20);
    EXPECT_EQ(testsupport::readFile(marker), "updated\n") << "the updater ran in the program folder";
}

}  // namespace
