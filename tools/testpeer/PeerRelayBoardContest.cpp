#include "PeerRelayBoardContest.h"
#include "PeerRelay.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

#include <algorithm>

namespace {

// Offsets from the entry operation.
constexpr qint32 kMove = 1;
constexpr qint32 kDrawOffer = 3;
constexpr qint32 kDrawAnswer = 5;
constexpr qint32 kTimeOut = 7;
constexpr qint32 kSurrender = 8;
constexpr qint32 kOwnLoss = 9;
constexpr qint32 kOwnWin = 10;
constexpr qint32 kOver = 12;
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

// Four Integers on a board of the columns and rows, then promote more
// Integers, each 0, -1 or 10 to 13.
bool copySquares(BodyReader& r, int first, net::SequenceBuilder& out, qint32 columns, qint32 rows, int promote) {
    qint32 v[5];
    for (int i = 0; i < 4 + promote; ++i) v[i] = r.integer(first + i);
    if (!r.ok()) return false;
    for (int i = 0; i < 4; ++i)
        if (v[i] < 0 || v[i] >= (i % 2 == 0 ? columns : rows)) return false;
    for (int i = 4; i < 4 + promote; ++i)
        if (v[i] != 0 && v[i] != -1 && (v[i] < 10 || v[i] > 13)) return false;
    for (int i = 0; i < 4 + promote; ++i) out.integer(v[i]);
    return true;
}

// Moves as squares: in a move body from value 3, in the set-up as Sequences.
void squareMoves(PeerBoardContestProfile& p, qint32 columns, qint32 rows, int promote) {
    p.copyMove = [=](BodyReader& r, net::SequenceBuilder& out) {
        return copySquares(r, 3, out, columns, rows, promote);
    };
    p.copyPlayed = [=](BodyReader& list, int i, net::SequenceBuilder& out) {
        BodyReader move = list.sequence(i);
        net::SequenceBuilder squares;
        if (!copySquares(move, 0, squares, columns, rows, promote)) return false;
        out.sequence(squares);
        return true;
    };
}

}  // namespace

PeerBoardContestProfile draughtsContestProfile() {
    PeerBoardContestProfile p;
    p.entry = 42000;
    p.ruleDraw = 42011;
    p.copyMove = [](BodyReader& r, net::SequenceBuilder& out) {
        const QString move = r.string(3);
        out.string(move);
        return r.ok();
    };
    p.copyPlayed = [](BodyReader& list, int i, net::SequenceBuilder& out) {
        const QString move = list.string(i);
        out.string(move);
        return list.ok();
    };
    return p;
}

PeerBoardContestProfile cchessContestProfile() {
    PeerBoardContestProfile p;
    p.entry = 22000;
    p.ruleDraw = 22030;
    p.firstSide = 'R';
    p.ownLoss = 'R';
    squareMoves(p, 9, 10, 0);
    return p;
}

PeerBoardContestProfile ichessContestProfile() {
    PeerBoardContestProfile p;
    p.entry = 32000;
    p.ruleDraw = 32030;
    p.stalemate = 32011;
    squareMoves(p, 8, 8, 1);
    return p;
}

