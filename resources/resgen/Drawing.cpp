/*
 * Draws game pictures with QPainter and computes short sounds from a few integers, with no random
 * source, so equal arguments give equal results as long as the fonts are the same. A number is
 * spread by multiplication and remainder over hue, shape or pitch, which makes neighbouring
 * numbers differ. The functions share no state but build on one another: a tile is a button face
 * with a mark, a draughts piece a stone with or without a ring. Drawing text and chess symbols
 * needs a running QGuiApplication.
 */
#include "Drawing.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>

#include <cmath>

namespace resgen {
namespace {

// QImage leaves new pixels uninitialised, so the fill must come before painting, or the places a
// shape leaves uncovered would hold arbitrary data.
QImage transparentImage(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void drawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour, qreal size) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(int(size));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

void putLe(QByteArray& out, quint32 v, int bytes) {
    for (int k = 0; k < bytes; ++k) out.append(char((v >> (8 * k)) & 0xFF));
}

}  // namespace

// 47 shares no factor with 360, so hues repeat only after 360 numbers. For n = 10 the hue is 470 %
// 360 = 110, the saturation 190 and the value 170. n has to be zero or more, as a negative
// remainder is no valid hue.
QColor colourOf(int n) { return QColor::fromHsv((n * 47) % 360, 150 + (n * 13) % 90, 170 + (n * 7) % 70); }

QImage tile(int w, int h, int n, int state) {
    QImage image = buttonFace(w, h, n, state);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A mark of its own: a polygon with 3 + n % 5 corners.
    const int corners = 3 + n % 5;
    const QPointF centre(w / 2.0, h / 2.0);
    const qreal r = qMin(w, h) / 4.0;
    QPolygonF shape;
    for (int k = 0; k < corners; ++k) {
        // Starting a quarter turn back puts the first corner at the top, since y grows downwards.
        const qreal a = 2 * M_PI * k / corners - M_PI / 2;
        shape << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    painter.setBrush(QColor(255, 255, 255, 190));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(shape);
    return image;
}

QImage buttonFace(int w, int h, int n, int state) {
    QImage image = transparentImage(w, h);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor base = colourOf(n);
    // State 3 replaces the colour, so disabled faces are the same grey for every n; a state
    // outside 1 to 3 keeps the normal colour.
    if (state == 1)
        base = base.lighter(125);
    else if (state == 2)
        base = base.darker(130);
    else if (state == 3)
        base = QColor(170, 170, 170);
    QLinearGradient shade(0, 0, 0, h);
    shade.setColorAt(0, base.lighter(140));
    shade.setColorAt(1, base.darker(120));
    painter.setBrush(shade);
    painter.setPen(QPen(base.darker(160), 1));
    const qreal radius = qMin(w, h) / 5.0;
    // The half-pixel inset centres the one pixel pen inside the image, so the outline is not cut
    // at the edges.
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
    return image;
}

QImage board(int w, int h, int n) {
    QImage image(w, h, QImage::Format_RGB32);
    const QColor wood = QColor::fromHsv(28 + (n * 5) % 20, 90 + (n * 17) % 90, 200 + (n * 11) % 50);
    image.fill(wood);
    QPainter painter(&image);
    for (int y = 0; y < h; y += 3) {
        // Two sines of different length give an uneven grain. v stays within -28 and 28, so the
        // darkening factor is 100 to 128; its remainder keeps the sign, so lines tilt up or down
        // by at most 3 pixels.
        const int v = int(18 * std::sin(y * 0.07 + n) + 10 * std::sin(y * 0.013 * (n + 1)));
        painter.setPen(wood.darker(100 + qAbs(v)));
        painter.drawLine(0, y, w, y + (v % 4));
    }
    return image;
}

QImage backdrop(int w, int h, int n) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, w, h);
    sky.setColorAt(0, colourOf(n).lighter(150));
    sky.setColorAt(1, colourOf(n + 3).darker(110));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 2));
    // A line runs left by h on its way down, so the starts must go on past the width or the lower
    // right would stay bare. At 800 x 600 the last line starts at x = 1392 and ends at 792.
    for (int k = 0; k < w + h; k += 24) painter.drawLine(k, 0, k - h, h);
    return image;
}

QImage backgroundTile(int side, int n) {
    const QColor base = QColor::fromHsv((n * 47) % 360, 28, 238);
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(base);
    QPainter painter(&image);
    painter.setPen(QPen(base.darker(106), 1));
    // Lines x - y = k * step; step divides side, so opposite edges meet.
    const int step = qMax(1, side / 8);
    // With side 64 the step is 8: line k = 8 leaves the right edge at y = 55, and line k = -56
    // carries it on in the next tile at x = 0, y = 56. A step of at least 1 keeps the loop moving
    // on sides below 8.
    for (int k = -side; k < side; k += step) painter.drawLine(k, 0, k + side - 1, side - 1);
    return image;
}

