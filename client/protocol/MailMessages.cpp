#include "MailMessages.h"
#include "MessageParams.h"
#include "TargetMessage.h"

#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/MailOps.h"

namespace {

using K = FieldKind;
using net::SequenceBuilder;

class MailMessage : public TargetMessage<TKXUsMailRecvTarget> {
public:
    using TargetMessage<TKXUsMailRecvTarget>::TargetMessage;

protected:
    // [first value, Sequence of the other parameters as Strings].
    bool sendFirstWithList(qint32 op, std::unique_ptr<TKXGONETSERObject> first, const QStringList& rest) const {
        SequenceBuilder ids;
        for (const QString& id : rest) ids.string(id);
        SequenceBuilder body;
        body.value(std::move(first)).sequence(ids);
        return net::sendBody(sender_, NetSocket::Normal, op, body.build());
    }
};

// A mail list: the records that are Sequences with an id; false when the
// item is not a list.
bool readMailList(const TKXGONETSERObject* value, TKXUsMailList& out) {
    if (!value || value->get_Type() != SER_TAG_SEQUENCE) return false;
    for (auto& mail : trs_SERToUsMailList(value))
        if (!mail->mail_id.isEmpty()) out.push_back(std::move(mail));
    return true;
}

class TXAct_SysMailList final : public MailMessage {
public:
    using MailMessage::MailMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendExact(mailops::kOpSysMailList, p, {K::String, K::Integer});
    }
};

class TXAct_SysMailDel final : public MailMessage {
public:
    using MailMessage::MailMessage;
    bool do_SendTrs(const QStringList& p) override {
        if (p.isEmpty()) return false;
        return sendFirstWithList(mailops::kOpSysMailDel,
                                 std::make_unique<TKXGONETSERBooleanObject>(p.first() != QStringLiteral("0")),
                                 p.mid(1));
    }
};

class TXAct_SysMailRcNw final : public MailMessage {
public:
    using MailMessage::MailMessage;
};

class TXAct_UMailIniFReq final : public MailMessage {
public:
    using MailMessage::MailMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(mailops::kOpFirstLists, p, K::String); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        if (r.count() < 5) return 0;
        TKXUsMailList lists[5];
        for (int i = 0; i < 5; ++i)
            if (!readMailList(r.value(i), lists[i])) return kDropped;
        target_.dRec_MailFstReq(lists[0], lists[1], lists[2], lists[3], lists[4]);
        return 0;
    }
};

class TXAct_UMailRqMLst final : public MailMessage {
public:
    using MailMessage::MailMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendExact(mailops::kOpMoreList, p, {K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 box = r.integer(0);
        TKXUsMailList list;
        if (!r.ok() || !isMailBox(box) || !readMailList(r.value(1), list)) return kDropped;
        target_.dRec_MailReqMore(box, list);
        return 0;
    }
};

class TXAct_UMailCrIf final : public MailMessage {
public:
    using MailMessage::MailMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendExact(mailops::kOpContent, p, {K::Integer, K::String, K::Boolean});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 code = r.integer(0);
        const qint32 box = r.integer(1);
        const QString id = r.string(2);
        const QString content = r.string(3);
        if (!r.ok()) return kDropped;
        target_.dRec_MailClrCont(code, box, id, content);
        return 0;
    }
};

class TXAct_UMailWtNew final : public MailMessage {
public:
    using MailMessage::MailMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendExact(mailops::kOpWrite, p, {K::Boolean, K::String, K::String, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 code = r.integer(0);
        const QString id = r.string(1);
        const bool bynick = r.boolean(2);
        const QString usid = r.string(3);
        const QString nick = r.string(4);
        const QString title = r.string(5);
        const QString content = r.string(6);
        if (!r.ok()) return kDropped;
        target_.dRec_MailSend(code, id, bynick, usid, nick, title, content);
        return 0;
    }
};

class TXAct_UMailNew final : public MailMessage {
public:
    using MailMessage::MailMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXUsMailInfo mail;
        mail.mail_id = r.string(0);
        mail.sdus_id = r.string(1);
        mail.sdus_nk = r.string(2);
        mail.rcus_id = r.string(3);
        mail.rcus_nk = r.string(4);
        mail.mail_datetm = r.string(5);
        mail.mail_title = r.string(6);
        mail.mail_drt = r.integer(7);
        mail.mail_kind = r.integer(8);
        mail.mail_cont = r.string(9);
        if (!r.ok() || mail.mail_id.isEmpty() || !isMailBox(mail.mail_drt)) return kDropped;
        target_.dRec_MailNew(mail);
        return 0;
    }
};

// [code, box, mail id] answers.
template <void (TKXUsMailRecvTarget::*Call)(qint32, qint32, const QString&), qint32 Op>
class BoxMailAnswer final : public MailMessage {
public:
    using MailMessage::MailMessage;
    bool do_SendTrs(const QStringList& p) override { return sendExact(Op, p, {K::Integer, K::String}); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 code = r.integer(0);
        const qint32 box = r.integer(1);
        const QString id = r.string(2);
        if (!r.ok()) return kDropped;
        (target_.*Call)(code, box, id);
        return 0;
    }
};
using TXAct_UMailDFav = BoxMailAnswer<&TKXUsMailRecvTarget::dRec_MailToFav, mailops::kOpToFav>;
using TXAct_UMailDRpt = BoxMailAnswer<&TKXUsMailRecvTarget::dRec_MailToRpt, mailops::kOpToRpt>;

