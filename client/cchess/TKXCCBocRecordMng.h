#pragma once

// The base of the big boards of the broadcast rooms: the relayed game's
// record, the number of its moves on the board, the steps through it, and
// the study on top of a position (variation moves and letter marks). Long
// steps play on the board model alone and repaint once; single steps
// repaint only their squares and play the move sound.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include <memory>

namespace cchess {

class TKXCCBocRecordMng : public TKXCCShowManagerInterface {
public:
    // The board's modes: none yet, following the game, the commentator
    // browsing, the commentator studying, the broadcast over, and (the
    // watchers' board) the watcher browsing alone.
    static constexpr qint32 kModNone = -1;
    static constexpr qint32 kModFollow = 14;
    static constexpr qint32 kModBrowse = 15;
    static constexpr qint32 kModStudy = 16;
    static constexpr qint32 kModOver = 17;
    static constexpr qint32 kModOwn = 18;

    TKXCCBocRecordMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                      TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName);
    ~TKXCCBocRecordMng() override;

    const TKXCCQiPu& record() const { return *Manul_Chs; }
    qint32 get_IndexQPStep() const { return Index_QPStep; }
    const QList<CXCCMovPs>& get_StudyMoves() const { return St_AddMoves; }
    const QList<KXCC_MARK>& get_Marks() const { return Add_Marks; }

    // False without marks; else empties them and, with repaint, clears the
    // letter layer.
    bool clear_AddMark(bool repaint);
    // In study mode every mark's letter on its square.
    void to_PaintAddMark();
    void to_PaintBoardCod() override;
    void to_ResizeBdSize() override;

protected:
    qint32 record_Length() const { return static_cast<qint32>(Manul_Chs->stone_id.size()); }
    // The record from relayed moves: a move joins it only when its piece is
    // of the side to move (red first) and the rules allow it on the
    // record's last position; a set-up keeps the moves up to the first
    // refused one.
    void set_Record(const QList<CXCCMovPs>& moves);
    bool add_RecordMove(const CXCCMovPs& move);
    void remove_RecordMove();
    std::unique_ptr<TKXCCQiPu> new_Record() const;
    // Empties the board and paints the initial position; no marks, no study.
    void reset_Board();
    void clear_Study();
    void draw_Mark(const KXCC_MARK& mark);

    // Record steps; false when refused (the board is unchanged).
    bool go_QPEnd();
    bool go_QPToIdx(qint32 k);
    bool go_QPNextOne();
    bool go_QPNext5();
    bool go_QPBackOne();
    bool go_QPBack5();
    bool go_QPStart();
    // A study move, played painted when onBoard: remembered, also when the
    // rules refuse it unless keepRefused is false; the board's result.
    qint32 add_StudyMove(const CXCCMovPs& move, bool onBoard, bool keepRefused = true);
    // Drops the last study move, taking it back (painted, or on the model
    // alone) when it is on the board; false without study moves.
    bool drop_LastStudy(bool takeBack, bool painted);
    // Plays every remembered study move that is not on the board yet.
    void replay_Study();
    // The board no longer shows the study moves (they stay remembered).
    void lift_Study() { studyOnBoard_.fill(false); }
    // Study steps: the last study move (five, all) taken back and dropped.
    bool go_StdBackOne();
    bool go_StdBack5();
    bool go_StdStart();
    // Index_QPStep after a step that moved, else -1.
    qint32 stepResult(bool moved) const { return moved ? Index_QPStep : -1; }

    qint32 Index_QPStep = -1;
    QList<CXCCMovPs> St_AddMoves;
    QList<KXCC_MARK> Add_Marks;

private:
    // Whether each study move stands on the board.
    QList<bool> studyOnBoard_;
    bool nextOnModel();
    const platform::LanguageTexts& texts_;
    TKXCCQiPu::LevelName levelName_;
    std::unique_ptr<TKXCCQiPu> Manul_Chs;
    // The record's last position.
    TKXCCBoard live_;
};

}  // namespace cchess
