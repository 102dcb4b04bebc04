/*
 * Tells whether a client of a game type is running, starts the updater, and hands out a launch
 * token. A running client is marked by a lock on a file in the user's runtime folder, one file per
 * game type: doCrtMutxObj_OChs takes the lock, doDelMutxObj_OChs gives it up, and the two query
 * functions test it without taking it. The lock lasts while its descriptor is open, so the end of
 * the process frees it.
 */
#include "KXGOHAS.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <array>
#include <cstring>
#include <mutex>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kGameTypeCount = 5;

bool isGameType(std::int32_t gameType) { return gameType >= 0 && gameType < kGameTypeCount; }

QString lockFilePath(std::int32_t gameType) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return QString();
    return QDir(folder).filePath(QStringLiteral("KXGOHAS-%1.lock").arg(gameType));
}

// An open lock file, closed when it goes out of scope.
class LockFile {
public:
    explicit LockFile(std::int32_t gameType) {
        const QString path = lockFilePath(gameType);
        // O_CLOEXEC keeps the descriptor from programs started later, such as the updater, which
        // could otherwise hold the lock on after this process drops it.
        if (!path.isEmpty()) fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool isOpen() const { return fd_ >= 0; }

    // True when any other open file of the lock file holds its lock.
    bool isLockedElsewhere() const {
        // These locks belong to the open file, not the process, so one held in HeldLocks shows up
        // here too, and closing this file leaves it in place. The zeroed fields mean the whole
        // file.
        struct flock query {};
        query.l_type = F_WRLCK;
        query.l_whence = SEEK_SET;
        return ::fcntl(fd_, F_OFD_GETLK, &query) != 0 || query.l_type != F_UNLCK;
    }

    bool tryLock() {
        struct flock request {};
        request.l_type = F_WRLCK;
        request.l_whence = SEEK_SET;
        return ::fcntl(fd_, F_OFD_SETLK, &request) == 0;
    }

    // Hands the open file over; the caller closes it.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

// The locks this process holds, one open file per game type. The library is
// linked never to unload, so the table outlives a release of the library
// between the start and the end of the client.
class HeldLocks {
public:
    bool take(std::int32_t gameType) {
        const std::lock_guard guard(mutex_);
        int& fd = fds_[static_cast<std::size_t>(gameType)];
        // Repeated calls are not counted: one drop undoes any number of takes.
        if (fd >= 0) return true;
        LockFile file(gameType);
        if (!file.isOpen() || !file.tryLock()) return false;
        fd = file.release();
        return true;
    }

    void drop(std::int32_t gameType) {
        const std::lock_guard guard(mutex_);
        int& fd = fds_[static_cast<std::size_t>(gameType)];
        if (fd >= 0) ::close(std::exchange(fd, -1));
    }

private:
    std::mutex mutex_;
    // One -1 per game type is needed: an element left out would be 0, which take reads as an open
    // descriptor.
    std::array<int, kGameTypeCount> fds_{-1, -1, -1, -1, -1};
};

HeldLocks& heldLocks() {
    static HeldLocks locks;
    return locks;
}

bool isRunning(std::int32_t gameType) {
    // Doubt counts as running: an unknown game type, or a lock file that cannot be opened or
    // queried, gives true.
    if (!isGameType(gameType)) return true;
    const LockFile file(gameType);
    return !file.isOpen() || file.isLockedElsewhere();
}

// The folder this library was loaded from.
QString libraryFolder() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&Get_StExePmt_MBNQ), &info) == 0 || info.dli_fname == nullptr) {
        return QString();
    }
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

}  // namespace

void Get_StExePmt_MBNQ(std::uint8_t* buffer) {
    if (buffer == nullptr) return;
    buffer[0] = 0;
    const QString folder = libraryFolder();
    if (folder.isEmpty()) return;
    const platform::IniFile settings(QDir(folder).filePath(QStringLiteral("KXGOHAS.ini")));
    const QByteArray token = settings.readString(QStringLiteral("Launch"), QStringLiteral("Token"), QString()).toUtf8();
    // The length byte takes one place, so the token may have at most KXGOHAS_TOKEN_BUFFER_SIZE - 1
    // bytes of UTF-8; a longer one is dropped whole, not cut. The token AB12 is stored as 4, A, B,
    // 1, 2, without a terminator.
    if (token.size() >= KXGOHAS_TOKEN_BUFFER_SIZE) return;
    buffer[0] = static_cast<std::uint8_t>(token.size());
    std::memcpy(buffer + 1, token.constData(), static_cast<std::size_t>(token.size()));
}

// A 0 can be out of date at once, as another process may take the lock next; doCrtMutxObj_OChs
// settles it in one step.
std::uint8_t is_SExeBeRuning_OneGM(std::int32_t gameType, const char* /*programFolder*/, std::int32_t /*flag*/) {
    return isRunning(gameType) ? 1 : 0;
}

std::int32_t doCrtMutxObj_OChs(std::int32_t gameType) {
    return isGameType(gameType) && heldLocks().take(gameType) ? 1 : 0;
}

void doDelMutxObj_OChs(std::int32_t gameType) {
    if (isGameType(gameType)) heldLocks().drop(gameType);
}

std::int32_t do_StartApp_UpGrade(const char* programFolder) {
    if (programFolder == nullptr || *programFolder == '\0') return KXGOHAS_UPGRADE_MISSING;
    const QString folder = QString::fromUtf8(programFolder);
    const QFileInfo updater(QDir(folder).filePath(QStringLiteral("KXGoUpGrade.exe")));
    if (!updater.isFile() || !updater.isExecutable()) return KXGOHAS_UPGRADE_MISSING;
    return QProcess::startDetached(updater.absoluteFilePath(), {}, folder) ? KXGOHAS_UPGRADE_STARTED
                                                                           : KXGOHAS_UPGRADE_START_FAILED;
}

std::int32_t is_SExeBeRuning_Hall(const char* /*programFolder*/, std::uint8_t /*flag*/) {
    std::int32_t running = 0;
    for (std::int32_t gameType = 0; gameType < kGameTypeCount; ++gameType) {
        // Counts game types, not processes, so the result is 0 to 5; without a runtime folder it
        // is 5.
        if (isRunning(gameType)) ++running;
    }
    return running;
}
