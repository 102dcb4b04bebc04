/*
 * Declares a single object that stands between the mail classes and the main window. It owns the
 * sender and the store, receives the server's replies as their target, and serves as host to both
 * the store and the dialog. Requests from the dialog pass straight through to the sender, while
 * replies are passed from the receive methods to the store. The store and the sender keep working
 * through this object, so it has to outlive their use.
 */
#pragma once

// The main window's mail: the store of the user's boxes, the mail senders
// and the mail dialog, and the main window as they reach it.

#include "client/mail/CDlgZKUserMail.h"
#include "client/model/TKXSysMailListMng.h"
#include "client/protocol/MailMessages.h"

#include <memory>

class TZKMForm;

// The item text role is inherited privately: only this class can pass itself on as TKXPropsTexts,
// which it does when it builds sysTexts_.
class TZKMFormMail final : public TKXUsMailHost,
                           public TKXUsMailRecvTarget,
                           public TDlgZKUserMailHost,
                           private TKXPropsTexts {
public:
    explicit TZKMFormMail(TZKMForm& form);
    // Copying is ruled out because the sender's id function and the store's host both point at
    // this very object; a copy would still be tied to the first one.
    TZKMFormMail(const TZKMFormMail&) = delete;
    TZKMFormMail& operator=(const TZKMFormMail&) = delete;

    // Registers the mail messages on the form's connection.
    void registerMessages();
    // The same object as mailStore(), for callers that hold this class and not the dialog's host
    // interface.
    TKXUsMailMng& store() { return *UsMail_Mnger; }
    // The mail dialog, made when there is none and the resources are loaded.
    TDlgZKUserMail* getOrCreateDialog();
    // Looks up the dialog without making one, so callers must be ready for null.
    TDlgZKUserMail* dialog() const;
    // The mail button: the dialog to the front, or shown centred.
    void doRBtn_Mail() override;
    // The write page addressed to an online user, unless he is blocked.
    void dotrs_ToWriteMail(const QString& usid);
    void dotrs_ToWriteMail_UsNick(const QString& usnick);

    // ---- TKXUsMailHost
    QString selfUserId() const override;
    QString selfUserNick() const override;
    bool isBlockedUser(const QString& usid) const override;
    void setRgtBtn_MailEnb(bool isenb) override;
    void setRgtBtn_Ope_Mail(bool isoristy) override;
    void setFsAtn_NewMail(bool isstart) override;
    bool openDialogOnNewMail() const override;
    QString get_NowDatetimeString() const override;
    // Goes through dialog(), not getOrCreateDialog(), so asking for the target never opens or
    // builds a window.
    TDlgZKUserMailTarget* getDlg_ZKUserMail() override { return dialog(); }
    TKXUsMailSends& mailSends() override { return *sender_; }
    // The same sender as mailSends(), but with its full type instead of the sending interface.
    TKXMailSender& mailSender() { return *sender_; }
    const TKXSysMailTexts& sysMailTexts() const override { return sysTexts_; }

    // ---- TKXUsMailRecvTarget
    void dRec_MailFstReq(const TKXUsMailList& rec, const TKXUsMailList& sys, const TKXUsMailList& grp,
                         const TKXUsMailList& fav, const TKXUsMailList& snd) override;
    void dRec_MailReqMore(qint32 maildir, const TKXUsMailList& mlist) override;
    void dRec_MailClrCont(qint32 retcode, qint32 maildir, const QString& mailid, const QString& mailcont) override;
    void dRec_MailSend(qint32 retcode, const QString& mailid, bool isusnick, const QString& dusid,
                       const QString& dusnick, const QString& mailtitle, const QString& mailcont) override;
    void dRec_MailNew(const TKXUsMailInfo& newmail) override;
    void dRec_MailToFav(qint32 retcode, qint32 maildir, const QString& mailid) override;
    void dRec_MailToRpt(qint32 retcode, qint32 maildir, const QString& mailid) override;
    void dRec_MailBoxSelDel(qint32 retcode, qint32 maildir, const QStringList* mailidlst) override;
    void dRec_MailBoxAllDel(qint32 retcode, qint32 maildir) override;
    void dRec_GrpMultMail(qint32 retcode, qint32 csmcount) override;

    // ---- TDlgZKUserMailHost
    TKXUsMailMng& mailStore() override { return *UsMail_Mnger; }
    bool selfIsManager() const override;
    QList<QImage> iconList() const override;
    void setOpenDialogOnNewMail(bool on) override;
    // This and the other dSnd_ methods pass their arguments on unchanged and give nothing back; a
    // result can only come in later through a dRec_ method.
    void dSnd_MailReqMore(qint32 maildir, qint32 pageidx) override { sender_->dSnd_MailReqMore(maildir, pageidx); }
    void dSnd_MailClrCont(qint32 maildir, const QString& mailid, bool isreaded) override {
        sender_->dSnd_MailClrCont(maildir, mailid, isreaded);
    }
    void dSnd_MailSend(bool isusnick, const QString& dstuser, const QString& title, const QString& cont) override {
        sender_->dSnd_MailSend(isusnick, dstuser, title, cont);
    }
    void dSnd_MailToFav(qint32 maildir, const QString& mailid) override { sender_->dSnd_MailToFav(maildir, mailid); }
    void dSnd_MailToRpt(qint32 maildir, const QString& mailid) override { sender_->dSnd_MailToRpt(maildir, mailid); }
    void dSnd_MailBoxSelDel(qint32 maildir, const QStringList& ids) override {
        sender_->dSnd_MailBoxSelDel(maildir, ids);
    }
    void dSnd_MailBoxAllDel(qint32 maildir) override { sender_->dSnd_MailBoxAllDel(maildir); }
    void dSnd_UMailBeRd(qint32 maildir, const QString& mailid) override { sender_->dSnd_UMailBeRd(maildir, mailid); }
    platform::WindowMessageReceiver& ZKMForm() override;

private:
    // Item lists of system mails named from the item catalogue.
    void parse_PropsCtListStr(const QString& propslist, QString& result) const override;
    // Expects a nickname that the caller has already checked for being empty or blocked where that
    // matters.
    void showWriteTo(const QString& usnick);

    // Held by reference, so the form must live longer than this object.
    TZKMForm& form_;
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The texts and the sender therefore exist before the store and are still there while
    // it is destroyed.
    TKXSysMailTexts sysTexts_;
    std::unique_ptr<TKXMailSender> sender_;
    std::unique_ptr<TKXUsMailMng> UsMail_Mnger;
};
