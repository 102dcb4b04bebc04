#pragma once

// What the main window needs of a full-screen contest game window. The
// window class derives from a QWidget form and from this.

#include <QString>
#include <QtGlobal>

class TKXGoFrameInterface;

class TKXGmFullScrWnd {
public:
    virtual ~TKXGmFullScrWnd() = default;
    // The room number of the contest room the window shows.
    virtual qint32 get_RoomNum() const = 0;
    // The contest game id of that room.
    virtual QString get_RoomCtGmId() const = 0;
    // Takes the main window's new caption.
    virtual void upd_AllDlgTitle(const QString& titstr) = 0;
    // The room frame the window holds.
    virtual TKXGoFrameInterface* get_GmRmFrame() const = 0;
    // A modal message box over the window.
    virtual void Show_KXFMsgDlg(const QString& showstr) = 0;
};
