/*
 * Fills a contest record from its id and keeps the pairings of its users and teams. The first id
 * field tells a knockout root, 1, from a contest, 2; for a contest the kind found in field 3 then
 * picks the parser that sets captions, dates and description. Refreshing copies another record of
 * the same id and parses again, so the derived texts follow the new stage and name. Pairings sit
 * in two maps, by game id and by pairing id, and are changed by whole records, by manager marks or
 * by results. The stage number and the active flags decide whether users may still apply.
 */
#include "TKXZKContestInfo.h"

#include "CKXZKContestOBJ.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/SharedModelServices.h"

#include <optional>

using platform::model::langText;
using platform::model::langTexts;

void TKXZKContestInfo::upd_USVtInfo(const TKXZKCntUsVsTableInfo& vtinfo) {
    // A known pairing is refreshed in place and keeps its order number; a new one is stored as a
    // copy with the number at 0.
    const auto found = USVTInfo_LstMap.find(vtinfo.usvt_gmid);
    if (found != USVTInfo_LstMap.end())
        found->second.update_UsVtInfo(vtinfo);
    else
        USVTInfo_LstMap.emplace(vtinfo.usvt_gmid, vtinfo);
}

void TKXZKContestInfo::upd_USVtInfo(const std::vector<TKXZKCntUsVsTableInfo>& vtlist) {
    for (const auto& vtinfo : vtlist) upd_USVtInfo(vtinfo);
}

void TKXZKContestInfo::upd_GRPVtInfo(const TKXZKCntGrpVsTableInfo& vtinfo) {
    // A team pairing has no cached field to protect, so the old record is replaced whole.
    GRPVTInfo_LstMap.insert_or_assign(vtinfo.gpvt_seqid, vtinfo);
}

void TKXZKContestInfo::upd_GRPVtInfo(const std::vector<TKXZKCntGrpVsTableInfo>& vtlist) {
    for (const auto& vtinfo : vtlist) upd_GRPVtInfo(vtinfo);
}

void TKXZKContestInfo::reset_USVtInfo(const std::vector<TKXZKCntUsVsTableInfo>& vtlist) {
    // The update adds and refreshes but never removes, so without clearing first, pairings missing
    // from the new list would stay.
    clr_USVtLst();
    upd_USVtInfo(vtlist);
}

void TKXZKContestInfo::reset_GRPVtInfo(const std::vector<TKXZKCntGrpVsTableInfo>& vtlist) {
    clr_GRPVtLst();
    upd_GRPVtInfo(vtlist);
}

const TKXZKCntUsVsTableInfo* TKXZKContestInfo::get_OneUsVtInfo(const QString& gmid) const {
    const auto found = USVTInfo_LstMap.find(gmid);
    // Points into the map, so it must not be used after the pairings are reset.
    return found == USVTInfo_LstMap.end() ? nullptr : &found->second;
}

const TKXZKCntGrpVsTableInfo* TKXZKContestInfo::get_OneGRPVtInfo(const QString& seqid) const {
    const auto found = GRPVTInfo_LstMap.find(seqid);
    return found == GRPVTInfo_LstMap.end() ? nullptr : &found->second;
}

// Parsing and refreshing.

TKXZKContestInfo::TKXZKContestInfo()
    : zkcnt_csm_maxct(platform::model::sharedModelServices().ruleParameters().csmus_gdb_min) {}

// Unlike the default constructor, this one does not take zkcnt_csm_maxct from the rule parameters.
// The parse result is dropped, so a bad id still gives an object that holds the id.
TKXZKContestInfo::TKXZKContestInfo(const QString& seqid) {
    zkcnt_csm_usvtbmrk = 2;
    zkcnt_go_road = 0;
    set_ContestSeqID(seqid);
}

