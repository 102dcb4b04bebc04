/*
 * Carries the teaching rooms' traffic in both directions: board actions, room snapshots, voice,
 * microphone and hand-raising. Each message class parses its string parameters into a typed body
 * on sending, and on receiving reads the body, checks ranges and makes one call. Board, room and
 * voice messages call the TKXSchoolTarget, while permissions and hands go through TKXGnrlTrsBean,
 * whose doRsp_ methods pass them on to the frame of the room. A malformed body marks its reader as
 * failed and is dropped without a call. registerSchoolMessages has to run on a root before it
 * knows these classes.
 */
#include "SchoolMessages.h"
#include "MessageParams.h"

#include "CKXGnrlTrsBean.h"
#include "GoWireValues.h"

#include "client/net/TKXGONETUtils.h"
#include "client/net/SchoolOps.h"

#include <optional>

namespace {

using K = FieldKind;
using net::SequenceBuilder;

// Transaction numbers the doSnd_Scl_ senders pass to sendTrs. They are not the operation numbers
// on the wire, which the message classes take from schoolops.
constexpr qint32 kTrsMicUser = 200;
constexpr qint32 kTrsReturnMic = 201;
constexpr qint32 kTrsFreeDgm = 202;
constexpr qint32 kTrsFreeHnd = 203;
constexpr qint32 kTrsRaiseHand = 204;

// Operation marks of a microphone announcement and the seconds a room
// waits for its disconnected teacher.
constexpr qint32 kMaxOpMark = 1000;
// One day, 86400 seconds. It bounds the wait both in an attendee's snapshot and in the
// announcement that the teacher lost the connection.
constexpr qint32 kMaxWaitSeconds = 24 * 3600;

// Strict decimal parsing: "12" gives 12, while empty text, "12a" or a value beyond 32 bits gives
// nothing. Senders can therefore refuse bad text instead of sending the 0 that toInt returns on
// failure.
std::optional<qint32> number(const QString& text) {
    bool ok = false;
    const qint32 v = text.toInt(&ok, 10);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

// Anything but "0" counts as true, the empty text included.
bool flagOf(const QString& text) { return text != QStringLiteral("0"); }
// Both ends are included.
bool inRange(qint32 v, qint32 lo, qint32 hi) { return v >= lo && v <= hi; }

// A label record [text, x, y]; an empty text is no label (nothing).
std::optional<SclMark> readMark(BodyReader& r, int index) {
    // An empty result has two meanings, told apart by the outer reader: a broken record or a point
    // off the largest board also fails r, while a record without text leaves r good. The position
    // is checked first, so an empty text does not excuse a bad point. The actual board size is not
    // known here, hence the limit of kMaxBoardSize - 1.
    BodyReader rec = r.sequence(index);
    const QString text = rec.string(0);
    SclMark mark{QChar(), rec.integer(1), rec.integer(2)};
    if (!rec.ok() || !inRange(mark.x, 0, goplay::kMaxBoardSize - 1) || !inRange(mark.y, 0, goplay::kMaxBoardSize - 1)) {
        r.fail();
        return std::nullopt;
    }
    if (text.isEmpty()) return std::nullopt;
    // A label keeps one character: the text "12" becomes '1'.
    mark.adchr = text.front();
    return mark;
}

// A list of label records; records without text are left out.
std::optional<SclMarkList> readMarks(BodyReader& list) {
    // The count is checked before the loop, so an overlong list is refused without reading any
    // record.
    if (!list.ok() || list.count() > goplay::kMaxStones) {
        list.fail();
        return std::nullopt;
    }
    SclMarkList marks;
    for (int i = 0; i < list.count(); ++i) {
        // Nothing is appended for a broken record as well as for one without text, so the check of
        // list.ok() after the loop decides. With three good records of which the second has no
        // text, the result holds two marks.
        if (const auto mark = readMark(list, i)) marks.append(*mark);
    }
    if (!list.ok()) return std::nullopt;
    return marks;
}

// The nested list has a reader of its own, so a refusal has to be carried over to r by hand;
// otherwise the caller's final r.ok() would not notice it. On failure out keeps its former value.
// The two helpers after this one follow the same pattern.
bool readStonesAt(BodyReader& r, int index, GoStoneList& out) {
    BodyReader list = r.sequence(index);
    const auto stones = goplay::readStones(list, goplay::kMaxBoardSize, goplay::kMaxGameMoves);
    if (!stones) {
        r.fail();
        return false;
    }
    out = *stones;
    return true;
}

// Fails r when the list is refused, but not for records that merely lack text.
bool readMarksAt(BodyReader& r, int index, SclMarkList& out) {
    BodyReader list = r.sequence(index);
    const auto marks = readMarks(list);
    if (!marks) {
        r.fail();
        return false;
    }
    out = *marks;
    return true;
}

// Which lists of ids are acceptable is left to goplay::readUserIds; an empty optional from it
// fails the whole message.
bool readUsersAt(BodyReader& r, int index, QStringList& out) {
    BodyReader list = r.sequence(index);
    const auto ids = goplay::readUserIds(list);
    if (!ids) {
        r.fail();
        return false;
    }
    out = *ids;
    return true;
}

// Text over the limit is still returned, with r failed, so a caller must test r.ok() before using
// it.
QString readSgf(BodyReader& r, int index) {
    QString sgf = r.string(index);
    if (sgf.size() > school::kMaxSgfChars) r.fail();
    return sgf;
}

bool isBoardSize(qint32 size) { return inRange(size, school::kMinBoardSize, goplay::kMaxBoardSize); }
// A range test in place of a list of modes: it holds only while kModeRecord is the lowest and
// kModeFreeStudy the highest of them, with no gaps between.
bool isBoardMode(qint32 mode) { return inRange(mode, school::kModeRecord, school::kModeFreeStudy); }

// ---- Bases

class SchoolMessage : public TKXGONETTransActionBean {
public:
    // All three are kept as references, so they must outlive every message object made with them.
    SchoolMessage(NetSender& sender, TKXSchoolTarget& target, TKXGnrlTrsBean& handler)
        : sender_(sender), target_(target), handler_(handler) {}
    // Defaults for classes that work in one direction only: an incoming message is ignored, and a
    // send reports false because nothing went out.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }
    bool do_SendTrs(const QStringList&) override { return false; }

protected:
    // A Sequence body of the parameters by kind; nothing unless the counts match.
    bool sendList(qint32 op, const QStringList& p, const QList<int>& kinds) const {
        return TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, 0, op, p, kinds);
    }
    // A null body returns false before anything is sent; otherwise ownership moves to
    // net::sendBody.
    bool sendBody(qint32 op, SerObjectPtr body) const {
        return body && net::sendBody(sender_, NetSocket::Normal, op, std::move(body));
    }

    NetSender& sender_;
    TKXSchoolTarget& target_;
    TKXGnrlTrsBean& handler_;
};

using RoomCall = void (TKXSchoolTarget::*)(qint32);

// A board action whose body is the room number alone, in both directions.
template <qint32 Op, RoomCall Call>
class RoomActionMessage : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    // The empty check comes first because first() needs an element. The body is a bare Integer
    // object rather than a Sequence, so SequenceBuilder is not used; further parameters are
    // ignored.
    bool do_SendTrs(const QStringList& p) override {
        const auto room = p.isEmpty() ? std::nullopt : number(p.first());
        return room && sendBody(Op, std::make_unique<TKXGONETSERIntegerObject>(*room));
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // Call is fixed at compile time as a pointer to member, yet a virtual target method is
        // still dispatched to the target's own override. A body that yields no integer makes no
        // call.
        if (const auto rmid = serInteger(m.MSG_Body.get())) (target_.*Call)(*rmid);
        return 0;
    }
};

