#pragma once

// The room-bet messages: a room's bet state and each bet placed in it, the
// full bet record asked for by the bet strip, placing a bet and its
// refusal. Records that arrive live for one call: receivers copy them.

#include "client/model/TKXZKRmBetClrInfo.h"
#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

#include <QString>

namespace roombet {
inline constexpr qint32 kTrsClrIf = 2420;
inline constexpr qint32 kTrsDoBet = 2421;
// Most areas taken from one full record.
inline constexpr int kMaxAreas = TKXZKRmBetClrInfo::kMaxFilledAreas;
}  // namespace roombet

// 3012: a settled bet with the new balances.
struct TKXBetSettled {
    qint32 rmid = 0;
    qint32 iswin = 0;  // 0 lost, 1 won, 2 void, 3 only one side had bets
    qint32 whatmny = 0;
    QString howbet;  // stake
    QString howern;  // payout
    QString gmearn;  // game earnings, may be empty
    QString goldmy, silvermy, coppermy;
};

// 3011: the answer to a bet of the older scheme.
struct TKXBetAnswer {
    qint32 rmid = 0;
    qint32 whichstn = 0;
    qint32 whatmny = 0;
    QString howmuch;
    QString goldmy, silvermy, coppermy;
    qint32 errcode = 0;
};

class TKXBetTarget {
public:
    virtual ~TKXBetTarget() = default;
    virtual void dts_ZKMny_RspRmidToBet(const TKXBetAnswer& answer) = 0;
    virtual void dts_ZKMny_RecBetPftLos(const TKXBetSettled& settled) = 0;
    // 3100: a room's bet state.
    virtual void dRec_NwBet_BsIf(const TKXZKRmBetBsInfo& btbsif) = 0;
    // 3101: one bet placed in a room.
    virtual void dRec_NwBet_BsIfChg(qint32 rmid, qint32 nowareaid, qint32 btstus, const QString& betusid,
                                    const QString& betusnk, qint32 betdrt, const QString& betcount,
                                    qint32 bettoolid) = 0;
    // 3103: the full record asked for with an operation mark.
    virtual void dRec_NwBet_BsClrIf(qint32 usopmark, const TKXZKRmBetClrInfo& btclrif) = 0;
    // 3105: a bet refused.
    virtual void dRec_NwBet_ToBetErr(qint32 rmid, qint32 errcode) = 0;
};

// The senders; each returns false when nothing was sent.
class TKXBetRequests {
public:
    explicit TKXBetRequests(TKXGONETTransActionRoot& root) : root_(root) {}

    bool dSnd_NwBet_BsClrIf(qint32 rmid, qint32 opmark);
    // Only a direction of 1 or 2 and an amount of decimal digits above 0
    // that fits 64 bits are sent.
    bool dSnd_NwBet_ToBet(qint32 rmid, qint32 betdrt, const QString& becount, qint32 usstid);

private:
    TKXGONETTransActionRoot& root_;
};

void registerBetMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXBetTarget& target);
