#pragma once

#include "client/hall/TUsActSetMng.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The legacy credentials file "atuswd.dat": one name and password in an older
// layout, read once so that the saved accounts can take the name over, then
// deleted. This program never writes it.

// What the file held.
struct TKXLegacyCredentials {
    bool isid = false;  // the name is a user id (else a nickname)
    QString usname;
    QString uspwd;
};

// The first field of the current four-field layout.
inline const QString kLegacyCredentialsMarker = QStringLiteral("KXGO-ACCOUNT-FILE-2");

// Files larger than this hold nothing of ours and read as empty.
inline constexpr qint64 kMaxLegacyCredentialsBytes = 64 * 1024;

// The file's scrambling: the first byte stays, every later byte is combined
// with a fixed value by exclusive-or. Applying it twice gives the input back.
QByteArray do_CodeUsPwdBytes(const QByteArray& data);

// Reads the file at filePath. A missing file gives empty values with isid
// false; nullopt when the file exists but cannot be read.
std::optional<TKXLegacyCredentials> auto_GetUsPwd(const QString& filePath);

// The reader the saved accounts import with: the name without the password.
std::optional<TUsActLegacyAccount> readLegacyAccount(const QString& filePath);
