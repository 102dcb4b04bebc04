#include "CKXCCQPStudyMng.h"

#include "client/model/TKXOrvanSmcDgm.h"
#include "platform/LanguageTexts.h"

#include <QMouseEvent>

namespace cchess {

namespace {

constexpr int kFiveSteps = 5;

}  // namespace

TKXCCQPStudyMng::TKXCCQPStudyMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCStudyHost& host)
    : TKXCCShowManagerInterface(parent, resmix, texts, sound), host_(host), record_(texts, std::move(levelName)) {
    Mng_Mode = kModeNone;
}

TKXCCQPStudyMng::~TKXCCQPStudyMng() = default;

// ---- loading ----

void TKXCCQPStudyMng::setUpRecordBoard() {
    if (!record_.add_stones.isEmpty())
        the_board().ini_BoardByAddStones(record_.add_stones);
    else
        the_board().ini_StoneToBoard();
}

void TKXCCQPStudyMng::afterLoad(bool toEnd) {
    marks_.clear();
    Index_QPStep = 0;
    Mng_Mode = kModeRecord;
    add_mode = kAddNone;
    setUpRecordBoard();
    paint_ctrl().clrDraw_ChrNumMarks();
    ini_StonesAndData();
    if (toEnd) doqp_goEnd();
}

bool TKXCCQPStudyMng::Load_QPString(const QString& text, bool toEnd) {
    TKXCCQiPu loaded(record_);
    if (loaded.loadFromString(text, false) < 0) return false;
    record_.set_QiPuAttrInfo(loaded);
    afterLoad(toEnd);
    return true;
}

bool TKXCCQPStudyMng::Load_QPObject(const TKXCCQiPu* record, bool toEnd) {
    if (!record) return false;
    record_.set_QiPuAttrInfo(*record);
    afterLoad(toEnd);
    return true;
}

bool TKXCCQPStudyMng::Load_QPFile(const QString& fileName) {
    TKXCCQiPu loaded(record_);
    if (loaded.loadFromFile(fileName) < 0) return false;
    record_.set_QiPuAttrInfo(loaded);
    Index_QPStep = 0;
    Mng_Mode = kModeRecord;
    setUpRecordBoard();
    ini_StonesAndData();
    return true;
}

bool TKXCCQPStudyMng::Load_QPScmDmInfo(const TKXOrvanSmcDgm* diagram) {
    return diagram && Load_QPString(diagram->sdgm_qpinfo, true);
}

// ---- the record cursor ----

void TKXCCQPStudyMng::drawRecordMarks() {
    for (const KXCC_MARK& mark : record_.add_marks) {
        const QPoint screen = modelToScreen(mark.mk_pos);
        paint_ctrl().Draw_ChrMark(screen.x(), screen.y(), mark.mk_val);
    }
}

bool TKXCCQPStudyMng::doqp_goNext() {
    if (Index_QPStep < 0 || recordMoves() == 0) return false;
    if (Index_QPStep >= recordMoves()) {
        drawRecordMarks();
        return false;
    }
    const CXCCMovPs& move = record_.stone_id.at(Index_QPStep);
    go_Stone(move.src_pos, move.dst_pos);
    ++Index_QPStep;
    if (Index_QPStep >= recordMoves()) drawRecordMarks();
    return true;
}

bool TKXCCQPStudyMng::doqp_goNext5() {
    if (Index_QPStep < 0 || recordMoves() == 0) return false;
    for (int i = 0; i < kFiveSteps && Index_QPStep < recordMoves(); ++i) {
        const CXCCMovPs& move = record_.stone_id.at(Index_QPStep);
        go_LogicStone(move.src_pos, move.dst_pos);
        ++Index_QPStep;
    }
    to_ResizeBdSize();
    return true;
}

bool TKXCCQPStudyMng::doqp_goEnd() {
    if (Index_QPStep < 0) return false;
    if (recordMoves() == 0) {
        drawRecordMarks();
        return false;
    }
    while (Index_QPStep < recordMoves()) {
        const CXCCMovPs& move = record_.stone_id.at(Index_QPStep);
        go_LogicStone(move.src_pos, move.dst_pos);
        ++Index_QPStep;
    }
    to_ResizeBdSize();
    return true;
}

bool TKXCCQPStudyMng::doqp_QP_goJump(qint32 n) {
    if (Mng_Mode != kModeRecord || recordMoves() == 0 || n < 0 || n == Index_QPStep) return false;
    n = std::min(n, recordMoves());
    while (Index_QPStep < n) {
        const CXCCMovPs& move = record_.stone_id.at(Index_QPStep);
        go_LogicStone(move.src_pos, move.dst_pos);
        ++Index_QPStep;
    }
    while (Index_QPStep > n) {
        if (!go_LogicBackOneStep()) break;
        --Index_QPStep;
    }
    to_ResizeBdSize();
    return true;
}

