/*
 * Tests the image button from three sides: which picture a state shows, where icon and caption are
 * placed, and which signals the mouse gives. Mouse and enabled changes set now_img (1 normal, 2
 * hot, 3 pressed, 4 disabled), and the picture painted for that state is read back through
 * shownPicture. Layout tests change size or caption, call set_LabelPos and only then read the
 * positions. The colour conversions that the button's Windows colours go through are tested on
 * their own.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "CKXImgGdiBitBtn.h"
#include "CKXImgGdiBitBtnPainter.h"
#include "ControlsTestSupport.h"
#include "KXColor.h"
#include "ShownToolTip.h"

using controlstest::near;
using controlstest::solidImage;

namespace {

// Gives the four states four different plain pictures, so the colour in the middle names the state
// that was painted. The host owns btn, and it is declared first because btn's initializer needs
// it.
struct ButtonFixture : ::testing::Test {
    QWidget host;
    TKXImgGdiBitBtn* btn = new TKXImgGdiBitBtn(&host);
    void SetUp() override {
        host.resize(200, 60);
        btn->move(10, 10);
        btn->setS_BKNormPic(solidImage(8, 8, QColor(200, 0, 0)));
        btn->setS_BKHotPic(solidImage(8, 8, QColor(0, 200, 0)));
        btn->setS_BKPressPic(solidImage(8, 8, QColor(0, 0, 200)));
        btn->setS_BKDisablePic(solidImage(8, 8, QColor(128, 128, 128)));
        host.show();
    }
    // Samples the middle to stay clear of the outline; the point follows the picture's size, as
    // tests resize the button.
    QColor centre() const {
        const QImage& img = btn->shownPicture();
        return img.pixelColor(img.width() / 2, img.height() / 2);
    }
};

}  // namespace

TEST(KXColorTest, WindowsColoursTurnIntoArgb) {
    // The low byte 0x80 is red and moves to the top of the three colour bytes, behind a full alpha
    // of FF.
    EXPECT_EQ(kxcolor::trs_DfColorToGDIColor(0x000080u), 0xFF800000u);    // maroon
    EXPECT_EQ(kxcolor::trs_DfColorToGDIColor(0x80000008u), 0xFF080000u);  // system colour: low bytes only
    // The alpha goes in as a decimal number: 100 is 0x64.
    EXPECT_EQ(kxcolor::trs_DfColorToGDIColor(100, 0x00FF00u), 0x6400FF00u);
    // Byte by byte, 0x0E becomes 0x08 and 0x0D becomes 0x07, 6 less in both, while 0x0C is left as
    // it is.
    EXPECT_EQ(kxcolor::trs_DfColorToDepper(0x0C0D0Eu), 0x0C0708u);
    EXPECT_EQ(kxcolor::toQColor(0x123456u), QColor(0x56, 0x34, 0x12));
}

TEST_F(ButtonFixture, StatesFollowTheMouseAndRenderTheirPicture) {
    btn->grab();  // first paint
    EXPECT_EQ(btn->now_img, 1);
    EXPECT_TRUE(near(centre(), QColor(200, 0, 0), 12));
    // No grab is needed from here on: after a state change shownPicture already gives the new
    // state's picture.
    btn->do_MouseEnter();
    EXPECT_EQ(btn->now_img, 2);
    EXPECT_TRUE(near(centre(), QColor(0, 200, 0), 12));
    btn->do_MouseDown();
    EXPECT_EQ(btn->now_img, 3);
    EXPECT_TRUE(near(centre(), QColor(0, 0, 200), 12));
    btn->do_MouseUp();
    btn->do_MouseLeave();
    EXPECT_EQ(btn->now_img, 1);
    btn->setS_Enabled(false);
    EXPECT_EQ(btn->now_img, 4);
    EXPECT_FALSE(btn->isEnabled());
    EXPECT_TRUE(near(centre(), QColor(128, 128, 128), 12));
    // Enabled mirrors into S_Enabled.
    btn->setEnabled(true);
    EXPECT_TRUE(btn->S_Enabled());
    EXPECT_EQ(btn->now_img, 1);
}

// The raised veil of a transparent octagon button: white left and top lines
// at alpha 185, black right and bottom lines at 85, over the veil's white at 128.
TEST_F(ButtonFixture, RaisedVeilOnTheOctagonHasBrightLeftAndTopLines) {
    btn->resize(40, 20);
    btn->set_DrawRndRectBoard(true);
    btn->set_Is3DInBoard(true);
    btn->set_HotTransParent_Only(true);
    QImage img(40, 20, QImage::Format_ARGB32_Premultiplied);
    // Starting from full transparency, the alpha read back is only what the painter put there.
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter p(&img);
        TKXImgGdiBitBtnPainter(*btn, p).draw_BtnRndRectBoard_HotTransParent(2);
    }
    // 185 + 128 * (255 - 185) / 255, and 85 + 128 * (255 - 85) / 255
    struct Case {
        int x, y, alpha;
    };
    // The points lie one pixel inside the 40 by 20 button: x 1 and y 1 on the bright lines, x 38
    // and y 18 on the dark ones.
    for (const Case& c : {Case{1, 10, 220}, Case{20, 1, 220}, Case{38, 10, 170}, Case{20, 18, 170}})
        EXPECT_NEAR(img.pixelColor(c.x, c.y).alpha(), c.alpha, 2) << c.x << "," << c.y;
    EXPECT_EQ(img.pixelColor(1, 10).red(), 255);
    // Black at 85 over white at 128 leaves a grey of about 128, while white on white above stays
    // at 255.
    EXPECT_LT(img.pixelColor(38, 10).red(), 200);
}

TEST_F(ButtonFixture, SwitchingThePanelOffAndOnKeepsTheButtonsOwnState) {
    TKXImgGdiBitBtn* off = new TKXImgGdiBitBtn(&host);
    off->setS_Enabled(false);
    host.setEnabled(false);
    // S_Enabled is the button's own setting and isEnabled what Qt makes of it together with the
    // parent, so the two differ while the panel is off.
    EXPECT_TRUE(btn->S_Enabled());
    EXPECT_FALSE(btn->isEnabled());
    btn->grab();
    EXPECT_EQ(btn->now_img, 4);  // drawn disabled while the panel is off
    host.setEnabled(true);
    EXPECT_TRUE(btn->S_Enabled());
    EXPECT_TRUE(btn->isEnabled());
    EXPECT_EQ(btn->now_img, 1);
    EXPECT_FALSE(off->S_Enabled());
    EXPECT_FALSE(off->isEnabled());
    // Switched on while the panel is off, it takes input once the panel does.
    host.setEnabled(false);
    off->setS_Enabled(true);
    host.setEnabled(true);
    EXPECT_TRUE(off->isEnabled());
}

TEST_F(ButtonFixture, IconAndCaptionSitSideBySideAndTheButtonFitsThem) {
    // A caption may be a user's name: its markup is shown as typed.
    const QString caption = QStringLiteral("<b>Create</b> a <img src=x>room");
    btn->setS_ShowPic(solidImage(16, 16, Qt::black));
    btn->setS_IsShowIcon(true);
    btn->setS_ShowPicLayout(blGlyphLeft);
    btn->setCaption(caption);
    // Both widths are too small for the caption, and 40 leaves little beside the 16 pixel icon.
    for (const int width : {40, 70}) {
        SCOPED_TRACE(width);
        btn->resize(width, 26);
        btn->set_LabelPos();
        // Too narrow: the caption follows the icon, cut short, whole in the tooltip.
        EXPECT_FALSE(btn->captionRect().intersects(btn->iconRect()));
        EXPECT_TRUE(btn->rect().contains(btn->iconRect()));
        EXPECT_LE(btn->captionRect().right(), btn->rect().right());
        EXPECT_NE(btn->shownCaption(), caption);
        // The tooltip is compared as the reader sees it, since its raw text may differ from the
        // caption when that holds markup.
        EXPECT_EQ(testsupport::shownToolTip(btn->toolTip()), caption);
    }
    btn->fitToCaption();
    btn->set_LabelPos();
    EXPECT_EQ(btn->shownCaption(), caption);
    // Nothing is cut any more, so the tooltip the button had set for itself must go.
    EXPECT_TRUE(btn->toolTip().isEmpty());
    EXPECT_TRUE(btn->rect().contains(btn->captionRect()));
    EXPECT_FALSE(btn->captionRect().intersects(btn->iconRect()));
    // The same for an icon above the caption.
    btn->setS_ShowPicLayout(blGlyphTop);
    btn->resize(btn->fitWidth(), 44);
    btn->set_LabelPos();
    EXPECT_EQ(btn->shownCaption(), caption);
    EXPECT_TRUE(btn->rect().contains(btn->captionRect()));
    EXPECT_TRUE(btn->rect().contains(btn->iconRect()));
    EXPECT_FALSE(btn->captionRect().intersects(btn->iconRect()));
    // A tooltip of the program's own stays.
    btn->setToolTip(QStringLiteral("hint"));
    // At 30 pixels the caption is cut again, which would bring the button's own tooltip if none
    // had been set from outside.
    btn->resize(30, 44);
    btn->set_LabelPos();
    EXPECT_EQ(btn->toolTip(), QStringLiteral("hint"));
}

TEST_F(ButtonFixture, DownNeedsAlowDownAndClickToggles) {
    btn->setDown(true);
    EXPECT_FALSE(btn->Down());
    btn->setS_AlowDown(true);
    QSignalSpy clicks(btn, &TKXImgGdiBitBtn::OnClick);
    QTest::mouseClick(btn, Qt::LeftButton);
    EXPECT_TRUE(btn->Down());
    EXPECT_EQ(btn->now_img, 3);
    EXPECT_EQ(clicks.count(), 1);
    // A second toggle button is independent.
    TKXImgGdiBitBtn other(&host);
    other.setS_AlowDown(true);
    // Click() from code toggles just as the mouse does.
    other.Click();
    EXPECT_TRUE(btn->Down());
    EXPECT_TRUE(other.Down());
    // Disabling always releases.
    btn->setS_Enabled(false);
    EXPECT_FALSE(btn->Down());
}

TEST_F(ButtonFixture, HotColourAlsoSetsPressedColour) {
    // Hot writes both colours and pressed only its own, so code that wants two different ones has
    // to set the hot colour first.
    btn->setS_HotFontColor(0x000080u);
    EXPECT_EQ(btn->S_PrsFontColor(), 0x000080u);
    btn->setS_PrsFontColor(0x00FF00u);
    EXPECT_EQ(btn->S_HotFontColor(), 0x000080u);
    EXPECT_EQ(btn->S_PrsFontColor(), 0x00FF00u);
}

// A left double click as the window system gives it (press, release, double
// click, release) clicks once and double-clicks once, like a single click
// and a double click: a control wired to both acts twice, not three times.
TEST_F(ButtonFixture, ALeftDoubleClickClicksOnceAndDoubleClicksOnce) {
    QSignalSpy clicks(btn, &TKXImgGdiBitBtn::OnClick);
    QSignalSpy doubles(btn, &TKXImgGdiBitBtn::OnDblClick);
    const QPoint at = btn->rect().center();
    QTest::mousePress(btn, Qt::LeftButton, {}, at);
    QTest::mouseRelease(btn, Qt::LeftButton, {}, at);
    // In Qt the double-click event takes the place of the second press, so the button has to
    // recognise the release after it as part of the double click.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, btn->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(btn, &second);
    QTest::mouseRelease(btn, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);
    // The next single click counts again.
    QTest::mouseClick(btn, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ButtonFixture, MiddleDoubleClickClicksOnlyWithoutDBClickHandler) {
    QSignalSpy clicks(btn, &TKXImgGdiBitBtn::OnClick);
    QTest::mouseDClick(btn, Qt::MiddleButton);
    EXPECT_EQ(clicks.count(), 1);
    int dbl = 0;
    // Connected only after the first half: having a receiver for OnDBClick is what turns the
    // middle double click from a click into a double click. This signal is not OnDblClick, which
    // the left button's test uses.
    QObject::connect(btn, &TKXImgGdiBitBtn::OnDBClick, [&] { ++dbl; });
    QTest::mouseDClick(btn, Qt::MiddleButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(dbl, 1);
}

TEST_F(ButtonFixture, TransparentBackgroundShowsNoPictureInNormalState) {
    btn->setS_bkTransparent(true);
    btn->grab();
    // The normal picture is set but not painted; the hot picture still appears, as the check below
    // shows.
    EXPECT_EQ(centre().alpha(), 0);
    btn->do_MouseEnter();
    EXPECT_TRUE(near(centre(), QColor(0, 200, 0), 12));
}

TEST_F(ButtonFixture, CaptionWiderThanButtonWithLeftIconStartsAtLastPixel) {
    btn->resize(40, 24);
    btn->setS_ShowPic(solidImage(16, 16, Qt::black));
    btn->setS_IconAlignment(taLeftJustify);
    btn->setS_TextAlignment(taCenter);
    btn->setS_TextMargin(30);
    btn->setCaption(QStringLiteral("a caption far wider than the button"));
    btn->set_LabelPos();
    EXPECT_EQ(btn->icon_left, 3);
    // The start is held inside the button: 39 is the last column of a width of 40.
    EXPECT_EQ(btn->cap_left, 39);
}

TEST_F(ButtonFixture, CentredCaptionAndIconGroup) {
    btn->resize(120, 28);
    btn->setS_ShowPic(solidImage(16, 16, Qt::black));
    btn->setCaption(QStringLiteral("OK"));
    btn->set_LabelPos();
    const int tw = QFontMetrics(btn->S_Font()).boundingRect(QStringLiteral("OK")).width();
    const int G = 16 + tw + 4;
    EXPECT_EQ(btn->icon_left, (120 - G) / 2);
    // The caption is placed from the right, so an odd pixel goes into the gap. With tw 20 the icon
    // is at 40 and the caption at 60, a gap of 4; with tw 21 they are at 39 and 60, a gap of 5.
    EXPECT_EQ(btn->cap_left, (120 - tw) - (120 - 16 - tw - 4) / 2);
    EXPECT_EQ(btn->icon_top, 6);
}

TEST_F(ButtonFixture, ScreenshotOfStates) {
    btn->setCaption(QStringLiteral("Button"));
    btn->setS_FontColor(0xFFFFFFu);
    TKXImgGdiBitBtn* hot = new TKXImgGdiBitBtn(&host);
    hot->move(10, 40);
    hot->resize(120, 18);
    hot->setS_BKHotPic(solidImage(8, 8, QColor(0, 160, 0)));
    hot->setCaption(QStringLiteral("Hot"));
    // A child added to a window that is already visible stays hidden until it is shown itself.
    hot->show();
    hot->do_MouseEnter();
    const QImage shot = controlstest::screenshot(host, QStringLiteral("imagebutton"));
    // Outline grey 86 at the top edge, fill inside.
    EXPECT_TRUE(near(shot.pixelColor(10 + 60, 10 + 14), QColor(200, 0, 0), 40));
    EXPECT_LT(shot.pixelColor(10 + 60, 10).red(), 200);
}
