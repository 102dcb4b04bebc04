#pragma once

// The contest command of a program under test: the own score-contest
// states, the contest games the area holds, the copper balance and, for a
// room number, the Go contest room of that number.

#include <QJsonObject>

class TZKMForm;

namespace programs {

QJsonObject contestState(TZKMForm& form, qint32 roomid);
// The contest area's record of the game of that id: its contest, room, status and players.
QJsonObject contestGameState(TZKMForm& form, const QString& gameId);

}  // namespace programs
