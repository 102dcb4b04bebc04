// The commentator's board: following, browsing and studying the relayed
// game, and the steps it sends the watchers.

#include "CCViewTestSupport.h"

#include "client/cchess/TKXCCVRGmBocMng.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <gtest/gtest.h>

namespace tkxccboc_commentator_board_test {

using namespace cchess;

namespace {

QPoint pt(int x, int y) { return {x, y}; }

// The fixture enters the first four plies. The last two are kept to be relayed while a test runs.
const QList<CXCCMovPs> kGame{
    {pt(7, 7), pt(4, 7)}, {pt(7, 0), pt(6, 2)}, {pt(7, 9), pt(6, 7)},
    {pt(8, 0), pt(7, 0)}, {pt(8, 9), pt(7, 9)}, {pt(7, 2), pt(7, 6)},
};

// Calls of all kinds go into one list, so the tests check their order too. Notices land there as
// well, and an unexpected one would break an exact comparison.
class RecordingSender final : public TKXCCBocMngSender {
public:
    void snd_ChgSts(qint32 s, qint32 i) override { sent << QStringLiteral("mode %1 %2").arg(s).arg(i); }
    void snd_GoStep(qint32 a, qint32 b, qint32 c, qint32 d) override {
        sent << QStringLiteral("move %1,%2-%3,%4").arg(a).arg(b).arg(c).arg(d);
    }
    void snd_AddMark(qint32 x, qint32 y, const QString& m) override {
        sent << QStringLiteral("mark %1 %2,%3").arg(m).arg(x).arg(y);
    }
    void snd_ClrMark() override { sent << "clear"; }
    void snd_BkOne(qint32 i) override { sent << QStringLiteral("back %1").arg(i); }
    void snd_Bk5(qint32 i) override { sent << QStringLiteral("back5 %1").arg(i); }
    void snd_BkSt() override { sent << "start"; }
    void snd_GNOne(qint32 i) override { sent << QStringLiteral("next %1").arg(i); }
    void snd_GN5(qint32 i) override { sent << QStringLiteral("next5 %1").arg(i); }
    void show_Notice(const char* key) override { sent << QString::fromLatin1(key); }
    QStringList sent;
};

class CommentatorBoardTest : public ::testing::Test {
protected:
    CommentatorBoardTest() {
        view.manager.reset();
        mng = std::make_unique<TKXCCVRGmBocMng>(
            &view.panel, view.skin.mix, view.lang, view.sound, [](qint32 l) { return QString::number(l); }, sender);
        mng->set_MngIniInfo(2, kGame.mid(0, 4));
    }
    void relay(const CXCCMovPs& m) { mng->net_RmGoStone(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y()); }
    // Two clicks make a move: the first picks the piece, the second names its target.
    void click(QPoint a, QPoint b) {
        mng->click_Square(a);
        mng->click_Square(b);
    }
    // Counts the plies on the board, study moves included: four game plies and one study move give
    // 5.
    qint32 shown() const { return qint32(mng->the_board().history().count()); }

