// The tactical chain judgment: verdicts of known shapes, determinism, and
// agreement with GNU Go on chains with one to three liberties.

#include "NuvradLibrary.h"
#include "RandomPlay.h"

#include "GtpEngine.h"
#include "engine/Core.h"
#include "engine/CoreStateGuard.h"
#include "engine/NuvradEngine.h"
#include "engine/TacticalReader.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace tactics_test {

using namespace nuvrad;
using enginetest::xyOf;
using testsupport::GtpEngine;

namespace {

// Coordinates start at 1 and y counts down from the top, so on nine lines C3 is x 3, y 7. The core
// numbers its colours the other way round: white is 1 and black is 2 there.
struct Stone {
    int x, y, colour;  // exported colours: 1 black, 2 white
};

// An engine with a started game of its own, so two positions in one test keep separate boards.
// Tests place stones through the engine's move entry and then work on the core directly.
class Position {
public:
    // A level of 0 means no SetLevel call, so the engine keeps the level it starts with. Any other
    // level is set before NewEvent opens the game.
    explicit Position(int size, int level = 0) : size_(size) {
        EXPECT_EQ(engine_->FirstInitial(), 1);
        if (level != 0) {
            EXPECT_EQ(engine_->SetLevel(static_cast<std::uint32_t>(level)), 1);
        }
        EXPECT_EQ(engine_->NewEvent(size), 1);
    }
    bool play(int x, int y, int colour) { return engine_->SetMove(xyOf(x, y), colour, &count_, captured_.data()) == 1; }
    // The assertion ends only this function when a stone is refused. The calling test is marked
    // failed but runs on with the stones placed so far.
    void playAll(const std::vector<Stone>& stones) {
        for (const Stone& s : stones) ASSERT_TRUE(play(s.x, s.y, s.colour)) << s.x << "," << s.y;
    }
    // A reference into the engine's own state, not a copy: tests write fields such as SideToMove
    // through it and the next judgment sees them.
    Core& core() { return const_cast<Core&>(engine_->think().core()); }
    int index(int x, int y) const { return engine_->think().PointToIndex(static_cast<XY>(xyOf(x, y))); }
    // The cell value is 0 on an empty point and otherwise the id of the chain standing there.
    int chainAt(int x, int y) { return core().position().CoreBoard[index(x, y)]; }
    // Meant for points with a stone. On an empty point the id is 0 and entry 0 of the flags would
    // be read, which belongs to no chain.
    std::uint8_t flagsAt(int x, int y) { return core().position().header.ChainFlags[chainAt(x, y)]; }
    NuvradEngine& engine() { return *engine_; }
    int size() const { return size_; }

private:
    int size_;
    std::unique_ptr<NuvradEngine> engine_ = std::make_unique<NuvradEngine>();
    std::int32_t count_ = 0;
    // Room for 19 x 19 points. Both this and the count are handed to SetMove on each move, and no
    // test here reads them.
    std::array<std::int16_t, 361> captured_{};
};

TEST(TacticsTest, EmptyBoardFreesEveryId) {
    Position pos(19);
    pos.core().JudgeChains();
    const auto& h = pos.core().position().header;
    // Entry 0 of ChainStones is used as the upper bound of the ids rather than as a stone count,
    // and the loop stops before LoneIdFirst.
    for (int id = 1; id <= h.ChainStones[0] && id < LoneIdFirst; ++id) EXPECT_EQ(h.ChainFlags[id], FlagsFree) << id;
}

// The high nibble of the flags is the verdict on the attack, the low one on the defence: 1 works,
// F fails, 3 in the high nibble is a ko. So 0x1F is a chain that is taken even if its owner moves
// first, and 0x11 one that whoever moves first decides.
struct Shape {
    const char* name;
    std::vector<Stone> stones;
    int x, y;            // a stone of the chain judged
    std::uint8_t flags;  // both nibbles, or
    std::uint8_t mask;   // the bits that are checked
};

// A mask of 0xF0 checks the attack alone. The ladder and the net expect 0x10 under it, so 0x11 and
// 0x1F would both pass there, while 0xF1 would fail.
TEST(TacticsTest, ShapesGetTheirVerdicts) {
    const std::vector<Shape> shapes = {
        {"four liberties: safe without reading", {{5, 5, 2}, {5, 6, 2}}, 5, 5, 0xF1, 0xFF},
        {"two stones in atari that cannot extend",
         {{4, 5, 1}, {4, 6, 1}, {6, 5, 1}, {6, 6, 1}, {5, 7, 1}, {4, 4, 1}, {6, 4, 1}, {5, 3, 1}, {5, 5, 2}, {5, 6, 2}},
         5,
         5,
         0x1F,
         0xFF},
        {"a stone in atari that escapes into the open", {{4, 5, 1}, {6, 5, 1}, {5, 6, 1}, {5, 5, 2}}, 5, 5, 0x11, 0xFF},
        {"ladder to the edge", {{4, 5, 1}, {5, 4, 1}, {5, 5, 2}, {6, 6, 1}}, 5, 5, 0x10, 0xF0},
        {"net: the stone cannot run past the diagonal block",
         {{4, 5, 1}, {5, 4, 1}, {6, 6, 1}, {5, 5, 2}, {7, 7, 2}},
         5,
         5,
         0x10,
         0xF0},
        {"snapback: taking the thrown-in stone loses the takers",
         {{1, 1, 1}, {1, 3, 1}, {2, 3, 1}, {3, 2, 1}, {4, 1, 1}, {2, 2, 2}, {1, 2, 2}, {3, 1, 2}},
         1,
         1,
         0xF1,
         0xFF},
        {"an edge stone with three liberties and room to run along the edge",
         {{1, 1, 1},
          {2, 1, 2},
          {3, 1, 2},
          {9, 1, 1},
          {4, 2, 1},
          {5, 2, 1},
          {6, 2, 2},
          {7, 2, 2},
          {3, 3, 1},
          {6, 3, 1},
          {9, 3, 2},
          {4, 4, 2},
          {7, 4, 1},
          {1, 5, 1},
          {3, 5, 2},
          {5, 5, 2},
          {6, 5, 1},
          {7, 5, 1},
          {1, 9, 2}},
         1,
         5,
         0xF0,
         0xF0},
        {"ko: the only liberty is the ko point",
         {{3, 4, 1}, {2, 5, 1}, {3, 6, 1}, {4, 4, 2}, {5, 5, 2}, {4, 6, 2}, {4, 5, 1}, {3, 5, 2}},
         3,
         5,
         0x30,
         0xF0},
    };
    for (const Shape& s : shapes) {
        // A new board for each shape, since stones left from the one before would change liberties
        // and verdicts.
        Position pos(9);
        pos.playAll(s.stones);
        pos.core().JudgeChains();
        EXPECT_EQ(pos.flagsAt(s.x, s.y) & s.mask, s.flags)
            << s.name << ": flags " << std::hex << int(pos.flagsAt(s.x, s.y));
    }
}

TEST(TacticsTest, AChainFacingTheStoneAcrossALibertyKeepsItFromTheEnclosureVerdict) {
    // Black's stone at (1,7) can be taken; its one contact, white's two
    // stones below, is dead and larger, but white's stone at (1,5) faces it
    // across the liberty (1,6) and is not dead: the stone is not enclosed.
    Position pos(9);
    pos.playAll({{1, 5, 2}, {1, 7, 1}, {1, 8, 2}, {2, 8, 1}, {1, 9, 2}});
    pos.core().JudgeChains();
    // These two assertions check the premises. If either contact were judged otherwise, the stone
    // could miss the 0x81 verdict for another reason and the test would prove nothing.
    ASSERT_NE(pos.flagsAt(1, 8) & FlagDead, 0) << "the contact below is dead";
    ASSERT_EQ(pos.flagsAt(1, 5) & FlagDead, 0) << "the stone across the liberty is not";
    EXPECT_NE(pos.flagsAt(1, 7), 0x81) << "0x81: every short-of-liberty neighbour dead and larger";
    // The two high bits of the attack nibble are clear when the attack works and set when it
    // fails: 0x1F & 0xC0 is 0, but 0xF1 & 0xC0 is 0xC0.
    EXPECT_EQ(pos.flagsAt(1, 7) & 0xC0, 0) << "the attack on the stone succeeds, as the sweep asks";
}

TEST(TacticsTest, InvalidatingAroundAPointReachesTheChainsAcrossALiberty) {
    // White's stone at (5,3), with three liberties, faces black's stone at
    // (5,5) across (5,4); of the two only (5,5) lies near (5,6).
    Position pos(9);
    pos.playAll({{5, 2, 1}, {5, 3, 2}, {5, 5, 1}});
    pos.core().JudgeChains();
    const std::uint8_t before = pos.flagsAt(5, 3);
    // Invalidation clears the two low bits of each nibble. If they were all clear already, the
    // comparison below would hold even with nothing invalidated.
    ASSERT_NE(before & 0x33, 0) << "a verdict that invalidation changes";
    pos.core().InvalidateAround(pos.index(5, 6));
    // The mask keeps the two high bits of each nibble, so 0xF1 would become 0xC0 and 0x11 would
    // become 0.
    EXPECT_EQ(pos.flagsAt(5, 3), before & 0xCC);
}

TEST(TacticsTest, AMoveReReadsItsNeighboursOnlyAtTheDefaultLevel) {
    const std::vector<Stone> stones = {{4, 5, 1}, {5, 4, 1}, {5, 5, 2}, {8, 8, 2}};
    for (int level : {7, 3}) {
        // The case named 7 leaves the engine's level alone, and the case named 3 calls SetLevel
        // with 2, one less than its name.
        Position pos(9, level == 7 ? 0 : level - 1);
        pos.playAll(stones);
        Core& core = pos.core();
        core.JudgeChains();
        // At this point the stone still has two liberties, (6,5) and (5,6). Black's move at (6,5)
        // leaves only (5,6), so a verdict read afresh must differ from this one.
        const std::uint8_t before = pos.flagsAt(5, 5);
        // Black (core colour 2) takes the stone's second liberty.
        ASSERT_TRUE(core.PlayAndRejudge(pos.index(6, 5), 2));
        EXPECT_EQ(core.tactics().JudgedMover, 2);
        const std::uint8_t after = pos.flagsAt(5, 5);
        if (level == 7) {
            // The shift leaves the attack nibble, where 1 means that the capture works.
            EXPECT_EQ(after >> 4, 1) << "re-read in atari: the capture works, flags " << std::hex << int(after);
            // A decided defence, 1 or F, has at least one of these bits set. A nibble that was
            // only invalidated has both clear, so this tells a new reading from a wiped one.
            EXPECT_NE(after & 0x03, 0);
            EXPECT_NE(after, before);
        } else {
            EXPECT_EQ(after, before) << "only the chain of the move is read again";
        }
        EXPECT_NE(pos.flagsAt(6, 5), 0) << "the moved chain is judged";
    }
}

TEST(TacticsTest, RejudgingAfterARefusedMoveChangesNothing) {
    Position pos(9);
    pos.playAll({{5, 5, 1}});
    const BoardCells board = pos.core().position().CoreBoard;
    // The point is occupied, so the move must be refused. The whole board is compared afterwards,
    // because a refusal must not leave a half-made move behind.
    EXPECT_FALSE(pos.core().PlayAndRejudge(pos.index(5, 5), 1));
    EXPECT_EQ(pos.core().position().CoreBoard, board);
}

struct FollowUpCase {
    const char* name;
    std::vector<Stone> stones;
    int x, y;                                  // the candidate
    // The order counts: the suggestions are compared one by one, in the sequence in which they are
    // produced.
    std::vector<std::array<int, 3>> expected;  // x, y, kind A (1) or B (0)
};

// The second and third cases differ by one stone. With white at (10,17) the black stone's only
// liberty is the candidate (10,19) and nothing is suggested; without it the stone has two
// liberties and both first-line neighbours come out, the right one first.
TEST(EdgeFollowUpsTest, FirstLineCandidatesSuggestTheirNeighbours) {
    // The side to move is white (core colour 1); black stones are the opponent's.
    const std::vector<FollowUpCase> cases = {
        {"a corner point", {{1, 2, 1}}, 1, 1, {}},
        {"the stone above in atari", {{10, 18, 1}, {9, 18, 2}, {11, 18, 2}, {10, 17, 2}}, 10, 19, {}},
        {"the stone above with two liberties between two strong stones",
         {{10, 18, 1}, {9, 18, 2}, {11, 18, 2}},
         10,
         19,
         {{11, 19, 1}, {9, 19, 1}}},
        {"two to the left is off the board", {{2, 18, 1}, {3, 18, 2}, {4, 18, 1}}, 2, 19, {{3, 19, 1}}},
        {"off the first line", {{10, 17, 1}}, 10, 18, {}},
    };
    for (const FollowUpCase& c : cases) {
        Position pos(19);
        pos.playAll(c.stones);
        Core& core = pos.core();
        // Set by hand so that the result does not depend on which colour was placed last; the
        // cases end with stones of either colour.
        core.position().SideToMove = 1;
        Pattern pattern{};
        // The follow-ups are worked out from the pattern around the candidate, so it has to be
        // loaded first, and from the same point.
        ASSERT_TRUE(core.LoadPattern(pos.index(c.x, c.y), pattern));
        FollowUps out;
        core.EdgeFollowUps(pos.index(c.x, c.y), pattern, out);
        // An assertion rather than an expectation, because the loop below indexes the expected
        // list by the produced count and would run past its end if the counts differed.
        ASSERT_EQ(out.count, static_cast<int>(c.expected.size())) << c.name;
        for (int i = 0; i < out.count; ++i) {
            const auto& e = c.expected[static_cast<std::size_t>(i)];
            const std::uint16_t kind = e[2] ? FollowUps::KindA : FollowUps::KindB;
            // A word holds the point index and the kind bit together, so one comparison checks
            // both the place and the kind.
            EXPECT_EQ(out.words[static_cast<std::size_t>(i)], pos.index(e[0], e[1]) | kind) << c.name << " " << i;
        }
    }
}

// Stones of a seeded random game, for the determinism and agreement tests.
std::vector<Stone> randomGame(int size, int moves, unsigned seed) {
    // A scratch board that only decides which moves are legal. The caller gets the list of stones
    // and replays it on boards of its own.
    Position pos(size);
    std::mt19937 rng(seed);
    std::vector<Stone> game;
    for (int i = 0; i < moves; ++i) {
        // The colour follows the loop counter, not the number of accepted moves, so after a
        // skipped turn the same colour can stand twice in a row in the list.
        const int colour = 1 + i % 2;
        const std::int32_t p = enginetest::randomLegalPoint(pos.engine(), size, colour, rng);
        // The point packs x in the low byte and y above it. Coordinates start at 1, so 0 can stand
        // for no point found. Such a turn is skipped, and the game may come out shorter than
        // asked.
        if (p == 0 || !pos.play(p & 0xFF, p >> 8, colour)) continue;
        // Only accepted moves are recorded, so a replay in this order on an empty board of the
        // same size meets the same positions.
        game.push_back({p & 0xFF, p >> 8, colour});
    }
    return game;
}

// The liberties of the string a stone at p makes, counted on the board
// cells alone: enemy strings left without a liberty are taken off first.
int libertiesAfter(const BoardCells& cells, int p, int colour) {
    BoardCells b = cells;
    // The colour itself serves as the chain id of the new stone. Strings are followed by colour
    // and not by id, so the stone joins its friends whatever ids they carry.
    b[p] = static_cast<std::uint8_t>(colour);
    // Empty and off-board cells both give 0, which matches neither colour, so a string never grows
    // across them.
    auto colourAt = [&](int q) {
        const std::uint8_t v = b[q];
        return (v == 0 || v == OffBoard) ? 0 : chainColour(v);
    };
    auto string = [&](int from) {
        std::vector<int> stones{from};
        std::vector<bool> in(LastPoint + 1);
        in[static_cast<std::size_t>(from)] = true;
        // The list grows while it is walked, and each stone added is visited in turn until no new
        // neighbour turns up. The walk goes by index because push_back may move the elements and
        // invalidate iterators.
        for (std::size_t i = 0; i < stones.size(); ++i)
            for (int d : {-1, 1, -GridWidth, GridWidth}) {
                const int q = stones[i] + d;
                if (isGridPoint(q) && !in[static_cast<std::size_t>(q)] && colourAt(q) == colourAt(from)) {
                    in[static_cast<std::size_t>(q)] = true;
                    stones.push_back(q);
                }
            }
        return stones;
    };
    auto liberties = [&](const std::vector<int>& stones) {
        std::vector<bool> counted(LastPoint + 1);
        int n = 0;
        for (int s : stones)
            for (int d : {-1, 1, -GridWidth, GridWidth}) {
                const int q = s + d;
                // An empty point touching two stones of the string is one liberty, so points
                // already counted are skipped.
                if (isGridPoint(q) && b[q] == 0 && !counted[static_cast<std::size_t>(q)]) {
                    counted[static_cast<std::size_t>(q)] = true;
                    ++n;
                }
            }
        return n;
    };
    for (int d : {-1, 1, -GridWidth, GridWidth}) {
        const int q = p + d;
        // 3 - colour is the other side: 1 becomes 2 and 2 becomes 1.
        if (!isGridPoint(q) || colourAt(q) != 3 - colour) continue;
        const std::vector<int> enemy = string(q);
        // The cells of a captured string become empty before the new string is counted, so they
        // add to its liberties. If that string also touches p from another side, its cells read as
        // empty there and it is passed over.
        if (liberties(enemy) == 0)
            for (int s : enemy) b[s] = 0;
    }
    // May be 0 for a move that captures nothing and has no room. The test compares the count only
    // where the core calls the move legal.
    return liberties(string(p));
}

TEST(TacticsTest, ATriedMoveCountsTheLibertiesOfTheStringItMakes) {
    // Every legal point of dense random games, both colours: joins of
    // several strings, captures and lone stones all come up.
    int joins = 0;
    for (const auto& [size, moves, seed] : {std::tuple{19, 200, 3u}, std::tuple{13, 110, 8u}, std::tuple{9, 60, 21u}}) {
        Position pos(size);
        pos.playAll(randomGame(size, moves, seed));
        Core& core = pos.core();
        const BoardCells before = core.position().CoreBoard;
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            // Passes over stones and off-board cells alike, since both are non-zero.
            if (before[p] != 0) continue;
            for (int colour : {1, 2}) {
                const TrialResult r = core.TryMove(p, colour);
                // Checked before the outcome is looked at, so refused moves must leave the board
                // alone too.
                ASSERT_TRUE(core.position().CoreBoard == before) << "a tried move leaves the board, point " << p;
                if (r.outcome != TrialOutcome::Legal) continue;
                EXPECT_EQ(r.liberties, libertiesAfter(before, p, colour))
                    << size << " lines, point " << p << ", colour " << colour;
                int friends = 0;
                for (int d : {-1, 1, -GridWidth, GridWidth})
                    friends += before[p + d] != 0 && before[p + d] != OffBoard && chainColour(before[p + d]) == colour;
                joins += friends >= 2;
            }
        }
    }
    // Without this the test could pass on games that hardly ever reach the hard case, where the
    // liberties of several neighbours have to be merged.
    EXPECT_GT(joins, 50) << "the games give joins of several strings";
}

