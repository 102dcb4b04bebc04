#include "FuzzSupport.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace fuzz {

InputFile::InputFile(const QString& name) {
    // Without its folder no input can be read: nothing would be fuzzed.
    if (!dir_.isValid()) std::abort();
    folder_ = dir_.path();
    path_ = QDir(folder_).filePath(name);
}

const QString& InputFile::write(const QByteArray& content) const {
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) std::abort();
    return path_;
}

}  // namespace fuzz
