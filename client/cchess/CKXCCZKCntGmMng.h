#pragma once

// The board of the Chinese chess contest room: the game record with every
// move made or received, the own role and colour, the turn, and what each
// user may see. Players and managers see the game as it is played; every
// other watcher sees it eight half-moves late and browses only within that
// window; after the game everyone browses the whole record. Every move,
// received or clicked, is checked against the rules and the side to move on
// a board that holds the real position before it enters the record.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include <QList>

#include <memory>

namespace cchess {

// What the contest board reaches of its room.
class TKXCCZKCntGmHost {
public:
    virtual ~TKXCCZKCntGmHost() = default;
    // A legal own move with its board result.
    virtual void dts_SndGoStone(QPoint srcpt, QPoint dstpt, qint32 rst) = 0;
};

class TKXCCZKCntGmMng final : public TKXCCShowManagerInterface {
    Q_OBJECT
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

    TKXCCZKCntGmMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCZKCntGmHost& host);
    ~TKXCCZKCntGmMng() override;

    // ---- who looks
    void game_setSelfActor(qint32 role);
    // A manager sees the game live as the players do.
    void set_IsManager(bool manager) { isManager_ = manager; }
    bool can_LkOnWithGmUsAct() const { return UsTp_Self != kRoleWatcher || isManager_; }
    bool can_ShowStone_ByLkOn() const;
    bool self_IsRed() const { return UsTp_Self == kRoleFirst; }

    // ---- the game
    // A new game with the own role in it.
    void game_Start(const TKXCChsGameRuleInfo& rule, qint32 role);
    // The state of a game from the server with the own role in it: the
    // moves the rules accept are kept, up to the first they refuse. Returns
    // the number kept.
    qint32 ini_QPAllInfo(const TKXCChsGameRuleInfo& rule, qint32 role, bool isover, const QString& ovrst,
                         const QList<CXCCMovPs>& strec);
    // A move of the other player from the server: -1 (and nothing kept)
    // when the rules or the turn refuse it, else the board result.
    qint32 game_GoStone(QPoint srcpt, QPoint dstpt);
    void game_Pause();
    void game_Continue();
    void game_Over();
    // A click on a model square by the local player.
    void click_Square(QPoint model);

    // ---- browsing
    bool go_Start();
    bool go_Pres5();
    bool go_Pres();
    bool go_Next();
    bool go_Next5();
    bool go_End();
    void to_TrsBoard();

    // ---- the record
    qint32 get_NowStCount() const { return qint32(record_.stone_id.size()); }
    // The moves the user may see: all of them for a live viewer and after
    // the game, else all but the last eight.
    qint32 visibleCount() const;
    const TKXCCQiPu& Manul_Chs() const { return record_; }
    // The record for the study window: null for an empty record or before a
    // game; during the game only what the user may see.
    std::unique_ptr<TKXCCQiPu> get_NowStdyManulChs() const;

    qint32 self_color = -1;
    qint32 UsTp_Self = kRoleWatcher;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    bool Is_GmFstTurn = true;
    qint32 St_Index = 0;
    qint32 UsLkOn_Md = kLkOnFollow;
    qint32 temp_mod = kModNone;
    TKXCChsGameRuleInfo GM_RuleInfo;

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;

private:
    // The move is legal on the real position for the side to move; it is
    // played there when it is.
    qint32 playLive(QPoint srcpt, QPoint dstpt);
    void restart(const TKXCChsGameRuleInfo& rule);
    // Steps the shown board one move forward or back; paint each or not.
    bool stepForward(bool paint);
    bool stepBack(bool paint);
    // Moves the shown board to index, without painting each move.
    void showUpTo(qint32 index);
    bool browsing() const { return Mng_Mode == kModPlay || Mng_Mode == kModPause; }

    TKXCCZKCntGmHost& host_;
    TKXCCQiPu record_;
    TKXCCBoard live_;
    bool isManager_ = false;
};

}  // namespace cchess
