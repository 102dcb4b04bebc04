/*
 * Checks group messages in both directions against one transaction root. Outgoing requests go
 * through TKXGroupSender or straight into do_SendTrs, and the tests inspect the bytes gathered in
 * sender.frames. Incoming bodies are put together with SequenceBuilder and fed to the root, whose
 * registered handlers call RecordingGroupTarget; it turns callbacks into text lines that are
 * compared with an expected list. Bodies that break a rule must leave that log empty, while lists
 * with some unusable records must still arrive without them. The fixture does the registration in
 * its constructor, so a test can send or receive at once.
 */
#include "GroupMessages.h"
#include "ProtocolFakes.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

namespace group_messages_test {

using net::SequenceBuilder;

namespace {

QString ids(const QStringList& list) { return list.join(','); }

// Writes one line per callback, led by a word that names the callback, so a whole run can be
// compared as one QStringList: a missing, repeated or reordered call changes the result. Changing
// a format here means changing the expected lines in the tests.
class RecordingGroupTarget final : public TKXGroupRecvTarget {
public:
    void dRec_GnGrp_InfoList(const TKXGrpInfoList& gplist) override { log << "groups " + groups(gplist); }
    // The type comes first and the entries follow: type 1 with one entry gives "pending 1
    // 12:u9:hi".
    void dRec_GnGrp_AppOrVteInfoList(qint32 type, const TKXGrpAppOrVteList& list) override {
        log << QStringLiteral("pending %1 ").arg(type) + entries(list);
    }
    // Both lists share the line, split by one space. An empty entry list therefore leaves two
    // spaces in a row, as in "lists 2  20:Moon:2:2".
    void dRec_GnGrp_ApVtGpClrList(qint32 type, const TKXGrpAppOrVteList& list, const TKXGrpInfoList& gplist) override {
        log << QStringLiteral("lists %1 ").arg(type) + entries(list) + " " + groups(gplist);
    }
    void dRec_GnGrp_SfInfo(bool isnew, qint32 gid, const QString& name, const QString& fund, const QString& fundmng,
                           const TKXGrpUnitList& units, const TKXGrpUserList& users) override {
        // Units and members are flattened first, as colon-separated fields, so that the log line
        // below can join them with commas. Of the gunit_cnt_jsmap only the size is kept; a unit
        // reads "3:Go A:u7:2:0:1", where the last 1 is that size.
        QStringList u, m;
        for (const auto& unit : units)
            u << QStringLiteral("%1:%2:%3:%4:%5:%6")
                     .arg(unit->gunit_id)
                     .arg(unit->gunit_name, unit->gunit_mngusid)
                     .arg(unit->gunit_level)
                     .arg(unit->gunit_chstype)
                     .arg(unit->gunit_cnt_jsmap.size());
        // The final field is guser_acgrpct written as 1 or 0, which makes the default for a record
        // without the ninth item visible: such a member ends in 1.
        for (const auto& user : users)
            m << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(user->guser_id, user->guser_name)
                     .arg(user->guser_gunit)
                     .arg(user->guser_type)
                     .arg(prototest::yes(user->guser_acgrpct));
        // The flag selects the leading word, so the tests can tell the two opcodes that share this
        // callback apart: 114 logs "own" and 2212 logs "joined". Empty parts still take their
        // separator, which is why a group without manager, units and members ends in three spaces.
        log << QStringList{isnew ? "joined" : "own",
                           QString::number(gid),
                           name,
                           fund,
                           fundmng,
                           u.join(','),
                           m.join(',')}
                   .join(' ');
    }
    void dRec_GnGrp_NewAppInfo(const QString& usid, const QString& nick, const QString& note) override {
        log << "apply " + usid + " " + nick + " " + note;
    }
    void dRec_GnGrp_NewVteInfo(qint32 gid, const QString& note) override {
        log << QStringLiteral("invited %1 ").arg(gid) + note;
    }
    // Only id, branch and type are logged, so a wrong nick or score in a new member would not show
    // up here.
    void dRec_GnGrp_NewPeopleCmIn(const KXUsGrp_GUser& u) override {
        log << QStringLiteral("member %1 %2 %3").arg(u.guser_id).arg(u.guser_gunit).arg(u.guser_type);
    }
    void dRec_GnGrp_CrtNewBranch(const KXUsGrp_GUnit& b) override {
        log << QStringLiteral("branch %1 %2").arg(b.gunit_id).arg(b.gunit_name);
    }
    void dRec_GnGrp_DelBranch(qint32 id) override { log << QStringLiteral("delbranch %1").arg(id); }
    void dRec_GnGrp_RenBchName(qint32 id, const QString& name) override {
        log << QStringLiteral("rename %1 ").arg(id) + name;
    }
    void dRec_GnGrp_AsOrRvkBchMng(qint32 id, const QString& usid) override {
        log << QStringLiteral("bchmng %1 ").arg(id) + usid;
    }
    void dRec_GnGrp_MvUserToBranch(qint32 src, qint32 dst, const QStringList& list) override {
        log << QStringLiteral("move %1 %2 ").arg(src).arg(dst) + ids(list);
    }
    void dRec_GnGrp_AsDpMng(const QStringList& list) override { log << "deputy " + ids(list); }
    void dRec_GnGrp_RvkDpMng(const QStringList& list) override { log << "undeputy " + ids(list); }
    void dRec_GnGrp_TickOffUser(const QStringList& list) override { log << "removed " + ids(list); }
    void dRec_GnGrp_UserLeave(const QString& usid) override { log << "left " + usid; }
    // The operation is logged as its enum number, which ties the expected lines to the order of
    // TKXGrpOpe: inserting a value before an existing one shifts them.
    void dRec_GnGrp_Err(TKXGrpOpe ope, qint32 code) override {
        log << QStringLiteral("error %1 %2").arg(int(ope)).arg(code);
    }
    // Public because the tests read it directly and the loop over refused bodies clears it between
    // cases.
    QStringList log;

private:
    // Of zkgrp_chmplist only the length is written, so "20:Moon:2:2" means image index 2 and two
    // list items.
    static QString groups(const TKXGrpInfoList& list) {
        QStringList out;
        for (const auto& g : list)
            out << QStringLiteral("%1:%2:%3:%4")
                       .arg(g->zkgrp_id)
                       .arg(g->zkgrp_name)
                       .arg(g->zkgrp_imgidx)
                       .arg(g->zkgrp_chmplist.size());
        return out.join(',');
    }
    // Picks the group id, user id and description; the other texts of an entry are not checked by
    // these tests.
    static QString entries(const TKXGrpAppOrVteList& list) {
        QStringList out;
        for (const auto& e : list)
            out << QStringLiteral("%1:%2:").arg(e->zkapvt_gp_id).arg(e->zkapvt_user_id) + e->zkapvt_ope_desc;
        return out.join(',');
    }
};

// A member record of eight items, or nine with the contest flag.
SequenceBuilder member(const char* id, qint32 branch, qint32 role, std::optional<bool> contests = std::nullopt) {
    // The nick is derived from the id, so a mix-up of the two fields shows in the log: u7 must
    // come out as "u7:nick-u7".
    SequenceBuilder m;
    m.string(id)
        .string(QStringLiteral("nick-") + id)
        .integer(branch)
        .integer(role)
        .integer(0)
        .integer(1500)
        .integer(1200)
        .integer(900);
    // The ninth item is appended only when a value is given. Leaving it out and passing false are
    // different inputs: the first logs 1, the second 0.
    if (contests) m.boolean(*contests);
    return m;
}

// Seven items, the last being a nested list with one id. The contest text is the only part that
// varies, and branch() uses both an empty and a filled one.
SequenceBuilder registration(const char* contest) {
    SequenceBuilder r;
    r.string("2~0~a").string(contest).integer(0).integer(0).integer(0).integer(0).sequence(
        SequenceBuilder().string("u7"));
    return r;
}

// Builds a full record of seven items: a single registration with an empty contest in sixth place,
// then a list holding one registration for "k1". The tests expect a map size of 1 from this pair,
// not 2. Level 2 and type 0 are fixed, hence the ":2:0:1" at the end of such units in the log.
SequenceBuilder branch(qint32 id, const char* name, const char* mng) {
    SequenceBuilder b;
    b.integer(id)
        .string(name)
        .string(mng)
        .integer(2)
        .integer(0)
        .sequence(registration(""))
        .sequence(SequenceBuilder().sequence(registration("k1")));
    return b;
}

class GroupMessagesTest : public ::testing::Test {
protected:
    // Runs after all members exist, so root, sender and target can be handed over by reference.
    GroupMessagesTest() { registerGroupMessages(root, sender, target); }
    // The forwarding reference accepts temporaries as well as the result of a builder chain.
    // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails; the
    // test itself goes on, and the missing log line then shows up as well.
    template <typename Builder>
    void receive(qint32 op, Builder&& body) {
        ASSERT_TRUE(prototest::receiveFrame(root, op, body.build()));
    }
    // For bodies that are one bare value instead of a sequence, such as the deleted branch id of
    // 2206 or the leaver's id of 2234.
    void receiveValue(qint32 op, SerObjectPtr body) { ASSERT_TRUE(prototest::receiveFrame(root, op, std::move(body))); }
    // The lists and the own group come as message type 2.
    template <typename Builder>
    void receiveList(qint32 op, Builder&& body) {
        // Skips the frame helper and hands a decoded message straight to the root, because the
        // type has to be chosen here. The decode check comes first so that a malformed body is
        // reported as such and not as a silent handler.
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(2, op, body.build()));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    prototest::Host host;
    prototest::Sender sender;
    RecordingGroupTarget target;
    // Declared after host, which it needs at construction, and after sender and target. Members
    // are destroyed in reverse order, so those three outlive the root.
    TKXGONETTransActionRoot root{host};
    // The two callbacks supply the own user id and own group id. They reappear in the frames: "u2"
    // is the body of the leave request, and 12 is the first item when an application is answered.
    TKXGroupSender send{root, [] { return QStringLiteral("u2"); }, [] { return qint32(12); }};
};

}  // namespace

// The expected bytes are nested tag, four-byte length and value, behind a four-byte length of the
// rest. For the first frame the body is 7 + 9 + 9 = 25 bytes (0x19); with its own 5-byte header
// that makes 30, and 9 + 14 + 30 + 5 = 58 (0x3A). Adding the outer header gives 63 (0x3F). A
// changed item thus alters several lengths at once.
TEST_F(GroupMessagesTest, RequestsAreTheFramesOfTheTable) {
    EXPECT_TRUE(send.dSnd_GnGrp_CrtNewBranch("Go", 0, 2));
    EXPECT_TRUE(send.dSnd_GnGrp_MvUserToBranch(3, 0, {"u7"}));
    EXPECT_TRUE(send.dSnd_GnGrp_AsDpMng({"u7", "u8"}));
    EXPECT_TRUE(send.dSnd_GnGrp_ToOpeRecOrJctApp("u7", true));
    EXPECT_TRUE(send.dSnd_GnGrp_UserLeave());
    EXPECT_TRUE(send.dSnd_GnGrp_ReqApVtClrLst());
    // Must stop the test on failure, since the checks below index frames 0 to 5, in the order of
    // the calls above.
    ASSERT_EQ(sender.frames.size(), 6);
    // Head [2201], body [S "Go", I 0, I 2]: a Go branch of level 2.
    EXPECT_EQ(sender.frames[0].toHex(),
              QByteArray::fromHex("0000003F 30 0000003A 0200000004 00000000 30 00000009 0200000004 00000899"
                                  "30 00000019 0400000002 476F 0200000004 00000000 0200000004 00000002 0500000000")
                  .toHex());
    // Head [2215], body [I 3, I 0, [S "u7"]]: one member to the default branch.
    EXPECT_EQ(sender.frames[1].toHex(),
              QByteArray::fromHex("00000044 30 0000003F 0200000004 00000000 30 00000009 0200000004 000008A7"
                                  "30 0000001E 0200000004 00000003 0200000004 00000000 30 00000007 0400000002 7537"
                                  "0500000000")
                  .toHex());
    // Head [2218], body [S "u7", S "u8"]: one String per new deputy.
    EXPECT_EQ(sender.frames[2].toHex(),
              QByteArray::fromHex("00000034 30 0000002F 0200000004 00000000 30 00000009 0200000004 000008AA"
                                  "30 0000000E 0400000002 7537 0400000002 7538 0500000000")
                  .toHex());
    // Head [2214], body [I 12 (own group), S "u7", B true]: an application accepted.
    EXPECT_EQ(sender.frames[3].toHex(),
              QByteArray::fromHex("0000003C 30 00000037 0200000004 00000000 30 00000009 0200000004 000008A6"
                                  "30 00000016 0200000004 0000000C 0400000002 7537 0100000001 01 0500000000")
                  .toHex());
    // Head [2233], body the own id as a single String.
    EXPECT_EQ(sender.frames[4].toHex(),
              QByteArray::fromHex("00000028 30 00000023 0200000004 00000000 30 00000009 0200000004 000008B9"
                                  "0400000002 7532 0500000000")
                  .toHex());
    // Head [116], body the own id as a single String.
    EXPECT_EQ(sender.frames[5].toHex(),
              QByteArray::fromHex("00000028 30 00000023 0200000004 00000000 30 00000009 0200000004 00000074"
                                  "0400000002 7532 0500000000")
                  .toHex());
}

// Refusal means two things together: the call returns false and no frame leaves. The first four
// calls test the sender's own guard against empty id lists, the others the parameter checks
// reached through do_SendTrs.
TEST_F(GroupMessagesTest, SendersRefuseWhatTheTableDoesNotAllow) {
    EXPECT_FALSE(send.dSnd_GnGrp_MvUserToBranch(3, 0, {}));
    EXPECT_FALSE(send.dSnd_GnGrp_AsDpMng({}));
    EXPECT_FALSE(send.dSnd_GnGrp_RvkDpMng({}));
    EXPECT_FALSE(send.dSnd_GnGrp_TickOffUser({}));
    EXPECT_FALSE(root.do_SendTrs(2601, {"Go", "0"}));       // exactly three parameters
    EXPECT_FALSE(root.do_SendTrs(2601, {"Go", "x", "1"}));  // the game kind is a number
    EXPECT_FALSE(root.do_SendTrs(2603, {"12", "u2", "Ann"}));
    // One branch id is too few, and in the next call "b" cannot be read as a branch id even though
    // the count is right.
    EXPECT_FALSE(root.do_SendTrs(2607, {"3"}));
    EXPECT_FALSE(root.do_SendTrs(2607, {"3", "b", "u7"}));
    EXPECT_FALSE(root.do_SendTrs(2602, {}));
    // Has to stand before the accepted call below, which adds the first frame.
    EXPECT_TRUE(sender.frames.isEmpty());
    // The class itself, given the two branch ids only, sends an empty id list.
    EXPECT_TRUE(root.do_SendTrs(2607, {"3", "0"}));
    ASSERT_EQ(sender.frames.size(), 1);
    // An empty list is still written, as a sequence of length 0 before the closing item. That is
    // why dSnd_GnGrp_MvUserToBranch has to refuse an empty list itself: this layer would send it.
    EXPECT_TRUE(sender.frames[0].endsWith(QByteArray::fromHex("30 00000000 0500000000")));
}

TEST_F(GroupMessagesTest, AnswersReachTheMainWindow) {
    // The second branch record has too few items and comes out as "0:::0:0:0", so even its id 4 is
    // dropped in favour of the defaults. Member u1 lacks the ninth item and ends in 1, while u7
    // carries false and ends in 0.
    receiveList(114, SequenceBuilder()
                         .integer(12)
                         .string("Stars")
                         .string("5000")
                         .string("u1")
                         .sequence(SequenceBuilder()
                                       .sequence(branch(3, "Go A", "u7"))
                                       .sequence(SequenceBuilder().integer(4).string("short")))  // six items: defaults
                         .sequence(SequenceBuilder().sequence(member("u1", 0, 7)).sequence(member("u7", 3, 5, false))));
    // Same body shape as 114 under another opcode. Both lists must be present but may be empty.
    receive(2212, SequenceBuilder()
                      .integer(12)
                      .string("Stars")
                      .string("0")
                      .string("")
                      .sequence(SequenceBuilder())
                      .sequence(SequenceBuilder()));
    // This group record has eleven items with the image index last, giving "12:Stars:5:0"; it
    // carries no nested list, so the count is 0.
    receiveList(112, SequenceBuilder().sequence(SequenceBuilder()
                                                    .integer(12)
                                                    .string("Stars")
                                                    .string("n")
                                                    .string("u1")
                                                    .string("Ann")
                                                    .integer(3)
                                                    .integer(1)
                                                    .integer(0)
                                                    .integer(0)
                                                    .string("2024")
                                                    .integer(5)));
    receiveList(113, SequenceBuilder().integer(1).sequence(SequenceBuilder().sequence(
                         SequenceBuilder().integer(12).string("u9").string("Zed").string("hi").string("d"))));
    // Group records here are laid out differently from those of 112: nine items, with the image
    // index in eighth place and a nested list at the end. Its two entries give the final 2 in
    // "20:Moon:2:2".
    receive(117, SequenceBuilder()
                     .integer(2)
                     .sequence(SequenceBuilder())
                     .sequence(SequenceBuilder().sequence(
                         SequenceBuilder()
                             .integer(20)
                             .string("Moon")
                             .string("")
                             .string("u3")
                             .string("Cy")
                             .integer(9)
                             .string("2023")
                             .integer(2)
                             .sequence(SequenceBuilder()
                                           .sequence(SequenceBuilder().integer(0).integer(32).integer(1))
                                           .sequence(SequenceBuilder().integer(0).integer(41).integer(1))))));
    receive(2208, SequenceBuilder().integer(12).string("u9").string("Zed").string("let me in"));
    receive(2210, SequenceBuilder().integer(20).string("come"));
    receive(2213, member("u9", 0, 4));
    receive(2203, branch(5, "Chess", ""));
    // A branch record of six items is a branch with id 0 and no name.
    receive(2203,
            SequenceBuilder().integer(5).string("B").string("").integer(1).integer(0).sequence(SequenceBuilder()));
    // A plain integer, not a sequence with one item.
    receiveValue(2206, std::make_unique<TKXGONETSERIntegerObject>(5));
    receive(2229, SequenceBuilder().integer(3).string("Go B"));
    // An empty user id is passed on and logs "bchmng 3 " with nothing after it; a body that lacks
    // the item altogether is refused in the later test.
    receive(2226, SequenceBuilder().integer(3).string(""));
    // Source branch, target branch, then the ids in a nested list, whose order is kept. Branch 0
    // is valid here, unlike group id 0.
    receive(2217, SequenceBuilder().integer(0).integer(3).sequence(SequenceBuilder().string("u9").string("u8")));
    // For deputies and removed members the body itself is the list of ids, without a nested
    // sequence.
    receive(2220, SequenceBuilder().string("u7"));
    receive(2223, SequenceBuilder().string("u7").string("u8"));
    receive(2232, SequenceBuilder().string("u8"));
    receiveValue(2234, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("u9")));
    // Failure answers have opcodes of their own, and the opcode determines the operation: 2202
    // logs operation 0 and 2237 operation 8, each with the code from the body.
    receive(2202, SequenceBuilder().integer(13016));
    receive(2237, SequenceBuilder().integer(13020));
    // Comparing the complete log also proves that each answer above led to exactly one callback,
    // in the order received.
    EXPECT_EQ(target.log,
              QStringList({"own 12 Stars 5000 u1 3:Go A:u7:2:0:1,0:::0:0:0 u1:nick-u1:0:7:1,u7:nick-u7:3:5:0",
                           "joined 12 Stars 0   ",
                           "groups 12:Stars:5:0",
                           "pending 1 12:u9:hi",
                           "lists 2  20:Moon:2:2",
                           "apply u9 Zed let me in",
                           "invited 20 come",
                           "member u9 0 4",
                           "branch 5 Chess",
                           "branch 0 ",
                           "delbranch 5",
                           "rename 3 Go B",
                           "bchmng 3 ",
                           "move 0 3 u9,u8",
                           "deputy u7",
                           "undeputy u7,u8",
                           "removed u8",
                           "left u9",
                           "error 0 13016",
                           "error 8 13020"}))
        << target.log.join('|').toStdString();
    // The shortened branch records must count as usable input too, without an error reported to
    // the host.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join('|').toStdString();
}

