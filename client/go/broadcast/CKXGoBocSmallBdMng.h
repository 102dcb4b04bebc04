#pragma once

// The small board of a broadcast room: it follows the relayed game as the
// relay reports it (start, moves, passes, take-backs, end). Nobody clicks
// on it and it never browses; it keeps the game's moves so that the room
// can save the game or open it for study.

#include "client/go/CKXGoShowManager.h"

#include <memory>

class TKXGoSGFInfo;

class TKXGoBocSmallBdMng final : public TKXGoShowManager {
public:
    TKXGoBocSmallBdMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services);

    // First set-up from a room's opening: the moves so far on an empty
    // board of gmroad lines (handicap stones first when ydsize is 2 or
    // more); a point off the board is a pass. Black moves next unless the
    // last move was black's.
    void ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids);
    // The relayed game started: an empty board; the side to move stays.
    void game_Start(int gmroad, int ydsize);
    // A relayed move (a refused one changes nothing on the board).
    void game_NetGoStone(int x, int y, int col);
    // A relayed pass: its colour from the parity of the recorded entries.
    void game_PassOne();
    void game_PassOne(int stcol);
    // A relayed take-back of the last entry.
    void game_Regret();
    // The relayed game ended: the board keeps the final position.
    void game_Over() {}
    // The game so far as a record; null without moves.
    std::unique_ptr<TKXGoSGFInfo> get_NowStudyDlgSgfObj() const;

    void reset_GoImg(TKXGoResourceMIX& resmix);
    void set_Resize();
    // Every stone with the triangle on the last move.
    void to_Repaint() override;
};
