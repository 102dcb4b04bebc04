#include "GroupFundMessages.h"
#include "MessageParams.h"
#include "TargetMessage.h"
#include "GroupWire.h"

#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/net/RecordLayout.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/GroupOps.h"
#include "client/model/CKXGoUtils.h"

namespace {

using K = FieldKind;
using net::SequenceBuilder;

bool isMark(qint32 mark) { return mark == kSdMnyMarkFundDlg || mark == kSdMnyMarkMoneyBox; }

// A nested Sequence of Strings into a list field.
template <typename T>
typename RecordLayout<T>::Step names(QStringList T::*field) {
    return [field](BodyReader& r, int i, T& t) {
        BodyReader items = r.sequence(i);
        QStringList out;
        if (r.ok() && !groupwire::readIds(items, out)) r.fail();
        if (r.ok()) t.*field = out;
    };
}

std::unique_ptr<TKXZKGroupRcMnyObj> toRcMny(const TKXGONETSERObject* record) {
    using R = TKXZKGroupRcMnyObj;
    static const RecordLayout<R> layout = RecordLayout<R>()
                                              .string(&R::sdmy_userid)
                                              .string(&R::sdmy_usernick)
                                              .integer(&R::sdmy_mytp)
                                              .string(&R::sdmy_count)
                                              .string(&R::sdmy_dttm)
                                              .string(&R::sdmy_note);
    return layout.readWhole(record);
}

std::unique_ptr<TKXZKGroupWinCntObj> toWinCnt(const TKXGONETSERObject* record) {
    using R = TKXZKGroupWinCntObj;
    static const RecordLayout<R> layout = RecordLayout<R>()
                                              .integer(&R::wct_bchid)
                                              .string(&R::wct_bchname)
                                              .string(&R::wct_cttp)
                                              .integer(&R::wct_mytp)
                                              .string(&R::wct_count)
                                              .integer(&R::wct_position)
                                              .string(&R::wct_date)
                                              .custom(names<R>(&R::wct_uslst));
    return layout.readWhole(record);
}

std::unique_ptr<TKXZKGroupBetObj> toBet(const TKXGONETSERObject* record) {
    using R = TKXZKGroupBetObj;
    static const RecordLayout<R> layout = RecordLayout<R>()
                                              .string(&R::gpbet_userid)
                                              .string(&R::gpbet_usernick)
                                              .integer(&R::gpbet_mytp)
                                              .string(&R::gpbet_count)
                                              .string(&R::gpbet_dttm);
    return layout.readWhole(record);
}

std::unique_ptr<TKXZKGroupCstmObj> toCstm(const TKXGONETSERObject* record) {
    using R = TKXZKGroupCstmObj;
    static const RecordLayout<R> layout = RecordLayout<R>()
                                              .integer(&R::gpctm_mytp)
                                              .string(&R::gpctm_count)
                                              .string(&R::gpctm_dttm)
                                              .integer(&R::gpctm_type)
                                              .string(&R::gpctm_note);
    return layout.readWhole(record);
}

// Amounts stay texts as the server sends them; a record whose amount is no
// whole number of 64 bits at or above 0 is not taken.
bool isAmount(const QString& text) {
    qint64 v = 0;
    return !text.contains(u',') && TKXGoUtils::to_GetIntValBySplitMny(text, v) && v >= 0;
}

// A whole amount above 0 (separators allowed), as plain digits; empty for any
// other text.
QString positiveAmount(const QString& text) {
    qint64 v = 0;
    return TKXGoUtils::to_GetIntValBySplitMny(text, v) && v > 0 ? QString::number(v) : QString();
}
bool keepRcMny(const TKXZKGroupRcMnyObj& r) { return isAmount(r.sdmy_count); }
bool keepWinCnt(const TKXZKGroupWinCntObj& r) {
    return isAmount(r.wct_count) && r.wct_bchid >= 0 && r.wct_position >= 0;
}
bool keepBet(const TKXZKGroupBetObj& r) { return isAmount(r.gpbet_count); }
bool keepCstm(const TKXZKGroupCstmObj& r) { return isAmount(r.gpctm_count); }
bool keepDspMny(const TKXZKGroupDspMnyObj& r) { return isAmount(r.dpmny_count); }

class FundMessage : public TargetMessage<TKXGroupFundRecvTarget> {
public:
    using TargetMessage<TKXGroupFundRecvTarget>::TargetMessage;
};

class TXAct_ZKGrp_GpFndChg final : public FundMessage {
public:
    using FundMessage::FundMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto total = serString(m.MSG_Body.get());
        if (!total) return kDropped;
        target_.dRec_GnGrp_GpFndChg(*total);
        return 0;
    }
};

