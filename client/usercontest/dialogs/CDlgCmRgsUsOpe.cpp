/*
 * Lets a user stage registered entrants for another side of a contest and sends the move as a list
 * of user ids. ini_AllData copies the record's entrants into uslst and fills the source box, then
 * afterLoad lets the subclass work out the sides and showSides fill the lists from those copies.
 * Arrows and double clicks shift rows between the staying and the to-move list without touching
 * uslst. doSnd_DoMoveUs reads the to-move rows, looks the record up again by cnt_id, has the move
 * checked and passes it to send_. The rows hold plain pointers into uslst, so its vectors must not
 * change while rows are still in use.
 */
#include "CDlgCmRgsUsOpe.h"

#include "CsmCrtWizardLogic.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"
#include "client/usercontest/TKXZKCsmCntMngLogic.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

using halldlg::make;

QTreeWidget* makeEntrantList(QWidget* parent, const char* name, const TKXUiContext& ctx) {
    auto* l = make<QTreeWidget>(parent, name);
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setHeaderLabels({QString(), ctx.text("CAP_USNICK"), ctx.text("CAP_USERID")});
    l->setColumnWidth(0, 24);
    l->setColumnWidth(1, 130);
    return l;
}

// The row keeps the pointer and not a copy, so the entrant must outlive the row. An empty icons
// function leaves the row without a picture.
QTreeWidgetItem* addEntrantRow(QTreeWidget* view, const TKXZKCsmCntUserInfo* entrant, const TCsmIcons& icons) {
    auto* item = new QTreeWidgetItem(view, {QString(), entrant->csmctuser_nick, entrant->csmctuser_id});
    // Stored as const void*, and entrantOfRow has to ask for that same type to get the pointer
    // back.
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<const void*>(entrant)));
    if (icons) item->setIcon(0, icons(usercontest::get_UserImgIdx(*entrant)));
    for (int c = 1; c <= 2; ++c) item->setTextAlignment(c, Qt::AlignCenter);
    return item;
}

// Null for a null item and also for a row that carries no entrant, so callers test the result
// before using it.
const TKXZKCsmCntUserInfo* entrantOfRow(const QTreeWidgetItem* item) {
    return item ? static_cast<const TKXZKCsmCntUserInfo*>(item->data(0, Qt::UserRole).value<const void*>()) : nullptr;
}

