#pragma once

// The lesson board logic that the chess games' school rooms share: clearing,
// the board modes (set-up, play on the set-up position or a new board, a
// record stepped through, study branches on each), set-up pieces and letter
// marks, moves played and studied, and the whole board rebuilt from one
// snapshot. A game's lesson board derives from its own board view and from
// this class, and answers the lb_ hooks with its board, pieces and record
// format. The pupil's board repeats the teacher's steps with it; the
// teacher's board takes its steps from the mouse and the room's buttons.

#include "client/model/LessonBoardState.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace lessonboard {

// What the study window's record text is made of in the board's mode.
template <class Stone, class Mark, class Move>
struct TKXLessonStudyParts {
    bool wholeRecord = false;
    const QList<Stone>* stones = nullptr;
    const QList<Mark>* marks = nullptr;
    const QList<Move>* moves = nullptr;
};

template <class Stone, class Mark, class Move>
class TKXLessonBoardModes {
public:
    using State = TKXLessonBoardState<Stone, Mark, Move>;
    using StudyParts = TKXLessonStudyParts<Stone, Mark, Move>;
    static constexpr qint32 kFive = 5;

    // mode: the board view's mode field, which this class steers.
    explicit TKXLessonBoardModes(qint32& mode) : mode_(mode) { mode_ = kModeNone; }
    virtual ~TKXLessonBoardModes() = default;
    TKXLessonBoardModes(const TKXLessonBoardModes&) = delete;
    TKXLessonBoardModes& operator=(const TKXLessonBoardModes&) = delete;

    // ---- the board's steps; each gives whether it changed anything
    bool set_ClrBoardAll() {
        if (mode_ == kModeNone) return false;
        lb_EmptyBoard();
        lb_ClearMarksDrawn();
        mode_ = kModeNone;
        Index_QPStep = Index_StdStep = -1;
        Add_Marks_.clear();
        clear_Lists();
        lb_ResetRecord();
        return true;
    }
    bool set_MngModeToAddStart() {
        if (mode_ != kModeNone) return false;
        mode_ = kModeCBAdd;
        clear_Lists();
        return true;
    }
    bool set_MngModeToCBPlay() {
        lb_RecordFromSetUp(Add_Marks_);
        plyMoves_.clear();
        Index_QPStep = 0;
        mode_ = kModeCBPlay;
        return true;
    }
    void set_NewBoardAll() {
        lb_NewBoard();
        lb_ClearMarksDrawn();
        mode_ = kModeNBPlay;
        Index_QPStep = Index_StdStep = -1;
        Add_Marks_.clear();
        clear_Lists();
        lb_ResetRecord();
    }
    void NtRec_AdMark(qint32 posx, qint32 posy, const QString& admk) {
        const QPoint square(posx, posy);
        if (!lb_OnBoard(square)) return;
        Add_Marks_.append(Mark{square, admk});
        lb_DrawMarks({Add_Marks_.last()});
    }
    bool set_ToStudy(bool isstdy) {
        if (isstdy) {
            if (!isPlay() && mode_ != kModeQP) return false;
            lb_DropSelection();
            clear_AddMark();
            studyMoves_.clear();
            studyStart_ = lb_NowStones();
            Index_StdStep = 0;
            mode_ += 1;
            lb_RepaintMark();
            return true;
        }
        if (!isStudy()) return false;
        if (lb_StudyEndClearsMarks()) clear_AddMark();
        doqp_goStart();
        mode_ -= 1;
        Index_StdStep = 0;
        lb_DropSelection();
        lb_RepaintMark();
        return true;
    }
    virtual bool clear_AddMark() {
        const bool had = !Add_Marks_.isEmpty();
        Add_Marks_.clear();
        lb_ClearMarksDrawn();
        return had;
    }