class TXAct_UMailDelS final : public MailMessage {
public:
    using MailMessage::MailMessage;
    bool do_SendTrs(const QStringList& p) override {
        bool number = false;
        const qint32 box = p.isEmpty() ? 0 : p.first().toInt(&number);
        if (p.size() < 2 || !number) return false;
        return sendFirstWithList(mailops::kOpDelSel, std::make_unique<TKXGONETSERIntegerObject>(box), p.mid(1));
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 code = r.integer(0);
        const qint32 box = r.integer(1);
        // A refusal may come without the list.
        if (r.ok() && r.count() == 2) {
            target_.dRec_MailBoxSelDel(code, box, nullptr);
            return 0;
        }
        BodyReader ids = r.sequence(2);
        QStringList list;
        for (int i = 0; i < ids.count(); ++i) list << ids.string(i);
        if (!r.ok()) return kDropped;
        target_.dRec_MailBoxSelDel(code, box, &list);
        return 0;
    }
};

class TXAct_UMailDelDir final : public MailMessage {
public:
    using MailMessage::MailMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(mailops::kOpDelAll, p, K::Integer); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 code = r.integer(0);
        const qint32 box = r.integer(1);
        if (!r.ok()) return kDropped;
        target_.dRec_MailBoxAllDel(code, box);
        return 0;
    }
};

// Registered for 2058 only to receive the result: the sender builds the frame.
class TXAct_UMailGrp final : public MailMessage {
public:
    using MailMessage::MailMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 code = r.integer(0);
        const qint32 count = r.integer(1);
        if (!r.ok()) return kDropped;
        target_.dRec_GrpMultMail(code, count);
        return 0;
    }
};

class TXAct_UMailBeRd final : public MailMessage {
public:
    using MailMessage::MailMessage;
    bool do_SendTrs(const QStringList& p) override { return sendExact(mailops::kOpBeRead, p, {K::Integer, K::String}); }
};

}  // namespace

void TKXMailSender::dSnd_MailFstReq() { root_.do_SendTrs(2050, {selfid_()}); }

bool TKXMailSender::dSnd_MailReqMore(qint32 maildir, qint32 pageidx) {
    return root_.do_SendTrs(2051, {num(maildir), num(pageidx)});
}

bool TKXMailSender::dSnd_MailClrCont(qint32 maildir, const QString& mailid, bool isreaded) {
    return root_.do_SendTrs(2052, {num(maildir), mailid, flag(isreaded)});
}

bool TKXMailSender::dSnd_MailSend(bool isusnick, const QString& dstuser, const QString& mailtitle,
                                  const QString& mailcont) {
    return root_.do_SendTrs(2053, {flag(isusnick), dstuser, mailtitle, mailcont});
}

bool TKXMailSender::dSnd_MailToFav(qint32 maildir, const QString& mailid) {
    return root_.do_SendTrs(2054, {num(maildir), mailid});
}

bool TKXMailSender::dSnd_MailToRpt(qint32 maildir, const QString& mailid) {
    return root_.do_SendTrs(2055, {num(maildir), mailid});
}

void TKXMailSender::dSnd_MailBoxSelDel(qint32 maildir, const QStringList& mailidlst) {
    root_.do_SendTrs(2056, QStringList{num(maildir)} + mailidlst);
}

bool TKXMailSender::dSnd_MailBoxAllDel(qint32 maildir) { return root_.do_SendTrs(2057, {num(maildir)}); }

bool TKXMailSender::dSnd_UMailBeRd(qint32 maildir, const QString& mailid) {
    return root_.do_SendTrs(2059, {num(maildir), mailid});
}

bool TKXMailSender::dSnd_GrpMultMail(const QString& mailtitle, const QString& mailcont, const QStringList& usidlst,
                                     const QStringList& usnklst) {
    if (usidlst.isEmpty() && usnklst.isEmpty()) return false;
    SequenceBuilder ids, nicks;
    for (const QString& id : usidlst) ids.string(id);
    for (const QString& nick : usnklst) nicks.string(nick);
    SequenceBuilder body;
    body.string(mailtitle).string(mailcont).sequence(ids).sequence(nicks);
    return net::sendBody(sender_, NetSocket::Normal, mailops::kOpGroupMail, body.build());
}

void registerMailMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXUsMailRecvTarget& target) {
    root.registerClassOf<TXAct_SysMailList>("TXAct_SysMailList", sender, target);
    root.registerClassOf<TXAct_SysMailDel>("TXAct_SysMailDel", sender, target);
    root.registerClassOf<TXAct_SysMailRcNw>("TXAct_SysMailRcNw", sender, target);
    root.registerClassOf<TXAct_UMailIniFReq>("TXAct_UMailIniFReq", sender, target);
    root.registerClassOf<TXAct_UMailRqMLst>("TXAct_UMailRqMLst", sender, target);
    root.registerClassOf<TXAct_UMailCrIf>("TXAct_UMailCrIf", sender, target);
    root.registerClassOf<TXAct_UMailWtNew>("TXAct_UMailWtNew", sender, target);
    root.registerClassOf<TXAct_UMailNew>("TXAct_UMailNew", sender, target);
    root.registerClassOf<TXAct_UMailDFav>("TXAct_UMailDFav", sender, target);
    root.registerClassOf<TXAct_UMailDRpt>("TXAct_UMailDRpt", sender, target);
    root.registerClassOf<TXAct_UMailDelS>("TXAct_UMailDelS", sender, target);
    root.registerClassOf<TXAct_UMailDelDir>("TXAct_UMailDelDir", sender, target);
    root.registerClassOf<TXAct_UMailGrp>("TXAct_UMailGrp", sender, target);
    root.registerClassOf<TXAct_UMailBeRd>("TXAct_UMailBeRd", sender, target);
}