// ---- steps back by mode ----

void TKXCCQPStudyMng::undoStudyMoves(int count) {
    for (int i = 0; i < count && Index_StdStep > 0; ++i) {
        --Index_StdStep;
        go_LogicBackOneStep();
        if (!studyMoves_.isEmpty()) studyMoves_.removeLast();
    }
}

bool TKXCCQPStudyMng::doqp_goPres() {
    switch (Mng_Mode) {
    case kModeRecord:
        if (Index_QPStep <= 0 || recordMoves() == 0) return false;
        goBack_OneStepBase();
        --Index_QPStep;
        clear_AddMark();
        return true;
    case kModeStudy:
        if (Index_StdStep < 1 || the_board().history().count() == 0) return false;
        goBack_OneStepBase();
        if (!studyMoves_.isEmpty()) studyMoves_.removeLast();
        --Index_StdStep;
        clear_AddMark();
        return true;
    case kModeSetUp:
        return del_LastSetUpStone();
    default:
        return false;
    }
}

bool TKXCCQPStudyMng::doqp_goPres5() {
    switch (Mng_Mode) {
    case kModeRecord:
        if (Index_QPStep <= 0 || recordMoves() == 0) return false;
        for (int i = 0; i < kFiveSteps && Index_QPStep > 0; ++i) {
            go_LogicBackOneStep();
            --Index_QPStep;
        }
        to_ResizeBdSize();
        return true;
    case kModeStudy:
        if (Index_StdStep <= 0 || the_board().history().count() == 0) return false;
        undoStudyMoves(kFiveSteps);
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    case kModeSetUp: {
        bool result = false;
        for (int i = 0; i < kFiveSteps; ++i) result = del_LastSetUpStone();
        return result;
    }
    default:
        return false;
    }
}

bool TKXCCQPStudyMng::doqp_goStart() {
    switch (Mng_Mode) {
    case kModeRecord:
        Index_QPStep = 0;
        setUpRecordBoard();
        ini_StonesAndData();
        to_PaintAddMark();
        return true;
    case kModeStudy:
        if (Index_StdStep <= 0 || the_board().history().count() == 0) return false;
        undoStudyMoves(Index_StdStep);
        studyMoves_.clear();
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    case kModeSetUp:
        the_board().clear_Board();
        ini_StonesAndData();
        return true;
    default:
        return false;
    }
}

// ---- study and set-up ----

bool TKXCCQPStudyMng::do_BeginStudy() {
    if (Mng_Mode == kModeSetUp) {
        const QList<CXCCStone> placed = the_board().addStones();
        studyStart_.append(placed);
        TKXCCQiPu setUp(record_);
        setUp.initial_sgf();
        setUp.set_AddStList(placed);
        Load_QPString(setUp.get_SaveQiPuString(), true);
        doqp_goEnd();
        Mng_Mode = kModeStudy;
    } else if (Mng_Mode == kModeRecord) {
        Mng_Mode = kModeStudy;
        add_mode = kAddNone;
        studyMoves_.clear();
        studyStart_ = the_board().get_NowBoardStones();
        clear_AddMark();
    } else {
        return false;
    }
    Index_StdStep = 0;
    return true;
}

bool TKXCCQPStudyMng::do_EndStudy() {
    if (Mng_Mode != kModeStudy) return false;
    doqp_goStart();
    Mng_Mode = kModeRecord;
    add_mode = kAddNone;
    Index_StdStep = 0;
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
    return true;
}

void TKXCCQPStudyMng::clear_Board() {
    the_board().clear_Board();
    set_IsRedDown(true);
    ini_StonesAndData();
    Mng_Mode = kModeSetUp;
    add_mode = kAddNone;
    Index_QPStep = -1;
    Index_StdStep = -1;
    marks_.clear();
    studyStart_.clear();
    studyMoves_.clear();
    paint_ctrl().clrDraw_ChrNumMarks();
}

void TKXCCQPStudyMng::clear_AddMark() {
    marks_.clear();
    paint_ctrl().clrDraw_ChrNumMarks();
}

bool TKXCCQPStudyMng::set_AddToBoardStone(const CXCCStone* piece) {
    if (!piece || piece->c_type <= 0 || (piece->c_col != KXCC_COL_RD && piece->c_col != KXCC_COL_BK)) return false;
    addStone_ = *piece;
    return true;
}

bool TKXCCQPStudyMng::add_ChrMarkAt(QPoint model) {
    if (marks_.size() >= kMostMarks || !is_CCBoardPos(model)) return false;
    KXCC_MARK mark;
    mark.mk_pos = model;
    mark.mk_val = QChar(char16_t(u'A' + marks_.size()));
    marks_.append(mark);
    const QPoint screen = modelToScreen(model);
    paint_ctrl().Draw_ChrMark(screen.x(), screen.y(), mark.mk_val);
    return true;
}