bool PeerRelayBoardContest::handle(RelayLink& from, const TKXGONETSERMessage& message,
                                   const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    const qint32 entry = profile_.entry;
    const bool ours = (op >= entry && op <= entry + kOwnWin) || op == profile_.ruleDraw ||
                      (profile_.stalemate != 0 && op == profile_.stalemate);
    if (message.get_Msg_Type() != 0 || !ours) return false;
    if (op == entry) {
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
    // The result code names the first mover's side: "+" that side wins.
    const auto code = [&](char reason, bool moverWins) {
        const bool moverFirst = isUser1 == game.user1First;
        return QString(QLatin1Char(profile_.firstSide)) + QLatin1Char(reason) +
               (moverFirst == moverWins ? QLatin1Char('+') : QLatin1Char('-'));
    };
    const qint32 moverWins = isUser1 ? kWinnerUser1 : kWinnerUser2;
    const qint32 otherWins = isUser1 ? kWinnerUser2 : kWinnerUser1;
    if (op == profile_.ruleDraw) {
        end(room, kWinnerDraw, QStringLiteral("SEQ"), links);
        return true;
    }
    if (op == profile_.stalemate) {
        end(room, kWinnerDraw, code(profile_.stalemated, true), links);
        return true;
    }
    switch (op - entry) {
    case kMove: {
        const QString usid = r.string(1);
        const qint32 left = r.integer(2);
        net::SequenceBuilder move;
        if (!r.ok() || usid != who || !profile_.copyMove(r, move)) return true;
        toPlayers(room, entry + kMove + 1, links, [&] {
            net::SequenceBuilder b;
            b.integer(room).string(who).integer(std::clamp(left, 0, kMaxSeconds));
            BodyReader copy(message);
            profile_.copyMove(copy, b);
            return b;
        });
        return true;
    }
    case kDrawOffer:
        toPlayers(room, entry + kDrawOffer + 1, links,
                  [&] { return std::move(net::SequenceBuilder().integer(room).string(who)); });
        return true;
    case kDrawAnswer: {
        const bool agree = r.boolean(1);
        if (!r.ok()) return true;
        toPlayers(room, entry + kDrawAnswer + 1, links,
                  [&] { return std::move(net::SequenceBuilder().integer(room).string(who).boolean(agree)); });
        if (agree) end(room, kWinnerDraw, QStringLiteral("ST"), links);
        return true;
    }
    case kTimeOut: end(room, otherWins, code(profile_.timeOut, false), links); return true;
    case kSurrender: end(room, otherWins, code(profile_.surrender, false), links); return true;
    case kOwnLoss: end(room, otherWins, code(profile_.ownLoss, false), links); return true;
    case kOwnWin: end(room, moverWins, code(profile_.ownWin, true), links); return true;
    default: return true;
    }
}

void PeerRelayBoardContest::setUp(const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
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
    // The moves played so far, checked once and copied into every entry.
    const auto played = [&](net::SequenceBuilder& out) {
        if (!r.has(8)) return true;
        BodyReader seq = r.sequence(8);
        for (int i = 0; i < seq.count(); ++i)
            if (!profile_.copyPlayed(seq, i, out)) return false;
        return true;
    };
    net::SequenceBuilder check;
    if (!played(check)) return;
    QStringList watchers;
    if (r.has(9)) {
        BodyReader seq = r.sequence(9);
        for (int i = 0; i < seq.count(); ++i) watchers << seq.string(i);
    }
    if (!r.ok()) return;
    games_[room] = Game{user1, user2, user1First, false, watchers};
    toPlayers(room, profile_.entry, links, [&] {
        net::SequenceBuilder b;
        b.integer(room).string(cntid).string(gmid);
        b.string(user1).string(user1).integer(5).integer(1200);
        b.string(user2).string(user2).integer(5).integer(1200);
        b.boolean(user1First).boolean(false).boolean(false);
        b.integer(base).integer(base).integer(0).integer(0).integer(0).integer(0);
        b.integer(user1First ? 1 : 2).integer(kRunning).integer(-1).string(QString()).boolean(false);
        b.integer(base).integer(step).integer(0).integer(0);
        net::SequenceBuilder moves;
        played(moves);
        net::SequenceBuilder users;
        for (const QString& user : QStringList{user1, user2} + watchers) users.string(user);
        b.sequence(moves).sequence(users);
        return b;
    });
}

void PeerRelayBoardContest::end(qint32 room, qint32 winner, const QString& code,
                                const std::vector<RelayLink*>& links) {
    toPlayers(room, profile_.entry + kOver, links,
              [&] { return std::move(net::SequenceBuilder().integer(room).integer(winner).string(code)); });
    games_[room].over = true;
}

void PeerRelayBoardContest::toPlayers(qint32 room, qint32 op, const std::vector<RelayLink*>& links,
                                      const std::function<net::SequenceBuilder()>& body) const {
    const auto it = games_.find(room);
    if (it == games_.end()) return;
    for (const QString& user : QStringList{it->second.user1, it->second.user2} + it->second.watchers)
        if (RelayLink* link = linkOf(links, user))
            link->sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, op, body().build()));
}
