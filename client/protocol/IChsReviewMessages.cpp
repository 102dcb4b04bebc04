// The international chess review and school messages: the steps of the
// after-game review, its free study with moves and marks, the hand-over of
// the right to steer, and the review states sent to a user who enters the
// room; the teacher's board actions in a school room, relayed to the
// students, and the room's whole state for a student who enters it.

#include "ChsSclEntry.h"
#include "IChsPlayMessages.h"
#include "client/net/IChessOps.h"

#include <optional>

using ichess::KXIC_MARK;
using ichess::KXIC_MOVPOS;
using ichess::KXIC_Stone;
using ichess::TKXIChsGameRuleInfo;
using namespace ichsblocks;

namespace {

using K = FieldKind;
using H = TKXIChsTrsBean;

// Returned by RoomBlockMessage when a received Sequence holds fewer than two values; the other
// receive paths here return 0, even for a message they drop.
constexpr qint32 kShortBody = 1001;
// Both limits are checked before any element is read, and one element too many rejects the whole
// list: 64 marks are taken, 65 give none. This bounds the work and memory a single received
// message can cause.
constexpr qsizetype kMaxMarks = 64;        // marks of one study
constexpr qsizetype kMaxSetUpPieces = 64;  // pieces of one set-up

// The optional keeps a real 0 apart from a failed conversion: "0" gives 0, while an empty text,
// "x1" or the too large "2147483648" gives nullopt. Senders use this to refuse a message instead
// of sending a made-up zero.
std::optional<qint32> number(const QString& text) {
    bool ok = false;
    const qint32 v = text.toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

// True only for a body that is present, is a Sequence and has fewer than n values. A missing body
// or one of another kind gives false and is left to the reader's own checks in the caller.
bool isShortSequence(const TKXGONETSERMessage& m, int n) {
    const TKXGONETSERObject* body = m.MSG_Body.get();
    return body && body->get_Type() == SER_TAG_SEQUENCE && BodyReader(body).count() < n;
}

// [S text, I x, I y] with the square on the board.
bool readMark(BodyReader& block, KXIC_MARK& mark) {
    // The mark is filled before ok() is asked, so one check covers all three values. After a false
    // result it may hold partial data and must not be used.
    mark.mk_val = block.string(0);
    mark.mk_pos = QPoint(block.integer(1), block.integer(2));
    return block.ok() && ichess::isOnBoard(mark.mk_pos);
}

// Marks are appended in wire order, and an empty Sequence succeeds with an empty list. One bad
// mark fails the whole list but leaves the earlier ones in marks, so callers must drop the list on
// false.
bool readMarks(BodyReader& seq, QList<KXIC_MARK>& marks) {
    if (!seq.isSequence() || seq.count() > kMaxMarks) return false;
    for (int i = 0; i < seq.count(); ++i) {
        BodyReader block = seq.sequence(i);
        KXIC_MARK mark;
        if (!readMark(block, mark)) return false;
        marks.append(mark);
    }
    return seq.ok();
}

// Receives the single Integer room.
template <void (H::*Receiver)(qint32)>
class RoomOnly : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    // The receiver is a template argument, so each derived class is tied to its handler method at
    // compile time. A body that is no Integer calls nothing. Sending is not overridden here, so
    // do_SendTrs stays the base's, which returns false.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        if (const auto room = serInteger(msg.MSG_Body.get())) (handler().*Receiver)(*room);
        return 0;
    }
};

// Sends the room (s0); receives it.
template <qint32 Op, void (H::*Receiver)(qint32)>
class RoomStep : public IChsRoomMessage<Op> {
public:
    using IChsRoomMessage<Op>::IChsRoomMessage;
    // this-> is required because the base class depends on Op: without it the compiler would not
    // look for handler() there. RoomOnly has a plain base and can do without.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        if (const auto room = serInteger(msg.MSG_Body.get())) (this->handler().*Receiver)(*room);
        return 0;
    }
};

