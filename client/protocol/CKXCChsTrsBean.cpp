#include "CKXCChsTrsBean.h"

namespace {

using K = FieldKind;

// 20001 / operation 20003: the user applied to.
class TKXGONTAct_CChsGameApply final : public SingleSendMessage<20003, K::String> {
public:
    using SingleSendMessage::SingleSendMessage;
};

// 20040 / operation 20200: description, locked, password.
class TKXAct_CCHSCRTGMRM final : public FieldsSendMessage<20200, false, K::String, K::Boolean, K::String> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

// 20041 / operation 20210: description, voice, password, group, fee money
// type, fee amount.
class TKXAct_CCHSCRTSCLRM final
    : public FieldsSendMessage<20210, true, K::String, K::Boolean, K::String, K::Integer, K::Integer, K::Integer> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

// 20111 / operation 21100: description, guessing flag.
class TKXAct_CCCrtVRGmRm final : public FieldsSendMessage<21100, true, K::String, K::Boolean> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

}  // namespace

void registerCChsHallMessages(TKXGONETTransActionRoot& root, TKXCChsTrsBean& handler) {
    root.registerClassOf<TKXGONTAct_CChsGameApply>("TKXGONTAct_CChsGameApply", handler.sender());
    root.registerClassOf<TKXAct_CCHSCRTGMRM>("TKXAct_CCHSCRTGMRM", handler.sender());
    root.registerClassOf<TKXAct_CCHSCRTSCLRM>("TKXAct_CCHSCRTSCLRM", handler.sender());
    root.registerClassOf<TKXAct_CCCrtVRGmRm>("TKXAct_CCCrtVRGmRm", handler.sender());
}
