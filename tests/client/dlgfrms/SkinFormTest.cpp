/*
 * Runs the skinned form, a dialog with the same shadow and maximise calls, and the shadow window
 * itself as live widgets. Layout is compared with rectangles worked out from the form's size, and
 * painting is read back from the form's picture and mask. Whether a shadow exists depends on the
 * compositing answer, which goes into the form's constructor or into the UI context before the
 * dialog is built. The compositing and language objects are locals declared ahead of the windows,
 * so they outlive them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "CDialogSysInfoQuery2.h"
#include "CFormShadow.h"
#include "CKXImgGdiBitBtn.h"
#include "CXPanelSkinForm.h"
#include "ControlsTestSupport.h"
#include "ImageControl.h"
#include "platform/Compositing.h"
#include "platform/LanguageTexts.h"

using controlstest::near;

// The codes have the values of the Win32 HT constants, such as 11 for HTRIGHT and 13 for
// HTTOPLEFT. On a 400 by 300 form the last pixel is (399, 299), so (0, 284) lies 15 above the
// corner and still resolves to bottom-left.
TEST(SkinFormTest, HitTestEdgesAndCorners) {
    const QSize s(400, 300);
    struct Case {
        QPoint p;
        int code;
    } cases[] = {
        {{399, 0}, 11},    // top-right resolves to right
        {{0, 0}, 13},      // top-left
        {{0, 284}, 16},    // 15 above the bottom-left corner, left strip
        {{200, 299}, 15},  // bottom
        {{399, 299}, 17},  // bottom-right
        {{200, 0}, 12},    // top
        {{200, 150}, 0},   // inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(TXPanelSkinForm::hitTest(c.p, s, 11, true, false), c.code) << c.p.x() << "," << c.p.y();
    // The corner that gave 13 above gives 0, like an inside point, once the fourth argument is
    // false. With the fifth true it gives -1, which stays distinct from 0.
    EXPECT_EQ(TXPanelSkinForm::hitTest({0, 0}, s, 11, false, false), 0);
    EXPECT_EQ(TXPanelSkinForm::hitTest({0, 0}, s, 11, true, true), -1);
}

TEST(SkinFormTest, PaintsSkinBorderAndTitle) {
    platform::MapLanguageTexts lang;
    const TKXUiContext ctx = controlstest::makeContext(lang);
    TXPanelSkinForm form;
    form.resize(400, 300);
    form.setS_SkinBakImg(ctx.skin);
    form.load_DftIconFromRes(ctx.title);
    form.setS_Title(QStringLiteral("Skinned window"));
    form.show();
    const QImage& bak = form.Image_Bak->picture();
    ASSERT_EQ(bak.size(), QSize(400, 300));
    EXPECT_TRUE(near(bak.pixelColor(200, 150), QColor(40, 90, 160)));
    EXPECT_FALSE(form.mask().contains(QPoint(0, 0)));  // cut corner
    EXPECT_TRUE(form.mask().contains(QPoint(2, 0)));
    EXPECT_NE(bak.pixelColor(200, 0), bak.pixelColor(200, 150));  // outer border line
    EXPECT_EQ(form.Img_Close->x() + form.Img_Close->width(), form.Panel_SPF_TitlBase->width());
    // For 400 by 300 the content keeps 5 free at the left, right and bottom and 31 at the top: 400
    // - 10 = 390 wide, 300 - 31 - 5 = 264 high.
    EXPECT_EQ(form.Panel_SPF_ContBase->geometry(), QRect(5, 31, 390, 264));
    controlstest::screenshot(form, QStringLiteral("skinform"));
}

TEST(SkinFormTest, LongTitleEndsBeforeTheButtons) {
    platform::MapLanguageTexts lang;
    const TKXUiContext ctx = controlstest::makeContext(lang);
    TXPanelSkinForm form;
    form.resize(300, 200);
    form.load_DftIconFromRes(ctx.title);
    form.setS_Title(QString(200, u'W'));
    EXPECT_LE(form.Lab_Caption->width(), form.Img_Min->x() - 36);
}

TEST(SkinFormTest, MaximiseAndRestore) {
    const platform::FixedCompositing composited(true);
    // Compositing is on so that shadow() has a window to return; the check after maximising
    // dereferences it.
    TXPanelSkinForm form(nullptr, &composited);
    form.setGeometry(50, 60, 300, 200);
    form.show();
    form.to_TrsMaxNormWindow();
    EXPECT_TRUE(form.is_max);
    EXPECT_EQ(form.size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    EXPECT_FALSE(form.shadow()->isVisible());
    form.to_TrsMaxNormWindow();
    EXPECT_FALSE(form.is_max);
    EXPECT_EQ(form.size(), QSize(300, 200));
    // A fixed-size window never toggles.
    form.setS_BoardSizeable(false);
    form.to_TrsMaxNormWindow();
    EXPECT_FALSE(form.is_max);
}

// Back from the minimised state the content follows the next resize, also
// where the window manager sent no resize of its own for the restore.
TEST(SkinFormTest, AfterARestoreFromMinimisedTheContentFollowsTheNextResize) {
    TXPanelSkinForm form;
    form.resize(400, 300);
    form.show();
    // The event carries the old state, so a form whose current state is normal sees it as leaving
    // the minimised state.
    QWindowStateChangeEvent restored(Qt::WindowMinimized);
    QCoreApplication::sendEvent(&form, &restored);
    form.resize(500, 350);
    EXPECT_EQ(form.Panel_SPF_ContBase->geometry(), QRect(5, 31, 490, 314));
    EXPECT_EQ(form.Img_Close->x() + form.Img_Close->width(), form.Panel_SPF_TitlBase->width());
}

namespace {

// Walks allWidgets() rather than the visible windows, so a shadow that was created but never shown
// is counted too.
QList<TFormShadow*> shadowWindows() {
    QList<TFormShadow*> shadows;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* shadow = qobject_cast<TFormShadow*>(w)) shadows << shadow;
    return shadows;
}

// Input has to pass through at two levels, the widget attribute and the flag on the native window.
// windowHandle() is null until the native window exists, so pass only a window that has been
// shown.
bool takesNoInput(const QWidget& window) {
    return window.testAttribute(Qt::WA_TransparentForMouseEvents) &&
           window.windowHandle()->flags().testFlag(Qt::WindowTransparentForInput);
}

}  // namespace

TEST(SkinFormTest, WithoutCompositingNoShadowWindowExists) {
    // The fixed answer, and the display's own: the test platform composites nothing.
    const platform::FixedCompositing none(false);
    // The casts give both entries one pointer type, without which the braced list has no element
    // type to deduce.
    for (const platform::Compositing* compositing :
         {static_cast<const platform::Compositing*>(&none), static_cast<const platform::Compositing*>(nullptr)}) {
        platform::MapLanguageTexts lang;
        TKXUiContext ctx = controlstest::makeContext(lang);
        ctx.compositing = compositing;
        TDialogSysInfoQuery2 box(ctx);
        box.set_ShowInfo(QStringLiteral("没有阴影"));
        box.show();
        box.activateWindow();
        // Runs the event loop briefly, so that a shadow made in answer to the activation would
        // turn up before the checks.
        QTest::qWait(20);
        EXPECT_EQ(box.shadow(), nullptr);
        EXPECT_TRUE(shadowWindows().isEmpty());
        box.to_TrsMaxNormWindow();
        box.to_TrsMaxNormWindow();
        EXPECT_TRUE(shadowWindows().isEmpty()) << "maximising and restoring make none either";
    }
}

TEST(SkinFormTest, WithCompositingShadowsTakeNoInputAndAClosedBoxLeavesTheOtherClickable) {
    const platform::FixedCompositing composited(true);
    platform::MapLanguageTexts lang;
    TKXUiContext ctx = controlstest::makeContext(lang);
    ctx.compositing = &composited;
    TDialogSysInfoQuery2 lower(ctx), upper(ctx);
    lower.set_ShowInfo(QStringLiteral("下面的对话框"));
    upper.set_ShowInfo(QStringLiteral("上面的对话框"));
    lower.move(100, 100);
    upper.move(120, 110);
    // Each box shows its shadow while it is the active window.
    for (TDialogSysInfoQuery2* box : {&lower, &upper}) {
        box->show();
        box->activateWindow();
        ASSERT_NE(box->shadow(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->shadow()->isVisible(); }, 2000));
        EXPECT_TRUE(takesNoInput(*box->shadow()));
        // The shadow reaches past the box by the margin and is shifted 2 right and down. With a
        // margin of 16 a box at (100, 100) has its shadow at (86, 86).
        EXPECT_EQ(box->shadow()->geometry().topLeft(),
                  box->pos() + QPoint(2 - TFormShadow::kMargin, 2 - TFormShadow::kMargin));
    }

    // A picture of the lower box with its shadow as a compositing manager blends it.
    const QRect area = lower.shadow()->geometry().united(lower.geometry());
    QImage shot(area.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::white);
    {
        // Subtracting the area's corner turns global positions into picture coordinates. The
        // shadow goes first so that the box covers it, and the scope ends the painter before the
        // image is saved.
        QPainter p(&shot);
        p.drawImage(lower.shadow()->pos() - area.topLeft(), lower.shadow()->picture());
        p.drawPixmap(lower.pos() - area.topLeft(), lower.grab());
    }
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/skinform_shadow.png"));

    // The upper box closes over the lower one's OK button: nothing left
    // there takes the click but the lower box.
    upper.close();
    EXPECT_FALSE(upper.shadow()->isVisible());
    const QPoint ok = lower.Btn_OK->mapToGlobal(lower.Btn_OK->rect().center());
    // The click further down is sent straight to the button and would arrive whatever lay on top,
    // so the stacking is checked here: another visible window over the button's centre, such as
    // the lower box's own shadow, has to let input through.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &lower && w->isVisible() && w->geometry().contains(ok)) {
            EXPECT_TRUE(takesNoInput(*w)) << w->metaObject()->className();
        }
    }
    ASSERT_EQ(lower.childAt(lower.mapFromGlobal(ok)), lower.Btn_OK);
    QTest::mouseClick(lower.Btn_OK, Qt::LeftButton, {}, lower.Btn_OK->rect().center());
    EXPECT_EQ(lower.result(), 1);
    EXPECT_FALSE(lower.isVisible());
    EXPECT_FALSE(lower.shadow()->isVisible());
}

TEST(FormShadowTest, ShadowPictureAroundTheForm) {
    // 100 by 60 plus 16 on each side gives 132 by 92. The form's own pixels start at (14, 14)
    // because the shadow is shifted by 2, so (64, 44) is the form's middle and (116, 46) lies just
    // past its last column, 113.
    const QImage img = TFormShadow::buildShadow(QSize(100, 60), QRegion(), 2, 0);
    ASSERT_EQ(img.size(), QSize(132, 92));
    EXPECT_EQ(qAlpha(img.pixel(14 + 50, 14 + 30)), 0);   // under the form
    EXPECT_GT(qAlpha(img.pixel(16 + 100, 16 + 30)), 0);  // just right of the form
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);               // far corner
    EXPECT_GT(qAlpha(img.pixel(14, 14)), 0);             // form corner keeps its shadow
}

TEST(FormShadowTest, FollowsTheFormWithItsOffset) {
    QWidget form;
    form.setGeometry(100, 100, 200, 100);
    TFormShadow shadow(&form);
    form.show();
    shadow.setActive(true);
    ASSERT_TRUE(shadow.isVisible());
    EXPECT_EQ(shadow.pos(), form.pos() - QPoint(14, 14));
    // The shadow has moved by the time move() returns, with no event loop run in between: 150 - 14
    // = 136 and 120 - 14 = 106.
    form.move(150, 120);
    EXPECT_EQ(shadow.pos(), QPoint(136, 106));
    shadow.setActive(false);
    EXPECT_FALSE(shadow.isVisible());
}

// A title button acts on a click: the left button released over it. A
// press carried off the button, or another button, leaves the window be.
TEST(SkinFormTest, TheCloseButtonClosesOnlyOnALeftClickOverIt) {
    TXPanelSkinForm form;
    form.resize(400, 300);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWidget* close = form.Img_Close;
    const QPoint on = close->rect().center();
    // The negative x puts the release to the left of the button, in the button's own coordinates.
    const QPoint off(-20, on.y());
    QTest::mousePress(close, Qt::LeftButton, {}, on);
    QTest::mouseRelease(close, Qt::LeftButton, {}, off);
    EXPECT_TRUE(form.isVisible());
    QTest::mouseClick(close, Qt::RightButton, {}, on);
    EXPECT_TRUE(form.isVisible());
    QTest::mouseClick(close, Qt::LeftButton, {}, on);
    EXPECT_FALSE(form.isVisible());
}
