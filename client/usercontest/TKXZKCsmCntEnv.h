#pragma once

// What the operations of a user-created contest read outside the record:
// texts, rule values, the own user and the contest area's lookups. The
// main window fills it; tests give their own.

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/usercontest/TLstvwToXLSUtil.h"
#include "platform/LanguageTexts.h"

#include <QIcon>

#include <functional>

struct TKXZKCsmCntEnv {
    const platform::LanguageTexts& lang;
    const TKXZKContestDftRuleValues& rules;
    // The own user; nobody when not logged in.
    const TKXGoUserInfo* self = nullptr;
    // The contest's base record, when the contest area holds one.
    std::function<const TKXZKContestInfo*(const QString& cntid)> baseInfo;
    // Ids of the contest's rooms in play, or ready or in play; empty for none.
    std::function<QString(const QString& cntid)> roomsInPlay;
    std::function<QString(const QString& cntid)> roomsReadyOrPlaying;
    // The name of a group by its id.
    std::function<QString(qint32 groupId)> groupName;
    // The fonts of exported workbooks; none set: the workbook's own.
    TLvXlsFonts sheetFonts;
    // An icon of the main window's icon list; none without it.
    std::function<QIcon(qint32 index)> listIcon;
    // Whether the user is in the hall's online list; without it the stored
    // presence stands.
    std::function<bool(const QString& usid)> isOnline;
    // The contest's detailed record, when the contest area holds one: a
    // dialog keeps the id and looks the record up again when it acts.
    std::function<TKXZKCsmCntClrInfo*(const QString& cntid)> clrInfo;

    QString text(const char* key) const { return lang.text(QLatin1String(key)); }
    QString text(const QString& key) const { return lang.text(key); }
    QString fill(const char* key, const QStringList& args) const { return platform::fillPlaceholders(text(key), args); }
    const TKXZKContestInfo* base(const QString& cntid) const { return baseInfo ? baseInfo(cntid) : nullptr; }
    TKXZKCsmCntClrInfo* record(const QString& cntid) const { return clrInfo ? clrInfo(cntid) : nullptr; }
    QIcon icon(qint32 index) const { return index >= 0 && listIcon ? listIcon(index) : QIcon(); }
};

namespace usercontest {
// A contest's status: over, and kept after it is over.
inline constexpr qint32 kStatusOver = 5;
inline constexpr qint32 kStatusKept = 8;

// The type text key of a kind, empty for other values.
QString kindKey(qint32 kind);
// Side n of a decimal side text, 0 when the text names none of count sides.
qint32 sideOf(const QString& text, qint32 count);
// The user's level in a game; 0 for a game type outside 0..4.
qint32 levelOf(const TKXGoUserInfo& user, qint32 chstype);

// Icon index of a user of a contest: the group's logo for a group id of 400
// on, else the country's flag for a country id from 100 to 399, else -1.
qint32 userImgIdx(qint32 grpid, qint32 ctyid);
inline qint32 get_UserImgIdx(const TKXZKCsmCntUserInfo& e) { return userImgIdx(e.csmctuser_grpid, e.csmctuser_ctyid); }
// The winner's icon index of a finished pairing, else -1.
qint32 winnerImgIdx(const TKXZKCntUsVsTableInfo& v);
// An entrant's presence: not online (4) when he is not in the hall's list,
// idle (1) for a stored "not online" when he is, else the stored one.
qint32 presence(const TKXZKCsmCntUserInfo& e, const TKXZKCsmCntEnv& env);
QString get_UsStus_Str(const TKXZKCsmCntUserInfo& e, const TKXZKCsmCntEnv& env);
// The presence colour; invalid for the default colour.
QColor get_UsStus_Col(const TKXZKCsmCntUserInfo& e, const TKXZKCsmCntEnv& env);
}  // namespace usercontest
