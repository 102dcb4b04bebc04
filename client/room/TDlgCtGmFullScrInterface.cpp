/*
 * Gives a contest game's window its place on the monitor and shows boxes and dialogs above it. The
 * monitor is looked up from the main window's position at each use, so the window follows a main
 * window that has moved. reStore_DlgFullScreen and reStore_DlgNorm switch between the whole screen
 * and its work area, each running to_ReAlign after the new geometry. Whether the window stays on
 * top also follows its activation, through changeEvent.
 */
#include "TDlgCtGmFullScrInterface.h"

#include "client/controls/ImageControl.h"
#include "client/dlgfrms/KeptDialogs.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int kMessageSeconds = 20;

}  // namespace

TDlgCtGmFullScrInterface::TDlgCtGmFullScrInterface(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures,
                                                   TKXQueryBoxes& boxes, const QWidget* mainWindow)
    : TXPanelSkinForm(nullptr, ctx.compositing),
      ctx_(ctx),
      guessPictures_(guessPictures),
      boxes_(boxes),
      mainWindow_(mainWindow) {
    load_DftIconFromRes(ctx.title);
    is_max = true;
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    setS_WinIconMinEnable(false);
    setFont(ctx.fonts.SFT_BIG.font);
    controls::setColor(*Lab_Caption, Qt::white);
    Lab_Caption->setFont(ctx.fonts.SFT_BIG.font);
    setS_SkinBakImg(ctx.skin);
    setS_SBkImgDwStyle(ctx.skinStyle);
    setGeometry(screenBounds());
    to_ReAlign();
    setStayOnTop(true);
    // The choice is read after exec returns, when do_SelOk has already turned a random choice into
    // 0 or 1.
    runGuessDialog = [](TDlgZKCntGuessFst& dialog) {
        dialog.exec();
        return dialog.guess_idx;
    };
}

QRect TDlgCtGmFullScrInterface::screenBounds() const {
    // The main window's top left corner picks the screen. If that corner lies on no screen, or
    // there is no main window, the primary screen is used, and a fixed 1024 x 768 area when there
    // is none either.
    const QScreen* screen = mainWindow_ ? QGuiApplication::screenAt(mainWindow_->mapToGlobal(QPoint(0, 0))) : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QRect TDlgCtGmFullScrInterface::screenWorkArea() const {
    const QScreen* screen = mainWindow_ ? QGuiApplication::screenAt(mainWindow_->mapToGlobal(QPoint(0, 0))) : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TDlgCtGmFullScrInterface::setStayOnTop(bool on) { ::setStayOnTop(*this, on); }

void TDlgCtGmFullScrInterface::reStore_DlgNorm() {
    setS_WinIconCloseEnable(true);
    setGeometry(screenWorkArea());
    to_ReAlign();
    update();
}

void TDlgCtGmFullScrInterface::reStore_DlgFullScreen() {
    const QRect bounds = screenBounds();
    // Nothing is done when the window is already in this state, so repeated calls don't set flags
    // and geometry again. Only the width is compared with the screen's.
    if (!S_WinIconCloseEnable() && windowFlags().testFlag(Qt::WindowStaysOnTopHint) && width() == bounds.width())
        return;
    setStayOnTop(true);
    setS_WinIconCloseEnable(false);
    setGeometry(bounds);
    to_ReAlign();
}

int TDlgCtGmFullScrInterface::showModelDlg_InCenter(const QString& scapstr, const QString& showstr) {
    return showModelDlg_InCenter(scapstr, showstr, {}, {});
}

int TDlgCtGmFullScrInterface::showModelDlg_InCenter(const QString& scapstr, const QString& showstr,
                                                    const QString& okbtncap, const QString& canbtncap) {
    TKXQueryRequest request;
    request.title = scapstr;
    request.text = showstr;
    request.okCaption = okbtncap;
    request.cancelCaption = canbtncap;
    return boxes_.ask(request);
}

qint32 TDlgCtGmFullScrInterface::show_GuessFstDlg(qint32 chstype, bool isfst) {
    // The dialog lives on the stack and is destroyed before this window, so having it as parent
    // causes no double deletion.
    TDlgZKCntGuessFst dialog(ctx_, guessPictures_, this);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.set_GusSelSkin(chstype, isfst);
    const QRect area = screenWorkArea();
    // Centred only after its content is set. In a work area of 1920 x 1040 at the origin the
    // centre is (959, 519), so a 500 x 360 dialog goes to (709, 339).
    dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    const qint32 choice = runGuessDialog(dialog);
    // Any result but 1 counts as first, including -1 for no choice.
    return choice == 1 ? 1 : 0;
}

void TDlgCtGmFullScrInterface::Show_KXFMsgDlg(const QString& showstr) {
    TKXQueryRequest request;
    request.title = ctx_.text("APP_TITLE");
    request.text = showstr;
    request.onlyQuit = true;
    request.showTime = kMessageSeconds;
    boxes_.ask(request);
}

void TDlgCtGmFullScrInterface::placeAbove(QWidget& window) const {
    ::setStayOnTop(window, true);
    // The window must already have its final size, as the position is worked out from it.
    const QRect area = screenWorkArea();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

void TDlgCtGmFullScrInterface::changeEvent(QEvent* event) {
    // The base class handles the event first, so s_isactive is read only after it has seen the
    // activation change.
    TXPanelSkinForm::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    const bool onTop = s_isactive;
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    // In place: setting the widget's flags would hide the window and take its activation away.
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    // overrideWindowFlags only changes what the widget remembers; the native window gets the flag
    // in the next step, if it has been created. Both are needed, or the early return above would
    // compare against a stale flag.
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle()) window->setFlags(flags);
}

void TDlgCtGmFullScrInterface::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    raise();
}
