// The Go handler's room look-ups, predicates and receivers against rooms of
// every kind it tells apart.
#include "CKXGoTrsBean.h"
#include "GoPlayFakes.h"

#include "client/model/TKXGoUserInfo.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace go_trs_bean_test {

namespace {

using gotest::n;
using gotest::ruleText;
using prototest::yes;

// A Go room of any kind: it records each call with its room number.
class FakeRoom final : public gotest::NullFrame,
                       public TKXGoPlayRoomTarget,
                       public TKXGoSchoolRoomTarget,
                       public TKXGoBocRoomTarget,
                       public TKXGoContestRoomTarget {
public:
    // The log is held by reference and shared by the rooms of one host, so a test sees the order
    // of calls across rooms. The chess type is 0 unless given; the tests use 0 for Go rooms and 1
    // for a room of another game.
    FakeRoom(QStringList& log, qint32 num, qint32 type, qint32 chess = 0)
        : log_(log), num_(num), type_(type), chess_(chess) {}
    qint32 get_RoomNum() const override { return num_; }
    // Throws while `throwing` is set, as get_ChessType does. get_RoomNum has no such check, so a
    // failing room can still be found by its number and the error comes only when its kind is
    // asked for.
    qint32 get_RoomType() const override {
        if (throwing) throw std::runtime_error("tab gone");
        return type_;
    }
    qint32 get_ChessType() const override {
        if (throwing) throw std::runtime_error("tab gone");
        return chess_;
    }
    void add_ChatMsg(const QString& html) override { note("add_ChatMsg " + html); }

    // The same flag answers is_SelfPlayGming, so setting `inGame` marks a game as running for play
    // rooms and contest rooms alike.
    bool is_InGaming() const override { return inGame; }
    bool is_LkOnInGming() const override { return watchedInGame; }
    // Only logs the call and leaves `watchedInGame` alone. A test that needs is_LkOnInGming to
    // answer true has to set that flag itself.
    void set_LkOnInGming(bool v) override { note("set_LkOnInGming " + yes(v)); }
    // A room starts without an owner, because an empty user_id yields null. Filling
    // `owner.user_id` seats one, and the pointer then refers to the member, so later changes to
    // `owner` show through it.
    const TKXGoUserInfo* USER_ROOM() const override { return owner.user_id.isEmpty() ? nullptr : &owner; }
    const TKXGoUserInfo* USER_CHALLENGER() const override { return nullptr; }
    void set_UserChallenger(const TKXGoUserInfo* user) override {
        note("set_UserChallenger " + (user ? user->user_id : QStringLiteral("none")));
    }
    // This setter and the two after it leave no trace in the log, so a comparison with the
    // expected lines cannot tell whether they were called.
    void set_Rule(const TKXGOGameRuleInfo&) override {}
    void doGm_HeartBeat(bool) override {}
    void set_GameCancelSelf() override {}
    void set_RMType_GMLkOn() override { note("set_RMType_GMLkOn"); }
    void set_LkGMRule(const TKXGOGameRuleInfo& rule, bool isnew) override {
        note("set_LkGMRule " + ruleText(rule) + " " + yes(isnew));
    }
    void set_UserListGMOrder() override { note("set_UserListGMOrder"); }
    void set_GmUsRmShowInfo(const QString& owner_, const QString& rival, const QString& bknick, const QString& wtnick,
                            qint32 bklevel, qint32 wtlevel, bool owisBlack) override {
        note(QStringList{"set_GmUsRmShowInfo", owner_, rival, bknick, wtnick, n(bklevel), n(wtlevel), yes(owisBlack)}
                 .join(' '));
    }
    void set_RMType_GMPlay() override { note("set_RMType_GMPlay"); }
    // Only the name is logged here and in the next method, so a test can check that the call came
    // but not its arguments.
    void dotm_ReContinueGameSelf(qint32, qint32, qint32, qint32, const QString&, bool, const QString&, qint32,
                                 const TKXGOGameRuleInfo&, const GoStoneList&, const QStringList&) override {
        note("dotm_ReContinueGameSelf");
    }
    void dotm_ReContinueGameOther(qint32, qint32, qint32, qint32, const QString&, const QString&,
                                  const QString&) override {
        note("dotm_ReContinueGameOther");
    }
    void dotm_gmfail() override { note("dotm_gmfail"); }
    void dotm_gmtmoverflow(const QString& usid, const QString& usnick) override {
        note("dotm_gmtmoverflow " + usid + " " + usnick);
    }
    void dotrs_SomeOneDisConnect(const QString& usid, const QString& usnick) override {
        note("dotrs_SomeOneDisConnect " + usid + " " + usnick);
    }
    void net_LkOnGMNTMngLoss(qint32 resid) override { note("net_LkOnGMNTMngLoss " + n(resid)); }
    void game_to_NtMngJudge(qint32 resid) override { note("game_to_NtMngJudge " + n(resid)); }
    void rec_UsScmDgm(const TKXOrvanSmcDgm& d) override { note("rec_UsScmDgm " + d.sdgm_id); }
    void add_ChatMsgByUsid(const QString& userid, const QString& msg) override {
        note("add_ChatMsgByUsid " + userid + " " + msg);
    }
    // The "#" keeps a message number apart from a text made of the same digits: number 20105 is
    // logged as "#20105", the text "20105" without the sign.
    void add_ChatMsgByUsid(const QString& userid, qint32 msgid) override {
        note("add_ChatMsgByUsid " + userid + " #" + n(msgid));
    }
    void rec_ScmDgmByUser(const TKXOrvanSmcDgm& d) override { note("rec_ScmDgmByUser " + d.sdgm_id); }
    bool is_SelfPlayGming() const override { return inGame; }
    void dts_RecChatMsg(const QString& userid, const QString& msg) override {
        note("dts_RecChatMsg " + userid + " " + msg);
    }
    void dts_RecChatMsg(const QString& userid, qint32 msgid) override {
        note("dts_RecChatMsg " + userid + " #" + n(msgid));
    }
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override {
        note("dts_SOneDisConnect " + usid + " " + usnick);
    }

    bool inGame = false;
    bool watchedInGame = false;
    bool throwing = false;
    TKXGoUserInfo owner;

private:
    // Puts the room number before the call, so room 6 failing a game reads "6.dotm_gmfail". Calls
    // on the host itself carry no such prefix.
    void note(const QString& call) { log_ << n(num_) + "." + call; }
    QStringList& log_;
    qint32 num_;
    qint32 type_;
    qint32 chess_;
};

class FakeHost final : public TKXGoTrsHost {
public:
    explicit FakeHost(QStringList& log) : log_(log) {}
    // Compares numbers only, whatever the room's type or game, and returns the first match. An
    // unknown number, such as 11 or -1 in the tests below, gives null.
    TKXGoFrameTarget* get_RoomFrame(qint32 roomid) override {
        for (auto& room : rooms)
            if (room.get_RoomNum() == roomid) return &room;
        return nullptr;
    }
    // Lists the rooms in the order they were added. Tests with a throwing room rely on this, since
    // the order decides which rooms a walk reaches before the error.
    QList<TKXGoFrameTarget*> get_RoomTabFrames() override {
        QList<TKXGoFrameTarget*> frames;
        for (auto& room : rooms) frames << &room;
        return frames;
    }
    TKXGoPlayRoomTarget* crt_GoPlayRoomTab(qint32) override { return nullptr; }
    void show_LastRoomTab() override {}
    void update_FormCaption() override { log_ << "update_FormCaption"; }
    // An unknown id gives null, which the "u9" case below needs. Map nodes do not move, so a
    // returned pointer stays valid when more users are added.
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override {
        const auto it = users.find(usid);
        return it == users.end() ? nullptr : &it->second;
    }
    // The paragraph marks show in the log that a chat line was formatted by the host before it
    // reached the room: "hi" from u2 becomes "<p>u2:hi</p>".
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg) const override {
        return "<p>" + userid + ":" + msg + "</p>";
    }
    QString get_ShowChatMsg_New(const QString& userid, qint32 msgid) const override {
        return "<p>" + userid + ":#" + n(msgid) + "</p>";
    }
    // The tests keep the returned reference while adding more rooms. That holds because
    // emplace_back on a deque leaves references to its elements valid; a vector could move them.
    FakeRoom& add(qint32 num, qint32 type, qint32 chess = 0) { return rooms.emplace_back(log_, num, type, chess); }
    void addUser(const QString& id, const QString& nick, qint32 level) {
        TKXGoUserInfo& user = users[id];
        user.user_id = id;
        user.user_nickname = nick;
        user.user_level = level;
    }
    std::deque<FakeRoom> rooms;
    std::map<QString, TKXGoUserInfo> users;

private:
    QStringList& log_;
};

