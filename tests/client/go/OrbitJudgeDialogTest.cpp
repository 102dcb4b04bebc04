// The territory-estimate window: scores, captures and the lead, filled from
// the engine's estimate through the board manager, never from a failed one.
#include "CDialogOrbitJudgeShow.h"
#include "GoViewTestSupport.h"
#include "client/controls/TKXUiContext.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace orbit_judge_dialog_test {

using namespace goview;

namespace {

// A size in pixels keeps the text widths independent of the screen's resolution, which matters to
// the check that each label's text fits its width. The font has to cover the Chinese captions.
TKXUiFonts chineseFonts() {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(13);
    return {{font, 0}, {font, 0}, {font, 0}};
}

// Bundles the dialog with the texts and the context it is built from, so that each test starts
// from a fresh window.
struct Dialog {
    Dialog()
        : lang({{QStringLiteral("CAP_ORBITJUDGE"), QStringLiteral("形势判断")},
                {QStringLiteral("CAP_BLACK"), QStringLiteral("黑")},
                {QStringLiteral("CAP_WHITE"), QStringLiteral("白")},
                {QStringLiteral("HINT_ORBITSCR"), QStringLiteral("目数")},
                {QStringLiteral("CAP_STONEDEADS"), QStringLiteral("提子")},
                {QStringLiteral("CAP_CLOSE"), QStringLiteral("关闭")},
                {QStringLiteral("MSG_BLACKPRE"), QStringLiteral("黑棋领先")},
                {QStringLiteral("MSG_WHITEPRE"), QStringLiteral("白棋领先")},
                {QStringLiteral("MSG_GAMEOVERJPN"), QStringLiteral("目")}}),
          ctx{lang, chineseFonts(), {}, {}, {}, spfdws_stretch, {}, 0},
          dialog(ctx) {}
    // Members are built in the order declared here: ctx takes lang and dialog takes ctx. Moving
    // one would hand over an object that is not constructed yet.
    platform::MapLanguageTexts lang;
    TKXUiContext ctx;
    TDialogOrbitJudgeShow dialog;
};

}  // namespace

TEST(OrbitJudgeDialog, ShowsScoresCapturesAndTheLead) {
    Dialog d;
    TDialogOrbitJudgeShow& dialog = d.dialog;
    EXPECT_EQ(dialog.Label_BKSC->text(), QStringLiteral("0"));
    EXPECT_TRUE(dialog.Shp_Res->text().isEmpty());
    const struct {
        int bksc, wtsc, bkdead, wtdead;
        const char* lead;
    } rows[] = {
        {45, 36, 3, 4, "黑棋领先 : 9  目"},
        {36, 45, 0, 0, "白棋领先 : 9  目"},
        {40, 40, 1, 1, "白棋领先 : 0  目"},  // a tie reads as a white lead
    };
    for (const auto& row : rows) {
        // 99 and 98 differ from each expected text, so they would be noticed if they reached one
        // of the checked labels.
        dialog.set_OrbitInfo(row.bksc, row.wtsc, 99, 98, row.bkdead, row.wtdead);
        EXPECT_EQ(dialog.Label_BKSC->text(), QString::number(row.bksc));
        EXPECT_EQ(dialog.Label_WTSC->text(), QString::number(row.wtsc));
        // The captures are crossed over: with 3 black and 4 white stones dead, black's label shows
        // 4 and white's shows 3.
        EXPECT_EQ(dialog.Label_BKDead->text(), QString::number(row.wtdead)) << "white stones black captured";
        EXPECT_EQ(dialog.Label_WTDead->text(), QString::number(row.bkdead));
        EXPECT_EQ(dialog.Shp_Res->text(), QString::fromUtf8(row.lead));
    }
    // Every text fits its control.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
}

TEST(OrbitJudgeDialog, FilledFromTheEngineNeverFromAFailure) {
    BoardView view(9, {520, 500}, Engine::Fake);
    Dialog d;
    TDialogOrbitJudgeShow& dialog = d.dialog;
    // The stand-in engine answers the stones as owners and the last point as white's.
    view.manager->add_BoardStone(0, 0, gocolour::Black);
    view.manager->add_BoardStone(3, 3, gocolour::White);
    ASSERT_TRUE(dialog.show_OrbitOf(*view.manager));
    // The two stones add nothing to the scores. Only the last point counts, so white leads by 1 -
    // 0 = 1.
    EXPECT_EQ(dialog.Label_BKSC->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.Label_WTSC->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.Shp_Res->text(), QStringLiteral("白棋领先 : 1  目"));

    // The engine gone: the user is told, the dialog keeps what it showed.
    view.mix.file_path = view.host.dir.filePath(QStringLiteral("nowhere"));
    // 7 and 2 differ from the estimate shown before, so a failed call that still wrote scores
    // would be noticed.
    dialog.set_OrbitInfo(7, 2, 0, 0, 0, 0);
    EXPECT_FALSE(dialog.show_OrbitOf(*view.manager));
    EXPECT_EQ(dialog.Label_BKSC->text(), QStringLiteral("7"));
    // One message in total also means that the successful estimate above raised none.
    EXPECT_EQ(view.boxes.asked.size(), 1);
}

TEST(OrbitJudgeDialog, ClosingTellsTheRoomOnce) {
    QWidget room;
    room.resize(800, 600);
    Dialog d;
    // The spy is attached before the window is placed and shown, so a signal sent too early would
    // be counted as well.
    QSignalSpy closed(&d.dialog, &TDialogOrbitJudgeShow::orbitClosed);
    d.dialog.set_OrbitInfo(52, 47, 0, 0, 2, 5);
    d.dialog.place_InRoom(room);
    // The dialog is 233 by 190 and sits 2 pixels from the room's right edge, centred vertically: x
    // = 565 and y = 205 inside the room. It is compared in screen coordinates because the dialog
    // is a window of its own.
    EXPECT_EQ(d.dialog.pos(), room.mapToGlobal(QPoint(800 - 233 - 2, (600 - 190) / 2)));
    d.dialog.show();
    // Lets the pending show and paint events run before the picture is taken.
    QApplication::processEvents();
    const QImage shot = d.dialog.grab().toImage();
    // QImage::save does not create directories.
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/go_orbit_judge_dialog.png"));
    // The lead sits on its dark blue band.
    const QRect band = d.dialog.Shp_Res->geometry();
    // Half the band is enough, since the lettering covers part of the blue.
    EXPECT_GT(countPixels(shot, band, [](QRgb p) { return qBlue(p) > 100 && qRed(p) < 40 && qGreen(p) < 90; }),
              band.width() * band.height() / 2);
    d.dialog.Btn_Close->click();
    EXPECT_FALSE(d.dialog.isVisible());
    // Closing by the button both hides the window and tells the room, and the two together must
    // give a single signal.
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace orbit_judge_dialog_test
