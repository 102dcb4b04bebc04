/*
 * Translates chess game traffic between plain values and the handler TKXIChsTrsBean. On the way
 * out, do_SendTrs turns a list of texts into typed values and passes them with an op code to the
 * handler's sender. On the way in, do_ReceiveTrs picks values from the body by position and calls
 * a dotrs_ method of the handler only after the reads have succeeded. Layouts shared by several
 * messages sit in the ichsblocks helpers, and small templates take op codes and handler methods as
 * parameters. The message classes add no fields of their own; the two register functions at the
 * end tie them to their names.
 */
#include "IChsPlayMessages.h"
#include "client/net/IChessOps.h"

#include <optional>

using ichess::KXIC_MOVPOS;
using ichess::TKXIChsGameRuleInfo;

namespace {

using K = FieldKind;

// Returned by the receive methods for rule blocks when the body has too few values. A body that is
// long enough but holds bad values is dropped with the return value 0 instead, so the two cases
// look different to the caller.
constexpr qint32 kShortBody = 1001;
// The tests use count() > kMaxListed, so 4096 entries still pass and 4097 reject the whole message
// before the loop starts. This bounds the work and memory that one received count can cause.
constexpr qsizetype kMaxListed = 4096;  // moves or users in one message

// An optional keeps a real 0 apart from a failed conversion. "0" gives 0, while an empty text,
// "12a" or "2147483648", which is beyond qint32, gives nothing.
std::optional<qint32> number(const QString& text) {
    bool ok = false;
    const qint32 v = text.toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

// The numbers of the texts from..to, or nothing when one is no number.
std::optional<QList<qint32>> numbers(const QStringList& params, std::initializer_list<int> at) {
    QList<qint32> out;
    for (int i : at) {
        // value(i) returns an empty text for an index past the end instead of failing, and
        // number() turns that into nothing. A list that is too short is therefore refused like one
        // with a bad number.
        const auto v = number(params.value(i));
        if (!v) return std::nullopt;
        out.append(*v);
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- blocks

namespace ichsblocks {

// Inserts the local user's id as the second value, so seven texts become eight values in the order
// readGoStone expects. With the texts 12, 300, 4, 1, 4, 3, 0 the body is 12, user id, 300, 4, 1,
// 4, 3, 0: room, mover, time left, source x and y, target x and y, promotion. Further texts are
// ignored, and one bad number means that nothing is sent.
bool sendGoStone(TKXIChsTrsBean& handler, qint32 op, const QStringList& p) {
    if (p.size() < 7) return false;
    const auto v = numbers(p, {0, 1, 2, 3, 4, 5, 6});
    if (!v) return false;
    net::SequenceBuilder body;
    body.integer((*v)[0]).string(handler.localUserId());
    for (int i = 1; i < 7; ++i) body.integer((*v)[i]);
    return net::sendBody(handler.sender(), NetSocket::Normal, op, body.build());
}

// Fills f while it reads and judges it only at the end, so after a false return f may hold partial
// or invalid values and must not be used.
bool readGoStone(const TKXGONETSERMessage& msg, GoStoneFields& f) {
    BodyReader r(msg);
    f.room = r.integer(0);
    f.mover = r.string(1);
    f.lefttime = r.integer(2);
    // The order in which the two arguments are evaluated is unspecified in C++. That does no harm
    // here because each read names its index instead of taking the next value.
    f.src = QPoint(r.integer(3), r.integer(4));
    f.dst = QPoint(r.integer(5), r.integer(6));
    f.pwchg = wirePromotion(r.integer(7));
    return r.ok() && ichess::isOnBoard(f.src) && ichess::isOnBoard(f.dst) && f.pwchg >= 0;
}

// Maps both codes for "no promotion" to KXIC_PROMOTE_NONE, so later code has a single value to
// compare with. Codes from queen to bishop pass unchanged, which needs those constants to form one
// unbroken range. Everything else becomes -2, which readGoStone and readMove reject with their >=
// 0 test; an accepted code must therefore not be negative.
qint32 wirePromotion(qint32 code) {
    if (code == ichess::KXIC_PROMOTE_NONE || code == ichess::KXIC_PROMOTE_NONE_SENT) return ichess::KXIC_PROMOTE_NONE;
    if (code >= ichess::KXIC_PROMOTE_QUEEN && code <= ichess::KXIC_PROMOTE_BISHOP) return code;
    return -2;
}

// Reads the layout that sendRule writes: the room, then a sequence of three times, then a sequence
// of game type, take-back count and colour. Both outputs are written before they are checked, so
// callers use them only after a true return.
bool readRule(BodyReader& seq, qint32& roomid, TKXIChsGameRuleInfo& rule) {
    roomid = seq.integer(0);
    BodyReader times = seq.sequence(1);
    BodyReader kinds = seq.sequence(2);
    rule.time_base = times.integer(0);
    rule.time_step = times.integer(1);
    rule.time_sec = times.integer(2);
    rule.game_type = kinds.integer(0);
    rule.regt_count = kinds.integer(1);
    rule.stone_col = kinds.integer(2);
    // times and kinds are not asked for their own state. The check relies on a failed read in
    // either of them showing up in the outer reader, so keep it after the last nested read.
    if (!seq.ok()) return false;
    // Zero is allowed for the times and for the take-back count. The colour must lie between
    // KXIC_COL_NONE and KXIC_COL_BLACK, both included, while game_type goes on to the receiver
    // without a range test.
    return rule.time_base >= 0 && rule.time_step >= 0 && rule.time_sec >= 0 && rule.regt_count >= 0 &&
           rule.stone_col >= ichess::KXIC_COL_NONE && rule.stone_col <= ichess::KXIC_COL_BLACK;
}

// A listed move has five integers: source x and y, target x and y, promotion. Unlike the body read
// by readGoStone it carries no room, mover or time, so the coordinates start at index 0.
bool readMove(BodyReader& seq, KXIC_MOVPOS& move) {
    move = KXIC_MOVPOS{QPoint(seq.integer(0), seq.integer(1)), QPoint(seq.integer(2), seq.integer(3))};
    move.pwn_chg = wirePromotion(seq.integer(4));
    return seq.ok() && ichess::isOnBoard(move.src_pos) && ichess::isOnBoard(move.dst_pos) && move.pwn_chg >= 0;
}

// Appends to moves without clearing it, so callers pass an empty list. After a false return the
// list may still hold the moves read before the bad one, and callers drop it as a whole.
bool readMoves(BodyReader& seq, QList<KXIC_MOVPOS>& moves) {
    // A value that is not a sequence is an error, whereas an empty sequence is valid and leaves
    // the list empty, as for a game without moves yet.
    if (!seq.isSequence() || seq.count() > kMaxListed) return false;
    for (int i = 0; i < seq.count(); ++i) {
        BodyReader block = seq.sequence(i);
        KXIC_MOVPOS move;
        // One bad move rejects the whole list. Skipping it would leave a gap and shift the number
        // of each later move.
        if (!readMove(block, move)) return false;
        moves.append(move);
    }
    return seq.ok();
}

// Follows the same rules as readMoves, but strings have no range to test, so a single ok() after
// the loop decides. Until then the list may contain the result of a failed read.
bool readUsers(BodyReader& seq, QStringList& users) {
    if (!seq.isSequence() || seq.count() > kMaxListed) return false;
    for (int i = 0; i < seq.count(); ++i) users.append(seq.string(i));
    return seq.ok();
}

}  // namespace ichsblocks

using namespace ichsblocks;

namespace {

// A Sequence body's Integer room and the room of a single Integer body.
std::optional<qint32> roomOf(const TKXGONETSERMessage& msg) { return serInteger(msg.MSG_Body.get()); }

// ---------------------------------------------------------------- application and rooms

// 30001 / 30003: the user applied to. Received 30004: an application.
class TKXGONTAct_IChsGameApply final : public IChsFieldsMessage<ichessops::kOpApply, 0, -1, K::String> {
public:
    using IChsFieldsMessage::IChsFieldsMessage;
    // Replaces the inherited send: the first text goes out as one String value, matching the
    // receiving side, which also reads the body as a single string. The isEmpty() test must come
    // first because first() may not be called on an empty list. Further texts are ignored.
    bool do_SendTrs(const QStringList& p) override {
        return !p.isEmpty() && TKXGONETUtils::do_SendMsg(handler().sender(), NetSocket::Normal, 0, ichessops::kOpApply,
                                                         p.first(), int(K::String));
    }
    // If the body is not a single string, serString yields nothing and the message is ignored,
    // still with the return value 0.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        if (const auto userid = serString(msg.MSG_Body.get())) handler().dotrs_IChsRecGMApply(*userid);
        return 0;
    }
};

// 30002 / 30005: answer code, applicant. Received 30006: the answer.
class TKXGONTAct_IChsRspGameApply final : public IChsFieldsMessage<ichessops::kOpAnswer, 0, -1, K::Integer, K::String> {
public:
    using IChsFieldsMessage::IChsFieldsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 code = r.integer(0);
        const QString userid = r.string(1);
        // The received answer has a third value, a Boolean, that the sent form of two fields does
        // not have. It is required: without it the handler is not called.
        const bool candbscr = r.boolean(2);
        if (r.ok()) handler().dotrs_IChsRecGMResponse(code, userid, candbscr);
        return 0;
    }
};

// 30003 / 30008: the kind of the agreed game and the user; exactly two texts.
class TXAct_GmTpSel_IC final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    bool do_SendTrs(const QStringList& p) override {
        // The kinds pair with the texts by position: the first text goes out as an Integer, the
        // second as a String.
        return TKXGONETUtils::do_SendMsg(handler().sender(), NetSocket::Normal, 0, ichessops::kOpGameKind, p,
                                         {int(K::Integer), int(K::String)});
    }
};

// Received 30007: the room of a paired game.
class TKXGONTAct_IChsCrtGameRoom final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        if (r.count() < 3) return 0;
        const qint32 room = r.integer(0);
        const qint32 gametype = r.integer(1);
        const QString owner = r.string(2);
        const QString challenger = r.string(3);
        if (r.ok()) handler().dotrs_CrtIChsGameRoom(room, gametype, owner, challenger);
        return 0;
    }
};

