#include "CKXICQPStudyMng.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "platform/LanguageTexts.h"

#include <algorithm>

namespace ichess {

namespace {

const QPoint kNone(-1, -1);

}  // namespace

TKXICQPStudyMng::TKXICQPStudyMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services)
    : TKXICShowManagerInterface(parent, resmix, services), Manul_Chs(&services.lang) {
    hook_BoardMouse([this](int x, int y) { ShowCtrl_MouseDown(x, y); },
                    [this](int x, int y) { ShowCtrl_MouseMove(x, y); }, [](int, int) {},
                    [this] { ShowCtrl_MouseLeave(); });
}

// ---------------------------------------------------------------- loading

void TKXICQPStudyMng::reset_ToRecordStart() {
    if (Manul_Chs.add_stones.isEmpty()) {
        board().ini_StoneToBoard();
    } else {
        board().ini_BoardByAddStones(Manul_Chs.add_stones);
        // A set-up keeps the castling its kings and rooks on their home
        // squares allow (the position's FEN castling field).
        const QString castling = board().fenCastling();
        board().setFenState(castling.isEmpty() ? QStringLiteral("-") : castling, kNone);
    }
    ini_StonesAndData();
}

bool TKXICQPStudyMng::load(TKXICQiPu record, bool jumpEnd, bool clearMarks, bool pgnFromModel) {
    Manul_Chs = std::move(record);
    if (clearMarks) {
        Add_Marks.clear();
        add_mode = ICQPADD_NONE;
    }
    painter().clrDraw_ChrNumMarks();
    Index_QPStep = 0;
    Mng_Mode = ICQP_RECORD;
    reset_ToRecordStart();
    bool whiteFirst = true;
    QString sideText;
    if (!Manul_Chs.add_stones.isEmpty()) {
        const QPoint first = has_Moves() ? Manul_Chs.stone_id.first().src_pos : kNone;
        sideText = board().get_StoneColStr_Pgn(first, whiteFirst);
    }
    board().Is_BeTrsPgnQP = !pgnFromModel;
    replay_To(qint32(Manul_Chs.stone_id.size()));
    if (pgnFromModel) {
        QList<KXIC_PGNMOV> moves = board().playHistory().stone_movs_pgn;
        Manul_Chs.PgnFile_DoCreate(board().fenPlacement(), sideText, board().fenCastling(), moves, whiteFirst);
    }
    board().Is_BeTrsPgnQP = true;
    if (!jumpEnd) doqp_goStart();
    return true;
}

bool TKXICQPStudyMng::Load_QPFile(const QString& fname, bool jumpEnd) {
    TKXICQiPu record(&services().lang);
    if (record.loadFromFile(fname) < 0) return false;
    return load(std::move(record), jumpEnd, false, true);
}

bool TKXICQPStudyMng::Load_QPString(const QString& text, bool jumpEnd) {
    TKXICQiPu record(&services().lang);
    if (record.loadFromString(text, false) < 0) return false;
    return load(std::move(record), jumpEnd, true, true);
}

bool TKXICQPStudyMng::Load_QPObject(const TKXICQiPu* qpobj, bool jumpEnd) {
    if (!qpobj) return false;
    TKXICQiPu record(&services().lang);
    record.set_QiPuAttrInfo(qpobj);
    return load(std::move(record), jumpEnd, true, true);
}

bool TKXICQPStudyMng::Load_QPScmDmInfo(const TKXOrvanSmcDgm* sminfo) {
    if (!sminfo || !Load_QPString(sminfo->sdgm_qpinfo, true)) return false;
    Manul_Chs.PgnFile_ChgRstClrDsc(sminfo->sdgm_note);
    return true;
}

void TKXICQPStudyMng::clear_Board() {
    board().clear_Board();
    set_IsWhiteDown(true);
    ini_StonesAndData();
    Mng_Mode = ICQP_SETUP;
    add_mode = ICQPADD_NONE;
    Index_QPStep = Index_StdStep = -1;
    clear_AddMark();
    St_BoardStones.clear();
    St_AddMoves.clear();
}

bool TKXICQPStudyMng::set_AddToBoardStone(const KXIC_Stone& st) {
    if (st.c_type <= 0 || (st.c_col != KXIC_COL_WHITE && st.c_col != KXIC_COL_BLACK)) return false;
    add_stone = st;
    return true;
}

// ---------------------------------------------------------------- record steps

void TKXICQPStudyMng::replay_To(qint32 step) {
    step = std::clamp(step, 0, qint32(Manul_Chs.stone_id.size()));
    while (Index_QPStep < step) go_LogicStone(Manul_Chs.stone_id[Index_QPStep++]);
    while (Index_QPStep > step && go_LogicBackOneStep()) --Index_QPStep;
    to_ResizeBdSize();
}

