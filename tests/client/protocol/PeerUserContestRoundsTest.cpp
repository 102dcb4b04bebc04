// The test peer's rounds of user-created contests against frames written
// by hand: the draw of a round's tables, the owner's pairing table, his
// stage text and end on request, a manager's registrations, room
// deletions and kind-16 settings, kind 16's readiness and activation, and
// the contests and undecided games a client is told when its login ends.

#include "CChsProtocolFakes.h"
#include "PeerTestLink.h"

#include "client/net/BodyReader.h"

#include "tools/testpeer/PeerLoginContests.h"
#include "tools/testpeer/PeerRelay.h"
#include "tools/testpeer/PeerRelayContest.h"
#include "tools/testpeer/PeerUserContestPairs.h"
#include "tools/testpeer/PeerUserContests.h"

#include <gtest/gtest.h>

namespace peer_user_contest_rounds_test {

using cchstest::frame;

namespace {

using peertest::Link;
using usercontestpairs::Table;

// ---- the draw

struct DrawCase {
    const char* what;
    qint32 kind;
    std::vector<usercontestpairs::Entrant> entrants;
    std::set<usercontestpairs::Meeting> met;
    std::set<QString> byes;
    std::vector<Table> tables;
};

TEST(PeerUserContestDraw, PairsBySidesGivesByesAndAvoidsRepeats) {
    using usercontestpairs::meeting;
    const std::vector<DrawCase> cases{
        {"kind 12 pairs within each side, a bye for the odd one of a side",
         12,
         {{"a", 1}, {"b", 2}, {"c", 1}, {"d", 2}, {"e", 1}},
         {},
         {},
         {{"a", "c"}, {"e", ""}, {"b", "d"}}},
        {"kind 13 pairs side 1 against side 2, the surplus has byes",
         13,
         {{"a", 1}, {"b", 1}, {"c", 1}, {"x", 2}},
         {},
         {},
         {{"a", "x"}, {"b", ""}, {"c", ""}}},
        {"kind 13 avoids the meeting of the last round",
         13,
         {{"a", 1}, {"b", 1}, {"x", 2}, {"y", 2}},
         {meeting("a", "x"), meeting("b", "y")},
         {},
         {{"a", "y"}, {"b", "x"}}},
        {"kind 15 avoids repeats while another draw exists",
         15,
         {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}},
         {meeting("a", "b"), meeting("c", "d")},
         {},
         {{"a", "c"}, {"b", "d"}}},
        {"kind 15 repeats a meeting when nothing else is left",
         15,
         {{"a", 0}, {"b", 0}},
         {meeting("a", "b")},
         {},
         {{"a", "b"}}},
        {"a bye goes to one who has had none", 15, {{"a", 0}, {"b", 0}, {"c", 0}}, {}, {"c"}, {{"c", "a"}, {"b", ""}}},
        {"kind 11 pairs side 1 against side 2, a bye for the one left over",
         11,
         {{"a", 1}, {"b", 1}, {"x", 2}},
         {},
         {},
         {{"a", "x"}, {"b", ""}}},
        {"kind 11's bye goes to the side's other entrant next",
         11,
         {{"a", 1}, {"b", 1}, {"x", 2}},
         {meeting("a", "x")},
         {"b"},
         {{"b", "x"}, {"a", ""}}},
    };
    for (const DrawCase& c : cases)
        EXPECT_EQ(usercontestpairs::draw(c.kind, c.entrants, c.met, c.byes), c.tables) << c.what;
}

// ---- the messages

struct PeerUserContestRoundsTest : ::testing::Test {
    PeerRelayContest games;
    PeerUserContests contests{games,
                              [](const QString& id) { return id; },
                              [](const QString&) { return qint64(0); },
                              [](const QString&, qint64) {},
                              [](const QString& id) { return id == "m" ? PeerUserContests::kContestManager : 0; },
                              [](const QString& nick) { return nick.startsWith('u') ? nick : QString(); }};
    Link owner{"o"}, a{"a"}, b{"b"}, c{"c"}, manager{"m"};
    std::vector<RelayLink*> links{&owner, &a, &b, &c, &manager};

