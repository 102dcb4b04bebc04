// Desktop launcher and the start-up swap of the updater program.
#include "CKXGoUtils.h"

#include "platform/ProgramFolder.h"
#include "platform/TextSafety.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <filesystem>

namespace {

const QString kUpdaterExe = QStringLiteral("KXGoUpGrade.exe");
const QString kUpdaterBak = QStringLiteral("KXGoUpGrade.bak");

// A value of a desktop entry: line breaks, tabs and backslashes escaped.
QString desktopValue(const QString& text) {
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    if (out.startsWith(u' ')) out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

// The program as one quoted argument of an Exec line.
QString execArgument(const QString& program) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        if (c == u'%') quoted += u'%';
        quoted += c;
    }
    return desktopValue(quoted + u'"');
}

bool swapUpdater(const QString& folder, int pauseMs) {
    const QDir dir(folder);
    const QString bak = dir.filePath(kUpdaterBak);
    const QString exe = dir.filePath(kUpdaterExe);
    if (!QFileInfo::exists(bak)) return true;
    if (pauseMs > 0) QThread::msleep(static_cast<unsigned long>(pauseMs));  // let a closing updater end
    // The new copy keeps the old one's permissions (it must stay runnable);
    // one rename then replaces the old file, which stays until the new is in place.
    if (QFileInfo(exe).isFile()) QFile::setPermissions(bak, QFile::permissions(exe));
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(bak).toStdString(), QFile::encodeName(exe).toStdString(), ec);
    return !ec;
}

}  // namespace

bool TKXGoUtils::create_DesktopShotCut(const QString& titlename, const QString& filename,
                                       const QString& desktopFolder) {
    const QString desktop =
        desktopFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : desktopFolder;
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir()) return false;
    const QFileInfo program(filename);
    const QString folder = program.absolutePath();
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + desktopValue(titlename) +
                          QStringLiteral("\nExec=") + execArgument(program.absoluteFilePath()) +
                          QStringLiteral("\nPath=") + desktopValue(folder) + QStringLiteral("\nIcon=") +
                          desktopValue(QDir(folder).filePath(QStringLiteral("KXGO.ico"))) +
                          QStringLiteral("\nTerminal=false\n");
    const QString path = QDir(desktop).filePath(platform::sanitizeFileName(titlename) + QStringLiteral(".desktop"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(entry.toUtf8());
    if (!file.commit()) return false;
    // Desktops start only launchers that are marked executable.
    return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

bool TKXGoUtils::doUpFile_Replace_Start(const QString& tpfpath) { return swapUpdater(tpfpath, 300); }

bool TKXGoUtils::doUpFile_Replace() { return doUpFile_Replace(platform::programFolder()); }

bool TKXGoUtils::doUpFile_Replace(const QString& folder) { return swapUpdater(folder, 0); }