bool TKXCCQPStudyMng::add_SetUpStoneAt(QPoint model) {
    if (addStone_.c_type <= 0 || (addStone_.c_col != KXCC_COL_RD && addStone_.c_col != KXCC_COL_BK)) return false;
    if (!the_board().add_OneStoneInBD(addStone_, model)) {
        host_.Show_KXFMsgDlg(texts().text(QStringLiteral("ERR_CCHSADSTPOS")));
        return false;
    }
    const QPoint screen = modelToScreen(model);
    paint_ctrl().Draw_Stone(screen.x(), screen.y(), the_board().stoneAt(model));
    return true;
}

bool TKXCCQPStudyMng::del_LastSetUpStone() {
    const CXCCStone removed = the_board().del_LastAddOneStone();
    if (!is_CCBoardPos(removed.c_pos)) return false;
    const QPoint screen = modelToScreen(removed.c_pos);
    paint_ctrl().Dw_ClnStone(screen.x(), screen.y());
    return true;
}

std::unique_ptr<TKXOrvanSmcDgm> TKXCCQPStudyMng::get_NowScmDgm() const {
    TKXCCQiPu study(record_);
    study.set_QiPuAttrInfo(record_);
    study.set_AddStList(studyStart_);
    study.set_StepList(studyMoves_);
    study.set_AddMarkList(marks_);
    auto diagram = std::make_unique<TKXOrvanSmcDgm>();
    diagram->sdgm_usid = host_.ownUserId();
    diagram->sdgm_qpinfo = study.get_SaveQiPuString();
    return diagram;
}

// ---- painting ----

void TKXCCQPStudyMng::to_ResizeBdSize() {
    TKXCCShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

void TKXCCQPStudyMng::to_PaintBoardCod() {
    TKXCCShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

void TKXCCQPStudyMng::to_PaintAddMark() {
    if (Mng_Mode == kModeStudy) {
        for (const KXCC_MARK& mark : marks_) {
            const QPoint screen = modelToScreen(mark.mk_pos);
            paint_ctrl().Draw_ChrMark(screen.x(), screen.y(), mark.mk_val);
        }
    } else if (Mng_Mode == kModeRecord && Index_QPStep >= recordMoves()) {
        drawRecordMarks();
    }
}

void TKXCCQPStudyMng::toShow_QPStdStpNote(const QString& text) {
    if (text.isEmpty()) return;
    host_.toShow_QPStdStpNote(Room_ID, text);
}

// ---- the mouse ----

void TKXCCQPStudyMng::playStudyMove(QPoint model) {
    if (!is_CCBoardPos(sel_pos)) {
        if (the_board().stoneAt(model).hasPiece()) {
            sel_pos = model;
            repaint_Mark();
            PlaySoundOfSel();
        }
        return;
    }
    const QPoint from = sel_pos;
    const qint32 result = go_Stone(from, model);
    if (result == KXCC_MV_ILLEGAL) {
        repaint_Mark();
        return;
    }
    studyMoves_.append(CXCCMovPs(from, model));
    ++Index_StdStep;
    if (result == KXCC_MV_EATJIANG || result == KXCC_MV_NOMOVE) {
        toShow_QPStdStpNote(texts().text(QStringLiteral("MSG_CHSKINGBEDD")));
        return;
    }
    const TKXCCHistory& history = the_board().history();
    if (history.count() == 0) return;
    const CXCCMovPs& last = history.stone_movs.back();
    toShow_QPStdStpNote(last.mv_rule_rst.isEmpty() ? last.mv_rule_pmt : last.mv_rule_rst);
}

void TKXCCQPStudyMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    const QPoint pos = event.position().toPoint();
    const QPoint screen = transClickPosToLogicPos(pos.x(), pos.y());
    if (screen.x() < 0) return;
    const QPoint model = screenToModel(screen);
    if (event.button() == Qt::RightButton) {
        show_CodHint(pos.x(), pos.y(), model);
        return;
    }
    if (Mng_Mode == kModeSetUp) {
        if (add_mode == kAddMark)
            add_ChrMarkAt(model);
        else if (add_mode == kAddPiece)
            add_SetUpStoneAt(model);
    } else if (Mng_Mode == kModeStudy) {
        if (add_mode == kAddMark)
            add_ChrMarkAt(model);
        else
            playStudyMove(model);
    }
}

void TKXCCQPStudyMng::ShowCtrl_MNGMouseMove(QMouseEvent& event) {
    if (Mng_Mode != kModeStudy) return;
    const QPoint pos = event.position().toPoint();
    to_Paint_MouseMove(pos.x(), pos.y());
}

}  // namespace cchess
