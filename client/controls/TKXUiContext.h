#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "VclTypes.h"

namespace platform {
class Compositing;
class LanguageTexts;
}

// The main window's fonts.
struct TKXUiFonts {
    KXFont SFT_SMALL, SFT_NORM, SFT_BIG, SFT_XBIG;
};

// Title-bar pictures of skinned windows: icon, and normal/hover pairs of the
// minimise, maximise (not maximised / maximised) and close buttons.
struct TKXTitlePictures {
    QImage pic_titicon, pic_min_nm, pic_min_ps, pic_nm_nm, pic_nm_ps, pic_max_nm, pic_max_ps, pic_close_nm,
        pic_close_ps;
};

// The resource mixer's pictures that the skins use.
struct TKXSkinPictures {
    QImage BTNBKIMG_DSB;
    QImage BTNBKLGTA_NM, BTNBKLGTA_HOT, BTNBKLGTA_PRS;
    QImage BTNBKLGTB_NM, BTNBKLGTB_HOT, BTNBKLGTB_PRS;
    QImage BTNBKLGTC_NM, BTNBKLGTC_HOT, BTNBKLGTC_PRS, BTNBKLGTC_DSB;
    QImage BTNBKDARK_NM, BTNBKDARK_HOT, BTNBKDARK_PRS;
    QImage BTNTABRP_NM, BTNTABRP_PRS, BTNTABRP_HOT_2, BTNTABRP_HOT_3;
    QImage SPgCtrlTabSelBk_Png;  // the highlight of a tab that wants attention
    QList<QImage> SMBTNList_A, SMBTNList_B, SBtnIcnList, SBtnIcnAList, NormToolsBtnList, NormToolsBtnAList,
        KXToolsBtnList, KXToolsBtnList_A, UsMailIcnList, UsMailIcnList_A, bak_bmpList, StoneIconList_GO,
        StoneIconList_CC, StoneIconList_IC, SMenuIconList;
};

// Skin draw styles of the window background.
enum TXPnlSkFmImgDwStyle { spfdws_stretch = 0, spfdws_title = 1, spfdws_hortitle = 2, spfdws_vertitle = 3 };

// What windows and controls take from the main window: texts, fonts,
// pictures and the window skin. Passed in; never global.
struct TKXUiContext {
    const platform::LanguageTexts& lang;
    TKXUiFonts fonts;
    TKXSkinPictures pictures;
    TKXTitlePictures title;
    QImage skin;  // S_SkinBakGdiBmp of the main window
    TXPnlSkFmImgDwStyle skinStyle = spfdws_stretch;
    QString programFolder;
    int gameType = 0;
    // Whether skinned windows may cast a shadow; null: the display's answer.
    const platform::Compositing* compositing = nullptr;

    QString text(const char* key) const;
};

// An entry of a picture list; an index outside the list is an error.
const QImage& listPicture(const QList<QImage>& list, int index);
