/*
 * Turns group contest frames into the structures the contest dialogs receive and compares them
 * field by field. Small builders write the nested bodies in wire order; they are either read
 * directly or sent through a root with registered handlers to a target that keeps what it gets.
 * The two replies differ in strictness: a history (3540) is delivered as far as it can be read,
 * while standings (3538) without a list or with a wrong group id are dropped.
 */
#include "ProtocolFakes.h"

#include "client/net/TKXGONETUtils.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/protocol/GroupContestMessages.h"

#include <gtest/gtest.h>

namespace group_contest_messages_test {

namespace {

using net::SequenceBuilder;

// One branch history in wire order: id, name, manager id, manager nick,
// level, game, three championship counts, nine won/lost/drawn counts.
SequenceBuilder branchHistory(qint32 id, const QString& name, qint32 level, qint32 game) {
    SequenceBuilder b;
    b.integer(id).string(name).string("u9").string(QStringLiteral("老周")).integer(level).integer(game);
    // Each count holds its branch and its place, so a reader that is one item off gives a visibly
    // wrong number: branch 4 has 401 first and 412 last.
    for (qint32 v = 1; v <= 12; ++v) b.integer(id * 100 + v);
    return b;
}

SequenceBuilder history(SequenceBuilder branches) {
    SequenceBuilder h;
    h.integer(12);
    // The nine totals are 10 to 90 by place, which lets 10, 40 and 90 show that the first, fourth
    // and ninth fields are filled from the right items.
    for (qint32 v = 1; v <= 9; ++v) h.integer(v * 10);
    h.sequence(branches);
    return h;
}

}  // namespace

TEST(GroupContestMessages, HistoryReadsEveryCountInWireOrder) {
    SequenceBuilder branches;
    branches.sequence(branchHistory(3, QStringLiteral("围棋一队"), 2, 0))
        .sequence(branchHistory(4, QStringLiteral("象棋队"), 1, 1));
    // The reader gets a bare pointer, so the body needs an owner that lives through the call.
    const auto body = history(std::move(branches)).build();
    const auto h = trs_SERToGrpCntHis(body.get());
    EXPECT_EQ(h->Group_ID, 12);
    EXPECT_EQ(h->ChmpCount_ScrCnt_GO, 10);
    EXPECT_EQ(h->ChmpCount_JSCnt_GO, 40);
    EXPECT_EQ(h->ChmpCount_OthCnt_IC, 90);
    ASSERT_EQ(h->bchscrhis_map.size(), 2u);
    // Branches are found by their id, not by their place in the list; 4 is the second one sent.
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

// The history reaches the dialog filled as far as it reads: a short branch
// keeps the later fields' defaults, a count sent as text stops the reading
// there, and nothing is refused as malformed.
TEST(GroupContestMessages, ShortHistoriesReachTheDialogAsFarAsTheyRead) {
    prototest::Host host;
    prototest::Sender sender;
    struct Target final : public TKXGroupContestRecvTarget {
        // Keeps a copy, because the checks run after the call with the reference has returned.
        void dRec_GrpCnt_HisInfo(const TKXGrpCntHisInfo& h) override { seen.push_back(h); }
        void dRec_GrpCnt_JSCtInfo(qint32, const std::vector<TKXGrpBchCntClrInfo>&) override {}
        std::vector<TKXGrpCntHisInfo> seen;
    } target;
    TKXGONETTransActionRoot root{host};
    registerGroupContestMessages(root, sender, target);
    SequenceBuilder shortBranch;
    // Two of a branch's eighteen items. The name is kept and the counts stay at 0.
    shortBranch.integer(3).string("x");
    SequenceBuilder withShort;
    withShort.sequence(shortBranch);
    SequenceBuilder textCount;
    // A String where the first total belongs: the group id before it is kept, and
    // ChmpCount_ScrCnt_GO stays 0.
    textCount.integer(12).string("many");
    ASSERT_TRUE(prototest::receiveFrame(root, 3540, history(std::move(withShort)).build()));
    ASSERT_TRUE(prototest::receiveFrame(root, 3540, textCount.build()));
    ASSERT_EQ(target.seen.size(), 2u);
    ASSERT_EQ(target.seen[0].bchscrhis_map.size(), 1u);
    EXPECT_EQ(target.seen[0].bchscrhis_map.at(3).branchName, "x");
    EXPECT_EQ(target.seen[0].bchscrhis_map.at(3).ChmpCount_ScrCnt, 0);
    EXPECT_EQ(target.seen[1].Group_ID, 12);
    EXPECT_EQ(target.seen[1].ChmpCount_ScrCnt_GO, 0);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u' ').toStdString();
}

namespace {

// Counts the replies besides keeping the last one, because a dropped reply leaves group and
// standings as they were and could not be told from a repeated one.
class StandingsTarget final : public TKXGroupContestRecvTarget {
public:
    void dRec_GrpCnt_HisInfo(const TKXGrpCntHisInfo&) override {}
    void dRec_GrpCnt_JSCtInfo(qint32 grpid, const std::vector<TKXGrpBchCntClrInfo>& s) override {
        ++replies;
        group = grpid;
        standings = s;
    }
    int replies = 0;
    qint32 group = 0;
    std::vector<TKXGrpBchCntClrInfo> standings;
};

// One game: id, member id, member nick, opponent id, opponent nick, winner, score.
SequenceBuilder game(const char* id, qint32 winner) {
    SequenceBuilder g;
    g.string(id)
        .string("u1")
        .string(QStringLiteral("甲"))
        .string("x1")
        .string(QStringLiteral("乙"))
        .integer(winner)
        .string("1:0");
    return g;
}

}  // namespace

TEST(GroupContestMessages, StandingsAreAskedByGroupAndCarryTheReplysGroupId) {
    prototest::Host host;
    prototest::Sender sender;
    StandingsTarget target;
    TKXGONETTransActionRoot root{host};
    registerGroupContestMessages(root, sender, target);
    ASSERT_TRUE(TKXGroupContestSender(root).dSnd_GrpCnt_JSCtInfo(12));
    ASSERT_EQ(sender.frames.size(), 1);
    // The request carries the group as a bare Integer, although the reply comes as a Sequence.
    EXPECT_EQ(sender.frames[0], TKXGONETUtils::crt_Msg(0, 3537, std::make_unique<TKXGONETSERIntegerObject>(12)));

    // [group, [contest id, branch id, branch name, score, place, [round...]]...];
    // a round: [round, opponent branch, opponent group, winner, [game...]].
    SequenceBuilder round2, round1, rounds, standing, list;
    round2.integer(2)
        .string(QStringLiteral("对手队"))
        .integer(30)
        .integer(1)
        .sequence(SequenceBuilder().sequence(game("g1", 1)).sequence(game("g2", 2)));
    // An opponent without a name and a round without games are both valid; the round must still be
    // in the map.
    round1.integer(1).string("").integer(12).integer(1).sequence(SequenceBuilder());
    // Round 2 is sent before round 1, so finding each with at() shows that rounds are stored by
    // their number and not by arrival.
    rounds.sequence(round2).sequence(round1);
    standing.string("2~9~0~41~D").integer(3).string(QStringLiteral("围棋一队")).integer(7).integer(2).sequence(rounds);
    list.sequence(standing);
    ASSERT_TRUE(prototest::receiveFrame(root, 3538, SequenceBuilder().integer(12).sequence(list).build()));
    ASSERT_EQ(target.replies, 1);
    EXPECT_EQ(target.group, 12);
    ASSERT_EQ(target.standings.size(), 1u);
    const TKXGrpBchCntClrInfo& s = target.standings[0];
    EXPECT_EQ(s.zkcnt_id, "2~9~0~41~D");
    // The standing itself has no group id on the wire; this one is copied from the head of the
    // reply.
    EXPECT_EQ(s.group_id, 12);
    EXPECT_EQ(s.bch_score, 7);
    EXPECT_EQ(s.bch_nowseq, 2);
    ASSERT_EQ(s.bchrdgm_map.size(), 2u);
    const TKXBchCntGmInfo& r2 = s.bchrdgm_map.at(2);
    EXPECT_EQ(r2.chg_grpid, 30);
    EXPECT_EQ(r2.bch_name, QStringLiteral("围棋一队"));  // the round takes its branch from the standing
    ASSERT_EQ(r2.usscr_map.size(), 2u);
    EXPECT_EQ(r2.usscr_map.at("g2").gmwinner, 2);
    EXPECT_EQ(s.bchrdgm_map.at(1).chg_grpid, 12);

    // A reply without its list or with a text for the group id is dropped.
    ASSERT_TRUE(prototest::receiveFrame(root, 3538, SequenceBuilder().integer(12).build()));
    // receiveFrame returns true for these replies too, so the refusal shows only in the count that
    // stays at 1. The text "12" is not converted to a number.
    ASSERT_TRUE(
        prototest::receiveFrame(root, 3538, SequenceBuilder().string("12").sequence(SequenceBuilder()).build()));
    EXPECT_EQ(target.replies, 1);
}

}  // namespace group_contest_messages_test