class GoTrsBeanTest : public ::testing::Test {
protected:
    // The handler keeps working with this host for the whole test. `host` is declared before
    // `handler`, so it is destroyed after it, and `log` comes first because the host and its rooms
    // write to it.
    GoTrsBeanTest() { handler.setHost(&host); }

    QStringList log;
    FakeHost host{log};
    prototest::Host rootHost;
    prototest::Sender sender;
    prototest::NullApply apply;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{rootHost};
    TKXGoTrsBean handler{root, sender, apply, texts};
};

// Types 2 and 3 both count as game rooms, 20 as a contest room and 7 as a relay room. A room of
// the wrong type or game gives null even when its number matches.
TEST_F(GoTrsBeanTest, LookUpsFindOnlyGoRoomsOfTheirKind) {
    FakeRoom& play = host.add(5, 2);
    FakeRoom& watch = host.add(6, 3);
    host.add(7, 2, 1);  // a Chinese chess play room
    FakeRoom& contest = host.add(8, 20);
    FakeRoom& relay = host.add(9, 7);
    FakeRoom& maker = host.add(-101, 39);
    host.add(-102, 38);  // the number of the viewing room, another type
    EXPECT_EQ(handler.get_GoGamePlayRoom(5), &play);
    EXPECT_EQ(handler.get_GoGamePlayRoom(6), &watch);
    EXPECT_EQ(handler.get_GoGamePlayRoom(7), nullptr);
    EXPECT_EQ(handler.get_GoGamePlayRoom(8), nullptr);
    EXPECT_EQ(handler.get_GoZKCntGmRm(8), &contest);
    EXPECT_EQ(handler.get_GoZKCntGmRm(5), nullptr);
    EXPECT_EQ(handler.get_GoVRGmRm(9), &relay);
    EXPECT_EQ(handler.get_GoVRBocRm(9), nullptr);
    EXPECT_EQ(handler.get_GoQPMakRm(), &maker);
    EXPECT_EQ(handler.get_GoQPPcRm(), nullptr);
    // Room 5 was added first, so the walk meets its error before it gets to room 6, which was
    // found a few lines above.
    play.throwing = true;
    EXPECT_EQ(handler.get_GoGamePlayRoom(6), nullptr) << "an error while walking the tabs ends the walk";
}

