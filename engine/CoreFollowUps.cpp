// First-line follow-ups: a first-line candidate under an opponent stone with
// both first-line neighbours empty suggests those neighbours.

#include "Core.h"

namespace nuvrad {

namespace {

// Suggests the two first-line neighbours of a first-line candidate as follow-up points. The
// pattern is first put in the mover's view and turned until the edge lies below, so the codes,
// which are indexes into NeighbourDeltas, can be read as directions. Tests on nearby stones, their
// liberties and the state of their units then decide which neighbour is added to the output and
// with which kind.
enum Code : int {
    Left = 0,
    Above = 1,
    Right = 2,
    Below = 3,
    AboveLeft = 5,
    AboveRight = 6,
    TwoLeft = 8,
    TwoRight = 10,
    TwoLeftUp = 13,
    TwoRightUp = 16,
    ThreeLeft = 20,
    ThreeRight = 22,
};

constexpr std::uint8_t Empty = 0;
constexpr std::uint8_t Opponent = 2;
constexpr std::uint8_t Edge = 3;

}  // namespace

// After SwapSides the pattern reads 1 for the side to move and 2 for the opponent, whichever
// colour moves.
void Core::EdgeFollowUps(int point, Pattern& pattern, FollowUps& out) {
    if (pos_.SideToMove == 2) SwapSides(pattern);
    pos_.ViewRotation = 4;
    const int line = pos_.PointLine[point];
    if (line == 0) return;
    if (line >= 2) {
        // Off the first line: four quarter turns leave the pattern as loaded.
        while (pos_.ViewRotation > 0) {
            RotatePattern(pattern);
            --pos_.ViewRotation;
        }
        return;
    }
    // Pattern and ViewRotation change together: two turns leave ViewRotation at 2. In a corner the
    // first edge to come below ends the loop.
    while (pattern[Below] != Edge && pos_.ViewRotation > 0) {
        RotatePattern(pattern);
        --pos_.ViewRotation;
    }

    auto field = [&](int code) { return pattern[static_cast<std::size_t>(code)]; };
    // Bit 1 is set in 2 and 3, bit 0 in 1 and 3, so one test covers a stone of that side or the
    // edge.
    auto opponentOrEdge = [&](int code) { return (field(code) & 2) != 0; };
    auto ownOrEdge = [&](int code) { return (field(code) & 1) != 0; };
    // Liberties of the chain at a code; an empty or off-board point counts as no chain.
    auto libs = [&](int code) {
        const int p = PointAtCode(point, code);
        const std::uint8_t v = isGridPoint(p) ? pos_.CoreBoard[p] : OffBoard;
        return (v == 0 || v >= 0x80) ? 0 : static_cast<int>(pos_.header.ChainLibs[v]);
    };
    auto groupSettled = [&](int code) {
        const int p = PointAtCode(point, code);
        if (!isGridPoint(p)) return false;
        const int g = pos_.PointGroup[p];
        return g > 0 && g < GroupCount && pos_.GroupState[static_cast<std::size_t>(g)] != 0;
    };
    auto suggest = [&](int code, std::uint16_t kind) { out.add(PointAtCode(point, code), kind); };

    if (field(Left) != Empty || field(Right) != Empty || field(Above) != Opponent || libs(Above) < 2) return;

    // The left side, once the right side has had its say.
    auto leftSide = [&] {
        // An opponent or edge code passes this test when its chain has at most 2 liberties; the
        // edge has 0.
        if (opponentOrEdge(TwoLeft) && libs(TwoLeft) > 2) return;
        if (opponentOrEdge(TwoLeftUp)) {
            suggest(Left, field(ThreeLeft) <= 1 ? FollowUps::KindA : FollowUps::KindB);
        } else if (opponentOrEdge(ThreeLeft) || !groupSettled(AboveLeft)) {
            suggest(Left, FollowUps::KindA);
        }
    };
    auto afterRight = [&] {
        if (!ownOrEdge(AboveLeft) || libs(AboveLeft) < 2) return;
        leftSide();
    };

    // An edge at this code also enters the branch, but it has 0 liberties and so ends the method
    // without a suggestion.
    if (ownOrEdge(AboveRight)) {
        const int right = libs(AboveRight);
        if (right < 2) return;
        // With exactly 2 liberties both neighbours are suggested, except one that is itself the
        // corner point, where the edge shows two steps away.
        if (right == 2) {
            if (ownOrEdge(AboveLeft) && libs(AboveLeft) < 2) return;
            if (field(TwoLeft) != Edge) suggest(Left, FollowUps::KindA);
            if (field(TwoRight) != Edge) suggest(Right, FollowUps::KindA);
            return;
        }
        if (opponentOrEdge(TwoRight) && libs(TwoRight) > 2) {
            afterRight();
            return;
        }
        if (opponentOrEdge(TwoRightUp)) {
            suggest(Right, field(ThreeRight) <= 1 ? FollowUps::KindA : FollowUps::KindB);
        } else if (opponentOrEdge(ThreeRight) || !groupSettled(AboveRight)) {
            suggest(Right, FollowUps::KindA);
        }
        afterRight();
        return;
    }
    // Without a stone above right, only the left neighbour can still be suggested.
    if (!ownOrEdge(AboveLeft)) return;
    const int left = libs(AboveLeft);
    if (left < 2) return;
    if (left == 2) {
        if (field(TwoLeft) != Edge) suggest(Left, FollowUps::KindA);
        return;
    }
    leftSide();
}

}  // namespace nuvrad