// Sends [room, step index]; receives them.
template <qint32 Op, void (H::*Receiver)(qint32, qint32)>
class IndexStep : public IChsFieldsMessage<Op, 0, -1, K::Integer, K::Integer> {
public:
    using IChsFieldsMessage<Op, 0, -1, K::Integer, K::Integer>::IChsFieldsMessage;
    // Both values are read before ok() is asked, so a missing or wrong value in either place stops
    // the call. The index is handed over exactly as received; the length of the record is not
    // known here.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const qint32 index = r.integer(1);
        if (r.ok()) (this->handler().*Receiver)(room, index);
        return 0;
    }
};

// Receive-only: there is no operation number to send under, unlike the RoomStep and IndexStep
// classes that follow.
class TXAct_ICHSFPCanST final : public RoomOnly<&H::dts_IChsRecSvCFP_FP> {
public:
    using RoomOnly::RoomOnly;
};
// This class and its neighbours only pair the operation they send with the handler method that
// takes the received message. The choice of base fixes the body in both directions: RoomStep has
// the bare room number, IndexStep a Sequence of room and step index.
class TXAct_ICHSFPStart final : public RoomStep<ichessops::kOpReviewStart, &H::dts_IChsRecStartFP_FP> {
public:
    using RoomStep::RoomStep;
};
class TXAct_ICHSFPGoPres final : public IndexStep<ichessops::kOpReviewBack, &H::dts_IChsRecBKOne_FP> {
public:
    using IndexStep::IndexStep;
};
class TXAct_ICHSFPGoPres5 final : public IndexStep<ichessops::kOpReviewBack5, &H::dts_IChsRecBK5_FP> {
public:
    using IndexStep::IndexStep;
};
// Carries the room alone, while going to the end (TXAct_ICHSFPGoEnd) also carries a step index.
// The two bodies differ in kind, so the bases cannot be swapped.
class TXAct_ICHSFPGoStart final : public RoomStep<ichessops::kOpReviewToStart, &H::dts_IChsRecBKST_FP> {
public:
    using RoomStep::RoomStep;
};
class TXAct_ICHSFPGoNext final : public IndexStep<ichessops::kOpReviewNext, &H::dts_IChsRecFDOne_FP> {
public:
    using IndexStep::IndexStep;
};
class TXAct_ICHSFPGoNext5 final : public IndexStep<ichessops::kOpReviewNext5, &H::dts_IChsRecFD5_FP> {
public:
    using IndexStep::IndexStep;
};
class TXAct_ICHSFPGoEnd final : public IndexStep<ichessops::kOpReviewToEnd, &H::dts_IChsRecFDED_FP> {
public:
    using IndexStep::IndexStep;
};
class TXAct_ICHSFPBGStudy final : public RoomStep<ichessops::kOpReviewStudyBegin, &H::dts_IChsRecStdyBgn_FP> {
public:
    using RoomStep::RoomStep;
};
class TXAct_ICHSFPEDStudy final : public RoomStep<ichessops::kOpReviewStudyEnd, &H::dts_IChsRecStdyOvr_FP> {
public:
    using RoomStep::RoomStep;
};
// The counterpart of TXAct_ICHSFPSelChger below; it names no user, so the room number is enough.
class TXAct_ICHSFPUnSelChger final : public RoomStep<ichessops::kOpReviewDropChanger, &H::dts_IChsRecWDChgPower_FP> {
public:
    using RoomStep::RoomStep;
};
class TXAct_ICHSFPClrMark final : public RoomStep<ichessops::kOpReviewClearMarks, &H::dts_IChsRecClrMark_FP> {
public:
    using RoomStep::RoomStep;
};
class TXAct_ICHSFPEnd final : public RoomStep<ichessops::kOpReviewEnd, &H::dts_IChsRecEndFP_FP> {
public:
    using RoomStep::RoomStep;
};

// 30054 / 30259: [room, the user who is to steer].
class TXAct_ICHSFPSelChger final
    : public IChsFieldsMessage<ichessops::kOpReviewSelectChanger, 0, -1, K::Integer, K::String> {
public:
    using IChsFieldsMessage::IChsFieldsMessage;
    // The reading order must match the Integer, String kinds given to the base class, which fix
    // the order of the sent body.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const QString user = r.string(1);
        if (r.ok()) handler().dts_IChsRecSelDsChgUs_FP(room, user);
        return 0;
    }
};

