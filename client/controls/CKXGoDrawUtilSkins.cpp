// Skins of the image button: state pictures, caption colours and borders.
#include "CKXGoDrawUtil.h"
#include <optional>

#include "CKXImgGdiBitBtn.h"

namespace {

struct BaseSkin {
    const QImage& nm;
    const QImage& hot;
    const QImage& prs;
    const QImage& dsb;
    TColor colNm, colHot, colPrs;
};

// Pictures in the order hot, pressed, disabled, normal; then transparency,
// font and colours (the pressed colour after the hot one).
void applyBase(TKXImgGdiBitBtn* btn, const BaseSkin& s, const KXFont& btnfont, std::optional<bool> isTransparent) {
    btn->setS_BKHotPic(s.hot);
    btn->setS_BKPressPic(s.prs);
    btn->setS_BKDisablePic(s.dsb);
    btn->setS_BKNormPic(s.nm);
    if (isTransparent) btn->setS_bkTransparent(*isTransparent);
    btn->setS_Font(btnfont);
    btn->setS_FontColor(s.colNm);
    btn->setS_HotFontColor(s.colHot);
    btn->setS_PrsFontColor(s.colPrs);
}

}  // namespace

void TKXGoDrawUtil::set_GdiBtnSkin_LightA(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          bool isTransparent) {
    applyBase(btn, {p.BTNBKLGTA_NM, p.BTNBKLGTA_HOT, p.BTNBKLGTA_PRS, p.BTNBKIMG_DSB, 0, 0x000080, 0}, btnfont,
              isTransparent);
}

void TKXGoDrawUtil::set_GdiBtnSkin_LightB(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          bool isTransparent) {
    applyBase(btn, {p.BTNBKLGTB_NM, p.BTNBKLGTB_HOT, p.BTNBKLGTB_PRS, p.BTNBKIMG_DSB, 0, 0x000080, 0}, btnfont,
              isTransparent);
}

void TKXGoDrawUtil::set_GdiBtnSkin_Dark(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                        bool isTransparent) {
    btn->set_Is3DInBoard(false);
    applyBase(btn, {p.BTNBKDARK_NM, p.BTNBKDARK_HOT, p.BTNBKDARK_PRS, p.BTNBKIMG_DSB, 0xFFFFFF, 0xAFFEFE, 0xAFFEFE},
              btnfont, isTransparent);
}

void TKXGoDrawUtil::set_GdiBtnSkin_SmBtnA(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          bool isTransparent) {
    applyBase(btn,
              {listPicture(p.SMBTNList_A, 0), listPicture(p.SMBTNList_A, 1), listPicture(p.SMBTNList_A, 2),
               p.BTNBKIMG_DSB, 0, 0x00007D, 0x00007D},
              btnfont, isTransparent);
}

void TKXGoDrawUtil::set_GdiBtnSkin_SmBtnB(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          bool isTransparent) {
    applyBase(btn,
              {listPicture(p.SMBTNList_B, 0), listPicture(p.SMBTNList_B, 1), listPicture(p.SMBTNList_B, 2),
               p.BTNBKIMG_DSB, 0, 0x065106, 0x065106},
              btnfont, isTransparent);
}

