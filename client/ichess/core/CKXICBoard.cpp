/*
 * Holds a chess position with its history and decides which moves are legal. A move first passes
 * virtualMove, which tests the piece's geometry; go_Stone then plays it through makeMove, takes it
 * back if the mover's king stands attacked, and records move, captured piece, text, undo data and
 * position key side by side. The same cycle of make, test and unmake serves move hints, stalemate,
 * mate and perft. After a played move doSRule_GMv looks for a draw, and go_OneBackSt pops one
 * entry from each of those lists. A promotion needs a second step, do_PawnChange, after go_Stone.
 */
#include "CKXICBoard.h"

#include "platform/LanguageTexts.h"

#include <cstdlib>

namespace ichess {

namespace {

constexpr int kKnightSteps[8][2] = {{-1, 2}, {1, 2}, {-1, -2}, {1, -2}, {-2, 1}, {2, 1}, {-2, -1}, {2, -1}};
constexpr int kKingSteps[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kRookRays[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int kBishopRays[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
// The pieces a pawn may become; perftRecurse counts each as a move of its own.
constexpr qint32 kPromotionKinds[4] = {KXIC_QUEEN, KXIC_ROOK, KXIC_BISHOP, KXIC_KNIGHT};

bool inside(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }

// y 0 is Black's back rank and y 7 White's, so White's king starts on (4, 7).
int homeRank(qint32 col) { return col == KXIC_COL_WHITE ? 7 : 0; }

// Direction of a pawn of the colour along y: white moves toward y 0.
int forward(qint32 col) { return col == KXIC_COL_WHITE ? -1 : 1; }

// Cells are numbered file by file, x times 8 plus y. Square (4, 6) is 38, and 38 gives back 38 / 8
// = 4 and 38 % 8 = 6.
QPoint pointOf(int idx) { return QPoint(idx / 8, idx % 8); }

// Slots follow the original kings and rooks wherever they go, so that castling can ask about that
// very piece. A rook gained by promotion has no slot and so brings no castling right.
TKXICBoard::Slot kingSlot(qint32 col) { return col == KXIC_COL_WHITE ? TKXICBoard::WhiteKing : TKXICBoard::BlackKing; }

TKXICBoard::Slot rookSlot(qint32 col, bool kingSide) {
    if (col == KXIC_COL_WHITE) return kingSide ? TKXICBoard::WhiteRookH : TKXICBoard::WhiteRookA;
    return kingSide ? TKXICBoard::BlackRookH : TKXICBoard::BlackRookA;
}

qint32 promotionCode(qint32 kind) {
    switch (kind) {
    case KXIC_QUEEN: return KXIC_PROMOTE_QUEEN;
    case KXIC_ROOK: return KXIC_PROMOTE_ROOK;
    case KXIC_KNIGHT: return KXIC_PROMOTE_KNIGHT;
    case KXIC_BISHOP: return KXIC_PROMOTE_BISHOP;
    default: return KXIC_PROMOTE_NONE;
    }
}

const QPoint kNoSquare(-1, -1);

}  // namespace

void TKXICHistory::clear_allcont() {
    stone_movs.clear();
    dead_rec.clear();
    stone_movs_pgn.clear();
}

// The pointer is kept as it is, so the texts must outlive the board; do_PgnLastMove_Rst copes with
// a null one by using an empty note.
TKXICBoard::TKXICBoard(const platform::LanguageTexts* texts) : texts_(texts) { clear_Board(); }

// ---------------------------------------------------------------- set-up

void TKXICBoard::clear_Board() {
    add_stones.clear();
    // Each cell gets its square here; setCell later changes only kind and colour.
    for (int i = 0; i < 64; ++i) the_borad[i] = KXIC_Stone{0, pointOf(i), 0};
    // Moves, undo data and position keys run in parallel, so they are emptied together.
    play_history.clear_allcont();
    played_.clear();
    positionKeys_.clear();
    Have_King_W = Have_King_B = false;
    WHITEJIANG_POS = BKJIANG_POS = kNoSquare;
    Lst_Pst.fill(kNoSquare);
    Lst_MvCt.fill(0);
    SRule_LstDd = 0;
    epIndex_ = -1;
}

void TKXICBoard::ini_StoneToBoard() {
    clear_Board();
    PgnStr_Fen.clear();
    PgnStr_Fen_KCMV.clear();
    const qint32 backRank[8] = {KXIC_ROOK, KXIC_KNIGHT, KXIC_BISHOP, KXIC_QUEEN,
                                KXIC_KING, KXIC_BISHOP, KXIC_KNIGHT, KXIC_ROOK};
    for (int x = 0; x < 8; ++x) {
        setCell(index(x, 0), backRank[x], KXIC_COL_BLACK);
        setCell(index(x, 1), KXIC_PAWN, KXIC_COL_BLACK);
        setCell(index(x, 6), KXIC_PAWN, KXIC_COL_WHITE);
        setCell(index(x, 7), backRank[x], KXIC_COL_WHITE);
    }
    setKing(KXIC_COL_WHITE, QPoint(4, 7));
    setKing(KXIC_COL_BLACK, QPoint(4, 0));
    // With all six tracked pieces on their home squares and no moves counted, both sides start
    // with both castling rights.
    Lst_Pst = {QPoint(0, 7), QPoint(4, 7), QPoint(7, 7), QPoint(0, 0), QPoint(4, 0), QPoint(7, 0)};
}

// The whole list is checked before the first stone is placed, so a refused list leaves an empty
// board and not half a position. An empty list is accepted and gives an empty board. Any other
// list needs exactly one king of each colour, no square twice and no pawn on y 0 or y 7. No rook
// slot is filled here, so castling stays off until setFenState grants it.
bool TKXICBoard::ini_BoardByAddStones(const QList<KXIC_Stone>& stlist) {
    clear_Board();
    PgnStr_Fen.clear();
    PgnStr_Fen_KCMV.clear();
    if (stlist.isEmpty()) return true;
    int kings[3] = {0, 0, 0};
    std::array<bool, 64> taken{};
    for (const KXIC_Stone& st : stlist) {
        if (!is_ICStoneValid(st)) return false;
        const int idx = index(st.c_pos.x(), st.c_pos.y());
        if (taken[idx]) return false;
        taken[idx] = true;
        if (st.c_type == KXIC_PAWN && (st.c_pos.y() == 0 || st.c_pos.y() == 7)) return false;
        if (st.c_type == KXIC_KING) ++kings[st.c_col];
    }
    if (kings[KXIC_COL_WHITE] != 1 || kings[KXIC_COL_BLACK] != 1) return false;
    for (const KXIC_Stone& st : stlist) {
        setCell(index(st.c_pos.x(), st.c_pos.y()), st.c_type, st.c_col);
        if (st.c_type == KXIC_KING) setKing(st.c_col, st.c_pos);
    }
    writeFenFields();
    return true;
}

// The square comes from pos; the one inside st is ignored. Accepted stones go into add_stones in
// the order of placing, which lets del_LastAddOneStone take them back from the end.
bool TKXICBoard::add_OneStoneInBD(const KXIC_Stone& st, const QPoint& pos) {
    if (!isOnBoard(pos)) return false;
    if (st.c_type < KXIC_KING || st.c_type > KXIC_PAWN) return false;
    if (st.c_col != KXIC_COL_WHITE && st.c_col != KXIC_COL_BLACK) return false;
    if (!isEmpty(pos.x(), pos.y())) return false;
    if (st.c_type == KXIC_KING && !can_AddKing(st.c_col == KXIC_COL_WHITE)) return false;
    if (st.c_type == KXIC_PAWN && (pos.y() == 0 || pos.y() == 7)) return false;
    setCell(index(pos.x(), pos.y()), st.c_type, st.c_col);
    add_stones.append(KXIC_Stone{st.c_type, pos, st.c_col});
    if (st.c_type == KXIC_KING) setKing(st.c_col, pos);
    return true;
}

// Undoes the latest add_OneStoneInBD. Kind and colour -1 tell the caller that nothing is left to
// remove. Taking a king away also clears its flag, square and slot, otherwise can_AddKing would
// refuse a new one.
KXIC_Stone TKXICBoard::del_LastAddOneStone() {
    if (add_stones.isEmpty()) return KXIC_Stone{-1, QPoint(-1, -1), -1};
    const KXIC_Stone st = add_stones.takeLast();
    if (isOnBoard(st.c_pos)) setCell(index(st.c_pos.x(), st.c_pos.y()), 0, 0);
    if (st.c_type == KXIC_KING) {
        if (st.c_col == KXIC_COL_WHITE) {
            Have_King_W = false;
            WHITEJIANG_POS = kNoSquare;
        } else {
            Have_King_B = false;
            BKJIANG_POS = kNoSquare;
        }
        if (st.c_col == KXIC_COL_WHITE || st.c_col == KXIC_COL_BLACK) Lst_Pst[kingSlot(st.c_col)] = kNoSquare;
    }
    return st;
}

bool TKXICBoard::can_AddKing(bool iswhite) const {
    return iswhite ? !Have_King_W && WHITEJIANG_POS == kNoSquare : !Have_King_B && BKJIANG_POS == kNoSquare;
}

qint32 TKXICBoard::is_ValidAddStones() const { return Have_King_W && Have_King_B ? 1 : -2; }

// Takes over the 64 cells alone. King squares, castling slots, en-passant square and history stay
// those of this board.
void TKXICBoard::copy_OneBoard(const TKXICBoard& oribd) { the_borad = oribd.the_borad; }

// ---------------------------------------------------------------- cells

bool TKXICBoard::isEmpty(int x, int y) const {
    // The coordinates must already lie on the board, as nothing here tests them.
    const KXIC_Stone& c = the_borad[index(x, y)];
    return c.c_type <= 0 || c.c_col <= 0;
}

void TKXICBoard::setCell(int idx, qint32 kind, qint32 col) {
    the_borad[idx].c_type = kind;
    the_borad[idx].c_col = col;
}

// Besides flag and square, this restarts the king's castling record: a king placed on its home
// square counts as unmoved.
void TKXICBoard::setKing(qint32 col, const QPoint& pos) {
    if (col == KXIC_COL_WHITE) {
        Have_King_W = true;
        WHITEJIANG_POS = pos;
    } else {
        Have_King_B = true;
        BKJIANG_POS = pos;
    }
    Lst_Pst[kingSlot(col)] = pos;
    Lst_MvCt[kingSlot(col)] = 0;
}

KXIC_Stone TKXICBoard::stoneAt(const QPoint& pos) const {
    if (!isOnBoard(pos)) return KXIC_Stone{0, pos, 0};
    return the_borad[index(pos.x(), pos.y())];
}

// ---------------------------------------------------------------- queries

QList<KXIC_Stone> TKXICBoard::get_NowBoardStones() const {
    QList<KXIC_Stone> out;
    for (int i = 0; i < 64; ++i) {
        const KXIC_Stone& c = the_borad[i];
        if ((c.c_col == KXIC_COL_WHITE || c.c_col == KXIC_COL_BLACK) && c.c_type > 0)
            out.append(KXIC_Stone{c.c_type, pointOf(i), c.c_col});
    }
    return out;
}

QList<KXIC_Stone> TKXICBoard::get_NowBoardStones_NoKing(qint32 stcol) const {
    QList<KXIC_Stone> out;
    for (int i = 0; i < 64; ++i) {
        const KXIC_Stone& c = the_borad[i];
        if (c.c_col == stcol && c.c_type >= KXIC_QUEEN && c.c_type <= KXIC_PAWN)
            out.append(KXIC_Stone{c.c_type, pointOf(i), c.c_col});
    }
    return out;
}

// nullopt means that the colour itself is invalid, while an empty list means a valid colour
// without pieces.
std::optional<QList<QPoint>> TKXICBoard::get_OneColAllStone(qint32 stcol) const {
    if (stcol != KXIC_COL_WHITE && stcol != KXIC_COL_BLACK) return std::nullopt;
    QList<QPoint> out;
    for (int i = 0; i < 64; ++i) {
        if (the_borad[i].c_col == stcol && the_borad[i].c_type > 0) out.append(pointOf(i));
    }
    return out;
}

// dspt is the square to leave out: disambiguation passes the mover's own square and so gets its
// rivals alone.
QList<TKXICStone> TKXICBoard::get_SameStone(qint32 sttype, qint32 stcol, const QPoint& dspt) const {
    QList<TKXICStone> out;
    for (int i = 0; i < 64; ++i) {
        if (pointOf(i) == dspt) continue;
        if (the_borad[i].c_type == sttype && the_borad[i].c_col == stcol)
            out.append(TKXICStone(sttype, stcol, pointOf(i)));
    }
    return out;
}

// An empty or off-board square falls through to White's answer.
QString TKXICBoard::get_StoneColStr_Pgn(const QPoint& scpont, bool& iswfst) const {
    if (isOnBoard(scpont) && stoneAt(scpont).c_col == KXIC_COL_BLACK && stoneAt(scpont).c_type > 0) {
        iswfst = false;
        return QStringLiteral(" b ");
    }
    iswfst = true;
    return QStringLiteral(" w ");
}

// ---------------------------------------------------------------- attacks

bool TKXICBoard::isAttacked(int x, int y, qint32 byCol) const {
    // Pawns attack diagonally forward, so an attacker stands one rank behind.
    const int py = y - forward(byCol);
    // To find white attackers of (4, 4), forward is -1, so py is 5 and the pawns looked for stand
    // on (3, 5) and (5, 5).
    for (int dx = -1; dx <= 1; dx += 2) {
        const int px = x + dx;
        if (inside(px, py) && kindAt(index(px, py)) == KXIC_PAWN && colAt(index(px, py)) == byCol) return true;
    }
    for (const auto& s : kKnightSteps) {
        const int nx = x + s[0];
        const int ny = y + s[1];
        if (inside(nx, ny) && kindAt(index(nx, ny)) == KXIC_KNIGHT && colAt(index(nx, ny)) == byCol) return true;
    }
    for (const auto& s : kKingSteps) {
        const int nx = x + s[0];
        const int ny = y + s[1];
        if (inside(nx, ny) && kindAt(index(nx, ny)) == KXIC_KING && colAt(index(nx, ny)) == byCol) return true;
    }
    // Walks each ray to the first piece met. A queen of byCol or the matching slider there attacks
    // the square; any other piece shields it from whatever stands behind, hence the break.
    auto rayHits = [&](const int(*rays)[2], qint32 slider) {
        for (int r = 0; r < 4; ++r) {
            int nx = x + rays[r][0];
            int ny = y + rays[r][1];
            while (inside(nx, ny)) {
                if (!isEmpty(nx, ny)) {
                    const int idx = index(nx, ny);
                    if (colAt(idx) == byCol && (kindAt(idx) == slider || kindAt(idx) == KXIC_QUEEN)) return true;
                    break;
                }
                nx += rays[r][0];
                ny += rays[r][1];
            }
        }
        return false;
    };
    return rayHits(kRookRays, KXIC_ROOK) || rayHits(kBishopRays, KXIC_BISHOP);
}

// A colour whose king is gone is reported as not in check, so leavesKingSafe then accepts its
// moves.
bool TKXICBoard::isCheckOn(qint32 col) const {
    const QPoint k = kingPos(col);
    if (!hasKing(col) || !isOnBoard(k)) return false;
    return isAttacked(k.x(), k.y(), get_ICOtherCol(col));
}

bool TKXICBoard::is_WillLose(qint32 jgcol) const {
    if (jgcol != KXIC_COL_WHITE && jgcol != KXIC_COL_BLACK) return false;
    return isCheckOn(jgcol);
}

bool TKXICBoard::is_Violation(const QPoint&, const QPoint&) const { return false; }

// ---------------------------------------------------------------- move geometry

bool TKXICBoard::lineClear(const QPoint& s, const QPoint& d) const {
    // The signs give a step of -1, 0 or 1 per axis, and the loop visits just the squares between
    // the ends. From (0, 7) to (3, 4) the step is (1, -1), and (1, 6) and (2, 5) are tested. The
    // two squares must share a rank, file or diagonal, otherwise the walk would miss d and run on;
    // go_Rook and go_Bishop make sure of that first.
    const int sx = (d.x() > s.x()) - (d.x() < s.x());
    const int sy = (d.y() > s.y()) - (d.y() < s.y());
    for (int x = s.x() + sx, y = s.y() + sy; x != d.x() || y != d.y(); x += sx, y += sy) {
        if (!isEmpty(x, y)) return false;
    }
    return true;
}

qint32 TKXICBoard::go_Rook(const QPoint& s, const QPoint& d) const {
    if (s.x() != d.x() && s.y() != d.y()) return -1;
    return lineClear(s, d) ? 1 : -1;
}

qint32 TKXICBoard::go_Bishop(const QPoint& s, const QPoint& d) const {
    const int dx = std::abs(d.x() - s.x());
    if (dx == 0 || dx != std::abs(d.y() - s.y())) return -1;
    return lineClear(s, d) ? 1 : -1;
}

qint32 TKXICBoard::go_Queen(const QPoint& s, const QPoint& d) const {
    return go_Rook(s, d) == 1 || go_Bishop(s, d) == 1 ? 1 : -1;
}

qint32 TKXICBoard::go_Knight(const QPoint& s, const QPoint& d) const {
    const int dx = std::abs(d.x() - s.x());
    const int dy = std::abs(d.y() - s.y());
    return (dx == 1 && dy == 2) || (dx == 2 && dy == 1) ? 1 : -1;
}

// Judges one pawn move and notes what is special about it in flags, which makeMove and go_Stone
// act on later. Flags are only added here, so virtualMove has to clear them before the call.
qint32 TKXICBoard::go_Pawn(const QPoint& s, const QPoint& d, quint8& flags) const {
    const qint32 col = colAt(index(s.x(), s.y()));
    const int dir = forward(col);
    const int dx = d.x() - s.x();
    const int dy = d.y() - s.y();
    const bool lastRank = d.y() == 0 || d.y() == 7;
    if (dx == 0) {
        if (dy == dir && isEmpty(d.x(), d.y())) {
            if (lastRank) flags |= Promotion;
            return 1;
        }
        // A double step needs both squares free: White going from (4, 6) to (4, 4) also asks for
        // (4, 5).
        const int startRank = col == KXIC_COL_WHITE ? 6 : 1;
        if (dy == 2 * dir && s.y() == startRank && isEmpty(d.x(), d.y()) && isEmpty(s.x(), s.y() + dir)) {
            flags |= DoubleStep;
            return 1;
        }
        return -1;
    }
    if (std::abs(dx) != 1 || dy != dir) return -1;
    if (!isEmpty(d.x(), d.y())) {
        flags |= Capture;
        if (lastRank) flags |= Promotion;
        return 1;
    }
    // The captured pawn stands beside the mover, not on the target: a white pawn on (4, 3) going
    // to (3, 2) takes the one on (3, 3). Its kind and colour are tested because epIndex_ can also
    // come from setFenState, which looks at the square's rank but not at the pawn.
    if (epIndex_ == index(d.x(), d.y())) {
        const int victim = index(d.x(), s.y());
        if (kindAt(victim) == KXIC_PAWN && colAt(victim) == get_ICOtherCol(col)) {
            flags |= Capture | EnPassant;
            return 1;
        }
    }
    return -1;
}

// Asks for the lasting right alone: king and rook at home and not moved before. A king that went
// away and came back has a count above 0 and fails. Pieces in between and attacks can pass, so
// they are left to can_KingCastle, and castlingBits can use this answer for comparing positions.
bool TKXICBoard::canCastleInPrinciple(qint32 col, bool kingSide) const {
    const int rank = homeRank(col);
    const QPoint corner(kingSide ? 7 : 0, rank);
    const Slot rook = rookSlot(col, kingSide);
    const Slot other = rookSlot(col, !kingSide);
    if (Lst_MvCt[kingSlot(col)] != 0 || Lst_Pst[kingSlot(col)] != QPoint(4, rank)) return false;
    if (Lst_MvCt[rook] != 0 || Lst_Pst[rook] != corner || Lst_Pst[other] == corner) return false;
    const int idx = index(corner.x(), corner.y());
    return kindAt(idx) == KXIC_ROOK && colAt(idx) == col;
}

bool TKXICBoard::can_KingCastle(qint32 col, int targetX) const {
    if (targetX != 2 && targetX != 6) return false;
    const bool kingSide = targetX == 6;
    if (!canCastleInPrinciple(col, kingSide)) return false;
    const int rank = homeRank(col);
    const qint32 enemy = get_ICOtherCol(col);
    // The king's own square goes first. A hostile rook on the far side of the king would otherwise
    // go unnoticed, since the king still shields the squares it is about to cross.
    if (isAttacked(4, rank, enemy)) return false;
    if (kingSide) {
        if (!isEmpty(5, rank) || !isEmpty(6, rank)) return false;
        return !isAttacked(5, rank, enemy) && !isAttacked(6, rank, enemy);
    }
    // The three squares up to the rook must be empty, but only x 3 and x 2, the king's path, must
    // be free of attack. An attacked square on x 1 does not hinder castling.
    if (!isEmpty(1, rank) || !isEmpty(2, rank) || !isEmpty(3, rank)) return false;
    return !isAttacked(3, rank, enemy) && !isAttacked(2, rank, enemy);
}

qint32 TKXICBoard::go_King(const QPoint& s, const QPoint& d, quint8& flags) const {
    const int dx = std::abs(d.x() - s.x());
    const int dy = std::abs(d.y() - s.y());
    if (dx <= 1 && dy <= 1) return 1;
    const qint32 col = colAt(index(s.x(), s.y()));
    if (dx == 2 && dy == 0 && s == QPoint(4, homeRank(col)) && d.y() == homeRank(col) && can_KingCastle(col, d.x())) {
        flags |= Castle;
        return KXIC_MV_CASTLE;
    }
    return -1;
}

// Judges geometry, not the safety of the king: a move that exposes the mover's own king still
// passes here, and go_Stone or leavesKingSafe turns it down later. Castling is the exception, as
// can_KingCastle looks at attacks itself.
qint32 TKXICBoard::virtualMove(const QPoint& s, const QPoint& d, quint8& flags) const {
    flags = 0;
    if (!isOnBoard(s) || !isOnBoard(d) || s == d) return -1;
    const int from = index(s.x(), s.y());
    const int to = index(d.x(), d.y());
    const qint32 col = colAt(from);
    if (isEmpty(s.x(), s.y()) || colAt(to) == col) return -1;
    qint32 r = -1;
    switch (kindAt(from)) {
    case KXIC_PAWN: r = go_Pawn(s, d, flags); break;
    case KXIC_ROOK: r = go_Rook(s, d); break;
    case KXIC_KNIGHT: r = go_Knight(s, d); break;
    case KXIC_BISHOP: r = go_Bishop(s, d); break;
    case KXIC_QUEEN: r = go_Queen(s, d); break;
    case KXIC_KING: r = go_King(s, d, flags); break;
    default: return -1;
    }
    if (r < 0) return -1;
    if (r == KXIC_MV_CASTLE) return r;
    if (!isEmpty(d.x(), d.y())) {
        flags |= Capture;
        if (kindAt(to) == KXIC_KING) return KXIC_MV_KINGTAKEN;
    }
    // The flag decides, not the target cell, because an en-passant capture lands on an empty
    // square.
    return (flags & Capture) ? KXIC_MV_EAT : KXIC_MV_MOVE;
}

qint32 TKXICBoard::go_VirtualStone(const QPoint& scpos, const QPoint& dstpos) const {
    quint8 flags = 0;
    return virtualMove(scpos, dstpos, flags);
}

// ---------------------------------------------------------------- generation

void TKXICBoard::generatePiece(int from, MoveList& list) const {
    // Lists what the piece's pattern allows; the mover's king may still be exposed, so the
    // callers' loops play each move and test for check. The rules here must agree with
    // virtualMove: this list feeds hints, stalemate and perft, while virtualMove judges the moves
    // really played.
    const int x = from / 8;
    const int y = from % 8;
    const qint32 col = colAt(from);
    auto target = [&](int nx, int ny) {
        // 0 off the board or own piece, 1 empty, 2 enemy.
        if (!inside(nx, ny)) return 0;
        if (isEmpty(nx, ny)) return 1;
        return colAt(index(nx, ny)) == col ? 0 : 2;
    };
    auto slide = [&](const int(*rays)[2]) {
        for (int r = 0; r < 4; ++r) {
            int nx = x + rays[r][0];
            int ny = y + rays[r][1];
            for (;;) {
                const int t = target(nx, ny);
                if (t == 0) break;
                list.add(from, index(nx, ny), t == 2 ? Capture : 0);
                if (t == 2) break;
                nx += rays[r][0];
                ny += rays[r][1];
            }
        }
    };
    switch (kindAt(from)) {
    case KXIC_PAWN: {
        const int dir = forward(col);
        const int ny = y + dir;
        // A pawn still waiting on the last rank for do_PawnChange has no square ahead and gets no
        // moves.
        if (!inside(x, ny)) return;
        const quint8 promo = (ny == 0 || ny == 7) ? Promotion : 0;
        const bool oneFree = isEmpty(x, ny);
        if (oneFree) list.add(from, index(x, ny), promo);
        for (int dx = -1; dx <= 1; dx += 2) {
            const int t = target(x + dx, ny);
            if (t == 2) {
                list.add(from, index(x + dx, ny), Capture | promo);
            } else if (t == 1 && epIndex_ == index(x + dx, ny)) {
                const int victim = index(x + dx, y);
                if (kindAt(victim) == KXIC_PAWN && colAt(victim) == get_ICOtherCol(col))
                    list.add(from, index(x + dx, ny), Capture | EnPassant);
            }
        }
        const int startRank = col == KXIC_COL_WHITE ? 6 : 1;
        // oneFree is needed again here, since a pawn cannot jump over a piece standing right
        // before it.
        if (y == startRank && oneFree && isEmpty(x, y + 2 * dir)) list.add(from, index(x, y + 2 * dir), DoubleStep);
        return;
    }
    case KXIC_ROOK: slide(kRookRays); return;
    case KXIC_BISHOP: slide(kBishopRays); return;
    case KXIC_QUEEN:
        slide(kRookRays);
        slide(kBishopRays);
        return;
    case KXIC_KNIGHT:
        for (const auto& s : kKnightSteps) {
            const int t = target(x + s[0], y + s[1]);
            if (t) list.add(from, index(x + s[0], y + s[1]), t == 2 ? Capture : 0);
        }
        return;
    case KXIC_KING: {
        for (const auto& s : kKingSteps) {
            const int t = target(x + s[0], y + s[1]);
            if (t) list.add(from, index(x + s[0], y + s[1]), t == 2 ? Capture : 0);
        }
        const int rank = homeRank(col);
        if (x == 4 && y == rank) {
            if (can_KingCastle(col, 2)) list.add(from, index(2, rank), Castle);
            if (can_KingCastle(col, 6)) list.add(from, index(6, rank), Castle);
        }
        return;
    }
    default: return;
    }
}

void TKXICBoard::generateSide(qint32 col, MoveList& list) const {
    for (int i = 0; i < 64; ++i) {
        if (colAt(i) == col && kindAt(i) > 0) generatePiece(i, list);
    }
}

// Plays the move without judging it and saves in u what unmakeMove needs, so moves must be taken
// back in reverse order. With promoteKind 0 a pawn stays a pawn even on the last rank.
void TKXICBoard::makeMove(const Move& m, qint32 promoteKind, Undo& u) {
    const int from = m.from;
    const int to = m.to;
    u.move = m;
    u.movedKind = kindAt(from);
    u.movedCol = colAt(from);
    // En passant takes from the mover's own rank: from 35, which is (4, 3), to 26, which is (3,
    // 2), gives (3, 3), or 27. In other captures the victim stands on the target.
    u.capIndex = (m.flags & EnPassant) ? index(to / 8, from % 8) : to;
    u.capKind = kindAt(u.capIndex);
    u.capCol = colAt(u.capIndex);
    u.prevEp = epIndex_;
    u.pst = Lst_Pst;
    u.cnt = Lst_MvCt;
    u.whiteKing = WHITEJIANG_POS;
    u.blackKing = BKJIANG_POS;
    u.haveWhite = Have_King_W;
    u.haveBlack = Have_King_B;

    const qint32 col = u.movedCol;
    const QPoint src = pointOf(from);
    const QPoint dst = pointOf(to);
    // The victim goes before the mover arrives. In an ordinary capture both use the same cell, and
    // the reverse order would erase the piece just moved.
    setCell(u.capIndex, 0, 0);
    setCell(from, 0, 0);
    setCell(to, promoteKind ? promoteKind : u.movedKind, col);

    if (u.capKind > 0) {
        // A rook taken where it is tracked loses its castling right for good.
        const QPoint capSq = pointOf(u.capIndex);
        // This must run before the mover's own slot is updated: a rook taking a tracked rook would
        // otherwise have its new square, equal to capSq, wiped as well.
        for (Slot s : {WhiteRookA, WhiteRookH, BlackRookA, BlackRookH}) {
            if (Lst_Pst[s] == capSq) Lst_Pst[s] = kNoSquare;
        }
    }
    if (u.movedKind == KXIC_ROOK) {
        for (Slot s : {WhiteRookA, WhiteRookH, BlackRookA, BlackRookH}) {
            if (Lst_Pst[s] == src) {
                Lst_Pst[s] = dst;
                ++Lst_MvCt[s];
            }
        }
    } else if (u.movedKind == KXIC_KING) {
        const Slot ks = kingSlot(col);
        Lst_Pst[ks] = dst;
        ++Lst_MvCt[ks];
        if (col == KXIC_COL_WHITE)
            WHITEJIANG_POS = dst;
        else
            BKJIANG_POS = dst;
        // The rook lands on the king's other side: with the king on x 6 it goes from 7 to 5, with
        // the king on x 2 from 0 to 3. Its slot moves along, so tracking stays true to the cells.
        if (m.flags & Castle) {
            const bool kingSide = dst.x() == 6;
            const int rookFrom = index(kingSide ? 7 : 0, dst.y());
            const int rookTo = index(kingSide ? 5 : 3, dst.y());
            setCell(rookFrom, 0, 0);
            setCell(rookTo, KXIC_ROOK, col);
            const Slot rs = rookSlot(col, kingSide);
            Lst_Pst[rs] = pointOf(rookTo);
            ++Lst_MvCt[rs];
        }
    }
    // Stores the square passed over: a step from (4, 6) to (4, 4) gives (6 + 4) / 2 = 5, so (4,
    // 5). Any other move sets -1, which limits the right to capture en passant to the very next
    // move.
    epIndex_ = (m.flags & DoubleStep) ? index(dst.x(), (src.y() + dst.y()) / 2) : -1;
}

void TKXICBoard::unmakeMove(const Undo& u) {
    const int from = u.move.from;
    const int to = u.move.to;
    // The target is cleared first, because the captured piece may go back to that very cell. The
    // mover returns with its saved kind, so a promoted piece becomes a pawn again.
    setCell(to, 0, 0);
    setCell(u.capIndex, u.capKind, u.capCol);
    setCell(from, u.movedKind, u.movedCol);
    if (u.move.flags & Castle) {
        const bool kingSide = to / 8 == 6;
        const int rank = to % 8;
        setCell(index(kingSide ? 5 : 3, rank), 0, 0);
        setCell(index(kingSide ? 7 : 0, rank), KXIC_ROOK, u.movedCol);
    }
    epIndex_ = u.prevEp;
    // Slots and counts are restored as whole arrays, because a capture may have wiped a slot whose
    // old square could not be worked out from the move.
    Lst_Pst = u.pst;
    Lst_MvCt = u.cnt;
    WHITEJIANG_POS = u.whiteKing;
    BKJIANG_POS = u.blackKing;
    Have_King_W = u.haveWhite;
    Have_King_B = u.haveBlack;
}

// The board ends as it began, but it is changed in between, so the method cannot be const. Leaving
// a promoting pawn a pawn does not alter the answer: any piece on that square blocks the same
// lines to the mover's king.
bool TKXICBoard::leavesKingSafe(const Move& m, qint32 col) {
    Undo u;
    makeMove(m, 0, u);
    const bool safe = !isCheckOn(col);
    unmakeMove(u);
    return safe;
}

// nullopt stands for a missing king, a square off the board or an empty one. A piece without legal
// moves gives an empty list, except a queen, for which the answer is nullopt too.
std::optional<QList<QPoint>> TKXICBoard::CanMove_Stone(const QPoint& scpos) {
    if (!Have_King_W || !Have_King_B || !isOnBoard(scpos) || isEmpty(scpos.x(), scpos.y())) return std::nullopt;
    const int from = index(scpos.x(), scpos.y());
    const qint32 col = colAt(from);
    MoveList list;
    generatePiece(from, list);
    QList<QPoint> out;
    for (int i = 0; i < list.size; ++i) {
        if (leavesKingSafe(list.moves[i], col)) out.append(pointOf(list.moves[i].to));
    }
    if (out.isEmpty() && kindAt(from) == KXIC_QUEEN) return std::nullopt;
    return out;
}

// Tells whether the side has no legal move, without asking about check. A mated side therefore
// gives true as well, and isMated adds the check test to tell the two apart. True is also the
// answer when either king is missing.
bool TKXICBoard::is_BiHe(qint32 stcol) {
    if (!Have_King_W || !Have_King_B) return true;
    MoveList list;
    generateSide(stcol, list);
    for (int i = 0; i < list.size; ++i) {
        if (leavesKingSafe(list.moves[i], stcol)) return false;
    }
    return true;
}

bool TKXICBoard::isMated(qint32 col) { return is_WillLose(col) && is_BiHe(col); }

// Counts the legal move sequences of the given length, so totals can be compared with known ones:
// from the start position depth 1 gives 20, from 16 pawn and 4 knight moves, and depth 2 gives
// 400.
quint64 TKXICBoard::perft(int depth, qint32 sideToMove) {
    if (depth <= 0) return 1;
    if (!Have_King_W || !Have_King_B) return 0;
    return perftRecurse(depth, sideToMove);
}

quint64 TKXICBoard::perftRecurse(int depth, qint32 side) {
    MoveList list;
    generateSide(side, list);
    const qint32 other = get_ICOtherCol(side);
    quint64 nodes = 0;
    for (int i = 0; i < list.size; ++i) {
        const Move& m = list.moves[i];
        const bool promo = m.flags & Promotion;
        Undo u;
        makeMove(m, 0, u);
        const bool legal = !isCheckOn(side);
        if (legal) {
            if (depth == 1) {
                // At the last ply a promotion need not be played out: it simply counts as four
                // moves.
                nodes += promo ? 4 : 1;
            } else if (!promo) {
                nodes += perftRecurse(depth - 1, other);
            } else {
                // The move was found legal with the pawn on the last rank, and each new piece is
                // then put on that cell in turn. One unmakeMove is enough for all of them, since
                // it clears the cell and restores the pawn.
                for (qint32 kind : kPromotionKinds) {
                    setCell(m.to, kind, side);
                    nodes += perftRecurse(depth - 1, other);
                }
            }
        }
        unmakeMove(u);
    }
    return nodes;
}

// Adds what the placement alone cannot tell. Call it after the stones are set, because clear_Board
// resets both the en-passant square and the rook slots. kNoSquare means no en-passant square, "-"
// grants no castling right, and an empty castling text is refused. On false, settings made before
// the bad letter remain.
bool TKXICBoard::setFenState(const QString& castling, const QPoint& enPassant) {
    if (enPassant != kNoSquare) {
        // y 2 lies behind a black pawn that went from 1 to 3, y 5 behind a white one that went
        // from 6 to 4.
        if (!isOnBoard(enPassant) || (enPassant.y() != 2 && enPassant.y() != 5)) return false;
        epIndex_ = index(enPassant.x(), enPassant.y());
    }
    if (castling == QLatin1String("-")) return true;
    if (castling.isEmpty()) return false;
    for (const QChar c : castling) {
        const qint32 col = c.isUpper() ? KXIC_COL_WHITE : KXIC_COL_BLACK;
        const char16_t letter = c.toLower().unicode();
        if (letter != u'k' && letter != u'q') return false;
        const bool kingSide = letter == u'k';
        const int rank = homeRank(col);
        const int corner = index(kingSide ? 7 : 0, rank);
        // A letter counts only while king and rook really stand at home, as filling the slot is
        // what grants the right.
        if (kingPos(col) != QPoint(4, rank) || kindAt(corner) != KXIC_ROOK || colAt(corner) != col) return false;
        Lst_Pst[rookSlot(col, kingSide)] = pointOf(corner);
    }
    return true;
}

// ---------------------------------------------------------------- playing

QString TKXICBoard::disambiguation(const Move& m) {
    // Finds the shortest addition that tells the mover from its rivals, the pieces of the same
    // kind and colour that could legally reach dst; a pinned one does not count. With knights on
    // (1, 7) and (5, 5) and target (3, 6), the rival shares neither file nor rank, so the file is
    // enough and the move reads Nbd2. A rival on the same file calls for the rank, and when both
    // are shared the full square is written.
    const QPoint src = pointOf(m.from);
    const QPoint dst = pointOf(m.to);
    const qint32 kind = kindAt(m.from);
    const qint32 col = colAt(m.from);
    bool any = false;
    bool sameFile = false;
    bool sameRank = false;
    for (const TKXICStone& rival : get_SameStone(kind, col, src)) {
        quint8 flags = 0;
        if (virtualMove(rival.c_pos, dst, flags) < 0) continue;
        const Move rm{qint8(index(rival.c_pos.x(), rival.c_pos.y())), m.to, flags};
        if (!leavesKingSafe(rm, col)) continue;
        any = true;
        sameFile = sameFile || rival.c_pos.x() == src.x();
        sameRank = sameRank || rival.c_pos.y() == src.y();
    }
    if (!any) return QString();
    if (!sameFile) return KXIC_PGNMOV::trs_ZkCodToPgn_X(src.x());
    if (!sameRank) return KXIC_PGNMOV::trs_ZkCodToPgn_Y(src.y());
    return KXIC_PGNMOV::trs_ZkCodToPgn(src);
}

// Reads the moving piece from its source cell, so it must run before makeMove. Marks for check and
// promotion are not included; go_Stone and do_PawnChange append them.
QString TKXICBoard::sanBase(const Move& m) {
    if (m.flags & Castle) {
        return QLatin1String(m.to / 8 == 6 ? KXIC_PGN_CASTLE_KING : KXIC_PGN_CASTLE_QUEEN);
    }
    const QPoint src = pointOf(m.from);
    const QString target = KXIC_PGNMOV::trs_ZkCodToPgn(pointOf(m.to));
    const QString capture = (m.flags & Capture) ? QLatin1String(KXIC_PGN_CAPTURE) : QString();
    const qint32 kind = kindAt(m.from);
    if (kind == KXIC_PAWN) {
        // A pawn is named only when it captures, and then by its file: from (4, 4) taking on (3,
        // 3) the text is exd5, without a capture just the target.
        return ((m.flags & Capture) ? KXIC_PGNMOV::trs_ZkCodToPgn_X(src.x()) + capture : QString()) + target;
    }
    if (kind == KXIC_KING) return QStringLiteral("K") + capture + target;
    return KXIC_PGNMOV::trs_StType_ZkToPgn(kind) + disambiguation(m) + capture + target;
}

// Plays one move and returns its kind, or -1 with the position unchanged. The colour is taken from
// the piece on scpos; whose turn it is is not asked here. eatpos receives the captured piece, or
// an empty one for a quiet move, and may be written even when the move is then refused.
qint32 TKXICBoard::go_Stone(const QPoint& scpos, const QPoint& dstpos, KXIC_Stone& eatpos) {
    if (!Have_King_W || !Have_King_B || !isOnBoard(scpos) || isEmpty(scpos.x(), scpos.y())) return -1;
    if (!isOnBoard(dstpos)) return -1;
    eatpos = stoneAt(dstpos);
    quint8 flags = 0;
    const qint32 virt = virtualMove(scpos, dstpos, flags);
    if (virt < 0) return -1;
    const Move m{qint8(index(scpos.x(), scpos.y())), qint8(index(dstpos.x(), dstpos.y())), flags};
    const qint32 col = colAt(m.from);
    const qint32 enemy = get_ICOtherCol(col);
    // Key 0 is the position before the first move, so key n belongs to the position after n moves.
    // doSRule_GMv relies on this numbering.
    if (positionKeys_.empty()) positionKeys_.push_back(positionKey(col));

    PlayedMove played;
    played.prevLastReset = SRule_LstDd;
    KXIC_MOVPOS record;
    record.src_pos = scpos;
    record.dst_pos = dstpos;

    if (virt == KXIC_MV_KINGTAKEN) {
        // makeMove saves the king flags before the one below falls, so taking the move back brings
        // the king back too. Until then go_Stone refuses every further move.
        makeMove(m, 0, played.undo);
        if (enemy == KXIC_COL_WHITE)
            Have_King_W = false;
        else
            Have_King_B = false;
        play_history.stone_movs.append(record);
        play_history.dead_rec.append(eatpos);
        play_history.stone_movs_pgn.append(KXIC_PGNMOV());
        played_.push_back(played);
        positionKeys_.push_back(positionKey(enemy));
        do_PgnLastMove_Rst(col, false, false);
        doSRule_GMv();
        return KXIC_MV_KINGTAKEN;
    }

    // While Is_BeTrsPgnQP is set the board writes no move texts of its own, just empty entries
    // that keep the lists equally long.
    const QString san = Is_BeTrsPgnQP ? QString() : sanBase(m);
    const qint32 movedKind = kindAt(m.from);
    makeMove(m, 0, played.undo);
    // Settles what virtualMove left open: a pinned piece or an unanswered check sends the move
    // back before the history is touched.
    if (isCheckOn(col)) {
        unmakeMove(played.undo);
        return -1;
    }
    // The target square was empty, so the captured pawn is reported from the square where it
    // stood. Without this the move would not look like a capture to the draw rules.
    if (flags & EnPassant) eatpos = KXIC_Stone{KXIC_PAWN, pointOf(played.undo.capIndex), enemy};
    // Any check counts, a discovered one too: the notation's "+" and the
    // check notice must not depend on which piece gives it.
    const bool check = isCheckOn(enemy);
    // Castling and promotion outrank check, and check outranks capture: a capture that gives check
    // returns KXIC_MV_CHECK. When castling gives check, is_chk and the text tell of it, not the
    // result.
    qint32 result = (flags & Capture) ? KXIC_MV_EAT : KXIC_MV_MOVE;
    QString text = san;
    if (flags & Castle) {
        result = KXIC_MV_CASTLE;
        KCMOV_Jiang = KXIC_MOVPOS{scpos, dstpos};
        const bool kingSide = dstpos.x() == 6;
        KCMOV_Che = KXIC_MOVPOS{QPoint(kingSide ? 7 : 0, dstpos.y()), QPoint(kingSide ? 5 : 3, dstpos.y())};
        if (check) text += QLatin1String(KXIC_PGN_CHECK);
    } else if (flags & Promotion) {
        // The check, if any, is added once the new piece is chosen.
        result = KXIC_MV_PROMOTE;
        text += QLatin1String(KXIC_PGN_PROMOTE);
    } else if (check) {
        result = KXIC_MV_CHECK;
        text += QLatin1String(KXIC_PGN_CHECK);
    }
    // A promotion leaves the check open, because a pawn still stands on the last rank;
    // do_PawnChange sets is_chk afresh.
    record.is_chk = check && !(flags & Promotion);
    record.is_kcmv = result == KXIC_MV_CASTLE;
    play_history.stone_movs.append(record);
    play_history.dead_rec.append(eatpos);
    play_history.stone_movs_pgn.append(KXIC_PGNMOV(Is_BeTrsPgnQP ? QString() : text));
    // Every capture and every pawn move starts the fifty-move count again.
    if (is_ICStoneValid(eatpos) || movedKind == KXIC_PAWN) SRule_LstDd = int(play_history.count());
    played_.push_back(played);
    positionKeys_.push_back(positionKey(enemy));
    // Comes after the appends, since it judges the newest key and the new number of moves.
    doSRule_GMv();
    return result;
}

bool TKXICBoard::go_OneBackSt(QPoint& dstpos, QPoint& srspos, KXIC_Stone& dstst, KXIC_Stone& srcst, KXIC_MOVPOS& lstmv,
                              KXIC_Stone& dscche, KXIC_Stone& srcche) {
    // Takes back the last move and hands the caller the pieces and squares concerned. dscche and
    // srcche are written for castling only, and lstmv only if an earlier move remains; otherwise
    // they keep the caller's values.
    if (play_history.count() == 0 || played_.empty()) return false;
    const KXIC_MOVPOS m = play_history.stone_movs.takeLast();
    const KXIC_Stone d = play_history.dead_rec.takeLast();
    play_history.stone_movs_pgn.removeLast();
    const PlayedMove played = played_.back();
    played_.pop_back();
    positionKeys_.pop_back();
    // The start key names the side that moved first, so it goes with the last move and go_Stone
    // builds a new one.
    if (play_history.count() == 0) positionKeys_.clear();
    // Without the saved value the draw count could start at a move that no longer exists.
    SRule_LstDd = played.prevLastReset;

    const Undo& u = played.undo;
    dstpos = m.dst_pos;
    srspos = m.src_pos;
    dstst = d;
    // movedKind is the kind before the move, so after a promotion the pawn is reported here.
    srcst = KXIC_Stone{u.movedKind, m.src_pos, u.movedCol};
    unmakeMove(u);
    if (u.move.flags & Castle) {
        const bool kingSide = m.dst_pos.x() == 6;
        const int rank = m.dst_pos.y();
        dscche = KXIC_Stone{KXIC_ROOK, QPoint(kingSide ? 5 : 3, rank), u.movedCol};
        srcche = KXIC_Stone{KXIC_ROOK, QPoint(kingSide ? 7 : 0, rank), u.movedCol};
    }
    if (play_history.count() > 0) lstmv = play_history.stone_movs.last();
    return true;
}

// Second half of a promotion: go_Stone left the pawn on the last rank, and this puts the chosen
// piece in its place. King and pawn are refused. Whatever depended on the piece is then brought up
// to date: promotion code, check flag, position key and text. Without a played move only the cell
// changes.
bool TKXICBoard::do_PawnChange(const QPoint& dstpos, const KXIC_Stone& chgstone) {
    if (!isOnBoard(dstpos) || chgstone.c_type < KXIC_QUEEN || chgstone.c_type > KXIC_ROOK) return false;
    if (chgstone.c_col != KXIC_COL_WHITE && chgstone.c_col != KXIC_COL_BLACK) return false;
    setCell(index(dstpos.x(), dstpos.y()), chgstone.c_type, chgstone.c_col);
    if (play_history.count() == 0) return true;
    KXIC_MOVPOS& last = play_history.stone_movs.last();
    last.pwn_chg = promotionCode(chgstone.c_type);
    const bool check = isCheckOn(get_ICOtherCol(chgstone.c_col));
    last.is_chk = check;
    // The key stored by go_Stone still shows a pawn on this square; left so, a later return to the
    // position would not match it.
    if (!positionKeys_.empty()) positionKeys_.back() = positionKey(get_ICOtherCol(chgstone.c_col));
    if (!Is_BeTrsPgnQP) {
        appendToLastText(KXIC_PGNMOV::trs_StType_ZkToPgn(chgstone.c_type));
        if (check) appendToLastText(QLatin1String(KXIC_PGN_CHECK));
    }
    return true;
}

// ---------------------------------------------------------------- move texts

void TKXICBoard::appendToLastText(const QString& suffix) {
    if (play_history.stone_movs_pgn.isEmpty()) return;
    play_history.stone_movs_pgn.last().pgn_dsc += suffix;
}

void TKXICBoard::do_PawnChange_Chk(qint32 mvrtmk) {
    if (Is_BeTrsPgnQP || play_history.stone_movs_pgn.isEmpty()) return;
    QString& text = play_history.stone_movs_pgn.last().pgn_dsc;
    // The board already marks every check it sees; never mark one twice.
    if (text.endsWith(u'+') || text.endsWith(u'#')) return;
    if (mvrtmk == KXIC_MV_CHECK) text += QLatin1String(KXIC_PGN_CHECK);
    if (mvrtmk == KXIC_MV_KINGTAKEN) text += QLatin1String(KXIC_PGN_MATE);
}

// Closes the last text with the result. srccol is the winner and matters only when neither draw
// flag is set: "Qh5+" with White as srccol becomes "Qh5#  1-0". A text without a check mark gets
// the # appended, so the mark of mate is there in either case.
void TKXICBoard::do_PgnLastMove_Rst(qint32 srccol, bool isbihe, bool ishe) {
    if (Is_BeTrsPgnQP || play_history.stone_movs_pgn.isEmpty()) return;
    QString& text = play_history.stone_movs_pgn.last().pgn_dsc;
    if (isbihe || ishe) {
        if (isbihe) {
            const QString note = texts_ ? texts_->text(QStringLiteral("MSG_CHSBIHE")) : QString();
            text += pgnComment(note);
        }
        text += QStringLiteral("  1/2-1/2");
        return;
    }
    if (text.contains(u'+'))
        text.replace(u'+', u'#');
    else if (!text.contains(u'#'))
        text += u'#';
    text += srccol == KXIC_COL_WHITE ? QStringLiteral("  1-0") : QStringLiteral("  0-1");
}

// Keeps one result in the last text by replacing a different one instead of adding a second: "Kf2
// 1-0" with KXIC_RST_BLACK becomes "Kf2  0-1". A text without a result gets it after two spaces,
// and an unknown rstval changes nothing.
void TKXICBoard::do_PgnLast_MkResultStr(qint32 rstval) {
    if (Is_BeTrsPgnQP || play_history.stone_movs_pgn.isEmpty()) return;
    const QString win = QStringLiteral("1-0");
    const QString loss = QStringLiteral("0-1");
    const QString draw = QStringLiteral("1/2-1/2");
    QString wanted;
    QString first;
    QString second;
    switch (rstval) {
    case KXIC_RST_DRAW: wanted = draw, first = win, second = loss; break;
    case KXIC_RST_BLACK: wanted = loss, first = win, second = draw; break;
    case KXIC_RST_WHITE: wanted = win, first = loss, second = draw; break;
    default: return;
    }
    QString& text = play_history.stone_movs_pgn.last().pgn_dsc;
    if (text.contains(wanted, Qt::CaseInsensitive)) return;
    if (text.contains(first, Qt::CaseInsensitive))
        text.replace(first, wanted, Qt::CaseInsensitive);
    else if (text.contains(second, Qt::CaseInsensitive))
        text.replace(second, wanted, Qt::CaseInsensitive);
    else
        text += QStringLiteral("  ") + wanted;
}

QString TKXICBoard::currentFenPlacement() const {
    QString placement;
    // FEN begins with Black's back rank, which is y 0 here, so the rows need no turning.
    // Neighbouring empty squares are gathered in run and written as one number: a lone white pawn
    // on x 4 gives 4P3.
    for (int y = 0; y < 8; ++y) {
        int run = 0;
        for (int x = 0; x < 8; ++x) {
            const QString letter = KXIC_PGNMOV::trs_ZKIcStToPgn_Fen(the_borad[index(x, y)]);
            if (letter.isEmpty()) {
                ++run;
                continue;
            }
            if (run) placement += QString::number(run);
            run = 0;
            placement += letter;
        }
        if (run) placement += QString::number(run);
        if (y < 7) placement += u'/';
    }
    return placement;
}

void TKXICBoard::writeFenFields() {
    PgnStr_Fen = currentFenPlacement();
    auto holds = [&](int x, int y, qint32 kind, qint32 col) {
        return kindAt(index(x, y)) == kind && colAt(index(x, y)) == col;
    };
    // Judged from the placement alone, for the text only; played moves go by the slots in Lst_Pst,
    // which stay untouched here. The letters come in the order KQkq, and the text is empty when
    // none applies.
    QString castling;
    if (holds(4, 7, KXIC_KING, KXIC_COL_WHITE)) {
        if (holds(7, 7, KXIC_ROOK, KXIC_COL_WHITE)) castling += u'K';
        if (holds(0, 7, KXIC_ROOK, KXIC_COL_WHITE)) castling += u'Q';
    }
    if (holds(4, 0, KXIC_KING, KXIC_COL_BLACK)) {
        if (holds(7, 0, KXIC_ROOK, KXIC_COL_BLACK)) castling += u'k';
        if (holds(0, 0, KXIC_ROOK, KXIC_COL_BLACK)) castling += u'q';
    }
    PgnStr_Fen_KCMV = castling;
}

// ---------------------------------------------------------------- verdicts

qint32 TKXICBoard::castlingBits() const {
    // One bit for each right, king side before queen side and White before Black: all four give 1
    // + 2 + 4 + 8 = 15.
    return (canCastleInPrinciple(KXIC_COL_WHITE, true) ? 1 : 0) |
           (canCastleInPrinciple(KXIC_COL_WHITE, false) ? 2 : 0) |
           (canCastleInPrinciple(KXIC_COL_BLACK, true) ? 4 : 0) | (canCastleInPrinciple(KXIC_COL_BLACK, false) ? 8 : 0);
}

TKXICBoard::PositionKey TKXICBoard::positionKey(qint32 sideToMove) {
    PositionKey key;
    // Packs kind and colour into one number: kind 3 of colour 2 gives 3 + 16 = 19. Different
    // pieces stay apart as long as kinds are below 8.
    for (int i = 0; i < 64; ++i) key.cells[i] = qint8(isEmpty(i / 8, i % 8) ? 0 : kindAt(i) + 8 * colAt(i));
    key.side = qint8(sideToMove);
    key.castling = qint8(castlingBits());
    // The en-passant square counts only when the capture is really possible.
    if (epIndex_ >= 0) {
        const int ex = epIndex_ / 8;
        // The capturing pawn stands one step behind the target: after White's move from (4, 6) to
        // (4, 4) the square is (4, 5), and black pawns are looked for on (3, 4) and (5, 4).
        const int pawnRank = epIndex_ % 8 - forward(sideToMove);
        for (int dx = -1; dx <= 1; dx += 2) {
            const int px = ex + dx;
            if (!inside(px, pawnRank)) continue;
            const int from = index(px, pawnRank);
            if (kindAt(from) != KXIC_PAWN || colAt(from) != sideToMove) continue;
            // A capture that would expose the mover's king cannot be played, so it must not make
            // two otherwise equal positions differ.
            if (leavesKingSafe(Move{qint8(from), qint8(epIndex_), quint8(Capture | EnPassant)}, sideToMove))
                key.enPassant = qint8(epIndex_);
        }
    }
    return key;
}

bool TKXICBoard::doSRule_SBoard() {
    if (!Have_King_W || !Have_King_B) return false;
    if (play_history.count() == 0 || !is_ICStoneValid(play_history.dead_rec.last())) return false;
    const QList<KXIC_Stone> w = get_NowBoardStones_NoKing(KXIC_COL_WHITE);
    const QList<KXIC_Stone> b = get_NowBoardStones_NoKing(KXIC_COL_BLACK);
    if (w.size() >= 3 || b.size() >= 3) return false;
    // Two pieces against at least one are enough to play on. What remains is two against none, or
    // at most one on each side.
    if ((b.size() == 2 && !w.isEmpty()) || (w.size() == 2 && !b.isEmpty())) return false;
    auto twoKnights = [](const QList<KXIC_Stone>& s) {
        return s[0].c_type == KXIC_KNIGHT && s[1].c_type == KXIC_KNIGHT;
    };
    if (w.isEmpty() && b.size() == 2) {
        if (!twoKnights(b)) return false;
        SRule_Mk = KXIC_SRULE_TWOKNIGHTS;
        return true;
    }
    if (b.isEmpty() && w.size() == 2) {
        if (!twoKnights(w)) return false;
        SRule_Mk = KXIC_SRULE_TWOKNIGHTS;
        return true;
    }
    // At most one piece a side is left here. A single knight or bishop on either side ends in a
    // draw, and so do two bare kings, for which the loop has nothing to look at; a queen, rook or
    // pawn keeps the game going.
    for (const KXIC_Stone& s : w + b) {
        if (s.c_type != KXIC_KNIGHT && s.c_type != KXIC_BISHOP) return false;
    }
    SRule_Mk = KXIC_SRULE_MINORS;
    return true;
}

// The draw rules are those of chess: a pawn move restarts the fifty-move
// count as a capture does, and a repetition is the same position met again,
// not the same moves. Counting captures alone, or comparing the last moves,
// would offer a draw in games whose pawns still advance, and miss a position
// reached again by other moves.
void TKXICBoard::doSRule_GMv() {
    // The verdicts have an order: material first, then the fifty-move count, then repetition. The
    // first that applies is kept, as there is room for one mark and one note.
    if (doSRule_SBoard()) {
        SRule_Nt = get_ICSRuleNote(SRule_Mk, texts_);
        return;
    }
    SRule_Nt.clear();
    SRule_Mk = KXIC_SRULE_NONE;
    // Counts the plies since the last capture or pawn move: if that was ply 30, n is 1 after ply
    // 31. The warning covers the two plies before the limit.
    const qsizetype n = play_history.count() - SRule_LstDd;
    if (n >= KXIC_SRULE_FIFTY_PLIES - 2) {
        if (n < KXIC_SRULE_FIFTY_PLIES) {
            SRule_Mk = KXIC_SRULE_FIFTY_WARN;
        } else {
            // A mate on the hundredth ply ends the game as mate, not as a draw.
            const QPoint last = play_history.stone_movs.last().dst_pos;
            // The piece on the last target square tells who moved. On mate the method returns with
            // the mark at KXIC_SRULE_NONE and no note.
            const qint32 moverCol = stoneAt(last).c_col;
            if (moverCol > 0 && isMated(get_ICOtherCol(moverCol))) return;
            SRule_Mk = KXIC_SRULE_FIFTY;
        }
        SRule_Nt = get_ICSRuleNote(SRule_Mk, texts_);
        return;
    }
    // Repetition: the current position (placement, side to move, castling
    // rights, en-passant capture) counted since the last capture or pawn move.
    if (positionKeys_.empty()) return;
    const PositionKey& now = positionKeys_.back();
    int seen = 0;
    // Starts at the key reached by the last capture or pawn move, as no earlier position can
    // return. The current key counts itself, so seen is at least 1. If each side moves a knight
    // out and back from the start position, key 4 equals key 0 and seen is 2, a warning; doing it
    // again makes it 3 at key 8.
    for (size_t i = size_t(SRule_LstDd); i < positionKeys_.size(); ++i) {
        if (positionKeys_[i] == now) ++seen;
    }
    if (seen >= 3)
        SRule_Mk = KXIC_SRULE_REPEAT;
    else if (seen == 2)
        SRule_Mk = KXIC_SRULE_REPEAT_WARN;
    SRule_Nt = get_ICSRuleNote(SRule_Mk, texts_);
}

}  // namespace ichess
