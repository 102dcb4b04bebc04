// Background cuts, tiles, panel frames and small control helpers.
#include "CKXGoDrawUtil.h"

#include <QAbstractItemView>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextEdit>

#include "CKXTimeShow.h"
#include "ImageControl.h"

namespace {

constexpr int kFrameFillAlpha = 98;
constexpr int kFrameLineAlpha = 128;
constexpr int kLightVeilAlpha = 208;
constexpr int kFlatVeilFrom = 230;

// The frame fill alpha: none when negative, 98 unless 1..254.
int frameAlpha(int alpval) { return alpval < 0 ? -1 : (alpval >= 1 && alpval <= 254 ? alpval : kFrameFillAlpha); }

// Lists the corners from the top left down the left side and round. With r from 0 to 19 both ways,
// cut 2 and inset 1, the first two points are (3, 1) and (1, 3), so each corner is a short
// diagonal.
QPolygonF octagon(const QRectF& r, int cut, int inset) {
    const qreal l = r.left() + inset, t = r.top() + inset, R = r.right() - inset, B = r.bottom() - inset;
    return QPolygonF({QPointF(l + cut, t), QPointF(l, t + cut), QPointF(l, B - cut), QPointF(l + cut, B),
                      QPointF(R - cut, B), QPointF(R, B - cut), QPointF(R, t + cut), QPointF(R - cut, t)});
}

}  // namespace

// ---- background cuts ----

namespace {

// The veil over a background cut: none for a negative alpha, a vertical
// gradient from white below 230 when asked for, else a flat colour.
void applyVeil(QImage& img, TColor dwcolor, int dw_alpha, int dst_alpha, bool is_linegd) {
    if (dw_alpha < 0 || img.isNull()) return;
    dw_alpha = qMin(dw_alpha, 255);
    QPainter p(&img);
    const QRect all(QPoint(0, 0), img.size());
    // A start alpha of 229 still fades, while 230 gives a flat fill. The gradient's top is white
    // whatever dwcolor is, and dwcolor shows only towards the bottom; the flat fill uses dwcolor
    // throughout and ignores dst_alpha.
    if (is_linegd && dw_alpha < kFlatVeilFrom) {
        QLinearGradient g(all.topLeft(), all.bottomLeft());
        g.setColorAt(0, QColor(255, 255, 255, dw_alpha));
        g.setColorAt(1, kxcolor::toQColor(dwcolor, qBound(0, dst_alpha, 255)));
        p.fillRect(all, g);
    } else {
        p.fillRect(all, kxcolor::toQColor(dwcolor, dw_alpha));
    }
}

}  // namespace

void TKXGoDrawUtil::copy_BakImg_WCol(const ImageControl* srcimg, ImageControl* dstimg, TColor dwcolor, int dw_alpha,
                                     int dst_alpha, bool is_linegd) {
    if (!srcimg || !dstimg) return;
    // The veil goes onto a separate image, so srcimg's own picture is never tinted and can serve
    // as the source for further controls.
    QImage img = controls::cutUnder(*srcimg, *dstimg);
    applyVeil(img, dwcolor, dw_alpha, dst_alpha, is_linegd);
    dstimg->setPicture(std::move(img));
}

void TKXGoDrawUtil::copy_BakImg(const ImageControl* srcimg, ImageControl* dstimg, int dw_alpha, bool is_linegd) {
    copy_BakImg_WCol(srcimg, dstimg, 0xFFFFFF, dw_alpha, 255, is_linegd);
}

void TKXGoDrawUtil::copy_BakImg_WLgt(const ImageControl* srcimg, ImageControl* dstimg) {
    copy_BakImg_WCol(srcimg, dstimg, 0xFFFFFF, kLightVeilAlpha, 255, false);
}

void TKXGoDrawUtil::copy_Img(const ImageControl* srcimg, ImageControl* dstimg) {
    // The whole picture is taken at its own size, without regard to where the two controls lie or
    // how large dstimg is.
    if (srcimg && dstimg) dstimg->setPicture(srcimg->picture().copy());
}

