// The search modules as the think path calls them. Until a module is built
// its routine gives the answer of a point where none of its rules applies.

#include "Core.h"

#include <algorithm>

namespace nuvrad {

// Slot 91: the refinement of the chosen move.
int Core::searchConfirmMove(int point) { return RefineChosenMove(point); }

// Slot 92: both move values of the point.
void Core::searchEvaluatePoint(int point, std::uint8_t) { CoreEvaluatePoint(point); }

// Slot 93 (local reading of a candidate): a point marked to be evaluated
// again for the colour is read by the local search, which corrects the
// colour's move value there as a re-evaluation does; the candidate value
// of the point back. Any other point is not read.
bool Core::searchLocalReading(int point, int colour, int& value, int above) {
    const std::uint8_t bit = colour == 1 ? 0x01 : 0x02;
    if (!isGridPoint(point) || !isEmpty(point) || !(pos_.PointMarks[point] & bit)) return false;
    std::uint8_t& table = (colour == 1 ? pos_.PointValue1 : pos_.PointValue2)[point];
    // The reading can only lower the colour's value: any value from the
    // present one up serves as well as another, and below the lowest value
    // whose formula passes `above`, so does any.
    int alpha = 0;
    if (above >= 0 && colour == pos_.SideToMove) {
        FormulaProbe probed;
        alpha = 255;
        for (int e = 0; e <= table; ++e) {
            if (valueByFormula(point, e, probed).value > above) {
                alpha = e - 1;
                break;
            }
        }
        alpha = std::max(alpha, 0);
    }
    search_.work.mode = ModeNormal;
    const int v = std::max(CoreEvaluateMove(point, colour, table, true, alpha, table), 0);
    table = static_cast<std::uint8_t>(std::min<int>(table, v));
    value = valueByFormula(point).value;
    return true;
}

// Slot 94 (the neutral and endgame move test): whether the opponent's move
// at the point forces an answer, and where.
int Core::searchEndgameTest(int point, int& related) {
    return CoreTestForcingMove(point, 3 - pos_.SideToMove, related);
}

// Slot 101 (count for a colour): nothing counted.
int Core::searchColourCount(int) { return 0; }

// Slot 115 (answer-pair check): the pair neither works better nor worse.
int Core::searchAnswerPairCheck(int, int) { return 0; }

// CoreSearchScore: no score byte.
std::uint8_t Core::searchScore() { return 0; }

}  // namespace nuvrad
