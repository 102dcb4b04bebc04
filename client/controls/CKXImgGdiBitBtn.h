#pragma once

#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>

#include "VclTypes.h"

class ImageControl;
class QPainter;

// The skinned push button: each visual state (1 normal, 2 hot, 3 pressed,
// 4 disabled) is rendered once into an ARGB image over the background and
// kept until something that changes its look is written.
class TKXImgGdiBitBtn : public QWidget {
    Q_OBJECT
public:
    // Optional painter of the pressed state in gradient mode.
    using TKXImgDrawEvent = std::function<void(const TKXImgGdiBitBtn& sender, QPainter& g, const QRect& rect)>;

    explicit TKXImgGdiBitBtn(QWidget* parent = nullptr);
    ~TKXImgGdiBitBtn() override;

    // ---- properties ----
    QString Caption() const { return kx_capstr; }
    void setCaption(const QString& value);
    bool S_Enabled() const { return kx_imgenable; }
    void setS_Enabled(bool value);
    const QFont& S_Font() const { return btfont; }
    void setS_Font(const KXFont& value);
    TColor S_FontColor() const { return kx_colOk; }
    void setS_FontColor(TColor value);
    TColor S_HotFontColor() const { return kx_colHot; }
    void setS_HotFontColor(TColor value);
    TColor S_PrsFontColor() const { return kx_colPrs; }
    void setS_PrsFontColor(TColor value);
    TColor S_DisableFontColor() const { return kx_colNo; }
    void setS_DisableFontColor(TColor value);
    void setS_BKHotPic(const QImage& pic) { setPicture(pic_bkhot, pic); }
    void setS_BKNormPic(const QImage& pic) { setPicture(pic_bknom, pic); }
    void setS_BKPressPic(const QImage& pic) { setPicture(pic_bkpress, pic); }
    void setS_BKDisablePic(const QImage& pic) { setPicture(pic_bkfalse, pic); }
    const QImage& S_BKHotPic() const { return pic_bkhot; }
    const QImage& S_BKNormPic() const { return pic_bknom; }
    const QImage& S_BKPressPic() const { return pic_bkpress; }
    const QImage& S_BKDisablePic() const { return pic_bkfalse; }
    void setS_ShowPic(const QImage& pic);
    void setS_DisableShowPic(const QImage& pic);
    const QImage& S_ShowPic() const { return pic_sok; }
    void setS_ShowPicLayout(TButtonLayout value) { store(shimg_layout, value); }
    TButtonLayout S_ShowPicLayout() const { return shimg_layout; }
    void setS_Spacing(int value) { store(kx_spacing, value); }
    int S_Spacing() const { return kx_spacing; }
    bool S_bkTransparent() const { return kx_bktrspt; }
    void setS_bkTransparent(bool value);
    void setS_IsShowIcon(bool value) { store(kx_ShowIcon, value); }
    bool S_IsShowIcon() const { return kx_ShowIcon; }
    bool s_AlowDown() const { return kx_AlowDown; }
    void setS_AlowDown(bool value);
    void setS_TextAlignment(TAlignment value) { store(kx_label_alignment, value); }
    void setS_IconAlignment(TAlignment value) { store(kx_icon_alignment, value); }
    TAlignment S_TextAlignment() const { return kx_label_alignment; }
    TAlignment S_IconAlignment() const { return kx_icon_alignment; }
    void setS_TextMargin(int value);
    void setS_IconMargin(int value);
    int S_TextMargin() const { return kx_margin_text; }
    int S_IconMargin() const { return kx_margin_icon; }
    bool Down() const { return kx_Down; }
    void setDown(bool value);
    void setS_IsDrawBoard(bool value) { set_DrawBoard(value); }
    bool S_IsDrawBoard() const { return is_dwboard; }
    bool S_IsOnlyBdInHot() const { return only_hotboard; }
    bool S_IsHotTransParent() const { return transparent_hot; }
    void setS_IsBoardRndRect(bool value) { set_DrawRndRectBoard(value); }
    void setS_IsNmTransParent(bool value) { store(kx_nmst_transpt, value); }
    void setS_IsHotTransParent(bool value) { set_HotTransParent(value); }
    void setS_IsOnlyBdInHot(bool value) { set_OnlyBdInHot(value); }
    void setS_IsDrawBoard3D(bool value) { set_Is3DInBoard(value); }
    ImageControl* S_BKTimageCtrl() const { return ctrl_bkgimg; }
    void setS_BKTimageCtrl(ImageControl* value);

