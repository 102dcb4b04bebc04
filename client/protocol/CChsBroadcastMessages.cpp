// The Chinese chess relay messages (the operator's room: 20111-20122 and
// the answers 21101-21118) and broadcast messages (the commentator's and the
// watchers' rooms: 20130-20146 and 21121-21159).

#include "CChsMessageBlocks.h"

#include "client/net/BroadcastOps.h"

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
    // Pointers to three text members of the game information, all of them red's. Code templated on
    // this struct can fill or read the first side through them without knowing that red is the
    // first side here.
    static constexpr QString Info::*kFirstSide[3] = {&Info::rd_name, &Info::rd_faceid, &Info::rd_level};
    static constexpr auto kOpeningFirst = &Opening::rd;
    static constexpr auto kRestoreFirst = &Restore::rd;
    // The same board check that cchsmsg::readMove applies to both squares of a move, so marks and
    // moves are held to one idea of the board.
    static bool isOnBoard(const QPoint& pos) { return cchess::is_CCBoardPos(pos); }
    // Reads a move from index 0, so the reader must stand on the move's own sequence and not on
    // the message body around it. The numbers 1, 2, 1, 4 give a move from (1, 2) to (1, 4); a
    // missing number or a square off the board gives no move.
    static std::optional<Move> readMove(BodyReader& r) {
        // The namespace has to be written out: inside this struct the plain name finds the
        // one-argument member itself, which hides the two-argument function.
        const auto squares = cchsmsg::readMove(r, 0);
        if (!squares) return std::nullopt;
        return Move(squares->first, squares->second);
    }
    // The handler's calls as compile-time constants, so that a template given this struct reaches
    // the right one without a lookup at run time. Because auto takes the full signature, a changed
    // parameter in TKXCChsTrsBean changes the type here, and the template's call is checked
    // against it when compiling.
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
    // Flattens the move and both clocks into the handler's argument list: source, target, red's
    // clock, black's clock. For each side the remaining base time comes before the periods. The
    // squares go as plain numbers, so the compiler would not notice source and target being
    // exchanged.
    static void gameMove(H& h, qint32 rmid, const Move& mv, const GoBocClock& rd, const GoBocClock& bk) {
        h.dts_CCRspBOCGoStep(rmid, mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y(), rd.lftm, rd.sct,
                             bk.lftm, bk.sct);
    }
    // The commentator's own move on the study board. It carries no clocks, since only moves of the
    // relayed game run time, and it goes to a different handler call than gameMove.
    static void studyMove(H& h, qint32 rmid, const Move& mv) {
        h.dts_CCRspBOCMngGoStep(rmid, mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y());
    }
};
using G = CChsBoc;
using chsboc::recvBocIndex;

// ---- sends

// 20114: [room, [source x, y, target x, y], red's clock, black's clock].
bool sendRelayMove(const SendContext& ctx, const QStringList& p) {
    // The sizes split the flat texts that follow the room: texts 1 to 4 are the move, 5 and 6
    // red's clock, 7 and 8 black's. With the room that makes nine texts.
    return gobocmsg::sendRoomAndGroups(ctx.sender, broadcastops::cchess(broadcastops::kOpRelayMove), p, {4, 2, 2});
}
// 20132: [room, [source x, y, target x, y]].
bool sendStudyMove(const SendContext& ctx, const QStringList& p) {
    // One group of four after the room, so five texts in all; a study move has no clock groups.
    return gobocmsg::sendRoomAndGroups(ctx.sender, broadcastops::cchess(broadcastops::kOpBocStone), p, {4});
}
// 20133: [room, [mark text, x, y]] from room, mark text, x, y.
bool sendMark(const SendContext& ctx, const QStringList& p) {
    // The kind passed last is that of the triple's first field: a mark's label is text, while its
    // square is numbers.
    return gobocmsg::sendRoomTriple(ctx.sender, broadcastops::cchess(broadcastops::kOpBocMark), p, K::String);
}

