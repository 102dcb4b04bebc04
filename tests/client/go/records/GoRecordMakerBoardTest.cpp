// The record maker's board: clicks turned into stones and labels by the
// mark mode, making, browsing and trying, take-backs, and the record each
// mode hands out.

#include "GoViewTestSupport.h"

#include "client/go/records/CKXGoSGFMakerRMMng.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace go_record_maker_board_test {

using namespace goview;

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;
using Mng = TKXGoSGFMakerRMMng;

const QString kPlainRecord = QStringLiteral("(;GM[1]FF[4]SZ[9]GN[plain];B[cc];W[gg];B[cg];W[gc];B[ee])");
const QString kSetUpRecord = QStringLiteral("(;GM[1]FF[4]SZ[9]AB[cc][gg]AW[cg]LB[ee:A];B[ec];W[ge])");

bool opaque(QRgb p) { return qAlpha(p) > 150; }

class GoRecordMakerBoardTest : public ::testing::Test {
protected:
    GoRecordMakerBoardTest() : view(19) {
        view.manager.reset();
        auto m = std::make_unique<Mng>(&view.panel, view.mix, 19, TKXGoShowServices{view.lang, view.boxes, view.sound});
        mng = m.get();
        view.manager = std::move(m);
        view.lang.set(QStringLiteral("ERR_SGFERROR"), QStringLiteral("棋谱文件有错误"));
    }
    void click(int x, int y) { mng->on_BoardClick({x, y}, Qt::LeftButton); }
    int at(int x, int y) const { return mng->Logic_Board().get_StoneColor(x, y); }
    QString labels() const {
        QString out;
        for (const Stone_Mark& m : mng->board_Marks()) out += m.adchr;
        return out;
    }
    bool markShown(int x, int y) const {
        return countPixels(mng->Ctrl_Show().marks_Picture(), mng->Ctrl_Show().cell_Rect(x, y), &opaque) > 5;
    }

    BoardView view;
    Mng* mng = nullptr;
};

// What clicks along the first line give in each mark mode.
struct ClickCase {
    int markMode;
    int clicks;
    QList<int> colours;  // of the points (0,0), (1,0), ...
    QString labels;
    bool blackTurn;
};

TEST_F(GoRecordMakerBoardTest, ClicksPlaceStonesAndLabelsByTheMarkMode) {
    const QString digits = QStringLiteral("123456789");
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const ClickCase cases[] = {
        {Mng::kMarkAlternate, 3, {Black, White, Black}, {}, false},
        {Mng::kMarkBlack, 2, {Black, Black}, {}, true},
        {Mng::kMarkWhite, 2, {White, White}, {}, true},
        // The tenth number and the twenty-seventh letter are not placed.
        {Mng::kMarkNumber, 10, QList<int>(10, Empty), digits, true},
        {Mng::kMarkLetter, 27, QList<int>(27, Empty), letters, true},
    };
    for (const ClickCase& c : cases) {
        mng->clear_RMBoard(true);
        mng->set_MarkMode(c.markMode);
        for (int k = 0; k < c.clicks; ++k) click(k % 19, k / 19);
        for (int k = 0; k < c.colours.size(); ++k)
            EXPECT_EQ(at(k % 19, k / 19), c.colours[k]) << c.markMode << " " << k;
        EXPECT_EQ(labels(), c.labels) << c.markMode;
        EXPECT_EQ(mng->Is_BlackTurn, c.blackTurn) << c.markMode;
        EXPECT_EQ(mng->Now_Mod, Mng::kModMaking);
    }
}

TEST_F(GoRecordMakerBoardTest, AStoneRemovesTheLabelsAndClearingDisarmsThem) {
    mng->set_MarkMode(Mng::kMarkNumber);
    click(3, 3);
    click(4, 4);
    EXPECT_EQ(labels(), "12");
    mng->set_MarkMode(Mng::kMarkAlternate);
    click(5, 5);
    EXPECT_EQ(at(5, 5), Black);
    EXPECT_TRUE(labels().isEmpty());

    mng->set_MarkMode(Mng::kMarkLetter);
    click(6, 6);
    EXPECT_EQ(mng->clear_Marks(true), 1);
    click(7, 7);
    EXPECT_TRUE(labels().isEmpty()) << "no label armed after clearing";
    mng->set_MarkMode(Mng::kMarkLetter);
    click(7, 7);
    EXPECT_EQ(labels(), "A");
    EXPECT_EQ(mng->clear_Marks(true), 1);
    EXPECT_EQ(mng->clear_Marks(true), 0);
}

TEST_F(GoRecordMakerBoardTest, TheRightButtonNamesThePointUntilReleased) {
    QWidget& layer = mng->Ctrl_Show().ctl_codlayer();
    const QRect cell = mng->Ctrl_Show().cell_Rect(3, 15);
    QTest::mousePress(&layer, Qt::RightButton, {}, cell.center());
    EXPECT_TRUE(mng->Label_Hint().isVisible());
    EXPECT_EQ(mng->Label_Hint().text(), " D , 16  ");
    EXPECT_EQ(at(3, 15), Empty);
    QTest::mouseRelease(&layer, Qt::RightButton, {}, cell.center());
    EXPECT_FALSE(mng->Label_Hint().isVisible());
}

