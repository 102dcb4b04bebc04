/*
 * Keeps contests and their games in one store and mirrors changes to the hall list and the
 * user-created contest lists. Incoming records are stored first, and the rows are then built from
 * the stored objects, not from the caller's copies. Removal runs the other way: rows go before the
 * records they point to. A game's status change also reaches its pairing in the detailed
 * user-created record. Entrant and result lists sit in separate maps by contest id, outside the
 * store. The second half reads the store to build the text lines of a contest, chosen by its kind.
 */
#include "TKXZKCntGmMng.h"

#include "CKXZKContestOBJ.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/SharedModelServices.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/GameTypes.h"

using platform::model::langText;
using platform::model::langTexts;

namespace {

// Copies the list into the cache, replacing what the contest had. An empty list is ignored, so it
// cannot be used to clear an entry; that takes an erase by id or a full clear.
template <typename T>
void cacheList(std::map<QString, std::vector<T>>& cache, const QString& cntid, const std::vector<T>& list) {
    if (!list.empty()) cache[cntid] = list;
}

// Returns a pointer into the map, or nullptr when nothing is cached for the id. The pointer stays
// good while other contests are added, but its content changes when a new list comes for the same
// id, and it dangles once the entry is erased.
template <typename T>
const std::vector<T>* cachedList(const std::map<QString, std::vector<T>>& cache, const QString& cntid) {
    const auto found = cache.find(cntid);
    return found == cache.end() ? nullptr : &found->second;
}

}  // namespace

// The hall model is built on the store, which works because cntlistmng is declared before
// hallModel_ in the class; members are constructed in declaration order. The user-created lists
// are held by unique_ptr, so a reference from csmModel() keeps its address. With a count of 0
// there are none, and csmModel(0) throws.
TKXZKCntGmMng::TKXZKCntGmMng(int csmListCount) : hallModel_(cntlistmng) {
    for (int i = 0; i < csmListCount; ++i) csmModels_.push_back(std::make_unique<TKXZKCsmCntModel>());
}

// Pointers handed out earlier by the cached-list getters are invalid after this call.
void TKXZKCntGmMng::clear() {
    // The lists point into the store: they go first.
    hallModel_.clear();
    for (auto& model : csmModels_) model->clear();
    cntlistmng.clear();
    del_AllCntUsList();
    del_AllCntJSPSRstList();
    del_AllCntJSGRPRstList();
}

// The row is made from the object the store returns, so the caller's record may go away after the
// call.
bool TKXZKCntGmMng::add_OneGmInfo(const TKXZKGameInfo* gminfo) {
    if (!gminfo) return false;
    lstvw_addGmInfo(cntlistmng.add_OneGmInfo(gminfo));
    return true;
}

void TKXZKCntGmMng::add_LstGmInfo(const std::vector<TKXZKGameInfo>& gmlist) {
    for (const auto& game : gmlist) add_OneGmInfo(&game);
}

// Needs the contest to be in the store already; for an unknown id the whole list is dropped.
void TKXZKCntGmMng::add_ListGminfo(const QString& cntid, const std::vector<TKXZKGameInfo>& gmlist) {
    const TKXZKContestInfo* contest = get_ContestInfo(cntid);
    if (!contest) return;
    const bool knockout = contest->zkcnt_type == ZKCNT_TYPE_PSJS || contest->zkcnt_type == ZKCNT_TYPE_UTJS;
    for (const auto& game : gmlist) {
        TKXZKGameInfo* held = cntlistmng.add_OneGmInfo(&game);
        // Games of both knockout kinds show the contest's own info text. It is set before the row
        // is added, so the row is built from the finished record.
        if (knockout) held->zkgm_showinfo = contest->zkcnt_info;
        lstvw_addGmInfo(held);
    }
}

