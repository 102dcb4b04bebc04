/*
 * Holds the table of relayed game messages, one row per situation. A row names the case and gives
 * the message number, the action class, the items sent and the calls expected at the receiving
 * side, written as text. Each builder function returns the rows of one area, and relayCases()
 * joins them into a single list that is built once and shared. Expected texts often differ from
 * the items in order or content, so the two lists of a row have to be edited together.
 */
#include "RelayTableCases.h"

namespace relaytable {

namespace {

// Rows in broadcastCases() end with one of these kinds. The rows of the other builders leave that
// last field out and so take the default of RelayCase.
constexpr RoomKind kBoc = RoomKind::Broadcast;
constexpr RoomKind kCBoc = RoomKind::CChsBroadcast;
constexpr RoomKind kIBoc = RoomKind::IChsBroadcast;

// Room 100 is the plain room of every game, 101 the broadcast; "ann" sends,
// "bob" receives.
std::vector<RelayCase> goCases() {
    // Item order and call order differ in the rows for stones. 701 sends {100, 1, 18, 18, -1, 1}
    // and expects "ann 100 18 18 1 -1 1": the item after the room moves behind the coordinates,
    // and the sender's name is added although the message does not carry it. 803 and 808 move that
    // item in the same way. Number 602 has two shapes: a changed proposal starts with the room,
    // while an answer is {result, room}, where 0 expects GMPlayOK and 1 expects GMPlayCancel. Some
    // expected values, such as the final 1 of GMBegin, are not in the items at all.
    return {
        {"GoProposalLargestBoard", 601, 0, "TKXGONTAct_GameArranger",
         {"100", "10", "30", "3", "2", "1", "19", "0", "0", "1", "7", "1"}, {"ShowGmReqDlg 100 10/30/3 t2 r1 19x y0 g0 o1 w7 c1"}},
        {"GoChangedProposal", 602, 1, "TKXGONTAct_GameArranger",
         {"100", "0", "30", "1", "2", "1", "9", "2", "3", "0", "0", "2", "2"}, {"ShowGmReqDlg 100 0/30/1 t2 r1 9x y2 g3 o0 w0 c2"}},
        {"GoProposalAgreed", 602, 1, "TKXGONTAct_GameArranger", {"0", "100"}, {"GMPlayOK 100"}},
        {"GoProposalRefused", 602, 1, "TKXGONTAct_GameArranger", {"1", "100"}, {"GMPlayCancel 100"}},
        {"GoStart", 605, 0, "TKXGONTAct_GameStart", {"100", "ann"}, {"GMBegin 100 ann 1"}},
        {"GoStoneByoYomiLastPeriod", 701, 0, "TKXGONTAct_PlayGoStone", {"100", "1", "18", "18", "-1", "1"},
         {"PlayGoStone ann 100 18 18 1 -1 1"}},
        {"GoStoneZeroSeconds", 701, 0, "TKXGONTAct_PlayGoStone", {"100", "2", "0", "0", "0", "3"},
         {"PlayGoStone ann 100 0 0 2 0 3"}},
        {"GoPassByoYomi", 704, 0, "TKXGONTAct_PlayPassOne", {"100", "-1", "1"}, {"PlayPassOne ann 100 -1 1"}},
        {"GoTakeBackAsked", 702, 0, "TKXGONTAct_PlayRegret", {"100"}, {"GMRegRequest 100"}},
        {"GoTakeBackGranted", 703, 1, "TKXGONTAct_PlayRegret", {"100", "1"}, {"GMRegResponse 100 1"}},
        {"GoResignation", 706, 0, "TKXGONTAct_GMSurrender", {"100"}, {"GMSurrend 100"}},
        {"GoDrawOffered", 708, 0, "TKXGONTAct_GMOverStdOff", {"100"}, {"GMStdOffRequest 100"}},
        {"GoDrawRefused", 709, 1, "TKXGONTAct_GMOverStdOff", {"100", "0"}, {"GMStdOffResponse 100 0"}},
        {"GoTimeOut", 712, 0, "TKXGONTAct_GMTimeFlow", {"100"}, {"GMTimeFlow 100"}},
        {"GoCountAsked", 801, 0, "TKXGONTAct_GMAPPCALC", {"100"}, {"GMAPPCalcReq 100"}},
        {"GoCountAgreed", 802, 0, "TKXGONTAct_GMAPPCALC", {"100", "1"}, {"GMAPPCalcRsp 100 1"}},
        {"GoDeadStoneCorner", 803, 0, "TKXGONTAct_GMCALCDEAD", {"100", "2", "18", "0"}, {"GMCalcDeadStone 100 18 0 2"}},
        {"GoMarkingOver", 804, 0, "TKXGONTAct_GMCALCOVER", {"100"}, {"GMCalOVERReq 100"}},
        {"GoCountResult", 805, 0, "TKXGONTAct_GMCALResult", {"100", "ann", "45.5"}, {"GMCalResultReq 100 ann 45.5"}},
        {"GoResultAgreed", 806, 0, "TKXGONTAct_GMCALAgreeRst", {"100"}, {"GMCalAgreeRst 100"}},
        {"GoCountingCancelled", 807, 0, "TKXGONTAct_GMCONTINUE", {"100"}, {"GMContinue 100"}},
        {"GoSekiMark", 808, 0, "TKXGONTAct_GMCALCDBALIVE", {"100", "1", "3", "15"}, {"GMCalcDBAlive 100 3 15 1"}},
        {"ChatPhrase", 901, 2, "TKXGONTAct_PRECHATMSG", {"100", "ann", "5"}, {"phrase 100 ann 5"}},
        {"ChatText", 902, 2, "TKXGONTAct_STRCHATMSG", {"100", "ann", "好棋"}, {"text 100 ann 好棋"}},
        {"GoDiagram", 930, 0, "TKXGONTAct_SmcDgm", {"100", "ann", "(;B[dd])", "LB[dd:A]", "look"},
         {"RecSmcDgm 100 1 ann (;B[dd]) LB[dd:A] look"}},
    };
}

// These rows run in the plain room 100 and use even numbers from 1250 to 1278. Opening and closing
// share one expected call, ToDiscuss, told apart by a final 1 or 0 that comes from the message
// number and not from an item. 1262 appears twice so that a jump is covered both with an ordinary
// position, 250, and with -1. For 1268 and 1270 the item after the room ends up last: {100, A, 3,
// 4} is expected as "AddMark 100 3 4 A".
std::vector<RelayCase> reviewCases() {
    return {
        {"ReviewOpened", 1250, 0, "TKXGONTAct_FPANDISCUSSBEGIN", {"100"}, {"ToDiscuss 100 1"}},
        {"ReviewBackOne", 1252, 0, "TKXGONTAct_FPANGOPRES", {"100"}, {"GoPres 100"}},
        {"ReviewBackFive", 1254, 0, "TKXGONTAct_FPANGOPRES5", {"100"}, {"GoPres5 100"}},
        {"ReviewToStart", 1256, 0, "TKXGONTAct_FPANGOSTART", {"100"}, {"GoStart 100"}},
        {"ReviewNextOne", 1258, 0, "TKXGONTAct_FPANGONEXT", {"100"}, {"GoNext 100"}},
        {"ReviewNextFive", 1260, 0, "TKXGONTAct_FPANGONEXT5", {"100"}, {"GoNext5 100"}},
        {"ReviewJumpToStart", 1262, 0, "TKXGONTAct_FPANGOJUMP", {"100", "-1"}, {"GoJump 100 -1"}},
        {"ReviewJump", 1262, 0, "TKXGONTAct_FPANGOJUMP", {"100", "250"}, {"GoJump 100 250"}},
        {"ReviewTrialPlay", 1264, 0, "TKXGONTAct_FPANTOSTUDYPLAY", {"100"}, {"ToStudyPlay 100"}},
        {"ReviewStudyOnly", 1266, 0, "TKXGONTAct_FPANTOSTUDYONLY", {"100"}, {"ToStudyOnly 100"}},
        {"ReviewTrialStone", 1268, 0, "TKXGONTAct_FPANADDSTONE", {"100", "1", "18", "18"}, {"AddStone 100 18 18 1"}},
        {"ReviewMark", 1270, 0, "TKXGONTAct_FPANADDMARK", {"100", "A", "3", "4"}, {"AddMark 100 3 4 A"}},
        {"ReviewMarksCleared", 1272, 0, "TKXGONTAct_FPANCLRMARK", {"100"}, {"ClrMarks 100"}},
        {"ReviewLeadHandedOn", 1274, 0, "TKXGONTAct_FPANTOSDPOWER", {"100", "bob"}, {"ToOwnDiscuss 100 bob"}},
        {"ReviewLeadTakenBack", 1276, 0, "TKXGONTAct_FPANTORECPOWER", {"100"}, {"OwnerRecPower 100"}},
        {"ReviewClosed", 1278, 0, "TKXGONTAct_FPANDISCUSSOVER", {"100"}, {"ToDiscuss 100 0"}},
    };
}

// Three blocks of the same eleven operations in the same order, one block for each broadcast kind.
// The numbers differ by a fixed offset: 1127 in the first block is 21127 in the second and 31127
// in the third. The expected prefix changes too, from "101." to "room101.ntRc_BC_". A row copied
// to another block therefore needs a new number, class name, prefix and kind. If the kind is left
// out, the row still compiles but silently takes the default.
std::vector<RelayCase> broadcastCases() {
    // Only the move rows differ in shape between the blocks. 1129 sends one point and expects its
    // first value last, so {101, 1, 18, 18} gives "18 18 1". 21129 sends two points and keeps
    // their order. 31129 adds a fifth value, so {101, 6, 1, 6, 0, 11} is expected as
    // "(6,1>6,0=11)". Unlike the chess review rows, the stepping rows here keep their number in
    // the expected call, including the boundary value 0.
    return {
        {"BroadcastStudyMode", 1127, 0, "TXAct_GOBocChgStus", {"101", "16", "5"}, {"101.ChgMngMode 16 5"}, kBoc},
        {"BroadcastStoneLargestBoard", 1129, 0, "TXAct_GOBocMngGoStn", {"101", "1", "18", "18"}, {"101.GoStone 18 18 1"}, kBoc},
        {"BroadcastMark", 1131, 0, "TXAct_GOBocMngMark", {"101", "A", "3", "15"}, {"101.AddMark 3 15 A"}, kBoc},
        {"BroadcastMarksCleared", 1133, 0, "TXAct_GOBocMngClrMark", {"101"}, {"101.ClrMark"}, kBoc},
        {"BroadcastBackOne", 1135, 0, "TXAct_GOBocMngPres", {"101", "4"}, {"101.Pres 4"}, kBoc},
        {"BroadcastBackFiveToZero", 1137, 0, "TXAct_GOBocMngPres5", {"101", "0"}, {"101.Pres5 0"}, kBoc},
        {"BroadcastToStart", 1139, 0, "TXAct_GOBocMngStart", {"101"}, {"101.Start"}, kBoc},
        {"BroadcastNextOne", 1141, 0, "TXAct_GOBocMngNext", {"101", "6"}, {"101.Next 6"}, kBoc},
        {"BroadcastNextFive", 1143, 0, "TXAct_GOBocMngNext5", {"101", "11"}, {"101.Next5 11"}, kBoc},
        {"BroadcastToEnd", 1145, 0, "TXAct_GOBocMngEnd", {"101", "120"}, {"101.End 120"}, kBoc},
        {"BroadcastJump", 1147, 0, "TXAct_GOBocMngJump", {"101", "33"}, {"101.ToNum 33"}, kBoc},
        {"CChsBroadcastStudyMode", 21127, 0, "TXAct_CCBocChgStus", {"101", "16", "5"}, {"room101.ntRc_BC_ChgMngMode 16 5"}, kCBoc},
        {"CChsBroadcastStudyMove", 21129, 0, "TXAct_CCBocMngGoStn", {"101", "8", "9", "8", "0"}, {"room101.ntRc_BC_GoStone 8 9 8 0"}, kCBoc},
        {"CChsBroadcastMark", 21131, 0, "TXAct_CCBocMngMark", {"101", "A", "8", "9"}, {"room101.ntRc_BC_AddMark 8 9 A"}, kCBoc},
        {"CChsBroadcastMarksCleared", 21133, 0, "TXAct_CCBocMngClrMark", {"101"}, {"room101.ntRc_BC_ClrMark"}, kCBoc},
        {"CChsBroadcastBackOne", 21135, 0, "TXAct_CCBocMngPres", {"101", "4"}, {"room101.ntRc_BC_Pres 4"}, kCBoc},
        {"CChsBroadcastBackFiveToZero", 21137, 0, "TXAct_CCBocMngPres5", {"101", "0"}, {"room101.ntRc_BC_Pres5 0"}, kCBoc},
        {"CChsBroadcastToStart", 21139, 0, "TXAct_CCBocMngStart", {"101"}, {"room101.ntRc_BC_Start"}, kCBoc},
        {"CChsBroadcastNextOne", 21141, 0, "TXAct_CCBocMngNext", {"101", "6"}, {"room101.ntRc_BC_Next 6"}, kCBoc},
        {"CChsBroadcastNextFive", 21143, 0, "TXAct_CCBocMngNext5", {"101", "11"}, {"room101.ntRc_BC_Next5 11"}, kCBoc},
        {"CChsBroadcastToEnd", 21145, 0, "TXAct_CCBocMngEnd", {"101", "120"}, {"room101.ntRc_BC_End 120"}, kCBoc},
        {"CChsBroadcastJump", 21147, 0, "TXAct_CCBocMngJump", {"101", "33"}, {"room101.ntRc_BC_ToNum 33"}, kCBoc},
        {"IChsBroadcastStudyMode", 31127, 0, "TXAct_ICBocChgStus", {"101", "16", "5"}, {"room101.ntRc_BC_ChgMngMode 16 5"}, kIBoc},
        {"IChsBroadcastStudyMove", 31129, 0, "TXAct_ICBocMngGoStn", {"101", "6", "1", "6", "0", "11"}, {"room101.ntRc_BC_GoStone (6,1>6,0=11)"}, kIBoc},
        {"IChsBroadcastMark", 31131, 0, "TXAct_ICBocMngMark", {"101", "A", "7", "7"}, {"room101.ntRc_BC_AddMark 7 7 A"}, kIBoc},
        {"IChsBroadcastMarksCleared", 31133, 0, "TXAct_ICBocMngClrMark", {"101"}, {"room101.ntRc_BC_ClrMark"}, kIBoc},
        {"IChsBroadcastBackOne", 31135, 0, "TXAct_ICBocMngPres", {"101", "4"}, {"room101.ntRc_BC_Pres 4"}, kIBoc},
        {"IChsBroadcastBackFive", 31137, 0, "TXAct_ICBocMngPres5", {"101", "0"}, {"room101.ntRc_BC_Pres5 0"}, kIBoc},
        {"IChsBroadcastToStart", 31139, 0, "TXAct_ICBocMngStart", {"101"}, {"room101.ntRc_BC_Start"}, kIBoc},
        {"IChsBroadcastNextOne", 31141, 0, "TXAct_ICBocMngNext", {"101", "6"}, {"room101.ntRc_BC_Next 6"}, kIBoc},
        {"IChsBroadcastNextFive", 31143, 0, "TXAct_ICBocMngNext5", {"101", "11"}, {"room101.ntRc_BC_Next5 11"}, kIBoc},
        {"IChsBroadcastToEnd", 31145, 0, "TXAct_ICBocMngEnd", {"101", "120"}, {"room101.ntRc_BC_End 120"}, kIBoc},
        {"IChsBroadcastJump", 31147, 0, "TXAct_ICBocMngJump", {"101", "33"}, {"room101.ntRc_BC_ToNum 33"}, kIBoc},
    };
}

// Rows numbered 2xxxx and 3xxxx mostly come in pairs 10000 apart, such as 20101 and 30101; 20056
// and 20109 have no partner here. The review rows pair completely, from 20241 to 20269 and from
// 30241 to 30269. Several rows expect more than one call, and the texts stand in sequence: 20051
// names the challenger, shows the dialog, then sets the heartbeat and the consult flag. The
// refusals 20053 and 30053 put the result before the room, as the answers to 602 do.
std::vector<RelayCase> chessCases() {
    // In the 3xxxx condition rows the last item reaches the dialog unchanged but is swapped in the
    // rule set afterwards: 30051 sends 1 and expects set_GmRule to end in 2, while 30054 sends 2
    // and expects 1. The 2xxxx rows expect no such second rule. In game moves the item after the
    // room goes behind the points, so {100, 0, 4, 6, 4, 7, 10} becomes "4,6 4,7 0 10". Review
    // steps carry a number, even -1, that the expected call omits. The blank ending texts such as
    // "do_RecRegApp " belongs to them.
    return {
        {"CChsConditions", 20051, 0, "TKXAct_CChsGmConsult", {"100", "600", "30", "60", "2", "3", "1"}, {"room100.set_USER_CHALLENGER bob", "host.showDlg_GmConsult first=0 rule={600,30,60,2,3,1} ann/bob other=ann", "room100.doGm_HeartBeat 0", "room100.set_GmConsultFalse 1"}},
        {"CChsConditionsRefused", 20053, 1, "TKXAct_CChsGmCstResult", {"1", "100"}, {"room100.doGm_HeartBeat 0", "room100.set_GmConsultFalse 0"}},
        {"CChsConditionsChanged", 20054, 1, "TKXAct_CChsGmCstEdit", {"100", "0", "0", "30", "2", "0", "2"}, {"room100.set_USER_CHALLENGER bob", "host.showDlg_GmConsult first=0 rule={0,0,30,2,0,2} ann/bob other=ann", "room100.doGm_HeartBeat 0", "room100.set_GmConsultFalse 1"}},
        // Read by a room whose game is being set up; the plain room has none, so
        // only the row's message is checked.
        {"CChsFirstMover", 20056, 0, "TKXAct_CChsGmStCol", {"100", "ann"}, {}},
        {"CChsMoveZeroSeconds", 20101, 0, "TKXAct_CChsGmGoStone", {"100", "0", "4", "9", "4", "0"}, {"room100.doother_GoStone ann (4,9)(4,0) 0"}},
        {"CChsTakeBackAsked", 20102, 0, "TKXAct_CChsGmRegApp", {"100"}, {"room100.do_RecRegApp"}},
        {"CChsTakeBackGranted", 20103, 0, "TKXAct_CChsGmRegRsp", {"100", "1"}, {"room100.do_RecRegRsp 1"}},
        {"CChsDrawOffered", 20108, 0, "TKXAct_CChsGmStdOffApp", {"100"}, {"room100.do_RecStdOffApp"}},
        {"CChsDrawRefused", 20109, 0, "TKXAct_CChsGmStdOffRsp", {"100", "0"}, {"room100.do_RecStdOffRsp 0"}},
        {"IChsConditions", 30051, 0, "TKXAct_IChsGmConsult", {"100", "1200", "5", "30", "2", "3", "1"}, {"room100.challenger bob", "host.showConsultDlg 0 1200/5/30/2/3/1", "room100.set_GmRule 1200/5/30/2/3/2"}},
        {"IChsConditionsRefused", 30053, 1, "TKXAct_IChsGmCstResult", {"1", "100"}, {"room100.doGm_HeartBeat 0", "room100.set_GmConsultFalse 0"}},
        {"IChsConditionsChanged", 30054, 1, "TKXAct_IChsGmCstEdit", {"100", "0", "0", "30", "2", "0", "2"}, {"room100.challenger bob", "host.showConsultDlg 0 0/0/30/2/0/2", "room100.set_GmRule 0/0/30/2/0/1"}},
        {"IChsPromotionZeroSeconds", 30101, 0, "TKXAct_IChsGmGoStone", {"100", "0", "4", "6", "4", "7", "10"}, {"room100.doother_GoStone ann 4,6 4,7 0 10"}},
        {"IChsTakeBackAsked", 30102, 0, "TKXAct_IChsGmRegApp", {"100"}, {"room100.do_RecRegApp "}},
        {"IChsTakeBackGranted", 30103, 0, "TKXAct_IChsGmRegRsp", {"100", "1"}, {"room100.do_RecRegRsp 1 "}},
        {"IChsDrawOffered", 30108, 0, "TKXAct_IChsGmStdOffApp", {"100"}, {"room100.do_RecStdOffApp "}},
        {"CChsReviewOpened", 20241, 0, "TXAct_CCHSFPStart", {"100"}, {"room100.fp_Begin"}},
        {"CChsReviewBackOne", 20243, 0, "TXAct_CCHSFPGoPres", {"100", "3"}, {"room100.fp_goPres"}},
        {"CChsReviewBackFiveInStudy", 20245, 0, "TXAct_CCHSFPGoPres5", {"100", "-1"}, {"room100.fp_goPres5"}},
        {"CChsReviewToStart", 20247, 0, "TXAct_CCHSFPGoStart", {"100"}, {"room100.fp_goStart"}},
        {"CChsReviewNextOne", 20249, 0, "TXAct_CCHSFPGoNext", {"100", "4"}, {"room100.fp_goNext"}},
        {"CChsReviewNextFive", 20251, 0, "TXAct_CCHSFPGoNext5", {"100", "9"}, {"room100.fp_goNext5"}},
        {"CChsReviewToEnd", 20253, 0, "TXAct_CCHSFPGoEnd", {"100", "12"}, {"room100.fp_goEnd"}},
        {"CChsReviewStudyBegins", 20255, 0, "TXAct_CCHSFPBGStudy", {"100"}, {"room100.fp_BgStudy"}},
        {"CChsReviewStudyEnds", 20257, 0, "TXAct_CCHSFPEDStudy", {"100"}, {"room100.fp_EdStudy"}},
        {"CChsReviewHandedOver", 20259, 0, "TXAct_CCHSFPSelChger", {"100", "bob"}, {"room100.fp_SelChgUser bob"}},
        {"CChsReviewTakenBack", 20261, 0, "TXAct_CCHSFPUnSelChger", {"100"}, {"room100.fp_OwnRecDsPower"}},
        {"CChsReviewStudyMove", 20263, 0, "TXAct_CCHSFPMvStone", {"100", "7", "0", "6", "2"}, {"room100.fp_RecMoveStone (7,0)(6,2)"}},
        {"CChsReviewMark", 20265, 0, "TXAct_CCHSFPAddMark", {"100", "A", "3", "4"}, {"room100.fp_RecAddMark (3,4) A"}},
        {"CChsReviewMarksCleared", 20267, 0, "TXAct_CCHSFPClrMark", {"100"}, {"room100.fp_RecClrMark"}},
        {"CChsReviewEnds", 20269, 0, "TXAct_CCHSFPEnd", {"100"}, {"room100.fp_End 1"}},
        {"IChsReviewOpened", 30241, 0, "TXAct_ICHSFPStart", {"100"}, {"room100.fp_Begin"}},
        {"IChsReviewBackOne", 30243, 0, "TXAct_ICHSFPGoPres", {"100", "3"}, {"room100.fp_goPres"}},
        {"IChsReviewBackFiveInStudy", 30245, 0, "TXAct_ICHSFPGoPres5", {"100", "-1"}, {"room100.fp_goPres5"}},
        {"IChsReviewToStart", 30247, 0, "TXAct_ICHSFPGoStart", {"100"}, {"room100.fp_goStart"}},
        {"IChsReviewNextOne", 30249, 0, "TXAct_ICHSFPGoNext", {"100", "4"}, {"room100.fp_goNext"}},
        {"IChsReviewNextFive", 30251, 0, "TXAct_ICHSFPGoNext5", {"100", "9"}, {"room100.fp_goNext5"}},
        {"IChsReviewToEnd", 30253, 0, "TXAct_ICHSFPGoEnd", {"100", "12"}, {"room100.fp_goEnd"}},
        {"IChsReviewStudyBegins", 30255, 0, "TXAct_ICHSFPBGStudy", {"100"}, {"room100.fp_BgStudy"}},
        {"IChsReviewStudyEnds", 30257, 0, "TXAct_ICHSFPEDStudy", {"100"}, {"room100.fp_EdStudy"}},
        {"IChsReviewHandedOver", 30259, 0, "TXAct_ICHSFPSelChger", {"100", "bob"}, {"room100.fp_SelChgUser bob"}},
        {"IChsReviewTakenBack", 30261, 0, "TXAct_ICHSFPUnSelChger", {"100"}, {"room100.fp_OwnRecDsPower"}},
        {"IChsReviewStudyPromotion", 30263, 0, "TXAct_ICHSFPMvStone", {"100", "4", "1", "4", "0", "13"}, {"room100.fp_RecMoveStone 4,1 4,0 13"}},
        {"IChsReviewMark", 30265, 0, "TXAct_ICHSFPAddMark", {"100", "A", "3", "4"}, {"room100.fp_RecAddMark 3,4 A"}},
        {"IChsReviewMarksCleared", 30267, 0, "TXAct_ICHSFPClrMark", {"100"}, {"room100.fp_RecClrMark"}},
        {"IChsReviewEnds", 30269, 0, "TXAct_ICHSFPEnd", {"100"}, {"room100.fp_End 1"}},
    };
}

// Both condition answers send the result before the room and expect the same room call, although
// their numbers and classes differ. The move row works the other way round from its items: {100,
// ann, 0, 32x23x14x3} is expected as the move text followed by 0, and the player's name, which
// this message does carry, does not appear in the call. The whole capture path travels as one
// string, so it stays a single item however many squares it visits.
std::vector<RelayCase> draughtsAndGomokuCases() {
    return {
        {"DraughtsConditionsAgreed", 40012, 0, "TXAct_PD_GmCstRst", {"0", "100"}, {"room100.dNtRec_NGm_ConsultRst 0"}},
        {"DraughtsMultiCaptureZeroSeconds", 40020, 0, "TXAct_PD_GmGoStone", {"100", "ann", "0", "32x23x14x3"}, {"room100.doGm_GoStn_Other 32x23x14x3 0"}},
        {"GomokuConditionsAgreed", 50012, 0, "TXAct_WZQ_GmCstRst", {"0", "100"}, {"room100.dNtRec_NGm_ConsultRst 0"}},
    };
}

}  // namespace

// Returns a reference to one list that lives until the program's static objects are destroyed, so
// callers may keep references to its rows. Nothing here changes the list after it is built.
const std::vector<RelayCase>& relayCases() {
    // The lambda runs on the first call only, and the language guarantees that concurrent first
    // callers wait for it. Building on demand also means that a caller running during static
    // initialization of another source file gets the complete table.
    static const std::vector<RelayCase> all = [] {
        std::vector<RelayCase> cases;
        // The braces form an initializer list of vectors, which stays alive for the whole loop.
        // Its elements are const, so the rows are copied and not moved, a cost paid once. Rows
        // keep the order of the builders and their order within each builder. A new builder has to
        // be named here, or its rows never reach the table.
        for (auto&& part : {goCases(), reviewCases(), broadcastCases(), chessCases(), draughtsAndGomokuCases()})
            cases.insert(cases.end(), part.begin(), part.end());
        return cases;
    }();
    return all;
}

}  // namespace relaytable
