#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "CFormShadow.h"
#include "CXPanelSkinForm.h"
#include "ControlsTestSupport.h"
#include "ImageControl.h"
#include "platform/LanguageTexts.h"

using controlstest::near;

TEST(SkinFormTest, HitTestEdgesAndCorners) {
    const QSize s(400, 300);
    struct Case {
        QPoint p;
        int code;
    } cases[] = {
        {{399, 0}, 11},   // top-right resolves to right
        {{0, 0}, 13},     // top-left
        {{0, 284}, 16},   // 15 above the bottom-left corner, left strip
        {{200, 299}, 15}, // bottom
        {{399, 299}, 17}, // bottom-right
        {{200, 0}, 12},   // top
        {{200, 150}, 0},  // inside
    };
    for (const Case& c : cases) EXPECT_EQ(TXPanelSkinForm::hitTest(c.p, s, 11, true, false), c.code) << c.p.x() << "," << c.p.y();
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
    EXPECT_FALSE(form.mask().contains(QPoint(0, 0)));     // cut corner
    EXPECT_TRUE(form.mask().contains(QPoint(2, 0)));
    EXPECT_NE(bak.pixelColor(200, 0), bak.pixelColor(200, 150));  // outer border line
    EXPECT_EQ(form.Img_Close->x() + form.Img_Close->width(), form.Panel_SPF_TitlBase->width());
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
    TXPanelSkinForm form;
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

TEST(FormShadowTest, ShadowPictureAroundTheForm) {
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
    form.move(150, 120);
    EXPECT_EQ(shadow.pos(), QPoint(136, 106));
    shadow.setActive(false);
    EXPECT_FALSE(shadow.isVisible());
}
