// The Go play room's board: own moves sent, the opponent's moves checked and
// played, passes, take-backs, marking dead groups and shared points, and the
// score of a count.
#include "CKXGoGamePlayManager.h"
#include "GoViewTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace goview;

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;
using M = TKXGoGamePlayManager;

struct Sent {
    qint32 id;
    QStringList fields;
    bool operator==(const Sent&) const = default;
};

class RecordingRoom final : public TKXGoGamePlayHost {
public:
    void sendTrs(qint32 trsId, const QStringList& fields) override { sent.append({trsId, fields}); }
    std::pair<qint32, qint32> get_BsTimeAndSctCt() const override { return times; }
    void boardNotice(int x, int y, int colour) override { notices.append({x, y, colour}); }

    std::pair<qint32, qint32> times{1740, 3};
    QList<Sent> sent;
    QList<std::array<int, 3>> notices;
};

// A play room's board of 9 lines; the own colour and handicap are the test's.
struct PlayBoard {
    explicit PlayBoard(int ownColour = Black, int handicap = 0, int komi = 0) : view(9)
    {
        view.manager.reset();
        auto m = std::make_unique<M>(&view.panel, view.mix, 19,
                                     TKXGoShowServices{view.lang, view.boxes, view.sound}, room);
        manager = m.get();
        view.manager = std::move(m);
        manager->Room_ID = 27;
        TKXGOGameRuleInfo rule;
        rule.game_road = 9;
        rule.stone_col = ownColour;
        rule.yield_count = handicap;
        rule.white_yield = komi;
        EXPECT_TRUE(manager->game_setRule(rule));
        manager->game_Start();
        view.flush();
    }
    // Plays alternate moves, own ones by click and the opponent's from the net.
    void play(const std::vector<QPoint>& points)
    {
        for (const QPoint& p : points) {
            if (manager->Game_Turn)
                manager->on_BoardClick(p, Qt::LeftButton);
            else
                ASSERT_EQ(manager->game_GoStone(p.x(), p.y(), manager->Is_BlackTurn ? Black : White), 1)
                    << p.x() << "," << p.y();
        }
    }
    int stone(int x, int y) const { return manager->Logic_Board().get_StoneColor(x, y); }

    BoardView view;
    RecordingRoom room;
    M* manager = nullptr;
};

}  // namespace

TEST(GoGamePlayManager, AClickPlaysTheOwnMoveAndSendsIt)
{
    PlayBoard b(Black);
    ASSERT_EQ(b.manager->Now_Mod, M::kModPlaying);
    ASSERT_TRUE(b.manager->Game_Turn);
    const TKXGoShowLayerCtrl& view = b.manager->Ctrl_Show();
    QTest::mouseClick(&view.ctl_codlayer(), Qt::LeftButton, {}, view.cell_Rect(2, 6).center());
    EXPECT_EQ(b.stone(2, 6), Black);
    EXPECT_EQ(b.room.sent, QList<Sent>({{1100, {"27", "1", "2", "6", "1740", "3"}}}));
    EXPECT_EQ(b.room.notices, (QList<std::array<int, 3>>{{2, 6, Black}}));
    EXPECT_FALSE(b.manager->Game_Turn);
    EXPECT_FALSE(b.manager->Is_BlackTurn);

    // Not the own turn: a click does nothing.
    b.manager->on_BoardClick({4, 4}, Qt::LeftButton);
    EXPECT_EQ(b.stone(4, 4), Empty);
    EXPECT_EQ(b.room.sent.size(), 1);
    // The opponent's move from the net.
    EXPECT_EQ(b.manager->game_GoStone(4, 4, White), 1);
    EXPECT_EQ(b.stone(4, 4), White);
    EXPECT_TRUE(b.manager->Game_Turn);
    EXPECT_EQ(b.room.notices.last(), (std::array<int, 3>{4, 4, White}));
    EXPECT_EQ(b.room.sent.size(), 1) << "a received move is not sent back";
}