// [I room, [block]] with the block from the texts after the room; a body of
// fewer than two values is reported, a bad block dropped.
template <qint32 Op, class Block>
class RoomBlockMessage : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    // The block is completed before anything is sent, so a bad text sends nothing. With MoveBlock,
    // the texts "7", "4", "1", "4", "3", "0" become [7, [4, 1, 4, 3, 0]]: room 7, from (4, 1) to
    // (4, 3), promotion code 0.
    bool do_SendTrs(const QStringList& p) override {
        const auto room = p.isEmpty() ? std::nullopt : number(p.first());
        net::SequenceBuilder block;
        // The order matters: Block::build runs only once the first text has proved to be a room
        // number, so it never sees an empty list.
        if (!room || !Block::build(p, block)) return false;
        return net::sendBody(handler().sender(), NetSocket::Normal, Op,
                             net::SequenceBuilder().integer(*room).sequence(block).build());
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        // Must come before the reads below, which would otherwise turn a short body into a
        // silently dropped message with result 0.
        if (isShortSequence(msg, 2)) return kShortBody;
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        BodyReader block = r.sequence(1);
        // At this point only the room and the presence of the block are established. The values
        // inside it are read and checked in Block::receive, which calls the handler only when they
        // are good.
        if (r.ok()) Block::receive(handler(), room, block);
        return 0;
    }
};

// Integers from texts 1 to n, in order.
bool buildIntegers(const QStringList& p, int n, net::SequenceBuilder& block) {
    // Text 0 is the room, so n integers need n + 1 texts: a move (n = 5) needs six, a set-up piece
    // (n = 4) five. Further texts are ignored.
    if (p.size() < n + 1) return false;
    for (int i = 1; i <= n; ++i) {
        const auto v = number(p.at(i));
        // The builder may already hold the earlier integers here, so the caller must discard it on
        // false, as RoomBlockMessage does.
        if (!v) return false;
        block.integer(*v);
    }
    return true;
}

// A move: source x, y, target x, y, promotion (texts 1 to 5).
template <void (*Deliver)(H&, qint32, const KXIC_MOVPOS&)>
struct MoveBlock {
    // Building checks only that the texts are numbers; the range checks are made by readMove on
    // receipt. Deliver is what differs between users of this block: the review study and the
    // school board share the same wire form.
    static bool build(const QStringList& p, net::SequenceBuilder& block) { return buildIntegers(p, 5, block); }
    static void receive(H& h, qint32 room, BodyReader& block) {
        KXIC_MOVPOS move;
        if (readMove(block, move)) Deliver(h, room, move);
    }
};

// A mark: its text, x, y (texts 1 to 3).
template <void (*Deliver)(H&, qint32, const KXIC_MARK&)>
struct MarkBlock {
    // Asking for x and y before the size check is harmless, since QStringList::value gives an
    // empty text past the end and number refuses that. p.at(1) has no such fallback and must stay
    // behind the check. Texts "7", "A", "4", "3" give the block ["A", 4, 3].
    static bool build(const QStringList& p, net::SequenceBuilder& block) {
        const auto x = number(p.value(2));
        const auto y = number(p.value(3));
        if (p.size() < 4 || !x || !y) return false;
        block.string(p.at(1)).integer(*x).integer(*y);
        return true;
    }
    static void receive(H& h, qint32 room, BodyReader& block) {
        KXIC_MARK mark;
        if (readMark(block, mark)) Deliver(h, room, mark);
    }
};

// A set-up piece: x, y, colour (1 white, 2 black), kind (1 king to 6 pawn).
bool readSetUpPiece(BodyReader& block, KXIC_Stone& piece) {
    // The places match the order SetUpBlock::build writes. The same four-value layout is used for
    // each piece in the lists of a lesson board, so a change here affects both the single action
    // and the room state.
    piece.c_pos = QPoint(block.integer(0), block.integer(1));
    piece.c_col = block.integer(2);
    piece.c_type = block.integer(3);
    return block.ok() && ichess::isLessonSetUpPiece(piece) && ichess::isOnBoard(piece.c_pos);
}