bool TKXICQPStudyMng::doqp_goNext() {
    if (Index_QPStep < 0 || !has_Moves()) return false;
    if (Index_QPStep >= Manul_Chs.stone_id.size()) {
        to_PaintAddMark();
        return false;
    }
    const KXIC_MOVPOS& mv = Manul_Chs.stone_id[Index_QPStep];
    dotrs_GoStoneOther(mv, mv.pwn_chg);
    ++Index_QPStep;
    if (Index_QPStep == Manul_Chs.stone_id.size()) to_PaintAddMark();
    return true;
}

bool TKXICQPStudyMng::doqp_goNext5() {
    if (Index_QPStep < 0 || !has_Moves()) return false;
    replay_To(Index_QPStep + 5);
    return true;
}

bool TKXICQPStudyMng::doqp_goEnd() {
    if (Index_QPStep < 0) return false;
    if (!has_Moves()) {
        to_PaintAddMark();
        return false;
    }
    replay_To(qint32(Manul_Chs.stone_id.size()));
    return true;
}

bool TKXICQPStudyMng::doqp_QP_goJump(qint32 step) {
    if (Mng_Mode != ICQP_RECORD || !has_Moves() || step < 0 || step == Index_QPStep) return false;
    replay_To(step);
    return true;
}

int TKXICQPStudyMng::back_Study(int count) {
    int n = 0;
    for (; n < count && Index_StdStep > 0 && go_LogicBackOneStep(); ++n) {
        --Index_StdStep;
        if (!St_AddMoves.isEmpty()) St_AddMoves.removeLast();
    }
    clear_AddMark();
    to_ResizeBdSize();
    return n;
}

bool TKXICQPStudyMng::doqp_goPres() {
    switch (Mng_Mode) {
    case ICQP_RECORD:
        if (Index_QPStep <= 0 || !has_Moves()) return false;
        if (goBack_OneStepBase()) --Index_QPStep;
        clear_AddMark();
        return true;
    case ICQP_STUDY:
        if (Index_StdStep <= 0 || get_HisStoneMVCount() == 0) return false;
        if (goBack_OneStepBase()) {
            --Index_StdStep;
            if (!St_AddMoves.isEmpty()) St_AddMoves.removeLast();
        }
        clear_AddMark();
        return true;
    case ICQP_SETUP: {
        const KXIC_Stone st = board().del_LastAddOneStone();
        if (!isOnBoard(st.c_pos)) return false;
        painter().clrDraw_Stone(st.c_pos.x(), st.c_pos.y(), is_WhiteDown, &board());
        return true;
    }
    default: return false;
    }
}

bool TKXICQPStudyMng::doqp_goPres5() {
    switch (Mng_Mode) {
    case ICQP_RECORD:
        if (Index_QPStep <= 0 || !has_Moves()) return false;
        replay_To(Index_QPStep - 5);
        return true;
    case ICQP_STUDY:
        if (Index_StdStep <= 0 || get_HisStoneMVCount() == 0) return false;
        back_Study(5);
        return true;
    case ICQP_SETUP:
        for (int i = 0; i < 5; ++i) doqp_goPres();
        return true;
    default: return false;
    }
}

