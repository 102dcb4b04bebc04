// The guess-first dialog and the full-screen contest window as a player
// meets them, with their pictures written under the screenshots folder.
#include "GoViewTestSupport.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/room/TDlgCtGmFullScrInterface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace contest_windows_test {

namespace {

// One flat colour per picture lets a test recognise a picture by a single pixel.
QImage filled(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// A stone picture: black, white, or half of each for the random choice.
QImage stonePicture(int kind) {
    QImage image = filled({96, 96}, QColor(222, 184, 120));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const QRect stone(12, 12, 72, 72);
    if (kind == 2) {
        p.setBrush(Qt::black);
        // Qt counts pie angles in sixteenths of a degree, counterclockwise from three o'clock.
        // From 90 over 180 degrees is the left half, in black; from 270 over 180 is the right
        // half, in white.
        p.drawPie(stone, 90 * 16, 180 * 16);
        p.setBrush(Qt::white);
        p.drawPie(stone, 270 * 16, 180 * 16);
    } else {
        p.setBrush(kind == 0 ? Qt::black : Qt::white);
        p.drawEllipse(stone);
    }
    return image;
}

QImage skinPicture() {
    QImage image(QSize(400, 300), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 300);
    g.setColorAt(0, QColor(40, 78, 140));
    g.setColorAt(1, QColor(18, 40, 84));
    // The gradient must cover the whole picture, because a new QImage of a given size starts with
    // undefined pixels.
    p.fillRect(image.rect(), g);
    return image;
}

// Holds what the contest windows need from the program: texts, fonts, button and guess pictures,
// and the recorder for message boxes. Members are initialised in the order of their declaration,
// so lang has to stay above ctx, which is built from it. A test declares this first, so that it
// outlives the windows made from it.
struct Windows {
    Windows()
        : lang({{"APP_TITLE", "弈林棋苑"},
                {"CAP_OK", "确定"},
                {"ZKGM_GSMSG_GUSFSTCAP", "猜先"},
                {"ZKGM_GSMSG_GOF", "请猜先：选择执黑先行或执白后行"},
                {"ZKGM_GSMSG_GOS", "对方已猜先，请您选择执黑或执白"},
                {"ZKGM_GSMSG_ICF", "请猜先：选择执白先行或执黑后行"},
                {"ZKGM_GSSEL_GOF", "执黑先行"},
                {"ZKGM_GSSEL_GOS", "执白后行"},
                {"ZKGM_GSSEL_ICF", "执白先行"},
                {"ZKGM_GSSEL_ICS", "执黑后行"},
                {"ZKGM_GSSEL_RDM", "随机"},
                {"WZQ_CHGUS_CAP", "重新分配黑白"},
                {"WZQ_CHGUS_NT", "请为双方重新分配黑白"},
                {"GAME_BLACK", "黑方"},
                {"GAME_WHITE", "白方"}}),
          ctx{lang, fonts(), buttons(), {}, skinPicture(), spfdws_stretch, {}, 0} {
        // The place in each list matches the choice: 0 for first, 1 for second, 2 for random. The
        // second list uses flat colours that do not occur in the stones, so a test can tell which
        // list was used.
        pictures.go = {stonePicture(0), stonePicture(1), stonePicture(2)};
        pictures.pd = {filled({96, 96}, Qt::darkRed), filled({96, 96}, Qt::darkGreen), filled({96, 96}, Qt::gray)};
    }
    static TKXUiFonts fonts() {
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(13);
        QFont big = font;
        big.setPixelSize(15);
        return {{font, 0}, {font, 0}, {big, 0}};
    }
    static TKXSkinPictures buttons() {
        TKXSkinPictures p;
        p.BTNBKLGTA_NM = filled({40, 30}, QColor(238, 238, 228));
        p.BTNBKLGTA_HOT = filled({40, 30}, QColor(250, 240, 200));
        p.BTNBKLGTA_PRS = filled({40, 30}, QColor(210, 210, 200));
        p.BTNBKIMG_DSB = filled({40, 30}, QColor(180, 180, 180));
        return p;
    }
    platform::MapLanguageTexts lang;
    TKXUiContext ctx;
    TKXZKGuessPictures pictures;
    goview::RecordingBoxes boxes;
};

// Shows the widget and leaves it on show. The visibility checks that follow a call rely on this,
// since isVisible is false for the parts of a window that was not shown.
QImage screenshot(QWidget& widget, const QString& name) {
    widget.show();
    QCoreApplication::processEvents();
    const QImage image = widget.grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    image.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    return image;
}

// A full-screen window holding a plain panel where the room would be.
class FullScreenWindow final : public TDlgCtGmFullScrInterface {
public:
    // The label is a member and also a child of the panel. It is destroyed before the base class
    // and takes itself out of the panel's children, so the panel does not delete it a second time.
    // Its place is worked out once, here, with a border of 20 pixels.
    explicit FullScreenWindow(Windows& w)
        : TDlgCtGmFullScrInterface(w.ctx, w.pictures, w.boxes, nullptr), room(Panel_SPF_ContBase) {
        room.setText(QStringLiteral("对局室"));
        room.setAlignment(Qt::AlignCenter);
        room.setGeometry(Panel_SPF_ContBase->rect().adjusted(20, 20, -20, -20));
        room.setStyleSheet(QStringLiteral("background: #f0e0b0; font-size: 28px;"));
    }
    // The title joins the given text and the room's name with two spaces, which shows in the test
    // that the window leaves the wording to this override.
    void upd_AllDlgTitle(const QString& titstr) override { setS_Title(titstr + QStringLiteral("  ") + room.text()); }
    TKXGoFrameInterface* get_GmRmFrame() const override { return nullptr; }
    QLabel room;
};

}  // namespace

TEST(ContestWindows, GuessFirstChoosesByClickOrWhenTimeRunsOut) {
    Windows w;
    TDlgZKCntGuessFst dialog(w.ctx, w.pictures);
    // Game 0 with the player guessing first: black moves first, and the prompt invites the first
    // guess. The first side is chosen from the start.
    dialog.set_GusSelSkin(0, true);
    EXPECT_EQ(dialog.guess_idx, 0);
    EXPECT_EQ(dialog.Lbl_Msg->text(), QStringLiteral("    请猜先：选择执黑先行或执白后行"));
    EXPECT_EQ(dialog.RdBtn_Sct->text(), QStringLiteral("执白后行"));
    EXPECT_EQ(dialog.Lbl_R->text(), QStringLiteral("随机"));
    EXPECT_TRUE(dialog.RdBtn_Fst->isChecked());
    const QImage picture = screenshot(dialog, QStringLiteral("contest_guess_first"));
    // The picture's geometry is relative to the panel that holds it, while the grabbed image is
    // relative to the dialog, so the point has to be mapped before the pixel is read.
    EXPECT_EQ(QColor(picture.pixel(dialog.Panel_SPF_ContBase->mapTo(&dialog, dialog.Img_Fst->geometry().center()))),
              QColor(Qt::black));

    QTest::mouseClick(dialog.Lbl_S, Qt::LeftButton);
    EXPECT_EQ(dialog.guess_idx, 1);
    EXPECT_TRUE(dialog.RdBtn_Sct->isChecked());
    EXPECT_TRUE(dialog.Shp_Sct->isVisible());
    EXPECT_FALSE(dialog.Shp_Fst->isVisible());
    // The side is chosen already, so a click on its picture must not move the label again. If
    // choosing shifted the label each time, repeated clicks would make it creep.
    const int labelLeft = dialog.Lbl_S->x();
    QTest::mouseClick(dialog.Img_Sct, Qt::LeftButton);
    EXPECT_EQ(dialog.Lbl_S->x(), labelLeft);

    // Calls the timer's handler by hand in place of waiting. After 100 ticks the bar is full at
    // 100 and the dialog still open; tick 101 closes it with result 1 and keeps the choice made so
    // far.
    for (int tick = 0; tick < 100; ++tick) dialog.Timer1Timer();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.PgsBar_Ctrl->value(), 100);
    dialog.Timer1Timer();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.guess_idx, 1);
}

