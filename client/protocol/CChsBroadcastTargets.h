#pragma once

// What the Chinese chess relay and broadcast messages reach: the relay room
// of an operator (type 7), the commentator's broadcast room (type 5) and a
// watcher's broadcast room (type 6), and the main window that opens them.
//
// Received values arrive decoded and checked: squares lie on the board,
// clocks and game lengths within the caps, a mark label is one character,
// the commentator's mode is one of the four modes.

#include "GoBroadcastTargets.h"

#include "client/cchess/core/CKXCCLogicDef.h"

#include <QList>
#include <QStringList>

namespace cchess {

// Remaining base time (seconds; -1 in byo-yomi) and periods of one side.
using TKXCCBocClock = GoBocClock;

// Everything that opens a broadcast room: the commentator's first opening
// (no users, no commentator fields), the commentator's return (with the
// users and the result) and a watcher's entry (all of it). The result of
// the relayed game is gminfo.gm_result.
struct TKXCCBocOpening {
    qint32 rlyrmid = 0;
    qint32 rmid = 0;
    KXCC_GAMEINFO gminfo;
    qint32 gmnowstatus = gobroadcast::kGameNotStarted;
    QList<CXCCMovPs> strec;
    TKXCCBocClock rd, bk;
    QList<TKXOrvanSmcDgm> bcsdgmlist;
    QStringList uslist;
    // Watchers only: the commentator and the commentator's board.
    QString bcmngid, bcmngnick;
    qint32 bcmnglevel = 0;
    qint32 bcmngmod = 14;
    qint32 bcmngstidx = 0;
    QList<CXCCMovPs> bcstlist;
    QList<KXCC_MARK> mkrecd;
};

// The relay room of an operator who comes back: the whole room (the result
// text is gminfo.gm_result).
struct TKXCCRelayRestore {
    KXCC_GAMEINFO gminfo;
    qint32 gmstmod = gobroadcast::kGameNotStarted;
    bool qpsvd = false;
    QString aubocusid;
    TKXCCBocClock rd, bk;
    QList<CXCCMovPs> strec;
};

// What both broadcast rooms take from the relayed game.
class TKXCCBocGameTarget {
public:
    virtual ~TKXCCBocGameTarget() = default;
    virtual void ini_FstSetInfo(const TKXCCBocOpening& opening) = 0;
    virtual void ntRc_GmInfoChg(const KXCC_GAMEINFO& gminfo) = 0;
    virtual void ntRc_GmStart() = 0;
    virtual void ntRc_GmGoSt(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 rdlftm, qint32 rdsct,
                             qint32 bklftm, qint32 bksct) = 0;
    virtual void ntRc_GmRegretOne() = 0;
    virtual void ntRc_GmOver(const QString& gmrst, const QString& gmotherinfo) = 0;
    virtual void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) = 0;
};

// The commentator's room also takes the users of a return.
class TFmCCVRBocRmTarget : public virtual TKXCCBocGameTarget {
public:
    virtual void add_userList(const QStringList& uslist) = 0;
};

// A watcher's room also follows the commentator's board.
class TFmCCVRBocLKOnRmTarget : public virtual TKXCCBocGameTarget {
public:
    virtual void ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) = 0;
    virtual void ntRc_BC_GoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) = 0;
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

// The relay room as the handler calls it.
class TFrameCCHSVRGMRmTarget {
public:
    virtual ~TFrameCCHSVRGMRmTarget() = default;
    virtual void ini_VRGmInfo(const QString& rmdsc) = 0;
    virtual void ini_VRGmInfo(const TKXCCRelayRestore& room) = 0;
    virtual void dotrs_NRvGmInfo(bool isok) = 0;
    virtual void dts_NRvGmStart(bool isok) = 0;
    virtual void dts_NRvGmOver(bool isok) = 0;
    virtual void dts_NRvSvSaveQP(bool isok) = 0;
    virtual void dts_NRvAuthBocUser(const QString& usid, qint32 retid) = 0;
};

// The main window as the handler opens these rooms: each makes a new room
// tab of the number (not yet shown) and gives its room, null when it
// cannot; activate_LastRoomTab of the host shows it.
class TKXCChsBocRoomOpener {
public:
    virtual ~TKXCChsBocRoomOpener() = default;
    virtual TFrameCCHSVRGMRmTarget* crt_CCRelayRoomTab(qint32 rmid) = 0;
    virtual TFmCCVRBocRmTarget* crt_CCBocRoomTab(qint32 rmid) = 0;
    virtual TFmCCVRBocLKOnRmTarget* crt_CCBocLkOnRoomTab(qint32 rmid) = 0;
    // The text of a server's result code in the message box.
    virtual void show_ErrorResult(qint32 errcd) = 0;
};

}  // namespace cchess
