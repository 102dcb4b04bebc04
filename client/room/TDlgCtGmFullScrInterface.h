#pragma once

#include "TDlgZKCntGuessFst.h"

#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/dlgfrms/TKXGmFullScrWnd.h"
#include "client/dlgfrms/TKXQueryBoxes.h"

#include <functional>
#include <memory>
#include <utility>

// The base of the windows in which a contest game is played full screen:
// sized to the monitor of the main window, kept above other windows while
// the game runs, switched between the whole monitor (game running) and its
// work area (game over), and showing its boxes and the guess-first dialog
// above itself. A subclass hosts one contest room frame in its content panel.
class TDlgCtGmFullScrInterface : public TXPanelSkinForm, public TKXGmFullScrWnd {
public:
    // mainWindow picks the monitor; boxes shows the message and question boxes.
    TDlgCtGmFullScrInterface(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures, TKXQueryBoxes& boxes,
                             const QWidget* mainWindow);

    virtual void set_RoomNum(qint32 rmnum) { room_num = rmnum; }
    qint32 get_RoomNum() const override { return room_num; }
    void set_RoomCtGmId(const QString& gmid) { rm_ctgmid = gmid; }
    QString get_RoomCtGmId() const override { return rm_ctgmid; }

    // The work area of the monitor, the close icon enabled.
    void reStore_DlgNorm();
    // The whole monitor above the others, the close icon disabled.
    void reStore_DlgFullScreen();
    int showModelDlg_InCenter(const QString& scapstr, const QString& showstr);
    int showModelDlg_InCenter(const QString& scapstr, const QString& showstr, const QString& okbtncap,
                              const QString& canbtncap);
    // The guess-first dialog for the game; 0 first, 1 second.
    qint32 show_GuessFstDlg(qint32 chstype, bool isfst);
    void Show_KXFMsgDlg(const QString& showstr) override;
    // The room bet dialog to show above this window: without owner, centred
    // on the work area and kept on top; the caller keeps it.
    template <typename BetDialog, typename... Args>
    std::unique_ptr<BetDialog> crt_BetClrIfDlg(Args&&... args) const {
        auto dialog = std::make_unique<BetDialog>(std::forward<Args>(args)...);
        placeAbove(*dialog);
        return dialog;
    }

    // Runs the guess-first dialog; tests answer at once.
    std::function<qint32(TDlgZKCntGuessFst&)> runGuessDialog;

protected:
    void showEvent(QShowEvent* event) override;
    // The window stays on top while it is the active window, and not otherwise.
    void changeEvent(QEvent* event) override;
    // The monitor's whole area and its work area.
    QRect screenBounds() const;
    QRect screenWorkArea() const;

    const TKXUiContext& ctx_;
    const TKXZKGuessPictures& guessPictures_;
    TKXQueryBoxes& boxes_;
    const QWidget* mainWindow_;
    qint32 room_num = -10000;
    QString rm_ctgmid;

private:
    void setStayOnTop(bool on);
    // Centres a window of its own on the work area, kept on top.
    void placeAbove(QWidget& window) const;
};
