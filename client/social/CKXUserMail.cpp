/*
 * Keeps the user's mails in numbered boxes and follows the server's replies and notices. A box
 * holds a list of ids for the order and a map that owns the mails under those ids, so a change to
 * one usually needs the matching change to the other. set_SelfMailUser asks for the first mails of
 * a new user, and dNtRec_FstMailLst fills the boxes from the answer. Later pages are added at the
 * back, new and sent mails at the front. The dNtRec_ methods also pass results to the mail dialog
 * if it is open, which gets references to mails the boxes still own.
 */
#include "CKXUserMail.h"

#include "client/model/TKXSysMailListMng.h"
#include "platform/LanguageTexts.h"

#include <QSet>

#include <algorithm>
#include <limits>

// Makes the mail to be kept from a received record: kind 2 gets its title, sender and content as
// display texts, kind 3 has its sender name split. The source must still hold the raw title, as
// that becomes mail_systitle.
TKXUsMailInfo::TKXUsMailInfo(const TKXUsMailInfo& source, const TKXSysMailTexts& texts) : TKXUsMailInfo(source) {
    mail_systitle = source.mail_title;
    mail_grpsdus.clear();
    // Notes whether the content came along with the record; set_MailCont does not touch this flag.
    is_rccont = !source.mail_cont.isEmpty();
    if (mail_kind == 2) {
        set_SysMailTitle(texts.lang);
        set_MailCont(texts, source.mail_cont);
    } else if (mail_kind == 3) {
        set_GroupSdUser();
    }
}

// Overwrites the sender's id and nick with a fixed caption. Checks on the real sender therefore
// have to use the received record, not the kept copy.
void TKXUsMailInfo::set_SysMailTitle(const platform::LanguageTexts& lang) {
    sdus_id = lang.text(QStringLiteral("SMIL_CAP"));
    sdus_nk = sdus_id;
    mail_title = TKXSysMailListMng::SMail_MTitle(lang, mail_systitle);
}

void TKXUsMailInfo::set_MailCont(const TKXSysMailTexts& texts, const QString& content) {
    mail_cont = content;
    // Content shorter than 8 characters, or of a mail of another kind, is kept as received. The
    // raw mail_systitle goes along, which is why it is stored beside the translated title.
    if (content.size() >= 8 && mail_kind == 2)
        mail_cont = TKXSysMailListMng::SMail_MCont(texts, mail_systitle, content);
}

void TKXUsMailInfo::set_GroupSdUser() {
    // The nick may carry two names around the character U+0001. "A", U+0001, "B" becomes the nick
    // "B" and the sender text "B < A >". The nick loses its separator, so a second call would
    // reduce the sender text to "B".
    const qsizetype sep = sdus_nk.indexOf(QChar(0x0001));
    if (sep < 0) {
        mail_grpsdus = sdus_nk;
        return;
    }
    const QString before = sdus_nk.left(sep);
    sdus_nk = sdus_nk.mid(sep + 1);
    mail_grpsdus = sdus_nk + QStringLiteral(" < ") + before + QStringLiteral(" >");
}

// ---- TKXUsMailMng

namespace {

constexpr qint32 kErrNoUser = 17100;
constexpr qint32 kErrBeReported = 17101;
constexpr qint32 kErrGroupEmpty = 17102;
constexpr qint32 kKindUser = 1;

// Gives mailIds something lasting to refer to when the box number is not valid.
const std::deque<QString> kNoIds;

}  // namespace

TKXUsMailMng::TKXUsMailMng(TKXUsMailHost& host) : host_(host) { ini_MailMng(); }

// Box numbers start at 1, array slots at 0. A number that is not a box gives null, which callers
// have to check.
TKXUsMailMng::Box* TKXUsMailMng::box(qint32 maildir) { return isMailBox(maildir) ? &boxes_[maildir - 1] : nullptr; }

const TKXUsMailMng::Box* TKXUsMailMng::box(qint32 maildir) const {
    return isMailBox(maildir) ? &boxes_[maildir - 1] : nullptr;
}

