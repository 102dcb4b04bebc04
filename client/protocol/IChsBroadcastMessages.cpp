// The chess relay messages (the operator's room: 30111-30122 and the
// answers 31101-31118) and broadcast messages (the commentator's and the
// watchers' rooms: 30130-30146 and 31121-31159). Moves carry a fifth
// number, the promotion code.

#include "ChsBroadcastWire.h"
#include "IChsPlayMessages.h"

#include "client/net/BroadcastOps.h"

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
    // Pointers to members, naming white's name, face id and level in that order. Code that takes
    // this struct as a template parameter can fill the side that comes first without knowing the
    // colour.
    static constexpr QString Info::*kFirstSide[3] = {&Info::wt_name, &Info::wt_faceid, &Info::wt_level};
    // The same idea for the clocks: each names the white clock of its struct.
    static constexpr auto kOpeningFirst = &Opening::wt;
    static constexpr auto kRestoreFirst = &Restore::wt;
    static bool isOnBoard(const QPoint& pos) { return ichess::isOnBoard(pos); }
    // A code other than a promotion's is no promotion: it matters only to a
    // pawn reaching the last rank, which the boards then refuse to move.
    static std::optional<Move> readMove(BodyReader& r) {
        // The compiler may evaluate the two arguments of a QPoint in either order. Reading by
        // fixed index makes that harmless, where a running cursor could swap x and y.
        Move move{QPoint(r.integer(0), r.integer(1)), QPoint(r.integer(2), r.integer(3))};
        const qint32 code = r.integer(4);
        // The test relies on the promotion codes being consecutive, 10 to 13. A received 12 stays
        // 12, while 14 or 5 becomes 0, no promotion, and the move itself is kept.
        move.pwn_chg = code >= ichess::KXIC_PROMOTE_QUEEN && code <= ichess::KXIC_PROMOTE_BISHOP
                           ? code
                           : ichess::KXIC_PROMOTE_NONE;
        // A number that cannot be read or a square off the board rejects the whole move, in
        // contrast to an unknown promotion code, which loses just the promotion.
        if (!r.ok() || !isOnBoard(move.src_pos) || !isOnBoard(move.dst_pos)) return std::nullopt;
        return move;
    }
    // The handler methods for each event, fixed at compile time. The shared chsboc functions are
    // instantiated with this struct and so reach the chess handler, which means a changed method
    // signature must still fit the call made there.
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
    // Unpacks the move and both clocks into one long run of plain numbers: source, target,
    // promotion, then white's time and periods, then black's. The order needs care, since swapped
    // numbers would still compile.
    static void gameMove(H& h, qint32 rmid, const Move& mv, const GoBocClock& wt, const GoBocClock& bk) {
        h.dts_ICRspBOCGoStep(rmid, mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y(), mv.pwn_chg, wt.lftm,
                             wt.sct, bk.lftm, bk.sct);
    }
    // The same unpacking for a move on the commentator's board, which comes without clocks.
    static void studyMove(H& h, qint32 rmid, const Move& mv) {
        h.dts_ICRspBOCMngGoStep(rmid, mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y(), mv.pwn_chg);
    }
};
using G = IChsBoc;

using RecvFn = qint32 (*)(H& handler, const M& recmsg);

// One class of the catalogue: a direction without a function does nothing.
struct Row {
    // Points to a string literal, so the name lives as long as the program.
    const char* className;
    // Null for a message that is received but not sent.
    gobocmsg::SendFn send;
    // Null for a message that is sent but whose answer is not handled.
    RecvFn recv;
};

// One class stands for the whole catalogue. What an object does depends on the row it was made
// with, so a new message needs a new row and no new class.
class IChsRowMessage final : public IChsMessage {
public:
    // Keeps a reference to the row and makes no copy, so the row must outlive the message. The
    // rows of kRows do, as they have static storage.
    IChsRowMessage(H& handler, const Row& row) : IChsMessage(handler), row_(row) {}
    qint32 do_ReceiveTrs(const M& recmsg) override { return row_.recv ? row_.recv(handler(), recmsg) : 0; }
    bool do_SendTrs(const QStringList& parmeters) override {
        // The test of the pointer comes first, so a row without a send function gives false and
        // nothing is called.
        return row_.send && row_.send(handler().sender(), parmeters);
    }

private:
    const Row& row_;
};

