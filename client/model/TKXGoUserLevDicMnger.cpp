/*
 * Turns a flat key/value text list into one level dictionary per game and answers lookups between
 * level numbers, names, scores and contest fees. ini_WithResDic parses the list once, and each
 * dictionary reads the keys under its own game's prefix. The manager's queries pick a dictionary
 * through dictionaryOf and pass the question on. Levels and groups count from 1 but the lists from
 * 0, hence the index shifts. Before a load the lookups give an empty name, level 1 or fee 0.
 */
#include "TKXGoUserLevDicMnger.h"

#include "ModelValues.h"
#include "client/model/GameTypes.h"

namespace {

// Level counts come from an outside list: keep them to a sane size.
constexpr qint32 kMaxLevels = 1000;
constexpr qint32 kMaxScoreGroups = 1000;

// An empty prefix tells ini_levif that chstp is no game type.
QString keyPrefix(qint32 chstp) {
    return is_ValidChessType(chstp) ? QString::fromLatin1(kGameRows[size_t(chstp)].levelKeyPrefix) : QString();
}

// A negative count becomes 0, so the loops and reserve calls get a usable size; with a maximum of
// 1000, 5000 becomes 1000.
qint32 clampCount(qint32 value, qint32 maximum) { return std::clamp(value, 0, maximum); }

}  // namespace

void TKXGoUserLevDicIf::ini_levif(qint32 chstp, const QStringList* strdclst) {
    if (!strdclst) return;
    ini_levif(chstp, platform::model::KeyValueTextList(*strdclst));
}

void TKXGoUserLevDicIf::ini_levif(qint32 chstp, const platform::model::KeyValueTextList& values) {
    chs_tp = chstp;
    const QString prefix = keyPrefix(chstp);
    if (prefix.isEmpty()) return;

    lev_ct_all = clampCount(values.intValue(prefix + QStringLiteral("lv_ct"), 36), kMaxLevels);
    // Not clamped to lev_ct_all, so get_UsLev_WithScr also checks the list size.
    lev_ct_nm = values.intValue(prefix + QStringLiteral("lv_ct_n"), 27);
    // Emptied first, so that loading again replaces the levels instead of appending to them.
    lev_val.clear();
    lev_nms.clear();
    psscr_fee.clear();
    lev_val.reserve(lev_ct_all);
    lev_nms.reserve(lev_ct_all);
    psscr_fee.reserve(lev_ct_all);
    for (qint32 i = 1; i <= lev_ct_all; ++i) {
        const QString n = QString::number(i);
        // Every number appends to all three lists, even when its name is missing, so index i-1
        // means level i in each.
        lev_val.append(values.intValue(prefix + QStringLiteral("lvcmin_") + n, 0));
        lev_nms.append(values.value(prefix + QStringLiteral("lvnm_") + n).value_or(QString()));
        psscr_fee.append(values.intValue(prefix + QStringLiteral("psscfee_") + n, 0));
    }
    lev_scrct_gpc = clampCount(values.intValue(prefix + QStringLiteral("lv_ct_scr"), 4), kMaxScoreGroups);
    lev_scrct_min.clear();
    lev_scrct_min.reserve(lev_scrct_gpc);
    for (qint32 g = 1; g <= lev_scrct_gpc; ++g)
        lev_scrct_min.append(values.intValue(prefix + QStringLiteral("sctmin_") + QString::number(g), 1));
    lev_min_pfs = lev_ct_nm + 1;
}

QString TKXGoUserLevDicIf::get_UsLevNm(qint32 uslev) const {
    if (uslev < 1 || uslev > lev_nms.size()) return {};
    return lev_nms.at(uslev - 1);
}

qint32 TKXGoUserLevDicIf::get_UsLev_WithNm(const QString& levnm) const {
    // The first match wins when two levels share a name; an unknown name gives level 1.
    const qsizetype index = lev_nms.indexOf(levnm);
    return index < 0 ? 1 : qint32(index) + 1;
}

qint32 TKXGoUserLevDicIf::get_UsLev_WithScr(qint32 usscr) const {
    // Only ordinary levels are reached by a score; level 1 is the floor.
    const qint32 top = std::min<qint32>(lev_ct_nm, qint32(lev_val.size()));
    // Searches from the top, so the highest level reached wins: with lowest scores 0, 100, 200 and
    // a score of 150, level 3 fails and level 2 is returned.
    for (qint32 lv = top; lv >= 2; --lv)
        if (lev_val.at(lv - 1) <= usscr) return lv;
    return 1;
}

