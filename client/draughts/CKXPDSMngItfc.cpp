/*
 * Runs a draughts board: it turns mouse input into selections and moves, plays them on the_board,
 * has paint_ctrl show them, and steps through records and studies. Mng_Mode decides which actions
 * are open. qp_now_stidx and stdy_now_stidx count the record and study moves standing on the board
 * and have to change together with it. A parse fills the move lists, and the selection and
 * road_list point into the_board, so they are renewed after a parse and dropped after a move.
 * Callers hand in a play callback, which receives a capture path, or null, and the end cell.
 */
#include "CKXPDSMngItfc.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/BoundedFile.h"
#include "platform/LanguageTexts.h"
#include "platform/LegacyText.h"

#include <QMouseEvent>
#include <QStringDecoder>
#include <QWidget>

namespace draughts {

namespace {

// Sound codes understood by ply_sd_st, which ignores other values.
constexpr qint32 kSdSelect = 1;
constexpr qint32 kSdMove = 2;
constexpr qint32 kSdEatOne = 3;
constexpr qint32 kSdEatMore = 4;
// A shorter file is reported as an error without being parsed.
constexpr qint32 kMinFileBytes = 10;

// Text of a local record file: a byte-order mark decides the encoding, else
// the legacy code page.
QString decodeRecordFile(const QByteArray& bytes) {
    // The mark itself is cut off, three bytes for UTF-8 and two for UTF-16, so that it does not
    // reach the parser as a character.
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder dec(QStringDecoder::Utf16LE);
        return dec(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder dec(QStringDecoder::Utf16BE);
        return dec(bytes.mid(2));
    }
    return platform::decodeLegacyText(bytes);
}

}  // namespace

TKXPDSMngItfc::TKXPDSMngItfc(QWidget* owner, const TKXPDShowServices& services, bool smallbd)
    : services_(services), ctl_parent(owner) {
    paint_ctrl = std::make_unique<TKXPDPaintCtrl>(owner, services.mix, services.paint, smallbd);
    paint_ctrl->set_Manager(this);
    qp_obj = std::make_unique<TKXPDQiPu>(services.lang, services.names);
    // The mouse layer is a widget of its own, so its events are caught with a filter.
    paint_ctrl->mouseLayer().installEventFilter(this);
}

// Runs while paint_ctrl still exists. The filter and the back pointer go first, so the painter
// does not keep the address of a manager that is being destroyed.
TKXPDSMngItfc::~TKXPDSMngItfc() {
    paint_ctrl->mouseLayer().removeEventFilter(this);
    paint_ctrl->set_Manager(nullptr);
}

// Presses, double clicks and moves on the mouse layer are consumed here; other events take the
// normal way. Qt sends the second press of a double click as its own event, so doMouse_Down has
// already handled the first press when doMouse_DblClick runs.
bool TKXPDSMngItfc::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &paint_ctrl->mouseLayer()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* e = static_cast<QMouseEvent*>(event);
        doMouse_Down(e->button(), e->position().toPoint().x(), e->position().toPoint().y());
        return true;
    }
    case QEvent::MouseButtonDblClick: doMouse_DblClick(); return true;
    case QEvent::MouseMove: onMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint()); return true;
    default: return QObject::eventFilter(watched, event);
    }
}

void TKXPDSMngItfc::onMouseMove(const QPoint& pos) {
    QWidget& layer = paint_ctrl->mouseLayer();
    layer.unsetCursor();
    if (Mng_Mode == PD_MNG_NONE) return;
    // The hover cell stays in screen orientation, unlike a pressed cell, which is turned to board
    // orientation.
    const QPoint c = get_DwCod_BD(pos.x(), pos.y(), false);
    if (!is_PdPtValid(c)) {
        // Repaints just when there was a hover cell to remove, not on each movement outside the
        // board.
        if (mouse_X != -1 || mouse_Y != -1) {
            mouse_X = mouse_Y = -1;
            layer.update();
        }
        return;
    }
    const QImage& cursor = services_.mix.CURSOR_KX;
    layer.setCursor(cursor.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(QPixmap::fromImage(cursor)));
    // Only entering another dark cell moves the hover mark; over a light cell the last one stays.
    if (is_PdDarkPt(c.x(), c.y()) && (c.x() != mouse_X || c.y() != mouse_Y)) {
        mouse_X = c.x();
        mouse_Y = c.y();
        layer.update();
    }
}

// ---- position and drawing ----

void TKXPDSMngItfc::doParse_NowBd() {
    the_board.parse_StMov(the_board.nowCol());
    doSetData_AftParse();
}

void TKXPDSMngItfc::doParse_NowBd(qint32 stcol) {
    the_board.parse_StMov(stcol);
    doSetData_AftParse();
}

void TKXPDSMngItfc::to_RePaintAll() {
    paint_ctrl->to_RepaintAll(the_board);
    doDraw_LstMvScDt();
}

void TKXPDSMngItfc::doDraw_LstMvScDt() {
    const auto& entries = the_board.history().entries();
    // An empty history has no last entry to read, so the painter is given two empty points
    // instead.
    if (entries.isEmpty()) {
        paint_ctrl->Draw_LstMvPos(PD_NO_POINT, PD_NO_POINT);
        return;
    }
    paint_ctrl->Draw_LstMvPos(entries.last().mvmk_obj.srcpos, entries.last().mvmk_obj.dstpos);
}

