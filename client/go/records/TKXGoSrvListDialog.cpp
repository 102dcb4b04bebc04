#include "TKXGoSrvListDialog.h"

#include "client/controls/TKXUiContext.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXGOLangDic.h"
#include "platform/LanguageTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

using S = TKXGoSrvListSearch;

constexpr qint32 kSearchKinds[3] = {S::kKindAll, S::kKindUploader, S::kKindNumber};
constexpr int kMessageSeconds = 20;
constexpr int kCodeRole = Qt::UserRole;
constexpr qint32 kOperationMark = 1;
constexpr int kEntryAllowed = 0;
constexpr int kEntryRefused = 1;
constexpr int kEntryPasswordOnly = 3;

QStringList headerTexts(const TKXUiContext& ctx, bool lessons) {
    QStringList keys = lessons ? QStringList{"CAP_SGFUTNUM",   "CAP_BETOUSNK",   "CAP_SGFUTNAME", "CAP_SGFTYPE",
                                             "KXREC_TMLENGTH", "KXREC_FILELGSD", "CAP_LKTYPE",    "CAP_UPLDTIME"}
                               : QStringList{"CAP_SGFUTNUM", "CAP_BETOUSNK", "CAP_SGFUTNAME",
                                             "CAP_SGFTYPE",  "CAP_LKTYPE",   "CAP_UPLDTIME"};
    QStringList out;
    for (const QString& key : keys) out << ctx.lang.text(key);
    return out;
}

QList<int> columnWidths(bool lessons, qint32 chessType) {
    if (lessons && chessType != kChessTypeGo) return {1, 50, 90, 135, 90, 80, 80, 40, 140};
    return lessons ? QList<int>{1, 45, 80, 130, 100, 75, 65, 65, 130} : QList<int>{1, 40, 120, 150, 150, 65, 140};
}

}  // namespace

void TKXGoSrvListHost::req_SrvList(bool lessons, qint32 srchkey, const QString& text, qint32 grpid, qint32 mark,
                                   qint32 page) {
    if (lessons)
        recordRequests().dotrs_ReqSRVVIDLIST(srchkey, text, grpid, mark, page);
    else
        recordRequests().dotrs_ReqSRVSGFUNLIST(srchkey, text, grpid, mark, page);
}

void TKXGoSrvListHost::req_SrvItem(bool lessons, const QString& id, const QString& password) {
    if (lessons)
        recordRequests().dotrs_ReqSRVVIDINFO(id, password);
    else
        recordRequests().dotrs_ReqSRVSGFUNINFO(id, password);
}

