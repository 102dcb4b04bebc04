// The teacher's lesson board: each step sent with its fields as the board
// takes it (a move with its promotion code), refusals that send nothing,
// and letter marks that stop at Z.

#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"

#include "client/ichess/TKXICSCLMng.h"

#include <gtest/gtest.h>

namespace ichess_teacher_board_test {

using namespace ichess;
using namespace ichess::view;
using ichess::test::sq;

namespace {

using M = TKXICSCLMng;

class SentSteps final : public lessonboard::TKXSclBoardHost {
public:
    void send_BoardStep(qint32 trsid, const QStringList& fields) override { steps << std::make_pair(trsid, fields); }
    QList<std::pair<qint32, QStringList>> steps;
};

struct TeacherBoardTest : ::testing::Test {
    void SetUp() override {
        env.show();
        env.lang.set(QStringLiteral("MSG_ICKINGMUSTBE"), QStringLiteral("要有双王"));
        mng = std::make_unique<M>(&env.panel, env.mix, env.services());
        mng->set_Host(&sent);
        mng->Room_ID = 7;
    }
    void piece(qint32 kind, qint32 colour, const char* square) {
        mng->add_mode = M::ADDMODE_STONE;
        ASSERT_TRUE(mng->set_AddToBoardStone(KXIC_Stone{kind, {}, colour}));
        mng->click_Square(sq(square));
    }
    void play(const char* from, const char* to) {
        mng->click_Square(sq(from));
        mng->click_Square(sq(to));
    }
    QList<qint32> ops() const {
        QList<qint32> out;
        for (const auto& [op, fields] : sent.steps) out << op;
        return out;
    }
    QStringList texts() const {
        QStringList out;
        for (const TKXQueryRequest& r : env.boxes.asked) out << r.text;
        return out;
    }

    ChessBoardEnv env;
    SentSteps sent;
    std::unique_ptr<M> mng;
};

TEST_F(TeacherBoardTest, ASetUpNeedsBothKingsAndAPawnPromotesWithItsCode) {
    ASSERT_TRUE(mng->set_MoadToAdd(true));
    piece(KXIC_KING, KXIC_COL_WHITE, "e1");
    // One king: the set-up goes on, nothing is sent.
    sent.steps.clear();
    EXPECT_FALSE(mng->set_MoadToAdd(false));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("要有双王")});
    EXPECT_EQ(mng->Mng_Mode, lessonboard::kModeCBAdd);
    EXPECT_TRUE(sent.steps.isEmpty());

    // A pawn on the last rank is refused with one box and sends nothing.
    env.lang.set(QStringLiteral("ERR_ICHSADSTPOS"), QStringLiteral("不能摆在这里"));
    piece(KXIC_PAWN, KXIC_COL_WHITE, "b8");
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("要有双王"), QStringLiteral("不能摆在这里")}));
    EXPECT_TRUE(sent.steps.isEmpty());

    piece(KXIC_KING, KXIC_COL_BLACK, "e8");
    piece(KXIC_PAWN, KXIC_COL_WHITE, "a7");
    EXPECT_EQ(sent.steps.front(), std::make_pair(30072, QStringList{"7", "4", "0", "2", "1"}));
    mng->add_mode = M::ADDMODE_MARK;
    for (int i = 0; i < M::kMaxMarks + 1; ++i) mng->click_Square(QPoint(i % 8, 2 + i / 8));
    EXPECT_EQ(mng->Add_Marks().size(), M::kMaxMarks);
    EXPECT_EQ(mng->Add_Marks().last().mk_val, QStringLiteral("Z"));
    EXPECT_EQ(sent.steps.last(), std::make_pair(30073, QStringList{"7", "Z", "1", "5"}));

    // Play from the set-up: the pawn becomes the asked-for knight; the move
    // is sent with the code, then the marks cleared.
    EXPECT_TRUE(mng->set_MoadToAdd(false));
    EXPECT_EQ(mng->Mng_Mode, lessonboard::kModeCBPlay);
    sent.steps.clear();
    env.promotion.answer = KXIC_KNIGHT;
    play("a7", "a8");
    EXPECT_EQ(ops(), (QList<qint32>{30083, 30084}));
    EXPECT_EQ(sent.steps.front().second, (QStringList{"7", "0", "1", "0", "0", QString::number(KXIC_PROMOTE_KNIGHT)}));
    EXPECT_EQ(mng->board().stoneAt(sq("a8")).c_type, KXIC_KNIGHT);
    ASSERT_EQ(mng->Ply_AddMoves().size(), 1);
    EXPECT_EQ(mng->Ply_AddMoves().first().pwn_chg, KXIC_PROMOTE_KNIGHT);
    EXPECT_TRUE(mng->Add_Marks().isEmpty());
}

TEST_F(TeacherBoardTest, OrdinaryMovesSendNoCodeAndAStudyMarkStaysUntilCleared) {
    ASSERT_TRUE(mng->set_NewBoardAll());
    sent.steps.clear();
    play("e2", "e4");
    // An illegal move sends nothing.
    play("e7", "e4");
    play("e7", "e5");
    EXPECT_EQ(ops(), (QList<qint32>{30083, 30083}));
    EXPECT_EQ(sent.steps.front().second, (QStringList{"7", "4", "6", "4", "4", "-1"}));
    EXPECT_EQ(mng->Ply_AddMoves().first().pwn_chg, 0);

    ASSERT_TRUE(mng->set_ToStudy(true));
    ASSERT_TRUE(mng->set_MoadToAdd(true));
    mng->add_mode = M::ADDMODE_MARK;
    mng->click_Square(sq("d4"));
    EXPECT_EQ(mng->Add_Marks().size(), 1);
    EXPECT_TRUE(mng->clear_AddMark());
    EXPECT_EQ(ops().mid(2), (QList<qint32>{30085, 30073, 30084}));
    // A study without moves ends with its marks cleared, and says so first.
    mng->click_Square(sq("c4"));
    EXPECT_TRUE(mng->set_ToStudy(false));
    EXPECT_TRUE(mng->Add_Marks().isEmpty());
    EXPECT_EQ(ops().mid(5), (QList<qint32>{30073, 30084, 30086}));
    EXPECT_EQ(mng->board().stoneAt(sq("e5")).c_type, KXIC_PAWN);
}

}  // namespace

}  // namespace ichess_teacher_board_test
