#pragma once

#include <QByteArray>
#include <QIODevice>

// The queue an audio output pulls PCM from: blocks play one after the other.
// With a limit, the oldest bytes make room for new ones, so a flood of voice
// neither grows memory nor delays what is heard without bound.
class PcmQueue final : public QIODevice {
public:
    // At most `bytes` wait (a whole number of 16-bit samples); 0: no limit.
    void setLimit(qint64 bytes) { limit_ = bytes > 0 ? bytes & ~qint64{1} : 0; }
    void append(const QByteArray& pcm);
    void clear() { queued_.clear(); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return queued_.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray queued_;
    qint64 limit_ = 0;
};