TEST(TacticsTest, CopyIfChangedLeavesTheBytesACopyLeaves) {
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const std::size_t n : {std::size_t{1}, std::size_t{31}, std::size_t{4096}, std::size_t{17656}}) {
        // -1 stands for no difference at all. The others put one differing byte at the start, next
        // to it, in the middle or at the end; for 31 bytes these are 0, 1, 15 and 30.
        for (int differAt : {-1, 0, 1, static_cast<int>(n) / 2, static_cast<int>(n) - 1}) {
            if (differAt >= static_cast<int>(n)) continue;
            // One extra byte on either side of the n that are copied. It also makes the copied
            // part begin at an odd offset, so a copy working in larger blocks has to cope with
            // unaligned data.
            std::vector<unsigned char> from(n + 2);
            for (auto& c : from) c = static_cast<unsigned char>(byte(rng));
            std::vector<unsigned char> to = from;
            // The complement can never equal the source byte, so a copy that strays by one byte at
            // either end shows in the final comparison.
            to.front() = static_cast<unsigned char>(~from.front());  // outside the part
            to.back() = static_cast<unsigned char>(~from.back());
            // The + 1 steps over the front byte. XOR with a non-zero value always changes the
            // byte, whatever the random data holds.
            if (differAt >= 0) to[static_cast<std::size_t>(differAt) + 1] ^= 0x5A;
            std::vector<unsigned char> expected = to;
            std::memcpy(expected.data() + 1, from.data() + 1, n);
            copyIfChanged(to.data() + 1, from.data() + 1, n);
            EXPECT_EQ(to, expected) << n << " bytes, differing at " << differAt;
        }
    }
}

