#include "TKXZKContestInfo.h"

void TKXZKContestInfo::upd_USVtInfo(const TKXZKCntUsVsTableInfo& vtinfo) {
    const auto found = USVTInfo_LstMap.find(vtinfo.usvt_gmid);
    if (found != USVTInfo_LstMap.end())
        found->second.update_UsVtInfo(vtinfo);
    else
        USVTInfo_LstMap.emplace(vtinfo.usvt_gmid, vtinfo);
}

void TKXZKContestInfo::upd_USVtInfo(const std::vector<TKXZKCntUsVsTableInfo>& vtlist) {
    for (const auto& vtinfo : vtlist) upd_USVtInfo(vtinfo);
}

void TKXZKContestInfo::upd_GRPVtInfo(const TKXZKCntGrpVsTableInfo& vtinfo) {
    GRPVTInfo_LstMap.insert_or_assign(vtinfo.gpvt_seqid, vtinfo);
}

void TKXZKContestInfo::upd_GRPVtInfo(const std::vector<TKXZKCntGrpVsTableInfo>& vtlist) {
    for (const auto& vtinfo : vtlist) upd_GRPVtInfo(vtinfo);
}

void TKXZKContestInfo::reset_USVtInfo(const std::vector<TKXZKCntUsVsTableInfo>& vtlist) {
    clr_USVtLst();
    upd_USVtInfo(vtlist);
}

void TKXZKContestInfo::reset_GRPVtInfo(const std::vector<TKXZKCntGrpVsTableInfo>& vtlist) {
    clr_GRPVtLst();
    upd_GRPVtInfo(vtlist);
}

const TKXZKCntUsVsTableInfo* TKXZKContestInfo::get_OneUsVtInfo(const QString& gmid) const {
    const auto found = USVTInfo_LstMap.find(gmid);
    return found == USVTInfo_LstMap.end() ? nullptr : &found->second;
}

const TKXZKCntGrpVsTableInfo* TKXZKContestInfo::get_OneGRPVtInfo(const QString& seqid) const {
    const auto found = GRPVTInfo_LstMap.find(seqid);
    return found == GRPVTInfo_LstMap.end() ? nullptr : &found->second;
}
