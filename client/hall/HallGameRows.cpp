#include "HallGameRows.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXUsAllInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXLangUrlDic.h"

using R = TKXGoResourceMIX;
using U = TKXGoUserInfo;

const std::array<HallGameRow, kChessTypeCount> kHallGameRows{{
    {"CAP_CPGO", &R::Invate_Go, &R::WAVEHANDLE_REQ, &TKXLangUrlDic::NTURL_NTBCGO, "GO", "USIF_CLRIF_GO",
     "USIF_CLRIF_CNTCPRD_GO", &U::getUserLevelString, &TKXUsAllInfo::zkscrgo, "SBtn_ReqSGF", "USIF_CLRIF_QPGO", true,
     false, false, false},
    {"CAP_CPCCHS", &R::Invate_CChs, &R::WAVEHANDLE_CCREQ, &TKXLangUrlDic::NTURL_NTBCCC, "CC", "USIF_CLRIF_CC",
     "USIF_CLRIF_CNTCPRD_CC", &U::getUserCCHSLevelString, &TKXUsAllInfo::zkscrcc, "SBtn_ReqCChsSGF",
     "USIF_CLRIF_QPCC", false, false, false, false},
    {"CAP_CPICHS", &R::Invate_IChs, &R::WAVEHANDLE_ICREQ, &TKXLangUrlDic::NTURL_NTBCIC, "IC", "USIF_CLRIF_IC",
     "USIF_CLRIF_CNTCPRD_IC", &U::getUserICHSLevelString, &TKXUsAllInfo::zkscric, "SBtn_ReqIChsSGF",
     "USIF_CLRIF_QPIC", false, false, false, false},
    {"CAP_CPPD", &R::Invate_PD, &R::WAVEHANDLE_PD, nullptr, "PD", "USIF_CLRIF_PD", "USIF_CLRIF_CNTCPRD_PD",
     &U::getUserPDLevelString, &TKXUsAllInfo::zkscrpd, "SBtn_ReqQPPD", "USIF_CLRIF_QPPD", false, true, true, false},
    {"CAP_CPWZQ", &R::Invate_WZQ, &R::WAVEHANDLE_WZQ, nullptr, "WZQ", "USIF_CLRIF_WZQ", "USIF_CLRIF_CNTCPRD_WZQ",
     &U::getUserWZQLevelString, &TKXUsAllInfo::zkscrwzq, "SBtn_ReqQPWZQ", "USIF_CLRIF_QPWZQ", true, true, true, true},
}};

// Records, videos, contests and the tool box.
const std::array<qint32, 4> kContestsOffTools{3, 4, 7, 8};
