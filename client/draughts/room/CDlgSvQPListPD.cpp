#include "CDlgSvQPListPD.h"

#include "client/controls/TKXUiContext.h"
#include "platform/LanguageTexts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeView>

#include <iterator>
#include "client/controls/CKXPlainLabel.h"

namespace draughts {

namespace {

constexpr int kMargin = 8;
constexpr int kSearchBarH = 36;
constexpr int kTabBarH = 40;
constexpr int kTabW = 110;
constexpr int kMessageSeconds = 20;
constexpr int kWidths[] = {1, 55, 135, 90, 45, 90, 45, 70, 136};
constexpr qint32 kChessType = TKXPDQPListPages::kChessType;

const QColor kMaroon(128, 0, 0);

}  // namespace

TDlgSvQPListPD::TDlgSvQPListPD(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXPDSvQPListHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    setObjectName(QStringLiteral("TDlgSvQPListPD"));
    setS_Title(QStringLiteral("  ◆  ") + ctx.text("CAP_CPPD") + QStringLiteral("  ◆    ") + ctx.text("CAP_SRVSGF"));
    resize(780, 520);
    ini_AllCtrls();
}

// The views let go of the entries before the stores free them, and their
// events no longer reach this dialog.
TDlgSvQPListPD::~TDlgSvQPListPD() {
    for (RecordList& list : lists_) {
        list.view->removeEventFilter(this);
        list.view->viewport()->removeEventFilter(this);
        list.view->verticalScrollBar()->disconnect(this);
        list.model->clear();
    }
}

void TDlgSvQPListPD::ini_AllCtrls() {
    QWidget* base = Panel_SPF_ContBase;
    const auto text = [this](const char* key) { return ctx().text(key); };
    QFont bold = ctx().fonts.SFT_NORM.font;
    bold.setBold(true);

    Pnl_BtmBase = new QWidget(base);
    Pnl_BtmBase->setObjectName(QStringLiteral("Pnl_BtmBase"));
    Pnl_BtmBase->setFont(bold);
    int x = 4;
    const auto place = [&x](QWidget* w, int width) {
        w->setGeometry(x, 6, width, 24);
        x += width + 4;
    };
    const auto label = [&](const char* name, const char* key) {
        auto* l = new TKXPlainLabel(text(key) + QStringLiteral(":"), Pnl_BtmBase);
        l->setObjectName(QLatin1String(name));
        place(l, l->sizeHint().width());
        return l;
    };
    label("Label_QPType", "QP_QPTYPE");
    CmBox_QPType = new QComboBox(Pnl_BtmBase);
    CmBox_QPType->setObjectName(QStringLiteral("CmBox_QPType"));
    place(CmBox_QPType, 100);
    x += 8;
    label("Label_SrchSelCap", "CAP_SRCHKEYTYPE");
    ComboBox_SchKey = new QComboBox(Pnl_BtmBase);
    ComboBox_SchKey->setObjectName(QStringLiteral("ComboBox_SchKey"));
    for (const char* key : {"CAP_UNVDALL", "CAP_USNICK", "CAP_SGFID"}) ComboBox_SchKey->addItem(text(key));
    place(ComboBox_SchKey, 80);
    x += 8;
    label("Lbl_SrchVal", "CAP_SRCHKEYWORD");
    Edt_SrchVal = new QLineEdit(Pnl_BtmBase);
    Edt_SrchVal->setObjectName(QStringLiteral("Edt_SrchVal"));
    Edt_SrchVal->setEnabled(false);
    place(Edt_SrchVal, 130);
    SBtn_SrhUserId = new QPushButton(text("CAP_SEARCH"), Pnl_BtmBase);
    SBtn_SrhUserId->setObjectName(QStringLiteral("SBtn_SrhUserId"));
    place(SBtn_SrhUserId, 64);

    Pnl_SvBs_Top = new QWidget(base);
    Pnl_SvBs_Top->setObjectName(QStringLiteral("Pnl_SvBs_Top"));
    const char* tabKeys[kListCount] = {"CAP_SELSGF", "QP_ZKGMQP", "QP_VRGMQP", "QP_BOCQP"};
    NtBk_Ctrl = new QStackedWidget(base);
    NtBk_Ctrl->setObjectName(QStringLiteral("NtBk_Ctrl"));
    for (int i = 0; i < kListCount; ++i) {
        auto* tab = new QPushButton(text(tabKeys[i]), Pnl_SvBs_Top);
        tab->setObjectName(QStringLiteral("SBtn_Top_%1").arg(i + 1));
        tab->setCheckable(true);
        tab->setStyleSheet(
            QStringLiteral("QPushButton{color:rgb(66,66,66);}QPushButton:hover{color:black;}"
                           "QPushButton:checked{color:rgb(166,0,0);font-weight:bold;}"));
        connect(tab, &QPushButton::clicked, this, [this, i] { SBtn_Top_1Click(i); });
        btn_list[size_t(i)] = tab;
        NtBk_Ctrl->addWidget(ini_ListView(i));
    }
    btn_list[kListRelay]->hide();
    btn_list[kListBroadcast]->hide();

    Pnl_WtInfoBase = new QWidget(base);
    Pnl_WtInfoBase->setObjectName(QStringLiteral("Pnl_WtInfoBase"));
    Pnl_WtInfoBase->setAutoFillBackground(true);
    Lbl_WtMsg = new TKXPlainLabel(text("CAP_WAITMSG_DATAREQ"), Pnl_WtInfoBase);
    Lbl_WtMsg->setObjectName(QStringLiteral("Lbl_WtMsg"));
    QPalette maroon = Lbl_WtMsg->palette();
    maroon.setColor(QPalette::WindowText, kMaroon);
    Lbl_WtMsg->setPalette(maroon);
    Lbl_WtMsg->setFont(bold);
    Lbl_WtMsg->adjustSize();
    Pnl_WtInfoBase->resize(Lbl_WtMsg->width() + 40, Lbl_WtMsg->height() + 24);
    Lbl_WtMsg->move(20, 12);
    Pnl_WtInfoBase->hide();

    connect(ComboBox_SchKey, &QComboBox::currentIndexChanged, this, [this] { ComboBox_SchKeyChange(); });
    connect(SBtn_SrhUserId, &QPushButton::clicked, this, [this] { SBtn_SrhUserIdClick(); });
    connect(Edt_SrchVal, &QLineEdit::returnPressed, this, [this] { SBtn_SrhUserIdClick(); });

    set_ServQPAll(true);
    SBtn_Top_1Click(kListSelf);
    to_PaintInnerBkImg(false);
}

QTreeView* TDlgSvQPListPD::ini_ListView(int list) {
    static const char* const names[kListCount] = {"LstVw_SelfSGF", "LstVw_OtherSGF", "LstVw_VrGMQP", "LstVw_BocQP"};
    RecordList& rl = lists_[size_t(list)];
    rl.model = new TKXPDQPListModel(ctx().lang, this);
    rl.view = new QTreeView;
    rl.view->setObjectName(QLatin1String(names[list]));
    rl.view->setRootIsDecorated(false);
    rl.view->setUniformRowHeights(true);
    rl.view->setSelectionBehavior(QAbstractItemView::SelectRows);
    rl.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rl.view->setModel(rl.model);
    for (int c = 0; c < int(std::size(kWidths)); ++c) rl.view->setColumnWidth(c, kWidths[c]);
    rl.view->header()->setStretchLastSection(true);
    rl.view->header()->setDefaultAlignment(Qt::AlignCenter);
    connect(rl.view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, list] { check_MorePages(list); });
    rl.view->installEventFilter(this);
    rl.view->viewport()->installEventFilter(this);
    connect(rl.view, &QTreeView::doubleClicked, this, [this, list] { LstVw_SelfSGFDblClick(list); });
    return rl.view;
}

