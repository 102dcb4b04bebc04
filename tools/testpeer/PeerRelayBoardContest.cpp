/*
 * Relays contest games between two players, where a profile supplies the operation numbers, result
 * letters and move format of draughts, Chinese chess or chess. A game enters games_ through
 * setUp() from a client's message or through take() from a direct call, and is keyed by its room.
 * handle() then passes the players' moves, draw talk and claims to both players and the watchers,
 * and judge() lets a contest manager decide. Results go through end(), which marks the game over
 * before it reports to ended_; from then on claims, judgements, drops and returns leave that game
 * alone. dropped() and loggedIn() only keep the away marks and counts, so an absence ends nothing
 * here.
 */
#include "PeerRelayBoardContest.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/CChessOps.h"
#include "client/net/ContestGameOps.h"
#include "client/net/DraughtsOps.h"
#include "client/net/HallOps.h"
#include "client/net/IChessOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

// Offsets from the entry operation.
constexpr qint32 kMove = 1;
// A relayed request goes out one above its own number: a move at offset 1 is passed on as 2, a
// draw offer at 3 as 4, an answer at 5 as 6.
constexpr qint32 kDrawOffer = 3;
constexpr qint32 kDrawAnswer = 5;
constexpr qint32 kTimeOut = 7;
constexpr qint32 kSurrender = 8;
constexpr qint32 kOwnLoss = 9;
constexpr qint32 kOwnWin = 10;
// Sent by the relay itself, like kComeBack; both lie beyond kOwnWin, the last offset of the range
// handle() takes from clients.
constexpr qint32 kOver = 12;
constexpr qint32 kComeBack = 13;
// Judgements: the first mover wins, the second wins, a draw.
constexpr qint32 kJudgedFirst = 1;
constexpr qint32 kJudgedSecond = 2;
constexpr qint32 kJudgedDraw = 3;
constexpr qint32 kAnswerType = 1;
constexpr qint32 kRunning = 3;
constexpr qint32 kWinnerUser1 = 1;
constexpr qint32 kWinnerUser2 = 2;
constexpr qint32 kWinnerDraw = 3;
// A day, 86400 seconds. setUp() refuses times beyond it, while take() and the moves clamp them.
constexpr qint32 kMaxSeconds = 24 * 3600;

// Null when the user has no link at present; callers skip him then.
RelayLink* linkOf(const std::vector<RelayLink*>& links, const QString& userId) {
    const auto it = std::find_if(links.begin(), links.end(), [&](RelayLink* l) { return l->userId() == userId; });
    return it == links.end() ? nullptr : *it;
}

// Four Integers on a board of the columns and rows, then promote more
// Integers, each 0, -1 or 10 to 13.
bool copySquares(BodyReader& r, int first, net::SequenceBuilder& out, qint32 columns, qint32 rows, int promote) {
    // Room for four coordinates and one promotion value, so promote may be 0 or 1 and no more.
    qint32 v[5];
    for (int i = 0; i < 4 + promote; ++i) v[i] = r.integer(first + i);
    if (!r.ok()) return false;
    // Even places are columns, odd ones rows. On 9 by 10, the pair 8, 9 passes and 9, 8 is
    // refused.
    for (int i = 0; i < 4; ++i)
        if (v[i] < 0 || v[i] >= (i % 2 == 0 ? columns : rows)) return false;
    for (int i = 4; i < 4 + promote; ++i)
        if (v[i] != 0 && v[i] != -1 && (v[i] < 10 || v[i] > 13)) return false;
    // Written only after every check, so a refused move leaves out as it was.
    for (int i = 0; i < 4 + promote; ++i) out.integer(v[i]);
    return true;
}

// Moves as squares: in a move body from value 3, in the set-up as Sequences.
void squareMoves(PeerBoardContestProfile& p, qint32 columns, qint32 rows, int promote) {
    // The lambdas live on in the profile after this function returns, so they capture the sizes by
    // value.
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
    // Gives a move the same shape as an entry of the set-up's list. The result of copySquares() is
    // not looked at, because handle() calls this only after copyMove accepted the same message.
    p.playedOf = [=](BodyReader& r) -> SerObjectPtr {
        net::SequenceBuilder squares;
        copySquares(r, 3, squares, columns, rows, promote);
        return squares.build();
    };
}

}  // namespace

// A draughts move is one string, passed on without a look at its contents.
PeerBoardContestProfile draughtsContestProfile() {
    PeerBoardContestProfile p;
    p.kind = 3;
    p.entry = draughtsops::kOpContestRoom;
    p.ruleDraw = draughtsops::kOpContestRuleDraw;
    // The string enters out before the reader is asked whether it was there, so on false the
    // caller must drop out, as handle() does.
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
    p.playedOf = [](BodyReader& r) -> SerObjectPtr { return std::make_unique<TKXGONETSERStringObject>(r.string(3)); };
    return p;
}