// 30040 / 30200: description, locked, password. Received 30201: the new room.
class TKXAct_ICHSCRTGMRM final
    : public IChsFieldsMessage<ichessops::kOpCreateRoom, 0, -1, K::String, K::Boolean, K::String> {
public:
    using IChsFieldsMessage::IChsFieldsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        // The optional is tested, not the number in it, so room 0 would be reported like any other
        // room.
        if (const auto room = roomOf(msg)) handler().dotrs_IChsCrtGmRm(*room);
        return 0;
    }
};

// 30042 / 30212: room, chosen second player. Received 30213: room, result.
class TKXAct_ICHSCRTGMRmRival final
    : public IChsFieldsMessage<ichessops::kOpChooseRival, 0, -1, K::Integer, K::String> {
public:
    using IChsFieldsMessage::IChsFieldsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const qint32 result = r.integer(1);
        if (r.ok()) handler().dotrs_IChsSetGmRmRival(room, result);
        return 0;
    }
};

// 30041 / 30210: school rooms; 30211: the teacher's new room [room, voice].
class TKXAct_ICHSCRTSCLRM final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    bool do_SendTrs(const QStringList& p) override {
        // There is one kind for each of the six texts. The size test runs first, so with fewer or
        // more texts sendFields is not called and the result is false.
        return p.size() == 6 &&
               net::sendFields(handler().sender(), NetSocket::Normal, ichessops::kOpCreateSchoolRoom, p,
                               {K::String, K::Boolean, K::String, K::Integer, K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const bool voice = r.boolean(1);
        if (r.ok()) handler().dotrs_IChsCrtSCLRm(room, voice);
        return 0;
    }
};

// ---------------------------------------------------------------- conditions and colours

// A rule block from seven texts: room; base, per-move and byo-yomi times;
// game type, take-backs, colour.
bool sendRule(NetSender& sender, qint32 op, qint32 msgType, const QStringList& p) {
    // Texts after the seventh are ignored. All seven are converted before the body is started, so
    // a bad number never leaves a half-built message behind.
    if (p.size() < 7) return false;
    const auto v = numbers(p, {0, 1, 2, 3, 4, 5, 6});
    if (!v) return false;
    net::SequenceBuilder body;
    // The nesting must stay in step with readRule. The texts 7, 600, 10, 30, 1, 3, 0 become [7,
    // [600, 10, 30], [1, 3, 0]].
    body.integer((*v)[0])
        .sequence(net::SequenceBuilder().integer((*v)[1]).integer((*v)[2]).integer((*v)[3]))
        .sequence(net::SequenceBuilder().integer((*v)[4]).integer((*v)[5]).integer((*v)[6]));
    return net::sendBody(sender, NetSocket::Normal, op, body.build(), msgType);
}

// A received rule block: fewer than three values is reported as 1001.
template <void (TKXIChsTrsBean::*Receiver)(qint32, const TKXIChsGameRuleInfo&)>
qint32 receiveRule(TKXIChsTrsBean& handler, const TKXGONETSERMessage& msg) {
    BodyReader r(msg);
    // Only the outer values are counted: the room and the two nested sequences make three, however
    // many numbers the sequences hold.
    if (r.count() < 3) return kShortBody;
    qint32 room = 0;
    TKXIChsGameRuleInfo rule;
    // The handler method is a template argument, so new and changed conditions share this code and
    // differ only in the method called. It runs only when readRule accepted the entire block.
    if (readRule(r, room, rule)) (handler.*Receiver)(room, rule);
    return 0;
}

// 30010 / 30051: conditions proposed. Received 30052.
class TKXAct_IChsGmConsult final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    bool do_SendTrs(const QStringList& p) override {
        // Same block as TKXAct_IChsGmCstEdit sends, but with message type 0 and another op code.
        return sendRule(handler().sender(), ichessops::kOpConditions, 0, p);
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        return receiveRule<&TKXIChsTrsBean::dotrs_IChsRecGmConsult>(handler(), msg);
    }
};

