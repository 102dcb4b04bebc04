/*
 * Drives the contest store and the manager above it with hand-built contests and games. Data goes
 * in by the add calls, results and deletions follow by id, and the tests read back the lookups,
 * the hall and custom list models and the information texts. The list models follow changes made
 * through the manager. Where services are needed, the fake ones are created first, so that they
 * outlive the store or manager; they supply the texts and the user's own data.
 */
#include "CKXZKContestOBJ.h"
#include "TKXZKCntGmMng.h"
#include "tests/client/model/FakeModelServices.h"

#include <QSortFilterProxyModel>

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace {

// The user is always the first player, under the id "self" that the checks for own games look for.
TKXZKGameInfo gameOf(const QString& cntid, const QString& gmid, qint32 room, qint32 status) {
    TKXZKGameInfo game;
    game.zkgm_cntseqid = cntid;
    game.zkgm_seqid = gmid;
    game.zkgm_rmid = room;
    game.zkgm_status = status;
    game.zkgm_fstusid = "self";
    game.zkgm_fstusnick = "Me";
    game.zkgm_sctusnick = "You";
    return game;
}

// The next to last part of a score game's id is its round: the two games below are in rounds 1 and
// 3. Contest ids begin with 2 and game ids with 3.
const QString kScore = QStringLiteral("2~x~0~5~7~D~T");
const QString kScoreGame1 = QStringLiteral("3~x~0~5~7~D~x~1~1");
const QString kScoreGame2 = QStringLiteral("3~x~0~5~7~D~x~3~2");
const QString kKnockout = QStringLiteral("2~x~0~22~D");
const QString kKnockoutGame = QStringLiteral("3~x~0~22~x~3~1~4");

// The id alone does not set the owner, the stage or the pinning, so they are filled in here. A
// pinned value of -1 puts a contest at the head of the list.
TKXZKContestInfo customOf(const QString& id, qint32 stage, const QString& owner, qint32 pinned = 0) {
    TKXZKContestInfo contest(id);
    contest.zkcnt_nowstage = stage;
    contest.zkcnt_csm_ownusid = owner;
    contest.zkcnt_tplevel = pinned;
    return contest;
}

}  // namespace

TEST(ContestStore, AddsRefreshInPlaceAndDeletesWithGames) {
    FakeModelServices services;
    TKXZKCntListMng store;
    const TKXZKContestInfo contest(kScore);
    TKXZKContestInfo* held = store.add_OneContestInfo(&contest);
    TKXZKContestInfo newer(kScore);
    newer.zkcnt_usercount = 9;
    // A known id is refreshed in place and the same pointer comes back, so pointers taken earlier
    // stay valid and see the new count.
    EXPECT_EQ(store.add_OneContestInfo(&newer), held);
    EXPECT_EQ(held->zkcnt_usercount, 9);
    EXPECT_FALSE(store.add_OneContestInfo(nullptr));

    const auto g1 = gameOf(kScore, kScoreGame1, 12, 4);
    const auto g2 = gameOf(kScore, kScoreGame2, 7, 4);
    // The third game names a contest the store does not hold. It can be found by its own id, but
    // is not listed under that contest.
    store.add_ListGminfo({g1, g2, gameOf("2~other", "3~x~0~5~7~D~x~1~9", 3, 4)});
    QString rooms;
    EXPECT_TRUE(store.Is_CntExistInGmingRm(kScore, rooms));
    // The rooms of the running games are joined by a full-width comma, here with 12 before 7, so
    // not by room number.
    EXPECT_EQ(rooms, QStringLiteral("12，7"));
    EXPECT_TRUE(store.get_SelfInCtGaming(kScore));
    EXPECT_TRUE(store.get_CntGameList("2~other").empty());

    std::vector<TKXZKGameInfo*> r1, r2, r3;
    // The games are split by the round in their ids, which leaves the second list empty.
    store.get_ScrCntGameList(kScore, r1, r2, r3);
    EXPECT_EQ(r1.size(), 1u);
    EXPECT_TRUE(r2.empty());
    EXPECT_EQ(r3.size(), 1u);

    TKXZKCntGroupPtInfo part;
    part.gpscrct_vtpid = "p";
    part.gpscrct_seqid = kScore;
    store.add_OneGrpPtpInfo(&part);
    store.add_GrpPtpGame("p", store.get_GameInfo(kScoreGame1));
    EXPECT_EQ(store.get_GrpPtpGames("p").size(), 1u);
    // Adding a group participation again starts it afresh: the game attached to it before is gone.
    store.add_OneGrpPtpInfo(&part);
    EXPECT_TRUE(store.get_GrpPtpGames("p").empty());

    // Deletion takes the contest's games and group participations along, and a second try reports
    // false. The game of the other contest survives.
    EXPECT_TRUE(store.del_OneContestInfo(kScore));
    EXPECT_FALSE(store.del_OneContestInfo(kScore));
    EXPECT_FALSE(store.get_GameInfo(kScoreGame1));
    EXPECT_FALSE(store.get_GrpPtpInfo("p"));
    EXPECT_TRUE(store.get_GameInfo("3~x~0~5~7~D~x~1~9"));
}

