#include "QPListMessages.h"
#include "MessageParams.h"

#include "client/model/TXZKQPListInfo.h"
#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/model/GameTypes.h"
#include "client/net/RecordListOps.h"

#include <memory>
#include <vector>

namespace {

using K = FieldKind;

constexpr qint32 kTrsUsList = 411;
constexpr qint32 kTrsUsInfo = 412;
constexpr qint32 kTrsRmList = 413;
constexpr qint32 kTrsRmInfo = 414;
constexpr qint32 kBoxSeconds = 20;

// The entries of a list element; none when the element is missing.
struct DecodedList {
    std::vector<std::unique_ptr<TXZKQPListInfo>> owned;
    QList<const TXZKQPListInfo*> view;
    bool present = false;

    explicit DecodedList(const TKXGONETSERObject* list) {
        if (!list) return;
        present = true;
        owned = trs_SERToQPListInfoList(list);
        for (const auto& e : owned) view << e.get();
    }
    const QList<const TXZKQPListInfo*>* get() const { return present ? &view : nullptr; }
};

}  // namespace

// ---- messages

qint32 TXAct_ALLCP_USQPList::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const QString usid = r.string(0);
    const qint32 chstype = r.integer(1);
    if (!r.ok()) return 0;
    const DecodedList list(r.has(2) ? r.value(2) : nullptr);
    handler().dRec_QPALL_UsQpList(usid, chstype, list.get());
    return 0;
}

bool TXAct_ALLCP_USQPList::do_SendTrs(const QStringList& parmeters) {
    return sendList(recordlistops::kOpUserList, parmeters, {K::String, K::Integer, K::Integer});
}

qint32 TXAct_ALLCP_USQPInfo::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 chstype = r.integer(0);
    const QString qpinfo = r.string(1);
    if (r.ok()) handler().dRec_QPALL_UsQpInfo(chstype, qpinfo);
    return 0;
}

bool TXAct_ALLCP_USQPInfo::do_SendTrs(const QStringList& parmeters) {
    return sendList(recordlistops::kOpUserRecord, parmeters, {K::Integer, K::String});
}

qint32 TXAct_ALLCP_RMQPList::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 chstype = r.integer(0);
    const qint32 schkey = r.integer(1);
    const QString schval = r.string(2);
    const qint32 rmid = r.integer(3);
    if (!r.ok()) return 0;
    const DecodedList list(r.has(4) ? r.value(4) : nullptr);
    handler().dRec_QPALL_RmQpList(chstype, schkey, schval, rmid, list.get());
    return 0;
}

bool TXAct_ALLCP_RMQPList::do_SendTrs(const QStringList& parmeters) {
    return sendList(recordlistops::kOpRoomList, parmeters, {K::Integer, K::Integer, K::String, K::Integer, K::Integer});
}

qint32 TXAct_ALLCP_RMQPInfo::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 chstype = r.integer(0);
    const qint32 rmid = r.integer(1);
    const QString qpinfo = r.string(2);
    if (r.ok()) handler().dRec_QPALL_RmQpInfo(chstype, rmid, qpinfo);
    return 0;
}

bool TXAct_ALLCP_RMQPInfo::do_SendTrs(const QStringList& parmeters) {
    return sendList(recordlistops::kOpRoomRecord, parmeters, {K::Integer, K::Integer, K::String});
}

void registerQPListMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler) {
    root.registerClassOf<TXAct_ALLCP_USQPList>("TXAct_ALLCP_USQPList", handler);
    root.registerClassOf<TXAct_ALLCP_USQPInfo>("TXAct_ALLCP_USQPInfo", handler);
    root.registerClassOf<TXAct_ALLCP_RMQPList>("TXAct_ALLCP_RMQPList", handler);
    root.registerClassOf<TXAct_ALLCP_RMQPInfo>("TXAct_ALLCP_RMQPInfo", handler);
}

// ---- the handler's senders and receivers

void TKXGnrlTrsBean::dSnd_QPALL_UsQpList(const QString& usid, qint32 chstype, qint32 pgidx) {
    sendTrs(kTrsUsList, {usid, num(chstype), num(pgidx)});
}

void TKXGnrlTrsBean::dSnd_QPALL_UsQpInfo(qint32 chstype, const QString& qpseqid) {
    sendTrs(kTrsUsInfo, {num(chstype), qpseqid});
}

void TKXGnrlTrsBean::dSnd_QPALL_RmQpList(qint32 chstype, qint32 schkey, const QString& schval, qint32 rmid,
                                         qint32 pgidx) {
    sendTrs(kTrsRmList, {num(chstype), num(schkey), schval, num(rmid), num(pgidx)});
}

void TKXGnrlTrsBean::dSnd_QPALL_RmQpInfo(qint32 chstype, qint32 rmid, const QString& qpseqid) {
    sendTrs(kTrsRmInfo, {num(chstype), num(rmid), qpseqid});
}

void TKXGnrlTrsBean::dRec_QPALL_UsQpList(const QString& usid, qint32 chstype,
                                         const QList<const TXZKQPListInfo*>* qplist) {
    if (!qplist || qplist->isEmpty())
        form_.Show_KXFMsgDlg(texts_.text(QStringLiteral("MSG_NOQPLISTINFO")), kBoxSeconds, false);
    if (chstype != kChessTypeDraughts) return;
    if (TKXQPListTarget* target = form_.qpListTarget()) target->dRec_UsQpList(usid, qplist);
}

void TKXGnrlTrsBean::dRec_QPALL_UsQpInfo(qint32 chstype, const QString& qpinfo) {
    if (chstype != kChessTypeDraughts) return;
    if (TKXQPListTarget* target = form_.qpListTarget()) target->dRec_UsQpInfo(qpinfo);
}

void TKXGnrlTrsBean::dRec_QPALL_RmQpList(qint32 chstype, qint32 schkey, const QString& schval, qint32 rmid,
                                         const QList<const TXZKQPListInfo*>* qplist) {
    if (chstype != kChessTypeDraughts) return;
    if (TKXQPListTarget* target = form_.qpListTarget()) target->dRec_RmQpList(schkey, schval, rmid, qplist);
}

void TKXGnrlTrsBean::dRec_QPALL_RmQpInfo(qint32 chstype, qint32 rmid, const QString& qpinfo) {
    if (chstype != kChessTypeDraughts) return;
    if (TKXQPListTarget* target = form_.qpListTarget()) target->dRec_RmQpInfo(rmid, qpinfo);
}
