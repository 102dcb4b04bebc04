/*
 * Translates between the server's messages and the client for watching a Go game, agreeing on a
 * rematch and reviewing a finished game. Outgoing text parameters become typed message bodies for
 * the sender; incoming bodies are read in full, checked and then handed to the watch target.
 * Notices that put a watcher into a room carry its whole state and go to the room opener instead.
 * Receivers return 0 even when they drop an unreadable message, so the return value does not show
 * whether a call was made. The classes have to be registered by name before the typed senders at
 * the end can reach them through their transaction codes.
 */
#include "GoWatchMessages.h"

#include "GoWireValues.h"

#include "client/net/TKXGONETUtils.h"
#include "client/net/GoRoomOps.h"

#include <optional>
#include <type_traits>

namespace {

using K = FieldKind;
using net::SequenceBuilder;

// The message type goes out beside the operation number. Plain is the default for the senders
// here.
constexpr qint32 kTypePlain = 0;
// The rematch answers go out with this type, which sets them apart from plain requests.
constexpr qint32 kTypeAnswer = 1;

// Rematch statuses.
constexpr qint32 kReGmSwap = 1;
constexpr qint32 kReGmSame = 2;
// The two handicap statuses differ in who gives the handicap, but sendReGameAnswer answers both
// with the same pair of codes.
constexpr qint32 kReGmOtherYd = 3;
constexpr qint32 kReGmSelfYd = 4;
// No receiver here reports this status; sendReGameAnswer still accepts it and treats it as
// kReGmSwap.
constexpr qint32 kReGmSwapAlso = 5;
// The side a handicap rematch names when the user gives the handicap.
constexpr qint32 kSideSelfGives = 2;

// Elements the watching-room notices need before they are read.
constexpr int kRunningLeast = 3;
constexpr int kFinishedLeast = 9;

using RoomCall = void (TKXGoWatchTarget::*)(qint32);
using UserCall = void (TKXGoWatchTarget::*)(qint32, const QString&);
using UserAnswerCall = void (TKXGoWatchTarget::*)(qint32, const QString&, bool);
using PointCall = void (TKXGoWatchTarget::*)(qint32, qint32, qint32, qint32);

// Every class of this unit: it sends through the sender and calls the target.
class WatchMessage : public TKXGONETTransActionBean {
public:
    // Both are kept as references, so the sender and the target must outlive every message object
    // built on them.
    WatchMessage(NetSender& sender, TKXGoWatchTarget& target) : sender_(sender), target_(target) {}
    // False tells the caller that nothing was sent. Classes that are only received keep this
    // default.
    bool do_SendTrs(const QStringList&) override { return false; }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }

protected:
    // The kinds stand in the order of the texts in p, since each text is converted by the kind at
    // its place.
    bool sendFields(qint32 op, const QStringList& p, std::initializer_list<FieldKind> kinds,
                    qint32 type = kTypePlain) const {
        return net::sendFields(sender_, NetSocket::Normal, op, p, kinds, type);
    }
    // [room, [first, x, y]] from room, first, x, y.
    bool sendTriple(qint32 op, const QStringList& p, FieldKind first) const {
        // The texts arrive flat but leave nested: 12, 1, 3, 15 with an integer first becomes [12,
        // [1, 3, 15]]. Fewer than four texts send nothing, and texts after the fourth are ignored.
        if (p.size() < 4) return false;
        // The kind of this value is the caller's choice: an integer for a trial stone, a string
        // for a mark's label.
        auto triple = TKXGONETUtils::crt_ParamValue(p[1], int(first));
        auto room = TKXGONETUtils::crt_ParamValue(p[0], int(K::Integer));
        auto x = TKXGONETUtils::crt_ParamValue(p[2], int(K::Integer));
        auto y = TKXGONETUtils::crt_ParamValue(p[3], int(K::Integer));
        // All four conversions are tested before anything is built, so one bad text means no
        // message rather than a partial one.
        if (!triple || !room || !x || !y) return false;
        SequenceBuilder inner;
        // The values are moved into the builder and must not be used afterwards. Their order here
        // is their order on the wire.
        inner.value(std::move(triple)).value(std::move(x)).value(std::move(y));
        SequenceBuilder body;
        body.value(std::move(room)).sequence(inner);
        return net::sendBody(sender_, NetSocket::Normal, op, body.build(), kTypePlain);
    }

    NetSender& sender_;
    TKXGoWatchTarget& target_;
};

// ---- Watching notices (received only)

