// When the server asks both players of a finished draughts game for
// another with the same colours, each program asks its user; a refusal
// reaches the other player, whose room tells who does not want to go on.

#include "GamesFixture.h"

namespace programs {
namespace draughts_rematch_question_programs_test {

const QString kSameColours = QStringLiteral("对方希望再下一局，双方执子颜色不变，您同意吗？");
const QString kNoMore = QStringLiteral("不愿再下一局");

class DraughtsRematchQuestionProgramsTest : public GameProgramsTest {
protected:
    static bool asked(Program& p, const QString& question) {
        return p.waitFor(
            {{"cmd", "boxes"}}, [&](const QJsonObject& b) { return b.value("shown").toArray().contains(question); },
            kWaitMs);
    }
};

TEST_F(DraughtsRematchQuestionProgramsTest, BothPlayersAreAskedAndARefusalReachesTheOther) {
    peer.relay()->askDraughtsRematch(true);
    const Pairing paired = openPaired(kDraughts, kDraughtsConditions, rule(600, 0));
    ASSERT_GT(paired.room, 0);
    const qint32 room = paired.room;
    const auto players = {paired.first, paired.second};
    ASSERT_TRUE(move(*paired.first, room, squares(31, 26), players));
    ASSERT_TRUE(move(*paired.second, room, squares(18, 23), players));
    ASSERT_TRUE(paired.second->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, players));

    // Both refuse (the standing answer to a rematch): each room names the other.
    for (Program* p : players) {
        SCOPED_TRACE(p->user().toStdString());
        EXPECT_TRUE(asked(*p, kSameColours)) << p->boxes().join('|').toStdString();
        Program* other = p == paired.first ? paired.second : paired.first;
        const QString nick =
            other->user() == QLatin1String("demo") ? QStringLiteral("Demo") : QStringLiteral("Ruoshui");
        const QString notice = QStringLiteral("【 ") + nick + QStringLiteral(" 】 ") + kNoMore;
        EXPECT_TRUE(QTest::qWaitFor([&] { return p->text(room, "WBsw_ChatInfo").contains(notice); }, kWaitMs))
            << p->text(room, "WBsw_ChatInfo").toStdString();
    }
}

}  // namespace draughts_rematch_question_programs_test
}  // namespace programs
