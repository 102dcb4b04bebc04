/*
 * Wraps one score-contest target and is itself one, so it can stand wherever the wrapped target is
 * expected. Each call goes straight on to that target with its arguments unchanged, before the
 * method returns. Only the initial scores make a second stop, at the groups. The object has no
 * state beyond its two references, so it asks for no order of calls.
 */
#pragma once

// The contest area as the score-contest messages reach it; the initial
// scores also reach the own group's member records.

#include "client/protocol/ContestScoreMessages.h"

// The declaration is enough here, as the header only holds a reference.
class TZKMFormGroups;

// A new message in TKXZKScrCntTarget needs a forwarding line here as well, or the area will not
// get it through this object.
class TZKMFormScoreTarget final : public TKXZKScrCntTarget {
public:
    // Takes ownership of neither; both must outlive this object. Passing the object itself as area
    // would make every call recurse without end.
    TZKMFormScoreTarget(TKXZKScrCntTarget& area, TZKMFormGroups& groups) : area_(area), groups_(groups) {}

    // Defined in the .cpp, where TZKMFormGroups is a complete type and can be called.
    void dRec_IniScoreUs(const QString& usid, qint32 goscr, qint32 ccscr, qint32 icscr) override;
    // The error goes to the area alone; the groups receive scores only.
    void dRec_IniScoreUs_Error(qint32 errcode) override { area_.dRec_IniScoreUs_Error(errcode); }
    void rec_RgsStcInfo(const std::vector<TZkCtRgsStsInfo>& rgslst) override { area_.rec_RgsStcInfo(rgslst); }
    void rec_RgsStcInfo(const TZkCtRgsStsInfo& rgsif, bool isrfnote) override { area_.rec_RgsStcInfo(rgsif, isrfnote); }
    void rec_AppScrCnt_Ok(const TKXZKScrCntAppOk& reply) override { area_.rec_AppScrCnt_Ok(reply); }
    void rec_AppScrCntError(qint32 chstype, qint32 errcode) override { area_.rec_AppScrCntError(chstype, errcode); }
    void rec_CancelScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money) override { area_.rec_CancelScrCnt_Ok(chstype, money); }
    void rec_CancelScrCntError(qint32 chstype, qint32 errcode) override { area_.rec_CancelScrCntError(chstype, errcode); }
    void zkcnt_Rec_PsScrCntInfo(const TKXZKCntData_PSScrCnt& data) override { area_.zkcnt_Rec_PsScrCntInfo(data); }
    void rec_ScrCntStgOver(const TKXZKScrCntStgOver& over) override { area_.rec_ScrCntStgOver(over); }
    void rec_ScrCntDel(const QString& scrcntid) override { area_.rec_ScrCntDel(scrcntid); }
    void zkcnt_Rec_SelfCtScrChg(qint32 chstype, qint32 nowscr) override { area_.zkcnt_Rec_SelfCtScrChg(chstype, nowscr); }
    void dRec_ZKScrCntAtvNow(bool scrisactive) override { area_.dRec_ZKScrCntAtvNow(scrisactive); }
    void rec_AppDBScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money, bool issyssdmny, qint32 sysallsdct, qint32 sysnowsdct) override { area_.rec_AppDBScrCnt_Ok(chstype, money, issyssdmny, sysallsdct, sysnowsdct); }
    // The overloads without money are forwarded separately, so the area can still tell which form
    // of the reply came.
    void rec_AppDBScrCnt_Ok(qint32 chstype) override { area_.rec_AppDBScrCnt_Ok(chstype); }
    void rec_AppDBScrCntError(qint32 chstype, qint32 errcode) override { area_.rec_AppDBScrCntError(chstype, errcode); }
    void rec_CancelDBScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money) override { area_.rec_CancelDBScrCnt_Ok(chstype, money); }
    void rec_CancelDBScrCnt_Ok(qint32 chstype) override { area_.rec_CancelDBScrCnt_Ok(chstype); }
    void rec_CancelDBScrCntError(qint32 chstype, qint32 errcode) override { area_.rec_CancelDBScrCntError(chstype, errcode); }
    void rec_NewScrCnt(const TKXZKContestInfo& dbcntif, const TKXZKGameInfo& dbgminfo) override { area_.rec_NewScrCnt(dbcntif, dbgminfo); }
    void rec_SelfDBScrCntOver(const TKXZKDBScrGmOver& over) override { area_.rec_SelfDBScrCntOver(over); }
    void rec_DBScrCntOver(const QString& cntid) override { area_.rec_DBScrCntOver(cntid); }
    void zkcnt_Rec_GrpScrCntInfo(const TKXZKCntData_GRPScrCnt& data) override { area_.zkcnt_Rec_GrpScrCntInfo(data); }
    void zkcnt_Rec_GrpScrCntSfWin(const TKXZKGrpScrWin& win) override { area_.zkcnt_Rec_GrpScrCntSfWin(win); }
    void zkcnt_Rec_GrpScrCt_AppOk(const TKXZKGrpScrAppOk& reply) override { area_.zkcnt_Rec_GrpScrCt_AppOk(reply); }
    void zkcnt_Rec_GrpScrCt_Cancel(const TKXZKGrpScrCancel& reply) override { area_.zkcnt_Rec_GrpScrCt_Cancel(reply); }
    void ntRec_AppScrPtpError(qint32 errcode) override { area_.ntRec_AppScrPtpError(errcode); }
    void ntRec_CancelScrPtpError(qint32 errcode) override { area_.ntRec_CancelScrPtpError(errcode); }

private:
    TKXZKScrCntTarget& area_;
    TZKMFormGroups& groups_;
};
