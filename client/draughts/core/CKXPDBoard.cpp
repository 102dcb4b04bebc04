#include "CKXPDBoard.h"

#include <QVarLengthArray>

namespace draughts {

namespace {

// Direction orders of the searches.
constexpr QPoint kManOrder[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr QPoint kKingFirstOrder[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
constexpr QPoint kKingPlainOrder[4] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

qint32 forwardOf(qint32 colour) { return colour == PD_COL_WHITE ? -1 : 1; }
qint32 sign(qint32 v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

struct Capture {
    QPoint victim;
    QPoint land;
    QPoint dir;
};

bool sameCapture(const TPDMvPsMk& a, const TPDMvPsMk& b) {
    return a.srcpos == b.srcpos && a.dstpos == b.dstpos && is_SamePdPtSet(a.eatpslst, b.eatpslst);
}

}  // namespace

TKXPDBoard::TKXPDBoard() = default;

bool TKXPDBoard::isOpponent(const QPoint& pt, qint32 colour) const {
    if (!is_PdPtValid(pt)) return false;
    const TPDStone& s = stoneAt(pt);
    return s.is_RealStone() && s.st_col != colour;
}

void TKXPDBoard::placeStone(const QPoint& pt, qint32 kind, qint32 colour) {
    qint32 square = 0;
    get_PdPtSps(pt, square);
    cell(pt).set_StVal(kind, colour, pt.x(), pt.y(), square);
}

// Set-up and clearing

void TKXPDBoard::clear_BDPsData() {
    now_stmvlst.clear();
    now_eatmvlst.clear();
    now_stcmvallpts.clear();
    nowstlist_wt.clear();
    nowstlist_bk.clear();
    now_col = -1;
    nowboard_sts = PD_BDSTS_NORMAL;
    generated_col = 0;
}

void TKXPDBoard::clear_Board() {
    clear_BDPsData();
    play_history.clear_allcont();
    for (TPDStone& s : the_board) s.clr_St();
}

void TKXPDBoard::ini_StoneToBoard() {
    clear_Board();
    for (qint32 square = 1; square <= 20; ++square) placeStone(get_PdSpsPt(square), PD_KIND_MAN, PD_COL_BLACK);
    for (qint32 square = 31; square <= 50; ++square) placeStone(get_PdSpsPt(square), PD_KIND_MAN, PD_COL_WHITE);
    parse_StMov(PD_COL_WHITE);
}

void TKXPDBoard::ini_StoneToBoard(const PdStoneList& stnlist, bool iswtfst) {
    if (stnlist.isEmpty()) {
        ini_StoneToBoard();
        return;
    }
    clear_Board();
    now_col = iswtfst ? PD_COL_WHITE : PD_COL_BLACK;
    for (const TPDStone& s : stnlist) {
        if (!is_PdPtValid(s.st_pt)) continue;
        placeStone(s.st_pt, s.st_tp, s.st_col);
    }
}

bool TKXPDBoard::is_BdEmpty() const {
    return std::none_of(the_board.begin(), the_board.end(), [](const TPDStone& s) { return s.is_RealStone(); });
}

PdStoneList TKXPDBoard::get_NowBoardStones() const {
    PdStoneList list;
    for (const TPDStone& s : the_board)
        if (s.is_RealStone()) list.append(s);
    return list;
}

// Move generation

qint32 TKXPDBoard::canMvDrtPt_BN(const TPDStone& stone, const QPoint& dir) const {
    const QPoint n = stone.st_pt + dir;
    if (!is_PdPtValid(n)) return PD_MV_NONE;
    const TPDStone& there = stoneAt(n);
    if (!there.is_RealStone()) return dir.y() == forwardOf(stone.st_col) ? PD_MV_PLAIN : PD_MV_NONE;
    if (there.st_col == stone.st_col) return PD_MV_NONE;
    return isFree(n + dir) ? PD_MV_CAPTURE : PD_MV_NONE;
}

qint32 TKXPDBoard::canMvDrtPt_KG(const TPDStone& stone, const QPoint& dir) const {
    QPoint n = stone.st_pt + dir;
    if (!is_PdPtValid(n)) return PD_MV_NONE;
    qint32 result = PD_MV_NONE;
    if (isFree(n)) {
        result = PD_MV_PLAIN;
        while (isFree(n)) n += dir;
    }
    return isOpponent(n, stone.st_col) && isFree(n + dir) ? PD_MV_CAPTURE : result;
}

qint32 TKXPDBoard::canMv_Stone(const TPDStone* stobj) const {
    if (!stobj || !stobj->is_RealStone()) return PD_MV_NONE;
    const bool king = stobj->st_tp == PD_KIND_KING;
    qint32 best = PD_MV_NONE;
    for (const QPoint& dir : kManOrder) {
        const qint32 r = king ? canMvDrtPt_KG(*stobj, dir) : canMvDrtPt_BN(*stobj, dir);
        if (r == PD_MV_CAPTURE) return r;
        best = std::max(best, r);
    }
    return best;
}

void TKXPDBoard::psEtMvAll_BN(const QPoint& c, qint32 colour, TPDMvPsMk& path, PathList& branches) const {
    QVarLengthArray<Capture, 4> captures;
    for (const QPoint& dir : kManOrder) {
        const QPoint n = c + dir;
        if (isOpponent(n, colour) && !path.eatpslst.contains(n) && isFree(n + dir)) captures.append({n, n + dir, dir});
    }
    if (captures.isEmpty()) return;
    const TPDMvPsMk p0 = path;
    for (qsizetype i = 0; i < captures.size(); ++i) {
        TPDMvPsMk& target = i == 0 ? path : branches.emplace_back(p0);
        target.eatpslst.append(captures[i].victim);
        target.mvpslst.append(captures[i].land);
        psEtMvAll_BN(captures[i].land, colour, target, branches);
    }
}

void TKXPDBoard::psEtMvAll_KG(const QPoint& c, qint32 colour, TPDMvPsMk& path, PathList& branches) const {
    QVarLengthArray<Capture, 4> captures;
    for (const QPoint& dir : kKingFirstOrder) {
        QPoint n = c + dir;
        while (isFree(n)) n += dir;
        if (isOpponent(n, colour) && isFree(n + dir)) captures.append({n, n + dir, dir});
    }
    if (captures.isEmpty()) return;
    const TPDMvPsMk p0 = path;
    for (qsizetype i = 0; i < captures.size(); ++i) {
        TPDMvPsMk& target = i == 0 ? path : branches.emplace_back(p0);
        target.eatpslst.append(captures[i].victim);
        target.mvpslst.append(captures[i].land);
        psEtMvAll_KG_ODrt(captures[i].land, captures[i].dir, colour, target, branches);
    }
}

bool TKXPDBoard::canMvDrtPt_KG_ODrt(const QPoint& land, const QPoint& dir, qint32 colour, TPDMvPsMk& path,
                                    QList<QPoint>& walked) const {
    path.kgmv_et.clear();
    path.kgmv_nm.clear();
    walked.clear();
    bool plainStep = false;
    for (QPoint c = land; isFree(c); c += dir) {
        walked.append(c);
        for (const QPoint& e : kManOrder) {
            QPoint m = c + e;
            if (isFree(m)) plainStep = true;
            while (isFree(m)) m += e;
            if (isOpponent(m, colour) && !path.eatpslst.contains(m) && !path.kgmv_et.contains(m) && isFree(m + e)) {
                path.kgmv_et.append(m);
                path.kgmv_nm.append(c);
            }
        }
    }
    return plainStep;
}

void TKXPDBoard::psEtMvAll_KG_ODrt(const QPoint& land, const QPoint& dir, qint32 colour, TPDMvPsMk& path,
                                   PathList& branches) const {
    QList<QPoint> walked;
    const bool plainStep = canMvDrtPt_KG_ODrt(land, dir, colour, path, walked);
    if (path.kgmv_et.isEmpty()) {
        // The capture ends here: on any walked cell, or on the landing cell.
        if (plainStep) path.kgmv_nm = walked;
        return;
    }
    const TPDMvPsMk p1 = path;
    for (qsizetype i = 0; i < p1.kgmv_et.size(); ++i) {
        const QPoint victim = p1.kgmv_et[i];
        const QPoint from = p1.kgmv_nm[i];
        TPDMvPsMk& target = i == 0 ? path : branches.emplace_back(p1);
        target.eatpslst.append(victim);
        if (from != land && from != victim && from != target.mvpslst.last()) target.mvpslst.last() = from;
        const QPoint e(sign(victim.x() - from.x()), sign(victim.y() - from.y()));
        const QPoint next = victim + e;
        target.mvpslst.append(next);
        target.kgmv_et.clear();
        target.kgmv_nm.clear();
        psEtMvAll_KG_ODrt(next, e, colour, target, branches);
    }
}

void TKXPDBoard::searchCaptures(const QPoint& c, PathList& roots, PathList& branches) {
    const TPDStone piece = stoneAt(c);
    cell(c).clr_St();  // the capturing piece is lifted: its cell counts as free
    TPDMvPsMk& root = roots.emplace_back();
    root.srcpos = c;
    root.srcst_tp = piece.st_tp;
    root.srcst_col = piece.st_col;
    if (piece.st_tp == PD_KIND_KING)
        psEtMvAll_KG(c, piece.st_col, root, branches);
    else
        psEtMvAll_BN(c, piece.st_col, root, branches);
    cell(c) = piece;
}

void TKXPDBoard::parse_MaxRoad(const PathList& rlst1, const PathList& rlst2) {
    QList<const TPDMvPsMk*> kept;
    qsizetype most = -1;
    for (const PathList* list : {&rlst1, &rlst2}) {
        for (const TPDMvPsMk& p : *list) {
            if (p.eatpslst.size() > most) {
                kept.clear();
                most = p.eatpslst.size();
            }
            if (p.eatpslst.size() == most) kept.append(&p);
        }
    }
    for (qsizetype i = 0; i < kept.size(); ++i) {
        bool duplicate = false;
        for (qsizetype j = i + 1; j < kept.size() && !duplicate; ++j)
            duplicate = TPDMvPsMk::is_EqualEatRoadSts(kept[i], kept[j], kept[j]->srcst_tp == PD_KIND_MAN);
        if (!duplicate) now_eatmvlst.append(*kept[i]);
    }
}

void TKXPDBoard::parse_StMov(qint32 stcol) {
    clear_BDPsData();
    now_col = stcol;
    QList<QPoint> capturers;
    for (const TPDStone& s : the_board) {  // x outer, y inner
        if (!s.is_RealStone()) continue;
        (s.st_col == PD_COL_WHITE ? nowstlist_wt : nowstlist_bk).append(&s);
        if (s.st_col != stcol) continue;
        const qint32 ability = canMv_Stone(&s);
        if (ability == PD_MV_CAPTURE)
            capturers.append(s.st_pt);
        else if (ability == PD_MV_PLAIN)
            now_stmvlst.append(&s);
    }
    nowboard_sts = play_history.get_LstBoard_Sts() == PD_BDSTS_KING_VS_TWO ? PD_BDSTS_KING_VS_TWO : get_NowBdSts();
    if (stcol == PD_COL_WHITE || stcol == PD_COL_BLACK) generated_col = stcol;
    if (capturers.isEmpty()) {
        parse_OCMvSts();
        return;
    }
    now_stmvlst.clear();
    PathList roots;
    PathList branches;
    for (const QPoint& c : capturers) searchCaptures(c, roots, branches);
    parse_MaxRoad(roots, branches);
}

void TKXPDBoard::parse_StMov(const QPoint& stpt) {
    clear_BDPsData();
    now_col = 0;
    if (!is_PdPtValid(stpt)) return;
    doSet_StnToList();
    const TPDStone& s = stoneAt(stpt);
    now_col = s.st_col;
    const qint32 ability = canMv_Stone(&s);
    if (ability == PD_MV_PLAIN) {
        now_stmvlst.append(&s);
        parse_OCMvSts();
    } else if (ability == PD_MV_CAPTURE) {
        PathList roots;
        PathList branches;
        searchCaptures(stpt, roots, branches);
        parse_MaxRoad(roots, branches);
    }
}

QList<QPoint> TKXPDBoard::set_StnCanMv_BN(const TPDStone& stn) const {
    QList<QPoint> cells;
    const qint32 dy = forwardOf(stn.st_col);
    for (qint32 dx : {-1, 1})
        if (canMvDrtPt_BN(stn, QPoint(dx, dy)) == PD_MV_PLAIN) cells.append(stn.st_pt + QPoint(dx, dy));
    return cells;
}

QList<QPoint> TKXPDBoard::set_StnCanMv_KG(const TPDStone& stn) const {
    QList<QPoint> cells;
    for (const QPoint& dir : kKingPlainOrder)
        for (QPoint n = stn.st_pt + dir; isFree(n); n += dir) cells.append(n);
    return cells;
}

QList<QPoint> TKXPDBoard::plainCellsOf(const TPDStone& stn) const {
    if (!stn.is_RealStone()) return {};
    return stn.st_tp == PD_KIND_KING ? set_StnCanMv_KG(stn) : set_StnCanMv_BN(stn);
}

void TKXPDBoard::set_StnCanMv(const TPDStone* stn) {
    now_stcmvallpts.clear();
    if (stn && is_InCanMvStList(stn)) now_stcmvallpts = plainCellsOf(*stn);
}

void TKXPDBoard::parse_OCMvSts() {
    if (now_stmvlst.size() == 1) set_StnCanMv(now_stmvlst.first());
}

// Questions for the views

bool TKXPDBoard::is_NowMvSrcPt(const QPoint& pt) const {
    if (!now_eatmvlst.isEmpty())
        return std::any_of(now_eatmvlst.begin(), now_eatmvlst.end(),
                           [&](const TPDMvPsMk& p) { return p.srcpos == pt; });
    return is_InCanMvStList(pt);
}

bool TKXPDBoard::can_SelStone(const QPoint& pt) const {
    return is_PdPtValid(pt) && stoneAt(pt).is_RealStone() && stoneAt(pt).st_col == now_col && is_NowMvSrcPt(pt);
}

const TPDMvPsMk* TKXPDBoard::get_EatRoadToDst(const QPoint& srcpt, const QPoint& dstpt) const {
    for (const TPDMvPsMk& p : now_eatmvlst)
        if (p.srcpos == srcpt && p.canEndOn(dstpt)) return &p;
    return nullptr;
}

bool TKXPDBoard::can_StMovToDst(const QPoint& srcpt, const QPoint& dstpt) const {
    if (!now_eatmvlst.isEmpty()) return get_EatRoadToDst(srcpt, dstpt) != nullptr;
    return is_PdPtValid(srcpt) && is_InCanMvStList(srcpt) && plainCellsOf(stoneAt(srcpt)).contains(dstpt);
}

const TPDStone* TKXPDBoard::getStone_OnlyCMv() const {
    if (!now_eatmvlst.isEmpty())
        return TPDMvPsMk::is_AllSrcPtEqual(now_eatmvlst) ? &stoneAt(now_eatmvlst.first().srcpos) : nullptr;
    return now_stmvlst.size() == 1 ? now_stmvlst.first() : nullptr;
}

QPoint TKXPDBoard::getStone_OnlyDst() const {
    if (!now_eatmvlst.isEmpty()) {
        if (now_eatmvlst.size() != 1) return PD_NO_POINT;
        const QList<QPoint> ends = now_eatmvlst.first().endCells();
        return ends.size() == 1 ? ends.first() : PD_NO_POINT;
    }
    if (now_stmvlst.size() == 1 && now_stcmvallpts.size() == 1) return now_stcmvallpts.first();
    return PD_NO_POINT;
}

bool TKXPDBoard::is_InCanMvStList(const TPDStone* stn) const { return now_stmvlst.contains(stn); }

bool TKXPDBoard::is_InCanMvStList(const QPoint& pt) const {
    return is_PdPtValid(pt) && now_stmvlst.contains(&stoneAt(pt));
}

bool TKXPDBoard::is_StAllKilled(qint32 stcol) const {
    return (stcol == PD_COL_WHITE ? nowstlist_wt : nowstlist_bk).isEmpty();
}

bool TKXPDBoard::ensureMovesOf(qint32 colour) {
    if (colour != PD_COL_WHITE && colour != PD_COL_BLACK) return false;
    if (generated_col != colour) parse_StMov(colour);
    return true;
}

std::optional<TPDMvPsMk> TKXPDBoard::get_MvDscWithPdn(const TPDPdnDsc* pdnobj) {
    if (!pdnobj || !ensureMovesOf(now_col)) return std::nullopt;
    const TPDMvPsMk* best = nullptr;
    qint32 bestRating = 0;
    for (const TPDMvPsMk& p : now_eatmvlst) {
        qint32 rating = p.Is_EqualPdnDsc(pdnobj);
        // Prefer the path whose stops are the named squares in order.
        if (rating > 0 && !pdnobj->pdn_mvmid.isEmpty() && p.namesStops(pdnobj->pdn_mvmid)) rating = 3;
        if (rating > bestRating) {
            best = &p;
            bestRating = rating;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

QList<TPDMvPsMk> TKXPDBoard::legalMoves() {
    QList<TPDMvPsMk> moves;
    if (!ensureMovesOf(now_col)) return moves;
    moves.reserve(now_eatmvlst.size() + 2 * now_stmvlst.size());
    for (const TPDMvPsMk& path : now_eatmvlst) {
        for (const QPoint& end : path.endCells()) {
            TPDMvPsMk move = path;
            move.dstpos = end;
            move.kgmv_et.clear();
            if (std::none_of(moves.begin(), moves.end(), [&](const TPDMvPsMk& m) { return sameCapture(m, move); }))
                moves.append(std::move(move));
        }
    }
    for (const TPDStone* s : now_stmvlst) {
        for (const QPoint& end : plainCellsOf(*s)) {
            TPDMvPsMk move;
            move.srcpos = s->st_pt;
            move.dstpos = end;
            move.srcst_tp = s->st_tp;
            move.srcst_col = s->st_col;
            moves.append(std::move(move));
        }
    }
    return moves;
}

// Playing and taking back

qint32 TKXPDBoard::currentStatus() const {
    if (generated_col == now_col && generated_col != 0) return nowboard_sts;
    if (play_history.get_LstBoard_Sts() == PD_BDSTS_KING_VS_TWO) return PD_BDSTS_KING_VS_TWO;
    qint32 count[3] = {0, 0, 0};
    bool king[3] = {false, false, false};
    for (const TPDStone& s : the_board) {
        if (!s.is_RealStone()) continue;
        ++count[s.st_col];
        king[s.st_col] = king[s.st_col] || s.st_tp == PD_KIND_KING;
    }
    return statusOf(sideValue(count[PD_COL_WHITE], king[PD_COL_WHITE]),
                    sideValue(count[PD_COL_BLACK], king[PD_COL_BLACK]));
}

void TKXPDBoard::crownIfDue(const QPoint& end, TPDMvPsMk& move) {
    TPDStone& s = cell(end);
    if (s.st_tp != PD_KIND_MAN) return;
    if ((s.st_col == PD_COL_WHITE && end.y() == 0) || (s.st_col == PD_COL_BLACK && end.y() == PD_BOARD_SIZE - 1)) {
        s.st_tp = PD_KIND_KING;
        move.is_pwg = true;
    }
}

void TKXPDBoard::finishMove(TPdMvMkClrIf entry, const QPoint& end, bool ndparsnext) {
    crownIfDue(end, entry.mvmk_obj);
    play_history.append(std::move(entry));
    clear_BDPsData();
    now_col = get_PdOtherCol(stoneAt(end).st_col);
    if (ndparsnext) parse_StMov(now_col);
}

qint32 TKXPDBoard::doMvStn_NoEat(const QPoint& srcpt, const QPoint& dstpt, bool ndparsnext) {
    if (!is_PdPtValid(srcpt) || !is_PdPtValid(dstpt) || !stoneAt(srcpt).is_RealStone() || !isFree(dstpt)) return 0;
    const TPDStone piece = stoneAt(srcpt);
    TPdMvMkClrIf entry;
    entry.mvmk_obj.srcst_tp = piece.st_tp;
    entry.mvmk_obj.srcst_col = piece.st_col;
    entry.mvmk_obj.bd_sts = currentStatus();
    entry.mvmk_obj.srcpos = srcpt;
    entry.mvmk_obj.dstpos = dstpt;
    placeStone(dstpt, piece.st_tp, piece.st_col);
    cell(srcpt).clr_St();
    finishMove(std::move(entry), dstpt, ndparsnext);
    return 1;
}

bool TKXPDBoard::hasOtherCaptureTo(const TPDMvPsMk& path, const QPoint& dstpt) const {
    if (generated_col == 0 || generated_col != now_col) return false;
    return std::any_of(now_eatmvlst.begin(), now_eatmvlst.end(), [&](const TPDMvPsMk& p) {
        return p.srcpos == path.srcpos && p.canEndOn(dstpt) && !is_SamePdPtSet(p.eatpslst, path.eatpslst);
    });
}

qint32 TKXPDBoard::doMvStn_Dt(const TPDMvPsMk* mvobj, const QPoint& dstpt, bool ndparsnext) {
    if (!mvobj || !is_PdPtValid(mvobj->srcpos) || !is_PdPtValid(dstpt)) return 0;
    const QPoint src = mvobj->srcpos;
    if (!stoneAt(src).is_RealStone() || (stoneAt(dstpt).is_RealStone() && dstpt != src)) return 0;
    for (const QPoint& victim : mvobj->eatpslst)
        if (!is_PdPtValid(victim)) return 0;
    const TPDStone piece = stoneAt(src);
    TPdMvMkClrIf entry;
    entry.mvmk_obj = *mvobj;
    entry.mvmk_obj.dstpos = dstpt;
    entry.mvmk_obj.srcst_tp = piece.st_tp;
    entry.mvmk_obj.srcst_col = piece.st_col;
    entry.mvmk_obj.bd_sts = currentStatus();
    entry.mvmk_obj.needs_fullpath = hasOtherCaptureTo(*mvobj, dstpt);
    entry.mvmk_obj.mv_rd_pdndsc.clear();
    entry.mvmk_obj.mv_rd_pdndsc_simp.clear();
    if (dstpt != src) {
        placeStone(dstpt, piece.st_tp, piece.st_col);
        cell(src).clr_St();
    }
    for (const QPoint& victim : mvobj->eatpslst) {
        entry.etst_lst.append(stoneAt(victim));
        cell(victim).clr_St();
    }
    finishMove(std::move(entry), dstpt, ndparsnext);
    return 2;
}

qint32 TKXPDBoard::doMvStn_Dt(const QPoint& srcref, const QPoint& dstref, bool ndparsnext) {
    // Copies: the callers may pass cells of the lists this move renews.
    const QPoint srcpt = srcref;
    const QPoint dstpt = dstref;
    if (!is_PdPtValid(srcpt) || !is_PdPtValid(dstpt) || !stoneAt(srcpt).is_RealStone()) return 0;
    if (!isFree(dstpt) && dstpt != srcpt) return 0;
    // Every move is checked against the side to move and its legal moves.
    if (stoneAt(srcpt).st_col != now_col || !ensureMovesOf(now_col)) return 0;
    if (!now_eatmvlst.isEmpty()) {
        const TPDMvPsMk* path = get_EatRoadToDst(srcpt, dstpt);
        if (!path) return 0;
        const TPDMvPsMk chosen = *path;
        return doMvStn_Dt(&chosen, dstpt, ndparsnext);
    }
    if (!is_InCanMvStList(srcpt)) return 0;
    set_StnCanMv(&stoneAt(srcpt));
    if (!now_stcmvallpts.contains(dstpt)) return 0;
    return doMvStn_NoEat(srcpt, dstpt, ndparsnext);
}

qint32 TKXPDBoard::doMvStn_Dt(const TPDPdnDsc* pdnobj, bool ndparsnext) {
    if (!pdnobj) return 0;
    const QPoint src = get_PdSpsPt(pdnobj->pdn_src_dt);
    const QPoint dst = get_PdSpsPt(pdnobj->pdn_dst_dt);
    if (!is_PdPtValid(src) || !is_PdPtValid(dst) || !stoneAt(src).is_RealStone()) return 0;
    if (stoneAt(src).st_col != now_col || !ensureMovesOf(now_col)) return 0;
    // A text that says capture must name a capture, and a plain text a plain move.
    if (pdnobj->is_eat == now_eatmvlst.isEmpty()) return 0;
    if (pdnobj->pdn_mvmid.isEmpty()) return doMvStn_Dt(src, dst, ndparsnext);
    const std::optional<TPDMvPsMk> path = get_MvDscWithPdn(pdnobj);
    if (!path) return 0;
    return doMvStn_Dt(&*path, dst, ndparsnext);
}

std::optional<TPdMvMkClrIf> TKXPDBoard::doMvStn_BackOne() {
    if (play_history.count() == 0 || !is_PdPtValid(play_history.entries().last().mvmk_obj.srcpos)) return std::nullopt;
    std::optional<TPdMvMkClrIf> entry = play_history.takeLast();
    const TPDMvPsMk& mv = entry->mvmk_obj;
    if (mv.srcpos != mv.dstpos && is_PdPtValid(mv.dstpos)) {
        const TPDStone piece = stoneAt(mv.dstpos);
        placeStone(mv.srcpos, piece.st_tp, piece.st_col);
        cell(mv.dstpos).clr_St();
    }
    if (mv.is_pwg) cell(mv.srcpos).st_tp = PD_KIND_MAN;
    for (const TPDStone& s : entry->etst_lst)
        if (is_PdPtValid(s.st_pt)) placeStone(s.st_pt, s.st_tp, s.st_col);
    clear_BDPsData();
    now_col = stoneAt(mv.srcpos).st_col;
    return entry;
}

// Board status

qint32 TKXPDBoard::get_IsBdSts_InSts(const QList<const TPDStone*>* stlist) {
    if (!stlist) return 0;
    const bool hasKing =
        std::any_of(stlist->begin(), stlist->end(), [](const TPDStone* s) { return s->st_tp == PD_KIND_KING; });
    return sideValue(qint32(stlist->size()), hasKing);
}

qint32 TKXPDBoard::sideValue(qint32 pieces, bool hasKing) {
    if (pieces < 1 || pieces > 3 || !hasKing) return 0;
    return pieces;
}

qint32 TKXPDBoard::get_NowBdSts() const {
    return statusOf(get_IsBdSts_InSts(&nowstlist_wt), get_IsBdSts_InSts(&nowstlist_bk));
}

qint32 TKXPDBoard::statusOf(qint32 white, qint32 black) {
    if (white != 1 && black != 1) return PD_BDSTS_NORMAL;
    const qint32 other = white == 1 ? black : white;
    if (other == 1 || other == 2) return PD_BDSTS_KING_VS_TWO;
    return other == 3 ? PD_BDSTS_KING_VS_THREE : PD_BDSTS_NORMAL;
}

void TKXPDBoard::collectSides(QList<const TPDStone*>& white, QList<const TPDStone*>& black) const {
    white.clear();
    black.clear();
    for (const TPDStone& s : the_board)
        if (s.is_RealStone()) (s.st_col == PD_COL_WHITE ? white : black).append(&s);
}

void TKXPDBoard::doSet_StnToList() {
    if (play_history.get_LstBoard_Sts() == PD_BDSTS_KING_VS_TWO) {
        nowboard_sts = PD_BDSTS_KING_VS_TWO;
        return;
    }
    collectSides(nowstlist_wt, nowstlist_bk);
    nowboard_sts = get_NowBdSts();
}

}  // namespace draughts
