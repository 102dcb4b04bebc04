#include "TKXZKCsmCntEnv.h"

namespace usercontest {

QString kindKey(qint32 kind) {
    static const char* const keys[] = {"ZKCSMCT_TP_PSFANQI_N", "ZKCSMCT_TP_PSDBSDT_N", "ZKCSMCT_TP_GRPDSDT_N",
                                       "ZKCSMCT_TP_GRPPCHG_N", "ZKCSMCT_TP_PSITRDT_N", "ZKCSMCT_TP_PSPLG_N"};
    if (kind < 11 || kind > 16) return {};
    return QLatin1String(keys[kind - 11]);
}

qint32 sideOf(const QString& text, qint32 count) {
    bool ok = false;
    const qint32 n = text.toInt(&ok);
    return ok && n >= 1 && n <= count ? n : 0;
}

qint32 levelOf(const TKXGoUserInfo& user, qint32 chstype) {
    switch (chstype) {
    case 0: return user.user_level;
    case 1: return user.us_cchs_level;
    case 2: return user.us_ichs_level;
    case 3: return user.us_pd_level;
    case 4: return user.us_wzq_level;
    default: return 0;
    }
}

}  // namespace usercontest