// ---- layout

void TDlgSvQPListPD::to_PaintInnerBkImg(bool) {
    const QRect area = Panel_SPF_ContBase->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    Pnl_BtmBase->setGeometry(area.x(), area.y(), area.width(), kSearchBarH);
    const int tabsY = area.y() + kSearchBarH + kMargin;
    Pnl_SvBs_Top->setGeometry(area.x(), tabsY, area.width(), kTabBarH);
    int tx = 0;
    for (QPushButton* tab : btn_list) {
        if (tab->isHidden()) continue;
        const bool down = tab->isChecked();
        tab->setGeometry(tx, down ? 1 : 5, kTabW, down ? 39 : 35);
        tx += kTabW + 2;
    }
    const int listY = tabsY + kTabBarH - 2;
    NtBk_Ctrl->setGeometry(area.x(), listY, area.width(), area.bottom() - listY);
    Pnl_WtInfoBase->move(NtBk_Ctrl->geometry().center() - Pnl_WtInfoBase->rect().center());
}

void TDlgSvQPListPD::resizeEvent(QResizeEvent* event) {
    TKXDlgRpSkinIntface::resizeEvent(event);
    to_PaintInnerBkImg(false);
}

// ---- controls

int TDlgSvQPListPD::currentTab() const { return NtBk_Ctrl->currentIndex(); }

