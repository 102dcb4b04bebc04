// The management dialog's list pages: the registration list, the pairing
// and games pages, the entrants' scores and the history of pairings.

#include "CDlgCmRgsUsOpe.h"
#include "CDlgCsmCntManage.h"
#include "CDlgCsmCtGmTmOpe.h"
#include "CDlgCsmVtbMngGdb.h"
#include "CDlgCsmVtbMngGpg.h"
#include "CDlgCsmVtbMngPdb.h"
#include "CDlgCsmVtbMngPrt.h"
#include "CDlgMsgNtInput.h"
#include "CsmVtbDialogParts.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

using halldlg::make;

namespace {

// Builds the list pages and fills them from the shown contest's record. The entrants are gathered
// per side into uslst, which feeds both the registration and the scores list, while the pairings
// are read from the record's current and past lists. These lists hold pointers into the record, so
// they have to be filled again when it changes. A request first puts the dialog into waiting,
// which ends at once if sending fails and otherwise lasts until the answer arrives. Questions and
// child dialogs run modally, so the contest may be gone when they return, and code that goes on
// afterwards works with copies or checks the id again.
constexpr qint32 kMarkSelfBuilt = 1, kMarkRandom = 2, kMarkQuiet = 3;
constexpr int kRoomNoteLength = 30;
// Only filled into the question about offline players; nothing is timed by it.
constexpr int kOfflineWait = 5;

TKXImgGdiBitBtn* button(QWidget* parent, const char* name, const QString& caption, const TKXUiContext& ctx) {
    auto* b = halldlg::makeButton(parent, name, caption, ctx);
    b->setMinimumSize(110, 28);
    return b;
}

QTreeView* modelList(QWidget* parent, const char* name) {
    auto* v = make<QTreeView>(parent, name);
    v->setRootIsDecorated(false);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sortOnHeaderClick(v, v->header());
    return v;
}

// Sets the model on the view with its column widths; the old model goes.
void showModel(QTreeView* view, std::unique_ptr<TKXZKCsmCntListModel>& held,
               std::unique_ptr<TKXZKCsmCntListModel> model) {
    // The view gets the new model before held lets go of the old one, so it never shows a
    // destroyed model. Widths are set after setModel because the header has no columns until then,
    // and the sort indicator is removed so the new rows start in the model's own order.
    view->setModel(model.get());
    view->header()->setSortIndicator(-1, Qt::AscendingOrder);
    const QList<int>& widths = model->columnWidths();
    for (int c = 0; c < widths.size(); ++c) view->setColumnWidth(c, widths[c]);
    held = std::move(model);
}

}  // namespace

QWidget* TDlgCsmCntManage::registrationPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_3");
    auto* g = new QGridLayout(p);
    Cbx_RgsMng_RmUsLst = make<QComboBox>(p, "Cbx_RgsMng_RmUsLst");
    connect(Cbx_RgsMng_RmUsLst, &QComboBox::currentIndexChanged, this, [this] { doSel_RgsUsCbx(); });
    g->addWidget(Cbx_RgsMng_RmUsLst, 0, 0);
    auto* cap = halldlg::makeLabel(p, "Lbl_RgsMng_RmUsLst", text("ZKCSMCT_RMRGSLST"));
    halldlg::setLabelStyle(cap, ctx().fonts.SFT_NORM.font, true, halldlg::kBlue);
    g->addWidget(cap, 0, 2);
    LstVw_RgsMng_OriUsLst = makeEntrantList(p, "LstVw_RgsMng_OriUsLst", ctx());
    LstVw_RgsMng_RmvUsLst = makeEntrantList(p, "LstVw_RgsMng_RmvUsLst", ctx());
    g->addWidget(LstVw_RgsMng_OriUsLst, 1, 0);
    g->addWidget(LstVw_RgsMng_RmvUsLst, 1, 2);
    auto* arrows = new QVBoxLayout;
    SBtn_RgsMng_TnRgt = button(p, "SBtn_RgsMng_TnRgt", QStringLiteral("→"), ctx());
    SBtn_RgsMng_TnLft = button(p, "SBtn_RgsMng_TnLft", QStringLiteral("←"), ctx());
    arrows->addStretch();
    for (TKXImgGdiBitBtn* b : {SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft}) {
        // The fixed size replaces the minimum width of 110 that button() sets, which would be too
        // wide for an arrow.
        b->setFixedSize(48, 28);
        arrows->addWidget(b);
    }
    arrows->addStretch();
    g->addLayout(arrows, 1, 1);
    connect(SBtn_RgsMng_TnRgt, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::doRgsUsLst_MvOut);
    connect(SBtn_RgsMng_TnLft, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::doRgsUsLst_MvIn);
    // An arrow needs both a selected row and a list that may still be edited. The double clicks
    // below bypass the arrows, so they ask canEditRgsList themselves.
    connect(LstVw_RgsMng_OriUsLst, &QTreeWidget::itemSelectionChanged, this, [this] {
        SBtn_RgsMng_TnRgt->setEnabled(!LstVw_RgsMng_OriUsLst->selectedItems().isEmpty() && canEditRgsList());
    });
    connect(LstVw_RgsMng_RmvUsLst, &QTreeWidget::itemSelectionChanged, this, [this] {
        SBtn_RgsMng_TnLft->setEnabled(!LstVw_RgsMng_RmvUsLst->selectedItems().isEmpty() && canEditRgsList());
    });
    connect(LstVw_RgsMng_OriUsLst, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (canEditRgsList()) doRgsUsLst_MvOut();
    });
    connect(LstVw_RgsMng_RmvUsLst, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (canEditRgsList()) doRgsUsLst_MvIn();
    });
    Lbl_UsTotal = make<TKXPlainLabel>(p, "Lbl_UsTotal");
    g->addWidget(Lbl_UsTotal, 2, 0);
    auto* row = new QHBoxLayout;
    SBtn_RgsUs_ReSet = button(p, "SBtn_RgsUs_ReSet", text("ZKCSMCT_CAP_USRST"), ctx());
    connect(SBtn_RgsUs_ReSet, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::dSDlg_RgUsOpe);
    SBtn_RgsMng_RmUs = button(p, "SBtn_RgsMng_RmUs", text("ZKCSMCT_RMRGSOK"), ctx());
    connect(SBtn_RgsMng_RmUs, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::dSnd_CmC_RgsUsUpd);
    row->addWidget(exportButton(p, 1));
    row->addStretch();
    row->addWidget(SBtn_RgsUs_ReSet);
    row->addWidget(SBtn_RgsMng_RmUs);
    g->addLayout(row, 2, 1, 1, 2);
    return p;
}

