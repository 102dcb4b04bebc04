#include "PeerRelayDraughtsContest.h"
#include "PeerRelay.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kOpSetUp = 42000;
constexpr qint32 kOpEntry = 42000;
constexpr qint32 kOpMove = 42001;
constexpr qint32 kOpMoveOut = 42002;
constexpr qint32 kOpDrawOffer = 42003;
constexpr qint32 kOpDrawOfferOut = 42004;
constexpr qint32 kOpDrawAnswer = 42005;
constexpr qint32 kOpDrawAnswerOut = 42006;
constexpr qint32 kOpTimeOut = 42007;
constexpr qint32 kOpSurrender = 42008;
constexpr qint32 kOpOwnLoss = 42009;
constexpr qint32 kOpOwnWin = 42010;
constexpr qint32 kOpRuleDraw = 42011;
constexpr qint32 kOpOver = 42012;
constexpr qint32 kAnswerType = 1;
constexpr qint32 kRunning = 3;
constexpr qint32 kWinnerUser1 = 1;
constexpr qint32 kWinnerUser2 = 2;
constexpr qint32 kWinnerDraw = 3;
constexpr qint32 kMaxSeconds = 24 * 3600;

RelayLink* linkOf(const std::vector<RelayLink*>& links, const QString& userId) {
    const auto it = std::find_if(links.begin(), links.end(), [&](RelayLink* l) { return l->userId() == userId; });
    return it == links.end() ? nullptr : *it;
}

}  // namespace

bool PeerRelayDraughtsContest::handle(RelayLink& from, const TKXGONETSERMessage& message,
                                      const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    if (message.get_Msg_Type() != 0 || op < kOpSetUp || op > kOpRuleDraw) return false;
    if (op == kOpSetUp) {
        setUp(message, links);
        return true;
    }
    BodyReader r(message);
    const std::optional<qint32> single = serInteger(message.MSG_Body.get());
    const qint32 room = single ? *single : r.integer(0);
    const auto it = games_.find(room);
    if (it == games_.end() || it->second.over) return true;
    const Game& game = it->second;
    const QString who = from.userId();
    const bool isUser1 = who == game.user1;
    if (!isUser1 && who != game.user2) return true;
    const bool whiteIsUser1 = game.user1First;
    // The result code names white's side: "+" white wins.
    const auto code = [&](const char* reason, bool moverWins) {
        const bool moverWhite = isUser1 == whiteIsUser1;
        return QStringLiteral("W") + QLatin1String(reason) + (moverWhite == moverWins ? QLatin1Char('+') : QLatin1Char('-'));
    };
    const qint32 moverWins = isUser1 ? kWinnerUser1 : kWinnerUser2;
    const qint32 otherWins = isUser1 ? kWinnerUser2 : kWinnerUser1;
    switch (op) {
    case kOpMove: {
        const QString usid = r.string(1);
        const qint32 left = r.integer(2);
        const QString move = r.string(3);
        if (!r.ok() || usid != who) return true;
        toPlayers(room, kOpMoveOut, links, [&] {
            return std::move(net::SequenceBuilder().integer(room).string(who).integer(std::clamp(left, 0, kMaxSeconds)).string(move));
        });
        return true;
    }
    case kOpDrawOffer:
        toPlayers(room, kOpDrawOfferOut, links,
                  [&] { return std::move(net::SequenceBuilder().integer(room).string(who)); });
        return true;
    case kOpDrawAnswer: {
        const bool agree = r.boolean(1);
        if (!r.ok()) return true;
        toPlayers(room, kOpDrawAnswerOut, links,
                  [&] { return std::move(net::SequenceBuilder().integer(room).string(who).boolean(agree)); });
        if (agree) end(room, kWinnerDraw, QStringLiteral("ST"), links);
        return true;
    }
    case kOpTimeOut: end(room, otherWins, code("T", false), links); return true;
    case kOpSurrender: end(room, otherWins, code("L", false), links); return true;
    case kOpOwnLoss: end(room, otherWins, code("M", false), links); return true;
    case kOpOwnWin: end(room, moverWins, code("M", true), links); return true;
    case kOpRuleDraw: end(room, kWinnerDraw, QStringLiteral("SEQ"), links); return true;
    default: return false;
    }
}

void PeerRelayDraughtsContest::setUp(const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const QString cntid = r.string(1);
    const QString gmid = r.string(2);
    const QString user1 = r.string(3);
    const QString user2 = r.string(4);
    const bool user1First = r.boolean(5);
    const qint32 base = r.integer(6);
    const qint32 step = r.integer(7);
    if (!r.ok() || base < 0 || base > kMaxSeconds || step < 0 || step > kMaxSeconds) return;
    const auto strings = [&r](int at) {
        QStringList list;
        if (!r.has(at)) return list;
        BodyReader seq = r.sequence(at);
        for (int i = 0; i < seq.count(); ++i) list << seq.string(i);
        return list;
    };
    const QStringList moves = strings(8);
    const QStringList watchers = strings(9);
    if (!r.ok()) return;
    games_[room] = Game{user1, user2, user1First, false, watchers};
    toPlayers(room, kOpEntry, links, [&] {
        net::SequenceBuilder b;
        b.integer(room).string(cntid).string(gmid);
        b.string(user1).string(user1).integer(5).integer(1200);
        b.string(user2).string(user2).integer(5).integer(1200);
        b.boolean(user1First).boolean(false).boolean(false);
        b.integer(base).integer(base).integer(0).integer(0).integer(0).integer(0);
        b.integer(user1First ? 1 : 2).integer(kRunning).integer(-1).string(QString()).boolean(false);
        b.integer(base).integer(step).integer(0).integer(0);
        net::SequenceBuilder played;
        for (const QString& move : moves) played.string(move);
        net::SequenceBuilder users;
        for (const QString& user : QStringList{user1, user2} + watchers) users.string(user);
        b.sequence(played).sequence(users);
        return b;
    });
}

void PeerRelayDraughtsContest::end(qint32 room, qint32 winner, const QString& code,
                                   const std::vector<RelayLink*>& links) {
    toPlayers(room, kOpOver, links, [&] { return std::move(net::SequenceBuilder().integer(room).integer(winner).string(code)); });
    games_[room].over = true;
}

void PeerRelayDraughtsContest::toPlayers(qint32 room, qint32 op, const std::vector<RelayLink*>& links,
                                         const std::function<net::SequenceBuilder()>& body) const {
    const auto it = games_.find(room);
    if (it == games_.end()) return;
    for (const QString& user : QStringList{it->second.user1, it->second.user2} + it->second.watchers)
        if (RelayLink* link = linkOf(links, user))
            link->sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, op, body().build()));
}