// Nine columns by ten rows and no promotion value; R names the first mover's side in the result
// codes.
PeerBoardContestProfile cchessContestProfile() {
    PeerBoardContestProfile p;
    p.kind = 1;
    p.entry = cchessops::kOpContestRoom;
    p.ruleDraw = cchessops::kOpContestRuleDraw;
    p.firstSide = 'R';
    p.ownLoss = 'R';
    squareMoves(p, 9, 10, 0);
    return p;
}

// Each move carries a fifth Integer for the promotion, and stalemate has an operation of its own.
PeerBoardContestProfile ichessContestProfile() {
    PeerBoardContestProfile p;
    p.kind = 2;
    p.entry = ichessops::kOpContestRoom;
    p.ruleDraw = ichessops::kOpContestRuleDraw;
    p.stalemate = ichessops::kOpContestStalemate;
    squareMoves(p, 8, 8, 1);
    return p;
}

// False leaves the message to another handler. True means it is dealt with, which includes
// messages dropped without an answer, such as one from a watcher.
bool PeerRelayBoardContest::handle(RelayLink& from, const TKXGONETSERMessage& message,
                                   const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    // Comes before the type and range checks because the judgement's number is not counted from
    // the profile's entry.
    if (op == contestgameops::kOpJudgement) return judge(from, message, links);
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
    // The body is either the room alone as an Integer or a Sequence that starts with it.
    const qint32 room = single ? *single : r.integer(0);
    const auto it = games_.find(room);
    // An ended game stays in games_, so this is what keeps a late claim from ending it a second
    // time.
    if (it == games_.end() || it->second.over) return true;
    Game& game = it->second;
    const QString who = from.userId();
    const bool isUser1 = who == game.user1;
    if (!isUser1 && who != game.user2) return true;
    // The result code names the first mover's side: "+" that side wins.
    const auto code = [&](char reason, bool moverWins) {
        // With R as first side and user 1 moving first, user 2's surrender gives moverFirst false
        // and moverWins false; they are equal, so the sign is + and R has won.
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
    // The winner is a draw, yet the code still carries a sign: + when the sender is the first
    // mover, - when he is the second.
    if (op == profile_.stalemate) {
        end(room, kWinnerDraw, code(profile_.stalemated, true), links);
        return true;
    }
    switch (op - entry) {
    case kMove: {
        const QString usid = r.string(1);
        const qint32 left = r.integer(2);
        net::SequenceBuilder move;
        // The copy in move serves only as a check and is discarded; the frames below read the
        // message again.
        if (!r.ok() || usid != who || !profile_.copyMove(r, move)) return true;
        // The remaining time is the sender's own count, held between 0 and a day; place 0 belongs
        // to user 1.
        game.seconds[isUser1 ? 0 : 1] = std::clamp(left, 0, kMaxSeconds);
        BodyReader played(message);
        // Kept encoded so that state() can decode a fresh object for each frame. The number of
        // entries also tells state() whose turn it is.
        game.moves.push_back(profile_.playedOf(played)->get_Encoded());
        // The mover is among the receivers, so he gets his own move back as well.
        toPlayers(room, entry + kMove + 1, links, [&] {
            net::SequenceBuilder b;
            b.integer(room).string(who).integer(std::clamp(left, 0, kMaxSeconds));
            BodyReader copy(message);
            profile_.copyMove(copy, b);
            return b;
        });
        return true;
    }
    // Only passed on; the game keeps no note of an open offer.
    case kDrawOffer:
        toPlayers(room, entry + kDrawOffer + 1, links,
                  [&] { return std::move(net::SequenceBuilder().integer(room).string(who)); });
        return true;
    case kDrawAnswer: {
        const bool agree = r.boolean(1);
        if (!r.ok()) return true;
        toPlayers(room, entry + kDrawAnswer + 1, links,
                  [&] { return std::move(net::SequenceBuilder().integer(room).string(who).boolean(agree)); });
        // Comes after the answer has gone out, so clients see the agreement before the result.
        if (agree) end(room, kWinnerDraw, QStringLiteral("ST"), links);
        return true;
    }
    // The sender reports his own loss in these three cases, so the opponent wins; kOwnWin is the
    // one claim in the sender's favour.
    case kTimeOut: end(room, otherWins, code(profile_.timeOut, false), links); return true;
    case kSurrender: end(room, otherWins, code(profile_.surrender, false), links); return true;
    case kOwnLoss: end(room, otherWins, code(profile_.ownLoss, false), links); return true;
    case kOwnWin: end(room, moverWins, code(profile_.ownWin, true), links); return true;
    default: return true;
    }
}

// Nothing is stored or sent until the whole body has been read and checked, so a faulty set-up
// leaves a game already in the room untouched.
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
        // Without a move list the game starts from no moves, which counts as valid.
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
    // Asked again because the optional values were read after the first check.
    if (!r.ok()) return;
    Game game{user1, user2, user1First, false, watchers};
    game.contest = cntid;
    game.game = gmid;
    game.base = base;
    game.step = step;
    game.seconds = {base, base};
    const SerObjectPtr list = check.build();
    // Splits the checked list into single encoded moves, the form in which kMove adds later ones.
    for (const auto& move : static_cast<const TKXGONETSERSequenceObject&>(*list).the_value)
        game.moves.push_back(move->get_Encoded());
    // Replaces whatever game the room had, along with its away marks, drops and moves.
    games_[room] = std::move(game);
    toPlayers(room, profile_.entry, links, [&] { return state(room, games_[room]); });
}

