#include "TestSupport.h"

#include <QStandardPaths>

#include <QDir>
#include <QFile>

#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace testsupport {

QString sourceDir() {
    const QByteArray env = qgetenv("MBNQ_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(MBNQ_SOURCE_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

QString sharedDataDir() {
    const QByteArray env = qgetenv("MBNQ_SHARED_DIR");
    const QString shared = env.isEmpty() ? sourceDir() + QStringLiteral("/../shared") : QString::fromLocal8Bit(env);
    return QDir(shared).filePath(QStringLiteral("data"));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}

QString findTool(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")});
}

namespace {

int threadCount() {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return 1;
    int count = 0;
    while (const dirent* entry = readdir(tasks))
        if (entry->d_name[0] != '.') ++count;
    closedir(tasks);
    return count;
}

void awaitOtherThreads() {
    using namespace std::chrono_literals;
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (threadCount() > 1 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(2ms);
    if (const int left = threadCount(); left > 1)
        std::fprintf(stderr, "testsupport: %d other threads still run at exit\n", left - 1);
}

}  // namespace

void awaitOtherThreadsAtExit() { std::atexit(awaitOtherThreads); }

}  // namespace testsupport
