/*
 * Lets a user edit, or merely see, a registration limit that names groups. Both dialogs accept
 * only a limit whose mark is 2 and whose csmctrgs_dsc holds group ids as decimal text, an empty
 * list standing for any group. The edit dialog splits the group directory between two lists, moves
 * rows across with the arrow buttons, and on OK rebuilds the id list from the right-hand one. Its
 * button states follow the radio choice, the selection and the number of chosen rows. The
 * read-only dialog looks up each id and notes whether the own user belongs.
 */
#include "CDlgCmRtLmtGrp.h"
#include "CDlgCmRtLmtForm.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/dlgfrms/HallDlgWidgets.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include "client/controls/CKXPlainLabel.h"

using namespace cmrtlmt;

namespace {

// The group mark; the read-only list shows three groups to a row.
constexpr int kMark = 2;
constexpr int kInfoColumns = 3;
// Column 0 of a row stays empty, so the visible cells start at 1. addGpObj_ToLstVw has to build
// its cells in this same order.
constexpr int kIdColumn = 1;
constexpr int kNameColumn = 2;
constexpr QColor kGreen{0, 128, 0};
constexpr QColor kRed{255, 0, 0};

// A row of a group list: sorted by the group id as a number.
class GroupItem final : public QTreeWidgetItem {
public:
    GroupItem(QTreeWidget* list, qint32 gpid, const QStringList& cells) : QTreeWidgetItem(list, cells), gpid_(gpid) {}
    qint32 groupId() const { return gpid_; }
    // sortItems compares rows through this. The number decides, so 9 comes before 10, where
    // comparing the texts would put 10 first. Between two group rows the sort column plays no
    // part; a row of another kind falls back to the base comparison.
    bool operator<(const QTreeWidgetItem& other) const override {
        const auto* group = dynamic_cast<const GroupItem*>(&other);
        return group ? gpid_ < group->gpid_ : QTreeWidgetItem::operator<(other);
    }

private:
    qint32 gpid_;
};

// The group's logo, or none when its number names no picture held.
QIcon logoOf(const QList<QImage>& logos, const KXUsGrp_GrpInfo& group) {
    const qint32 index = group.zkgrp_imgidx;
    // Logo numbers count from 1: with 12 pictures, number 12 takes logos[11], while 0 and 13 give
    // an empty icon. The range test has to stay ahead of the subscript.
    return index >= 1 && index <= logos.size() ? QIcon(QPixmap::fromImage(logos[index - 1])) : QIcon();
}

// Fits the label to its text and returns it, so the caller can place it in the same statement. The
// fit comes last because it depends on both the font and the text; a label that needs a fixed size
// must be resized after this call.
QLabel* styled(QLabel* label, const QFont& font, bool bold, const QColor& color, const QString& text) {
    QFont f = font;
    f.setBold(bold);
    label->setFont(f);
    controls::setColor(*label, color);
    label->setText(text);
    label->adjustSize();
    return label;
}

}  // namespace

// ---- the edit dialog

