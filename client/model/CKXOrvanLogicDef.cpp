/*
 * Answers the client's shared rule questions on money, room entry, fees, game types and score
 * levels, and supplies the texts that go with them. The functions keep no state of their own: the
 * logged-in user, the rule parameters and the group and server names are fetched through
 * sharedModelServices() on each call. Captions are made by choosing a text key and resolving it
 * with langText. Contest level look-up, range texts and the level name list share the same
 * boundary helpers and constants, so a changed boundary must be changed there.
 */
#include "CKXOrvanLogicDef.h"

#include "CKXGoUtils.h"
#include "ModelValues.h"
#include "SharedModelServices.h"
#include "TKXGoUserInfo.h"
#include "TXZKQPListInfo.h"

using platform::fillPlaceholders;
using platform::model::langText;
using platform::model::sharedModelServices;

namespace {

// Contest levels: level n (2..13) covers 1000 * (n - 1) to 1000 * n - 1.
constexpr qint32 kContestLevelOneTop = 999;
constexpr qint32 kContestLevelTopFloor = 13000;

// Lower and upper bounds are both inclusive: level 1 is 0 to 999, level 2 is 1000 to 1999, level
// 14 runs from 13000 to 999999999.
qint32 contestLevelLower(qint32 level) { return level <= 1 ? 0 : 1000 * (level - 1); }
qint32 contestLevelUpper(qint32 level) { return level >= kContestLevelCount ? 999999999 : 1000 * level - 1; }

// The array holds four pairs of lower and upper bound, and band counts from 0, so band 1 is
// entries 2 and 3. Both ends belong to the band.
bool inBand(const std::array<qint32, 8>& ranges, int band, qint32 score) {
    return score >= ranges[size_t(band) * 2] && score <= ranges[size_t(band) * 2 + 1];
}

}  // namespace

// Relies on the four money codes being consecutive.
bool is_ValidMnyKind(qint32 value) { return value >= kMoneyGold && value <= kMoneyDiamond; }

void clr_QPListInfoList(std::vector<std::unique_ptr<TXZKQPListInfo>>* list) {
    // Clearing deletes the owned rows, which needs the full TXZKQPListInfo type; the header only
    // declares it.
    if (list) list->clear();
}

bool is_SelfMnyEnough(qint32 mnykind, qint64 amount) {
    const TKXGoUserInfo* self = sharedModelServices().selfUser();
    // With nobody logged in the answer is no, even for an amount of 0.
    if (!self) return false;
    switch (mnykind) {
    case kMoneyGold: return self->omny_gold >= amount;
    case kMoneySilver: return self->omny_silv >= amount;
    // Diamonds are counted against the diamonds held, not the copper.
    case kMoneyDiamond: return self->omny_dmd >= amount;
    // Any unknown money kind is checked against copper too.
    default: return self->omny_copp >= amount;
    }
}

// The order of the tests decides the result: exempt users first, then ids below the group range,
// then members of the owning group, and only then lock and fee. Moving the lock test up would ask
// exempt users and members for a password.
qint32 chk_CanInLmtGrpRm(bool islock, bool iscsmmny, qint32 grpid, QString& note, bool isgrpform) {
    const TKXGoUserInfo* self = sharedModelServices().selfUser();
    if (self && self->ustype_CanMnyZKCntRm()) return kRoomEntryAllowed;
    if (grpid < kFirstGroupId) {
        // For these ids a fee is reported only together with a lock; an unlocked room gives
        // kRoomEntryAllowed whatever iscsmmny says.
        if (!islock) return kRoomEntryAllowed;
        return iscsmmny ? kRoomEntryPasswordAndFee : kRoomEntryPassword;
    }
    if (self && grpid == self->user_orgid) return kRoomEntryAllowed;
    if (islock) return iscsmmny ? kRoomEntryPasswordAndFee : kRoomEntryPassword;
    // For a user outside the group, a lock or a fee opens the way in; a group room with neither is
    // refused.
    if (iscsmmny) return kRoomEntryAllowed;
    // note is written on refusal only, so after other results it still holds what the caller
    // passed in.
    note = fillPlaceholders(langText(isgrpform ? QStringLiteral("MNY_NOTE6") : QStringLiteral("MNY_NOTE5")),
                            {sharedModelServices().get_GroupName(grpid)});
    return kRoomEntryRefused;
}

QString get_SideColorCaption(qint32 chstp, qint32 side) {
    QString key = QStringLiteral("CAP_MSIMGNONE");
    // The validity test must stay first, as it guards the index into kGameRows. Unknown game types
    // are treated as white moving first.
    const bool goLike = is_ValidChessType(chstp) && kGameRows[size_t(chstp)].blackFirst;
    switch (side) {
    case kSideFirst:
        key = goLike ? QStringLiteral("CAP_BLACK")
                     : (chstp == kChessTypeCChess ? QStringLiteral("CAP_RED") : QStringLiteral("CAP_WHITE"));
        break;
    case kSideSecond: key = goLike ? QStringLiteral("CAP_WHITE") : QStringLiteral("CAP_BLACK"); break;
    case kSideDraw: key = QStringLiteral("VRGM_RESTSTDOFF"); break;
    default: break;
    }
    return langText(key);
}

