#pragma once

// What the Go watching, rematch and review messages reach: the main
// window's receivers (each finds the room of the number and drops the call
// when there is none) and the opener of the watching rooms that the server
// fills with a game in progress, a finished game or a game under review.
//
// Received values arrive decoded and checked as in GoPlayTargets.h: points
// lie on the board of the game's rule (or the largest board when the notice
// carries no rule), colours are 1 or 2, clocks within the caps, labels are
// one character.

#include "GoPlayTargets.h"

#include <QChar>

// One label of the review: the point and the character shown.
struct GoMarkTriple {
    QChar adchr;
    qint32 pos_x = 0;
    qint32 pos_y = 0;
    bool operator==(const GoMarkTriple&) const = default;
};
using GoMarkList = QList<GoMarkTriple>;

// The main window's receivers of the watching notices, the rematch and the
// review discussion.
class TKXGoWatchTarget {
public:
    virtual ~TKXGoWatchTarget() = default;

    // ---- what the players of a watched game do (rooms of type 3 only)
    virtual void net_LKONGoStone(qint32 roomid, qint32 bstime, qint32 secct, qint32 x, qint32 y, qint32 colour) = 0;
    virtual void net_LKONAppRegRet(qint32 roomid, const QString& usid) = 0;
    virtual void net_LKONRespRegRet(qint32 roomid, const QString& usid, bool isagree) = 0;
    virtual void net_LKONGoPass(qint32 roomid, const QString& usid, qint32 bstime, qint32 secct) = 0;
    virtual void net_LKONGMSurrend(qint32 roomid, const QString& usid) = 0;
    virtual void net_LKONAppStdOff(qint32 roomid, const QString& usid) = 0;
    virtual void net_LKONRespStdOff(qint32 roomid, const QString& usid, bool isagree) = 0;
    virtual void net_LKONGMTimeFlow(qint32 roomid, const QString& usid) = 0;
    virtual void net_LKONAPPCalc(qint32 roomid, const QString& usid) = 0;
    virtual void net_LKONRespCalc(qint32 roomid, const QString& usid, bool isagree) = 0;
    virtual void net_LKONStoneMarkDead(qint32 roomid, qint32 x, qint32 y, qint32 colour) = 0;
    virtual void net_LKONStoneMarkDBAlive(qint32 roomid, qint32 x, qint32 y, qint32 colour) = 0;
    virtual void net_LKONCalcOver(qint32 roomid, const QString& usid) = 0;
    virtual void net_LKONCalcResult(qint32 roomid, const QString& winner, const QString& score) = 0;
    virtual void net_LKONCancelCalc(qint32 roomid, const QString& usid) = 0;

    // ---- rematch
    // The server asks whether to play again: status 1 colours swapped, 2
    // same colours, 3 handicap given by the other player, 4 by the user.
    virtual void dotrs_RecRMReGMQuery(qint32 roomid, qint32 status) = 0;
    virtual void dotrs_RecCHRspReGM(qint32 roomid, bool isagree) = 0;
    // The rematch starts; with the black player's id in the second form.
    virtual void dotrs_RspReGM(qint32 roomid) = 0;
    virtual void dotrs_RspReGM(qint32 roomid, const QString& bkuser) = 0;

    // ---- review discussion
    virtual void fupan_RecCanDiscuss(qint32 roomid) = 0;
    virtual void fupan_RecToDiscuss(qint32 roomid, bool isdis) = 0;
    virtual void fupan_RecDSGoPres(qint32 roomid) = 0;
    virtual void fupan_RecDSGoPres5(qint32 roomid) = 0;
    virtual void fupan_RecDSGoStart(qint32 roomid) = 0;
    virtual void fupan_RecDSGoNext(qint32 roomid) = 0;
    virtual void fupan_RecDSGoNext5(qint32 roomid) = 0;
    virtual void fupan_RecDSGoJump(qint32 roomid, qint32 stdx) = 0;
    virtual void fupan_RecDSToStudyPlay(qint32 roomid) = 0;
    virtual void fupan_RecDSToStudyOnly(qint32 roomid) = 0;
    virtual void fupan_RecDSAddStone(qint32 roomid, qint32 x, qint32 y, qint32 colour) = 0;
    virtual void fupan_RecDSAddMark(qint32 roomid, qint32 x, qint32 y, QChar chr) = 0;
    virtual void fupan_RecDSClrMarks(qint32 roomid) = 0;
    virtual void fupan_RecToOwnDiscuss(qint32 roomid, const QString& usid) = 0;
    virtual void fupan_RecUsOwnerRecPower(qint32 roomid) = 0;
};

// A game in progress as a watcher who enters finds it.
struct GoWatchRunningGame {
    qint32 roomid = 0;
    TKXGOGameRuleInfo gmrule;
    GoStoneList strec;
    QStringList uslist;
    QString rmowner, rmrival, bknick, wtnick;
    qint32 bklevel = 0, wtlevel = 0;
    bool owisBlack = true;
    qint32 bkbstm = 0, wtbstm = 0, bksecct = 0, wtsecct = 0;
};

// A finished game as a watcher who enters finds it; under review also who
// drives the board, the move shown and, with trial play on, the trial
// stones and labels.
struct GoWatchFinishedGame {
    qint32 roomid = 0;
    TKXGOGameRuleInfo gmrule;
    QString bknick, wtnick;
    qint32 bklevel = 0, wtlevel = 0;
    QString winner, winscor;
    GoStoneList strec;
    QStringList uslist;
    QString rmowner;
    // Review only.
    QString bdchuser;
    qint32 stidx = -1;
    bool trialPlay = false;
    GoStoneList strecd;
    GoMarkList mkrecd;
};

// Opens the watching rooms the server fills.
class TKXGoWatchRoomOpener {
public:
    virtual ~TKXGoWatchRoomOpener() = default;
    virtual void dotrs_GoCrtLkOnGmRmSAT(const GoWatchRunningGame& game) = 0;
    virtual void dotrs_GoCrtLkOnGmRmOVR(const GoWatchFinishedGame& game) = 0;
    // Browsing only (trialPlay false) or with trial play.
    virtual void dotrs_GoCrtLkOnGmRmRStd(const GoWatchFinishedGame& game) = 0;
};
