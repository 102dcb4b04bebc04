#include "ReceiveQueue.h"

#include <exception>
#include <limits>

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

bool ReceiveQueue::append(const char* rcbyte, qsizetype btlength) {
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
    return true;
}

bool ReceiveQueue::trs_NetReceive(const char* rcbyte, qsizetype btlength) {
    if (!append(rcbyte, btlength)) return false;
    if (opt_NetMsgBytes(nullptr)) return true;
    reSet_NetMsgQuene();
    return false;
}

bool ReceiveQueue::trs_NetReceive(const QByteArray& rcbyte, Pass& pass) {
    if (!append(rcbyte.constData(), rcbyte.size())) return false;
    return opt_NetPass(pass);
}

bool ReceiveQueue::opt_NetPass(Pass& pass) {
    // What waits goes before what is still to be cut.
    opt_OpeNetMsgs(&pass);
    if (opt_NetMsgBytes(&pass)) return true;
    reSet_NetMsgQuene();
    return false;
}

bool ReceiveQueue::wholeFrameBuffered() const {
    const qsizetype n = bufferedBytes();
    if (n < kLengthSize) return false;
    // A length that is no frame's is dealt with at once as well.
    const qint32 length = peekInt(0);
    return length < 0 || length > maxFrameLength || qsizetype(length) <= n - kLengthSize;
}

bool ReceiveQueue::hasWork() const {
    return !Is_OpeMsgIng && (decoding_ || stepping_ || !MSG_Queue.empty() || wholeFrameBuffered());
}

bool ReceiveQueue::opt_NetMsgBytes(Pass* pass) {
    // State is read afresh on every pass: handling a message may feed or
    // reset this queue. While a handler runs, everything is cut, so that the
    // messages waiting are counted against their bound.
    for (;;) {
        if (pass && !Is_OpeMsgIng && pass->spent()) return true;
        if (decoding_) {
            const bool bounded = pass && !Is_OpeMsgIng;
            if (bounded) --pass->messages;
            if (!decoding_->decodeMore(bounded ? decodeStepValues : std::numeric_limits<qint64>::max())) continue;
            std::unique_ptr<TKXGONETSERMessage> message = std::move(decoding_);
            const qsizetype frameSize = decodingBytes_;
            decodingBytes_ = 0;
            queuedBytes_ -= frameSize;
            if (!message->isDecoded()) continue;
            MSG_Queue.push_back(std::move(message));
            frameSizes_.push_back(frameSize);
            queuedBytes_ += frameSize;
            opt_OpeNetMsgs(pass);
            continue;
        }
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
        if (pass && !Is_OpeMsgIng && frameSize >= largeFrame) {
            decoding_ = TKXGONETSERMessage::toDecode(S_MsgBytes.constData() + start_, frameSize);
            decodingBytes_ = frameSize;
            queuedBytes_ += frameSize;
            start_ += frameSize;
            if (start_ == S_MsgBytes.size()) clr_NetMsgBytes();
            continue;
        }
        auto message = std::make_unique<TKXGONETSERMessage>(S_MsgBytes.constData() + start_, frameSize);
        start_ += frameSize;
        if (start_ == S_MsgBytes.size()) clr_NetMsgBytes();
        if (!message->isDecoded()) continue;
        MSG_Queue.push_back(std::move(message));
        frameSizes_.push_back(frameSize);
        queuedBytes_ += frameSize;
        opt_OpeNetMsgs(pass);
    }
}

void ReceiveQueue::opt_OpeNetMsgs(Pass* pass) {
    if (!Is_OpeMsgIng) do_OpeNetMsgs(pass);
}

void ReceiveQueue::do_OpeNetMsgs(Pass* pass) {
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(Is_OpeMsgIng);
    for (;;) {
        if (pass && pass->spent()) return;
        // A reset while the message is handled drops what it leaves.
        const quint64 generation = generation_;
        if (stepping_) {
            if (pass) --pass->messages;
            // Out of its slot while it runs: a reset inside it cannot free it.
            std::unique_ptr<TKXGONETSERMessage> message = std::move(stepping_);
            bool done = true;
            try {
                done = message->runRest();
            } catch (const std::exception&) {
                // A failing step ends its message; the messages behind it go on.
            }
            if (generation != generation_) continue;
            if (done)
                queuedBytes_ -= steppingBytes_;
            else
                stepping_ = std::move(message);
            continue;
        }
        if (MSG_Queue.empty()) return;
        std::unique_ptr<TKXGONETSERMessage> message = std::move(MSG_Queue.front());
        MSG_Queue.pop_front();
        const qsizetype frameSize = frameSizes_.front();
        queuedBytes_ -= frameSize;
        frameSizes_.pop_front();
        if (pass) --pass->messages;
        try {
            client_.opt_netcommand(*message);
        } catch (const std::exception&) {
            // A failing handler must not stop the messages behind it.
        }
        if (message->hasRest() && generation == generation_) {
            stepping_ = std::move(message);
            steppingBytes_ = frameSize;
            queuedBytes_ += frameSize;
        }
    }
}

void ReceiveQueue::reSet_NetMsgQuene() {
    ++generation_;
    MSG_Queue.clear();
    frameSizes_.clear();
    decoding_.reset();
    decodingBytes_ = 0;
    stepping_.reset();
    steppingBytes_ = 0;
    queuedBytes_ = 0;
    clr_NetMsgBytes();
    skip_ = 0;
}
