#pragma once

#include <QColor>
#include <QtGlobal>

// Windows colour values (0x00BBGGRR) as the skins and forms give them.
using TColor = quint32;

namespace kxcolor {

// ARGB of a Windows colour value: red from bits 0..7, green 8..15, blue
// 16..23; the top byte (system colour flags) is dropped.
inline quint32 trs_DfColorToGDIColor(int alphaval, TColor col) {
    const quint32 a = static_cast<quint32>(qBound(0, alphaval, 255));
    return a << 24 | (col & 0xFFu) << 16 | (col & 0xFF00u) | (col >> 16 & 0xFFu);
}
inline quint32 trs_DfColorToGDIColor(TColor col) { return trs_DfColorToGDIColor(255, col); }

// The one conversion from a Windows colour value to a QColor.
inline QColor toQColor(TColor col, int alpha = 255) { return QColor::fromRgba(trs_DfColorToGDIColor(alpha, col)); }

// A grey (red = green = blue) with an alpha.
inline QColor grey(int alpha, int level) { return QColor(level, level, level, alpha); }

// Each channel above 12 drops by 6; the top byte is dropped.
TColor trs_DfColorToDepper(TColor col);

}  // namespace kxcolor