QWidget* TDlgCsmCntManage::pairingPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_4");
    auto* v = new QVBoxLayout(p);
    auto* way = new QHBoxLayout;
    // The two radio buttons share a parent and so exclude each other: checking one unchecks the
    // other. That is why the code elsewhere changes the way by checking the wanted button and
    // never unchecks one.
    Rbtn_VtbOpe_SysRnd = make<QRadioButton>(p, "Rbtn_VtbOpe_SysRnd");
    Rbtn_VtbOpe_SysRnd->setText(text("ZKGM_VT_SYSRD"));
    Rbtn_VtbOpe_SysRnd->setChecked(true);
    Rbtn_VtbOpe_SelfOpe = make<QRadioButton>(p, "Rbtn_VtbOpe_SelfOpe");
    Rbtn_VtbOpe_SelfOpe->setText(text("ZKGM_VT_SFOPE"));
    for (QRadioButton* r : {Rbtn_VtbOpe_SysRnd, Rbtn_VtbOpe_SelfOpe}) {
        QFont f = r->font();
        f.setBold(true);
        r->setFont(f);
        QPalette pal = r->palette();
        pal.setColor(QPalette::WindowText, halldlg::kMaroon);
        r->setPalette(pal);
        way->addWidget(r);
    }
    way->addStretch();
    SBtn_SelfOpeUsGmOdr = button(p, "SBtn_SelfOpeUsGmOdr", text("ZKGM_VT_DOSDVTB"), ctx());
    connect(SBtn_SelfOpeUsGmOdr, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::dSnd_CmC_CsVtbLst);
    way->addWidget(SBtn_SelfOpeUsGmOdr);
    v->addLayout(way);
    auto* cap = new QHBoxLayout;
    cap->addWidget(halldlg::makeLabel(p, "Lbl_VtbOpe_NowCap", text("ZKCNT_PSOPE_LSTVSTBCAP")));
    cap->addStretch();
    cap->addWidget(exportButton(p, 3));
    v->addLayout(cap);
    LstVw_VtbIf_OpeRst = modelList(p, "LstVw_VtbIf_OpeRst");
    v->addWidget(LstVw_VtbIf_OpeRst, 1);
    return p;
}

QWidget* TDlgCsmCntManage::gamesPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_5");
    auto* v = new QVBoxLayout(p);
    auto* ops = new QHBoxLayout;
    SBtn_GmMng_CrtGmRm = button(p, "SBtn_GmMng_CrtGmRm", text("ZKCSMCT_PREOPGMRM"), ctx());
    SBtn_GmMng_RvkGmRm = button(p, "SBtn_GmMng_RvkGmRm", text("ZKCSMCT_RVKGMRM"), ctx());
    SBtn_GmMng_GmReady = button(p, "SBtn_GmMng_GmReady", text("ZKCSMCT_GMREADY"), ctx());
    SBtn_GmTmUpd = button(p, "SBtn_GmTmUpd", text("ZKCSMCT_MNG_GMTMEDT"), ctx());
    connect(SBtn_GmMng_CrtGmRm, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::doOpeVtb_PreCrtGmRm);
    connect(SBtn_GmMng_RvkGmRm, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::doOpeVtb_DelCrtGmRm);
    connect(SBtn_GmMng_GmReady, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::doOpeVtb_GmReady);
    connect(SBtn_GmTmUpd, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::dSnd_CmC_GmTmUpd);
    for (TKXImgGdiBitBtn* b : {SBtn_GmMng_CrtGmRm, SBtn_GmMng_RvkGmRm, SBtn_GmMng_GmReady, SBtn_GmTmUpd})
        ops->addWidget(b);
    v->addLayout(ops);
    auto* head = new QHBoxLayout;
    auto* cap = halldlg::makeLabel(p, "Lbl_GmMng_VtbLst", text("ZKCSMCT_NWRDVTBIF"));
    halldlg::setLabelStyle(cap, ctx().fonts.SFT_NORM.font, true, halldlg::kBlue);
    head->addWidget(cap);
    head->addStretch();
    ChkBx_GmVtSelAll = make<QCheckBox>(p, "ChkBx_GmVtSelAll");
    ChkBx_GmVtSelAll->setText(text("CAP_SELALL"));
    // clicked comes only from the user, not from setChecked, so the code can reset this box
    // without touching the checks of the rows.
    connect(ChkBx_GmVtSelAll, &QCheckBox::clicked, this, &TDlgCsmCntManage::do_SelAllNorNowGmVtb);
    head->addWidget(ChkBx_GmVtSelAll);
    v->addLayout(head);
    LstVw_GmMng_VtbLst = make<QTreeWidget>(p, "LstVw_GmMng_VtbLst");
    LstVw_GmMng_VtbLst->setRootIsDecorated(false);
    LstVw_GmMng_VtbLst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstVw_GmMng_VtbLst->setHeaderLabels({QString(), text("ZKCNT_LVCLM_RNDCAP"), text("ZKGM_VT_USCPA"),
                                         text("ZKGM_VT_USCPB"), text("ZKCNT_LVCLM_STATS")});
    LstVw_GmMng_VtbLst->setColumnWidth(0, 28);
    LstVw_GmMng_VtbLst->setColumnWidth(1, 48);
    for (int c = 2; c < 5; ++c) LstVw_GmMng_VtbLst->setColumnWidth(c, 170);
    // A row that may not be checked loses its check at once.
    connect(LstVw_GmMng_VtbLst, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // Taking the check away raises itemChanged again; the test for Unchecked ends that second
        // call.
        if (column != 0 || item->checkState(0) == Qt::Unchecked) return;
        // The row is found again by its game id. If no record is shown or the id is no longer in
        // it, row stays null and mayCheckPairing decides on that.
        const QString gmid = item->data(0, Qt::UserRole).toString();
        const TKXZKCntUsVsTableInfo* row = nullptr;
        if (sel_cntclobj)
            for (const TKXZKCntUsVsTableInfo& r : sel_cntclobj->zkcsmct_nowvtlist)
                if (r.usvt_gmid == gmid) row = &r;
        if (!usercontest::mayCheckPairing(row)) item->setCheckState(0, Qt::Unchecked);
    });
    // A click on a row toggles its check (the check box itself toggles on its own).
    connect(LstVw_GmMng_VtbLst, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* item, int column) {
        // This may check a row that is not allowed to be checked; the itemChanged handler above
        // then takes the check away again.
        if (column != 0) item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    v->addWidget(LstVw_GmMng_VtbLst, 1);
    return p;
}

