// Skins of the image button: state pictures, caption colours and borders.
#include "CKXGoDrawUtil.h"
#include <optional>

#include "CKXImgGdiBitBtn.h"
#include "platform/LanguageTexts.h"

namespace {

// One look of a button: four state pictures and three caption colours. The pictures are held by
// reference, so a skin is meant to live no longer than the applyBase call it is built for.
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
    // Without a value the button keeps the transparency it had, which set_GdiPlatBtn_A relies on.
    if (isTransparent) btn->setS_bkTransparent(*isTransparent);
    // setS_Font also takes over the colour stored in the font, so the normal caption colour has to
    // be written after it or it would be lost.
    btn->setS_Font(btnfont);
    btn->setS_FontColor(s.colNm);
    btn->setS_HotFontColor(s.colHot);
    // setS_HotFontColor writes the pressed colour as well. Were this line to come before it, a
    // skin with different hot and pressed colours, such as LightA with 0x000080 and 0, could show
    // the hot one while pressed.
    btn->setS_PrsFontColor(s.colPrs);
}

}  // namespace

void TKXGoDrawUtil::set_GdiBtnSkin_LightA(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          bool isTransparent) {
    // Same colours and disabled picture as LightB; just the normal, hot and pressed pictures
    // differ, so a change of colour here usually belongs there too.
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
    // The light caption colour makes the font's own colour irrelevant, as applyBase writes it
    // after the font. Hot and pressed share one colour, so pressing shows in the picture and not
    // in the text.
    applyBase(btn, {p.BTNBKDARK_NM, p.BTNBKDARK_HOT, p.BTNBKDARK_PRS, p.BTNBKIMG_DSB, 0xFFFFFF, 0xAFFEFE, 0xAFFEFE},
              btnfont, isTransparent);
}

void TKXGoDrawUtil::set_GdiBtnSkin_SmBtnA(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          bool isTransparent) {
    // The list holds the states in the order normal, hot, pressed. It has no disabled entry, so
    // that picture comes from the one shared with the light and dark skins.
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
    // This skin brings its own disabled picture, and the caption keeps one colour through the
    // normal, hot and pressed states. The transparency is left as the caller set it.
    applyBase(btn, {p.BTNBKLGTC_NM, p.BTNBKLGTC_HOT, p.BTNBKLGTC_PRS, p.BTNBKLGTC_DSB, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
              btnfont, std::nullopt);
    btn->setS_IsDrawBoard3D(false);
    btn->set_InLineDw(false);
}

// Gives the button an icon for its enabled states and one for the disabled state. It needs both:
// if either is null it changes nothing and returns false, and callers use that result to skip the
// alignment and spacing that make sense just with an icon.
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
    // Has to come before setDown below, which on a button that may not stay down clears the flag
    // and ignores the wanted state.
    btn->setS_AlowDown(true);
    btn->set_IsDownRaisedBd(true);
    btn->setS_IsDrawBoard3D(false);
    btn->setDown(isdown);
}

// Keeps the order of applyBase for the same two reasons: the font brings a normal colour with it,
// and the hot colour overwrites the pressed one.
void tabColours(TKXImgGdiBitBtn* btn, const KXFont& btnfont, TColor nm, TColor hot, TColor prs) {
    btn->setS_Font(btnfont);
    btn->setS_FontColor(nm);
    btn->setS_HotFontColor(hot);
    btn->setS_PrsFontColor(prs);
}

}  // namespace

// Tab that lies on the picture of a background control. It sets the pressed picture alone, so a
// normal or hot picture given earlier stays in the button.
void TKXGoDrawUtil::set_GdiBtnSkin_TabNm(TKXImgGdiBitBtn* btn, const QImage& prspng, const KXFont& btnfont,
                                         ImageControl* bkimgctrl, bool isdown) {
    tabCommon(btn, isdown);
    // Passed on even when null: the button then drops its former background control and starts
    // from a blank image.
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
    // Hot uses the normal picture and the normal caption colour, so on this tab hovering changes
    // neither of them; just the pressed state has its own.
    btn->setS_BKHotPic(p.BTNTABRP_NM);
    btn->setS_BKPressPic(p.BTNTABRP_PRS);
    tabColours(btn, btnfont, 0, 0, 0x000080);
}

