// The gomoku board managers: the opening on screen, own and received moves,
// passes, take-backs, watchers and the record.
#include "WZQViewTestSupport.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QPointer>

using namespace wzqview;

namespace {

// Gives the game used by the manager tests below: a 15-line board whose points run from 0 to 14,
// with (7, 7) in the centre.
TKXWZQGmRule rule15() {
    TKXWZQGmRule rule;
    rule.ini_NGmInfo(2);
    return rule;
}

// The first user (u1) has laid stones 1 to 3; u2 keeps white.
void openThree(BoardView& view) {
    // Starting without a move list already lays the black centre stone, so the two clicks below
    // add white stone 2 and black stone 3. The three stones all stand on column 7, which the test
    // of equal offers relies on.
    view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), false);
    view.click(7, 8);
    view.click(7, 6);
}

}  // namespace

TEST(WZQShowMng, SizesOutsideTheRangeGiveFifteenLines) {
    // 8 and 26 lie just outside the accepted range and fall back to 15; 9 and 25 are its ends and
    // must be kept. The board has to follow the manager's size in both cases.
    for (const int road : {8, 26, 9, 25}) {
        BoardView view;
        view.manager->Set_GmRoadSize(road, false);
        EXPECT_EQ(view.manager->road(), (road == 8 || road == 26) ? 15 : road);
        EXPECT_EQ(view.manager->board().road(), view.manager->road());
    }
}

TEST(WZQShowMng, FirstStoneIsLaidOnlyOnAnEmptyBoard) {
    BoardView view;
    // The qualified name calls the base class's version directly, on a manager that has no game
    // running. The second call finds a stone on the board and must add nothing, neither to the
    // board nor to the record.
    view.manager->TKXWZQShowMngSFC::Gm_DoGoFirst();
    view.manager->TKXWZQShowMngSFC::Gm_DoGoFirst();
    EXPECT_EQ(view.manager->board().moveCount(), 1);
    EXPECT_EQ(view.manager->record().stone_id.size(), 1u);
    EXPECT_TRUE(isDark(view.atStone(7, 7)));
}

// The cell size is a whole number, so the board is usually a little smaller than its panel. For
// 600 pixels, 588 / 15 gives cells of 39, and the board takes 39 * 15 + 12 = 597 pixels.
TEST(WZQShowMng, ResizingThePanelRedrawsTheStonesAtTheNewSize) {
    BoardView view;
    openThree(view);
    view.panel.resize(600, 600);
    view.flush();
    const TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
    EXPECT_EQ(painter.cell_Size(), (600 - 12) / 15);
    EXPECT_EQ(painter.board_Bounds().size(), QSize(painter.cell_Size() * 15 + 12, painter.cell_Size() * 15 + 12));
    // The pixels are checked as well as the sizes, because correct measures alone would not show
    // that the stones were painted again at their new places.
    EXPECT_TRUE(isDark(view.atStone(7, 7)));
    EXPECT_TRUE(isLight(view.atStone(7, 8)));
    EXPECT_TRUE(isDark(view.atStone(7, 6)));
}

TEST(WZQShowMng, MarkModeCyclesBackToTheTriangle) {
    BoardView view;
    openThree(view);
    const TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
    // Three steps lead back to mode 0, so the picture checked below is the one after a full cycle.
    for (int i = 0; i < 3; ++i) view.manager->Do_TrsDwStnMkMode();
    EXPECT_EQ(view.manager->mark_Mode(), 0);
    const QImage picture = painter.visible_Picture();
    // Only the newest stone, number 3 at (7, 6), carries the red mark; stone 2 at (7, 8) must have
    // none left from the time when it was the newest.
    EXPECT_GT(countPixels(picture, painter.stone_Rect(7, 6), isRed), 0);
    EXPECT_EQ(countPixels(picture, painter.stone_Rect(7, 8), isRed), 0);
}

