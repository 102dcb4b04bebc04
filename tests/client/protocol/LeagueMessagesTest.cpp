/*
 * Exercises the league messages in both directions without a connection. Requests go through
 * TKXZKJSCntSender into a fake sender, and the captured frames are compared with frames built by
 * hand from the expected fields. Replies are pushed into the transaction root, where the handlers
 * added by registerLeagueMessages decode them and call a recording target. That target turns a
 * call into one line of text, so a single list comparison checks which method was called, with
 * what and in what order. Requests out of range must leave no frame, and malformed replies must
 * leave no line.
 */
#include "LeagueMessages.h"
#include "ContestFrames.h"
#include "ProtocolFakes.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

namespace league_messages_test {

using net::SequenceBuilder;
using prototest::yes;

namespace {

QString n(qint32 v) { return QString::number(v); }

// Starts each line with a word of its own for the method, so two replies routed to each other's
// receivers show up in the comparison. Values are joined by single spaces, and an empty string
// still takes its place, which is why some expected lines hold two spaces in a row.
class RecordingLeagueTarget final : public TKXZKJSCntTarget {
public:
    // Levels are logged by count only. The reply built from kRoot gives "ps-league", the id text
    // unchanged, type 1, the two info texts, 0 for not over and 0 levels.
    void dRec_JSPSCnt_InfoLst(const TKXZKContestInfo& root, const std::vector<TKXZKContestInfo>& levels) override {
        log << QStringList{"ps-league",        root.zkcnt_seqid,        n(root.zkcnt_type),      root.zkcnt_allinfo,
                           root.zkcnt_stginfo, yes(root.zkcnt_allover), n(qint32(levels.size()))}
                   .join(' ');
    }
    void dRec_JSPSCnt_Del(const TKXZKJSDelete& d) override { log << "ps-del " + del(d); }
    void dRec_JSPSCnt_StgMng(const QString& r, const QString& l, qint32 c) override {
        log << "ps-stage " + r + " " + l + " " + n(c);
    }
    void dRec_JSPSCnt_GMActive(const QString& r, const QString& l, qint32 c) override {
        log << "ps-active " + r + " " + l + " " + n(c);
    }
    void dRec_JSCnt_UpdInfo(const QString& r, const QString& l, const QString& a, const QString& s,
                            const QString& v) override {
        log << QStringList{"info", r, l, a, s, v}.join(' ');
    }
    // Writes a row as id:first-second, using the nicknames, and joins rows with commas; one row g1
    // of Ann against Bob becomes "g1:Ann-Bob".
    void dRec_JSPSCnt_VtIfLst(const QString& r, const QString& l,
                              const std::vector<TKXZKCntUsVsTableInfo>& rows) override {
        QStringList ids;
        for (const auto& row : rows) ids << row.usvt_gmid + ":" + row.usvt_usnick_1 + "-" + row.usvt_usnick_2;
        log << "ps-table " + r + " " + l + " " + ids.join(',');
    }
    void dRec_JSPSCnt_VtIfOpe(const TKXZKJSVtOpe& o) override { log << "ps-ope " + ope(o); }
    // Only the number of standings is kept, so an empty list reads as 0 rather than as a missing
    // call.
    void dRec_JSCnt_UsPtpInfo(const QString& u, const QString& k,
                              const std::vector<TKXZKCntUserJSClrPtInfo>& s) override {
        log << "standings " + u + " " + k + " " + n(qint32(s.size()));
    }
    void dRec_JSCnt_UpdUsPtpInfo(const QString& u, const QString& k, const TKXZKCntUserJSClrPtInfo& s) override {
        log << "standing " + u + " " + k + " " + s.cntseq_id + " " + n(s.cuser_score);
    }
    void dRec_JSPSCnt_AppPt(const QString& r, const QString& l) override { log << "applied " + r + " " + l; }
    void dRec_JSPSCnt_AppPtError(const QString& r, qint32 c) override { log << "apply-refused " + r + " " + n(c); }
    void dRec_JSPSCnt_RdyGm(const QString& l) override { log << "ready " + l; }
    void dRec_JSPSCnt_RdyGmError(const QString& l, qint32 c) override { log << "ready-refused " + l + " " + n(c); }
    void dRec_JSPSCnt_CnclRdyGm(const QString& l) override { log << "unready " + l; }
    void dRec_JSPSCnt_CnclRdyGmError(const QString& l, qint32 c) override {
        log << "unready-refused " + l + " " + n(c);
    }
    // The games arrive already decoded, and the id alone is enough to show that the right record
    // came through.
    void dRec_JSPSCnt_NewCntGame(const std::vector<TKXZKGameInfo>& games) override {
        QStringList ids;
        for (const auto& g : games) ids << g.zkgm_seqid;
        log << "games " + ids.join(',');
    }
    // The flag is logged before the ids, so a reply of true with G7 reads "games-gone R L 1 G7".
    void dRec_JSPSCnt_CntGmDel(const QString& r, const QString& l, bool b, const QStringList& ids) override {
        log << QStringList{"games-gone", r, l, yes(b), ids.join(',')}.join(' ');
    }
    void dRec_JSPSCnt_PtpSelfChange(const QString& l, const QString& g, qint32 res, qint32 scr) override {
        log << QStringList{"self-change", l, g, n(res), n(scr)}.join(' ');
    }
    void dRec_JSGrpCnt_InfoLst(const TKXZKContestInfo& root, const std::vector<TKXZKContestInfo>& levels) override {
        log << "team-league " + root.zkcnt_seqid + " " + n(qint32(levels.size()));
    }
    void dRec_JSGRPCnt_Del(const TKXZKJSDelete& d) override { log << "team-del " + del(d); }
    void dRec_JSGRPCnt_StgMng(const QString& r, const QString& l, qint32 c) override {
        log << "team-stage " + r + " " + l + " " + n(c);
    }
    void dRec_JSGRPCnt_VtIfLst(const QString& r, const QString& l,
                               const std::vector<TKXZKCntGrpVsTableInfo>& rows) override {
        log << "team-table " + r + " " + l + " " + n(qint32(rows.size()));
    }
    void dRec_JSGRPCnt_VtIfOpe(const TKXZKJSVtOpe& o) override { log << "team-ope " + ope(o); }
    void dRec_JsCtGrpVt_ClrUsVtInfo(const QString& l, const QString& v,
                                    const std::vector<TKXZKCntUsVsTableInfo>& rows) override {
        log << "team-games " + l + " " + v + " " + n(qint32(rows.size()));
    }
    // Carries score and winner as two numbers side by side; the test sends different values, 3 and
    // 1, so that a swap would show.
    void dRec_JSGRPCnt_GRPVtRstIf(const QString& l, const QString& v, qint32 s, qint32 w, const QString& t) override {
        log << QStringList{"team-result", l, v, n(s), n(w), t}.join(' ');
    }
    void dRec_JSGRPCnt_VtIfChg(const QString& r, const QString& l, const QString& v, qint32 w,
                               const QString& t) override {
        log << QStringList{"team-decided", r, l, v, n(w), t}.join(' ');
    }
    void dRec_GrpCnt_AppJSPtp(const QString& r, const QString& l, qint32 g, qint32 b) override {
        log << QStringList{"branch-entered", r, l, n(g), n(b)}.join(' ');
    }
    void dRec_GrpCnt_AppUsVtp(const QString& r, const QString& l, qint32 g, qint32 b, const QStringList& u) override {
        log << QStringList{"members", r, l, n(g), n(b), u.join(',')}.join(' ');
    }
    // One receiver serves several refusals, and the first argument tells them apart: it is the
    // operation number of the reply itself, as in "refused 4513 15004".
    void dRec_JSCnt_MngError(qint32 refusal, qint32 code) override { log << "refused " + n(refusal) + " " + n(code); }
    // Grows in the order of the calls and is never cleared; a test gets a new target along with
    // its fixture.
    QStringList log;

private:
    // Shared by the personal and the team deletion. With an empty level id the text has a gap: "R
    // 1 0" is root R, no level, the whole league ended but not deleted.
    static QString del(const TKXZKJSDelete& d) {
        return QStringList{d.rootid, d.levelid, yes(d.endall), yes(d.delleague)}.join(' ');
    }
    // An empty note and an empty id list leave two trailing spaces, so "ps-ope R L 5  " in the
    // expected list must keep them.
    static QString ope(const TKXZKJSVtOpe& o) {
        return QStringList{o.rootid, o.levelid, n(o.opecode), o.note, o.ids.join(',')}.join(' ');
    }
};

// A user pairing row: game id, both sides, first mover, status, winner,
// result and note.
SequenceBuilder pairing(const char* gmid, const char* a, const char* b) {
    // The decoder reads these fields by position, so their number, order and kinds must stay as
    // they are. Each name is put in twice for its side, which lets the log show it as the
    // nickname.
    SequenceBuilder p;
    p.string(gmid)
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

// League and level records travel as one text with parts divided by "~". This one decodes well,
// which lets the malformed replies reuse it and fail only for the list that follows it.
constexpr const char* kRoot = "1~x~0~1~2024~1~D";
// A level record in its own format, used to build the game record of reply 3562.
constexpr const char* kLevel = "2~x~0~5~1~D~T";

// The members are built in the order declared, and that order is needed: root takes host, and send
// takes root. Each test gets its own set, so frames and log lines do not carry over.
class LeagueMessagesTest : public ::testing::Test {
protected:
    // Runs after all the members exist, so the handlers can be tied to the sender and the target
    // at once.
    LeagueMessagesTest() { registerLeagueMessages(root, sender, target); }
    // The assertion covers the delivery of the frame, not the fate of its body:
    // HostileBodiesReachNobody comes through here too and expects true for bodies that are
    // dropped. Whether a handler took the body shows only in the log.
    void receive(qint32 op, SerObjectPtr body) { ASSERT_TRUE(prototest::receiveFrame(root, op, std::move(body))); }
    // Takes a plain reference because the chained builder calls yield a reference to the
    // temporary, which lives until the full call has ended.
    void receive(qint32 op, SequenceBuilder& body) { receive(op, SerObjectPtr(body.build())); }
    static QByteArray frame(qint32 op, SequenceBuilder& body) { return TKXGONETUtils::crt_Msg(0, op, body.build()); }
    // Builds a frame whose body is a bare string instead of a sequence, the form of requests 3519,
    // 3521 and 3523.
    static QByteArray text(qint32 op, const char* v) {
        return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERStringObject>(QString::fromLatin1(v)));
    }
    prototest::Host host;
    prototest::Sender sender;
    RecordingLeagueTarget target;
    TKXGONETTransActionRoot root{host};
    TKXZKJSCntSender send{root};
};

}  // namespace

// The calls and the expected frames are two parallel lists matched by index, so a request added to
// one needs its frame at the same place in the other.
TEST_F(LeagueMessagesTest, RequestsAreFramedAsTheTablesSay) {
    EXPECT_TRUE(send.dSnd_JSPSCnt_Create(1, "all"));
    // The braces fill root id, level id, ended and deleted in that order. The values false and
    // true differ so that a swap of the two flags changes the frame.
    EXPECT_TRUE(send.dSnd_JSPSCnt_Del({"R", "", false, true}));
    EXPECT_TRUE(send.dSnd_JSPSCnt_StgMng("R", "L", 2));
    EXPECT_TRUE(send.dSnd_JSPSCnt_GMActive("R", "L", 0));
    EXPECT_TRUE(send.dSnd_JSCnt_UpdInfo("R", "L", "a", "s", "l"));
    EXPECT_TRUE(send.dSnd_JSPSCnt_VtIfLst("R", "L"));
    EXPECT_TRUE(send.dSnd_JSPSCnt_VtIfOpe({"R", "L", 4, "late", {"g1", "g2"}}));
    // With no ids, the request still carries an empty sequence as its fifth field; leaving the
    // field out would change the layout, and the reply side drops such a body.
    EXPECT_TRUE(send.dSnd_JSPSCnt_VtIfOpe({"R", "L", 5, "", {}}));
    EXPECT_TRUE(send.dSnd_JSCnt_UsPtpInfo(false, "Ann"));
    EXPECT_TRUE(send.dSnd_JSCnt_UpdUsPtpInfo(true, "a", "L"));
    EXPECT_TRUE(send.dSnd_JSPSCnt_AppPt("R"));
    EXPECT_TRUE(send.dSnd_JSPSCnt_RdyGm("L"));
    EXPECT_TRUE(send.dSnd_JSPSCnt_CnclRdyGm("L"));
    EXPECT_TRUE(send.dSnd_JSGrpCnt_Create(0, "all"));
    EXPECT_TRUE(send.dSnd_JSGRPCnt_Del({"R", "L", false, false}));
    EXPECT_TRUE(send.dSnd_JSGRPCnt_StgMng("R", "L", 1));
    EXPECT_TRUE(send.dSnd_JSGRPCnt_VtIfLst("R", "L"));
    EXPECT_TRUE(send.dSnd_JsCtGrpVt_ClrUsVtInfo("L", "V"));
    EXPECT_TRUE(send.dSnd_JSGRPCnt_VtIfOpe({"R", "L", 6, "n", {"V"}}));
    EXPECT_TRUE(send.dSnd_GrpCnt_AppJSPtp("R", "L", 401, 7));
    EXPECT_TRUE(send.dSnd_GrpCnt_AppUsVtp("R", "L", 401, 7, {"a", "b"}));
    // Listed in the order of the calls, not by number, which is why 3595 stands between 3517 and
    // 3519.
    const QList<QByteArray> expected{
        frame(3503, SequenceBuilder().integer(1).string("all")),
        frame(3505, SequenceBuilder().string("R").string("").boolean(false).boolean(true)),
        frame(3507, SequenceBuilder().string("R").string("L").integer(2)),
        frame(3509, SequenceBuilder().string("R").string("L").integer(0)),
        frame(3511, SequenceBuilder().string("R").string("L").string("a").string("s").string("l")),
        frame(3513, SequenceBuilder().string("R").string("L")),
        frame(3515, SequenceBuilder().string("R").string("L").integer(4).string("late").sequence(
                        SequenceBuilder().string("g1").string("g2"))),
        frame(3515, SequenceBuilder().string("R").string("L").integer(5).string("").sequence(SequenceBuilder())),
        frame(3517, SequenceBuilder().boolean(false).string("Ann")),
        frame(3595, SequenceBuilder().boolean(true).string("a").string("L")),
        text(3519, "R"),
        text(3521, "L"),
        text(3523, "L"),
        frame(3525, SequenceBuilder().integer(0).string("all")),
        frame(3527, SequenceBuilder().string("R").string("L").boolean(false).boolean(false)),
        frame(3529, SequenceBuilder().string("R").string("L").integer(1)),
        frame(3531, SequenceBuilder().string("R").string("L")),
        frame(3533, SequenceBuilder().string("L").string("V")),
        frame(3535,
              SequenceBuilder().string("R").string("L").integer(6).string("n").sequence(SequenceBuilder().string("V"))),
        frame(3543, SequenceBuilder().string("R").string("L").integer(401).integer(7)),
        frame(3547, SequenceBuilder().string("R").string("L").integer(401).integer(7).sequence(
                        SequenceBuilder().string("a").string("b"))),
    };
    // Fatal because the loop indexes both lists by the size of the expected one; a missing frame
    // would otherwise be read past the end.
    ASSERT_EQ(sender.frames.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(sender.frames[i], expected[i]) << "request " << i;
}

// Uses values just past the edge: stage code 2 is sent in the test above and 3 is refused here, -1
// lies below the lower end, and the active code stops short of 2.
TEST_F(LeagueMessagesTest, CodesOutsideTheirRangesAreNotSent) {
    EXPECT_FALSE(send.dSnd_JSPSCnt_Create(3, "all"));
    EXPECT_FALSE(send.dSnd_JSPSCnt_StgMng("R", "L", 3));
    EXPECT_FALSE(send.dSnd_JSPSCnt_GMActive("R", "L", 2));
    EXPECT_FALSE(send.dSnd_JSGRPCnt_StgMng("R", "L", -1));
    // A false result alone would not show that the frame was held back, so the sender is checked
    // as well.
    EXPECT_TRUE(sender.frames.isEmpty());
}

// One well-formed body for each reply. The lines appear in the order of these calls, so a new
// reply needs its line at the matching place in the expected list.
TEST_F(LeagueMessagesTest, RepliesReachTheirReceivers) {
    receive(3561,
            SequenceBuilder().string(kRoot).string("all").string("stage").boolean(false).sequence(SequenceBuilder()));
    receive(3506, SequenceBuilder().string("R").string("").boolean(true).boolean(false));
    receive(3508, SequenceBuilder().string("R").string("L").integer(2));
    receive(3510, SequenceBuilder().string("R").string("L").integer(1));
    receive(3512, SequenceBuilder().string("R").string("L").string("a").string("s").string("l"));
    // Two levels of nesting: the third field is the list, and each element of it is a sequence of
    // its own, here the one row made by pairing().
    receive(3514, SequenceBuilder().string("R").string("L").sequence(
                      SequenceBuilder().sequence(pairing("g1", "Ann", "Bob"))));
    receive(3516, SequenceBuilder().string("R").string("L").integer(5).string("").sequence(SequenceBuilder()));
    receive(3518, SequenceBuilder().string("a").string("Ann").sequence(SequenceBuilder()));
    // Names both root and level, although request 3519 carried only the root.
    receive(3520, SequenceBuilder().string("R").string("L"));
    // The body is the level id as a bare string; the same id wrapped in a sequence is dropped, as
    // the last test shows.
    receive(3522, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("L")));
    receive(3524, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("L")));
    receive(3562, SequenceBuilder().sequence(contestframes::gameOf(kLevel, "G7")));
    receive(3563, SequenceBuilder().string("R").string("L").boolean(true).sequence(SequenceBuilder().string("G7")));
    // Result 3 is the highest one accepted; the last test sends 0 and 4 to mark both ends of the
    // range.
    receive(3583, SequenceBuilder().string("L").string("G7").integer(3).integer(12));
    // A refusal bears the number of its request plus 1000, so 4519 answers 3519. These three name
    // the root or level they concern and have receivers of their own.
    receive(4519, SequenceBuilder().string("R").integer(15001));
    receive(4521, SequenceBuilder().string("L").integer(15002));
    receive(4523, SequenceBuilder().string("L").integer(15003));
    // These refusals carry only a number, so they share dRec_JSCnt_MngError, which is told the
    // operation number.
    receive(4513, std::make_unique<TKXGONETSERIntegerObject>(15004));
    receive(4529, std::make_unique<TKXGONETSERIntegerObject>(15005));
    receive(
        3566,
        SequenceBuilder().string("1~x~1~2~2024~1~D").string("").string("").boolean(true).sequence(SequenceBuilder()));
    receive(3528, SequenceBuilder().string("R").string("L").boolean(false).boolean(false));
    receive(3530, SequenceBuilder().string("R").string("L").integer(0));
    receive(3532, SequenceBuilder().string("R").string("L").sequence(SequenceBuilder()));
    receive(3534,
            SequenceBuilder().string("L").string("V").sequence(SequenceBuilder().sequence(pairing("g2", "Cy", "Di"))));
    receive(3536,
            SequenceBuilder().string("R").string("L").integer(6).string("n").sequence(SequenceBuilder().string("V")));
    receive(3567, SequenceBuilder().string("L").string("V").integer(3).integer(1).string("2:1"));
    receive(3584, SequenceBuilder().string("R").string("L").string("V").integer(2).string("1:2"));
    receive(3544, SequenceBuilder().string("R").string("L").integer(401).integer(7));
    receive(3548,
            SequenceBuilder().string("R").string("L").integer(401).integer(7).sequence(SequenceBuilder().string("a")));
    // These numbers must pass without a receiver call and without an error. The log is compared
    // whole, so a single extra line from them would fail the test.
    for (const qint32 ignored : {3542, 3546, 4522, 4541}) receive(ignored, SequenceBuilder().integer(9));
    // Compared as a whole list, so a missing, doubled or misplaced call fails as surely as a wrong
    // value.
    EXPECT_EQ(target.log, QStringList({
                              QString("ps-league ") + kRoot + " 1 all stage 0 0",
                              "ps-del R  1 0",
                              "ps-stage R L 2",
                              "ps-active R L 1",
                              "info R L a s l",
                              "ps-table R L g1:Ann-Bob",
                              "ps-ope R L 5  ",
                              "standings a Ann 0",
                              "applied R L",
                              "ready L",
                              "unready L",
                              "games G7",
                              "games-gone R L 1 G7",
                              "self-change L G7 3 12",
                              "apply-refused R 15001",
                              "ready-refused L 15002",
                              "unready-refused L 15003",
                              "refused 4513 15004",
                              "refused 4529 15005",
                              "team-league 1~x~1~2~2024~1~D 0",
                              "team-del R L 0 0",
                              "team-stage R L 0",
                              "team-table R L 0",
                              "team-games L V 1",
                              "team-ope R L 6 n V",
                              "team-result L V 3 1 2:1",
                              "team-decided R L V 2 1:2",
                              "branch-entered R L 401 7",
                              "members R L 401 7 a",
                          }));
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join('|').toStdString();
}

