/*
 * Holds a Go position, plays and takes back moves by the capture and ko rules, and counts the
 * result. A move is checked by checkMove, then set_Stone changes the board and records the move,
 * its captures and the earlier ko point in three parallel lists that undo_LastStep reads back.
 * Counting works on two further arrays, board_calc_ for dead stones and area_calc_ for ownership,
 * filled either by flooding regions or from a territory map. The searches share one array of visit
 * stamps. Variations are kept apart, in lists keyed by move index.
 */
#include "CKXGoBoard.h"

#include <limits>

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;

namespace {

bool isStoneColour(int colour) { return colour == Black || colour == White; }

// Counting codes of area_calc.
constexpr int CodeNeutral = -1;
// mark_DBAlive switches an empty point between 1 and 5 or 2 and 6, and a live stone between -1 and
// 8 (black) or 9 (white).
constexpr int CodeBlack = 1;
constexpr int CodeWhite = 2;
constexpr int CodeBlackShared = 5;
constexpr int CodeWhiteShared = 6;
constexpr int CodeBlackStoneShared = 8;
constexpr int CodeWhiteStoneShared = 9;

// Results of mark_DBAlive.
constexpr int MarkNone = -1;
// An empty point that stops being shared reports its owner's code, 1 or 2, instead of
// MarkUnshared, which is for stones.
constexpr int MarkShared = 7;
constexpr int MarkUnshared = 10;

// The colour a territory byte names: 1 black, 2 white, anything else nobody.
int byteOwner(const QByteArray& obits, int idx) {
    // A map shorter than the board reads as nobody's for the points it lacks.
    if (idx >= obits.size()) return Empty;
    const int value = static_cast<unsigned char>(obits[idx]);
    return isStoneColour(value) ? value : Empty;
}

}  // namespace

void TKXGoStone::set_Stone(const TKXGoStone* stinfo) {
    if (stinfo) *this = *stinfo;
}

void TKXGOHistory::clear_allcont() {
    yield_stones.clear();
    stone_id.clear();
    add_stones.clear();
    dead_groups.clear();
}

// The two lists may differ in length, so the capture entry is removed only if there is one for
// this move.
void TKXGOHistory::delete_OneRecord(int index) {
    if (index < 0 || index >= stone_id.size()) return;
    stone_id.removeAt(index);
    if (index < dead_groups.size()) dead_groups.removeAt(index);
}

TKXGoBoard::TKXGoBoard(int boardroad) { set_BoardRoad(boardroad); }

// Rebuilds everything that depends on the size; the old position, history and counting are
// dropped. A size outside 1 to MaxRoad gives a board with no points.
void TKXGoBoard::set_BoardRoad(int boardroad) {
    clear_Board();
    board_road_ = (boardroad >= 1 && boardroad <= MaxRoad) ? boardroad : 0;
    const int points = board_road_ * board_road_;
    the_board_.assign(static_cast<size_t>(points), TKXGoStone());
    visit_st_.assign(static_cast<size_t>(points), 0);
    // newStamp counts up before it returns, so the zeros just written to visit_st_ never match a
    // current stamp.
    visit_stamp_ = 0;
    neighbours_.assign(static_cast<size_t>(points), {});
    for (int x = 0; x < board_road_; ++x) {
        for (int y = 0; y < board_road_; ++y) {
            auto& list = neighbours_[static_cast<size_t>(index(x, y))];
            // This order of neighbours also fixes the order in which collectGroup finds captured
            // stones. Corners end up with two entries and edges with three, so the searches need
            // no bounds checks.
            const QPoint around[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const QPoint& p : around)
                if (onBoard(p.x(), p.y())) list.push_back(index(p.x(), p.y()));
        }
    }
    rob_point_ = {-1, -1};
    dead_black_ = dead_white_ = dead_clblack_ = dead_clwhite_ = 0;
    alive_double_ = area_black_ = area_white_ = 0;
    black_count_ = white_count_ = 0;
}