QString get_MnyKindCaption(qint32 mnykind) {
    switch (mnykind) {
    case kMoneyGold: return langText(QStringLiteral("MNY_GOLD"));
    case kMoneySilver: return langText(QStringLiteral("MNY_SILVER"));
    case kMoneyCopper: return langText(QStringLiteral("MNY_COPPER"));
    case kMoneyDiamond: return langText(QStringLiteral("USIF_CLRIF_ZKPTCAP"));
    default: return {};
    }
}

// Only gold and copper have a reward text; other kinds give an empty string. The amount is grouped
// by threes before it is filled in.
QString get_RwdMnyText(qint32 mnykind, const QString& amount) {
    QString key;
    if (mnykind == kMoneyGold)
        key = QStringLiteral("SMAIL_RWD_GOLD");
    else if (mnykind == kMoneyCopper)
        key = QStringLiteral("SMAIL_RWD_COP");
    else
        return {};
    return fillPlaceholders(langText(key),
                            {QStringLiteral("『") + TKXGoUtils::to_splitMoneyStr(amount) + QStringLiteral("』")});
}

// Kinds other than gold and copper return 0 with an empty note, so a caller cannot take an empty
// note as acceptance.
qint32 get_MnyFeeNote(qint32 mnykind, qint64 amount, QString& note) {
    note.clear();
    const platform::model::LogicRuleParameters& rules = sharedModelServices().ruleParameters();
    qint64 minimum = 0;
    qint64 unit = 0;
    qint64 maximum = 0;
    QString maximumText;
    if (mnykind == kMoneyGold) {
        minimum = rules.mnyfe_gold_min;
        unit = rules.mnyfe_gold_unt;
        maximum = rules.mnyfe_gold_max;
        maximumText = rules.mnyfe_gold_max_str;
    } else if (mnykind == kMoneyCopper) {
        minimum = rules.mnyfe_copp_min;
        unit = rules.mnyfe_copp_unt;
        maximum = rules.mnyfe_copp_max;
        maximumText = rules.mnyfe_copp_max_str;
    } else {
        return 0;
    }
    const QString caption = get_MnyKindCaption(mnykind);
    // A unit of 0 or less (a broken rule list) sets no multiple.
    const bool offUnit = unit > 0 && amount % unit != 0;
    // Both failures share one note, which names the minimum but not the unit.
    if (amount < minimum || offUnit) {
        note = fillPlaceholders(langText(QStringLiteral("MNY_NOTE2")), {caption, QString::number(minimum)});
        return 0;
    }
    if (amount <= maximum) return 1;
    note = fillPlaceholders(langText(QStringLiteral("MNY_NOTE3")), {caption, maximumText});
    return 0;
}

QString get_ChessTypeCaption(qint32 chstp, bool isshort) {
    if (!is_ValidChessType(chstp)) return {};
    QString key = QString::fromLatin1(kGameRows[size_t(chstp)].caption);
    if (isshort) key += QStringLiteral("_AB");
    return langText(key);
}

qint32 get_ChessTypeIconIdx(qint32 chstp) { return is_ValidChessType(chstp) ? kGameRows[size_t(chstp)].icon : -1; }

qint32 get_ChessTypeLvImgIdx(qint32 chstp) {
    return is_ValidChessType(chstp) ? kGameRows[size_t(chstp)].levelImage : -1;
}

qint32 get_ChessTypeMenuIcon(qint32 chstp) {
    // Indexed directly by game type, so it needs an entry for every type that is_ValidChessType
    // accepts; otherwise the read goes past the end.
    static constexpr qint32 icons[] = {0, 1, 2, 11, 12};
    return is_ValidChessType(chstp) ? icons[chstp] : -1;
}

// Scores of 999 and below, negative ones included, give level 1; 1000 gives 2, 4500 gives 5, and
// 13000 or more gives 14. The bands in between join without gaps, so the loop finds a level for
// each remaining score.
qint32 get_CntLevOfScore(qint32 score, qint32 /*chstp: every game uses the same table*/) {
    if (score <= kContestLevelOneTop) return 1;
    if (score >= kContestLevelTopFloor) return kContestLevelCount;
    for (qint32 level = 2; level < kContestLevelCount; ++level)
        if (score >= contestLevelLower(level) && score <= contestLevelUpper(level)) return level;
    return 1;
}

QString get_CntLevelText(qint32 level, qint32 /*chstp*/) {
    if (level < 1 || level > kContestLevelCount) return {};
    return langText(QStringLiteral("ZKCNT_PSLEV_") + QString::number(level));
}

