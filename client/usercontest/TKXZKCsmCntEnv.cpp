/*
 * Turns stored contest values into what is shown for them: text keys, side numbers, levels, icons
 * and presence. The functions keep no state; what the arguments lack comes from the environment's
 * callbacks or the shared model services. Status text and colour both go through presence, so they
 * agree.
 */
#include "TKXZKCsmCntEnv.h"

#include "client/controls/KXColor.h"
#include "client/model/ModelValues.h"
#include "client/model/SharedModelServices.h"
#include "client/model/GameTypes.h"

namespace usercontest {

QString kindKey(qint32 kind) {
    static const char* const keys[] = {"ZKCSMCT_TP_PSFANQI_N", "ZKCSMCT_TP_PSDBSDT_N", "ZKCSMCT_TP_GRPDSDT_N",
                                       "ZKCSMCT_TP_GRPPCHG_N", "ZKCSMCT_TP_PSITRDT_N", "ZKCSMCT_TP_PSPLG_N"};
    if (kind < 11 || kind > 16) return {};
    // The table order follows the kinds 11 to 16: kind 13 takes keys[2].
    return QLatin1String(keys[kind - 11]);
}

qint32 sideOf(const QString& text, qint32 count) {
    bool ok = false;
    const qint32 n = text.toInt(&ok);
    // With two sides "2" gives 2, while "3", "0" and "x" give 0.
    return ok && n >= 1 && n <= count ? n : 0;
}

qint32 levelOf(const TKXGoUserInfo& user, qint32 chstype) {
    // The check must come before the cast, which would turn a negative type into a huge index.
    return is_ValidChessType(chstype) ? user.us_levels[size_t(chstype)] : 0;
}

qint32 userImgIdx(qint32 grpid, qint32 ctyid) {
    if (grpid >= 400) return platform::model::sharedModelServices().get_GroupLogoImgidx(grpid);
    return ctyid >= 100 && ctyid <= 399 ? ctyid : -1;
}

qint32 winnerImgIdx(const TKXZKCntUsVsTableInfo& v) {
    constexpr qint32 kOver = 5;
    if (v.usvt_gmstus != kOver) return -1;
    if (v.usvt_winner == 1) return userImgIdx(v.usvt_usgrpid_1, v.usvt_usctyid_1);
    if (v.usvt_winner == 2) return userImgIdx(v.usvt_usgrpid_2, v.usvt_usctyid_2);
    return -1;
}

qint32 presence(const TKXZKCsmCntUserInfo& e, const TKXZKCsmCntEnv& env) {
    constexpr qint32 kIdle = 1, kOffline = 4;
    if (!env.isOnline) return e.csmctuser_status;
    // The online list outranks the stored presence.
    if (!env.isOnline(e.csmctuser_id)) return kOffline;
    return e.csmctuser_status == kOffline ? kIdle : e.csmctuser_status;
}

QString get_UsStus_Str(const TKXZKCsmCntUserInfo& e, const TKXZKCsmCntEnv& env) {
    return TKXGoUserInfo::getUsStatus_ShowStr(presence(e, env));
}

QColor get_UsStus_Col(const TKXZKCsmCntUserInfo& e, const TKXZKCsmCntEnv& env) {
    const qint32 col = TKXGoUserInfo::getUsStatus_Color(presence(e, env));
    return col == platform::model::kColorDefault ? QColor() : kxcolor::toQColor(TColor(col));
}

}  // namespace usercontest
