#pragma once

// The board of the chess contest room over the shared contest board (record,
// roles, watcher delay, browsing). Every move, received or clicked, passes
// the rules (castling, en passant, promotion) and the side to move on a
// board that holds the real position before it enters the record; a
// received promotion needs its piece, a move that does not promote none.

#include "CKXICQiPu.h"
#include "CKXICShowManagerInterface.h"

#include "client/ichess/core/CKXIChsGameRuleInfo.h"
#include "client/model/TKXCntGmBoardMng.h"

#include <QList>

namespace ichess {

// What the contest board reaches of its room.
class TKXICZKCntGmHost {
public:
    virtual ~TKXICZKCntGmHost() = default;
    // A legal own move with its board result and promotion code (-1 none).
    virtual void dts_SndGoStone(QPoint srcpt, QPoint dstpt, qint32 rst, qint32 pwchg) = 0;
};

class TKXICZKCntGmMng final : public TKXCntGmBoardMng<TKXICShowManagerInterface, TKXICQiPu> {
public:
    TKXICZKCntGmMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                    TKXICQiPu::LevelTextFunction levelText, TKXICZKCntGmHost& host);

    // ---- who looks
    void game_setSelfActor(qint32 role);
    bool self_IsWhite() const { return UsTp_Self == kRoleFirst; }

    // ---- the game
    void game_Start(const TKXIChsGameRuleInfo& rule, qint32 role);
    // The state of a game from the server with the own role in it: the
    // moves the rules accept are kept, up to the first they refuse. Returns
    // the number kept.
    qint32 ini_QPAllInfo(const TKXIChsGameRuleInfo& rule, qint32 role, bool isover, const QString& ovrst,
                         const QList<KXIC_MOVPOS>& strec);
    // A move of the other player from the server with its promotion code (0
    // none): -1 (and nothing kept) when the rules or the turn refuse it,
    // else the board result (a promotion gives its code).
    qint32 game_GoStone(QPoint srcpt, QPoint dstpt, qint32 pwchg);
    void game_Over();
    // A click on a screen pixel of the squares by the local player.
    void ShowCtrl_MouseDown(int px, int py);
    void to_TrsBoard();

    TKXIChsGameRuleInfo GM_RuleInfo;

protected:
    bool stepForward(bool paint) override;

private:
    // The move is legal on the real position for the side to move, with a
    // promotion piece exactly when it promotes; it is played there when it
    // is. Returns the result as the board view gives it.
    qint32 playLive(const KXIC_MOVPOS& mv);
    void restart(const TKXIChsGameRuleInfo& rule);
    void do_MouseGoStone(const QPoint& dst);
    bool accepts_Input() const;

    TKXICZKCntGmHost& host_;
    TKXICBoard live_;
};

}  // namespace ichess