// 30114: [room, [source x, y, target x, y, promotion], white's clock, black's clock].
bool sendRelayMove(NetSender& sender, const QStringList& p) {
    // The list p is flat and the numbers are group sizes. Ten texts are expected: p[0] is the
    // room, p[1] to p[5] the move, p[6] and p[7] white's clock, p[8] and p[9] black's.
    return gobocmsg::sendRoomAndGroups(sender, broadcastops::ichess(broadcastops::kOpRelayMove), p, {5, 2, 2});
}
// 30132: [room, [source x, y, target x, y, promotion]].
bool sendStudyMove(NetSender& sender, const QStringList& p) {
    // One group of five after the room, six texts in all.
    return gobocmsg::sendRoomAndGroups(sender, broadcastops::ichess(broadcastops::kOpBocStone), p, {5});
}
// 30133: [room, [mark text, x, y]] from room, mark text, x, y.
bool sendMark(NetSender& sender, const QStringList& p) {
    // The kind passed here is that of the mark text, the first value of the triple. The
    // coordinates follow it.
    return gobocmsg::sendRoomTriple(sender, broadcastops::ichess(broadcastops::kOpBocMark), p, K::String);
}

// Each row gives a name, a send function and a receive function, and has at least one of the two.
// The operation and the kinds are template arguments, so they must be compile-time constants, and
// the kinds stand in the order of the texts. TKXAct_ICCrtVRGmRm, which creates the relay room, is
// the one row with listed kinds that does not begin with an Integer. TKXAct_ICVRGmGoStone shows a
// row that is sent without a handled answer, TKXAct_ICComInVRGmRm one that is just received.
constexpr Row kRows[] = {
    {"TKXAct_ICCrtVRGmRm", sendExactly<broadcastops::ichess(broadcastops::kOpRelayCreate), K::String, K::Boolean>,
     chsboc::recvRelayCreated<G>},
    {"TKXAct_ICUpVRGmInfo",
     sendExactly<broadcastops::ichess(broadcastops::kOpRelayInfo), K::Integer, K::String, K::String, K::String,
                 K::String, K::String, K::String, K::String, K::Integer, K::Integer, K::Integer, K::Integer, K::String>,
     recvRoomFlag<&H::dts_ICRspUPVRGmInfo>},
    {"TKXAct_ICVRRmGmStart", sendOne<broadcastops::ichess(broadcastops::kOpRelayStart), K::Integer>,
     recvRoomFlag<&H::dts_ICRspVRGmStart>},
    {"TKXAct_ICVRGmGoStone", sendRelayMove, nullptr},
    {"TKXAct_ICVRGmRegret", sendOne<broadcastops::ichess(broadcastops::kOpRelayRegret), K::Integer>, nullptr},
    {"TKXAct_ICVRGmMidInfo",
     sendExactly<broadcastops::ichess(broadcastops::kOpRelayMidInfo), K::Integer, K::Integer, K::String>, nullptr},
    {"TKXAct_ICVRRmGmOver",
     sendExactly<broadcastops::ichess(broadcastops::kOpRelayOver), K::Integer, K::String, K::String, K::Integer>,
     recvRoomFlag<&H::dts_ICRspVRGmOver>},
    {"TKXAct_ICVRSVQP", sendOne<broadcastops::ichess(broadcastops::kOpRelaySave), K::Integer>,
     recvRoomFlag<&H::dts_ICRspVRGmSvQP>},
    {"TKXAct_ICEXTVRMTRM", sendOne<broadcastops::ichess(broadcastops::kOpRelayKeepLeave), K::Integer>, nullptr},
    {"TKXAct_ICEXTVRDELRM", sendOne<broadcastops::ichess(broadcastops::kOpRelayDeleteLeave), K::Integer>, nullptr},
    {"TKXAct_ICVRAUTHBOC", sendExactly<broadcastops::ichess(broadcastops::kOpRelayAuthorise), K::Integer, K::String>,
     chsboc::recvRelayAuthorised<G>},
    {"TKXAct_ICComInVRGmRm", nullptr, chsboc::recvRelayComeBack<G>},

    {"TXAct_ICBocCrtRM",
     sendExactly<broadcastops::ichess(broadcastops::kOpBocCreate), K::Integer, K::String, K::Boolean, K::String>,
     chsboc::recvBocCreated<G>},
    {"TXAct_ICBocUPDGMINFO", nullptr, chsboc::recvBocInfo<G>},
    {"TXAct_ICBocGMSTART", nullptr, recvRoom<&H::dts_ICRspBOCGmStart>},
    {"TXAct_ICBocGMGOSTN", nullptr, chsboc::recvBocMove<G>},
    {"TXAct_ICBocGMRegret", nullptr, recvRoom<&H::dts_ICRspBOCRegtOne>},
    {"TXAct_ICBocChgStus",
     sendExactly<broadcastops::ichess(broadcastops::kOpBocMode), K::Integer, K::Integer, K::Integer>,
     chsboc::recvBocMode<G>},
    {"TXAct_ICBocMngGoStn", sendStudyMove, chsboc::recvBocStudyMove<G>},
    {"TXAct_ICBocMngMark", sendMark, chsboc::recvBocMark<G>},
    {"TXAct_ICBocMngClrMark", sendOne<broadcastops::ichess(broadcastops::kOpBocClearMarks), K::Integer>,
     recvRoom<&H::dts_ICRspBOCMngClrMark>},
    {"TXAct_ICBocMngPres", sendExactly<broadcastops::ichess(broadcastops::kOpBocBack), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_ICRspBOCMngBkOne>},
    {"TXAct_ICBocMngPres5", sendExactly<broadcastops::ichess(broadcastops::kOpBocBack5), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_ICRspBOCMngBk5>},
    {"TXAct_ICBocMngStart", sendOne<broadcastops::ichess(broadcastops::kOpBocToStart), K::Integer>,
     recvRoom<&H::dts_ICRspBOCMngBkSt>},
    {"TXAct_ICBocMngNext", sendExactly<broadcastops::ichess(broadcastops::kOpBocNext), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_ICRspBOCMngGNOne>},
    {"TXAct_ICBocMngNext5", sendExactly<broadcastops::ichess(broadcastops::kOpBocNext5), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_ICRspBOCMngGN5>},
    {"TXAct_ICBocMngEnd", sendExactly<broadcastops::ichess(broadcastops::kOpBocToEnd), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_ICRspBOCMngGNLst>},
    {"TXAct_ICBocMngJump", sendExactly<broadcastops::ichess(broadcastops::kOpBocJump), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_ICRspBOCMngJump>},
    {"TXAct_ICBocVryDgm",
     sendExactly<broadcastops::ichess(broadcastops::kOpBocDiagram), K::Integer, K::Integer, K::String, K::String,
                 K::String, K::String>,
     chsboc::recvBocDiagram<G>},
    {"TXAct_ICBocGMOver", nullptr, chsboc::recvBocOver<G>},
    {"TXAct_ICBocMngPauseBocExtRm",
     sendExactly<broadcastops::ichess(broadcastops::kOpBocPause), K::Integer, K::Integer>,
     recvRoom<&H::dts_ICRspBOCMngMtExtRm>},
    {"TXAct_ICBocMngOverBocExtRm", sendExactly<broadcastops::ichess(broadcastops::kOpBocEnd), K::Integer, K::Integer>,
     recvRoom<&H::dts_ICRspBOCMngDelExtRm>},
    {"TXAct_ICBocMngComAgain", nullptr, chsboc::recvBocComeBack<G>},
    {"TXAct_ICBocCrtLkOnRm", nullptr, chsboc::recvBocLookOn<G>},
    {"TXAct_ICBocMngComAgainLkOn", nullptr, recvRoomUser<&H::dts_ICRspBOCMngCnBocLkOn>},
    {"TXAct_ICBocNmUserExtRm",
     sendExactly<broadcastops::ichess(broadcastops::kOpBocWatcherLeave), K::Integer, K::Integer>, nullptr},
    {"TXAct_ICTsBocNmUserExtRm",
     sendExactly<broadcastops::ichess(broadcastops::kOpBocTsWatcherLeave), K::Integer, K::Integer>, nullptr},
};

}  // namespace

// The factories keep a reference to the handler, so it must live as long as the root can create
// messages from them.
void registerIChsBroadcastMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& handler) {
    for (const Row& row : kRows) {
        // The lambda copies this pointer into the table. If it captured the row by value, the
        // message would refer to a copy inside the lambda and would depend on the lambda's
        // lifetime.
        const Row* r = &row;
        // Each call of the factory makes a new message object, but all objects of one name share
        // the same row.
        root.registerClass(row.className, [&handler, r] { return std::make_unique<IChsRowMessage>(handler, *r); });
    }
}
