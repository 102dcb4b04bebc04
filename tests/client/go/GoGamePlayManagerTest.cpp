// The Go play room's board: own moves sent, the opponent's moves checked and
// played, passes, take-backs, marking dead groups and shared points, and the
// score of a count.
#include "CKXGoGamePlayManager.h"
#include "CKXGoSGFInfo.h"
#include "GoViewTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace go_game_play_manager_test {

using namespace goview;

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;
using M = TKXGoGamePlayManager;

// One recorded message. The defaulted comparison lets a test compare a whole list of messages,
// ids, fields and order together, in one EXPECT_EQ.
struct Sent {
    qint32 id;
    QStringList fields;
    bool operator==(const Sent&) const = default;
};

// Stands in for the room around the board and keeps what the manager reports to it, so a test can
// check what was sent and, by the list sizes, that a refused action sent nothing.
class RecordingRoom final : public TKXGoGamePlayHost {
public:
    void sendTrs(qint32 trsId, const QStringList& fields) override { sent.append({trsId, fields}); }
    std::pair<qint32, qint32> get_BsTimeAndSctCt() const override { return times; }
    void boardNotice(int x, int y, int colour) override { notices.append({x, y, colour}); }

    // The manager reads this pair when it sends an own move; the values come back as the last two
    // fields of message 1100, "1740" and "3".
    std::pair<qint32, qint32> times{1740, 3};
    QList<Sent> sent;
    QList<std::array<int, 3>> notices;
};