// 30011 / 30053, type 1: 0 agreed or 1 refused, room. Received 30053.
class TKXAct_IChsGmCstResult final
    : public IChsFieldsMessage<ichessops::kOpConsultAnswer, 1, -1, K::Integer, K::Integer> {
public:
    using IChsFieldsMessage::IChsFieldsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 result = r.integer(0);
        const qint32 room = r.integer(1);
        // The wire has the result first and the room second; the handler takes them the other way
        // round. The code is also turned into a flag: 0 becomes true, while 1 or any other number
        // becomes false.
        if (r.ok()) handler().dotrs_IChsRecGmConsultResult(room, result == 0);
        return 0;
    }
};

// 30012 / 30054, type 1: changed conditions. Received 30054.
class TKXAct_IChsGmCstEdit final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendRule(handler().sender(), ichessops::kOpConsultEdit, 1, p);
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        return receiveRule<&TKXIChsTrsBean::dotrs_IChsRecEditGmConsult>(handler(), msg);
    }
};

// Received 30058 (watchers): white, black, rule block.
class TKXAct_ICHSGMRMConsultLKON final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        // Counts the two names and the rule block as three values. The room is not among them,
        // because it is the first value inside the block.
        if (r.count() < 3) return kShortBody;
        const QString white = r.string(0);
        const QString black = r.string(1);
        BodyReader block = r.sequence(2);
        qint32 room = 0;
        TKXIChsGameRuleInfo rule;
        // Two checks are needed: readRule judges the block, and r.ok() covers the two names read
        // from the outer body. readRule has to run first, since it also supplies the room.
        if (readRule(block, room, rule) && r.ok()) handler().dotrs_IChsRecGmConsultLKON(room, white, black, rule);
        return 0;
    }
};