void TDlgSvQPListPD::SBtn_Top_1Click(int index) {
    if (index < 0 || index >= kListCount) return;
    NtBk_Ctrl->setCurrentIndex(index);
    for (int i = 0; i < kListCount; ++i) btn_list[size_t(i)]->setChecked(i == index);
    to_PaintInnerBkImg(false);
}

void TDlgSvQPListPD::set_ServQPAll(bool isallqp) {
    CmBox_QPType->clear();
    CmBox_QPType->addItem(ctx().text("QP_ZKGMQP"));
    CmBox_QPType->addItem(ctx().text("QP_VRGMQP"));
    if (isallqp)
        CmBox_QPType->addItem(ctx().text("QP_BOCQP"));
    else
        btn_list[kListBroadcast]->hide();
    CmBox_QPType->setCurrentIndex(0);
    CmBox_QPType->setEnabled(false);
}

void TDlgSvQPListPD::set_OpeCtrlEnable(bool isenb) {
    Pnl_BtmBase->setEnabled(isenb);
    Pnl_SvBs_Top->setEnabled(isenb);
    NtBk_Ctrl->setEnabled(isenb);
    Pnl_WtInfoBase->setVisible(!isenb);
    if (!isenb) Pnl_WtInfoBase->raise();
}

qint32 TDlgSvQPListPD::selectedKey() const {
    const int at = ComboBox_SchKey->currentIndex();
    return at >= 0 && at < int(srch_oth_tpkey.size()) ? srch_oth_tpkey[size_t(at)] : kKeyAll;
}

void TDlgSvQPListPD::ComboBox_SchKeyChange() { Edt_SrchVal->setEnabled(selectedKey() != kKeyAll); }

// ---- lists

void TDlgSvQPListPD::clearList(int list) {
    RecordList& rl = lists_[size_t(list)];
    rl.model->clear();
    rl.pages.clear();
    if (list == kListOther) user_id_other.clear();
}

void TDlgSvQPListPD::clr_allList() {
    clr_SelfList();
    clr_OtherList();
}

void TDlgSvQPListPD::set_DlgIniInfo(const QString& usid, qint32 pgidx) {
    lists_[usid == host_.selfUserId() ? kListSelf : kListOther].pages.set_PageIndex(pgidx);
}

void TDlgSvQPListPD::request(qint32 key, const QString& value, qint32 page) {
    is_inreq = true;
    host_.dSnd_QPALL_RmQpList(kChessType, key, value, ROOM_ID, page);
    set_OpeCtrlEnable(false);
}

void TDlgSvQPListPD::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    to_PaintInnerBkImg(false);
    const TKXPDQPListPages& own = lists_[kListSelf].pages;
    if (own.page_index == 0 && !own.is_enough && !is_inreq && own.qplist_mnger.qplist_map.empty()) {
        lists_[kListSelf].pages.is_inreq = true;
        request(kKeyOwn, host_.selfUserId(), 0);
    }
}