namespace {

// Holds a function rather than a finished body, because a vector copies its elements from the
// initializer list, while a SerObjectPtr is handed on by move. The text is printed when the case
// fails.
struct HostileCase {
    const char* what;
    qint32 op;
    std::function<SerObjectPtr()> body;
};

// Two overloads are needed because a temporary, such as the one member() returns, cannot bind to a
// non-const lvalue reference.
SerObjectPtr seq(SequenceBuilder& b) { return b.build(); }
SerObjectPtr seq(SequenceBuilder&& b) { return b.build(); }

}  // namespace

// The cases pin down the accepted ranges: group ids must be above 0, branch ids must not be
// negative, user ids must not be empty, and pending types 3 and -1 are refused. Items of the wrong
// kind and missing items drop the message as a whole, with no partial callback.
TEST_F(GroupMessagesTest, HostileBodiesReachNobody) {
    const std::vector<HostileCase> cases = {
        {"own group of id 0", 114,
         [] {
             return seq(SequenceBuilder()
                            .integer(0)
                            .string("S")
                            .string("0")
                            .string("")
                            .sequence(SequenceBuilder())
                            .sequence(SequenceBuilder()));
         }},
        {"own group of a negative id", 2212,
         [] {
             // The id check has to hold for 2212 as well as for 114, and for negative values as
             // well as 0.
             return seq(SequenceBuilder()
                            .integer(-4)
                            .string("S")
                            .string("0")
                            .string("")
                            .sequence(SequenceBuilder())
                            .sequence(SequenceBuilder()));
         }},
        {"own group whose branches are no list", 114,
         [] {
             // The fifth item is a String where the branch list belongs; the member list after it
             // is correct, so only this one item can cause the refusal.
             return seq(SequenceBuilder().integer(12).string("S").string("0").string("").string("x").sequence(
                 SequenceBuilder()));
         }},
        {"own group without members", 114,
         [] {
             // Five items: the branch list is there, the member list is not. An empty member list
             // would have been accepted.
             return seq(SequenceBuilder().integer(12).string("S").string("0").string("").sequence(SequenceBuilder()));
         }},
        {"own group whose name is a number", 114,
         [] {
             // Everything but the name is valid, so a number must not be turned into text or
             // replaced by a default.
             return seq(SequenceBuilder()
                            .integer(12)
                            .integer(1)
                            .string("0")
                            .string("")
                            .sequence(SequenceBuilder())
                            .sequence(SequenceBuilder()));
         }},
        {"pending list of type 3", 113, [] { return seq(SequenceBuilder().integer(3).sequence(SequenceBuilder())); }},
        {"pending list of type -1", 117,
         [] { return seq(SequenceBuilder().integer(-1).sequence(SequenceBuilder()).sequence(SequenceBuilder())); }},
        {"pending list that is no list", 113, [] { return seq(SequenceBuilder().integer(1).string("x")); }},
        {"lists without the groups", 117, [] { return seq(SequenceBuilder().integer(1).sequence(SequenceBuilder())); }},
        {"group list that is one String", 112,
         [] { return SerObjectPtr(std::make_unique<TKXGONETSERStringObject>(QStringLiteral("x"))); }},
        {"deleted branch -1", 2206, [] { return SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(-1)); }},
        {"deleted branch as text", 2206,
         [] { return SerObjectPtr(std::make_unique<TKXGONETSERStringObject>(QStringLiteral("5"))); }},
        {"new branch as a single value", 2203,
         [] { return SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(5)); }},
        {"new member without id", 2213, [] { return seq(member("", 0, 4)); }},
        {"new member of branch -2", 2213, [] { return seq(member("u5", -2, 4)); }},
        {"application without applicant", 2208,
         [] { return seq(SequenceBuilder().integer(12).string("").string("Z").string("n")); }},
        {"application cut short", 2208, [] { return seq(SequenceBuilder().integer(12).string("u9").string("Z")); }},
        {"invitation from group 0", 2210, [] { return seq(SequenceBuilder().integer(0).string("n")); }},
        {"renamed branch -3", 2229, [] { return seq(SequenceBuilder().integer(-3).string("B")); }},
        {"branch manager without the user", 2226, [] { return seq(SequenceBuilder().integer(3)); }},
        {"move from branch -1", 2217,
         [] { return seq(SequenceBuilder().integer(-1).integer(0).sequence(SequenceBuilder().string("u"))); }},
        {"move of ids that are numbers", 2217,
         [] { return seq(SequenceBuilder().integer(1).integer(0).sequence(SequenceBuilder().integer(7))); }},
        {"move without ids", 2217, [] { return seq(SequenceBuilder().integer(1).integer(0)); }},
        {"deputies as one String", 2220,
         [] { return SerObjectPtr(std::make_unique<TKXGONETSERStringObject>(QStringLiteral("u7"))); }},
        {"removed ids that are numbers", 2232, [] { return seq(SequenceBuilder().string("u1").integer(2)); }},
        {"leaver with an empty id", 2234,
         [] { return SerObjectPtr(std::make_unique<TKXGONETSERStringObject>(QString())); }},
        {"leaver as a number", 2234, [] { return SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(7)); }},
        {"error with a text code", 2205, [] { return seq(SequenceBuilder().string("13016")); }},
        {"error without a code", 2231, [] { return seq(SequenceBuilder()); }},
    };
    for (const HostileCase& c : cases) {
        // The three list opcodes travel as type 2, the rest as type 1. Note that 117 belongs to
        // the second kind although it carries lists too.
        const qint32 type = (c.op == 112 || c.op == 113 || c.op == 114) ? 2 : 1;
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(type, c.op, c.body()));
        // Makes sure the body is well-formed on the wire, so that the empty log below is due to
        // the handler's checks and not to a failed decode.
        ASSERT_TRUE(msg.isDecoded()) << c.what;
        root.do_ReceiveTrs(msg);
        EXPECT_TRUE(target.log.isEmpty()) << c.what << ": " << target.log.join('|').toStdString();
        // Keeps one failing case from making the following ones fail with it, since EXPECT_TRUE
        // lets the loop continue.
        target.log.clear();
    }
}

