/*
 * Keeps the user's lottery stones for the kinds 0 to 3 and looks up the caption of a kind. The
 * constructor makes the entries and later updates change them in place, so a record of an unknown
 * kind is ignored instead of adding an entry.
 */
#include "TKXSelfLotteryStatsInfo.h"

#include "GameTypes.h"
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
    // An id of 0 leaves the stored item as it was, while the count is always replaced.
    // ini_AllLotteryCtInfo sets both back.
    if (lotobj->lot_wists_id != 0) entry->lot_wists_id = lotobj->lot_wists_id;
}

void TKXSelfLotteryStatsInfo::ini_AllLotteryCtInfo() {
    for (auto& [kind, entry] : LotSts_Map) entry.ini_LotCount();
}

QString TKXSelfLotteryStatsInfo::get_LotteryStone_Name(const platform::LanguageTexts& lang, int lotstntype) {
    // Stone kinds count the games from 1.
    if (!is_ValidChessType(lotstntype - 1)) return QString();
    // Kind 1 reads row 0: its caption with "_AB" appended is the key of the language text.
    return lang.text(QString::fromLatin1(kGameRows[size_t(lotstntype - 1)].caption) + QStringLiteral("_AB"));
}