// [room, user id]: a request, resignation, time-out or the end of marking;
// [room, user id, agree]: a player's answer.
template <auto Call>
class UserNotice : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    // The room and user are read for both forms; the type of Call then decides whether a third
    // element is expected.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const QString usid = r.string(1);
        // The choice is made at compile time because the two member types take different
        // arguments, and the branch not taken would not compile. A target method with a bool
        // parameter makes the agree flag required; without it, element 2 is not looked at.
        if constexpr (std::is_same_v<decltype(Call), UserAnswerCall>) {
            const bool agree = r.boolean(2);
            if (r.ok()) (target_.*Call)(roomid, usid, agree);
        } else {
            if (r.ok()) (target_.*Call)(roomid, usid);
        }
        return 0;
    }
};

// [room, point triple]: a marked group.
template <PointCall Call>
class PointNotice : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const auto point = goplay::readPoint(r, 1);
        // The point must be tested as well as the reader, because it is an optional and is
        // dereferenced in the call. The colour is passed last, after x and y.
        if (r.ok() && point) (target_.*Call)(roomid, point->pos_x, point->pos_y, point->st_color);
        return 0;
    }
};

// 721: [room, mover's id, base time left, periods left, point triple].
class TKXGONTAct_LKONGoStone final : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        // The mover's id is read for its check alone and then discarded; the target learns the
        // side from the stone's colour.
        r.string(1);
        const qint32 bstime = r.integer(2);
        const qint32 secct = r.integer(3);
        const auto point = goplay::readPoint(r, 4);
        // A clock value out of range drops the whole move, stone included, so the target does not
        // see a stone with unusable times.
        if (!r.ok() || !point || !goplay::isClockBase(bstime) || !goplay::isClockPeriods(secct)) return 0;
        // An exception from the target ends here, so the caller still gets its normal return value
        // and can go on with the next message.
        try {
            target_.net_LKONGoStone(roomid, bstime, secct, point->pos_x, point->pos_y, point->st_color);
        } catch (...) {
            // A move a watcher cannot show is dropped.
        }
        return 0;
    }
};

// 724: [room, base time left, periods left, user id].
class TKXGONTAct_LKONGoPass final : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const qint32 bstime = r.integer(1);
        const qint32 secct = r.integer(2);
        // The user id comes last on the wire but second in the target's call, so the two orders
        // must not be mixed up when either changes.
        const QString usid = r.string(3);
        if (r.ok() && goplay::isClockBase(bstime) && goplay::isClockPeriods(secct))
            target_.net_LKONGoPass(roomid, usid, bstime, secct);
        return 0;
    }
};

// 826: [room, winner, score].
class TKXGONTAct_LKONCalcResult final : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const QString winner = r.string(1);
        const QString score = r.string(2);
        // Winner and score are passed on as the texts received; they are not parsed or compared
        // with each other here.
        if (r.ok()) target_.net_LKONCalcResult(roomid, winner, score);
        return 0;
    }
};

// Makes a named class out of a template and one target method. A distinct class is needed for each
// notice because registration uses the class name as its key.
#define GO_WATCH_NOTICE(Name, Base, Call)  \
    class Name final : public Base<Call> { \
    public:                                \
        using Base::Base;                  \
    };
// UserNotice deduces the type of Call from the method itself, so a method named here must not be
// overloaded. The same deduction chooses between the forms with and without an answer.
GO_WATCH_NOTICE(TKXGONTAct_LKONAppRegRet, UserNotice, &TKXGoWatchTarget::net_LKONAppRegRet)
GO_WATCH_NOTICE(TKXGONTAct_LKONRespRegRet, UserNotice, &TKXGoWatchTarget::net_LKONRespRegRet)
GO_WATCH_NOTICE(TKXGONTAct_LKONGMSurrend, UserNotice, &TKXGoWatchTarget::net_LKONGMSurrend)
GO_WATCH_NOTICE(TKXGONTAct_LKONAppStdOff, UserNotice, &TKXGoWatchTarget::net_LKONAppStdOff)
GO_WATCH_NOTICE(TKXGONTAct_LKONRespStdOff, UserNotice, &TKXGoWatchTarget::net_LKONRespStdOff)
GO_WATCH_NOTICE(TKXGONTAct_LKONGMTimeFlow, UserNotice, &TKXGoWatchTarget::net_LKONGMTimeFlow)
GO_WATCH_NOTICE(TKXGONTAct_LKONAPPCalc, UserNotice, &TKXGoWatchTarget::net_LKONAPPCalc)
GO_WATCH_NOTICE(TKXGONTAct_LKONRespCalc, UserNotice, &TKXGoWatchTarget::net_LKONRespCalc)
GO_WATCH_NOTICE(TKXGONTAct_LKONStoneMarkDead, PointNotice, &TKXGoWatchTarget::net_LKONStoneMarkDead)
GO_WATCH_NOTICE(TKXGONTAct_LKONStoneMarkDBAlive, PointNotice, &TKXGoWatchTarget::net_LKONStoneMarkDBAlive)
GO_WATCH_NOTICE(TKXGONTAct_LKONCalcOver, UserNotice, &TKXGoWatchTarget::net_LKONCalcOver)
GO_WATCH_NOTICE(TKXGONTAct_LKONCancelCalc, UserNotice, &TKXGoWatchTarget::net_LKONCancelCalc)

