// A user's draughts records between programs: the information dialog's
// draughts button asks the server for the user's list, which shows its
// first page; a double click opens the record in the study dialog with its
// moves. A user without records is told so and gets the empty list.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

#include "PeerRecordsDraughts.h"

namespace programs {
namespace draughts_records_programs_test {
namespace {

const QString kInfo = QStringLiteral("TDialogUserInfo");
const QString kList = QStringLiteral("draughts::TDlgUsQPListPD");
const QString kStudy = QStringLiteral("draughts::TDlgPDQPStudy");

class DraughtsRecordsProgramsTest : public ProgramsTest {
protected:
    static bool ok(const QJsonObject& answer) { return answer.value("ok").toBool(); }
    static bool shows(Program& p, const QString& window) {
        return p.waitFor(
            {{"cmd", "windows"}}, [&](const QJsonObject& w) { return compact(w).contains(window); }, kWaitMs);
    }
    // user's information, then its records page and draughts button.
    static bool askRecords(Program& p, const QString& user) {
        return ok(p.call("userMenu", {{"user", user}, {"entry", "MenuUs_Usinfo"}})) && shows(p, kInfo) &&
               ok(p.call(in(kInfo, "click", {{"name", "SBtn_Lft_6"}}))) &&
               p.waitFor(
                   in(kInfo, "click", {{"name", "SBtn_ReqQPPD"}}), [](const QJsonObject& r) { return ok(r); }, kWaitMs);
    }
    static QJsonArray rows(Program& p, const QString& window, const char* list) {
        return p.call(in(window, "rows", {{"name", QLatin1String(list)}})).value("rows").toArray();
    }
};

TEST_F(DraughtsRecordsProgramsTest, AUsersListShowsItsFirstPageAndOpensARecordWithItsMoves) {
    Program* ann = open("demo", kDraughts);
    ASSERT_TRUE(ann);
    // Ruoshui plays black in all the stored games.
    ASSERT_TRUE(askRecords(*ann, "u1002"));
    ASSERT_TRUE(shows(*ann, kList));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return rows(*ann, kList, "LstVw_UserSGF").size() == peerrecords::kPageRows; }, kWaitMs))
        << compact(QJsonObject{{"rows", rows(*ann, kList, "LstVw_UserSGF")}}).toStdString();
    const QString first = compact(QJsonObject{{"row", rows(*ann, kList, "LstVw_UserSGF").first()}});
    EXPECT_TRUE(first.contains(peerrecords::recordId(0))) << first.toStdString();

    // The second record goes two moves further than the first.
    ASSERT_TRUE(ok(ann->call(in(kList, "activate", {{"name", "LstVw_UserSGF"}, {"row", 1}}))));
    ASSERT_TRUE(shows(*ann, kStudy)) << "records asked: " << peer.receivedOps(PeerPort::Normal).count(413);
    // Four moves of each side, one row a move; white opens 32-28.
    QJsonArray moves;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            moves = rows(*ann, kStudy, "StGrid_Stmv");
            return moves.size() == 4;
        },
        kWaitMs))
        << compact(QJsonObject{{"moves", moves}}).toStdString();
    ASSERT_FALSE(moves.isEmpty());
    const QString opening = moves.first().toArray().at(1).toString();
    EXPECT_TRUE(opening.contains("32") && opening.contains("28")) << opening.toStdString();
}

TEST_F(DraughtsRecordsProgramsTest, AUserWithoutRecordsIsToldSoAndGetsTheEmptyList) {
    Program* ann = open("demo", kDraughts);
    ASSERT_TRUE(ann);
    ASSERT_TRUE(askRecords(*ann, "u1001"));
    EXPECT_TRUE(told(*ann, QStringLiteral("没有找到更多的棋谱。"))) << compact(ann->call("boxes")).toStdString();
    ASSERT_TRUE(shows(*ann, kList));
    EXPECT_TRUE(rows(*ann, kList, "LstVw_UserSGF").isEmpty());
}

}  // namespace
}  // namespace draughts_records_programs_test
}  // namespace programs
