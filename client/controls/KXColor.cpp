/*
 * Darkens a colour channel by channel: 0x0C0D20 becomes 0x0C071A, and no channel can wrap below
 * zero.
 */
#include "KXColor.h"

namespace kxcolor {

TColor trs_DfColorToDepper(TColor col) {
    TColor out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        quint32 ch = col >> shift & 0xFFu;
        if (ch > 12) ch -= 6;
        out |= ch << shift;
    }
    return out;
}

}  // namespace kxcolor
