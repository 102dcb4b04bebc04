#pragma once

// The main window's dialogs: the three dialog managers, the getters of kept
// dialogs, the placement of every window the main window shows, and the two
// window messages by which closing dialogs are dropped. The main window owns
// one and reaches it for these operations; it is reached back through
// DialogAccessHost.

#include "TKXDlgListMng.h"
#include "TKXGmFullScrDlgMng.h"
#include "TZKMDlgMnger.h"

#include <QRect>

#include <functional>

class QDialog;
class TDialogFlashCtrl;

// Window messages to the main window.
constexpr quint32 WM_DROP_LISTDLG = 2029;  // a numbered message dialog closed; lparam its list id
constexpr quint32 WM_DROP_KEPTDLG = 2032;  // a kept dialog closed; lparam its dialog-type id

// One monitor: its whole area and its work area.
struct MonitorArea {
    QRect bounds;
    QRect workArea;
};

// The monitors of the system, the primary first.
QList<MonitorArea> systemMonitors();

// The top-left corner of a window of size centred over owner and kept inside
// workArea as far as it fits.
QPoint centredOver(QSize size, const QRect& owner, const QRect& workArea);

// What the dialog access needs of the main window.
class DialogAccessHost {
public:
    virtual ~DialogAccessHost() = default;
    // The main window's frame on the screen.
    virtual QRect mainWindowRect() const = 0;
    // Whether the main window's own window is shown.
    virtual bool isMainWindowShown() const = 0;
    // False while the hot key keeps the client hidden.
    virtual bool Is_SelfShowWnd() const = 0;
    // Puts a window on the list of windows that the hot key shows again.
    virtual void addHotKeyShowWindow(QWidget& dlg) = 0;
    // Releases the main window's drawing freeze.
    virtual void unfreezeDrawing() = 0;
    // The single dialogs that follow the stay-on-top switch, in order: the
    // hall's manager-functions dialog, then the main window's dialog fields.
    // Null entries are skipped.
    virtual QList<QWidget*> singleDialogs() const = 0;
    virtual QList<MonitorArea> monitors() const = 0;
};

class DialogAccess {
public:
    explicit DialogAccess(DialogAccessHost& host) : host_(host) {}
    DialogAccess(const DialogAccess&) = delete;
    DialogAccess& operator=(const DialogAccess&) = delete;

    // Handles 2029 and 2032; false for any other message.
    bool windowMessage(quint32 msg, qintptr wparam, qintptr lparam);
    // Empties the three managers (before a server change or a return to the login).
    void del_AllDlg();

    // Kept dialogs.
    QWidget* getDlg_ByDgTpid(qint32 dgtp) const { return ZKMDlg_Mnger.get_Dlg(dgtp); }
    template <typename T>
    T* getDlg_As(qint32 dgtp) const {
        return ZKMDlg_Mnger.get_DlgAs<T>(dgtp);
    }
    // The kept dialog of dgtp, created with create and registered when there is none.
    template <typename T>
    T* getDlg_OrCreate(qint32 dgtp, const std::function<std::unique_ptr<T>()>& create) {
        if (T* dlg = getDlg_As<T>(dgtp)) return dlg;
        std::unique_ptr<T> made = create();
        T* dlg = made.get();
        std::unique_ptr<QWidget> widget = std::move(made);
        return ZKMDlg_Mnger.add_Dlg(dgtp, std::move(widget), true) == 1 ? dlg : nullptr;
    }
    // The creation and information dialogs of a kind of user-created contest.
    QWidget* getDlg_CsmCntCrt(qint32 cntype) const;
    QWidget* getDlg_CsmCtIf_ByType(qint32 cnttp) const;
    // The information dialog of the kind; brought to the front when tofront.
    QWidget* getCsmDlg_ClrIf(qint32 cnttype, bool tofront);
    // The same, brought to the front only when it is visible.
    QWidget* getCsmDlg_ClrIfVisible(qint32 cnttype, bool tofront);

    TKXGmFullScrWnd* get_GmFullScrDlg(qint32 roomid) const { return CtGmDlg_List.get_OneDlg(roomid); }
    TKXGmFullScrWnd* get_GmFullScrDlg_WithGmID(const QString& ctgmid) const {
        return CtGmDlg_List.get_OneDlg_WithGmID(ctgmid);
    }

    // Placement. Dialogs open centred over the main window while it is shown,
    // otherwise in the middle of the monitor.
    // Centred, shown in front of all windows once.
    void showDlg_InCenter(QWidget& dlg);
    // A visible dialog to the front (restored when minimised), a hidden one
    // shown centred; false for none.
    bool showDlg_InRestore(QWidget* dlg);
    // A visible dialog centred and brought to the front.
    void setSDlg_ToFront(QWidget* dlg);
    // Shows dlg modally, centred and on top;
    // with tosetdgs the kept dialogs leave the stay-on-top state meanwhile
    // and are on top afterwards.
    int showModelDlg_InCenter(QDialog& dlg, bool tosetdgs);
    void set_DlgInScreenCenter(QWidget& dlg);
    // Centred over owner (a frame on the screen) inside the work area of the
    // monitor holding it; an invalid owner: the middle of the main window's monitor.
    void centreOver(QWidget& dlg, const QRect& owner);
    // Centred on the main window; never left of or above it.
    void set_DlgInSFmCenter(QWidget& dlg);
    void set_SmDlgsOnTop(bool isontop);
    // The result animation after a game: with an animation window and the
    // setting on, played from filename at the main window's right edge,
    // centred vertically.
    void showDlg_Flash(TDialogFlashCtrl* flash, bool overFlashOn, const QString& filename);

    TZKMDlgMnger ZKMDlg_Mnger;
    TKXDlgListMng MsgDlg_List;
    TKXGmFullScrDlgMng CtGmDlg_List;

private:
    // The work area of the monitor nearest to the point; null without monitors.
    QRect workAreaAt(QPoint p) const;

    DialogAccessHost& host_;
};