// Groups and members without an id are skipped; every branch record reaches
// the group, whose model keeps its own default branch 0.
TEST_F(GroupMessagesTest, ListRecordsOfAnotherKindOrWithoutIdAreSkipped) {
    // The bare integer and the record with id 0 vanish, and the third still arrives. Having only
    // two items, it takes defaults for the rest: image index -1 and an empty list, hence
    // "7:Seven:-1:0".
    receiveList(112, SequenceBuilder()
                         .integer(4)
                         .sequence(SequenceBuilder().integer(0).string("none"))
                         .sequence(SequenceBuilder().integer(7).string("Seven")));
    // In the branch list only the String is dropped, so 0 and 4 both arrive. In the member list
    // the empty id and the bare integer are dropped, leaving u4. A bad record costs only itself
    // here, in contrast to the id lists of 2217 and 2232, where one number drops the message.
    receiveList(114,
                SequenceBuilder()
                    .integer(12)
                    .string("S")
                    .string("0")
                    .string("")
                    .sequence(SequenceBuilder().string("x").sequence(branch(0, "dft", "")).sequence(branch(4, "B", "")))
                    .sequence(SequenceBuilder().sequence(member("", 0, 4)).integer(3).sequence(member("u4", 4, 4))));
    EXPECT_EQ(target.log, QStringList({"groups 7:Seven:-1:0", "own 12 S 0  0:dft::2:0:1,4:B::2:0:1 u4:nick-u4:4:4:1"}))
        << target.log.join('|').toStdString();
}

}  // namespace group_messages_test