TEST(ContestStore, OwnContestsAreCountedAndListedFirst) {
    FakeModelServices services;
    TKXZKCntGmMng manager(2);
    // Five owners' entries cover the sort cases: two are the user's own, one running at stage 3
    // and one at 99, and the one of "c" is pinned although its stage is 99 too.
    const std::vector<TKXZKContestInfo> customs{
        customOf("2~x~0~51~a~D~T", 3, "a"),       customOf("2~x~0~51~b~D~T", 2, "b"),
        customOf("2~x~0~51~self~D~T", 3, "self"), customOf("2~x~0~51~self~D~T2", 99, "self"),
        customOf("2~x~0~51~c~D~T", 99, "c", -1),
    };
    manager.add_NewCsmCtBaseInfo_List(customs);
    // Both own contests count with false; with true just one of the stages 3 and 99 does.
    EXPECT_EQ(manager.store().get_AllSelfOwnCsmCnt_Cnt(false), 2);
    EXPECT_EQ(manager.store().get_AllSelfOwnCsmCnt_Cnt(true), 1);
    for (int list = 0; list < manager.csmModelCount(); ++list) {
        const TKXZKCsmCntModel& model = manager.csmModel(list);
        ASSERT_EQ(model.rowCount(), 5);
        // Pinned comes first, then the user's own, then the rest, where "b" at stage 2 stands
        // before "a" at stage 3.
        EXPECT_EQ(model.contestAt(0)->zkcnt_csm_ownusid, QStringLiteral("c"));
        EXPECT_EQ(model.contestAt(1)->zkcnt_csm_ownusid, QStringLiteral("self"));
        EXPECT_EQ(model.contestAt(2)->zkcnt_csm_ownusid, QStringLiteral("self"));
        EXPECT_EQ(model.contestAt(3)->zkcnt_csm_ownusid, QStringLiteral("b"));
        // The pinned row has its own colour in column 5. In the stage column, stage 2 has no
        // colour while stage 3 has one.
        EXPECT_EQ(model.data(model.index(0, 5), TKXZKListRole::Color).toUInt(), 0x000080u);
        EXPECT_FALSE(model.data(model.index(3, 6), TKXZKListRole::Color).isValid());
        EXPECT_EQ(model.data(model.index(4, 6), TKXZKListRole::Color).toUInt(), 0xFF0000u);
    }
    EXPECT_TRUE(manager.del_OneCsmContBaseInfo("2~x~0~51~b~D~T"));
    // The second list is checked because one deletion has to reach each list that shows the
    // contest.
    EXPECT_EQ(manager.csmModel(1).rowCount(), 4);
    EXPECT_TRUE(manager.is_EqNameCsmCt(customs[0].zkcnt_name));
}

