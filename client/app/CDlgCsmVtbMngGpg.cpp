/*
 * Lets a manager set the playing order of the entrants inside each group of a contest. Every group
 * has a column with the entrants still to be placed on top, the fixed rows of those who have
 * already played, and the order being edited. ini_RgsUsListInfo has to run first, as it fills the
 * columns from the record and maps nicks to entrants. The move methods then carry nicks between
 * the lists, and doSnd_CstmVtb turns the nicks back into ids in newvtb and closes the dialog with
 * a result that tells whether the order changed.
 */
#include "CDlgCsmVtbMngGpg.h"

#include "CsmVtbDialogParts.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/HallDlgWidgets.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using halldlg::make;

namespace {

// Column of the nick in both order lists; column 1 holds the position. An empty text in this
// column marks a free slot, and the move methods and updateButtons depend on that.
constexpr int kEntrant = 2;
// Indexed by group without a check, so it needs at least kGroups entries.
const QColor kCaptions[] = {QColor(128, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0), QColor(128, 0, 128)};

QTreeWidget* orderList(QWidget* parent, const QString& name, const TKXUiContext& ctx) {
    auto* l = make<QTreeWidget>(parent, "");
    l->setObjectName(name);
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setHeaderLabels({QString(), ctx.text("ZKGM_VT_ORDER"), ctx.text("CNTWSG_USJNCTCAP")});
    l->setColumnWidth(0, 22);
    l->setColumnWidth(1, 38);
    return l;
}

void addRow(QTreeWidget* list, const QString& nick) {
    auto* row = new QTreeWidgetItem(list);
    // Constructing the item with the list has already appended it, so the count includes the new
    // row and numbering starts at 1.
    row->setText(1, QString::number(list->topLevelItemCount()));
    row->setText(kEntrant, nick);
    row->setTextAlignment(1, Qt::AlignCenter);
    row->setTextAlignment(kEntrant, Qt::AlignCenter);
}

}  // namespace

TDlgCsmVtbMngGpg::TDlgCsmVtbMngGpg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env)
    : TKXDlgRpSkinIntface(ctx, boxes), env_(std::move(env)) {
    QWidget* ground = nullptr;
    QVBoxLayout* v = setUpPairingDialog(*this, "TDlgCsmVtbMngGpg", QSize(900, 560), ctx, ground);
    auto* groups = new QHBoxLayout;
    // Columns are built for all kGroups groups, since the number of sides is known only when a
    // record arrives; ini_RgsUsListInfo hides the surplus ones.
    for (int g = 0; g < kGroups; ++g) groups->addWidget(columns_[size_t(g)] = groupColumn(ground, g));
    v->addLayout(groups, 1);
    auto* note = halldlg::makeLabel(ground, "Lbl_SetNote_1", text("ZKGM_VT_GPMSG"));
    halldlg::setLabelStyle(note, ctx.fonts.SFT_NORM.font, true, QColor(255, 0, 0));
    note->setWordWrap(true);
    v->addWidget(note);
    Lbl_OrdRmd_Note = halldlg::makeLabel(ground, "Lbl_OrdRmd_Note", QString());
    halldlg::setLabelStyle(Lbl_OrdRmd_Note, ctx.fonts.SFT_NORM.font, true, QColor(255, 0, 0));
    Lbl_OrdRmd_Note->setWordWrap(true);
    v->addWidget(Lbl_OrdRmd_Note);
    // Creates the two buttons, so it has to come before the connect that uses Btn_Ok.
    addPairingButtons(*this, ground, v, ctx, Btn_Ok, Btn_Cancel);
    connect(Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmVtbMngGpg::doSnd_CstmVtb);
}

