// The opening library: the fixed first moves and the mirror
// answers, the corner sequences of the tree followed in each corner with
// their line check, the side extensions, the ticket choice and the
// look-ahead at high levels; following a played move (slot 86) and listing
// the library moves (slot 87).

#include "Core.h"
#include "CoreStateGuard.h"
#include "OpeningTree.h"

#include <algorithm>

namespace nuvrad {

namespace {

// Proposes opening moves from a tree of corner sequences and keeps track of where the game stands
// in it. A corner has a cursor into the tree, -1 once it has left it, and a transform that tells
// how axes and colours are swapped from there on. followMove moves the cursors on as stones are
// placed, so it must have seen the earlier moves before chooseOpeningMove reads them. The choice
// gathers corner entries and side extensions, values them at high levels by a small search, and
// draws one of the best by the clock. On the large board, MarkLibraryArea limits where the tree
// still applies.
constexpr int MiddleLine = 10;
// Bounds the recursion along a line as well as the steps of descend in followMove.
constexpr int LineDepthLimit = 24;
constexpr int LookAheadDepthLimit = 100;
constexpr int LookAheadBufferBytes = 16 * 1024;
constexpr int LookAheadNodeBytes = 256;  // a node's share of the buffer: 64 nodes
constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};


// A corner's signs: corner 0 upper left, 1 upper right, 2 lower left, 3 lower right.
int xSign(int corner) { return (corner == 1 || corner == 3) ? -1 : 1; }
int ySign(int corner) { return (corner == 2 || corner == 3) ? -1 : 1; }

}  // namespace

// Cursor 0 is the first entry of the tree and transform 0 swaps nothing, so the four corners start
// at the same place.
void Core::resetCorners() {
    pos_.corners.cursors.fill(0);
    pos_.corners.transforms.fill(0);
    pos_.corners.sideBytes.fill(0);
}

// A move packs two distances from the corner's edges. With HalfSize 9, distances 4 and 3 give
// centred (-6, -7) in corner 0; corner 1 swaps them, so x is (3 - 10) * -1 = 7 and y is 4 - 10 =
// -6. The result is 0 when the point is off the board.
int Core::libraryPoint(int corner, int transform, int move) const {
    int d1 = move >> TreeDistanceShift;
    int d2 = move & TreeDistanceField;
    if (corner == 1 || corner == 2) std::swap(d1, d2);
    if (transform & TreeAxisSwap) std::swap(d1, d2);
    const int half = pos_.header.HalfSize;
    const int x = (d1 - half - 1) * xSign(corner);
    const int y = (d2 - half - 1) * ySign(corner);
    if (x < -9 || x > 9 || y < -9 || y > 9) return 0;
    const int p = indexOfCentred(centredWord(x, y));
    return isOnBoard(p) ? p : 0;
}

// The sign of an entry's value is its colour and the magnitude its worth. The colour swap of the
// transform turns 1 into 2 and back.
int Core::libraryColour(int transform, int value) {
    const int colour = value > 0 ? 1 : 2;
    return (transform & TreeColourSwap) ? 3 - colour : colour;
}

bool Core::libraryAvailable(int point, int colour) const {
    // A library point that is empty, or a point already holding the colour's stone.
    if (point == 0) return false;
    const std::uint8_t cell = pos_.CoreBoard[point];
    if (cell == 0) return (pos_.PointMarks[point] & MarkLibraryArea) != 0;
    return cell != OffBoard && cell < 0x80 && chainColour(cell) == colour;
}

// Looks for one reply of the side that can be played and after which answersMet holds, or that
// ends its line. The two methods call one another with alternating colours, one asking for some
// reply and the other testing the answers.
bool Core::ownReplyMet(int corner, int transform, int list, int side, int depth) const {
    const OpeningTree& tree = openingTree();
    // Beyond the limit the line counts as met, which ends the recursion.
    if (depth > LineDepthLimit) return true;
    for (int o = list; !tree.endOfList(o); o += TreeEntryBytes) {
        const OpeningTree::Entry e = tree.entryAt(o);
        if (libraryColour(transform, e.value) != side) continue;
        if (!libraryAvailable(libraryPoint(corner, transform, e.move), side)) continue;
        // The entry's bits apply to the list below it, not to the entry itself, so its own point
        // and colour are worked out with the old transform.
        const int below = transform ^ (e.flags & TreeTransformBits);
        if (tree.endOfList(e.child) || answersMet(corner, below, e.child, side, depth + 1)) return true;
    }
    return false;
}

// Fails when the other colour has an available answer to which the side has no reply in the tree.
// Answers that end their line or cannot be played are passed over, so an empty list gives true.
bool Core::answersMet(int corner, int transform, int list, int side, int depth) const {
    const OpeningTree& tree = openingTree();
    if (depth > LineDepthLimit) return true;
    for (int o = list; !tree.endOfList(o); o += TreeEntryBytes) {
        const OpeningTree::Entry e = tree.entryAt(o);
        const int colour = libraryColour(transform, e.value);
        if (colour == side || tree.endOfList(e.child)) continue;
        if (!libraryAvailable(libraryPoint(corner, transform, e.move), colour)) continue;
        if (!ownReplyMet(corner, transform ^ (e.flags & TreeTransformBits), e.child, side, depth + 1)) return false;
    }
    return true;
}

