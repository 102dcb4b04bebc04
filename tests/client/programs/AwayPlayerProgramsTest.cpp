// A player's connection breaks off in the middle of a game, in every game
// where the room waits for him: the other program shows the countdown.
// When the wait runs out it claims the time-out and wins; when the player
// logs in again in a new program within the wait, he finds the game as it
// stands, the other program comes to the front, and play goes on.

#include "GamesFixture.h"

#include "client/net/HallOps.h"

namespace programs {
namespace away_player_programs_test {

constexpr qint64 kAwayWaitMs = 300 * 1000;

QJsonObject goRule() {
    return {{"base", 10}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 2}, {"colour", 1}};
}
QJsonObject draughtsMove(int from, int to) { return {{"squares", QJsonArray{from, to}}}; }

// The games differ in their data only. The first mover proposes; the
// second loses his connection after one move each.
struct AwayCase {
    const char* name;
    int game;
    QString conditions;
    QJsonObject rule;
    const char* countdown;  // the room's disconnection countdown
    QJsonObject moves[3];   // first, second, first again
    const char* lost;       // the result of the absent second's loss; empty: the room shows none
    bool toFront;           // the room brings its program to the front on the return
};

const AwayCase kCases[] = {
    {"Go",
     kGo,
     kGoConditions,
     goRule(),
     "ShpLabel_DisCont",
     {QJsonObject{{"x", 2}, {"y", 2}}, QJsonObject{{"x", 6}, {"y", 6}}, QJsonObject{{"x", 2}, {"y", 6}}},
     "",
     true},
    {"ChineseChess",
     kCChess,
     kCChessConditions,
     rule(600, 0),
     "ShpLabel_DisCont",
     {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2), fromTo(1, 9, 2, 7)},
     "RT+",
     true},
    {"Chess",
     kChess,
     kChessConditions,
     rule(600, 0),
     "ShpLabel_DisCont",
     {squares("e2", "e4"), squares("e7", "e5"), squares("g1", "f3")},
     "WT+",
     true},
    {"Draughts",
     kDraughts,
     kDraughtsConditions,
     rule(600, 0),
     "SpTm_DisCnt",
     {draughtsMove(31, 26), draughtsMove(18, 23), draughtsMove(33, 28)},
     "",
     false},
};

class AwayPlayerProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<AwayCase> {
protected:
    // demo and u1002 paired, one move each, then the second's connection
    // breaks off: the first shows the countdown. An empty pairing when a step failed.
    Pairing playThenDrop() {
        const AwayCase& c = GetParam();
        const Pairing p = openPaired(c.game, c.conditions, c.rule);
        if (!p.first) return {};
        if (!move(*p.first, p.room, c.moves[0], {p.first, p.second}) ||
            !move(*p.second, p.room, c.moves[1], {p.first, p.second}) || !p.second->drop())
            return {};
        if (!countdownShown(*p.first, p.room, true)) {
            ADD_FAILURE() << "no countdown: " << compact(p.first->controls(p.room)).toStdString();
            return {};
        }
        return p;
    }

    bool countdownShown(Program& p, qint32 room, bool shown) {
        const char* name = GetParam().countdown;
        return p.waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            return w.value("controls").toObject().value(name).toObject().value("visible").toBool() == shown;
        });
    }

    int claims() const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == hallops::kOpAwayClaim ? 1 : 0;
        return n;
    }
};

TEST_P(AwayPlayerProgramsTest, TheWaitRunsOutTheRemainingPlayerClaimsAndWins) {
    const Pairing p = playThenDrop();
    ASSERT_TRUE(p.first);
    ASSERT_TRUE(advanceAll({p.first}, kAwayWaitMs - 1000));
    EXPECT_EQ(claims(), 0) << "claimed before the wait was over";
    ASSERT_TRUE(advanceAll({p.first}, 2000));
    ASSERT_TRUE(allOver(p.room, {p.first}));
    EXPECT_EQ(claims(), 1);
    if (*GetParam().lost) {
        EXPECT_EQ(p.first->room(p.room).value("result").toString(), GetParam().lost);
    }
    EXPECT_TRUE(countdownShown(*p.first, p.room, false));
    EXPECT_EQ(p.first->room(p.room).value("moves").toInt(), 2);
}

TEST_P(AwayPlayerProgramsTest, APlayerBackWithinTheWaitFindsTheGameAndPlayGoesOn) {
    const AwayCase& c = GetParam();
    const Pairing p = playThenDrop();
    ASSERT_TRUE(p.first);
    ASSERT_TRUE(advanceAll({p.first}, 60000));
    if (c.toFront) {
        ASSERT_TRUE(p.first->call("minimize").value("minimized").toBool());
    }

    Program* back = open("u1002", c.game);
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->roomHas(p.room, [](const QJsonObject& r) {
        return r.value("playing").toBool() && r.value("moves").toInt() == 2;
    })) << compact(back->room(p.room)).toStdString();
    EXPECT_EQ(back->room(p.room).value("board"), p.first->room(p.room).value("board"));
    EXPECT_TRUE(countdownShown(*p.first, p.room, false));
    if (c.toFront) {
        EXPECT_TRUE(p.first->waitFor({{"cmd", "hall"}}, [](const QJsonObject& h) {
            return !h.value("minimized").toBool();
        })) << "the program stayed minimised";
    }

    ASSERT_TRUE(move(*p.first, p.room, c.moves[2], {p.first, back}));
    EXPECT_EQ(back->room(p.room).value("board"), p.first->room(p.room).value("board"));
    // The wait is over: no claim follows.
    ASSERT_TRUE(advanceAll({p.first, back}, kAwayWaitMs));
    EXPECT_EQ(claims(), 0);
    EXPECT_TRUE(p.first->room(p.room).value("inGame").toBool());
}

INSTANTIATE_TEST_SUITE_P(Games, AwayPlayerProgramsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AwayCase>& info) { return std::string(info.param.name); });

}  // namespace away_player_programs_test
}  // namespace programs
