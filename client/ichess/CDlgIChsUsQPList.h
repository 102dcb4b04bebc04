#pragma once

// One user's international chess game records, over the shared user record
// list: white's nick and level in the first player's columns, rows coloured
// for the listed user; an entry whose record id is listed already is skipped.

#include "client/dlgfrms/TKXUserQPListDialog.h"
#include "client/ichess/core/CKXICLogicDef.h"

#include <map>

namespace ichess {

class TDlgIChsUsQPList final : public TKXUserQPListDialog {
    Q_OBJECT
public:
    TDlgIChsUsQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXUserQPListHost& host, QWidget* parent = nullptr);

    // A received page; an empty one adds nothing and leaves the list open.
    void add_SgfListInToLv(const QList<KXIChsQPList_Info>& list);
    qsizetype entryCount() const { return qsizetype(SSgf_ListMap.size()); }

    // The row of an entry, coloured for refUser's outcome.
    static TKXQPListModel::Row recordRow(const KXIChsQPList_Info& e, const QString& refUser,
                                         const platform::LanguageTexts& lang);

private:
    void forget_Entries() override { SSgf_ListMap.clear(); }

    std::map<QString, KXIChsQPList_Info> SSgf_ListMap;
};

}  // namespace ichess