// Takes the entry as played and starts with the other colour's answers below it. The entry's own
// point is not tested here; callers do that.
bool Core::lineCheck(int corner, int transform, int entry, int side) const {
    const OpeningTree::Entry e = openingTree().entryAt(entry);
    return answersMet(corner, transform ^ (e.flags & TreeTransformBits), e.child, side, 1);
}

// Marks the points of a line and of its branches. A point outside the library area ends its
// branch, since the moves below it depend on it.
void Core::markLine(int corner, int transform, int list, int depth) {
    const OpeningTree& tree = openingTree();
    if (depth > LineDepthLimit) return;
    for (int o = list; !tree.endOfList(o); o += TreeEntryBytes) {
        const OpeningTree::Entry e = tree.entryAt(o);
        const int p = libraryPoint(corner, transform, e.move);
        if (p == 0 || !(pos_.PointMarks[p] & MarkLibraryArea)) continue;
        pos_.PointMarks[p] |= MarkLibraryLine;
        // Second-line neighbours of a library point are marked too, whether or not the tree names
        // them.
        for (int d : Sides)
            if (isOnBoard(p + d) && pos_.PointLine[p + d] == 2) pos_.PointMarks[p + d] |= MarkLibraryLine;
        markLine(corner, transform ^ (e.flags & TreeTransformBits), e.child, depth + 1);
    }
}

void Core::analyseSides() {
    // Sixteen scans along the edges, eight from the corners and eight from
    // the middles of the sides: the first stone on lines 2 to 7 within 7
    // points, packed as distance * 32 + line * 4 + colour. They also give
    // each corner its side preference: 2 for a side whose half next to the
    // corner holds no stone on lines 2 to 7, else 0.
    CornerState& cs = pos_.corners;
    OpeningTables& o = opening_;
    // The scans use fixed 19 x 19 coordinates, so other sizes get 0xFF in the bytes and no
    // preference.
    if (pos_.header.HalfSize != 9) {
        cs.sideBytes.fill(0xFF);
        for (auto& pref : o.sidePreference) pref.fill(0);
        return;
    }
    int scan = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int axis = 0; axis < 2; ++axis) {
            for (int fromMiddle = 0; fromMiddle < 2; ++fromMiddle) {
                std::uint8_t found = 0;
                for (int along = 1; along <= 7 && found == 0; ++along) {
                    // From the corner this runs 1 to 7; from the middle it runs 10 down to 4, so
                    // the two scans overlap on 4 to 7.
                    const int a = fromMiddle ? 10 - along + 1 : along;
                    for (int line = 2; line <= 7 && found == 0; ++line) {
                        const int dx = axis == 0 ? a : line;
                        const int dy = axis == 0 ? line : a;
                        const int x = xSign(corner) > 0 ? dx : 20 - dx;
                        const int y = ySign(corner) > 0 ? dy : 20 - dy;
                        const std::uint8_t cell = pos_.CoreBoard[pointIndex(x, y)];
                        if (cell != 0 && cell != OffBoard && cell < 0x80)
                            found = static_cast<std::uint8_t>(along * 32 + line * 4 + chainColour(cell));
                    }
                }
                cs.sideBytes[static_cast<std::size_t>(scan++)] = found;
            }
            // The two bytes just written are the corner scan and the middle scan of this axis;
            // both must be 0 for the bonus of 2.
            o.sidePreference[static_cast<std::size_t>(corner)][static_cast<std::size_t>(axis)] =
                cs.sideBytes[static_cast<std::size_t>(scan - 2)] == 0 &&
                        cs.sideBytes[static_cast<std::size_t>(scan - 1)] == 0
                    ? 2
                    : 0;
        }
    }
}

// Keeps tickets for the best value so far: a lower value is ignored, an equal one adds to the list
// and a higher one restarts it. The weight is the number of tickets, so points with weights 3 and
// 1 are drawn with odds of 3 to 1.
void Core::addTickets(int point, int weight, int value, bool topLevel) {
    OpeningTables& o = opening_;
    if (value < o.bestValue) return;
    if (value > o.bestValue) {
        o.ticketCount = 0;
        o.bestValue = value;
        o.bestTopLevel = false;
    }
    // True as soon as one of the points at the best value came from the top level;
    // chooseOpeningMove then skips the extensions and the valuing.
    o.bestTopLevel = o.bestTopLevel || topLevel;
    for (int i = 0; i < std::max(weight, 1) && o.ticketCount < OpeningTables::TicketSlots; ++i)
        o.tickets[static_cast<std::size_t>(o.ticketCount++)] = static_cast<std::uint16_t>(point);
}