// A user contest as the messages give it (its id and fields, nothing parsed)
// lists its kind and stage.
TEST(ContestStore, ReceivedUserContestsListTheirKindAndStage) {
    FakeModelServices services;
    TKXZKCntGmMng manager(2);
    // The fourth id part decides the kind (51, 71, 121). The stage text depends on the active flag
    // as well: stage 2 while active gives the "_2_1" text, stage 1 while not active the "_1_NM"
    // one, and 99 the text for stage 4.
    const struct {
        const char* id;
        qint32 stage;
        bool active;
        const char* kind;
        const char* stageText;
    } cases[] = {
        {"2~x~0~51~a~D~T", 2, true, "ZKCSMCT_TP_PSFANQI_N2", "ZKCNT_JSUNTSTG_2_1"},
        {"2~x~1~71~b~D~T", 1, false, "ZKCSMCT_TP_GRPDSDT_N2", "ZKCNT_JSSTAGE_1_NM"},
        {"2~x~4~121~c~D~T", 99, false, "ZKCSMCT_TP_PSPLG_N2", "ZKCNT_JSUNTSTG_4"},
    };
    std::vector<TKXZKContestInfo> received;
    for (const auto& c : cases) {
        TKXZKContestInfo contest;
        // Assigning the id leaves out the constructor that takes one, so the list has to work out
        // the kind from the id itself.
        contest.zkcnt_seqid = QLatin1String(c.id);
        contest.zkcnt_nowstage = c.stage;
        contest.zkcnt_stg_Isactive = c.active;
        received.push_back(contest);
    }
    manager.add_NewCsmCtBaseInfo_List(received);
    const TKXZKCsmCntModel& model = manager.csmModel(0);
    ASSERT_EQ(model.rowCount(), 3);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString id = model.contestAt(row)->zkcnt_seqid;
        // The list sorts its rows, so the expected texts are found by id and not by position.
        const auto c = std::find_if(std::begin(cases), std::end(cases), [&](const auto& k) { return id == k.id; });
        ASSERT_NE(c, std::end(cases));
        EXPECT_EQ(model.data(model.index(row, 2), Qt::DisplayRole).toString(),
                  services.languageTexts().text(QLatin1String(c->kind)))
            << c->id;
        EXPECT_EQ(model.data(model.index(row, 6), Qt::DisplayRole).toString(),
                  services.languageTexts().text(QLatin1String(c->stageText)))
            << c->id;
    }
}

TEST(ContestStore, GameUpdatesDropDecidedKnockoutGamesOnly) {
    FakeModelServices services;
    TKXZKCntGmMng manager;
    TKXZKContestInfo knockout(kKnockout);
    knockout.zkcnt_nowstage = 3;
    const TKXZKContestInfo score(kScore);
    // The second game belongs to the score contest, not to the knockout it is passed with, and
    // gets no hall row. Together with the game added next, the hall has two rows, not three.
    manager.add_NewContestGame(&knockout, {gameOf(kKnockout, kKnockoutGame, 5, 4), gameOf(kScore, kScoreGame2, 6, 4)});
    manager.add_NewContestGame(&score, {gameOf(kScore, kScoreGame1, 7, 4)});
    TKXZKHallGameModel& hall = manager.hallModel();
    ASSERT_EQ(hall.rowCount(), 2);

    // Status 5 ends the game. A score game stays in the store and in the hall, shown as over in
    // grey, with its room number unchanged.
    manager.upd_OneGmInfo(kScoreGame1, 5, 1, "W+R");
    EXPECT_EQ(manager.get_GameInfo(kScoreGame1)->zkgm_winscore, QStringLiteral("W+R"));
    const int row = hall.rowOfGame(kScoreGame1);
    EXPECT_EQ(hall.data(hall.index(row, 10), Qt::DisplayRole).toString(), QStringLiteral("[ROOM_GMOVER]"));
    EXPECT_EQ(hall.data(hall.index(row, 10), TKXZKListRole::Color).toUInt(), 0x808080u);
    EXPECT_EQ(hall.data(hall.index(row, 1), Qt::DisplayRole).toString(), QStringLiteral("7"));

    // A status change of a listed game signals its status cell alone, so a
    // list sorted by another column keeps its row mapping.
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&hall);
    sorted.sort(1);
    QList<std::pair<int, int>> signalled;
    QObject::connect(&hall, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
        signalled << std::pair{from.column(), to.column()};
    });
    manager.upd_OneGmInfo(kScoreGame1, 4, -1, "");
    EXPECT_EQ(signalled, (QList<std::pair<int, int>>{{10, 10}}));
    // The row is mapped through the proxy, since its position there depends on the room numbers in
    // column 1.
    EXPECT_EQ(sorted.data(sorted.index(sorted.mapFromSource(hall.index(row, 0)).row(), 10)).toString(),
              QStringLiteral("[ROOM_GMPLAY]"));

    // A knockout game that is over with a winner is removed from the store and from the hall, so
    // its pointer must not be used after this call.
    manager.upd_OneGmInfo(kKnockoutGame, 5, 2, "");
    EXPECT_FALSE(manager.get_GameInfo(kKnockoutGame));
    EXPECT_EQ(hall.rowCount(), 1);

    EXPECT_TRUE(manager.del_OneContestInfo(kScore));
    EXPECT_EQ(hall.rowCount(), 0);
}

