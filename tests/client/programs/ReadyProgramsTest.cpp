// Two real programs of each game but Go after a game neither wants to play
// again: the ready button follows its own user's ready state only. The one
// who presses it gets the cancel caption back once the server tells the
// room, the other's button stays as it was, and a cancel turns it back.

#include "GamesFixture.h"

namespace programs {
namespace {

struct ReadyGame {
    const char* name;
    int game;
    const char* dialog;
    QJsonObject rule;
};

const ReadyGame kReadyGames[] = {
    {"ChineseChess", 1, "TDlgCCGmConsult", {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}}},
    {"Chess", 2, "TDlgICGmConsult", {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}}},
    {"Draughts", 3, "TDlgPDGmConsult", {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}}},
    {"Gomoku", 4, "TDlgWZQGmConsult", {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}}},
};

const QString kReady = QStringLiteral("SBtn_GmDRdy");

class ReadyProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<ReadyGame> {
protected:
    // p's ready button shows caption and is enabled.
    static bool readyButton(Program& p, qint32 room, const QString& caption) {
        return QTest::qWaitFor(
            [&] {
                const QJsonObject b = p.controls(room).value(kReady).toObject();
                return b.value("visible").toBool() && b.value("enabled").toBool() &&
                       b.value("text").toString() == caption;
            },
            kWaitMs);
    }
};

TEST_P(ReadyProgramsTest, TheReadyButtonFollowsItsOwnUser) {
    const ReadyGame& g = GetParam();
    const Pairing paired = openPaired(g.game, QLatin1String(g.dialog), g.rule);
    ASSERT_GT(paired.room, 0);
    Program* first = paired.first;
    Program* second = paired.second;
    const qint32 room = paired.room;
    ASSERT_TRUE(second->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, {first, second}));

    const QString ready = QStringLiteral("准备");
    const QString cancel = QStringLiteral("取消");
    for (Program* p : {first, second})
        ASSERT_TRUE(readyButton(*p, room, ready))
            << p->user().toStdString() << ": " << compact(p->controls(room).value(kReady).toObject()).toStdString();

    ASSERT_TRUE(first->click(room, kReady));
    EXPECT_TRUE(readyButton(*first, room, cancel))
        << compact(first->controls(room).value(kReady).toObject()).toStdString();
    // The notice has reached the second program once it holds the first ready.
    ASSERT_TRUE(second->roomHas(room, [&](const QJsonObject& r) {
        return r.value("ready").toArray().contains(first->user());
    })) << compact(second->room(room)).toStdString();
    EXPECT_TRUE(readyButton(*second, room, ready))
        << compact(second->controls(room).value(kReady).toObject()).toStdString();

    ASSERT_TRUE(first->click(room, kReady));
    EXPECT_TRUE(readyButton(*first, room, ready))
        << compact(first->controls(room).value(kReady).toObject()).toStdString();
    EXPECT_TRUE(readyButton(*second, room, ready))
        << compact(second->controls(room).value(kReady).toObject()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Games, ReadyProgramsTest, ::testing::ValuesIn(kReadyGames),
                         [](const ::testing::TestParamInfo<ReadyGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