TEST(GoGamePlayManager, HostileOrIllegalMovesAreRefusedAndChangeNothing)
{
    PlayBoard b(White);  // black, the opponent, moves first
    b.play({{4, 4}, {3, 4}});
    ASSERT_FALSE(b.manager->Game_Turn);
    const struct {
        int x, y, col;
        const char* why;
    } rows[] = {
        {9, 0, Black, "off the board"},  {-1, 3, Black, "off the board"}, {0, 100000, Black, "off the board"},
        {0, 0, White, "the own colour"}, {0, 0, 3, "no colour"},         {0, 0, -1, "no colour"},
        {4, 4, Black, "occupied"},
    };
    const auto notices = b.room.notices.size();
    for (const auto& row : rows) {
        EXPECT_EQ(b.manager->game_GoStone(row.x, row.y, row.col), -1) << row.why;
        EXPECT_EQ(b.manager->get_NowStoneIndex(), 2) << row.why;
        EXPECT_EQ(b.room.notices.size(), notices) << row.why;
    }
    b.play({{0, 0}});
    ASSERT_TRUE(b.manager->Game_Turn);
    EXPECT_EQ(b.manager->game_GoStone(5, 5, Black), -1) << "on the own turn";
    b.manager->game_Over();
    b.manager->Game_Turn = false;
    EXPECT_EQ(b.manager->game_GoStone(5, 5, Black), -1) << "after the game";
    EXPECT_EQ(b.manager->get_NowStoneIndex(), 3);
    EXPECT_EQ(b.room.notices.size(), notices + 1);
}

TEST(GoGamePlayManager, CapturesAndKo)
{
    PlayBoard b(Black);
    // White's corner move captures (1,0); black may not retake at once (ko).
    b.play({{1, 0}, {2, 0}, {0, 1}, {1, 1}, {8, 8}, {0, 0}});
    EXPECT_EQ(b.stone(0, 0), White);
    EXPECT_EQ(b.stone(1, 0), Empty);
    EXPECT_EQ(b.manager->Logic_Board().dead_black(), 1);
    const auto sent = b.room.sent.size();
    b.manager->on_BoardClick({1, 0}, Qt::LeftButton);
    EXPECT_EQ(b.stone(1, 0), Empty);
    EXPECT_EQ(b.room.sent.size(), sent) << "an illegal own move is not sent";
    EXPECT_TRUE(b.manager->Game_Turn);
    // After a move elsewhere the retake is legal; now white's retake is the ko.
    b.play({{7, 7}, {6, 6}, {1, 0}});
    EXPECT_EQ(b.stone(0, 0), Empty);
    EXPECT_EQ(b.manager->Logic_Board().dead_white(), 1);
    EXPECT_EQ(b.manager->game_GoStone(0, 0, White), -1);
    EXPECT_FALSE(b.manager->Game_Turn);
}

TEST(GoGamePlayManager, HandicapStartsWithWhite)
{
    PlayBoard b(White, 4);
    EXPECT_TRUE(b.manager->Game_Turn);
    EXPECT_FALSE(b.manager->Is_BlackTurn);
    EXPECT_EQ(b.manager->Logic_Board().get_NowBoardStones().size(), 4);
    b.manager->on_BoardClick({4, 4}, Qt::LeftButton);
    EXPECT_EQ(b.room.sent.last().fields[1], QStringLiteral("2"));
}

TEST(GoGamePlayManager, PassesAndTakeBacks)
{
    PlayBoard b(Black);
    b.view.mix.WAVEHANDLE_PASS = "pass";
    EXPECT_EQ(b.manager->game_PassOne(true), -1) << "the opponent cannot pass on the own turn";
    EXPECT_EQ(b.manager->game_PassOne(false), 1);
    EXPECT_EQ(b.manager->game_PassOne(false), -1) << "nor the own side twice";
    EXPECT_EQ(b.manager->game_PassOne(true), 1);
    EXPECT_TRUE(b.manager->Game_Turn);
    EXPECT_TRUE(b.manager->Is_BlackTurn);
    EXPECT_EQ(b.view.sound.played.count("pass"), 2);

    b.play({{2, 2}, {6, 6}, {2, 6}, {6, 2}});
    EXPECT_TRUE(b.manager->can_DoRegret());
    b.manager->game_DoRegret();
    EXPECT_EQ(b.stone(6, 2), Empty);
    EXPECT_EQ(b.stone(2, 6), Empty);
    EXPECT_EQ(b.stone(6, 6), White);
    EXPECT_TRUE(b.manager->Is_BlackTurn);
    EXPECT_EQ(b.manager->get_NowStoneIndex(), 4);

    b.manager->game_Pause();
    EXPECT_EQ(b.manager->Now_Mod, M::kModPaused);
    b.manager->game_DoRegret();
    EXPECT_EQ(b.manager->get_NowStoneIndex(), 4) << "no take-back outside play";
    b.manager->game_Continue();
    EXPECT_EQ(b.manager->Now_Mod, M::kModPlaying);
}

