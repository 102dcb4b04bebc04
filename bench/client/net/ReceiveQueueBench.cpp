// The receive queue fed a 10 MiB stream of mixed frames in reads of 1 KiB
// and of 64 KiB: the cost per byte should not depend much on the read size.
#include "ReceiveQueue.h"
#include "TKXGONETUtils.h"

#include <benchmark/benchmark.h>

namespace {

// Sums the operation codes and counts the messages the queue hands over. Because the sum draws on
// each message's header, the timed loop ends in a value the compiler must keep.
class CountingClient final : public ReceiveQueueClient {
public:
    void opt_netcommand(const TKXGONETSERMessage& message) override {
        ops += message.get_Head_Operation();
        ++count;
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    qint64 ops = 0;
    qint64 count = 0;
};

QByteArray mixedStream(qsizetype size) {
    using net::SequenceBuilder;
    QList<QByteArray> frames;
    frames << TKXGONETUtils::crt_Msg(0, 2103, std::make_unique<TKXGONETSERNullObject>());
    frames << TKXGONETUtils::crt_Msg(0, 701,
                                     SequenceBuilder()
                                         .integer(12)
                                         .string("ab")
                                         .integer(300)
                                         .integer(3)
                                         .sequence(SequenceBuilder().integer(1).integer(3).integer(15))
                                         .build());
    frames << TKXGONETUtils::crt_Msg(
        2, 901, SequenceBuilder().integer(12).string("u1").string(QString(120, QChar(0x4E2D))).build());
    SequenceBuilder list;
    for (int i = 0; i < 200; ++i) {
        list.sequence(SequenceBuilder()
                          .string(QString::number(100000 + i))
                          .string("nick")
                          .integer(i)
                          .integer(i * 2)
                          .boolean(true));
    }
    frames << TKXGONETUtils::crt_Msg(2, 101, list.build());
    QByteArray stream;
    // The loop below stops only once size has been reached, so the last frame may run past it; the
    // extra 64 KiB leaves room for that.
    stream.reserve(size + 64 * 1024);
    // Seven small frames, then the 200-record list: i = 0 to 6 picks frames 0, 1, 2, 0, 1, 2, 0
    // and i = 7 picks frame 3. Only whole frames are appended, so the stream never ends inside
    // one.
    for (int i = 0; stream.size() < size; ++i) stream += frames[i % 8 == 7 ? 3 : i % 3];
    return stream;
}

void feedStream(benchmark::State& state) {
    const QByteArray stream = mixedStream(10 * 1024 * 1024);
    const qsizetype readSize = state.range(0);
    for (auto _ : state) {
        // A new client and queue for each pass, so that no count or buffered bytes carry over from
        // the last one.
        CountingClient client;
        ReceiveQueue queue(client);
        // The last read is cut to what remains, as the stream length need not be a multiple of
        // readSize.
        for (qsizetype at = 0; at < stream.size(); at += readSize)
            queue.trs_NetReceive(stream.constData() + at, std::min(readSize, stream.size() - at));
        benchmark::DoNotOptimize(client.ops);
        // Overwritten on each pass, so the figure is the frames of one pass and not a total.
        state.counters["frames"] = double(client.count);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}

}  // namespace

BENCHMARK(feedStream)->Arg(1024)->Arg(64 * 1024)->Unit(benchmark::kMillisecond);
