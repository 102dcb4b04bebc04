/*
 * Builds what a board view needs in tests: pictures and sounds loaded once, services, a shown
 * panel and simulated presses. Squares become pixels through the board's own painter, so presses
 * follow the current cell size.
 */
#include "DraughtsViewSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace pdview {

const TKXGoResourceMIX& generatedMix() {
    // Built before mix, which is constructed on it, and so destroyed after it. Its temporary
    // folder serves as the program folder, which is why the resource libraries are linked into it
    // before loading.
    static ViewHost host;
    static const std::unique_ptr<TKXGoResourceMIX> mix = [] {
        const QDir built(QStringLiteral(MBNQ_PROGRAM_FOLDER));
        for (const char* library : {"KXICS.rcc", "KXPD.rcc", "KXGOC.rcc", "KXGOD.rcc"})
            QFile::link(built.filePath(QLatin1String(library)), host.dir.filePath(QLatin1String(library)));
        auto m = std::make_unique<TKXGoResourceMIX>(host);
        m->load_icres();
        m->load_pdres();
        m->load_sounds();
        m->PD_NowBDIdx = 0;
        m->PD_NowStIdx = 0;
        return m;
    }();
    return *mix;
}

ViewServices::ViewServices(bool animate) {
    paint.animate = animate;
    paint.shadow = 2;
    paint.codFont.setPixelSize(12);
    lang.set(QStringLiteral("ERR_SGFERROR"), QStringLiteral("棋谱文件有错误"));
    lang.set(QStringLiteral("CGR_PD_WTEMPTY"), QStringLiteral("白方棋子已被吃光"));
    lang.set(QStringLiteral("CGR_PD_BKEMPTY"), QStringLiteral("黑方棋子已被吃光"));
}

draughts::TKXPDShowServices ViewServices::services() {
    return draughts::TKXPDShowServices{generatedMix(),       lang,      names, sound, boxes, paint,
                                       QStringLiteral("me"), QString(), {}};
}

std::unique_ptr<QWidget> shownPanel(QSize size) {
    auto panel = std::make_unique<QWidget>();
    panel->resize(size);
    panel->show();
    if (!QTest::qWaitForWindowExposed(panel.get())) qWarning("the board panel was not exposed");
    return panel;
}

void flush() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage screenshot(QWidget& panel, const QString& name) {
    // Delivers pending events first, so that the picture shows the state after the last call.
    flush();
    const QImage image = panel.grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    image.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    return image;
}

QPoint cellCentre(const draughts::TKXPDPaintCtrl& painter, qint32 square) {
    const qint32 u = painter.unitSize();
    // cellPixel gives the cell's corner; half a unit on both axes leads to its middle.
    return painter.cellPixel(draughts::get_PdSpsPt(square)) + QPoint(u / 2, u / 2);
}

void press(draughts::TKXPDSMngItfc& mng, qint32 square, Qt::MouseButton button) {
    // Sends both press and release to the mouse layer, at a point in that layer's coordinates.
    QTest::mouseClick(&mng.painter().mouseLayer(), button, Qt::NoModifier, cellCentre(mng.painter(), square));
}

}  // namespace pdview
