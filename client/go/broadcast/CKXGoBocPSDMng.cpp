#include "CKXGoBocPSDMng.h"

#include "TKXGoBocSteps.h"

#include "client/go/CKXGoSGFInfo.h"
#include "client/protocol/CKXGoTrsBean.h"

#include <algorithm>

namespace {

constexpr int kLeastHandicap = 2;
constexpr int kNotStarted = 1;
constexpr int kRunning = 2;
constexpr int kFiveSteps = 5;
constexpr int kMarkStyles = 3;
constexpr char16_t kFirstLetter = u'A';
constexpr char16_t kLastLetter = u'Z';

}  // namespace

TKXGoBocPSDMng::TKXGoBocPSDMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services,
                               TKXGoTrsBean& sender)
    : TKXGoBocFollowMng(owner, resmix, goroad, services), sender_(sender) {
    Now_Mod = kModNone;
}

void TKXGoBocPSDMng::announce(int mode) {
    Now_Mod = mode;
    sender_.dts_GOAppBOCMngChgSts(Room_ID, mode, St_Index);
}

// ---- the relayed game

void TKXGoBocPSDMng::clear_RMBoard() {
    Now_Mod = kModNone;
    Mark_Mode = kMarkStone;
    reset_Record(Go_Road(), 0, {});
    clear_Marks(true);
    Char_Add = QChar();
    Is_BlackTurn = true;
    Yd_index = 0;
    St_Index = 0;
}

void TKXGoBocPSDMng::ini_StonesInfo(int gmstate, int lines, const QList<TKXGoStone>& moves, int handicap) {
    VRGM_REGCT = 0;
    gm_now_mode = gmstate;
    if (gmstate == kNotStarted) {
        Now_Mod = kModNone;
        return;
    }
    clear_RMBoard();
    addStones_.clear();
    game_resetRoad(lines);
    if (handicap >= kLeastHandicap) {
        game_setYieldStone(handicap);
        Yd_index = 1;
    }
    reset_Record(lines, handicap, moves);
    Now_Mod = kModFollow;
    go_End();
    to_Repaint();
}

void TKXGoBocPSDMng::net_RmGoStart(int road, int handicap) { ini_StonesInfo(kRunning, road, {}, handicap); }

void TKXGoBocPSDMng::net_RmGoStone(int posx, int posy, int stcol) {
    SGF_Info().setStone(TKXGoStone(posx, posy, stcol));
    if (Now_Mod == kModFollow) go_Next();
}

void TKXGoBocPSDMng::net_RmRegret() {
    if (record_Length() == 0) return;
    SGF_Info().removeLastStone();
    const int length = record_Length();
    switch (Now_Mod) {
    case kModFollow:
        cut_To(length);
        VRGM_REGCT = 0;
        break;
    case kModBrowse:
        VRGM_REGCT = 0;
        if (St_Index >= length) {
            cut_To(length);
            announce(kModFollow);
        }
        break;
    case kModStudy: ++VRGM_REGCT; break;
    default: break;
    }
}

// ---- the commentator's steps

int TKXGoBocPSDMng::rmw_go_Start() {
    switch (Now_Mod) {
    case kModFollow:
    case kModBrowse: {
        const bool following = Now_Mod == kModFollow;
        if (go_Start() != 0) return -1;
        if (following) announce(kModBrowse);
        sender_.dts_GOAppBOCMngBkSt(Room_ID);
        return St_Index;
    }
    case kModStudy:
        if (addStones_.isEmpty()) {
            clear_Marks(true);
            return -1;
        }
        drop_StudyStones(addStones_.size());
        clear_Marks(false);
        sender_.dts_GOAppBOCMngBkSt(Room_ID);
        return -1;
    default: return -1;
    }
}

int TKXGoBocPSDMng::rmw_go_Pres() {
    switch (Now_Mod) {
    case kModFollow:
    case kModBrowse: {
        const bool following = Now_Mod == kModFollow;
        if (go_Pres() < 0) return -1;
        if (following) announce(kModBrowse);
        sender_.dts_GOAppBOCMngBkOne(Room_ID, St_Index);
        return St_Index;
    }
    case kModStudy:
        if (addStones_.isEmpty()) return -1;
        clear_Marks(false);
        drop_StudyStones(1);
        sender_.dts_GOAppBOCMngBkOne(Room_ID, St_Index);
        return -1;
    default: return -1;
    }
}

