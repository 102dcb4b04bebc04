#include "CDialogServSGF.h"

#include "TKXGoQPRows.h"

#include "client/controls/TKXUiContext.h"
#include "platform/LanguageTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

using namespace gorecord;

// The keys of ComboBox_SchKey's three items.
constexpr qint32 kSearchKeys[3] = {kKeyAll, kKeyNick, kKeyRecordId};
// Seconds the message box stays.
constexpr int kMessageSeconds = 20;

QLabel* barLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text + QStringLiteral(": "), parent);
    label->setStyleSheet(QStringLiteral("QLabel { color: #FFFF90; font-weight: bold; }"));
    return label;
}

}  // namespace

TDialogServSGF::TDialogServSGF(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXGoServSGFHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    setObjectName(QStringLiteral("TDialogServSGF"));
    setS_Title(QStringLiteral(" 【 ") + ctx.text("CAP_CPGO") + QStringLiteral(" 】   ") + ctx.text("CAP_SRVSGF"));
    resize(900, 520);

    PgCtrl_SgfList = new QTabWidget(Panel_SPF_ContBase);
    PgCtrl_SgfList->setObjectName(QStringLiteral("PgCtrl_SgfList"));
    const QStringList sgfHeads = goqprows::sgfHeaders(ctx.lang);
    const QStringList gameHeads = goqprows::gameHeaders(ctx.lang);
    Tbsht_SelfSgf = makeTab(kTabSelf, "Tbsht_SelfSgf", "LstVw_SelfSGF", sgfHeads, goqprows::sgfWidths());
    Tbsht_SrchSgf = makeTab(kTabOther, "Tbsht_SrchSgf", "LstVw_OtherSGF", sgfHeads, goqprows::sgfWidths());
    Tbsht_VrGmQP = makeTab(kTabVRGm, "Tbsht_VrGmQP", "LstVw_VrGMQP", gameHeads, goqprows::gameWidths());
    Tbsht_BocQP = makeTab(kTabBoc, "Tbsht_BocQP", "LstVw_BocQP", gameHeads, goqprows::gameWidths());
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

    set_ServQPAll(false);
    PgCtrl_SgfList->setTabVisible(kTabOther, false);
    PgCtrl_SgfList->setTabVisible(kTabVRGm, false);
    connect(SBtn_SrhUserId, &QPushButton::clicked, this, [this] { SBtn_SrhUserIdClick(); });
    connect(CmBox_QPType, &QComboBox::currentIndexChanged, this, [this] { CmBox_QPTypeChange(); });
    connect(ComboBox_SchKey, &QComboBox::currentIndexChanged, this, [this] { ComboBox_SchKeyChange(); });
}

// The views let go of the rows before the models go.
TDialogServSGF::~TDialogServSGF() {
    for (TKXGoQPListModel* model : models_) model->clear();
}

QWidget* TDialogServSGF::makeTab(Tab tab, const char* sheet, const char* list, const QStringList& headers,
                                 const QList<int>& widths) {
    auto* page = new QWidget(PgCtrl_SgfList);
    page->setObjectName(QLatin1String(sheet));
    auto* view = new QTreeView(page);
    view->setObjectName(QLatin1String(list));
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    models_[tab] = new TKXGoQPListModel(headers, this);
    view->setModel(models_[tab]);
    for (int c = 0; c < widths.size(); ++c) view->setColumnWidth(c, widths[c]);
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    new TKXGoQPListScrollWatch(*view, [this, tab](qint32 max, qint32 pos, qint32 rows) { check_More(tab, max, pos, rows); });
    connect(view, &QTreeView::doubleClicked, this, [this, tab] { LstVw_DblClick(tab); });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, tab, view] {
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        const TKXGoQPListModel::Row* row = rows.isEmpty() ? nullptr : models_[tab]->rowAt(rows.first().row());
        selectionOf(tab) = row ? row->id : QString();
    });
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(view);
    QTreeView** lists[] = {&LstVw_SelfSGF, &LstVw_OtherSGF, &LstVw_VrGMQP, &LstVw_BocQP};
    *lists[tab] = view;
    return page;
}

qint32& TDialogServSGF::pageSizeOf(Tab tab) {
    qint32* sizes[] = {&SVPage_Size, &SVPage_Size_Other, &SVPgSize_VRGM, &SVPgSize_BOC};
    return *sizes[tab];
}

qint32 TDialogServSGF::pageSize(Tab tab) const { return const_cast<TDialogServSGF*>(this)->pageSizeOf(tab); }

