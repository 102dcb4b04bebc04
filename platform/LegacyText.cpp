#include "LegacyText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

QString decodeLegacyText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // The decoder reads the byte-order mark and drops it.
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16(bytes);
    }
    if (isValidUtf8(bytes)) return QString::fromUtf8(bytes);
    QStringDecoder gb("GB18030");
    if (!gb.isValid()) return QString::fromLatin1(bytes);
    return gb(bytes);
}

QByteArray encodeLegacyText(const QString& text) {
    QStringEncoder gb("GB18030");
    if (!gb.isValid()) return text.toUtf8();
    return gb(text);
}

}  // namespace platform
