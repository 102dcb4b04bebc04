#include "TKXCCLessonBoardMng.h"

#include "platform/LanguageTexts.h"


namespace cchess {

namespace {

constexpr qint32 kFive = 5;

}  // namespace

TKXCCLessonBoardMng::TKXCCLessonBoardMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName,
                                 std::function<void(const QString&)> message)
    : TKXCCShowManagerInterface(parent, resmix, texts, sound), message_(std::move(message)),
      record_(texts, std::move(levelName)) {
    Mng_Mode = MNGMODE_NONE;
}

void TKXCCLessonBoardMng::clear_Lists() {
    studyStart_.clear();
    studyMoves_.clear();
    plyMoves_.clear();
}

// ---- board and modes

bool TKXCCLessonBoardMng::set_ClrBoardAll() {
    if (Mng_Mode == MNGMODE_NONE) return false;
    the_board().clear_Board();
    ini_StonesAndData();
    paint_ctrl().clrDraw_ChrNumMarks();
    Mng_Mode = MNGMODE_NONE;
    Index_QPStep = Index_StdStep = -1;
    Add_Marks_.clear();
    clear_Lists();
    record_.initial_sgf();
    return true;
}

bool TKXCCLessonBoardMng::set_MngModeToAddStart() {
    if (Mng_Mode != MNGMODE_NONE) return false;
    Mng_Mode = MNGMODE_CBADD;
    clear_Lists();
    return true;
}

bool TKXCCLessonBoardMng::NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
    CXCCStone piece;
    piece.c_type = sttype;
    piece.c_col = stcol;
    if (!is_SetUpPiece(piece)) return false;
    if (place_SetUpPiece(piece, QPoint(posx, posy))) return true;
    show_Message("ERR_CCHSADSTPOS");
    return false;
}

void TKXCCLessonBoardMng::show_Message(const char* key) const {
    if (message_) message_(texts().text(QLatin1String(key)));
}

void TKXCCLessonBoardMng::NtRec_AdMark(qint32 posx, qint32 posy, const QString& admk) {
    const QPoint square(posx, posy);
    if (!is_CCBoardPos(square)) return;
    Add_Marks_.append(KXCC_MARK{square, admk});
    draw_CharMarks({Add_Marks_.last()});
}

bool TKXCCLessonBoardMng::set_MngModeToCBPlay() {
    record_.initial_sgf();
    record_.set_AddStList(the_board().addStones());
    record_.set_AddMarkList(Add_Marks_);
    plyMoves_.clear();
    Index_QPStep = 0;
    Mng_Mode = MNGMODE_CBPLAY;
    return true;
}

void TKXCCLessonBoardMng::set_NewBoardAll() {
    the_board().clear_Board();
    show_RecordStart({});
    paint_ctrl().clrDraw_ChrNumMarks();
    Mng_Mode = MNGMODE_NBPLAY;
    Index_QPStep = Index_StdStep = -1;
    Add_Marks_.clear();
    clear_Lists();
    record_.initial_sgf();
}

bool TKXCCLessonBoardMng::doqp_LoadFromString(const QString& qpstr) {
    TKXCCQiPu loaded(record_);
    if (loaded.loadFromString(qpstr, false) < 0) {
        show_Message("ERR_SGFERROR");
        return false;
    }
    record_ = loaded;
    Add_Marks_.clear();
    paint_ctrl().clrDraw_ChrNumMarks();
    Index_QPStep = 0;
    Mng_Mode = MNGMODE_QP;
    show_RecordStart(record_.add_stones);
    return true;
}

bool TKXCCLessonBoardMng::set_ToStudy(bool isstdy) {
    if (isstdy) {
        if (!isPlay() && Mng_Mode != MNGMODE_QP) return false;
        sel_pos = QPoint(-1, -1);
        clear_AddMark();
        studyMoves_.clear();
        studyStart_ = the_board().get_NowBoardStones();
        Index_StdStep = 0;
        Mng_Mode += 1;
        repaint_Mark();
        return true;
    }
    if (!isStudy()) return false;
    doqp_goStart();
    Mng_Mode -= 1;
    Index_StdStep = 0;
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
    return true;
}

// ---- moves

void TKXCCLessonBoardMng::NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    const CXCCMovPs move(QPoint(srcx, srcy), QPoint(dstx, dsty));
    if (!is_CCBoardPos(move.src_pos) || !is_CCBoardPos(move.dst_pos)) return;
    if (go_Stone(move.src_pos, move.dst_pos) == -1) return;
    record_Move(move);
}

void TKXCCLessonBoardMng::record_Move(const CXCCMovPs& move) {
    clear_AddMark();
    if (isPlay()) {
        plyMoves_.append(move);
    } else if (isStudy()) {
        studyMoves_.append(move);
        ++Index_StdStep;
    }
}

