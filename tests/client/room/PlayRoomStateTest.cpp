// The game-neutral play-room state: seats, request counters, pending
// requests and their answers, and the request buttons by phase.

#include "client/room/TKXPlayRoomState.h"

#include <gtest/gtest.h>

namespace play_room_state_test {

namespace {

// Checks a play room's state by driving one state object at a time and asking what it then allows.
// The helper fills both seats with fixed ids, so the id passed in alone decides whether the state
// belongs to the owner, the challenger or a watcher. Starting a game resets the counters, the note
// calls use them up, and the buttons are worked out afresh from those counters plus the phase and
// turn handed in. Order therefore matters: a button set read before a note call does not reflect
// it.
TKXPlayRoomState seated(const char* self) {
    TKXPlayRoomState s(QString::fromLatin1(self));
    s.setOwner(QStringLiteral("owner"));
    s.setChallenger(QStringLiteral("chal"));
    return s;
}

TEST(PlayRoomState, SeatsTellPlayersOwnerAndOpponent) {
    const TKXPlayRoomState owner = seated("owner");
    EXPECT_TRUE(owner.is_SelfGmUser());
    EXPECT_TRUE(owner.is_SelfRMOwner());
    EXPECT_EQ(owner.opponentId(), QStringLiteral("chal"));
    const TKXPlayRoomState chal = seated("chal");
    EXPECT_TRUE(chal.is_SelfGmUser());
    EXPECT_FALSE(chal.is_SelfRMOwner());
    EXPECT_EQ(chal.opponentId(), QStringLiteral("owner"));
    const TKXPlayRoomState watcher = seated("other");
    EXPECT_FALSE(watcher.is_SelfGmUser());
    EXPECT_TRUE(watcher.opponentId().isEmpty());
    // No own id: nobody is the own user, even with an empty seat.
    TKXPlayRoomState anon;
    EXPECT_FALSE(anon.is_SelfGmUser());
    EXPECT_FALSE(anon.is_SelfRMOwner());
}

// The result of leaveSeat() names the seat that was freed: 1 for the owner, 2 for the challenger,
// 0 if the id held neither.
TEST(PlayRoomState, LeavingFreesTheRightSeat) {
    TKXPlayRoomState s = seated("owner");
    EXPECT_TRUE(s.can_GmStart());
    EXPECT_EQ(s.leaveSeat(QStringLiteral("nobody")), 0);
    EXPECT_EQ(s.leaveSeat(QStringLiteral("chal")), 2);
    EXPECT_FALSE(s.can_GmStart());
    EXPECT_EQ(s.leaveSeat(QStringLiteral("owner")), 1);
    // Both seats are empty by now, so a plain comparison of ids would match; an empty id must
    // still free nothing.
    EXPECT_EQ(s.leaveSeat(QString()), 0);
}

TEST(PlayRoomState, ThreeDrawOffersThenNoMore) {
    TKXPlayRoomState s = seated("owner");
    s.startGame(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.canOfferDraw()) << i;
        s.noteDrawOffer();
    }
    EXPECT_FALSE(s.canOfferDraw());
    EXPECT_EQ(s.drawOffersLeft(), 0);
    // A count above the limit is cut to it: 99 reads back as 3.
    s.setDrawOffers(99);
    EXPECT_EQ(s.drawOffers(), 3);
    // A new game gives the offers back, although the count stood at its limit.
    s.startGame(2);
    EXPECT_TRUE(s.canOfferDraw());
}

TEST(PlayRoomState, AnswersOnlyEndTheRequestThatIsPending) {
    TKXPlayRoomState s = seated("owner");
    EXPECT_FALSE(s.takeAnswer(TKXPlayRequest::TakeBack));  // nobody asked
    EXPECT_TRUE(s.beginRequest(TKXPlayRequest::TakeBack));
    EXPECT_FALSE(s.beginRequest(TKXPlayRequest::Draw));  // one at a time
    // An answer of another kind is refused and leaves the request pending, which the next line
    // relies on.
    EXPECT_FALSE(s.takeAnswer(TKXPlayRequest::Count));
    EXPECT_TRUE(s.takeAnswer(TKXPlayRequest::TakeBack));
    EXPECT_EQ(s.pendingRequest(), TKXPlayRequest::None);
    EXPECT_FALSE(s.takeAnswer(TKXPlayRequest::TakeBack));  // a second answer is stale
}

TEST(PlayRoomState, ButtonsFollowPhaseTurnAndCounters) {
    TKXPlayRoomState s = seated("owner");
    s.startGame(1);
    TKXPlayButtonInput in;
    in.phase = TKXPlayPhase::Playing;
    in.ownTurn = true;
    in.boardCanTakeBack = true;
    // With a limit of 1, the single notePass() below is enough to close the pass button.
    in.passLimit = 1;
    in.estimatesAllowed = true;
    TKXPlayButtons b = s.buttons(in);
    EXPECT_TRUE(b.resign && b.takeBack && b.pass && b.count && b.draw && b.showNumbers && b.estimate);
    EXPECT_FALSE(b.study || b.sureDead || b.cancelDead);

    s.notePass();
    s.noteTakeBackUsed();
    // Three offers use up the draw button; resign and count depend on no counter and stay open.
    for (int i = 0; i < 3; ++i) s.noteDrawOffer();
    b = s.buttons(in);
    EXPECT_TRUE(b.resign && b.count);
    EXPECT_FALSE(b.pass || b.takeBack || b.draw);

    in.ownTurn = false;
    b = s.buttons(in);
    EXPECT_TRUE(b.resign);
    EXPECT_FALSE(b.count);

    in.phase = TKXPlayPhase::Marking;
    b = s.buttons(in);
    EXPECT_TRUE(b.sureDead && b.cancelDead);
    EXPECT_FALSE(b.resign || b.showNumbers);

    // While an own request or confirmation is outstanding, neither the playing nor the marking
    // buttons are offered.
    for (TKXPlayPhase p : {TKXPlayPhase::OwnRequest, TKXPlayPhase::OwnConfirmed}) {
        in.phase = p;
        b = s.buttons(in);
        EXPECT_FALSE(b.resign || b.sureDead || b.count || b.study);
    }
    in.phase = TKXPlayPhase::NoGame;
    EXPECT_TRUE(s.buttons(in).study);

    in.phase = TKXPlayPhase::Playing;
    // Same phase as at the start, but a watcher keeps only the buttons that do not act on the
    // game.
    in.watching = true;
    b = s.buttons(in);
    EXPECT_TRUE(b.showNumbers && b.estimate);
    EXPECT_FALSE(b.resign || b.count);

    // A review discussion: study, move numbers and the estimate, whatever
    // the rule said of estimates; without one only the study.
    in.watching = false;
    in.phase = TKXPlayPhase::Review;
    in.estimatesAllowed = false;
    b = s.buttons(in);
    EXPECT_TRUE(b.study);
    EXPECT_FALSE(b.showNumbers || b.estimate);
    in.discussing = true;
    b = s.buttons(in);
    EXPECT_TRUE(b.study && b.showNumbers && b.estimate);
    EXPECT_FALSE(b.resign || b.count || b.sureDead);
}

}  // namespace

}  // namespace play_room_state_test
