#include "HallListMessages.h"
#include "ProtocolFakes.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace hall_list_messages_test {

using namespace prototest;
using net::SequenceBuilder;

namespace {

// A room record: number, type, users, game, then the rest left out.
SequenceBuilder room(qint32 num) {
    SequenceBuilder b;
    b.integer(num).integer(4).integer(1).integer(0).string("host").string("14").integer(0);
    return b;
}

// A user record: id and nick, then level 12 and the rest left out.
SequenceBuilder user(const char* id, const char* nick) {
    SequenceBuilder b;
    b.string(id).string(nick).integer(12);
    return b;
}

class HallListMessagesTest : public ::testing::Test {
protected:
    HallListMessagesTest() {
        registerGnrlMessages(root, handler);
        form.self.user_id = QStringLiteral("me");
        form.self.user_nickname = QStringLiteral("Old");
        form.addRoom(12, 2);
    }

    void receive(qint32 type, qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    void receiveFrame(const char* hex) {
        const TKXGONETSERMessage msg(QByteArray::fromHex(QByteArray(hex)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }

    QStringList log;
    Host host;
    Sender sender;
    Form form{log};
    WebMsgs webmsgs;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{host};
    TKXGnrlTrsBean handler{root, sender, form, webmsgs, texts};
};

}  // namespace

TEST_F(HallListMessagesTest, GoldenFramesOfARoomChangeAndARoomClosing) {
    form.fbdEnter = {9, 7};
    form.fbdChat = {7};
    // Type 2, head [108], body the record [I 7]: fewer than seven elements,
    // ignored; so is a record of six.
    receiveFrame(
        "0000002F 30 0000002A 0200000004 00000002 30 00000009 0200000004 0000006C"
        "30 00000009 0200000004 00000007 0500000000");
    receive(2, 108, SequenceBuilder().integer(7).integer(4).integer(1).integer(0).string("host").string("14").build());
    EXPECT_TRUE(log.isEmpty()) << log.join(" | ").toStdString();
    // A record of seven reaches the hall.
    receive(2, 108, room(7).build());
    // Type 0, head [991], body I 7.
    receiveFrame(
        "0000002A 30 00000025 0200000004 00000000 30 00000009 0200000004 000003DF"
        "0200000004 00000007 0500000000");
    EXPECT_EQ(log, (QStringList{"hall.roomAll_Add 7 1", "hall.roomAll_Delete 7"}));
    EXPECT_EQ(form.fbdEnter, QList<qint32>{9});
    EXPECT_TRUE(form.fbdChat.isEmpty());
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(HallListMessagesTest, RoomListSkipsRecordsWithoutANumber) {
    receive(2, 102,
            SequenceBuilder().sequence(room(3)).sequence(SequenceBuilder().string("x")).sequence(room(1)).build());
    EXPECT_EQ(log, QStringList{"hall.roomAll_Add list 2"});
    EXPECT_EQ(form.hall.listedRooms, (QList<qint32>{1, 3}));
    EXPECT_TRUE(host.errors.isEmpty());

    // An empty list reaches nobody; a list holding a stray value and a body
    // that is no list do not decode (1001).
    log.clear();
    receive(2, 102, SequenceBuilder().build());
    receive(2, 102, SequenceBuilder().sequence(room(3)).integer(5).build());
    receive(2, 102, std::make_unique<TKXGONETSERIntegerObject>(4));
    receive(2, 108, std::make_unique<TKXGONETSERIntegerObject>(4));
    receive(0, 991, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("4")));
    EXPECT_TRUE(log.isEmpty()) << log.join(" | ").toStdString();
    EXPECT_EQ(host.errors, (QStringList{"102:1001", "102:1001"}));
}

TEST_F(HallListMessagesTest, UserListsByKindAndTheOwnRecordByIdOnly) {
    struct Case {
        qint32 op;
        const char* call;
    };
    for (const Case& c : {Case{101, "hall.user_Add 1 list 2"}, Case{103, "hall.user_Add 3 list 2"},
                          Case{104, "hall.user_Add 2 list 2"}}) {
        log.clear();
        receive(2, c.op, SequenceBuilder().sequence(user("me", "New")).sequence(user("u2", "Two")).build());
        EXPECT_EQ(log, QStringList{c.call}) << c.op;
        EXPECT_EQ(form.hall.listedUsers, (QStringList{"me", "u2"}));
    }
    // Only the online list refreshes the own user.
    EXPECT_EQ(form.self.user_nickname, "New");
    EXPECT_EQ(form.self.user_level, 12);

    // A first record with another id, even with the own nick, leaves the own user alone.
    form.self.user_nickname = QStringLiteral("Mine");
    receive(2, 101, SequenceBuilder().sequence(user("u3", "Mine")).sequence(SequenceBuilder().integer(1)).build());
    EXPECT_EQ(form.self.user_id, "me");
    EXPECT_EQ(form.self.user_level, 12);
    EXPECT_EQ(form.hall.listedUsers, QStringList{"u3"});

    // An empty online list still reaches the hall: it replaces the old one.
    log.clear();
    receive(2, 101, SequenceBuilder().build());
    EXPECT_EQ(log, QStringList{"hall.user_Add 1 list 0"});
    EXPECT_TRUE(host.errors.isEmpty());

    // A list frame without a body is ignored; one that does not decode is 1001.
    log.clear();
    receive(2, 103, std::make_unique<TKXGONETSERNullObject>());
    receive(2, 104, SequenceBuilder().sequence(user("u2", "Two")).string("stray").build());
    receive(2, 101, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("me")));
    EXPECT_TRUE(log.isEmpty()) << log.join(" | ").toStdString();
    EXPECT_EQ(host.errors, (QStringList{"104:1001", "101:1001"}));
}

TEST_F(HallListMessagesTest, SingleUsersArriveChangeAndLeave) {
    receive(2, 105, user("u5", "Five").build());
    receive(2, 105, SequenceBuilder().string("").string("nobody").build());
    receive(2, 105, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("u5")));
    receive(2, 106, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("u5")));
    receive(2, 106, std::make_unique<TKXGONETSERIntegerObject>(5));
    EXPECT_EQ(log, (QStringList{"hall.user_Add 1 u5 1", "room12.update_user u5", "grp.sgrp_UsIfStsChg u5",
                                "hall.user_Delete 1 u5", "grp.sgrp_GpUsOutLeave u5"}));
    // A user that is no record, and a leaver that is no id, do not decode.
    EXPECT_EQ(host.errors, (QStringList{"105:1001", "106:1001"}));
}