// Differs from the tab on a background control in two points: the pressed picture is taken from
// the skin set, and both switches of set_GduChgDraw are on instead of off.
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

namespace {

// Icon part shared by the tab skins. With a picture missing it returns early, and the alignment
// and margins of the button stay as they were.
void tabIconBlock(TKXImgGdiBitBtn* btn, const QImage& shicon, const QImage& shdsicon) {
    if (!TKXGoDrawUtil::set_IconBlock(btn, shicon, shdsicon, blGlyphLeft)) return;
    btn->setS_TextAlignment(taCenter);
    btn->setS_IconAlignment(taCenter);
    // Icon and caption are centred as one block with this gap between them: a 16 pixel icon and a
    // 40 pixel caption on a 120 pixel tab start at 28 and 52.
    btn->setS_Spacing(8);
    btn->setS_IconMargin(6);
    btn->setS_TextMargin(6);
}

}  // namespace

void TKXGoDrawUtil::set_GdiBtnSkin_TabNm(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                         const QImage& shicon, const QImage& shdsicon, ImageControl* bkimgctrl,
                                         bool isdown) {
    // The skin goes first and stands on its own, so a tab without icon pictures still gets its
    // full look.
    set_GdiBtnSkin_TabNm(btn, p.BTNTABRP_PRS, btnfont, bkimgctrl, isdown);
    tabIconBlock(btn, shicon, shdsicon);
}

void TKXGoDrawUtil::set_GdiBtnSkin_TabNm_Dcd(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                             const QImage& shicon, const QImage& shdsicon, ImageControl* bkimgctrl,
                                             bool isdown) {
    set_GdiBtnSkin_TabNm_Dcd(btn, p, btnfont, bkimgctrl, isdown);
    tabIconBlock(btn, shicon, shdsicon);
}

void TKXGoDrawUtil::set_TrsBtn_WithBoard(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                         ImageControl* bakimg) {
    btn->set_HotTransParent_Only(true);
    btn->set_DrawBoard(true);
    btn->setS_BKDisablePic(p.BTNBKIMG_DSB);
    btn->setS_Font(btnfont);
    btn->setS_FontColor(0xFFFFFF);
    // This skin gives no pressed colour; a change of the hot colour is copied to the pressed one
    // by the setter.
    btn->setS_HotFontColor(0xACEBFF);
    // Null means "keep the present background control" here, while set_TrsBtn_WithBoard2 passes
    // null on and so removes it.
    if (bakimg) btn->setS_BKTimageCtrl(bakimg);
}

// Unlike set_TrsBtn_WithBoard it fixes the gradient values and a pressed caption colour of its
// own, and it replaces the background control in any case.
void TKXGoDrawUtil::set_TrsBtn_WithBoard2(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          ImageControl* bakimg) {
    btn->setS_BKTimageCtrl(bakimg);
    btn->setS_BKDisablePic(p.BTNTABRP_NM);
    btn->set_DrawRndRectBoard(true);
    btn->setS_IsDrawBoard3D(false);
    btn->set_HotTransParent_Only(true);
    btn->setS_IsNmTransParent(true);
    btn->set_GduChgDraw(true, false);
    // The button stores eight less than the value given, so 158 becomes 150.
    btn->set_GduStartAlpha(158);
    // Start and end for normal, then start and end for hot. One value outside 0 to 255 would make
    // the button refuse all four.
    btn->set_GduNmHotAlpha(8, 88, 98, 198);
    btn->setS_Font(btnfont);
    btn->setS_FontColor(0xEFEFEF);
    btn->setS_HotFontColor(0x123368);
    btn->setS_PrsFontColor(0x000080);
}

