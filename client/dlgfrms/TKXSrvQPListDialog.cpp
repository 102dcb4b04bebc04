/*
 * Runs four paged record lists, one per tab, with a search bar below them. The first show, a
 * search click or a scroll to a list's end leads to request_Page, which calls the subclass's
 * request_List and disables the controls. The reply comes back through add_RecordPage or
 * add_GamePage, which enable the controls, update the paging state and append the rows the
 * subclass builds. Only one request runs at a time for the whole dialog, tracked by is_inreq,
 * while pages_, searchKey_, searchText_ and selection_ hold each tab's own state.
 */
#include "TKXSrvQPListDialog.h"

#include "client/controls/TKXUiContext.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

// The keys of ComboBox_SchKey's three items.
constexpr qint32 kSearchKeys[3] = {TKXSrvQPListDialog::kKeyAll, TKXSrvQPListDialog::kKeyNick,
                                   TKXSrvQPListDialog::kKeyRecordId};
// Seconds the message box stays.
constexpr int kMessageSeconds = 20;

QLabel* barLabel(const QString& text, QWidget* parent) {
    auto* label = new TKXPlainLabel(text + QStringLiteral(": "), parent);
    label->setStyleSheet(QStringLiteral("QLabel { color: #FFFF90; font-weight: bold; }"));
    return label;
}

}  // namespace

