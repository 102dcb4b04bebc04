#pragma once

// What the international chess handler reaches: the play rooms (their
// operations by the names the rooms give them) and the main window with its
// room tabs, flags, dialogs and hall. The rooms and the main window implement
// these; tests record.

#include <functional>
#include "ChsRoomTarget.h"
#include "ChsSclTargets.h"
#include "IChsContestTargets.h"
#include "ReviewTargets.h"

#include "client/ichess/core/CKXICLogicDef.h"
#include "client/ichess/core/CKXIChsGameRuleInfo.h"
#include "client/ichess/core/TKXICLessonBoard.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class TKXGoUserInfo;
class TKXOrvanSmcDgm;

// An international chess play room (playing, type 2, or watching, type 3).
class TKXIChsPlayRoomTarget : public TKXChsRoomTarget {
public:
    // Players, rules and phases.
    virtual QString get_UserRoom() const = 0;        // USER_ROOM: the owner's id, empty when none
    virtual QString get_UserChallenger() const = 0;  // USER_CHALLENGER: empty when none
    virtual void set_UserChallenger(const QString& usid) = 0;
    virtual void add_Mainuser(const TKXGoUserInfo* owner, const TKXGoUserInfo* challenger) = 0;
    virtual void set_RMUserOwner(const TKXGoUserInfo* owner) = 0;
    virtual ichess::TKXIChsGameRuleInfo& GM_RuleInfo() = 0;
    virtual void set_GmRule(const ichess::TKXIChsGameRuleInfo& rule) = 0;
    virtual bool can_GmStart() const = 0;
    virtual bool Is_InGaming() const = 0;
    virtual bool is_InPlyGming() const = 0;
    virtual void set_IsRmGming(bool value) = 0;  // is_rm_gming of the room frame
    virtual void set_ModeWait() = 0;
    virtual void set_ModeConsult() = 0;
    virtual void set_RMType_GMPlay() = 0;
    virtual void set_GmStart() = 0;
    virtual void set_GmConsultFalse(bool byself) = 0;
    virtual void set_RdyBtns(bool a, bool b, bool c) = 0;
    virtual void doGm_HeartBeat(bool on) = 0;
    virtual void add_GameInfo(const QString& text) = 0;
    virtual QString get_LastGmQPInfo() const = 0;
    virtual void doself_Surrender() = 0;
    virtual void add_userList(const QStringList& uslist) = 0;

    // The game.
    virtual void doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg, qint32 rst) = 0;
    virtual void doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lefttime,
                                 qint32 pwchg) = 0;
    virtual void do_RecRegApp(const QString& userid) = 0;  // empty: the player's form
    virtual void do_RecRegRsp(bool isgree, const QString& userid) = 0;
    virtual void do_RecStdOffApp(const QString& userid) = 0;
    virtual void do_RecStdOffRsp(bool isgree, const QString& userid) = 0;
    virtual void do_RecGmOverRst(const QString& userid, const QString& overrst) = 0;

    // Watching and coming back.
    virtual void ini_RmInfo_BegLkOn(const QString& wtusid, const QString& bkusid,
                                    const ichess::TKXIChsGameRuleInfo& rule) = 0;
    virtual void ini_RmInfo_SAT(const ichess::TKXIChsGameRuleInfo& rule, const QList<ichess::KXIC_MOVPOS>& strec,
                                const QStringList& uslist, const QString& rmowner, const QString& rmrival,
                                const QString& wtnick, const QString& bknick, qint32 wtlev, qint32 bklev,
                                bool owisWhite, qint32 owlftm, qint32 rvlftm) = 0;
    virtual void ini_RmInfo_OVR(const ichess::TKXIChsGameRuleInfo& rule, const QList<ichess::KXIC_MOVPOS>& strec,
                                const QStringList& uslist, const QString& wtnick, const QString& bknick, qint32 wtlevel,
                                qint32 bklevel, const QString& ovrst, const QString& usownerid) = 0;
    virtual void dotm_ReCCmBackToGmSelf(qint32 wtlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid,
                                        bool ownisbk, qint32 regrmct, qint32 stdcut,
                                        const ichess::TKXIChsGameRuleInfo& gmrule,
                                        const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist) = 0;
    virtual void dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool owniswhite, qint32 wtlftm,
                                         qint32 bklftm) = 0;
    void dotrs_SOneDisConnect(const QString& usid, const QString& usnick) override = 0;
    virtual void dotm_gmtmoverflow(const QString& usid, const QString& usnick) = 0;
    virtual void dotm_gmfail() = 0;

    // After-game review: its steps, the study moves and marks, and entering a room
    // whose finished game is under review (with a running study: its moves
    // and marks).
    virtual TKXRoomReviewTarget& roomReview() = 0;
    virtual void fp_RecMoveStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) = 0;
    virtual void fp_RecAddMark(const QPoint& srcpt, const QString& admk) = 0;
    virtual void ini_RmInfo_FPSingle(const ichess::TKXIChsGameRuleInfo& gmrule, const QList<ichess::KXIC_MOVPOS>& strec,
                                     const QString& wtnick, const QString& bknick, qint32 wtlevel, qint32 bklevel,
                                     const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                                     qint32 stdx) = 0;
    virtual void ini_RmInfo_FUStudy(const ichess::TKXIChsGameRuleInfo& gmrule, const QList<ichess::KXIC_MOVPOS>& strec,
                                    const QString& wtnick, const QString& bknick, qint32 wtlevel, qint32 bklevel,
                                    const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                                    qint32 stdx, const QList<ichess::KXIC_MOVPOS>& stdyrec,
                                    const QList<ichess::KXIC_MARK>& mkrec) = 0;

    // Chat and diagrams.
    void add_ChatMsg(const QString& html) override = 0;
    void rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) override = 0;
};

