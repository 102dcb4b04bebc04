#pragma once

// The cases of the relay table: what one client sends (its message class by
// name and the parameter texts) and the receiver calls the other client's
// program makes of what the relay passes on.

#include <QStringList>

#include <vector>

namespace relaytable {

// A broadcast is of a Go, (CChsBroadcast) a Chinese chess or (IChsBroadcast)
// a chess relayed game.
enum class RoomKind { Plain, Broadcast, CChsBroadcast, IChsBroadcast };

struct RelayCase {
    const char* name;  // the case's name in the test report
    qint32 op;         // the sent operation and message type: the relay row
    qint32 type;
    const char* sendClass;
    QStringList params;
    QStringList expected;  // the receiver's calls, in order
    RoomKind room = RoomKind::Plain;
};

const std::vector<RelayCase>& relayCases();

}  // namespace relaytable
