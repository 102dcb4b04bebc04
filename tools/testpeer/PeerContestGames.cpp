/*
 * Builds the ids, records and frames a contest scheduler needs for one game, and reads from a
 * player's frame whether that game is over. A scheduler takes two users out of Waiting, names
 * their game with scoreGame and starts it in a room with putOn; later frames go through endOf, and
 * the result goes out with tellOver. Only Waiting keeps state: its lists per game kind and its
 * planted refusals. Seat order matters throughout, as ids[0] is side 1 and ids[1] is side 2.
 */
#include "PeerContestGames.h"

#include "PeerRelay.h"
#include "PeerRelayContest.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestGameOps.h"
#include "client/net/ContestOps.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace peergames {
namespace {

constexpr qint32 kServerType = 1;
constexpr qint32 kStartCountdown = 3;
constexpr qint32 kCopperMoney = 3;

}  // namespace

// The room may be the whole body or the first element of a sequence, so both shapes are tried;
// r.ok() keeps a failed read from passing as a value.
std::optional<qint32> leadingInteger(const TKXGONETSERMessage& message) {
    if (const auto value = serInteger(message.MSG_Body.get())) return value;
    BodyReader r(message);
    const qint32 value = r.integer(0);
    return r.ok() ? std::optional<qint32>(value) : std::nullopt;
}

void addGameFields(net::SequenceBuilder& record, const Game& game, qint32 room, qint32 status, const Nickname& nickname,
                   const std::array<qint32, 2>& groups, qint32 winner) {
    record.string(game.game).integer(room);
    for (size_t i = 0; i < game.ids.size(); ++i)
        record.string(game.ids[i]).string(nickname(game.ids[i])).integer(kPlayerScore).integer(0).integer(groups[i]);
    record.boolean(true).integer(status).integer(winner).string(QString());
}

net::SequenceBuilder contestGameRecord(const Game& game, qint32 room, const Nickname& nickname, qint32 status) {
    net::SequenceBuilder record;
    record.string(QString()).string(game.contest);
    addGameFields(record, game, room, status, nickname);
    record.string(QString());
    return record;
}

void putOn(PeerRelayContest& games, RelayLink& first, qint32 room, const Game& game, const Nickname& nickname,
           const std::vector<RelayLink*>& links, bool agreement) {
    // The game's kind is the third field of its id.
    const QStringList fields = game.game.split(QLatin1Char('~'));
    // In 3~7~1~5~7~2026-01-01~20:00~1~1 the first three fields are 3, 7 and 1, so the kind is 1.
    // An id with fewer than three fields, or whose third is no number, gives kind 0.
    const qint32 kind = fields.size() > 2 ? fields[2].toInt() : 0;
    net::SequenceBuilder users;
    users.string(game.ids[0]).string(game.ids[1]);
    net::SequenceBuilder start;
    start.integer(room).string(game.contest).string(game.game);
    for (size_t i = 0; i < game.ids.size(); ++i)
        start.string(game.ids[i])
            .string(nickname(game.ids[i]))
            .integer(games.levelOf(game.ids[i], kind))
            .integer(kPlayerScore);
    start.integer(kStartCountdown).boolean(false).boolean(agreement).sequence(users);
    const TKXGONETSERMessage put(TKXGONETUtils::crt_Msg(kServerType, contestgameops::kOpRoomNotStarted, start.build()));
    games.handle(first, put, links);
}

std::optional<Ended> endOf(const RelayLink& from, const TKXGONETSERMessage& message, const PlayersOf& players) {
    const auto room = leadingInteger(message);
    // The pointer that players returns must stay valid until this function ends, as it is read
    // again to find the opponent.
    const std::array<QString, 2>* ids = room ? players(*room) : nullptr;
    // Only a player's own frames end his game.
    if (!ids || (from.userId() != (*ids)[0] && from.userId() != (*ids)[1])) return std::nullopt;
    const QString other = from.userId() == (*ids)[0] ? (*ids)[1] : (*ids)[0];
    // Surrender and time-out need nothing beyond the room, so a bare Integer body is enough for
    // them. The two cases that read further elements check r.ok() before they report an end.
    BodyReader r(message);
    switch (message.get_Head_Operation()) {
    case contestgameops::kOpSurrender: return Ended{*room, other, QStringLiteral("-1")};
    case contestgameops::kOpTimeOver: return Ended{*room, other, QStringLiteral("-2")};
    case contestgameops::kOpAgreeResult: {
        Ended ended{*room, r.string(1), r.string(2)};
        if (r.ok()) return ended;
        return std::nullopt;
    }
    case contestgameops::kOpDrawAnswer:
        if (r.boolean(1) && r.ok()) return Ended{*room, QString(), QStringLiteral("0")};
        return std::nullopt;
    default: return std::nullopt;
    }
}

