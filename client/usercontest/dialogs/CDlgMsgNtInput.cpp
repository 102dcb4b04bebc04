/*
 * Shows a text and collects a short note and a check box from the user. The caller sets the text
 * and the length limit with setNoteMsg, and reads msg_note and the box after closing; done copies
 * the note out of the memo on the way.
 */
#include "CDlgMsgNtInput.h"

#include "CsmCrtWizardLogic.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

using halldlg::make;

TDlgMsgNtInput::TDlgMsgNtInput(const TKXUiContext& ctx) {
    halldlg::setUpDialog(*this, "TDlgMsgNtInput", QSize(380, 250), ctx.fonts.SFT_BIG.font, false);
    setS_FixedContextSkin(ctx);
    setS_Title(ctx.text("CAP_SYSTIPSHEAD"));
    auto* ground = make<QWidget>(Panel_SPF_ContBase, "Pnl_CtBase");
    setCsmPageGround(*ground);
    (new QVBoxLayout(Panel_SPF_ContBase))->addWidget(ground);
    auto* v = new QVBoxLayout(ground);
    Lbl_Note = make<TKXPlainLabel>(ground, "Lbl_Note");
    Lbl_Note->setWordWrap(true);
    halldlg::setLabelStyle(Lbl_Note, ctx.fonts.SFT_NORM.font, true, QColor(0, 0, 0));
    v->addWidget(Lbl_Note);
    Memo_Msg = make<TKXLinesEdit>(ground, "Memo_Msg");
    // Pasted text loses its formatting, so the note stays plain.
    Memo_Msg->setAcceptRichText(false);
    v->addWidget(Memo_Msg, 1);
    auto* row = new QHBoxLayout;
    ChkBox_SysAutoGm = make<QCheckBox>(ground, "ChkBox_SysAutoGm");
    ChkBox_SysAutoGm->setChecked(true);
    auto* cap = halldlg::makeClickLabel(ground, "Lbl_SysAutoGm", ctx.text("ZKCSMCT_MSG_SYSATGM"));
    halldlg::setLabelStyle(cap, ctx.fonts.SFT_NORM.font, false, QColor(255, 0, 0));
    // The caption is a label apart from the box, so its click has to be passed on to toggle the
    // box.
    connect(cap, &TKXClickLabel::clicked, ChkBox_SysAutoGm, &QCheckBox::toggle);
    row->addWidget(ChkBox_SysAutoGm);
    row->addWidget(cap);
    row->addStretch();
    Btn_OK = halldlg::makeButton(ground, "Btn_OK", ctx.text("CAP_OK"), ctx);
    Btn_OK->setFixedSize(96, 30);
    connect(Btn_OK, &TKXImgGdiBitBtn::OnClick, this, [this] { done(1); });
    row->addWidget(Btn_OK);
    v->addLayout(row);
}

void TDlgMsgNtInput::setNoteMsg(int maxlen, const QString& note) {
    Lbl_Note->setText(note);
    Memo_Msg->setMaxLength(maxlen);
}

// Reads the memo before the base class closes the window. The result is not looked at, so msg_note
// is filled for any result passed here, and a caller has to test the result before using the note.
void TDlgMsgNtInput::done(int result) {
    bool empty = false;
    msg_note = TKXGoUtils::get_MemoLinesString(Memo_Msg, empty);
    TXPanelSkinForm::done(result);
}
