#pragma once

// The skinned buttons of the chess rooms: the record room's light A, light B
// and dark skins, each caption in the big font, and the small skinned step
// and board buttons of the record and broadcast rooms.

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/controls/TKXUiContext.h"
#include "client/room/TKXBoardEdgeButtons.h"
#include "client/room/TKXQPPcRoomFrame.h"
#include "platform/LanguageTexts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

// Whether a shown picture is the source picture, maybe scaled: their colours
// agree at the same places of a grid over both.
inline bool samePicture(const QImage& shownPicture, const QImage& sourcePicture) {
    if (shownPicture.isNull() || sourcePicture.isNull()) return false;
    // Premultiplied: a clear pixel counts as clear whatever colour it keeps.
    const QImage shown = shownPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage source = sourcePicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    constexpr int kGrid = 5;
    // A pixel of the shown picture against the source's pixel under its centre.
    const auto under = [](int at, int shownSide, int sourceSide) {
        return (2 * at + 1) * sourceSide / (2 * shownSide);
    };
    int diff = 0;
    for (int i = 1; i < kGrid; ++i)
        for (int j = 1; j < kGrid; ++j) {
            const int x = shown.width() * i / kGrid, y = shown.height() * j / kGrid;
            const QRgb a = shown.pixel(x, y);
            const QRgb b =
                source.pixel(under(x, shown.width(), source.width()), under(y, shown.height(), source.height()));
            diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
                    std::abs(qAlpha(a) - qAlpha(b));
        }
    // Scaling blurs the marks' edges; another picture differs far more.
    return diff <= 40 * (kGrid - 1) * (kGrid - 1);
}

// The button shows the picture whole and centred inside its border: no
// larger than the button less two pixels each side.
inline void expectWholeIcon(TKXImgGdiBitBtn& button, const QImage& picture) {
    button.grab();  // lays caption and icon out
    const std::string name = button.objectName().toStdString();
    const QImage& shown = button.S_ShowPic();
    ASSERT_FALSE(shown.isNull()) << name;
    EXPECT_TRUE(samePicture(shown, picture)) << name;
    EXPECT_LE(shown.width(), button.width() - 4) << name;
    EXPECT_LE(shown.height(), button.height() - 4) << name;
    EXPECT_EQ(button.S_IconAlignment(), taCenter) << name;
    const QRect icon = button.iconRect();
    EXPECT_TRUE(button.rect().contains(icon)) << name;
    EXPECT_LE(std::abs(icon.left() - (button.width() - icon.right() - 1)), 1) << name;
    EXPECT_LE(std::abs(icon.top() - (button.height() - icon.bottom() - 1)), 1) << name;
}

// A small skinned button as a room shows it: its skin, its icon (null:
// none) and how it draws its border.
struct SmallButtonRow {
    TKXImgGdiBitBtn* button;
    bool small_b;
    const QImage* icon;
    boardedge::SmallLook look;
    bool bigFont = false;
};

// Each button in its small skin and the normal font (the big one where the
// row says), its icon whole above any
// text, with its hint and its border as the row says.
inline void expectSmallButtons(std::initializer_list<SmallButtonRow> rows, const TKXUiContext& ui) {
    const TKXSkinPictures& p = ui.pictures;
    ASSERT_GE(p.SMBTNList_A.size(), 2);
    ASSERT_GE(p.SMBTNList_B.size(), 2);
    for (const SmallButtonRow& row : rows) {
        ASSERT_NE(row.button, nullptr);
        const std::string name = row.button->objectName().toStdString();
        const QList<QImage>& skin = row.small_b ? p.SMBTNList_B : p.SMBTNList_A;
        EXPECT_EQ(row.button->S_BKNormPic(), skin[0]) << name;
        EXPECT_EQ(row.button->S_BKHotPic(), skin[1]) << name;
        EXPECT_EQ(row.button->S_Font(), (row.bigFont ? ui.fonts.SFT_BIG : ui.fonts.SFT_NORM).font) << name;
        EXPECT_FALSE(row.button->toolTip().isEmpty()) << name;
        EXPECT_EQ(row.button->S_IsShowIcon(), row.icon != nullptr) << name;
        if (row.icon) {
            expectWholeIcon(*row.button, *row.icon);
            EXPECT_EQ(row.button->S_ShowPicLayout(), blGlyphTop) << name;
        }
        const bool hotBorder = row.look != boardedge::SmallLook::Plain;
        EXPECT_EQ(row.button->S_IsDrawBoard(), !hotBorder) << name;
        EXPECT_EQ(row.button->S_IsOnlyBdInHot(), hotBorder) << name;
        EXPECT_EQ(row.button->S_IsHotTransParent(), row.look == boardedge::SmallLook::BorderWhenHot) << name;
    }
}

