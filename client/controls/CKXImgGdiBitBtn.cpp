/*
 * Draws a push button from ready-made images, one for each state: 1 normal, 2 hot, 3 pressed, 4
 * disabled. Property writers store a value and empty the image cache; to_drawBaseImg then picks
 * the state, lays out caption and icon, renders a missing image with crt_DwDrctBmp and puts it
 * into picture_, which paintEvent copies to the screen. Mouse and enable events switch between the
 * states through now_img. Rendering needs a visible widget, so the first image normally comes from
 * the first paint event, and a resize or move makes the next one rebuild it.
 */
#include "CKXImgGdiBitBtn.h"

#include <algorithm>
#include <utility>

#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "CKXImgGdiBitBtnPainter.h"
#include "ImageControl.h"
#include "platform/TextSafety.h"

TKXImgGdiBitBtn::TKXImgGdiBitBtn(QWidget* parent) : QWidget(parent), btfont(font()) {
    resize(120, 28);
    setAttribute(Qt::WA_Hover, false);
    // The resize event of a hidden widget comes later, so the outlines are computed for the
    // starting size here.
    do_CalcShapePoints();
}

TKXImgGdiBitBtn::~TKXImgGdiBitBtn() = default;

// ---- property writers ----

void TKXImgGdiBitBtn::setCaption(const QString& value) {
    if (kx_capstr == value) return;
    kx_capstr = value;
    invalidate();
    to_rePaint();
}

void TKXImgGdiBitBtn::setS_Enabled(bool value) {
    if (kx_imgenable == value) return;
    // Stored before setEnabled, which sends the enabled change at once: changeEvent then finds
    // both values equal and does not call back into this method.
    kx_imgenable = value;
    setEnabled(value);
    // A toggled button comes up again on either change, so its down state does not outlast being
    // disabled.
    kx_Down = false;
    invalidate();
    to_drawBaseImg();
}

void TKXImgGdiBitBtn::setS_Font(const KXFont& value) {
    // The font carries a colour, which replaces the normal caption colour. Callers that want
    // another one set it afterwards.
    btfont = value.font;
    kx_colOk = value.color;
    invalidate();
}

void TKXImgGdiBitBtn::setS_FontColor(TColor value) { store(kx_colOk, value); }

void TKXImgGdiBitBtn::setS_HotFontColor(TColor value) {
    if (kx_colHot == value) return;
    kx_colHot = value;
    // The pressed colour follows the hot one, so a different pressed colour has to be set after
    // it. An equal hot value returns above and leaves the pressed colour alone.
    kx_colPrs = value;
    invalidate();
}

void TKXImgGdiBitBtn::setS_PrsFontColor(TColor value) { store(kx_colPrs, value); }
void TKXImgGdiBitBtn::setS_DisableFontColor(TColor value) { store(kx_colNo, value); }

void TKXImgGdiBitBtn::setPicture(QImage& field, const QImage& pic) {
    // A null picture is ignored and the former one stays, so a picture cannot be removed this way.
    if (pic.isNull()) return;
    field = pic;
    invalidate();
}

void TKXImgGdiBitBtn::setS_ShowPic(const QImage& pic) {
    if (pic.isNull()) {
        // Null just hides the icon; the picture itself is kept, and a later valid one switches the
        // icon on again.
        kx_ShowIcon = false;
    } else {
        pic_sok = pic;
        kx_ShowIcon = true;
    }
    invalidate();
}

void TKXImgGdiBitBtn::setS_DisableShowPic(const QImage& pic) { setPicture(pic_sno, pic); }

void TKXImgGdiBitBtn::setS_bkTransparent(bool value) {
    if (kx_bktrspt == value) return;
    kx_bktrspt = value;
    invalidate();
    to_drawBaseImg();
}

void TKXImgGdiBitBtn::setS_AlowDown(bool value) {
    if (kx_AlowDown == value) return;
    kx_AlowDown = value;
    invalidate();
    if (!value) to_drawBaseImg();
}

// Limited by the width at the time of the call: 200 on a 120 pixel button is stored as 120 and
// does not grow back when the button gets wider.
void TKXImgGdiBitBtn::setS_TextMargin(int value) { store(kx_margin_text, qBound(0, value, width())); }
void TKXImgGdiBitBtn::setS_IconMargin(int value) { store(kx_margin_icon, qBound(0, value, width())); }

