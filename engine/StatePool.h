#pragma once

// Copies of the core's state kept for reuse: the trials nest a few levels
// deep and take and give back a copy many thousand times a move, which the
// heap would otherwise hand back to the system and fetch again each time.

#include <memory>
#include <vector>

namespace nuvrad {

template <typename T>
class StatePool {
public:
    StatePool() = default;
    // A copied owner starts with no kept copies of its own.
    StatePool(const StatePool&) {}
    StatePool& operator=(const StatePool&) { return *this; }
    StatePool(StatePool&&) noexcept = default;
    StatePool& operator=(StatePool&&) noexcept = default;

    // A kept copy (holding whatever it held last) or a new one.
    std::unique_ptr<T> take() {
        if (kept_.empty()) return std::make_unique<T>();
        std::unique_ptr<T> p = std::move(kept_.back());
        kept_.pop_back();
        return p;
    }
    void give(std::unique_ptr<T> p) noexcept {
        try {
            kept_.push_back(std::move(p));
        } catch (...) {
            // Out of memory: the copy is freed instead.
        }
    }

private:
    std::vector<std::unique_ptr<T>> kept_;
};

}  // namespace nuvrad
