#pragma once

// What the chess relay and broadcast messages reach: the relay room of an
// operator (type 7), the commentator's broadcast room (type 5) and a
// watcher's broadcast room (type 6), and the main window that opens and
// finds them.
//
// Received values arrive decoded and checked: squares lie on the board,
// promotion codes are 0 (none) or 10 to 13, clocks and game lengths lie
// within the caps, the commentator's mode is one of the four modes.

#include "ChsRoomTarget.h"
#include "GoBroadcastTargets.h"

#include "client/ichess/core/CKXICLogicDef.h"

#include <QList>
#include <QStringList>

namespace ichess {

// Remaining base time (seconds; -1 in byo-yomi) and periods of one side.
using TKXICBocClock = GoBocClock;

// Everything that opens a broadcast room: the commentator's first opening
// (no users, no commentator fields), the commentator's return (with the
// users and the result) and a watcher's entry (all of it). The result of
// the relayed game is gminfo.gm_result.
struct TKXICBocOpening {
    qint32 rlyrmid = 0;
    qint32 rmid = 0;
    KXIC_GAMEINFO gminfo;
    qint32 gmnowstatus = gobroadcast::kGameNotStarted;
    QList<KXIC_MOVPOS> strec;
    TKXICBocClock wt, bk;
    QList<TKXOrvanSmcDgm> bcsdgmlist;
    QStringList uslist;
    // Watchers only: the commentator and the commentator's board.
    QString bcmngid, bcmngnick;
    qint32 bcmnglevel = 0;
    qint32 bcmngmod = 14;
    qint32 bcmngstidx = 0;
    QList<KXIC_MOVPOS> bcstlist;
    QList<KXIC_MARK> mkrecd;
};

// The relay room of an operator who comes back (the result text is
// gminfo.gm_result).
struct TKXICRelayRestore {
    KXIC_GAMEINFO gminfo;
    qint32 gmstmod = gobroadcast::kGameNotStarted;
    bool qpsvd = false;
    QString aubocusid;
    TKXICBocClock wt, bk;
    QList<KXIC_MOVPOS> strec;
};

// A relay or broadcast room as the handler finds it on the tabs.
class TKXICBocFrame : public TKXChsRoomTarget {};

// What both broadcast rooms take from the relayed game. A move carries its
// promotion code (0 none, 10 queen, 11 rook, 12 knight, 13 bishop).
class TKXICBocGameTarget : public virtual TKXICBocFrame {
public:
    virtual void ini_FstSetInfo(const TKXICBocOpening& opening) = 0;
    virtual void ntRc_GmInfoChg(const KXIC_GAMEINFO& gminfo) = 0;
    virtual void ntRc_GmStart() = 0;
    virtual void ntRc_GmGoSt(const KXIC_MOVPOS& move, qint32 wtlftm, qint32 wtsct, qint32 bklftm, qint32 bksct) = 0;
    virtual void ntRc_GmRegretOne() = 0;
    virtual void ntRc_GmOver(const QString& gmrst, const QString& gmotherinfo) = 0;
    virtual void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) = 0;
    // A diagram a user shares in the room.
    virtual void rec_ScmDgmByUser(const TKXOrvanSmcDgm& dgminfo) = 0;
};

// The commentator's room also takes the users of a return.
class TFmICVRBocRmTarget : public virtual TKXICBocGameTarget {
public:
    virtual void add_userList(const QStringList& uslist) = 0;
};

// A watcher's room also follows the commentator's board.
class TFmICVRBocLKOnRmTarget : public virtual TKXICBocGameTarget {
public:
    virtual void ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) = 0;
    virtual void ntRc_BC_GoStone(const KXIC_MOVPOS& move) = 0;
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
class TFrameICHSVRGMRmTarget : public virtual TKXICBocFrame {
public:
    virtual void ini_VRGmInfo(const QString& rmdsc) = 0;
    virtual void ini_VRGmInfo(const TKXICRelayRestore& room) = 0;
    virtual void dotrs_NRvGmInfo(bool isok) = 0;
    virtual void dts_NRvGmStart(bool isok) = 0;
    virtual void dts_NRvGmOver(bool isok) = 0;
    virtual void dts_NRvSvSaveQP(bool isok) = 0;
    virtual void dts_NRvAuthBocUser(const QString& usid, qint32 retid) = 0;
};

// The main window as the handler opens and finds these rooms: each crt_
// makes a new room tab of the number (not yet shown) and gives its room,
// null when it cannot; activate_LastRoomTab shows it.
class TKXIChsBocRoomOpener {
public:
    virtual ~TKXIChsBocRoomOpener() = default;
    virtual TFrameICHSVRGMRmTarget* crt_ICRelayRoomTab(qint32 rmid) = 0;
    virtual TFmICVRBocRmTarget* crt_ICBocRoomTab(qint32 rmid) = 0;
    virtual TFmICVRBocLKOnRmTarget* crt_ICBocLkOnRoomTab(qint32 rmid) = 0;
    virtual void activate_LastRoomTab() = 0;
    // The relay and broadcast rooms on the tabs.
    virtual QList<TKXICBocFrame*> get_BocRoomFrames() = 0;
    // The text of a server's result code in the message box.
    virtual void show_ErrorResult(qint32 errcd) = 0;
};

}  // namespace ichess
