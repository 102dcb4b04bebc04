#pragma once

// Converters of records inside message bodies into model objects, and of
// string lists to and from Sequences. No converter lets an error escape: a
// short or malformed record gives a partly filled object or null, as each
// routine says.

#include "RecordLayout.h"

#include <QStringList>

// Clears the list and appends the String value of each item in order,
// stopping at the first item that is not a String. Nothing when there is no
// Sequence.
void trs_SERToStrList(const TKXGONETSERObject* sequence, QStringList& list);

// A new Sequence of one String per text.
std::unique_ptr<TKXGONETSERSequenceObject> trs_StrListToSER(const QStringList& list);

#include "client/model/TKXGOGameRuleInfo.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXZKRmBetClrInfo.h"
#include "client/model/TXZKQPListInfo.h"

// Room record; filled as far as the reads succeed.
std::unique_ptr<TKXGoRoomInfo> trs_SERToRoomInfo(const TKXGONETSERObject* record);
// User record; filled as far as the reads succeed.
std::unique_ptr<TKXGoUserInfo> trs_SERToUserInfo(const TKXGONETSERObject* record);
// Property updates [key, [[code, value], ...]]; null when any read fails.
std::unique_ptr<TKXGoUserPropUpd> trs_SERToUserPropUpd(const TKXGONETSERObject* record);
std::unique_ptr<TKXGoRoomPropUpd> trs_SERToRoomPropUpd(const TKXGONETSERObject* record);
// Game-record list entry; null when any read fails. The list skips those.
std::unique_ptr<TXZKQPListInfo> trs_SERToQPListInfo(const TKXGONETSERObject* record);
std::vector<std::unique_ptr<TXZKQPListInfo>> trs_SERToQPListInfoList(const TKXGONETSERObject* list);
// Game negotiation; null when any read fails.
std::unique_ptr<TKXZKNGmConsule> trs_SERToNGmConsule(const TKXGONETSERObject* record);
// Room bet state; its total is the sum of the three amounts (0 for a text
// that is not a number). Null when any read fails.
std::unique_ptr<TKXZKRmBetBsInfo> trs_SERToRmBetBsInfo(const TKXGONETSERObject* record);
// One bettor; null when any read fails.
std::unique_ptr<TKXZKRmBetUsInfo> trs_SERToRmBetUsInfo(const TKXGONETSERObject* record);
// One bet area with its bettors on three sides (the first entry of a user
// stays); null when any read fails.
std::unique_ptr<TKXZKRmBetAreaIf> trs_SERToRmBetAreaIf(const TKXGONETSERObject* record);

#include "client/social/CKXUserGroup.h"
#include "client/social/CKXUserMail.h"

// Mail record; filled as far as the reads succeed.
std::unique_ptr<TKXUsMailInfo> trs_SERToUsMail(const TKXGONETSERObject* record);
std::vector<std::unique_ptr<TKXUsMailInfo>> trs_SERToUsMailList(const TKXGONETSERObject* list);

// Group records; each filled as far as the reads succeed (empty for no
// record), never null. Nested lists give one entry per element.
std::unique_ptr<KXUsGrp_GrpInfo> trs_SERToGrpInfo(const TKXGONETSERObject* record);
std::unique_ptr<KXUsGrp_GrpInfo> trs_SERToGrpInfoEx(const TKXGONETSERObject* record);
std::unique_ptr<KXUsGrp_ChmpObj> trs_SERToGrpChmp(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCntGroupPtPInfo> trs_SERToCntGroupPtP(const TKXGONETSERObject* record);
// A branch record without both registration items gives an empty branch.
std::unique_ptr<KXUsGrp_GUnit> trs_SERToGrpUnit(const TKXGONETSERObject* record);
std::unique_ptr<KXUsGrp_GUser> trs_SERToGrpUser(const TKXGONETSERObject* record);
std::unique_ptr<KXUsGrp_AppOrVteInfo> trs_SERToGrpAppOrVte(const TKXGONETSERObject* record);
std::unique_ptr<TKXBchUsGmInfo> trs_SERToBchUsGm(const TKXGONETSERObject* record);
std::unique_ptr<TKXBchCntGmInfo> trs_SERToBchCntGm(const TKXGONETSERObject* record);
// The rounds carry the standing's branch id and name.
std::unique_ptr<TKXGrpBchCntClrInfo> trs_SERToGrpBchCntClr(const TKXGONETSERObject* record);
std::unique_ptr<TKXBnchCntScrHisInfo> trs_SERToBnchCntScrHis(const TKXGONETSERObject* record);
std::unique_ptr<TKXGrpCntHisInfo> trs_SERToGrpCntHis(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKGroupDspMnyObj> trs_SERToGroupDspMny(const TKXGONETSERObject* record);
