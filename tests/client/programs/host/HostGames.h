#pragma once

// What the test asks of a room, per game: its state as JSON (board, turn,
// moves, clocks, the saved record), a move played on its board as a user
// clicks it, and the conditions dialog answered with given conditions.

#include <QJsonObject>
#include <QString>

class TKXGoFrameInterface;
class TZKMForm;

namespace programs {

class HostGames {
public:
    explicit HostGames(TZKMForm& form) : form_(form) {}

    // {"exists":false} for a room that is not open.
    QJsonObject room(qint32 roomid) const;
    // Plays a move on the room's board: {"x","y"} for Go and gomoku,
    // {"from":[x,y],"to":[x,y]} for the chess games and draughts.
    bool play(qint32 roomid, const QJsonObject& move);
    // Marks a point in counting (Go): the same as a click on it.
    bool mark(qint32 roomid, const QJsonObject& point);
    // Sets the open conditions dialog of the program's game to rule and
    // agrees; false when no such dialog is open.
    bool conditions(const QJsonObject& rule);
    // The hall user menu's game application to user.
    void apply(const QString& user);

private:
    TKXGoFrameInterface* frame(qint32 roomid) const;

    TZKMForm& form_;
};

}  // namespace programs