TDlgCmRtLmtGrpAsg::TDlgCmRtLmtGrpAsg(const TKXUiContext& ctx, const TKXZKGroupListMng& groups, QList<QImage> logos)
    : TXPanelSkinForm(nullptr, ctx.compositing),
      LstVw_GpAll(new QTreeWidget(Panel_SPF_ContBase)),
      LstVw_GpSel(new QTreeWidget(Panel_SPF_ContBase)),
      SBtnOK(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      RdBtn_All(new QRadioButton(Panel_SPF_ContBase)),
      Img_CntBk(new ImageControl(Panel_SPF_ContBase)),
      Lbl_AnyGrp(new TKXClickLabel(Panel_SPF_ContBase)),
      Lbl_AsgGrp(new TKXClickLabel(Panel_SPF_ContBase)),
      RdBtn_Sel(new QRadioButton(Panel_SPF_ContBase)),
      Lbl_GpAll(new TKXPlainLabel(Panel_SPF_ContBase)),
      Lbl_GpSel(new TKXPlainLabel(Panel_SPF_ContBase)),
      SBtn_TrsRgt(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      SBtn_TrsLft(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      Lbl_Note(new TKXPlainLabel(Panel_SPF_ContBase)),
      Shape1(new QFrame(Panel_SPF_ContBase)),
      Bevel1(new QFrame(Panel_SPF_ContBase)),
      Lbl_SetGpTpCap(new TKXPlainLabel(Panel_SPF_ContBase)),
      ctx_(ctx),
      groups_(groups),
      logos_(std::move(logos)) {
    setObjectName(QStringLiteral("TDlgCmRtLmtGrpAsg"));
    nameAll({{LstVw_GpAll, "LstVw_GpAll"},
             {LstVw_GpSel, "LstVw_GpSel"},
             {SBtnOK, "SBtnOK"},
             {RdBtn_All, "RdBtn_All"},
             {Img_CntBk, "Img_CntBk"},
             {Lbl_AnyGrp, "Lbl_AnyGrp"},
             {Lbl_AsgGrp, "Lbl_AsgGrp"},
             {RdBtn_Sel, "RdBtn_Sel"},
             {Lbl_GpAll, "Lbl_GpAll"},
             {Lbl_GpSel, "Lbl_GpSel"},
             {SBtn_TrsRgt, "SBtn_TrsRgt"},
             {SBtn_TrsLft, "SBtn_TrsLft"},
             {Lbl_Note, "Lbl_Note"},
             {Shape1, "Shape1"},
             {Bevel1, "Bevel1"},
             {Lbl_SetGpTpCap, "Lbl_SetGpTpCap"}});
    setUpForm(*this, *Img_CntBk, ctx, "ZKCSMCT_RLM_TAGGRP", {600, 480});
    // The layout below works from the size the panel has after setUpForm, not from the numbers
    // passed to it.
    const int width = Panel_SPF_ContBase->width();
    const int height = Panel_SPF_ContBase->height();
    const QFont& big = ctx.fonts.SFT_BIG.font;

    styled(Lbl_SetGpTpCap, big, true, kMaroon, u' ' + ctx.text("ZKCSMCT_RLM_SETGP") + u' ')->move(kMargin, kMargin);
    // The two choices on a light panel under their labels, over the background.
    Shape1->setGeometry(kMargin, kMargin + 28, width - 2 * kMargin, 68);
    // The style selector matches by object name, so it must agree with the name given to nameAll
    // above.
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1{background:#f6f3e8;border:1px solid #808080;}"));
    // The order of the two calls matters: the panel goes to the bottom first, then the background
    // picture goes below it. Swapped, the picture would cover the panel.
    Shape1->lower();
    Img_CntBk->lower();
    const auto radio = [&](QRadioButton* button, QLabel* label, const char* key, const QColor& color, int y) {
        button->setGeometry(kMargin + 10, y, 20, 24);
        // The label is centred on the 24 pixel height of its button: one 18 pixels high starts 3
        // pixels below y.
        styled(label, big, true, color, ctx.text(key))->move(kMargin + 34, y + (24 - label->height()) / 2);
    };
    radio(RdBtn_All, Lbl_AnyGrp, "ZKCSMCT_RLM_GRPANY", kGreen, Shape1->y() + 6);
    radio(RdBtn_Sel, Lbl_AsgGrp, "ZKCSMCT_RLM_GRPASG", kRed, Shape1->y() + 36);
    connect(Lbl_AnyGrp, &TKXClickLabel::clicked, this, &TDlgCmRtLmtGrpAsg::Lbl_AnyGrpClick);
    connect(Lbl_AsgGrp, &TKXClickLabel::clicked, this, &TDlgCmRtLmtGrpAsg::Lbl_AsgGrpClick);
    // Qt emits clicked for the user's click but not for setChecked, so code that checks a button
    // itself must call doSetSk_RdBtnSel afterwards.
    connect(RdBtn_All, &QRadioButton::clicked, this, &TDlgCmRtLmtGrpAsg::RdBtn_AllClick);
    connect(RdBtn_Sel, &QRadioButton::clicked, this, &TDlgCmRtLmtGrpAsg::RdBtn_SelClick);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(kMargin, Shape1->y() + Shape1->height() + 8, width - 2 * kMargin, 2);

    const int transferW = 48;
    // The 20 is a gap of 10 pixels on each side of the arrow buttons; selX and transferX below
    // rely on the same split.
    const int listW = (width - 2 * kMargin - transferW - 20) / 2;
    const int labelY = Bevel1->y() + 10;
    styled(Lbl_GpAll, ctx.fonts.SFT_NORM.font, false, kMaroon, ctx.text("USGP_TBLISTCAP"))->move(kMargin, labelY);
    const int selX = kMargin + listW + transferW + 20;
    styled(Lbl_GpSel, ctx.fonts.SFT_NORM.font, false, kBlue, ctx.text("ZKCSMCT_RLM_GPLSTG"))->move(selX, labelY);
    const int listY = labelY + 24;
    const int listH = height - listY - kButtonH - 2 * kMargin - 8;
    const QStringList captions{ctx.text("USGP_GP_IDCAP"), ctx.text("USGP_GP_NAMECAP")};
    for (auto [list, x] : {std::pair{LstVw_GpAll, kMargin}, std::pair{LstVw_GpSel, selX}}) {
        list->setGeometry(x, listY, listW, listH);
        iniList(*list, captions, 60);
        // The name column takes what the list has left but never less than 90 pixels: a list 200
        // wide gives 109, one of 181 gives exactly 90.
        list->setColumnWidth(kNameColumn, listW >= 181 ? listW - 91 : 90);
        list->headerItem()->setTextAlignment(kIdColumn, Qt::AlignLeft | Qt::AlignVCenter);
        // With automatic sorting off, a moved row stays at the end of its new list. The lists are
        // sorted once, when to_ShowAndSetData fills them.
        list->setSortingEnabled(false);
    }
    connect(LstVw_GpAll, &QTreeWidget::itemSelectionChanged, this, &TDlgCmRtLmtGrpAsg::LstVw_GpAllSelectItem);
    connect(LstVw_GpSel, &QTreeWidget::itemSelectionChanged, this, &TDlgCmRtLmtGrpAsg::LstVw_GpSelSelectItem);

    const int transferX = kMargin + listW + 10;
    // The two arrows stand around the middle of the lists, 12 pixels apart.
    SBtn_TrsRgt->setGeometry(transferX, listY + listH / 2 - kButtonH - 6, transferW, kButtonH);
    SBtn_TrsLft->setGeometry(transferX, listY + listH / 2 + 6, transferW, kButtonH);
    skinButton(SBtn_TrsRgt, ctx, QStringLiteral("→"));
    skinButton(SBtn_TrsLft, ctx, QStringLiteral("←"));
    connect(SBtn_TrsRgt, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRtLmtGrpAsg::SBtn_TrsRgtClick);
    connect(SBtn_TrsLft, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRtLmtGrpAsg::SBtn_TrsLftClick);

    Lbl_Note->setGeometry(kMargin, height - kMargin - kButtonH, width - 3 * kMargin - kButtonW, kButtonH);
    // The fit inside styled shrinks the still empty label, so its size is set again here.
    styled(Lbl_Note, big, true, kMaroon, QString())->resize(width - 3 * kMargin - kButtonW, kButtonH);
    SBtnOK->setGeometry(width - kMargin - kButtonW, height - kMargin - kButtonH, kButtonW, kButtonH);
    skinButton(SBtnOK, ctx, ctx.text("CAP_OK"));
    connect(SBtnOK, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRtLmtGrpAsg::SBtnOKClick);

    // Starts in the any-group state. setChecked does not emit clicked, hence the explicit call
    // that brings the other controls into line.
    RdBtn_All->setChecked(true);
    doSetSk_RdBtnSel();
}

void TDlgCmRtLmtGrpAsg::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    // The background is fetched at each show, after the base class has handled the event.
    Img_CntBk->setPicture(S_SkinBakGdiBmp());
}

// Compares text, not numbers: id 7 is found as "7" but not as "07" or with a space around it.
// SBtnOKClick writes ids in the matching form.
bool TDlgCmRtLmtGrpAsg::doChk_GrpInLmt(qint32 gpid, const QStringList& lmtlst) {
    return lmtlst.contains(QString::number(gpid));
}

void TDlgCmRtLmtGrpAsg::addGpObj_ToLstVw(QTreeWidget& list, const KXUsGrp_GrpInfo& group) {
    // The constructor appends the row to the list, which then owns it, so nothing here has to
    // insert or free it.
    auto* item = new GroupItem(&list, group.zkgrp_id,
                               {QString(), QString::number(group.zkgrp_id), QStringLiteral("  ") + group.zkgrp_name});
    item->setIcon(kNameColumn, logoOf(logos_, group));
    item->setTextAlignment(kNameColumn, Qt::AlignCenter);
}

// Brings the controls into line with the radio choice. With any group, the lists are disabled and
// OK is open; with chosen groups, OK needs at least one row in the right-hand list. Call it after
// each change of the radio buttons and after filling the lists, since it counts their rows.
void TDlgCmRtLmtGrpAsg::doSetSk_RdBtnSel() {
    const bool choose = RdBtn_Sel->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LstVw_GpAll, LstVw_GpSel, Lbl_GpAll, Lbl_GpSel})
        w->setEnabled(choose);
    SBtn_TrsRgt->setEnabled(false);
    SBtn_TrsLft->setEnabled(false);
    if (!choose) {
        SBtnOK->setEnabled(true);
        return;
    }
    // Both arrows were just disabled, and a selection change is what enables them again. A row
    // left selected from before would emit no change when clicked, so its arrow would stay off.
    // The handlers that these calls trigger return at once on an empty selection.
    LstVw_GpAll->clearSelection();
    LstVw_GpSel->clearSelection();
    SBtnOK->setEnabled(LstVw_GpSel->topLevelItemCount() > 0);
}

void TDlgCmRtLmtGrpAsg::Lbl_AnyGrpClick() {
    // The two radio buttons share a parent, so Qt unchecks the other one by itself.
    RdBtn_All->setChecked(true);
    doSetSk_RdBtnSel();
}

void TDlgCmRtLmtGrpAsg::Lbl_AsgGrpClick() {
    RdBtn_Sel->setChecked(true);
    doSetSk_RdBtnSel();
}

// Fills the dialog from an existing limit. A null limit or one with another mark leaves everything
// as it was, rgslmtobj included. The whole record is copied, so fields other than the mark and the
// id list reach the result unchanged.
void TDlgCmRtLmtGrpAsg::to_ShowAndSetData(const TKXZKCsmCntRgsRstnInfo* lmobj) {
    if (!lmobj || lmobj->csmctrgs_mark != kMark) return;
    rgslmtobj = *lmobj;
    LstVw_GpAll->clear();
    LstVw_GpSel->clear();
    // An empty id list means any group: each directory group then goes to the left-hand list and
    // the any-group button is checked.
    const bool named = !lmobj->csmctrgs_dsc.isEmpty();
    for (const KXUsGrp_GrpInfo* group : groups_.get_GroupList()) {
        if (!group) continue;
        // The directory drives the loop, so each of its groups lands in exactly one list, and an
        // id it does not hold appears in neither.
        const bool chosen = named && doChk_GrpInLmt(group->zkgrp_id, lmobj->csmctrgs_dsc);
        addGpObj_ToLstVw(chosen ? *LstVw_GpSel : *LstVw_GpAll, *group);
    }
    (named ? RdBtn_Sel : RdBtn_All)->setChecked(true);
    LstVw_GpSel->sortItems(kIdColumn, Qt::AscendingOrder);
    LstVw_GpAll->sortItems(kIdColumn, Qt::AscendingOrder);
    // Has to follow the filling and the radio choice, because both decide whether OK is enabled.
    doSetSk_RdBtnSel();
}

// Keeps the selection in one list at a time, so that just the arrow leading out of that list is
// enabled. An empty selection is ignored; otherwise clearing a list would in turn clear the other.
void TDlgCmRtLmtGrpAsg::LstVw_GpAllSelectItem() {
    const QList<QTreeWidgetItem*> chosen = LstVw_GpAll->selectedItems();
    if (chosen.isEmpty()) return;
    // Keeps the other list's handler from running while its selection is cleared here.
    const QSignalBlocker quiet(LstVw_GpSel);
    LstVw_GpSel->clearSelection();
    SBtn_TrsLft->setEnabled(false);
    SBtn_TrsRgt->setEnabled(dynamic_cast<const GroupItem*>(chosen.first()) != nullptr);
}

void TDlgCmRtLmtGrpAsg::LstVw_GpSelSelectItem() {
    const QList<QTreeWidgetItem*> chosen = LstVw_GpSel->selectedItems();
    if (chosen.isEmpty()) return;
    const QSignalBlocker quiet(LstVw_GpAll);
    LstVw_GpAll->clearSelection();
    SBtn_TrsRgt->setEnabled(false);
    SBtn_TrsLft->setEnabled(dynamic_cast<const GroupItem*>(chosen.first()) != nullptr);
}

// Builds a new row in the target from the directory entry and deletes the old one, rather than
// passing the item across. Only the first selected row is moved. The result is true when a group
// was added to the target.
bool TDlgCmRtLmtGrpAsg::moveSelected(QTreeWidget& from, QTreeWidget& to) {
    SBtn_TrsRgt->setEnabled(false);
    SBtn_TrsLft->setEnabled(false);
    const QList<QTreeWidgetItem*> chosen = from.selectedItems();
    const auto* item = chosen.isEmpty() ? nullptr : dynamic_cast<const GroupItem*>(chosen.first());
    // The id is read from the row, so this lookup must come before the row is deleted.
    const KXUsGrp_GrpInfo* group = item ? groups_.get_GroupInfo(item->groupId()) : nullptr;
    if (!item) return false;
    if (group) addGpObj_ToLstVw(to, *group);
    // takeTopLevelItem hands ownership back to the caller, so the row has to be deleted here. This
    // also happens when the directory no longer knows the group: the row goes, nothing is added,
    // and the result is false.
    delete from.takeTopLevelItem(from.indexOfTopLevelItem(chosen.first()));
    return group != nullptr;
}

void TDlgCmRtLmtGrpAsg::SBtn_TrsRgtClick() {
    // One added group is enough for OK, so there is no need to count the rows.
    if (moveSelected(*LstVw_GpAll, *LstVw_GpSel)) SBtnOK->setEnabled(true);
}

void TDlgCmRtLmtGrpAsg::SBtn_TrsLftClick() {
    moveSelected(*LstVw_GpSel, *LstVw_GpAll);
    // Taking out the last chosen group closes OK, since an empty id list would read as any group.
    if (LstVw_GpSel->topLevelItemCount() == 0) SBtnOK->setEnabled(false);
}

void TDlgCmRtLmtGrpAsg::SBtnOKClick() {
    const bool choose = RdBtn_Sel->isChecked();
    // Repeats the condition that governs the button, so that a choice without groups is never
    // stored as an empty list, which would admit any group.
    if (choose && LstVw_GpSel->topLevelItemCount() == 0) {
        Lbl_Note->setText(ctx_.text("ZKCSMCT_RLM_GPLSNMSG"));
        return;
    }
    rgslmtobj.csmctrgs_mark = kMark;
    rgslmtobj.csmctrgs_dsc.clear();
    // With any group the loop does not run and the list stays empty. Otherwise the ids follow the
    // rows as shown: groups 9 and 12 give "9" and "12".
    for (int row = 0; choose && row < LstVw_GpSel->topLevelItemCount(); ++row)
        if (const auto* item = dynamic_cast<const GroupItem*>(LstVw_GpSel->topLevelItem(row)))
            rgslmtobj.csmctrgs_dsc << QString::number(item->groupId());
    done(1);
}

// ---- the read-only dialog

TDlgCmRtLmtGrpInfo::TDlgCmRtLmtGrpInfo(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env,
                                       const TKXZKGroupListMng& groups, QList<QImage> logos)
    : TXPanelSkinForm(nullptr, ctx.compositing),
      LstVw_GpLst(new QTreeWidget(Panel_SPF_ContBase)),
      Lbl_GpLst(new TKXPlainLabel(Panel_SPF_ContBase)),
      Img_CntBk(new ImageControl(Panel_SPF_ContBase)),
      Lbl_Note(new TKXPlainLabel(Panel_SPF_ContBase)),
      SBtnOK(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      ctx_(ctx),
      env_(env),
      groups_(groups),
      logos_(std::move(logos)) {
    setObjectName(QStringLiteral("TDlgCmRtLmtGrpInfo"));
    nameAll({{LstVw_GpLst, "LstVw_GpLst"},
             {Lbl_GpLst, "Lbl_GpLst"},
             {Img_CntBk, "Img_CntBk"},
             {Lbl_Note, "Lbl_Note"},
             {SBtnOK, "SBtnOK"}});
    setUpForm(*this, *Img_CntBk, ctx, "ZKCSMCT_RLM_TAGGRP", {480, 360});
    const int width = Panel_SPF_ContBase->width();
    const int height = Panel_SPF_ContBase->height();
    Lbl_GpLst->setGeometry(kMargin, kMargin, width - 2 * kMargin, 24);
    // Sized again because styled has fitted the label to an empty text.
    styled(Lbl_GpLst, ctx.fonts.SFT_BIG.font, false, kMaroon, QString())->resize(width - 2 * kMargin, 24);
    const int listY = kMargin + 30;
    LstVw_GpLst->setGeometry(kMargin, listY, width - 2 * kMargin, height - listY - 80);
    const QString name = ctx.text("USGP_GP_NAMECAP");
    // Leaves 32 pixels of the list's width free and splits the rest evenly: a list 452 wide gives
    // three columns of 140.
    iniList(*LstVw_GpLst, {name, name, name}, (LstVw_GpLst->width() - 32) / kInfoColumns);
    Lbl_Note->setGeometry(kMargin, LstVw_GpLst->y() + LstVw_GpLst->height() + 8, width - 2 * kMargin, 24);
    styled(Lbl_Note, ctx.fonts.SFT_BIG.font, true, kMaroon, QString())->resize(width - 2 * kMargin, 24);
    SBtnOK->setGeometry(width - kMargin - kButtonW, height - kMargin - kButtonH, kButtonW, kButtonH);
    skinButton(SBtnOK, ctx, ctx.text("CAP_CLOSE"));
    connect(SBtnOK, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRtLmtGrpInfo::SBtnOKClick);
}

void TDlgCmRtLmtGrpInfo::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    Img_CntBk->setPicture(S_SkinBakGdiBmp());
}

void TDlgCmRtLmtGrpInfo::setNote(const char* key, bool inside) {
    Lbl_Note->setText(ctx_.text(key));
    controls::setColor(*Lbl_Note, inside ? kMaroon : kBlue);
}

// Shows the limit and the note on the own user. Both branches set the caption's weight and the
// list's visibility, so a second call with the other kind of limit starts from a correct state.
void TDlgCmRtLmtGrpInfo::to_ShowData(const TKXZKCsmCntClrInfo*, const TKXZKCsmCntRgsRstnInfo* lmobj) {
    if (!lmobj || lmobj->csmctrgs_mark != kMark) return;
    LstVw_GpLst->clear();
    const TKXGoUserInfo* self = env_.self;
    QFont font = Lbl_GpLst->font();
    if (lmobj->csmctrgs_dsc.isEmpty()) {
        font.setBold(true);
        Lbl_GpLst->setFont(font);
        Lbl_GpLst->setText(ctx_.text("ZKCSMCT_RLM_GRPANY"));
        LstVw_GpLst->hide();
        // Under any group it is enough that the own user is in some group; without an own user the
        // answer is no.
        const bool member = self && self->ustype_IsInZKGroup();
        setNote(member ? "ZKCSMCT_RLM_GRPINA" : "ZKCSMCT_RLM_GRPSNL", member);
        return;
    }
    font.setBold(false);
    Lbl_GpLst->setFont(font);
    Lbl_GpLst->setText(ctx_.text("ZKCSMCT_RLM_GPLSTG"));
    LstVw_GpLst->show();
    bool inside = false;
    int shown = 0;
    QTreeWidgetItem* row = nullptr;
    for (const QString& dsc : lmobj->csmctrgs_dsc) {
        bool number = false;
        const qint32 gpid = dsc.toInt(&number);
        const KXUsGrp_GrpInfo* group = number ? groups_.get_GroupInfo(gpid) : nullptr;
        // Text that is no number and ids the directory does not know are passed over without using
        // up a cell, because shown counts only the groups displayed.
        if (!group) continue;
        // Groups 0, 1 and 2 go to columns 1, 2 and 3, and group 3 starts a new row at column 1.
        // The first group shown always gets column 1, so row is set before it is used.
        const int column = 1 + shown % kInfoColumns;
        if (column == 1) row = new QTreeWidgetItem(LstVw_GpLst);
        row->setText(column, u' ' + group->zkgrp_name);
        row->setIcon(column, logoOf(logos_, *group));
        row->setTextAlignment(column, Qt::AlignCenter);
        ++shown;
        // Once a match is found it stands, whatever groups follow.
        inside = inside || (self && self->user_orgid == gpid);
    }
    setNote(inside ? "ZKCSMCT_RLM_GRPINA" : "ZKCSMCT_RLM_GRPOTA", inside);
}