// Keeps the list in one of two ways, depending on band. Corner candidates are collected before the
// side extensions, so the second part works on a list that may already hold them.
void Core::addCandidate(const OpeningTables::Candidate& c, bool band) {
    OpeningTables& o = opening_;
    if (!band) {
        // Corner candidates: kept when they reach the best value; a better one restarts the list.
        if (o.candidateCount > 0) {
            int best = 0;
            for (int i = 0; i < o.candidateCount; ++i)
                best = std::max<int>(best, o.candidates[static_cast<std::size_t>(i)].value);
            if (c.value < best) return;
            if (c.value > best) o.candidateCount = 0;
        }
        if (o.candidateCount < OpeningTables::CandidateSlots)
            o.candidates[static_cast<std::size_t>(o.candidateCount++)] = c;
        return;
    }
    // Side extensions: in descending order within a band below the best.
    int best = 0;
    for (int i = 0; i < o.candidateCount; ++i)
        best = std::max<int>(best, o.candidates[static_cast<std::size_t>(i)].value);
    const int width = pos_.header.Level >= 9 ? 2 : 1;
    // With a best value of 20, 19 is kept below level 9 and 18 is dropped; from level 9 on 18 is
    // kept as well.
    if (o.candidateCount > 0 && c.value < best - width) return;
    if (o.candidateCount >= OpeningTables::CandidateSlots) return;
    int at = o.candidateCount;
    // The strict comparison puts a candidate behind those of equal value that came earlier.
    while (at > 0 && o.candidates[static_cast<std::size_t>(at - 1)].value < c.value) {
        o.candidates[static_cast<std::size_t>(at)] = o.candidates[static_cast<std::size_t>(at - 1)];
        --at;
    }
    o.candidates[static_cast<std::size_t>(at)] = c;
    ++o.candidateCount;
}

// Tests a tree entry as a move for the side to move and passes it to the candidate list and,
// outside the look-ahead, to the tickets. The two have different thresholds: a value below 12 can
// still earn tickets but is not a candidate.
void Core::acceptCandidate(int corner, int entry, int point, int value, int weight, bool topLevel) {
    OpeningTables& o = opening_;
    if (point == 0 || !isEmpty(point)) return;
    const int side = pos_.SideToMove;
    const int transform = pos_.corners.transforms[static_cast<std::size_t>(corner)];
    // On smaller boards the area marks and the line check are replaced by a plain demand for eight
    // empty neighbours.
    if (pos_.header.HalfSize != 9) {
        for (int i = 0; i < 8; ++i) {
            const int q = point + NeighbourOffsets[static_cast<std::size_t>(i)];
            if (!isEmpty(q)) return;
        }
    } else {
        if (!(pos_.PointMarks[point] & MarkLibraryArea) || !lineCheck(corner, transform, entry, side)) return;
    }
    // The marks describe the real position, so a position reached in the look-ahead must not add
    // to them.
    if (!o.lookingAhead) {
        pos_.PointMarks[point] |= MarkLibraryLine;
        const OpeningTree::Entry e = openingTree().entryAt(entry);
        if (pos_.header.HalfSize == 9) markLine(corner, transform ^ (e.flags & TreeTransformBits), e.child, 1);
    }
    if (value >= 12) {
        OpeningTables::Candidate c;
        c.point = static_cast<std::uint16_t>(point);
        c.weight = static_cast<std::uint8_t>(weight);
        c.value = static_cast<std::uint8_t>(std::min(value, 255));
        c.corner = static_cast<std::int8_t>(corner);
        c.topLevel = topLevel;
        c.entry = static_cast<std::uint16_t>(entry);
        addCandidate(c, false);
    }
    if (!o.lookingAhead) {
        // When the four corners are open and strong, chooseOpeningMove leaves out the side
        // extensions.
        if (value >= 25) o.strongCorner[static_cast<std::size_t>(corner)] = true;
        addTickets(point, weight, value, topLevel);
    }
}

// Reads the list at the cursor of each corner that is still in the tree and not closed for this
// side. openCorner is cleared first, so a corner skipped here does not count as open later.
void Core::collectCornerCandidates(int side) {
    const OpeningTree& tree = openingTree();
    OpeningTables& o = opening_;
    const CornerState& cs = pos_.corners;
    for (int corner = 0; corner < 4; ++corner) {
        const int cursor = cs.cursors[static_cast<std::size_t>(corner)];
        o.openCorner[static_cast<std::size_t>(corner)] = false;
        if (cursor < 0) continue;
        const int transform = cs.transforms[static_cast<std::size_t>(corner)];
        if ((side == 1 && (transform & TreeClosed1)) || (side == 2 && (transform & TreeClosed2))) continue;
        // In the look-ahead, the corner of the move under test gives no more candidates once its
        // cursor has gone below the top level; the search then goes on in the other corners.
        if (o.lookingAhead && corner == o.lookAheadCorner && cursor >= tree.topLevelEnd) continue;
        o.openCorner[static_cast<std::size_t>(corner)] = true;
        for (int at = cursor; !tree.endOfList(at); at += TreeEntryBytes) {
            const OpeningTree::Entry e = tree.entryAt(at);
            if (libraryColour(transform, e.value) != side) continue;
            const int p = libraryPoint(corner, transform, e.move);
            if (p == 0) continue;
            int value = e.value < 0 ? -e.value : e.value;
            // Entries are told apart by where they lie in the tree: the whole entry must end at or
            // before the limit.
            const bool top = e.offset + TreeEntryBytes <= tree.topLevelEnd;
            if (e.offset + TreeEntryBytes <= tree.sidePreferenceEnd) {
                // The corner's side preference for the side the move opens towards.
                const int cx = pointColumn(p);
                const int cy = pointRow(p);
                const int toVertical = xSign(corner) > 0 ? cx : 20 - cx;
                const int toHorizontal = ySign(corner) > 0 ? cy : 20 - cy;
                const auto& pref = o.sidePreference[static_cast<std::size_t>(corner)];
                // A point as far from one edge as from the other takes the larger preference.
                // Otherwise the nearer edge decides: in corner 0, column 4 and row 3 are nearer
                // the top, so pref[0] is added.
                if (toVertical == toHorizontal)
                    value += std::max(pref[0], pref[1]);
                else
                    value += toHorizontal < toVertical ? pref[0] : pref[1];
            }
            acceptCandidate(corner, at, p, value, e.flags & TreeWeightField, top);
        }
    }
}

