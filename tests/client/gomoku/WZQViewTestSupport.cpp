/*
 * Builds a gomoku board in a shown panel and lets tests drive it with mouse events and judge it by
 * pixel colours. The constructor fills the mixer with pictures, sound markers and texts, then
 * creates the manager and shows the panel. Clicks and hovers go to the top layer at positions
 * taken from the manager's cell rectangles, while the samplers read the visible picture at those
 * same rectangles. The generated pictures are loaded once and shared by later views.
 */
#include "WZQViewTestSupport.h"

#include "client/controls/BoardPictureLayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace wzqview {

namespace {

struct SkinPictures {
    QImage board, black, white;
};

// The first board picture and stone set of the generated libraries, read once.
const SkinPictures& skinPictures() {
    // The images are returned by value, so they outlive the mixer and the host's temporary folder,
    // which both end with this lambda.
    static const SkinPictures pictures = [] {
        ViewHost host;
        const QDir built(QStringLiteral(MBNQ_PROGRAM_FOLDER));
        // The host names its temporary folder as the program folder, so the libraries are linked
        // there before the mixer loads.
        for (const char* library : {"KXGOA.rcc", "KXGOB.rcc"})
            QFile::link(built.filePath(QLatin1String(library)), host.dir.filePath(QLatin1String(library)));
        TKXGoResourceMIX mix(host);
        mix.load_boards();
        mix.load_stones();
        return SkinPictures{mix.get_BoardImg_WZQ(), mix.get_BKStoneImg_WZQ(), mix.get_WTStoneImg_WZQ()};
    }();
    return pictures;
}

}  // namespace

void useGeneratedSkin(TKXGoResourceMIX& mix) {
    const SkinPictures& pictures = skinPictures();
    mix.img_wzq_borad = pictures.board;
    mix.img_wzqst_bk = pictures.black;
    mix.img_wzqst_wt = pictures.white;
}

// The mixer takes the host by reference, so host must stay declared before mix. The manager is
// declared last and is therefore destroyed before the room, panel and mixer it was given.
BoardView::BoardView(const QString& self, QSize panelSize, Skin skin, int mouseDtImg, bool placeForbidden) : mix(host) {
    if (skin == Skin::Generated) {
        useGeneratedSkin(mix);
    } else {
        // Pictures that are present but empty stand for a skin without them.
        mix.img_wzq_borad = QImage();
        mix.img_wzqst_bk = QImage();
        mix.img_wzqst_wt = QImage();
    }
    mix.now_board3d_wzq = 45;
    mix.WAVEHANDLE_GO = QByteArrayLiteral("stone");
    mix.WAVEHANDLE_PASS = QByteArrayLiteral("pass");
    lang.set(QStringLiteral("WZQ_FNOTE"), QStringLiteral("请在提示区内落第二手白子"));
    lang.set(QStringLiteral("WZQ_FNOTE3"), QStringLiteral("请在提示区内落第三手黑子"));
    lang.set(QStringLiteral("WZQ_3CHG"), QStringLiteral("请选择执黑或执白"));
    lang.set(QStringLiteral("WZQ_52NT"), QStringLiteral("黑方请打两个第五手"));
    lang.set(QStringLiteral("WZQ_52NTDEL"), QStringLiteral("白方请去掉一个第五手"));
    panel.resize(panelSize);
    manager = std::make_unique<TKXWZQGmPlyMnger>(&room, &panel, mix,
                                                 TKXWZQShowServices{lang, sound, self, mouseDtImg, placeForbidden});
    panel.show();
    // An unexposed panel only warns; the test carries on.
    if (!QTest::qWaitForWindowExposed(&panel)) qWarning("the board panel was not exposed");
    flush();
}

void BoardView::flush() { QCoreApplication::processEvents(); }

QImage BoardView::screenshot(const QString& name) {
    flush();
    const QImage shot = panel.grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    shot.save(QDir(QStringLiteral(MBNQ_SCREENSHOT_DIR)).filePath(name + QStringLiteral(".png")));
    return shot;
}

QRgb BoardView::at(int x, int y) {
    const QRect cell = manager->Ctrl_Show().cell_Rect(x, y);
    return manager->Ctrl_Show().visible_Picture().pixel(cell.center());
}

QRgb BoardView::atStone(int x, int y) {
    const QRect cell = manager->Ctrl_Show().cell_Rect(x, y);
    // A quarter of the width is used on both axes: a cell 20 wide is sampled 5 left of and 5 below
    // its centre.
    return manager->Ctrl_Show().visible_Picture().pixel(cell.center() + QPoint(-cell.width() / 4, cell.width() / 4));
}

void BoardView::click(int x, int y) {
    const QRect cell = manager->Ctrl_Show().cell_Rect(x, y);
    QTest::mouseClick(&manager->Ctrl_Show().ctl_codlayer(), Qt::LeftButton, {}, cell.center());
}

void BoardView::hover(int x, int y) {
    const QRect cell = manager->Ctrl_Show().cell_Rect(x, y);
    QTest::mouseMove(&manager->Ctrl_Show().ctl_codlayer(), cell.center());
    flush();
}

bool isDark(QRgb p) { return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80; }
bool isLight(QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; }
bool isRed(QRgb p) { return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90; }
// Compares channels with each other, so a blended (200, 110, 110) passes here though isRed rejects
// its green.
bool isReddish(QRgb p) { return qRed(p) > qGreen(p) + 80 && qRed(p) > qBlue(p) + 80; }
bool isBlue(QRgb p) { return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100; }
bool isOrange(QRgb p) { return qRed(p) > 200 && qGreen(p) > 90 && qGreen(p) < 170 && qBlue(p) < 60; }

int countPixels(const QImage& image, const QRect& rect, bool (*test)(QRgb)) {
    int n = 0;
    // Clipping keeps pixel() inside the image; a rectangle wholly outside leaves an empty range
    // and counts 0.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace wzqview
