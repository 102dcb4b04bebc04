// Seeded random games played through the exports and by GNU Go side by side:
// legality and captured stones must agree, and the core must hold the stones
// of the rules board.

#include "NuvradLibrary.h"
#include "PositionCheck.h"
#include "RandomPlay.h"

#include "GtpEngine.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <array>
#include <memory>
#include <random>

namespace differential_test {

using enginetest::NuvradLibrary;
using testsupport::GtpEngine;

namespace {

// Tries the bare program name first, then the fixed path. A candidate that is not running is
// destroyed before the next is tried, and null tells the caller to skip the test.
std::unique_ptr<GtpEngine> startGnuGo() {
    for (const char* program : {"gnugo", "/usr/games/gnugo"}) {
        auto engine = std::make_unique<GtpEngine>(QString::fromLatin1(program));
        if (engine->isRunning()) return engine;
    }
    return nullptr;
}

// A point keeps x in its low byte and y above it, both counted from 1, while vertex() is given
// coordinates from 0: 0x0304 is x 4, y 3 and is passed on as (3, 2).
QString vertexOf(std::int32_t xy, int size) { return GtpEngine::vertex((xy & 0xFF) - 1, (xy >> 8) - 1, size); }

// Returns a set so that the order of the listing does not matter. A failed command gives the same
// empty set as a colour without stones.
QSet<QString> stonesOf(GtpEngine& gnugo, const QString& colour) {
    const QString list = gnugo.command("list_stones " + colour).value_or(QString());
    const QStringList items = list.split(u' ', Qt::SkipEmptyParts);
    return QSet<QString>(items.begin(), items.end());
}

TEST(DifferentialTest, LegalityAndCapturesAgreeWithGnuGo) {
    std::unique_ptr<GtpEngine> gnugo = startGnuGo();
    if (!gnugo) GTEST_SKIP() << "gnugo is not installed (scripts/setup installs it)";
    NuvradLibrary lib;
    ASSERT_TRUE(lib.loaded()) << lib.error();
    ASSERT_EQ(lib.FirstInitial(), 1);
    // The same calls on an engine state of our own, whose core the test can read.
    auto mirror = std::make_unique<nuvrad::NuvradEngine>();
    ASSERT_EQ(mirror->FirstInitial(), 1);

    struct Game {
        int size;
        unsigned seed;
        int moves;
    };
    // The last number counts steps, take-backs included, so fewer moves than that stand on the
    // board at the end. One GNU Go process and both engine states serve all four games, which is
    // why each game starts by resetting all three.
    for (const Game game : {Game{9, 1, 160}, Game{9, 2, 160}, Game{13, 3, 220}, Game{19, 4, 320}}) {
        const int size = game.size;
        std::mt19937 rng(game.seed);
        ASSERT_TRUE(gnugo->command("boardsize " + QString::number(size)));
        ASSERT_TRUE(gnugo->command("clear_board"));
        ASSERT_EQ(lib.NewEvent(size), 1);
        ASSERT_EQ(mirror->NewEvent(size), 1);
        int captures = 0;
        int restores = 0;
        int move = 0;
        for (int step = 0; step < game.moves; ++step, ++move) {
            // Every thirteenth step is a take-back. At step 12 the moves 0 to 11 have been played
            // and move is 12, so the last mover was white and the stones to come back are black.
            if (move > 0 && step % 13 == 12) {
                // Take the last move back on both sides.
                const QString mover = move % 2 == 1 ? QStringLiteral("black") : QStringLiteral("white");
                const QString other = move % 2 == 1 ? QStringLiteral("white") : QStringLiteral("black");
                const QSet<QString> before = stonesOf(*gnugo, other);
                ASSERT_TRUE(gnugo->command("undo"));
                // Only the other colour is compared, so the mover's own stone leaving the board
                // does not enter the difference.
                const QSet<QString> restored = stonesOf(*gnugo, other) - before;
                std::int32_t count = -1;
                std::array<std::int16_t, 361> points{};
                ASSERT_EQ(lib.UnMove(&count, points.data()), 1);
                QSet<QString> reported;
                for (int i = 0; i < count; ++i) reported.insert(vertexOf(points[static_cast<std::size_t>(i)], size));
                ASSERT_EQ(reported, restored) << "size " << size << " step " << step << " " << mover.toStdString();
                // Added before the mirror's call, which writes into the same count and points.
                restores += count;
                // The mirror has to follow each change made through the library, or the later
                // comparisons would look at different positions.
                ASSERT_EQ(mirror->UnMove(&count, points.data()), 1);
                // The loop header adds one again, so the net change is minus one: 12 becomes 11,
                // and white, whose move was undone, plays next.
                move -= 2;
                continue;
            }
            const int colour = 1 + move % 2;
            const QString name = colour == 1 ? QStringLiteral("black") : QStringLiteral("white");
            const QString opponent = colour == 1 ? QStringLiteral("white") : QStringLiteral("black");

            // Legality of every point for the side to move.
            const QStringList legal =
                gnugo->command("all_legal " + name).value_or(QString()).split(u' ', Qt::SkipEmptyParts);
            const QSet<QString> legalSet(legal.begin(), legal.end());
            std::vector<std::int32_t> ours;
            for (int y = 1; y <= size; ++y) {
                for (int x = 1; x <= size; ++x) {
                    const std::int32_t p = enginetest::xyOf(x, y);
                    const bool canGo = lib.CanGo(p, colour) == 1;
                    // Checked in both directions: a point allowed by one side and refused by the
                    // other fails either way.
                    ASSERT_EQ(canGo, legalSet.contains(vertexOf(p, size)))
                        << "size " << size << " move " << move << " at " << vertexOf(p, size).toStdString();
                    if (canGo) ours.push_back(p);
                }
            }
            // No passes are played, so the game ends here when the side to move has no legal
            // point. The checks after the loop still run.
            if (ours.empty()) break;

            // The lists have just been shown to agree, so GNU Go must accept whichever point is
            // drawn.
            const std::int32_t p = ours[std::uniform_int_distribution<std::size_t>(0, ours.size() - 1)(rng)];
            // Has to be read before the play command, because the captured stones are found as the
            // difference between the two listings.
            const QSet<QString> before = stonesOf(*gnugo, opponent);
            ASSERT_TRUE(gnugo->command("play " + name + " " + vertexOf(p, size)));
            const QSet<QString> removed = before - stonesOf(*gnugo, opponent);

            std::int32_t count = -1;
            std::array<std::int16_t, 361> captured{};
            ASSERT_EQ(lib.SetMove(p, colour, &count, captured.data()), 1);
            QSet<QString> reported;
            for (int i = 0; i < count; ++i) reported.insert(vertexOf(captured[static_cast<std::size_t>(i)], size));
            ASSERT_EQ(reported, removed) << "size " << size << " move " << move;
            captures += count;

            std::int32_t mirrorCount = -1;
            std::array<std::int16_t, 361> mirrorCaptured{};
            ASSERT_EQ(mirror->SetMove(p, colour, &mirrorCount, mirrorCaptured.data()), 1);
            ASSERT_EQ(mirrorCount, count);
            const std::vector<int> core = enginetest::coreColours(mirror->think().core());
            for (int y = 1; y <= size; ++y)
                for (int x = 1; x <= size; ++x) {
                    const auto point = static_cast<nuvrad::XY>(enginetest::xyOf(x, y));
                    const int rules = mirror->board().cell(point);
                    // The core numbers the colours the other way round from the rules board: 1
                    // there must be 2 here, 2 must be 1, and empty is 0 in both. A take-back skips
                    // this comparison, so the position it leaves is covered after the next move.
                    ASSERT_EQ(core[static_cast<std::size_t>(mirror->think().PointToIndex(point))],
                              rules == 0 ? 0 : 3 - rules)
                        << "size " << size << " move " << move;
                }
        }
        // Without a capture and a restored stone, the set comparisons above would only have
        // matched empty sets.
        EXPECT_GT(captures, 0) << "the game should have captured something";
        EXPECT_GT(restores, 0) << "a take-back should have put captured stones back";
        EXPECT_EQ(enginetest::checkConsistent(mirror->think().core()), "");
    }
}

}  // namespace

}  // namespace differential_test