// Destroys the mails, so pointers to them become invalid. The page index and the complete flag are
// not reset here.
void TKXUsMailMng::clrMailBox_All() {
    for (Box& b : boxes_) {
        b.ids.clear();
        b.map.clear();
    }
}

void TKXUsMailMng::ini_MailMng() {
    clrMailBox_All();
    for (Box& b : boxes_) {
        b.pgidx = 0;
        // A box counts as complete until a page with further mails to follow says otherwise. An
        // empty first list changes nothing, so such a box stays complete.
        b.isovrq = true;
    }
    boxes_[kMailRpt - 1].isovrq = false;
    newMail_Drt = 1;
    isfst_reqOver = false;
    clearNewMailObj();
}

// For the same user the boxes are kept and nothing is requested. For another user the mail button
// stays off until dNtRec_FstMailLst turns it on.
void TKXUsMailMng::set_SelfMailUser() {
    const QString usid = host_.selfUserId();
    if (mailmng_usid == usid) {
        host_.setRgtBtn_MailEnb(true);
        return;
    }
    // Without an earlier user the boxes are still as the constructor set them, so a reset is
    // needed only on a change of user.
    if (!mailmng_usid.isEmpty()) ini_MailMng();
    mailmng_usid = usid;
    host_.setRgtBtn_MailEnb(false);
    host_.mailSends().dSnd_MailFstReq();
}

void TKXUsMailMng::Add_OneBoxList(qint32 maildir, const TKXUsMailList& list, bool firstpage,
                                  QList<const TKXUsMailInfo*>* added) {
    Box* b = box(maildir);
    if (!b || (firstpage && list.empty())) return;
    const qsizetype n = qsizetype(list.size());
    QStringList blocked;
    for (const auto& record : list) {
        // A mail already in the box is kept and the received one dropped. This also catches an id
        // that occurs twice in the same page.
        if (!record || record->mail_id.isEmpty() || b->map.contains(record->mail_id)) continue;
        // Blocked senders are filtered in the kMailRec box only. Their ids are collected so that
        // one request after the loop deletes them together.
        if (maildir == kMailRec && host_.isBlockedUser(record->sdus_id)) {
            blocked << record->mail_id;
            continue;
        }
        auto copy = std::make_unique<TKXUsMailInfo>(*record, host_.sysMailTexts());
        // The pointer is taken before the mail moves into the map. Moving the unique_ptr leaves
        // the mail at its address, so the pointer stays valid.
        if (added) added->append(copy.get());
        b->ids.push_back(copy->mail_id);
        if (!record->is_readed) {
            // A later unread mail overwrites this, so after the first lists newMail_Drt is the
            // last box that has an unread mail.
            newMail_Drt = maildir;
            isfst_FstNewMail = true;
        }
        b->map.insert_or_assign(copy->mail_id, std::move(copy));
    }
    // Skipped records count too: with index 20, a page of 10 records of which 2 are already known
    // gives 30, though only 8 mails are added. The sum is capped instead of overflowing.
    b->pgidx = qint32(std::min<qint64>(qint64(b->pgidx) + n, std::numeric_limits<qint32>::max()));
    // A page that is not full is taken as the last one.
    b->isovrq = n < kPageSize;
    if (!blocked.isEmpty()) host_.mailSends().dSnd_MailBoxSelDel(kMailRec, blocked);
}

void TKXUsMailMng::dNtRec_FstMailLst(const TKXUsMailList& rec, const TKXUsMailList& sys, const TKXUsMailList& grp,
                                     const TKXUsMailList& fav, const TKXUsMailList& snd) {
    isfst_reqOver = true;
    // Has to be cleared before the loop, because Add_OneBoxList sets it on an unread mail and the
    // check below reads it.
    isfst_FstNewMail = false;
    const TKXUsMailList* lists[] = {&rec, &sys, &grp, &fav, &snd};
    // The position in the array is the box number minus 1, so the order of the five lists must not
    // change.
    for (qint32 i = 0; i < 5; ++i) Add_OneBoxList(i + 1, *lists[i], true, nullptr);
    host_.setRgtBtn_MailEnb(true);
    if (isfst_FstNewMail) host_.setRgtBtn_Ope_Mail(false);
}

