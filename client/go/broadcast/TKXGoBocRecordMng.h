#pragma once

// The base of the boards that show a relayed game's record: the record
// (size, handicap, setup stones, moves; a pass is a move off the board),
// the number of its moves on the board and the steps through it, shown or
// on the board model alone.

#include "client/go/CKXGoShowManager.h"

#include <memory>

class TKXGoSGFInfo;

class TKXGoBocRecordMng : public TKXGoShowManager {
public:
    TKXGoBocRecordMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services);
    ~TKXGoBocRecordMng() override;

    const TKXGoSGFInfo& SGF_Info() const { return *sgf_; }
    int record_Length() const;
    // The record takes the game's players, name, time limit and result.
    void set_GameInfo(const KXGO_GAMEINFO& gminfo);

    // The record's moves on the board, and whether its setup stones are.
    int St_Index = 0;
    int Yd_index = 0;

protected:
    TKXGoSGFInfo& SGF_Info() { return *sgf_; }
    // An empty record of a size and handicap holding a copy of the moves.
    void reset_Record(int road, int handicap, const QList<TKXGoStone>& moves);

    // One step forward on the board model alone (the setup stones first).
    void go_LogicNext();
    // One step back on the board model alone.
    void go_LogicPres();
    // Shown steps; each gives the index they reached, or -1 when the board
    // cannot move (go_Next: the index of the move played; 0 for the setup
    // stones).
    int go_Next();
    int go_Next5();
    int go_End();
    int go_Pres();
    int go_Start();
    int go_ToNum(int n);
    // Takes back the board's last entry as shown.
    void go_Regret();
    void add_SetupStone(int x, int y, int colour);

private:
    bool place_SetupStones();

    std::unique_ptr<TKXGoSGFInfo> sgf_;
};

// The big board of a broadcast room: it takes the relayed game's events
// and may follow the game.
class TKXGoBocFollowMng : public TKXGoBocRecordMng {
public:
    // The board follows the relayed game.
    static constexpr int kModFollow = 14;

    using TKXGoBocRecordMng::TKXGoBocRecordMng;

    // ---- the relayed game: its start, a move, a pass of the side to
    // move, a take-back
    virtual void net_RmGoStart(int road, int handicap) = 0;
    virtual void net_RmGoStone(int posx, int posy, int stcol) = 0;
    void net_RmGoPass();
    virtual void net_RmRegret() = 0;

    // Take-backs of the relayed game not yet shown on a study.
    int VRGM_REGCT = 0;

protected:
    // Takes the board back to the record's length.
    void cut_To(int length);
};