int TKXGoBocPSDMng::go_Pres5() {
    const int start = St_Index;
    int result = -1;
    for (int k = 0; k < kFiveSteps; ++k) result = go_Pres();
    return start < kFiveSteps ? 0 : result;
}

int TKXGoBocPSDMng::rmw_go_Pres5() {
    switch (Now_Mod) {
    case kModFollow:
    case kModBrowse: {
        const bool following = Now_Mod == kModFollow;
        if (go_Pres5() < 0) return -1;
        if (following) announce(kModBrowse);
        sender_.dts_GOAppBOCMngBk5(Room_ID, St_Index);
        return St_Index;
    }
    case kModStudy:
        if (addStones_.size() <= kFiveSteps) return rmw_go_Start();
        drop_StudyStones(kFiveSteps);
        sender_.dts_GOAppBOCMngBk5(Room_ID, St_Index);
        return -1;
    default: return -1;
    }
}

int TKXGoBocPSDMng::rmw_go_Next() {
    if (Now_Mod != kModBrowse || go_Next() < 0) return -1;
    if (St_Index < record_Length())
        sender_.dts_GOAppBOCMngGNOne(Room_ID, St_Index);
    else
        announce(kModFollow);
    return St_Index;
}

int TKXGoBocPSDMng::rmw_go_Next5() {
    if (Now_Mod != kModBrowse || go_Next5() < 0) return -1;
    if (St_Index < record_Length())
        sender_.dts_GOAppBOCMngGN5(Room_ID, St_Index);
    else
        announce(kModFollow);
    return St_Index;
}

int TKXGoBocPSDMng::rmw_go_End() {
    if (Now_Mod != kModBrowse || go_End() < 0) return -1;
    announce(kModFollow);
    return St_Index;
}

int TKXGoBocPSDMng::rmw_go_ToNum(int num) {
    if (Now_Mod == kModNone || num <= 0 || record_Length() == 0) return -1;
    const int mode = Now_Mod;
    if (go_ToNum(num) < 0) return -1;
    if (mode == kModFollow) {
        announce(kModBrowse);
    } else if (mode == kModBrowse && St_Index == record_Length()) {
        announce(kModFollow);
        return St_Index;
    }
    sender_.dts_GOAppBOCMngJump(Room_ID, St_Index);
    return St_Index;
}

void TKXGoBocPSDMng::rmw_clrAllMark() {
    if (Now_Mod == kModStudy) clear_Marks(true);
}

void TKXGoBocPSDMng::clear_Marks(bool send) {
    if (marks_.isEmpty()) return;
    marks_.clear();
    Char_Add = QChar();
    if (Now_Mod == kModStudy) Mark_Mode = kMarkStone;
    to_Repaint();
    if (send) sender_.dts_GOAppBOCMngClrMark(Room_ID);
}

void TKXGoBocPSDMng::drop_StudyStones(qsizetype count) {
    for (qsizetype k = 0; k < count && !addStones_.isEmpty(); ++k) {
        addStones_.removeLast();
        go_Regret();
        Is_BlackTurn = !Is_BlackTurn;
    }
}

// ---- the study

void TKXGoBocPSDMng::set_Mode_ToStudy() {
    if (Now_Mod == kModNone || Now_Mod == kModStudy) return;
    marks_.clear();
    addStones_.clear();
    Mark_Mode = kMarkStone;
    boardStones_ = Logic_Board().get_NowBoardStones();
    announce(kModStudy);
    const auto& history = Logic_Board().play_history().stone_id;
    const bool placed = SGF_Info().game_hate >= kLeastHandicap || !SGF_Info().add_stones.isEmpty();
    if (St_Index > 0)
        Is_BlackTurn = history.isEmpty() || history.last().st_color != gocolour::Black;
    else
        Is_BlackTurn = !placed;
    to_Repaint();
}

void TKXGoBocPSDMng::set_Mode_ToStudyOver() {
    if (Now_Mod != kModStudy) return;
    for (qsizetype k = addStones_.size(); k > 0; --k) go_Regret();
    addStones_.clear();
    clear_Marks(false);
    const int target = std::min(St_Index, record_Length());
    for (; VRGM_REGCT > 0; --VRGM_REGCT) go_Pres();
    while (St_Index < target && go_Next() >= 0) {}
    while (St_Index > target && go_Pres() >= 0) {}
    if (St_Index < record_Length()) {
        announce(kModBrowse);
    } else {
        St_Index = record_Length();
        announce(kModFollow);
    }
    to_Repaint();
}

