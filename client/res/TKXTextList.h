#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// A UTF-8 text list of "key=value" lines, indexed once. A look-up finds the
// first line whose key equals the wanted key regardless of letter case and
// answers the text after that line's first "="; lines without "=" are skipped.
class TKXTextList {
public:
    TKXTextList() = default;
    // A leading UTF-8 byte-order mark is skipped; line ends may be LF or CRLF.
    explicit TKXTextList(const QByteArray& utf8List);
    explicit TKXTextList(const QStringList& lines);

    bool isEmpty() const { return index_.isEmpty(); }
    qsizetype size() const { return index_.size(); }

    // The value of key; nullopt when no line has that key.
    std::optional<QString> find(const QString& key) const;
    // The value of key; an empty text when no line has that key.
    QString value(const QString& key) const;
    // The value when it is a whole decimal number (sign allowed, no blanks).
    std::optional<qint32> intValue(const QString& key) const;
    std::optional<qint64> int64Value(const QString& key) const;

private:
    void addLine(const QString& line);

    QHash<QString, QString> index_;  // keys folded to upper case
};