TKXSrvQPListDialog::TKXSrvQPListDialog(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const QString& title,
                                       const Columns& records, const Columns& games, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent) {
    setS_Title(title);
    resize(900, 520);

    PgCtrl_SgfList = new QTabWidget(Panel_SPF_ContBase);
    PgCtrl_SgfList->setObjectName(QStringLiteral("PgCtrl_SgfList"));
    Tbsht_SelfSgf = makeTab(kTabSelf, "Tbsht_SelfSgf", "LstVw_SelfSGF", records);
    Tbsht_SrchSgf = makeTab(kTabOther, "Tbsht_SrchSgf", "LstVw_OtherSGF", records);
    Tbsht_VrGmQP = makeTab(kTabVRGm, "Tbsht_VrGmQP", "LstVw_VrGMQP", games);
    Tbsht_BocQP = makeTab(kTabBoc, "Tbsht_BocQP", "LstVw_BocQP", games);
    // The tabs are added in the order of the Tab values, because a Tab is passed directly as the
    // index to setTabVisible and setCurrentIndex.
    PgCtrl_SgfList->addTab(Tbsht_SelfSgf, ctx.text("CAP_SELSGF"));
    PgCtrl_SgfList->addTab(Tbsht_SrchSgf, ctx.text("QP_ZKGMQP"));
    PgCtrl_SgfList->addTab(Tbsht_VrGmQP, ctx.text("QP_VRGMQP"));
    PgCtrl_SgfList->addTab(Tbsht_BocQP, ctx.text("QP_BOCQP"));

    auto* bar = new QWidget(Panel_SPF_ContBase);
    bar->setObjectName(QStringLiteral("Panel_Search"));
    Label_QPType = barLabel(ctx.text("QP_QPTYPE"), bar);
    Label_SrchSelCap = barLabel(ctx.text("CAP_SRCHKEYTYPE"), bar);
    Label_SrchDataCap = barLabel(ctx.text("CAP_SRCHKEYWORD"), bar);
    CmBox_QPType = new QComboBox(bar);
    CmBox_QPType->setObjectName(QStringLiteral("CmBox_QPType"));
    ComboBox_SchKey = new QComboBox(bar);
    ComboBox_SchKey->setObjectName(QStringLiteral("ComboBox_SchKey"));
    Edit_UserId = new QLineEdit(bar);
    Edit_UserId->setObjectName(QStringLiteral("Edit_UserId"));
    SBtn_SrhUserId = new QPushButton(ctx.text("CAP_SEARCH"), bar);
    SBtn_SrhUserId->setObjectName(QStringLiteral("SBtn_SrhUserId"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(6, 4, 6, 4);
    for (QWidget* w : std::initializer_list<QWidget*>{Label_QPType, CmBox_QPType, Label_SrchSelCap, ComboBox_SchKey,
                                                      Label_SrchDataCap, Edit_UserId, SBtn_SrhUserId})
        barRow->addWidget(w, 0, Qt::AlignVCenter);
    barRow->setStretchFactor(Edit_UserId, 1);

    auto* outer = new QVBoxLayout(Panel_SPF_ContBase);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(PgCtrl_SgfList, 1);
    outer->addWidget(bar);

    // Fills both combo boxes and hides the broadcast tab. It comes before the connections below
    // and needs the tabs and the search bar to exist.
    set_ServQPAll(false);
    PgCtrl_SgfList->setTabVisible(kTabOther, false);
    PgCtrl_SgfList->setTabVisible(kTabVRGm, false);
    connect(SBtn_SrhUserId, &QPushButton::clicked, this, [this] { SBtn_SrhUserIdClick(); });
    connect(CmBox_QPType, &QComboBox::currentIndexChanged, this, [this] { CmBox_QPTypeChange(); });
    connect(ComboBox_SchKey, &QComboBox::currentIndexChanged, this, [this] { ComboBox_SchKeyChange(); });
}

// The views let go of the rows before the models go.
TKXSrvQPListDialog::~TKXSrvQPListDialog() {
    for (TKXQPListModel* model : models_) model->clear();
}

// Builds one tab: the page, its view, its model and the handlers, each bound to the tab's value.
// The view is also stored in the member that list() returns for that tab, so the two arrays must
// keep the same order.
QWidget* TKXSrvQPListDialog::makeTab(Tab tab, const char* sheet, const char* listName, const Columns& columns) {
    auto* page = new QWidget(PgCtrl_SgfList);
    page->setObjectName(QLatin1String(sheet));
    auto* view = new QTreeView(page);
    view->setObjectName(QLatin1String(listName));
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    models_[tab] = new TKXQPListModel(columns.headers, this);
    view->setModel(models_[tab]);
    // The widths count the blank first column, unlike the headers: widths[0] belongs to the blank
    // one.
    for (int c = 0; c < columns.widths.size(); ++c) view->setColumnWidth(c, columns.widths[c]);
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    // The watch is a child of the view and is freed with it, so no pointer is kept.
    new TKXQPListScrollWatch(*view,
                             [this, tab](qint32 max, qint32 pos, qint32 rows) { check_More(tab, max, pos, rows); });
    connect(view, &QTreeView::doubleClicked, this, [this, tab] { LstVw_DblClick(tab); });
    // The selection model exists only once setModel has run, so this connection must follow it.
    // The handler keeps the record id of the selected row for LstVw_DblClick.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, tab, view] {
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        const TKXQPListModel::Row* row = rows.isEmpty() ? nullptr : models_[tab]->rowAt(rows.first().row());
        selection_[tab] = row ? row->id : QString();
    });
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(view);
    QTreeView** lists[] = {&LstVw_SelfSGF, &LstVw_OtherSGF, &LstVw_VrGMQP, &LstVw_BocQP};
    *lists[tab] = view;
    return page;
}

void TKXSrvQPListDialog::clear_List(Tab tab) {
    models_[tab]->clear();
    pages_[tab].reset();
    // Resetting the model drops the view's selection without a selectionChanged signal, so the
    // remembered id must be cleared by hand.
    selection_[tab].clear();
    forget_Entries(tab);
}

QTreeView* TKXSrvQPListDialog::list(Tab tab) const {
    QTreeView* lists[] = {LstVw_SelfSGF, LstVw_OtherSGF, LstVw_VrGMQP, LstVw_BocQP};
    return lists[tab];
}

bool TKXSrvQPListDialog::isTabShown(Tab tab) const { return PgCtrl_SgfList->isTabVisible(tab); }

