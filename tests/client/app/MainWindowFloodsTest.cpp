// A server that floods the main window: thousands of error codes, and small
// frames without pause while a question holds the message behind it. The boxes
// shown, open at once and waiting stay within their bounds, and the messages
// held end the connection with the program's own message.

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormGoGame.h"
#include "client/go/CFramePlayGoRoom.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/hall/CFrameHall.h"
#include "client/net/ReceiveQueue.h"
#include "client/net/TKXGONETUtils.h"
#include "TestPeer.h"
#include "TestSupport.h"

#include "ConditionsAnswer.h"
#include "ProgramFolder.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace main_window_floods_test {

namespace {

// Boxes that record how deep they nest; the first box after a hook is set
// runs it while it is open, as a real box's event loop runs what arrives.
class NestingBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        shown << request.text;
        ++depth;
        deepest = std::max(deepest, depth);
        if (during) std::exchange(during, {})();
        --depth;
        return 1;
    }
    QStringList shown;
    int depth = 0;
    int deepest = 0;
    std::function<void()> during;
};

class NoSound final : public TKXGoSoundOutput {
public:
    void play_Wave(const QByteArray&) override {}
};

QByteArray errorFrame(qint32 code) {
    return TKXGONETUtils::crt_Msg(1, -1, net::SequenceBuilder().integer(code).build());
}

// A user arriving in the hall: a frame whose effect shows that the frames
// before it were handled.
QByteArray arrivalFrame(const QString& id) {
    QString error;
    auto body = parsePeerValue(
        QStringLiteral("[[s:%1,s:Marker,i:8,i:40,i:52,b:1, i:0,i:0,i:0,b:1, i:0,i:0,i:0,b:1, i:0,i:0,i:0,b:1, "
                       "i:0,i:0,i:0,b:1, i:2,i:0,i:0,i:86,i:0,s:3, i:1320,i:0,i:0,i:0,i:0]]")
            .arg(id),
        &error);
    return body ? TKXGONETUtils::crt_Msg(2, 101, std::move(body)) : QByteArray();
}

// A waiting room of the hall's room list, with its note.
net::SequenceBuilder roomRecord(qint32 number, const QString& note) {
    net::SequenceBuilder room;
    room.integer(number).integer(3).integer(1).integer(0).string("u1").string("14").integer(0);
    room.string("").string("").integer(0).integer(1).string(note).boolean(false).integer(0).string("");
    room.boolean(false).boolean(false).boolean(false).integer(0);
    return room;
}

QString languageText(const QString& key) {
    const QString file = testsupport::sourceDir() + QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt");
    for (const QString& line : QString::fromUtf8(testsupport::readFile(file)).split(u'\n'))
        if (line.startsWith(key + u'=')) return line.mid(key.size() + 1).trimmed();
    return {};
}

class MainWindowFloodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        apptest::linkProgramFiles(folder.path());
        ASSERT_TRUE(peer.listen());
        const QString rooms = QString::fromUtf8(
            testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/tools/testpeer/rooms.peer")));
        QString error;
        ASSERT_TRUE(peer.loadScript(apptest::hallPeerScript() + u'\n' + rooms, &error)) << error.toStdString();
    }

    TZKMFormEnv env() {
        TZKMFormEnv e{clock, plain, folder.path()};
        e.boxes = &boxes;
        e.sound = &sound;
        e.serverList = apptest::localServerList({{peer.queryPort(), peer.udpPort()}});
        e.quitApplication = [] {};
        return e;
    }

    bool loggedIn(TZKMForm& form) {
        form.show();
        form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        if (!QTest::qWaitFor([&] { return form.hallFrame() && form.hallFrame()->get_UserInfo_InAll("u1002"); }, 20000))
            return false;
        clock.advance(ServerConnection::kUdpPreConnectMs);
        return QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled() && !form.isWaitDlgVisible(); }, 10000);
    }

    QTemporaryDir folder;
    TestPeer peer;
    platform::ManualClock clock;
    NestingBoxes boxes;
    apptest::RecordingEntryBoxes plain;
    NoSound sound;
};

}  // namespace

// 2,000 error codes sent at once, the same code or each another: the first
// box is open while the rest arrive. One box at a time, the same notice
// once, and of different ones only the first few.
TEST_F(MainWindowFloodsTest, AFloodOfErrorCodesShowsFewBoxesOneAtATime) {
    constexpr int kFlood = 2000;
    constexpr qint32 kFirstCode = 70001;  // codes without a text of their own
    for (const bool distinct : {false, true}) {
        SCOPED_TRACE(distinct ? "each code another" : "one code");
        TZKMForm form(env());
        ASSERT_TRUE(loggedIn(form));
        boxes.shown.clear();
        boxes.deepest = 0;
        const QString marker = distinct ? QStringLiteral("u7002") : QStringLiteral("u7001");
        int waitingInBox = -1;
        boxes.during = [&] {
            QByteArray flood;
            for (int i = 1; i <= kFlood; ++i) flood += errorFrame(distinct ? kFirstCode + i : kFirstCode);
            ASSERT_TRUE(peer.sendOnNormal(flood + arrivalFrame(marker)));
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return form.hallFrame()->get_UserInfo_InAll(marker) != nullptr; }, 20000));
            waitingInBox = form.waitingBoxes().waiting();
        };
        ASSERT_TRUE(peer.sendOnNormal(errorFrame(kFirstCode)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return waitingInBox >= 0 && form.waitingBoxes().waiting() == 0; }, 20000));

        EXPECT_EQ(boxes.deepest, 1);
        const int expected = distinct ? 1 + WaitingBoxes::maxWaiting : 1;
        EXPECT_EQ(waitingInBox, expected - 1);
        ASSERT_EQ(boxes.shown.size(), expected);
        for (int i = 0; i < expected; ++i)
            EXPECT_TRUE(boxes.shown[i].contains(QString::number(kFirstCode + i))) << boxes.shown[i].toStdString();
        EXPECT_TRUE(form.isVisible());
    }
}

