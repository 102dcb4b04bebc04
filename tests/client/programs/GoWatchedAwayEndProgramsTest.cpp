// A Go game that a third real program watches ends because its players go
// away: the one left claims the game once the wait is over, or the second
// player goes away too. The watcher's room ends the game as it ends any
// other: the game-over line, the winner's result picture (none for a game
// without a result) and the ready button back.

#include "GamesFixture.h"

namespace programs {
namespace go_watched_away_end_programs_test {

constexpr qint64 kAwayWaitMs = 300 * 1000;

struct AwayEnd {
    const char* name;
    bool bothGone;
    // The watcher's log line of the end, and the result picture shown.
    const char* line;
    const char* picture;
};

const AwayEnd kEnds[] = {
    {"TheAbsentWhiteLosesOnTime", false, "白方超时，黑方胜", "Img_RstF_BK"},
    {"BothPlayersGone", true, "双方均已断线，本局无效。", nullptr},
};

class GoWatchedAwayEndProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<AwayEnd> {};

TEST_P(GoWatchedAwayEndProgramsTest, TheWatcherEndsTheGameWithItsResult) {
    const AwayEnd& c = GetParam();
    const QJsonObject rule{{"base", 10}, {"sec", 30},      {"count", 3}, {"road", 9},
                           {"kind", 2},  {"takebacks", 0}, {"colour", 1}};
    const Pairing p = openPaired(kGo, kGoConditions, rule);
    ASSERT_TRUE(p.first);
    Program* watcher = open("u1003", kGo);
    ASSERT_TRUE(watcher);
    ASSERT_TRUE(move(*p.first, p.room, at(2, 2), {p.first, p.second}));
    ASSERT_TRUE(move(*p.second, p.room, at(6, 6), {p.first, p.second}));
    ASSERT_TRUE(enter(*watcher, p.room));

    // White (the second) goes away; then black too, or black's claim after the wait.
    ASSERT_TRUE(p.second->drop());
    if (c.bothGone) {
        ASSERT_TRUE(watcher->waitFor({{"cmd", "widgets"}, {"room", p.room}}, [](const QJsonObject& w) {
            return w.value("controls")
                .toObject()
                .value("Memo_ResultInfo")
                .toObject()
                .value("text")
                .toString()
                .contains(QStringLiteral("断线"));
        }));
        ASSERT_TRUE(p.first->drop());
    } else {
        ASSERT_TRUE(advanceAll({p.first, watcher}, kAwayWaitMs + 1000));
    }
    ASSERT_TRUE(watcher->roomHas(p.room, [](const QJsonObject& r) { return !r.value("watching").toBool(); }))
        << compact(watcher->room(p.room)).toStdString();

    const QString log = watcher->text(p.room, "Memo_ResultInfo");
    EXPECT_TRUE(log.contains(QString::fromUtf8(c.line))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("对局结束"))) << log.toStdString();
    const QJsonObject controls = watcher->controls(p.room);
    const auto shown = [&](const char* name) { return controls.value(name).toObject().value("visible").toBool(); };
    for (const char* picture : {"Img_RstF_BK", "Img_RstF_WT", "Img_RstF_EQ"})
        EXPECT_EQ(shown(picture), c.picture && QLatin1String(picture) == QLatin1String(c.picture)) << picture;
    EXPECT_TRUE(shown("SBtn_GmDRdy"));
    EXPECT_TRUE(controls.value("SBtn_GmDRdy").toObject().value("enabled").toBool());
    EXPECT_FALSE(shown("ShpLabel_DisCont"));
}

INSTANTIATE_TEST_SUITE_P(Ends, GoWatchedAwayEndProgramsTest, ::testing::ValuesIn(kEnds),
                         [](const ::testing::TestParamInfo<AwayEnd>& info) { return std::string(info.param.name); });

}  // namespace go_watched_away_end_programs_test
}  // namespace programs
