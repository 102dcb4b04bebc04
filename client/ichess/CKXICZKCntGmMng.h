#pragma once

// The board of the chess contest room over the shared contest board (record,
// roles, watcher delay, browsing). Every move, received or clicked, passes
// the rules (castling, en passant, promotion) and the side to move on a
// board that holds the real position before it enters the record; a
// received promotion needs its piece, a move that does not promote none.

#include "CKXICQiPu.h"
#include "CKXICShowManagerInterface.h"

#include "client/ichess/core/CKXIChsGameRuleInfo.h"
#include "client/model/TKXChsCntGmMng.h"

#include <QList>

namespace ichess {

// What the contest board reaches of its room.
class TKXICZKCntGmHost {
public:
    virtual ~TKXICZKCntGmHost() = default;
    // A legal own move with its board result and promotion code (-1 none).
    virtual void dts_SndGoStone(QPoint srcpt, QPoint dstpt, qint32 rst, qint32 pwchg) = 0;
};

class TKXICZKCntGmMng final
    : public TKXChsCntGmMng<TKXICShowManagerInterface, TKXICQiPu, TKXIChsGameRuleInfo, KXIC_MOVPOS> {
public:
    TKXICZKCntGmMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                    TKXICQiPu::LevelTextFunction levelText, TKXICZKCntGmHost& host);

    // ---- who looks
    bool self_IsWhite() const { return UsTp_Self == kRoleFirst; }

    // ---- the game
    // A move of the other player from the server with its promotion code (0
    // none): -1 (and nothing kept) when the rules or the turn refuse it,
    // else the board result (a promotion gives its code).
    qint32 game_GoStone(QPoint srcpt, QPoint dstpt, qint32 pwchg);
    // A click on a screen pixel of the squares by the local player.
    void ShowCtrl_MouseDown(int px, int py);
    void to_TrsBoard();

protected:
    qint32 colourOf(qint32 role) const override;
    void resetLive() override;
    void showStart(bool ownSideDown) override;
    bool keepLive(const KXIC_MOVPOS& move) override;
    void dropSelection() override { drop_Selection(true); }

    bool stepForward(bool paint) override;

private:
    // The move is legal on the real position for the side to move, with a
    // promotion piece exactly when it promotes; it is played there when it
    // is. Returns the result as the board view gives it.
    qint32 playLive(const KXIC_MOVPOS& mv);
    void do_MouseGoStone(const QPoint& dst);
    bool accepts_Input() const;

    TKXICZKCntGmHost& host_;
    TKXICBoard live_;
};

}  // namespace ichess