namespace {

void trsIconBlock(TKXImgGdiBitBtn* btn, const QImage& icpic, const QImage& icnopic) {
    if (!TKXGoDrawUtil::set_IconBlock(btn, icpic, icnopic, blGlyphLeft)) return;
    btn->setS_TextAlignment(taCenter);
    btn->setS_IconAlignment(taCenter);
    btn->setS_Spacing(3);
}

}  // namespace

void TKXGoDrawUtil::set_TrsBtn_WithBoard(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                         const QImage& icpic, const QImage& icnopic, ImageControl* bakimg) {
    // The icon step and the skin step call different setters, so their order is free;
    // set_TrsBtn_WithBoard2 below runs them the other way round.
    trsIconBlock(btn, icpic, icnopic);
    set_TrsBtn_WithBoard(btn, p, btnfont, bakimg);
}

void TKXGoDrawUtil::set_TrsBtn_WithBoard2(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          const QImage& icpic, const QImage& icnopic, ImageControl* bakimg) {
    set_TrsBtn_WithBoard2(btn, p, btnfont, bakimg);
    trsIconBlock(btn, icpic, icnopic);
}

void TKXGoDrawUtil::set_SmallIcon_Btn(TKXImgGdiBitBtn* btn, const QImage& icpic, const QImage& icnopic,
                                      ImageControl* bakimg) {
    // set_IconBlock makes the same test, but by then the border and transparency switches would
    // already be changed. Testing first keeps it all or nothing, and is why the result of
    // set_IconBlock can be dropped below.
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
    // Entry of the tool pictures for each button. A list of six uses them in order; a list of four
    // leaves out 1 and 4, so its third button takes entry 3. With another count the list stays
    // empty and no button is touched.
    QList<int> entries;
    if (btnlist.size() == 6) entries = {0, 1, 2, 3, 4, 5};
    if (btnlist.size() == 4) entries = {0, 2, 3, 5};
    for (int i = 0; i < entries.size(); ++i)
        set_SmallIcon_Btn(btnlist[i], listPicture(p.KXToolsBtnList, entries[i]),
                          listPicture(p.KXToolsBtnList_A, entries[i]), bakimg);
}

void TKXGoDrawUtil::set_GdiBtnSkin_TabNm2(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const QImage& prspng,
                                          const KXFont& btnfont, ImageControl* bkimgctrl, bool isdown) {
    tabCommon(btn, isdown);
    btn->setS_BKTimageCtrl(bkimgctrl);
    // The pressed tab shows the caller's picture, while the skin's own pressed picture serves as
    // normal and hot face below and its normal picture marks the disabled state.
    btn->setS_BKPressPic(prspng);
    btn->setS_BKNormPic(p.BTNTABRP_PRS);
    btn->setS_BKHotPic(p.BTNTABRP_PRS);
    btn->setS_BKDisablePic(p.BTNTABRP_NM);
    btn->set_DrawRndRectBoard(true);
    tabColours(btn, btnfont, 0, 0, 0x0000A6);
}

void TKXGoDrawUtil::set_GdiBtnSkin_TabNm_Dk(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                            ImageControl* bkimgctrl, bool isdown) {
    set_GdiBtnSkin_TabNm_Dcd(btn, p, btnfont, bkimgctrl, isdown);
    btn->set_PrsGduDraw(false);
    // Has to follow the Dcd skin, which sets the normal caption colour to 0.
    btn->setS_FontColor(0x080808);
}

