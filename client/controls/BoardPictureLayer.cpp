/*
 * Paints a layer's picture into the invalidated rectangles, then lets the paint hook draw over it.
 * The picture is the layer's own, sized by resetPicture, or a borrowed one that takes precedence
 * while set. Code that edits pixels must call changed to have them shown. Mouse events arrive only
 * once setMouseHooks has switched mouse transparency off.
 */
#include "BoardPictureLayer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

void forward(const std::function<void(QMouseEvent&)>& hook, QMouseEvent& event) {
    if (hook) hook(event);
}

}  // namespace

BoardPictureLayer::BoardPictureLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage& BoardPictureLayer::resetPicture(QSize size, const QColor& fill) {
    // A picture of the same size keeps its buffer and is only refilled; negative sizes become
    // zero, which gives a null image.
    if (picture_.size() != size) picture_ = QImage(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    picture_.fill(fill);
    update();
    return picture_;
}

void BoardPictureLayer::changed(const QRect& rect) {
    if (rect.isNull())
        update();
    else
        update(rect);
}

void BoardPictureLayer::setMouseHooks(BoardLayerMouseHooks hooks) {
    hooks_ = std::move(hooks);
    // onPaint is left out on purpose: a layer that only paints must keep letting the mouse
    // through.
    const bool takes = hooks_.onPress || hooks_.onMove || hooks_.onRelease || hooks_.onLeave;
    setAttribute(Qt::WA_TransparentForMouseEvents, !takes);
    setMouseTracking(takes);
}

void BoardPictureLayer::paintEvent(QPaintEvent* event) {
    const QImage& shown = source_ ? *source_ : picture_;
    if (shown.isNull() && !hooks_.onPaint) return;
    QPainter painter(this);
    if (!shown.isNull())
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), shown, r);
    if (hooks_.onPaint) hooks_.onPaint(painter);
}

void BoardPictureLayer::mousePressEvent(QMouseEvent* event) { forward(hooks_.onPress, *event); }
void BoardPictureLayer::mouseMoveEvent(QMouseEvent* event) { forward(hooks_.onMove, *event); }
void BoardPictureLayer::mouseReleaseEvent(QMouseEvent* event) { forward(hooks_.onRelease, *event); }

void BoardPictureLayer::leaveEvent(QEvent*) {
    if (hooks_.onLeave) hooks_.onLeave();
}