TEST(ContestWindows, RandomChoiceBecomesFirstOrSecond) {
    Windows w;
    for (const bool first : {true, false}) {
        TDlgZKCntGuessFst dialog(w.ctx, w.pictures);
        // Replaces the random draw by a fixed answer, so that both outcomes can be tested.
        dialog.randomFirst = [first] { return first; };
        dialog.set_GusSelSkin(3, false);
        EXPECT_EQ(dialog.RdBtn_Fst->text(), QStringLiteral("执白先行"));
        // Game 3 takes its pictures from the second list, and white moves first there. The dark
        // green pixel is that list's entry for the second side.
        EXPECT_EQ(dialog.Img_Sct->picture().pixelColor(1, 1), QColor(Qt::darkGreen));
        dialog.RdBtn_Rdm->click();
        // The random choice stays 2 until it is confirmed. do_SelOk then turns it into 0 or 1, so
        // a caller that reads guess_idx afterwards finds a real side.
        EXPECT_EQ(dialog.guess_idx, 2);
        dialog.do_SelOk();
        EXPECT_EQ(dialog.guess_idx, first ? 0 : 1);
    }
    TDlgZKCntGuessFst gomoku(w.ctx, w.pictures);
    // Giving out the colours anew in gomoku has its own setup: it begins with the second side
    // chosen and names the sides by colour, not by who moves first.
    gomoku.set_GusSelSkin_WZQReSel();
    EXPECT_EQ(gomoku.guess_idx, 1);
    EXPECT_EQ(gomoku.Lbl_F->text(), QStringLiteral("黑方"));
    EXPECT_EQ(gomoku.S_Title(), QStringLiteral("重新分配黑白"));
    screenshot(gomoku, QStringLiteral("wzq_colour_choice"));
}

