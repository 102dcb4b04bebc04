#pragma once

// What the international chess relay and broadcast messages reach: the
// shared targets of ChsBroadcastTargets.h over international chess, and the
// main window that opens and finds the rooms.
//
// Received values arrive decoded and checked: squares lie on the board,
// promotion codes are 0 (none) or 10 to 13, clocks and game lengths lie
// within the caps, the commentator's mode is one of the four modes.

#include "ChsRoomTarget.h"
#include "ChsBroadcastTargets.h"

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

// What the shared relay and broadcast targets take from international
// chess: white moves first, and a move carries its promotion code (0 none,
// 10 queen, 11 rook, 12 knight, 13 bishop).
struct TKXICBocTargetGame {
    using GameInfo = KXIC_GAMEINFO;
    using Opening = TKXICBocOpening;
    using Restore = TKXICRelayRestore;
    using Frame = TKXICBocFrame;
    using MoveArgs = void(const KXIC_MOVPOS& move);
};

using TKXICBocGameTarget = TKXChsBocGameTarget<TKXICBocTargetGame>;
using TFmICVRBocRmTarget = TKXChsBocCommentTarget<TKXICBocTargetGame>;
using TFmICVRBocLKOnRmTarget = TKXChsBocLkOnTarget<TKXICBocTargetGame>;
using TFrameICHSVRGMRmTarget = TKXChsRelayRoomTarget<TKXICBocTargetGame>;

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
