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

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    if (stretch_)
        p.drawImage(rect(), picture_);
    else
        p.drawImage(0, 0, picture_);
}

namespace controls {

void setColor(QWidget& widget, const QColor& color, QPalette::ColorRole role) {
    QPalette pal = widget.palette();
    pal.setColor(role, color);
    widget.setPalette(pal);
}

QImage blankImage(QSize size) {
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
    const QPoint offset = globalPos - src.mapToGlobal(QPoint(0, 0));
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), src.picture(), QRect(offset, size));
    return out;
}

}  // namespace controls
