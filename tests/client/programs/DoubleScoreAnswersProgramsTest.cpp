// An accepted game application cancels the applicant's double-score
// registration; what the applicant's program shows for each answer to that
// cancel: the fee paid back, the short answer's notice in the hall when
// entries are free, and a refusal's text with the registration kept.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

#include "PeerContestScheduler.h"
#include "PeerDoubleScore.h"

namespace programs {
namespace double_score_answers_programs_test {

const QString kAccepted = QStringLiteral("同意了您的对局请求。");
// The text awaited in the applicant's box when the peer answers with the code
// PeerDoubleScore::kNotRegistered; the two share a name but one is a string and the other a code.
const QString kNotRegistered = QStringLiteral("该用户不存在。");
// Op number of the cancel request as the peer receives it.
constexpr qint32 kDoubleCancel = 3653;

enum class Answer { PaidBack, FreeNotice, Refused };

// One row of the suite. The caption is UTF-8 and goes into the hall notices in place of %1; the
// name becomes the test's suffix, so it must be unique and alphanumeric.
struct Case {
    const char* name;
    int game;
    const char* button;
    const char* caption;
    Answer answer;
};

class DoubleScoreAnswersProgramsTest : public ProgramsTest, public ::testing::WithParamInterface<Case> {
protected:
    PeerDoubleScore& doubles() { return peer.relay()->contestScheduler().doubleScore(); }

    // Counts over both programs, since the sender is not looked at, and reads once without
    // waiting.
    int sentCount(qint32 op) const {
        int n = 0;
        for (const TestPeer::Received& r : peer.received())
            if (r.op == op) ++n;
        return n;
    }

    static bool contestIs(Program& p, const std::function<bool(const QJsonObject&)>& test) {
        return p.waitFor({{"cmd", "contest"}, {"room", -1}}, test, kWaitMs);
    }
    // States are indexed by the game constant: 1 is registered, 0 is not. A missing entry also
    // reads as 0.
    static bool doubleStateIs(Program& p, int game, int state) {
        return contestIs(
            p, [&](const QJsonObject& c) { return c.value("doubleStates").toArray().at(game).toInt() == state; });
    }
    // Copper arrives as a decimal string, so the amounts are compared as text.
    static bool copperIs(Program& p, qint64 copper) {
        return contestIs(p,
                         [&](const QJsonObject& c) { return c.value("copper").toString() == QString::number(copper); });
    }


    // Matches a box's whole text, not a part of it.
    static bool boxShown(Program& p, const QString& text) {
        return p.waitFor(
            {{"cmd", "boxes"}}, [&](const QJsonObject& b) { return b.value("shown").toArray().contains(text); },
            kWaitMs);
    }
};

TEST_P(DoubleScoreAnswersProgramsTest, TheApplicantSeesTheAnswerToHisCancel) {
    const Case c = GetParam();
    const QString caption = QString::fromUtf8(c.caption);
    const bool free = c.answer == Answer::FreeNotice;
    doubles().setFreeEntries(free);
    const qint64 start = PeerContestScheduler::kStartCopper;
    const qint64 fee = free ? 0 : PeerDoubleScore::kFee;

    Program* applicant = open("demo", c.game);
    Program* asked = open("u1002", c.game);
    ASSERT_TRUE(applicant && asked);
    ASSERT_TRUE(applicant->call("click", {{"name", c.button}, {"hidden", true}}).value("ok").toBool());
    ASSERT_TRUE(doubleStateIs(*applicant, c.game, 1));
    // With free entries the copper stays at its start and would prove nothing, so the notice is
    // awaited instead.
    if (free)
        EXPECT_TRUE(hallShows(*applicant, QStringLiteral("您已报名参加 积分赛 （%1）。").arg(caption)));
    else
        EXPECT_TRUE(copperIs(*applicant, start - fee));
    // Set after the registration has gone through and before the application is accepted, because
    // the acceptance is what sends the cancel.
    if (c.answer == Answer::Refused) doubles().refuseNextCancel("demo", PeerDoubleScore::kNotRegistered);

    ASSERT_TRUE(applicant->call("apply", {{"user", asked->user()}}).value("ok").toBool());
    ASSERT_TRUE(asked->waitForModal("TDialogInvate"));
    ASSERT_TRUE(asked->call("click", {{"modal", true}, {"name", "But_OK"}}).value("ok").toBool());
    ASSERT_TRUE(hallShows(*applicant, kAccepted));
    // Checked only after the wait for the acceptance notice. The asked user never registered, so
    // one cancel is expected in total.
    EXPECT_EQ(sentCount(kDoubleCancel), 1);

    switch (c.answer) {
    case Answer::PaidBack:
        EXPECT_TRUE(doubleStateIs(*applicant, c.game, 0));
        EXPECT_TRUE(copperIs(*applicant, start));
        break;
    case Answer::FreeNotice:
        EXPECT_TRUE(hallShows(*applicant, QStringLiteral("您已取消 积分赛 的报名（%1）。").arg(caption)));
        EXPECT_TRUE(doubleStateIs(*applicant, c.game, 0));
        break;
    // The box is awaited first, as it shows that the refusal has arrived; the state is then read
    // once and must still be 1, with the fee still gone.
    case Answer::Refused:
        EXPECT_TRUE(boxShown(*applicant, kNotRegistered));
        EXPECT_EQ(applicant->call("contest", {{"room", -1}}).value("doubleStates").toArray().at(c.game).toInt(), 1);
        EXPECT_TRUE(copperIs(*applicant, start - fee));
        break;
    }
}

// Each answer is tried in one game only. The first row runs as
// Answers/DoubleScoreAnswersProgramsTest.TheApplicantSeesTheAnswerToHisCancel/PaidBackInGo.
INSTANTIATE_TEST_SUITE_P(
    Answers, DoubleScoreAnswersProgramsTest,
    ::testing::Values(Case{"PaidBackInGo", kGo, "SBtn_DbScr_GO", "围棋", Answer::PaidBack},
                      Case{"FreeInChineseChess", kCChess, "SBtn_DbScr_CC", "象棋", Answer::FreeNotice},
                      Case{"RefusedInChess", kChess, "SBtn_DbScr_IC", "国际象棋", Answer::Refused}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace double_score_answers_programs_test
}  // namespace programs