qint32 sideOf(const Game& game, const QString& winner) {
    if (winner.isEmpty()) return 0;
    return winner == game.ids[0] ? 1 : winner == game.ids[1] ? 2 : 0;
}

Game scoreGame(qint32 serial, qint32 kind, qint32 levelCode, const std::array<QString, 2>& ids, const QString& place) {
    const QString when = QDate(2026, 1, 1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("~20:00");
    // arg(serial) fills both %1 places: serial 7, kind 1 and level code 5 give
    // ~7~1~5~7~2026-01-01~20:00. The contest's id puts 2 in front; the game's id puts 3 in front
    // and place behind, which brings its own leading ~. putOn relies on the kind staying the third
    // field.
    const QString stem = QStringLiteral("~%1~%2~%3~%1~").arg(serial).arg(kind).arg(levelCode) + when;
    return Game{QStringLiteral("2") + stem, QStringLiteral("3") + stem + place, ids};
}

net::SequenceBuilder& moneyFields(net::SequenceBuilder& b, qint32 kind, qint64 fee, qint64 copper) {
    return b.integer(kind)
        .integer(kCopperMoney)
        .string(QString::number(fee))
        .string(QString())
        .string(QString())
        .string(QString::number(copper));
}

void tellOver(const Game& game, const QString& winner, const QString& score, const std::vector<RelayLink*>& links) {
    for (RelayLink* link : links)
        link->sendFrame(TKXGONETUtils::crt_Msg(kServerType, contestops::kOpGameStatus,
                                               net::SequenceBuilder()
                                                   .string(game.contest)
                                                   .string(game.game)
                                                   .integer(kStatusOver)
                                                   .integer(sideOf(game, winner))
                                                   .string(score)
                                                   .build()));
}

// game indexes lists_ unchecked, here and in the methods that take or pair users, so callers must
// check its range first.
bool Waiting::has(qint32 game, const QString& userId) const {
    const auto& list = lists_[size_t(game)];
    return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.userId == userId; });
}

std::optional<Waiting::Entry> Waiting::take(qint32 game, const QString& userId) {
    auto& list = lists_[size_t(game)];
    const auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.userId == userId; });
    if (it == list.end()) return std::nullopt;
    const Entry entry = *it;
    list.erase(it);
    return entry;
}

std::optional<std::array<Waiting::Entry, 2>> Waiting::takePair(qint32 game) {
    return takePair(game, [](const Entry&) { return true; });
}

std::optional<std::array<Waiting::Entry, 2>> Waiting::takePair(qint32 game,
                                                               const std::function<bool(const Entry&)>& matches) {
    auto& list = lists_[size_t(game)];
    const auto first = std::find_if(list.begin(), list.end(), matches);
    if (first == list.end()) return std::nullopt;
    // The search goes on behind first, so one entry cannot fill both seats. Nothing is erased
    // until both are found, so a lone user keeps his place in the list.
    const auto second = std::find_if(std::next(first), list.end(), matches);
    if (second == list.end()) return std::nullopt;
    const std::array<Entry, 2> pair{*first, *second};
    // The later entry goes first: erasing first would shift the elements behind it and invalidate
    // second.
    list.erase(second);
    list.erase(first);
    return pair;
}

void Waiting::drop(const RelayLink& link) {
    // Entries are matched by the connection's address, not by user id, so what the same user
    // registered through another connection stays.
    for (auto& list : lists_)
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.link == &link; }),
                   list.end());
}

// A refusal works once: reading it removes it, and the user's next registration takes the normal
// course.
std::optional<qint32> Waiting::takeRefusal(const QString& userId) {
    const auto it = refusals_.find(userId);
    if (it == refusals_.end()) return std::nullopt;
    const qint32 code = it->second;
    refusals_.erase(it);
    return code;
}

}  // namespace peergames