TEST(TacticsTest, AGuardPutsBackThePositionAMoveChanged) {
    // The move is appended to the record and changes the board; the guard
    // puts back every byte of the position.
    Position pos(13);
    pos.playAll(randomGame(13, 40, 4));
    Core& core = pos.core();
    const auto before = std::make_unique<CorePosition>(core.position());
    {
        // The inner block sets the guard's lifetime: the position is put back when the guard is
        // destroyed at the closing brace. An assertion failing inside leaves the block too, so the
        // destructor still runs.
        const CoreStateGuard guard(core);
        // Looks for the first empty point row by row, going from x 13 to x 1 of the next row. At
        // most 40 stones stand on 169 points, so one is always found.
        int x = 1;
        int y = 1;
        while (core.position().CoreBoard[pos.index(x, y)] != 0) x = x == 13 ? (++y, 1) : x + 1;
        ASSERT_TRUE(pos.play(x, y, 1));
        // Shows that the position really differs before the guard acts; otherwise the byte
        // comparison below would pass with a guard that does nothing.
        ASSERT_NE(core.position().MoveRecordLength, before->MoveRecordLength);
    }
    EXPECT_EQ(std::memcmp(&core.position(), before.get(), sizeof(CorePosition)), 0);
}

TEST(TacticsTest, SameStonesSameOrderSameLevelGiveTheSameVerdicts) {
    // Level 0 leaves the engine at its own level, so the default is covered as well as two levels
    // set explicitly.
    for (int level : {1, 3, 0}) {
        const std::vector<Stone> game = randomGame(13, 90, 11);
        Position a(13, level);
        Position b(13, level);
        a.playAll(game);
        b.playAll(game);
        a.core().JudgeChains();
        b.core().JudgeChains();
        EXPECT_EQ(a.core().position().header.ChainFlags, b.core().position().header.ChainFlags) << level;
    }
}