// Enters a game without telling anyone. The third field of the game id, split at ~, must be the
// profile's kind: an id like a~b~1 is taken by the Chinese chess profile and refused by the
// others. A field that is no number reads as 0, which matches none of the three.
bool PeerRelayBoardContest::take(qint32 room, const QString& contest, const QString& game,
                                 const std::array<QString, 2>& ids, bool user1First, qint32 base, qint32 step,
                                 qint32 periodSeconds, qint32 periods) {
    const QStringList fields = game.split(QLatin1Char('~'));
    if (fields.size() < 3 || fields[2].toInt() != profile_.kind) return false;
    Game taken{ids[0], ids[1], user1First, false, {}};
    taken.contest = contest;
    taken.game = game;
    // Out-of-range values are pulled in here, not refused: -5 becomes 0 and 100000 becomes 86400.
    taken.base = std::clamp(base, 0, kMaxSeconds);
    taken.step = std::clamp(step, 0, kMaxSeconds);
    taken.periodSeconds = std::clamp(periodSeconds, 0, kMaxSeconds);
    taken.periods = std::clamp(periods, 0, kMaxSeconds);
    taken.seconds = {taken.base, taken.base};
    games_[room] = std::move(taken);
    return true;
}

// [room, contest, game, user 1 and 2 (id, nick, level, score), user 1
// first, away 1 and 2, seconds 1 and 2, drops 1 and 2, offers 1 and 2, turn,
// status, winner, result, added, base, step, byo-yomi seconds and count,
// moves, users].
net::SequenceBuilder PeerRelayBoardContest::state(qint32 room, const Game& game) const {
    net::SequenceBuilder b;
    b.integer(room).string(game.contest).string(game.game);
    // The id doubles as the nickname, and level and score are the same fixed values for both
    // players.
    b.string(game.user1).string(game.user1).integer(5).integer(1200);
    b.string(game.user2).string(game.user2).integer(5).integer(1200);
    b.boolean(game.user1First).boolean(game.away[0]).boolean(game.away[1]);
    b.integer(game.seconds[0]).integer(game.seconds[1]).integer(game.drops[0]).integer(game.drops[1]);
    b.integer(0).integer(0);
    // An even count means the first mover is to play. With user 2 first and three moves made, both
    // sides of the comparison are false, so the turn is user 1's.
    const bool firstToMove = game.moves.size() % 2 == 0;
    // The status is fixed as running with no winner, which fits because setUp() and loggedIn() ask
    // only for games that are not over.
    b.integer(firstToMove == game.user1First ? 1 : 2).integer(kRunning).integer(-1).string(QString()).boolean(false);
    b.integer(game.base).integer(game.step).integer(game.periodSeconds).integer(game.periods);
    net::SequenceBuilder moves;
    for (const QByteArray& move : game.moves) moves.value(TKXGONETSERCodeUtils::decodeSEROBJ(move));
    net::SequenceBuilder users;
    for (const QString& user : QStringList{game.user1, game.user2} + game.watchers) users.string(user);
    b.sequence(moves).sequence(users);
    return b;
}