// Emptying board_calc_ and area_calc_ is what makes countingStarted false again once the board has
// points.
void TKXGoBoard::clear_Board() {
    play_history_.clear_allcont();
    ko_before_.clear();
    board_calc_.clear();
    area_calc_.clear();
    the_board_.clear();
    visit_st_.clear();
    neighbours_.clear();
}

// Starts a new search without clearing visit_st_: a point counts as visited only if it holds the
// current stamp. The array is wiped just when the counter is about to overflow. Taking a stamp
// ends the previous search, so two searches cannot be interleaved.
int TKXGoBoard::newStamp() const {
    if (visit_stamp_ == std::numeric_limits<int>::max()) {
        std::fill(visit_st_.begin(), visit_st_.end(), 0);
        visit_stamp_ = 0;
    }
    return ++visit_stamp_;
}

// Walks the group holding start and stops at the first empty point next to it. occupiedIdx counts
// as filled although it is still empty, which lets checkMove ask about a stone before it is
// placed.
bool TKXGoBoard::groupHasLiberty(int start, int occupiedIdx) const {
    const int colour = colourAt(start);
    const int stamp = newStamp();
    std::vector<int> stack{start};
    visit_st_[static_cast<size_t>(start)] = stamp;
    while (!stack.empty()) {
        const int idx = stack.back();
        stack.pop_back();
        for (int n : neighbours(idx)) {
            const int c = colourAt(n);
            if (c == Empty && n != occupiedIdx) return true;
            if (c == colour && visit_st_[static_cast<size_t>(n)] != stamp) {
                visit_st_[static_cast<size_t>(n)] = stamp;
                stack.push_back(n);
            }
        }
    }
    return false;
}

// Depth-first, neighbours in order: the order in which captured stones are reported.
void TKXGoBoard::collectGroup(int idx, int colour, std::vector<int>& out) const {
    // Relies on the caller having just called newStamp; the recursion must stay on that one stamp,
    // so none is taken here.
    visit_st_[static_cast<size_t>(idx)] = visit_stamp_;
    out.push_back(idx);
    for (int n : neighbours(idx))
        if (colourAt(n) == colour && visit_st_[static_cast<size_t>(n)] != visit_stamp_) collectGroup(n, colour, out);
}

TKXGoBoard::MoveCheck TKXGoBoard::checkMove(int posx, int posy, int st_color) const {
    MoveCheck check;
    if (!isStoneColour(st_color) || !onBoard(posx, posy)) return check;
    // The ko point is refused whichever colour asks; it is lifted by the next move or pass.
    if (QPoint(posx, posy) == rob_point_) return check;
    const int idx = index(posx, posy);
    if (colourAt(idx) != Empty) return check;

    // Captures are looked for before the mover's own liberties, since a move that takes stones is
    // legal even when it has no liberty until they are gone. Two neighbours of one enemy group
    // each add an entry; set_Stone sorts that out.
    const int other = gocolour::opposite(st_color);
    for (int n : neighbours(idx))
        if (colourAt(n) == other && !groupHasLiberty(n, idx)) check.capturedStarts.push_back(n);
    if (!check.capturedStarts.empty()) {
        check.legal = true;
        return check;
    }
    // Without a capture the new stone needs an empty neighbour, or a friendly group with a liberty
    // other than this point. Failing both, the move is suicide and stays illegal.
    for (int n : neighbours(idx)) {
        const int c = colourAt(n);
        if (c == Empty || (c == st_color && groupHasLiberty(n, idx))) {
            check.legal = true;
            break;
        }
    }
    return check;
}

bool TKXGoBoard::is_LegalMove(int posx, int posy, int st_color) const { return checkMove(posx, posy, st_color).legal; }

