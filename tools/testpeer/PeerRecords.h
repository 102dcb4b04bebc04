#pragma once

// The Go record library of the test peer: game records of users, relayed
// and broadcast game records with commentary diagrams. Attached to a peer,
// it answers the record-list requests page by page (28 entries a page) and
// the requests for one record, from its own store.

#include <QObject>
#include <QString>

#include <vector>

class TestPeer;

class PeerRecords final : public QObject {
public:
    static constexpr int kPageSize = 28;

    struct Game {
        QString id, date, wtid, wtnick;
        qint32 wtlevel = 0;
        QString bkid, bknick;
        qint32 bklevel = 0, type = 0, mode = 0;
        QString result;
        qint32 count = 0, rule = 1;
        QString sgf;
    };
    struct Diagram {
        qint32 move = 0;
        QString id, sgf, marks, note;
    };
    struct Broadcast {
        QString id, date, name, wtname, wtlevel, bkname, bklevel, result;
        qint32 count = 0;
        QString sgf;
        std::vector<Diagram> diagrams;
    };

    explicit PeerRecords(TestPeer& peer);

    std::vector<Game> games;
    std::vector<Broadcast> relays;
    std::vector<Broadcast> broadcasts;

private:
    void answer(qint32 op, const QByteArray& body);

    TestPeer& peer_;
};