TKXGoSrvListDialog::TKXGoSrvListDialog(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic,
                                       TKXSrvListHost& host, const Kind& kind, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), dic_(dic), host_(host), kind_(kind) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setS_WinIconMaxEnable(false);
    resize(kind.lessons ? QSize(993, 596) : QSize(944, 563));

    PgCtrl_All = new QTabWidget(Panel_SPF_ContBase);
    PgCtrl_All->setObjectName(QStringLiteral("PgCtrl_All"));
    LstView_All = makeList(kTabAll);
    LstView_ScrResult = makeList(kTabSearch);
    LstView_Free = makeList(kTabFree);
    LstView_Vip = makeList(kTabVip);
    LstView_Privt = makeList(kTabPrivate);
    LstView_All->setObjectName(QStringLiteral("LstView_All"));
    LstView_ScrResult->setObjectName(QStringLiteral("LstView_ScrResult"));
    LstView_Free->setObjectName(QStringLiteral("LstView_Free"));
    LstView_Vip->setObjectName(QStringLiteral("LstView_Vip"));
    LstView_Privt->setObjectName(QStringLiteral("LstView_Privt"));
    PgCtrl_All->addTab(LstView_All, ctx.text("CAP_SGFTYPE"));
    PgCtrl_All->addTab(LstView_ScrResult, ctx.text("CAP_SEARCH"));
    PgCtrl_All->addTab(LstView_Free, ctx.text("CAP_LKFREE"));
    PgCtrl_All->addTab(LstView_Vip, ctx.text("CAP_LKVIP"));
    PgCtrl_All->addTab(LstView_Privt, ctx.text("CAP_LKPRVIT"));
    for (Tab t : {kTabFree, kTabVip, kTabPrivate}) PgCtrl_All->setTabVisible(t, false);

    auto* left = new QWidget(Panel_SPF_ContBase);
    left->setFixedWidth(250);
    Label_SrchKeyType = new TKXPlainLabel(ctx.text("CAP_SRCHKEYTYPE") + QStringLiteral(" : "), left);
    Label_SrchKeyType->setStyleSheet(QStringLiteral("QLabel { color: #FFFF90; font-weight: bold; }"));
    ComboBox_SchKey = new QComboBox(left);
    ComboBox_SchKey->setObjectName(QStringLiteral("ComboBox_SchKey"));
    for (const char* key : {"CAP_UNVDALL", "CAP_BETOUSNK", "CAP_SGFUTNUM"}) ComboBox_SchKey->addItem(ctx.text(key));
    Edit_SchText = new QLineEdit(left);
    Edit_SchText->setObjectName(QStringLiteral("Edit_SchText"));
    SBtn_ToSearch = new QPushButton(ctx.text("CAP_SEARCH"), left);
    SBtn_ToSearch->setObjectName(QStringLiteral("SBtn_ToSearch"));
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(Label_SrchKeyType);
    kindRow->addWidget(ComboBox_SchKey, 1);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(Edit_SchText, 1);
    textRow->addWidget(SBtn_ToSearch);

    Tvw_Tips = new QTreeWidget(left);
    Tvw_Tips->setObjectName(QStringLiteral("Tvw_Tips"));
    Tvw_Tips->setHeaderHidden(true);
    Tvw_Tips->setIndentation(26);
    Tvw_Tips->setExpandsOnDoubleClick(false);
    Pnl_GpBase = new QWidget(left);
    Pnl_GpBase->setObjectName(QStringLiteral("Pnl_GpBase"));
    fm_lmtgp = new TFmSchLmtGrp(
        ctx, host, kind.recordKind, kind.chessType, [this] { do_ResetSrchInGrp(); }, Pnl_GpBase);
    auto* gpLayout = new QVBoxLayout(Pnl_GpBase);
    gpLayout->setContentsMargins(0, 0, 0, 0);
    gpLayout->addWidget(fm_lmtgp);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(kindRow);
    leftLayout->addLayout(textRow);
    leftLayout->addWidget(Tvw_Tips, 1);
    leftLayout->addWidget(Pnl_GpBase);

    Pnl_WtInfoBase = new QWidget(Panel_SPF_ContBase);
    Pnl_WtInfoBase->setObjectName(QStringLiteral("Pnl_WtInfoBase"));
    Lbl_WtMsg = new TKXPlainLabel(ctx.text("CAP_WAITMSG_DATAREQ"), Pnl_WtInfoBase);
    Lbl_WtMsg->setStyleSheet(QStringLiteral("QLabel { color: maroon; }"));
    (new QHBoxLayout(Pnl_WtInfoBase))->addWidget(Lbl_WtMsg, 0, Qt::AlignCenter);
    Pnl_WtInfoBase->hide();

    Panel_ShowInfo = new QWidget(Panel_SPF_ContBase);
    Panel_ShowInfo->setObjectName(QStringLiteral("Panel_ShowInfo"));
    Label_ShowInfo = new TKXPlainLabel(ctx.text("MSG_SDTDOWNING"), Panel_ShowInfo);
    Label_ShowInfo->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    ProgressBar1 = new QProgressBar(Panel_ShowInfo);
    ProgressBar1->setRange(0, 100);
    auto* info = new QHBoxLayout(Panel_ShowInfo);
    info->addWidget(Label_ShowInfo);
    info->addWidget(ProgressBar1, 1);
    Panel_ShowInfo->hide();

    auto* right = new QVBoxLayout;
    right->addWidget(PgCtrl_All, 1);
    right->addWidget(Pnl_WtInfoBase);
    right->addWidget(Panel_ShowInfo);
    auto* outer = new QHBoxLayout(Panel_SPF_ContBase);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(left);
    outer->addLayout(right, 1);

    Timer_SCtrl = new QTimer(this);
    Timer_SCtrl->setSingleShot(true);
    Timer_SCtrl->setInterval(kWaitMs);
    connect(Timer_SCtrl, &QTimer::timeout, this, [this] { Timer_SCtrlTimer(); });
    connect(SBtn_ToSearch, &QPushButton::clicked, this, [this] { SBtn_ToSearchClick(); });
    connect(Tvw_Tips, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* n) { Tvw_TipsDblClick(n); });
    fill_Tree();
    do_ResetSrchInGrp();
}

