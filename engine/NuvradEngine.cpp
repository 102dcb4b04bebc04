#include "NuvradEngine.h"

#include "ExportGuard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace nuvrad {

std::optional<XY> NuvradEngine::pointOf(std::int32_t xy) const {
    if (xy < 0 || xy > 0xFFFF) return std::nullopt;
    const auto point = static_cast<XY>(xy);
    if (point != 0 && !board_.isOnBoard(point)) return std::nullopt;
    return point;
}

void NuvradEngine::writePoints(const CGroup& group, std::int32_t* count, std::int16_t* out) {
    *count = static_cast<std::int32_t>(group.points.size());
    for (std::size_t i = 0; i < group.points.size(); ++i) out[i] = static_cast<std::int16_t>(group.points[i]);
}

std::int32_t NuvradEngine::FirstInitial() {
    if (!FirstStartPending) return 0;
    FirstStartPending = false;
    think_.Start();
    EngineNotStarted = false;
    return 1;
}

std::int32_t NuvradEngine::NewEvent(std::int32_t size) {
    if (size != 19 && size != 13 && size != 9) return 0;
    if (EngineNotStarted) return 0;
    board_.Reset(size);
    moves_.clear();
    think_.NewGame(size);
    return 1;
}

std::int32_t NuvradEngine::SetMove(std::int32_t xy, std::int32_t colour, std::int32_t* count, std::int16_t* captured) {
    return recordMove(xy, colour, count, captured, false);
}

std::int32_t NuvradEngine::recordMove(std::int32_t xy, std::int32_t colour, std::int32_t* count, std::int16_t* captured,
                                      bool playedInCore) {
    if (colour != 1 && colour != 2) return 0;
    const std::optional<XY> point = pointOf(xy);
    if (EngineNotStarted || !point || count == nullptr || captured == nullptr) return 0;
    // Room first, so that nothing can fail once the core has played.
    if (moves_.size() == moves_.capacity()) moves_.reserve(std::max<std::size_t>(64, 2 * moves_.capacity()));
    // The rules board always takes the stone; a core that had to give the
    // move up stays as it was, and the record says so for the take-back.
    ROAD road{*point, colour, {}, 0};
    road.inCore = playedInCore || think_.Play(*point, colour);
    board_.Place(road);
    moves_.push_back(std::move(road));
    writePoints(moves_.back().captured, count, captured);
    return 1;
}

std::int32_t NuvradEngine::UnMove(std::int32_t* count, std::int16_t* restored) {
    if (EngineNotStarted || moves_.empty() || count == nullptr || restored == nullptr) return 0;
    const ROAD& road = moves_.back();
    if (road.inCore && !think_.TakeBack()) return 0;
    writePoints(road.captured, count, restored);
    board_.Undo(road);
    moves_.pop_back();
    return 1;
}

std::int32_t NuvradEngine::CanGo(std::int32_t xy, std::int32_t colour) {
    // Any other colour is allowed on every empty point.
    const std::optional<XY> point = pointOf(xy);
    if (!point) return 0;
    return board_.IsLegal(*point, colour);
}

std::int32_t NuvradEngine::DeleteStone(std::int32_t xy) {
    const std::optional<XY> point = pointOf(xy);
    if (EngineNotStarted || !point) return 0;
    return think_.RemoveStone(*point) ? 1 : 0;
}

std::int32_t NuvradEngine::SetLevel(std::uint32_t level) {
    if (level > 4) return 0;
    think_.SetStrength(static_cast<std::uint8_t>(level + 1));
    return 1;
}

std::int32_t NuvradEngine::RecordCoreMove(std::int32_t xy, std::int32_t colour, std::int32_t* count,
                                          std::int16_t* captured) {
    return recordMove(xy, colour, count, captured, true);
}

std::int32_t NuvradEngine::CalcTerritory(std::int32_t* values) {
    if (EngineNotStarted || values == nullptr) return 0;
    CBoard codes(board_.size());
    think_.StatusMap(codes);
    ConvertStatus(codes, values);
    return 1;
}

void NuvradEngine::ConvertStatus(const CBoard& codes, std::int32_t* values) const {
    const int size = board_.size();
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const XY p = makeXY(x, y);
            const int stone = board_.cell(p);
            int value = 0;
            switch (codes.cell(p)) {
            case OwnedByBlack: value = 1; break;
            case OwnedByWhite: value = 2; break;
            case Unsettled: value = stone != 0 ? 3 : 0; break;
            case 0: value = stone == 0 ? 0 : stone == 1 ? 1 : 2; break;
            default: value = 0; break;
            }
            values[(y - 1) * size + (x - 1)] = value;
        }
    }
}

std::int32_t NuvradEngine::EndEvent() { return 1; }

void abortOnExportException(const char* what) noexcept {
    std::fprintf(stderr, "exception in an engine export: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace nuvrad
