#pragma once

// A party of a Chinese chess broadcast on the network: a client on the
// normal port, its Chinese chess handler, and rooms that log what they are
// told ("room<number>.<call>"); the rooms it opens are logged by the opener.

#include "CChsBroadcastFakes.h"
#include "GoRelayClient.h"

#include "client/protocol/CKXCChsTrsBean.h"
#include "platform/LanguageTexts.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace cchstest {

struct CChsParty {
    explicit CChsParty(const QString& id) : client(id) {
        handler.setHost(&rooms);
        handler.setBocOpener(&opener);
        registerCChsHallMessages(client.root, handler);
    }
    bool logged(const QString& line) {
        return QTest::qWaitFor([&] { return log.contains(line); }, 5000);
    }
    // The number of the last room the opener made with a call, 0 before one.
    qint32 opened(const char* call) const {
        const QRegularExpression re(QStringLiteral("^opener\\.%1 (\\d+)$").arg(QLatin1String(call)));
        qint32 room = 0;
        for (const QString& line : log)
            if (const QRegularExpressionMatch m = re.match(line); m.hasMatch()) room = m.captured(1).toInt();
        return room;
    }
    qint32 waitOpened(const char* call) {
        qint32 room = 0;
        if (!QTest::qWaitFor([&] { return (room = opened(call)) != 0; }, 5000)) return 0;
        return room;
    }

    gotest::RelayClient client;
    QStringList log;
    RecHost rooms{log};
    RecBocOpener opener{log, rooms};
    platform::MapLanguageTexts texts;
    TKXCChsTrsBean handler{client.root, client, rooms, texts};
};

}  // namespace cchstest
