#include "DiagramMessages.h"

#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/BodyReader.h"
#include "client/net/GroupOps.h"

namespace {

using K = FieldKind;

}  // namespace

qint32 TXAct_HAGPSmcDgm::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    TKXOrvanSmcDgm dgm;
    const qint32 todest = r.integer(0);
    dgm.sdgm_id = r.string(1);
    dgm.sdgm_usid = r.string(2);
    dgm.sdgm_chstype = r.integer(3);
    dgm.sdgm_qpinfo = r.string(4);
    dgm.sdgm_admkinfo = r.string(5);
    dgm.sdgm_note = r.string(6);
    if (r.ok()) handler().dRec_HGpSmcDgm(todest, dgm);
    return 0;
}

bool TXAct_HAGPSmcDgm::do_SendTrs(const QStringList& parmeters) {
    return sendList(groupops::kOpPostDiagram, parmeters,
                    {K::Integer, K::String, K::Integer, K::String, K::String, K::String});
}

void registerDiagramMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler) {
    root.registerClassOf<TXAct_HAGPSmcDgm>("TXAct_HAGPSmcDgm", handler);
}
