#pragma once

#include <QList>

// How many of one item a user holds.
class TZKPropsCtInfo {
public:
    TZKPropsCtInfo() = default;
    TZKPropsCtInfo(qint32 id, qint32 count);

    qint32 prp_id = 0;
    qint32 prp_count = 0;

    bool operator==(const TZKPropsCtInfo&) const = default;
};

// The price of one item in gold, diamonds and copper, with the items that
// come with it when bought with gold or with diamonds.
class TZKPropsNetPtIf {
public:
    qint32 prp_id = 0;
    qint32 prp_pct_gold = 0;
    qint32 prp_pct_dmd = 0;
    qint32 prp_pct_copp = 0;
    QList<TZKPropsCtInfo> prp_adlst_gd;
    QList<TZKPropsCtInfo> prp_adlst_dmd;
};
