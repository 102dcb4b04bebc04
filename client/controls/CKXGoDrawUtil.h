#pragma once

#include <QImage>
#include <QList>
#include <QRect>

#include "TKXUiContext.h"
#include "VclTypes.h"

class ImageControl;
class QAbstractItemView;
class QCursor;
class QPainterPath;
class QStackedWidget;
class QTableWidget;
class QTextEdit;
class QTreeWidget;
class QWidget;
class TKXImgGdiBitBtn;
class TKXTimeShow;

// Stateless styling and drawing routines shared by the windows: button
// skins, background cuts and tiles, panel frames and small control helpers.
class TKXGoDrawUtil {
public:
    // ---- button skins ----
    static void set_GdiBtnSkin_LightA(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                      bool isTransparent);
    static void set_GdiBtnSkin_LightB(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                      bool isTransparent);
    static void set_GdiBtnSkin_Dark(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                    bool isTransparent);
    static void set_GdiBtnSkin_SmBtnA(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                      bool isTransparent);
    static void set_GdiBtnSkin_SmBtnB(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                      bool isTransparent);
    static void set_GdiPlatBtn_A(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont);
    // The icon block: both icons given → icon, disabled icon, layout, shown.
    static bool set_IconBlock(TKXImgGdiBitBtn* btn, const QImage& shicon, const QImage& shdsicon, TButtonLayout layout);
    static void set_GdiBtnSkin_TabNm(TKXImgGdiBitBtn* btn, const QImage& prspng, const KXFont& btnfont,
                                     ImageControl* bkimgctrl, bool isdown);
    static void set_GdiBtnSkin_TabNm(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                     bool isdown);
    static void set_GdiBtnSkin_TabNm_Dcd(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                         ImageControl* bkimgctrl, bool isdown);
    // The tab skins over a background with an icon: icon and caption centred
    // together, the icon left, spacing 8, icon and text margins 6.
    static void set_GdiBtnSkin_TabNm(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                     const QImage& shicon, const QImage& shdsicon, ImageControl* bkimgctrl,
                                     bool isdown);
    static void set_GdiBtnSkin_TabNm_Dcd(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                         const QImage& shicon, const QImage& shdsicon, ImageControl* bkimgctrl,
                                         bool isdown);
    static void set_TrsBtn_WithBoard(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                     ImageControl* bakimg);
    static void set_TrsBtn_WithBoard2(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                      ImageControl* bakimg);
    // Icon forms: the icon block (caption and icon centred, glyph left, spacing 3) before, resp. after, the skin.
    static void set_TrsBtn_WithBoard(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                     const QImage& icpic, const QImage& icnopic, ImageControl* bakimg);
    static void set_TrsBtn_WithBoard2(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                      const QImage& icpic, const QImage& icnopic, ImageControl* bakimg);
    static void set_SmallIcon_Btn(TKXImgGdiBitBtn* btn, const QImage& icpic, const QImage& icnopic,
                                  ImageControl* bakimg);
    static void set_GdiBtnSkin_TabNm2(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const QImage& prspng,
                                      const KXFont& btnfont, ImageControl* bkimgctrl, bool isdown);
    static void set_GdiBtnSkin_TabNm_Dk(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                        ImageControl* bkimgctrl, bool isdown);
    // The same with an icon left of the caption, both at the left.
    static void set_GdiBtnSkin_TabNm_Dk(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                        const QImage& shicon, const QImage& shdsicon, ImageControl* bkimgctrl,
                                        bool isdown);
    // Drawing-tool buttons (light A; light B with variantB); without icons the text-only layout.
    static void set_GdiBtnSkin_DwToolsBtn(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const QImage& shicon,
                                          const QImage& shdsicon, const KXFont& btnfont, bool variantB = false);
    static void set_GdiBtnSkin_DwToolsBtn(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          bool adicon, bool variantB = false);
    static void set_GdiBtnSkin_BKTransPnt(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                          const QImage& icpic, const QImage& icnopic, ImageControl* bakimg,
                                          bool isbt_blue);
    // The same for icons of any picture format; without both icons the skin alone.
    static void set_GdiBtnSkin_BKTransPnt_DRs(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                              const QImage& icpic, const QImage& icnopic, ImageControl* bakimg,
                                              bool isbt_blue);
    static void set_RgtTools_Btn(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                 const QImage& icpic, const QImage& icnopic, ImageControl* bakimg);
    static void set_TopTools_Btn(TKXImgGdiBitBtn* btn, const TKXSkinPictures& p, const KXFont& btnfont,
                                 const QImage& icpic, const QImage& icnopic, ImageControl* bakimg);
    static void set_SmallBtn_ChatImg(TKXImgGdiBitBtn* btnobj, const TKXSkinPictures& p, const TKXUiFonts& fonts);
    static void set_GdiBtnSkin_LfMIcon(TKXImgGdiBitBtn* sbtn, const QImage& shicon, const QImage& shdsicon,
                                       bool isleft);
    static void set_SmallIcon_BdRgTool(const QList<TKXImgGdiBitBtn*>& btnlist, const TKXSkinPictures& p,
                                       const platform::LanguageTexts& lang);
    static void set_BetPanelGdiBtn(TKXImgGdiBitBtn* betass, TKXImgGdiBitBtn* betinfo, TKXImgGdiBitBtn* betto,
                                   const TKXUiContext& ctx, ImageControl* bkimg = nullptr);
    static void set_SmallIcon_SGoBtns(const QList<TKXImgGdiBitBtn*>& btnlist, const TKXSkinPictures& p,
                                      ImageControl* bakimg);

