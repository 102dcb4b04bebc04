#pragma once

// One user's Chinese chess game records, over the shared user record list:
// rows as in the server record list, coloured for the listed user; an entry
// whose record id is listed already is skipped.

#include "client/cchess/core/CKXCCLogicDef.h"
#include "client/dlgfrms/TKXUserQPListDialog.h"

#include <map>

namespace cchess {

class TDlgCChsUsQPList final : public TKXUserQPListDialog {
    Q_OBJECT
public:
    TDlgCChsUsQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXUserQPListHost& host, QWidget* parent = nullptr);

    // A received page; an empty one adds nothing and leaves the list open.
    void add_SgfListInToLv(const QList<KXCChsQPList_Info>& list);
    qsizetype entryCount() const { return qsizetype(SSgf_ListMap.size()); }

private:
    void forget_Entries() override { SSgf_ListMap.clear(); }

    std::map<QString, KXCChsQPList_Info> SSgf_ListMap;
};

}  // namespace cchess
