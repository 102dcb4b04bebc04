#pragma once

#include <QString>

namespace platform {

// Every text from the server, other users or files reaches HTML, a script
// argument or a file name only through these helpers.

// Escapes & < > " ' for HTML text and for double- or single-quoted attributes.
QString escapeHtml(const QString& text);

// A tool tip that shows the text as it is. Qt draws a tip that looks like
// rich text as rich text, so the text goes escaped into a paragraph that
// keeps its line breaks and blanks; an empty text stays empty (no tip).
QString plainToolTip(const QString& text);

// Escapes a text for a single- or double-quoted script string literal inside
// an HTML attribute (backslash, quotes, line breaks, and "<" ">" "&" as \uXXXX).
QString escapeScriptString(const QString& text);

// Escapes a text for an XML record so that an XML reader gives it back
// unchanged: markup characters, carriage returns and, in attribute values,
// quotes, line feeds and tabs. Characters XML 1.0 cannot carry (control
// characters, lone surrogates) are left out.
QString escapeXml(const QString& text, bool attribute);

// Makes a text safe as one file-name component: no path separators, no
// control characters, none of the characters that Windows refuses, no
// leading dots, at most maxLength characters; an empty result becomes
// fallback.
QString sanitizeFileName(const QString& name, const QString& fallback = QStringLiteral("unnamed"), int maxLength = 120);

// A path in folder for fileName that names no existing file: fileName itself,
// else "stem(2).ext", "stem(3).ext", ...
QString uniqueFilePath(const QString& folder, const QString& fileName);

}  // namespace platform