TEST(TacticsTest, VerdictsDoNotDependOnTheSideToMove) {
    const std::vector<Stone> game = randomGame(13, 90, 5);
    Position a(13);
    Position b(13);
    a.playAll(game);
    b.playAll(game);
    // Flips 1 and 2 on one board only. The stones and their order are the same on both, so a
    // difference in the flags can only come from this field.
    b.core().position().SideToMove = static_cast<std::uint8_t>(3 - a.core().position().SideToMove);
    a.core().JudgeChains();
    b.core().JudgeChains();
    EXPECT_EQ(a.core().position().header.ChainFlags, b.core().position().header.ChainFlags);
}

TEST(TacticsTest, JudgmentLeavesThePositionAsFound) {
    const std::vector<Stone> game = randomGame(19, 160, 3);
    Position pos(19);
    pos.playAll(game);
    // A full copy taken before the judgment; a reference would follow the changes and compare the
    // position with itself.
    const CorePosition before = pos.core().position();
    const JudgeStats stats = pos.core().JudgeChains();
    // At least one reading must have taken place, or the comparisons below would say nothing about
    // moves being tried and taken back.
    EXPECT_GT(stats.readings, 0);
    EXPECT_LE(stats.largestTree, reading::TreeCapacity) << "the reading tree stays in its area";
    const CorePosition& after = pos.core().position();
    // The flags are left out of the comparison because they are what the judgment writes. Cells,
    // liberties, stone counts, ko point and move colours must come back unchanged.
    EXPECT_EQ(after.CoreBoard, before.CoreBoard);
    EXPECT_EQ(after.header.ChainLibs, before.header.ChainLibs);
    EXPECT_EQ(after.header.ChainStones, before.header.ChainStones);
    EXPECT_EQ(after.header.KoPoint, before.header.KoPoint);
    EXPECT_EQ(after.MoveColour, before.MoveColour);
}

