// The study logic both chess study boards run on, over a board that only
// counts: the set-up's five-steps-back answer each game gives, and the fall
// back after a take-back in the owning room, also when the record was cut
// below what the board shows or the board cannot step back.

#include "client/controls/QPStudyBoard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qpstudy;

// A board whose position is the number of moves on it.
class CountingBoard final : public TKXQPStudyBoard {
public:
    // The base is constructed before this class's members, so mode can only be bound here and gets
    // its kModeNone afterwards. The base then changes the mode through this reference, which is
    // how the tests can read it.
    explicit CountingBoard(bool setUpBack5AlwaysTrue) : TKXQPStudyBoard(mode, setUpBack5AlwaysTrue) {}

    void qp_RemoveLastRecordMove() override { recordMoves = std::max(0, recordMoves - 1); }
    qint32 qp_RecordMoves() const override { return recordMoves; }

    // The length is set first because the base can learn it only through qp_RecordMoves.
    void loadRecord(qint32 moves) {
        recordMoves = moves;
        begin_Record(true);
    }
    void click() { study_Click(QPoint(0, 0)); }
    // Places pieces directly, without clicks, after clear_Board has switched to the set-up mode.
    void setUp(int pieces) {
        clear_Board();
        for (int i = 0; i < pieces; ++i) qp_PlaceSetUpPiece(QPoint(i, 0));
    }

    qint32 mode = kModeNone;
    qint32 recordMoves = 0;
    qint32 position = 0;
    // Set to false, it makes the board refuse to step back even with moves on it.
    bool undoWorks = true;
    std::vector<QPoint> placed;
    int repaints = 0;

protected:
    void qp_PlayRecordMove(qint32, bool) override { ++position; }
    bool qp_UndoMove(bool) override {
        // The false at position 0 tells the caller that there is nothing left to take back.
        if (!undoWorks || position == 0) return false;
        --position;
        return true;
    }
    qint32 qp_HistoryCount() const override { return position; }
    void qp_Repaint() override { ++repaints; }
    void qp_ShowRecordStart() override { position = 0; }
    void qp_EmptyBoard(bool) override { placed.clear(); }
    bool qp_DelLastSetUpPiece() override {
        if (placed.empty()) return false;
        placed.pop_back();
        return true;
    }
    bool qp_PlaceSetUpPiece(QPoint model) override {
        placed.push_back(model);
        return true;
    }
    // Study moves raise the same counter as record moves, so position is the sum of both.
    bool qp_StudyMove(QPoint) override {
        ++position;
        return true;
    }
    void qp_DropLastStudyMove() override {}
    void qp_ClearStudyMoves() override {}
    void qp_ClearStudyStart() override {}
    void qp_StartStudyHere() override {}
    void qp_SetUpToRecord() override { loadRecord(0); }
    int qp_MarkCount() const override { return 0; }
    bool qp_StoreMark(QPoint, const QString&) override { return true; }
    void qp_DropMarks() override {}
    void qp_DrawMarks(bool) override {}
    void qp_AfterStudyEnds() override {}
};

struct Back5Case {
    bool alwaysTrue;
    int pieces;
    bool answer;
};

TEST(QPStudyBoardTest, FiveStepsBackInTheSetUpAnswerAsTheGameSays) {
    const Back5Case cases[] = {
        {true, 2, true},  // every removal is answered true
        {true, 0, true},
        {false, 2, false},  // the fifth removal found nothing
        {false, 7, true},
    };
    for (const Back5Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "always " << c.alwaysTrue << ", pieces " << c.pieces);
        CountingBoard board(c.alwaysTrue);
        board.setUp(c.pieces);
        ASSERT_EQ(board.mode, kModeSetUp);
        // Seven pieces leave two after five removals and the answer is true; with two pieces the
        // third removal already fails, and the answer then depends on alwaysTrue.
        EXPECT_EQ(board.doqp_goPres5(), c.answer);
        EXPECT_EQ(int(board.placed.size()), std::max(0, c.pieces - 5));
    }
}

struct FallBackCase {
    const char* what;
    qint32 recordMoves;  // after the cut
    qint32 shown;        // moves on the board before it
    bool undoWorks;
    qint32 step;
    qint32 index;  // afterwards
    qint32 position;
};

// In the last case the board refuses to step back, so its position stays at 4 while the index
// still drops to the 2 moves the record has. A loop waiting for step 0 would never finish there.
TEST(QPStudyBoardTest, FallingBackAfterATakeBackAlwaysEnds) {
    const FallBackCase cases[] = {
        {"steps back through the record", 4, 6, true, 4, 4, 4},
        {"record cut below the board", 0, 2, true, 0, 0, 0},
        {"record cut to one move", 1, 3, true, 1, 1, 1},
        {"already there", 4, 4, true, 4, 4, 4},
        {"a board that cannot step back", 4, 4, false, 2, 4, 4},
        {"cannot step back past a cut record", 2, 4, false, 0, 2, 4},
    };
    for (const FallBackCase& c : cases) {
        SCOPED_TRACE(c.what);
        CountingBoard board(true);
        board.loadRecord(c.shown);
        ASSERT_TRUE(board.doqp_goEnd());
        ASSERT_EQ(board.position, c.shown);
        // The record is cut behind the base's back, without begin_Record, so the index still
        // stands at the old end when fall_BackTo starts.
        board.recordMoves = c.recordMoves;
        board.undoWorks = c.undoWorks;
        board.fall_BackTo(c.step);
        EXPECT_EQ(board.Index_QPStep, c.index);
        EXPECT_EQ(board.position, c.position);
    }
}

TEST(QPStudyBoardTest, EndingAStudyGoesBackToWhereItBegan) {
    CountingBoard board(true);
    board.loadRecord(6);
    ASSERT_TRUE(board.doqp_QP_goJump(3));
    ASSERT_TRUE(board.do_BeginStudy());
    EXPECT_EQ(board.mode, kModeStudy);
    EXPECT_FALSE(board.doqp_QP_goJump(1)) << "jumps are for the record only";
    board.click();
    board.click();
    EXPECT_EQ(board.Index_StdStep, 2);
    // Three record moves and two study moves make 5, while Index_StdStep counts the study's moves
    // alone.
    EXPECT_EQ(board.position, 5);
    board.add_mode = kAddMark;
    board.click();
    EXPECT_EQ(board.Index_StdStep, 2) << "a mark is no move";
    ASSERT_TRUE(board.do_EndStudy());
    EXPECT_EQ(board.mode, kModeRecord);
    // Ending the study also takes back the marking mode, so later clicks do not go on placing
    // marks.
    EXPECT_EQ(board.add_mode, kAddNone);
    EXPECT_EQ(board.Index_QPStep, 3);
    EXPECT_EQ(board.position, 3);
    // The mode is the record's again, so there is no study left to end.
    EXPECT_FALSE(board.do_EndStudy());
}

}  // namespace
