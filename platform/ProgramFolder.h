#pragma once

#include <QString>

namespace platform {

// The program folder: where the settings file, records and caches live. It is
// the executable's folder when that folder is writable, else the user's data
// folder (created when missing).
QString programFolder();

// The rule behind programFolder(), for a given executable folder and data folder.
QString chooseProgramFolder(const QString& executableFolder, const QString& userDataFolder);

// programFolder() joined with a relative file name.
QString programFile(const QString& fileName);

}  // namespace platform
