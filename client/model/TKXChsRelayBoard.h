#pragma once

// The relay room's board for both chess games: in a game the operator
// plays the moves of the side to move (the first side, then the second); a
// move the rules refuse is not entered. A restored room replays its moves.
// The first side is always at the bottom.
//
// Base is the game's board manager (it gives Mng_Mode and
// goBack_OneStepBase); the game shows the positions and takes the clicks,
// and reports each move the operator played with operator_Played.

#include <QList>

#include <functional>
#include <utility>

template <class Base, class Move, qint32 FirstColour, qint32 SecondColour>
class TKXChsRelayBoard : public Base {
public:
    // Told of each move the operator played on the board.
    using MovePlayed = std::function<void(const Move& move)>;

    static constexpr qint32 kModNone = -1;
    static constexpr qint32 kModPlaying = 1;

    template <class... A>
    explicit TKXChsRelayBoard(MovePlayed played, A&&... args)
        : Base(std::forward<A>(args)...), played_(std::move(played)) {
        this->Mng_Mode = kModNone;
    }
    virtual ~TKXChsRelayBoard() = default;

    // A new game: the starting position, the first side to move, moves accepted.
    void set_GmStart() {
        show_Start();
        this->Mng_Mode = kModPlaying;
        STCol_Turn = FirstColour;
    }
    // No more moves.
    void set_GmOver() { this->Mng_Mode = kModNone; }
    // A restored room: with a started game its moves replayed, the side to
    // move by their number; else an empty board.
    void set_MngIniInfo(bool started, const QList<Move>& moves) {
        if (!started) {
            clear_Board();
            return;
        }
        this->Mng_Mode = kModPlaying;
        show_Moves(moves);
        STCol_Turn = moves.size() % 2 == 1 ? SecondColour : FirstColour;
    }
    void clear_Board() {
        this->Mng_Mode = kModNone;
        show_Empty();
    }
    // Takes the last move back; false with none.
    bool goBack_OneStep() {
        if (!this->goBack_OneStepBase()) return false;
        flip_Turn();
        return true;
    }
    bool is_FirstStTurn() const { return STCol_Turn == FirstColour; }
    bool is_InGaming() const { return this->Mng_Mode == kModPlaying; }

    qint32 STCol_Turn = FirstColour;

protected:
    virtual void show_Start() = 0;
    virtual void show_Empty() = 0;
    // The initial position with the moves played on the model, shown once.
    virtual void show_Moves(const QList<Move>& moves) = 0;

    void operator_Played(const Move& move) {
        flip_Turn();
        if (played_) played_(move);
    }

private:
    void flip_Turn() { STCol_Turn = is_FirstStTurn() ? SecondColour : FirstColour; }

    MovePlayed played_;
};