QWidget* TDlgCsmCntManage::scoresPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_6");
    auto* v = new QVBoxLayout(p);
    Cbx_UsScr_UsLst = make<QComboBox>(p, "Cbx_UsScr_UsLst");
    connect(Cbx_UsScr_UsLst, &QComboBox::currentIndexChanged, this, [this](int index) {
        // usscr_sel is the index handled last, so a signal for the same index does not rebuild the
        // list. Code that needs a rebuild at an unchanged index, as reFresh_RgsUsList does, calls
        // doSel_OneGpUsr directly.
        if (index == usscr_sel) return;
        usscr_sel = index;
        doSel_OneGpUsr();
    });
    auto* head = new QHBoxLayout;
    head->addWidget(Cbx_UsScr_UsLst);
    head->addStretch();
    head->addWidget(exportButton(p, 2));
    v->addLayout(head);
    LstVw_UsScr = modelList(p, "LstVw_UsScr");
    v->addWidget(LstVw_UsScr, 1);
    return p;
}

QWidget* TDlgCsmCntManage::historyPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_7");
    auto* v = new QVBoxLayout(p);
    LstVw_VtbIf_His = modelList(p, "LstVw_VtbIf_His");
    v->addWidget(LstVw_VtbIf_His, 1);
    v->addWidget(exportButton(p, 4), 0, Qt::AlignRight);
    return p;
}

// ---- registration list

void TDlgCsmCntManage::fillEntrantLists(const TKXZKCsmCntClrInfo& rec, bool gdbPlayed) {
    // Fills uslst with pointers to the record's entrants. sel_cntclobj and modelEnv_ must both be
    // set, as they are used without a test. The pointers last only as long as the entrants they
    // point to, so a change of the entrants calls for filling again.
    for (auto& l : uslst) l.clear();
    TKXZKCsmCntClrInfo& held = *sel_cntclobj;
    TKXZKCsmCntClrOpe ope(held, *modelEnv_);
    const qint32 kind = rec.zkcsmct_cttype;
    if (kind == 15 || kind == 16) {
        // Kinds 15 and 16 have no sides; all their entrants go into the first list and the other
        // three stay empty.
        for (const auto& [id, user] : rec.zkcsmct_usermap) uslst[0].push_back(&user);
        return;
    }
    // Sides count from 1 and uslst from 0, so for kind 14 the sides 1 to 4 land in uslst[0] to
    // uslst[3]. The other kinds use the first two lists.
    const qint32 sides = kind == 14 ? 4 : 2;
    for (qint32 s = 1; s <= sides; ++s)
        uslst[size_t(s - 1)] = gdbPlayed ? ope.get_RgsUsLst_Gdb(s) : ope.get_RgsUsLst(s);
}

bool TDlgCsmCntManage::canEditRgsList() const {
    if (!sel_cntclobj) return false;
    const TKXZKCsmCntEnv e = env();
    return TKXZKCsmCntClrOpe(*sel_cntclobj, e).Is_CanOpeRgsLst();
}

void TDlgCsmCntManage::presentRegistration(const TKXZKContestInfo& base, const TKXZKCsmCntClrInfo& rec) {
    const qint32 kind = base.zkcnt_type;
    halldlg::setEnabled({SBtn_RgsMng_RmUs, SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft}, false);
    // open means that registration runs and is active. A contest in registration that is not
    // active counts as not open, and it is the one whose lists can be worked on below.
    const bool rgs = base.get_CsmCtSStr_IsInRgs(), open = rgs && base.zkcnt_stg_Isactive;
    {
        // Clearing the box and adding the first name both change the current index. Without the
        // blocker doSel_RgsUsCbx would run in the middle of the rebuild; it runs once below
        // instead.
        const QSignalBlocker quiet(Cbx_RgsMng_RmUsLst);
        Cbx_RgsMng_RmUsLst->clear();
        if (kind == 16) {
            Cbx_RgsMng_RmUsLst->addItem(text("ZKCSMCT_MNG_USSC"));
        } else if (kind != 15) {
            // The number of sides is kept between 2 and 4: a setcount of 1 gives 2, 3 gives 3 and
            // 6 gives 4. The loop also stops at the end of the name list, so fewer names give
            // fewer entries.
            const qint32 sides = kind == 14 ? qBound(2, rec.zkcsmct_setcount, 4) : 2;
            for (qint32 s = 0; s < sides && s < qint32(rec.zkcsmct_gpnmlist.size()); ++s)
                Cbx_RgsMng_RmUsLst->addItem(rec.zkcsmct_gpnmlist[s]);
        }
        Cbx_RgsMng_RmUsLst->setVisible(kind != 15);
        Cbx_RgsMng_RmUsLst->setEnabled(kind != 16);
        Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
    }
    doSel_RgsUsCbx();
    // This comes down to kind 13 or 16, or not open, since open implies rgs. A kind 12 contest has
    // its lists disabled while registration is open and enabled once it is stopped or over.
    const bool listsOn = kind == 13 || kind == 16 || (rgs && !open) || !rgs;
    LstVw_RgsMng_OriUsLst->setEnabled(listsOn);
    LstVw_RgsMng_RmvUsLst->setEnabled(listsOn);
    // The adjustment between sides exists for the kinds with two to four sides.
    const bool moves = kind >= 11 && kind <= 14;
    if (kind == 13) {
        // For kind 13 the button shows only while registration is stopped but not over. Kinds 11,
        // 12 and 14 always show it and disable it while registration is open; kinds 15 and 16
        // never show it.
        SBtn_RgsUs_ReSet->setVisible(rgs && !open);
    } else {
        SBtn_RgsUs_ReSet->setVisible(moves);
        SBtn_RgsUs_ReSet->setEnabled(!open);
    }
    if (rgs || kind == 16) {
        LstVw_RgsMng_OriUsLst->clearSelection();
        LstVw_RgsMng_RmvUsLst->clearSelection();
    }
}

