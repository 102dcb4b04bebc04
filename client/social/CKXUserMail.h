#pragma once

// One mail of the user's mail boxes. Boxes: 1 inbox, 2 system, 3 group,
// 4 favourites, 5 sent, 6 reported. Kinds: 1 user, 2 system, 3 group.

#include <QString>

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
