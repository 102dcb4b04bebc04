#pragma once

// Reading a record-unit file (".sgn"): the records of a unit joined by the
// unit separator, as the record maker and the school rooms load them.

#include <QString>

// The text of the unit file, without a leading byte-order mark; empty when
// the file cannot be read, is too short to hold a record or is over the cap.
QString readSgfUnitFile(const QString& path);
