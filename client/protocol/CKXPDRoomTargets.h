#pragma once

// What the draughts message handler reaches of the draughts rooms and of the
// main window. The rooms and the main window implement these; the handler
// and the board managers call them.

#include "ContestGameEntry.h"
#include "GnrlTargets.h"

#include "client/draughts/core/CKXPDGmRuleIf.h"

#include <QStringList>

class TKXOrvanSmcDgm;
class TKXZKNGmConsule;

// What every draughts room frame offers the handler beyond the frame base.
class TKXPDRoomFrameTarget : public TKXGoFrameTarget {
public:
    // The own move was played on the room's board; the room sends it.
    virtual void doGm_GoStn_Self() = 0;
    // A move of another user: PDN text, that player's seconds left.
    virtual void doGm_GoStn_Other(const QString& pdnstr, qint32 lftm) = 0;
    virtual void doGm_GmToEq_RecAp(const QString& usid) = 0;
    virtual void doGm_GmToEq_RecRst(const QString& usid, bool isagree) = 0;
    virtual void dts_GmUsComBack(const QString& usid, bool fstisdcnet, bool sctisdcnet, qint32 fstlftm, qint32 sctlftm,
                                 qint32 fstdsct, qint32 sctdsct, qint32 actvus) = 0;
    virtual void dts_SOneDisConnect(const QString& usid, const QString& usnick) = 0;
    virtual void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) = 0;
    virtual void dNtRec_NGm_Consult(const TKXZKNGmConsule& ngmcsobj) = 0;
    virtual void dNtRec_NGm_ConsultRst(qint32 ctrst) = 0;
    // The local user plays this room's game now.
    virtual bool is_SelfPlayGming() const = 0;
};

// The normal game room (room types 2 and 3).
class TKXPDNmGmRoomTarget : public TKXPDRoomFrameTarget {
public:
    virtual void set_RoomNum(qint32 roomnum) = 0;
    virtual void set_RdyBtns(bool canrdy, bool isenb, bool isvisb) = 0;
    virtual void ini_RmInfo(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid) = 0;
    virtual void ini_RmInfo_InGmOrNt(qint32 rmid, qint32 rmstus, const QString& ownusid, const QString& chgusid,
                                     const QString& adusid, const QString& fstusnk, qint32 fstuslev,
                                     const QString& sctusnk, qint32 sctuslev, bool ownisfst, qint32 fstuslftm,
                                     qint32 sctuslftm, qint32 stdyidx, const QString& ovrst,
                                     const draughts::TKXPDGmRuleIf& gmruif, const QStringList& rmuslist,
                                     const QStringList& gmstrec, const QStringList& studyrec) = 0;
    virtual void ini_RmInfo_DsNtBack(qint32 rmid, qint32 wtlftm, qint32 bklftm, const QString& ownusid,
                                     const QString& chgusid, bool ownerisfst, qint32 sfregct, qint32 sfstoffct,
                                     const draughts::TKXPDGmRuleIf& gmruif, const QStringList& strec,
                                     const QStringList& rmuslist) = 0;
    virtual void doGm_Start(const QString& fstusid, const QString& sctusid, const TKXZKNGmConsule& ngmcsobj) = 0;
    virtual void doGm_Over(const QString& requsid, const QString& ovrst) = 0;
    virtual void doGm_RegSt_RecAp(const QString& usid) = 0;
    virtual void doGm_RegSt_RecRst(const QString& usid, bool isagree) = 0;
    virtual void doNt_Rec_ReGmNo(const QString& usid) = 0;
    // The room's present first player.
    virtual QString firstUserId() const = 0;
};

// The fields of a contest game room entry (42000), in message order.
struct TKXPDCntGmRoomEntry : TKXCntGmEntryHead {
    QStringList strec, uslist;
};

// The fields of a contest game room that is ready but not started.
struct TKXPDCntGmRoomNotStarted {
    qint32 rmid = 0;
    QString cntid, gmid;
    QString us1id, us1nick;
    qint32 us1lev = 0, us1score = 0;
    QString us2id, us2nick;
    qint32 us2lev = 0, us2score = 0;
    qint32 dwsdct = 0;
    bool iaaddgm = false, isneedag = false;
    QStringList uslist;
};

