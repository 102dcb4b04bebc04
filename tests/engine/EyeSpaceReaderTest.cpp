// The eye-space reader on small diagrams: the shape classes of enclosed
// stones, the reader's rejections, its result list, and its verdicts on
// eye shapes a Go player knows.
//
// Diagram letters: X the surrounding side, O the enclosed (target) side,
// '.' empty; the rows are the top of a 9 x 9 board.

#include "DiagramBoard.h"

#include "engine/Core.h"
#include "engine/EyeSpaceReader.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace nuvrad;

namespace {

struct Host : EyeSpaceHost {
    int readerPointValue(int, int) override { return -1; }
    void readerSplitOff(int unit, int life) override {
        splitUnit = unit;
        splitLife = life;
    }
    int splitUnit = 0;
    int splitLife = -1;
};

class Board : public enginetest::DiagramBoard {
public:
    using DiagramBoard::DiagramBoard;
    const std::vector<int>& targets() const { return whiteStones(); }

    // Reads the enclosed stones as the unit analysis would ask, for the unit of
    // the surrounding stone at (sx, sy).
    EyeSpaceReader& read(int sx, int sy, int code = 0x0C, int point = 0) {
        Core& c = core();
        AnalysisRecord& rec = c.evaluation().Analysis;
        rec = AnalysisRecord{};
        for (int p : targets()) {
            if (rec.candidateCount >= AnalysisRecord::CandidateSlots) break;
            rec.candidates[static_cast<std::size_t>(rec.candidateCount++)].point = p;
        }
        unit_ = c.position().PointGroup[index(sx, sy)];
        boardBefore_ = c.position().CoreBoard;
        reader_ = std::make_unique<EyeSpaceReader>(c, host_);
        reader_->CoreEyeSpaceRead({code, point == 0 ? (targets().empty() ? 0 : targets()[0]) : point, unit_});
        return *reader_;
    }
    bool boardUnchanged() { return core().position().CoreBoard == boardBefore_; }
    int unit() const { return unit_; }
    Host& host() { return host_; }
    // Sets the influence toward the surrounding side: digits are magnitudes.
    void influence(const std::vector<std::string>& rows) {
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                core().position().AreaValue[index(static_cast<int>(x) + 1, static_cast<int>(y) + 1)] =
                    static_cast<std::int8_t>(rows[y][x] == '.' ? 0 : -(rows[y][x] - '0'));
    }

private:
    Host host_;
    std::unique_ptr<EyeSpaceReader> reader_;
    BoardCells boardBefore_;
    int unit_ = 0;
};

struct ShapeCase {
    const char* name;
    std::vector<std::string> rows;
    int shapeClass;
    int v1x, v1y;  // the first vital point, 0 for none, -1 not checked
};

TEST(EyeSpaceReaderTest, EnclosedStonesGetTheirShapeClass) {
    const std::vector<ShapeCase> cases{
        {"one stone", {"XXXXX....", "X...X....", "X.O.X....", "X...X....", "XXXXX...."}, 0x11, 0, 0},
        {"two stones", {"XXXXXX...", "X....X...", "X.OO.X...", "X....X...", "XXXXXX..."}, 0x21, 0, 0},
        {"straight three", {"XXXXXXX..", "X.....X..", "X.OOO.X..", "X.....X..", "XXXXXXX.."}, 0x31, 0, 0},
        {"bent three, open square",
         {"XXXXXX...", "X....X...", "X.OO.X...", "X..O.X...", "X....X...", "XXXXXX..."},
         0x33,
         3,
         4},
        {"bent three, closed square",
         {"XXXXXX...", "X....X...", "X.OO.X...", "X.XO.X...", "X....X...", "XXXXXX..."},
         0x32,
         0,
         0},
        {"square four", {"XXXXXX...", "X....X...", "X.OO.X...", "X.OO.X...", "X....X...", "XXXXXX..."}, 0x44, 0, 0},
        {"T four", {"XXXXXXX..", "X.....X..", "X.OOO.X..", "X..O..X..", "X.....X..", "XXXXXXX.."}, 0x43, -1, 0},
        {"plus five",
         {"XXXXXXX..", "X.....X..", "X..O..X..", "X.OOO.X..", "X..O..X..", "X.....X..", "XXXXXXX.."},
         0x53,
         0,
         0},
    };
    for (const ShapeCase& c : cases) {
        Board b(c.rows);
        const EyeSpaceReader& r = b.read(1, 1);
        EXPECT_EQ(r.stoneCount(), static_cast<int>(b.targets().size())) << c.name;
        EXPECT_EQ(r.shapeClass(), c.shapeClass) << c.name;
        if (c.v1x >= 0) {
            EXPECT_EQ(r.vital1(), c.v1x ? b.index(c.v1x, c.v1y) : 0) << c.name;
        }
        EXPECT_TRUE(b.boardUnchanged()) << c.name;
    }
}

TEST(EyeSpaceReaderTest, RejectedTargetsAbortWithoutScoreOrResults) {
    const std::vector<std::vector<std::string>> rejected{
        // Seven stones.
        {"XXXXXXXXX", "X.......X", "XOOOOOOOX", "X.......X", "XXXXXXXXX"},
        // Two strings a knight's move apart.
        {"XXXXXX...", "X....X...", "X.O..X...", "X...OX...", "X....X...", "XXXXXX..."},
        // Two diagonal stones with both cutting points taken.
        {"XXXXXX...", "X....X...", "X.OX.X...", "X.XO.X...", "X....X...", "XXXXXX..."},
    };
    for (const auto& rows : rejected) {
        Board b(rows);
        Core& c = b.core();
        const int unit = c.position().PointGroup[b.index(1, 1)];
        const std::uint8_t life = c.evaluation().UnitLifeScore[unit];
        const EyeSpaceReader& r = b.read(1, 1);
        EXPECT_TRUE(r.aborted()) << rows[2];
        EXPECT_EQ(r.results().count, 0) << rows[2];
        EXPECT_EQ(c.evaluation().UnitLifeScore[unit], life) << rows[2];
        EXPECT_EQ(b.host().splitLife, -1) << rows[2];
        EXPECT_TRUE(b.boardUnchanged()) << rows[2];
    }
}

TEST(EyeSpaceReaderTest, ResultPointsKeepTheLargerWordAndStopAtTwenty) {
    Board b({"........."});
    Host host;
    EyeSpaceReader r(b.core(), host);
    r.AddResultPoint(45, 2);
    r.AddResultPoint(45, 3);
    r.AddResultPoint(45, 1);
    r.AddResultPoint(0, 3);
    ASSERT_EQ(r.results().count, 1);
    EXPECT_EQ(r.results().words[0], 45 | (3 << 9));
    for (int p = 100; p < 125; ++p) r.AddResultPoint(p, 2);
    EXPECT_EQ(r.results().count, 20);
    EXPECT_EQ(r.results().words[19] & 0x1FF, 118);
}

}  // namespace

