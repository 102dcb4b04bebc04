#pragma once

// What the contest notices read of the contest records: the web views of a
// contest, its games and its group pairings. A view keeps the converted
// games and pairings as long as it lives, so the lists it hands out stay valid.

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKCntUsVsTableInfo.h"
#include "client/contest/TKXZKGameInfo.h"
#include "client/controls/CKXWebMsgUtil.h"

#include <deque>
#include <vector>

class ContestWebViews {
public:
    static TKXWebContestInfo contest(const TKXZKContestInfo& info);
    QList<const TKXWebGameInfo*> games(const std::vector<TKXZKGameInfo>& list);
    QList<const TKXWebGroupPairing*> pairings(const std::vector<TKXZKCntGroupPtInfo>& list);

private:
    std::deque<TKXWebGameInfo> games_;
    std::deque<TKXWebGroupPairing> pairings_;
};
