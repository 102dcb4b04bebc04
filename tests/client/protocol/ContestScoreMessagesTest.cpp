/*
 * Replies for single, double and group score contests are built by hand, sent through the
 * transaction root, and checked as lines written by a recording target. receive() encodes a body
 * into a message, requires that it decodes, and hands it to the root, whose registered handlers
 * turn it into a typed callback. Requests made through TKXZKScrCntSender, or directly on the root,
 * are compared as complete frames in sender.frames. Accepted bodies must give exactly the expected
 * lines in order of arrival; malformed ones must leave both target.log and host.errors empty.
 */
#include "ContestScoreMessages.h"
#include "ProtocolFakes.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

namespace contest_score_messages_test {

using net::SequenceBuilder;

namespace {

// Writes type:amount and then the three other amounts, so type 3 with "100", "12", "0",
// "9876543210123" becomes "3:100 12/0/9876543210123". The four texts go into one arg() call, which
// fills their places in a single pass; an amount is printed exactly as received, even when it is
// empty.
QString money(const TKXZKCntMoney& m) {
    return QStringLiteral("%1:%2 %3/%4/%5").arg(m.mnytype).arg(m.cntmny, m.gdmny, m.svmny, m.cpmny);
}

// Every receiver writes one line.
class RecordingScoreTarget final : public TKXZKScrCntTarget {
public:
    void dRec_IniScoreUs(const QString& usid, qint32 go, qint32 cc, qint32 ic) override {
        log << QStringLiteral("scores %1 %2 %3 %4").arg(usid).arg(go).arg(cc).arg(ic);
    }
    void dRec_IniScoreUs_Error(qint32 code) override { log << QStringLiteral("scores error %1").arg(code); }
    void rec_RgsStcInfo(const std::vector<TZkCtRgsStsInfo>& list) override {
        QStringList parts;
        for (const auto& e : list) parts << QStringLiteral("%1=%2/%3").arg(e.rgs_id).arg(e.rgs_nowct).arg(e.rgs_rstct);
        log << "counts " + parts.join(' ');
    }
    // The overload for a single entry. Its line starts with "count" instead of "counts" and ends
    // with the note flag as 1 or 0, which tells the two paths apart in the log.
    void rec_RgsStcInfo(const TZkCtRgsStsInfo& e, bool note) override {
        log << QStringLiteral("count %1=%2/%3 %4").arg(e.rgs_id).arg(e.rgs_nowct).arg(e.rgs_rstct).arg(note);
    }
    // The order here follows the body of 3552: kind, five money items, a flag and five counts. The
    // test body therefore reads back as "registered 0 3:100 12/0/9876543210123 0 3 1 100 40 7",
    // and two swapped fields would show because the neighbouring counts differ.
    void rec_AppScrCnt_Ok(const TKXZKScrCntAppOk& r) override {
        log << QStringLiteral("registered %1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(r.chstype)
                   .arg(money(r.money))
                   .arg(r.issyssdmny)
                   .arg(r.sysusidallct)
                   .arg(r.sysusidrmct)
                   .arg(r.sysallsdct)
                   .arg(r.sysnowsdct)
                   .arg(r.rgsuscount);
    }
    void rec_AppScrCntError(qint32 k, qint32 c) override { log << QStringLiteral("refused %1 %2").arg(k).arg(c); }
    void rec_CancelScrCnt_Ok(qint32 k, const TKXZKCntMoney& m) override {
        log << QStringLiteral("cancelled %1 %2").arg(k).arg(money(m));
    }
    void rec_CancelScrCntError(qint32 k, qint32 c) override {
        log << QStringLiteral("cancel refused %1 %2").arg(k).arg(c);
    }
    void zkcnt_Rec_PsScrCntInfo(const TKXZKCntData_PSScrCnt& d) override {
        QStringList games;
        // Flattens the three game lists in order. The round is printed with each game because the
        // joined text no longer shows which list a game came from: g1 in the first list reads
        // "g1@700r1", g2 in the second "g2@701r2".
        for (const auto* list : {&d.gmlst_1, &d.gmlst_2, &d.gmlst_3})
            for (const auto& g : *list)
                games << QStringLiteral("%1@%2r%3").arg(g.zkgm_seqid).arg(g.zkgm_rmid).arg(g.zkgm_gmround);
        log << QStringLiteral("round %1 %2 kind %3 %4")
                   .arg(d.cntinfo.zkcnt_seqid)
                   .arg(d.cntinfo.zkcnt_CtRound)
                   .arg(d.cntinfo.zkcnt_type)
                   .arg(games.join(','));
    }
    void rec_ScrCntStgOver(const TKXZKScrCntStgOver& o) override {
        log << QStringLiteral("stage %1 %2 %3 %4 %5 %6 %7")
                   .arg(o.cntseqid)
                   .arg(o.cntstg)
                   .arg(o.islststg)
                   .arg(o.isupd)
                   .arg(o.uscntseq)
                   .arg(money(o.money))
                   .arg(o.rwddmd);
    }
    void rec_ScrCntDel(const QString& id) override { log << "over " + id; }
    void zkcnt_Rec_SelfCtScrChg(qint32 k, qint32 s) override { log << QStringLiteral("score %1 %2").arg(k).arg(s); }
    void dRec_ZKScrCntAtvNow(bool a) override { log << QStringLiteral("active %1").arg(a); }
    // Shares its name and the start of its line with the overload that takes only a kind. The
    // number of values after "double registered" shows which one was called.
    void rec_AppDBScrCnt_Ok(qint32 k, const TKXZKCntMoney& m, bool paid, qint32 all, qint32 now) override {
        log << QStringLiteral("double registered %1 %2 %3 %4 %5").arg(k).arg(money(m)).arg(paid).arg(all).arg(now);
    }
    void rec_AppDBScrCnt_Ok(qint32 k) override { log << QStringLiteral("double registered %1").arg(k); }
    void rec_AppDBScrCntError(qint32 k, qint32 c) override {
        log << QStringLiteral("double refused %1 %2").arg(k).arg(c);
    }
    void rec_CancelDBScrCnt_Ok(qint32 k, const TKXZKCntMoney& m) override {
        log << QStringLiteral("double cancelled %1 %2").arg(k).arg(money(m));
    }
    void rec_CancelDBScrCnt_Ok(qint32 k) override { log << QStringLiteral("double cancelled %1").arg(k); }
    void rec_CancelDBScrCntError(qint32 k, qint32 c) override {
        log << QStringLiteral("double cancel refused %1 %2").arg(k).arg(c);
    }
    // The contest and the game arrive as two objects although the message carries them in one flat
    // body, so the line takes fields from both.
    void rec_NewScrCnt(const TKXZKContestInfo& c, const TKXZKGameInfo& g) override {
        log << QStringLiteral("double game %1 %2 %3 %4")
                   .arg(c.zkcnt_seqid, g.zkgm_seqid, g.zkgm_fstusid)
                   .arg(g.zkgm_rmid);
    }
    void rec_SelfDBScrCntOver(const TKXZKDBScrGmOver& o) override {
        log << QStringLiteral("double over %1 %2 %3 %4").arg(o.cntseqid, o.gmid).arg(o.selfiswin).arg(money(o.money));
    }
    void rec_DBScrCntOver(const QString& id) override { log << "double contest over " + id; }
    void zkcnt_Rec_GrpScrCntInfo(const TKXZKCntData_GRPScrCnt& d) override {
        QStringList pairings;
        // Pairings of both lists are joined into one text. The size of the first list is logged
        // separately below, so a pairing that lands in the wrong list is noticed.
        for (const auto* list : {&d.gmlst_1, &d.gmlst_2})
            for (const auto& p : *list) {
                QStringList games;
                for (const auto& g : p.gpscrct_cntlist)
                    games << QStringLiteral("%1@%2").arg(g.zkgm_seqid).arg(g.zkgm_rmid);
                // Two sides as group.branch around a dash, then the games in brackets:
                // "p1:412.3-530.1[g1@700,g2@701]". The group and branch names of the body are left
                // out of the line.
                pairings << QStringLiteral("%1:%2.%3-%4.%5[%6]")
                                .arg(p.gpscrct_vtpid)
                                .arg(p.gpscrct_gpid_1)
                                .arg(p.gpscrct_gpbchid_1)
                                .arg(p.gpscrct_gpid_2)
                                .arg(p.gpscrct_gpbchid_2)
                                .arg(games.join(','));
            }
        log << QStringLiteral("group round %1 %2 %3 %4 %5")
                   .arg(d.cntinfo.zkcnt_seqid)
                   .arg(d.cntinfo.zkcnt_CtRound)
                   .arg(d.cntinfo.zkcnt_ctn_Isactive)
                   .arg(d.gmlst_1.size())
                   .arg(pairings.join(' '));
    }
    void zkcnt_Rec_GrpScrCntSfWin(const TKXZKGrpScrWin& w) override {
        log << QStringLiteral("group place %1 %2 %3 %4:%5 %6 %7")
                   .arg(w.cntid)
                   .arg(w.bchid)
                   .arg(w.winseq)
                   .arg(w.mnytp)
                   .arg(w.winmny, w.nowfd)
                   .arg(w.rwddmd);
    }
    // Player ids are joined with commas, so "u1,u2" proves that the list was decoded in order. The
    // three texts go in together and the final count takes the last place.
    void zkcnt_Rec_GrpScrCt_AppOk(const TKXZKGrpScrAppOk& r) override {
        log << QStringLiteral("group registered %1 %2:%3 %4 %5 %6")
                   .arg(r.bchid)
                   .arg(r.mnytp)
                   .arg(r.mnyct, r.nowfdct, r.uslist.join(','))
                   .arg(r.rgscount);
    }
    void zkcnt_Rec_GrpScrCt_Cancel(const TKXZKGrpScrCancel& r) override {
        log << QStringLiteral("group cancelled %1 %2:%3 %4").arg(r.bchid).arg(r.mnytp).arg(r.mnyct, r.nowfdct);
    }
    // Group refusals carry a code alone, while the refusals of single and double contests also
    // name the kind.
    void ntRec_AppScrPtpError(qint32 c) override { log << QStringLiteral("group refused %1").arg(c); }
    void ntRec_CancelScrPtpError(qint32 c) override { log << QStringLiteral("group cancel refused %1").arg(c); }
    QStringList log;
};

// The sixteen items of a game from its id to its result.
SequenceBuilder game(const char* gmid, qint32 room) {
    // Layout: id and room, five items for the first player, five for the second, then a flag, two
    // numbers and a text. Only id and room vary, which is enough to recognise a game in the log
    // and to test a negative room.
    SequenceBuilder g;
    g.string(gmid)
        .integer(room)
        .string("a")
        .string("Ann")
        .integer(1500)
        .integer(86)
        .integer(0)
        .string("b")
        .string("Bob")
        .integer(1400)
        .integer(86)
        .integer(0)
        .boolean(true)
        .integer(3)
        .integer(-1)
        .string("");
    return g;
}

class ContestScoreMessagesTest : public ::testing::Test {
protected:
    ContestScoreMessagesTest() { registerContestScoreMessages(root, sender, target); }
    // For named builders and for chained calls, whose result is a reference to the builder.
    void receive(qint32 op, SequenceBuilder& body) { receive(op, body.build()); }
    // A bare temporary such as SequenceBuilder() cannot bind to a non-const reference, so it needs
    // this overload.
    void receive(qint32 op, SequenceBuilder&& body) { receive(op, body.build()); }
    // The other two overloads end here. It is called directly for bodies that are a single
    // integer, text or boolean and not a Sequence.
    void receive(qint32 op, std::unique_ptr<TKXGONETSERObject> body) {
        // The body is encoded and decoded again before the root sees it. Requiring isDecoded()
        // means that a body dropped later was refused for its content and not for a broken frame.
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(1, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    prototest::Host host;
    prototest::Sender sender;
    RecordingScoreTarget target;
    // Last member, so it is destroyed before the host, sender and target that it works with.
    TKXGONETTransActionRoot root{host};
};

}  // namespace

TEST_F(ContestScoreMessagesTest, RequestsCarryTheOwnIdKindAndLevel) {
    // The id given here becomes the first item of four of the five requests; callers pass only the
    // kind and, for 3551, the level.
    TKXZKScrCntSender send(root, QStringLiteral("demo"));
    EXPECT_TRUE(send.dSnd_ScrCnt_AppPtp(0, 5));
    EXPECT_TRUE(send.dSnd_ScrCnt_Cancel(3));
    EXPECT_TRUE(send.dSnd_ScrCnt_Active(2));
    // The caller passes only the kind 1. The closing 0 in the expected 3650 frame is added on the
    // way out.
    EXPECT_TRUE(send.dSnd_DBScrCnt_AppPtp(1));
    EXPECT_TRUE(send.dSnd_DBScrCnt_Cancel(2));
    EXPECT_EQ(sender.frames,
              QList<QByteArray>({
                  TKXGONETUtils::crt_Msg(0, 3551, SequenceBuilder().string("demo").integer(0).integer(5).build()),
                  TKXGONETUtils::crt_Msg(0, 3553, SequenceBuilder().string("demo").integer(3).build()),
                  // The operation is the whole body, not a Sequence of one.
                  TKXGONETUtils::crt_Msg(0, 3599, std::make_unique<TKXGONETSERIntegerObject>(2)),
                  TKXGONETUtils::crt_Msg(0, 3650, SequenceBuilder().string("demo").integer(1).integer(0).build()),
                  TKXGONETUtils::crt_Msg(0, 3653, SequenceBuilder().string("demo").integer(2).build()),
              }));
}

TEST_F(ContestScoreMessagesTest, RepliesReachTheirReceiversWithTheMoneyTexts) {
    receive(3501, SequenceBuilder().string("u1").integer(1200).integer(900).integer(1000));
    receive(4500, std::make_unique<TKXGONETSERIntegerObject>(15001));
    // Entries are id, current count and remaining field, so (5, 3, 8) is logged as "5=3/8". This
    // body is a list of entries, while 3602 below is one bare entry.
    receive(3601, SequenceBuilder()
                      .sequence(SequenceBuilder().integer(5).integer(3).integer(8))
                      .sequence(SequenceBuilder().integer(1014).integer(0).integer(2)));
    // The closing 1 in "count 5=4/8 1" is the note flag. It is not in the body: this message sets
    // it for a single update.
    receive(3602, SequenceBuilder().integer(5).integer(4).integer(8));
    // Amounts beyond 32 bits stay texts.
    receive(3552, SequenceBuilder()
                      .integer(0)
                      .integer(3)
                      .string("100")
                      .string("12")
                      .string("0")
                      .string("9876543210123")
                      .boolean(false)
                      .integer(3)
                      .integer(1)
                      .integer(100)
                      .integer(40)
                      .integer(7));
    // Refusals name the kind first and the code second, here kind 0 and code 15016.
    receive(4551, SequenceBuilder().integer(0).integer(15016));
    receive(3554, SequenceBuilder().integer(4).integer(3).string("100").string("1").string("2").string("3"));
    receive(4553, SequenceBuilder().integer(4).integer(15020));
    // The body gives no round for the games; they get it from the list they stand in. The empty
    // third list is valid and adds nothing.
    receive(3555, SequenceBuilder()
                      .string("2~x~0~5~7~D~T")
                      .integer(2)
                      .sequence(SequenceBuilder().sequence(game("g1", 700)))
                      .sequence(SequenceBuilder().sequence(game("g2", 701)))
                      .sequence(SequenceBuilder()));
    // With all eleven items the last one is the diamonds: "stage c 2 1 0 1 1:12000 5/6/7 3". The
    // next message stops after ten and is logged with 0 in that place.
    receive(3556, SequenceBuilder()
                      .string("c")
                      .integer(2)
                      .boolean(true)
                      .boolean(false)
                      .integer(1)
                      .integer(1)
                      .string("12000")
                      .string("5")
                      .string("6")
                      .string("7")
                      .integer(3));
    // The diamonds are optional.
    receive(3556, SequenceBuilder()
                      .string("c")
                      .integer(1)
                      .boolean(false)
                      .boolean(true)
                      .integer(2)
                      .integer(3)
                      .string("0")
                      .string("")
                      .string("")
                      .string(""));
    // This message and 4526 below are accepted without a callback: the expected log goes straight
    // from the second stage line to "over c".
    receive(3559, SequenceBuilder().string("anything"));
    receive(4526, SequenceBuilder());
    receive(3560, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("c")));
    // Ends in the same receiver as 3560; the different id "gc" shows that both were delivered.
    receive(3580, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("gc")));
    receive(3582, SequenceBuilder().integer(2).integer(1650));
    receive(3600, std::make_unique<TKXGONETSERBooleanObject>(false));
    EXPECT_EQ(target.log,
              QStringList({"scores u1 1200 900 1000", "scores error 15001", "counts 5=3/8 1014=0/2", "count 5=4/8 1",
                           "registered 0 3:100 12/0/9876543210123 0 3 1 100 40 7", "refused 0 15016",
                           "cancelled 4 3:100 1/2/3", "cancel refused 4 15020",
                           "round 2~x~0~5~7~D~T 2 kind 3 g1@700r1,g2@701r2", "stage c 2 1 0 1 1:12000 5/6/7 3",
                           "stage c 1 0 1 2 3:0 // 0", "over c", "over gc", "score 2 1650", "active 0"}));
    // The refusals above went to the target only; none of them was reported through the host.
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(ContestScoreMessagesTest, DoubleScoreRepliesAndGames) {
    // Same start as a single registration, kind and then money, but followed by a flag and only
    // two counts.
    receive(3651, SequenceBuilder()
                      .integer(1)
                      .integer(1)
                      .string("50")
                      .string("9")
                      .string("8")
                      .string("7")
                      .boolean(true)
                      .integer(10)
                      .integer(10));
    // A reply that is just the kind calls the short overload and writes "double registered 2"
    // without money. 3661 does the same for a cancellation.
    receive(3660, std::make_unique<TKXGONETSERIntegerObject>(2));
    receive(3652, SequenceBuilder().integer(0).integer(15016));
    receive(3654, SequenceBuilder().integer(0).integer(2).string("50").string("1").string("2").string("3"));
    receive(3661, std::make_unique<TKXGONETSERIntegerObject>(0));
    receive(3655, SequenceBuilder().integer(1).integer(15030));
    // The sixteen game items follow the contest id directly in the same Sequence. game() is not
    // used because adding its result would nest them one level deeper.
    SequenceBuilder paired;
    paired.string("2~x~0~101~1~D~T");
    paired.string("g9")
        .integer(702)
        .string("a")
        .string("Ann")
        .integer(1500)
        .integer(86)
        .integer(0)
        .string("b")
        .string("Bob")
        .integer(1400)
        .integer(86)
        .integer(0)
        .boolean(true)
        .integer(3)
        .integer(-1)
        .string("");
    receive(3656, paired);
    // The win flag travels as the integer 1, not as a boolean, and stands before the five money
    // items.
    receive(
        3657,
        SequenceBuilder().string("c").string("g9").integer(1).integer(3).string("300").string("1").string("2").string(
            "3"));
    receive(3658, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("c")));
    EXPECT_EQ(target.log, QStringList({"double registered 1 1:50 9/8/7 1 10 10", "double registered 2",
                                       "double refused 0 15016", "double cancelled 0 2:50 1/2/3", "double cancelled 0",
                                       "double cancel refused 1 15030", "double game 2~x~0~101~1~D~T g9 a 702",
                                       "double over c g9 1 3:300 1/2/3", "double contest over c"}));
}

// Short bodies, wrong kinds, game kinds outside 0 .. 4, negative counts and
// room numbers, and empty contest ids are dropped before any receiver.
TEST_F(ContestScoreMessagesTest, HostileBodiesReachNobody) {
    // Supplies the six items that open a 3552 or 3651 body, so that the cases below differ only in
    // the kind or in what follows. Within this test it hides the free function money().
    const auto money = [](qint32 kind) {
        SequenceBuilder b;
        b.integer(kind).integer(3).string("100").string("1").string("2").string("3");
        return b;
    };
    std::vector<std::pair<qint32, SequenceBuilder>> bodies;
    // A chained call returns a reference to its temporary builder. Moving from it is in time,
    // because the temporary lives until the end of the whole add() statement.
    const auto add = [&](qint32 op, SequenceBuilder& b) { bodies.emplace_back(op, std::move(b)); };
    // One number short: the id must be followed by three.
    add(3501, SequenceBuilder().string("u1").integer(1).integer(2));
    add(3501, SequenceBuilder().string("").integer(1).integer(2).integer(3));
    // A single negative count is enough to drop the list, even though the entry has its three
    // items.
    add(3601, SequenceBuilder().sequence(SequenceBuilder().integer(5).integer(-1).integer(8)));
    // An entry must itself be a Sequence; a bare integer in its place is refused.
    add(3601, SequenceBuilder().integer(5));
    add(3602, SequenceBuilder().integer(5).integer(4).integer(-8));
    // Twelve items of the right kinds, as in the accepted message, so kind 7 is the only reason
    // for the drop.
    add(3552, money(7).boolean(false).integer(1).integer(1).integer(1).integer(1).integer(1));
    // Kind 0 is valid here; the fourth of the five counts is negative.
    add(3552, money(0).boolean(false).integer(1).integer(1).integer(1).integer(-1).integer(1));
    // Eleven items: the last count is absent. Unlike the diamonds of 3556, it is not optional.
    add(3552, money(0).boolean(false).integer(1).integer(1).integer(1).integer(1));
    add(3552, SequenceBuilder().integer(0).integer(3).integer(100));
    // Just below the lowest kind. Kind 5 in the 3582 case further down is just above the highest.
    add(4551, SequenceBuilder().integer(-1).integer(15016));
    add(3554, SequenceBuilder().integer(0).integer(3).string("1"));
    add(3555, SequenceBuilder()
                  .string("")
                  .integer(1)
                  .sequence(SequenceBuilder())
                  .sequence(SequenceBuilder())
                  .sequence(SequenceBuilder()));
    // The only fault is the room number -5 of one game, and it drops the complete round.
    add(3555, SequenceBuilder()
                  .string("c")
                  .integer(1)
                  .sequence(SequenceBuilder().sequence(game("g1", -5)))
                  .sequence(SequenceBuilder())
                  .sequence(SequenceBuilder()));
    // Stops after the first money item, so there are no amounts to report.
    add(3556, SequenceBuilder().string("c").integer(2).boolean(true).boolean(false).integer(1));
    add(3582, SequenceBuilder().integer(5).integer(1));
    // Nine items as in the accepted 3651 body; only the first count, -3, is out of range.
    add(3651, money(0).boolean(true).integer(-3).integer(1));
    add(3657, SequenceBuilder().string("c").string("g").integer(1).integer(3));
    // The pairs are bound by reference because receive() takes a named builder as non-const.
    for (auto& [op, body] : bodies) receive(op, body);
    receive(3560, std::make_unique<TKXGONETSERStringObject>(QString()));
    // A contest id must be a text; the number 3 is not converted into one.
    receive(3560, std::make_unique<TKXGONETSERIntegerObject>(3));
    // 1 is not taken as true: this message needs a real boolean object.
    receive(3600, std::make_unique<TKXGONETSERIntegerObject>(1));
    // The range of kinds also holds when the kind is the whole body.
    receive(3660, std::make_unique<TKXGONETSERIntegerObject>(9));
    receive(4500, SequenceBuilder().string("x"));
    // One check covers all the bodies above. If it fails, the joined log names the receivers that
    // were reached.
    EXPECT_TRUE(target.log.isEmpty()) << target.log.join('|').toStdString();
    // Dropped: nothing shown to the user either.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

// Group score contests: a branch registers its players and cancels; the
// replies, the rounds with their pairings and a place reach the area.
TEST_F(ContestScoreMessagesTest, GroupRequestsCarryGroupBranchAndPlayers) {
    TKXZKScrCntSender send(root, QStringLiteral("demo"));
    EXPECT_TRUE(send.dSnd_GrpCnt_AppScrCt(412, 3, {"u1", "u2"}));
    // An empty player list is allowed and is sent as an empty inner Sequence, so the frame keeps
    // its three items.
    EXPECT_TRUE(send.dSnd_GrpCnt_AppScrCt(412, 4, {}));
    EXPECT_TRUE(send.dSnd_GrpCnt_CnlScrCt(412, 3));
    // A group id that is no number sends nothing.
    EXPECT_FALSE(root.do_SendTrs(3676, {"x", "3", "u1"}));
    // Called on the root directly with text parameters: a group without a branch is too little to
    // build a request.
    EXPECT_FALSE(root.do_SendTrs(3676, {"412"}));
    // Three frames for five calls, which proves that the two refused ones left nothing behind.
    EXPECT_EQ(sender.frames,
              QList<QByteArray>({
                  TKXGONETUtils::crt_Msg(0, 3571,
                                         SequenceBuilder()
                                             .integer(412)
                                             .integer(3)
                                             .sequence(SequenceBuilder().string("u1").string("u2"))
                                             .build()),
                  TKXGONETUtils::crt_Msg(0, 3571,
                                         SequenceBuilder().integer(412).integer(4).sequence(SequenceBuilder()).build()),
                  TKXGONETUtils::crt_Msg(0, 3573, SequenceBuilder().integer(412).integer(3).build()),
              }));
}

TEST_F(ContestScoreMessagesTest, GroupRepliesRoundsAndPlaces) {
    // Branch, money type, two amounts, player list and count, logged as "group registered 3 2:500
    // 12345678901 u1,u2 6". The second amount does not fit into 32 bits and stays a text.
    receive(3572, SequenceBuilder()
                      .integer(3)
                      .integer(2)
                      .string("500")
                      .string("12345678901")
                      .sequence(SequenceBuilder().string("u1").string("u2"))
                      .integer(6));
    receive(4571, std::make_unique<TKXGONETSERIntegerObject>(13003));
    // The cancellation has the same first four items but neither players nor a count.
    receive(3574, SequenceBuilder().integer(3).integer(2).string("500").string("12345679401"));
    receive(4573, std::make_unique<TKXGONETSERIntegerObject>(15001));
    // Eleven items: the pairing id, four for each side (group id, group name, branch id, branch
    // name), a number, and the list of games.
    SequenceBuilder pairing;
    pairing.string("p1")
        .integer(412)
        .string("Pines")
        .integer(3)
        .string("East")
        .integer(530)
        .string("Rivers")
        .integer(1)
        .string("North")
        .integer(0)
        .sequence(SequenceBuilder().sequence(game("g1", 700)).sequence(game("g2", 701)));
    // The three ones in "group round ... 1 1 1" are the round, the active flag and the size of the
    // first list. The second list is empty, which is valid.
    receive(3575, SequenceBuilder()
                      .string("2~x~0~31~7~D~T")
                      .integer(1)
                      .boolean(true)
                      .sequence(SequenceBuilder().sequence(pairing))
                      .sequence(SequenceBuilder()));
    // Branch 3 and place 1 come before the money type 2. The shorter message after this one leaves
    // out the seventh item and is logged with 0 diamonds.
    receive(3576, SequenceBuilder()
                      .string("2~x~0~31~7~D~T")
                      .integer(3)
                      .integer(1)
                      .integer(2)
                      .string("3000")
                      .string("12345682401")
                      .integer(5));
    // The diamonds are optional.
    receive(
        3576,
        SequenceBuilder().string("2~x~0~31~7~D~T").integer(3).integer(3).integer(2).string("0").string("12345682401"));
    // Accepted without a callback, so the expected log ends with the two place lines.
    receive(3579, SequenceBuilder().string("anything"));
    EXPECT_EQ(target.log, QStringList({"group registered 3 2:500 12345678901 u1,u2 6", "group refused 13003",
                                       "group cancelled 3 2:500 12345679401", "group cancel refused 15001",
                                       "group round 2~x~0~31~7~D~T 1 1 1 p1:412.3-530.1[g1@700,g2@701]",
                                       "group place 2~x~0~31~7~D~T 3 1 2:3000 12345682401 5",
                                       "group place 2~x~0~31~7~D~T 3 3 2:0 12345682401 0"}));
    EXPECT_TRUE(host.errors.isEmpty());
}

// A player list that is no list, a negative count of branches, missing
// items, contest ids that are empty, games without id or with a negative
// room, negative places and codes that are no numbers reach nobody.
TEST_F(ContestScoreMessagesTest, HostileGroupBodiesReachNobody) {
    // Built like the valid pairing, with room -1 in its only game as the single fault.
    SequenceBuilder badGame;
    badGame.string("p1")
        .integer(1)
        .string("A")
        .integer(1)
        .string("a")
        .integer(2)
        .string("B")
        .integer(1)
        .string("b")
        .integer(0)
        .sequence(SequenceBuilder().sequence(game("g1", -1)));
    std::vector<std::pair<qint32, SequenceBuilder>> bodies;
    const auto add = [&](qint32 op, SequenceBuilder& b) { bodies.emplace_back(op, std::move(b)); };
    // Six items, but a lone text stands where the player list belongs. It is not read as a list of
    // one.
    add(3572, SequenceBuilder().integer(3).integer(2).string("5").string("6").string("u1").integer(6));
    // The player list is good; the negative closing count drops the message.
    add(3572, SequenceBuilder()
                  .integer(3)
                  .integer(2)
                  .string("5")
                  .string("6")
                  .sequence(SequenceBuilder().string("u1"))
                  .integer(-1));
    // The list has the right kind, but its element is an integer where a player id must be a text.
    add(3572, SequenceBuilder()
                  .integer(3)
                  .integer(2)
                  .string("5")
                  .string("6")
                  .sequence(SequenceBuilder().integer(7))
                  .integer(1));
    // The closing count is absent: five items where six are needed.
    add(3572, SequenceBuilder().integer(3).integer(2).string("5").string("6").sequence(SequenceBuilder()));
    add(3574, SequenceBuilder().integer(3).integer(2).string("5"));
    add(3575,
        SequenceBuilder().string("").integer(1).boolean(true).sequence(SequenceBuilder()).sequence(SequenceBuilder()));
    // The bad room sits three levels down, in a game inside a pairing inside a list, and still
    // stops the complete round.
    add(3575, SequenceBuilder()
                  .string("c")
                  .integer(1)
                  .boolean(true)
                  .sequence(SequenceBuilder().sequence(badGame))
                  .sequence(SequenceBuilder()));
    add(3576, SequenceBuilder().string("").integer(3).integer(1).integer(2).string("1").string("2"));
    // Same shape as an accepted message without diamonds, so the place -1 is what gets it refused.
    add(3576, SequenceBuilder().string("c").integer(3).integer(-1).integer(2).string("1").string("2"));
    // Only the diamonds may be left out; without the second amount the message is too short.
    add(3576, SequenceBuilder().string("c").integer(3).integer(1).integer(2).string("1"));
    for (auto& [op, body] : bodies) receive(op, body);
    // Digits in a text are not converted: the code must arrive as an integer object.
    receive(4571, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("13003")));
    // An empty Sequence has no code to report, so no refusal is passed on.
    receive(4573, SequenceBuilder());
    EXPECT_TRUE(target.log.isEmpty()) << target.log.join('|').toStdString();
    // Dropped: nothing shown to the user either.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

}  // namespace contest_score_messages_test
