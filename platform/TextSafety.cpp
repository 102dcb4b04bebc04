#include "TextSafety.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString escapeHtml(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString plainToolTip(const QString& text) {
    if (text.isEmpty()) return {};
    QString lines = escapeHtml(text);
    // A break of its own: the reader drops a line break just after the tag.
    lines.replace(QLatin1String("\r\n"), QLatin1String("<br>")).replace(u'\r', u'\n');
    lines.replace(u'\n', QLatin1String("<br>"));
    return QLatin1String("<p style=\"white-space:pre-wrap\">") + lines + QLatin1String("</p>");
}

QString escapeScriptString(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\') {
            out += QLatin1String("\\\\");
        } else if (u == u'\'' || u == u'"' || u == u'<' || u == u'>' || u == u'&' || u < 0x20 || u == 0x2028 ||
                   u == 0x2029) {
            out += QStringLiteral("\\u%1").arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

QString escapeXml(const QString& text, bool attribute) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        const char* entity = nullptr;
        switch (u) {
        case u'&': entity = "&amp;"; break;
        case u'<': entity = "&lt;"; break;
        case u'>': entity = "&gt;"; break;
        case u'\r': entity = "&#13;"; break;
        case u'"': entity = attribute ? "&quot;" : nullptr; break;
        case u'\n': entity = attribute ? "&#10;" : nullptr; break;
        case u'\t': entity = attribute ? "&#9;" : nullptr; break;
        default: break;
        }
        if (entity)
            out += QLatin1String(entity);
        else if (!c.isSurrogate() && isXmlChar(u))
            out += c;
    }
    return out;
}

QString sanitizeFileName(const QString& name, const QString& fallback, int maxLength) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c) || c.category() == QChar::Other_Format)
            out += u'_';
        else
            out += c;
    }
    out = out.trimmed();
    while (out.startsWith(u'.')) out.remove(0, 1);
    while (out.endsWith(u'.') || out.endsWith(u' ')) out.chop(1);
    if (out.size() > maxLength) out.truncate(maxLength);
    if (out.isEmpty()) return fallback;
    return out;
}

QString uniqueFilePath(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    QString candidate = dir.filePath(fileName);
    if (!QFileInfo::exists(candidate)) return candidate;
    const QFileInfo info(fileName);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 2;; ++n) {
        candidate = dir.filePath(QStringLiteral("%1(%2)%3").arg(stem).arg(n).arg(suffix));
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

}  // namespace platform