TEST(GoGamePlayManager, ADisconnectedOpponentHoldsTheBoard)
{
    PlayBoard b(Black);
    b.manager->IS_INDISCONT = true;
    b.manager->on_BoardClick({4, 4}, Qt::LeftButton);
    EXPECT_EQ(b.stone(4, 4), Empty);
    EXPECT_TRUE(b.room.sent.isEmpty());
    b.manager->game_Over();
    EXPECT_FALSE(b.manager->IS_INDISCONT);
}

TEST(GoGamePlayManager, ARecordFromTheWireIsCheckedBeforeItIsPlayed)
{
    PlayBoard b(Black);
    const QList<TKXGoStone> good = {{2, 2, Black}, {6, 6, White}, {-1, -1, Black}};
    EXPECT_TRUE(b.manager->ini_StonesInfo(9, 0, good));
    EXPECT_EQ(b.stone(6, 6), White);
    EXPECT_EQ(b.manager->get_NowStoneIndex(), 3);
    EXPECT_FALSE(b.manager->Is_BlackTurn) << "after black's pass white moves";

    const QList<QList<TKXGoStone>> bad = {
        {{2, 2, Black}, {3, 3, 7}},
        QList<TKXGoStone>(M::kMaxRecordMoves + 1, TKXGoStone(-1, -1, Black)),
    };
    for (const auto& list : bad) {
        EXPECT_FALSE(b.manager->ini_StonesInfo(9, 0, list));
        EXPECT_EQ(b.manager->get_NowStoneIndex(), 0);
        EXPECT_EQ(b.stone(2, 2), Empty);
    }
    EXPECT_FALSE(b.manager->ini_StonesInfo(21, 0, good)) << "a size the game does not have";
    TKXGOGameRuleInfo rule;
    rule.game_road = 12;
    EXPECT_FALSE(b.manager->game_setRule(rule));
    EXPECT_EQ(b.manager->Game_Rule().game_road, 9);
}

// ---- counting ----

namespace {

// Black owns columns 0-3 behind a wall on column 4, white columns 6-8 behind
// a wall on column 5; a white stone sits in black's area and a black stone in
// white's.
void playWalls(PlayBoard& b)
{
    std::vector<QPoint> moves;
    for (int y = 0; y < 9; ++y) {
        moves.push_back({4, y});
        moves.push_back({5, y});
    }
    moves.push_back({7, 4});  // black's stone in white's area
    moves.push_back({1, 1});  // white's stone in black's area
    b.play(moves);
}

}  // namespace

TEST(GoGamePlayManager, MarkingDeadGroupsAndSharedPoints)
{
    PlayBoard b(Black);
    playWalls(b);
    b.manager->set_ModeSingleCalc();
    ASSERT_EQ(b.manager->Now_Mod, M::kModCounting);
    b.room.sent.clear();
    b.room.notices.clear();
    const TKXGoBoard& board = b.manager->Logic_Board();
    // The own dead stone in white's area.
    b.manager->on_BoardClick({7, 4}, Qt::LeftButton);
    EXPECT_EQ(b.room.sent, QList<Sent>({{1303, {"27", "1", "7", "4"}}}));
    EXPECT_EQ(b.room.notices, (QList<std::array<int, 3>>{{7, 4, Black}}));
    EXPECT_EQ(board.dead_clblack(), 1);

    const struct {
        QPoint p;
        Qt::MouseButton button;
        const char* why;
    } refused[] = {
        {{1, 1}, Qt::LeftButton, "the opponent's stone"},
        {{2, 2}, Qt::LeftButton, "an empty point"},
        {{5, 3}, Qt::RightButton, "a shared mark on the opponent's stone"},
        {{8, 8}, Qt::RightButton, "a shared mark in the opponent's area"},
    };
    for (const auto& r : refused) {
        b.manager->on_BoardClick(r.p, r.button);
        EXPECT_EQ(b.room.sent.size(), 1) << r.why;
    }
    // The opponent marks his stone in black's area; a mark naming another colour is refused.
    EXPECT_EQ(b.manager->game_NetmarkDead(1, 1, Black), -1);
    EXPECT_EQ(b.manager->game_NetmarkDead(1, 1, White), 1);
    EXPECT_EQ(board.dead_clwhite(), 1);
    EXPECT_EQ(b.room.notices.last(), (std::array<int, 3>{1, 1, White}));
    // A shared point in the own area, and off again.
    b.manager->on_BoardClick({0, 8}, Qt::RightButton);
    EXPECT_EQ(b.room.sent.last(), (Sent{1310, {"27", "1", "0", "8"}}));
    EXPECT_EQ(board.alive_double(), 1);
    b.manager->on_BoardClick({0, 8}, Qt::RightButton);
    EXPECT_EQ(board.alive_double(), 0);
    EXPECT_EQ(b.manager->game_NetmarkDBLive(8, 0, 9), -1) << "no colour";
    EXPECT_EQ(b.manager->game_NetmarkDBLive(20, 0, White), -1) << "off the board";

    b.manager->set_ModeSingleCalcCanCel();
    EXPECT_EQ(b.manager->Now_Mod, M::kModPlaying);
    EXPECT_EQ(b.manager->game_NetmarkDead(1, 1, White), -1) << "outside counting";
}