QString TKXGoUserLevDicIf::get_UsLevNm_WithScr(qint32 usscr) const { return get_UsLevNm(get_UsLev_WithScr(usscr)); }

qint32 TKXGoUserLevDicIf::get_ScrCt_Fee(qint32 uslev) const {
    if (psscr_fee.isEmpty()) return 0;
    // A level outside the list pays the fee of level 1.
    if (uslev < 1 || uslev > psscr_fee.size()) return psscr_fee.first();
    return psscr_fee.at(uslev - 1);
}

// A bound left at -1 is not set. With group minima 1, 10, 19, group 2 gives 10 to 18, and group 3
// gives 19 with no upper bound.
void TKXGoUserLevDicIf::doSet_ScrRange(qint32 scrlev, qint32& minlv, qint32& maxlv) const {
    minlv = -1;
    maxlv = -1;
    const qint32 groups = qint32(lev_scrct_min.size());
    if (groups == 0) return;
    if (scrlev < 1) {
        maxlv = lev_scrct_min.first();
    } else if (scrlev > groups) {
        minlv = lev_scrct_min.last();
    } else {
        minlv = lev_scrct_min.at(scrlev - 1);
        if (scrlev < groups) maxlv = lev_scrct_min.at(scrlev) - 1;
    }
}

qint32 TKXGoUserLevDicIf::scoreContestMinLevel() const { return lev_scrct_min.isEmpty() ? 1 : lev_scrct_min.first(); }

void TKXGoUserLevDicMnger::ini_WithResDic(const QStringList* strdclst) {
    if (!strdclst) return;
    const platform::model::KeyValueTextList values(*strdclst);
    // The array index doubles as the game type, which the lookups rely on.
    for (qint32 game = 0; game < kChessTypeCount; ++game) dicobjs[size_t(game)].ini_levif(game, values);
}

const TKXGoUserLevDicIf* TKXGoUserLevDicMnger::get_UsLevDic_WithChess(qint32 chstp) const {
    // Points into this object, so it must not outlive the manager.
    return is_ValidChessType(chstp) ? &dicobjs[size_t(chstp)] : nullptr;
}

const TKXGoUserLevDicIf& TKXGoUserLevDicMnger::dictionaryOf(qint32 chstp) const {
    const TKXGoUserLevDicIf* dic = get_UsLevDic_WithChess(chstp);
    return dic ? *dic : dicobjs[kChessTypeGo];
}

QString TKXGoUserLevDicMnger::get_UsLevNm(qint32 chstp, qint32 uslev) const {
    return dictionaryOf(chstp).get_UsLevNm(uslev);
}

qint32 TKXGoUserLevDicMnger::get_UsLev_WithNm(qint32 chstp, const QString& levnm) const {
    return dictionaryOf(chstp).get_UsLev_WithNm(levnm);
}

qint32 TKXGoUserLevDicMnger::get_UsLev_WithScr(qint32 chstp, qint32 usscr) const {
    return dictionaryOf(chstp).get_UsLev_WithScr(usscr);
}

QString TKXGoUserLevDicMnger::get_UsLevNm_WithScr(qint32 chstp, qint32 usscr) const {
    return dictionaryOf(chstp).get_UsLevNm_WithScr(usscr);
}

qint32 TKXGoUserLevDicMnger::get_ScrCt_Fee(qint32 chstp, qint32 uslev) const {
    return dictionaryOf(chstp).get_ScrCt_Fee(uslev);
}

void TKXGoUserLevDicMnger::doSet_ScrRange(qint32 chstp, qint32 scrlev, qint32& minlv, qint32& maxlv) const {
    dictionaryOf(chstp).doSet_ScrRange(scrlev, minlv, maxlv);
}

QString TKXGoUserLevDicMnger::get_ScrCtMinLev(qint32 chstp, qint32& minlev) const {
    const TKXGoUserLevDicIf& dic = dictionaryOf(chstp);
    minlev = dic.scoreContestMinLevel();
    return dic.get_UsLevNm(minlev);
}

bool TKXGoUserLevDicMnger::is_MaxNmLev(qint32 chstp, qint32 uslev) const {
    // Professional levels count too: with 27 ordinary levels, 27 and 28 give true, 26 false.
    return uslev >= dictionaryOf(chstp).lev_ct_nm;
}
