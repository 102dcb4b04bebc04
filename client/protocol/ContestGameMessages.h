#pragma once

// The messages of one official contest game: the ready countdown, the guess
// of the first mover, the start, the room set-up, the double-score
// agreement, a manager's judgement, and for Go the moves, counting, draws,
// the come-back and the end. The classes live in ContestGameMessages.cpp;
// callers send through the typed senders below.

#include "ContestGameTargets.h"

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

// Sends the contest game messages; each returns false when nothing was sent.
class TKXZKCtGmSender {
public:
    explicit TKXZKCtGmSender(TKXGONETTransActionRoot& root) : root_(root) {}

    // 3700: a manager's judgement, 1 the first player wins, 2 loses, 3 draw.
    bool dts_ZKCTGM_JdgResult(qint32 roomid, qint32 jdgcode);
    // 3710: the guess of who moves first.
    bool dSnd_ZKGm_GmGusFst(qint32 roomid, bool answer, bool isquestion);
    // 3711: the second player's answer to a double-score game.
    bool dSnd_IsAgree_DbScrGm(qint32 roomid, const QString& cntid, bool agree);
    // 3720: the own move, a pass at (-1, -1), with the own clock after it.
    bool dts_GoZKGm_AppGoStone(qint32 roomid, qint32 bstime, qint32 periods, qint32 stcol, qint32 posx, qint32 posy);
    bool dts_GoZKGm_AppCalcReq(qint32 roomid);
    bool dts_GoZKGm_AppCalcRsp(qint32 roomid, bool agree);
    bool dts_GoZKGm_AppCalcDdStn(qint32 roomid, qint32 stcol, qint32 posx, qint32 posy);
    bool dts_GoZKGm_AppCalcDBAlive(qint32 roomid, qint32 stcol, qint32 posx, qint32 posy);
    bool dts_GoZKGm_AppCalOver(qint32 roomid);
    bool dts_GoZKGm_AppResult(qint32 roomid, const QString& winner, const QString& score);
    bool dts_GoZKGm_AppAgreeRst(qint32 roomid, const QString& winner, const QString& score);
    bool dts_GoZKGm_AppGmCtn(qint32 roomid);
    bool dts_GoZKGm_AppSurnd(qint32 roomid);
    bool dts_GoZKGm_AppTmFlow(qint32 roomid);
    bool dts_GoZKGm_AppStdOff(qint32 roomid);
    bool dts_GoZKGm_AppRspStdOff(qint32 roomid, bool agree);

private:
    bool send(qint32 trsid, const QStringList& params) { return root_.do_SendTrs(trsid, params); }
    TKXGONETTransActionRoot& root_;
};

// Registers the contest game message classes: received ones call target.
void registerContestGameMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKCtGmTarget& target);