    // A contest of the kind that o owns, in play, with a and c on side 1 and b on side 2.
    void hold(qint32 kind, qint32 stage = 3, qint32 rounds = 1) {
        PeerUserContests::Contest k;
        k.id = "9~c";
        k.ownerId = "o";
        k.name = "c";
        k.kind = kind;
        k.stage = stage;
        k.round = stage == 3 ? 1 : 0;
        k.ownerPairs = kind >= 12 && kind <= 15;
        k.active = kind != 16;
        k.entrants = {{"a", {"a", 1}}, {"b", {"b", 2}}, {"c", {"c", 1}}};
        k.rounds = rounds;
        contests.add(k);
    }
    void send(Link& from, const char* notation) {
        const TKXGONETSERMessage msg(frame(QString::fromUtf8(notation)));
        ASSERT_TRUE(msg.isDecoded());
        EXPECT_TRUE(contests.handle(from, msg, links)) << notation;
    }
    void clear() {
        for (Link* l : {&owner, &a, &b, &c, &manager}) l->frames.clear();
    }
    static QList<QByteArray> frames(std::initializer_list<const char*> notations) {
        QList<QByteArray> out;
        for (const char* n : notations) out << frame(QString::fromUtf8(n));
        return out;
    }
    static QList<qint32> ops(const Link& l) {
        QList<qint32> out;
        for (const QByteArray& f : l.frames) out << TKXGONETSERMessage(f).get_Head_Operation();
        return out;
    }
    // Everybody's first frame, then the operations of the rest.
    void expectAll(const char* first) {
        for (Link* l : {&owner, &a, &b, &c, &manager}) {
            ASSERT_FALSE(l->frames.isEmpty()) << l->userId().toStdString();
            EXPECT_EQ(l->frames.first(), frame(QString::fromUtf8(first))) << l->userId().toStdString();
        }
    }
};

// A kind-11 series of two games: the start pairs a (side 1) with b (side 2)
// and gives c the bye; a wins, and round 2 pairs c with b, b moving first,
// and gives a the bye. The detail then carries both rounds' rows, the
// standings and the series' length.
TEST_F(PeerUserContestRoundsTest, AKind11SeriesPairsTheSidesAndItsDetailCarriesEveryRound) {
    hold(11, 2, 2);
    send(owner, "0 3810 [S:9~c I:3]");
    EXPECT_TRUE(a.frames.contains(
        frame(QStringLiteral("1 3856 [S:9~c [[S:9~c~1~1 I:1 S:a S:a I:0 I:0 S:b S:b I:0 I:0 B:1 I:3 I:-1 S: S:] "
                             "[S:9~c~1~2 I:1 S:c S:c I:0 I:0 S: S: I:0 I:0 B:1 I:5 I:1 S: S:]]]"))));
    contests.gameEnded({PeerUserContests::kFirstRoom, "a", "W+R"}, links);
    EXPECT_TRUE(a.frames.contains(
        frame(QStringLiteral("1 3856 [S:9~c [[S:9~c~2~1 I:2 S:b S:b I:0 I:0 S:c S:c I:0 I:0 B:1 I:3 I:-1 S: S:] "
                             "[S:9~c~2~2 I:2 S:a S:a I:0 I:0 S: S: I:0 I:0 B:1 I:5 I:1 S: S:]]]"))));
    clear();
    send(owner, "0 3803 [I:0 S:9~c]");
    EXPECT_EQ(owner.frames,
              frames({"1 3804 [I:0 [S:9~c S: I:0 I:0 S:c I:11 I:0 I:1 I:2 S: I:2 I:0 S:100000 S:0 B:0 I:0 S: S: S: S: "
                      "B:0 I:3 I:2 B:1 I:0 I:0 B:0 S: I:2 [I:900 I:30 I:30 I:3] [B:1 B:1 [[I:1 I:10000 I:0]]] "
                      "[S:红方 S:蓝方] [[I:0 []] [I:0 []]] [] "
                      "[[S:a S:a S:1 I:0 I:0 I:2 I:0 I:0 I:0 I:4 I:1 I:0 I:0 I:1] "
                      "[S:b S:b S:2 I:0 I:0 I:0 I:1 I:0 I:0 I:0 I:3 I:0 I:0 I:1] "
                      "[S:c S:c S:1 I:0 I:0 I:1 I:0 I:0 I:0 I:2 I:2 I:0 I:0 I:1]] "
                      "[[S:9~c~1~1 I:1 S:a S:a I:0 I:0 S:b S:b I:0 I:0 B:1 I:5 I:1 S:W+R S:] "
                      "[S:9~c~1~2 I:1 S:c S:c I:0 I:0 S: S: I:0 I:0 B:1 I:5 I:1 S: S:] "
                      "[S:9~c~2~1 I:2 S:b S:b I:0 I:0 S:c S:c I:0 I:0 B:1 I:3 I:-1 S: S:] "
                      "[S:9~c~2~2 I:2 S:a S:a I:0 I:0 S: S: I:0 I:0 B:1 I:5 I:1 S: S:]] []]]"}));
}

// The owner's table of a kind-12 contest: its detail then carries the
// table's rows and user order packages.
TEST_F(PeerUserContestRoundsTest, TheDetailCarriesTheOwnersTableAndItsOrderPackages) {
    hold(12);
    send(owner, "0 3830 [S:9~c I:1 [[[S:a]] [[S:c]] [[S:b]] [[S:]]]]");
    clear();
    send(a, "0 3803 [I:1 S:9~c]");
    ASSERT_EQ(a.frames.size(), 1);
    const TKXGONETSERMessage detail(a.frames.first());
    BodyReader r(detail);
    BodyReader record = r.sequence(1);
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.sequence(35).count(), 2);
    // The order packages: each a list of one list of ids.
    BodyReader orders = record.sequence(36);
    ASSERT_EQ(orders.count(), 4);
    EXPECT_EQ(orders.sequence(0).sequence(0).string(0), "a");
    EXPECT_EQ(orders.sequence(2).sequence(0).string(0), "b");
    EXPECT_TRUE(orders.ok());
}

