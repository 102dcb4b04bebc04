#pragma once

// One mail of the user's mail boxes. Boxes: 1 inbox, 2 system, 3 group,
// 4 favourites, 5 sent, 6 reported. Kinds: 1 user, 2 system, 3 group.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

struct TKXSysMailTexts;
namespace platform {
class LanguageTexts;
}

class TKXUsMailInfo {
public:
    QString mail_id;
    QString sdus_id;
    QString sdus_nk;
    QString rcus_id;
    QString rcus_nk;
    QString mail_datetm;
    QString mail_systitle;
    QString mail_title;
    bool is_readed = false;
    bool is_rpted = false;
    qint32 mail_drt = 0;
    qint32 mail_kind = 0;
    QString mail_cont;
    bool is_rccont = false;
    QString mail_grpsdus;

    TKXUsMailInfo() = default;
    // The store's copy of a received mail: the title is kept as received, a
    // system mail gets its command's title and content, a group mail its
    // sender text.
    TKXUsMailInfo(const TKXUsMailInfo& source, const TKXSysMailTexts& texts);

    // Every mail but a system mail may open the mail dialog by itself.
    bool can_AutoShowDlg() const { return mail_kind != 2; }
    // The sender as shown: the group sender text for a group mail.
    QString get_MailSdUser() const { return mail_kind == 3 ? mail_grpsdus : sdus_nk; }
    // A group mail's sender "group<U+0001>nick" becomes the nick, shown as
    // "nick < group >"; without the separator the sender stays as it is.
    void set_GroupSdUser();
    // A system mail's sender is the system; its title is its command's title.
    void set_SysMailTitle(const platform::LanguageTexts& lang);
    // A system mail of 8 characters or more is built from its command's
    // template.
    void set_MailCont(const TKXSysMailTexts& texts, const QString& content);
};

// Mail box numbers.
enum TKXMailBox : qint32 { kMailRec = 1, kMailSys = 2, kMailGrp = 3, kMailFav = 4, kMailSnd = 5, kMailRpt = 6 };
inline bool isMailBox(qint32 box) { return box >= kMailRec && box <= kMailRpt; }

using TKXUsMailList = std::vector<std::unique_ptr<TKXUsMailInfo>>;

// The mail requests the store sends by itself.
class TKXUsMailSends {
public:
    virtual ~TKXUsMailSends() = default;
    virtual void dSnd_MailFstReq() = 0;
    virtual void dSnd_MailBoxSelDel(qint32 maildir, const QStringList& mailidlst) = 0;
};

// The mail dialog as the store tells it about the server's answers. A code
// form carries the result code of a failed (or empty) answer.
class TDlgZKUserMailTarget {
public:
    virtual ~TDlgZKUserMailTarget() = default;
    virtual void dNtRec_MoreMailLst(qint32 maildir, const QList<const TKXUsMailInfo*>& mails) = 0;
    virtual void dNtRec_NewMail(const TKXUsMailInfo& mail) = 0;
    virtual void dNtRec_MailContInfo(const TKXUsMailInfo& mail) = 0;
    virtual void dNtRec_MailContInfo(qint32 retcode) = 0;
    virtual void dNtRec_WritMail(const TKXUsMailInfo& mail) = 0;
    virtual void dNtRec_WritMail(qint32 retcode) = 0;
    virtual void dNtRec_FavMail(qint32 olddir, const TKXUsMailInfo& mail) = 0;
    virtual void dNtRec_FavMail(qint32 retcode) = 0;
    virtual void dNtRec_RptMail(qint32 maildir, const TKXUsMailInfo& mail) = 0;
    virtual void dNtRec_RptMail(qint32 retcode) = 0;
    // Told while the deleted records still exist.
    virtual void dNtRec_DelMailSel(qint32 maildir, const QStringList& ids) = 0;
    virtual void dNtRec_DelMailSel(qint32 retcode) = 0;
    virtual void dNtRec_DelMailAll(qint32 maildir) = 0;
    virtual void dNtRec_DelMailAllErr(qint32 retcode) = 0;
};

