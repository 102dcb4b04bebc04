#pragma once

// What the web broadcast room reaches of the main window beyond what every
// room does. The main window implements it; tests give their own.

#include <QString>

class QDialog;
class TKXQueryBoxes;
struct TKXUiContext;

class TKXNetBocRoomHost {
public:
    virtual ~TKXNetBocRoomHost() = default;
    virtual const TKXUiContext& uiContext() const = 0;
    virtual TKXQueryBoxes& queryBoxes() = 0;
    // Shows a dialog modally, centred; its modal result.
    virtual int showModelDlg_InCenter(QDialog& dlg) = 0;
    // Opens a web page in the system's browser (http and https only).
    virtual void openWebPage(const QString& url) = 0;
    // 2061: the manager deletes the room.
    virtual void doSnd_DelNetBocRm(qint32 rmid) = 0;
    // 2062: the manager changes the room's message.
    virtual void doSnd_EdtRmDsc(qint32 rmid, const QString& nwmsg) = 0;
    // Leaves the main window's full-screen mode when it is on.
    virtual void leave_FullScreen() = 0;
};
