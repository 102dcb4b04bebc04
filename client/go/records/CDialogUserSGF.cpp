#include "CDialogUserSGF.h"

#include "TKXGoQPRows.h"

#include "client/controls/TKXUiContext.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QVBoxLayout>

TDialogUserSGF::TDialogUserSGF(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXGoUserSGFHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host),
      model_(new TKXQPListModel(goqprows::sgfHeaders(ctx.lang), this)) {
    setObjectName(QStringLiteral("TDialogUserSGF"));
    setS_Title(ctx.text("CAP_SRVSGF"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(820, 460);
    LstVw_UserSGF = new QTreeView(Panel_SPF_ContBase);
    LstVw_UserSGF->setObjectName(QStringLiteral("LstVw_UserSGF"));
    LstVw_UserSGF->setRootIsDecorated(false);
    LstVw_UserSGF->setUniformRowHeights(true);
    LstVw_UserSGF->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UserSGF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_UserSGF->setModel(model_);
    const QList<int> widths = goqprows::sgfWidths();
    for (int c = 0; c < widths.size(); ++c) LstVw_UserSGF->setColumnWidth(c, widths[c]);
    LstVw_UserSGF->header()->setDefaultAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(Panel_SPF_ContBase);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(LstVw_UserSGF);
    new TKXQPListScrollWatch(*LstVw_UserSGF, [this](qint32 max, qint32 pos, qint32 rows) {
        if (pages_.wants_More(max, pos, rows)) dotrs_ReqMoreSGF();
    });
    connect(LstVw_UserSGF, &QTreeView::doubleClicked, this, [this] { LstVw_UserSGFDblClick(); });
}

TDialogUserSGF::~TDialogUserSGF() { model_->clear(); }

void TDialogUserSGF::set_UserNick(const QString& usnick) {
    if (usnick.isEmpty()) return;
    user_nick = usnick;
    setS_Title(ctx().text("CAP_SRVSGF") + QStringLiteral(" : ") + usnick);
}

void TDialogUserSGF::set_PageIndex(qint32 pgidx) {
    pages_.page_index = pgidx;
    if (pgidx == 0) pages_.is_enough = pages_.is_inreq = false;
}

void TDialogUserSGF::clr_allList() {
    pages_.page_index = 0;
    model_->clear();
    SSgf_ListMap.clear();
}

// A page that held entries but fewer than a page ends the list; an empty
// one leaves the request pending, so nothing more is asked for.
void TDialogUserSGF::add_SgfListInfo(const GoSgfList& list) {
    if (list.isEmpty()) return;
    pages_.take_Page(list.size());
    QList<TKXQPListModel::Row> rows;
    for (const KXGoSGF_Info& e : list) {
        TKXQPListModel::Row row = goqprows::sgfRow(e, user_id, ctx().lang);
        if (user_id.isEmpty()) row.colour = QColor(Qt::gray);
        rows << row;
        SSgf_ListMap[e.sgf_id] = e;
    }
    model_->add_Rows(rows);
}

void TDialogUserSGF::dotrs_ReqMoreSGF() {
    pages_.is_inreq = true;
    host_.dotrs_ReqUserSGFListSingle(user_id, user_nick, ++pages_.page_index);
}

void TDialogUserSGF::set_ListEnable(bool enabled) { LstVw_UserSGF->setEnabled(enabled); }

void TDialogUserSGF::LstVw_UserSGFDblClick() {
    const QModelIndexList selected = LstVw_UserSGF->selectionModel()->selectedRows();
    const TKXQPListModel::Row* row = selected.isEmpty() ? nullptr : model_->rowAt(selected.first().row());
    if (!row) return;
    host_.dotrs_ReqUserSGFInfoSingle(row->id);
    set_ListEnable(false);
}

void TDialogUserSGF::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    host_.userSgfClosed();
}
