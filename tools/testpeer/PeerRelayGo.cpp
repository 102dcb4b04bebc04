#include "PeerRelayGo.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/GoRoomOps.h"

#include <algorithm>

namespace {

constexpr qint32 kBlack = 1;
constexpr qint32 kWhite = 2;
constexpr size_t kPlayers = 2;

constexpr qint32 kCodeChanged = 2;
constexpr qint32 kMaxBaseMinutes = 24 * 60;
// The score of a game that ended without counting, as a newcomer is told it.
const QString kScoreResigned = QStringLiteral("-1");
const QString kScoreTimeOut = QStringLiteral("-2");
const QString kScoreDrawn = QStringLiteral("0");

bool isPlayerOp(qint32 op) {
    return (op >= goroomops::kOpRequest && op <= goroomops::kOpStart) ||
           (op >= goroomops::kOpStone && op <= goroomops::kOpMarkSeki);
}

SerObjectPtr copyOf(const TKXGONETSERObject* value) {
    return value ? TKXGONETSERCodeUtils::decodeSEROBJ(value->get_Encoded()) : nullptr;
}

void sendTo(RelayLink* link, qint32 type, qint32 op, const SerObjectPtr& body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(type, op, copyOf(body.get())));
}

bool isPlayer(const RelayLink* link, const std::vector<RelayLink*>& members) {
    const auto it = std::find(members.begin(), members.end(), link);
    return it != members.end() && size_t(it - members.begin()) < kPlayers;
}

// [room, user] or [room, user, agree].
SerObjectPtr userNotice(qint32 room, const QString& user) {
    return net::SequenceBuilder().integer(room).string(user).build();
}

}  // namespace

void PeerGoGames::setPlayerName(const QString& userId, const QString& nick, qint32 level) {
    names_[userId] = {nick, level};
}

bool PeerGoGames::isRunning(qint32 room) const {
    const auto it = games_.find(room);
    return it != games_.end() && it->second.running;
}

int PeerGoGames::moveCount(qint32 room) const {
    const auto it = games_.find(room);
    return it == games_.end() ? 0 : int(it->second.moves.size());
}

QString PeerGoGames::nickOf(const QString& userId) const {
    if (const auto it = names_.find(userId); it != names_.end()) return it->second.first;
    return playerOf_ ? playerOf_(userId).first : userId;
}

qint32 PeerGoGames::levelOf(const QString& userId) const {
    if (const auto it = names_.find(userId); it != names_.end()) return it->second.second;
    return playerOf_ ? playerOf_(userId).second : 0;
}

qint32 PeerGoGames::colourOf(const Game& game, const QString& userId) const {
    return userId == game.black ? kBlack : kWhite;
}

bool PeerGoGames::hidesFrom(const RelayRow& row, const RelayLink* link, const std::vector<RelayLink*>& members) const {
    return isPlayerOp(row.op) && !isPlayer(link, members);
}

void PeerGoGames::toWatchers(const std::vector<RelayLink*>& members, qint32 type, qint32 op,
                             const SerObjectPtr& body) const {
    for (size_t i = kPlayers; i < members.size(); ++i) sendTo(members[i], type, op, body);
}

void PeerGoGames::start(Game& game, const QString& black, const std::vector<RelayLink*>& members, bool tellWatchers) {
    if (members.size() < kPlayers) return;
    const QString owner = members[0]->userId();
    const QString challenger = members[1]->userId();
    game.black = black;
    game.white = black == owner ? challenger : owner;
    game.running = true;
    game.over = false;
    game.review = {};
    game.rematchAsked = game.rematchAgreed = false;
    game.moves.clear();
    game.winner.clear();
    game.score.clear();
    const SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    BodyReader r(conditions.get());
    BodyReader times = r.sequence(1);
    const qint32 base = times.integer(0);
    const qint32 periodSeconds = times.integer(1);
    const qint32 periods = times.integer(2);
    // Black moves first, white in a handicap game.
    BodyReader kind = r.sequence(2);
    const qint32 handicap = kind.integer(3);
    const int first = kind.ok() && handicap > 1 ? 1 : 0;
    if (times.ok() && base >= 0 && base <= kMaxBaseMinutes)
        game.clock.start(base * 60, periods, periodSeconds, first, now());
    else
        game.clock.start(0, 0, 0, first, now());
    if (!tellWatchers) return;
    net::SequenceBuilder agreed;
    agreed.string(game.black).string(game.white).value(copyOf(conditions.get()));
    toWatchers(members, 2, goroomops::kOpAgreed, agreed.build());
}