// The whole state of a school room for a student who enters it.
using TKXIChsSclRoomState = lessonboard::TKXLessonRoomEntry<ichess::TKXICLessonBoard>;

// The whole state of the teacher's own school room on coming back, and the
// teacher's room as the handler reaches it.
using TKXIChsSclTeacherState = TKXChsSclTeacherState<ichess::TKXICLessonBoard>;
using TKXIChsSclRoomTarget = TKXChsSclRoomTarget<TKXIChsSclTeacherState>;

// A students' school room: its entry state and the teacher's board actions
// relayed by the server.
class TKXIChsSclLkOnTarget : public TKXChsSclLkOnActions<TKXIChsSclRoomState> {
public:
    virtual void NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg) = 0;
};

// The main window, its tabs and dialogs, and the hall, as the handler uses them.
class TKXIChsHandlerHost {
public:
    virtual ~TKXIChsHandlerHost() = default;
    // Runs a step that waits for the user once the received message being
    // handled has been handled (the main window's afterMessage); at once here.
    virtual void afterMessage(std::function<void()> step) { step(); }

    // Room tabs: their count (0 the hall, 1 the contest area, rooms from 2)
    // and the international chess play room on a tab, null for any other.
    virtual int tabCount() const = 0;
    virtual TKXIChsPlayRoomTarget* playRoomOnTab(int index) const = 0;
    // The international chess contest room on a tab, null for any other.
    virtual ichess::TFmICZKCntGmRmTarget* contestRoomOnTab(int index) const = 0;
    // TZKMForm.get_RoomFrame narrowed to play rooms; null when the room is none.
    virtual TKXIChsPlayRoomTarget* get_RoomFrame(qint32 roomid) const = 0;
    // Any chess room of the number on the tabs, for chat, diagrams and lost
    // connections; null when the room is none.
    virtual TKXChsRoomTarget* get_ChsRoom(qint32 roomid) const { return get_RoomFrame(roomid); }
    // Opens a play-room tab with the play-room caption, sets its room number
    // and makes it the active page; null when no room could be made.
    virtual TKXIChsPlayRoomTarget* openPlayRoom(qint32 roomid) = 0;
    virtual bool can_OpenNewRoom() = 0;
    virtual void dts_SndExtRmMsg(qint32 roomid) = 0;
    // The students' school room of a number on the tabs; null for none.
    virtual TKXIChsSclLkOnTarget* get_IChsSclLkOnRoom(qint32 roomid) const {
        (void)roomid;
        return nullptr;
    }
    // A new students' school room of the number on a new tab, made the
    // active page; null when none can be made.
    virtual TKXIChsSclLkOnTarget* crt_IChsSclLkOnRoomTab(qint32 roomid) {
        (void)roomid;
        return nullptr;
    }
    // The teacher's own school room of a number on the tabs; null for none.
    virtual TKXIChsSclRoomTarget* get_IChsSclRoom(qint32 roomid) const {
        (void)roomid;
        return nullptr;
    }
    // A new teacher's school room of the number on a new tab, made the
    // active page; null when none can be made.
    virtual TKXIChsSclRoomTarget* crt_IChsSclRoomTab(qint32 roomid) {
        (void)roomid;
        return nullptr;
    }

    // The local user and the main window's flags.
    virtual QString localUserId() const = 0;
    virtual bool isMainWindowVisible() const = 0;
    virtual bool& USIs_GmApping() = 0;
    virtual bool& USIs_GmRsting() = 0;
    virtual bool UsIs_GmPlying() const = 0;
    virtual bool invitationsOn() const = 0;  // INFO_USER_ICHSInvate
    virtual qint32 get_RandomInt(qint32 range) = 0;

    // The hall.
    virtual bool user_IsInPS(const QString& usid) const = 0;
    virtual const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const = 0;
    virtual void add_HallInfo(const QString& html, bool isbr) = 0;
    virtual void auto_AppGmStop() = 0;
    virtual void auto_AppGmContinue() = 0;
    virtual void dts_NmGmRdyOrCnl(qint32 chstype, bool isrdy, bool iscnl) = 0;
    virtual void do_CnlDBScrCnt_IC() = 0;
    virtual void do_SendUsCmd(const QString& userid, const QString& cmd) = 0;
    virtual void do_ReceiveUsCmd(const QString& userid, const QString& cmd) = 0;
    virtual void Show_KXFMsgDlg(const QString& text) = 0;
    virtual QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 chesstype) const = 0;

    // Dialogs, answered modally: the invitation (1 accept, 2 refuse,
    // anything else timed out), the kind of game (its choice), the game
    // conditions (1 accepted, 4 changed into outRule, 2 refused) and a
    // question (2 no, anything else yes).
    virtual int showInvitation(const QString& userid, const QString& text) = 0;
    virtual qint32 chooseGameKind(const QString& nick, qint32 score) = 0;
    virtual int showConsultDlg(bool firstShow, const ichess::TKXIChsGameRuleInfo* rule, qint32 gametype,
                               const TKXGoUserInfo* first, const TKXGoUserInfo* second, const TKXGoUserInfo* other,
                               ichess::TKXIChsGameRuleInfo& outRule) = 0;
    virtual int askQuestion(const QString& caption, const QString& text) = 0;
};
