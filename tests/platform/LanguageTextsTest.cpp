#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

TEST(LanguageTexts, PlaceholdersFilledAtEveryOccurrence) {
    EXPECT_EQ(platform::fillPlaceholders("%1% vs %2%, %1% wins; %3% stays", {"A", "B"}), "A vs B, A wins; %3% stays");
    EXPECT_EQ(platform::fillPlaceholders("%7%", {"1", "2", "3", "4", "5", "6", "7"}), "7");
    EXPECT_EQ(platform::fillPlaceholders("%1% and %2%", {"%2%", "x"}), "%2% and x") << "a value is never filled again";
}

TEST(LanguageTexts, MapLookupIgnoresCaseFirstWins) {
    platform::MapLanguageTexts texts{{"ERR_CONNECT", "first"}, {"err_connect", "second"}};
    EXPECT_EQ(texts.text("Err_Connect"), "first");
    EXPECT_TRUE(texts.text("MISSING").isEmpty());
}
