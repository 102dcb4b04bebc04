#pragma once

// The registration-attachment dictionary: the captions of the attached
// information form and, per game, the school levels an entrant may choose,
// read once from the registration-attachment text list.

#include "ContestGameRows.h"

#include <QStringList>

class TZKCtRgsAtIfDic : public TZKCtRgsAtLevels {
public:
    // The most school levels taken of one game.
    static constexpr qint32 kMaxLevels = 500;

    TZKCtRgsAtIfDic() = default;
    // lines: the name=value lines of the list.
    explicit TZKCtRgsAtIfDic(const QStringList& lines);

    // The school levels of game chstp; null for any other.
    const QStringList* levels(qint32 chstp) const;

    QString CTRGAT_NOTE;
    QString CTRGAT_NAME;
    QString CTRGAT_PHONE;
    QString CTRGAT_CDID;
    QString CTRGAT_SCLEV;
    QString CTRGAT_SPSTR;
};