bool TKXZKContestInfo::set_ContestSeqID(const QString& seqid) {
    // Stored before any check, so the new id stays even when false is returned.
    zkcnt_seqid = seqid;
    const QStringList fields = get_CntSeqIdFields(seqid);
    if (fields.isEmpty()) return false;
    const auto chstype = get_CntSeqIdInt(fields, 2);
    if (!chstype) return false;
    zkcnt_chstype = *chstype;
    // Needed before the branches below, because the descriptions they build contain the game's
    // caption.
    zkcnt_chstypeshow = get_ChessTypeCaption(zkcnt_chstype, false);
    if (fields[0] == QLatin1String("1")) {
        if (fields.size() < 7) return false;
        // In a root id field 3 tells personal, 1, from team; fields 4 to 6 are year, period and
        // start date. A period that is no number leaves the held one unchanged.
        zkcnt_type = fields[3] == QLatin1String("1") ? ZKCNT_TYPE_JSPSROOT : ZKCNT_TYPE_JSUNTROOT;
        zkcnt_year = fields[4];
        if (const auto period = get_CntSeqIdInt(fields, 5)) zkcnt_Period = *period;
        zkcnt_bgdate = fields[6];
        zkcnt_info = get_JSALL_ShowInfo(seqid);
        return true;
    }
    if (fields[0] != QLatin1String("2")) return false;
    const auto code = get_CntSeqIdInt(fields, 3);
    if (!code) return false;
    const qint32 kind = get_CntTypeBySeqCode(*code);
    switch (kind) {
    case ZKCNT_TYPE_PSSCR: return set_CntSeqID_PS(fields, kind, "ZKCNT_PSCAP", "ZKCNT_PSCLRINFO");
    case ZKCNT_TYPE_UTSCR: return set_CntSeqID_PS(fields, kind, "ZKCNT_PSUNTCAP", "ZKCNT_PSUNTCLRINFO");
    case ZKCNT_TYPE_DBUSSCR: return set_CntSeqID_PS(fields, kind, "ZKCNT_DBUSSCR", nullptr);
    case ZKCNT_TYPE_PSJS: return set_CntSeqID_JS(fields, kind, "ZKCNT_JSCAP");
    case ZKCNT_TYPE_UTJS: return set_CntSeqID_JS(fields, kind, "ZKCNT_JSUNTCAP");
    // A kind that is not user-created fails here before the parser can mark the contest as such.
    default: return is_CsmCntType(kind) && set_CsmCtSqID(fields, kind);
    }
}

bool TKXZKContestInfo::set_CntSeqID_PS(const QStringList& fields, qint32 kind, const char* caption, const char* info) {
    const auto level = get_CntSeqIdInt(fields, 3);
    const auto period = get_CntSeqIdInt(fields, 4);
    // Everything is checked before the first member is written, so a short or unreadable id leaves
    // this part of the record as it was.
    if (!level || !period || fields.size() < 7) return false;
    zkcnt_type = kind;
    zkcnt_level = *level;
    zkcnt_Period = *period;
    zkcnt_bgdate = fields[5];
    zkcnt_bgtime = fields[6];
    zkcnt_levelshow = get_CntGmLevelShowString(zkcnt_level);
    zkcnt_typeshow = langText(caption);
    zkcnt_lsvwtpshow = zkcnt_typeshow;
    zkcnt_name = zkcnt_typeshow;
    // Double-user contests pass no description key and show their name instead. The period is
    // filled in as written in the id, not from the parsed number.
    zkcnt_info =
        info ? platform::fillPlaceholders(langText(info), {zkcnt_bgdate, fields[4], zkcnt_chstypeshow}) : zkcnt_name;
    return true;
}

