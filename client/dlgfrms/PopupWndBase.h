#pragma once

#include <QDialog>

// The base of the small popups that open beside a control: borderless, kept
// inside the work area, modal until closed, closing itself when it loses the
// activation or on Esc. The result is 2 (cancel) when nothing set one.
class TKPopupWndBase : public QDialog {
    Q_OBJECT
public:
    explicit TKPopupWndBase(QWidget* parent = nullptr);

    // Opens the popup for a control; throws std::invalid_argument("invalid control") without one.
    int ShowModalAt(QWidget* wnd, int defWidth, int defHeight, bool KeepFocusWhenCanceled);
    int ShowModal();
    bool EnableAutoClose() const { return FEnableAutoClose; }
    void setEnableAutoClose(bool value) { FEnableAutoClose = value; }

    // Where a popup of the current size curSize opens for a control at
    // ctrlRect, with the cursor at cursor, inside workArea.
    static QRect placement(QPoint cursor, const QRect& ctrlRect, QSize curSize, int defWidth, int defHeight,
                           const QRect& workArea);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool FEnableAutoClose = false;
    QWidget* FWinCtrlAttached = nullptr;
};