// 30013 / 30056: room, the player of white. Received 30057.
class TKXAct_IChsGmStCol final : public IChsFieldsMessage<ichessops::kOpFirstMover, 0, -1, K::Integer, K::String> {
public:
    using IChsFieldsMessage::IChsFieldsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const QString white = r.string(1);
        if (r.ok()) handler().dotrs_IChsRecStCol(room, white);
        return 0;
    }
};

// ---------------------------------------------------------------- the game

// 30020 / 30101: room, the local user, time left, source, target, promotion.
void recvPlayMove(TKXIChsTrsBean& h, const ichsblocks::GoStoneFields& f) {
    // The handler takes the mover before the room, while the message has the room first. Passing
    // the fields by name keeps this swap in one place.
    h.dotrs_IChsGMGoStoneByOther(f.mover, f.room, f.lefttime, f.src, f.dst, f.pwchg);
}
using TKXAct_IChsGmGoStone = IChsGoStoneMessage<ichessops::kOpMove, recvPlayMove>;

// Players' form: a single Integer room; watchers' form: room, user.
template <qint32 Op, void (TKXIChsTrsBean::*Player)(qint32), void (TKXIChsTrsBean::*Watcher)(qint32, const QString&)>
class IChsAskMessage : public IChsRoomMessage<Op> {
public:
    using IChsRoomMessage<Op>::IChsRoomMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        // The form of the body, not the op code or the class, decides who is told. A body that is
        // just 12 calls Player(12); a sequence 12, "u1" gives no single integer, falls through and
        // calls Watcher(12, "u1").
        if (const auto room = roomOf(msg)) {
            (this->handler().*Player)(*room);
            return 0;
        }
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const QString user = r.string(1);
        if (r.ok()) (this->handler().*Watcher)(room, user);
        return 0;
    }
};

// Players' form: room, Boolean; watchers' form: room, user, Boolean.
template <qint32 Op, void (TKXIChsTrsBean::*Player)(qint32, bool),
          void (TKXIChsTrsBean::*Watcher)(qint32, const QString&, bool)>
class IChsAnswerMessage : public IChsFieldsMessage<Op, 0, 1, K::Integer, K::Boolean> {
public:
    using IChsFieldsMessage<Op, 0, 1, K::Integer, K::Boolean>::IChsFieldsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        // Looks at the kind of the second value before reading it, so that the wrong form is not
        // tried first and r is not left in a failed state. 12, true goes to Player; 12, "u1", true
        // goes to Watcher, with the Boolean one place later.
        if (r.kindAt(1) == SER_TAG_STRING) {
            const QString user = r.string(1);
            const bool isgree = r.boolean(2);
            if (r.ok()) (this->handler().*Watcher)(room, user, isgree);
            return 0;
        }
        const bool isgree = r.boolean(1);
        if (r.ok()) (this->handler().*Player)(room, isgree);
        return 0;
    }
};

// The handler overloads each of these names for players and watchers. The declared type of each
// constant picks the overload: the versions with the extra QString, ending in Lk, are those for
// watchers.
constexpr void (TKXIChsTrsBean::*kRegApp)(qint32) = &TKXIChsTrsBean::dotrs_IChsRecRegApp;
constexpr void (TKXIChsTrsBean::*kRegAppLk)(qint32, const QString&) = &TKXIChsTrsBean::dotrs_IChsRecRegApp;
constexpr void (TKXIChsTrsBean::*kRegRst)(qint32, bool) = &TKXIChsTrsBean::dotrs_IChsRecRegRst;
constexpr void (TKXIChsTrsBean::*kRegRstLk)(qint32, const QString&, bool) = &TKXIChsTrsBean::dotrs_IChsRecRegRst;
constexpr void (TKXIChsTrsBean::*kOffApp)(qint32) = &TKXIChsTrsBean::dotrs_IChsRecStdOffApp;
constexpr void (TKXIChsTrsBean::*kOffAppLk)(qint32, const QString&) = &TKXIChsTrsBean::dotrs_IChsRecStdOffApp;
constexpr void (TKXIChsTrsBean::*kOffRst)(qint32, bool) = &TKXIChsTrsBean::dotrs_IChsRecStdOffRst;
constexpr void (TKXIChsTrsBean::*kOffRstLk)(qint32, const QString&, bool) = &TKXIChsTrsBean::dotrs_IChsRecStdOffRst;

// 30021 / 30102: take-back asked. Received 30102 (players), 30122 (watchers).
class TKXAct_IChsGmRegApp final : public IChsAskMessage<ichessops::kOpRegApp, kRegApp, kRegAppLk> {
public:
    using IChsAskMessage::IChsAskMessage;
};
// Receives exactly as TKXAct_IChsGmRegApp does, including both body forms, so either class reaches
// the right overload. Only sending differs.
class TKXAct_IChsGmRegAppLKON final : public IChsAskMessage<ichessops::kOpRegApp, kRegApp, kRegAppLk> {
public:
    using IChsAskMessage::IChsAskMessage;
    // Returns false without touching the sender, so a take-back request cannot go out under the
    // watchers' name.
    bool do_SendTrs(const QStringList&) override { return false; }
};

