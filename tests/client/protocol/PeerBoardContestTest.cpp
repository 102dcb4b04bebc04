// The test peer's Chinese chess and draughts contest games against frames
// written by hand: the set-up puts both players and a watcher into the
// running game, moves and draw offers reach all of them, and every way a
// game ends gives its winner and result code once.

#include "CChsProtocolFakes.h"
#include "PeerTestLink.h"

#include "tools/testpeer/PeerRelay.h"
#include "tools/testpeer/PeerRelayBoardContest.h"

#include <gtest/gtest.h>

namespace peer_board_contest_test {

using cchstest::frame;

namespace {

using peertest::Link;

QList<QByteArray> frames(std::initializer_list<QString> notations) {
    QList<QByteArray> out;
    for (const QString& n : notations) out << frame(n);
    return out;
}

struct PeerBoardContestTest : ::testing::Test {
    PeerRelayBoardContest cchess{cchessContestProfile()};
    Link red{"demo"}, black{"u1002"}, watcher{"u1003"}, stranger{"u1004"};
    std::vector<RelayLink*> links{&red, &black, &watcher, &stranger};

    bool send(PeerRelayBoardContest& peer, Link& from, const QString& notation) {
        const TKXGONETSERMessage msg(frame(notation));
        EXPECT_TRUE(msg.isDecoded()) << notation.toStdString();
        return peer.handle(from, msg, links);
    }
    void clear() {
        for (Link* l : {&red, &black, &watcher, &stranger}) l->frames.clear();
    }
    // The set-up of room 700: demo (user 1) moves first, one move played.
    void setUp() {
        ASSERT_TRUE(send(cchess, stranger,
                         "0 22000 [I:700 S:c1 S:c1-7 S:demo S:u1002 B:1 I:600 I:5 [[I:7 I:7 I:4 I:7]] [S:u1003]]"));
    }
};

TEST_F(PeerBoardContestTest, TheSetUpPutsPlayersAndWatchersIntoTheRunningGame) {
    setUp();
    const QString entry =
        "1 22000 [I:700 S:c1 S:c1-7 S:demo S:demo I:5 I:1200 S:u1002 S:u1002 I:5 I:1200 B:1 B:0 B:0 "
        "I:600 I:600 I:0 I:0 I:0 I:0 I:2 I:3 I:-1 S: B:0 I:600 I:5 I:0 I:0 [[I:7 I:7 I:4 I:7]] "
        "[S:demo S:u1002 S:u1003]]";
    for (Link* l : {&red, &black, &watcher}) EXPECT_EQ(l->frames, frames({entry})) << l->userId().toStdString();
    EXPECT_TRUE(stranger.frames.isEmpty());

    // A set-up with a move off the board, or with too few values, puts on nothing.
    clear();
    EXPECT_TRUE(
        send(cchess, stranger, "0 22000 [I:701 S:c1 S:c1-8 S:demo S:u1002 B:1 I:600 I:5 [[I:7 I:7 I:4 I:10]]]"));
    EXPECT_TRUE(send(cchess, stranger, "0 22000 [I:701 S:c1 S:c1-8 S:demo S:u1002 B:1 I:600]"));
    EXPECT_TRUE(send(cchess, black, "0 22003 I:701"));
    for (Link* l : {&red, &black, &watcher}) EXPECT_TRUE(l->frames.isEmpty());
}

TEST_F(PeerBoardContestTest, MovesAndDrawOffersReachEveryoneInTheGame) {
    setUp();
    clear();
    EXPECT_TRUE(send(cchess, black, "0 22001 [I:700 S:u1002 I:590 I:7 I:0 I:6 I:2]"));
    const auto move = frames({"1 22002 [I:700 S:u1002 I:590 I:7 I:0 I:6 I:2]"});
    for (Link* l : {&red, &black, &watcher}) EXPECT_EQ(l->frames, move);

    // Another's id, a square off the board, someone not playing: nothing.
    clear();
    EXPECT_TRUE(send(cchess, black, "0 22001 [I:700 S:demo I:590 I:7 I:0 I:6 I:2]"));
    EXPECT_TRUE(send(cchess, black, "0 22001 [I:700 S:u1002 I:590 I:9 I:0 I:6 I:2]"));
    EXPECT_TRUE(send(cchess, watcher, "0 22001 [I:700 S:u1003 I:590 I:7 I:0 I:6 I:2]"));
    EXPECT_TRUE(send(cchess, watcher, "0 22003 I:700"));
    EXPECT_TRUE(red.frames.isEmpty());

    EXPECT_TRUE(send(cchess, red, "0 22003 I:700"));
    EXPECT_TRUE(send(cchess, black, "0 22005 [I:700 B:0]"));
    EXPECT_EQ(watcher.frames, frames({"1 22004 [I:700 S:demo]", "1 22006 [I:700 S:u1002 B:0]"}));
}

TEST_F(PeerBoardContestTest, EveryEndGivesItsWinnerAndCodeOnce) {
    struct Case {
        const char* name;
        bool fromRed;
        QString frame;
        QString over;
    };
    const Case cases[] = {
        {"red resigns", true, "0 22008 I:700", "1 22012 [I:700 I:2 S:RL-]"},
        {"black resigns", false, "0 22008 I:700", "1 22012 [I:700 I:1 S:RL+]"},
        {"black's time ran out", false, "0 22007 I:700", "1 22012 [I:700 I:1 S:RT+]"},
        {"red loses by rule", true, "0 22009 I:700", "1 22012 [I:700 I:2 S:RR-]"},
        {"black takes red's general", false, "0 22010 I:700", "1 22012 [I:700 I:2 S:RM-]"},
        {"draw by rule", true, "0 22030 I:700", "1 22012 [I:700 I:3 S:SEQ]"},
        {"an agreed draw", false, "0 22005 [I:700 B:1]", "1 22012 [I:700 I:3 S:ST]"},
    };
    for (const Case& c : cases) {
        PeerRelayBoardContest peer{cchessContestProfile()};
        ASSERT_TRUE(send(peer, stranger, "0 22000 [I:700 S:c1 S:c1-7 S:demo S:u1002 B:1 I:600 I:5 [] [S:u1003]]"));
        clear();
        EXPECT_TRUE(send(peer, c.fromRed ? red : black, c.frame)) << c.name;
        ASSERT_FALSE(watcher.frames.isEmpty()) << c.name;
        EXPECT_EQ(watcher.frames.last(), frame(c.over)) << c.name;
        // The game is over: nothing more ends or moves it.
        clear();
        EXPECT_TRUE(send(peer, red, "0 22008 I:700")) << c.name;
        EXPECT_TRUE(send(peer, red, "0 22001 [I:700 S:demo I:590 I:7 I:7 I:4 I:7]")) << c.name;
        EXPECT_TRUE(watcher.frames.isEmpty()) << c.name;
    }
}

TEST_F(PeerBoardContestTest, EachGameKeepsToItsOwnOperations) {
    PeerRelayBoardContest draughts{draughtsContestProfile()};
    EXPECT_FALSE(send(draughts, red, "0 22008 I:700"));
    EXPECT_FALSE(send(cchess, red, "0 42008 I:700"));
    EXPECT_FALSE(send(cchess, red, "0 22011 I:700"));
    EXPECT_FALSE(send(cchess, red, "1 22008 I:700"));
    // The draughts moves stay texts, its codes name white: demo plays black
    // here, so his resignation is white's win.
    ASSERT_TRUE(send(draughts, stranger, "0 42000 [I:9 S:c S:g S:demo S:u1002 B:0 I:600 I:5 [S:32-28]]"));
    EXPECT_TRUE(send(draughts, black, "0 42001 [I:9 S:u1002 I:500 S:19-23]"));
    EXPECT_TRUE(send(draughts, red, "0 42008 I:9"));
    EXPECT_EQ(red.frames.mid(1), frames({"1 42002 [I:9 S:u1002 I:500 S:19-23]", "1 42012 [I:9 I:2 S:WL+]"}));
}

}  // namespace

}  // namespace peer_board_contest_test
