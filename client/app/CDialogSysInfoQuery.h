#pragma once

#include "client/dlgfrms/CDialogSysInfoQuery2.h"

#include <functional>

class QCheckBox;
class QLabel;

// The main window's message box: the yes/no box with a larger message font.
class TDialogSysInfoQuery : public TDialogSysInfoQuery2 {
    Q_OBJECT
public:
    explicit TDialogSysInfoQuery(const TKXUiContext& ctx, QWidget* parent = nullptr);
};

// The same box with a "do not remind me again" check box under the message;
// the caller reads ChkBox_NotRmd after the modal loop.
class TDialogSysInfoQuery3 : public TDialogSysInfoQuery2 {
    Q_OBJECT
public:
    explicit TDialogSysInfoQuery3(const TKXUiContext& ctx, QWidget* parent = nullptr);

    void set_NotNtChkStr(const QString& chkstr);
    bool isNotRemindChecked() const;

    // Made after the base has installed the event filter that reads them.
    QCheckBox* ChkBox_NotRmd = nullptr;
    QLabel* Lbl_NotRmd = nullptr;

protected:
    void layoutBelowInfo(int labelHeight) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The main window's boxes. A box belongs to the window that raised it (the
// topmost modal window, else the active one, else the main window), opens
// above it, on top when that window or any other shown window stays on top
// (activation may lag behind under a window manager), and is placed by centre
// over the owner's frame before it is shown. Without any owner it is a
// stay-on-top TDialogSysInfoQuery2.
class TZKMQueryBoxes final : public TKXQueryBoxes {
public:
    using Placement = std::function<void(QWidget& box, const QRect& owner)>;
    TZKMQueryBoxes(const TKXUiContext& ctx, QWidget* mainWindow, Placement centre)
        : ctx_(ctx), main_(mainWindow), centre_(std::move(centre)) {}
    int ask(const TKXQueryRequest& request) override;

    // The window a box raised now belongs to; null for none.
    QWidget* owner() const;

private:
    const TKXUiContext& ctx_;
    QWidget* main_;
    Placement centre_;
};
