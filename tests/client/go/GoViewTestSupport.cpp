/*
 * Builds a working board manager inside a shown panel and lets tests play moves, watch repaints
 * and sample the drawn pixels. A BoardView first fills its resources and message text, then
 * creates the manager and shows the panel. The skin pictures are loaded once and shared by the
 * views. Repaints are queued, so a test calls flush() before it reads what a PaintRecorder has
 * collected.
 */
#include "GoViewTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPaintEvent>
#include <QTest>

#ifndef MBNQ_FAKE_ENGINE
#define MBNQ_FAKE_ENGINE ""
#endif
#ifndef MBNQ_INFLUENCE_ENGINE
#define MBNQ_INFLUENCE_ENGINE ""
#endif

namespace goview {

namespace {

// The first board picture and stone set of the generated libraries, read once.
struct SkinPictures {
    QImage board, black, white;
};

// The static is filled on the first call. The host and its temporary folder are gone when the
// lambda returns, but the pictures are returned by value and remain usable.
const SkinPictures& skinPictures() {
    static const SkinPictures pictures = [] {
        ViewHost host(Engine::None);
        const QDir built(QStringLiteral(MBNQ_PROGRAM_FOLDER));
        // Links the built libraries into the temporary folder, where the host's programFolder()
        // points, instead of copying them.
        for (const char* library : {"KXGOA.rcc", "KXGOB.rcc"})
            QFile::link(built.filePath(QLatin1String(library)), host.dir.filePath(QLatin1String(library)));
        TKXGoResourceMIX mix(host);
        mix.load_boards();
        mix.load_stones();
        return SkinPictures{mix.get_BoardImg(), mix.get_BKStoneImg(), mix.get_WTStoneImg()};
    }();
    return pictures;
}

}  // namespace

ViewHost::ViewHost(Engine engine) {
    const QString engineFile = engine == Engine::Fake        ? QStringLiteral(MBNQ_FAKE_ENGINE)
                               : engine == Engine::Influence ? QStringLiteral(MBNQ_INFLUENCE_ENGINE)
                                                             : QString();
    // Either engine is stored under the same file name, so the choice is made by content alone.
    // With Engine::None the name is empty and the folder gets no library.
    if (!engineFile.isEmpty()) QFile::copy(engineFile, QDir(dir.path()).filePath(QStringLiteral("libNuvrad.so")));
}

PaintRecorder::PaintRecorder(const TKXGoShowLayerCtrl& painter) {
    for (QWidget* layer :
         {&painter.ctl_stones(), &painter.ctl_marks(), &painter.ctl_rctmarks(), &painter.ctl_codlayer()})
        layer->installEventFilter(this);
}

bool PaintRecorder::eventFilter(QObject* watched, QEvent* event) {
    // The regions of all four layers are merged in layer coordinates, so they can be compared with
    // cell_Rect().
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    // The base class returns false, which lets the layer go on to paint itself.
    return QObject::eventFilter(watched, event);
}

BoardView::BoardView(int road, QSize panelSize, Engine engine, int shadow) : host(engine), mix(host) {
    const SkinPictures& skin = skinPictures();
    mix.img_showbg = skin.board;
    mix.img_showbkstone = skin.black;
    mix.img_showwtstone = skin.white;
    mix.now_shadow = shadow;
    mix.now_board3d = 45;
    lang.set(QStringLiteral("MSG_ORBITJUDGE_FAIL"), QStringLiteral("形势判断没有完成"));
    panel.resize(panelSize);
    // The manager is the last member of BoardView and so is destroyed first, before the panel and
    // the resources it was given.
    manager = std::make_unique<TKXGoShowManager>(&panel, mix, road, TKXGoShowServices{lang, boxes, sound});
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel)) qWarning("the board panel was not exposed");
    flush();
}

void BoardView::flush() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage BoardView::screenshot(const QString& name) {
    flush();
    const QImage image = panel.grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    image.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    return image;
}

void playSgf(TKXGoShowManager& manager, const QStringList& points) {
    int colour = gocolour::Black;
    for (const QString& p : points) {
        // Anything but two letters is skipped without changing the colour to play.
        if (p.size() != 2) continue;
        // "pd" becomes column 15, row 3. The colour changes only after an accepted move, so after
        // a refusal the same side plays the next point.
        if (manager.game_StepOne(p[0].unicode() - 'a', p[1].unicode() - 'a', colour) > 0)
            colour = gocolour::opposite(colour);
    }
    manager.Is_BlackTurn = colour == gocolour::Black;
}

// The alpha test matters here: a fully transparent pixel has a grey value of 0 and would otherwise
// count as dark.
bool isDark(QRgb pixel) { return qAlpha(pixel) > 200 && qGray(pixel) < 70; }

bool isLight(QRgb pixel) { return qAlpha(pixel) > 200 && qGray(pixel) > 190; }

bool isRed(QRgb pixel) { return qAlpha(pixel) > 150 && qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

bool isBlue(QRgb pixel) { return qAlpha(pixel) > 150 && qBlue(pixel) > 150 && qRed(pixel) < 90 && qGreen(pixel) < 90; }

int countPixels(const QImage& image, const QRect& rect, bool (*test)(QRgb)) {
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    // Keeps pixel() within the picture. If the rectangle lies wholly outside, the loops don't run
    // and the count is 0.
    const QRect inside = rect.intersected(plain.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) n += test(plain.pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace goview
