#include "PeerRelayRows.h"

#include "client/net/GoRoomOps.h"

namespace {

using At = RelayRoomAt;

// Go: the game request and its answers, the start, moves and passes (echoed
// to the mover), take-backs, resignation, draw offers, time-out, counting,
// chat lines (echoed) and diagrams (echoed with the id the server gives),
// and the review discussion. Watchers and the rematch: PeerRelayGo.h.
constexpr RelayRow kRows[] = {
    {goroomops::kOpRequest, 0, goroomops::kOpRequestAnswer, 0, At::First, false},
    {goroomops::kOpRequestAnswer, 1, goroomops::kOpRequest, 1, At::CodeThenRoom, false},
    {goroomops::kOpStart, 0, goroomops::kOpGameStart, 0, At::First, false},
    {goroomops::kOpStone, 0, goroomops::kOpStone, 0, At::First, true},
    {goroomops::kOpRegret, 0, goroomops::kOpRegret, 0, At::Body, false},
    {goroomops::kOpRegretAnswer, 1, goroomops::kOpRegretAnswer, 1, At::First, false},
    {goroomops::kOpPass, 0, goroomops::kOpPass, 0, At::First, true},
    {goroomops::kOpSurrender, 0, goroomops::kOpSurrender, 0, At::Body, false},
    {goroomops::kOpDraw, 0, goroomops::kOpDraw, 0, At::Body, false},
    {goroomops::kOpDrawAnswer, 1, goroomops::kOpDrawAnswer, 1, At::First, false},
    {goroomops::kOpTimeFlow, 0, goroomops::kOpTimeFlow, 0, At::Body, false},
    {goroomops::kOpCount, 0, goroomops::kOpCount, 0, At::Body, false},
    {goroomops::kOpCountAnswer, 0, goroomops::kOpCountAnswer, 0, At::First, false},
    {goroomops::kOpMarkDead, 0, goroomops::kOpMarkDead, 0, At::First, false},
    {goroomops::kOpMarkOver, 0, goroomops::kOpMarkOver, 0, At::Body, false},
    {goroomops::kOpResult, 0, goroomops::kOpResult, 0, At::First, false},
    {goroomops::kOpResultAgreed, 0, goroomops::kOpResultAgreed, 0, At::Body, false},
    {goroomops::kOpContinue, 0, goroomops::kOpContinue, 0, At::Body, false},
    {goroomops::kOpMarkSeki, 0, goroomops::kOpMarkSeki, 0, At::First, false},
    {goroomops::kOpPhrase, 2, goroomops::kOpPhrase, 2, At::First, true},
    {goroomops::kOpChatLine, 2, goroomops::kOpChatLine, 2, At::First, true},
    {goroomops::kOpDiagram, 0, goroomops::kOpDiagramPosted, 1, At::First, true, RelayBodyChange::InsertDiagramId},
    // Review: the leader's steps reach the others as the operation one higher.
    {goroomops::kOpReviewBegin, 0, goroomops::reviewShown(goroomops::kOpReviewBegin), 1, At::Body, false},
    {goroomops::kOpReviewBack, 0, goroomops::reviewShown(goroomops::kOpReviewBack), 1, At::Body, false},
    {goroomops::kOpReviewBack5, 0, goroomops::reviewShown(goroomops::kOpReviewBack5), 1, At::Body, false},
    {goroomops::kOpReviewStart, 0, goroomops::reviewShown(goroomops::kOpReviewStart), 1, At::Body, false},
    {goroomops::kOpReviewNext, 0, goroomops::reviewShown(goroomops::kOpReviewNext), 1, At::Body, false},
    {goroomops::kOpReviewNext5, 0, goroomops::reviewShown(goroomops::kOpReviewNext5), 1, At::Body, false},
    {goroomops::kOpReviewJump, 0, goroomops::reviewShown(goroomops::kOpReviewJump), 1, At::First, false},
    {goroomops::kOpReviewStudyPlay, 0, goroomops::reviewShown(goroomops::kOpReviewStudyPlay), 1, At::Body, false},
    {goroomops::kOpReviewStudyOnly, 0, goroomops::reviewShown(goroomops::kOpReviewStudyOnly), 1, At::Body, false},
    {goroomops::kOpReviewStone, 0, goroomops::reviewShown(goroomops::kOpReviewStone), 1, At::First, false},
    {goroomops::kOpReviewMark, 0, goroomops::reviewShown(goroomops::kOpReviewMark), 1, At::First, false},
    {goroomops::kOpReviewClearMarks, 0, goroomops::reviewShown(goroomops::kOpReviewClearMarks), 1, At::Body, false},
    {goroomops::kOpReviewHandPower, 0, goroomops::reviewShown(goroomops::kOpReviewHandPower), 1, At::First, false},
    {goroomops::kOpReviewTakePower, 0, goroomops::reviewShown(goroomops::kOpReviewTakePower), 1, At::Body, false},
    {goroomops::kOpReviewOver, 0, goroomops::reviewShown(goroomops::kOpReviewOver), 1, At::Body, false},
};

}  // namespace

std::span<const RelayRow> goRelayRows() { return kRows; }
