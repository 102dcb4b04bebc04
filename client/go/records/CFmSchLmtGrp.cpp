/*
 * Builds a strip with a check box, a clickable caption and a refresh button above a list of
 * groups, and yields the ticked group's id, or 0, as a search limit. do_IniGpDatas fills the list
 * from the item counts it is given, with names and logos from the host. Row clicks and name
 * searches both end in do_LstChecked, which keeps selgp_id and selgp_name in step. do_ReSelGps
 * folds, opens or hides the parts to match the box and the rows, then calls resetOwner_.
 */
#include "CFmSchLmtGrp.h"

#include "client/room/TKXGoRecordRoomParts.h"

#include "client/controls/TKXUiContext.h"
#include "client/model/TDbListStrPkg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kIdRole = Qt::UserRole;
constexpr int kTopHeight = 28;
constexpr int kGroupHeight = 140;
const QString kTick = QStringLiteral("✔");

}  // namespace

// The closing do_ReSelGps(false) calls resetOwner before the constructor returns, so the callback
// must cope with an owner that does not yet hold a pointer to this frame. host is kept by
// reference and must outlive the frame; ctx is read only here.
TFmSchLmtGrp::TFmSchLmtGrp(const TKXUiContext& ctx, TKXSchLmtGrpHost& host, qint32 srdType, qint32 srdChsType,
                           std::function<void()> resetOwner, QWidget* parent)
    : QWidget(parent), srd_type(srdType), srd_chs_type(srdChsType), host_(host), resetOwner_(std::move(resetOwner)) {
    setObjectName(QStringLiteral("TFmSchLmtGrp"));
    recordroom::setPaleGround(*this);
    Pnl_ChkSelGrp = new QWidget(this);
    Pnl_ChkSelGrp->setObjectName(QStringLiteral("Pnl_ChkSelGrp"));
    Pnl_ChkSelGrp->setFixedHeight(kTopHeight);
    ChkBox_LmGrp = new QCheckBox(Pnl_ChkSelGrp);
    ChkBox_LmGrp->setObjectName(QStringLiteral("ChkBox_LmGrp"));
    Lbl_LmGrp = new TKXPlainLabel(ctx.text("MNY_SRLMGRP"), Pnl_ChkSelGrp);
    Lbl_LmGrp->setObjectName(QStringLiteral("Lbl_LmGrp"));
    Lbl_LmGrp->setCursor(Qt::PointingHandCursor);
    Lbl_LmGrp->installEventFilter(this);
    Btn_Fresh = new QPushButton(ctx.text("CAP_REFRESH"), Pnl_ChkSelGrp);
    Btn_Fresh->setObjectName(QStringLiteral("Btn_Fresh"));
    Btn_Fresh->setEnabled(false);
    auto* top = new QHBoxLayout(Pnl_ChkSelGrp);
    top->setContentsMargins(4, 2, 4, 2);
    top->addWidget(ChkBox_LmGrp);
    top->addWidget(Lbl_LmGrp, 1);
    top->addWidget(Btn_Fresh);

    Pnl_GrpBase = new QWidget(this);
    Pnl_GrpBase->setObjectName(QStringLiteral("Pnl_GrpBase"));
    Pnl_GrpBase->setMinimumHeight(kGroupHeight);
    Lbl_GpName = new TKXPlainLabel(ctx.text("CAP_SGFUTNAME"), Pnl_GrpBase);
    Edt_GpName = new QLineEdit(Pnl_GrpBase);
    Edt_GpName->setObjectName(QStringLiteral("Edt_GpName"));
    Btn_SrchGrp = new QPushButton(ctx.text("CAP_SEARCHBYNAME_BTN"), Pnl_GrpBase);
    Btn_SrchGrp->setObjectName(QStringLiteral("Btn_SrchGrp"));
    LstVw_Grps = new QTreeWidget(Pnl_GrpBase);
    LstVw_Grps->setObjectName(QStringLiteral("LstVw_Grps"));
    LstVw_Grps->setColumnCount(3);
    LstVw_Grps->setHeaderHidden(true);
    LstVw_Grps->setRootIsDecorated(false);
    LstVw_Grps->setColumnWidth(0, 26);
    // The name column takes the free width; with the last section's stretch off, the count column
    // keeps its 30 pixels.
    LstVw_Grps->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    LstVw_Grps->header()->setStretchLastSection(false);
    LstVw_Grps->setColumnWidth(2, 30);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(Lbl_GpName);
    nameRow->addWidget(Edt_GpName, 1);
    nameRow->addWidget(Btn_SrchGrp);
    auto* groups = new QVBoxLayout(Pnl_GrpBase);
    groups->setContentsMargins(4, 0, 4, 2);
    groups->addLayout(nameRow);
    groups->addWidget(LstVw_Grps, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(Pnl_ChkSelGrp);
    outer->addWidget(Pnl_GrpBase, 1);

    // clicked comes only from the user, not from setChecked, so do_ReSelGps can untick the box
    // without calling itself again.
    connect(ChkBox_LmGrp, &QCheckBox::clicked, this, [this](bool on) { do_ReSelGps(on); });
    connect(Btn_Fresh, &QPushButton::clicked, this, [this] { Btn_FreshClick(); });
    connect(Btn_SrchGrp, &QPushButton::clicked, this, [this] { do_SrchGps(Edt_GpName->text().trimmed()); });
    connect(LstVw_Grps, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) { do_LstChecked(row); });
    do_ReSelGps(false);
}

