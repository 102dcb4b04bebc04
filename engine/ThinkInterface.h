#pragma once

// The one object between the exported functions and the core: it owns the
// busy lock, translates points and colours, and runs the core's bridges.

#include "Core.h"
#include "RulesBoard.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace nuvrad {

// Signalled while the engine is idle.
class BusyLock {
public:
    void waitUntilIdle();
    void hold();
    void release();

private:
    std::mutex mutex_;
    std::condition_variable idleChanged_;
    bool idle_ = true;
};

// Status codes of a judged point.
inline constexpr int OwnedByBlack = 10013;
inline constexpr int OwnedByWhite = 10014;
inline constexpr int Unsettled = 10010;

class CThinkInterface {
public:
    static constexpr XY NoPoint = 0x7F7F;

    void Start();
    void NewGame(int size);
    // False when the core had to give the operation up.
    bool Play(XY point, int colour);
    bool TakeBack();
    bool RemoveStone(XY point);
    void SetStrength(std::uint8_t level);
    // Fills the points of `map` with the status codes of the core's judgment.
    void StatusMap(CBoard& map);

    int PointToIndex(XY point) const;
    XY IndexToPoint(int index) const;
    static bool IsNoPoint(XY point) { return point == NoPoint; }

    Core& core() { return core_; }
    const Core& core() const { return core_; }

private:
    int shift() const;

    Core core_;
    BusyLock lock_;
};

}  // namespace nuvrad
