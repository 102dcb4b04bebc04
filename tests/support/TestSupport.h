#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// The repository's root and the shared folder of outside test files.
QString sourceDir();
QString sharedDataDir();

QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

// An outside program by name: on the search path, else where the system's
// game packages put theirs (/usr/games, /usr/local/games); empty when absent.
QString findTool(const QString& name);

}  // namespace testsupport