void TDlgCsmCntManage::doSel_RgsUsCbx() {
    // Shows the entrants of the chosen side and starts the removal list afresh. Moves not yet sent
    // are dropped when another side is chosen, so the removal list never mixes sides.
    const int index = Cbx_RgsMng_RmUsLst->currentIndex();
    // The kinds without sides keep every entrant in the first list.
    const qint32 kind = sel_cntclobj ? sel_cntclobj->zkcsmct_cttype : 0;
    // An index of -1 or 0 means the first side, and 3 is the highest because uslst has four lists.
    // Index 2 shows uslst[2], the third side.
    const size_t side = index <= 0 || kind == 15 || kind == 16 ? 0 : size_t(std::min(index, 3));
    LstVw_RgsMng_OriUsLst->clear();
    LstVw_RgsMng_RmvUsLst->clear();
    halldlg::setEnabled({SBtn_RgsMng_RmUs, SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft}, false);
    const TCsmIcons icons = iconsOf(env());
    for (const TKXZKCsmCntUserInfo* e : uslst[side]) addEntrantRow(LstVw_RgsMng_OriUsLst, e, icons);
    const int rows = LstVw_RgsMng_OriUsLst->topLevelItemCount();
    Lbl_UsTotal->setVisible(rows > 0);
    Lbl_UsTotal->setText(text("CAP_BETTOTAL") + QStringLiteral(" : ") + QString::number(rows));
}

void TDlgCsmCntManage::moveEntrant(QTreeWidget* from, QTreeWidget* to, TKXImgGdiBitBtn* arrow) {
    // Moves one row, the first selected, between the two lists. Only the display changes; the
    // record stays as it is until dSnd_CmC_RgsUsUpd sends the removal list and the answer comes
    // back.
    arrow->setEnabled(false);
    const QList<QTreeWidgetItem*> sel = from->selectedItems();
    if (sel.isEmpty()) return;
    QTreeWidgetItem* item = sel.first();
    const TKXZKCsmCntUserInfo* entrant = entrantOfRow(item);
    // A row with an entrant stays where it is when the list may no longer be edited. A row without
    // one is simply deleted below, as there is nothing to add on the other side.
    if (entrant && !canEditRgsList()) return;
    if (entrant) addEntrantRow(to, entrant, iconsOf(env()));
    // Deleting the item also takes it out of its tree. The entrant belongs to the record and not
    // to the row, so the row just added stays valid.
    delete item;
    // The view may select a neighbour of the deleted row; clearing that makes the user pick again
    // before the next move.
    from->clearSelection();
    // Counts the removal list whichever way the row went: moving the last entrant back leaves 0
    // rows and disables the button.
    SBtn_RgsMng_RmUs->setEnabled(LstVw_RgsMng_RmvUsLst->topLevelItemCount() > 0);
}

void TDlgCsmCntManage::doRgsUsLst_MvOut() {
    moveEntrant(LstVw_RgsMng_OriUsLst, LstVw_RgsMng_RmvUsLst, SBtn_RgsMng_TnRgt);
}

void TDlgCsmCntManage::doRgsUsLst_MvIn() {
    moveEntrant(LstVw_RgsMng_RmvUsLst, LstVw_RgsMng_OriUsLst, SBtn_RgsMng_TnLft);
}

void TDlgCsmCntManage::dSnd_CmC_RgsUsUpd() {
    // Disabled before anything else, so a second click cannot send the same removal twice. The
    // record is then fetched again, because it may have been replaced since the lists were filled.
    SBtn_RgsMng_RmUs->setEnabled(false);
    sel_cntclobj = get_NowSelCntCsmObj();
    if (!sel_cntclobj || !canEditRgsList() || LstVw_RgsMng_RmvUsLst->topLevelItemCount() == 0) return;
    QStringList ids;
    for (int i = 0; i < LstVw_RgsMng_RmvUsLst->topLevelItemCount(); ++i)
        if (const TKXZKCsmCntUserInfo* e = entrantOfRow(LstVw_RgsMng_RmvUsLst->topLevelItem(i))) ids << e->csmctuser_id;
    // Reached when the list has rows but none of them leads to an entrant. The side box goes back
    // to the first entry with its signal blocked, so the lists are not rebuilt here.
    if (ids.isEmpty()) {
        box(text("USGP_CNT_SCRDATALOSE"));
        const QSignalBlocker quiet(Cbx_RgsMng_RmUsLst);
        Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
        return;
    }
    setWaiting();
    // On success the controls stay locked until dRec_CmC_RgsUsUpd or the error answer arrives;
    // only a failed send unlocks them here.
    if (!host_.sendRemoveEntrants(sel_cntclobj->zkcsmct_seqid, ids)) setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
}

