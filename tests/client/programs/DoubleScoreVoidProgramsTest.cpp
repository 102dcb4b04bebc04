// A double-score game the managers declare void, between two real programs
// of Go, Chinese chess and chess: each player's room shows the game over
// while he is asked whether to register again, then closes and tells the
// server; the fees come back. A game the second player will not play ends
// both players' registrations.

#include "GamesFixture.h"

#include "PeerContestScheduler.h"
#include "PeerDoubleScore.h"

#include "client/net/ContestGameOps.h"
#include "client/net/ContestOps.h"
#include "client/net/HallOps.h"
#include "client/net/TKXGONETUtils.h"

namespace programs {
namespace double_score_void_programs_test {

constexpr qint32 kDoubleRoom = PeerDoubleScore::kFirstRoom;
constexpr int kCancel = 2;
// The question after a void game: the fee paid back, then whether to go on.
const QString kVoidQuestion = QStringLiteral("获得100铜币，本局积分赛因故无效，是否继续报名？");

struct DoubleGame {
    const char* name;
    int kind;            // the program's game, also its index in the double-score states
    const char* button;  // the hall's double-score button of the game
};

void PrintTo(const DoubleGame& g, std::ostream* os) { *os << g.name; }

class DoubleScoreVoidProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<DoubleGame> {
protected:
    static bool doubleStateIs(Program& p, int state) {
        return p.waitFor(
            {{"cmd", "contest"}},
            [&](const QJsonObject& c) {
                return c.value("doubleStates").toArray().at(GetParam().kind).toInt() == state;
            },
            kWaitMs);
    }
    // Registered, or already paired.
    static bool register_(Program& p) {
        return p.call("click", {{"name", GetParam().button}, {"hidden", true}}).value("ok").toBool() &&
               p.waitFor(
                   {{"cmd", "contest"}},
                   [](const QJsonObject& c) {
                       return c.value("doubleStates").toArray().at(GetParam().kind).toInt() >= 1;
                   },
                   kWaitMs);
    }
    // The game of the room runs in p (a Go contest room answers through the contest area).
    static bool playing(Program& p) {
        if (GetParam().kind == kGo)
            return p.waitFor(
                {{"cmd", "contest"}, {"room", kDoubleRoom}},
                [](const QJsonObject& c) { return c.value("playing").toBool(); }, kWaitMs);
        return p.roomHas(kDoubleRoom, [](const QJsonObject& r) { return r.value("playing").toBool(); });
    }
    static bool over(Program& p) {
        if (GetParam().kind == kGo)
            return p.waitFor(
                {{"cmd", "contest"}, {"room", kDoubleRoom}},
                [](const QJsonObject& c) { return c.value("over").toBool(); }, kWaitMs);
        return p.roomHas(kDoubleRoom, [](const QJsonObject& r) { return r.value("status").toInt() == kRoomOver; });
    }
    static bool roomExists(Program& p) { return p.room(kDoubleRoom).value("exists").toBool(); }
    static bool shows(Program& p, const QString& text) {
        return p.waitFor(
            {{"cmd", "boxes"}}, [&](const QJsonObject& b) { return b.value("shown").toArray().contains(text); },
            kWaitMs);
    }
    int received(qint32 op) const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == op ? 1 : 0;
        return n;
    }
    bool declareVoid(qint32 room) {
        return peer.relayControl(TKXGONETUtils::crt_Msg(0, PeerDoubleScore::kOpDeclareVoid,
                                                        std::make_unique<TKXGONETSERIntegerObject>(room)));
    }
};

TEST_P(DoubleScoreVoidProgramsTest, AVoidGameIsOverInItsRoomAndTheRoomClosesAfterTheQuestion) {
    Program* one = open("demo", GetParam().kind);
    Program* two = open("u1002", GetParam().kind);
    ASSERT_TRUE(one && two);
    ASSERT_TRUE(register_(*one));
    ASSERT_TRUE(register_(*two));
    // The first registered guesses who moves first; both then play.
    ASSERT_TRUE(one->waitFor(
        {{"cmd", "modal"}}, [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); },
        kWaitMs));
    ASSERT_TRUE(one->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    for (Program* p : {one, two}) {
        ASSERT_TRUE(playing(*p)) << p->user().toStdString() << " " << compact(p->room(kDoubleRoom)).toStdString();
        if (p->modal() == "TDlgCntRemind") p->call("click", {{"modal", true}, {"name", "Btn_OK"}});
        ASSERT_TRUE(p->call("hold", {{"text", kVoidQuestion}}).value("ok").toBool());
    }
    const int exitsBefore = received(hallops::kOpExitRoom);

    ASSERT_TRUE(declareVoid(kDoubleRoom));
    // While the question waits the room shows the game over, still open.
    for (Program* p : {one, two}) {
        EXPECT_TRUE(shows(*p, kVoidQuestion)) << p->user().toStdString() << " " << p->boxes().join('|').toStdString();
        EXPECT_TRUE(over(*p)) << p->user().toStdString() << " " << compact(p->room(kDoubleRoom)).toStdString();
        EXPECT_TRUE(roomExists(*p)) << p->user().toStdString();
        EXPECT_EQ(received(hallops::kOpExitRoom), exitsBefore);
    }
    // Neither registers again: the rooms close and the server hears of each.
    for (Program* p : {one, two})
        ASSERT_TRUE(p->call("release", {{"text", kVoidQuestion}, {"answer", kCancel}}).value("ok").toBool());
    for (Program* p : {one, two}) {
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "room"}, {"room", kDoubleRoom}}, [](const QJsonObject& r) { return !r.value("exists").toBool(); },
            kWaitMs))
            << p->user().toStdString();
        EXPECT_TRUE(doubleStateIs(*p, 0)) << p->user().toStdString();
        EXPECT_EQ(p->call("contest").value("copper").toString(), QString::number(PeerContestScheduler::kStartCopper))
            << p->user().toStdString();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return received(hallops::kOpExitRoom) == exitsBefore + 2; }, kWaitMs));
    EXPECT_EQ(received(contestops::kOpDoubleApply), 2);
}

