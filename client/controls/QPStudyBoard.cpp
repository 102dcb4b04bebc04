/*
 * Moves a chess board back and forth through a record, a free study or a set-up, leaving pieces
 * and drawing to the qp_ hooks. Index_QPStep counts the record moves shown and Index_StdStep the
 * study moves played on top of them, so both must change in step with the hooks that play or undo.
 * Single steps are drawn as they happen, while longer jumps change the model quietly and repaint
 * once. A study begun in set-up first turns that position into a record, and ending a study takes
 * its moves back before record mode returns.
 */
#include "QPStudyBoard.h"

#include <QChar>

#include <algorithm>

namespace qpstudy {

namespace {

constexpr qint32 kFiveSteps = 5;

}  // namespace

// ---- the record cursor

void TKXQPStudyBoard::begin_Record(bool clearMarks) {
    if (clearMarks) {
        clear_AddMark();
        add_mode = kAddNone;
    }
    Index_QPStep = 0;
    mode_ = kModeRecord;
    qp_ShowRecordStart();
}

// The target is clamped, so callers may overshoot: from move 8 of 10, five steps on asks for 13
// and stops at 10. Only one of the two loops runs, and a refused undo ends the second early, with
// the index still matching the moves left on the board.
void TKXQPStudyBoard::replay_To(qint32 step) {
    step = std::clamp(step, 0, qp_RecordMoves());
    while (Index_QPStep < step) qp_PlayRecordMove(Index_QPStep++, false);
    while (Index_QPStep > step && qp_UndoMove(false)) --Index_QPStep;
    qp_Repaint();
}

bool TKXQPStudyBoard::doqp_goNext() {
    const qint32 moves = qp_RecordMoves();
    if (Index_QPStep < 0 || moves == 0) return false;
    // At the end nothing is played and the answer is false, yet the record's marks are drawn
    // again.
    if (Index_QPStep >= moves) {
        to_PaintAddMark();
        return false;
    }
    qp_PlayRecordMove(Index_QPStep, true);
    ++Index_QPStep;
    if (Index_QPStep >= moves) to_PaintAddMark();
    return true;
}

bool TKXQPStudyBoard::doqp_goNext5() {
    if (Index_QPStep < 0 || qp_RecordMoves() == 0) return false;
    // An index beyond the record's length is cut to it before the five are added.
    replay_To(std::min(Index_QPStep, qp_RecordMoves()) + kFiveSteps);
    return true;
}

bool TKXQPStudyBoard::doqp_goEnd() {
    if (Index_QPStep < 0) return false;
    if (qp_RecordMoves() == 0) {
        to_PaintAddMark();
        return false;
    }
    replay_To(qp_RecordMoves());
    return true;
}

bool TKXQPStudyBoard::doqp_QP_goJump(qint32 step) {
    if (mode_ != kModeRecord || qp_RecordMoves() == 0 || step < 0 || step == Index_QPStep) return false;
    replay_To(step);
    return true;
}

// ---- steps back by mode

void TKXQPStudyBoard::undoStudyMoves(qint32 count) {
    // The index is tested before the undo, so the loop cannot run on into the record moves beneath
    // the study. Callers may pass Index_StdStep itself, because count is a copy that the decrement
    // leaves alone.
    for (qint32 n = 0; n < count && Index_StdStep > 0 && qp_UndoMove(false); ++n) {
        --Index_StdStep;
        qp_DropLastStudyMove();
    }
    clear_AddMark();
    qp_Repaint();
}

bool TKXQPStudyBoard::doqp_goPres() {
    switch (mode_) {
    case kModeRecord:
        if (Index_QPStep <= 0 || qp_RecordMoves() == 0) return false;
        // The index drops only when a move was really undone, but the answer is true either way;
        // fall_BackTo therefore compares the index as well.
        if (qp_UndoMove(true)) --Index_QPStep;
        clear_AddMark();
        return true;
    case kModeStudy:
        if (Index_StdStep <= 0 || qp_HistoryCount() == 0) return false;
        if (qp_UndoMove(true)) {
            --Index_StdStep;
            qp_DropLastStudyMove();
        }
        clear_AddMark();
        return true;
    case kModeSetUp: return qp_DelLastSetUpPiece();
    default: return false;
    }
}

bool TKXQPStudyBoard::doqp_goPres5() {
    switch (mode_) {
    case kModeRecord:
        if (Index_QPStep <= 0 || qp_RecordMoves() == 0) return false;
        replay_To(Index_QPStep - kFiveSteps);
        return true;
    case kModeStudy:
        if (Index_StdStep <= 0 || qp_HistoryCount() == 0) return false;
        undoStudyMoves(kFiveSteps);
        return true;
    case kModeSetUp: {
        bool removed = false;
        for (qint32 i = 0; i < kFiveSteps; ++i) removed = qp_DelLastSetUpPiece();
        return setUpBack5AlwaysTrue_ || removed;
    }
    default: return false;
    }
}

bool TKXQPStudyBoard::doqp_goStart() {
    switch (mode_) {
    case kModeRecord:
        Index_QPStep = 0;
        qp_ShowRecordStart();
        to_PaintAddMark();
        return true;
    case kModeStudy:
        if (Index_StdStep <= 0 || qp_HistoryCount() == 0) return false;
        undoStudyMoves(Index_StdStep);
        qp_ClearStudyMoves();
        return true;
    case kModeSetUp: qp_EmptyBoard(false); return true;
    default: return false;
    }
}

// With the record already cut to no moves, doqp_goPres refuses, so an index of 2 comes down to 0
// through two undrawn undos and one repaint. If the undo fails too, the loop breaks rather than
// spinning, and the index is cut to the record's length.
void TKXQPStudyBoard::fall_BackTo(qint32 step) {
    step = std::max(step, 0);
    bool undoneAlone = false;
    while (Index_QPStep > step) {
        const qint32 before = Index_QPStep;
        if (doqp_goPres() && Index_QPStep < before) continue;
        if (!qp_UndoMove(false)) break;
        --Index_QPStep;
        undoneAlone = true;
    }
    Index_QPStep = std::min(Index_QPStep, qp_RecordMoves());
    if (undoneAlone) qp_Repaint();
}

// ---- study and set-up

bool TKXQPStudyBoard::do_BeginStudy() {
    if (mode_ == kModeSetUp) {
        qp_SetUpToRecord();
        doqp_goEnd();
        mode_ = kModeStudy;
    } else if (mode_ == kModeRecord) {
        mode_ = kModeStudy;
        add_mode = kAddNone;
        qp_StartStudyHere();
        clear_AddMark();
    } else {
        return false;
    }
    Index_StdStep = 0;
    return true;
}

// A study's marks go with it also when it has no moves (the step back to
// its start would refuse and leave them drawn over the record).
bool TKXQPStudyBoard::do_EndStudy() {
    if (mode_ != kModeStudy) return false;
    // The moves must come off while the study list and its count still exist; Index_QPStep is not
    // touched by this.
    undoStudyMoves(Index_StdStep);
    qp_ClearStudyMoves();
    mode_ = kModeRecord;
    add_mode = kAddNone;
    Index_StdStep = 0;
    qp_AfterStudyEnds();
    return true;
}

void TKXQPStudyBoard::clear_Board() {
    qp_EmptyBoard(true);
    mode_ = kModeSetUp;
    add_mode = kAddNone;
    // At -1 the forward steps refuse, although the record is still loaded.
    Index_QPStep = -1;
    Index_StdStep = -1;
    clear_AddMark();
    qp_ClearStudyStart();
    qp_ClearStudyMoves();
}

void TKXQPStudyBoard::clear_AddMark() { qp_DropMarks(); }

// The count picks the letter: no marks gives A, 25 give Z, and at 26 the call refuses.
bool TKXQPStudyBoard::add_ChrMarkAt(QPoint model) {
    const int count = qp_MarkCount();
    if (count >= kMostMarks) return false;
    return qp_StoreMark(model, QString(QChar(char16_t(u'A' + count))));
}

void TKXQPStudyBoard::to_PaintAddMark() {
    if (mode_ == kModeStudy)
        qp_DrawMarks(false);
    else if (mode_ == kModeRecord && Index_QPStep >= qp_RecordMoves())
        qp_DrawMarks(true);
}

void TKXQPStudyBoard::study_Click(QPoint model) {
    if (mode_ == kModeSetUp) {
        if (add_mode == kAddMark)
            add_ChrMarkAt(model);
        else if (add_mode == kAddPiece)
            qp_PlaceSetUpPiece(model);
    } else if (mode_ == kModeStudy && !qp_InputBlocked()) {
        // A click that only selects a piece makes qp_StudyMove answer false and leaves the count
        // alone.
        if (add_mode == kAddMark)
            add_ChrMarkAt(model);
        else if (qp_StudyMove(model))
            ++Index_StdStep;
    }
}

}  // namespace qpstudy
