// The Go contest room's board: ordinary watchers see the game ten moves
// behind the record and browse within that, players and managers follow
// without delay, a player marks only his own groups dead by clicking while
// the opponent's marks come from the network, and the count's margin.
#include "CKXGoSGFInfo.h"
#include "GoViewTestSupport.h"
#include "client/go/contest/CKXGoZKCntGmMng.h"

#include <gtest/gtest.h>

namespace go_zkcnt_gm_mng_test {

using namespace goview;

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;
using M = TKXGoZKCntGmMng;

// Keeps the messages the board sends to the room, in order, so a test can check what went out and
// that nothing did.
class RecordingRoom final : public TKXGoGamePlayHost {
public:
    void sendTrs(qint32 trsId, const QStringList& fields) override { sent.append({trsId, fields}); }
    std::pair<qint32, qint32> get_BsTimeAndSctCt() const override { return {600, 3}; }
    void boardNotice(int, int, int) override {}
    QList<std::pair<qint32, QStringList>> sent;
};

// A contest board of 19 lines; the own role is the test's.
struct ContestBoard {
    // ussts 1 black, 2 white, -1 a watcher; manager: the own user is one.
    explicit ContestBoard(int ussts, bool manager = false) : view(19) {
        // The view has already made a plain manager on this panel. It is destroyed first so that
        // two managers never share the panel.
        view.manager.reset();
        auto m =
            std::make_unique<M>(&view.panel, view.mix, 19, TKXGoShowServices{view.lang, view.boxes, view.sound}, room);
        // The view holds the manager through its base class, so this pointer keeps the contest
        // type within reach. It stays valid as long as view.manager is not replaced.
        manager_ = m.get();
        view.manager = std::move(m);
        manager_->Room_ID = 700;
        manager_->set_SelfIsManager(manager);
        manager_->game_setSelfActor(ussts);
        TKXGOGameRuleInfo rule;
        rule.game_road = 19;
        manager_->game_Start(rule, QStringLiteral("u1"), ussts == White ? QStringLiteral("u2") : QStringLiteral("u1"));
    }
    // n moves from the network, black and white in turn along the first lines.
    void receive(int n) {
        for (int i = 0; i < n; ++i) {
            // Black fills row 0 and white row 18 from the left, so move 25 is black at (12,0). The
            // rows never touch and nothing is captured, so the stones on the board equal the moves
            // shown. There is room for 38 moves.
            const int colour = i % 2 == 0 ? Black : White;
            EXPECT_EQ(manager_->game_GoStone(i / 2, colour == Black ? 0 : 18, colour), 1) << i;
        }
    }
    // Counts the position on the logic board, which for a delayed watcher is behind the record
    // that get_NowStCount() counts.
    int stones() const {
        int count = 0;
        for (int x = 0; x < 19; ++x)
            for (int y = 0; y < 19; ++y) count += manager_->Logic_Board().get_StoneColor(x, y) != Empty;
        return count;
    }
    M& mng() { return *manager_; }

    BoardView view;
    RecordingRoom room;
    M* manager_ = nullptr;
};

}  // namespace

TEST(GoZKCntGmMng, AWatcherSeesTheGameTenMovesBehindUntilItEnds) {
    ContestBoard b(-1);
    b.receive(25);
    EXPECT_EQ(b.mng().get_NowStCount(), 25);
    // 25 moves in the record less the ten held back.
    EXPECT_EQ(b.stones(), 15);
    EXPECT_TRUE(b.mng().can_ShowStone_ByLkOn());
    ASSERT_TRUE(b.mng().get_LastStep());
    EXPECT_EQ(b.mng().get_LastStep()->st_num, 15);
    EXPECT_EQ(b.mng().game_GoStone(12, 9, White), 1);
    EXPECT_EQ(b.stones(), 16) << "each new move shows one more";
    // Ending the game lifts the delay, so the shown position jumps from 16 to all 26 moves.
    b.mng().game_Over();
    EXPECT_EQ(b.stones(), 26) << "at game over the last ten appear";
    EXPECT_EQ(b.mng().Now_Mod, M::kModOver);
}

TEST(GoZKCntGmMng, PlayersAndManagersFollowWithoutDelay) {
    ContestBoard manager(-1, true);
    manager.receive(12);
    // An ordinary watcher would see 2 stones here. The role is the same -1, so it is the manager
    // flag that removes the delay.
    EXPECT_EQ(manager.stones(), 12);
    ContestBoard white(White);
    EXPECT_EQ(white.mng().UsTp_Self(), White);
    EXPECT_FALSE(white.mng().Game_Turn);
    EXPECT_EQ(white.mng().game_GoStone(3, 3, Black), 1);
    // Black's move from the network passes the turn to the own side, so a second black move is
    // refused.
    EXPECT_TRUE(white.mng().Game_Turn);
    EXPECT_EQ(white.stones(), 1);
    EXPECT_EQ(white.mng().game_GoStone(4, 4, Black), -1) << "not black's turn";
}

