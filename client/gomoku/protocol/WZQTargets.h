#pragma once

// What the gomoku message handler reaches: the gomoku play rooms on the main
// window's tabs, the negotiation slots of any room frame, and the main window
// and hall around them. The rooms and the main window implement these.

#include "client/model/TKXGOGameRuleInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

// A stone as it travels: a 0-based point and colour 1 black, 2 white; x and y
// -1 are a pass.
struct TKXWZQNetStone {
    qint32 p_x = -1;
    qint32 p_y = -1;
    qint32 p_col = 0;
    bool is_Pass() const { return p_x == -1 && p_y == -1; }
    bool operator==(const TKXWZQNetStone&) const = default;
};
using TKXWZQNetStoneList = QList<TKXWZQNetStone>;

// The user's own game resumes after his reconnection.
struct TKXWZQResumeInfo {
    qint32 rmid = 0;
    qint32 bklftm = 0;  // remaining base time of black and white
    qint32 wtlftm = 0;
    qint32 bksct = 0;  // remaining periods of black and white
    qint32 wtsct = 0;
    QString ownerid;
    QString rivalid;
    bool ownisbk = false;  // the room owner is the first user and plays black
    qint32 regrmct = 0;    // the user's take-backs left
    qint32 stdcut = 0;     // draw offers the user has made
    qint32 fberrct = 0;    // wrong forbidden-point claims of the second user
    bool is52chgd = false;
    TKXZKNGmConsule ngmcsobj;
    TKXWZQNetStoneList stones;
    QStringList users;
};

// A player of a room has come back.
struct TKXWZQComeBackInfo {
    QString usid;
    bool us1isdcnet = false;  // first and second user still disconnected
    bool us2isdcnet = false;
    qint32 us1lftm = 0;
    qint32 us2lftm = 0;
    qint32 us1sct = 0;
    qint32 us2sct = 0;
    qint32 us1dsct = 0;  // disconnection counts
    qint32 us2dsct = 0;
    qint32 sctfberrct = 0;
    qint32 actvus = 0;
    bool is52chgd = false;
};

// The user enters a gomoku room.
struct TKXWZQRoomEntryInfo {
    qint32 rmid = 0;
    qint32 rmstus = 0;  // 3 a game is running, 4 the game is over, else no game
    QString ownusid;
    QString chgusid;
    QString adusid;
    QString fstusnk;
    qint32 fstuslev = 0;
    QString sctusnk;
    qint32 sctuslev = 0;
    bool ownisfst = false;
    qint32 fstuslftm = 0;
    qint32 sctuslftm = 0;
    qint32 fstsct = 0;
    qint32 sctsct = 0;
    qint32 fberrct = 0;
    qint32 stdyidx = 0;
    bool is52chgd = false;
    QString ovrst;  // result of the last game
    TKXZKNGmConsule ngmcsobj;
    QStringList users;
    TKXWZQNetStoneList gmstrec;
    TKXWZQNetStoneList studyrec;
};

// A gomoku game room frame as the handler calls it.
class TKXWZQRoomTarget {
public:
    virtual ~TKXWZQRoomTarget() = default;
    virtual qint32 get_RoomNum() const = 0;
    // 2 while the own user plays its running game, else 3.
    virtual qint32 get_RoomType() const = 0;
    virtual qint32 get_ChessType() const = 0;
    virtual bool is_SelfPlayGming() const = 0;

    // Set-up of a new tab.
    virtual void ini_RmInfo(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid) = 0;
    virtual void set_RoomNum(qint32 rnum) = 0;
    virtual void set_RdyBtns(bool a, bool b, bool c) = 0;
    virtual void ini_RmInfo_InGmOrNt(const TKXWZQRoomEntryInfo& entry) = 0;
    virtual void ini_RmInfo_DsNtBack(const TKXWZQResumeInfo& resume) = 0;

    // The game.
    virtual void doGm_Start(const QString& fstusid, const QString& sctusid, const TKXZKNGmConsule& ngmcsobj) = 0;
    virtual void doGm_GoStn_Other(const QString& usid, qint32 rmtm, qint32 sct, const TKXWZQNetStone& mvst) = 0;
    // The other player removed the offered fifth stone at record position delidx (1-based).
    virtual void doGm_GoStn_Other(const QString& usid, qint32 rmtm, qint32 sct, qint32 delidx) = 0;
    virtual void dNt_Rec_GmBackOne(const QString& usid, qint32 rmtm, qint32 sct) = 0;
    virtual void dNt_Rec_AsgBlackUser(const QString& usid, const QString& fstusid, const QString& sctusid) = 0;
    virtual void doGm_RegSt_RecAp(const QString& appusid) = 0;
    virtual void doGm_RegSt_RecRst(const QString& usid, bool isagree) = 0;
    virtual void doGm_GmToEq_RecAp(const QString& appusid) = 0;
    virtual void doGm_GmToEq_RecRst(const QString& usid, bool isagree) = 0;
    virtual void doGm_Over(const QString& requsid, const QString& ovrst) = 0;
    virtual void dts_GmUsComBack(const TKXWZQComeBackInfo& comeback) = 0;
    virtual void dts_SOneDisConnect(const QString& usid, const QString& usnick) = 0;
    virtual void add_ChatMsg(const QString& html) = 0;
};

// The negotiation slots every room frame has.
class TKXNGmConsultTarget {
public:
    virtual ~TKXNGmConsultTarget() = default;
    virtual void dNtRec_NGm_Consult(const TKXZKNGmConsule& ngmcsobj) = 0;
    virtual void dNtRec_NGm_ConsultRst(qint32 ctrst) = 0;
};

// The main window and the hall as the gomoku handler uses them.
class TKXWZQHandlerHost {
public:
    virtual ~TKXWZQHandlerHost() = default;
    virtual QString ownUserId() const = 0;
    // The room frames on the room tabs in tab order; null for a frame that is
    // not a gomoku room.
    virtual QList<TKXWZQRoomTarget*> roomTabFrames() const = 0;
    // The negotiation slots of the room frame with that number, of any game.
    virtual TKXNGmConsultTarget* get_RoomFrame(qint32 rmid) const = 0;

    // Room tabs: makes the tab of the room active (true) when it is open;
    // whether another room tab may open (it says why not itself); a new tab
    // with a new gomoku room; the last tab made active.
    virtual bool activate_RoomTab(qint32 rmid) = 0;
    virtual bool can_OpenNewRoom() = 0;
    virtual TKXWZQRoomTarget* add_WZQRoomTab(qint32 rmid) = 0;
    virtual void activate_LastTab() = 0;

    // The hall's ready-for-a-game state (game type, ready, tell the server).
    virtual void dts_NmGmRdyOrCnl(qint32 chstp, bool isready, bool tellServer) = 0;
    // Game applications of another user to this one, and the answer to this
    // user's own application: the main window asks and answers as for every game.
    virtual void dRec_GameApply(qint32 gametype, const QString& userid) = 0;
    virtual void dRec_GameApplyRst(qint32 gametype, qint32 rst, const QString& usid, bool candblv) = 0;
    // Chat lines built for a room of the game type.
    virtual QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 cstype) const = 0;
    virtual QString get_ShowChatMsg_New(const QString& userid, qint32 msgid, qint32 cstype) const = 0;
};
