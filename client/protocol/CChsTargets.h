#pragma once

// What the Chinese chess message handler reaches: the Chinese chess room
// frames (the play room above all) and the main window with its hall,
// dialogs and flags. The real windows implement these; tests record calls.

#include <functional>
#include "ChsRoomTarget.h"
#include "ChsSclTargets.h"
#include "ContestGameEntry.h"
#include "ReviewTargets.h"

#include "client/cchess/core/CKXCCLogicDef.h"
#include "client/cchess/core/TKXCCLessonBoard.h"
#include "client/model/GameTypes.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class TKXGoUserInfo;
class TKXOrvanSmcDgm;

namespace cchess {

// Room types of Chinese chess frames.
inline constexpr qint32 kRmTpSclTeacher = 1;
inline constexpr qint32 kRmTpPlay = 2;
inline constexpr qint32 kRmTpPlayWatch = 3;
inline constexpr qint32 kRmTpSclStudent = 4;
inline constexpr qint32 kRmTpBocCommentator = 5;
inline constexpr qint32 kRmTpBocWatch = 6;
inline constexpr qint32 kRmTpRelay = 7;
inline constexpr qint32 kRmTpRecordView = 10;
inline constexpr qint32 kRmTpContest = 20;

class TFrameCCHSPlayRoomTarget;
class TKXCChsSclLkOnTarget;
class TFmCCZKCntGmRmTarget;

// The whole state of the teacher's own school room on coming back, and the
// teacher's room as the handler reaches it.
using TKXCChsSclTeacherState = TKXChsSclTeacherState<TKXCCLessonBoard>;
using TKXCChsSclRoomTarget = TKXChsSclRoomTarget<TKXCChsSclTeacherState>;

// Any room frame on a tab, as the Chinese chess handler uses it. The
// operations of the rooms of other kinds do nothing unless a room has them.
class TKXCChsFrameTarget : public TKXChsRoomTarget {
public:
    // The play room behind this frame; null for every other room.
    virtual TFrameCCHSPlayRoomTarget* asPlayRoom() { return nullptr; }
    // The contest game room behind this frame; null for every other room.
    virtual TFmCCZKCntGmRmTarget* asContestRoom() { return nullptr; }
    // The students' school room behind this frame; null for every other room.
    virtual TKXCChsSclLkOnTarget* asSclLkOnRoom() { return nullptr; }
    // The teacher's school room behind this frame; null for every other room.
    virtual TKXCChsSclRoomTarget* asSclRoom() { return nullptr; }

    // The contest room: true while its game runs and the own user plays it.
    virtual bool is_SelfPlayGming() const { return false; }
    virtual void do_SelfSurnd() {}
};

// The Chinese chess play room (room type 2 while playing, 3 while watching).
class TFrameCCHSPlayRoomTarget : public TKXCChsFrameTarget {
public:
    TFrameCCHSPlayRoomTarget* asPlayRoom() override { return this; }

    // Set-up of a new room.
    virtual void set_RoomNum(qint32 rmnum) = 0;
    virtual void add_userList(const QStringList& uslist) = 0;
    virtual void set_RMUserOwner(const TKXGoUserInfo& owner) = 0;
    virtual void add_Mainuser(const TKXGoUserInfo& owner, const TKXGoUserInfo& challenger) = 0;
    virtual void set_ModeWait() = 0;
    virtual void set_ModeConsult() = 0;
    virtual void set_RMType_GMPlay() = 0;
    virtual void set_is_rm_gming(bool value) = 0;
    virtual void set_RdyBtns(bool showbtn, bool enbrdy, bool enbcnl) = 0;
    virtual void doGm_HeartBeat(bool isstart) = 0;

    // Players and rules; null when the room has none.
    virtual const TKXGoUserInfo* USER_ROOM() const = 0;
    virtual const TKXGoUserInfo* USER_CHALLENGER() const = 0;
    virtual void set_USER_CHALLENGER(const TKXGoUserInfo* user) = 0;
    virtual TKXCChsGameRuleInfo* GM_RuleInfo() = 0;
    virtual void set_GmRule(const TKXCChsGameRuleInfo& rule) = 0;
    virtual void set_GmConsultFalse(bool isself) = 0;
    virtual bool can_GmStart() const = 0;
    virtual void set_GmStart() = 0;
    virtual bool Is_InGaming() const = 0;
    virtual bool is_InPlyGming() const = 0;