    // ---- a record stepped through
    bool doqp_goNext() {
        if (!recordReady()) return false;
        if (lb_RecordMoves() == 0 || Index_QPStep >= lb_RecordMoves()) {
            to_PaintAddMark();
            return false;
        }
        lb_PlayRecordMove(Index_QPStep, true);
        ++Index_QPStep;
        if (Index_QPStep == lb_RecordMoves()) to_PaintAddMark();
        return true;
    }
    bool doqp_goNext5() { return forwardRecord(kFive); }
    bool doqp_goEnd() { return forwardRecord(lb_RecordMoves()); }
    bool doqp_goJump(qint32 stdx) {
        if (Index_QPStep < 0 || lb_RecordMoves() == 0) return false;
        if (Index_QPStep == stdx) return true;
        while (Index_QPStep < stdx && Index_QPStep < lb_RecordMoves()) lb_PlayRecordMove(Index_QPStep++, false);
        while (Index_QPStep > stdx && Index_QPStep > 0) {
            lb_UndoMove(false);
            --Index_QPStep;
        }
        lb_Repaint();
        return true;
    }
    bool doqp_goPres() {
        if (mode_ == kModeCBAdd) return lb_DelLastSetUpPiece();
        if (isPlay()) {
            if (lb_HistoryCount() == 0) {
                to_PaintAddMark();
                return false;
            }
            lb_UndoMove(true);
            if (plyMoves_.isEmpty()) return false;
            plyMoves_.removeLast();
            return true;
        }
        if (mode_ == kModeQP) {
            if (lb_RecordMoves() == 0) {
                to_PaintAddMark();
                return false;
            }
            if (Index_QPStep <= 0) return false;
            lb_UndoMove(true);
            lb_ClearMarksDrawn();
            --Index_QPStep;
            return true;
        }
        if (isStudy()) {
            if (Index_StdStep < 1 || lb_HistoryCount() == 0) return false;
            lb_UndoMove(true);
            if (!studyMoves_.isEmpty()) studyMoves_.removeLast();
            --Index_StdStep;
            clear_AddMark();
            return true;
        }
        return false;
    }
    bool doqp_goPres5() {
        if (mode_ == kModeCBAdd) {
            bool any = false;
            for (qint32 i = 0; i < kFive; ++i) any = lb_DelLastSetUpPiece() || any;
            return any;
        }
        if (isPlay()) {
            if (lb_HistoryCount() == 0) {
                to_PaintAddMark();
                return false;
            }
            if (plyMoves_.isEmpty()) return false;
            for (qint32 i = 0; i < kFive && lb_HistoryCount() > 0; ++i) {
                lb_UndoMove(false);
                if (!plyMoves_.isEmpty()) plyMoves_.removeLast();
            }
            lb_Repaint();
            return true;
        }
        if (mode_ == kModeQP) {
            if (lb_RecordMoves() == 0 || Index_QPStep <= 0) return false;
            clear_AddMark();
            for (qint32 i = 0; i < kFive && Index_QPStep > 0; ++i) {
                --Index_QPStep;
                lb_UndoMove(false);
            }
            lb_Repaint();
            return true;
        }
        if (isStudy()) {
            if (Index_StdStep <= 0 || lb_HistoryCount() == 0) return false;
            for (qint32 i = 0; i < kFive && Index_StdStep > 0; ++i) {
                --Index_StdStep;
                lb_UndoMove(false);
                if (!studyMoves_.isEmpty()) studyMoves_.removeLast();
            }
            clear_AddMark();
            lb_Repaint();
            return true;
        }
        return false;
    }
    bool doqp_goStart() {
        if (mode_ == kModeCBAdd) {
            const bool had = lb_HasSetUpPieces();
            lb_EmptyBoard();
            return had;
        }
        if (isPlay()) {
            if (lb_HistoryCount() == 0 || plyMoves_.isEmpty()) return false;
            while (lb_HistoryCount() > 0) lb_UndoMove(false);
            plyMoves_.clear();
            lb_Repaint();
            return true;
        }
        if (mode_ == kModeQP) {
            if (lb_RecordMoves() == 0 || Index_QPStep <= 0) return false;
            clear_AddMark();
            Index_QPStep = 0;
            lb_ShowRecordStart();
            return true;
        }
        if (isStudy()) {
            if (Index_StdStep <= 0 || lb_HistoryCount() == 0) return false;
            while (Index_StdStep > 0 && lb_UndoMove(false)) --Index_StdStep;
            Index_StdStep = 0;
            studyMoves_.clear();
            clear_AddMark();
            lb_Repaint();
            return true;
        }
        return false;
    }

