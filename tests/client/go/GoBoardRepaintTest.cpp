// The full repaint of a Go board draws the same pixels as the board drawn
// move by move: stones with their shadows, every number and the last move's.
#include "CKXGoShowManager.h"
#include "GoViewTestSupport.h"

#include <gtest/gtest.h>

namespace go_board_repaint_test {

using namespace goview;

namespace {

// Points that differ between two pictures of the same size.
int differingPixels(const QImage& a, const QImage& b) {
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32);
    if (pa.size() != pb.size()) return -1;
    int n = 0;
    for (int y = 0; y < pa.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(pa.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x) n += la[x] != lb[x];
    }
    return n;
}

// Two large groups with eyes on a lattice, black left and white right.
bool isEye(int x, int y) { return x % 4 == 1 && y % 4 == 1; }

}  // namespace

TEST(GoBoardRepaint, TheFullRepaintDrawsWhatTheMovesDrew) {
    for (const int markLast : {1, 0, 2}) {
        SCOPED_TRACE(markLast);
        BoardView view(19, {820, 800});
        TKXGoShowManager& m = *view.manager;
        m.Is_SoundPlay = false;
        m.Mark_Last = markLast;
        view.flush();
        for (int x = 0; x < 19; ++x)
            for (int y = 0; y < 19; ++y)
                if (!isEye(x, y)) m.game_StepOne(x, y, x < 9 ? gocolour::Black : gocolour::White);
        view.flush();
        const QImage stones = m.Ctrl_Show().stones_Picture().copy();
        const QImage marks = m.Ctrl_Show().marks_Picture().copy();
        m.to_Repaint();
        view.flush();
        EXPECT_EQ(differingPixels(m.Ctrl_Show().stones_Picture(), stones), 0);
        EXPECT_EQ(differingPixels(m.Ctrl_Show().marks_Picture(), marks), 0);
        if (markLast == 1) view.screenshot(QStringLiteral("go_board_full_repaint"));
    }
}

}  // namespace go_board_repaint_test
