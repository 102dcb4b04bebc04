#pragma once

#include <QString>

// The letter of a pool or group set: "A" for 1, "B" for 2, ...; empty
// outside 1 to 26.
QString get_LetterByNum(qint32 number);