// Stores the contest first and then only those games that carry its id; games of another contest
// in the list are skipped without notice.
void TKXZKCntGmMng::add_NewContestGame(const TKXZKContestInfo* cntinfo, const std::vector<TKXZKGameInfo>& newgmlst) {
    const TKXZKContestInfo* held = cntlistmng.add_OneContestInfo(cntinfo);
    if (!held) return;
    for (const auto& game : newgmlst)
        if (game.zkgm_cntseqid == held->zkcnt_seqid) add_OneGmInfo(&game);
}

// Stores a team score contest whose pairings come as two lists: those of the first become stage 1,
// those of the second stage 2. get_CntInfoStrLst_GRPSCR later reads them back by stage.
void TKXZKCntGmMng::add_ListGrpGminfo(const TKXZKContestInfo* cntinfo, const std::vector<TKXZKCntGroupPtInfo>& gmlst_1,
                                      const std::vector<TKXZKCntGroupPtInfo>& gmlst_2) {
    const TKXZKContestInfo* contest = cntlistmng.add_OneContestInfo(cntinfo);
    if (!contest) return;
    qint32 stage = 1;
    for (const auto* list : {&gmlst_1, &gmlst_2}) {
        // Pairings and games are taken by value because their contest ids are overwritten below;
        // the caller's lists stay as they were.
        for (TKXZKCntGroupPtInfo part : *list) {
            part.gpscrct_seqid = contest->zkcnt_seqid;
            TKXZKCntGroupPtInfo* held = cntlistmng.add_OneGrpPtpInfo(&part);
            held->gpscrct_stage = stage;
            for (TKXZKGameInfo game : part.gpscrct_cntlist) {
                game.zkgm_cntseqid = contest->zkcnt_seqid;
                TKXZKGameInfo* stored = cntlistmng.add_OneGmInfo(&game);
                // Ties the stored game to its pairing, so that get_GrpPtpGames can list it under
                // that pairing in the information text.
                cntlistmng.add_GrpPtpGame(held->gpscrct_vtpid, stored);
                lstvw_addGmInfo(stored);
            }
        }
        ++stage;
    }
}

// The ids are compared before anything is stored, so a mismatched pair leaves the store untouched.
// No hall row is made here; the game gets one through a later status change.
void TKXZKCntGmMng::add_NewDBScrCnt(const TKXZKContestInfo* dbcntif, const TKXZKGameInfo* dbgminfo) {
    if (!dbcntif || !dbgminfo || dbgminfo->zkgm_cntseqid != dbcntif->zkcnt_seqid) return;
    cntlistmng.add_OneContestInfo(dbcntif);
    cntlistmng.add_OneGmInfo(dbgminfo);
}

void TKXZKCntGmMng::upd_OneGmInfo(const QString& gmseqid, qint32 gmsts, qint32 winner, const QString& winscr) {
    TKXZKGameInfo* game = get_GameInfo(gmseqid);
    if (!game) return;
    const TKXZKContestInfo* contest = get_ContestInfo(game->zkgm_cntseqid);
    // Example: in stage 3, status 2 with winner 1 removes the game, since the winner is not -1; in
    // stage 2 the same values are only recorded. Status 5 removes it even with winner -1.
    if (contest && contest->zkcnt_type == ZKCNT_TYPE_PSJS &&
        (contest->zkcnt_nowstage == 3 || contest->zkcnt_nowstage == 4) && (gmsts == 5 || winner != -1)) {
        // The record is gone after this, so the game pointer must not be used again, hence the
        // return.
        del_OneGmInfo(gmseqid);
        return;
    }
    game->zkgm_status = gmsts;
    game->zkgm_winner = winner;
    game->zkgm_winscore = winscr;
    // When the hall list reports no row changed, the game is added to it instead.
    if (!hallModel_.statusChanged(gmseqid)) lstvw_addGmInfo(game);
    // A status of -1 is stored in the game but not passed on to the pairing.
    if (gmsts != -1) upd_CsmPairing(game->zkgm_cntseqid, gmseqid, gmsts, winner, winscr);
}