TEST_F(HallListMessagesTest, TheClassesServeTheirOperations) {
    for (const char* name :
         {"TKXGONTAct_RoomAllList", "TKXGONTAct_UserList", "TKXGONTAct_UpdateRoom", "TKXGONTAct_DelRoom"})
        EXPECT_TRUE(root.isRegistered(name)) << name;
    EXPECT_STREQ(root.receiveClassName(2, 104), "TKXGONTAct_UserList");
    EXPECT_STREQ(root.receiveClassName(0, 991), "TKXGONTAct_DelRoom");
}

TEST_F(HallListMessagesTest, PropertyUpdatesSkipUnreadableRecordsAndKeepTheRest) {
    const auto props = [](std::initializer_list<std::pair<qint32, const char*>> pairs) {
        SequenceBuilder list;
        for (const auto& [key, value] : pairs) list.sequence(SequenceBuilder().integer(key).string(value));
        return list;
    };
    receive(1, 118,
            SequenceBuilder()
                .sequence(SequenceBuilder().string("a").sequence(props({{18, "3"}, {14, "20"}})))
                .sequence(SequenceBuilder().integer(5).sequence(props({{18, "1"}})))  // id is no String
                .sequence(SequenceBuilder().string("c").sequence(SequenceBuilder().integer(18)))
                .string("stray")
                .sequence(SequenceBuilder().string("me").sequence(props({{30, "New"}})))
                .build());
    receive(1, 119,
            SequenceBuilder()
                .sequence(SequenceBuilder().integer(7).sequence(props({{4, "3"}, {1, "2"}})))
                .sequence(SequenceBuilder().string("8").sequence(props({{4, "3"}})))  // number is no Integer
                .sequence(SequenceBuilder().integer(9))                               // no properties
                .sequence(SequenceBuilder().integer(12).sequence(props({{6, "news"}})))
                .build());
    EXPECT_EQ(log, (QStringList{"hall.user_updprops a{14=20,18=3} me{30=New}",
                                "hall.roomall_updprops 7{1=2,4=3} 12{6=news}"}));

    // Nothing readable, or no list at all, reaches nobody.
    log.clear();
    receive(1, 118, SequenceBuilder().integer(3).build());
    receive(1, 119, SequenceBuilder().build());
    receive(1, 119, std::make_unique<TKXGONETSERIntegerObject>(7));
    EXPECT_TRUE(log.isEmpty()) << log.join(" | ").toStdString();
    EXPECT_STREQ(root.receiveClassName(1, 118), "TXAct_UsPropUpd");
    EXPECT_STREQ(root.receiveClassName(1, 119), "TXAct_RmPropUpd");
    EXPECT_TRUE(host.errors.isEmpty());
}

}  // namespace hall_list_messages_test
