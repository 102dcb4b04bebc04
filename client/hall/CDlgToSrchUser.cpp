/*
 * Lets the user type a nickname or an id and turns it into one request for that user's
 * information, sent through the host. The constructor builds and wires the controls, then
 * ini_AllCtrls sets the captions and lines up the rows. Showing the window repaints its background
 * and decides whether the choice between nickname and id is offered. A sent search leaves its
 * button disabled, which holds back a second request. Once a close is accepted, the main window is
 * told by a message.
 */
#include "CDlgToSrchUser.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "client/controls/CKXGoDrawUtil.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/controls/ImageControl.h"
#include "client/model/TKXGoUserInfo.h"
#include "TKXHallDlgHost.h"
#include "platform/WindowMessage.h"

using halldlg::make;

namespace {

constexpr int kClientW = 403;
constexpr int kClientH = 236;
// Splits the client area: the body takes rows 0 to 179, the bottom strip the remaining 236 - 180 =
// 56.
constexpr int kBottomTop = 180;
constexpr quint32 kMsgDropDialog = 2032;
constexpr qint32 kOpeMarkNormal = 1;

}  // namespace

TDlgToSrchUser::TDlgToSrchUser(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    halldlg::setUpDialog(*this, "TDlgToSrchUser", QSize(kClientW, kClientH), ctx.fonts.SFT_BIG.font, true);
    QWidget* base = Panel_SPF_ContBase;
    Img_BkBs = make<ImageControl>(base, "Img_BkBs");
    Img_BkBs->setGeometry(0, 0, kClientW, kBottomTop);
    Img_BkBtm = make<ImageControl>(base, "Img_BkBtm");
    Img_BkBtm->setGeometry(0, kBottomTop, kClientW, kClientH - kBottomTop);
    Lbl_Note = halldlg::makeLabel(base, "Lbl_Note", QString());
    Lbl_Note->setGeometry(20, 18, kClientW - 40, 24);
    RdBtn_UsNick = make<QRadioButton>(base, "RdBtn_UsNick");
    RdBtn_UsNick->setGeometry(24, 56, 18, 18);
    Lbl_UsNick = halldlg::makeClickLabel(base, "Lbl_UsNick", QString());
    RdBtn_UsId = make<QRadioButton>(base, "RdBtn_UsId");
    RdBtn_UsId->setGeometry(200, 56, 18, 18);
    Lbl_UsID = halldlg::makeClickLabel(base, "Lbl_UsID", QString());
    Edit_SData = make<QLineEdit>(base, "Edit_SData");
    Edit_SData->setGeometry(20, 100, 250, 32);
    Edit_SData->setAlignment(Qt::AlignCenter);
    Btn_ToSrCh = halldlg::makeButton(base, "Btn_ToSrCh", ctx.text("CAP_SEARCHBYNAME_BTN"), ctx);
    Btn_ToSrCh->setGeometry(280, 96, 104, 38);
    Btn_Close = halldlg::makeButton(base, "Btn_Close", ctx.text("CAP_CLOSE"), ctx);
    Btn_Close->setGeometry(kClientW - 120, kBottomTop + 12, 104, 32);
    TKXGoDrawUtil::set_IconBlock(Btn_Close, host_.RES_MIX().bmp_NO, host_.RES_MIX().bmp_NO, blGlyphLeft);
    connect(Btn_ToSrCh, &TKXImgGdiBitBtn::OnClick, this, &TDlgToSrchUser::Btn_ToSrChClick);
    connect(Btn_Close, &TKXImgGdiBitBtn::OnClick, this, &TDlgToSrchUser::Btn_CloseClick);
    connect(Lbl_UsNick, &TKXClickLabel::clicked, this, &TDlgToSrchUser::Lbl_UsNickClick);
    connect(Lbl_UsID, &TKXClickLabel::clicked, this, &TDlgToSrchUser::Lbl_UsIDClick);
    // Return runs the same handler as the button, even while the button is disabled, so the
    // handler has to check the enabled state itself.
    connect(Edit_SData, &QLineEdit::returnPressed, this, &TDlgToSrchUser::Btn_ToSrChClick);
    ini_AllCtrls();
}

