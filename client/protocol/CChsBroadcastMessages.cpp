// The Chinese chess relay messages (the operator's room: 20111-20122 and
// the answers 21101-21118) and broadcast messages (the commentator's and the
// watchers' rooms: 20130-20146 and 21121-21159).

#include "CChsMessageBlocks.h"

namespace cchsmsg {

namespace {

using K = FieldKind;
using H = TKXCChsTrsBean;

// What the Chinese chess bodies hold: four-number moves, red first.
struct CChsBoc {
    using Handler = H;
    using Info = cchess::KXCC_GAMEINFO;
    using Move = cchess::CXCCMovPs;
    using Mark = cchess::KXCC_MARK;
    using Opening = cchess::TKXCCBocOpening;
    using Restore = cchess::TKXCCRelayRestore;
    static constexpr QString Info::*kFirstSide[3] = {&Info::rd_name, &Info::rd_faceid, &Info::rd_level};
    static constexpr auto kOpeningFirst = &Opening::rd;
    static constexpr auto kRestoreFirst = &Restore::rd;
    static bool isOnBoard(const QPoint& pos) { return cchess::is_CCBoardPos(pos); }
    static std::optional<Move> readMove(BodyReader& r) {
        const auto squares = cchsmsg::readMove(r, 0);
        if (!squares) return std::nullopt;
        return Move(squares->first, squares->second);
    }
    static constexpr auto relayCreated = &H::dts_CCRspCrtVRGmRm;
    static constexpr auto relayAuthorised = &H::dts_CCRspVRGmAuzhBocUsid;
    static constexpr auto relayComeBack = &H::dts_CCRspVRGmCmAgn;
    static constexpr auto bocCreated = &H::dts_CCCrtVRBocRoom;
    static constexpr auto bocComeBack = &H::dts_CCRspBocMngCnBoc;
    static constexpr auto bocLookOn = &H::dts_CCCrtVRBocLkOnRoom;
    static constexpr auto bocInfo = &H::dts_CCRspBOCGmInfoChange;
    static constexpr auto bocOver = &H::dts_CCRspBocGmOver;
    static constexpr auto bocDiagram = &H::dts_CCRspBOCMngScmDgm;
    static constexpr auto bocMode = &H::dts_CCRspBOCMngChgSts;
    static constexpr auto bocMark = &H::dts_CCRspBOCMngAddMark;
    static void gameMove(H& h, qint32 rmid, const Move& mv, const GoBocClock& rd, const GoBocClock& bk) {
        h.dts_CCRspBOCGoStep(rmid, mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y(), rd.lftm, rd.sct,
                             bk.lftm, bk.sct);
    }
    static void studyMove(H& h, qint32 rmid, const Move& mv) {
        h.dts_CCRspBOCMngGoStep(rmid, mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y());
    }
};
using G = CChsBoc;
using chsboc::recvBocIndex;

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

constexpr ClassRow kRelayRows[] = {
    {"TKXAct_CCCrtVRGmRm", sendExactly<21100, K::String, K::Boolean>, chsboc::recvRelayCreated<G>},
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
    {"TKXAct_CCVRAUTHBOC", sendExactly<21117, K::Integer, K::String>, chsboc::recvRelayAuthorised<G>},
    {"TKXAct_CCComInVRGmRm", nullptr, chsboc::recvRelayComeBack<G>},
};

constexpr ClassRow kBroadcastRows[] = {
    {"TXAct_CCBocCrtRM", sendExactly<21120, K::Integer, K::String, K::Boolean, K::String>, chsboc::recvBocCreated<G>},
    {"TXAct_CCBocUPDGMINFO", nullptr, chsboc::recvBocInfo<G>},
    {"TXAct_CCBocGMSTART", nullptr, recvRoom<&H::dts_CCRspBOCGmStart>},
    {"TXAct_CCBocGMGOSTN", nullptr, chsboc::recvBocMove<G>},
    {"TXAct_CCBocGMRegret", nullptr, recvRoom<&H::dts_CCRspBOCRegtOne>},
    {"TXAct_CCBocChgStus", sendExactly<21127, K::Integer, K::Integer, K::Integer>, chsboc::recvBocMode<G>},
    {"TXAct_CCBocMngGoStn", sendStudyMove, chsboc::recvBocStudyMove<G>},
    {"TXAct_CCBocMngMark", sendMark, chsboc::recvBocMark<G>},
    {"TXAct_CCBocMngClrMark", sendOne<21133, K::Integer>, recvRoom<&H::dts_CCRspBOCMngClrMark>},
    {"TXAct_CCBocMngPres", sendExactly<21135, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngBkOne>},
    {"TXAct_CCBocMngPres5", sendExactly<21137, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngBk5>},
    {"TXAct_CCBocMngStart", sendOne<21139, K::Integer>, recvRoom<&H::dts_CCRspBOCMngBkSt>},
    {"TXAct_CCBocMngNext", sendExactly<21141, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngGNOne>},
    {"TXAct_CCBocMngNext5", sendExactly<21143, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngGN5>},
    {"TXAct_CCBocMngEnd", sendExactly<21145, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngGNLst>},
    {"TXAct_CCBocMngJump", sendExactly<21147, K::Integer, K::Integer>, recvBocIndex<&H::dts_CCRspBOCMngJump>},
    {"TXAct_CCBocVryDgm", sendExactly<21149, K::Integer, K::Integer, K::String, K::String, K::String, K::String>,
     chsboc::recvBocDiagram<G>},
    {"TXAct_CCBocGMOver", nullptr, chsboc::recvBocOver<G>},
    {"TXAct_CCBocMngPauseBocExtRm", sendExactly<21153, K::Integer, K::Integer>, recvRoom<&H::dts_CCRspBOCMngMtExtRm>},
    {"TXAct_CCBocMngOverBocExtRm", sendExactly<21155, K::Integer, K::Integer>, recvRoom<&H::dts_CCRspBOCMngDelExtRm>},
    {"TXAct_CCBocMngComAgain", nullptr, chsboc::recvBocComeBack<G>},
    {"TXAct_CCBocCrtLkOnRm", nullptr, chsboc::recvBocLookOn<G>},
    {"TXAct_CCBocMngComAgainLkOn", nullptr, recvRoomUser<&H::dts_CCRspBOCMngCnBocLkOn>},
    {"TXAct_CCBocNmUserExtRm", sendExactly<21160, K::Integer, K::Integer>, nullptr},
    {"TXAct_CCTsBocNmUserExtRm", sendExactly<21326, K::Integer, K::Integer>, nullptr},
};

}  // namespace

std::span<const ClassRow> relayRows() { return kRelayRows; }
std::span<const ClassRow> broadcastRows() { return kBroadcastRows; }

}  // namespace cchsmsg
