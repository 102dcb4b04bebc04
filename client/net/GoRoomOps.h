#pragma once

#include <QtGlobal>

// Message numbers of the Go play rooms on the wire, for the client and the
// test peer alike.
namespace goroomops {

// The game request, its answer and the start (sent, then told both players).
inline constexpr qint32 kOpRequest = 601;
inline constexpr qint32 kOpRequestAnswer = 602;
inline constexpr qint32 kOpStart = 605;
inline constexpr qint32 kOpGameStart = 606;
// Watchers: the players agreed on the conditions.
inline constexpr qint32 kOpAgreed = 607;

// Rematch: the owner and the challenger asked and answered, then the game.
inline constexpr qint32 kOpAskOwner = 611;
inline constexpr qint32 kOpOwnerAnswer = 612;
inline constexpr qint32 kOpAskChallenger = 613;
inline constexpr qint32 kOpChallengerAnswer = 614;
inline constexpr qint32 kOpChallengerAnswered = 615;
inline constexpr qint32 kOpReGame = 616;
inline constexpr qint32 kOpReGameStarts = 617;
inline constexpr qint32 kOpReGameBlack = 618;
// The rematch with the same colours and with a handicap: asked (the owner,
// the challenger) and answered.
inline constexpr qint32 kOpAskOwnerSame = 621;
inline constexpr qint32 kOpAskChallengerSame = 623;
inline constexpr qint32 kOpAskOwnerHandicap = 631;
inline constexpr qint32 kOpAskChallengerHandicap = 633;
inline constexpr qint32 kOpOwnerAnswerSame = 622;
inline constexpr qint32 kOpChallengerAnswerSame = 624;
inline constexpr qint32 kOpOwnerAnswerHandicap = 632;
inline constexpr qint32 kOpChallengerAnswerHandicap = 634;

// The moves and the game's end.
inline constexpr qint32 kOpStone = 701;
inline constexpr qint32 kOpRegret = 702;
inline constexpr qint32 kOpRegretAnswer = 703;
inline constexpr qint32 kOpPass = 704;
inline constexpr qint32 kOpSurrender = 706;
inline constexpr qint32 kOpDraw = 708;
inline constexpr qint32 kOpDrawAnswer = 709;
inline constexpr qint32 kOpTimeFlow = 712;

// What the watchers of a play room get of a player's step above: its number
// plus 20 (kOpStone's as 721, kOpCount's as 821).
inline constexpr qint32 watchersShown(qint32 op) { return op + 20; }

// Counting.
inline constexpr qint32 kOpCount = 801;
inline constexpr qint32 kOpCountAnswer = 802;
inline constexpr qint32 kOpMarkDead = 803;
inline constexpr qint32 kOpMarkOver = 804;
inline constexpr qint32 kOpResult = 805;
inline constexpr qint32 kOpResultAgreed = 806;
inline constexpr qint32 kOpContinue = 807;
inline constexpr qint32 kOpMarkSeki = 808;

// Chat lines and diagrams; the server gives a posted diagram its id.
inline constexpr qint32 kOpPhrase = 901;
inline constexpr qint32 kOpChatLine = 902;
inline constexpr qint32 kOpDiagram = 930;
inline constexpr qint32 kOpDiagramPosted = 931;

// What a watcher who enters is told: the game running or over.
inline constexpr qint32 kOpRunningGame = 905;
inline constexpr qint32 kOpGameOver = 908;

// Review: the leader's steps; the others receive each as the number one
// higher.
inline constexpr qint32 kOpReviewBegin = 1250;
inline constexpr qint32 kOpReviewBack = 1252;
inline constexpr qint32 kOpReviewBack5 = 1254;
inline constexpr qint32 kOpReviewStart = 1256;
inline constexpr qint32 kOpReviewNext = 1258;
inline constexpr qint32 kOpReviewNext5 = 1260;
inline constexpr qint32 kOpReviewJump = 1262;
inline constexpr qint32 kOpReviewStudyPlay = 1264;
inline constexpr qint32 kOpReviewStudyOnly = 1266;
inline constexpr qint32 kOpReviewStone = 1268;
inline constexpr qint32 kOpReviewMark = 1270;
inline constexpr qint32 kOpReviewClearMarks = 1272;
inline constexpr qint32 kOpReviewHandPower = 1274;
inline constexpr qint32 kOpReviewTakePower = 1276;
inline constexpr qint32 kOpReviewOver = 1278;
// A newcomer to a room under review: browsing the game, or trying moves on it.
inline constexpr qint32 kOpReviewBrowsing = 1280;
inline constexpr qint32 kOpReviewTrying = 1281;
inline constexpr qint32 reviewShown(qint32 op) { return op + 1; }

}  // namespace goroomops
