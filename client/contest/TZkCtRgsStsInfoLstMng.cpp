#include "TZkCtRgsStsInfoLstMng.h"

#include "CKXZKContestOBJ.h"

#include <algorithm>
#include <limits>

namespace {
constexpr qint32 kIdsPerGame = 1000;
constexpr qint32 kLastId = 5000;
}  // namespace

const TZkCtRgsStsInfo* TZkCtRgsStsInfoLstMng::get_rgsif(qint32 id) const {
    const auto it = ZkCtRgsIf_ListMap.find(id);
    return it == ZkCtRgsIf_ListMap.end() ? nullptr : &it->second;
}

std::optional<std::pair<qint32, qint32>> TZkCtRgsStsInfoLstMng::gameAndLevel(qint32 id) {
    if (id < 0 || id > kLastId) return std::nullopt;
    const qint32 game = std::min(id / kIdsPerGame, 4);
    return std::pair{game, id - game * kIdsPerGame};
}

// Ids outside 0 to 5000 count as Go level 0, as a new entry derives nothing.
qint32 TZkCtRgsStsInfoLstMng::get_UsRgsCnt_OneChs(qint32 chstype) const {
    qint64 total = 0;
    for (const auto& [id, entry] : ZkCtRgsIf_ListMap) {
        const auto [game, level] = gameAndLevel(id).value_or(std::pair{0, 0});
        if (game == chstype && level <= kPersonalLevels) total += std::max(entry.rgs_nowct, 0);
    }
    return qint32(std::min<qint64>(total, std::numeric_limits<qint32>::max()));
}

qint32 TZkCtRgsStsInfoLstMng::limitOf(qint32 chstype, qint32 code) const {
    if (code < 0) return kDefaultNeed;
    const TZkCtRgsStsInfo* entry = get_rgsif(chstype * kIdsPerGame + code);
    return entry ? entry->rgs_rstct : kDefaultNeed;
}

qint32 TZkCtRgsStsInfoLstMng::get_PsScrCt_NeedCt(qint32 chstype, qint32 score) const {
    const qint32 level = get_PSCntLevelByScore(score, chstype);
    const qint32 code = level <= 3 ? 3 : level <= 7 ? 7 : level <= 11 ? 11 : 14;
    return limitOf(chstype, code);
}

qint32 TZkCtRgsStsInfoLstMng::get_GrpScrCt_NeedCt(qint32 chstype, qint32 grplevel) const {
    return limitOf(chstype, get_UTSCRCodeByLevel(grplevel));
}