bool TKXICQPStudyMng::doqp_goStart() {
    switch (Mng_Mode) {
    case ICQP_RECORD:
        Index_QPStep = 0;
        reset_ToRecordStart();
        if (!has_Moves()) to_PaintAddMark();
        return true;
    case ICQP_STUDY:
        if (Index_StdStep <= 0 || get_HisStoneMVCount() == 0) return false;
        back_Study(Index_StdStep);
        St_AddMoves.clear();
        return true;
    case ICQP_SETUP:
        board().clear_Board();
        ini_StonesAndData();
        return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- free study

bool TKXICQPStudyMng::do_BeginStudy() {
    if (Mng_Mode == ICQP_SETUP) {
        St_BoardStones.append(board().addStones());
        TKXICQiPu setup(&services().lang);
        setup.set_AddStList(&St_BoardStones);
        Load_QPString(setup.get_SaveQiPuString(), true);
        doqp_goEnd();
        Mng_Mode = ICQP_STUDY;
    } else if (Mng_Mode == ICQP_RECORD) {
        Mng_Mode = ICQP_STUDY;
        add_mode = ICQPADD_NONE;
        St_BoardStones.clear();
        St_AddMoves.clear();
        St_BoardStones.append(board().get_NowBoardStones());
        clear_AddMark();
    } else {
        return false;
    }
    Index_StdStep = 0;
    return true;
}

bool TKXICQPStudyMng::do_EndStudy() {
    if (Mng_Mode != ICQP_STUDY) return false;
    clear_AddMark();
    painter().clrDraw_StsMarkLayer();
    back_Study(Index_StdStep);
    St_AddMoves.clear();
    Mng_Mode = ICQP_RECORD;
    add_mode = ICQPADD_NONE;
    Index_StdStep = 0;
    drop_Selection(true);
    repaint_Mark();
    return true;
}

std::unique_ptr<TKXOrvanSmcDgm> TKXICQPStudyMng::get_NowScmDgm() const {
    TKXICQiPu study(&services().lang);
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

void TKXICQPStudyMng::clear_AddMark() {
    Add_Marks.clear();
    painter().clrDraw_ChrNumMarks();
}

void TKXICQPStudyMng::to_PaintAddMark() {
    const QList<KXIC_MARK>* marks = nullptr;
    if (Mng_Mode == ICQP_STUDY) marks = &Add_Marks;
    if (Mng_Mode == ICQP_RECORD && Index_QPStep == Manul_Chs.stone_id.size()) marks = &Manul_Chs.add_marks;
    if (!marks) return;
    for (const KXIC_MARK& mk : *marks) {
        if (!isOnBoard(mk.mk_pos)) continue;
        const QPoint s = is_WhiteDown ? mk.mk_pos : trs_ICFlipPos(mk.mk_pos);
        painter().Draw_ChrMark(s.x(), s.y(), mk.mk_val);
    }
}

void TKXICQPStudyMng::to_ResizeBdSize() {
    TKXICShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

void TKXICQPStudyMng::toShow_QPStdStpNote(const QString& text) {
    if (!text.isEmpty() && noteSink) noteSink(text);
}

// ---------------------------------------------------------------- mouse

void TKXICQPStudyMng::place_Mark(const QPoint& model) {
    if (Add_Marks.size() >= kMaxMarks) return;
    const QString text(QChar(char16_t(u'A' + Add_Marks.size())));
    Add_Marks.append(KXIC_MARK{model, text});
    const QPoint s = is_WhiteDown ? model : trs_ICFlipPos(model);
    painter().Draw_ChrMark(s.x(), s.y(), text);
}

void TKXICQPStudyMng::place_Stone(const QPoint& model) {
    if (!board().add_OneStoneInBD(add_stone, model)) {
        TKXQueryRequest box;
        box.text = services().lang.text(QStringLiteral("ERR_ICHSADSTPOS"));
        box.onlyQuit = true;
        services().boxes.ask(box);
        return;
    }
    painter().Draw_Stone(model.x(), model.y(), is_WhiteDown, &board());
}

void TKXICQPStudyMng::study_Move(const QPoint& model) {
    if (!isOnBoard(sel_pos)) {
        const QPoint s = is_WhiteDown ? model : trs_ICFlipPos(model);
        if (get_StoneCol(model) > 0) do_selStone(s.x(), s.y());
        return;
    }
    KXIC_MOVPOS mv{sel_pos, model};
    qint32 pwchg = -1;
    const qint32 rst = dotrs_GoStoneSelf(mv, pwchg);
    if (rst < 0) {
        drop_Selection(true);
        return;
    }
    mv.pwn_chg = pwchg >= KXIC_PROMOTE_QUEEN ? pwchg : 0;
    mv.is_kcmv = rst == KXIC_MV_CASTLE;
    St_AddMoves.append(mv);
    ++Index_StdStep;
    if (board().ruleMark() >= KXIC_SRULE_FIFTY_WARN) toShow_QPStdStpNote(board().ruleNote());
    const char* key = rst == KXIC_MV_KINGTAKEN ? "MSG_CHSKILLKING"
                      : rst == KXIC_MV_MATE    ? "MSG_CHSKINGBEDD"
                      : rst == KXIC_MV_STALEMATE ? "MSG_CHSBIHE"
                                                 : nullptr;
    if (key) toShow_QPStdStpNote(services().lang.text(QLatin1String(key)));
}

void TKXICQPStudyMng::ShowCtrl_MouseDown(int px, int py) {
    const QPoint screen = transClickPosToLogicPos(px, py);
    if (!isOnBoard(screen)) return;
    const QPoint sq = modelOf(screen);
    if (Mng_Mode == ICQP_SETUP) {
        if (add_mode == ICQPADD_CHAR) place_Mark(sq);
        if (add_mode == ICQPADD_STONE) place_Stone(sq);
        return;
    }
    if (Mng_Mode != ICQP_STUDY || is_InputBlocked()) return;
    if (add_mode == ICQPADD_CHAR) {
        place_Mark(sq);
        return;
    }
    study_Move(sq);
}

void TKXICQPStudyMng::ShowCtrl_MouseMove(int px, int py) {
    if (Mng_Mode == ICQP_STUDY) to_Paint_MouseMove(px, py);
}

void TKXICQPStudyMng::ShowCtrl_MouseLeave() {
    if (Mng_Mode == ICQP_STUDY) to_Paint_MouseMove(-1, -1);
}

}  // namespace ichess
