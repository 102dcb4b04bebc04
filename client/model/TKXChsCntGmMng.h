#pragma once

// The contest board of the two chess games over the shared contest board:
// the roles and the colours they play, a new game, a game's state from the
// server, whether a received move may be taken, and the end. Each game
// gives its rule and move types, its colours and the board steps that
// differ: the real position back to the start, the board shown from the
// start with a side at the foot, a move of a set-up played on the real
// position and kept, and the selection dropped.

#include "client/model/TKXCntGmBoardMng.h"

#include <QList>
#include <QString>

template <class Base, class Record, class Rule, class Move>
class TKXChsCntGmMng : public TKXCntGmBoardMng<Base, Record> {
    using Board = TKXCntGmBoardMng<Base, Record>;

public:
    using Board::Board;

    void game_setSelfActor(qint32 role) {
        this->UsTp_Self = role == Board::kRoleFirst || role == Board::kRoleSecond ? role : Board::kRoleWatcher;
        this->self_color = colourOf(this->UsTp_Self);
    }

    // A new game with the own role in it.
    void game_Start(const Rule& rule, qint32 role) {
        game_setSelfActor(role);
        restart(rule);
        this->Game_Turn = this->UsTp_Self == Board::kRoleFirst;
        this->Mng_Mode = Board::kModPlay;
    }

    // The state of a game from the server with the own role in it: the
    // moves the rules accept are kept, up to the first they refuse. Returns
    // the number kept.
    qint32 ini_QPAllInfo(const Rule& rule, qint32 role, bool isover, const QString& ovrst, const QList<Move>& strec) {
        game_setSelfActor(isover ? Board::kRoleWatcher : role);
        restart(rule);
        for (const Move& move : strec)
            if (!keepLive(move)) break;
        if (isover) this->record_.game_result = ovrst;
        this->enter_Mode(isover);
        return this->get_NowStCount();
    }

    void game_Over() {
        this->over_Browse();
        game_setSelfActor(Board::kRoleWatcher);
        dropSelection();
    }

    Rule GM_RuleInfo;

protected:
    // The colour a role plays; -1 for a watcher.
    virtual qint32 colourOf(qint32 role) const = 0;
    virtual void resetLive() = 0;
    virtual void showStart(bool ownSideDown) = 0;
    // A move of a set-up: played on the real position and kept; false when
    // the rules refuse it.
    virtual bool keepLive(const Move& move) = 0;
    virtual void dropSelection() = 0;

    qint32 colourToMove() const { return colourOf(this->firstToMove() ? Board::kRoleFirst : Board::kRoleSecond); }
    // A move from the server may be taken: the board follows the game, and
    // a player never takes his own side's move.
    bool mayReceive() const {
        return this->browsing() && (this->UsTp_Self == Board::kRoleWatcher || colourToMove() != this->self_color);
    }

private:
    void restart(const Rule& rule) {
        GM_RuleInfo = rule;
        this->record_.initial_sgf();
        this->record_.set_QiPuRuleInfo(&GM_RuleInfo);
        resetLive();
        this->restart_Browse();
        showStart(this->UsTp_Self != Board::kRoleSecond);
    }
};