// The watching room is added first on purpose: once it throws, the walk ends before the play room
// is reached, and the answer is false although that room's game is still running.
TEST_F(GoTrsBeanTest, PredicatesOfRunningGames) {
    FakeRoom& watch = host.add(6, 3);
    FakeRoom& contest = host.add(8, 20);
    FakeRoom& play = host.add(5, 2);
    EXPECT_FALSE(handler.is_HaveGmRoomPlaying());
    watch.inGame = true;  // a watching room's own game does not count
    EXPECT_FALSE(handler.is_HaveGmRoomPlaying());
    contest.inGame = true;
    EXPECT_TRUE(handler.is_HaveGmRoomPlaying());
    contest.inGame = false;
    play.inGame = true;
    EXPECT_TRUE(handler.is_HaveGmRoomPlaying());
    watch.throwing = true;
    EXPECT_FALSE(handler.is_HaveGmRoomPlaying());
    watch.throwing = false;

    watch.inGame = false;
    // A watching room is judged by `watchedInGame`, a play room by `inGame`, which is still set
    // for room 5 from above. The contest room's flag was cleared earlier, so its false answer is
    // that of an idle room.
    EXPECT_FALSE(handler.is_RoomInGming(&watch));
    watch.watchedInGame = true;
    EXPECT_TRUE(handler.is_RoomInGming(&watch));
    EXPECT_TRUE(handler.is_RoomInGming(&play));
    EXPECT_FALSE(handler.is_RoomInGming(&contest));
    EXPECT_FALSE(handler.is_RoomInGming(nullptr));
}

// The first id is the black player and the second the white one; whichever is not the room owner
// becomes the challenger. The rule's stone_col stays 2 throughout, yet the last flag of
// set_GmUsRmShowInfo changes with the order of the ids.
TEST_F(GoTrsBeanTest, AgreedConditionsInAWatchedRoomSeatTheChallengerByColour) {
    TKXGOGameRuleInfo rule;
    rule.game_road = 19;
    rule.stone_col = 2;
    FakeRoom& room = host.add(6, 3);
    host.addUser("u1", "Owner", 10);
    host.addUser("u2", "Rival", 12);
    handler.dotrs_GoRecGmConsultLKON(6, "u1", "u2", rule);
    EXPECT_TRUE(log.isEmpty()) << "no room owner: nothing";

    room.owner.user_id = "u1";
    room.owner.user_nickname = "Owner";
    room.owner.user_level = 10;
    // Black is u2 and white the owner u1, so the room gets "Rival Owner 12 10 0": black's name and
    // level come first, and 0 says the owner is not black. The next call swaps the ids and gives
    // "Owner Rival 10 12 1".
    handler.dotrs_GoRecGmConsultLKON(6, "u2", "u1", rule);
    handler.dotrs_GoRecGmConsultLKON(6, "u1", "u2", rule);
    // No user u9 is known to the host, so the challenger is set to none and nothing further is
    // called: no rule, no seats, no caption.
    handler.dotrs_GoRecGmConsultLKON(6, "u1", "u9", rule);
    const QString rt = ruleText(rule);
    const QStringList expected{
        "6.set_UserChallenger u2",
        "6.set_RMType_GMLkOn",
        "6.set_LkGMRule " + rt + " 1",
        "6.set_UserListGMOrder",
        "6.set_GmUsRmShowInfo u1 u2 Rival Owner 12 10 0",
        "6.set_LkOnInGming 1",
        "update_FormCaption",
        "6.set_UserChallenger u2",
        "6.set_RMType_GMLkOn",
        "6.set_LkGMRule " + rt + " 1",
        "6.set_UserListGMOrder",
        "6.set_GmUsRmShowInfo u1 u2 Owner Rival 10 12 1",
        "6.set_LkOnInGming 1",
        "update_FormCaption",
        "6.set_UserChallenger none",
    };
    EXPECT_EQ(log, expected);
}

