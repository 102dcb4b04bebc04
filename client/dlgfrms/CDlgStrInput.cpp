#include "CDlgStrInput.h"

#include "HallDlgWidgets.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXPlainLabel.h"
#include "client/controls/TKXUiContext.h"
#include "platform/LanguageTexts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using halldlg::make;

TDlgStrInput::TDlgStrInput(const TKXUiContext& ctx) {
    halldlg::setUpDialog(*this, "TDlgStrInput", QSize(430, 268), ctx.fonts.SFT_BIG.font, false);
    setS_FixedContextSkin(ctx);
    setS_Title(ctx.text("QP_VDSVNM"));
    auto* ground = make<QWidget>(Panel_SPF_ContBase, "Pnl_CtBase");
    (new QVBoxLayout(Panel_SPF_ContBase))->addWidget(ground);
    auto* v = new QVBoxLayout(ground);
    Lbl_Note = make<TKXPlainLabel>(ground, "Lbl_Note");
    Lbl_Note->setWordWrap(true);
    Lbl_Note->setText(QStringLiteral("    ") +
                      platform::fillPlaceholders(ctx.text("QP_VDSVMSG"), {QString::number(kMaxLength)}));
    v->addWidget(Lbl_Note, 1);
    auto* row = new QHBoxLayout;
    Lbl_IptCap = halldlg::makeLabel(ground, "Lbl_IptCap", ctx.text("QP_VDSVNM"));
    Lbl_IptCap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edt_Str = make<QLineEdit>(ground, "Edt_Str");
    Edt_Str->setMaxLength(kMaxLength);
    Edt_Str->setAlignment(Qt::AlignCenter);
    Edt_Str->setFixedWidth(277);
    row->addWidget(Lbl_IptCap, 1);
    row->addWidget(Edt_Str);
    row->addStretch(1);
    v->addLayout(row);
    Btn_OK = halldlg::makeButton(ground, "Btn_OK", ctx.text("CAP_OK"), ctx);
    Btn_OK->setFixedSize(166, 38);
    connect(Btn_OK, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_OKClick(); });
    v->addWidget(Btn_OK, 0, Qt::AlignHCenter);
    Edt_Str->setFocus();
}

void TDlgStrInput::Btn_OKClick() {
    str_ipt = Edt_Str->text().trimmed();
    if (!str_ipt.isEmpty()) done(1);
}
