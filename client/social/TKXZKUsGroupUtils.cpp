/*
 * Matches a member's score against the range of a branch's level, for the entry test and for a
 * display text. The ranges are read from the shared rule parameters on each call.
 */
#include "TKXZKUsGroupUtils.h"

#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/SharedModelServices.h"
#include "platform/LanguageTexts.h"

namespace {
constexpr qint32 kLevels = 4;
}

void TKXZKUsGroupUtils::get_GpLevUsScoreRng(qint32 level, qint32& lowest, qint32& highest) {
    lowest = highest = -1;
    if (level < 1 || level > kLevels) return;
    const auto& ranges = platform::model::sharedModelServices().ruleParameters().gctscr_range;
    // The bounds lie in pairs, lowest first: level 3 reads entries 4 and 5.
    lowest = ranges[size_t(level - 1) * 2];
    highest = ranges[size_t(level - 1) * 2 + 1];
}

QString TKXZKUsGroupUtils::get_GpLevScRngShowStr(const platform::LanguageTexts& lang, const KXUsGrp_GUnit& unit) {
    qint32 lowest = 0, highest = 0;
    get_GpLevUsScoreRng(unit.gunit_level, lowest, highest);
    // Also catches an unknown level, whose bounds are both -1.
    if (lowest == highest) return {};
    return platform::fillPlaceholders(lang.text(QStringLiteral("USGP_CNT_GPLVSCRRG")),
                                      {get_ScrRangeText(lowest, highest)});
}

qint32 TKXZKUsGroupUtils::scoreFor(const KXUsGrp_GUser& user, qint32 chstype) {
    if (chstype == kChessTypeGo) return user.guser_scoreGO;
    if (chstype == kChessTypeCChess) return user.guser_scoreCC;
    return user.guser_scoreIC;
}

bool TKXZKUsGroupUtils::user_CanInBranchToCnt(const KXUsGrp_GUser* user, const KXUsGrp_GUnit* unit) {
    // Other game kinds must stop here, because scoreFor would give them the international chess
    // score.
    if (!user || !unit || unit->gunit_chstype < kChessTypeGo || unit->gunit_chstype > kChessTypeIChess) return false;
    qint32 lowest = 0, highest = 0;
    get_GpLevUsScoreRng(unit->gunit_level, lowest, highest);
    const qint32 score = scoreFor(*user, unit->gunit_chstype);
    // At an unknown level, a score of 0 or more fails against -1.
    return lowest <= score && score <= highest;
}