// The overload is chosen by the pointer's static type: a control passed as a plain QWidget pointer
// lands here and gets a new palette background, not a new picture.
void TKXGoDrawUtil::copy_BakImg(const ImageControl* srcimg, QWidget* dstctrl, int dw_alpha, bool is_linegd) {
    if (!srcimg || !dstctrl) return;
    QImage img = controls::cutUnder(*srcimg, *dstctrl);
    applyVeil(img, 0xFFFFFF, dw_alpha, 255, is_linegd);
    QPalette pal = dstctrl->palette();
    // An image brush repeats, so a control that grows after this call shows the cut tiled until
    // the call is made again. The auto-fill flag below is needed because a child widget does not
    // fill its own background by default.
    pal.setBrush(QPalette::Window, QBrush(img));
    dstctrl->setPalette(pal);
    dstctrl->setAutoFillBackground(true);
}

void TKXGoDrawUtil::copy_BakImgToBmp(const ImageControl* srcimg, QImage& dstbmp, int dstwidth, int dstheight,
                                     QPoint ctoripnt, int dw_alpha, bool is_linegd) {
    if (!srcimg) return;
    dstbmp = controls::cutAt(*srcimg, ctoripnt, QSize(dstwidth, dstheight));
    // With dw_alpha 100 and a gradient, the veil runs from 100 at the top to 242 at the bottom, so
    // a trace of the background stays visible there.
    applyVeil(dstbmp, 0xFFFFFF, dw_alpha, 242, is_linegd);
}

// ---- tiles ----

void TKXGoDrawUtil::draw_BakImg(QImage& bk_bmp, const QImage& bk_dwimg) {
    if (bk_bmp.isNull() || bk_dwimg.isNull()) return;
    QPainter p(&bk_bmp);
    const int w = bk_dwimg.width(), h = bk_dwimg.height();
    // Rounds up so that a partial tile covers the remainder: 250 pixels with a 100 pixel tile give
    // (250 + 99) / 100 = 3 columns, and the painter clips the last one.
    const int cols = (bk_bmp.width() + w - 1) / w, rows = (bk_bmp.height() + h - 1) / h;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) p.drawImage(w * c, h * r, bk_dwimg);
}

void TKXGoDrawUtil::draw_BakImg(ImageControl* bk_img, const QImage& bk_bmp) {
    if (!bk_img) return;
    // With a null bk_bmp the tiling returns at once and the control still receives this blank
    // picture in place of its old one.
    QImage img = controls::blankImage(bk_img->size());
    draw_BakImg(img, bk_bmp);
    bk_img->setPicture(std::move(img));
}

void TKXGoDrawUtil::draw_BakImg(ImageControl* bk_img, const QImage& bk_bmp, bool setstch) {
    if (!bk_img) return;
    // Both dimensions must suffice: a 300 by 100 bitmap is tiled on a 200 by 150 control although
    // it is wide enough. A bitmap that passes is copied whole, not cropped to the control.
    if (setstch && !bk_bmp.isNull() && bk_bmp.width() >= bk_img->width() && bk_bmp.height() >= bk_img->height()) {
        bk_img->setPicture(bk_bmp.copy());
        return;
    }
    draw_BakImg(bk_img, bk_bmp);
}

void TKXGoDrawUtil::draw_BakImg(QImage& bk_bmp, const QImage& scrimg, int dswid, int dshgt) {
    if (scrimg.isNull()) return;
    // The result may be larger than asked for, as nothing is cropped. The assignment shares pixels
    // with scrimg until one of them is changed. With a null scrimg, bk_bmp keeps what it held.
    if (scrimg.width() >= dswid && scrimg.height() >= dshgt) {
        bk_bmp = scrimg;
        return;
    }
    bk_bmp = controls::blankImage(QSize(dswid, dshgt));
    draw_BakImg(bk_bmp, scrimg);
}

