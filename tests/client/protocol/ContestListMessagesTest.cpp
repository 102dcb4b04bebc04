/*
 * Hand-built message bodies are pushed through a transaction root and the resulting callbacks are
 * compared as lines of text. The fixture registers the contest list handlers with a fake sender
 * and a recording target; receive() sends in a frame by operation number, and a decoded body ends
 * as one line in target.log. Requests run the other way, from TKXZKCntListSender through the root
 * into sender.frames. Both lists keep their order, so a whole-list comparison also catches an
 * extra or missing entry, and a dropped body shows as a log that did not grow.
 */
#include "ContestListMessages.h"
#include "ContestFrames.h"
#include "ProtocolFakes.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

namespace contest_list_messages_test {

using net::SequenceBuilder;

namespace {

class RecordingListTarget final : public TKXZKCntListTarget {
public:
    void zkcnt_Rec_IniAllCntAndSelfInfo(const TKXZKCntLoginState& s) override {
        // Seven of the nine login lists are recorded by size only; contests and games follow as
        // id:road and game@contest, for example "C1:13 G7@C1".
        QStringList parts;
        for (const auto& c : s.csmContests) parts << c.zkcnt_seqid + ":" + QString::number(c.zkcnt_go_road);
        for (const auto& g : s.csmGames) parts << g.zkgm_seqid + "@" + g.zkgm_cntseqid;
        log << QStringLiteral("login %1 %2 %3 %4 %5 %6 %7 ")
                       .arg(s.psScore.size())
                       .arg(s.groupScore.size())
                       .arg(s.psLeagues.size())
                       .arg(s.teamLeagues.size())
                       .arg(s.psLeagueGames.size())
                       .arg(s.teamLeagueGames.size())
                       .arg(s.standings.size()) +
                   parts.join(' ');
    }
    void dRec_CngGmStsChange(const QString& cntid, const QString& gmid, qint32 sts, qint32 winner,
                             const QString& scr) override {
        log << QStringList{"status", cntid, gmid, QString::number(sts), QString::number(winner), scr}.join(' ');
    }
    void rec_CntUsListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& users) override {
        // An empty list still writes a line that ends in a space, so "delivered but empty" differs
        // from "dropped".
        log << "users " + cntid + " " + nicks(users);
    }
    void rec_JSPS_RstListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& users) override {
        log << "results " + cntid + " " + nicks(users);
    }
    void rec_JSGRP_RstListInfo(const QString& cntid, const std::vector<TKXZKCntUntJSGrpInfo>& teams) override {
        QStringList names;
        for (const auto& t : teams) names << t.branch_name;
        log << "teams " + cntid + " " + names.join(',');
    }
    void zkcnt_Rec_UpJSCntInfo_PS(const TKXZKContestInfo& level) override { log << "level " + level.zkcnt_seqid; }
    void zkcnt_Rec_JSPSLastGmOverChpIf(const QString& id, const TKXZKCsmCntUserInfo& a,
                                       const TKXZKCsmCntUserInfo& b) override {
        log << "champion " + id + " " + a.csmctuser_nick + " " + b.csmctuser_nick;
    }
    void dRec_GrpScrRgsList(const std::vector<TZkGrpCtRgsInfo>& records) override {
        QStringList parts;
        for (const auto& r : records) {
            QStringList groups;
            for (qint32 g : r.rgs_grplist) groups << QString::number(g);
            // A record without groups ends at its colon, as in "1/32:", and one with two reads
            // "0/31:401,402".
            parts << QStringLiteral("%1/%2:%3").arg(r.chs_type).arg(r.cnt_level).arg(groups.join(','));
        }
        log << "registrations " + parts.join(' ');
    }
    QStringList log;

private:
    static QString nicks(const std::vector<TKXZKCsmCntUserInfo>& users) {
        QStringList names;
        for (const auto& u : users) names << u.csmctuser_nick;
        return names.join(',');
    }
};

// Six items in the order the decoder expects. Only the nick shows up in the log, so the four
// numbers just have to be present and of the right kind.
SequenceBuilder player(const char* id, const char* nick) {
    SequenceBuilder p;
    p.string(id).string(nick).integer(86).integer(0).integer(1500).integer(1);
    return p;
}

class ContestListMessagesTest : public ::testing::Test {
protected:
    ContestListMessagesTest() { registerContestListMessages(root, sender, target); }
    // Takes temporaries and named builders alike. A failed ASSERT leaves only this helper, so the
    // calling test runs on to its own checks.
    template <typename Builder>
    void receive(qint32 op, Builder&& body) {
        ASSERT_TRUE(prototest::receiveFrame(root, op, body.build()));
    }
    prototest::Host host;
    prototest::Sender sender;
    RecordingListTarget target;
    // Declared last and so destroyed first: the host, sender and target given to it outlive it.
    TKXGONETTransActionRoot root{host};
};

}  // namespace

