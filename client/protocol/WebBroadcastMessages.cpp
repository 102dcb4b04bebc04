#include "WebBroadcastMessages.h"
#include "MessageParams.h"

#include "GameTrsBeans.h"

#include "client/net/BodyReader.h"
#include "client/net/BroadcastOps.h"

namespace {

using K = FieldKind;

class TXAct_DelNetBocRm final : public SingleSendMessage<broadcastops::kOpWebDelete, K::Integer> {
public:
    using SingleSendMessage::SingleSendMessage;
};
class TXAct_EdtRmDsc final : public FieldsSendMessage<broadcastops::kOpWebEditMessage, true, K::Integer, K::String> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};
class TXAct_MngRevkBCRM final : public FieldsSendMessage<broadcastops::kOpMngRevokeRoom, true, K::Integer, K::Integer> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

// 1181: [room id, game type, page address, room message].
class TXAct_CmInNetBocRm final : public TKXGONETTransActionBean {
public:
    explicit TXAct_CmInNetBocRm(TKXWebBocTarget& target) : target_(target) {}
    bool do_SendTrs(const QStringList&) override { return false; }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const qint32 chstype = r.integer(1);
        const QString neturl = r.string(2);
        const QString rmmsg = r.string(3);
        if (r.ok()) target_.doRec_CrtNetBocRm(rmid, chstype, neturl, rmmsg);
        return 0;
    }

private:
    TKXWebBocTarget& target_;
};

}  // namespace

bool TKXWebBocSender::doSnd_DelNetBocRm(qint32 rmid) { return root_.do_SendTrs(2061, {num(rmid)}); }

bool TKXWebBocSender::doSnd_EdtRmDsc(qint32 rmid, const QString& newmsg) {
    return root_.do_SendTrs(2062, {num(rmid), newmsg});
}

bool TKXWebBocSender::dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) {
    return root_.do_SendTrs(2015, {num(vrrmid), num(bcrmid)});
}

void registerWebBroadcastMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXWebBocTarget& target) {
    root.registerClassOf<TXAct_DelNetBocRm>("TXAct_DelNetBocRm", sender);
    root.registerClassOf<TXAct_EdtRmDsc>("TXAct_EdtRmDsc", sender);
    root.registerClassOf<TXAct_MngRevkBCRM>("TXAct_MngRevkBCRM", sender);
    root.registerClassOf<TXAct_CmInNetBocRm>("TXAct_CmInNetBocRm", target);
}