void TKXGoDrawUtil::draw_BakImg_WMf(ImageControl* dstimg, const ImageControl* mainbak) {
    if (!dstimg) return;
    QImage img = controls::blankImage(dstimg->size());
    // The window colour goes down first, so it shows through transparent parts of the background
    // and stands alone when there is none.
    img.fill(dstimg->palette().color(QPalette::Window));
    if (mainbak && !mainbak->picture().isNull()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(img.rect(), mainbak->picture());
    }
    dstimg->setPicture(std::move(img));
}

void TKXGoDrawUtil::toDraw_GdixToImg(ImageControl* imgctrl, const QImage& dwimg) {
    if (!imgctrl || dwimg.isNull()) return;
    // A picture that already fits is kept as the base, so it shows through the transparent parts
    // of dwimg. A picture of another size is dropped, not scaled.
    QImage img = imgctrl->picture().size() == imgctrl->size() ? imgctrl->picture().copy()
                                                              : controls::blankImage(imgctrl->size());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(img.rect(), dwimg);
    p.end();
    imgctrl->setPicture(std::move(img));
}

// ---- panel frames ----

namespace {

// The control's picture to draw on: a copy when it has the control's size,
// else a blank one of that size.
QImage pictureToDrawOn(const ImageControl& ctrl) {
    return ctrl.picture().size() == ctrl.size() ? ctrl.picture().copy() : controls::blankImage(ctrl.size());
}

}  // namespace

namespace {

// The panel frame through its two outlines: the outer one filled (unless the
// alpha is negative) and outlined dark, the inner one outlined light.
void drawPanelFrame(QImage& target, const QRect& r, const QPolygonF& outer, const QPolygonF& inner, int alphafst,
                    int alphadst, bool todark, bool gradient) {
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = todark ? Qt::black : Qt::white;
    // A negative alpha means outlines only, but just for the flat fill: the gradient is drawn
    // regardless, with its alphas clamped to 0..255. The flat alpha is not clamped here, so
    // callers must pass at most 255.
    if (gradient || alphafst >= 0) {
        p.setPen(Qt::NoPen);
        if (gradient) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            QColor a = base, b = base;
            a.setAlpha(qBound(0, alphafst, 255));
            b.setAlpha(qBound(0, alphadst, 255));
            g.setColorAt(0, a);
            g.setColorAt(1, b);
            p.setBrush(g);
        } else {
            QColor c = base;
            c.setAlpha(alphafst);
            p.setBrush(c);
        }
        p.drawPolygon(outer);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, kFrameLineAlpha), 1));
    // The half pixel shift puts the one pixel line on pixel centres; without it anti-aliasing
    // would smear the line over two rows or columns.
    p.drawPolygon(outer.translated(0.5, 0.5));
    p.setPen(QPen(QColor(255, 255, 255, kFrameLineAlpha), 1));
    p.drawPolygon(inner.translated(0.5, 0.5));
}

}  // namespace

void TKXGoDrawUtil::draw_Image_RecAndMore(QImage& target, const QRect& r, int alphafst, int alphadst, bool todark,
                                          bool gradient) {
    if (target.isNull() || r.width() < 4 || r.height() < 4) return;
    // One is taken off because the corners name pixels, not edges: a 20 pixel wide rectangle at 0
    // gets its right outline on column 19, still inside the image.
    const QRectF rf(r.left(), r.top(), r.width() - 1, r.height() - 1);
    drawPanelFrame(target, r, octagon(rf, 2, 0), octagon(rf, 2, 1), alphafst, alphadst, todark, gradient);
}

void TKXGoDrawUtil::draw_Image_RecAndMore(ImageControl* srcimg, int alpval, bool todark) {
    if (!srcimg) return;
    const int alpha = frameAlpha(alpval);
    QImage img = pictureToDrawOn(*srcimg);
    draw_Image_RecAndMore(img, img.rect(), alpha, alpha, todark, false);
    srcimg->setPicture(std::move(img));
}

