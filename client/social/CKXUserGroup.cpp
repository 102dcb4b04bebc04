/*
 * Fills, copies and looks up the plain records of user groups, and turns their codes into texts
 * and image indexes. Update methods skip a null source. Containers store copies in ordered maps
 * under an id taken from the record, and their getters return pointers into those maps. Copying a
 * group record does not take over its championship counts and honours but derives them again from
 * the copied championship list: the counts are set to zero, the list is added up, then the honours
 * are computed. That order matters, because each step builds on the one before.
 */
#include "CKXUserGroup.h"

#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The pointers lead into the map itself and come in ascending key order. They stay valid until
// their entry is erased or the map is destroyed; adding other entries does not disturb them.
template <typename Map>
auto mapValues(const Map& map) {
    std::vector<const typename Map::mapped_type*> list;
    list.reserve(map.size());
    for (const auto& [key, value] : map) list.push_back(&value);
    return list;
}

// Null means the key is not stored. Looking up with find, not operator[], keeps the map const and
// adds no empty entry.
template <typename Map, typename Key>
const typename Map::mapped_type* findValue(const Map& map, const Key& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

// ---- TKXZKCntGroupPtPInfo

TKXZKCntGroupPtPInfo::TKXZKCntGroupPtPInfo(const TKXZKCntGroupPtPInfo& source) { update_CntUsInfo(&source); }

// Assignment shares update_CntUsInfo, so it is not a plain member copy: the pool letter already
// held here can outlive it.
TKXZKCntGroupPtPInfo& TKXZKCntGroupPtPInfo::operator=(const TKXZKCntGroupPtPInfo& source) {
    update_CntUsInfo(&source);
    return *this;
}

void TKXZKCntGroupPtPInfo::update_CntUsInfo(const TKXZKCntGroupPtPInfo* source) {
    if (!source || source == this) return;
    ctgrp_ctid_js = source->ctgrp_ctid_js;
    ctgrp_ctid_clrct = source->ctgrp_ctid_clrct;
    ctgrp_cnttype = source->ctgrp_cnttype;
    ctgrp_cntchess = source->ctgrp_cntchess;
    ctgrp_cntstus = source->ctgrp_cntstus;
    ctgrp_dout_stage = source->ctgrp_dout_stage;
    ctgrp_cntowseq = source->ctgrp_cntowseq;
    ctgrp_gpcntset = source->ctgrp_gpcntset;
    // With pool number 0 in the source, the number here becomes 0 but the old letter stays. A
    // record that showed the letter of pool 2 still shows it afterwards.
    if (ctgrp_gpcntset > 0) ctgrp_gpsetshow = get_LetterByNum(ctgrp_gpcntset);
    ctgrp_uslst = source->ctgrp_uslst;
    // This has to come after the copies: it reads the contest id just copied and may overwrite the
    // game number copied from the source.
    set_cttype();
}

// A null list empties the stored one, just as an empty list does.
void TKXZKCntGroupPtPInfo::update_UsIDList(const QStringList* ids) { ctgrp_uslst = ids ? *ids : QStringList(); }

bool TKXZKCntGroupPtPInfo::Is_UsInPtpList(const QString& userId) const { return ctgrp_uslst.contains(userId); }

// "2~1~x~y" has four parts and starts with 2, so the game becomes 1. "2~1~x" has only three parts
// and leaves the game as it was, and so does a second part that is not a number.
void TKXZKCntGroupPtPInfo::set_cttype() {
    const QStringList parts = ctgrp_ctid_clrct.split(QLatin1Char('~'));
    if (parts.size() < 4 || parts[0] != QLatin1String("2")) return;
    bool ok = false;
    const int chess = parts[1].toInt(&ok);
    if (ok) ctgrp_cntchess = chess;
}

// ---- contest rounds, standings and histories

void TKXBchUsGmInfo::upd_bhusgminfo(const TKXBchUsGmInfo* source) {
    if (source) *this = *source;
}

namespace {

// The result text of a winner code: the own side's name, the opponent's, a
// draw or a void game; empty without a result.
QString resultText(const platform::LanguageTexts& lang, qint32 winner, const QString& own, const QString& other) {
    // The default values of gmwinner, -1 for a member game and 0 for a round, both end in the
    // default case and give no text.
    switch (winner) {
    case 1: return platform::fillPlaceholders(lang.text(QStringLiteral("ZKGM_WINNAME_CNT")), {own});
    case 2: return platform::fillPlaceholders(lang.text(QStringLiteral("ZKGM_WINNAME_CNT")), {other});
    case 3: return lang.text(QStringLiteral("VRGM_RESTSTDOFF"));
    case 4: return lang.text(QStringLiteral("VRGM_RESTNOUSE"));
    default: return {};
    }
}

}  // namespace

QString TKXBchUsGmInfo::get_RstString(const platform::LanguageTexts& lang) const {
    return resultText(lang, gmwinner, bchus_nick, chgus_nick);
}

// The opponent's name is the caller's argument; the stored chg_bchnm is not used here.
QString TKXBchCntGmInfo::get_RstString(const platform::LanguageTexts& lang, const QString& chgGroupName) const {
    return resultText(lang, gmwinner, bch_name, chgGroupName);
}

void TKXBchCntGmInfo::addOneUsGmInfo(const TKXBchUsGmInfo* game) {
    if (game) usscr_map.insert_or_assign(game->cntgm_id, *game);
}

// The list replaces the stored games, so a null list leaves the round without games. The pointers
// must not come from this round's own get_AllUsGmInfo, since the clearing destroys those games
// before they could be copied.
void TKXBchCntGmInfo::addUsGmLst(const std::vector<const TKXBchUsGmInfo*>* games) {
    clr_AllUsGmInfo();
    if (!games) return;
    for (const TKXBchUsGmInfo* game : *games) addOneUsGmInfo(game);
}

// Game ids are strings and sort as text, so "10" comes before "9".
std::vector<const TKXBchUsGmInfo*> TKXBchCntGmInfo::get_AllUsGmInfo() const { return mapValues(usscr_map); }

void TKXBchCntGmInfo::upd_BchRndGmInfo(const TKXBchCntGmInfo* source) {
    if (source) *this = *source;
}

void TKXGrpBchCntClrInfo::addOneBchRndInfo(const TKXBchCntGmInfo* round) {
    if (round) bchrdgm_map.insert_or_assign(round->cnt_rnd, *round);
}

// Works like addUsGmLst: the old rounds go first, so the pointers must not lead into this
// standing's own map. When a round number occurs twice, the later entry wins.
void TKXGrpBchCntClrInfo::addBchRndInfoLst(const std::vector<const TKXBchCntGmInfo*>* rounds) {
    clr_AllBchRndInfo();
    if (!rounds) return;
    for (const TKXBchCntGmInfo* round : *rounds) addOneBchRndInfo(round);
}

// Rounds are keyed by number, so they come in numeric order, round 2 before round 10.
std::vector<const TKXBchCntGmInfo*> TKXGrpBchCntClrInfo::get_AllBchRndInfo() const { return mapValues(bchrdgm_map); }

void TKXGrpBchCntClrInfo::upd_BchClrInfo(const TKXGrpBchCntClrInfo* source) {
    if (source) *this = *source;
}

void TKXGrpJSCntClrInfo::addOneBchCntInfo(const TKXGrpBchCntClrInfo* standing) {
    if (standing) grpjsct_map.insert_or_assign(standing->zkcnt_id, *standing);
}

std::vector<const TKXGrpBchCntClrInfo*> TKXGrpJSCntClrInfo::get_AllBchCntInfo() const { return mapValues(grpjsct_map); }

// The result points to the stored standing. Adding a standing for the same contest later
// overwrites it in place, and clearing the map makes the pointer invalid.
const TKXGrpBchCntClrInfo* TKXGrpJSCntClrInfo::get_OneBchCntInfo(const QString& contestId) const {
    return findValue(grpjsct_map, contestId);
}

void TKXBnchCntScrHisInfo::upd_BchCtDscInfo(const TKXBnchCntScrHisInfo* source) {
    if (source) *this = *source;
}

void TKXGrpCntHisInfo::addOneBchCntHisInfo(const TKXBnchCntScrHisInfo* history) {
    if (history) bchscrhis_map.insert_or_assign(history->branchId, *history);
}

std::vector<const TKXBnchCntScrHisInfo*> TKXGrpCntHisInfo::get_AllBchCntHisInfo() const {
    return mapValues(bchscrhis_map);
}

const TKXBnchCntScrHisInfo* TKXGrpCntHisInfo::get_OneBchCntHisInfo(qint32 branchId) const {
    return findValue(bchscrhis_map, branchId);
}

void TKXGrpCntHisInfo::upd_GrpHisInfo(const TKXGrpCntHisInfo* source) {
    if (source) *this = *source;
}

// ---- KXUsGrp_GrpInfo

KXUsGrp_GrpInfo::KXUsGrp_GrpInfo(const KXUsGrp_GrpInfo& source) : zkgrp_id(source.zkgrp_id) { copyReceived(source); }

// Assignment takes over the group id as well, whereas update_GrpInfo refuses a source with a
// different id.
KXUsGrp_GrpInfo& KXUsGrp_GrpInfo::operator=(const KXUsGrp_GrpInfo& source) {
    if (this != &source) {
        zkgrp_id = source.zkgrp_id;
        copyReceived(source);
    }
    return *this;
}

void KXUsGrp_GrpInfo::update_GrpInfo(const KXUsGrp_GrpInfo* source) {
    if (!source || source == this || source->zkgrp_id != zkgrp_id) return;
    copyReceived(*source);
}

// The id is left to the callers. The source's own counts and honours are ignored, even if they
// differ from its championship list.
void KXUsGrp_GrpInfo::copyReceived(const KXUsGrp_GrpInfo& source) {
    zkgrp_name = source.zkgrp_name;
    zkgrp_imgidx = source.zkgrp_imgidx;
    zkgrp_crtusid = source.zkgrp_crtusid;
    zkgrp_crtusname = source.zkgrp_crtusname;
    zkgrp_crtdate = source.zkgrp_crtdate;
    zkgrp_usercount = source.zkgrp_usercount;
    zkgrp_govtcount = source.zkgrp_govtcount;
    zkgrp_ccvtcount = source.zkgrp_ccvtcount;
    zkgrp_icvtcount = source.zkgrp_icvtcount;
    zkgrp_note = source.zkgrp_note;
    zkgrp_chmplist = source.zkgrp_chmplist;
    // Zeroes the 24 counts, since set_ChmpCts only adds. Games 0 to 2 and levels 31-34 and 41-44
    // must stay within what chmpCount accepts, or its null result would be dereferenced here.
    for (qint32 game = 0; game < 3; ++game) {
        for (qint32 level = 1; level <= 4; ++level) {
            *chmpCount(game, 30 + level) = 0;
            *chmpCount(game, 40 + level) = 0;
        }
    }
    set_ChmpCts();
    set_Honor();
}

// Maps a game and a contest level to the member that counts it, or to null for a pair without a
// counter. Game 1 with level 42 gives slot 4 + 42 - 41 = 5, which is zkgrp_ccvct_ls_2.
qint32* KXUsGrp_GrpInfo::chmpCount(qint32 chstype, qint32 cntlev) {
    using C = KXUsGrp_GrpInfo;
    // Per game: score contests of levels 1-4, then branch contests of levels 1-4.
    static constexpr std::array<std::array<qint32 C::*, 8>, 3> counts{{
        {&C::zkgrp_govct_scr_1, &C::zkgrp_govct_scr_2, &C::zkgrp_govct_scr_3, &C::zkgrp_govct_scr_4,
         &C::zkgrp_govct_ls_1, &C::zkgrp_govct_ls_2, &C::zkgrp_govct_ls_3, &C::zkgrp_govct_ls_4},
        {&C::zkgrp_ccvct_scr_1, &C::zkgrp_ccvct_scr_2, &C::zkgrp_ccvct_scr_3, &C::zkgrp_ccvct_scr_4,
         &C::zkgrp_ccvct_ls_1, &C::zkgrp_ccvct_ls_2, &C::zkgrp_ccvct_ls_3, &C::zkgrp_ccvct_ls_4},
        {&C::zkgrp_icvct_scr_1, &C::zkgrp_icvct_scr_2, &C::zkgrp_icvct_scr_3, &C::zkgrp_icvct_scr_4,
         &C::zkgrp_icvct_ls_1, &C::zkgrp_icvct_ls_2, &C::zkgrp_icvct_ls_3, &C::zkgrp_icvct_ls_4},
    }};
    if (chstype < kChessTypeGo || chstype > kChessTypeIChess) return nullptr;
    int slot = -1;
    if (cntlev >= 31 && cntlev <= 34) slot = cntlev - 31;
    if (cntlev >= 41 && cntlev <= 44) slot = 4 + cntlev - 41;
    if (slot < 0) return nullptr;
    return &(this->*counts[size_t(chstype)][size_t(slot)]);
}

// Entries for the same game and level add up, and entries without a counter are skipped. A second
// call without zeroing the counts first would count the list twice.
void KXUsGrp_GrpInfo::set_ChmpCts() {
    for (const KXUsGrp_ChmpObj& chmp : zkgrp_chmplist) {
        if (qint32* count = chmpCount(chmp.chstype, chmp.cntlev)) {
            // Counts from the server stay within range when summed.
            const qint64 sum = qint64(*count) + chmp.chmpcts;
            *count =
                qint32(std::clamp<qint64>(sum, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
        }
    }
}

void KXUsGrp_GrpInfo::set_Honor() {
    // The weights follow the slot order of chmpCount: levels 31-34, then 41-44. Two wins at level
    // 32 and one at level 41 give 2 * 10 + 1 * 20 = 40 for that game.
    static constexpr std::array<qint64, 8> weights{1, 10, 20, 30, 20, 40, 60, 80};
    std::array<qint64, 3> honour{};
    for (qint32 game = 0; game < 3; ++game) {
        for (size_t slot = 0; slot < weights.size(); ++slot) {
            // The reverse of the slot calculation in chmpCount: slot 1 is level 32, slot 5 is 41 +
            // 5 - 4 = 42.
            const qint32 level = slot < 4 ? 31 + qint32(slot) : 41 + qint32(slot) - 4;
            honour[size_t(game)] += qint64(*chmpCount(game, level)) * weights[slot];
        }
    }
    zkgrp_Honor_Ct_GO = QString::number(honour[0]);
    zkgrp_Honor_Ct_CC = QString::number(honour[1]);
    zkgrp_Honor_Ct_IC = QString::number(honour[2]);
    zkgrp_Honor_Ct = QString::number(honour[0] + honour[1] + honour[2]);
}

// Logo numbers start at 1, so logo 1 is image 400. With 20 logos, number 21 gives -1.
qint32 KXUsGrp_GrpInfo::get_LogoImgIdx(qint32 logoCount) const {
    return zkgrp_imgidx >= 1 && zkgrp_imgidx <= logoCount ? 399 + zkgrp_imgidx : -1;
}

// ---- KXUsGrp_GUnit

void KXUsGrp_GUnit::Add_OneJsCntPtInfo(const TKXZKCntGroupPtPInfo* registration) {
    if (!registration) return;
    // A known contest is updated in place, so pointers handed out earlier stay valid and see the
    // new values.
    const auto it = gunit_cnt_jsmap.find(registration->ctgrp_ctid_clrct);
    if (it != gunit_cnt_jsmap.end())
        it->second.update_CntUsInfo(registration);
    else
        gunit_cnt_jsmap.emplace(registration->ctgrp_ctid_clrct, *registration);
}

std::vector<const TKXZKCntGroupPtPInfo*> KXUsGrp_GUnit::get_AllPntJSCntLst() const {
    return mapValues(gunit_cnt_jsmap);
}

const TKXZKCntGroupPtPInfo* KXUsGrp_GUnit::get_JSCntPtpInfo(const QString& contestId) const {
    return findValue(gunit_cnt_jsmap, contestId);
}

// A contest the branch is not registered for is ignored; no entry is created.
void KXUsGrp_GUnit::upd_OneJsUsVtpInfo(const QString& contestId, const QStringList* ids) {
    const auto it = gunit_cnt_jsmap.find(contestId);
    if (it != gunit_cnt_jsmap.end()) it->second.update_UsIDList(ids);
}

void KXUsGrp_GUnit::GrpScrCt_AppOk(const QStringList* ids) {
    gunit_cnt_scr.ctgrp_cntstus = 0;
    gunit_cnt_scr.update_UsIDList(ids);
}

// Returns to status -1, the value of a fresh registration, and drops the users. The contest ids
// and other numbers stay.
void KXUsGrp_GUnit::GrpScrCt_Cancel() {
    gunit_cnt_scr.ctgrp_cntstus = -1;
    gunit_cnt_scr.ctgrp_uslst.clear();
}

// Status 0, set by GrpScrCt_AppOk, reads as waiting. A status not listed here gives an empty text.
QString KXUsGrp_GUnit::get_ScrCntStsShowStr(const platform::LanguageTexts& lang) const {
    switch (gunit_cnt_scr.ctgrp_cntstus) {
    case -1:
    case 6: return lang.text(QStringLiteral("ZKCNT_GRPST_NULL"));
    case 0: return lang.text(QStringLiteral("ZKCNT_GRPST_WAIT"));
    case 4:
    case 7: return lang.text(QStringLiteral("ZKCNT_GRPST_GMPLY"));
    default: return {};
    }
}

// Only the presence of an entry decides; its ctgrp_cntstus is not consulted. An empty contest id
// gives an empty text.
QString KXUsGrp_GUnit::get_JSCntStsShowStr(const platform::LanguageTexts& lang, const QString& contestId) const {
    if (contestId.isEmpty()) return {};
    return lang.text(get_JSCntPtpInfo(contestId) ? QStringLiteral("ZKCNT_GRPST_JSPTP")
                                                 : QStringLiteral("ZKCNT_GRPST_NULL"));
}

QString KXUsGrp_GUnit::get_ZKGPBchLevelString(const platform::LanguageTexts& lang, qint32 level) {
    if (level < 1 || level > 5) return {};
    return lang.text(QStringLiteral("USGP_LEVEL_") + QString::number(level));
}

// Adds 2 to the game number, so game 0 has image 2.
qint32 KXUsGrp_GUnit::get_BchCheImgIdx() const {
    return gunit_chstype >= kChessTypeGo && gunit_chstype <= kChessTypeIChess ? gunit_chstype + 2 : -1;
}

// ---- KXUsGrp_GUser

void KXUsGrp_GUser::upd_GpUsInfo(const KXUsGrp_GUser* source) {
    if (source) *this = *source;
}

qint32 KXUsGrp_GUser::get_UsImgIdx() const {
    if (guser_type < 4 || guser_type > 7) return -1;
    // Four images per online state and sex: creator, deputy, branch manager, member.
    const qint32 first = (guser_iscnt ? 5 : 13) + (guser_sex == 0 ? 0 : 4);
    // Roles count down from 7, so an online creator of sex 0 gets 5 + 0 = 5, and an offline plain
    // member of another sex gets 13 + 4 + 3 = 20.
    return first + (7 - guser_type);
}

// ---- KXUsGrp_AppOrVteInfo

void KXUsGrp_AppOrVteInfo::update_AppOrVteInfo(const KXUsGrp_AppOrVteInfo* source) {
    if (source) *this = *source;
}

// Nick, date and description are not part of the key, so two entries that differ only in those
// share one key.
QString KXUsGrp_AppOrVteInfo::get_InfoKey() const {
    return QString::number(zkapvt_gp_id) + QLatin1Char('-') + zkapvt_user_id + QLatin1Char('-') +
           QString::number(zkapvt_opetype);
}

QString TKXZKGroupCstmObj::get_CtmReasonShowStr(const platform::LanguageTexts& lang) const {
    switch (gpctm_type) {
    case 1: return platform::fillPlaceholders(lang.text(QStringLiteral("USGP_MNY_CTM_JNCNT")), {gpctm_note});
    case 2: return platform::fillPlaceholders(lang.text(QStringLiteral("USGP_MNY_CTM_BET")), {gpctm_note});
    default: return gpctm_note;
    }
}