// What the store needs of the main window.
class TKXUsMailHost {
public:
    virtual ~TKXUsMailHost() = default;
    virtual QString selfUserId() const = 0;
    virtual QString selfUserNick() const = 0;
    // The sender is on the user's blocked list.
    virtual bool isBlockedUser(const QString& usid) const = 0;
    virtual void setRgtBtn_MailEnb(bool isenb) = 0;
    virtual void setRgtBtn_Ope_Mail(bool isoristy) = 0;
    virtual void setFsAtn_NewMail(bool isstart) = 0;
    // Opens the mail dialog (the mail button).
    virtual void doRBtn_Mail() = 0;
    // The setting that opens the mail dialog when a new mail arrives.
    virtual bool openDialogOnNewMail() const = 0;
    // The local date and time as text.
    virtual QString get_NowDatetimeString() const = 0;
    // The open mail dialog, or null.
    virtual TDlgZKUserMailTarget* getDlg_ZKUserMail() = 0;
    virtual TKXUsMailSends& mailSends() = 0;
    virtual const TKXSysMailTexts& sysMailTexts() const = 0;
};

// The user's mails in six boxes, in memory only. Each box keeps its records
// by id and its display order; opening a box or adding a page costs the
// page, not the box.
class TKXUsMailMng {
public:
    static constexpr qint32 kPageSize = 28;

    explicit TKXUsMailMng(TKXUsMailHost& host);
    TKXUsMailMng(const TKXUsMailMng&) = delete;
    TKXUsMailMng& operator=(const TKXUsMailMng&) = delete;

    // Empties every box and resets the paging state; the owner stays.
    void ini_MailMng();
    void clrMailBox_All();
    // Binds the store to the logged-in user; a new user's first lists are asked for.
    void set_SelfMailUser();

    // ---- The server's answers
    void dNtRec_FstMailLst(const TKXUsMailList& rec, const TKXUsMailList& sys, const TKXUsMailList& grp,
                           const TKXUsMailList& fav, const TKXUsMailList& snd);
    void dNtRec_MoreMailLst(qint32 maildir, const TKXUsMailList& mlist);
    void dNtRec_MailContInfo(qint32 retcode, qint32 maildir, const QString& mailid, const QString& mailcont);
    void dNtRec_MailWrite(qint32 retcode, const QString& mailid, bool isusnick, const QString& dusid,
                          const QString& dusnick, const QString& mailtitle, const QString& mailcont);
    void dNtRec_NewMail(const TKXUsMailInfo& newmail);
    void dNtRec_MailToFav(qint32 retcode, qint32 maildir, const QString& mailid);
    void dNtRec_MailToRpt(qint32 retcode, qint32 maildir, const QString& mailid);
    void dNtRec_MailBoxSelDel(qint32 retcode, qint32 maildir, const QStringList* mailidlst);
    void dNtRec_MailBoxAllDel(qint32 retcode, qint32 maildir);

    // ---- For the mail dialog
    // The box's mail ids in display order; empty for another number.
    const std::deque<QString>& mailIds(qint32 maildir) const;
    const TKXUsMailInfo* get_Mail(qint32 maildir, const QString& mailid) const;
    TKXUsMailInfo* get_Mail(qint32 maildir, const QString& mailid);
    qint32 pageIndex(qint32 maildir) const;
    bool isComplete(qint32 maildir) const;
    // "n mails ( all received )" or "( more on the server )".
    QString get_MailCtReqNote(qint32 maildir, qint32 mailcount) const;
    static QString get_NtErrMsg(const platform::LanguageTexts& lang, qint32 errcode);

    QString mailmng_usid;
    bool isfst_reqOver = false;
    qint32 newMail_Drt = 1;
    bool isfst_FstNewMail = false;
    // The newest pushed mail waiting for the dialog, by box and id.
    qint32 newMail_ObjDir = 0;
    QString newMail_ObjId;
    const TKXUsMailInfo* newMail_Obj() const;
    void clearNewMailObj() { newMail_ObjDir = 0, newMail_ObjId.clear(); }

private:
    struct Box {
        std::unordered_map<QString, std::unique_ptr<TKXUsMailInfo>> map;
        std::deque<QString> ids;
        qint32 pgidx = 0;
        bool isovrq = true;
    };

    Box* box(qint32 maildir);
    const Box* box(qint32 maildir) const;
    // Adds a received page; kept copies go to added when given.
    void Add_OneBoxList(qint32 maildir, const TKXUsMailList& list, bool firstpage, QList<const TKXUsMailInfo*>* added);
    void Add_NewOneMail(std::unique_ptr<TKXUsMailInfo> mail);
    // Puts a record at the front of a box, replacing one of the same id.
    static void putFront(Box& b, std::unique_ptr<TKXUsMailInfo> mail);
    static void removeId(Box& b, const QString& id);

    TKXUsMailHost& host_;
    Box boxes_[6];
};
