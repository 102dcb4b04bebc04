#pragma once

// The state of one loaded engine library: the rules board with its move list
// and the think interface with the core. Each export is one member.

#include "RulesBoard.h"
#include "ThinkInterface.h"

#include <cstdint>
#include <optional>

namespace nuvrad {

class NuvradEngine {
public:
    std::int32_t FirstInitial();
    std::int32_t NewEvent(std::int32_t size);
    std::int32_t SetMove(std::int32_t xy, std::int32_t colour, std::int32_t* count, std::int16_t* captured);
    std::int32_t UnMove(std::int32_t* count, std::int16_t* restored);
    std::int32_t CanGo(std::int32_t xy, std::int32_t colour);
    std::int32_t DeleteStone(std::int32_t xy);
    std::int32_t SetLevel(std::uint32_t level);
    std::int32_t CalcTerritory(std::int32_t* values);
    std::int32_t EndEvent();

    const CThinkInterface& think() const { return think_; }
    CThinkInterface& think() { return think_; }

    // For the test entry (never exported by libNuvrad.so): puts a move the
    // core has already played (the engine's own move) on the rules board and
    // the move list, so that both copies stay equal; the captured stones as
    // SetMove reports them.
    std::int32_t RecordCoreMove(std::int32_t xy, std::int32_t colour, std::int32_t* count, std::int16_t* captured);
    // The per-point result of CalcTerritory for a map of status codes.
    void ConvertStatus(const CBoard& codes, std::int32_t* values) const;
    const CBoard& board() const { return board_; }
    const CRoadArr& moves() const { return moves_; }

private:
    // The point of an argument: a pass or a point of the current board.
    std::optional<XY> pointOf(std::int32_t xy) const;
    static void writePoints(const CGroup& group, std::int32_t* count, std::int16_t* out);
    // A move on the rules board and the move list, played in the core first
    // unless `playedInCore`; 0 when the arguments are refused.
    std::int32_t recordMove(std::int32_t xy, std::int32_t colour, std::int32_t* count, std::int16_t* captured,
                            bool playedInCore);

    bool FirstStartPending = true;
    bool EngineNotStarted = true;
    CBoard board_;
    CRoadArr moves_;
    CThinkInterface think_;
};

}  // namespace nuvrad