// [room, number] out; the two Integers received.
template <qint32 Op>
class RoomNumberMessage : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    // Only the form of the two numbers is checked here, not their range. Receiving stays with the
    // derived classes, since the answers differ in shape and limits.
    bool do_SendTrs(const QStringList& p) override {
        if (p.size() < 2) return false;
        const auto room = number(p[0]);
        const auto value = number(p[1]);
        return room && value && sendBody(Op, SequenceBuilder().integer(*room).integer(*value).build());
    }
};

// ---- Board actions, 1502 to 1515 out and 1002 to 1015 in

// 1502 / 1002: a stone [room, [colour, x, y]].
class TKXGONTAct_SCLGOSTONE final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    // The flat list is regrouped into a nested record: "7", "1", "3", "15" goes out as [7, [1, 3,
    // 15]]. If any of the four is not a number, nothing is sent.
    bool do_SendTrs(const QStringList& p) override {
        if (p.size() < 4) return false;
        const auto room = number(p[0]), col = number(p[1]), x = number(p[2]), y = number(p[3]);
        if (!room || !col || !x || !y) return false;
        return sendBody(
            schoolops::kOpStone,
            SequenceBuilder().integer(*room).sequence(SequenceBuilder().integer(*col).integer(*x).integer(*y)).build());
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const auto stone = goplay::readPoint(r, 1);
        // The record has the colour first, but the target takes x and y before the colour.
        if (r.ok() && stone) target_.dotrs_SclLkOnRmGoStone(rmid, stone->pos_x, stone->pos_y, stone->st_color);
        return 0;
    }
};

