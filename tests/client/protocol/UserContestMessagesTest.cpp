/*
 * Checks the contest messages in both directions without a network. Requests made through the
 * sender object are caught as finished byte frames and compared with frames built by hand.
 * Incoming bodies are fed to a transaction root, and the receivers they reach write text lines
 * that are compared with the expected ones. The fixture registers the messages with the root
 * before a test body runs, so a test can send and receive at once. Requests out of range must
 * leave no frame, and bodies that break a rule must leave no log line and no host error.
 */
#include "UserContestMessages.h"
#include "ContestFrames.h"
#include "ProtocolFakes.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

namespace user_contest_messages_test {

using net::SequenceBuilder;
using prototest::yes;

namespace {

// Takes 64 bits so that the contest fund is printed unshortened: the detail test uses 9000000000,
// which does not fit a qint32. Container sizes are cast to qint64 at the call for the same reason,
// and qint32 values widen by themselves.
QString n(qint64 v) { return QString::number(v); }

// Turns each receiver call into one line: a word for the call, then its arguments, joined by
// single spaces. A refusal has its own word, so a reply that lands in the wrong receiver changes
// the line. The tests compare these texts exactly, so changing a word or the order of arguments
// here means changing the expected lists too.
class RecordingTarget final : public TKXZKCmCTarget {
public:
    void dRec_CmC_AppCrt(const TKXZKContestInfo& c) override { note({"created", c.zkcnt_seqid, n(c.zkcnt_type)}); }
    void dRec_CmC_AppCrt_Err(qint32 k, qint32 e) override { note({"create-refused", n(k), n(e)}); }
    // The two maps are logged by size alone, which proves that their rows were read but not what
    // was in them. The detail body below carries one entrant and one investment, so its line ends
    // in "1 1".
    void dRec_CmC_ApClrIf(qint32 r, const TKXZKCsmCntClrInfo& c) override {
        note({"detail", n(r), c.zkcsmct_seqid, n(c.zkcsmct_cttype), n(c.zkcsmct_owusfund),
              n(qint64(c.zkcsmct_usermap.size())), n(qint64(c.zkcsmct_jnvtmap.size()))});
    }
    void dRec_CmC_ApClrIf_Err(qint32 r, qint32 e) override { note({"detail-refused", n(r), n(e)}); }
    void dRec_CmC_AppRgs(const QString& c, const QString& u, const QString& k, qint32 s) override {
        note({"registered", c, u, k, n(s)});
    }
    void dRec_CmC_AppRgsErr(const QString& c, qint32 e) override { note({"register-refused", c, n(e)}); }
    void dRec_CmC_AddIvt(const QString& c, qint32 m, const QString& u, const QString& k, qint32 a,
                         const QString& s) override {
        note({"invested", c, n(m), u, k, n(a), s});
    }
    void dRec_CmC_AddIvtErr(const QString& c, qint32 m, qint32 e) override { note({"invest-refused", c, n(m), n(e)}); }
    void dRec_CmC_UpdIvt(const QString& c, const QString& s, qint32 m) override { note({"terms", c, s, n(m)}); }
    void dRec_CmC_UpdIvtErr(qint32 e) override { note({"terms-refused", n(e)}); }
    void dRec_Cmc_MngRmDel(const QString& c, qint32 r) override { note({"rooms-deleted", c, n(r)}); }
    void dRec_Cmc_MngSpcGtmLst(const QString& c, const QString& l) override { note({"times", c, l}); }
    void dRec_Cmc_MngSpcGtmLst_Err(const QString& c, qint32 e) override { note({"times-refused", c, n(e)}); }
    void dRec_Cmc_MngSpcPlgDws(const QString& c, qint32 d) override { note({"count", c, n(d)}); }
    void dRec_Cmc_MngSpcPlgDws_Err(const QString& c, qint32 e) override { note({"count-refused", c, n(e)}); }
    // The order is mark, stage, round, active flag, order text. With the body 3, 3, 1, true, "213"
    // the line becomes "stage C1 3 3 1 1 213", where the last 1 before the text is the flag as
    // yes() writes it.
    void dRec_CmC_Ope(const TKXZKCmCStgOpe& o) override {
        note({"stage", o.cntid, n(o.opemark), n(o.ctnowstg), n(o.ctnowtrn), yes(o.stgisactv), o.gpgsetord});
    }
    void dRec_CmC_OpeError(const QString& c, qint32 o, qint32 e) override { note({"stage-refused", c, n(o), n(e)}); }
    void dRec_CmC_RgsUsUpd(const QString& c, qint32 m, const QStringList& l) override {
        note({"removed", c, n(m), l.join(',')});
    }
    void dRec_CmC_RgsUsUpdErr(qint32 e) override { note({"remove-refused", n(e)}); }
    // The group ids arrive as numbers and must become text before they can be joined: 401 and 402
    // give "401,402".
    void dRed_Cmc_MngVdCnt(const QString& c, qint32 m, const QList<qint32>& g) override {
        QStringList ids;
        for (const qint32 id : g) ids << n(id);
        note({"validated", c, n(m), ids.join(',')});
    }
    void dRed_Cmc_MngVdCntErr(const QString& c, qint32 e) override { note({"validate-refused", c, n(e)}); }
    // Two separators keep the levels apart: '+' joins the ids inside one package and ',' joins the
    // packages. A package without ids still takes its place, so an empty first package followed by
    // u2 and u3 reads ",u2+u3".
    void dRec_CmC_CsVtbLstOk(const QString& c, qint32 m, const std::vector<TKXZKCntUsVsTableInfo>& rows,
                             const std::vector<TDbListStrPkg>& pkgs) override {
        QStringList order;
        for (const auto& p : pkgs) order << p.str_list.join('+');
        note({"pairings", c, n(m), games(rows), order.join(',')});
    }
    void dRec_CmC_CsVtbLstErr(const QString& c, qint32 e) override { note({"pairings-refused", c, n(e)}); }
    void dRec_CmC_VtbOpe(const TKXZKCmCVtbOpe& o) override {
        note({"vtb-ope", o.cntid, n(o.opmark), yes(o.issysauto), o.vtbnote, o.gmidlst.join(',')});
    }
    void dRec_CmC_VtbOpeErr(qint32 e) override { note({"vtb-ope-refused", n(e)}); }
    void dRec_CmC_StgIfUpd(const QString& c, const QString& t) override { note({"stage-text", c, t}); }
    void dRec_CmC_StgIfUpd_Err(qint32 e) override { note({"stage-text-refused", n(e)}); }
    void dRec_CmC_GmTmUpd(const QString& c, const TKXOrvanGmTmMng& t) override {
        note({"clock", c, n(t.tm_all), n(t.tm_stp), n(t.tm_scnd), n(t.tm_scount)});
    }
    void dRec_CmC_GmTmUpd_Err(qint32 e) override { note({"clock-refused", n(e)}); }
    void dRec_CmC_GdbNmOverOk(const QString& c, const QString& w, const QString& s, qint32 m) override {
        note({"ended", c, w, s, n(m)});
    }
    void dRec_CmC_GdbNmOverErr(const QString& c, qint32 e) override { note({"end-refused", c, n(e)}); }
    void dRec_Cmc_MngPreDelOk(const QString& c, const QString& t) override { note({"withdrawn", c, t}); }
    void dRec_Cmc_MngPreDelErr(const QString& c, qint32 e) override { note({"withdraw-refused", c, n(e)}); }
    void dRec_Cmc_MngDestroyOk(const QString& c) override { note({"destroyed", c}); }
    void dRec_Cmc_MngDestroyErr(const QString& c, qint32 e) override { note({"destroy-refused", c, n(e)}); }
    void dRec_CmC_CsToNextRnd(const QString& c, const std::vector<TKXZKCntUsVsTableInfo>& rows) override {
        note({"next-round", c, games(rows)});
    }
    void dRec_Cmc_MngURgsOpe(const QString& c, qint32 s, qint32 e, const QStringList& ok,
                             const QStringList& fa) override {
        note({"manager-registered", c, n(s), n(e), ok.join(','), fa.join(',')});
    }
    void dRec_Cmc_MngURgs(const QString& c, qint32 s, const QStringList& ids, const QStringList& nicks) override {
        note({"registered-by-manager", c, n(s), ids.join(','), nicks.join(',')});
    }
    void dRec_CmC_RgsUsMove(const QString& c, qint32 f, qint32 t, const QStringList& l) override {
        note({"moved", c, n(f), n(t), l.join(',')});
    }
    void dRec_CmC_RgsUsMoveErr(qint32 e) override { note({"move-refused", n(e)}); }
    void dRec_Cmc_PlgRdyOrNotGm(const QString& c, bool r, qint32 e) override { note({"ready", c, yes(r), n(e)}); }
    void dRec_Cmc_PlgActvGm(const QString& c, bool r, qint32 e) override { note({"active", c, yes(r), n(e)}); }
    // Logs five of the nine numbers the message carries. For 3, 1, 0, 0, 45, 2, 2, 3, 8 the line
    // holds 3, 1, 45, 2 and 8; a mistake in reading the others would not show here.
    void dRec_Cmc_PlgUsStChg(const TKXZKCmCPlgUsSt& s) override {
        note({"entrant-state", s.cntid, s.usid, n(s.ctwin), n(s.ctlos), n(s.usscr), n(s.usseq), n(s.ussts)});
    }
    // Lines stand in the order the calls came in, and nothing clears them within a test, so a
    // comparison of the whole list also catches calls that are extra, missing or out of order.
    QStringList log;

private:
    // An empty argument still gets its separator, so it appears as two spaces in a row, or as a
    // trailing space at the end of a line.
    void note(const QStringList& parts) { log << parts.join(' '); }
    // Writes each pairing as id@round:first-second and joins the pairings with commas. The row for
    // game g~1 in round 1 between Bob and Cy becomes "g~1@1:Bob-Cy"; no rows give an empty text.
    static QString games(const std::vector<TKXZKCntUsVsTableInfo>& rows) {
        QStringList ids;
        for (const auto& r : rows)
            ids << r.usvt_gmid + "@" + n(r.usvt_ctrnd) + ":" + r.usvt_usnick_1 + "-" + r.usvt_usnick_2;
        return ids.join(',');
    }
};

// Only the game messages reach the league receivers here.
class GameLog final : public TKXZKJSCntTarget {
public:
    void dRec_JSPSCnt_InfoLst(const TKXZKContestInfo&, const std::vector<TKXZKContestInfo>&) override {}
    void dRec_JSPSCnt_Del(const TKXZKJSDelete&) override {}
    void dRec_JSPSCnt_StgMng(const QString&, const QString&, qint32) override {}
    void dRec_JSPSCnt_GMActive(const QString&, const QString&, qint32) override {}
    void dRec_JSCnt_UpdInfo(const QString&, const QString&, const QString&, const QString&, const QString&) override {}
    void dRec_JSPSCnt_VtIfLst(const QString&, const QString&, const std::vector<TKXZKCntUsVsTableInfo>&) override {}
    void dRec_JSPSCnt_VtIfOpe(const TKXZKJSVtOpe&) override {}
    void dRec_JSCnt_UsPtpInfo(const QString&, const QString&, const std::vector<TKXZKCntUserJSClrPtInfo>&) override {}
    void dRec_JSCnt_UpdUsPtpInfo(const QString&, const QString&, const TKXZKCntUserJSClrPtInfo&) override {}
    void dRec_JSPSCnt_AppPt(const QString&, const QString&) override {}
    void dRec_JSPSCnt_AppPtError(const QString&, qint32) override {}
    void dRec_JSPSCnt_RdyGm(const QString&) override {}
    void dRec_JSPSCnt_RdyGmError(const QString&, qint32) override {}
    void dRec_JSPSCnt_CnclRdyGm(const QString&) override {}
    void dRec_JSPSCnt_CnclRdyGmError(const QString&, qint32) override {}
    // Only the game ids are kept, so a test that sends one game G7 expects the line "games G7".
    void dRec_JSPSCnt_NewCntGame(const std::vector<TKXZKGameInfo>& games) override {
        QStringList ids;
        for (const auto& g : games) ids << g.zkgm_seqid;
        log << "games " + ids.join(',');
    }
    // Keeps both leading ids although the first is empty for the contests here. That is why the
    // expected line is "games-gone  C1 1 G7" with two spaces: the empty first id stands between
    // them.
    void dRec_JSPSCnt_CntGmDel(const QString& r, const QString& l, bool b, const QStringList& ids) override {
        log << QStringList{"games-gone", r, l, yes(b), ids.join(',')}.join(' ');
    }
    void dRec_JSPSCnt_PtpSelfChange(const QString&, const QString&, qint32, qint32) override {}
    void dRec_JSGrpCnt_InfoLst(const TKXZKContestInfo&, const std::vector<TKXZKContestInfo>&) override {}
    void dRec_JSGRPCnt_Del(const TKXZKJSDelete&) override {}
    void dRec_JSGRPCnt_StgMng(const QString&, const QString&, qint32) override {}
    void dRec_JSGRPCnt_VtIfLst(const QString&, const QString&, const std::vector<TKXZKCntGrpVsTableInfo>&) override {}
    void dRec_JSGRPCnt_VtIfOpe(const TKXZKJSVtOpe&) override {}
    void dRec_JsCtGrpVt_ClrUsVtInfo(const QString&, const QString&,
                                    const std::vector<TKXZKCntUsVsTableInfo>&) override {}
    void dRec_JSGRPCnt_GRPVtRstIf(const QString&, const QString&, qint32, qint32, const QString&) override {}
    void dRec_JSGRPCnt_VtIfChg(const QString&, const QString&, const QString&, qint32, const QString&) override {}
    void dRec_GrpCnt_AppJSPtp(const QString&, const QString&, qint32, qint32) override {}
    void dRec_GrpCnt_AppUsVtp(const QString&, const QString&, qint32, qint32, const QStringList&) override {}
    void dRec_JSCnt_MngError(qint32, qint32) override {}
    QStringList log;
};

// A pairing row: game id, round, both users, first mover, status, winner,
// result and note.
SequenceBuilder pairing(const char* gmid, qint32 round, const char* a, const char* b) {
    // Each player's text is written twice in a row, as user id and as nick, so a caller passes one
    // text per side. The round is the value the tests vary: 1 and 2 read well, while -1 makes a
    // row that the list reader must skip.
    SequenceBuilder p;
    p.string(gmid)
        .integer(round)
        .string(a)
        .string(a)
        .integer(0)
        .integer(0)
        .string(b)
        .string(b)
        .integer(0)
        .integer(0)
        .boolean(true)
        .integer(0)
        .integer(0)
        .string("")
        .string("");
    return p;
}

// Builds a Sequence whose elements are all strings, the shape used for user ids, nicks, side names
// and game ids. Lists of numbers must be built with integer() instead, since the reader tells the
// two kinds apart.
SequenceBuilder strings(std::initializer_list<const char*> texts) {
    SequenceBuilder s;
    for (const char* t : texts) s.string(t);
    return s;
}

// A contest detail: 29 plain items, then clock, rewards, side names, limits,
// investments, entrants, pairings and order packages.
SequenceBuilder detail(qint32 kind, qint32 stage, const char* fund) {
    // The position of an item is its meaning, so nothing may be inserted or dropped. The three
    // parameters are the values with range checks: kind is the 6th item, fund the 13th and stage
    // the 22nd. Everything else stays valid, so when a test passes kind 17, stage 5 or fund "-1",
    // that one value is the reason for the refusal. The fund travels as text, which lets it exceed
    // 32 bits.
    SequenceBuilder d;
    d.string("C1")
        .string("Ann")
        .integer(0)
        .integer(0)
        .string("Cup")
        .integer(kind)
        .integer(0)
        .integer(1)
        .integer(2)
        .string("")
        .integer(3)
        .integer(100)
        .string(fund)
        .string("1")
        .boolean(true)
        .integer(10000)
        .string("all")
        .string("")
        .string("")
        .string("")
        .boolean(false)
        .integer(stage)
        .integer(1)
        .boolean(true)
        .integer(0)
        .integer(0)
        .boolean(false)
        .string("")
        .integer(2);
    // From here on the eight nested parts follow in fixed order. The clock is a flat Sequence of
    // four numbers, not a list of rows.
    d.sequence(SequenceBuilder().integer(600).integer(30).integer(30).integer(3));
    // Rewards are two flags followed by a list of rows with three numbers each. The list needs its
    // own Sequence around the row even when there is just one, hence the triple nesting.
    d.sequence(SequenceBuilder().boolean(true).boolean(true).sequence(
        SequenceBuilder().sequence(SequenceBuilder().integer(1).integer(10000).integer(0))));
    d.sequence(strings({"red", "blue"}));
    // One limit of kind 0 with no entries. The empty inner Sequence is still written, as it is in
    // the creation frame for a limit without values.
    d.sequence(SequenceBuilder().sequence(SequenceBuilder().integer(0).sequence(SequenceBuilder())));
    // One investor row. Its amount is an integer here, whereas message 3820 brings the amount of a
    // new investment as text and is dropped if it holds an integer.
    d.sequence(SequenceBuilder().sequence(SequenceBuilder().string("i1").string("Ivy").integer(20000).string("2")));
    SequenceBuilder user;
    // An entrant row has fourteen items: user id, nick, a text, ten zeros and a final 1. A single
    // valid row is enough to give the entrant map the size 1 that the detail line shows.
    user.string("u1")
        .string("Bob")
        .string("1")
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(1);
    d.sequence(SequenceBuilder().sequence(user));
    d.sequence(SequenceBuilder().sequence(pairing("g~1", 1, "Bob", "Cy")));
    // No order packages. The empty Sequence keeps the last part in place instead of leaving it
    // out.
    d.sequence(SequenceBuilder());
    return d;
}

class UserContestMessagesTest : public ::testing::Test {
protected:
    // Runs after all members are built, so the root, the sender and both receivers exist when they
    // are registered. User contest replies go to the target, while the two game messages, 3842 and
    // 3843, go to the league receiver.
    UserContestMessagesTest() { registerUserContestMessages(root, sender, target, games); }
    // The result only says that the frame was taken, not that a receiver was called: the refused
    // bodies further down pass this same check. ASSERT_TRUE in a helper leaves the helper and not
    // the test, so later frames are still sent after a failure.
    void receive(qint32 op, SerObjectPtr body) { ASSERT_TRUE(prototest::receiveFrame(root, op, std::move(body))); }
    // Chained builder calls give back a reference to the builder, so a body written as
    // SequenceBuilder().string("C1") binds here although it began as a temporary. build() runs
    // before that temporary ends, within the same full expression.
    void receive(qint32 op, SequenceBuilder& body) { receive(op, SerObjectPtr(body.build())); }
    // For builders returned by value. Inside the function the named parameter is an lvalue, so the
    // call goes to the overload above and does not call itself.
    void receive(qint32 op, SequenceBuilder&& body) { receive(op, body); }
    // Makes the full frame, header included, for comparison byte by byte. A changed operation
    // number, item order or item type therefore fails the test, for instance an amount sent as an
    // integer instead of text.
    static QByteArray frame(qint32 op, SequenceBuilder& body) { return TKXGONETUtils::crt_Msg(0, op, body.build()); }
    static QByteArray frame(qint32 op, SequenceBuilder&& body) { return frame(op, body); }
    // The order of the members matters: root is built from host, and send from root and sender, so
    // those must be declared earlier. Destruction runs backwards, so the receivers outlive the
    // root they are registered with.
    prototest::Host host;
    prototest::Sender sender;
    RecordingTarget target;
    GameLog games;
    TKXGONETTransActionRoot root{host};
    TKXZKCmCSender send{root, sender};
};

}  // namespace

// The frame has eighteen plain items and then four Sequences: clock, side names, limits and
// rewards. Two requests are compared, one with most fields set and one with the name alone, so
// both the place of each item and the default values are pinned.
TEST_F(UserContestMessagesTest, CreationFrameCarriesTheTwentyTwoItems) {
    // Fields left alone here still travel with their defaults. The 5th, 11th, 14th, 15th and 18th
    // items of the first frame are such values, equal to those in the bare frame.
    TKXZKCmCCreate crt;
    crt.cmcname = QStringLiteral("秋季杯");
    crt.cmctp = 12;
    crt.chstp = 1;
    crt.stdopmk = 2;
    crt.usrgsmny = 500;
    crt.ownoffer = 100000;
    crt.ownasgwn = "1";
    crt.pmtactmny = true;
    crt.actminct = 10000;
    crt.isfullscreen = true;
    crt.gocanjudge = false;
    crt.gmgoroad = 13;
    crt.cmcnote = "note";
    crt.cmctmruobj.tm_all = 900;
    crt.cmctmruobj.tm_stp = 60;
    crt.cmctmruobj.tm_scnd = 30;
    crt.cmctmruobj.tm_scount = 3;
    crt.dbstnms = {"red", "blue"};
    // Each limit becomes a pair of its number and a list of texts. This one is sent as [1, ["5",
    // "9"]] and the next as [0, []], in the order they were added.
    crt.rgslmtlst.push_back({1, {"5", "9"}});
    crt.rgslmtlst.push_back({0, {}});
    // This is the first of the two reward flags. The second is not touched and stays true, so the
    // frame holds false, true and then the rows; the bare request has true, true and no rows.
    crt.rwdmng.Is_RwdToGrpAll = false;
    const TKXZKCsmCntRwdInfo row{-1, 10000, 0};
    crt.rwdmng.add_OneRwdInfo(&row);
    ASSERT_TRUE(send.dSnd_CmC_AppCrt(crt));

    // Only the name is set, which fixes the defaults as part of what is tested: contest kind 11,
    // board size 19, the text "0" as the 8th item and true as the 13th. Changing a default in the
    // struct breaks this comparison.
    TKXZKCmCCreate bare;
    bare.cmcname = "x";
    ASSERT_TRUE(send.dSnd_CmC_AppCrt(bare));

    const QList<QByteArray> expected{
        frame(3800, SequenceBuilder()
                        .string(QStringLiteral("秋季杯"))
                        .integer(12)
                        .integer(1)
                        .integer(2)
                        .integer(1)
                        .integer(500)
                        .integer(100000)
                        .string("1")
                        .boolean(true)
                        .integer(10000)
                        .boolean(false)
                        .boolean(true)
                        .boolean(false)
                        .boolean(false)
                        .integer(1)
                        .integer(13)
                        .string("note")
                        .string("")
                        .sequence(SequenceBuilder().integer(900).integer(60).integer(30).integer(3))
                        .sequence(strings({"red", "blue"}))
                        .sequence(SequenceBuilder()
                                      .sequence(SequenceBuilder().integer(1).sequence(strings({"5", "9"})))
                                      .sequence(SequenceBuilder().integer(0).sequence(SequenceBuilder())))
                        .sequence(SequenceBuilder().boolean(false).boolean(true).sequence(
                            SequenceBuilder().sequence(SequenceBuilder().integer(-1).integer(10000).integer(0))))),
        // Empty side names and limits still travel as empty Sequences; a
        // table without rows as [B, B, empty].
        frame(3800, SequenceBuilder()
                        .string("x")
                        .integer(11)
                        .integer(0)
                        .integer(1)
                        .integer(1)
                        .integer(0)
                        .integer(0)
                        .string("0")
                        .boolean(false)
                        .integer(0)
                        .boolean(false)
                        .boolean(false)
                        .boolean(true)
                        .boolean(false)
                        .integer(1)
                        .integer(19)
                        .string("")
                        .string("")
                        .sequence(SequenceBuilder().integer(0).integer(0).integer(0).integer(0))
                        .sequence(SequenceBuilder())
                        .sequence(SequenceBuilder())
                        .sequence(SequenceBuilder().boolean(true).boolean(true).sequence(SequenceBuilder()))),
    };
    // List equality covers the number of frames as well, so a request that sent a second frame
    // would fail here.
    EXPECT_EQ(sender.frames, expected);
}

// The calls and the expected frames are matched by position. A new request needs its frame at the
// same place in the list, otherwise all later comparisons shift.
TEST_F(UserContestMessagesTest, RequestsAreFramedAsTheTablesSay) {
    EXPECT_TRUE(send.dSnd_CmC_ApClrIf(0, "C1"));
    // Without a name list the request still carries an empty Sequence as its third item. The next
    // call shows that names are separate strings: "a,b" stays one name and is not split at the
    // comma.
    EXPECT_TRUE(send.dSnd_CmC_AppRgs("C1", 2));
    EXPECT_TRUE(send.dSnd_CmC_AppRgs("C1", 0, {"张三", "a,b"}));
    // The amount is given and sent as text. The next request, which changes the terms, takes its
    // amount as a number and sends an integer.
    EXPECT_TRUE(send.dSnd_CmC_AddIvt("C1", 1, "20000", "2"));
    EXPECT_TRUE(send.dSnd_CmC_UpdIvt("C1", "1", 5000));
    EXPECT_TRUE(send.dSnd_Cmc_MngRmDel("C1", {701, 702}));
    EXPECT_TRUE(send.dSnd_Cmc_MngSpcGtmLst("C1", "09:00;21:30"));
    EXPECT_TRUE(send.dSnd_Cmc_MngSpcPlgDws("C1", 9));
    EXPECT_TRUE(send.dSnd_CmC_Ope("C1", 3));
    EXPECT_TRUE(send.dSnd_CmC_RgsUsUpd("C1", {"u1", "u2"}));
    EXPECT_TRUE(send.dSnd_Cmc_MngVdCnt("C1", 1, {401, 402}));
    EXPECT_TRUE(send.dSnd_Cmc_MngVdCnt("C1", 2, {}));
    TDbListStrPkg side1, side2;
    side1.str_list = {"u1", "u2"};
    side2.str_list = {"u3"};
    // Each package is a Sequence that holds one Sequence of ids, so the two sides become
    // [[["u1","u2"]], [["u3"]]]. With no packages, as in the next call, the list is an empty
    // Sequence and not missing.
    EXPECT_TRUE(send.dSnd_CmC_CsVtbLst("C1", 1, {side1, side2}));
    EXPECT_TRUE(send.dSnd_CmC_CsVtbLst("C1", 2, {}));
    EXPECT_TRUE(send.dSnd_CmC_VtbOpe("C1", 4, true, "late", {"g~1", "g~2"}));
    EXPECT_TRUE(send.dSnd_CmC_StgIfUpd("C1", "round two"));
    EXPECT_TRUE(send.dSnd_CmC_GmTmUpd("C1", 900, 60, 30, 3));
    EXPECT_TRUE(send.dSnd_CmC_GdbNmOver("C1"));
    EXPECT_TRUE(send.dSnd_Cmc_MngPreDel("C1", "why"));
    EXPECT_TRUE(send.dSnd_Cmc_MngDestroy("C1"));
    EXPECT_TRUE(send.dSnd_Cmc_MngURgsOpe("C1", 1, {"Bob", "Cy"}));
    EXPECT_TRUE(send.dSnd_CmC_RgsUsMove("C1", 1, 2, {"u1"}));
    EXPECT_TRUE(send.dSnd_Cmc_PlgRdyOrNotGm("C1", true));
    EXPECT_TRUE(send.dSnd_Cmc_PlgActvGm("C1", false));
    const QList<QByteArray> expected{
        frame(3803, SequenceBuilder().integer(0).string("C1")),
        frame(3816, SequenceBuilder().string("C1").integer(2).sequence(SequenceBuilder())),
        frame(3816, SequenceBuilder().string("C1").integer(0).sequence(
                        SequenceBuilder().string(QStringLiteral("张三")).string("a,b"))),
        frame(3819, SequenceBuilder().string("C1").integer(1).string("20000").string("2")),
        frame(3822, SequenceBuilder().string("C1").string("1").integer(5000)),
        frame(2020, SequenceBuilder().string("C1").sequence(SequenceBuilder().integer(701).integer(702))),
        frame(3610, SequenceBuilder().string("C1").string("09:00;21:30")),
        frame(3613, SequenceBuilder().string("C1").integer(9)),
        frame(3810, SequenceBuilder().string("C1").integer(3)),
        frame(3813, SequenceBuilder().string("C1").sequence(strings({"u1", "u2"}))),
        frame(3825, SequenceBuilder().string("C1").integer(1).sequence(SequenceBuilder().integer(401).integer(402))),
        frame(3825, SequenceBuilder().string("C1").integer(2).sequence(SequenceBuilder())),
        frame(3830, SequenceBuilder().string("C1").integer(1).sequence(
                        SequenceBuilder()
                            .sequence(SequenceBuilder().sequence(strings({"u1", "u2"})))
                            .sequence(SequenceBuilder().sequence(strings({"u3"}))))),
        frame(3830, SequenceBuilder().string("C1").integer(2).sequence(SequenceBuilder())),
        frame(3833,
              SequenceBuilder().string("C1").integer(4).boolean(true).string("late").sequence(strings({"g~1", "g~2"}))),
        frame(3836, SequenceBuilder().string("C1").string("round two")),
        frame(3839, SequenceBuilder().string("C1").integer(900).integer(60).integer(30).integer(3)),
        // The contest id is the whole body, not a Sequence of one.
        TKXGONETUtils::crt_Msg(0, 3844, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("C1"))),
        frame(3850, SequenceBuilder().string("C1").string("why")),
        TKXGONETUtils::crt_Msg(0, 3853, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("C1"))),
        frame(3857, SequenceBuilder().string("C1").integer(1).sequence(strings({"Bob", "Cy"}))),
        frame(3860, SequenceBuilder().string("C1").integer(1).integer(2).sequence(strings({"u1"}))),
        frame(3863, SequenceBuilder().string("C1").boolean(true)),
        frame(3865, SequenceBuilder().string("C1").boolean(false)),
    };
    // The size is asserted first because the loop reads sender.frames by index and would run past
    // the end if a request had not been sent. Comparing one by one, with the index in the message,
    // names the request that differs.
    ASSERT_EQ(sender.frames.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(sender.frames[i], expected[i]) << "request " << i;
}

