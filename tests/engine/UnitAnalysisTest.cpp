// The unit analysis, the kills and the score conversion on small positions,
// read through the core's tables after an estimate.

#include "RandomPlay.h"

#include "engine/Core.h"
#include "engine/InfluencePass.h"
#include "engine/NuvradEngine.h"
#include "engine/UnitAnalysis.h"
#include "engine/UnitEvaluation.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace nuvrad;
using enginetest::xyOf;

namespace {

// A 9 x 9 position from rows of X (black), O (white) and '.', judged once.
class Judged {
public:
    // exportedLevel: the SetLevel argument, or -1 to keep the loaded level (core level 7).
    explicit Judged(const std::vector<std::string>& rows, int exportedLevel = -1) {
        EXPECT_EQ(engine_->FirstInitial(), 1);
        const bool levelSet = exportedLevel < 0 || engine_->SetLevel(static_cast<std::uint32_t>(exportedLevel)) == 1;
        EXPECT_TRUE(levelSet);
        EXPECT_EQ(engine_->NewEvent(9), 1);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        int refused = 0;
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                if (rows[y][x] == '.') continue;
                const std::int32_t p = xyOf(static_cast<int>(x) + 1, static_cast<int>(y) + 1);
                refused += engine_->SetMove(p, rows[y][x] == 'X' ? 1 : 2, &count, captured.data()) == 1 ? 0 : 1;
            }
        }
        EXPECT_EQ(refused, 0);
        values_.resize(81);
        EXPECT_EQ(engine_->CalcTerritory(values_.data()), 1);
    }
    Core& core() { return const_cast<Core&>(engine_->think().core()); }
    int index(int x, int y) const { return engine_->think().PointToIndex(static_cast<XY>(xyOf(x, y))); }
    int unitAt(int x, int y) { return core().position().PointGroup[index(x, y)]; }
    std::uint8_t keptStatus(int x, int y) {
        return core().position().JudgedChainFlags[core().position().CoreBoard[index(x, y)]];
    }

private:
    std::unique_ptr<NuvradEngine> engine_ = std::make_unique<NuvradEngine>();
    std::vector<std::int32_t> values_;
};

TEST(UnitAnalysisTest, RoundDivideRoundsToTheNearestWithTiesTowardZero) {
    struct Case {
        int x, n, quotient, remainder;
    };
    for (const Case c : {Case{2, 3, 1, -1}, Case{0, 3, 0, 0}, Case{3, 2, 1, 1}, Case{-3, 2, -1, -1},
                         Case{-7, 3, -2, -1}, Case{8, 3, 3, -1}, Case{5, 0, 5, 0}}) {
        const RoundedQuotient r = CoreRoundDivide(c.x, c.n);
        EXPECT_EQ(r.quotient, c.quotient) << c.x << " / " << c.n;
        EXPECT_EQ(r.remainder, c.remainder) << c.x << " / " << c.n;
    }
}