// 1503 / 1003: a label [room, [text, x, y]].
class TKXGONTAct_SCLGOMARK final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    // The text sits at index 1, between the room and the coordinates, and is sent as it stands;
    // only the other three have to be numbers.
    bool do_SendTrs(const QStringList& p) override {
        if (p.size() < 4) return false;
        const auto room = number(p[0]), x = number(p[2]), y = number(p[3]);
        if (!room || !x || !y) return false;
        return sendBody(
            schoolops::kOpMark,
            SequenceBuilder().integer(*room).sequence(SequenceBuilder().string(p[1]).integer(*x).integer(*y)).build());
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const auto mark = readMark(r, 1);
        // Both tests are needed: a label without text leaves r good but gives no mark, and is then
        // ignored.
        if (r.ok() && mark) target_.dotrs_SclLkOnRmGoMark(rmid, mark->x, mark->y, mark->adchr);
        return 0;
    }
};

// This class and the seven after it only bind an operation and a target method to
// RoomActionMessage. They need names of their own because registration goes by class name.
class TKXGONTAct_SCLCLRMARK final
    : public RoomActionMessage<schoolops::kOpClearMarks, &TKXSchoolTarget::dotrs_SclLkOnRmClrMark> {
public:
    using RoomActionMessage::RoomActionMessage;
};
class TKXGONTAct_SCLGOBACK final
    : public RoomActionMessage<schoolops::kOpBack, &TKXSchoolTarget::dotrs_SclLkOnRmGoPres> {
public:
    using RoomActionMessage::RoomActionMessage;
};
class TKXGONTAct_SCLGOBACK5 final
    : public RoomActionMessage<schoolops::kOpBack5, &TKXSchoolTarget::dotrs_SclLkOnRmGoPres5> {
public:
    using RoomActionMessage::RoomActionMessage;
};
class TKXGONTAct_SCLGOTOBEGIN final
    : public RoomActionMessage<schoolops::kOpToStart, &TKXSchoolTarget::dotrs_SclLkOnRmGoStart> {
public:
    using RoomActionMessage::RoomActionMessage;
};
class TKXGONTAct_SCLGONEXT final
    : public RoomActionMessage<schoolops::kOpNext, &TKXSchoolTarget::dotrs_SclLkOnRmGoNext> {
public:
    using RoomActionMessage::RoomActionMessage;
};
class TKXGONTAct_SCLGONEXT5 final
    : public RoomActionMessage<schoolops::kOpNext5, &TKXSchoolTarget::dotrs_SclLkOnRmGoNext5> {
public:
    using RoomActionMessage::RoomActionMessage;
};
class TKXGONTAct_SCLBGSTUDY final
    : public RoomActionMessage<schoolops::kOpBeginStudy, &TKXSchoolTarget::dotrs_SclLkOnRmBgPlay> {
public:
    using RoomActionMessage::RoomActionMessage;
};
class TKXGONTAct_SCLENDSTUDY final
    : public RoomActionMessage<schoolops::kOpEndStudy, &TKXSchoolTarget::dotrs_SclLkOnRmEndPlay> {
public:
    using RoomActionMessage::RoomActionMessage;
};