// Builds the controls common to both dialogs and leaves the lists empty until ini_AllData. The
// sides come from pure virtual methods, so nothing here may call showSides. Subclass constructors
// append their own controls to the top row.
TDlgCmRgsUsOpe::TDlgCmRgsUsOpe(bool groups, const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env,
                               MoveSender send)
    : TKXDlgRpSkinIntface(ctx, boxes), env_(std::move(env)), send_(std::move(send)), groups_(groups) {
    halldlg::setUpDialog(*this, groups ? "TDlgCmRgsUsOpeGpg" : "TDlgCmRgsUsOpeDb", QSize(620, 400),
                         ctx.fonts.SFT_BIG.font, false);
    setS_FixedContextSkin(ctx);
    auto* ground = make<QWidget>(Panel_SPF_ContBase, "Img_CtBase");
    setCsmPageGround(*ground);
    (new QVBoxLayout(Panel_SPF_ContBase))->addWidget(ground);
    auto* g = new QGridLayout(ground);
    topRow_ = make<QWidget>(ground, "Pnl_Top");
    auto* top = new QHBoxLayout(topRow_);
    top->setContentsMargins(0, 0, 0, 0);
    QFont bold = ctx.fonts.SFT_BIG.font;
    bold.setBold(true);
    Cbx_RgsMng_RmUsLst = make<QComboBox>(topRow_, "Cbx_RgsMng_RmUsLst");
    Cbx_RgsMng_RmUsLst->setFont(bold);
    top->addWidget(Cbx_RgsMng_RmUsLst);
    Lbl_MvCap = halldlg::makeLabel(topRow_, "Lbl_MvCap", text("ZKCSMCT_CAP_MVETO") + QStringLiteral(" -> "));
    halldlg::setLabelStyle(Lbl_MvCap, ctx.fonts.SFT_BIG.font, true, QColor(0, 128, 0));
    top->addWidget(Lbl_MvCap);
    g->addWidget(topRow_, 0, 0, 1, 3);
    LstVw_RgsMng_OriUsLst = makeEntrantList(ground, "LstVw_RgsMng_OriUsLst", ctx);
    LstVw_RgsMng_RmvUsLst = makeEntrantList(ground, "LstVw_RgsMng_RmvUsLst", ctx);
    LstVw_RgsMng_RmvOri = makeEntrantList(ground, "LstVw_RgsMng_RmvOri", ctx);
    LstVw_RgsMng_RmvOri->setHeaderHidden(true);
    // The staying list spans both grid rows on the left. On the right the to-move list sits above
    // the entrants the destination already has.
    g->addWidget(LstVw_RgsMng_OriUsLst, 1, 0, 2, 1);
    g->addWidget(LstVw_RgsMng_RmvUsLst, 1, 2);
    g->addWidget(LstVw_RgsMng_RmvOri, 2, 2);
    auto* arrows = new QVBoxLayout;
    SBtn_RgsMng_TnRgt = halldlg::makeButton(ground, "SBtn_RgsMng_TnRgt", QStringLiteral("→"), ctx);
    SBtn_RgsMng_TnLft = halldlg::makeButton(ground, "SBtn_RgsMng_TnLft", QStringLiteral("←"), ctx);
    arrows->addStretch();
    // Both arrows start disabled; the selection handlers connected below enable one while its list
    // has a selected row.
    for (TKXImgGdiBitBtn* b : {SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft}) {
        b->setFixedSize(48, 28);
        b->setEnabled(false);
        arrows->addWidget(b);
    }
    arrows->addStretch();
    g->addLayout(arrows, 1, 1, 2, 1);
    Lbl_SumNt_A = make<TKXPlainLabel>(ground, "Lbl_SumNt_A");
    halldlg::setLabelStyle(Lbl_SumNt_A, ctx.fonts.SFT_BIG.font, true, halldlg::kMaroon);
    Lbl_SumNt_B = make<TKXPlainLabel>(ground, "Lbl_SumNt_B");
    halldlg::setLabelStyle(Lbl_SumNt_B, ctx.fonts.SFT_BIG.font, true, halldlg::kBlue);
    g->addWidget(Lbl_SumNt_A, 3, 0);
    g->addWidget(Lbl_SumNt_B, 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("Lay_Buttons"));
    buttons->addStretch();
    SBtn_Move = halldlg::makeButton(ground, "SBtn_Move", text("ZKCSMCT_CAP_USRTM"), ctx);
    SBtn_Close = halldlg::makeButton(ground, "SBtn_Close", text("CAP_CANCEL"), ctx);
    for (TKXImgGdiBitBtn* b : {SBtn_Move, SBtn_Close}) {
        b->setMinimumSize(110, 30);
        buttons->addWidget(b);
    }
    SBtn_Move->setEnabled(false);
    g->addLayout(buttons, 4, 0, 1, 3);
    connect(SBtn_RgsMng_TnRgt, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRgsUsOpe::doRgsUsLst_MvOut);
    connect(SBtn_RgsMng_TnLft, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRgsUsOpe::doRgsUsLst_MvIn);
    // A double click selects the row first, so move finds it among the selected items just as it
    // does after an arrow press.
    connect(LstVw_RgsMng_OriUsLst, &QTreeWidget::itemDoubleClicked, this, &TDlgCmRgsUsOpe::doRgsUsLst_MvOut);
    connect(LstVw_RgsMng_RmvUsLst, &QTreeWidget::itemDoubleClicked, this, &TDlgCmRgsUsOpe::doRgsUsLst_MvIn);
    connect(LstVw_RgsMng_OriUsLst, &QTreeWidget::itemSelectionChanged, this,
            [this] { SBtn_RgsMng_TnRgt->setEnabled(!LstVw_RgsMng_OriUsLst->selectedItems().isEmpty()); });
    connect(LstVw_RgsMng_RmvUsLst, &QTreeWidget::itemSelectionChanged, this,
            [this] { SBtn_RgsMng_TnLft->setEnabled(!LstVw_RgsMng_RmvUsLst->selectedItems().isEmpty()); });
    connect(SBtn_Move, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRgsUsOpe::doSnd_DoMoveUs);
    connect(SBtn_Close, &TKXImgGdiBitBtn::OnClick, this, [this] { done(2); });
}

