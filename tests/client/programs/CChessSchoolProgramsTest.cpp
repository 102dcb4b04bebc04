// A Chinese chess lesson through the test peer: the student is a real
// program, the teacher scripted frames on a connection of their own (as
// the teacher's board sends them). The student's room opens from the entry
// state, follows the set-up of a position, a move and a study in order,
// and its hand and microphone reach the teacher through the peer.

#include "ProgramsFixture.h"

#include "BodyReader.h"
#include "ReceiveQueue.h"
#include "TKXGONETUtils.h"

#include <QTcpSocket>

#include <utility>

namespace programs {
namespace {

// The teacher: logs in on the peer's normal port, sends frames, keeps the
// operations and bodies of the frames it receives.
class ScriptedTeacher final : public ReceiveQueueClient {
public:
    explicit ScriptedTeacher(QString id) : id_(std::move(id)) {
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { queue_.trs_NetReceive(socket_.readAll()); });
    }
    bool logIn(quint16 port) {
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket_.waitForConnected(5000)) return false;
        send(1, net::SequenceBuilder().string(id_).string("key").boolean(false).build());
        return QTest::qWaitFor([&] { return !bodiesOf(1).isEmpty(); }, 5000);
    }
    void send(qint32 op, SerObjectPtr body) {
        socket_.write(TKXGONETUtils::crt_Msg(0, op, std::move(body)));
        socket_.flush();
    }
    QList<QByteArray> bodiesOf(qint32 op) const {
        QList<QByteArray> bodies;
        for (const auto& [o, body] : got_)
            if (o == op) bodies << body;
        return bodies;
    }
    bool receives(qint32 op, SerObjectPtr body) {
        const QByteArray want = body->get_Encoded();
        return QTest::qWaitFor([&] { return bodiesOf(op).contains(want); }, 10000);
    }
    void opt_netcommand(const TKXGONETSERMessage& m) override {
        got_.emplace_back(m.get_Head_Operation(), m.MSG_Body ? m.MSG_Body->get_Encoded() : QByteArray());
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}

private:
    QString id_;
    QTcpSocket socket_;
    ReceiveQueue queue_{*this};
    std::vector<std::pair<qint32, QByteArray>> got_;
};

class CChessSchoolProgramsTest : public ProgramsTest {
protected:
    // The teacher's new school room with voice; -1 when none came.
    qint32 openLesson() {
        if (!teacher.logIn(peer.normalPort())) return -1;
        teacher.send(
            20210,
            net::SequenceBuilder().string("lesson").boolean(true).string("").integer(0).integer(0).integer(0).build());
        if (!QTest::qWaitFor([&] { return !teacher.bodiesOf(20211).isEmpty(); }, 5000)) return -1;
        const SerObjectPtr reply = TKXGONETSERCodeUtils::decodeSEROBJ(teacher.bodiesOf(20211).first());
        BodyReader r(reply.get());
        const qint32 room = r.integer(0);
        return r.ok() ? room : -1;
    }
    void teach(qint32 op, qint32 room) { teacher.send(op, std::make_unique<TKXGONETSERIntegerObject>(room)); }
    void teach(qint32 op, qint32 room, net::SequenceBuilder inner) {
        teacher.send(op, net::SequenceBuilder().integer(room).sequence(inner).build());
    }
    // The piece letter on a square of a room's board text (red upper case).
    static QChar at(const QJsonObject& room, int x, int y) {
        const QString board = room.value("board").toString();
        const int index = y * 10 + x;
        return index < board.size() ? board.at(index) : QChar();
    }
    ScriptedTeacher teacher{QStringLiteral("u1002")};
};

TEST_F(CChessSchoolProgramsTest, TheStudentFollowsASetUpPositionAndHandsTheMicrophoneBack) {
    Program* student = open(QStringLiteral("u1001"), kCChess);
    ASSERT_NE(student, nullptr);
    const qint32 room = openLesson();
    ASSERT_GT(room, 0);
    ASSERT_TRUE(student->call("enter", {{"room", room}}).value("ok").toBool());
    ASSERT_TRUE(student->roomHas(room, [](const QJsonObject& r) { return r.value("type").toInt() == 4; }))
        << compact(student->room(room)).toStdString();

    // A position set up piece by piece, played from, and studied with a
    // mark that is cleared again.
    teach(20300, room);
    teach(20302, room);
    teach(20304, room, std::move(net::SequenceBuilder().integer(4).integer(9).integer(1).integer(1)));
    teach(20304, room, std::move(net::SequenceBuilder().integer(3).integer(0).integer(2).integer(1)));
    teach(20304, room, std::move(net::SequenceBuilder().integer(0).integer(9).integer(1).integer(5)));
    teach(20308, room);
    teach(20326, room, std::move(net::SequenceBuilder().integer(0).integer(9).integer(0).integer(1)));
    ASSERT_TRUE(student->roomHas(room, [](const QJsonObject& r) { return at(r, 0, 1) == u'R'; }))
        << compact(student->room(room)).toStdString();
    QJsonObject seen = student->room(room);
    EXPECT_EQ(at(seen, 4, 9), u'K');
    EXPECT_EQ(at(seen, 3, 0), u'k');
    EXPECT_EQ(at(seen, 0, 9), u'.');
    EXPECT_EQ(at(seen, 0, 0), u'.');  // nothing of the initial position
    EXPECT_EQ(seen.value("mode").toInt(), 2);
    teach(20330, room);
    teach(20306, room, std::move(net::SequenceBuilder().string("B").integer(4).integer(4)));
    ASSERT_TRUE(student->roomHas(room, [](const QJsonObject& r) { return r.value("marks").toInt() == 1; }));
    EXPECT_EQ(student->room(room).value("mode").toInt(), 3);
    student->call("grab",
                  {{"room", room}, {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsCChsSchoolRoom.png")}});
    teach(20328, room);
    teach(20332, room);
    ASSERT_TRUE(student->roomHas(
        room, [](const QJsonObject& r) { return r.value("marks").toInt() == 0 && r.value("mode").toInt() == 2; }));

    // The hand goes up to the teacher; the microphone comes and goes back.
    ASSERT_TRUE(student->call("click", {{"room", room}, {"name", "SBtn_SdSet_PHand"}}).value("ok").toBool());
    ASSERT_TRUE(teacher.receives(508, net::SequenceBuilder().integer(room).string("u1001").boolean(true).build()));
    ASSERT_TRUE(student->roomHas(
        room, [](const QJsonObject& r) { return r.value("hands").toArray().contains(QStringLiteral("u1001")); }));
    teacher.send(500, net::SequenceBuilder().integer(room).string("u1001").build());
    ASSERT_TRUE(student->roomHas(room, [](const QJsonObject& r) {
        return r.value("mic").toString() == QStringLiteral("u1001") && r.value("hands").toArray().isEmpty();
    }));
    ASSERT_TRUE(student->call("click", {{"room", room}, {"name", "SBtn_SdSet_Renp"}}).value("ok").toBool());
    ASSERT_TRUE(teacher.receives(502, net::SequenceBuilder().integer(room).string("u1002").integer(3).build()));
    ASSERT_TRUE(student->roomHas(room, [](const QJsonObject& r) {
        return r.value("mic").toString() == QStringLiteral("u1002") && !r.value("capturing").toBool();
    }));
}

}  // namespace
}  // namespace programs