void PeerGoGames::forwarded(const RelayRow& row, RelayLink& from, const TKXGONETSERMessage& message, qint32 room,
                            const std::vector<RelayLink*>& members) {
    if (isReviewOp(row.op)) {
        if (const auto it = games_.find(room); it != games_.end()) reviewed(it->second, row.op, message, members);
        return;
    }
    if (!isPlayerOp(row.op)) return;
    Game& game = games_[room];
    const TKXGONETSERObject* body = message.MSG_Body.get();
    BodyReader r(message);
    const QString user = from.userId();
    const auto notice = [&](qint32 op, SerObjectPtr b) { toWatchers(members, 2, op, b); };
    // winner: empty for a game without one; score as a newcomer is told it.
    const auto ends = [&](const QString& winner, const QString& score) { finish(room, game, winner, score, members); };
    const auto other = [&](const QString& id) { return id == game.black ? game.white : game.black; };
    switch (row.op) {
    case goroomops::kOpRequest:
        if (body) game.conditions = body->get_Encoded();
        break;
    case goroomops::kOpRequestAnswer:
        if (r.integer(0) == kCodeChanged && r.ok()) game.conditions = r.value(1)->get_Encoded();
        break;
    case goroomops::kOpStart: {
        r.integer(0);
        const QString black = r.string(1);
        if (!r.ok()) break;
        start(game, black, members, true);
        if (started_ && game.running) started_(room, game.black, game.white);
        break;
    }
    case goroomops::kOpStone: {
        const qint32 bstime = r.integer(2);
        const qint32 secct = r.integer(3);
        BodyReader triple = r.sequence(4);
        const Move move{triple.integer(0), triple.integer(1), triple.integer(2)};
        if (!r.ok() || !game.running) break;
        game.moves.push_back(move);
        game.clock.moved(move.colour == kBlack ? 0 : 1, bstime, secct, now());
        notice(goroomops::watchersShown(goroomops::kOpStone), copyOf(body));
        break;
    }
    case goroomops::kOpPass: {
        const qint32 bstime = r.integer(2);
        const qint32 secct = r.integer(3);
        if (!r.ok() || !game.running) break;
        const qint32 colour = colourOf(game, user);
        game.moves.push_back({colour, -1, -1});
        game.clock.moved(colour == kBlack ? 0 : 1, bstime, secct, now());
        notice(goroomops::watchersShown(goroomops::kOpPass),
               net::SequenceBuilder().integer(room).integer(bstime).integer(secct).string(user).build());
        break;
    }
    case goroomops::kOpRegret:
        game.clock.hold(now());
        notice(goroomops::watchersShown(goroomops::kOpRegret), userNotice(room, user));
        break;
    case goroomops::kOpRegretAnswer: {
        const bool agree = r.boolean(1);
        if (!r.ok()) break;
        if (agree)
            for (int i = 0; i < 2 && !game.moves.empty(); ++i) game.moves.pop_back();
        game.clock.release(now());
        notice(goroomops::watchersShown(goroomops::kOpRegretAnswer),
               net::SequenceBuilder().integer(room).string(user).boolean(agree).build());
        break;
    }
    case goroomops::kOpSurrender:
        notice(goroomops::watchersShown(goroomops::kOpSurrender), userNotice(room, user));
        ends(other(user), kScoreResigned);
        break;
    case goroomops::kOpDraw:
        game.clock.hold(now());
        notice(goroomops::watchersShown(goroomops::kOpDraw), userNotice(room, user));
        break;
    case goroomops::kOpDrawAnswer: {
        const bool agree = r.boolean(1);
        if (!r.ok()) break;
        notice(goroomops::watchersShown(goroomops::kOpDrawAnswer),
               net::SequenceBuilder().integer(room).string(user).boolean(agree).build());
        game.clock.release(now());
        if (agree) ends(QString(), kScoreDrawn);
        break;
    }
    case goroomops::kOpTimeFlow:
        notice(goroomops::watchersShown(goroomops::kOpTimeFlow), userNotice(room, user));
        ends(other(user), kScoreTimeOut);
        break;
    case goroomops::kOpCount:
        game.clock.hold(now());
        notice(goroomops::watchersShown(goroomops::kOpCount), userNotice(room, user));
        break;
    case goroomops::kOpCountAnswer: {
        // Counting keeps the clocks standing until play goes on (807).
        const bool agree = r.boolean(1);
        if (!r.ok()) break;
        if (!agree) game.clock.release(now());
        notice(goroomops::watchersShown(goroomops::kOpCountAnswer),
               net::SequenceBuilder().integer(room).string(user).boolean(agree).build());
        break;
    }
    case goroomops::kOpMarkDead: notice(goroomops::watchersShown(goroomops::kOpMarkDead), copyOf(body)); break;
    case goroomops::kOpMarkSeki: notice(goroomops::watchersShown(goroomops::kOpMarkSeki), copyOf(body)); break;
    case goroomops::kOpMarkOver:
        notice(goroomops::watchersShown(goroomops::kOpMarkOver), userNotice(room, user));
        break;
    case goroomops::kOpResult:
        game.winner = r.string(1);
        game.score = r.string(2);
        break;
    case goroomops::kOpResultAgreed:
        notice(goroomops::watchersShown(goroomops::kOpResultAgreed),
               net::SequenceBuilder().integer(room).string(game.winner).string(game.score).build());
        ends(game.winner == game.black || game.winner == game.white ? game.winner : QString(), game.score);
        break;
    case goroomops::kOpContinue:
        game.clock.release(now());
        notice(goroomops::watchersShown(goroomops::kOpContinue), userNotice(room, user));
        break;
    default: break;
    }
}

