#pragma once

// What the hall shows and applies per game: one row per game type, and the
// hall's per-game controls and flags, indexed by the game type, with their
// kept names as aliases into the arrays.

#include "client/model/GameTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

class QComboBox;
class TKXImgGdiBitBtn;
class TKXLangUrlDic;
class TKXWrdLabel;
class TKXZKUSRgsIf;

struct HallGameRow {
    QString TKXLangUrlDic::*noticeUrl;  // a new broadcast room's notice page; null: none
    // The user information dialog: the suffix of the game's controls' names,
    // its left button, contest-period label and records button.
    const char* suffix;
    const char* infoButton;
    const char* contestPeriod;
    const char* recordButton;
    const char* recordCaption;
    // The first-login profile form: the level label and the note (the
    // registration object has notes for three games).
    const char* loginLevel;
    QString TKXZKUSRgsIf::*registerNote;
    bool firstPlayerBlack;     // the room list's first player column holds black
    bool gameRoomsOnly;        // no class, VIP broadcast, commentator or relay rooms
    bool moneyContestNoRooms;  // a money-contest user creates no room
    bool contestsOff;          // no contests, and the main window does without some tools
};

extern const std::array<HallGameRow, kChessTypeCount> kHallGameRows;

// The main window's tools a game without contests turns off.
extern const std::array<qint32, 4> kContestsOffTools;

// The row of the game type; null for any other.
inline const HallGameRow* hallGameRowOf(qint32 chstp) {
    return is_ValidChessType(chstp) ? &kHallGameRows[size_t(chstp)] : nullptr;
}

// The game type itself when valid; Go for any other.
inline std::size_t hallGameIndex(qint32 chstp) { return size_t(is_ValidChessType(chstp) ? chstp : kChessTypeGo); }

// The row of the game type; Go's for any other.
inline const HallGameRow& hallGameRow(qint32 chstp) { return kHallGameRows[hallGameIndex(chstp)]; }

// The hall's "may ask for a game" flag of each game.
struct THallReadyFlags {
    THallReadyFlags() { CanRdyGm.fill(true); }
    THallReadyFlags(const THallReadyFlags&) = delete;
    THallReadyFlags& operator=(const THallReadyFlags&) = delete;

    std::array<bool, kChessTypeCount> CanRdyGm{};
    bool& CanRdyGm_GO = CanRdyGm[kChessTypeGo];
    bool& CanRdyGm_CC = CanRdyGm[kChessTypeCChess];
    bool& CanRdyGm_IC = CanRdyGm[kChessTypeIChess];
    bool& CanRdyGm_PD = CanRdyGm[kChessTypeDraughts];
    bool& CanRdyGm_WZQ = CanRdyGm[kChessTypeGomoku];
};

// The user information dialog's records button of each game.
struct TKXUserInfoRecordButtons {
    TKXUserInfoRecordButtons() = default;
    TKXUserInfoRecordButtons(const TKXUserInfoRecordButtons&) = delete;
    TKXUserInfoRecordButtons& operator=(const TKXUserInfoRecordButtons&) = delete;

    std::array<TKXImgGdiBitBtn*, kChessTypeCount> recordButtons{};
    TKXImgGdiBitBtn*& SBtn_ReqSGF = recordButtons[kChessTypeGo];
    TKXImgGdiBitBtn*& SBtn_ReqCChsSGF = recordButtons[kChessTypeCChess];
    TKXImgGdiBitBtn*& SBtn_ReqIChsSGF = recordButtons[kChessTypeIChess];
    TKXImgGdiBitBtn*& SBtn_ReqQPPD = recordButtons[kChessTypeDraughts];
    TKXImgGdiBitBtn*& SBtn_ReqQPWZQ = recordButtons[kChessTypeGomoku];
};

// The first-login profile form's level row of each game: its label, list and note.
struct TKXLoginLevelCtrls {
    TKXLoginLevelCtrls() = default;
    TKXLoginLevelCtrls(const TKXLoginLevelCtrls&) = delete;
    TKXLoginLevelCtrls& operator=(const TKXLoginLevelCtrls&) = delete;

    std::array<TKXWrdLabel*, kChessTypeCount> levelLabels{};
    std::array<QComboBox*, kChessTypeCount> levelLists{};
    std::array<TKXWrdLabel*, kChessTypeCount> levelNotes{};
    TKXWrdLabel*& Lbl_UPft_GO = levelLabels[kChessTypeGo];
    QComboBox*& Cbx_UPft_GO = levelLists[kChessTypeGo];
    TKXWrdLabel*& Lbl_UPF_NGO = levelNotes[kChessTypeGo];
    TKXWrdLabel*& Lbl_UPft_CC = levelLabels[kChessTypeCChess];
    QComboBox*& Cbx_UPft_CC = levelLists[kChessTypeCChess];
    TKXWrdLabel*& Lbl_UPF_NCC = levelNotes[kChessTypeCChess];
    TKXWrdLabel*& Lbl_UPft_IC = levelLabels[kChessTypeIChess];
    QComboBox*& Cbx_UPft_IC = levelLists[kChessTypeIChess];
    TKXWrdLabel*& Lbl_UPF_NIC = levelNotes[kChessTypeIChess];
    TKXWrdLabel*& Lbl_UPft_PD = levelLabels[kChessTypeDraughts];
    QComboBox*& Cbx_UPft_PD = levelLists[kChessTypeDraughts];
    TKXWrdLabel*& Lbl_UPF_NPD = levelNotes[kChessTypeDraughts];
    TKXWrdLabel*& Lbl_UPft_WZQ = levelLabels[kChessTypeGomoku];
    QComboBox*& Cbx_UPft_WZQ = levelLists[kChessTypeGomoku];
    TKXWrdLabel*& Lbl_UPF_NWZQ = levelNotes[kChessTypeGomoku];
};