// Each row joins a class name to its send and its receive function, and a null entry means that
// the class does nothing in that direction. The kinds given to sendExactly follow the order of the
// caller's texts, so they are a contract with the callers: TKXAct_CCUpVRGmInfo, for instance,
// lists thirteen, with a number first and a text last. Adding or moving a kind means changing the
// calls that build the list.
constexpr ClassRow kRelayRows[] = {
    {"TKXAct_CCCrtVRGmRm", sendExactly<broadcastops::cchess(broadcastops::kOpRelayCreate), K::String, K::Boolean>,
     chsboc::recvRelayCreated<G>},
    {"TKXAct_CCUpVRGmInfo",
     sendExactly<broadcastops::cchess(broadcastops::kOpRelayInfo), K::Integer, K::String, K::String, K::String,
                 K::String, K::String, K::String, K::String, K::Integer, K::Integer, K::Integer, K::Integer, K::String>,
     recvRoomFlag<&H::dts_CCRspUPVRGmInfo>},
    {"TKXAct_CCVRRmGmStart", sendOne<broadcastops::cchess(broadcastops::kOpRelayStart), K::Integer>,
     recvRoomFlag<&H::dts_CCRspVRGmStart>},
    {"TKXAct_CCVRGmGoStone", sendRelayMove, nullptr},
    {"TKXAct_CCVRGmRegret", sendOne<broadcastops::cchess(broadcastops::kOpRelayRegret), K::Integer>, nullptr},
    {"TKXAct_CCVRGmMidInfo",
     sendExactly<broadcastops::cchess(broadcastops::kOpRelayMidInfo), K::Integer, K::Integer, K::String>, nullptr},
    {"TKXAct_CCVRRmGmOver",
     sendExactly<broadcastops::cchess(broadcastops::kOpRelayOver), K::Integer, K::String, K::String, K::Integer>,
     recvRoomFlag<&H::dts_CCRspVRGmOver>},
    {"TKXAct_CCVRSVQP", sendOne<broadcastops::cchess(broadcastops::kOpRelaySave), K::Integer>,
     recvRoomFlag<&H::dts_CCRspVRGmSvQP>},
    {"TKXAct_CCEXTVRMTRM", sendOne<broadcastops::cchess(broadcastops::kOpRelayKeepLeave), K::Integer>, nullptr},
    {"TKXAct_CCEXTVRDELRM", sendOne<broadcastops::cchess(broadcastops::kOpRelayDeleteLeave), K::Integer>, nullptr},
    {"TKXAct_CCVRAUTHBOC", sendExactly<broadcastops::cchess(broadcastops::kOpRelayAuthorise), K::Integer, K::String>,
     chsboc::recvRelayAuthorised<G>},
    {"TKXAct_CCComInVRGmRm", nullptr, chsboc::recvRelayComeBack<G>},
};

