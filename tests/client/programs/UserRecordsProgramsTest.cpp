// A user's Go records between programs: one program opens the other user's
// information from the hall and asks for his Go records; the server's
// library answers page by page (28 a page), scrolling to the end asks for
// the next page, and a double click opens the record in the watching window
// at its last move. Closing that window gives the list back, enabled;
// closing the list gives the information dialog back.

#include "ProgramsFixture.h"

#include "PeerRecords.h"
#include "TestPeer.h"

namespace programs {
namespace user_records_programs_test {
namespace {

const QString kInfo = QStringLiteral("TDialogUserInfo");
const QString kList = QStringLiteral("TDialogUserSGF");
const QString kStudy = QStringLiteral("TDialogGameLookOn");
constexpr int kGames = 30;

// Three moves: black 4-4 top right, white 4-4 bottom left, black below his first.
const QString kRecord = QStringLiteral("(;GM[1]FF[4]SZ[19]PB[青山]PW[Demo];B[pd];W[dp];B[pq])");

QJsonObject in(const QString& window, const char* cmd, QJsonObject args = {}) {
    args.insert("cmd", QLatin1String(cmd));
    args.insert("window", window);
    return args;
}

class UserRecordsProgramsTest : public ProgramsTest {
protected:
    // kGames games of u1001 (every other one against demo) and one of others.
    void fill(PeerRecords& library) {
        for (int i = 0; i <= kGames; ++i) {
            PeerRecords::Game g;
            g.id = QStringLiteral("r%1").arg(i, 3, 10, QChar(u'0'));
            g.date = QStringLiteral("2026-11-%1 20:00").arg(1 + i % 28, 2, 10, QChar(u'0'));
            g.bkid = i < kGames ? QStringLiteral("u1001") : QStringLiteral("u1009");
            g.bknick = QStringLiteral("青山");
            g.wtid = i % 2 ? QStringLiteral("demo") : QStringLiteral("u1002");
            g.wtnick = i % 2 ? QStringLiteral("Demo") : QStringLiteral("绿水");
            g.bklevel = g.wtlevel = 20;
            g.type = 1, g.mode = 0, g.rule = 1, g.count = 3;
            g.result = QStringLiteral("BM+");
            g.sgf = kRecord;
            library.games.push_back(g);
        }
    }