// The first user lays stones 2 and 3 himself, each within a zone around the centre (7, 7). For
// stone 2, (8, 8) is one line away and passes while (5, 7) is two away and fails; for stone 3, (9,
// 9) is two away and passes while (10, 7) is three away and fails.
TEST(WZQGmPlyMnger, OpeningOfTheFirstUserRunsThroughTheZones) {
    BoardView view;
    view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), false);
    EXPECT_TRUE(view.manager->gm_Turn());
    // The prompt asks for the second stone, a white one, inside the marked zone. It changes with
    // the stone number, so it also shows which step of the opening the manager is in.
    EXPECT_EQ(view.manager->mvnt_Desc(), QStringLiteral("请在提示区内落第二手白子"));
    EXPECT_TRUE(view.manager->Ctrl_Show().ctl_ntrect().isVisible());
    EXPECT_TRUE(view.room.moves.isEmpty()) << "the centre stone is not reported";
    view.hover(2, 2);  // outside the zone of stone 2: no stone under the mouse
    EXPECT_EQ(view.manager->mouse_Point(), QPoint(-1, -1));
    view.hover(8, 6);
    EXPECT_EQ(view.manager->mouse_Point(), QPoint(8, 6));
    view.screenshot(QStringLiteral("wzq_play_opening_zone"));

    // A click outside the zone leaves a result code but sends nothing to the room and does not use
    // up the turn, so the next click still lays stone 2.
    view.click(5, 7);  // outside the zone of stone 2
    EXPECT_EQ(view.manager->mvnt_Result(), WZQ_RS_OUT_OF_ZONE);
    EXPECT_TRUE(view.room.moves.isEmpty());
    view.click(8, 8);
    EXPECT_EQ(view.manager->mvnt_Desc(), QStringLiteral("请在提示区内落第三手黑子"));
    view.click(10, 7);  // outside the zone of stone 3
    EXPECT_EQ(view.manager->mvnt_Result(), WZQ_RS_OUT_OF_ZONE);
    view.click(9, 9);
    // Each entry is column, row and colour, with 2 for white and 1 for black. Refused clicks leave
    // no entry.
    EXPECT_EQ(view.room.moves, QStringList({"8,8,2", "9,9,1"}));
    EXPECT_FALSE(view.manager->gm_Turn()) << "the second user chooses the colours";
    EXPECT_FALSE(view.manager->Ctrl_Show().ctl_ntrect().isVisible());
    // Two sounds belong to the two accepted clicks, while the record holds three stones because it
    // includes the centre stone.
    EXPECT_EQ(view.sound.played.size(), 2);
    EXPECT_EQ(view.manager->record().stone_id.size(), 3u);
    EXPECT_TRUE(isLight(view.atStone(8, 8)));
    view.screenshot(QStringLiteral("wzq_play_opening_three"));
}

TEST(WZQGmPlyMnger, OffersAndTheChoiceBetweenThem) {
    // u2 plays the second user: chooses the colours, lays stone 4 and removes an offer.
    BoardView view(QStringLiteral("u2"));
    view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), false);
    EXPECT_FALSE(view.manager->gm_Turn());
    const TKXWZQStone w2(7, 8, WZQ_WHITE), b3(7, 6, WZQ_BLACK);
    // Stones from the other player come in through gm_MSt_Other, which advances the same opening
    // steps as a click but does not report the move back to the room.
    view.manager->gm_MSt_Other(&w2);
    view.manager->gm_MSt_Other(&b3);
    EXPECT_EQ(view.manager->mvnt_Desc(), QStringLiteral("请选择执黑或执白"));
    // After stone 3 the game waits for the colours, and this wait counts as the second user's turn
    // even though no stone can be laid until gm_ResetGmUser has settled them.
    EXPECT_TRUE(view.manager->gm_IsNeedReBkWt());
    EXPECT_TRUE(view.manager->gm_Turn());
    // The names are given in the order black, white. Keeping the order of the start leaves u2 with
    // white, so he goes on with stone 4.
    view.manager->gm_ResetGmUser(QStringLiteral("u1"), QStringLiteral("u2"));
    EXPECT_TRUE(view.manager->gm_Turn());
    view.click(7, 5);  // stone 4: all four on column 7
    EXPECT_EQ(view.room.moves, QStringList({"7,5,2"}));
    EXPECT_FALSE(view.manager->gm_Turn());
    const TKXWZQStone f1(5, 3, WZQ_BLACK), f2(10, 10, WZQ_BLACK);
    view.manager->gm_MSt_Other(&f1);
    EXPECT_FALSE(view.manager->gm_Turn()) << "black offers the second fifth stone";
    view.manager->gm_MSt_Other(&f2);
    // The prompt now asks white to remove one of the two fifth stones. Both offers are on the
    // board at this point, drawn in orange to set them apart from settled stones.
    EXPECT_EQ(view.manager->mvnt_Desc(), QStringLiteral("白方请去掉一个第五手"));
    EXPECT_TRUE(view.manager->gm_Turn());
    EXPECT_TRUE(isOrange(view.at(5, 3)));
    EXPECT_TRUE(isOrange(view.at(10, 10)));
    view.hover(5, 3);
    EXPECT_EQ(view.manager->mouse_Point(), QPoint(5, 3));
    view.screenshot(QStringLiteral("wzq_play_offers"));

    // While a choice is due, only the offered points accept a click. The room's log keeps its
    // single entry, stone 4.
    view.click(3, 3);  // not an offer
    EXPECT_EQ(view.manager->mvnt_Result(), WZQ_RS_REFUSED);
    EXPECT_EQ(view.room.moves.size(), 1);
    view.click(5, 3);
    // The clicked offer is the one taken away, and -1 in place of a colour tells the room that
    // this is a removal.
    EXPECT_EQ(view.room.moves.last(), QStringLiteral("5,3,-1"));
    // Positions count from 1: four stones come first, so the offer at (5, 3) is number 5 and the
    // one at (10, 10) number 6. Removing number 5 leaves five stones in the record, and the
    // remaining offer becomes the real fifth stone.
    EXPECT_EQ(view.manager->del_StIdx(), 5);
    EXPECT_TRUE(view.manager->gm_Turn()) << "white plays on after the choice";
    EXPECT_EQ(view.manager->record().stone_id.size(), 5u);
    EXPECT_FALSE(isOrange(view.at(5, 3)));
    view.click(9, 7);
    EXPECT_EQ(view.room.moves.last(), QStringLiteral("9,7,2"));
    EXPECT_FALSE(view.manager->gm_Turn());
}