// The contest game room (room type 20).
class TKXPDCntGmRoomTarget : public TKXPDRoomFrameTarget {
public:
    virtual void dts_RecIniGmPlayRm(const TKXPDCntGmRoomEntry& entry) = 0;
    virtual void dts_RecIniGmNotRm(const TKXPDCntGmRoomNotStarted& entry) = 0;
    virtual void doGm_Over(qint32 winner, const QString& ovrst) = 0;
    virtual void dts_RecChatMsg(const QString& userid, const QString& msg) = 0;
};

// Finds the draughts rooms by number; the board managers reach their room
// through it.
class TKXPDRoomFinder {
public:
    virtual ~TKXPDRoomFinder() = default;
    virtual TKXPDNmGmRoomTarget* get_PDNmGmPlayRm(qint32 roomid) = 0;
    virtual TKXPDCntGmRoomTarget* get_PDZKCntGmRm(qint32 roomid) = 0;
};

// The one thing the invitation, game-type and rematch boxes answer.
struct TKXPDInvitation {
    QString usid;
    QString description;
};

// The main window, hall and contest area as the draughts handler reaches
// them.
class TKXPDRoomHost {
public:
    virtual ~TKXPDRoomHost() = default;

    // Rooms. A frame by number: full-screen contest windows first, then the
    // tabs; null when none.
    virtual TKXGoFrameTarget* get_RoomFrame(qint32 roomid) = 0;
    // The frames on the room tabs from index 2 on, in page order.
    virtual QList<TKXGoFrameTarget*> get_RoomTabFrames() = 0;
    // Activates the tab that holds a room (or the last tab), then updates
    // the page state.
    virtual void activateRoomTab(TKXGoFrameTarget* room) = 0;
    // A new tab with a new normal game room of that number.
    virtual TKXPDNmGmRoomTarget* openNormalRoomTab(qint32 roomid) = 0;
    // The contest room of that number: the existing one, or a new tab, or a
    // full-screen window (existing or new, shown at once when showNow).
    virtual TKXPDCntGmRoomTarget* openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen,
                                                  bool showNow) = 0;
    // Shows a contest room just set up: its window, or its tab.
    virtual void showContestRoom(TKXPDCntGmRoomTarget* room) = 0;
    virtual bool can_OpenNewRoom() = 0;
    virtual bool can_CrtPlayRoom() = 0;

    // Contests: whether a contest game opens full screen for its players
    // (the contest's own flag, else the game's, else true).
    virtual bool contestWantsFullScreen(const QString& cntid, const QString& gmid) const = 0;

    // The own user and the hall.
    virtual QString selfUserId() const = 0;
    virtual const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const = 0;
    virtual bool user_IsInPS(const QString& usid) const = 0;
    virtual void add_HallInfo(const QString& html, bool isbr) = 0;
    virtual void dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) = 0;
    virtual void auto_AppGmStop() = 0;
    virtual void auto_AppGmContinue() = 0;
    virtual void do_SendUsCmd(const QString& userid, const QString& cmd) = 0;
    // The chat line a room shows for a text or a prepared phrase.
    virtual QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 chstype) const = 0;

    // Application state and settings.
    virtual bool acceptsInvitations() const = 0;
    virtual bool isBusyWithGame() const = 0;
    virtual void setApplying(bool applying) = 0;
    virtual bool isMainWindowVisible() const = 0;

    // Modal questions. The invitation box: 1 accept, 2 refuse, else no answer.
    virtual qint32 showInvitation(const TKXPDInvitation& invitation) = 0;
    // The game-type box after an accepted application; the chosen type.
    virtual qint32 chooseGameType(const QString& nick, qint32 pdscore) = 0;
    // A question box; 1 for yes.
    virtual qint32 askQuestion(const QString& caption, const QString& text) = 0;
};
