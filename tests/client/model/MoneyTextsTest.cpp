#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

platform::MapLanguageTexts chineseTexts() {
    return {{"APP_LV", "1"},          {"MNY_UNT_TT", "TT"},       {"MNY_UNT_HM", "HM"},
            {"MSG_GAMEOVERCHN", "Z"}, {"MSG_CHNRESPREOVER", "P"}, {"MSG_CHNRESHALF", "H"}};
}

platform::MapLanguageTexts otherTexts() { return {{"APP_LV", "0"}, {"MNY_UNT_TT", "TT"}, {"MNY_UNT_HM", "HM"}}; }

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

TEST(MoneyTexts, GroupsTextByThrees) {
    const std::pair<QString, QString> cases[] = {
        {"", ""},           {"123", "123"},      {"1234", "1,234"}, {"123456", "123,456"}, {"1234567", "1,234,567"},
        {"1,234", "1,234"}, {"-1234", "-1,234"}, {"-123", "-123"},  {"12a34", "12,a34"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(TKXGoUtils::to_splitMoneyStr(in), out) << in.toStdString();
}

TEST(MoneyTexts, GroupsIntegersIncludingExtremes) {
    EXPECT_EQ(TKXGoUtils::to_splitMoneyStr(qint32(1234567)), "1,234,567");
    EXPECT_EQ(TKXGoUtils::to_splitMoneyStr(qint32(-1000)), "-1,000");
    EXPECT_EQ(TKXGoUtils::to_splitMoneyStr(kMax), "9,223,372,036,854,775,807");
    EXPECT_EQ(TKXGoUtils::to_splitMoneyStr(kMin), "-9,223,372,036,854,775,808");
    EXPECT_EQ(TKXGoUtils::to_splitMoneyStr(qint64(-999)), "-999");
}

TEST(MoneyTexts, ReadsGroupedAmounts) {
    qint64 v64 = 5;
    EXPECT_TRUE(TKXGoUtils::to_GetIntValBySplitMny("1,234,567", v64));
    EXPECT_EQ(v64, 1234567);
    EXPECT_FALSE(TKXGoUtils::to_GetIntValBySplitMny("12a", v64));
    EXPECT_EQ(v64, 0);
    EXPECT_TRUE(TKXGoUtils::to_GetIntValBySplitMny("9,223,372,036,854,775,807", v64));
    EXPECT_EQ(v64, kMax);
    EXPECT_FALSE(TKXGoUtils::to_GetIntValBySplitMny("9,223,372,036,854,775,808", v64));
    qint32 v32 = 5;
    EXPECT_TRUE(TKXGoUtils::to_GetIntValBySplitMny("-2,147,483,648", v32));
    EXPECT_EQ(v32, std::numeric_limits<qint32>::min());
    EXPECT_FALSE(TKXGoUtils::to_GetIntValBySplitMny("2,147,483,648", v32));
    EXPECT_EQ(v32, 0);
    EXPECT_FALSE(TKXGoUtils::to_GetIntValBySplitMny("", v32));
}

TEST(MoneyTexts, ChineseRoundedDisplay) {
    const auto lang = chineseTexts();
    const std::pair<qint64, QString> cases[] = {
        {9999, "9999"},
        {-5, "-5"},
        {-123456789, "-123456789"},
        {10000, "1TT"},
        {12345, "1.23TT"},
        {15000, "1.5TT"},
        {20000, "2TT"},
        {12355, "1.24TT"},
        {99999999, "10000TT"},
        {100000000, "1 HM"},
        {150000000, "1.5HM"},
        {123456789, "1.23HM"},
        {kMax, "92233720368.55HM"},
        {kMin, "-9223372036854775808"},
    };
    for (const auto& [v, out] : cases) EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr(lang, v), out) << v;
    EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr(lang, qint32(50000)), "5TT");
    EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr(lang, QString("200000000")), "2 HM");
    EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr(lang, QString("1,000")), "");
    EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr(lang, QString("abc")), "");
}

TEST(MoneyTexts, ChineseExactDisplay) {
    const auto lang = chineseTexts();
    const std::pair<qint64, QString> cases[] = {
        {9999, "9999"},
        {-20000, "-20000"},
        {10001, "1TT 1"},
        {50000, "5TT"},
        {100000000, "1HM"},
        {100010000, "1HM 1TT"},
        {100000005, "1HM 0TT 5"},
        {123456789, "1HM 2345TT 6789"},
        {kMax, "92233720368HM 5477TT 5807"},
    };
    for (const auto& [v, out] : cases) EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr_All(lang, v), out) << v;
}

