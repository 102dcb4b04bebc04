// The Chinese chess school-room messages: the teacher's board actions, sent
// by the teacher's board and relayed by the server to the students' rooms,
// and the room's whole state for a student entering it.

#include "CChsMessageBlocks.h"
#include "ChsSclEntry.h"

#include "client/net/CChessOps.h"

namespace cchsmsg {

namespace {

using K = FieldKind;
using H = TKXCChsTrsBean;
using M = TKXGONETSERMessage;

// [I room, [I a, I b, I c, I d]].
template <void (H::*Call)(qint32, qint32, qint32, qint32, qint32)>
qint32 recvRoomFour(H& h, const M& m) {
    // Two readers are at work, one for the outer pair and one for the nested four numbers, and
    // each keeps its own state, so both are asked for ok() before the call. The four numbers have
    // no meaning here; the method given as Call decides it.
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    BodyReader inner = r.sequence(1);
    const qint32 a = inner.integer(0), b = inner.integer(1), c = inner.integer(2), d = inner.integer(3);
    if (r.ok() && inner.ok()) (h.*Call)(roomid, a, b, c, d);
    return 0;
}

// The mark arrives as a nested block after the room. The handler wants plain coordinates, so the
// point is taken apart into x and y, with the mark's text last.
qint32 recvMark(H& h, const M& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const auto mark = readMark(r.value(1));
    if (r.ok() && mark) h.dts_CChsSclRspCBADMK(roomid, mark->mk_pos.x(), mark->mk_pos.y(), mark->mk_val);
    return 0;
}

// A move, both squares on the board.
qint32 recvMove(H& h, const M& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    BodyReader inner = r.sequence(1);
    if (const auto move = readMove(inner, 0); move && r.ok())
        h.dts_CChsSclRspGOSTEP(roomid, move->first.x(), move->first.y(), move->second.x(), move->second.y());
    return 0;
}

// [I room, S record].
qint32 recvRecord(H& h, const M& m) {
    // The record is passed on as text; nothing is parsed at this point.
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString qpstr = r.string(1);
    if (r.ok()) h.dts_CChsSclRspLDQP(roomid, qpstr);
    return 0;
}

// The room's whole state for a student entering it: 19 values.
qint32 recvRoomState(H& h, const M& m) {
    // The places add up as follows: the head before 9, the board's mode, record and step at 9 to
    // 11, users at 12, raised hands at 13 and the five board lists at 14 to 18, 19 in all.
    BodyReader r(m);
    cchess::TKXCChsSclRoomState s;
    readSclEntryHead(r, s);
    const auto users = readUserList(r.value(12));
    const auto hands = readUserList(r.value(13));
    // The board is split on the wire, so its two parts are given by two start indexes. It is not
    // const, so that it can really be moved into the state below.
    auto board = readLessonBoard(r, 9, 14);
    // The state is completed only when every part was read; otherwise the message is dropped and
    // the handler never sees a half-filled room.
    if (!r.ok() || !users || !hands || !board) return 0;
    s.users = *users;
    s.handUsers = *hands;
    s.board = std::move(*board);
    h.dts_CChsSclRspCMIN(s);
    return 0;
}

// The teacher's own room on coming back: 14 values.
qint32 recvTeacherState(H& h, const M& m) {
    // The same parts as for a student but at other places: four single values at 0 to 3, the
    // board's head at 4 to 6, users at 7, hands at 8 and the five lists at 9 to 13.
    BodyReader r(m);
    cchess::TKXCChsSclTeacherState s;
    s.roomid = r.integer(0);
    s.voice = r.boolean(1);
    s.freeDgm = r.boolean(2);
    s.freeHnd = r.boolean(3);
    const auto users = readUserList(r.value(7));
    const auto hands = readUserList(r.value(8));
    auto board = readLessonBoard(r, 4, 9);
    // As in recvRoomState, one unreadable part drops the whole state, and the optionals are
    // dereferenced only after this test.
    if (!r.ok() || !users || !hands || !board) return 0;
    s.users = *users;
    s.handUsers = *hands;
    s.board = std::move(*board);
    h.dotrs_CChsCrtSCLRm(s);
    return 0;
}

// The stepping rows use sendExactly, so a call with one parameter too many fails instead of being
// cut down. Here the return to the start also carries a second Integer, unlike its counterpart in
// the review. The last two rows are whole states and are only received.
constexpr ClassRow kSchoolRows[] = {
    {"TXAct_CCHSSCLCLBD", sendOne<cchessops::kOpBoardClear, K::Integer>, recvRoom<&H::dts_CChsSclRspCLBD>},
    {"TXAct_CCHSSCLCBADMD", sendOne<cchessops::kOpBoardSetUp, K::Integer>, recvRoom<&H::dts_CChsSclRspCBADMD>},
    {"TXAct_CCHSSCLCBADST", sendRoomInts<cchessops::kOpBoardSetUpPiece, 4>, recvRoomFour<&H::dts_CChsSclRspCBADST>},
    {"TXAct_CCHSSCLCBADMK", sendRoomMark<cchessops::kOpBoardMark>, recvMark},
    {"TXAct_CCHSSCLCBPYMD", sendOne<cchessops::kOpBoardSetUpPlay, K::Integer>, recvRoom<&H::dts_CChsSclRspCBPYMD>},
    {"TXAct_CCHSSCLNBPYMD", sendOne<cchessops::kOpBoardNewBoard, K::Integer>, recvRoom<&H::dts_CChsSclRspNBPYMD>},
    {"TXAct_CCHSSCLLDQP", sendExactly<cchessops::kOpBoardLoad, K::Integer, K::String>, recvRecord},
    {"TXAct_CCHSSCLGONEXT", sendExactly<cchessops::kOpBoardNext, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsSclRspGONEXT>},
    {"TXAct_CCHSSCLGONEXT5", sendExactly<cchessops::kOpBoardNext5, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsSclRspGONEXT5>},
    {"TXAct_CCHSSCLGOEND", sendExactly<cchessops::kOpBoardToEnd, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsSclRspGOEND>},
    {"TXAct_CCHSSCLGOPRES", sendExactly<cchessops::kOpBoardBack, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsSclRspGOPRES>},
    {"TXAct_CCHSSCLGOPRES5", sendExactly<cchessops::kOpBoardBack5, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsSclRspGOPRES5>},
    {"TXAct_CCHSSCLGOSTART", sendExactly<cchessops::kOpBoardToStart, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsSclRspGOSTART>},
    {"TXAct_CCHSSCLGOSTEP", sendRoomInts<cchessops::kOpBoardMove, 4>, recvMove},
    {"TXAct_CCHSSCLCLMK", sendOne<cchessops::kOpBoardClearMarks, K::Integer>, recvRoom<&H::dts_CChsSclRspCLMK>},
    {"TXAct_CCHSSCLSTDBG", sendOne<cchessops::kOpBoardStudyBegin, K::Integer>, recvRoom<&H::dts_CChsSclRspSTDBG>},
    {"TXAct_CCHSSCLSTDED", sendOne<cchessops::kOpBoardStudyEnd, K::Integer>, recvRoom<&H::dts_CChsSclRspSTDED>},
    {"TXAct_CCHSSCLCMIN", nullptr, recvRoomState},
    {"TxAct_SclDsNBk_CC", nullptr, recvTeacherState},
};

}  // namespace

// The span refers to the static table and copies nothing.
std::span<const ClassRow> schoolRows() { return kSchoolRows; }

}  // namespace cchsmsg