void TDlgCsmCntManage::dRec_CmC_RgsUsUpd(const QString&) {
    // The lists are rebuilt before the controls are released, so the user cannot act on rows of
    // entrants already removed.
    reFresh_RgsUsList();
    setCtrlSk_Enb(true, text("USGP_MNY_OPEOK"));
}

void TDlgCsmCntManage::do_FreshRgsUsLst(const QString& cntid) {
    if (sel_cntclobj && sel_cntclobj->zkcsmct_seqid == cntid) reFresh_RgsUsList();
}

void TDlgCsmCntManage::reFresh_RgsUsList() {
    // Rebuilds the registration and scores lists from the current record and keeps the chosen
    // side. The old pointers and rows are dropped before the record is fetched, so if it is gone
    // the method ends with empty registration lists instead of rows pointing into it.
    const int index = Cbx_RgsMng_RmUsLst->currentIndex();
    for (auto& l : uslst) l.clear();
    LstVw_RgsMng_OriUsLst->clear();
    LstVw_RgsMng_RmvUsLst->clear();
    sel_cntclobj = get_NowSelCntCsmObj();
    if (!sel_cntbsobj || !sel_cntclobj) return;
    // fillEntrantLists and the list models use modelEnv_ without a test, so it has to exist from
    // here on. An existing one is kept, since models on display still read it.
    if (!modelEnv_) modelEnv_ = std::make_unique<TKXZKCsmCntEnv>(env());
    fillEntrantLists(*sel_cntclobj, false);
    {
        // Restoring the index may or may not raise the signal, depending on whether it changes.
        // Blocking it and calling doSel_RgsUsCbx directly gives exactly one refill in both cases.
        const QSignalBlocker quiet(Cbx_RgsMng_RmUsLst);
        Cbx_RgsMng_RmUsLst->setCurrentIndex(index < 0 ? 0 : index);
    }
    doSel_RgsUsCbx();
    // The scores list is built from the same uslst pointers, so it has to be rebuilt with them.
    doSel_OneGpUsr();
}

void TDlgCsmCntManage::dSDlg_RgUsOpe() {
    if (!haveRecord()) return;
    // The factory picks the dialog by the contest's kind and returns null for a kind without one.
    // The dialog sends through the callback, and an answer of 1 puts this dialog into waiting.
    std::unique_ptr<TDlgCmRgsUsOpe> dlg =
        newCmRgsUsOpe(sel_cntclobj->zkcsmct_cttype, ctx(), queryBoxes_, env(),
                      [this](const QString& id, qint32 from, qint32 to, const QStringList& ids) {
                          return host_.sendMoveEntrants(id, from, to, ids);
                      });
    if (!dlg) return;
    dlg->ini_AllData(sel_cntclobj);
    if (showChild(*dlg) == 1) setWaiting();
}

// ---- scores and history

void TDlgCsmCntManage::doSel_OneGpUsr() {
    if (!modelEnv_ || !sel_cntclobj) return;
    const qint32 kind = sel_cntclobj->zkcsmct_cttype;
    auto model = std::make_unique<TKXZKCsmCntListModel>(
        kind == 15 ? TKXZKCsmCntListModel::Layout::RgsUsLst_Prt : TKXZKCsmCntListModel::Layout::RgsUsLst, *modelEnv_,
        LstVw_UsScr->width());
    // Index 0, or none, joins all sides one after the other; a higher index picks one side. Index
    // 2 shows only uslst[1], because here, unlike in the registration box, the first entry stands
    // for everybody.
    std::vector<const TKXZKCsmCntUserInfo*> shown;
    const int index = Cbx_UsScr_UsLst->currentIndex();
    for (size_t s = 0; s < uslst.size(); ++s)
        if (index <= 0 || qint32(s) + 1 == index) shown.insert(shown.end(), uslst[s].begin(), uslst[s].end());
    model->addDtToLstVw_RgsUsLst(shown);
    showModel(LstVw_UsScr, scoresModel_, std::move(model));
}

void TDlgCsmCntManage::fillHistory(const TKXZKCsmCntClrInfo& rec) {
    // Kind 16 gets no rows in the games list, so its current pairings are listed here, ahead of
    // the past ones. The rows point into the record's lists and hold only while those are
    // unchanged.
    std::vector<const TKXZKCntUsVsTableInfo*> rows;
    if (rec.zkcsmct_cttype == 16)
        for (const TKXZKCntUsVsTableInfo& r : rec.zkcsmct_nowvtlist) rows.push_back(&r);
    for (const TKXZKCntUsVsTableInfo& r : rec.zkcsmct_hisvtlist) rows.push_back(&r);
    auto model = std::make_unique<TKXZKCsmCntListModel>(TKXZKCsmCntListModel::Layout::VtbIfLst, *modelEnv_,
                                                        LstVw_VtbIf_His->width());
    model->addDtToLstVw_VtbIfLst(rows);
    showModel(LstVw_VtbIf_His, historyModel_, std::move(model));
}

// ---- pairing and games

