#pragma once

// The group fund messages: the fund total, money sent to a group, the five
// paged histories, money dispatched to members or to another user, the money
// operator, and their error replies. Received records and lists belong to
// the message class; a receiver copies what it keeps.

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"
#include "client/social/TKXGpFundMnger.h"

#include <memory>
#include <vector>

using TKXGrpRcMnyList = std::vector<std::unique_ptr<TKXZKGroupRcMnyObj>>;
using TKXGrpWinCntList = std::vector<std::unique_ptr<TKXZKGroupWinCntObj>>;
using TKXGrpBetList = std::vector<std::unique_ptr<TKXZKGroupBetObj>>;
using TKXGrpCstmList = std::vector<std::unique_ptr<TKXZKGroupCstmObj>>;
using TKXGrpDspMnyList = std::vector<std::unique_ptr<TKXZKGroupDspMnyObj>>;

// Sending marks of a money send to a group.
inline constexpr qint32 kSdMnyMarkFundDlg = 1;
inline constexpr qint32 kSdMnyMarkMoneyBox = 2;

// The fund state of the main window as the received messages reach it.
class TKXGroupFundRecvTarget {
public:
    virtual ~TKXGroupFundRecvTarget() = default;
    virtual void dRec_GnGrp_GpFndChg(const QString& nowfdct) = 0;
    virtual void dRec_GnGrp_UsSdMnyToGrp(const TKXZKGroupRcMnyObj& sdmobj, const QString& nowfdct,
                                         const QString& cmsnct, qint32 grpid, qint32 opemark) = 0;
    virtual void dRec_GnGrp_ErrUsSdMnyToGrp(qint32 errint) = 0;
    virtual void dRec_GnGrp_HisRcMnyRcd(const TKXGrpRcMnyList& rcmnylst) = 0;
    virtual void dRec_GnGrp_HisWnCntRcd(const TKXGrpWinCntList& winctlst) = 0;
    virtual void dRec_GnGrp_HisBetRsRcd(const TKXGrpBetList& betrslst) = 0;
    virtual void dRec_GnGrp_HisCumstRcd(const TKXGrpCstmList& cumstlst) = 0;
    virtual void dRec_GnGrp_HisDpMnyRcd(const TKXGrpDspMnyList& dpmnylst) = 0;
    virtual void dRec_GnGrp_DspMnyOpeOk(const TKXZKGroupDspMnyObj& sobj) = 0;
    virtual void dRec_GnGrp_ErrDspMnyOpe(qint32 errint) = 0;
    virtual void dRec_GnGrp_DspMnyOthUsOk(qint32 grpid, const TKXZKGroupDspMnyObj& sobj) = 0;
    virtual void dRec_GnGrp_DspMnyOthUsErr(qint32 errint) = 0;
    virtual void dRec_GnGrp_VdMnyOpeUser(const QString& usid) = 0;
    virtual void dRec_GnGrp_ErrVdMnyOpeUser(qint32 errint) = 0;
};

// The fund requests; each returns false when nothing was sent.
class TKXGroupFundSender {
public:
    explicit TKXGroupFundSender(TKXGONETTransActionRoot& root) : root_(root) {}

    // Amounts must be whole numbers above 0 ("," separators allowed).
    bool dReq_GnGrp_SdMnyToGroup(qint32 mnytp, const QString& mycount, const QString& mynote, qint32 grpid,
                                 qint32 opemark);
    bool dReq_GnGrp_MoreRcMnyRcd(qint32 groupid, qint32 pgidx) { return more(2616, groupid, pgidx); }
    bool dReq_GnGrp_MoreWnCntRcd(qint32 groupid, qint32 pgidx) { return more(2617, groupid, pgidx); }
    bool dReq_GnGrp_MoreBetRsRcd(qint32 groupid, qint32 pgidx) { return more(2618, groupid, pgidx); }
    bool dReq_GnGrp_MoreCumstRcd(qint32 groupid, qint32 pgidx) { return more(2619, groupid, pgidx); }
    bool dReq_GnGrp_MoreDpMnyRcd(qint32 groupid, qint32 pgidx) { return more(2620, groupid, pgidx); }
    bool dReq_GnGrp_MoreRcd(TKXGrpFundList list, qint32 groupid, qint32 pgidx) {
        return more(2616 + qint32(list), groupid, pgidx);
    }
    bool dReq_GnGrp_DspMnyToUser(const QString& mycount, const QString& mynote, const QStringList& uslist);
    bool dSnd_GnGrp_DspMnyOthUs(bool isusid, const QString& touser, qint32 howcnt, const QString& dpnote);
    bool dReq_GnGrp_VdMnyOpeUser(const QString& usid);

private:
    bool more(qint32 trsid, qint32 groupid, qint32 pgidx);
    TKXGONETTransActionRoot& root_;
};

void registerGroupFundMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGroupFundRecvTarget& target);
