/*
 * Exercises small widgets and the drawing and skin helpers by setting properties or sending
 * hand-made mouse events, then reading back state, signal counts or pixels of a grabbed picture.
 * Each test builds its own widgets, so no state passes from one test to the next, but within a
 * test the steps build on each other and their order matters. Where several controls share a host
 * widget, the host supplies the background that shows through unpainted pixels. Pixel checks
 * mostly go through near, with a tolerance where edges or text may blend colours.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>

#include "CKXGoDrawUtil.h"
#include "CKXImgGdiBitBtn.h"
#include "CKXTimeShow.h"
#include "CKXTxtHoriScrollCtrl.h"
#include "CKXWrdLabel.h"
#include "CPlayProgress.h"
#include "CXShapeGroup.h"
#include "ControlsTestSupport.h"
#include "ImageControl.h"
#include "platform/LanguageTexts.h"

using controlstest::near;
using controlstest::solidImage;

// 3725 seconds are 1 h 2 min 5 s. Size 3 shows all three parts, size 2 drops the hours (6100 s is
// 1:41:40 and gives 41:40) and size 1 gives the bare seconds without padding. Zero is a plain 0
// even at size 3, and hours run past 99 without wrapping.
TEST(TimeShowTest, TextsBySizeAndColours) {
    struct Case {
        int secs, size;
        const char* text;
    } cases[] = {{3725, 3, "01:02:05"},    {3725, 2, "02:05"}, {3725, 1, "5"},     {0, 3, "0"},
                 {360000, 3, "100:00:00"}, {6100, 2, "41:40"}, {59, 3, "00:00:59"}};
    for (const Case& c : cases) EXPECT_EQ(TKXTimeShow::timeText(c.secs, c.size), QLatin1String(c.text)) << c.secs;
    TKXTimeShow clock;
    EXPECT_EQ(clock.text(), QStringLiteral("00:00:00"));
    // A new clock's field is dark blue until its first time.
    EXPECT_EQ(clock.innerColor(), QColor(0x07, 0x42, 0x7C));
    // Setting a font must not count as a first time, so the field keeps its starting colour.
    clock.setS_Font(KXFont{});
    EXPECT_EQ(clock.innerColor(), QColor(0x07, 0x42, 0x7C));
    clock.setS_Time(10);
    EXPECT_EQ(clock.innerColor(), kxcolor::toQColor(clock.SColor_TmSup));
    // A negative time is shown like zero, in both text and colour.
    clock.setS_Time(-5);
    EXPECT_EQ(clock.text(), QStringLiteral("0"));
    EXPECT_EQ(clock.innerColor(), kxcolor::toQColor(clock.SColor_TmZero));
    clock.setS_Time(3725);
    clock.setS_TimeSize(2);
    EXPECT_EQ(clock.text(), QStringLiteral("01:02:05"));  // until the time changes
    // 3724 s is 1:02:04, so the new size 2 now takes effect and leaves 02:04.
    clock.setS_Time(3724);
    EXPECT_EQ(clock.text(), QStringLiteral("02:04"));
    // The disabled colour takes precedence although the time is still above zero.
    clock.setS_Enabled(false);
    EXPECT_EQ(clock.innerColor(), kxcolor::toQColor(clock.SColor_SFalse));
    EXPECT_EQ(TKXGoDrawUtil::get_TimeStringShow(36000), QStringLiteral("10:00:00"));
    clock.show();
    // The picture is taken while the clock is disabled, so the grey expected below belongs to that
    // state.
    const QImage shot = controlstest::screenshot(clock, QStringLiteral("timeshow"));
    EXPECT_TRUE(near(shot.pixelColor(4, 13), QColor(0x80, 0x80, 0x80), 20));
}

TEST(WordLabelTest, WrapsBetweenCharactersWithinTheWidth) {
    TKXWrdLabel label;
    KXFont f;
    f.font.setPixelSize(14);
    label.setFont(f);
    const QFontMetrics fm(f.font);
    label.setCaption(QStringLiteral("short"));
    EXPECT_EQ(label.lines().size(), 1);
    // The drawn width is the text's advance plus 12 pixels of margin.
    EXPECT_EQ(label.drawWidth(), fm.horizontalAdvance(QStringLiteral("short")) + 12);
    const QString longText = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz");
    label.setS_MaxLineWidth(100);
    label.setCaption(longText);
    // This must be an assertion that stops the test: with a single line, the checks below would
    // say nothing about wrapping.
    ASSERT_GT(label.lines().size(), 1);
    // Joining the lines without a separator must give back the caption, so wrapping neither loses
    // characters nor adds hyphens.
    EXPECT_EQ(label.lines().join(QString()), longText);
    // The maximum line width includes the margin: 100 - 12 leaves 88 pixels for text.
    for (const QString& line : label.lines()) EXPECT_LE(fm.horizontalAdvance(line), 88);
    TKXWrdLabel unnamed;
    unnamed.setObjectName(QStringLiteral("Label_Note"));
    // No caption is set here; the object name stands in for it once the label has been shown and
    // painted.
    unnamed.show();
    unnamed.grab();
    EXPECT_EQ(unnamed.Caption(), QStringLiteral("Label_Note"));
}

TEST(ShapeLabelTest, RightAlignmentIsCentred) {
    TXShapeLabel label;
    label.resize(200, 30);
    label.setCaption(QStringLiteral("12:00"));
    label.setS_Alignment(taRightJustify);
    // The position depends on the inner label's own width, so it is computed from the live label
    // and not from a fixed number that would change with the font.
    EXPECT_EQ(label.Show_Label()->x(), (200 - label.Show_Label()->width()) / 2);
    label.setS_Alignment(taLeftJustify);
    // Left alignment keeps a margin of 4 pixels.
    EXPECT_EQ(label.Show_Label()->x(), 4);
}

// The outline is a filled rectangle as made; a rounded one leaves the
// corners unpainted.
TEST(ShapeLabelTest, TheOutlineTakesItsShape) {
    // The host is declared before its children so that they are destroyed first and detach from
    // it; in the other order the host would try to delete objects that live on the stack. Its
    // white background is what an unpainted corner shows.
    QWidget host;
    host.resize(180, 40);
    host.setAutoFillBackground(true);
    QPalette white = host.palette();
    white.setColor(QPalette::Window, Qt::white);
    host.setPalette(white);
    TXShapeLabel square(&host), round(&host);
    // Both labels get the same size, pen, brush and caption, so the difference in the picture
    // comes from the shape alone.
    for (TXShapeLabel* label : {&square, &round}) {
        label->resize(80, 30);
        label->setOutPen(Qt::black);
        label->setOutBrush(QColor(0x80, 0x00, 0x00));
        label->setCaption(QStringLiteral("01:00"));
    }
    round.move(90, 0);
    EXPECT_EQ(square.OutShape(), TXShapeGroup::stRectangle);
    round.setOutShape(TXShapeGroup::stRoundRect);
    host.show();
    const QImage shot = controlstest::screenshot(host, QStringLiteral("shapelabel"));
    // The square label's corner carries the black pen, while the same corner of the rounded one,
    // at x 90, shows the host.
    EXPECT_TRUE(near(shot.pixelColor(0, 0), Qt::black, 40));
    EXPECT_TRUE(near(shot.pixelColor(90, 0), Qt::white, 40));
    // The point is 8 pixels below the centre of the 80 by 30 label, where the fill and not the
    // caption is seen.
    EXPECT_TRUE(near(shot.pixelColor(90 + 40, 15 + 8), QColor(0x80, 0x00, 0x00), 40));
}

TEST(ShapeGroupTest, ShapesChangeTogetherAndFollowTheFont) {
    TXShapeGroup group;
    group.resize(200, 100);
    group.setOutShape(TXShapeGroup::stRectangle);
    // Only the outer shape was set; the inner one has to follow it.
    EXPECT_EQ(group.InShape(), TXShapeGroup::stRectangle);
    const int before = group.outRect().top();
    KXFont big;
    big.font.setPixelSize(30);
    group.setCaption(QStringLiteral("Group"));
    group.setFont(big);
    // A taller caption pushes the top of the outline down.
    EXPECT_GT(group.outRect().top(), before);
    // The inner rectangle starts one pixel right of and below the outer one, and the pixel checks
    // of the next test rely on that shift.
    EXPECT_EQ(group.inRect().topLeft(), group.outRect().topLeft() + QPoint(1, 1));
}

// The brushes and pens given to the shapes are the ones they are drawn with;
// the outer shape lies over the inner one.
TEST(ShapeGroupTest, ShapesDrawWithTheirBrushesAndPens) {
    TXShapeGroup group;
    group.setOutShape(TXShapeGroup::stRectangle);
    group.resize(60, 40);
    group.setCaption(QStringLiteral("G"));
    group.to_SetResize();
    group.setInBrush(QColor(Qt::red));
    group.setOutPen(QPen(QColor(Qt::green), 1));
    group.setInPen(QPen(QColor(Qt::blue), 1));
    EXPECT_EQ(group.InBrush().color(), QColor(Qt::red));
    EXPECT_EQ(group.OutPen().color(), QColor(Qt::green));
    const QImage shot = group.grab().toImage();
    const int middle = group.outRect().center().y();
    // The outer shape has no brush of its own yet, so the inner red shows through it.
    EXPECT_TRUE(near(shot.pixelColor(30, middle), Qt::red, 10)) << shot.pixelColor(30, middle).name().toStdString();
    // Column 0 holds the outer shape's left line. The inner shape is shifted by one pixel, so its
    // right line shows in column 59, the last of the 60.
    EXPECT_TRUE(near(shot.pixelColor(0, middle), Qt::green, 10));
    EXPECT_TRUE(near(shot.pixelColor(59, middle), Qt::blue, 10));
    // A filled outer shape covers the inner one's fill.
    group.setOutBrush(QColor(Qt::yellow));
    EXPECT_TRUE(near(group.grab().toImage().pixelColor(30, middle), Qt::yellow, 10));
}

// Only the left mouse button clicks; any button presses the face.
TEST(BevelButtonTest, OnlyTheLeftButtonClicks) {
    TXBevelButton b;
    b.resize(40, 20);
    // One spy counts over the whole loop, so the final count of 1 covers the three press and
    // release pairs together.
    QSignalSpy clicked(&b, &TXBevelButton::OnClick);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        // A press lists its button among those held down, while the release below passes an empty
        // set, as Qt does when the last button goes up.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button, {});
        QApplication::sendEvent(&b, &press);
        EXPECT_TRUE(b.sunken()) << int(button);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), button, {}, {});
        QApplication::sendEvent(&b, &release);
        EXPECT_FALSE(b.sunken()) << int(button);
    }
    EXPECT_EQ(clicked.count(), 1);
}

TEST(BevelButtonTest, FaceColoursOnHoverAndPress) {
    TXBevelButton b;
    b.setKX_BBtnColor(Qt::gray);
    b.setKX_EnterColor(Qt::yellow);
    b.setKX_DownColor(Qt::red);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&b, &enter);
    EXPECT_EQ(b.faceColor(), QColor(Qt::yellow));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&b, &press);
    EXPECT_TRUE(b.sunken());
    // The pressed colour wins over the hover colour while the pointer is still inside.
    EXPECT_EQ(b.faceColor(), QColor(Qt::red));
    // The pointer leaves before the button is released, so the release must end at the normal grey
    // and not return to the hover yellow.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&b, &leave);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-5, -5), QPointF(-5, -5), Qt::LeftButton, {}, {});
    QApplication::sendEvent(&b, &release);
    EXPECT_FALSE(b.sunken());
    EXPECT_EQ(b.faceColor(), QColor(Qt::gray));
}

// The caption's font: its face and colour show at once and come back
// after the button was disabled.
TEST(BevelButtonTest, TheCaptionFontAndItsColourSurviveDisabling) {
    TXBevelButton b;
    KXFont f;
    f.font = QFont(QStringLiteral("Sans"), 14, QFont::Bold);
    f.color = 0x0000FF;  // red in a Windows colour value
    b.setKX_Font(f);
    EXPECT_EQ(b.font().pointSize(), 14);
    EXPECT_TRUE(b.font().bold());
    // The font record keeps the raw Windows value; only captionColor turns it into a QColor.
    EXPECT_EQ(b.KX_Font().color, f.color);
    EXPECT_EQ(b.captionColor(), QColor(Qt::red));
    b.setButtonEnabled(false);
    // While disabled, a fixed light grey replaces the font's colour without overwriting it.
    EXPECT_EQ(b.captionColor(), QColor(0xC0, 0xC0, 0xC0));
    b.setButtonEnabled(true);
    EXPECT_EQ(b.captionColor(), QColor(Qt::red));
}

TEST(PlayProgressTest, ClampsAndDrags) {
    TPlayProgress bar;
    bar.resize(210, 16);
    bar.show();
    bar.setMin(10);
    // A maximum equal to the minimum is raised to one above it, 10 to 11, so the range is not
    // empty.
    bar.setMax(10);
    EXPECT_EQ(bar.Max(), 11);
    bar.setMin(0);
    bar.setMax(100);
    bar.setPictureLoad(solidImage(4, 8, Qt::gray));
    bar.setPicturePlay(solidImage(4, 8, Qt::blue));
    bar.setPosLoad(50);
    bar.setPosPlay(80);
    // The play position cannot pass the loaded part: 80 is cut to 50.
    EXPECT_EQ(bar.PosPlay(), 50);
    bar.setPosPlay(20);
    // The spies are created after the setup, so position changes made so far are not counted.
    QSignalSpy changed(&bar, &TPlayProgress::OnPlayPosChanged);
    QSignalSpy up(&bar, &TPlayProgress::OnSMouseUp);
    QSignalSpy dragged(&bar, &TPlayProgress::OnThumbDraged);
    TLnMoveImage* thumb = bar.thumb();
    // A drag that ends where it started.
    thumb->dragStart({100, 100});
    thumb->dragMove({100, 140});  // vertical only: no step
    thumb->dragEnd();
    EXPECT_EQ(dragged.count(), 0);
    // The mouse-up signal comes at the end of a drag even if nothing moved, while the position
    // signal stays silent.
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    // Beyond the loaded part is refused; inside it moves the play position.
    const int loadPx = static_cast<int>(50 * bar.tickSize());
    thumb->dragStart({100, 100});
    // The play position is 20 and the pointer moves by 50 ticks plus 50 pixels, so the target lies
    // past the loaded 50 and the step is refused.
    thumb->dragMove({100 + loadPx + 50, 100});
    EXPECT_EQ(dragged.count(), 0);
    thumb->dragEnd();
    EXPECT_EQ(up.count(), 2);
    thumb->dragStart({100, 100});
    thumb->dragMove({100 + 10, 100});
    EXPECT_EQ(dragged.count(), 1);
    thumb->dragEnd();
    // A total of one also shows that the refused drag before this one reported no change.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_GT(bar.PosPlay(), 20);
}

// Transparent pictures leave out their bottom-left colour: the thumb from
// the start, the load and play pictures once the bar is transparent, and a
// change reaches all three, the thumb's hot picture too.
TEST(PlayProgressTest, TransparentLeavesOutTheBottomLeftColourOfEveryPicture) {
    const QColor background(Qt::red), key(Qt::magenta);
    // Pictures whose bottom row (and, for the thumb, left column) is the key.
    const auto keyed = [&](int w, int h, const QColor& body, bool leftColumn) {
        // The last row gets the key colour, so the bottom-left pixel that selects the transparent
        // colour is the key. The optional left column gives the thumb a keyed pixel higher up,
        // clear of the bar pictures.
        QImage pic = solidImage(w, h, body);
        for (int x = 0; x < w; ++x) pic.setPixelColor(x, h - 1, key);
        for (int y = 0; leftColumn && y < h; ++y) pic.setPixelColor(0, y, key);
        return pic;
    };
    QWidget host;
    host.setAutoFillBackground(true);
    host.setPalette(QPalette(background));
    host.resize(220, 30);
    TPlayProgress bar(&host);
    bar.setGeometry(0, 0, 200, 16);
    // With the inner box hidden, a keyed-out pixel lets the host's red through.
    bar.setInnerBoxVisible(false);
    bar.setPictureLoad(keyed(4, 6, Qt::green, false));
    bar.setPicturePlay(keyed(4, 6, Qt::blue, false));
    bar.setPictureThumbNormal(keyed(10, 16, Qt::gray, true));
    bar.setPictureThumbHot(keyed(10, 16, Qt::yellow, true));
    // Loaded to 100 and played to 50, the bar shows only the load picture at x 150 and the play
    // picture at x 50, which is where the sample points lie.
    bar.setPosLoad(100);
    bar.setPosPlay(50);
    host.show();
    EXPECT_FALSE(bar.Transparent());
    // The pictures' bottom row lies at y 10 (box top 4, picture top 5, 6 high).
    const QPoint loadKey(150, 10), loadBody(150, 6), playKey(50, 10), playBody(50, 6);
    // At y 2 the thumb stands above the bar's box, so these two points see the thumb alone: its
    // keyed left column and, 5 pixels further in, its body.
    const QPoint thumbKey(bar.thumb()->x(), 2), thumbBody(bar.thumb()->x() + 5, 2);
    // Each call grabs the host again, so a sample reflects the state at that moment.
    const auto at = [&](QPoint p) { return host.grab().toImage().pixelColor(p); };
    struct Case {
        const char* what;
        bool barTransparent, thumbKeyed;
    };
    // The order of the cases matters. The first sets the value the bar already has, which leaves
    // the thumb's initial transparency alone; the last is a real change from true to false and
    // makes the thumb opaque too.
    const Case cases[] = {{"new bar", false, true}, {"transparent", true, true}, {"opaque again", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar.setTransparent(c.barTransparent);
        EXPECT_EQ(bar.Transparent(), c.barTransparent);
        EXPECT_TRUE(near(at(loadKey), c.barTransparent ? background : key)) << at(loadKey).name().toStdString();
        EXPECT_TRUE(near(at(playKey), c.barTransparent ? background : key)) << at(playKey).name().toStdString();
        EXPECT_TRUE(near(at(loadBody), Qt::green));
        EXPECT_TRUE(near(at(playBody), Qt::blue));
        EXPECT_TRUE(near(at(thumbKey), c.thumbKeyed ? background : key)) << at(thumbKey).name().toStdString();
        EXPECT_TRUE(near(at(thumbBody), Qt::gray));
    }
    // The hot picture of a transparent thumb is keyed as well.
    bar.setTransparent(true);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Entering the thumb switches it to the hot picture, so its body turns from grey to yellow.
    QApplication::sendEvent(bar.thumb(), &enter);
    EXPECT_TRUE(near(at(thumbBody), Qt::yellow));
    EXPECT_TRUE(near(at(thumbKey), background)) << at(thumbKey).name().toStdString();
}

TEST(GroupPanelTest, CaptionPlacesAndBackground) {
    QWidget host;
    host.resize(300, 200);
    ImageControl bak(&host);
    bak.resize(300, 200);
    // A single solid colour makes the later check independent of which part of the background is
    // copied.
    bak.resizedPicture(QColor(10, 100, 200));
    TKXZKGroup group(&host);
    group.setGeometry(20, 20, 200, 100);
    group.setCaption(QStringLiteral("Board"));
    group.setS_Alignment(taRightJustify);
    // Right alignment leaves a margin of 12 pixels.
    EXPECT_EQ(group.label()->x(), 200 - group.label()->width() - 12);
    // Without a background control the copy is either missing or fully transparent; both are
    // accepted.
    EXPECT_TRUE(group.backgroundCopy()->picture().isNull() ||
                group.backgroundCopy()->picture().pixelColor(5, 5).alpha() == 0);
    group.setS_BkImgCtrl(&bak);
    EXPECT_TRUE(near(group.backgroundCopy()->picture().pixelColor(5, 50), QColor(10, 100, 200)));
    host.show();
    controlstest::screenshot(host, QStringLiteral("grouppanel"));
}

TEST(UserCountStripTest, ShowsOnlyTheOwnGame) {
    platform::MapLanguageTexts lang{{QStringLiteral("GAME_RDY_PD"), QStringLiteral("Ready:")},
                                    {QStringLiteral("GAME_CNT_PD"), QStringLiteral("Contest:")}};
    TKXUiContext ctx = controlstest::makeContext(lang);
    // The strip has label sets for games 0 to 4, and only the set of this game may be visible.
    ctx.gameType = 3;
    QWidget panel;
    panel.resize(400, 24);
    QTimer timer;
    TKXTxtHoriScrollCtrl strip(&panel, &timer, ctx);
    panel.show();
    for (int g = 0; g < 5; ++g)
        for (QLabel* l : strip.labelsOf(g)) EXPECT_EQ(l->isVisible(), g == 3) << g;
    strip.setUsrCount(3, 42, true);
    // A count for another game is accepted, but must not disturb the visible labels of game 3.
    strip.setUsrCount(0, 7, true);
    strip.setUsrCount(9, 1, true);  // ignored
    EXPECT_EQ(strip.labelsOf(3)[1]->text(), QStringLiteral("42"));
    EXPECT_EQ(strip.labelsOf(3)[0]->text(), QStringLiteral("Ready:"));
    // The third label's place comes from the fixed width of the count column plus 15, not from the
    // width of the number, so it does not shift as the count grows.
    EXPECT_EQ(strip.labelsOf(3)[2]->x(), strip.labelsOf(3)[1]->x() + strip.wid_usct + 15);
    // Neither building the strip nor setting counts starts the timer handed to it.
    EXPECT_FALSE(timer.isActive());
}

TEST(DrawUtilTest, VeilsFramesAndPaths) {
    QWidget host;
    host.resize(100, 100);
    ImageControl src(&host), dst(&host);
    src.resize(100, 100);
    src.resizedPicture(QColor(0, 0, 100));
    dst.setGeometry(10, 10, 40, 40);
    // A strength of -1 copies the background without a veil, so the colour arrives unchanged.
    TKXGoDrawUtil::copy_BakImg(&src, &dst, -1, false);
    EXPECT_EQ(dst.picture().pixelColor(20, 20), QColor(0, 0, 100));
    TKXGoDrawUtil::copy_BakImg(&src, &dst, 240, true);  // flat veil above 230
    // Rows 1 and 38 lie near the top and bottom of the 40 pixel high picture: equal means a flat
    // veil, different means a gradient.
    EXPECT_EQ(dst.picture().pixelColor(20, 1), dst.picture().pixelColor(20, 38));
    TKXGoDrawUtil::copy_BakImg(&src, &dst, 100, true);  // gradient below
    EXPECT_NE(dst.picture().pixelColor(20, 1), dst.picture().pixelColor(20, 38));
    // Frame fill alpha 0 and 255 both mean the default 98.
    ImageControl a(&host), b(&host);
    a.resize(30, 30);
    b.resize(30, 30);
    TKXGoDrawUtil::draw_Image_RecAndMore(&a, 0, false);
    TKXGoDrawUtil::draw_Image_RecAndMore(&b, 255, false);
    EXPECT_EQ(a.picture().pixelColor(15, 15), b.picture().pixelColor(15, 15));
    EXPECT_NEAR(a.picture().pixelColor(15, 15).alpha(), 98, 2);
    EXPECT_EQ(TKXGoDrawUtil::roundRectRadius(10, 8), 4);
    QPainterPath path;
    // A rectangle of 3 by 10 is refused, and the return value tells the caller so.
    EXPECT_FALSE(TKXGoDrawUtil::doSetPath_RoundRect2(0, 0, 3, 10, &path, 4));
    EXPECT_TRUE(TKXGoDrawUtil::doSetPath_RoundRect2(0, 0, 10, 10, &path, 8));
    QTextEdit edit;
    // An empty string must not leave an empty line in the document.
    TKXGoDrawUtil::Add_RichEdtStr(&edit, QString(), 0xFF);
    EXPECT_TRUE(edit.document()->isEmpty());
    TKXGoDrawUtil::Add_RichEdtStr(&edit, QStringLiteral("hello"), 0xFF);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("hello"));
    QWidget s, d;
    s.setGeometry(0, 0, 50, 20);
    d.setGeometry(0, 0, 80, 20);
    // The second widget is centred on the first. Being wider, it gets a negative position: (50 -
    // 80) / 2 = -15.
    TKXGoDrawUtil::set_CtrlHor_InCntr(&s, &d);
    EXPECT_EQ(d.x(), -15);
}

TEST(ButtonSkinTest, SkinsSetPicturesColoursAndGroups) {
    platform::MapLanguageTexts lang;
    const TKXUiContext ctx = controlstest::makeContext(lang);
    TKXImgGdiBitBtn btn;
    TKXGoDrawUtil::set_GdiBtnSkin_SmBtnA(&btn, ctx.pictures, ctx.fonts.SFT_NORM, false);
    EXPECT_EQ(btn.S_HotFontColor(), 0x00007Du);
    EXPECT_EQ(btn.S_PrsFontColor(), 0x00007Du);
    QList<TKXImgGdiBitBtn*> five;
    // The list passed to the helpers holds plain pointers; this vector owns the buttons and keeps
    // them alive for the rest of the test.
    std::vector<std::unique_ptr<TKXImgGdiBitBtn>> owned;
    for (int i = 0; i < 5; ++i) {
        owned.push_back(std::make_unique<TKXImgGdiBitBtn>());
        five << owned.back().get();
    }
    // The number of buttons selects the behaviour: five get no icon, while four get pictures, the
    // second one from index 2 of the list.
    TKXGoDrawUtil::set_SmallIcon_SGoBtns(five, ctx.pictures, nullptr);
    for (auto* b : five) EXPECT_FALSE(b->S_IsShowIcon());
    five.removeLast();
    TKXGoDrawUtil::set_SmallIcon_SGoBtns(five, ctx.pictures, nullptr);
    EXPECT_EQ(five[1]->S_ShowPic(), ctx.pictures.KXToolsBtnList[2]);
    TKXImgGdiBitBtn tool;
    TKXGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(&tool, ctx.pictures, ctx.fonts.SFT_NORM, false);
    EXPECT_TRUE(tool.S_bkTransparent());
    EXPECT_EQ(tool.S_BKPressPic(), ctx.pictures.BTNBKDARK_NM);
    EXPECT_EQ(tool.S_FontColor(), 0u);
    EXPECT_TRUE(tool.s_AlowDown());
    platform::MapLanguageTexts hints{{QStringLiteral("HINT_TRSBOARD"), QStringLiteral("Turn")},
                                     {QStringLiteral("CAP_ROOMBET"), QStringLiteral("Bet")}};
    // The same four buttons are skinned again, so the hint and picture checked below must replace
    // what the previous skin set.
    TKXGoDrawUtil::set_SmallIcon_BdRgTool(five, ctx.pictures, hints);
    EXPECT_EQ(five[3]->toolTip(), QStringLiteral("Turn"));
    EXPECT_EQ(five[3]->S_ShowPic(), ctx.pictures.NormToolsBtnList[13]);
    // The context is built from the texts that contain the bet caption, since the panel helper
    // takes its captions from there.
    const TKXUiContext betCtx = controlstest::makeContext(hints);
    TKXGoDrawUtil::set_BetPanelGdiBtn(five[0], five[1], five[2], betCtx);
    EXPECT_EQ(five[2]->Caption(), QStringLiteral("Bet"));
    EXPECT_EQ(five[2]->S_ShowPicLayout(), blGlyphTop);
    EXPECT_EQ(five[2]->S_FontColor(), 0xB6FFFFu);
    // The list is emptied in a copy, so the shared pictures stay intact. A skin with no pictures
    // must fail with an exception and not pass silently.
    TKXSkinPictures noList = ctx.pictures;
    noList.SMBTNList_B.clear();
    EXPECT_THROW(TKXGoDrawUtil::set_GdiBtnSkin_SmBtnB(&btn, noList, ctx.fonts.SFT_NORM, false), std::out_of_range);
}
