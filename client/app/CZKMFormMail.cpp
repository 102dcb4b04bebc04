/*
 * Joins the mail store, the mail sender and the mail dialog to the main window. Mail replies from
 * the connection enter through the dRec_ methods and go on to the store, except the group mail
 * reply, which goes to the group side. The store and the dialog are given this object as their
 * host, and its answers are empty or false while the user, hall or settings they come from do not
 * exist. registerMessages() has to run before those replies can reach this object.
 */
#include "CZKMFormMail.h"

#include "CZKMForm.h"
#include "CZKMFormEconomy.h"
#include "CZKMFormGroups.h"
#include "CZKMFormHall.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXUsPsCmdNote.h"

// The store is made last because it receives this object as its host, and mailSends() and
// sysMailTexts() need sender_ and sysTexts_ to exist by then. The sender gets a function instead
// of a fixed id, so a user who logs in later is picked up at the time of the call.
TZKMFormMail::TZKMFormMail(TZKMForm& form)
    : form_(form),
      sysTexts_{form.langTexts(), *this},
      sender_(std::make_unique<TKXMailSender>(form.trsRoot(), form.connection(), [this] { return selfUserId(); })),
      UsMail_Mnger(std::make_unique<TKXUsMailMng>(*this)) {}

void TZKMFormMail::registerMessages() { registerMailMessages(form_.trsRoot(), form_.connection(), *this); }

TDlgZKUserMail* TZKMFormMail::dialog() const {
    return form_.dialogs().getDlg_As<TDlgZKUserMail>(TDlgZKUserMail::kDialogKind);
}

TDlgZKUserMail* TZKMFormMail::getOrCreateDialog() {
    if (!form_.RES_MIX) return nullptr;  // the dialog draws with the loaded resources
    // The maker function is handed over for the case that no dialog of this kind exists yet; an
    // existing one is returned as it is.
    return form_.dialogs().getDlg_OrCreate<TDlgZKUserMail>(TDlgZKUserMail::kDialogKind, [this] {
        return std::make_unique<TDlgZKUserMail>(form_.uiContext(), form_.queryBoxes(), *this);
    });
}

// The new-mail signal is stopped first, so it ends even when the resources are not loaded and no
// dialog can be shown.
void TZKMFormMail::doRBtn_Mail() {
    form_.setFsAtn_NewMail(false);
    if (TDlgZKUserMail* dlg = getOrCreateDialog()) form_.dialogs().showDlg_InRestore(dlg);
}

// Common last step of both dotrs_ methods. The dialog is brought up before it is switched to the
// write page, and without resources only the new-mail signal changes.
void TZKMFormMail::showWriteTo(const QString& usnick) {
    form_.setFsAtn_NewMail(false);
    TDlgZKUserMail* dlg = getOrCreateDialog();
    if (!dlg) return;
    form_.dialogs().showDlg_InRestore(dlg);
    dlg->doShow_WriteToUser(usnick);
}

// Needs the hall's entry for the user, because the mail is addressed by nickname and only the id
// is given. Without a hall, or with an id the hall does not know, nothing happens.
void TZKMFormMail::dotrs_ToWriteMail(const QString& usid) {
    TFrameHall* hall = form_.hallFrame();
    const TKXGoUserInfo* user = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    if (!user) return;
    // A blocked user gets a note box in place of the write page, and the new-mail signal stays as
    // it was.
    if (isBlockedUser(usid)) {
        form_.Show_KXFMsgDlg(get_UsPsCmdNote(form_.langTexts(), usid, user->user_nickname, QStringLiteral("ps_01")));
        return;
    }
    showWriteTo(user->user_nickname);
}

// Takes the nickname as given, without a hall lookup, so the addressee need not be online. An
// empty nickname is ignored.
void TZKMFormMail::dotrs_ToWriteMail_UsNick(const QString& usnick) {
    if (!usnick.isEmpty()) showWriteTo(usnick);
}

// ---- TKXUsMailHost

QString TZKMFormMail::selfUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }

QString TZKMFormMail::selfUserNick() const { return form_.USER_INFO ? form_.USER_INFO->user_nickname : QString(); }

bool TZKMFormMail::isBlockedUser(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->get_UserInfo_InPS(usid) != nullptr;
}

