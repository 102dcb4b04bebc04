#include "ReceiveQueue.h"
#include "TKXGONETUtils.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>

namespace {

QByteArray frame(qint32 op, qint32 value = 1) {
    return TKXGONETUtils::crt_NormMsg(0, op, QString::number(value), SER_TAG_INTEGER);
}

// Records what the queue hands over; a handler may be set per operation.
class RecordingClient final : public ReceiveQueueClient {
public:
    void opt_netcommand(const TKXGONETSERMessage& message) override {
        const qint32 op = message.get_Head_Operation();
        log << QStringLiteral("M%1").arg(op);
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (auto it = handlers.find(op); it != handlers.end()) it->second();
        if (auto it = rests.find(op); it != rests.end()) message.leaveRest(it->second);
        --depth;
    }
    void show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize) override {
        log << QStringLiteral("P%1/%2/%3").arg(msghd).arg(msgsize).arg(recsize);
    }
    QStringList log;
    std::map<qint32, std::function<void()>> handlers;
    std::map<qint32, std::function<bool()>> rests;  // steps the handler of an operation leaves
    int depth = 0;
    int maxDepth = 0;
};

class ReceiveQueueTest : public ::testing::Test {
protected:
    RecordingClient client;
    ReceiveQueue queue{client};
};

}  // namespace

TEST_F(ReceiveQueueTest, ThreeBytesDoNothingAndAFrameInTwoPiecesIsHandledOnce) {
    const QByteArray f = frame(41);
    queue.trs_NetReceive(f.left(3));
    EXPECT_TRUE(client.log.isEmpty());
    queue.trs_NetReceive(f.mid(3, 17));  // 20 bytes so far
    EXPECT_TRUE(client.log.isEmpty());
    queue.trs_NetReceive(f.mid(20));
    EXPECT_EQ(client.log, (QStringList{"P41/42/42", "M41"}));
    EXPECT_EQ(queue.bufferedBytes(), 0);
}

TEST_F(ReceiveQueueTest, TwoFramesInOneReadAreHandledInOrderAndATailStaysBuffered) {
    queue.trs_NetReceive(frame(41) + frame(42) + frame(43).left(10));
    EXPECT_EQ(client.log, (QStringList{"P41/42/98", "M41", "P42/42/52", "M42"}));
    EXPECT_EQ(queue.bufferedBytes(), 10);
}

TEST_F(ReceiveQueueTest, UndecodableFramesAreDroppedAndTheNextIsHandled) {
    QByteArray shortFrame = TKXGONETSERObject::writeByteLength(4) + QByteArray(4, '\0');
    const QByteArray badInteger = [] {
        QByteArray f = frame(44);
        f[36] = 0x03;  // body Integer claims 3 content bytes
        return f;
    }();
    queue.trs_NetReceive(shortFrame + badInteger + frame(45));
    EXPECT_TRUE(client.log.contains("M45"));
    EXPECT_FALSE(client.log.contains("M44"));
    EXPECT_EQ(queue.bufferedBytes(), 0);
}

TEST_F(ReceiveQueueTest, OverLongFrameIsSkippedAsItArrivesAndTheStreamStaysInStep) {
    const qint32 length = ReceiveQueue::maxFrameLength + 1;
    QByteArray head = TKXGONETSERObject::writeByteLength(length);
    queue.trs_NetReceive(head + QByteArray(1000, 'x'));
    const QByteArray filler(64 * 1024, 'y');
    qint64 left = qint64(length) - 1000;
    while (left > 0) {
        const qsizetype n = qsizetype(std::min<qint64>(left, filler.size()));
        queue.trs_NetReceive(filler.constData(), n);
        left -= n;
        EXPECT_LE(queue.bufferedBytes(), 0);
    }
    queue.trs_NetReceive(frame(46));
    EXPECT_EQ(client.log.filter(QStringLiteral("M")), (QStringList{"M46"}));
}

