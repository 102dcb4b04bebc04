// Connection cases of an empty point on the second line that belongs to no
// unit. The frame puts the edge two rows south (S2 off board).

#include "ConnectionJudge.h"

#include <vector>

namespace nuvrad {

using namespace shapes;

// Turns the frame so the edge lies south, then hands the point to one list chosen by its
// neighbours: all eight empty goes to secondOpenList, a stone at N to secondNList, and an empty N
// to the B, A or quiet list by what W and E hold. The lists lean on what is settled here (N's
// colour, N, W and E empty, E2 and W2 on the board) and do not always test it again, so they must
// be entered through this dispatch.
void ConnectionJudge::secondLine() {
    const int own = core_.position().PointGroup[p_];
    // Group number 0 means no unit. The OffBoard value is let through as well, so either value
    // goes on to load().
    if (own != 0 && own != OffBoard) return;
    if (!load()) return;
    int turns = 0;
    // Tests up to four orientations with at most three rotations. If S2 is still on the board
    // after the third, turns reaches 4 and the point is not a second-line point in any direction.
    while (!is(S2, Want::Off)) {
        if (++turns == 4) return;
        rotate();
    }
    // Drops points next to a corner, where a side edge is also within two columns. From here on E2
    // and W2 are on the board, so a later test such as is(E2, Want::AOrOff) can only succeed on an
    // A stone.
    if (is(E2, Want::Off) || is(W2, Want::Off)) return;
    core_.position().ViewFlip = 0;
    // An entirely open point ends here even when E3 or W3 is off the board: it then gets no
    // verdict and does not fall through to the quiet list.
    if (fits({{W, O}, {N, O}, {E, O}, {S, O}, {SW, O}, {NW, O}, {NE, O}, {SE, O}})) {
        if (!is(E3, Want::Off) && !is(W3, Want::Off)) secondOpenList();
        return;
    }
    if (is(N, A)) {
        secondNList();
        return;
    }
    if (is(N, B)) {
        // Swapping the colours makes the stone at N an A stone, so secondNList can be written for
        // that one case. Its patterns do not list N at all.
        swapColours();
        secondNList();
        return;
    }
    if (!is(N, O)) return;
    // B or the edge is tested before A, so a point between an A stone and a B stone starts in
    // secondBList. The choice sets just the starting list, because the A and B lists pass an
    // unmatched point to each other with colours swapped.
    if (is(W, Want::BOrOff) || is(E, Want::BOrOff))
        secondBList();
    else if (is(W, A) || is(E, A))
        secondAList();
    else
        secondQuietList();
}

// Decides whether the B stones at NW and N1E2 get a candidate link below the A stone at N. A dead
// NW or one with fewer than 2 liberties gives nothing, and more than 2 is enough by itself.
void ConnectionJudge::ruleK() {
    // Written for the north-west stone; callers mirror it.
    if (dead(NW) || lib(NW) < 2) return;
    if (lib(NW) > 2) {
        cand(NW, N1E2);
        return;
    }
    // Here NW has exactly 2 liberties, so one more condition is needed: N is short of liberties
    // too, A's trial at W yields 2 or less, or N1W2 is B or off the board. The trial is reached
    // only when N has 3 or more liberties.
    if (lib(N) <= 2 || tryA(W) <= 2 || is(N1W2, Want::BOrOff)) cand(NW, N1E2);
}

// Tries five shapes around an A stone at N, in both mirror positions. The first two join A's W and
// N against a B stone at NW, and the other three join B's NW and N1E2 underneath N. It does not
// swap colours, since the caller has already fixed N as A. A true result means that a shape
// matched, not that a link was given.
bool ConnectionJudge::secondNList() {
    return eitherSide([&] {
               if (fits({{W, A}, {E, O}, {NW, B}, {NE, A}})) {
                   if (dead(W) || dead(N)) return true;
                   // Dead stones have been ruled out, but that does not make a group alive. If
                   // either one is in between, the link drops from sure to a candidate.
                   if (alive(N) && alive(W))
                       sure(W, N);
                   else
                       cand(W, N);
                   return true;
               }
               return false;
           }) ||
           eitherSide([&] {
               if (!fits({{W, A}, {E, O}, {NW, B}, {NE, NoA}})) return false;
               if (dead(W) || dead(N)) return true;
               const int t1 = lib(W);
               // The link is a candidate if either group is weak or both have 2 liberties.
               // Otherwise N decides: any count but 2 is sure, and exactly 2 makes NE and E2
               // count. With W at 3 liberties, N at 2 and both NE and E2 empty, influence -6 at E2
               // gives a candidate and -5 gives sure.
               if (weak(N) || weak(W) || (t1 == 2 && lib(N) == 2))
                   cand(W, N);
               else if (lib(N) != 2)
                   sure(W, N);
               else if (is(NE, Want::BOrOff))
                   cand(W, N);
               else if (is(E2, Want::BOrOff))
                   lib(E2) < 2 ? cand(W, N) : sure(W, N);
               else if (is(E2, A))
                   cand(W, N);
               else if (inf(E2) <= -6)
                   cand(W, N);
               else
                   sure(W, N);
               return true;
           }) ||
           eitherSide([&] {
               if (!fits({{W, O},
                          {E, O},
                          {S, O},
                          {SW, O},
                          {NE, O},
                          {SE, O},
                          {NW, B},
                          {W2, NoA},
                          {N2, NoA},
                          {E2, O},
                          {N1E2, B},
                          {S1E2, O},
                          {E3, NoA}}))
                   return false;
               ruleK();
               return true;
           }) ||
           eitherSide([&] {
               if (!fits({{W, B}, {E, O}, {S, O}, {NE, O}, {SE, O}, {NW, B}, {E2, O}, {N1E2, B}, {S1E2, O}, {E3, NoA}}))
                   return false;
               // B already holds W in this shape, so the liberty tests of ruleK are not applied.
               cand(NW, N1E2);
               return true;
           }) ||
           eitherSide([&] {
               if (!fits({{W, O}, {E, O}, {S, O}, {SW, O}, {NE, O}, {SE, O}, {NW, B}, {W2, NoA}, {E2, B}, {N1E2, B}}))
                   return false;
               // A living A stone at S1E2 cancels the link. The shape still counts as matched, so
               // nothing further is tried.
               if (!(is(S1E2, Want::AOrOff) && alive(S1E2))) ruleK();
               return true;
           });
}

// Used when the B stone at NW is weak or has 2 liberties. W must then be neither weak nor below 3
// liberties; with 2 liberties the pair gets no verdict.
void ConnectionJudge::ruleR() {
    if (weak(W)) return;
    if (lib(W) >= 3) sure(W, NE);
}

// The order of the tests matters because an off-board cell satisfies both of them: asking for A
// first makes the edge count as help for A. The link is refused only when N1E2 or E3 holds B and
// neither is A or off the board. B at N1E2 with E3 empty refuses it, while B at N1E2 with A at E3
// gives sure.
void ConnectionJudge::ruleU() {
    if (is(N1E2, Want::AOrOff) || is(E3, Want::AOrOff))
        sure(W, NE);
    else if (is(E3, Want::BOrOff) || is(N1E2, Want::BOrOff))
        return;
    else
        sure(W, NE);
}

// Stands in for ruleU when the shape matched in the mirrored frame. E, NW and W3 are the mirror
// images of ruleU's W, NE and E3, but S1E2 is not the image of N1E2. Calling ruleU mirrored
// instead would therefore read a different cell and change results.
void ConnectionJudge::ruleUPrime() {
    // Read in the unmirrored frame: it takes the south-east knight cell.
    const bool was = mirror_;
    // The cell names below are meant literally, so mirroring has to be off before the first test
    // and stay off through the sure() calls.
    mirror_ = false;
    if (is(S1E2, Want::AOrOff) || is(W3, Want::AOrOff))
        sure(E, NW);
    else if (!(is(W3, Want::BOrOff) || is(S1E2, Want::BOrOff)))
        sure(E, NW);
    // Puts back the frame in which the calling eitherSide body was running.
    mirror_ = was;
}

// Judges A's stones at W and NE around a B stone at NW that has more than 2 liberties. It runs
// inside an eitherSide body of secondAList and mirrors again itself. That is unambiguous because A
// at W with E empty can fit on one side only. The caller ignores the result, so a point that
// matches nothing here is still finished.
bool ConnectionJudge::pincerList() {
    auto u = [&] { mirror_ ? ruleUPrime() : ruleU(); };
    return eitherSide([&] {
               if (!fits({{W, A}, {E, O}, {S, O}, {SW, O}, {SE, O}, {NW, B}, {NE, A}, {W2, A}, {E2, NoB}, {S1E2, O}}))
                   return false;
               // An A stone at E2 settles the link at once. Otherwise the liberties of W decide: 2
               // gives nothing, 4 gives sure, and exactly 3 leaves it to ruleU or ruleUPrime.
               if (is(E2, Want::AOrOff))
                   sure(W, NE);
               else if (lib(W) < 3)
                   return true;
               else if (lib(W) > 3)
                   sure(W, NE);
               else
                   u();
               return true;
           }) ||
           eitherSide([&] {
               // A special case of the next shape, with further A stones at N1W2 and W3. It has to
               // come first, because the next shape would also match and would make the verdict
               // depend on B's trial at W2.
               if (!fits({{W, A},
                          {E, O},
                          {S, O},
                          {SW, O},
                          {SE, O},
                          {NW, B},
                          {NE, A},
                          {W2, O},
                          {E2, NoB},
                          {S1W2, O},
                          {N1W2, A},
                          {S1E2, O},
                          {W3, A}}))
                   return false;
               if (is(E2, Want::AOrOff))
                   sure(W, NE);
               else
                   u();
               return true;
           }) ||
           eitherSide([&] {
               if (!fits({{W, A}, {E, O}, {S, O}, {SW, O}, {SE, O}, {NW, B}, {NE, A}, {W2, O}, {E2, NoB}, {S1E2, O}}))
                   return false;
               // If B's trial at W2 yields more than 0, the link gets no verdict, but the shape
               // still counts as matched.
               if (tryB(W2) <= 0) u();
               return true;
           });
}

// Tries the shapes with an A stone beside the point, then swaps colours and continues in
// secondBList. N is known to be empty, so the shapes need not list it. The result is true with or
// without a match, so it cannot be used to tell whether a link was found.
bool ConnectionJudge::secondAList() {
    const bool matched =
        eitherSide([&] {
            if (!fits({{W, A}, {E, O}, {S, O}, {SW, O}, {NW, O}, {SE, O}, {NE, A}, {W2, NoB}, {E2, O}, {S1E2, O}}))
                return false;
            sure(W, NE);
            return true;
        }) ||
        eitherSide([&] {
            if (!fits({{W, A}, {E, O}, {S, O}, {SE, O}, {NW, B}, {NE, A}})) return false;
            // The state of the B stone at NW picks the rule. Weakness is tested before the low
            // liberty count, so a weak NW with 1 liberty goes to ruleR, whereas one that is not
            // weak gives sure straight away. With 3 or more liberties and no weakness, pincerList
            // decides.
            if (dead(NW))
                sure(W, NE);
            else if (weak(NW) || lib(NW) == 2)
                ruleR();
            else if (lib(NW) < 2)
                sure(W, NE);
            else
                pincerList();
            return true;
        }) ||
        eitherSide([&] {
            // With N empty, any position that fits this shape also fits the next one. Tried later,
            // it would come out as link(W, N1E2) instead of sure(NW, N1E2).
            if (!fits({{W, A},
                       {E, O},
                       {S, O},
                       {NE, O},
                       {SE, O},
                       {SW, NoB},
                       {NW, A},
                       {N2, NoA},
                       {E2, O},
                       {N2E2, NoB},
                       {N1W2, NoB},
                       {N2E1, NoA},
                       {N1E2, A},
                       {S1E2, O},
                       {N1E3, O},
                       {S1E3, O},
                       {E3, O},
                       {E4, Want::EmptyOrA}}))
                return false;
            sure(NW, N1E2);
            return true;
        }) ||
        eitherSide([&] {
            if (!fits({{W, A}, {N, O}, {E, O}, {NE, O}, {E2, O}, {N1E2, A}})) return false;
            link(W, N1E2);
            return true;
        });
    // This stops the mutual calls between the A and B lists: the second list runs with colours
    // swapped and ends here, so each list is tried at most once for a point.
    if (matched || swapped()) return true;
    swapColours();
    return secondBList();
}

// Joins A stones on both sides of a B stone at E, which lies next to the point. Like secondAList
// it passes an unmatched point on once with colours swapped, and it returns true even when nothing
// matched.
bool ConnectionJudge::secondBList() {
    const bool matched = eitherSide([&] {
                             if (!fits({{W, A},
                                        {N, NoA},
                                        {E, B},
                                        {S, O},
                                        {SW, O},
                                        {NE, O},
                                        {SE, O},
                                        {NW, NoB},
                                        {E2, A},
                                        {N1E2, A},
                                        {S1E2, O},
                                        {E3, NoB}}))
                                 return false;
                             link(W, N1E2);
                             return true;
                         }) ||
                         eitherSide([&] {
                             if (!fits({{W, O},
                                        {N, O},
                                        {S, O},
                                        {SW, O},
                                        {NE, O},
                                        {SE, O},
                                        {E, B},
                                        {NW, A},
                                        {E2, A},
                                        {N1E2, A},
                                        {S1E2, O},
                                        {E3, NoB}}))
                                 return false;
                             link(NW, N1E2);
                             return true;
                         }) ||
                         eitherSide([&] {
                             if (!fits({{W, O}, {N, O}, {S, O}, {SW, O}, {E, B}, {NW, A}, {SE, A}})) return false;
                             // A dead stone at SE gives no link, yet the point is finished and the
                             // colours are not swapped.
                             if (!dead(SE)) link(NW, SE);
                             return true;
                         });
    if (matched || swapped()) return true;
    swapColours();
    return secondAList();
}

// Handles points whose N, W and E are empty while some other neighbour is occupied. The shapes
// leave those three cells out because secondLine has already tested them. The whole list is tried
// for A first and then once more with colours swapped, so a match for the colours as given wins
// over one for the swapped colours.
bool ConnectionJudge::secondQuietList() {
    for (;;) {
        const bool matched =
            [&] {
                // This shape is called directly rather than through eitherSide, so its mirror
                // image is not tried here.
                if (!fits({{S, O},
                           {SW, O},
                           {NE, O},
                           {SE, O},
                           {NW, A},
                           {W2, NoB},
                           {N2, B},
                           {E2, O},
                           {S1W2, O},
                           {N1W2, NoB},
                           {N2E1, B},
                           {N1E2, A},
                           {S1E2, O},
                           {N1E3, NoB},
                           {S1E3, O},
                           {E3, NoB}}))
                    return false;
                link(NW, N1E2);
                return true;
            }() ||
            eitherSide([&] {
                if (!fits({{S, O},
                           {SW, O},
                           {NE, O},
                           {SE, O},
                           {NW, A},
                           {W2, A},
                           {N2, NoA},
                           {E2, O},
                           {N2W2, O},
                           {N2E2, O},
                           {N1W2, NoB},
                           {N2W1, O},
                           {N2E1, O},
                           {N1E2, A},
                           {S1E2, O},
                           {N1E3, O},
                           {S1E3, O},
                           {E3, O},
                           {E4, Want::EmptyOrA},
                           {N2E3, O}}))
                    return false;
                sure(NW, N1E2);
                return true;
            }) ||
            eitherSide([&] {
                if (!fits({{S, O},
                           {SW, O},
                           {NE, O},
                           {SE, O},
                           {NW, A},
                           {W2, NoB},
                           {N2, O},
                           {E2, O},
                           {N2W2, O},
                           {N2E2, O},
                           {N1W2, NoB},
                           {N2W1, O},
                           {N2E1, O},
                           {N1E2, A},
                           {N1E3, NoB},
                           {E3, NoB},
                           {N2E3, O}}))
                    return false;
                sure(NW, N1E2);
                return true;
            }) ||
            eitherSide([&] {
                if (!fits({{S, O},
                           {SW, O},
                           {NE, O},
                           {SE, O},
                           {NW, A},
                           {W2, NoB},
                           {N2, O},
                           {E2, O},
                           {N2E2, O},
                           {S1W2, O},
                           {N1W2, A},
                           {N2W1, B},
                           {N2E1, O},
                           {N1E2, A},
                           {S1E2, O},
                           {N1E3, NoB},
                           {S1E3, NoB},
                           {E3, NoB},
                           {N2E3, O}}))
                    return false;
                // The B stone at N2W1 sits right on top of NW. If it has 1 liberty, or has 2 and
                // A's trial at N2 yields more than 2, the link is sure. Otherwise NW's own
                // liberties decide: 4 gives sure, 2 gives a candidate, and exactly 3 goes on to
                // the cells to the west.
                if (lib(N2W1) < 2 || (lib(N2W1) == 2 && tryA(N2) > 2)) {
                    sure(NW, N1E2);
                } else if (lib(NW) > 3) {
                    sure(NW, N1E2);
                } else if (lib(NW) < 3) {
                    cand(NW, N1E2);
                } else if (is(W2, Want::AOrOff)) {
                    // With an A stone at W2, the link falls to a candidate only if S1W3 is B or
                    // off the board, has more than 2 liberties, and atariRival(NW) does not hold.
                    // Without that stone, W3 alone decides.
                    if (!is(S1W3, Want::BOrOff) || lib(S1W3) <= 2 || atariRival(NW))
                        sure(NW, N1E2);
                    else
                        cand(NW, N1E2);
                } else if (is(W3, Want::BOrOff)) {
                    cand(NW, N1E2);
                } else {
                    sure(NW, N1E2);
                }
                return true;
            }) ||
            [&] {
                // This shape and the next are exact mirror images written out by hand, which is
                // why neither goes through eitherSide. A change to one must be repeated in the
                // other with east and west exchanged.
                if (!fits({{S, O},    {SW, O},   {NW, O},   {SE, O},   {NE, A},   {W2, O},     {N2, O},   {E2, NoB},
                           {N2W2, O}, {S1W2, O}, {N1W2, B}, {N2W1, A}, {N2E1, O}, {N1E2, NoB}, {S1E2, O}, {S1W3, O},
                           {N1W3, O}, {N3W1, O}, {W3, O},   {N3, O},   {N2W3, O}, {N3W2, O}}))
                    return false;
                sure(NE, N2W1);
                return true;
            }() ||
            [&] {
                if (!fits({{S, O},    {SW, O},   {NE, O},     {SE, O},   {NW, A},   {W2, NoB}, {N2, O},   {E2, O},
                           {N2E2, O}, {S1W2, O}, {N1W2, NoB}, {N2W1, O}, {N2E1, A}, {N1E2, B}, {S1E2, O}, {N3E1, O},
                           {N1E3, O}, {S1E3, O}, {N3, O},     {E3, O},   {N3E2, O}, {N2E3, O}}))
                    return false;
                sure(NW, N2E1);
                return true;
            }();
        // The loop ends through swapped(): the first pass without a match swaps the colours, and
        // the second pass returns here whatever it found.
        if (matched || swapped()) return true;
        swapColours();
    }
}

namespace {

// What a matching open-list item leads to. The last two kinds may give no link at all, yet the
// match still ends the search.
enum class Verdict : std::uint8_t {
    Sure,
    Link,
    SureIfLeaning,  // sure when the point's influence leans to A, else link
    LinkIfStrong,   // link when the test cell holds the wanted stone or inf >= 5, else done
    GuardedStrong,  // done when the guard cells hold; else as LinkIfStrong
};

// One shape of the open list: the cells that must all fit, the verdict, and the two stones x and y
// that the verdict joins.
struct OpenItem {
    std::vector<Req> cells;
    Verdict verdict;
    Cell x, y;
    // Items with other verdicts keep these defaults. The test cell is still looked up for them, so
    // it has to be a valid cell even though the answer is not used.
    Cell test = W;  // LinkIfStrong, GuardedStrong
    Want testWant = Want::A;
    Cell guardB = W;     // GuardedStrong: B/X here ...
    Cell guardNotA = W;  // ... and not A/X here
};

// Derives a variant of a shape. The base is taken by value, so the shared constant stays
// unchanged. A cell already listed gets the new want in place; merely appending it would leave two
// contradictory demands, such as O and B on N2W1, that could never both hold.
std::vector<Req> but(std::vector<Req> base, std::initializer_list<Req> changes) {
    for (const Req& c : changes) {
        bool replaced = false;
        for (Req& r : base) {
            if (r.cell == c.cell) {
                r.want = c.want;
                replaced = true;
            }
        }
        // For instance, Item20 has 13 cells. Changing N2W1, W3 and E3 replaces the wants of N2W1
        // and E3 and appends W3, which gives 14.
        if (!replaced) base.push_back(c);
    }
    return base;
}

// W2, N2, E2 empty and N2W2, N2E2 without B: the common start of items 1 and 2.
const std::vector<Req> OffCells{{W2, O}, {N2, O}, {E2, O}, {N2W2, NoB}, {N2E2, NoB}};

// Item20 and Item21 are mirror images of each other, as are the variants built from them below. An
// edit to one needs the matching edit in the other.
const std::vector<Req> Item20{{W2, NoB}, {E2, NoB}, {N2, O},     {N2E2, O}, {S1W2, NoB}, {N1W2, A}, {N2W1, O},
                              {N2E1, O}, {N1E2, O}, {S1E2, NoB}, {N1E3, A}, {S1E3, NoB}, {E3, NoB}};
const std::vector<Req> Item21{{W2, NoB}, {E2, NoB}, {N2, O},     {N2W2, O},   {S1W2, NoB}, {N1W2, O}, {N2W1, O},
                              {N2E1, O}, {N1E2, A}, {S1E2, NoB}, {S1W3, NoB}, {N1W3, A},   {W3, NoB}};
// This shape is its own mirror image, with A stones at N1W3 and N1E3. Its two variants each move
// one of these stones up a row.
const std::vector<Req> Item28{{W2, NoB}, {E2, NoB}, {N2, O},     {N2W2, O}, {N2E2, O},   {S1W2, NoB},
                              {N1W2, O}, {N2W1, O}, {N2E1, O},   {N1E2, O}, {S1E2, NoB}, {S1W3, NoB},
                              {N1W3, A}, {N1E3, A}, {S1E3, NoB}, {W3, NoB}, {E3, NoB}};

// The open list: all eight neighbours empty, tried in this order.
const std::vector<OpenItem>& openItems() {
    // The first matching item wins, so narrow shapes must stay ahead of wider ones. The first item
    // also satisfies the third, for example, and behind it would give a link instead of sure. The
    // list is not mirrored when it is searched, so a lopsided shape is entered twice, once for
    // each side. The static is built once, on the first call.
    static const std::vector<OpenItem> items{
        {but(OffCells, {{S1W2, O},
                        {N1W2, O},
                        {N2E1, O},
                        {S1E2, O},
                        {N2W1, A},
                        {N1E2, A},
                        {S1W3, NoB},
                        {N1W3, NoB},
                        {N3W1, NoB},
                        {N1E3, NoB},
                        {S1E3, NoB},
                        {N3E1, O},
                        {W3, NoB},
                        {N3, O},
                        {E3, O}}),
         Verdict::Sure, N2W1, N1E2},
        {but(OffCells, {{S1W2, O},
                        {N2W1, O},
                        {N1E2, O},
                        {S1E2, O},
                        {N1W2, A},
                        {N2E1, A},
                        {S1W3, NoB},
                        {N1W3, NoB},
                        {N3E1, NoB},
                        {N1E3, NoB},
                        {S1E3, NoB},
                        {N3W1, O},
                        {W3, O},
                        {N3, O},
                        {E3, NoB}}),
         Verdict::Sure, N1W2, N2E1},
        {{{N2, O}, {E2, NoB}, {N2E2, NoB}, {N2W1, A}, {N2E1, O}, {N1E2, A}, {S1E2, NoB}}, Verdict::Link, N2W1, N1E2},
        {{{W2, NoB}, {N2, O}, {N2W2, NoB}, {S1W2, NoB}, {N1W2, A}, {N2W1, O}, {N2E1, A}}, Verdict::Link, N1W2, N2E1},
        {{{W2, NoB}, {N2, O}, {E2, NoB}, {S1W2, NoB}, {N1W2, NoB}, {N2W1, A}, {N2E1, B}, {N1E2, A}, {S1E2, NoB}},
         Verdict::Link,
         N2W1,
         N1E2},
        {{{W2, NoB}, {N2, O}, {E2, NoB}, {S1W2, NoB}, {N1W2, A}, {N2W1, B}, {N2E1, A}, {N1E2, NoB}, {S1E2, NoB}},
         Verdict::Link,
         N1W2,
         N2E1},
        {{{W2, NoB},
          {E2, NoB},
          {N2E2, NoB},
          {N2, B},
          {S1W2, NoB},
          {N1W2, NoB},
          {N2W1, A},
          {N2E1, O},
          {N1E2, A},
          {S1E2, NoB}},
         Verdict::LinkIfStrong,
         N2W1,
         N1E2,
         N1W2,
         Want::A},
        {{{W2, NoB},
          {E2, NoB},
          {N2W2, NoB},
          {N2, B},
          {S1W2, NoB},
          {N1W2, A},
          {N2W1, O},
          {N2E1, A},
          {N1E2, NoB},
          {S1E2, NoB}},
         Verdict::LinkIfStrong,
         N1W2,
         N2E1,
         N1E2,
         Want::A},
        {{{W2, A}, {E2, O}, {N2E2, NoB}, {S1W2, NoB}, {N1W2, O}, {N1E2, A}, {S1E2, O}, {S1E3, NoB}, {E3, NoB}},
         Verdict::SureIfLeaning,
         W2,
         N1E2},
        {{{W2, O}, {E2, A}, {N2W2, NoB}, {S1W2, O}, {N1W2, A}, {N1E2, O}, {S1E2, NoB}, {S1W3, NoB}, {W3, NoB}},
         Verdict::SureIfLeaning,
         E2,
         N1W2},
        {{{W2, A}, {E2, A}, {S1W2, NoB}, {N1W2, O}, {N1E2, O}, {S1E2, NoB}}, Verdict::SureIfLeaning, W2, E2},
        {{{W2, NoB}, {E2, NoB}, {S1W2, NoB}, {N1W2, A}, {N1E2, A}, {S1E2, NoB}}, Verdict::Link, N1W2, N1E2},
        {{{W2, NoB},
          {E2, NoB},
          {N2E2, NoB},
          {N2, O},
          {N2W2, A},
          {S1W2, NoB},
          {N1W2, NoB},
          {N2W1, O},
          {N2E1, O},
          {N1E2, A},
          {S1E2, NoB}},
         Verdict::Link,
         N2W2,
         N1E2},
        {{{W2, NoB},
          {E2, NoB},
          {N2W2, NoB},
          {N2, O},
          {N2E2, A},
          {S1W2, NoB},
          {N1W2, A},
          {N2W1, O},
          {N2E1, O},
          {N1E2, NoB},
          {S1E2, NoB}},
         Verdict::Link,
         N2E2,
         N1W2},
        {{{W2, NoB},
          {E2, NoB},
          {N2E2, NoB},
          {N2, B},
          {N2W2, A},
          {S1W2, NoB},
          {N1W2, O},
          {N2W1, O},
          {N2E1, O},
          {N1E2, A},
          {S1E2, NoB},
          {N1W3, NoB},
          {N3, NoB}},
         Verdict::GuardedStrong,
         N2W2,
         N1E2,
         N1W3,
         Want::AOrOff,
         N3E1,
         N2E2},
        {{{W2, NoB},
          {E2, NoB},
          {N2W2, NoB},
          {N2, B},
          {N2E2, A},
          {S1W2, NoB},
          {N1W2, A},
          {N2W1, O},
          {N2E1, O},
          {N1E2, O},
          {S1E2, NoB},
          {N1E3, NoB},
          {N3, NoB}},
         Verdict::GuardedStrong,
         N2E2,
         N1W2,
         N1E3,
         Want::AOrOff,
         N3W1,
         N2W2},
        {{{W2, NoB},
          {E2, NoB},
          {N2, O},
          {N2W2, A},
          {S1W2, NoB},
          {N1W2, O},
          {N2W1, O},
          {N2E1, B},
          {N1E2, A},
          {S1E2, NoB},
          {N1W3, NoB},
          {N3W1, NoB},
          {N3, NoB}},
         Verdict::LinkIfStrong,
         N2W2,
         N1E2,
         N1W3,
         Want::AOrOff},
        {{{W2, NoB},
          {E2, NoB},
          {N2, O},
          {N2E2, A},
          {S1W2, NoB},
          {N1W2, A},
          {N2W1, B},
          {N2E1, O},
          {N1E2, O},
          {S1E2, NoB},
          {N3E1, NoB},
          {N1E3, NoB},
          {N3, NoB}},
         Verdict::LinkIfStrong,
         N2E2,
         N1W2,
         N1E3,
         Want::AOrOff},
        {{{W2, NoB},
          {E2, NoB},
          {N2, O},
          {N2W2, A},
          {N2E2, A},
          {S1W2, NoB},
          {N1W2, NoB},
          {N2W1, O},
          {N2E1, O},
          {N1E2, NoB},
          {S1E2, NoB}},
         Verdict::Link,
         N2W2,
         N2E2},
        {Item20, Verdict::Link, N1W2, N1E3},
        {Item21, Verdict::Link, N1E2, N1W3},
        {but(Item20, {{N2W1, B}, {W3, NoB}, {E3, NoB}}), Verdict::Link, N1W2, N1E3},
        {but(Item21, {{N2E1, B}, {W3, NoB}, {E3, NoB}}), Verdict::Link, N1E2, N1W3},
        {but(Item20, {{N2, B}, {W3, NoB}, {E3, NoB}}), Verdict::Link, N1W2, N1E3},
        {but(Item21, {{N2, B}, {W3, NoB}, {E3, NoB}}), Verdict::Link, N1E2, N1W3},
        {{{W2, NoB},
          {E2, NoB},
          {N2, O},
          {N2W2, A},
          {N2E2, O},
          {S1W2, NoB},
          {N1W2, NoB},
          {N2W1, O},
          {N2E1, O},
          {N1E2, O},
          {S1E2, NoB},
          {N1E3, A},
          {S1E3, NoB},
          {E3, NoB}},
         Verdict::Link,
         N2W2,
         N1E3},
        {{{W2, NoB},
          {E2, NoB},
          {N2, O},
          {N2W2, O},
          {N2E2, A},
          {S1W2, NoB},
          {N1W2, O},
          {N2W1, O},
          {N2E1, O},
          {N1E2, NoB},
          {S1E2, NoB},
          {S1W3, NoB},
          {N1W3, A},
          {W3, NoB}},
         Verdict::Link,
         N2E2,
         N1W3},
        {Item28, Verdict::Link, N1W3, N1E3},
        {but(Item28, {{N1W3, NoB}, {N2W3, A}}), Verdict::Link, N2W3, N1E3},
        {but(Item28, {{N1E3, NoB}, {N2E3, A}}), Verdict::Link, N2E3, N1W3},
    };
    return items;
}

}  // namespace

// Searches the open list for the colours as given, then once more with them swapped. Within a pass
// the first matching item settles the point. It returns true even when no item matches.
bool ConnectionJudge::secondOpenList() {
    for (;;) {
        for (const OpenItem& item : openItems()) {
            bool match = true;
            for (const Req& r : item.cells) match = match && is(r.cell, r.want);
            if (!match) continue;
            // Worked out for any matching item but used by two verdicts only. An influence of 5 at
            // the test cell can replace the wanted stone; with 4 and no such stone, the link is
            // not given.
            const bool strong = is(item.test, item.testWant) || inf(item.test) >= 5;
            switch (item.verdict) {
            case Verdict::Sure: sure(item.x, item.y); break;
            case Verdict::Link: link(item.x, item.y); break;
            case Verdict::SureIfLeaning:
                // An influence of exactly 0 does not count as leaning to A and gives the weaker
                // link.
                if (infHere() > 0)
                    sure(item.x, item.y);
                else
                    link(item.x, item.y);
                break;
            case Verdict::GuardedStrong:
                // Both guard conditions must hold to refuse the link: B or the edge at guardB, and
                // neither A nor the edge at guardNotA. An A stone at guardNotA lifts the refusal,
                // and the strength test below then decides.
                if (is(item.guardB, Want::BOrOff) && !is(item.guardNotA, Want::AOrOff)) break;
                [[fallthrough]];
            case Verdict::LinkIfStrong:
                if (strong) link(item.x, item.y);
                break;
            }
            // Also reached when the verdict gave nothing. A refused item therefore blocks the
            // later, wider items and the pass with swapped colours.
            return true;
        }
        if (swapped()) return true;
        swapColours();
    }
}

}  // namespace nuvrad