QImage stone(int side, bool black, int set) {
    QImage image = transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal r = side / 2.0 - 1;
    QRadialGradient glow(side * 0.38, side * 0.34, r * 1.3);
    const QColor tint = colourOf(set);
    if (black) {
        glow.setColorAt(0, QColor(110, 110, 110).lighter(100 + set * 3));
        glow.setColorAt(1, QColor(10, 10, 10));
    } else {
        glow.setColorAt(0, Qt::white);
        glow.setColorAt(1, QColor(200, 200, 200).darker(100 + set % 3 * 5));
    }
    painter.setBrush(glow);
    painter.setPen(QPen(set % 2 ? tint.darker(150) : QColor(0, 0, 0, 90), 1));
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), r, r);
    return image;
}

QImage ccPiece(int side, int i, int set) {
    static const QString names = QStringLiteral("帥仕相傌俥炮兵將士象馬車砲卒");
    QImage image = transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = i < 7 ? QColor(190, 20, 20) : QColor(20, 20, 20);
    // From set 7 on the saturation would pass QColor's limit of 255 (60 + 210 = 270), so sets have
    // to stay within 0 to 6.
    painter.setBrush(QColor::fromHsv(35, 60 + set * 30, 235));
    painter.setPen(QPen(ink, 2));
    painter.drawEllipse(QRectF(1.5, 1.5, side - 3, side - 3));
    painter.drawEllipse(QRectF(5, 5, side - 10, side - 10));
    drawCentredText(painter, QRectF(0, 0, side, side), names.mid(i % 14, 1), ink, side * 0.5);
    return image;
}

namespace {

// The glyph is laid out from the baseline and then moved by the middle of its bounding box, which
// centres the visible outline whatever margins the font has.
QPainterPath chessGlyph(const QFont& font, char16_t glyph, int side) {
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(glyph)));
    // Overlapping outlines of one glyph stay filled.
    path.setFillRule(Qt::WindingFill);
    const QRectF bounds = path.boundingRect();
    path.translate(side / 2.0 - bounds.center().x(), side / 2.0 - bounds.center().y());
    return path;
}

// The outer contours of a glyph: its silhouette without the holes.
QPainterPath silhouette(const QPainterPath& path) {
    const QList<QPolygonF> contours = path.toSubpathPolygons();
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    for (const QPolygonF& contour : contours) {
        const QRectF box = contour.boundingRect();
        bool inner = false;
        for (const QPolygonF& other : contours) {
            const QRectF around = other.boundingRect();
            // A contour counts as a hole when its box lies inside another contour's box. A
            // rectangle contains itself, so the inequality keeps a contour from ruling itself out;
            // contours with equal boxes both stay.
            inner = inner || (around != box && around.contains(box));
        }
        if (!inner) body.addPolygon(contour);
    }
    return body;
}

}  // namespace

QImage icPiece(int side, int i, int set, bool solid) {
    // King, queen, bishop, knight, rook, pawn: the order of the piece sets;
    // the outline symbols draw white pieces, the filled ones black pieces.
    static const char16_t outline[] = u"\u2654\u2655\u2657\u2658\u2656\u2659";
    static const char16_t filled[] = u"\u265A\u265B\u265D\u265E\u265C\u265F";
    QImage image = transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool white = i < 6;
    if (solid) {
        QRadialGradient base(side / 2.0, side * 0.8, side / 2.0);
        base.setColorAt(0, QColor(0, 0, 0, 80));
        base.setColorAt(1, Qt::transparent);
        painter.fillRect(image.rect(), base);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(side * 0.8));
    if (white) {
        // The body is filled first and the lines go over it; the outline symbol alone would leave
        // its inside transparent. The remainder picks the symbol: i = 2 takes U+2657, the bishop,
        // and i = 4 takes U+2656, the rook.
        const QPainterPath lines = chessGlyph(font, outline[i % 6], side);
        painter.fillPath(silhouette(lines), QColor(250, 248, 240).darker(100 + set * 4));
        painter.fillPath(lines, QColor(30, 30, 30));
    } else {
        // A light rim under a dark body: the glyph's inner lines stay light.
        const QPainterPath path = chessGlyph(font, filled[i % 6], side);
        // The stroke is centred on the outline and the fill then covers its inner half. On side 56
        // the pen is 3.3 wide, which leaves a rim of about 1.65 pixels.
        painter.strokePath(path,
                           QPen(QColor(210, 210, 210), side / 20.0 + 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(path, QColor(30, 30, 30).lighter(100 + set * 20));
    }
    return image;
}

QImage pieceShadow(int side) {
    QImage image = transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(side / 2.0, side * 0.86, side * 0.42);
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QRectF(side * 0.1, side * 0.74, side * 0.8, side * 0.22));
    return image;
}

QImage pdPiece(int side, int i, int set) {
    QImage image = stone(side, i >= 2, set);
    if (i % 2 == 1) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(220, 170, 20), side / 12.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(side / 2.0, side / 2.0), side / 4.5, side / 4.5);
    }
    return image;
}