// ---- Rematch

// Sends [room, agree] (type 1) under SendOp; receives the question of a
// status, the room alone or, with WithSide, [room, side].
template <qint32 SendOp, qint32 Status, bool WithSide>
class ReGameAnswer : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    bool do_SendTrs(const QStringList& p) override {
        // The texts are the room and the agree flag, in the order in which sendReGameAnswer
        // supplies them.
        return sendFields(SendOp, p, {K::Integer, K::Boolean}, kTypeAnswer);
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // Without a side the body is a bare integer and not a list, so it is read directly and no
        // BodyReader is used. A body that is not an integer makes no call.
        if (!WithSide) {
            if (const auto roomid = serInteger(m.MSG_Body.get())) target_.dotrs_RecRMReGMQuery(*roomid, Status);
            return 0;
        }
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const qint32 side = r.integer(1);
        // The side decides the status here, not the Status parameter. Side 2 gives kReGmSelfYd,
        // which is 4; any other value gives kReGmOtherYd, which is 3.
        if (r.ok()) target_.dotrs_RecRMReGMQuery(roomid, side == kSideSelfGives ? kReGmSelfYd : kReGmOtherYd);
        return 0;
    }
};

// The owner's and the challenger's classes of a pair report the same status when received and
// differ only in the operation their answer is sent under.
class TKXGONTAct_RMREGMBWTRS final : public ReGameAnswer<goroomops::kOpOwnerAnswer, kReGmSwap, false> {
public:
    using ReGameAnswer::ReGameAnswer;
};
class TKXGONTAct_CHREGMBWTRS final : public ReGameAnswer<goroomops::kOpChallengerAnswer, kReGmSwap, false> {
public:
    using ReGameAnswer::ReGameAnswer;
};
class TKXGONTAct_RMREGMSAME final : public ReGameAnswer<goroomops::kOpOwnerAnswerSame, kReGmSame, false> {
public:
    using ReGameAnswer::ReGameAnswer;
};
class TKXGONTAct_CHREGMSAME final : public ReGameAnswer<goroomops::kOpChallengerAnswerSame, kReGmSame, false> {
public:
    using ReGameAnswer::ReGameAnswer;
};
// With a side expected, the status given here is not used by the receiver; it only fills the
// template's parameter.
class TKXGONTAct_RMREGMWITHYD final : public ReGameAnswer<goroomops::kOpOwnerAnswerHandicap, kReGmOtherYd, true> {
public:
    using ReGameAnswer::ReGameAnswer;
};
class TKXGONTAct_CHREGMWITHYD final : public ReGameAnswer<goroomops::kOpChallengerAnswerHandicap, kReGmOtherYd, true> {
public:
    using ReGameAnswer::ReGameAnswer;
};

// 615 / 1: [room, agree], the challenger's answer.
class TKXGONTAct_CHREGMRSP final : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const bool agree = r.boolean(1);
        // A refusal is delivered as well as a consent, so the target has to look at the flag
        // before it treats the rematch as agreed.
        if (r.ok()) target_.dotrs_RecCHRspReGM(roomid, agree);
        return 0;
    }
};

// 1901 (and 1941) / 616: the room. Received 617: the rematch starts;
// 618: [room, black player's id].
template <bool WithBlack>
class ReGameStart : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    bool do_SendTrs(const QStringList& p) override {
        // The room is the whole body, not a list of one element. An empty parameter list returns
        // false before first() is called, which needs at least one entry.
        return !p.isEmpty() && TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, kTypePlain, goroomops::kOpReGame,
                                                         p.first(), int(K::Integer));
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        if (!WithBlack) {
            // This form names no black player, so the target's overload with the room alone is
            // called.
            if (const auto roomid = serInteger(m.MSG_Body.get())) target_.dotrs_RspReGM(*roomid);
            return 0;
        }
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const QString black = r.string(1);
        // The second overload also carries the id of the player who takes black in the new game.
        if (r.ok()) target_.dotrs_RspReGM(roomid, black);
        return 0;
    }
};

