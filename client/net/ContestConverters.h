#pragma once

// Converters of contest records inside message bodies into the contest
// model. Unless a routine says otherwise it returns its new object filled as
// far as the reads succeed (empty for no record). The routines that fill a
// given list append the records that convert and skip those that give null.

#include "CKXGOSEROBJ.h"
#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"

#include <memory>
#include <vector>

// Official contests: knockout pairings, sub-contests, standings and teams.
std::unique_ptr<TKXZKCntUsVsTableInfo> trs_SERToCntUsVsTable(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKContestInfo> trs_SERToCntPSJSInfo(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCntData_PSJSCnt> trs_SERToCntDataPSJS(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCntUserJSClrPtInfo> trs_SERToCntUserJSClrPt(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCntUntJSGrpInfo> trs_SERToCntUntJSGrp(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCntGrpVsTableInfo> trs_SERToCntGrpVsTable(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKContestInfo> trs_SERToCntGrpJSInfo(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCntData_GrpJSCnt> trs_SERToCntDataGrpJS(const TKXGONETSERObject* record);

// Contest games: the 16-item form, and the 19-item form whose first item is
// not read (null when any read fails).
std::unique_ptr<TKXZKGameInfo> trs_SERToGameInfoShort(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKGameInfo> trs_SERToGameInfo(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKGameInfo> trs_SERToGameInfo2(const TKXGONETSERObject* record);
void trs_SERToGameInfoList(const TKXGONETSERObject* list, std::vector<TKXZKGameInfo>& games);

// Score contests.
std::unique_ptr<TKXZKCntData_PSScrCnt> trs_SERToCntDataPSScr(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCntData_DBScrCnt> trs_SERToCntDataDBScr(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCntGroupPtInfo> trs_SERToCntGroupPt(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCntData_GRPScrCnt> trs_SERToCntDataGRPScr(const TKXGONETSERObject* record);

std::unique_ptr<TKXZKCsmCntUserInfo> trs_SERToCsmCntUserShort(const TKXGONETSERObject* record);
std::unique_ptr<TZkCtRgsStsInfo> trs_SERToCtRgsSts(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKContestInfo> trs_SERToContestInfo(const TKXGONETSERObject* record);
void trs_SERToContestInfoList(const TKXGONETSERObject* list, std::vector<TKXZKContestInfo>& contests);

// User-created contests.
std::unique_ptr<TKXZKCsmCntClrInfo> trs_SERToCsmCntClrInfo(const TKXGONETSERObject* record);
std::unique_ptr<TKXOrvanGmTmMng> trs_SERToGmTmMng(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCsmCntRwdInfo> trs_SERToCsmCntRwd(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCsmCntRwdMng> trs_SERToCsmCntRwdMng(const TKXGONETSERObject* record);
std::unique_ptr<TKXZKCsmCntRgsRstnInfo> trs_SERToCsmCntRgsRstn(const TKXGONETSERObject* record);
void trs_SERToCsmCntRgsRstnList(const TKXGONETSERObject* list, std::vector<TKXZKCsmCntRgsRstnInfo>& restrictions);
std::unique_ptr<TKXZKCsmCntJnVntInfo> trs_SERToCsmCntJnVnt(const TKXGONETSERObject* record);
void trs_SERToCsmCntJnVntList(const TKXGONETSERObject* list, std::vector<TKXZKCsmCntJnVntInfo>& investments);
std::unique_ptr<TKXZKCsmCntUserInfo> trs_SERToCsmCntUser(const TKXGONETSERObject* record);
void trs_SERToCsmCntUserList(const TKXGONETSERObject* list, std::vector<TKXZKCsmCntUserInfo>& users);
std::unique_ptr<TKXZKCntUsVsTableInfo> trs_SERToCsmCntUsVsTable(const TKXGONETSERObject* record);
void trs_SERToCntUsVsTableList(const TKXGONETSERObject* list, std::vector<TKXZKCntUsVsTableInfo>& rows);
// All strings of all rows in one list; a row that is not a Sequence counts as
// empty, and a value that is not a String ends the package.
std::unique_ptr<TDbListStrPkg> trs_SERToDbListStrPkg(const TKXGONETSERObject* record);
void trs_SERToDbListStrPkgList(const TKXGONETSERObject* list, std::vector<TDbListStrPkg>& packages);
