#pragma once

// What the Go play messages and the Go message handler reach: the main
// window's receivers of a Go game, the disconnection notices of every game,
// the Go play room and the other Go rooms as the handler calls them, and the
// main window as the handler opens rooms through it.
//
// Received values arrive decoded and checked: a point lies on the largest
// board (0 <= x, y < 19), a colour is 1 (black) or 2 (white), times and
// counts are not negative and stay within the caps below. A room still
// checks a point against its own board size. In a move record a pass is the
// point (-1, -1).

#include "client/model/GameTypes.h"
#include "client/model/TKXGOGameRuleInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

class TKXGoFrameTarget;
class TKXGoUserInfo;
class TKXOrvanSmcDgm;

// One point of a Go message: colour (1 black, 2 white) and the 0-based
// point of the board model (the fields of a board stone).
struct GoPointTriple {
    qint32 st_color = 0;
    qint32 pos_x = 0;
    qint32 pos_y = 0;
    bool operator==(const GoPointTriple&) const = default;
};
using GoStoneList = QList<GoPointTriple>;

// Limits of received values.
namespace goplay {
inline constexpr qint32 kMaxBoardSize = 19;
inline constexpr qint32 kMaxStones = kMaxBoardSize * kMaxBoardSize;
// Times (seconds left) and byo-yomi periods left on a clock.
inline constexpr qint32 kMaxSeconds = kMaxClockSeconds;
inline constexpr qint32 kMaxPeriods = 1000;
// Moves of one game record (captures let a game run past the board's points).
inline constexpr qint32 kMaxGameMoves = 3 * kMaxStones;
// Users listed in one room notice.
inline constexpr qint32 kMaxRoomUsers = 10000;
}  // namespace goplay

// The main window's receivers of a Go game (called by the Go play message
// classes). Each finds the room of the number; a room that is not open drops
// the call.
class TKXGoPlayTarget {
public:
    virtual ~TKXGoPlayTarget() = default;

    // The own user's id (it goes into the move and pass frames).
    virtual QString selfUserId() const = 0;

    // ---- conditions and start
    // A proposal or changed proposal of the other player (colours as the
    // sender chose them).
    virtual void dotrs_ShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo) = 0;
    virtual void dotrs_GMPlayOK(qint32 roomid) = 0;
    virtual void dotrs_GMPlayCancel(qint32 roomid) = 0;
    virtual void dotrs_GMBegin(qint32 roomid, const QString& black_userid, bool isnet) = 0;

    // ---- moves (every move and pass comes back, the own ones included)
    virtual void dotrs_PlayGoStone(const QString& usid, qint32 roomid, qint32 posx, qint32 posy, qint32 stcol,
                                   qint32 bstime, qint32 secct) = 0;
    virtual void dotrs_PlayPassOne(const QString& usid, qint32 roomid, qint32 bstime, qint32 secct) = 0;

    // ---- requests of the other player
    virtual void dotrs_GMRegRequest(qint32 roomid) = 0;
    virtual void dotrs_GMRegResponse(qint32 roomid, bool isagree) = 0;
    virtual void dotrs_GMSurrend(qint32 roomid) = 0;
    virtual void dotrs_GMStdOffRequest(qint32 roomid) = 0;
    virtual void dotrs_GMStdOffResponse(qint32 roomid, bool isagree) = 0;
    virtual void dotrs_GMTimeFlow(qint32 roomid) = 0;

    // ---- counting
    virtual void dotrs_GMAPPCalcReq(qint32 rmid) = 0;
    virtual void dotrs_GMAPPCalcRsp(qint32 roomid, bool isagree) = 0;
    virtual void dotrs_GMContinue(qint32 roomid) = 0;
    virtual void dotrs_GMCalcDeadStone(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void dotrs_GMCalcDBAlive(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void dotrs_GMCalOVERReq(qint32 rmid) = 0;
    virtual void dotrs_GMCalResultReq(qint32 rmid, const QString& winner, const QString& score) = 0;
    virtual void dotrs_GMCalAgreeRst(qint32 rmid) = 0;

    // ---- a commentary diagram posted in a room (any game; the main window
    // passes it to the handler of the room's game)
    virtual void dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo) = 0;
};

// The main window's receivers of the disconnection notices of every game;
// it passes each to the handler of the room's game.
class TKXDisconnectTarget {
public:
    virtual ~TKXDisconnectTarget() = default;
    virtual void dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick) = 0;
    virtual void dotrs_DisConnectUserGmLose(qint32 rmid, const QString& loseusid, const QString& loseusnick) = 0;
    virtual void dotrs_GmFailByDisconnect(qint32 rmid) = 0;
    virtual void dotrs_GMNotValid(qint32 rmid) = 0;
};

