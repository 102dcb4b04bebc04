#pragma once

#include "tests/support/QStringPrinter.h"

// Readable test failure output for the Qt and Go types the tests compare.
#include "CKXGoBoard.h"

#include <QPoint>
#include <QString>

#include <ostream>

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const TKXGoStone& s, std::ostream* os) {
    *os << '(' << s.pos_x << ", " << s.pos_y << ", colour " << s.st_color << ", #" << s.st_num << ')';
}
inline void PrintTo(const Stone_Mark& m, std::ostream* os) {
    *os << '(' << m.x << ", " << m.y << ", " << QString(m.adchr).toStdString() << ')';
}