void TKXPDSMngItfc::to_ResizeBdSize() {
    paint_ctrl->ini_DrawBoard();
    to_RePaintAll();
}

void TKXPDSMngItfc::reset_GoImg() {
    paint_ctrl->Draw_BakImage();
    to_RePaintAll();
}

void TKXPDSMngItfc::to_SetWhiteDown(bool iswtdown) {
    // Nothing is redrawn and onTurned is not called when the side at the bottom stays the same.
    if (iswtdown == paint_ctrl->get_IsWTDown()) return;
    paint_ctrl->set_IsWTDown(iswtdown);
    paint_ctrl->Draw_BoardCod();
    to_RePaintAll();
    if (onTurned) onTurned(iswtdown);
}

// Steps through the modes 0, 1, 2 and back to 0.
void TKXPDSMngItfc::to_ChgCodDraw() { paint_ctrl->set_DwBdCodMd((paint_ctrl->get_DwBdCodMd() + 1) % 3); }

// Converts a pixel into a cell. With a margin of 20 and cells of 50, the pixel 130, 70 gives
// column 110 / 50 = 2 and row 50 / 50 = 1. With toboard set the cell is turned when white is not
// at the bottom, so the result matches the_board.
QPoint TKXPDSMngItfc::get_DwCod_BD(qint32 x, qint32 y, bool toboard) const {
    const qint32 m = paint_ctrl->margin();
    const qint32 u = paint_ctrl->unitSize();
    const qint32 w = paint_ctrl->mouseLayer().width();
    // A cell size of 0 would divide by zero. The width serves both directions because the board is
    // square.
    if (u <= 0 || !(m < x && x < w - m && m < y && y < w - m)) return PD_NO_POINT;
    QPoint c((x - m) / u, (y - m) / u);
    // When the width is not an exact multiple of the cell size, the pixels left over give an index
    // beyond the last cell.
    if (!is_PdPtValid(c)) return PD_NO_POINT;
    if (toboard && !paint_ctrl->get_IsWTDown()) c = get_FlipPdPt(c.x(), c.y());
    return c;
}

// ---- selection ----

void TKXPDSMngItfc::ini_BdParseData() {
    isonly_stone = false;
    // Stands for "no move possible" until a parse proves otherwise, which keeps canEnterAt closed
    // on an unparsed board.
    isonly_noroad = true;
    only_dstpt = PD_NO_POINT;
    dw_road_idx = -1;
    road_list.clear();
}

// Resets the choice among capture paths but leaves the selected piece alone.
void TKXPDSMngItfc::ini_RoadData() {
    dw_road_idx = -1;
    road_list.clear();
    entered_cells.clear();
}

// Takes the selection anew from the lists just parsed. If a single piece can move it is selected
// at once, and if the position has one target cell it is kept in only_dstpt.
void TKXPDSMngItfc::doSetData_AftParse() {
    ini_BdParseData();
    entered_cells.clear();
    NowSel_Stn = nullptr;
    isonly_noroad = the_board.is_HasNoRoad();
    if (isonly_noroad) return;
    NowSel_Stn = the_board.getStone_OnlyCMv();
    isonly_stone = NowSel_Stn != nullptr;
    only_dstpt = the_board.getStone_OnlyDst();
    // Has to follow the selection, because paths are picked by the selected piece's cell.
    doSet_RoadData();
}

void TKXPDSMngItfc::doSet_RoadData() {
    road_list.clear();
    if (the_board.capturePaths().isEmpty() || !NowSel_Stn) return;
    // Stores addresses of the board's own paths, so the list is valid only until the_board changes
    // or parses again.
    for (const TPDMvPsMk& p : the_board.capturePaths())
        if (p.srcpos == NowSel_Stn->st_pt) road_list.append(&p);
}

// Gives the one path in question: the single one, or the one stepped to with dw_road_idx. While
// several are still shown together, with the index at -1, it gives null.
const TPDMvPsMk* TKXPDSMngItfc::doGet_NowSelRoad() const {
    if (road_list.isEmpty()) return nullptr;
    if (road_list.size() == 1) return road_list.first();
    if (dw_road_idx < 0 || dw_road_idx >= road_list.size()) return nullptr;
    return road_list[dw_road_idx];
}

// Finds the target when the selected piece has exactly one, from a plain move or from a settled
// capture path. In other cases it returns false and leaves dst as it was.
bool TKXPDSMngItfc::get_OnlyDstPt(QPoint& dst) const {
    if (!NowSel_Stn) return false;
    if (!the_board.movableStones().isEmpty()) {
        if (the_board.plainMoveCells().size() != 1) return false;
        dst = the_board.plainMoveCells().first();
        return true;
    }
    const TPDMvPsMk* p = doGet_NowSelRoad();
    if (!p) return false;
    const QList<QPoint> ends = p->endCells();
    if (ends.size() != 1) return false;
    dst = ends.first();
    return true;
}

