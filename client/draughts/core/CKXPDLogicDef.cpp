/*
 * Converts between board cells and squares 1..50, and describes, compares and matches moves. Moves
 * work on cells, while PDN descriptions work on square numbers, so get_PdPtSps and get_PdSpsPt
 * link the two. A TPDMvPsMk writes its own text and can be tested against a TPDPdnDsc, and
 * dset_Value builds such a description from a move. In a capture path, mvpslst holds the landing
 * cells in order and kgmv_nm, when filled, the cells a king may choose to end on.
 */
#include "CKXPDLogicDef.h"

#include <cstdlib>

namespace draughts {

const QStringList PD_GAMEOVER_CODES = {QStringLiteral("NOUSE"), QStringLiteral("REVOKE"), QStringLiteral("ST"),
                                       QStringLiteral("SJT"),   QStringLiteral("SEQ"),    QStringLiteral("WL+"),
                                       QStringLiteral("WM+"),   QStringLiteral("WT+"),    QStringLiteral("WR+"),
                                       QStringLiteral("WJ+"),   QStringLiteral("WL-"),    QStringLiteral("WM-"),
                                       QStringLiteral("WT-"),   QStringLiteral("WR-"),    QStringLiteral("WJ-"),
                                       QStringLiteral("WE+"),   QStringLiteral("WE-")};

// The four lists number the edge squares; the corner squares 5 and 46 each appear in two of them.
const QStringList PD_LABELS_TOP = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                   QStringLiteral("5")};
const QStringList PD_LABELS_LEFT = {QStringLiteral("6"), QStringLiteral("16"), QStringLiteral("26"),
                                    QStringLiteral("36"), QStringLiteral("46")};
const QStringList PD_LABELS_BOTTOM = {QStringLiteral("46"), QStringLiteral("47"), QStringLiteral("48"),
                                      QStringLiteral("49"), QStringLiteral("50")};
const QStringList PD_LABELS_RIGHT = {QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("25"),
                                     QStringLiteral("35"), QStringLiteral("45")};

QString pdSquareText(qint32 square) {
    return square >= 1 && square <= PD_SQUARE_COUNT ? QString::number(square) : QString();
}

bool is_SamePdPt(const QPoint& a, const QPoint& b) { return a == b; }

// Order is ignored. The size check comes first, but repeats are not counted: {p, p, q} equals {p,
// q, q}.
bool is_SamePdPtSet(const QList<QPoint>& a, const QList<QPoint>& b) {
    if (a.size() != b.size()) return false;
    for (const QPoint& p : a)
        if (!b.contains(p)) return false;
    for (const QPoint& p : b)
        if (!a.contains(p)) return false;
    return true;
}

// Turns the board by 180 degrees: square 1 at (1, 0) lands on (8, 9), which is square 50.
QPoint get_FlipPdPt(qint32 x, qint32 y) { return {9 - x, 9 - y}; }
bool is_PdDarkPt(qint32 x, qint32 y) { return (x % 2 != 0) != (y % 2 != 0); }

bool get_PdPtSps(qint32 x, qint32 y, qint32& square) {
    if (!is_PdPtValid(x, y)) {
        square = 0;
        return false;
    }
    // Dark cells have odd x in even rows and even x in odd rows, hence two formulas: (4, 5) gives
    // 25 + 2 + 1 = 28, and (5, 4) gives 20 + 3 = 23. Light cells are not refused, and (2, 0) gives
    // 1 just as (1, 0) does, so callers must pass dark cells.
    square = y % 2 != 0 ? 5 * y + x / 2 + 1 : 5 * y + (x + 1) / 2;
    return true;
}

bool get_PdPtSps(const QPoint& pt, qint32& square) { return get_PdPtSps(pt.x(), pt.y(), square); }

QPoint get_PdSpsPt(qint32 square) {
    if (square < 1 || square > PD_SQUARE_COUNT) return PD_NO_POINT;
    // Inverse of get_PdPtSps on dark cells: for 28, y = 27 / 5 = 5 and x = 2 * 2 + 0 = 4.
    const qint32 y = (square - 1) / 5;
    const qint32 x = 2 * ((square - 1) % 5) + (y % 2 == 0 ? 1 : 0);
    return {x, y};
}

QList<QPoint> get_PdPtListCopy(const QList<QPoint>& list) { return list; }
void set_PdPtList(const QList<QPoint>& source, QList<QPoint>& target) { target = source; }
bool is_PtInPdPtList(qint32 x, qint32 y, const QList<QPoint>& list) { return list.contains(QPoint(x, y)); }
bool is_PtInPdPtList(const QPoint& pt, const QList<QPoint>& list) { return list.contains(pt); }

// One diagonal step from c towards (x, y): from (4, 5) towards (7, 2) it gives (5, 4). An equal
// coordinate steps up by one, and the result may lie off the board.
QPoint get_PdPtStepTo(const QPoint& c, qint32 x, qint32 y) {
    return {x < c.x() ? c.x() - 1 : c.x() + 1, y < c.y() ? c.y() - 1 : c.y() + 1};
}

