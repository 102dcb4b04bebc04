#pragma once

// What the Go relay and broadcast messages reach: the relay room of an
// operator (type 7), the commentator's broadcast room (type 5) and a
// watcher's broadcast room (type 6), and the main window that opens them.
//
// Received values arrive decoded and checked: a point lies on the 19-line
// board or is the pass (-1, -1), colours are 1 or 2, clocks lie within
// the caps (a relayed base time of -1 means the side is in byo-yomi),
// lists stay within the caps below, a mark label is one character.

#include "GoPlayTargets.h"
#include "GoWatchTargets.h"

#include "client/model/TKXOrvanSmcDgm.h"

#include <QList>

using GoDiagramList = QList<TKXOrvanSmcDgm>;

namespace gobroadcast {
// Diagrams of one broadcast, marks and variation stones of one study.
inline constexpr qint32 kMaxDiagrams = 10000;
inline constexpr qint32 kMaxMarks = 26 * 4;
// The relayed game's states.
inline constexpr qint32 kGameNotStarted = 1;
inline constexpr qint32 kGameRunning = 2;
inline constexpr qint32 kGameOver = 3;
}  // namespace gobroadcast

// The relayed game's header as the broadcast messages carry it.
struct GoBocGameHeader {
    QString bknick, bkfaceid, bklevel;
    QString wtnick, wtfaceid, wtlevel;
    QString gmname;
    qint32 gmlmtm = 0, gmlmsec = 0, gmsecct = 0;
    QString bkyet, gmotherinfo;
    // Empty while the game goes on.
    QString gmrstinfo;
    bool operator==(const GoBocGameHeader&) const = default;
};

// Remaining base time (seconds; -1 in byo-yomi) and periods of one side.
struct GoBocClock {
    qint32 lftm = 0;
    qint32 sct = 0;
    bool operator==(const GoBocClock&) const = default;
};

// Everything that opens a broadcast room: the commentator's first opening
// (no users, no commentator fields), the commentator's return (with the
// users and the result) and a watcher's entry (all of it).
struct GoBocOpening {
    qint32 rlyrmid = 0;
    qint32 rmid = 0;
    GoBocGameHeader header;
    qint32 gmnowstatus = gobroadcast::kGameNotStarted;
    GoStoneList strec;
    GoBocClock bk, wt;
    GoDiagramList bcsdgmlist;
    QStringList uslist;
    // Watchers only: the commentator and the commentator's board.
    QString bcmngid, bcmngnick;
    qint32 bcmnglevel = 0;
    qint32 bcmngmod = 14;
    qint32 bcmngstidx = 0;
    GoStoneList bcstlist;
    GoMarkList mkrecd;
};

// What both broadcast rooms take from the relayed game.
class TKXGoBocGameTarget : public TKXGoBocRoomTarget {
public:
    virtual void ini_FstSetInfo(const GoBocOpening& opening) = 0;
    virtual void ntRc_GmInfoChg(const GoBocGameHeader& gminfo) = 0;
    virtual void ntRc_GmStart() = 0;
    virtual void ntRc_GmGoSt(qint32 scx, qint32 scy, qint32 stcol, qint32 bklftm, qint32 bksct, qint32 wtlftm,
                             qint32 wtsct) = 0;
    virtual void ntRc_GmPassOne() = 0;
    virtual void ntRc_GmRegretOne() = 0;
    virtual void ntRc_GmOver(const QString& ovinfo, const QString& otherinfo) = 0;
    virtual void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) = 0;
};

// The commentator's room also takes the users of a return. (The game
// target is a virtual base: a room's base class may answer it.)
class TKXGoBocCommentatorTarget : public virtual TKXGoBocGameTarget {
public:
    virtual void add_userList(const QStringList& uslist) = 0;
};

// A watcher's room also follows the commentator's board.
class TKXGoBocLookOnTarget : public virtual TKXGoBocGameTarget {
public:
    virtual void ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) = 0;
    virtual void ntRc_BC_GoStone(qint32 px, qint32 py, qint32 col) = 0;
    virtual void ntRc_BC_AddMark(qint32 px, qint32 py, QChar addchr) = 0;
    virtual void ntRc_BC_ClrMark() = 0;
    virtual void ntRc_BC_Pres(qint32 mngstidx) = 0;
    virtual void ntRc_BC_Pres5(qint32 mngstidx) = 0;
    virtual void ntRc_BC_Start() = 0;
    virtual void ntRc_BC_Next(qint32 mngstidx) = 0;
    virtual void ntRc_BC_Next5(qint32 mngstidx) = 0;
    virtual void ntRc_BC_End(qint32 mngstidx) = 0;
    virtual void ntRc_BC_ToNum(qint32 num) = 0;
    virtual void ntRc_BC_extRmBocPause() = 0;
    virtual void ntRc_BC_extRmBocOver() = 0;
    virtual void ntRc_BC_UsCminCtnMng(const QString& usid) = 0;
};

// The relay room of an operator who comes back: the whole room.
struct GoRelayRestore {
    QString bkname, bkfcid, bklevel, wtname, wtfcid, wtlevel, gmname;
    qint32 lmtm = 0, lmsec = 0, secct = 0;
    QString bkyet, gmotherinfo;
    qint32 gmstmod = gobroadcast::kGameNotStarted;
    bool qpsvd = false;
    QString gmresult, aubocusid;
    GoBocClock bk, wt;
    GoStoneList strec;
};

// The relay room as the handler calls it.
class TKXGoRelayRoomTarget {
public:
    virtual ~TKXGoRelayRoomTarget() = default;
    virtual void ini_VRGmInfo(const QString& rmdsc) = 0;
    virtual void ini_VRGmInfo(const GoRelayRestore& room) = 0;
    virtual void dts_NRvGmInfo(bool isok) = 0;
    virtual void dts_NRvGmStart(bool isok) = 0;
    virtual void dts_NRvGmOver(bool isok) = 0;
    virtual void dts_NRvSvSaveQP(bool isok) = 0;
    virtual void dts_NRvAuthBocUser(const QString& bcusid, qint32 retid) = 0;
};

// The main window as the handler opens these rooms: each makes a new room
// tab of the number (not yet shown) and gives its room, null when it
// cannot; show_LastRoomTab of TKXGoTrsHost shows it.
class TKXGoBocRoomOpener {
public:
    virtual ~TKXGoBocRoomOpener() = default;
    virtual TKXGoRelayRoomTarget* crt_GoRelayRoomTab(qint32 rmid) = 0;
    virtual TKXGoBocCommentatorTarget* crt_GoBocRoomTab(qint32 rmid) = 0;
    virtual TKXGoBocLookOnTarget* crt_GoBocLkOnRoomTab(qint32 rmid) = 0;
    // The text of a server's result code in the message box.
    virtual void show_ErrorResult(qint32 errcd) = 0;
};
