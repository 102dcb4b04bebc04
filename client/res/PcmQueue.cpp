#include "PcmQueue.h"

#include <algorithm>
#include <cstring>

void PcmQueue::append(const QByteArray& pcm) {
    queued_.append(pcm);
    if (limit_ > 0 && queued_.size() > limit_) {
        // Whole samples from the front, so the rest stays aligned.
        const qint64 excess = queued_.size() - limit_;
        queued_.remove(0, (excess + 1) & ~qint64{1});
    }
    emit readyRead();
}

qint64 PcmQueue::readData(char* data, qint64 maxSize) {
    const qint64 n = std::min<qint64>(maxSize, queued_.size());
    std::memcpy(data, queued_.constData(), size_t(n));
    queued_.remove(0, n);
    return n;
}