// 1510 / 1010: a jump [room, move number].
class TKXGONTAct_SCLGOJUMP final : public RoomNumberMessage<schoolops::kOpJump> {
public:
    using RoomNumberMessage::RoomNumberMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const qint32 stnum = r.integer(1);
        // The lower bound is -1, not 0, so -1 reaches the target as a valid move number.
        if (r.ok() && inRange(stnum, -1, goplay::kMaxGameMoves)) target_.dotrs_SclLkOnRmGoJump(rmid, stnum);
        return 0;
    }
};

// 1511 / 1011: a new board size [room, size].
class TKXGONTAct_SCLRESIZE final : public RoomNumberMessage<schoolops::kOpResize> {
public:
    using RoomNumberMessage::RoomNumberMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const qint32 size = r.integer(1);
        if (r.ok() && isBoardSize(size)) target_.dotrs_SclLkOnRmRBdSz(rmid, size);
        return 0;
    }
};

// 1512 [room, set-up, moves, SGF] out; 1012 [room, SGF] in.
class TKXGONTAct_SCLLOADSGF final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    // Parameters are room, set-up flag, move count and SGF text. For example "7", "0", "20" and a
    // text go out as [7, false, 20, text]. The flag goes through flagOf and so cannot be refused,
    // unlike the two numbers.
    bool do_SendTrs(const QStringList& p) override {
        if (p.size() < 4) return false;
        const auto room = number(p[0]), moves = number(p[2]);
        if (!room || !moves) return false;
        return sendBody(schoolops::kOpLoadSgf,
                        SequenceBuilder().integer(*room).boolean(flagOf(p[1])).integer(*moves).string(p[3]).build());
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        // The SGF is at position 1 here, not 3, because the incoming body has neither the flag nor
        // the move count.
        const QString sgf = readSgf(r, 1);
        if (r.ok()) target_.dotrs_SclLkOnRmLoadSGF(rmid, sgf);
        return 0;
    }
};

// 1515 [room, size] out; 1015 the room alone in.
class TKXGONTAct_SCLCLRSGF final : public RoomNumberMessage<schoolops::kOpClearSgf> {
public:
    using RoomNumberMessage::RoomNumberMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // The answer is a bare Integer although the request is a pair, so the body is read
        // directly and not through a BodyReader.
        if (const auto rmid = serInteger(m.MSG_Body.get())) target_.dotrs_SclLkOnRmClrSGF(*rmid);
        return 0;
    }
};

// ---- Rooms

// 1016: a user came into the teacher's room [room, user id, UDP port].
class TKXGONTAct_SCLUSERCM final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const qint32 port = r.integer(2);
        // 65535 is the highest UDP port; -1 is let through too.
        if (r.ok() && inRange(port, -1, 65535)) target_.dotrs_CmUserToSCLRM(rmid, usid, port);
        return 0;
    }
};

