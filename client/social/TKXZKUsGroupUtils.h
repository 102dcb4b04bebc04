#pragma once

// Who may play for a branch in a group contest, and the score ranges of the
// branch levels.

#include "client/social/CKXUserGroup.h"

class TKXZKUsGroupUtils {
public:
    // Score bounds of branch level 1 .. 4 from the rule parameters; both -1
    // for any other level.
    static void get_GpLevUsScoreRng(qint32 level, qint32& lowest, qint32& highest);
    // "Score range: ..." of the branch's level; empty when the bounds are equal.
    static QString get_GpLevScRngShowStr(const platform::LanguageTexts& lang, const KXUsGrp_GUnit& unit);
    // The member's score for a game (0 Go, 1 Chinese chess, else
    // international chess).
    static qint32 scoreFor(const KXUsGrp_GUser& user, qint32 chstype);
    // True when the member's score for the branch's game lies in the range of
    // the branch's level (bounds included). The group-contest flag is not
    // part of this test.
    static bool user_CanInBranchToCnt(const KXUsGrp_GUser* user, const KXUsGrp_GUnit* unit);
};
