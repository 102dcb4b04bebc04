/*
 * Shows a picture, optionally with one colour left out, and cuts pieces of it for widgets lying
 * above. Changes to the picture or its flags only schedule a repaint; the keyed copy is built when
 * a transparent picture is next painted. The cutting helpers go through screen coordinates, so
 * source and target need not share a parent.
 */
#include "ImageControl.h"

#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

void ImageControl::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

QImage& ImageControl::resizedPicture(const QColor& fill) {
    picture_ = controls::blankImage(size());
    picture_.fill(fill);
    update();
    return picture_;
}

void ImageControl::setStretch(bool on) {
    if (stretch_ == on) return;
    stretch_ = on;
    update();
}

void ImageControl::setTransparent(bool on) {
    if (transparent_ == on) return;
    transparent_ = on;
    update();
}

const QImage& ImageControl::shownPicture() {
    if (!transparent_ || picture_.isNull()) return picture_;
    // The key colour is the bottom-left pixel, and only exact matches vanish: with 0xFFFF00FF
    // there, a 0xFFFE00FF pixel stays.
    const QRgb corner = picture_.pixel(0, picture_.height() - 1);
    if (qAlpha(corner) != 255) return picture_;
    // The picture may have been painted on since (resizedPicture): its key tells.
    if (keyed_.isNull() || keyedFrom_ != picture_.cacheKey()) {
        keyedFrom_ = picture_.cacheKey();
        keyed_ = picture_.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < keyed_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(keyed_.scanLine(y));
            for (int x = 0; x < keyed_.width(); ++x)
                if (line[x] == corner) line[x] = 0;
        }
    }
    return keyed_;
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    const QImage& shown = shownPicture();
    QPainter p(this);
    if (stretch_)
        p.drawImage(rect(), shown);
    else
        p.drawImage(0, 0, shown);
}

namespace controls {

void setColor(QWidget& widget, const QColor& color, QPalette::ColorRole role) {
    QPalette pal = widget.palette();
    pal.setColor(role, color);
    widget.setPalette(pal);
}

QImage blankImage(QSize size) {
    // Negative sizes are raised to zero, which gives a null image. The fill is needed because a
    // new QImage holds uninitialised pixels.
    QImage img(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage cutUnder(const ImageControl& src, const QWidget& dst) { return cutUnder(src, dst, dst.size()); }

QImage cutUnder(const ImageControl& src, const QWidget& dst, QSize size) {
    return cutAt(src, dst.mapToGlobal(QPoint(0, 0)), size);
}

QImage cutAt(const ImageControl& src, QPoint globalPos, QSize size) {
    QImage out = blankImage(size);
    if (src.picture().isNull() || out.isNull()) return out;
    // With the source at (100, 100) on screen and the target at (130, 120), the cut starts at (30,
    // 20) in the picture.
    const QPoint offset = globalPos - src.mapToGlobal(QPoint(0, 0));
    QPainter p(&out);
    // Source mode copies pixels with their alpha instead of blending them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), src.picture(), QRect(offset, size));
    return out;
}

}  // namespace controls
