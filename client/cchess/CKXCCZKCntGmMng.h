#pragma once

// The board of the Chinese chess contest room over the shared contest board
// (record, roles, watcher delay, browsing). Every move, received or clicked,
// is checked against the rules and the side to move on a board that holds
// the real position before it enters the record.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include "client/model/TKXChsCntGmMng.h"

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

class TKXCCZKCntGmMng final
    : public TKXChsCntGmMng<TKXCCShowManagerInterface, TKXCCQiPu, TKXCChsGameRuleInfo, CXCCMovPs> {
    Q_OBJECT
public:
    TKXCCZKCntGmMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCZKCntGmHost& host);
    ~TKXCCZKCntGmMng() override;

    // ---- who looks
    bool self_IsRed() const { return UsTp_Self == kRoleFirst; }

    // ---- the game
    // A move of the other player from the server: -1 (and nothing kept)
    // when the rules or the turn refuse it, else the board result.
    qint32 game_GoStone(QPoint srcpt, QPoint dstpt);
    // A click on a model square by the local player.
    void click_Square(QPoint model);
    void to_TrsBoard();

protected:
    qint32 colourOf(qint32 role) const override;
    void resetLive() override;
    void showStart(bool ownSideDown) override;
    bool keepLive(const CXCCMovPs& move) override;
    void dropSelection() override;

    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;
    bool stepForward(bool paint) override;

private:
    // The move is legal on the real position for the side to move; it is
    // played there when it is.
    qint32 playLive(QPoint srcpt, QPoint dstpt);

    TKXCCZKCntGmHost& host_;
    TKXCCBoard live_;
};

}  // namespace cchess