void TKXGoDrawUtil::draw_Image_RecAndMore(ImageControl* srcimg, int alphafst, int alphadst, bool todark) {
    if (!srcimg) return;
    // One bad alpha discards both, and the gradient too: 40 and 300 give the flat default fill,
    // not 40 fading to 255.
    if (alphafst < 0 || alphafst > 255 || alphadst < 0 || alphadst > 255) {
        draw_Image_RecAndMore(srcimg, kFrameFillAlpha, todark);
        return;
    }
    QImage img = pictureToDrawOn(*srcimg);
    draw_Image_RecAndMore(img, img.rect(), alphafst, alphadst, todark, true);
    srcimg->setPicture(std::move(img));
}

void TKXGoDrawUtil::draw_Image_RecAndMore(ImageControl* srcimg, const QRect& dstrect, int alpval, bool todark) {
    if (!srcimg) return;
    const int alpha = frameAlpha(alpval);
    QImage img = pictureToDrawOn(*srcimg);
    // dstrect is in picture coordinates; pixels outside it are kept.
    draw_Image_RecAndMore(img, dstrect, alpha, alpha, todark, false);
    srcimg->setPicture(std::move(img));
}

void TKXGoDrawUtil::draw_Image_RecAndMore(ImageControl* srcimg, const QImage& allbk, int alpval, bool todark) {
    if (!srcimg) return;
    QImage img = pictureToDrawOn(*srcimg);
    if (!allbk.isNull() && !img.isNull()) {
        QPainterPath outline;
        // The clip follows the frame's outer outline, so the cut corners keep the pixels they had
        // before.
        outline.addPolygon(octagon(QRectF(0, 0, img.width() - 1, img.height() - 1), 2, 0));
        outline.closeSubpath();
        // This painter must end with the block, because the frame drawing below opens its own on
        // the same image and Qt allows one active painter per image.
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setClipPath(outline);
        p.drawImage(img.rect(), allbk);
    }
    const int alpha = frameAlpha(alpval);
    draw_Image_RecAndMore(img, img.rect(), alpha, alpha, todark, false);
    srcimg->setPicture(std::move(img));
}

void TKXGoDrawUtil::draw_LstVw_RecAndMore(QAbstractItemView* srcimg, int alpval, bool todark) {
    if (!srcimg) return;
    QWidget* view = srcimg->viewport();
    QImage img = controls::blankImage(view->size());
    img.fill(view->palette().color(QPalette::Base));
    const int alpha = frameAlpha(alpval);
    draw_Image_RecAndMore(img, img.rect(), alpha, alpha, todark, false);
    QPalette pal = view->palette();
    // An item view's viewport is filled with the Base role, so the frame goes there and not into
    // Window. The image has the viewport's present size and repeats if the viewport grows, so a
    // resize calls for a new one.
    pal.setBrush(QPalette::Base, QBrush(img));
    view->setPalette(pal);
}

// A bitmap's frame has outlines of its own: their lower corners are cut
// one pixel high on the outer line, and the inner line's bottom runs on the
// outer one's.
void TKXGoDrawUtil::draw_Btmap_RecAndMore(QImage& srcimg, int alpval, bool todark) {
    const qreal W = srcimg.width(), H = srcimg.height();
    if (srcimg.isNull() || W < 6 || H < 6) return;
    // On a 20 by 10 bitmap the outer line ends at column 18 and row 7, which leaves column 19 and
    // rows 8 and 9 untouched.
    const QPolygonF outer(
        {{2, 0}, {0, 2}, {0, H - 4}, {2, H - 3}, {W - 4, H - 3}, {W - 2, H - 4}, {W - 2, 2}, {W - 4, 0}});
    const QPolygonF inner(
        {{3, 1}, {1, 3}, {1, H - 5}, {3, H - 3}, {W - 5, H - 3}, {W - 3, H - 5}, {W - 3, 3}, {W - 5, 1}});
    const int alpha = frameAlpha(alpval);
    drawPanelFrame(srcimg, srcimg.rect(), outer, inner, alpha, alpha, todark, false);
}

