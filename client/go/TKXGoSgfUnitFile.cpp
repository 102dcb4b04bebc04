#include "TKXGoSgfUnitFile.h"

#include "CKXGoSGFInfo.h"

#include "platform/BoundedFile.h"

namespace {

constexpr qint64 kShortestUnitFile = 10;
constexpr qint64 kLongestUnitFile = 4 * TKXGoSGFInfo::MaxFileBytes;

}  // namespace

QString readSgfUnitFile(const QString& path) {
    const platform::BoundedRead read = platform::readBoundedFile(path, kLongestUnitFile);
    if (!read.ok() || read.bytes.size() < kShortestUnitFile) return {};
    QString content = QString::fromUtf8(read.bytes);
    if (content.startsWith(QChar(0xFEFF))) content.remove(0, 1);
    return content;
}