// TKXGoWatchSender::sendReGame goes out under the code for this form.
class TKXGONTAct_REGAMENOYD final : public ReGameStart<false> {
public:
    using ReGameStart::ReGameStart;
};
class TKXGONTAct_REGAMEYD final : public ReGameStart<true> {
public:
    using ReGameStart::ReGameStart;
};

// ---- Review

// A mark triple [label, x, y] at index on a board of boardSize; an empty
// label or a point off the board fails.
std::optional<GoMarkTriple> readMark(BodyReader& r, int index, qint32 boardSize) {
    // The mark is a nested list, so it gets a reader of its own. Its failure is returned as an
    // empty optional, which callers must test besides the outer reader.
    BodyReader triple = r.sequence(index);
    const QString label = triple.string(0);
    GoMarkTriple mark;
    mark.pos_x = triple.integer(1);
    mark.pos_y = triple.integer(2);
    if (!triple.ok()) return std::nullopt;
    // Coordinates count from 0, so on a board of 19 the values 0 to 18 pass and 19 fails. The
    // empty label is refused here because front() below needs a character.
    if (label.isEmpty() || mark.pos_x < 0 || mark.pos_y < 0 || mark.pos_x >= boardSize || mark.pos_y >= boardSize) {
        // The values were readable but not usable, so the outer reader is failed by hand; the
        // caller's later ok() test then refuses the message too.
        r.fail();
        return std::nullopt;
    }
    // One character is kept: the label "AB" is shown as "A".
    mark.adchr = label.front();
    return mark;
}


// Sends the room as the whole body (type 0) under SendOp.
class RoomSendMessage : public WatchMessage {
public:
    using WatchMessage::WatchMessage;

protected:
    // Shared by the review steps and the discussion switch, which differ in operation number and
    // receiving call. Only the first text is used.
    bool sendRoom(qint32 op, const QStringList& p) const {
        return !p.isEmpty() &&
               TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, kTypePlain, op, p.first(), int(K::Integer));
    }
};

// The room alone both ways: sent under SendOp, received calls Call.
template <qint32 SendOp, RoomCall Call>
class ReviewRoomStep : public RoomSendMessage {
public:
    using RoomSendMessage::RoomSendMessage;
    bool do_SendTrs(const QStringList& p) override { return sendRoom(SendOp, p); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // A step carries the room and nothing else, so the target has to work from the review
        // position it already holds.
        if (const auto roomid = serInteger(m.MSG_Body.get())) (target_.*Call)(*roomid);
        return 0;
    }
};

// The discussion opened (Begin) or closed: sent under SendOp, received as
// fupan_RecToDiscuss.
template <qint32 SendOp, bool Begin>
class DiscussSwitch : public RoomSendMessage {
public:
    using RoomSendMessage::RoomSendMessage;
    bool do_SendTrs(const QStringList& p) override { return sendRoom(SendOp, p); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // The message does not say whether the discussion opens or closes; that comes from the
        // class it arrived for, through Begin.
        if (const auto roomid = serInteger(m.MSG_Body.get())) target_.fupan_RecToDiscuss(*roomid, Begin);
        return 0;
    }
};

// Binds one operation to send and one target method to call when the same step is received. The
// class name again serves as the registration key.
#define GO_REVIEW_STEP(Name, Op, Call)                   \
    class Name final : public ReviewRoomStep<Op, Call> { \
    public:                                              \
        using ReviewRoomStep::ReviewRoomStep;            \
    };
