#pragma once

// What the contest model keeps per game: one row per game type, and the
// per-game values of the contest records, indexed by the game type, with
// their kept names as aliases into the arrays.

#include "client/model/GameTypes.h"

#include <QStringList>
#include <QtGlobal>

#include <array>

struct ContestGameRow {
    const char* attachmentLevels;  // stem of the game's school-level keys in the attachment list
    bool standOffAddsGame;         // a first stand-off adds a game instead of losing both
};

inline constexpr std::array<ContestGameRow, kChessTypeCount> kContestGameRows = std::to_array<ContestGameRow>({
    {"CTS_GO_", true},
    {"CTS_CC_", false},
    {"CTS_IC_", false},
    {"CTS_PD_", true},
    {"CTS_WZQ_", true},
});

inline const ContestGameRow* contestGameRow(qint32 chstype) {
    return is_ValidChessType(chstype) ? &kContestGameRows[size_t(chstype)] : nullptr;
}

// The score-contest state of each game; a copy takes the values, the aliases
// stay on their own object.
struct TKXZKCntScoreStates {
    std::array<qint32, kChessTypeCount> scrcnt_sts{};
    qint32& scrcnt_sts_go = scrcnt_sts[kChessTypeGo];
    qint32& scrcnt_sts_cc = scrcnt_sts[kChessTypeCChess];
    qint32& scrcnt_sts_ic = scrcnt_sts[kChessTypeIChess];
    qint32& scrcnt_sts_pd = scrcnt_sts[kChessTypeDraughts];
    qint32& scrcnt_sts_wzq = scrcnt_sts[kChessTypeGomoku];

    TKXZKCntScoreStates() = default;
    TKXZKCntScoreStates(const TKXZKCntScoreStates& other) : scrcnt_sts(other.scrcnt_sts) {}
    TKXZKCntScoreStates& operator=(const TKXZKCntScoreStates& other) {
        scrcnt_sts = other.scrcnt_sts;
        return *this;
    }
};

// The school levels an entrant may choose, per game, the same way.
struct TZKCtRgsAtLevels {
    std::array<QStringList, kChessTypeCount> CTS_CT{};
    QStringList& CTS_CT_GO = CTS_CT[kChessTypeGo];
    QStringList& CTS_CT_CC = CTS_CT[kChessTypeCChess];
    QStringList& CTS_CT_IC = CTS_CT[kChessTypeIChess];
    QStringList& CTS_CT_PD = CTS_CT[kChessTypeDraughts];
    QStringList& CTS_CT_WZQ = CTS_CT[kChessTypeGomoku];

    TZKCtRgsAtLevels() = default;
    TZKCtRgsAtLevels(const TZKCtRgsAtLevels& other) : CTS_CT(other.CTS_CT) {}
    TZKCtRgsAtLevels& operator=(const TZKCtRgsAtLevels& other) {
        CTS_CT = other.CTS_CT;
        return *this;
    }
};