// 1020 to 1023: an attendee's room in one of the four board modes. The
// first six positions are shared; the rest differ by mode.
template <qint32 Mode>
class LookOnCreationMessage : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXSclRoomState s;
        s.boardMode = Mode;
        s.roomid = r.integer(0);
        s.voice = r.boolean(1);
        // Position 2 holds the SGF in the two record modes and the board size in the two free
        // ones. A record room therefore keeps the default boardSize of TKXSclRoomState, and that
        // default must itself pass isBoardSize below, or the room would be dropped.
        const bool record = Mode == school::kModeRecord || Mode == school::kModeRecordStudy;
        if (record)
            s.sgf = readSgf(r, 2);
        else
            s.boardSize = r.integer(2);
        s.ownerId = r.string(3);
        s.ownerUdpPort = r.integer(4);
        // The results of these helpers can be ignored, since each failure is remembered in r and
        // tested once at the end.
        readUsersAt(r, 5, s.users);
        // From position 6 on the layout depends on the mode. The record modes have a move index
        // there, followed in the study variant by the study stones and marks; the free modes start
        // with the stones.
        switch (Mode) {
        case school::kModeRecord: s.moveIndex = r.integer(6); break;
        case school::kModeRecordStudy:
            s.moveIndex = r.integer(6);
            readStonesAt(r, 7, s.studyStones);
            readMarksAt(r, 8, s.studyMarks);
            break;
        case school::kModeFree:
            readStonesAt(r, 6, s.stones);
            readMarksAt(r, 7, s.marks);
            break;
        // Stands for kModeFreeStudy, the one remaining mode this template is used with. The two
        // stone lists come before the two mark lists, unlike the snapshots, where each stone list
        // is followed by its marks.
        default:
            readStonesAt(r, 6, s.stones);
            readStonesAt(r, 7, s.studyStones);
            readMarksAt(r, 8, s.marks);
            readMarksAt(r, 9, s.studyMarks);
            break;
        }
        // Nothing reaches the target until the whole state has been read and checked, so it never
        // sees a half-filled room.
        if (r.ok() && isBoardSize(s.boardSize) && inRange(s.ownerUdpPort, -1, 65535) &&
            inRange(s.moveIndex, -1, goplay::kMaxGameMoves))
            target_.dotrs_CrtStudyLookOnRM(s);
        return 0;
    }
};

// The letters do not follow the order of the modes: A is record, B record with study, C free and D
// free with study.
class TKXGONTAct_SCLCMSLC final : public LookOnCreationMessage<school::kModeFree> {
public:
    using LookOnCreationMessage::LookOnCreationMessage;
};
class TKXGONTAct_SCLCMSLA final : public LookOnCreationMessage<school::kModeRecord> {
public:
    using LookOnCreationMessage::LookOnCreationMessage;
};
class TKXGONTAct_SCLCMSLB final : public LookOnCreationMessage<school::kModeRecordStudy> {
public:
    using LookOnCreationMessage::LookOnCreationMessage;
};
class TKXGONTAct_SCLCMSLD final : public LookOnCreationMessage<school::kModeFreeStudy> {
public:
    using LookOnCreationMessage::LookOnCreationMessage;
};

// The board part shared by both snapshots, from position at: size is read
// by the caller; mode, SGF, move index, users, hands, the four lists.
bool readSnapshotBoard(BodyReader& r, int at, TKXSclRoomState& s) {
    // With at = 9 the block covers positions 9 to 17, with at = 5 positions 5 to 13. The caller
    // must fill s.boardSize beforehand, because the final check here tests it along with the mode
    // and the move index.
    s.boardMode = r.integer(at);
    s.sgf = readSgf(r, at + 1);
    s.moveIndex = r.integer(at + 2);
    readUsersAt(r, at + 3, s.users);
    readUsersAt(r, at + 4, s.handUsers);
    readStonesAt(r, at + 5, s.stones);
    readMarksAt(r, at + 6, s.marks);
    readStonesAt(r, at + 7, s.studyStones);
    readMarksAt(r, at + 8, s.studyMarks);
    return r.ok() && isBoardSize(s.boardSize) && isBoardMode(s.boardMode) &&
           inRange(s.moveIndex, -1, goplay::kMaxGameMoves);
}

