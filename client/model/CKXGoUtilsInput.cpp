// Checks of typed user ids, nick names, passwords and required fields.
#include "CKXGoUtils.h"

#include "platform/LanguageTexts.h"

namespace {

QString emptyFieldMessage(const platform::LanguageTexts& lang, const QString& field) {
    return platform::fillPlaceholders(lang.text(QStringLiteral("MSG_DATAEP_ERRIPT")), {field});
}

QString bracketed(const platform::LanguageTexts& lang, const char* key) {
    return QStringLiteral("【 ") + lang.text(QLatin1String(key)) + QStringLiteral(" 】");
}

bool isWellFormedMail(const QString& id) {
    if (id.size() < 5 || id.endsWith(u'.')) return false;
    const qsizetype at = id.indexOf(u'@');
    if (at <= 0 || at == id.size() - 1 || id.count(u'@') > 1) return false;
    const QString domain = id.mid(at + 1);
    if (domain.size() < 3) return false;
    const qsizetype dot = domain.indexOf(u'.');
    return dot > 0 && dot < domain.size() - 1;
}

// Each UTF-16 unit is judged on its own. Everything above 255 passes, which lets in Chinese
// characters and both halves of a surrogate pair, while a Latin-1 letter such as "é" (233) is
// refused.
bool isNickChar(QChar c) {
    const char16_t u = c.unicode();
    if (u > 255) return true;
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) return true;
    return QStringView(u"_().[]@").contains(c);
}

}  // namespace

bool TKXGoUtils::chkEdtIptData_IsEmpty(const platform::LanguageTexts& lang, const QString& edittext,
                                       const QString& labelcaption, QString& showmsg) {
    // True means empty here, whereas the _IsVid checks return true for good input. Text of spaces
    // alone counts as empty, and showmsg keeps its old content when the field is filled.
    if (!edittext.trimmed().isEmpty()) return false;
    showmsg = emptyFieldMessage(lang, labelcaption);
    return true;
}

bool TKXGoUtils::chkUsID_IsVid(const platform::LanguageTexts& lang, const QString& usmail, QString& showmsg) {
    if (usmail.isEmpty()) {
        showmsg = emptyFieldMessage(lang, bracketed(lang, "LGIN_USID"));
        return false;
    }
    // The refusal text is set before the test, so the early return already carries it; only a pass
    // clears it again.
    showmsg = lang.text(QStringLiteral("LGIN_MSG_IDML"));
    if (!isWellFormedMail(usmail)) return false;
    showmsg.clear();
    return true;
}

bool TKXGoUtils::chkUsNick_IsVid(const platform::LanguageTexts& lang, const QString& usnick, QString& showmsg) {
    if (usnick.isEmpty()) {
        showmsg = emptyFieldMessage(lang, lang.text(QStringLiteral("LGIN_USNK")));
        return false;
    }
    // size() counts UTF-16 units, so one character outside the basic plane counts as two and gets
    // past this check.
    if (usnick.size() == 1) {
        showmsg = QStringLiteral("【") + lang.text(QStringLiteral("LGIN_USNK")) + QStringLiteral("】 ") +
                  lang.text(QStringLiteral("LGIN_RNT_UNK"));
        return false;
    }
    showmsg = lang.text(QStringLiteral("LGIN_USNK_NT"));
    for (const QChar c : usnick)
        if (!isNickChar(c)) return false;
    showmsg.clear();
    return true;
}

bool TKXGoUtils::chkUsPwd_IsVid(const platform::LanguageTexts& lang, const QString& uspwd, int pmt_uspwd_minsz,
                                QString& showmsg) {
    if (uspwd.isEmpty()) {
        showmsg = emptyFieldMessage(lang, bracketed(lang, "CAP_PWD"));
        return false;
    }
    // The minimum itself is enough: with 6, a password of 6 passes and one of 5 gets the message
    // naming 6. Spaces count, as nothing is trimmed.
    if (uspwd.size() < pmt_uspwd_minsz) {
        showmsg =
            platform::fillPlaceholders(lang.text(QStringLiteral("LGIN_MSG_PDLM")), {QString::number(pmt_uspwd_minsz)});
        return false;
    }
    showmsg.clear();
    return true;
}