// Supplies the static build and receive that RoomBlockMessage expects of its Block argument. It
// needs no Deliver parameter, as only the school board uses it.
struct SetUpBlock {
    static bool build(const QStringList& p, net::SequenceBuilder& block) { return buildIntegers(p, 4, block); }
    static void receive(H& h, qint32 room, BodyReader& block) {
        KXIC_Stone piece;
        if (readSetUpPiece(block, piece))
            h.dts_IChsSclRspCBADST(room, piece.c_pos.x(), piece.c_pos.y(), piece.c_col, piece.c_type);
    }
};

// These four functions adapt the shared blocks to the handler's differing signatures: the review
// methods take points, the school methods take separate coordinates. For marks, the square goes
// before the text, the reverse of the wire order.
void studyMove(H& h, qint32 room, const KXIC_MOVPOS& m) {
    h.dts_IChsRecMoveStone_FP(room, m.src_pos, m.dst_pos, m.pwn_chg);
}
void studyMark(H& h, qint32 room, const KXIC_MARK& k) { h.dts_IChsRecAddMark_FP(room, k.mk_pos, k.mk_val); }
void lessonMove(H& h, qint32 room, const KXIC_MOVPOS& m) {
    h.dts_IChsSclRspGOSTEP(room, m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), m.pwn_chg);
}
void lessonMark(H& h, qint32 room, const KXIC_MARK& k) {
    h.dts_IChsSclRspCBADMK(room, k.mk_pos.x(), k.mk_pos.y(), k.mk_val);
}

// 30056 / 30263 and 30057 / 30265.
class TXAct_ICHSFPMvStone final : public RoomBlockMessage<ichessops::kOpReviewMove, MoveBlock<&studyMove>> {
public:
    using RoomBlockMessage::RoomBlockMessage;
};
class TXAct_ICHSFPAddMark final : public RoomBlockMessage<ichessops::kOpReviewMark, MarkBlock<&studyMark>> {
public:
    using RoomBlockMessage::RoomBlockMessage;
};

// The eleven values of a review state.
struct ReviewState {
    // Filled from inside the rule block by readRule; the message has no separate value for the
    // room.
    qint32 room = 0;
    TKXIChsGameRuleInfo rule;
    QList<KXIC_MOVPOS> moves;
    QStringList users;
    QString wtnick, bknick, result, owner, changer;
    qint32 wtlevel = 0, bklevel = 0, step = 0;
};

// Reads the part common to both review states, places 0 to 10; the study form only appends to it.
// On false s may be partly filled. The final ok() covers the plain values at places 3 to 10, which
// are not checked one by one.
bool readReviewState(BodyReader& r, ReviewState& s) {
    BodyReader rule = r.sequence(0);
    BodyReader moves = r.sequence(1);
    BodyReader users = r.sequence(2);
    if (!readRule(rule, s.room, s.rule) || !readMoves(moves, s.moves) || !readUsers(users, s.users)) return false;
    s.wtnick = r.string(3);
    s.wtlevel = r.integer(4);
    s.bknick = r.string(5);
    s.bklevel = r.integer(6);
    s.result = r.string(7);
    s.owner = r.string(8);
    s.changer = r.string(9);
    s.step = r.integer(10);
    return r.ok();
}

// Received 30205: a room under review; fewer than eleven values: ignored.
class TXAct_ICHSGMRMFPSingle final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        ReviewState s;
        // Longer bodies are accepted and their extra values left unread. The count is tested
        // first, so a short body is dropped before any value is read.
        if (r.count() < 11 || !readReviewState(r, s)) return 0;
        // The wire alternates nickname and level, but the handler takes both nicknames and then
        // both levels. Several neighbouring arguments share a type, so the compiler would not
        // notice a swap.
        handler().dotrs_IChsCrtLkOnGmRmFP_Sgl(s.room, s.rule, s.moves, s.users, s.wtnick, s.bknick, s.wtlevel,
                                              s.bklevel, s.result, s.owner, s.changer, s.step);
        return 0;
    }
};