// 1025: an attendee's snapshot of a running lesson.
class TxAct_SclLkCRm final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXSclRoomState s;
        // The same target method also receives the rooms built by LookOnCreationMessage; this flag
        // tells the two apart.
        s.snapshot = true;
        s.roomid = r.integer(0);
        s.voice = r.boolean(1);
        s.ownerId = r.string(2);
        s.ownerNick = r.string(3);
        s.boardSize = r.integer(4);
        s.micUserId = r.string(5);
        s.waitSeconds = r.integer(6);
        s.freeDgm = r.boolean(7);
        s.freeHnd = r.boolean(8);
        // The wait is checked here and not in the shared part, because the teacher's own snapshot
        // has no such field.
        if (readSnapshotBoard(r, 9, s) && inRange(s.waitSeconds, 0, kMaxWaitSeconds)) target_.dotrs_CrtStudyLookOnRM(s);
        return 0;
    }
};

// 1026: the teacher's own running room on coming back.
class TxAct_SclDsNBk final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXSclRoomState s;
        // Owner, nickname, microphone holder and wait are not in this body and keep their
        // defaults.
        s.snapshot = true;
        s.roomid = r.integer(0);
        s.voice = r.boolean(1);
        s.boardSize = r.integer(2);
        s.freeDgm = r.boolean(3);
        s.freeHnd = r.boolean(4);
        if (readSnapshotBoard(r, 5, s)) target_.dotrs_CrtSchoolRoom(s);
        return 0;
    }
};

// ---- Voice

// 110 out (operation 60); 62 in: [room, the voice bytes].
class TXAct_SdRcSound final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendList(schoolops::kOpVoice, p, {int(K::Integer), int(K::String)});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const auto* data = r.value(1);
        // The tag has to be tested before the static_cast, which checks nothing itself. The bytes
        // are taken from the string object directly, as sound is not text and should not pass
        // through a QString.
        if (!r.ok() || !data || data->get_Type() != SER_TAG_STRING) return 0;
        target_.doNt_Rec_SoundData(rmid, static_cast<const TKXGONETSERStringObject*>(data)->receivedBytes());
        return 0;
    }
};

// 111: this client's voice reception [room, over UDP].
class TXAct_ChgSdTp final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    // Send only: an incoming body would meet the empty receiver of SchoolMessage.
    bool do_SendTrs(const QStringList& p) override {
        return sendList(schoolops::kOpVoiceChannel, p, {int(K::Integer), int(K::Boolean)});
    }
};

// ---- Microphone, permissions and hands (through the general handler)

// 200 / 502: the microphone holder.
class TXAct_SCL_MicUserSel final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendList(schoolops::kOpMicGive, p, {int(K::Integer), int(K::String)});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const qint32 opmark = r.integer(2);
        // The mark may be 0 to 1000, both included; any other value drops the announcement.
        if (r.ok() && inRange(opmark, 0, kMaxOpMark)) handler_.doRsp_Scl_NowMicUser(rmid, usid, opmark);
        return 0;
    }
};

// 201: the microphone given back; the body is the room alone.
class TXAct_SCL_UsRtnMic final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    // The empty test has to stand before p.first(). This call passes one value and one kind
    // instead of lists.
    bool do_SendTrs(const QStringList& p) override {
        return !p.isEmpty() && TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, 0, schoolops::kOpMicReturn,
                                                         p.first(), int(K::Integer));
    }
};

using FlagCall = void (TKXGnrlTrsBean::*)(qint32, bool);

// [room, allowed] both ways.
template <qint32 Op, FlagCall Call>
class RoomFlagMessage : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    // Operation and handler method vary by class, the layout does not. Op is the outgoing
    // operation only; incoming ones have their own numbers.
    bool do_SendTrs(const QStringList& p) override { return sendList(Op, p, {int(K::Integer), int(K::Boolean)}); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const bool allowed = r.boolean(1);
        if (r.ok()) (handler_.*Call)(rmid, allowed);
        return 0;
    }
};

