/*
 * Shows a small modal password prompt in one of two heights. The constructor builds the controls,
 * fills in texts and skins and starts without the fee button; the caller may then switch that
 * button on with do_SetHasCsmFee. The typed text stays in Edit_Pwd for the caller to read. Escape
 * goes through QDialog's own reject and gives result 0, beside the 1 and 2 of the buttons.
 */
#include "CDialogIptPwdToRm.h"

#include "client/dlgfrms/HallDlgWidgets.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"

#include <QLabel>
#include <QLineEdit>

using halldlg::make;

namespace {

constexpr int kClientW = 459;
// The fee button ends at 104 + 30 = 134, inside 146; without it the lowest row ends at 66 + 30 =
// 96, inside 108.
constexpr int kHeightWithFee = 146;
constexpr int kHeightPlain = 108;
constexpr int kBackgroundPicture = 10;
constexpr int kButtonW = 96;
constexpr int kButtonH = 30;

}  // namespace

TDialogIptPwdToRm::TDialogIptPwdToRm(const TKXUiContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
    setObjectName(QStringLiteral("TDialogIptPwdToRm"));
    setModal(true);
    Image_FmBag = make<ImageControl>(this, "Image_FmBag");
    Label_Pwd = halldlg::makeLabel(this, "Label_Pwd", QString());
    Label_Pwd->setGeometry(24, 24, 110, 30);
    Edit_Pwd = make<QLineEdit>(this, "Edit_Pwd");
    Edit_Pwd->setGeometry(140, 24, 200, 30);
    Btn_Ok = make<TKXImgGdiBitBtn>(this, "Btn_Ok");
    Btn_Ok->setGeometry(kClientW - 2 * kButtonW - 28, 66, kButtonW, kButtonH);
    Btn_Cancel = make<TKXImgGdiBitBtn>(this, "Btn_Cancel");
    Btn_Cancel->setGeometry(kClientW - kButtonW - 18, 66, kButtonW, kButtonH);
    SBtn_BeCsmFee = make<TKXImgGdiBitBtn>(this, "SBtn_BeCsmFee");
    SBtn_BeCsmFee->setGeometry((kClientW - 200) / 2, 104, 200, kButtonH);
    connect(Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDialogIptPwdToRm::Btn_OkClick);
    connect(Btn_Cancel, &TKXImgGdiBitBtn::OnClick, this, &TDialogIptPwdToRm::Btn_CancelClick);
    connect(SBtn_BeCsmFee, &TKXImgGdiBitBtn::OnClick, this, &TDialogIptPwdToRm::SBtn_BeCsmFeeClick);
    ini_AllCtrls();
    // This call also gives the window its size and the background its geometry, neither of which
    // is set before.
    do_SetHasCsmFee(false);
}

void TDialogIptPwdToRm::ini_AllCtrls() {
    setWindowTitle(ctx_.text("MSG_PWDRMIPT"));
    const QFont big = ctx_.fonts.SFT_BIG.font;
    Label_Pwd->setText(ctx_.text("CAP_PWD") + QStringLiteral(" : "));
    Label_Pwd->setFont(big);
    QFont bold = big;
    bold.setBold(true);
    Edit_Pwd->setFont(bold);
    Edit_Pwd->setAlignment(Qt::AlignCenter);
    // Shown as typed, but kept out of input-method histories and predictions.
    Edit_Pwd->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    TKXGoDrawUtil::set_GdiBtnSkin_Dark(Btn_Ok, ctx_.pictures, ctx_.fonts.SFT_BIG, false);
    Btn_Ok->setCaption(ctx_.text("CAP_OK"));
    TKXGoDrawUtil::set_GdiBtnSkin_Dark(Btn_Cancel, ctx_.pictures, ctx_.fonts.SFT_BIG, false);
    Btn_Cancel->setCaption(ctx_.text("CAP_CLOSE"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_BeCsmFee, ctx_.pictures, ctx_.fonts.SFT_XBIG, false);
    SBtn_BeCsmFee->setCaption(ctx_.text("MNY_BECSMFEE"));
}

void TDialogIptPwdToRm::do_SetHasCsmFee(bool isvis) {
    SBtn_BeCsmFee->setVisible(isvis);
    // The size has to change first, because the background takes its geometry from rect() below
    // and the picture is then drawn for that area.
    setFixedSize(kClientW, isvis ? kHeightWithFee : kHeightPlain);
    Image_FmBag->setGeometry(rect());
    Image_FmBag->lower();
    // value() gives a null image when the list has no such entry, and the background control then
    // keeps what it had.
    const QImage background = ctx_.pictures.bak_bmpList.value(kBackgroundPicture);
    if (!background.isNull()) TKXGoDrawUtil::draw_BakImg(Image_FmBag, background);
    for (QWidget* button :
         {static_cast<QWidget*>(Btn_Ok), static_cast<QWidget*>(Btn_Cancel), static_cast<QWidget*>(SBtn_BeCsmFee)})
        button->update();
}

// An empty password leaves the dialog open.
void TDialogIptPwdToRm::Btn_OkClick() {
    // The text is not trimmed, so a password of blanks counts as typed.
    if (!Edit_Pwd->text().isEmpty()) done(1);
}
