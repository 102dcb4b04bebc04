#pragma once

#include <QColor>
#include <QRegularExpression>
#include <QStringList>

// The colours of an HTML text that the rich-text view cannot read (attributes and style colours).
inline QStringList unreadableColours(const QString& html) {
    static const QRegularExpression colour(QStringLiteral(R"re((?:color="|color:)\s*([^";>]+))re"));
    QStringList bad;
    for (auto it = colour.globalMatch(html); it.hasNext();) {
        const QString value = it.next().captured(1).trimmed();
        if (!QColor::isValidColorName(value)) bad << value;
    }
    return bad;
}