    // Selects one tab of a button strip over a notebook: the chosen tab stands
    // taller and down, and two rows of its face continue across the line under the strip.
    static void SfTbNbk_DwBtnDown(QStackedWidget* ntbkctrl, const ImageControl* linebkimg, ImageControl* lineimg,
                                  const QList<TKXImgGdiBitBtn*>& btnlist, TKXImgGdiBitBtn* dwbtn, int dwtop, int nmtop,
                                  int dwhgt, int nmhgt);

    // ---- background and frame drawing ----
    static void copy_BakImg_WCol(const ImageControl* srcimg, ImageControl* dstimg, TColor dwcolor, int dw_alpha,
                                 int dst_alpha, bool is_linegd);
    static void copy_BakImg(const ImageControl* srcimg, ImageControl* dstimg, int dw_alpha, bool is_linegd);
    static void copy_BakImg_WLgt(const ImageControl* srcimg, ImageControl* dstimg);
    static void copy_Img(const ImageControl* srcimg, ImageControl* dstimg);
    // The cut under a tab control or a frame becomes its background (white
    // veil, gradient to 255).
    static void copy_BakImg(const ImageControl* srcimg, QWidget* dstctrl, int dw_alpha, bool is_linegd);
    // A cut of the given size taken at a screen point (white veil, gradient to 242).
    static void copy_BakImgToBmp(const ImageControl* srcimg, QImage& dstbmp, int dstwidth, int dstheight,
                                 QPoint ctoripnt, int dw_alpha, bool is_linegd);
    // Tiles a picture over the whole control (its picture sized to the control).
    static void draw_BakImg(ImageControl* bk_img, const QImage& bk_bmp);
    // A bitmap at least the control's size becomes its picture when setstch
    // is true; otherwise it is tiled as above.
    static void draw_BakImg(ImageControl* bk_img, const QImage& bk_bmp, bool setstch);
    // Tiles a picture over an existing image of unchanged size.
    static void draw_BakImg(QImage& bk_bmp, const QImage& bk_dwimg);
    // A picture of at least dswid x dshgt: the JPEG itself, or the JPEG tiled when it is smaller.
    static void draw_BakImg(QImage& bk_bmp, const QImage& scrimg, int dswid, int dshgt);
    // The main window's background (mainbak: its Image_Bak) stretched over the control.
    static void draw_BakImg_WMf(ImageControl* dstimg, const ImageControl* mainbak);
    // A picture stretched over the whole control, anti-aliased.
    static void toDraw_GdixToImg(ImageControl* imgctrl, const QImage& dwimg);
    static void draw_Image_RecAndMore(ImageControl* srcimg, int alpval, bool todark);
    static void draw_Image_RecAndMore(ImageControl* srcimg, int alphafst, int alphadst, bool todark);
    // The frame fitted to a rectangle of the picture, flat fill.
    static void draw_Image_RecAndMore(ImageControl* srcimg, const QRect& dstrect, int alpval, bool todark);
    // allbk stretched over the picture inside the frame's outline, then the frame.
    static void draw_Image_RecAndMore(ImageControl* srcimg, const QImage& allbk, int alpval, bool todark);
    static void draw_Image_RecAndMore(QImage& target, const QRect& dstrect, int alphafst, int alphadst, bool todark,
                                      bool gradient);
    // The panel frame as the background of a list view.
    static void draw_LstVw_RecAndMore(QAbstractItemView* srcimg, int alpval, bool todark);
    // The panel frame on a bitmap, one pixel narrower and two lower than the bitmap.
    static void draw_Btmap_RecAndMore(QImage& srcimg, int alpval, bool todark);
    static void draw_ImgRectBoard(ImageControl* dstimg, TColor dfcolor);
    static void draw_Imgage_RDAlpha(QImage& srcimg, int bgx, int bgy, int edx, int edy, int dw_alpha, int dst_alpha,
                                    bool is_linegd, bool iswhitecol);
    static bool doSetPath_RoundRect2(int sx, int sy, int swid, int shgt, QPainterPath* gpathout, int arcorval,
                                     QPainterPath* gpathin = nullptr);
    // The corner radius doSetPath_RoundRect2 uses.
    static int roundRectRadius(int swid, int arcorval);