void TKXUsMailMng::dNtRec_MoreMailLst(qint32 maildir, const TKXUsMailList& mlist) {
    if (!isMailBox(maildir)) return;
    QList<const TKXUsMailInfo*> added;
    // An empty page is not skipped here: it marks the box complete, and the dialog is told with an
    // empty list.
    Add_OneBoxList(maildir, mlist, false, &added);
    if (TDlgZKUserMailTarget* dlg = host_.getDlg_ZKUserMail()) dlg->dNtRec_MoreMailLst(maildir, added);
}

// A mail with the same id is replaced: its old place in the order goes first, so the id is not
// listed twice. The id is copied because the mail is moved away below.
void TKXUsMailMng::putFront(Box& b, std::unique_ptr<TKXUsMailInfo> mail) {
    const QString id = mail->mail_id;
    if (b.map.contains(id)) removeId(b, id);
    b.ids.push_front(id);
    b.map.insert_or_assign(id, std::move(mail));
}

// Changes only the order list. The mail stays in the map, and the caller has to replace or remove
// it there.
void TKXUsMailMng::removeId(Box& b, const QString& id) {
    const auto at = std::find(b.ids.begin(), b.ids.end(), id);
    if (at != b.ids.end()) b.ids.erase(at);
}

void TKXUsMailMng::Add_NewOneMail(std::unique_ptr<TKXUsMailInfo> mail) {
    Box* b = box(mail->mail_drt);
    if (!b) return;
    // The new mail is remembered by box and id, not by pointer, so newMail_Obj gives null once it
    // is gone. Both are read before the mail is moved into the box.
    newMail_Drt = -2;
    newMail_ObjDir = mail->mail_drt;
    newMail_ObjId = mail->mail_id;
    if (b->pgidx < std::numeric_limits<qint32>::max()) ++b->pgidx;
    putFront(*b, std::move(mail));
}

void TKXUsMailMng::dNtRec_NewMail(const TKXUsMailInfo& newmail) {
    // A mail without an id or a box cannot be kept or shown.
    if (newmail.mail_id.isEmpty() || !isMailBox(newmail.mail_drt)) return;
    if (host_.isBlockedUser(newmail.sdus_id)) {
        host_.mailSends().dSnd_MailBoxSelDel(newmail.mail_drt, {newmail.mail_id});
        return;
    }
    auto copy = std::make_unique<TKXUsMailInfo>(newmail, host_.sysMailTexts());
    copy->is_readed = false;
    copy->is_rccont = true;
    // Moving the unique_ptr below does not move the mail, so this reference still holds when the
    // dialog gets it.
    const TKXUsMailInfo& kept = *copy;
    const bool canshow = copy->can_AutoShowDlg();
    Add_NewOneMail(std::move(copy));
    if (TDlgZKUserMailTarget* dlg = host_.getDlg_ZKUserMail()) {
        dlg->dNtRec_NewMail(kept);
        // The open dialog has just been given the mail, so the marks set by Add_NewOneMail are
        // taken back. In the other two cases they stay.
        newMail_Drt = 1;
        clearNewMailObj();
    } else if (host_.openDialogOnNewMail() && canshow) {
        host_.doRBtn_Mail();
    } else {
        host_.setFsAtn_NewMail(true);
    }
}

void TKXUsMailMng::dNtRec_MailContInfo(qint32 retcode, qint32 maildir, const QString& mailid, const QString& mailcont) {
    TDlgZKUserMailTarget* dlg = host_.getDlg_ZKUserMail();
    TKXUsMailInfo* mail = retcode == 0 ? get_Mail(maildir, mailid) : nullptr;
    // The content is stored even when no dialog is open.
    if (mail) {
        mail->is_readed = true;
        mail->is_rccont = true;
        mail->set_MailCont(host_.sysMailTexts(), mailcont);
    }
    if (!dlg) return;
    if (mail)
        dlg->dNtRec_MailContInfo(*mail);
    else
        dlg->dNtRec_MailContInfo(retcode);
}