TEST_F(GoRecordMakerBoardTest, MakingTakesBackAndStartsOver) {
    click(3, 3);  // black, white to move
    mng->set_MarkMode(Mng::kMarkBlack);
    click(4, 4);  // added black, white still to move
    EXPECT_FALSE(mng->Is_BlackTurn);
    // Taking back an added stone also changes the side to move.
    EXPECT_EQ(mng->go_Pres(true), 1);
    EXPECT_EQ(at(4, 4), Empty);
    EXPECT_TRUE(mng->Is_BlackTurn);
    // No captured stone came back: the new last stone stays unmarked.
    EXPECT_FALSE(markShown(3, 3));

    EXPECT_EQ(mng->go_Start(true), 1);
    EXPECT_EQ(at(3, 3), Empty);
    EXPECT_TRUE(mng->Is_BlackTurn);
    EXPECT_EQ(mng->go_Start(true), 0);
    EXPECT_EQ(mng->go_Next(true), 0);
}

TEST_F(GoRecordMakerBoardTest, ATakeBackThatRestoresACaptureMarksTheNewLastStone) {
    // White at (1,0) in atari; black captures at (2,0).
    for (const QPoint& p : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(5, 5)}) click(p.x(), p.y());
    click(2, 0);
    ASSERT_EQ(at(1, 0), Empty);
    mng->go_Pres(true);
    EXPECT_EQ(at(1, 0), White);
    EXPECT_TRUE(markShown(5, 5));
}

TEST_F(GoRecordMakerBoardTest, BrowsingStepsAndJumpsThroughARecord) {
    ASSERT_EQ(mng->load_SGFString(kPlainRecord), 1);
    EXPECT_EQ(mng->Now_Mod, Mng::kModBrowsing);
    EXPECT_EQ(mng->Go_Road(), 9);
    EXPECT_EQ(mng->go_Next(true), 1);
    EXPECT_EQ(at(2, 2), Black);
    EXPECT_EQ(mng->go_ToNum(99), 1);
    EXPECT_EQ(mng->St_Index(), 5);
    EXPECT_EQ(at(4, 4), Black);
    EXPECT_EQ(mng->go_ToNum(0), 0);
    EXPECT_EQ(mng->go_ToNum(5), 0);
    EXPECT_EQ(mng->go_ToNum(2), 1);
    EXPECT_EQ(at(2, 6), Empty);
    EXPECT_EQ(at(6, 6), White);
    // Clicks place nothing while browsing, and only stones alternate.
    mng->set_MarkMode(Mng::kMarkBlack);
    EXPECT_EQ(mng->Mark_Mode(), Mng::kMarkAlternate);
    click(0, 0);
    EXPECT_EQ(at(0, 0), Empty);
}

TEST_F(GoRecordMakerBoardTest, TryingFromARecordAfterABlackMoveGivesWhiteTheMove) {
    ASSERT_EQ(mng->load_SGFString(kPlainRecord), 1);
    mng->go_ToNum(3);
    mng->set_IsBlackFirst(true);
    EXPECT_EQ(mng->set_ToStudyPlay(), 1);
    EXPECT_EQ(mng->Now_Mod, Mng::kModTrying);
    EXPECT_FALSE(mng->Is_BlackTurn);
    EXPECT_EQ(mng->set_ToStudyPlay(), 0);
    EXPECT_EQ(mng->Study_IniStoneList().size(), 3);
    mng->set_IsBlackFirst(true);
    EXPECT_TRUE(mng->Is_BlackTurn);
    click(0, 0);
    click(8, 8);
    EXPECT_EQ(at(0, 0), Black);
    EXPECT_EQ(at(8, 8), White);

    EXPECT_EQ(mng->set_ToStudyOnly(), 1);
    EXPECT_EQ(mng->Now_Mod, Mng::kModBrowsing);
    EXPECT_EQ(at(0, 0), Empty);
    EXPECT_EQ(at(2, 6), Black);
    EXPECT_EQ(mng->St_Index(), 3);
    EXPECT_EQ(mng->set_ToStudyOnly(), 0);
    mng->set_IsBlackFirst(false);
    EXPECT_TRUE(mng->Is_BlackTurn) << "the side is chosen only while trying";
}