TEST_P(DoubleScoreVoidProgramsTest, AGameTheSecondPlayerWillNotPlayEndsBothRegistrations) {
    peer.relay()->contestScheduler().doubleScore().setAgreementAsked(true);
    Program* one = open("demo", GetParam().kind);
    Program* two = open("u1002", GetParam().kind);
    ASSERT_TRUE(one && two);
    const QString asked = QStringLiteral("邀请您下一盘双倍积分对局，是否同意？");
    two->call("answer", {{"text", asked}, {"answer", kCancel}});
    ASSERT_TRUE(register_(*one));
    // The second's registration pairs them at once, and he is asked.
    ASSERT_TRUE(two->call("click", {{"name", GetParam().button}, {"hidden", true}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return received(contestgameops::kOpAgree) == 1; }, kWaitMs));
    const QStringList shown = two->boxes();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& box) { return box.contains(asked); }));
    // The refuser's program and the first player's, told of the refusal,
    // hold neither the registration nor the game.
    for (Program* p : {two, one}) EXPECT_TRUE(doubleStateIs(*p, 0)) << p->user().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Games, DoubleScoreVoidProgramsTest,
                         ::testing::Values(DoubleGame{"go", kGo, "SBtn_DbScr_GO"},
                                           DoubleGame{"cchess", kCChess, "SBtn_DbScr_CC"},
                                           DoubleGame{"ichess", kChess, "SBtn_DbScr_IC"}),
                         [](const ::testing::TestParamInfo<DoubleGame>& info) { return std::string(info.param.name); });

}  // namespace double_score_void_programs_test
}  // namespace programs
