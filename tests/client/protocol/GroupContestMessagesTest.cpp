#include "client/net/TKXGONETUtils.h"
#include "client/protocol/GroupContestMessages.h"

#include <gtest/gtest.h>

namespace {

using net::SequenceBuilder;

// One branch history in wire order: id, name, manager id, manager nick,
// level, game, three championship counts, nine won/lost/drawn counts.
SequenceBuilder branchHistory(qint32 id, const QString& name, qint32 level, qint32 game) {
    SequenceBuilder b;
    b.integer(id).string(name).string("u9").string(QStringLiteral("老周")).integer(level).integer(game);
    for (qint32 v = 1; v <= 12; ++v) b.integer(id * 100 + v);
    return b;
}

SequenceBuilder history(SequenceBuilder branches) {
    SequenceBuilder h;
    h.integer(12);
    for (qint32 v = 1; v <= 9; ++v) h.integer(v * 10);
    h.sequence(branches);
    return h;
}

}  // namespace

TEST(GroupContestMessages, HistoryReadsEveryCountInWireOrder) {
    SequenceBuilder branches;
    branches.sequence(branchHistory(3, QStringLiteral("围棋一队"), 2, 0)).sequence(branchHistory(4, QStringLiteral("象棋队"), 1, 1));
    const auto body = history(std::move(branches)).build();
    const auto h = readGroupContestHistory(body.get());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Group_ID, 12);
    EXPECT_EQ(h->ChmpCount_ScrCnt_GO, 10);
    EXPECT_EQ(h->ChmpCount_JSCnt_GO, 40);
    EXPECT_EQ(h->ChmpCount_OthCnt_IC, 90);
    ASSERT_EQ(h->bchscrhis_map.size(), 2u);
    const TKXBnchCntScrHisInfo& b = h->bchscrhis_map.at(4);
    EXPECT_EQ(b.branchName, QStringLiteral("象棋队"));
    EXPECT_EQ(b.branchMngName, QStringLiteral("老周"));
    EXPECT_EQ(b.branchLevel, 1);
    EXPECT_EQ(b.branchType, 1);
    EXPECT_EQ(b.ChmpCount_ScrCnt, 401);
    EXPECT_EQ(b.ChmpCount_OthCnt, 403);
    EXPECT_EQ(b.ScrCntCout_Win, 404);
    EXPECT_EQ(b.OthCntCout_Stdoff, 412);
}

TEST(GroupContestMessages, MalformedHistoriesAreDropped) {
    SequenceBuilder shortBranch;
    shortBranch.integer(3).string("x");
    SequenceBuilder withShort;
    withShort.sequence(shortBranch);
    SequenceBuilder textCount;
    textCount.integer(12).string("many");
    const std::vector<std::pair<const char*, SerObjectPtr>> cases = [&] {
        std::vector<std::pair<const char*, SerObjectPtr>> c;
        c.emplace_back("branch too short", history(std::move(withShort)).build());
        c.emplace_back("count as text", textCount.build());
        c.emplace_back("no body", nullptr);
        c.emplace_back("a single value", SequenceBuilder().integer(12).build());
        return c;
    }();
    for (const auto& [name, body] : cases) EXPECT_FALSE(readGroupContestHistory(body.get())) << name;
}