TEST(TacticsTest, RejudgingOneChainComposesItsFlags) {
    Position empty(9);
    EXPECT_EQ(empty.core().RejudgeChain(5), FlagsRejudge) << "no chain with that id";

    Position lost(9);
    lost.playAll(
        {{4, 5, 1}, {4, 6, 1}, {6, 5, 1}, {6, 6, 1}, {5, 7, 1}, {4, 4, 1}, {6, 4, 1}, {5, 3, 1}, {5, 5, 2}, {5, 6, 2}});
    // The verdict is both returned and stored with the chain, and the two must agree. Here 0x1F
    // joins an attack that works, 1, with a defence that fails, F.
    EXPECT_EQ(lost.core().RejudgeChain(lost.chainAt(5, 5)), 0x1F);
    EXPECT_EQ(lost.flagsAt(5, 5), 0x1F);

    Position runs(9);
    runs.playAll({{4, 5, 1}, {6, 5, 1}, {5, 6, 1}, {5, 5, 2}});
    const BoardCells board = runs.core().position().CoreBoard;
    // In atari but able to run: the attack nibble and the defence nibble are both 1. The reading
    // must also leave the cells as they were.
    EXPECT_EQ(runs.core().RejudgeChain(runs.chainAt(5, 5)), 0x11);
    EXPECT_EQ(runs.core().position().CoreBoard, board);
}

