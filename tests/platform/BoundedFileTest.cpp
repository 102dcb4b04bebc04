/*
 * Checks that a bounded read returns the whole content up to its cap and refuses anything longer
 * without handing out a part. Files in a temporary folder exercise the path version, and a stream
 * that counts what is taken from it exercises the device version. A last test measures the largest
 * allocation, so that memory is tied to the file's size and not to the cap.
 */
#include "platform/BoundedFile.h"

#include "AllocationProbe.h"
#include "TestSupport.h"

#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::BoundedRead;

// The period of 26 does not divide 65536, so a block lost or repeated at such a boundary shifts
// the letters and shows in the comparison: byte 65536 is 'q', not 'a'.
QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

// A stream that cannot tell its size in advance, like a pipe.
class StreamDevice : public QIODevice {
public:
    explicit StreamDevice(QByteArray bytes) : bytes_(std::move(bytes)) {
        // Unbuffered keeps QIODevice from reading ahead, so consumed_ counts just what the reader
        // asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 consumed() const { return consumed_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = std::min(maxSize, qint64(bytes_.size()) - consumed_);
        std::copy_n(bytes_.constData() + consumed_, n, data);
        consumed_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 consumed_ = 0;
};

TEST(BoundedFile, ReadsFilesUpToTheCapAndRefusesLarger) {
    // The sizes include the cap itself, which must still pass, and one byte more, which must not.
    // The empty file must read as a success with no bytes, unlike the missing file below.
    const qint64 cap = 200000;
    QTemporaryDir dir;
    for (const qsizetype size :
         {qsizetype(0), qsizetype(1), qsizetype(65536), qsizetype(65537), qsizetype(cap), qsizetype(cap + 1)}) {
        SCOPED_TRACE(size);
        const QString path = dir.filePath(QString::number(size));
        ASSERT_TRUE(testsupport::writeFile(path, pattern(size)));
        const BoundedRead read = platform::readBoundedFile(path, cap);
        if (size > cap) {
            EXPECT_EQ(read.status, BoundedRead::Status::TooLarge);
            EXPECT_TRUE(read.bytes.isEmpty());
        } else {
            ASSERT_TRUE(read.ok());
            EXPECT_EQ(read.bytes, pattern(size));
        }
    }
    const BoundedRead missing = platform::readBoundedFile(dir.filePath("missing"), cap);
    EXPECT_EQ(missing.status, BoundedRead::Status::CannotOpen);
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST(BoundedFile, StreamsWithoutASizeStopOneBytePastTheCap) {
    const qint64 cap = 100000;
    StreamDevice exact(pattern(cap));
    const BoundedRead read = platform::readBounded(exact, cap);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, pattern(cap));

    StreamDevice longer(pattern(3 * cap));
    EXPECT_EQ(platform::readBounded(longer, cap).status, BoundedRead::Status::TooLarge);
    // One byte over the cap proves the stream too long, so 100001 of the 300000 bytes are taken.
    EXPECT_EQ(longer.consumed(), cap + 1) << "nothing past the first byte over the cap is read";
}

TEST(BoundedFile, BufferFollowsTheFileNotTheCap) {
    if (!testsupport::AllocationProbe::available()) GTEST_SKIP() << "the allocation probe needs AddressSanitizer";
    const qint64 cap = qint64(256) << 20;
    QTemporaryDir dir;
    const QString small = dir.filePath("small");
    ASSERT_TRUE(testsupport::writeFile(small, pattern(100)));
    // A sparse file far over the cap: refused by its size, never read.
    const QString huge = dir.filePath("huge");
    QFile hugeFile(huge);
    ASSERT_TRUE(hugeFile.open(QIODevice::WriteOnly) && hugeFile.resize(cap * 4));
    hugeFile.close();

    // The probe starts once the files exist and covers both reads. A buffer sized by the cap would
    // take 256 MiB, far above the 1 MiB allowed.
    testsupport::AllocationProbe probe;
    const BoundedRead read = platform::readBoundedFile(small, cap);
    EXPECT_EQ(platform::readBoundedFile(huge, cap).status, BoundedRead::Status::TooLarge);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, pattern(100));
    EXPECT_LT(probe.largest(), std::size_t(1) << 20);
}

}  // namespace
