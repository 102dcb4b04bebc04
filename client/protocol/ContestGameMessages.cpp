/*
 * Translates between contest room messages and method calls, in both directions. For sending,
 * TKXZKCtGmSender turns its arguments into a list of texts and hands it to send() with a number; a
 * message class takes such a list in do_SendTrs and writes the body. For receiving, a message
 * class reads the body by position, checks it as a whole and only then calls the shared
 * TKXZKCtGmTarget, so a rejected body never reaches the room. The classes become usable by name
 * through registerContestGameMessages.
 */
#include "ContestGameMessages.h"
#include "MessageParams.h"

#include "GoWireValues.h"

#include "client/net/ContestGameOps.h"
#include "client/net/TKXGONETUtils.h"

#include <optional>

namespace {

using K = FieldKind;
using net::SequenceBuilder;

// Seconds of a ready countdown.
constexpr qint32 kMaxCountdown = 3600;
// Items of the Go room set-up record.
constexpr int kRoomStateItems = 33;
// Each minimum is the highest place read plus one: the come-back body is read from 0 to 10, the
// not-started body from 0 to 14.
constexpr int kComeBackItems = 11;
constexpr int kNotStartedItems = 15;

// Parses a decimal qint32. Text that is empty, not a number or too large gives nothing, because
// the 0 that toInt returns on failure could not be told from a real 0.
std::optional<qint32> number(const QString& text) {
    bool ok = false;
    const qint32 v = text.toInt(&ok, 10);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

// The two players' id, nick, level and score from index on.
TKXZKCtGmPlayers readPlayers(BodyReader& r, int index) {
    // Takes eight places, so a call with index 3 covers 3 to 10 and the caller goes on at 11.
    // Failures stay in r for the caller to test.
    TKXZKCtGmPlayers p;
    p.usid1 = r.string(index);
    p.usnick1 = r.string(index + 1);
    p.uslevel1 = r.integer(index + 2);
    p.usscore1 = r.integer(index + 3);
    p.usid2 = r.string(index + 4);
    p.usnick2 = r.string(index + 5);
    p.uslevel2 = r.integer(index + 6);
    p.usscore2 = r.integer(index + 7);
    return p;
}

// Both ends count: 0 and 3600 pass, -1 and 3601 do not.
bool isCountdown(qint32 seconds) { return seconds >= 0 && seconds <= kMaxCountdown; }

// A point triple of a move: on the board, or the pass (-1, -1).
std::optional<GoPointTriple> movePoint(BodyReader& r, int index) {
    // The body does not carry the room's board size, so the bound is the largest board.
    return goplay::readPoint(r, index, goplay::kMaxBoardSize, true);
}

// Base of the messages below. It holds the sender and the target by reference, so both must
// outlive it. A class overrides just the directions it has: one that only receives answers false
// to a send, one that only sends ignores a received frame.
class ContestGameMessage : public TKXGONETTransActionBean {
public:
    ContestGameMessage(NetSender& sender, TKXZKCtGmTarget& target) : sender_(sender), target_(target) {}
    // An ignored frame gives 0, the same as a delivered one; kDropped is kept for a body that was
    // read and rejected.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }
    bool do_SendTrs(const QStringList&) override { return false; }

protected:
    // A null body sends nothing and gives false; otherwise ownership moves on with the call. The
    // net:: is needed, since the plain name would find this method instead.
    bool sendBody(qint32 op, std::unique_ptr<TKXGONETSERSequenceObject> body) const {
        return body && net::sendBody(sender_, NetSocket::Normal, op, std::move(body));
    }
    // [room, [colour, x, y]] from the parameters room, colour, x, y, or with
    // the mover's id and clock between them for a move.
    bool sendPoint(qint32 op, const QStringList& p, bool withMover) const {
        // Needs 4 texts for a mark and 6 for a move, and ignores further ones. The needed ones are
        // all parsed before the body is begun, so one bad text means that nothing is sent.
        const qsizetype needed = withMover ? 6 : 4;
        if (p.size() < needed) return false;
        std::optional<qint32> v[6];
        for (qsizetype i = 0; i < needed; ++i)
            if (!(v[i] = number(p[i]))) return false;
        SequenceBuilder body, triple;
        body.integer(*v[0]);
        // The mover's id comes from the target, not from the list, which holds only numbers: room,
        // clock, periods, colour, x, y.
        if (withMover) body.string(target_.selfUserId()).integer(*v[1]).integer(*v[2]);
        // The triple starts behind the clock values. As a move, 7, 300, 3, 1, 3, 15 becomes [7,
        // own id, 300, 3, [1, 3, 15]]; as a mark, 7, 1, 3, 15 becomes [7, [1, 3, 15]]. For a mark
        // v[4] and v[5] stay empty, and with at = 1 they are not touched.
        const int at = withMover ? 3 : 1;
        triple.integer(*v[at]).integer(*v[at + 1]).integer(*v[at + 2]);
        return sendBody(op, body.sequence(triple).build());
    }
    NetSender& sender_;
    TKXZKCtGmTarget& target_;
};

// Sends its parameters as the fields, a single one as the whole body;
// received frames call nothing.
template <qint32 Op, FieldKind... Kinds>
class SendOnlyMessage : public ContestGameMessage {
public:
    using ContestGameMessage::ContestGameMessage;
    // With one kind, the first parameter goes out bare and any others are ignored; an empty list
    // gives false. The choice has to be made at compile time, because int(Kinds...) is valid only
    // for a pack of one.
    bool do_SendTrs(const QStringList& p) override {
        if constexpr (sizeof...(Kinds) == 1)
            return !p.isEmpty() &&
                   TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, 0, Op, p.first(), int(Kinds...));
        else
            return net::sendFields(sender_, NetSocket::Normal, Op, p, {Kinds...});
    }
};

using RoomUserCall = void (TKXZKCtGmTarget::*)(qint32, const QString&);
using RoomUserAgreeCall = void (TKXZKCtGmTarget::*)(qint32, const QString&, bool);
using RoomPointCall = void (TKXZKCtGmTarget::*)(qint32, qint32, qint32);
using RoomTextsCall = void (TKXZKCtGmTarget::*)(qint32, const QString&, const QString&);

// Sends the room alone; receives [room, user id].
template <qint32 Op, RoomUserCall Call>
class RoomUserMessage : public SendOnlyMessage<Op, K::Integer> {
public:
    using SendOnlyMessage<Op, K::Integer>::SendOnlyMessage;
    // The base class depends on Op, so target_ has to be reached through this->; the plain name
    // would not be looked up there.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const QString usid = r.string(1);
        // The reader remembers a failed read, so one test after the last field covers them all.
        if (!r.ok()) return kDropped;
        (this->target_.*Call)(roomid, usid);
        return 0;
    }
};

