#pragma once

#include <QByteArray>
#include <QStringList>

// The lines of a UTF-8 text list: a leading byte-order mark is skipped and
// line ends may be LF or CR LF.
QStringList textListLines(const QByteArray& utf8List);