// Loads a contest into the dialog, or closes with result 2 when there is no record. The record is
// not kept: the entrants are copied and later steps go through cnt_id.
void TDlgCmRgsUsOpe::ini_AllData(TKXZKCsmCntClrInfo* record) {
    if (!record) {
        done(2);
        return;
    }
    cnt_id = record->zkcsmct_seqid;
    setS_Title(text("ZKCSMCT_CAP_USRST") + QStringLiteral("『 ") + record->zkcsmct_name + QStringLiteral("』"));
    TKXZKCsmCntClrOpe ope(*record, env_);
    // Sides count from 1 and uslst from 0, so side 3 lands in uslst[2]. Null entries are skipped.
    for (qint32 s = 1; s <= 4; ++s) {
        std::vector<TKXZKCsmCntUserInfo>& side = uslst[size_t(s - 1)];
        side.clear();
        for (const TKXZKCsmCntUserInfo* u : ope.get_RgsUsLst(s))
            if (u) side.push_back(*u);
    }
    {
        // Clearing and adding entries changes the current index, which would run the subclass
        // handlers on a half-filled box. With signals held back, afterLoad does the refresh once
        // at the end.
        const QSignalBlocker quiet(Cbx_RgsMng_RmUsLst);
        Cbx_RgsMng_RmUsLst->clear();
        // Groups show 2 to 4 sides and the other dialog 2, but never more than there are names: 6
        // group names give 4 entries, 3 give 3, and a single name gives 1 because the loop also
        // stops at the list's end.
        const qint32 sides = groups_ ? qBound(2, qint32(record->zkcsmct_gpnmlist.size()), 4) : 2;
        for (qint32 s = 0; s < sides && s < qint32(record->zkcsmct_gpnmlist.size()); ++s) {
            const QString& name = record->zkcsmct_gpnmlist[s];
            Cbx_RgsMng_RmUsLst->addItem(groups_ ? QStringLiteral("  【  ") + name + QStringLiteral("  】") : name);
        }
        Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
    }
    afterLoad();
}

// A side outside 1 to 4 leaves the view empty instead of indexing past uslst.
void TDlgCmRgsUsOpe::fill(QTreeWidget* view, qint32 side) {
    view->setUpdatesEnabled(false);
    view->clear();
    if (side >= 1 && side <= 4)
        for (const TKXZKCsmCntUserInfo& u : uslst[size_t(side - 1)]) addEntrantRow(view, &u, iconsOf(env_));
    view->setUpdatesEnabled(true);
}

// Drops whatever was staged: the to-move list is emptied and the source list is filled from uslst
// again, so users moved out but not sent are back in their side.
void TDlgCmRgsUsOpe::showSides() {
    halldlg::setEnabled({SBtn_Move, SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft}, false);
    LstVw_RgsMng_RmvUsLst->clear();
    const qint32 src = sourceSide(), dst = destinationSide();
    fill(LstVw_RgsMng_OriUsLst, src);
    fill(LstVw_RgsMng_RmvOri, dst);
    const QString total = text("CAP_BETTOTAL") + QStringLiteral(" : ");
    // The totals count the sides as loaded; move does not update them.
    Lbl_SumNt_A->setText(total + QString::number(LstVw_RgsMng_OriUsLst->topLevelItemCount()));
    Lbl_SumNt_B->setText(total + QString::number(LstVw_RgsMng_RmvOri->topLevelItemCount()));
}

// Moves one row per call, the first selected one, and serves both directions.
void TDlgCmRgsUsOpe::move(QTreeWidget* from, QTreeWidget* to, TKXImgGdiBitBtn* arrow) {
    arrow->setEnabled(false);
    const QList<QTreeWidgetItem*> sel = from->selectedItems();
    if (sel.isEmpty()) return;
    QTreeWidgetItem* item = sel.first();
    // The new row is made before the old one is deleted, because the entrant pointer is read from
    // the old row. The entrant itself lives in uslst and survives the delete.
    if (const TKXZKCsmCntUserInfo* u = entrantOfRow(item)) addEntrantRow(to, u, iconsOf(env_));
    delete item;
    // Qt can select a neighbouring row when the current one goes, so the selection is cleared and
    // the next move needs a new choice.
    from->clearSelection();
    SBtn_Move->setEnabled(LstVw_RgsMng_RmvUsLst->topLevelItemCount() > 0);
}