// 202 / 504: free diagrams.
class TXAct_SCL_OnOffDgm final : public RoomFlagMessage<schoolops::kOpFreeDgm, &TKXGnrlTrsBean::doRsp_Scl_OnOffDgm> {
public:
    using RoomFlagMessage::RoomFlagMessage;
};
// 203 / 506: free hand-raising.
class TXAct_SCL_OnOffHnd final : public RoomFlagMessage<schoolops::kOpFreeHnd, &TKXGnrlTrsBean::doRsp_Scl_OnOffHnd> {
public:
    using RoomFlagMessage::RoomFlagMessage;
};

// 204 [room, raised] out; 508 [room, user id, raised] in.
class TXAct_SCL_UsDoHnd final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    // The request names no user, while the announcement has the user id at position 1, which moves
    // the flag from position 1 to 2.
    bool do_SendTrs(const QStringList& p) override {
        return sendList(schoolops::kOpRaiseHand, p, {int(K::Integer), int(K::Boolean)});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const bool raised = r.boolean(2);
        if (r.ok()) handler_.doRsp_Scl_UsDoHnd(rmid, usid, raised);
        return 0;
    }
};

// 509: the teacher lost the connection [room, seconds to wait].
class TXAct_SCL_SclDsNet final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const qint32 seconds = r.integer(1);
        // Zero seconds is accepted, as is a full day.
        if (r.ok() && inRange(seconds, 0, kMaxWaitSeconds)) handler_.doRsp_Scl_OwnDisNet(rmid, seconds);
        return 0;
    }
};

// 510: the lesson ended; the body is the room alone.
class TXAct_SCL_WorkOff final : public SchoolMessage {
public:
    using SchoolMessage::SchoolMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        if (const auto rmid = serInteger(m.MSG_Body.get())) handler_.doRsp_Scl_WorkOff(*rmid);
        return 0;
    }
};

}  // namespace

// ---- The general handler's school senders and receivers

void TKXGnrlTrsBean::doSnd_Scl_SelMicUser(qint32 rmid, const QString& usid) { sendTrs(kTrsMicUser, {num(rmid), usid}); }
// One parameter suffices, since TXAct_SCL_UsRtnMic sends the room alone.
void TKXGnrlTrsBean::doSnd_Scl_UsrRtMic(qint32 rmid) { sendTrs(kTrsReturnMic, {num(rmid)}); }
// The flag travels as text until sendList turns it into a Boolean, so it must be written in the
// form crt_SERBooleanStrPmt gives. The order, room then flag, has to match the kinds in
// RoomFlagMessage.
void TKXGnrlTrsBean::doSnd_Scl_OnOffDgm(qint32 rmid, bool isdon) {
    sendTrs(kTrsFreeDgm, {num(rmid), TKXGONETUtils::crt_SERBooleanStrPmt(isdon)});
}
void TKXGnrlTrsBean::doSnd_Scl_OnOffHnd(qint32 rmid, bool isdon) {
    sendTrs(kTrsFreeHnd, {num(rmid), TKXGONETUtils::crt_SERBooleanStrPmt(isdon)});
}
void TKXGnrlTrsBean::doSnd_Scl_UsDoHnd(qint32 rmid, bool isdon) {
    sendTrs(kTrsRaiseHand, {num(rmid), TKXGONETUtils::crt_SERBooleanStrPmt(isdon)});
}

namespace {
// Calls the room's frame, when open, and swallows what it throws.
template <typename F>
void sclRoomCall(TKXGoFrameTarget* room, F&& call) {
    if (!room) return;
    // An exception from a frame ends here, so it cannot unwind into the receive path. The message
    // still counts as handled, because the receivers return 0 in any case.
    try {
        call(*room);
    } catch (...) {}
}
}  // namespace