// A refusal is a false result and no frame at all. Most calls change one argument of a request
// that is otherwise acceptable, so that argument is what the sender must object to.
TEST_F(UserContestMessagesTest, RequestsOutsideTheirRangesSendNothing) {
    EXPECT_FALSE(send.dSnd_CmC_ApClrIf(2, "C1"));
    EXPECT_FALSE(send.dSnd_CmC_AppRgs("C1", 5));
    EXPECT_FALSE(send.dSnd_CmC_AppRgs("C1", -1));
    // The amount text must be a plain number from 0 up to the largest qint32. 2147483648 is one
    // above that limit, "-5" is below zero and "1,000" has a separator. In the fourth call the
    // amount is fine and the number 2 before it is refused.
    EXPECT_FALSE(send.dSnd_CmC_AddIvt("C1", 0, "2147483648", "1"));
    EXPECT_FALSE(send.dSnd_CmC_AddIvt("C1", 0, "-5", "1"));
    EXPECT_FALSE(send.dSnd_CmC_AddIvt("C1", 0, "1,000", "1"));
    EXPECT_FALSE(send.dSnd_CmC_AddIvt("C1", 2, "100", "1"));
    EXPECT_FALSE(send.dSnd_CmC_UpdIvt("C1", "1", -1));
    EXPECT_FALSE(send.dSnd_CmC_Ope("C1", 0));
    EXPECT_FALSE(send.dSnd_CmC_Ope("C1", 5));
    EXPECT_FALSE(send.dSnd_CmC_RgsUsUpd("C1", {}));  // the contest id alone
    EXPECT_FALSE(send.dSnd_Cmc_MngVdCnt("C1", 3, {}));
    EXPECT_FALSE(send.dSnd_CmC_CsVtbLst("C1", 3, {}));
    EXPECT_FALSE(send.dSnd_CmC_VtbOpe("C1", 3, false, "", {}));
    EXPECT_FALSE(send.dSnd_CmC_GmTmUpd("C1", -1, 0, 0, 0));
    // An empty name list is refused here, while a registration by AppRgs without names is sent
    // with an empty Sequence. The two requests have different rules.
    EXPECT_FALSE(send.dSnd_Cmc_MngURgsOpe("C1", 1, {}));
    EXPECT_FALSE(send.dSnd_CmC_RgsUsMove("C1", 1, 7, {"u1"}));
    // 9 is accepted in the test above, so 0 and 10 mark the values just outside the range.
    EXPECT_FALSE(send.dSnd_Cmc_MngSpcPlgDws("C1", 0));
    EXPECT_FALSE(send.dSnd_Cmc_MngSpcPlgDws("C1", 10));
    TKXZKCmCCreate crt;
    crt.cmctp = 17;
    EXPECT_FALSE(send.dSnd_CmC_AppCrt(crt));
    // Puts the kind back to a valid one, so that the negative offer alone causes the second
    // refusal.
    crt.cmctp = 11;
    crt.ownoffer = -1;
    EXPECT_FALSE(send.dSnd_CmC_AppCrt(crt));
    // One check at the end covers all the calls above, since the sender collects frames for the
    // whole test.
    EXPECT_TRUE(sender.frames.isEmpty());
}

