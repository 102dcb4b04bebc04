#pragma once

// The registration status reports of the official contests by registration
// id (game type × 1000 + level code): the per-game totals of the personal
// score contests and the registrations a score contest needs.

#include "TKXZKContestInfo.h"

#include <map>
#include <optional>
#include <utility>

class TZkCtRgsStsInfoLstMng {
public:
    // Entries that are not answered: this many registrations are needed.
    static constexpr qint32 kDefaultNeed = 4;
    static constexpr qint32 kPersonalLevels = 14;

    // The game type and level code of a registration id; none outside 0 to 5000.
    static std::optional<std::pair<qint32, qint32>> gameAndLevel(qint32 id);
    // Stores the entry, or updates the stored one of its id.
    void add_rgsif(const TZkCtRgsStsInfo& entry) { ZkCtRgsIf_ListMap[entry.rgs_id] = entry; }
    const TZkCtRgsStsInfo* get_rgsif(qint32 id) const;
    // Registered users of the personal score contests of a game.
    qint32 get_UsRgsCnt_OneChs(qint32 chstype) const;
    // Users needed for the personal score contest that fits the score.
    qint32 get_PsScrCt_NeedCt(qint32 chstype, qint32 score) const;
    // Users needed for the group score contest of the group level (1 to 5).
    qint32 get_GrpScrCt_NeedCt(qint32 chstype, qint32 grplevel) const;
    void del_all() { ZkCtRgsIf_ListMap.clear(); }

private:
    qint32 limitOf(qint32 chstype, qint32 code) const;

    std::map<qint32, TZkCtRgsStsInfo> ZkCtRgsIf_ListMap;
};
