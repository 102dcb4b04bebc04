#include "CDlgUsQPListPD.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"
#include "platform/LanguageTexts.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace draughts {

namespace {

enum Column { kBlank, kId, kDate, kWhite, kWhiteLevel, kBlack, kBlackLevel, kKind, kResult, kColumns };
// The veil over the dialog's background behind the list.
constexpr int kInnerAlpha = 238;
constexpr int kWidths[kColumns] = {1, 55, 135, 90, 45, 90, 45, 90, 132};
constexpr const char* kHeaders[kColumns] = {nullptr,      "CAP_SGFID",  "CAP_SGFDATE", "GAME_WHITE",   "USER_LEVEL",
                                            "GAME_BLACK", "USER_LEVEL", "CAP_SGFTYPE", "CAP_SGFRESULT"};

}  // namespace

// ---- pages

QList<TXZKQPListInfo*> TKXPDQPListPages::take_Page(const QList<const TXZKQPListInfo*>* qplist) {
    QList<TXZKQPListInfo*> added;
    if (qplist) {
        for (const TXZKQPListInfo* entry : *qplist) {
            if (!entry) continue;
            TXZKQPListInfo copy(entry);
            copy.sqpaif_chstype = kChessType;
            if (TXZKQPListInfo* kept = qplist_mnger.add_qplsinfo_one(&copy)) added << kept;
        }
        if (added.size() < kPageSize) is_enough = true;
    }
    is_inreq = false;
    return added;
}

bool TKXPDQPListPages::wants_More(qint32 scrollMax, qint32 scrollPos, qint32 visibleRows) const {
    return !is_enough && !is_inreq && scrollMax < scrollPos + visibleRows;
}

qint32 TKXPDQPListPages::begin_Request() {
    is_inreq = true;
    return ++page_index;
}

void TKXPDQPListPages::set_PageIndex(qint32 pgidx) {
    page_index = pgidx;
    if (pgidx == 0) is_enough = is_inreq = false;
}

void TKXPDQPListPages::clear() {
    set_PageIndex(0);
    qplist_mnger.clrqplst_all();
}

// ---- model

TKXPDQPListModel::TKXPDQPListModel(const platform::LanguageTexts& lang, QObject* parent) : QAbstractTableModel(parent) {
    for (const char* key : kHeaders) headers_ << (key ? lang.text(QLatin1String(key)) : QString());
}

void TKXPDQPListModel::add_Entries(const QList<TXZKQPListInfo*>& entries) {
    if (entries.isEmpty()) return;
    beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size() + entries.size() - 1));
    rows_ << entries;
    endInsertRows();
}

void TKXPDQPListModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

TXZKQPListInfo* TKXPDQPListModel::entryAt(int row) const {
    return row >= 0 && row < rows_.size() ? rows_[row] : nullptr;
}

int TKXPDQPListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int TKXPDQPListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant TKXPDQPListModel::data(const QModelIndex& index, int role) const {
    TXZKQPListInfo* e = entryAt(index.row());
    if (!e) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role == Qt::ForegroundRole) {
        const auto bgr = quint32(e->get_ResultColor());
        return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case kId: return e->sqpaif_id;
    case kDate: return e->sqpaif_dt;
    case kWhite: return e->sqpaif_fusnk;
    case kWhiteLevel: return e->sqpaif_fuslvl;
    case kBlack: return e->sqpaif_susnk;
    case kBlackLevel: return e->sqpaif_suslvl;
    case kKind: return e->get_QPTpOrNmShowStr();
    case kResult: return e->sqpaif_result_str;
    default: return QString();
    }
}

QVariant TKXPDQPListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headers_.size())
        return {};
    return headers_[section];
}

// ---- the user's record list