// Sends one valid body per reply, in the order of the expected lines below. Most numbers differ
// from message to message, especially the error codes, so an answer that reaches the wrong
// receiver or swaps two arguments is visible in the log.
TEST_F(UserContestMessagesTest, RepliesReachTheirReceivers) {
    receive(3801, contestframes::userContest("1~x~0~1~2024~1~D", 19));
    receive(3802, SequenceBuilder().integer(13).integer(17001));
    // The fund 9000000000 is above the 32-bit range, so it shows up unchanged only if it is read
    // and kept as 64 bits.
    receive(3804, SequenceBuilder().integer(0).sequence(detail(12, 2, "9000000000")));
    receive(3805, SequenceBuilder().integer(1).integer(17002));
    receive(3817, SequenceBuilder().string("C1").string("u2").string(QStringLiteral("李四")).integer(2));
    receive(3818, SequenceBuilder().string("C1").integer(17018));
    // 2147483647 is the largest amount accepted; the next test sends 2147483648 in the same place
    // and expects it to be dropped.
    receive(3820,
            SequenceBuilder().string("C1").integer(0).string("i2").string("Ivy").string("2147483647").string("1"));
    receive(3821, SequenceBuilder().string("C1").integer(1).integer(17003));
    receive(3823, SequenceBuilder().string("C1").string("2").integer(20000));
    receive(3824, SequenceBuilder().integer(17004));
    receive(2021, SequenceBuilder().string("C1").integer(0));
    receive(3611, SequenceBuilder().string("C1").string("09:00"));
    receive(3612, SequenceBuilder().string("C1").integer(5));
    receive(3614, SequenceBuilder().string("C1").integer(3));
    receive(3615, SequenceBuilder().string("C1").integer(6));
    receive(3811, SequenceBuilder().string("C1").integer(3).integer(3).integer(1).boolean(true).string("213"));
    receive(3812, SequenceBuilder().string("C1").integer(2).integer(7));
    receive(3814, SequenceBuilder().string("C1").integer(1).sequence(strings({"u1", "u2"})));
    receive(3815, SequenceBuilder().integer(8));
    receive(3826, SequenceBuilder().string("C1").integer(1).sequence(SequenceBuilder().integer(401).integer(402)));
    receive(3827, SequenceBuilder().string("C1").integer(9));
    // The package list holds one package with two id lists. They are read into one flat list,
    // which is why the expected text is "u1+u2+u3" and has no comma.
    receive(3831, SequenceBuilder()
                      .string("C1")
                      .integer(2)
                      .sequence(SequenceBuilder().sequence(pairing("g~1", 1, "Bob", "Cy")))
                      .sequence(SequenceBuilder().sequence(
                          SequenceBuilder().sequence(strings({"u1", "u2"})).sequence(strings({"u3"})))));
    receive(3832, SequenceBuilder().string("C1").integer(10));
    receive(3834, SequenceBuilder().string("C1").integer(5).boolean(false).string("n").sequence(strings({"g~1"})));
    receive(3835, SequenceBuilder().integer(11));
    receive(3837, SequenceBuilder().string("C1").string(QStringLiteral("第二轮")));
    receive(3838, SequenceBuilder().integer(12));
    receive(3840, SequenceBuilder().string("C1").integer(900).integer(60).integer(30).integer(3));
    receive(3841, SequenceBuilder().integer(13));
    receive(3842, SequenceBuilder().sequence(contestframes::gameOf("C1", "G7")));
    // The leading 99 is not handed on: the receiver gets an empty first id, then the contest id,
    // the flag and the game ids.
    receive(3843, SequenceBuilder().integer(99).string("C1").boolean(true).sequence(strings({"G7"})));
    receive(3845, SequenceBuilder().string("C1").string("1").string("3:2").integer(1));
    receive(3846, SequenceBuilder().string("C1").integer(14));
    receive(3851, SequenceBuilder().string("C1").string("bye"));
    receive(3852, SequenceBuilder().string("C1").integer(15));
    // The contest id is the whole body here. The same id wrapped in a Sequence is dropped, as the
    // next test checks.
    receive(3854, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("C1")));
    receive(3855, SequenceBuilder().string("C1").integer(16));
    receive(3856, SequenceBuilder().string("C1").sequence(SequenceBuilder().sequence(pairing("g~2", 2, "Bob", "Di"))));
    receive(3858,
            SequenceBuilder().string("C1").integer(1).integer(0).sequence(strings({"Bob"})).sequence(strings({"Zed"})));
    // Ids and nicks are two parallel lists, matched by position, and must be equally long. Two ids
    // with one nick make the whole message be dropped.
    receive(3859, SequenceBuilder().string("C1").integer(1).sequence(strings({"u1"})).sequence(strings({"Bob"})));
    receive(3861, SequenceBuilder().string("C1").integer(1).integer(2).sequence(strings({"u1"})));
    receive(3862, SequenceBuilder().integer(17));
    receive(3864, SequenceBuilder().string("C1").boolean(true).integer(0));
    receive(3866, SequenceBuilder().string("C1").boolean(false).integer(2));
    receive(3867, SequenceBuilder()
                      .string("C1")
                      .string("u1")
                      .integer(3)
                      .integer(1)
                      .integer(0)
                      .integer(0)
                      .integer(45)
                      .integer(2)
                      .integer(2)
                      .integer(3)
                      .integer(8));
    // One line per message above, in the order sent, apart from the two game messages, which are
    // logged by the other receiver.
    EXPECT_EQ(target.log, QStringList({
                              "created 1~x~0~1~2024~1~D 11",
                              "create-refused 13 17001",
                              "detail 0 C1 12 9000000000 1 1",
                              "detail-refused 1 17002",
                              QStringLiteral("registered C1 u2 李四 2"),
                              "register-refused C1 17018",
                              "invested C1 0 i2 Ivy 2147483647 1",
                              "invest-refused C1 1 17003",
                              "terms C1 2 20000",
                              "terms-refused 17004",
                              "rooms-deleted C1 0",
                              "times C1 09:00",
                              "times-refused C1 5",
                              "count C1 3",
                              "count-refused C1 6",
                              "stage C1 3 3 1 1 213",
                              "stage-refused C1 2 7",
                              "removed C1 1 u1,u2",
                              "remove-refused 8",
                              "validated C1 1 401,402",
                              "validate-refused C1 9",
                              "pairings C1 2 g~1@1:Bob-Cy u1+u2+u3",
                              "pairings-refused C1 10",
                              "vtb-ope C1 5 0 n g~1",
                              "vtb-ope-refused 11",
                              QStringLiteral("stage-text C1 第二轮"),
                              "stage-text-refused 12",
                              "clock C1 900 60 30 3",
                              "clock-refused 13",
                              "ended C1 1 3:2 1",
                              "end-refused C1 14",
                              "withdrawn C1 bye",
                              "withdraw-refused C1 15",
                              "destroyed C1",
                              "destroy-refused C1 16",
                              "next-round C1 g~2@2:Bob-Di",
                              "manager-registered C1 1 0 Bob Zed",
                              "registered-by-manager C1 1 u1 Bob",
                              "moved C1 1 2 u1",
                              "move-refused 17",
                              "ready C1 1 0",
                              "active C1 0 2",
                              "entrant-state C1 u1 3 1 45 2 8",
                          }));
    EXPECT_EQ(games.log, QStringList({"games G7", "games-gone  C1 1 G7"}));
    // Refusals from the server reach the target as codes, such as 17001 for the creation. None of
    // them is reported through the host.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join('|').toStdString();
}