void TKXGoDrawUtil::draw_ImgRectBoard(ImageControl* dstimg, TColor dfcolor) {
    if (!dstimg || dstimg->picture().isNull()) return;
    QImage img = dstimg->picture().copy();
    QPainter p(&img);
    p.setPen(kxcolor::toQColor(dfcolor));
    p.setBrush(Qt::NoBrush);
    // A one pixel pen draws a rectangle one pixel larger than its stated size, hence the
    // subtraction to keep the right and bottom lines inside.
    p.drawRect(0, 0, img.width() - 1, img.height() - 1);
    p.end();
    dstimg->setPicture(std::move(img));
}

void TKXGoDrawUtil::draw_Imgage_RDAlpha(QImage& srcimg, int bgx, int bgy, int edx, int edy, int dw_alpha, int dst_alpha,
                                        bool is_linegd, bool iswhitecol) {
    if (srcimg.isNull()) return;
    QPainter p(&srcimg);
    // edx and edy are exclusive, while a QRect built from two points includes both: bgx 10 and edx
    // 30 fill columns 10 to 29.
    const QRect r(QPoint(bgx, bgy), QPoint(edx - 1, edy - 1));
    QColor top = iswhitecol ? Qt::white : Qt::black;
    top.setAlpha(qMin(255, qMax(0, dw_alpha)));
    if (is_linegd && dw_alpha != dst_alpha) {
        QColor bottom = top;
        bottom.setAlpha(qMax(0, qMin(255, dst_alpha)));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.fillRect(r, g);
    } else {
        p.fillRect(r, top);
    }
}

int TKXGoDrawUtil::roundRectRadius(int swid, int arcorval) {
    int r = arcorval;
    // A radius of 30 on a width of 40 exceeds 20 and becomes 19. The floor of 2 comes last and
    // wins on narrow boxes: width 4 with radius 10 gives 1, then 2.
    if (r > swid / 2) r = swid / 2 - 1;
    if (r < 2) r = 2;
    return r;
}

bool TKXGoDrawUtil::doSetPath_RoundRect2(int sx, int sy, int swid, int shgt, QPainterPath* gpathout, int arcorval,
                                         QPainterPath* gpathin) {
    if (!gpathout || swid < 4 || shgt < 4) return false;
    const int r = roundRectRadius(swid, arcorval);
    // Runs clockwise from the left end of the top left corner. Negative sweeps turn clockwise in
    // Qt, each arcTo adds the straight edge leading to its arc, and closing the path supplies the
    // left edge.
    const auto build = [](QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal d) {
        path = QPainterPath();
        path.arcMoveTo(x, y, d, d, 180);
        path.arcTo(x, y, d, d, 180, -90);
        path.arcTo(x + w - d, y, d, d, 90, -90);
        path.arcTo(x + w - d, y + h - d, d, d, 0, -90);
        path.arcTo(x, y + h - d, d, d, 270, -90);
        path.closeSubpath();
    };
    build(*gpathout, sx, sy, swid, shgt, 2 * r);
    // Moving in by 1 and taking 2 off the diameter keeps both corner arcs on the same centre. As
    // the radius is at least 2, the inner diameter never falls below 2.
    if (gpathin) build(*gpathin, sx + 1, sy + 1, swid - 2, shgt - 2, 2 * r - 2);
    return true;
}

// ---- control utilities ----

void TKXGoDrawUtil::Add_RichEdtStr(QTextEdit* redtctrl, const QString& addstr, TColor fcol) {
    if (!redtctrl || addstr.isEmpty()) return;
    // A cursor of its own on the document leaves the user's cursor and selection in the widget
    // alone.
    QTextCursor c(redtctrl->document());
    c.movePosition(QTextCursor::End);
    // Skipped for an empty document, which would otherwise begin with a blank paragraph.
    if (!redtctrl->document()->isEmpty()) c.insertBlock();
    QTextCharFormat fmt;
    fmt.setFontWeight(QFont::Bold);
    fmt.setForeground(kxcolor::toQColor(fcol));
    const qreal base = redtctrl->font().pointSizeF();
    // A font sized in pixels reports a negative point size; the text then keeps the default size.
    if (base > 0) fmt.setFontPointSize(base + 2);
    c.insertText(addstr, fmt);
    redtctrl->verticalScrollBar()->setValue(redtctrl->verticalScrollBar()->maximum());
}

