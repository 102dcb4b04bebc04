/*
 * Holds the chess position and its rules: laying out pieces, testing moves, playing and taking
 * them back, and judging repetition and quiet play. Squares run x 0 to 8 and y 0 to 9, black at
 * the top and red at the bottom. go_Stone tests the movement, places the piece, puts it back if
 * its own general is then exposed, and otherwise records and judges it; go_OneBackSt undoes that
 * from the history. The general positions must follow every move of a general, because the check
 * tests read them instead of searching the board.
 */
#include "CKXCCBoard.h"

#include "platform/LanguageTexts.h"

#include <cstdlib>

namespace cchess {

namespace {

constexpr qint32 otherColour(qint32 colour) { return colour == KXCC_COL_RD ? KXCC_COL_BK : KXCC_COL_RD; }

constexpr int sign(int v) { return (v > 0) - (v < 0); }

// Columns 3 to 5, with rows 0 to 2 for black and 7 to 9 for red; any other colour has no palace.
bool inPalace(qint32 colour, QPoint p) {
    if (p.x() < 3 || p.x() > 5) return false;
    if (colour == KXCC_COL_BK) return p.y() >= 0 && p.y() <= 2;
    if (colour == KXCC_COL_RD) return p.y() >= 7 && p.y() <= 9;
    return false;
}

// Kinds that can take the general and so give check.
bool isAttackerKind(qint32 kind) {
    return kind == KXCC_BING || kind == KXCC_CHE || kind == KXCC_MA || kind == KXCC_PAO;
}

// The row's place in the table plus one is the piece number that eat_st and atk_st refer to, so
// the order of the rows matters.
struct StartPiece {
    qint32 kind;
    QPoint red;
};

// Red's pieces 1..16 of the starting position; black's stand point-mirrored.
constexpr std::array<StartPiece, 16> kStartPieces{{
    {KXCC_JIANG, {4, 9}},
    {KXCC_SHI, {3, 9}},
    {KXCC_SHI, {5, 9}},
    {KXCC_XIANG, {2, 9}},
    {KXCC_XIANG, {6, 9}},
    {KXCC_MA, {1, 9}},
    {KXCC_MA, {7, 9}},
    {KXCC_CHE, {0, 9}},
    {KXCC_CHE, {8, 9}},
    {KXCC_PAO, {1, 7}},
    {KXCC_PAO, {7, 7}},
    {KXCC_BING, {0, 6}},
    {KXCC_BING, {2, 6}},
    {KXCC_BING, {4, 6}},
    {KXCC_BING, {6, 6}},
    {KXCC_BING, {8, 6}},
}};

constexpr std::array<QPoint, 4> kOrthogonal{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<QPoint, 8> kHorseSteps{{{2, 1}, {-2, 1}, {2, -1}, {-2, -1}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}}};
constexpr std::array<QPoint, 4> kDiagonal{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
constexpr std::array<QPoint, 4> kElephantSteps{{{2, 2}, {-2, 2}, {2, -2}, {-2, -2}}};

}  // namespace

TKXCCBoard::TKXCCBoard(const platform::LanguageTexts& texts) : texts_(texts) {
    chkOrEtBefore_.reserve(512);
    clear_Board();
}

// ---- positions ------------------------------------------------------------

void TKXCCBoard::clear_Board() {
    add_stones.clear();
    for (CXCCStone& square : the_borad) square = CXCCStone();
    play_history.clear_allcont();
    chkOrEtBefore_.clear();
    Have_King_R = Have_King_B = false;
    BKJIANG_POS = REDJIANG_POS = QPoint(-1, -1);
    AddStCt_Rd_Shi = AddStCt_Rd_Xiang = AddStCt_Rd_Ma = AddStCt_Rd_Che = AddStCt_Rd_Pao = AddStCt_Rd_Bing = 0;
    AddStCt_Bk_Shi = AddStCt_Bk_Xiang = AddStCt_Bk_Ma = AddStCt_Bk_Che = AddStCt_Bk_Pao = AddStCt_Bk_Bing = 0;
    Be_SysJdg_AllRd = false;
    LastStp_ChkOrEt = 0;
}

void TKXCCBoard::ini_StoneToBoard() {
    clear_Board();
    for (size_t n = 0; n < kStartPieces.size(); ++n) {
        const StartPiece& piece = kStartPieces[n];
        const qint32 number = static_cast<qint32>(n) + 1;
        // Index 7 is the chariot at (0,9): red gets number 8 there and black gets number 8 at the
        // mirrored point (8,0).
        at(piece.red) = CXCCStone(piece.kind, KXCC_COL_RD, KXCC_COL_RD * 100 + number);
        at(get_CCFlipPos(piece.red)) = CXCCStone(piece.kind, KXCC_COL_BK, KXCC_COL_BK * 100 + number);
    }
    REDJIANG_POS = QPoint(4, 9);
    BKJIANG_POS = QPoint(4, 0);
    Have_King_R = Have_King_B = true;
}

void TKXCCBoard::ini_BoardByAddStones(std::span<const CXCCStone> stones) {
    clear_Board();
    Be_SysJdg_AllRd = true;
    for (const CXCCStone& stone : stones) {
        const bool realKind = stone.c_type >= KXCC_JIANG && stone.c_type <= KXCC_BING;
        const bool realColour = stone.c_col == KXCC_COL_RD || stone.c_col == KXCC_COL_BK;
        // Entries with an unknown kind, colour or square are skipped without notice. The placement
        // rules are not applied, a later stone on the same square replaces the earlier one, and
        // add_stones stays empty, so del_LastAddOneStone cannot take these stones back.
        if (!realKind || !realColour || !is_CCBoardPos(stone.c_pos)) continue;
        at(stone.c_pos) = stone;
        if (stone.c_type == KXCC_JIANG) {
            jiangPosRef(stone.c_col) = stone.c_pos;
            (stone.c_col == KXCC_COL_RD ? Have_King_R : Have_King_B) = true;
        }
    }
}

QList<CXCCStone> TKXCCBoard::get_NowBoardStones() const {
    QList<CXCCStone> stones;
    for (int x = 0; x < KXCC_BOARD_W; ++x) {
        for (int y = 0; y < KXCC_BOARD_H; ++y) {
            const QPoint p(x, y);
            const CXCCStone& square = at(p);
            if ((square.c_col == KXCC_COL_RD || square.c_col == KXCC_COL_BK) && square.c_type > 0) {
                stones.append(square);
                // The position is stamped on the copy, because placeMove moves a stone without
                // updating its c_pos.
                stones.last().c_pos = p;
            }
        }
    }
    return stones;
}

int TKXCCBoard::pieceSquares(qint32 colour, PieceSquares& out) const {
    int count = 0;
    if (colour != KXCC_COL_RD && colour != KXCC_COL_BK) return 0;
    for (int x = 0; x < KXCC_BOARD_W; ++x) {
        for (int y = 0; y < KXCC_BOARD_H; ++y) {
            // Squares lie column after column: (4,9) is entry 4 * 10 + 9 = 49.
            const CXCCStone& square = the_borad[static_cast<size_t>(x * KXCC_BOARD_H + y)];
            if (square.c_col == colour && square.c_type >= KXCC_JIANG && square.c_type <= KXCC_BING)
                out[static_cast<size_t>(count++)] = QPoint(x, y);
        }
    }
    return count;
}

void TKXCCBoard::get_OneColAllStone(qint32 colour, QList<QPoint>* list) const {
    if (!list) return;
    list->clear();
    PieceSquares squares;
    const int count = pieceSquares(colour, squares);
    for (int i = 0; i < count; ++i) list->append(squares[static_cast<size_t>(i)]);
}

const CXCCStone& TKXCCBoard::stoneAt(QPoint square) const {
    static const CXCCStone empty;
    return is_CCBoardPos(square) ? at(square) : empty;
}

// A general not yet placed reads as (-1,-1), as does an unknown colour. After a capture the old
// square stays here, so haveKing is what tells whether the general still stands.
QPoint TKXCCBoard::jiangPos(qint32 colour) const {
    if (colour == KXCC_COL_RD) return REDJIANG_POS;
    if (colour == KXCC_COL_BK) return BKJIANG_POS;
    return QPoint(-1, -1);
}

bool TKXCCBoard::haveKing(qint32 colour) const {
    if (colour == KXCC_COL_RD) return Have_King_R;
    if (colour == KXCC_COL_BK) return Have_King_B;
    return false;
}

// ---- set-up mode ----------------------------------------------------------

bool TKXCCBoard::can_AddJiang(qint32 colour, QPoint square) const {
    if (!inPalace(colour, square)) return false;
    const QPoint pos = jiangPos(colour);
    return !haveKing(colour) && (pos.x() < 0 || pos.y() < 0);
}

bool TKXCCBoard::can_AddShi(qint32 colour, QPoint square) {
    if (!inPalace(colour, square)) return false;
    // The palace's corners and centre.
    const int dx = square.x() - 4;
    // The distance is taken from the palace centre, (4,1) or (4,8): black's (3,0) gives 1 and 1
    // and passes, (4,0) gives 0 and 1 and fails.
    const int dy = square.y() - (colour == KXCC_COL_BK ? 1 : 8);
    return std::abs(dx) == std::abs(dy);
}

bool TKXCCBoard::can_AddXiang(qint32 colour, QPoint square) {
    if (square.x() % 2 != 0) return false;
    const int y = square.y();
    if (colour == KXCC_COL_BK) return y == 0 || y == 2 || y == 4;
    if (colour == KXCC_COL_RD) return y == 5 || y == 7 || y == 9;
    return false;
}

// A soldier over the river may stand anywhere. On its own half it stands on its starting row or
// one ahead, in an even column, and cannot have moved sideways, so a column can hold just one: a
// black soldier on (2,3) rules out (2,4).
bool TKXCCBoard::can_AddBing(qint32 colour, QPoint square) const {
    const int x = square.x();
    const int y = square.y();
    const auto ownSoldierAt = [&](int yy) {
        const CXCCStone& s = at(QPoint(x, yy));
        return s.c_type == KXCC_BING && s.c_col == colour;
    };
    if (colour == KXCC_COL_BK) {
        if (y >= 5) return true;
        if (y <= 2 || x % 2 != 0) return false;
        return !ownSoldierAt(y == 3 ? 4 : 3);
    }
    if (colour == KXCC_COL_RD) {
        if (y <= 4) return true;
        if (y >= 7 || x % 2 != 0) return false;
        return !ownSoldierAt(y == 5 ? 6 : 5);
    }
    return false;
}

// Places a set-up piece under the rules of its kind and changes nothing when it refuses. An
// occupied square is refused, not replaced. Horse, chariot and cannon may stand on any empty
// point.
bool TKXCCBoard::add_OneStoneInBD(const CXCCStone& piece, QPoint square) {
    if (!is_CCBoardPos(square) || piece.c_type <= 0) return false;
    if (piece.c_col != KXCC_COL_RD && piece.c_col != KXCC_COL_BK) return false;
    if (hasPiece(square)) return false;
    bool allowed = false;
    switch (piece.c_type) {
    case KXCC_JIANG: allowed = can_AddJiang(piece.c_col, square); break;
    case KXCC_SHI: allowed = can_AddShi(piece.c_col, square); break;
    case KXCC_XIANG: allowed = can_AddXiang(piece.c_col, square); break;
    case KXCC_BING: allowed = can_AddBing(piece.c_col, square); break;
    case KXCC_MA:
    case KXCC_CHE:
    case KXCC_PAO: allowed = true; break;
    default: allowed = false;
    }
    if (!allowed) return false;
    CXCCStone placed = piece;
    placed.c_pos = square;
    at(square) = placed;
    add_stones.append(placed);
    if (piece.c_type == KXCC_JIANG) {
        jiangPosRef(piece.c_col) = square;
        (piece.c_col == KXCC_COL_RD ? Have_King_R : Have_King_B) = true;
    }
    return true;
}

CXCCStone TKXCCBoard::del_LastAddOneStone() {
    if (add_stones.isEmpty()) return CXCCStone();
    const CXCCStone removed = add_stones.takeLast();
    if (is_CCBoardPos(removed.c_pos)) {
        CXCCStone& square = at(removed.c_pos);
        square.c_type = -1;
        square.c_col = -1;
        square.c_id = 0;
    }
    if (removed.c_type == KXCC_JIANG) {
        // Position and flag are both reset, since can_AddJiang refuses a new general while either
        // still says there is one.
        jiangPosRef(removed.c_col) = QPoint(-1, -1);
        (removed.c_col == KXCC_COL_RD ? Have_King_R : Have_King_B) = false;
    }
    return removed;
}

qint32 TKXCCBoard::is_ValidAddStones() const {
    // Tested first, because is_MianJiang answers false when a general is missing and the position
    // would pass as valid.
    if (!Have_King_R || !Have_King_B) return -2;
    if (is_MianJiang()) return -1;
    return 1;
}

// ---- movement tests ---------------------------------------------------------

int TKXCCBoard::piecesBetween(QPoint from, QPoint to) const {
    // Needs from and to on one row, column or diagonal, as p would otherwise step past the target
    // without ever meeting it. Both ends are left out: from (1,7) to (1,4) the rows 6 and 5 are
    // counted.
    const QPoint step(sign(to.x() - from.x()), sign(to.y() - from.y()));
    int count = 0;
    for (QPoint p = from + step; p != to; p += step)
        if (hasPiece(p)) ++count;
    return count;
}

qint32 TKXCCBoard::landingResult(QPoint to, bool mayTakeJiang) const {
    const CXCCStone& target = at(to);
    if (!target.hasPiece()) return KXCC_MV_MOVE;
    if (mayTakeJiang && target.c_type == KXCC_JIANG) return KXCC_MV_EATJIANG;
    return KXCC_MV_EAT;
}

qint32 TKXCCBoard::go_BingStep(QPoint from, QPoint to) const {
    const qint32 colour = at(from).c_col;
    // Black soldiers move towards higher rows and have crossed from row 5 on, red ones towards
    // lower rows and have crossed from row 4 on. A red soldier on (2,4) may go to (2,3), (1,4) or
    // (3,4); on (2,5) only to (2,4).
    int forward = 0;
    bool crossed = false;
    if (colour == KXCC_COL_BK) {
        forward = 1;
        crossed = from.y() >= 5;
    } else if (colour == KXCC_COL_RD) {
        forward = -1;
        crossed = from.y() <= 4;
    } else {
        return KXCC_MV_ILLEGAL;
    }
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const bool ahead = dx == 0 && dy == forward;
    const bool sideways = crossed && dy == 0 && std::abs(dx) == 1;
    return ahead || sideways ? landingResult(to, true) : KXCC_MV_ILLEGAL;
}

qint32 TKXCCBoard::go_CheStep(QPoint from, QPoint to) const {
    if (from.x() != to.x() && from.y() != to.y()) return KXCC_MV_ILLEGAL;
    return piecesBetween(from, to) == 0 ? landingResult(to, true) : KXCC_MV_ILLEGAL;
}

qint32 TKXCCBoard::go_MaStep(QPoint from, QPoint to) const {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // The leg is the square next to the horse along the longer side of its step: from (1,9) to
    // (2,7) it is (1,8), and a piece there blocks the move.
    QPoint leg;
    if (std::abs(dx) == 2 && std::abs(dy) == 1)
        leg = QPoint(from.x() + dx / 2, from.y());
    else if (std::abs(dx) == 1 && std::abs(dy) == 2)
        leg = QPoint(from.x(), from.y() + dy / 2);
    else
        return KXCC_MV_ILLEGAL;
    return hasPiece(leg) ? KXCC_MV_ILLEGAL : landingResult(to, true);
}

qint32 TKXCCBoard::go_PaoStep(QPoint from, QPoint to) const {
    if (from.x() != to.x() && from.y() != to.y()) return KXCC_MV_ILLEGAL;
    const int screens = piecesBetween(from, to);
    // Without a screen the cannon moves but cannot capture; with exactly one it captures but
    // cannot land on an empty point.
    if (screens == 0) return hasPiece(to) ? KXCC_MV_ILLEGAL : KXCC_MV_MOVE;
    if (screens == 1) return hasPiece(to) ? landingResult(to, true) : KXCC_MV_ILLEGAL;
    return KXCC_MV_ILLEGAL;
}

qint32 TKXCCBoard::go_JiangStep(QPoint from, QPoint to) const {
    const int distance = std::abs(to.x() - from.x()) + std::abs(to.y() - from.y());
    // A distance of 1 leaves just the four straight steps. The palace is tested at the target, and
    // facing generals are left to the callers that try the move on the board.
    if (distance != 1 || !inPalace(at(from).c_col, to)) return KXCC_MV_ILLEGAL;
    return landingResult(to, false);
}

qint32 TKXCCBoard::go_ShiStep(QPoint from, QPoint to) const {
    if (std::abs(to.x() - from.x()) != 1 || std::abs(to.y() - from.y()) != 1) return KXCC_MV_ILLEGAL;
    if (!inPalace(at(from).c_col, to)) return KXCC_MV_ILLEGAL;
    return landingResult(to, false);
}

qint32 TKXCCBoard::go_XiangStep(QPoint from, QPoint to) const {
    if (std::abs(to.x() - from.x()) != 2 || std::abs(to.y() - from.y()) != 2) return KXCC_MV_ILLEGAL;
    const qint32 colour = at(from).c_col;
    const bool ownHalf = (colour == KXCC_COL_BK && to.y() < 5) || (colour == KXCC_COL_RD && to.y() > 4);
    // Both offsets are 2, so the midpoint is exact: from (2,9) to (4,7) it is (3,8). A piece there
    // blocks the move.
    if (!ownHalf || hasPiece((from + to) / 2)) return KXCC_MV_ILLEGAL;
    return landingResult(to, false);
}

// Applies the movement rules alone, not whether the mover's general ends up in check. The per-kind
// tests rely on what is settled here: both squares on the board and different from each other, a
// piece of the given kind on the first, and no piece of its own colour on the target.
qint32 TKXCCBoard::stepTest(qint32 kind, QPoint from, QPoint to) const {
    if (!is_CCBoardPos(from) || !is_CCBoardPos(to) || from == to) return KXCC_MV_ILLEGAL;
    const CXCCStone& piece = at(from);
    if (piece.c_col == at(to).c_col || piece.c_type != kind || piece.c_col < 1) return KXCC_MV_ILLEGAL;
    switch (kind) {
    case KXCC_BING: return go_BingStep(from, to);
    case KXCC_CHE: return go_CheStep(from, to);
    case KXCC_MA: return go_MaStep(from, to);
    case KXCC_PAO: return go_PaoStep(from, to);
    case KXCC_JIANG: return go_JiangStep(from, to);
    case KXCC_SHI: return go_ShiStep(from, to);
    case KXCC_XIANG: return go_XiangStep(from, to);
    default: return KXCC_MV_ILLEGAL;
    }
}

qint32 TKXCCBoard::get_StepResult(QPoint from, QPoint to) const {
    if (!is_CCBoardPos(from) || !is_CCBoardPos(to)) return KXCC_MV_ILLEGAL;
    const CXCCStone& piece = at(from);
    if (!piece.hasPiece() || piece.c_type == KXCC_JIANG) return KXCC_MV_ILLEGAL;
    return stepTest(piece.c_type, from, to);
}

// ---- check and facing generals ------------------------------------------------

bool TKXCCBoard::is_MianJiang() const {
    // Missing generals have off-board positions and make this false. With generals on (4,0) and
    // (4,9) rows 1 to 8 of column 4 are scanned, and one piece there is enough to separate them.
    const QPoint red = REDJIANG_POS;
    const QPoint black = BKJIANG_POS;
    if (!is_CCBoardPos(red) || !is_CCBoardPos(black)) return false;
    if (red.x() <= 2 || red.y() <= 6 || black.x() <= 2) return false;
    if (red.x() != black.x() || black.y() >= red.y()) return false;
    for (int y = black.y() + 1; y < red.y(); ++y)
        if (hasPiece(QPoint(red.x(), y))) return false;
    return true;
}

// True when the general of this colour is under attack, so it means check, not a lost game.
// Without a general on the board it is false.
bool TKXCCBoard::is_WillLose(qint32 colour) const {
    if (colour != KXCC_COL_RD && colour != KXCC_COL_BK) return false;
    const QPoint jiang = jiangPos(colour);
    if (jiang.x() < 3 || jiang.x() > 5 || !is_CCBoardPos(jiang)) return false;
    return is_JiangAttackedBy(jiang, otherColour(colour));
}

// Whether a soldier, chariot, horse or cannon of the attacker's colour could
// take the general on the square: the movement tests of those kinds, looked
// at from the general's side.
bool TKXCCBoard::is_JiangAttackedBy(QPoint jiang, qint32 attacker) const {
    const CXCCStone& target = at(jiang);
    if (target.c_type != KXCC_JIANG || !target.hasPiece() || target.c_col == attacker) return false;
    const auto holds = [&](QPoint p, qint32 kind) {
        const CXCCStone& s = at(p);
        return s.c_type == kind && s.c_col == attacker;
    };
    // Chariot: the first piece on a line; cannon: the second.
    for (const QPoint step : kOrthogonal) {
        int seen = 0;
        for (QPoint p = jiang + step; is_CCBoardPos(p); p += step) {
            if (!hasPiece(p)) continue;
            ++seen;
            // A chariot needs an open line, a cannon exactly one screen. With the general on
            // (4,9), a piece on (4,7), a cannon on (4,2) and nothing else between, seen is 2 at
            // the cannon and it gives check.
            if (seen == 1 && holds(p, KXCC_CHE)) return true;
            if (seen == 2) {
                if (holds(p, KXCC_PAO)) return true;
                break;
            }
        }
    }
    for (const QPoint step : kHorseSteps) {
        // The step is the horse's move onto the general, so the horse stands one step back and the
        // leg is measured from the horse, not from the general: general (4,9), step (1,2), horse
        // (3,7), leg (3,8).
        const QPoint horse = jiang - step;
        if (!is_CCBoardPos(horse) || !holds(horse, KXCC_MA)) continue;
        const QPoint leg = std::abs(step.x()) == 2 ? QPoint(horse.x() + step.x() / 2, horse.y())
                                                   : QPoint(horse.x(), horse.y() + step.y() / 2);
        if (!hasPiece(leg)) return true;
    }
    // Soldier: one step forward onto the general, or sideways once across the river.
    const int forward = attacker == KXCC_COL_BK ? 1 : -1;
    const QPoint behind(jiang.x(), jiang.y() - forward);
    if (is_CCBoardPos(behind) && holds(behind, KXCC_BING)) return true;
    // A soldier attacking sideways shares the general's row, so that row tells whether the soldier
    // has crossed.
    const bool acrossRiver = attacker == KXCC_COL_BK ? jiang.y() >= 5 : jiang.y() <= 4;
    if (acrossRiver) {
        for (const int dx : {-1, 1}) {
            const QPoint side(jiang.x() + dx, jiang.y());
            if (is_CCBoardPos(side) && holds(side, KXCC_BING)) return true;
        }
    }
    return false;
}

// ---- legal destinations -----------------------------------------------------------

void TKXCCBoard::placeMove(QPoint from, QPoint to, const CXCCStone& moving) {
    // The moving stone must be passed as a copy, not as a reference to the source square, because
    // that square is emptied before c_type is read. History and the general flags are left alone.
    at(to) = moving;
    at(from).ini_StData();
    if (moving.c_type == KXCC_JIANG) jiangPosRef(moving.c_col) = to;
}

void TKXCCBoard::restoreMove(QPoint from, QPoint to, const CXCCStone& moving, const CXCCStone& former) {
    at(from) = moving;
    at(to) = former;
    if (moving.c_type == KXCC_JIANG) jiangPosRef(moving.c_col) = from;
}

bool TKXCCBoard::leavesOwnJiangSafe(QPoint from, QPoint to) {
    // The move is tried on the real board and taken back before returning, which is why this
    // method cannot be const. Both stones are copied first, as both squares get overwritten.
    const CXCCStone moving = at(from);
    const CXCCStone former = at(to);
    placeMove(from, to, moving);
    const bool safe = !is_WillLose(moving.c_col) && !is_MianJiang();
    restoreMove(from, to, moving, former);
    return safe;
}

// Calls visit for each target that passes the movement test and leaves the mover's own general
// neither attacked nor facing the other. The trial move is already undone when visit runs, and
// visit ends the search by returning false. An empty or off-board square gives no calls.
template <typename Visit>
void TKXCCBoard::forEachLegalDestination(QPoint from, Visit&& visit) {
    if (!is_CCBoardPos(from) || !hasPiece(from)) return;
    const qint32 kind = at(from).c_type;
    // Tries one candidate; false when the visitor wants to stop.
    const auto tryCandidate = [&](QPoint to) {
        if (!is_CCBoardPos(to) || stepTest(kind, from, to) == KXCC_MV_ILLEGAL) return true;
        return !leavesOwnJiangSafe(from, to) || visit(to);
    };
    const auto trySteps = [&](const auto& steps) {
        for (const QPoint step : steps)
            if (!tryCandidate(from + step)) return false;
        return true;
    };
    switch (kind) {
    case KXCC_BING:
    case KXCC_JIANG: trySteps(kOrthogonal); break;
    case KXCC_MA: trySteps(kHorseSteps); break;
    case KXCC_SHI: trySteps(kDiagonal); break;
    case KXCC_XIANG: trySteps(kElephantSteps); break;
    case KXCC_CHE:
    case KXCC_PAO: {
        // Past the first piece (chariot) or the second (cannon) of a line
        // the movement test fails, so the line ends there.
        const int lastPiece = kind == KXCC_CHE ? 1 : 2;
        for (const QPoint step : kOrthogonal) {
            int seen = 0;
            for (QPoint to = from + step; is_CCBoardPos(to); to += step) {
                if (!tryCandidate(to)) return;
                // Tested after the candidate, so the last piece of the line is itself tried as a
                // capture. A cannon passes its screen this way and stops at the next piece.
                if (hasPiece(to) && ++seen == lastPiece) break;
            }
        }
        break;
    }
    default: break;
    }
}

int TKXCCBoard::legalDestinations(QPoint square, Destinations& out) {
    int count = 0;
    forEachLegalDestination(square, [&](QPoint to) {
        out[static_cast<size_t>(count++)] = to;
        return true;
    });
    return count;
}

QList<QPoint> TKXCCBoard::get_StoneMoves(QPoint square) {
    Destinations destinations;
    const int count = legalDestinations(square, destinations);
    return QList<QPoint>(destinations.begin(), destinations.begin() + count);
}

bool TKXCCBoard::hasLegalMove(qint32 colour) {
    PieceSquares squares;
    const int count = pieceSquares(colour, squares);
    // One legal target is enough: returning false ends the inner search and found ends the loop. A
    // colour without pieces has no move.
    bool found = false;
    for (int i = 0; i < count && !found; ++i) {
        forEachLegalDestination(squares[static_cast<size_t>(i)], [&](QPoint) {
            found = true;
            return false;
        });
    }
    return found;
}

// ---- playing ------------------------------------------------------------------

CCStoneIdList TKXCCBoard::get_AttackedIds(QPoint movedTo, qint32 opponent) const {
    CCStoneIdList ids;
    const TKXCCHistory& history = play_history;
    const qsizetype lookBack = KXCC_HIS_LOOKBACK - 1;
    // Runs before the new move is recorded, so the newest history entry is the opponent's and the
    // odd offsets 1, 3 and 5 are the opponent's moves. A move by a general counts as no attack.
    if (history.count() < lookBack || at(movedTo).c_type == KXCC_JIANG) return ids;
    // The squares the opponent used in its last three moves, in board order.
    std::array<int, 6> squares{};
    size_t used = 0;
    for (qsizetype i = 1; i <= lookBack; i += 2) {
        const CXCCMovPs& mv = history.stone_movs[static_cast<size_t>(history.count() - i)];
        for (const QPoint p : {mv.src_pos, mv.dst_pos}) {
            if (!is_CCBoardPos(p)) continue;
            // Kept sorted and without repeats.
            const int idx = index(p);
            size_t at = 0;
            while (at < used && squares[at] < idx) ++at;
            if (at < used && squares[at] == idx) continue;
            for (size_t k = used; k > at; --k) squares[k] = squares[k - 1];
            squares[at] = idx;
            ++used;
        }
    }
    for (size_t i = 0; i < used; ++i) {
        const QPoint p(squares[i] / KXCC_BOARD_H, squares[i] % KXCC_BOARD_H);
        const CXCCStone& target = at(p);
        if (target.c_col != opponent || target.c_type <= KXCC_JIANG || target.c_type > KXCC_BING) continue;
        if (get_StepResult(movedTo, p) != KXCC_MV_ILLEGAL && is_CCStoneId(target.c_id)) ids.append(target.c_id);
    }
    return ids;
}

void TKXCCBoard::recordMove(const CXCCMovPs& move, const CXCCStone& former) {
    // The value from before this move is saved first, so LastStp_ChkOrEt must be changed only
    // after this call. The three lists grow together and go_OneBackSt shortens them together.
    chkOrEtBefore_.push_back(LastStp_ChkOrEt);
    play_history.stone_movs.push_back(move);
    play_history.dead_rec.push_back(former);
}

// Plays a move and returns its result code, with the board unchanged on KXCC_MV_ILLEGAL. Whose
// turn it is is not tested here and is up to the caller. Once a general has been captured, further
// moves are refused until that capture is taken back.
qint32 TKXCCBoard::go_Stone(QPoint scpos, QPoint dstpos) {
    if (!Have_King_R || !Have_King_B) return KXCC_MV_ILLEGAL;
    if (!is_CCBoardPos(scpos) || !is_CCBoardPos(dstpos)) return KXCC_MV_ILLEGAL;
    const CXCCStone moving = at(scpos);
    const CXCCStone former = at(dstpos);
    if (!moving.hasPiece()) return KXCC_MV_ILLEGAL;

    qint32 result = stepTest(moving.c_type, scpos, dstpos);
    if (result == KXCC_MV_ILLEGAL) return KXCC_MV_ILLEGAL;

    CXCCMovPs record(scpos, dstpos);
    // Taking the general ends the game, so the mover's own safety and the repetition rules are not
    // examined. Clearing the flag is what makes later calls refuse.
    if (result == KXCC_MV_EATJIANG) {
        placeMove(scpos, dstpos, moving);
        record.eat_st = former.c_id;
        recordMove(record, former);
        LastStp_ChkOrEt = static_cast<qint32>(play_history.count());
        (former.c_col == KXCC_COL_RD ? Have_King_R : Have_King_B) = false;
        return KXCC_MV_EATJIANG;
    }

    placeMove(scpos, dstpos, moving);
    const qint32 mover = moving.c_col;
    const qint32 opponent = otherColour(mover);
    if (is_MianJiang() || is_WillLose(mover)) {
        restoreMove(scpos, dstpos, moving, former);
        return KXCC_MV_ILLEGAL;
    }
    // The moved piece's own threat is tried first; is_WillLose adds a check opened by moving out
    // of another piece's line.
    const bool givesCheck =
        (isAttackerKind(moving.c_type) && stepTest(moving.c_type, dstpos, jiangPos(opponent)) == KXCC_MV_EATJIANG) ||
        is_WillLose(opponent);
    const bool opponentCanMove = hasLegalMove(opponent);

    record.atk_st = get_AttackedIds(dstpos, opponent);
    record.is_chk = givesCheck;
    record.eat_st = former.is_RealStone() ? former.c_id : 0;
    recordMove(record, former);
    const qint32 count = static_cast<qint32>(play_history.count());

    // No legal reply is reported the same way whether or not the opponent stands in check, and no
    // repetition is judged.
    if (!opponentCanMove) {
        LastStp_ChkOrEt = count;
        return KXCC_MV_NOMOVE;
    }
    if (givesCheck) result = KXCC_MV_CHECK;
    // Holds the ply of the last check or capture. It is set before the judging below, so such a
    // move restarts the quiet-move count at 0.
    if (givesCheck || is_CCStoneId(record.eat_st)) LastStp_ChkOrEt = count;

    CXCCMovPs& recorded = play_history.stone_movs.back();
    recorded.mv_rule_sysjdg = get_MvRuleInfo(&recorded.mv_rule_pmt, &recorded.mv_rule_rst);
    // Loss codes are the higher ones and would pass the draw test too, so they are tested first.
    if (recorded.mv_rule_sysjdg >= KXCC_JDG_LOSE_LOOPCHECK) return KXCC_MV_RULELOSE;
    if (recorded.mv_rule_sysjdg >= KXCC_JDG_DRAW_LOOP) return KXCC_MV_RULEDRAW;
    return result;
}

// Takes back the last move, or returns false and changes nothing when there is none. Every output
// pointer may be null. dstst gets the captured stone and srcst the one that moved.
bool TKXCCBoard::go_OneBackSt(QPoint* dstpos, QPoint* srspos, CXCCStone* dstst, CXCCStone* srcst, CXCCMovPs* lstmv) {
    std::vector<CXCCMovPs>& moves = play_history.stone_movs;
    std::vector<CXCCStone>& dead = play_history.dead_rec;
    if (moves.empty() || dead.empty() || moves.size() != dead.size()) return false;
    const QPoint src = moves.back().src_pos;
    const QPoint dst = moves.back().dst_pos;
    if (!is_CCBoardPos(src) || !is_CCBoardPos(dst)) return false;
    const CXCCStone captured = dead.back();
    const CXCCStone moved = at(dst);
    if (dstst) *dstst = captured;
    if (srcst) *srcst = moved;
    if (dstpos) *dstpos = dst;
    if (srspos) *srspos = src;

    moves.pop_back();
    dead.pop_back();
    if (!chkOrEtBefore_.empty()) {
        LastStp_ChkOrEt = chkOrEtBefore_.back();
        chkOrEtBefore_.pop_back();
    }
    restoreMove(src, dst, moved, captured);
    // Gives the move that is now last, not the one just taken back; with the history empty lstmv
    // is left untouched.
    if (lstmv && !moves.empty()) *lstmv = moves.back();
    if (captured.c_type == KXCC_JIANG && captured.hasPiece()) {
        jiangPosRef(captured.c_col) = dst;
        (captured.c_col == KXCC_COL_RD ? Have_King_R : Have_King_B) = true;
    }
    return true;
}

// ---- draw and loss rules ---------------------------------------------------------

bool TKXCCBoard::is_PtEqual(QPoint a, QPoint b) { return is_CCBoardPos(a) && is_CCBoardPos(b) && a == b; }

// Null moves and off-board points never compare equal, so an unfilled history slot cannot complete
// a repetition.
bool TKXCCBoard::is_MvEqual(const CXCCMovPs* a, const CXCCMovPs* b) {
    return a && b && is_PtEqual(a->src_pos, b->src_pos) && is_PtEqual(a->dst_pos, b->dst_pos);
}

namespace {

bool allCheck(TKXCCBoard::MoveRefs list, size_t first, size_t last) {
    for (size_t i = first; i <= last; ++i)
        if (!list[i] || !list[i]->is_chk) return false;
    return true;
}

bool noneCheck(TKXCCBoard::MoveRefs list, size_t first, size_t last) {
    for (size_t i = first; i <= last; ++i)
        if (!list[i] || list[i]->is_chk) return false;
    return true;
}

// Every pair (i, newest) for i below newest attacks a common piece.
bool attacksWithAll(TKXCCBoard::MoveRefs list, size_t newest) {
    // Agreement is tested pair by pair: three moves attacking a and b, b and c, and a and c pass
    // although no one piece is in all three.
    for (size_t i = 0; i < newest; ++i)
        if (!TKXCCBoard::is_AttackSmStone(list[i], list[newest])) return false;
    return true;
}

}  // namespace

// The list holds one side's moves, newest first. A piece going to and fro repeats every second own
// move, so entry 0 equals entry 2; the longer tests add entries 1 and 3, then 0 and 4.
bool TKXCCBoard::is_Loop_3(MoveRefs list) { return list.size() >= 3 && is_MvEqual(list[0], list[2]); }

// With skip the caller states that the shorter test has already passed, so it is not repeated.
bool TKXCCBoard::is_Loop_4(MoveRefs list, bool skip) {
    return list.size() >= 4 && (skip || is_Loop_3(list)) && is_MvEqual(list[1], list[3]);
}

bool TKXCCBoard::is_Loop_5(MoveRefs list, bool skip) {
    return list.size() >= 5 && (skip || is_Loop_4(list, false)) && is_MvEqual(list[0], list[4]);
}

bool TKXCCBoard::is_SingleStepChk_3(MoveRefs list) { return list.size() >= 3 && allCheck(list, 0, 2); }

bool TKXCCBoard::is_SingleStepChk_4(MoveRefs list, bool skip) {
    return list.size() >= 4 && (skip || is_SingleStepChk_3(list)) && allCheck(list, 3, 3);
}

bool TKXCCBoard::is_SingleStepChk_5(MoveRefs list, bool skip) {
    return list.size() >= 5 && (skip || is_SingleStepChk_4(list, false)) && allCheck(list, 4, 4);
}

bool TKXCCBoard::is_AttackSmStone(const CXCCMovPs* a, const CXCCMovPs* b) {
    if (!a || !b || a->atk_st.isEmpty() || b->atk_st.isEmpty()) return false;
    for (const qint32 id : a->atk_st)
        if (is_CCStoneId(id) && b->atk_st.contains(id)) return true;
    return false;
}

bool TKXCCBoard::is_AttackSmStone_3(MoveRefs list) {
    return list.size() >= 3 && attacksWithAll(list, 1) && attacksWithAll(list, 2);
}

bool TKXCCBoard::is_AttackSmStone_4(MoveRefs list, bool skip) {
    return list.size() >= 4 && (skip || is_AttackSmStone_3(list)) && attacksWithAll(list, 3);
}

bool TKXCCBoard::is_AttackSmStone_5(MoveRefs list, bool skip) {
    return list.size() >= 5 && (skip || is_AttackSmStone_4(list, false)) && attacksWithAll(list, 4);
}

bool TKXCCBoard::is_LoopThird(MoveRefs a, MoveRefs b) { return is_Loop_3(a) && is_Loop_3(b); }

bool TKXCCBoard::is_Loop_4(MoveRefs a, MoveRefs b, bool skip) {
    return a.size() >= 4 && b.size() >= 4 && (skip || is_LoopThird(a, b)) && is_MvEqual(a[1], a[3]) &&
           is_MvEqual(b[1], b[3]);
}

bool TKXCCBoard::is_Loop_5(MoveRefs a, MoveRefs b, bool skip) {
    return a.size() >= 5 && b.size() >= 5 && (skip || is_Loop_4(a, b, false)) && is_MvEqual(a[0], a[4]) &&
           is_MvEqual(b[0], b[4]);
}

bool TKXCCBoard::is_SingleStepChk_3(MoveRefs a, MoveRefs b) {
    return a.size() >= 3 && b.size() >= 3 && allCheck(a, 0, 2) && noneCheck(b, 0, 2);
}

// Asks, before the move is made, whether playing it would be the third time in a standing
// repetition. It needs 11 plies: the last player's moves at 1, 5, 9 and 3, 7, 11 back, and the
// asking side's at 2, 6, 10 and 4, 8. The move asked about already stands at 4 and 8 back.
bool TKXCCBoard::is_LoopThird(QPoint from, QPoint to) const {
    const auto& moves = play_history.stone_movs;
    const qsizetype n = play_history.count();
    if (n <= 10 || moves.size() != play_history.dead_rec.size()) return false;
    const auto mv = [&](qsizetype back) { return &moves[static_cast<size_t>(n - back)]; };
    const bool lastPlayer = is_MvEqual(mv(1), mv(5)) && is_MvEqual(mv(1), mv(9)) && is_MvEqual(mv(3), mv(7)) &&
                            is_MvEqual(mv(3), mv(11)) && is_PtEqual(mv(3)->src_pos, mv(1)->dst_pos) &&
                            is_PtEqual(mv(3)->dst_pos, mv(1)->src_pos);
    if (!lastPlayer) return false;
    const auto goes = [&](qsizetype back, QPoint a, QPoint b) {
        return is_PtEqual(mv(back)->src_pos, a) && is_PtEqual(mv(back)->dst_pos, b);
    };
    return goes(4, from, to) && goes(8, from, to) && is_MvEqual(mv(2), mv(6)) && is_MvEqual(mv(2), mv(10)) &&
           goes(2, to, from);
}

bool TKXCCBoard::is_SingleStepChk(QPoint from, QPoint to) const {
    if (!is_LoopThird(from, to)) return false;
    const auto& moves = play_history.stone_movs;
    const qsizetype n = play_history.count();
    for (qsizetype back = 1; back <= 11; ++back) {
        const bool check = moves[static_cast<size_t>(n - back)].is_chk;
        // Even distances are the asking side's moves and must all give check, odd ones are the
        // other side's and must not.
        if (check != (back % 2 == 0)) return false;
    }
    return true;
}

namespace {

// The no-capture rule: 1001 at 60 plies, its prompt one ply before when no
// other prompt stands.
qint32 allRoundRule(qsizetype moves, qint32 lastChkOrEt, const platform::LanguageTexts& texts, QString& prompt,
                    QString& verdict) {
    // With a limit of 60 and the last check or capture at ply 40, ply 99 gives 59 and just the
    // prompt, ply 100 gives 60 and the verdict.
    const qsizetype plies = moves - lastChkOrEt;
    if (plies < KXCC_NOEAT_PLIES - 1) return KXCC_JDG_NONE;
    if (plies == KXCC_NOEAT_PLIES - 1) {
        if (prompt.isEmpty()) prompt = get_CCRuleNoteText(KXCC_JDG_DRAW_ALLROUND, texts);
        return KXCC_JDG_NONE;
    }
    verdict = get_CCRuleText(KXCC_JDG_DRAW_ALLROUND, texts);
    return KXCC_JDG_DRAW_ALLROUND;
}

}  // namespace

qint32 TKXCCBoard::get_AllRoundRuleInfo(QString* prompt, QString* verdict) const {
    QString p;
    QString v;
    const qint32 code = allRoundRule(play_history.count(), LastStp_ChkOrEt, texts_, p, v);
    if (prompt) *prompt = p;
    if (verdict) *verdict = v;
    return code;
}

qint32 TKXCCBoard::get_MvRuleInfo(QString* prompt, QString* verdict) const {
    return judgeMoves(play_history.stone_movs, LastStp_ChkOrEt, texts_, prompt, verdict);
}

// Judges the side that made the last move. Checks are weighed before chases, chases before plain
// repetition, and the quiet-move count comes last; the first verdict ends the search.
qint32 TKXCCBoard::judgeMoves(std::span<const CXCCMovPs> moves, qint32 lastChkOrEt,
                              const platform::LanguageTexts& texts, QString* prompt, QString* verdict) {
    QString p;
    QString v;
    qint32 code = KXCC_JDG_NONE;
    const qsizetype n = static_cast<qsizetype>(moves.size());
    if (n >= KXCC_RULE_WINDOW) {
        // The mover's and the opponent's last moves, newest first.
        std::array<const CXCCMovPs*, 5> mine{};
        std::array<const CXCCMovPs*, 5> theirs{};
        for (size_t k = 0; k < 5; ++k) {
            // For 12 moves mine takes entries 11, 9, 7, 5, 3 and theirs 10, 8, 6, 4, 2.
            const qsizetype m = n - 1 - 2 * static_cast<qsizetype>(k);
            if (m >= 0) mine[k] = &moves[static_cast<size_t>(m)];
            if (m - 1 >= 0) theirs[k] = &moves[static_cast<size_t>(m - 1)];
        }
        // A fifth own move exists from 9 moves on and a fifth opposing one from 10; the shorter
        // span keeps the five-move tests false until then.
        const MoveRefs M(mine.data(), n >= 9 ? 5 : 4);
        const MoveRefs O(theirs.data(), n >= 10 ? 5 : 4);
        const auto note = [&](qint32 c) { return get_CCRuleNoteText(c, texts); };
        const auto judge = [&]() -> qint32 {
            if (is_Loop_3(M) && is_Loop_3(O) && is_SingleStepChk_3(O) && !is_SingleStepChk_3(M))
                p = note(KXCC_JDG_LOSE_LOOPCHECK);
            // Checks (1002, 2001) and chases (1004, 2002): a draw when both
            // sides keep at it, a loss when only the judged side does.
            const auto keptUp = [&](bool theirs4, bool mine4, bool mine5, qint32 draw, qint32 loss) {
                // Five by the judged side are a draw when the opponent has four, and a loss when
                // it has not. Four by the opponent alone just warn it, since its next such move
                // would be its fifth.
                if (theirs4 && mine4) {
                    p = note(draw);
                    return mine5 ? draw : KXCC_JDG_NONE;
                }
                if (theirs4) p = note(loss);
                return mine5 ? loss : KXCC_JDG_NONE;
            };
            if (const qint32 c = keptUp(is_SingleStepChk_4(O, false), is_SingleStepChk_4(M, false),
                                        is_SingleStepChk_5(M, false), KXCC_JDG_DRAW_CHECK, KXCC_JDG_LOSE_CHECK))
                return c;
            if (const qint32 c = keptUp(is_AttackSmStone_4(O, false), is_AttackSmStone_4(M, false),
                                        is_AttackSmStone_5(M, false), KXCC_JDG_DRAW_ATTACK, KXCC_JDG_LOSE_ATTACK))
                return c;
            if (is_Loop_4(M, false) && is_Loop_4(O, false)) {
                if (p.isEmpty()) p = note(KXCC_JDG_DRAW_LOOP);
                if (is_Loop_5(M, true)) return KXCC_JDG_DRAW_LOOP;
            }
            return allRoundRule(n, lastChkOrEt, texts, p, v);
        };
        code = judge();
        if (code != KXCC_JDG_NONE && v.isEmpty()) v = get_CCRuleText(code, texts);
    }
    if (prompt) *prompt = p;
    if (verdict) *verdict = v;
    return code;
}

}  // namespace cchess
