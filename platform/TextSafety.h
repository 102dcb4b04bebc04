#pragma once

#include <QString>

namespace platform {

// Every text from the server, other users or files reaches HTML, a script
// argument or a file name only through these helpers.

// Escapes & < > " ' for HTML text and for double- or single-quoted attributes.
QString escapeHtml(const QString& text);

// Escapes a text for a single- or double-quoted script string literal inside
// an HTML attribute (backslash, quotes, line breaks, and "<" ">" "&" as \uXXXX).
QString escapeScriptString(const QString& text);

// Makes a text safe as one file-name component: no path separators, no
// control characters, none of the characters that Windows refuses, no
// leading dots, at most maxLength characters; an empty result becomes
// fallback.
QString sanitizeFileName(const QString& name, const QString& fallback = QStringLiteral("unnamed"),
                         int maxLength = 120);

// A path in folder for fileName that names no existing file: fileName itself,
// else "stem(2).ext", "stem(3).ext", ...
QString uniqueFilePath(const QString& folder, const QString& fileName);

}  // namespace platform