bool TKXCCLessonBoardMng::doqp_goNext() {
    if (!recordReady()) return false;
    if (recordMoves() == 0 || Index_QPStep >= recordMoves()) {
        to_PaintAddMark();
        return false;
    }
    const CXCCMovPs& move = record_.stone_id.at(Index_QPStep);
    go_Stone(move.src_pos, move.dst_pos);
    ++Index_QPStep;
    if (Index_QPStep == recordMoves()) to_PaintAddMark();
    return true;
}

bool TKXCCLessonBoardMng::forwardRecord(qint32 most) {
    if (!recordReady()) return false;
    if (recordMoves() == 0 || Index_QPStep >= recordMoves()) {
        to_PaintAddMark();
        return false;
    }
    for (qint32 i = 0; i < most && Index_QPStep < recordMoves(); ++i, ++Index_QPStep) {
        const CXCCMovPs& move = record_.stone_id.at(Index_QPStep);
        go_LogicStone(move.src_pos, move.dst_pos);
    }
    to_ResizeBdSize();
    return true;
}

bool TKXCCLessonBoardMng::doqp_goNext5() { return forwardRecord(kFive); }

bool TKXCCLessonBoardMng::doqp_goEnd() { return forwardRecord(recordMoves()); }

bool TKXCCLessonBoardMng::doqp_goJump(qint32 stdx) {
    if (Index_QPStep < 0 || recordMoves() == 0) return false;
    if (Index_QPStep == stdx) return true;
    while (Index_QPStep < stdx && Index_QPStep < recordMoves()) {
        const CXCCMovPs& move = record_.stone_id.at(Index_QPStep++);
        go_LogicStone(move.src_pos, move.dst_pos);
    }
    while (Index_QPStep > stdx && Index_QPStep > 0) {
        go_LogicBackOneStep();
        --Index_QPStep;
    }
    to_ResizeBdSize();
    return true;
}

bool TKXCCLessonBoardMng::doqp_goPres() {
    if (Mng_Mode == MNGMODE_CBADD) return remove_LastSetUpPiece();
    if (isPlay()) {
        if (get_HisStoneMVCount() == 0) {
            to_PaintAddMark();
            return false;
        }
        goBack_OneStepBase();
        if (plyMoves_.isEmpty()) return false;
        plyMoves_.removeLast();
        return true;
    }
    if (Mng_Mode == MNGMODE_QP) {
        if (recordMoves() == 0) {
            to_PaintAddMark();
            return false;
        }
        if (Index_QPStep <= 0) return false;
        goBack_OneStepBase();
        paint_ctrl().clrDraw_ChrNumMarks();
        --Index_QPStep;
        return true;
    }
    if (isStudy()) {
        if (Index_StdStep < 1 || get_HisStoneMVCount() == 0) return false;
        goBack_OneStepBase();
        if (!studyMoves_.isEmpty()) studyMoves_.removeLast();
        --Index_StdStep;
        clear_AddMark();
        return true;
    }
    return false;
}

bool TKXCCLessonBoardMng::doqp_goPres5() {
    if (Mng_Mode == MNGMODE_CBADD) {
        bool any = false;
        for (qint32 i = 0; i < kFive; ++i) any = remove_LastSetUpPiece() || any;
        return any;
    }
    if (isPlay()) {
        if (get_HisStoneMVCount() == 0) {
            to_PaintAddMark();
            return false;
        }
        if (plyMoves_.isEmpty()) return false;
        for (qint32 i = 0; i < kFive && get_HisStoneMVCount() > 0; ++i) {
            go_LogicBackOneStep();
            if (!plyMoves_.isEmpty()) plyMoves_.removeLast();
        }
        to_ResizeBdSize();
        return true;
    }
    if (Mng_Mode == MNGMODE_QP) {
        if (recordMoves() == 0 || Index_QPStep <= 0) return false;
        clear_AddMark();
        for (qint32 i = 0; i < kFive && Index_QPStep > 0; ++i) {
            --Index_QPStep;
            go_LogicBackOneStep();
        }
        to_ResizeBdSize();
        return true;
    }
    if (isStudy()) {
        if (Index_StdStep <= 0 || get_HisStoneMVCount() == 0) return false;
        for (qint32 i = 0; i < kFive && Index_StdStep > 0; ++i) {
            --Index_StdStep;
            go_LogicBackOneStep();
            if (!studyMoves_.isEmpty()) studyMoves_.removeLast();
        }
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    }
    return false;
}