// Sends [room, agree]; receives [room, user id, agree].
template <qint32 Op, RoomUserAgreeCall Call>
class AnswerMessage : public SendOnlyMessage<Op, K::Integer, K::Boolean> {
public:
    using SendOnlyMessage<Op, K::Integer, K::Boolean>::SendOnlyMessage;
    // A refusal is delivered like a consent, with agree false; only an unreadable body is held
    // back.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const QString usid = r.string(1);
        const bool agree = r.boolean(2);
        if (!r.ok()) return kDropped;
        (this->target_.*Call)(roomid, usid, agree);
        return 0;
    }
};

// Sends [room, winner, score]; receives the same.
template <qint32 Op, RoomTextsCall Call>
class TextsMessage : public SendOnlyMessage<Op, K::Integer, K::String, K::String> {
public:
    using SendOnlyMessage<Op, K::Integer, K::String, K::String>::SendOnlyMessage;
    // With a null Call a frame is not even read and gives 0, not kDropped. The branch is chosen at
    // compile time, so no call through a null member pointer is built.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        if constexpr (Call == nullptr) {
            return 0;
        } else {
            BodyReader r(m);
            const qint32 roomid = r.integer(0);
            const QString first = r.string(1);
            const QString second = r.string(2);
            if (!r.ok()) return kDropped;
            (this->target_.*Call)(roomid, first, second);
            return 0;
        }
    }
};

