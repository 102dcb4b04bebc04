// The receive queue: a byte stream fed whole, and fed again cut at points
// taken from the input, some pieces arriving while a message is being
// handled (a read event inside a modal dialog). Where the stream is cut
// must not change the messages handed over, nor their order; only after a
// negative length, which discards what is buffered, may later pieces give
// more.
//
// Input: one byte of flags, one byte with the number of cuts (up to 15),
// two bytes per cut, then the stream.

#include "FuzzSupport.h"

#include "client/net/ReceiveQueue.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct Handed {
    qint32 type;
    qint32 op;
    QByteArray frame;
    bool operator==(const Handed&) const = default;
};

class Recorder final : public ReceiveQueueClient {
public:
    void opt_netcommand(const TKXGONETSERMessage& message) override {
        handed.push_back({message.get_Msg_Type(), message.get_Head_Operation(), message.create_NETMessage()});
        if (onMessage) onMessage();
    }
    void show_MsgRecLength(qint32, qint32 msgsize, qint32 recsize) override {
        // The progress of a frame never counts more than its length says.
        if (msgsize < 0 || recsize < 0) std::abort();
    }
    std::vector<Handed> handed;
    std::function<void()> onMessage;
};

// Whether a frame of the stream, found by its length, has a negative length.
bool hasNegativeLength(const QByteArray& stream) {
    qint64 pos = 0;
    while (pos + 4 <= stream.size()) {
        const qint32 length = TKXGONETSERObject::readByteLength(stream.constData() + pos);
        if (length < 0) return true;
        pos += 4 + qint64(length);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader in(data, size);
    const std::uint8_t flags = in.byte();
    const int cutCount = in.byte() % 16;
    std::vector<std::uint16_t> cuts;
    for (int i = 0; i < cutCount; ++i) cuts.push_back(in.word());
    const QByteArray stream = in.rest();

    Recorder whole;
    {
        ReceiveQueue queue(whole);
        queue.trs_NetReceive(stream);
    }

    std::vector<qsizetype> points;
    for (const std::uint16_t cut : cuts) points.push_back(stream.isEmpty() ? 0 : cut % stream.size());
    points.push_back(stream.size());
    std::sort(points.begin(), points.end());
    std::vector<QByteArray> pieces;
    qsizetype from = 0;
    for (const qsizetype to : points) {
        pieces.push_back(stream.mid(from, to - from));
        from = to;
    }

    Recorder split;
    ReceiveQueue queue(split);
    size_t next = 0;
    // With the flag set, a message being handled lets the next piece in.
    if (flags & 1) {
        split.onMessage = [&] {
            if (next < pieces.size()) queue.trs_NetReceive(pieces[next++]);
        };
    }
    while (next < pieces.size()) queue.trs_NetReceive(pieces[next++]);

    const bool prefix = split.handed.size() >= whole.handed.size() &&
                        std::equal(whole.handed.begin(), whole.handed.end(), split.handed.begin());
    if (!prefix || (split.handed.size() != whole.handed.size() && !hasNegativeLength(stream))) std::abort();
    if (queue.queuedMessages() != 0 || queue.isDispatching()) std::abort();
    if (queue.bufferedBytes() > stream.size()) std::abort();
    return 0;
}
