// Two real programs paired through the test peer: each player's board has
// its own pieces at the foot, and so has the players' column its own name
// and clock, beside its pieces, in every game.

#include "GamesFixture.h"

namespace programs {
namespace {

struct SeatsCase {
    const char* name;
    int game;
    const char* dialog;
    // The proposer's conditions: its own colour moves first.
    QJsonObject rule;
    // The name labels and clocks of the first and the second player's seat.
    const char* firstName;
    const char* firstClock;
    const char* secondName;
    const char* secondClock;
};

class SeatsProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<SeatsCase> {
protected:
    static int y(const QJsonObject& controls, const char* name) {
        return controls.value(QLatin1String(name)).toObject().value("y").toInt(-1);
    }
};

TEST_P(SeatsProgramsTest, EachPlayersNameAndClockSitAtTheFoot) {
    const SeatsCase& c = GetParam();
    const Pairing paired = openPaired(c.game, QString::fromLatin1(c.dialog), c.rule);
    ASSERT_GT(paired.room, 0);
    Program* first = paired.first;
    Program* second = paired.second;
    const qint32 room = paired.room;

    const QJsonObject own[] = {first->controls(room), second->controls(room)};
    EXPECT_GT(y(own[0], c.firstName), y(own[0], c.secondName)) << "the first player's column";
    EXPECT_GT(y(own[0], c.firstClock), y(own[0], c.secondClock)) << "the first player's column";
    EXPECT_GT(y(own[1], c.secondName), y(own[1], c.firstName)) << "the second player's column";
    EXPECT_GT(y(own[1], c.secondClock), y(own[1], c.firstClock)) << "the second player's column";
    // The rule lines of the column take one line each.
    const auto height = [&](const char* name) {
        return own[1].value(QLatin1String(name)).toObject().value("height").toInt(-1);
    };
    if (own[1].contains("Label_LmtmInfo")) {
        const char* step = own[1].contains("Label_StpTmInfo") ? "Label_StpTmInfo" : "Label_SctTmInfo";
        EXPECT_LE(height("Label_LmtmInfo"), height(step)) << "the base-time line";
    }
    second->call("grab", {{"room", room},
                          {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsSeats_") + QLatin1String(c.name) +
                                       QStringLiteral(".png")}});
}

const SeatsCase kSeatsCases[] = {
    {"cchess",
     1,
     "TDlgCCGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     "Label_RedName",
     "SpTm_Rd_AllTm",
     "Label_BlackName",
     "SpTm_BK_AllTm"},
    {"ichess",
     2,
     "TDlgICGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     "Label_WTName",
     "SpTm_Wt_AllTm",
     "Label_BlackName",
     "SpTm_BK_AllTm"},
    {"draughts",
     3,
     "TDlgPDGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     "Label_WTName",
     "SpTm_Wt_AllTm",
     "Label_BKName",
     "SpTm_BK_AllTm"},
    {"gomoku",
     4,
     "TDlgWZQGmConsult",
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
     "Label_BKName",
     "SpTm_BK_AllTm",
     "Label_WTName",
     "SpTm_Wt_AllTm"},
};

INSTANTIATE_TEST_SUITE_P(Games, SeatsProgramsTest, ::testing::ValuesIn(kSeatsCases),
                         [](const ::testing::TestParamInfo<SeatsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
