#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::model {

// Starts loading every cache line of a range, ahead of reading it.
inline void prefetchBytes(const void* first, size_t bytes) {
    constexpr std::uintptr_t kLine = 64;
    const auto begin = reinterpret_cast<std::uintptr_t>(first);
    for (std::uintptr_t line = begin & ~(kLine - 1); line < begin + bytes; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace platform::model