    // The game.
    virtual void doself_GoStone(QPoint srcpst, QPoint dstpst, qint32 rst) = 0;
    virtual void doother_GoStone(const QString& usid, QPoint srcpt, QPoint dstpt, qint32 lefttime) = 0;
    virtual void do_RecRegApp() = 0;
    virtual void do_RecRegApp(const QString& usid) = 0;
    virtual void do_RecRegRsp(bool isagree) = 0;
    virtual void do_RecRegRsp(bool isagree, const QString& usid) = 0;
    virtual void do_RecStdOffApp() = 0;
    virtual void do_RecStdOffApp(const QString& usid) = 0;
    virtual void do_RecStdOffRsp(bool isagree) = 0;
    virtual void do_RecStdOffRsp(bool isagree, const QString& usid) = 0;
    virtual void do_RecGmOverRst(const QString& usid, const QString& ovrst) = 0;
    virtual void doself_Surrender() = 0;
    virtual void add_GameInfo(const QString& text, bool isbr) = 0;
    virtual QString get_LastGmQPInfo() const = 0;

    // Watchers' states.
    virtual void ini_RmInfo_BegLkOn(const QString& rduserid, const QString& bkuserid,
                                    const TKXCChsGameRuleInfo& rule) = 0;
    virtual void ini_RmInfo_SAT(const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                const QString& rmowner, const QString& rmrival, const QString& rdnick,
                                const QString& bknick, qint32 rdlev, qint32 bklev, bool owisRed, qint32 owlftm,
                                qint32 rvlftm) = 0;
    virtual void ini_RmInfo_OVR(const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec, const QString& rdnick,
                                const QString& bknick, qint32 rdlevel, qint32 bklevel, const QString& ovrst,
                                const QString& usownerid) = 0;
    virtual void ini_RmInfo_FPSingle(const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                     const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                                     const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                                     qint32 stdx) = 0;
    virtual void ini_RmInfo_FUStudy(const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                    const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                                    const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                                    qint32 stdx, const QList<CXCCMovPs>& stdyrec, const QList<KXCC_MARK>& mkrec) = 0;

    // Disconnection and return.
    virtual void dotm_ReCCmBackToGmSelf(qint32 rdlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid,
                                        bool ownisbk, qint32 regrmct, qint32 stfcut, const TKXCChsGameRuleInfo& gmrule,
                                        const QList<CXCCMovPs>& strec, const QStringList& uslist) = 0;
    virtual void dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool ownisred, qint32 rdlftm,
                                         qint32 bklftm) = 0;
    virtual void dotm_gmtmoverflow(const QString& usid, const QString& usnick) = 0;
    virtual void dotm_gmfail() = 0;
    void dotrs_SOneDisConnect(const QString& usid, const QString& usnick) override = 0;

    // After-game review: its steps, and the study moves and marks of Chinese chess.
    virtual TKXRoomReviewTarget& roomReview() = 0;
    virtual void fp_RecMoveStone(QPoint srcpt, QPoint dstpt) = 0;
    virtual void fp_RecAddMark(QPoint pt, const QString& admk) = 0;
};

// The state of a contest game received on entering its room (22000).
struct TKXCCCntGmRoomEntry : TKXCntGmEntryHead {
    QList<CXCCMovPs> strec;
    QStringList uslist;
};

// The contest game room (room type 20), in a tab or a full-screen window.
class TFmCCZKCntGmRmTarget : public TKXCChsFrameTarget {
public:
    TFmCCZKCntGmRmTarget* asContestRoom() override { return this; }

    virtual void dts_RecIniGmPlayRm(const TKXCCCntGmRoomEntry& entry) = 0;
    virtual void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                qint32 lefttime) = 0;
    virtual void dts_RecStdOff(const QString& usid) = 0;
    virtual void dts_RecRspStdOff(const QString& usid, bool isagree) = 0;
    virtual void dts_GameOver(qint32 winner, const QString& winscr) = 0;
    virtual void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                                 qint32 us1dsct, qint32 us2dsct, qint32 actvus) = 0;
};

// The conditions dialog's answer: 1 agreed as shown, 2 refused, 4 changed
// conditions (in rule).
struct TKXCChsConsultAnswer {
    qint32 result = 2;
    TKXCChsGameRuleInfo rule;
};

// What the conditions dialog shows: whether it is the owner's first one,
// the game kind or the rule to start from, and the two players.
struct TKXCChsConsultRequest {
    bool firstShow = false;
    std::optional<qint32> gameType;
    std::optional<TKXCChsGameRuleInfo> rule;
    const TKXGoUserInfo* first = nullptr;
    const TKXGoUserInfo* second = nullptr;
    const TKXGoUserInfo* userOther = nullptr;
};

// The whole state of a school room for a student who enters it.
using TKXCChsSclRoomState = lessonboard::TKXLessonRoomEntry<TKXCCLessonBoard>;

