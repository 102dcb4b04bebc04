/*
 * Turns the sides, records and answer codes of room bets into colours, page states and texts, and
 * keeps the stake while a bet is being put together. The colour of both sides follows from the
 * game's row, so winner and text lookups agree. In TKXBetAmount, do_IniAllData fixes the own
 * copper and the room left in the area, press passes each enabled button on to do_ToBet, and that
 * moves copper between free and staked before the buttons are worked out again.
 */
#include "TKXRmBetRules.h"

#include "EconomyGameRows.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXZKRmBetClrInfo.h"
#include "client/model/ModelValues.h"
#include "platform/LanguageTexts.h"

#include <algorithm>

namespace roombet {

bool isSentDirection(qint32 direction) { return direction == kSideFirst || direction == kSideSecond; }

Colour firstColour(qint32 chessType) { return economyGameRow(chessType).firstColour; }

Colour secondColour(qint32 chessType) {
    // A red or white first side plays against black; only a black first side plays against white.
    return firstColour(chessType) == Colour::Black ? Colour::White : Colour::Black;
}

qint32 winningDirection(qint32 chessType, Colour winner) {
    if (winner == firstColour(chessType)) return kSideFirst;
    if (winner == secondColour(chessType)) return kSideSecond;
    // Reached by a colour the game does not have, such as White in Chinese chess, where Red meets
    // Black.
    return kSideNone;
}

QString winTextKey(qint32 chessType, qint32 direction) {
    if (!isSentDirection(direction)) return {};
    const Colour c = direction == kSideFirst ? firstColour(chessType) : secondColour(chessType);
    return c == Colour::Black ? QStringLiteral("VRGM_RESTBKWIN")
           : c == Colour::Red ? QStringLiteral("VRGM_RESTRDWIN")
                              : QStringLiteral("VRGM_RESTWTWIN");
}

StripState stripState(const TKXZKRmBetBsInfo& base, bool roomTakesBets) {
    StripState s;
    // Negative totals count as 0 before shares and rates are worked out.
    const qint64 first = std::max<qint64>(base.get_AllCount_Fst(), 0);
    const qint64 second = std::max<qint64>(base.get_AllCount_Sct(), 0);
    TKXGoUtils::doGet_BetCtRate_OutP(first, second, s.shareFst, s.shareSct);
    TKXGoUtils::doCalc_RateL(first, second, s.rateFst, s.rateSct);
    s.canBet = roomTakesBets && base.rbtbs_status == kStatusOpen;
    return s;
}

BetPage betPage(const TKXZKRmBetClrInfo& record, const QString& selfNick, bool selfIsManager, BetLimits limits) {
    BetPage page;
    const auto it = record.rbtcrf_arclif.find(record.rbtcrf_nowa);
    // Without a current area the page goes back with its default kind.
    if (record.rbtcrf_nowa == 0 || it == record.rbtcrf_arclif.end()) return page;
    TKXZKRmBetAreaIf& area = *it->second;
    page.alreadyBet = area.get_SelfBet_Count();
    // Set ahead of the checks, so that the return below them carries both the kind and its reason.
    // The first matching check decides, and earlier stakes are already filled in for a refused
    // page too.
    page.kind = BetPage::Refused;
    if (selfIsManager)
        page.refusal = "BET_MNGBETERR";
    else if (record.rbtcrf_status == kStatusOver || record.rbtcrf_status == kStatusVoid)
        page.refusal = "BET_TBT_NONE";
    else if (page.alreadyBet >= limits.areaMax)
        page.refusal = "BET_BTMSG_MXOVF";
    else if (area.get_SelfBet_BtTms() >= limits.areaMaxCount)
        page.refusal = "BET_BTMSG_CTOVF";
    if (page.refusal) return page;
    page.kind = BetPage::Fixed;
    // An earlier bet in the area binds the user to that side, even before the player names are
    // compared. A player of the game gets the own side, and everybody else chooses.
    if (const qint32 own = area.get_SelfBet_Drt(); isSentDirection(own))
        page.direction = own;
    else if (!selfNick.isEmpty() && selfNick == record.rbtcrf_fstnk)
        page.direction = kSideFirst;
    else if (!selfNick.isEmpty() && selfNick == record.rbtcrf_sctnk)
        page.direction = kSideSecond;
    else
        page.kind = BetPage::Choose;
    return page;
}

namespace {

QString moneyName(const platform::LanguageTexts& lang, qint32 whatmny) {
    return lang.text(whatmny == kMoneyGold     ? QStringLiteral("MNY_GOLD")
                     : whatmny == kMoneySilver ? QStringLiteral("MNY_SILVER")
                                               : QStringLiteral("MNY_COPPER"));
}

QString grouped(const QString& amount) {
    return TKXGoUtils::to_splitMoneyStr(platform::model::decimalInt64OrZero(amount));
}

}  // namespace

QString settlementText(const platform::LanguageTexts& lang, qint32 rmid, qint32 iswin, qint32 whatmny,
                       const QString& stake, const QString& payout, const QString& earnings) {
    const QString room = QString::number(rmid);
    const QString kind = moneyName(lang, whatmny);
    switch (iswin) {
    case 0:
        return platform::fillPlaceholders(lang.text(QStringLiteral("BET_RMBETLOSS")),
                                          {room, kind, grouped(stake), grouped(payout)});
    case 1: {
        // Readable earnings select the text with an earnings place, but only a positive amount
        // fills it: "0" gives that text with the place left empty.
        const std::optional<qint64> earned = platform::model::parseDecimalInt64(earnings);
        const QString key = earned ? QStringLiteral("BET_RMBETWIN_EARN") : QStringLiteral("BET_RMBETWIN");
        const QString earnText = earned && *earned > 0 ? TKXGoUtils::to_splitMoneyStr(*earned) : QString();
        return platform::fillPlaceholders(lang.text(key), {room, kind, grouped(stake), grouped(payout), earnText});
    }
    case 2:
        // The stake stands in both places here, and payout is not used.
        return platform::fillPlaceholders(lang.text(QStringLiteral("BET_RMBETNTVD")),
                                          {room, kind, grouped(stake), grouped(stake)});
    case 3:
        return platform::fillPlaceholders(lang.text(QStringLiteral("BET_RMBETONLYONE")),
                                          {room, kind, grouped(stake), grouped(payout)});
    default: return {};
    }
}

QString betAnswerText(const platform::LanguageTexts& lang, qint32 rmid, qint32 whatmny, const QString& amount,
                      qint32 errcode) {
    if (errcode <= 0)
        return platform::fillPlaceholders(lang.text(QStringLiteral("BET_RMBETOK")),
                                          {QString::number(rmid), moneyName(lang, whatmny), grouped(amount)});
    switch (errcode) {
    case 12007: return lang.text(QStringLiteral("BET_ERRBYOVTC"));
    case 12001: return lang.text(QStringLiteral("BET_ERRBYOVTM"));
    case 12002:
    case 12003:
    case 12004:
        // Codes 12002 to 12004 become money kinds 1 to 3, so these codes must stay in the order of
        // the money kinds.
        return platform::fillPlaceholders(lang.text(QStringLiteral("BET_ERRBYNTEGH")),
                                          {moneyName(lang, errcode - 12001)});
    case 12005: return lang.text(QStringLiteral("BET_ERRBYSYS"));
    case 12006: return lang.text(QStringLiteral("BET_ERRBYBTDB"));
    case 12008: return lang.text(QStringLiteral("BET_ERRMSTBETSF"));
    default: return {};
    }
}

}  // namespace roombet