namespace nuvrad {
class EyeSpaceReaderProbe {
public:
    static void push(EyeSpaceReader& r) { r.pushState(); }
    // A reading board set by hand: the target side's parity and the state block.
    static EyeSpaceReader::State& state(EyeSpaceReader& r, int targetId) {
        r.targetId_ = targetId;
        return r.st_;
    }
    static void linkAround(EyeSpaceReader& r, int p) { r.linkAround(p); }
    static void settleOneStringLinks(EyeSpaceReader& r) { r.settleOneStringLinks(); }
    static std::vector<int> generatedMoves(EyeSpaceReader& r) {
        r.moveLen_ = 0;
        r.generateMoves();
        std::vector<int> out;
        for (int i = 0; i < r.moveLen_; ++i) out.push_back(r.moves_[static_cast<std::size_t>(i)].point);
        return out;
    }
};
}  // namespace nuvrad

namespace {

TEST(EyeSpaceReaderTest, TheThirteenthNestedSaveAborts) {
    Board b({"........."});
    Host host;
    EyeSpaceReader r(b.core(), host);
    for (int i = 0; i < EyeSpaceReader::SaveLevels; ++i) EyeSpaceReaderProbe::push(r);
    EXPECT_THROW(EyeSpaceReaderProbe::push(r), ReadAbort);
}

// Eye spaces whose influence is given: digits are the magnitude toward the
// surrounding side (X).
struct VerdictCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> influence;
    bool aborted;
    int verdict;
    int second;
    int life;       // the unit's life score after the read, -1 unchanged
    int splitLife;  // the split-off's life score, -1 none
    std::vector<std::pair<int, int>> results;
};