void Core::addSideExtensions(int side) {
    // Extensions along the sides between two stones, or a stone and an open
    // end: the gap between neighbouring stones on lines 2 to 5 along an edge
    // gives a point in its middle, on the third line (the fourth when both
    // stones stand on it); gaps of 10 and more are worth 20, of 8 and 9 16, of
    // 5 to 7 12, and a gap below 5 nothing; a stone on the second or fifth
    // line takes 2 off; a point in the opponent's zone takes 6 off.
    (void)side;
    OpeningTables& o = opening_;
    const int level = pos_.header.Level;
    for (int edge = 0; edge < 4; ++edge) {
        struct Stone {
            int along;
            int line;
            int colour;
        };
        std::array<Stone, 19> stones{};
        int n = 0;
        // At most one stone is kept per step along the edge, the one nearest to it, so the array
        // of 19 is enough and is already in order of along.
        for (int along = 1; along <= 19; ++along) {
            for (int line = 2; line <= 5; ++line) {
                const int x = edge == 0 ? along : edge == 1 ? along : edge == 2 ? line : 20 - line;
                const int y = edge == 0 ? line : edge == 1 ? 20 - line : along;
                const std::uint8_t cell = pos_.CoreBoard[pointIndex(x, y)];
                if (cell != 0 && cell != OffBoard && cell < 0x80) {
                    stones[static_cast<std::size_t>(n++)] = {along, line, chainColour(cell)};
                    break;
                }
            }
        }
        // A gap between two stones, or between a stone and the open end of
        // the side (an end stands at along 0 or 20 without line or colour).
        auto extend = [&](const Stone& a, const Stone& b) {
            // Stones at 4 and 16 leave a gap of 11, worth 20, with the point at along 10. A stone
            // at 10 and the open end at 0 leave 9, worth 16, with the point at 5.
            const int gap = b.along - a.along - 1;
            if (gap < 5) return;
            int value = gap >= 10 ? 20 : gap >= 8 ? 16 : 12;
            if (a.line == 2 || a.line == 5 || b.line == 2 || b.line == 5) value -= 2;
            const int along = (a.along + b.along) / 2;
            const int line = (a.line == 4 && b.line == 4) ? 4 : 3;
            const int x = edge == 0 ? along : edge == 1 ? along : edge == 2 ? line : 20 - line;
            const int y = edge == 0 ? line : edge == 1 ? 20 - line : along;
            const int p = pointIndex(x, y);
            if (!isEmpty(p)) return;
            const int area = pos_.AreaValue[p];
            // AreaValue is positive for colour 1, so its sign is turned to make a high number mean
            // the opponent's zone.
            const int theirs = pos_.SideToMove == 1 ? -area : area;
            if (theirs >= 3) value -= 6;
            // A gap worth 16 in the opponent's zone comes to 10 and stays, while one worth 12
            // comes to 6 and is dropped.
            if (value < 10) return;
            const int block = patternBlockNumber(p) * PatternBlockBytes;
            bool emptyBlock = true;
            // The 36 fields around the point are read two bits at a time; only empty (0) and edge
            // (3) pass, so a stone of either colour in that range rejects the point.
            for (int j = 0; j < PatternFields && emptyBlock; ++j) {
                const int field = (pos_.PatternBlocks[static_cast<std::size_t>(block + j / 4)] >> (2 * (j % 4))) & 3;
                emptyBlock = field == 0 || field == 3;
            }
            if (!emptyBlock) return;
            OpeningTables::Candidate c;
            c.point = static_cast<std::uint16_t>(p);
            c.weight = 1;
            c.value = static_cast<std::uint8_t>(value);
            c.corner = -1;
            // In the look-ahead, extensions become candidates only. In the real choice they earn
            // tickets at every level, and from level 8 on they are candidates as well, for the
            // valuing that follows.
            if (o.lookingAhead) {
                if (value >= 12) addCandidate(c, true);
            } else {
                if (level >= 8) addCandidate(c, true);
                addTickets(p, 1, value, false);
            }
        };
        if (n == 0) continue;
        extend({0, 0, 0}, stones[0]);
        for (int i = 0; i + 1 < n; ++i)
            extend(stones[static_cast<std::size_t>(i)], stones[static_cast<std::size_t>(i + 1)]);
        extend(stones[static_cast<std::size_t>(n - 1)], {20, 0, 0});
    }
}