    // ---- control utilities ----
    static void Add_RichEdtStr(QTextEdit* redtctrl, const QString& addstr, TColor fcol);
    static void set_CtrlHor_InCntr(const QWidget* srcctrl, QWidget* dstctrl);
    static void set_CtrlTop_InCntr(const QWidget* srcctrl, QWidget* dstctrl, int dssz);
    static void set_CtrlSzPos_Eq(const QWidget* srcctrl, QWidget* dstctrl);
    static QString get_TimeStringShow(int sectime);
    static KXFont get_SuperBigNumFont(const TKXUiFonts& fonts);
    static void set_GameTimeShow(TKXTimeShow* tmctrl, const KXFont* sfnt, const TKXUiFonts& fonts, bool isBlue);
    static void set_DisCNetTimeShow(TKXTimeShow* tmctrl, const KXFont* sfnt, const TKXUiFonts& fonts);
    static void set_GmRdyTimeShow(TKXTimeShow* tmctrl, const TKXUiFonts& fonts);
    // Entry 4 of the game's stone icons (Go, Chinese chess, else international chess).
    static void set_ChessType_ImgShow(ImageControl* simg, int chstype, const TKXSkinPictures& p);

    // ---- list views ----
    static void clrAllItem_InListView(QTreeWidget* lstvw);
    static void clrAllCpImg_InListView(QTreeWidget* lstvw);
    static void clrAllCpemp_InListView(QTreeWidget* lstvw);
    static void setLstAllItem_IsCheck(QTreeWidget* lstvw, bool ischeck);

    // ---- move list grid of the draughts rooms ----
    // Three columns sized by the parent panel, wheel ignored, cells drawn centred
    // (move numbers plain, the current cell bold red).
    static void ini_PDStrGrid_Ctrl(QTableWidget* strgridctrl, QWidget* prntpnl, const TKXUiFonts& fonts,
                                   const QCursor& cursor);
    static void PDStrGrid_ParentPnl_BaseResize(QWidget* sender);
};