// The first entry of retvt is the verdict: (-1,-1) for a refused move, which changes nothing, or
// (1,1) for a played one, followed by the points of the captured stones.
void TKXGoBoard::set_Stone(int posx, int posy, int st_color, QList<QPoint>& retvt) {
    retvt.clear();
    const MoveCheck check = checkMove(posx, posy, st_color);
    if (!check.legal) {
        retvt.append({-1, -1});
        return;
    }
    const int idx = index(posx, posy);
    // Taken before the append, so numbers differ by one: the first move has st_num 0 in the
    // history and 1 on the board.
    const int moveNumber = static_cast<int>(play_history_.stone_id.size());
    the_board_[static_cast<size_t>(idx)].st_color = st_color;
    the_board_[static_cast<size_t>(idx)].st_num = moveNumber + 1;
    play_history_.stone_id.append(TKXGoStone(posx, posy, st_color, moveNumber));
    retvt.append({1, 1});

    QList<TKXGoStone> captured;
    const int other = gocolour::opposite(st_color);
    std::vector<int> group;
    for (int start : check.capturedStarts) {
        if (colourAt(start) != other) continue;  // already taken through an earlier neighbour
        group.clear();
        newStamp();
        collectGroup(start, other, group);
        for (int g : group) {
            TKXGoStone& point = the_board_[static_cast<size_t>(g)];
            (point.st_color == Black ? dead_black_ : dead_white_) += 1;
            const QPoint p = pointOf(g);
            // The copy keeps colour and number from before the point is emptied, because
            // undo_LastStep restores the stone from it.
            captured.append(TKXGoStone(p.x(), p.y(), point.st_color, point.st_num));
            point.st_color = Empty;
            retvt.append(p);
        }
    }

    // Single-stone ko: one stone taken by a lone stone whose only liberty is that point.
    ko_before_.append(rob_point_);
    // The old ko point has just been saved for undo; it must be cleared here, as a ko lasts for
    // one turn.
    rob_point_ = {-1, -1};
    if (captured.size() == 1) {
        const int taken = index(captured.front().pos_x, captured.front().pos_y);
        bool lone = true;
        // The taken point is now empty and is left out; every other neighbour must be an enemy
        // stone. A friendly neighbour or a second liberty means the new stone could not be retaken
        // as a ko.
        for (int n : neighbours(idx))
            if (n != taken && colourAt(n) != other) lone = false;
        if (lone) rob_point_ = captured.front().point();
    }
    play_history_.dead_groups.append(captured);
}

// A pass adds an entry to all three lists, with point (-1,-1) and no captures, so their indexes
// stay in step for undo. It also lifts the ko.
void TKXGoBoard::pass_One(int stcol) {
    ko_before_.append(rob_point_);
    rob_point_ = {-1, -1};
    play_history_.stone_id.append(TKXGoStone(-1, -1, stcol, static_cast<int>(play_history_.stone_id.size())));
    play_history_.dead_groups.append(QList<TKXGoStone>());
}

// Needs at least one move in the history, which play_Reback checks. A pass has no point on the
// board, so it changes only the lists and the ko.
void TKXGoBoard::undo_LastStep() {
    const qsizetype last = play_history_.stone_id.size() - 1;
    const TKXGoStone move = play_history_.stone_id[last];
    if (onBoard(move.pos_x, move.pos_y))
        the_board_[static_cast<size_t>(index(move.pos_x, move.pos_y))].st_color = Empty;
    if (last < play_history_.dead_groups.size()) {
        // Captured stones return with their old numbers, and the prisoner counts go down by the
        // same amount set_Stone added.
        for (const TKXGoStone& stone : play_history_.dead_groups[last]) {
            if (!onBoard(stone.pos_x, stone.pos_y)) continue;
            TKXGoStone& point = the_board_[static_cast<size_t>(index(stone.pos_x, stone.pos_y))];
            point.st_color = stone.st_color;
            point.st_num = stone.st_num;
            (stone.st_color == Black ? dead_black_ : dead_white_) -= 1;
        }
    }
    // The ko point goes back to what it was before the move, however short the
    // history: keeping the undone move's would let a pending ko be retaken at once.
    rob_point_ = ko_before_.size() == play_history_.stone_id.size() ? ko_before_.takeLast() : QPoint(-1, -1);
    // After taking one entry, the ko list should be as long as the history will be once this move
    // is deleted. If not, its entries no longer match the moves and are dropped; later undos then
    // restore no ko point.
    if (ko_before_.size() != last) ko_before_.clear();
    play_history_.delete_OneRecord(static_cast<int>(last));
}