TEST_F(ReceiveQueueTest, NegativeLengthDiscardsTheBufferAndLaterFramesAreHandled) {
    queue.trs_NetReceive(QByteArray::fromHex("FFFFFFFE") + frame(47));
    EXPECT_EQ(queue.bufferedBytes(), 0);
    queue.trs_NetReceive(frame(48));
    EXPECT_EQ(client.log, (QStringList{"P48/42/42", "M48"}));
}

TEST_F(ReceiveQueueTest, StreamFedByteByByte) {
    QByteArray stream;
    for (int op = 100; op < 110; ++op) stream += frame(op, op * 3);
    for (const char c : stream) queue.trs_NetReceive(&c, 1);
    EXPECT_EQ(client.log.filter(QStringLiteral("M")).size(), 10);
    EXPECT_EQ(client.log.filter(QStringLiteral("M")).last(), QStringLiteral("M109"));
}

TEST_F(ReceiveQueueTest, MessagesArrivingDuringAHandlerWaitAndAreHandledInOrderByTheSameLoop) {
    client.handlers[50] = [this] {
        // a modal dialog pumps events: two more frames arrive meanwhile
        queue.trs_NetReceive(frame(51));
        queue.trs_NetReceive(frame(52));
        EXPECT_EQ(queue.queuedMessages(), 2);
        client.log << QStringLiteral("closed");
    };
    queue.trs_NetReceive(frame(50));
    EXPECT_EQ(client.log.filter(QRegularExpression("^(M|c)")), (QStringList{"M50", "closed", "M51", "M52"}));
    EXPECT_EQ(client.maxDepth, 1);
    EXPECT_FALSE(queue.isDispatching());
}

TEST_F(ReceiveQueueTest, ResetFromInsideAHandlerDiscardsWhatWaits) {
    client.handlers[60] = [this] { queue.reSet_NetMsgQuene(); };
    client.handlers[61] = [this] {
        queue.trs_NetReceive(frame(62) + frame(63));  // queued behind it
    };
    queue.trs_NetReceive(frame(61));
    EXPECT_EQ(client.log.filter(QStringLiteral("M")), (QStringList{"M61", "M62", "M63"}));

    client.log.clear();
    client.handlers[61] = [this] { queue.trs_NetReceive(frame(60) + frame(64) + frame(65)); };
    client.handlers[60] = [this] { queue.reSet_NetMsgQuene(); };
    queue.trs_NetReceive(frame(61));
    // 60 resets while the loop of 61 runs: 64 and 65 never arrive at the handler
    EXPECT_EQ(client.log.filter(QStringLiteral("M")), (QStringList{"M61", "M60"}));
    EXPECT_EQ(queue.queuedMessages(), 0);
    queue.trs_NetReceive(frame(66));
    EXPECT_EQ(client.log.filter(QStringLiteral("M")).last(), QStringLiteral("M66"));
}

// A box without a countdown holds the handler while the server goes on
// sending: what waits is bounded, the read past the bound says so, and the
// queue is empty and usable afterwards.
TEST_F(ReceiveQueueTest, BytesHeldBehindAWaitingHandlerAreCapped) {
    const QByteArray big = TKXGONETUtils::crt_NormMsg(0, 71, QString(512 * 1024, QLatin1Char('x')), SER_TAG_STRING);
    qsizetype most = 0;
    int accepted = 0;
    bool refused = false;
    client.handlers[70] = [&] {
        while (!refused && accepted < 200) {
            if (queue.trs_NetReceive(big))
                ++accepted;
            else
                refused = true;
            most = std::max(most, queue.heldBytes());
        }
        EXPECT_EQ(queue.heldBytes(), 0);
    };
    EXPECT_TRUE(queue.trs_NetReceive(frame(70)));
    EXPECT_TRUE(refused);
    EXPECT_LE(most, ReceiveQueue::maxHeldBytes);
    // Two frames of the greatest length can always wait.
    EXPECT_GE(qint64(accepted) * big.size(), 2 * qint64(ReceiveQueue::maxFrameLength));
    EXPECT_EQ(client.log.filter(QStringLiteral("M")), (QStringList{"M70"}));
    EXPECT_EQ(queue.queuedMessages(), 0);
    EXPECT_TRUE(queue.trs_NetReceive(frame(72)));
    EXPECT_EQ(client.log.filter(QStringLiteral("M")).last(), QStringLiteral("M72"));
}

