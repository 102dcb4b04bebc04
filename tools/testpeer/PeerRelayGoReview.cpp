// The discussion of a finished Go game as the relay keeps it for newcomers:
// the room owner opens it and drives the board until he hands it on; the
// driver's steps move the moves shown, trial play adds stones and labels.

#include "PeerRelayGo.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/GoRoomOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kReviewFive = 5;

// The encoded element of a [room, element] body; empty when there is none.
QByteArray reviewElement(const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const TKXGONETSERObject* element = r.value(1);
    return r.ok() && element ? element->get_Encoded() : QByteArray();
}

net::SequenceBuilder reviewList(const std::vector<QByteArray>& encoded) {
    net::SequenceBuilder list;
    for (const QByteArray& e : encoded) list.value(TKXGONETSERCodeUtils::decodeSEROBJ(e));
    return list;
}

}  // namespace

bool PeerGoGames::isReviewOp(qint32 op) {
    return op >= goroomops::kOpReviewBegin && op <= goroomops::kOpReviewOver && op % 2 == 0;
}

void PeerGoGames::reviewed(Game& game, qint32 op, const TKXGONETSERMessage& message,
                           const std::vector<RelayLink*>& members) {
    Game::Review& review = game.review;
    const qint32 moves = qint32(game.moves.size());
    const auto back = [&](qint32 steps) {
        if (!review.trial) {
            review.shown = std::max(0, review.shown - steps);
            return;
        }
        for (qint32 i = 0; i < steps && !review.stones.empty(); ++i) review.stones.pop_back();
    };
    const auto forward = [&](qint32 steps) {
        if (!review.trial) review.shown = std::min(moves, review.shown + steps);
    };
    switch (op) {
    case goroomops::kOpReviewBegin:
        if (!game.over || members.empty()) return;
        review = {};
        review.on = true;
        review.driver = members.front()->userId();
        return;
    case goroomops::kOpReviewOver: review.on = false; return;
    default: break;
    }
    if (!review.on) return;
    switch (op) {
    case goroomops::kOpReviewBack: back(1); break;
    case goroomops::kOpReviewBack5: back(kReviewFive); break;
    case goroomops::kOpReviewStart:
        if (review.trial)
            review.stones.clear();
        else
            review.shown = 0;
        break;
    case goroomops::kOpReviewNext: forward(1); break;
    case goroomops::kOpReviewNext5: forward(kReviewFive); break;
    case goroomops::kOpReviewJump: {
        // A move number below 1 leaves the board as it is.
        BodyReader r(message);
        const qint32 to = r.integer(1);
        if (r.ok() && !review.trial && to >= 1) review.shown = std::min(moves, to);
        break;
    }
    case goroomops::kOpReviewStudyPlay:
    case goroomops::kOpReviewStudyOnly:
        review.trial = op == goroomops::kOpReviewStudyPlay;
        review.stones.clear();
        review.marks.clear();
        break;
    case goroomops::kOpReviewStone:
    case goroomops::kOpReviewMark: {
        const QByteArray element = reviewElement(message);
        if (review.trial && !element.isEmpty())
            (op == goroomops::kOpReviewStone ? review.stones : review.marks).push_back(element);
        break;
    }
    case goroomops::kOpReviewClearMarks: review.marks.clear(); break;
    case goroomops::kOpReviewHandPower: {
        BodyReader r(message);
        const QString to = r.string(1);
        if (r.ok() && !to.isEmpty()) review.driver = to;
        break;
    }
    case goroomops::kOpReviewTakePower:
        if (!members.empty()) review.driver = members.front()->userId();
        break;
    default: break;
    }
}

// [..., the driver, the move shown (-1: the start)] and, in trial play, [the
// trial stones, the labels].
qint32 PeerGoGames::endOverBody(net::SequenceBuilder& body, const Game& game) {
    const Game::Review& review = game.review;
    if (!review.on) return goroomops::kOpGameOver;
    body.string(review.driver).integer(review.shown > 0 ? review.shown : -1);
    if (!review.trial) return goroomops::kOpReviewBrowsing;
    body.sequence(reviewList(review.stones)).sequence(reviewList(review.marks));
    return goroomops::kOpReviewTrying;
}
