/*
 * Keeps a gomoku position as a grid of points plus an ordered move list, and judges new stones by
 * the opening limits, the two offered fifth stones, fives, overlines and black's forbidden points.
 * Ini_BdRoad has to lay out the grid first; until then the point array is empty. Placing on the
 * grid in play writes the point and its record together, and take-backs undo both through
 * removeLast. The number of records decides which opening rule applies, so a pass counts as a
 * move. The analysis combines run lengths with line shapes and calls itself to confirm threes.
 */
#include "CKXWZQBoard.h"

#include <algorithm>
#include <array>
#include <utility>

bool Is_StoneCol(int colour) { return colour == WZQ_BLACK || colour == WZQ_WHITE; }

// An unsupported size becomes 15 instead of moving to the nearest limit: 9 and 25 are kept, while
// 8 and 26 both give 15.
int Get_ValidRoad(int size) { return size >= 9 && size <= 25 ? size : WZQ_DEFAULT_ROAD; }

bool Is_InBoard(int size, int x, int y) { return x >= 0 && y >= 0 && x < size && y < size; }

bool Is_PtInBoard(int size, const TKXWZQStone& pt) { return Is_InBoard(size, pt.p_x, pt.p_y); }

void TKXWZQHistory::Ini_Allcont() {
    p_stn_id.clear();
    p_add_stns.clear();
}

// An index outside the list is ignored. Later records slide down one place but keep their p_num,
// so renumbering is left to the caller.
void TKXWZQHistory::Del_OneRecord(int index) {
    if (index < 0 || index >= static_cast<int>(p_stn_id.size())) return;
    p_stn_id.erase(p_stn_id.begin() + index);
}

void TKXWZQHistory::Del_LastRecord() {
    if (!p_stn_id.empty()) p_stn_id.pop_back();
}

