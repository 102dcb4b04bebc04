// The pupil's lesson board: the teacher's set-up, play, record and study
// actions repeated, the snapshot that rebuilds a whole board, and the
// record text the study window takes.

#include "CCViewTestSupport.h"

#include "client/cchess/CKXCCSclLkOnMng.h"

#include <gtest/gtest.h>

namespace ckxccscl_lk_on_mng_test {

using namespace cchess;

namespace {

using M = TKXCCSclLkOnMng;

QPoint pt(int x, int y) { return {x, y}; }

// Three legal opening moves: red's cannon, black's horse, red's horse.
const CXCCMovPs kMoves[] = {{pt(7, 7), pt(4, 7)}, {pt(7, 0), pt(6, 2)}, {pt(7, 9), pt(6, 7)}};

class SclLkOnMngTest : public ::testing::Test {
protected:
    SclLkOnMngTest() {
        panel.resize(480, 520);
        panel.show();
        mng = std::make_unique<M>(
            &panel, skin.mix, lang, sound, [](qint32 l) { return QString::number(l); },
            [this](const QString& m) { messages << m; });
        lang.set(QStringLiteral("ERR_CCHSADSTPOS"), QStringLiteral("不能放在这里"));
        lang.set(QStringLiteral("ERR_SGFERROR"), QStringLiteral("棋谱错误"));
    }
    void play(const CXCCMovPs& m) { mng->NtRec_GOSTEP(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y()); }
    QString recordText(int moves) const {
        TKXCCQiPu record(lang, [](qint32 l) { return QString::number(l); });
        record.game_red = QStringLiteral("红方");
        for (int i = 0; i < moves; ++i) record.addLastStep(kMoves[i]);
        record.set_AddMarkList({KXCC_MARK{pt(4, 4), QStringLiteral("A")}});
        return record.get_SaveQiPuString();
    }
    qint32 kindAt(QPoint p) const { return mng->the_board().stoneAt(p).c_type; }

