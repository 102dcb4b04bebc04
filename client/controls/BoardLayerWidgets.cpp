/*
 * Draws a borrowed picture in one widget and routes another's painting and mouse events to
 * callbacks. The picture layer lets clicks pass through; the input layer runs whichever hook is
 * set and drops events without one.
 */
#include "BoardLayerWidgets.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

BoardImageLayer::BoardImageLayer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void BoardImageLayer::paintEvent(QPaintEvent* event)
{
    if (!picture_ || picture_->isNull())
        return;
    QPainter painter(this);
    // The same rectangle serves as target and source, so the picture is drawn unscaled from the
    // layer's origin.
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), *picture_, r);
}

BoardInputLayer::BoardInputLayer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void BoardInputLayer::paintEvent(QPaintEvent*)
{
    if (!hooks.paint)
        return;
    QPainter painter(this);
    hooks.paint(painter);
}

void BoardInputLayer::mousePressEvent(QMouseEvent* event)
{
    if (hooks.press)
        hooks.press(*event);
}

void BoardInputLayer::mouseMoveEvent(QMouseEvent* event)
{
    if (hooks.move)
        hooks.move(*event);
}

void BoardInputLayer::mouseReleaseEvent(QMouseEvent* event)
{
    if (hooks.release)
        hooks.release(*event);
}

void BoardInputLayer::leaveEvent(QEvent*)
{
    if (hooks.leave)
        hooks.leave();
}
