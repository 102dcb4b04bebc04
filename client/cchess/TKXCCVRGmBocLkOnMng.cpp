/*
 * Keeps a watcher's board in step with a relayed game and with a commentator who browses it or
 * plays variations. Mng_Mode is what this board shows, RMW_MODE and StdIdx_Mng what the
 * commentator shows; the two part when the watcher browses alone, and the commentator's steps are
 * then only remembered. Returning copies RMW_MODE back and rebuilds the position from the
 * remembered index, study moves and marks. VRGM_REGCT counts take-backs that arrive during a study
 * and have to wait until the study leaves the board.
 */
#include "TKXCCVRGmBocLkOnMng.h"

namespace cchess {

namespace {
constexpr int kFive = 5;
// In both modes the board stands at the record's last move, so the index comes from the record's
// length.
bool followsGame(qint32 mode) { return mode == TKXCCBocRecordMng::kModFollow || mode == TKXCCBocRecordMng::kModOver; }
}  // namespace

void TKXCCVRGmBocLkOnMng::set_MngIniInfo(bool started, qint32 mode, qint32 stidx, const QList<CXCCMovPs>& moves,
                                         const QList<CXCCMovPs>& study, const QList<KXCC_MARK>& marks) {
    if (!started) {
        Mng_Mode = RMW_MODE = kModNone;
        return;
    }
    reset_Board();
    set_Record(moves);
    Mng_Mode = RMW_MODE = mode;
    StdIdx_Mng = stidx;
    Index_QPStep = 0;
    if (followsGame(mode)) {
        // A following board ignores the index it was given and takes the record's length, since it
        // shows the last move.
        StdIdx_Mng = record_Length();
        go_QPEnd();
        return;
    }
    go_QPToIdx(stidx);
    // A browsing board has no variation, so the study and marks arguments are left unused here.
    if (mode == kModBrowse) return;
    for (const CXCCMovPs& move : study) add_StudyMove(move, true);
    for (const KXCC_MARK& mark : marks) {
        Add_Marks.append(mark);
        draw_Mark(mark);
    }
}

// ---- the relayed game

void TKXCCVRGmBocLkOnMng::net_RmGoStart() {
    reset_Board();
    Index_QPStep = 0;
    StdIdx_Mng = 0;
    set_Record({});
    Mng_Mode = RMW_MODE = kModFollow;
}

void TKXCCVRGmBocLkOnMng::net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    if (!add_RecordMove(CXCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty)))) return;
    if (Mng_Mode == kModFollow) go_QPNextOne();
    // RMW_MODE is tested rather than Mng_Mode, so the commentator's index advances even while the
    // watcher browses alone.
    if (RMW_MODE == kModFollow) StdIdx_Mng = record_Length();
}

void TKXCCVRGmBocLkOnMng::net_RmRegret() {
    if (record_Length() == 0) return;
    remove_RecordMove();
    const qint32 count = record_Length();
    switch (Mng_Mode) {
        case kModFollow:
            VRGM_REGCT = 0;
            goBack_OneStepBase();
            Index_QPStep = StdIdx_Mng = count;
            break;
        case kModBrowse:
            VRGM_REGCT = 0;
            if (Index_QPStep >= count) {
                goBack_OneStepBase();
                Index_QPStep = StdIdx_Mng = count;
                Mng_Mode = kModFollow;
            }
            break;
        case kModOwn:
            VRGM_REGCT = 0;
            if (Index_QPStep >= count) {
                goBack_OneStepBase();
                Index_QPStep = count;
            }
            break;
        // Variation moves lie on top of the game's, so stepping back now would lift one of them;
        // the take-back is counted and settled in rmw_change_mode.
        case kModStudy: ++VRGM_REGCT; break;
        default: break;
    }
}

// ---- the commentator's board