    // The letter marks of the mode: the set-up's or the study's, else the
    // record's once no move (play) or every move (record) is shown.
    void to_PaintAddMark() {
        lb_ClearMarksDrawn();
        if (mode_ == kModeCBAdd || isStudy()) {
            lb_DrawMarks(Add_Marks_);
        } else if (mode_ == kModeCBPlay) {
            if (lb_HistoryCount() == 0) lb_DrawMarks(lb_RecordMarks());
        } else if (mode_ == kModeQP) {
            if (lb_RecordMoves() == 0 || Index_QPStep >= lb_RecordMoves()) lb_DrawMarks(lb_RecordMarks());
        }
    }

    // The whole board rebuilt from a snapshot, step by step as the teacher
    // took them.
    void NtIniMng_ALL(const State& b) {
        set_ClrBoardAll();
        auto studyBranch = [&] {
            set_ToStudy(true);
            for (const Move& m : b.ststdymvlist) lb_ApplyMove(m);
            for (const Mark& k : b.stdymklist) NtRec_AdMark(k.mk_pos.x(), k.mk_pos.y(), k.mk_val);
        };
        auto playMoves = [&] {
            for (const Move& m : b.stplaymvlist) lb_ApplyMove(m);
        };
        switch (b.rmmode) {
        case kModeCBAdd:
        case kModeCBPlay:
        case kModeCBStudy:
            mode_ = kModeCBAdd;
            for (const Stone& s : b.addstlist) lb_SnapshotSetUp(s);
            for (const Mark& k : b.admklist) NtRec_AdMark(k.mk_pos.x(), k.mk_pos.y(), k.mk_val);
            if (b.rmmode == kModeCBAdd) return;
            // A set-up that may not be played on stays a set-up: its moves
            // would stand on the board unrecorded.
            if (!lb_SnapshotToPlay()) return;
            playMoves();
            if (b.rmmode == kModeCBStudy) studyBranch();
            return;
        case kModeNBPlay:
        case kModeNBStudy:
            set_NewBoardAll();
            playMoves();
            if (b.rmmode == kModeNBStudy) studyBranch();
            return;
        case kModeQP:
        case kModeQPStudy:
            if (!lb_ApplyRecord(b.qpinfo)) return;
            doqp_goJump(b.nowstpidx);
            if (b.rmmode == kModeQPStudy) studyBranch();
            return;
        default: return;
        }
    }

    const QList<Mark>& Add_Marks() const { return Add_Marks_; }
    const QList<Move>& Ply_AddMoves() const { return plyMoves_; }
    const QList<Move>& St_AddMoves() const { return studyMoves_; }
    const QList<Stone>& St_BoardStones() const { return studyStart_; }
    qint32 Index_QPStep = -1;
    qint32 Index_StdStep = -1;

protected:
    bool isStudy() const { return isStudyMode(mode_); }
    bool isPlay() const { return mode_ == kModeCBPlay || mode_ == kModeNBPlay; }