void TDlgCsmCntManage::presentPairings(const TKXZKContestInfo& base, TKXZKCsmCntClrInfo& rec) {
    const qint32 kind = base.zkcnt_type;
    const bool playing = base.get_CsmCtSStr_IsInCting();
    TKXZKCsmCntClrOpe ope(rec, *modelEnv_);
    // Pairings can be arranged only while the contest is being played and the record still allows
    // it. Everything below follows from this, the kind and, for kind 13, the validation.
    const bool arrange = playing && ope.can_OpeVtbInfo();
    // Kind 15 pairs by its table only; kinds 12 and 14 may also arrange by
    // hand, and show their pairings when they may no longer be changed;
    // kind 13 orders its sides by hand or draws at random, only at random
    // once a manager has validated it.
    const bool table = kind == 15;
    const bool validated = kind == 13 && ope.mngvd_IsBeSet();
    const bool byHand = kind == 12 || kind == 14 || (kind == 13 && !validated);
    // Nothing to arrange: the way used last (1 by hand). Arranging: kind 15
    // by its table, a validated kind 13 at random, the others as chosen.
    if (!arrange)
        (base.zkcnt_csm_usvtbmrk == 1 ? Rbtn_VtbOpe_SelfOpe : Rbtn_VtbOpe_SysRnd)->setChecked(true);
    else if (table)
        Rbtn_VtbOpe_SelfOpe->setChecked(true);
    else if (validated || !Rbtn_VtbOpe_SelfOpe->isChecked())
        Rbtn_VtbOpe_SysRnd->setChecked(true);
    // While arranging, kind 12 can choose either way. Kind 15 and a validated kind 13 have both
    // buttons disabled, because the checked one is the only way left to them. A kind that is not
    // arranged by hand, such as 11, keeps just the random one.
    Rbtn_VtbOpe_SelfOpe->setEnabled(arrange && byHand);
    Rbtn_VtbOpe_SysRnd->setEnabled(arrange && !table && !validated);
    SBtn_SelfOpeUsGmOdr->setCaption(text(arrange ? "ZKGM_VT_DOSDVTB" : "CAP_ClrInfo"));
    // The button stays usable when nothing can be arranged but there is something to look at: kind
    // 12 then opens its dialog under the other caption. A validated kind 13 that can no longer be
    // arranged has it disabled.
    SBtn_SelfOpeUsGmOdr->setEnabled(playing && (arrange || table || byHand));
    std::vector<const TKXZKCntUsVsTableInfo*> rows;
    // Outside play the model gets no rows, which the export reports as nothing to write.
    if (playing)
        for (const TKXZKCntUsVsTableInfo& r : rec.zkcsmct_nowvtlist) rows.push_back(&r);
    auto model = std::make_unique<TKXZKCsmCntListModel>(TKXZKCsmCntListModel::Layout::VtbIfLst, *modelEnv_,
                                                        LstVw_VtbIf_OpeRst->width());
    model->addDtToLstVw_VtbIfLst(rows);
    showModel(LstVw_VtbIf_OpeRst, pairingModel_, std::move(model));
    fillGamesList(rec);
    SBtn_GmTmUpd->setEnabled(kind != 16 || playing);
    halldlg::setEnabled({SBtn_GmMng_CrtGmRm, SBtn_GmMng_RvkGmRm, SBtn_GmMng_GmReady}, playing && kind != 16);
    ChkBx_GmVtSelAll->setChecked(false);
}

void TDlgCsmCntManage::fillGamesList(const TKXZKCsmCntClrInfo& rec) {
    // Setting the data and check state of the new items would raise itemChanged and run the check
    // handler for each of them; the blocker prevents that.
    const QSignalBlocker quiet(LstVw_GmMng_VtbLst);
    LstVw_GmMng_VtbLst->clear();
    if (!sel_cntbsobj || !sel_cntbsobj->get_CsmCtSStr_IsInCting() || rec.zkcsmct_cttype == 16) return;
    std::vector<const TKXZKCntUsVsTableInfo*> rows;
    for (const TKXZKCntUsVsTableInfo& r : rec.zkcsmct_nowvtlist) rows.push_back(&r);
    // Sorted by status, and the stable sort keeps the record's order among equals: statuses 3, 0,
    // 5, 3 become 0, 3, 3, 5 with the two threes in their old order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->usvt_gmstus < b->usvt_gmstus; });
    const QColor sky(0, 176, 240), gray(128, 128, 128), blue(0, 0, 255), green(0, 128, 0), red(255, 0, 0);
    for (const TKXZKCntUsVsTableInfo* r : rows) {
        auto* item = new QTreeWidgetItem(
            LstVw_GmMng_VtbLst,
            {QString(), QString::number(r->usvt_ctrnd), r->usvt_usnick_1, r->usvt_usnick_2, r->get_gmStusShowString()});
        // The game id kept in column 0 is the only link from a row to its pairing. Both the check
        // handler and get_NowSelVtbInfo look the pairing up by it, so no row holds a pointer into
        // the record.
        item->setData(0, Qt::UserRole, r->usvt_gmid);
        item->setCheckState(0, Qt::Unchecked);
        for (int c = 1; c < 5; ++c) item->setTextAlignment(c, Qt::AlignCenter);
        const qint32 st = r->usvt_gmstus;
        // Rows with status 5 or 8 are coloured as a whole and skip the player checks below.
        if (st == 5 || st == 8) {
            for (int c = 1; c < 5; ++c) item->setForeground(c, sky);
            continue;
        }
        // Offline players are pale; players in a game red and bold, unless this one runs.
        const struct {
            int column;
            const QString& id;
            QColor offline;
        } players[] = {{2, r->usvt_usid_1, sky}, {3, r->usvt_usid_2, gray}};
        for (const auto& p : players) {
            // Offline is tested first and wins. In a pairing with status 4 the players are
            // expected to be in a game, so only the other statuses mark a playing user, who is
            // busy elsewhere.
            if (!host_.isOnline(p.id)) {
                item->setForeground(p.column, p.offline);
            } else if (st != 4 && host_.isPlaying(p.id)) {
                item->setForeground(p.column, red);
                QFont bold = item->font(p.column);
                bold.setBold(true);
                item->setFont(p.column, bold);
            }
        }
        // Only the status column is coloured here; statuses other than 0, 3 and 4 keep the default
        // colour.
        if (st == 0)
            item->setForeground(4, blue);
        else if (st == 3)
            item->setForeground(4, green);
        else if (st == 4)
            item->setForeground(4, red);
    }
}

