/*
 * Lists one user's game records page by page, borrowing captions and rows from the server record
 * list. The id map decides which entries of a page become rows.
 */
#include "CDlgCChsUsQPList.h"

#include "CDlgCChsSvQPList.h"

#include "client/controls/TKXUiContext.h"

namespace cchess {

TDlgCChsUsQPList::TDlgCChsUsQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXUserQPListHost& host,
                                   QWidget* parent)
    : TKXUserQPListDialog(ctx, boxes, host,
                          {TDlgCChsSvQPList::recordHeaders(ctx.lang), {1, 55, 135, 90, 45, 90, 45, 90, 132}}, parent) {
    setObjectName(QStringLiteral("TDlgCChsUsQPList"));
    resize(760, 490);
}

void TDlgCChsUsQPList::add_SgfListInToLv(const QList<KXCChsQPList_Info>& list) {
    // An empty page still has to end the pending request.
    if (list.isEmpty()) {
        end_Request();
        return;
    }
    QList<TKXQPListModel::Row> rows;
    for (const KXCChsQPList_Info& e : list)
        if (SSgf_ListMap.emplace(e.cchsqp_id, e).second) rows << TDlgCChsSvQPList::recordRow(e, userId(), ctx().lang);
    // The full page size is passed, skipped duplicates included: 20 entries with 3 known ones give
    // 20 and 17 rows.
    add_PageRows(list.size(), rows);
}

}  // namespace cchess