QWidget* TDlgCsmVtbMngGpg::groupColumn(QWidget* parent, int g) {
    // Group 0 gives A, so its widgets get object names such as Pnl_Set_A and LstVw_OriSet_A.
    const QChar letter(u'A' + g);
    auto* column = make<QWidget>(parent, "");
    column->setObjectName(QStringLiteral("Pnl_Set_%1").arg(letter));
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    Lbl_SetOpeCap[size_t(g)] = halldlg::makeLabel(column, "", text("ZKGM_VT_ODCAP"));
    Lbl_SetOpeCap[size_t(g)]->setObjectName(QStringLiteral("Lbl_SetOpeCap_%1").arg(letter));
    halldlg::setLabelStyle(Lbl_SetOpeCap[size_t(g)], ctx().fonts.SFT_NORM.font, true, kCaptions[g]);
    v->addWidget(Lbl_SetOpeCap[size_t(g)]);
    auto* ori = make<QTreeWidget>(column, "");
    ori->setObjectName(QStringLiteral("LstVw_OriSet_%1").arg(letter));
    ori->setRootIsDecorated(false);
    ori->setHeaderHidden(true);
    ori->setMaximumHeight(150);
    LstVw_OriSet[size_t(g)] = ori;
    v->addWidget(ori);
    auto* arrows = new QHBoxLayout;
    SBtn_TnRgt[size_t(g)] = halldlg::makeButton(column, "", QStringLiteral("↓"), ctx());
    SBtn_TnLft[size_t(g)] = halldlg::makeButton(column, "", QStringLiteral("↑"), ctx());
    SBtn_TnRgt[size_t(g)]->setObjectName(QStringLiteral("SBtn_TnRgt_%1").arg(letter));
    SBtn_TnLft[size_t(g)]->setObjectName(QStringLiteral("SBtn_TnLft_%1").arg(letter));
    for (TKXImgGdiBitBtn* b : {SBtn_TnRgt[size_t(g)], SBtn_TnLft[size_t(g)]}) {
        b->setFixedSize(48, 26);
        b->setEnabled(false);
        arrows->addWidget(b);
    }
    v->addLayout(arrows);
    LstVw_NewSetBed[size_t(g)] = orderList(column, QStringLiteral("LstVw_NewSetBed_%1").arg(letter), ctx());
    // Disabled, so entrants who have already played can be seen but not selected or moved.
    LstVw_NewSetBed[size_t(g)]->setEnabled(false);
    LstVw_NewSetBed[size_t(g)]->setMaximumHeight(120);
    v->addWidget(LstVw_NewSetBed[size_t(g)]);
    LstVw_NewSet[size_t(g)] = orderList(column, QStringLiteral("LstVw_NewSet_%1").arg(letter), ctx());
    v->addWidget(LstVw_NewSet[size_t(g)], 1);
    connect(SBtn_TnRgt[size_t(g)], &TKXImgGdiBitBtn::OnClick, this, [this, g] { doOriMvNewVtb(g); });
    connect(SBtn_TnLft[size_t(g)], &TKXImgGdiBitBtn::OnClick, this, [this, g] { doNewVtbMvOri(g); });
    // A double click does the same as the arrow but ignores whether the arrow is enabled, which is
    // why the move methods check the selection again themselves.
    connect(ori, &QTreeWidget::itemDoubleClicked, this, [this, g] { doOriMvNewVtb(g); });
    connect(LstVw_NewSet[size_t(g)], &QTreeWidget::itemDoubleClicked, this, [this, g] { doNewVtbMvOri(g); });
    connect(ori, &QTreeWidget::itemSelectionChanged, this, [this, g] { updateButtons(g); });
    connect(LstVw_NewSet[size_t(g)], &QTreeWidget::itemSelectionChanged, this, [this, g] { updateButtons(g); });
    return column;
}