// Stones 1 to 4 all stand on column 7, so the position is its own mirror image across that column.
// An offer at (5, 3), two columns to the left, is therefore the same as one at (9, 3), two columns
// to the right.
TEST(WZQGmPlyMnger, SecondOfferEqualToTheFirstIsRefusedAndShowsNoStoneCursor) {
    BoardView view;
    openThree(view);
    view.manager->gm_ResetGmUser(QStringLiteral("u1"), QStringLiteral("u2"));
    const TKXWZQStone w4(7, 5, WZQ_WHITE);
    view.manager->gm_MSt_Other(&w4);
    ASSERT_TRUE(view.manager->gm_Turn());
    view.click(5, 3);
    // Black keeps the turn after his first offer because he owes a second one.
    EXPECT_TRUE(view.manager->gm_Turn());
    // The hover applies the same test as the click, so the user sees an arrow and no stone before
    // he tries a point that would be refused.
    view.hover(9, 3);
    EXPECT_EQ(view.manager->Ctrl_Show().ctl_codlayer().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(view.manager->mouse_Point(), QPoint(-1, -1));
    view.click(9, 3);  // the mirror image across column 7
    EXPECT_EQ(view.manager->mvnt_Result(), WZQ_RS_EQUAL_OFFER);
    // The last entry is still the first offer, so the refused one was never sent. (10, 10) is
    // accepted next because its mirror image is (4, 10), not (5, 3).
    EXPECT_EQ(view.room.moves.last(), QStringLiteral("5,3,1"));
    view.click(10, 10);
    EXPECT_EQ(view.room.moves.last(), QStringLiteral("10,10,1"));
    EXPECT_FALSE(view.manager->gm_Turn());
    // The other player removes the first offer by its record position.
    view.manager->gm_MSt_Other(5);
    // Six stones less the removed offer make five. The flag on the board tells this position from
    // five stones that include only a first offer, where black would still be to act.
    EXPECT_EQ(view.manager->board().moveCount(), 5);
    EXPECT_TRUE(view.manager->board().is52Changed());
    EXPECT_FALSE(view.manager->gm_Turn()) << "white plays next";
    const TKXWZQStone w6(3, 3, WZQ_WHITE);
    view.manager->gm_MSt_Other(&w6);
    EXPECT_TRUE(view.manager->gm_Turn());
}

// Every blocked click goes to (8, 8), a point the opening test shows to be allowed for stone 2.
// The refusal can therefore come only from the state under test: the connection flag, the pause,
// or a user who is not one of the players.
TEST(WZQGmPlyMnger, ClicksDoNothingWhenTheUserMayNotAct) {
    BoardView view;
    view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), false);
    view.manager->set_InDiscont(true);
    view.click(8, 8);
    view.manager->set_InDiscont(false);
    ASSERT_TRUE(view.manager->gm_Pause());
    view.click(8, 8);
    ASSERT_TRUE(view.manager->gm_Continue());
    EXPECT_EQ(view.manager->board().moveCount(), 1);
    EXPECT_TRUE(view.room.moves.isEmpty());
    BoardView watcher(QStringLiteral("u9"));
    watcher.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), false);
    watcher.click(8, 8);
    EXPECT_EQ(watcher.manager->board().moveCount(), 1);
    EXPECT_FALSE(watcher.manager->gm_Pause());
}

