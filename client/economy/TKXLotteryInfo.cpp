/*
 * Reads lottery counts kept as text, with 0 for whatever cannot be read.
 */
#include "TKXLotteryInfo.h"

qint64 lottery::countOf(const QString& text) {
    // 19 digits is the longest 64-bit value; toLongLong still rejects larger ones.
    if (text.isEmpty() || text.size() > 19) return 0;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return 0;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? v : 0;
}

qint64 lottery::countOf(const TKXSelfLotteryStatsInfo& stats, qint32 kind) {
    const TKXSelfLotteryInfo* e = stats.get_OneLotInfo(kind);
    return e ? countOf(e->lotstone_count) : 0;
}
