/*
 * Tests the dialog base class, the countdown question box, popup placement, the flash window, the
 * web jump dialog and the stay-on-top helper. Questions go to ScriptedBoxes, which replies at once
 * and keeps the requests, so no box blocks a test. Countdown ticks are called directly instead of
 * waiting for the timer. Where a dialog runs its own modal loop, a timer set up beforehand acts
 * from inside that loop to close it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CDialogFlashCtrl.h"
#include "CDialogSysInfoQuery2.h"
#include "CDlgToZKNet.h"
#include "CKXDlgRpSkinIntface.h"
#include "CKXImgGdiBitBtn.h"
#include "CKXWrdLabel.h"
#include "KeptDialogs.h"
#include "ControlsTestSupport.h"
#include "PopupWndBase.h"
#include "platform/LanguageTexts.h"

namespace {

// Answers every box at once and remembers what was asked.
class ScriptedBoxes final : public TKXQueryBoxes {
public:
    // Tests change this between questions: 1 is the accepting reply and 2 the refusing one.
    int answer = 1;
    QList<TKXQueryRequest> asked;
    int ask(const TKXQueryRequest& r) override {
        asked << r;
        return answer;
    }
};

// Paints no inner background, which lets the base class's question and file functions be tested on
// their own.
class PlainDialog final : public TKXDlgRpSkinIntface {
public:
    using TKXDlgRpSkinIntface::TKXDlgRpSkinIntface;
    void to_PaintInnerBkImg(bool) override {}
};

struct DialogFixture : ::testing::Test {
    platform::MapLanguageTexts lang{{QStringLiteral("APP_TITLE"), QStringLiteral("Tarnelo")},
                                    {QStringLiteral("GAME_AGREE"), QStringLiteral("Agree")},
                                    {QStringLiteral("CAP_REFUSE"), QStringLiteral("Refuse")},
                                    {QStringLiteral("CAP_OK"), QStringLiteral("OK")},
                                    {QStringLiteral("CAP_CANCEL"), QStringLiteral("Cancel")},
                                    {QStringLiteral("MSG_SUGS_BUYMNY"), QStringLiteral("Buy?")},
                                    {QStringLiteral("DTT_MSG_FRPSE"), QStringLiteral("Replace?")}};
    // Built from lang, so lang has to stay declared above it.
    TKXUiContext ctx = controlstest::makeContext(lang);
    ScriptedBoxes boxes;
};

}  // namespace

TEST_F(DialogFixture, QueryRefusesItselfOnTheTwentyFifthTick) {
    TDialogSysInfoQuery2 box(ctx);
    box.set_ShowInfo(
        QStringLiteral("Do you accept the game? A long question wraps over several lines when it does "
                       "not fit the width of the box."));
    box.show();
    EXPECT_TRUE(box.Timer1.isActive());
    // The count starts at 24, so 24 ticks bring the caption to 0 with the box still open, and one
    // more closes it with result 2. The event loop does not run here, so the active timer adds no
    // ticks of its own.
    for (int i = 0; i < 24; ++i) box.Timer1Timer();
    EXPECT_EQ(box.Btn_Cancel->Caption(), QStringLiteral("Refuse (0)"));
    EXPECT_TRUE(box.isVisible());
    box.Timer1Timer();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), 2);
}

TEST_F(DialogFixture, QueryButtonsAndEnter) {
    TDialogSysInfoQuery2 box(ctx);
    box.set_ShowInfo(QStringLiteral("Question"));
    box.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // A plain QDialog presses its default button on Return. This box must ignore the key, so that
    // a stray Enter does not accept the question. sendEvent delivers at once, so the check can
    // follow directly.
    QApplication::sendEvent(&box, &enter);
    EXPECT_TRUE(box.isVisible());
    // The button sits 36 pixels below the height of the text label, so a longer, wrapped question
    // pushes it down.
    EXPECT_EQ(box.Btn_OK->y(), box.Label_Info->height() + 36);
    const QImage shot = controlstest::screenshot(box, QStringLiteral("queryDialog"));
    // (40, 90, 160) is the skin colour from makeContext, so this shows that the skin reaches the
    // top of the box. The wide tolerance asks only for roughly that colour.
    EXPECT_TRUE(controlstest::near(shot.pixelColor(box.width() / 2, 10), QColor(40, 90, 160), 40));
    box.Btn_OKClick();
    EXPECT_EQ(box.result(), 1);
}

// The save dialog leaves the "replace?" question to the caller, who asks it
// once with the program's own box.
TEST_F(DialogFixture, TheSaveDialogLeavesTheReplaceQuestionToTheCaller) {
    PlainDialog dlg(ctx, boxes);
    bool seen = false;
    // Starts as true so that the test passes only when the option was really read from an open
    // dialog.
    bool confirms = true;
    QTimer watch;
    // The save dialog blocks in its own event loop, so the timer has to inspect it from there.
    // Ticks that come before the dialog is up find no modal file dialog and return; the first one
    // that finds it reads the option and rejects it, which lets the call below return false.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!files) return;
        seen = true;
        confirms = !files->testOption(QFileDialog::DontConfirmOverwrite);
        files->reject();
    });
    watch.start(10);
    QString name;
    EXPECT_FALSE(dlg.doShowDlg_SaveFile(QDir::tempPath(), QStringLiteral("(*.txt)|*.txt"), QStringLiteral("txt"),
                                        QStringLiteral("table"), name));
    ASSERT_TRUE(seen);
    EXPECT_FALSE(confirms);
}

TEST_F(DialogFixture, OnlyQuitButtonCountsDownOnOk) {
    TDialogSysInfoQuery2 box(ctx);
    box.set_ShowInfo(QStringLiteral("Note"));
    box.set_OnlyShowQuitBtn(true);
    // Replaces the starting count with 3, so a single tick gives "OK (2)". With only one button
    // shown, the countdown moves from the cancel caption to the OK caption.
    box.set_ShowTime(3);
    box.show();
    box.Timer1Timer();
    EXPECT_EQ(box.Btn_OK->Caption(), QStringLiteral("OK (2)"));
    // The single button is centred in its panel, with the division rounded down to whole pixels.
    EXPECT_EQ(box.Btn_OK->x(), (box.Panel_SPF_ContBase->width() - box.Btn_OK->width()) / 2);
}

TEST_F(DialogFixture, DialogBaseAsksOnlyWhileShown) {
    PlainDialog dlg(ctx, boxes);
    // A hidden dialog answers 2, the refusal, without asking, and drops messages too. A caller
    // therefore cannot take a question that was not shown for consent.
    EXPECT_EQ(dlg.Show_NPSelDlg(QStringLiteral("Sure?")), 2);
    dlg.Show_NPMsgDlg(QStringLiteral("note"), 5);
    EXPECT_TRUE(boxes.asked.isEmpty());
    dlg.show();
    EXPECT_TRUE(dlg.self_show);
    EXPECT_EQ(dlg.Show_NPSelDlg(QStringLiteral("Sure?")), 1);
    // An empty question is refused in the same way, so the number of recorded requests stays at
    // one.
    EXPECT_EQ(dlg.Show_NPSelDlg(QString()), 2);
    ASSERT_EQ(boxes.asked.size(), 1);
    EXPECT_EQ(boxes.asked[0].title, QStringLiteral("Tarnelo"));
    EXPECT_EQ(boxes.asked[0].showTime, 24);
    int bought = 0;
    // The scripted answer is 1, so the purchase callback runs, exactly once.
    EXPECT_EQ(dlg.Show_SugBuyMnyDlg(QStringLiteral("poor"), [&] { ++bought; }), 1);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(boxes.asked.last().showTime, 30);
    EXPECT_EQ(boxes.asked.last().cancelCaption, QStringLiteral("Cancel"));
    dlg.Show_NPMsgDlg(QStringLiteral("note"), -1);
    EXPECT_TRUE(boxes.asked.last().onlyQuit);
    dlg.hide();
    EXPECT_FALSE(dlg.self_show);
}

TEST_F(DialogFixture, OverwriteQuestionAsksOnlyForTheFileWrittenAndDeletesNothing) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("table"));
    // Creates table.xls and table.xlsx but no plain "table", so a check that added an extension by
    // itself would ask a question for the bare name.
    for (const char* ext : {".xls", ".xlsx"}) {
        QFile f(base + QLatin1String(ext));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    PlainDialog dlg(ctx, boxes);
    dlg.show();
    // The bare name is not there: no question.
    EXPECT_TRUE(dlg.Is_CanDoSvXLSFile(base));
    EXPECT_TRUE(boxes.asked.isEmpty());
    boxes.answer = 2;
    // The file exists, so the answer decides: 2 forbids writing and 1 allows it. That makes two
    // questions in all.
    EXPECT_FALSE(dlg.Is_CanDoSvXLSFile(base + QStringLiteral(".xlsx")));
    boxes.answer = 1;
    EXPECT_TRUE(dlg.Is_CanDoSvXLSFile(base + QStringLiteral(".xlsx")));
    EXPECT_EQ(boxes.asked.size(), 2);
    // Replacing is the writer's job, after the new file is complete.
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".xls")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".xlsx")));
    // An empty name is refused although the scripted answer is still 1.
    EXPECT_FALSE(dlg.Is_CanDoSvXLSFile(QString()));
}

TEST(PopupTest, PlacementSizesAndSides) {
    const QRect work(0, 0, 1000, 800);
    // A size of 0 is worked out from the control. The 200 wide control gives width 200 and height
    // 200 * 5 / 8 = 125. The 40 wide one is raised to 60, and 60 * 5 / 8 = 37.5 is cut to 37.
    EXPECT_EQ(TKPopupWndBase::placement({100, 100}, QRect(90, 90, 200, 20), {0, 0}, 0, 0, work).size(),
              QSize(200, 125));
    EXPECT_EQ(TKPopupWndBase::placement({100, 100}, QRect(90, 90, 40, 20), {0, 0}, 0, 0, work).size(), QSize(60, 37));
    // Would reach below the work area: opens above the control.
    const QRect above = TKPopupWndBase::placement({100, 760}, QRect(90, 750, 200, 20), {0, 0}, 200, 100, work);
    // Below the control the popup would run from 770 to 870, past 800. QRect::bottom() is the last
    // row inside, so adding 1 gives the edge, which meets the control's top at 750.
    EXPECT_EQ(above.bottom() + 1, 750);
    // No room above either: pushed up to the work area's bottom.
    const QRect pushed = TKPopupWndBase::placement({100, 60}, QRect(90, 50, 200, 20), {0, 0}, 200, 780, work);
    // With a height of 780 the popup must start at row 20 to end at 800, and so it covers the
    // control.
    EXPECT_EQ(pushed.bottom() + 1, 800);
    EXPECT_THROW(TKPopupWndBase().ShowModalAt(nullptr, 0, 0, false), std::invalid_argument);
}

TEST(PopupTest, ModalLoopEndsWithCancelWhenNothingSetAResult) {
    QWidget host;
    host.resize(300, 200);
    host.show();
    TKPopupWndBase popup;
    // Queued before the loop starts, so it fires inside ShowModalAt. close() sets no result of its
    // own, and the call reports 2.
    QTimer::singleShot(0, &popup, [&] { popup.close(); });
    EXPECT_EQ(popup.ShowModalAt(&host, 0, 0, false), 2);
    QTimer::singleShot(0, &popup, [&] { popup.done(1); });
    // The same popup is used again: the earlier cancel must not stick, and a size other than 0 is
    // taken as given.
    EXPECT_EQ(popup.ShowModalAt(&host, 120, 80, false), 1);
    EXPECT_EQ(popup.size(), QSize(120, 80));
}

TEST(FlashTest, PlaysOnceAndIgnoresASecondShow) {
    TDialogFlashCtrl flash;
    flash.to_Show(QString());
    EXPECT_FALSE(flash.isVisible());
    // The file need not exist for the window to appear. While it is up, a second request leaves
    // the first file in place.
    flash.to_Show(QStringLiteral("/nonexistent/first.gif"));
    EXPECT_TRUE(flash.isVisible());
    flash.to_Show(QStringLiteral("/nonexistent/second.gif"));
    EXPECT_EQ(flash.movie().fileName(), QStringLiteral("/nonexistent/first.gif"));
    flash.Timer_CtrlTimer();  // an unplayable file ends at the first step
    EXPECT_FALSE(flash.isVisible());
    EXPECT_TRUE(flash.movie().fileName().isEmpty());
}

TEST_F(DialogFixture, WebJumpOpensOnlyWebAddresses) {
    QList<QUrl> opened;
    // Records the addresses instead of starting a browser, and reports success.
    TDlgToZKNet dlg(ctx, [&](const QUrl& u) {
        opened << u;
        return true;
    });
    // Refused addresses must also leave nothing prepared, which the shown dialog below proves by
    // staying open.
    EXPECT_FALSE(dlg.iniJmpUrl(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(dlg.iniJmpUrl(QStringLiteral("file:///etc/passwd")));
    dlg.show();
    QTest::qWait(10);
    EXPECT_TRUE(dlg.isVisible());  // nothing prepared: stays open
    dlg.hide();
    ASSERT_TRUE(dlg.iniJmpUrl(QStringLiteral("https://shop.example.org/buy?x=1")));
    // A guard against hanging: if the dialog did not finish by itself, reject() would end exec()
    // with 0 and the check for 1 would fail.
    QTimer::singleShot(2000, &dlg, [&] { dlg.reject(); });
    EXPECT_EQ(dlg.exec(), 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].host(), QStringLiteral("shop.example.org"));
    controlstest::screenshot(dlg, QStringLiteral("webjump"));
}

// Taking a shown window on or off the top brings it back as it was: its
// own show handling (a wizard's first page, a form's cleared fields) runs
// only when it is really opened.
TEST(StayOnTopTest, ChangingTheFlagKeepsTheWindowShownWithoutShowingItAnew) {
    // Counts show events, because isVisible() alone cannot tell a kept window from one that was
    // hidden and shown again.
    class Counting final : public QDialog {
    public:
        int shows = 0;

    protected:
        void showEvent(QShowEvent* event) override {
            QDialog::showEvent(event);
            ++shows;
        }
    };
    Counting dlg;
    // Setting the flag on a window that is still closed must not open it. Qt hides a widget when
    // its window flags change, so a helper that simply showed it again would fail here.
    setStayOnTop(dlg, true);
    EXPECT_TRUE(isStayOnTop(dlg));
    EXPECT_FALSE(dlg.isVisible());
    dlg.show();
    ASSERT_EQ(dlg.shows, 1);
    // The flag is on at this point, so starting with false makes each pass a real change.
    for (const bool on : {false, true, false}) {
        setStayOnTop(dlg, on);
        EXPECT_EQ(isStayOnTop(dlg), on);
        EXPECT_TRUE(dlg.isVisible());
    }
    EXPECT_EQ(dlg.shows, 1);
    dlg.hide();
    // A real reopening must still reach showEvent, so the count goes to 2.
    dlg.show();
    EXPECT_EQ(dlg.shows, 2);
}
