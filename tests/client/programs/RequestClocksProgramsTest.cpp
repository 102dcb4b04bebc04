// Two real programs through the test peer and a third watching: while one
// player's take-back, draw or count request waits for the other's answer,
// no program runs the clock, and all three show the same clocks afterwards.

#include "GamesFixture.h"

namespace programs {
namespace {

const QString kTakeBackQuestion = QStringLiteral("对方请求悔棋，您同意吗？");
const QString kDrawQuestion = QStringLiteral("对方提议和棋，您同意吗？");
const QString kCountQuestion = QStringLiteral("对方申请数子，您同意吗？");

struct RequestCase {
    const char* name;
    int game;
    const char* dialog;
    // The proposer's conditions: its own colour moves first.
    QJsonObject rule;
    // The first player's and the second player's move before the request.
    QJsonObject firstMove;
    QJsonObject secondMove;
    const char* button;
    const QString* question;
    QStringList clocks;
};

class RequestClocksProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<RequestCase> {
protected:
    // The texts of the room's clock controls, in the order of the case.
    static std::string clockTexts(Program& p, qint32 room) {
        const QJsonObject c = p.controls(room);
        QStringList texts;
        for (const QString& name : GetParam().clocks) texts << c.value(name).toObject().value("text").toString();
        return texts.join(QLatin1Char('|')).toStdString();
    }
};

TEST_P(RequestClocksProgramsTest, APendingRequestHoldsTheClocksOfBothPrograms) {
    const RequestCase& c = GetParam();
    const Pairing paired = openPaired(c.game, QString::fromLatin1(c.dialog), c.rule);
    ASSERT_GT(paired.room, 0);
    Program* first = paired.first;
    Program* second = paired.second;
    const qint32 room = paired.room;
    Program* watcher = open("u1003", c.game);
    ASSERT_TRUE(watcher && enter(*watcher, room));
    const auto players = {first, second, watcher};
    if (!c.firstMove.isEmpty()) {
        ASSERT_TRUE(advanceAll(players, 5000));
        ASSERT_TRUE(move(*first, room, c.firstMove, players));
        ASSERT_TRUE(advanceAll(players, 3000));
        ASSERT_TRUE(move(*second, room, c.secondMove, players));
    }
    ASSERT_TRUE(advanceAll(players, 4000));
    const std::string before = clockTexts(*first, room);
    EXPECT_EQ(clockTexts(*second, room), before);
    EXPECT_EQ(clockTexts(*watcher, room), before) << "the watcher's clocks";

    // The first player asks; the other's question stays open 20 seconds
    // and is refused.
    second->call("hold", {{"text", *c.question}});
    const qsizetype asked = second->boxes().size();
    ASSERT_TRUE(first->click(room, QString::fromLatin1(c.button)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->boxes().size() > asked; }, kWaitMs));
    // The asker and the watcher learn of the request in their own time.
    ASSERT_TRUE(clocksAre(players, room, false));
    ASSERT_TRUE(advanceAll(players, 20000));
    EXPECT_EQ(clockTexts(*first, room), before) << "the asker's clocks while it waits";
    EXPECT_EQ(clockTexts(*second, room), before) << "the clocks while the question is open";
    EXPECT_EQ(clockTexts(*watcher, room), before) << "the watcher's clocks while the question is open";
    ASSERT_TRUE(second->call("release", {{"text", *c.question}, {"answer", kRefused}}).value("ok").toBool());

    // Play goes on from equal clocks once every program has the answer.
    ASSERT_TRUE(clocksAre(players, room, true));
    ASSERT_TRUE(advanceAll(players, 3000));
    EXPECT_EQ(clockTexts(*second, room), clockTexts(*first, room));
    EXPECT_EQ(clockTexts(*watcher, room), clockTexts(*first, room)) << "the watcher's clocks after the answer";
    EXPECT_NE(clockTexts(*first, room), before) << "the clock runs again";
}

const RequestCase kRequestCases[] = {
    {"cchessTakeBack",
     1,
     "TDlgCCGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 3}, {"colour", 1}},
     fromTo(7, 7, 4, 7),
     fromTo(7, 0, 6, 2),
     "Btn_Regret",
     &kTakeBackQuestion,
     {"SpTm_Rd_AllTm", "SpTm_BK_AllTm"}},
    {"gomokuDraw",
     4,
     "TDlgWZQGmConsult",
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
     {},
     {},
     "Btn_StandOff",
     &kDrawQuestion,
     {"SpTm_BK_AllTm", "Lbl_BKSct", "SpTm_Wt_AllTm", "Lbl_WTSct"}},
    {"goCount",
     0,
     "TDialogGameRequest",
     {{"base", 10}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 2}, {"colour", 1}},
     point(2, 2),
     point(6, 6),
     "Btn_AppCalc",
     &kCountQuestion,
     {"Label_BlackTime", "Label_BlackSecCout", "Label_WhiteTime", "Label_WhiteSecCout"}},
    {"ichessDraw",
     2,
     "TDlgICGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     fromTo(4, 6, 4, 4),
     fromTo(4, 1, 4, 3),
     "Btn_StandOff",
     &kDrawQuestion,
     {"SpTm_Wt_AllTm", "SpTm_BK_AllTm"}},
    {"draughtsDraw",
     3,
     "TDlgPDGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     squares(31, 26),
     squares(18, 23),
     "Btn_StandOff",
     &kDrawQuestion,
     {"SpTm_Wt_AllTm", "SpTm_BK_AllTm"}},
};

INSTANTIATE_TEST_SUITE_P(Games, RequestClocksProgramsTest, ::testing::ValuesIn(kRequestCases),
                         [](const ::testing::TestParamInfo<RequestCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace programs
