#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// The repository's root and the shared folder of outside test files.
QString sourceDir();
QString sharedDataDir();

QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

}  // namespace testsupport
