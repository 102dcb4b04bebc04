/*
 * Paints a general's disc on a transparent square pixmap, with ink and character both chosen by
 * the side flag.
 */
#include "CKXCCSeatPiece.h"

#include <QPainter>

QPixmap seatPiece(bool red, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = red ? QColor(190, 20, 20) : QColor(20, 20, 20);
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(QColor(245, 225, 180));
    // Inset by one pixel so that the 1.5-wide ring is not cut off: size 40 gives a 38-wide
    // ellipse.
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    QFont font = painter.font();
    font.setPixelSize(size * 3 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, red ? QStringLiteral("帥") : QStringLiteral("將"));
    return pixmap;
}
