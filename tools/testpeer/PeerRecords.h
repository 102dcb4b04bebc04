#pragma once

// The record library of the test peer: Go game records of users, relayed
// and broadcast game records with commentary diagrams, recorded lessons and
// record units; and Chinese chess game, relayed and broadcast records for
// the record-viewing room, and Chinese chess lessons. Attached to a peer,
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

    // A recorded lesson (bytes: the compressed lesson) or a record unit
    // (bytes: the unit's text as UTF-8; length unused).
    struct Shared {
        QString id, usid, name, tpid, date, lang;
        qint32 length = 0;
        bool locked = false, paid = false;
        qint32 group = 0;
        QByteArray bytes;
    };

    explicit PeerRecords(TestPeer& peer);

    std::vector<Game> games;
    std::vector<Broadcast> relays;
    std::vector<Broadcast> broadcasts;
    std::vector<Shared> lessons;
    std::vector<Shared> units;
    // Chinese chess: a game's white fields hold red, its sgf the record text.
    std::vector<Game> cchsGames;
    std::vector<Broadcast> cchsRelays;
    std::vector<Broadcast> cchsBroadcasts;
    std::vector<Shared> cchsLessons;
    std::vector<Shared> ichsLessons;
    // International chess: as Chinese chess, white in white's fields.
    std::vector<Game> ichsGames;
    std::vector<Broadcast> ichsRelays;
    std::vector<Broadcast> ichsBroadcasts;

private:
    struct Ops;
    struct Store {
        const std::vector<Game>& games;
        const std::vector<Broadcast>& relays;
        const std::vector<Broadcast>& broadcasts;
    };
    static const Ops kGoOps;
    static const Ops kCChsOps;
    static const Ops kIChsOps;

    bool answerGames(qint32 op, const QByteArray& bytes, const Ops& ops, const Store& store);
    void answer(qint32 op, const QByteArray& body);
    // The lesson and unit lists and items, and the group counts (none).
    bool answerShared(qint32 op, const QByteArray& body);

    TestPeer& peer_;
};