bool PeerGoGames::entered(RelayLink& from, qint32 room, const std::vector<RelayLink*>& members) {
    const auto it = games_.find(room);
    if (it == games_.end() || members.size() <= kPlayers) return false;
    const Game& game = it->second;
    if (!game.running) return game.over && sendOver(from, game, members);
    const SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    if (!conditions) return false;
    const PeerGameClock::Side black = game.clock.left(0, now());
    const PeerGameClock::Side white = game.clock.left(1, now());
    net::SequenceBuilder stones;
    for (const Move& m : game.moves)
        stones.sequence(net::SequenceBuilder().integer(m.colour).integer(m.x).integer(m.y));
    net::SequenceBuilder users;
    for (const RelayLink* link : members) users.string(link->userId());
    const QString owner = members[0]->userId();
    net::SequenceBuilder body;
    body.value(copyOf(conditions.get()))
        .sequence(stones)
        .sequence(users)
        .string(owner)
        .string(members[1]->userId())
        .string(nickOf(game.black))
        .integer(levelOf(game.black))
        .string(nickOf(game.white))
        .integer(levelOf(game.white))
        .boolean(owner == game.black)
        .integer(black.base)
        .integer(white.base)
        .integer(black.periods)
        .integer(white.periods);
    sendTo(&from, 1, goroomops::kOpRunningGame, body.build());
    return true;
}

// 908 [conditions, black's nick and level, white's nick and level, the
// winner's colour ("B", "W", empty for none), score, moves, users, owner];
// under discussion 1280 or 1281 with more.
bool PeerGoGames::sendOver(RelayLink& to, const Game& game, const std::vector<RelayLink*>& members) const {
    const SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    if (!conditions || members.empty()) return false;
    const QString winner = game.overWinner.isEmpty()       ? QString()
                           : game.overWinner == game.black ? QStringLiteral("B")
                                                           : QStringLiteral("W");
    net::SequenceBuilder stones;
    for (const Move& m : game.moves)
        stones.sequence(net::SequenceBuilder().integer(m.colour).integer(m.x).integer(m.y));
    net::SequenceBuilder users;
    for (const RelayLink* link : members) users.string(link->userId());
    net::SequenceBuilder body;
    body.value(copyOf(conditions.get()))
        .string(nickOf(game.black))
        .integer(levelOf(game.black))
        .string(nickOf(game.white))
        .integer(levelOf(game.white))
        .string(winner)
        .string(game.overScore)
        .sequence(stones)
        .sequence(users)
        .string(members[0]->userId());
    const qint32 op = endOverBody(body, game);
    sendTo(&to, 1, op, body.build());
    return true;
}

// The challenger's answer to a rematch of the kind.
qint32 PeerGoGames::challengerAnswerOp(Rematch kind) {
    switch (kind) {
    case Rematch::Same: return goroomops::kOpChallengerAnswerSame;
    case Rematch::Handicap: return goroomops::kOpChallengerAnswerHandicap;
    case Rematch::Swap: break;
    }
    return goroomops::kOpChallengerAnswer;
}

