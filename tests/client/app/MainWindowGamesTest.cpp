// The main window's list of games: a room's message reaches the one game
// that owns the room, a hall request the game it names, and the busy test
// asks every game.

#include "GoGameWindow.h"

#include "client/app/CZKMFormGames.h"
#include "client/app/CZKMFormRooms.h"
#include "client/gomoku/app/CZKMFormWZQGame.h"
#include "client/model/GameTypes.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/room/TKXPlainRoomFrame.h"

#include <QMap>
#include <QStringList>

namespace main_window_games_test {

namespace {

// Writes every call into a log shared by the games of a test.
class LoggingGame final : public TZKMGame {
public:
    // The log is held by reference, so the list passed in must outlive the game.
    LoggingGame(qint32 type, QStringList& log) : type_(type), log_(log) {}
    // Public so that a test can switch it through a plain pointer while the list owns the game.
    bool playing = false;

    qint32 chessType() const override { return type_; }
    void showChatLine(qint32 roomid, const QString& userid, const QString& msg) override {
        note("chat", roomid, userid + u' ' + msg);
    }
    void showChatPhrase(qint32 roomid, const QString& userid, qint32 msgid) override {
        note("phrase", roomid, userid + u' ' + QString::number(msgid));
    }
    void showDiagram(qint32 roomid, const TKXOrvanSmcDgm& dgm) override { note("diagram", roomid, dgm.sdgm_id); }
    void userDisconnected(qint32 roomid, const QString& usid, const QString&) override {
        note("disconnected", roomid, usid);
    }
    void managerResult(qint32 roomid, qint32 resid) override { note("result", roomid, QString::number(resid)); }
    bool isPlaying() const override { return playing; }
    // A hall request carries no room, so this and the creating calls below log room 0.
    void applyGame(const QString& usid) override { note("apply", 0, usid); }
    void createGameRoom(const QString& dsc, bool, const QString&) override { note("game room", 0, dsc); }
    void createClassRoom(const QString& dsc, bool, qint32, qint32, qint32, const QString&) override {
        note("class room", 0, dsc);
    }
    void createRelayRoom(const QString& dsc, bool) override { note("relay room", 0, dsc); }

private:
    // One entry is type, call, room and detail: gomoku's chat "hi" from u2 in room 12 becomes "4
    // chat 12 u2 hi". The detail goes in last, so a percent sign in it is not taken for a
    // placeholder.
    void note(const char* what, qint32 roomid, const QString& detail) {
        log_.append(QStringLiteral("%1 %2 %3 %4").arg(type_).arg(QLatin1String(what)).arg(roomid).arg(detail));
    }

    qint32 type_;
    QStringList& log_;
};

constexpr qint32 kGoRoom = 11;
constexpr qint32 kGomokuRoom = 12;
constexpr qint32 kDraughtsRoom = 13;  // draughts is not listed
constexpr qint32 kUnknownRoom = 99;
// Not in the fixture's map; only the test with the real window uses it.
constexpr qint32 kPairedRoom = 50;

class MainWindowGamesTest : public ::testing::Test {
protected:
    // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
    void SetUp() override {
        ASSERT_TRUE(games.add(std::make_unique<LoggingGame>(kChessTypeGo, log)));
        auto gomoku = std::make_unique<LoggingGame>(kChessTypeGomoku, log);
        gomokuGame = gomoku.get();
        ASSERT_TRUE(games.add(std::move(gomoku)));
    }