bool TKXZKContestInfo::set_CntSeqID_JS(const QStringList& fields, qint32 kind, const char* caption) {
    const auto level = get_CntSeqIdInt(fields, 3);
    if (!level || fields.size() < 5) return false;
    zkcnt_type = kind;
    zkcnt_level = *level;
    zkcnt_bgdate = fields[4];
    zkcnt_levelshow = get_CntGmLevelShowString(zkcnt_level);
    zkcnt_typeshow = langText(caption);
    zkcnt_lsvwtpshow = zkcnt_typeshow;
    zkcnt_name = zkcnt_typeshow;
    // The description starts from the root's, else from the caption, so a
    // re-parse never adds a second stage part.
    zkcnt_info = zkcnt_name;
    // Must follow the line above, since a valid root id replaces the description and any other
    // leaves the name in place. Year and period come from the root as well.
    set_CntJS_Info(zkcnt_prntseqid);
    const qint32 firstShown = kind == ZKCNT_TYPE_PSJS ? 5 : 3;
    // Personal contests show their stage from 5 on, team contests from 3 on: stage 4 appears for a
    // team contest but not for a personal one. Stage 99, set by doStgOpe_PreDel, is never shown.
    if (zkcnt_nowstage >= firstShown && zkcnt_nowstage < 99) {
        const QString stage = kind == ZKCNT_TYPE_PSJS ? get_JSStageShowString_US() : get_JSStageShowString_GRP();
        zkcnt_info += QStringLiteral(" 【 ") + stage + QStringLiteral(" 】");
    }
    return true;
}

void TKXZKContestInfo::set_CntJS_Info(const QString& rootid) {
    const QStringList fields = get_CntSeqIdFields(rootid);
    // Six fields are enough here, as the root's start date in the seventh is not used.
    if (fields.size() < 6 || fields[0] != QLatin1String("1")) return;
    zkcnt_year = fields[4];
    if (const auto period = get_CntSeqIdInt(fields, 5)) zkcnt_Period = *period;
    zkcnt_info = platform::fillPlaceholders(
        langText(fields[3] == QLatin1String("1") ? "ZKCNT_JSPSCLRINFO" : "ZKCNT_JSUNTCLRINFO"),
        {fields[4], fields[5], zkcnt_chstypeshow});
}

bool TKXZKContestInfo::set_CsmCtSqID(const QStringList& fields, qint32 kind) {
    zkcnt_type = kind;
    // Kind and flag are set before the length check, so even a too short id marks the contest as
    // user-created.
    zkcnt_IsCsmCnt = true;
    if (fields.size() < 7) return false;
    zkcnt_csm_ownusid = fields[4];
    zkcnt_bgdate = fields[5];
    zkcnt_bgtime = fields[6];
    const QString key = QStringLiteral("ZKCSMCT_TP_") + get_CsmCntLabel(kind) + QStringLiteral("_N");
    zkcnt_typeshow = platform::model::langText(key);
    // The list view has its own shorter key, the same one with a 2 at the end.
    zkcnt_lsvwtpshow = platform::model::langText(key + u'2');
    // The name is not part of the id, so zkcnt_name has to be set before the parse for the
    // description to contain it.
    zkcnt_info = zkcnt_name + QStringLiteral("【 ") + zkcnt_typeshow + QStringLiteral(" 】");
    return true;
}

void TKXZKContestInfo::update_ContestInfo(const TKXZKContestInfo& other) {
    // A record of another contest is ignored, so the id of this one never changes here.
    if (&other == this || other.zkcnt_seqid != zkcnt_seqid) return;
    *this = other;
    // Has to follow the copy: the description is rebuilt from the name, stage and root id just
    // taken over.
    set_ContestSeqID(zkcnt_seqid);
}

// Pairings.

namespace {

// Marks without an entry change no status, so the caller updates the note alone. The numbers are
// not shared with teams: mark 5 gives status 0 here but 2 in teamStatusOfMark.
std::optional<qint32> userStatusOfMark(qint32 mark) {
    switch (mark) {
    case 4: return 3;
    case 5: return 0;
    case 6: return 4;
    default: return std::nullopt;
    }
}

std::optional<qint32> teamStatusOfMark(qint32 mark) {
    switch (mark) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 0;
    case 4: return 3;
    case 5: return 2;
    case 6: return 4;
    default: return std::nullopt;
    }
}

}  // namespace

