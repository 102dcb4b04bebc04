#include "ThinkInterface.h"

namespace nuvrad {

void BusyLock::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    idleChanged_.wait(lock, [&] { return idle_; });
}

void BusyLock::hold()
{
    std::unique_lock lock(mutex_);
    idleChanged_.wait(lock, [&] { return idle_; });
    idle_ = false;
}

void BusyLock::release()
{
    {
        std::lock_guard lock(mutex_);
        idle_ = true;
    }
    idleChanged_.notify_all();
}

int CThinkInterface::shift() const
{
    switch (core_.position().header.HalfSize) {
    case 6:
        return 3;
    case 4:
        return 5;
    default:
        return 0;
    }
}

int CThinkInterface::PointToIndex(XY point) const
{
    if (point == 0)
        return 0;
    const int s = shift();
    return (xyRow(point) + s - 1) * GridWidth + xyColumn(point) + s;
}

XY CThinkInterface::IndexToPoint(int index) const
{
    if (index == 0)
        return 0;
    const int s = shift();
    const int row = index / GridWidth + 1 - s;
    const int column = index % GridWidth - s;
    return makeXY(column, row);
}

void CThinkInterface::Start()
{
    lock_.waitUntilIdle();
    core_.position().header.RuleByte = 0;
    core_.CoreStartUp();
}

void CThinkInterface::NewGame(int size)
{
    lock_.waitUntilIdle();
    core_.position().header.HalfSize = static_cast<std::uint8_t>((size - 1) / 2);
    core_.CoreNewGame();
}

bool CThinkInterface::Play(XY point, int colour)
{
    if (IsNoPoint(point))
        return true;
    lock_.waitUntilIdle();
    const int index = PointToIndex(point);
    core_.control().PointArg = static_cast<std::uint16_t>(index);
    core_.CorePlay(3 - colour, index);
    return !core_.lastCallAbandoned();
}

bool CThinkInterface::TakeBack()
{
    lock_.waitUntilIdle();
    return core_.CoreTakeBack();
}

bool CThinkInterface::RemoveStone(XY point)
{
    lock_.waitUntilIdle();
    const int index = PointToIndex(point);
    core_.control().PointArg = static_cast<std::uint16_t>(index);
    core_.CoreDeleteStone(index);
    return !core_.lastCallAbandoned();
}

void CThinkInterface::SetStrength(std::uint8_t level)
{
    core_.position().header.Level = level;
}

void CThinkInterface::StatusMap(CBoard& map)
{
    lock_.hold();
    map.ClearPoints();
    core_.CoreTerritory();
    const int n = map.size();
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const XY p = makeXY(x, y);
            switch (core_.position().PointStatus[PointToIndex(p)]) {
            case 1:
                map.cell(p) = OwnedByWhite;
                break;
            case 2:
                map.cell(p) = OwnedByBlack;
                break;
            case 0x81:
            case 0x82:
                map.cell(p) = Unsettled;
                break;
            default:
                map.cell(p) = 0;
                break;
            }
        }
    }
    lock_.release();
}

}  // namespace nuvrad
