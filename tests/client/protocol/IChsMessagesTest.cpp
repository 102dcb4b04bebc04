// International chess play messages and the handler's play receivers:
// golden frames of the senders, decoding into the handler and the rooms, and
// hostile frames that are dropped without calling anything.

#include "IChsPlayMessages.h"
#include "ProtocolFakes.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using ichess::KXIC_MOVPOS;
using ichess::TKXIChsGameRuleInfo;
using net::SequenceBuilder;

namespace {

QString pt(const QPoint& p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }
QString yes(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
QString rule(const TKXIChsGameRuleInfo& r) {
    return QStringLiteral("%1/%2/%3/%4/%5/%6")
        .arg(r.time_base).arg(r.time_step).arg(r.time_sec).arg(r.game_type).arg(r.regt_count).arg(r.stone_col);
}

// A play room that writes each call into the shared log.
class Room final : public TKXIChsPlayRoomTarget {
public:
    Room(QStringList& log, qint32 num, qint32 type, qint32 chess = 2) : log_(log), num_(num), type_(type), chess_(chess) {}
    qint32 get_RoomNum() const override { return num_; }
    qint32 get_RoomType() const override { return type_; }
    qint32 get_ChessType() const override { return chess_; }
    QString get_UserRoom() const override { return owner; }
    QString get_UserChallenger() const override { return challenger; }
    void set_UserChallenger(const QString& usid) override { challenger = usid; note("challenger " + usid); }
    void add_Mainuser(const TKXGoUserInfo* o, const TKXGoUserInfo* c) override {
        owner = o ? o->user_id : QString();
        challenger = c ? c->user_id : QString();
        note("add_Mainuser " + owner + " " + challenger);
    }
    void set_RMUserOwner(const TKXGoUserInfo* o) override { owner = o ? o->user_id : QString(); note("owner " + owner); }
    TKXIChsGameRuleInfo& GM_RuleInfo() override { return rule_; }
    void set_GmRule(const TKXIChsGameRuleInfo& r) override { rule_.set_Rule(&r); note("set_GmRule " + rule(r)); }
    bool can_GmStart() const override { return !owner.isEmpty() && !challenger.isEmpty(); }
    bool Is_InGaming() const override { return gaming; }
    bool is_InPlyGming() const override { return playing; }
    void set_IsRmGming(bool v) override { note("set_IsRmGming " + yes(v)); }
    void set_ModeWait() override { note("set_ModeWait"); }
    void set_ModeConsult() override { note("set_ModeConsult"); }
    void set_RMType_GMPlay() override { note("set_RMType_GMPlay"); }
    void set_GmStart() override { note("set_GmStart"); }
    void set_GmConsultFalse(bool b) override { note("set_GmConsultFalse " + yes(b)); }
    void set_RdyBtns(bool a, bool b, bool c) override { note("set_RdyBtns " + yes(a) + yes(b) + yes(c)); }
    void doGm_HeartBeat(bool on) override { note("doGm_HeartBeat " + yes(on)); }
    void add_GameInfo(const QString& t) override { note("add_GameInfo " + t); }
    QString get_LastGmQPInfo() const override { return QStringLiteral("record of %1").arg(num_); }
    void doself_Surrender() override { note("doself_Surrender"); }
    void add_userList(const QStringList& l) override { note("add_userList " + l.join(',')); }
    void doself_GoStone(const QPoint& s, const QPoint& d, qint32 pw, qint32 rst) override {
        note(QStringLiteral("doself_GoStone %1 %2 %3 %4").arg(pt(s), pt(d)).arg(pw).arg(rst));
    }
    void doother_GoStone(const QString& usid, const QPoint& s, const QPoint& d, qint32 t, qint32 pw) override {
        note(QStringLiteral("doother_GoStone %1 %2 %3 %4 %5").arg(usid, pt(s), pt(d)).arg(t).arg(pw));
    }
    void do_RecRegApp(const QString& u) override { note("do_RecRegApp " + u); }
    void do_RecRegRsp(bool g, const QString& u) override { note("do_RecRegRsp " + yes(g) + " " + u); }
    void do_RecStdOffApp(const QString& u) override { note("do_RecStdOffApp " + u); }
    void do_RecStdOffRsp(bool g, const QString& u) override { note("do_RecStdOffRsp " + yes(g) + " " + u); }
    void do_RecGmOverRst(const QString& u, const QString& r) override { note("do_RecGmOverRst " + u + " " + r); }
    void ini_RmInfo_BegLkOn(const QString& w, const QString& b, const TKXIChsGameRuleInfo& r) override {
        note("ini_RmInfo_BegLkOn " + w + " " + b + " " + rule(r));
    }
    void ini_RmInfo_SAT(const TKXIChsGameRuleInfo& r, const QList<KXIC_MOVPOS>& m, const QStringList& u,
                        const QString& o, const QString& rv, const QString& wn, const QString& bn, qint32 wl, qint32 bl,
                        bool ow, qint32 ot, qint32 rt) override {
        note(QStringLiteral("ini_RmInfo_SAT %1 moves=%2 users=%3 %4 %5 %6 %7 %8 %9 ")
                 .arg(rule(r)).arg(m.size()).arg(u.join(','), o, rv, wn, bn).arg(wl).arg(bl) +
             yes(ow) + QStringLiteral(" %1 %2").arg(ot).arg(rt));
    }
    void ini_RmInfo_OVR(const TKXIChsGameRuleInfo& r, const QList<KXIC_MOVPOS>& m, const QStringList&, const QString&,
                        const QString&, qint32, qint32, const QString& ovrst, const QString& o) override {
        note(QStringLiteral("ini_RmInfo_OVR %1 moves=%2 %3 %4").arg(rule(r)).arg(m.size()).arg(ovrst, o));
    }
    void dotm_ReCCmBackToGmSelf(qint32 w, qint32 b, const QString& o, const QString& r, bool ob, qint32 rg, qint32 sd,
                                const TKXIChsGameRuleInfo& gr, const QList<KXIC_MOVPOS>& m,
                                const QStringList& u) override {
        note(QStringLiteral("dotm_ReCCmBackToGmSelf %1 %2 %3 %4 ").arg(w).arg(b).arg(o, r) + yes(ob) +
             QStringLiteral(" %1 %2 %3 %4 %5").arg(rg).arg(sd).arg(rule(gr)).arg(m.size()).arg(u.join(',')));
    }
    void dotm_ReCCmBackToGmOther(const QString& u, bool io, bool ow, qint32 w, qint32 b) override {
        note("dotm_ReCCmBackToGmOther " + u + " " + yes(io) + yes(ow) + QStringLiteral(" %1 %2").arg(w).arg(b));
    }
    void dotrs_SOneDisConnect(const QString& u, const QString& n) override { note("dotrs_SOneDisConnect " + u + " " + n); }
    void dotm_gmtmoverflow(const QString& u, const QString& n) override { note("dotm_gmtmoverflow " + u + " " + n); }
    void dotm_gmfail() override { note("dotm_gmfail"); }
    void add_ChatMsg(const QString& html) override { note("add_ChatMsg " + html); }
    void rec_UsScmDgm(const TKXOrvanSmcDgm& d) override { note("rec_UsScmDgm " + d.sdgm_note); }

    QString owner, challenger;
    bool gaming = false;
    bool playing = false;

private:
    void note(const QString& call) { log_ << QStringLiteral("room%1.").arg(num_) + call; }
    QStringList& log_;
    qint32 num_, type_, chess_;
    TKXIChsGameRuleInfo rule_;
};

// The main window: rooms on tabs from index 2, users of the hall, dialogs
// answered from preset results.
class Host final : public TKXIChsHandlerHost, public TKXGameApplyTarget {
public:
    explicit Host(QStringList& log) : log_(log) {
        for (const char* id : {"me", "bob", "ann"}) {
            TKXGoUserInfo& u = users[QLatin1String(id)];
            u.user_id = QLatin1String(id);
            u.user_nickname = QLatin1String(id) + QStringLiteral("昵称");
        }
    }
    Room& addRoom(qint32 num, qint32 type, qint32 chess = 2) {
        tabs.push_back(std::make_unique<Room>(log_, num, type, chess));
        return *tabs.back();
    }
    int tabCount() const override { return int(tabs.size()) + 2; }
    TKXIChsPlayRoomTarget* playRoomOnTab(int index) const override {
        return index >= 2 && index - 2 < int(tabs.size()) ? tabs[size_t(index - 2)].get() : nullptr;
    }
    TKXIChsPlayRoomTarget* get_RoomFrame(qint32 roomid) const override {
        for (const auto& r : tabs)
            if (r->get_RoomNum() == roomid) return r.get();
        return nullptr;
    }
    TKXIChsPlayRoomTarget* openPlayRoom(qint32 roomid) override {
        note(QStringLiteral("openPlayRoom %1").arg(roomid));
        return &addRoom(roomid, 2);
    }
    bool can_OpenNewRoom() override { return canOpen; }
    void dts_SndExtRmMsg(qint32 roomid) override { note(QStringLiteral("dts_SndExtRmMsg %1").arg(roomid)); }
    QString localUserId() const override { return QStringLiteral("me"); }
    bool isMainWindowVisible() const override { return visible; }
    bool& USIs_GmApping() override { return apping; }
    bool& USIs_GmRsting() override { return rsting; }
    bool& UsIs_GmPlying() override { return plying; }
    bool invitationsOn() const override { return true; }
    qint32 get_RandomInt(qint32) override { return random; }
    bool user_IsInPS(const QString& usid) const override { return blocked.contains(usid); }
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override {
        const auto it = users.find(usid);
        return it == users.end() ? nullptr : &it->second;
    }
    void add_HallInfo(const QString& html, bool) override { note("add_HallInfo " + html); }
    void auto_AppGmStop() override { note("auto_AppGmStop"); }
    void auto_AppGmContinue() override { note("auto_AppGmContinue"); }
    void dts_NmGmRdyOrCnl(qint32 c, bool r, bool n) override { note(QStringLiteral("dts_NmGmRdyOrCnl %1 ").arg(c) + yes(r) + yes(n)); }
    void do_CnlDBScrCnt_IC() override { note("do_CnlDBScrCnt_IC"); }
    void do_SendUsCmd(const QString& u, const QString& c) override { note("do_SendUsCmd " + u + " " + c); }
    void do_ReceiveUsCmd(const QString& u, const QString& c) override { note("do_ReceiveUsCmd " + u + " " + c); }
    void Show_KXFMsgDlg(const QString& t) override { note("Show_KXFMsgDlg " + t); }
    QString get_ShowChatMsg_New(const QString& u, const QString& m, qint32) const override { return u + ":" + m; }
    int showInvitation(const QString& u, const QString&) override { note("showInvitation " + u); return invitationAnswer; }
    qint32 chooseGameKind(const QString& n, qint32) override { note("chooseGameKind " + n); return 1; }
    int showConsultDlg(bool first, const TKXIChsGameRuleInfo* r, qint32, const TKXGoUserInfo*, const TKXGoUserInfo*,
                       const TKXGoUserInfo*, TKXIChsGameRuleInfo& out) override {
        note("showConsultDlg " + yes(first) + " " + (r ? rule(*r) : QString()));
        out = consultRule;
        return consultAnswer;
    }
    int askQuestion(const QString& caption, const QString& text) override {
        note("askQuestion " + caption + " " + text);
        return questionAnswer;
    }
    QString get_GMApplyWebStr(const TKXGoUserInfo&) const override { return QString(); }

    std::vector<std::unique_ptr<Room>> tabs;
    std::map<QString, TKXGoUserInfo> users;
    QStringList blocked;
    bool canOpen = true, visible = true, apping = false, rsting = false, plying = false;
    qint32 random = 0;
    int invitationAnswer = 1, consultAnswer = 1, questionAnswer = 1;
    TKXIChsGameRuleInfo consultRule;

private:
    void note(const QString& call) { log_ << "host." + call; }
    QStringList& log_;
};

class IChsMessagesTest : public ::testing::Test {
protected:
    IChsMessagesTest() : hostTarget(log), handler(root, sender, hostTarget, texts) {
        handler.setHost(&hostTarget);
        registerIChsHallMessages(root, handler);
        texts.set(QStringLiteral("MSG_CHGERREFUSE"), QStringLiteral("拒绝了"));
        texts.set(QStringLiteral("MSG_REGM"), QStringLiteral("再来一局"));
        texts.set(QStringLiteral("MSG_REGM_BWTRS"), QStringLiteral("交换颜色"));
        texts.set(QStringLiteral("USPOS_GMRMNMICHS"), QStringLiteral("号房间"));
    }
    void receive(qint32 type, qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    void receive(qint32 type, qint32 op, SequenceBuilder& body) { receive(type, op, SerObjectPtr(body.build())); }
    void receive(qint32 type, qint32 op, SequenceBuilder&& body) { receive(type, op, body); }
    void receiveInt(qint32 type, qint32 op, qint32 v) { receive(type, op, std::make_unique<TKXGONETSERIntegerObject>(v)); }
    QByteArray sent(qint32 trsid, const QStringList& params) {
        sender.frames.clear();
        root.do_SendTrs(trsid, params);
        return sender.frames.isEmpty() ? QByteArray() : sender.frames.first();
    }

    static SequenceBuilder ruleBlock(qint32 room, qint32 col = 1, qint32 base = 1200) {
        SequenceBuilder b;
        b.integer(room).sequence(SequenceBuilder().integer(base).integer(30).integer(60))
            .sequence(SequenceBuilder().integer(2).integer(3).integer(col));
        return b;
    }
    static SequenceBuilder moveBlock(qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 pw = 0) {
        SequenceBuilder b;
        b.integer(sx).integer(sy).integer(dx).integer(dy).integer(pw);
        return b;
    }

    QStringList log;
    prototest::Host host;
    prototest::Sender sender;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{host};
    Host hostTarget;
    TKXIChsTrsBean handler;
};

TEST_F(IChsMessagesTest, SendersBuildGoldenFrames) {
    const auto frame = [](qint32 type, qint32 op, SequenceBuilder& body) {
        return TKXGONETUtils::crt_Msg(type, op, body.build());
    };
    const auto single = [](qint32 op, qint32 v) {
        return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(v));
    };
    struct Case {
        qint32 trsid;
        QStringList params;
        QByteArray golden;  // empty: nothing may be sent
    } cases[] = {
        {30020, {"12", "29500", "4", "6", "4", "4", "0"},
         frame(0, 30101, SequenceBuilder().integer(12).string("me").integer(29500).integer(4).integer(6).integer(4)
                             .integer(4).integer(0))},
        {30020, {"12", "29500", "4", "6", "4", "4"}, {}},
        {30020, {"12", "soon", "4", "6", "4", "4", "0"}, {}},
        {30022, {"12", "1"}, frame(0, 30103, SequenceBuilder().integer(12).boolean(true))},
        {30022, {"12", "yes"}, frame(0, 30103, SequenceBuilder().integer(12).boolean(false))},
        {30025, {"12", "1", "extra"}, frame(0, 30109, SequenceBuilder().integer(12).boolean(true))},
        {30031, {"12", "yes"}, frame(1, 30221, SequenceBuilder().integer(12).boolean(true))},
        {30031, {"12", "0"}, frame(1, 30221, SequenceBuilder().integer(12).boolean(false))},
        {30035, {"12", "1"}, frame(1, 30233, SequenceBuilder().integer(12).boolean(true))},
        {30011, {"0", "12"}, frame(1, 30053, SequenceBuilder().integer(0).integer(12))},
        {30010, {"12", "1200", "30", "60", "2", "3", "0"},
         frame(0, 30051, SequenceBuilder().integer(12).sequence(SequenceBuilder().integer(1200).integer(30).integer(60))
                             .sequence(SequenceBuilder().integer(2).integer(3).integer(0)))},
        {30012, {"12", "1200", "30", "60", "2", "3", "1"},
         frame(1, 30054, SequenceBuilder().integer(12).sequence(SequenceBuilder().integer(1200).integer(30).integer(60))
                             .sequence(SequenceBuilder().integer(2).integer(3).integer(1)))},
        {30010, {"12", "1200", "30", "60", "2", "3"}, {}},
        {30021, {"12"}, single(30102, 12)},
        {30029, {"12"}, single(30130, 12)},
        {30029, {}, {}},
        {30033, {"12"}, single(30225, 12)},
        {30003, {"2", "bob"}, frame(0, 30008, SequenceBuilder().integer(2).string("bob"))},
        {30003, {"2", "bob", "x"}, {}},
        {30013, {"12", "bob"}, frame(0, 30056, SequenceBuilder().integer(12).string("bob"))},
        {30040, {"房间", "yes", "pw"}, frame(0, 30200, SequenceBuilder().string("房间").boolean(true).string("pw"))},
        {30001, {"bob"}, TKXGONETUtils::crt_Msg(0, 30003, std::make_unique<TKXGONETSERStringObject>("bob"))},
    };
    for (const Case& c : cases) {
        const QByteArray got = sent(c.trsid, c.params);
        EXPECT_EQ(got, c.golden) << c.trsid << " " << c.params.join(',').toStdString();
    }
}

TEST_F(IChsMessagesTest, ReceivedMovesAndAnswersReachTheRoom) {
    hostTarget.addRoom(12, 2);
    receive(0, 30101, SequenceBuilder().integer(12).string("bob").integer(29500).integer(4).integer(6).integer(4)
                          .integer(4).integer(0));
    receive(0, 30101, SequenceBuilder().integer(12).string("bob").integer(100).integer(1).integer(1).integer(1)
                          .integer(0).integer(12));
    receiveInt(1, 30102, 12);
    receive(2, 30122, SequenceBuilder().integer(12).string("ann"));
    receive(1, 30103, SequenceBuilder().integer(12).boolean(true));
    receive(2, 30129, SequenceBuilder().integer(12).string("ann").boolean(false));
    receive(1, 30116, SequenceBuilder().integer(12).string("bob").string("WL+"));
    receive(0, 30101, SequenceBuilder().integer(99).string("bob").integer(1).integer(4).integer(6).integer(4)
                          .integer(4).integer(0));
    EXPECT_EQ(log, (QStringList{"room12.doother_GoStone bob 4,6 4,4 29500 0",
                                "room12.doother_GoStone bob 1,1 1,0 100 12", "room12.do_RecRegApp ",
                                "room12.do_RecRegApp ann", "room12.do_RecRegRsp 1 ", "room12.do_RecStdOffRsp 0 ann",
                                "room12.do_RecGmOverRst bob WL+"}));
}

TEST_F(IChsMessagesTest, HostileFramesAreDroppedAndNothingIsCalled) {
    hostTarget.addRoom(12, 2);
    // Squares off the board, a promotion code out of range, missing and wrong-kind elements.
    receive(0, 30101, SequenceBuilder().integer(12).string("bob").integer(1).integer(8).integer(6).integer(4)
                          .integer(4).integer(0));
    receive(0, 30101, SequenceBuilder().integer(12).string("bob").integer(1).integer(4).integer(6).integer(-1)
                          .integer(4).integer(0));
    receive(0, 30101, SequenceBuilder().integer(12).string("bob").integer(1).integer(4).integer(6).integer(4)
                          .integer(4).integer(7));
    receive(0, 30101, SequenceBuilder().integer(12).string("bob").integer(1).integer(4).integer(6).integer(4)
                          .integer(4));
    receive(0, 30101, SequenceBuilder().string("12").string("bob").integer(1).integer(4).integer(6).integer(4)
                          .integer(4).integer(0));
    receive(1, 30103, SequenceBuilder().integer(12).integer(1));
    // A rule block with a colour out of range; a too-short one is reported.
    receive(0, 30052, ruleBlock(12, 5));
    receive(0, 30052, SequenceBuilder().integer(12).integer(3));
    EXPECT_EQ(host.errors, QStringList{"30052:1001"});
    // A snapshot with seven values is ignored; nine values fail at the tenth;
    // one bad move block spoils the list.
    SequenceBuilder moves;
    moves.sequence(moveBlock(4, 6, 4, 4)).sequence(moveBlock(4, 1, 4, 9));
    receive(1, 30202, SequenceBuilder().sequence(ruleBlock(30)).sequence(SequenceBuilder()).sequence(SequenceBuilder())
                          .string("a").string("b").string("w").integer(1));
    receive(1, 30202, SequenceBuilder().sequence(ruleBlock(30)).sequence(SequenceBuilder()).sequence(SequenceBuilder())
                          .string("a").string("b").string("w").integer(1).string("k").integer(2));
    receive(1, 30204, SequenceBuilder().sequence(ruleBlock(30)).sequence(moves).sequence(SequenceBuilder())
                          .string("w").integer(1).string("k").integer(2).string("WL+").string("a"));
    receive(1, 30203, SequenceBuilder().integer(31).string("not a list").string("a"));
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

TEST_F(IChsMessagesTest, WatchingRoomsOpenFromTheirSnapshots) {
    SequenceBuilder moves;
    moves.sequence(moveBlock(4, 6, 4, 4)).sequence(moveBlock(4, 1, 4, 3));
    receive(1, 30202, SequenceBuilder().sequence(ruleBlock(30)).sequence(moves).sequence(SequenceBuilder().string("a").string("b"))
                          .string("a").string("b").string("白方").integer(5).string("黑方").integer(6).boolean(true)
                          .integer(600).integer(590));
    receive(1, 30203, SequenceBuilder().integer(31).sequence(SequenceBuilder().string("bob")).string("bob"));
    EXPECT_EQ(log, (QStringList{"host.openPlayRoom 30", "room30.add_userList a,b",
                                "room30.ini_RmInfo_SAT 1200/30/60/2/3/1 moves=2 users=a,b a b 白方 黑方 5 6 1 600 590",
                                "host.openPlayRoom 31", "room31.add_userList bob", "room31.owner bob",
                                "room31.set_ModeWait"}));
}

TEST_F(IChsMessagesTest, FindersWalkTheTabsInOrder) {
    EXPECT_EQ(handler.get_IChsGamePlayRoom(12), nullptr);
    EXPECT_FALSE(handler.is_HaveGmRoomPlaying());
    Room& other = hostTarget.addRoom(12, 2, 1);  // a Chinese chess room
    Room& first = hostTarget.addRoom(12, 3);
    Room& second = hostTarget.addRoom(12, 2);
    EXPECT_EQ(handler.get_IChsGamePlayRoom(12), &first);
    first.playing = true;
    EXPECT_TRUE(handler.is_RoomInGming(&first));
    EXPECT_FALSE(handler.is_HaveGmRoomPlaying()) << "a watching room does not count";
    second.playing = true;
    EXPECT_TRUE(handler.is_HaveGmRoomPlaying());
    handler.doSurrend_All();
    EXPECT_EQ(log, QStringList{"room12.doself_Surrender"});
    EXPECT_FALSE(handler.is_RoomInGming(&other));
    EXPECT_EQ(handler.get_IChsGmRmLastQPInfo(12), QStringLiteral("record of 12"));
}

TEST_F(IChsMessagesTest, ManagerVerdictsBecomeResultCodes) {
    hostTarget.addRoom(12, 2);
    handler.dts_IChsGMRMNtMngResult(12, 1);
    handler.dts_IChsGMRMNtMngResult(12, 2);
    handler.dts_IChsGMRMNtMngResult(12, 3);
    handler.dts_IChsGMRMNtMngResult(12, 9);
    EXPECT_EQ(log, (QStringList{"room12.do_RecGmOverRst  WJ+", "room12.do_RecGmOverRst  WJ-",
                                "room12.do_RecGmOverRst  SJT", "room12.do_RecGmOverRst  WJ-"}));
}

TEST_F(IChsMessagesTest, ChatForNegativeRoomsIsDropped) {
    hostTarget.addRoom(12, 3);
    handler.dotrs_ShowChatMsg(-302, "bob", "hi");
    handler.dotrs_ShowChatMsg(12, "bob", "hi");
    EXPECT_EQ(log, QStringList{"room12.add_ChatMsg bob:hi"});
}

TEST_F(IChsMessagesTest, StartReplacesARandomColourBeforeSending) {
    Room& room = hostTarget.addRoom(12, 2);
    room.owner = "me";
    room.challenger = "bob";
    hostTarget.random = 1;  // black for the owner
    receive(1, 30053, SequenceBuilder().integer(0).integer(12));
    EXPECT_EQ(sender.frames, QList<QByteArray>{TKXGONETUtils::crt_Msg(0, 30056, SequenceBuilder().integer(12).string("bob").build())});
    EXPECT_EQ(room.GM_RuleInfo().stone_col, 2);
    EXPECT_TRUE(log.contains("room12.set_GmStart"));
}

TEST_F(IChsMessagesTest, ReceivedConditionsAcceptedAreStoredReversed) {
    Room& room = hostTarget.addRoom(12, 2);
    room.owner = "bob";
    receive(0, 30052, ruleBlock(12, 1));
    EXPECT_EQ(room.challenger, QStringLiteral("me"));
    EXPECT_EQ(room.GM_RuleInfo().stone_col, 2) << "the other player's white is our black";
    EXPECT_EQ(sender.frames.first(), TKXGONETUtils::crt_Msg(1, 30053, SequenceBuilder().integer(0).integer(12).build()));
}

TEST_F(IChsMessagesTest, RivalRefusalIsShownAndClearsTheChallenger) {
    Room& room = hostTarget.addRoom(12, 2);
    room.owner = "me";
    room.challenger = "bob";
    receive(1, 30213, SequenceBuilder().integer(12).integer(1));
    EXPECT_EQ(room.challenger, QStringLiteral("bob"));
    receive(1, 30213, SequenceBuilder().integer(12).integer(3));
    EXPECT_TRUE(room.challenger.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("host.Show_KXFMsgDlg bob昵称  拒绝了")));
}

TEST_F(IChsMessagesTest, ReGameQuestionSwapsTheColour) {
    Room& room = hostTarget.addRoom(12, 2);
    room.owner = "me";
    room.challenger = "bob";
    room.GM_RuleInfo().stone_col = 1;
    room.GM_RuleInfo().game_type = 2;
    receive(0, 30222, SequenceBuilder().integer(12).integer(2));
    EXPECT_EQ(room.GM_RuleInfo().stone_col, 2);
    EXPECT_TRUE(log.contains(QStringLiteral("host.askQuestion 再来一局( 12 号房间 ) 交换颜色")));
    EXPECT_EQ(sender.frames.last(), TKXGONETUtils::crt_Msg(1, 30221, SequenceBuilder().integer(12).boolean(true).build()));
}

TEST_F(IChsMessagesTest, HiddenMainWindowAnswersApplicationsAtOnce) {
    hostTarget.visible = false;
    receive(1, 30004, SerObjectPtr(std::make_unique<TKXGONETSERStringObject>("bob")));
    EXPECT_EQ(sender.frames, QList<QByteArray>{TKXGONETUtils::crt_Msg(0, 30005, SequenceBuilder().integer(2).string("bob").build())});
    EXPECT_FALSE(hostTarget.apping);
    EXPECT_FALSE(log.join(' ').contains("showInvitation"));
}

TEST_F(IChsMessagesTest, OwnMoveGoesFromTheBoardToTheRoom) {
    hostTarget.addRoom(12, 2);
    handler.dotrs_IChsGMGoStoneBySelf(12, QPoint(4, 6), QPoint(4, 4), 0, 1);
    EXPECT_EQ(log, QStringList{"room12.doself_GoStone 4,6 4,4 0 1"});
}

}  // namespace