// A dead or seki mark: [room, [colour, x, y]] both ways.
template <qint32 Op, RoomPointCall Call>
class MarkMessage : public ContestGameMessage {
public:
    using ContestGameMessage::ContestGameMessage;
    bool do_SendTrs(const QStringList& p) override { return sendPoint(Op, p, false); }
    // The colour is part of the triple and must be readable, but it is not passed on: [7, [1, 3,
    // 15]] ends in the call (7, 3, 15).
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const auto point = goplay::readPoint(r, 1);
        if (!r.ok() || !point) return kDropped;
        (target_.*Call)(roomid, point->pos_x, point->pos_y);
        return 0;
    }
};

// ---- Any game's contest room

// 5001: room, countdown seconds, added game.
class TXAct_ZKCtGmReady final : public ContestGameMessage {
public:
    using ContestGameMessage::ContestGameMessage;
    // A countdown out of range drops the whole message; it is not cut down to the limit.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const qint32 countdown = r.integer(1);
        const bool added = r.boolean(2);
        if (!r.ok() || !isCountdown(countdown)) return kDropped;
        target_.dRec_ZKGm_GmReady(roomid, countdown, added);
        return 0;
    }
};

// 3710 / 5003: room, answer, question flag. Received 5002: room, question flag.
class TXAct_ZKCtGmGusFst final : public SendOnlyMessage<contestgameops::kOpGuess, K::Integer, K::Boolean, K::Boolean> {
public:
    using SendOnlyMessage::SendOnlyMessage;
    // The incoming body is shorter than the outgoing one: the question flag sits at place 1 here,
    // but at place 2 when sent, behind the answer.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const bool question = r.boolean(1);
        if (!r.ok()) return kDropped;
        target_.dRec_ZKGm_GmGusFst(roomid, question);
        return 0;
    }
};

// 5004: room, game id, first mover, added game and the four clock values.
class TXAct_ZKCtGmStart final : public ContestGameMessage {
public:
    using ContestGameMessage::ContestGameMessage;
    // The four clock values count as a set: if one is out of range, the room hears of no start at
    // all.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const QString gmid = r.string(1);
        const QString first = r.string(2);
        const bool added = r.boolean(3);
        const qint32 base = r.integer(4);
        const qint32 step = r.integer(5);
        const qint32 scnd = r.integer(6);
        const qint32 count = r.integer(7);
        if (!r.ok() || !goplay::isClockTime(base) || !goplay::isClockTime(step) || !goplay::isClockTime(scnd) ||
            !goplay::isClockPeriods(count))
            return kDropped;
        target_.dRec_ZKGm_GmStart(roomid, gmid, first, added, base, step, scnd, count);
        return 0;
    }
};

// 5005: the room of a game that has not started, with its users.
class TXAct_ZKCtGmCmNotSt final : public ContestGameMessage {
public:
    using ContestGameMessage::ContestGameMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        // Tested before any field is read, so a short body is dropped at once, while extra items
        // at the end do no harm.
        if (r.count() < kNotStartedItems) return kDropped;
        TKXZKCtGmRoomNotStarted room;
        room.roomid = r.integer(0);
        room.cntid = r.string(1);
        room.gmid = r.string(2);
        room.players = readPlayers(r, 3);
        room.countdown = r.integer(11);
        room.isaddgm = r.boolean(12);
        room.needagree = r.boolean(13);
        // The user ids sit in a nested list with a reader of its own. An unusable list shows as an
        // empty optional, which is why users is tested beside r.ok().
        BodyReader list = r.sequence(14);
        const auto users = goplay::readUserIds(list);
        if (!r.ok() || !users || !isCountdown(room.countdown)) return kDropped;
        room.users = *users;
        target_.dRec_ZKGm_GmRmNotSt(room);
        return 0;
    }
};

// 3711 / 5006: room, contest, agree. Received 5007: the other player refused.
class TXAct_ZKDbScrIsAgree final : public SendOnlyMessage<contestgameops::kOpAgree, K::Integer, K::String, K::Boolean> {
public:
    using SendOnlyMessage::SendOnlyMessage;
    // The body has no agree flag to read: its arrival is itself the refusal, so only the room and
    // the contest are passed on.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const QString cntid = r.string(1);
        if (!r.ok()) return kDropped;
        target_.dRec_UsRjtGm(roomid, cntid);
        return 0;
    }
};