// A students' school room: its entry state and the teacher's board actions
// relayed by the server.
class TKXCChsSclLkOnTarget : public TKXChsSclLkOnActions<TKXCChsSclRoomState> {
public:
    virtual void NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) = 0;
};

// The main window, its hall and its contest area, as the Chinese chess
// handler reaches them.
class TKXCChsHost {
public:
    virtual ~TKXCChsHost() = default;
    // Runs a step that waits for the user once the received message being
    // handled has been handled (the main window's afterMessage); at once here.
    virtual void afterMessage(std::function<void()> step) { step(); }

    // Rooms on the tabs from index 2 on, in page order; a frame that is not
    // Chinese chess may be listed too.
    virtual QList<TKXCChsFrameTarget*> get_RoomTabFrames() = 0;
    // The frame of an open room wherever it is shown; null for none.
    virtual TKXCChsFrameTarget* get_RoomFrame(qint32 roomid) = 0;
    // A new play room on a new tab; null when none can be made.
    virtual TFrameCCHSPlayRoomTarget* crt_CChsPlayRoomTab(qint32 roomid) = 0;
    // A new students' school room of the number on a new tab; null when
    // none can be made.
    virtual TKXCChsSclLkOnTarget* crt_CChsSclLkOnRoomTab(qint32 rmid) = 0;
    // A new teacher's school room of the number on a new tab; null when none
    // can be made.
    virtual TKXCChsSclRoomTarget* crt_CChsSclRoomTab(qint32 rmid) {
        (void)rmid;
        return nullptr;
    }
    // Makes the last tab the active page.
    virtual void activate_LastRoomTab() = 0;
    virtual bool can_OpenNewRoom() = 0;
    virtual bool can_CrtPlayRoom() = 0;
    // The contest room of a number: the open one, else a new one in a tab
    // or, for fullscreen, in a full-screen window (shown at once when
    // showNow); null when none can be made.
    virtual TFmCCZKCntGmRmTarget* openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen,
                                                  bool showNow) = 0;
    // Shows a contest room just set up: its window, or its tab (brought to
    // the front when activateTab).
    virtual void showContestRoom(TFmCCZKCntGmRmTarget& room, bool activateTab) = 0;
    // Whether a contest game opens full screen for its players.
    virtual bool contestWantsFullScreen(const QString& cntid, const QString& gmid) const = 0;
    // Leaves a room at once (message 1400).
    virtual void dts_SndExtRmMsg(qint32 roomid) = 0;
    virtual void update_FormCaption() = 0;
    virtual bool is_MainWindowVisible() const = 0;

    // Users and flags.
    virtual const TKXGoUserInfo& USER_INFO() const = 0;
    virtual const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const = 0;
    virtual bool user_IsInPS(const QString& usid) const = 0;
    virtual bool& USIs_GmApping() = 0;
    virtual bool& USIs_GmRsting() = 0;
    virtual bool UsIs_GmPlying() const = 0;
    virtual bool INFO_USER_CCHSInvate() const = 0;
    virtual void do_SendUsCmd(const QString& usid, const QString& cmd) = 0;
    virtual void do_ReceiveUsCmd(const QString& usid, const QString& cmd) = 0;

    // The hall and the contest area.
    virtual void add_HallInfo(const QString& html, bool isbr) = 0;
    virtual void auto_AppGmStop() = 0;
    virtual void auto_AppGmContinue() = 0;
    virtual void dts_NmGmRdyOrCnl(qint32 chesstype, bool isrdy, bool tosend) = 0;
    virtual void do_CnlDBScrCnt_CC() = 0;
    virtual bool doCan_AppDbScrGm(qint32 chesstype) = 0;

    // Dialogs, each modal; the answers are the dialogs' results.
    virtual TKXCChsConsultAnswer showDlg_GmConsult(const TKXCChsConsultRequest& request) = 0;
    // 1 accepted, 2 refused, other: not answered.
    virtual qint32 showDlg_Invate(const QString& usid, const QString& text) = 0;
    // The chosen game kind (1 double-score, 2 friendly).
    virtual qint32 showDlg_GmTpSel(const QString& nick, qint32 score) = 0;
    // A query box; 2 is the refusal.
    virtual qint32 showDlg_Query(const QString& caption, const QString& question) = 0;
    virtual void Show_KXFMsgDlg(const QString& text) = 0;

    // Texts the main window builds.
    virtual QString get_GMApplyWebStr_CC(const QString& usid) const = 0;
    virtual QString get_ShowChatMsg_New(const QString& usid, const QString& msg) const = 0;
    virtual QString get_ShowChatMsg_New(const QString& usid, qint32 msgid) const = 0;
    virtual QString get_HtmlSystemInfoString(const QString& text, const QString& colour) const = 0;
};

}  // namespace cchess
