/*
 * Builds the shared window of the condition dialogs and turns its three buttons into modal
 * results. A derived dialog supplies the pages, readCtrls and ruleUnchanged. Agree and edit first
 * read the controls into the rule and then close, while cancel closes without reading.
 * Is_FirstShow tells a proposal from an answer and so affects both the agree caption and the
 * result.
 */
#include "CGmConsultDlgBase.h"

#include "GmConsultCtrls.h"
#include "client/dlgfrms/HallDlgWidgets.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"

#include <QLabel>
#include <QTabWidget>

using halldlg::make;

namespace {

constexpr int kTitleH = 62;
constexpr int kLabelW = 216;

}  // namespace

// The window flags ask for a title bar without a close button, and the fixed size lets the
// geometry be set once, with no resize handling.
TKXGmConsultDlgBase::TKXGmConsultDlgBase(const TKXUiContext& ctx, const char* name, QSize client, int pageH,
                                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
    setObjectName(QLatin1String(name));
    setModal(true);
    setFixedSize(client);
    const int w = client.width();
    Image_FormBag = make<ImageControl>(this, "Image_FormBag");
    Image_FormBag->setGeometry(rect());
    Image_FormBag->setStretch(true);
    Image_TitleVs = make<ImageControl>(this, "Image_TitleVs");
    Image_TitleVs->setGeometry(0, 0, w, kTitleH);
    Image_TitleVs->setStretch(true);
    Label_Req = gmconsult::makeTitleLabel(this, "Label_Req", ctx, halldlg::kMaroon);
    Label_Req->setGeometry(14, 10, kLabelW, kTitleH - 20);
    Label_Acp = gmconsult::makeTitleLabel(this, "Label_Acp", ctx, halldlg::kBlue);
    Label_Acp->setGeometry(w - kLabelW - 14, 10, kLabelW, kTitleH - 20);
    Label_Acp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PageControl1 = make<QTabWidget>(this, "PageControl1");
    PageControl1->setGeometry(8, kTitleH + 6, w - 16, pageH);
    PageControl1->setFont(ctx.fonts.SFT_BIG.font);

    const gmconsult::AnswerButtons buttons = gmconsult::makeAnswerButtons(this, ctx, w - 14, client.height() - 46);
    Btn_Agree = buttons.agree;
    Btn_Edit = buttons.edit;
    Btn_Cancel = buttons.cancel;
    connect(Btn_Agree, &TKXImgGdiBitBtn::OnClick, this, &TKXGmConsultDlgBase::Btn_AgreeClick);
    connect(Btn_Edit, &TKXImgGdiBitBtn::OnClick, this, &TKXGmConsultDlgBase::Btn_EditClick);
    connect(Btn_Cancel, &TKXImgGdiBitBtn::OnClick, this, &TKXGmConsultDlgBase::Btn_CancelClick);
    // Must come last, because it uses Btn_Agree and Btn_Edit.
    set_FirstShow(true);
}

void TKXGmConsultDlgBase::set_FirstShow(bool isfirst) {
    Is_FirstShow = isfirst;
    // Only a new proposal resets this flag; switching to an answer keeps its value.
    if (isfirst) Is_SetRule = false;
    gmconsult::setAgreeCaption(Btn_Agree, ctx_, isfirst);
    Btn_Edit->hide();
}

void TKXGmConsultDlgBase::setPlayers(const QString& user_reqinfo, const QString& user_acpinfo) {
    Label_Req->setText(user_reqinfo);
    Label_Acp->setText(user_acpinfo);
}

void TKXGmConsultDlgBase::setPictures(const QImage& background, const QImage& title) {
    Image_FormBag->setPicture(background);
    // Moves the background beneath its siblings, or it would cover controls created before it.
    Image_FormBag->lower();
    Image_TitleVs->setPicture(title);
}

void TKXGmConsultDlgBase::Btn_AgreeClick() {
    // Must run before ruleUnchanged, which compares the rule just read with the one received.
    readCtrls();
    done(gmconsult::agreeResult(Is_FirstShow, ruleUnchanged()));
}

void TKXGmConsultDlgBase::Btn_EditClick() {
    readCtrls();
    done(gmconsult::kChanged);
}

// Escape ends here too, through reject, so the dialog reports kCancelled and not Qt's own rejected
// code.
void TKXGmConsultDlgBase::Btn_CancelClick() { done(gmconsult::kCancelled); }