// 3700 / 5010: a manager's judgement.
class TXAct_ZKCtGmJdgRst final : public SendOnlyMessage<contestgameops::kOpJudgement, K::Integer, K::Integer> {
public:
    using SendOnlyMessage::SendOnlyMessage;
};

// ---- The Go contest room

// 5100: the room's full state.
class TXAct_ZKCtGmCmRm_GO final : public ContestGameMessage {
public:
    using ContestGameMessage::ContestGameMessage;
    // Fills a local state and calls the target only after the last check, so the room gets the
    // full state or nothing. The places are fixed by the message, so a field may not be moved
    // without its number.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        if (r.count() < kRoomStateItems) return kDropped;
        TKXZKCtGmGoRoomState s;
        s.roomid = r.integer(0);
        s.cntid = r.string(1);
        s.gmid = r.string(2);
        s.players = readPlayers(r, 3);
        s.us1IsBlack = r.boolean(11);
        s.us1Disconnected = r.boolean(12);
        s.us2Disconnected = r.boolean(13);
        s.bstime1 = r.integer(14);
        s.bstime2 = r.integer(15);
        s.periods1 = r.integer(16);
        s.periods2 = r.integer(17);
        s.dscount1 = r.integer(18);
        s.dscount2 = r.integer(19);
        s.stdoffs1 = r.integer(20);
        s.stdoffs2 = r.integer(21);
        s.turn = r.integer(22);
        s.gmstatus = r.integer(23);
        s.winner = r.integer(24);
        s.result = r.string(25);
        s.isaddgm = r.boolean(26);
        s.tmbase = r.integer(27);
        s.tmstep = r.integer(28);
        s.tmscnd = r.integer(29);
        s.tmscount = r.integer(30);
        BodyReader moves = r.sequence(31);
        // The move list is bounded both by the largest board and by the greatest number of moves;
        // a list that breaks these limits drops the whole state.
        const auto stones = goplay::readStones(moves, goplay::kMaxBoardSize, goplay::kMaxGameMoves, true);
        BodyReader list = r.sequence(32);
        const auto users = goplay::readUserIds(list);
        // bstime1 and bstime2 go through isClockBase, while tmbase, tmstep and tmscnd go through
        // isClockTime, as in the start message. A new clock field needs the test that fits its
        // kind.
        const bool clocks = goplay::isClockBase(s.bstime1) && goplay::isClockBase(s.bstime2) &&
                            goplay::isClockPeriods(s.periods1) && goplay::isClockPeriods(s.periods2) &&
                            goplay::isClockTime(s.tmbase) && goplay::isClockTime(s.tmstep) &&
                            goplay::isClockTime(s.tmscnd) && goplay::isClockPeriods(s.tmscount);
        // These are plain counts, not clock periods, but they borrow the limits of isClockPeriods.
        const bool counts = goplay::isClockPeriods(s.dscount1) && goplay::isClockPeriods(s.dscount2) &&
                            goplay::isClockPeriods(s.stdoffs1) && goplay::isClockPeriods(s.stdoffs2);
        // Only 1 and 2 are valid turns, so a body with 0 is dropped just like an unreadable one.
        if (!r.ok() || !stones || !users || !clocks || !counts || (s.turn != 1 && s.turn != 2)) return kDropped;
        s.moves = *stones;
        s.users = *users;
        target_.dts_GoZKGm_CmStRm(s);
        return 0;
    }
};

// 3720 / 5101: the own move; received 5102: any player's move with his clock.
class TXAct_ZKCtGmGoStn_GO final : public ContestGameMessage {
public:
    using ContestGameMessage::ContestGameMessage;
    // Expects the six texts in the order in which dts_GoZKGm_AppGoStone lists them.
    bool do_SendTrs(const QStringList& p) override { return sendPoint(contestgameops::kOpStone, p, true); }
    // Here the colour is passed on, unlike with a mark: [7, id, 300, 3, [1, 3, 15]] ends in the
    // call (7, id, 300, 3, 1, 3, 15). A pass arrives by the same call with -1, -1.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const QString usid = r.string(1);
        const qint32 bstime = r.integer(2);
        const qint32 periods = r.integer(3);
        const auto point = movePoint(r, 4);
        if (!r.ok() || !point || !goplay::isClockBase(bstime) || !goplay::isClockPeriods(periods)) return kDropped;
        target_.dts_GoZKGm_RecGoStone(roomid, usid, bstime, periods, point->st_color, point->pos_x, point->pos_y);
        return 0;
    }
};