// Searches the library moves of both sides with alpha-beta and returns the value for the side to
// move, so the caller negates it. nodesUsed is shared by the whole search and does not go down on
// return; at 256 bytes a node, the 64th node has no room below it and becomes a leaf.
int Core::lookAheadSearch(int depth, int side, int alpha, int beta, std::array<std::uint16_t, 101>& line) {
    OpeningTables& o = opening_;
    o.nodesUsed += LookAheadNodeBytes;
    pos_.SideToMove = static_cast<std::uint8_t>(side);
    // The candidates of the library for this side in this position.
    o.candidateCount = 0;
    o.bestValue = 0;
    collectCornerCandidates(side);
    addSideExtensions(side);
    const int count = o.candidateCount;
    const std::array<OpeningTables::Candidate, OpeningTables::CandidateSlots> candidates = o.candidates;
    if (count == 0 || depth >= LookAheadDepthLimit || o.nodesUsed + LookAheadNodeBytes > LookAheadBufferBytes) {
        // A leaf: the statuses of the line's stones brought up to date, the
        // captures along the line, the re-judgment, the influence and the
        // counting pass; the count of the side to move.
        int captures = 0;
        // line holds the moves from the tested one down to here. Even entries belong to the side
        // that began the line, and their captures count with the opposite sign to those of the odd
        // entries.
        for (int i = 0; i < depth; ++i) {
            const int p = wordPoint(line[static_cast<std::size_t>(i)]);
            if (isGridPoint(p)) InvalidateAround(p);
            const int taken = static_cast<std::int16_t>(lineCaptures(line[static_cast<std::size_t>(i)]));
            captures += (i % 2 == 0) ? -taken : taken;
        }
        pos_.header.LastCaptureCount = static_cast<std::int16_t>(captures);
        if (depth > 0) RejudgeAfterMove(wordPoint(line[static_cast<std::size_t>(depth - 1)]));
        EvaluateInfluence();
        EvaluateCounting(side);
        // At an even depth the side to move is the one that played line[0]; its count gets 15 on
        // top.
        return searchColourCount(side) + (depth % 2 == 0 ? 15 : 0);
    }
    int best = -0x7FFF;
    for (int i = 0; i < count; ++i) {
        const OpeningTables::Candidate& c = candidates[static_cast<std::size_t>(i)];
        int value = 0;
        {
            CoreStateGuard guard(*this);
            // followMove changes the cursors and transforms, so they are saved here and put back
            // before the next candidate is tried.
            const CornerState corners = pos_.corners;
            sw_.RecordCaptures = 0;
            const PlacementResult r = placeChecked(c.point, side, true);
            if (!r.placed) continue;
            followMove(centredOf(c.point), side);
            // The word holds the point with the captures in the bits above it. The count is
            // clamped to LineCapturesLimit so that it stays within its field; a loss of own stones
            // is stored as 0.
            line[static_cast<std::size_t>(depth)] = static_cast<std::uint16_t>(
                c.point |
                (std::clamp<int>(pos_.header.LastCaptureCount, 0, int{LineCapturesLimit}) << LineCapturesShift));
            // The window is negated and swapped because the next depth counts from the other side.
            value = -lookAheadSearch(depth + 1, 3 - side, -beta, -alpha, line);
            pos_.corners = corners;
        }
        best = std::max(best, value);
        alpha = std::max(alpha, value);
        // Besides the usual cutoff, the loop ends when the node budget is spent; the candidates
        // left are then not searched.
        if (alpha >= beta || o.nodesUsed + LookAheadNodeBytes > LookAheadBufferBytes) break;
    }
    // When none of the candidates could be placed, the node counts as even.
    return best == -0x7FFF ? 0 : best;
}

// Plays the candidate, searches the answers and returns the larger of the result and the library
// value. The search can therefore raise a candidate but not lower it, and a refused placement
// leaves the library value.
int Core::lookAheadValue(const OpeningTables::Candidate& c, int side) {
    OpeningTables& o = opening_;
    // The search reuses the candidate list, tickets and flags in opening_, so the whole table is
    // saved and put back, which also ends lookingAhead.
    const OpeningTables saved = o;
    const CornerState corners = pos_.corners;
    int value = 0;
    {
        CoreStateGuard guard(*this);
        o.lookingAhead = true;
        // A side extension carries corner -1, which matches no corner, so no corner is held back
        // for it.
        o.lookAheadCorner = c.corner;
        o.nodesUsed = 0;
        sw_.RecordCaptures = 0;
        std::array<std::uint16_t, 101> line{};
        if (placeChecked(c.point, side, true).placed) {
            followMove(centredOf(c.point), side);
            line[0] = static_cast<std::uint16_t>(
                c.point |
                (std::clamp<int>(pos_.header.LastCaptureCount, 0, int{LineCapturesLimit}) << LineCapturesShift));
            value = -lookAheadSearch(1, 3 - side, -0x7FFF, 0x7FFF, line);
        }
    }
    o = saved;
    pos_.corners = corners;
    return std::max<int>(value, c.value);
}

