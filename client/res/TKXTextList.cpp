#include "TKXTextList.h"

namespace {

QString foldKey(const QString& key) { return key.toUpper(); }

}  // namespace

TKXTextList::TKXTextList(const QByteArray& utf8List) {
    QByteArrayView bytes(utf8List);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    const QString text = QString::fromUtf8(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        addLine(line.toString());
    }
}

TKXTextList::TKXTextList(const QStringList& lines) {
    for (const QString& line : lines) addLine(line);
}

void TKXTextList::addLine(const QString& line) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return;
    // The first line of a key wins: later duplicates are not indexed.
    const QString key = foldKey(line.left(eq));
    if (!index_.contains(key)) index_.insert(key, line.mid(eq + 1));
}

std::optional<QString> TKXTextList::find(const QString& key) const {
    const auto it = index_.constFind(foldKey(key));
    if (it == index_.constEnd()) return std::nullopt;
    return *it;
}

QString TKXTextList::value(const QString& key) const { return find(key).value_or(QString()); }

std::optional<qint32> TKXTextList::intValue(const QString& key) const {
    const std::optional<qint64> v = int64Value(key);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<qint32>(*v);
}

std::optional<qint64> TKXTextList::int64Value(const QString& key) const {
    const std::optional<QString> text = find(key);
    if (!text || text->isEmpty() || text->front().isSpace() || text->back().isSpace()) return std::nullopt;
    bool ok = false;
    const qint64 v = text->toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}
