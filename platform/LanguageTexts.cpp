#include "LanguageTexts.h"

namespace platform {

QString fillPlaceholders(QString text, const QStringList& args) {
    // One pass over the template, so a value that itself holds "%2%" stays as it is.
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'%' && i + 2 < text.size() && text[i + 2] == u'%') {
            const int n = text[i + 1].digitValue();
            if (n >= 1 && n <= 7 && n <= args.size()) {
                out += args[n - 1];
                i += 3;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

MapLanguageTexts::MapLanguageTexts(std::initializer_list<std::pair<QString, QString>> entries) {
    for (const auto& [key, value] : entries) set(key, value);
}

void MapLanguageTexts::set(const QString& key, const QString& value) {
    const QString folded = key.toUpper();
    if (!texts_.contains(folded)) texts_.insert(folded, value);  // first entry wins
}

QString MapLanguageTexts::text(const QString& key) const { return texts_.value(key.toUpper()); }

QString baseTimeCaption(const LanguageTexts& texts, int seconds) {
    if (seconds < 60)
        return texts.text(QStringLiteral("GAME_LMTMCAPS"))
            .replace(QLatin1String("%S1%"), QString::number(seconds), Qt::CaseInsensitive);
    return texts.text(QStringLiteral("GAME_LMTMCAP"))
        .replace(QLatin1String("%S1%"), QString::number(seconds / 60), Qt::CaseInsensitive);
}

}  // namespace platform