    ccview::SkinnedMix skin;
    platform::MapLanguageTexts lang;
    ccview::RecordingSound sound;
    QWidget panel;
    QStringList messages;
    std::unique_ptr<M> mng;
};

// A set-up board with a mark, one play move, then a study branch with a
// move and a mark: the set-up mark goes with the first move.
TEST_F(SclLkOnMngTest, SnapshotRebuildsASetUpBoardWithItsStudyBranch) {
    TKXCCLessonBoard b;
    b.rmmode = M::MNGMODE_CBSTUDY;
    b.addstlist = {CXCCStone(KXCC_JIANG, KXCC_COL_RD, 0, pt(4, 9)), CXCCStone(KXCC_JIANG, KXCC_COL_BK, 0, pt(3, 0)),
                   CXCCStone(KXCC_CHE, KXCC_COL_RD, 0, pt(0, 9))};
    b.admklist = {KXCC_MARK{pt(0, 5), QStringLiteral("A")}};
    b.stplaymvlist = {CXCCMovPs(pt(0, 9), pt(0, 5))};
    b.ststdymvlist = {CXCCMovPs(pt(3, 0), pt(3, 1))};
    b.stdymklist = {KXCC_MARK{pt(1, 1), QStringLiteral("B")}};
    mng->NtIniMng_ALL(b);
    EXPECT_EQ(mng->Mng_Mode, M::MNGMODE_CBSTUDY);
    EXPECT_EQ(mng->Ply_AddMoves().size(), 1);
    EXPECT_EQ(mng->St_AddMoves().size(), 1);
    EXPECT_EQ(mng->Index_StdStep, 1);
    ASSERT_EQ(mng->Add_Marks().size(), 1);
    EXPECT_EQ(mng->Add_Marks().front().mk_val, QStringLiteral("B"));
    EXPECT_EQ(kindAt(pt(0, 5)), KXCC_CHE);
    EXPECT_EQ(kindAt(pt(3, 1)), KXCC_JIANG);
    EXPECT_TRUE(messages.isEmpty());

    // Closing the branch takes its move back; the play move stays.
    EXPECT_TRUE(mng->set_ToStudy(false));
    EXPECT_EQ(mng->Mng_Mode, M::MNGMODE_CBPLAY);
    EXPECT_EQ(kindAt(pt(3, 0)), KXCC_JIANG);
    EXPECT_EQ(kindAt(pt(0, 5)), KXCC_CHE);
    // A piece on an occupied square is refused with the box.
    mng->NtRec_CBADST(0, 5, KXCC_COL_BK, KXCC_MA);
    EXPECT_EQ(messages, QStringList{QStringLiteral("不能放在这里")});
}

// A record stepped through: the end stops further steps, a jump beyond the
// end stops at it, a move played on the record leaves its index alone.
TEST_F(SclLkOnMngTest, RecordStepsStopAtItsEnds) {
    ASSERT_TRUE(mng->doqp_LoadFromString(recordText(3)));
    EXPECT_EQ(mng->Mng_Mode, M::MNGMODE_QP);
    EXPECT_EQ(mng->Index_QPStep, 0);
    EXPECT_TRUE(mng->doqp_goNext());
    EXPECT_TRUE(mng->doqp_goNext5());
    EXPECT_EQ(mng->Index_QPStep, 3);
    EXPECT_FALSE(mng->doqp_goNext());
    EXPECT_EQ(kindAt(pt(6, 7)), KXCC_MA);
    EXPECT_TRUE(mng->doqp_goStart());
    EXPECT_EQ(mng->Index_QPStep, 0);
    EXPECT_EQ(kindAt(pt(7, 7)), KXCC_PAO);
    EXPECT_FALSE(mng->doqp_goPres());
    EXPECT_TRUE(mng->doqp_goJump(10));
    EXPECT_EQ(mng->Index_QPStep, 3);
    EXPECT_TRUE(mng->doqp_goPres5());
    EXPECT_EQ(mng->Index_QPStep, 0);

    mng->doqp_goJump(1);
    play(CXCCMovPs(pt(1, 0), pt(2, 2)));
    EXPECT_EQ(kindAt(pt(2, 2)), KXCC_MA);
    EXPECT_EQ(mng->Index_QPStep, 1);
    EXPECT_TRUE(mng->Ply_AddMoves().isEmpty());

    // Text that is no record: the box, and the board stays.
    EXPECT_FALSE(mng->doqp_LoadFromString(QStringLiteral("no record")));
    EXPECT_EQ(messages, QStringList{QStringLiteral("棋谱错误")});
    EXPECT_EQ(mng->Mng_Mode, M::MNGMODE_QP);
}

// Play on a new board, a take-back, and the study window's record of the
// moves on the board.
TEST_F(SclLkOnMngTest, NewBoardPlayAndItsStudyText) {
    EXPECT_FALSE(mng->set_ClrBoardAll());
    mng->set_NewBoardAll();
    EXPECT_EQ(mng->Mng_Mode, M::MNGMODE_NBPLAY);
    for (const CXCCMovPs& m : kMoves) play(m);
    play(CXCCMovPs(pt(0, 0), pt(5, 5)));  // illegal: nothing kept
    EXPECT_EQ(mng->Ply_AddMoves().size(), 3);
    EXPECT_TRUE(mng->doqp_goPres());
    EXPECT_EQ(mng->Ply_AddMoves().size(), 2);
    EXPECT_EQ(kindAt(pt(7, 9)), KXCC_MA);

    TKXCCQiPu study(lang, [](qint32 l) { return QString::number(l); });
    ASSERT_GE(study.loadFromString(mng->get_NowStdyDlgQPString(), false), 0);
    ASSERT_EQ(study.stone_id.size(), 2);
    EXPECT_EQ(study.stone_id[1].dst_pos, pt(6, 2));

    // A study branch from here, then the board cleared.
    EXPECT_TRUE(mng->set_ToStudy(true));
    play(kMoves[2]);
    EXPECT_EQ(mng->Index_StdStep, 1);
    EXPECT_TRUE(mng->set_ClrBoardAll());
    EXPECT_EQ(mng->Mng_Mode, M::MNGMODE_NONE);
    EXPECT_EQ(mng->Index_StdStep, -1);
    EXPECT_EQ(kindAt(pt(4, 9)), KXCC_NONE);
}

}  // namespace

}  // namespace ckxccscl_lk_on_mng_test
