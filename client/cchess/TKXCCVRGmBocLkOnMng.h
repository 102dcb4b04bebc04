#pragma once

// The big board of a Chinese chess broadcast watching room. It keeps the
// relayed game's record in step with the relay and repeats what the
// commentator's board shows: the game's last move (follow), the move the
// commentator browses, or his study (variation moves and letter marks on a
// position). The watcher may leave the commentator and browse alone; the
// commentator's actions are then only remembered, and coming back shows his
// board. It sends nothing and takes no clicks.

#include "TKXCCBocRecordMng.h"

namespace cchess {

class TKXCCVRGmBocLkOnMng final : public TKXCCBocRecordMng {
public:
    using TKXCCBocRecordMng::TKXCCBocRecordMng;

    // First set-up: nothing before the game started; else the game's moves,
    // the commentator's mode and move index, and (studying) his moves and
    // marks.
    void set_MngIniInfo(bool started, qint32 mode, qint32 stidx, const QList<CXCCMovPs>& moves,
                        const QList<CXCCMovPs>& study, const QList<KXCC_MARK>& marks);

    // ---- the relayed game
    void net_RmGoStart();
    void net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void net_RmRegret();

    // ---- the commentator's board; steps give the board's new move count or -1
    qint32 rmw_change_mode(qint32 mode, qint32 stidx);
    qint32 rmw_go_Next(qint32 stidx);
    qint32 rmw_go_Next5(qint32 stidx);
    qint32 rmw_go_End(qint32 stidx);
    qint32 rmw_go_Pres(qint32 stidx);
    qint32 rmw_go_Pres5(qint32 stidx);
    qint32 rmw_go_Start();
    // 1 when shown on the board, 0 when only remembered.
    qint32 rmw_sty_AddStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    qint32 rmw_sty_AddMark(qint32 x, qint32 y, QChar letter);
    qint32 rmw_sty_ClearMark();

    // ---- the watcher's own browsing (mode 18 only)
    qint32 cli_go_Start();
    qint32 cli_go_Pres5();
    qint32 cli_go_Pres();
    qint32 cli_go_Next();
    qint32 cli_go_Next5();
    qint32 cli_go_End();
    bool to_LkOnGmQPMode();
    bool to_RefreshWithTeacher();

    // The record the study dialog opens; null before a game or without moves.
    std::unique_ptr<TKXCCQiPu> get_NowStdyDlgQPString() const;

    qint32 StdIdx_Mng = -1;
    qint32 RMW_MODE = kModNone;
    // Relayed take-backs during a study whose moves are still on the board.
    qint32 VRGM_REGCT = 0;

private:
    bool own() const { return Mng_Mode == kModOwn; }
    bool none() const { return Mng_Mode == kModNone; }
    // Shows the commentator's position: the game's end, or his move index
    // with (studying) his moves and marks.
    void show_Commentator();
    // A watcher's step in mode 18 only.
    qint32 ownStep(bool (TKXCCBocRecordMng::*step)());
};

}  // namespace cchess
