#pragma once

// What the fuzz entries share: the input as bytes, values taken off its
// front, and a file holding the input for readers that take a path.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Takes values off the front of an input; past its end every value is 0.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t word() {
        const std::uint16_t high = byte();
        return std::uint16_t(high << 8 | byte());
    }
    // Whatever is left.
    QByteArray rest() {
        const QByteArray out = pos_ < size_ ? bytes(data_ + pos_, size_ - pos_) : QByteArray();
        pos_ = size_;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// One file in a temporary folder of the process, rewritten for every input.
class InputFile {
public:
    explicit InputFile(const QString& name);
    const QString& folder() const { return folder_; }
    // Writes content and gives the file's path.
    const QString& write(const QByteArray& content) const;

private:
    QTemporaryDir dir_;
    QString folder_;
    QString path_;
};

}  // namespace fuzz
