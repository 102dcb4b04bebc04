// The coordinate hint of the broadcast and relay boards: a right-button
// press on a point names it beside the mouse, the boards that say so let it
// follow the mouse, and the release hides it.

#include "CKXGOVRGmMng.h"
#include "CKXGoBocLkOnMng.h"
#include "CKXGoBocPSDMng.h"
#include "GoViewTestSupport.h"

#include "client/protocol/CKXGoTrsBean.h"
#include "tests/client/protocol/GoPlayFakes.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <functional>

namespace boc_board_hint_test {

using namespace goview;

namespace {

// The commentator's board sends through a handler of its own.
struct Handler {
    prototest::Sender sender;
    prototest::NullApply apply;
    prototest::Host errors;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{errors};
    TKXGoTrsBean handler{root, sender, apply, texts};
};

TKXGoShowServices servicesOf(BoardView& v) { return {v.lang, v.boxes, v.sound}; }

struct HintCase {
    const char* board;
    std::function<std::unique_ptr<TKXGoShowManager>(BoardView&, Handler&)> make;
    // The text the hint shows after a move of the mouse, or null when it
    // stays where it was.
    const char* movedText;
};

}  // namespace

TEST(BocBoardHint, TheRightButtonNamesThePointBesideTheMouseUntilReleased) {
    const HintCase cases[] = {
        {"watchers' board",
         [](BoardView& v, Handler&) { return std::make_unique<TKXGoBocLkOnMng>(&v.panel, v.mix, 19, servicesOf(v)); },
         nullptr},
        {"relay board",
         [](BoardView& v, Handler&) {
             auto m = std::make_unique<TKXGOVRGmMng>(&v.panel, v.mix, servicesOf(v), [](int, int, int) {});
             m->set_GmStart();
             return m;
         },
         " - E , 5 - "},
        {"commentator's board",
         [](BoardView& v, Handler& h) {
             return std::make_unique<TKXGoBocPSDMng>(&v.panel, v.mix, 19, servicesOf(v), h.handler);
         },
         " E , 5  "},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.board);
        Handler handler;
        BoardView view(19);
        view.manager = c.make(view, handler);
        view.flush();
        TKXGoShowManager& m = *view.manager;
        QWidget& layer = m.Ctrl_Show().ctl_codlayer();
        QLabel& hint = m.Label_Hint();
        const QPoint press = m.Ctrl_Show().cell_Rect(3, 15).center();
        QTest::mousePress(&layer, Qt::RightButton, {}, press);
        ASSERT_TRUE(hint.isVisible());
        EXPECT_EQ(hint.text(), QStringLiteral(" D , 16  "));
        EXPECT_EQ(m.Logic_Board().get_StoneColor(3, 15), gocolour::Empty) << "the right button plays nothing";
        EXPECT_EQ(hint.pos(), layer.mapTo(&view.panel, press + QPoint(12, 0)));

        const QPoint moved = m.Ctrl_Show().cell_Rect(4, 4).center();
        QTest::mouseMove(&layer, moved);
        view.flush();
        if (c.movedText) {
            EXPECT_EQ(hint.text(), QString::fromUtf8(c.movedText));
            EXPECT_EQ(hint.pos(), layer.mapTo(&view.panel, moved + QPoint(12, 0)));
        } else {
            EXPECT_EQ(hint.text(), QStringLiteral(" D , 16  "));
        }
        QTest::mouseRelease(&layer, Qt::RightButton, {}, moved);
        EXPECT_FALSE(hint.isVisible());
    }
}

}  // namespace boc_board_hint_test