// Offers the broadcast kind in the search bar only when withBroadcast is set. Setting it does not
// show the tab yet; a broadcast search or a page of broadcast games does.
void TKXSrvQPListDialog::set_ServQPAll(bool withBroadcast) {
    withBroadcast_ = withBroadcast;
    // Refilling the box changes its current index; the blocked signals keep that from running
    // fill_SchKeys on a half-filled box. It is called once at the end instead.
    const QSignalBlocker block(CmBox_QPType);
    CmBox_QPType->clear();
    CmBox_QPType->addItem(ctx().text("QP_ZKGMQP"));
    CmBox_QPType->addItem(ctx().text("QP_VRGMQP"));
    if (withBroadcast) CmBox_QPType->addItem(ctx().text("QP_BOCQP"));
    if (!withBroadcast) PgCtrl_SgfList->setTabVisible(kTabBoc, false);
    CmBox_QPType->setCurrentIndex(0);
    fill_SchKeys();
}

void TKXSrvQPListDialog::CmBox_QPTypeChange() { fill_SchKeys(); }

// Rebuilds the key choices for the selected kind, whose second item has a caption of its own. The
// items must stay in the order of kSearchKeys, since selectedKey maps the index through that
// array.
void TKXSrvQPListDialog::fill_SchKeys() {
    const bool games = CmBox_QPType->currentIndex() <= kKindGame;
    const QSignalBlocker block(ComboBox_SchKey);
    ComboBox_SchKey->clear();
    ComboBox_SchKey->addItem(ctx().text("CAP_UNVDALL"));
    ComboBox_SchKey->addItem(ctx().text(games ? "CAP_USNICK" : "QP_GMUSNAME"));
    ComboBox_SchKey->addItem(ctx().text("CAP_SGFID"));
    ComboBox_SchKey->setCurrentIndex(0);
    Edit_UserId->clear();
    // The signals are blocked, so ComboBox_SchKeyChange does not run; the field is disabled here
    // to match the first item, which needs no text.
    Edit_UserId->setEnabled(false);
}

void TKXSrvQPListDialog::ComboBox_SchKeyChange() { Edit_UserId->setEnabled(selectedKey() != kKeyAll); }

qint32 TKXSrvQPListDialog::selectedKey() const {
    const int i = ComboBox_SchKey->currentIndex();
    // With no current item (index -1) the search falls back to kKeyAll.
    return i >= 0 && i < 3 ? kSearchKeys[i] : kKeyAll;
}

// Marks the dialog busy or free. Disabled lists take no user input, but their scroll bars can
// still change value, so check_More tests is_inreq as well.
void TKXSrvQPListDialog::set_OpeCtrlEnable(bool enabled) {
    is_inreq = !enabled;
    SBtn_SrhUserId->setEnabled(enabled);
    for (Tab t : {kTabSelf, kTabOther, kTabVRGm, kTabBoc}) list(t)->setEnabled(enabled);
}

void TKXSrvQPListDialog::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    // The own list's first page is asked for once; its page_index is the
    // next page to ask for (the other lists count the last one asked).
    TKXQPListPages& own = pages_[kTabSelf];
    // The first show asks for page 0 and leaves page_index at 1, so showing the dialog again sends
    // nothing.
    if (own.page_index == 0 && !own.is_enough) request_Page(kTabSelf, own.page_index++);
}

void TKXSrvQPListDialog::request_Page(Tab tab, qint32 page) {
    if (tab == kTabSelf)
        request_List(tab, kKeyOwn, ownUserId(), page);
    else
        request_List(tab, searchKey_[tab], searchText_[tab], page);
    pages_[tab].is_inreq = true;
    set_OpeCtrlEnable(false);
}

void TKXSrvQPListDialog::check_More(Tab tab, qint32 scrollMax, qint32 scrollPos, qint32 rows) {
    TKXQPListPages& p = pages_[tab];
    if (is_inreq || p.is_enough || p.is_inreq) return;
    qint32& pageRows = pageRows_[tab];
    if (pageRows < 1) pageRows = rows;
    if (!p.wants_More(scrollMax, scrollPos, pageRows)) return;
    // After page 0 the own list has page_index 1, asks for 1 and moves to 2; a searched list has
    // 0, moves to 1 and asks for 1. Both continue with page 1.
    request_Page(tab, tab == kTabSelf ? p.page_index++ : ++p.page_index);
}

