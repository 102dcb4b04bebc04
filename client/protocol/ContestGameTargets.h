#pragma once

// What the contest game messages reach: the general handler's dispatchers
// of any game's contest room (ready, guess first, start, room set-up, the
// double-score refusal) and the Go contest room's receivers. Received values
// arrive checked: points on the largest board, colours 1 or 2, times and
// counts within the clock caps, lists within the caps of the Go messages.

#include "GoPlayTargets.h"

#include <QString>
#include <QStringList>

// The two players of a contest game as the server lists them.
struct TKXZKCtGmPlayers {
    QString usid1;
    QString usnick1;
    qint32 uslevel1 = 0;
    qint32 usscore1 = 0;
    QString usid2;
    QString usnick2;
    qint32 uslevel2 = 0;
    qint32 usscore2 = 0;
};

// A contest game whose room exists and has not started (5005).
struct TKXZKCtGmRoomNotStarted {
    qint32 roomid = 0;
    QString cntid;
    QString gmid;
    TKXZKCtGmPlayers players;
    qint32 countdown = 0;
    bool isaddgm = false;
    bool needagree = false;
    QStringList users;
};

// The full state of a Go contest game room (5100).
struct TKXZKCtGmGoRoomState {
    qint32 roomid = 0;
    QString cntid;
    QString gmid;
    TKXZKCtGmPlayers players;
    bool us1IsBlack = false;
    bool us1Disconnected = false;
    bool us2Disconnected = false;
    qint32 bstime1 = 0;
    qint32 bstime2 = 0;
    qint32 periods1 = 0;
    qint32 periods2 = 0;
    qint32 dscount1 = 0;
    qint32 dscount2 = 0;
    qint32 stdoffs1 = 0;
    qint32 stdoffs2 = 0;
    // 1 black to move.
    qint32 turn = 1;
    // 3 in play; any other value: over.
    qint32 gmstatus = 0;
    qint32 winner = 0;
    QString result;
    bool isaddgm = false;
    qint32 tmbase = 0;
    qint32 tmstep = 0;
    qint32 tmscnd = 0;
    qint32 tmscount = 0;
    GoStoneList moves;  // a pass is (colour, -1, -1)
    QStringList users;
};

// A player came back after losing the connection (5122).
struct TKXZKCtGmGoComeBack {
    qint32 roomid = 0;
    QString usid;
    bool us1Disconnected = false;
    bool us2Disconnected = false;
    qint32 bstime1 = 0;
    qint32 bstime2 = 0;
    qint32 periods1 = 0;
    qint32 periods2 = 0;
    qint32 dscount1 = 0;
    qint32 dscount2 = 0;
    qint32 turn = 1;
};

class TKXZKCtGmTarget {
public:
    virtual ~TKXZKCtGmTarget() = default;

    // The own user's id (it goes into the move frame).
    virtual QString selfUserId() const = 0;

    // ---- any game's contest room, through the general handler
    virtual void dRec_ZKGm_GmReady(qint32 roomid, qint32 countdown, bool isaddgm) = 0;
    virtual void dRec_ZKGm_GmGusFst(qint32 roomid, bool isquestion) = 0;
    virtual void dRec_ZKGm_GmStart(qint32 roomid, const QString& gmid, const QString& fstusid, bool isaddgm,
                                   qint32 tmbase, qint32 tmstep, qint32 tmscnd, qint32 tmscount) = 0;
    virtual void dRec_ZKGm_GmRmNotSt(const TKXZKCtGmRoomNotStarted& room) = 0;
    virtual void dRec_UsRjtGm(qint32 roomid, const QString& cntid) = 0;

    // ---- the Go contest room
    virtual void dts_GoZKGm_CmStRm(const TKXZKCtGmGoRoomState& state) = 0;
    // Every move and pass comes back, the own ones included; a pass is (-1, -1).
    virtual void dts_GoZKGm_RecGoStone(qint32 roomid, const QString& usid, qint32 bstime, qint32 periods, qint32 stcol,
                                       qint32 posx, qint32 posy) = 0;
    virtual void dts_GoZKGm_RecCalcReq(qint32 roomid, const QString& usid) = 0;
    virtual void dts_GoZKGm_RecCalcRsp(qint32 roomid, const QString& usid, bool isagree) = 0;
    virtual void dts_GoZKGm_RecCalcDdStn(qint32 roomid, qint32 posx, qint32 posy) = 0;
    virtual void dts_GoZKGm_RecCalcDBAlive(qint32 roomid, qint32 posx, qint32 posy) = 0;
    virtual void dts_GoZKGm_RecCalOver(qint32 roomid, const QString& usid) = 0;
    virtual void dts_GoZKGm_RecResult(qint32 roomid, const QString& winner, const QString& score) = 0;
    virtual void dts_GoZKGm_RecGmCtn(qint32 roomid) = 0;
    virtual void dts_GoZKGm_RecGameOver(qint32 roomid, const QString& winner, const QString& result) = 0;
    virtual void dts_GoZKGm_RecGmUsComBack(const TKXZKCtGmGoComeBack& state) = 0;
    virtual void dts_GoZKGm_RecStdOff(qint32 roomid, const QString& usid) = 0;
    virtual void dts_GoZKGm_RecRspStdOff(qint32 roomid, const QString& usid, bool isagree) = 0;
};
