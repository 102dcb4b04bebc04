#include "LegacyCredentials.h"

#include "client/model/CKXGoUtils.h"
#include "platform/BoundedFile.h"

#include <QFile>

namespace {

constexpr quint8 kScrambleKey = 0x3A;

}  // namespace

QByteArray do_CodeUsPwdBytes(const QByteArray& data) { return scrambleAfterFirstByte(data, kScrambleKey); }

std::optional<TKXLegacyCredentials> auto_GetUsPwd(const QString& filePath) {
    if (!QFile::exists(filePath)) return TKXLegacyCredentials{};
    const platform::BoundedRead read = platform::readBoundedFile(filePath, kMaxLegacyCredentialsBytes);
    TKXLegacyCredentials credentials;
    credentials.isid = true;
    if (read.status == platform::BoundedRead::Status::TooLarge) return credentials;
    if (!read.ok()) return std::nullopt;
    const QByteArray& bytes = read.bytes;

    const QStringList fields =
        TKXGoUtils::to_getStrLstBySplit(QString::fromUtf8(do_CodeUsPwdBytes(bytes)), QStringLiteral("\r"));
    if (fields.size() < 4) {
        credentials.usname = fields.value(0);
        credentials.uspwd = fields.value(1);
    } else if (fields.at(0) == kLegacyCredentialsMarker) {
        credentials.isid = fields.at(1) == QStringLiteral("1");
        credentials.usname = fields.at(2);
        credentials.uspwd = fields.at(3);
    }
    return credentials;
}

std::optional<TUsActLegacyAccount> readLegacyAccount(const QString& filePath) {
    const std::optional<TKXLegacyCredentials> credentials = auto_GetUsPwd(filePath);
    if (!credentials) return std::nullopt;
    return TUsActLegacyAccount{credentials->isid, credentials->usname};
}
