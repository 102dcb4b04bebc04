#pragma once

// The relay and broadcast bodies of the two chess games (Chinese chess and
// chess), read once for both: the games differ only in their move block,
// the names of the first side's fields and the handler's receivers, which
// a small traits type G gives:
//
//   Handler, Info, Move, Mark, Opening, Restore   the game's types
//   kFirstSide[3]        name, face id and level of the side that moves first
//   kOpeningFirst, kRestoreFirst   that side's clock in an opening / a restore
//   readMove(BodyReader&)           one move block, squares on the board
//   isOnBoard(QPoint)               a square of the board
//   relayCreated, relayAuthorised, relayComeBack, bocCreated, bocComeBack,
//   bocLookOn, bocInfo, bocOver, bocDiagram, bocMode, bocMark
//                                   the handler's receivers
//   gameMove(h, room, move, first clock, black clock), studyMove(h, room, move)
//
// A body that is short, of another kind or out of range reaches no receiver.

#include "GoBroadcastRows.h"
#include "GoWireValues.h"

#include "client/model/TKXOrvanSmcDgm.h"

#include <QPoint>

#include <optional>

namespace chsboc {

using gobocmsg::inRange;
using gobocmsg::isMoveIndex;
using gobocmsg::readClock;

inline constexpr qint32 kModeFollow = 14;
inline constexpr qint32 kModeEnded = 17;

inline bool isMode(qint32 mode) { return inRange(mode, kModeFollow, kModeEnded); }
inline bool isGameState(qint32 state) { return inRange(state, gobroadcast::kGameNotStarted, gobroadcast::kGameOver); }

inline bool isSequence(const TKXGONETSERObject* value) { return value && value->get_Type() == SER_TAG_SEQUENCE; }

// ---- blocks

// A list of the user ids of a room.
std::optional<QStringList> readUserList(const TKXGONETSERObject* value);

// A mark [S label, I x, I y] on a square of the board.
template <class Mark, bool (*OnBoard)(const QPoint&)>
std::optional<Mark> readMark(const TKXGONETSERObject* value) {
    BodyReader r(value);
    Mark mark;
    mark.mk_val = r.string(0);
    mark.mk_pos = QPoint(r.integer(1), r.integer(2));
    if (!r.ok() || !isSequence(value) || !OnBoard(mark.mk_pos)) return std::nullopt;
    return mark;
}

// A list of blocks read each by Read; nothing when one fails or the list
// is longer than Most.
template <class T, std::optional<T> (*Read)(const TKXGONETSERObject*)>
std::optional<QList<T>> readList(const TKXGONETSERObject* value, qsizetype most) {
    if (!isSequence(value)) return std::nullopt;
    BodyReader r(value);
    if (r.count() > most) return std::nullopt;
    QList<T> items;
    items.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) {
        const auto item = Read(r.value(i));
        if (!item) return std::nullopt;
        items.append(*item);
    }
    return items;
}

// One move block as an element of a list.
template <class G>
std::optional<typename G::Move> readMoveBlock(const TKXGONETSERObject* value) {
    BodyReader r(value);
    if (!isSequence(value)) return std::nullopt;
    return G::readMove(r);
}

// A move list of the relayed game or of the commentator's board.
template <class G>
std::optional<QList<typename G::Move>> readMoves(BodyReader& r, int index) {
    auto moves = readList<typename G::Move, readMoveBlock<G>>(r.value(index), goplay::kMaxGameMoves);
    if (!moves) r.fail();
    return moves;
}

// The twelve values from the first side's name to the other information,
// from first on; the game's result stays empty.
template <class G>
std::optional<typename G::Info> readGameInfo(BodyReader& r, int first) {
    typename G::Info g;
    g.*G::kFirstSide[0] = r.string(first);
    g.*G::kFirstSide[1] = r.string(first + 1);
    g.*G::kFirstSide[2] = r.string(first + 2);
    g.bk_name = r.string(first + 3);
    g.bk_faceid = r.string(first + 4);
    g.bk_level = r.string(first + 5);
    g.gm_name = r.string(first + 6);
    g.gm_lmttm = r.integer(first + 7);
    g.gm_stplmtm = r.integer(first + 8);
    g.gm_lmtsec = r.integer(first + 9);
    g.gm_lmtsecct = r.integer(first + 10);
    g.gm_otherinfo = r.string(first + 11);
    if (!r.ok() || !goplay::isClockTime(g.gm_lmttm) || !goplay::isClockTime(g.gm_stplmtm) ||
        !goplay::isClockTime(g.gm_lmtsec) || !goplay::isClockPeriods(g.gm_lmtsecct)) {
        r.fail();
        return std::nullopt;
    }
    return g;
}