namespace {

// A restored game after the choice with n moves; u1 black.
TKXWZQStoneList afterChoice() {
    // There is just one fifth stone here, as the other offer is already gone, so colours alternate
    // from start to end with black on the odd numbers. Callers cut the list from its end to reach
    // the position they need.
    return {{7, 7, WZQ_BLACK},   {7, 8, WZQ_WHITE}, {7, 6, WZQ_BLACK},  {7, 5, WZQ_WHITE},
            {10, 10, WZQ_BLACK}, {3, 3, WZQ_WHITE}, {11, 11, WZQ_BLACK}};
}

}  // namespace

TEST(WZQGmPlyMnger, RestoredPositionGivesTheTurnFromTheCount) {
    // The view belongs to u1, the first user and black, so firstActs is also the expected
    // gm_Turn(). It can differ from blackToMove, because during the opening one user may lay
    // stones of both colours.
    struct TurnCase {
        int n;
        bool chosen;
        bool firstActs;
        bool blackToMove;
    };
    // The count alone does not settle the turn. Five stones before the choice mean black owes a
    // second offer, but five after it mean white lays stone 6. With one stone u1 acts for white;
    // with six before the choice u2 acts, removing an offer, while black still counts as the
    // colour to move.
    const TurnCase cases[] = {{1, false, true, false}, {2, false, true, true}, {3, false, false, false},
                              {4, false, true, true},  {5, false, true, true}, {6, false, false, true},
                              {5, true, false, false}, {6, true, true, true},  {7, true, false, false}};
    // Before the choice both offers are in the list, so stones 5 and 6 are both black.
    const TKXWZQStoneList all = {{7, 7, WZQ_BLACK}, {7, 8, WZQ_WHITE},   {7, 6, WZQ_BLACK},
                                 {7, 5, WZQ_WHITE}, {10, 10, WZQ_BLACK}, {11, 11, WZQ_BLACK}};
    for (const TurnCase& c : cases) {
        BoardView view;
        TKXWZQStoneList moves = c.chosen ? afterChoice() : all;
        // The list is only ever shortened: n is at most 6 for the first list and 7 for the other.
        // A larger n would add default stones to the end.
        moves.resize(static_cast<size_t>(c.n));
        view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), c.chosen, &moves);
        EXPECT_EQ(view.manager->board().moveCount(), c.n);
        EXPECT_EQ(view.manager->is_GmFstTurn(), c.firstActs) << c.n << " chosen " << c.chosen;
        EXPECT_EQ(view.manager->gm_Turn(), c.firstActs) << c.n;
        EXPECT_EQ(view.manager->is_BlackTurn(), c.blackToMove) << c.n << " chosen " << c.chosen;
        // Only stones 2 and 3 have a zone, so the marker shows while one or two stones are laid.
        EXPECT_EQ(view.manager->Ctrl_Show().ctl_ntrect().isVisible(), c.n <= 2) << c.n;
    }
}