// GNU Go's answer to "attack"/"defend": 1 success, 0 failure, -1 ko or error.
int gnuGoVerdict(GtpEngine& gnugo, const QString& command, const QString& vertex) {
    const std::optional<QString> answer = gnugo.command(command + " " + vertex);
    if (!answer) return -1;
    // A successful answer carries a move after the code, as in "1 E5", so only the first word is
    // compared.
    const QString first = answer->section(u' ', 0, 0);
    if (first == u"0") return 0;
    return first == u"1" ? 1 : -1;
}

// A nibble as a decided verdict: 1 success, 0 failure, -1 ko or undecided.
int ourVerdict(int nibble) {
    // Given 0x1F, the high nibble yields 1 and the low nibble 0. The 3 of a ko and the 0 of an
    // invalidated nibble both yield -1 and drop out of the comparison.
    if (nibble == 1) return 1;
    return nibble == 0xF ? 0 : -1;
}

// The share of decided results on which the judgment and GNU Go agree;
// the test fails below what was measured when it was written.
constexpr double AgreementFloor = 0.975;
// The same for the move evaluation's escapes (41 of 42 when written) and
// captures (37 of 49).
constexpr double EscapeAgreementFloor = 0.95;
// 37 of 49 is about 0.755. With 49 captures compared, 35 agreements still pass at 0.714, and 34
// fail at 0.694.
constexpr double CaptureAgreementFloor = 0.7;

// Running totals over many boards. Only pairs in which both sides reached a decision are counted,
// so compared can stay 0 and must be checked before dividing by it.
struct Agreement {
    int compared = 0;
    int agreed = 0;
};

// Compares the verdicts of every chain with one to three liberties with GNU
// Go's attack and, where the attack works, defence reading of the same board.
void compareWithGnuGo(Position& pos, GtpEngine& gnugo, Agreement& out) {
    pos.core().JudgeChains();
    const int size = pos.size();
    const auto& h = pos.core().position().header;
    std::vector<int> seen;
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const int id = pos.chainAt(x, y);
            // Ids from LoneIdFirst on are left out of this comparison, as are chains with more
            // than three liberties.
            if (id == 0 || id >= LoneIdFirst || h.ChainLibs[id] < 1 || h.ChainLibs[id] > 3) continue;
            // A chain is met once for each of its stones; the first one in reading order names it
            // to GNU Go and the rest are skipped.
            if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
            seen.push_back(id);
            // The vertex helper counts from 0, the positions here from 1.
            const QString vertex = GtpEngine::vertex(x - 1, y - 1, size);
            const int attack = gnuGoVerdict(gnugo, QStringLiteral("attack"), vertex);
            const int ours = ourVerdict(h.ChainFlags[id] >> 4);
            if (attack >= 0 && ours >= 0) {
                ++out.compared;
                out.agreed += attack == ours;
            }
            // Defence is only a question where GNU Go's attack works; after a failure, a ko or an
            // error there is nothing to compare. One chain can therefore add two results to the
            // total, or one, or none.
            if (attack != 1) continue;
            const int defend = gnuGoVerdict(gnugo, QStringLiteral("defend"), vertex);
            const int oursDefence = ourVerdict(h.ChainFlags[id] & 0x0F);
            if (defend >= 0 && oursDefence >= 0) {
                ++out.compared;
                out.agreed += defend == oursDefence;
            }
        }
    }
}

