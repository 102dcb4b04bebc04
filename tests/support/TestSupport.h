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

// From the call on, the process's exit first waits, for two seconds at the
// most, until it has no other thread. The leak check runs last at exit,
// after the static destructors: a thread pool's thread that is still
// letting go of its data then would be reported as a leak.
void awaitOtherThreadsAtExit();

}  // namespace testsupport
