// The shared reading of a received result margin: numbers within a board's
// points pass, anything else reads as no margin.

#include "client/room/ResultMargin.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace result_margin_test {

namespace {

struct MarginCase {
    const char* text;
    std::optional<double> expected;
};

TEST(ResultMarginTest, ReadsFiniteMarginsWithinTheBoardOnly) {
    const MarginCase cases[] = {
        {"3.5", 3.5},          {" 12 ", 12.0},          {"-7.25", -7.25},        {"361", 361.0},
        {"-361", -361.0},      {"361.5", std::nullopt}, {"1e9", std::nullopt},   {"nan", std::nullopt},
        {"inf", std::nullopt}, {"", std::nullopt},      {"3.5目", std::nullopt}, {"abc", std::nullopt},
    };
    for (const MarginCase& c : cases) EXPECT_EQ(readResultMargin(QString::fromUtf8(c.text)), c.expected) << c.text;
}

}  // namespace

}  // namespace result_margin_test
