/*
 * Defines the constant per-game table that hallGameRowOf and hallGameRow index directly by game
 * type, and the list of tools to turn off.
 */
#include "HallGameRows.h"

#include "client/res/CKXLangUrlDic.h"
#include "client/res/CKXZKUSRgsIf.h"

using G = TKXZKUSRgsIf;

// A row's position is its game type, so the order must follow the kChessType constants. A count
// other than kChessTypeCount does not compile. The four closing flags are firstPlayerBlack,
// gameRoomsOnly, moneyContestNoRooms and contestsOff.
const std::array<HallGameRow, kChessTypeCount> kHallGameRows = std::to_array<HallGameRow>({
    {&TKXLangUrlDic::NTURL_NTBCGO, "GO", "USIF_CLRIF_GO", "USIF_CLRIF_CNTCPRD_GO", "SBtn_ReqSGF", "USIF_CLRIF_QPGO",
     "LGIN_USLEV_GO", &G::lvntstr_go, true, false, false, false},
    {&TKXLangUrlDic::NTURL_NTBCCC, "CC", "USIF_CLRIF_CC", "USIF_CLRIF_CNTCPRD_CC", "SBtn_ReqCChsSGF", "USIF_CLRIF_QPCC",
     "LGIN_USLEV_CC", &G::lvntstr_cc, false, false, false, false},
    {&TKXLangUrlDic::NTURL_NTBCIC, "IC", "USIF_CLRIF_IC", "USIF_CLRIF_CNTCPRD_IC", "SBtn_ReqIChsSGF", "USIF_CLRIF_QPIC",
     "LGIN_USLEV_IC", &G::lvntstr_ic, false, false, false, false},
    {nullptr, "PD", "USIF_CLRIF_PD", "USIF_CLRIF_CNTCPRD_PD", "SBtn_ReqQPPD", "USIF_CLRIF_QPPD", "LGIN_USLEV_PD",
     &G::lvntstr_ic, false, true, true, false},
    {nullptr, "WZQ", "USIF_CLRIF_WZQ", "USIF_CLRIF_CNTCPRD_WZQ", "SBtn_ReqQPWZQ", "USIF_CLRIF_QPWZQ", "LGIN_USLEV_WZQ",
     &G::lvntstr_go, true, true, true, true},
});

// Records, videos, contests and the tool box.
const std::array<qint32, 4> kContestsOffTools{3, 4, 7, 8};