TEST_F(PeerUserContestRoundsTest, TheOwnersTableOfKind12IsToldToAllAndItsGamesPutOn) {
    hold(12);
    // a meets c on side 1; b, alone on side 2, has a bye.
    send(owner, "0 3830 [S:9~c I:1 [[[S:a]] [[S:c]] [[S:b]] [[S:]]]]");
    expectAll(
        "1 3831 [S:9~c I:1 ["
        "[S:9~c~1~1 I:1 S:a S:a I:0 I:0 S:c S:c I:0 I:0 B:1 I:3 I:-1 S: S:] "
        "[S:9~c~1~2 I:1 S:b S:b I:0 I:0 S: S: I:0 I:0 B:1 I:5 I:1 S: S:]] "
        "[[[S:a]] [[S:c]] [[S:b]] [[S:]]]]");
    // The bye's win is told, then the game of a and c.
    EXPECT_EQ(ops(b).mid(1, 4), (QList<qint32>{3867, 3867, 3867, 3842}));
    EXPECT_EQ(contests.find("9~c")->entrants.at("b").wins, 1);
    clear();
    // One table a round.
    send(owner, "0 3830 [S:9~c I:2 []]");
    EXPECT_EQ(owner.frames, frames({"1 3832 [S:9~c I:17004]"}));
}

