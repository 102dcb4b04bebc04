/*
 * Shows one user's server records in a single list and pages through them. The scroll watch asks
 * pages_ whether more rows are wanted; if so, the next page number goes to the host, and the
 * answer comes back through add_PageRows, which updates the paging state before the model. A
 * double click sends the row's record id to the host and locks the list until set_ListEnable or
 * giveBack opens it again. For a fresh list, clr_allList drops the rows and set_PageIndex(0)
 * resets the paging flags.
 */
#include "TKXUserQPListDialog.h"

#include "client/controls/TKXUiContext.h"
#include "platform/LanguageTexts.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QVBoxLayout>

TKXUserQPListDialog::TKXUserQPListDialog(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXUserQPListHost& host,
                                         Columns columns, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host), model_(new TKXQPListModel(columns.headers, this)) {
    setS_Title(ctx.text("CAP_SRVSGF"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(860, 460);
    LstVw_UserSGF = new QTreeView(Panel_SPF_ContBase);
    LstVw_UserSGF->setObjectName(QStringLiteral("LstVw_UserSGF"));
    LstVw_UserSGF->setRootIsDecorated(false);
    LstVw_UserSGF->setUniformRowHeights(true);
    LstVw_UserSGF->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UserSGF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_UserSGF->setModel(model_);
    // The widths count the blank first column but the headers do not: widths[0] is the blank
    // column, widths[1] belongs to headers[0].
    for (int c = 0; c < columns.widths.size(); ++c) LstVw_UserSGF->setColumnWidth(c, columns.widths[c]);
    LstVw_UserSGF->header()->setDefaultAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(Panel_SPF_ContBase);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(LstVw_UserSGF);
    new TKXQPListScrollWatch(*LstVw_UserSGF, [this](qint32 max, qint32 pos, qint32 rows) {
        if (pages_.wants_More(max, pos, rows)) dotrs_ReqMoreSGF();
    });
    connect(LstVw_UserSGF, &QTreeView::doubleClicked, this, [this] { LstVw_UserSGFDblClick(); });
}

TKXUserQPListDialog::~TKXUserQPListDialog() { model_->clear(); }

void TKXUserQPListDialog::set_UserNick(const QString& usnick) {
    // An empty nick keeps the previous nick and title.
    if (usnick.isEmpty()) return;
    user_nick = usnick;
    setS_Title(ctx().text("CAP_SRVSGF") + QStringLiteral(" : ") + usnick);
}

void TKXUserQPListDialog::set_PageIndex(qint32 pgidx) {
    pages_.page_index = pgidx;
    if (pgidx == 0) pages_.is_enough = pages_.is_inreq = false;
}

void TKXUserQPListDialog::clr_allList() {
    // Only the page number goes back here; is_enough and is_inreq keep their values until
    // set_PageIndex(0) clears them.
    pages_.page_index = 0;
    model_->clear();
    forget_Entries();
}

void TKXUserQPListDialog::add_PageRows(qsizetype count, const QList<TKXQPListModel::Row>& rows) {
    // count is the size of the received page, which can exceed rows.size() when some entries were
    // listed already.
    pages_.take_Page(count);
    model_->add_Rows(rows);
}

void TKXUserQPListDialog::dotrs_ReqMoreSGF() {
    pages_.is_inreq = true;
    // The index is raised before sending, so after a reset to 0 the first scroll request asks for
    // page 1.
    host_.dotrs_ReqUserQPList(user_id, user_nick, ++pages_.page_index);
}

void TKXUserQPListDialog::set_ListEnable(bool enabled) { LstVw_UserSGF->setEnabled(enabled); }

void TKXUserQPListDialog::LstVw_UserSGFDblClick() {
    const QModelIndexList selected = LstVw_UserSGF->selectionModel()->selectedRows();
    const TKXQPListModel::Row* row = selected.isEmpty() ? nullptr : model_->rowAt(selected.first().row());
    if (!row) return;
    host_.dotrs_ReqUserQPInfo(row->id);
    // Locked after the request so that further double clicks do not ask for more records
    // meanwhile.
    set_ListEnable(false);
}

void TKXUserQPListDialog::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    host_.userQPListClosed();
}

QStringList TKXUserQPListDialog::recordHeaders(const platform::LanguageTexts& lang, const char* firstColourKey) {
    QStringList headers;
    // USER_LEVEL stands twice on purpose, once after each player's column.
    for (const char* key : {"CAP_SGFID", "CAP_SGFDATE", firstColourKey, "USER_LEVEL", "GAME_BLACK", "USER_LEVEL",
                            "CAP_SGFTYPE", "CAP_SGFRESULT"})
        headers << lang.text(QLatin1String(key));
    return headers;
}

void TKXUserQPListDialog::giveBack(QWidget& owner) {
    if (auto* list = qobject_cast<TKXUserQPListDialog*>(&owner)) {
        list->set_ListEnable(true);
        list->show();
    }
    owner.raise();
    owner.activateWindow();
}