// The skinned tools button shows the skin's picture and the hint of its next
// click, and a click hides or shows its panel: twice, back to where it began.
inline void expectToolsButtonFollows(TKXImgGdiBitBtn& button, const QWidget& panel, const TKXUiContext& ui) {
    const QList<QImage>& tools = ui.pictures.NormToolsBtnList;
    ASSERT_GE(tools.size(), 2);
    for (int click = 0; click < 2; ++click) {
        const bool shown = panel.isVisible();
        EXPECT_TRUE(samePicture(button.S_ShowPic(), tools[shown ? 1 : 0])) << click;
        EXPECT_FALSE(samePicture(button.S_ShowPic(), tools[shown ? 0 : 1])) << click;
        EXPECT_EQ(button.toolTip(), ui.lang.text(shown ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR")) << click;
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_NE(panel.isVisible(), shown) << click;
    }
}

// A chess room's small buttons: the step buttons in the small A skin with the
// direction pictures 0 to 5; the coordinates and full-screen buttons in the
// given skin with the tool pictures 2 and 3, their border only while hot as
// the look says; so the tools button, where the room has one, with tool
// picture 1 while its panel shows.
template <class Room>
void expectStepAndBoardButtons(Room& room, const TKXUiContext& ui, const TKXGoResourceMIX& mix, bool boardSmallB,
                               boardedge::SmallLook boardLook, TKXImgGdiBitBtn* tools = nullptr) {
    const QList<QImage>& d = mix.DirectBtnList;
    const QList<QImage>& t = ui.pictures.NormToolsBtnList;
    ASSERT_GE(d.size(), 6);
    ASSERT_GE(t.size(), 4);
    using boardedge::SmallLook;
    expectSmallButtons(
        {
            {room.Btn_goStart, false, &d[0], SmallLook::Plain},
            {room.Btn_goPres5, false, &d[1], SmallLook::Plain},
            {room.Btn_goPres, false, &d[2], SmallLook::Plain},
            {room.Btn_goNext, false, &d[3], SmallLook::Plain},
            {room.Btn_goNext5, false, &d[4], SmallLook::Plain},
            {room.Btn_goEnd, false, &d[5], SmallLook::Plain},
            {room.Btn_ShowCodP, boardSmallB, &t[2], boardLook},
            {room.Btn_FullScreenP, boardSmallB, &t[3], boardLook},
        },
        ui);
    if (tools) expectSmallButtons({{tools, boardSmallB, &t[1], boardLook}}, ui);
}

// The record room's board buttons wear the small B skin, transparent while
// hot; the tools button shows tool picture 1, the turn button none.
inline void expectRecordRoomSmallSkins(TKXQPPcRoomFrame& room, const TKXUiContext& ui, const TKXGoResourceMIX& mix) {
    using boardedge::SmallLook;
    expectStepAndBoardButtons(room, ui, mix, true, SmallLook::BorderWhenHot, room.Btn_ShowTools);
    expectSmallButtons({{room.Btn_TrsBoard, true, nullptr, SmallLook::BorderWhenHot}}, ui);
}

// A chess relay room's buttons carry their fonts themselves: the operations
// and the authorisation in the normal font for Chinese chess, in the big one
// for chess; the study, the record upload and leaving in the big font.
template <class Room>
void expectRelayButtonFonts(const Room& room, const TKXUiFonts& fonts, bool bigOperations) {
    const QFont& operations = bigOperations ? fonts.SFT_BIG.font : fonts.SFT_NORM.font;
    const struct {
        const TKXImgGdiBitBtn* button;
        const QFont& font;
    } rows[] = {
        {room.Btn_SureGmInfo, operations},    {room.Btn_GmStart, operations},
        {room.Btn_Regret, operations},        {room.Btn_GmOver, operations},
        {room.Btn_UpGmInfo, operations},      {room.Btn_EditTime, operations},
        {room.Btn_AuZtn, operations},         {room.Btn_UpQP, fonts.SFT_BIG.font},
        {room.Btn_Study, fonts.SFT_BIG.font}, {room.Btn_ExitRoom, fonts.SFT_BIG.font},
    };
    ASSERT_NE(fonts.SFT_NORM.font, fonts.SFT_BIG.font);
    for (const auto& row : rows) {
        const std::string name = row.button->objectName().toStdString();
        EXPECT_EQ(row.button->S_Font(), row.font) << name;
    }
}

// A skinned button's skin pictures.
struct SkinRow {
    const TKXImgGdiBitBtn* button;
    const QImage& normal;
    const QImage& hot;
};

inline void expectSkins(std::initializer_list<SkinRow> rows) {
    for (const SkinRow& row : rows) {
        ASSERT_NE(row.button, nullptr);
        const std::string name = row.button->objectName().toStdString();
        ASSERT_FALSE(row.normal.isNull()) << name;
        EXPECT_EQ(row.button->S_BKNormPic(), row.normal) << name;
        EXPECT_EQ(row.button->S_BKHotPic(), row.hot) << name;
    }
}

// A relay room's buttons: the operations in the light A skin, the
// commentator's authorisation, the study and the record upload in the light
// B skin, leaving in the dark one; the coordinates button in its small skin
// with tool picture 2, its font and border as given.
template <class Room>
void expectRelayRoomSkins(const Room& room, const TKXUiContext& ui, bool codSmallB, boardedge::SmallLook codLook,
                          bool codBigFont) {
    const TKXSkinPictures& p = ui.pictures;
    const QImage &a = p.BTNBKLGTA_NM, &aHot = p.BTNBKLGTA_HOT;
    const QImage &b = p.BTNBKLGTB_NM, &bHot = p.BTNBKLGTB_HOT;
    expectSkins({
        {room.Btn_SureGmInfo, a, aHot},
        {room.Btn_GmStart, a, aHot},
        {room.Btn_Regret, a, aHot},
        {room.Btn_GmOver, a, aHot},
        {room.Btn_UpGmInfo, a, aHot},
        {room.Btn_EditTime, a, aHot},
        {room.Btn_AuZtn, b, bHot},
        {room.Btn_UpQP, b, bHot},
        {room.Btn_Study, b, bHot},
        {room.Btn_ExitRoom, p.BTNBKDARK_NM, p.BTNBKDARK_HOT},
    });
    ASSERT_GE(p.NormToolsBtnList.size(), 3);
    expectSmallButtons({{room.Btn_ShowCod, codSmallB, &p.NormToolsBtnList[2], codLook, codBigFont}}, ui);
}

inline void expectRecordRoomSkins(const TKXQPPcRoomFrame& room, const TKXUiContext& ui) {
    const TKXSkinPictures& p = ui.pictures;
    const struct {
        const TKXImgGdiBitBtn* button;
        const QImage& normal;
        const QImage& hot;
    } rows[] = {
        {room.Btn_Study, p.BTNBKLGTA_NM, p.BTNBKLGTA_HOT},   {room.Btn_Restore, p.BTNBKLGTA_NM, p.BTNBKLGTA_HOT},
        {room.Btn_LoadSGF, p.BTNBKLGTA_NM, p.BTNBKLGTA_HOT}, {room.Btn_RStudy, p.BTNBKLGTA_NM, p.BTNBKLGTA_HOT},
        {room.Btn_RMenu, p.BTNBKLGTA_NM, p.BTNBKLGTA_HOT},   {room.Btn_RExtRoom, p.BTNBKLGTB_NM, p.BTNBKLGTB_HOT},
        {room.Btn_ClrInfo, p.BTNBKDARK_NM, p.BTNBKDARK_HOT},
    };
    for (const auto& row : rows) {
        const std::string name = row.button->objectName().toStdString();
        ASSERT_FALSE(row.normal.isNull()) << name;
        EXPECT_EQ(row.button->S_BKNormPic(), row.normal) << name;
        EXPECT_EQ(row.button->S_BKHotPic(), row.hot) << name;
        EXPECT_EQ(row.button->S_Font(), ui.fonts.SFT_BIG.font) << name;
    }
}

// A panel's background: the skin's background picture `picture` tiled over
// the whole panel, under its children, and the buttons given cut it.
inline void expectBackPicture(const ImageControl* image, const QWidget& panel, const TKXUiContext& ui, int picture,
                              std::initializer_list<const TKXImgGdiBitBtn*> over = {}) {
    ASSERT_NE(image, nullptr);
    ASSERT_GT(ui.pictures.bak_bmpList.size(), picture);
    const QImage tile = ui.pictures.bak_bmpList.at(picture).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image->parentWidget(), &panel) << image->objectName().toStdString();
    EXPECT_EQ(image->geometry(), panel.rect()) << image->objectName().toStdString();
    EXPECT_EQ(panel.children().indexOf(const_cast<ImageControl*>(image)), 0) << "under the panel's other children";
    const QImage shown = image->picture().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), panel.size());
    for (const QPoint p :
         {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1), QPoint(shown.width() / 2, shown.height() / 2)})
        EXPECT_EQ(shown.pixel(p), tile.pixel(p.x() % tile.width(), p.y() % tile.height()))
            << image->objectName().toStdString() << " at " << p.x() << "," << p.y();
    for (const TKXImgGdiBitBtn* b : over) EXPECT_EQ(b->S_BKTimageCtrl(), image) << b->objectName().toStdString();
}