TEST(GoZKCntGmMng, ADelayedWatcherCannotBrowseIntoTheHiddenMoves) {
    ContestBoard b(-1);
    b.receive(8);
    // With 8 moves in the record all of them are still hidden, and the steps back below have
    // nothing to step through.
    EXPECT_EQ(b.stones(), 0);
    b.mng().go_Start();
    b.mng().go_Pres();
    EXPECT_EQ(b.mng().UsLkOn_Md, M::kFollow) << "ten moves or fewer: no step back";
    for (int i = 8; i < 16; ++i)
        EXPECT_EQ(b.mng().game_GoStone(i / 2, i % 2 == 0 ? 0 : 18, i % 2 == 0 ? Black : White), 1);
    // 16 moves are now recorded and 6 shown. Five steps back leave 1 and switch from following to
    // browsing.
    EXPECT_EQ(b.stones(), 6);
    b.mng().go_Pres5();
    EXPECT_EQ(b.stones(), 1);
    EXPECT_EQ(b.mng().UsLkOn_Md, M::kBrowse);
    EXPECT_EQ(b.mng().game_GoStone(9, 0, Black), 1);
    EXPECT_EQ(b.stones(), 1) << "browsing back: new moves wait";
    b.mng().go_ToNum(100);
    // The record has grown to 17 moves, so the furthest a watcher can jump is 17 - 10 = 7.
    EXPECT_EQ(b.stones(), 7) << "a jump past the end stops ten before it";
    b.mng().go_Next();
    EXPECT_EQ(b.stones(), 7);
    // Stepping forward at the last visible move adds no stone but returns the watcher to following
    // the game.
    EXPECT_EQ(b.mng().UsLkOn_Md, M::kFollow);
    b.mng().game_Over();
    b.mng().go_ToNum(100);
    // Without the delay the limit moves to 17 - 1 = 16.
    EXPECT_EQ(b.mng().shown(), 16) << "over: a jump past the end stops one before it";
}

TEST(GoZKCntGmMng, OwnAndReceivedPassesGoIntoTheRecord) {
    ContestBoard b(Black);
    // Without an argument this is the own pass and returns the own colour. With a colour it is a
    // pass from the network, answered by 1 or -1.
    EXPECT_EQ(b.mng().game_PassOne(), Black);
    EXPECT_EQ(b.mng().game_PassOne(Black), -1) << "the own colour does not come from the net";
    EXPECT_EQ(b.mng().game_PassOne(White), 1);
    EXPECT_EQ(b.mng().get_NowStCount(), 2);
    EXPECT_TRUE(b.mng().SGF_Info().stone_id[0].isPass());
    b.mng().game_Pause();
    EXPECT_EQ(b.mng().game_PassOne(White), -1) << "paused: a pass is not recorded";
    EXPECT_EQ(b.mng().get_NowStCount(), 2);
}

TEST(GoZKCntGmMng, APlayerMarksOnlyHisOwnGroupsButTheOpponentsMarksArrive) {
    ContestBoard b(Black);
    b.mng().on_BoardClick({3, 3}, Qt::LeftButton);
    ASSERT_EQ(b.room.sent.size(), 1);
    EXPECT_EQ(b.room.sent[0].first, M::kTrsPlayStone);
    // The click above sent a message to the room; the test then enters the stone itself, which
    // makes it white's turn.
    b.mng().add_OwnStep(3, 3, Black);
    EXPECT_EQ(b.mng().game_GoStone(15, 15, White), 1);
    b.mng().set_ModeSingleCalc();
    // The last argument tells where the mark comes from: false is the own click, true the network.
    // The same white stone is refused for the first and marked for the second.
    EXPECT_EQ(b.mng().game_markDead(15, 15, false), -1);
    EXPECT_EQ(b.mng().Logic_Board().dead_clwhite(), 0);
    EXPECT_EQ(b.mng().game_markDead(15, 15, true), 1);
    EXPECT_EQ(b.mng().Logic_Board().dead_clwhite(), 1);
    EXPECT_EQ(b.mng().game_markDead(3, 3, false), 1);
    EXPECT_EQ(b.room.sent.last().first, M::kTrsMarkDead);
    // The message begins with the room number set in ContestBoard and ends with the column and row
    // of the marked stone.
    EXPECT_EQ(b.room.sent.last().second, (QStringList{"700", "1", "3", "3"}));
}

TEST(GoZKCntGmMng, AWatchersClicksOnlyShowTheCoordinates) {
    ContestBoard b(-1);
    // The same click sent a message for the black player in the test above; for a watcher it must
    // neither place a stone nor send anything.
    b.mng().on_BoardClick({3, 3}, Qt::LeftButton);
    EXPECT_EQ(b.stones(), 0);
    EXPECT_TRUE(b.room.sent.isEmpty());
}

TEST(GoZKCntGmMng, TheMarginIsAnAreaCountWithKomi375) {
    ContestBoard b(Black);
    // Black walls off columns 0..9 with column 9; white holds the rest with column 10.
    for (int y = 0; y < 19; ++y) {
        QList<QPoint> captured;
        // The stones go straight onto the logic board, so no turn order applies and the record
        // stays empty of moves.
        b.mng().Logic_Board().set_Stone(9, y, Black, captured);
        b.mng().Logic_Board().set_Stone(10, y, White, captured);
    }
    b.mng().set_ModeSingleCalc();
    const QList<float> result = b.mng().game_calcResult();
    ASSERT_EQ(result.size(), 3);
    EXPECT_FLOAT_EQ(result[1], 190.0F);
    EXPECT_FLOAT_EQ(result[2], 171.0F);
    // Black's area is 10 columns of 19 points, white's 9 columns, 361 together. The margin is
    // black's area less half the board and the komi: 190 - 180.5 - 3.75 = 5.75, positive when
    // black is ahead.
    EXPECT_FLOAT_EQ(result[0], 190.0F - 180.5F - 3.75F);
}

}  // namespace go_zkcnt_gm_mng_test