    // ---- operations ----
    void set_DrawBoard(bool dwbd) { store(is_dwboard, dwbd); }
    void set_DrawRndRectBoard(bool rdbd) { store(is_bdRndRec, rdbd); }
    void set_Is3DInBoard(bool value) { store(Is_InLine3D, value); }
    void set_OnlyBdInHot(bool value) { store(only_hotboard, value); }
    void set_IsDownRaisedBd(bool value) { store(is_DownRaise, value); }
    void set_HotTransParent_Only(bool value) { store(transparent_hot, value); }
    void set_HotTransParent(bool value);
    void set_InLineDw(bool value) { store(Is_InLineDw, value); }
    void set_GduChgDraw(bool on, bool dcd);
    void set_PrsGduDraw(bool value) { store(Is_PrsGduDraw, value); }
    void set_GduStartAlpha(int gdalval);
    void set_GduNmHotAlpha(int nmst, int nmed, int hotst, int hoted);
    void set_OnGduPrsDraw(TKXImgDrawEvent painter);

    void to_rePaint();
    void to_drawBaseImg();
    void to_drawBaseImg(int imgidx);
    QImage crt_DwDrctBmp(int stidx) const;
    void reSet_BakImg();
    void reDraw_BkChanged();
    void setBmpPic_Norm(const QImage& bmpval);
    // Places caption and icon; a caption that does not fit is elided and
    // whole in the tooltip.
    void set_LabelPos();

    // ---- sizing to the content ----
    // The width that shows icon and caption whole, side by side or stacked
    // as the layout says, in the current font.
    int fitWidth() const;
    QSize sizeHint() const override;
    // Makes the button as wide as fitWidth, but not narrower than minWidth.
    void fitToCaption(int minWidth = 0);
    // Keeps the width and steps the font down, not below minPixelSize, until
    // the whole caption fits.
    void fitFontToWidth(int minPixelSize);
    // The caption as drawn at the current place and width.
    QString shownCaption() const;
    // Where the caption and the icon are drawn; empty when there is none.
    QRect captionRect() const;
    QRect iconRect() const;

    // ---- state, for the painters and tests ----
    int now_img = 1;
    int cap_left = 0, cap_top = 0, icon_left = 0, icon_top = 0;
    const QImage& shownPicture() const { return picture_; }
    bool is_MouseInBtn() const { return mouseInside_; }
    bool isToggledDown() const { return kx_AlowDown && kx_Down; }

signals:
    void OnClick();
    void OnDblClick();
    void OnDBClick();

public:
    // Mouse handling, as the window procedure of the original ran it.
    void do_MouseEnter();
    void do_MouseLeave();
    void do_MouseDown();
    void do_MouseUp();
    void do_MidDblClick();
    virtual void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class TKXImgGdiBitBtnPainter;

    template <typename T>
    void store(T& field, T value) {
        if (field == value) return;
        field = value;
        invalidate();
    }
    void setPicture(QImage& field, const QImage& pic);
    void invalidate();
    void do_CalcShapePoints();
    void placeLabel();
    bool hasShownIcon() const { return kx_ShowIcon && !pic_sok.isNull(); }
    int stateNow() const;
    void showState(int state);
    QImage captureBackground() const;

    bool is_pt_start = false;
    bool is_resized = false;
    bool is_fstpnt = true;
    int kx_gdualpha_nm_st = -1, kx_gdualpha_nm_end = -1, kx_gdualpha_hot_st = -1, kx_gdualpha_hot_end = -1;
    QImage pic_bkhot, pic_bknom, pic_bkpress, pic_bkfalse;
    QImage pic_sok, pic_sno;
    QImage img_trsptbk;
    TColor kx_colOk = 0, kx_colNo = 0x808080, kx_colHot = 0, kx_colPrs = 0;
    TButtonLayout shimg_layout = blGlyphLeft;
    QRect grct_gdchg_1, grct_gdchg_2, grct_gdchg_3, grct_gdchg_4;
    int kx_spacing = 4;
    QFont btfont;
    bool kx_ShowIcon = false;
    bool kx_bktrspt = false;
    TAlignment kx_label_alignment = taCenter, kx_icon_alignment = taCenter;
    int kx_margin_text = 3, kx_margin_icon = 3;
    bool kx_nmst_transpt = false;
    ImageControl* ctrl_bkgimg = nullptr;
    bool kx_imgenable = true;
    bool kx_AlowDown = false;
    bool kx_Down = false;
    QString kx_capstr;
    bool only_hotboard = false;
    bool transparent_hot = false, transparent_prs = false;
    bool Is_InLine3D = true;
    bool is_dwboard = true;
    bool is_bdRndRec = true;
    bool is_DownRaise = false;
    bool is_GduChgDraw = false;
    bool Is_GduDcd = false;
    bool Is_PrsGduDraw = true;
    bool Is_InLineDw = true;
    int Alpha_GduStart = 168;
    QPolygon rndtpt_out, rndtpt_in;
    TKXImgDrawEvent S_OnGduPrsDraw;

    bool mouseInside_ = false;
    // The press of a left double click: its release clicks no more, the
    // double click having stood for the second click.
    bool doubleClickPress_ = false;
    QString autoTip_;                      // the tooltip set for an elided caption
    QImage picture_;                       // what the button shows now
    mutable std::array<QImage, 4> cache_;  // rendered states 1..4
};