// Marks what can be done next: the targets or paths of the selected piece, else the pieces that
// can move, else the pieces that can capture.
void TKXPDSMngItfc::doDraw_NowBd() {
    if (Mng_Mode == PD_MNG_NONE) return;
    if (NowSel_Stn) {
        if (!the_board.movableStones().isEmpty())
            paint_ctrl->Draw_SelStnMvPos(*NowSel_Stn, the_board.plainMoveCells());
        else if (!the_board.capturePaths().isEmpty())
            doDraw_NowRoad();
        return;
    }
    if (!the_board.movableStones().isEmpty()) {
        paint_ctrl->Draw_SelStnMvPos(the_board.movableStones());
        return;
    }
    QList<const TPDStone*> starts;
    for (const TPDMvPsMk& p : the_board.capturePaths()) {
        const TPDStone* s = &the_board.stoneAt(p.srcpos);
        // Several paths may start from the same piece, which should be marked once.
        if (!starts.contains(s)) starts.append(s);
    }
    paint_ctrl->Draw_SelStnMvPos(starts);
}

bool TKXPDSMngItfc::doDraw_NowRoad() {
    if (road_list.isEmpty() || !NowSel_Stn) return false;
    // An index of -1 shows the paths that agree with the cells pressed so far; otherwise one path
    // is shown.
    if (dw_road_idx == -1) {
        paint_ctrl->Draw_Road_MvPos(*NowSel_Stn, candidateRoads());
        return true;
    }
    if (dw_road_idx < 0 || dw_road_idx >= road_list.size()) return false;
    paint_ctrl->Draw_Road_MvPos(*NowSel_Stn, *road_list[dw_road_idx]);
    return true;
}

void TKXPDSMngItfc::doDraw_NextRoad() {
    if (road_list.size() < 2) return;
    // Stepping through the paths replaces narrowing them down by pressed cells, so those cells are
    // forgotten.
    entered_cells.clear();
    // With three paths the index runs -1, 0, 1, 2 and back to -1, where they are shown together
    // again.
    dw_road_idx = dw_road_idx + 1 >= road_list.size() ? -1 : dw_road_idx + 1;
    doDraw_NowRoad();
}

// Keeps the paths of the selected piece that contain each pressed cell as a landing cell or a
// possible end. With no cell pressed, the whole road_list remains.
QList<const TPDMvPsMk*> TKXPDSMngItfc::candidateRoads() const {
    QList<const TPDMvPsMk*> out;
    for (const TPDMvPsMk* p : road_list) {
        const bool fits = std::all_of(entered_cells.begin(), entered_cells.end(),
                                      [p](const QPoint& c) { return p->mvpslst.contains(c) || p->canEndOn(c); });
        if (fits) out.append(p);
    }
    return out;
}

// Selects a piece and shows its moves without playing; doSel_StoneAndPlay is the variant that
// plays when there is no choice left.
void TKXPDSMngItfc::doSel_Stone(const QPoint& pt) {
    ini_RoadData();
    if (!is_PdPtValid(pt)) return;
    NowSel_Stn = &the_board.stoneAt(pt);
    // Without pieces that have a plain move the position is one of captures, so paths are
    // collected instead of target cells.
    if (the_board.movableStones().isEmpty())
        doSet_RoadData();
    else
        the_board.set_StnCanMv(NowSel_Stn);
    doDraw_NowBd();
    ply_sd_st(kSdSelect);
}

void TKXPDSMngItfc::doSel_StoneAndPlay(const QPoint& c, const PlayFn& play) {
    if (!the_board.can_SelStone(c)) return;
    ini_RoadData();
    NowSel_Stn = &the_board.stoneAt(c);
    if (!the_board.capturePaths().isEmpty()) {
        doSet_RoadData();
        const TPDMvPsMk* p = doGet_NowSelRoad();
        if (p && p->endCells().size() == 1) {
            // The path is copied because playing changes the board, whose path list p points into.
            const TPDMvPsMk path = *p;
            play(&path, path.endCells().first());
            return;
        }
        doDraw_NowBd();
        ply_sd_st(kSdSelect);
        return;
    }
    const qsizetype movers = the_board.movableStones().size();
    the_board.set_StnCanMv(NowSel_Stn);
    // Among several movable pieces, pressing one with a single target already settles the move.
    // With several targets the piece is just selected and marked.
    if (movers > 1 || the_board.plainMoveCells().size() > 1) {
        if (the_board.plainMoveCells().size() == 1) {
            play(nullptr, the_board.plainMoveCells().first());
            return;
        }
        doDraw_NowBd();
        ply_sd_st(kSdSelect);
        return;
    }
    // What remains is a lone piece with a lone target; it plays when that piece itself was
    // pressed.
    if (movers == 1 && the_board.plainMoveCells().size() == 1 && the_board.movableStones().first()->st_pt == c)
        play(nullptr, the_board.plainMoveCells().first());
}