// The cell right behind ab as seen from c, where a piece capturing on ab would land: c (4, 5) and
// ab (6, 3) give (7, 2). Check the result with is_PdPtValid, since ab on the edge gives a cell
// outside.
QPoint get_PdPtBeyond(const QPoint& c, const QPoint& ab) {
    return {ab.x() < c.x() ? ab.x() - 1 : ab.x() + 1, ab.y() < c.y() ? ab.y() - 1 : ab.y() + 1};
}

qint32 get_PdOtherCol(qint32 colour) {
    if (colour == PD_COL_WHITE) return PD_COL_BLACK;
    if (colour == PD_COL_BLACK) return PD_COL_WHITE;
    return PD_COL_NONE;
}

// The side without pieces or moves loses. Draw warnings such as 105 fall to the default, as the
// game is still running.
qint32 get_PdRstOfEnd(qint32 endCode) {
    switch (endCode) {
    case PD_END_WHITE_NO_PIECES:
    case PD_END_WHITE_NO_MOVES: return PD_RST_BLACK;
    case PD_END_BLACK_NO_PIECES:
    case PD_END_BLACK_NO_MOVES: return PD_RST_WHITE;
    case PD_END_REPETITION:
    case PD_END_25_KING_MOVES:
    case PD_END_16_MOVES:
    case PD_END_5_MOVES: return PD_RST_DRAW;
    default: return PD_RST_NONE;
    }
}

// TPDStone

void TPDStone::set_StVal(const TPDStone* source) {
    if (source) *this = *source;
}

void TPDStone::set_StVal(qint32 sttp, qint32 stcol, qint32 stptx, qint32 stpty, qint32 stps) {
    st_tp = sttp;
    st_col = stcol;
    st_pt = QPoint(stptx, stpty);
    st_sps = stps;
}

// TPDMvPsMk

namespace {

QString squareOf(const QPoint& pt) {
    qint32 square = 0;
    get_PdPtSps(pt, square);
    return QString::number(square);
}

}  // namespace

// Builds both texts on first use and keeps them in the object, so later changes to the cells do
// not show unless the strings are cleared. With invalid end cells it returns whatever is stored,
// possibly nothing.
QString TPDMvPsMk::get_RoadPdnDsc(bool issmp) {
    if (is_PdPtValid(srcpos) && is_PdPtValid(dstpos)) {
        const QChar sep = eatpslst.isEmpty() ? PD_SEP_MOVE : PD_SEP_CAPTURE;
        if (mv_rd_pdndsc_simp.isEmpty()) mv_rd_pdndsc_simp = squareOf(srcpos) + sep + squareOf(dstpos);
        if (mv_rd_pdndsc.isEmpty()) {
            if (eatpslst.isEmpty()) {
                mv_rd_pdndsc = mv_rd_pdndsc_simp;
            } else {
                QString full = squareOf(srcpos);
                bool whole = true;
                // The last landing cell is left out and dstpos written instead, because a king may
                // end on another cell. Start 32, landings 23 and 14, and end 14 give "32x23x14",
                // against the short "32x14".
                for (qsizetype i = 0; i + 1 < mvpslst.size(); ++i) {
                    if (!is_PdPtValid(mvpslst[i])) {
                        whole = false;
                        break;
                    }
                    full += PD_SEP_CAPTURE + squareOf(mvpslst[i]);
                }
                // A path with an invalid stop leaves the full text empty rather than cut short.
                if (whole) mv_rd_pdndsc = full + PD_SEP_CAPTURE + squareOf(dstpos);
            }
        }
    }
    return issmp ? mv_rd_pdndsc_simp : mv_rd_pdndsc;
}

QList<QPoint> TPDMvPsMk::endCells() const {
    if (!kgmv_nm.isEmpty()) return kgmv_nm;
    if (mvpslst.isEmpty()) return {};
    return {mvpslst.last()};
}

bool TPDMvPsMk::canEndOn(const QPoint& cell) const {
    if (!kgmv_nm.isEmpty()) return kgmv_nm.contains(cell);
    return !mvpslst.isEmpty() && mvpslst.last() == cell;
}

namespace {

// p lies strictly between a and b on one diagonal.
bool strictlyBetween(const QPoint& a, const QPoint& p, const QPoint& b) {
    const QPoint d = b - a;
    const qint32 span = std::abs(d.x());
    // Equal offsets of at least 2 make the divisions below exact steps of one cell, and rule out
    // dividing by zero when a equals b.
    if (span < 2 || span != std::abs(d.y())) return false;
    const QPoint step(d.x() / span, d.y() / span);
    for (qint32 k = 1; k < span; ++k)
        if (a + step * k == p) return true;
    return false;
}

}  // namespace

