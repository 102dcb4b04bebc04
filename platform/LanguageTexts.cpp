#include "LanguageTexts.h"

namespace platform {

QString fillPlaceholders(QString text, const QStringList& args) {
    for (qsizetype i = 0; i < args.size() && i < 7; ++i)
        text.replace(QStringLiteral("%%1%").arg(i + 1), args[i]);
    return text;
}

MapLanguageTexts::MapLanguageTexts(std::initializer_list<std::pair<QString, QString>> entries) {
    for (const auto& [key, value] : entries) set(key, value);
}

void MapLanguageTexts::set(const QString& key, const QString& value) {
    const QString folded = key.toUpper();
    if (!texts_.contains(folded)) texts_.insert(folded, value);  // first entry wins
}

QString MapLanguageTexts::text(const QString& key) const { return texts_.value(key.toUpper()); }

}  // namespace platform