bool TKXCCLessonBoardMng::doqp_goStart() {
    if (Mng_Mode == MNGMODE_CBADD) {
        const bool had = !the_board().addStones().isEmpty();
        the_board().clear_Board();
        ini_StonesAndData();
        return had;
    }
    if (isPlay()) {
        if (get_HisStoneMVCount() == 0 || plyMoves_.isEmpty()) return false;
        while (get_HisStoneMVCount() > 0) go_LogicBackOneStep();
        plyMoves_.clear();
        to_ResizeBdSize();
        return true;
    }
    if (Mng_Mode == MNGMODE_QP) {
        if (recordMoves() == 0 || Index_QPStep <= 0) return false;
        clear_AddMark();
        Index_QPStep = 0;
        show_RecordStart(record_.add_stones);
        return true;
    }
    if (isStudy()) {
        if (Index_StdStep <= 0 || get_HisStoneMVCount() == 0) return false;
        while (Index_StdStep > 0 && go_LogicBackOneStep()) --Index_StdStep;
        Index_StdStep = 0;
        studyMoves_.clear();
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    }
    return false;
}

// ---- marks and painting

bool TKXCCLessonBoardMng::clear_AddMark() {
    const bool had = !Add_Marks_.isEmpty();
    Add_Marks_.clear();
    paint_ctrl().clrDraw_ChrNumMarks();
    return had;
}

void TKXCCLessonBoardMng::to_PaintAddMark() {
    paint_ctrl().clrDraw_ChrNumMarks();
    if (Mng_Mode == MNGMODE_CBADD || isStudy()) {
        draw_CharMarks(Add_Marks_);
    } else if (Mng_Mode == MNGMODE_CBPLAY) {
        if (get_HisStoneMVCount() == 0) draw_CharMarks(record_.add_marks);
    } else if (Mng_Mode == MNGMODE_QP) {
        if (recordMoves() == 0 || Index_QPStep >= recordMoves()) draw_CharMarks(record_.add_marks);
    }
}

void TKXCCLessonBoardMng::to_PaintBoardCod() {
    TKXCCShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

void TKXCCLessonBoardMng::to_ResizeBdSize() {
    TKXCCShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

// ---- snapshot and study text

void TKXCCLessonBoardMng::NtIniMng_ALL(const TKXCCLessonBoard& b) {
    set_ClrBoardAll();
    auto studyBranch = [&] {
        set_ToStudy(true);
        for (const CXCCMovPs& m : b.ststdymvlist)
            NtRec_GOSTEP(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y());
        for (const KXCC_MARK& k : b.stdymklist) NtRec_AdMark(k.mk_pos.x(), k.mk_pos.y(), k.mk_val);
    };
    auto playMoves = [&] {
        for (const CXCCMovPs& m : b.stplaymvlist)
            NtRec_GOSTEP(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y());
    };
    switch (b.rmmode) {
    case MNGMODE_CBADD:
    case MNGMODE_CBPLAY:
    case MNGMODE_CBSTUDY:
        Mng_Mode = MNGMODE_CBADD;
        for (const CXCCStone& s : b.addstlist) NtRec_CBADST(s.c_pos.x(), s.c_pos.y(), s.c_col, s.c_type);
        for (const KXCC_MARK& k : b.admklist) NtRec_AdMark(k.mk_pos.x(), k.mk_pos.y(), k.mk_val);
        if (b.rmmode == MNGMODE_CBADD) return;
        set_MngModeToCBPlay();
        playMoves();
        if (b.rmmode == MNGMODE_CBSTUDY) studyBranch();
        return;
    case MNGMODE_NBPLAY:
    case MNGMODE_NBSTUDY:
        set_NewBoardAll();
        playMoves();
        if (b.rmmode == MNGMODE_NBSTUDY) studyBranch();
        return;
    case MNGMODE_QP:
    case MNGMODE_QPSTUDY:
        if (!doqp_LoadFromString(b.qpinfo)) return;
        doqp_goJump(b.nowstpidx);
        if (b.rmmode == MNGMODE_QPSTUDY) studyBranch();
        return;
    default: return;
    }
}

QString TKXCCLessonBoardMng::get_NowStdyDlgQPString() const {
    TKXCCQiPu out(record_);
    out.initial_sgf();
    switch (Mng_Mode) {
    case MNGMODE_CBADD:
        out.set_AddStList(the_board().addStones());
        out.set_AddMarkList(Add_Marks_);
        break;
    case MNGMODE_CBPLAY:
        out.set_AddStList(the_board().addStones());
        out.set_AddMarkList(Add_Marks_);
        out.set_StepList(plyMoves_);
        break;
    case MNGMODE_NBPLAY: out.set_StepList(plyMoves_); break;
    case MNGMODE_QP: out = record_; break;
    case MNGMODE_CBSTUDY:
    case MNGMODE_NBSTUDY:
    case MNGMODE_QPSTUDY:
        if (Mng_Mode == MNGMODE_QPSTUDY) out = record_;
        out.set_AddStList(studyStart_);
        out.set_AddMarkList(Add_Marks_);
        out.set_StepList(studyMoves_);
        break;
    default: break;
    }
    return out.get_SaveQiPuString();
}

}  // namespace cchess