TEST(GoGamePlayManager, CountingIsDrawnOnTheBoard)
{
    PlayBoard b(Black);
    playWalls(b);
    b.manager->set_ModeSingleCalc();
    b.manager->on_BoardClick({7, 4}, Qt::LeftButton);
    b.manager->game_NetmarkDead(1, 1, White);
    b.manager->on_BoardClick({2, 8}, Qt::RightButton);
    b.view.panel.resize(520, 500);
    b.manager->to_Repaint();
    b.view.screenshot(QStringLiteral("go_play_counting"));
    const TKXGoShowLayerCtrl& view = b.manager->Ctrl_Show();
    const QImage& marks = view.rctmarks_Picture();
    const auto cell = [&](int x, int y, bool (*test)(QRgb)) { return countPixels(marks, view.cell_Rect(x, y), test); };
    EXPECT_GT(cell(2, 2, &isDark), 10) << "black's territory square";
    EXPECT_GT(cell(7, 7, &isLight), 10) << "white's territory square";
    EXPECT_GT(cell(1, 1, &isDark), 10) << "a black square on the dead white stone";
    EXPECT_GT(cell(7, 4, &isLight), 10) << "a white square on the dead black stone";
    EXPECT_EQ(cell(4, 4, &isDark) + cell(4, 4, &isLight), 0) << "nothing on a live stone";
    EXPECT_GT(cell(2, 8, [](QRgb p) { return qRed(p) > 200 && qBlue(p) < 60 && qAlpha(p) > 200; }), 10)
        << "the orange round mark of a shared point";
}

TEST(GoGamePlayManager, ScoreOfACount)
{
    // After the walls and both dead stones: black 9 live stones, 35 empty
    // points and 1 dead white stone; white 9 live stones, 26 empty points and
    // 1 dead black stone; nothing captured during play; half the board 40.5.
    const struct {
        int handicap, komi, shared;
        QList<float> expected;
        const char* why;
    } rows[] = {
        {0, 0, 0, {0.75F, 2.5F, 45, 36, 35, 26}, "even: komi"},
        {4, 0, 0, {2.5F, 9, 43, 38, 35, 26}, "handicap 4: 2 stones, no komi"},
        {1, 0, 0, {4.5F, 9, 45, 36, 35, 26}, "handicap 1: nothing"},
        {0, 5, 0, {7, 14, 45, 36, 35, 26}, "komi 5 points"},
        {0, 0, 2, {-0.25F, 0.5F, 44, 37, 33, 26}, "two shared points add 1 to both"},
    };
    for (const auto& row : rows) {
        PlayBoard b(Black, 0, row.komi);
        TKXGOGameRuleInfo rule = b.manager->Game_Rule();
        rule.yield_count = row.handicap;  // the handicap only changes the score here
        ASSERT_TRUE(b.manager->game_setRule(rule));
        playWalls(b);
        b.manager->set_ModeSingleCalc();
        b.manager->game_markDead(7, 4);
        b.manager->game_NetmarkDead(1, 1, White);
        for (int k = 0; k < row.shared; ++k)
            ASSERT_EQ(b.manager->game_markDBLive(0, k), 1);
        EXPECT_EQ(b.manager->game_calcResult(), row.expected) << row.why;
    }
}
