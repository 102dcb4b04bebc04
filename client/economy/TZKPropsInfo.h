#pragma once

#include <QList>
#include <QString>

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

// One entry of the item catalogue: name, hint, the three prices and the
// gifts of a purchase. The display strings are rebuilt by every update.
class TZKPropsInfo {
public:
    qint32 prp_id = 0;
    QString prp_name;
    qint32 prp_buygd = 0;  // 0 or less: not for sale for gold
    qint32 prp_rcycp = 0;
    qint32 prp_dmdct = 0;  // 0 or less: not exchangeable
    QString prp_hint;
    QList<TZKPropsCtInfo> prp_buicud_list;
    QList<TZKPropsCtInfo> prp_dmdud_list;

    // Lock and information items can be used from the own stock.
    bool can_UseDirt() const;
    // Takes the prices and gifts of a price record.
    void upd_Info(const TZKPropsNetPtIf& price);
};
