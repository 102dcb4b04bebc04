#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Decodes text read from a file that may be in the legacy Chinese code page
// (what the original system called the ANSI code page): a byte-order mark
// selects UTF-8 or UTF-16; otherwise valid UTF-8 is read as UTF-8 and
// anything else as GB18030.
QString decodeLegacyText(const QByteArray& bytes);

// Encodes text in the legacy Chinese code page (GB18030).
QByteArray encodeLegacyText(const QString& text);

bool isValidUtf8(const QByteArray& bytes);

}  // namespace platform