void TKXGoDrawUtil::set_CtrlHor_InCntr(const QWidget* srcctrl, QWidget* dstctrl) {
    if (!srcctrl || !dstctrl) return;
    // Both positions are relative to the parent, so the two controls must share one. With x 100,
    // width 200 and a 50 wide dstctrl, the new x is 100 + 75 = 175.
    dstctrl->move(srcctrl->x() + (srcctrl->width() - dstctrl->width()) / 2, dstctrl->y());
}

void TKXGoDrawUtil::set_CtrlTop_InCntr(const QWidget* srcctrl, QWidget* dstctrl, int dssz) {
    if (!srcctrl || !dstctrl) return;
    // A positive dssz moves the control below the centre, a negative one above it.
    dstctrl->move(dstctrl->x(), srcctrl->y() + (srcctrl->height() - dstctrl->height()) / 2 + dssz);
}

void TKXGoDrawUtil::set_CtrlSzPos_Eq(const QWidget* srcctrl, QWidget* dstctrl) {
    if (srcctrl && dstctrl) dstctrl->setGeometry(srcctrl->geometry());
}

QString TKXGoDrawUtil::get_TimeStringShow(int sectime) { return TKXTimeShow::timeText(sectime, 3); }

KXFont TKXGoDrawUtil::get_SuperBigNumFont(const TKXUiFonts& fonts) {
    KXFont f = fonts.SFT_XBIG;
    // QFontInfo gives the pixel size of the font really used, even for one set in points, where
    // QFont itself would report -1. A size of 20 becomes 23.
    const int px = QFontInfo(f.font).pixelSize();
    f.font.setPixelSize(qMax(1, px + 3));
    f.font.setBold(true);
    f.color = 0x0000A6;
    return f;
}

namespace {

// f is a copy, so forcing bold and white leaves the caller's or the shared font as it was. The
// repaint comes last so that it shows all the settings together.
void styleClock(TKXTimeShow* tmctrl, KXFont f, TColor sup, TColor zero, TColor sfalse, int size) {
    f.font.setBold(true);
    f.color = 0xFFFFFF;
    tmctrl->SColor_TmSup = sup;
    tmctrl->SColor_TmZero = zero;
    tmctrl->SColor_SFalse = sfalse;
    tmctrl->FntCol_Actv = 0xFFFFFF;
    tmctrl->FntCol_DisEnb = 0xFFFFFF;
    tmctrl->setS_TimeSize(size);
    tmctrl->setS_Font(f);
    tmctrl->to_Repaint();
}

KXFont grown(KXFont f, int points) {
    // Only fonts sized in points grow; one sized in pixels comes back unchanged.
    if (f.font.pointSizeF() > 0) f.font.setPointSizeF(f.font.pointSizeF() + points);
    return f;
}

}  // namespace

void TKXGoDrawUtil::set_GameTimeShow(TKXTimeShow* tmctrl, const KXFont* sfnt, const TKXUiFonts& fonts, bool isBlue) {
    if (!tmctrl) return;
    styleClock(tmctrl, sfnt ? *sfnt : fonts.SFT_XBIG, isBlue ? 0x00009F : 0x7C4207, 0x000080, 0x808080, 3);
}

void TKXGoDrawUtil::set_DisCNetTimeShow(TKXTimeShow* tmctrl, const KXFont* sfnt, const TKXUiFonts& fonts) {
    if (!tmctrl) return;
    // All three state colours are the same here, unlike in set_GameTimeShow, and the enlargement
    // also applies to a font passed in by the caller.
    styleClock(tmctrl, grown(sfnt ? *sfnt : fonts.SFT_XBIG, 3), 0x00009F, 0x00009F, 0x00009F, 2);
}

void TKXGoDrawUtil::set_GmRdyTimeShow(TKXTimeShow* tmctrl, const TKXUiFonts& fonts) {
    if (!tmctrl) return;
    styleClock(tmctrl, grown(fonts.SFT_XBIG, 4), 0x00009F, 0x00009F, 0x00009F, 1);
}