void TKXGoDrawUtil::set_GdiBtnSkin_TabNm_Dk(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                            const QImage& shicon, const QImage& shdsicon, ImageControl* bkimgctrl,
                                            bool isdown) {
    set_GdiBtnSkin_TabNm_Dk(btn, p, btnfont, bkimgctrl, isdown);
    if (!set_IconBlock(btn, shicon, shdsicon, blGlyphLeft)) return;
    // With both to the left, placeLabel starts the icon at its margin and the caption at the text
    // margin after it: a 16 pixel icon begins at 8 and the text at 8 + 16 + 6 = 30.
    btn->setS_IconAlignment(taLeftJustify);
    btn->setS_TextAlignment(taLeftJustify);
    btn->setS_IconMargin(8);
    btn->setS_TextMargin(6);
}

namespace {

// Caption layout shared by the tool buttons with and without icon. Without one the text starts at
// the 6 pixel margin, unless centring would place it further left.
void toolLayout(TKXImgGdiBitBtn* btn) {
    btn->setS_Spacing(12);
    btn->setS_ShowPicLayout(blGlyphLeft);
    btn->setS_TextAlignment(taLeftJustify);
    btn->setS_TextMargin(6);
}

}  // namespace

void TKXGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const QImage& shicon,
                                              const QImage& shdsicon, const KXFont& btnfont, bool variantB) {
    btn->set_DrawBoard(false);
    btn->set_OnlyBdInHot(true);
    btn->set_DrawRndRectBoard(true);
    btn->set_IsDownRaisedBd(true);
    // Must precede setDown, as in tabCommon.
    btn->setS_AlowDown(true);
    btn->setDown(false);
    if (variantB)
        set_GdiBtnSkin_LightB(btn, p, btnfont, true);
    else
        set_GdiBtnSkin_LightA(btn, p, btnfont, true);
    // These replace pictures the light skin has just written, so they have to stay behind it.
    // While pressed the button shows the normal face of its variant.
    btn->setS_BKHotPic(variantB ? p.BTNTABRP_HOT_3 : p.BTNTABRP_HOT_2);
    btn->setS_BKPressPic(variantB ? p.BTNBKLGTB_NM : p.BTNBKLGTA_NM);
    btn->setS_HotFontColor(0x000080);
    toolLayout(btn);
    // The icon comes last because its alignment and margin apply just when both pictures exist;
    // the caption layout above holds either way.
    if (set_IconBlock(btn, shicon, shdsicon, blGlyphLeft)) {
        btn->setS_IconAlignment(taLeftJustify);
        btn->setS_IconMargin(10);
    }
}

void TKXGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                              bool adicon, bool variantB) {
    if (adicon) {
        // Entry 15 is the icon in both the enabled and the disabled list. variantB counts on this
        // path alone; the dark look below has one form.
        set_GdiBtnSkin_DwToolsBtn(btn, p, listPicture(p.SBtnIcnList, 15), listPicture(p.SBtnIcnAList, 15), btnfont,
                                  variantB);
        return;
    }
    set_GdiBtnSkin_Dark(btn, p, btnfont, true);
    btn->setS_BKHotPic(listPicture(p.bak_bmpList, 1));
    btn->setS_BKPressPic(p.BTNBKDARK_NM);
    // Replaces the light normal colour of the dark skin. Hot and pressed captions keep the colours
    // that skin gave them.
    btn->setS_FontColor(0);
    btn->setS_AlowDown(true);
    btn->setDown(false);
    toolLayout(btn);
}

void TKXGoDrawUtil::set_GdiBtnSkin_BKTransPnt(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                              const QImage& icpic, const QImage& icnopic, ImageControl* bakimg,
                                              bool isbt_blue) {
    if (!btn) return;
    btn->set_DrawBoard(false);
    btn->set_OnlyBdInHot(true);
    btn->set_HotTransParent(true);
    btn->set_DrawRndRectBoard(true);
    // Both light skins are applied as transparent, so the button draws no background picture while
    // normal or disabled; the blue or the other light picture appears on hover and press.
    if (isbt_blue)
        set_GdiBtnSkin_LightA(btn, p, btnfont, true);
    else
        set_GdiBtnSkin_LightB(btn, p, btnfont, true);
    if (set_IconBlock(btn, icpic, icnopic, blGlyphTop)) btn->setS_IconAlignment(taCenter);
    if (bakimg) btn->setS_BKTimageCtrl(bakimg);
}

