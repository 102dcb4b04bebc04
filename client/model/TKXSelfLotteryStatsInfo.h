#pragma once

#include <QString>

#include <map>

namespace platform {
class LanguageTexts;
}

// The lottery stones of one kind the logged-in user bought.
class TKXSelfLotteryInfo {
public:
    void ini_LotCount() {
        lotstone_count = QStringLiteral("0");
        lot_wists_id = 0;
    }

    int lotstone_type = 0;
    QString lotstone_count = QStringLiteral("0");  // a 64-bit count as decimal text
    int lot_wists_id = 0;                          // the item used when buying; 0 none
};

// The user's lottery stones per stone kind; always holds the kinds 0 to 3.
class TKXSelfLotteryStatsInfo {
public:
    TKXSelfLotteryStatsInfo();

    TKXSelfLotteryInfo* get_OneLotInfo(int sttype);
    const TKXSelfLotteryInfo* get_OneLotInfo(int sttype) const;
    void add_OneLotInfo(const TKXSelfLotteryInfo* lotobj);
    void ini_AllLotteryCtInfo();
    // The short caption of game type lotstntype - 1; empty for other values.
    static QString get_LotteryStone_Name(const platform::LanguageTexts& lang, int lotstntype);

    std::map<int, TKXSelfLotteryInfo> LotSts_Map;
};
