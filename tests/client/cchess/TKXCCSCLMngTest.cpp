// The teacher's lesson board: each step sent with its fields as the board
// takes it, refusals that send nothing, and the marks that go with a move.

#include "CCViewTestSupport.h"

#include "client/cchess/TKXCCSCLMng.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tkxccsclmng_test {

using namespace cchess;

namespace {

using M = TKXCCSCLMng;

QPoint pt(int x, int y) { return {x, y}; }

class SentSteps final : public TKXCCSCLMngHost {
public:
    void send_BoardStep(qint32 trsid, const QStringList& fields) override { steps << std::make_pair(trsid, fields); }
    QList<std::pair<qint32, QStringList>> steps;
};

class TeacherBoardTest : public ::testing::Test {
protected:
    TeacherBoardTest() {
        panel.resize(480, 520);
        panel.show();
        mng = std::make_unique<M>(
            &panel, skin.mix, lang, sound, [](qint32 l) { return QString::number(l); },
            [this](const QString& m) { messages << m; });
        mng->set_Host(&sent);
        mng->Room_ID = 7;
        lang.set(QStringLiteral("MSG_CCKINGMUSTBE"), QStringLiteral("要有将帅"));
        lang.set(QStringLiteral("ERR_SGFERROR"), QStringLiteral("棋谱错误"));
    }
    void piece(qint32 kind, qint32 colour, QPoint at) {
        CXCCStone st;
        st.c_type = kind;
        st.c_col = colour;
        mng->add_mode = M::ADDMODE_STONE;
        ASSERT_TRUE(mng->set_AddToBoardStone(st));
        mng->click_Square(at);
    }
    QList<qint32> ops() const {
        QList<qint32> out;
        for (const auto& [op, fields] : sent.steps) out << op;
        return out;
    }

