#include "ChatFakes.h"
#include "ChatMessages.h"
#include "ProtocolFakes.h"

#include "client/net/BodyReader.h"

#include <gtest/gtest.h>

namespace chat_messages_test {

using net::SequenceBuilder;

using chattest::RecordingChat;

namespace {

class ChatMessagesTest : public ::testing::Test {
protected:
    ChatMessagesTest() { registerChatMessages(root, sender, chat); }

    void receive(qint32 op, SequenceBuilder& body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(2, op, body.build()));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }

    prototest::Host host;
    prototest::Sender sender;
    RecordingChat chat;
    TKXGONETTransActionRoot root{host};
};

TEST_F(ChatMessagesTest, SendersBuildGoldenFramesOfType2) {
    struct Case {
        qint32 trs;
        QStringList params;
        QByteArray golden;  // empty: nothing may be sent
    };
    const auto frame = [](qint32 op, SequenceBuilder& body) { return TKXGONETUtils::crt_Msg(2, op, body.build()); };
    const Case cases[] = {
        {1402, {"-1", "me", "<b>hi</b>"}, frame(902, SequenceBuilder().integer(-1).string("me").string("<b>hi</b>"))},
        {1402, {"12", "me", "x", "extra"}, frame(902, SequenceBuilder().integer(12).string("me").string("x"))},
        {1401, {"-2", "me", "20105"}, frame(901, SequenceBuilder().integer(-2).string("me").integer(20105))},
        {1402, {"-1", "me"}, {}},
        {1401, {"-1", "me", "many"}, {}},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        root.do_SendTrs(c.trs, c.params);
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty()) << c.params.join(',').toStdString();
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{c.golden}) << c.params.join(',').toStdString();
    }
}

TEST_F(ChatMessagesTest, ReceivedLinesReachTheMainWindowAndShortOnesAreDropped) {
    receive(902, SequenceBuilder().integer(-1).string("u1").string("<img src=x onerror=alert(1)>"));
    receive(901, SequenceBuilder().integer(7).string("u2").integer(20105));
    receive(902, SequenceBuilder().integer(-1).string("u1"));
    receive(901, SequenceBuilder().integer(-1).string("u1").string("20105"));
    EXPECT_EQ(chat.calls, (QStringList{"text -1 u1 <img src=x onerror=alert(1)>", "phrase 7 u2 20105"}));
}

}  // namespace

}  // namespace chat_messages_test