GO_REVIEW_STEP(TKXGONTAct_FPANGOPRES, goroomops::kOpReviewBack, &TKXGoWatchTarget::fupan_RecDSGoPres)
GO_REVIEW_STEP(TKXGONTAct_FPANGOPRES5, goroomops::kOpReviewBack5, &TKXGoWatchTarget::fupan_RecDSGoPres5)
GO_REVIEW_STEP(TKXGONTAct_FPANGOSTART, goroomops::kOpReviewStart, &TKXGoWatchTarget::fupan_RecDSGoStart)
GO_REVIEW_STEP(TKXGONTAct_FPANGONEXT, goroomops::kOpReviewNext, &TKXGoWatchTarget::fupan_RecDSGoNext)
GO_REVIEW_STEP(TKXGONTAct_FPANGONEXT5, goroomops::kOpReviewNext5, &TKXGoWatchTarget::fupan_RecDSGoNext5)
GO_REVIEW_STEP(TKXGONTAct_FPANTOSTUDYPLAY, goroomops::kOpReviewStudyPlay, &TKXGoWatchTarget::fupan_RecDSToStudyPlay)
GO_REVIEW_STEP(TKXGONTAct_FPANTOSTUDYONLY, goroomops::kOpReviewStudyOnly, &TKXGoWatchTarget::fupan_RecDSToStudyOnly)
GO_REVIEW_STEP(TKXGONTAct_FPANCLRMARK, goroomops::kOpReviewClearMarks, &TKXGoWatchTarget::fupan_RecDSClrMarks)
GO_REVIEW_STEP(TKXGONTAct_FPANTORECPOWER, goroomops::kOpReviewTakePower, &TKXGoWatchTarget::fupan_RecUsOwnerRecPower)

// 1249: the room owner may open a discussion (received only).
class TKXGONTAct_FPANRMOWNERCANDIS final : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // This grants a possibility and changes no state by itself; the opening of a discussion
        // arrives through DiscussSwitch.
        if (const auto roomid = serInteger(m.MSG_Body.get())) target_.fupan_RecCanDiscuss(*roomid);
        return 0;
    }
};

// The two classes call the same target method and differ in the flag, so the target handles
// opening and closing in one place.
class TKXGONTAct_FPANDISCUSSBEGIN final : public DiscussSwitch<goroomops::kOpReviewBegin, true> {
public:
    using DiscussSwitch::DiscussSwitch;
};
class TKXGONTAct_FPANDISCUSSOVER final : public DiscussSwitch<goroomops::kOpReviewOver, false> {
public:
    using DiscussSwitch::DiscussSwitch;
};

// 2308 / 1262: [room, move index]; a negative index means the start.
class TKXGONTAct_FPANGOJUMP final : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendFields(goroomops::kOpReviewJump, p, {K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const qint32 index = r.integer(1);
        // The lowest index accepted is -1, for the position before the first move, and the highest
        // is kMaxGameMoves itself. An index of -2 is dropped. Whether the room's game has that
        // many moves is left to the target.
        if (r.ok() && index >= -1 && index <= goplay::kMaxGameMoves) target_.fupan_RecDSGoJump(roomid, index);
        return 0;
    }
};

// 2311 / 1268: [room, point triple], a trial stone.
class TKXGONTAct_FPANADDSTONE final : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    // The second text travels as an integer, whereas a mark sends a string in the same place; the
    // rest of the layout is shared.
    bool do_SendTrs(const QStringList& p) override { return sendTriple(goroomops::kOpReviewStone, p, K::Integer); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const auto point = goplay::readPoint(r, 1);
        if (r.ok() && point) target_.fupan_RecDSAddStone(roomid, point->pos_x, point->pos_y, point->st_color);
        return 0;
    }
};

// 2312 / 1270: [room, mark triple]; the first character of the label shows.
class TKXGONTAct_FPANADDMARK final : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    bool do_SendTrs(const QStringList& p) override { return sendTriple(goroomops::kOpReviewMark, p, K::String); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        // The message does not tell the room's board size, so the point is held against the
        // largest board. A point beyond a smaller board still reaches the target.
        const auto mark = readMark(r, 1, goplay::kMaxBoardSize);
        if (r.ok() && mark) target_.fupan_RecDSAddMark(roomid, mark->pos_x, mark->pos_y, mark->adchr);
        return 0;
    }
};