void TDlgCsmCntManage::do_SelAllNorNowGmVtb() {
    // Checks the rows one by one, and each check raises itemChanged. Rows that may not be checked
    // are therefore unchecked again at once, and selecting all ends with the permitted ones only.
    const bool on = ChkBx_GmVtSelAll->isChecked();
    for (int i = 0; i < LstVw_GmMng_VtbLst->topLevelItemCount(); ++i)
        LstVw_GmMng_VtbLst->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

std::vector<const TKXZKCntUsVsTableInfo*> TDlgCsmCntManage::get_NowSelVtbInfo() const {
    // Returns the checked pairings in the order of the list, not of the record. The pointers lead
    // into zkcsmct_nowvtlist and must not be kept across anything that may change it, such as a
    // modal dialog.
    std::vector<const TKXZKCntUsVsTableInfo*> out;
    if (!sel_cntclobj) return out;
    for (int i = 0; i < LstVw_GmMng_VtbLst->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = LstVw_GmMng_VtbLst->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked) continue;
        const QString gmid = item->data(0, Qt::UserRole).toString();
        for (const TKXZKCntUsVsTableInfo& r : sel_cntclobj->zkcsmct_nowvtlist)
            if (r.usvt_gmid == gmid) out.push_back(&r);
    }
    return out;
}

void TDlgCsmCntManage::sendGamesOperation(qint32 operation) {
    // The common path of the three room operations: check the contest's state, collect the checked
    // pairings, ask what the operation needs, then send. Each refusal shows its own message and
    // sends nothing.
    if (!haveRecord()) return;
    if (sel_cntbsobj->get_CsmCtSStr_IsOver()) return box(text("ZKCSMCT_MSG_SLCTOV"));
    if (sel_cntbsobj->get_CsmCtSStr_IsInRgs()) return box(text("ZKCSMCT_MSG_CTNOTINGM"));
    const std::vector<const TKXZKCntUsVsTableInfo*> checked = get_NowSelVtbInfo();
    if (checked.empty()) return box(text("ZKCSMCT_MSG_VTNOTSEL"));
    // Keeps the ids of the checked pairings that suit the operation. Fewer may remain than were
    // checked; only when none does is the user told.
    const QStringList ids = usercontest::pairingsFor(operation, checked);
    if (ids.isEmpty()) return box(text("ZKCNT_VTBOPE_SENOTACQ"));
    // The id is copied because the record may be gone once the dialog or question below returns.
    const QString cntid = sel_cntclobj->zkcsmct_seqid;
    QString note;
    bool sysStart = false;
    if (operation == usercontest::kOpenRooms) {
        TDlgMsgNtInput dlg(ctx());
        dlg.setNoteMsg(kRoomNoteLength, text("ZKCSMCT_MSG_CRTRMNT"));
        // Closing the dialog in any way but with 1 ends the operation, and that includes the
        // answer 2 given when the contest goes meanwhile.
        if (showChild(dlg) != 1) return;
        note = dlg.msg_note;
        sysStart = dlg.ChkBox_SysAutoGm->isChecked();
    }
    if (operation == usercontest::kGamesReady) {
        QStringList away;
        for (const TKXZKCntUsVsTableInfo* r : checked) {
            // Players are looked up only for pairings that will really be sent, so an offline
            // player in a row filtered out above raises no question.
            if (!ids.contains(r->usvt_gmid)) continue;
            if (!host_.isOnline(r->usvt_usid_1)) away << r->usvt_usnick_1;
            if (!host_.isOnline(r->usvt_usid_2)) away << r->usvt_usnick_2;
        }
        if (!away.isEmpty()) {
            // With A and B offline the text gets 【A , B】 and 【5】. The question is put after the
            // loop is done with the checked pointers, since the record may change while it is
            // open.
            const QString ask = env().fill(
                "ZKCNT_VTBOPE_USNOT", {QStringLiteral("【") + away.join(QStringLiteral(" , ")) + QStringLiteral("】"),
                                       QStringLiteral("【%1】").arg(kOfflineWait)});
            if (Show_NPSelDlg(ask) != 1) return;
        }
    }
    // The contest may have gone while a question was open.
    if (!shows(cntid)) return;
    setWaiting();
    if (!host_.sendPairingOpe(cntid, operation, sysStart, note, ids)) setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
}

void TDlgCsmCntManage::doOpeVtb_PreCrtGmRm() { sendGamesOperation(usercontest::kOpenRooms); }
void TDlgCsmCntManage::doOpeVtb_DelCrtGmRm() { sendGamesOperation(usercontest::kWithdrawRooms); }
void TDlgCsmCntManage::doOpeVtb_GmReady() { sendGamesOperation(usercontest::kGamesReady); }

void TDlgCsmCntManage::dRec_CmC_VtbOpe(const QString& cntid, bool sysstart) {
    // The games list is refilled with the new statuses, and the whole contest is shown again only
    // if the answer concerns the one on display. With sysstart set, no success box appears.
    if (TKXZKCsmCntClrInfo* rec = get_NowSelCntCsmObj()) fillGamesList(*rec);
    ChkBx_GmVtSelAll->setChecked(false);
    if (sel_cntbsobj && sel_cntbsobj->zkcnt_seqid == cntid) doRefresh_SelCnt();
    if (!sysstart) showOk();
}

int TDlgCsmCntManage::show_VtbMngDlg(bool editable) {
    const TKXZKCsmCntEnv e = env();
    // Kinds 12, 13 and 15 are given this function and send from within their dialogs; for kind 14
    // it is called here after the dialog has closed.
    const auto send = [this](const QString& id, qint32 mark, const std::vector<TDbListStrPkg>& table) {
        return host_.sendPairingList(id, mark, table);
    };
    const auto shown = [this](auto& dlg) {
        dlg.ini_RgsUsListInfo(sel_cntbsobj, sel_cntclobj);
        return showChild(dlg);
    };
    // Without a record the kind is 0, which ends in the default branch with its message and -1.
    switch (sel_cntclobj ? sel_cntclobj->zkcsmct_cttype : 0) {
    case 12: {
        TDlgCsmVtbMngPdb dlg(ctx(), queryBoxes_, e, send);
        return shown(dlg);
    }
    case 13: {
        TDlgCsmVtbMngGdb dlg(ctx(), queryBoxes_, e, send);
        // The shared function above does not fit here, since the view-only state has to be set
        // between filling the dialog and showing it.
        dlg.ini_RgsUsListInfo(sel_cntbsobj, sel_cntclobj);
        if (!editable) dlg.setSkin_OnlyView();
        return showChild(dlg);
    }
    case 14: {
        TDlgCsmVtbMngGpg dlg(ctx(), queryBoxes_, e);
        if (shown(dlg) != 1) return 2;
        // The id comes from the dialog and not from the shown record, which may have changed while
        // the dialog was open. A failed send returns 2, so the caller does not start waiting for
        // an answer that cannot come.
        if (send(dlg.csmct_seqid, kMarkSelfBuilt, dlg.newvtb)) return 1;
        setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
        return 2;
    }
    case 15: {
        TDlgCsmVtbMngPrt dlg(ctx(), queryBoxes_, e, send);
        return shown(dlg);
    }
    default: box(text("USGP_CNT_SCRDATALOSE")); return -1;
    }
}