// The Go play room (room types 2 and 3) as the Go handler calls it.
class TKXGoPlayRoomTarget {
public:
    virtual ~TKXGoPlayRoomTarget() = default;
    // The user's own game runs.
    virtual bool is_InGaming() const = 0;
    // The watched game runs.
    virtual bool is_LkOnInGming() const = 0;
    virtual void set_LkOnInGming(bool ingaming) = 0;
    // The seats: the room owner and the challenger (null when empty).
    virtual const TKXGoUserInfo* USER_ROOM() const = 0;
    virtual const TKXGoUserInfo* USER_CHALLENGER() const = 0;
    // Takes a copy; null empties the seat.
    virtual void set_UserChallenger(const TKXGoUserInfo* user) = 0;

    // ---- the conditions of the room's next game
    // Copies the rule into the room and its board manager.
    virtual void set_Rule(const TKXGOGameRuleInfo& ruleinfo) = 0;
    // The in-game heart beat on or off.
    virtual void doGm_HeartBeat(bool isdbt) = 0;
    // The own side cancelled the game before it began: the challenger's
    // seat empties and the ready button comes back.
    virtual void set_GameCancelSelf() = 0;

    // ---- watching a game whose conditions the players agreed on
    virtual void set_RMType_GMLkOn() = 0;
    virtual void set_LkGMRule(const TKXGOGameRuleInfo& gmrule, bool isnew) = 0;
    virtual void set_UserListGMOrder() = 0;
    virtual void set_GmUsRmShowInfo(const QString& rmowner, const QString& rmrival, const QString& bknick,
                                    const QString& wtnick, qint32 bklevel, qint32 wtlevel, bool owisBlack) = 0;

    // ---- play mode, disconnections and come-backs
    virtual void set_RMType_GMPlay() = 0;
    virtual void dotm_ReContinueGameSelf(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                         const QString& turnuser, bool isowner, const QString& tgtuser, qint32 stfcut,
                                         const TKXGOGameRuleInfo& gmrule, const GoStoneList& strec,
                                         const QStringList& uslist) = 0;
    virtual void dotm_ReContinueGameOther(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                          const QString& rmowner, const QString& uslogin, const QString& turnuser) = 0;
    virtual void dotm_gmfail() = 0;
    virtual void dotm_gmtmoverflow(const QString& usid, const QString& usnick) = 0;
    virtual void dotrs_SomeOneDisConnect(const QString& usid, const QString& usnick) = 0;

    // ---- referee decisions: for watchers (type 3) and for the players (type 2)
    virtual void net_LkOnGMNTMngLoss(qint32 resid) = 0;
    virtual void game_to_NtMngJudge(qint32 resid) = 0;

    // ---- a commentary diagram
    virtual void rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) = 0;
};

// A Go school room (the teacher's, type 1, and an attendee's, type 4).
class TKXGoSchoolRoomTarget {
public:
    virtual ~TKXGoSchoolRoomTarget() = default;
    virtual void add_ChatMsgByUsid(const QString& userid, const QString& msg) = 0;
    virtual void add_ChatMsgByUsid(const QString& userid, qint32 msgid) = 0;
    virtual void rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) = 0;
};

// A Go broadcast room (the commentator's, type 5, and a watcher's, type 6).
class TKXGoBocRoomTarget {
public:
    virtual ~TKXGoBocRoomTarget() = default;
    virtual void rec_ScmDgmByUser(const TKXOrvanSmcDgm& sminfo) = 0;
};

// A Go contest game room (type 20).
class TKXGoContestRoomTarget {
public:
    virtual ~TKXGoContestRoomTarget() = default;
    // The user plays a running game in it.
    virtual bool is_SelfPlayGming() const = 0;
    virtual void dts_RecChatMsg(const QString& userid, const QString& msg) = 0;
    virtual void dts_RecChatMsg(const QString& userid, qint32 msgid) = 0;
    virtual void rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) = 0;
    virtual void dts_SOneDisConnect(const QString& usid, const QString& usnick) = 0;
};

// The main window as the Go handler reaches it. The room frames it gives
// implement TKXGoFrameTarget and, by their kind, one of the room targets
// above (found with dynamic_cast).
class TKXGoTrsHost {
public:
    virtual ~TKXGoTrsHost() = default;
    // The room of a number: a full-screen contest window's first, then the
    // tabs; null for none.
    virtual TKXGoFrameTarget* get_RoomFrame(qint32 roomid) = 0;
    // The frames of the room tabs (pages 2 and up), in page order.
    virtual QList<TKXGoFrameTarget*> get_RoomTabFrames() = 0;
    // A new room tab (not yet shown) holding a Go play room of the number in
    // play mode; null when it cannot be made.
    virtual TKXGoPlayRoomTarget* crt_GoPlayRoomTab(qint32 roomid) = 0;
    // Shows the last room tab (and updates the window for the page change).
    virtual void show_LastRoomTab() = 0;
    virtual void update_FormCaption() = 0;
    // The hall's record of an online user; null when the hall does not list him.
    virtual const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const = 0;
    // The HTML chat line of a user's text or phrase in a room; empty for
    // none.
    virtual QString get_ShowChatMsg_New(const QString& userid, const QString& msg) const = 0;
    virtual QString get_ShowChatMsg_New(const QString& userid, qint32 msgid) const = 0;
};