// The views let go of the rows before the models go.
TKXGoSrvListDialog::~TKXGoSrvListDialog() {
    for (TKXQPListModel* model : models_) model->clear();
}

QTreeView* TKXGoSrvListDialog::makeList(Tab tab) {
    auto* v = new QTreeView(PgCtrl_All);
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    models_[tab] = new TKXQPListModel(headerTexts(ctx(), kind_.lessons), this);
    if (!kind_.lessons) models_[tab]->set_Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    v->setModel(models_[tab]);
    const QList<int> widths = columnWidths(kind_.lessons, kind_.chessType);
    for (int c = 0; c < widths.size(); ++c) v->setColumnWidth(c, widths[c]);
    v->header()->setDefaultAlignment(kind_.lessons ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (tab == kTabAll || tab == kTabSearch) {
        const S::List list = tab == kTabAll ? S::kListCategory : S::kListSearch;
        new TKXQPListScrollWatch(
            *v, [this, list](qint32 max, qint32 pos, qint32 rows) { check_More(list, max, pos, rows); });
    }
    connect(v, &QTreeView::doubleClicked, this, [this, tab] { LstView_DblClick(tab); });
    return v;
}

QTreeView* TKXGoSrvListDialog::view(Tab tab) const {
    QTreeView* views[] = {LstView_All, LstView_ScrResult, LstView_Free, LstView_Vip, LstView_Privt};
    return views[tab];
}

// The category tree of the game: one node per level, one child per subtype
// with its code.
void TKXGoSrvListDialog::fill_Tree() {
    const qint32 game = kind_.chessType;
    const QList<QStringList>& levels = game == kChessTypeGo       ? dic_.GORCUN_TPTEXTLIST
                                       : game == kChessTypeCChess ? dic_.CCRCUN_TPTEXTLIST
                                                                  : dic_.ICRCUN_TPTEXTLIST;
    const int most = game == kChessTypeGo ? TKXGOLangDic::kGoRecLevels : TKXGOLangDic::kChessRecLevels;
    for (int i = 0; i < levels.size() && i < most; ++i) {
        const QStringList& texts = levels[i];
        auto* level = new QTreeWidgetItem(Tvw_Tips, {texts.value(0)});
        for (int j = 1; j <= TKXGOLangDic::kRecSubTypes; ++j) {
            auto* child = new QTreeWidgetItem(level, {texts.value(j)});
            const auto at = [i, j](const auto& table) { return table[size_t(i)][size_t(j)]; };
            child->setData(0, kCodeRole,
                           game == kChessTypeGo       ? at(dic_.GORCUN_TPKEYLIST)
                           : game == kChessTypeCChess ? at(dic_.CCRCUN_TPKEYLIST)
                                                      : at(dic_.ICRCUN_TPKEYLIST));
        }
    }
}

QString TKXGoSrvListDialog::categoryText(qint32 code) const {
    const qint32 game = kind_.chessType;
    const QString& prefix = kind_.lessons ? (game == kChessTypeGo       ? dic_.HDSTR_KXGOREC
                                             : game == kChessTypeCChess ? dic_.HDSTR_KXCCREC
                                                                        : dic_.HDSTR_KXICREC)
                                          : (game == kChessTypeGo       ? dic_.HDSTR_KXGOQPUN
                                             : game == kChessTypeCChess ? dic_.HDSTR_KXCCQPUN
                                                                        : dic_.HDSTR_KXICQPUN);
    return prefix + QString::number(code);
}

// ---- searching

bool TKXGoSrvListDialog::isWaiting() const { return !Pnl_WtInfoBase->isHidden(); }

void TKXGoSrvListDialog::set_Waiting(bool waiting) {
    Pnl_WtInfoBase->setVisible(waiting);
    Tvw_Tips->setEnabled(!waiting);
    SBtn_ToSearch->setEnabled(!waiting);
    PgCtrl_All->setEnabled(!waiting);
    // The chess lists wait for the answer without a time-out.
    if (waiting && kind_.chessType == kChessTypeGo)
        Timer_SCtrl->start();
    else
        Timer_SCtrl->stop();
}

void TKXGoSrvListDialog::Timer_SCtrlTimer() { set_Waiting(false); }

void TKXGoSrvListDialog::send(const S::Request& r) {
    if (r.fresh) {
        models_[S::listOf(r.kind) == S::kListCategory ? kTabAll : kTabSearch]->clear();
        if (r.kind == S::kKindCategory) {
            models_[kTabFree]->clear();
            models_[kTabVip]->clear();
        }
    }
    host_.req_SrvList(kind_.lessons, r.kind, r.text, r.grpid, kOperationMark, r.page);
    // The chess lists wait on further pages too.
    if (r.fresh || kind_.chessType != kChessTypeGo) set_Waiting(true);
}

void TKXGoSrvListDialog::SBtn_ToSearchClick() {
    const int i = ComboBox_SchKey->currentIndex();
    const qint32 kind = i >= 0 && i < 3 ? kSearchKinds[i] : S::kKindAll;
    bool emptyText = false;
    const auto request = search_.search(kind, Edit_SchText->text(), fm_lmtgp->get_GrpSel(), emptyText);
    if (emptyText) Show_NPMsgDlg(ctx().text("MSG_SRCHDATA_NOTEMPTY"));
    if (request) send(*request);
}

void TKXGoSrvListDialog::Tvw_TipsDblClick(QTreeWidgetItem* node) {
    if (!node || !node->parent() || node != Tvw_Tips->currentItem()) return;
    const auto request = search_.searchCategory(categoryText(node->data(0, kCodeRole).toInt()), fm_lmtgp->get_GrpSel());
    if (request) send(*request);
}

void TKXGoSrvListDialog::check_More(S::List list, qint32 scrollMax, qint32 scrollPos, qint32 rows) {
    const auto request = search_.nextPage(list, fm_lmtgp->get_GrpSel(), scrollMax, scrollPos, rows);
    if (request) send(*request);
}

// ---- answers

TKXQPListModel::Row TKXGoSrvListDialog::rowOf(const TKXGoSrvListEntry& e) const {
    const QString access = recordlist::accessCaption(e.lktp, ctx().lang);
    const QString category = kind_.chessType == kChessTypeGo       ? dic_.get_RecUNTypeCaption(e.tpid)
                             : kind_.chessType == kChessTypeCChess ? dic_.get_CCRecUNTypeCaption(e.tpid)
                                                                   : dic_.get_ICRecUNTypeCaption(e.tpid);
    if (!kind_.lessons) return {e.id, {e.id, e.usid, e.name, category, access, e.updatime}, QColor()};
    return {e.id,
            {e.id, e.usid, e.name, category, get_RecTmShowStr(e.tmlength, ctx().lang), e.langug, access, e.updatime},
            QColor()};
}

void TKXGoSrvListDialog::add_EntriesToList(qint32 srchkey, qint32 sgrpid, const QList<TKXGoSrvListEntry>& list) {
    set_Waiting(false);
    const S::List target = search_.take_Answer(srchkey, sgrpid, list.size());
    if (list.isEmpty()) return;
    QList<TKXQPListModel::Row> rows, free, paid;
    for (const TKXGoSrvListEntry& e : list) {
        srchif_lst.insert(e.id, e);
        rows << rowOf(e);
        (e.lktp == recordlist::AccessFree ? free : paid) << rows.back();
    }
    if (target == S::kListCategory) {
        models_[kTabAll]->add_Rows(rows);
        models_[kTabFree]->add_Rows(free);
        models_[kTabVip]->add_Rows(paid);
        PgCtrl_All->setCurrentIndex(kTabAll);
    } else {
        SBtn_ToSearch->setEnabled(true);
        models_[kTabSearch]->add_Rows(rows);
        PgCtrl_All->setCurrentIndex(kTabSearch);
    }
}

// ---- fetching an item

void TKXGoSrvListDialog::LstView_DblClick(Tab tab) {
    const QModelIndexList selected = view(tab)->selectionModel()->selectedRows();
    const TKXQPListModel::Row* row = selected.isEmpty() ? nullptr : models_[tab]->rowAt(selected.first().row());
    const auto found = row ? srchif_lst.constFind(row->id) : srchif_lst.constEnd();
    if (found == srchif_lst.constEnd()) return;
    const TKXGoSrvListEntry& e = *found;
    QString password;
    if (e.lktp != recordlist::AccessFree) {
        QString note;
        const qint32 access = chk_CanInLmtGrpRm(e.islock, e.iscsmf, e.grpid, note, true);
        if (access == kEntryRefused) {
            Show_NPMsgDlg(note);
            return;
        }
        if (access != kEntryAllowed) {
            password = host_.ask_ItemPassword(e.iscsmf);
            if (access == kEntryPasswordOnly && password.isEmpty()) return;
        }
    }
    host_.req_SrvItem(kind_.lessons, e.id, password);
    set_SrchCtrlEnableForAll(false);
}

void TKXGoSrvListDialog::set_SrchCtrlEnableForAll(bool enable) {
    Tvw_Tips->setEnabled(enable);
    SBtn_ToSearch->setEnabled(enable);
    PgCtrl_All->setEnabled(enable);
    if (kind_.kindBoxFollows) ComboBox_SchKey->setEnabled(enable);
    Panel_ShowInfo->setVisible(!enable);
    if (!enable) {
        ProgressBar1->setValue(0);
        Label_ShowInfo->setText(ctx().text("MSG_SDTDOWNING"));
    }
}

void TKXGoSrvListDialog::set_UpDateProgess(qint64 total, qint64 received) {
    if (total > 0 && received >= 0 && received < total) {
        ProgressBar1->setValue(int(qRound64(double(ProgressBar1->maximum()) * double(received) / double(total))));
        Label_ShowInfo->setText(ctx().text("MSG_SDTDOWNING") + QStringLiteral(" ( ") +
                                QString::number(received / 1024) + QStringLiteral("K / ") +
                                QString::number(total / 1024) + QStringLiteral("K )"));
    } else {
        ProgressBar1->setValue(ProgressBar1->maximum());
    }
}

// ---- groups

void TKXGoSrvListDialog::do_RecGpOwnIfLst(const QList<TKXGrpOwnRdUnCut>& list) {
    fm_lmtgp->do_IniGpDatas(list);
    do_ResetSrchInGrp();
}

// The group area is as tall as the frame: its list while the groups are
// listed and the limit is on, else only the limit's box.
void TKXGoSrvListDialog::do_ResetSrchInGrp() {
    if (fm_lmtgp) Pnl_GpBase->setFixedHeight(fm_lmtgp->minimumHeight());
}

// ---- fees

void TKXGoSrvListDialog::doRec_UsCms_Qry(const TKXUsCsmFee& fee) {
    const QString question = platform::fillPlaceholders(
        ctx().text("MNY_CSMRDNT"),
        {ctx().text(kind_.feeItemKey), TKXGoUtils::to_splitMoneyStr(fee.csmcount), get_MnyKindCaption(fee.csmmytp)});
    if (Show_NPSelDlg(question) != 1) {
        set_SrchCtrlEnableForAll(true);
        return;
    }
    if (is_SelfMnyEnough(fee.csmmytp, fee.csmcount)) {
        host_.doSnd_UsCms_Qry(fee);
        return;
    }
    suggest_Buy(platform::fillPlaceholders(ctx().text("MSG_SUGS_BUYMNY_MYTP"), {get_MnyKindCaption(fee.csmmytp)}));
    set_SrchCtrlEnableForAll(true);
}

void TKXGoSrvListDialog::doRec_UsCms_QryErr(const TKXUsCsmFee& fee, qint32 errcode) {
    set_SrchCtrlEnableForAll(true);
    if (errcode == recordaccess::kErrWrongPassword && kind_.wrongPasswordShown)
        suggest_Buy(ctx().text("ERR_RMUNPWD"));
    else if (errcode == recordaccess::kErrNoMoney)
        suggest_Buy(platform::fillPlaceholders(ctx().text("MSG_SUGS_BUYMNY_MYTP"), {get_MnyKindCaption(fee.csmmytp)}));
}

void TKXGoSrvListDialog::suggest_Buy(const QString& text) {
    Show_SugBuyMnyDlg(text, [this] { host_.openBuyGold(); });
}

void TKXGoSrvListDialog::Show_NPMsgDlg(const QString& text) {
    if (text.isEmpty() || !isVisible()) return;
    TKXDlgRpSkinIntface::Show_NPMsgDlg(text, kMessageSeconds);
}

// ---- showing and closing

void TKXGoSrvListDialog::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    if (!is_ini_gpmsch) {
        is_ini_gpmsch = true;
        host_.doSnd_GpOw_RdUnLst(kind_.recordKind, kind_.chessType);
    } else {
        fm_lmtgp->Btn_Fresh->setEnabled(true);
    }
    if (!is_ini_srch) {
        is_ini_srch = true;
        SBtn_ToSearchClick();
    } else {
        set_Waiting(false);
        Panel_ShowInfo->hide();
    }
}

void TKXGoSrvListDialog::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    if (event->isAccepted()) host_.listClosed(kind_.closeParam);
}