qint32 TKXCCVRGmBocLkOnMng::rmw_change_mode(qint32 mode, qint32 stidx) {
    if (none()) return 0;
    RMW_MODE = mode;
    StdIdx_Mng = stidx;
    if (own()) {
        clear_Study();
        return 0;
    }
    if (Mng_Mode == kModStudy) {
        // The variation has to come off before any step back, so that the last move on the board
        // is one of the game's again.
        while (drop_LastStudy(true, true)) {
        }
        // A pending take-back removes a shown move only when the record
        // no longer reaches the shown position.
        for (; VRGM_REGCT > 0; --VRGM_REGCT) {
            // Shown step 20 with two pending take-backs and a record of 18 goes to 19, then 18;
            // with a shown step of 15 the count just runs out.
            if (Index_QPStep <= record_Length()) continue;
            goBack_OneStepBase();
            --Index_QPStep;
        }
        while (Index_QPStep < stidx && go_QPNextOne()) {
        }
        for (; Index_QPStep > stidx; --Index_QPStep) goBack_OneStepBase();
    }
    clear_Study();
    paint_ctrl().clrDraw_ChrNumMarks();
    Mng_Mode = mode;
    if (followsGame(mode)) {
        const qint32 count = record_Length();
        if (count >= Index_QPStep)
            go_QPEnd();
        else
            for (; Index_QPStep > count; --Index_QPStep) goBack_OneStepBase();
        Index_QPStep = count;
    }
    to_ResizeBdSize();
    return 0;
}

qint32 TKXCCVRGmBocLkOnMng::rmw_go_Next(qint32 stidx) {
    if (none()) return -1;
    StdIdx_Mng = stidx;
    // The index is stored before this test, so it stays right for the commentator while a watcher
    // browsing alone gets -1 and an unmoved board.
    return own() ? -1 : stepResult(go_QPNextOne());
}

qint32 TKXCCVRGmBocLkOnMng::rmw_go_Next5(qint32 stidx) {
    if (none()) return -1;
    StdIdx_Mng = stidx;
    return own() ? -1 : stepResult(go_QPNext5());
}

qint32 TKXCCVRGmBocLkOnMng::rmw_go_End(qint32 stidx) {
    if (none()) return -1;
    StdIdx_Mng = stidx;
    return own() ? -1 : stepResult(go_QPEnd());
}

qint32 TKXCCVRGmBocLkOnMng::rmw_go_Pres(qint32 stidx) {
    StdIdx_Mng = stidx;
    if (none()) return -1;
    if (own()) {
        // The watcher's board stays as it is; the remembered variation loses its last move, so
        // that a later return replays what the commentator now shows.
        drop_LastStudy(false, false);
        return -1;
    }
    if (RMW_MODE == kModStudy) {
        go_StdBackOne();
        return -1;
    }
    return stepResult(go_QPBackOne());
}

qint32 TKXCCVRGmBocLkOnMng::rmw_go_Pres5(qint32 stidx) {
    StdIdx_Mng = stidx;
    if (none()) return -1;
    if (own()) {
        for (int i = 0; i < kFive && drop_LastStudy(false, false); ++i) {
        }
        return -1;
    }
    if (RMW_MODE == kModStudy) {
        go_StdBack5();
        return -1;
    }
    return stepResult(go_QPBack5());
}

qint32 TKXCCVRGmBocLkOnMng::rmw_go_Start() {
    if (none()) return -1;
    if (own()) {
        // In a study the start means the position the variation began from, so the index of that
        // position has to stay.
        if (RMW_MODE != kModStudy) StdIdx_Mng = 0;
        while (drop_LastStudy(false, false)) {
        }
        return -1;
    }
    if (RMW_MODE == kModStudy) {
        go_StdStart();
        return -1;
    }
    StdIdx_Mng = 0;
    return stepResult(go_QPStart());
}

qint32 TKXCCVRGmBocLkOnMng::rmw_sty_AddStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    add_StudyMove(CXCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty)), !own());
    return own() ? 0 : 1;
}

qint32 TKXCCVRGmBocLkOnMng::rmw_sty_AddMark(qint32 x, qint32 y, QChar letter) {
    KXCC_MARK mark;
    mark.mk_pos = QPoint(x, y);
    mark.mk_val = QString(letter);
    Add_Marks.append(mark);
    if (own()) return 0;
    draw_Mark(mark);
    return 1;
}

