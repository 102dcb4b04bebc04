// The coordinate hint of the Go boards: a right-button press on a point
// names it beside the mouse, the boards that say so let it follow the
// mouse, and the release hides it.
#include "CKXGoGamePlayManager.h"
#include "CKXGoLookOnStudyMng.h"
#include "CKXGoStudyRMLookOnMng.h"
#include "CKXGoStudyRMMng.h"
#include "GoViewTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <functional>

namespace go_board_hint_test {

using namespace goview;

namespace {

// Lets the teacher's board run without a lesson connection: what it sends or announces is dropped.
class QuietLessonRoom final : public TKXGoStudyRMHost {
public:
    void sendTrs(qint32, const QStringList&) override {}
    void boardNotice(int, int, int, bool) override {}
};

using MakeBoard = std::function<std::unique_ptr<TKXGoShowManager>(BoardView&)>;

// One kind of board and what its hint does on a mouse move. movedText is null where the hint stays
// put, and is read only when follows is true.
struct HintCase {
    const char* board;
    MakeBoard make;
    // The hint moves with the mouse while the button is held, with this text.
    bool follows;
    const char* movedText;
};

TKXGoShowServices servicesOf(BoardView& v) { return TKXGoShowServices{v.lang, v.boxes, v.sound}; }

// Both hosts live for the whole program, so they outlast the managers that the test makes and
// drops in its loop, and the lambdas below can name them without a capture.
QuietLessonRoom lessonRoom;
TKXGoSilentPlayHost playRoom;

const HintCase kCases[] = {
    {"watching play room",
     [](BoardView& v) {
         // Built as a play room board first, then turned into a watcher's board by its type and
         // mode.
         auto m = std::make_unique<TKXGoGamePlayManager>(&v.panel, v.mix, 19, servicesOf(v), playRoom);
         m->set_MNGType(TKXGoGamePlayManager::kMngLookOn);
         m->Now_Mod = TKXGoGamePlayManager::kModWatching;
         return m;
     },
     true, " E , 5  "},
    {"study window",
     [](BoardView& v) { return std::make_unique<TKXGoLookOnStudyMng>(&v.panel, v.mix, servicesOf(v), nullptr); }, true,
     " - E , 5 - "},
    {"teacher's lesson board",
     [](BoardView& v) { return std::make_unique<TKXGoStudyRMMng>(&v.panel, v.mix, 19, servicesOf(v), lessonRoom); },
     true, " E , 5  "},
    {"attendee's lesson board",
     [](BoardView& v) { return std::make_unique<TKXGoStudyRMLookOnMng>(&v.panel, v.mix, 19, servicesOf(v)); }, false,
     nullptr},
};

}  // namespace

// Presses at one point, moves to a second and releases there. Each case gets a new view, so no
// hint is left over from the board before.
TEST(GoBoardHint, TheRightButtonNamesThePointBesideTheMouseUntilReleased) {
    for (const HintCase& c : kCases) {
        SCOPED_TRACE(c.board);
        BoardView view(19);
        view.manager = c.make(view);
        view.flush();
        TKXGoShowManager& m = *view.manager;
        QWidget& layer = m.Ctrl_Show().ctl_codlayer();
        QLabel& hint = m.Label_Hint();
        const QPoint press = m.Ctrl_Show().cell_Rect(3, 15).center();
        QTest::mousePress(&layer, Qt::RightButton, {}, press);
        ASSERT_TRUE(hint.isVisible());
        // Column 3 counts from A and gives D, and row 15 counts from 1 at the top and gives 16.
        // The later point (4,4) gives E and 5 in the same way.
        EXPECT_EQ(hint.text(), QStringLiteral(" D , 16  "));
        // The right button only names the point and must not place a stone.
        EXPECT_EQ(m.Logic_Board().get_StoneColor(3, 15), gocolour::Empty);
        // Its left-top 12 pixels right of the mouse.
        EXPECT_EQ(hint.pos(), layer.mapTo(&view.panel, press + QPoint(12, 0)));

        const QPoint moved = m.Ctrl_Show().cell_Rect(4, 4).center();
        QTest::mouseMove(&layer, moved);
        view.flush();
        if (c.follows) {
            EXPECT_EQ(hint.text(), QString::fromUtf8(c.movedText));
            EXPECT_EQ(hint.pos(), layer.mapTo(&view.panel, moved + QPoint(12, 0)));
        } else {
            // This board keeps the text and the place of the press although the mouse has moved.
            EXPECT_EQ(hint.text(), QStringLiteral(" D , 16  "));
            EXPECT_EQ(hint.pos(), layer.mapTo(&view.panel, press + QPoint(12, 0)));
        }
        // Released away from the pressed point: the hint has to go whether or not it followed.
        QTest::mouseRelease(&layer, Qt::RightButton, {}, moved);
        EXPECT_FALSE(hint.isVisible());
    }
}

}  // namespace go_board_hint_test