// Unlike upd_OneGmInfo, the caller decides here whether a knockout game is over, and the pairing
// is updated in both cases.
void TKXZKCntGmMng::rec_GmStsChange(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                                    const QString& winscr, bool knockoutOver) {
    TKXZKGameInfo* game = get_GameInfo(gmseqid);
    if (!game) return;
    game->zkgm_status = gmsts;
    game->zkgm_winner = winner;
    game->zkgm_winscore = winscr;
    if (knockoutOver)
        del_OneGmInfo(gmseqid);
    else if (!hallModel_.statusChanged(gmseqid))
        lstvw_addGmInfo(game);
    // Uses the contest id passed in, not the one in the game, because the game may just have been
    // deleted.
    upd_CsmPairing(cntid, gmseqid, gmsts, winner, winscr);
}

// The game's pairing in the contest's detailed record: the current one, else the first of the history.
void TKXZKCntGmMng::upd_CsmPairing(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                                   const QString& winscr) {
    TKXZKCsmCntClrInfo* detail = get_CsmCntClrInfo(cntid);
    if (!detail) return;
    // The current list is searched first, and the return below ends the search at the first match,
    // so a game listed in both changes only its current row.
    for (auto* list : {&detail->zkcsmct_nowvtlist, &detail->zkcsmct_hisvtlist})
        for (auto& row : *list)
            if (row.usvt_gmid == gmseqid) {
                row.upd_VtbStsWithGmRst(gmsts, winner, winscr);
                return;
            }
}

// Returns false and changes nothing when the game or its contest is unknown. The hall row is
// removed before the store deletes the record behind it.
bool TKXZKCntGmMng::del_OneGmInfo(const QString& gmid) {
    const TKXZKGameInfo* game = get_GameInfo(gmid);
    if (!game || !get_ContestInfo(game->zkgm_cntseqid)) return false;
    hallModel_.removeGame(gmid);
    return cntlistmng.del_OneGmInfo(gmid);
}

bool TKXZKCntGmMng::del_LstGmInfo(const QString& cntid, const QStringList& gmlst) {
    // An unknown contest has nothing to remove and counts as success.
    if (!get_ContestInfo(cntid)) return true;
    for (const QString& gmid : gmlst) {
        hallModel_.removeGame(gmid);
        cntlistmng.del_OneGmInfo(gmid);
    }
    return true;
}

void TKXZKCntGmMng::lstvw_addGmInfo(TKXZKGameInfo* gminfo) { hallModel_.lstvw_setGmItem(gminfo); }

// Sub-contests are stored only if they name this root as their parent.
void TKXZKCntGmMng::add_NewJSContest(const TKXZKContestInfo* cntinfo, const std::vector<TKXZKContestInfo>& ctslist) {
    const TKXZKContestInfo* root = cntlistmng.add_OneContestInfo(cntinfo);
    if (!root) return;
    for (const auto& sub : ctslist)
        if (sub.zkcnt_prntseqid == root->zkcnt_seqid) cntlistmng.add_OneContestInfo(&sub);
}

// Stores or refreshes one knockout level. If the level is already known, its parent id is kept and
// written into the caller's object too, so the link to the root survives whatever parent id the
// new record brings. The cached lists erased below belong to the earlier state; their getters
// return nullptr until new ones are added.
TKXZKContestInfo* TKXZKCntGmMng::add_NewJSContest(TKXZKContestInfo* subcntinfo) {
    if (!subcntinfo) return nullptr;
    if (const TKXZKContestInfo* known = cntlistmng.get_ContestInfo(subcntinfo->zkcnt_seqid))
        subcntinfo->zkcnt_prntseqid = known->zkcnt_prntseqid;
    TKXZKContestInfo* held = cntlistmng.add_OneContestInfo(subcntinfo);
    CntUsList_Map.erase(subcntinfo->zkcnt_seqid);
    CntJsGRPRstList_Map.erase(subcntinfo->zkcnt_seqid);
    return held;
}

void TKXZKCntGmMng::removeHallRowsOf(const QString& cntid) {
    for (const TKXZKGameInfo* game : cntlistmng.get_CntGameList(cntid)) hallModel_.removeGame(game->zkgm_seqid);
}

