#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes the bytes to the file whole or not at all. Every write and the
// flush are checked before the new content replaces the old file, so a
// full disk leaves the old file as it was. On failure error (when given)
// gets the system's reason.
bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace platform
