#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace platform {

// The whole content of a file or device from outside, read only when it is
// no larger than a cap. The buffer grows with what is there, never to the
// cap, so a small file costs a small allocation whatever the cap.
struct BoundedRead {
    enum class Status { Read, CannotOpen, TooLarge, ReadError };
    Status status = Status::CannotOpen;
    QByteArray bytes;  // the content when status is Read
    QString error;     // the device's own error text when opening or reading failed

    bool ok() const { return status == Status::Read; }
};

// Reads from the device's position until it gives no more. A device that
// tells its size and holds more than maxBytes is refused before anything is
// read; any device is refused as soon as more than maxBytes arrive.
BoundedRead readBounded(QIODevice& device, qint64 maxBytes);

// Opens the file read-only and reads it as readBounded does.
BoundedRead readBoundedFile(const QString& path, qint64 maxBytes);

}  // namespace platform