void TDlgToSrchUser::ini_AllCtrls() {
    const TKXUiContext& c = ctx();
    setS_Title(c.text("CAP_SEARCHBYNAME"));
    QFont bold = c.fonts.SFT_BIG.font;
    const auto caption = [&](QLabel* label, const char* key) {
        label->setText(c.text(key));
        halldlg::setLabelStyle(label, bold, true, halldlg::kMaroon);
        // The labels were created with empty text, so they need a new size once the caption is
        // set.
        label->adjustSize();
    };
    caption(Lbl_Note, "CAP_SUSRNOTE");
    caption(Lbl_UsNick, "CAP_SUSRBYNICK");
    caption(Lbl_UsID, "CAP_SUSRBYID");
    // Sets just the horizontal place, 22 pixels right of the radio button; the centring calls
    // below settle the vertical one.
    Lbl_UsNick->move(RdBtn_UsNick->x() + 22, 0);
    Lbl_UsID->move(RdBtn_UsId->x() + 22, 0);
    TKXGoDrawUtil::set_CtrlTop_InCntr(RdBtn_UsNick, Lbl_UsNick, 0);
    RdBtn_UsId->move(RdBtn_UsId->x(), RdBtn_UsNick->y());
    TKXGoDrawUtil::set_CtrlTop_InCntr(RdBtn_UsId, Lbl_UsID, 0);
    TKXGoDrawUtil::set_CtrlTop_InCntr(Btn_ToSrCh, Edit_SData, 0);
    // Also decides the search for users who don't see the choice: with the nickname button
    // checked, they search by nickname.
    RdBtn_UsNick->setChecked(true);
    halldlg::setShown({RdBtn_UsNick, Lbl_UsNick, RdBtn_UsId, Lbl_UsID}, false);
}

void TDlgToSrchUser::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    to_PaintInnerBkImg(true);
    const TKXGoUserInfo* self = host_.USER_INFO();
    // Asked again at each show; without user information the choice stays hidden.
    halldlg::setShown({RdBtn_UsNick, Lbl_UsNick, RdBtn_UsId, Lbl_UsID}, self && self->ustype_IsZKCntMng());
}

void TDlgToSrchUser::to_PaintInnerBkImg(bool /*rpttsbtns*/) {
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_BkBs, 218, false);
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_BkBtm, 98, false);
    // The buttons redraw last, once both background pictures beneath them are in place.
    for (TKXImgGdiBitBtn* b : {Btn_ToSrCh, Btn_Close}) b->reDraw_BkChanged();
}

void TDlgToSrchUser::Lbl_UsNickClick() { RdBtn_UsNick->setChecked(true); }
void TDlgToSrchUser::Lbl_UsIDClick() { RdBtn_UsId->setChecked(true); }

void TDlgToSrchUser::Btn_ToSrChClick() {
    if (!Btn_ToSrCh->S_Enabled()) return;
    const QString text = Edit_SData->text().trimmed();
    if (text.isEmpty()) {
        host_.Show_KXFMsgDlg(ctx().text("CAP_SUSRNOTE"));
        return;
    }
    // The last argument is true for a search by id and false for one by nickname.
    host_.dotrs_ReqUserInfo(text, kOpeMarkNormal, !RdBtn_UsNick->isChecked());
    Btn_ToSrCh->setS_Enabled(false);
}

void TDlgToSrchUser::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    // Sent after the base class has had its say, because a refused close must not make the main
    // window drop a dialog that stays open.
    if (event->isAccepted()) platform::sendMessage(host_.ZKMForm(), kMsgDropDialog, kDialogKind, kDialogKind);
}
