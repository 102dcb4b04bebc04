#include "TKXResourcePictures.h"

#include <QBuffer>
#include <QPainter>

namespace respic {

namespace {

QImage colourTransparent(const QImage& image, QRgb colour) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = colour | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key && qAlpha(line[x]) == 255) line[x] = 0;
        }
    }
    return result;
}

}  // namespace

QImage autoTransparent(const QImage& image) {
    if (image.isNull()) return image;
    return colourTransparent(image, image.pixel(0, image.height() - 1));
}

QList<QImage> cutCells(const QImage& image, int cell, int columns, int count) {
    QList<QImage> cells;
    if (cell <= 0 || columns <= 0 || count <= 0) return cells;
    // The count comes from a file: compare it with what the picture holds
    // before any arithmetic on it.
    const int rowsHeld = image.height() / cell;
    const int acrossHeld = image.width() / cell;
    const qint64 held = acrossHeld >= columns ? qint64(rowsHeld) * columns : (rowsHeld > 0 ? acrossHeld : 0);
    if (count > held) return cells;
    cells.reserve(count);
    for (int j = 0; j < count; ++j) cells.append(image.copy((j % columns) * cell, (j / columns) * cell, cell, cell));
    return cells;
}

QImage onTransparentSquare(const QImage& image, int side) {
    QImage square(side, side, QImage::Format_ARGB32);
    square.fill(Qt::white);
    {
        QPainter painter(&square);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(QRect(0, 0, side, side), image);
    }
    return colourTransparent(square, qRgb(255, 255, 255));
}

QByteArray encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) return QByteArray();
    return bytes;
}

}  // namespace respic