// Received 30206: a room under review with a running study; fewer than
// thirteen values: ignored.
class TXAct_ICHSGMRMFPStudy final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        ReviewState s;
        if (r.count() < 13 || !readReviewState(r, s)) return 0;
        BodyReader studyList = r.sequence(11);
        BodyReader markList = r.sequence(12);
        QList<KXIC_MOVPOS> study;
        QList<KXIC_MARK> marks;
        // ok() is asked again because two more lists were taken from r after readReviewState had
        // checked it. The handler is called only when the game, the study moves and the marks have
        // all been read, so it never gets half a study.
        if (!readMoves(studyList, study) || !readMarks(markList, marks) || !r.ok()) return 0;
        handler().dotrs_IChsCrtLkOnGmRmFP_Sty(s.room, s.rule, s.moves, s.users, s.wtnick, s.bknick, s.wtlevel,
                                              s.bklevel, s.result, s.owner, s.changer, s.step, study, marks);
        return 0;
    }
};


// ---------------------------------------------------------------- school rooms

template <qint32 Op, void (H::*Receiver)(qint32)>
class SclRoom final : public RoomStep<Op, Receiver> {
public:
    using RoomStep<Op, Receiver>::RoomStep;
};
// The school classes are templates registered directly under their names, so an action needs no
// class of its own. They add nothing to the bases shared with the review.
template <qint32 Op, void (H::*Receiver)(qint32, qint32)>
class SclIndex final : public IndexStep<Op, Receiver> {
public:
    using IndexStep<Op, Receiver>::IndexStep;
};
template <qint32 Op, class Block>
class SclBlock final : public RoomBlockMessage<Op, Block> {
public:
    using RoomBlockMessage<Op, Block>::RoomBlockMessage;
};

// 30076 / 30312: [room, record text].
class TXAct_ICHSSCLLDQP final : public IChsFieldsMessage<ichessops::kOpBoardLoad, 0, -1, K::Integer, K::String> {
public:
    using IChsFieldsMessage::IChsFieldsMessage;
    // The record text is passed on unparsed; only its presence and kind are checked here.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const QString record = r.string(1);
        if (r.ok()) handler().dts_IChsSclRspLDQP(room, record);
        return 0;
    }
};

// seq is taken by value because readLessonBoard passes the temporary returned by r.sequence, which
// cannot bind to a non-const reference. As with the marks, an empty list is valid, and a bad piece
// fails the whole list, leaving the earlier ones in pieces.
bool readSetUpPieces(BodyReader seq, QList<KXIC_Stone>& pieces) {
    if (!seq.isSequence() || seq.count() > kMaxSetUpPieces) return false;
    for (int i = 0; i < seq.count(); ++i) {
        BodyReader block = seq.sequence(i);
        KXIC_Stone piece;
        if (!readSetUpPiece(block, piece)) return false;
        pieces.append(piece);
    }
    return seq.ok();
}

// The lesson board from place first on: mode, record text, step index,
// then (after the lists places at lists) set-up pieces, set-up marks, play
// moves, study moves and study marks.
bool readLessonBoard(BodyReader& r, int first, int lists, ichess::TKXICLessonBoard& b) {
    // The head and the lists have separate start places because the user lists lie between them.
    // For an entering student first is 9 and lists 14: head at 9 to 11, users and raised hands at
    // 12 and 13, board lists at 14 to 18. For a returning teacher first is 4 and lists 9, so the
    // lists end at 13.
    b.rmmode = r.integer(first);
    b.qpinfo = r.string(first + 1);
    b.nowstpidx = r.integer(first + 2);
    BodyReader setUpMarks = r.sequence(lists + 1);
    BodyReader play = r.sequence(lists + 2);
    BodyReader study = r.sequence(lists + 3);
    BodyReader studyMarks = r.sequence(lists + 4);
    // Reading stops at the first bad list, so b may be partly filled on false and must be dropped.
    // r.ok() closes the chain to cover the three head values, which have no check of their own.
    return readSetUpPieces(r.sequence(lists), b.addstlist) && readMarks(setUpMarks, b.admklist) &&
           readMoves(play, b.stplaymvlist) && readMoves(study, b.ststdymvlist) && readMarks(studyMarks, b.stdymklist) &&
           r.ok();
}

