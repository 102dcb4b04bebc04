#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString chooseProgramFolder(const QString& executableFolder, const QString& userDataFolder) {
    const QFileInfo exe(executableFolder);
    if (!executableFolder.isEmpty() && exe.isDir() && exe.isWritable()) return exe.absoluteFilePath();
    QDir().mkpath(userDataFolder);
    return QFileInfo(userDataFolder).absoluteFilePath();
}

QString programFolder() {
    return chooseProgramFolder(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString programFile(const QString& fileName) { return QDir(programFolder()).filePath(fileName); }

}  // namespace platform