// Returns a point with its value, or an empty proposal when the library has nothing to offer. The
// first move and the mirror answers have their own paths; otherwise tickets are gathered in steps,
// and tickets from the top level of the tree end the gathering early.
Core::LibraryProposal Core::chooseOpeningMove() {
    OpeningTables& o = opening_;
    const int side = pos_.SideToMove;
    const bool big = pos_.header.HalfSize == 9;
    LibraryProposal out;
    o.candidateCount = 0;
    o.ticketCount = 0;
    o.bestValue = 0;
    o.bestTopLevel = false;
    o.strongCorner.fill(false);

    // 1. The engine's first move as colour 2.
    if (side == 2 && pos_.MoveCount == 0) {
        // Smaller boards pull the points towards the centre by the difference in half size: with
        // HalfSize 6, (7, -7) becomes (4, -4).
        const int pull = 9 - pos_.header.HalfSize;
        struct Ticketed {
            int x, y, weight;
        };
        static constexpr std::array<Ticketed, 5> first{{{7, -7, 1}, {7, -6, 3}, {6, -6, 2}, {6, -5, 1}, {7, -5, 1}}};
        for (const Ticketed& t : first) {
            auto towards = [&](int v) { return v > 0 ? v - pull : v < 0 ? v + pull : 0; };
            const int p = indexOfCentred(centredWord(towards(t.x), towards(t.y)));
            // The weights add up to 8 tickets, so the point with weight 3 is drawn in 3 of 8
            // cases.
            for (int i = 0; i < t.weight; ++i)
                o.tickets[static_cast<std::size_t>(o.ticketCount++)] = static_cast<std::uint16_t>(p);
        }
        o.bestValue = 0x7F;
        const unsigned r = clockValue();
        if (big) {
            // The answers to an opponent who mirrors through the centre, for
            // MoveCount 2, 4, 6, 8 and 10, varied by the bits of the clock.
            o.mirror = true;
            // Takes the row first, the reverse of pointIndex. A clock value of 5 has bits 0 and 2
            // set and gives row 3, column 4 as the first answer.
            auto at = [](int row, int column) { return static_cast<std::uint16_t>(pointIndex(column, row)); };
            o.mirrorAnswers[0] = (r & 1) ? ((r & 4) ? at(3, 4) : at(4, 3)) : at(3, 3);
            o.mirrorAnswers[1] = (r & 2) ? ((r & 4) ? at(6, 4) : at(4, 6)) : ((r & 4) ? at(5, 4) : at(4, 5));
            o.mirrorAnswers[2] = (r & 8) ? at(4, 11) : at(4, 10);
            o.mirrorAnswers[3] = (r & 16) ? at(11, 4) : at(10, 4);
            o.mirrorAnswers[4] = at(10, 10);
        }
    } else {
        // 2. The mirror answers.
        if (side == 2 && o.mirror && big) {
            const int words = pos_.MoveRecordLength / 2;
            const int count = pos_.MoveCount;
            bool mirrored = false;
            if (words >= 2 && words <= MoveRecordCapacity) {
                const int a = wordPoint(pos_.MoveRecord[static_cast<std::size_t>(words - 1)]);
                const int b = wordPoint(pos_.MoveRecord[static_cast<std::size_t>(words - 2)]);
                // Points opposite each other through the centre have indexes that add up to 380:
                // column 4, row 3 is 44 and column 16, row 17 is 336. A pass has point 0 and is
                // ruled out first.
                mirrored = a != 0 && b != 0 && a + b == 380;
            }
            if (mirrored && count >= 2 && count <= 10 && count % 2 == 0) {
                const int p = o.mirrorAnswers[static_cast<std::size_t>(count / 2 - 1)];
                if (isEmpty(p)) return {true, p, 0x7F};
            }
            // Reached when the opponent stopped mirroring, the count left the range 2 to 10 or the
            // answer was taken. The mirror answers are then off for the following moves too.
            o.mirror = false;
        }
        // 3. The sides and the corner candidates.
        analyseSides();
        collectCornerCandidates(side);
        // 4. The side extensions.
        if (!(o.bestTopLevel && o.ticketCount > 0) && big) {
            // Extensions are tried unless the four corners are open and strong or a corner move is
            // already worth 0x28 or more.
            bool allStrong = true;
            for (int c = 0; c < 4; ++c)
                allStrong = allStrong && o.openCorner[static_cast<std::size_t>(c)] &&
                            o.strongCorner[static_cast<std::size_t>(c)];
            if (!allStrong && o.bestValue < 0x28) addSideExtensions(side);
        }
        // 5. The candidates valued, the best of them ticketed.
        if (!(o.bestTopLevel && o.ticketCount > 0) && o.candidateCount > 0) {
            // Valuing a candidate plays moves through followMove, which clears area marks and
            // moves cursors, so both are put back afterwards.
            const PointMap marks = pos_.PointMarks;
            const CornerState corners = pos_.corners;
            const int n = o.candidateCount;
            const std::array<OpeningTables::Candidate, OpeningTables::CandidateSlots> candidates = o.candidates;
            std::array<int, OpeningTables::CandidateSlots> values{};
            int best = 0;
            for (int i = 0; i < n; ++i) {
                const OpeningTables::Candidate& c = candidates[static_cast<std::size_t>(i)];
                values[static_cast<std::size_t>(i)] = pos_.header.Level >= 8 ? lookAheadValue(c, side) : c.value;
                best = std::max(best, values[static_cast<std::size_t>(i)]);
            }
            pos_.PointMarks = marks;
            pos_.corners = corners;
            // The tickets from the steps above are thrown away and given out again to the
            // candidates that share the best value, by their weights.
            o.ticketCount = 0;
            o.bestValue = best;
            o.bestTopLevel = false;
            for (int i = 0; i < n; ++i) {
                const OpeningTables::Candidate& c = candidates[static_cast<std::size_t>(i)];
                if (values[static_cast<std::size_t>(i)] != best) continue;
                o.bestTopLevel = o.bestTopLevel || c.topLevel;
                for (int k = 0; k < std::max<int>(c.weight, 1) && o.ticketCount < OpeningTables::TicketSlots; ++k)
                    o.tickets[static_cast<std::size_t>(o.ticketCount++)] = c.point;
            }
        }
        // 6.
        if (o.ticketCount == 0) return out;
    }
    // 7. The ticket.
    const int p = o.tickets[static_cast<std::size_t>(clockValue() % static_cast<unsigned>(o.ticketCount))];
    // The points for the first move were not tested before, so one may already be occupied.
    if (!isEmpty(p)) return out;
    return {true, p, o.bestValue};
}