// GNU Go in GTP mode, or none when it is not installed. A fixed seed keeps
// its own games the same from run to run.
std::unique_ptr<GtpEngine> startGnuGo() {
    // The bare name relies on the program search path; the second entry covers an installation in
    // a directory outside it.
    for (const char* program : {"gnugo", "/usr/games/gnugo"}) {
        auto gnugo = std::make_unique<GtpEngine>(QString::fromLatin1(program),
                                                 QStringList{QStringLiteral("--mode"), QStringLiteral("gtp"),
                                                             QStringLiteral("--seed"), QStringLiteral("1")});
        if (gnugo->isRunning()) return gnugo;
    }
    return nullptr;
}

// The seeded random game of `seed` on both boards.
void replayRandomGame(unsigned seed, Position& pos, GtpEngine& gnugo) {
    const int size = pos.size();
    const std::vector<Stone> game = randomGame(size, size == 9 ? 50 : 100, seed);
    // The assertions end only this function, so both boards stop at the same move when either
    // engine refuses one, and the calling test goes on.
    ASSERT_TRUE(gnugo.command(QStringLiteral("boardsize %1").arg(size)));
    ASSERT_TRUE(gnugo.command(QStringLiteral("clear_board")));
    for (const Stone& s : game) {
        ASSERT_TRUE(pos.play(s.x, s.y, s.colour));
        const QString name = s.colour == 1 ? QStringLiteral("black") : QStringLiteral("white");
        ASSERT_TRUE(gnugo.command("play " + name + " " + GtpEngine::vertex(s.x - 1, s.y - 1, size)));
    }
}

TEST(TacticsTest, VerdictsAgreeWithGnuGo) {
    std::unique_ptr<GtpEngine> gnugo = startGnuGo();
    if (!gnugo) GTEST_SKIP() << "gnugo is not installed (scripts/setup installs it)";

    Agreement total;
    // Seeded random games.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        // Odd seeds play on nine lines and even seeds on thirteen, four games of each size.
        Position pos(seed % 2 ? 9 : 13);
        replayRandomGame(seed, pos, *gnugo);
        compareWithGnuGo(pos, *gnugo, total);
    }
    // Games GNU Go plays against itself, judged every ten moves.
    ASSERT_TRUE(gnugo->command(QStringLiteral("level 0")));
    for (int game = 0; game < 2; ++game) {
        Position pos(9);
        ASSERT_TRUE(gnugo->command(QStringLiteral("boardsize 9")));
        ASSERT_TRUE(gnugo->command(QStringLiteral("clear_board")));
        // A different first stone for each game, so that the two games do not start from the same
        // position.
        ASSERT_TRUE(gnugo->command(game == 0 ? QStringLiteral("play black E5") : QStringLiteral("play black C3")));
        // C3 lies on the third row from the bottom, which is y 7 of 9 counted from the top. E5 is
        // the centre and reads the same from both ends.
        ASSERT_TRUE(pos.play(game == 0 ? 5 : 3, game == 0 ? 5 : 7, 1));
        for (int move = 1; move < 60; ++move) {
            // Black's first stone is already down, so move 1 belongs to white and the odd moves
            // are colour 2.
            const int colour = move % 2 ? 2 : 1;
            const std::optional<QString> answer =
                gnugo->command(colour == 1 ? QStringLiteral("genmove black") : QStringLiteral("genmove white"));
            ASSERT_TRUE(answer);
            int x = 0;
            int y = 0;
            if (!GtpEngine::parseVertex(*answer, 9, &x, &y)) break;  // a pass or a resignation ends the game
            ASSERT_TRUE(pos.play(x + 1, y + 1, colour)) << answer->toStdString();
            if (move % 10 == 0) compareWithGnuGo(pos, *gnugo, total);
        }
    }
    ASSERT_GT(total.compared, 0);
    // The cast comes before the division; two integers would give 0 for anything short of full
    // agreement.
    const double agreement = static_cast<double>(total.agreed) / total.compared;
    RecordProperty("agreement", std::to_string(agreement));
    std::printf("agreement with GNU Go: %d of %d decided results (%.3f)\n", total.agreed, total.compared, agreement);
    EXPECT_GE(agreement, AgreementFloor);
}

