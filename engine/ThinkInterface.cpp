#include "ThinkInterface.h"

#include <string>

namespace nuvrad {

void BusyLock::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idleChanged_.wait(lock, [&] { return idle_; });
}

void BusyLock::hold() {
    std::unique_lock lock(mutex_);
    idleChanged_.wait(lock, [&] { return idle_; });
    idle_ = false;
}

void BusyLock::release() {
    {
        std::lock_guard lock(mutex_);
        idle_ = true;
    }
    idleChanged_.notify_all();
}

int CThinkInterface::shift() const {
    switch (core_.position().header.HalfSize) {
    case 6: return 3;
    case 4: return 5;
    default: return 0;
    }
}

int CThinkInterface::PointToIndex(XY point) const {
    if (point == 0) return 0;
    const int s = shift();
    return (xyRow(point) + s - 1) * GridWidth + xyColumn(point) + s;
}

XY CThinkInterface::IndexToPoint(int index) const {
    if (index == 0) return 0;
    const int s = shift();
    const int row = index / GridWidth + 1 - s;
    const int column = index % GridWidth - s;
    return makeXY(column, row);
}

void CThinkInterface::Start() {
    lock_.waitUntilIdle();
    core_.position().header.RuleByte = 0;
    core_.CoreStartUp();
}

void CThinkInterface::NewGame(int size) {
    lock_.waitUntilIdle();
    core_.position().header.HalfSize = static_cast<std::uint8_t>((size - 1) / 2);
    core_.CoreNewGame();
}

bool CThinkInterface::Play(XY point, int colour) {
    if (IsNoPoint(point)) return true;
    lock_.waitUntilIdle();
    const int index = PointToIndex(point);
    core_.control().PointArg = static_cast<std::uint16_t>(index);
    core_.CorePlay(3 - colour, index);
    return !core_.lastCallAbandoned();
}

bool CThinkInterface::TakeBack() {
    lock_.waitUntilIdle();
    return core_.CoreTakeBack();
}

bool CThinkInterface::RemoveStone(XY point) {
    lock_.waitUntilIdle();
    const int index = PointToIndex(point);
    core_.control().PointArg = static_cast<std::uint16_t>(index);
    core_.CoreDeleteStone(index);
    return !core_.lastCallAbandoned();
}

void CThinkInterface::SetStrength(std::uint8_t level) { core_.position().header.Level = level; }

void CThinkInterface::StatusMap(CBoard& map) {
    lock_.hold();
    map.ClearPoints();
    core_.CoreTerritory();
    writeStatus(map);
    lock_.release();
}

void CThinkInterface::writeStatus(CBoard& map) {
    const int n = map.size();
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const XY p = makeXY(x, y);
            switch (core_.position().PointStatus[PointToIndex(p)]) {
            case 1: map.cell(p) = OwnedByWhite; break;
            case 2: map.cell(p) = OwnedByBlack; break;
            case 0x81:
            case 0x82: map.cell(p) = Unsettled; break;
            default: map.cell(p) = 0; break;
            }
        }
    }
}

void CThinkInterface::Judge(CBoard& map1, CBoard& map2, CBoard& map3) {
    StatusMap(map1);
    // CorePostJudgment is an empty hook; the two byte tables behind maps 2
    // and 3 have no writer, so both maps come back zero.
    map2.ClearPoints();
    map3.ClearPoints();
}

XY CThinkInterface::Think(int colour) {
    if (colour != 1 && colour != 2) return 0;
    lock_.hold();
    core_.CoreThink(3 - colour);
    const XY point = core_.lastCallAbandoned() ? NoPoint : IndexToPoint(core_.control().PointArg);
    lock_.release();
    return point;
}

XY CThinkInterface::Suggest(int colour) {
    if (colour != 1 && colour != 2) return 0;
    lock_.hold();
    const int index = core_.CoreThinkMove(3 - colour);
    // 0xFFFF: the core chose no move.
    const XY point = index == 0xFFFF ? 0 : IndexToPoint(index);
    lock_.release();
    return point;
}

void CThinkInterface::JudgeAsync(std::int32_t parameter) {
    judgeParameter_ = parameter;
    const int size = 2 * core_.position().header.HalfSize + 1;
    for (CBoard& map : shared_)
        if (map.size() != size) map.Reset(size);
    Judge(shared_[0], shared_[1], shared_[2]);
}

void CThinkInterface::ToggleAsync(XY point) {
    togglePoint_ = point;
    const int size = 2 * core_.position().header.HalfSize + 1;
    if (shared_[0].size() != size) shared_[0].Reset(size);
    lock_.hold();
    shared_[0].ClearPoints();
    const int index = point == 0 ? 0 : PointToIndex(point);
    core_.control().PointArg = static_cast<std::uint16_t>(index);
    core_.CorePointToggle(index);
    writeStatus(shared_[0]);
    lock_.release();
}

void CThinkInterface::BoardMap() {
    lock_.waitUntilIdle();
    const int size = 2 * core_.position().header.HalfSize + 1;
    CBoard& map = shared_[0];
    if (map.size() != size) map.Reset(size);
    map.ClearPoints();
    core_.CorePatternPass(1);
    // The core's source map: its stones by core colour (0 empty, 1, 2),
    // translated 0 -> 0, 1 -> 2, 2 -> 1, 3 -> 3, any other -> 2.
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const XY p = makeXY(x, y);
            const std::uint8_t cell = core_.position().CoreBoard[PointToIndex(p)];
            const int source = cell == 0 ? 0 : (cell == OffBoard || cell >= ChainIdCount) ? 4 : chainColour(cell);
            map.cell(p) = source == 0 ? 0 : source == 1 ? 2 : source == 2 ? 1 : source == 3 ? 3 : 2;
        }
    }
}

int CThinkInterface::CheckBoard(int flag, int /*ignored*/) {
    lock_.waitUntilIdle();
    if (flag != 1) return 0;
    const int size = 2 * core_.position().header.HalfSize + 1;
    for (CBoard& map : shared_)
        if (map.size() != size) map.Reset(size);
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const XY p = makeXY(x, y);
            const std::uint8_t cell = core_.position().CoreBoard[PointToIndex(p)];
            shared_[1].cell(p) = cell;
            if (cell == OffBoard) {
                core_.showMessage(std::to_string(x) + "," + std::to_string(y) + "wrong in border");
                continue;
            }
            shared_[0].cell(p) = cell == 0 ? 0 : (cell & 1) ? 2 : 1;
        }
    }
    return 1;
}

}  // namespace nuvrad