void TKXUsMailMng::dNtRec_MailWrite(qint32 retcode, const QString& mailid, bool, const QString& dusid,
                                    const QString& dusnick, const QString& mailtitle, const QString& mailcont) {
    TDlgZKUserMailTarget* dlg = host_.getDlg_ZKUserMail();
    // A sent mail without an id cannot be kept: the dialog keeps the text.
    if (retcode != 0 || mailid.isEmpty()) {
        // A reply with code 0 but no mail id is reported as -1, so the dialog does not take it for
        // a success.
        if (dlg) dlg->dNtRec_WritMail(retcode != 0 ? retcode : -1);
        return;
    }
    auto mail = std::make_unique<TKXUsMailInfo>();
    mail->mail_id = mailid;
    mail->sdus_id = host_.selfUserId();
    mail->sdus_nk = host_.selfUserNick();
    mail->rcus_id = dusid;
    mail->rcus_nk = dusnick;
    mail->mail_datetm = host_.get_NowDatetimeString();
    mail->mail_title = mailtitle;
    mail->mail_cont = mailcont;
    mail->is_readed = true;
    mail->mail_drt = kMailSnd;
    mail->mail_kind = kKindUser;
    mail->is_rccont = true;
    Box& b = boxes_[kMailSnd - 1];
    if (b.pgidx < std::numeric_limits<qint32>::max()) ++b.pgidx;
    const TKXUsMailInfo& kept = *mail;
    putFront(b, std::move(mail));
    if (dlg) dlg->dNtRec_WritMail(kept);
}

void TKXUsMailMng::dNtRec_MailToFav(qint32 retcode, qint32 maildir, const QString& mailid) {
    TDlgZKUserMailTarget* dlg = host_.getDlg_ZKUserMail();
    if (retcode != 0) {
        if (dlg) dlg->dNtRec_FavMail(retcode);
        return;
    }
    if (maildir < kMailRec || maildir > kMailGrp) return;
    Box& from = boxes_[maildir - 1];
    removeId(from, mailid);
    from.pgidx = std::max(0, from.pgidx - 1);
    auto found = from.map.find(mailid);
    if (found == from.map.end()) return;
    // The mail is taken out of the map entry first; erasing the entry would otherwise destroy it.
    std::unique_ptr<TKXUsMailInfo> mail = std::move(found->second);
    from.map.erase(found);
    mail->is_readed = true;
    mail->is_rccont = true;
    mail->mail_drt = kMailFav;
    Box& fav = boxes_[kMailFav - 1];
    const TKXUsMailInfo* kept = mail.get();
    // If the favourites already hold this id, their mail stays and the moved one is freed on
    // return. The dialog must then get the stored one.
    if (fav.map.contains(mailid)) {
        kept = fav.map.at(mailid).get();
    } else {
        fav.ids.push_front(mailid);
        fav.map.insert_or_assign(mailid, std::move(mail));
    }
    if (dlg) dlg->dNtRec_FavMail(maildir, *kept);
}

void TKXUsMailMng::dNtRec_MailToRpt(qint32 retcode, qint32 maildir, const QString& mailid) {
    TDlgZKUserMailTarget* dlg = host_.getDlg_ZKUserMail();
    // A reported mail stays in its box and is only flagged; mails of other boxes are not looked
    // up.
    TKXUsMailInfo* mail =
        retcode == 0 && (maildir == kMailRec || maildir == kMailGrp) ? get_Mail(maildir, mailid) : nullptr;
    if (mail) mail->is_rpted = true;
    if (!dlg) return;
    if (mail)
        dlg->dNtRec_RptMail(maildir, *mail);
    else
        dlg->dNtRec_RptMail(retcode);
}

