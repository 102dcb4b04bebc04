#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// Where user-visible texts come from: the language dictionary implements it;
// tests use MapLanguageTexts. A missing key gives an empty text.
class LanguageTexts {
public:
    virtual ~LanguageTexts() = default;
    virtual QString text(const QString& key) const = 0;
};

// Replaces "%1%", "%2%", ... "%7%" at every occurrence with args[0], args[1], ...
QString fillPlaceholders(QString text, const QStringList& args);

class LanguageTexts;

// A clock's base time in seconds as its caption: in seconds below a minute
// ("GAME_LMTMCAPS"), else in whole minutes ("GAME_LMTMCAP"); the number
// takes the place of "%S1%", written in either case.
QString baseTimeCaption(const LanguageTexts& texts, int seconds);

// A fixed table of texts; keys match regardless of letter case.
class MapLanguageTexts final : public LanguageTexts {
public:
    MapLanguageTexts() = default;
    MapLanguageTexts(std::initializer_list<std::pair<QString, QString>> entries);
    void set(const QString& key, const QString& value);
    QString text(const QString& key) const override;

private:
    QHash<QString, QString> texts_;  // keys folded to upper case
};

}  // namespace platform
