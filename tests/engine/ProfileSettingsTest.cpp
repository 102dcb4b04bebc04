// The profile file and the users, window and option settings kept in it.

#include "engine/ProfileSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace profile_settings_test {

using namespace nuvrad;

namespace {

// Gives each test its own file in the temporary directory. The process id and the test name are
// part of the file name, so test processes running side by side do not share it.
class ProfileSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("profile_" + std::to_string(::getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
        // A file left by an earlier run under the same name would break the tests that expect
        // none.
        std::filesystem::remove(path_);
    }
    void TearDown() override { std::filesystem::remove(path_); }
    // Binary mode here and in read() keeps "\r\n" as written, so whole files can be compared byte
    // for byte.
    void write(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    std::string read() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path path_;
};

TEST_F(ProfileSettingsTest, UsersLoadFromTheirSectionAndRemovingOneKeepsTheRest) {
    write("[Option]\r\nSound=1\r\n[Users]\r\na=3\r\n\r\nnote\r\nb=-5\r\nc=x9\r\nf=12k\r\n[Other]\r\nd=4\r\n");
    ProfileFile profile(path_.string());
    CUsers users(profile);
    users.Load();
    // a, b, c and f count; the empty line and "note", which has no equals sign, are passed over
    // without ending the section.
    ASSERT_EQ(users.count(), 4);
    EXPECT_EQ(users.RankOf("a"), 3);
    EXPECT_EQ(users.RankOf("b"), -5);
    EXPECT_EQ(users.RankOf("c"), 0);    // the decimal value of "x9": no leading digits
    EXPECT_EQ(users.RankOf("f"), 12);   // of "12k": its leading digits
    EXPECT_EQ(users.RankOf("d"), -30);  // another section ends the list
    EXPECT_EQ(users.IndexOf("zz"), -1);
    EXPECT_EQ(users.DisplayText(0), "a (3段)");

    EXPECT_EQ(users.Remove(users.IndexOf("b")), "b");
    // Removing a user changes the file at once. The empty line and "note" go too, but c keeps its
    // text "x9" instead of the 0 it was read as, and the other sections are untouched.
    EXPECT_EQ(read(), "[Option]\r\nSound=1\r\n[Users]\r\na=3\r\nc=x9\r\nf=12k\r\n[Other]\r\nd=4\r\n");
    // Three users are left, so 8 is past the end and no name comes back.
    EXPECT_EQ(users.Remove(8), "");

    users.Add("e", 2);
    users.current = users.IndexOf("a");
    ASSERT_TRUE(users.SetCurrentRank(-1));
    // A second list on the same profile sees only what reached the profile, not what users merely
    // holds in memory.
    CUsers again(profile);
    again.Load();
    EXPECT_EQ(again.RankOf("e"), 2);
    EXPECT_EQ(again.RankOf("a"), -1);
    EXPECT_EQ(profile.ReadInt("Other", "d", 0), 4);
}

TEST_F(ProfileSettingsTest, AMissingFileLeavesNoUsers) {
    ProfileFile profile(path_.string());
    CUsers users(profile);
    users.Load();
    EXPECT_EQ(users.count(), 0);
    // With no users there is no current one to give a rank, and the call reports it.
    EXPECT_FALSE(users.SetCurrentRank(3));
}

TEST_F(ProfileSettingsTest, WindowPositionsAreTakenOnlyWhole) {
    ProfileFile profile(path_.string());
    WriteWindowPosition(profile, "Main", {0, 1, -1, -1, 2000, 50, 10, 10, 600, 400});
    WindowPlacement p{};
    ASSERT_TRUE(ReadWindowPosition(profile, "Main", p));
    // The fifth value, 2000, comes back as -1; the other nine are unchanged.
    EXPECT_EQ(p, (WindowPlacement{0, 1, -1, -1, -1, 50, 10, 10, 600, 400}));

    const WindowPlacement before{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // In turn: too few fields, a last field that is no number, one too large for a 32-bit int, and
    // an empty text. A bad tenth field must not leave the first nine in the caller's struct.
    for (const char* stored : {"1:2:3", "1:2:3:4:5:6:7:8:9:x", "1:2:3:4:5:6:7:8:9:99999999999", ""}) {
        profile.Write("Window Position", "Other", stored);
        WindowPlacement kept = before;
        EXPECT_FALSE(ReadWindowPosition(profile, "Other", kept)) << stored;
        EXPECT_EQ(kept, before) << stored;
    }
    EXPECT_FALSE(ReadWindowPosition(profile, "Absent", p));
}

TEST_F(ProfileSettingsTest, OptionsAndWindowStatesFallBackToTheCallersDefault) {
    ProfileFile profile(path_.string());
    EXPECT_EQ(ReadOption(profile, "Level", 4), 4);
    WriteOption(profile, "Level", 7);
    WriteWindowStatus(profile, "Board", "Visible", 1);
    ASSERT_TRUE(profile.Save());
    // This object shares nothing with the first but the file, so its values have been through Save
    // and Load.
    ProfileFile back(path_.string());
    back.Load();
    EXPECT_EQ(ReadOption(back, "Level", 4), 7);
    EXPECT_EQ(ReadWindowStatus(back, "Board", "Visible", 0), 1);
    EXPECT_EQ(ReadWindowStatus(back, "Board", "Hidden", 9), 9);
}

// Returns the position it is given, so the result of RankOfName shows which position was asked
// for.
struct SevenNames : CComputerNames {
    int RankOfPosition(int position) const override { return position; }
};

TEST_F(ProfileSettingsTest, ComputerNamesAreFoundInEitherListAndAComboShowsFive) {
    SevenNames names;
    names.first = {"n0", "n1", "n2", "n3", "n4", "n5", "n6"};
    names.second = {"m0", "m1"};
    EXPECT_EQ(names.ComboNames(1).size(), 5u);
    EXPECT_EQ(names.ComboNames(2).size(), 2u);
    EXPECT_EQ(names.Find("n3"), 3);
    // The position is counted within the list where the name stands, so 1 alone does not tell m1
    // from n1.
    EXPECT_EQ(names.Find("m1"), 1);
    EXPECT_EQ(names.Find("x"), -1);
    EXPECT_EQ(names.Name(1, 2), "m1");
    // Position 3 is past the two names of the second list, and 7 is just past the seven of the
    // first; both give an empty name.
    EXPECT_EQ(names.Name(3, 2), "");
    EXPECT_EQ(names.Name(7, 1), "");
    EXPECT_EQ(names.RankOfName("n3"), 3);
    // Position 0 would come back as 0 from RankOfPosition, so the -30 is set by RankOfName itself.
    EXPECT_EQ(names.RankOfName("n0"), -30);
    EXPECT_EQ(names.RankOfName("x"), -1);  // not listed: position -1 is asked for
}

}  // namespace

}  // namespace profile_settings_test
