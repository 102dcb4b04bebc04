#pragma once

// The money messages (balances, money given between users) and the shop
// messages (prices and own items, buying, exchanging, recycling, opening
// and using items, rewards, own-item changes). Lists that arrive live for
// one call: receivers copy what they keep.

#include "client/economy/MoneyKinds.h"
#include "client/economy/TZKPropsInfo.h"
#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

#include <QList>
#include <QString>

namespace economy {
inline constexpr qint32 kTrsUserHold = 2400;
inline constexpr qint32 kTrsTrsMny = 2401;
inline constexpr qint32 kTrsSendMny = 2402;
inline constexpr qint32 kTrsSysAll = 2451;
inline constexpr qint32 kTrsLck = 2455;
inline constexpr qint32 kTrsUsInf = 2456;
// Longest item list taken from one message.
inline constexpr int kMaxItems = 4096;
}  // namespace economy

// Balances as the server sends them: decimal texts.
struct TKXMnyBalances {
    QString goldmy;
    QString silvermy;
    QString coppermy;
};

// Money given to (3006) or received from (3005) another user.
struct TKXMnyGiven {
    QString usid;
    qint32 whatmy = 0;
    QString howmuch;
    TKXMnyBalances balances;
    QString cmsnct;
};

using TZKPropsCtList = QList<TZKPropsCtInfo>;

class TKXEconomyTarget {
public:
    virtual ~TKXEconomyTarget() = default;
    // 3001, 3003: own balances.
    virtual void dts_ZKMny_RspUserHold(const QString& usid, const TKXMnyBalances& b) = 0;
    virtual void dts_ZKMny_RspTrsMny(const QString& usid, const TKXMnyBalances& b) = 0;
    // 3006: the own gift went through; 3005: money from another user.
    virtual void dts_ZKMny_RspSendMny(const TKXMnyGiven& g) = 0;
    virtual void dts_ZKMny_RspRecMny(const TKXMnyGiven& g) = 0;

    virtual void dRec_Sts_SysAllLst(qint32 opmark, const TZKPropsCtList& sfownlst,
                                    const QList<TZKPropsNetPtIf>& syspslst) = 0;
    virtual void dRec_Sts_BuyStsWGold(qint32 opmark, const QString& csmgold, const TZKPropsCtList& gtptlst,
                                      const TZKPropsCtList& ssndlst) = 0;
    virtual void dRec_Sts_BuyStsWGold_Err(qint32 opmark, qint32 errcode) = 0;
    virtual void dRec_Sts_ChgStsWDmd(qint32 opmark, const QString& csmdmd, const TZKPropsCtList& gtptlst,
                                     const TZKPropsCtList& ssndlst) = 0;
    virtual void dRec_Sts_ChgStsWDmd_Err(qint32 opmark, qint32 errcode) = 0;
    virtual void dRec_Sts_RcyStsWCop(qint32 opmark, const QString& addcop, const TZKPropsCtList& gtptlst) = 0;
    virtual void dRec_Sts_RcyStsWCop_Err(qint32 opmark, qint32 errcode) = 0;
    virtual void dRec_Sts_SysRwdIf(qint32 stsid, qint32 scount) = 0;
    virtual void dRec_Sts_Lck(qint32 opmark, const QList<qint32>& csmstlst, const TZKPropsCtList& gtptlst) = 0;
    virtual void dRec_Sts_LckErr(qint32 opmark, qint32 stsid, qint32 errid) = 0;
    virtual void dRec_Sts_UsInf(qint32 opmark, qint32 stsid, const QString& upstr) = 0;
    virtual void dRec_Sts_SfOwnUpd(const TZKPropsCtList& ptlst) = 0;
};

// The senders; each returns false when nothing was sent.
class TKXEconomyRequests {
public:
    TKXEconomyRequests(TKXGONETTransActionRoot& root, NetSender& sender) : root_(root), sender_(sender) {}

    bool dts_ZKMny_AppUserHold(const QString& usid);
    bool dts_ZKMny_AppTrsMny(const QString& usid, qint32 frommy, qint32 tomy, const QString& howmuch);
    bool dts_ZKMny_AppSendMny(const QString& fmusid, const QString& tousid, qint32 whatmy, const QString& howmuch,
                              bool isusid);
    bool dSnd_Sts_SysAllLst(qint32 opmark);
    // Nothing is sent for an empty list.
    bool dSnd_Sts_BuyStsWGold(qint32 opmark, const TZKPropsCtList& ptlst);
    bool dSnd_Sts_ChgStsWDmd(qint32 opmark, const TZKPropsCtList& ptlst);
    bool dSnd_Sts_RcyStsWCop(qint32 opmark, const TZKPropsCtList& ptlst);
    bool dSnd_Sts_Lck(qint32 opmark, qint32 stsid);
    bool dSnd_Sts_UsInf(qint32 opmark, qint32 stsid, const QString& upstr);

private:
    bool sendItems(qint32 op, qint32 opmark, const TZKPropsCtList& ptlst);

    TKXGONETTransActionRoot& root_;
    NetSender& sender_;
};

void registerEconomyMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXEconomyTarget& target);