// Each body breaks one rule of its table: a code out of range, a list that
// is no list, an element of another kind, a missing field, a bad record.
TEST_F(LeagueMessagesTest, HostileBodiesReachNobody) {
    // Holds the builder by value, since the temporaries the bodies are written from are gone by
    // the time the loop sends them.
    struct Case {
        qint32 op;
        SequenceBuilder body;
    };
    std::vector<Case> cases;
    // Binds to the temporary at the end of a builder chain and moves its content into the list
    // before the statement ends.
    const auto add = [&cases](qint32 op, SequenceBuilder& b) { cases.push_back({op, std::move(b)}); };
    // The rows vary one thing from a body that the test above delivers. Here 3 is one past the
    // accepted stage code 2.
    add(3508, SequenceBuilder().string("R").string("L").integer(3));
    add(3508, SequenceBuilder().string("R").string("L").integer(-1));
    add(3510, SequenceBuilder().string("R").string("L").integer(2));
    add(3530, SequenceBuilder().string("R").string("L").integer(7));
    add(3583, SequenceBuilder().string("L").string("G").integer(0).integer(12));
    add(3583, SequenceBuilder().string("L").string("G").integer(4).integer(12));
    // A record text that cannot be split into its parts must drop the reply, even with the rest of
    // the body in order.
    add(3561, SequenceBuilder().string("nonsense").string("").string("").boolean(false).sequence(SequenceBuilder()));
    // A number stands where the list of levels belongs; the next case has the list, but with a
    // number as its element.
    add(3561, SequenceBuilder().string(kRoot).string("").string("").boolean(false).integer(1));
    add(3561,
        SequenceBuilder().string(kRoot).string("").string("").boolean(false).sequence(SequenceBuilder().integer(1)));
    add(3514, SequenceBuilder().string("R").string("L").sequence(SequenceBuilder().string("row")));
    add(3516, SequenceBuilder().string("R").string("L").integer(4).string("").sequence(SequenceBuilder().integer(1)));
    // The id list is missing altogether, which differs from the empty list accepted above for the
    // same reply.
    add(3516, SequenceBuilder().string("R").string("L").integer(4).string(""));
    add(3506, SequenceBuilder().string("R").string("").boolean(true));
    add(3520, SequenceBuilder().string("R"));
    add(3562, SequenceBuilder().string("G"));
    add(3563, SequenceBuilder().string("R").string("L").boolean(true).string("G"));
    add(3548, SequenceBuilder().string("R").string("L").integer(1).integer(2).sequence(SequenceBuilder().integer(3)));
    // The text "3" is not turned into the number 3: the kind of a field counts, not only what it
    // says.
    add(3567, SequenceBuilder().string("L").string("V").string("3").integer(1).string(""));
    // A bare code is enough for 4513 but not for 4519, which must also name the league.
    add(4519, SequenceBuilder().integer(15001));
    // No check inside the loop names the case; if one gets through, its line in the log printed
    // below shows which receiver was reached.
    for (auto& c : cases) receive(c.op, c.body);
    receive(3522, SequenceBuilder().string("L"));
    // A bare string in place of the bare number that the 4513 and 4529 refusals carry.
    receive(4503, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("x")));
    EXPECT_TRUE(target.log.isEmpty()) << target.log.join('|').toStdString();
    // Dropped: nothing shown to the user either.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

}  // namespace league_messages_test
