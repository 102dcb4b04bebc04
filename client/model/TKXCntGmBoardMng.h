#pragma once

// What the contest boards of the two chess games share over their board
// views: the record of every move, the own role, the turn, the modes, and
// what each user may see. Players and managers see the game as it is
// played; every other watcher sees it eight half-moves late and browses only
// within that window; after the game everyone browses the whole record.
// Base is the game's board view (with Mng_Mode, to_ResizeBdSize and the two
// take-backs), Record the game's record (with stone_id); the game adds how
// one stored move is played forward.

#include <QtGlobal>

#include <memory>
#include <utility>

template <class Base, class Record>
class TKXCntGmBoardMng : public Base {
public:
    // Modes of the board.
    static constexpr qint32 kModNone = -1;
    static constexpr qint32 kModPlay = 2;
    static constexpr qint32 kModPause = 3;
    static constexpr qint32 kModOver = 4;
    // The view: following the game, or browsing.
    static constexpr qint32 kLkOnFollow = 30;
    static constexpr qint32 kLkOnBrowse = 32;
    // Roles: the first mover, the second, a watcher.
    static constexpr qint32 kRoleFirst = 1;
    static constexpr qint32 kRoleSecond = 2;
    static constexpr qint32 kRoleWatcher = -1;
    // Half-moves a delayed watcher is behind the game.
    static constexpr qint32 kWatchDelay = 8;
    static constexpr qint32 kFiveSteps = 5;

    template <class... A>
    explicit TKXCntGmBoardMng(Record record, A&&... base) : Base(std::forward<A>(base)...), record_(std::move(record)) {
        this->Mng_Mode = kModNone;
        this->Room_ID = -1;
    }

    // ---- who looks
    // A manager sees the game live as the players do.
    void set_IsManager(bool manager) { isManager_ = manager; }
    bool can_LkOnWithGmUsAct() const { return UsTp_Self != kRoleWatcher || isManager_; }
    bool can_ShowStone_ByLkOn() const {
        if (this->Mng_Mode == kModNone) return false;
        return can_LkOnWithGmUsAct() || get_NowStCount() > kWatchDelay;
    }

    // ---- the game
    void game_Pause() {
        if (UsTp_Self == kRoleWatcher) return;
        temp_mod = this->Mng_Mode;
        this->Mng_Mode = kModPause;
    }
    void game_Continue() {
        if (UsTp_Self == kRoleWatcher) return;
        this->Mng_Mode = kModPlay;
    }

    // ---- browsing
    bool go_Start() {
        if (!mayBrowseBack() || St_Index == 0) return false;
        if (browsing()) UsLkOn_Md = kLkOnBrowse;
        showUpTo(0);
        return true;
    }
    bool go_Pres() {
        if (!mayBrowseBack() || !stepBack(true)) return false;
        if (browsing()) UsLkOn_Md = kLkOnBrowse;
        return true;
    }
    bool go_Pres5() {
        if (!mayBrowseBack() || St_Index == 0) return false;
        if (browsing()) UsLkOn_Md = kLkOnBrowse;
        showUpTo(St_Index - kFiveSteps);
        return true;
    }
    bool go_Next() {
        if (this->Mng_Mode == kModNone || St_Index >= visibleCount()) return false;
        const bool moved = stepForward(true);
        followAtEnd();
        return moved;
    }
    bool go_Next5() {
        if (this->Mng_Mode == kModNone || St_Index >= visibleCount()) return false;
        showUpTo(qMin(St_Index + kFiveSteps, visibleCount()));
        followAtEnd();
        return true;
    }
    bool go_End() {
        if (this->Mng_Mode == kModNone || get_NowStCount() == 0) return false;
        const bool moved = St_Index < visibleCount();
        showUpTo(visibleCount());
        if (browsing()) UsLkOn_Md = kLkOnFollow;
        return moved;
    }