void TKXGoDrawUtil::set_GdiBtnSkin_BKTransPnt_DRs(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                                  const QImage& icpic, const QImage& icnopic, ImageControl* bakimg,
                                                  bool isbt_blue) {
    // Every picture format arrives as a QImage already.
    set_GdiBtnSkin_BKTransPnt(btn, p, btnfont, icpic, icnopic, bakimg, isbt_blue);
}

void TKXGoDrawUtil::set_RgtTools_Btn(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                     const QImage& icpic, const QImage& icnopic, ImageControl* bakimg) {
    if (!btn) return;
    // The background control is held back and set at the end, because setting it can rebuild the
    // picture at once and should then find the final colours and layout.
    set_GdiBtnSkin_BKTransPnt(btn, p, btnfont, icpic, icnopic, nullptr, false);
    // Sets the same icon again for the sake of its result, which tells whether the centred caption
    // and the narrow gap apply.
    if (set_IconBlock(btn, icpic, icnopic, blGlyphTop)) {
        btn->setS_TextAlignment(taCenter);
        btn->setS_IconAlignment(taCenter);
        btn->setS_Spacing(3);
    }
    btn->setS_FontColor(0xFFFFFF);
    // Overrides the light skin from above. The pressed caption takes this colour too, since the
    // setter writes both.
    btn->setS_HotFontColor(0xACEBFF);
    if (bakimg) btn->setS_BKTimageCtrl(bakimg);
}

void TKXGoDrawUtil::set_TopTools_Btn(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                     const QImage& icpic, const QImage& icnopic, ImageControl* bakimg) {
    if (!btn) return;
    btn->set_DrawRndRectBoard(true);
    btn->set_HotTransParent_Only(true);
    btn->set_IsDownRaisedBd(true);
    btn->setS_AlowDown(true);
    btn->setDown(false);
    btn->setS_Font(btnfont);
    btn->setS_BKPressPic(p.BTNBKLGTA_NM);
    btn->setS_FontColor(0xACEBFF);
    btn->setS_HotFontColor(0xFFFFFF);
    // Comes after the hot colour, which would otherwise replace it: a pressed button has a light
    // picture and needs this other caption colour.
    btn->setS_PrsFontColor(0);
    if (set_IconBlock(btn, icpic, icnopic, blGlyphLeft)) {
        btn->setS_TextAlignment(taCenter);
        btn->setS_IconAlignment(taCenter);
        btn->setS_Spacing(8);
        btn->setS_IconMargin(6);
        btn->setS_TextMargin(6);
    }
    if (bakimg) btn->setS_BKTimageCtrl(bakimg);
}

void TKXGoDrawUtil::set_SmallBtn_ChatImg(TKXImgGdiBitBtn* btnobj, const TKXSkinPictures& p, const TKXUiFonts& fonts) {
    set_GdiBtnSkin_SmBtnA(btnobj, p, fonts.SFT_NORM, false);
    btnobj->setS_ShowPic(listPicture(p.SBtnIcnList, 2));
    btnobj->setS_DisableShowPic(listPicture(p.SBtnIcnAList, 2));
    btnobj->setS_IsShowIcon(true);
    // The skin call above switched transparency off, so this has to come after it.
    btnobj->setS_bkTransparent(true);
    btnobj->set_DrawBoard(false);
    btnobj->set_OnlyBdInHot(true);
    btnobj->set_HotTransParent(true);
}