void TDlgSvQPListPD::dotrs_ReqMoreSGF() {
    request(kKeyOwn, host_.selfUserId(), lists_[kListSelf].pages.begin_Request());
}

void TDlgSvQPListPD::dotrs_ReqMoreOtherSGF() {
    request(srch_other_key, user_id_other, lists_[kListOther].pages.begin_Request());
}

void TDlgSvQPListPD::SBtn_SrhUserIdClick() {
    const qint32 key = selectedKey();
    const QString value = Edt_SrchVal->text().trimmed();
    if (value.isEmpty() && key != kKeyAll) {
        Show_NPMsgDlg(ctx().text("MSG_INPUT_ERROR") + QStringLiteral(" : ") + ComboBox_SchKey->currentText(),
                      kMessageSeconds);
        return;
    }
    dotrs_SearchUserSGFList(key == kKeyAll ? QString() : value);
}

void TDlgSvQPListPD::dotrs_SearchUserSGFList(const QString& usid) {
    const qint32 key = selectedKey();
    if (key == kKeyNick && usid == host_.selfNick()) {
        SBtn_Top_1Click(kListSelf);
        Edt_SrchVal->clear();
        return;
    }
    clearList(kListOther);
    user_id_other = usid;
    srch_other_key = key;
    lists_[kListOther].pages.is_inreq = true;
    request(key, usid, 0);
}

void TDlgSvQPListPD::take_Page(int list, const QList<const TXZKQPListInfo*>* qplist) {
    RecordList& rl = lists_[size_t(list)];
    rl.model->add_Entries(rl.pages.take_Page(qplist));
}

void TDlgSvQPListPD::doRec_QPList_User(const QString& usid, qint32 rmid, const QList<const TXZKQPListInfo*>* qplist) {
    ROOM_ID = rmid;
    const int list = !usid.isEmpty() && usid == host_.selfUserId() ? kListSelf : kListOther;
    if (!qplist) Show_NPMsgDlg(ctx().text("MSG_NOQPLISTINFO"), kMessageSeconds);
    take_Page(list, qplist);
    is_inreq = false;
    SBtn_Top_1Click(list);
    set_OpeCtrlEnable(true);
}

void TDlgSvQPListPD::doRec_QPList_User(qint32 schkey, const QString& schval, const QList<const TXZKQPListInfo*>* qplist,
                                       qint32 rmid) {
    doRec_QPList_User(schkey == kKeyOwn ? schval : QString(), rmid, qplist);
}

void TDlgSvQPListPD::LstVw_SelfSGFDblClick(int list) {
    const RecordList& rl = lists_[size_t(list)];
    const TXZKQPListInfo* entry = rl.model->entryAt(rl.view->currentIndex().row());
    if (!entry) return;
    is_inreq = true;
    host_.dSnd_QPALL_RmQpInfo(kChessType, ROOM_ID, entry->sqpaif_id);
    set_OpeCtrlEnable(false);
}

// ---- paging by scrolling

bool TDlgSvQPListPD::eventFilter(QObject* watched, QEvent* event) {
    const bool down = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down;
    if (down || event->type() == QEvent::Wheel) {
        for (int i = 0; i < kListCount; ++i) {
            const RecordList& rl = lists_[size_t(i)];
            if (!rl.view || (watched != rl.view && watched != rl.view->viewport())) continue;
            // The view handles the event first; the check follows it.
            QMetaObject::invokeMethod(
                this, [this, i] { check_MorePages(i); }, Qt::QueuedConnection);
        }
    }
    return TKXDlgRpSkinIntface::eventFilter(watched, event);
}

void TDlgSvQPListPD::check_MorePages(int list) {
    if (is_inreq || (list != kListSelf && list != kListOther)) return;
    const RecordList& rl = lists_[size_t(list)];
    const QScrollBar* bar = rl.view->verticalScrollBar();
    const qint32 rows = qMax(1, bar->pageStep());
    if (!rl.pages.wants_More(bar->maximum() + rows - 1, bar->value(), rows)) return;
    if (list == kListSelf)
        dotrs_ReqMoreSGF();
    else
        dotrs_ReqMoreOtherSGF();
}

}  // namespace draughts
