/*
 * Tracks the boxes left and the own openings of the current turn. Both a new turn and entering the
 * room set the own openings to 0, so the winners must be added after ini_RwdRmInfo.
 */
#include "TKXRewardRoomState.h"

qint32 TKXRewardRoomState::get_RwdGetLimit(qint32, qint32, qint32) { return 1; }

void TKXRewardRoomState::ini_RwdRmInfo(qint32 turn, qint32 allbox, qint32 rmdbox) {
    rwd_turn = turn;
    rwd_allct = allbox;
    rwd_rmdct = rmdbox;
    self_getct = 0;
}

bool TKXRewardRoomState::addWinner(const TKXUserRewardInfo& w) {
    if (w.usrwd_nick.isEmpty() && w.usrwd_cuty == -1 && w.usrwd_grp == -1) return false;
    // An empty own nick matches no winner.
    if (!ownNick_.isEmpty() && w.usrwd_nick == ownNick_) ++self_getct;
    return true;
}

TKXRewardRoomState::Open TKXRewardRoomState::checkOpen(bool manager, qint64 copper, qint64 gold, qint64 silver) const {
    if (manager) return Open::Manager;
    if (rwd_rmdct <= 0) return Open::NoBox;
    if (!underLimit()) return Open::LimitReached;
    // Gold or silver in hand picks the answer that points to an exchange.
    if (copper < boxPrice_) return gold > 0 || silver > 0 ? Open::NoCopperExchange : Open::NoCopper;
    return Open::Send;
}

bool TKXRewardRoomState::canOpen(bool manager, bool countdown) const {
    return !manager && rwd_rmdct > 0 && !countdown && underLimit();
}

int TKXRewardRoomState::dRec_OpenBox() {
    // Uses the count before this opening: the first box gets slot 0, the fourth and later ones
    // slot 3.
    const int slot = self_getct < 3 ? std::max(self_getct, 0) : 3;
    ++self_getct;
    return slot;
}

void TKXRewardRoomState::dRec_RewardRmNewOpen(qint32 turn, qint32 allbox) {
    rwd_turn = turn;
    rwd_allct = allbox;
    rwd_rmdct = allbox;
    self_getct = 0;
}