// Returns false for an unknown contest.
bool TKXZKCntGmMng::del_OneContestInfo(const QString& cntid) {
    const TKXZKContestInfo* contest = get_ContestInfo(cntid);
    if (!contest) return false;
    // A double-score game reaches the hall list by its status change; its
    // row goes with the game, as every other contest's.
    removeHallRowsOf(cntid);
    return cntlistmng.del_OneContestInfo(cntid);
}

// One stored record is shown in every user-created list, so all of them refer to the same object.
// Returns nullptr, with the lists unchanged, if the store gives no record.
TKXZKContestInfo* TKXZKCntGmMng::add_NewCsmCtBaseInfo(const TKXZKContestInfo* csmctbsif, bool isbeupd) {
    TKXZKContestInfo* held = cntlistmng.add_CsmContestInfo(csmctbsif);
    if (!held) return nullptr;
    for (auto& model : csmModels_) model->lstvw_addCsmCntInfo(held, isbeupd);
    return held;
}

void TKXZKCntGmMng::add_NewCsmCtBaseInfo_List(const std::vector<TKXZKContestInfo>& csmctbslist) {
    for (const auto& contest : csmctbslist) add_NewCsmCtBaseInfo(&contest, false);
    // Sorting waits until the whole batch is in, so it runs once per list and not once per
    // contest.
    for (auto& model : csmModels_) model->sortRows();
}

TKXZKCsmCntClrInfo* TKXZKCntGmMng::add_OneCsmCntClrInfo(const TKXZKCsmCntClrInfo* csmctif) {
    return cntlistmng.add_OneCsmCntClrInfo(csmctif);
}

// Takes the contest out of the user-created lists and its games out of the hall list before the
// store drops the records.
bool TKXZKCntGmMng::del_OneCsmContBaseInfo(const QString& cntid) {
    if (!cntlistmng.get_CsmContestInfo(cntid)) return false;
    for (auto& model : csmModels_) model->removeContest(cntid);
    removeHallRowsOf(cntid);
    return cntlistmng.del_OneCsmContBaseInfo(cntid);
}

bool TKXZKCntGmMng::is_EqNameCsmCt(const QString& cntname) {
    return cntlistmng.get_CsmCtBsInfo_ByName(cntname) != nullptr;
}

TKXZKContestInfo* TKXZKCntGmMng::get_CntInfoAndGmLst_PsScrCnt(const QString& cntid,
                                                              std::vector<TKXZKGameInfo*>& gmlst_1,
                                                              std::vector<TKXZKGameInfo*>& gmlst_2,
                                                              std::vector<TKXZKGameInfo*>& gmlst_3) {
    TKXZKContestInfo* contest = get_ContestInfo(cntid);
    // On this early return the three output lists keep their old content; they are cleared only
    // for a personal score contest.
    if (!contest || contest->zkcnt_type != ZKCNT_TYPE_PSSCR) return nullptr;
    gmlst_1.clear();
    gmlst_2.clear();
    gmlst_3.clear();
    for (TKXZKGameInfo* game : cntlistmng.get_CntGameList(cntid)) {
        if (game->zkgm_gmround == 1) gmlst_1.push_back(game);
        if (game->zkgm_gmround == 2) gmlst_2.push_back(game);
        if (game->zkgm_gmround == 3) gmlst_3.push_back(game);
    }
    return contest;
}

void TKXZKCntGmMng::add_CntUsListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& uslst) {
    cacheList(CntUsList_Map, cntid, uslst);
}

void TKXZKCntGmMng::add_CntJSPSRstListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& uslst) {
    cacheList(CntJsPSRstList_Map, cntid, uslst);
}

void TKXZKCntGmMng::add_CntJSGRPRstListInfo(const QString& cntid, const std::vector<TKXZKCntUntJSGrpInfo>& grplst) {
    cacheList(CntJsGRPRstList_Map, cntid, grplst);
}