// 2314 / 1274: [room, user id], the lead handed on.
class TKXGONTAct_FPANTOSDPOWER final : public WatchMessage {
public:
    using WatchMessage::WatchMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendFields(goroomops::kOpReviewHandPower, p, {K::Integer, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const QString usid = r.string(1);
        // The target receives the id of the user who now leads and has to compare it with its own
        // user.
        if (r.ok()) target_.fupan_RecToOwnDiscuss(roomid, usid);
        return 0;
    }
};


// ---- Watching rooms filled by the server

// Opens rooms through the opener; sends nothing.
class OpenerMessage : public TKXGONETTransActionBean {
public:
    // Takes the opener alone, without a sender, and keeps it by reference; the opener must outlive
    // the message object.
    explicit OpenerMessage(TKXGoWatchRoomOpener& opener) : opener_(opener) {}
    bool do_SendTrs(const QStringList&) override { return false; }

protected:
    TKXGoWatchRoomOpener& opener_;
};

// The conditions at index with their room; false when unreadable.
bool readRuleAt(BodyReader& r, int index, GoWatchFinishedGame& game) {
    // The conditions are a nested list that also holds the room number, which is stored in
    // game.roomid along the way.
    BodyReader conditions = r.sequence(index);
    const auto rule = r.ok() ? goplay::readConditions(conditions, game.roomid) : std::nullopt;
    if (!rule) {
        // Failing the outer reader makes a later ok() test refuse the message even if a caller
        // overlooks the false returned here.
        r.fail();
        return false;
    }
    game.gmrule = *rule;
    return true;
}

// Elements 0 to 9 of a finished game's notice (908) into game; false when
// one is missing, of another kind or out of range.
bool readFinished(BodyReader& r, GoWatchFinishedGame& game) {
    // The conditions have to come first: they give the board size, game_road, against which the
    // stones are read below.
    if (!readRuleAt(r, 0, game)) return false;
    game.bknick = r.string(1);
    game.bklevel = r.integer(2);
    game.wtnick = r.string(3);
    game.wtlevel = r.integer(4);
    game.winner = r.string(5);
    game.winscor = r.string(6);
    BodyReader stones = r.sequence(7);
    const auto strec = goplay::readStones(stones, game.gmrule.game_road, goplay::kMaxGameMoves, true);
    BodyReader users = r.sequence(8);
    const auto uslist = goplay::readUserIds(users);
    game.rmowner = r.string(9);
    // The remaining reads run to the end and are judged once. The optionals are tested before they
    // are dereferenced, and on failure the caller must discard game, which is partly filled by
    // then.
    if (!r.ok() || !strec || !uslist) return false;
    game.strec = *strec;
    game.uslist = *uslist;
    return true;
}

// 905: a watcher enters a room whose game is being played.
class TKXGONTAct_RCGMRMBGN final : public OpenerMessage {
public:
    using OpenerMessage::OpenerMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        // Bodies that are far too short are turned away before any element is read; the remaining
        // elements are checked by the reads themselves.
        if (r.count() < kRunningLeast) return 0;
        // readRuleAt fills a finished game's record, so a temporary one is used and its room and
        // conditions are copied over.
        GoWatchFinishedGame head;
        if (!readRuleAt(r, 0, head)) return 0;
        GoWatchRunningGame game;
        game.roomid = head.roomid;
        game.gmrule = head.gmrule;
        BodyReader stones = r.sequence(1);
        const auto strec = goplay::readStones(stones, game.gmrule.game_road, goplay::kMaxGameMoves, true);
        BodyReader users = r.sequence(2);
        const auto uslist = goplay::readUserIds(users);
        game.rmowner = r.string(3);
        game.rmrival = r.string(4);
        game.bknick = r.string(5);
        game.bklevel = r.integer(6);
        game.wtnick = r.string(7);
        game.wtlevel = r.integer(8);
        game.owisBlack = r.boolean(9);
        game.bkbstm = r.integer(10);
        game.wtbstm = r.integer(11);
        game.bksecct = r.integer(12);
        game.wtsecct = r.integer(13);
        if (!r.ok() || !strec || !uslist) return 0;
        // Both players' base times and periods must be in range. One bad value keeps the room from
        // being opened, since its clocks could not be shown.
        if (!goplay::isClockBase(game.bkbstm) || !goplay::isClockBase(game.wtbstm) ||
            !goplay::isClockPeriods(game.bksecct) || !goplay::isClockPeriods(game.wtsecct))
            return 0;
        game.strec = *strec;
        game.uslist = *uslist;
        // The opener is called last, once the record is complete, so it does not have to deal with
        // missing parts.
        opener_.dotrs_GoCrtLkOnGmRmSAT(game);
        return 0;
    }
};

// 908: a watcher enters a room whose game is over.
class TKXGONTAct_RCGMRMOVER final : public OpenerMessage {
public:
    using OpenerMessage::OpenerMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        GoWatchFinishedGame game;
        // The count is tested first, and the short-circuit keeps readFinished from running on a
        // body that is too short.
        if (r.count() < kFinishedLeast || !readFinished(r, game)) return 0;
        opener_.dotrs_GoCrtLkOnGmRmOVR(game);
        return 0;
    }
};