// 30022 / 30103: room, granted ("1" only). Received 30103, 30123.
class TKXAct_IChsGmRegRsp final : public IChsAnswerMessage<ichessops::kOpRegAnswer, kRegRst, kRegRstLk> {
public:
    using IChsAnswerMessage::IChsAnswerMessage;
};
// Watchers' twin of TKXAct_IChsGmRegRsp: the same reading of both forms, with sending switched
// off.
class TKXAct_IChsGmRegRspLKON final : public IChsAnswerMessage<ichessops::kOpRegAnswer, kRegRst, kRegRstLk> {
public:
    using IChsAnswerMessage::IChsAnswerMessage;
    bool do_SendTrs(const QStringList&) override { return false; }
};

// 30024 / 30108: draw offered. Received 30108, 30128.
class TKXAct_IChsGmStdOffApp final : public IChsAskMessage<ichessops::kOpDrawApp, kOffApp, kOffAppLk> {
public:
    using IChsAskMessage::IChsAskMessage;
};
// Receives draw offers like TKXAct_IChsGmStdOffApp; the override below only stops it from sending
// one.
class TKXAct_IChsGmStdOffAppLKON final : public IChsAskMessage<ichessops::kOpDrawApp, kOffApp, kOffAppLk> {
public:
    using IChsAskMessage::IChsAskMessage;
    bool do_SendTrs(const QStringList&) override { return false; }
};

// 30025 / 30109: room, accepted ("1" only). Received 30109, 30129.
class TKXAct_IChsGmStdOffRsp final : public IChsAnswerMessage<ichessops::kOpDrawAnswer, kOffRst, kOffRstLk> {
public:
    using IChsAnswerMessage::IChsAnswerMessage;
};
// Receives answers to a draw offer in both forms, but cannot give an answer itself.
class TKXAct_IChsGmStdOffRspLKON final : public IChsAnswerMessage<ichessops::kOpDrawAnswer, kOffRst, kOffRstLk> {
public:
    using IChsAnswerMessage::IChsAnswerMessage;
    bool do_SendTrs(const QStringList&) override { return false; }
};

// Requests with the room alone.
class TKXAct_IChsGmSurrender final : public IChsRoomMessage<ichessops::kOpSurrender> {
public:
    using IChsRoomMessage::IChsRoomMessage;
};
// This class and the four after it differ from TKXAct_IChsGmSurrender only in the op code. They
// state why the game should end and override no receive method; the message that a game is over is
// read by TKXAct_IChsGmOverRST.
class TKXAct_IChsGmTIMEOVFLOW final : public IChsRoomMessage<ichessops::kOpTimeOver> {
public:
    using IChsRoomMessage::IChsRoomMessage;
};
class TKXAct_IChsGmKILLKING final : public IChsRoomMessage<ichessops::kOpKillKing> {
public:
    using IChsRoomMessage::IChsRoomMessage;
};
class TKXAct_IChsGmBIHE final : public IChsRoomMessage<ichessops::kOpStalemate> {
public:
    using IChsRoomMessage::IChsRoomMessage;
};
class TKXAct_IChsGmRuleGeEq final : public IChsRoomMessage<ichessops::kOpRuleDraw> {
public:
    using IChsRoomMessage::IChsRoomMessage;
};
class TKXAct_IChsGmVTNRule final : public IChsRoomMessage<ichessops::kOpRuleLoss> {
public:
    using IChsRoomMessage::IChsRoomMessage;
};

// Received 30116: room, user, result code.
class TKXAct_IChsGmOverRST final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const QString user = r.string(1);
        // The result code is read as a string, not as an integer, and is handed on without being
        // interpreted.
        const QString result = r.string(2);
        if (r.ok()) handler().dotrs_IChsRecGmOver(room, user, result);
        return 0;
    }
};

// ---------------------------------------------------------------- watching and coming back

// Received 30203: room, users, owner; fewer than three values: ignored.
class TKXAct_ICHSGMRMRDY final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        if (r.count() < 3) return 0;
        const qint32 room = r.integer(0);
        BodyReader list = r.sequence(1);
        QStringList users;
        // The outcome is kept instead of returning at once, so the owner is read as well and a
        // single condition covers the list and the outer body.
        const bool listed = readUsers(list, users);
        const QString owner = r.string(2);
        if (listed && r.ok()) handler().dotrs_IChsCrtLkOnGmRmRDY(room, users, owner);
        return 0;
    }
};

// Rule block, moves and users at the head of a watching room's snapshot.
struct Snapshot {
    // The room comes from inside the rule block, so it is meaningful only after readSnapshot has
    // returned true.
    qint32 room = 0;
    TKXIChsGameRuleInfo rule;
    QList<KXIC_MOVPOS> moves;
    QStringList users;
};

