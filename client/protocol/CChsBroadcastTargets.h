#pragma once

// What the Chinese chess relay and broadcast messages reach: the shared
// targets of ChsBroadcastTargets.h over Chinese chess, and the main window
// that opens the rooms.
//
// Received values arrive decoded and checked: squares lie on the board,
// clocks and game lengths within the caps, a mark label is one character,
// the commentator's mode is one of the four modes.

#include "ChsBroadcastTargets.h"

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

// A relay or broadcast room as the handler reaches it: nothing the rooms
// share beyond their kinds below.
class TKXCCBocFrame {
public:
    virtual ~TKXCCBocFrame() = default;
};

// What the shared relay and broadcast targets take from Chinese chess: red
// moves first, and a move is its four numbers.
struct TKXCCBocTargetGame {
    using GameInfo = KXCC_GAMEINFO;
    using Opening = TKXCCBocOpening;
    using Restore = TKXCCRelayRestore;
    using Frame = TKXCCBocFrame;
    using MoveArgs = void(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
};

using TKXCCBocGameTarget = TKXChsBocGameTarget<TKXCCBocTargetGame>;
using TFmCCVRBocRmTarget = TKXChsBocCommentTarget<TKXCCBocTargetGame>;
using TFmCCVRBocLKOnRmTarget = TKXChsBocLkOnTarget<TKXCCBocTargetGame>;
using TFrameCCHSVRGMRmTarget = TKXChsRelayRoomTarget<TKXCCBocTargetGame>;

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
