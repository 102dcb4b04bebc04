#pragma once

// The board of the Chinese chess contest room over the shared contest board
// (record, roles, watcher delay, browsing). Every move, received or clicked,
// is checked against the rules and the side to move on a board that holds
// the real position before it enters the record.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include "client/model/TKXCntGmBoardMng.h"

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

class TKXCCZKCntGmMng final : public TKXCntGmBoardMng<TKXCCShowManagerInterface, TKXCCQiPu> {
    Q_OBJECT
public:
    TKXCCZKCntGmMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCZKCntGmHost& host);
    ~TKXCCZKCntGmMng() override;

    // ---- who looks
    void game_setSelfActor(qint32 role);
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
    void game_Over();
    // A click on a model square by the local player.
    void click_Square(QPoint model);
    void to_TrsBoard();

    TKXCChsGameRuleInfo GM_RuleInfo;

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;
    bool stepForward(bool paint) override;

private:
    // The move is legal on the real position for the side to move; it is
    // played there when it is.
    qint32 playLive(QPoint srcpt, QPoint dstpt);
    void restart(const TKXCChsGameRuleInfo& rule);

    TKXCCZKCntGmHost& host_;
    TKXCCBoard live_;
};

}  // namespace cchess
