#pragma once

// What a play room of any game reaches of the main window beyond what every
// room does: question boxes, the clock, the ready and chat senders, the
// heart beat, the user and manager operations of its menus, animations and
// the full-screen switch. The main window implements it; tests give their own.

#include <functional>

#include <QPoint>
#include <QStringList>

class QWidget;
#include <QString>

class TKXQueryBoxes;

namespace platform {
class Clock;
}

class TKXPlayRoomHost {
public:
    virtual ~TKXPlayRoomHost() = default;

    virtual TKXQueryBoxes& queryBoxes() = 0;
    virtual platform::Clock& clock() = 0;
    // Runs a step that waits for the user once the received message being
    // handled has been handled; at once here.
    virtual void afterMessage(std::function<void()> step) { step(); }

    // ---- the own user's state in the main window
    // USIs_GmRsting: between agreement and game start.
    virtual void set_GmResting(bool resting) = 0;
    // IS_CanChatAll: the user may chat at all.
    virtual bool can_ChatAll() const = 0;
    virtual bool is_InForbitChatRm(qint32 rmid) const = 0;
    // The setting that shows the room operating tips, and those tips.
    virtual bool show_RoomTips() const = 0;
    virtual QStringList room_OpeTips() const = 0;
    // The program font's family for the chat pane (empty: the pane's own).
    virtual QString chat_FontFamily() const = 0;

    // ---- senders
    virtual void dSnd_GmRmRl_GmRdyCnl(qint32 rmid, bool isready) = 0;
    // False (nothing sent) when the word filter refuses the text.
    virtual bool dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    // The in-game heart beat with the own remaining time.
    virtual void dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 base, qint32 periods) = 0;
    // The disconnected opponent did not come back in time.
    virtual void dSnd_DisConUserOverTime(qint32 rmid) = 0;

    // ---- the main window
    virtual void update_FormCaption() = 0;
    virtual void showDlg_Flash(qint32 flashid) = 0;
    virtual void opt_FullScreen() = 0;
    // The face picker at a control: the chosen picture's name, or empty.
    virtual QString pick_ChatFace(QWidget* at) = 0;
    // The prepared chat messages of a room, as a menu at a screen point.
    virtual void popup_PreChatMsg(qint32 rmid, QPoint at) = 0;
    // Asks to enter a room (a room link in a chat pane).
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;

    // ---- user menu and room menu
    virtual bool is_UserBlocked(const QString& usid) const = 0;
    virtual bool is_UserFriend(const QString& usid) const = 0;
    virtual void dotrs_GMApply(const QString& usid) = 0;
    // The game the program serves (PT_GM_TYPE): the one game applications are for.
    virtual qint32 programGameType() const = 0;
    virtual QString get_GMApplyWebStr(const QString& usid) const = 0;
    virtual void do_ReceiveUsCmd(const QString& usid, const QString& cmd) = 0;
    // list 3 friends, 2 blocked.
    virtual void dotrs_ReqAddUserToSAct(qint32 list, const QString& usid) = 0;
    virtual void dotrs_ShowReqSdMsgDlg(const QString& usid) = 0;
    virtual void dts_AppSndVRMny(const QString& usid) = 0;
    virtual void dotrs_UserReqTickOffRm(qint32 rmid, const QString& usid) = 0;
    virtual void dotrs_UserReqForbidMsg(qint32 rmid, const QString& usid) = 0;
    virtual void dotrs_UserReqPermitMsg(qint32 rmid, const QString& usid) = 0;
    virtual void dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) = 0;
    virtual void dotrs_UserReqTickOffRmByMng(qint32 rmid, const QString& usid) = 0;
    virtual void dotrs_UserReqTickOffPtFormByMng(const QString& usid) = 0;
    // kind 1 a rogue player, 2 impolite users.
    virtual void dotrs_USCallNTMNG(qint32 rmid, qint32 kind) = 0;
    // resid 1 black (the first player) wins, 2 loses, 3 draw.
    virtual void dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 resid) = 0;
};
