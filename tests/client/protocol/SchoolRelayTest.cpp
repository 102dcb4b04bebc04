// A teacher and an attendee hold a lesson through the test peer in relay
// mode over real sockets: the room, the attendee's snapshot, the teacher's
// board actions in order (a loaded record carrying only its text), voice
// over the connection and over UDP, a raised hand and the microphone handed
// over and given back.
#include "SchoolRelayClient.h"

#include "tools/testpeer/TestPeer.h"

#include <gtest/gtest.h>

namespace school_relay_test {

namespace {

using scltest::SchoolClient;

const char* const kRelayScript = R"(
relay
on normal 1: send 0 1 [i:0,i:0,i:0,s:$USERID]
)";

constexpr qint32 kRoom = 100;

class SchoolRelayTest : public ::testing::Test {
protected:
    SchoolRelayTest() {
        EXPECT_TRUE(peer.listen());
        QString error;
        EXPECT_TRUE(peer.loadScript(QString::fromLatin1(kRelayScript), &error)) << error.toStdString();
    }

    // The teacher opens a voice room, the attendee comes in.
    void openLesson() {
        ASSERT_TRUE(teacher.logIn(peer.normalPort()));
        ASSERT_TRUE(student.logIn(peer.normalPort()));
        net::sendBody(
            teacher, NetSocket::Normal, 1001,
            net::SequenceBuilder().string("lesson").boolean(true).string("").integer(0).integer(0).integer(0).build());
        ASSERT_TRUE(QTest::qWaitFor([&] { return teacher.frames.contains(QStringLiteral("1024/1")); }, 5000));
        teacher.inRoom(kRoom, 1);
        student.inRoom(kRoom, 4);
        net::sendBody(student, NetSocket::Normal, 904, net::SequenceBuilder().integer(kRoom).string("sb").build());
        ASSERT_TRUE(student.callArrives("LookOn 100 ta ta ta,sb")) << student.school.calls.join('\n').toStdString();
        ASSERT_TRUE(teacher.callArrives("CmUser 100 sb 0"));
    }

    TestPeer peer;
    SchoolClient teacher{QStringLiteral("ta")};
    SchoolClient student{QStringLiteral("sb")};
};

TEST_F(SchoolRelayTest, TheTeachersBoardActionsReachTheAttendeeInOrder) {
    openLesson();
    const QString r = QString::number(kRoom);
    const struct {
        qint32 trs;
        QStringList params;
        QString call;
    } actions[] = {
        {1511, {r, "13"}, "Size 100 13"},
        {1502, {r, "1", "3", "3"}, "Stone 100 3 3 1"},
        {1502, {r, "2", "9", "9"}, "Stone 100 9 9 2"},
        {1503, {r, "A", "4", "4"}, "Mark 100 4 4 A"},
        {1504, {r}, "ClrMark 100"},
        {1513, {r}, "BgPlay 100"},
        {1505, {r}, "Pres 100"},
        {1514, {r}, "EndPlay 100"},
        {1512, {r, "0", "1", "(;SZ[9];B[cc])"}, "Load 100 (;SZ[9];B[cc])"},
        {1508, {r}, "Next 100"},
        {1509, {r}, "Next5 100"},
        {1506, {r}, "Pres5 100"},
        {1510, {r, "1"}, "Jump 100 1"},
        {1507, {r}, "Start 100"},
        {1515, {r, "19"}, "ClrSGF 100"},
    };
    QStringList expected = student.school.calls;
    for (const auto& a : actions) {
        ASSERT_TRUE(teacher.send(a.trs, a.params)) << a.trs;
        expected << a.call;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return student.school.calls.size() >= expected.size(); }, 5000))
        << student.school.calls.join('\n').toStdString();
    EXPECT_EQ(student.school.calls, expected);
    // The teacher's own actions do not come back.
    EXPECT_FALSE(teacher.frames.contains(QStringLiteral("1002/0")));

    // A late attendee gets the board so far after its snapshot.
    SchoolClient late{QStringLiteral("sc")};
    ASSERT_TRUE(late.logIn(peer.normalPort()));
    net::sendBody(late, NetSocket::Normal, 904, net::SequenceBuilder().integer(kRoom).string("sc").build());
    ASSERT_TRUE(QTest::qWaitFor([&] { return late.school.calls.size() == 1 + qsizetype(std::size(actions)); }, 5000));
    EXPECT_EQ(late.school.calls.mid(1), expected.mid(1));
}

TEST_F(SchoolRelayTest, VoiceGoesOverTheConnectionOrUdpAsEachListenerChose) {
    openLesson();
    const QByteArray block(760, '\x5a');
    // Only the microphone holder's voice is relayed.
    net::sendBody(student, NetSocket::Normal, 60,
                  net::SequenceBuilder().integer(kRoom).value(TKXGONETSERStringObject::fromBytes(block)).build());
    teacher.doNt_Snd(kRoom, block);
    ASSERT_TRUE(student.callArrives("Sound 100 760"));
    EXPECT_EQ(student.school.voice, QList<QByteArray>{block});
    EXPECT_FALSE(teacher.school.calls.contains(QStringLiteral("Sound 100 760")));

    // The attendee switches to UDP: the next block comes as a datagram.
    ASSERT_TRUE(student.announceUdp(peer.udpPort()));
    ASSERT_TRUE(student.send(111, {"100", "1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.datagrams().contains("sb"); }, 5000));
    const QByteArray second(380, '\x21');
    teacher.doNt_Snd(kRoom, second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !student.datagrams.isEmpty(); }, 5000));
    EXPECT_EQ(student.datagrams, QList<QByteArray>{second});
    EXPECT_EQ(student.school.voice.size(), 1);
}

TEST_F(SchoolRelayTest, AHandIsRaisedAndTheMicrophoneHandedOverAndBack) {
    openLesson();
    student.handler.doSnd_Scl_UsDoHnd(kRoom, true);
    ASSERT_TRUE(teacher.noticeArrives("room100.UsACHnd sb 1"));
    ASSERT_TRUE(student.noticeArrives("room100.UsACHnd sb 1"));
    teacher.handler.doSnd_Scl_SelMicUser(kRoom, "sb");
    ASSERT_TRUE(student.noticeArrives("room100.WhoMicPw sb 1"));
    ASSERT_TRUE(teacher.noticeArrives("room100.WhoMicPw sb 1"));
    // Now the attendee's voice reaches the teacher.
    const QByteArray block(114, '\x11');
    student.doNt_Snd(kRoom, block);
    ASSERT_TRUE(teacher.callArrives("Sound 100 114"));
    student.handler.doSnd_Scl_UsrRtMic(kRoom);
    ASSERT_TRUE(teacher.noticeArrives("room100.WhoMicPw ta 3"));
    ASSERT_TRUE(student.noticeArrives("room100.WhoMicPw ta 3"));
    // Forbidding hands reaches both.
    teacher.handler.doSnd_Scl_OnOffHnd(kRoom, false);
    ASSERT_TRUE(student.noticeArrives("room100.PmFtHnd 0"));
}

}  // namespace

}  // namespace school_relay_test