// Each body breaks one rule of its table: a kind, side, origin, stage, mark
// or amount out of range, a list that is no list, an element of another
// kind, a missing field.
TEST_F(UserContestMessagesTest, HostileBodiesReachNobody) {
    // The bodies are collected first and sent in one loop below. Nothing is logged if all are
    // dropped; if one gets through, its log line tells which receiver took it.
    std::vector<std::pair<qint32, SequenceBuilder>> cases;
    // Takes a reference because a chained builder expression yields one. The builder behind it is
    // a temporary that ends with the statement, so its contents are moved into the vector straight
    // away.
    const auto add = [&cases](qint32 op, SequenceBuilder& b) { cases.emplace_back(op, std::move(b)); };
    add(3801, SequenceBuilder().string("1~x"));                             // base record of kind 0
    add(3802, SequenceBuilder().integer(10).integer(1));                    // kind below 11
    add(3804, SequenceBuilder().integer(2).sequence(detail(12, 2, "0")));   // origin 2
    add(3804, SequenceBuilder().integer(0).sequence(detail(17, 2, "0")));   // kind 17
    add(3804, SequenceBuilder().integer(0).sequence(detail(12, 5, "0")));   // stage 5
    add(3804, SequenceBuilder().integer(0).sequence(detail(12, 2, "-1")));  // negative fund
    add(3804, SequenceBuilder().integer(0).string("C1"));                   // no record
    add(3805, SequenceBuilder().integer(-1).integer(1));
    add(3817, SequenceBuilder().string("C1").string("u").string("n").integer(5));  // side 5
    add(3817, SequenceBuilder().string("C1").string("u").string("n"));             // side missing
    // The next four cases break the amount in turn: one above the qint32 limit, below zero, not a
    // number, and a proper number sent as an integer where text is required.
    add(3820, SequenceBuilder().string("C1").integer(0).string("i").string("n").string("2147483648").string("1"));
    add(3820, SequenceBuilder().string("C1").integer(0).string("i").string("n").string("-1").string("1"));
    add(3820, SequenceBuilder().string("C1").integer(0).string("i").string("n").string("ten").string("1"));
    add(3820, SequenceBuilder().string("C1").integer(0).string("i").string("n").integer(5).string("1"));
    add(3821, SequenceBuilder().string("C1").integer(3).integer(1));
    add(3823, SequenceBuilder().string("C1").string("1").integer(-5));
    add(3614, SequenceBuilder().string("C1").integer(10));
    // These three bodies differ from the valid one in a single number each: mark 9, stage 4, then
    // round -1. The valid body in the test above has 3, 3 and 1.
    add(3811, SequenceBuilder().string("C1").integer(9).integer(3).integer(1).boolean(true).string(""));
    add(3811, SequenceBuilder().string("C1").integer(3).integer(4).integer(1).boolean(true).string(""));
    add(3811, SequenceBuilder().string("C1").integer(3).integer(3).integer(-1).boolean(true).string(""));
    // First a string where the id list belongs, then a list with a number among the ids. In this
    // message a wrong element spoils the whole message, unlike in pairing lists, where it is
    // skipped.
    add(3814, SequenceBuilder().string("C1").integer(1).string("u1"));
    add(3814, SequenceBuilder().string("C1").integer(1).sequence(SequenceBuilder().integer(1)));
    add(3826, SequenceBuilder().string("C1").integer(3).sequence(SequenceBuilder()));
    // The group ids must be integers; the text "401" is not converted.
    add(3826, SequenceBuilder().string("C1").integer(1).sequence(strings({"401"})));
    add(3831, SequenceBuilder().string("C1").integer(3).sequence(SequenceBuilder()).sequence(SequenceBuilder()));
    // The pairing list is there but the package list after it is missing. An empty package list
    // would have to be sent as an empty Sequence.
    add(3831, SequenceBuilder().string("C1").integer(1).sequence(SequenceBuilder()));
    add(3834, SequenceBuilder().string("C1").integer(7).boolean(false).string("").sequence(SequenceBuilder()));
    add(3840, SequenceBuilder().string("C1").integer(-1).integer(0).integer(0).integer(0));
    add(3842, SequenceBuilder().string("G"));
    add(3843, SequenceBuilder().integer(0).string("C1").boolean(true).string("G"));
    add(3845, SequenceBuilder().string("C1").string("1").string("").integer(-1));
    add(3856, SequenceBuilder().string("C1").integer(3));
    add(3858,
        SequenceBuilder().string("C1").integer(9).integer(0).sequence(SequenceBuilder()).sequence(SequenceBuilder()));
    // Two ids but one nick, so the lists cannot be matched by position.
    add(3859, SequenceBuilder().string("C1").integer(1).sequence(strings({"u1", "u2"})).sequence(strings({"Bob"})));
    add(3861, SequenceBuilder().string("C1").integer(1).integer(-2).sequence(SequenceBuilder()));
    // The flag must be a boolean; the integer 1 is not taken as true.
    add(3864, SequenceBuilder().string("C1").integer(1).integer(0));
    add(3867, SequenceBuilder()
                  .string("C1")
                  .string("u")
                  .integer(-1)
                  .integer(0)
                  .integer(0)
                  .integer(0)
                  .integer(0)
                  .integer(0)
                  .integer(0)
                  .integer(0)
                  .integer(1));
    add(3815, SequenceBuilder().string("x"));
    // All cases run against the same root, so this also shows that a dropped body does not stop
    // the following ones from being handled.
    for (auto& [op, body] : cases) receive(op, body);
    receive(3854, SequenceBuilder().string("C1"));  // a Sequence, not the bare id
    EXPECT_TRUE(target.log.isEmpty()) << target.log.join('|').toStdString();
    EXPECT_TRUE(games.log.isEmpty()) << games.log.join('|').toStdString();
    // Dropped: nothing shown to the user either.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

// An element of a pairing or package list that does not read is skipped; the
// rest of the message goes on.
TEST_F(UserContestMessagesTest, PairingListsSkipTheElementsThatDoNotRead) {
    // Of the three pairing elements the string and the row with round -1 are skipped, which leaves
    // g~1. The first package holds "u1" directly instead of inside a list, so the id is skipped
    // but the package stays, empty. The second gives u2 and u3, and the joined text is ",u2+u3".
    receive(3831, SequenceBuilder()
                      .string("C1")
                      .integer(1)
                      .sequence(SequenceBuilder()
                                    .string("row")
                                    .sequence(pairing("g~1", 1, "Bob", "Cy"))
                                    .sequence(pairing("g", -1, "a", "b")))
                      .sequence(SequenceBuilder()
                                    .sequence(SequenceBuilder().string("u1"))
                                    .sequence(SequenceBuilder().sequence(strings({"u2", "u3"})))));
    // The same rule holds for the next round: the number 4 is passed over and the valid row after
    // it is still delivered.
    receive(3856, SequenceBuilder().string("C1").sequence(
                      SequenceBuilder().integer(4).sequence(pairing("g~2", 2, "Bob", "Di"))));
    EXPECT_EQ(target.log, QStringList({"pairings C1 1 g~1@1:Bob-Cy ,u2+u3", "next-round C1 g~2@2:Bob-Di"}))
        << target.log.join('|').toStdString();
    EXPECT_TRUE(host.errors.isEmpty());
}

// The limit is inclusive: a list may have kMaxListEntries elements, and one more makes the whole
// message be dropped instead of cut short.
TEST_F(UserContestMessagesTest, OverlongListsAreRefused) {
    SequenceBuilder ids;
    // Counting from 0 with <= adds kMaxListEntries + 1 ids, the smallest number over the limit.
    // Each id is a valid string, so the length is the only reason left for a refusal.
    for (int i = 0; i <= usercontest::kMaxListEntries; ++i) ids.string("u");
    receive(3814, SequenceBuilder().string("C1").integer(1).sequence(ids));
    EXPECT_TRUE(target.log.isEmpty());
    // Dropped: nothing shown to the user either.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

}  // namespace user_contest_messages_test
