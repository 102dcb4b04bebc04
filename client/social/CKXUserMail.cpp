#include "CKXUserMail.h"

#include "client/model/TKXSysMailListMng.h"
#include "platform/LanguageTexts.h"

TKXUsMailInfo::TKXUsMailInfo(const TKXUsMailInfo& source, const TKXSysMailTexts& texts) : TKXUsMailInfo(source) {
    mail_systitle = source.mail_title;
    mail_grpsdus.clear();
    is_rccont = !source.mail_cont.isEmpty();
    if (mail_kind == 2) {
        set_SysMailTitle(texts.lang);
        set_MailCont(texts, source.mail_cont);
    } else if (mail_kind == 3) {
        set_GroupSdUser();
    }
}

void TKXUsMailInfo::set_SysMailTitle(const platform::LanguageTexts& lang) {
    sdus_id = lang.text(QStringLiteral("SMIL_CAP"));
    sdus_nk = sdus_id;
    mail_title = TKXSysMailListMng::SMail_MTitle(lang, mail_systitle);
}

void TKXUsMailInfo::set_MailCont(const TKXSysMailTexts& texts, const QString& content) {
    mail_cont = content;
    if (content.size() >= 8 && mail_kind == 2) mail_cont = TKXSysMailListMng::SMail_MCont(texts, mail_systitle, content);
}

void TKXUsMailInfo::set_GroupSdUser() {
    const qsizetype sep = sdus_nk.indexOf(QChar(0x0001));
    if (sep < 0) {
        mail_grpsdus = sdus_nk;
        return;
    }
    const QString before = sdus_nk.left(sep);
    sdus_nk = sdus_nk.mid(sep + 1);
    mail_grpsdus = sdus_nk + QStringLiteral(" < ") + before + QStringLiteral(" >");
}
