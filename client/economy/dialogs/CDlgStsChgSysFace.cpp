/*
 * Shows the current face beside the new one and sends the id of the new one. Both pictures start
 * as the user's own face and new_fcid as its id, so OK does nothing until a different face is
 * taken. A click on the new picture or on the note below it runs the host's picker, and OK hands
 * the id to request of the base.
 */
#include "CDlgStsChgSysFace.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/TKXGoUserInfo.h"

#include <QEvent>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kClientW = 423;
constexpr int kClientH = 283;
constexpr int kFace = 80;
constexpr int kFaceY = 40;

}  // namespace

TDlgStsChgSysFace::TDlgStsChgSysFace(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgStsChgHost& host)
    : TDlgStsChgBase(ctx, boxes, host, "TDlgStsChgSysFace", {kClientW, kClientH}, "LGIN_USFC_SEL", kItem, kDlgFace) {
    Img_Fc_Ori = new ImageControl(Panel_SPF_ContBase);
    Lbl_Arrow = new TKXPlainLabel(Panel_SPF_ContBase);
    Img_Fc_New = new ImageControl(Panel_SPF_ContBase);
    Lbl_Note = new TKXClickLabel(Panel_SPF_ContBase);
    Img_Fc_Ori->setObjectName(QStringLiteral("Img_Fc_Ori"));
    Lbl_Arrow->setObjectName(QStringLiteral("Lbl_Arrow"));
    Img_Fc_New->setObjectName(QStringLiteral("Img_Fc_New"));
    Lbl_Note->setObjectName(QStringLiteral("Lbl_Note"));
    const int left = 60;
    // Mirrors the left margin: 423 - 60 - 80 = 283. The arrow is centred in the gap from 140 to
    // 283, so one 63 pixels wide starts at (60 + 80 + 283 - 63) / 2 = 180.
    const int right = kClientW - 60 - kFace;
    Img_Fc_Ori->setGeometry(left, kFaceY, kFace, kFace);
    Img_Fc_New->setGeometry(right, kFaceY, kFace, kFace);
    Img_Fc_Ori->setStretch(true);
    Img_Fc_New->setStretch(true);
    Img_Fc_New->setCursor(Qt::PointingHandCursor);
    Img_Fc_New->installEventFilter(this);
    const KXFont arrow = TKXGoDrawUtil::get_SuperBigNumFont(ctx.fonts);
    halldlg::setLabelStyle(Lbl_Arrow, arrow.font, true, halldlg::kMaroon);
    Lbl_Arrow->setText(QStringLiteral(" ==>>"));
    Lbl_Arrow->adjustSize();
    Lbl_Arrow->move((left + kFace + right - Lbl_Arrow->width()) / 2, kFaceY + (kFace - Lbl_Arrow->height()) / 2);
    Lbl_Note->setText(ctx.text("LGIN_USFC_SELCK"));
    halldlg::setLabelStyle(Lbl_Note, ctx.fonts.SFT_BIG.font, true, halldlg::kMaroon);
    Lbl_Note->adjustSize();
    Lbl_Note->setCursor(Qt::PointingHandCursor);
    Lbl_Note->move(right + (kFace - Lbl_Note->width()) / 2, kFaceY + kFace + 8);
    connect(Lbl_Note, &TKXClickLabel::clicked, this, &TDlgStsChgSysFace::do_SelNewFace);
    connect(SBtn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgStsChgSysFace::SBtn_OkClick);
    const TKXGoUserInfo* self = host.selfUser();
    new_fcid = self ? self->user_faceid : QString();
    const QImage face = host.facePicture(new_fcid);
    Img_Fc_Ori->setPicture(face);
    Img_Fc_New->setPicture(face);
}

bool TDlgStsChgSysFace::eventFilter(QObject* watched, QEvent* event) {
    // The base watches its title widgets before this dialog's controls exist.
    if (Img_Fc_New && watched == Img_Fc_New && event->type() == QEvent::MouseButtonRelease) {
        do_SelNewFace();
        // The release is used up here and doesn't reach the picture itself.
        return true;
    }
    return TDlgStsChgBase::eventFilter(watched, event);
}

void TDlgStsChgSysFace::do_SelNewFace() {
    // This dialog stays on top of other windows, so it is out of the way while the picker runs.
    // The show() at the end passes through showEvent again, which clears issel_ok.
    hide();
    const QString chosen = host_.chooseFace();
    const QImage face = chosen.isEmpty() ? QImage() : host_.facePicture(chosen);
    // No choice gives an empty id, and an id without a picture file gives a null image. Either way
    // the earlier picture and id both stay, so new_fcid matches what is displayed.
    if (!face.isNull()) {
        Img_Fc_New->setPicture(face);
        new_fcid = chosen;
    }
    show();
}

void TDlgStsChgSysFace::SBtn_OkClick() {
    const TKXGoUserInfo* self = host_.selfUser();
    if (new_fcid.isEmpty() || (self && new_fcid == self->user_faceid)) return;
    request(new_fcid);
}