// The template does the work both ways; this class only binds an operation number and a target
// method to a name that can be registered.
class TXAct_ZKCtGmAppClac_Go final
    : public RoomUserMessage<contestgameops::kOpCount, &TKXZKCtGmTarget::dts_GoZKGm_RecCalcReq> {
public:
    using RoomUserMessage::RoomUserMessage;
};

// Answers the count request above; the user id that comes in tells the room who answered.
class TXAct_ZKCtGmRspClac_Go final
    : public AnswerMessage<contestgameops::kOpCountAnswer, &TKXZKCtGmTarget::dts_GoZKGm_RecCalcRsp> {
public:
    using AnswerMessage::AnswerMessage;
};

// Dead and seki marks have the same form on the wire, so only the operation number and the target
// method tell them apart. The two methods have the same type, so the compiler would accept them
// swapped.
class TXAct_ZKCtGmClDead_Go final
    : public MarkMessage<contestgameops::kOpMarkDead, &TKXZKCtGmTarget::dts_GoZKGm_RecCalcDdStn> {
public:
    using MarkMessage::MarkMessage;
};

class TXAct_ZKCtGmClDbLive_Go final
    : public MarkMessage<contestgameops::kOpMarkSeki, &TKXZKCtGmTarget::dts_GoZKGm_RecCalcDBAlive> {
public:
    using MarkMessage::MarkMessage;
};

// The room alone goes out, but the incoming body also names the user, so the target can tell who
// has finished.
class TXAct_ZKCtGmClOver_Go final
    : public RoomUserMessage<contestgameops::kOpMarkOver, &TKXZKCtGmTarget::dts_GoZKGm_RecCalOver> {
public:
    using RoomUserMessage::RoomUserMessage;
};

// Winner and score travel as texts in both directions and are not interpreted here.
class TXAct_ZKCtGmClResult_Go final
    : public TextsMessage<contestgameops::kOpResult, &TKXZKCtGmTarget::dts_GoZKGm_RecResult> {
public:
    using TextsMessage::TextsMessage;
};

// The null method makes this a message that is only sent, in the same three fields as the result
// itself.
class TXAct_ZKCtGmAgreeClRst_Go final : public TextsMessage<contestgameops::kOpAgreeResult, nullptr> {
public:
    using TextsMessage::TextsMessage;
};

// 3728 / 5116; received 5117: play goes on (the user id is not used).
class TXAct_ZKCtGmContinue_Go final : public SendOnlyMessage<contestgameops::kOpContinue, K::Integer> {
public:
    using SendOnlyMessage::SendOnlyMessage;
    // Only place 0 is read, so a body without the user id is accepted as well.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        if (!r.ok()) return kDropped;
        target_.dts_GoZKGm_RecGmCtn(roomid);
        return 0;
    }
};

// Nothing is reported back through this class: a received frame meets the base's empty handler and
// gives 0.
class TXAct_ZKCtGmSurnd_Go final : public SendOnlyMessage<contestgameops::kOpSurrender, K::Integer> {
public:
    using SendOnlyMessage::SendOnlyMessage;
};

// The body names the room alone, neither the player whose time ran out nor a clock value.
class TXAct_ZKCtGmTmOFlow_Go final : public SendOnlyMessage<contestgameops::kOpTimeOver, K::Integer> {
public:
    using SendOnlyMessage::SendOnlyMessage;
};

// 5121: room, winner, result text.
class TXAct_ZKCtGmOver_Go final : public TextsMessage<0, &TKXZKCtGmTarget::dts_GoZKGm_RecGameOver> {
public:
    using TextsMessage::TextsMessage;
    // The class has no operation to send with and gives the template 0 in its place, so the
    // inherited send has to be shut off here.
    bool do_SendTrs(const QStringList&) override { return false; }
};

