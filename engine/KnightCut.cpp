// The knight's-move cut rules of the centre: an opponent stone diagonally
// above P linked to a second opponent stone, an own stone touching both.
// They add to the opponent value only. The second rule is the first one
// seen across the diagonal through (-1,-1); the right-hand rules are the
// mirror images of the left-hand ones.

#include "CandidateRules.h"

namespace nuvrad {

using namespace candidate;

namespace {

struct KnightCells {
    Diagram shape;
    Cell ownStone;  // the own stone touching both opponent stones
    Cell oppStone;  // the opponent stone linked to the one on (-1,-1)
    Cell sideTest;  // an own stone here asks for the closer tests
    Cell first;     // beside the own stone, away from P; the temporary stone's cell
    Cell second;
    Cell bonus;  // an opponent stone here doubles the bonus
};

constexpr KnightCells Rules[] = {
    {Diagram("?XO?? / ?O..? / ?.P.? / ?xXx? / ?????"), N2W1, N2, SW, N1W2, W2, N2E1},
    {Diagram("????? / XO.?? / O.Px? / ?.X?? / ?????"), N1W2, W2, NE, N2W1, N2, S1W2},
};

enum class Outcome { Fails, Fires, EndsEntry };

}  // namespace

bool CandidateRules::knightCutRule(bool second) {
    const KnightCells& k = Rules[second ? 1 : 0];
    const auto run = [&] {
        if (!fitsRow(k.shape) || lib(k.oppStone) <= 2 || !safe(k.ownStone)) return Outcome::Fails;
        if (!is(k.sideTest, Own)) return Outcome::Fires;
        if (is(k.first, Opp)) return Outcome::Fires;
        if (is(k.first, Own)) return Outcome::Fails;
        if (is(k.second, Opp)) return Outcome::Fires;
        if (is(N2W2, Opp)) return lib(N2W2) >= 2 ? Outcome::Fires : Outcome::EndsEntry;
        if (is(N2W2, Own) || lib(k.ownStone) > 2) return Outcome::Fails;
        return oppSucceedsWithStone(N2W2, k.first) ? Outcome::Fires : Outcome::Fails;
    };
    const Outcome o = run();
    if (o == Outcome::Fires) addOpp(is(k.bonus, Opp) ? 6 : 3);
    return o != Outcome::EndsEntry;
}

void CandidateRules::knightCutLeft() {
    if (knightCutRule(false)) knightCutRule(true);
}

void CandidateRules::knightCutLeftSecond() { knightCutRule(true); }

void CandidateRules::knightCutRight() {
    const Mirror mirrored(*this);
    knightCutLeft();
}

void CandidateRules::knightCutRightSecond() {
    const Mirror mirrored(*this);
    knightCutLeftSecond();
}

}  // namespace nuvrad