// 1280 / 1281: a watcher enters a room whose finished game is under review:
// the finished game, who drives the board, the move shown; with trial play
// also the trial stones and the labels.
template <bool TrialPlay>
class ReviewRoomNotice : public OpenerMessage {
public:
    using OpenerMessage::OpenerMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        GoWatchFinishedGame game;
        if (r.count() < kFinishedLeast || !readFinished(r, game)) return 0;
        // Elements 0 to 9 are laid out as in a finished game's notice, so readFinished serves both
        // and the review's own elements start at 10.
        game.bdchuser = r.string(10);
        game.stidx = r.integer(11);
        // The index is limited on both sides, and negative values are let through to the opener.
        // The bound is the general maximum, not the number of moves in this game.
        if (!r.ok() || game.stidx < -goplay::kMaxGameMoves || game.stidx > goplay::kMaxGameMoves) return 0;
        game.trialPlay = TrialPlay;
        if (TrialPlay) {
            // Here the conditions are known, so marks and trial stones are checked against the
            // room's real board, not the largest one.
            const qint32 road = game.gmrule.game_road;
            BodyReader trial = r.sequence(12);
            const auto strecd = goplay::readStones(trial, road, goplay::kMaxStones);
            BodyReader marks = r.sequence(13);
            // The number of marks is limited before the loop, so an oversized list is refused
            // without being walked through.
            if (!r.ok() || !strecd || marks.count() > goplay::kMaxStones) return 0;
            for (int i = 0; i < marks.count(); ++i) {
                const auto mark = readMark(marks, i, road);
                // A single bad mark drops the whole notice; the room is not opened with some of
                // its labels missing.
                if (!mark) return 0;
                game.mkrecd.append(*mark);
            }
            game.strecd = *strecd;
        }
        // Both forms end in the same call. The opener tells them apart by trialPlay, and without
        // trial play the trial stones and marks are left unset.
        opener_.dotrs_GoCrtLkOnGmRmRStd(game);
        return 0;
    }
};

class TKXGONTAct_RCGMRMFuPanStudyOnly final : public ReviewRoomNotice<false> {
public:
    using ReviewRoomNotice::ReviewRoomNotice;
};
class TKXGONTAct_RCGMRMFuPanStudyPlay final : public ReviewRoomNotice<true> {
public:
    using ReviewRoomNotice::ReviewRoomNotice;
};

// Senders take their parameters as texts, so the room number is written in decimal and converted
// back when the body is built.
QString roomText(qint32 roomid) { return QString::number(roomid); }

}  // namespace

// ---- Typed senders

bool TKXGoWatchSender::sendReGame(qint32 roomid) { return send(gowatch::kTrsReGameNoYd, {roomText(roomid)}); }

// The status picks the owner's code, and the challenger's is one higher. Status 4 gives 1922 for
// the owner and 1923 for the challenger; status 2 gives 1912 and 1913.
bool TKXGoWatchSender::sendReGameAnswer(qint32 roomid, qint32 status, bool isRoomOwner, bool agree) {
    qint32 owner = 0;
    switch (status) {
    case kReGmSwap:
    case kReGmSwapAlso: owner = 1902; break;
    case kReGmSame: owner = 1912; break;
    case kReGmOtherYd:
    case kReGmSelfYd: owner = 1922; break;
    // An unknown status sends nothing, as there is no code to answer it with.
    default: return false;
    }
    return send(isRoomOwner ? owner : owner + 1, {roomText(roomid), TKXGONETUtils::crt_SERBooleanStrPmt(agree)});
}

// Opening and closing are separate transaction codes, so the flag selects the code and is not
// sent.
bool TKXGoWatchSender::sendDiscuss(qint32 roomid, bool begin) {
    return send(begin ? gowatch::kTrsDiscussBegin : gowatch::kTrsDiscussOver, {roomText(roomid)});
}

bool TKXGoWatchSender::sendHandPower(qint32 roomid, const QString& usid) {
    // The room comes before the user id, matching the integer and string kinds the message class
    // converts them by.
    return send(gowatch::kTrsHandPower, {roomText(roomid), usid});
}

bool TKXGoWatchSender::sendTakePower(qint32 roomid) { return send(gowatch::kTrsTakePower, {roomText(roomid)}); }