// Uses the indexes 0 to 2 of the body, so callers read their own fields from index 3 on. The reads
// stop at the first part that fails, leaving the later ones empty; a snapshot that failed must be
// dropped as a whole.
bool readSnapshot(BodyReader& r, Snapshot& s) {
    BodyReader rule = r.sequence(0);
    BodyReader moves = r.sequence(1);
    BodyReader users = r.sequence(2);
    return readRule(rule, s.room, s.rule) && readMoves(moves, s.moves) && readUsers(users, s.users);
}

// Received 30202: a game running; fewer than eight values: ignored.
class TKXAct_ICHSGMRMSAT final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        if (r.count() < 8) return 0;
        Snapshot s;
        if (!readSnapshot(r, s)) return 0;
        const QString owner = r.string(3);
        const QString rival = r.string(4);
        const QString wtnick = r.string(5);
        const qint32 wtlev = r.integer(6);
        const QString bknick = r.string(7);
        const qint32 bklev = r.integer(8);
        const bool ownerWhite = r.boolean(9);
        const qint32 owntime = r.integer(10);
        const qint32 rivaltime = r.integer(11);
        // The wire pairs each nickname with its level, but the handler takes both nicknames first
        // and then both levels. The two levels have the same type, as have the two nicknames, so
        // the compiler would not notice a swap.
        if (r.ok())
            handler().dotrs_IChsCrtLkOnGmRmSAT(s.room, s.rule, s.moves, s.users, owner, rival, wtnick, bknick, wtlev,
                                               bklev, ownerWhite, owntime, rivaltime);
        return 0;
    }
};

// Received 30204: a game over; fewer than eight values: ignored.
class TKXAct_ICHSGMRMOVR final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        if (r.count() < 8) return 0;
        Snapshot s;
        if (!readSnapshot(r, s)) return 0;
        // The indexes differ from those for a running game: the nicknames follow directly after
        // the snapshot, and the owner comes last, after the result. No times are read here.
        const QString wtnick = r.string(3);
        const qint32 wtlev = r.integer(4);
        const QString bknick = r.string(5);
        const qint32 bklev = r.integer(6);
        const QString result = r.string(7);
        const QString owner = r.string(8);
        if (r.ok())
            handler().dotrs_IChsCrtLkOnGmRmOVR(s.room, s.rule, s.moves, s.users, wtnick, bknick, wtlev, bklev, result,
                                               owner);
        return 0;
    }
};

// Received 30215: the local user's interrupted game; fewer than ten values: ignored.
class TKXAct_ICHSDsCtGmSelf final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        if (r.count() < 10) return 0;
        const qint32 room = r.integer(0);
        const qint32 wttime = r.integer(1);
        const qint32 bktime = r.integer(2);
        const QString owner = r.string(3);
        const QString rival = r.string(4);
        // This flag is about the owner having black, whereas the messages for a running game and
        // for the other player's return carry ownerWhite. It is passed on as it is, so the handler
        // methods have to treat the two in opposite ways.
        const bool ownerBlack = r.boolean(5);
        const qint32 takebacks = r.integer(6);
        const qint32 drawOffers = r.integer(7);
        // The three blocks stand at the end of this body, at 8 to 10, so readSnapshot, which
        // expects them at 0 to 2, cannot be used.
        BodyReader ruleBlock = r.sequence(8);
        BodyReader moveList = r.sequence(9);
        BodyReader userList = r.sequence(10);
        // The rule block repeats a room because its layout is fixed. The value is read only to
        // satisfy readRule; the handler gets the room from index 0 of the body.
        qint32 ignoredRoom = 0;
        TKXIChsGameRuleInfo rule;
        QList<KXIC_MOVPOS> moves;
        QStringList users;
        // The game is restored completely or not at all: a bad rule, move, user or outer value
        // ends here before the handler hears of it.
        if (!readRule(ruleBlock, ignoredRoom, rule) || !readMoves(moveList, moves) || !readUsers(userList, users) ||
            !r.ok())
            return 0;
        handler().dotrs_IChsUsCmBackToGmSelf(room, wttime, bktime, owner, rival, ownerBlack, takebacks, drawOffers,
                                             rule, moves, users);
        return 0;
    }
};

// Received 30216: the other player came back; fewer than six values: ignored.
class TKXAct_ICHSDsCtGmOther final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        // The six values are exactly the indexes 0 to 5 read below, so a shorter body is dropped
        // before the first read.
        if (r.count() < 6) return 0;
        const qint32 room = r.integer(0);
        const QString user = r.string(1);
        const bool isOwner = r.boolean(2);
        const bool ownerWhite = r.boolean(3);
        const qint32 wttime = r.integer(4);
        const qint32 bktime = r.integer(5);
        if (r.ok()) handler().dotrs_IChsUsCmBackToGmOther(room, user, isOwner, ownerWhite, wttime, bktime);
        return 0;
    }
};

// ---------------------------------------------------------------- re-game

// Sends room, Boolean (false only for "0") with type 1; receives room and
// the game type (first form) or the player of white (second form).
template <qint32 Op>
class IChsReGmAnswer : public IChsFieldsMessage<Op, 1, -1, K::Integer, K::Boolean> {
public:
    using IChsFieldsMessage<Op, 1, -1, K::Integer, K::Boolean>::IChsFieldsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        // The kind of the second value selects the form: 12, "u1" reports the player of white
        // through the _CT method, while 12, 3 reports game type 3. The kind is checked first so
        // that neither form is read with the wrong type.
        if (r.kindAt(1) == SER_TAG_STRING) {
            const QString white = r.string(1);
            if (r.ok()) this->handler().dotrs_IChsRecQyReGm_CT(room, white);
            return 0;
        }
        const qint32 gametype = r.integer(1);
        if (r.ok()) this->handler().dotrs_IChsRecQyReGm(room, gametype);
        return 0;
    }
};