// 5122: a player came back; both clocks and disconnection counts.
class TXAct_ZKCtGmDsNetCmBack_Go final : public ContestGameMessage {
public:
    using ContestGameMessage::ContestGameMessage;
    // Brings the values of both players, not just of the one who returned, together with the turn,
    // so the room can set both clocks from one message.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        if (r.count() < kComeBackItems) return kDropped;
        TKXZKCtGmGoComeBack s;
        s.roomid = r.integer(0);
        s.usid = r.string(1);
        s.us1Disconnected = r.boolean(2);
        s.us2Disconnected = r.boolean(3);
        s.bstime1 = r.integer(4);
        s.bstime2 = r.integer(5);
        s.periods1 = r.integer(6);
        s.periods2 = r.integer(7);
        s.dscount1 = r.integer(8);
        s.dscount2 = r.integer(9);
        s.turn = r.integer(10);
        // The same limits as for the full room state, so a clock, count or turn refused on entry
        // is refused here too. Change the two places together.
        const bool values = goplay::isClockBase(s.bstime1) && goplay::isClockBase(s.bstime2) &&
                            goplay::isClockPeriods(s.periods1) && goplay::isClockPeriods(s.periods2) &&
                            goplay::isClockPeriods(s.dscount1) && goplay::isClockPeriods(s.dscount2) &&
                            (s.turn == 1 || s.turn == 2);
        if (!r.ok() || !values) return kDropped;
        target_.dts_GoZKGm_RecGmUsComBack(s);
        return 0;
    }
};

// The draw offer and its answer use the same two forms as the count request and its answer.
class TXAct_ZKCtGmAppStdOff_Go final
    : public RoomUserMessage<contestgameops::kOpDrawOffer, &TKXZKCtGmTarget::dts_GoZKGm_RecStdOff> {
public:
    using RoomUserMessage::RoomUserMessage;
};

class TXAct_ZKCtGmAgreStdOff_Go final
    : public AnswerMessage<contestgameops::kOpDrawAnswer, &TKXZKCtGmTarget::dts_GoZKGm_RecRspStdOff> {
public:
    using AnswerMessage::AnswerMessage;
};

// Writes the decimal text that number() parses back, negative values such as the -1 of a pass
// included.
QString n(qint32 v) { return QString::number(v); }

}  // namespace

// The first argument of send() is the lower number in the class comments, such as 3700 in 3700 /
// 5010. In this and the following methods the list carries no field names, so its order must match
// what the message class expects.
bool TKXZKCtGmSender::dts_ZKCTGM_JdgResult(qint32 roomid, qint32 jdgcode) {
    return send(3700, {n(roomid), n(jdgcode)});
}

// Both flags are booleans, so swapping them would still produce a valid message with another
// meaning.
bool TKXZKCtGmSender::dSnd_ZKGm_GmGusFst(qint32 roomid, bool answer, bool isquestion) {
    return send(3710, {n(roomid), flag(answer), flag(isquestion)});
}

bool TKXZKCtGmSender::dSnd_IsAgree_DbScrGm(qint32 roomid, const QString& cntid, bool agree) {
    return send(3711, {n(roomid), cntid, flag(agree)});
}

// bstime and periods stand before the stone because sendPoint takes places 1 and 2 as the clock.
// The own user id is missing from the list, as sendPoint adds it. A pass has posx and posy at -1.
bool TKXZKCtGmSender::dts_GoZKGm_AppGoStone(qint32 roomid, qint32 bstime, qint32 periods, qint32 stcol, qint32 posx,
                                            qint32 posy) {
    return send(3720, {n(roomid), n(bstime), n(periods), n(stcol), n(posx), n(posy)});
}

bool TKXZKCtGmSender::dts_GoZKGm_AppCalcReq(qint32 roomid) { return send(3721, {n(roomid)}); }

bool TKXZKCtGmSender::dts_GoZKGm_AppCalcRsp(qint32 roomid, bool agree) { return send(3722, {n(roomid), flag(agree)}); }

// Exactly the four texts that sendPoint needs without a mover; a mark carries no clock.
bool TKXZKCtGmSender::dts_GoZKGm_AppCalcDdStn(qint32 roomid, qint32 stcol, qint32 posx, qint32 posy) {
    return send(3723, {n(roomid), n(stcol), n(posx), n(posy)});
}

