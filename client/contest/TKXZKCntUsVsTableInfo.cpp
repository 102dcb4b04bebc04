#include "TKXZKCntUsVsTableInfo.h"

void TKXZKCntUsVsTableInfo::update_UsVtInfo(const TKXZKCntUsVsTableInfo& other) {
    if (&other == this) return;
    const qint32 order = usvt_gmodrseq;
    usvt_gmid = other.usvt_gmid;
    usvt_ctrnd = other.usvt_ctrnd;
    usvt_usid_1 = other.usvt_usid_1;
    usvt_usnick_1 = other.usvt_usnick_1;
    usvt_usctyid_1 = other.usvt_usctyid_1;
    usvt_usgrpid_1 = other.usvt_usgrpid_1;
    usvt_usscr_1 = other.usvt_usscr_1;
    usvt_usid_2 = other.usvt_usid_2;
    usvt_usnick_2 = other.usvt_usnick_2;
    usvt_usctyid_2 = other.usvt_usctyid_2;
    usvt_usgrpid_2 = other.usvt_usgrpid_2;
    usvt_usscr_2 = other.usvt_usscr_2;
    usvt_usaIsFirst = other.usvt_usaIsFirst;
    usvt_gmstus = other.usvt_gmstus;
    usvt_winner = other.usvt_winner;
    usvt_resscr = other.usvt_resscr;
    usvt_otherinfo = other.usvt_otherinfo;
    usvt_gmodrseq = order;
}
