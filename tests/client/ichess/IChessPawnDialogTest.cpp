// The promotion choice dialog: queen by default, the last clicked piece
// whatever closes it, redraws only on a real change.

#include "IChessViewSupport.h"

#include "ControlsTestSupport.h"
#include "client/controls/TKXUiContext.h"
#include "client/ichess/CDialogPawnChange.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace ichess_pawn_dialog_test {

using namespace ichess;
using namespace ichess::view;

namespace {

struct DialogFixture : ::testing::Test {
    // ctx is built from env.lang, so env has to stay declared before it: members are initialised
    // in the order of their declaration, whatever the initialiser list says. The texts are set
    // here, before a test creates its dialog.
    DialogFixture() : ctx(controlstest::makeContext(env.lang)) {
        env.lang.set(QStringLiteral("CAP_ICHST_PWCMSG"), QStringLiteral("兵的升变"));
        env.lang.set(QStringLiteral("CAP_ICHSST_WH"), QStringLiteral("后"));
        env.lang.set(QStringLiteral("CAP_ICHSST_XG"), QStringLiteral("象"));
        env.lang.set(QStringLiteral("CAP_ICHSST_MA"), QStringLiteral("马"));
        env.lang.set(QStringLiteral("CAP_ICHSST_CE"), QStringLiteral("车"));
        env.lang.set(QStringLiteral("CAP_OK"), QStringLiteral("确定"));
    }
    ChessBoardEnv env;
    TKXUiContext ctx;
};

TEST_F(DialogFixture, OkAtOnceGivesQueen) {
    TDialogPawnChange dlg(ctx, env.mix);
    // exec blocks in its own event loop, so the click is queued beforehand and runs once that loop
    // has started.
    QTimer::singleShot(0, &dlg, [&] { dlg.Btn_OkClick(); });
    EXPECT_EQ(dlg.exec(), 1);
    EXPECT_EQ(dlg.change_type, KXIC_QUEEN);
}

TEST_F(DialogFixture, ClickedKnightSurvivesTheCloseBox) {
    TDialogPawnChange dlg(ctx, env.mix);
    dlg.set_StoneCol(KXIC_COL_BLACK);
    // The click, the screenshot and the frame check run while the dialog is open. The closing
    // reject is needed for exec to return.
    QTimer::singleShot(0, &dlg, [&] {
        QTest::mouseClick(dlg.Image_Knight, Qt::LeftButton, {}, QPoint(30, 30));
        // QImage::save does not create folders, so the path has to exist first.
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        const QImage shot = dlg.grab().toImage();
        shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/ichess_promotion_dialog.png"));
        // The chosen piece is framed in red, the others in grey.
        const QImage knight = dlg.Image_Knight->picture();
        // Column 1 at half height lies on the left side of the frame, away from the piece itself.
        const QRgb frame = knight.pixel(1, knight.height() / 2);
        EXPECT_GT(qRed(frame), 180);
        EXPECT_LT(qGreen(frame), 80);
        dlg.reject();
    });
    dlg.exec();
    // Rejecting the dialog must not put the choice back to the queen, so change_type is read after
    // exec without regard to its result.
    EXPECT_EQ(dlg.change_type, KXIC_KNIGHT);
}

TEST_F(DialogFixture, SameColourDrawsNothing) {
    TDialogPawnChange dlg(ctx, env.mix);
    // Construction has already drawn the white pieces, so the count is compared with this value
    // and not with zero.
    const int drawn = dlg.drawCount;
    dlg.set_StoneCol(KXIC_COL_WHITE);
    EXPECT_EQ(dlg.drawCount, drawn);
    dlg.set_StoneCol(KXIC_COL_BLACK);
    EXPECT_EQ(dlg.drawCount, drawn + 1);
}

// The flat pieces stand 73 pixels high at 60; the upright pieces' boxes
// are taller. Both rows end where the labels begin.
TEST_F(DialogFixture, TheFlatPiecesAreLowerThanTheUprightOnes) {
    for (const bool upright : {false, true}) {
        // The style is set before the dialog is created, and a new dialog is made for each style.
        env.mix.IC_IsStone3D = upright;
        TDialogPawnChange dlg(ctx, env.mix);
        for (const QWidget* image : {static_cast<QWidget*>(dlg.Image_Queen), static_cast<QWidget*>(dlg.Image_Rook)}) {
            EXPECT_EQ(image->y(), upright ? 24 : 60) << upright;
            if (upright) {
                EXPECT_GT(image->height(), 73);
            } else {
                EXPECT_EQ(image->height(), 73);
            }
            // QRect::bottom is the last row inside the rectangle: a flat piece at 60 with height
            // 73 ends at 132.
            EXPECT_LE(image->geometry().bottom(), dlg.Label_Queen->y()) << upright;
        }
        if (!upright) dlg.grab().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/ichess_promotion_dialog_flat.png"));
    }
}

}  // namespace

}  // namespace ichess_pawn_dialog_test
