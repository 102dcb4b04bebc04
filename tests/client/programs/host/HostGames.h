#pragma once

// What the test asks of a room: its state as JSON (board, turn, moves, the
// saved record), a move played on its board as a user clicks it, and the
// conditions dialog answered with given conditions. What differs per game is
// in one HostGame each, picked by the room's chess type.

#include "HostGame.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <memory>

class TKXGoFrameInterface;
class TZKMForm;

namespace programs {

class HostGames {
public:
    explicit HostGames(TZKMForm& form);
    ~HostGames();
    HostGames(const HostGames&) = delete;
    HostGames& operator=(const HostGames&) = delete;

    // {"exists":false} for a room that is not open.
    QJsonObject room(qint32 roomid) const;
    // Plays a move on the room's board: {"x","y"} for Go and gomoku,
    // {"from":[x,y],"to":[x,y]} for the chess games ("promote": the piece
    // picked for a pawn), {"path":[[x,y],...]} for draughts.
    bool play(qint32 roomid, const QJsonObject& move);
    // The board picture's rectangle in the play room ({"x","y","width",
    // "height"}) and the room's size; failed when the room has no board.
    QJsonObject board(qint32 roomid) const;
    // Sets the open conditions dialog to rule and agrees, as the user does;
    // false when no conditions dialog is open.
    bool conditions(const QJsonObject& rule);
    // Agrees to the conditions the open dialog shows.
    bool agree();
    // The hall user menu's game application to user.
    void apply(const QString& user);

private:
    TKXGoFrameInterface* frame(qint32 roomid) const;
    HostGame* gameOf(const TKXGoFrameInterface& frame) const;

    TZKMForm& form_;
    std::array<std::unique_ptr<HostGame>, 5> games_;
};

// The conditions dialogs (HostConditions.cpp): Go's takes the rule as it
// is; the other games' controls are set to the values of rule. False when
// modal is no conditions dialog or a value is not offered.
bool proposeConditions(QWidget& modal, const QJsonObject& rule);
bool agreeConditions(QWidget& modal);

}  // namespace programs
