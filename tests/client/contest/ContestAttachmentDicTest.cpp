// The registration-attachment dictionary read from its name=value list.

#include "client/contest/TZKCtRgsAtIfDic.h"

#include <gtest/gtest.h>

namespace {

struct LevelCase {
    const char* name;
    QStringList lines;
    QStringList go;
};

class AttachmentLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(AttachmentLevels, GoLevelsFollowTheCountKey) {
    // A count that is missing, unreadable, negative or absurdly large gives an empty list. With
    // 2147483647 and one entry, the count cannot simply be used as the length.
    const TZKCtRgsAtIfDic dic(GetParam().lines);
    EXPECT_EQ(dic.CTS_CT_GO, GetParam().go);
}

// The case's name becomes part of the test's name, so GoogleTest requires it to be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Counts, AttachmentLevels,
    ::testing::Values(
        LevelCase{"Missing", {"CTS_GO_1=小学"}, {}}, LevelCase{"NotANumber", {"CTS_GO_COUNT=三", "CTS_GO_1=小学"}, {}},
        LevelCase{"Negative", {"CTS_GO_COUNT=-2", "CTS_GO_1=小学"}, {}},
        LevelCase{"Huge", {"CTS_GO_COUNT=2147483647", "CTS_GO_1=小学"}, {}},
        LevelCase{"HoleKeepsItsPlace", {"CTS_GO_COUNT=3", "CTS_GO_1=小学", "CTS_GO_3=高中"}, {"小学", "", "高中"}},
        LevelCase{"ExtraEntriesIgnored", {"CTS_GO_COUNT=1", "CTS_GO_1=小学", "CTS_GO_2=初中"}, {"小学"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AttachmentDic, CaptionsAndEveryGameHasItsOwnList) {
    const TZKCtRgsAtIfDic dic({"CTRGAT_NAME=真实姓名", "CTRGAT_SPSTR=——", "CTS_WZQ_COUNT=1", "CTS_WZQ_1=社会人士",
                               "CTS_PD_COUNT=1", "CTS_PD_1=初中"});
    EXPECT_EQ(dic.CTRGAT_NAME, QStringLiteral("真实姓名"));
    EXPECT_EQ(dic.CTRGAT_SPSTR, QStringLiteral("——"));
    EXPECT_TRUE(dic.CTRGAT_PHONE.isEmpty());
    // Null means that the number stands for no game, as with 5 and -1. A known game without
    // entries, such as 1, gives a pointer to an empty list, so callers must test the pointer
    // before reading it.
    ASSERT_NE(dic.levels(4), nullptr);
    EXPECT_EQ(*dic.levels(4), QStringList{QStringLiteral("社会人士")});
    EXPECT_EQ(*dic.levels(3), QStringList{QStringLiteral("初中")});
    EXPECT_TRUE(dic.levels(1)->isEmpty());
    EXPECT_EQ(dic.levels(5), nullptr);
    EXPECT_EQ(dic.levels(-1), nullptr);
}

}  // namespace
