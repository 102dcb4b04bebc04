/*
 * Builds the fixture the board tests share: a temporary program folder linked to the built
 * resource libraries, a mixer loaded from it, and a manager painting into a panel that is really
 * shown. The folder has to be filled before the mixer loads, and the mixer set up before the
 * manager takes it, which the member order and the constructors ensure. Pending events are run
 * before a grab, so a picture holds what the layers last invalidated.
 */
#include "CCViewTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace ccview {

ViewHost::ViewHost() {
    const QDir built(QStringLiteral(MBNQ_PROGRAM_FOLDER));
    for (const char* library : {"KXGOA.rcc", "KXCCS.rcc"})
        QFile::link(built.filePath(QLatin1String(library)), dir.filePath(QLatin1String(library)));
}

SkinnedMix::SkinnedMix() : mix(host) {
    mix.load_boards();
    mix.load_ccres();
    mix.CC_NowBdImgIdx = 0;
    mix.CC_NowStImgIdx = 0;
    mix.CC_Board3D = 45;
    mix.WAVEHANDLE_CC_SEL = kSoundSel;
    mix.WAVEHANDLE_CC_GO = kSoundGo;
    mix.WAVEHANDLE_CC_EAT = kSoundEat;
    mix.WAVEHANDLE_CC_CHK = kSoundChk;
}

CCBoardView::CCBoardView(QSize panelSize, bool smallBoard, int shadow) {
    // Has to come before the manager is built, so that its first painting already uses this shadow
    // value.
    skin.mix.CC_NowShaDow = shadow;
    panel.resize(panelSize);
    manager = std::make_unique<cchess::TKXCCShowManagerInterface>(&panel, skin.mix, lang, sound, smallBoard);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel)) qWarning("the board panel was not exposed");
    flush();
}

void CCBoardView::flush() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage CCBoardView::screenshot(const QString& name) {
    flush();
    const QImage image = panel.grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    image.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    return image;
}

QPoint CCBoardView::centre(QPoint screenSquare) const {
    return manager->paint_ctrl().cell_Rect(screenSquare.x(), screenSquare.y()).center();
}

bool isBlue(QRgb pixel) { return qAlpha(pixel) > 150 && qBlue(pixel) > 150 && qRed(pixel) < 90 && qGreen(pixel) < 90; }

bool isDarkRed(QRgb pixel) {
    return qAlpha(pixel) > 150 && qRed(pixel) > 60 && qRed(pixel) < 130 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

bool isRedInk(QRgb pixel) {
    return qAlpha(pixel) > 150 && qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// Clipping to the picture first keeps pixel() from being asked outside it. QRect's bottom and
// right name the last row and column inside, hence the <= in both loops.
int countPixels(const QImage& image, const QRect& rect, bool (*test)(QRgb)) {
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    const QRect inside = rect.intersected(plain.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) n += test(plain.pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace ccview