class TKXAct_ICHSOwnerReGm final : public IChsReGmAnswer<ichessops::kOpReGameOwnerAnswer> {
public:
    using IChsReGmAnswer::IChsReGmAnswer;
};
class TKXAct_ICHSRivalReGm final : public IChsReGmAnswer<ichessops::kOpReGameRivalAnswer> {
public:
    using IChsReGmAnswer::IChsReGmAnswer;
};
// The contest pair differs from the pair above only in the op code it sends. Which handler method
// runs on receipt depends on the body, so all four classes can read both forms.
class TKXAct_ICHSOwnerReGm_CT final : public IChsReGmAnswer<ichessops::kOpContestReGameOwnerAnswer> {
public:
    using IChsReGmAnswer::IChsReGmAnswer;
};
class TKXAct_ICHSRivalReGm_CT final : public IChsReGmAnswer<ichessops::kOpContestReGameRivalAnswer> {
public:
    using IChsReGmAnswer::IChsReGmAnswer;
};

// Sends the room; receives room and whether the re-game was accepted.
template <qint32 Op, void (TKXIChsTrsBean::*Receiver)(qint32, bool)>
class IChsReGmRequest : public IChsRoomMessage<Op> {
public:
    using IChsRoomMessage<Op>::IChsRoomMessage;
    // The reply is not shaped like the request: a room alone goes out, while a room and a Boolean
    // come back. Here the class fixes the handler method through Receiver, unlike in
    // IChsReGmAnswer, where the body decides.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const bool isok = r.boolean(1);
        if (r.ok()) (this->handler().*Receiver)(room, isok);
        return 0;
    }
};

class TKXAct_ICHSOwnerReqReGm final
    : public IChsReGmRequest<ichessops::kOpReGameAsk, &TKXIChsTrsBean::dotrs_IChsRecRspReGm> {
public:
    using IChsReGmRequest::IChsReGmRequest;
};
class TKXAct_ICHSOwnerReqReGm_CT final
    : public IChsReGmRequest<ichessops::kOpContestReGameAsk, &TKXIChsTrsBean::dotrs_IChsRecRspReGm_CT> {
public:
    using IChsReGmRequest::IChsReGmRequest;
};

// Received: the re-game starts for the players (a single room).
template <void (TKXIChsTrsBean::*Receiver)(qint32)>
class IChsReGmStart : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        // A body that is not a single integer is ignored. The plain and the contest start read the
        // same form and differ only in Receiver.
        if (const auto room = roomOf(msg)) (handler().*Receiver)(*room);
        return 0;
    }
};

class TKXAct_ICHSReGmStartRival final : public IChsReGmStart<&TKXIChsTrsBean::dotrs_IChsRecReGmStart> {
public:
    using IChsReGmStart::IChsReGmStart;
};
class TKXAct_ICHSReGmStartRival_CT final : public IChsReGmStart<&TKXIChsTrsBean::dotrs_IChsRecReGmStart_CT> {
public:
    using IChsReGmStart::IChsReGmStart;
};

// Received 30227: room, game type, white, black (watchers).
class TKXAct_ICHSReGmStartLKOn final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const qint32 gametype = r.integer(1);
        const QString white = r.string(2);
        const QString black = r.string(3);
        if (r.ok()) handler().dotrs_IChsRecReGmStartLKOn(room, gametype, white, black);
        return 0;
    }
};

// Received 30237: room, white, black (watchers).
class TKXAct_ICHSReGmStartLKOn_CT final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        // There is no game type in the contest form, so white and black sit one place earlier than
        // in TKXAct_ICHSReGmStartLKOn.
        const QString white = r.string(1);
        const QString black = r.string(2);
        if (r.ok()) handler().dotrs_IChsRecReGmStartLKOn_CT(room, white, black);
        return 0;
    }
};

// Ties a message class to the text under which the root knows it. The compiler does not compare T
// with the text, so when a class is added or renamed both must be kept in step by hand.
template <typename T>
void reg(TKXGONETTransActionRoot& root, const char* name, TKXIChsTrsBean& handler) {
    root.registerClassOf<T>(name, handler);
}

}  // namespace