// Suppose two paths share a landing cell c and then part, one ending on e and the other on f.
// Pressing c leaves both and draws them; pressing e leaves the first, which is played to e.
// Returns false when the cell fits no remaining path.
bool TKXPDSMngItfc::doEnter_Capture(const QPoint& c, const PlayFn& play) {
    // Several paths of the selected piece: the cells pressed so far (landing
    // cells or ends) narrow them down, square by square.
    entered_cells.append(c);
    const QList<const TPDMvPsMk*> fits = candidateRoads();
    if (fits.isEmpty()) {
        // A cell that fits nothing is forgotten, so a stray press does not spoil the cells entered
        // before it.
        entered_cells.removeLast();
        return false;
    }
    // One capture left (paths that differ only in the order of the same
    // pieces are one capture): play it once one of its ends was pressed.
    const bool oneCapture = std::all_of(fits.begin(), fits.end(), [&](const TPDMvPsMk* p) {
        return is_SamePdPtSet(p->eatpslst, fits.first()->eatpslst);
    });
    if (oneCapture) {
        // Searches from the newest cell backwards, so the end pressed last wins if several were
        // pressed.
        for (qsizetype i = entered_cells.size() - 1; i >= 0; --i) {
            const QPoint end = entered_cells[i];
            const auto it =
                std::find_if(fits.begin(), fits.end(), [&](const TPDMvPsMk* p) { return p->canEndOn(end); });
            if (it == fits.end()) continue;
            const TPDMvPsMk path = **it;
            play(&path, end);
            return true;
        }
    }
    if (fits.size() == 1) {
        // One path is left but none of its ends was pressed. Fixing the index makes
        // doGet_NowSelRoad return this path, so a press on its end plays it through doEnter_Move.
        dw_road_idx = qint32(road_list.indexOf(fits.first()));
        doDraw_NowRoad();
        return true;
    }
    paint_ctrl->Draw_Road_MvPos(*NowSel_Stn, fits);
    return true;
}

// Handles a press by the state of the selection. The order of the checks matters: a single target
// for the whole position comes first, then a settled capture path, then the pressed cell as empty,
// another piece or the selected piece itself.
void TKXPDSMngItfc::doEnter_Move(const QPoint& c, const PlayFn& play) {
    if (!NowSel_Stn) {
        doSel_Stone(c);
        return;
    }
    const TPDStone* s = NowSel_Stn;
    const bool same = c == s->st_pt;
    // With one target in the whole position, the piece and the target both play the move and other
    // cells are ignored.
    if (is_PdPtValid(only_dstpt)) {
        if (same || c == only_dstpt) {
            const TPDMvPsMk* p = doGet_NowSelRoad();
            const TPDMvPsMk path = p ? *p : TPDMvPsMk();
            play(p ? &path : nullptr, only_dstpt);
        }
        return;
    }
    if (const TPDMvPsMk* p = doGet_NowSelRoad()) {
        const QList<QPoint> ends = p->endCells();
        QPoint target = PD_NO_POINT;
        if (ends.size() <= 1) {
            // A path with one end may also be played by pressing the piece; with several ends the
            // user has to press the one wanted.
            if (!ends.isEmpty() && (same || c == ends.first())) target = ends.first();
        } else if (ends.contains(c)) {
            target = c;
        }
        if (is_PdPtValid(target)) {
            const TPDMvPsMk path = *p;
            play(&path, target);
            return;
        }
    }
    if (!the_board.stoneAt(c).is_RealStone()) {
        // Several capture paths are still open, so the press narrows them down instead of moving
        // directly.
        if (!the_board.capturePaths().isEmpty() && road_list.size() > 1) {
            doEnter_Capture(c, play);
            return;
        }
        if (the_board.can_StMovToDst(s->st_pt, c)) play(nullptr, c);
        return;
    }
    if (!same) {
        // Another piece was pressed, so the selection moves to it.
        doSel_Stone(c);
        return;
    }
    // A capture can lead back to its starting cell; pressing the selected piece is then the way to
    // enter it.
    if (the_board.can_StMovToDst(s->st_pt, s->st_pt)) {
        play(nullptr, s->st_pt);
        return;
    }
    QPoint dst;
    if (get_OnlyDstPt(dst)) play(nullptr, dst);
}

// Plays the selected piece's move when it has a single target, and does nothing when a choice is
// left, nothing is selected or a move is still being animated.
void TKXPDSMngItfc::doDblClick_Complete(const PlayFn& play) {
    if (!NowSel_Stn || paint_ctrl->isAnimating()) return;
    if (is_PdPtValid(only_dstpt)) {
        const TPDMvPsMk* p = doGet_NowSelRoad();
        const TPDMvPsMk path = p ? *p : TPDMvPsMk();
        play(p ? &path : nullptr, only_dstpt);
        return;
    }
    if (!the_board.movableStones().isEmpty()) {
        if (the_board.plainMoveCells().size() == 1) play(nullptr, the_board.plainMoveCells().first());
        return;
    }
    const TPDMvPsMk* p = doGet_NowSelRoad();
    if (p && p->endCells().size() == 1) {
        const TPDMvPsMk path = *p;
        play(&path, path.endCells().first());
    }
}

// Handles only the right button, which steps through the capture paths. Derived managers add move
// entry on top of it.
void TKXPDSMngItfc::doMouse_Down(Qt::MouseButton button, qint32 x, qint32 y) {
    if (Mng_Mode == PD_MNG_NONE) return;
    const QPoint c = get_DwCod_BD(x, y, true);
    if (is_PdPtValid(c) && button == Qt::RightButton) doDraw_NextRoad();
}

// Requires the left button, a parsed position with a legal move and no running animation. c gets
// the cell in board orientation and is not written when one of these fails.
bool TKXPDSMngItfc::canEnterAt(Qt::MouseButton button, qint32 x, qint32 y, QPoint& c) const {
    if (button != Qt::LeftButton || isonly_noroad || paint_ctrl->isAnimating()) return false;
    c = get_DwCod_BD(x, y, true);
    return is_PdPtValid(c) && is_PdDarkPt(c.x(), c.y());
}

