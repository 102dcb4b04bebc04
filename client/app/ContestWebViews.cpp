#include "ContestWebViews.h"

TKXWebContestInfo ContestWebViews::contest(const TKXZKContestInfo& c) {
    TKXWebContestInfo w;
    w.zkcnt_bgdate = c.zkcnt_bgdate;
    w.zkcnt_Period = c.zkcnt_Period;
    w.zkcnt_chstypeshow = c.zkcnt_chstypeshow;
    w.zkcnt_levelshow = c.zkcnt_levelshow;
    w.zkcnt_info = c.zkcnt_info;
    w.zkcnt_allinfo = c.zkcnt_allinfo;
    w.zkcnt_stginfo = c.zkcnt_stginfo;
    w.zkcnt_IsCsmCnt = c.zkcnt_IsCsmCnt;
    w.zkcnt_name = c.zkcnt_name;
    w.zkcnt_type = c.zkcnt_type;
    w.zkcnt_chstype = c.zkcnt_chstype;
    w.zkcnt_csm_ownusnick = c.zkcnt_csm_ownusnick;
    return w;
}

QList<const TKXWebGameInfo*> ContestWebViews::games(const std::vector<TKXZKGameInfo>& list) {
    QList<const TKXWebGameInfo*> out;
    for (const TKXZKGameInfo& g : list) {
        games_.push_back({g.zkgm_fstusnick, g.zkgm_fstusscore, g.zkgm_fstusgroup, g.zkgm_sctusnick, g.zkgm_sctusscore,
                          g.get_GmResult_WebStr()});
        out << &games_.back();
    }
    return out;
}

QList<const TKXWebGroupPairing*> ContestWebViews::pairings(const std::vector<TKXZKCntGroupPtInfo>& list) {
    QList<const TKXWebGroupPairing*> out;
    for (const TKXZKCntGroupPtInfo& p : list) {
        TKXWebGroupPairing w;
        w.gpscrct_gpid_1 = p.gpscrct_gpid_1;
        w.gpscrct_gpnm_1 = p.gpscrct_gpnm_1;
        w.gpscrct_gpnm_2 = p.gpscrct_gpnm_2;
        w.gpscrct_gpbchnm_1 = p.gpscrct_gpbchnm_1;
        w.gpscrct_gpbchnm_2 = p.gpscrct_gpbchnm_2;
        w.gpscrct_cntlist = games(p.gpscrct_cntlist);
        w.resultWebStr = p.get_GmResult_WebStr();
        pairings_.push_back(std::move(w));
        out << &pairings_.back();
    }
    return out;
}
