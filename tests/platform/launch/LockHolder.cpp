// Holds the lock of one game type for a test in another process: loads the
// library from the given path, takes the lock, prints "held <result>" and
// waits until its standard input closes, then releases the lock and ends.
#include <QCoreApplication>
#include <QLibrary>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    QLibrary library(QString::fromLocal8Bit(argv[1]));
    if (!library.load()) return 3;
    using Take = std::int32_t (*)(std::int32_t);
    using Drop = void (*)(std::int32_t);
    const auto take = reinterpret_cast<Take>(library.resolve("doCrtMutxObj_OChs"));
    const auto drop = reinterpret_cast<Drop>(library.resolve("doDelMutxObj_OChs"));
    if (take == nullptr || drop == nullptr) return 4;
    const std::int32_t gameType = std::atoi(argv[2]);
    std::printf("held %d\n", take(gameType));
    std::fflush(stdout);
    while (std::getchar() != EOF) {}
    drop(gameType);
    return 0;
}
