/*
 * Sorts catalogue items by kind and copies price records into them.
 */
#include "TZKPropsInfo.h"

#include "CZKBetToolsDef.h"

TZKPropsCtInfo::TZKPropsCtInfo(qint32 id, qint32 count) : prp_id(id), prp_count(count) {}

bool TZKPropsInfo::can_UseDirt() const {
    const qint32 kind = get_PropsKind(prp_id);
    return kind == kPropsKindLock || kind == kPropsKindInfo;
}

// Does not compare the two prp_id values; the caller must pair record and entry.
void TZKPropsInfo::upd_Info(const TZKPropsNetPtIf& price) {
    prp_buygd = price.prp_pct_gold;
    prp_rcycp = price.prp_pct_copp;
    prp_dmdct = price.prp_pct_dmd;
    prp_buicud_list = price.prp_adlst_gd;
    prp_dmdud_list = price.prp_adlst_dmd;
}
