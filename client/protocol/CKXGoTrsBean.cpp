#include "CKXGoTrsBean.h"

namespace {

using K = FieldKind;

constexpr qint32 kTrsCrtVirtualRoom = 2001;

// 2001 / operation 1100: description, guessing flag.
class TKXGONTAct_CrtVirGmRm final : public FieldsSendMessage<1100, true, K::String, K::Boolean> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

}  // namespace

void TKXGoTrsBean::dts_GOAppCrtVRGmRm(const QString& rmdsc, bool isonlygs) {
    crtVirtualRoom(kTrsCrtVirtualRoom, rmdsc, isonlygs);
}

void registerGoHallMessages(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler) {
    root.registerClassOf<TKXGONTAct_CrtVirGmRm>("TKXGONTAct_CrtVirGmRm", handler.sender());
}