// ---- playing ----

qint32 TKXPDSMngItfc::afterStep(qint32 rst, const TPDStone& mover, bool ndparsnext) {
    // A result of 0 or less means the board refused the move, so selection, counter and drawing
    // stay as they were.
    if (rst <= 0) return rst;
    // The move changed the board, so the selected piece and the paths no longer fit it.
    NowSel_Stn = nullptr;
    road_list.clear();
    entered_cells.clear();
    // Counting the study moves lets a study be taken back without touching the moves played before
    // it.
    if (Mng_Mode == PD_MNG_SETUP_STUDY || Mng_Mode == PD_MNG_FREE_STUDY || Mng_Mode == PD_MNG_RECORD_STUDY)
        ++stdy_now_stidx;
    if (ndparsnext) doSetData_AftParse();
    // Uses the kind and colour from before the move, so a man that was just crowned still moves as
    // a man.
    paint_ctrl->doStMv_At(the_board.history().entries().last().mvmk_obj, mover.st_tp, mover.st_col);
    return rst;
}

qint32 TKXPDSMngItfc::go_OneStep(const QPoint& srcpt, const QPoint& dstpt, bool ndparsnext) {
    if (!is_PdPtValid(srcpt)) return 0;
    // Copied before the move, because afterwards the source cell no longer holds the piece.
    const TPDStone mover = the_board.stoneAt(srcpt);
    return afterStep(the_board.doMvStn_Dt(srcpt, dstpt, ndparsnext), mover, ndparsnext);
}

qint32 TKXPDSMngItfc::go_OneStep(TPDMvPsMk& mvobj, const QPoint& dstpt, bool ndparsnext) {
    if (!is_PdPtValid(mvobj.srcpos)) return 0;
    const TPDStone mover = the_board.stoneAt(mvobj.srcpos);
    const qint32 rst = the_board.doMvStn_Dt(&mvobj, dstpt, ndparsnext);
    // Hands the move back as the history recorded it, so the caller's object is overwritten on
    // success.
    if (rst > 0) mvobj = the_board.history().entries().last().mvmk_obj;
    return afterStep(rst, mover, ndparsnext);
}

qint32 TKXPDSMngItfc::go_OneStep(const TPDPdnDsc& pdnobj, bool ndparsnext) {
    // The description holds square numbers; the source is turned into a cell to look up the moving
    // piece.
    const QPoint src = get_PdSpsPt(pdnobj.pdn_src_dt);
    if (!is_PdPtValid(src)) return 0;
    const TPDStone mover = the_board.stoneAt(src);
    return afterStep(the_board.doMvStn_Dt(&pdnobj, ndparsnext), mover, ndparsnext);
}

// Changes the_board alone. The caller adjusts the counter and repaints, which lets many moves be
// replayed with one repaint.
qint32 TKXPDSMngItfc::go_OneStep_Logic(const TPDPdnDsc& pdnobj) { return the_board.doMvStn_Dt(&pdnobj, false); }

bool TKXPDSMngItfc::go_BackStep_Logic() { return the_board.doMvStn_BackOne().has_value(); }

// Takes back one move and redraws only the cells it touched. The counters and the move lists are
// left to the caller, which has to parse again before the user can move.
bool TKXPDSMngItfc::goBack_OneStepBase() {
    std::optional<TPdMvMkClrIf> entry = the_board.doMvStn_BackOne();
    if (!entry) return false;
    paint_ctrl->clrDraw_ImgLayer(paint_ctrl->choiceLayer());
    const TPDMvPsMk& mv = entry->mvmk_obj;
    // A capture that ended on its starting cell left the piece in place; clearing the destination
    // would wipe it off the picture.
    if (mv.srcpos != mv.dstpos) {
        paint_ctrl->Draw_OneStone(the_board.stoneAt(mv.srcpos), true);
        paint_ctrl->ClrDw_OneStone(mv.dstpos);
    }
    // The history entry keeps the captured pieces, which come back onto the picture here.
    paint_ctrl->Draw_StoneList(entry->etst_lst);
    doDraw_LstMvScDt();
    NowSel_Stn = nullptr;
    return true;
}

void TKXPDSMngItfc::isStMv_DrawOver() {
    const auto& entries = the_board.history().entries();
    if (entries.isEmpty()) return;
    doDraw_LstMvScDt();
    const qsizetype eaten = entries.last().mvmk_obj.eatpslst.size();
    // No captured piece gives the move sound, one the single capture sound, and two or more the
    // multiple one.
    ply_sd_st(eaten == 0 ? kSdMove : eaten == 1 ? kSdEatOne : kSdEatMore);
}

// ---- records ----

bool TKXPDSMngItfc::setRecordStart() {
    the_board.ini_StoneToBoard(qp_obj->add_stones, qp_obj->isfst_wt);
    // For a record without set-up pieces in which black starts, the position is parsed for black.
    if (qp_obj->add_stones.isEmpty() && !qp_obj->isfst_wt) the_board.parse_StMov(PD_COL_BLACK);
    return true;
}

