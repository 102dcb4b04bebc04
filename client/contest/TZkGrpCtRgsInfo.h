#pragma once

#include <QList>
#include <QtGlobal>

// The registrations of groups for one group score contest.
struct TZkGrpCtRgsInfo {
    qint32 chs_type = 0;
    qint32 cnt_level = 0;
    QList<qint32> rgs_grplist;
};
