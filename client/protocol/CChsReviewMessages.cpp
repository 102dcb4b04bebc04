// The Chinese chess review messages: the steps of the after-game review, its
// free study with moves and marks, the hand-over of the right to steer, and
// the review states sent to a user who enters.

#include "CChsMessageBlocks.h"
#include "client/net/CChessOps.h"

namespace cchsmsg {

namespace {

using K = FieldKind;
using H = TKXCChsTrsBean;
using M = TKXGONETSERMessage;

qint32 recvStudyMove(H& h, const M& m) {
    if (isShortSequence(m, 2)) return kShortBody;
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    BodyReader inner = r.sequence(1);
    // The inner reader starts again at index 0. The presence of move covers the nested values,
    // while r.ok() covers the room number, so both are needed.
    if (const auto move = readMove(inner, 0); move && r.ok())
        h.dts_CChsRecMoveStone_FP(roomid, move->first, move->second);
    return 0;
}

qint32 recvStudyMark(H& h, const M& m) {
    if (isShortSequence(m, 2)) return kShortBody;
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const auto mark = readMark(r.value(1));
    if (r.ok() && mark) h.dts_CChsRecAddMark_FP(roomid, mark->mk_pos, mark->mk_val);
    return 0;
}

// The eleven values of a review state and what they read into.
struct ReviewState {
    // The room number is found in here, as the body has none of its own.
    Conditions c;
    QList<cchess::CXCCMovPs> moves;
    QStringList users;
    QString rdnick, bknick, ovrst, owner, changer;
    qint32 rdlevel = 0, bklevel = 0, stdx = 0;
};

// Reads values 0 to 10 and is shared by both review states, which must therefore begin with the
// same eleven values.
std::optional<ReviewState> readReviewState(BodyReader& r) {
    ReviewState s;
    const auto c = readConditions(r.value(0));
    const auto moves = readMoveList(r.value(1));
    const auto users = readUserList(r.value(2));
    s.rdnick = r.string(3);
    s.rdlevel = r.integer(4);
    s.bknick = r.string(5);
    s.bklevel = r.integer(6);
    s.ovrst = r.string(7);
    s.owner = r.string(8);
    s.changer = r.string(9);
    s.stdx = r.integer(10);
    // The blocks are copied only after this test, because dereferencing an empty optional is
    // undefined. A caller holding a result knows that all eleven values were read.
    if (!r.ok() || !c || !moves || !users) return std::nullopt;
    s.c = *c;
    s.moves = *moves;
    s.users = *users;
    return s;
}

// The layout is exactly the eleven shared values, so no check beyond readReviewState is needed
// after the count.
qint32 recvReviewSingle(H& h, const M& m) {
    BodyReader r(m);
    if (r.count() < 11) return 0;
    if (const auto s = readReviewState(r))
        h.dotrs_CChsCrtLkOnGmRmFP_Sgl(s->c.roomid, s->c.rule, s->moves, s->users, s->rdnick, s->bknick, s->rdlevel,
                                      s->bklevel, s->ovrst, s->owner, s->changer, s->stdx);
    return 0;
}

// The eleven shared values are followed by the study's move list at 11 and its mark list at 12,
// which makes thirteen.
qint32 recvReviewStudy(H& h, const M& m) {
    BodyReader r(m);
    if (r.count() < 13) return 0;
    const auto s = readReviewState(r);
    const auto study = readMoveList(r.value(11));
    const auto marks = readMarkList(r.value(12));
    // s already includes the reader's ok() for the shared values; the two extra lists are judged
    // by their own optionals.
    if (s && study && marks)
        h.dotrs_CChsCrtLkOnGmRmFP_Sty(s->c.roomid, s->c.rule, s->moves, s->users, s->rdnick, s->bknick, s->rdlevel,
                                      s->bklevel, s->ovrst, s->owner, s->changer, s->stdx, *study, *marks);
    return 0;
}

// The stepping rows carry the room and a second Integer both ways, except the return to the start,
// which needs only the room. Rows without a send function are states and notices that this client
// only receives.
constexpr ClassRow kReviewRows[] = {
    {"TXAct_CCHSFPCanST", nullptr, recvRoom<&H::dts_CChsRecSvCFP_FP>},
    {"TXAct_CCHSFPStart", sendOne<cchessops::kOpReviewStart, K::Integer>, recvRoom<&H::dts_CChsRecStartFP_FP>},
    {"TXAct_CCHSFPGoPres", sendAtLeast<cchessops::kOpReviewBack, 0, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsRecBKOne_FP>},
    {"TXAct_CCHSFPGoPres5", sendAtLeast<cchessops::kOpReviewBack5, 0, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsRecBK5_FP>},
    {"TXAct_CCHSFPGoStart", sendOne<cchessops::kOpReviewToStart, K::Integer>, recvRoom<&H::dts_CChsRecBKST_FP>},
    {"TXAct_CCHSFPGoNext", sendAtLeast<cchessops::kOpReviewNext, 0, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsRecFDOne_FP>},
    {"TXAct_CCHSFPGoNext5", sendAtLeast<cchessops::kOpReviewNext5, 0, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsRecFD5_FP>},
    {"TXAct_CCHSFPGoEnd", sendAtLeast<cchessops::kOpReviewToEnd, 0, K::Integer, K::Integer>,
     recvRoomInt<&H::dts_CChsRecFDED_FP>},
    {"TXAct_CCHSFPBGStudy", sendOne<cchessops::kOpReviewStudyBegin, K::Integer>, recvRoom<&H::dts_CChsRecStdyBgn_FP>},
    {"TXAct_CCHSFPEDStudy", sendOne<cchessops::kOpReviewStudyEnd, K::Integer>, recvRoom<&H::dts_CChsRecStdyOvr_FP>},
    {"TXAct_CCHSFPSelChger", sendAtLeast<cchessops::kOpReviewSelectChanger, 0, K::Integer, K::String>,
     recvRoomUser<&H::dts_CChsRecSelDsChgUs_FP>},
    {"TXAct_CCHSFPUnSelChger", sendOne<cchessops::kOpReviewDropChanger, K::Integer>,
     recvRoom<&H::dts_CChsRecWDChgPower_FP>},
    {"TXAct_CCHSFPMvStone", sendRoomInts<cchessops::kOpReviewMove, 4>, recvStudyMove},
    {"TXAct_CCHSFPAddMark", sendRoomMark<cchessops::kOpReviewMark>, recvStudyMark},
    {"TXAct_CCHSFPClrMark", sendOne<cchessops::kOpReviewClearMarks, K::Integer>, recvRoom<&H::dts_CChsRecClrMark_FP>},
    {"TXAct_CCHSFPEnd", sendOne<cchessops::kOpReviewEnd, K::Integer>, recvRoom<&H::dts_CChsRecEndFP_FP>},
    {"TXAct_CCHSGMRMFPSingle", nullptr, recvReviewSingle},
    {"TXAct_CCHSGMRMFPStudy", nullptr, recvReviewStudy},
};

}  // namespace

// Gives access to a table that is otherwise local to this source; the rows have static storage, so
// the span does not dangle.
std::span<const ClassRow> reviewRows() { return kReviewRows; }

}  // namespace cchsmsg
