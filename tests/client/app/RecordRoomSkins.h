#pragma once

// The record room's skinned buttons, as both chess games show them: the
// light A, light B and dark skins, each caption in the big font.

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/controls/TKXUiContext.h"
#include "client/room/TKXQPPcRoomFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The button shows the picture whole and centred inside its border: no
// larger than the button less two pixels each side, the picture's own colours
// at its middle.
inline void expectWholeIcon(TKXImgGdiBitBtn& button, const QImage& picture) {
    button.grab();  // lays caption and icon out
    const std::string name = button.objectName().toStdString();
    const QImage& shown = button.S_ShowPic();
    ASSERT_FALSE(shown.isNull()) << name;
    EXPECT_LE(shown.width(), button.width() - 4) << name;
    EXPECT_LE(shown.height(), button.height() - 4) << name;
    EXPECT_EQ(button.S_IconAlignment(), taCenter) << name;
    const QColor mid = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    const QColor want = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_LE(
        std::abs(mid.red() - want.red()) + std::abs(mid.green() - want.green()) + std::abs(mid.blue() - want.blue()),
        30)
        << name;
    const QRect icon = button.iconRect();
    EXPECT_TRUE(button.rect().contains(icon)) << name;
    EXPECT_LE(std::abs(icon.left() - (button.width() - icon.right() - 1)), 1) << name;
}

// The small buttons: the step buttons in the small A skin with the direction
// pictures 0 to 5, the board buttons in the small B skin with the tool
// pictures 1 to 3 (the turn button has none), their border only while hot;
// all in the normal font, their icons above any text, with hints.
inline void expectRecordRoomSmallSkins(TKXQPPcRoomFrame& room, const TKXUiContext& ui, const TKXGoResourceMIX& mix) {
    const TKXSkinPictures& p = ui.pictures;
    ASSERT_GE(p.SMBTNList_A.size(), 2);
    ASSERT_GE(p.SMBTNList_B.size(), 2);
    ASSERT_GE(mix.DirectBtnList.size(), 6);
    ASSERT_GE(p.NormToolsBtnList.size(), 4);
    const QImage none;
    const struct {
        TKXImgGdiBitBtn* button;
        bool small_b;
        const QImage& icon;
    } rows[] = {
        {room.Btn_goStart, false, mix.DirectBtnList[0]},
        {room.Btn_goPres5, false, mix.DirectBtnList[1]},
        {room.Btn_goPres, false, mix.DirectBtnList[2]},
        {room.Btn_goNext, false, mix.DirectBtnList[3]},
        {room.Btn_goNext5, false, mix.DirectBtnList[4]},
        {room.Btn_goEnd, false, mix.DirectBtnList[5]},
        {room.Btn_TrsBoard, true, none},
        {room.Btn_ShowTools, true, p.NormToolsBtnList[1]},
        {room.Btn_ShowCodP, true, p.NormToolsBtnList[2]},
        {room.Btn_FullScreenP, true, p.NormToolsBtnList[3]},
    };
    for (const auto& row : rows) {
        const std::string name = row.button->objectName().toStdString();
        const QList<QImage>& skin = row.small_b ? p.SMBTNList_B : p.SMBTNList_A;
        EXPECT_EQ(row.button->S_BKNormPic(), skin[0]) << name;
        EXPECT_EQ(row.button->S_BKHotPic(), skin[1]) << name;
        EXPECT_EQ(row.button->S_Font(), ui.fonts.SFT_NORM.font) << name;
        EXPECT_FALSE(row.button->toolTip().isEmpty()) << name;
        EXPECT_EQ(row.button->S_IsShowIcon(), !row.icon.isNull()) << name;
        if (!row.icon.isNull()) {
            expectWholeIcon(*row.button, row.icon);
            EXPECT_EQ(row.button->S_ShowPicLayout(), blGlyphTop) << name;
        }
        // the board's buttons: a border only while hot, transparent then
        EXPECT_EQ(row.button->S_IsDrawBoard(), !row.small_b) << name;
        EXPECT_EQ(row.button->S_IsOnlyBdInHot(), row.small_b) << name;
        EXPECT_EQ(row.button->S_IsHotTransParent(), row.small_b) << name;
    }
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
