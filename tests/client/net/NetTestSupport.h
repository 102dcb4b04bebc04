#pragma once

#include <QByteArray>
#include <QString>

namespace nettest {

// Bytes from hexadecimal text; blanks and "|" are ignored.
inline QByteArray hex(QString text) {
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('|')).remove(QLatin1Char('\n'));
    return QByteArray::fromHex(text.toLatin1());
}

}  // namespace nettest