void TKXImgGdiBitBtn::setDown(bool value) {
    if (!kx_AlowDown) {
        // A button that may not stay down is forced up, whatever value was asked for.
        kx_Down = false;
        return;
    }
    if (!kx_imgenable || kx_Down == value) return;
    kx_Down = value;
    to_drawBaseImg();
}

void TKXImgGdiBitBtn::setS_BKTimageCtrl(ImageControl* value) {
    ctrl_bkgimg = value;
    reSet_BakImg();
}

void TKXImgGdiBitBtn::set_HotTransParent(bool value) {
    transparent_hot = value;
    transparent_prs = value;
    invalidate();
}

void TKXImgGdiBitBtn::set_GduChgDraw(bool on, bool dcd) {
    is_GduChgDraw = on;
    Is_GduDcd = dcd;
    invalidate();
}

void TKXImgGdiBitBtn::set_GduStartAlpha(int gdalval) { store(Alpha_GduStart, gdalval - 8); }

void TKXImgGdiBitBtn::set_GduNmHotAlpha(int nmst, int nmed, int hotst, int hoted) {
    // One value out of range leaves all four as they were, so start and end never come from
    // different calls.
    for (int v : {nmst, nmed, hotst, hoted})
        if (v < 0 || v > 255) return;
    kx_gdualpha_nm_st = nmst;
    kx_gdualpha_nm_end = nmed;
    kx_gdualpha_hot_st = hotst;
    kx_gdualpha_hot_end = hoted;
    invalidate();
}

void TKXImgGdiBitBtn::set_OnGduPrsDraw(TKXImgDrawEvent painter) {
    S_OnGduPrsDraw = std::move(painter);
    invalidate();
}

// ---- rendering ----

void TKXImgGdiBitBtn::invalidate() {
    // picture_ is left alone, so the old image stays on screen until to_drawBaseImg or a rebuild
    // in paintEvent replaces it. A writer whose change must show at once has to trigger one of
    // them.
    for (QImage& img : cache_) img = QImage();
}

void TKXImgGdiBitBtn::to_rePaint() {
    // Before the first paint there is nothing to refresh, as paintEvent builds the image itself.
    if (!is_pt_start || !isVisible()) return;
    // The button may have become narrower since the margins were set.
    kx_margin_text = qBound(0, kx_margin_text, width());
    kx_margin_icon = qBound(0, kx_margin_icon, width());
    set_LabelPos();
    invalidate();
    to_drawBaseImg();
}

// Disabled goes before down, and down before hover. isEnabled also covers a disabled parent, in
// which case the button's own flag stays true.
int TKXImgGdiBitBtn::stateNow() const {
    if (!kx_imgenable || !isEnabled()) return 4;
    if (isToggledDown()) return 3;
    return mouseInside_ ? 2 : 1;
}

void TKXImgGdiBitBtn::to_drawBaseImg() {
    now_img = stateNow();
    to_drawBaseImg(now_img);
}

void TKXImgGdiBitBtn::to_drawBaseImg(int imgidx) {
    if (imgidx < 1 || imgidx > 4) return;
    QImage& cached = cache_[imgidx - 1];
    if (cached.isNull() || cached.size() != size()) {
        // What changed the look may have moved caption or icon.
        set_LabelPos();
        cached = crt_DwDrctBmp(imgidx);
    }
    // A hidden or empty button yields no image; the last one is then kept.
    if (cached.isNull()) return;
    picture_ = cached;
    update();
}

void TKXImgGdiBitBtn::showState(int state) {
    // Repeated events for the same state cost no drawing. A change of look within one state
    // therefore has to go through to_drawBaseImg.
    if (state == now_img) return;
    now_img = state;
    to_drawBaseImg(state);
}

QImage TKXImgGdiBitBtn::captureBackground() const {
    if (ctrl_bkgimg) return controls::cutUnder(*ctrl_bkgimg, *this);
    // Without a background control the parent's own pixels show through the
    // transparent parts when the widget is composed.
    return controls::blankImage(size());
}

