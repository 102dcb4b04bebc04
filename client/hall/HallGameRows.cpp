#include "HallGameRows.h"

#include "TFrameLoginHost.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXUsAllInfo.h"
#include "client/res/CKXLangUrlDic.h"
#include "client/res/CKXZKUSRgsIf.h"

using U = TKXGoUserInfo;
using G = TKXZKUSRgsIf;

const std::array<HallGameRow, kChessTypeCount> kHallGameRows{{
    {"CAP_CPGO", &TKXLangUrlDic::NTURL_NTBCGO, "GO", "USIF_CLRIF_GO", "USIF_CLRIF_CNTCPRD_GO", &U::getUserLevelString,
     &TKXUsAllInfo::zkscrgo, "SBtn_ReqSGF", "USIF_CLRIF_QPGO", "LGIN_USLEV_GO", &G::lstss_go, &G::lvntstr_go,
     &G::rs_lv_go, true, false, false, false},
    {"CAP_CPCCHS", &TKXLangUrlDic::NTURL_NTBCCC, "CC", "USIF_CLRIF_CC", "USIF_CLRIF_CNTCPRD_CC",
     &U::getUserCCHSLevelString, &TKXUsAllInfo::zkscrcc, "SBtn_ReqCChsSGF", "USIF_CLRIF_QPCC", "LGIN_USLEV_CC",
     &G::lstss_cc, &G::lvntstr_cc, &G::rs_lv_cc, false, false, false, false},
    {"CAP_CPICHS", &TKXLangUrlDic::NTURL_NTBCIC, "IC", "USIF_CLRIF_IC", "USIF_CLRIF_CNTCPRD_IC",
     &U::getUserICHSLevelString, &TKXUsAllInfo::zkscric, "SBtn_ReqIChsSGF", "USIF_CLRIF_QPIC", "LGIN_USLEV_IC",
     &G::lstss_ic, &G::lvntstr_ic, &G::rs_lv_ic, false, false, false, false},
    {"CAP_CPPD", nullptr, "PD", "USIF_CLRIF_PD", "USIF_CLRIF_CNTCPRD_PD", &U::getUserPDLevelString,
     &TKXUsAllInfo::zkscrpd, "SBtn_ReqQPPD", "USIF_CLRIF_QPPD", "LGIN_USLEV_PD", &G::lstss_pd, &G::lvntstr_ic,
     &G::rs_lv_pd, false, true, true, false},
    {"CAP_CPWZQ", nullptr, "WZQ", "USIF_CLRIF_WZQ", "USIF_CLRIF_CNTCPRD_WZQ", &U::getUserWZQLevelString,
     &TKXUsAllInfo::zkscrwzq, "SBtn_ReqQPWZQ", "USIF_CLRIF_QPWZQ", "LGIN_USLEV_WZQ", &G::lstss_wzq, &G::lvntstr_go,
     &G::rs_lv_wzq, true, true, true, true},
}};

// Records, videos, contests and the tool box.
const std::array<qint32, 4> kContestsOffTools{3, 4, 7, 8};

void setRegistrationLevels(TKXZKUSRgsIf& rgs, qint32 area, const std::array<qint32, kChessTypeCount>& levels) {
    rgs.set_arlvids(area, levels[kChessTypeGo], levels[kChessTypeCChess], levels[kChessTypeIChess],
                    levels[kChessTypeDraughts], levels[kChessTypeGomoku]);
}

void sendRegistration(TFrameLoginHost& host, const QString& idfrm, const QString& idoristr, const QString& nick,
                      const TKXZKUSRgsIf& rgs) {
    host.dSnd_Grl_SpUsRgsIf(idfrm, idoristr, nick, rgs.rs_sx, rgs.rs_faceid, rgs.rs_area_id, rgs.rs_lv_go, rgs.rs_lv_cc,
                            rgs.rs_lv_ic, rgs.rs_lv_pd, rgs.rs_lv_wzq);
}