// The opponent asks to count: the question holds that message while the
// server sends small frames without pause. Past the bound of messages
// waiting the connection ends with the program's own message.
TEST_F(MainWindowFloodsTest, SmallFramesWhileAQuestionHoldsItsMessageEndTheConnection) {
    constexpr qint32 kRoom = 50;
    TZKMForm form(env());
    ASSERT_TRUE(loggedIn(form));
    TKXGOGameRuleInfo rule;
    rule.game_rule = 1;
    rule.game_road = 9;
    rule.game_type = 2;
    rule.time_base = 10;
    rule.time_sec = 30;
    rule.time_count = 3;
    rule.regt_count = 2;
    rule.stone_col = 1;
    apptest::ConditionsAnswer conditions(rule);
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(
        2, 107, net::SequenceBuilder().integer(kRoom).integer(2).string("demo").string("u1002").build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return conditions.answered; }, 5000));
    TFramePlayGoRoom* room = form.goGame().get_GamePlayRoom(kRoom);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(peer.sendOnNormal(
        TKXGONETUtils::crt_Msg(0, 606, net::SequenceBuilder().integer(kRoom).string("demo").build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_InGaming(); }, 5000));

    const QString overflow = languageText(QStringLiteral("ERR_NETRCVFLOW"));
    ASSERT_FALSE(overflow.isEmpty());
    const QByteArray small = TKXGONETUtils::crt_Msg(0, 2102, net::SequenceBuilder().integer(1).build());
    const qsizetype count = ReceiveQueue::maxQueuedMessages + 1;
    ASSERT_LT(count * small.size(), ReceiveQueue::maxHeldBytes);  // the byte bound is not reached
    bool ended = false;
    boxes.during = [&] {
        QByteArray flood;
        for (qsizetype i = 0; i < count; ++i) flood += small;
        ASSERT_TRUE(peer.sendOnNormal(flood));
        ended = QTest::qWaitFor([&] { return plain.shown.contains(overflow); }, 20000);
    };
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(0, 801, std::make_unique<TKXGONETSERIntegerObject>(kRoom))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.during; }, 20000));
    EXPECT_TRUE(ended);
    EXPECT_EQ(plain.shown.count(overflow), 1);
}

// A long room list is stored a part at a time: the window has its turns
// while it comes in, and what the server sends behind it (a room closed,
// another changed) is handled after the whole list.
TEST_F(MainWindowFloodsTest, ALongRoomListIsStoredInPartsAheadOfWhatFollowsIt) {
    TZKMForm form(env());
    ASSERT_TRUE(loggedIn(form));
    TFrameHall& hall = *form.hallFrame();
    constexpr int kRooms = 20000;
    constexpr qint32 kFirst = 800000;
    const qint32 before = hall.roomCount();
    net::SequenceBuilder list;
    for (int i = 0; i < kRooms; ++i) list.sequence(roomRecord(kFirst + i, QStringLiteral("listed")));
    const qint32 closed = kFirst + kRooms - 1;
    const qint32 changed = kFirst + kRooms - 2;
    QList<qint32> heldAtTurns;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] { heldAtTurns << hall.roomCount() - before; });
    turns.start();
    ASSERT_TRUE(
        peer.sendOnNormal(TKXGONETUtils::crt_Msg(2, 102, list.build()) +
                          TKXGONETUtils::crt_Msg(0, 991, std::make_unique<TKXGONETSERIntegerObject>(closed)) +
                          TKXGONETUtils::crt_Msg(2, 108, roomRecord(changed, QStringLiteral("changed")).build())));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const TKXGoRoomInfo* room = hall.get_RoomInfo_InAll(changed);
            return room && room->room_msg == QStringLiteral("changed");
        },
        60000));
    turns.stop();
    EXPECT_EQ(hall.get_RoomInfo_InAll(closed), nullptr);
    EXPECT_EQ(hall.roomCount() - before, kRooms - 1);
    EXPECT_TRUE(std::any_of(heldAtTurns.begin(), heldAtTurns.end(), [](qint32 held) {
        return held > 0 && held < kRooms - 1;
    })) << "no turn of the loop while the list came in";
}

}  // namespace main_window_floods_test