// 30334: the room's whole state for a student entering it, nineteen values.
class TXAct_ICHSSCLCMIN final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        TKXIChsSclRoomState s;
        // Fills the part of the state before the board's head, which starts at place 9. No result
        // is tested here; a failed read through r is caught by the r.ok() that ends
        // readLessonBoard.
        readSclEntryHead(r, s);
        BodyReader users = r.sequence(12);
        BodyReader hands = r.sequence(13);
        // The raised hands are a list of users like the first one, so readUsers serves both. Any
        // failure leaves the local state unused and the room untouched.
        if (!readUsers(users, s.users) || !readUsers(hands, s.handUsers) || !readLessonBoard(r, 9, 14, s.board))
            return 0;
        handler().dts_IChsSclRspCMIN(s);
        return 0;
    }
};

// 30335: the teacher's own room on coming back, fourteen values: room,
// voice, free diagrams, free hands, the board's head, users, raised hands,
// the board's lists.
class TxAct_SclDsNBk_IC final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        TKXIChsSclTeacherState s;
        // These four values are not checked here; readLessonBoard's closing r.ok() covers them
        // before the state is handed over.
        s.roomid = r.integer(0);
        s.voice = r.boolean(1);
        s.freeDgm = r.boolean(2);
        s.freeHnd = r.boolean(3);
        BodyReader users = r.sequence(7);
        BodyReader hands = r.sequence(8);
        if (!readUsers(users, s.users) || !readUsers(hands, s.handUsers) || !readLessonBoard(r, 4, 9, s.board))
            return 0;
        handler().dotrs_IChsCrtSCLRm(s);
        return 0;
    }
};

// T must be constructible from the handler. The message classes keep only a reference to it, so
// the handler must outlive every message object made for this registry.
template <typename T>
void reg(TKXGONETTransActionRoot& root, const char* name, H& handler) {
    root.registerClassOf<T>(name, handler);
}

}  // namespace