TEST(WZQGmPlyMnger, PassesTakeBacksAndTheirLimits) {
    BoardView view;
    TKXWZQStoneList moves = afterChoice();
    // Dropping stone 7 leaves six moves, which puts black, and so u1, on turn.
    moves.pop_back();
    view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), true, &moves);
    ASSERT_TRUE(view.manager->gm_Turn());  // 6 moves: black (u1) to move
    // A restored position gives u1 nothing to take back yet; his own stone at (11, 11) changes
    // that.
    EXPECT_FALSE(view.manager->gm_CanRegret());
    view.click(11, 11);
    EXPECT_TRUE(view.manager->gm_CanRegret());
    EXPECT_FALSE(view.manager->gm_MSt_Pass()) << "not u1's turn";
    // A received pass travels as a stone at (-1, -1) that still carries the colour of the passing
    // player.
    const TKXWZQStone pass(-1, -1, WZQ_WHITE);
    view.manager->gm_MSt_Other(&pass);
    EXPECT_EQ(view.manager->mvnt_Result(), WZQ_RS_PASS);
    EXPECT_TRUE(view.manager->gm_MSt_Pass());
    EXPECT_TRUE(view.manager->gm_RstIsEqGm()) << "a second pass in a row";
    EXPECT_EQ(view.sound.played.last(), QByteArrayLiteral("pass"));
    // Passes take places in the record like stones: seven stones and two passes make nine entries.
    EXPECT_EQ(view.manager->record().stone_id.size(), 9u);
    // A take-back removes the last two entries, whatever they are. The first one undoes both
    // passes, from 9 to 7, and the second removes stones 7 and 6, from 7 to 5. Five is the floor,
    // so the opening cannot be undone.
    view.manager->Gm_RegStTwo();
    EXPECT_EQ(view.manager->board().moveCount(), 7);
    EXPECT_EQ(view.manager->record().stone_id.size(), 7u);
    view.manager->Gm_RegStTwo();
    EXPECT_EQ(view.manager->board().moveCount(), 5);
    EXPECT_FALSE(isDark(view.atStone(11, 11)));
    view.manager->Gm_RegStTwo();  // the board refuses at 5 moves
    EXPECT_EQ(view.manager->board().moveCount(), 5);
}

TEST(WZQGmPlyMnger, OwnPassBeforeTheChoiceIsRefused) {
    BoardView view;
    view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), false);
    EXPECT_FALSE(view.manager->gm_MSt_Pass());
    EXPECT_EQ(view.manager->record().stone_id.size(), 1u);
}

TEST(WZQGmPlyMnger, ForbiddenPointsAreReportedOrRefusedAsTheRuleSays) {
    // Black (u1) to play at (7, 9): two open threes, on row 9 and column 7.
    const TKXWZQStoneList moves = {{7, 7, WZQ_BLACK}, {0, 0, WZQ_WHITE}, {6, 9, WZQ_BLACK}, {0, 2, WZQ_WHITE},
                                   {8, 9, WZQ_BLACK}, {0, 4, WZQ_WHITE}, {7, 8, WZQ_BLACK}, {0, 6, WZQ_WHITE}};
    // The last argument decides whether a forbidden stone is laid or refused. Both settings must
    // report the double three. With placing on, the stone goes to the room and the count rises
    // from 8 to 9; otherwise nothing is sent and it stays at 8.
    for (const bool place : {true, false}) {
        BoardView view(QStringLiteral("u1"), {400, 300}, Skin::Generated, 3, place);
        view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), true, &moves);
        ASSERT_TRUE(view.manager->gm_Turn());
        view.click(7, 9);
        EXPECT_EQ(view.manager->mvnt_Result(), WZQ_RS_DOUBLE_THREE);
        EXPECT_TRUE(view.manager->is_Gm_BkFbSts());
        EXPECT_EQ(view.room.moves.size(), place ? 1 : 0);
        EXPECT_EQ(view.manager->board().moveCount(), place ? 9 : 8);
    }
}

