#include "PeerChessBooks.h"
#include "PeerRelay.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

namespace {

constexpr qint32 kCchessBase = 20000;
constexpr qint32 kIchessBase = 30000;
constexpr qint32 kGameOps = 10000;

// Operations counted from the game's base.
enum : qint32 {
    kConditions = 51,
    kConsultEdit = 54,
    kFirstMover = 56,
    kMove = 101,
    kRegAnswer = 103,
    kSurrender = 106,
    kDrawAnswer = 109,
    kTimeOver = 112,
    kKillKing = 114,
    kStalemate = 115,
    kRuleLoss = 118,
    kRuleDraw = 130,
    kRunningGame = 202,
};
// Elements of a move: room, mover, time left, then the squares (and the
// promotion code in international chess).
constexpr int kMoveTime = 2;
constexpr int kMoveSquares = 3;
constexpr int kMaxMoveValues = 5;
// Where the base time is in a conditions block.
constexpr int kBlockTimes = 1;
constexpr qint32 kPlies = 2;  // a take-back's
constexpr qint32 kAnswerType = 1;

qint32 baseOf(qint32 op) {
    if (op >= kCchessBase && op < kCchessBase + kGameOps) return kCchessBase;
    if (op >= kIchessBase && op < kIchessBase + kGameOps) return kIchessBase;
    return 0;
}

}  // namespace

void PeerChessBooks::observe(const RelayLink& from, const TKXGONETSERMessage& message) {
    const qint32 base = baseOf(message.get_Head_Operation());
    if (!base) return;
    const qint32 op = message.get_Head_Operation() - base;
    BodyReader r(message);
    // Requests whose body is the room alone.
    if (const auto room = serInteger(message.MSG_Body.get())) {
        const auto it = games_.find(*room);
        const bool ends = op == kSurrender || op == kTimeOver || op == kKillKing || op == kStalemate ||
                          op == kRuleLoss || op == kRuleDraw;
        if (ends && it != games_.end()) it->second.running = false;
        return;
    }
    const qint32 room = r.integer(0);
    if (!r.ok()) return;
    switch (op) {
        case kConditions:
        case kConsultEdit: {
            Game& game = games_[room];
            game.base = base;
            game.conditions = message.MSG_Body->get_Encoded();
            return;
        }
        case kFirstMover: {
            const auto it = games_.find(room);
            const QString first = r.string(1);
            if (it != games_.end() && r.ok()) start(it->second, room, first);
            return;
        }
        case kMove: {
            const auto it = games_.find(room);
            if (it == games_.end() || !it->second.running) return;
            Game& game = it->second;
            const qint32 left = r.integer(kMoveTime);
            std::vector<qint32> squares;
            for (int i = kMoveSquares; i < r.count() && i < kMoveSquares + kMaxMoveValues; ++i) squares.push_back(r.integer(i));
            if (!r.ok()) return;
            game.times[from.userId() == game.owner ? 0 : 1] = left;
            game.moves.push_back(std::move(squares));
            return;
        }
        case kRegAnswer: {
            const auto it = games_.find(room);
            if (it == games_.end() || !r.boolean(1) || !r.ok()) return;
            auto& moves = it->second.moves;
            moves.resize(moves.size() >= size_t(kPlies) ? moves.size() - kPlies : 0);
            return;
        }
        case kDrawAnswer:
            if (const auto it = games_.find(room); it != games_.end() && r.boolean(1) && r.ok())
                it->second.running = false;
            return;
        default: return;
    }
}

// Both clocks full; the players are the room's first two members.
void PeerChessBooks::start(Game& game, qint32 room, const QString& first) {
    const std::vector<RelayLink*> members = membersOf_(room);
    if (members.size() < 2) return;
    game.owner = members[0]->userId();
    game.rival = members[1]->userId();
    game.first = first;
    game.running = true;
    game.moves.clear();
    const SerObjectPtr block = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    BodyReader c(block.get());
    const qint32 baseTime = c.sequence(kBlockTimes).integer(0);
    game.times[0] = game.times[1] = c.ok() ? baseTime : 0;
}

// [conditions block, moves, users, owner, rival, first's nick and level,
// second's nick and level, the owner moves first, owner's and rival's time
// left]; the peer knows the players by their ids.
bool PeerChessBooks::sendEntry(RelayLink& to, qint32 room) const {
    const auto it = games_.find(room);
    if (it == games_.end() || !it->second.running) return false;
    const Game& game = it->second;
    SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    if (!conditions) return false;
    net::SequenceBuilder moves;
    for (const std::vector<qint32>& squares : game.moves) {
        net::SequenceBuilder move;
        for (const qint32 v : squares) move.integer(v);
        moves.sequence(move);
    }
    net::SequenceBuilder users;
    for (const RelayLink* link : membersOf_(room)) users.string(link->userId());
    const QString second = game.first == game.owner ? game.rival : game.owner;
    net::SequenceBuilder body;
    body.value(std::move(conditions))
        .sequence(moves)
        .sequence(users)
        .string(game.owner)
        .string(game.rival)
        .string(game.first)
        .integer(0)
        .string(second)
        .integer(0)
        .boolean(game.first == game.owner)
        .integer(game.times[0])
        .integer(game.times[1]);
    to.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, game.base + kRunningGame, body.build()));
    return true;
}
