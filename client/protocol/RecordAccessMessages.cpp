#include "RecordAccessMessages.h"
#include "MessageParams.h"
#include "RowMessage.h"

#include "client/net/BodyReader.h"
#include "client/net/EconomyOps.h"
#include "client/net/RecordListOps.h"
#include "client/net/TKXGONETUtils.h"

namespace {

using K = FieldKind;
using T = TKXRecordAccessTarget;
using M = TKXGONETSERMessage;

// [I kind, I game, [[I group, I count]...]]: one Sequence of pairs at item 2.
void recvGroupCounts(T& t, const M& m) {
    BodyReader r(m);
    const qint32 kind = r.integer(0), game = r.integer(1);
    BodyReader pairs = r.sequence(2);
    if (!r.ok()) return;
    QList<TKXGrpOwnRdUnCut> counts;
    for (int i = 0; i < pairs.count(); ++i) {
        BodyReader e = pairs.sequence(i);
        const TKXGrpOwnRdUnCut c{e.integer(0), e.integer(1)};
        if (!pairs.ok() || !e.ok()) return;
        counts.append(c);
    }
    t.doRec_GpOw_RdUnLst(kind, game, counts);
}

// The four numbers every fee message starts with.
TKXUsCsmFee feeHead(BodyReader& r) {
    TKXUsCsmFee fee;
    fee.csmtp = r.integer(0);
    fee.csmchstp = r.integer(1);
    fee.csmmytp = r.integer(2);
    fee.csmcount = r.integer(3);
    return fee;
}

void recvFeeQuote(T& t, const M& m) {
    BodyReader r(m);
    TKXUsCsmFee fee = feeHead(r);
    fee.mnkey = r.string(4);
    fee.owusid = r.string(5);
    if (r.ok()) t.doRec_UsCms_Qry(fee);
}

void recvFeeRefusal(T& t, const M& m) {
    BodyReader r(m);
    const TKXUsCsmFee fee = feeHead(r);
    const qint32 code = r.integer(4);
    if (r.ok()) t.doRec_UsCms_QryErr(fee, code);
}

bool sendGroupCounts(NetSender& s, const QStringList& p) {
    return p.size() == 2 &&
           net::sendFields(s, NetSocket::Normal, recordlistops::kOpGroupCounts, p, {K::Integer, K::Integer});
}

bool sendFeeConfirm(NetSender& s, const QStringList& p) {
    return net::sendFields(s, NetSocket::Normal, economyops::kOpFee, p,
                           {K::Integer, K::Integer, K::Integer, K::Integer, K::String, K::String});
}

using Message = RowMessage<T>;

constexpr Message::Row kRows[] = {
    {"TXAct_GrpRdUnCount", sendGroupCounts, recvGroupCounts},
    {"TXAct_UsCsmFeeQry", sendFeeConfirm, recvFeeQuote},
    {"TXAct_UsCsmFeeQry_Err", nullptr, recvFeeRefusal},
};

}  // namespace

void registerRecordAccessMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXRecordAccessTarget& target) {
    Message::registerRows(root, sender, target, kRows);
}

bool TKXRecordAccessRequests::doSnd_GpOw_RdUnLst(qint32 rdktp, qint32 chstp) {
    return root_.do_SendTrs(recordaccess::kTrsGroupCounts, {num(rdktp), num(chstp)});
}

bool TKXRecordAccessRequests::doSnd_UsCms_Qry(const TKXUsCsmFee& fee) {
    return root_.do_SendTrs(recordaccess::kTrsFeeConfirm, {num(fee.csmtp), num(fee.csmchstp), num(fee.csmmytp),
                                                           num(fee.csmcount), fee.mnkey, fee.owusid});
}
