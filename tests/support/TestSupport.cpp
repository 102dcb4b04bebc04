#include "TestSupport.h"

#include <QStandardPaths>

#include <QDir>
#include <QFile>

namespace testsupport {

QString sourceDir() {
    const QByteArray env = qgetenv("MBNQ_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(MBNQ_SOURCE_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

QString sharedDataDir() {
    const QByteArray env = qgetenv("MBNQ_SHARED_DIR");
    const QString shared = env.isEmpty() ? sourceDir() + QStringLiteral("/../shared") : QString::fromLocal8Bit(env);
    return QDir(shared).filePath(QStringLiteral("data"));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}

QString findTool(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")});
}

}  // namespace testsupport
