#pragma once

#include "client/model/GameTypes.h"
#include "platform/ProgramFolder.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The stored settings with their defaults.
struct TKXGOSettingValues {
    static inline const QString kDefaultFontName = QStringLiteral("Noto Sans CJK SC");
    static constexpr qint32 kDefaultFontCharset = 134;  // the Chinese character set

    qint32 INFO_SKIN_BOARD = 3;
    qint32 INFO_SKIN_STONE = 1;
    qint32 INFO_SKIN_SHADOW = 3;
    qint32 INFO_SKIN_BOARD3D = 3;
    qint32 INFO_SKIN_MOUSEDTIMG = 3;
    qint32 INFO_CCSKIN_BOARD = 11;
    qint32 INFO_CCSKIN_STONE = 0;
    qint32 INFO_CCSKIN_SHADOW = 4;
    qint32 INFO_CCSKIN_BOARD3D = 7;
    bool INFO_ICSKIN_STONE3D = true;
    qint32 INFO_ICSKIN_STONE = 0;
    qint32 INFO_ICSKIN_BOARD = 2;
    bool INFO_ICSKIN_STMVAVI = true;
    bool INFO_ICSKIN_SELSTMV = false;
    bool INFO_ICSKIN_DWDDSTN = false;
    qint32 INFO_PD_STONE = 0;
    qint32 INFO_PD_BOARD = 3;
    qint32 INFO_PD_SHADOW = 2;
    bool INFO_PD_STMVAVI = true;
    qint32 INFO_WZQ_BOARD = 3;
    qint32 INFO_WZQ_STONE = 10;
    qint32 INFO_WZQ_SHADOW = 3;
    qint32 INFO_WZQ_BOARD3D = 3;
    qint32 INFO_WZQ_MOUSEDTIMG = 3;
    bool INFO_SYS_MOUSECRT = true;
    bool INFO_SYS_AUTOUSPWD = true;
    qint32 INFO_SYS_AUTOAPPGM = 0;  // 0, 1 or 2
    bool INFO_USER_IsFdMsg = true;
    bool INFO_USER_IsOverFlash = false;
    bool INFO_USER_IsWebFontEqPrgFont = true;
    bool INFO_USER_IsRmOpeTips = true;
    bool INFO_USER_IsAcGrpCt = true;
    bool INFO_USER_IsGrpCtRmd = true;
    QString INFO_FONT_NAME = kDefaultFontName;
    qint32 INFO_FONT_CHARSET = kDefaultFontCharset;
    qint32 INFO_FONT_SIZE = 9;
    qint32 INFO_FONT_HEIGHT = -12;
    qint32 INFO_STSDAFFECT = 3;  // stone sounds: 3 every room, 2 the room shown, 1 none
    bool INFO_CLOSESNDSD = false;
    qint32 INFO_APPSKIN_BKIMG = 0;
    bool INFO_HTKEY_ISSET = false;
    bool INFO_HTKEY_CTRL = false;
    bool INFO_HTKEY_ALT = false;
    bool INFO_HTKEY_SHIFT = false;
    qint32 INFO_HTKEY_KECHR = 18;
    bool INFO_SYS_CNTSTARTREMIND = true;
    bool INFO_SYS_HDRGSREMIND = false;
    bool INFO_SYS_CGRuNtDlg_CC = true;
    bool INFO_SYS_CGRuNtDlg_IC = true;
    bool INFO_SYS_NMAILADLG = true;
    bool INFO_HALL_AUTOLOGIN = false;
};

// Where a grid game (board and stones from the Go lists) keeps its skin
// choices among the stored settings.
struct TKXGridSkinFields {
    qint32 TKXGOSettingValues::*board = nullptr;
    qint32 TKXGOSettingValues::*stone = nullptr;
    qint32 TKXGOSettingValues::*board3d = nullptr;
    qint32 TKXGOSettingValues::*mouseImg = nullptr;
};
// The fields of a grid game type; null for a game with pictures of its own.
const TKXGridSkinFields* gridSkinFields(qint32 gameType);

// Message and invitation switches that live only while the program runs:
// those that are not per game.
struct TKXGORunOnlyFlags {
    bool INFO_USER_IsRMInvate = true;
    bool INFO_USER_IsRMInvate_CChs = true;
    bool INFO_USER_IsRMInvate_IChs = true;
    bool INFO_USER_IsDrtMsg = true;
    bool INFO_USER_IsRcBetMsg = true;
};

// All the run-only switches: the flags and each game's invitation switch.
struct TKXGORunOnlySwitches : TKXGORunOnlyFlags {
    TKXGORunOnlySwitches() { gameInvitations.fill(true); }
    // Copies the values; the names below keep pointing into this object's array.
    TKXGORunOnlySwitches(const TKXGORunOnlySwitches& other)
        : TKXGORunOnlyFlags(other), gameInvitations(other.gameInvitations) {}
    TKXGORunOnlySwitches& operator=(const TKXGORunOnlySwitches& other) {
        TKXGORunOnlyFlags::operator=(other);
        gameInvitations = other.gameInvitations;
        return *this;
    }

    // Whether the user accepts invitations to each game.
    std::array<bool, kChessTypeCount> gameInvitations{};
    bool& INFO_USER_IsGmInvate = gameInvitations[kChessTypeGo];
    bool& INFO_USER_CCHSInvate = gameInvitations[kChessTypeCChess];
    bool& INFO_USER_ICHSInvate = gameInvitations[kChessTypeIChess];
    bool& INFO_USER_PDInvate = gameInvitations[kChessTypeDraughts];
    bool& INFO_USER_WZQInvate = gameInvitations[kChessTypeGomoku];
};

// The user's local preferences, stored in "KXGO.INI" in the program folder.
class TKXGOSettingInfoDic : public TKXGOSettingValues, public TKXGORunOnlySwitches {
public:
    static inline const QString kFileName = QStringLiteral("KXGO.INI");

    // Every default; with readini the file is read too (and written with the
    // defaults when it does not exist).
    explicit TKXGOSettingInfoDic(bool readini = false, QString folder = platform::programFolder());

    QString filePath() const;

    void read_SettingInfo();
    // Writes every stored setting, keeping the file's other lines; false when
    // the file could not be written.
    bool saveSettingInfo();
    bool saveSettingInfo(const TKXGOSettingInfoDic* settingdlginfo);
    // Copies every value of the other object but INFO_SYS_AUTOUSPWD; nullptr does nothing.
    void setIfWithSet(const TKXGOSettingInfoDic* settingdlginfo);
    // Deletes the file, puts the defaults in and writes the file again.
    bool doSet_DefaultSetting();
    // The stored defaults; the run-only switches keep their values.
    void set_DefaultValues();

private:
    QString folder_;
};
