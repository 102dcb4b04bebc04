// School rooms in the relay: the teacher creates the room, attendees come
// in and get a snapshot of the running lesson followed by the teacher's
// board actions so far; the teacher's board actions go to the attendees,
// the microphone holder's voice to everyone else (over UDP to those who
// listen that way, else on the connection), and the microphone, the
// permissions and raised hands are announced to the whole room. Go and
// the chess games' rooms differ in their codes, their snapshot and the
// board actions they relay. A teacher whose connection goes away is waited
// for: the others learn it (509); when he logs in again he gets his room
// back as his board actions left it (Go 1026, chess the entry state's
// operation plus one) and the others see him come in. A teacher not back
// when the wait runs out has ended the lesson (510).

#include "PeerRelay.h"
#include "PeerSchoolGoLesson.h"

#include "client/model/GameTypes.h"
#include "client/net/BodyReader.h"
#include "client/net/CChessOps.h"
#include "client/net/IChessOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/HallOps.h"
#include "client/net/SchoolOps.h"

#include <QSet>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qint32 kMarkGiven = 1;
constexpr qint32 kMarkReturned = 3;
constexpr qint32 kFreeBoard = 12;
constexpr qint32 kBoardSize = 19;
constexpr qint32 kAnswer = 1;
// The chess games (operations from their base): creation, the entry state,
// and the teacher's board actions (even operations), relayed one operation up.
constexpr qint32 kCChessBase = cchessops::kOpBase;
constexpr qint32 kIChessBase = ichessops::kOpBase;
constexpr qint32 kOpChsCreate = cchessops::kOpCreateSchoolRoom - cchessops::kOpBase;
constexpr qint32 kOpChsCreated = cchessops::kOpSchoolRoomCreated - cchessops::kOpBase;
constexpr qint32 kOpChsState = cchessops::kOpBoardRoomState - cchessops::kOpBase;
constexpr qint32 kChsBoardFirst = cchessops::kOpBoardClear - cchessops::kOpBase;
constexpr qint32 kChsBoardLast = cchessops::kOpBoardStudyEnd - cchessops::kOpBase;
constexpr qint32 kChsNoBoard = -1;
constexpr qint32 kOpChsTeacherState = cchessops::kOpBoardTeacherState - cchessops::kOpBase;
// The teacher's board actions, from the base.
constexpr qint32 kChsClear = cchessops::kOpBoardClear - cchessops::kOpBase,
                 kChsSetUp = cchessops::kOpBoardSetUp - cchessops::kOpBase,
                 kChsSetUpPiece = cchessops::kOpBoardSetUpPiece - cchessops::kOpBase,
                 kChsMark = cchessops::kOpBoardMark - cchessops::kOpBase,
                 kChsSetUpPlay = cchessops::kOpBoardSetUpPlay - cchessops::kOpBase,
                 kChsNewBoard = cchessops::kOpBoardNewBoard - cchessops::kOpBase,
                 kChsLoad = cchessops::kOpBoardLoad - cchessops::kOpBase,
                 kChsStepFirst = cchessops::kOpBoardNext - cchessops::kOpBase,
                 kChsStepLast = cchessops::kOpBoardToStart - cchessops::kOpBase,
                 kChsMove = cchessops::kOpBoardMove - cchessops::kOpBase,
                 kChsClearMarks = cchessops::kOpBoardClearMarks - cchessops::kOpBase,
                 kChsStudyBegin = cchessops::kOpBoardStudyBegin - cchessops::kOpBase,
                 kChsStudyEnd = cchessops::kOpBoardStudyEnd - cchessops::kOpBase;
// The lesson board's modes.
constexpr qint32 kModeSetUp = 1, kModeSetUpPlay = 2, kModeSetUpStudy = 3, kModeNewBoard = 4, kModeNewStudy = 5,
                 kModeRecord = 6, kModeRecordStudy = 7;

SerObjectPtr copyBody(const TKXGONETSERObject* value) {
    return value ? TKXGONETSERCodeUtils::decodeSEROBJ(value->get_Encoded()) : nullptr;
}

void send(RelayLink* link, qint32 type, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
}