// The move evaluation's escapes beside GNU Go's defence: for every string
// in atari, the owner's move at GNU Go's defence point (or, where GNU Go
// finds none, at the liberty) is evaluated; the escape is found when the
// string made is not judged lost. Captures beside GNU Go's attack: for every
// string with two liberties that GNU Go can take, the attacker's move at its
// attack point is evaluated; the capture is found when the move is a key
// point of the judgment or gains.
TEST(TacticsTest, EvaluatedEscapesAndCapturesAgreeWithGnuGo) {
    std::unique_ptr<GtpEngine> gnugo = startGnuGo();
    if (!gnugo) GTEST_SKIP() << "gnugo is not installed (scripts/setup installs it)";
    Agreement escapes;
    Agreement captures;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        const int size = seed % 2 ? 9 : 13;
        Position pos(size);
        replayRandomGame(seed, pos, *gnugo);
        Core& core = pos.core();
        // Makes the given colour both the engine's and the side to move, judges the whole board
        // afresh, marks the point for evaluation and returns its value. The details stay in the
        // core's search work area, which the callers read before the next call overwrites them.
        auto evaluate = [&](int point, int colour) {
            CorePosition& p = core.position();
            p.header.EngineColour = static_cast<std::uint8_t>(colour);
            p.SideToMove = static_cast<std::uint8_t>(colour);
            core.fullJudgment();
            p.PointMarks[point] = MarkEvaluate;
            core.search().work.mode = ModeNormal;
            return core.CoreEvaluateMove(point, colour, 0);
        };
        // The vertex is the second word of the answer. Returns false when there is none, as after
        // a plain "0".
        auto pointOf = [&](const QString& answer, int& x, int& y) {
            return GtpEngine::parseVertex(answer.section(u' ', 1, 1), size, &x, &y);
        };
        std::vector<int> seen;
        for (int y = 1; y <= size; ++y) {
            for (int x = 1; x <= size; ++x) {
                const int id = pos.chainAt(x, y);
                const auto& h = core.position().header;
                // Unlike the verdict comparison, this one has no upper bound at LoneIdFirst, so
                // lone stones are included. Empty and off-board cells are ruled out before the
                // liberties are looked up.
                if (id == 0 || id == OffBoard || h.ChainLibs[id] > 2 ||
                    std::find(seen.begin(), seen.end(), id) != seen.end())
                    continue;
                seen.push_back(id);
                const int owner = chainColour(id);
                const QString vertex = GtpEngine::vertex(x - 1, y - 1, size);
                if (h.ChainLibs[id] == 1) {
                    const std::optional<QString> answer = gnugo->command("defend " + vertex);
                    // Ko results and errors are dropped. A plain 0 is kept, because a string that
                    // cannot be saved must also be judged lost after its owner's try.
                    if (!answer || (!answer->startsWith(u'0') && !answer->startsWith(u'1'))) continue;
                    int dx = 0;
                    int dy = 0;
                    std::array<int, 4> libs{};
                    int point = 0;
                    // The defence need not be the string's own liberty; it may be a capture
                    // elsewhere. The liberty is the fallback when GNU Go names no point.
                    if (answer->startsWith(u'1') && pointOf(*answer, dx, dy))
                        point = pos.index(dx + 1, dy + 1);
                    else if (core.CoreLibertyList(id, libs) >= 1)
                        point = libs[0];
                    if (point == 0) continue;
                    const int v = evaluate(point, owner);
                    // A negative value counts as no escape, whatever the flags say.
                    const bool found = v >= 0 && !(core.search().work.found & FlagDead);
                    ++escapes.compared;
                    // Agreement runs both ways: an escape found where GNU Go defends, or none
                    // found where it cannot.
                    escapes.agreed += found == answer->startsWith(u'1');
                } else {
                    const std::optional<QString> answer = gnugo->command("attack " + vertex);
                    int ax = 0;
                    int ay = 0;
                    // Only strings that GNU Go takes outright get this far, so each one compared
                    // expects a capture and a miss can only lower the share.
                    if (!answer || !answer->startsWith(u'1') || !pointOf(*answer, ax, ay)) continue;
                    // The attacker is the other colour, and the coordinates go from counting at 0
                    // to counting at 1.
                    const int v = evaluate(pos.index(ax + 1, ay + 1), 3 - owner);
                    // A rank of 0xFF stands for a move that is not a key point. Such a move still
                    // counts as a capture found when its value reaches 0x20.
                    const bool found = core.search().work.keyRank != 0xFF || v >= 0x20;
                    ++captures.compared;
                    captures.agreed += found;
                }
            }
        }
    }
    // Both totals are divisors below, so an empty comparison has to stop the test here.
    ASSERT_GT(escapes.compared, 0);
    ASSERT_GT(captures.compared, 0);
    std::printf("escapes as GNU Go: %d of %d; captures as GNU Go: %d of %d\n", escapes.agreed, escapes.compared,
                captures.agreed, captures.compared);
    EXPECT_GE(static_cast<double>(escapes.agreed) / escapes.compared, EscapeAgreementFloor);
    EXPECT_GE(static_cast<double>(captures.agreed) / captures.compared, CaptureAgreementFloor);
}

}  // namespace

}  // namespace tactics_test