TEST(ContestWindows, FullScreenWindowFillsTheMonitorUntilTheGameIsOver) {
    Windows w;
    FullScreenWindow window(w);
    // The value before a room number has been set.
    EXPECT_EQ(window.get_RoomNum(), -10000);
    window.set_RoomNum(21);
    window.set_RoomCtGmId(QStringLiteral("3~x~1~101~x"));
    EXPECT_EQ(window.get_RoomNum(), 21);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(window.geometry(), screen->geometry());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window.upd_AllDlgTitle(QStringLiteral("弈林棋苑"));
    EXPECT_EQ(window.S_Title(), QStringLiteral("弈林棋苑  对局室"));
    screenshot(window, QStringLiteral("contest_full_screen"));

    // On top while it is the active window, in full screen and after it.
    window.show();
    QWidget other;
    other.show();
    // Activation goes through the window system and may arrive late, so this runs the event loop
    // until the window is active, for two seconds at the most, and reports whether it worked.
    const auto activate = [](QWidget& w) {
        QApplication::setActiveWindow(&w);
        return QTest::qWaitFor([&] { return w.isActiveWindow(); }, 2000);
    };
    ASSERT_TRUE(activate(other));
    // The hint follows activation: another window in front takes it away, so the contest window
    // does not cover what the player has turned to.
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(activate(window));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing the window flags hides a widget in Qt, so the window has to be shown again after
    // the hint changes. Without that it would vanish when the player comes back to it.
    EXPECT_TRUE(window.isVisible());
    window.reStore_DlgNorm();
    EXPECT_TRUE(window.S_WinIconCloseEnable());
    // After the game the window keeps to the available area, which leaves out parts such as a
    // taskbar, and it can be closed. In full screen it covers the whole monitor with the close
    // icon disabled.
    EXPECT_EQ(window.geometry(), screen->availableGeometry());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(activate(other));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(activate(window));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window.reStore_DlgFullScreen();
    EXPECT_FALSE(window.S_WinIconCloseEnable());
    EXPECT_EQ(window.geometry(), screen->geometry());
    // The window is in full screen already, so the second call does nothing. The moved position
    // shows this: a repeated setup would put the window back in the corner of the screen.
    window.move(5, 5);
    window.reStore_DlgFullScreen();
    EXPECT_EQ(window.pos(), QPoint(5, 5));

    window.Show_KXFMsgDlg(QStringLiteral("比赛已结束"));
    ASSERT_EQ(w.boxes.asked.size(), 1);
    EXPECT_TRUE(w.boxes.asked[0].onlyQuit);
    EXPECT_EQ(w.boxes.asked[0].showTime, 20);
    EXPECT_EQ(w.boxes.asked[0].title, QStringLiteral("弈林棋苑"));

    // Takes the place of running the dialog, which would wait for a player. It picks the second
    // side and confirms, and the index it returns is the result of show_GuessFstDlg.
    window.runGuessDialog = [](TDlgZKCntGuessFst& dialog) {
        EXPECT_EQ(dialog.Lbl_Msg->text(), QStringLiteral("    对方已猜先，请您选择执黑或执白"));
        dialog.do_SetSkinBySelIdx(1);
        dialog.do_SelOk();
        return dialog.guess_idx;
    };
    EXPECT_EQ(window.show_GuessFstDlg(0, false), 1);
}

}  // namespace contest_windows_test
