// The Chinese chess relay messages (the operator's room: 20111-20122 and
// the answers 21101-21118) and broadcast messages (the commentator's and the
// watchers' rooms: 20130-20146 and 21121-21159).

#include "CChsMessageBlocks.h"
#include "GoBroadcastRows.h"
#include "GoWireValues.h"

#include "client/model/TKXOrvanSmcDgm.h"

namespace cchsmsg {

namespace {

using K = FieldKind;
using H = TKXCChsTrsBean;
using M = TKXGONETSERMessage;
using gobocmsg::inRange;
using gobocmsg::isMoveIndex;
using gobocmsg::readClock;

constexpr qint32 kModeFollow = 14;
constexpr qint32 kModeEnded = 17;

bool isMode(qint32 mode) { return inRange(mode, kModeFollow, kModeEnded); }
bool isGameState(qint32 state) { return inRange(state, gobroadcast::kGameNotStarted, gobroadcast::kGameOver); }

// ---- sends

// 20114: [room, [source x, y, target x, y], red's clock, black's clock].
bool sendRelayMove(const SendContext& ctx, const QStringList& p) {
    return gobocmsg::sendRoomAndGroups(ctx.sender, 21106, p, {4, 2, 2});
}
// 20132: [room, [source x, y, target x, y]].
bool sendStudyMove(const SendContext& ctx, const QStringList& p) {
    return gobocmsg::sendRoomAndGroups(ctx.sender, 21129, p, {4});
}
// 20133: [room, [mark text, x, y]] from room, mark text, x, y.
bool sendMark(const SendContext& ctx, const QStringList& p) {
    return gobocmsg::sendRoomTriple(ctx.sender, 21131, p, K::String);
}

// ---- readers

// The twelve values from the red player's name to the other information,
// from first on; the game's result stays empty.
std::optional<cchess::KXCC_GAMEINFO> readGameInfo(BodyReader& r, int first) {
    cchess::KXCC_GAMEINFO g;
    g.rd_name = r.string(first);
    g.rd_faceid = r.string(first + 1);
    g.rd_level = r.string(first + 2);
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

// A move list of the relayed game or of the commentator's board.
std::optional<QList<cchess::CXCCMovPs>> readMoves(BodyReader& r, int index) {
    auto moves = readMoveList(r.value(index));
    if (!moves || moves->size() > goplay::kMaxGameMoves) {
        r.fail();
        return std::nullopt;
    }
    return moves;
}

// ---- relay receives

qint32 recvRelayCreated(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString rmdsc = r.string(1);
    const qint32 errcd = r.integer(2);
    if (r.ok()) h.dts_CCRspCrtVRGmRm(rmid, rmdsc, errcd);
    return 0;
}

qint32 recvRelayAuthorised(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString usid = r.string(1);
    const qint32 retid = r.integer(2);
    if (r.ok()) h.dts_CCRspVRGmAuzhBocUsid(rmid, usid, retid);
    return 0;
}

// 21116: the whole room of an operator who comes back.
qint32 recvRelayComeBack(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const auto info = readGameInfo(r, 1);
    cchess::TKXCCRelayRestore room;
    room.gmstmod = r.integer(13);
    room.qpsvd = r.boolean(14);
    const QString gmresult = r.string(15);
    room.aubocusid = r.string(16);
    const auto rd = readClock(r, 17);
    const auto bk = readClock(r, 18);
    const auto moves = readMoves(r, 19);
    if (!r.ok() || !info || !rd || !bk || !moves || !isGameState(room.gmstmod)) return 0;
    room.gminfo = *info;
    room.gminfo.gm_result = gmresult;
    room.rd = *rd;
    room.bk = *bk;
    room.strec = *moves;
    h.dts_CCRspVRGmCmAgn(rmid, room);
    return 0;
}

// ---- broadcast receives

// The game head (items 0 to 14) every opening starts with.
bool readOpeningStart(BodyReader& r, cchess::TKXCCBocOpening& o) {
    o.rlyrmid = r.integer(0);
    o.rmid = r.integer(1);
    const auto info = readGameInfo(r, 2);
    o.gmnowstatus = r.integer(14);
    if (!r.ok() || !info || !isGameState(o.gmnowstatus)) return false;
    o.gminfo = *info;
    return true;
}

// Fills the relayed game's moves, the clocks and the diagrams from their items.
bool readGameState(BodyReader& r, cchess::TKXCCBocOpening& o, int moves, int clocks, int diagrams) {
    const auto strec = readMoves(r, moves);
    const auto rd = readClock(r, clocks);
    const auto bk = readClock(r, clocks + 1);
    const auto dgms = gobocmsg::readDiagrams(r, diagrams, false);
    if (!r.ok() || !strec || !rd || !bk || !dgms) return false;
    o.strec = *strec;
    o.rd = *rd;
    o.bk = *bk;
    o.bcsdgmlist = *dgms;
    return true;
}

// 21121: the commentator's room created.
qint32 recvBocCreated(H& h, const M& m) {
    BodyReader r(m);
    cchess::TKXCCBocOpening o;
    if (readOpeningStart(r, o) && readGameState(r, o, 15, 16, 18)) h.dts_CCCrtVRBocRoom(o);
    return 0;
}

// 21157: the commentator comes back.
qint32 recvBocComeBack(H& h, const M& m) {
    BodyReader r(m);
    cchess::TKXCCBocOpening o;
    if (!readOpeningStart(r, o)) return 0;
    const auto users = readUserList(r.value(15));
    o.gminfo.gm_result = r.string(20);
    if (!users || !readGameState(r, o, 16, 18, 17)) return 0;
    o.uslist = *users;
    h.dts_CCRspBocMngCnBoc(o);
    return 0;
}

// 21158: a watcher enters.
qint32 recvBocLookOn(H& h, const M& m) {
    BodyReader r(m);
    cchess::TKXCCBocOpening o;
    if (!readOpeningStart(r, o)) return 0;
    o.bcmngid = r.string(15);
    o.bcmngnick = r.string(16);
    o.bcmnglevel = r.integer(17);
    o.bcmngmod = r.integer(18);
    o.bcmngstidx = r.integer(19);
    const auto study = readMoves(r, 20);
    const auto marks = readMarkList(r.value(21));
    const auto users = readUserList(r.value(22));
    o.gminfo.gm_result = r.string(27);
    if (!study || !marks || marks->size() > gobroadcast::kMaxMarks || !users || !isMode(o.bcmngmod) ||
        !isMoveIndex(o.bcmngstidx) || !readGameState(r, o, 23, 25, 24))
        return 0;
    o.bcstlist = *study;
    o.mkrecd = *marks;
    o.uslist = *users;
    h.dts_CCCrtVRBocLkOnRoom(o);
    return 0;
}

// 21122: [room, the twelve game values].
qint32 recvBocInfo(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const auto info = readGameInfo(r, 1);
    if (info) h.dts_CCRspBOCGmInfoChange(rmid, *info);
    return 0;
}

// 21124: [room, [source x, y, target x, y], red's clock, black's clock].
qint32 recvBocMove(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    BodyReader squares = r.sequence(1);
    const auto move = readMove(squares, 0);
    const auto rd = readClock(r, 2);
    const auto bk = readClock(r, 3);
    if (r.ok() && move && rd && bk)
        h.dts_CCRspBOCGoStep(rmid, move->first.x(), move->first.y(), move->second.x(), move->second.y(), rd->lftm,
                             rd->sct, bk->lftm, bk->sct);
    return 0;
}

// 21152: [room, result, other information].
qint32 recvBocOver(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString gmrst = r.string(1);
    const QString other = r.string(2);
    if (r.ok()) h.dts_CCRspBocGmOver(rmid, gmrst, other);
    return 0;
}

// 21150: [room, move index, id, user id, record, marks, note].
qint32 recvBocDiagram(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_stdidx = r.integer(1);
    dgm.sdgm_id = r.string(2);
    dgm.sdgm_usid = r.string(3);
    dgm.sdgm_qpinfo = r.string(4);
    dgm.sdgm_admkinfo = r.string(5);
    dgm.sdgm_note = r.string(6);
    if (r.ok() && isMoveIndex(dgm.sdgm_stdidx)) h.dts_CCRspBOCMngScmDgm(rmid, dgm);
    return 0;
}

// 21128: [room, mode, move index].
qint32 recvBocMode(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 mode = r.integer(1);
    const qint32 index = r.integer(2);
    if (r.ok() && isMode(mode) && isMoveIndex(index)) h.dts_CCRspBOCMngChgSts(rmid, mode, index);
    return 0;
}

// 21130: [room, [source x, y, target x, y]].
qint32 recvBocStudyMove(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    BodyReader squares = r.sequence(1);
    const auto move = readMove(squares, 0);
    if (r.ok() && move)
        h.dts_CCRspBOCMngGoStep(rmid, move->first.x(), move->first.y(), move->second.x(), move->second.y());
    return 0;
}

// 21132: [room, [mark text, x, y]].
qint32 recvBocMark(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const auto mark = readMark(r.value(1));
    if (r.ok() && mark) h.dts_CCRspBOCMngAddMark(rmid, mark->mk_pos.x(), mark->mk_pos.y(), mark->mk_val);
    return 0;
}

// [I room, I move index] of the commentator's board.
template <void (H::*Call)(qint32, qint32)>
qint32 recvBocIndex(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 index = r.integer(1);
    if (r.ok() && isMoveIndex(index)) (h.*Call)(rmid, index);
    return 0;
}

constexpr ClassRow kRelayRows[] = {
    {"TKXAct_CCCrtVRGmRm", sendExactly<21100, K::String, K::Boolean>, recvRelayCreated},
    {"TKXAct_CCUpVRGmInfo",
     sendExactly<21102, K::Integer, K::String, K::String, K::String, K::String, K::String, K::String, K::String,
                 K::Integer, K::Integer, K::Integer, K::Integer, K::String>,
     recvRoomFlag<&H::dts_CCRspUPVRGmInfo>},
    {"TKXAct_CCVRRmGmStart", sendOne<21104, K::Integer>, recvRoomFlag<&H::dts_CCRspVRGmStart>},
    {"TKXAct_CCVRGmGoStone", sendRelayMove, nullptr},
    {"TKXAct_CCVRGmRegret", sendOne<21108, K::Integer>, nullptr},
    {"TKXAct_CCVRGmMidInfo", sendExactly<21109, K::Integer, K::Integer, K::String>, nullptr},
    {"TKXAct_CCVRRmGmOver", sendExactly<21110, K::Integer, K::String, K::String, K::Integer>,
     recvRoomFlag<&H::dts_CCRspVRGmOver>},
    {"TKXAct_CCVRSVQP", sendOne<21112, K::Integer>, recvRoomFlag<&H::dts_CCRspVRGmSvQP>},
    {"TKXAct_CCEXTVRMTRM", sendOne<21114, K::Integer>, nullptr},
    {"TKXAct_CCEXTVRDELRM", sendOne<21115, K::Integer>, nullptr},
    {"TKXAct_CCVRAUTHBOC", sendExactly<21117, K::Integer, K::String>, recvRelayAuthorised},
    {"TKXAct_CCComInVRGmRm", nullptr, recvRelayComeBack},
};

constexpr ClassRow kBroadcastRows[] = {
    {"TXAct_CCBocCrtRM", sendExactly<21120, K::Integer, K::String, K::Boolean, K::String>, recvBocCreated},
    {"TXAct_CCBocUPDGMINFO", nullptr, recvBocInfo},
    {"TXAct_CCBocGMSTART", nullptr, recvRoom<&H::dts_CCRspBOCGmStart>},
    {"TXAct_CCBocGMGOSTN", nullptr, recvBocMove},
    {"TXAct_CCBocGMRegret", nullptr, recvRoom<&H::dts_CCRspBOCRegtOne>},
    {"TXAct_CCBocChgStus", sendExactly<21127, K::Integer, K::Integer, K::Integer>, recvBocMode},
    {"TXAct_CCBocMngGoStn", sendStudyMove, recvBocStudyMove},
    {"TXAct_CCBocMngMark", sendMark, recvBocMark},
    {"TXAct_CCBocMngClrMark", sendOne<21133, K::Integer>, recvRoom<&H::dts_CCRspBOCMngClrMark>},
    {"TXAct_CCBocMngPres", sendExactly<21135, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngBkOne>},
    {"TXAct_CCBocMngPres5", sendExactly<21137, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngBk5>},
    {"TXAct_CCBocMngStart", sendOne<21139, K::Integer>, recvRoom<&H::dts_CCRspBOCMngBkSt>},
    {"TXAct_CCBocMngNext", sendExactly<21141, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngGNOne>},
    {"TXAct_CCBocMngNext5", sendExactly<21143, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngGN5>},
    {"TXAct_CCBocMngEnd", sendExactly<21145, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngGNLst>},
    {"TXAct_CCBocMngJump", sendExactly<21147, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngJump>},
    {"TXAct_CCBocVryDgm", sendExactly<21149, K::Integer, K::Integer, K::String, K::String, K::String, K::String>,
     recvBocDiagram},
    {"TXAct_CCBocGMOver", nullptr, recvBocOver},
    {"TXAct_CCBocMngPauseBocExtRm", sendExactly<21153, K::Integer, K::Integer>,
     recvRoom<&H::dts_CCRspBOCMngMtExtRm>},
    {"TXAct_CCBocMngOverBocExtRm", sendExactly<21155, K::Integer, K::Integer>,
     recvRoom<&H::dts_CCRspBOCMngDelExtRm>},
    {"TXAct_CCBocMngComAgain", nullptr, recvBocComeBack},
    {"TXAct_CCBocCrtLkOnRm", nullptr, recvBocLookOn},
    {"TXAct_CCBocMngComAgainLkOn", nullptr, recvRoomUser<&H::dts_CCRspBOCMngCnBocLkOn>},
    {"TXAct_CCBocNmUserExtRm", sendExactly<21160, K::Integer, K::Integer>, nullptr},
    {"TXAct_CCTsBocNmUserExtRm", sendExactly<21326, K::Integer, K::Integer>, nullptr},
};

}  // namespace

std::span<const ClassRow> relayRows() { return kRelayRows; }
std::span<const ClassRow> broadcastRows() { return kBroadcastRows; }

}  // namespace cchsmsg