// A chess teacher's lesson board as his board actions left it: its mode,
// the loaded record and its step, and the lists of set-up pieces, set-up
// marks, moves, study moves and study marks, each entry as the action
// carried it.
struct TaughtBoard {
    qint32 mode = kChsNoBoard;
    QString record;
    qint32 step = 0;
    std::array<std::vector<QByteArray>, 5> lists;
    enum List { Pieces, Marks, Moves, StudyMoves, StudyMarks };

    bool study() const { return mode == kModeSetUpStudy || mode == kModeNewStudy || mode == kModeRecordStudy; }
    void clear(std::initializer_list<List> which) {
        for (const List l : which) lists[l].clear();
    }
    // An action [room, value] of the base's operation op.
    void apply(qint32 op, const TKXGONETSERMessage& message) {
        BodyReader r(message);
        const TKXGONETSERObject* value = r.has(1) ? r.value(1) : nullptr;
        const auto add = [&](List l) {
            if (value) lists[l].push_back(value->get_Encoded());
        };
        switch (op) {
        case kChsClear: *this = TaughtBoard(); return;
        case kChsSetUp:
            *this = TaughtBoard();
            mode = kModeSetUp;
            return;
        case kChsNewBoard:
            *this = TaughtBoard();
            mode = kModeNewBoard;
            return;
        case kChsSetUpPiece: add(Pieces); return;
        case kChsMark: add(study() ? StudyMarks : Marks); return;
        case kChsClearMarks: clear({study() ? StudyMarks : Marks}); return;
        case kChsSetUpPlay: mode = kModeSetUpPlay; return;
        case kChsMove: add(study() ? StudyMoves : Moves); return;
        case kChsStudyBegin:
        case kChsStudyEnd:
            if (op == kChsStudyBegin && (mode == kModeSetUpPlay || mode == kModeNewBoard || mode == kModeRecord))
                ++mode;
            if (op == kChsStudyEnd && study()) --mode;
            clear({StudyMoves, StudyMarks});
            return;
        case kChsLoad: {
            const QString text = r.string(1);
            if (!r.ok()) return;
            *this = TaughtBoard();
            mode = kModeRecord;
            record = text;
            return;
        }
        default:
            if (op >= kChsStepFirst && op <= kChsStepLast) {
                const qint32 index = r.integer(1);
                if (r.ok() && index >= 0) step = index;
            }
        }
    }
    // Mode, record, step; then (after the users) the five lists.
    void head(net::SequenceBuilder& b) const { b.integer(mode).string(record).integer(step); }
    void tail(net::SequenceBuilder& b) const {
        for (const auto& list : lists) {
            net::SequenceBuilder entries;
            for (const QByteArray& entry : list) entries.value(TKXGONETSERCodeUtils::decodeSEROBJ(entry));
            b.sequence(entries);
        }
    }
};

}  // namespace

struct PeerRelay::SchoolRoom {
    RelayLink* teacher = nullptr;  // none while his connection is gone
    QString teacherId;
    // The chess game's operation base; 0 for Go.
    qint32 chess = 0;
    bool voice = false;
    bool freeDgm = true;
    bool freeHnd = true;
    QString mic;
    QSet<QString> hands;
    QSet<const RelayLink*> overUdp;
    // The teacher's board actions as the attendees receive them, in order.
    std::vector<QByteArray> board;
    TaughtBoard taught;
    PeerSchoolGoLesson goLesson;
    // Counts the teacher's departures: a wait that ran out ends only the
    // departure it began with.
    qint32 departures = 0;
};

struct PeerRelay::SchoolCall {
    RelayLink& from;
    const TKXGONETSERMessage& message;
    qint32 op;
    qint32 room;
    SchoolRoom& s;
    std::vector<RelayLink*>& all;
    bool fromTeacher;
};

namespace {

void toSchool(const std::vector<RelayLink*>& all, qint32 op, SerObjectPtr body) {
    for (RelayLink* link : all) send(link, kAnswer, op, copyBody(body.get()));
}

}  // namespace