    // A move played on the board: the marks go, and the move joins the
    // moves played or studied.
    void record_Move(const Move& move) {
        clear_AddMark();
        if (isPlay()) {
            plyMoves_.append(move);
        } else if (isStudy()) {
            studyMoves_.append(move);
            ++Index_StdStep;
        }
    }
    // A record has been loaded: record mode at its first move.
    void begin_Record() {
        Add_Marks_.clear();
        lb_ClearMarksDrawn();
        Index_QPStep = 0;
        mode_ = kModeQP;
        lb_ShowRecordStart();
    }
    // What the board shown is made of, as record text for the study window.
    StudyParts studyParts() const {
        StudyParts p;
        switch (mode_) {
        case kModeCBAdd: p = {false, &lb_SetUpPieces(), &Add_Marks_, nullptr}; break;
        case kModeCBPlay: p = {false, &lb_SetUpPieces(), &Add_Marks_, &plyMoves_}; break;
        case kModeNBPlay: p = {false, nullptr, nullptr, &plyMoves_}; break;
        case kModeQP: p.wholeRecord = true; break;
        case kModeCBStudy:
        case kModeNBStudy:
        case kModeQPStudy: p = {mode_ == kModeQPStudy, &studyStart_, &Add_Marks_, &studyMoves_}; break;
        default: break;
        }
        return p;
    }

    // ---- the game's board
    // An empty board, no set-up pieces.
    virtual void lb_EmptyBoard() = 0;
    // The game's opening position, nothing played.
    virtual void lb_NewBoard() = 0;
    virtual void lb_ClearMarksDrawn() = 0;
    virtual void lb_DrawMarks(const QList<Mark>& marks) = 0;
    virtual bool lb_OnBoard(QPoint square) const = 0;
    virtual void lb_DropSelection() = 0;
    virtual void lb_RepaintMark() = 0;
    // The whole board repainted with its marks.
    virtual void lb_Repaint() = 0;
    virtual QList<Stone> lb_NowStones() const = 0;
    virtual const QList<Stone>& lb_SetUpPieces() const = 0;
    bool lb_HasSetUpPieces() const { return !lb_SetUpPieces().isEmpty(); }
    virtual bool lb_DelLastSetUpPiece() = 0;
    virtual qint32 lb_HistoryCount() const = 0;
    // Takes back the last move, drawn or on the model only.
    virtual bool lb_UndoMove(bool drawn) = 0;
    // ---- the game's record
    virtual void lb_ResetRecord() = 0;
    // The record begins at the set-up position and its marks.
    virtual void lb_RecordFromSetUp(const QList<Mark>& marks) = 0;
    virtual qint32 lb_RecordMoves() const = 0;
    virtual const QList<Mark>& lb_RecordMarks() const = 0;
    virtual void lb_PlayRecordMove(qint32 index, bool drawn) = 0;
    virtual void lb_ShowRecordStart() = 0;
    // ---- the steps a snapshot replays
    virtual void lb_ApplySetUp(const Stone& piece) = 0;
    // A snapshot's set-up piece, and the set-up played on: as the pupil's
    // board takes them; the teacher's board checks them its own way.
    virtual void lb_SnapshotSetUp(const Stone& piece) { lb_ApplySetUp(piece); }
    virtual bool lb_SnapshotToPlay() { return set_MngModeToCBPlay(); }
    // Whether ending a study clears its marks also when it has no moves.
    virtual bool lb_StudyEndClearsMarks() const { return false; }
    virtual void lb_ApplyMove(const Move& move) = 0;
    virtual bool lb_ApplyRecord(const QString& qpstr) = 0;

private:
    bool recordReady() const { return mode_ == kModeQP && Index_QPStep >= 0; }
    // Record moves on the model only, then one repaint.
    bool forwardRecord(qint32 most) {
        if (!recordReady()) return false;
        if (lb_RecordMoves() == 0 || Index_QPStep >= lb_RecordMoves()) {
            to_PaintAddMark();
            return false;
        }
        for (qint32 i = 0; i < most && Index_QPStep < lb_RecordMoves(); ++i, ++Index_QPStep)
            lb_PlayRecordMove(Index_QPStep, false);
        lb_Repaint();
        return true;
    }
    void clear_Lists() {
        studyStart_.clear();
        studyMoves_.clear();
        plyMoves_.clear();
    }

    qint32& mode_;
    QList<Stone> studyStart_;
    QList<Move> studyMoves_;
    QList<Move> plyMoves_;
    QList<Mark> Add_Marks_;
};

}  // namespace lessonboard
