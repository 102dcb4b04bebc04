/*
 * Keeps what the own user takes part in: a vector of score contests and two maps, for knockout and
 * user-created contests, keyed by contest id. Incoming records are merged by id, and kind and game
 * are worked out again from that id. Personal score contests also drive the per-game score state,
 * which applying and cancelling set as well. The two ini_ methods empty a map and refill it with
 * stages taken from the contest lookup. Getters return pointers into these containers, so a
 * score-contest pointer must not be kept across an add or a delete.
 */
#include "TKXZKCntSelfInfo.h"

#include "CKXZKContestOBJ.h"
#include "TKXZKContestInfo.h"
#include "TKXZKGameInfo.h"
#include "client/model/GameTypes.h"

#include <algorithm>

void TKXZKCntUserPtPInfo::update_CntUsInfo(const TKXZKCntUserPtPInfo* ctusinfo) {
    // Updating a record from itself would change nothing, so it is skipped like a null source.
    if (!ctusinfo || ctusinfo == this) return;
    ctuspt_ctseqid_js = ctusinfo->ctuspt_ctseqid_js;
    ctuspt_ctseqid_clrct = ctusinfo->ctuspt_ctseqid_clrct;
    ctuspt_cnttype = ctusinfo->ctuspt_cnttype;
    ctuspt_cntchess = ctusinfo->ctuspt_cntchess;
    ctuspt_userstus = ctusinfo->ctuspt_userstus;
    ctuspt_dout_stage = ctusinfo->ctuspt_dout_stage;
    ctuspt_cntscore = ctusinfo->ctuspt_cntscore;
    ctuspt_cntuserseq = ctusinfo->ctuspt_cntuserseq;
    ctuspt_lstgm_gpset = ctusinfo->ctuspt_lstgm_gpset;
    if (ctuspt_lstgm_gpset > 0) ctuspt_gpsetshow = get_LetterByNum(ctuspt_lstgm_gpset);
    // Has to come after the copy: a readable contest id overrides the copied kind and game, any
    // other id leaves the copied values standing.
    set_cttype();
}

void TKXZKCntUserPtPInfo::set_cttype() {
    const QStringList fields = get_CntSeqIdFields(ctuspt_ctseqid_clrct);
    if (fields.isEmpty() || fields[0] != QLatin1String("2")) return;
    // Both fields are read before either member is written, so an id with one unreadable field
    // changes neither.
    const auto chess = get_CntSeqIdInt(fields, 2);
    const auto code = get_CntSeqIdInt(fields, 3);
    if (!chess || !code) return;
    ctuspt_cntchess = *chess;
    ctuspt_cnttype = get_CntTypeBySeqCode(*code);
}

qint32* TKXZKCntSelfInfo::scoreState(qint32 chstype) {
    // The check guards the array index; callers get null for an unknown game and must test for it.
    return is_ValidChessType(chstype) ? &scrcnt_sts[size_t(chstype)] : nullptr;
}

void TKXZKCntSelfInfo::setScore(qint32 chstype, qint32 state) {
    if (qint32* held = scoreState(chstype)) *held = state;
}

void TKXZKCntSelfInfo::setDouble(qint32 chstype, qint32 state) {
    // Indexed by the game type itself, so the order here must follow the kChessType values.
    qint32* states[] = {&dbcnt_sts_go, &dbcnt_sts_cc, &dbcnt_sts_ic};
    if (chstype >= kChessTypeGo && chstype <= kChessTypeIChess) *states[chstype] = state;
}

void TKXZKCntSelfInfo::add_ScrCntInfo(const TKXZKCntUserPtPInfo* ctusinfo) {
    if (!ctusinfo) return;
    TKXZKCntUserPtPInfo* held = get_ScrCntInfo(ctusinfo->ctuspt_ctseqid_clrct);
    if (held)
        held->update_CntUsInfo(ctusinfo);
    else
        (held = &scrcnt_list.emplace_back())->update_CntUsInfo(ctusinfo);
    // Other kinds are stored but leave the per-game score state alone.
    if (held->ctuspt_cnttype != ZKCNT_TYPE_PSSCR) return;
    const qint32 status = held->ctuspt_userstus;
    // The id passed on lives inside the entry that is erased, so held is dead after this call. A
    // record arriving with state 3 for an unlisted contest is added above and removed again here.
    if (status == 3)
        del_ScrCntInfo(held->ctuspt_ctseqid_clrct);
    else if (status == 1 || status == 2 || status == 4)
        setScore(held->ctuspt_cntchess, 2);
}

TKXZKCntUserPtPInfo* TKXZKCntSelfInfo::get_ScrCntInfo(const QString& ctseq) {
    const auto found = std::find_if(scrcnt_list.begin(), scrcnt_list.end(),
                                    [&](const TKXZKCntUserPtPInfo& p) { return p.ctuspt_ctseqid_clrct == ctseq; });
    return found == scrcnt_list.end() ? nullptr : &*found;
}

