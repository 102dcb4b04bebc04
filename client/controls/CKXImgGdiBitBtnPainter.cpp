/*
 * Paints the background, border and translucent fills of a skinned button for one visual state, on
 * a QPainter the caller supplies. draw_BtnBkImgWithBoard picks a route from the state number and
 * the button's flags, and the routes lay their fill first and the border lines over it. That order
 * matters because most of the line colours are translucent and blend with what lies below.
 * Polygons and gradient rectangles are read from the button as drawing runs, so they must already
 * match its size. The helpers leave their pen and brush set on the painter.
 */
#include "CKXImgGdiBitBtnPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "CKXImgGdiBitBtn.h"
#include "KXColor.h"

namespace {

using kxcolor::grey;

// The leading byte is the alpha, 0x91 or 145, so the inner line tints the picture below instead of
// covering it.
const QColor kAmber = QColor::fromRgba(0x91FFBE26u);
constexpr int kVeilNormAlpha = 88;
constexpr int kVeilHotAlpha = 128;
constexpr int kCornerAlpha = 128;
constexpr int kGradDefaultStart = 88;
constexpr int kGradDefaultEnd = 168;
constexpr int kPressGradTop = 226;
constexpr int kPressFlat = 238;

// The gradient runs down the height of over while only into is painted, so a fill can show just
// part of a longer ramp. Alphas are clamped to 0..255, since QColor rejects values outside that
// range.
void fillGradient(QPainter& g, const QRect& over, const QRect& into, int a1, int a2) {
    QLinearGradient grad(over.topLeft(), over.bottomLeft());
    grad.setColorAt(0, QColor(255, 255, 255, qBound(0, a1, 255)));
    grad.setColorAt(1, QColor(255, 255, 255, qBound(0, a2, 255)));
    g.fillRect(into, grad);
}

}  // namespace

// Width and height are read once here, so a painter made before a resize goes on drawing at the
// old size.
TKXImgGdiBitBtnPainter::TKXImgGdiBitBtnPainter(const TKXImgGdiBitBtn& btn, QPainter& g)
    : b_(btn), g_(g), W_(btn.width()), H_(btn.height()) {}

bool TKXImgGdiBitBtnPainter::raisedDown(int imgidx) const {
    return imgidx == 3 && b_.isToggledDown() && b_.is_DownRaise;
}

void TKXImgGdiBitBtnPainter::stretch(const QImage& pic) {
    if (!pic.isNull()) g_.drawImage(QRect(0, 0, W_, H_), pic);
}

