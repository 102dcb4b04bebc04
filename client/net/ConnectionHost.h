#pragma once

// What the connection needs of the main window: boxes, the wait box, the
// hall, the login frame, the end of the program and the dispatch of received
// messages (opt_netcommand, which hands them to the transaction root).

#include "ReceiveQueue.h"

#include <QString>

class ConnectionHost : public ReceiveQueueClient {
public:
    // A warning box; returns when the user closes it.
    virtual void show_AppWarnMsgBox(const QString& text) = 0;
    // The modal information box that closes itself after 20 s.
    virtual void Show_KXFMsgDlg2(const QString& text) = 0;
    // The wait box, with the hall locked or unlocked.
    virtual void do_SysWaitDlg_Show(const QString& text, bool lock) = 0;
    virtual void do_SysWaitDlg_Close(bool unlock) = 0;
    virtual bool isWaitDlgVisible() const = 0;
    virtual void setWaitDlgVisible(bool visible) = 0;
    // Freezes or unfreezes the main window's drawing.
    virtual void setDrawingFrozen(bool frozen) = 0;
    // Ends the program (the caller goes on until control returns to the loop).
    virtual void to_TerminateApp() = 0;
    // Wait for the resource-loader threads.
    virtual void doWait_LdResOk_A() = 0;
    virtual void doWait_LdResOk_B() = 0;

    // The login reply came: enable the login frame's panel when there is one
    // and set the own user's id and password.
    virtual void loginReplyArrived(const QString& userId, const QString& password) = 0;
    // First login: unfreeze drawing, show the window with the login frame on
    // the profile page of kind 1 (with nickname) or 2.
    virtual void showProfilePage(int kind) = 0;
    // Logged in under a chat ban: unfreeze drawing, show the window, start
    // the ban countdown of the given seconds and show the ban state.
    virtual void startChatBan(int seconds) = 0;
    virtual QString get_ErrorResultString(qint32 code) const = 0;
    // A duration as text.
    virtual QString get_TimeShowStr(qint32 seconds) const = 0;

    // The hall: Show_Hall calls ServerConnection::startHeartBeat first.
    virtual void Show_Hall() = 0;
    virtual void Hall_Lock() = 0;
    // Registers the show/hide hot key from the settings.
    virtual void ini_HtKeyObj() = 0;
    // All post-login information has come: the hall is shown and unlocked.
    virtual void dotrs_RecInfoOver(bool over) = 0;
    // Arms the one contest-room check after the login.
    virtual void startContestRoomCheck(int ms) = 0;

    // A socket error with several servers: let the user choose another one
    // when the login frame shows its server list.
    virtual void enableServerChoice() = 0;
    // Leaves game and school rooms; false when the user refuses.
    virtual bool to_QuitGmAndSclRooms(bool force) = 0;
    virtual bool isMainResLoaded() const = 0;
    virtual void doFree_MainRes() = 0;
    virtual void doIni_MainRes_Sct() = 0;
    virtual void doFree_AllRoomPages() = 0;
    virtual void Show_LoginFrame() = 0;

    // School-room voice from the server's UDP port.
    virtual void doSclRm_PlaySd(const QByteArray& bytes) = 0;
};