// Shared end of loading. On failure the mode stays PD_MNG_NONE, so the board takes no input; on
// success the record is shown at its last move. Callers reset qp_now_stidx first, because the
// replay continues from it.
qint32 TKXPDSMngItfc::finishLoad(qint32 code) {
    qp_errcode = code;
    Mng_Mode = PD_MNG_NONE;
    if (code != 0) return code;
    Mng_Mode = PD_MNG_RECORD;
    setRecordStart();
    goLogic_End();
    // The index now tells how many moves the board accepted, and moves beyond that are cut so that
    // stepping does not run into them.
    qp_obj->doSet_MvList_Count(qp_now_stidx);
    to_RePaintAll();
    return 0;
}

qint32 TKXPDSMngItfc::LoadQp_PdnStr(const QString& pdnstr) {
    add_stones_map.clear();
    qp_now_stidx = 0;
    stdy_now_stidx = 0;
    NowSel_Stn = nullptr;
    return finishLoad(qp_obj->Load_QPPdn(pdnstr));
}

qint32 TKXPDSMngItfc::LoadQp_PdnObj(const TKXPDQiPu& qpobj) {
    add_stones_map.clear();
    qp_now_stidx = 0;
    stdy_now_stidx = 0;
    NowSel_Stn = nullptr;
    return finishLoad(qp_obj->Load_QPPdn(&qpobj));
}

void TKXPDSMngItfc::LoadQp_LocalFile() {
    if (!services_.openFile) return;
    const QString name = services_.openFile(services_.recordFolder, QString::fromLatin1(PD_PDN_FILTER));
    // An empty name means that no file was chosen.
    if (!name.isEmpty()) LoadQp_LocalFile(name);
}

void TKXPDSMngItfc::LoadQp_LocalFile(const QString& filename) {
    const platform::BoundedRead read = platform::readBoundedFile(filename, PDN_MAX_CHARS * 4);
    if (!read.ok() || read.bytes.size() < kMinFileBytes) {
        TKXQueryRequest r;
        r.text = services_.lang.text(QStringLiteral("ERR_SGFERROR"));
        r.onlyQuit = true;
        services_.boxes.ask(r);
        return;
    }
    LoadQp_PdnStr(decodeRecordFile(read.bytes));
}

// Plays the rest of the record without drawing and stops at a refused move, with qp_now_stidx
// equal to the number of moves on the board.
void TKXPDSMngItfc::goLogic_End() {
    while (qp_now_stidx < qp_obj->stone_id.size()) {
        if (go_OneStep_Logic(qp_obj->stone_id[qp_now_stidx]) <= 0) break;
        ++qp_now_stidx;
    }
}

bool TKXPDSMngItfc::goQP_Start() {
    if (qp_now_stidx == 0 || qp_obj->stone_id.isEmpty()) return false;
    setRecordStart();
    qp_now_stidx = 0;
    to_RePaintAll();
    return true;
}

bool TKXPDSMngItfc::goQP_Pres() {
    // The index is tested before the board is touched, and it goes down only after the move was
    // really taken back.
    if (qp_now_stidx == 0 || qp_obj->stone_id.isEmpty() || !goBack_OneStepBase()) return false;
    --qp_now_stidx;
    return true;
}

bool TKXPDSMngItfc::goQP_Next() {
    if (qp_now_stidx >= qp_obj->stone_id.size()) return false;
    // Shown as an animated move but not parsed, since in record mode the moves come from the list
    // and not from the user.
    if (go_OneStep(qp_obj->stone_id[qp_now_stidx], false) <= 0) return false;
    ++qp_now_stidx;
    return true;
}

bool TKXPDSMngItfc::goQP_End() {
    if (qp_now_stidx >= qp_obj->stone_id.size()) return false;
    goLogic_End();
    to_RePaintAll();
    return true;
}

// idx is the number of moves that should stand on the board. In a record of 20 moves, going from
// 12 to 5 takes back seven; 0 or less goes to the start and 20 or more to the end.
bool TKXPDSMngItfc::goQP_Jump(qint32 idx) {
    if (idx <= 0) return goQP_Start();
    if (idx >= qp_obj->stone_id.size()) return goQP_End();
    if (idx == qp_now_stidx) return false;
    // A running animation is stopped first, because the steps below change the board without the
    // painter following them.
    paint_ctrl->doStop_Move(true);
    if (idx > qp_now_stidx) {
        while (qp_now_stidx < idx) {
            if (go_OneStep_Logic(qp_obj->stone_id[qp_now_stidx]) <= 0) return false;
            ++qp_now_stidx;
        }
    } else {
        while (qp_now_stidx > idx) {
            if (!go_BackStep_Logic()) return false;
            --qp_now_stidx;
        }
    }
    to_RePaintAll();
    return true;
}

// Switches from a playing mode to its study counterpart; other modes are refused.
bool TKXPDSMngItfc::goQP_Study_Begin() {
    qint32 next = PD_MNG_NONE;
    if (Mng_Mode == PD_MNG_RECORD)
        next = PD_MNG_RECORD_STUDY;
    else if (Mng_Mode == PD_MNG_SETUP_PLAY)
        next = PD_MNG_SETUP_STUDY;
    else if (Mng_Mode == PD_MNG_FREE_PLAY)
        next = PD_MNG_FREE_STUDY;
    else
        return false;
    stdy_now_stidx = 0;
    Mng_Mode = next;
    // Remembers the position the study starts from, which crt_NowMndQPObj later saves as the
    // set-up pieces of the study.
    bdstudy_stones_list = the_board.get_NowBoardStones();
    // Record moves are played without parsing, so the move lists have to be made before the user
    // can enter a move.
    doParse_NowBd();
    doDraw_NowBd();
    return true;
}

