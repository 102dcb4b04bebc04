#pragma once

// The record room's skinned buttons, as both chess games show them: the
// light A, light B and dark skins, each caption in the big font.

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/room/TKXQPPcRoomFrame.h"

#include <gtest/gtest.h>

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