QString& TDialogServSGF::selectionOf(Tab tab) {
    QString* selections[] = {&Sel_Item_SelfSGF, &Sel_Item_OtherSGF, &Sel_Item_VrGm, &Sel_Item_Boc};
    return *selections[tab];
}

const QString& TDialogServSGF::selectedId(Tab tab) const { return const_cast<TDialogServSGF*>(this)->selectionOf(tab); }

const std::map<QString, KXGoSGF_Info>& TDialogServSGF::sgfEntries(Tab tab) const {
    return tab == kTabSelf ? ListMap_SelfSGF : ListMap_OtherSGF;
}

const std::map<QString, KXGoVRGmQPList_Info>& TDialogServSGF::gameEntries(Tab tab) const {
    return tab == kTabBoc ? ListMap_BocSGF : ListMap_VrGmSGF;
}

void TDialogServSGF::clear_List(Tab tab) {
    models_[tab]->clear();
    pages_[tab].reset();
    selectionOf(tab).clear();
    switch (tab) {
    case kTabSelf: ListMap_SelfSGF.clear(); break;
    case kTabOther: ListMap_OtherSGF.clear(); break;
    case kTabVRGm: ListMap_VrGmSGF.clear(); break;
    case kTabBoc: ListMap_BocSGF.clear(); break;
    }
}

QTreeView* TDialogServSGF::list(Tab tab) const {
    QTreeView* lists[] = {LstVw_SelfSGF, LstVw_OtherSGF, LstVw_VrGMQP, LstVw_BocQP};
    return lists[tab];
}

bool TDialogServSGF::isTabShown(Tab tab) const { return PgCtrl_SgfList->isTabVisible(tab); }

void TDialogServSGF::set_ServQPAll(bool withBroadcast) {
    withBroadcast_ = withBroadcast;
    const QSignalBlocker block(CmBox_QPType);
    CmBox_QPType->clear();
    CmBox_QPType->addItem(ctx().text("QP_ZKGMQP"));
    CmBox_QPType->addItem(ctx().text("QP_VRGMQP"));
    if (withBroadcast) CmBox_QPType->addItem(ctx().text("QP_BOCQP"));
    if (!withBroadcast) PgCtrl_SgfList->setTabVisible(kTabBoc, false);
    CmBox_QPType->setCurrentIndex(0);
    fill_SchKeys();
}

void TDialogServSGF::CmBox_QPTypeChange() { fill_SchKeys(); }

void TDialogServSGF::fill_SchKeys() {
    const bool games = CmBox_QPType->currentIndex() <= kKindGame;
    const QSignalBlocker block(ComboBox_SchKey);
    ComboBox_SchKey->clear();
    ComboBox_SchKey->addItem(ctx().text("CAP_UNVDALL"));
    ComboBox_SchKey->addItem(ctx().text(games ? "CAP_USNICK" : "QP_GMUSNAME"));
    ComboBox_SchKey->addItem(ctx().text("CAP_SGFID"));
    ComboBox_SchKey->setCurrentIndex(0);
    Edit_UserId->clear();
    Edit_UserId->setEnabled(false);
}

void TDialogServSGF::ComboBox_SchKeyChange() { Edit_UserId->setEnabled(selectedKey() != kKeyAll); }

qint32 TDialogServSGF::selectedKey() const {
    const int i = ComboBox_SchKey->currentIndex();
    return i >= 0 && i < 3 ? kSearchKeys[i] : kKeyAll;
}

void TDialogServSGF::set_OpeCtrlEnable(bool enabled) {
    is_inreq = !enabled;
    SBtn_SrhUserId->setEnabled(enabled);
    for (Tab t : {kTabSelf, kTabOther, kTabVRGm, kTabBoc}) list(t)->setEnabled(enabled);
}

void TDialogServSGF::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    TKXGoQPListPages& own = pages_[kTabSelf];
    if (own.page_index == 0 && !own.is_enough) {
        request_Page(kTabSelf, 0);
        own.page_index = 1;
    }
}

void TDialogServSGF::request_Page(Tab tab, qint32 page) {
    TKXGoRecordRequests& req = host_.recordRequests();
    switch (tab) {
    case kTabSelf: req.dts_GOSclAppQPLIST(kKeyOwn, host_.ownUserId(), ROOM_ID, page); break;
    case kTabOther: req.dts_GOSclAppQPLIST(searchKey_[tab], searchText_[tab], ROOM_ID, page); break;
    case kTabVRGm: req.dts_GOAppVRGmQPList(searchKey_[tab], searchText_[tab], ROOM_ID, page); break;
    case kTabBoc: req.dts_GOAppBocQPList(searchKey_[tab], searchText_[tab], ROOM_ID, page); break;
    }
    pages_[tab].is_inreq = true;
    set_OpeCtrlEnable(false);
}

