#pragma once

// A party of a broadcast on the network: a client on the normal port, its Go
// handler, and rooms that log what they are told, prefixed by the room
// number.

#include "GoBroadcastFakes.h"
#include "GoRelayClient.h"

#include "client/protocol/GoBroadcastMessages.h"
#include "platform/LanguageTexts.h"

#include <QStringList>
#include <QTest>

namespace boctest {

struct Party {
    explicit Party(const QString& id) : client(id) {
        handler.setHost(&rooms);
        handler.setBocOpener(&rooms);
        registerGoBroadcastMessages(client.root, handler);
    }
    bool logged(const QString& line) {
        return QTest::qWaitFor([&] { return log.contains(line); }, 5000);
    }
    // The calls of the room of a number, without the prefix.
    QStringList of(qint32 room) const {
        QStringList calls;
        const QString prefix = QString::number(room) + ".";
        for (const QString& line : log)
            if (line.startsWith(prefix)) calls << line.mid(prefix.size());
        return calls;
    }
    qint32 lastRoom() const { return rooms.frames.empty() ? 0 : rooms.frames.back()->get_RoomNum(); }

    gotest::RelayClient client;
    QStringList log;
    Rooms rooms{log};
    prototest::NullApply apply;
    platform::MapLanguageTexts texts;
    TKXGoTrsBean handler{client.root, client, apply, texts};
};

}  // namespace boctest