// Returns the undone move's point first, then the stones that came back; a pass gives (-1,-1). An
// empty history gives an empty list. The points are gathered before undo_LastStep deletes the
// record.
QList<QPoint> TKXGoBoard::play_Reback() {
    QList<QPoint> result;
    if (play_history_.stone_id.isEmpty()) return result;
    const qsizetype last = play_history_.stone_id.size() - 1;
    result.append(play_history_.stone_id[last].point());
    if (last < play_history_.dead_groups.size())
        for (const TKXGoStone& stone : play_history_.dead_groups[last]) result.append(stone.point());
    undo_LastStep();
    return result;
}

// Sets a point directly, outside the rules: no legality check, no capture, no history entry, so
// undo does not know of it. Empty is accepted too, which is how clear_Stone works.
void TKXGoBoard::add_Stone(int posx, int posy, int st_color) {
    if (!onBoard(posx, posy) || !(isStoneColour(st_color) || st_color == Empty)) return;
    the_board_[static_cast<size_t>(index(posx, posy))].st_color = st_color;
}

void TKXGoBoard::clear_Stone(int posx, int posy) { add_Stone(posx, posy, Empty); }

int TKXGoBoard::get_StoneColor(int posx, int posy) const {
    return onBoard(posx, posy) ? colourAt(index(posx, posy)) : Empty;
}

// Off the board the answer is -1; on it, the number last stored for the point, whatever its colour
// now.
int TKXGoBoard::get_StoneNum(int posx, int posy) const {
    return onBoard(posx, posy) ? the_board_[static_cast<size_t>(index(posx, posy))].st_num : -1;
}

QList<TKXGoStone> TKXGoBoard::get_NowBoardStones() const {
    QList<TKXGoStone> stones;
    for (int idx = 0; idx < static_cast<int>(the_board_.size()); ++idx) {
        if (colourAt(idx) == Empty) continue;
        const QPoint p = pointOf(idx);
        stones.append(TKXGoStone(p.x(), p.y(), colourAt(idx)));
    }
    return stones;
}

// Looks at the four neighbours of this one point, not at the liberties of the whole group.
bool TKXGoBoard::is_HaveRoad(int posx, int posy) const {
    if (!onBoard(posx, posy)) return false;
    for (int n : neighbours(index(posx, posy)))
        if (colourAt(n) == Empty) return true;
    return false;
}

// ---- Counting ----

bool TKXGoBoard::countingStarted() const {
    const qsizetype points = static_cast<qsizetype>(the_board_.size());
    return board_calc_.size() == points && area_calc_.size() == points;
}

// Sets every ownership code back to neutral, so points marked as shared are forgotten. Dead marks
// in board_calc_ are kept.
void TKXGoBoard::ini_Calc() {
    dead_clblack_ = dead_clwhite_ = alive_double_ = 0;
    area_calc_.fill(CodeNeutral, static_cast<qsizetype>(the_board_.size()));
}

// Starts with every stone alive: -1 in board_calc_ means not dead, while a dead stone holds its
// own colour there.
void TKXGoBoard::calc_Start() {
    ini_Calc();
    board_calc_.fill(-1, static_cast<qsizetype>(the_board_.size()));
    calc_Result();
}

// The region of empty points and dead stones that holds start.
void TKXGoBoard::fillRegion(int start, std::vector<int>& region) const {
    // Uses the stamp calc_Result took, so points of earlier regions stay visited and no point
    // falls into two regions.
    region.clear();
    region.push_back(start);
    visit_st_[static_cast<size_t>(start)] = visit_stamp_;
    // The region serves as its own queue: points appended inside the loop are reached later by the
    // growing size.
    for (size_t i = 0; i < region.size(); ++i) {
        for (int n : neighbours(region[i])) {
            if (visit_st_[static_cast<size_t>(n)] == visit_stamp_) continue;
            if (colourAt(n) != Empty && board_calc_[n] == -1) continue;  // live stone: a boundary
            visit_st_[static_cast<size_t>(n)] = visit_stamp_;
            region.push_back(n);
        }
    }
}

