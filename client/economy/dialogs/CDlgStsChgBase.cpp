/*
 * Carries one use of an item from the OK button to the main window. A derived OK handler checks
 * its input and calls request, which asks the host to send and then closes; closeEvent passes the
 * host the dialog type and issel_ok. Cancel only closes, so the host then gets the false that
 * showEvent stored.
 */
#include "CDlgStsChgBase.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/HallDlgWidgets.h"

#include <QCloseEvent>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kButtonW = 110;
constexpr int kButtonH = 36;

}  // namespace

TDlgStsChgBase::TDlgStsChgBase(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgStsChgHost& host, const char* name,
                               QSize client, const char* title, qint32 stsid, qint32 dlgtp)
    : TKXDlgRpSkinIntface(ctx, boxes), sts_id(stsid), host_(host), dlgtp_(dlgtp) {
    halldlg::setUpDialog(*this, name, client, ctx.fonts.SFT_BIG.font, false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setS_FixedContextSkin(ctx);
    setS_Title(ctx.text(title));
    QWidget* base = Panel_SPF_ContBase;
    Img_PnlBk = halldlg::make<TKXPlainLabel>(base, "Img_PnlBk");
    Img_PnlBk->setGeometry(0, 0, client.width(), client.height());
    Img_PnlBk->setScaledContents(true);
    Img_PnlBk->lower();
    // The row ends 16 pixels above the bottom edge: a client height of 254 gives 254 - 36 - 16 =
    // 202, and the wait label starts at 172.
    const int buttonsY = client.height() - kButtonH - 16;
    SBtn_Ok = halldlg::makeButton(base, "SBtn_Ok", ctx.text("CAP_OK"), ctx);
    SBtn_Ok->setGeometry(client.width() / 2 - kButtonW - 20, buttonsY, kButtonW, kButtonH);
    SBtn_Cnl = halldlg::makeButton(base, "SBtn_Cnl", ctx.text("CAP_CANCEL"), ctx);
    SBtn_Cnl->setGeometry(client.width() / 2 + 20, buttonsY, kButtonW, kButtonH);
    connect(SBtn_Cnl, &TKXImgGdiBitBtn::OnClick, this, &TDlgStsChgBase::SBtn_CnlClick);
    Lbl_SysWait = halldlg::makeLabel(base, "Lbl_SysWait", QString());
    Lbl_SysWait->setGeometry(16, buttonsY - 30, client.width() - 32, 24);
}

QString TDlgStsChgBase::text(const char* key) const { return ctx().text(key); }

void TDlgStsChgBase::to_PaintInnerBkImg(bool) { Img_PnlBk->setPixmap(QPixmap::fromImage(S_SkinBakGdiBmp())); }

void TDlgStsChgBase::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    // Cleared at each show, or a dialog shown again would report the request of its previous use.
    issel_ok = false;
    if (is_FstShow) to_PaintInnerBkImg(false);
    is_FstShow = false;
}

void TDlgStsChgBase::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    // An ignored close event leaves the dialog open, so the host hears nothing of it.
    if (event->isAccepted()) host_.itemDialogClosed(dlgtp_, issel_ok);
}

void TDlgStsChgBase::request(const QString& upstr) {
    issel_ok = true;
    // A refusal by the host takes the flag back before close(), because closeEvent reads it there.
    if (!host_.dSnd_Sts_UsInf(sts_id, upstr)) issel_ok = false;
    close();
}