TEST_F(PeerUserContestRoundsTest, ALoginIsToldTheContestsAndTheirGamesNotYetDecided) {
    const auto loginFrames = [this] {
        peerlogin::LoginContests state;
        contests.loggedIn(state);
        Link fresh{"u7"};
        peerlogin::sendLoginContests(fresh, std::move(state));
        return fresh.frames;
    };
    hold(12);
    send(owner, "0 3830 [S:9~c I:1 [[[S:a]] [[S:c]] [[S:b]] [[S:]]]]");
    // The base record with its stage, round and whether it is active.
    const auto contest = [](const char* stage) {
        return "[S:9~c S: S:c I:12 I:0 S:2026-12-15 S:20:00 I:3 I:0 B:0 B:0 B:1 I:1 I:0 S: S: B:0 " +
               QString::fromLatin1(stage) + " B:0 B:1 I:19]";
    };
    // The game of a and c goes on; b's bye is decided.
    EXPECT_EQ(loginFrames(),
              QList<QByteArray>{frame("1 3581 [[] [] [] [] [] [] [] [" + contest("I:3 I:1 B:1") +
                                      "] [[S: S:9~c S:9~c~1~1 I:7800 S:a S:a I:1500 I:0 I:0 S:c S:c I:1500 I:0 I:0 "
                                      "B:1 I:3 I:-1 S: S:]]]")});

    // The last game decided, the contest is over and alone.
    contests.gameFrame(c, TKXGONETSERMessage(frame("0 5118 I:7800")), links);
    EXPECT_EQ(loginFrames(),
              QList<QByteArray>{frame("1 3581 [[] [] [] [] [] [] [] [" + contest("I:99 I:1 B:0") + "] []]")});
}

TEST_F(PeerUserContestRoundsTest, APairingTableIsRefusedWithTheCodeOfItsFault) {
    hold(12, 2);
    send(owner, "0 3830 [S:9~c I:2 []]");  // before the start
    EXPECT_EQ(owner.frames, frames({"1 3832 [S:9~c I:17018]"}));
    clear();
    hold(12);
    send(a, "0 3830 [S:9~c I:2 []]");                                       // not the owner
    send(owner, "0 3830 [S:8~x I:2 []]");                                   // no such contest
    send(owner, "0 3830 [S:9~c I:3 []]");                                   // no such mark
    send(owner, "0 3830 [S:9~c I:1 [[[S:a]] [[S:b]] [[]] [[]]]]");          // b is of side 2
    send(owner, "0 3830 [S:9~c I:1 [[[S:a S:a]] [[S:c S:c]] [[]] [[]]]]");  // twice at the tables
    send(owner, "0 3830 [S:9~c I:1 [[[S:a]] [[]] [[]] [[]]]]");             // no game at all
    EXPECT_EQ(a.frames, frames({"1 3832 [S:9~c I:17008]"}));
    EXPECT_EQ(owner.frames, frames({"1 3832 [S:8~x I:17001]", "1 3832 [S:9~c I:17020]", "1 3832 [S:9~c I:17020]",
                                    "1 3832 [S:9~c I:17020]", "1 3832 [S:9~c I:17018]"}));
    EXPECT_TRUE(contests.find("9~c")->pairings.empty());
}

TEST_F(PeerUserContestRoundsTest, ADrawnTableOfKind13PairsTheSidesAndTheRoomsGoWithAManager) {
    hold(13);
    send(owner, "0 3830 [S:9~c I:2 []]");
    expectAll(
        "1 3831 [S:9~c I:2 ["
        "[S:9~c~1~1 I:1 S:a S:a I:0 I:0 S:b S:b I:0 I:0 B:1 I:3 I:-1 S: S:] "
        "[S:9~c~1~2 I:1 S:c S:c I:0 I:0 S: S: I:0 I:0 B:1 I:5 I:1 S: S:]] "
        "[[[S:a S:c]] [[S:b S:]]]]");
    clear();
    send(owner, "0 2020 [S:9~c [I:7800]]");
    send(manager, "0 2020 [S:9~c [I:7801]]");
    EXPECT_EQ(owner.frames, frames({"1 2021 [S:9~c I:17008]"}));
    EXPECT_EQ(manager.frames, frames({"1 2021 [S:9~c I:17018]"}));
    clear();
    send(manager, "0 2020 [S:9~c [I:7800]]");
    ASSERT_EQ(manager.frames.size(), 3) << ops(manager).size();
    EXPECT_EQ(manager.frames.first(), frame("1 2021 [S:9~c I:0]"));
    EXPECT_EQ(manager.frames.at(1), frame("1 3843 [I:0 S:9~c B:1 [S:9~c~1~1]]"));
    EXPECT_EQ(a.frames.first(), frame("1 3843 [I:0 S:9~c B:1 [S:9~c~1~1]]"));
    // The round, the only one, is over with its game gone.
    EXPECT_EQ(ops(a).last(), 3845);
    EXPECT_EQ(contests.find("9~c")->stage, 99);
}