// Makes the caption act as part of the check box. setChecked emits no clicked signal, so
// do_ReSelGps is called by hand here.
bool TFmSchLmtGrp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Lbl_LmGrp && event->type() == QEvent::MouseButtonRelease && ChkBox_LmGrp->isVisible()) {
        ChkBox_LmGrp->setChecked(!ChkBox_LmGrp->isChecked());
        do_ReSelGps(ChkBox_LmGrp->isChecked());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Replaces the whole list. The selection and the search position are reset first, since they refer
// to the old rows; an empty list therefore leaves selgp_id at 0 and the box unticked.
void TFmSchLmtGrp::do_IniGpDatas(const QList<TKXGrpOwnRdUnCut>& list) {
    LstVw_Grps->clear();
    selgp_id = 0;
    selgp_name.clear();
    srch_idx = -1;
    for (const TKXGrpOwnRdUnCut& c : list) {
        const QString name = host_.groupName(c.grp_id);
        // Groups the host cannot name get no row, so row numbers need not match positions in the
        // list.
        if (name.isEmpty()) continue;
        auto* row = new QTreeWidgetItem(LstVw_Grps, {QString(), name, QString::number(c.own_count)});
        row->setData(2, kIdRole, c.grp_id);
        if (const QImage logo = host_.groupLogo(c.grp_id); !logo.isNull())
            row->setIcon(1, QIcon(QPixmap::fromImage(logo)));
    }
    // The first row is ticked before do_ReSelGps runs, so resetOwner_ already sees the new
    // selection.
    if (LstVw_Grps->topLevelItemCount() > 0) do_LstChecked(LstVw_Grps->topLevelItem(0));
    do_ReSelGps(ChkBox_LmGrp->isChecked());
    Btn_Fresh->setEnabled(false);
}

// Visibility depends on the rows as well as the box: without rows the box, caption and list are
// hidden and the box is unticked. With rows the fixed height is 28 + 140 + 2 = 170 when open and
// 30 when folded.
void TFmSchLmtGrp::do_ReSelGps(bool checked) {
    Pnl_GrpBase->setEnabled(checked);
    const bool rows = LstVw_Grps->topLevelItemCount() > 0;
    Pnl_GrpBase->setVisible(rows && checked);
    ChkBox_LmGrp->setVisible(rows);
    Lbl_LmGrp->setVisible(rows);
    if (rows) {
        setFixedHeight(checked ? kTopHeight + kGroupHeight + 2 : kTopHeight + 2);
        Lbl_LmGrp->setStyleSheet(checked ? QStringLiteral("QLabel { color: red; font-weight: bold; }")
                                         : QStringLiteral("QLabel { color: black; }"));
        if (LstVw_Grps->selectedItems().isEmpty()) do_LstChecked(LstVw_Grps->topLevelItem(0));
    } else {
        setFixedHeight(kTopHeight + 2);
        ChkBox_LmGrp->setChecked(false);
    }
    if (resetOwner_) resetOwner_();
}

// Moves the single tick to the row. The old selection is cleared first, so a null row, or one
// without a readable id, leaves no group selected.
void TFmSchLmtGrp::do_LstChecked(QTreeWidgetItem* row) {
    for (int i = 0; i < LstVw_Grps->topLevelItemCount(); ++i) LstVw_Grps->topLevelItem(i)->setText(0, QString());
    selgp_id = 0;
    selgp_name.clear();
    if (!row) return;
    row->setText(0, kTick);
    LstVw_Grps->setCurrentItem(row);
    LstVw_Grps->scrollToItem(row);
    bool ok = false;
    const qint32 id = row->data(2, kIdRole).toInt(&ok);
    if (!ok) return;
    selgp_id = id;
    selgp_name = row->text(1);
}

// Finds the next name containing the text, wrapping round once. With srch_idx 2 of 5 rows, the
// first pass tries rows 3 and 4, then srch_idx becomes -1 and the second pass tries 0 to 4, so a
// sole match at row 2 is found again. Case matters.
void TFmSchLmtGrp::do_SrchGps(const QString& text) {
    const int count = LstVw_Grps->topLevelItemCount();
    if (text.isEmpty() || count == 0) return;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = qMax(0, srch_idx); i < count; ++i) {
            if (i != srch_idx && LstVw_Grps->topLevelItem(i)->text(1).contains(text, Qt::CaseSensitive)) {
                srch_idx = i;
                do_LstChecked(LstVw_Grps->topLevelItem(i));
                return;
            }
        }
        // A pass begun without an earlier hit has covered the whole list, so a second one could
        // find nothing new.
        if (srch_idx < 0) return;
        srch_idx = -1;
    }
}

// selgp_id keeps the ticked group while the box is off, so callers that need the effective limit
// must ask here rather than read the field.
qint32 TFmSchLmtGrp::get_GrpSel() const {
    return ChkBox_LmGrp->isChecked() && LstVw_Grps->topLevelItemCount() > 0 ? selgp_id : 0;
}

// The groups are listed (the list folds away while the limit is off).
bool TFmSchLmtGrp::Is_ShowGpList() const { return LstVw_Grps->topLevelItemCount() > 0; }

void TFmSchLmtGrp::Btn_FreshClick() {
    host_.doSnd_GpOw_RdUnLst(srd_type, srd_chs_type);
    Btn_Fresh->setEnabled(false);
}
