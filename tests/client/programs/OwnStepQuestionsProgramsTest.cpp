// Two real programs through the test peer: the questions on a player's own
// step (offering a draw, resigning, leaving a running game) are answered with
// confirm or cancel, never agree or refuse; cancelled, the game goes on.

#include "GamesFixture.h"

namespace programs {
namespace {

const QString kConfirmCancel = QStringLiteral("确定/取消");

struct QuestionCase {
    const char* name;
    int game;
    const char* dialog;
    QJsonObject rule;
    // The first player's and the second player's move before the questions.
    QJsonObject firstMove;
    QJsonObject secondMove;
};

// A button of the room and a part of the question it asks.
struct Question {
    const char* button;
    const char* part;
};

const Question kQuestions[] = {
    {"Btn_StandOff", "您要向对方提议和棋吗？"},
    {"Btn_ToLoss", "您确定要认输吗？"},
    {"Btn_RExtRoom", "确定吗？"},
};

class OwnStepQuestionsProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(OwnStepQuestionsProgramsTest, OfferResignAndLeaveAskConfirmOrCancel) {
    const QuestionCase& c = GetParam();
    const Pairing paired = openPaired(c.game, QString::fromLatin1(c.dialog), c.rule);
    ASSERT_GT(paired.room, 0);
    Program* first = paired.first;
    Program* second = paired.second;
    const qint32 room = paired.room;
    const auto players = {first, second};
    if (!c.firstMove.isEmpty()) {
        ASSERT_TRUE(advanceAll(players, 3000));
        ASSERT_TRUE(move(*first, room, c.firstMove, players));
        ASSERT_TRUE(advanceAll(players, 3000));
        ASSERT_TRUE(move(*second, room, c.secondMove, players));
    }
    ASSERT_TRUE(advanceAll(players, 2000));

    for (const Question& q : kQuestions) {
        SCOPED_TRACE(q.button);
        const QString part = QString::fromUtf8(q.part);
        first->call("answer", {{"text", part}, {"answer", kRefused}});
        const qsizetype asked = first->boxes().size();
        ASSERT_TRUE(first->click(room, QString::fromLatin1(q.button)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return first->boxes().size() > asked; }, kWaitMs));
        const QJsonObject boxes = first->call("boxes");
        const QJsonArray shown = boxes.value("shown").toArray();
        const QJsonArray buttons = boxes.value("buttons").toArray();
        ASSERT_EQ(shown.size(), buttons.size());
        EXPECT_TRUE(shown.last().toString().contains(part)) << shown.last().toString().toStdString();
        EXPECT_EQ(buttons.last().toString().toStdString(), kConfirmCancel.toStdString());
    }
    // Every question was cancelled: both still play.
    EXPECT_TRUE(allPlaying(room, players));
}

const QuestionCase kCases[] = {
    {"go",
     0,
     "TDialogGameRequest",
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 2}, {"colour", 1}},
     point(2, 2),
     point(6, 6)},
    {"cchess",
     1,
     "TDlgCCGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 3}, {"colour", 1}},
     fromTo(7, 7, 4, 7),
     fromTo(7, 0, 6, 2)},
    {"ichess",
     2,
     "TDlgICGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     fromTo(4, 6, 4, 4),
     fromTo(4, 1, 4, 3)},
    {"draughts",
     3,
     "TDlgPDGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     squares(31, 26),
     squares(18, 23)},
    {"gomoku",
     4,
     "TDlgWZQGmConsult",
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Games, OwnStepQuestionsProgramsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<QuestionCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace programs
