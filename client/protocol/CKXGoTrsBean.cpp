#include "CKXGoTrsBean.h"

#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"

namespace {

using K = FieldKind;

constexpr qint32 kTrsCrtVirtualRoom = 2001;

// 2001 / operation 1100: description, guessing flag.
class TKXGONTAct_CrtVirGmRm final : public FieldsSendMessage<1100, true, K::String, K::Boolean> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

// Received (906): a watcher entered a room whose game has not started:
// room, the users in it, the room owner. Fewer than three elements are
// ignored.
class TKXGONTAct_RCGMRMRDY final : public TKXGONETTransActionBean {
public:
    explicit TKXGONTAct_RCGMRMRDY(TKXGoTrsBean& handler) : handler_(handler) {}
    bool do_SendTrs(const QStringList&) override { return false; }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 roomid = r.integer(0);
        const TKXGONETSERObject* users = r.value(1);
        const QString ownid = r.string(2);
        if (!r.ok() || users->get_Type() != SER_TAG_SEQUENCE) return 0;
        QStringList uslist;
        trs_SERToStrList(users, uslist);
        handler_.dotrs_GoCrtLkOnGmRmRDY(roomid, uslist, ownid);
        return 0;
    }

private:
    TKXGoTrsBean& handler_;
};

}  // namespace

void TKXGoTrsBean::dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) {
    if (opener_) opener_->dotrs_GoCrtLkOnGmRmRDY(roomid, uslist, ownid);
}

void TKXGoTrsBean::dts_GOAppCrtVRGmRm(const QString& rmdsc, bool isonlygs) {
    crtVirtualRoom(kTrsCrtVirtualRoom, rmdsc, isonlygs);
}

void registerGoHallMessages(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler) {
    root.registerClassOf<TKXGONTAct_CrtVirGmRm>("TKXGONTAct_CrtVirGmRm", handler.sender());
    root.registerClassOf<TKXGONTAct_RCGMRMRDY>("TKXGONTAct_RCGMRMRDY", handler);
}
