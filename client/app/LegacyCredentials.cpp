#include "LegacyCredentials.h"

#include "client/model/CKXGoUtils.h"

#include <QFile>

namespace {

constexpr quint8 kScrambleKey = 0x3A;

}  // namespace

QByteArray do_CodeUsPwdBytes(const QByteArray& data) { return scrambleAfterFirstByte(data, kScrambleKey); }

std::optional<TKXLegacyCredentials> auto_GetUsPwd(const QString& filePath) {
    QFile file(filePath);
    if (!file.exists()) return TKXLegacyCredentials{};
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    TKXLegacyCredentials credentials;
    credentials.isid = true;
    const QByteArray bytes = file.read(kMaxLegacyCredentialsBytes + 1);
    if (bytes.size() > kMaxLegacyCredentialsBytes) return credentials;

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
