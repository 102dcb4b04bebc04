#include "ModelValues.h"

#include <QLocale>

namespace platform::model {

std::optional<qint32> parseDecimalInt32(const QString& text) {
    bool ok = false;
    const qint32 value = QStringView(text).trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<qint64> parseDecimalInt64(const QString& text) {
    bool ok = false;
    const qint64 value = QStringView(text).trimmed().toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

qint32 decimalInt32OrZero(const QString& text) { return parseDecimalInt32(text).value_or(0); }

qint64 decimalInt64OrZero(const QString& text) { return parseDecimalInt64(text).value_or(0); }

QString shortestDecimal(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

KeyValueTextList::KeyValueTextList(const QStringList& lines) {
    values_.reserve(lines.size());
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed().toUpper();
        if (!values_.contains(key)) values_.insert(key, line.mid(eq + 1));
    }
}

std::optional<QString> KeyValueTextList::value(const QString& key) const {
    const auto it = values_.constFind(key.toUpper());
    if (it == values_.constEnd()) return std::nullopt;
    return *it;
}

qint32 KeyValueTextList::intValue(const QString& key, qint32 fallback) const {
    const std::optional<QString> text = value(key);
    if (!text) return fallback;
    return parseDecimalInt32(*text).value_or(fallback);
}

}  // namespace platform::model
