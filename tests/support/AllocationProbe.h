#pragma once

// The largest single heap block requested while a probe is alive, seen
// through AddressSanitizer's allocation hooks (the test build runs under it).
// Without AddressSanitizer a probe sees nothing and available() is false.

#include <QFile>
#include <QString>

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace testsupport {

class AllocationProbe {
public:
    AllocationProbe() {
        installHooks();
        largestBlock().store(0);
        armed().store(true);
    }
    ~AllocationProbe() { armed().store(false); }
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    static bool available() { return installHooks(); }
    std::size_t largest() const { return largestBlock().load(); }

private:
    static std::atomic<bool>& armed() {
        static std::atomic<bool> flag{false};
        return flag;
    }
    static std::atomic<std::size_t>& largestBlock() {
        static std::atomic<std::size_t> size{0};
        return size;
    }
    static void onMalloc(const volatile void*, std::size_t size) {
        if (!armed().load(std::memory_order_relaxed)) return;
        std::size_t seen = largestBlock().load(std::memory_order_relaxed);
        while (size > seen && !largestBlock().compare_exchange_weak(seen, size)) {}
    }
    static void onFree(const volatile void*) {}
    static bool installHooks() {
#if defined(__SANITIZE_ADDRESS__)
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
        return installed;
#else
        return false;
#endif
    }
};

// A block a reader of a small file has no reason to ask for.
inline constexpr std::size_t kLargeBlockBytes = std::size_t(1) << 20;

// A file larger than every reader's cap that takes no room on disk.
inline constexpr qint64 kOverEveryCapBytes = qint64(64) << 20;

inline bool writeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

}  // namespace testsupport
