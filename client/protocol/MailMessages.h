#pragma once

// The mail messages: the user's mail boxes page by page, a mail's content,
// writing, favourites, reports, deletion, mails pushed by the server, the
// group manager's mass mail and the system-mail messages (which the client
// does not use). Received mails reach the mail store as copies it may keep.

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"
#include "client/social/CKXUserMail.h"

// The mail store as the received messages reach it.
class TKXUsMailRecvTarget {
public:
    virtual ~TKXUsMailRecvTarget() = default;
    virtual void dRec_MailFstReq(const TKXUsMailList& rec, const TKXUsMailList& sys, const TKXUsMailList& grp,
                                 const TKXUsMailList& fav, const TKXUsMailList& snd) = 0;
    virtual void dRec_MailReqMore(qint32 maildir, const TKXUsMailList& mlist) = 0;
    virtual void dRec_MailClrCont(qint32 retcode, qint32 maildir, const QString& mailid, const QString& mailcont) = 0;
    virtual void dRec_MailSend(qint32 retcode, const QString& mailid, bool isusnick, const QString& dusid,
                               const QString& dusnick, const QString& mailtitle, const QString& mailcont) = 0;
    virtual void dRec_MailNew(const TKXUsMailInfo& newmail) = 0;
    virtual void dRec_MailToFav(qint32 retcode, qint32 maildir, const QString& mailid) = 0;
    virtual void dRec_MailToRpt(qint32 retcode, qint32 maildir, const QString& mailid) = 0;
    // Null ids when the answer carried none.
    virtual void dRec_MailBoxSelDel(qint32 retcode, qint32 maildir, const QStringList* mailidlst) = 0;
    virtual void dRec_MailBoxAllDel(qint32 retcode, qint32 maildir) = 0;
    virtual void dRec_GrpMultMail(qint32 retcode, qint32 csmcount) = 0;
};

// The mail requests; each returns false when nothing was sent.
class TKXMailSender final : public TKXUsMailSends {
public:
    TKXMailSender(TKXGONETTransActionRoot& root, NetSender& sender, std::function<QString()> selfid)
        : root_(root), sender_(sender), selfid_(std::move(selfid)) {}

    void dSnd_MailFstReq() override;
    bool dSnd_MailReqMore(qint32 maildir, qint32 pageidx);
    bool dSnd_MailClrCont(qint32 maildir, const QString& mailid, bool isreaded);
    bool dSnd_MailSend(bool isusnick, const QString& dstuser, const QString& mailtitle, const QString& mailcont);
    bool dSnd_MailToFav(qint32 maildir, const QString& mailid);
    bool dSnd_MailToRpt(qint32 maildir, const QString& mailid);
    void dSnd_MailBoxSelDel(qint32 maildir, const QStringList& mailidlst) override;
    bool dSnd_MailBoxAllDel(qint32 maildir);
    bool dSnd_UMailBeRd(qint32 maildir, const QString& mailid);
    // One mail to many group members; nothing without members.
    bool dSnd_GrpMultMail(const QString& mailtitle, const QString& mailcont, const QStringList& usidlst,
                          const QStringList& usnklst);

private:
    TKXGONETTransActionRoot& root_;
    NetSender& sender_;
    std::function<QString()> selfid_;
};

void registerMailMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXUsMailRecvTarget& target);
