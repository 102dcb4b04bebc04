#include "ReceiveQueue.h"

#include <exception>

namespace {

constexpr qsizetype kLengthSize = 4;
constexpr qsizetype kProgressPeekSize = 32;
constexpr qsizetype kHeadOperationOffset = 28;

}  // namespace

qint32 ReceiveQueue::peekInt(qsizetype offset) const {
    return TKXGONETSERObject::readByteLength(S_MsgBytes.constData() + start_ + offset);
}

void ReceiveQueue::clr_NetMsgBytes() {
    S_MsgBytes.truncate(0);
    start_ = 0;
}

bool ReceiveQueue::trs_NetReceive(const char* rcbyte, qsizetype btlength) {
    if (!rcbyte || btlength <= 0) return true;
    if (skip_ > 0) {
        const qsizetype dropped = qsizetype(std::min<qint64>(skip_, btlength));
        skip_ -= dropped;
        rcbyte += dropped;
        btlength -= dropped;
        if (btlength == 0) return true;
    }
    if (btlength > maxHeldBytes - heldBytes()) {
        reSet_NetMsgQuene();
        return false;
    }
    // Bytes already cut are removed once they make up half the buffer, so
    // every byte is moved a bounded number of times.
    if (start_ > 0 && start_ * 2 >= S_MsgBytes.size()) {
        S_MsgBytes.remove(0, start_);
        start_ = 0;
    }
    S_MsgBytes.append(rcbyte, btlength);
    if (opt_NetMsgBytes()) return true;
    reSet_NetMsgQuene();
    return false;
}

bool ReceiveQueue::opt_NetMsgBytes() {
    // State is read afresh on every pass: handling a message may feed or
    // reset this queue.
    for (;;) {
        const qsizetype n = bufferedBytes();
        if (n < kLengthSize) return true;
        const qint32 length = peekInt(0);
        if (length < 0) {
            clr_NetMsgBytes();
            return true;
        }
        if (length > maxFrameLength) {
            const qint64 whole = kLengthSize + qint64(length);
            if (n >= whole) {
                start_ += qsizetype(whole);
                continue;
            }
            skip_ = whole - n;
            clr_NetMsgBytes();
            return true;
        }
        if (n >= kProgressPeekSize) client_.show_MsgRecLength(peekInt(kHeadOperationOffset), length, qint32(n - 4));
        if (qsizetype(length) > n - kLengthSize) return true;
        if (queuedMessages() >= maxQueuedMessages) return false;

        const qsizetype frameSize = kLengthSize + length;
        auto message = std::make_unique<TKXGONETSERMessage>(S_MsgBytes.constData() + start_, frameSize);
        start_ += frameSize;
        if (start_ == S_MsgBytes.size()) clr_NetMsgBytes();
        if (!message->isDecoded()) continue;
        MSG_Queue.push_back(std::move(message));
        frameSizes_.push_back(frameSize);
        queuedBytes_ += frameSize;
        opt_OpeNetMsgs();
    }
}

void ReceiveQueue::opt_OpeNetMsgs() {
    if (!Is_OpeMsgIng) do_OpeNetMsgs();
}

void ReceiveQueue::do_OpeNetMsgs() {
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(Is_OpeMsgIng);
    while (!MSG_Queue.empty()) {
        const std::unique_ptr<TKXGONETSERMessage> message = std::move(MSG_Queue.front());
        MSG_Queue.pop_front();
        queuedBytes_ -= frameSizes_.front();
        frameSizes_.pop_front();
        try {
            client_.opt_netcommand(*message);
        } catch (const std::exception&) {
            // A failing handler must not stop the messages behind it.
        }
    }
}

void ReceiveQueue::reSet_NetMsgQuene() {
    MSG_Queue.clear();
    frameSizes_.clear();
    queuedBytes_ = 0;
    clr_NetMsgBytes();
    skip_ = 0;
}