// Has to run before messages of these classes can be created by name. Notices within a room get
// the sender and the target; those that open a room get the opener.
void registerGoWatchMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGoWatchTarget& target,
                             TKXGoWatchRoomOpener& opener) {
// The key is the spelling of the class name, so renaming a class also changes the name it is found
// under.
#define GO_WATCH_REGISTER(Name) root.registerClassOf<Name>(#Name, sender, target)
    GO_WATCH_REGISTER(TKXGONTAct_LKONGoStone);
    GO_WATCH_REGISTER(TKXGONTAct_LKONAppRegRet);
    GO_WATCH_REGISTER(TKXGONTAct_LKONRespRegRet);
    GO_WATCH_REGISTER(TKXGONTAct_LKONGoPass);
    GO_WATCH_REGISTER(TKXGONTAct_LKONGMSurrend);
    GO_WATCH_REGISTER(TKXGONTAct_LKONAppStdOff);
    GO_WATCH_REGISTER(TKXGONTAct_LKONRespStdOff);
    GO_WATCH_REGISTER(TKXGONTAct_LKONGMTimeFlow);
    GO_WATCH_REGISTER(TKXGONTAct_LKONAPPCalc);
    GO_WATCH_REGISTER(TKXGONTAct_LKONRespCalc);
    GO_WATCH_REGISTER(TKXGONTAct_LKONStoneMarkDead);
    GO_WATCH_REGISTER(TKXGONTAct_LKONStoneMarkDBAlive);
    GO_WATCH_REGISTER(TKXGONTAct_LKONCalcOver);
    GO_WATCH_REGISTER(TKXGONTAct_LKONCalcResult);
    GO_WATCH_REGISTER(TKXGONTAct_LKONCancelCalc);
    GO_WATCH_REGISTER(TKXGONTAct_RMREGMBWTRS);
    GO_WATCH_REGISTER(TKXGONTAct_CHREGMBWTRS);
    GO_WATCH_REGISTER(TKXGONTAct_RMREGMSAME);
    GO_WATCH_REGISTER(TKXGONTAct_CHREGMSAME);
    GO_WATCH_REGISTER(TKXGONTAct_RMREGMWITHYD);
    GO_WATCH_REGISTER(TKXGONTAct_CHREGMWITHYD);
    GO_WATCH_REGISTER(TKXGONTAct_CHREGMRSP);
    GO_WATCH_REGISTER(TKXGONTAct_REGAMENOYD);
    GO_WATCH_REGISTER(TKXGONTAct_REGAMEYD);
    GO_WATCH_REGISTER(TKXGONTAct_FPANRMOWNERCANDIS);
    GO_WATCH_REGISTER(TKXGONTAct_FPANDISCUSSBEGIN);
    GO_WATCH_REGISTER(TKXGONTAct_FPANDISCUSSOVER);
    GO_WATCH_REGISTER(TKXGONTAct_FPANGOPRES);
    GO_WATCH_REGISTER(TKXGONTAct_FPANGOPRES5);
    GO_WATCH_REGISTER(TKXGONTAct_FPANGOSTART);
    GO_WATCH_REGISTER(TKXGONTAct_FPANGONEXT);
    GO_WATCH_REGISTER(TKXGONTAct_FPANGONEXT5);
    GO_WATCH_REGISTER(TKXGONTAct_FPANGOJUMP);
    GO_WATCH_REGISTER(TKXGONTAct_FPANTOSTUDYPLAY);
    GO_WATCH_REGISTER(TKXGONTAct_FPANTOSTUDYONLY);
    GO_WATCH_REGISTER(TKXGONTAct_FPANADDSTONE);
    GO_WATCH_REGISTER(TKXGONTAct_FPANADDMARK);
    GO_WATCH_REGISTER(TKXGONTAct_FPANCLRMARK);
    GO_WATCH_REGISTER(TKXGONTAct_FPANTOSDPOWER);
    GO_WATCH_REGISTER(TKXGONTAct_FPANTORECPOWER);
#undef GO_WATCH_REGISTER
    // These four are built from the opener alone, so they do not fit the macro above. Their keys
    // are written out and must be kept equal to the class names by hand.
    root.registerClassOf<TKXGONTAct_RCGMRMBGN>("TKXGONTAct_RCGMRMBGN", opener);
    root.registerClassOf<TKXGONTAct_RCGMRMOVER>("TKXGONTAct_RCGMRMOVER", opener);
    root.registerClassOf<TKXGONTAct_RCGMRMFuPanStudyOnly>("TKXGONTAct_RCGMRMFuPanStudyOnly", opener);
    root.registerClassOf<TKXGONTAct_RCGMRMFuPanStudyPlay>("TKXGONTAct_RCGMRMFuPanStudyPlay", opener);
}