TEST(WZQGmPlyMnger, AFiveEndsTheGameAndTheRecordCanBeBrowsed) {
    BoardView view;
    const TKXWZQStoneList moves = {{7, 7, WZQ_BLACK}, {0, 0, WZQ_WHITE}, {6, 7, WZQ_BLACK}, {0, 2, WZQ_WHITE},
                                   {8, 7, WZQ_BLACK}, {0, 4, WZQ_WHITE}, {9, 7, WZQ_BLACK}, {0, 6, WZQ_WHITE}};
    view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), true, &moves);
    // Black has columns 6 to 9 of row 7. Stepping back and returning to the end before the click
    // also shows that browsing leaves the running game able to take the fifth stone at (10, 7).
    EXPECT_EQ(view.manager->goGmQP_Pres(), 1) << "after the choice the game can be browsed";
    EXPECT_EQ(view.manager->goGmQP_End(), 1);
    view.click(10, 7);
    EXPECT_EQ(view.manager->mvnt_Result(), WZQ_RS_FIVE);
    EXPECT_TRUE(view.manager->gm_NeedTimePause());
    view.screenshot(QStringLiteral("wzq_play_five"));
    view.manager->gm_Over();
    EXPECT_EQ(view.manager->gm_Status(), TKXWZQGmPlyMnger::kOver);
    EXPECT_EQ(view.manager->qp_stidx_nm(), 9);
    // One step back hides the winning stone and changes the mode to browsing; stepping forward to
    // the end of the record restores following without a separate call.
    EXPECT_EQ(view.manager->goGmQP_Pres(), 1);
    EXPECT_FALSE(isDark(view.atStone(10, 7)));
    EXPECT_EQ(view.manager->lookOn_Mode(), TKXWZQGmPlyMnger::kBrowsing);
    EXPECT_EQ(view.manager->goGmQP_Next(), 1);
    EXPECT_EQ(view.manager->lookOn_Mode(), TKXWZQGmPlyMnger::kFollowing);
    EXPECT_EQ(view.manager->goGmQP_Start(), 1);
    // The start of the record is the empty board, before even the centre stone.
    EXPECT_EQ(view.manager->board().moveCount(), 0);
    // The navigation calls return 1 when the position changed and 0 when it did not, so a jump to
    // the move already shown gives 0.
    EXPECT_EQ(view.manager->goQP_Jump(0), 0);
    EXPECT_EQ(view.manager->goQP_Jump(4), 1);
    EXPECT_EQ(view.manager->board().moveCount(), 4);
    EXPECT_EQ(view.manager->goQP_Jump(4), 0);
    EXPECT_EQ(view.manager->goGmQP_End(), 1);
    EXPECT_TRUE(isDark(view.atStone(10, 7)));
}

TEST(WZQGmPlyMnger, RecordNavigationWaitsForTheChoice) {
    BoardView view;
    EXPECT_EQ(view.manager->goGmQP_Pres(), 0) << "no game yet";
    openThree(view);
    // With three stones the colours are still open, so browsing is refused and the board must stay
    // as it is.
    EXPECT_EQ(view.manager->goGmQP_Pres(), 0);
    EXPECT_EQ(view.manager->goGmQP_Start(), 0);
    EXPECT_EQ(view.manager->board().moveCount(), 3);
}

TEST(WZQGmPlyMnger, WatcherBrowsingBackReceivesMovesIntoTheRecordOnly) {
    BoardView view(QStringLiteral("u9"));
    TKXWZQStoneList moves = afterChoice();
    view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), true, &moves);
    EXPECT_EQ(view.manager->mode(), TKXWZQGmPlyMnger::kModeWatching);
    ASSERT_EQ(view.manager->goGmQP_Pres(), 1);
    const TKXWZQStone w8(4, 4, WZQ_WHITE);
    view.manager->gm_MSt_Other(&w8);
    // The watcher sees move 6 of 7 when stone 8 arrives. The board in front of him must not jump,
    // so only the record grows; going to the end then lays stones 7 and 8 together.
    EXPECT_EQ(view.manager->board().moveCount(), 6);
    EXPECT_EQ(view.manager->record().stone_id.size(), 8u);
    EXPECT_EQ(view.manager->goGmQP_End(), 1);
    EXPECT_EQ(view.manager->lookOn_Mode(), TKXWZQGmPlyMnger::kFollowing);
    EXPECT_EQ(view.manager->board().moveCount(), 8);
    EXPECT_TRUE(isLight(view.atStone(4, 4)));
    const TKXWZQStone b9(5, 5, WZQ_BLACK);
    view.manager->gm_MSt_Other(&b9);
    // Once he follows again, a received stone goes to the board and the record at the same time.
    EXPECT_EQ(view.manager->board().moveCount(), 9);
    EXPECT_EQ(view.manager->qp_stidx_nm(), 9);
    // A take-back while he browses back inside the removed moves.
    ASSERT_EQ(view.manager->goGmQP_Pres(), 1);
    view.manager->Gm_RegStTwo();
    // The record drops from 9 to 7 while the board shows move 8, which no longer exists. The board
    // is cut to 7 as well, and since that is the new end he is following again.
    EXPECT_EQ(view.manager->record().stone_id.size(), 7u);
    EXPECT_EQ(view.manager->board().moveCount(), 7);
    EXPECT_EQ(view.manager->lookOn_Mode(), TKXWZQGmPlyMnger::kFollowing);
}