// Puts the icon at one edge of the button, to the left or right of the caption. If a picture is
// missing the button stays as it is.
void TKXGoDrawUtil::set_GdiBtnSkin_LfMIcon(TKXImgGdiBitBtn* sbtn, const QImage& shicon, const QImage& shdsicon,
                                           bool isleft) {
    if (!sbtn || shicon.isNull() || shdsicon.isNull()) return;
    sbtn->setS_ShowPic(shicon);
    sbtn->setS_DisableShowPic(shdsicon);
    sbtn->setS_Spacing(2);
    // Distance from the button's edge on the icon's side: on the right of a 100 pixel button a 16
    // pixel icon starts at 100 - 16 - 4 = 80.
    sbtn->setS_IconMargin(4);
    sbtn->setS_ShowPicLayout(isleft ? blGlyphLeft : blGlyphRight);
    sbtn->setS_IconAlignment(isleft ? taLeftJustify : taRightJustify);
    if (!isleft) sbtn->setS_TextMargin(2);
    sbtn->setS_IsShowIcon(true);
}

void TKXGoDrawUtil::set_SmallIcon_BdRgTool(const QList<TKXImgGdiBitBtn*>& btnlist, const TKXSkinPictures& p,
                                           const platform::LanguageTexts& lang) {
    // Works on lists of three or more; with three the last hint and entry go unused, and buttons
    // after the fourth are left alone.
    if (btnlist.size() <= 2) return;
    const char* hints[] = {"HINT_HIDETOOLBAR", "HINT_BOARDCOD", "CAP_FULLSCREEN", "HINT_TRSBOARD"};
    // Runs in step with the hints above: the fourth button gets HINT_TRSBOARD and entry 13.
    const int entries[] = {1, 2, 3, 13};
    for (int i = 0; i < qMin<int>(4, btnlist.size()); ++i) {
        set_SmallIcon_Btn(btnlist[i], listPicture(p.NormToolsBtnList, entries[i]),
                          listPicture(p.NormToolsBtnAList, entries[i]), nullptr);
        // The button writes its own tool tip just while the present one is empty or its own, so
        // this hint survives a cut caption.
        btnlist[i]->setToolTip(lang.text(QLatin1String(hints[i])));
    }
}

void TKXGoDrawUtil::set_BetPanelGdiBtn(TKXImgGdiBitBtn* betass, TKXImgGdiBitBtn* betinfo, TKXImgGdiBitBtn* betto,
                                       const TKXUiContext& ctx, ImageControl* bkimg) {
    const char* captions[] = {"CAP_BETASSHINT", "CAP_BETINFOHINT", "CAP_ROOMBET"};
    TKXImgGdiBitBtn* buttons[] = {betass, betinfo, betto};
    // A copy, so that making it bold leaves the shared font of the context as it is.
    KXFont bold = ctx.fonts.SFT_NORM;
    bold.font.setBold(true);
    for (int i = 0; i < 3; ++i) {
        TKXImgGdiBitBtn* b = buttons[i];
        b->set_DrawBoard(false);
        b->setCaption(ctx.text(captions[i]));
        set_GdiBtnSkin_LightA(b, ctx.pictures, bold, false);
        b->setS_FontColor(0xB6FFFF);
        b->setS_HotFontColor(0x000080);
        // Normal and disabled show the same picture, so the disabled state is told by icon and
        // caption colour. Both lines replace what the light skin set.
        b->setS_BKNormPic(listPicture(ctx.pictures.bak_bmpList, 1));
        b->setS_BKDisablePic(listPicture(ctx.pictures.bak_bmpList, 1));
        // The icons lie side by side in the lists: entries 3, 4 and 5 for betass, betinfo and
        // betto.
        b->setS_ShowPic(listPicture(ctx.pictures.SBtnIcnList, 3 + i));
        b->setS_DisableShowPic(listPicture(ctx.pictures.SBtnIcnAList, 3 + i));
        b->setS_ShowPicLayout(blGlyphTop);
        b->setS_IsShowIcon(true);
        b->set_DrawBoard(false);
        b->set_OnlyBdInHot(true);
        b->set_DrawRndRectBoard(true);
        b->setS_Spacing(1);
        if (bkimg) b->setS_BKTimageCtrl(bkimg);
    }
}
