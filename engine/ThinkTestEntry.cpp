// The think path's test entry (see ThinkTestEntry.h): built only into the
// test library, on the same engine state as its nine exports.

#include "ThinkTestEntry.h"

#include "ExportGuard.h"

#include <vector>

using nuvrad::Core;
using nuvrad::guarded;
using nuvrad::loadedEngine;
using nuvrad::NuvradEngine;
using nuvrad::XY;

namespace {

// The random source set by NuvradSetClock.
struct Clock {
    int mode = 0;
    unsigned value = 0;
};
Clock theClock;

bool started(NuvradEngine& engine) { return engine.think().core().started(); }

Core& core(NuvradEngine& engine) { return engine.think().core(); }

int boardSize(NuvradEngine& engine) { return engine.board().size(); }

std::int32_t toClientColour(int coreColour) { return coreColour == 1 ? 2 : coreColour == 2 ? 1 : 0; }

bool validPoint(NuvradEngine& engine, std::int32_t xy) {
    if (xy < 0 || xy > 0xFFFF) return false;
    return xy == 0 || engine.board().isOnBoard(static_cast<XY>(xy));
}

}  // namespace

extern "C" {

std::int32_t NuvradThink(std::int32_t colour, std::int32_t* xy, std::int32_t* count, std::int16_t* captured) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        if ((colour != 1 && colour != 2) || xy == nullptr || count == nullptr || captured == nullptr ||
            !started(engine))
            return 0;
        const XY point = engine.think().Think(colour);
        if (point == nuvrad::CThinkInterface::NoPoint) return 0;
        *xy = point;
        // The core has played (or passed); the rules board and the move list follow.
        return engine.RecordCoreMove(point, colour, count, captured);
    });
}

std::int32_t NuvradSuggest(std::int32_t colour, std::int32_t* xy) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        if ((colour != 1 && colour != 2) || xy == nullptr || !started(engine)) return 0;
        *xy = engine.think().Suggest(colour);
        return 1;
    });
}

std::int32_t NuvradToggle(std::int32_t xy, std::int32_t* values) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        if (values == nullptr || !started(engine) || xy == 0 || !validPoint(engine, xy)) return 0;
        engine.think().ToggleAsync(static_cast<XY>(xy));
        engine.ConvertStatus(engine.think().sharedMap(0), values);
        return 1;
    });
}

std::int32_t NuvradReplay(std::int32_t command) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        if (!started(engine) || command < 0 || command > 255) return 0;
        return core(engine).CoreReplay(command);
    });
}

std::int32_t NuvradCommand(std::int32_t which, std::int32_t command, std::int32_t xy) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        if (!started(engine) || command < 0 || command > 255 || !validPoint(engine, xy)) return 0;
        const int index = xy == 0 ? 0 : engine.think().PointToIndex(static_cast<XY>(xy));
        if (which == 1) return core(engine).CoreCommand(command, index);
        if (which == 2) return core(engine).CoreCommand2(command, index);
        return 0;
    });
}

std::int32_t NuvradSetClock(std::int32_t mode, std::uint32_t value) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        theClock = {mode, value};
        if (mode == 0) {
            core(engine).setClockSource({});
        } else {
            core(engine).setClockSource([] {
                const unsigned v = theClock.value;
                if (theClock.mode == 2) ++theClock.value;
                return v;
            });
        }
        return 1;
    });
}

std::int32_t NuvradSetSettings(std::int32_t rule, std::int32_t handicap, std::int32_t level, std::int32_t komi) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        if (rule < 0 || rule > 2 || handicap < 0 || handicap > 20 || level < 1 || level > 9 || komi < -128 ||
            komi > 127)
            return 0;
        nuvrad::PositionHeader& h = core(engine).position().header;
        h.RuleByte = static_cast<std::uint8_t>(rule);
        h.HandicapCount = static_cast<std::uint8_t>(handicap);
        h.Level = static_cast<std::uint8_t>(level);
        core(engine).choice().Komi = static_cast<std::int8_t>(komi);
        return 1;
    });
}

std::int32_t NuvradFillValueMaps(std::int32_t value) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        if (value < 0 || value > 255 || !started(engine)) return 0;
        nuvrad::CorePosition& pos = core(engine).position();
        for (int p = nuvrad::FirstPoint; p <= nuvrad::LastPoint; ++p) {
            if (pos.CoreBoard[p] != 0) continue;
            pos.PointValue1[p] = static_cast<std::uint8_t>(value);
            pos.PointValue2[p] = static_cast<std::uint8_t>(value);
        }
        return 1;
    });
}

