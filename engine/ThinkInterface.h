#pragma once

// The one object between the exported functions and the core: it owns the
// busy lock, translates points and colours, and runs the core's bridges.

#include "Core.h"
#include "RulesBoard.h"

#include <array>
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
    // StatusMap on map 1, the empty post-judgment hook, maps 2 and 3 from
    // the two core byte tables that nothing fills (all zero).
    void Judge(CBoard& map1, CBoard& map2, CBoard& map3);

    // The engine's move for a client colour, played in the core (0 = pass);
    // the suggestion, not played (0 when the core chose none).
    XY Think(int colour);
    XY Suggest(int colour);
    // The asynchronous forms of the operations: they run synchronously and
    // leave their results in the core and in the shared result maps (no
    // window exists to post a message to).
    XY ThinkAsync(int colour) { return Think(colour); }
    XY SuggestAsync(int colour) { return Suggest(colour); }
    void JudgeAsync(std::int32_t parameter);
    void ToggleAsync(XY point);
    // Writes the core's stones into shared map 1 (0 empty, 1 black, 2 white).
    void BoardMap();
    // Copies the raw core board into shared map 2 and the stones into shared
    // map 1; an off-board byte inside the board is reported as a message.
    int CheckBoard(int flag, int ignored);
    const CBoard& sharedMap(int i) const { return shared_[static_cast<std::size_t>(i)]; }

    int PointToIndex(XY point) const;
    XY IndexToPoint(int index) const;
    static bool IsNoPoint(XY point) { return point == NoPoint; }

    Core& core() { return core_; }
    const Core& core() const { return core_; }

private:
    int shift() const;
    void writeStatus(CBoard& map);

    Core core_;
    BusyLock lock_;
    std::array<CBoard, 3> shared_{CBoard(19), CBoard(19), CBoard(19)};
    std::int32_t judgeParameter_ = 0;
    XY togglePoint_ = 0;
};

}  // namespace nuvrad