void TDialogServSGF::check_More(Tab tab, qint32 scrollMax, qint32 scrollPos, qint32 rows) {
    TKXGoQPListPages& p = pages_[tab];
    if (is_inreq || p.is_enough || p.is_inreq) return;
    qint32& pageRows = pageSizeOf(tab);
    if (pageRows < 1) pageRows = rows;
    if (!p.wants_More(scrollMax, scrollPos, pageRows)) return;
    if (tab == kTabSelf) {
        request_Page(tab, p.page_index++);
    } else {
        request_Page(tab, ++p.page_index);
    }
}

void TDialogServSGF::SBtn_SrhUserIdClick() {
    const qint32 key = selectedKey();
    const QString text = Edit_UserId->text();
    if (text.isEmpty() && key != kKeyAll) {
        Show_NPMsgDlg(ctx().text("MSG_INPUT_ERROR") + QStringLiteral(" : ") + ComboBox_SchKey->currentText());
        return;
    }
    Tab tab = kTabOther;
    switch (CmBox_QPType->currentIndex()) {
    case kKindGame:
        if (key == kKeyNick && text == host_.ownUserNick()) {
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
    if (tab != kTabOther) {
        PgCtrl_SgfList->setTabVisible(tab, true);
        PgCtrl_SgfList->setCurrentIndex(tab);
    }
    request_Page(tab, 0);
}

void TDialogServSGF::add_SgfListInfo(const QString& usid, const GoSgfList& list) {
    set_OpeCtrlEnable(true);
    const bool own = usid == host_.ownUserId();
    const Tab tab = own ? kTabSelf : kTabOther;
    if (!own) {
        PgCtrl_SgfList->setTabVisible(kTabOther, true);
        PgCtrl_SgfList->setCurrentIndex(kTabOther);
    }
    pages_[tab].take_Page(list.size());
    if (list.isEmpty()) {
        if (!own) Show_NPMsgDlg(ctx().text("MSG_NOQPLISTINFO"));
        return;
    }
    auto& map = own ? ListMap_SelfSGF : ListMap_OtherSGF;
    const QString ref = own ? host_.ownUserId() : searchText_[kTabOther];
    QList<TKXGoQPListModel::Row> rows;
    for (const KXGoSGF_Info& e : list) {
        rows << goqprows::sgfRow(e, ref, ctx().lang);
        map[e.sgf_id] = e;
    }
    models_[tab]->add_Rows(rows);
}

void TDialogServSGF::add_VRGmQPListInfo(const GoVRGmQPList& list) { add_GameRows(kTabVRGm, list); }

void TDialogServSGF::add_BocQPListInfo(const GoVRGmQPList& list) { add_GameRows(kTabBoc, list); }

void TDialogServSGF::add_GameRows(Tab tab, const GoVRGmQPList& list) {
    set_OpeCtrlEnable(true);
    pages_[tab].take_Page(list.size());
    if (list.isEmpty()) {
        Show_NPMsgDlg(ctx().text("MSG_NOQPLISTINFO"));
        return;
    }
    if (tab == kTabBoc && !withBroadcast_) return;
    PgCtrl_SgfList->setTabVisible(tab, true);
    auto& map = tab == kTabBoc ? ListMap_BocSGF : ListMap_VrGmSGF;
    QList<TKXGoQPListModel::Row> rows;
    for (const KXGoVRGmQPList_Info& e : list) {
        rows << goqprows::gameRow(e);
        map[e.sgf_id] = e;
    }
    models_[tab]->add_Rows(rows);
}

void TDialogServSGF::LstVw_DblClick(Tab tab) {
    const QString& id = selectionOf(tab);
    if (id.isEmpty() || is_inreq) return;
    TKXGoRecordRequests& req = host_.recordRequests();
    const bool sent = tab == kTabVRGm  ? req.dts_GOAppVRGmQPInfo(ROOM_ID, id)
                      : tab == kTabBoc ? req.dts_GOAppBocQPInfo(ROOM_ID, id)
                                       : req.dts_GOSclAppQPINFO(ROOM_ID, id);
    if (sent) set_OpeCtrlEnable(false);
}

void TDialogServSGF::Show_NPMsgDlg(const QString& text) {
    if (text.isEmpty() || !isVisible()) return;
    TKXDlgRpSkinIntface::Show_NPMsgDlg(text, kMessageSeconds);
}