QImage TKXImgGdiBitBtn::crt_DwDrctBmp(int stidx) const {
    if (stidx < 1 || stidx > 4 || !isVisible()) return {};
    if (width() <= 0 || height() <= 0) return {};
    QImage bmp = captureBackground();
    QPainter g(&bmp);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    static const QImage kNone;
    const QImage& pic = stidx == 1 ? pic_bknom : stidx == 2 ? pic_bkhot : stidx == 3 ? pic_bkpress : pic_bkfalse;
    // A transparent button leaves out its background picture in the normal and disabled states, so
    // the captured background shows; hot and pressed still draw theirs.
    if (!(kx_bktrspt && (stidx == 1 || stidx == 4)))
        TKXImgGdiBitBtnPainter(*this, g).draw_BtnBkImgWithBoard(pic.isNull() ? kNone : pic, stidx);
    // Pressing moves icon and caption by one pixel, from (28, 6) to (29, 7) for example. A button
    // toggled down with is_DownRaise set keeps them in place.
    const int d = (stidx == 3 && !(is_DownRaise && isToggledDown())) ? 1 : 0;
    if (kx_ShowIcon) {
        const QImage& icon = stidx == 4 ? pic_sno : pic_sok;
        const int dd = stidx == 4 ? 0 : d;
        if (!icon.isNull()) g.drawImage(icon_left + dd, icon_top + dd, icon);
    }
    if (const QString shown = shownCaption(); !shown.isEmpty()) {
        const TColor col = stidx == 4 ? kx_colNo : stidx == 1 ? kx_colOk : stidx == 2 ? kx_colHot : kx_colPrs;
        g.setPen(kxcolor::toQColor(col));
        g.setFont(btfont);
        const QFontMetrics fm(btfont);
        // cap_top is the upper edge of the text, but drawText at a point expects the baseline,
        // hence the ascent.
        g.drawText(QPoint(cap_left + d, cap_top + d + fm.ascent()), shown);
    }
    return bmp;
}

void TKXImgGdiBitBtn::reSet_BakImg() {
    invalidate();
    to_rePaint();
}

void TKXImgGdiBitBtn::reDraw_BkChanged() {
    invalidate();
    if (ctrl_bkgimg)
        to_drawBaseImg();
    else
        reSet_BakImg();
}

void TKXImgGdiBitBtn::setBmpPic_Norm(const QImage& bmpval) { setS_BKNormPic(bmpval); }

void TKXImgGdiBitBtn::do_CalcShapePoints() {
    const int W = width(), H = height(), h2 = H / 2;
    // Outline with cut corners in pixel coordinates, so the last column is W - 1 and the last row
    // H - 1.
    rndtpt_out = QPolygon({QPoint(2, 0), QPoint(W - 3, 0), QPoint(W - 1, 2), QPoint(W - 1, H - 3), QPoint(W - 3, H - 1),
                           QPoint(2, H - 1), QPoint(0, H - 3), QPoint(0, 2)});
    rndtpt_in = QPolygon({QPoint(2, 1), QPoint(W - 3, 1), QPoint(W - 3, 2), QPoint(W - 2, 2), QPoint(W - 2, H - 3),
                          QPoint(W - 3, H - 3), QPoint(W - 3, H - 2), QPoint(2, H - 2), QPoint(2, H - 3),
                          QPoint(1, H - 3), QPoint(1, 2), QPoint(2, 2)});
    // The upper band ends where the lower one starts: a height of 28 gives rows 1 to 13 here, and
    // the next begins at 14.
    grct_gdchg_1 = QRect(1, 1, W - 2, h2 - 1);
    grct_gdchg_2 = QRect(1, h2, W - 2, H - h2 + 1);
    grct_gdchg_3 = grct_gdchg_4 = QRect(1, 1, W - 2, H);
    is_resized = true;
}

// ---- caption and icon layout ----

