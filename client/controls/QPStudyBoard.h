#pragma once

// The study logic that the record study boards of the chess games share: a
// record browsed move by move, a free study branched off at any position
// with moves and letter marks, and a set-up mode that builds a position
// piece by piece. A game's study manager derives from its own board view
// and from this class, and answers the qp_ hooks with its board, pieces and
// record format.

#include <QPoint>
#include <QString>

namespace qpstudy {

// What the board is doing.
inline constexpr qint32 kModeNone = -1;
inline constexpr qint32 kModeRecord = 1;
inline constexpr qint32 kModeStudy = 2;
inline constexpr qint32 kModeSetUp = 3;
// What a click adds.
inline constexpr qint32 kAddNone = -1;
inline constexpr qint32 kAddPiece = 1;
inline constexpr qint32 kAddMark = 2;
// Letter marks run from A to Z.
inline constexpr int kMostMarks = 26;

class TKXQPStudyBoard {
public:
    // mode: the board view's mode field, which this class steers.
    // setUpBack5AlwaysTrue: five steps back in the set-up answer true
    // always; otherwise whether the fifth removal took a piece.
    TKXQPStudyBoard(qint32& mode, bool setUpBack5AlwaysTrue)
        : mode_(mode), setUpBack5AlwaysTrue_(setUpBack5AlwaysTrue) {}
    virtual ~TKXQPStudyBoard() = default;
    TKXQPStudyBoard(const TKXQPStudyBoard&) = delete;
    TKXQPStudyBoard& operator=(const TKXQPStudyBoard&) = delete;

    // Navigation by mode; each tells whether anything was done.
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_QP_goJump(qint32 step);

    // Study and set-up.
    bool do_BeginStudy();
    bool do_EndStudy();
    // An empty board in set-up mode; the record stays loaded.
    void clear_Board();
    void clear_AddMark();
    // A letter mark on a model square; false with all letters used.
    bool add_ChrMarkAt(QPoint model);
    // In study mode the study letter marks; in record mode,
    // once every move is shown, the record's own marks.
    void to_PaintAddMark();

    // The owning room took back moves the record no longer holds: the board
    // falls back until it shows at most step moves, undoing on the board
    // alone what the shorter record cannot step back through.
    void fall_BackTo(qint32 step);
    // Drops the record's last move; nothing for an empty record.
    virtual void qp_RemoveLastRecordMove() = 0;
    virtual qint32 qp_RecordMoves() const = 0;
    qint32 qp_Mode() const { return mode_; }

    qint32 Index_QPStep = -1;
    qint32 Index_StdStep = -1;
    qint32 add_mode = kAddNone;

protected:
    // A board click on a model square, by mode and adding tool.
    void study_Click(QPoint model);
    // A record or set-up has been loaded: record mode at its first move.
    void begin_Record(bool clearMarks);
    // Plays or undoes record moves on the model until step, then repaints.
    void replay_To(qint32 step);

    // The record's move at index, drawn with sound or on the model only.
    virtual void qp_PlayRecordMove(qint32 index, bool drawn) = 0;
    // One move undone, drawn or on the model only; false when none was.
    virtual bool qp_UndoMove(bool drawn) = 0;
    virtual qint32 qp_HistoryCount() const = 0;
    // The full repaint with the marks.
    virtual void qp_Repaint() = 0;
    // The record's set-up position (or the start) shown.
    virtual void qp_ShowRecordStart() = 0;
    // Set-up mode: an empty model shown; the default orientation when
    // newBoard (clearing), the current one otherwise.
    virtual void qp_EmptyBoard(bool newBoard) = 0;
    virtual bool qp_DelLastSetUpPiece() = 0;
    virtual bool qp_PlaceSetUpPiece(QPoint model) = 0;
    // A free-study click: selects or moves; true when a move was added to
    // the study.
    virtual bool qp_StudyMove(QPoint model) = 0;
    virtual bool qp_InputBlocked() const { return false; }
    // The study moves and start position.
    virtual void qp_DropLastStudyMove() = 0;
    virtual void qp_ClearStudyMoves() = 0;
    virtual void qp_ClearStudyStart() = 0;
    // The study starts from the position now on the board.
    virtual void qp_StartStudyHere() = 0;
    // The set-up becomes a record without moves, loaded at its end.
    virtual void qp_SetUpToRecord() = 0;
    // Marks: how many, one stored and drawn, all dropped and wiped, and the
    // study's or the record's marks drawn.
    virtual int qp_MarkCount() const = 0;
    virtual bool qp_StoreMark(QPoint model, const QString& letter) = 0;
    virtual void qp_DropMarks() = 0;
    virtual void qp_DrawMarks(bool recordMarks) = 0;
    // After a study ends: the selection dropped and the marks redrawn.
    virtual void qp_AfterStudyEnds() = 0;

private:
    // Undoes up to count study moves on the model, then repaints.
    void undoStudyMoves(qint32 count);

    qint32& mode_;
    const bool setUpBack5AlwaysTrue_;
};

}  // namespace qpstudy