    // ---- the record
    qint32 get_NowStCount() const { return qint32(record_.stone_id.size()); }
    // The moves the user may see: all of them for a live viewer and after
    // the game, else all but the last eight.
    qint32 visibleCount() const {
        const qint32 n = get_NowStCount();
        if (this->Mng_Mode == kModOver || can_LkOnWithGmUsAct()) return n;
        return qMax(0, n - kWatchDelay);
    }
    const Record& Manul_Chs() const { return record_; }
    // The record for the study window: null for an empty record or before a
    // game; during the game only what the user may see.
    std::unique_ptr<Record> get_NowStdyManulChs() const {
        const qint32 mode = this->Mng_Mode;
        if (get_NowStCount() == 0 || (mode != kModPlay && mode != kModPause && mode != kModOver)) return nullptr;
        auto copy = std::make_unique<Record>(record_);
        if (mode == kModOver) return copy;
        const qint32 shown = visibleCount();
        if (shown == 0) return nullptr;
        copy->stone_id = record_.stone_id.mid(0, shown);
        return copy;
    }

    qint32 self_color = -1;
    qint32 UsTp_Self = kRoleWatcher;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    bool Is_GmFstTurn = true;
    qint32 St_Index = 0;
    qint32 UsLkOn_Md = kLkOnFollow;
    qint32 temp_mod = kModNone;

protected:
    // Plays the stored move at St_Index on the shown board, painted or not,
    // and counts it; false when there is none or the board refuses it.
    virtual bool stepForward(bool paint) = 0;

    bool stepBack(bool paint) {
        if (St_Index <= 0) return false;
        if (!(paint ? this->goBack_OneStepBase() : this->go_LogicBackOneStep())) return false;
        --St_Index;
        return true;
    }
    // Moves the shown board to index, without painting each move.
    void showUpTo(qint32 index) {
        index = qBound(0, index, get_NowStCount());
        if (index == St_Index) return;
        while (St_Index > index && stepBack(false)) {}
        while (St_Index < index && stepForward(false)) {}
        this->to_ResizeBdSize();
    }
    // The state every new game or entry starts from.
    void restart_Browse() {
        Is_InDiscont = false;
        Is_GmFstTurn = true;
        St_Index = 0;
        UsLkOn_Md = kLkOnFollow;
    }
    // The first mover, by the number of moves in the record.
    bool firstToMove() const { return get_NowStCount() % 2 == 0; }
    bool ownTurnByCount() const {
        return (UsTp_Self == kRoleFirst && firstToMove()) || (UsTp_Self == kRoleSecond && !firstToMove());
    }
    // After the moves of an entry: over with the result, or in play.
    void enter_Mode(bool isover) {
        Is_GmFstTurn = firstToMove();
        if (isover) {
            this->Mng_Mode = kModOver;
            UsLkOn_Md = kLkOnBrowse;
            Game_Turn = false;
        } else {
            this->Mng_Mode = kModPlay;
            Game_Turn = ownTurnByCount();
        }
        showUpTo(visibleCount());
    }
    // After a move of the other side is in the record: a player sees it at
    // once, a following watcher when the delay lets him.
    void show_Received(qint32 shownBefore) {
        Is_GmFstTurn = !Is_GmFstTurn;
        if (UsTp_Self != kRoleWatcher) {
            showUpTo(shownBefore);
            stepForward(true);
            Game_Turn = true;
        } else if (UsLkOn_Md == kLkOnFollow && St_Index < visibleCount()) {
            stepForward(true);
        }
    }
    // After an own move is in the record and on the board.
    void own_Moved() {
        ++St_Index;
        Game_Turn = false;
        Is_GmFstTurn = !Is_GmFstTurn;
    }
    // The end of a game: everyone browses the whole record.
    void over_Browse() {
        this->Mng_Mode = kModOver;
        Is_InDiscont = false;
        UsLkOn_Md = kLkOnBrowse;
        Game_Turn = false;
        if (!can_LkOnWithGmUsAct()) showUpTo(get_NowStCount());
    }
    bool browsing() const { return this->Mng_Mode == kModPlay || this->Mng_Mode == kModPause; }

    Record record_;

private:
    // Back steps: a delayed watcher who may not see the game yet follows.
    bool mayBrowseBack() {
        if (this->Mng_Mode == kModNone || get_NowStCount() == 0) return false;
        if (browsing() && !can_ShowStone_ByLkOn()) {
            UsLkOn_Md = kLkOnFollow;
            return false;
        }
        return true;
    }
    void followAtEnd() {
        if (browsing() && St_Index >= visibleCount()) UsLkOn_Md = kLkOnFollow;
    }

    bool isManager_ = false;
};