bool PeerRelay::school(RelayLink& from, const TKXGONETSERMessage& message) {
    const qint32 op = message.get_Head_Operation();
    if (op == schoolops::kOpCreate || op == kCChessBase + kOpChsCreate || op == kIChessBase + kOpChsCreate)
        return schoolCreation(from, message);
    // Everything else names a school room first (or is its number alone).
    const auto roomOfBody = [&]() -> std::optional<qint32> {
        if (const auto bare = serInteger(message.MSG_Body.get())) return bare;
        BodyReader b(message);
        const qint32 room = b.integer(0);
        return b.ok() ? std::optional<qint32>(room) : std::nullopt;
    };
    const auto room = roomOfBody();
    if (!room) return false;
    const auto found = schools_.find(*room);
    const auto members = rooms_.find(*room);
    if (found == schools_.end() || members == rooms_.end()) return false;
    SchoolRoom& s = *found->second;
    const SchoolCall c{from, message, op, *room, s, members->second.members, &from == s.teacher};

    if (op == hallops::kOpEnterRoom) return schoolEntry(c);
    // Chess board actions reach the students one operation up.
    if (s.chess && c.fromTeacher && op >= s.chess + kChsBoardFirst && op <= s.chess + kChsBoardLast && op % 2 == 0 &&
        message.get_Msg_Type() == 0)
        return schoolChessBoard(c);
    // The teacher's board actions (operations 1002 to 1015) reach the attendees.
    if (c.fromTeacher && op >= schoolops::kOpStone && op <= schoolops::kOpClearSgf && message.get_Msg_Type() == 0)
        return schoolGoBoard(c);
    static constexpr struct {
        qint32 op;
        bool (PeerRelay::*handler)(const SchoolCall&);
    } kHandlers[] = {
        {schoolops::kOpVoice, &PeerRelay::schoolVoice},
        {schoolops::kOpVoiceChannel, &PeerRelay::schoolVoiceChannel},
        {schoolops::kOpMicGive, &PeerRelay::schoolMicGiven},
        {schoolops::kOpMicReturn, &PeerRelay::schoolMicReturned},
        {schoolops::kOpFreeDgm, &PeerRelay::schoolFreedom},
        {schoolops::kOpFreeHnd, &PeerRelay::schoolFreedom},
        {schoolops::kOpRaiseHand, &PeerRelay::schoolHand},
    };
    for (const auto& [handled, handler] : kHandlers)
        if (handled == op) return (this->*handler)(c);
    return false;
}

bool PeerRelay::schoolCreation(RelayLink& from, const TKXGONETSERMessage& message) {
    const qint32 op = message.get_Head_Operation();
    BodyReader r(message);
    const QString note = r.string(0);
    const bool voice = r.boolean(1);
    if (!r.ok()) return false;
    const qint32 room = newRoom({&from});
    // The class room is listed in the halls with its description.
    Room& listed = rooms_[room];
    listed.listed = true;
    listed.kind = PeerHallLists::kClassRoom;
    listed.game = op == schoolops::kOpCreate         ? kChessTypeGo
                  : op == kCChessBase + kOpChsCreate ? kChessTypeCChess
                                                     : kChessTypeIChess;
    listed.note = note;
    auto state = std::make_shared<SchoolRoom>();
    state->teacher = &from;
    state->teacherId = from.userId();
    state->chess = op == schoolops::kOpCreate ? 0 : op - kOpChsCreate;
    state->voice = voice;
    state->mic = from.userId();
    schools_[room] = state;
    send(&from, kAnswer, state->chess ? state->chess + kOpChsCreated : schoolops::kOpCreated,
         net::SequenceBuilder().integer(room).boolean(voice).build());
    return true;
}