void TDlgCsmCntManage::dSnd_CmC_CsVtbLst() {
    if (!haveRecord()) return;
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrOpe ope(*sel_cntclobj, e);
    // Kind 13 has rules of its own for both ways. It is handed over only after haveRecord, because
    // the other method uses the record without testing it.
    if (sel_cntclobj->zkcsmct_cttype == 13) return dSnd_CmC_CsVtbLst_Gdb();
    // If nothing can be arranged, the dialog opens even with the random way checked, so the
    // pairings can still be viewed.
    if (!ope.can_OpeVtbInfo() || Rbtn_VtbOpe_SelfOpe->isChecked()) {
        // Arranged by hand, or only looked at.
        if (show_VtbMngDlg() == 1) setWaiting();
        return;
    } else if (!sel_cntclobj->zkcsmct_nowvtlist.empty()) {
        // A random draw is refused while the contest still has current pairings.
        return box(text("ZKGM_VT_SRMDBED"));
    }
    setWaiting();
    // A random draw sends an empty table; the mark alone tells what is wanted.
    if (!host_.sendPairingList(sel_cntclobj->zkcsmct_seqid, kMarkRandom, {}))
        setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
}

void TDlgCsmCntManage::dSnd_CmC_CsVtbLst_Gdb() {
    const TKXZKCsmCntEnv e = env();
    const TKXZKCsmCntClrOpe ope(*sel_cntclobj, e);
    const qint32 tables = sel_cntbsobj->zkcnt_csm_maxct;
    // A validated contest may only be drawn at random. If the other way is still checked, the
    // buttons are corrected and the user is told, but nothing is sent; the draw needs another
    // click.
    if (ope.mngvd_IsBeSet() && !Rbtn_VtbOpe_SysRnd->isChecked()) {
        Rbtn_VtbOpe_SysRnd->setChecked(true);
        Rbtn_VtbOpe_SysRnd->setEnabled(false);
        Rbtn_VtbOpe_SelfOpe->setEnabled(false);
        return box(text("ZKCSMCT_MSG_VTRDSVD"));
    }
    if (Rbtn_VtbOpe_SysRnd->isChecked()) {
        // With nobody left to pair, no draw is requested. After the message the dialog opens only
        // to look at.
        if (!ope.is_Gdb_SpsUsNotVtb(tables)) {
            box(text("ZKGM_VT_USALLBEVTD"));
            show_VtbMngDlg(false);
            return;
        }
        setWaiting();
        if (!host_.sendPairingList(sel_cntclobj->zkcsmct_seqid, kMarkRandom, {}))
            setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
        return;
    }
    // By hand, the sides can be changed only while is_Gdb_SpsUsNotGm holds for the table count;
    // otherwise the same dialog opens for viewing.
    if (show_VtbMngDlg(ope.is_Gdb_SpsUsNotGm(tables)) == 1) setWaiting();
}

void TDlgCsmCntManage::dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 mark) {
    if (sel_cntbsobj && sel_cntbsobj->zkcnt_seqid == cntid) doRefresh_SelCnt();
    // The quiet mark refreshes the contest without the success box.
    if (mark != kMarkQuiet) showOk();
}

void TDlgCsmCntManage::dSnd_CmC_GmTmUpd() {
    if (!haveRecord()) return;
    const QString cntid = sel_cntclobj->zkcsmct_seqid;
    // The rule is copied, so the comparison after the dialog does not depend on the record still
    // being there.
    const TKXOrvanGmTmMng rule = sel_cntclobj->zkcsmct_tmrule;
    TDlgCsmCtGmTmOpe dlg(ctx());
    dlg.ini_GmTmRule(sel_cntbsobj->zkcnt_chstype, rule.tm_all, rule.tm_stp, rule.tm_scnd, rule.tm_scount);
    // The id is checked again after the dialog, so times entered for a contest that has gone are
    // not sent.
    if (showChild(dlg) != 1 || !shows(cntid)) return;
    // All four values must match to count as unchanged; changing one of them is enough to send the
    // whole rule.
    if (dlg.gm_oritmall == rule.tm_all && dlg.gm_oritmstp == rule.tm_stp && dlg.gm_oritmsnd == rule.tm_scnd &&
        dlg.gm_oritmsct == rule.tm_scount)
        return box(text("ZKCSMCT_MSG_TMEQORI"));
    setWaiting();
    if (!host_.sendGameTime(cntid, dlg.gm_oritmall, dlg.gm_oritmstp, dlg.gm_oritmsnd, dlg.gm_oritmsct))
        setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
}

void TDlgCsmCntManage::dRec_CmC_GmTmUpd(const QString&) { showOk(); }

int TDlgCsmCntManage::showChild(QDialog& dlg) {
    // child_ and childOf_ tell which dialog is open and for which contest, so it can be closed
    // when that contest goes. Both are reset before returning, since the caller owns the dialog
    // and destroys it soon after. showModal lets other events run, so callers must not assume that
    // the shown contest is still the same afterwards.
    child_ = &dlg;
    childOf_ = sel_cntclobj ? sel_cntclobj->zkcsmct_seqid : QString();
    const int answer = host_.showModal(dlg);
    child_ = nullptr;
    childOf_.clear();
    return answer;
}
