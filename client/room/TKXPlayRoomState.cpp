/*
 * Decides who sits in the two seats and which requests and buttons the own player has at a given
 * moment. The counters and the pending request set by the other methods are only read by
 * buttons(), which combines them with the phase passed in. startGame resets the counters of one
 * game but leaves the seats and the own id alone.
 */
#include "TKXPlayRoomState.h"

int TKXPlayRoomState::leaveSeat(const QString& id) {
    // A free seat is stored as an empty id, so without this check an empty id would match a free
    // seat and report it as left.
    if (id.isEmpty()) return 0;
    if (id == owner_) {
        owner_.clear();
        return 1;
    }
    if (id == challenger_) {
        challenger_.clear();
        return 2;
    }
    return 0;
}

QString TKXPlayRoomState::opponentId() const {
    if (selfId_.isEmpty()) return {};
    if (selfId_ == owner_) return challenger_;
    if (selfId_ == challenger_) return owner_;
    return {};
}

void TKXPlayRoomState::startGame(qint32 takeBacksAllowed) {
    regCount_ = takeBacksAllowed;
    drawOffers_ = 0;
    passes_ = 0;
    pending_ = TKXPlayRequest::None;
    clearConfirmations();
}

void TKXPlayRoomState::setDrawOffers(qint32 made) {
    // Keeps the count within 0 to 3, so a reported 5 becomes 3 and drawOffersLeft() gives 0, not
    // -2.
    drawOffers_ = made < 0 ? 0 : (made > kMaxDrawOffers ? kMaxDrawOffers : made);
}

bool TKXPlayRoomState::beginRequest(TKXPlayRequest kind) {
    if (kind == TKXPlayRequest::None || pending_ != TKXPlayRequest::None) return false;
    pending_ = kind;
    return true;
}

bool TKXPlayRoomState::takeAnswer(TKXPlayRequest kind) {
    // With a draw offer pending, an answer to a take-back returns false and the draw offer stays
    // pending.
    if (kind == TKXPlayRequest::None || pending_ != kind) return false;
    pending_ = TKXPlayRequest::None;
    return true;
}

bool TKXPlayRoomState::isInGame(TKXPlayPhase phase) {
    return phase == TKXPlayPhase::Playing || phase == TKXPlayPhase::Marking || phase == TKXPlayPhase::OwnRequest ||
           phase == TKXPlayPhase::OwnConfirmed;
}

TKXPlayButtons TKXPlayRoomState::buttons(const TKXPlayButtonInput& in) const {
    TKXPlayButtons b;
    if (in.discussing) b.study = b.showNumbers = b.estimate = true;
    if (!isInGame(in.phase)) b.study = true;
    // Watchers leave before the phase is looked at, so no request button can be set for them.
    if (in.watching) {
        b.showNumbers = true;
        b.estimate = b.estimate || in.estimatesAllowed;
        return b;
    }
    if (in.phase == TKXPlayPhase::Playing) {
        b.resign = true;
        if (in.ownTurn) {
            b.takeBack = regCount_ > 0 && in.boardCanTakeBack;
            b.pass = canPass(in.passLimit);
            b.count = true;
            b.draw = canOfferDraw();
        }
        b.showNumbers = true;
        b.estimate = b.estimate || in.estimatesAllowed;
    } else if (in.phase == TKXPlayPhase::Marking) {
        b.sureDead = true;
        b.cancelDead = true;
    }
    return b;
}