void TKXGoBocPSDMng::set_MarkMode(bool wanted) {
    if (Now_Mod == kModStudy && wanted) {
        if (Mark_Mode != kMarkLetter) Char_Add = QChar(kFirstLetter);
        Mark_Mode = kMarkLetter;
    } else {
        Mark_Mode = kMarkStone;
    }
}

void TKXGoBocPSDMng::on_BoardClick(QPoint point, Qt::MouseButton button) {
    if (point.x() < 0) return;
    if (button == Qt::RightButton) {
        show_PointHint(point);
        return;
    }
    if (Now_Mod != kModStudy) return;
    if (Mark_Mode == kMarkStone)
        play_StudyStone(point);
    else
        add_LetterMark(point);
}

void TKXGoBocPSDMng::on_BoardMouseMove(QPoint point) {
    follow_PointHint(point, HintText::Press);
    if (point.x() < 0 || Now_Mod != kModStudy || Logic_Board().get_StoneColor(point.x(), point.y()) != gocolour::Empty)
        show_NoStoneCursor(BoardCursor::Stop);
    else if (Mark_Mode != kMarkStone)
        show_NoStoneCursor(BoardCursor::Standard);
    else
        show_StoneCursor(point);
}

void TKXGoBocPSDMng::play_StudyStone(QPoint point) {
    const int colour = Is_BlackTurn ? gocolour::Black : gocolour::White;
    if (game_StepOne(point.x(), point.y(), colour) <= 0) return;
    addStones_.append(TKXGoStone(point.x(), point.y(), colour));
    Is_BlackTurn = !Is_BlackTurn;
    gobroadcast::paintStudyNumbers(*this, addStones_.size());
    gobroadcast::drawLetters(*this, marks_);
    sender_.dts_GOAppBOCMngGoStep(Room_ID, point.x(), point.y(), colour);
}

void TKXGoBocPSDMng::add_LetterMark(QPoint point) {
    if (Char_Add < QChar(kFirstLetter) || Char_Add > QChar(kLastLetter)) return;
    Stone_Mark mark;
    mark.x = point.x();
    mark.y = point.y();
    mark.adchr = Char_Add;
    mark.imgindex = -1;
    marks_.append(mark);
    Ctrl_Show().Draw_AddChrt(mark.x, mark.y, mark.adchr);
    sender_.dts_GOAppBOCMngAddMark(Room_ID, mark.x, mark.y, QString(mark.adchr));
    Char_Add = QChar(Char_Add.unicode() + 1);
}

TKXOrvanSmcDgm TKXGoBocPSDMng::get_NowScmDgm(const QString& usid) const {
    TKXGoSGFInfo study;
    study.setSGFObjBaseInfo(SGF_Info());
    study.setAddStones(boardStones_);
    study.setStones(addStones_);
    study.setAddMarks(marks_);
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_usid = usid;
    dgm.sdgm_stdidx = St_Index;
    if (marks_.isEmpty() && addStones_.isEmpty()) return dgm;
    dgm.sdgm_qpinfo = study.create_SgfString();
    if (!marks_.isEmpty()) dgm.sdgm_admkinfo = TKXGoSGFInfo::create_AdMkSgfString(marks_);
    return dgm;
}

// ---- drawing

void TKXGoBocPSDMng::to_Repaint() {
    TKXGoShowManager::to_Repaint();
    if (Now_Mod != kModStudy) return;
    gobroadcast::paintStudyNumbers(*this, addStones_.size());
    gobroadcast::drawLetters(*this, marks_);
}

void TKXGoBocPSDMng::to_paintNum() {
    if (Now_Mod == kModNone) return;
    if (Now_Mod != kModStudy) {
        TKXGoShowManager::to_paintNum();
        return;
    }
    Mark_Last = (Mark_Last + 1) % kMarkStyles;
    gobroadcast::paintStudyNumbers(*this, addStones_.size());
    gobroadcast::drawLetters(*this, marks_);
}

void TKXGoBocPSDMng::reset_GoImg(TKXGoResourceMIX& resmix) {
    TKXGoShowManager::reset_GoImg(resmix);
    to_Repaint();
}

void TKXGoBocPSDMng::set_Resize() {
    TKXGoShowManager::set_Resize();
    to_Repaint();
}