qint32 TKXCCVRGmBocLkOnMng::rmw_sty_ClearMark() {
    clear_AddMark(!own());
    return 0;
}

// ---- the watcher's own browsing

qint32 TKXCCVRGmBocLkOnMng::ownStep(bool (TKXCCBocRecordMng::*step)()) {
    return own() ? stepResult((this->*step)()) : -1;
}

qint32 TKXCCVRGmBocLkOnMng::cli_go_Start() { return ownStep(&TKXCCVRGmBocLkOnMng::go_QPStart); }
qint32 TKXCCVRGmBocLkOnMng::cli_go_Pres5() { return ownStep(&TKXCCVRGmBocLkOnMng::go_QPBack5); }
qint32 TKXCCVRGmBocLkOnMng::cli_go_Pres() { return ownStep(&TKXCCVRGmBocLkOnMng::go_QPBackOne); }
qint32 TKXCCVRGmBocLkOnMng::cli_go_Next() { return ownStep(&TKXCCVRGmBocLkOnMng::go_QPNextOne); }
qint32 TKXCCVRGmBocLkOnMng::cli_go_Next5() { return ownStep(&TKXCCVRGmBocLkOnMng::go_QPNext5); }
qint32 TKXCCVRGmBocLkOnMng::cli_go_End() { return ownStep(&TKXCCVRGmBocLkOnMng::go_QPEnd); }

bool TKXCCVRGmBocLkOnMng::to_LkOnGmQPMode() {
    if (none() || own()) return false;
    // The study leaves the board (its moves and marks stay remembered) and
    // the game's start is shown.
    const bool studied = Mng_Mode == kModStudy;
    Mng_Mode = kModOwn;
    // When go_QPStart reports no step, variation moves may still be on the board, so the start
    // position is set directly.
    if (!go_QPStart() && studied) {
        the_board().ini_StoneToBoard();
        ini_StonesAndData();
    }
    lift_Study();
    paint_ctrl().clrDraw_ChrNumMarks();
    VRGM_REGCT = 0;
    return true;
}

bool TKXCCVRGmBocLkOnMng::to_RefreshWithTeacher() {
    if (!own()) return false;
    // Set first, because show_Commentator chooses what to draw by Mng_Mode.
    Mng_Mode = RMW_MODE;
    show_Commentator();
    return true;
}

void TKXCCVRGmBocLkOnMng::show_Commentator() {
    if (followsGame(Mng_Mode)) {
        go_QPEnd();
        return;
    }
    go_QPToIdx(StdIdx_Mng);
    if (Mng_Mode != kModStudy) return;
    replay_Study();
    to_PaintAddMark();
}

std::unique_ptr<TKXCCQiPu> TKXCCVRGmBocLkOnMng::get_NowStdyDlgQPString() const {
    if (none() || record_Length() == 0) return nullptr;
    auto copy = new_Record();
    if (RMW_MODE != kModStudy) {
        copy->set_QiPuAttrInfo(record());
        return copy;
    }
    copy->set_QiPuBaseInfo(record());
    // The position is rebuilt on a separate board, so the visible one and its history stay as they
    // are; its stones become the copy's set-up and the variation its moves.
    TKXCCBoard scratch(texts());
    scratch.ini_StoneToBoard();
    // Take-backs during a study can leave the record shorter than the index: index 20 with 18
    // moves replays 18.
    const qint32 shown = std::min(StdIdx_Mng, record_Length());
    for (qint32 i = 0; i < shown; ++i) {
        const CXCCMovPs& move = record().stone_id.at(i);
        scratch.go_Stone(move.src_pos, move.dst_pos);
    }
    copy->set_AddStList(scratch.get_NowBoardStones());
    copy->set_AddMarkList(Add_Marks);
    copy->set_StepList(St_AddMoves);
    return copy;
}

}  // namespace cchess
