#pragma once

#include <QList>
#include <QStringList>

// An ordered package of strings passed as one value.
class TDbListStrPkg {
public:
    TDbListStrPkg() = default;
    // A copy of another package's strings; empty for nullptr.
    explicit TDbListStrPkg(const TDbListStrPkg* strpkobj);

    void clr_AllData() { str_list.clear(); }
    void upd_ListVal(const TDbListStrPkg* strpkobj);
    // Same number of strings, equal place by place; false for nullptr.
    bool is_Equal(const TDbListStrPkg* pkobj) const;

    QStringList str_list;
};

// A group with a count the server reports for it.
struct TKXGrpOwnRdUnCut {
    int grp_id = 0;
    int own_count = 0;

    static void clr_AllGpCtIfLst(QList<TKXGrpOwnRdUnCut>* gpiflst) {
        if (gpiflst) gpiflst->clear();
    }
};