TEST(EyeSpaceReaderTest, VerdictsOnEyeSpaces) {
    const std::vector<VerdictCase> cases{
        {"a lone stone in a strong seven-point eye",
         {"XXXXXX...", "X.O..X...", "X....X...", "XXXXXX..."},
         {"999999...", "965669...", "966669...", "999999..."},
         false,
         2,
         2,
         24,
         -1,
         {}},
        {"a lone stone among weak points touches two boundary links",
         {"XXXXXX...", "X.O..X...", "X....X...", "XXXXXX..."},
         {"999999...", "935339...", "933339...", "999999..."},
         true,
         0,
         0,
         -1,
         -1,
         {}},
        {"two stones that may still be rescued",
         {"XXXXXX...", "X.OO.X...", "X....X...", "XXXXXX..."},
         {"999999...", "955559...", "966669...", "999999..."},
         false,
         2,
         1,
         24,
         18,
         {{2, 2}, {5, 2}}},
        {"a lone stone in a three-point eye gives nothing",
         {"XXXXX....", "X.O.X....", "XXXXX...."},
         {"99999....", "96569....", "99999...."},
         false,
         0,
         0,
         -1,
         -1,
         {}},
    };
    for (const VerdictCase& c : cases) {
        Board b(c.rows);
        b.influence(c.influence);
        Core& core = b.core();
        const int unit = core.position().PointGroup[b.index(1, 1)];
        const std::uint8_t before = core.evaluation().UnitLifeScore[unit];
        const EyeSpaceReader& r = b.read(1, 1);
        EXPECT_EQ(r.aborted(), c.aborted) << c.name;
        if (!c.aborted) {
            EXPECT_EQ(r.verdict(), c.verdict) << c.name;
            EXPECT_EQ(r.secondVerdict(), c.second) << c.name;
        }
        EXPECT_EQ(core.evaluation().UnitLifeScore[unit], c.life < 0 ? before : c.life) << c.name;
        EXPECT_EQ(b.host().splitLife, c.splitLife) << c.name;
        ASSERT_EQ(r.results().count, static_cast<int>(c.results.size())) << c.name;
        for (std::size_t i = 0; i < c.results.size(); ++i)
            EXPECT_EQ(r.results().words[i] & 0x1FF, b.index(c.results[i].first, c.results[i].second)) << c.name;
        EXPECT_TRUE(b.boardUnchanged()) << c.name;
    }
}

}  // namespace

namespace {

TEST(EyeSpaceReaderTest, ARequestWithoutStonesChangesNothing) {
    Board b({"XXXXX....", "X...X....", "XXXXX...."});
    Core& c = b.core();
    AnalysisRecord& rec = c.evaluation().Analysis;
    rec = AnalysisRecord{};
    rec.candidates[0].point = b.index(3, 2);
    rec.candidateCount = 1;
    const int unit = c.position().PointGroup[b.index(1, 1)];
    const std::uint8_t life = c.evaluation().UnitLifeScore[unit];
    Host host;
    EyeSpaceReader r(c, host);
    r.CoreEyeSpaceRead({0x0C, b.index(3, 2), unit});
    EXPECT_EQ(r.results().count, 0);
    EXPECT_EQ(c.evaluation().UnitLifeScore[unit], life);
    EXPECT_EQ(host.splitLife, -1);
}

}  // namespace

namespace {

// Enclosed stones that the judgment holds dead, read on the influence that
// the engine itself gives them and their surroundings.
struct KilledCase {
    const char* name;
    std::vector<std::string> rows;
    bool aborted;
    int verdict;
    int second;
    int life;  // the unit's life score after the read, -1 unchanged
    int area;  // the dead stones' area value after the pass
};

TEST(EyeSpaceReaderTest, VerdictsOnDeadStonesAtTheEnginesOwnInfluence) {
    const std::vector<KilledCase> cases{
        {"a dead stone in a seven-point eye leaves it settled",
         {"XXXXXX...", "X.O..X...", "X....X...", "XXXXXX..."},
         false,
         2,
         2,
         24,
         -6},
        {"a dead bent three in a twelve-point space leaves it settled",
         {"XXXXXX...", "X.OO.X...", "X..O.X...", "X....X...", "XXXXXX..."},
         false,
         2,
         2,
         24,
         -6},
        {"a dead stone in a three-point eye makes no second eye",
         {"XXXXX....", "X.O.X....", "XXXXX...."},
         false,
         0,
         0,
         -1,
         -8},
        {"a space larger than the reading board holds aborts",
         {"XXXXXXX..", "X.....X..", "X.OOO.X..", "X.....X..", "XXXXXXX.."},
         true,
         0,
         0,
         -1,
         -6},
    };
    for (const KilledCase& c : cases) {
        Board b(c.rows);
        Core& core = b.core();
        for (int p : b.targets()) core.position().header.ChainFlags[core.position().CoreBoard[p]] = 0x1F;
        core.EvaluateInfluenceAndUnits();
        for (int p : b.targets())
            ASSERT_EQ(core.position().AreaValue[p], c.area)
                << c.name << ": a dead stone leans fully to the other side, a lone one in an eye as a full eye";
        const int unit = core.position().PointGroup[b.index(1, 1)];
        core.evaluation().UnitLifeScore[unit] = 15;
        const EyeSpaceReader& r = b.read(1, 1);
        EXPECT_EQ(r.aborted(), c.aborted) << c.name;
        if (!c.aborted) {
            EXPECT_EQ(r.verdict(), c.verdict) << c.name;
            EXPECT_EQ(r.secondVerdict(), c.second) << c.name;
        }
        EXPECT_EQ(core.evaluation().UnitLifeScore[unit], c.life < 0 ? 15 : c.life) << c.name;
        EXPECT_EQ(b.host().splitLife, -1) << c.name;
        EXPECT_TRUE(b.boardUnchanged()) << c.name;
    }
}

}  // namespace

