// The chess relay messages (the operator's room: 30111-30122 and the
// answers 31101-31118) and broadcast messages (the commentator's and the
// watchers' rooms: 30130-30146 and 31121-31159). Moves carry a fifth
// number, the promotion code.

#include "ChsBroadcastWire.h"
#include "IChsPlayMessages.h"

namespace {

using K = FieldKind;
using H = TKXIChsTrsBean;
using M = TKXGONETSERMessage;
using chsboc::recvBocIndex;
using chsboc::recvRoom;
using chsboc::recvRoomFlag;
using chsboc::recvRoomUser;
using gobocmsg::sendExactly;
using gobocmsg::sendOne;
using ichess::KXIC_MOVPOS;

// What the chess bodies hold: five-number moves, white first.
struct IChsBoc {
    using Handler = H;
    using Info = ichess::KXIC_GAMEINFO;
    using Move = KXIC_MOVPOS;
    using Mark = ichess::KXIC_MARK;
    using Opening = ichess::TKXICBocOpening;
    using Restore = ichess::TKXICRelayRestore;
    static constexpr QString Info::*kFirstSide[3] = {&Info::wt_name, &Info::wt_faceid, &Info::wt_level};
    static constexpr auto kOpeningFirst = &Opening::wt;
    static constexpr auto kRestoreFirst = &Restore::wt;
    static bool isOnBoard(const QPoint& pos) { return ichess::isOnBoard(pos); }
    static std::optional<Move> readMove(BodyReader& r) {
        Move move;
        if (!ichsblocks::readMove(r, move)) return std::nullopt;
        return move;
    }
    static constexpr auto relayCreated = &H::dts_ICRspCrtVRGmRm;
    static constexpr auto relayAuthorised = &H::dts_ICRspVRGmAuzhBocUsid;
    static constexpr auto relayComeBack = &H::dts_ICRspVRGmCmAgn;
    static constexpr auto bocCreated = &H::dts_ICCrtVRBocRoom;
    static constexpr auto bocComeBack = &H::dts_ICRspBocMngCnBoc;
    static constexpr auto bocLookOn = &H::dts_ICCrtVRBocLkOnRoom;
    static constexpr auto bocInfo = &H::dts_ICRspBOCGmInfoChange;
    static constexpr auto bocOver = &H::dts_ICRspBocGmOver;
    static constexpr auto bocDiagram = &H::dts_ICRspBOCMngScmDgm;
    static constexpr auto bocMode = &H::dts_ICRspBOCMngChgSts;
    static constexpr auto bocMark = &H::dts_ICRspBOCMngAddMark;
    static void gameMove(H& h, qint32 rmid, const Move& mv, const GoBocClock& wt, const GoBocClock& bk) {
        h.dts_ICRspBOCGoStep(rmid, mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y(), mv.pwn_chg, wt.lftm,
                             wt.sct, bk.lftm, bk.sct);
    }
    static void studyMove(H& h, qint32 rmid, const Move& mv) {
        h.dts_ICRspBOCMngGoStep(rmid, mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y(), mv.pwn_chg);
    }
};
using G = IChsBoc;

using RecvFn = qint32 (*)(H& handler, const M& recmsg);

// One class of the catalogue: a direction without a function does nothing.
struct Row {
    const char* className;
    gobocmsg::SendFn send;
    RecvFn recv;
};

class IChsRowMessage final : public IChsMessage {
public:
    IChsRowMessage(H& handler, const Row& row) : IChsMessage(handler), row_(row) {}
    qint32 do_ReceiveTrs(const M& recmsg) override { return row_.recv ? row_.recv(handler(), recmsg) : 0; }
    bool do_SendTrs(const QStringList& parmeters) override {
        return row_.send && row_.send(handler().sender(), parmeters);
    }

private:
    const Row& row_;
};

// 30114: [room, [source x, y, target x, y, promotion], white's clock, black's clock].
bool sendRelayMove(NetSender& sender, const QStringList& p) {
    return gobocmsg::sendRoomAndGroups(sender, 31106, p, {5, 2, 2});
}
// 30132: [room, [source x, y, target x, y, promotion]].
bool sendStudyMove(NetSender& sender, const QStringList& p) {
    return gobocmsg::sendRoomAndGroups(sender, 31129, p, {5});
}
// 30133: [room, [mark text, x, y]] from room, mark text, x, y.
bool sendMark(NetSender& sender, const QStringList& p) { return gobocmsg::sendRoomTriple(sender, 31131, p, K::String); }

constexpr Row kRows[] = {
    {"TKXAct_ICCrtVRGmRm", sendExactly<31100, K::String, K::Boolean>, chsboc::recvRelayCreated<G>},
    {"TKXAct_ICUpVRGmInfo",
     sendExactly<31102, K::Integer, K::String, K::String, K::String, K::String, K::String, K::String, K::String,
                 K::Integer, K::Integer, K::Integer, K::Integer, K::String>,
     recvRoomFlag<&H::dts_ICRspUPVRGmInfo>},
    {"TKXAct_ICVRRmGmStart", sendOne<31104, K::Integer>, recvRoomFlag<&H::dts_ICRspVRGmStart>},
    {"TKXAct_ICVRGmGoStone", sendRelayMove, nullptr},
    {"TKXAct_ICVRGmRegret", sendOne<31108, K::Integer>, nullptr},
    {"TKXAct_ICVRGmMidInfo", sendExactly<31109, K::Integer, K::Integer, K::String>, nullptr},
    {"TKXAct_ICVRRmGmOver", sendExactly<31110, K::Integer, K::String, K::String, K::Integer>,
     recvRoomFlag<&H::dts_ICRspVRGmOver>},
    {"TKXAct_ICVRSVQP", sendOne<31112, K::Integer>, recvRoomFlag<&H::dts_ICRspVRGmSvQP>},
    {"TKXAct_ICEXTVRMTRM", sendOne<31114, K::Integer>, nullptr},
    {"TKXAct_ICEXTVRDELRM", sendOne<31115, K::Integer>, nullptr},
    {"TKXAct_ICVRAUTHBOC", sendExactly<31117, K::Integer, K::String>, chsboc::recvRelayAuthorised<G>},
    {"TKXAct_ICComInVRGmRm", nullptr, chsboc::recvRelayComeBack<G>},

    {"TXAct_ICBocCrtRM", sendExactly<31120, K::Integer, K::String, K::Boolean, K::String>, chsboc::recvBocCreated<G>},
    {"TXAct_ICBocUPDGMINFO", nullptr, chsboc::recvBocInfo<G>},
    {"TXAct_ICBocGMSTART", nullptr, recvRoom<&H::dts_ICRspBOCGmStart>},
    {"TXAct_ICBocGMGOSTN", nullptr, chsboc::recvBocMove<G>},
    {"TXAct_ICBocGMRegret", nullptr, recvRoom<&H::dts_ICRspBOCRegtOne>},
    {"TXAct_ICBocChgStus", sendExactly<31127, K::Integer, K::Integer, K::Integer>, chsboc::recvBocMode<G>},
    {"TXAct_ICBocMngGoStn", sendStudyMove, chsboc::recvBocStudyMove<G>},
    {"TXAct_ICBocMngMark", sendMark, chsboc::recvBocMark<G>},
    {"TXAct_ICBocMngClrMark", sendOne<31133, K::Integer>, recvRoom<&H::dts_ICRspBOCMngClrMark>},
    {"TXAct_ICBocMngPres", sendExactly<31135, K::Integer, K::Integer>, recvBocIndex<&H::dts_ICRspBOCMngBkOne>},
    {"TXAct_ICBocMngPres5", sendExactly<31137, K::Integer, K::Integer>, recvBocIndex<&H::dts_ICRspBOCMngBk5>},
    {"TXAct_ICBocMngStart", sendOne<31139, K::Integer>, recvRoom<&H::dts_ICRspBOCMngBkSt>},
    {"TXAct_ICBocMngNext", sendExactly<31141, K::Integer, K::Integer>, recvBocIndex<&H::dts_ICRspBOCMngGNOne>},
    {"TXAct_ICBocMngNext5", sendExactly<31143, K::Integer, K::Integer>, recvBocIndex<&H::dts_ICRspBOCMngGN5>},
    {"TXAct_ICBocMngEnd", sendExactly<31145, K::Integer, K::Integer>, recvBocIndex<&H::dts_ICRspBOCMngGNLst>},
    {"TXAct_ICBocMngJump", sendExactly<31147, K::Integer, K::Integer>, recvBocIndex<&H::dts_ICRspBOCMngJump>},
    {"TXAct_ICBocVryDgm", sendExactly<31149, K::Integer, K::Integer, K::String, K::String, K::String, K::String>,
     chsboc::recvBocDiagram<G>},
    {"TXAct_ICBocGMOver", nullptr, chsboc::recvBocOver<G>},
    {"TXAct_ICBocMngPauseBocExtRm", sendExactly<31153, K::Integer, K::Integer>, recvRoom<&H::dts_ICRspBOCMngMtExtRm>},
    {"TXAct_ICBocMngOverBocExtRm", sendExactly<31155, K::Integer, K::Integer>, recvRoom<&H::dts_ICRspBOCMngDelExtRm>},
    {"TXAct_ICBocMngComAgain", nullptr, chsboc::recvBocComeBack<G>},
    {"TXAct_ICBocCrtLkOnRm", nullptr, chsboc::recvBocLookOn<G>},
    {"TXAct_ICBocMngComAgainLkOn", nullptr, recvRoomUser<&H::dts_ICRspBOCMngCnBocLkOn>},
    {"TXAct_ICBocNmUserExtRm", sendExactly<31160, K::Integer, K::Integer>, nullptr},
    {"TXAct_ICTsBocNmUserExtRm", sendExactly<31326, K::Integer, K::Integer>, nullptr},
};

}  // namespace

void registerIChsBroadcastMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& handler) {
    for (const Row& row : kRows) {
        const Row* r = &row;
        root.registerClass(row.className, [&handler, r] { return std::make_unique<IChsRowMessage>(handler, *r); });
    }
}