    // The order of the members matters: the games write to the log and the lookup reads roomGames,
    // so both are declared before the list and destroyed after it.
    QStringList log;
    QMap<qint32, qint32> roomGames{
        {kGoRoom, kChessTypeGo}, {kGomokuRoom, kChessTypeGomoku}, {kDraughtsRoom, kChessTypeDraughts}};
    // A room missing from the map gives -1, which is no game's type, so the list finds nothing for
    // it.
    TZKMFormGames games{[this](qint32 roomid) { return roomGames.value(roomid, -1); }};
    LoggingGame* gomokuGame = nullptr;
};

TEST_F(MainWindowGamesTest, ARoomsMessageReachesOnlyTheGameOfTheRoom) {
    struct Case {
        qint32 room;
        const char* expected;  // null: no game gets it
    };
    // Two different ways to end with no game: the draughts room has a type but no listed game,
    // while rooms 99 and -1 have no type at all.
    const Case cases[] = {
        {kGomokuRoom, "4 chat 12 u2 hi"},
        {kGoRoom, "0 chat 11 u2 hi"},
        {kDraughtsRoom, nullptr},
        {kUnknownRoom, nullptr},
        {-1, nullptr},
    };
    for (const Case& c : cases) {
        log.clear();
        if (TZKMGame* game = games.gameOfRoom(c.room))
            game->showChatLine(c.room, QStringLiteral("u2"), QStringLiteral("hi"));
        // The whole log is compared, so a line from a second game would fail the case as well as a
        // missing one.
        EXPECT_EQ(log, c.expected ? QStringList{QString::fromLatin1(c.expected)} : QStringList()) << c.room;
    }
}

TEST_F(MainWindowGamesTest, AGameIsListedOnceAndFoundByItsType) {
    // The refused duplicate must not replace the first entry; the pointer comparison below shows
    // that the original is still the one found.
    EXPECT_FALSE(games.add(std::make_unique<LoggingGame>(kChessTypeGomoku, log)));
    EXPECT_FALSE(games.add(nullptr));
    EXPECT_EQ(games.game(kChessTypeGomoku), gomokuGame);
    EXPECT_EQ(games.game(kChessTypeGo)->chessType(), kChessTypeGo);
    EXPECT_EQ(games.game(kChessTypeCChess), nullptr);
    EXPECT_EQ(games.game(-1), nullptr);
    games.game(kChessTypeGomoku)->applyGame(QStringLiteral("u3"));
    EXPECT_EQ(log, QStringList{QStringLiteral("4 apply 0 u3")});
}

TEST_F(MainWindowGamesTest, TheBusyTestAsksEveryGame) {
    EXPECT_FALSE(games.anyPlaying());
    // Go stays idle, so one playing game among several has to be enough.
    gomokuGame->playing = true;
    EXPECT_TRUE(games.anyPlaying());
    // With no games listed the answer is no.
    EXPECT_FALSE(TZKMFormGames([](qint32) { return -1; }).anyPlaying());
}

class MainWindowGamesFormTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

// Once logged in the window lists the five games, each with its handler, and
// finds the game of an open room by the room's game.
TEST_F(MainWindowGamesFormTest, TheWindowListsTheFiveGamesAndFindsTheGameOfARoom) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    // The games and the protocol handlers come with the login, so both are absent here.
    EXPECT_TRUE(form.games().empty());
    EXPECT_EQ(form.goTrsBean(), nullptr);
    // A gomoku room needs gomoku's listed unit; before that a plain frame stands in.
    const auto gomokuRoom = [&] {
        // Called once before and once after the login, so the same request shows both outcomes.
        return crt_RoomFrameOfType(form, kChessTypeGomoku, TKXGoFrameInterface::kRmGamePlay);
    };
    EXPECT_NE(dynamic_cast<TKXPlainRoomFrame*>(gomokuRoom().get()), nullptr);
    ASSERT_NE(loggedIn(form), nullptr);
    for (const qint32 type : {kChessTypeGo, kChessTypeCChess, kChessTypeIChess, kChessTypeDraughts, kChessTypeGomoku}) {
        const TZKMGame* game = form.games().game(type);
        ASSERT_NE(game, nullptr) << type;
        EXPECT_EQ(game->chessType(), type);
    }
    EXPECT_NE(form.goTrsBean(), nullptr);
    EXPECT_NE(form.cchsTrsBean(), nullptr);
    EXPECT_NE(form.ichsTrsBean(), nullptr);
    EXPECT_NE(form.pdTrsBean(), nullptr);
    const TZKMFormWZQGame* gomoku = form.games().unit<TZKMFormWZQGame>(kChessTypeGomoku);
    ASSERT_NE(gomoku, nullptr);
    // Asking for a listed game under another game's class gives null, not a wrongly typed pointer.
    EXPECT_EQ(form.games().unit<TZKMFormWZQGame>(kChessTypeGo), nullptr);
    EXPECT_NE(dynamic_cast<TFmWZQNmGmRm*>(gomokuRoom().get()), nullptr);
    // Opens a real Go game in room 50, which the room lookup and the busy test below rely on.
    ASSERT_NE(pairedGame(form, rule9(10, 30, 3), kPairedRoom), nullptr);
    EXPECT_EQ(form.games().gameOfRoom(kPairedRoom), form.games().game(kChessTypeGo));
    EXPECT_EQ(form.games().gameOfRoom(kUnknownRoom), nullptr);
    EXPECT_TRUE(form.games().anyPlaying());
}

}  // namespace

}  // namespace main_window_games_test
