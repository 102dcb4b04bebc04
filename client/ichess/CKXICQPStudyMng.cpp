/*
 * Connects the shared study-board logic to a chess board and to the record being studied. A file,
 * a text, another record or a diagram can be the source, and all of them end in load, which
 * replaces Manul_Chs, replays its moves and builds the PGN from them. The qp_ methods are hooks
 * through which the base class plays moves, places pieces and keeps marks. Free study has its own
 * state, St_BoardStones, St_AddMoves and Add_Marks, which get_NowScmDgm combines with the record's
 * head fields.
 */
#include "CKXICQPStudyMng.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "platform/LanguageTexts.h"

namespace ichess {

namespace {

const QPoint kNone(-1, -1);
// Five steps back in the set-up always answer true.
constexpr bool kSetUpBack5AlwaysTrue = true;

}  // namespace

TKXICQPStudyMng::TKXICQPStudyMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services)
    : TKXICShowManagerInterface(parent, resmix, services),
      qpstudy::TKXQPStudyBoard(Mng_Mode, kSetUpBack5AlwaysTrue),
      Manul_Chs(&services.lang) {
    // The handlers capture this, so they must not be called after the object is gone. The third
    // one is empty because a click does all its work in ShowCtrl_MouseDown.
    hook_BoardMouse([this](int x, int y) { ShowCtrl_MouseDown(x, y); },
                    [this](int x, int y) { ShowCtrl_MouseMove(x, y); }, [](int, int) {},
                    [this] { ShowCtrl_MouseLeave(); });
}

// ---------------------------------------------------------------- loading

void TKXICQPStudyMng::qp_ShowRecordStart() { show_RecordStart(Manul_Chs.add_stones); }

bool TKXICQPStudyMng::load(TKXICQiPu record, bool jumpEnd, bool clearMarks) {
    // Has to come first: qp_RecordMoves and qp_PlayRecordMove read Manul_Chs during the replay
    // below.
    Manul_Chs = std::move(record);
    begin_Record(clearMarks);
    painter().clrDraw_ChrNumMarks();
    bool whiteFirst = true;
    QString sideText;
    if (!Manul_Chs.add_stones.isEmpty()) {
        // Looked up before replay_To, while the first moving piece still stands on its source
        // square.
        const QPoint first = Manul_Chs.stone_id.isEmpty() ? kNone : Manul_Chs.stone_id.first().src_pos;
        sideText = board().get_StoneColStr_Pgn(first, whiteFirst);
    }
    // Every replayed move gives its PGN text; the record's PGN is built from them.
    board().Is_BeTrsPgnQP = false;
    replay_To(qp_RecordMoves());
    QList<KXIC_PGNMOV> moves = board().playHistory().stone_movs_pgn;
    Manul_Chs.PgnFile_DoCreate(board().fenPlacement(), sideText, board().fenCastling(), moves, whiteFirst);
    board().Is_BeTrsPgnQP = true;
    if (!jumpEnd) doqp_goStart();
    return true;
}

bool TKXICQPStudyMng::Load_QPFile(const QString& fname, bool jumpEnd) {
    TKXICQiPu record(&services().lang);
    // The text is parsed into a local record, so a failed load leaves Manul_Chs and the board as
    // they were.
    if (record.loadFromFile(fname) < 0) return false;
    return load(std::move(record), jumpEnd, false);
}

bool TKXICQPStudyMng::Load_QPString(const QString& text, bool jumpEnd) {
    TKXICQiPu record(&services().lang);
    if (record.loadFromString(text, false) < 0) return false;
    return load(std::move(record), jumpEnd, true);
}

bool TKXICQPStudyMng::Load_QPObject(const TKXICQiPu* qpobj, bool jumpEnd) {
    if (!qpobj) return false;
    TKXICQiPu record(&services().lang);
    // Works on a copy, so qpobj may even point to Manul_Chs, which load overwrites.
    record.set_QiPuAttrInfo(qpobj);
    return load(std::move(record), jumpEnd, true);
}

bool TKXICQPStudyMng::Load_QPScmDmInfo(const TKXOrvanSmcDgm* sminfo) {
    if (!sminfo || !Load_QPString(sminfo->sdgm_qpinfo, true)) return false;
    // Must follow the load, which replaces Manul_Chs; a note set earlier would be lost with the
    // old record.
    Manul_Chs.PgnFile_ChgRstClrDsc(sminfo->sdgm_note);
    return true;
}

bool TKXICQPStudyMng::set_AddToBoardStone(const KXIC_Stone& st) {
    // A refused piece leaves the earlier add_stone in place. An accepted one is only remembered
    // here; qp_PlaceSetUpPiece puts it on the board.
    if (st.c_type <= 0 || (st.c_col != KXIC_COL_WHITE && st.c_col != KXIC_COL_BLACK)) return false;
    add_stone = st;
    return true;
}

// ---------------------------------------------------------------- the board's moves

void TKXICQPStudyMng::qp_PlayRecordMove(qint32 index, bool drawn) {
    const KXIC_MOVPOS& mv = Manul_Chs.stone_id[index];
    if (drawn)
        dotrs_GoStoneOther(mv, mv.pwn_chg);
    else
        go_LogicStone(mv);
}

void TKXICQPStudyMng::qp_EmptyBoard(bool newBoard) {
    board().clear_Board();
    if (newBoard) set_IsWhiteDown(true);
    ini_StonesAndData();
}

