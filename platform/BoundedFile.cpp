#include "BoundedFile.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <limits>

namespace platform {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

BoundedRead refused(BoundedRead::Status status, const QString& error = {}) {
    BoundedRead result;
    result.status = status;
    result.error = error;
    return result;
}

}  // namespace

BoundedRead readBounded(QIODevice& device, qint64 maxBytes) {
    maxBytes = std::clamp<qint64>(maxBytes, 0, std::numeric_limits<qint64>::max() - 1);
    const qint64 announced = device.isSequential() ? 0 : std::max<qint64>(device.size() - device.pos(), 0);
    if (announced > maxBytes) return refused(BoundedRead::Status::TooLarge);

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(announced));
    // A file may still grow after its size was taken: read on to its end in
    // chunks, one byte past the cap at most.
    std::array<char, kChunkBytes> chunk;
    for (;;) {
        const qint64 room = maxBytes + 1 - bytes.size();
        const qint64 got = device.read(chunk.data(), std::min<qint64>(kChunkBytes, room));
        if (got < 0) return refused(BoundedRead::Status::ReadError, device.errorString());
        if (got == 0) break;
        bytes.append(chunk.data(), static_cast<qsizetype>(got));
        if (bytes.size() > maxBytes) return refused(BoundedRead::Status::TooLarge);
    }
    BoundedRead result;
    result.status = BoundedRead::Status::Read;
    result.bytes = std::move(bytes);
    return result;
}

BoundedRead readBoundedFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refused(BoundedRead::Status::CannotOpen, file.errorString());
    return readBounded(file, maxBytes);
}

}  // namespace platform
