/*
 * Keeps the user's preferences in memory and moves them to and from an INI file. One table,
 * kStoredKeys, drives both directions: each row names a section, a key and a member, and loading
 * and saving walk the same rows. The settings dialog's values come in through setIfWithSet, which
 * copies them without touching the file, while the saving overload copies and then writes.
 * Run-only switches are copied between objects but have no row, so they never reach the file.
 */
#include "CKXGOSettingInfoDic.h"

#include "Overloaded.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>

#include <utility>
#include <variant>

namespace {

using S = TKXGOSettingValues;
using Field = std::variant<qint32 S::*, bool S::*, QString S::*>;

// Ties a place in the file to a member of TKXGOSettingValues. The type of the member pointer also
// decides how the value is read and written, so a new setting needs a member with its default and
// one row in the table; without the row it is neither loaded nor saved.
struct StoredKey {
    const char* section;
    const char* key;
    Field field;
};

// Every stored setting, in the order the file is written.
const StoredKey kStoredKeys[] = {
    {"SKIN", "BOARD", &S::INFO_SKIN_BOARD},
    {"SKIN", "STONE", &S::INFO_SKIN_STONE},
    {"SKIN", "SHADOW", &S::INFO_SKIN_SHADOW},
    {"SKIN", "BOARD3D", &S::INFO_SKIN_BOARD3D},
    {"SKIN", "MOUSEDTIMG", &S::INFO_SKIN_MOUSEDTIMG},
    {"CCHSSKIN", "BOARD", &S::INFO_CCSKIN_BOARD},
    {"CCHSSKIN", "STONE", &S::INFO_CCSKIN_STONE},
    {"CCHSSKIN", "SHADOW", &S::INFO_CCSKIN_SHADOW},
    {"CCHSSKIN", "BOARD3D", &S::INFO_CCSKIN_BOARD3D},
    {"ICHSSKIN", "STONE3D", &S::INFO_ICSKIN_STONE3D},
    {"ICHSSKIN", "STONE", &S::INFO_ICSKIN_STONE},
    {"ICHSSKIN", "BOARD", &S::INFO_ICSKIN_BOARD},
    {"ICHSSKIN", "STMVAVI", &S::INFO_ICSKIN_STMVAVI},
    {"ICHSSKIN", "SELSTMV", &S::INFO_ICSKIN_SELSTMV},
    {"ICHSSKIN", "DWDDSTN", &S::INFO_ICSKIN_DWDDSTN},
    {"PDSKIN", "STONE", &S::INFO_PD_STONE},
    {"PDSKIN", "BOARD", &S::INFO_PD_BOARD},
    {"PDSKIN", "SHADOW", &S::INFO_PD_SHADOW},
    {"PDSKIN", "STMVAVI", &S::INFO_PD_STMVAVI},
    {"WZQSKIN", "BOARD", &S::INFO_WZQ_BOARD},
    {"WZQSKIN", "STONE", &S::INFO_WZQ_STONE},
    {"WZQSKIN", "SHADOW", &S::INFO_WZQ_SHADOW},
    {"WZQSKIN", "BOARD3D", &S::INFO_WZQ_BOARD3D},
    {"WZQSKIN", "MOUSEDTIMG", &S::INFO_WZQ_MOUSEDTIMG},
    {"SYS", "MOUSECRT", &S::INFO_SYS_MOUSECRT},
    {"SYS", "ATUP", &S::INFO_SYS_AUTOUSPWD},
    {"SYS", "ATAPGM", &S::INFO_SYS_AUTOAPPGM},
    {"SYS", "CNTSTRMD", &S::INFO_SYS_CNTSTARTREMIND},
    {"SYS", "SHDRGRMD", &S::INFO_SYS_HDRGSREMIND},
    {"SYS", "NMAILADLG", &S::INFO_SYS_NMAILADLG},
    {"SYS", "RUNTDLGCC", &S::INFO_SYS_CGRuNtDlg_CC},
    {"SYS", "RUNTDLGIC", &S::INFO_SYS_CGRuNtDlg_IC},
    {"USER", "FGMSG", &S::INFO_USER_IsFdMsg},
    {"USER", "OVFLASH", &S::INFO_USER_IsOverFlash},
    {"USER", "WEBFONT", &S::INFO_USER_IsWebFontEqPrgFont},
    {"USER", "RMOPTIP", &S::INFO_USER_IsRmOpeTips},
    {"USER", "ACGPCT", &S::INFO_USER_IsAcGrpCt},
    {"USER", "GPCTNT", &S::INFO_USER_IsGrpCtRmd},
    {"SYS", "FNT_NAME", &S::INFO_FONT_NAME},
    {"SYS", "FNT_CHRST", &S::INFO_FONT_CHARSET},
    {"SYS", "FNT_SIZE", &S::INFO_FONT_SIZE},
    {"SYS", "FNT_HEIGHT", &S::INFO_FONT_HEIGHT},
    {"SYS", "RMSD_AFFECT", &S::INFO_STSDAFFECT},
    {"SYS", "RMSD_HDSDSD", &S::INFO_CLOSESNDSD},
    {"APPSKIN", "APSKIN_BKIMGIDX", &S::INFO_APPSKIN_BKIMG},
    {"HTKEY", "INFO_HTKEY_ISSET", &S::INFO_HTKEY_ISSET},
    {"HTKEY", "INFO_HTKEY_CTRL", &S::INFO_HTKEY_CTRL},
    {"HTKEY", "INFO_HTKEY_ALT", &S::INFO_HTKEY_ALT},
    {"HTKEY", "INFO_HTKEY_SHIFT", &S::INFO_HTKEY_SHIFT},
    {"HTKEY", "INFO_HTKEY_KECHR", &S::INFO_HTKEY_KECHR},
    {"HALL", "AUTOLOGIN", &S::INFO_HALL_AUTOLOGIN},
};

// The grid games' rows; the chess games and draughts have pictures of their own.
const std::array<TKXGridSkinFields, kChessTypeCount> kGridSkinFields = std::to_array<TKXGridSkinFields>({
    {&S::INFO_SKIN_BOARD, &S::INFO_SKIN_STONE, &S::INFO_SKIN_BOARD3D, &S::INFO_SKIN_MOUSEDTIMG},
    {},
    {},
    {},
    {&S::INFO_WZQ_BOARD, &S::INFO_WZQ_STONE, &S::INFO_WZQ_BOARD3D, &S::INFO_WZQ_MOUSEDTIMG},
});

}  // namespace