void TKXImgGdiBitBtn::placeLabel() {
    // Computes positions for the whole caption; elision comes later in shownCaption. The early
    // exits below rely on the zeros set here.
    cap_left = cap_top = icon_left = icon_top = 0;
    const int W = width(), H = height();
    const QFontMetrics fm(btfont);
    const int tw = qBound(0, fm.boundingRect(kx_capstr).width(), W);
    const int th = fm.height();
    // The enabled icon sets the layout for the disabled state too, so both pictures should have
    // the same size.
    const int iw = pic_sok.width(), ih = pic_sok.height();
    const auto clamp0 = [](int v) { return v < 0 ? 0 : v; };
    const bool hasIcon = !pic_sok.isNull();

    if (kx_capstr.isEmpty()) {
        if (hasIcon && kx_ShowIcon) {
            icon_left = clamp0((W - iw) / 2);
            icon_top = clamp0((H - ih) / 2);
            if (kx_icon_alignment == taLeftJustify) icon_left = kx_margin_icon;
            if (kx_icon_alignment == taRightJustify) icon_left = clamp0(W - iw - kx_margin_icon);
        }
        return;
    }
    if (!kx_ShowIcon) {
        cap_left = clamp0((W - tw) / 2);
        cap_top = clamp0((H - th) / 2);
        // The margin counts just while it lies left of the centred place: with text starting at 10
        // when centred, a margin of 6 moves it to 6 and one of 20 changes nothing.
        if (kx_label_alignment == taLeftJustify && kx_margin_text < cap_left) cap_left = kx_margin_text;
        if (kx_label_alignment == taRightJustify) cap_left = clamp0(W - tw - kx_margin_text);
        return;
    }
    if (!hasIcon) return;

    const int G = iw + tw + kx_spacing;
    const int V = ih + th + kx_spacing;
    switch (shimg_layout) {
    case blGlyphLeft:
        cap_top = clamp0((H - th) / 2);
        icon_top = clamp0((H - ih) / 2);
        if (kx_icon_alignment == taLeftJustify) {
            icon_left = (kx_margin_icon >= 0 && kx_margin_icon < W) ? kx_margin_icon : 0;
            if (kx_label_alignment == taRightJustify) {
                cap_left = clamp0(W - tw - kx_margin_text);
            } else {
                const int x = icon_left + iw + kx_margin_text;
                if (x >= W) {
                    // No room is left after the icon; at this position shownCaption finds none
                    // either and returns an empty text.
                    cap_left = W - 1;
                } else if (kx_label_alignment == taLeftJustify) {
                    cap_left = x;
                } else {
                    // Centres the caption between icon and right edge. With W 120, x 30, tw 40 and
                    // text margin 6, u is 56 and the caption starts at 30 - 6 + 28 = 52, which is
                    // 28 from the icon's end at 24 and 28 from the edge.
                    const int u = W - x - tw + kx_margin_text;
                    cap_left = (u < 1) ? x : (u / 2 > kx_margin_text ? x - kx_margin_text + u / 2 : x);
                }
            }
        } else if (G < W) {
            icon_left = clamp0((W - G) / 2);
            cap_left = (W - tw) - (W - iw - tw - kx_spacing) / 2;
        } else {
            // Too narrow for both: icon first, the caption after it (elided).
            icon_left = 0;
            cap_left = std::min(iw + kx_spacing, W);
        }
        break;
    case blGlyphRight:
        cap_top = clamp0((H - th) / 2);
        icon_top = clamp0((H - ih) / 2);
        if (kx_icon_alignment == taRightJustify) {
            icon_left = clamp0(W - iw - kx_margin_icon);
            if (kx_label_alignment == taLeftJustify) {
                cap_left = kx_margin_text <= W ? kx_margin_text : 0;
            } else {
                // Rightmost start that keeps the text margin before the icon: icon at 80, margin 2
                // and text of 40 give 38. Centred text goes halfway between that and the left
                // margin, to 20.
                const int m = clamp0(icon_left - kx_margin_text - tw);
                cap_left = kx_label_alignment == taRightJustify ? m : (m + kx_margin_text) / 2;
            }
        } else if (G < W) {
            cap_left = (W - G) / 2;
            icon_left = clamp0(W - (W - iw - tw - kx_spacing) / 2 - iw);
        } else {
            // Too narrow for both: the icon keeps the right edge, and shownCaption cuts the text
            // off before it.
            cap_left = 0;
            icon_left = clamp0(W - iw);
        }
        break;
    case blGlyphTop:
    case blGlyphBottom: {
        cap_left = kx_label_alignment == taLeftJustify    ? kx_margin_text
                   : kx_label_alignment == taRightJustify ? clamp0(W - tw - kx_margin_text)
                                                          : (W - tw) / 2;
        icon_left = kx_icon_alignment == taLeftJustify    ? kx_margin_icon
                    : kx_icon_alignment == taRightJustify ? clamp0(W - iw - kx_margin_icon)
                                                          : (W - iw) / 2;
        const bool fits = V < H;
        // Space above and below the block. H 60, icon 32, text 14 and spacing 3 give 5: icon on
        // top at 5, caption at 41, the odd pixel going into the gap. If they do not fit, each sits
        // at its own edge and they may overlap.
        const int k = fits ? (H - ih - th - kx_spacing) / 2 : 0;
        if (shimg_layout == blGlyphTop) {
            icon_top = clamp0(k);
            cap_top = clamp0(H - th - k);
        } else {
            cap_top = clamp0(k);
            icon_top = clamp0(H - ih - k);
        }
        break;
    }
    }
}