TEST(ContestStore, ADoubleScoreGameListedByItsStatusLeavesTheHallListWithItsContest) {
    FakeModelServices services;
    TKXZKCntGmMng manager;
    TKXZKHallGameModel& hall = manager.hallModel();
    const TKXZKContestInfo contest(QStringLiteral("2~x~0~101~7~D~T"));
    const TKXZKGameInfo game = gameOf(contest.zkcnt_seqid, QStringLiteral("3~x~0~101~7~D~T~1~1"), 7300, 3);
    // At status 3 the game is stored but has no hall row yet.
    manager.add_NewDBScrCnt(&contest, &game);
    EXPECT_EQ(hall.rowCount(), 0);
    // This update creates the row, not the add call. Deleting the contest has to remove such a row
    // too, or the hall would keep a game that the store no longer has.
    manager.upd_OneGmInfo(game.zkgm_seqid, 5, 1, "-1");
    ASSERT_EQ(hall.rowCount(), 1);

    EXPECT_TRUE(manager.del_OneContestInfo(contest.zkcnt_seqid));
    EXPECT_FALSE(manager.get_GameInfo(game.zkgm_seqid));
    EXPECT_EQ(hall.rowCount(), 0);
}

// A user-created contest's game result goes to its pairing, found in the
// current table first and else in the history.
TEST(ContestStore, AGameResultReachesItsPairingInTheCurrentOrTheHistoryTable) {
    FakeModelServices services;
    TKXZKCntGmMng manager;
    TKXZKCsmCntClrInfo detail;
    detail.zkcsmct_seqid = QStringLiteral("c16");
    TKXZKCntUsVsTableInfo pairing;
    pairing.usvt_gmid = QStringLiteral("g-old");
    pairing.usvt_gmstus = 3;
    // The same pairing is entered twice to show that a result stops at the first match.
    detail.zkcsmct_hisvtlist = {pairing, pairing};
    pairing.usvt_gmid = QStringLiteral("g-now");
    detail.zkcsmct_nowvtlist = {pairing};
    // The checks below read the manager's own copy through this pointer; "detail" stays as it was.
    TKXZKCsmCntClrInfo* held = manager.add_OneCsmCntClrInfo(&detail);
    ASSERT_TRUE(held);
    for (const char* gmid : {"g-old", "g-now"}) {
        const TKXZKGameInfo game = gameOf(detail.zkcsmct_seqid, QString::fromLatin1(gmid), 9, 3);
        // The result call names only the game, so the game must be added first: it holds the
        // contest id that leads to the pairing tables.
        manager.add_OneGmInfo(&game);
        manager.upd_OneGmInfo(game.zkgm_seqid, 5, 2, QString());
    }
    EXPECT_EQ(held->zkcsmct_nowvtlist[0].usvt_gmstus, 5);
    EXPECT_EQ(held->zkcsmct_nowvtlist[0].usvt_winner, 2);
    EXPECT_EQ(held->zkcsmct_hisvtlist[0].usvt_gmstus, 5);
    EXPECT_EQ(held->zkcsmct_hisvtlist[0].usvt_winner, 2);
    EXPECT_EQ(held->zkcsmct_hisvtlist[1].usvt_gmstus, 3);  // the first pairing of the game only
}