// The game head (items 0 to 14) every opening starts with.
template <class G>
bool readOpeningStart(BodyReader& r, typename G::Opening& o) {
    o.rlyrmid = r.integer(0);
    o.rmid = r.integer(1);
    const auto info = readGameInfo<G>(r, 2);
    o.gmnowstatus = r.integer(14);
    if (!r.ok() || !info || !isGameState(o.gmnowstatus)) return false;
    o.gminfo = *info;
    return true;
}

// The relayed game's moves, the two clocks and the diagrams from their items.
template <class G>
bool readGameState(BodyReader& r, typename G::Opening& o, int moves, int clocks, int diagrams) {
    const auto strec = readMoves<G>(r, moves);
    const auto first = readClock(r, clocks);
    const auto bk = readClock(r, clocks + 1);
    const auto dgms = gobocmsg::readDiagrams(r, diagrams, false);
    if (!r.ok() || !strec || !first || !bk || !dgms) return false;
    o.strec = *strec;
    o.*G::kOpeningFirst = *first;
    o.bk = *bk;
    o.bcsdgmlist = *dgms;
    return true;
}

// ---- receive shapes

template <class T>
struct MemberOf;
template <class C, class... A>
struct MemberOf<void (C::*)(A...)> {
    using type = C;
};
template <auto Call>
using HandlerOf = typename MemberOf<decltype(Call)>::type;

// I room.
template <auto Call>
qint32 recvRoom(HandlerOf<Call>& h, const TKXGONETSERMessage& m) {
    if (const auto roomid = gobocmsg::roomBody(m)) (h.*Call)(*roomid);
    return 0;
}
// [I room, B answer].
template <auto Call>
qint32 recvRoomFlag(HandlerOf<Call>& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const bool flag = r.boolean(1);
    if (r.ok()) (h.*Call)(roomid, flag);
    return 0;
}
// [I room, S user].
template <auto Call>
qint32 recvRoomUser(HandlerOf<Call>& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString userid = r.string(1);
    if (r.ok()) (h.*Call)(roomid, userid);
    return 0;
}
// [I room, I move index] of the commentator's board.
template <auto Call>
qint32 recvBocIndex(HandlerOf<Call>& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const qint32 index = r.integer(1);
    if (r.ok() && isMoveIndex(index)) (h.*Call)(roomid, index);
    return 0;
}

// [I room, S description, I error code]: the relay room created.
template <class G>
qint32 recvRelayCreated(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString rmdsc = r.string(1);
    const qint32 errcd = r.integer(2);
    if (r.ok()) (h.*G::relayCreated)(rmid, rmdsc, errcd);
    return 0;
}

// [I room, S user, I result]: the commentator named.
template <class G>
qint32 recvRelayAuthorised(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString usid = r.string(1);
    const qint32 retid = r.integer(2);
    if (r.ok()) (h.*G::relayAuthorised)(rmid, usid, retid);
    return 0;
}

// The whole room of an operator who comes back.
template <class G>
qint32 recvRelayComeBack(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const auto info = readGameInfo<G>(r, 1);
    typename G::Restore room;
    room.gmstmod = r.integer(13);
    room.qpsvd = r.boolean(14);
    const QString gmresult = r.string(15);
    room.aubocusid = r.string(16);
    const auto first = readClock(r, 17);
    const auto bk = readClock(r, 18);
    const auto moves = readMoves<G>(r, 19);
    if (!r.ok() || !info || !first || !bk || !moves || !isGameState(room.gmstmod)) return 0;
    room.gminfo = *info;
    room.gminfo.gm_result = gmresult;
    room.*G::kRestoreFirst = *first;
    room.bk = *bk;
    room.strec = *moves;
    (h.*G::relayComeBack)(rmid, room);
    return 0;
}