bool TKXZKCntSelfInfo::del_ScrCntInfo(const QString& ctseq) {
    const auto found = std::find_if(scrcnt_list.begin(), scrcnt_list.end(),
                                    [&](const TKXZKCntUserPtPInfo& p) { return p.ctuspt_ctseqid_clrct == ctseq; });
    if (found == scrcnt_list.end()) return false;
    if (found->ctuspt_cnttype == ZKCNT_TYPE_PSSCR) {
        qint32* state = scoreState(found->ctuspt_cntchess);
        // Resets just the playing state; a state of 1, applied, outlives the removal.
        if (state && *state == 2) *state = 0;
    }
    // Must stay the last use of ctseq, which may refer to the string inside the erased entry.
    scrcnt_list.erase(found);
    return true;
}

namespace {

bool addParticipation(std::map<QString, TKXZKCntUserJSClrPtInfo>& map, const TKXZKCntUserJSClrPtInfo* info) {
    if (!info) return false;
    const auto found = map.find(info->cntseq_id);
    if (found != map.end()) {
        // Goes through upd_ClrInfo rather than plain assignment so that the pairing's order number
        // survives the refresh.
        found->second.upd_ClrInfo(info);
    } else {
        // The source is const, so kind and game are derived on a copy. Copying also sets the
        // pairing's order number to 0, to be derived on demand.
        TKXZKCntUserJSClrPtInfo copy = *info;
        copy.set_cnttp();
        map.emplace(info->cntseq_id, copy);
    }
    return true;
}

}  // namespace

bool TKXZKCntSelfInfo::add_JsCntInfo(const TKXZKCntUserJSClrPtInfo* ctusinfo) {
    return addParticipation(jscnt_map, ctusinfo);
}

bool TKXZKCntSelfInfo::add_CsmCntInfo(const TKXZKCntUserJSClrPtInfo* ctusinfo) {
    return addParticipation(cscnt_map, ctusinfo);
}

TKXZKCntUserJSClrPtInfo* TKXZKCntSelfInfo::get_JsCntInfo(const QString& ctseq) {
    const auto found = jscnt_map.find(ctseq);
    return found == jscnt_map.end() ? nullptr : &found->second;
}

void TKXZKCntSelfInfo::ini_SelfJsCntInfo(std::vector<TKXZKCntUserJSClrPtInfo>& jsptlst,
                                         const TKXZKContestLookup& contests) {
    del_AllSelfJSCntInfo();
    for (auto& part : jsptlst) {
        // The stage is written into the caller's record before it is stored. A participation whose
        // contest the lookup does not have keeps the stage it came with.
        if (const TKXZKContestInfo* contest = contests.get_ContestInfo(part.cntseq_id))
            part.cuser_cntstage_now = contest->zkcnt_nowstage;
        add_JsCntInfo(&part);
    }
}

void TKXZKCntSelfInfo::ini_SelfCsmCntInfo(std::vector<TKXZKCntUserJSClrPtInfo>& jsptlst,
                                          const TKXZKContestLookup& contests) {
    del_AllSelfCsmCntInfo();
    for (auto& part : jsptlst) {
        if (const TKXZKContestInfo* contest = contests.get_CsmCntBaseInfo(part.cntseq_id))
            part.cuser_cntstage_now = contest->zkcnt_nowstage;
        add_CsmCntInfo(&part);
    }
}

std::vector<TKXZKCntUserJSClrPtInfo*> TKXZKCntSelfInfo::all(std::map<QString, TKXZKCntUserJSClrPtInfo>& map) {
    std::vector<TKXZKCntUserJSClrPtInfo*> parts;
    parts.reserve(map.size());
    // Map entries stay in place while others come and go, so these pointers hold until their own
    // entry is erased or the map is refilled.
    for (auto& [id, part] : map) parts.push_back(&part);
    return parts;
}

QStringList TKXZKCntSelfInfo::get_CsmCntSeqIdLstByChsTp(qint32 chstp, const TKXZKContestLookup& contests) const {
    QStringList ids;
    for (const auto& [id, part] : cscnt_map) {
        const TKXZKContestInfo* contest = contests.get_CsmCntBaseInfo(part.cntseq_id);
        // Participations whose contest is not in the lookup are left out, as their game cannot be
        // told.
        if (contest && contest->zkcnt_chstype == chstp) ids << part.cntseq_id;
    }
    return ids;
}

QStringList TKXZKCntSelfInfo::get_JsPsCntSeqId(qint32 chstp) const {
    QStringList ids;
    for (const auto& [id, part] : jscnt_map)
        if (part.cuser_isctactv && part.ctuspt_cntchess == chstp && part.ctuspt_cnttype == ZKCNT_TYPE_PSJS)
            ids << part.cntseq_id;
    return ids;
}

void TKXZKCntSelfInfo::update_SelfVtbIf(const QString& ctseqid, const TKXZKCntUsVsTableInfo* usvtifobj) {
    TKXZKCntUserJSClrPtInfo* part = usvtifobj ? get_JsCntInfo(ctseqid) : nullptr;
    // The game id must match, so a result from another game, such as one of an earlier round,
    // cannot overwrite the current pairing.
    if (!part || part->cuser_vtbinfo.usvt_gmid != usvtifobj->usvt_gmid) return;
    part->cuser_vtbinfo.usvt_gmstus = usvtifobj->usvt_gmstus;
    part->cuser_vtbinfo.usvt_resscr = usvtifobj->usvt_resscr;
    part->cuser_vtbinfo.usvt_winner = usvtifobj->usvt_winner;
}