void PeerGoGames::askRematch(qint32 room, Game& game, const std::vector<RelayLink*>& members) {
    if (members.size() < kPlayers) return;
    RelayLink* owner = members[0];
    RelayLink* challenger = members[1];
    game.rematchAsked = true;
    game.rematchAgreed = false;
    game.rematch = rematch_;
    const SerObjectPtr roomOnly = std::make_unique<TKXGONETSERIntegerObject>(room);
    switch (rematch_) {
    case Rematch::Swap:
        sendTo(owner, 0, goroomops::kOpAskOwner, roomOnly);
        sendTo(challenger, 0, goroomops::kOpAskChallenger, roomOnly);
        break;
    case Rematch::Same:
        sendTo(owner, 0, goroomops::kOpAskOwnerSame, roomOnly);
        sendTo(challenger, 0, goroomops::kOpAskChallengerSame, roomOnly);
        break;
    case Rematch::Handicap: {
        // The loser takes black and the handicap; after a game without a winner, its white.
        game.rematchBlack = game.overWinner == game.white ? game.black : game.white;
        const auto side = [&](const RelayLink* link) {
            return net::SequenceBuilder()
                .integer(room)
                .integer(link->userId() == game.rematchBlack ? kBlack : kWhite)
                .build();
        };
        sendTo(owner, 0, goroomops::kOpAskOwnerHandicap, side(owner));
        sendTo(challenger, 0, goroomops::kOpAskChallengerHandicap, side(challenger));
        break;
    }
    }
}

bool PeerGoGames::handle(RelayLink& from, const TKXGONETSERMessage& message) {
    const qint32 op = message.get_Head_Operation();
    static constexpr qint32 kRematchOps[] = {goroomops::kOpReGame,
                                             goroomops::kOpOwnerAnswer,
                                             goroomops::kOpChallengerAnswer,
                                             goroomops::kOpOwnerAnswerSame,
                                             goroomops::kOpChallengerAnswerSame,
                                             goroomops::kOpOwnerAnswerHandicap,
                                             goroomops::kOpChallengerAnswerHandicap};
    if (std::find(std::begin(kRematchOps), std::end(kRematchOps), op) == std::end(kRematchOps)) return false;
    BodyReader r(message);
    std::optional<qint32> room;
    if (op == goroomops::kOpReGame) {
        room = serInteger(message.MSG_Body.get());
    } else {
        const qint32 first = r.integer(0);
        if (r.ok()) room = first;
    }
    if (!room) return true;
    const std::vector<RelayLink*> members = membersOf_(*room);
    const auto it = games_.find(*room);
    if (members.size() < kPlayers || it == games_.end() || !isPlayer(&from, members)) return true;
    Game& game = it->second;
    RelayLink* owner = members[0];
    RelayLink* challenger = members[1];
    const SerObjectPtr roomOnly = std::make_unique<TKXGONETSERIntegerObject>(*room);
    if (op == goroomops::kOpReGame && !game.rematchAsked && !game.running) {
        askRematch(*room, game, members);
    } else if (op == challengerAnswerOp(game.rematch) && &from == challenger && game.rematchAsked) {
        const bool agree = r.boolean(1);
        game.rematchAgreed = r.ok() && agree;
        sendTo(owner, 1, goroomops::kOpChallengerAnswered, copyOf(message.MSG_Body.get()));
    } else if (op == goroomops::kOpReGame && &from == owner && game.rematchAgreed) {
        const QString black = game.rematch == Rematch::Swap   ? game.white
                              : game.rematch == Rematch::Same ? game.black
                                                              : game.rematchBlack;
        start(game, black, members, false);
        if (started_ && game.running) started_(*room, game.black, game.white);
        sendTo(challenger, 0, goroomops::kOpReGameStarts, roomOnly);
        toWatchers(members, 0, goroomops::kOpReGameBlack, net::SequenceBuilder().integer(*room).string(black).build());
    }
    return true;
}

void PeerGoGames::finish(qint32 room, Game& game, const QString& winner, const QString& score,
                         const std::vector<RelayLink*>& members) {
    const bool was = game.running;
    game.running = false;
    game.clock.stop(now());
    if (!was) return;
    // A void game leaves nothing for a newcomer to be told.
    game.over = !score.isEmpty();
    game.overWinner = winner;
    game.overScore = score;
    if (ended_) ended_(room, winner, members);
    if (recorder_ && game.over) recorder_(recordOf(game));
    if (askAtEnd_ && game.over) askRematch(room, game, members);
}