bool PeerRelay::schoolEntry(const SchoolCall& c) {
    SchoolRoom& s = c.s;
    std::vector<RelayLink*>& all = c.all;
    RelayLink& from = c.from;
    if (std::find(all.begin(), all.end(), &from) != all.end()) return true;
    for (RelayLink* link : all) {
        if (link == s.teacher && !s.chess)
            send(link, kAnswer, schoolops::kOpUserCame,
                 net::SequenceBuilder().integer(c.room).string(from.userId()).integer(0).build());
        else
            send(link, kAnswer, hallops::kOpUserEntered,
                 net::SequenceBuilder().integer(c.room).string(from.userId()).build());
    }
    all.push_back(&from);
    net::SequenceBuilder users, hands;
    for (RelayLink* link : all) users.string(link->userId());
    for (const QString& id : s.hands) hands.string(id);
    if (s.chess) {
        const auto none = [] { return net::SequenceBuilder(); };
        net::SequenceBuilder state;
        state.integer(c.room)
            .boolean(s.voice)
            .string(s.teacherId)
            .string(s.teacherId)
            .integer(0)
            .string(s.mic)
            .integer(teacherWait_)
            .boolean(s.freeDgm)
            .boolean(s.freeHnd)
            .integer(kChsNoBoard)
            .string(QString())
            .integer(0)
            .sequence(users)
            .sequence(hands)
            .sequence(none())
            .sequence(none())
            .sequence(none())
            .sequence(none())
            .sequence(none());
        send(&from, kAnswer, s.chess + kOpChsState, state.build());
        for (const QByteArray& frame : s.board) from.sendFrame(frame);
        return true;
    }
    net::SequenceBuilder snapshot;
    snapshot.integer(c.room)
        .boolean(s.voice)
        .string(s.teacherId)
        .string(s.teacherId)
        .integer(kBoardSize)
        .string(s.mic)
        .integer(teacherWait_)
        .boolean(s.freeDgm)
        .boolean(s.freeHnd)
        .integer(kFreeBoard)
        .string(QString())
        .integer(0)
        .sequence(users)
        .sequence(hands)
        .sequence(net::SequenceBuilder())
        .sequence(net::SequenceBuilder())
        .sequence(net::SequenceBuilder())
        .sequence(net::SequenceBuilder());
    send(&from, kAnswer, schoolops::kOpSnapshot, snapshot.build());
    for (const QByteArray& frame : s.board) from.sendFrame(frame);
    return true;
}

bool PeerRelay::schoolChessBoard(const SchoolCall& c) {
    const QByteArray frame = TKXGONETUtils::crt_Msg(kAnswer, c.op + 1, copyBody(c.message.MSG_Body.get()));
    c.s.board.push_back(frame);
    c.s.taught.apply(c.op - c.s.chess, c.message);
    for (RelayLink* link : c.all)
        if (link != &c.from) link->sendFrame(frame);
    return true;
}

bool PeerRelay::schoolGoBoard(const SchoolCall& c) {
    SerObjectPtr body = copyBody(c.message.MSG_Body.get());
    if (c.op == schoolops::kOpLoadSgf) {
        BodyReader b(c.message);
        const QString sgf = b.string(3);
        if (!b.ok()) return true;
        body = net::SequenceBuilder().integer(c.room).string(sgf).build();
    } else if (c.op == schoolops::kOpClearSgf) {
        body = std::make_unique<TKXGONETSERIntegerObject>(c.room);
    }
    const QByteArray frame = TKXGONETUtils::crt_Msg(0, c.op, std::move(body));
    c.s.goLesson.apply(c.op, c.message);
    c.s.board.push_back(frame);
    for (RelayLink* link : c.all)
        if (link != &c.from) link->sendFrame(frame);
    return true;
}

bool PeerRelay::schoolVoice(const SchoolCall& c) {
    BodyReader r(c.message);
    const TKXGONETSERObject* data = r.value(1);
    if (!r.ok() || c.from.userId() != c.s.mic || data->get_Type() != SER_TAG_STRING) return true;
    const QByteArray bytes = static_cast<const TKXGONETSERStringObject*>(data)->receivedBytes();
    for (RelayLink* link : c.all) {
        if (link == &c.from) continue;
        if (c.s.overUdp.contains(link))
            link->sendDatagram(bytes);
        else
            send(link, kAnswer, schoolops::kOpVoiceReceived,
                 net::SequenceBuilder().integer(c.room).value(TKXGONETSERStringObject::fromBytes(bytes)).build());
    }
    return true;
}

bool PeerRelay::schoolVoiceChannel(const SchoolCall& c) {
    BodyReader r(c.message);
    if (r.boolean(1))
        c.s.overUdp.insert(&c.from);
    else
        c.s.overUdp.remove(&c.from);
    return true;
}

bool PeerRelay::schoolMicGiven(const SchoolCall& c) {
    BodyReader r(c.message);
    const QString user = r.string(1);
    if (!r.ok() || !c.fromTeacher) return true;
    c.s.mic = user;
    c.s.hands.remove(user);
    toSchool(c.all, schoolops::kOpMicNow,
             net::SequenceBuilder().integer(c.room).string(user).integer(kMarkGiven).build());
    return true;
}