// Each name is a plain string that the compiler does not compare with the class beside it, so a
// mismatch still builds. For the school templates the name appears nowhere else in these
// registrations' types, which makes this list the only place tying it to an operation and a
// receiver.
void registerIChsReviewMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& h) {
    reg<TXAct_ICHSFPCanST>(root, "TXAct_ICHSFPCanST", h);
    reg<TXAct_ICHSFPStart>(root, "TXAct_ICHSFPStart", h);
    reg<TXAct_ICHSFPGoPres>(root, "TXAct_ICHSFPGoPres", h);
    reg<TXAct_ICHSFPGoPres5>(root, "TXAct_ICHSFPGoPres5", h);
    reg<TXAct_ICHSFPGoStart>(root, "TXAct_ICHSFPGoStart", h);
    reg<TXAct_ICHSFPGoNext>(root, "TXAct_ICHSFPGoNext", h);
    reg<TXAct_ICHSFPGoNext5>(root, "TXAct_ICHSFPGoNext5", h);
    reg<TXAct_ICHSFPGoEnd>(root, "TXAct_ICHSFPGoEnd", h);
    reg<TXAct_ICHSFPBGStudy>(root, "TXAct_ICHSFPBGStudy", h);
    reg<TXAct_ICHSFPEDStudy>(root, "TXAct_ICHSFPEDStudy", h);
    reg<TXAct_ICHSFPSelChger>(root, "TXAct_ICHSFPSelChger", h);
    reg<TXAct_ICHSFPUnSelChger>(root, "TXAct_ICHSFPUnSelChger", h);
    reg<TXAct_ICHSFPMvStone>(root, "TXAct_ICHSFPMvStone", h);
    reg<TXAct_ICHSFPAddMark>(root, "TXAct_ICHSFPAddMark", h);
    reg<TXAct_ICHSFPClrMark>(root, "TXAct_ICHSFPClrMark", h);
    reg<TXAct_ICHSFPEnd>(root, "TXAct_ICHSFPEnd", h);
    reg<TXAct_ICHSGMRMFPSingle>(root, "TXAct_ICHSGMRMFPSingle", h);
    reg<TXAct_ICHSGMRMFPStudy>(root, "TXAct_ICHSGMRMFPStudy", h);
    reg<SclRoom<ichessops::kOpBoardClear, &H::dts_IChsSclRspCLBD>>(root, "TXAct_ICHSSCLCLBD", h);
    reg<SclRoom<ichessops::kOpBoardSetUp, &H::dts_IChsSclRspCBADMD>>(root, "TXAct_ICHSSCLCBADMD", h);
    // A block message needs a matching pair: the operation says what is sent, the block fixes its
    // layout and the handler method called on receipt.
    reg<SclBlock<ichessops::kOpBoardSetUpPiece, SetUpBlock>>(root, "TXAct_ICHSSCLCBADST", h);
    reg<SclBlock<ichessops::kOpBoardMark, MarkBlock<&lessonMark>>>(root, "TXAct_ICHSSCLCBADMK", h);
    reg<SclRoom<ichessops::kOpBoardSetUpPlay, &H::dts_IChsSclRspCBPYMD>>(root, "TXAct_ICHSSCLCBPYMD", h);
    reg<SclRoom<ichessops::kOpBoardNewBoard, &H::dts_IChsSclRspNBPYMD>>(root, "TXAct_ICHSSCLNBPYMD", h);
    reg<TXAct_ICHSSCLLDQP>(root, "TXAct_ICHSSCLLDQP", h);
    reg<SclIndex<ichessops::kOpBoardNext, &H::dts_IChsSclRspGONEXT>>(root, "TXAct_ICHSSCLGONEXT", h);
    reg<SclIndex<ichessops::kOpBoardNext5, &H::dts_IChsSclRspGONEXT5>>(root, "TXAct_ICHSSCLGONEXT5", h);
    reg<SclIndex<ichessops::kOpBoardToEnd, &H::dts_IChsSclRspGOEND>>(root, "TXAct_ICHSSCLGOEND", h);
    reg<SclIndex<ichessops::kOpBoardBack, &H::dts_IChsSclRspGOPRES>>(root, "TXAct_ICHSSCLGOPRES", h);
    reg<SclIndex<ichessops::kOpBoardBack5, &H::dts_IChsSclRspGOPRES5>>(root, "TXAct_ICHSSCLGOPRES5", h);
    // Carries a step index, unlike the review's step to the start, which sends the room alone.
    reg<SclIndex<ichessops::kOpBoardToStart, &H::dts_IChsSclRspGOSTART>>(root, "TXAct_ICHSSCLGOSTART", h);
    // Same wire block as the review's study move; only the operation and the delivering function
    // differ.
    reg<SclBlock<ichessops::kOpBoardMove, MoveBlock<&lessonMove>>>(root, "TXAct_ICHSSCLGOSTEP", h);
    reg<SclRoom<ichessops::kOpBoardClearMarks, &H::dts_IChsSclRspCLMK>>(root, "TXAct_ICHSSCLCLMK", h);
    reg<SclRoom<ichessops::kOpBoardStudyBegin, &H::dts_IChsSclRspSTDBG>>(root, "TXAct_ICHSSCLSTDBG", h);
    reg<SclRoom<ichessops::kOpBoardStudyEnd, &H::dts_IChsSclRspSTDED>>(root, "TXAct_ICHSSCLSTDED", h);
    reg<TXAct_ICHSSCLCMIN>(root, "TXAct_ICHSSCLCMIN", h);
    reg<TxAct_SclDsNBk_IC>(root, "TxAct_SclDsNBk_IC", h);
}

// Makes the file-local readLessonBoard available to other sources under the name declared in the
// header. The same rule holds: on false the board may be partly filled and must not be used.
bool ichsblocks::readLessonSnapshot(BodyReader& r, int first, int lists, ichess::TKXICLessonBoard& board) {
    return readLessonBoard(r, first, lists, board);
}
