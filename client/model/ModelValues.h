#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <unordered_map>

namespace platform::model {

// Windows colour values 0x00BBGGRR, as the list views and labels take them.
inline constexpr qint32 kColorDefault = 0x20000000;  // the control's own colour
inline constexpr qint32 kColorBlack = 0x000000;
inline constexpr qint32 kColorRed = 0x0000FF;
inline constexpr qint32 kColorBlue = 0xFF0000;
inline constexpr qint32 kColorGrey = 0x808080;
inline constexpr qint32 kColorGreen = 0x008000;
inline constexpr qint32 kColorMaroon = 0x000080;
inline constexpr qint32 kColorPurple = 0x800080;

// Hash of the text keys of the model's maps, seeded per process like QHash.
// Deliberately not noexcept: the
// standard library then keeps each key's hash in its node, so a look-up
// hashes only the key it is given instead of every key of its bucket.
struct TextKeyHash {
    size_t operator()(const QString& key) const { return size_t(qHash(key, QHashSeed::globalSeed())); }
};

template <class T>
using TextKeyMap = std::unordered_map<QString, T, TextKeyHash>;

// A decimal integer text (optional sign, surrounding blanks allowed) read
// without overflow; nothing for any other text.
std::optional<qint32> parseDecimalInt32(const QString& text);
std::optional<qint64> parseDecimalInt64(const QString& text);

// The same, with 0 for a text that is not a decimal integer.
qint32 decimalInt32OrZero(const QString& text);
qint64 decimalInt64OrZero(const QString& text);

// The shortest decimal text of a number ("3.75", "6.5", "7").
QString shortestDecimal(double value);

// A text list of "key=value" lines: keys match regardless of letter case and
// the first matching line wins.
class KeyValueTextList {
public:
    explicit KeyValueTextList(const QStringList& lines);
    std::optional<QString> value(const QString& key) const;
    // The value read as a decimal integer; fallback when absent or not one.
    qint32 intValue(const QString& key, qint32 fallback) const;

private:
    QHash<QString, QString> values_;  // keys folded to upper case
};

}  // namespace platform::model
