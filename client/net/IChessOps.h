#pragma once

#include <QtGlobal>

// Message numbers of the international chess play rooms on the wire, for the
// client and the test peer alike.
namespace ichessops {

// The game's numbers run from kOpBase to kOpBase + 9999; the other chess
// game's stand at the same distances from its own base.
inline constexpr qint32 kOpBase = 30000;

// Game requests in the hall and the pairing.
inline constexpr qint32 kOpApply = 30003;
inline constexpr qint32 kOpApplied = 30004;
inline constexpr qint32 kOpAnswer = 30005;
inline constexpr qint32 kOpAnswered = 30006;
inline constexpr qint32 kOpPairedRoom = 30007;
inline constexpr qint32 kOpGameKind = 30008;

// The conditions, their answers, the first mover.
inline constexpr qint32 kOpConditions = 30051;
inline constexpr qint32 kOpConditionsTold = 30052;
inline constexpr qint32 kOpConsultAnswer = 30053;
inline constexpr qint32 kOpConsultEdit = 30054;
inline constexpr qint32 kOpFirstMover = 30056;
inline constexpr qint32 kOpFirstMoverTold = 30057;
inline constexpr qint32 kOpWatchersStart = 30058;

// The moves, take-backs, resignation, draw offers and the game's end.
inline constexpr qint32 kOpMove = 30101;
inline constexpr qint32 kOpRegApp = 30102;
inline constexpr qint32 kOpRegAnswer = 30103;
inline constexpr qint32 kOpSurrender = 30106;
inline constexpr qint32 kOpDrawApp = 30108;
inline constexpr qint32 kOpDrawAnswer = 30109;
inline constexpr qint32 kOpTimeOver = 30112;
inline constexpr qint32 kOpKillKing = 30114;
inline constexpr qint32 kOpStalemate = 30115;
inline constexpr qint32 kOpResult = 30116;
inline constexpr qint32 kOpRuleLoss = 30118;
inline constexpr qint32 kOpRuleDraw = 30130;
// What the watchers get of take-backs and draw offers.
inline constexpr qint32 kOpRegAppWatch = 30122;
inline constexpr qint32 kOpRegAnswerWatch = 30123;
inline constexpr qint32 kOpDrawAppWatch = 30128;
inline constexpr qint32 kOpDrawAnswerWatch = 30129;

// The after-game review: each step reaches the others as the number one
// higher.
inline constexpr qint32 kOpReviewStart = 30241;
inline constexpr qint32 kOpReviewBack = 30243;
inline constexpr qint32 kOpReviewBack5 = 30245;
inline constexpr qint32 kOpReviewToStart = 30247;
inline constexpr qint32 kOpReviewNext = 30249;
inline constexpr qint32 kOpReviewNext5 = 30251;
inline constexpr qint32 kOpReviewToEnd = 30253;
inline constexpr qint32 kOpReviewStudyBegin = 30255;
inline constexpr qint32 kOpReviewStudyEnd = 30257;
inline constexpr qint32 kOpReviewSelectChanger = 30259;
inline constexpr qint32 kOpReviewDropChanger = 30261;
inline constexpr qint32 kOpReviewMove = 30263;
inline constexpr qint32 kOpReviewMark = 30265;
inline constexpr qint32 kOpReviewClearMarks = 30267;
inline constexpr qint32 kOpReviewEnd = 30269;
inline constexpr qint32 reviewShown(qint32 op) { return op + 1; }

// The official contests' game rooms: the room's state, the moves, draw
// offers and answers (each reaching the other player as the number one
// higher), the game's end, a player's come-back.
inline constexpr qint32 kOpContestRoom = 32000;
inline constexpr qint32 kOpContestMove = 32001;
inline constexpr qint32 kOpContestDrawOffer = 32003;
inline constexpr qint32 kOpContestDrawAnswer = 32005;
inline constexpr qint32 kOpContestTimeOver = 32007;
inline constexpr qint32 kOpContestSurrender = 32008;
inline constexpr qint32 kOpContestRuleLoss = 32009;
inline constexpr qint32 kOpContestWin = 32010;
inline constexpr qint32 kOpContestStalemate = 32011;
inline constexpr qint32 kOpContestOver = 32012;
inline constexpr qint32 kOpContestComeBack = 32013;
inline constexpr qint32 kOpContestRuleDraw = 32030;

// Stored records: a user's records and one of them, a school room's records
// and one of them, the units and the lessons (each a list and an item).
inline constexpr qint32 kOpUserRecordList = 30280;
inline constexpr qint32 kOpUserRecord = 30282;
inline constexpr qint32 kOpRoomRecordList = 30336;
inline constexpr qint32 kOpRoomRecord = 30338;
inline constexpr qint32 kOpUnitList = 30350;
inline constexpr qint32 kOpUnitRecord = 30352;
inline constexpr qint32 kOpLessonList = 30354;
inline constexpr qint32 kOpLessonRecord = 30356;
inline constexpr qint32 kOpLessonRecordAnswer = 30357;

// Rooms created: a play room, a school room (answered with the room and its
// voice), the rival chosen.
inline constexpr qint32 kOpCreateRoom = 30200;
inline constexpr qint32 kOpRoomCreated = 30201;
inline constexpr qint32 kOpCreateSchoolRoom = 30210;
inline constexpr qint32 kOpSchoolRoomCreated = 30211;
inline constexpr qint32 kOpChooseRival = 30212;
// A player back after a lost connection: his own game, the other's notice.
inline constexpr qint32 kOpBackSelf = 30215;
inline constexpr qint32 kOpBackOther = 30216;
// Another game: the owner's and the rival's answers and the owner's request,
// in a play room and in a contest room.
inline constexpr qint32 kOpReGameOwnerAnswer = 30221;
inline constexpr qint32 kOpReGameRivalAnswer = 30223;
inline constexpr qint32 kOpReGameAsk = 30225;
inline constexpr qint32 kOpContestReGameOwnerAnswer = 30231;
inline constexpr qint32 kOpContestReGameRivalAnswer = 30233;
inline constexpr qint32 kOpContestReGameAsk = 30235;

// The lesson board of a school room: the teacher's steps, each reaching the
// room as the number one higher; the state of the room for one who enters,
// and for the teacher back in it.
inline constexpr qint32 kOpBoardClear = 30300;
inline constexpr qint32 kOpBoardSetUp = 30302;
inline constexpr qint32 kOpBoardSetUpPiece = 30304;
inline constexpr qint32 kOpBoardMark = 30306;
inline constexpr qint32 kOpBoardSetUpPlay = 30308;
inline constexpr qint32 kOpBoardNewBoard = 30310;
inline constexpr qint32 kOpBoardLoad = 30312;
inline constexpr qint32 kOpBoardNext = 30314;
inline constexpr qint32 kOpBoardNext5 = 30316;
inline constexpr qint32 kOpBoardToEnd = 30318;
inline constexpr qint32 kOpBoardBack = 30320;
inline constexpr qint32 kOpBoardBack5 = 30322;
inline constexpr qint32 kOpBoardToStart = 30324;
inline constexpr qint32 kOpBoardMove = 30326;
inline constexpr qint32 kOpBoardClearMarks = 30328;
inline constexpr qint32 kOpBoardStudyBegin = 30330;
inline constexpr qint32 kOpBoardStudyEnd = 30332;
inline constexpr qint32 kOpBoardRoomState = 30334;
inline constexpr qint32 kOpBoardTeacherState = 30335;

// What one who enters a room is told: the game running, no game running,
// the game over, its review browsed or studied.
inline constexpr qint32 kOpRunningGame = 30202;
inline constexpr qint32 kOpRoomWaiting = 30203;
inline constexpr qint32 kOpGameOverEntry = 30204;
inline constexpr qint32 kOpReviewEntry = 30205;
inline constexpr qint32 kOpReviewStudyEntry = 30206;

}  // namespace ichessops