TEST(MoneyTexts, OtherBuildsGroupDigits) {
    const auto lang = otherTexts();
    EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr(lang, qint64(1234567)), "1,234,567");
    EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr(lang, qint32(1234567)), "1,234,567");
    EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr(lang, QString("1234567")), "1,234,567");
    EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr(lang, QString("12x4567")), "1,2x4,567");
    EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr_All(lang, qint64(1234567)), "1,234,567");
    EXPECT_EQ(TKXGoUtils::get_MnyShowDctStr_All(lang, kMin), "-9,223,372,036,854,775,808");
    EXPECT_TRUE(isChineseBuild(platform::MapLanguageTexts{{"APP_LV", "2"}}));
    EXPECT_FALSE(isChineseBuild(platform::MapLanguageTexts{}));
}

TEST(MoneyTexts, Odds) {
    struct Case {
        qint64 a, b;
        const char* fa;
        const char* fb;
    } cases[] = {
        {0, 0, "1.0", "1.0"}, {0, 5, "*", "1.0"},       {5, 0, "1.0", "*"},
        {-3, 5, "*", "1.0"},  {300, 200, "1.7", "2.5"}, {kMax, kMax, "2.0", "2.0"},
    };
    for (const auto& c : cases) {
        QString fa, fb;
        TKXGoUtils::doCalc_RateL(c.a, c.b, fa, fb);
        EXPECT_EQ(fa, c.fa) << c.a << " " << c.b;
        EXPECT_EQ(fb, c.fb) << c.a << " " << c.b;
    }
}

TEST(MoneyTexts, Shares) {
    struct Case {
        qint64 a, b;
        int sa, sb;
    } cases[] = {
        {0, 0, 0, 0}, {0, 7, 0, 100}, {7, 0, 100, 0}, {1, 1, 50, 50}, {1, 2, 33, 67}, {kMax, kMax, 50, 50},
    };
    for (const auto& c : cases) {
        int sa = -1, sb = -1;
        TKXGoUtils::doGet_BetCtRate_OutP(c.a, c.b, sa, sb);
        EXPECT_EQ(sa, c.sa) << c.a << " " << c.b;
        EXPECT_EQ(sb, c.sb) << c.a << " " << c.b;
    }
}

TEST(MoneyTexts, ChineseResultCaption) {
    const auto lang = chineseTexts();
    const std::pair<float, QString> cases[] = {
        {0.0f, ""},   {2.5f, "2ZH"},     {0.5f, "HZ"},    {0.25f, "1/4Z"}, {3.75f, "3P3/4Z"},
        {3.0f, "3Z"}, {1.25f, "1P1/4Z"}, {0.75f, "3/4Z"}, {7.1f, "7Z"},
    };
    for (const auto& [r, out] : cases) EXPECT_EQ(TKXGoUtils::get_ChineseResultCaption(lang, r), out) << r;
}

class FakeAmountEdit final : public TKXAmountEdit {
public:
    QString text() const override { return text_; }
    void setText(const QString& text) override {
        text_ = text;
        ++writes;
    }
    void moveCaretToEnd() override { caretAtEnd = true; }
    QString text_;
    int writes = 0;
    bool caretAtEnd = false;
};

TEST(MoneyTexts, AmountEditRegroupsOnce) {
    FakeAmountEdit edit;
    edit.text_ = "1,2345";
    TKXGoUtils::LbEdt_ValChange(&edit);
    EXPECT_EQ(edit.text_, "12,345");
    EXPECT_EQ(edit.writes, 1);
    EXPECT_TRUE(edit.caretAtEnd);
    TKXGoUtils::LbEdt_ValChange(&edit);  // settled: nothing written again
    EXPECT_EQ(edit.writes, 1);
    TKXGoUtils::LbEdt_ValChange(nullptr);
}

class FakeWebJump final : public TKXWebJump {
public:
    QString urlOf(const QString& key) const override { return key == "NTURL_USBUYMNY" ? "http://pay.example/" : ""; }
    void doNet_LogAndJump(const QString& url) override { opened << url; }
    QStringList opened;
};

TEST(MoneyTexts, BuyGoldOpensPurchasePage) {
    FakeWebJump web;
    TKXGoUtils::doPageUrl_BuyGold(web);
    EXPECT_EQ(web.opened, QStringList{"http://pay.example/"});
}

}  // namespace