const std::vector<TKXZKCsmCntUserInfo>* TKXZKCntGmMng::get_CntUsListInfo(const QString& cntid) const {
    return cachedList(CntUsList_Map, cntid);
}

const std::vector<TKXZKCsmCntUserInfo>* TKXZKCntGmMng::get_CntJSPSRstListInfo(const QString& cntid) const {
    return cachedList(CntJsPSRstList_Map, cntid);
}

const std::vector<TKXZKCntUntJSGrpInfo>* TKXZKCntGmMng::get_CntJSGRPRstListInfo(const QString& cntid) const {
    return cachedList(CntJsGRPRstList_Map, cntid);
}

// The kinds are tested in order: ladder contest, personal score game, knockout. In a ladder a draw
// is tested before the win, so iswin does not matter then. In a personal score contest a win in
// round 1 gives 1, while a loss or a draw there gives 0. An unknown contest or game gives 0.
qint32 TKXZKCntGmMng::get_GmOverStatus(const QString& cntid, const QString& gmseqid, bool iswin, bool isstdoff) {
    const TKXZKContestInfo* contest = get_ContestInfo(cntid);
    const TKXZKGameInfo* game = get_GameInfo(gmseqid);
    if (!contest || !game) return 0;
    if (contest->zkcnt_type == ZKCNT_TYPE_PSPLG) return isstdoff ? 6 : iswin ? 4 : 5;
    if (game->zkgm_cnttype == ZKCNT_TYPE_PSSCR) {
        if (isstdoff) return 0;
        return game->zkgm_gmround == 3 ? 2 : iswin ? 1 : 0;
    }
    // A knockout player is asked about the next game after any result, as long as the contest is
    // in stage 3 or 4 and that stage is active.
    const bool knockoutPlaying = contest->zkcnt_type == ZKCNT_TYPE_PSJS &&
                                 (contest->zkcnt_nowstage == 3 || contest->zkcnt_nowstage == 4) &&
                                 contest->zkcnt_stg_Isactive;
    return knockoutPlaying ? 3 : 0;
}

// Turns the user's score in the game into a level code and returns the first sub-contest of that
// level whose stage 2 is active, under a root of the same game that is not over. Returns nullptr
// while the user's scores are not loaded.
TKXZKContestInfo* TKXZKCntGmMng::selfCanApply(qint32 chstype) {
    const TKXGoUserInfo* self = platform::model::sharedModelServices().selfUser();
    if (!self || !self->usScore_IsIni) return nullptr;
    const qint32 score = chstype == kChessTypeGo       ? self->usScore_GO
                         : chstype == kChessTypeCChess ? self->usScore_CC
                                                       : self->usScore_IC;
    const qint32 code = get_PSJSCodeByScore(score, chstype);
    for (const TKXZKContestInfo* root : cntlistmng.get_AllJSInfo_ByTp(ZKCNT_TYPE_JSPSROOT)) {
        if (root->zkcnt_allover || root->zkcnt_chstype != chstype) continue;
        for (TKXZKContestInfo* sub : cntlistmng.get_AllJSSubInfo(root->zkcnt_seqid, false))
            if (sub->zkcnt_nowstage == 2 && sub->zkcnt_stg_Isactive && sub->zkcnt_level == code) return sub;
    }
    return nullptr;
}

// Information texts.