void TKXGoDrawUtil::set_GdiPlatBtn_A(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont) {
    applyBase(btn, {p.BTNBKLGTC_NM, p.BTNBKLGTC_HOT, p.BTNBKLGTC_PRS, p.BTNBKLGTC_DSB, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
              btnfont, std::nullopt);
    btn->setS_IsDrawBoard3D(false);
    btn->set_InLineDw(false);
}

bool TKXGoDrawUtil::set_IconBlock(TKXImgGdiBitBtn* btn, const QImage& shicon, const QImage& shdsicon,
                                  TButtonLayout layout) {
    if (!btn || shicon.isNull() || shdsicon.isNull()) return false;
    btn->setS_ShowPic(shicon);
    btn->setS_DisableShowPic(shdsicon);
    btn->setS_ShowPicLayout(layout);
    btn->setS_IsShowIcon(true);
    return true;
}

namespace {

void tabCommon(TKXImgGdiBitBtn* btn, bool isdown) {
    btn->setS_AlowDown(true);
    btn->set_IsDownRaisedBd(true);
    btn->setS_IsDrawBoard3D(false);
    btn->setDown(isdown);
}

void tabColours(TKXImgGdiBitBtn* btn, const KXFont& btnfont, TColor nm, TColor hot, TColor prs) {
    btn->setS_Font(btnfont);
    btn->setS_FontColor(nm);
    btn->setS_HotFontColor(hot);
    btn->setS_PrsFontColor(prs);
}

}  // namespace

void TKXGoDrawUtil::set_GdiBtnSkin_TabNm(TKXImgGdiBitBtn* btn, const QImage& prspng, const KXFont& btnfont,
                                         ImageControl* bkimgctrl, bool isdown) {
    tabCommon(btn, isdown);
    btn->setS_BKTimageCtrl(bkimgctrl);
    btn->setS_BKPressPic(prspng);
    btn->set_DrawRndRectBoard(true);
    btn->set_HotTransParent_Only(true);
    btn->setS_IsNmTransParent(true);
    btn->set_GduChgDraw(false, false);
    tabColours(btn, btnfont, 0, 0, 0x000080);
}

void TKXGoDrawUtil::set_GdiBtnSkin_TabNm(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                         bool isdown) {
    tabCommon(btn, isdown);
    btn->setS_BKNormPic(p.BTNTABRP_NM);
    btn->setS_BKHotPic(p.BTNTABRP_NM);
    btn->setS_BKPressPic(p.BTNTABRP_PRS);
    tabColours(btn, btnfont, 0, 0, 0x000080);
}

void TKXGoDrawUtil::set_GdiBtnSkin_TabNm_Dcd(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                             ImageControl* bkimgctrl, bool isdown) {
    tabCommon(btn, isdown);
    btn->setS_BKTimageCtrl(bkimgctrl);
    btn->setS_BKPressPic(p.BTNTABRP_PRS);
    btn->set_DrawRndRectBoard(true);
    btn->set_HotTransParent_Only(true);
    btn->setS_IsNmTransParent(true);
    btn->set_GduChgDraw(true, true);
    tabColours(btn, btnfont, 0, 0, 0x000080);
}

void TKXGoDrawUtil::set_TrsBtn_WithBoard(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                         ImageControl* bakimg) {
    btn->set_HotTransParent_Only(true);
    btn->set_DrawBoard(true);
    btn->setS_BKDisablePic(p.BTNBKIMG_DSB);
    btn->setS_Font(btnfont);
    btn->setS_FontColor(0xFFFFFF);
    btn->setS_HotFontColor(0xACEBFF);
    if (bakimg) btn->setS_BKTimageCtrl(bakimg);
}

void TKXGoDrawUtil::set_TrsBtn_WithBoard2(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          ImageControl* bakimg) {
    btn->setS_BKTimageCtrl(bakimg);
    btn->setS_BKDisablePic(p.BTNTABRP_NM);
    btn->set_DrawRndRectBoard(true);
    btn->setS_IsDrawBoard3D(false);
    btn->set_HotTransParent_Only(true);
    btn->setS_IsNmTransParent(true);
    btn->set_GduChgDraw(true, false);
    btn->set_GduStartAlpha(158);
    btn->set_GduNmHotAlpha(8, 88, 98, 198);
    btn->setS_Font(btnfont);
    btn->setS_FontColor(0xEFEFEF);
    btn->setS_HotFontColor(0x123368);
    btn->setS_PrsFontColor(0x000080);
}

void TKXGoDrawUtil::set_SmallIcon_Btn(TKXImgGdiBitBtn* btn, const QImage& icpic, const QImage& icnopic,
                                      ImageControl* bakimg) {
    if (!btn || icpic.isNull() || icnopic.isNull()) return;
    btn->set_DrawBoard(false);
    btn->set_OnlyBdInHot(true);
    btn->set_HotTransParent(true);
    btn->set_DrawRndRectBoard(true);
    set_IconBlock(btn, icpic, icnopic, blGlyphTop);
    btn->setS_IconAlignment(taCenter);
    if (bakimg) btn->setS_BKTimageCtrl(bakimg);
}

void TKXGoDrawUtil::set_SmallIcon_SGoBtns(const QList<TKXImgGdiBitBtn*>& btnlist, const TKXSkinPictures& p,
                                          ImageControl* bakimg) {
    QList<int> entries;
    if (btnlist.size() == 6) entries = {0, 1, 2, 3, 4, 5};
    if (btnlist.size() == 4) entries = {0, 2, 3, 5};
    for (int i = 0; i < entries.size(); ++i)
        set_SmallIcon_Btn(btnlist[i], listPicture(p.KXToolsBtnList, entries[i]),
                          listPicture(p.KXToolsBtnList_A, entries[i]), bakimg);
}