void TKXZKContestInfo::upd_USVtInfo(qint32 opemark, const QString& note, const QStringList& gmids) {
    const auto status = userStatusOfMark(opemark);
    for (const QString& id : gmids) {
        const auto found = USVTInfo_LstMap.find(id);
        if (found == USVTInfo_LstMap.end()) continue;
        // The note is replaced for every listed pairing, so an empty one wipes the old text.
        // Unknown ids are skipped and create no entry.
        found->second.usvt_otherinfo = note;
        if (status) found->second.usvt_gmstus = *status;
    }
}

void TKXZKContestInfo::upd_GRPVtInfo(qint32 opemark, const QString& note, const QStringList& vtids) {
    const auto status = teamStatusOfMark(opemark);
    for (const QString& id : vtids) {
        const auto found = GRPVTInfo_LstMap.find(id);
        if (found == GRPVTInfo_LstMap.end()) continue;
        found->second.gpvt_otherinfo = note;
        if (status) found->second.gpvt_gmstus = *status;
    }
}

void TKXZKContestInfo::upd_GRPVtInfo(const QString& vtid, qint32 status, const QString& resscr, qint32 winner) {
    const auto found = GRPVTInfo_LstMap.find(vtid);
    // A result for an unknown pairing is dropped, since there are no names to show it with.
    if (found == GRPVTInfo_LstMap.end()) return;
    found->second.gpvt_gmstus = status;
    found->second.gpvt_winner = winner;
    found->second.gpvt_resscr = resscr;
}

std::vector<const TKXZKCntUsVsTableInfo*> TKXZKContestInfo::get_USVtInfoLst() const {
    std::vector<const TKXZKCntUsVsTableInfo*> list;
    for (const auto& entry : USVTInfo_LstMap) list.push_back(&entry.second);
    return list;
}

std::vector<const TKXZKCntGrpVsTableInfo*> TKXZKContestInfo::get_GRPVtInfoLst() const {
    std::vector<const TKXZKCntGrpVsTableInfo*> list;
    for (const auto& entry : GRPVTInfo_LstMap) list.push_back(&entry.second);
    return list;
}

const TKXZKCntGrpVsTableInfo* TKXZKContestInfo::get_OneGRPVtInfo_ByBch(qint32 sideid) const {
    // Compares the group ids of both sides, not a branch id. A team with several pairings gets the
    // first one the map yields.
    for (const auto& entry : GRPVTInfo_LstMap)
        if (entry.second.gpvt_grpid_1 == sideid || entry.second.gpvt_grpid_2 == sideid) return &entry.second;
    return nullptr;
}

// States.

bool TKXZKContestInfo::can_AppJSCntPtp() const {
    // Root records have their own types and are refused here; applying is open in stage 2 alone.
    return (zkcnt_type == ZKCNT_TYPE_PSJS || zkcnt_type == ZKCNT_TYPE_UTJS) && zkcnt_Isactive && zkcnt_stg_Isactive &&
           zkcnt_nowstage == 2;
}

bool TKXZKContestInfo::can_CsmCtAppPtp() const {
    // Goes by the flag that set_CsmCtSqID sets rather than by the single kinds.
    return zkcnt_IsCsmCnt && zkcnt_Isactive && zkcnt_stg_Isactive && zkcnt_nowstage == 2;
}

void TKXZKContestInfo::doStgOpe_PreDel() {
    // Stage 99 closes applying in both checks above and suppresses the stage text at the next
    // parse.
    zkcnt_nowstage = 99;
    zkcnt_Isactive = false;
}

void TKXZKContestInfo::doStgOpe_PreDel(const QString& note) {
    zkcnt_stginfo = note;
    doStgOpe_PreDel();
}