namespace {

// Sixteen-character rules frame the stage headings; the nine-character ones separate blocks inside
// a text.
const QString kHyphens16 = QStringLiteral("----------------");
const QString kEquals16 = QStringLiteral("================");
const QString kHyphens9 = QStringLiteral("---------");
const QString kEquals9 = QStringLiteral("=========");

// Fills the title text with four values in this order: begin date, period, game and level. The
// language text under the key must expect them so.
QString scoreContestTitle(const TKXZKContestInfo& contest, const char* key) {
    return platform::fillPlaceholders(langText(key),
                                      {contest.zkcnt_bgdate, QStringLiteral(" %1 ").arg(contest.zkcnt_Period),
                                       QStringLiteral(" 【 ") + contest.zkcnt_chstypeshow + QStringLiteral(" 】"),
                                       QStringLiteral(" 【 ") + contest.zkcnt_levelshow + QStringLiteral(" 】")});
}

// Adds the stage name between two rules and a blank line after it. The stage number completes the
// text key: stage 2 reads ZKGM_CNTSTAGE_2.
void stageHeading(QStringList& lines, const QString& rule, qint32 stage, bool leadingBlank) {
    if (leadingBlank) lines << QString();
    lines << rule << QStringLiteral("   ") + platform::model::langText(QStringLiteral("ZKGM_CNTSTAGE_%1").arg(stage))
          << rule << QString();
}

void memoLines(QStringList& lines, const std::vector<TKXZKGameInfo*>& games) {
    for (const TKXZKGameInfo* game : games) {
        const QString line = TKXZKCntGmMng::get_CntGmShowInfo_ToMemo(game);
        if (line.size() > 1) lines << line;
    }
}

}  // namespace

QString TKXZKCntGmMng::get_CntGmShowInfo_ToMemo(const TKXZKGameInfo* gmobj) {
    if (!gmobj) return {};
    return QStringLiteral(" 【 ") + gmobj->zkgm_fstusnick + QStringLiteral(" 】") + QStringLiteral("    VS    【 ") +
           gmobj->zkgm_sctusnick + QStringLiteral(" 】    ") + gmobj->get_GmResult_ShowStr();
}

// Kinds without a text of their own, such as the knockout roots, give an empty list.
QStringList TKXZKCntGmMng::get_CntInfoStrLst(const QString& cntid) {
    TKXZKContestInfo* contest = get_ContestInfo(cntid);
    if (!contest) return {};
    switch (contest->zkcnt_type) {
    case ZKCNT_TYPE_PSSCR: return get_CntInfoStrLst_PSSCR(contest);
    case ZKCNT_TYPE_PSJS: return get_CntInfoStrLst_PSJS(contest);
    case ZKCNT_TYPE_UTSCR: return get_CntInfoStrLst_GRPSCR(contest);
    case ZKCNT_TYPE_UTJS: return get_CntInfoStrLst_GRPJS(contest);
    default: return {};
    }
}

QStringList TKXZKCntGmMng::get_CntInfoStrLst_PSSCR(TKXZKContestInfo* cntobj) {
    if (!cntobj || cntobj->zkcnt_type != ZKCNT_TYPE_PSSCR) return {};
    QStringList lines{scoreContestTitle(*cntobj, "CNTWSG_PSCTST")};
    std::vector<TKXZKGameInfo*> rounds[3];
    get_CntInfoAndGmLst_PsScrCnt(cntobj->zkcnt_seqid, rounds[0], rounds[1], rounds[2]);
    // Stops at the first round without games: if round 2 is empty, round 3 is not shown either.
    for (qint32 round = 1; round <= 3 && !rounds[round - 1].empty(); ++round) {
        // From round 2 on, a blank line sets the heading off from the games above it.
        stageHeading(lines, kHyphens16, round, round > 1);
        memoLines(lines, rounds[round - 1]);
    }
    return lines;
}

QStringList TKXZKCntGmMng::get_CntInfoStrLst_GRPSCR(TKXZKContestInfo* cntobj) {
    if (!cntobj || cntobj->zkcnt_type != ZKCNT_TYPE_UTSCR) return {};
    QStringList lines{scoreContestTitle(*cntobj, "CNTWSG_GRPCTST")};
    std::vector<TKXZKCntGroupPtInfo*> stages[2];
    cntlistmng.get_GrpScrCntGpList(cntobj->zkcnt_seqid, stages[0], stages[1]);
    for (qint32 stage = 1; stage <= 2 && !stages[stage - 1].empty(); ++stage) {
        stageHeading(lines, kEquals16, stage, false);
        bool first = true;
        for (const TKXZKCntGroupPtInfo* part : stages[stage - 1]) {
            // The separator goes between pairings, not before the first one of a stage.
            if (!first) lines << kHyphens9;
            first = false;
            lines << QStringLiteral(" << ") + part->gpscrct_gpnm_1 + QStringLiteral(" >>") +
                         QStringLiteral("    VS    << ") + part->gpscrct_gpnm_2 + QStringLiteral(" >>    ") +
                         part->get_GmResult_WebStr();
            memoLines(lines, cntlistmng.get_GrpPtpGames(part->gpscrct_vtpid));
        }
    }
    return lines;
}