TEST_F(PeerUserContestRoundsTest, TheOwnersStageTextAndEndOnRequest) {
    hold(15);
    send(a, "0 3836 [S:9~c S:note]");
    send(owner, "0 3836 [S:8~x S:note]");
    EXPECT_EQ(a.frames, frames({"1 3838 [I:17008]"}));
    EXPECT_EQ(owner.frames, frames({"1 3838 [I:17001]"}));
    clear();
    send(owner, "0 3836 [S:9~c S:rounds]");
    for (Link* l : {&owner, &a, &b, &c, &manager}) EXPECT_EQ(l->frames, frames({"1 3837 [S:9~c S:rounds]"}));
    clear();
    send(a, "0 3844 S:9~c");
    EXPECT_EQ(a.frames, frames({"1 3846 [S:9~c I:17008]"}));
    clear();
    // The id is the whole body: a Sequence of one is no contest.
    send(manager, "0 3844 [S:9~c]");
    EXPECT_EQ(manager.frames, frames({"1 3846 [S: I:17020]"}));
    clear();
    // A manager ends it; nobody has won a game, so nobody wins.
    send(manager, "0 3844 S:9~c");
    for (Link* l : {&owner, &a, &b, &c, &manager}) EXPECT_EQ(l->frames, frames({"1 3845 [S:9~c S: S: I:1]"}));
    EXPECT_EQ(contests.find("9~c")->stage, 99);
    clear();
    send(owner, "0 3844 S:9~c");
    hold(12);
    send(owner, "0 3844 S:9~c");
    EXPECT_EQ(owner.frames, frames({"1 3846 [S:9~c I:17018]", "1 3846 [S:9~c I:17018]"}));
}

TEST_F(PeerUserContestRoundsTest, AManagerRegistersUsersByNickname) {
    hold(12, 2);
    // An unknown nickname and one already in fail.
    send(manager, "0 3857 [S:9~c I:2 [S:u7 S:zed S:u7]]");
    EXPECT_EQ(manager.frames,
              frames({"1 3858 [S:9~c I:2 I:0 [S:u7] [S:zed S:u7]]", "1 3859 [S:9~c I:2 [S:u7] [S:u7]]"}));
    EXPECT_EQ(a.frames, frames({"1 3859 [S:9~c I:2 [S:u7] [S:u7]]"}));
    EXPECT_EQ(contests.find("9~c")->entrants.at("u7").side, 2);
    clear();
    send(a, "0 3857 [S:9~c I:1 [S:u8]]");
    send(manager, "0 3857 [S:9~c I:3 [S:u8]]");
    send(manager, "0 3857 [S:8~x I:1 [S:u8]]");
    EXPECT_EQ(a.frames, frames({"1 3858 [S:9~c I:1 I:17008 [] [S:u8]]"}));
    EXPECT_EQ(manager.frames, frames({"1 3858 [S:9~c I:3 I:17020 [] [S:u8]]", "1 3858 [S:8~x I:1 I:17001 [] [S:u8]]"}));
    EXPECT_FALSE(contests.find("9~c")->entrants.count("u8"));
}

