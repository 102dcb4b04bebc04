/*
 * Prepares what the board view tests run in: a temporary program folder with the piece library
 * linked into it, pictures loaded from that folder, fixed skin settings and a sized panel. A
 * screenshot flushes waiting events before it grabs the panel, so the image shows the latest
 * state. The pixel helpers then count light or dark pixels in such an image.
 */
#include "IChessViewSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace ichess::view {

ChessHost::ChessHost() {
    const QDir built(QStringLiteral(MBNQ_PROGRAM_FOLDER));
    QFile::link(built.filePath(QStringLiteral("KXICS.rcc")), QDir(dir.path()).filePath(QStringLiteral("KXICS.rcc")));
}

// mix is built from host, so host must stay declared ahead of it in the struct, with its library
// linked before load_icres runs.
ChessBoardEnv::ChessBoardEnv(QSize panelSize, bool upright, bool animate) : mix(host) {
    mix.load_icres();
    // Distinct sounds, so a test sees which one played.
    mix.WAVEHANDLE_IC_SEL = "sel";
    mix.WAVEHANDLE_IC_GO = "go";
    mix.WAVEHANDLE_IC_EAT = "eat";
    mix.WAVEHANDLE_IC_CHK = "check";
    mix.IC_IsStone3D = upright;
    mix.IC_StoneMove = animate;
    mix.IC_NowBdImgIdx = 1;
    settings.INFO_ICSKIN_SELSTMV = true;
    settings.INFO_ICSKIN_DWDDSTN = true;
    panel.resize(panelSize);
    panel.setAutoFillBackground(true);
}

void ChessBoardEnv::show() {
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel)) qWarning("the board panel was not exposed");
    flush();
}

void ChessBoardEnv::flush() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage ChessBoardEnv::screenshot(const QString& name) {
    flush();
    const QImage image = panel.grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    image.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    return image;
}

bool isNearlyWhite(QRgb pixel) { return qAlpha(pixel) > 200 && qGray(pixel) > 215; }

bool isNearlyBlack(QRgb pixel) { return qAlpha(pixel) > 200 && qGray(pixel) < 60; }

// The rectangle is clipped to the image, so whatever lies outside counts as nothing.
int countPixels(const QImage& image, const QRect& rect, bool (*test)(QRgb)) {
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    const QRect inside = rect.intersected(plain.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) n += test(plain.pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace ichess::view
