// The Chinese chess contest game messages: the game's state on entering its
// room, the moves, draw offers and answers, the ends the players report, the
// server's result and a player's return.

#include "CChsMessageBlocks.h"

#include "client/net/CChessOps.h"

namespace cchsmsg {

namespace {

using K = FieldKind;
using H = TKXCChsTrsBean;
using M = TKXGONETSERMessage;

// The caller gives exactly [room, own time, source x, y, target x, y].
bool sendContestMove(const SendContext& ctx, const QStringList& p) {
    return p.size() == 6 && sendMoveWithUser(ctx, p, cchessops::kOpContestMove);
}

// [I room, B answer]: exactly two texts, where any answer but "0" is true.
bool sendDrawAnswer(const SendContext& ctx, const QStringList& p) {
    if (p.size() != 2) return false;
    const QString agreed = p.at(1) == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
    return net::sendFields(ctx.sender, NetSocket::Normal, cchessops::kOpContestDrawAnswer, {p.at(0), agreed},
                           {FieldKind::Integer, FieldKind::Boolean});
}

qint32 recvEntry(H& h, const M& m) {
    BodyReader r(m);
    cchess::TKXCCCntGmRoomEntry e;
    readCntGmEntryHead(r, e);
    const auto moves = readMoveList(r.value(kCntGmEntryMoves));
    const auto users = readUserList(r.value(kCntGmEntryUsers));
    if (!r.ok() || !moves || !users) return 0;
    e.strec = *moves;
    e.uslist = *users;
    h.dts_GoZKGm_CmStRm(e);
    return 0;
}

qint32 recvMove(H& h, const M& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString usid = r.string(1);
    const qint32 lefttime = r.integer(2);
    if (const auto move = readMove(r, 3)) h.dts_CCZKCntGm_RecStepGo(roomid, usid, lefttime, move->first, move->second);
    return 0;
}

qint32 recvGameOver(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 winner = r.integer(1);
    const QString winscr = r.string(2);
    if (r.ok()) h.dts_CCZKGm_RecGameOver(rmid, winner, winscr);
    return 0;
}

qint32 recvComeBack(H& h, const M& m) {
    BodyReader r(m);
    TKXCntGmComeBack c;
    if (readCntGmComeBack(r, c))
        h.dts_CCZKGm_RecGmUsComBack(c.rmid, c.usid, c.us1isdcnet, c.us2isdcnet, c.us1lftm, c.us2lftm, c.us1dsct,
                                    c.us2dsct, c.actvus);
    return 0;
}

constexpr ClassRow kContestRows[] = {
    {"TXAct_ZKCtGmCmRm_CC", nullptr, recvEntry},
    {"TXAct_ZKCtGmGoStn_CC", sendContestMove, recvMove},
    {"TXAct_ZKCtGmAppStdOff_CC", sendOne<cchessops::kOpContestDrawOffer, K::Integer>,
     recvRoomUser<&H::dts_CCZKGm_RecStdOff>},
    {"TXAct_ZKCtGmAgreStdOff_CC", sendDrawAnswer, recvRoomUserFlag<&H::dts_CCZKGm_RecRspStdOff>},
    {"TXAct_ZKCtGmTmOFlow_CC", sendOne<cchessops::kOpContestTimeOver, K::Integer>, nullptr},
    {"TXAct_ZKCtGmSurnd_CC", sendOne<cchessops::kOpContestSurrender, K::Integer>, nullptr},
    {"TXAct_ZKCtGmOvRule_CC", sendOne<cchessops::kOpContestRuleLoss, K::Integer>, nullptr},
    {"TXAct_ZKCtGmKillGtm_CC", sendOne<cchessops::kOpContestWin, K::Integer>, nullptr},
    {"TXAct_ZKCtGmRuleEq_CC", sendOne<cchessops::kOpContestRuleDraw, K::Integer>, nullptr},
    {"TXAct_ZKCtGmOver_CC", nullptr, recvGameOver},
    {"TXAct_ZKCtGmDsNetCmBack_CC", nullptr, recvComeBack},
};

}  // namespace

std::span<const ClassRow> contestRows() { return kContestRows; }

}  // namespace cchsmsg
