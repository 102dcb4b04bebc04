#include "CDialogUserSGF.h"

#include "TKXGoQPRows.h"

#include "client/controls/TKXUiContext.h"

TDialogUserSGF::TDialogUserSGF(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXGoUserSGFHost& host, QWidget* parent)
    : TKXUserQPListDialog(ctx, boxes, host, {goqprows::sgfHeaders(ctx.lang), goqprows::sgfWidths()}, parent) {
    setObjectName(QStringLiteral("TDialogUserSGF"));
}

// A page that held entries but fewer than a page ends the list; an empty
// one leaves the request pending, so nothing more is asked for.
void TDialogUserSGF::add_SgfListInfo(const GoSgfList& list) {
    if (list.isEmpty()) return;
    QList<TKXQPListModel::Row> rows;
    for (const KXGoSGF_Info& e : list) {
        TKXQPListModel::Row row = goqprows::sgfRow(e, userId(), ctx().lang);
        if (userId().isEmpty()) row.colour = QColor(Qt::gray);
        rows << row;
        SSgf_ListMap[e.sgf_id] = e;
    }
    add_PageRows(list.size(), rows);
}