// The commentator's room created.
template <class G>
qint32 recvBocCreated(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    typename G::Opening o;
    if (readOpeningStart<G>(r, o) && readGameState<G>(r, o, 15, 16, 18)) (h.*G::bocCreated)(o);
    return 0;
}

// The commentator comes back.
template <class G>
qint32 recvBocComeBack(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    typename G::Opening o;
    if (!readOpeningStart<G>(r, o)) return 0;
    const auto users = readUserList(r.value(15));
    o.gminfo.gm_result = r.string(20);
    if (!users || !readGameState<G>(r, o, 16, 18, 17)) return 0;
    o.uslist = *users;
    (h.*G::bocComeBack)(o);
    return 0;
}

// A watcher enters.
template <class G>
qint32 recvBocLookOn(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    typename G::Opening o;
    if (!readOpeningStart<G>(r, o)) return 0;
    o.bcmngid = r.string(15);
    o.bcmngnick = r.string(16);
    o.bcmnglevel = r.integer(17);
    o.bcmngmod = r.integer(18);
    o.bcmngstidx = r.integer(19);
    const auto study = readMoves<G>(r, 20);
    const auto marks =
        readList<typename G::Mark, readMark<typename G::Mark, G::isOnBoard>>(r.value(21), gobroadcast::kMaxMarks);
    const auto users = readUserList(r.value(22));
    o.gminfo.gm_result = r.string(27);
    if (!study || !marks || !users || !isMode(o.bcmngmod) || !isMoveIndex(o.bcmngstidx) ||
        !readGameState<G>(r, o, 23, 25, 24))
        return 0;
    o.bcstlist = *study;
    o.mkrecd = *marks;
    o.uslist = *users;
    (h.*G::bocLookOn)(o);
    return 0;
}

// [room, the twelve game values].
template <class G>
qint32 recvBocInfo(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const auto info = readGameInfo<G>(r, 1);
    if (info) (h.*G::bocInfo)(rmid, *info);
    return 0;
}

// [room, move block, first side's clock, black's clock].
template <class G>
qint32 recvBocMove(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    BodyReader block = r.sequence(1);
    const auto move = G::readMove(block);
    const auto first = readClock(r, 2);
    const auto bk = readClock(r, 3);
    if (r.ok() && block.ok() && move && first && bk) G::gameMove(h, rmid, *move, *first, *bk);
    return 0;
}

// [room, result, other information].
template <class G>
qint32 recvBocOver(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString gmrst = r.string(1);
    const QString other = r.string(2);
    if (r.ok()) (h.*G::bocOver)(rmid, gmrst, other);
    return 0;
}

// [room, move index, id, user id, record, marks, note].
template <class G>
qint32 recvBocDiagram(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_stdidx = r.integer(1);
    dgm.sdgm_id = r.string(2);
    dgm.sdgm_usid = r.string(3);
    dgm.sdgm_qpinfo = r.string(4);
    dgm.sdgm_admkinfo = r.string(5);
    dgm.sdgm_note = r.string(6);
    if (r.ok() && isMoveIndex(dgm.sdgm_stdidx)) (h.*G::bocDiagram)(rmid, dgm);
    return 0;
}

// [room, mode, move index].
template <class G>
qint32 recvBocMode(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 mode = r.integer(1);
    const qint32 index = r.integer(2);
    if (r.ok() && isMode(mode) && isMoveIndex(index)) (h.*G::bocMode)(rmid, mode, index);
    return 0;
}

// [room, move block] of the commentator's study.
template <class G>
qint32 recvBocStudyMove(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    BodyReader block = r.sequence(1);
    const auto move = G::readMove(block);
    if (r.ok() && block.ok() && move) G::studyMove(h, rmid, *move);
    return 0;
}

// [room, [mark text, x, y]].
template <class G>
qint32 recvBocMark(typename G::Handler& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const auto mark = readMark<typename G::Mark, G::isOnBoard>(r.value(1));
    if (r.ok() && mark) (h.*G::bocMark)(rmid, mark->mk_pos.x(), mark->mk_pos.y(), mark->mk_val);
    return 0;
}

}  // namespace chsboc
