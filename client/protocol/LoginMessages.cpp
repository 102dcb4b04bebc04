#include "LoginMessages.h"

#include "client/net/BodyReader.h"
#include "client/net/HallOps.h"

namespace {

using K = FieldKind;

}  // namespace

qint32 TXAct_RQSPUSIF::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    if (const auto itmk = serInteger(recmsg.MSG_Body.get())) form().dts_Rec_SpUsRgsIf(*itmk);
    return 0;
}

bool TXAct_SPUSIF::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpProfile, parmeters,
                    {K::String, K::Integer, K::String, K::Integer, K::Integer, K::Integer, K::Integer, K::Integer,
                     K::Integer, K::Boolean, K::String});
}

qint32 TXAct_SPUSIFERR::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    if (const auto errcode = serInteger(recmsg.MSG_Body.get())) form().dts_Rec_SpUsRgsIf_Err(*errcode);
    return 0;
}

qint32 TXAct_UsCtDRgs::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    if (const auto retcode = serInteger(recmsg.MSG_Body.get())) handler().dRec_Grl_SckUsDoRgs(*retcode);
    return 0;
}

bool TXAct_UsCtDRgs::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpRegister, parmeters, {K::String, K::String, K::String});
}

qint32 TXAct_UsCptId::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    if (const auto issysrec = serBoolean(recmsg.MSG_Body.get())) handler().dRec_Grl_UsCmptId(*issysrec);
    return 0;
}

bool TXAct_UsCptId::do_SendTrs(const QStringList& parmeters) {
    return sendSingle(hallops::kOpComputerId, parmeters, K::String);
}

qint32 TXAct_SRVLSTUSCT::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader body(recmsg);
    if (!body.isSequence()) return 0;
    QList<SrvLstUsCount> srviflst;
    srviflst.reserve(body.count());
    for (int i = 0; i < body.count(); ++i) {
        // A record that cannot be read is left out.
        BodyReader record(body.value(i));
        const qint32 svid = record.integer(0);
        const qint32 usct = record.integer(1);
        if (record.ok()) srviflst.append({QString::number(svid), usct});
    }
    form().doNt_Rec_SrvLstUsCt(srviflst);
    return 0;
}

bool TXAct_SRVLSTUSCT::do_SendTrs(const QStringList& parmeters) {
    return sendSingle(hallops::kOpServerUserCounts, parmeters, K::Integer);
}

void registerLoginMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler) {
    root.registerClassOf<TXAct_RQSPUSIF>("TXAct_RQSPUSIF", handler);
    root.registerClassOf<TXAct_SPUSIF>("TXAct_SPUSIF", handler);
    root.registerClassOf<TXAct_SPUSIFERR>("TXAct_SPUSIFERR", handler);
    root.registerClassOf<TXAct_UsCtDRgs>("TXAct_UsCtDRgs", handler);
    root.registerClassOf<TXAct_UsCptId>("TXAct_UsCptId", handler);
    root.registerClassOf<TXAct_SRVLSTUSCT>("TXAct_SRVLSTUSCT", handler);
}