// An incoming 502 passes from TXAct_SCL_MicUserSel to here and on to the frame, which no longer
// gets the room number. Capturing by reference is sound because sclRoomCall runs the lambda before
// it returns.
void TKXGnrlTrsBean::doRsp_Scl_NowMicUser(qint32 rmid, const QString& usid, qint32 opmark) {
    sclRoomCall(roomFrame(rmid), [&](TKXGoFrameTarget& r) { r.dNet_SclRc_WhoMicPw(usid, opmark); });
}
void TKXGnrlTrsBean::doRsp_Scl_OnOffDgm(qint32 rmid, bool isdon) {
    sclRoomCall(roomFrame(rmid), [&](TKXGoFrameTarget& r) { r.dNet_SclRc_PmFtDgm(isdon); });
}
void TKXGnrlTrsBean::doRsp_Scl_OnOffHnd(qint32 rmid, bool isdon) {
    sclRoomCall(roomFrame(rmid), [&](TKXGoFrameTarget& r) { r.dNet_SclRc_PmFtHnd(isdon); });
}
void TKXGnrlTrsBean::doRsp_Scl_UsDoHnd(qint32 rmid, const QString& usid, bool isdon) {
    sclRoomCall(roomFrame(rmid), [&](TKXGoFrameTarget& r) { r.dNet_SclRc_UsACHnd(usid, isdon); });
}
void TKXGnrlTrsBean::doRsp_Scl_OwnDisNet(qint32 rmid, qint32 wtsnd) {
    sclRoomCall(roomFrame(rmid), [&](TKXGoFrameTarget& r) { r.dNet_SclRc_OwDisnt(wtsnd); });
}
// The room number serves only to find the frame; the frame's method takes no arguments.
void TKXGnrlTrsBean::doRsp_Scl_WorkOff(qint32 rmid) {
    sclRoomCall(roomFrame(rmid), [&](TKXGoFrameTarget& r) { r.dNet_SclRc_OwDsOff(); });
}

void registerSchoolMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXSchoolTarget& target,
                            TKXGnrlTrsBean& handler) {
// #T makes the registered name from the class itself, so the two cannot drift apart. The classes
// are in an unnamed namespace, so no other source file can register them: a new class has to be
// added to this list.
#define MBNQ_SCHOOL_CLASS(T) root.registerClassOf<T>(#T, sender, target, handler)
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLGOSTONE);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLGOMARK);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLCLRMARK);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLGOBACK);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLGOBACK5);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLGOTOBEGIN);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLGONEXT);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLGONEXT5);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLGOJUMP);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLRESIZE);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLLOADSGF);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLBGSTUDY);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLENDSTUDY);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLCLRSGF);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLUSERCM);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLCMSLA);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLCMSLB);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLCMSLC);
    MBNQ_SCHOOL_CLASS(TKXGONTAct_SCLCMSLD);
    MBNQ_SCHOOL_CLASS(TxAct_SclLkCRm);
    MBNQ_SCHOOL_CLASS(TxAct_SclDsNBk);
    MBNQ_SCHOOL_CLASS(TXAct_SdRcSound);
    MBNQ_SCHOOL_CLASS(TXAct_ChgSdTp);
    MBNQ_SCHOOL_CLASS(TXAct_SCL_MicUserSel);
    MBNQ_SCHOOL_CLASS(TXAct_SCL_UsRtnMic);
    MBNQ_SCHOOL_CLASS(TXAct_SCL_OnOffDgm);
    MBNQ_SCHOOL_CLASS(TXAct_SCL_OnOffHnd);
    MBNQ_SCHOOL_CLASS(TXAct_SCL_UsDoHnd);
    MBNQ_SCHOOL_CLASS(TXAct_SCL_SclDsNet);
    MBNQ_SCHOOL_CLASS(TXAct_SCL_WorkOff);
#undef MBNQ_SCHOOL_CLASS
}
