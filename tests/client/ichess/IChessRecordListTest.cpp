// The rows of the chess record lists: white's columns first, texts of the
// game type and result, and the colour of the listed user's outcome.

#include "client/ichess/CDlgIChsUsQPList.h"
#include "client/ichess/CKXICQiPu.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace ichess_record_list_test {

using namespace ichess;

namespace {

// The two players differ in id, nick and level, so a swapped column shows up. Only the result
// varies between callers.
KXIChsQPList_Info entry(const QString& result) {
    KXIChsQPList_Info e;
    e.ichsqp_id = QStringLiteral("q1");
    e.ichsqp_dt = QStringLiteral("2026-12-01");
    e.ichsqp_wtuserid = QStringLiteral("w");
    e.ichsqp_wtnick = QStringLiteral("白棋手");
    e.ichsqp_wtlevel = 12;
    e.ichsqp_bkuserid = QStringLiteral("b");
    e.ichsqp_bknick = QStringLiteral("黑棋手");
    e.ichsqp_bklevel = 9;
    e.ichsqp_gmtype = 2;
    e.ichsqp_result = result;
    return e;
}

TEST(IChessRecordList, RowHoldsWhiteFirstAndTheTexts) {
    const platform::MapLanguageTexts lang{{"GAME_TPFDSP", "友谊对局"}, {"MSG_GAMESTANDOFF", "和棋"}};
    const TKXQPListModel::Row row = TDlgIChsUsQPList::recordRow(entry(QStringLiteral("ST")), QString(), lang);
    EXPECT_EQ(row.id, QStringLiteral("q1"));
    ASSERT_EQ(row.cells.size(), 8);
    // Cells 2 to 5 hold white's nick and level, then black's.
    EXPECT_EQ(row.cells.at(2), QStringLiteral("白棋手"));
    EXPECT_EQ(row.cells.at(3), TKXGoUserInfo::getUserICHSLevelString(12));
    EXPECT_EQ(row.cells.at(4), QStringLiteral("黑棋手"));
    EXPECT_EQ(row.cells.at(5), TKXGoUserInfo::getUserICHSLevelString(9));
    // Game type 2 takes its text from GAME_TPFDSP.
    EXPECT_EQ(row.cells.at(6), QStringLiteral("友谊对局"));
    // The result cell is compared with what the record class gives for the same code and texts, so
    // list and record must agree on the wording.
    EXPECT_EQ(row.cells.at(7), TKXICQiPu(&lang).get_GameOverString(QStringLiteral("ST")));
}

// Maroon where the listed user won, blue for a draw, grey otherwise; an
// unknown code counts as black's loss.
TEST(IChessRecordList, RowColourFollowsTheListedUsersOutcome) {
    const QColor won(128, 0, 0), draw(0, 0, 255), other(Qt::gray);
    // Each code is read from both sides. WL- is white's loss, so it is maroon in black's list and
    // grey in white's, while a draw is blue in both.
    const struct {
        const char* result;
        QColor forWhite, forBlack;
    } cases[] = {
        {"ST", draw, draw},    {"WH+", draw, draw},    {"WH-", draw, draw}, {"SJT", draw, draw}, {"SEQ", draw, draw},
        {"WL-", other, won},   {"WM-", other, won},    {"WT-", other, won}, {"WR-", other, won}, {"WJ-", other, won},
        {"NOUSE", won, other}, {"REVOKE", won, other}, {"XYZ", won, other},
    };
    // An empty map is enough, because the colour depends on the result code and on which player is
    // listed, not on texts.
    const platform::MapLanguageTexts lang;
    for (const auto& c : cases) {
        const KXIChsQPList_Info e = entry(QLatin1String(c.result));
        EXPECT_EQ(TDlgIChsUsQPList::recordRow(e, QStringLiteral("w"), lang).colour, c.forWhite) << c.result;
        EXPECT_EQ(TDlgIChsUsQPList::recordRow(e, QStringLiteral("b"), lang).colour, c.forBlack) << c.result;
    }
}

}  // namespace

}  // namespace ichess_record_list_test
