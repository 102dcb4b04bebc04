/*
 * Asks the user for one short line of text inside the skinned frame. The constructor builds and
 * places the controls, showEvent paints the skin behind them, and the OK button stores the trimmed
 * text in str_ipt before closing with result 1. A caller should read str_ipt only after that
 * result, since a refused blank entry also overwrites it.
 */
#include "CDlgStrInput.h"

#include "HallDlgWidgets.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/CKXPlainLabel.h"
#include "client/controls/TKXUiContext.h"
#include "platform/LanguageTexts.h"

#include <QFrame>
#include <QLineEdit>

using halldlg::make;

namespace {

// The content inside the skinned frame: the window is 430 x 268.
constexpr int kClientW = 420;
constexpr int kClientH = 232;
// The button strip starts at 232 - 68 = 164, which leaves the note and the edit the area above it.
constexpr int kBottomH = 68;

}  // namespace

TDlgStrInput::TDlgStrInput(const TKXUiContext& ctx) {
    halldlg::setUpDialog(*this, "TDlgStrInput", QSize(kClientW, kClientH), ctx.fonts.SFT_BIG.font, false);
    setS_FixedContextSkin(ctx);
    setS_Title(ctx.text("QP_VDSVNM"));
    QWidget* base = Panel_SPF_ContBase;
    Img_BkBs = make<ImageControl>(base, "Img_BkBs");
    Img_BkBs->setGeometry(0, 0, kClientW, kClientH - kBottomH);
    Img_BkBtm = make<ImageControl>(base, "Img_BkBtm");
    Img_BkBtm->setGeometry(0, kClientH - kBottomH, kClientW, kBottomH);
    Lbl_Note = make<TKXPlainLabel>(base, "Lbl_Note");
    Lbl_Note->setWordWrap(true);
    Lbl_Note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lbl_Note->setGeometry(20, 22, kClientW - 40, 70);
    // The note names the same kMaxLength that the edit enforces below, so text and limit cannot
    // drift apart.
    Lbl_Note->setText(QStringLiteral("    ") +
                      platform::fillPlaceholders(ctx.text("QP_VDSVMSG"), {QString::number(kMaxLength)}));
    Bevel1 = make<QFrame>(base, "Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(14, 96, 396, 2);
    Edt_Str = make<QLineEdit>(base, "Edt_Str");
    Edt_Str->setMaxLength(kMaxLength);
    Edt_Str->setAlignment(Qt::AlignCenter);
    Edt_Str->setGeometry(108, 112, 277, 21);
    // The caption ends left of the edit, at its text's height.
    Lbl_IptCap = halldlg::makeLabel(base, "Lbl_IptCap", ctx.text("QP_VDSVNM"));
    Lbl_IptCap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Ends at 8 + 96 = 104, four pixels before the edit, and shares its top and height so both
    // centre on one line.
    Lbl_IptCap->setGeometry(8, 112, 96, 21);
    Btn_OK = halldlg::makeButton(base, "Btn_OK", ctx.text("CAP_OK"), ctx);
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(Btn_OK, ctx.pictures, ctx.fonts.SFT_BIG, false);
    // Entry 0 of both lists is read, so both must be filled; otherwise the button simply goes
    // without an icon.
    if (!ctx.pictures.SBtnIcnList.isEmpty() && !ctx.pictures.SBtnIcnAList.isEmpty())
        TKXGoDrawUtil::set_IconBlock(Btn_OK, ctx.pictures.SBtnIcnList[0], ctx.pictures.SBtnIcnAList[0], blGlyphLeft);
    // Centred: 127 + 166 / 2 = 210, half of kClientW.
    Btn_OK->setGeometry(127, 178, 166, 38);
    connect(Btn_OK, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_OKClick(); });
    Edt_Str->setFocus();
}

void TDlgStrInput::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    // The skin's background under both parts, the upper one paler.
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_BkBs, 218, false);
    // The lower strip gets 98 where the upper part gets 218, which sets the button area apart.
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_BkBtm, 98, false);
    Btn_OK->reDraw_BkChanged();
}

void TDlgStrInput::Btn_OKClick() {
    // Trimming comes before the test, so an entry of spaces alone counts as empty and the dialog
    // stays open.
    str_ipt = Edt_Str->text().trimmed();
    if (!str_ipt.isEmpty()) done(1);
}