// Can be called again for another record, as each column is cleared before it is filled. The
// record is only borrowed: cmclrif_obj and the pointers in usrgmap point into it, so it has to
// stay alive and unchanged until the dialog is done. If either argument is null, nothing changes.
void TDlgCsmVtbMngGpg::ini_RgsUsListInfo(const TKXZKContestInfo* base, TKXZKCsmCntClrInfo* record) {
    if (!base || !record) return;
    csmct_seqid = record->zkcsmct_seqid;
    cmclrif_obj = record;
    TKXZKCsmCntClrOpe ope(*record, env_);
    // Keeps the count within the columns that exist: a contest with a count of 1 still shows two
    // groups, and a count above kGroups is cut to kGroups.
    rgset_count = qBound(2, record->zkcsmct_setcount, kGroups);
    const bool stored = ope.is_GrpBeSetVtOrder();
    setS_Title(record->zkcsmct_name + QStringLiteral(" 『 ") + text("ZKGM_VT_MGCAP") + QStringLiteral(" 』"));
    std::map<QString, QString> played;
    if (stored) ope.load_BeGamedUsMap_Gdb(played, nullptr);
    for (int g = 0; g < kGroups; ++g) {
        const size_t i = size_t(g);
        const bool shown = g < rgset_count;
        columns_[i]->setVisible(shown);
        const QString name = qsizetype(g) < record->zkcsmct_gpnmlist.size() ? record->zkcsmct_gpnmlist[g] : QString();
        Lbl_SetOpeCap[i]->setText(env_.fill(
            "ZKGM_VT_VTCAP", {text(QStringLiteral("ZKCSMCT_GPCHGGP_%1").arg(g + 1).toLatin1().constData()) +
                                  QStringLiteral(" : ") + name}));
        usrgmap[i].clear();
        for (QTreeWidget* l : {LstVw_OriSet[i], LstVw_NewSetBed[i], LstVw_NewSet[i]}) {
            // Without the blocker, clearing a list could emit itemSelectionChanged and run
            // updateButtons while the column is only partly emptied.
            const QSignalBlocker quiet(l);
            l->clear();
        }
        if (!shown) continue;
        // Sides are numbered from 1 in the record and from 0 here, so column 0 asks for side 1.
        for (const TKXZKCsmCntUserInfo* e : ope.get_RgsUsLst(g + 1)) {
            // The nick is the key because the lists hold nothing but nicks. Nicks therefore have
            // to differ within a group; a repeated one would replace the earlier entry.
            usrgmap[i][e->csmctuser_nick] = e;
            if (!stored) new QTreeWidgetItem(LstVw_OriSet[i], {e->csmctuser_nick});
        }
        if (stored && i < record->zkcsmct_usgmvtlist.size()) {
            // An id that has been played goes to the fixed list, one that is only registered goes
            // to the editable list, and one that is neither is left out.
            for (const QString& id : record->zkcsmct_usgmvtlist[i].str_list) {
                const TKXZKCsmCntUserInfo* e = record->get_OneRgsUsInfo(id);
                // A played entrant is named as registered, so that his id is found again.
                if (const auto p = played.find(id); p != played.end())
                    addRow(LstVw_NewSetBed[i], e ? e->csmctuser_nick : p->second);
                else if (e)
                    addRow(LstVw_NewSet[i], e->csmctuser_nick);
            }
            // The order continues the numbering of the played entrants.
            const int before = LstVw_NewSetBed[i]->topLevelItemCount();
            // addRow numbered these rows from 1. With two played entrants above them, rows 1 and 2
            // become 3 and 4.
            for (int r = 0; r < LstVw_NewSet[i]->topLevelItemCount(); ++r)
                LstVw_NewSet[i]->topLevelItem(r)->setText(1, QString::number(before + r + 1));
        } else {
            // Without a stored order, each waiting entrant gets one free slot: three entrants give
            // empty rows 1, 2 and 3. Once the upper list is empty, no slot is left free.
            for (int r = 0; r < LstVw_OriSet[i]->topLevelItemCount(); ++r) addRow(LstVw_NewSet[i], QString());
        }
        LstVw_NewSetBed[i]->setVisible(LstVw_NewSetBed[i]->topLevelItemCount() > 0);
        if (LstVw_NewSet[i]->topLevelItemCount() > 0) LstVw_NewSet[i]->setCurrentItem(LstVw_NewSet[i]->topLevelItem(0));
        if (LstVw_OriSet[i]->topLevelItemCount() > 0) LstVw_OriSet[i]->setCurrentItem(LstVw_OriSet[i]->topLevelItem(0));
        updateButtons(g);
    }
    Lbl_OrdRmd_Note->setVisible(rgset_count > 2);
    Lbl_OrdRmd_Note->setText(ope.get_CsmGpg_OrderNoteShow(base->zkcnt_csm_gpodrmd));
}

// The up arrow needs a selected slot that is filled, the down arrow a selected slot that is free
// plus a selected entrant. As both look at the same slot, they are never enabled together.
void TDlgCsmVtbMngGpg::updateButtons(int g) {
    const QTreeWidgetItem* order = LstVw_NewSet[size_t(g)]->currentItem();
    const QTreeWidgetItem* ori = LstVw_OriSet[size_t(g)]->currentItem();
    const bool orderSel = order && order->isSelected();
    SBtn_TnLft[size_t(g)]->setEnabled(orderSel && !order->text(kEntrant).isEmpty());
    SBtn_TnRgt[size_t(g)]->setEnabled(orderSel && order->text(kEntrant).isEmpty() && ori && ori->isSelected());
}