// Room 9 belongs to another game, room 10 has type 6 and room 11 does not exist, so none of them
// logs a disconnection. A referee decision reaches the play room and the watching room through
// different calls and does nothing in contest room 8.
TEST_F(GoTrsBeanTest, DisconnectionsAndRefereeDecisionsReachTheRoomOfTheirKind) {
    host.add(5, 2);
    host.add(6, 3);
    host.add(8, 20);
    host.add(9, 2, 1);
    host.add(10, 6);
    for (qint32 room : {5, 6, 8, 9, 10, 11}) handler.dotrs_GoSNDisConnect(room, "u2", "Nick");
    for (qint32 room : {5, 6, 8, 11}) handler.dotrs_GoGMRMNtMngResult(room, 3);
    handler.dotrs_GoRecGmInvalidByDiscont(5);
    handler.dotrs_GoRecUsDisconTmFlow(6, "u2", "Nick");
    handler.dotrs_GoRecGmInvalidByDiscont(8);
    const QStringList expected{
        "5.dotrs_SomeOneDisConnect u2 Nick", "6.dotrs_SomeOneDisConnect u2 Nick",
        "8.dts_SOneDisConnect u2 Nick",      "5.game_to_NtMngJudge 3",
        "6.net_LkOnGMNTMngLoss 3",           "5.dotm_gmfail",
        "6.dotm_gmtmoverflow u2 Nick",
    };
    EXPECT_EQ(log, expected);
    // The front room is number 5. Its number can still be read, so the error comes from asking for
    // its kind, and the handler must not let it out.
    host.rooms.front().throwing = true;
    EXPECT_NO_THROW(handler.dotrs_GoSNDisConnect(5, "u2", "Nick"));
}

// Each room's number equals its type, apart from room 30, so the prefix of an expected line names
// the type. Chat goes by user id to types 1 and 4, as formatted text to 2, 3, 5 and 6, and through
// the contest call to 20.
TEST_F(GoTrsBeanTest, ChatLinesAndDiagramsGoByRoomType) {
    for (const auto& [num, type] :
         std::vector<std::pair<qint32, qint32>>{{1, 1}, {4, 4}, {2, 2}, {3, 3}, {5, 5}, {6, 6}, {20, 20}, {7, 7}})
        host.add(num, type);
    host.add(30, 2, 1);  // another game's room
    for (qint32 room : {1, 4, 2, 3, 5, 6, 20, 7, 30, -1}) handler.dotrs_ShowChatMsg(room, "u2", "hi");
    handler.dotrs_ShowChatMsg(2, "u2", 20105);
    handler.dotrs_ShowChatMsg(20, "u2", 20105);
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = "d1";
    // Diagrams are grouped differently from chat: types 5 and 6 get rec_ScmDgmByUser, while 1, 2,
    // 3, 4 and 20 get rec_UsScmDgm. Rooms 7, 30 and -1 again get nothing.
    for (qint32 room : {1, 4, 2, 3, 5, 6, 20, 7, 30, -1}) handler.dts_RecSmcDgm(room, dgm);
    const QStringList expected{
        "1.add_ChatMsgByUsid u2 hi",   "4.add_ChatMsgByUsid u2 hi",
        "2.add_ChatMsg <p>u2:hi</p>",  "3.add_ChatMsg <p>u2:hi</p>",
        "5.add_ChatMsg <p>u2:hi</p>",  "6.add_ChatMsg <p>u2:hi</p>",
        "20.dts_RecChatMsg u2 hi",     "2.add_ChatMsg <p>u2:#20105</p>",
        "20.dts_RecChatMsg u2 #20105", "1.rec_UsScmDgm d1",
        "4.rec_UsScmDgm d1",           "2.rec_UsScmDgm d1",
        "3.rec_UsScmDgm d1",           "5.rec_ScmDgmByUser d1",
        "6.rec_ScmDgmByUser d1",       "20.rec_UsScmDgm d1",
    };
    EXPECT_EQ(log, expected);
}

}  // namespace

}  // namespace go_trs_bean_test