TEST(ContestStore, CachedListsAndOpenKnockouts) {
    FakeModelServices services;
    TKXZKCntGmMng manager;
    TKXZKCsmCntUserInfo user;
    user.csmctuser_id = "u";
    manager.add_CntUsListInfo("c", {user});
    // An empty list does not overwrite the cached one, so the entry for "u" is still there.
    manager.add_CntUsListInfo("c", {});
    ASSERT_TRUE(manager.get_CntUsListInfo("c"));
    EXPECT_EQ(manager.get_CntUsListInfo("c")->size(), 1u);
    manager.del_OneCntUsList("c");
    EXPECT_FALSE(manager.get_CntUsListInfo("c"));

    const TKXZKContestInfo root(QStringLiteral("1~x~1~1~2026~1~D"));
    TKXZKContestInfo level(QStringLiteral("2~x~1~21~D"));
    // The level is tied to its root by this id, and both the contest and its stage are active, at
    // stage 2.
    level.zkcnt_prntseqid = root.zkcnt_seqid;
    level.zkcnt_Isactive = true;
    level.zkcnt_stg_Isactive = true;
    level.zkcnt_nowstage = 2;
    manager.add_NewJSContest(&root, {level});
    services.self.usScore_CC = 100;
    // The level's third id part is 1, so it is offered for the cc game and nothing is offered for
    // Go. The result is the store's own object, not a copy.
    EXPECT_EQ(manager.get_SelfCanAppJsInfo_CC(), manager.get_ContestInfo(level.zkcnt_seqid));
    EXPECT_FALSE(manager.get_SelfCanAppJsInfo_GO());
    // Until the user's scores are loaded nothing is offered, even though the contest is still
    // open.
    services.self.usScore_IsIni = false;
    EXPECT_FALSE(manager.get_SelfCanAppJsInfo_CC());
}

TEST(ContestStore, InformationTextsOfScoreAndKnockoutContests) {
    FakeModelServices services;
    TKXZKCntGmMng manager;
    const TKXZKContestInfo score(kScore);
    auto first = gameOf(kScore, kScoreGame1, 1, 5);
    first.zkgm_winner = 2;
    manager.add_NewContestGame(&score, {first, gameOf(kScore, kScoreGame2, 2, 4)});
    // A text that is not set comes back as its key in brackets, so the expected lines show which
    // text was chosen, not its wording.
    const QStringList lines = manager.get_CntInfoStrLst(kScore);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[2], QStringLiteral("   [ZKGM_CNTSTAGE_1]"));
    EXPECT_EQ(lines[5], QStringLiteral(" 【 Me 】    VS    【 You 】    [ZKGM_WINNAME_CNT]"));

    TKXZKContestInfo ended(kKnockout);
    ended.zkcnt_allinfo = "about";
    manager.add_NewJSContest(&ended);
    // The contest's own information text closes the list; a contest that the manager does not hold
    // gives an empty list.
    EXPECT_EQ(manager.get_CntInfoStrLst(kKnockout).last(), QStringLiteral("about"));
    EXPECT_TRUE(manager.get_CntInfoStrLst("1~x~1~1~2026~1~D").isEmpty());
}

TEST(ContestStore, CustomListColumnsStretch) {
    const auto wide = lstvw_CsmResize(true, 1000, 190, 330);
    EXPECT_EQ(wide.column5, 280);
    EXPECT_EQ(wide.column6, 96);
    EXPECT_EQ(wide.column7, 334);
    // At 900 the passed widths 250 and 50 do not come back: the columns get 190 and 330. At 1000
    // they grow beyond that, to 280 and 334.
    const auto small = lstvw_CsmResize(true, 900, 250, 50);
    EXPECT_EQ(small.column5, 190);
    EXPECT_EQ(small.column7, 330);
    const auto narrow = lstvw_CsmResize(false, 700, 180, 100);
    // With false, column 5 comes back as -1, which is no width, and only column 7 is checked for a
    // real one.
    EXPECT_EQ(narrow.column5, -1);
    EXPECT_EQ(narrow.column7, 174);
}