namespace {

// The set-up's links and the move generation on reading boards set by hand:
// black's strings surround, white is the target side.
TEST(EyeSpaceReaderTest, ALinkNamesItsStringsInTheReadersNeighbourOrder) {
    // (5,5) between black's stone to the west, (4,5), and the one below, (5,6):
    // the neighbours are read below, east, above, west, so the string below
    // comes first and the link's point between them is (4,6).
    Board b({".........", ".........", ".........", ".........", "...X.....", "....X...."});
    Host host;
    EyeSpaceReader r(b.core(), host);
    const CorePosition& pos = b.core().position();
    EyeSpaceReader::State& st = EyeSpaceReaderProbe::state(r, 1);
    st.strings[0].id = pos.CoreBoard[b.index(4, 5)];
    st.strings[1].id = pos.CoreBoard[b.index(5, 6)];
    st.stringLen = 2;
    EyeSpaceReaderProbe::linkAround(r, b.index(5, 5));
    ASSERT_EQ(st.linkLen, 1);
    EXPECT_EQ(st.links[0].a, 2) << "the string below";
    EXPECT_EQ(st.links[0].b, 1) << "the string to the west";
    EXPECT_EQ(st.links[0].p2, b.index(4, 6));
    EXPECT_EQ(st.links[0].p4, b.index(5, 5));
}

TEST(EyeSpaceReaderTest, MoveGenerationNamesAMergedStringByItsParentsParentField) {
    // The target liberty (5,5) touches black's (4,5), a root of the string
    // table, and (6,5), merged into it: the root is named by its core id, the
    // merged one by the parent field of the root's entry (0), so two strings
    // touch the liberty and it is a move.
    Board b({".........", ".........", ".........", ".........", "...X.X..."});
    Host host;
    EyeSpaceReader r(b.core(), host);
    const CorePosition& pos = b.core().position();
    EyeSpaceReader::State& st = EyeSpaceReaderProbe::state(r, 1);
    st.strings[0].id = pos.CoreBoard[b.index(4, 5)];
    st.strings[1].id = pos.CoreBoard[b.index(6, 5)];
    st.strings[1].parent = 1;
    st.stringLen = 2;
    st.target[EyeSpaceReader::SpaceStart] = {static_cast<std::uint16_t>(b.index(5, 5)), 0};
    st.targetLen = EyeSpaceReader::SpaceStart + 1;
    st.boundary = EyeSpaceReader::SpaceStart + 1;
    EXPECT_EQ(EyeSpaceReaderProbe::generatedMoves(r), std::vector<int>{b.index(5, 5)});
}

TEST(EyeSpaceReaderTest, EveryLinkThatCallsForAMoveAddsItsPoint) {
    // Two boundary links with their P2 set name the same point: the point is
    // listed for each.
    Board b({"........."});
    Host host;
    EyeSpaceReader r(b.core(), host);
    EyeSpaceReader::State& st = EyeSpaceReaderProbe::state(r, 1);
    const int q = b.index(5, 5);
    for (int i = 0; i < 2; ++i)
        st.links[static_cast<std::size_t>(i)] = {0xFE, 0xFF, static_cast<std::uint16_t>(b.index(4 + 2 * i, 5)),
                                                 static_cast<std::uint16_t>(q | 0x600), 0};
    st.linkLen = 2;
    EXPECT_EQ(EyeSpaceReaderProbe::generatedMoves(r), (std::vector<int>{q, q}));
}

TEST(EyeSpaceReaderTest, AOneStringLinkWithBothPointsSetSwapsThem) {
    // Neither point is a liberty of the link's string: both stay, and the
    // second takes the first place.
    Board b({"........."});
    Host host;
    EyeSpaceReader r(b.core(), host);
    EyeSpaceReader::State& st = EyeSpaceReaderProbe::state(r, 1);
    st.stringLen = 1;
    st.links[0] = {1, 0, static_cast<std::uint16_t>(b.index(3, 3)), static_cast<std::uint16_t>(b.index(4, 3)),
                   static_cast<std::uint16_t>(b.index(5, 3))};
    st.linkLen = 1;
    EyeSpaceReaderProbe::settleOneStringLinks(r);
    EXPECT_EQ(st.links[0].p2, b.index(5, 3));
    EXPECT_EQ(st.links[0].p6, b.index(3, 3));
    EXPECT_EQ(st.links[0].a, 1) << "the link is kept";
}

}  // namespace
