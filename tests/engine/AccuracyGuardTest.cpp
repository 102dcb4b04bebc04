// The estimate against GNU Go's final status on finished GNU Go self-play
// games (stored with their verdicts by engine_accuracy_report --write): the
// agreement may not fall below what the judgment reached when it was built.

#include "AccuracyMeasure.h"
#include "NuvradLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace accuracy_guard_test {

using enginetest::NuvradLibrary;

namespace {

std::string fixtureText() {
    std::ifstream in(ENGINE_FIXTURE_DIR "/gnugo_games.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Floor {
    double points;
    double deadSets;
};

TEST(AccuracyGuardTest, AgreesWithGnuGoOnFinishedGames) {
    const std::vector<enginetest::FinishedGame> games = enginetest::readGames(fixtureText());
    ASSERT_GE(games.size(), 30u) << "the stored games did not load";
    NuvradLibrary lib;
    ASSERT_TRUE(lib.loaded()) << lib.error();
    ASSERT_EQ(lib.FirstInitial(), 1);
    std::map<int, enginetest::Agreement> bySize;
    for (const enginetest::FinishedGame& g : games) {
        ASSERT_EQ(lib.NewEvent(g.size), 1);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        for (std::size_t m = 0; m < g.moves.size(); ++m) {
            if (g.moves[m] != 0) {
                ASSERT_EQ(lib.SetMove(g.moves[m], m % 2 == 0 ? 1 : 2, &count, captured.data()), 1);
            }
        }
        std::vector<std::int32_t> values(static_cast<std::size_t>(g.size * g.size));
        ASSERT_EQ(lib.CalcTerritory(values.data()), 1);
        std::string owners(values.size(), '.');
        for (std::size_t i = 0; i < values.size(); ++i) owners[i] = enginetest::ownerOf(values[i], g.stones[i]);
        enginetest::addGame(bySize[g.size], g, owners);
    }
    // What the judgment reached on these games (points 97.5, 98.0 and 99.3 in
    // a hundred; eleven games in twelve with GNU Go's dead stones on each
    // size), less two points in a hundred and one game.
    const std::map<int, Floor> floors{{9, {0.955, 0.83}}, {13, {0.96, 0.83}}, {19, {0.973, 0.83}}};
    for (const auto& [size, floor] : floors) {
        const enginetest::Agreement& a = bySize[size];
        EXPECT_GE(a.pointShare(), floor.points) << size << " lines: points agreeing";
        EXPECT_GE(a.deadSetShare(), floor.deadSets) << size << " lines: games with the same dead stones";
    }
}

}  // namespace

}  // namespace accuracy_guard_test