TEST(WZQShowMng, TheBoardPanelMayBeFreedBeforeItsManager) {
    BoardView view;
    auto panel = std::make_unique<QWidget>();
    // This manager gets a panel of its own, apart from the view's, so that the panel can be
    // destroyed first.
    auto manager = std::make_unique<TKXWZQGmPlyMnger>(&view.room, panel.get(), view.mix,
                                                      TKXWZQShowServices{view.lang, view.sound, QStringLiteral("u1")});
    // A QPointer becomes null when its object is destroyed, so it shows that the layer went with
    // the panel. The manager must then not delete the layer again.
    const QPointer<QWidget> layer = &manager->Ctrl_Show().ctl_marks();
    panel.reset();
    EXPECT_TRUE(layer.isNull());
    manager.reset();  // frees nothing twice
    EXPECT_TRUE(layer.isNull());
}

TEST(WZQGmPlyMnger, StonesOffTheBoardAreNoMoves) {
    BoardView view;
    TKXWZQStoneList moves = afterChoice();
    // The bad stone becomes the sixth entry. Loading keeps the five before it and drops the good
    // stones behind it too, since they would follow a gap.
    moves.insert(moves.begin() + 5, TKXWZQStone(20, 3, WZQ_WHITE));  // off a 15-line board
    view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), true, &moves);
    EXPECT_EQ(view.manager->board().moveCount(), 5) << "the record stops at the stone off the board";
    EXPECT_EQ(view.manager->record().stone_id.size(), 5u);
    const TKXWZQStone offBoard(15, 15, WZQ_WHITE);
    // White is to move after five stones, so the colour is right and only the point is wrong: 15
    // is one past the last line, 14. The pass count is checked because a pass is also a stone
    // without a point on the board.
    view.manager->gm_MSt_Other(&offBoard);
    EXPECT_EQ(view.manager->board().moveCount(), 5);
    EXPECT_EQ(view.manager->board().passCount(), 0);
    EXPECT_EQ(view.manager->record().stone_id.size(), 5u);
}

// A received stone must be of the colour to move and, for a watcher browsing
// back, fit the record's end: such stones change neither board nor record.
TEST(WZQGmPlyMnger, ReceivedStonesOfTheWrongColourOrOnTakenPointsAreNoMoves) {
    struct Case {
        const char* what;
        bool browsing;
        TKXWZQStone stone;
    };
    // The browsing cases step back to move 6, where black would be next on the visible board. A
    // black stone must still be refused, because the record ends at move 7 and white is to move
    // there.
    const Case cases[] = {
        {"black on white's turn", false, {4, 4, WZQ_BLACK}},
        {"a black pass on white's turn", false, {-1, -1, WZQ_BLACK}},
        {"browsing: black on white's turn", true, {4, 4, WZQ_BLACK}},
        {"browsing: a taken point", true, {10, 10, WZQ_WHITE}},
        {"browsing: off the board", true, {20, 3, WZQ_WHITE}},
    };
    for (const Case& c : cases) {
        BoardView view(QStringLiteral("u9"));
        TKXWZQStoneList moves = afterChoice();  // 7 stones: white to move
        view.manager->gm_Start(rule15(), QStringLiteral("u1"), QStringLiteral("u2"), true, &moves);
        if (c.browsing) {
            ASSERT_EQ(view.manager->goGmQP_Pres(), 1) << c.what;
        }
        // Taken after the step back, so it is 6 when browsing and 7 otherwise.
        const int laid = view.manager->board().moveCount();
        view.manager->gm_MSt_Other(&c.stone);
        EXPECT_EQ(view.manager->mvnt_Result(), WZQ_RS_REFUSED) << c.what;
        EXPECT_EQ(view.manager->board().moveCount(), laid) << c.what;
        EXPECT_EQ(view.manager->record().stone_id.size(), 7u) << c.what;
        EXPECT_TRUE(view.manager->is_GmFstTurn() == false) << c.what << ": white's (u2's) turn stays";
        // The right stone is still taken.
        const TKXWZQStone white(4, 4, WZQ_WHITE);
        // A refused stone must leave nothing behind that blocks the right one. The turn passes to
        // u1 even for a browsing watcher, as it follows the end of the record and not the move on
        // screen.
        view.manager->gm_MSt_Other(&white);
        EXPECT_EQ(view.manager->record().stone_id.size(), 8u) << c.what;
        EXPECT_TRUE(view.manager->is_GmFstTurn()) << c.what;
    }
}
