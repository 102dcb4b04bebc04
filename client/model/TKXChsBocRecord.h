#pragma once

// The base of the big boards of the chess broadcast rooms, for both chess
// games: the relayed game's record, the number of its moves on the board,
// the steps through it, and the study on top of a position (variation
// moves and letter marks). Long steps play on the board model alone and
// repaint once; single steps repaint only their squares and play the move
// sound.
//
// Base is the game's board manager (it gives Mng_Mode, goBack_OneStepBase,
// go_LogicBackOneStep and to_ResizeBdSize); the game gives the calls that
// differ as the hooks below.

#include <QList>
#include <QPoint>

#include <algorithm>
#include <memory>
#include <utility>

template <class Base, class MoveT, class MarkT, class RecordT>
class TKXChsBocRecord : public Base {
public:
    using Move = MoveT;
    using Mark = MarkT;
    using Record = RecordT;

    // The board's modes: none yet, following the game, the commentator
    // browsing, the commentator studying, the broadcast over, and (the
    // watchers' board) the watcher browsing alone.
    static constexpr qint32 kModNone = -1;
    static constexpr qint32 kModFollow = 14;
    static constexpr qint32 kModBrowse = 15;
    static constexpr qint32 kModStudy = 16;
    static constexpr qint32 kModOver = 17;
    static constexpr qint32 kModOwn = 18;

    template <class... A>
    explicit TKXChsBocRecord(A&&... args) : Base(std::forward<A>(args)...) {}
    virtual ~TKXChsBocRecord() = default;

    const Record& record() const { return *Manul_Chs; }
    qint32 get_IndexQPStep() const { return Index_QPStep; }
    const QList<Move>& get_StudyMoves() const { return St_AddMoves; }
    const QList<Mark>& get_Marks() const { return Add_Marks; }

    // False without marks; else empties them and, with repaint, clears the
    // letter layer.
    bool clear_AddMark(bool repaint) {
        if (Add_Marks.isEmpty()) return false;
        Add_Marks.clear();
        if (repaint) paint_ClearMarks();
        return true;
    }
    // In study mode every mark's letter on its square.
    void to_PaintAddMark() {
        if (this->Mng_Mode != kModStudy) return;
        for (const Mark& mark : Add_Marks) draw_Mark(mark);
    }

protected:
    // ---- what the game gives
    virtual std::unique_ptr<Record> new_Record() const = 0;
    // The initial position on model and screen.
    virtual void show_Initial() = 0;
    // The record's set-up (or the initial position) on model and screen.
    virtual void show_RecordStart() = 0;
    virtual void paint_ClearMarks() = 0;
    virtual void draw_Mark(const Mark& mark) = 0;
    // A move played painted (the board's result) or on the model alone.
    virtual qint32 play_Painted(const Move& move) = 0;
    virtual void play_OnModel(const Move& move) = 0;
    virtual bool refused(qint32 result) const = 0;
    // Moves on the board.
    virtual qint32 board_Count() const = 0;
    // The record's last position: reset, a move by the side to move that
    // the rules allow (false: refused, unchanged), the last move taken back.
    virtual void live_Reset() = 0;
    virtual bool live_Play(const Move& move) = 0;
    virtual void live_Back() = 0;

    qint32 record_Length() const { return static_cast<qint32>(Manul_Chs->stone_id.size()); }
    // The record from relayed moves: a move joins it only when the rules
    // allow it to the side to move on the record's last position; a set-up
    // keeps the moves up to the first refused one.
    void set_Record(const QList<Move>& moves) {
        Manul_Chs = new_Record();
        live_Reset();
        for (const Move& move : moves)
            if (!add_RecordMove(move)) break;
    }
    bool add_RecordMove(const Move& move) {
        if (!live_Play(move)) return false;
        Manul_Chs->addLastStep(move);
        return true;
    }
    void remove_RecordMove() {
        if (record_Length() == 0) return;
        Manul_Chs->removeLastStep();
        live_Back();
    }
    // Empties the board and paints the initial position; no marks, no study.
    void reset_Board() {
        show_Initial();
        clear_Study();
        paint_ClearMarks();
    }
    void clear_Study() {
        Add_Marks.clear();
        St_AddMoves.clear();
        studyOnBoard_.clear();
    }