TDlgUsQPListPD::TDlgUsQPListPD(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXPDQPListHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host), model_(new TKXPDQPListModel(ctx.lang, this)) {
    setObjectName(QStringLiteral("TDlgUsQPListPD"));
    setS_Title(ctx.text("CAP_SRVSGF"));
    resize(760, 460);
    Img_CntBk = new ImageControl(Panel_SPF_ContBase);
    Img_CntBk->setObjectName(QStringLiteral("Img_CntBk"));
    LstVw_UserSGF = new QTreeView(Img_CntBk);
    LstVw_UserSGF->setObjectName(QStringLiteral("LstVw_UserSGF"));
    LstVw_UserSGF->setRootIsDecorated(false);
    LstVw_UserSGF->setUniformRowHeights(true);
    LstVw_UserSGF->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UserSGF->setModel(model_);
    for (int c = 0; c < kColumns; ++c) LstVw_UserSGF->setColumnWidth(c, kWidths[c]);
    LstVw_UserSGF->header()->setStretchLastSection(true);
    LstVw_UserSGF->header()->setDefaultAlignment(Qt::AlignCenter);
    auto* inner = new QVBoxLayout(Img_CntBk);
    inner->setContentsMargins(8, 8, 8, 8);
    inner->addWidget(LstVw_UserSGF);
    auto* outer = new QVBoxLayout(Panel_SPF_ContBase);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(Img_CntBk);
    connect(LstVw_UserSGF->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { check_MorePages(); });
    LstVw_UserSGF->installEventFilter(this);
    LstVw_UserSGF->viewport()->installEventFilter(this);
    connect(LstVw_UserSGF, &QTreeView::doubleClicked, this, [this] { LstVw_UserSGFDblClick(); });
}

// The view lets go of the entries before the store frees them, and its
// events no longer reach this dialog.
TDlgUsQPListPD::~TDlgUsQPListPD() {
    LstVw_UserSGF->removeEventFilter(this);
    LstVw_UserSGF->viewport()->removeEventFilter(this);
    LstVw_UserSGF->verticalScrollBar()->disconnect(this);
    model_->clear();
}

// The inner background: the dialog's own, under a light veil.
void TDlgUsQPListPD::to_PaintInnerBkImg(bool) { TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_CntBk, kInnerAlpha, false); }

void TDlgUsQPListPD::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    to_PaintInnerBkImg(true);
}

void TDlgUsQPListPD::resizeEvent(QResizeEvent* event) {
    TKXDlgRpSkinIntface::resizeEvent(event);
    if (isVisible()) to_PaintInnerBkImg(true);
}

bool TDlgUsQPListPD::eventFilter(QObject* watched, QEvent* event) {
    const bool down = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down;
    if (down || event->type() == QEvent::Wheel) {
        // The view handles the event first; the check follows it.
        QMetaObject::invokeMethod(
            this, [this] { check_MorePages(); }, Qt::QueuedConnection);
    }
    // The list keeps its own mouse: a double click opens a record, a drag
    // selects, neither maximises nor moves the window.
    if (LstVw_UserSGF && (watched == LstVw_UserSGF || watched == LstVw_UserSGF->viewport())) return false;
    return TKXDlgRpSkinIntface::eventFilter(watched, event);
}

void TDlgUsQPListPD::check_MorePages() {
    const QScrollBar* bar = LstVw_UserSGF->verticalScrollBar();
    const qint32 rows = qMax(1, bar->pageStep());
    if (pages_.wants_More(bar->maximum() + rows - 1, bar->value(), rows)) dotrs_ReqMoreSGF();
}

void TDlgUsQPListPD::dotrs_ReqMoreSGF() {
    const qint32 page = pages_.begin_Request();
    host_.dSnd_QPALL_UsQpList(user_id, TKXPDQPListPages::kChessType, page);
    set_ListEnable(false);
}

void TDlgUsQPListPD::doRec_QPList(const QString& usid, const QList<const TXZKQPListInfo*>* qplist) {
    if (usid != user_id) {
        user_id = usid;
        set_UserNick(host_.onlineNick(usid));
        pages_.set_PageIndex(0);
    }
    model_->add_Entries(pages_.take_Page(qplist));
    set_ListEnable(true);
}

void TDlgUsQPListPD::clr_allList() {
    user_id.clear();
    user_nick.clear();
    pages_.clear();
    model_->clear();
}

void TDlgUsQPListPD::set_ListEnable(bool iseb) { LstVw_UserSGF->setEnabled(iseb); }

void TDlgUsQPListPD::set_UserNick(const QString& usnick) {
    if (usnick.isEmpty()) return;
    user_nick = usnick;
    setS_Title(ctx().text("CAP_SRVSGF") + QStringLiteral(" : ") + usnick);
}

void TDlgUsQPListPD::LstVw_UserSGFDblClick() {
    const TXZKQPListInfo* entry = model_->entryAt(LstVw_UserSGF->currentIndex().row());
    if (!entry) return;
    host_.dSnd_QPALL_UsQpInfo(TKXPDQPListPages::kChessType, entry->sqpaif_id);
    set_ListEnable(false);
}

void TDlgUsQPListPD::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    host_.listClosed();
}

}  // namespace draughts
