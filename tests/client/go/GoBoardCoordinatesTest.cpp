// The coordinates button of the Go boards: the board is drawn again with or
// without its coordinate margin, and the position stays on it.
#include "CKXGoGamePlayManager.h"
#include "CKXGoLookOnStudyMng.h"
#include "GoViewTestSupport.h"
#include "CKXGoSGFInfo.h"

#include <gtest/gtest.h>

#include <functional>

namespace go_board_coordinates_test {

using namespace goview;

namespace {

TKXGoShowServices servicesOf(BoardView& v) { return TKXGoShowServices{v.lang, v.boxes, v.sound}; }

TKXGoSilentPlayHost playRoom;

struct Stone {
    int x, y;
    bool black;
};

// A stone covers a good part of its cell in its colour.
bool showsStone(const TKXGoShowManager& m, const Stone& s) {
    const QRect cell = m.Ctrl_Show().cell_Rect(s.x, s.y);
    const int n = countPixels(m.Ctrl_Show().stones_Picture(), cell, s.black ? &isDark : &isLight);
    return n > cell.width() * cell.height() / 4;
}

void expectStones(const TKXGoShowManager& m, const QList<Stone>& stones, const char* when) {
    for (const Stone& s : stones) EXPECT_TRUE(showsStone(m, s)) << when << " at " << s.x << "," << s.y;
}

}  // namespace

// A live game: the stones stay through both presses, and a move played
// after them is drawn beside the others.
TEST(GoBoardCoordinates, ALiveGameKeepsItsStonesThroughTheButton) {
    BoardView view(19);
    auto made = std::make_unique<TKXGoGamePlayManager>(&view.panel, view.mix, 19, servicesOf(view), playRoom);
    TKXGoGamePlayManager& m = *made;
    view.manager = std::move(made);
    m.Now_Mod = TKXGoGamePlayManager::kModPlaying;
    view.flush();
    playSgf(m, {QStringLiteral("dd"), QStringLiteral("pp")});
    const QList<Stone> stones{{3, 3, true}, {15, 15, false}};
    expectStones(m, stones, "before");

    const QRect before = m.Ctrl_Show().cell_Rect(3, 3);
    m.draw_boardcod();
    view.flush();
    ASSERT_NE(m.Ctrl_Show().cell_Rect(3, 3), before) << "the margin changes";
    expectStones(m, stones, "with coordinates");

    ASSERT_GT(m.game_StepOne(16, 3, gocolour::Black), 0);
    view.flush();
    expectStones(m, {{3, 3, true}, {15, 15, false}, {16, 3, true}}, "a later move");

    m.draw_boardcod();
    view.flush();
    EXPECT_EQ(m.Ctrl_Show().cell_Rect(3, 3), before);
    expectStones(m, {{3, 3, true}, {15, 15, false}, {16, 3, true}}, "without coordinates");
}

// The record room and the study window share one board: a record's stones
// and its last position's labels stay.
TEST(GoBoardCoordinates, ARecordKeepsItsStonesAndLabelsThroughTheButton) {
    BoardView view(9);
    view.manager.reset();
    auto made = std::make_unique<TKXGoLookOnStudyMng>(&view.panel, view.mix, servicesOf(view), nullptr);
    TKXGoLookOnStudyMng& m = *made;
    view.manager = std::move(made);
    view.flush();
    TKXGoSGFInfo record;
    record.initial_sgf();
    record.game_road = 9;
    record.setStones({TKXGoStone(2, 2, gocolour::Black), TKXGoStone(6, 6, gocolour::White)});
    record.add_marks = {Stone_Mark{0, 0, u'A', -1}};
    ASSERT_TRUE(m.ini_StonesInfo(record.create_SgfString(), true, view.lang));
    view.flush();
    const QList<Stone> stones{{2, 2, true}, {6, 6, false}};
    const auto labelPixels = [&m] {
        return countPixels(m.Ctrl_Show().marks_Picture(), m.Ctrl_Show().cell_Rect(0, 0), &isRed);
    };
    expectStones(m, stones, "before");
    ASSERT_GT(labelPixels(), 5);

    for (const char* when : {"with coordinates", "without coordinates"}) {
        m.draw_boardcod();
        view.flush();
        expectStones(m, stones, when);
        EXPECT_GT(labelPixels(), 5) << when;
    }
}

}  // namespace go_board_coordinates_test
