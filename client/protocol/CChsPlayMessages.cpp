// The Chinese chess play messages: applications and the game kind, room
// creation, conditions, the start, moves, take-backs, draw offers,
// resignation, time-out, game ends, results, watchers' states, returns of
// disconnected players and rematches.

#include "CChsMessageBlocks.h"
#include "client/net/BroadcastOps.h"
#include "client/net/CChessOps.h"

namespace cchsmsg {

namespace {

using K = FieldKind;
using H = TKXCChsTrsBean;
using M = TKXGONETSERMessage;
using cchess::CXCCMovPs;

// The conditions block of the seven fields.
template <qint32 Op, qint32 MsgType>
bool sendConditions(const SendContext& ctx, const QStringList& p) {
    // conditionsBody gives null when one of the fields is not a number, so a single bad text stops
    // the whole message.
    SerObjectPtr body = conditionsBody(p);
    // The null test has to come first. The left side of && is evaluated before the body is moved
    // into sendBody, so a null body sends nothing and the caller gets false.
    return body && net::sendBody(ctx.sender, NetSocket::Normal, Op, std::move(body), MsgType);
}

// [I room, S own user id, I remaining time, I source x, y, I target x, y].
bool sendMove(const SendContext& ctx, const QStringList& p) { return sendMoveWithUser(ctx, p, cchessops::kOpMove); }

// The body is one bare String rather than a Sequence, matching the sendOne shape in the same table
// row, so it is read directly without a BodyReader. A body that yields no string is dropped and
// the result is still 0.
qint32 recvApply(H& h, const M& m) {
    if (const auto userid = serString(m.MSG_Body.get())) h.dotrs_CChsRecGMApply(*userid);
    return 0;
}

// The layout is [I, S, B]. It does not mirror the row's send side, which writes only an Integer
// and a String, so the two directions must be changed separately.
qint32 recvApplyAnswer(H& h, const M& m) {
    BodyReader r(m);
    const qint32 resint = r.integer(0);
    const QString useid = r.string(1);
    const bool candbscr = r.boolean(2);
    // The fields are read first and ok() is asked once at the end, so the handler is called with a
    // complete set of values or not at all.
    if (r.ok()) h.dotrs_CChsRecGMResponse(resint, useid, candbscr);
    return 0;
}

qint32 recvCrtGameRoom(H& h, const M& m) {
    BodyReader r(m);
    // Fewer than four values ends here with 0, not with kShortBody, so this short body is dropped
    // without being reported to the error box.
    if (r.count() < 4) return 0;
    const qint32 roomid = r.integer(0);
    const qint32 gametype = r.integer(1);
    const QString owner = r.string(2);
    const QString challenger = r.string(3);
    if (r.ok()) h.dotrs_CrtCChsGameRoom(roomid, gametype, owner, challenger);
    return 0;
}

// A conditions body: fewer than three values is reported.
template <void (H::*Call)(qint32, const cchess::TKXCChsGameRuleInfo&)>
qint32 recvConditions(H& h, const M& m) {
    // Only a Sequence that is too short is reported: two values give 1001. A missing body or one
    // of another kind passes this test, gets nothing from readConditions and ends with 0.
    if (isShortSequence(m, 3)) return kShortBody;
    // The room number travels inside the conditions block, so it is taken from there and passed
    // separately from the rule.
    if (const auto c = readConditions(m.MSG_Body.get())) (h.*Call)(c->roomid, c->rule);
    return 0;
}

// The answer comes before the room here, the reverse of the usual order in these messages. Both
// are Integers, so exchanging the two indexes would still compile and would silently mix them up.
qint32 recvConsultAnswer(H& h, const M& m) {
    BodyReader r(m);
    const qint32 answer = r.integer(0);
    const qint32 roomid = r.integer(1);
    // Zero means agreement: a body [0, 12] calls the handler with (12, true), and [1, 12] with
    // (12, false). Any other non-zero answer also counts as a refusal.
    if (r.ok()) h.dotrs_CChsRecGmConsultResult(roomid, answer == 0);
    return 0;
}

// The layout is the one sendMove writes: room, user id, remaining time, then the four coordinates
// as values 3 to 6 of the same flat Sequence.
qint32 recvMove(H& h, const M& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString usid = r.string(1);
    const qint32 lefttime = r.integer(2);
    // readMove yields nothing if either square is off the board, so such a move never reaches the
    // handler. The handler takes the user id before the room, unlike the wire.
    if (const auto move = readMove(r, 3))
        h.dotrs_CChsGMGoStoneByOther(usid, roomid, lefttime, move->first, move->second);
    return 0;
}

qint32 recvGmOver(H& h, const M& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString userid = r.string(1);
    const QString overrst = r.string(2);
    if (r.ok()) h.dotrs_CChsRecGmOver(roomid, userid, overrst);
    return 0;
}

// The layout is [S, S, conditions], with no room number of its own at the front.
qint32 recvConsultLkOn(H& h, const M& m) {
    if (isShortSequence(m, 3)) return kShortBody;
    BodyReader r(m);
    const QString rd = r.string(0);
    const QString bk = r.string(1);
    // The third value is a nested conditions block, which also supplies the room number. Its
    // outcome is tested separately from the two names, and both tests must pass.
    const auto c = readConditions(r.value(2));
    if (r.ok() && c) h.dotrs_CChsRecGmConsultLKON(c->roomid, rd, bk, c->rule);
    return 0;
}

qint32 recvWatchReady(H& h, const M& m) {
    BodyReader r(m);
    if (r.count() < 3) return 0;
    const qint32 roomid = r.integer(0);
    const auto users = readUserList(r.value(1));
    const QString owner = r.string(2);
    // An unreadable list leaves users empty, and it must be tested before it is dereferenced.
    if (r.ok() && users) h.dotrs_CChsCrtLkOnGmRmRDY(roomid, *users, owner);
    return 0;
}

// The leading blocks of the watchers' states: conditions, moves, users.
struct GameBlocks {
    // This block holds the room number too, which is why the states built on GameBlocks have no
    // separate room value.
    Conditions c;
    QList<CXCCMovPs> moves;
    QStringList users;
};
// The indexes 0 to 2 are fixed, so this serves only bodies that start with these three blocks, as
// recvWatchPlaying and recvWatchOver do.
std::optional<GameBlocks> readGameBlocks(BodyReader& r) {
    auto c = readConditions(r.value(0));
    auto moves = readMoveList(r.value(1));
    auto users = readUserList(r.value(2));
    // All or nothing: if one block cannot be read, the caller gets no blocks, so a watcher is
    // never shown moves without their conditions or users.
    if (!c || !moves || !users) return std::nullopt;
    return GameBlocks{*c, *moves, *users};
}

// The state of a game in progress has twelve values: the three blocks at 0 to 2, then nine single
// values at 3 to 11.
qint32 recvWatchPlaying(H& h, const M& m) {
    BodyReader r(m);
    if (r.count() < 12) return 0;
    const auto g = readGameBlocks(r);
    const QString owner = r.string(3), rival = r.string(4), rdnick = r.string(5);
    const qint32 rdlev = r.integer(6);
    const QString bknick = r.string(7);
    const qint32 bklev = r.integer(8);
    const bool owisRed = r.boolean(9);
    const qint32 owlftm = r.integer(10), rvlftm = r.integer(11);
    // ok() covers the single values and g the blocks. The handler wants both nicknames before both
    // levels, while the wire alternates them; neighbours share a type, so a swapped pair would
    // compile unnoticed.
    if (r.ok() && g)
        h.dotrs_CChsCrtLkOnGmRmSAT(g->c.roomid, g->c.rule, g->moves, g->users, owner, rival, rdnick, bknick, rdlev,
                                   bklev, owisRed, owlftm, rvlftm);
    return 0;
}

// The players and result of a finished game: [.., S rdnick, I rdlevel,
// S bknick, I bklevel, S result, S owner].
struct OverInfo {
    // The members are grouped by type, not in wire order; readOverInfo assigns each by name for
    // that reason.
    QString rdnick, bknick, ovrst, owner;
    qint32 rdlevel = 0, bklevel = 0;
};
// Reads values 3 to 8, directly after the blocks of readGameBlocks. It does not report failure
// itself, so the caller must ask the reader's ok() before using the result.
OverInfo readOverInfo(BodyReader& r) {
    OverInfo o;
    o.rdnick = r.string(3);
    o.rdlevel = r.integer(4);
    o.bknick = r.string(5);
    o.bklevel = r.integer(6);
    o.ovrst = r.string(7);
    o.owner = r.string(8);
    return o;
}

// The state of a finished game has nine values: three blocks and the six of OverInfo, 3 + 6 = 9.
qint32 recvWatchOver(H& h, const M& m) {
    BodyReader r(m);
    if (r.count() < 9) return 0;
    const auto g = readGameBlocks(r);
    const OverInfo o = readOverInfo(r);
    // This ok() also answers for the reads made inside readOverInfo, since both work on the same
    // reader.
    if (r.ok() && g)
        h.dotrs_CChsCrtLkOnGmRmOVR(g->c.roomid, g->c.rule, g->moves, g->users, o.rdnick, o.bknick, o.rdlevel, o.bklevel,
                                   o.ovrst, o.owner);
    return 0;
}

// Eleven values, with the single ones first and the blocks last at 8 to 10, so readGameBlocks with
// its fixed indexes cannot be used here.
qint32 recvBackSelf(H& h, const M& m) {
    BodyReader r(m);
    if (r.count() < 11) return 0;
    const qint32 roomid = r.integer(0), rdlftm = r.integer(1), bklftm = r.integer(2);
    const QString owner = r.string(3), rival = r.string(4);
    const bool ownisbk = r.boolean(5);
    const qint32 regrmct = r.integer(6), stfcut = r.integer(7);
    const auto c = readConditions(r.value(8));
    const auto moves = readMoveList(r.value(9));
    const auto users = readUserList(r.value(10));
    // The room passed on is value 0; the one inside the conditions block is not used. Each of the
    // three blocks is tested before it is dereferenced.
    if (r.ok() && c && moves && users)
        h.dotrs_CChsUsCmBackToGmSelf(roomid, rdlftm, bklftm, owner, rival, ownisbk, regrmct, stfcut, c->rule, *moves,
                                     *users);
    return 0;
}

// The short form for the others in the room: six single values and no conditions, moves or users.
qint32 recvBackOther(H& h, const M& m) {
    BodyReader r(m);
    if (r.count() < 6) return 0;
    const qint32 roomid = r.integer(0);
    const QString usid = r.string(1);
    const bool usisown = r.boolean(2), ownisred = r.boolean(3);
    const qint32 rdlftm = r.integer(4), bklftm = r.integer(5);
    if (r.ok()) h.dotrs_CChsUsCmBackToGmOther(roomid, usid, usisown, ownisred, rdlftm, bklftm);
    return 0;
}

qint32 recvReGmStartLkOn(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0), gmtp = r.integer(1);
    const QString rd = r.string(2), bk = r.string(3);
    if (r.ok()) h.dotrs_CChsRecReGmStartLKOn(rmid, gmtp, rd, bk);
    return 0;
}

// This variant carries no game type, so the two names sit one place earlier than in
// recvReGmStartLkOn, at 1 and 2.
qint32 recvReGmStartLkOnCT(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString rd = r.string(1), bk = r.string(2);
    if (r.ok()) h.dotrs_CChsRecReGmStartLKOn_CT(rmid, rd, bk);
    return 0;
}

using RegAppRoom = void (H::*)(qint32);
using RegAppUser = void (H::*)(qint32, const QString&);
using RegRstRoom = void (H::*)(qint32, bool);
using RegRstUser = void (H::*)(qint32, const QString&, bool);

// A nullptr leaves that direction without effect. Where a handler name is overloaded, the cast
// picks the form by its signature: the plain rows take the one without a user id, the LKON rows
// the one with it. sendAtLeast tolerates surplus parameters while sendExactly refuses them, so
// changing the shape changes which callers succeed.
constexpr ClassRow kPlayRows[] = {
    {"TKXGONTAct_CChsGameApply", sendOne<cchessops::kOpApply, K::String>, recvApply},
    {"TKXGONTAct_CChsRspGameApply", sendAtLeast<cchessops::kOpAnswer, 0, K::Integer, K::String>, recvApplyAnswer},
    {"TXAct_GmTpSel_CC", sendExactly<cchessops::kOpGameKind, K::Integer, K::String>, nullptr},
    {"TKXGONTAct_CChsCrtGameRoom", nullptr, recvCrtGameRoom},
    {"TKXAct_CChsGmConsult", sendConditions<cchessops::kOpConditions, 0>, recvConditions<&H::dotrs_CChsRecGmConsult>},
    {"TKXAct_CChsGmCstResult", sendAtLeast<cchessops::kOpConsultAnswer, 1, K::Integer, K::Integer>, recvConsultAnswer},
    {"TKXAct_CChsGmCstEdit", sendConditions<cchessops::kOpConsultEdit, 1>,
     recvConditions<&H::dotrs_CChsRecEditGmConsult>},
    {"TKXAct_CChsGmStCol", sendAtLeast<cchessops::kOpFirstMover, 0, K::Integer, K::String>,
     recvRoomUser<&H::dotrs_CChsRecStCol>},
    {"TKXAct_CChsGmGoStone", sendMove, recvMove},
    {"TKXAct_CChsGmRegApp", sendOne<cchessops::kOpRegApp, K::Integer>,
     recvRoom<static_cast<RegAppRoom>(&H::dotrs_CChsRecRegApp)>},
    {"TKXAct_CChsGmRegAppLKON", nullptr, recvRoomUser<static_cast<RegAppUser>(&H::dotrs_CChsRecRegApp)>},
    {"TKXAct_CChsGmRegRsp", sendRoomAnswer<cchessops::kOpRegAnswer>,
     recvRoomFlag<static_cast<RegRstRoom>(&H::dotrs_CChsRecRegRst)>},
    {"TKXAct_CChsGmRegRspLKON", nullptr, recvRoomUserFlag<static_cast<RegRstUser>(&H::dotrs_CChsRecRegRst)>},
    {"TKXAct_CChsGmSurrender", sendOne<cchessops::kOpSurrender, K::Integer>, nullptr},
    {"TKXAct_CChsGmStdOffApp", sendOne<cchessops::kOpDrawApp, K::Integer>,
     recvRoom<static_cast<RegAppRoom>(&H::dotrs_CChsRecStdOffApp)>},
    {"TKXAct_CChsGmStdOffAppLKON", nullptr, recvRoomUser<static_cast<RegAppUser>(&H::dotrs_CChsRecStdOffApp)>},
    {"TKXAct_CChsGmStdOffRsp", sendRoomAnswer<cchessops::kOpDrawAnswer>,
     recvRoomFlag<static_cast<RegRstRoom>(&H::dotrs_CChsRecStdOffRst)>},
    {"TKXAct_CChsGmStdOffRspLKON", nullptr, recvRoomUserFlag<static_cast<RegRstUser>(&H::dotrs_CChsRecStdOffRst)>},
    {"TKXAct_CChsGmTIMEOVFLOW", sendOne<cchessops::kOpTimeOver, K::Integer>, nullptr},
    {"TKXAct_CChsGmKILLKING", sendOne<cchessops::kOpKillKing, K::Integer>, nullptr},
    {"TKXAct_CChsGmVTNRule", sendOne<cchessops::kOpRuleLoss, K::Integer>, nullptr},
    {"TKXAct_CChsGmRuleGeEq", sendOne<cchessops::kOpRuleDraw, K::Integer>, nullptr},
    {"TKXAct_CChsGmOverRST", nullptr, recvGmOver},
    {"TKXAct_CCHSCRTGMRM", sendAtLeast<cchessops::kOpCreateRoom, 0, K::String, K::Boolean, K::String>,
     recvRoom<&H::dotrs_CChsCrtGmRm>},
    {"TKXAct_CCHSCRTSCLRM",
     sendExactly<cchessops::kOpCreateSchoolRoom, K::String, K::Boolean, K::String, K::Integer, K::Integer, K::Integer>,
     recvRoomFlag<static_cast<void (H::*)(qint32, bool)>(&H::dotrs_CChsCrtSCLRm)>},
    {"TKXAct_CCCrtVRGmRm", sendExactly<broadcastops::cchess(broadcastops::kOpRelayCreate), K::String, K::Boolean>,
     nullptr},
    {"TKXAct_CCHSCRTGMRmRival", sendAtLeast<cchessops::kOpChooseRival, 0, K::Integer, K::String>,
     recvRoomInt<&H::dotrs_CChsSetGmRmRival>},
    {"TKXAct_CCHSGMRMConsultLKON", nullptr, recvConsultLkOn},
    {"TKXAct_CCHSGMRMRDY", nullptr, recvWatchReady},
    {"TKXAct_CCHSGMRMSAT", nullptr, recvWatchPlaying},
    {"TKXAct_CCHSGMRMOVR", nullptr, recvWatchOver},
    {"TKXAct_CCHSDsCtGmSelf", nullptr, recvBackSelf},
    {"TKXAct_CCHSDsCtGmOther", nullptr, recvBackOther},
    {"TKXAct_CCHSOwnerReGm", sendAtLeast<cchessops::kOpReGameOwnerAnswer, 1, K::Integer, K::Boolean>,
     recvRoomInt<&H::dotrs_CChsRecQyReGm>},
    {"TKXAct_CCHSRivalReGm", sendAtLeast<cchessops::kOpReGameRivalAnswer, 1, K::Integer, K::Boolean>,
     recvRoomInt<&H::dotrs_CChsRecQyReGm>},
    {"TKXAct_CCHSOwnerReqReGm", sendOne<cchessops::kOpReGameAsk, K::Integer>, recvRoomFlag<&H::dotrs_CChsRecRspReGm>},
    {"TKXAct_CCHSReGmStartRival", nullptr, recvRoom<&H::dotrs_CChsRecReGmStart>},
    {"TKXAct_CCHSReGmStartLKOn", nullptr, recvReGmStartLkOn},
    {"TKXAct_CCHSOwnerReGm_CT", sendAtLeast<cchessops::kOpContestReGameOwnerAnswer, 1, K::Integer, K::Boolean>,
     recvRoomUser<&H::dotrs_CChsRecQyReGm_CT>},
    {"TKXAct_CCHSRivalReGm_CT", sendAtLeast<cchessops::kOpContestReGameRivalAnswer, 1, K::Integer, K::Boolean>,
     recvRoomUser<&H::dotrs_CChsRecQyReGm_CT>},
    {"TKXAct_CCHSOwnerReqReGm_CT", sendOne<cchessops::kOpContestReGameAsk, K::Integer>,
     recvRoomFlag<&H::dotrs_CChsRecRspReGm_CT>},
    {"TKXAct_CCHSReGmStartRival_CT", nullptr, recvRoom<&H::dotrs_CChsRecReGmStart_CT>},
    {"TKXAct_CCHSReGmStartLKOn_CT", nullptr, recvReGmStartLkOnCT},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run although it does not own
// the rows.
std::span<const ClassRow> playRows() { return kPlayRows; }

}  // namespace cchsmsg
