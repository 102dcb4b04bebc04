// The class of the group beside the candidate point, 0 to 5: 0 a group with
// room, 1 one that can capture a weak neighbour, 2 an unsettled group in no
// equal race, 3 a safe group of three liberties whose side is closed, 4 one
// short of liberties or open to an approach, 5 an unsettled group in a
// capturing race of equal length.

#include "CandidateRules.h"

namespace nuvrad {

using namespace candidate;

int CandidateRules::CoreClassifyWestGroup() { return classify(false); }

int CandidateRules::CoreClassifyEastGroup() { return classify(true); }

int CandidateRules::classify(bool east) {
    // Written for the group on (-1,0); the east form is its mirror image,
    // except that one test looks at the point below P.
    const Mirror mirrored(*this, east);
    const int l = lib(W);
    if (!safe(W)) return weakExact(W, l).open > 0 ? 5 : 2;
    if (l > 3) return 0;
    if (l < 3) return weakList(W, 1).open > 0 ? 1 : 4;
    if (is(W2, Empty)) return tryOpp(W2) >= 2 ? 4 : 0;
    if (is(W2, Opp)) return 3;
    const AdjacentCount twos = weakExact(W, 2);
    if (twos.open > 0) return 1;
    if (twos.total == 0) {
        const bool closed = !is(S1W2, Empty) || is(east ? S : W, Opp) || is(S1W3, NotOwn) || lib(S1W3) > 2;
        return closed ? 3 : 4;
    }
    if ((is(SE, Own) && lib(SE) >= 2) || (is(S1E2, Own) && lib(S1E2) >= 2)) return 3;
    if (is(SW, Own)) return 4;
    if (!is(W3, Opp)) return 3;
    const int far = lib(W3);
    if (far == 2) return 4;
    if (far > 2) return 3;
    if (!is(S1W3, Empty)) return 0;
    if (is(S1W4, Opp)) return 3;
    if (is(S1W4, OwnOrOff)) return 0;
    return tryOwn(S1W4) <= 2 ? 4 : 0;
}

}  // namespace nuvrad