// Every region of empty points and dead stones belongs to the one colour of
// the live stones around it; when none borders it, to the colour that
// surrounds its dead stones; else to nobody. Each region is judged whole: a
// walk that gave up at the first stone of a second colour would leave the
// rest of a shared region to one side.
void TKXGoBoard::calc_Result() {
    // One stamp covers the whole pass, which keeps a region from being judged again from another
    // of its points.
    newStamp();
    std::vector<int> region;
    const int points = static_cast<int>(the_board_.size());
    for (int idx = 0; idx < points; ++idx) {
        const bool dead = colourAt(idx) != Empty && board_calc_[idx] != -1;
        // Live stones start no region; they keep the neutral code that ini_Calc gave them.
        if ((colourAt(idx) != Empty && !dead) || visit_st_[static_cast<size_t>(idx)] == visit_stamp_) continue;
        fillRegion(idx, region);
        int liveBorder = 0;
        int deadInside = 0;
        for (int r : region) {
            // Colours are gathered as bits. A dead white stone votes for black, and this vote
            // counts only if no live stone borders the region.
            if (colourAt(r) != Empty) deadInside |= gocolour::opposite(colourAt(r));
            for (int n : neighbours(r))
                if (colourAt(n) != Empty && board_calc_[n] == -1) liveBorder |= colourAt(n);
        }
        const int owners = liveBorder != 0 ? liveBorder : deadInside;
        // Live black alone gives 1 and live white alone 2. Both together give 1 | 2 = 3, which is
        // no stone colour, so the region is neutral; so is an empty board with 0.
        const int owner = isStoneColour(owners) ? owners : CodeNeutral;
        for (int r : region) area_calc_[r] = owner;
    }
    calc_End();
}

// Recounts from the two arrays. A dead stone goes into its colour's dead count and not into the
// area, even though its point lies in the other side's region. Empty points with a neutral or
// shared code go to alive_double_.
void TKXGoBoard::calc_End() {
    dead_clblack_ = dead_clwhite_ = alive_double_ = area_black_ = area_white_ = black_count_ = white_count_ = 0;
    for (int idx = 0; idx < static_cast<int>(the_board_.size()); ++idx) {
        const int colour = colourAt(idx);
        const bool dead = board_calc_[idx] != -1;
        if (colour == Black) {
            ++(dead ? dead_clblack_ : black_count_);
        } else if (colour == White) {
            ++(dead ? dead_clwhite_ : white_count_);
        } else if (area_calc_[idx] == CodeBlack) {
            ++area_black_;
        } else if (area_calc_[idx] == CodeWhite) {
            ++area_white_;
        } else {
            ++alive_double_;
        }
    }
}

// Uses the map just to find dead stones; the areas still come from flooding regions. The map's
// ownership of empty points is not read.
void TKXGoBoard::calc_Start2(const QByteArray& obits) {
    calc_Start();
    for (int idx = 0; idx < static_cast<int>(the_board_.size()); ++idx) {
        const int colour = colourAt(idx);
        // clear_CalcDead toggles, so a stone already marked with its group must be skipped. With
        // two joined black stones both mapped to white, the first call marks both; a second call
        // would bring them back to life.
        if (colour == Empty || board_calc_[idx] != -1) continue;
        if (byteOwner(obits, idx) == gocolour::opposite(colour)) {
            const QPoint p = pointOf(idx);
            clear_CalcDead(p.x(), p.y());
        }
    }
    calc_End();
}

// Takes both dead stones and areas from the map, point by point, with no flooding. Compare
// calc_Start2, where one mapped stone can mark its neighbours too.
void TKXGoBoard::calc_Start(const QByteArray& obits) {
    ini_Calc();
    board_calc_.fill(-1, static_cast<qsizetype>(the_board_.size()));
    calc_End(obits);
}