TEST_F(ContestListMessagesTest, RequestsAndReceivedLists) {
    TKXZKCntListSender send(root);
    EXPECT_TRUE(send.dSnd_CntUsListInfo("c"));
    EXPECT_TRUE(send.dSnd_CntJSPSRstListInfo("c"));
    EXPECT_TRUE(send.dSnd_GrpScrRgsList(0));
    // The message takes ownership of its body, so every expected frame needs a fresh object.
    const auto text = [] { return std::make_unique<TKXGONETSERStringObject>(QStringLiteral("c")); };
    EXPECT_EQ(sender.frames,
              QList<QByteArray>({TKXGONETUtils::crt_Msg(0, 3585, text()), TKXGONETUtils::crt_Msg(0, 3591, text()),
                                 TKXGONETUtils::crt_Msg(0, 3603, std::make_unique<TKXGONETSERIntegerObject>(0))}));

    receive(3557, SequenceBuilder().string("c").string("g").integer(5).integer(1).string("B+R"));
    receive(3586, SequenceBuilder().string("c").sequence(
                      SequenceBuilder().sequence(player("a", "Ann")).sequence(player("b", "Bob"))));
    // An empty player list is valid and gives "results c " instead of being dropped.
    receive(3592, SequenceBuilder().string("c").sequence(SequenceBuilder()));
    receive(3594, SequenceBuilder().string("c").sequence(SequenceBuilder().sequence(
                      SequenceBuilder().integer(401).string("G").integer(7).string("East").integer(3).integer(1))));
    // The two players stand side by side after the id, not inside a list as in 3586.
    receive(3598, SequenceBuilder().string("l").sequence(player("a", "Ann")).sequence(player("b", "Bob")));
    receive(
        3604,
        SequenceBuilder()
            .sequence(SequenceBuilder().integer(0).integer(31).sequence(SequenceBuilder().integer(401).integer(402)))
            .sequence(SequenceBuilder().integer(1).integer(32).sequence(SequenceBuilder())));
    // An empty outer Sequence means no registrations and is still delivered.
    receive(3604, SequenceBuilder());
    EXPECT_EQ(target.log, QStringList({"status c g 5 1 B+R", "users c Ann,Bob", "results c ", "teams c East",
                                       "champion l Ann Bob", "registrations 0/31:401,402 1/32:", "registrations "}));
}

TEST_F(ContestListMessagesTest, TheContestsAtLogin) {
    receive(3581, contestframes::loginState(SequenceBuilder().sequence(contestframes::userContest("C1", 13)),
                                            SequenceBuilder().sequence(contestframes::gameOf("C1", "G7"))));
    EXPECT_EQ(target.log, QStringList({"login 0 0 0 0 0 0 0 C1:13 G7@C1"}));

    // Fewer than nine lists, or a list that is no Sequence, reach nobody.
    target.log.clear();
    SequenceBuilder shortBody;
    for (int i = 0; i < 8; ++i) shortBody.sequence(SequenceBuilder());
    receive(3581, shortBody);
    // Nine items, so the count is right and only the kind of the last one can cause the drop.
    SequenceBuilder wrongKind;
    for (int i = 0; i < 8; ++i) wrongKind.sequence(SequenceBuilder());
    wrongKind.integer(3);
    receive(3581, wrongKind);
    EXPECT_TRUE(target.log.isEmpty()) << target.log.join('|').toStdString();
    // Dropped: nothing shown to the user either.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

TEST_F(ContestListMessagesTest, HostileBodiesReachNobody) {
    // The closing score text is absent: four items where five are needed.
    receive(3557, SequenceBuilder().string("c").string("g").integer(5).integer(1));
    // The count is right, but the game id is an integer.
    receive(3557, SequenceBuilder().string("c").integer(4).integer(5).integer(1).string("x"));
    receive(3586, SequenceBuilder().string("c").integer(3));
    receive(3586, SequenceBuilder().integer(1).sequence(SequenceBuilder()));
    // A champion message needs both players.
    receive(3598, SequenceBuilder().string("l").sequence(player("a", "Ann")));
    receive(3604, SequenceBuilder().sequence(SequenceBuilder().integer(0).integer(31).integer(401)));
    // One group id of the wrong kind drops the whole message, although the rest of the record is
    // well formed.
    receive(3604, SequenceBuilder().sequence(
                      SequenceBuilder().integer(0).integer(31).sequence(SequenceBuilder().string("x"))));
    EXPECT_TRUE(target.log.isEmpty()) << target.log.join('|').toStdString();
    // Dropped: nothing shown to the user either.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

}  // namespace contest_list_messages_test
