// Two real programs of Go, draughts and gomoku play a game in which the room
// owner moves second, the first mover takes some seconds over his move and
// the owner resigns; both ask for another. Paired again, while the owner's
// conditions reach the other, each player stays in the seat he played in,
// with his own clock and the winner's badge beside him, in both programs.

#include "GamesFixture.h"

#include <map>
#include <ostream>

namespace programs {
namespace rematch_seats_programs_test {

// The object names of one seat's name, clock and winner's badge.
struct Seat {
    const char* name;
    const char* clock;
    const char* badge;
};

struct RematchSeatsCase {
    const char* label;
    int game;
    QString dialog;
    QJsonObject rule;  // the owner moves second
    QJsonObject move;  // a first move of the side that moves first
    bool ownerAgreesAsItStands;
    Seat seats[2];
};

void PrintTo(const RematchSeatsCase& c, std::ostream* os) { *os << c.label; }

const RematchSeatsCase kCases[] = {
    {"Go",
     kGo,
     kGoConditions,
     {{"base", 10}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 0}, {"colour", 2}},
     {{"x", 2}, {"y", 2}},
     true,
     {{"Label_BlackName", "Label_BlackTime", "Img_RstF_BK"}, {"Label_WhiteName", "Label_WhiteTime", "Img_RstF_WT"}}},
    {"Draughts",
     kDraughts,
     kDraughtsConditions,
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 2}},
     {{"squares", QJsonArray{32, 28}}},
     false,
     {{"Label_WTName", "SpTm_Wt_AllTm", "Img_RstF_WT"}, {"Label_BKName", "SpTm_BK_AllTm", "Img_RstF_BK"}}},
    {"Gomoku",
     kGomoku,
     kGomokuConditions,
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 2}},
     {{"x", 8}, {"y", 8}},
     false,
     {{"Label_BKName", "SpTm_BK_AllTm", "Img_RstF_BK"}, {"Label_WTName", "SpTm_Wt_AllTm", "Img_RstF_WT"}}},
};

constexpr int kAgreed = 1;

// What one seat shows beside the player's name.
struct Shown {
    QString clock;
    bool badge = false;
    bool operator==(const Shown& o) const { return clock == o.clock && badge == o.badge; }
};

class RematchSeatsProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<RematchSeatsCase> {
protected:
    // The clock and badge shown beside each seated name.
    static std::map<QString, Shown> seats(Program& p, qint32 room, const Seat (&seat)[2]) {
        const QJsonObject c = p.controls(room);
        const auto control = [&c](const char* name) { return c.value(QLatin1String(name)).toObject(); };
        std::map<QString, Shown> shown;
        for (const Seat& s : seat)
            shown[control(s.name).value("text").toString()] = {control(s.clock).value("text").toString(),
                                                               control(s.badge).value("visible").toBool()};
        return shown;
    }
    static std::string describe(const std::map<QString, Shown>& shown) {
        QString out;
        for (const auto& [name, s] : shown)
            out += name + QStringLiteral(": ") + s.clock + (s.badge ? QStringLiteral(" (badge)") : QString()) +
                   QStringLiteral("; ");
        return out.toStdString();
    }
};

TEST_P(RematchSeatsProgramsTest, EachPlayerKeepsHisSeatClockAndBadgeUntilTheNextGame) {
    const RematchSeatsCase& c = GetParam();
    Program* a = open("demo", c.game);
    Program* b = open("u1002", c.game);
    ASSERT_TRUE(a && b);
    for (Program* p : {a, b}) p->call("answer", {{"text", kRematch}, {"answer", kAgreed}});
    Program* owner = nullptr;
    const qint32 room = pair(*a, *b, c.dialog, c.rule, &owner);
    ASSERT_GT(room, 0);
    Program* first = owner == a ? b : a;
    const auto players = {first, owner};
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->room(room).value("ownTurn").toBool(); }, kWaitMs))
        << "the owner moves first";
    // The first mover thinks five seconds: the clocks differ.
    ASSERT_TRUE(advanceAll({owner, first}, 5000));
    ASSERT_TRUE(move(*first, room, c.move, players));
    ASSERT_TRUE(owner->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, players));

    std::map<Program*, std::map<QString, Shown>> atEnd;
    for (Program* p : players) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto shown = seats(*p, room, c.seats);
                return shown.size() == 2 && (shown.begin()->second.badge != std::next(shown.begin())->second.badge);
            },
            kWaitMs))
            << p->user().toStdString() << ": " << describe(seats(*p, room, c.seats));
        atEnd[p] = seats(*p, room, c.seats);
    }
    // The winner's badge is beside the first mover's name, the clocks differ.
    const QString winner = first->user() == "demo" ? QStringLiteral("Demo") : QStringLiteral("Ruoshui");
    for (Program* p : players) {
        const auto& shown = atEnd[p];
        for (const auto& [name, s] : shown) EXPECT_EQ(s.badge, name.startsWith(winner)) << describe(shown);
        EXPECT_NE(shown.begin()->second.clock, std::next(shown.begin())->second.clock) << describe(shown);
    }

    // Paired again: the owner proposes, and once the other is asked both
    // rooms have the pairing.
    ASSERT_TRUE(owner->waitForModal(c.dialog)) << owner->boxes().join('|').toStdString();
    if (c.ownerAgreesAsItStands) {
        ASSERT_TRUE(owner->call("done", {{"result", 1}}).value("ok").toBool());
    } else {
        QJsonObject same = c.rule;
        same.remove("colour");
        ASSERT_TRUE(owner->call("conditions", {{"rule", same}}).value("ok").toBool());
    }
    ASSERT_TRUE(first->waitForModal(c.dialog));
    for (Program* p : players)
        EXPECT_EQ(describe(seats(*p, room, c.seats)), describe(atEnd[p])) << p->user().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Games, RematchSeatsProgramsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RematchSeatsCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace rematch_seats_programs_test
}  // namespace programs
