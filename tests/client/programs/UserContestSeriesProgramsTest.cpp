// Real programs and a kind-11 series at the test peer: side 1 meets side
// 2, whoever is left over has the round's bye, and a program that opens
// the running contest late is shown every round's pairings so far, as the
// programs that followed it hold them.

#include "UserContestFixture.h"

#include <QJsonArray>

namespace programs {
namespace user_contest_series_programs_test {

class UserContestSeriesProgramsTest : public UserContestFixture {};

// Two entrants on side 1 (u1001, u1002) and one on side 2 (u1003) in a
// series of three games that demo owns.
TEST_F(UserContestSeriesProgramsTest, SidesMeetByesGoRoundAndALateProgramSeesEveryRound) {
    PeerUserContests::Contest series;
    series.id = QStringLiteral("8~csm~0~11~2026~1~H");
    series.ownerId = "demo";
    series.owner = nick("demo");
    series.name = QStringLiteral("三番棋对抗赛");
    series.kind = 11;
    series.rounds = 3;
    series.entrants = {{"u1001", {nick("u1001"), 1}}, {"u1002", {nick("u1002"), 1}}, {"u1003", {nick("u1003"), 2}}};
    userContests().add(series);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    Program* dan = open("u1003", kGo);
    ASSERT_TRUE(ann && bob && dan);
    for (Program* p : {ann, bob, dan}) ASSERT_NO_FATAL_FAILURE(openDialog(*p, series.id, 11));
    // The service lets a series have two entrants a side.
    ASSERT_TRUE(ann->call("seriesEntrants", {{"max", 2}, {"gap", 1}}).value("ok").toBool());
    ASSERT_TRUE(ann->call("operateUserContest", {{"contest", series.id}, {"mark", 3}}).value("ok").toBool());

    // Round 1: u1001 of side 1 meets u1003 of side 2 and wins; u1002 has the bye.
    const QString game1 = nick("u1001") + QStringLiteral(" - ") + nick("u1003");
    const QString bye1 = nick("u1002") + QStringLiteral(" - ");
    for (Program* p : {bob, dan})
        ASSERT_TRUE(holds(*p, series.id,
                          [&](const QJsonObject& r) {
                              const QJsonArray rows = r.value("current").toArray();
                              return rows.size() == 2 && rows.at(0).toObject().value("users").toString() == game1 &&
                                     rows.at(1).toObject().value("users").toString() == bye1 &&
                                     rows.at(1).toObject().value("winner").toInt() == 1;
                          }))
            << p->user().toStdString() << ": " << held(*p, series.id).toStdString();
    ASSERT_NO_FATAL_FAILURE(play(PeerUserContests::kFirstRoom, *bob, *dan, *dan));

    // Round 2: the bye has gone to u1001, u1002 meets u1003, who moves first.
    const QString game2 = nick("u1003") + QStringLiteral(" - ") + nick("u1002");
    const QString bye2 = nick("u1001") + QStringLiteral(" - ");
    const auto roundTwo = [&](const QJsonObject& r) {
        const QJsonArray now = r.value("current").toArray(), before = r.value("history").toArray();
        return r.value("round").toInt() == 2 && now.size() == 2 && before.size() == 2 &&
               now.at(0).toObject().value("users").toString() == game2 &&
               now.at(1).toObject().value("users").toString() == bye2 &&
               before.at(0).toObject().value("users").toString() == game1 &&
               before.at(0).toObject().value("winner").toInt() == 1 &&
               before.at(0).toObject().value("status").toInt() == 5 &&
               before.at(1).toObject().value("users").toString() == bye1;
    };
    ASSERT_TRUE(holds(*bob, series.id, roundTwo)) << held(*bob, series.id).toStdString();

    // u1002 comes now: his program asks for the contest when he opens it
    // and holds every round's pairings, as the others' programs do.
    Program* cy = open("u1002", kGo);
    ASSERT_TRUE(cy);
    ASSERT_NO_FATAL_FAILURE(openDialog(*cy, series.id, 11));
    EXPECT_TRUE(holds(*cy, series.id, roundTwo)) << held(*cy, series.id).toStdString();
    const QJsonObject late = cy->call("userContests").value("entrants").toObject().value(series.id).toObject();
    const QJsonObject followed = bob->call("userContests").value("entrants").toObject().value(series.id).toObject();
    for (const char* list : {"current", "history", "standings"})
        EXPECT_EQ(late.value(list), followed.value(list)) << list;

    // His dialog's one pairing list shows the four rows.
    const QJsonArray shown = cy->call("userContestDialog", {{"kind", 11}}).value("pairings").toArray();
    EXPECT_EQ(shown.size(), 4) << compact(cy->call("userContestDialog", {{"kind", 11}})).toStdString();
    for (const auto& pairing : {std::pair{"u1001", "u1003"}, std::pair{"u1003", "u1002"}}) {
        const bool listed = std::any_of(shown.begin(), shown.end(), [&](const QJsonValue& row) {
            const QJsonArray cells = row.toArray();
            return cells.contains(nick(pairing.first)) && cells.contains(nick(pairing.second));
        });
        EXPECT_TRUE(listed) << pairing.first << " - " << pairing.second;
    }
}

}  // namespace user_contest_series_programs_test
}  // namespace programs