qint64 TKXBetAmount::stepOf(Button b) {
    static constexpr qint64 kSteps[] = {10000, 100000, 1000000, 10000000, 100000000};
    // The buttons up to YI index the table directly, so their order must match the steps.
    return b <= YI ? kSteps[b] : 0;
}

void TKXBetAmount::do_IniAllData(qint64 ownCopper, qint64 bebeted) {
    ownCopper_ = std::max<qint64>(ownCopper, 0);
    // Earlier stakes use up the area's limit, and a limit already passed leaves 0, which keeps all
    // buttons off.
    self_betmxlmt_ = std::max<qint64>(rules_.areaMax - std::max<qint64>(bebeted, 0), 0);
    reset();
}

void TKXBetAmount::reset() {
    // From here on free and staked copper together equal ownCopper_; do_ToBet only moves amounts
    // between the two.
    self_owntp_ = ownCopper_;
    self_betct_ = 0;
    do_setAllBetBtn();
}

void TKXBetAmount::press(Button b) {
    // A disabled button does nothing even if a press still arrives.
    if (!enabled_[b]) return;
    if (b == HALF)
        do_ToBet_Half();
    else if (b == ALL)
        do_ToBet_All();
    else
        do_ToBet(stepOf(b));
}

void TKXBetAmount::do_ToBet(qint64 btcount) {
    // Never more than the own free copper; the excess over the limit goes back.
    const qint64 n = std::clamp<qint64>(btcount, 0, self_owntp_);
    self_betct_ += n;
    self_owntp_ -= n;
    // With a limit of 1,000,000 and 950,000 staked, a step of 100,000 gives 1,050,000 at first;
    // the excess of 50,000 returns to the free copper and the stake ends at the limit.
    if (self_betct_ > self_betmxlmt_) {
        const qint64 excess = self_betct_ - self_betmxlmt_;
        self_betct_ -= excess;
        self_owntp_ += excess;
    }
    do_setAllBetBtn();
}

void TKXBetAmount::do_ToBet_All() {
    const qint64 unit = std::max<qint64>(rules_.unit, 1);
    // Free copper below the limit is rounded down to whole units: 123,456 with a unit of 100
    // stakes 123,400. Otherwise the whole limit is asked for, and do_ToBet takes off what is
    // already staked.
    do_ToBet(self_owntp_ < self_betmxlmt_ ? self_owntp_ - self_owntp_ % unit : self_betmxlmt_);
}

void TKXBetAmount::do_ToBet_Half() {
    const qint64 unit = std::max<qint64>(rules_.unit, 1);
    qint64 h = self_owntp_ / 2;
    // Half is rounded up to a whole unit: 150,300 free with a unit of 100 gives 75,150 and then
    // 75,200.
    if (const qint64 r = h % unit; r != 0) h = h - r + unit;
    // Rounding up can pass a small balance: 90 free gives 45, then 100, which is more than is
    // there, so it drops back to 0.
    if (h > self_owntp_) h -= unit;
    do_ToBet(h);
}

void TKXBetAmount::do_setAllBetBtn() {
    // Everything starts off, and each early return leaves the remaining buttons off.
    enabled_.fill(false);
    const qint64 own = self_owntp_;
    if (self_betct_ >= self_betmxlmt_ || own < rules_.minimum) return;
    enabled_[ALL] = enabled_[W] = true;
    // With a minimum of 10,000, free copper of 15,000 stops here with only ALL and W on, because
    // half would be 7,500.
    if (own / 2 < rules_.minimum) return;
    enabled_[HALF] = true;
    for (const Button b : {SW, BW, QW, YI}) {
        // Only the free copper counts here; a step larger than the room left stays on, since
        // do_ToBet trims it.
        if (own < stepOf(b)) return;
        enabled_[b] = true;
    }
}