TEST(UnitAnalysisTest, EvenParityCountsTheBitsOfTheMagnitude) {
    int wrong = 0;
    for (int c = -70000; c <= 70000; ++c) {
        int bits = 0;
        for (unsigned v = static_cast<unsigned>(c < 0 ? -c : c); v != 0; v >>= 1) bits += static_cast<int>(v & 1);
        if (evenParity(c) != (bits % 2 == 0)) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(evenParity(0x7FFFFFFF));
    EXPECT_TRUE(evenParity(-0x7FFFFFFF + 1));
}

TEST(UnitAnalysisTest, ScoresBecomeValueBytesAroundThirtyTwo) {
    Judged j({"........."});
    UnitEvaluation e(j.core());
    EXPECT_EQ(e.CoreScoreToValue(0), 32);
    EXPECT_EQ(e.CoreScoreToValue(1000000), 255);
    EXPECT_EQ(e.CoreScoreToValue(-1000000), 0);
    EXPECT_EQ(e.CoreScoreToValue(544), 32 + 136);
    EXPECT_EQ(e.CoreScoreToValue(-144), 32 - 18);
}

TEST(UnitAnalysisTest, BelowLevelThreeTwoCandidatesAddTwelve) {
    // White lives with two single-point eyes; at level 2 the candidates are not analysed.
    Judged j({".O.O.X...", "OOOOOX...", "XXXXXX..."}, 1);
    const int u = j.unitAt(2, 1);
    ASSERT_NE(u, 0);
    ASSERT_EQ(u & 1, 1) << "white is the core's colour 1";
    // The influence pass alone: the eye-shape pass would grade the eyes past class 6.
    InfluencePass pass(j.core());
    pass.MarkEmptyPoints();
    pass.Run();
    UnitAnalysis(j.core()).CoreUnitAnalysis(u, true);
    // Each eye point is worth 4 in the scan (class 6, eye check passed), then 12 for the pair.
    EXPECT_EQ(j.core().evaluation().UnitLifeScore[u], 4 + 4 + 12);
    EXPECT_EQ(j.core().evaluation().Analysis.candidateCount, 2);
}

TEST(UnitAnalysisTest, AnAnalysisWithoutMetListJoinsTheUnitInTheSlotAtTheCount) {
    // A weak-group judgement lists the enemies and keeps the judged unit in
    // the slot behind them: the analysis of the first enemy takes that unit
    // in, two eyes and all.
    Judged j({".O.O.X...", "OOOOOX...", "XXXXXX...", ".........", ".........", ".........", "......O.."});
    Core& c = j.core();
    const int eyes = j.unitAt(2, 1);
    const int lone = j.unitAt(7, 7);
    ASSERT_NE(eyes, 0);
    ASSERT_NE(lone, 0);
    ASSERT_NE(eyes, lone);
    EvaluationTables& ev = c.evaluation();
    std::array<int, 2> life{};
    for (int count : {0, 1}) {
        ev.UnitWorkList[0] = static_cast<std::uint8_t>(lone);
        ev.UnitWorkList[1] = static_cast<std::uint8_t>(eyes);
        ev.UnitWorkCount = count;
        ev.UnitLifeScore[lone] = 0;
        UnitAnalysis(c).CoreUnitAnalysis(lone, false);
        life[static_cast<std::size_t>(count)] = ev.UnitLifeScore[lone];
    }
    EXPECT_GT(life[1], life[0]) << "the stone alone, then with the two-eyed unit taken in";
    ev.UnitWorkCount = 0;
}

TEST(UnitAnalysisTest, AKilledUnitsStringsAreDeadAndTheStonesAroundSafe) {
    Judged j({".........", ".XXXXXX..", ".X....X..", ".X.OO.X..", ".X....X..", ".XXXXXX.."});
    EXPECT_TRUE(j.keptStatus(4, 4) & 0x04) << "the white string inside is dead";
    EXPECT_EQ(j.keptStatus(2, 2), 0x81) << "the black wall two points away is marked safe";
}

}  // namespace

#include "engine/UnitAssessment.h"

namespace {

TEST(UnitAnalysisTest, ACapturableStoneLendsItsEyeToTheWeakCapturer) {
    // The white stone at (3,2) has one liberty inside black's shape.
    Judged j({".XXXX....", "X.OX.....", ".XXX.....", "........."});
    Core& c = j.core();
    const int black = j.unitAt(2, 1);
    ASSERT_NE(black, 0);
    const int chain = c.position().CoreBoard[j.index(3, 2)];
    ASSERT_EQ(c.position().header.ChainLibs[chain], 1);
    // The estimate took the stone into black's unit as dead; make it a live
    // white unit of its own with a weak black capturer around it.
    EvaluationTables& ev = c.evaluation();
    const int white = 1;
    c.position().header.ChainFlags[chain] = 0;
    c.position().PointGroup[j.index(3, 2)] = white;
    c.position().GroupValueA[white] = 0;
    ev.StringUnit[static_cast<std::size_t>(chain)] = white;
    ev.UnitLifeScore[black] = 10;
    const BoardCells board = c.position().CoreBoard;
    const SignedPointMap influence = c.position().AreaValue;
    const ChainTable flags = c.position().header.ChainFlags;
    const BoardCells units = c.position().PointGroup;
    UnitAssessment(c).CoreCaptureFollowUp();
    EXPECT_GT(ev.UnitLifeScore[black], 10) << "the capture's eye is credited to black";
    EXPECT_TRUE(c.position().CoreBoard == board);
    EXPECT_TRUE(c.position().AreaValue == influence);
    EXPECT_EQ(c.position().header.ChainFlags, flags);
    EXPECT_TRUE(c.position().PointGroup == units);
}

TEST(UnitAnalysisTest, ACaptureIsTriedOnlyWhenTheBoardHoldsTheStringsLibertyCount) {
    // The white stone at (4,3) has four liberties inside black's ring; a
    // count above what the board holds leaves the string out.
    for (int count : {4, 5}) {
        Judged j({".XXXXX...", "X.....X..", "X..O..X..", "X.....X..", ".XXXXX..."});
        Core& c = j.core();
        const int black = j.unitAt(3, 1);
        ASSERT_NE(black, 0);
        const int chain = c.position().CoreBoard[j.index(4, 3)];
        ASSERT_EQ(c.position().header.ChainLibs[chain], 4);
        EvaluationTables& ev = c.evaluation();
        const int white = 1;
        c.position().header.ChainFlags[chain] = 0;
        c.position().header.ChainLibs[chain] = static_cast<std::uint8_t>(count);
        c.position().PointGroup[j.index(4, 3)] = white;
        c.position().GroupValueA[white] = 0;
        ev.StringUnit[static_cast<std::size_t>(chain)] = white;
        for (int u = 1; u < UnitCount; ++u)
            if (c.position().GroupValueA[u] != 0 && u != black) ev.UnitLifeScore[u] = 30;
        ev.UnitLifeScore[black] = 10;
        UnitAssessment(c).CoreCaptureFollowUp();
        if (count == 4)
            EXPECT_GT(ev.UnitLifeScore[black], 10) << "the capture's eye is credited to black";
        else
            EXPECT_EQ(ev.UnitLifeScore[black], 10) << "a count of five with four liberties on the board";
    }
}

}  // namespace

