/*
 * Joins the main window and the Go play rooms in both directions: one class carries incoming game
 * messages to a room, the other offers the rooms the services of the main window. Neither stores a
 * room; the receiver looks it up by number at each call and skips the room's step when none
 * matches. A start agreed locally runs from dotrs_GMPlayOK through dotrs_GMStart to dotrs_GMBegin,
 * while isnet true at dotrs_GMBegin marks a start whose colours come from the message. Both
 * classes hold a plain reference to the main window, which must outlive them.
 */
#pragma once

// The main window's receivers of a Go game: the start and cancel of a game,
// the players' moves, requests and counting, forwarded to the Go play room
// of the room number; the disconnection notices and referee results of every
// game, passed to the handler of the room's game; the referee judgement
// senders of the game rooms.

#include "client/go/CFramePlayGoRoom.h"
#include "client/protocol/GoPlayTargets.h"

#include <QPointer>

#include <memory>

// A declaration is enough here, since only a reference is stored; a source that calls the main
// window needs CZKMForm.h.
class TZKMForm;
class TDialogFlashCtrl;

class TZKMFormGoGame final : public TKXGoPlayTarget, public TKXDisconnectTarget {
public:
    // Only binds the reference and calls nothing on it, so it can run while the main window is
    // still being built.
    explicit TZKMFormGoGame(TZKMForm& form) : form_(form) {}

    // The Go play or watching room of a number on the tabs, or null.
    TFramePlayGoRoom* get_GamePlayRoom(qint32 roomid) const;

    // ---- TKXGoPlayTarget
    QString selfUserId() const override;
    void dotrs_ShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo) override;
    // Has no effect on the challenger's side, because dotrs_GMStart returns unless the own user
    // owns the room.
    void dotrs_GMPlayOK(qint32 roomid) override { dotrs_GMStart(roomid); }
    void dotrs_GMPlayCancel(qint32 roomid) override;
    void dotrs_GMBegin(qint32 roomid, const QString& black_userid, bool isnet) override;
    // usid decides whether the stone still has to be placed; bstime and secct are set for stcol in
    // either case.
    void dotrs_PlayGoStone(const QString& usid, qint32 roomid, qint32 posx, qint32 posy, qint32 stcol, qint32 bstime,
                           qint32 secct) override;
    // There is no colour parameter, so for the own pass the colour is taken from the room's game.
    void dotrs_PlayPassOne(const QString& usid, qint32 roomid, qint32 bstime, qint32 secct) override;
    void dotrs_GMRegRequest(qint32 roomid) override;
    void dotrs_GMRegResponse(qint32 roomid, bool isagree) override;
    void dotrs_GMSurrend(qint32 roomid) override;
    void dotrs_GMStdOffRequest(qint32 roomid) override;
    void dotrs_GMStdOffResponse(qint32 roomid, bool isagree) override;
    void dotrs_GMTimeFlow(qint32 roomid) override;
    void dotrs_GMAPPCalcReq(qint32 rmid) override;
    void dotrs_GMAPPCalcRsp(qint32 roomid, bool isagree) override;
    void dotrs_GMContinue(qint32 roomid) override;
    void dotrs_GMCalcDeadStone(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) override;
    void dotrs_GMCalcDBAlive(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) override;
    void dotrs_GMCalOVERReq(qint32 rmid) override;
    void dotrs_GMCalResultReq(qint32 rmid, const QString& winner, const QString& score) override;
    void dotrs_GMCalAgreeRst(qint32 rmid) override;
    void dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo) override;

    // ---- TKXDisconnectTarget
    void dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick) override;
    void dotrs_DisConnectUserGmLose(qint32 rmid, const QString& loseusid, const QString& loseusnick) override;
    void dotrs_GmFailByDisconnect(qint32 rmid) override;
    void dotrs_GMNotValid(qint32 rmid) override;
    // The general handler's receiver of the same name calls this, and the handler of the room's
    // game gets the result.
    void net_GMRMNtMngResult(qint32 rmid, qint32 resid);

    // ---- the owner starts an agreed game
    void dotrs_GMStart(qint32 roomid);

    // ---- judgement senders of the game rooms' manager menus
    void dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 resid);
    void dts_ZKCTGM_JdgResult(qint32 rmid, qint32 jdrst);

