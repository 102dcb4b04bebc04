// The search modules as the think path calls them. Until a module is built
// its routine gives the answer of a point where none of its rules applies.

#include "Core.h"

namespace nuvrad {

// Slot 91: the refinement of the chosen move.
int Core::searchConfirmMove(int point) { return RefineChosenMove(point); }

// Slot 92: both move values of the point.
void Core::searchEvaluatePoint(int point, std::uint8_t) { CoreEvaluatePoint(point); }

// Slot 93 (the local search): no reading succeeds.
bool Core::searchLocalReading(int, int, int& value) {
    value = 0;
    return false;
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