class TXAct_ZKGrp_SdMnyToGp final : public FundMessage {
public:
    using FundMessage::FundMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendExact(groupops::kOpSdMny, p, {K::Integer, K::String, K::String, K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKGroupRcMnyObj gift;
        gift.sdmy_userid = r.string(0);
        gift.sdmy_usernick = r.string(1);
        gift.sdmy_mytp = r.integer(2);
        gift.sdmy_count = r.string(3);
        gift.sdmy_note = r.string(4);
        const QString total = r.string(5);
        const QString commission = r.string(6);
        const qint32 grpid = r.integer(7);
        const qint32 mark = r.integer(8);
        if (!r.ok() || gift.sdmy_userid.isEmpty() || !keepRcMny(gift) || grpid <= 0 || !isMark(mark)) return kDropped;
        target_.dRec_GnGrp_UsSdMnyToGrp(gift, total, commission, grpid, mark);
        return 0;
    }
};

// An error reply: a Sequence whose first item is the code.
template <void (TKXGroupFundRecvTarget::*Call)(qint32)>
class FundError final : public FundMessage {
public:
    using FundMessage::FundMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 code = r.integer(0);
        if (!r.ok()) return kDropped;
        (target_.*Call)(code);
        return 0;
    }
};

// A history page: [group id, page] out, a Sequence of records back.
template <typename T, std::unique_ptr<T> (*Convert)(const TKXGONETSERObject*), bool (*Keep)(const T&),
          void (TKXGroupFundRecvTarget::*Call)(const std::vector<std::unique_ptr<T>>&), qint32 Op>
class FundHistory final : public FundMessage {
public:
    using FundMessage::FundMessage;
    bool do_SendTrs(const QStringList& p) override { return sendExact(Op, p, {K::Integer, K::Integer}); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        std::vector<std::unique_ptr<T>> page;
        if (!groupwire::readRecords(m.MSG_Body.get(), Convert, Keep, page)) return kDropped;
        (target_.*Call)(page);
        return 0;
    }
};
using TXAct_ZKGrp_HisRcMny = FundHistory<TKXZKGroupRcMnyObj, toRcMny, keepRcMny,
                                         &TKXGroupFundRecvTarget::dRec_GnGrp_HisRcMnyRcd, groupops::kOpHisRcMny>;
using TXAct_ZKGrp_HisWnCnt = FundHistory<TKXZKGroupWinCntObj, toWinCnt, keepWinCnt,
                                         &TKXGroupFundRecvTarget::dRec_GnGrp_HisWnCntRcd, groupops::kOpHisWnCnt>;
using TXAct_ZKGrp_HisBetRs = FundHistory<TKXZKGroupBetObj, toBet, keepBet,
                                         &TKXGroupFundRecvTarget::dRec_GnGrp_HisBetRsRcd, groupops::kOpHisBetRs>;
using TXAct_ZKGrp_HisCumst = FundHistory<TKXZKGroupCstmObj, toCstm, keepCstm,
                                         &TKXGroupFundRecvTarget::dRec_GnGrp_HisCumstRcd, groupops::kOpHisCumst>;
using TXAct_ZKGrp_HisDpMny = FundHistory<TKXZKGroupDspMnyObj, trs_SERToGroupDspMny, keepDspMny,
                                         &TKXGroupFundRecvTarget::dRec_GnGrp_HisDpMnyRcd, groupops::kOpHisDpMny>;

// A whole dispatched-money record, or null.
std::unique_ptr<TKXZKGroupDspMnyObj> wholeDspMny(const TKXGONETSERObject* record) {
    if (!record || record->get_Type() != SER_TAG_SEQUENCE || BodyReader(record).count() < 7) return nullptr;
    auto r = trs_SERToGroupDspMny(record);
    if (!keepDspMny(*r)) return nullptr;
    return r;
}

class TXAct_ZKGrp_DspMnyOpe final : public FundMessage {
public:
    using FundMessage::FundMessage;
    // [S amount, S note, Sequence of the remaining parameters as Strings].
    bool do_SendTrs(const QStringList& p) override {
        if (p.size() < 2) return false;
        SequenceBuilder ids;
        for (const QString& id : p.mid(2)) ids.string(id);
        SequenceBuilder body;
        body.string(p[0]).string(p[1]).sequence(ids);
        return net::sendBody(sender_, NetSocket::Normal, groupops::kOpDspMny, body.build());
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto record = wholeDspMny(m.MSG_Body.get());
        if (!record) return kDropped;
        target_.dRec_GnGrp_DspMnyOpeOk(*record);
        return 0;
    }
};

class TXAct_ZKGrp_VdMnyOpeUser final : public FundMessage {
public:
    using FundMessage::FundMessage;
    bool do_SendTrs(const QStringList& p) override {
        return p.size() == 1 && TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, 0, groupops::kOpVdMnyOpe,
                                                          p.first(), int(K::String));
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto id = serString(m.MSG_Body.get());
        if (!id) return kDropped;
        target_.dRec_GnGrp_VdMnyOpeUser(*id);
        return 0;
    }
};