// A play room's board of 9 lines; the own colour and handicap are the test's.
struct PlayBoard {
    // The view comes with a manager of its own. It is reset before the new one is built on the
    // same panel and mix, so two managers do not share them. The rule must be accepted before
    // game_Start, since the own colour and the handicap decide who moves first.
    explicit PlayBoard(int ownColour = Black, int handicap = 0, int komi = 0) : view(9) {
        view.manager.reset();
        auto m =
            std::make_unique<M>(&view.panel, view.mix, 9, TKXGoShowServices{view.lang, view.boxes, view.sound}, room);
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
    void play(const std::vector<QPoint>& points) {
        // Game_Turn picks the way in for each point, so a list reads as one game whichever colour
        // is the own one. An opponent's move that is refused stops the list through ASSERT_EQ, but
        // that leaves only this function and not the calling test. An own click gives no result
        // here, so tests check the board afterwards.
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
    // Points to the manager that view.manager owns; it is kept in its concrete type to reach the
    // play methods and must not be deleted here.
    M* manager = nullptr;
};

}  // namespace

TEST(GoGamePlayManager, AClickPlaysTheOwnMoveAndSendsIt) {
    PlayBoard b(Black);
    ASSERT_EQ(b.manager->Now_Mod, M::kModPlaying);
    ASSERT_TRUE(b.manager->Game_Turn);
    const TKXGoShowLayerCtrl& view = b.manager->Ctrl_Show();
    // Goes through the real widget, so the way from a pixel to a board point is tested too: the
    // centre of cell (2, 6) must arrive as x 2, y 6. The other tests call on_BoardClick with the
    // point itself.
    QTest::mouseClick(&view.ctl_codlayer(), Qt::LeftButton, {}, view.cell_Rect(2, 6).center());
    EXPECT_EQ(b.stone(2, 6), Black);
    // The fields are the room id 27, the colour (1 for black), x, y and then the room's two time
    // values.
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

TEST(GoGamePlayManager, HostileOrIllegalMovesAreRefusedAndChangeNothing) {
    PlayBoard b(White);  // black, the opponent, moves first
    b.play({{4, 4}, {3, 4}});
    ASSERT_FALSE(b.manager->Game_Turn);
    // Each row breaks one rule while black is to move, so a refusal comes from the point or the
    // colour and not from the turn. The two moves already played keep the index at 2.
    const struct {
        int x, y, col;
        const char* why;
    } rows[] = {
        {9, 0, Black, "off the board"},  {-1, 3, Black, "off the board"}, {0, 100000, Black, "off the board"},
        {0, 0, White, "the own colour"}, {0, 0, 3, "no colour"},          {0, 0, -1, "no colour"},
        {4, 4, Black, "occupied"},
    };
    const auto notices = b.room.notices.size();
    for (const auto& row : rows) {
        EXPECT_EQ(b.manager->game_GoStone(row.x, row.y, row.col), -1) << row.why;
        EXPECT_EQ(b.manager->get_NowStoneIndex(), 2) << row.why;
        EXPECT_EQ(b.room.notices.size(), notices) << row.why;
    }
    // A legal move at (0, 0), a point used in refused rows, shows that the refusals left it free
    // and black still to move.
    b.play({{0, 0}});
    ASSERT_TRUE(b.manager->Game_Turn);
    EXPECT_EQ(b.manager->game_GoStone(5, 5, Black), -1) << "on the own turn";
    b.manager->game_Over();
    // Clearing the own turn by hand takes away the other reason to refuse, so the -1 below can
    // come only from the game being over.
    b.manager->Game_Turn = false;
    EXPECT_EQ(b.manager->game_GoStone(5, 5, Black), -1) << "after the game";
    EXPECT_EQ(b.manager->get_NowStoneIndex(), 3);
    EXPECT_EQ(b.room.notices.size(), notices + 1);
}

TEST(GoGamePlayManager, CapturesAndKo) {
    PlayBoard b(Black);
    // White's corner move captures (1,0); black may not retake at once (ko).
    b.play({{1, 0}, {2, 0}, {0, 1}, {1, 1}, {8, 8}, {0, 0}});
    // Black's stone on (1, 0) had white on (2, 0) and (1, 1), and (0, 0) was its last free point.
    // White fills that point between two black stones and lives only because the capture empties
    // (1, 0).
    EXPECT_EQ(b.stone(0, 0), White);
    EXPECT_EQ(b.stone(1, 0), Empty);
    EXPECT_EQ(b.manager->Logic_Board().dead_black(), 1);
    // Taken after the six moves so that the refused retake can be seen to add no message.
    const auto sent = b.room.sent.size();
    b.manager->on_BoardClick({1, 0}, Qt::LeftButton);
    EXPECT_EQ(b.stone(1, 0), Empty);
    EXPECT_EQ(b.room.sent.size(), sent) << "an illegal own move is not sent";
    // The refusal must not use up the turn, or the player could not choose another move.
    EXPECT_TRUE(b.manager->Game_Turn);
    // After a move elsewhere the retake is legal; now white's retake is the ko.
    b.play({{7, 7}, {6, 6}, {1, 0}});
    // Black's exchange of (7, 7) for (6, 6) lifts the ko. Retaking on (1, 0) then removes the
    // white corner stone, whose other neighbour (0, 1) is black.
    EXPECT_EQ(b.stone(0, 0), Empty);
    EXPECT_EQ(b.manager->Logic_Board().dead_white(), 1);
    EXPECT_EQ(b.manager->game_GoStone(0, 0, White), -1);
    EXPECT_FALSE(b.manager->Game_Turn);
}

TEST(GoGamePlayManager, HandicapStartsWithWhite) {
    // With a handicap the stones for black are already on the board when the game starts, so
    // white, here the own side, has the first move and clicks at once.
    PlayBoard b(White, 4);
    EXPECT_TRUE(b.manager->Game_Turn);
    EXPECT_FALSE(b.manager->Is_BlackTurn);
    EXPECT_EQ(b.manager->Logic_Board().get_NowBoardStones().size(), 4);
    b.manager->on_BoardClick({4, 4}, Qt::LeftButton);
    EXPECT_EQ(b.room.sent.last().fields[1], QStringLiteral("2"));
}

TEST(GoGamePlayManager, PassesAndTakeBacks) {
    PlayBoard b(Black);
    // Gives the pass sound a name the recording sound object can count. Four passes are tried
    // below and two are accepted, so a count of 2 also shows that a refused pass is silent.
    b.view.mix.WAVEHANDLE_PASS = "pass";
    EXPECT_EQ(b.manager->game_PassOne(true), -1) << "the opponent cannot pass on the own turn";
    EXPECT_EQ(b.manager->game_PassOne(false), 1);
    EXPECT_EQ(b.manager->game_PassOne(false), -1) << "nor the own side twice";
    EXPECT_EQ(b.manager->game_PassOne(true), 1);
    EXPECT_TRUE(b.manager->Game_Turn);
    EXPECT_TRUE(b.manager->Is_BlackTurn);
    EXPECT_EQ(b.view.sound.played.count("pass"), 2);

    // Four more moves on top of the two passes, which count as moves too: the index is now 6 and
    // black is to move again.
    b.play({{2, 2}, {6, 6}, {2, 6}, {6, 2}});
    EXPECT_TRUE(b.manager->can_DoRegret());
    b.manager->Mark_Last = 1;
    b.manager->to_Repaint();
    // Takes back two moves, white's (6, 2) and the own (2, 6), so that the own side is to move
    // again. The index goes from 6 to 4.
    b.manager->game_DoRegret();
    EXPECT_EQ(b.stone(6, 2), Empty);
    EXPECT_EQ(b.stone(2, 6), Empty);
    EXPECT_EQ(b.stone(6, 6), White);
    // The move now last keeps its number in the normal colour, not the red of a new move.
    const TKXGoShowLayerCtrl& view = b.manager->Ctrl_Show();
    EXPECT_EQ(countPixels(view.marks_Picture(), view.cell_Rect(6, 6), &isRed), 0);
    // Looks for opaque pixels of any colour, because the zero red pixels above would also be found
    // if the number were missing altogether.
    EXPECT_GT(countPixels(view.marks_Picture(), view.cell_Rect(6, 6), [](QRgb p) { return qAlpha(p) > 150; }), 5);
    EXPECT_TRUE(b.manager->Is_BlackTurn);
    EXPECT_EQ(b.manager->get_NowStoneIndex(), 4);

    b.manager->game_Pause();
    EXPECT_EQ(b.manager->Now_Mod, M::kModPaused);
    b.manager->game_DoRegret();
    EXPECT_EQ(b.manager->get_NowStoneIndex(), 4) << "no take-back outside play";
    b.manager->game_Continue();
    EXPECT_EQ(b.manager->Now_Mod, M::kModPlaying);
}

TEST(GoGamePlayManager, ADisconnectedOpponentHoldsTheBoard) {
    PlayBoard b(Black);
    // It is black's turn and the point is free, so the flag alone holds the click back. game_Over
    // must clear it, or it would carry over into the next game.
    b.manager->IS_INDISCONT = true;
    b.manager->on_BoardClick({4, 4}, Qt::LeftButton);
    EXPECT_EQ(b.stone(4, 4), Empty);
    EXPECT_TRUE(b.room.sent.isEmpty());
    b.manager->game_Over();
    EXPECT_FALSE(b.manager->IS_INDISCONT);
}

TEST(GoGamePlayManager, ARecordFromTheWireIsCheckedBeforeItIsPlayed) {
    PlayBoard b(Black);
    // A point of (-1, -1) stands for a pass. It puts no stone on the board but counts as a move,
    // so the index is 3, and it hands the turn to the other colour.
    const QList<TKXGoStone> good = {{2, 2, Black}, {6, 6, White}, {-1, -1, Black}};
    EXPECT_TRUE(b.manager->ini_StonesInfo(9, 0, good));
    EXPECT_EQ(b.stone(6, 6), White);
    EXPECT_EQ(b.manager->get_NowStoneIndex(), 3);
    EXPECT_FALSE(b.manager->Is_BlackTurn) << "after black's pass white moves";

    // The first list starts with a valid stone and fails on the second, whose colour is 7. The
    // other is one move longer than the limit, and made of passes so that no point is at fault.
    const QList<QList<TKXGoStone>> bad = {
        {{2, 2, Black}, {3, 3, 7}},
        QList<TKXGoStone>(M::kMaxRecordMoves + 1, TKXGoStone(-1, -1, Black)),
    };
    for (const auto& list : bad) {
        // A refused record leaves an empty board: neither the valid stone at (2, 2) nor the three
        // moves of the good record loaded before remain.
        EXPECT_FALSE(b.manager->ini_StonesInfo(9, 0, list));
        EXPECT_EQ(b.manager->get_NowStoneIndex(), 0);
        EXPECT_EQ(b.stone(2, 2), Empty);
    }
    EXPECT_FALSE(b.manager->ini_StonesInfo(21, 0, good)) << "a size the game does not have";
    TKXGOGameRuleInfo rule;
    rule.game_road = 12;
    // The refused rule must not be stored even in part, so the size in force stays 9.
    EXPECT_FALSE(b.manager->game_setRule(rule));
    EXPECT_EQ(b.manager->Game_Rule().game_road, 9);
}

// ---- counting ----

namespace {

// Black owns columns 0-3 behind a wall on column 4, white columns 6-8 behind
// a wall on column 5; a white stone sits in black's area and a black stone in
// white's.
void playWalls(PlayBoard& b) {
    // Black must be to move first, as the points alternate from black. The walls take 18 moves, 9
    // stones a side, and the two strays make 20, so black is to move again at the end.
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

TEST(GoGamePlayManager, MarkingDeadGroupsAndSharedPoints) {
    PlayBoard b(Black);
    playWalls(b);
    b.manager->set_ModeSingleCalc();
    ASSERT_EQ(b.manager->Now_Mod, M::kModCounting);
    // Drops the messages and notices of the wall moves, so that the counts below concern the
    // marking alone.
    b.room.sent.clear();
    b.room.notices.clear();
    const TKXGoBoard& board = b.manager->Logic_Board();
    // The own dead stone in white's area.
    b.manager->on_BoardClick({7, 4}, Qt::LeftButton);
    EXPECT_EQ(b.room.sent, QList<Sent>({{1303, {"27", "1", "7", "4"}}}));
    EXPECT_EQ(b.room.notices, (QList<std::array<int, 3>>{{7, 4, Black}}));
    EXPECT_EQ(board.dead_clblack(), 1);

    // A player may mark his own dead stones with the left button and shared points in his own area
    // with the right one. Each row breaks that in one way, and the count of sent messages has to
    // stay at the single dead mark.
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
    // The colour from the net must be that of the stone on the point: (1, 1) holds a white stone,
    // so naming black gives -1 and naming white 1.
    EXPECT_EQ(b.manager->game_NetmarkDead(1, 1, White), 1);
    EXPECT_EQ(board.dead_clwhite(), 1);
    EXPECT_EQ(b.room.notices.last(), (std::array<int, 3>{1, 1, White}));
    // A shared point in the own area, and off again.
    b.manager->on_BoardClick({0, 8}, Qt::RightButton);
    EXPECT_EQ(b.room.sent.last(), (Sent{1310, {"27", "1", "0", "8"}}));
    EXPECT_EQ(board.alive_double(), 1);
    // The same click on a marked point takes the mark away, so the count goes from 1 back to 0.
    b.manager->on_BoardClick({0, 8}, Qt::RightButton);
    EXPECT_EQ(board.alive_double(), 0);
    EXPECT_EQ(b.manager->game_NetmarkDBLive(8, 0, 9), -1) << "no colour";
    EXPECT_EQ(b.manager->game_NetmarkDBLive(20, 0, White), -1) << "off the board";

    // Leaving the count returns to play, where a mark arriving late from the net is refused.
    b.manager->set_ModeSingleCalcCanCel();
    EXPECT_EQ(b.manager->Now_Mod, M::kModPlaying);
    EXPECT_EQ(b.manager->game_NetmarkDead(1, 1, White), -1) << "outside counting";
}

TEST(GoGamePlayManager, CountingIsDrawnOnTheBoard) {
    PlayBoard b(Black);
    playWalls(b);
    b.manager->set_ModeSingleCalc();
    b.manager->on_BoardClick({7, 4}, Qt::LeftButton);
    b.manager->game_NetmarkDead(1, 1, White);
    b.manager->on_BoardClick({2, 8}, Qt::RightButton);
    // Sets the size before the repaint, so that the cell rectangles read below match the picture
    // that was drawn.
    b.view.panel.resize(520, 500);
    b.manager->to_Repaint();
    b.view.screenshot(QStringLiteral("go_play_counting"));
    const TKXGoShowLayerCtrl& view = b.manager->Ctrl_Show();
    const QImage& marks = view.rctmarks_Picture();
    // Counts matching pixels inside one cell, so a mark drawn in the wrong place does not pass the
    // test.
    const auto cell = [&](int x, int y, bool (*test)(QRgb)) { return countPixels(marks, view.cell_Rect(x, y), test); };
    EXPECT_GT(cell(2, 2, &isDark), 10) << "black's territory square";
    EXPECT_GT(cell(7, 7, &isLight), 10) << "white's territory square";
    EXPECT_GT(cell(1, 1, &isDark), 10) << "a black square on the dead white stone";
    EXPECT_GT(cell(7, 4, &isLight), 10) << "a white square on the dead black stone";
    // Point (4, 4) is part of black's wall. Territory marks have a picture of their own, so the
    // dark stone itself does not count here.
    EXPECT_EQ(cell(4, 4, &isDark) + cell(4, 4, &isLight), 0) << "nothing on a live stone";
    EXPECT_GT(cell(2, 8, [](QRgb p) { return qRed(p) > 200 && qBlue(p) < 60 && qAlpha(p) > 200; }), 10)
        << "the orange round mark of a shared point";
}

TEST(GoGamePlayManager, ScoreOfACount) {
    // After the walls and both dead stones: black 9 live stones, 35 empty
    // points and 1 dead white stone; white 9 live stones, 26 empty points and
    // 1 dead black stone; nothing captured during play; half the board 40.5.
    const struct {
        // The number of shared points to mark, not the points added. With 2 marked, black's empty
        // points fall from 35 to 33 and each side gets 1: black 43 + 1 = 44, white 36 + 1 = 37.
        int handicap, komi, shared;
        // The last four are both areas, then both counts of empty points. Even game: black has 9 +
        // 35 + 1 = 45, so 45 - 40.5 - 3.75 = 0.75, and by empty points 35 - 26 - 6.5 = 2.5. With
        // komi 5 the points go to black instead: 4.5 + 2.5 = 7 and 9 + 5 = 14. The fractions are
        // exact in binary, so comparing floats for equality works.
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
        // Starts without a handicap, because one of 4 would put stones on the board and let white
        // move first, and the walls would come out wrong. The row's handicap is set only once the
        // game has started.
        PlayBoard b(Black, 0, row.komi);
        TKXGOGameRuleInfo rule = b.manager->Game_Rule();
        rule.yield_count = row.handicap;  // the handicap only changes the score here
        ASSERT_TRUE(b.manager->game_setRule(rule));
        playWalls(b);
        b.manager->set_ModeSingleCalc();
        b.manager->game_markDead(7, 4);
        b.manager->game_NetmarkDead(1, 1, White);
        // Points (0, 0) and (0, 1) lie in black's area, the own one, as a shared mark requires.
        for (int k = 0; k < row.shared; ++k) ASSERT_EQ(b.manager->game_markDBLive(0, k), 1);
        EXPECT_EQ(b.manager->game_calcResult(), row.expected) << row.why;
    }
}

TEST(GoGamePlayManager, CursorAndCoordinateHint) {
    PlayBoard b(Black);
    b.play({{4, 4}});
    using Cursor = M::BoardCursor;
    const struct {
        int mode;
        bool turn;
        QPoint p;
        Cursor expected;
    } rows[] = {
        {M::kModPlaying, true, {2, 2}, Cursor::BlackStone}, {M::kModPlaying, true, {4, 4}, Cursor::Stop},  // occupied
        {M::kModPlaying, false, {2, 2}, Cursor::Stop},      {M::kModCounting, true, {2, 2}, Cursor::Standard},
        {M::kModPlaying, true, {-1, -1}, Cursor::Stop},  // off the board
    };
    for (const auto& row : rows) {
        // Mode and turn are set by hand for each row, so the rows do not depend on moves being
        // played. The stone at (4, 4) makes the second row an occupied point.
        b.manager->Now_Mod = row.mode;
        b.manager->Game_Turn = row.turn;
        b.manager->Is_BlackTurn = true;
        b.manager->on_BoardMouseMove(row.p);
        EXPECT_EQ(b.manager->boardCursor(), row.expected) << row.mode << " " << row.p.x();
        // The column under the mouse is kept only while a stone could be placed. The first row
        // leaves 2 there, so the second also shows that it is reset to -1.
        EXPECT_EQ(b.manager->mouse_X(), row.expected == Cursor::BlackStone ? row.p.x() : -1);
    }
    b.manager->Now_Mod = M::kModPlaying;
    // In play the right button shows the coordinates instead of placing a stone. Column 2 becomes
    // C and row 6 becomes 7, so the row is y + 1 and not counted from the other edge, which would
    // give 3.
    b.manager->on_BoardClick({2, 6}, Qt::RightButton);
    EXPECT_TRUE(b.manager->Label_Hint().isVisible());
    EXPECT_EQ(b.manager->Label_Hint().text(), QStringLiteral(" C , 7  "));
    EXPECT_EQ(b.stone(2, 6), Empty) << "a right click plays nothing";
    b.manager->ShowCtrl_MNGMouseUp();
    EXPECT_FALSE(b.manager->Label_Hint().isVisible());
}

TEST(GoGamePlayManager, WatchingFollowsTheGame) {
    PlayBoard b(Black);
    // The fixture has started an own game, so type and mode are switched by hand to those of a
    // watcher. The moves then come with their colour and do not depend on Game_Turn.
    b.manager->set_MNGType(M::kMngLookOn);
    b.manager->Now_Mod = M::kModWatching;
    EXPECT_EQ(b.manager->game_LkOnNetGoStone(2, 2, Black), 1);
    EXPECT_FALSE(b.manager->Is_BlackTurn);
    EXPECT_EQ(b.manager->game_LkOnNetGoStone(2, 2, White), -1) << "occupied";
    EXPECT_TRUE(b.manager->Is_BlackTurn) << "the turn follows the mover's colour also when refused";
    EXPECT_EQ(b.manager->game_LkOnNetGoStone(9, 2, White), -1);
    EXPECT_EQ(b.manager->game_LkOnNetGoStone(3, 3, 0), -1);
    // A watched pass hands over the turn like a stone does: after white's pass black is to move.
    EXPECT_EQ(b.manager->game_LkOnPassOne(White), 1);
    EXPECT_TRUE(b.manager->Is_BlackTurn);
    EXPECT_EQ(b.manager->game_LkOnPassOne(5), -1);
    // Two moves stand, black's stone and white's pass, and after two calls the index is 0.
    b.manager->game_LkOnRegret();
    b.manager->game_LkOnRegret();
    EXPECT_EQ(b.stone(2, 2), Empty);
    EXPECT_EQ(b.manager->get_NowStoneIndex(), 0);

    b.manager->game_LkOnNetGoStone(2, 2, Black);
    EXPECT_EQ(b.manager->game_LkOnNetmarkDead(2, 2, Black), -1) << "not counting";
    // The same mark that was refused a line earlier is accepted once the watcher's board is in its
    // own counting mode.
    b.manager->set_LkOnModeSingleCalc();
    EXPECT_EQ(b.manager->Now_Mod, M::kModWatchCounting);
    EXPECT_EQ(b.manager->game_LkOnNetmarkDead(2, 2, Black), 1);
    EXPECT_EQ(b.manager->Logic_Board().dead_clblack(), 1);
    b.manager->on_BoardClick({2, 2}, Qt::LeftButton);
    EXPECT_TRUE(b.room.sent.isEmpty()) << "a watcher's clicks send nothing";
    EXPECT_TRUE(b.room.notices.isEmpty());
    b.manager->set_LkOnModeSingleCalcCanCel();
    EXPECT_EQ(b.manager->Now_Mod, M::kModWatching);
}

// ---- review and discussion ----

namespace {

// A finished game's record: a setup stone, a label and five moves (the fourth a pass).
void fillRecord(TKXGoSGFInfo& record) {
    // Clears the record first, so that nothing from the game just played mixes with the moves set
    // here.
    record.initial_sgf();
    record.game_road = 9;
    record.add_stones = {{2, 2, Black}};
    record.add_marks = {Stone_Mark{6, 6, u'A', 0}};
    record.stone_id = {{6, 2, White}, {2, 6, Black}, {6, 6, White}, {-1, -1, Black}, {4, 4, White}};
}

// Reduces the messages to their ids, for checks where the order of the steps matters and the
// fields do not.
QList<qint32> ids(const QList<Sent>& sent) {
    QList<qint32> out;
    for (const Sent& s : sent) out.append(s.id);
    return out;
}

}  // namespace

TEST(GoGamePlayManager, ReviewBrowsesTheRecord) {
    PlayBoard b(Black);
    b.manager->game_Over();
    // set_ToDiscuss needs a record with moves. The game was ended without any, so it fails until
    // fillRecord has run.
    EXPECT_FALSE(b.manager->set_ToDiscuss()) << "a record without moves";
    fillRecord(b.manager->SGF_Info());
    ASSERT_TRUE(b.manager->set_ToDiscuss());
    EXPECT_EQ(b.manager->Now_Mod, M::kModReview);
    // Yd_index 1 means the setup stone is on the board; St_Index counts the record's moves shown.
    // They are separate, so the board can stand at move 0 with or without the setup.
    EXPECT_EQ(b.manager->Yd_index, 1);
    EXPECT_EQ(b.stone(2, 2), Black);

    EXPECT_EQ(b.manager->go_Next(true), 1);
    EXPECT_EQ(b.stone(6, 2), White);
    EXPECT_EQ(b.manager->St_Index, 1);
    EXPECT_EQ(b.manager->go_Pres(true), 1);
    EXPECT_EQ(b.manager->St_Marks.size(), 1) << "back at the start the record's label is shown again";
    EXPECT_EQ(b.manager->go_Pres(true), 1);
    EXPECT_EQ(b.stone(2, 2), Empty) << "then the setup goes";
    EXPECT_EQ(b.manager->go_Pres(true), 1) << "at the start it still answers 1";
    // Four calls, four messages: the last step back is sent although there was nothing left to
    // remove.
    EXPECT_EQ(ids(b.room.sent), QList<qint32>({2306, 2303, 2303, 2303}));
    EXPECT_EQ(b.room.sent.last().fields, QStringList({"27"}));

    b.room.sent.clear();
    EXPECT_EQ(b.manager->go_Next(true), 1);
    EXPECT_EQ(b.manager->St_Index, 0) << "the setup takes a step of its own";
    EXPECT_EQ(b.stone(2, 2), Black);
    // The number counts moves and leaves out the setup. Move 4 is black's pass, so the last stone
    // to appear is white's (6, 6), and the label, which belongs to the start, is gone.
    EXPECT_EQ(b.manager->go_ToNum(4), 1);
    EXPECT_EQ(b.stone(6, 6), White);
    EXPECT_TRUE(b.manager->St_Marks.isEmpty());
    EXPECT_EQ(b.manager->go_End(), 1);
    EXPECT_EQ(b.stone(4, 4), White);
    EXPECT_EQ(b.manager->go_End(), 0);
    // The second go_End finds the board at the end, answers 0 and sends nothing. The first went
    // out as a jump to move 5, with the same id as go_ToNum.
    EXPECT_EQ(b.room.sent, QList<Sent>({{2306, {"27"}}, {2308, {"27", "4"}}, {2308, {"27", "5"}}}));

    // Received jumps are clipped to the record and send nothing.
    b.room.sent.clear();
    EXPECT_EQ(b.manager->go_RecJump(1000000), 0) << "already at the end";
    EXPECT_EQ(b.manager->go_RecJump(-5), 0);
    EXPECT_EQ(b.manager->go_RecJump(2), 1);
    EXPECT_EQ(b.stone(6, 6), Empty);
    EXPECT_EQ(b.stone(2, 6), Black);
    // Five steps from move 2 would reach 7, but the record has 5 moves, so it stops at 5.
    EXPECT_EQ(b.manager->go_Next5(), 1);
    EXPECT_EQ(b.manager->St_Index, 5);
    EXPECT_EQ(b.manager->go_Start(true), 1);
    EXPECT_EQ(b.stone(2, 2), Empty);
    EXPECT_EQ(b.manager->go_Start(true), 0);
    // The two ids are those of go_Next5 and the first go_Start. The received jumps are missing, as
    // sending them on would echo them back, and so is the second go_Start, which changed nothing.
    EXPECT_EQ(ids(b.room.sent), QList<qint32>({2307, 2305}));
}

TEST(GoGamePlayManager, DiscussionTrialStonesAndLabels) {
    PlayBoard b(Black);
    b.manager->game_Over();
    fillRecord(b.manager->SGF_Info());
    ASSERT_TRUE(b.manager->set_ToDiscuss());
    // Move 3 is white's (6, 6), so the first trial stone is black's. The record must still stand
    // here when the discussion ends.
    b.manager->go_ToNum(3);
    b.room.sent.clear();
    EXPECT_EQ(b.manager->set_ToStudyPlay(), 1);
    EXPECT_EQ(b.manager->Now_Mod, M::kModDiscuss);
    EXPECT_TRUE(b.manager->Is_BlackTurn) << "after white's move";

    b.manager->on_BoardClick({7, 7}, Qt::LeftButton);
    EXPECT_EQ(b.stone(7, 7), Empty) << "only the discussion owner places stones";
    b.manager->set_IsDiscussOwner(true);
    b.manager->on_BoardClick({7, 7}, Qt::LeftButton);
    b.manager->on_BoardClick({1, 1}, Qt::LeftButton);
    EXPECT_EQ(b.stone(7, 7), Black);
    EXPECT_EQ(b.stone(1, 1), White);
    // Play_Index counts the trial stones alone. While discussing, go_Pres takes off the last of
    // them and does not step the record back.
    EXPECT_EQ(b.manager->Play_Index, 2);
    EXPECT_EQ(b.manager->go_Pres(true), 1);
    EXPECT_EQ(b.stone(1, 1), Empty);
    EXPECT_EQ(
        b.room.sent,
        QList<Sent>({{2309, {"27"}}, {2311, {"27", "1", "7", "7"}}, {2311, {"27", "2", "1", "1"}}, {2303, {"27"}}}));
    // Any button of the discussion owner places the trial stone.
    b.manager->on_BoardClick({1, 1}, Qt::RightButton);
    EXPECT_EQ(b.stone(1, 1), White);
    EXPECT_FALSE(b.manager->Label_Hint().isVisible());
    EXPECT_EQ(b.manager->go_Pres(true), 1);

    // Labels "1" .. "9", then none until the label mode is chosen again.
    b.room.sent.clear();
    b.manager->set_MarkMode(M::kMarkNumbers);
    // Once a label mode is chosen, a click sets a label and not a stone. The nine clicks use up
    // "1" to "9", so the tenth, at (8, 7), adds no label and sends nothing.
    for (int x = 0; x < 9; ++x) b.manager->on_BoardClick({x, 8}, Qt::LeftButton);
    b.manager->on_BoardClick({8, 7}, Qt::LeftButton);
    EXPECT_EQ(b.manager->St_Marks.size(), 9);
    EXPECT_EQ(b.manager->St_Marks.last().adchr, QChar(u'9'));
    EXPECT_EQ(b.room.sent.size(), 9);
    EXPECT_EQ(b.room.sent.first(), (Sent{2312, {"27", "1", "0", "8"}}));
    EXPECT_EQ(b.manager->clear_Marks(true), 1);
    EXPECT_EQ(b.room.sent.last().id, 2313);
    // Choosing a mode starts its labels afresh, here with A.
    b.manager->set_MarkMode(M::kMarkLetters);
    EXPECT_EQ(b.manager->add_CNMark(3, 3, false), 1);
    EXPECT_EQ(b.manager->St_Marks.last().adchr, QChar(u'A'));
    // Received labels and stones are checked.
    EXPECT_EQ(b.manager->go_RecAddMark(3, 4, u'!'), -1);
    EXPECT_EQ(b.manager->go_RecAddMark(30, 4, u'B'), -1);
    // One trial stone, black's (7, 7), is still on the board, so white is the colour to move.
    EXPECT_EQ(b.manager->go_RecAddStone(5, 5, White), 1);
    EXPECT_TRUE(b.manager->St_Marks.isEmpty()) << "a trial stone clears the labels";
    EXPECT_EQ(b.manager->go_RecAddMark(3, 4, u'B'), 1);
    b.manager->to_paintNum();  // the trial stones numbered, the last in red
    ASSERT_EQ(b.manager->Mark_Last, 1);
    b.view.screenshot(QStringLiteral("go_play_discussion"));
    const TKXGoShowLayerCtrl& view = b.manager->Ctrl_Show();
    EXPECT_GT(countPixels(view.marks_Picture(), view.cell_Rect(5, 5), &isRed), 5) << "the last trial stone's number";
    // The earlier trial stone must show no red, or the last one could not be told apart.
    EXPECT_EQ(countPixels(view.marks_Picture(), view.cell_Rect(7, 7), &isRed), 0);
    EXPECT_GT(countPixels(view.marks_Picture(), view.cell_Rect(3, 4), [](QRgb p) { return qAlpha(p) > 150; }), 5)
        << "the label B";
    EXPECT_EQ(b.manager->go_RecAddStone(8, 0, 7), -1);
    EXPECT_EQ(b.manager->go_RecAddStone(-1, 0, White), -1);

    b.room.sent.clear();
    EXPECT_EQ(b.manager->set_ToStudyOnly(), 1);
    EXPECT_EQ(b.manager->Now_Mod, M::kModReview);
    EXPECT_EQ(b.stone(7, 7), Empty) << "the trial stones are taken off";
    // Move 3 is shown again, the one chosen before the discussion began.
    EXPECT_EQ(b.stone(6, 6), White) << "the record stays where it was";
    EXPECT_EQ(ids(b.room.sent), QList<qint32>({2310}));

    b.manager->set_ToStudyPlay();
    b.room.sent.clear();
    // Unlike the step back in review, which is sent even at the start, this one answers 0 and
    // sends nothing when no trial stone is left.
    EXPECT_EQ(b.manager->go_Pres(true), 0) << "no trial stone to undo";
    EXPECT_TRUE(b.room.sent.isEmpty());
    EXPECT_TRUE(b.manager->set_DiscussOver());
    EXPECT_EQ(b.manager->Now_Mod, M::kModNoGame);
    // Ending the discussion takes the ownership away, so it has to be granted again before stones
    // can be placed in another one.
    EXPECT_FALSE(b.manager->Is_DiscussOwner);
}

}  // namespace go_game_play_manager_test
