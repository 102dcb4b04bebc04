#pragma once

// The receive queue of one connection: collects received bytes, cuts them into
// frames by their 4-byte length, decodes each frame and hands the messages, one
// at a time and in arrival order, to the client.
//
// A message that arrives while another is being handled (its handler runs a
// modal dialog, say, and a read event comes) waits in the queue and is handled
// by the loop already running once the current handler returns.
//
// Frames come from the network and are not trusted: a frame that does not
// decode is dropped; a length above maxFrameLength drops that frame (its bytes
// are skipped as they arrive, the stream stays in step); a negative length
// leaves no way to find the next frame, so the buffered bytes are discarded.
// The bytes held (buffered and waiting as messages) never pass maxHeldBytes,
// nor the messages waiting maxQueuedMessages (a decoded message costs far
// more than its frame): past either everything held is discarded and the read
// reports the overflow, on which the connection is closed.
// Work is linear in the bytes received. One thread only.

#include "CKXGOSEROBJ.h"

#include <deque>
#include <memory>

class ReceiveQueueClient {
public:
    virtual ~ReceiveQueueClient() = default;
    // One received message, handled before the next is handed over.
    virtual void opt_netcommand(const TKXGONETSERMessage& message) = 0;
    // Progress of the first frame in the buffer: its operation, its length
    // field and the bytes received after the length.
    virtual void show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize) = 0;
};

class ReceiveQueue {
public:
    static constexpr qint32 maxFrameLength = 16 * 1024 * 1024;
    static constexpr qsizetype maxHeldBytes = 2 * qsizetype(maxFrameLength) + 1024 * 1024;
    static constexpr qsizetype maxQueuedMessages = 20000;

    explicit ReceiveQueue(ReceiveQueueClient& client) : client_(client) {}
    ReceiveQueue(const ReceiveQueue&) = delete;
    ReceiveQueue& operator=(const ReceiveQueue&) = delete;

    // Entry of a socket read event; false when the bytes held passed
    // maxHeldBytes (or the messages waiting maxQueuedMessages) and were
    // discarded.
    bool trs_NetReceive(const char* rcbyte, qsizetype btlength);
    bool trs_NetReceive(const QByteArray& rcbyte) { return trs_NetReceive(rcbyte.constData(), rcbyte.size()); }
    // Discards every buffered byte and queued message. A loop that is
    // handling a message goes on until that handler returns, then ends.
    void reSet_NetMsgQuene();

    qsizetype bufferedBytes() const { return S_MsgBytes.size() - start_; }
    qsizetype queuedMessages() const { return qsizetype(MSG_Queue.size()); }
    // Buffered bytes plus the frames of the messages waiting.
    qsizetype heldBytes() const { return bufferedBytes() + queuedBytes_; }
    bool isDispatching() const { return Is_OpeMsgIng; }

private:
    bool opt_NetMsgBytes();
    void opt_OpeNetMsgs();
    void do_OpeNetMsgs();
    void clr_NetMsgBytes();
    qint32 peekInt(qsizetype offset) const;

    ReceiveQueueClient& client_;
    QByteArray S_MsgBytes;  // from start_ on: bytes not yet cut; they begin at a frame boundary
    qsizetype start_ = 0;
    qint64 skip_ = 0;  // bytes of a dropped over-long frame still to come
    std::deque<std::unique_ptr<TKXGONETSERMessage>> MSG_Queue;
    std::deque<qsizetype> frameSizes_;  // of the messages in MSG_Queue
    qsizetype queuedBytes_ = 0;
    bool Is_OpeMsgIng = false;
};
