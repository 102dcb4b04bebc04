#pragma once

// What user-created contests show and apply per game, one row per game type.

#include "client/model/GameTypes.h"

#include <array>

struct UserContestGameRow {
    const char* caption;            // the game's name
    bool byoYomi;                   // the clock counts byo-yomi periods, else adds seconds per move
    const char* rewardNote;         // the note under the reward rules
    const char* managedRewardNote;  // the same note in the management dialog
};

inline constexpr std::array<UserContestGameRow, kChessTypeCount> kUserContestGameRows =
    std::to_array<UserContestGameRow>({
        {"CAP_CPGO", true, "ZKCSMCT_RWDFBD_GO", "ZKCSMCT_RWDFBD_GO"},
        {"CAP_CPCCHS", false, "ZKCSMCT_RWDFBD_CC", "ZKCSMCT_RWDFBD_CC"},
        {"CAP_CPICHS", false, "ZKCSMCT_RWDFBD_IC", "ZKCSMCT_RWDFBD_IC"},
        {"CAP_CPPD", false, "ZKCSMCT_RWDFBD_IC", "ZKCSMCT_RWDFBD_IC"},
        {"CAP_CPWZQ", true, "ZKCSMCT_RWDFBD_IC", "ZKCSMCT_RWDFBD_GO"},
    });

// The row of the game type; null for any other.
inline const UserContestGameRow* userContestGameRow(qint32 chstype) {
    return is_ValidChessType(chstype) ? &kUserContestGameRows[size_t(chstype)] : nullptr;
}

inline bool userContestByoYomi(qint32 chstype) {
    const UserContestGameRow* row = userContestGameRow(chstype);
    return row && row->byoYomi;
}