// Many small frames behind a waiting handler: the count of messages waiting
// is capped like the bytes, whether the frames come one per read or in one.
TEST_F(ReceiveQueueTest, MessagesWaitingBehindAHandlerAreCappedInNumber) {
    for (const bool oneRead : {false, true}) {
        SCOPED_TRACE(oneRead ? "one read" : "a read per frame");
        client.log.clear();
        const QByteArray small = frame(81);
        const qsizetype cap = ReceiveQueue::maxQueuedMessages;
        ASSERT_LT((cap + 1) * small.size(), ReceiveQueue::maxHeldBytes);  // the byte cap is not what stops it
        qsizetype accepted = 0;
        qsizetype most = 0;
        bool refused = false;
        client.handlers[80] = [&] {
            if (oneRead) {
                QByteArray all;
                for (qsizetype i = 0; i <= cap; ++i) all += small;
                refused = !queue.trs_NetReceive(all);
            } else {
                while (!refused && accepted <= cap) {
                    if (queue.trs_NetReceive(small))
                        ++accepted;
                    else
                        refused = true;
                    most = std::max(most, queue.queuedMessages());
                }
                EXPECT_EQ(accepted, cap);
                EXPECT_EQ(most, cap);
            }
            EXPECT_EQ(queue.queuedMessages(), 0);
            EXPECT_EQ(queue.heldBytes(), 0);
        };
        EXPECT_TRUE(queue.trs_NetReceive(frame(80)));
        EXPECT_TRUE(refused);
        EXPECT_EQ(client.log.filter(QStringLiteral("M")), (QStringList{"M80"}));
        EXPECT_TRUE(queue.trs_NetReceive(frame(82)));
        EXPECT_EQ(client.log.filter(QStringLiteral("M")).last(), QStringLiteral("M82"));
    }
}

// A pass hands over at most its messages: the rest waits, in order, for the
// passes after it, and a pass with nothing buffered does nothing.
TEST_F(ReceiveQueueTest, APassHandsOverNoMoreThanItsBudgetAndTheNextGoesOnInOrder) {
    QByteArray stream;
    for (int op = 200; op < 210; ++op) stream += frame(op);
    ReceiveQueue::Pass first(4, 60000);
    EXPECT_TRUE(queue.trs_NetReceive(stream, first));
    EXPECT_EQ(client.log.filter(QStringLiteral("M")), (QStringList{"M200", "M201", "M202", "M203"}));
    EXPECT_TRUE(queue.hasWork());
    int passes = 1;
    while (queue.hasWork()) {
        ReceiveQueue::Pass next(4, 60000);
        EXPECT_TRUE(queue.opt_NetPass(next));
        ++passes;
    }
    EXPECT_EQ(passes, 3);
    QStringList all;
    for (int op = 200; op < 210; ++op) all << QStringLiteral("M%1").arg(op);
    EXPECT_EQ(client.log.filter(QStringLiteral("M")), all);
    EXPECT_EQ(queue.heldBytes(), 0);
    // An empty pass, and a half frame, leave nothing to do.
    ReceiveQueue::Pass idle(4, 60000);
    EXPECT_TRUE(queue.opt_NetPass(idle));
    EXPECT_TRUE(queue.trs_NetReceive(frame(210).left(20), idle));
    EXPECT_FALSE(queue.hasWork());
}