namespace nuvrad {
class UnitAnalysisProbe {
public:
    static auto descriptor(UnitAnalysis& a, int unit, int point) {
        a.setUnit(unit);
        return a.shapeDescriptor(point);
    }
};
class UnitAssessmentProbe {
public:
    static void markEyeShapeVitals(UnitAssessment& a, int unit, int sum, int difference) {
        a.markEyeShapeVitals(unit, sum, difference);
    }
};
}  // namespace nuvrad

namespace {

// The eye-shape pass's vital points of the read unit mark its points: the
// first urgency level its own bits, the second the other side's, each with
// the point's alert bit; points of another unit, or a life far from the
// estimate, mark nothing.
TEST(UnitAnalysisTest, EyeShapeVitalPointsMarkTheReadUnitsPoints) {
    struct Case {
        int unit, sum, difference;
        std::array<std::uint8_t, 4> marks;  // for the urgencies 0x21, 0x02, 0x33 and 0x20
    };
    const std::vector<Case> cases{
        {3, 12, 24, {0x21, 0x10, 0xC0, 0x20}}, {4, 12, 0, {0x12, 0x20, 0xC0, 0x10}},
        {3, 10, 10, {0, 0, 0x40, 0}},          {4, 8, 10, {0, 0, 0, 0}},
        {3, 12, 26, {0, 0, 0x80, 0}},          {3, 12, -1, {0, 0, 0, 0}},
    };
    const std::array<int, 4> urgencies{0x21, 0x02, 0x33, 0x20};
    Judged j({"........."});
    Core& c = j.core();
    EvaluationTables& ev = c.evaluation();
    const std::array<int, 4> points{j.index(2, 2), j.index(5, 5), j.index(8, 3), j.index(3, 7)};
    for (const Case& k : cases) {
        for (int group : {k.unit, k.unit + 2}) {
            ev.VitalMarks.fill(0);
            c.position().PointMarks.fill(0);
            ev.NestedFlag = 0;
            ev.VitalPointCount = 0;
            for (std::size_t i = 0; i < points.size(); ++i)
                ev.VitalPoints[static_cast<std::size_t>(ev.VitalPointCount++)] = {
                    static_cast<std::uint16_t>(points[i]), static_cast<std::uint8_t>(group),
                    static_cast<std::uint8_t>(urgencies[i])};
            UnitAssessment a(c);
            UnitAssessmentProbe::markEyeShapeVitals(a, k.unit, k.sum, k.difference);
            for (std::size_t i = 0; i < points.size(); ++i) {
                const int p = points[i];
                const std::uint8_t want = group == k.unit ? k.marks[i] : 0;
                EXPECT_EQ(ev.VitalMarks[static_cast<std::size_t>(p)], want)
                    << "unit " << k.unit << ", entry of " << group << ", urgency " << urgencies[i];
                EXPECT_EQ((c.position().PointMarks[p] & 0x10) != 0, want != 0)
                    << "unit " << k.unit << ", entry of " << group << ", urgency " << urgencies[i];
            }
        }
    }
}

}  // namespace

namespace {

TEST(UnitAnalysisTest, AVitalPointWhereTheUnitsStoneMayStandInSelfAtariIsAnEyeMaker) {
    // q = (2,1) for black's unit: white's dead stones east and south of it,
    // (1,1) closed by black's (1,2). A black stone at q would stand, in atari
    // on its own eye: the point is one where a stone makes the eye (0x2C),
    // not a spoilt point (0x34).
    Judged j({"..O......", "XOX......"});
    Core& c = j.core();
    CorePosition& pos = c.position();
    pos.AreaValue.fill(0);
    const int q = j.index(2, 1);
    pos.AreaValue[q] = -10;             // class 10 for black
    pos.AreaValue[j.index(3, 1)] = -6;  // dead white stones: class 6
    pos.AreaValue[j.index(2, 2)] = -6;
    pos.AreaValue[j.index(1, 1)] = -3;
    UnitAnalysis a(c);
    const auto d = UnitAnalysisProbe::descriptor(a, 2, q);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->flags, 0x2C);
    EXPECT_EQ(d->directions, 0x0C) << "east and south";
    EXPECT_EQ(d->weight, 0x26) << "two class-6 sides; the bit-2 flags value 6";
}

}  // namespace
