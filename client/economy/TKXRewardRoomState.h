#pragma once

// What the random-reward room holds and decides without widgets: the turn,
// the boxes in all and left, the own openings of the turn and the local
// checks before a box is opened. The server decides every reward.

#include "TKXLotteryInfo.h"

class TKXRewardRoomState {
public:
    // Local verdict of an opening.
    enum class Open { Send, Manager, NoBox, LimitReached, NoCopperExchange, NoCopper };

    // Boxes one user may open in a turn.
    static qint32 get_RwdGetLimit(qint32 scoreGo, qint32 scoreCc, qint32 scoreIc);

    TKXRewardRoomState(QString ownNick, qint64 boxPrice) : ownNick_(std::move(ownNick)), boxPrice_(boxPrice) {}

    // Entry (218): turn, boxes; the winners of the turn so far are added
    // with addWinner.
    void ini_RwdRmInfo(qint32 turn, qint32 allbox, qint32 rmdbox);
    // A winner row is listed unless it names nobody (empty nick, no country,
    // no group); the own nick counts as an own opening.
    bool addWinner(const TKXUserRewardInfo& w);

    // The local checks of an opening, in order.
    Open checkOpen(bool manager, qint64 copper, qint64 gold, qint64 silver) const;
    // Opening may be enabled (not a manager, boxes left, no countdown, under the limit).
    bool canOpen(bool manager, bool countdown) const;

    // Own box opened (220): the result slot 0 to 3 for it.
    int dRec_OpenBox();
    // Another opening (222); boxes left from the server. True when the
    // winner is listed.
    bool dRec_RewardRmChged(qint32 rmdbox, const TKXUserRewardInfo& w) {
        rwd_rmdct = rmdbox;
        return addWinner(w);
    }
    // New turn (225).
    void dRec_RewardRmNewOpen(qint32 turn, qint32 allbox);
    bool underLimit() const { return self_getct < get_RwdGetLimit(0, 0, 0); }

    qint64 boxPrice() const { return boxPrice_; }

    qint32 rwd_turn = 0;
    qint32 rwd_allct = 0;
    qint32 rwd_rmdct = 0;
    qint32 self_getct = 0;

private:
    QString ownNick_;
    qint64 boxPrice_;
};
