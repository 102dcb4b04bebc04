#pragma once

// What the operations of a user-created contest read outside the record:
// texts, rule values, the own user and the contest area's lookups. The
// main window fills it; tests give their own.

#include "client/contest/TKXZKContestInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "platform/LanguageTexts.h"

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

    QString text(const char* key) const { return lang.text(QLatin1String(key)); }
    QString text(const QString& key) const { return lang.text(key); }
    QString fill(const char* key, const QStringList& args) const {
        return platform::fillPlaceholders(text(key), args);
    }
    const TKXZKContestInfo* base(const QString& cntid) const { return baseInfo ? baseInfo(cntid) : nullptr; }
};

namespace usercontest {
// The type text key of a kind, empty for other values.
QString kindKey(qint32 kind);
// Side n of a decimal side text, 0 when the text names none of count sides.
qint32 sideOf(const QString& text, qint32 count);
// The user's level in a game; 0 for a game type outside 0..4.
qint32 levelOf(const TKXGoUserInfo& user, qint32 chstype);
}  // namespace usercontest
