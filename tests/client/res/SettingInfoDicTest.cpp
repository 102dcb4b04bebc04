/*
 * Checks the settings object together with the INI file it keeps in a temporary folder. Tests
 * change public fields, save, and then read the file through a fresh platform::IniFile, so what is
 * judged is the disk and not the object's memory. They cover the first start without a file, odd
 * values in an existing file, the return to defaults, and copying between objects.
 */
#include "CKXGOSettingInfoDic.h"

#include "QStringPrinter.h"
#include "TestSupport.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingInfoDic : public ::testing::Test {
protected:
    // On a case-sensitive file system this must match the name the settings object uses, upper
    // case included.
    QString iniPath() const { return dir.filePath("KXGO.INI"); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(SettingInfoDic, FirstStartWritesEveryKeyWithItsDefault) {
    const TKXGOSettingInfoDic dic(true, dir.path());
    const platform::IniFile ini(iniPath());
    int keys = 0;
    for (const QString& section : ini.sections()) keys += static_cast<int>(ini.keys(section).size());
    // The total covers every section and the next check fixes their order as well, so adding a
    // setting or a section means updating both.
    EXPECT_EQ(keys, 51);
    EXPECT_EQ(ini.sections(), (QStringList{"SKIN", "CCHSSKIN", "ICHSSKIN", "PDSKIN", "WZQSKIN", "SYS", "USER",
                                           "APPSKIN", "HTKEY", "HALL"}));
    struct Expect {
        const char* section;
        const char* key;
        const char* value;
    };
    for (const Expect& e :
         {Expect{"SKIN", "BOARD", "3"}, Expect{"CCHSSKIN", "BOARD", "11"}, Expect{"ICHSSKIN", "STONE3D", "1"},
          Expect{"WZQSKIN", "STONE", "10"}, Expect{"SYS", "ATAPGM", "0"}, Expect{"SYS", "FNT_HEIGHT", "-12"},
          Expect{"SYS", "RMSD_AFFECT", "3"}, Expect{"HTKEY", "INFO_HTKEY_KECHR", "18"},
          Expect{"HALL", "AUTOLOGIN", "0"}, Expect{"USER", "OVFLASH", "0"}})
        EXPECT_EQ(ini.value(e.section, e.key).value_or("<missing>"), e.value) << e.section << "/" << e.key;
    EXPECT_EQ(ini.value("SYS", "FNT_NAME"), TKXGOSettingValues::kDefaultFontName);
}

TEST_F(SettingInfoDic, ReadsValuesAndFallsBackToDefaults) {
    // Section and key names are partly lower case and lines end in a bare line feed, so this also
    // tests matching without regard to case and the line ends written on saving.
    ASSERT_TRUE(testsupport::writeFile(iniPath(),
                                       "; mine\n[skin]\nboard=7\nSTONE=x\n[SYS]\nATAPGM=5\nMOUSECRT=0\n"
                                       "FNT_NAME=WenQuanYi\n[ICHSSKIN]\nSTONE3D=abc\nSELSTMV=2\n"));
    TKXGOSettingInfoDic dic(true, dir.path());
    EXPECT_EQ(dic.INFO_SKIN_BOARD, 7);
    EXPECT_EQ(dic.INFO_SKIN_STONE, 1);  // not a number
    // 5 is not accepted for this switch, so it reads as 0, and the save below writes that 0 over
    // the 5 in the file.
    EXPECT_EQ(dic.INFO_SYS_AUTOAPPGM, 0);
    EXPECT_FALSE(dic.INFO_SYS_MOUSECRT);
    // "abc" is no number, so the default of 1 applies and the switch is on.
    EXPECT_TRUE(dic.INFO_ICSKIN_STONE3D);
    EXPECT_TRUE(dic.INFO_ICSKIN_SELSTMV);
    EXPECT_EQ(dic.INFO_FONT_NAME, "WenQuanYi");
    EXPECT_EQ(dic.INFO_CCSKIN_BOARD, 11);
    ASSERT_TRUE(dic.saveSettingInfo());
    const platform::IniFile ini(iniPath());
    EXPECT_EQ(ini.value("SYS", "ATAPGM"), "0");
    EXPECT_EQ(ini.value("skin", "BOARD"), "7");
    EXPECT_TRUE(testsupport::readFile(iniPath()).startsWith("; mine\r\n"));  // other lines are kept
}

TEST_F(SettingInfoDic, DefaultsKeepRunOnlySwitchesAndRewriteTheFile) {
    TKXGOSettingInfoDic dic(true, dir.path());
    dic.INFO_USER_IsFdMsg = false;
    dic.INFO_USER_IsDrtMsg = false;
    ASSERT_TRUE(dic.saveSettingInfo());
    ASSERT_TRUE(dic.doSet_DefaultSetting());
    EXPECT_TRUE(dic.INFO_USER_IsFdMsg);
    // This switch survives the return to defaults, while the one above goes back to true and is
    // written as 1.
    EXPECT_FALSE(dic.INFO_USER_IsDrtMsg);
    EXPECT_EQ(platform::IniFile(iniPath()).value("USER", "FGMSG"), "1");
}

// A copy takes the invitation switches' values; each object's names keep
// writing its own switches.
TEST_F(SettingInfoDic, CopiesKeepTheirOwnInvitationSwitches) {
    TKXGOSettingInfoDic dic(false, dir.path());
    dic.INFO_USER_PDInvate = false;
    dic.INFO_USER_IsRcBetMsg = false;
    TKXGOSettingInfoDic copy(dic);
    EXPECT_FALSE(copy.INFO_USER_PDInvate);
    EXPECT_FALSE(copy.INFO_USER_IsRcBetMsg);
    // Writing through the name must reach the copy's own array. Were the name still tied to the
    // source's array, the two checks on dic would fail.
    copy.INFO_USER_WZQInvate = false;
    EXPECT_FALSE(copy.gameInvitations[kChessTypeGomoku]);
    EXPECT_TRUE(dic.INFO_USER_WZQInvate);
    EXPECT_TRUE(dic.gameInvitations[kChessTypeGomoku]);

    TKXGOSettingInfoDic assigned(false, dir.path());
    // Assignment is tested apart from copying because the target already has its own array. Both
    // false values must arrive, including the one that copy itself took from dic.
    assigned = copy;
    EXPECT_FALSE(assigned.INFO_USER_WZQInvate);
    EXPECT_FALSE(assigned.INFO_USER_PDInvate);
    assigned.INFO_USER_IsGmInvate = false;
    EXPECT_FALSE(assigned.gameInvitations[kChessTypeGo]);
    EXPECT_TRUE(copy.INFO_USER_IsGmInvate);
    EXPECT_TRUE(dic.INFO_USER_IsGmInvate);
}

TEST_F(SettingInfoDic, DialogCopyChangesAllButTheAutoPasswordSwitch) {
    TKXGOSettingInfoDic dic(true, dir.path());
    TKXGOSettingInfoDic copy(false, dir.path());
    copy.INFO_SYS_AUTOUSPWD = false;
    copy.INFO_PD_BOARD = 1;
    copy.INFO_USER_WZQInvate = false;
    // The password switch differs between the two objects, yet dic keeps its true and writes "1";
    // the other changed fields are taken over and saved.
    ASSERT_TRUE(dic.saveSettingInfo(&copy));
    EXPECT_TRUE(dic.INFO_SYS_AUTOUSPWD);
    EXPECT_EQ(dic.INFO_PD_BOARD, 1);
    EXPECT_FALSE(dic.INFO_USER_WZQInvate);
    const platform::IniFile ini(iniPath());
    EXPECT_EQ(ini.value("SYS", "ATUP"), "1");
    EXPECT_EQ(ini.value("PDSKIN", "BOARD"), "1");
    // A null source is accepted and leaves the settings as they are.
    dic.setIfWithSet(nullptr);
    EXPECT_EQ(dic.INFO_PD_BOARD, 1);
}