// A handler that leaves a step: the step takes a unit of a pass at a time,
// before the messages behind it, which wait with its frame held. Without a
// pass everything runs at once; a reset inside a step drops the rest.
TEST_F(ReceiveQueueTest, AStepLeftByAHandlerRunsBeforeTheMessagesBehindIt) {
    int steps = 0;
    client.rests[300] = [&] {
        client.log << QStringLiteral("step%1").arg(++steps);
        return steps % 4 == 0;
    };
    ReceiveQueue::Pass pass(3, 60000);
    EXPECT_TRUE(queue.trs_NetReceive(frame(300) + frame(301) + frame(302), pass));
    EXPECT_EQ(client.log.filter(QRegularExpression("^(M|s)")), (QStringList{"M300", "step1", "step2"}));
    EXPECT_TRUE(queue.hasWork());
    EXPECT_EQ(queue.heldBytes(), 3 * frame(300).size());
    ReceiveQueue::Pass second(3, 60000);
    EXPECT_TRUE(queue.opt_NetPass(second));
    EXPECT_EQ(client.log.filter(QRegularExpression("^(M|s)")),
              (QStringList{"M300", "step1", "step2", "step3", "step4", "M301"}));
    ReceiveQueue::Pass third(3, 60000);
    EXPECT_TRUE(queue.opt_NetPass(third));
    EXPECT_EQ(client.log.last(), QStringLiteral("M302"));
    EXPECT_FALSE(queue.hasWork());
    EXPECT_EQ(queue.heldBytes(), 0);

    client.log.clear();
    EXPECT_TRUE(queue.trs_NetReceive(frame(300) + frame(303)));
    EXPECT_EQ(client.log.filter(QRegularExpression("^(M|s)")),
              (QStringList{"M300", "step5", "step6", "step7", "step8", "M303"}));

    client.log.clear();
    client.rests[300] = [&] {
        client.log << QStringLiteral("reset");
        queue.reSet_NetMsgQuene();
        return false;
    };
    ReceiveQueue::Pass fourth(10, 60000);
    EXPECT_TRUE(queue.trs_NetReceive(frame(300) + frame(304), fourth));
    EXPECT_EQ(client.log.filter(QRegularExpression("^(M|r)")), (QStringList{"M300", "reset"}));
    EXPECT_FALSE(queue.hasWork());
    EXPECT_EQ(queue.heldBytes(), 0);
    EXPECT_TRUE(queue.trs_NetReceive(frame(305)));
    EXPECT_EQ(client.log.last(), QStringLiteral("M305"));
}

// A long frame is decoded a step a pass: nothing is handed over meanwhile,
// its bytes stay held, and the frame behind it follows it.
TEST_F(ReceiveQueueTest, ALongFrameIsDecodedAcrossPassesAheadOfTheFramesBehindIt) {
    net::SequenceBuilder many;
    for (int i = 0; i < 3 * int(ReceiveQueue::decodeStepValues); ++i) many.integer(i);
    const QByteArray longFrame = TKXGONETUtils::crt_Msg(0, 400, many.build());
    ASSERT_GE(longFrame.size(), ReceiveQueue::largeFrame);
    ReceiveQueue::Pass first(1, 60000);
    EXPECT_TRUE(queue.trs_NetReceive(longFrame + frame(401), first));
    int decodingPasses = 1;
    while (client.log.filter(QStringLiteral("M")).isEmpty() && decodingPasses < 10) {
        EXPECT_GE(queue.heldBytes(), longFrame.size());
        ReceiveQueue::Pass next(1, 60000);
        EXPECT_TRUE(queue.opt_NetPass(next));
        ++decodingPasses;
    }
    EXPECT_GE(decodingPasses, 3);
    while (queue.hasWork()) {
        ReceiveQueue::Pass next(1, 60000);
        EXPECT_TRUE(queue.opt_NetPass(next));
    }
    EXPECT_EQ(client.log.filter(QStringLiteral("M")), (QStringList{"M400", "M401"}));
    EXPECT_EQ(queue.heldBytes(), 0);
}
