#pragma once

// The messages of the score, group score and double-score contests, the
// contest scores and the registration statistics: registering and
// cancelling with the fee (a group's branch pays from the group fund),
// new rounds and games, stage and game ends, the contest score and the
// counts of registered users. Amounts and balances travel as decimal texts
// and reach the target as received; the target reads them with a checked
// conversion.

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKGameInfo.h"
#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

#include <QStringList>

#include <vector>

// The money part of a registration, cancel or result reply.
struct TKXZKCntMoney {
    qint32 mnytype = 0;
    QString cntmny;
    QString gdmny, svmny, cpmny;
};

// A score-contest registration accepted (3552).
struct TKXZKScrCntAppOk {
    qint32 chstype = 0;
    TKXZKCntMoney money;
    bool issyssdmny = false;
    qint32 sysusidallct = 0, sysusidrmct = 0, sysallsdct = 0, sysnowsdct = 0;
    qint32 rgsuscount = 0;
};

// A stage of the own score contest over (3556).
struct TKXZKScrCntStgOver {
    QString cntseqid;
    qint32 cntstg = 0;
    bool islststg = false;
    bool isupd = false;
    qint32 uscntseq = 0;
    TKXZKCntMoney money;
    qint32 rwddmd = 0;
};

// The own double-score game over (3657).
struct TKXZKDBScrGmOver {
    QString cntseqid;
    QString gmid;
    qint32 selfiswin = 0;
    TKXZKCntMoney money;
};

// A group branch's score-contest registration accepted (3572).
struct TKXZKGrpScrAppOk {
    qint32 bchid = 0;
    qint32 mnytp = 0;
    QString mnyct;
    QString nowfdct;  // the group fund now
    QStringList uslist;
    qint32 rgscount = 0;
};

// A group branch's score-contest cancel accepted (3574).
struct TKXZKGrpScrCancel {
    qint32 bchid = 0;
    qint32 mnytp = 0;
    QString mnyct;
    QString nowfdct;
};

// A branch of the own group finished a group score contest with a place (3576).
struct TKXZKGrpScrWin {
    QString cntid;
    qint32 bchid = 0;
    qint32 winseq = 0;
    qint32 mnytp = 0;
    QString winmny;
    QString nowfd;
    qint32 rwddmd = 0;
};

class TKXZKScrCntTarget {
public:
    virtual ~TKXZKScrCntTarget() = default;
    virtual void dRec_IniScoreUs(const QString& usid, qint32 goscr, qint32 ccscr, qint32 icscr) = 0;
    virtual void dRec_IniScoreUs_Error(qint32 errcode) = 0;
    virtual void rec_RgsStcInfo(const std::vector<TZkCtRgsStsInfo>& rgslst) = 0;
    virtual void rec_RgsStcInfo(const TZkCtRgsStsInfo& rgsif, bool isrfnote) = 0;
    virtual void rec_AppScrCnt_Ok(const TKXZKScrCntAppOk& reply) = 0;
    virtual void rec_AppScrCntError(qint32 chstype, qint32 errcode) = 0;
    virtual void rec_CancelScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money) = 0;
    virtual void rec_CancelScrCntError(qint32 chstype, qint32 errcode) = 0;
    virtual void zkcnt_Rec_PsScrCntInfo(const TKXZKCntData_PSScrCnt& data) = 0;
    virtual void rec_ScrCntStgOver(const TKXZKScrCntStgOver& over) = 0;
    // A personal (3560) or group (3580) score contest over.
    virtual void rec_ScrCntDel(const QString& scrcntid) = 0;
    virtual void zkcnt_Rec_SelfCtScrChg(qint32 chstype, qint32 nowscr) = 0;
    virtual void dRec_ZKScrCntAtvNow(bool scrisactive) = 0;
    virtual void rec_AppDBScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money, bool issyssdmny, qint32 sysallsdct,
                                    qint32 sysnowsdct) = 0;
    virtual void rec_AppDBScrCnt_Ok(qint32 chstype) = 0;
    virtual void rec_AppDBScrCntError(qint32 chstype, qint32 errcode) = 0;
    virtual void rec_CancelDBScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money) = 0;
    virtual void rec_CancelDBScrCnt_Ok(qint32 chstype) = 0;
    virtual void rec_CancelDBScrCntError(qint32 chstype, qint32 errcode) = 0;
    virtual void rec_NewScrCnt(const TKXZKContestInfo& dbcntif, const TKXZKGameInfo& dbgminfo) = 0;
    virtual void rec_SelfDBScrCntOver(const TKXZKDBScrGmOver& over) = 0;
    virtual void rec_DBScrCntOver(const QString& cntid) = 0;
    // Group score contests.
    virtual void zkcnt_Rec_GrpScrCntInfo(const TKXZKCntData_GRPScrCnt& data) = 0;
    virtual void zkcnt_Rec_GrpScrCntSfWin(const TKXZKGrpScrWin& win) = 0;
    virtual void zkcnt_Rec_GrpScrCt_AppOk(const TKXZKGrpScrAppOk& reply) = 0;
    virtual void zkcnt_Rec_GrpScrCt_Cancel(const TKXZKGrpScrCancel& reply) = 0;
    // A branch's registration (4571) or its cancel (4573) refused.
    virtual void ntRec_AppScrPtpError(qint32 errcode) = 0;
    virtual void ntRec_CancelScrPtpError(qint32 errcode) = 0;
};

// The requests; each returns false when nothing was sent.
class TKXZKScrCntSender {
public:
    TKXZKScrCntSender(TKXGONETTransActionRoot& root, QString selfid) : root_(root), self_(std::move(selfid)) {}
    bool dSnd_ScrCnt_AppPtp(qint32 chstype, qint32 rgslevel) {
        return root_.do_SendTrs(3673, {self_, QString::number(chstype), QString::number(rgslevel)});
    }
    bool dSnd_ScrCnt_Cancel(qint32 chstype) { return root_.do_SendTrs(3674, {self_, QString::number(chstype)}); }
    bool dSnd_ScrCnt_Active(qint32 operation) { return root_.do_SendTrs(3684, {QString::number(operation)}); }
    bool dSnd_DBScrCnt_AppPtp(qint32 chstype) {
        return root_.do_SendTrs(3686, {self_, QString::number(chstype), QStringLiteral("0")});
    }
    bool dSnd_DBScrCnt_Cancel(qint32 chstype) { return root_.do_SendTrs(3687, {self_, QString::number(chstype)}); }
    // A branch of the group registers the players userids.
    bool dSnd_GrpCnt_AppScrCt(qint32 grpid, qint32 bchid, const QStringList& userids) {
        return root_.do_SendTrs(3676, QStringList{QString::number(grpid), QString::number(bchid)} + userids);
    }
    bool dSnd_GrpCnt_CnlScrCt(qint32 grpid, qint32 bchid) {
        return root_.do_SendTrs(3677, {QString::number(grpid), QString::number(bchid)});
    }

private:
    TKXGONETTransActionRoot& root_;
    QString self_;
};

void registerContestScoreMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKScrCntTarget& target);