// A stone is dead where the map names the other colour; an empty point
// belongs to the colour the map names. Both colours are read alike (1 black,
// 2 white, anything else nobody's), as the engine answers: a white stone on a
// nobody's point is not dead.
void TKXGoBoard::calc_End(const QByteArray& obits) {
    dead_clblack_ = dead_clwhite_ = alive_double_ = area_black_ = area_white_ = black_count_ = white_count_ = 0;
    for (int idx = 0; idx < static_cast<int>(the_board_.size()); ++idx) {
        const int colour = colourAt(idx);
        const int owner = byteOwner(obits, idx);
        if (colour != Empty) {
            // On a point mapped as 2, a black stone is dead and a white one alive; mapped as 0,
            // either is alive.
            const bool dead = owner == gocolour::opposite(colour);
            if (dead) {
                board_calc_[idx] = colour;
                area_calc_[idx] = owner;
            }
            if (colour == Black)
                ++(dead ? dead_clblack_ : black_count_);
            else
                ++(dead ? dead_clwhite_ : white_count_);
        } else if (owner == Black) {
            area_calc_[idx] = CodeBlack;
            ++area_black_;
        } else if (owner == White) {
            area_calc_[idx] = CodeWhite;
            ++area_white_;
        } else {
            // The code needs no writing here, since ini_Calc has already made it neutral.
            ++alive_double_;
        }
    }
}

// Marks every stone of colour reachable from idx through empty points and
// stones of that colour.
void TKXGoBoard::spread_CalcDead(int idx, int colour, int mark) {
    // The caller takes the stamp once for all neighbours, so an area reached through one of them
    // is not walked again through the next.
    if (visit_st_[static_cast<size_t>(idx)] == visit_stamp_) return;
    std::vector<int> stack{idx};
    visit_st_[static_cast<size_t>(idx)] = visit_stamp_;
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        if (colourAt(p) == colour) board_calc_[p] = mark;
        for (int n : neighbours(p)) {
            const int c = colourAt(n);
            // Stones of the other colour stop the walk, dead or not, but empty points let it pass.
            // Separate groups of one colour that share an open area are therefore marked together.
            if ((c == Empty || c == colour) && visit_st_[static_cast<size_t>(n)] != visit_stamp_) {
                visit_st_[static_cast<size_t>(n)] = visit_stamp_;
                stack.push_back(n);
            }
        }
    }
}

// Switches a stone between alive and dead, together with the stones of its colour reachable from
// it, then recounts. Off the board or on an empty point nothing happens.
void TKXGoBoard::clear_CalcDead(int posx, int posy) {
    if (!onBoard(posx, posy)) return;
    const int idx = index(posx, posy);
    const int colour = colourAt(idx);
    if (colour == Empty) return;
    if (!countingStarted()) calc_Start();
    // The clicked stone decides for all: the others are set to its new state, not toggled one by
    // one, so mixed stones end up alike.
    const int mark = board_calc_[idx] == -1 ? colour : -1;
    board_calc_[idx] = mark;
    newStamp();
    // Marked as visited first, so the walks from the neighbours do not come back through this
    // stone.
    visit_st_[static_cast<size_t>(idx)] = visit_stamp_;
    for (int n : neighbours(idx)) {
        const int c = colourAt(n);
        if (c == Empty || c == colour) spread_CalcDead(n, colour, mark);
    }
    // Ownership must be rebuilt from neutral, as regions change when stones die or revive. This
    // also removes the shared marks set by mark_DBAlive.
    ini_Calc();
    calc_Result();
}