class TXAct_ZKGrp_DspMnyOthUs final : public FundMessage {
public:
    using FundMessage::FundMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendExact(groupops::kOpDspOthUs, p, {K::Boolean, K::String, K::Integer, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 grpid = r.integer(0);
        const TKXGONETSERObject* item = r.value(1);
        if (!r.ok() || grpid <= 0) return kDropped;
        const auto record = wholeDspMny(item);
        if (!record) return kDropped;
        target_.dRec_GnGrp_DspMnyOthUsOk(grpid, *record);
        return 0;
    }
};

}  // namespace

bool TKXGroupFundSender::dReq_GnGrp_SdMnyToGroup(qint32 mnytp, const QString& mycount, const QString& mynote,
                                                 qint32 grpid, qint32 opemark) {
    const QString amount = positiveAmount(mycount);
    if (amount.isEmpty() || grpid <= 0 || !isMark(opemark)) return false;
    return root_.do_SendTrs(2615, {num(mnytp), amount, mynote, num(grpid), num(opemark)});
}

bool TKXGroupFundSender::more(qint32 trsid, qint32 groupid, qint32 pgidx) {
    if (groupid <= 0 || pgidx < 0) return false;
    return root_.do_SendTrs(trsid, {num(groupid), num(pgidx)});
}

bool TKXGroupFundSender::dReq_GnGrp_DspMnyToUser(const QString& mycount, const QString& mynote,
                                                 const QStringList& uslist) {
    const QString amount = positiveAmount(mycount);
    if (amount.isEmpty()) return false;
    return root_.do_SendTrs(2621, QStringList{amount, mynote} + uslist);
}

bool TKXGroupFundSender::dSnd_GnGrp_DspMnyOthUs(bool isusid, const QString& touser, qint32 howcnt,
                                                const QString& dpnote) {
    if (touser.isEmpty() || howcnt <= 0) return false;
    return root_.do_SendTrs(2263, {TKXGONETUtils::crt_SERBooleanStrPmt(isusid), touser, num(howcnt), dpnote});
}

bool TKXGroupFundSender::dReq_GnGrp_VdMnyOpeUser(const QString& usid) {
    return !usid.isEmpty() && root_.do_SendTrs(2622, {usid});
}

void registerGroupFundMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGroupFundRecvTarget& target) {
    using T = TKXGroupFundRecvTarget;
    root.registerClassOf<TXAct_ZKGrp_GpFndChg>("TXAct_ZKGrp_GpFndChg", sender, target);
    root.registerClassOf<TXAct_ZKGrp_SdMnyToGp>("TXAct_ZKGrp_SdMnyToGp", sender, target);
    root.registerClassOf<FundError<&T::dRec_GnGrp_ErrUsSdMnyToGrp>>("TXAct_ZKGrp_ERRSdMnyToGp", sender, target);
    root.registerClassOf<TXAct_ZKGrp_HisRcMny>("TXAct_ZKGrp_HisRcMny", sender, target);
    root.registerClassOf<TXAct_ZKGrp_HisWnCnt>("TXAct_ZKGrp_HisWnCnt", sender, target);
    root.registerClassOf<TXAct_ZKGrp_HisBetRs>("TXAct_ZKGrp_HisBetRs", sender, target);
    root.registerClassOf<TXAct_ZKGrp_HisCumst>("TXAct_ZKGrp_HisCumst", sender, target);
    root.registerClassOf<TXAct_ZKGrp_HisDpMny>("TXAct_ZKGrp_HisDpMny", sender, target);
    root.registerClassOf<TXAct_ZKGrp_DspMnyOpe>("TXAct_ZKGrp_DspMnyOpe", sender, target);
    root.registerClassOf<TXAct_ZKGrp_VdMnyOpeUser>("TXAct_ZKGrp_VdMnyOpeUser", sender, target);
    root.registerClassOf<FundError<&T::dRec_GnGrp_ErrVdMnyOpeUser>>("TXAct_ZKGrp_ERRVdMnyOpeUser", sender, target);
    root.registerClassOf<FundError<&T::dRec_GnGrp_ErrDspMnyOpe>>("TXAct_ZKGrp_ERRDspMnyOpe", sender, target);
    root.registerClassOf<TXAct_ZKGrp_DspMnyOthUs>("TXAct_ZKGrp_DspMnyOthUs", sender, target);
    root.registerClassOf<FundError<&T::dRec_GnGrp_DspMnyOthUsErr>>("TXAct_ZKGrp_DspMnyOthUsERR", sender, target);
}
