#pragma once

// The messages around the server's shared record lists: how many items
// each group owns (2102 / 191), and the fee of a paid item, quoted by the
// server (3020), confirmed by the user (2408) or refused (3022).

#include "client/model/TDbListStrPkg.h"
#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

#include <QList>
#include <QString>

namespace recordaccess {
inline constexpr qint32 kTrsGroupCounts = 2102;
inline constexpr qint32 kTrsFeeConfirm = 2408;
// Record kinds of the group counts.
inline constexpr qint32 kKindUnits = 1;
inline constexpr qint32 kKindLessons = 2;
// Consumption kinds of a fee: rooms, record units; others are lessons.
inline constexpr qint32 kCsmRoom = 1;
inline constexpr qint32 kCsmUnit = 3;
// Refusal codes.
inline constexpr qint32 kErrWrongPassword = 18002;
inline constexpr qint32 kErrNoMoney = 18003;
}  // namespace recordaccess

// A fee as the server quotes it; confirmed unchanged.
struct TKXUsCsmFee {
    qint32 csmtp = 0;
    qint32 csmchstp = 0;
    qint32 csmmytp = 0;
    qint32 csmcount = 0;
    QString mnkey;
    QString owusid;
};

class TKXRecordAccessTarget {
public:
    virtual ~TKXRecordAccessTarget() = default;
    // 191: the items each group owns of a record kind and game.
    virtual void doRec_GpOw_RdUnLst(qint32 rdktp, qint32 chstp, const QList<TKXGrpOwnRdUnCut>& rdunlst) = 0;
    // 3020: a fee to confirm; 3022: a fee refused with a code.
    virtual void doRec_UsCms_Qry(const TKXUsCsmFee& fee) = 0;
    virtual void doRec_UsCms_QryErr(const TKXUsCsmFee& fee, qint32 errcode) = 0;
};

// The senders; each returns false when nothing was sent.
class TKXRecordAccessRequests {
public:
    explicit TKXRecordAccessRequests(TKXGONETTransActionRoot& root) : root_(root) {}
    bool doSnd_GpOw_RdUnLst(qint32 rdktp, qint32 chstp);
    bool doSnd_UsCms_Qry(const TKXUsCsmFee& fee);

private:
    TKXGONETTransActionRoot& root_;
};

void registerRecordAccessMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXRecordAccessTarget& target);