bool TKXZKCtGmSender::dts_GoZKGm_AppCalcDBAlive(qint32 roomid, qint32 stcol, qint32 posx, qint32 posy) {
    return send(3724, {n(roomid), n(stcol), n(posx), n(posy)});
}

bool TKXZKCtGmSender::dts_GoZKGm_AppCalOver(qint32 roomid) { return send(3725, {n(roomid)}); }

bool TKXZKCtGmSender::dts_GoZKGm_AppResult(qint32 roomid, const QString& winner, const QString& score) {
    return send(3726, {n(roomid), winner, score});
}

// The list is the same as for dts_GoZKGm_AppResult; only the number makes it a consent instead of
// a proposal.
bool TKXZKCtGmSender::dts_GoZKGm_AppAgreeRst(qint32 roomid, const QString& winner, const QString& score) {
    return send(3727, {n(roomid), winner, score});
}

bool TKXZKCtGmSender::dts_GoZKGm_AppGmCtn(qint32 roomid) { return send(3728, {n(roomid)}); }

bool TKXZKCtGmSender::dts_GoZKGm_AppSurnd(qint32 roomid) { return send(3729, {n(roomid)}); }

bool TKXZKCtGmSender::dts_GoZKGm_AppTmFlow(qint32 roomid) { return send(3730, {n(roomid)}); }

bool TKXZKCtGmSender::dts_GoZKGm_AppStdOff(qint32 roomid) { return send(3731, {n(roomid)}); }

bool TKXZKCtGmSender::dts_GoZKGm_AppRspStdOff(qint32 roomid, bool agree) {
    return send(3732, {n(roomid), flag(agree)});
}

// Makes the message classes known to root, each under its own name. The names are plain strings
// that the compiler cannot compare with the class, so a renamed class needs both changed. A new
// message class must be added here as well. The messages keep sender and target by reference, so
// both must live as long as root may use them.
void registerContestGameMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKCtGmTarget& target) {
    root.registerClassOf<TXAct_ZKCtGmJdgRst>("TXAct_ZKCtGmJdgRst", sender, target);
    root.registerClassOf<TXAct_ZKCtGmReady>("TXAct_ZKCtGmReady", sender, target);
    root.registerClassOf<TXAct_ZKCtGmGusFst>("TXAct_ZKCtGmGusFst", sender, target);
    root.registerClassOf<TXAct_ZKCtGmStart>("TXAct_ZKCtGmStart", sender, target);
    root.registerClassOf<TXAct_ZKCtGmCmNotSt>("TXAct_ZKCtGmCmNotSt", sender, target);
    root.registerClassOf<TXAct_ZKDbScrIsAgree>("TXAct_ZKDbScrIsAgree", sender, target);
    root.registerClassOf<TXAct_ZKCtGmCmRm_GO>("TXAct_ZKCtGmCmRm_GO", sender, target);
    root.registerClassOf<TXAct_ZKCtGmGoStn_GO>("TXAct_ZKCtGmGoStn_GO", sender, target);
    root.registerClassOf<TXAct_ZKCtGmAppClac_Go>("TXAct_ZKCtGmAppClac_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmRspClac_Go>("TXAct_ZKCtGmRspClac_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmClDead_Go>("TXAct_ZKCtGmClDead_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmClDbLive_Go>("TXAct_ZKCtGmClDbLive_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmClOver_Go>("TXAct_ZKCtGmClOver_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmClResult_Go>("TXAct_ZKCtGmClResult_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmAgreeClRst_Go>("TXAct_ZKCtGmAgreeClRst_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmContinue_Go>("TXAct_ZKCtGmContinue_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmSurnd_Go>("TXAct_ZKCtGmSurnd_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmTmOFlow_Go>("TXAct_ZKCtGmTmOFlow_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmOver_Go>("TXAct_ZKCtGmOver_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmDsNetCmBack_Go>("TXAct_ZKCtGmDsNetCmBack_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmAppStdOff_Go>("TXAct_ZKCtGmAppStdOff_Go", sender, target);
    root.registerClassOf<TXAct_ZKCtGmAgreStdOff_Go>("TXAct_ZKCtGmAgreStdOff_Go", sender, target);
}