QImage face(int side, int n, int frame) {
    QImage image = transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv((n * 37) % 60 + 30, 200, 250));
    painter.setPen(QPen(QColor(120, 80, 0), 1));
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    painter.setBrush(Qt::black);
    const qreal eye = side / 10.0;
    const qreal blink = frame % 2 ? eye / 3 : eye;
    painter.drawEllipse(QPointF(side * 0.35, side * 0.4), eye, blink);
    painter.drawEllipse(QPointF(side * 0.65, side * 0.4), eye, blink);
    painter.setBrush(Qt::NoBrush);
    const int mood = n % 3;
    const QRectF mouth(side * 0.3, side * (mood == 0 ? 0.45 : 0.6), side * 0.4, side * 0.25);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. Mood 0
    // runs from 180 through the bottom, a smile; mood 2 from 0 over the top, a frown; mood 1 has
    // span 0 and gets the straight line below.
    painter.drawArc(mouth, mood == 2 ? 0 : 180 * 16, mood == 1 ? 0 : 180 * 16);
    if (mood == 1) painter.drawLine(mouth.topLeft(), mouth.topRight());
    return image;
}

QImage mark(int side, int n) {
    QImage image = transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = colourOf(n);
    switch (n % 3) {
    case 0:
        painter.setPen(QPen(colour, side / 10.0));
        painter.drawEllipse(QRectF(side * 0.15, side * 0.15, side * 0.7, side * 0.7));
        break;
    case 1:
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(side / 2.0, side / 2.0), side / 6.0, side / 6.0);
        break;
    default:
        painter.setPen(QPen(colour, side / 12.0));
        painter.drawRect(QRectF(side * 0.05, side * 0.05, side * 0.9, side * 0.9));
        break;
    }
    return image;
}

QImage cursorPicture(int kind) {
    if (kind < 2) return stone(32, kind == 0, 0).scaled(32, 32);
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(16, 4, 16, 28);
    painter.drawLine(4, 16, 28, 16);
    painter.drawEllipse(QPointF(16, 16), 7, 7);
    return image;
}

QByteArray wave(int n) {
    constexpr int kRate = 11025;
    // The length is 0.2 to 0.3 s; n = 6000 gives 88200 / 40 = 2205 samples. The sound depends on n
    // % 5, n % 24 and n % 2 alone, so numbers 120 apart, or a multiple of it like 7021 and 7501,
    // sound the same.
    const int samples = kRate * (8 + n % 5) / 40;
    const double f0 = 330.0 * std::pow(2.0, (n % 24) / 12.0);
    const double f1 = n % 2 ? f0 * 1.5 : f0 * 0.75;
    QByteArray data;
    data.reserve(samples * 2);
    for (int k = 0; k < samples; ++k) {
        const double t = double(k) / kRate;
        // The first 40 samples rise from zero, which avoids a click, and the exponential falls to
        // about 0.25 percent at the end.
        const double envelope = std::exp(-6.0 * k / samples) * std::min(1.0, k / 40.0);
        // The phase is f * t while f itself moves, so the heard pitch travels twice as far as f:
        // with f1 at 1.5 f0 it ends near 2 f0, an octave up, and with 0.75 f0 near half of f0.
        const double f = f0 + (f1 - f0) * k / samples;
        const auto v = qint16(9000 * envelope * std::sin(2 * M_PI * f * t));
        putLe(data, quint16(v), 2);
    }
    QByteArray out("RIFF");
    // The size counts what follows it: 4 for WAVE, 24 for the format chunk, 8 for the data header,
    // then the samples. 2205 samples make 4410 bytes and a size of 4446.
    putLe(out, quint32(36 + data.size()), 4);
    out.append("WAVEfmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, kRate, 4);
    putLe(out, kRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.append("data");
    putLe(out, quint32(data.size()), 4);
    out.append(data);
    return out;
}

}  // namespace resgen
