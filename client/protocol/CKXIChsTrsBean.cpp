#include "CKXIChsTrsBean.h"

namespace {

using K = FieldKind;

// 30001 / operation 30003: the user applied to.
class TKXGONTAct_IChsGameApply final : public SingleSendMessage<30003, K::String> {
public:
    using SingleSendMessage::SingleSendMessage;
};

// 30040 / operation 30200: description, locked, password.
class TKXAct_ICHSCRTGMRM final : public FieldsSendMessage<30200, false, K::String, K::Boolean, K::String> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

// 30041 / operation 30210: description, voice, password, group, fee money
// type, fee amount.
class TKXAct_ICHSCRTSCLRM final
    : public FieldsSendMessage<30210, true, K::String, K::Boolean, K::String, K::Integer, K::Integer, K::Integer> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

// 30111 / operation 31100: description, guessing flag.
class TKXAct_ICCrtVRGmRm final : public FieldsSendMessage<31100, true, K::String, K::Boolean> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

}  // namespace

void registerIChsHallMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& handler) {
    root.registerClassOf<TKXGONTAct_IChsGameApply>("TKXGONTAct_IChsGameApply", handler.sender());
    root.registerClassOf<TKXAct_ICHSCRTGMRM>("TKXAct_ICHSCRTGMRM", handler.sender());
    root.registerClassOf<TKXAct_ICHSCRTSCLRM>("TKXAct_ICHSCRTSCLRM", handler.sender());
    root.registerClassOf<TKXAct_ICCrtVRGmRm>("TKXAct_ICCrtVRGmRm", handler.sender());
}
