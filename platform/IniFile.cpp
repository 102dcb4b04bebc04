#include "IniFile.h"
#include "SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace platform {

IniFile::IniFile(QString path) : path_(std::move(path)) { reload(); }

bool IniFile::exists() const { return QFileInfo::exists(path_); }

IniFile::Line IniFile::parseLine(const QString& text) {
    Line line;
    line.text = text;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        if (close > 0) {
            line.isHeader = true;
            line.section = trimmed.mid(1, close - 1).trimmed();
        }
        return line;
    }
    if (trimmed.startsWith(u';') || trimmed.startsWith(u'#')) return line;
    const qsizetype eq = text.indexOf(u'=');
    if (eq > 0) {
        const QString key = text.left(eq).trimmed();
        if (!key.isEmpty()) {
            line.isEntry = true;
            line.key = key;
            line.value = text.mid(eq + 1).trimmed();
        }
    }
    return line;
}

void IniFile::reload() {
    lines_.clear();
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    QStringList rows = text.split(u'\n');
    if (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
    lines_.reserve(static_cast<size_t>(rows.size()));
    for (QString& row : rows) {
        if (row.endsWith(u'\r')) row.chop(1);
        lines_.push_back(parseLine(row));
    }
}

int IniFile::findSection(const QString& section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].isHeader && lines_[i].section.compare(section, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int IniFile::sectionEnd(int header) const {
    size_t i = static_cast<size_t>(header) + 1;
    while (i < lines_.size() && !lines_[i].isHeader) ++i;
    return static_cast<int>(i);
}

int IniFile::findKey(int header, const QString& key) const {
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const Line& line = lines_[static_cast<size_t>(i)];
        if (line.isEntry && line.key.compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const int header = findSection(section);
    if (header < 0) return std::nullopt;
    const int index = findKey(header, key);
    if (index < 0) return std::nullopt;
    return lines_[static_cast<size_t>(index)].value;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    return value(section, key).value_or(def);
}

std::optional<int> IniFile::parseInteger(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    int result = 0;
    if (t.startsWith(u'$')) {
        result = static_cast<int>(t.mid(1).toUInt(&ok, 16));
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        result = static_cast<int>(t.mid(2).toUInt(&ok, 16));
    } else if (t.startsWith(QLatin1String("-0x"), Qt::CaseInsensitive)) {
        result = -static_cast<int>(t.mid(3).toUInt(&ok, 16));
    } else {
        result = t.toInt(&ok, 10);
    }
    if (!ok) return std::nullopt;
    return result;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
    const auto text = value(section, key);
    if (!text) return def;
    return parseInteger(*text).value_or(def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const QString& section) const { return findSection(section) >= 0; }

bool IniFile::valueExists(const QString& section, const QString& key) const { return value(section, key).has_value(); }

QStringList IniFile::sections() const {
    QStringList result;
    for (const Line& line : lines_) {
        if (!line.isHeader) continue;
        bool seen = false;
        for (const QString& s : result) seen = seen || s.compare(line.section, Qt::CaseInsensitive) == 0;
        if (!seen) result << line.section;
    }
    return result;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList result;
    const int header = findSection(section);
    if (header < 0) return result;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const Line& line = lines_[static_cast<size_t>(i)];
        if (line.isEntry) result << line.key;
    }
    return result;
}

bool IniFile::fitsOneLine(const QString& text) { return !text.contains(u'\n') && !text.contains(u'\r'); }

bool IniFile::setString(const QString& section, const QString& key, const QString& value) {
    if (!fitsOneLine(section) || !fitsOneLine(key) || !fitsOneLine(value)) return false;
    const QString text = key + u'=' + value;
    int header = findSection(section);
    if (header < 0) {
        // Keep a blank line between sections, as the profile writer does.
        if (!lines_.empty() && !lines_.back().text.trimmed().isEmpty()) lines_.push_back(parseLine(QString()));
        lines_.push_back(parseLine(u'[' + section + u']'));
        lines_.push_back(parseLine(text));
        return true;
    }
    const int index = findKey(header, key);
    if (index >= 0) {
        Line& line = lines_[static_cast<size_t>(index)];
        line = parseLine(line.key + u'=' + value);
        return true;
    }
    // Append after the last non-blank line of the section.
    int insertAt = sectionEnd(header);
    while (insertAt > header + 1 && lines_[static_cast<size_t>(insertAt - 1)].text.trimmed().isEmpty()) --insertAt;
    lines_.insert(lines_.begin() + insertAt, parseLine(text));
    return true;
}

void IniFile::setInteger(const QString& section, const QString& key, int value) {
    setString(section, key, QString::number(value));
}

void IniFile::setBool(const QString& section, const QString& key, bool value) {
    setString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    const int header = findSection(section);
    if (header < 0) return;
    const int index = findKey(header, key);
    if (index >= 0) lines_.erase(lines_.begin() + index);
}

void IniFile::eraseSection(const QString& section) {
    const int header = findSection(section);
    if (header < 0) return;
    lines_.erase(lines_.begin() + header, lines_.begin() + sectionEnd(header));
}

bool IniFile::save() {
    QByteArray bytes;
    for (const Line& line : lines_) {
        bytes += line.text.toUtf8();
        bytes += "\r\n";
    }
    return saveFileAtomically(path_, bytes);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // A failed write leaves both the file and the text in memory as they were.
    std::vector<Line> before = lines_;
    if (!setString(section, key, value)) return false;
    if (save()) return true;
    lines_ = std::move(before);
    return false;
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace platform
