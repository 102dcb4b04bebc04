#include "PeerRelayRows.h"

#include "client/net/IChessOps.h"

namespace {

using At = RelayRoomAt;

// International chess: the conditions, their answer and change, moves
// (echoed to the mover), take-back and draw requests and the take-back
// answer, and the steps of the after-game review. Pairing, colours, the
// draw answer and the results are settled in
// PeerRelayIchess.cpp.
constexpr RelayRow kRows[] = {
    {ichessops::kOpConditions, 0, ichessops::kOpConditionsTold, 0, At::First, false},
    {ichessops::kOpConsultAnswer, 1, ichessops::kOpConsultAnswer, 1, At::CodeThenRoom, false},
    {ichessops::kOpConsultEdit, 1, ichessops::kOpConsultEdit, 1, At::First, false},
    {ichessops::kOpMove, 0, ichessops::kOpMove, 0, At::First, true},
    {ichessops::kOpRegApp, 0, ichessops::kOpRegApp, 1, At::Body, false},
    {ichessops::kOpRegAnswer, 0, ichessops::kOpRegAnswer, 1, At::First, false},
    {ichessops::kOpDrawApp, 0, ichessops::kOpDrawApp, 1, At::Body, false},
    // The after-game review: each step goes to the other members.
    {ichessops::kOpReviewStart, 0, ichessops::reviewShown(ichessops::kOpReviewStart), 1, At::Body, false},
    {ichessops::kOpReviewBack, 0, ichessops::reviewShown(ichessops::kOpReviewBack), 1, At::First, false},
    {ichessops::kOpReviewBack5, 0, ichessops::reviewShown(ichessops::kOpReviewBack5), 1, At::First, false},
    {ichessops::kOpReviewToStart, 0, ichessops::reviewShown(ichessops::kOpReviewToStart), 1, At::Body, false},
    {ichessops::kOpReviewNext, 0, ichessops::reviewShown(ichessops::kOpReviewNext), 1, At::First, false},
    {ichessops::kOpReviewNext5, 0, ichessops::reviewShown(ichessops::kOpReviewNext5), 1, At::First, false},
    {ichessops::kOpReviewToEnd, 0, ichessops::reviewShown(ichessops::kOpReviewToEnd), 1, At::First, false},
    {ichessops::kOpReviewStudyBegin, 0, ichessops::reviewShown(ichessops::kOpReviewStudyBegin), 1, At::Body, false},
    {ichessops::kOpReviewStudyEnd, 0, ichessops::reviewShown(ichessops::kOpReviewStudyEnd), 1, At::Body, false},
    {ichessops::kOpReviewSelectChanger, 0, ichessops::reviewShown(ichessops::kOpReviewSelectChanger), 1, At::First,
     false},
    {ichessops::kOpReviewDropChanger, 0, ichessops::reviewShown(ichessops::kOpReviewDropChanger), 1, At::Body, false},
    {ichessops::kOpReviewMove, 0, ichessops::reviewShown(ichessops::kOpReviewMove), 1, At::First, false},
    {ichessops::kOpReviewMark, 0, ichessops::reviewShown(ichessops::kOpReviewMark), 1, At::First, false},
    {ichessops::kOpReviewClearMarks, 0, ichessops::reviewShown(ichessops::kOpReviewClearMarks), 1, At::Body, false},
    {ichessops::kOpReviewEnd, 0, ichessops::reviewShown(ichessops::kOpReviewEnd), 1, At::Body, false},
};

}  // namespace

std::span<const RelayRow> ichessRelayRows() { return kRows; }
