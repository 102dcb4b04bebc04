#pragma once

// The relay's books of the Go games in its rooms, for watchers and for the
// rematch. The first two members of a room play; later members watch. The
// players' game traffic does not reach the watchers as it is: they get the
// watchers' notices instead (721 for a move, 724 for a pass, ...), a watcher
// who enters a running game gets its position, moves and clocks (905), one
// who enters after it its moves and result (908), or, while the players
// discuss it, also who drives the board and what it shows (1280, 1281 with
// the trial stones and labels), and
// the watchers of a game whose conditions were agreed learn them (607).
// Rematch: a player's 616 (or, when the peer is told so, a game's end) asks
// both players, by the kind the peer offers: colours swapped (611 the owner,
// 613 the challenger), the same colours (621, 623) or a handicap for the last
// game's loser ([room, side] in 631, 633: 1 he takes black, 2 white); the
// challenger's answer (614, 624, 634) reaches the owner as 615; the owner's
// 616 after it starts the new game: 617 to the challenger and 618 with the
// new black player to the watchers.

#include "client/net/CKXGOSEROBJ.h"
#include "PeerGameClock.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class RelayLink;
struct RelayRow;
namespace net {
class SequenceBuilder;
}

class PeerGoGames {
public:
    using MembersOf = std::function<std::vector<RelayLink*>(qint32)>;
    explicit PeerGoGames(MembersOf membersOf) : membersOf_(std::move(membersOf)) {}

    // Told when a game starts (black, white) and when it ends (the winner,
    // empty for a game without one).
    using Started = std::function<void(qint32 room, const QString& black, const QString& white)>;
    using Ended = std::function<void(qint32 room, const QString& winner, const std::vector<RelayLink*>& members)>;
    void setListener(Started started, Ended ended) {
        started_ = std::move(started);
        ended_ = std::move(ended);
    }
    // The relay's clock (ms) and a user's nickname and Go level as the hall
    // lists know them.
    using Now = std::function<qint64()>;
    using PlayerOf = std::function<std::pair<QString, qint32>(const QString& userId)>;
    void setSources(Now now, PlayerOf playerOf) {
        now_ = std::move(now);
        playerOf_ = std::move(playerOf);
    }
    // The nickname and level the peer reports for a user in place of the
    // hall's.
    void setPlayerName(const QString& userId, const QString& nick, qint32 level);

    // The room's game runs; the moves it keeps.
    bool isRunning(qint32 room) const;
    int moveCount(qint32 room) const;

    // Whether a forwarded frame of the row must not reach this member.
    bool hidesFrom(const RelayRow& row, const RelayLink* link, const std::vector<RelayLink*>& members) const;
    // After a row forwarded a frame of a room: the books and the watchers.
    void forwarded(const RelayRow& row, RelayLink& from, const TKXGONETSERMessage& message, qint32 room,
                   const std::vector<RelayLink*>& members);
    // A watcher entered a room: true when its game runs or is over and he got it.
    bool entered(RelayLink& from, qint32 room, const std::vector<RelayLink*>& members);
    // The rematch frames; true when the frame was one.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message);
    // The rematch the peer offers; with atGameEnd both players are asked as
    // soon as a game ends, not only when one of them asks.
    enum class Rematch { Swap, Same, Handicap };
    void setRematch(Rematch kind, bool atGameEnd) {
        rematch_ = kind;
        askAtEnd_ = atGameEnd;
    }

    // A game that ended with a result, as a record library keeps it: the
    // players' ids, the SGF of the game, its result ("B+" or "W+" and the
    // score) and its number of moves.
    struct Record {
        QString black, white, sgf, result;
        qint32 moves = 0;
    };
    using Recorder = std::function<void(const Record&)>;
    void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

    // A player's connection went away, or he came back: the clocks stand meanwhile.
    bool plays(qint32 room, const QString& userId) const;
    void pause(qint32 room);
    void resume(qint32 room);
    // The absent player lost on time (the other wins), or both players went
    // away (no winner).
    void lostByAbsence(qint32 room, const QString& loser);
    void voided(qint32 room);
    // The game as its returning player gets it (1201): the clocks, who
    // moves, the rule with his colour, the moves and the room's users.
    SerObjectPtr comeBack(qint32 room, const QString& userId, bool isOwner,
                          const std::vector<RelayLink*>& members) const;
    // What the others learn of his return (1202).
    SerObjectPtr cameBack(qint32 room, const QString& owner, const QString& userId) const;

private:
    struct Move {
        qint32 colour;
        qint32 x;
        qint32 y;
    };
    struct Game {
        QByteArray conditions;  // the agreed conditions sequence, encoded
        QString black, white;
        bool running = false;
        bool rematchAsked = false;
        bool rematchAgreed = false;
        Rematch rematch = Rematch::Swap;  // the kind asked
        QString rematchBlack;             // black of the handicap game asked
        std::vector<Move> moves;
        PeerGameClock clock;  // black, white
        QString winner, score;
        bool over = false;              // ended, and no game since
        QString overWinner, overScore;  // its winner's id (empty for none) and score
        // The discussion of the game: who drives the board, the moves shown
        // (0: the start), trial play with its stones and labels (encoded triples).
        struct Review {
            bool on = false, trial = false;
            QString driver;
            qint32 shown = 0;
            std::vector<QByteArray> stones, marks;
        };
        Review review;
    };
    // A discussion frame a member sent: the game's review follows it.
    static bool isReviewOp(qint32 op);
    void reviewed(Game& game, qint32 op, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& members);
    // Ends a newcomer's body of a game that is over with the discussion when
    // there is one; the operation to send it with (908, 1280 or 1281).
    static qint32 endOverBody(net::SequenceBuilder& body, const Game& game);
    static qint32 challengerAnswerOp(Rematch kind);
    // The SGF and result of a game that is over.
    Record recordOf(const Game& game) const;
    // Both players are asked for a rematch of the kind offered.
    void askRematch(qint32 room, Game& game, const std::vector<RelayLink*>& members);
    // A newcomer to a room whose game is over.
    bool sendOver(RelayLink& to, const Game& game, const std::vector<RelayLink*>& members) const;
    // A game starts: the books emptied, both clocks full; the watchers learn
    // the conditions when tellWatchers.
    void start(Game& game, const QString& black, const std::vector<RelayLink*>& members, bool tellWatchers);
    void toWatchers(const std::vector<RelayLink*>& members, qint32 type, qint32 op, const SerObjectPtr& body) const;
    // The game ends: the winner (empty for none) is told.
    // Ends a running game; score as a newcomer is told it, empty when void.
    void finish(qint32 room, Game& game, const QString& winner, const QString& score,
                const std::vector<RelayLink*>& members);
    // [time left, periods left] of black (0) or white (1) now.
    SerObjectPtr clockOf(const Game& game, int side) const;
    QString toMove(const Game& game) const;
    qint32 colourOf(const Game& game, const QString& userId) const;
    QString nickOf(const QString& userId) const;
    qint32 levelOf(const QString& userId) const;

    qint64 now() const { return now_ ? now_() : 0; }

    MembersOf membersOf_;
    Now now_;
    PlayerOf playerOf_;
    Recorder recorder_;
    Started started_;
    Ended ended_;
    std::map<qint32, Game> games_;
    std::map<QString, std::pair<QString, qint32>> names_;
    Rematch rematch_ = Rematch::Swap;
    bool askAtEnd_ = false;
};
