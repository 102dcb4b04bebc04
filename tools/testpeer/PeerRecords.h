#pragma once

// The record library of the test peer: Go game records of users, relayed
// and broadcast game records with commentary diagrams, recorded lessons and
// record units; and Chinese chess game, relayed and broadcast records for
// the record-viewing room, and Chinese chess lessons. Attached to a peer,
// it answers the record-list requests page by page (28 entries a page) and
// the requests for one record, from its own store. A lesson with a password
// is refused (3022) for any other; in relay mode a lesson with a price is
// sent once the user paid it (3020 asks, the relay's economy takes the
// confirmation), and again without asking.

#include <QObject>
#include <QString>

#include <set>
#include <utility>
#include <vector>

class RelayLink;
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
        // A lesson's password (none: any opens it) and its price in copper (0: free).
        QString password;
        qint32 price = 0;
    };

    explicit PeerRecords(TestPeer& peer);
    ~PeerRecords() override;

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
    // The lesson of a request: refused, its price asked, or sent.
    void answerLesson(qint32 op, const std::vector<Shared>& items, qint32 game, const QString& id,
                      const QString& password);
    // A price asked for a lesson was paid: the lesson goes to the payer.
    void lessonPaid(RelayLink& link, qint32 kind, qint32 game, const QString& id);

    TestPeer& peer_;
    // The lessons each user paid for: (user id, game, lesson id).
    std::set<std::pair<QString, std::pair<qint32, QString>>> bought_;
};
