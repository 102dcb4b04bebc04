/*
 * Looks up the note text for a refusal code in a fixed table and puts the other user's name into
 * it.
 */
#include "CKXUsPsCmdNote.h"

#include "platform/LanguageTexts.h"

QString get_UsPsCmdNote(const platform::LanguageTexts& lang, const QString& userid, const QString& nickname,
                        const QString& code) {
    static constexpr std::pair<const char16_t*, const char16_t*> kNotes[] = {
        {u"ps_01", u"MSG_USPS_NOTSDMSG"},
        {u"ps_02", u"MSG_USPS_NOTRCMSG"},
        {u"ps_03", u"MSG_USPS_NOTSDGMAPP"},
        {u"ps_04", u"MSG_USPS_NOTRCGMAPP"},
    };
    for (const auto& [noteCode, key] : kNotes) {
        if (code != QStringView(noteCode)) continue;
        const QString name = nickname + QStringLiteral(" ( ") + userid + QStringLiteral(" )");
        // The replacement does not rescan what it inserted, so a "%1%" inside a nickname stays as
        // typed.
        return lang.text(QString::fromUtf16(key)).replace(QStringLiteral("%1%"), name);
    }
    return QString();
}