bool TKXICQPStudyMng::qp_DelLastSetUpPiece() { return remove_LastSetUpPiece(); }

bool TKXICQPStudyMng::qp_PlaceSetUpPiece(QPoint model) { return place_SetUpPiece(add_stone, model); }

// ---------------------------------------------------------------- free study

void TKXICQPStudyMng::qp_DropLastStudyMove() {
    if (!St_AddMoves.isEmpty()) St_AddMoves.removeLast();
}

void TKXICQPStudyMng::qp_StartStudyHere() {
    St_BoardStones.clear();
    St_AddMoves.clear();
    // The current position becomes the start of the study, so St_AddMoves counts from here and not
    // from the record's first move.
    St_BoardStones.append(board().get_NowBoardStones());
}

void TKXICQPStudyMng::qp_SetUpToRecord() {
    St_BoardStones.append(board().addStones());
    TKXICQiPu setup(&services().lang);
    setup.set_AddStList(&St_BoardStones);
    // Going through the saved text makes the set-up an ordinary loaded record, with its PGN built
    // by load.
    Load_QPString(setup.get_SaveQiPuString(), true);
}

void TKXICQPStudyMng::qp_AfterStudyEnds() {
    painter().clrDraw_StsMarkLayer();
    drop_Selection(true);
    repaint_Mark();
}

std::unique_ptr<TKXOrvanSmcDgm> TKXICQPStudyMng::get_NowScmDgm() const {
    TKXICQiPu study(&services().lang);
    // Copies the record's lists along with its head fields, so the study's own lists have to be
    // set after it.
    study.set_QiPuAttrInfo(&Manul_Chs);
    study.set_AddStList(&St_BoardStones);
    study.set_StepList(&St_AddMoves);
    study.set_AddMarkList(&Add_Marks);
    auto dgm = std::make_unique<TKXOrvanSmcDgm>();
    dgm->sdgm_usid = localUserId;
    dgm->sdgm_qpinfo = study.get_SaveQiPuString();
    return dgm;
}

// ---------------------------------------------------------------- marks and notes

bool TKXICQPStudyMng::qp_StoreMark(QPoint model, const QString& letter) {
    if (!isOnBoard(model)) return false;
    // Stored in model coordinates, so the mark stays on its square when the board is turned; only
    // the drawing position is flipped.
    Add_Marks.append(KXIC_MARK{model, letter});
    const QPoint s = is_WhiteDown ? model : trs_ICFlipPos(model);
    painter().Draw_ChrMark(s.x(), s.y(), letter);
    return true;
}

void TKXICQPStudyMng::qp_DropMarks() {
    Add_Marks.clear();
    painter().clrDraw_ChrNumMarks();
}

void TKXICQPStudyMng::qp_DrawMarks(bool recordMarks) { draw_CharMarks(recordMarks ? Manul_Chs.add_marks : Add_Marks); }

void TKXICQPStudyMng::to_ResizeBdSize() {
    TKXICShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

void TKXICQPStudyMng::toShow_QPStdStpNote(const QString& text) {
    if (!text.isEmpty() && noteSink) noteSink(text);
}

// ---------------------------------------------------------------- mouse

bool TKXICQPStudyMng::qp_StudyMove(QPoint model) {
    // With nothing selected, this click can only pick up a piece and no move is made, hence false.
    // The next click supplies the target.
    if (!isOnBoard(sel_pos)) {
        const QPoint s = is_WhiteDown ? model : trs_ICFlipPos(model);
        if (get_StoneCol(model) > 0) do_selStone(s.x(), s.y());
        return false;
    }
    KXIC_MOVPOS mv{sel_pos, model};
    qint32 pwchg = KXIC_PROMOTE_NONE_SENT;
    const qint32 rst = dotrs_GoStoneSelf(mv, pwchg);
    if (rst < 0) {
        drop_Selection(true);
        return false;
    }
    // Values below KXIC_PROMOTE_QUEEN mean no promotion and are stored as KXIC_PROMOTE_NONE, which
    // the record reader accepts when the diagram is loaded again.
    mv.pwn_chg = pwchg >= KXIC_PROMOTE_QUEEN ? pwchg : KXIC_PROMOTE_NONE;
    mv.is_kcmv = rst == KXIC_MV_CASTLE;
    St_AddMoves.append(mv);
    if (board().ruleMark() >= KXIC_SRULE_FIFTY_WARN) toShow_QPStdStpNote(board().ruleNote());
    const char* key = rst == KXIC_MV_KINGTAKEN   ? "MSG_CHSKILLKING"
                      : rst == KXIC_MV_MATE      ? "MSG_CHSKINGBEDD"
                      : rst == KXIC_MV_STALEMATE ? "MSG_CHSBIHE"
                                                 : nullptr;
    if (key) toShow_QPStdStpNote(services().lang.text(QLatin1String(key)));
    return true;
}

void TKXICQPStudyMng::ShowCtrl_MouseDown(int px, int py) {
    const QPoint screen = transClickPosToLogicPos(px, py);
    if (!isOnBoard(screen)) return;
    study_Click(modelOf(screen));
}

void TKXICQPStudyMng::ShowCtrl_MouseMove(int px, int py) {
    if (Mng_Mode == ICQP_STUDY) to_Paint_MouseMove(px, py);
}

void TKXICQPStudyMng::ShowCtrl_MouseLeave() {
    if (Mng_Mode == ICQP_STUDY) to_Paint_MouseMove(-1, -1);
}

}  // namespace ichess