bool PeerRelay::schoolMicReturned(const SchoolCall& c) {
    if (c.from.userId() != c.s.mic) return true;
    c.s.mic = c.s.teacherId;
    toSchool(c.all, schoolops::kOpMicNow,
             net::SequenceBuilder().integer(c.room).string(c.s.mic).integer(kMarkReturned).build());
    return true;
}

// Free diagrams or free hands allowed or not.
bool PeerRelay::schoolFreedom(const SchoolCall& c) {
    BodyReader r(c.message);
    const bool allowed = r.boolean(1);
    if (!r.ok() || !c.fromTeacher) return true;
    (c.op == schoolops::kOpFreeDgm ? c.s.freeDgm : c.s.freeHnd) = allowed;
    if (c.op == schoolops::kOpFreeHnd) c.s.hands.clear();
    toSchool(c.all, c.op + 1, net::SequenceBuilder().integer(c.room).boolean(allowed).build());
    return true;
}

bool PeerRelay::schoolHand(const SchoolCall& c) {
    BodyReader r(c.message);
    const bool raised = r.boolean(1);
    if (!r.ok() || c.fromTeacher || !c.s.freeHnd) return true;
    if (raised)
        c.s.hands.insert(c.from.userId());
    else
        c.s.hands.remove(c.from.userId());
    toSchool(c.all, schoolops::kOpRaiseHand + 1,
             net::SequenceBuilder().integer(c.room).string(c.from.userId()).boolean(raised).build());
    return true;
}

void PeerRelay::schoolDropped(const RelayLink& link) {
    for (const auto& [room, school] : schools_) {
        if (school->teacher != &link) continue;
        school->teacher = nullptr;
        const qint32 departure = ++school->departures;
        QTimer::singleShot(teacherWait_ * 1000, &schoolTimers_,
                           [this, at = room, departure] { schoolWaitOver(at, departure); });
        const auto members = rooms_.find(room);
        if (members == rooms_.end()) continue;
        for (RelayLink* other : members->second.members)
            if (other != &link)
                send(other, kAnswer, schoolops::kOpTeacherAway,
                     net::SequenceBuilder().integer(room).integer(teacherWait_).build());
    }
}

// The teacher did not come back in time: the lesson is over for those in
// the room, and he gets no room back.
void PeerRelay::schoolWaitOver(qint32 room, qint32 departure) {
    const auto found = schools_.find(room);
    if (found == schools_.end() || found->second->teacher || found->second->departures != departure) return;
    schools_.erase(found);
    const auto members = rooms_.find(room);
    if (members == rooms_.end()) return;
    for (RelayLink* link : members->second.members)
        send(link, kAnswer, schoolops::kOpLessonOver, std::make_unique<TKXGONETSERIntegerObject>(room));
}

// [room, voice, free diagrams, free hands, board mode, record, step, users,
// raised hands, set-up pieces, set-up marks, moves, study moves, study
// marks] to the teacher; the others see him come in.
void PeerRelay::schoolLoggedIn(RelayLink& link) {
    for (const auto& [room, school] : schools_) {
        SchoolRoom& s = *school;
        if (s.teacher || s.teacherId != link.userId()) continue;
        s.teacher = &link;
        std::vector<RelayLink*>& all = rooms_[room].members;
        for (RelayLink* other : all)
            send(other, kAnswer, hallops::kOpUserEntered,
                 net::SequenceBuilder().integer(room).string(s.teacherId).build());
        all.insert(all.begin(), &link);
        s.overUdp.remove(&link);
        net::SequenceBuilder users, hands;
        for (const RelayLink* member : all) users.string(member->userId());
        for (const QString& id : s.hands) hands.string(id);
        if (!s.chess) {
            send(&link, kAnswer, schoolops::kOpTeacherState,
                 s.goLesson.teacherState(room, s.voice, s.freeDgm, s.freeHnd, users, hands));
            continue;
        }
        net::SequenceBuilder state;
        state.integer(room).boolean(s.voice).boolean(s.freeDgm).boolean(s.freeHnd);
        s.taught.head(state);
        state.sequence(users).sequence(hands);
        s.taught.tail(state);
        send(&link, kAnswer, s.chess + kOpChsTeacherState, state.build());
    }
}