std::int32_t NuvradBoardMap(std::int32_t* values) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        if (values == nullptr || !started(engine)) return 0;
        engine.think().BoardMap();
        const nuvrad::CBoard& map = engine.think().sharedMap(0);
        const int size = boardSize(engine);
        if (map.size() != size) return 0;
        for (int y = 1; y <= size; ++y)
            for (int x = 1; x <= size; ++x) values[(y - 1) * size + (x - 1)] = map.cell(nuvrad::makeXY(x, y));
        return 1;
    });
}

std::int32_t NuvradLibraryMoves(std::int32_t colour, std::int32_t* xy, std::int32_t capacity) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        if ((colour != 1 && colour != 2) || xy == nullptr || capacity < 0 || !started(engine)) return 0;
        Core& c = core(engine);
        c.CoreLibraryMoves(3 - colour);
        const nuvrad::ControlCells& cells = c.control();
        int n = 0;
        for (int i = 0; i + 1 < cells.ReportLength && n < capacity; i += 2) {
            const int index = cells.ReportList[static_cast<std::size_t>(i)] |
                              (cells.ReportList[static_cast<std::size_t>(i + 1)] << 8);
            xy[n++] = engine.think().IndexToPoint(index);
        }
        return n;
    });
}

std::int32_t NuvradCoreState(std::int32_t cell, std::int32_t argument) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        Core& c = core(engine);
        const nuvrad::CorePosition& pos = c.position();
        const nuvrad::ControlCells& control = c.control();
        using namespace nuvrad::thinkentry;
        switch (cell) {
        case GameOver: return control.GameOver;
        case MoveCount: return pos.MoveCount;
        case SideToMove: return toClientColour(pos.SideToMove);
        case CornerCursor:
            return (argument >= 0 && argument < 4) ? pos.corners.cursors[static_cast<std::size_t>(argument)] : 0;
        case SelfAtariCount: return control.SelfAtariCount;
        case BestValue: return c.choice().BestValue;
        case Level: return pos.header.Level;
        case HandicapPending: return control.HandicapStonesPending;
        case ReplayPosition: return control.ReplayPosition;
        case RecordLength: return pos.MoveRecordLength;
        case ScoreDifference: return pos.ScoreDifference;
        case AreaCount1: return pos.AreaCount1;
        case AreaCount2: return pos.AreaCount2;
        case PointStatus:
            return validPoint(engine, argument) && argument != 0
                       ? pos.PointStatus[engine.think().PointToIndex(static_cast<XY>(argument))]
                       : -1;
        case Mirror: return c.opening().mirror ? 1 : 0;
        case CapturedBlack: return pos.CapturedCount2;
        case CapturedWhite: return pos.CapturedCount1;
        case ScoreResult: c.CoreScoreDifference(); return control.ScoreResult;
        case PassCountdown: return control.PassCountdown;
        case ChosenBy: return static_cast<std::int32_t>(c.choice().ChosenBy);
        default: return 0;
        }
    });
}

std::int32_t NuvradCandidateValues(std::int32_t* black, std::int32_t* white) {
    return guarded([&]() -> std::int32_t {
        NuvradEngine& engine = loadedEngine();
        if (black == nullptr || white == nullptr || !started(engine)) return 0;
        Core& c = core(engine);
        c.fullJudgment();
        const int size = boardSize(engine);
        for (int y = 1; y <= size; ++y) {
            for (int x = 1; x <= size; ++x) {
                const int at = (y - 1) * size + (x - 1);
                const int index = engine.think().PointToIndex(nuvrad::makeXY(x, y));
                if (!c.isEmpty(index)) {
                    black[at] = nuvrad::thinkentry::NoCandidate;
                    white[at] = nuvrad::thinkentry::NoCandidate;
                    continue;
                }
                // Core colour 2 plays black.
                black[at] = static_cast<std::int8_t>(c.choice().EvalCurrent2[index]);
                white[at] = static_cast<std::int8_t>(c.choice().EvalCurrent1[index]);
            }
        }
        return 1;
    });
}

}  // extern "C"