void TKXUsMailMng::dNtRec_MailBoxSelDel(qint32 retcode, qint32 maildir, const QStringList* mailidlst) {
    TDlgZKUserMailTarget* dlg = host_.getDlg_ZKUserMail();
    if (retcode != 0 || !mailidlst) {
        if (dlg) dlg->dNtRec_DelMailSel(retcode);
        return;
    }
    // The dialog is told before the mails are destroyed, so pointers it received earlier are still
    // valid during this call.
    if (dlg) dlg->dNtRec_DelMailSel(maildir, *mailidlst);
    Box* b = box(maildir);
    if (!b) return;
    const QSet<QString> gone(mailidlst->begin(), mailidlst->end());
    b->ids.erase(std::remove_if(b->ids.begin(), b->ids.end(), [&](const QString& id) { return gone.contains(id); }),
                 b->ids.end());
    for (const QString& id : gone) b->map.erase(id);
    // Subtracts the whole list, including ids that were not kept here, such as blocked mails that
    // Add_OneBoxList had counted. Index 30 with 2 ids gives 28, and it does not fall below 0.
    b->pgidx = qint32(std::max<qint64>(0, qint64(b->pgidx) - mailidlst->size()));
}

// The emptied box counts as complete, with nothing further to load. Unlike the deletion of
// selected mails, the dialog is told only after the box is empty.
void TKXUsMailMng::dNtRec_MailBoxAllDel(qint32 retcode, qint32 maildir) {
    TDlgZKUserMailTarget* dlg = host_.getDlg_ZKUserMail();
    if (retcode != 0) {
        if (dlg) dlg->dNtRec_DelMailAllErr(retcode);
        return;
    }
    Box* b = box(maildir);
    if (!b) return;
    b->ids.clear();
    b->map.clear();
    b->pgidx = 0;
    b->isovrq = true;
    if (dlg) dlg->dNtRec_DelMailAll(maildir);
}

const std::deque<QString>& TKXUsMailMng::mailIds(qint32 maildir) const {
    const Box* b = box(maildir);
    return b ? b->ids : kNoIds;
}

const TKXUsMailInfo* TKXUsMailMng::get_Mail(qint32 maildir, const QString& mailid) const {
    const Box* b = box(maildir);
    if (!b) return nullptr;
    const auto found = b->map.find(mailid);
    return found == b->map.end() ? nullptr : found->second.get();
}

// Reuses the const lookup. Removing const is allowed because this object is not const here and the
// map owns mails that can be changed.
TKXUsMailInfo* TKXUsMailMng::get_Mail(qint32 maildir, const QString& mailid) {
    return const_cast<TKXUsMailInfo*>(std::as_const(*this).get_Mail(maildir, mailid));
}

const TKXUsMailInfo* TKXUsMailMng::newMail_Obj() const { return get_Mail(newMail_ObjDir, newMail_ObjId); }

qint32 TKXUsMailMng::pageIndex(qint32 maildir) const {
    const Box* b = box(maildir);
    return b ? b->pgidx : 0;
}

// A number that is not a box counts as not complete.
bool TKXUsMailMng::isComplete(qint32 maildir) const {
    const Box* b = box(maildir);
    return b && b->isovrq;
}

QString TKXUsMailMng::get_MailCtReqNote(qint32 maildir, qint32 mailcount) const {
    const platform::LanguageTexts& lang = host_.sysMailTexts().lang;
    QString note = lang.text(QStringLiteral("UMIL_MLCT"));
    // The number gets a space after it, so 12 is inserted as "12 ". The note on whether more mails
    // can be loaded follows only for a valid box.
    note.replace(QStringLiteral("%1%"), QString::number(mailcount) + u' ', Qt::CaseInsensitive);
    if (!isMailBox(maildir)) return note;
    return note + QStringLiteral(" ( ") +
           lang.text(isComplete(maildir) ? QStringLiteral("UMIL_ALOV") : QStringLiteral("UMIL_CNMR")) +
           QStringLiteral(" )");
}

QString TKXUsMailMng::get_NtErrMsg(const platform::LanguageTexts& lang, qint32 errcode) {
    switch (errcode) {
    case kErrNoUser: return lang.text(QStringLiteral("ERR_ZKCT_CTPSUSNTEXT"));
    case kErrBeReported: return lang.text(QStringLiteral("UMIL_ERR_BEPT"));
    case kErrGroupEmpty: return lang.text(QStringLiteral("UMIL_ERR_GPEM"));
    default: return {};
    }
}