// Lines are drawn through pixel centres so a 1-pixel pen covers one pixel.
void TKXImgGdiBitBtnPainter::line(int x1, int y1, int x2, int y2, const QColor& col) {
    g_.setPen(QPen(col, 1));
    g_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void TKXImgGdiBitBtnPainter::outline(const QPolygon& poly, const QColor& col) {
    g_.setPen(QPen(col, 1));
    g_.setBrush(Qt::NoBrush);
    g_.drawPolygon(QPolygonF(poly).translated(0.5, 0.5));
}

// Here w and h are distances between line centres, one less than the pixels covered: a button 80
// wide passes 79 and gets its edges in columns 0 and 79.
void TKXImgGdiBitBtnPainter::rectOutline(int x, int y, int w, int h, const QColor& col) {
    g_.setPen(QPen(col, 1));
    g_.setBrush(Qt::NoBrush);
    g_.drawRect(QRectF(x + 0.5, y + 0.5, w, h));
}

// Light top and left lines with dark bottom and right ones look raised; swapped, they look sunken.
// Without rectLines the lines stop short to suit rounded corners: at 80 by 24, pixels (1,1) and
// (78,22) stay undrawn.
void TKXImgGdiBitBtnPainter::bevel(bool raised, bool rectLines, int lightAlpha) {
    const QColor light = grey(lightAlpha, 255), dark = grey(85, 0);
    const QColor& tl = raised ? light : dark;
    const QColor& br = raised ? dark : light;
    const int W = W_, H = H_;
    if (rectLines) {
        line(1, 1, 1, H - 2, tl);
        line(1, 1, W - 3, 1, tl);
        line(W - 2, 1, W - 2, H - 2, br);
        line(W - 2, H - 2, 2, H - 2, br);
    } else {
        line(1, 2, 1, H - 2, tl);
        line(2, 1, W - 3, 1, tl);
        line(W - 2, 2, W - 2, H - 3, br);
        line(W - 3, H - 2, 2, H - 2, br);
    }
}

void TKXImgGdiBitBtnPainter::draw_RndCorners(int greyLevel) {
    const QColor c = grey(kCornerAlpha, greyLevel);
    const int W = W_, H = H_;
    line(1, 0, 0, 1, c);
    line(W - 2, 0, W - 1, 1, c);
    line(W - 1, H - 2, W - 2, H - 1, c);
    line(1, H - 1, 0, H - 2, c);
}

// The tests run from the most specific case to the general one, and the first match wins. A raised
// toggled button is therefore settled before transparent_hot is looked at.
void TKXImgGdiBitBtnPainter::draw_BtnBkImgWithBoard(const QImage& pic, int s) {
    const bool hasPic = !pic.isNull();
    if (raisedDown(s) && !b_.transparent_prs) {
        if (!b_.is_dwboard && !b_.only_hotboard) {
            stretch(pic);
        } else if (!b_.is_bdRndRec) {
            stretch(pic);
            draw_BtnBoardLine(s);
        } else if (hasPic) {
            draw_BtnRndRectBoard(pic, s);
        }
        return;
    }
    if (s == 2 || s == 3) {
        if (b_.transparent_hot) {
            veil(s);
        } else if (b_.only_hotboard) {
            if (!b_.is_bdRndRec) {
                stretch(pic);
                draw_BtnBoardLine(s);
            } else if (hasPic) {
                // Here a null picture draws nothing at all, whereas the is_dwboard route below
                // still draws the border without one.
                draw_BtnRndRectBoard(pic, s);
            }
        } else if (b_.is_dwboard && b_.is_bdRndRec) {
            draw_BtnRndRectBoard(pic, s);
        } else {
            stretch(pic);
            if (b_.is_dwboard) draw_BtnBoardLine(s);
        }
        return;
    }
    // Nothing is painted, so whatever the target already holds shows through. This comes before
    // kx_nmst_transpt, which has no effect on the normal state while kx_bktrspt is set.
    if (s == 1 && b_.kx_bktrspt) return;
    if (s == 1 && b_.kx_nmst_transpt) {
        veil(s);
        return;
    }
    if (b_.is_dwboard && b_.is_bdRndRec) {
        draw_BtnRndRectBoard(pic, s);
    } else {
        stretch(pic);
        if (b_.is_dwboard) draw_BtnBoardLine(s);
    }
}

void TKXImgGdiBitBtnPainter::draw_BtnRndRectBoard(const QImage& pic, int s) {
    if (!pic.isNull()) {
        // In gradient mode the white ramp replaces the picture, which then only decides whether
        // there is a fill. The disabled state keeps its picture.
        if (b_.is_GduChgDraw && s != 4) {
            draw_GduChgBkImg(s);
        } else {
            QPainterPath clip;
            clip.addPolygon(QPolygonF(b_.rndtpt_out));
            clip.closeSubpath();
            g_.save();
            g_.setClipPath(clip);
            g_.drawImage(QRect(0, 0, W_, H_), pic);
            g_.restore();
        }
    }
    if (s == 1 || s == 4) {
        if (s == 1) {
            if (b_.Is_InLine3D)
                bevel(true, false);
            else if (b_.Is_InLineDw)
                outline(b_.rndtpt_in, grey(185, 242));
        }
        outline(b_.rndtpt_out, grey(196, 86));
        draw_RndCorners(86);
    } else if (s == 2 || raisedDown(s)) {
        if (b_.Is_InLine3D)
            bevel(true, false);
        else if (b_.Is_InLineDw)
            outline(b_.rndtpt_in, s == 3 ? grey(85, 255) : kAmber);
        outline(b_.rndtpt_out, grey(196, 66));
        draw_RndCorners(66);
    } else {
        // A toggled button on a transparent background gets a flat grey inner line even when
        // Is_InLine3D is set.
        if (b_.kx_bktrspt && b_.isToggledDown())
            outline(b_.rndtpt_in, grey(145, 188));
        else if (b_.Is_InLine3D)
            bevel(false, false);
        else if (b_.Is_InLineDw)
            outline(b_.rndtpt_in, kAmber);
        outline(b_.rndtpt_out, grey(196, 66));
        draw_RndCorners(66);
    }
}

void TKXImgGdiBitBtnPainter::draw_BtnBoardLine(int s) {
    rectOutline(0, 0, W_ - 1, H_ - 1, grey(255, (s == 1 || s == 4) ? 86 : 66));
    if (b_.Is_InLine3D) {
        if (s == 4) return;
        bevel(s != 3, true);
    } else if (s != 4) {
        rectOutline(1, 1, W_ - 3, H_ - 3, s == 1 ? grey(185, 242) : s == 2 ? kAmber : grey(145, 188));
    }
}

// Lays half-opaque white over the background instead of a picture. With neither border flag set,
// that fill is the whole result.
void TKXImgGdiBitBtnPainter::veil(int s) {
    if (!b_.is_dwboard && !b_.only_hotboard) {
        g_.fillRect(QRect(0, 0, W_, H_), grey(128, 255));
        return;
    }
    if (b_.is_bdRndRec) {
        draw_BtnRndRectBoard_HotTransParent(s);
        return;
    }
    g_.fillRect(QRect(0, 0, W_, H_), grey(128, 255));
    rectOutline(0, 0, W_ - 1, H_ - 1, grey(255, 66));
    // The normal state matches neither test and keeps just the outer outline.
    if (b_.Is_InLine3D) {
        if (s == 2) bevel(true, true);
        if (s == 3) bevel(false, true);
    } else {
        rectOutline(1, 1, W_ - 3, H_ - 3, (b_.kx_bktrspt && b_.isToggledDown()) ? grey(145, 188) : kAmber);
    }
}

void TKXImgGdiBitBtnPainter::draw_BtnRndRectBoard_HotTransParent(int s) {
    if (b_.is_GduChgDraw) {
        // The gradient fills plain rectangles, so it is clipped to the rounded outline; restoring
        // the painter lets the border lines be drawn unclipped.
        g_.save();
        QPainterPath clip;
        clip.addPolygon(QPolygonF(b_.rndtpt_out));
        clip.closeSubpath();
        g_.setClipPath(clip);
        draw_GduChgBkImg(s);
        g_.restore();
    } else {
        g_.setPen(Qt::NoPen);
        g_.setBrush(grey(s == 1 ? kVeilNormAlpha : kVeilHotAlpha, 255));
        g_.drawPolygon(b_.rndtpt_out);
    }
    if (b_.Is_InLine3D) {
        if (s == 2 || raisedDown(s)) {
            bevel(true, false, 185);
            outline(b_.rndtpt_out, grey(255, 86));
        } else if (s == 3) {
            bevel(false, false);
            outline(b_.rndtpt_out, grey(255, 66));
        }
    } else {
        outline(b_.rndtpt_out, grey(255, 66));
        outline(b_.rndtpt_in, (s == 1 && b_.kx_nmst_transpt) ? grey(145, 255) : kAmber);
    }
    draw_RndCorners(86);
}

// Fills only while ctrl_bkgimg is set, and never for the disabled state.
void TKXImgGdiBitBtnPainter::draw_GduChgBkImg(int s) {
    if (!b_.ctrl_bkgimg) return;
    const QRect r0(1, 1, W_ - 2, H_ - 2);
    if (s == 1 || s == 2) {
        const int st = s == 1 ? b_.kx_gdualpha_nm_st : b_.kx_gdualpha_hot_st;
        const int ed = s == 1 ? b_.kx_gdualpha_nm_end : b_.kx_gdualpha_hot_end;
        // One negative alpha, as both are initially, selects the default ramp from 88 at the top
        // to 168 at the bottom, whatever Is_GduDcd says. With 40 and 200 set, Is_GduDcd gives 40
        // at the top and 200 at the bottom; without it the ramp is reversed.
        if (st < 0 || ed < 0)
            fillGradient(g_, r0, r0, kGradDefaultStart, kGradDefaultEnd);
        else if (b_.Is_GduDcd)
            fillGradient(g_, r0, r0, st, ed);
        else
            fillGradient(g_, r0, r0, ed, st);
        return;
    }
    if (s != 3) return;
    // A handler replaces both built-in pressed fills and gets the area inside the one-pixel
    // border. The border is drawn afterwards on the same painter, so the handler must leave clip
    // and transform as it found them.
    if (b_.S_OnGduPrsDraw) {
        b_.S_OnGduPrsDraw(b_, g_, r0);
    } else if (b_.Is_PrsGduDraw) {
        fillGradient(g_, b_.grct_gdchg_3, b_.grct_gdchg_4, kPressGradTop, b_.Alpha_GduStart);
    } else {
        // The ramp ends at the alpha of the flat fill that follows, so the two parts meet without
        // a step in brightness.
        fillGradient(g_, b_.grct_gdchg_1, b_.grct_gdchg_1, b_.Alpha_GduStart, kPressFlat);
        g_.fillRect(b_.grct_gdchg_2, grey(kPressFlat, 255));
    }
}