void TDlgCmRgsUsOpe::doRgsUsLst_MvOut() { move(LstVw_RgsMng_OriUsLst, LstVw_RgsMng_RmvUsLst, SBtn_RgsMng_TnRgt); }
void TDlgCmRgsUsOpe::doRgsUsLst_MvIn() { move(LstVw_RgsMng_RmvUsLst, LstVw_RgsMng_OriUsLst, SBtn_RgsMng_TnLft); }

void TDlgCmRgsUsOpe::doSnd_DoMoveUs() {
    // In the group dialog the button comes back with the next row move that leaves something
    // staged.
    if (groups_) SBtn_Move->setEnabled(false);
    if (LstVw_RgsMng_RmvUsLst->topLevelItemCount() == 0) return;
    QStringList ids;
    for (int i = 0; i < LstVw_RgsMng_RmvUsLst->topLevelItemCount(); ++i)
        if (const TKXZKCsmCntUserInfo* u = entrantOfRow(LstVw_RgsMng_RmvUsLst->topLevelItem(i))) ids << u->csmctuser_id;
    // The record may have gone while the dialog was open. An empty id list takes the same path: a
    // message, then result 2.
    TKXZKCsmCntClrInfo* record = ids.isEmpty() ? nullptr : env_.record(cnt_id);
    if (!record) {
        Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
        done(2);
        return;
    }
    const qint32 src = sourceSide(), dst = destinationSide();
    QString msg;
    // A failed check or a refused send shows a message and keeps the dialog open with the staged
    // rows in place.
    if (!TKXZKCsmCntClrOpe(*record, env_).chk_MUsBeIjtd_UsId(ids, dst, msg)) {
        Show_NPMsgDlg(msg, 20);
        return;
    }
    if (!send_(cnt_id, src, dst, ids)) {
        Show_NPMsgDlg(text("USGP_MNY_OPEFAIL"), 20);
        return;
    }
    done(1);
}

// ---- two sides

TDlgCmRgsUsOpeDb::TDlgCmRgsUsOpeDb(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, MoveSender send)
    : TDlgCmRgsUsOpe(false, ctx, boxes, std::move(env), std::move(send)) {
    Lbl_DstName = make<TKXPlainLabel>(topRow(), "Lbl_DstName");
    QFont f = ctx.fonts.SFT_XBIG.font;
    f.setBold(true);
    Lbl_DstName->setFont(f);
    topRow()->layout()->addWidget(Lbl_DstName);
    // The cast relies on the base constructor having given the top row a QHBoxLayout.
    static_cast<QHBoxLayout*>(topRow()->layout())->addStretch();
    SBtn_SysMove = halldlg::makeButton(this, "SBtn_SysMove", text("ZKCSMCT_CAP_SUSRT"), ctx);
    SBtn_SysMove->setMinimumSize(110, 30);
    topRow()->layout()->addWidget(SBtn_SysMove);
    connect(SBtn_SysMove, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRgsUsOpeDb::doSnd_SysMoveUs);
    connect(Cbx_RgsMng_RmUsLst, &QComboBox::currentIndexChanged, this, &TDlgCmRgsUsOpeDb::do_CbxSelOneSetUs);
}

void TDlgCmRgsUsOpeDb::afterLoad() {
    // The system move is offered only when balanceSides finds at least one user to move between
    // the two loaded sides.
    SBtn_SysMove->setEnabled(usercontest::balanceSides(qint64(uslst[0].size()), qint64(uslst[1].size())).count > 0);
    do_CbxSelOneSetUs();
}

// No selection (index -1) counts as side 1. The destination is 3 minus this, so 1 gives 2 and 2
// gives 1.
qint32 TDlgCmRgsUsOpeDb::sourceSide() const { return Cbx_RgsMng_RmUsLst->currentIndex() <= 0 ? 1 : 2; }

void TDlgCmRgsUsOpeDb::do_CbxSelOneSetUs() {
    const bool first = sourceSide() == 1;
    // Names the side that is not the source: entry 1 when the first is chosen, otherwise entry 0.
    // Its colour is blue for side 2 and red for side 1.
    const QString dst = Cbx_RgsMng_RmUsLst->itemText(first ? 1 : 0);
    Lbl_DstName->setText(QStringLiteral("【 ") + dst + QStringLiteral(" 】"));
    QPalette p = Lbl_DstName->palette();
    p.setColor(QPalette::WindowText, first ? QColor(0, 0, 255) : QColor(255, 0, 0));
    Lbl_DstName->setPalette(p);
    showSides();
}

