#pragma once

// The relay room's board: the operator clicks the moves of a game played
// elsewhere for the side to move, passes and takes back moves; a restored
// room replays its moves; a snapshot of the game goes to the study window.

#include "TKXGoBocRecordMng.h"

#include <functional>
#include <memory>

class TKXGoSGFInfo;

class TKXGOVRGmMng final : public TKXGoBocRecordMng {
public:
    // Told of each move the operator played on the board: column, row, colour.
    using MovePlayed = std::function<void(int x, int y, int colour)>;

    TKXGOVRGmMng(QWidget* owner, TKXGoResourceMIX& resmix, const TKXGoShowServices& services, MovePlayed played);

    // A new game: empty board, black to move, moves accepted.
    void set_GmStart();
    // No more moves.
    void set_GmOver() { Now_Mod = kModNone; }
    bool is_InGaming() const { return Now_Mod == kModPlaying; }
    bool is_BlackStTurn() const { return Is_BlackTurn; }

    // A pass of the side to move; only in play.
    void go_PassOne();
    // Takes back the last move: 1, or -1 when not in play or nothing to take back.
    int game_Regret();
    // Replays a restored room's moves (on a 19-line board without handicap
    // in the first form); refused moves are skipped, the record keeps them.
    void ini_StonesInfo(const QList<TKXGoStone>& stones);
    void ini_StonesInfo(int goroad, int handicap, const QList<TKXGoStone>& stones);
    // The moves on the board as a new record.
    std::unique_ptr<TKXGoSGFInfo> get_NowQPObj() const;

    void reset_GoImg(TKXGoResourceMIX& resmix);
    void set_Resize();

    // The right button names the point until it is released; any other
    // plays the side to move.
    void on_BoardClick(QPoint point, Qt::MouseButton button) override;
    void on_BoardMouseMove(QPoint point) override;

    static constexpr int kModNone = -1;
    static constexpr int kModPlaying = 2;

private:
    MovePlayed played_;
};
