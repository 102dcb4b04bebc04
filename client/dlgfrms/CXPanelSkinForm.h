#pragma once

#include <QDialog>
#include <QImage>
#include <QPolygon>

#include "client/controls/TKXUiContext.h"

class ImageControl;
class QLabel;
class TFormShadow;

namespace platform {
class Compositing;
}

// The skinned, frameless window base: octagonal outline, skin background in
// one of four styles, its own title bar with picture buttons, moving and
// sizing through the window system, maximising to the monitor's work area
// and a drop shadow that follows it where a compositing manager blends it
// (without one a translucent window would show as an opaque frame).
class TXPanelSkinForm : public QDialog {
    Q_OBJECT
public:
    // compositing: whether the window casts a shadow; null: the display's answer.
    explicit TXPanelSkinForm(QWidget* parent = nullptr, const platform::Compositing* compositing = nullptr);
    ~TXPanelSkinForm() override;

    QString S_Title() const { return s_title_; }
    void setS_Title(const QString& value);
    TXPnlSkFmImgDwStyle S_SBkImgDwStyle() const { return s_style_; }
    void setS_SBkImgDwStyle(TXPnlSkFmImgDwStyle value);
    bool S_BoardSizeable() const { return s_sizeable_; }
    void setS_BoardSizeable(bool value) { s_sizeable_ = value; }
    void setS_WinIconMinEnable(bool value);
    void setS_WinIconMaxEnable(bool value);
    void setS_WinIconCloseEnable(bool value);
    bool S_WinIconMinEnable() const { return minEnable_; }
    bool S_WinIconMaxEnable() const { return maxEnable_; }
    bool S_WinIconCloseEnable() const { return closeEnable_; }
    const QImage& S_SkinBakGdiBmp() const { return pic_SkinBakImage; }
    void setS_SkinBakImg(const QImage& value);

    void load_DftIconFromRes(const TKXTitlePictures& pictures);
    // A fixed-size box in the context's skin: no resizing, maximising or
    // minimising, the skin's background and title pictures, a white caption.
    void setS_FixedContextSkin(const TKXUiContext& ctx);
    void to_maxWindow();
    void to_normWindow();
    void to_TrsMaxNormWindow();
    void to_ReAlign();
    void to_ReSizeWindowDo() { to_ReAlign(); }
    void to_ReDraw_SkinBak();
    void to_ReDraw_TitleBak();
    void set_ToolIconPos();
    void reset_TitleCapPos();
    void reset_CapTitlePos();

    // The non-client hit code of a point in the window (0 nowhere, -1
    // transparent, 10..17 the edges and corners).
    static int hitTest(QPoint local, QSize size, int roundSize, bool sizeable, bool maximised);
    int WMNCHitTest(QPoint local) const { return hitTest(local, size(), RndRec_SZ, s_sizeable_, is_max); }

    void Img_MinClick();
    void Img_NormClick();
    void Img_CloseClick();

    // The shadow window; null without compositing.
    TFormShadow* shadow() const { return shadow_windlg; }

    bool is_max = false;
    bool s_isactive = false;
    bool self_isactive = true;
    bool Is_InWin98Theme = true;
    bool Resize_NeedHide = false;
    int incol_bd = 232;
    int outcol_bd = 96;
    int RndRec_SZ = 11;

    ImageControl* Image_Bak;
    QWidget* Panel_SPF_TitlBase;
    ImageControl* Image_TitlBak;
    ImageControl* Img_Icon;
    QLabel* Lab_Caption;
    ImageControl* Img_Min;
    ImageControl* Img_Norm;
    ImageControl* Img_Close;
    QWidget* Panel_SPF_ContBase;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showButtonPicture(ImageControl* button, bool hover);
    void setTitleButton(ImageControl* button, bool& field, bool value);
    void setShadowActive(bool on);

    QString s_title_;
    TXPnlSkFmImgDwStyle s_style_ = spfdws_stretch;
    bool s_sizeable_ = true;
    bool minEnable_ = true, maxEnable_ = true, closeEnable_ = true;
    bool fst_show = true;
    bool is_mov = false;
    QRect restoreRect_;
    QPolygon rndtpt_out, rndtpt_in, fm_bdrnd;
    TKXTitlePictures titlePics_;
    QImage pic_SkinBakImage;
    TFormShadow* shadow_windlg = nullptr;  // owned through Qt parenting
};
