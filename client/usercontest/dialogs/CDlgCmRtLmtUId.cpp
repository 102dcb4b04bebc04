/*
 * Lets a user edit, or merely see, a registration limit given as a list of nicknames, and offers
 * two functions that run the dialogs modally. The edit dialog keeps each nickname twice, as a row
 * and in usnick_map, which serves the duplicate test and the count. After each addition or
 * deletion minimumMet checks that count against the minimum for the contest type, and the result
 * decides whether OK is enabled. OK reads the rows back in their order. The read-only dialog lays
 * the names out in a grid and tells whether the own nickname is among them.
 */
#include "CDlgCmRtLmtUId.h"
#include "CDlgCmRtLmtForm.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/ImageControl.h"
#include "client/usercontest/TKXZKCsmCntRgsRstnOpe.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include "client/controls/CKXPlainLabel.h"

using namespace cmrtlmt;

namespace {

// The user-list mark; the read-only list shows three nicknames to a row.
constexpr int kMark = 3;
constexpr int kInfoColumns = 3;

}  // namespace

// ---- the edit dialog

TDlgCmRtLmtUIdAsg::TDlgCmRtLmtUIdAsg(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env)
    : TXPanelSkinForm(nullptr, ctx.compositing),
      LstVw_UsLst(new QTreeWidget(Panel_SPF_ContBase)),
      Lbl_UsNick(new TKXPlainLabel(Panel_SPF_ContBase)),
      LbEdt_UsNick(new QLineEdit(Panel_SPF_ContBase)),
      SBtnAdd(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      SBtnDel(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      SBtnOK(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      Img_CntBk(new ImageControl(Panel_SPF_ContBase)),
      SLbl_Note(new TKXWrdLabel(Panel_SPF_ContBase)),
      ctx_(ctx),
      env_(env) {
    setObjectName(QStringLiteral("TDlgCmRtLmtUIdAsg"));
    nameAll({{LstVw_UsLst, "LstVw_UsLst"},
             {Lbl_UsNick, "Lbl_UsNick"},
             {LbEdt_UsNick, "LbEdt_UsNick"},
             {SBtnAdd, "SBtnAdd"},
             {SBtnDel, "SBtnDel"},
             {SBtnOK, "SBtnOK"},
             {Img_CntBk, "Img_CntBk"},
             {SLbl_Note, "SLbl_Note"}});
    setUpForm(*this, *Img_CntBk, ctx, "ZKCSMCT_RLM_TAGUID", {360, 420});
    const int width = Panel_SPF_ContBase->width();
    const int height = Panel_SPF_ContBase->height();

    const int listW = width - 2 * kMargin - kButtonW - 10;
    LstVw_UsLst->setGeometry(kMargin, kMargin, listW, height - 150);
    // Several rows can be selected, so SBtnDelClick has to go through the whole list.
    LstVw_UsLst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The column follows the list's width but never falls below 90 pixels: a list 200 wide gives
    // 169, one of 121 gives 90.
    iniList(*LstVw_UsLst, {ctx.text("CAP_USNICK")}, listW >= 121 ? listW - 31 : 90);
    connect(LstVw_UsLst, &QTreeWidget::itemSelectionChanged, this, &TDlgCmRtLmtUIdAsg::LstVw_UsLstSelectItem);

    const int right = kMargin + listW + 10;
    SBtnAdd->setGeometry(right, LstVw_UsLst->y() + LstVw_UsLst->height() - 2 * kButtonH - 10, kButtonW, kButtonH);
    SBtnDel->setGeometry(right, LstVw_UsLst->y() + LstVw_UsLst->height() - kButtonH, kButtonW, kButtonH);
    skinButton(SBtnAdd, ctx, ctx.text("ZKCSMCT_RLM_UIDADD"));
    skinButton(SBtnDel, ctx, ctx.text("ZKCSMCT_RLM_UIDDEL"));
    SBtnDel->setEnabled(false);
    connect(SBtnAdd, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRtLmtUIdAsg::SBtnAddClick);
    connect(SBtnDel, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRtLmtUIdAsg::SBtnDelClick);

    // The input line is placed from the list's lower edge, in the 150 pixels the list leaves free,
    // so changing that height moves it along.
    const int editY = LstVw_UsLst->y() + LstVw_UsLst->height() + 12;
    Lbl_UsNick->setFont(ctx.fonts.SFT_NORM.font);
    Lbl_UsNick->setText(ctx.text("ZKCSMCT_RLM_UIDIPT"));
    controls::setColor(*Lbl_UsNick, kBlue);
    Lbl_UsNick->adjustSize();
    Lbl_UsNick->move(kMargin, editY);
    LbEdt_UsNick->setGeometry(kMargin, editY + Lbl_UsNick->height() + 4, listW, 24);
    // Return in the input line does the same as the add button.
    connect(LbEdt_UsNick, &QLineEdit::returnPressed, this, &TDlgCmRtLmtUIdAsg::SBtnAddClick);

    iniNote(*SLbl_Note, ctx, {kMargin, height - 52, width - 2 * kMargin - kButtonW - 10, 44});

    SBtnOK->setGeometry(width - kMargin - kButtonW, height - kMargin - kButtonH, kButtonW, kButtonH);
    skinButton(SBtnOK, ctx, ctx.text("CAP_OK"));
    connect(SBtnOK, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRtLmtUIdAsg::SBtnOKClick);
}

void TDlgCmRtLmtUIdAsg::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    Img_CntBk->setPicture(S_SkinBakGdiBmp());
}

void TDlgCmRtLmtUIdAsg::setNote(const QString& text) { SLbl_Note->setCaption(text); }

// Asks for the minimum that applies to csmcnt_type, so that field must be set first. The count
// comes from usnick_map, not from the rows, so both have to be kept in step. note may be null when
// only the answer matters.
bool TDlgCmRtLmtUIdAsg::minimumMet(QString* note) const {
    QString msg;
    const bool met =
        TKXZKCsmCntRgsRstnOpe::doCheck_UsRgsAsgLmt_CtMin(csmcnt_type, qint32(usnick_map.size()), env_, msg);
    if (note) *note = msg;
    return met;
}

// Adds a nickname to the set and the list together. It does not test for duplicates, so callers
// check usnick_map first; a second row for one name would make the rows and the count disagree.
// Column 0 stays empty, and the name in column 1 is what deletion and OK read back.
void TDlgCmRtLmtUIdAsg::addUsNick_ToLstVw(const QString& nick) {
    usnick_map.insert(nick);
    auto* item = new QTreeWidgetItem(LstVw_UsLst, QStringList{QString(), nick});
    item->setTextAlignment(1, Qt::AlignCenter);
}

// Starts the dialog for a contest type. A null limit or one with another mark gives an empty list
// to begin with, while the type and the note are set in any case.
void TDlgCmRtLmtUIdAsg::to_ShowAndSetData(qint32 csmctype, const TKXZKCsmCntRgsRstnInfo* lmobj) {
    uscount_note = TKXZKCsmCntRgsRstnOpe::getSStr_UsCountNote_Min(csmctype, env_);
    setNote(uscount_note);
    LstVw_UsLst->clear();
    usnick_map.clear();
    csmcnt_type = csmctype;
    if (lmobj && lmobj->csmctrgs_mark == kMark) {
        // Copies the whole record, so fields other than the mark and the names pass through to the
        // result.
        rgslmtobj = *lmobj;
        for (const QString& nick : lmobj->csmctrgs_dsc)
            if (!usnick_map.contains(nick)) addUsNick_ToLstVw(nick);
    }
    SBtnDel->setEnabled(false);
    // Runs last, because it needs both the type and the complete set of names.
    SBtnOK->setEnabled(minimumMet(nullptr));
}

void TDlgCmRtLmtUIdAsg::SBtnAddClick() {
    const QString nick = LbEdt_UsNick->text().trimmed();
    // The trimmed text goes back into the input line, so " abc " is shown as "abc", the form that
    // is tested and stored. After an empty or repeated name the text stays there to be corrected.
    LbEdt_UsNick->setText(nick);
    if (nick.isEmpty()) {
        setNote(ctx_.text("ZKCSMCT_RLM_USIPEMP"));
        return;
    }
    if (usnick_map.contains(nick)) {
        setNote(platform::fillPlaceholders(ctx_.text("ZKCSMCT_RLM_USIPDUB"), {nick}));
        return;
    }
    addUsNick_ToLstVw(nick);
    LbEdt_UsNick->clear();
    // Replaces any earlier error message with the note on the required number.
    setNote(uscount_note);
    SBtnOK->setEnabled(minimumMet(nullptr));
}

void TDlgCmRtLmtUIdAsg::LstVw_UsLstSelectItem() { SBtnDel->setEnabled(!LstVw_UsLst->selectedItems().isEmpty()); }

void TDlgCmRtLmtUIdAsg::SBtnDelClick() {
    SBtnDel->setEnabled(false);
    // Goes from the last row up, because taking a row out shifts those below it. With rows 1 and 3
    // selected, row 3 goes first and row 1 keeps its index.
    for (int row = LstVw_UsLst->topLevelItemCount() - 1; row >= 0; --row) {
        QTreeWidgetItem* item = LstVw_UsLst->topLevelItem(row);
        if (!item->isSelected()) continue;
        // The name must leave the set before its row is deleted, since it is read from the row. A
        // name left in the set would count towards the minimum and be refused as a duplicate.
        usnick_map.remove(item->text(1));
        delete LstVw_UsLst->takeTopLevelItem(row);
    }
    setNote(uscount_note);
    SBtnOK->setEnabled(minimumMet(nullptr));
}

void TDlgCmRtLmtUIdAsg::SBtnOKClick() {
    // If the check below fails, OK stays disabled until an addition or deletion evaluates the
    // minimum again.
    SBtnOK->setEnabled(false);
    QString note;
    if (!minimumMet(&note)) {
        setNote(note);
        return;
    }
    rgslmtobj.csmctrgs_mark = kMark;
    rgslmtobj.csmctrgs_dsc.clear();
    // Reads the rows rather than the set, so the names are stored in the order shown.
    for (int row = 0; row < LstVw_UsLst->topLevelItemCount(); ++row)
        rgslmtobj.csmctrgs_dsc << LstVw_UsLst->topLevelItem(row)->text(1);
    done(1);
}

// ---- the read-only dialog

TDlgCmRtLmtUIdInfo::TDlgCmRtLmtUIdInfo(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env)
    : TXPanelSkinForm(nullptr, ctx.compositing),
      Img_CntBk(new ImageControl(Panel_SPF_ContBase)),
      Lbl_UsLst(new TKXPlainLabel(Panel_SPF_ContBase)),
      LstVw_UsLst(new QTreeWidget(Panel_SPF_ContBase)),
      Lbl_Note(new TKXPlainLabel(Panel_SPF_ContBase)),
      SBtnOK(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      env_(env) {
    setObjectName(QStringLiteral("TDlgCmRtLmtUIdInfo"));
    nameAll({{Img_CntBk, "Img_CntBk"},
             {Lbl_UsLst, "Lbl_UsLst"},
             {LstVw_UsLst, "LstVw_UsLst"},
             {Lbl_Note, "Lbl_Note"},
             {SBtnOK, "SBtnOK"}});
    setUpForm(*this, *Img_CntBk, ctx, "ZKCSMCT_RLM_TAGUID", {420, 360});
    const int width = Panel_SPF_ContBase->width();
    const int height = Panel_SPF_ContBase->height();
    Lbl_UsLst->setFont(ctx.fonts.SFT_BIG.font);
    Lbl_UsLst->setText(ctx.text("ZKCSMCT_RLM_UIDLST"));
    controls::setColor(*Lbl_UsLst, kBlue);
    Lbl_UsLst->adjustSize();
    Lbl_UsLst->move(kMargin, kMargin);
    // Starts below the caption's fitted height, so a larger font pushes the list down.
    const int listY = Lbl_UsLst->y() + Lbl_UsLst->height() + 6;
    LstVw_UsLst->setGeometry(kMargin, listY, width - 2 * kMargin, height - listY - 80);
    const QString nick = ctx.text("CAP_USNICK");
    iniList(*LstVw_UsLst, {nick, nick, nick}, (LstVw_UsLst->width() - 32) / kInfoColumns);
    QFont bold = ctx.fonts.SFT_BIG.font;
    bold.setBold(true);
    Lbl_Note->setFont(bold);
    Lbl_Note->setGeometry(kMargin, LstVw_UsLst->y() + LstVw_UsLst->height() + 8, width - 2 * kMargin, 24);
    SBtnOK->setGeometry(width - kMargin - kButtonW, height - kMargin - kButtonH, kButtonW, kButtonH);
    skinButton(SBtnOK, ctx, ctx.text("CAP_CLOSE"));
    connect(SBtnOK, &TKXImgGdiBitBtn::OnClick, this, &TDlgCmRtLmtUIdInfo::SBtnOKClick);
}

void TDlgCmRtLmtUIdInfo::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    Img_CntBk->setPicture(S_SkinBakGdiBmp());
}

void TDlgCmRtLmtUIdInfo::to_ShowData(const TKXZKCsmCntClrInfo*, const TKXZKCsmCntRgsRstnInfo* lmobj) {
    if (!lmobj || lmobj->csmctrgs_mark != kMark) return;
    LstVw_UsLst->clear();
    const QStringList& nicks = lmobj->csmctrgs_dsc;
    // Each pass makes one row: five names give a row of three and a row of two. The inner bound
    // keeps the last row from reading past the end.
    for (qsizetype i = 0; i < nicks.size(); i += kInfoColumns) {
        QStringList cells{QString()};
        for (qsizetype j = i; j < std::min<qsizetype>(i + kInfoColumns, nicks.size()); ++j) cells << nicks[j];
        auto* item = new QTreeWidgetItem(LstVw_UsLst, cells);
        for (int c = 1; c <= kInfoColumns; ++c) item->setTextAlignment(c, Qt::AlignCenter);
    }
    // The comparison is exact and case-sensitive. Without an own user the answer is not listed.
    const bool listed = env_.self && nicks.contains(env_.self->user_nickname);
    Lbl_Note->setText(env_.text(listed ? "ZKCSMCT_RLM_UIDINA" : "ZKCSMCT_RLM_UIDOTA"));
    controls::setColor(*Lbl_Note, listed ? kMaroon : kBlue);
}

// Runs the edit dialog on lmobj and writes the result back only when it ends with 1; otherwise
// lmobj is unchanged. A null limit or one with another mark returns 2 without showing a dialog.
int doShowAndSet_RgsLmtData(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env, qint32 csmctype,
                            TKXZKCsmCntRgsRstnInfo* lmobj) {
    if (!lmobj || lmobj->csmctrgs_mark != kMark) return 2;
    TDlgCmRtLmtUIdAsg dlg(ctx, env);
    dlg.to_ShowAndSetData(csmctype, lmobj);
    const int result = dlg.exec();
    if (result == 1) *lmobj = dlg.rgslmtobj;
    return result;
}

// Shows the limit and returns once the dialog is closed. The mark is tested here as well as in
// to_ShowData, so an unsuitable limit does not bring up an empty dialog.
void doShow_RgsLmtData(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env, const TKXZKCsmCntClrInfo* csmobj,
                       const TKXZKCsmCntRgsRstnInfo* lmobj) {
    if (!lmobj || lmobj->csmctrgs_mark != kMark) return;
    TDlgCmRtLmtUIdInfo dlg(ctx, env);
    dlg.to_ShowData(csmobj, lmobj);
    dlg.exec();
}