// The game type is the row index, so the rows must stay in the order of the type numbers. Types 1
// to 3 have empty rows, recognised by their null board pointer. The result points into a constant
// table: the caller must not free it and may keep it.
const TKXGridSkinFields* gridSkinFields(qint32 gameType) {
    if (!is_ValidChessType(gameType)) return nullptr;
    const TKXGridSkinFields& row = kGridSkinFields[size_t(gameType)];
    return row.board ? &row : nullptr;
}

// Without readini the object holds the defaults from the member initialisers and no file is
// touched, which suits a temporary copy of the settings.
TKXGOSettingInfoDic::TKXGOSettingInfoDic(bool readini, QString folder) : folder_(std::move(folder)) {
    if (readini) read_SettingInfo();
}

QString TKXGOSettingInfoDic::filePath() const { return QDir(folder_).filePath(kFileName); }

void TKXGOSettingInfoDic::read_SettingInfo() {
    // On a first run the file is created at once. The result of that save is dropped, so the
    // defaults apply even in a folder that cannot be written.
    if (!QFile::exists(filePath())) {
        set_DefaultValues();
        saveSettingInfo();
        return;
    }
    const platform::IniFile ini(filePath());
    // Missing or unreadable values take the table's defaults; the font values
    // take the object's current ones.
    const TKXGOSettingValues defaults;
    for (const StoredKey& k : kStoredKeys) {
        const QString section = QLatin1String(k.section);
        const QString key = QLatin1String(k.key);
        // Matches the four FNT_ rows only; RMSD_AFFECT and the others in SYS use the table's
        // defaults. The difference shows when an object is read again: a font size of 12 stays 12
        // if its key is missing, while a missing board goes back to 3.
        const bool isFont = section == QLatin1String("SYS") && key.startsWith(QLatin1String("FNT_"));
        const TKXGOSettingValues& def = isFont ? static_cast<const TKXGOSettingValues&>(*this) : defaults;
        std::visit(Overloaded{
                       [&](qint32 S::*f) { this->*f = ini.readInteger(section, key, def.*f); },
                       [&](bool S::*f) { this->*f = ini.readBool(section, key, def.*f); },
                       [&](QString S::*f) { this->*f = ini.readString(section, key, def.*f); },
                   },
                   k.field);
    }
    // A value such as 3 in the file becomes 0 in memory; the file keeps the 3 until the next save.
    if (INFO_SYS_AUTOAPPGM < 0 || INFO_SYS_AUTOAPPGM > 2) INFO_SYS_AUTOAPPGM = 0;
}

bool TKXGOSettingInfoDic::saveSettingInfo() {
    // The existing file is loaded first, and the rows are then set over it, which is how lines
    // unknown to the table survive.
    platform::IniFile ini(filePath());
    for (const StoredKey& k : kStoredKeys) {
        const QString section = QLatin1String(k.section);
        const QString key = QLatin1String(k.key);
        std::visit(Overloaded{
                       [&](qint32 S::*f) { ini.setInteger(section, key, this->*f); },
                       [&](bool S::*f) { ini.setBool(section, key, this->*f); },
                       [&](QString S::*f) { ini.setString(section, key, this->*f); },
                   },
                   k.field);
    }
    return ini.save();
}

// With nullptr nothing is copied, but the object's own current values are still written.
bool TKXGOSettingInfoDic::saveSettingInfo(const TKXGOSettingInfoDic* settingdlginfo) {
    setIfWithSet(settingdlginfo);
    return saveSettingInfo();
}

void TKXGOSettingInfoDic::setIfWithSet(const TKXGOSettingInfoDic* settingdlginfo) {
    if (!settingdlginfo) return;
    // The assignment below replaces the whole struct, so this one value is put aside and restored:
    // if it is false here and true in the other object, it stays false.
    const bool autoUserPassword = INFO_SYS_AUTOUSPWD;
    // Assigning through the two base classes leaves folder_ alone, so this object goes on saving
    // to its own file.
    static_cast<TKXGOSettingValues&>(*this) = *settingdlginfo;
    static_cast<TKXGORunOnlySwitches&>(*this) = *settingdlginfo;
    INFO_SYS_AUTOUSPWD = autoUserPassword;
}

bool TKXGOSettingInfoDic::doSet_DefaultSetting() {
    // Saving alone would keep lines that are not in the table; deleting the file gets rid of them.
    // If the deletion fails, the stored keys are still overwritten with defaults.
    QFile::remove(filePath());  // a failure to delete is ignored
    set_DefaultValues();
    return saveSettingInfo();
}

// Resets every stored value, including INFO_SYS_AUTOUSPWD, which setIfWithSet preserves.
void TKXGOSettingInfoDic::set_DefaultValues() { static_cast<TKXGOSettingValues&>(*this) = TKXGOSettingValues{}; }