// Starts a new search in the list of the selected kind. Every key but kKeyAll needs a text;
// without one the user gets a message and the list stays as it was.
void TKXSrvQPListDialog::SBtn_SrhUserIdClick() {
    const qint32 key = selectedKey();
    const QString text = Edit_UserId->text();
    if (text.isEmpty() && key != kKeyAll) {
        Show_NPMsgDlg(ctx().text("MSG_INPUT_ERROR") + QStringLiteral(" : ") + ComboBox_SchKey->currentText());
        return;
    }
    Tab tab = kTabOther;
    switch (CmBox_QPType->currentIndex()) {
    case kKindGame:
        // A search for the user's own nick sends no request: the own list already covers it and is
        // brought to the front.
        if (key == kKeyNick && text == ownUserNick()) {
            PgCtrl_SgfList->setCurrentIndex(kTabSelf);
            Edit_UserId->clear();
            return;
        }
        break;
    case kKindVRGm: tab = kTabVRGm; break;
    case kKindBoc: tab = kTabBoc; break;
    default: return;
    }
    // Emptying the list scrolls it: no page of the old search may be asked for.
    set_OpeCtrlEnable(false);
    clear_List(tab);
    searchKey_[tab] = key;
    searchText_[tab] = text;
    // The tab of other users' records is left alone here; add_RecordPage shows it once a page with
    // entries arrives.
    if (tab != kTabOther) {
        PgCtrl_SgfList->setTabVisible(tab, true);
        PgCtrl_SgfList->setCurrentIndex(tab);
    }
    // clear_List has set page_index to 0, which matches the page asked for here.
    request_Page(tab, 0);
}

// Takes a page of records and picks the tab by comparing usid with the own user id. An empty page
// for another user brings a message, while an empty own list stays silent.
void TKXSrvQPListDialog::add_RecordPage(const QString& usid, qsizetype count,
                                        const std::function<Rows(Tab, const QString&)>& makeRows) {
    set_OpeCtrlEnable(true);
    const bool own = usid == ownUserId();
    const Tab tab = own ? kTabSelf : kTabOther;
    // The paging goes by the entries received, not by the rows added. Of 28 entries with 3 listed
    // already only 25 rows appear, yet the list stays open; a page of 12 completes it.
    pages_[tab].take_Page(count);
    if (count == 0) {
        if (!own) Show_NPMsgDlg(ctx().text("MSG_NOQPLISTINFO"));
        return;
    }
    if (!own) {
        PgCtrl_SgfList->setTabVisible(kTabOther, true);
        PgCtrl_SgfList->setCurrentIndex(kTabOther);
    }
    // The rows are built for a reference user: the own id for the own list, otherwise the text of
    // the stored search.
    models_[tab]->add_Rows(makeRows(tab, own ? ownUserId() : searchText_[kTabOther]));
}

void TKXSrvQPListDialog::add_GamePage(Tab tab, qsizetype count, const std::function<Rows()>& makeRows) {
    set_OpeCtrlEnable(true);
    pages_[tab].take_Page(count);
    if (count == 0) {
        Show_NPMsgDlg(ctx().text("MSG_NOQPLISTINFO"));
        return;
    }
    // Broadcast games that come while the kind is switched off are dropped. Since makeRows is not
    // called, their ids are not recorded as listed either.
    if (tab == kTabBoc && !withBroadcast_) return;
    PgCtrl_SgfList->setTabVisible(tab, true);
    models_[tab]->add_Rows(makeRows());
}

void TKXSrvQPListDialog::LstVw_DblClick(Tab tab) {
    const QString& id = selection_[tab];
    if (id.isEmpty() || is_inreq) return;
    // False means that nothing was asked, as for a broadcast record in a game room, so the
    // controls must stay enabled: no reply would come to enable them.
    if (request_Record(tab, id)) set_OpeCtrlEnable(false);
}

void TKXSrvQPListDialog::Show_NPMsgDlg(const QString& text) {
    // A reply may arrive when the dialog is already hidden; its message is then dropped.
    if (text.isEmpty() || !isVisible()) return;
    TKXDlgRpSkinIntface::Show_NPMsgDlg(text, kMessageSeconds);
}
