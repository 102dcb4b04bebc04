#include "TextListLines.h"

QStringList textListLines(const QByteArray& utf8List) {
    QByteArrayView bytes(utf8List);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}
