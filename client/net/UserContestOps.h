#pragma once

#include <QtGlobal>

// Message numbers of the user-created contests on the wire, for the client
// and the test peer alike. Most requests are answered by the next number and
// refused by the one after.
namespace usercontestops {

// A contest created, its details, its owner's stage operations.
inline constexpr qint32 kOpCreate = 3800;
inline constexpr qint32 kOpCreated = 3801;
inline constexpr qint32 kOpCreateRefused = 3802;
inline constexpr qint32 kOpDetail = 3803;
inline constexpr qint32 kOpDetailAnswer = 3804;
inline constexpr qint32 kOpDetailRefused = 3805;
inline constexpr qint32 kOpStageOpe = 3810;
inline constexpr qint32 kOpStage = 3811;
inline constexpr qint32 kOpStageOpeRefused = 3812;

// Entrants: removed by the owner, registered, and investments with their
// terms.
inline constexpr qint32 kOpRemoveUsers = 3813;
inline constexpr qint32 kOpUsersRemoved = 3814;
inline constexpr qint32 kOpRemoveUsersRefused = 3815;
inline constexpr qint32 kOpRegister = 3816;
inline constexpr qint32 kOpRegistered = 3817;
inline constexpr qint32 kOpRegisterRefused = 3818;
inline constexpr qint32 kOpInvest = 3819;
inline constexpr qint32 kOpInvested = 3820;
inline constexpr qint32 kOpInvestRefused = 3821;
inline constexpr qint32 kOpTerms = 3822;
inline constexpr qint32 kOpTermsChanged = 3823;
inline constexpr qint32 kOpTermsRefused = 3824;

// A manager validates a contest.
inline constexpr qint32 kOpValidate = 3825;
inline constexpr qint32 kOpValidated = 3826;
inline constexpr qint32 kOpValidateRefused = 3827;

// The pairing table, operations on its games, the stage text, the clock.
inline constexpr qint32 kOpPairingTable = 3830;
inline constexpr qint32 kOpPairingTableMade = 3831;
inline constexpr qint32 kOpPairingTableRefused = 3832;
inline constexpr qint32 kOpGamesOpe = 3833;
inline constexpr qint32 kOpPairingsUpdated = 3834;
inline constexpr qint32 kOpGamesOpeRefused = 3835;
inline constexpr qint32 kOpStageText = 3836;
inline constexpr qint32 kOpStageTextShown = 3837;
inline constexpr qint32 kOpStageTextRefused = 3838;
inline constexpr qint32 kOpGameTime = 3839;
inline constexpr qint32 kOpGameTimeChanged = 3840;
inline constexpr qint32 kOpGameTimeRefused = 3841;

// New games, games deleted, the contest ended on request and over.
inline constexpr qint32 kOpNewGames = 3842;
inline constexpr qint32 kOpGamesDeleted = 3843;
inline constexpr qint32 kOpEnd = 3844;
inline constexpr qint32 kOpOver = 3845;
inline constexpr qint32 kOpEndRefused = 3846;

// A manager announces the deletion, destroys the contest, registers users.
inline constexpr qint32 kOpPreDelete = 3850;
inline constexpr qint32 kOpPreDeleted = 3851;
inline constexpr qint32 kOpPreDeleteRefused = 3852;
inline constexpr qint32 kOpDestroy = 3853;
inline constexpr qint32 kOpDestroyed = 3854;
inline constexpr qint32 kOpDestroyRefused = 3855;
inline constexpr qint32 kOpNextRound = 3856;
inline constexpr qint32 kOpMngRegister = 3857;
inline constexpr qint32 kOpMngRegisterAnswer = 3858;
inline constexpr qint32 kOpMngRegistered = 3859;

// The owner moves users to another side.
inline constexpr qint32 kOpMoveUsers = 3860;
inline constexpr qint32 kOpUsersMoved = 3861;
inline constexpr qint32 kOpMoveUsersRefused = 3862;

// The pair league kind: an entrant ready, the games started or stopped, an
// entrant's state, the game times and the game count a manager sets.
inline constexpr qint32 kOpReady = 3863;
inline constexpr qint32 kOpReadyAnswer = 3864;
inline constexpr qint32 kOpActivate = 3865;
inline constexpr qint32 kOpActivated = 3866;
inline constexpr qint32 kOpEntrantState = 3867;
inline constexpr qint32 kOpGameTimes = 3610;
inline constexpr qint32 kOpGameTimesSet = 3611;
inline constexpr qint32 kOpGameTimesRefused = 3612;
inline constexpr qint32 kOpGameCount = 3613;
inline constexpr qint32 kOpGameCountSet = 3614;
inline constexpr qint32 kOpGameCountRefused = 3615;

// A manager deletes a contest game's room.
inline constexpr qint32 kOpRoomDelete = 2020;
inline constexpr qint32 kOpRoomDeleted = 2021;

}  // namespace usercontestops