private:
    // Runs step on the play room of the number, guarded; nothing without one.
    template <class Step>
    void onRoom(qint32 roomid, Step step) const;

    // Being a reference, it lets const methods such as onRoom still change rooms through the main
    // window.
    TZKMForm& form_;
};

// The main window as the play rooms reach it.
class TZKMFormPlayRoomHost final : public TKXGoPlayRoomHost {
public:
    explicit TZKMFormPlayRoomHost(TZKMForm& form) : form_(form) {}

    TKXQueryBoxes& queryBoxes() override;
    platform::Clock& clock() override;
    // The step is taken by value and can outlive the call, so it should not capture the caller's
    // locals by reference.
    void afterMessage(std::function<void()> step) override;
    void set_GmResting(bool resting) override;
    bool can_ChatAll() const override;
    bool is_InForbitChatRm(qint32 rmid) const override;
    bool show_RoomTips() const override;
    QStringList room_OpeTips() const override;
    QString chat_FontFamily() const override;
    void dSnd_GmRmRl_GmRdyCnl(qint32 rmid, bool isready) override;
    bool dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override;
    QString get_SysTipsWordCivility() const override;
    void dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 base, qint32 periods) override;
    void dSnd_DisConUserOverTime(qint32 rmid) override;
    void update_FormCaption() override;
    void showDlg_Flash(qint32 flashid) override;
    void opt_FullScreen() override;
    QString pick_ChatFace(QWidget* at) override;
    void popup_PreChatMsg(qint32 rmid, QPoint at) override;
    void dotrs_AppComInRoom(qint32 rmid) override;
    bool is_UserBlocked(const QString& usid) const override;
    bool is_UserFriend(const QString& usid) const override;
    void dotrs_GMApply(const QString& usid) override;
    qint32 programGameType() const override;
    QString get_GMApplyWebStr(const QString& usid) const override;
    void do_ReceiveUsCmd(const QString& usid, const QString& cmd) override;
    void dotrs_ReqAddUserToSAct(qint32 list, const QString& usid) override;
    void dotrs_ShowReqSdMsgDlg(const QString& usid) override;
    void dts_AppSndVRMny(const QString& usid) override;
    void dotrs_UserReqTickOffRm(qint32 rmid, const QString& usid) override;
    void dotrs_UserReqForbidMsg(qint32 rmid, const QString& usid) override;
    void dotrs_UserReqPermitMsg(qint32 rmid, const QString& usid) override;
    void dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) override;
    void dotrs_UserReqTickOffRmByMng(qint32 rmid, const QString& usid) override;
    void dotrs_UserReqTickOffPtFormByMng(const QString& usid) override;
    void dotrs_USCallNTMNG(qint32 rmid, qint32 kind) override;
    void dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 resid) override;

    // A returned reference can't express absence, so the object has to exist whenever a room asks;
    // watchFollower returns a pointer, which can.
    TKXGoResourceMIX& resourceMix() override;
    TKXGoSoundOutput& soundOutput() override;
    TKXGONETTransActionRoot& trsRoot() override;
    int mouseCursorStyle() const override;
    qint32 pmt_gmgo_passct() const override;
    bool secondCuesSilenced() const override;
    QString recordFolder() const override;
    void dotrs_FirstShowGmReqDlg(qint32 rmid, const TKXGOGameRuleInfo& rule, const QString& chgid) override;
    // The second argument selects the overload: a Go rule above, a plain game type number here.
    void dotrs_FirstShowGmReqDlg(qint32 rmid, qint32 gametype, const QString& chgid) override;
    qint32 choose_GameKind(const TKXGoUserInfo& challenger) override;
    // The watching window (CZKMFormGoWatch.cpp).
    TKXGoWatchFollower* watchFollower(qint32 roomid, qint32 gameNo) override;
    void toShowStudyDlg_Go(const QString& sgf, qint32 roomid, qint32 gameNo, bool candgm, qint32 jumpstidx) override;
    void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool candgm) override;

private:
    TZKMForm& form_;
    // Owned by the host and destroyed with it, so a reference to it must not be kept longer. It
    // also makes the host non-copyable.
    std::unique_ptr<TKXGoSoundOutput> ownSound_;
    // Not owned: QPointer turns null by itself when the dialog is destroyed, so test it before
    // each use.
    QPointer<TDialogFlashCtrl> flash_;
};