    ccview::SkinnedMix skin;
    platform::MapLanguageTexts lang;
    ccview::RecordingSound sound;
    QWidget panel;
    QStringList messages;
    SentSteps sent;
    std::unique_ptr<M> mng;
};

TEST_F(TeacherBoardTest, ASetUpNeedsBothGeneralsAndMarksStopAtZ) {
    ASSERT_TRUE(mng->set_MoadToAdd(true));
    piece(KXCC_JIANG, KXCC_COL_RD, pt(4, 9));
    // One general: the set-up goes on, nothing is sent.
    sent.steps.clear();
    EXPECT_FALSE(mng->set_MoadToAdd(false));
    EXPECT_EQ(messages, QStringList{QStringLiteral("要有将帅")});
    EXPECT_EQ(mng->Mng_Mode, M::MNGMODE_CBADD);
    EXPECT_TRUE(sent.steps.isEmpty());

    piece(KXCC_JIANG, KXCC_COL_BK, pt(3, 0));
    ASSERT_EQ(sent.steps.size(), 1);
    EXPECT_EQ(sent.steps.front(), std::make_pair(20072, QStringList{"7", "3", "0", "2", "1"}));
    mng->add_mode = M::ADDMODE_MARK;
    for (int i = 0; i < M::kMaxMarks + 1; ++i) mng->click_Square(pt(i % 9, 4 + i / 9));
    EXPECT_EQ(mng->Add_Marks().size(), M::kMaxMarks);
    EXPECT_EQ(mng->Add_Marks().last().mk_val, QStringLiteral("Z"));
    EXPECT_EQ(sent.steps.last(), std::make_pair(20073, QStringList{"7", "Z", "7", "6"}));
    EXPECT_EQ(sent.steps.size(), 1 + M::kMaxMarks);

    // Set-up ends with both generals: the marks stay until the first move,
    // which sends the move and then the marks cleared.
    EXPECT_TRUE(mng->set_MoadToAdd(false));
    EXPECT_EQ(mng->Mng_Mode, M::MNGMODE_CBPLAY);
    sent.steps.clear();
    mng->click_Square(pt(4, 9));
    mng->click_Square(pt(4, 8));
    EXPECT_EQ(ops(), (QList<qint32>{20083, 20084}));
    EXPECT_EQ(sent.steps.front().second, (QStringList{"7", "4", "9", "4", "8"}));
    EXPECT_TRUE(mng->Add_Marks().isEmpty());
    EXPECT_EQ(mng->Ply_AddMoves().size(), 1);
}

// The room's snapshot rebuilds the board without a message of its own: a
// set-up piece the board refuses is left out; a set-up without both
// generals stays a set-up with the message that asks for them.
TEST_F(TeacherBoardTest, ASnapshotLeavesOutRefusedPiecesAndPlaysOnlyAValidSetUp) {
    lang.set(QStringLiteral("ERR_CCHSADSTPOS"), QStringLiteral("不能摆在这里"));
    const auto stone = [](qint32 kind, qint32 colour, QPoint at) {
        CXCCStone st;
        st.c_type = kind;
        st.c_col = colour;
        st.c_pos = at;
        return st;
    };
    M::State snapshot;
    snapshot.rmmode = lessonboard::kModeCBPlay;
    // The red general outside its palace, then the red one in it.
    snapshot.addstlist = {stone(KXCC_JIANG, KXCC_COL_RD, pt(0, 0)), stone(KXCC_JIANG, KXCC_COL_RD, pt(4, 9))};
    mng->NtIni_Mng_ALL(snapshot);
    EXPECT_EQ(messages, QStringList{QStringLiteral("要有将帅")});
    EXPECT_EQ(mng->Mng_Mode, lessonboard::kModeCBAdd);
    EXPECT_EQ(mng->the_board().addStones().size(), 1);
    EXPECT_TRUE(sent.steps.isEmpty());

    messages.clear();
    snapshot.addstlist << stone(KXCC_JIANG, KXCC_COL_BK, pt(3, 0));
    mng->NtIni_Mng_ALL(snapshot);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(mng->Mng_Mode, lessonboard::kModeCBPlay);
}

TEST_F(TeacherBoardTest, ARecordLoadsAsReadAndIsSteppedByButtonsOnly) {
    TKXCCQiPu record(lang, [](qint32 l) { return QString::number(l); });
    record.addLastStep(CXCCMovPs(pt(7, 7), pt(4, 7)));
    record.addLastStep(CXCCMovPs(pt(7, 0), pt(6, 2)));
    const QString text = record.get_SaveQiPuString();
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("r.ccf"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    out.close();

    EXPECT_FALSE(mng->doqp_LoadFromString(QStringLiteral("<qp"), true));
    EXPECT_EQ(messages, QStringList{QStringLiteral("棋谱错误")});
    ASSERT_TRUE(mng->doqp_LoadFromFile(file));
    ASSERT_EQ(sent.steps.size(), 1);
    EXPECT_EQ(sent.steps.front().first, 20076);
    EXPECT_EQ(sent.steps.front().second.value(1), text);
    EXPECT_EQ(mng->Mng_Mode, M::MNGMODE_QP);

    // A click selects nothing in a record; the buttons step and send the index after the step.
    sent.steps.clear();
    mng->click_Square(pt(7, 7));
    mng->click_Square(pt(4, 7));
    EXPECT_TRUE(sent.steps.isEmpty());
    EXPECT_TRUE(mng->doqp_goEnd());
    EXPECT_FALSE(mng->doqp_goNext());
    EXPECT_TRUE(mng->doqp_goPres());
    EXPECT_TRUE(mng->set_ToStudy(true));
    EXPECT_TRUE(mng->set_ToStudy(false));
    EXPECT_EQ(sent.steps, (QList<std::pair<qint32, QStringList>>{
                              {20079, {"7", "2"}}, {20080, {"7", "1"}}, {20085, {"7"}}, {20086, {"7"}}}));
    // A new board after a move: taking it back sends -1 as the index.
    sent.steps.clear();
    EXPECT_TRUE(mng->set_NewBoardAll());
    mng->click_Square(pt(7, 7));
    mng->click_Square(pt(4, 7));
    EXPECT_TRUE(mng->doqp_goPres());
    EXPECT_EQ(ops(), (QList<qint32>{20075, 20083, 20080}));
    EXPECT_EQ(sent.steps.last().second, (QStringList{"7", "-1"}));
}

}  // namespace

}  // namespace tkxccsclmng_test