TEST_F(PeerUserContestRoundsTest, Kind16PairsReadyEntrantsWhileItsGamesAreOn) {
    hold(16);
    send(a, "0 3863 [S:9~c B:1]");
    send(a, "0 3865 [S:9~c B:1]");
    EXPECT_EQ(a.frames, frames({"1 3864 [S:9~c B:1 I:17018]", "1 3866 [S:9~c B:1 I:17008]"}));
    clear();
    send(owner, "0 3865 [S:9~c B:1]");
    for (Link* l : {&owner, &a, &b, &c, &manager}) EXPECT_EQ(l->frames, frames({"1 3866 [S:9~c B:1 I:0]"}));
    clear();
    send(owner, "0 3865 [S:9~c B:1]");
    send(manager, "0 3863 [S:9~c B:1]");
    EXPECT_EQ(owner.frames, frames({"1 3866 [S:9~c B:1 I:17018]"}));
    EXPECT_EQ(manager.frames, frames({"1 3864 [S:9~c B:1 I:17008]"}));
    clear();
    // Ready, then not: told as waiting, then idle.
    send(a, "0 3863 [S:9~c B:1]");
    send(a, "0 3863 [S:9~c B:0]");
    EXPECT_EQ(a.frames, frames({"1 3864 [S:9~c B:1 I:0]", "1 3867 [S:9~c S:a I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:8]",
                                "1 3864 [S:9~c B:0 I:0]", "1 3867 [S:9~c S:a I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:1]"}));
    clear();
    send(b, "0 3863 [S:9~c B:1]");
    send(c, "0 3863 [S:9~c B:1]");
    EXPECT_EQ(a.frames.mid(0, 4), frames({"1 3867 [S:9~c S:b I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:8]",
                                          "1 3867 [S:9~c S:c I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:8]",
                                          "1 3867 [S:9~c S:b I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:3]",
                                          "1 3867 [S:9~c S:c I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:0 I:3]"}));
    EXPECT_EQ(ops(a).value(4), 3842);
    clear();
    send(b, "0 3863 [S:9~c B:1]");
    EXPECT_EQ(b.frames, frames({"1 3864 [S:9~c B:1 I:17004]"}));
    // Stopped: the games run no more.
    clear();
    send(manager, "0 3865 [S:9~c B:0]");
    send(a, "0 3863 [S:9~c B:1]");
    EXPECT_EQ(a.frames, frames({"1 3866 [S:9~c B:0 I:0]", "1 3864 [S:9~c B:1 I:17018]"}));
}

TEST_F(PeerUserContestRoundsTest, AManagerSetsKind16sGameTimesAndCount) {
    hold(16);
    send(manager, "0 3610 [S:9~c S:09:30;20:00]");
    send(manager, "0 3613 [S:9~c I:5]");
    for (Link* l : {&owner, &a, &b, &c, &manager})
        EXPECT_EQ(l->frames, frames({"1 3611 [S:9~c S:09:30;20:00]", "1 3614 [S:9~c I:5]"}));
    EXPECT_EQ(contests.find("9~c")->count, 5);
    clear();
    send(owner, "0 3610 [S:9~c S:]");
    send(manager, "0 3610 [S:9~c S:24:00]");
    send(manager, "0 3610 [S:9~c S:09:30;]");
    send(manager, "0 3613 [S:9~c I:10]");
    send(manager, "0 3613 [S:9~c I:0]");
    send(manager, "0 3613 [S:8~x I:3]");
    EXPECT_EQ(owner.frames, frames({"1 3612 [S:9~c I:17008]"}));
    EXPECT_EQ(manager.frames, frames({"1 3612 [S:9~c I:17020]", "1 3612 [S:9~c I:17020]", "1 3615 [S:9~c I:17010]",
                                      "1 3615 [S:9~c I:17010]", "1 3615 [S:8~x I:17001]"}));
    hold(12);
    clear();
    send(manager, "0 3613 [S:9~c I:3]");
    EXPECT_EQ(manager.frames, frames({"1 3615 [S:9~c I:17018]"}));
}

}  // namespace

}  // namespace peer_user_contest_rounds_test
