// Two real programs of each game in one play room through the test peer: a
// line typed in one program's room shows in both programs' chat panes.

#include "GamesFixture.h"

namespace programs {
namespace {

// One parameter set for the test: game and dialog go to openPaired together with rule, and name
// only labels the test instance.
struct ChatGame {
    const char* name;
    int game;
    const char* dialog;
    QJsonObject rule;
};

// The rule keys differ by game: Go and Gomoku carry sec and count, the other three carry step, and
// only Go adds road and kind.
const ChatGame kGames[] = {
    {"Go",
     0,
     "TDialogGameRequest",
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 0}, {"colour", 1}}},
    {"ChineseChess", 1, "TDlgCCGmConsult", {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}}},
    {"Chess", 2, "TDlgICGmConsult", {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}}},
    {"Draughts", 3, "TDlgPDGmConsult", {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}}},
    {"Gomoku", 4, "TDlgWZQGmConsult", {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}}},
};

class ChatProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<ChatGame> {
protected:
    // A chat pane of p's room shows line.
    static bool chatShows(Program& p, qint32 room, const QString& line) {
        // The line may arrive some time after it was sent, so the controls are fetched afresh on
        // each poll until one matches or kWaitMs runs out.
        return QTest::qWaitFor(
            [&] {
                const QJsonObject controls = p.controls(room);
                // Matching by the ending ChatInfo spares a pane name for each game and passes over
                // Edit_Chat, where the line was typed.
                for (auto it = controls.begin(); it != controls.end(); ++it)
                    if (it.key().endsWith(QLatin1String("ChatInfo")) &&
                        it.value().toObject().value("text").toString().contains(line))
                        return true;
                return false;
            },
            kWaitMs);
    }
    // Enter is pressed only if the typing succeeded; true means both calls were accepted, not that
    // the line has shown anywhere.
    static bool say(Program& p, qint32 room, const QString& line) {
        return p.call("type", {{"room", room}, {"name", "Edit_Chat"}, {"text", line}}).value("ok").toBool() &&
               p.call("enter-key", {{"room", room}, {"name", "Edit_Chat"}}).value("ok").toBool();
    }
};

TEST_P(ChatProgramsTest, ALineTypedInTheRoomShowsInBothPrograms) {
    const ChatGame& g = GetParam();
    const Pairing paired = openPaired(g.game, QLatin1String(g.dialog), g.rule);
    // Without a room the test stops here, before either program is used.
    ASSERT_GT(paired.room, 0);
    const qint32 room = paired.room;

    const QString hello = QStringLiteral("你好，请多指教");
    ASSERT_TRUE(say(*paired.first, room, hello));
    // The sender's own pane is checked too, not just the other player's.
    for (Program* p : {paired.first, paired.second})
        EXPECT_TRUE(chatShows(*p, room, hello))
            << p->user().toStdString() << ": " << compact(p->controls(room)).left(2000).toStdString();
    // The reply goes the other way, so both directions are covered.
    const QString answer = QStringLiteral("彼此彼此");
    ASSERT_TRUE(say(*paired.second, room, answer));
    for (Program* p : {paired.first, paired.second})
        EXPECT_TRUE(chatShows(*p, room, answer)) << p->user().toStdString();
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Games, ChatProgramsTest, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<ChatGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