// Sends the balancing move straight from uslst, whatever rows are staged, and closes with 1 or 2
// depending on the send. A count of 0 leaves the dialog open.
void TDlgCmRgsUsOpeDb::doSnd_SysMoveUs() {
    SBtn_SysMove->setEnabled(false);
    const usercontest::SideMove m = usercontest::balanceSides(qint64(uslst[0].size()), qint64(uslst[1].size()));
    if (m.count == 0) return;
    const std::vector<TKXZKCsmCntUserInfo>& from = uslst[size_t(m.source - 1)];
    if (qint64(from.size()) < qint64(m.count) || !env_.record(cnt_id)) {
        Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
        done(2);
        return;
    }
    QStringList ids;
    // Takes users from the end of the side backwards: with 5 entrants and a count of 2, indexes 4
    // and 3.
    for (qint32 i = 0; i < m.count; ++i) ids << from[from.size() - 1 - size_t(i)].csmctuser_id;
    done(send_(cnt_id, m.source, m.destination, ids) ? 1 : 2);
}

// ---- groups

TDlgCmRgsUsOpeGpg::TDlgCmRgsUsOpeGpg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, MoveSender send)
    : TDlgCmRgsUsOpe(true, ctx, boxes, std::move(env), std::move(send)) {
    Cbx_RgsMng_Dst = make<QComboBox>(topRow(), "Cbx_RgsMng_Dst");
    Cbx_RgsMng_Dst->setFont(Cbx_RgsMng_RmUsLst->font());
    topRow()->layout()->addWidget(Cbx_RgsMng_Dst);
    static_cast<QHBoxLayout*>(topRow()->layout())->addStretch();
    connect(Cbx_RgsMng_RmUsLst, &QComboBox::currentIndexChanged, this, &TDlgCmRgsUsOpeGpg::do_CbxSelOneSetUs_Ori);
    connect(Cbx_RgsMng_Dst, &QComboBox::currentIndexChanged, this, &TDlgCmRgsUsOpeGpg::do_CbxSelOneSetUs_Dst);
}

qint32 TDlgCmRgsUsOpeGpg::sourceSide() const { return qBound(1, Cbx_RgsMng_RmUsLst->currentIndex() + 1, 4); }

// The destination box leaves out the source, so its index is not a side number. With source 2 of 3
// it lists sides 1 and 3, and index 1 stands for side 3.
qint32 TDlgCmRgsUsOpeGpg::destinationSide() const {
    return usercontest::gpgDestination(sourceSide(), Cbx_RgsMng_Dst->currentIndex(), Cbx_RgsMng_RmUsLst->count());
}

void TDlgCmRgsUsOpeGpg::do_CbxSelOneSetUs_Ori() {
    {
        // Keeps the refill from calling showSides for a partly filled box; it is called once
        // below.
        const QSignalBlocker quiet(Cbx_RgsMng_Dst);
        Cbx_RgsMng_Dst->clear();
        for (int i = 0; i < Cbx_RgsMng_RmUsLst->count(); ++i)
            if (i != sourceSide() - 1) Cbx_RgsMng_Dst->addItem(Cbx_RgsMng_RmUsLst->itemText(i));
        Cbx_RgsMng_Dst->setCurrentIndex(0);
    }
    showSides();
}

void TDlgCmRgsUsOpeGpg::do_CbxSelOneSetUs_Dst() { showSides(); }

// Callers must expect null for a kind outside 11 to 14.
std::unique_ptr<TDlgCmRgsUsOpe> newCmRgsUsOpe(qint32 kind, const TKXUiContext& ctx, TKXQueryBoxes& boxes,
                                              TKXZKCsmCntEnv env, TDlgCmRgsUsOpe::MoveSender send) {
    if (kind >= 11 && kind <= 13)
        return std::make_unique<TDlgCmRgsUsOpeDb>(ctx, boxes, std::move(env), std::move(send));
    if (kind == 14) return std::make_unique<TDlgCmRgsUsOpeGpg>(ctx, boxes, std::move(env), std::move(send));
    return nullptr;
}