namespace {

// Direction steps in examination order: horizontal, vertical, diagonal,
// anti-diagonal; the forward neighbour of (x, y) is (x + dx, y + dy).
constexpr std::array<std::pair<int, int>, 4> kDirections{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

struct Vec {
    int x, y;
    bool operator==(const Vec&) const = default;
};

// The eight symmetries of the square as linear maps.
struct Linear {
    // A 2x2 matrix stored row by row: {0, -1, 1, 0} takes (2, 1) to (-1, 2), a quarter turn about
    // the origin.
    int a, b, c, d;
    Vec apply(Vec p) const { return {a * p.x + b * p.y, c * p.x + d * p.y}; }
};
// The identity and the three rotations come first, then the four reflections. They all work about
// (0, 0), so Gm_Is52Equal adds a translation to bring the stones back to their place.
constexpr std::array<Linear, 8> kSymmetries{{{1, 0, 0, 1},
                                             {0, -1, 1, 0},
                                             {-1, 0, 0, -1},
                                             {0, 1, -1, 0},
                                             {-1, 0, 0, 1},
                                             {1, 0, 0, -1},
                                             {0, 1, 1, 0},
                                             {0, -1, -1, 0}}};

Vec vecOf(const TKXWZQStone& s) { return {s.p_x, s.p_y}; }

// The two openings in which the original judge does not recognise the
// symmetries that swap B1 and B3. Checked with rows as lines; the caller
// passes transposed points for columns.
bool isUnrecognisedShape(Vec b1, Vec b3, Vec w2, Vec w4) {
    // Only blacks sharing a row can match. With blacks at x 6 and 8, both shapes want whites at x
    // 5 and 9: in the blacks' own row for the first, together in a neighbouring row for the
    // second. Sorting by x makes the order in which the stones were laid irrelevant.
    if (b1.y != b3.y) return false;
    const int blo = std::min(b1.x, b3.x);
    const int bhi = std::max(b1.x, b3.x);
    const int wlo = std::min(w2.x, w4.x);
    const int whi = std::max(w2.x, w4.x);
    // W, B, empty, B, W on one line, each white next to a black on the outside.
    if (w2.y == b1.y && w4.y == b1.y && bhi - blo == 2 && wlo == blo - 1 && whi == bhi + 1) return true;
    // Whites on the next parallel line, each one point further out than its black.
    return w2.y == w4.y && (w2.y == b1.y + 1 || w2.y == b1.y - 1) && bhi != blo && wlo == blo - 1 && whi == bhi + 1;
}

Vec transposed(Vec v) { return {v.y, v.x}; }

}  // namespace

TKXWZQBoard::TKXWZQBoard() = default;

// Starts a new position: history, offer choice and pass count are reset too, while the
// forbidden-point setting is kept. Pointers handed out earlier by Get_StnInBd no longer hold after
// this.
void TKXWZQBoard::Ini_BdRoad(int bdroad) {
    p_road = Get_ValidRoad(bdroad);
    p_board.clear();
    p_board.reserve(static_cast<size_t>(p_road * p_road));
    // Row by row, so that (x, y) lands at index y * p_road + x, which is where point() looks.
    // Swapping the loops would mix up columns and rows.
    for (int y = 0; y < p_road; ++y)
        for (int x = 0; x < p_road; ++x) p_board.emplace_back(x, y);
    p_his.Ini_Allcont();
    p_is52chged = false;
    p_passcount = 0;
}

const TKXWZQStone* TKXWZQBoard::Get_StnInBd(int posx, int posy) const {
    if (p_board.empty() || !Is_InBoard(p_road, posx, posy)) return nullptr;
    return &point(posx, posy);
}

// The stones come in board order, row by row, not in the order they were played.
std::vector<const TKXWZQStone*> TKXWZQBoard::Get_StnInBd_All() const {
    std::vector<const TKXWZQStone*> result;
    for (const TKXWZQStone& s : p_board)
        if (Is_StoneCol(s.p_col)) result.push_back(&s);
    return result;
}

// The -1 for a point off the board equals neither a stone colour nor WZQ_EMPTY, so in the analysis
// the edge blocks a line just as an opposing stone does.
int TKXWZQBoard::colourAt(int x, int y) const {
    if (!Is_InBoard(p_road, x, y)) return -1;
    return point(x, y).p_col;
}

// The callers have already checked that the point is on the board and empty. The number is taken
// before the record is appended, so the first stone gets 1.
void TKXWZQBoard::placeStone(int posx, int posy, int stcol) {
    const int number = moveCount() + 1;
    TKXWZQStone& p = point(posx, posy);
    p.p_col = stcol;
    p.p_num = number;
    p_his.p_stn_id.emplace_back(posx, posy, stcol, number);
}

// A pass record lies at (-1, -1) and has no point to empty, so it is left alone here.
void TKXWZQBoard::clearPoint(const TKXWZQStone& rec) {
    if (!Is_PtInBoard(p_road, rec) || p_board.empty()) return;
    TKXWZQStone& p = point(rec.p_x, rec.p_y);
    p.p_col = WZQ_EMPTY;
    p.p_num = -1;
}

// Needs a non-empty history, which the callers make sure of by looking at the move count. The
// record is copied first because deleting it would leave a reference dangling.
TKXWZQStone TKXWZQBoard::removeLast() {
    TKXWZQStone last = p_his.p_stn_id.back();
    clearPoint(last);
    p_his.Del_LastRecord();
    return last;
}

// Refusals return before anything changes, and outbkturn is written only when a stone is placed or
// an offer removed. A negative result does not always mean that no stone went down: see the
// p_fbsts_rule test below.
int TKXWZQBoard::Gm_SetStone(int posx, int posy, int stcol, bool& outbkturn) {
    if (p_board.empty() || !Is_InBoard(p_road, posx, posy)) return WZQ_RS_REFUSED;
    const int c = moveCount();
    // With both offers on the board this click removes one instead of placing. The history drops
    // to five records and white is still to move, now with the flag set so that the next stone is
    // an ordinary sixth move.
    if (c == 6 && !p_is52chged) {
        // White chooses between the two offers by clicking one.
        if (!Gm_DelOneStn52(posx, posy)) return WZQ_RS_REFUSED;
        p_is52chged = true;
        outbkturn = false;
        return WZQ_RS_OFFER_REMOVED;
    }
    if (!Is_StoneCol(stcol) || point(posx, posy).p_col != WZQ_EMPTY) return WZQ_RS_REFUSED;
    // The limits are fixed coordinates around (7, 7): the second stone must lie in the 3x3 square
    // from 6 to 8, the third in the 5x5 square from 5 to 9.
    if (c == 1 && (posx < 6 || posx > 8 || posy < 6 || posy > 8)) return WZQ_RS_OUT_OF_ZONE;
    if (c == 2 && (posx < 5 || posx > 9 || posy < 5 || posy > 9)) return WZQ_RS_OUT_OF_ZONE;
    if (c == 5 && !p_is52chged && Gm_Is52Equal(posx, posy)) return WZQ_RS_EQUAL_OFFER;

    int result = WZQ_RS_PLACED;
    // With colours alternating, black's fifth stone is move nine, so no five is possible while
    // fewer than eight moves are recorded. A five is looked for first and therefore wins over a
    // forbidden shape made by the same stone.
    if (c >= 8) {
        const int five = Get_FiveState(posx, posy, stcol == WZQ_BLACK, stcol);
        if (five == 2) {
            result = WZQ_RS_OVERLINE;
        } else if (five == 1) {
            result = WZQ_RS_FIVE;
        } else if (stcol == WZQ_BLACK) {
            result = Get_BkFbState(posx, posy, stcol);
        }
        // Negative codes here are an overline or a forbidden point. Without the rule the stone is
        // refused; with it the stone is placed and the code still returned, so the caller has to
        // act on it.
        if (result < 0 && !p_fbsts_rule) return result;
    }
    placeStone(posx, posy, stcol);
    if (c + 1 == 5 && !p_is52chged)
        outbkturn = true;  // black lays the second offer at once
    else
        outbkturn = stcol != WZQ_BLACK;
    return result;
}

// The offers are the fifth and sixth records, indexes 4 and 5. Clicking any other point returns
// false and changes nothing.
bool TKXWZQBoard::Gm_DelOneStn52(int posx, int posy) {
    if (moveCount() != 6) return false;
    auto& moves = p_his.p_stn_id;
    for (int index : {4, 5}) {
        // A copy, because the erase below shifts the vector under any reference.
        const TKXWZQStone rec = moves[static_cast<size_t>(index)];
        if (rec.p_x != posx || rec.p_y != posy) continue;
        if (Is_PtInBoard(p_road, rec)) point(posx, posy).p_col = WZQ_EMPTY;  // the number stays
        p_his.Del_OneRecord(index);
        // When the first offer goes, the second slides from index 4 + 1 to index 4, so its record
        // changes from number 6 to 5.
        if (index == 4) moves[4].p_num = 5;
        return true;
    }
    return false;
}

// Tells whether a second offer is only a mirrored or turned copy of the first. Each symmetry must
// carry the blacks onto the blacks and the whites onto the whites; the candidate is equal if the
// first offer then lands on it. With any count other than five moves the answer is true, which
// counts as equal.
bool TKXWZQBoard::Gm_Is52Equal(int posx, int posy) const {
    if (moveCount() != 5) return true;
    const auto& m = p_his.p_stn_id;
    const Vec b1 = vecOf(m[0]), w2 = vecOf(m[1]), b3 = vecOf(m[2]), w4 = vecOf(m[3]), f = vecOf(m[4]);
    const Vec candidate{posx, posy};
    const bool unrecognised = isUnrecognisedShape(b1, b3, w2, w4) ||
                              isUnrecognisedShape(transposed(b1), transposed(b3), transposed(w2), transposed(w4));
    auto sameSet = [](Vec p, Vec q, Vec a, Vec b) { return (p == a && q == b) || (p == b && q == a); };
    for (const Linear& l : kSymmetries) {
        const Vec lb1 = l.apply(b1);
        // Translations that map {B1, B3} onto itself: B1 stays, or B1 and B3 swap.
        const Vec shifts[2] = {{b1.x - lb1.x, b1.y - lb1.y}, {b3.x - lb1.x, b3.y - lb1.y}};
        for (int swap = 0; swap < 2; ++swap) {
            const Vec t = shifts[swap];
            auto map = [&](Vec p) {
                const Vec lp = l.apply(p);
                return Vec{lp.x + t.x, lp.y + t.y};
            };
            if (!sameSet(map(b1), map(b3), b1, b3)) continue;
            // In the two special shapes only the maps that exchange the blacks are skipped; those
            // that leave B1 in place still count.
            if (swap == 1 && unrecognised) continue;
            if (!sameSet(map(w2), map(w4), w2, w4)) continue;
            if (map(f) == candidate) return true;
        }
    }
    return false;
}

// The eight points around (7, 7), the same square that Gm_SetStone allows for the second stone,
// without its centre.
void TKXWZQBoard::Gm_GetStPts2(TKXWZQStoneList& cpts) {
    cpts = {{6, 6}, {7, 6}, {8, 6}, {6, 7}, {8, 7}, {6, 8}, {7, 8}, {8, 8}};
}

// The third stone's 5x5 square without the points of the first two stones, so 23 points when both
// lie inside it. The list is empty while fewer than two moves are recorded.
void TKXWZQBoard::Gm_GetStPts3(TKXWZQStoneList& cpts) const {
    cpts.clear();
    if (moveCount() < 2) return;
    const TKXWZQStone& m1 = p_his.p_stn_id[0];
    const TKXWZQStone& m2 = p_his.p_stn_id[1];
    for (int i = 5; i <= 9; ++i)
        for (int j = 5; j <= 9; ++j) {
            const TKXWZQStone pt(i, j);
            if (!pt.Is_EqualPos(m1) && !pt.Is_EqualPos(m2)) cpts.push_back(pt);
        }
}

int TKXWZQBoard::Gm_PassOne(int stcol, bool& outbkturn) {
    if (!p_is52chged) return WZQ_RS_REFUSED;
    // Read before the new record is appended; afterwards the last record would be this pass itself
    // and every pass would look like a second one.
    const bool afterPass = !p_his.p_stn_id.empty() && p_his.p_stn_id.back().Is_Pass();
    p_his.p_stn_id.emplace_back(-1, -1, stcol, moveCount() + 1);
    outbkturn = stcol != WZQ_BLACK;
    ++p_passcount;
    return afterPass ? WZQ_RS_SECOND_PASS : WZQ_RS_PASS;
}

int TKXWZQBoard::Gm_CanRegt() const {
    const int c = moveCount();
    if (c <= 1 || c == 3) return 0;
    if (c == 4) return 2;
    if (!p_is52chged && (c == 2 || c == 5 || c == 6)) return 1;
    // Right after the choice between the offers the five remaining records stay, and Gm_DoRegret
    // refuses the same case.
    if (p_is52chged && c == 5) return 0;
    return 2;
}

// Before the choice one record is taken back, and the first stone can't be. After it, five records
// are the floor: six go back by one, seven or more by two. Taking two leaves the turn as it was,
// so outbkturn is not written then.
int TKXWZQBoard::Gm_DoRegret(TKXWZQStoneList& bdlst, bool& outbkturn) {
    const int c = moveCount();
    if (p_is52chged && c == 5) return WZQ_RS_REFUSED;
    if (p_is52chged && c >= 7) return Gm_RegtTwo(bdlst);
    if (c < 2) return WZQ_RS_REFUSED;
    if (p_is52chged) {
        if (c != 6) return WZQ_RS_REFUSED;
        outbkturn = false;
    } else {
        // An odd count means black's stone is removed and black moves again. Six is the exception,
        // because the sixth stone before the choice is black's second offer.
        outbkturn = c % 2 == 1 || c == 6;
    }
    bdlst.clear();
    bdlst.push_back(removeLast());
    return WZQ_RS_BACK_ONE;
}

// At least five records must remain, so seven is the smallest count accepted. The latest move
// comes first in bdlst, and the list is emptied even on a refusal.
int TKXWZQBoard::Gm_RegtTwo(TKXWZQStoneList& bdlst) {
    bdlst.clear();
    if (moveCount() <= 6) return WZQ_RS_REFUSED;
    bdlst.push_back(removeLast());
    bdlst.push_back(removeLast());
    return WZQ_RS_BACK_TWO;
}

int TKXWZQBoard::Do_BackOne() {
    if (p_his.p_stn_id.empty()) return WZQ_RS_REFUSED;
    removeLast();
    return WZQ_RS_PLACED;
}

// The turn follows from parity alone, with no allowance for the offered stones; compare
// Demo_BackOne, where a count of six also gives black the turn.
int TKXWZQBoard::Do_BackOne(TKXWZQStone& pt, bool& outbkturn) {
    const int c = moveCount();
    if (c == 0) return WZQ_RS_REFUSED;
    pt = removeLast();
    outbkturn = c % 2 == 1;
    return WZQ_RS_PLACED;
}

int TKXWZQBoard::Demo_BackOne(TKXWZQStone& pt, bool& outbkturn) {
    const int c = moveCount();
    if (c < 2) return WZQ_RS_REFUSED;
    // Clearing the flag makes Gm_SetStone treat the fifth and sixth stones as offers again when
    // play goes forward from here.
    if (c <= 6) p_is52chged = false;
    pt = removeLast();
    outbkturn = c % 2 == 1 || c == 6;
    return WZQ_RS_BACK_ONE;
}

// Replays a move without any opening, five or forbidden-point test. Coordinates off the board are
// recorded as a pass at (-1, -1), which keeps later move numbers right but does not raise the pass
// count.
int TKXWZQBoard::QP_SetStone(int posx, int posy, int stcol) {
    if (!Is_StoneCol(stcol)) return WZQ_RS_REFUSED;
    if (!p_board.empty() && Is_InBoard(p_road, posx, posy)) {
        if (point(posx, posy).p_col != WZQ_EMPTY) return WZQ_RS_REFUSED;
        placeStone(posx, posy, stcol);
    } else {
        p_his.p_stn_id.emplace_back(-1, -1, stcol, moveCount() + 1);
    }
    return WZQ_RS_PLACED;
}

// Toggles a stone: the same colour again empties the point, the other colour replaces it. No
// record is made, so neither a take-back nor Std_StudyOver knows about a stone laid only this way.
const TKXWZQStone* TKXWZQBoard::Std_AddOneStn(int px, int py, int stcol) {
    if (p_board.empty() || !Is_InBoard(p_road, px, py) || !Is_StoneCol(stcol)) return nullptr;
    TKXWZQStone& p = point(px, py);
    p.p_col = p.p_col == stcol ? WZQ_EMPTY : stcol;
    return &p;
}

// Study placing has no opening limits and judges from the first stone on. Overlines and forbidden
// points are refused here whatever p_fbsts_rule says.
int TKXWZQBoard::Std_SetStone(int posx, int posy, int stcol, bool& outbkturn) {
    if (p_board.empty() || !Is_InBoard(p_road, posx, posy) || !Is_StoneCol(stcol) ||
        point(posx, posy).p_col != WZQ_EMPTY)
        return WZQ_RS_REFUSED;
    int result = WZQ_RS_PLACED;
    const int five = Get_FiveState(posx, posy, stcol == WZQ_BLACK, stcol);
    if (five == 2) return WZQ_RS_OVERLINE;
    if (five == 1) {
        result = WZQ_RS_FIVE;
    } else if (stcol == WZQ_BLACK) {
        const int forbidden = Get_BkFbState(posx, posy, stcol);
        if (forbidden != 0) return forbidden;
    }
    placeStone(posx, posy, stcol);
    outbkturn = stcol != WZQ_BLACK;
    return result;
}

int TKXWZQBoard::Std_BackOne(TKXWZQStone& pt, bool& outbkturn) {
    if (Do_BackOne(pt, outbkturn) != WZQ_RS_PLACED) return WZQ_RS_REFUSED;
    return WZQ_RS_BACK_ONE;
}

// Empties the points named in the history, then the history itself. The result is true if at least
// one of them still held a stone.
bool TKXWZQBoard::Std_StudyOver() {
    bool emptied = false;
    for (const TKXWZQStone& rec : p_his.p_stn_id) {
        if (!Is_StoneCol(rec.p_col) || !Is_PtInBoard(p_road, rec) || p_board.empty()) continue;
        TKXWZQStone& p = point(rec.p_x, rec.p_y);
        if (p.p_col != WZQ_EMPTY) emptied = true;
        p.p_col = WZQ_EMPTY;
    }
    p_his.p_stn_id.clear();
    return emptied;
}

// ---- analysis ----

int TKXWZQBoard::runLength(int x, int y, int dir, int colour) const {
    // The point itself counts as one without its colour being read, so a move can be judged before
    // it is placed: stones at 5, 6, 8 and 9 give 5 for the point 7. The step limit also ends the
    // loop if the colour asked for is -1, which every point off the board would match.
    const auto [dx, dy] = kDirections[static_cast<size_t>(dir)];
    int n = 1;
    for (int sign : {-1, 1}) {
        int px = x, py = y;
        for (int step = 0; step < p_road - 1; ++step) {
            px += sign * dx;
            py += sign * dy;
            if (colourAt(px, py) != colour) break;
            ++n;
        }
    }
    return n;
}

// An exact five in any direction wins at once, even if an earlier direction was too long. Six in a
// row gives 2 when isblack is set and 1 otherwise.
int TKXWZQBoard::Get_FiveState(int x, int y, bool isblack, int colour) const {
    bool overline = false;
    for (int dir = 0; dir < 4; ++dir) {
        const int n = runLength(x, y, dir, colour);
        if (n == 5) return 1;
        if (n > 5) {
            if (!isblack) return 1;
            overline = true;
        }
    }
    return overline ? 2 : 0;
}

// Classifies one line through (x, y) as if the point held an own stone. For threes, ext1 and ext2
// receive the points that would extend them to a four; otherwise they stay at (-1, -1).
int TKXWZQBoard::lineShape(int x, int y, int dir, int own, int /*opp*/, TKXWZQStone& ext1, TKXWZQStone& ext2) const {
    ext1 = TKXWZQStone();
    ext2 = TKXWZQStone();
    const int dx = kDirections[static_cast<size_t>(dir)].first, dy = kDirections[static_cast<size_t>(dir)].second;

    // One side of the line, walking outwards: the adjoining run, the first gap, the own stones
    // behind it (jump), a second gap and the own stones behind that (far). The flag over means
    // that a stone in the first gap would make more than five in another direction.
    struct Side {
        int run = 0;
        Vec gap1{-1, -1};
        bool gap1Open = false;
        bool over = false;
        int jump = 0;
        bool gap2Open = false;
        int far = 0;
    };
    auto isOpen = [&](Vec p) { return colourAt(p.x, p.y) == WZQ_EMPTY; };
    auto countOwn = [&](Vec& p, int sx, int sy) {
        int n = 0;
        while (colourAt(p.x, p.y) == own) {
            ++n;
            p = {p.x + sx, p.y + sy};
        }
        return n;
    };
    auto examine = [&](int sign) {
        Side s;
        const int sx = sign * dx, sy = sign * dy;
        Vec p{x + sx, y + sy};
        s.run = countOwn(p, sx, sy);
        s.gap1 = p;
        s.gap1Open = isOpen(p);
        if (!s.gap1Open) return s;
        for (int other = 0; other < 4 && !s.over; ++other)
            if (other != dir && runLength(p.x, p.y, other, own) > 5) s.over = true;
        p = {p.x + sx, p.y + sy};
        s.jump = countOwn(p, sx, sy);
        s.gap2Open = isOpen(p);
        if (s.gap2Open) {
            p = {p.x + sx, p.y + sy};
            s.far = countOwn(p, sx, sy);
        }
        return s;
    };
    const Side back = examine(-1);
    const Side fwd = examine(1);
    const int n = back.run + fwd.run + 1;

    if (!back.gap1Open && !fwd.gap1Open) return WZQ_LS_NONE;
    // Four in a row need a gap that makes exactly five. Stones at 4 to 7 with another at 9 would
    // become six by filling 8, so that side does not count.
    if (n == 4) {
        if (!back.gap1Open) return fwd.jump >= 1 ? WZQ_LS_TOO_LONG : WZQ_LS_FOUR;
        if (!fwd.gap1Open) return back.jump >= 1 ? WZQ_LS_TOO_LONG : WZQ_LS_FOUR;
        return back.jump == 0 || fwd.jump == 0 ? WZQ_LS_FOUR : WZQ_LS_TOO_LONG;
    }
    // Filling the first gap yields n + jump + 1 stones, so a sum of 4 means five. In X.XXX.X the
    // middle three have a jump of 1 on both sides, which is two fours in one line.
    if (back.jump + n == 4 && fwd.jump + n == 4) return WZQ_LS_TWO_FOURS;
    if (back.jump + n == 4 || fwd.jump + n == 4) return WZQ_LS_FOUR;
    if (back.jump + n > 4 || fwd.jump + n > 4) return WZQ_LS_TOO_LONG;
    if (!back.gap1Open || !fwd.gap1Open || (back.over && fwd.over)) return WZQ_LS_NONE;
    auto toStone = [](Vec v) { return TKXWZQStone(v.x, v.y); };
    if (n == 3) {
        if (back.far > 0 && fwd.far > 0) return WZQ_LS_NONE;
        if (!back.gap2Open && !fwd.gap2Open) return WZQ_LS_NONE;
        // For stones at 6, 7 and 8 the forward way plays 9: then 10 must be empty to finish the
        // five, and 11 must not be an own stone, or the result would be six.
        const bool wayFwd = !fwd.over && fwd.gap2Open && fwd.far == 0;
        const bool wayBack = !back.over && back.gap2Open && back.far == 0;
        if (!wayFwd && !wayBack) return WZQ_LS_NONE;
        ext1 = toStone(back.gap1);
        ext2 = toStone(fwd.gap1);
        return WZQ_LS_OPEN_THREE;
    }
    if (n == 1 || n == 2) {
        // Three stones with one gap inside: 6, 7 and 9 become four by filling 8. Both outer ends
        // must be empty with no own stone behind them, so that either end gives exactly five.
        if (back.jump + n == 3) {
            if (!back.over && fwd.jump == 0 && back.far == 0 && back.gap2Open) {
                ext1 = toStone(back.gap1);
                return WZQ_LS_SPLIT_THREE;
            }
            return WZQ_LS_NONE;
        }
        if (fwd.jump + n == 3) {
            if (!fwd.over && back.jump == 0 && fwd.far == 0 && fwd.gap2Open) {
                ext1 = toStone(fwd.gap1);
                return WZQ_LS_SPLIT_THREE;
            }
            return WZQ_LS_NONE;
        }
    }
    return WZQ_LS_NONE;
}

int TKXWZQBoard::Get_LineShape_H(int x, int y, int own, int opp, TKXWZQStone& e1, TKXWZQStone& e2) const {
    return lineShape(x, y, 0, own, opp, e1, e2);
}
int TKXWZQBoard::Get_LineShape_V(int x, int y, int own, int opp, TKXWZQStone& e1, TKXWZQStone& e2) const {
    return lineShape(x, y, 1, own, opp, e1, e2);
}
int TKXWZQBoard::Get_LineShape_D(int x, int y, int own, int opp, TKXWZQStone& e1, TKXWZQStone& e2) const {
    return lineShape(x, y, 2, own, opp, e1, e2);
}
int TKXWZQBoard::Get_LineShape_A(int x, int y, int own, int opp, TKXWZQStone& e1, TKXWZQStone& e2) const {
    return lineShape(x, y, 3, own, opp, e1, e2);
}

// Returns 0 for an allowed point, a double-four or double-three code for a forbidden one, and -1
// if the point is taken. It does not look for fives or overlines on the point itself, so callers
// run Get_FiveState first.
int TKXWZQBoard::Get_BkFbState(int x, int y, int colour) {
    if (p_board.empty() || colourAt(x, y) != WZQ_EMPTY) return -1;
    if (!Is_StoneCol(colour)) return 0;
    const int opp = colour == WZQ_BLACK ? WZQ_WHITE : WZQ_BLACK;

    // The point is coloured for the analysis and always set back.
    struct Restore {
        // The destructor empties the point on every return path. That is correct because the entry
        // test only lets empty points through.
        TKXWZQStone& p;
        ~Restore() { p.p_col = WZQ_EMPTY; }
    } restore{point(x, y)};
    // The colour has to stay in place during the nested calls, which must see this stone when they
    // judge the extension points.
    restore.p.p_col = colour;

    std::array<int, 4> shape{};
    std::array<TKXWZQStone, 4> ext1, ext2;
    int fours = 0;
    int threes = 0;
    for (size_t dir = 0; dir < 4; ++dir) {
        shape[dir] = lineShape(x, y, static_cast<int>(dir), colour, opp, ext1[dir], ext2[dir]);
        if (shape[dir] == WZQ_LS_TWO_FOURS) return WZQ_RS_DOUBLE_FOUR;
        if (shape[dir] == WZQ_LS_FOUR) ++fours;
        if (shape[dir] == WZQ_LS_OPEN_THREE || shape[dir] == WZQ_LS_SPLIT_THREE) ++threes;
    }
    if (fours >= 2) return WZQ_RS_DOUBLE_FOUR;
    // Fewer than two threes can never make a double three: skip the nested checks.
    if (threes < 2) return 0;
    // A three only counts if it can be extended on a point that is not itself forbidden, so the
    // threes are counted again. With two threes, one of which has only forbidden extensions, the
    // count falls to 1 and the point is allowed. The recursion ends because each level fills one
    // more empty point.
    threes = 0;
    for (size_t dir = 0; dir < 4; ++dir) {
        if (shape[dir] == WZQ_LS_SPLIT_THREE) {
            if (Get_BkFbState(ext1[dir].p_x, ext1[dir].p_y, colour) != 0) shape[dir] = WZQ_LS_NONE;
        } else if (shape[dir] == WZQ_LS_OPEN_THREE) {
            if (Get_BkFbState(ext1[dir].p_x, ext1[dir].p_y, colour) != 0 &&
                Get_BkFbState(ext2[dir].p_x, ext2[dir].p_y, colour) != 0)
                shape[dir] = WZQ_LS_NONE;
        }
        if (shape[dir] == WZQ_LS_OPEN_THREE || shape[dir] == WZQ_LS_SPLIT_THREE) ++threes;
    }
    return threes >= 2 ? WZQ_RS_DOUBLE_THREE : 0;
}
