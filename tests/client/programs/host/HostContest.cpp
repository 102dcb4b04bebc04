// The contest area and the Go contest rooms as the test sees them.

#include "HostContest.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormGoContest.h"
#include "client/app/TFmZKArea.h"
#include "client/controls/WebPane.h"
#include "client/go/contest/CFmGOZKCntGmRm.h"
#include "client/hall/CFrameHall.h"

#include <QJsonArray>

namespace programs {

// Turns the client's contest data into JSON that a test can compare, reading from the form's
// contest area without changing it. The larger function builds its answer in layers: the user's
// own states and standings first, then the team pairings, and last the details of one Go contest
// room. It returns early when no room is asked for or the room is not held, so the later keys
// exist only if their source does. The smaller one looks up a single game by its id, whether or
// not a room for it is open.
QJsonObject contestState(TZKMForm& form, qint32 roomid) {
    TFmZKArea& area = form.zkArea();
    QJsonArray scores;
    // The position in the array is the game's number, starting at 0, so the loop must run in
    // order.
    for (qint32 game = 0; game < TFmZKArea::kScoreGames; ++game) scores.append(*area.ZKCnt_SelfPtPMng.scoreState(game));
    const TKXZKCntSelfInfo& own = area.ZKCnt_SelfPtPMng;
    // Copper is passed as decimal text, so no JSON number limits its range; it reads "0" while
    // USER_INFO is null.
    QJsonObject state{{"ok", true},
                      {"scoreStates", scores},
                      {"doubleStates", QJsonArray{own.dbcnt_sts_go, own.dbcnt_sts_cc, own.dbcnt_sts_ic}},
                      {"contests", int(area.ZKCnt_Mng.hallModel().rowCount())},
                      {"knockoutGo", area.ZKCnt_SelfPtPMng.jscnt_sts_go},
                      {"scoreParts", int(own.scrcnt_list.size())},
                      {"scoreOpen", area.CANRGS_ZKSCRCNT},
                      {"copper", QString::number(form.USER_INFO ? form.USER_INFO->omny_copp : 0)}};
    // The text of the hall's contest pane.
    if (const TFrameHall* hall = form.hallFrame(); hall && hall->WBSw_ZKCntTopInfo)
        state.insert("pane", hall->WBSw_ZKCntTopInfo->toPlainText());
    // The own standing in the first knockout level of Go, when there is one.
    const QStringList levels = area.ZKCnt_SelfPtPMng.get_JsPsCntSeqId(0);
    // Both an empty list of levels and a level without own standing give null, and then none of
    // the league keys is set. Asking for the first level only after testing for an empty list is
    // essential, as first() needs an element.
    if (const TKXZKCntUserJSClrPtInfo* part =
            levels.isEmpty() ? nullptr : area.ZKCnt_SelfPtPMng.get_JsCntInfo(levels.first())) {
        state.insert("leagueScore", part->cuser_ctscr);
        state.insert("leagueWins", part->cuser_winct_all);
        state.insert("leagueLosses", part->cuser_filct_all);
        state.insert("leagueStage", part->cuser_cntstage_now);
    }
    // Every team pairing of the held team leagues: [status, winner, result].
    QJsonObject teamPairings;
    // Walks from each league to its levels and from each level to its pairings. All of them land
    // in one object keyed by the pairing's id, so if an id came up twice the later entry would
    // replace the earlier.
    for (TKXZKContestInfo* root : area.ZKCnt_Mng.store().get_AllJSInfo())
        for (TKXZKContestInfo* level : area.ZKCnt_Mng.store().get_AllJSSubInfo(root->zkcnt_seqid, true))
            for (const TKXZKCntGrpVsTableInfo* p : level->get_GRPVtInfoLst())
                teamPairings.insert(p->gpvt_seqid, QJsonArray{p->gpvt_gmstus, p->gpvt_winner, p->gpvt_resscr});
    state.insert("teamPairings", teamPairings);
    // Each game's knockout state and own standing in its first level:
    // [state, score, wins, losses, draws] (the standing -1 without a level).
    QJsonArray knockouts;
    // The order has to be Go, Chinese chess, chess, because the index also serves as the game
    // number when the levels are fetched.
    const qint32 states[] = {own.jscnt_sts_go, own.jscnt_sts_cc, own.jscnt_sts_ic};
    for (qint32 game = 0; game < qint32(std::size(states)); ++game) {
        TKXZKCntSelfInfo& self = area.ZKCnt_SelfPtPMng;
        const QStringList gameLevels = self.get_JsPsCntSeqId(game);
        // Without a level the row reads [state, -1, -1, -1, -1], which keeps it apart from a real
        // standing of all zeros.
        const TKXZKCntUserJSClrPtInfo* part = gameLevels.isEmpty() ? nullptr : self.get_JsCntInfo(gameLevels.first());
        knockouts.append(part ? QJsonArray{states[game], part->cuser_ctscr, part->cuser_winct_all,
                                           part->cuser_filct_all, part->cuser_stfct_all}
                              : QJsonArray{states[game], -1, -1, -1, -1});
    }
    state.insert("knockouts", knockouts);
    // A negative room id asks for the general state only; "exists" is then absent, not false.
    if (roomid < 0) return state;
    const TFmGOZKCntGmRm* room = form.goContest().get_GoZKCntGmRm(roomid);
    state.insert("exists", room != nullptr);
    if (!room) return state;
    state.insert("contest", room->contestId());
    state.insert("game", room->gameId());
    // The room must be under way and its board in playing mode. "playing" and "over" can therefore
    // both be false, for example when the room is under way but the board is in another mode.
    state.insert("playing", room->status() == TFmGOZKCntGmRm::kUnderWay &&
                                room->Mng_CntGm().Now_Mod == TKXGoGamePlayManager::kModPlaying);
    state.insert("over", room->status() == TFmGOZKCntGmRm::kOver);
    state.insert("memo", room->memoLines().join('\n'));
    // The game's entry is held by the contest area, apart from the room, so a room can exist
    // without it; the status is then -1.
    const TKXZKGameInfo* game = area.get_GameInfo(room->gameId());
    state.insert("gameStatus", game ? game->zkgm_status : -1);
    return state;
}

// A game that is not held is a valid answer, so "ok" stays true and only "held" turns false. The
// players are listed with the first side's id before the second's.
QJsonObject contestGameState(TZKMForm& form, const QString& gameId) {
    const TKXZKGameInfo* game = form.zkArea().get_GameInfo(gameId);
    if (!game) return {{"ok", true}, {"held", false}};
    return {{"ok", true},
            {"held", true},
            {"contest", game->zkgm_cntseqid},
            {"room", game->zkgm_rmid},
            {"status", game->zkgm_status},
            {"players", QJsonArray{game->zkgm_fstusid, game->zkgm_sctusid}}};
}

}  // namespace programs
