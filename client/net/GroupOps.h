#pragma once

#include <QtGlobal>

// Message numbers of the user groups and their funds on the wire, for the
// client and the test peer alike.
namespace groupops {

// The directory and the own group after login; the lists asked for (the
// applications and invitations to answer, and the directory).
inline constexpr qint32 kOpDirectory = 112;
inline constexpr qint32 kOpOwnGroup = 114;
inline constexpr qint32 kOpReqLists = 116;
inline constexpr qint32 kOpLists = 117;

// Branches created and deleted.
inline constexpr qint32 kOpCrtBranch = 2201;
inline constexpr qint32 kOpCrtBranchRefused = 2202;
inline constexpr qint32 kOpBranchCreated = 2203;
inline constexpr qint32 kOpDelBranch = 2204;
inline constexpr qint32 kOpDelBranchRefused = 2205;
inline constexpr qint32 kOpBranchDeleted = 2206;

// Applications and invitations, their answers and the new member: his own
// group (as after login) and his record told to the members.
inline constexpr qint32 kOpApply = 2207;
inline constexpr qint32 kOpApplied = 2208;
inline constexpr qint32 kOpInvite = 2209;
inline constexpr qint32 kOpInvited = 2210;
inline constexpr qint32 kOpAnswerInvite = 2211;
inline constexpr qint32 kOpJoined = 2212;
inline constexpr qint32 kOpMemberIn = 2213;
inline constexpr qint32 kOpAnswerApply = 2214;

// The managers' operations on members and branches, each with its refusal
// and the change told to the members.
inline constexpr qint32 kOpMoveUsers = 2215;
inline constexpr qint32 kOpMoveUsersRefused = 2216;
inline constexpr qint32 kOpUsersMoved = 2217;
inline constexpr qint32 kOpAsgDeputy = 2218;
inline constexpr qint32 kOpAsgDeputyRefused = 2219;
inline constexpr qint32 kOpDeputyAssigned = 2220;
inline constexpr qint32 kOpRvkDeputy = 2221;
inline constexpr qint32 kOpRvkDeputyRefused = 2222;
inline constexpr qint32 kOpDeputyRevoked = 2223;
inline constexpr qint32 kOpBranchMng = 2224;
inline constexpr qint32 kOpBranchMngRefused = 2225;
inline constexpr qint32 kOpBranchMngSet = 2226;
inline constexpr qint32 kOpRenBranch = 2227;
inline constexpr qint32 kOpRenBranchRefused = 2228;
inline constexpr qint32 kOpBranchRenamed = 2229;
inline constexpr qint32 kOpTickOff = 2230;
inline constexpr qint32 kOpTickOffRefused = 2231;
inline constexpr qint32 kOpTickedOff = 2232;

// A member leaves.
inline constexpr qint32 kOpLeave = 2233;
inline constexpr qint32 kOpLeft = 2234;
inline constexpr qint32 kOpLeaveRefused = 2237;

// A diagram posted to the own group or the hall, and as the others get it.
inline constexpr qint32 kOpPostDiagram = 2235;
inline constexpr qint32 kOpDiagramPosted = 2236;

// The fund: its new amount, money given to it, its histories (each answered
// by the number one higher) and money dispatched from it.
inline constexpr qint32 kOpFundChanged = 2238;
inline constexpr qint32 kOpSdMny = 2240;
inline constexpr qint32 kOpMoneyGiven = 2241;
inline constexpr qint32 kOpSdMnyRefused = 2242;
inline constexpr qint32 kOpHisRcMny = 2243;
inline constexpr qint32 kOpHisWnCnt = 2245;
inline constexpr qint32 kOpHisBetRs = 2247;
inline constexpr qint32 kOpHisCumst = 2249;
inline constexpr qint32 kOpHisDpMny = 2251;
inline constexpr qint32 historyAnswer(qint32 op) { return op + 1; }
inline constexpr qint32 kOpDspMny = 2253;
inline constexpr qint32 kOpDispatched = 2254;
inline constexpr qint32 kOpVdMnyOpe = 2255;
inline constexpr qint32 kOpFundManagerSet = 2256;
inline constexpr qint32 kOpVdMnyOpeRefused = 2257;
inline constexpr qint32 kOpDspMnyRefused = 2258;
inline constexpr qint32 kOpDspOthUs = 2260;
inline constexpr qint32 kOpDispatchedToOther = 2261;
inline constexpr qint32 kOpDspOthUsRefused = 2262;

}  // namespace groupops