bool TPDMvPsMk::namesStops(const QList<qint32>& squares) const {
    // With n captures there must be n - 1 named stops, so a move that takes nothing never matches.
    if (squares.size() + 1 != eatpslst.size() || mvpslst.size() < eatpslst.size()) return false;
    for (qsizetype j = 0; j < squares.size(); ++j) {
        const QPoint stop = get_PdSpsPt(squares[j]);
        if (stop == mvpslst[j]) continue;
        // A king taking on (6, 3) and then (3, 6) may have its stop named as 23 or 28, the two
        // cells between them, whichever one the path recorded. A man must match its landing cell
        // exactly.
        if (srcst_tp != PD_KIND_KING || !strictlyBetween(eatpslst[j], stop, eatpslst[j + 1])) return false;
    }
    return true;
}

// Returns 0 when start or end differ, 1 when they fit but a named middle square is no landing cell
// of this path, and 2 when everything fits or no middle squares are named. Their order is not
// compared; namesStops is the stricter test.
qint32 TPDMvPsMk::Is_EqualPdnDsc(const TPDPdnDsc* pdnobj) const {
    if (!pdnobj || get_PdSpsPt(pdnobj->pdn_src_dt) != srcpos) return 0;
    const QPoint end = get_PdSpsPt(pdnobj->pdn_dst_dt);
    if (srcst_tp == PD_KIND_MAN) {
        if (mvpslst.isEmpty() || mvpslst.last() != end) return 0;
    } else if (srcst_tp == PD_KIND_KING) {
        if (!canEndOn(end)) return 0;
    } else {
        return 0;
    }
    for (qint32 square : pdnobj->pdn_mvmid)
        if (!mvpslst.contains(get_PdSpsPt(square))) return 1;
    return 2;
}

// Two paths are equal when they share the start, the possible ends and the captured pieces, in
// whatever order those were taken. For isbn only the last landing cell counts as the end.
bool TPDMvPsMk::is_EqualEatRoadSts(const TPDMvPsMk* mvobj1, const TPDMvPsMk* mvobj2, bool isbn) {
    if (!mvobj1 || !mvobj2) return false;
    if (mvobj1->eatpslst.size() != mvobj2->eatpslst.size() || mvobj1->srcpos != mvobj2->srcpos) return false;
    if (isbn) {
        if (mvobj1->mvpslst.isEmpty() || mvobj2->mvpslst.isEmpty() || mvobj1->mvpslst.last() != mvobj2->mvpslst.last())
            return false;
    } else {
        // Compare where the king may end; a path without alternatives ends on
        // its last landing cell.
        if (!is_SamePdPtSet(mvobj1->endCells(), mvobj2->endCells())) return false;
    }
    return is_SamePdPtSet(mvobj1->eatpslst, mvobj2->eatpslst);
}

bool TPDMvPsMk::is_AllSrcPtEqual(const QList<TPDMvPsMk>& mvlist) {
    for (const TPDMvPsMk& mv : mvlist)
        if (mv.srcpos != mvlist.first().srcpos) return false;
    // An empty list gives false, as it has no common start.
    return !mvlist.isEmpty();
}

// TPDPdnDsc

bool TPDPdnDsc::dset_Value(const TPDMvPsMk* mvobj, bool iseat) {
    // A refused move leaves the whole description untouched; on success pdn_note and is_pwg still
    // keep their old values.
    if (!mvobj || !is_PdPtValid(mvobj->srcpos) || !is_PdPtValid(mvobj->dstpos)) return false;
    pdn_mvmid.clear();
    is_eat = iseat;
    get_PdPtSps(mvobj->srcpos, pdn_src_dt);
    get_PdPtSps(mvobj->dstpos, pdn_dst_dt);
    const QString simple =
        QString::number(pdn_src_dt) + (iseat ? PD_SEP_CAPTURE : PD_SEP_MOVE) + QString::number(pdn_dst_dt);
    pdn_dsc_simp = simple;
    pdn_dsc_all = simple;
    if (!iseat) return true;
    // The short text names the move unless another capture shares its start
    // and end; then the full path is written.
    if (mvobj->needs_fullpath) {
        // get_RoadPdnDsc writes into its object, so it runs on a copy; clearing the stored text
        // makes it build the path anew with the current dstpos.
        TPDMvPsMk move = *mvobj;
        move.mv_rd_pdndsc.clear();
        const QString full = move.get_RoadPdnDsc(false);
        if (!full.isEmpty()) pdn_dsc_all = full;
    }
    // The last landing cell is skipped because pdn_dst_dt already holds the end. Landings 23 and
    // 14 leave only 23 as a middle square.
    for (qsizetype i = 0; i + 1 < mvobj->mvpslst.size(); ++i) {
        qint32 square = 0;
        if (!get_PdPtSps(mvobj->mvpslst[i], square)) break;
        pdn_mvmid.append(square);
    }
    return true;
}

}  // namespace draughts