TEST_F(GoRecordMakerBoardTest, TryingFromAMadePositionComesBackToIt) {
    mng->set_MarkMode(Mng::kMarkNumber);
    click(9, 9);
    mng->set_MarkMode(Mng::kMarkAlternate);
    click(3, 3);
    click(15, 15);
    click(3, 15);
    mng->set_MarkMode(Mng::kMarkNumber);
    click(10, 10);
    ASSERT_EQ(labels(), "1");
    EXPECT_EQ(mng->set_ToStudyPlay(), 1);
    EXPECT_EQ(mng->Now_Mod, Mng::kModTrying);
    EXPECT_TRUE(mng->Is_BlackTurn);
    EXPECT_TRUE(labels().isEmpty());
    EXPECT_EQ(mng->Mark_Mode(), Mng::kMarkNumber) << "the room sets the mark mode after the change";
    mng->set_MarkMode(Mng::kMarkAlternate);
    click(15, 3);
    EXPECT_EQ(at(15, 3), Black);
    EXPECT_EQ(mng->go_Pres(true), 1);
    EXPECT_EQ(at(15, 3), Empty);
    click(16, 3);
    EXPECT_EQ(mng->set_ToStudyOnly(), 1);
    EXPECT_EQ(mng->Now_Mod, Mng::kModMaking);
    EXPECT_EQ(at(16, 3), Empty);
    EXPECT_EQ(at(3, 15), Black);
    EXPECT_EQ(mng->get_NowStoneIndex(), 3);
}

TEST_F(GoRecordMakerBoardTest, TheRecordToKeepFollowsTheMode) {
    // Making: the standing stones in placing order with the labels; a
    // captured stone is left out.
    for (const QPoint& p : {QPoint(1, 0), QPoint(0, 0), QPoint(0, 1), QPoint(5, 5)}) click(p.x(), p.y());
    ASSERT_EQ(at(0, 0), Empty);  // black's third stone took it
    mng->set_MarkMode(Mng::kMarkLetter);
    click(9, 9);
    std::unique_ptr<TKXGoSGFInfo> made = mng->get_SaveSGFObj("position", "B+R");
    EXPECT_EQ(made->game_name, "position");
    EXPECT_EQ(made->game_result, "B+R");
    EXPECT_EQ(made->game_road, 19);
    EXPECT_TRUE(made->stone_id.isEmpty());
    EXPECT_EQ(made->add_stones, (QList<TKXGoStone>{{1, 0, Black}, {0, 1, Black}, {5, 5, White}}));
    ASSERT_EQ(made->add_marks.size(), 1);
    EXPECT_EQ(made->add_marks[0].adchr, u'A');

    // Trying: the start position as setup, the trial stones as moves of their colours.
    mng->set_ToStudyPlay();
    mng->set_MarkMode(Mng::kMarkWhite);
    click(10, 10);
    mng->set_MarkMode(Mng::kMarkAlternate);
    click(11, 11);
    std::unique_ptr<TKXGoSGFInfo> tried = mng->get_SaveSGFObj("line", "W+2");
    EXPECT_EQ(tried->add_stones.size(), 3);
    EXPECT_EQ(tried->stone_id, (QList<TKXGoStone>{{10, 10, White}, {11, 11, Black}}));
    TKXGoSGFInfo back;
    ASSERT_EQ(back.loadFromString(mng->get_SaveSGFString("line", "W+2"), false, view.lang), 1);
    EXPECT_EQ(back.game_name, "line");
    EXPECT_EQ(back.stone_id.size(), 2);
    EXPECT_EQ(back.add_stones.size(), 3);

    // Browsing: the loaded record as it was loaded, names ignored.
    ASSERT_EQ(mng->load_SGFString(kPlainRecord), 1);
    EXPECT_EQ(mng->get_SaveSGFString("other", "other"), kPlainRecord);
    EXPECT_EQ(mng->get_SaveSGFObj("other", "other")->game_name, "plain");
}

TEST_F(GoRecordMakerBoardTest, ARecordThatDoesNotParseLeavesAnEmptyMakingBoard) {
    click(3, 3);
    EXPECT_LT(mng->load_SGFString(QStringLiteral("this is no record")), 0);
    ASSERT_FALSE(view.boxes.asked.isEmpty());
    EXPECT_EQ(view.boxes.asked.last().text, view.lang.text("ERR_SGFERROR"));
    EXPECT_EQ(mng->Now_Mod, Mng::kModMaking);
    EXPECT_EQ(at(3, 3), Empty);
    EXPECT_EQ(mng->load_SGFObject(nullptr), -1);
}

TEST_F(GoRecordMakerBoardTest, AUnitRecordOpensAtItsSetupOrAtItsLastMove) {
    TKXGoSGFInfo setup;
    ASSERT_EQ(setup.loadFromString(kSetUpRecord, false, view.lang), 1);
    ASSERT_EQ(mng->load_SGFObject(&setup), 1);
    EXPECT_EQ(mng->St_Index(), 0);
    EXPECT_EQ(at(2, 6), White);
    EXPECT_EQ(labels(), "A");

    TKXGoSGFInfo plain;
    ASSERT_EQ(plain.loadFromString(kPlainRecord, false, view.lang), 1);
    ASSERT_EQ(mng->load_SGFObject(&plain), 1);
    EXPECT_EQ(mng->St_Index(), 5);
    EXPECT_EQ(at(4, 4), Black);
    plain.game_name = "changed";
    EXPECT_EQ(mng->SGF_Info().game_name, "plain") << "the board keeps a copy";
}

}  // namespace

}  // namespace go_record_maker_board_test