// Rows without a send function bring in what happens elsewhere: the relayed game's start, moves
// and end, or a room being opened or entered again. Rows without a receive function only tell the
// server that a watcher leaves. Stepping through the game sends the room and a second number,
// except going to the start, which needs the room alone; its answer likewise carries no index.
// Pausing and ending send two numbers, but only the room is read from the answer.
constexpr ClassRow kBroadcastRows[] = {
    {"TXAct_CCBocCrtRM",
     sendExactly<broadcastops::cchess(broadcastops::kOpBocCreate), K::Integer, K::String, K::Boolean, K::String>,
     chsboc::recvBocCreated<G>},
    {"TXAct_CCBocUPDGMINFO", nullptr, chsboc::recvBocInfo<G>},
    {"TXAct_CCBocGMSTART", nullptr, recvRoom<&H::dts_CCRspBOCGmStart>},
    {"TXAct_CCBocGMGOSTN", nullptr, chsboc::recvBocMove<G>},
    {"TXAct_CCBocGMRegret", nullptr, recvRoom<&H::dts_CCRspBOCRegtOne>},
    {"TXAct_CCBocChgStus",
     sendExactly<broadcastops::cchess(broadcastops::kOpBocMode), K::Integer, K::Integer, K::Integer>,
     chsboc::recvBocMode<G>},
    {"TXAct_CCBocMngGoStn", sendStudyMove, chsboc::recvBocStudyMove<G>},
    {"TXAct_CCBocMngMark", sendMark, chsboc::recvBocMark<G>},
    {"TXAct_CCBocMngClrMark", sendOne<broadcastops::cchess(broadcastops::kOpBocClearMarks), K::Integer>,
     recvRoom<&H::dts_CCRspBOCMngClrMark>},
    {"TXAct_CCBocMngPres", sendExactly<broadcastops::cchess(broadcastops::kOpBocBack), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_CCRspBOCMngBkOne>},
    {"TXAct_CCBocMngPres5", sendExactly<broadcastops::cchess(broadcastops::kOpBocBack5), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_CCRspBOCMngBk5>},
    {"TXAct_CCBocMngStart", sendOne<broadcastops::cchess(broadcastops::kOpBocToStart), K::Integer>,
     recvRoom<&H::dts_CCRspBOCMngBkSt>},
    {"TXAct_CCBocMngNext", sendExactly<broadcastops::cchess(broadcastops::kOpBocNext), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_CCRspBOCMngGNOne>},
    {"TXAct_CCBocMngNext5", sendExactly<broadcastops::cchess(broadcastops::kOpBocNext5), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_CCRspBOCMngGN5>},
    {"TXAct_CCBocMngEnd", sendExactly<broadcastops::cchess(broadcastops::kOpBocToEnd), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_CCRspBOCMngGNLst>},
    {"TXAct_CCBocMngJump", sendExactly<broadcastops::cchess(broadcastops::kOpBocJump), K::Integer, K::Integer>,
     recvBocIndex<&H::dts_CCRspBOCMngJump>},
    {"TXAct_CCBocVryDgm",
     sendExactly<broadcastops::cchess(broadcastops::kOpBocDiagram), K::Integer, K::Integer, K::String, K::String,
                 K::String, K::String>,
     chsboc::recvBocDiagram<G>},
    {"TXAct_CCBocGMOver", nullptr, chsboc::recvBocOver<G>},
    {"TXAct_CCBocMngPauseBocExtRm",
     sendExactly<broadcastops::cchess(broadcastops::kOpBocPause), K::Integer, K::Integer>,
     recvRoom<&H::dts_CCRspBOCMngMtExtRm>},
    {"TXAct_CCBocMngOverBocExtRm", sendExactly<broadcastops::cchess(broadcastops::kOpBocEnd), K::Integer, K::Integer>,
     recvRoom<&H::dts_CCRspBOCMngDelExtRm>},
    {"TXAct_CCBocMngComAgain", nullptr, chsboc::recvBocComeBack<G>},
    {"TXAct_CCBocCrtLkOnRm", nullptr, chsboc::recvBocLookOn<G>},
    {"TXAct_CCBocMngComAgainLkOn", nullptr, recvRoomUser<&H::dts_CCRspBOCMngCnBocLkOn>},
    {"TXAct_CCBocNmUserExtRm",
     sendExactly<broadcastops::cchess(broadcastops::kOpBocWatcherLeave), K::Integer, K::Integer>, nullptr},
    {"TXAct_CCTsBocNmUserExtRm",
     sendExactly<broadcastops::cchess(broadcastops::kOpBocTsWatcherLeave), K::Integer, K::Integer>, nullptr},
};

}  // namespace

// The span points into a constant table that lives as long as the program. registerRows keeps the
// address of each row, so a table built on the stack could not take its place.
std::span<const ClassRow> relayRows() { return kRelayRows; }
// Kept apart from the relay rows, so a caller that wants both groups of classes has to register
// both spans.
std::span<const ClassRow> broadcastRows() { return kBroadcastRows; }

}  // namespace cchsmsg
