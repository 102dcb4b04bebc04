#include "TKXResourceLibrary.h"

#include <QDir>
#include <QFile>
#include <QResource>

TKXResourceLibrary::TKXResourceLibrary(const QString& folder, const QString& name)
    : name_(name), folder_(folder), path_(QDir(folder).filePath(fileNameOf(name))) {
    open_ = QFile::exists(path_) && QResource::registerResource(path_);
}

TKXResourceLibrary::~TKXResourceLibrary() {
    if (open_) QResource::unregisterResource(path_);
}

std::optional<QByteArray> TKXResourceLibrary::entry(const char* type, int id) const {
    if (!open_) return std::nullopt;
    const QString entryPath = QStringLiteral("%1/%2/%3").arg(name_, QLatin1String(type)).arg(id);
    QFile loose(QDir(folder_).filePath(entryPath));
    if (loose.open(QIODevice::ReadOnly)) return loose.readAll();
    QFile packed(QStringLiteral(":/") + entryPath);
    if (!packed.open(QIODevice::ReadOnly)) return std::nullopt;
    return packed.readAll();
}

void TKXResourceLibrary::fail(const char* type, int id, const char* what) const {
    throw TKXResourceError(QStringLiteral("%1: %2 %3 %4")
                               .arg(fileName(), QLatin1String(type))
                               .arg(id)
                               .arg(QLatin1String(what))
                               .toStdString());
}

std::optional<QByteArray> TKXResourceLibrary::rcData(int id) const { return entry("RCDATA", id); }

QImage TKXResourceLibrary::decode(const char* type, int id, const QByteArray& bytes) const {
    QImage image;
    if (!image.loadFromData(bytes)) fail(type, id, "is not a picture");
    return image;
}

QImage TKXResourceLibrary::picture(const char* type, int id) const {
    const auto bytes = entry(type, id);
    if (!bytes) fail(type, id, "is missing");
    return decode(type, id, *bytes);
}

QImage TKXResourceLibrary::png(int id) const { return picture("RCDATA", id); }

QByteArray TKXResourceLibrary::pngData(int id) const {
    auto bytes = entry("RCDATA", id);
    if (!bytes) fail("RCDATA", id, "is missing");
    decode("RCDATA", id, *bytes);
    return *bytes;
}

void TKXResourceLibrary::readPngs(std::initializer_list<std::pair<int, QImage*>> table) const {
    for (const auto& [id, picture] : table) *picture = png(id);
}

QList<QImage> TKXResourceLibrary::pngRun(int first, int count) const {
    QList<QImage> images;
    images.reserve(count);
    for (int k = 0; k < count; ++k) images.append(png(first + k));
    return images;
}

std::optional<QImage> TKXResourceLibrary::jpeg(int id) const {
    const auto bytes = entry("RCDATA", id);
    if (!bytes) return std::nullopt;
    return decode("RCDATA", id, *bytes);
}

QImage TKXResourceLibrary::bitmap(int id) const { return picture("BITMAP", id); }

QString TKXResourceLibrary::string(int id) const {
    const auto bytes = entry("STRING", id);
    return bytes ? QString::fromUtf8(*bytes).trimmed() : QString();
}

int TKXResourceLibrary::count(int id, int maxCount) const {
    const auto bytes = entry("STRING", id);
    if (!bytes) fail("STRING", id, "is missing");
    bool ok = false;
    const int value = QString::fromUtf8(*bytes).trimmed().toInt(&ok);
    if (!ok || value < 0 || value > maxCount) fail("STRING", id, "is not a count");
    return value;
}

QByteArray TKXResourceLibrary::wave(int id) const { return entry("WAVE", id).value_or(QByteArray()); }

QImage TKXResourceLibrary::cursor(int id) const {
    const auto bytes = entry("CURSOR", id);
    QImage image;
    if (bytes) image.loadFromData(*bytes);
    return image;
}