// Registers the messages needed for playing and watching a game, all with the same handler. A new
// class of this kind needs its own line here, otherwise the root has no entry for its name. The
// school room class is left to registerIChsHallMessages.
void registerIChsPlayMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& h) {
    reg<TKXGONTAct_IChsGameApply>(root, "TKXGONTAct_IChsGameApply", h);
    reg<TKXGONTAct_IChsRspGameApply>(root, "TKXGONTAct_IChsRspGameApply", h);
    reg<TXAct_GmTpSel_IC>(root, "TXAct_GmTpSel_IC", h);
    reg<TKXGONTAct_IChsCrtGameRoom>(root, "TKXGONTAct_IChsCrtGameRoom", h);
    reg<TKXAct_IChsGmConsult>(root, "TKXAct_IChsGmConsult", h);
    reg<TKXAct_IChsGmCstResult>(root, "TKXAct_IChsGmCstResult", h);
    reg<TKXAct_IChsGmCstEdit>(root, "TKXAct_IChsGmCstEdit", h);
    reg<TKXAct_IChsGmStCol>(root, "TKXAct_IChsGmStCol", h);
    reg<TKXAct_IChsGmGoStone>(root, "TKXAct_IChsGmGoStone", h);
    reg<TKXAct_IChsGmRegApp>(root, "TKXAct_IChsGmRegApp", h);
    reg<TKXAct_IChsGmRegAppLKON>(root, "TKXAct_IChsGmRegAppLKON", h);
    reg<TKXAct_IChsGmRegRsp>(root, "TKXAct_IChsGmRegRsp", h);
    reg<TKXAct_IChsGmRegRspLKON>(root, "TKXAct_IChsGmRegRspLKON", h);
    reg<TKXAct_IChsGmSurrender>(root, "TKXAct_IChsGmSurrender", h);
    reg<TKXAct_IChsGmStdOffApp>(root, "TKXAct_IChsGmStdOffApp", h);
    reg<TKXAct_IChsGmStdOffAppLKON>(root, "TKXAct_IChsGmStdOffAppLKON", h);
    reg<TKXAct_IChsGmStdOffRsp>(root, "TKXAct_IChsGmStdOffRsp", h);
    reg<TKXAct_IChsGmStdOffRspLKON>(root, "TKXAct_IChsGmStdOffRspLKON", h);
    reg<TKXAct_IChsGmTIMEOVFLOW>(root, "TKXAct_IChsGmTIMEOVFLOW", h);
    reg<TKXAct_IChsGmKILLKING>(root, "TKXAct_IChsGmKILLKING", h);
    reg<TKXAct_IChsGmBIHE>(root, "TKXAct_IChsGmBIHE", h);
    reg<TKXAct_IChsGmRuleGeEq>(root, "TKXAct_IChsGmRuleGeEq", h);
    reg<TKXAct_IChsGmOverRST>(root, "TKXAct_IChsGmOverRST", h);
    reg<TKXAct_IChsGmVTNRule>(root, "TKXAct_IChsGmVTNRule", h);
    reg<TKXAct_ICHSCRTGMRM>(root, "TKXAct_ICHSCRTGMRM", h);
    reg<TKXAct_ICHSCRTGMRmRival>(root, "TKXAct_ICHSCRTGMRmRival", h);
    reg<TKXAct_ICHSGMRMConsultLKON>(root, "TKXAct_ICHSGMRMConsultLKON", h);
    reg<TKXAct_ICHSGMRMRDY>(root, "TKXAct_ICHSGMRMRDY", h);
    reg<TKXAct_ICHSGMRMSAT>(root, "TKXAct_ICHSGMRMSAT", h);
    reg<TKXAct_ICHSGMRMOVR>(root, "TKXAct_ICHSGMRMOVR", h);
    reg<TKXAct_ICHSDsCtGmSelf>(root, "TKXAct_ICHSDsCtGmSelf", h);
    reg<TKXAct_ICHSDsCtGmOther>(root, "TKXAct_ICHSDsCtGmOther", h);
    reg<TKXAct_ICHSOwnerReGm>(root, "TKXAct_ICHSOwnerReGm", h);
    reg<TKXAct_ICHSRivalReGm>(root, "TKXAct_ICHSRivalReGm", h);
    reg<TKXAct_ICHSOwnerReqReGm>(root, "TKXAct_ICHSOwnerReqReGm", h);
    reg<TKXAct_ICHSReGmStartRival>(root, "TKXAct_ICHSReGmStartRival", h);
    reg<TKXAct_ICHSReGmStartLKOn>(root, "TKXAct_ICHSReGmStartLKOn", h);
    reg<TKXAct_ICHSOwnerReGm_CT>(root, "TKXAct_ICHSOwnerReGm_CT", h);
    reg<TKXAct_ICHSRivalReGm_CT>(root, "TKXAct_ICHSRivalReGm_CT", h);
    reg<TKXAct_ICHSOwnerReqReGm_CT>(root, "TKXAct_ICHSOwnerReqReGm_CT", h);
    reg<TKXAct_ICHSReGmStartRival_CT>(root, "TKXAct_ICHSReGmStartRival_CT", h);
    reg<TKXAct_ICHSReGmStartLKOn_CT>(root, "TKXAct_ICHSReGmStartLKOn_CT", h);
}

// Registers a larger set for the hall: everything for play, plus the review, list, broadcast and
// contest groups and the class that creates school rooms. It already calls
// registerIChsPlayMessages, so calling both on the same root would register the play names twice.
void registerIChsHallMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& h) {
    registerIChsPlayMessages(root, h);
    registerIChsReviewMessages(root, h);
    registerIChsListMessages(root, h);
    reg<TKXAct_ICHSCRTSCLRM>(root, "TKXAct_ICHSCRTSCLRM", h);
    registerIChsBroadcastMessages(root, h);
    registerIChsContestMessages(root, h);
}
