/*
 * Calls the TKXGoDrawUtil helpers on small widgets and images and reads back what they left:
 * single pixels, geometries, palettes and item data. The source pictures are mostly one plain
 * colour, so a sampled pixel tells which layer was painted there and where it ends. Colours passed
 * as numbers are in Windows order, with red in the lowest byte, while the pixels read back are Qt
 * colours. Several tests call helpers one after another on the same picture or tree, so a later
 * check starts from what the earlier call left.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include "CKXGoDrawUtil.h"
#include "CKXImgGdiBitBtn.h"
#include "ControlsTestSupport.h"
#include "ImageControl.h"
#include "platform/LanguageTexts.h"

using controlstest::near;
using controlstest::solidImage;

TEST(DrawUtilExtraTest, TabStripChoosesPageAndJoinsTheLine) {
    QWidget host;
    host.resize(300, 120);
    auto* bg = new ImageControl(&host);
    bg->setGeometry(0, 0, 300, 120);
    bg->setPicture(solidImage(300, 120, QColor(10, 20, 30)));
    auto* line = new ImageControl(&host);
    line->setGeometry(0, 40, 300, 2);
    auto* book = new QStackedWidget(&host);
    QList<TKXImgGdiBitBtn*> tabs;
    for (int i = 0; i < 3; ++i) {
        book->addWidget(new QWidget);
        auto* tab = new TKXImgGdiBitBtn(&host);
        // Tabs are 61 wide at a step of 60, so neighbours share one column: tab 0 covers x 5 to 65
        // and tab 1 starts at 65.
        tab->setGeometry(5 + i * 60, 5, 61, 35);
        // A button without this ignores being set down, and the Down() check on the chosen tab
        // would fail.
        tab->setS_AlowDown(true);
        tab->setS_BKNormPic(solidImage(8, 8, QColor(200, 200, 200)));
        tab->setS_BKPressPic(solidImage(8, 8, QColor(250, 240, 100)));
        tab->setS_BKHotPic(solidImage(8, 8, QColor(200, 200, 200)));
        tabs << tab;
    }
    host.show();
    // The chosen tab goes to top 1 with height 39, the others stay at top 5 with height 35. Both
    // end at 40 (1 + 39 and 5 + 35), the row where the line begins, so a top cannot change without
    // its height.
    TKXGoDrawUtil::SfTbNbk_DwBtnDown(book, bg, line, tabs, tabs[1], 1, 5, 39, 35);
    EXPECT_EQ(book->currentIndex(), 1);
    EXPECT_EQ(tabs[1]->geometry(), QRect(65, 1, 61, 39));
    EXPECT_TRUE(tabs[1]->Down());
    EXPECT_EQ(tabs[0]->geometry(), QRect(5, 5, 61, 35));
    EXPECT_FALSE(tabs[2]->Down());
    const QImage& l = line->picture();
    // Column 10 lies below tab 0, which was not chosen, so the line has to show the background
    // there.
    EXPECT_EQ(l.pixelColor(10, 0), QColor(10, 20, 30));  // background elsewhere
    // The line starts at x 0 of the host, so the tab's column 30 is the line's column 65 + 30 =
    // 95.
    const QColor under = l.pixelColor(65 + 30, 1);       // the chosen tab's face continues
    EXPECT_TRUE(near(under, tabs[1]->shownPicture().pixelColor(30, 35), 2));
    EXPECT_FALSE(near(under, QColor(10, 20, 30), 20));
}

TEST(DrawUtilExtraTest, CutsAtScreenPointsAndJpegTiles) {
    QWidget host;
    host.resize(100, 100);
    auto* bg = new ImageControl(&host);
    bg->setGeometry(0, 0, 100, 100);
    QImage pic = solidImage(100, 100, Qt::blue);
    // One red pixel marks the spot: it lands on (0, 0) of the cut only if the screen point was
    // mapped back to the picture exactly.
    pic.setPixelColor(40, 30, Qt::red);
    bg->setPicture(pic);
    host.show();
    QImage cut;
    TKXGoDrawUtil::copy_BakImgToBmp(bg, cut, 20, 10, bg->mapToGlobal(QPoint(40, 30)), -1, false);
    EXPECT_EQ(cut.size(), QSize(20, 10));
    EXPECT_EQ(cut.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(cut.pixelColor(5, 5), QColor(Qt::blue));
    // This cut ends at (19, 9) and misses the red marker at (40, 30). The ground is pure blue, so
    // any red found in it comes from the veil.
    TKXGoDrawUtil::copy_BakImgToBmp(bg, cut, 20, 10, bg->mapToGlobal(QPoint(0, 0)), 100, true);
    EXPECT_GT(cut.pixelColor(5, 0).red(), 60);  // white veil at the top

    QImage tiled;
    const QImage jpeg = solidImage(30, 20, Qt::green);
    TKXGoDrawUtil::draw_BakImg(tiled, jpeg, 70, 50);
    EXPECT_EQ(tiled.size(), QSize(70, 50));
    // With 30 by 20 tiles, (65, 45) falls in the third column and third row, both cut off by the
    // edge, so the partly shown tiles are tested too.
    EXPECT_EQ(tiled.pixelColor(65, 45), QColor(Qt::green));
    // The same output image is used again: it must shrink to the new size and not keep its 70 by
    // 50.
    TKXGoDrawUtil::draw_BakImg(tiled, jpeg, 30, 20);
    EXPECT_EQ(tiled.size(), QSize(30, 20));
}

TEST(DrawUtilExtraTest, StretchedPicturesFramesAndOutlines) {
    QWidget host;
    host.resize(120, 80);
    auto* mainBak = new ImageControl(&host);
    mainBak->setPicture(solidImage(4, 4, QColor(90, 40, 10)));
    auto* img = new ImageControl(&host);
    img->setGeometry(0, 0, 60, 40);
    TKXGoDrawUtil::draw_BakImg_WMf(img, mainBak);
    // The result has the size of the target control, not that of the 4 by 4 source.
    EXPECT_EQ(img->picture().size(), QSize(60, 40));
    EXPECT_TRUE(near(img->picture().pixelColor(30, 20), QColor(90, 40, 10), 2));
    TKXGoDrawUtil::toDraw_GdixToImg(img, solidImage(3, 3, Qt::yellow));
    EXPECT_EQ(img->picture().pixelColor(59, 39), QColor(Qt::yellow));
    // The frame lies inside the picture: column 0 and the last pixel (59, 39) turn red while the
    // middle keeps its yellow.
    TKXGoDrawUtil::draw_ImgRectBoard(img, 0x0000FF);  // red
    EXPECT_EQ(img->picture().pixelColor(0, 20), QColor(Qt::red));
    EXPECT_EQ(img->picture().pixelColor(59, 39), QColor(Qt::red));
    EXPECT_EQ(img->picture().pixelColor(30, 20), QColor(Qt::yellow));

    QImage bmp = solidImage(40, 30, Qt::black);
    TKXGoDrawUtil::draw_Btmap_RecAndMore(bmp, 0, false);  // 0 fills at 98
    EXPECT_TRUE(near(bmp.pixelColor(20, 15), QColor(98, 98, 98), 3));
    EXPECT_EQ(bmp.pixelColor(39, 15), QColor(Qt::black));  // the last column stays outside

    QListWidget list;
    list.resize(80, 60);
    TKXGoDrawUtil::draw_LstVw_RecAndMore(&list, 200, true);
    // The list has no picture of its own to read, so the drawing is looked for where the view
    // takes its ground from: the Base brush of the viewport's palette.
    EXPECT_EQ(list.viewport()->palette().brush(QPalette::Base).style(), Qt::TexturePattern);
}

// A bitmap's frame without fill on grey: the dark outer line (grey 128 under
// black at alpha 128 gives 64), the light inner line (192), both on the
// bottom line (160), grey elsewhere; the ends by the corners come within 10.
TEST(DrawUtilExtraTest, ABitmapsFrameFollowsItsOwnOutlines) {
    const int W = 40, H = 30;
    QImage bmp = solidImage(W, H, QColor(128, 128, 128));
    // The frame stops short of the bitmap's far edges: with W 40 and H 30 the dark right line is
    // column 38 and the bottom line row 27, so column 39 and row 28 keep the ground's 128.
    TKXGoDrawUtil::draw_Btmap_RecAndMore(bmp, -1, false);
    // The bottom value depends on the order of painting. Dark first gives 64, then white at alpha
    // 128 gives 64 + 191 * 128 / 255 = 160; the other way round it would be 192 darkened to about
    // 96.
    const struct {
        QPoint at;
        int grey;
    } rows[] = {
        {{20, 0}, 64},      {{20, 1}, 192},       {{0, 15}, 64},      {{1, 15}, 192},        {{W - 2, 15}, 64},
        {{W - 3, 15}, 192}, {{W - 1, 15}, 128},   {{20, H - 3}, 160}, {{20, H - 4}, 128},    {{20, H - 2}, 128},
        {{0, H - 4}, 64},   {{W - 2, H - 4}, 64}, {{1, H - 5}, 192},  {{W - 3, H - 5}, 192}, {{20, 15}, 128},
    };
    for (const auto& row : rows) {
        const QColor c = bmp.pixelColor(row.at);
        EXPECT_TRUE(near(c, QColor(row.grey, row.grey, row.grey), 10))
            << row.at.x() << "," << row.at.y() << " " << c.red() << " not " << row.grey;
    }
}

TEST(DrawUtilExtraTest, ABackgroundInsideTheFrameAFrameInARectangleAndAWholeBitmap) {
    QWidget host;
    host.resize(120, 80);
    auto* img = new ImageControl(&host);
    img->setGeometry(0, 0, 40, 30);
    img->setPicture(solidImage(40, 30, Qt::black));
    TKXGoDrawUtil::draw_Image_RecAndMore(img, solidImage(4, 4, Qt::blue), -1, false);  // no fill
    EXPECT_EQ(img->picture().pixelColor(20, 15), QColor(Qt::blue));
    EXPECT_EQ(img->picture().pixelColor(0, 0), QColor(Qt::black));  // the cut corner lies outside

    // The call before left blue in the picture, so it is made black again for the checks outside
    // the rectangle to mean something.
    img->setPicture(solidImage(40, 30, Qt::black));
    // The rectangle covers x 10 to 29 and y 10 to 21, so (20, 15) is inside while (5, 5) and (35,
    // 15) must stay untouched.
    TKXGoDrawUtil::draw_Image_RecAndMore(img, QRect(10, 10, 20, 12), 255, false);  // 255 fills at 98
    EXPECT_TRUE(near(img->picture().pixelColor(20, 15), QColor(98, 98, 98), 3));
    EXPECT_EQ(img->picture().pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(img->picture().pixelColor(35, 15), QColor(Qt::black));

    struct Case {
        QSize bitmap;
        bool setstch;
        QSize picture;
    };
    // The control is 40 by 30. With setstch a larger bitmap brings its own size; without it, or
    // with a smaller bitmap, the picture has the control's size. The order matters: the second
    // case also shows that a 50 by 40 picture is brought back to 40 by 30.
    for (const Case& c :
         {Case{{50, 40}, true, {50, 40}}, Case{{50, 40}, false, {40, 30}}, Case{{10, 10}, true, {40, 30}}}) {
        TKXGoDrawUtil::draw_BakImg(img, solidImage(c.bitmap.width(), c.bitmap.height(), Qt::red), c.setstch);
        EXPECT_EQ(img->picture().size(), c.picture) << c.setstch;
        // This is the last pixel of the control, so the 10 by 10 bitmap must have been spread over
        // the whole of it.
        EXPECT_EQ(img->picture().pixelColor(39, 29), QColor(Qt::red)) << c.setstch;
    }
}

TEST(DrawUtilExtraTest, GameIconAndListViews) {
    platform::MapLanguageTexts lang;
    TKXSkinPictures p;
    for (int i = 0; i < 5; ++i) {
        // The colour channel tells the list and its value the entry, so QColor(0, 4, 0) can only
        // be entry 4 of StoneIconList_CC.
        p.StoneIconList_GO << solidImage(8, 8, QColor(i, 0, 0));
        p.StoneIconList_CC << solidImage(8, 8, QColor(0, i, 0));
        p.StoneIconList_IC << solidImage(8, 8, QColor(0, 0, i));
    }
    ImageControl icon;
    for (const auto& [type, colour] :
         {std::pair{0, QColor(4, 0, 0)}, {1, QColor(0, 4, 0)}, {3, QColor(0, 0, 4)}, {4, QColor(0, 0, 4)}}) {
        TKXGoDrawUtil::set_ChessType_ImgShow(&icon, type, p);
        EXPECT_EQ(icon.picture().pixelColor(1, 1), colour) << type;
    }
    // A null control must be accepted; the test passes here if the call returns.
    TKXGoDrawUtil::set_ChessType_ImgShow(nullptr, 0, p);

    QTreeWidget tree;
    for (int i = 0; i < 3; ++i) {
        auto* item = new QTreeWidgetItem(&tree, {QStringLiteral("row %1").arg(i)});
        item->setIcon(0, QIcon(QPixmap::fromImage(solidImage(8, 8, Qt::red))));
        // Row 1 gets no check state, so it has no check box. Checking all rows must not give it
        // one, hence the test for an invalid value and not for Unchecked.
        if (i != 1) item->setCheckState(0, Qt::Unchecked);
    }
    TKXGoDrawUtil::setLstAllItem_IsCheck(&tree, true);
    EXPECT_EQ(tree.topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_FALSE(tree.topLevelItem(1)->data(0, Qt::CheckStateRole).isValid());
    // Icons, texts and rows are cleared in this order because the checks in between still need the
    // rows.
    TKXGoDrawUtil::clrAllCpImg_InListView(&tree);
    EXPECT_TRUE(tree.topLevelItem(2)->icon(0).isNull());
    TKXGoDrawUtil::clrAllCpemp_InListView(&tree);
    EXPECT_TRUE(tree.topLevelItem(0)->text(0).isEmpty());
    TKXGoDrawUtil::clrAllItem_InListView(&tree);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    TKXGoDrawUtil::clrAllItem_InListView(nullptr);
}

TEST(DrawUtilExtraTest, DraughtsMoveGridColumnsWheelAndCells) {
    platform::MapLanguageTexts lang;
    const TKXUiContext ctx = controlstest::makeContext(lang);
    QWidget panel;
    panel.resize(200, 150);
    auto* grid = new QTableWidget(&panel);
    grid->setGeometry(panel.rect());
    // The move columns share what is left after the first column's 36 and another 30: (200 - 36 -
    // 30) / 2 = 67, and at a width of 300 it is (300 - 66) / 2 = 117.
    TKXGoDrawUtil::ini_PDStrGrid_Ctrl(grid, &panel, ctx.fonts, QCursor(Qt::PointingHandCursor));
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->columnWidth(0), 36);
    EXPECT_EQ(grid->columnWidth(1), 67);
    EXPECT_EQ(grid->columnWidth(2), 67);
    // Qt holds back the resize event of a hidden widget, so the panel is shown before it is
    // resized. Only the panel changes size; the grid's columns have to follow it.
    panel.show();
    panel.resize(300, 150);
    EXPECT_EQ(grid->columnWidth(1), 117);

    // Thirty rows do not fit into 150 pixels, so the grid could scroll; with fewer rows a scroll
    // value of 0 would prove nothing.
    grid->setRowCount(30);
    for (int r = 0; r < 30; ++r) {
        grid->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        grid->setItem(r, 1, new QTableWidgetItem(QStringLiteral("32-28")));
    }
    grid->setCurrentCell(0, 1);
    QWheelEvent wheel(QPointF(50, 50), grid->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    const QImage shot = controlstest::screenshot(panel, QStringLiteral("draughtsMoveGrid"));
    // The current move is drawn red, the others black.
    const QRect cur = grid->visualItemRect(grid->item(0, 1));
    const QRect other = grid->visualItemRect(grid->item(1, 1));
    // Counts a cell's pixels that pass a test. Cell rectangles are in viewport coordinates and the
    // screenshot is of the panel, so points are mapped first.
    const auto count = [&](const QRect& cell, auto test) {
        int n = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (test(shot.pixelColor(grid->viewport()->mapTo(&panel, QPoint(x, y))))) ++n;
        return n;
    };
    const auto isRed = [](QColor c) { return c.red() > 150 && c.green() < 90; };
    const auto isDark = [](QColor c) { return c.value() < 80; };
    EXPECT_GT(count(cur, isRed), 5);
    EXPECT_EQ(count(other, isRed), 0);
    EXPECT_GT(count(other, isDark), 5);

    // A grid waiting for a game is disabled: its cells keep the move list's
    // white, not the greyed look of a disabled control.
    const QPoint empty = grid->viewport()->mapTo(&panel, other.topLeft() + QPoint(4, 4));
    const QColor base = shot.pixelColor(empty);
    grid->setEnabled(false);
    const QImage off = controlstest::screenshot(panel, QStringLiteral("draughtsMoveGridWaiting"));
    EXPECT_EQ(off.pixelColor(empty), base);
    // Guards the comparison above: a sample point that had hit a glyph would give the same colour
    // twice without being the base colour.
    EXPECT_EQ(base, grid->palette().color(QPalette::Active, QPalette::Base));
}

// The tab skins' icon forms over a background: the plain and the gradient
// tab centre icon and caption together, the icon left of the caption; the
// dark tab puts both at the left, the icon 8 pixels in.
TEST(DrawUtilExtraTest, TabSkinsPlaceTheirIcons) {
    platform::MapLanguageTexts lang;
    const TKXUiContext ctx = controlstest::makeContext(lang);
    QWidget panel;
    panel.resize(150, 3 * 34);
    auto* bg = new ImageControl(&panel);
    bg->setGeometry(panel.rect());
    bg->setPicture(solidImage(150, 3 * 34, QColor(200, 210, 220)));
    const QImage icon = solidImage(12, 12, Qt::red), off = solidImage(12, 12, Qt::gray);
    KXFont font = ctx.fonts.SFT_NORM;
    // At 12 pixels the three full-width characters take about 36, so icon and caption fill roughly
    // 50 of the 150 pixels and a centred group starts far to the right of the dark tab's 8.
    font.font.setPixelSize(12);
    // Declared after the panel, so they are destroyed before it and leave its child list; the
    // other way round the panel would delete objects that live on the stack.
    TKXImgGdiBitBtn plain(&panel), gradient(&panel), dark(&panel);
    TKXGoDrawUtil::set_GdiBtnSkin_TabNm(&plain, ctx.pictures, font, icon, off, bg, false);
    TKXGoDrawUtil::set_GdiBtnSkin_TabNm_Dcd(&gradient, ctx.pictures, font, icon, off, bg, false);
    TKXGoDrawUtil::set_GdiBtnSkin_TabNm_Dk(&dark, ctx.pictures, font, icon, off, bg, false);
    const QList<TKXImgGdiBitBtn*> tabs{&plain, &gradient, &dark};
    for (int i = 0; i < tabs.size(); ++i) {
        tabs[i]->setGeometry(0, i * 34, 150, 30);
        tabs[i]->setCaption(QStringLiteral("棋友会"));
        EXPECT_TRUE(tabs[i]->S_IsShowIcon()) << i;
    }
    panel.show();
    const QImage shot = controlstest::screenshot(panel, QStringLiteral("tabSkinIconForms"));
    // The first and last red column of a tab's row, and the first dark one.
    const auto columns = [&](int tab) {
        int firstRed = -1, lastRed = -1, firstDark = -1;
        // Columns are the outer loop, so the first hit is the leftmost one. Rows 2 to 27 of the 30
        // keep the scan off the button's top and bottom edges.
        for (int x = 0; x < 150; ++x)
            for (int y = tab * 34 + 2; y < tab * 34 + 28; ++y) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                    if (firstRed < 0) firstRed = x;
                    lastRed = x;
                }
                if (firstDark < 0 && c.value() < 60 && c.red() < 60) firstDark = x;
            }
        return std::array<int, 3>{firstRed, lastRed, firstDark};
    };
    for (int tab : {0, 1}) {
        const auto [firstRed, lastRed, firstDark] = columns(tab);
        // Without a red pixel the result is -1 and the comparisons below would have no meaning, so
        // the test stops here.
        ASSERT_GE(firstRed, 0) << tab;
        EXPECT_GT(firstRed, 20) << tab;
        EXPECT_GT(firstDark, lastRed) << tab;
        // Icon and caption centred together: as much room left as right.
        int lastDark = -1;
        for (int x = 0; x < 150; ++x)
            for (int y = tab * 34 + 2; y < tab * 34 + 28; ++y)
                if (shot.pixelColor(x, y).value() < 60) lastDark = x;
        // Left room is firstRed, right room is 149 - lastDark: 50 and 99 would balance exactly.
        // The 8 allow for the blank space glyphs carry at their sides.
        EXPECT_LE(std::abs(firstRed - (149 - lastDark)), 8) << tab;
    }
    const auto [firstRed, lastRed, firstDark] = columns(2);
    EXPECT_EQ(firstRed, 8);
    EXPECT_GT(firstDark, lastRed);
}

TEST(DrawUtilExtraTest, IconFormsOfTheTransparentSkins) {
    platform::MapLanguageTexts lang;
    const TKXUiContext ctx = controlstest::makeContext(lang);
    const QImage icon = solidImage(12, 12, Qt::red), off = solidImage(12, 12, Qt::gray);
    TKXImgGdiBitBtn a, b, c;
    TKXGoDrawUtil::set_TrsBtn_WithBoard(&a, ctx.pictures, ctx.fonts.SFT_NORM, icon, off, nullptr);
    EXPECT_TRUE(a.S_IsShowIcon());
    EXPECT_EQ(a.S_Spacing(), 3);
    EXPECT_EQ(a.S_ShowPicLayout(), blGlyphLeft);
    EXPECT_EQ(a.S_FontColor(), 0xFFFFFFu);
    // In Windows order this is red FF, green EB, blue AC, a light yellow.
    EXPECT_EQ(a.S_HotFontColor(), 0xACEBFFu);
    TKXGoDrawUtil::set_TrsBtn_WithBoard2(&b, ctx.pictures, ctx.fonts.SFT_NORM, icon, QImage(), nullptr);
    EXPECT_FALSE(b.S_IsShowIcon());  // both icons are needed
    EXPECT_EQ(b.S_HotFontColor(), 0x123368u);
    TKXGoDrawUtil::set_GdiBtnSkin_BKTransPnt_DRs(&c, ctx.pictures, ctx.fonts.SFT_NORM, icon, off, nullptr, false);
    EXPECT_TRUE(c.S_IsShowIcon());
    EXPECT_EQ(c.S_ShowPicLayout(), blGlyphTop);
    // The same skin on a null button must simply return.
    TKXGoDrawUtil::set_GdiBtnSkin_BKTransPnt_DRs(nullptr, ctx.pictures, ctx.fonts.SFT_NORM, icon, off, nullptr, false);
}
