#include "TKXSelfLotteryStatsInfo.h"

#include "platform/LanguageTexts.h"

TKXSelfLotteryStatsInfo::TKXSelfLotteryStatsInfo() {
    for (int kind = 0; kind <= 3; ++kind) LotSts_Map[kind].lotstone_type = kind;
}

TKXSelfLotteryInfo* TKXSelfLotteryStatsInfo::get_OneLotInfo(int sttype) {
    const auto it = LotSts_Map.find(sttype);
    return it == LotSts_Map.end() ? nullptr : &it->second;
}

const TKXSelfLotteryInfo* TKXSelfLotteryStatsInfo::get_OneLotInfo(int sttype) const {
    const auto it = LotSts_Map.find(sttype);
    return it == LotSts_Map.end() ? nullptr : &it->second;
}

void TKXSelfLotteryStatsInfo::add_OneLotInfo(const TKXSelfLotteryInfo* lotobj) {
    if (!lotobj) return;
    TKXSelfLotteryInfo* entry = get_OneLotInfo(lotobj->lotstone_type);
    if (!entry) return;
    entry->lotstone_count = lotobj->lotstone_count;
    if (lotobj->lot_wists_id != 0) entry->lot_wists_id = lotobj->lot_wists_id;
}

void TKXSelfLotteryStatsInfo::ini_AllLotteryCtInfo() {
    for (auto& [kind, entry] : LotSts_Map) entry.ini_LotCount();
}

QString TKXSelfLotteryStatsInfo::get_LotteryStone_Name(const platform::LanguageTexts& lang, int lotstntype) {
    static const char* const keys[] = {"CAP_CPGO_AB", "CAP_CPCCHS_AB", "CAP_CPICHS_AB", "CAP_CPPD_AB", "CAP_CPWZQ_AB"};
    if (lotstntype < 1 || lotstntype > 5) return QString();
    return lang.text(QLatin1String(keys[lotstntype - 1]));
}