// 5010 [room, judgement] from a contest manager who does not play the game.
bool PeerRelayBoardContest::judge(const RelayLink& from, const TKXGONETSERMessage& message,
                                  const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const qint32 judged = r.integer(1);
    // An unreadable body or a room not held here returns false, so the judgement can still be
    // tried elsewhere.
    const auto it = r.ok() ? games_.find(room) : games_.end();
    if (it == games_.end()) return false;
    const Game& game = it->second;
    const bool player = from.userId() == game.user1 || from.userId() == game.user2;
    // Without a judge_ callback nobody may judge; the message still counts as handled.
    if (game.over || player || !judge_ || !judge_(from.userId())) return true;
    const QString side(QLatin1Char(profile_.firstSide));
    // Judgements name the first or second mover, end() wants user 1 or 2. If user 2 moves first,
    // judgement 1 becomes kWinnerUser2, while the code still ends in J+.
    const qint32 firstWins = game.user1First ? kWinnerUser1 : kWinnerUser2;
    const qint32 secondWins = game.user1First ? kWinnerUser2 : kWinnerUser1;
    if (judged == kJudgedFirst) end(room, firstWins, side + QStringLiteral("J+"), links);
    if (judged == kJudgedSecond) end(room, secondWins, side + QStringLiteral("J-"), links);
    if (judged == kJudgedDraw) end(room, kWinnerDraw, QStringLiteral("SJT"), links);
    return true;
}

// Players first, then watchers; empty for an unknown room. An ended game still lists its people.
QStringList PeerRelayBoardContest::members(qint32 room) const {
    const auto it = games_.find(room);
    if (it == games_.end()) return {};
    return QStringList{it->second.user1, it->second.user2} + it->second.watchers;
}

void PeerRelayBoardContest::dropped(const RelayLink& link, const std::vector<RelayLink*>& links) {
    for (auto& [room, game] : games_) {
        const int seat = link.userId() == game.user1 ? 0 : link.userId() == game.user2 ? 1 : -1;
        // A seat already marked away is skipped, so one absence raises the drop count only once.
        if (game.over || seat < 0 || game.away[size_t(seat)]) continue;
        game.away[size_t(seat)] = true;
        ++game.drops[size_t(seat)];
        for (const QString& user : members(room))
            if (RelayLink* to = linkOf(links, user); to && to != &link)
                to->sendFrame(TKXGONETUtils::crt_Msg(
                    0, hallops::kOpAwayNotice,
                    net::SequenceBuilder().integer(room).string(link.userId()).string(link.userId()).build()));
    }
}

// The returning player gets the game; everybody learns of the return:
// [room, user, away 1 and 2, seconds 1 and 2, drops 1 and 2, 0].
void PeerRelayBoardContest::loggedIn(RelayLink& link, const std::vector<RelayLink*>& links) {
    for (auto& [room, game] : games_) {
        const int seat = link.userId() == game.user1 ? 0 : link.userId() == game.user2 ? 1 : -1;
        if (game.over || seat < 0 || !game.away[size_t(seat)]) continue;
        // Cleared before state() runs, so the player's own copy shows him present. The drop count
        // stays.
        game.away[size_t(seat)] = false;
        link.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, profile_.entry, state(room, game).build()));
        // Plain names for the lambda, since structured bindings cannot be captured before C++20.
        const qint32 at = room;
        const Game& back = game;
        toPlayers(room, profile_.entry + kComeBack, links, [&] {
            return std::move(net::SequenceBuilder()
                                 .integer(at)
                                 .string(link.userId())
                                 .boolean(back.away[0])
                                 .boolean(back.away[1])
                                 .integer(back.seconds[0])
                                 .integer(back.seconds[1])
                                 .integer(back.drops[0])
                                 .integer(back.drops[1])
                                 .integer(0));
        });
    }
}

// The room must be in games_, as the lookup below would otherwise create an empty game. ended_
// runs last, when the game is already marked over, and gets an empty winner id for a draw.
void PeerRelayBoardContest::end(qint32 room, qint32 winner, const QString& code, const std::vector<RelayLink*>& links) {
    toPlayers(room, profile_.entry + kOver, links,
              [&] { return std::move(net::SequenceBuilder().integer(room).integer(winner).string(code)); });
    Game& game = games_[room];
    game.over = true;
    const QString winnerId = winner == kWinnerUser1 ? game.user1 : winner == kWinnerUser2 ? game.user2 : QString();
    if (ended_) ended_(peergames::Ended{room, winnerId, code}, links);
}

// Calls body once for each person reached, because every frame takes over its own built object.
// People without a link are passed over.
void PeerRelayBoardContest::toPlayers(qint32 room, qint32 op, const std::vector<RelayLink*>& links,
                                      const std::function<net::SequenceBuilder()>& body) const {
    const auto it = games_.find(room);
    if (it == games_.end()) return;
    for (const QString& user : QStringList{it->second.user1, it->second.user2} + it->second.watchers)
        if (RelayLink* link = linkOf(links, user))
            link->sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, op, body().build()));
}
