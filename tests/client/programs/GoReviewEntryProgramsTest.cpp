// Users who enter a Go room while its players discuss the finished game,
// between real programs: the newcomer's board joins the discussion at the
// move the driver shows, with the driver named; once trial play is on, a
// later newcomer also gets the trial stones.

#include "GamesFixture.h"

namespace programs {
namespace go_review_entry_programs_test {

class GoReviewEntryProgramsTest : public GameProgramsTest {
protected:
    // Black and white stones on the board of p's room.
    static bool shows(Program& p, qint32 room, qsizetype black, qsizetype white) {
        return p.roomHas(room, [&](const QJsonObject& r) {
            const QString board = r.value("board").toString();
            return r.value("discussing").toBool() && board.count('X') == black && board.count('O') == white;
        });
    }
    static QString driverShown(Program& p, qint32 room) {
        return p.controls(room).value("Label_ChgUsNick").toObject().value("text").toString();
    }
};

TEST_F(GoReviewEntryProgramsTest, NewcomersJoinTheDiscussionAtTheMoveShownAndSeeTheTrialStones) {
    const QJsonObject goRule{{"base", 10}, {"sec", 30},      {"count", 3}, {"road", 9},
                             {"kind", 2},  {"takebacks", 0}, {"colour", 1}};
    const Pairing paired = openPaired(kGo, kGoConditions, goRule);
    ASSERT_GT(paired.room, 0);
    const qint32 room = paired.room;
    const auto players = {paired.first, paired.second};
    ASSERT_TRUE(move(*paired.first, room, at(2, 2), players));
    ASSERT_TRUE(move(*paired.second, room, at(6, 6), players));
    ASSERT_TRUE(move(*paired.first, room, at(4, 4), players));
    ASSERT_TRUE(paired.second->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, players));
    const QString end = paired.first->room(room).value("board").toString();

    // The room owner opens the discussion (at the start) and shows the second move.
    const QStringList members = peer.relayRoomMembers(room);
    ASSERT_FALSE(members.isEmpty());
    Program* owner = members.front() == paired.first->user() ? paired.first : paired.second;
    Program* other = owner == paired.first ? paired.second : paired.first;
    ASSERT_TRUE(owner->click(room, "Btn_BgDiscuss"));
    ASSERT_TRUE(shows(*other, room, 0, 0));
    // While they discuss, both may study, number the moves and estimate.
    for (Program* p : players)
        for (const char* button : {"Btn_RStudy", "Btn_RShowNum", "Btn_ROrbit"})
            EXPECT_TRUE(p->controls(room).value(button).toObject().value("enabled").toBool())
                << p->user().toStdString() << " " << button;
    ASSERT_TRUE(owner->click(room, "Btn_goNext"));
    ASSERT_TRUE(owner->click(room, "Btn_goNext"));
    ASSERT_TRUE(shows(*other, room, 1, 1));
    const QString driver = driverShown(*owner, room);
    ASSERT_FALSE(driver.isEmpty());

    Program* late = open("u1003", kGo);
    ASSERT_TRUE(late);
    late->call("enter", {{"room", room}});
    EXPECT_TRUE(shows(*late, room, 1, 1)) << compact(late->room(room)).toStdString();
    EXPECT_EQ(driverShown(*late, room), driver);
    // The newcomer's log gives the game's rule lines, then its end: white
    // resigned, black won in the middle game, whose picture shows.
    const QString log = late->text(room, QStringLiteral("Memo_ResultInfo"));
    const qsizetype ruleAt = log.indexOf(QStringLiteral("友谊对局"));
    const qsizetype overAt = log.indexOf(QStringLiteral("对局结束"));
    EXPECT_GE(ruleAt, 0) << log.toStdString();
    EXPECT_GT(overAt, ruleAt) << log.toStdString();
    EXPECT_GT(log.indexOf(QStringLiteral("黑方中盘胜"), overAt), overAt) << log.toStdString();
    const QJsonObject lateControls = late->controls(room);
    const auto visible = [&](const char* name) {
        return lateControls.value(name).toObject().value("visible").toBool();
    };
    EXPECT_TRUE(visible("Img_RstF_BK"));
    EXPECT_FALSE(visible("Img_RstF_WT"));
    EXPECT_FALSE(visible("Img_RstF_EQ"));

    // Trial play: the owner tries black in the corner (in place of the
    // game's third move); a later newcomer sees it too.
    ASSERT_TRUE(owner->click(room, "Btn_Study"));
    owner->call("play", {{"room", room}, {"move", QJsonObject{{"x", 0}, {"y", 0}}}});
    ASSERT_TRUE(shows(*other, room, 2, 1));
    const QString tried = other->room(room).value("board").toString();
    ASSERT_NE(tried, end);
    Program* later = open("u1001", kGo);
    ASSERT_TRUE(later);
    later->call("enter", {{"room", room}});
    EXPECT_TRUE(later->roomHas(room, [&](const QJsonObject& r) { return r.value("board").toString() == tried; }))
        << compact(later->room(room)).toStdString() << " against " << tried.toStdString();
    EXPECT_EQ(driverShown(*later, room), driver);

    // The driver takes the trial stone back with the back step, which trial
    // play keeps; then the black-stone tool makes white the side to move, and
    // the alternating tool goes on with white.
    const auto control = [&](const char* name) { return owner->controls(room).value(name).toObject(); };
    EXPECT_TRUE(control("Btn_goPres").value("enabled").toBool());
    EXPECT_TRUE(control("Btn_goStart").value("enabled").toBool());
    EXPECT_FALSE(control("Btn_goNext").value("enabled").toBool());
    ASSERT_TRUE(owner->click(room, "Btn_goPres"));
    ASSERT_TRUE(shows(*other, room, 1, 1));
    ASSERT_TRUE(owner->click(room, "Btn_AddBlack"));
    EXPECT_TRUE(control("Rbt_WTFirst").value("checked").toBool());
    ASSERT_TRUE(owner->click(room, "Btn_BKWTTrs"));
    owner->call("play", {{"room", room}, {"move", QJsonObject{{"x", 0}, {"y", 0}}}});
    EXPECT_TRUE(shows(*other, room, 1, 2)) << compact(other->room(room)).toStdString();
    EXPECT_TRUE(shows(*later, room, 1, 2));
}

}  // namespace go_review_entry_programs_test
}  // namespace programs