QString get_CntLevelTextOfScore(qint32 score, qint32 chstp) {
    return get_CntLevelText(get_CntLevOfScore(score, chstp), chstp);
}

// Compares with the captions as langText gives them now, so a name kept from another language is
// not found. Returns 0 for no match, and the lowest level if two share a name.
qint32 get_CntLevelOfText(qint32 chstp, const QString& text) {
    for (qint32 level = 1; level <= kContestLevelCount; ++level) {
        const QString name = get_CntLevelText(level, chstp);
        if (!name.isEmpty() && name == text) return level;
    }
    return 0;
}

// The first and last level use texts with a single bound, since their ranges are open to one side;
// level 5 gets "4000 ~ 4999".
QString get_CntLevelTextWithRange(qint32 level, qint32 chstp) {
    const QString name = get_CntLevelText(level, chstp);
    if (name.isEmpty()) return {};
    QString range;
    if (level == 1)
        range = fillPlaceholders(langText(QStringLiteral("USGP_CNT_GPLVSCRRG_MIN")),
                                 {QString::number(kContestLevelOneTop)});
    else if (level == kContestLevelCount)
        range = fillPlaceholders(langText(QStringLiteral("USGP_CNT_GPLVSCRRG_MAX")),
                                 {QString::number(kContestLevelTopFloor)});
    else
        range = QString::number(contestLevelLower(level)) + QStringLiteral(" ~ ") +
                QString::number(contestLevelUpper(level));
    return name + QStringLiteral(" ( ") + range + QStringLiteral(" )");
}

QStringList get_GoCntLevNameList() {
    QStringList names;
    names.reserve(kContestLevelCount);
    // Entry 0 is level 1, so a list index is the level minus one.
    for (qint32 level = 1; level <= kContestLevelCount; ++level)
        names.append(get_CntLevelTextWithRange(level, kChessTypeGo));
    return names;
}

QString get_ScrRangeText(qint32 lower, qint32 upper) {
    // Equal bounds stand for no range. A lower bound of -1 or less shows only the upper one, and
    // an upper bound of 99999 or more shows only the lower one. The lower bound is tested first,
    // so it wins when both are open.
    if (lower == upper) return {};
    if (lower <= -1)
        return fillPlaceholders(langText(QStringLiteral("USGP_CNT_GPLVSCRRG_MIN")), {QString::number(upper)});
    if (upper < 99999) return QString::number(lower) + QStringLiteral(" ~ ") + QString::number(upper);
    return fillPlaceholders(langText(QStringLiteral("USGP_CNT_GPLVSCRRG_MAX")), {QString::number(lower)});
}

qint32 get_GrpScrLevel(qint32 score) {
    const auto& ranges = sharedModelServices().ruleParameters().pstmtscr_range;
    // The lower bound of the first pair is not consulted, so any score down to negative values is
    // level 1. Scores above the third band, or in a gap between bands, end up as level 4.
    if (score <= ranges[1]) return 1;
    if (inBand(ranges, 1, score)) return 2;
    if (inBand(ranges, 2, score)) return 3;
    return 4;
}

qint32 get_GrpScrLevColor(qint32 score) {
    const auto& ranges = sharedModelServices().ruleParameters().gctscr_range;
    if (score <= ranges[1]) return 0xC46200;
    // Entry 6 is the lower bound of the fourth pair. The third pair is not tested: whatever
    // matches none of the three checks gets the last colour.
    if (score >= ranges[6]) return 0x044088;
    if (inBand(ranges, 1, score)) return platform::model::kColorGreen;
    return 0x9F2F5F;
}

QString get_CntUnitLevText(qint32 score) {
    const platform::model::LogicRuleParameters& rules = sharedModelServices().ruleParameters();
    // The first limit that holds wins, so the three limits must ascend for each text to be
    // reachable.
    if (score <= rules.psscr_go_1) return langText(QStringLiteral("ZKCNT_PSUNTLEV_1"));
    if (score <= rules.psscr_go_2) return langText(QStringLiteral("ZKCNT_PSUNTLEV_2"));
    if (score <= rules.psscr_go_3) return langText(QStringLiteral("ZKCNT_PSUNTLEV_3"));
    return langText(QStringLiteral("ZKCNT_PSUNTLEV_4"));
}

void get_AppTitleWithServer(QString& title) {
    title = langText(QStringLiteral("APP_TITLE"));
    // The server part is added only when a name is present; without one the title is the plain
    // application title.
    if (const std::optional<QString> server = sharedModelServices().currentServerName())
        title += QStringLiteral("【") + *server + QStringLiteral("】");
}

qint32 get_LotBuyLimit() { return 1; }

qint32 get_RwdGetLimit(qint32, qint32, qint32) { return 1; }