    ccview::CCBoardView view;
    RecordingSender sender;
    std::unique_ptr<TKXCCVRGmBocMng> mng;
};

TEST_F(CommentatorBoardTest, FollowingAndBrowsingSendWhatTheWatchersRepeat) {
    EXPECT_EQ(mng->Mng_Mode, TKXCCVRGmBocMng::kModFollow);
    EXPECT_EQ(shown(), 4);
    relay(kGame[4]);
    EXPECT_EQ(shown(), 5);
    EXPECT_TRUE(sender.sent.isEmpty()) << "following sends nothing";
    // The step goes out first and the change of mode after it, since this step is what ends
    // following.
    EXPECT_EQ(mng->doqp_goPres(), 4);
    EXPECT_EQ(sender.sent, (QStringList{"back 4", "mode 15 4"}));
    relay(kGame[5]);
    EXPECT_EQ(shown(), 4) << "browsing, a relayed move only lengthens the record";
    sender.sent.clear();
    EXPECT_EQ(mng->doqp_goNext(), 5);
    // Reaching the end of the record, 6, means following again. The watchers then get "mode 14 6"
    // in place of a "next 6".
    EXPECT_EQ(mng->doqp_goNext(), 6);
    EXPECT_EQ(sender.sent, (QStringList{"next 5", "mode 14 6"}));
    EXPECT_EQ(mng->doqp_goNext(), -1);
    sender.sent.clear();
    EXPECT_EQ(mng->doqp_goStart(), 0);
    EXPECT_EQ(mng->doqp_goStart(), -1);
    // Five steps from 0 stop one short of the record's six, so this is a plain "next5 5". The step
    // to the end again sends only the mode. The second start above moved nothing and sent nothing.
    EXPECT_EQ(mng->doqp_goNext5(), 5);
    EXPECT_EQ(mng->doqp_goEnd(), 6);
    EXPECT_EQ(sender.sent, (QStringList{"start", "mode 15 0", "next5 5", "mode 14 6"}));
}

TEST_F(CommentatorBoardTest, AStudySendsItsMovesAndMarksAndLeavesForTheShortenedRecord) {
    ASSERT_TRUE(mng->set_ToStudy(true));
    // Asking for the state already set returns false and sends nothing, which the list checked
    // below confirms.
    EXPECT_FALSE(mng->set_ToStudy(true));
    mng->click_Square(pt(4, 4));  // an empty square, nothing selected
    click(pt(0, 0), pt(1, 1));    // illegal: the chariot moves straight
    EXPECT_EQ(mng->sel_pos, pt(-1, -1));
    // Red is to move after four plies, so the study goes on with a red pawn and then a black one.
    click(pt(0, 6), pt(0, 5));
    click(pt(0, 3), pt(0, 4));
    EXPECT_EQ(mng->Index_StdStep(), 2);
    EXPECT_EQ(mng->set_MoadToAdd(true), 1);
    EXPECT_EQ(mng->set_MoadToAdd(true), 0);
    // While marks are being added a click places the next letter and does not select a piece.
    mng->click_Square(pt(4, 4));
    EXPECT_EQ(sender.sent, (QStringList{"mode 16 4", "move 0,6-0,5", "move 0,3-0,4", "mark A 4,4"}));
    // A is already placed, so the loop adds the other 25. Its last round, i = 25, gives square 7,2
    // and the letter Z. None of its squares is 4,4, so no mark meets the first one.
    for (int i = 1; i < TKXCCVRGmBocMng::kMaxMarks; ++i) EXPECT_EQ(mng->add_ChrMark(pt(i % 9, i / 9)), 1);
    EXPECT_EQ(mng->add_ChrMark(pt(8, 8)), 0) << "a 27th mark";
    EXPECT_EQ(sender.sent.last(), QStringLiteral("mark Z 7,2"));

    const TKXOrvanSmcDgm dgm = mng->get_NowScmDgm(QStringLiteral("c1"));
    // The index is the game ply the study started from, 4, and does not count the two study moves.
    EXPECT_EQ(dgm.sdgm_stdidx, 4);
    EXPECT_FALSE(dgm.sdgm_qpinfo.isEmpty());
    const QImage shot = view.screenshot(QStringLiteral("cchess_boc_commentator_board"));
    EXPECT_GT(shot.width(), 0);

    sender.sent.clear();
    EXPECT_TRUE(mng->clear_AddMark(true));
    EXPECT_FALSE(mng->clear_AddMark(true));
    // In a study this takes back one study move. The game index does not change, so the result is
    // -1 and the message repeats 4, while the study steps go from 2 to 1.
    EXPECT_EQ(mng->doqp_goPres(), -1);
    EXPECT_EQ(sender.sent, (QStringList{"clear", "back 4"}));
    EXPECT_EQ(mng->Index_StdStep(), 1);

    // Three take-backs meanwhile: leaving ends at the shortened record's end.
    for (int i = 0; i < 3; ++i) mng->net_RmRegret();
    EXPECT_EQ(shown(), 5) << "the study stays on the board";
    sender.sent.clear();
    // Ply 4 no longer exists, so the board falls back to 1. That is the end of the record, hence
    // following, and a single message tells the watchers.
    ASSERT_TRUE(mng->set_ToStudy(false));
    EXPECT_EQ(mng->Mng_Mode, TKXCCVRGmBocMng::kModFollow);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(sender.sent, QStringList{"mode 14 1"});
}

TEST_F(CommentatorBoardTest, ATakeBackOfTheBrowsedMoveReturnsToFollowing) {
    mng->doqp_goPres();
    mng->doqp_goNext();  // browsing at 4 of 4 is following again
    mng->doqp_goPres();
    // Now at 2 of 4. The first take-back leaves three plies, still more than are shown. The second
    // leaves two, so the shown position has become the end and following resumes without the board
    // changing.
    mng->doqp_goPres();
    sender.sent.clear();
    mng->net_RmRegret();
    EXPECT_TRUE(sender.sent.isEmpty()) << "the browsed position stays within the record";
    mng->net_RmRegret();
    EXPECT_EQ(sender.sent, QStringList{"mode 14 2"});
    EXPECT_EQ(shown(), 2);
}

}  // namespace

}  // namespace tkxccboc_commentator_board_test
