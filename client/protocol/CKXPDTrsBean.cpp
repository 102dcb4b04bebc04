#include "CKXPDTrsBean.h"

namespace {

using K = FieldKind;

// 40001 / operation 40001: the user applied to.
class TXAct_PD_GmApply final : public SingleSendMessage<40001, K::String> {
public:
    using SingleSendMessage::SingleSendMessage;
};

// 40018 / operation 40100: description, locked, password.
class TXAct_PD_CrtNGmRm final : public FieldsSendMessage<40100, false, K::String, K::Boolean, K::String> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

}  // namespace

void registerPDHallMessages(TKXGONETTransActionRoot& root, TKXPDTrsBean& handler) {
    root.registerClassOf<TXAct_PD_GmApply>("TXAct_PD_GmApply", handler.sender());
    root.registerClassOf<TXAct_PD_CrtNGmRm>("TXAct_PD_CrtNGmRm", handler.sender());
}
