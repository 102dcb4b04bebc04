/*
 * Lets the user type a new nick and passes it on only after local checks. OK trims the entry,
 * drops an empty or unchanged one silently, and shows a message for one that fails the nick rules
 * or the word filter. A nick that gets through goes to request of the base, which also closes the
 * dialog; a refused one leaves it open for another try.
 */
#include "CDlgStsChgNick.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"

#include <QLineEdit>

namespace {

constexpr int kClientW = 416;
constexpr int kClientH = 254;
constexpr int kMessageSeconds = 20;

}  // namespace

TDlgStsChgNick::TDlgStsChgNick(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgStsChgHost& host)
    : TDlgStsChgBase(ctx, boxes, host, "TDlgStsChgNick", {kClientW, kClientH}, "CAP_USNICK_NEW", kItem, kDlgNick),
      Lbl_Ori(halldlg::makeLabel(Panel_SPF_ContBase, "Lbl_Ori", ctx.text("LGIN_USNK") + QStringLiteral(" : "))),
      Lbl_New(halldlg::makeLabel(Panel_SPF_ContBase, "Lbl_New", ctx.text("CAP_USNICK_NEW") + QStringLiteral(" : "))),
      Edt_Ori(halldlg::make<QLineEdit>(Panel_SPF_ContBase, "Edt_Ori")),
      Edt_New(halldlg::make<QLineEdit>(Panel_SPF_ContBase, "Edt_New")) {
    QFont bold = ctx.fonts.SFT_BIG.font;
    bold.setBold(true);
    halldlg::setLabelStyle(Lbl_Ori, bold, true, Qt::white);
    halldlg::setLabelStyle(Lbl_New, bold, true, halldlg::kMaroon);
    Lbl_Ori->setGeometry(24, 40, 120, 30);
    Lbl_New->setGeometry(24, 96, 120, 30);
    for (QLabel* l : {Lbl_Ori, Lbl_New}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edt_Ori->setGeometry(150, 40, 230, 30);
    Edt_New->setGeometry(150, 96, 230, 30);
    for (QLineEdit* e : {Edt_Ori, Edt_New}) e->setFont(bold);
    Edt_Ori->setReadOnly(true);
    const TKXGoUserInfo* self = host.selfUser();
    Edt_Ori->setText(self ? self->user_nickname : QString());
    // The limit applies to the text as typed, so spaces at either end use up part of the 20 even
    // though OK trims them.
    Edt_New->setMaxLength(kMaxNick);
    // The prompt shows while nothing is typed and never becomes the nick.
    Edt_New->setPlaceholderText(ctx.text("LGIN_NT_2"));
    connect(Edt_New, &QLineEdit::textEdited, this, [this] { is_edt = true; });
    connect(SBtn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgStsChgNick::SBtn_OkClick);
}

void TDlgStsChgNick::showEvent(QShowEvent* event) {
    TDlgStsChgBase::showEvent(event);
    Edt_New->setFocus();
}

void TDlgStsChgNick::SBtn_OkClick() {
    const QString nick = Edt_New->text().trimmed();
    // Fetched again instead of being kept from the constructor, so the comparison uses the nick as
    // it is at the click. Without a user only the empty check applies.
    const TKXGoUserInfo* self = host_.selfUser();
    if (nick.isEmpty() || (self && nick == self->user_nickname)) return;
    QString refusal;
    // The check fills refusal with the text to show. It returns before the word filter, so one
    // click gives one message at most.
    if (!TKXGoUtils::chkUsNick_IsVid(ctx().lang, nick, refusal)) {
        Show_NPMsgDlg(refusal, kMessageSeconds);
        return;
    }
    if (host_.Is_InWordShield(nick)) {
        Show_NPMsgDlg(text("CAP_SYSWORDCIVILITYPLS"), kMessageSeconds);
        return;
    }
    request(nick);
}
