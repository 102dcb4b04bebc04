// A player who loses his connection in the middle of a game and logs in
// again gets back what he had used up before: the draw offers he made count
// on, so that the third offer of the game is his last.

#include "GamesFixture.h"

namespace programs {
namespace come_back_counts_programs_test {

const QString kOfferQuestion = QStringLiteral("您要向对方提议和棋吗？");
const QString kOfferAsked = QStringLiteral("对方提议和棋");
const QString kOffersLeft = QStringLiteral("您还可以提议%1次");
const QString kNoOfferLeft = QStringLiteral("本局您已不能再提议和棋");
constexpr int kAccepted = 1;

struct ComeBackCase {
    const char* name;
    int game;
    const char* dialog;
    QJsonObject rule;
    // A move of each player before the offers; none in gomoku, where the
    // first player is to lay the opening stones.
    QJsonObject firstMove;
    QJsonObject secondMove;
};

const ComeBackCase kCases[] = {
    {"Draughts",
     kDraughts,
     "TDlgPDGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     squares(31, 26),
     squares(18, 23)},
    {"Gomoku",
     kGomoku,
     "TDlgWZQGmConsult",
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
     {},
     {}},
};

class ComeBackCountsProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<ComeBackCase> {
protected:
    // A chat pane of p's room shows text.
    static bool noticeShown(Program& p, qint32 room, const QString& text) {
        const bool shown = QTest::qWaitFor(
            [&] {
                const QJsonObject controls = p.controls(room);
                for (auto it = controls.begin(); it != controls.end(); ++it)
                    if (it.key().endsWith(QLatin1String("ChatInfo")) &&
                        it.value().toObject().value("text").toString().contains(text))
                        return true;
                return false;
            },
            kWaitMs);
        if (!shown) ADD_FAILURE() << p.user().toStdString() << " shows no " << text.toStdString();
        return shown;
    }
    // offerer offers a draw once its button allows it (the other refuses
    // by its standing answer); its room then shows notice.
    static bool offerDraw(Program& offerer, qint32 room, const QString& notice) {
        const bool free = QTest::qWaitFor(
            [&] { return offerer.controls(room).value("Btn_StandOff").toObject().value("enabled").toBool(); }, kWaitMs);
        return free && offerer.click(room, QStringLiteral("Btn_StandOff")) && noticeShown(offerer, room, notice);
    }
};

TEST_P(ComeBackCountsProgramsTest, DrawOffersMadeBeforeADropStillCountAfterTheReturn) {
    const ComeBackCase& c = GetParam();
    const Pairing paired = openPaired(c.game, QString::fromLatin1(c.dialog), c.rule);
    ASSERT_GT(paired.room, 0);
    Program* first = paired.first;
    Program* second = paired.second;
    const qint32 room = paired.room;
    const auto players = {first, second};
    if (!c.firstMove.isEmpty()) {
        ASSERT_TRUE(move(*first, room, c.firstMove, players));
        ASSERT_TRUE(move(*second, room, c.secondMove, players));
    }
    second->call("answer", {{"text", kOfferAsked}, {"answer", kRefused}});
    first->call("answer", {{"text", kOfferQuestion}, {"answer", kAccepted}});
    ASSERT_TRUE(offerDraw(*first, room, kOffersLeft.arg(2)));
    ASSERT_TRUE(offerDraw(*first, room, kOffersLeft.arg(1)));

    const QString user = first->user();
    const QJsonValue board = first->room(room).value("board");
    ASSERT_TRUE(first->drop());
    Program* back = open(user, c.game);
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->roomHas(room, [&](const QJsonObject& r) {
        return r.value("playing").toBool() && r.value("board") == board;
    })) << compact(back->room(room)).toStdString();
    back->call("answer", {{"text", kOfferQuestion}, {"answer", kAccepted}});
    EXPECT_TRUE(offerDraw(*back, room, kNoOfferLeft));
}

INSTANTIATE_TEST_SUITE_P(Games, ComeBackCountsProgramsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ComeBackCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace come_back_counts_programs_test
}  // namespace programs