void Core::clearMiddleLines() {
    auto lost = [&](int x, int y) { return !(pos_.PointMarks[pointIndex(x, y)] & MarkLibraryArea); };
    for (int i = 1; i <= 19; ++i) {
        if (lost(MiddleLine - 1, i) && lost(MiddleLine + 1, i))
            pos_.PointMarks[pointIndex(MiddleLine, i)] &= static_cast<std::uint8_t>(~MarkLibraryArea);
        if (lost(i, MiddleLine - 1) && lost(i, MiddleLine + 1))
            pos_.PointMarks[pointIndex(i, MiddleLine)] &= static_cast<std::uint8_t>(~MarkLibraryArea);
    }
}

// Takes a corner out of the tree. On the large board its 9 x 9 points leave the area too, columns
// or rows 1 to 9 or 11 to 19 by corner, and the middle lines are checked again since they depend
// on them.
void Core::cornerLeaves(int corner) {
    pos_.corners.cursors[static_cast<std::size_t>(corner)] = -1;
    if (pos_.header.HalfSize != 9) return;
    const int firstX = xSign(corner) > 0 ? 1 : 11;
    const int firstY = ySign(corner) > 0 ? 1 : 11;
    for (int y = firstY; y < firstY + 9; ++y)
        for (int x = firstX; x < firstX + 9; ++x)
            pos_.PointMarks[pointIndex(x, y)] &= static_cast<std::uint8_t>(~MarkLibraryArea);
    clearMiddleLines();
}

// Distances count from the corner's own edges. In corner 0, a move at column 4, row 3 clears
// columns 3 to 9 in rows 2 to 9; one at column 12, row 4 clears only column 9 in rows 3 to 9.
void Core::clearCornerArea(int corner, int point) {
    // The part of the corner's area from one line before the move towards
    // the middle; beyond the middle line in one direction, a strip along it.
    const int dx = xSign(corner) > 0 ? pointColumn(point) : 20 - pointColumn(point);
    const int dy = ySign(corner) > 0 ? pointRow(point) : 20 - pointRow(point);
    const int fromX = dx > 9 ? 9 : std::max(dx - 1, 1);
    const int fromY = dy > 9 ? 9 : std::max(dy - 1, 1);
    for (int ry = fromY; ry <= 9; ++ry) {
        for (int rx = fromX; rx <= 9; ++rx) {
            const int x = xSign(corner) > 0 ? rx : 20 - rx;
            const int y = ySign(corner) > 0 ? ry : 20 - ry;
            pos_.PointMarks[pointIndex(x, y)] &= static_cast<std::uint8_t>(~MarkLibraryArea);
        }
    }
    clearMiddleLines();
}

// True when at least one entry at the cursor, of either colour, has an empty point inside the area
// and passes the line check for its own colour. followMove calls it after the area has shrunk.
bool Core::cornerStillPlayable(int corner) {
    const OpeningTree& tree = openingTree();
    const int cursor = pos_.corners.cursors[static_cast<std::size_t>(corner)];
    const int transform = pos_.corners.transforms[static_cast<std::size_t>(corner)];
    for (int at = cursor; !tree.endOfList(at); at += TreeEntryBytes) {
        const OpeningTree::Entry e = tree.entryAt(at);
        const int p = libraryPoint(corner, transform, e.move);
        if (p == 0 || !isEmpty(p) || !(pos_.PointMarks[p] & MarkLibraryArea)) continue;
        if (lineCheck(corner, transform, at, libraryColour(transform, e.value))) return true;
    }
    return false;
}