PeerGoGames::Record PeerGoGames::recordOf(const Game& game) const {
    const SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    BodyReader rule(conditions.get());
    BodyReader terms = rule.sequence(2);
    const qint32 road = terms.integer(2);
    const qint32 lines = terms.ok() && road >= 9 && road <= 19 ? road : 19;
    const auto text = [](QString value) {
        value.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("]"), QLatin1String("\\]"));
        return value;
    };
    const auto nick = [this](const QString& id) { return playerOf_ ? playerOf_(id).first : id; };
    Record record{game.black, game.white, {}, {}, qint32(game.moves.size())};
    if (!game.overWinner.isEmpty())
        record.result = (game.overWinner == game.black ? QStringLiteral("B+") : QStringLiteral("W+")) + game.overScore;
    QString sgf =
        QStringLiteral("(;GM[1]FF[4]SZ[%1]PB[%2]PW[%3]").arg(lines).arg(text(nick(game.black)), text(nick(game.white)));
    if (!record.result.isEmpty()) sgf += QStringLiteral("RE[") + text(record.result) + u']';
    for (const Move& m : game.moves) {
        sgf += m.colour == kBlack ? QStringLiteral(";B[") : QStringLiteral(";W[");
        if (m.x >= 0 && m.x < lines && m.y >= 0 && m.y < lines) {
            sgf += QChar(u'a' + m.x);
            sgf += QChar(u'a' + m.y);
        }
        sgf += u']';
    }
    record.sgf = sgf + u')';
    return record;
}

bool PeerGoGames::plays(qint32 room, const QString& userId) const {
    const auto it = games_.find(room);
    return it != games_.end() && it->second.running && !userId.isEmpty() &&
           (userId == it->second.black || userId == it->second.white);
}

void PeerGoGames::pause(qint32 room) {
    if (const auto it = games_.find(room); it != games_.end()) it->second.clock.hold(now());
}

void PeerGoGames::resume(qint32 room) {
    if (const auto it = games_.find(room); it != games_.end()) it->second.clock.release(now());
}

void PeerGoGames::lostByAbsence(qint32 room, const QString& loser) {
    const auto it = games_.find(room);
    if (it == games_.end()) return;
    Game& game = it->second;
    game.winner = loser == game.black ? game.white : game.black;
    finish(room, game, game.winner, kScoreTimeOut, membersOf_(room));
}

void PeerGoGames::voided(qint32 room) {
    if (const auto it = games_.find(room); it != games_.end())
        finish(room, it->second, QString(), QString(), membersOf_(room));
}

SerObjectPtr PeerGoGames::clockOf(const Game& game, int side) const {
    const PeerGameClock::Side s = game.clock.left(side, now());
    return net::SequenceBuilder().integer(s.base).integer(s.periods).build();
}

QString PeerGoGames::toMove(const Game& game) const { return game.clock.toMove() == 1 ? game.white : game.black; }

// [room, [black's time, periods], [white's], who moves, is owner, opponent,
// moves played, rule, moves, users].
SerObjectPtr PeerGoGames::comeBack(qint32 room, const QString& userId, bool isOwner,
                                   const std::vector<RelayLink*>& members) const {
    const auto it = games_.find(room);
    if (it == games_.end()) return nullptr;
    const Game& game = it->second;
    SerObjectPtr rule = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    if (!rule || rule->get_Type() != SER_TAG_SEQUENCE) return nullptr;
    // The rule's last term is the returning player's colour.
    constexpr size_t kTerms = 2;
    constexpr size_t kColour = 7;
    auto& elements = static_cast<TKXGONETSERSequenceObject&>(*rule).the_value;
    if (elements.size() <= kTerms || !elements[kTerms] || elements[kTerms]->get_Type() != SER_TAG_SEQUENCE)
        return nullptr;
    auto& terms = static_cast<TKXGONETSERSequenceObject&>(*elements[kTerms]).the_value;
    if (terms.size() <= kColour) return nullptr;
    terms[kColour] = std::make_unique<TKXGONETSERIntegerObject>(colourOf(game, userId));
    net::SequenceBuilder stones;
    for (const Move& m : game.moves)
        stones.sequence(net::SequenceBuilder().integer(m.colour).integer(m.x).integer(m.y));
    net::SequenceBuilder users;
    for (const RelayLink* link : members) users.string(link->userId());
    return net::SequenceBuilder()
        .integer(room)
        .value(clockOf(game, 0))
        .value(clockOf(game, 1))
        .string(toMove(game))
        .boolean(isOwner)
        .string(userId == game.black ? game.white : game.black)
        .integer(qint32(game.moves.size()))
        .value(std::move(rule))
        .sequence(stones)
        .sequence(users)
        .build();
}

// [room, owner, the returning player, [black's time, periods], [white's], who moves].
SerObjectPtr PeerGoGames::cameBack(qint32 room, const QString& owner, const QString& userId) const {
    const auto it = games_.find(room);
    if (it == games_.end()) return nullptr;
    const Game& game = it->second;
    return net::SequenceBuilder()
        .integer(room)
        .string(owner)
        .string(userId)
        .value(clockOf(game, 0))
        .value(clockOf(game, 1))
        .string(toMove(game))
        .build();
}
