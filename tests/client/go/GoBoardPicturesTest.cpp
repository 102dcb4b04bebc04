// Boards as a player sees them, written under the screenshots folder: a 19-line
// game in progress with move numbers, marks and a territory estimate, and the
// 9- and 13-line boards.
#include "GoViewTestSupport.h"

#include <gtest/gtest.h>

namespace go_board_pictures_test {

using namespace goview;

namespace {

using gocolour::Black;
using gocolour::White;

// The first moves of a game, as SGF points.
const QStringList kOpening = {
    "pd", "dp", "pp", "dd", "fq", "cn", "qj", "nc", "pf", "jp", "cf", "fc", "bd", "cc", "ch", "qc", "qd", "pc",
    "od", "nb", "rc", "rb", "rd", "ob", "hd", "ci", "dh", "di", "ei", "ej", "fj", "ek", "dq", "cq", "eq", "cp",
    "fk", "el", "np", "pn", "nn", "on", "om", "pm", "nl", "pk", "qk", "ql", "ol", "oi", "mj", "jj", "hq", "lq",
};

}  // namespace

TEST(GoBoardPictures, NineteenLinesMidGameWithNumbersMarksAndEstimate) {
    BoardView view(19, {760, 740}, Engine::Influence);
    TKXGoShowManager& manager = *view.manager;
    manager.draw_boardcod();
    manager.Mark_Last = 1;
    playSgf(manager, kOpening);
    manager.to_Repaint();
    TKXGoShowLayerCtrl& painter = manager.Ctrl_Show();
    // Marks on a stone and on points the estimate leaves to nobody.
    painter.Draw_AddChrt(9, 9, QLatin1Char('A'));
    painter.Draw_AddChrt(10, 8, QLatin1Char('B'));
    painter.Draw_AddNum(10, 10, 1);
    const auto counts = manager.orbit_calc();
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(counts->size(), 6);
    const QImage shot = view.screenshot(QStringLiteral("go_board_19_midgame"));

    const QPoint origin = painter.board_Bounds().topLeft();
    const auto cellOnShot = [&painter, &origin](int x, int y) { return painter.cell_Rect(x, y).translated(origin); };
    // The last move carries a red number, an earlier black stone a white one.
    EXPECT_GT(countPixels(shot, cellOnShot(11, 16), &isRed), 5) << "lq";
    EXPECT_GT(countPixels(shot, cellOnShot(15, 3), &isLight), 20) << "pd";
    EXPECT_GT(countPixels(shot, cellOnShot(10, 8), &isRed), 5) << "letter mark";
    // Empty points of a side's area carry that side's square.
    int black = 0;
    int white = 0;
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y) {
            const int owner = manager.BK_Oribt()[x * 19 + y];
            if (manager.Logic_Board().get_StoneColor(x, y) != gocolour::Empty || owner == 0) continue;
            const QRgb middle = shot.pixel(cellOnShot(x, y).center());
            EXPECT_TRUE(owner > 0 ? isDark(middle) : isLight(middle)) << x << "," << y;
            (owner > 0 ? black : white) += 1;
        }
    EXPECT_GT(black, 10);
    EXPECT_GT(white, 10);
}

TEST(GoBoardPictures, NineAndThirteenLines) {
    const struct {
        int road;
        QSize panel;
        bool coordinates;
        QStringList moves;
    } boards[] = {
        {9, {420, 400}, true, {"cc", "gg", "gc", "cg", "ee", "dg", "eg", "eh", "fh", "fg", "ff", "gh"}},
        {13, {500, 480}, false, {"dd", "jj", "jd", "dj", "gg", "cg", "jg", "gc", "gj", "ge"}},
    };
    for (const auto& b : boards) {
        BoardView view(b.road, b.panel);
        if (b.coordinates) view.manager->draw_boardcod();
        playSgf(*view.manager, b.moves);
        const QImage shot = view.screenshot(QStringLiteral("go_board_%1").arg(b.road));
        const TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
        const QString& last = b.moves.last();
        const QRect lastCell = painter.cell_Rect(last[0].unicode() - 'a', last[1].unicode() - 'a')
                                   .translated(painter.board_Bounds().topLeft());
        EXPECT_GT(countPixels(shot, lastCell, &isBlue), 10) << "the triangle on the last (white) move";
    }
}

}  // namespace go_board_pictures_test
