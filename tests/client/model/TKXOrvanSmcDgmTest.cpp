/*
 * Exercises containers that keep their own copies of diagrams and game record rows, and the texts
 * and colors a row derives from its raw fields. Room diagrams are unique by id, while broadcast
 * diagrams are grouped by move and may repeat. A record row turns level, kind and result into
 * display texts, either while it is copied or at the first request, and is_setStr tells whether
 * that has happened. The record tests create a FakeModelServices first and keep it alive, because
 * the texts are looked up through it.
 */
#include "FakeModelServices.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/model/TXZKQPListInfo.h"

#include <gtest/gtest.h>

namespace {

TKXOrvanSmcDgm diagram(const QString& id, qint32 move = 0) {
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = id;
    dgm.sdgm_stdidx = move;
    dgm.sdgm_note = QStringLiteral("note ") + id;
    return dgm;
}

TEST(Diagrams, RoomListKeepsOneDiagramPerId) {
    TXSmcDgmListMng list;
    const TKXOrvanSmcDgm first = diagram(QStringLiteral("d1"));
    // Adding returns 1 for a new id and -1 for a repeated id or a null pointer.
    EXPECT_EQ(list.add_SmcDgm(&first), 1);
    EXPECT_EQ(list.add_SmcDgm(&first), -1);
    EXPECT_EQ(list.add_SmcDgm(nullptr), -1);
    TKXOrvanSmcDgm* stored = list.get_SmcDgm(QStringLiteral("d1"));
    ASSERT_NE(stored, nullptr);
    // The list stores a copy, so the caller keeps ownership of what it passed in.
    EXPECT_NE(stored, &first);
    EXPECT_EQ(stored->sdgm_note, first.sdgm_note);
    EXPECT_EQ(list.get_dgmlist().size(), 1);
    EXPECT_EQ(list.del_SmcDgm(QStringLiteral("d1")), 1);
    EXPECT_EQ(list.del_SmcDgm(QStringLiteral("d1")), -1);
    EXPECT_TRUE(list.get_dgmlist().isEmpty());
    EXPECT_EQ(list.get_size(), 0);
}

TEST(Diagrams, BroadcastListsGroupByMoveAndAcceptRepeats) {
    TXSmcDgmBocListMng lists;
    const TKXOrvanSmcDgm a = diagram(QStringLiteral("a"));
    const TKXOrvanSmcDgm b = diagram(QStringLiteral("b"));
    // The result is the number of diagrams now held for that move, so 12 counts up to 3 with the
    // repeat included. A null diagram gives 0 and adds nothing.
    EXPECT_EQ(lists.add_SmcDgm(12, &a), 1);
    EXPECT_EQ(lists.add_SmcDgm(12, &b), 2);
    EXPECT_EQ(lists.add_SmcDgm(12, &a), 3);
    EXPECT_EQ(lists.add_SmcDgm(30, &b), 1);
    EXPECT_EQ(lists.add_SmcDgm(30, nullptr), 0);
    // Counts moves, not diagrams: four diagrams are stored under moves 12 and 30.
    EXPECT_EQ(lists.get_size(), 2);
    ASSERT_NE(lists.get_dgmlist(12), nullptr);
    EXPECT_EQ(lists.get_dgmlist(12)->at(1)->sdgm_id, QStringLiteral("b"));
    EXPECT_EQ(lists.get_dgmlist(13), nullptr);
    // With a repeated id the earliest entry is returned.
    EXPECT_EQ(lists.get_SmcDgm(12, QStringLiteral("a")), lists.get_dgmlist(12)->front().get());
    // Only the first match is removed, so a, b, a becomes b, a.
    EXPECT_EQ(lists.del_SmcDgm(12, QStringLiteral("a")), 1);
    EXPECT_EQ(lists.get_dgmlist(12)->size(), 2u);
    EXPECT_EQ(lists.get_dgmlist(12)->back()->sdgm_id, QStringLiteral("a"));
    EXPECT_EQ(lists.del_SmcDgm(30, QStringLiteral("b")), 1);
    EXPECT_EQ(lists.del_SmcDgm(30, QStringLiteral("b")), -1);
    EXPECT_EQ(lists.del_SmcDgm(31, QStringLiteral("b")), -1);
    // A move keeps its empty list after its last diagram is deleted and still counts in
    // get_size(). Null therefore means the move has no list at all, so callers must check for null
    // and for empty separately.
    ASSERT_NE(lists.get_dgmlist(30), nullptr);
    EXPECT_TRUE(lists.get_dgmlist(30)->empty());
    EXPECT_EQ(lists.get_size(), 2);
    lists.del_AllDgm();
    EXPECT_EQ(lists.get_size(), 0);
}

// Builds a row with raw values only. is_setStr is set although no display text exists yet, so a
// copy that simply took the flag over would claim texts it doesn't have.
std::unique_ptr<TXZKQPListInfo> recordRow(const QString& id, qint32 chstype, const QString& result, qint32 kind) {
    auto row = std::make_unique<TXZKQPListInfo>();
    row->sqpaif_id = id;
    row->sqpaif_chstype = chstype;
    row->sqpaif_fuslvl = QStringLiteral("5");
    row->sqpaif_suslvl = QStringLiteral("guest");
    row->sqpaif_result = result;
    row->sqpaif_gmtype = kind;
    row->sqpaif_gmname = QStringLiteral("Spring cup");
    row->is_setStr = true;
    row->qpls_color = 1;
    return row;
}

TEST(RecordRows, CopyPreparesTextsForKnownGames) {
    FakeModelServices services;
    services.useNamedLevels();
    const auto source = recordRow(QStringLiteral("r1"), 1, QStringLiteral("wl+"), 1);
    const TXZKQPListInfo row(source.get());
    EXPECT_TRUE(row.is_setStr);
    EXPECT_EQ(row.sqpaif_chstype, 1);
    // For a known game type a numeric level becomes a level name, "5" to "cc5" for type 1. Text
    // that is not a number, such as "guest", stays as it is.
    EXPECT_EQ(row.sqpaif_fuslvl, QStringLiteral("cc5"));
    EXPECT_EQ(row.sqpaif_suslvl, QStringLiteral("guest"));
    EXPECT_EQ(row.sqpaif_gmtype_str, QStringLiteral("[GAME_TPCONT]"));
    EXPECT_EQ(row.sqpaif_result_str, QStringLiteral("[MSG_GMOVWTW_L]"));
    EXPECT_EQ(row.get_ResultColor(), 0x000080);
}

// Type -1 leaves the copy unprepared. The first request for a display text prepares it, but the
// levels stay raw because no game is known to name them.
TEST(RecordRows, UnknownGameTypeKeepsLevelsUntilAsked) {
    FakeModelServices services;
    services.useNamedLevels();
    const auto source = recordRow(QStringLiteral("r2"), -1, QStringLiteral("odd"), 10);
    TXZKQPListInfo row(source.get());
    EXPECT_FALSE(row.is_setStr);
    EXPECT_EQ(row.get_ResultColor(), 0x20000000);
    // Kind 10 has no text of its own, so the game's name is shown in its place.
    EXPECT_EQ(row.get_QPTpOrNmShowStr(), QStringLiteral("Spring cup"));
    EXPECT_TRUE(row.is_setStr);
    EXPECT_EQ(row.sqpaif_fuslvl, QStringLiteral("5"));
    // A result code that is not in the table is shown unchanged.
    EXPECT_EQ(row.sqpaif_result_str, QStringLiteral("odd"));
    EXPECT_EQ(row.get_ResultColor(), 0x20000000);
}

// The tables are static and ignore the case of the code. An unknown result comes back as it was
// given, whereas an unknown kind gives an empty string.
TEST(RecordRows, ResultAndKindTables) {
    FakeModelServices services;
    EXPECT_EQ(TXZKQPListInfo::get_QPACPGmRst_ShowStr(QStringLiteral("revoke")), QStringLiteral("[MSG_GAMINGNOTVLD]"));
    EXPECT_EQ(TXZKQPListInfo::get_QPACPGmRst_Color(QStringLiteral("REVOKE"), 2), 0xF0CAA6);
    EXPECT_EQ(TXZKQPListInfo::get_QPACPGmRst_ShowStr(QStringLiteral("WJ-"), 0),
              QStringLiteral("[MSG_NTMNGBLACKMIDWIN]"));
    EXPECT_EQ(TXZKQPListInfo::get_QPACPGmRst_Color(QStringLiteral("wm-")), 0x664804);
    EXPECT_EQ(TXZKQPListInfo::get_QPACPGmRst_Color(QStringLiteral("st")), 0x006000);
    EXPECT_EQ(TXZKQPListInfo::get_QPACPGmRst_ShowStr(QStringLiteral("B+R")), QStringLiteral("B+R"));
    EXPECT_EQ(TXZKQPListInfo::get_QPACPGmTp_ShowStr(20), QStringLiteral("[ZKCSMCT_TP_GENRALCAP]"));
    EXPECT_EQ(TXZKQPListInfo::get_QPACPGmTp_ShowStr(16), QStringLiteral("[ZKCNT_JSUNTCAP]"));
    EXPECT_TRUE(TXZKQPListInfo::get_QPACPGmTp_ShowStr(10).isEmpty());
}

TEST(RecordRows, ListKeepsCopiesById) {
    FakeModelServices services;
    TXZKQPListMnger list;
    const auto a = recordRow(QStringLiteral("a"), 0, QStringLiteral("ST"), 2);
    const auto b = recordRow(QStringLiteral("b"), 0, QStringLiteral("ST"), 2);
    // Row a appears twice, and the second one is skipped, which leaves two rows.
    const QList<const TXZKQPListInfo*> rows{a.get(), b.get(), a.get()};
    list.add_qplsinfo(&rows);
    list.add_qplsinfo(nullptr);
    EXPECT_EQ(list.get_allqplist().size(), 2);
    // Null reports that the id is already present, so the result must be checked before it is
    // used.
    EXPECT_EQ(list.add_qplsinfo_one(a.get()), nullptr);
    EXPECT_NE(list.get_Oneqplsinfo(QStringLiteral("b")), b.get());
    list.del_Oneqplsinfo(QStringLiteral("b"));
    // Deleting an unknown id has no effect.
    list.del_Oneqplsinfo(QStringLiteral("zz"));
    EXPECT_EQ(list.get_Oneqplsinfo(QStringLiteral("b")), nullptr);
    list.clrqplst_all();
    EXPECT_TRUE(list.get_allqplist().isEmpty());
}

}  // namespace