void Core::followMove(std::uint16_t centred) { followMove(centred, pos_.MoveColour); }

// Brings the corners up to date with a stone of the given colour. The look-ahead passes the colour
// in, while the short form takes MoveColour.
void Core::followMove(std::uint16_t at, int colour) {
    const OpeningTree& tree = openingTree();
    CornerState& cs = pos_.corners;
    const bool big = pos_.header.HalfSize == 9;
    const int cx = centredColumn(at);
    const int cy = centredRow(at);
    const int p = indexOfCentred(at);
    if (!isOnBoard(p)) return;
    for (int corner = 0; corner < 4; ++corner) {
        const int cursor = cs.cursors[static_cast<std::size_t>(corner)];
        if (cursor < 0) continue;
        // The move concerns a corner when it lies in its quarter or at most one line past the
        // middle. The centre point concerns the four corners, and column 11 still the two on the
        // left.
        if (cx * xSign(corner) > 1 || cy * ySign(corner) > 1) continue;
        std::uint8_t& transform = cs.transforms[static_cast<std::size_t>(corner)];
        // The entry of the move: of the mover's colour first, else of the other.
        int own = -1;
        int other = -1;
        for (int o = cursor; !tree.endOfList(o); o += TreeEntryBytes) {
            const OpeningTree::Entry e = tree.entryAt(o);
            if (libraryPoint(corner, transform, e.move) != p) continue;
            if (libraryColour(transform, e.value) == colour) {
                if (own < 0) own = o;
            } else if (other < 0) {
                other = o;
            }
        }
        // Steps below the entry and then on through entries whose stones already stand in the
        // right colour, so moves played in another order end at the same place. The cursor stops
        // at the first list with no such stone, or the corner leaves when the list is empty.
        auto descend = [&](int entry) {
            OpeningTree::Entry e = tree.entryAt(entry);
            // The transform must change before the list below is read, since its points and
            // colours are given in terms of it.
            transform = static_cast<std::uint8_t>(transform ^ (e.flags & TreeTransformBits));
            int list = e.child;
            for (int guard = 0; guard < LineDepthLimit && !tree.endOfList(list); ++guard) {
                int through = -1;
                for (int o = list; !tree.endOfList(o); o += TreeEntryBytes) {
                    const OpeningTree::Entry f = tree.entryAt(o);
                    const int q = libraryPoint(corner, transform, f.move);
                    const std::uint8_t cell = q != 0 ? pos_.CoreBoard[q] : 0;
                    if (q != 0 && cell != 0 && cell < 0x80 && chainColour(cell) == libraryColour(transform, f.value)) {
                        through = o;
                        break;
                    }
                }
                if (through < 0) break;
                e = tree.entryAt(through);
                transform = static_cast<std::uint8_t>(transform ^ (e.flags & TreeTransformBits));
                list = e.child;
            }
            if (tree.endOfList(list))
                cornerLeaves(corner);
            else
                cs.cursors[static_cast<std::size_t>(corner)] = static_cast<std::int16_t>(list);
        };
        if (big) {
            const int entry = own >= 0 ? own : other;
            // A move the tree knows is followed even if the other colour was expected there. One
            // it does not know, or one outside the area, costs the corner part of its area and
            // keeps the cursor while something playable remains.
            if (entry >= 0 && (pos_.PointMarks[p] & MarkLibraryArea)) {
                descend(entry);
                continue;
            }
            clearCornerArea(corner, p);
            if (!cornerStillPlayable(corner)) cornerLeaves(corner);
            continue;
        }
        if (own >= 0) {
            // On smaller boards a corner follows a single move, and only with HalfSize 6; a second
            // match makes it leave. A move that matches no entry changes nothing there.
            if (pos_.header.HalfSize == 6 && cursor == 0)
                descend(own);
            else
                cornerLeaves(corner);
        } else if (other >= 0) {
            cornerLeaves(corner);
        }
    }
}

// Reports the empty library points of a colour over the corners still in the tree, with the same
// area and line tests as a large-board candidate, but without values or tickets.
void Core::listLibraryMoves(int colour) {
    const OpeningTree& tree = openingTree();
    for (int corner = 3; corner >= 0; --corner) {
        const int cursor = pos_.corners.cursors[static_cast<std::size_t>(corner)];
        if (cursor < 0) continue;
        const int transform = pos_.corners.transforms[static_cast<std::size_t>(corner)];
        for (int at = cursor; !tree.endOfList(at); at += TreeEntryBytes) {
            const OpeningTree::Entry e = tree.entryAt(at);
            if (libraryColour(transform, e.value) != colour) continue;
            const int p = libraryPoint(corner, transform, e.move);
            if (p == 0 || !isEmpty(p) || !(pos_.PointMarks[p] & MarkLibraryArea)) continue;
            if (lineCheck(corner, transform, at, colour)) reportPoint(p);
        }
    }
}

}  // namespace nuvrad
