#pragma once

// The snapshot of a whole Chinese chess lesson board: the board mode, the
// loaded record and its step, the set-up pieces and marks, the moves played
// and studied, and the study's marks.

#include "CKXCCLogicDef.h"

#include <QList>
#include <QString>

namespace cchess {

struct TKXCCLessonBoard {
    qint32 rmmode = -1;
    QString qpinfo;
    qint32 nowstpidx = 0;
    QList<CXCCStone> addstlist;
    QList<KXCC_MARK> admklist;
    QList<CXCCMovPs> stplaymvlist;
    QList<CXCCMovPs> ststdymvlist;
    QList<KXCC_MARK> stdymklist;
};

}  // namespace cchess
