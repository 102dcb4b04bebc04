#include "TKXLotteryInfo.h"

qint64 lottery::countOf(const QString& text) {
    if (text.isEmpty() || text.size() > 19) return 0;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return 0;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? v : 0;
}

void TKXSelfLotteryStatsInfo::add_OneLotInfo(const TKXSelfLotteryInfo& info) {
    TKXSelfLotteryInfo* held = get_OneLotInfo(info.lotstone_type);
    if (!held) return;
    held->lotstone_count = info.lotstone_count;
    if (info.lot_wists_id != 0) held->lot_wists_id = info.lot_wists_id;
}

void TKXSelfLotteryStatsInfo::ini_AllLotteryCtInfo() {
    for (int k = 0; k <= lottery::kStoneKinds; ++k) entries_[size_t(k)] = {k, QStringLiteral("0"), 0};
}

const TKXSelfLotteryInfo* TKXSelfLotteryStatsInfo::get_OneLotInfo(qint32 kind) const {
    return kind >= 0 && kind <= lottery::kStoneKinds ? &entries_[size_t(kind)] : nullptr;
}

TKXSelfLotteryInfo* TKXSelfLotteryStatsInfo::get_OneLotInfo(qint32 kind) {
    return kind >= 0 && kind <= lottery::kStoneKinds ? &entries_[size_t(kind)] : nullptr;
}

qint64 TKXSelfLotteryStatsInfo::count(qint32 kind) const {
    const TKXSelfLotteryInfo* e = get_OneLotInfo(kind);
    return e ? lottery::countOf(e->lotstone_count) : 0;
}

const char* TKXSelfLotteryStatsInfo::get_LotteryStone_Name(qint32 kind) {
    static constexpr const char* kNames[] = {"CAP_CPGO_AB", "CAP_CPCCHS_AB", "CAP_CPICHS_AB"};
    return lottery::isStoneKind(kind) ? kNames[kind - 1] : "";
}
