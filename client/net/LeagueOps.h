#pragma once

#include <QtGlobal>

// Message numbers of the knockout leagues on the wire, for the client and
// the test peer alike: the personal league's first, then the team league's
// (named Team). A refusal of a request is its number plus 1000.
namespace leagueops {

// The personal league: created (all clients learn it as kOpLeague), ended,
// its stages operated and its games started or stopped.
inline constexpr qint32 kOpCreate = 3503;
inline constexpr qint32 kOpEnd = 3505;
inline constexpr qint32 kOpEnded = 3506;
inline constexpr qint32 kOpStageOpe = 3507;
inline constexpr qint32 kOpStage = 3508;
inline constexpr qint32 kOpActivate = 3509;
inline constexpr qint32 kOpGamesActive = 3510;
// The information texts of a league or level (both leagues).
inline constexpr qint32 kOpUpdateInfo = 3511;
inline constexpr qint32 kOpInfoUpdated = 3512;
// A level's pairing table and the operations on it.
inline constexpr qint32 kOpTable = 3513;
inline constexpr qint32 kOpTableAnswer = 3514;
inline constexpr qint32 kOpPairings = 3515;
inline constexpr qint32 kOpPairingsDone = 3516;
// A user's standings searched, an application, readiness for a game.
inline constexpr qint32 kOpSearch = 3517;
inline constexpr qint32 kOpSearchAnswer = 3518;
inline constexpr qint32 kOpApply = 3519;
inline constexpr qint32 kOpApplied = 3520;
inline constexpr qint32 kOpReady = 3521;
inline constexpr qint32 kOpReadyOk = 3522;
inline constexpr qint32 kOpCancelReady = 3523;
inline constexpr qint32 kOpReadyCancelled = 3524;
inline constexpr qint32 kOpLeague = 3561;
// New games of league levels (both leagues), and games removed or over.
inline constexpr qint32 kOpNewGames = 3562;
inline constexpr qint32 kOpGamesOver = 3563;
inline constexpr qint32 kOpStanding = 3583;
// A level's players and results, a level replaced, one user's standing, a
// level's champion.
inline constexpr qint32 kOpPlayers = 3585;
inline constexpr qint32 kOpPlayersAnswer = 3586;
inline constexpr qint32 kOpLevelUpdate = 3588;
inline constexpr qint32 kOpResults = 3591;
inline constexpr qint32 kOpResultsAnswer = 3592;
inline constexpr qint32 kOpRefresh = 3595;
inline constexpr qint32 kOpStandingAnswer = 3596;
inline constexpr qint32 kOpChampion = 3598;
inline constexpr qint32 kOpCreateRefused = 4503;
inline constexpr qint32 kOpEndRefused = 4505;
inline constexpr qint32 kOpStageRefused = 4507;
inline constexpr qint32 kOpActivateRefused = 4509;
inline constexpr qint32 kOpInfoRefused = 4511;
inline constexpr qint32 kOpTableRefused = 4513;
inline constexpr qint32 kOpPairingsRefused = 4515;
inline constexpr qint32 kOpSearchRefused = 4517;
inline constexpr qint32 kOpApplyRefused = 4519;
inline constexpr qint32 kOpReadyRefused = 4521;
inline constexpr qint32 kOpCancelRefused = 4523;

// The team league: created (all clients learn it as kOpTeamLeague), ended,
// its stages operated, its tables and pairings.
inline constexpr qint32 kOpTeamCreate = 3525;
inline constexpr qint32 kOpTeamEnd = 3527;
inline constexpr qint32 kOpTeamEnded = 3528;
inline constexpr qint32 kOpTeamStage = 3529;
inline constexpr qint32 kOpTeamStaged = 3530;
inline constexpr qint32 kOpTeamTable = 3531;
inline constexpr qint32 kOpTeamTableAnswer = 3532;
// The players' games of one team pairing.
inline constexpr qint32 kOpTeamGames = 3533;
inline constexpr qint32 kOpTeamGamesAnswer = 3534;
inline constexpr qint32 kOpTeamPairings = 3535;
inline constexpr qint32 kOpTeamPairingsDone = 3536;
// A group's branches in the team leagues, and its contest history.
inline constexpr qint32 kOpTeamStandings = 3537;
inline constexpr qint32 kOpTeamStandingsAnswer = 3538;
inline constexpr qint32 kOpTeamHistory = 3539;
inline constexpr qint32 kOpTeamHistoryAnswer = 3540;
// A branch applies; its line-up for a pairing.
inline constexpr qint32 kOpTeamApply = 3543;
inline constexpr qint32 kOpTeamApplied = 3544;
inline constexpr qint32 kOpTeamLineUp = 3547;
inline constexpr qint32 kOpTeamLineUpOk = 3548;
inline constexpr qint32 kOpTeamLeague = 3566;
// A team pairing's result, a branch's game decided, a level replaced, a
// level's results.
inline constexpr qint32 kOpTeamPairingResult = 3567;
inline constexpr qint32 kOpTeamPairingDecided = 3584;
inline constexpr qint32 kOpTeamLevelUpdate = 3590;
inline constexpr qint32 kOpTeamResultsAnswer = 3594;
inline constexpr qint32 kOpTeamCreateRefused = 4525;
inline constexpr qint32 kOpTeamEndRefused = 4527;
inline constexpr qint32 kOpTeamStageRefused = 4529;
inline constexpr qint32 kOpTeamTableRefused = 4531;
inline constexpr qint32 kOpTeamPairingsRefused = 4535;
inline constexpr qint32 kOpTeamApplyRefused = 4543;
inline constexpr qint32 kOpTeamLineUpRefused = 4547;

}  // namespace leagueops