    // The records-and-position page of the information dialog, then its Go
    // record button, as the user presses them.
    static bool askRecords(Program& p) {
        return p.call(in(kInfo, "click", {{"name", "SBtn_Lft_6"}})).value("ok").toBool() &&
               p.waitFor(
                   in(kInfo, "click", {{"name", "SBtn_ReqSGF"}}),
                   [](const QJsonObject& r) { return r.value("ok").toBool(); }, kWaitMs);
    }
    // The records asked for so far (1703).
    int infoRequests() const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == 128 ? 1 : 0;
        return n;
    }
    static QJsonArray rows(Program& p) {
        return p.call(in(kList, "rows", {{"name", "LstVw_UserSGF"}})).value("rows").toArray();
    }
    static bool shows(Program& p, const QString& window) {
        return p.waitFor(
            {{"cmd", "windows"}}, [&](const QJsonObject& w) { return compact(w).contains(window); }, kWaitMs);
    }
    static bool hides(Program& p, const QString& window) {
        return p.waitFor(
            {{"cmd", "windows"}}, [&](const QJsonObject& w) { return !compact(w).contains(window); }, kWaitMs);
    }
};

TEST_F(UserRecordsProgramsTest, AnotherUsersRecordsArePagedOpenedAtTheirEndAndGiveTheListBack) {
    PeerRecords library{peer};
    fill(library);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "hall"}, {"users", QJsonArray{"u1001"}}},
        [](const QJsonObject& h) { return h.value("users").toObject().value("u1001").toBool(); }, kWaitMs));

    ann->call("userMenu", {{"user", "u1001"}, {"entry", "MenuUs_Usinfo"}});
    ASSERT_TRUE(shows(*ann, kInfo));
    ASSERT_TRUE(askRecords(*ann));

    // The first page: 28 of his 30 games, none of another user's; the
    // information dialog makes way.
    ASSERT_TRUE(shows(*ann, kList));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(*ann).size() == PeerRecords::kPageSize; }, kWaitMs));
    EXPECT_TRUE(hides(*ann, kInfo));
    const QJsonArray first = rows(*ann);
    EXPECT_EQ(first.first().toArray().at(1).toString(), QStringLiteral("r000"));
    EXPECT_TRUE(ann->call(in(kList, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsUserRecords.png")}}))
                    .value("ok")
                    .toBool());

    // Opening the last row scrolls to the end: the second page (two games)
    // comes, and the record opens at its end in a window of no room.
    ASSERT_TRUE(ann->call(in(kList, "activate", {{"name", "LstVw_UserSGF"}, {"row", PeerRecords::kPageSize - 1}}))
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(shows(*ann, kStudy));
    QJsonObject study;
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "goStudy"}}, [](const QJsonObject& s) { return s.value("moves").toInt() == 3; }, kWaitMs, &study))
        << compact(study).toStdString();
    const QStringList board = study.value("board").toString().split(u'\n');
    ASSERT_GE(board.size(), 19);
    EXPECT_EQ(board[3].at(15), u'X');   // pd
    EXPECT_EQ(board[15].at(3), u'O');   // dp
    EXPECT_EQ(board[16].at(15), u'X');  // pq
    EXPECT_EQ(study.value("room").toInt(), -1);
    EXPECT_TRUE(hides(*ann, kList));
    EXPECT_TRUE(ann->call(in(kStudy, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsUserRecord.png")}}))
                    .value("ok")
                    .toBool());

    // Closing the window brings the list back, enabled, with both pages.
    ASSERT_TRUE(ann->call(in(kStudy, "click", {{"name", "Img_Close"}})).value("ok").toBool());
    ASSERT_TRUE(shows(*ann, kList));
    EXPECT_TRUE(hides(*ann, kStudy));
    EXPECT_EQ(rows(*ann).size(), kGames);
    // The list answers a double click again: a disabled one would not.
    const int asked = infoRequests();
    ASSERT_TRUE(ann->call(in(kList, "activate", {{"name", "LstVw_UserSGF"}, {"row", 0}})).value("ok").toBool());
    ASSERT_TRUE(shows(*ann, kStudy));
    EXPECT_EQ(infoRequests(), asked + 1);
    ASSERT_TRUE(ann->call(in(kStudy, "click", {{"name", "Img_Close"}})).value("ok").toBool());
    ASSERT_TRUE(shows(*ann, kList));

    // Closing the list gives the information dialog back.
    ASSERT_TRUE(ann->call(in(kList, "click", {{"name", "Img_Close"}})).value("ok").toBool());
    EXPECT_TRUE(shows(*ann, kInfo));
    EXPECT_TRUE(hides(*ann, kList));
}

TEST_F(UserRecordsProgramsTest, AUserWithoutRecordsIsToldSoAndNoListOpens) {
    PeerRecords library{peer};
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "hall"}, {"users", QJsonArray{"u1001"}}},
        [](const QJsonObject& h) { return h.value("users").toObject().value("u1001").toBool(); }, kWaitMs));
    ann->call("userMenu", {{"user", "u1001"}, {"entry", "MenuUs_Usinfo"}});
    ASSERT_TRUE(shows(*ann, kInfo));
    ASSERT_TRUE(askRecords(*ann));
    EXPECT_TRUE(ann->waitFor(
        {{"cmd", "boxes"}}, [](const QJsonObject& b) { return compact(b).contains(QStringLiteral("没有")); }, kWaitMs))
        << compact(ann->call("boxes")).toStdString();
    EXPECT_FALSE(compact(ann->call("windows")).contains(kList));
}

}  // namespace
}  // namespace user_records_programs_test
}  // namespace programs
