#pragma once

// The messages of a Go game between two players: conditions, start, moves,
// passes, take-backs, draw offers, resignation, time-out, counting and its
// result, and commentary diagrams in a room. The classes live in
// GoPlayMessages.cpp; callers send through the typed senders below (or the
// transaction root with the same ids).

#include "GoPlayTargets.h"

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

// Sends the Go play messages through the transaction root. Each returns
// false when nothing was sent (no connection, or a value the message cannot
// carry).
class TKXGoPlaySender {
public:
    explicit TKXGoPlaySender(TKXGONETTransActionRoot& root) : root_(root) {}

    // 1006: a proposal (operation 601), a changed proposal (602, code 2),
    // and the agreement or refusal of the other player's (602, code 0 / 1).
    bool sendProposal(qint32 roomid, const TKXGOGameRuleInfo& rule);
    bool sendChangedProposal(qint32 roomid, const TKXGOGameRuleInfo& rule);
    bool sendProposalAnswer(qint32 roomid, bool agree);
    // 1007: the room owner starts the game.
    bool sendGameStart(qint32 roomid, const QString& blackUserId);
    // 1100 and 1101: the own move and pass, with the own clock after it.
    bool sendStone(qint32 roomid, qint32 stcol, qint32 posx, qint32 posy, qint32 bstime, qint32 secct);
    bool sendPass(qint32 roomid, qint32 bstime, qint32 secct);
    // 1102: take-back request and answer.
    bool sendRegretRequest(qint32 roomid);
    bool sendRegretAnswer(qint32 roomid, bool agree);
    // 1201 resignation, 1202 the own time ran out.
    bool sendSurrender(qint32 roomid);
    bool sendTimeFlow(qint32 roomid);
    // 1203: draw offer and answer.
    bool sendDrawOffer(qint32 roomid);
    bool sendDrawAnswer(qint32 roomid, bool agree);
    // 1301: count request and answer; 1302 counting cancelled.
    bool sendCountRequest(qint32 roomid);
    bool sendCountAnswer(qint32 roomid, bool agree);
    bool sendCountContinue(qint32 roomid);
    // 1303 a group marked dead, 1310 a seki mark, 1304 marking finished.
    bool sendMarkDead(qint32 roomid, qint32 stcol, qint32 posx, qint32 posy);
    bool sendMarkSeki(qint32 roomid, qint32 stcol, qint32 posx, qint32 posy);
    bool sendMarkOver(qint32 roomid);
    // 1305 the count result, 1306 the result agreed.
    bool sendCountResult(qint32 roomid, const QString& winner, const QString& score);
    bool sendResultAgreed(qint32 roomid);
    // 1403: a commentary diagram posted in a room.
    bool sendDiagram(qint32 roomid, const QString& usid, const QString& qpinfo, const QString& admkinfo,
                     const QString& note);

private:
    bool send(qint32 trsid, const QStringList& params) { return root_.do_SendTrs(trsid, params); }
    TKXGONETTransActionRoot& root_;
};

// Registers the Go play message classes: received ones call target.
void registerGoPlayMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGoPlayTarget& target);