bool TKXPDSMngItfc::goQP_Study_Pres() {
    if (stdy_now_stidx == 0 || !goBack_OneStepBase()) return false;
    --stdy_now_stidx;
    doParse_NowBd();
    doDraw_NowBd();
    return true;
}

// Takes back exactly the study moves, leaving earlier ones in place. If the board refuses a step,
// stdy_now_stidx keeps the number still to be taken back.
bool TKXPDSMngItfc::goQP_Study_Start(bool redraw) {
    if (stdy_now_stidx == 0) return false;
    paint_ctrl->doStop_Move(true);
    bool ok = true;
    while (stdy_now_stidx > 0) {
        if (!go_BackStep_Logic()) {
            ok = false;
            break;
        }
        --stdy_now_stidx;
    }
    to_RePaintAll();
    if (redraw) {
        doParse_NowBd();
        doDraw_NowBd();
    }
    return ok;
}

bool TKXPDSMngItfc::goQP_Study_Over() {
    qint32 back = PD_MNG_NONE;
    if (Mng_Mode == PD_MNG_RECORD_STUDY)
        back = PD_MNG_RECORD;
    else if (Mng_Mode == PD_MNG_SETUP_STUDY)
        back = PD_MNG_SETUP_PLAY;
    else if (Mng_Mode == PD_MNG_FREE_STUDY)
        back = PD_MNG_FREE_PLAY;
    else
        return false;
    // Set-up and free play go on with user moves and need fresh lists; a record does not, so its
    // choices are cleared below instead.
    goQP_Study_Start(back != PD_MNG_RECORD);
    stdy_now_stidx = 0;
    if (back == PD_MNG_RECORD) {
        ini_BdParseData();
        ini_RoadData();
        NowSel_Stn = nullptr;
        paint_ctrl->clrDraw_ImgLayer(paint_ctrl->choiceLayer());
    }
    doDraw_LstMvScDt();
    Mng_Mode = back;
    return true;
}

// Takes back the whole history, not just study moves, and then prepares the starting position for
// play.
bool TKXPDSMngItfc::goQP_CBST_Start() {
    if (the_board.history().count() == 0) return false;
    paint_ctrl->doStop_Move(true);
    while (go_BackStep_Logic()) {}
    to_RePaintAll();
    doParse_NowBd();
    doDraw_NowBd();
    return true;
}

// In record mode the step back keeps qp_now_stidx in step, in study modes stdy_now_stidx. Set-up
// and free play have no counter, so the move is taken back and the position parsed directly.
bool TKXPDSMngItfc::doBtn_GoBackOne() {
    switch (Mng_Mode) {
    case PD_MNG_SETUP_STUDY:
    case PD_MNG_FREE_STUDY:
    case PD_MNG_RECORD_STUDY: return goQP_Study_Pres();
    case PD_MNG_SETUP_PLAY:
    case PD_MNG_FREE_PLAY:
        if (!goBack_OneStepBase()) return false;
        doParse_NowBd();
        doDraw_NowBd();
        return true;
    case PD_MNG_RECORD: return goQP_Pres();
    default: return false;
    }
}

bool TKXPDSMngItfc::doBtn_GoBackStart() {
    switch (Mng_Mode) {
    case PD_MNG_SETUP_STUDY:
    case PD_MNG_FREE_STUDY:
    case PD_MNG_RECORD_STUDY: return goQP_Study_Start(true);
    case PD_MNG_SETUP_PLAY:
    case PD_MNG_FREE_PLAY: return goQP_CBST_Start();
    case PD_MNG_RECORD: return goQP_Start();
    default: return false;
    }
}

void TKXPDSMngItfc::ini_NewDftGmBoard() {
    add_stones_map.clear();
    the_board.ini_StoneToBoard();
    ini_BdParseData();
    // The starting pieces are also listed by square number, so the map matches the new board.
    for (const TPDStone& s : the_board.get_NowBoardStones()) add_stones_map.insert(s.st_sps, s);
    to_RePaintAll();
}

// Builds a record of what the current mode shows, or returns null when there is nothing to record.
// The caller owns the result.
std::unique_ptr<TKXPDQiPu> TKXPDSMngItfc::crt_NowMndQPObj(bool) const {
    auto qp = std::make_unique<TKXPDQiPu>(services_.lang, services_.names);
    switch (Mng_Mode) {
    case PD_MNG_SETUP_STUDY:
    case PD_MNG_FREE_STUDY:
    case PD_MNG_RECORD_STUDY:
        if (bdstudy_stones_list.isEmpty()) return nullptr;
        // The stored starting position goes with the newest stdy_now_stidx history entries, so
        // moves from before the study do not count twice.
        qp->set_StnList(bdstudy_stones_list, the_board.history(), qint32(stdy_now_stidx));
        return qp;
    // A full copy includes the loaded text, so an unchanged record is saved as it was read.
    case PD_MNG_RECORD: qp->ini_alldata(*qp_obj); return qp;
    case PD_MNG_FREE_PLAY:
        if (the_board.history().count() == 0) return nullptr;
        qp->set_StnList(the_board.history(), false);
        return qp;
    case PD_MNG_SETUP_PLAY:
        if (add_stones_map.isEmpty()) return nullptr;
        // White is recorded as starting, in line with set-up play, which parses the finished
        // position for white.
        qp->set_StnList(add_stones_map.values(), the_board.history(), true);
        return qp;
    default: return nullptr;
    }
}

