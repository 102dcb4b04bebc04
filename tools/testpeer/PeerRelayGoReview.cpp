// The discussion of a finished Go game as the relay keeps it for newcomers:
// the room owner opens it and drives the board until he hands it on; the
// driver's steps move the moves shown, trial play adds stones and labels.

#include "PeerRelayGo.h"
#include "PeerRelay.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kReviewOpBegin = 1250;
constexpr qint32 kReviewOpBack = 1252;
constexpr qint32 kReviewOpBack5 = 1254;
constexpr qint32 kReviewOpStart = 1256;
constexpr qint32 kReviewOpNext = 1258;
constexpr qint32 kReviewOpNext5 = 1260;
constexpr qint32 kReviewOpJump = 1262;
constexpr qint32 kReviewOpTrialOn = 1264;
constexpr qint32 kReviewOpTrialOff = 1266;
constexpr qint32 kReviewOpAddStone = 1268;
constexpr qint32 kReviewOpAddMark = 1270;
constexpr qint32 kReviewOpClearMarks = 1272;
constexpr qint32 kReviewOpHandOn = 1274;
constexpr qint32 kReviewOpTakeBack = 1276;
constexpr qint32 kReviewOpOver = 1278;
constexpr qint32 kReviewFive = 5;
// What a newcomer to a game that is over gets.
constexpr qint32 kReviewOpGameOver = 908;
constexpr qint32 kReviewOpBrowsing = 1280;
constexpr qint32 kReviewOpTrying = 1281;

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

bool PeerGoGames::isReviewOp(qint32 op) { return op >= kReviewOpBegin && op <= kReviewOpOver && op % 2 == 0; }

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
    case kReviewOpBegin:
        if (!game.over || members.empty()) return;
        review = {};
        review.on = true;
        review.driver = members.front()->userId();
        return;
    case kReviewOpOver: review.on = false; return;
    default: break;
    }
    if (!review.on) return;
    switch (op) {
    case kReviewOpBack: back(1); break;
    case kReviewOpBack5: back(kReviewFive); break;
    case kReviewOpStart:
        if (review.trial)
            review.stones.clear();
        else
            review.shown = 0;
        break;
    case kReviewOpNext: forward(1); break;
    case kReviewOpNext5: forward(kReviewFive); break;
    case kReviewOpJump: {
        // A move number below 1 leaves the board as it is.
        BodyReader r(message);
        const qint32 to = r.integer(1);
        if (r.ok() && !review.trial && to >= 1) review.shown = std::min(moves, to);
        break;
    }
    case kReviewOpTrialOn:
    case kReviewOpTrialOff:
        review.trial = op == kReviewOpTrialOn;
        review.stones.clear();
        review.marks.clear();
        break;
    case kReviewOpAddStone:
    case kReviewOpAddMark: {
        const QByteArray element = reviewElement(message);
        if (review.trial && !element.isEmpty()) (op == kReviewOpAddStone ? review.stones : review.marks).push_back(element);
        break;
    }
    case kReviewOpClearMarks: review.marks.clear(); break;
    case kReviewOpHandOn: {
        BodyReader r(message);
        const QString to = r.string(1);
        if (r.ok() && !to.isEmpty()) review.driver = to;
        break;
    }
    case kReviewOpTakeBack:
        if (!members.empty()) review.driver = members.front()->userId();
        break;
    default: break;
    }
}

// [..., the driver, the move shown (-1: the start)] and, in trial play, [the
// trial stones, the labels].
qint32 PeerGoGames::endOverBody(net::SequenceBuilder& body, const Game& game) {
    const Game::Review& review = game.review;
    if (!review.on) return kReviewOpGameOver;
    body.string(review.driver).integer(review.shown > 0 ? review.shown : -1);
    if (!review.trial) return kReviewOpBrowsing;
    body.sequence(reviewList(review.stones)).sequence(reviewList(review.marks));
    return kReviewOpTrying;
}
