#include "TKXBaseTimeCue.h"

TKXClockCue baseTimeSecondCue(qint32, qint32 left, qint32) {
    using C = TKXClockCue;
    static const C ones[] = {C::S1, C::S2, C::S3, C::S4, C::S5, C::S6, C::S7, C::S8, C::S9};
    if (left >= 1 && left <= 9) return ones[left - 1];
    switch (left) {
    case 10: return C::Used10;
    case 20: return C::Used20;
    case 30: return C::Used30;
    case 40: return C::Used40;
    default: return C::None;
    }
}
