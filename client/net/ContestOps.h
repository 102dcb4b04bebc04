#pragma once

#include <QtGlobal>

// Message numbers of the official contests on the wire (score contests,
// double-score contests and the contest lists), for the client and the test
// peer alike. The knockout leagues are in LeagueOps.h, the contest game rooms
// in ContestGameOps.h.
namespace contestops {

// The contests of each kind with their games, told at login; a contest
// game's status and result changed.
inline constexpr qint32 kOpLoginContests = 3581;
inline constexpr qint32 kOpGameStatus = 3557;

// The personal score contest: registration and its cancelling (a refusal is
// the number plus 1000), the rounds, a user's round over, the contest over.
inline constexpr qint32 kOpApply = 3551;
inline constexpr qint32 kOpApplied = 3552;
inline constexpr qint32 kOpCancel = 3553;
inline constexpr qint32 kOpCancelled = 3554;
inline constexpr qint32 kOpRound = 3555;
inline constexpr qint32 kOpStageOver = 3556;
inline constexpr qint32 kOpContestOver = 3560;
inline constexpr qint32 kOpApplyRefused = 4551;
inline constexpr qint32 kOpCancelRefused = 4553;
// The score contests switched on or off; the registration counts.
inline constexpr qint32 kOpSwitch = 3599;
inline constexpr qint32 kOpSwitched = 3600;
inline constexpr qint32 kOpCounts = 3602;

// The team score contest: a branch registered and cancelled, the rounds, the
// branches' places, the contest over, the registrations listed.
inline constexpr qint32 kOpTeamApply = 3571;
inline constexpr qint32 kOpTeamApplied = 3572;
inline constexpr qint32 kOpTeamCancel = 3573;
inline constexpr qint32 kOpTeamCancelled = 3574;
inline constexpr qint32 kOpTeamRound = 3575;
inline constexpr qint32 kOpTeamPlace = 3576;
inline constexpr qint32 kOpTeamOver = 3580;
inline constexpr qint32 kOpTeamApplyRefused = 4571;
inline constexpr qint32 kOpTeamCancelRefused = 4573;
inline constexpr qint32 kOpTeamRegistrations = 3603;
inline constexpr qint32 kOpTeamRegistrationList = 3604;

// The double-score contest: registration and its cancelling with their
// refusals and short forms, a pairing, a user's game over, the contest over.
inline constexpr qint32 kOpDoubleApply = 3650;
inline constexpr qint32 kOpDoubleApplied = 3651;
inline constexpr qint32 kOpDoubleApplyRefused = 3652;
inline constexpr qint32 kOpDoubleCancel = 3653;
inline constexpr qint32 kOpDoubleCancelled = 3654;
inline constexpr qint32 kOpDoubleCancelRefused = 3655;
inline constexpr qint32 kOpDoublePaired = 3656;
inline constexpr qint32 kOpDoubleOwnOver = 3657;
inline constexpr qint32 kOpDoubleOver = 3658;
inline constexpr qint32 kOpDoubleAppliedShort = 3660;
inline constexpr qint32 kOpDoubleCancelledShort = 3661;

}  // namespace contestops
