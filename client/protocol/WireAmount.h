#pragma once

// Money amounts on the wire: decimal digit texts.

#include <QString>

namespace wire {

// Decimal digits only, fitting a 64-bit number.
inline bool isAmount(const QString& text) {
    if (text.isEmpty() || text.size() > 19) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

}  // namespace wire