// Wraps the current record as text in a new object owned by the caller. Null means that the mode
// has nothing to record or that no text could be built.
std::unique_ptr<TKXOrvanSmcDgm> TKXPDSMngItfc::crt_NowMndDgmObj(const QString& note) const {
    const std::unique_ptr<TKXPDQiPu> qp = crt_NowMndQPObj();
    if (!qp) return nullptr;
    QString text;
    QString err;
    if (!qp->do_SaveQP_ToStriFnc(text, err) || text.isEmpty()) return nullptr;
    auto dgm = std::make_unique<TKXOrvanSmcDgm>();
    dgm->sdgm_usid = services_.selfUserId;
    dgm->sdgm_qpinfo = text;
    dgm->sdgm_note = note;
    dgm->sdgm_chstype = 3;
    return dgm;
}

// ---- results, texts, sounds ----

qint32 TKXPDSMngItfc::get_NowBoardResult(QString& rsttext) {
    // Gives 0 while nothing is decided, 1 or 2 when white or black has no pieces left, and 3 or 4
    // when white or black cannot move. Otherwise the code comes from the history. The text is
    // cleared first, so it is empty whenever 0 is returned.
    rsttext.clear();
    const qint32 col = the_board.nowCol();
    if (col != PD_COL_WHITE && col != PD_COL_BLACK) return 0;
    const platform::LanguageTexts& lang = services_.lang;
    const bool white = col == PD_COL_WHITE;
    // A board played without parsing (a watcher's) has its lists made here.
    the_board.legalMoves();
    if (the_board.is_StAllKilled(col)) {
        rsttext = lang.text(white ? QStringLiteral("CGR_PD_WTEMPTY") : QStringLiteral("CGR_PD_BKEMPTY"));
        // The side to move is the one without pieces, so the other side wins.
        gm_pdn_rst = white ? PD_RST_BLACK : PD_RST_WHITE;
        return white ? 1 : 2;
    }
    if (the_board.is_NowStNoRoad()) {
        rsttext = lang.text(white ? QStringLiteral("CGR_PD_WTNOROD") : QStringLiteral("CGR_PD_BKNOROD"));
        gm_pdn_rst = white ? PD_RST_BLACK : PD_RST_WHITE;
        return white ? 3 : 4;
    }
    const qint32 rst = the_board.history().doParse_Rst();
    if (rst <= 0) return 0;
    if (rst < 105)
        rsttext = QStringLiteral("【 ") + lang.text(QStringLiteral("VRGM_RESTSTDOFF")) + QStringLiteral(" 】");
    else
        rsttext = lang.text(QStringLiteral("CGR_NOTE_E"));
    // Only the plain end codes settle the game as a draw; other codes give a text and leave
    // gm_pdn_rst alone.
    if (rst >= PD_END_REPETITION && rst <= PD_END_5_MOVES) gm_pdn_rst = PD_RST_DRAW;
    static const char* const keys[] = {"CGR_PD_EQ3", "CGR_PD_EQ25", "CGR_PD_EQ16", "CGR_PD_EQ5"};
    // The remainder drops the warning offset, so a warning and the end it warns of use the same
    // explanation.
    const qint32 k = rst % PD_WARN_OFFSET;
    if (k >= PD_END_REPETITION && k <= PD_END_5_MOVES)
        rsttext += QStringLiteral("( ") + lang.text(QLatin1String(keys[k - PD_END_REPETITION])) + QStringLiteral(" )");
    return rst;
}

QString TKXPDSMngItfc::get_LastMvPdnStr(bool issmp) const {
    const auto& entries = the_board.history().entries();
    if (entries.isEmpty()) return {};
    TPDMvPsMk mv = entries.last().mvmk_obj;
    return mv.get_RoadPdnDsc(issmp);
}

void TKXPDSMngItfc::ply_sd_st(qint32 sdcode) {
    if (!is_SoundAffect) return;
    const TKXGoResourceMIX& mix = services_.mix;
    const QByteArray* wave = sdcode == kSdSelect    ? &mix.PD_SD_Sel
                             : sdcode == kSdMove    ? &mix.PD_SD_Mv
                             : sdcode == kSdEatOne  ? &mix.PD_SD_EtO
                             : sdcode == kSdEatMore ? &mix.PD_SD_EtM
                                                    : nullptr;
    // An unknown code leaves wave null and nothing is played.
    if (wave) services_.sound.play_Wave(*wave);
}

// The modes in which the user moves pieces by the rules. Plain record mode is not among them, as
// its moves come from the list.
bool TKXPDSMngItfc::is_SclStudyMod_CanMvSt(qint32 mode) {
    return mode == PD_MNG_SETUP_PLAY || mode == PD_MNG_SETUP_STUDY || mode == PD_MNG_FREE_PLAY ||
           mode == PD_MNG_FREE_STUDY || mode == PD_MNG_RECORD_STUDY;
}

}  // namespace draughts
