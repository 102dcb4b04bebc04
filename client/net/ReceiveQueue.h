#pragma once

// The receive queue of one connection: collects received bytes, cuts them into
// frames by their 4-byte length, decodes each frame and hands the messages, one
// at a time and in arrival order, to the client.
//
// A message that arrives while another is being handled (its handler runs a
// modal dialog, say, and a read event comes) waits in the queue and is handled
// by the loop already running once the current handler returns. A handler may
// leave the rest of its work as a step of its message
// (TKXGONETSERMessage::leaveRest): the message stays the one being handled,
// and the messages behind it wait, until the step is done.
//
// Work goes in passes. A pass cuts and hands over what is buffered until its
// budget (ReceiveQueue::Pass: a number of messages and a time) is spent, and
// says whether work is left, so that the window gets its turn between passes.
// trs_NetReceive without a pass does everything at once.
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

#include <QDeadlineTimer>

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

    // A frame this long or longer is decoded within passes a step of
    // decodeStepValues values at a time (a step counts as a message), its
    // bytes held meanwhile; later frames wait for it.
    static constexpr qsizetype largeFrame = 256 * 1024;
    static constexpr qint64 decodeStepValues = 20000;

    // What one pass may do: hand over (or step) `messages` messages at most,
    // and begin nothing more once the deadline has passed. A frame is cut
    // and decoded whole, a message handled or a step run to its end.
    struct Pass {
        Pass(int maxMessages, qint64 ms) : messages(maxMessages), deadline(ms) {}
        bool spent() const { return messages <= 0 || deadline.hasExpired(); }
        int messages;
        QDeadlineTimer deadline;
    };

    explicit ReceiveQueue(ReceiveQueueClient& client) : client_(client) {}
    ReceiveQueue(const ReceiveQueue&) = delete;
    ReceiveQueue& operator=(const ReceiveQueue&) = delete;

    // Entry of a socket read event: everything buffered is cut and handed
    // over. False when the bytes held passed maxHeldBytes (or the messages
    // waiting maxQueuedMessages) and were discarded.
    bool trs_NetReceive(const char* rcbyte, qsizetype btlength);
    bool trs_NetReceive(const QByteArray& rcbyte) { return trs_NetReceive(rcbyte.constData(), rcbyte.size()); }
    // The same within a pass: what the pass leaves waits for the next one
    // (hasWork). While a message is being handled (a handler's box runs its
    // loop), the bytes are cut into waiting messages, as above.
    bool trs_NetReceive(const QByteArray& rcbyte, Pass& pass);
    // A pass over what is already buffered; false as above.
    bool opt_NetPass(Pass& pass);
    // Whole frames are buffered, one is being decoded, messages wait or a
    // step is left, and no handler is running: another pass has work.
    bool hasWork() const;
    // Discards every buffered byte and queued message. A loop that is
    // handling a message goes on until that handler returns, then ends.
    void reSet_NetMsgQuene();

    qsizetype bufferedBytes() const { return S_MsgBytes.size() - start_; }
    qsizetype queuedMessages() const { return qsizetype(MSG_Queue.size()); }
    // Buffered bytes plus the frames of the messages waiting.
    qsizetype heldBytes() const { return bufferedBytes() + queuedBytes_; }
    bool isDispatching() const { return Is_OpeMsgIng; }

private:
    bool append(const char* rcbyte, qsizetype btlength);
    bool opt_NetMsgBytes(Pass* pass);
    void opt_OpeNetMsgs(Pass* pass);
    void do_OpeNetMsgs(Pass* pass);
    bool wholeFrameBuffered() const;
    void clr_NetMsgBytes();
    qint32 peekInt(qsizetype offset) const;

    ReceiveQueueClient& client_;
    QByteArray S_MsgBytes;  // from start_ on: bytes not yet cut; they begin at a frame boundary
    qsizetype start_ = 0;
    qint64 skip_ = 0;  // bytes of a dropped over-long frame still to come
    std::deque<std::unique_ptr<TKXGONETSERMessage>> MSG_Queue;
    std::deque<qsizetype> frameSizes_;  // of the messages in MSG_Queue
    qsizetype queuedBytes_ = 0;
    // A long frame being decoded, and its size.
    std::unique_ptr<TKXGONETSERMessage> decoding_;
    qsizetype decodingBytes_ = 0;
    // The message whose handler left a step, and its frame's size.
    std::unique_ptr<TKXGONETSERMessage> stepping_;
    qsizetype steppingBytes_ = 0;
    quint64 generation_ = 0;  // counts the resets
    bool Is_OpeMsgIng = false;
};
