#include "PoolLetter.h"

QString get_LetterByNum(qint32 number) {
    if (number < 1 || number > 26) return {};
    return QString(QChar(u'A' + (number - 1)));
}
