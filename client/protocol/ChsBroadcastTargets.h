#pragma once

// What the relay and broadcast messages of both chess games reach, written
// once over the game G: the relay room of an operator (type 7), the
// commentator's broadcast room (type 5) and a watcher's broadcast room
// (type 6). Each game's header names its instances. G gives:
//   GameInfo   the relayed game's header
//   Opening    what opens a broadcast room
//   Restore    the relay room of an operator who comes back
//   Frame      what every relay and broadcast room is to the handler
//   MoveArgs   a relayed move as the receivers pass it, as a function type

#include "GoBroadcastTargets.h"

#include <QString>
#include <QStringList>

// What both broadcast rooms take from the relayed game.
template <class G, class MoveArgs = typename G::MoveArgs>
class TKXChsBocGameTarget;
template <class G, class... Move>
class TKXChsBocGameTarget<G, void(Move...)> : public virtual G::Frame {
public:
    virtual void ini_FstSetInfo(const typename G::Opening& opening) = 0;
    virtual void ntRc_GmInfoChg(const typename G::GameInfo& gminfo) = 0;
    virtual void ntRc_GmStart() = 0;
    // A move of the relayed game with both sides' clocks, the first colour's first.
    virtual void ntRc_GmGoSt(Move... move, qint32 lftm1, qint32 sct1, qint32 bklftm, qint32 bksct) = 0;
    virtual void ntRc_GmRegretOne() = 0;
    virtual void ntRc_GmOver(const QString& gmrst, const QString& gmotherinfo) = 0;
    virtual void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) = 0;
};

// The commentator's room also takes the users of a return.
template <class G>
class TKXChsBocCommentTarget : public virtual TKXChsBocGameTarget<G> {
public:
    virtual void add_userList(const QStringList& uslist) = 0;
};

// A watcher's room also follows the commentator's board.
template <class G, class MoveArgs = typename G::MoveArgs>
class TKXChsBocLkOnTarget;
template <class G, class... Move>
class TKXChsBocLkOnTarget<G, void(Move...)> : public virtual TKXChsBocGameTarget<G> {
public:
    virtual void ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) = 0;
    virtual void ntRc_BC_GoStone(Move... move) = 0;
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
template <class G>
class TKXChsRelayRoomTarget : public virtual G::Frame {
public:
    virtual void ini_VRGmInfo(const QString& rmdsc) = 0;
    virtual void ini_VRGmInfo(const typename G::Restore& room) = 0;
    virtual void dotrs_NRvGmInfo(bool isok) = 0;
    virtual void dts_NRvGmStart(bool isok) = 0;
    virtual void dts_NRvGmOver(bool isok) = 0;
    virtual void dts_NRvSvSaveQP(bool isok) = 0;
    virtual void dts_NRvAuthBocUser(const QString& usid, qint32 retid) = 0;
};