namespace {

// The contest-end block of an inactive knockout contest.
QStringList endedLines(const TKXZKContestInfo& contest) {
    const QString stars = QStringLiteral("*********");
    return {QString(), stars, langText("ZKCNT_OPE_CNTENDSTR"), stars, QString(), contest.zkcnt_allinfo};
}

// The pairing block of a knockout contest, when it has pairings.
template <typename Row>
void pairingLines(QStringList& lines, const std::vector<const Row*>& pairings) {
    // Without pairings the caption is left out as well. The template serves user and team pairings
    // alike; a row type only has to offer get_DscbNoteString_ForMemo.
    if (pairings.empty()) return;
    lines << kHyphens9 << langText("ZKCNT_PSOPE_LSTVSTBCAP") << kHyphens9;
    for (const Row* row : pairings)
        lines << QStringLiteral("  ***  ") + row->get_DscbNoteString_ForMemo() + QStringLiteral("  ***  ");
    lines << kHyphens9 << QString();
}

}  // namespace

QStringList TKXZKCntGmMng::get_CntInfoStrLst_PSJS(TKXZKContestInfo* cntobj) {
    if (!cntobj || cntobj->zkcnt_type != ZKCNT_TYPE_PSJS) return {};
    // An inactive contest shows only the end notice and its closing text, with no entrant count,
    // stage or pairings.
    if (!cntobj->zkcnt_Isactive) return endedLines(*cntobj);
    QStringList lines{
        cntobj->zkcnt_allinfo,
        langText("ZKCNT_PSOPE_JSUSCNTCAP") + QStringLiteral(" : ") + QString::number(cntobj->zkcnt_usercount),
        cntobj->get_JSStageShowString_US()};
    pairingLines(lines, cntobj->get_USVtInfoLst());
    // The root's texts follow below the level's own; if the root is not in the store, the block is
    // left out.
    if (const TKXZKContestInfo* parent = cntlistmng.get_ContestInfo(cntobj->zkcnt_prntseqid))
        lines << kEquals9 << parent->zkcnt_allinfo << kHyphens9 << parent->zkcnt_stginfo;
    return lines;
}

QStringList TKXZKCntGmMng::get_CntInfoStrLst_GRPJS(TKXZKContestInfo* cntobj) {
    if (!cntobj || cntobj->zkcnt_type != ZKCNT_TYPE_UTJS) return {};
    if (!cntobj->zkcnt_Isactive) return endedLines(*cntobj);
    QStringList lines{
        cntobj->zkcnt_allinfo,
        langText("ZKCNT_PSOPE_JSGRPCNTCAP") + QStringLiteral(" : ") + QString::number(cntobj->zkcnt_usercount),
        cntobj->get_JSStageShowString_GRP()};
    pairingLines(lines, cntobj->get_GRPVtInfoLst());
    if (const TKXZKContestInfo* parent = cntlistmng.get_ContestInfo(cntobj->zkcnt_prntseqid)) {
        // The root's texts are split at line breaks here, so each line becomes an entry of its
        // own, whereas the personal variant adds each text as a single entry.
        lines << kEquals9 << TKXGoUtils::to_getStrLstBySplit(parent->zkcnt_allinfo, QStringLiteral("\n"));
        lines << kHyphens9 << TKXGoUtils::to_getStrLstBySplit(parent->zkcnt_stginfo, QStringLiteral("\n"));
    }
    return lines;
}