namespace {

// Room kept free between a caption and the button's edge or its icon.
constexpr int kCaptionEdge = 2;
// Padding on each side of a button sized to its content.
constexpr int kFitPadding = 8;

}  // namespace

void TKXImgGdiBitBtn::set_LabelPos() {
    // Must run first, since shownCaption measures the room from the positions found here.
    placeLabel();
    const QString shown = shownCaption();
    const QFontMetrics fm(btfont);
    // An elided caption is centred again where the whole one was centred.
    const bool stacked = shimg_layout == blGlyphTop || shimg_layout == blGlyphBottom;
    if (shown != kx_capstr && kx_label_alignment == taCenter && (!hasShownIcon() || stacked))
        cap_left = std::max(0, (width() - fm.horizontalAdvance(shown)) / 2);
    const QString tip = shown == kx_capstr ? QString() : platform::plainToolTip(kx_capstr);
    // A tool tip set from outside is kept. autoTip_ remembers the button's own one, so it can be
    // replaced, or cleared once the caption fits again.
    if (toolTip().isEmpty() || toolTip() == autoTip_) {
        setToolTip(tip);
        autoTip_ = tip;
    }
}

QString TKXImgGdiBitBtn::shownCaption() const {
    if (kx_capstr.isEmpty()) return {};
    const QFontMetrics fm(btfont);
    int right = width() - kCaptionEdge;
    // An icon right of the caption ends the room for it.
    if (hasShownIcon() && (shimg_layout == blGlyphLeft || shimg_layout == blGlyphRight) && icon_left > cap_left)
        right = std::min(right, icon_left - kCaptionEdge);
    // On a 120 pixel button a caption at 10 has 118 - 10 = 108 pixels; an icon to its right at 96
    // cuts that to 94 - 10 = 84.
    const int room = right - cap_left;
    if (fm.horizontalAdvance(kx_capstr) <= room) return kx_capstr;
    return room > 0 ? fm.elidedText(kx_capstr, Qt::ElideRight, room) : QString();
}

// Place of the caption at rest; the one pixel shift of the pressed state is not included.
QRect TKXImgGdiBitBtn::captionRect() const {
    const QString shown = shownCaption();
    if (shown.isEmpty()) return {};
    const QFontMetrics fm(btfont);
    return QRect(cap_left, cap_top, fm.horizontalAdvance(shown), fm.height());
}

QRect TKXImgGdiBitBtn::iconRect() const {
    return hasShownIcon() ? QRect(QPoint(icon_left, icon_top), pic_sok.size()) : QRect();
}

int TKXImgGdiBitBtn::fitWidth() const {
    const int tw = kx_capstr.isEmpty() ? 0 : QFontMetrics(btfont).horizontalAdvance(kx_capstr);
    const int iw = hasShownIcon() ? pic_sok.width() : 0;
    const bool stacked = shimg_layout == blGlyphTop || shimg_layout == blGlyphBottom;
    // Side by side, an icon of 16, a caption of 40 and spacing 8 need 64, which the padding below
    // turns into 80. Stacked, the wider of the two decides. The spacing counts just when both are
    // there.
    const int content = stacked ? std::max(iw, tw) : iw + tw + (iw > 0 && tw > 0 ? kx_spacing : 0);
    return content + 2 * std::max(kFitPadding, kCaptionEdge + 1);
}

QSize TKXImgGdiBitBtn::sizeHint() const { return QSize(fitWidth(), height()); }

void TKXImgGdiBitBtn::fitToCaption(int minWidth) { resize(std::max(minWidth, fitWidth()), height()); }

// Makes the font one pixel smaller per round until the whole caption fits or the next step would
// go below minPixelSize; the caption may then still be cut. An empty caption ends the loop at
// once.
void TKXImgGdiBitBtn::fitFontToWidth(int minPixelSize) {
    for (;;) {
        placeLabel();
        if (kx_capstr.isEmpty() || shownCaption() == kx_capstr) break;
        // QFontInfo gives the real pixel size even for a font set in points, whose own pixelSize
        // would be -1.
        const int size = QFontInfo(btfont).pixelSize();
        if (size - 1 < minPixelSize) break;
        btfont.setPixelSize(size - 1);
    }
    invalidate();
    update();
}

