#pragma once

#include <QString>

namespace platform {
class LanguageTexts;
}

// The note shown when another user's settings refuse a message or an
// invitation: code "ps_01" ... "ps_04" (letter case counts); any other code
// gives an empty note. "%1%" becomes "nickname ( userid )".
QString get_UsPsCmdNote(const platform::LanguageTexts& lang, const QString& userid, const QString& nickname,
                        const QString& code);
