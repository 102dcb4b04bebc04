/*
 * Describes the two gomoku hall messages, an application and the creation of a room, by operation
 * number and field kinds, and registers both under their class names with the handler's sender.
 */
#include "CKXWZQTrsBean.h"

namespace {

using K = FieldKind;

// 50001 / operation 50001: the user applied to.
class TXAct_WZQ_GmApply final : public SingleSendMessage<50001, K::String> {
public:
    using SingleSendMessage::SingleSendMessage;
};

// 50020 / operation 50100: description, locked, password.
class TXAct_WZQ_CrtNGmRm final : public FieldsSendMessage<50100, false, K::String, K::Boolean, K::String> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

}  // namespace

void registerWZQHallMessages(TKXGONETTransActionRoot& root, TKXWZQTrsBean& handler) {
    root.registerClassOf<TXAct_WZQ_GmApply>("TXAct_WZQ_GmApply", handler.sender());
    root.registerClassOf<TXAct_WZQ_CrtNGmRm>("TXAct_WZQ_CrtNGmRm", handler.sender());
}