// ---- mouse ----

void TKXImgGdiBitBtn::do_MouseEnter() {
    // Noted even while disabled, so that stateNow can choose between hot and normal once the
    // button is enabled again.
    mouseInside_ = true;
    if (!kx_imgenable) return;
    showState(isToggledDown() ? 3 : 2);
}

void TKXImgGdiBitBtn::do_MouseLeave() {
    mouseInside_ = false;
    if (!kx_imgenable) return;
    showState(isToggledDown() ? 3 : 1);
}

void TKXImgGdiBitBtn::do_MouseDown() {
    if (!kx_imgenable) return;
    // Shows the pressed look without touching kx_Down; the toggle waits for Click, after the
    // release.
    now_img = 3;
    to_drawBaseImg(3);
}

void TKXImgGdiBitBtn::do_MouseUp() {
    if (!kx_imgenable) return;
    showState(isToggledDown() ? 3 : 2);
}

void TKXImgGdiBitBtn::do_MidDblClick() {
    if (!kx_imgenable) return;
    // A middle double click counts as a plain click as long as nobody listens to OnDBClick.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TKXImgGdiBitBtn::OnDBClick))) Click();
}

void TKXImgGdiBitBtn::Click() {
    if (kx_AlowDown && kx_imgenable) {
        // Toggled before the signal goes out, so a receiver of OnClick already sees the new state.
        kx_Down = !kx_Down;
        showState(kx_Down ? 3 : 2);
    }
    emit OnClick();
}

// ---- Qt events ----

void TKXImgGdiBitBtn::paintEvent(QPaintEvent*) {
    is_pt_start = true;
    // Rebuilds the image right here, because to_drawBaseImg calls update and would ask for another
    // paint from within this one.
    if (is_fstpnt || is_resized || picture_.size() != size()) {
        is_fstpnt = is_resized = false;
        set_LabelPos();
        invalidate();
        now_img = stateNow();
        const int state = now_img;
        QImage& cached = cache_[state - 1];
        cached = crt_DwDrctBmp(state);
        picture_ = cached;
    }
    if (picture_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void TKXImgGdiBitBtn::resizeEvent(QResizeEvent*) {
    do_CalcShapePoints();
    invalidate();
}

void TKXImgGdiBitBtn::moveEvent(QMoveEvent*) {
    // The part of the background under the button changes with its position, so the next paint has
    // to render again.
    is_resized = true;
    if (ctrl_bkgimg) invalidate();
}

void TKXImgGdiBitBtn::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // Only the button's own switch is its S_Enabled; a panel or window
        // switched off and on again leaves it as it was.
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        // A direct setEnabled from outside is carried over into S_Enabled. When the change came
        // from setS_Enabled or from a parent the values already agree, and a redraw is enough.
        if (own != kx_imgenable) {
            setS_Enabled(own);
        } else {
            invalidate();
            to_drawBaseImg();
        }
    }
    QWidget::changeEvent(event);
}

void TKXImgGdiBitBtn::enterEvent(QEnterEvent*) { do_MouseEnter(); }
void TKXImgGdiBitBtn::leaveEvent(QEvent*) { do_MouseLeave(); }

void TKXImgGdiBitBtn::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) do_MouseDown();
}

void TKXImgGdiBitBtn::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    do_MouseUp();
    // Reads and clears the mark in one step, so just the release that ends a double click is
    // skipped. A left double click thus gives one OnClick, from the first release, and one
    // OnDblClick.
    const bool ofDoubleClick = std::exchange(doubleClickPress_, false);
    // A release outside the button cancels the click.
    if (!ofDoubleClick && rect().contains(event->position().toPoint()) && kx_imgenable) Click();
}

void TKXImgGdiBitBtn::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        // Runs before the signal, so when it falls back to Click, OnClick is sent ahead of
        // OnDBClick.
        do_MidDblClick();
        emit OnDBClick();
    } else if (event->button() == Qt::LeftButton) {
        // It comes in place of the second press.
        do_MouseDown();
        doubleClickPress_ = true;
        if (kx_imgenable) emit OnDblClick();
    }
}