// Switches one point between its normal and shared state and adjusts the totals in place, without
// a recount. Dead stones and neutral empty points are left alone and give MarkNone.
int TKXGoBoard::mark_DBAlive(int posx, int posy) {
    if (!onBoard(posx, posy)) return MarkNone;
    if (!countingStarted()) calc_Start();
    const int idx = index(posx, posy);
    const int colour = colourAt(idx);
    // The reference is taken after calc_Start, which refills area_calc_ and could otherwise leave
    // it pointing at old storage.
    int& code = area_calc_[idx];
    if (colour != Empty) {
        if (board_calc_[idx] != -1) return MarkNone;
        // A live stone shared: the other colour's area and the neutral count move together.
        int& otherArea = colour == Black ? area_white_ : area_black_;
        // A live stone is neutral after a count, so neutral means not yet shared here. Sharing a
        // black stone raises area_white_ and alive_double_ by one each; the second call takes both
        // back.
        if (code == CodeNeutral) {
            ++otherArea;
            ++alive_double_;
            code = colour == Black ? CodeBlackStoneShared : CodeWhiteStoneShared;
            return MarkShared;
        }
        --otherArea;
        --alive_double_;
        code = CodeNeutral;
        return MarkUnshared;
    }
    switch (code) {
    case CodeBlack:
        // The point leaves its owner's area for the neutral count. With area_black_ 30 and
        // alive_double_ 4, sharing gives 29 and 5, and the next call restores 30 and 4.
        --area_black_;
        ++alive_double_;
        code = CodeBlackShared;
        return MarkShared;
    case CodeWhite:
        --area_white_;
        ++alive_double_;
        code = CodeWhiteShared;
        return MarkShared;
    case CodeBlackShared:
        ++area_black_;
        --alive_double_;
        code = CodeBlack;
        return CodeBlack;
    case CodeWhiteShared:
        ++area_white_;
        --alive_double_;
        code = CodeWhite;
        return CodeWhite;
    default: return MarkNone;
    }
}

// ---- Variations and game information ----

void copy_KXGOGameInfo(const KXGO_GAMEINFO& source, KXGO_GAMEINFO& dest) {
    // Three fields of dest survive the copy: they are saved before the whole structure is
    // overwritten and put back afterwards.
    const QString keptId = dest.bk_id;
    const QString keptOther = dest.gm_otherinfo;
    const QString keptResult = dest.gm_result;
    dest = source;
    dest.bk_id = keptId;
    dest.gm_otherinfo = keptOther;
    dest.gm_result = keptResult;
}

TKXGoVaryObj::TKXGoVaryObj(int stindex, const QString& stinfo, const QList<TKXGoStone>& strecd,
                           const QList<Stone_Mark>& mkrecd) {
    set_VaryObj(stindex, stinfo, strecd, mkrecd);
}

void TKXGoVaryObj::set_VaryObj(int stindex, const QString& stinfo, const QList<TKXGoStone>& strecd,
                               const QList<Stone_Mark>& mkrecd) {
    stone_index = stindex;
    vary_textinfo = stinfo;
    vary_stlist = strecd;
    vary_mklist = mkrecd;
}

// Empties the stones and marks; the move index and the text stay.
void TKXGoVaryObj::clear_Objs() {
    vary_stlist.clear();
    vary_mklist.clear();
}

int TKXGoVaryListMng::add_varyobj(const TKXGoVaryObj& newobj) {
    // Several variations can hang on one move index; they keep the order in which they were added.
    // The first one for an index creates its list.
    VaryObj_ListMap_[newobj.stone_index].append(newobj);
    return 1;
}

// Gives nullptr when the move has no variations. The pointer leads into the map itself, so it must
// not be kept past a clear or set_List.
const QList<TKXGoVaryObj>* TKXGoVaryListMng::get_varyobj(int stidx) const {
    const auto it = VaryObj_ListMap_.find(stidx);
    return it == VaryObj_ListMap_.end() ? nullptr : &it->second;
}

void TKXGoVaryListMng::delete_allvaryobj() { VaryObj_ListMap_.clear(); }

void TKXGoVaryListMng::clear_allvaryobj() { VaryObj_ListMap_.clear(); }

void TKXGoVaryListMng::set_List(const TKXGoVaryListMng* listobj) {
    // Null or the list itself leaves the contents as they are; anything else replaces them whole,
    // with no merging.
    if (!listobj || listobj == this) return;
    VaryObj_ListMap_ = listobj->VaryObj_ListMap_;
}