    // Record steps; false when refused (the board is unchanged).
    bool go_QPEnd() {
        if (!inRecord()) return false;
        while (nextOnModel()) {}
        this->to_ResizeBdSize();
        return true;
    }
    bool go_QPToIdx(qint32 k) {
        if (record_Length() == 0 || k < 0 || k == Index_QPStep) return false;
        k = std::min(k, record_Length());
        while (Index_QPStep < k && nextOnModel()) {}
        while (Index_QPStep > k && this->go_LogicBackOneStep()) --Index_QPStep;
        this->to_ResizeBdSize();
        return true;
    }
    bool go_QPNextOne() {
        if (!inRecord()) return false;
        play_Painted(Manul_Chs->stone_id.at(Index_QPStep));
        ++Index_QPStep;
        return true;
    }
    bool go_QPNext5() {
        if (!inRecord()) return false;
        for (int i = 0; i < kFive && nextOnModel(); ++i) {}
        this->to_ResizeBdSize();
        return true;
    }
    bool go_QPBackOne() {
        if (record_Length() == 0 || Index_QPStep <= 0) return false;
        this->goBack_OneStepBase();
        --Index_QPStep;
        return true;
    }
    bool go_QPBack5() {
        if (record_Length() == 0 || Index_QPStep <= 0) return false;
        for (int i = 0; i < kFive && Index_QPStep > 0; ++i) {
            this->go_LogicBackOneStep();
            --Index_QPStep;
        }
        this->to_ResizeBdSize();
        return true;
    }
    bool go_QPStart() {
        if (record_Length() == 0 || Index_QPStep <= 0) return false;
        Index_QPStep = 0;
        show_RecordStart();
        return true;
    }

    // A study move, played painted when onBoard: remembered, also when the
    // rules refuse it unless keepRefused is false; the board's result.
    qint32 add_StudyMove(const Move& move, bool onBoard, bool keepRefused = true) {
        const qint32 result = onBoard ? play_Painted(move) : kRefusedResult;
        const bool shown = onBoard && !refused(result);
        if (!shown && !keepRefused) return result;
        remember_StudyMove(move, shown);
        return result;
    }
    // A study move already played on the board (shown) or only remembered.
    void remember_StudyMove(const Move& move, bool shown) {
        St_AddMoves.append(move);
        studyOnBoard_.append(shown);
    }
    // Drops the last study move, taking it back (painted, or on the model
    // alone) when it is on the board; false without study moves.
    bool drop_LastStudy(bool takeBack, bool painted) {
        if (St_AddMoves.isEmpty()) return false;
        if (takeBack && studyOnBoard_.last()) {
            if (painted)
                this->goBack_OneStepBase();
            else
                this->go_LogicBackOneStep();
        }
        St_AddMoves.removeLast();
        studyOnBoard_.removeLast();
        return true;
    }
    // Plays every remembered study move that is not on the board yet.
    void replay_Study() {
        for (qsizetype i = 0; i < St_AddMoves.size(); ++i)
            if (!studyOnBoard_[i]) studyOnBoard_[i] = !refused(play_Painted(St_AddMoves.at(i)));
    }
    // The board no longer shows the study moves (they stay remembered).
    void lift_Study() { studyOnBoard_.fill(false); }
    // Study steps: the last study move (five, all) taken back and dropped.
    bool go_StdBackOne() { return studyOnBoard() && drop_LastStudy(true, true); }
    bool go_StdBack5() {
        if (!studyOnBoard()) return false;
        for (int i = 0; i < kFive && drop_LastStudy(true, false); ++i) {}
        this->to_ResizeBdSize();
        return true;
    }
    bool go_StdStart() {
        if (!studyOnBoard()) return false;
        while (drop_LastStudy(true, false)) {}
        this->to_ResizeBdSize();
        return true;
    }
    // Index_QPStep after a step that moved, else -1.
    qint32 stepResult(bool moved) const { return moved ? Index_QPStep : -1; }

    static constexpr int kFive = 5;

    qint32 Index_QPStep = -1;
    QList<Move> St_AddMoves;
    QList<Mark> Add_Marks;
    // Set by the game's constructor.
    std::unique_ptr<Record> Manul_Chs;

private:
    static constexpr qint32 kRefusedResult = -1;

    bool inRecord() const { return Index_QPStep >= 0 && Index_QPStep < record_Length(); }
    bool studyOnBoard() const { return board_Count() > 0 && !St_AddMoves.isEmpty(); }
    bool nextOnModel() {
        if (!inRecord()) return false;
        play_OnModel(Manul_Chs->stone_id.at(Index_QPStep));
        ++Index_QPStep;
        return true;
    }

    // Whether each study move stands on the board.
    QList<bool> studyOnBoard_;
};
