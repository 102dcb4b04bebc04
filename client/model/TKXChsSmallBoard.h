#pragma once

// The small board beside a chess broadcast room's big board, for both chess
// games: it follows the relayed game as the relay reports it (set-up, start,
// moves, end). Nobody clicks on it; its board history is the live game's
// record that the rooms save or open for study. The side that moves first
// is always at the bottom.
//
// Base is the game's board manager; the game gives the few calls that
// differ (which side is at the bottom, how the initial position and a
// set-up are shown, how a relayed move is played, the record type).

#include <QList>
#include <QPoint>

#include <memory>
#include <utility>

template <class Base, class Move, class Record>
class TKXChsSmallBoard : public Base {
public:
    // The relayed game's states.
    static constexpr qint32 kGmNotStarted = 1;
    static constexpr qint32 kGmPlaying = 2;
    static constexpr qint32 kGmOver = 3;

    template <class... A>
    explicit TKXChsSmallBoard(A&&... args) : Base(std::forward<A>(args)...) {}
    virtual ~TKXChsSmallBoard() = default;

    // First set-up: before the start the board stays as it is; otherwise the
    // moves so far, replayed on the model and shown once.
    void set_MngIniInfo(qint32 gmstate, const QList<Move>& moves) {
        Now_Mod = gmstate;
        if (gmstate == kGmNotStarted) return;
        put_FirstDown();
        Manul_Chs = new_Record(moves);
        show_Position(moves);
    }
    void game_Start() {
        Manul_Chs = new_Record({});
        put_FirstDown();
        Now_Mod = kGmPlaying;
        show_Start();
    }
    void game_Over() { Now_Mod = kGmOver; }
    // A relayed move: the board's result, a refusal (negative) when its piece
    // is not of the side to move or the rules refuse it; the board is then
    // unchanged. The selection is cleared either way.
    qint32 rec_Move(const Move& move) {
        const qint32 result = mover_Of(move) == side_ToMove() ? play_Move(move) : kRefused;
        clear_Selection();
        return result;
    }
    // The game so far as a record; null while the board holds no move.
    std::unique_ptr<Record> get_NowStdyDlgQPString() const {
        const QList<Move> moves = played_Moves();
        return moves.isEmpty() ? nullptr : new_Record(moves);
    }

    qint32 get_NowMod() const { return Now_Mod; }
    // The record of the set-up or the start (the moves relayed since are on
    // the board's history).
    const Record& record() const { return *Manul_Chs; }

protected:
    static constexpr qint32 kRefused = -1;

    // Record of the moves (none: an empty one).
    virtual std::unique_ptr<Record> new_Record(const QList<Move>& moves) const = 0;
    virtual void put_FirstDown() = 0;
    // The initial position, with the moves played on the model and shown once.
    virtual void show_Position(const QList<Move>& moves) = 0;
    // The initial position painted at the start of the game.
    virtual void show_Start() = 0;
    // Colour of the piece a move takes (none: any value no side has), and
    // the side to move.
    virtual qint32 mover_Of(const Move& move) const = 0;
    virtual qint32 side_ToMove() const = 0;
    virtual qint32 play_Move(const Move& move) = 0;
    virtual void clear_Selection() = 0;
    virtual QList<Move> played_Moves() const = 0;

    // Set by the game's constructor.
    std::unique_ptr<Record> Manul_Chs;

private:
    qint32 Now_Mod = kGmNotStarted;
};
