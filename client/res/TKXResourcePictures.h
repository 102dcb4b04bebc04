#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Small picture operations of the resource mixer.
namespace respic {

// A copy in which every pixel of the bottom-left pixel's colour is
// transparent (a bitmap's automatic transparent colour).
QImage autoTransparent(const QImage& image);

// count cells of cell x cell pixels, row by row with columns cells a row;
// empty when the picture is too small to hold them.
QList<QImage> cutCells(const QImage& image, int cell, int columns, int count);

// The picture drawn smoothly into a side x side square on white, the white
// then made transparent.
QImage onTransparentSquare(const QImage& image, int side);

// The picture encoded in format ("PNG", "BMP"); empty on failure.
QByteArray encode(const QImage& image, const char* format);

}  // namespace respic
