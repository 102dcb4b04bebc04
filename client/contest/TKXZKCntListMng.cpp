/*
 * Keeps the contests, group participations and games the client has received in maps keyed by id,
 * and answers queries over them. The add methods copy a record in or refresh the held one and
 * return the map's own object; lookups and lists hand out pointers of the same kind, which survive
 * other inserts and deletions because std::map nodes do not move. Records refer to each other by
 * id strings alone, so deleting a contest has to visit the other maps as well. A participation
 * must be stored before its games can be attached to it.
 */
#include "TKXZKCntListMng.h"

#include "CKXZKContestOBJ.h"
#include "client/model/SharedModelServices.h"
#include "client/model/TKXGoUserInfo.h"

namespace {

// Gives the stored object itself, or null for an unknown key. Unlike operator[], a lookup here
// leaves no empty entry behind.
template <typename T>
T* findIn(std::map<QString, T>& map, const QString& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Walks the map in key order, so the lists built on it are sorted by id and not by time of
// arrival. The pointers lead into the map: a change through them changes the stored record.
template <typename T, typename Keep>
std::vector<T*> collect(std::map<QString, T>& map, Keep keep) {
    std::vector<T*> list;
    for (auto& entry : map)
        if (keep(entry.second)) list.push_back(&entry.second);
    return list;
}

const TKXGoUserInfo* selfUser() { return platform::model::sharedModelServices().selfUser(); }

bool selfPlays(const TKXZKGameInfo& game) {
    const TKXGoUserInfo* self = selfUser();
    // The empty check matters: an empty own id would otherwise match a game whose player id is
    // empty too.
    return self && !self->user_id.isEmpty() &&
           (game.zkgm_fstusid == self->user_id || game.zkgm_sctusid == self->user_id);
}

// Stores a copy under the key, or refreshes the stored object in place.
template <typename T, typename Refresh>
T* addOrRefresh(std::map<QString, T>& map, const QString& key, const T& value, Refresh refresh) {
    if (T* held = findIn(map, key)) {
        refresh(*held);
        return held;
    }
    // The caller gets the address of the new copy in the map, not of the value it passed in.
    return &map.emplace(key, value).first->second;
}

// A received contest: a refreshed record takes its fields and parses its id
// again; a new one is a copy that parses its id (kind, game and kind texts).
TKXZKContestInfo* addContest(std::map<QString, TKXZKContestInfo>& map, const TKXZKContestInfo& info) {
    if (TKXZKContestInfo* held = findIn(map, info.zkcnt_seqid)) {
        held->update_ContestInfo(info);
        return held;
    }
    TKXZKContestInfo& copy = map.emplace(info.zkcnt_seqid, info).first->second;
    // Parsing works on the stored copy, so the caller's const record is left as it came. A
    // refreshed record gets the same step through update_ContestInfo.
    copy.set_ContestSeqID(copy.zkcnt_seqid);
    return &copy;
}

}  // namespace

// The member pointer names the field that holds the contest id, so one helper serves both games
// (zkgm_cntseqid) and participations (gpscrct_seqid). Finding no match is not an error.
template <typename T>
void TKXZKCntListMng::eraseWhere(std::map<QString, T>& map, const QString& cntid, QString T::*link) {
    std::erase_if(map, [&](const auto& entry) { return entry.second.*link == cntid; });
}

bool TKXZKCntListMng::is_SelfOwn(const TKXZKContestInfo& contest) {
    const TKXGoUserInfo* self = selfUser();
    if (!self) return false;
    // Either the id or the nickname is enough. Each is compared only when the own value is filled,
    // since two empty strings would count as a match.
    return (!self->user_id.isEmpty() && contest.zkcnt_csm_ownusid == self->user_id) ||
           (!self->user_nickname.isEmpty() && contest.zkcnt_csm_ownusnick == self->user_nickname);
}

TKXZKContestInfo* TKXZKCntListMng::add_OneContestInfo(const TKXZKContestInfo* cntinfo) {
    return cntinfo ? addContest(Cont_ListMap, *cntinfo) : nullptr;
}

TKXZKContestInfo* TKXZKCntListMng::add_CsmContestInfo(const TKXZKContestInfo* csmctobj) {
    return csmctobj ? addContest(CsmCont_ListMap, *csmctobj) : nullptr;
}

void TKXZKCntListMng::add_CsmContestInfoList(const std::vector<TKXZKContestInfo>& csmctlist) {
    for (const auto& contest : csmctlist) add_CsmContestInfo(&contest);
}

TKXZKCsmCntClrInfo* TKXZKCntListMng::add_OneCsmCntClrInfo(const TKXZKCsmCntClrInfo* csmctif) {
    if (!csmctif) return nullptr;
    // A known record is overwritten as a whole by assignment, while contests and games go through
    // their own update methods.
    return addOrRefresh(CsmClr_ListMap, csmctif->zkcsmct_seqid, *csmctif,
                        [&](TKXZKCsmCntClrInfo& held) { held = *csmctif; });
}

TKXZKGameInfo* TKXZKCntListMng::add_OneGmInfo(const TKXZKGameInfo* gminfo) {
    if (!gminfo) return nullptr;
    if (TKXZKGameInfo* held = findIn(Game_ListMap, gminfo->zkgm_seqid)) {
        held->update_GmInfo(gminfo);
        return held;
    }
    return &Game_ListMap.emplace(gminfo->zkgm_seqid, TKXZKGameInfo(gminfo)).first->second;
}

void TKXZKCntListMng::add_ListGminfo(const std::vector<TKXZKGameInfo>& gmlist) {
    for (const auto& game : gmlist) add_OneGmInfo(&game);
}

void TKXZKCntListMng::add_ListGminfo(const TKXZKContestInfo* cntinfo, const std::vector<TKXZKGameInfo>& gmlist) {
    // Score contests of both kinds keep the text that came with each game. With a null cntinfo the
    // games are stored just as in the overload without a contest.
    const bool described =
        cntinfo && cntinfo->zkcnt_type != ZKCNT_TYPE_PSSCR && cntinfo->zkcnt_type != ZKCNT_TYPE_UTSCR;
    for (const auto& game : gmlist) {
        TKXZKGameInfo* held = add_OneGmInfo(&game);
        // The pointer needs no check: add_OneGmInfo returns null only for a null argument, and
        // here it gets the address of a list element.
        if (described) held->zkgm_showinfo = cntinfo->zkcnt_info;
    }
}

TKXZKCntGroupPtInfo* TKXZKCntListMng::add_OneGrpPtpInfo(const TKXZKCntGroupPtInfo* gpobj) {
    if (!gpobj) return nullptr;
    // The stored record never carries the nested game list; the games of a participation are
    // tracked as ids in GrpPt_Games instead.
    TKXZKCntGroupPtInfo base = *gpobj;
    base.gpscrct_cntlist.clear();
    // Dropping the old ids lets the caller attach the games afresh with add_GrpPtpGame. Without
    // this, a refresh would append the new games behind the old ones.
    GrpPt_Games.erase(gpobj->gpscrct_vtpid);
    return addOrRefresh(GrpPt_ListMap, gpobj->gpscrct_vtpid, base, [&](TKXZKCntGroupPtInfo& held) { held = base; });
}

void TKXZKCntListMng::add_GrpPtpGame(const QString& gpvtid, TKXZKGameInfo* game) {
    // The id is kept and not the pointer, so a game deleted later leaves nothing dangling. Games
    // for an unknown participation are ignored, which keeps GrpPt_Games free of keys without a
    // record.
    if (game && findIn(GrpPt_ListMap, gpvtid)) GrpPt_Games[gpvtid].push_back(game->zkgm_seqid);
}

std::vector<TKXZKGameInfo*> TKXZKCntListMng::get_GrpPtpGames(const QString& gpvtid) {
    std::vector<TKXZKGameInfo*> games;
    const auto ids = GrpPt_Games.find(gpvtid);
    if (ids == GrpPt_Games.end()) return games;
    // Ids whose game is no longer stored are skipped, so the list can be shorter than the number
    // of games added. Such an id counts again once a game with it is stored anew.
    for (const QString& id : ids->second)
        if (TKXZKGameInfo* game = findIn(Game_ListMap, id)) games.push_back(game);
    return games;
}

bool TKXZKCntListMng::del_OneContestInfo(const QString& cntid) {
    if (!findIn(Cont_ListMap, cntid)) return false;
    // This has to run before the participations are erased, because only their records tell which
    // keys of GrpPt_Games belong to the contest.
    for (const auto& entry : GrpPt_ListMap)
        if (entry.second.gpscrct_seqid == cntid) GrpPt_Games.erase(entry.first);
    eraseWhere(GrpPt_ListMap, cntid, &TKXZKCntGroupPtInfo::gpscrct_seqid);
    eraseWhere(Game_ListMap, cntid, &TKXZKGameInfo::zkgm_cntseqid);
    Cont_ListMap.erase(cntid);
    return true;
}

bool TKXZKCntListMng::del_OneCsmContBaseInfo(const QString& cntid) {
    // Nothing else is touched when no base record was held: a detailed record or games under that
    // id then stay.
    if (!CsmCont_ListMap.erase(cntid)) return false;
    del_OneCsmContClrInfo(cntid);
    eraseWhere(Game_ListMap, cntid, &TKXZKGameInfo::zkgm_cntseqid);
    return true;
}

// The result is true even when no record was held, so it does not tell whether something was
// removed.
bool TKXZKCntListMng::del_OneCsmContClrInfo(const QString& cntid) {
    CsmClr_ListMap.erase(cntid);
    return true;
}

// Every pointer handed out earlier ends here, so lists and models that hold such pointers have to
// let go of them too.
void TKXZKCntListMng::clear() {
    Cont_ListMap.clear();
    GrpPt_ListMap.clear();
    CsmCont_ListMap.clear();
    CsmClr_ListMap.clear();
    Game_ListMap.clear();
    GrpPt_Games.clear();
}

bool TKXZKCntListMng::del_OneGmInfo(const QString& gmid) { return Game_ListMap.erase(gmid) > 0; }

const TKXZKContestInfo* TKXZKCntListMng::get_ContestInfo(const QString& cntid) const {
    // Casting const away selects the non-const overload; without the cast this would call itself
    // endlessly. The lookup does not alter the map.
    return const_cast<TKXZKCntListMng*>(this)->get_ContestInfo(cntid);
}

TKXZKContestInfo* TKXZKCntListMng::get_ContestInfo(const QString& cntid) {
    // The official map is asked first, so it wins if both maps hold the id.
    if (TKXZKContestInfo* contest = findIn(Cont_ListMap, cntid)) return contest;
    return findIn(CsmCont_ListMap, cntid);
}

TKXZKContestInfo* TKXZKCntListMng::get_CsmContestInfo(const QString& cntid) { return findIn(CsmCont_ListMap, cntid); }

const TKXZKContestInfo* TKXZKCntListMng::get_CsmCntBaseInfo(const QString& cntid) const {
    return const_cast<TKXZKCntListMng*>(this)->get_CsmContestInfo(cntid);
}

const TKXZKCsmCntClrInfo* TKXZKCntListMng::get_CsmCntClrInfo(const QString& cntid) const {
    return const_cast<TKXZKCntListMng*>(this)->get_CsmCntClrInfo(cntid);
}

TKXZKCsmCntClrInfo* TKXZKCntListMng::get_CsmCntClrInfo(const QString& cntid) { return findIn(CsmClr_ListMap, cntid); }

TKXZKGameInfo* TKXZKCntListMng::get_GameInfo(const QString& gmid) { return findIn(Game_ListMap, gmid); }

TKXZKCntGroupPtInfo* TKXZKCntListMng::get_GrpPtpInfo(const QString& gpvtid) { return findIn(GrpPt_ListMap, gpvtid); }

TKXZKContestInfo* TKXZKCntListMng::get_CsmCtBsInfo_ByName(const QString& cntname) {
    // Names need not be unique: among equal names the contest with the smallest id is returned.
    const auto list = collect(CsmCont_ListMap, [&](const TKXZKContestInfo& c) { return c.zkcnt_name == cntname; });
    return list.empty() ? nullptr : list.front();
}

std::vector<TKXZKContestInfo*> TKXZKCntListMng::get_AllCntInfo() {
    return collect(Cont_ListMap, [](const TKXZKContestInfo&) { return true; });
}

std::vector<TKXZKContestInfo*> TKXZKCntListMng::get_AllJSInfo() {
    return collect(Cont_ListMap, [](const TKXZKContestInfo& c) {
        return c.zkcnt_type == ZKCNT_TYPE_JSPSROOT || c.zkcnt_type == ZKCNT_TYPE_JSUNTROOT;
    });
}

std::vector<TKXZKContestInfo*> TKXZKCntListMng::get_AllJSInfo_ByTp(qint32 ctp) {
    return collect(Cont_ListMap, [&](const TKXZKContestInfo& c) { return c.zkcnt_type == ctp; });
}

std::vector<TKXZKContestInfo*> TKXZKCntListMng::get_AllJSSubInfo(const QString& jsseqid, bool isall) {
    return collect(Cont_ListMap, [&](const TKXZKContestInfo& c) {
        return c.zkcnt_prntseqid == jsseqid && (isall || c.zkcnt_Isactive);
    });
}

std::vector<TKXZKContestInfo*> TKXZKCntListMng::get_AllCsmCntBSCInfo() {
    return collect(CsmCont_ListMap, [](const TKXZKContestInfo&) { return true; });
}

std::vector<TKXZKContestInfo*> TKXZKCntListMng::get_AllCsmCntBSCInfo_SelfOwn() {
    return collect(CsmCont_ListMap, [](const TKXZKContestInfo& c) { return is_SelfOwn(c); });
}

std::vector<TKXZKContestInfo*> TKXZKCntListMng::get_AllSelfActvCnt_Plg() {
    return collect(CsmCont_ListMap, [](const TKXZKContestInfo& c) {
        // All conditions must hold together: right type, not over, own user taking part, in play
        // and with an active stage.
        return c.zkcnt_type == ZKCNT_TYPE_PSPLG && !c.get_CsmCtSStr_IsOver() && c.zkcnt_selfinct &&
               c.get_CsmCtSStr_IsInCting() && c.zkcnt_stg_Isactive;
    });
}

std::vector<TKXZKContestInfo*> TKXZKCntListMng::get_AllSelfActvCnt_Plg_Rgs() {
    return collect(CsmCont_ListMap, [](const TKXZKContestInfo& c) {
        if (c.zkcnt_type != ZKCNT_TYPE_PSPLG || c.zkcnt_selfinct) return false;
        // While the stage is active the state string decides whether the contest is open;
        // otherwise the zkcnt_canrgsmore flag does. Contests the user already takes part in were
        // dropped above.
        return c.zkcnt_stg_Isactive ? c.get_CsmCtSStr_IsInRgs() : c.zkcnt_canrgsmore;
    });
}

std::vector<TKXZKCsmCntClrInfo*> TKXZKCntListMng::get_AllCsmClrInfo_BTp(qint32 cttype) {
    return collect(CsmClr_ListMap, [&](const TKXZKCsmCntClrInfo& c) { return c.zkcsmct_cttype == cttype; });
}

std::vector<TKXZKGameInfo*> TKXZKCntListMng::get_CntGameList(const QString& cntid) {
    // Games can be stored before their contest is known. They are held back here until the id is
    // found in either contest map.
    if (!get_ContestInfo(cntid)) return {};
    return collect(Game_ListMap, [&](const TKXZKGameInfo& g) { return g.zkgm_cntseqid == cntid; });
}

// With isnotov set, contests that are over are left out: of three own contests with one over, the
// result is 2, and without the flag it is 3.
qint32 TKXZKCntListMng::get_AllSelfOwnCsmCnt_Cnt(bool isnotov) const {
    qint32 count = 0;
    for (const auto& [id, contest] : CsmCont_ListMap)
        if (is_SelfOwn(contest) && !(isnotov && contest.get_CsmCtSStr_IsOver())) ++count;
    return count;
}

void TKXZKCntListMng::get_ScrCntGameList(const QString& cntid, std::vector<TKXZKGameInfo*>& gmlst_1,
                                         std::vector<TKXZKGameInfo*>& gmlst_2, std::vector<TKXZKGameInfo*>& gmlst_3) {
    const TKXZKContestInfo* contest = findIn(Cont_ListMap, cntid);
    // Any other type leaves the three lists untouched. The lists are appended to and not cleared,
    // so the caller should pass empty ones.
    if (!contest || contest->zkcnt_type != ZKCNT_TYPE_PSSCR) return;
    for (TKXZKGameInfo* game : get_CntGameList(cntid)) {
        // Only rounds 1 and 2 are matched by number; every other value, such as 0, 3 or 4, lands
        // in the third list.
        auto& list = game->zkgm_gmround == 1 ? gmlst_1 : game->zkgm_gmround == 2 ? gmlst_2 : gmlst_3;
        list.push_back(game);
    }
}

void TKXZKCntListMng::get_GrpScrCntGpList(const QString& cntid, std::vector<TKXZKCntGroupPtInfo*>& gmlst_1,
                                          std::vector<TKXZKCntGroupPtInfo*>& gmlst_2) {
    const TKXZKContestInfo* contest = findIn(Cont_ListMap, cntid);
    if (!contest || contest->zkcnt_type != ZKCNT_TYPE_UTSCR) return;
    for (auto& [id, part] : GrpPt_ListMap) {
        if (part.gpscrct_seqid != cntid) continue;
        // Unlike the rounds above there is no catch-all: a participation with a stage other than 1
        // or 2 goes into neither list.
        if (part.gpscrct_stage == 1) gmlst_1.push_back(&part);
        if (part.gpscrct_stage == 2) gmlst_2.push_back(&part);
    }
}

bool TKXZKCntListMng::get_SelfInCtGaming(const QString& cntid) const {
    // Only the official map counts, so a user-created contest gives false even when the own user
    // is playing in it.
    if (!Cont_ListMap.count(cntid)) return false;
    for (const auto& [id, game] : Game_ListMap)
        if (game.zkgm_cntseqid == cntid && game.zkgm_winner < 1 && selfPlays(game)) return true;
    return false;
}

bool TKXZKCntListMng::roomsOfGames(const QString& cntid, bool waitingToo, QString* rmidstr) const {
    // Clearing first means that an unknown contest leaves an empty string and not the caller's old
    // text.
    if (rmidstr) rmidstr->clear();
    if (!Cont_ListMap.count(cntid)) return false;
    QStringList rooms;
    for (const auto& [id, game] : Game_ListMap) {
        if (game.zkgm_cntseqid != cntid) continue;
        // Status 4 always counts, status 3 only with waitingToo. For a status 3 game in room 12
        // and a status 4 game in room 15, the rooms are 15 alone without the flag and both with
        // it. The order follows the game ids, and a room shared by two games is listed twice.
        if (game.zkgm_status == 4 || (waitingToo && game.zkgm_status == 3)) rooms << QString::number(game.zkgm_rmid);
    }
    if (rmidstr) *rmidstr = rooms.join(QChar(0xFF0C));
    return !rooms.isEmpty();
}

bool TKXZKCntListMng::Is_CntExistInGmingRm(const QString& cntid) const { return roomsOfGames(cntid, false, nullptr); }

bool TKXZKCntListMng::Is_CntExistInGmingRm(const QString& cntid, QString& rmidstr) const {
    return roomsOfGames(cntid, false, &rmidstr);
}

bool TKXZKCntListMng::Is_CntExistInRdyOrGmingRm(const QString& cntid) const {
    return roomsOfGames(cntid, true, nullptr);
}

bool TKXZKCntListMng::Is_CntExistInRdyOrGmingRm(const QString& cntid, QString& rmidstr) const {
    return roomsOfGames(cntid, true, &rmidstr);
}