void TZKMFormMail::setRgtBtn_MailEnb(bool isenb) { form_.setRgtBtn_MailEnb(isenb); }
void TZKMFormMail::setRgtBtn_Ope_Mail(bool isoristy) { form_.setRgtBtn_Ope_Mail(isoristy); }
void TZKMFormMail::setFsAtn_NewMail(bool isstart) { form_.setFsAtn_NewMail(isstart); }

bool TZKMFormMail::openDialogOnNewMail() const { return form_.SETTING_DIC && form_.SETTING_DIC->INFO_SYS_NMAILADLG; }

void TZKMFormMail::setOpenDialogOnNewMail(bool on) {
    // Without settings the choice is dropped; otherwise it is saved at once, so
    // openDialogOnNewMail() and the stored settings agree.
    if (!form_.SETTING_DIC) return;
    form_.SETTING_DIC->INFO_SYS_NMAILADLG = on;
    form_.SETTING_DIC->saveSettingInfo();
}

QString TZKMFormMail::get_NowDatetimeString() const { return TKXGoUtils::get_NowDatetimeString(form_.clock()); }

bool TZKMFormMail::selfIsManager() const { return form_.USER_INFO && form_.USER_INFO->ustype_CanMnyZKCntRm(); }

QList<QImage> TZKMFormMail::iconList() const { return form_.hallSide().IMGLIST_ICONS(); }

platform::WindowMessageReceiver& TZKMFormMail::ZKMForm() { return form_; }

// ---- Received messages, handed to the store

void TZKMFormMail::dRec_MailFstReq(const TKXUsMailList& rec, const TKXUsMailList& sys, const TKXUsMailList& grp,
                                   const TKXUsMailList& fav, const TKXUsMailList& snd) {
    UsMail_Mnger->dNtRec_FstMailLst(rec, sys, grp, fav, snd);
}

void TZKMFormMail::dRec_MailReqMore(qint32 maildir, const TKXUsMailList& mlist) {
    UsMail_Mnger->dNtRec_MoreMailLst(maildir, mlist);
}

void TZKMFormMail::dRec_MailClrCont(qint32 retcode, qint32 maildir, const QString& mailid, const QString& mailcont) {
    UsMail_Mnger->dNtRec_MailContInfo(retcode, maildir, mailid, mailcont);
}

void TZKMFormMail::dRec_MailSend(qint32 retcode, const QString& mailid, bool isusnick, const QString& dusid,
                                 const QString& dusnick, const QString& mailtitle, const QString& mailcont) {
    UsMail_Mnger->dNtRec_MailWrite(retcode, mailid, isusnick, dusid, dusnick, mailtitle, mailcont);
}

void TZKMFormMail::dRec_MailNew(const TKXUsMailInfo& newmail) { UsMail_Mnger->dNtRec_NewMail(newmail); }

void TZKMFormMail::dRec_MailToFav(qint32 retcode, qint32 maildir, const QString& mailid) {
    UsMail_Mnger->dNtRec_MailToFav(retcode, maildir, mailid);
}

void TZKMFormMail::dRec_MailToRpt(qint32 retcode, qint32 maildir, const QString& mailid) {
    UsMail_Mnger->dNtRec_MailToRpt(retcode, maildir, mailid);
}

void TZKMFormMail::dRec_MailBoxSelDel(qint32 retcode, qint32 maildir, const QStringList* mailidlst) {
    UsMail_Mnger->dNtRec_MailBoxSelDel(retcode, maildir, mailidlst);
}

void TZKMFormMail::dRec_MailBoxAllDel(qint32 retcode, qint32 maildir) {
    UsMail_Mnger->dNtRec_MailBoxAllDel(retcode, maildir);
}

void TZKMFormMail::dRec_GrpMultMail(qint32 retcode, qint32 csmcount) {
    // Group mail has no place in the mail store; the reply is dropped when there is no group side.
    if (form_.groups()) form_.groups()->dRec_GrpMultMail(retcode, csmcount);
}

void TZKMFormMail::parse_PropsCtListStr(const QString& propslist, QString& result) const {
    // Asks only for an economy side that already exists. The result is overwritten in either case,
    // with an empty string when there is none.
    const TZKMFormEconomy* economy = form_.economyIfMade();
    result = economy ? economy->props().parse_PropsCtListStr(propslist) : QString();
}
