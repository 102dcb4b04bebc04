#include "PeerRelayRows.h"

#include "client/net/CChessOps.h"

namespace {

using At = RelayRoomAt;

// Chinese chess: the conditions and their answers, the first mover, moves,
// take-backs and draw offers with their answers, and the steps of the
// after-game review. Pairing and results are the relay's own
// (PeerRelayCchess.cpp).
constexpr RelayRow kRows[] = {
    {cchessops::kOpConditions, 0, cchessops::kOpConditionsTold, 0, At::First, false},
    {cchessops::kOpConsultAnswer, 1, cchessops::kOpConsultAnswer, 1, At::CodeThenRoom, false},
    {cchessops::kOpConsultEdit, 1, cchessops::kOpConsultEdit, 1, At::First, false},
    {cchessops::kOpFirstMover, 0, cchessops::kOpFirstMoverTold, 0, At::First, false},
    {cchessops::kOpMove, 0, cchessops::kOpMove, 0, At::First, false},
    {cchessops::kOpRegApp, 0, cchessops::kOpRegApp, 1, At::Body, false},
    {cchessops::kOpRegAnswer, 0, cchessops::kOpRegAnswer, 1, At::First, false},
    {cchessops::kOpDrawApp, 0, cchessops::kOpDrawApp, 1, At::Body, false},
    {cchessops::kOpDrawAnswer, 0, cchessops::kOpDrawAnswer, 1, At::First, false},
    // The after-game review: each step goes to the other members.
    {cchessops::kOpReviewStart, 0, cchessops::reviewShown(cchessops::kOpReviewStart), 1, At::Body, false},
    {cchessops::kOpReviewBack, 0, cchessops::reviewShown(cchessops::kOpReviewBack), 1, At::First, false},
    {cchessops::kOpReviewBack5, 0, cchessops::reviewShown(cchessops::kOpReviewBack5), 1, At::First, false},
    {cchessops::kOpReviewToStart, 0, cchessops::reviewShown(cchessops::kOpReviewToStart), 1, At::Body, false},
    {cchessops::kOpReviewNext, 0, cchessops::reviewShown(cchessops::kOpReviewNext), 1, At::First, false},
    {cchessops::kOpReviewNext5, 0, cchessops::reviewShown(cchessops::kOpReviewNext5), 1, At::First, false},
    {cchessops::kOpReviewToEnd, 0, cchessops::reviewShown(cchessops::kOpReviewToEnd), 1, At::First, false},
    {cchessops::kOpReviewStudyBegin, 0, cchessops::reviewShown(cchessops::kOpReviewStudyBegin), 1, At::Body, false},
    {cchessops::kOpReviewStudyEnd, 0, cchessops::reviewShown(cchessops::kOpReviewStudyEnd), 1, At::Body, false},
    {cchessops::kOpReviewSelectChanger, 0, cchessops::reviewShown(cchessops::kOpReviewSelectChanger), 1, At::First,
     false},
    {cchessops::kOpReviewDropChanger, 0, cchessops::reviewShown(cchessops::kOpReviewDropChanger), 1, At::Body, false},
    {cchessops::kOpReviewMove, 0, cchessops::reviewShown(cchessops::kOpReviewMove), 1, At::First, false},
    {cchessops::kOpReviewMark, 0, cchessops::reviewShown(cchessops::kOpReviewMark), 1, At::First, false},
    {cchessops::kOpReviewClearMarks, 0, cchessops::reviewShown(cchessops::kOpReviewClearMarks), 1, At::Body, false},
    {cchessops::kOpReviewEnd, 0, cchessops::reviewShown(cchessops::kOpReviewEnd), 1, At::Body, false},
};

}  // namespace

std::span<const RelayRow> cchessRelayRows() { return kRows; }
