#pragma once

// What the chess contest game messages reach: the contest game room (room
// type 20) in a tab or a full-screen window, and the main window that opens
// and finds it. Received squares lie on the board and promotion codes are 0
// (none) or 10 to 13.

#include "ContestGameEntry.h"

#include "client/ichess/core/CKXICLogicDef.h"

#include <QList>
#include <QPoint>
#include <QStringList>

namespace ichess {

// The state of a contest game received on entering its room (32000).
struct TKXICCntGmRoomEntry : TKXCntGmEntryHead {
    QList<KXIC_MOVPOS> strec;
    QStringList uslist;
};

class TFmICZKCntGmRmTarget {
public:
    virtual ~TFmICZKCntGmRmTarget() = default;
    virtual qint32 get_RoomNum() const = 0;
    // The local user plays the room's running game; his own resignation.
    virtual bool is_SelfPlayGming() const = 0;
    virtual void do_SelfSurnd() = 0;
    virtual void dts_RecIniGmPlayRm(const TKXICCntGmRoomEntry& entry) = 0;
    virtual void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg,
                                qint32 lefttime) = 0;
    virtual void dts_RecStdOff(const QString& usid) = 0;
    virtual void dts_RecRspStdOff(const QString& usid, bool isagree) = 0;
    virtual void dts_GameOver(qint32 winner, const QString& winscr) = 0;
    virtual void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                                 qint32 us1dsct, qint32 us2dsct, qint32 actvus) = 0;
};

// Where the contest rooms open and are found.
class TKXIChsContestOpener {
public:
    virtual ~TKXIChsContestOpener() = default;
    // The open contest room of a number, in a tab or a full-screen window.
    virtual TFmICZKCntGmRmTarget* get_ICZKCntGmRm(qint32 roomid) const = 0;
    // The room of a number: the open one, else a new one in a tab or, for
    // fullscreen, in a full-screen window; null when none can be made.
    virtual TFmICZKCntGmRmTarget* openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen) = 0;
    // Shows a room just set up or come back to: its window, or its tab.
    virtual void showContestRoom(TFmICZKCntGmRmTarget& room) = 0;
    // Whether a contest game opens full screen for its players.
    virtual bool contestWantsFullScreen(const QString& cntid, const QString& gmid) const = 0;
};

}  // namespace ichess