void TDlgCsmVtbMngGpg::selectNext(QTreeWidget* list, int row) {
    const int count = list->topLevelItemCount();
    // An empty list has to leave here, because the upper bound below would be -1, under the lower
    // bound of 0.
    if (count == 0) return;
    QTreeWidgetItem* next = list->topLevelItem(qBound(0, row, count - 1));
    list->setCurrentItem(next);
    // Current and selected are separate states in Qt, and the move methods require both.
    next->setSelected(true);
}

void TDlgCsmVtbMngGpg::doOriMvNewVtb(int g) {
    if (g < 0 || g >= rgset_count) return;
    QTreeWidget* ori = LstVw_OriSet[size_t(g)];
    QTreeWidget* order = LstVw_NewSet[size_t(g)];
    QTreeWidgetItem* slot = order->currentItem();
    QTreeWidgetItem* entrant = ori->currentItem();
    if (!slot || !slot->isSelected() || !slot->text(kEntrant).isEmpty() || !entrant || !entrant->isSelected()) return;
    slot->setText(kEntrant, entrant->text(0));
    // The row has to be read before the item is deleted, since the pointer is invalid afterwards.
    const int at = ori->indexOfTopLevelItem(entrant);
    {
        // Deleting a selected item changes the selection; the blocker keeps updateButtons from
        // running before the move is complete.
        const QSignalBlocker quiet(ori);
        delete entrant;
    }
    const int index = order->indexOfTopLevelItem(slot);
    // Steps on to the following slot so that entrants can be placed one after another. On the last
    // slot the selection stays where it is.
    if (index + 1 < order->topLevelItemCount()) selectNext(order, index + 1);
    const int left = ori->topLevelItemCount();
    if (left > 0) selectNext(ori, at < left - 1 ? at : 0);
    updateButtons(g);
}

void TDlgCsmVtbMngGpg::doNewVtbMvOri(int g) {
    if (g < 0 || g >= rgset_count) return;
    QTreeWidgetItem* slot = LstVw_NewSet[size_t(g)]->currentItem();
    if (!slot || !slot->isSelected() || slot->text(kEntrant).isEmpty()) return;
    const QString nick = slot->text(kEntrant);
    // The slot is emptied but not removed, so the other rows keep their positions and numbers.
    slot->setText(kEntrant, QString());
    // Only a nick registered in this group goes back to the upper list, where it is added at the
    // end and selected, ready to be placed again.
    if (usrgmap[size_t(g)].count(nick)) {
        auto* back = new QTreeWidgetItem(LstVw_OriSet[size_t(g)], {nick});
        LstVw_OriSet[size_t(g)]->setCurrentItem(back);
        back->setSelected(true);
    }
    updateButtons(g);
}

void TDlgCsmVtbMngGpg::doSnd_CstmVtb() {
    if (!cmclrif_obj) {
        done(2);
        return;
    }
    // One unplaced entrant in any shown group stops the sending; the message appears and the
    // dialog stays open with the order as it was.
    for (int g = 0; g < rgset_count; ++g)
        if (LstVw_OriSet[size_t(g)]->topLevelItemCount() > 0) return Show_NPMsgDlg(text("ZKGM_VT_CSTUBED"), 20);
    // Starts empty, so the index in newvtb is always the group index; a group without entrants
    // still adds an empty package below.
    newvtb.clear();
    for (int g = 0; g < rgset_count; ++g) {
        TDbListStrPkg pkg;
        // Played entrants come first, matching the numbering on screen, so they keep the front
        // places in the order sent.
        for (const QTreeWidget* l : {LstVw_NewSetBed[size_t(g)], LstVw_NewSet[size_t(g)]})
            for (int r = 0; r < l->topLevelItemCount(); ++r) {
                const auto found = usrgmap[size_t(g)].find(l->topLevelItem(r)->text(kEntrant));
                // A nick without a registered entrant adds an empty id instead of being skipped,
                // so that the entries after it keep their positions.
                pkg.str_list << (found == usrgmap[size_t(g)].end() ? QString() : found->second->csmctuser_id);
            }
        newvtb.push_back(std::move(pkg));
    }
    // Result 1 means that newvtb holds a changed order, 2 that there is nothing to send, either
    // because the order equals the original or because no record was set.
    done(TKXZKCsmCntClrOpe(*cmclrif_obj, env_).is_EqualOriUsOrder(newvtb) ? 2 : 1);
}
