/*
 * Lets the user choose what kind of room to create and turns the choice into the c_ result fields.
 * There are two pages, one for ordinary users and one for managers; to_PaintInnerBkImg() picks the
 * page from the user's rights on each show, and to_CrtRmOK() later reads the page index to know
 * which controls count. The set_RBtnChk_ and do_ methods keep dependent controls in step with the
 * radio buttons and check boxes, and must be called by hand after a change made in code.
 * to_CrtRmOK() closes the dialog with 1 on valid input, otherwise it shows a message and leaves
 * the dialog open.
 */
#include "CDlgCrtNewRm.h"

#include "HallGameRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include "client/controls/CKXGoDrawUtil.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/model/CKXGoUtils.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/res/CKXLangUrlDic.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/controls/CXShapeGroup.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/controls/ImageControl.h"
#include "client/model/ModelValues.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "TKXHallDlgHost.h"
#include "platform/LanguageTexts.h"

using halldlg::make;
using halldlg::makeClickLabel;
using halldlg::makeLabel;

namespace {

constexpr int kClientW = 524;
constexpr int kClientH = 552;
constexpr int kBottomH = 60;
constexpr int kMessageChars = 60;
constexpr int kPageAlpha = 198;
// A web broadcast address needs more characters than this.
constexpr int kMinBroadcastUrl = 11;
constexpr int kRoomGame = 3;
constexpr int kRoomClass = 1;
constexpr int kRoomVirtualGame = 9;
constexpr int kRoomWebBroadcast = 24;

// An option: its box (radio or check) and its clickable caption, side by side.
template <class Box>
Box* option(QWidget* parent, const char* boxName, TKXClickLabel*& label, const char* labelName, const QString& caption,
            int x, int y) {
    // The box is 18 wide and the caption starts 22 to the right, which leaves a gap of 4. For x =
    // 30 the caption begins at 52. The caption is sized to its text first, because callers place
    // other controls by its edge.
    auto* box = make<Box>(parent, boxName);
    box->setGeometry(x, y, 18, 18);
    label = makeClickLabel(parent, labelName, caption);
    label->adjustSize();
    label->move(x + 22, y);
    TKXGoDrawUtil::set_CtrlTop_InCntr(box, label, 0);
    return box;
}

// A frame with its caption label centred on the frame's top edge.
TXShapeGroup* frame(QWidget* parent, const char* frameName, QLabel*& caption, const char* captionName,
                    const QRect& rect) {
    // The caption is made empty and unplaced. ini_AllCtrls() gives it its text and only then can
    // it be centred.
    auto* grp = make<TXShapeGroup>(parent, frameName);
    grp->setGeometry(rect);
    caption = makeLabel(parent, captionName, QString());
    return grp;
}

void centreCaption(QLabel* caption, const QWidget* frame) {
    // The width must fit the current text before the position is worked out. A caption 100 wide
    // and 20 high on a frame at (10, 14) of width 504 lands at x = 10 + 404 / 2 = 212 and y = 14 -
    // 10 = 4. Both widgets must share a parent, since the coordinates are relative to it.
    caption->adjustSize();
    caption->move(frame->x() + (frame->width() - caption->width()) / 2, frame->y() - caption->height() / 2);
    caption->raise();
}

void setXBigBold(QWidget* edit, const TKXUiContext& ctx) {
    // Works on a copy, so the font shared through the context does not turn bold.
    QFont f = ctx.fonts.SFT_XBIG.font;
    f.setBold(true);
    edit->setFont(f);
}

}  // namespace

TDlgCrtNewRm::TDlgCrtNewRm(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    halldlg::setUpDialog(*this, "TDlgCrtNewRm", QSize(kClientW, kClientH), ctx.fonts.SFT_BIG.font, false);

    QWidget* base = Panel_SPF_ContBase;
    NtBook = make<QStackedWidget>(base, "NtBook");
    NtBook->setGeometry(0, 0, kClientW, kClientH - kBottomH);
    // The pages are made without a parent; addWidget() makes the stack their owner.
    PgNorm = make<QWidget>(nullptr, "PgNorm");
    PgMnger = make<QWidget>(nullptr, "PgMnger");
    NtBook->addWidget(PgNorm);
    NtBook->addWidget(PgMnger);
    // The background pictures are created before the pages' other controls. Qt stacks later
    // siblings on top, so the pictures stay behind them.
    Img_PgNormBk = make<ImageControl>(PgNorm, "Img_PgNormBk");
    Img_PgMngerBk = make<ImageControl>(PgMnger, "Img_PgMngerBk");
    for (ImageControl* bk : {Img_PgNormBk, Img_PgMngerBk}) bk->setGeometry(0, 0, NtBook->width(), NtBook->height());

    Pnl_BtmBase = make<QWidget>(base, "Pnl_BtmBase");
    Pnl_BtmBase->setGeometry(0, kClientH - kBottomH, kClientW, kBottomH);
    Img_BtmBk = make<ImageControl>(Pnl_BtmBase, "Img_BtmBk");
    Img_BtmBk->setGeometry(0, 0, kClientW, kBottomH);
    Img_ChsType = make<ImageControl>(Pnl_BtmBase, "Img_ChsType");
    Img_ChsType->setGeometry(12, 6, 48, 48);
    Btn_Ok = halldlg::makeButton(Pnl_BtmBase, "Btn_Ok", ctx.text("CAP_OK"), ctx);
    Btn_Cancel = halldlg::makeButton(Pnl_BtmBase, "Btn_Cancel", ctx.text("CAP_CANCEL"), ctx);
    Btn_Ok->setGeometry(kClientW - 230, 14, 100, 32);
    Btn_Cancel->setGeometry(kClientW - 118, 14, 100, 32);
    connect(Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCrtNewRm::Btn_OkClick);
    connect(Btn_Cancel, &TKXImgGdiBitBtn::OnClick, this, &TDlgCrtNewRm::Btn_CancelClick);

    // Both pages must exist before the loop below, which finds only frames already created, and
    // before ini_AllCtrls(), which uses controls of both.
    buildNormPage();
    buildMngerPage();
    // The frames' captions are labels of their own.
    for (TXShapeGroup* grp : findChildren<TXShapeGroup*>())
        if (auto* own = grp->findChild<QLabel*>(QStringLiteral("Show_Label"))) own->hide();
    ini_AllCtrls();
}

void TDlgCrtNewRm::buildNormPage() {
    const TKXUiContext& c = ctx();
    QWidget* pg = PgNorm;
    // The room kind buttons all have the page as parent, and Qt makes radio buttons with one
    // parent exclusive. A button for another kind must be created on the same parent to join them.
    Grp_RmTp_1 = frame(pg, "Grp_RmTp_1", Lbl_RmTp_1, "Lbl_RmTp_1", QRect(10, 14, 504, 300));
    RdBtn_RmGm = option<QRadioButton>(pg, "RdBtn_RmGm", Lbl_CRm_Gm, "Lbl_CRm_Gm", c.text("CAP_RMNORMGM"), 30, 40);
    RdBtn_RmCls = option<QRadioButton>(pg, "RdBtn_RmCls", Lbl_CRm_Scl, "Lbl_CRm_Scl", c.text("CAP_RMSTUDY"), 30, 72);
    RdBtn_Boc_Vip =
        option<QRadioButton>(pg, "RdBtn_Boc_Vip", Lbl_CRm_Boc_Vip, "Lbl_CRm_Boc_Vip", c.text("VRGM_GMBOCRM2"), 30, 104);
    // The commentator's room on a chosen relay room: the broadcast rooms'
    // creation comes from this dialog, and no other control makes one.
    RdBtn_Boc_Cmt =
        option<QRadioButton>(pg, "RdBtn_Boc_Cmt", Lbl_CRm_Boc_Cmt, "Lbl_CRm_Boc_Cmt", c.text("ROOM_BOC"), 30, 134);
    Cbx_BocVRRm = make<QComboBox>(pg, "Cbx_BocVRRm");
    // Starts 12 to the right of the caption, whose width depends on the language.
    Cbx_BocVRRm->setGeometry(Lbl_CRm_Boc_Cmt->geometry().right() + 12, 129, 300, 28);
    Cbx_BocVRRm->setToolTip(c.text("CAP_RMBOCGM"));
    RdBtn_RmGm->setChecked(true);
    CkBox_Pwd = option<QCheckBox>(pg, "CkBox_Pwd", Lbl_CkPwd, "Lbl_CkPwd", c.text("CAP_RMNOTPMT"), 30, 160);
    Label_Pwd = makeLabel(pg, "Label_Pwd", c.text("CAP_PWD") + QStringLiteral(" : "));
    Label_Pwd->adjustSize();
    Label_Pwd->move(30, 200);
    Edit_Pwd = make<QLineEdit>(pg, "Edit_Pwd");
    // Placed after the label, which was sized to its translated text just above.
    Edit_Pwd->setGeometry(30 + Label_Pwd->width() + 4, 194, 120, 30);
    halldlg::setDigitsOnly(Edit_Pwd, 8);
    setXBigBold(Edit_Pwd, c);
    TKXGoDrawUtil::set_CtrlTop_InCntr(Edit_Pwd, Label_Pwd, 0);

    CkBox_IsSound = option<QCheckBox>(pg, "CkBox_IsSound", Lbl_SndScl, "Lbl_SndScl", c.text("CAP_STDYSOUND"), 210, 56);
    CkBox_IsSound->setChecked(true);
    halldlg::setLabelStyle(Lbl_SndScl, c.fonts.SFT_BIG.font, true, Qt::red);
    Lbl_SndScl->adjustSize();

    // The panel gathers the options that only a class room has, so they can be shown or hidden at
    // once. It also gives the two money buttons a parent of their own; directly on the page they
    // would be exclusive with the room kinds.
    Pnl_SclLmtBs = make<QWidget>(pg, "Pnl_SclLmtBs");
    Pnl_SclLmtBs->setGeometry(210, 89, 296, 210);
    QWidget* lmt = Pnl_SclLmtBs;
    Grp_SclLmtGrp = make<TXShapeGroup>(lmt, "Grp_SclLmtGrp");
    Grp_SclLmtGrp->setGeometry(0, 0, 296, 56);
    // The caption stays empty until ini_AllCtrls() fills in the name of the user's group.
    ChkBx_Scl_LmtGrp = option<QCheckBox>(lmt, "ChkBx_Scl_LmtGrp", Lbl_Scl_LmtGrp, "Lbl_Scl_LmtGrp", QString(), 10, 19);
    Grp_SclFee = make<TXShapeGroup>(lmt, "Grp_SclFee");
    Grp_SclFee->setGeometry(0, 66, 296, 130);
    ChkBx_Scl_Fee = option<QCheckBox>(lmt, "ChkBx_Scl_Fee", Lbl_Scl_Fee, "Lbl_Scl_Fee", c.text("MNY_CMPFCAP"), 10, 80);
    Rdb_Scl_Gold = option<QRadioButton>(lmt, "Rdb_Scl_Gold", Lbl_Scl_Gold, "Lbl_Scl_Gold",
                                        get_MnyKindCaption(kMoneyGold), 30, 112);
    Rdb_Scl_Copp = option<QRadioButton>(lmt, "Rdb_Scl_Copp", Lbl_Scl_Copp, "Lbl_Scl_Copp",
                                        get_MnyKindCaption(kMoneyCopper), 150, 112);
    Rdb_Scl_Gold->setChecked(true);
    Edt_Scl_Fee = make<TKXMoneyEdit>(lmt, "Edt_Scl_Fee");
    Edt_Scl_Fee->setGeometry(30, 146, 240, 32);
    halldlg::setDigitsOnly(Edt_Scl_Fee, 0, true);
    setXBigBold(Edt_Scl_Fee, c);
    controls::setColor(*Edt_Scl_Fee, Qt::red, QPalette::Text);
    Edt_Scl_Fee->setText(QStringLiteral("0"));
    // textEdited is emitted for typing but not for setText(), so an amount written by code does
    // not come back through this handler.
    connect(Edt_Scl_Fee, &QLineEdit::textEdited, this, [this] { TKXGoUtils::LbEdt_ValChange(Edt_Scl_Fee); });

    Grp_RmMsg_1 = frame(pg, "Grp_RmMsg_1", Lbl_RmMsg_1, "Lbl_RmMsg_1", QRect(10, 332, 504, 150));
    REdt_RmMsg_1 = make<TKXLinesEdit>(pg, "REdt_RmMsg_1");
    REdt_RmMsg_1->setGeometry(22, 350, 480, 120);

    // clicked is emitted for the user's clicks and not for setChecked(). Code that checks a button
    // has to refresh the dependent controls itself.
    connect(RdBtn_RmGm, &QRadioButton::clicked, this, &TDlgCrtNewRm::RdBtn_RmGmClick);
    connect(RdBtn_RmCls, &QRadioButton::clicked, this, &TDlgCrtNewRm::RdBtn_RmGmClick);
    connect(RdBtn_Boc_Vip, &QRadioButton::clicked, this, &TDlgCrtNewRm::RdBtn_Boc_VipClick);
    connect(RdBtn_Boc_Cmt, &QRadioButton::clicked, this, &TDlgCrtNewRm::RdBtn_Boc_CmtClick);
    connect(Lbl_CRm_Boc_Cmt, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_CRm_Boc_CmtClick);
    connect(CkBox_Pwd, &QCheckBox::clicked, this, &TDlgCrtNewRm::CkBox_PwdClick);
    connect(CkBox_IsSound, &QCheckBox::clicked, this, &TDlgCrtNewRm::CkBox_IsSoundClick);
    connect(ChkBx_Scl_Fee, &QCheckBox::clicked, this, &TDlgCrtNewRm::ChkBx_Scl_FeeClick);
    connect(ChkBx_Scl_LmtGrp, &QCheckBox::clicked, this, &TDlgCrtNewRm::ChkBx_Scl_LmtGrpClick);
    // The captions are separate widgets, so a click on one does not reach its box without these
    // connections.
    connect(Lbl_CRm_Gm, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_CRm_GmClick);
    connect(Lbl_CRm_Scl, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_CRm_SclClick);
    connect(Lbl_CRm_Boc_Vip, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_CRm_Boc_VipClick);
    connect(Lbl_CkPwd, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_CkPwdClick);
    connect(Lbl_SndScl, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_SndSclClick);
    connect(Lbl_Scl_Fee, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_Scl_FeeClick);
    connect(Lbl_Scl_LmtGrp, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_Scl_LmtGrpClick);
    connect(Lbl_Scl_Gold, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_Scl_GoldClick);
    connect(Lbl_Scl_Copp, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_Scl_CoppClick);
}

void TDlgCrtNewRm::buildMngerPage() {
    const TKXUiContext& c = ctx();
    QWidget* pg = PgMnger;
    Grp_RmTp_2 = frame(pg, "Grp_RmTp_2", Lbl_RmTp_2, "Lbl_RmTp_2", QRect(10, 14, 504, 300));
    // These two buttons form their own exclusive group, because their parent is the manager page.
    RdBtn_CRm_VrGm =
        option<QRadioButton>(pg, "RdBtn_CRm_VrGm", Lbl_CRm_VrGm, "Lbl_CRm_VrGm", c.text("CAP_RMBOCGM"), 30, 44);
    RdBtn_CRm_VrGm->setChecked(true);
    CkBox_PrGuess = option<QCheckBox>(pg, "CkBox_PrGuess", Lbl_PrGuess, "Lbl_PrGuess", c.text("ROOM_GSBCNT"), 60, 80);
    halldlg::setLabelStyle(Lbl_PrGuess, c.fonts.SFT_BIG.font, true, Qt::red);
    Lbl_PrGuess->adjustSize();
    RdBtn_CRm_NtBoc =
        option<QRadioButton>(pg, "RdBtn_CRm_NtBoc", Lbl_CRm_NtBoc, "Lbl_CRm_NtBoc", c.text("ROOM_NTBCCP"), 30, 130);
    Lbl_NtBcUrl = makeLabel(pg, "Lbl_NtBcUrl", c.text("ROOM_NTBCUR"));
    Lbl_NtBcUrl->adjustSize();
    Lbl_NtBcUrl->move(60, 168);
    // set_ChsType() may put a starting address here, which the user can change.
    Edt_NtBcUrl = make<QLineEdit>(pg, "Edt_NtBcUrl");
    Edt_NtBcUrl->setGeometry(60, 196, 430, 32);
    Edt_NtBcUrl->setAlignment(Qt::AlignCenter);
    setXBigBold(Edt_NtBcUrl, c);
    Grp_RmMsg_2 = frame(pg, "Grp_RmMsg_2", Lbl_RmMsg_2, "Lbl_RmMsg_2", QRect(10, 332, 504, 150));
    REdt_RmMsg_2 = make<TKXLinesEdit>(pg, "REdt_RmMsg_2");
    REdt_RmMsg_2->setGeometry(22, 350, 480, 120);

    connect(RdBtn_CRm_VrGm, &QRadioButton::clicked, this, &TDlgCrtNewRm::RdBtn_CRm_Boc_2Click);
    connect(RdBtn_CRm_NtBoc, &QRadioButton::clicked, this, &TDlgCrtNewRm::RdBtn_CRm_Boc_2Click);
    connect(Lbl_CRm_VrGm, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_CRm_VrGmClick);
    connect(Lbl_CRm_NtBoc, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_CRm_NtBocClick);
    connect(Lbl_PrGuess, &TKXClickLabel::clicked, this, &TDlgCrtNewRm::Lbl_PrGuessClick);
}

void TDlgCrtNewRm::ini_AllCtrls() {
    const TKXUiContext& c = ctx();
    for (TKXLinesEdit* edt : {REdt_RmMsg_1, REdt_RmMsg_2}) {
        edt->setMaxLength(kMessageChars);
        edt->setFont(c.fonts.SFT_BIG.font);
    }
    for (QLabel* cap : {Lbl_RmTp_1, Lbl_RmTp_2}) cap->setText(c.text("CAP_RMSELTYPE"));
    for (QLabel* cap : {Lbl_RmMsg_1, Lbl_RmMsg_2}) cap->setText(c.text("CAP_RMMSG"));
    Pnl_SclLmtBs->move(210, 89);
    // Hidden until set_RBtnChk_1() finds the class room chosen.
    Pnl_SclLmtBs->hide();

    const TKXGoUserInfo* self = host_.USER_INFO();
    // Without user data the dialog behaves as for a user outside any group.
    if (self && self->ustype_IsInZKGroup()) {
        Lbl_Scl_LmtGrp->setText(platform::fillPlaceholders(
            c.text("MNY_GRPONCM"),
            {QStringLiteral(" 【 ") + host_.get_GroupName(self->user_orgid) + QStringLiteral(" 】 ")}));
        Lbl_Scl_LmtGrp->adjustSize();
    } else {
        // Unchecked as well as hidden, because to_CrtRmOK() looks at the check mark and not at
        // visibility.
        ChkBx_Scl_LmtGrp->setChecked(false);
        halldlg::setShown({ChkBx_Scl_LmtGrp, Lbl_Scl_LmtGrp, Grp_SclLmtGrp}, false);
    }
    // Brings captions and dependent controls in line with the starting state of the boxes. With
    // the fee box unchecked, the money kind and the amount are disabled and the amount reads 0.
    do_SclGrpChk();
    do_SclFeeChk();

    // Items 0 and 1 are read from both lists, so each needs at least two entries. With fewer, no
    // icons are set.
    if (c.pictures.SBtnIcnList.size() > 1 && c.pictures.SBtnIcnAList.size() > 1) {
        TKXGoDrawUtil::set_IconBlock(Btn_Ok, c.pictures.SBtnIcnList[0], c.pictures.SBtnIcnAList[0], blGlyphLeft);
        TKXGoDrawUtil::set_IconBlock(Btn_Cancel, c.pictures.SBtnIcnList[1], c.pictures.SBtnIcnAList[1], blGlyphLeft);
    }
    // Comes after the texts are set, since centring depends on the width of each caption.
    centreCaption(Lbl_RmTp_1, Grp_RmTp_1);
    centreCaption(Lbl_RmTp_2, Grp_RmTp_2);
    centreCaption(Lbl_RmMsg_1, Grp_RmMsg_1);
    centreCaption(Lbl_RmMsg_2, Grp_RmMsg_2);

    // Both broadcast kinds are offered only to users of that type, and to nobody when there is no
    // user data. The game room is checked at the start, so hiding these leaves a visible choice.
    const bool boc = self && self->ustype_IsBocUser();
    halldlg::setShown({RdBtn_Boc_Vip, Lbl_CRm_Boc_Vip, RdBtn_Boc_Cmt, Lbl_CRm_Boc_Cmt}, boc);
}

// Replaces the whole list and skips null entries. The room number is stored as item data, and
// to_CrtRmOK() reads it from there instead of parsing the text. Qt selects the first item added to
// an empty box, so the current index stays -1 only when no room was added.
void TDlgCrtNewRm::set_VRRoomList(const QList<TKXGoRoomInfo*>& rooms) {
    Cbx_BocVRRm->clear();
    for (const TKXGoRoomInfo* room : rooms)
        if (room)
            Cbx_BocVRRm->addItem(QStringLiteral("%1  %2").arg(room->room_num).arg(room->room_msg), room->room_num);
}

void TDlgCrtNewRm::set_ChsType(int chstp) {
    setS_Title(ctx().text("CAP_CREATEROOM"));
    const TKXGoResourceMIX& res = host_.RES_MIX();
    const TKXLangUrlDic& urls = host_.URL_DIC();
    const HallGameRow& game = hallGameRow(chstp);
    Img_ChsType->setPicture(res.gamePictures[hallGameIndex(chstp)]);
    // A game without a notice address leaves the field as it is.
    if (game.noticeUrl) Edt_NtBcUrl->setText(urls.*game.noticeUrl);
    if (game.gameRoomsOnly) {
        halldlg::setShown({RdBtn_RmCls, Lbl_CRm_Scl, RdBtn_Boc_Vip, Lbl_CRm_Boc_Vip}, false);
        // A hidden button could otherwise stay checked and still decide the room kind in
        // to_CrtRmOK(). The dependent controls follow when the dialog is next painted, through
        // set_RBtnChk_1().
        RdBtn_RmGm->setChecked(true);
        // Nor a commentator's broadcast room.
        halldlg::setShown({RdBtn_Boc_Cmt, Lbl_CRm_Boc_Cmt}, false);
        if (RdBtn_Boc_Cmt->isChecked()) RdBtn_RmGm->setChecked(true);
    }
}

void TDlgCrtNewRm::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    // The page choice, captions and dependent controls are all refreshed here, so changes made
    // before the show, such as by set_ChsType(), take effect.
    to_PaintInnerBkImg(true);
}

void TDlgCrtNewRm::to_PaintInnerBkImg(bool /*rpttsbtns*/) {
    const TKXGoUserInfo* self = host_.USER_INFO();
    const bool manager = self && self->ustype_CanMnyZKCntRm();
    // Page 1 is the manager page. This index is what to_CrtRmOK() tests, so the pages must keep
    // the order in which the constructor added them.
    NtBook->setCurrentIndex(manager ? 1 : 0);
    ImageControl* pageBk = manager ? Img_PgMngerBk : Img_PgNormBk;
    // The page background comes first, because placeCaption() cuts its plates out of this picture.
    TKXGoDrawUtil::copy_BakImg(Image_Bak, pageBk, kPageAlpha, true);
    if (manager) {
        placeCaption(Lbl_RmTp_2, Grp_RmTp_2, pageBk);
        placeCaption(Lbl_RmMsg_2, Grp_RmMsg_2, pageBk);
    } else {
        // Lbl_RmMsg_1 is missing here on purpose of order: its text depends on the room kind, so
        // set_RBtnChk_1() sets the text and then places it.
        placeCaption(Lbl_RmTp_1, Grp_RmTp_1, pageBk);
    }
    if (manager)
        set_RBtnChk_2();
    else
        set_RBtnChk_1();
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_BtmBk, kPageAlpha, false);
    for (TKXImgGdiBitBtn* b : {Btn_Ok, Btn_Cancel}) {
        // The buttons get the freshly painted bottom strip as their background before they are
        // redrawn.
        b->setS_BKTimageCtrl(Img_BtmBk);
        b->reDraw_BkChanged();
    }
}

void TDlgCrtNewRm::placeCaption(QLabel* cap, const QWidget* frm, const ImageControl* pageBk) {
    centreCaption(cap, frm);
    // A plate cut from the page background hides the frame lines behind the caption.
    const QString plateName = QStringLiteral("Img_Plate_") + cap->objectName();
    // The plate is looked up by a name made from the caption's, so repeated paints reuse one plate
    // per caption and do not pile up widgets.
    auto* plate = cap->parentWidget()->findChild<ImageControl*>(plateName, Qt::FindDirectChildrenOnly);
    if (!plate) {
        plate = new ImageControl(cap->parentWidget());
        plate->setObjectName(plateName);
    }
    // The plate is 3 wider than the caption on each side: a caption at x = 212 of width 100 gets a
    // plate at 209 of width 106.
    plate->setGeometry(cap->x() - 3, cap->y(), cap->width() + 6, cap->height());
    plate->setPicture(controls::cutUnder(*pageBk, *plate));
    // The order of the two calls matters: the plate rises above the frame, then the caption above
    // the plate.
    plate->raise();
    cap->raise();
}

void TDlgCrtNewRm::set_RBtnChk_1() {
    // Hidden first and shown again below only for a class room, so every other kind ends up
    // without it.
    Pnl_SclLmtBs->hide();
    const bool virtualRoom = RdBtn_Boc_Vip->isChecked();
    const bool classRoom = RdBtn_RmCls->isChecked();
    Cbx_BocVRRm->setVisible(RdBtn_Boc_Cmt->isChecked());
    // A virtual room takes no password, and to_CrtRmOK() returns for that kind before it reads
    // these fields.
    halldlg::setShown({CkBox_Pwd, Lbl_CkPwd, Label_Pwd, Edit_Pwd}, !virtualRoom);
    Edit_Pwd->setEnabled(CkBox_Pwd->isChecked());
    CkBox_IsSound->setVisible(classRoom);
    Lbl_SndScl->setVisible(classRoom);
    if (classRoom) {
        Pnl_SclLmtBs->show();
        // Showing the panel is not enough: the fee controls inside it also depend on the sound
        // box.
        do_SclSndChk();
    }
    Lbl_RmMsg_1->setText(ctx().text(virtualRoom ? "VRGM_NAME" : "CAP_RMMSG"));
    // The new text has another width, so the caption and its plate are placed again.
    placeCaption(Lbl_RmMsg_1, Grp_RmMsg_1, Img_PgNormBk);
}

void TDlgCrtNewRm::set_RBtnChk_2() {
    // The page has just two kinds, so one button decides both: the guess option belongs to the
    // virtual game, the address to the web broadcast.
    const bool virtualRoom = RdBtn_CRm_VrGm->isChecked();
    CkBox_PrGuess->setVisible(virtualRoom);
    Lbl_PrGuess->setVisible(virtualRoom);
    Lbl_NtBcUrl->setVisible(!virtualRoom);
    Edt_NtBcUrl->setVisible(!virtualRoom);
}

void TDlgCrtNewRm::do_PwdChk() {
    const bool on = CkBox_Pwd->isChecked();
    Edit_Pwd->setEnabled(on);
    halldlg::setOptionLabelState(Lbl_CkPwd, on);
    Lbl_CkPwd->adjustSize();
    // Unchecking discards the typed password, so checking the box again starts from an empty
    // field.
    if (!on) Edit_Pwd->clear();
}

void TDlgCrtNewRm::do_SclSndChk() {
    // A fee can be asked only in a room with sound. Hiding leaves the fee box's check mark alone,
    // and to_CrtRmOK() therefore tests the sound flag as well.
    const bool on = CkBox_IsSound->isChecked();
    halldlg::setShown(
        {Grp_SclFee, ChkBx_Scl_Fee, Lbl_Scl_Fee, Rdb_Scl_Gold, Lbl_Scl_Gold, Rdb_Scl_Copp, Lbl_Scl_Copp, Edt_Scl_Fee},
        on);
}

void TDlgCrtNewRm::do_SclFeeChk() {
    const bool on = ChkBx_Scl_Fee->isChecked();
    halldlg::setEnabled({Rdb_Scl_Gold, Lbl_Scl_Gold, Rdb_Scl_Copp, Lbl_Scl_Copp, Edt_Scl_Fee}, on);
    halldlg::setOptionLabelState(Lbl_Scl_Fee, on);
    Lbl_Scl_Fee->adjustSize();
    // The amount is lost when the fee is switched off and has to be typed again.
    if (!on) Edt_Scl_Fee->setText(QStringLiteral("0"));
}

void TDlgCrtNewRm::do_SclGrpChk() {
    halldlg::setOptionLabelState(Lbl_Scl_LmtGrp, ChkBx_Scl_LmtGrp->isChecked());
    Lbl_Scl_LmtGrp->adjustSize();
}

namespace {

// A caption click checks its radio button when it is not yet checked.
bool checkRadio(QRadioButton* radio) {
    // Returns true only when the choice changed, so the callers refresh the dependent controls
    // just then. That call is needed because setChecked() does not emit clicked.
    if (radio->isChecked()) return false;
    radio->setChecked(true);
    return true;
}

}  // namespace

void TDlgCrtNewRm::Lbl_CRm_GmClick() {
    if (checkRadio(RdBtn_RmGm)) set_RBtnChk_1();
}
void TDlgCrtNewRm::Lbl_CRm_SclClick() {
    if (checkRadio(RdBtn_RmCls)) set_RBtnChk_1();
}
void TDlgCrtNewRm::Lbl_CRm_Boc_VipClick() {
    if (checkRadio(RdBtn_Boc_Vip)) set_RBtnChk_1();
}
void TDlgCrtNewRm::Lbl_CRm_Boc_CmtClick() {
    if (checkRadio(RdBtn_Boc_Cmt)) set_RBtnChk_1();
}
void TDlgCrtNewRm::Lbl_CRm_VrGmClick() {
    if (checkRadio(RdBtn_CRm_VrGm)) set_RBtnChk_2();
}
void TDlgCrtNewRm::Lbl_CRm_NtBocClick() {
    if (checkRadio(RdBtn_CRm_NtBoc)) set_RBtnChk_2();
}
void TDlgCrtNewRm::Lbl_CkPwdClick() {
    // toggle() does not emit clicked either, so the follow-up method is called directly here and
    // in the similar handlers below.
    CkBox_Pwd->toggle();
    do_PwdChk();
}
void TDlgCrtNewRm::Lbl_SndSclClick() {
    CkBox_IsSound->toggle();
    do_SclSndChk();
}
void TDlgCrtNewRm::Lbl_Scl_FeeClick() {
    ChkBx_Scl_Fee->toggle();
    do_SclFeeChk();
}
void TDlgCrtNewRm::Lbl_Scl_LmtGrpClick() {
    ChkBx_Scl_LmtGrp->toggle();
    do_SclGrpChk();
}
// No other control depends on this box, so there is nothing to refresh.
void TDlgCrtNewRm::Lbl_PrGuessClick() { CkBox_PrGuess->toggle(); }
void TDlgCrtNewRm::Lbl_Scl_GoldClick() { Rdb_Scl_Gold->setChecked(true); }
void TDlgCrtNewRm::Lbl_Scl_CoppClick() { Rdb_Scl_Copp->setChecked(true); }

// Does not close the dialog, so the user can correct the input and try again.
void TDlgCrtNewRm::refuse(const QString& text) { Show_NPMsgDlg(text, 20); }

void TDlgCrtNewRm::to_CrtRmOK() {
    // All results are reset first, since an earlier refused attempt may have left some of them
    // set.
    c_rmtp = 0;
    c_rmmsg.clear();
    c_islock = false;
    c_pwd.clear();
    c_issound = false;
    c_grpid = 0;
    c_mnytp = 0;
    c_mnyct = 0;
    c_isbcogs = false;
    c_rmnturl.clear();
    c_alrmnum = 0;
    bool filled = false;

    if (NtBook->currentIndex() == 1) {
        c_rmmsg = TKXGoUtils::get_RchEditLinesString(REdt_RmMsg_2, filled);
        if (RdBtn_CRm_NtBoc->isChecked()) {
            c_rmtp = kRoomWebBroadcast;
            c_rmnturl = Edt_NtBcUrl->text().trimmed();
            // The trimmed address is compared by length alone: 11 characters are refused, 12 pass.
            if (c_rmnturl.size() > kMinBroadcastUrl)
                done(1);
            else
                refuse(ctx().text("ROOM_NTURLC"));
        } else {
            // The same room kind as the virtual room of the ordinary page, but here a message is
            // not required and the guess option may be set.
            c_rmtp = kRoomVirtualGame;
            c_isbcogs = CkBox_PrGuess->isChecked();
            done(1);
        }
        return;
    }

    if (RdBtn_Boc_Vip->isChecked()) {
        c_rmmsg = TKXGoUtils::get_RchEditLinesString(REdt_RmMsg_1, filled);
        // For this kind the message field holds the room's name, so it may not be empty. The
        // refusal quotes the caption, which set_RBtnChk_1() has switched to the name text.
        if (!c_rmmsg.isEmpty()) {
            c_rmtp = kRoomVirtualGame;
            done(1);
        } else {
            refuse(platform::fillPlaceholders(ctx().text("MSG_DATAEP_ERRIPT"),
                                              {QStringLiteral("【 ") + Lbl_RmMsg_1->text() + QStringLiteral(" 】")}));
        }
        return;
    }

    // From here on the kinds that can have a password are handled: broadcast, game and class
    // rooms.
    c_pwd = Edit_Pwd->text().trimmed();
    if (CkBox_Pwd->isChecked() && c_pwd.isEmpty()) {
        refuse(ctx().text("MSG_PWDRMIPT"));
        return;
    }
    c_islock = CkBox_Pwd->isChecked() && !c_pwd.isEmpty();
    // A password without its check mark is dropped, so c_pwd is filled only when c_islock is true.
    if (!c_islock) c_pwd.clear();
    c_rmmsg = TKXGoUtils::get_RchEditLinesString(REdt_RmMsg_1, filled);
    if (RdBtn_Boc_Cmt->isChecked()) {
        // The relay room to comment must be chosen.
        if (Cbx_BocVRRm->currentIndex() < 0) {
            refuse(platform::fillPlaceholders(
                ctx().text("MSG_DATAEP_ERRIPT"),
                {QStringLiteral("【 ") + ctx().text("CAP_RMBOCGM") + QStringLiteral(" 】")}));
            return;
        }
        c_rmtp = kRoomBroadcast;
        // The number of the relay room, as set_VRRoomList() stored it with the item.
        c_alrmnum = Cbx_BocVRRm->currentData().toInt();
        done(1);
        return;
    }
    // Whatever is neither a virtual, a commentator's nor a class room becomes a game room, so the
    // class room code below needs no further test.
    if (!RdBtn_RmCls->isChecked()) {
        c_rmtp = kRoomGame;
        done(1);
        return;
    }
    c_rmtp = kRoomClass;
    c_issound = CkBox_IsSound->isChecked();
    const TKXGoUserInfo* self = host_.USER_INFO();
    // c_grpid stays 0, meaning no limit to a group, unless the box is checked and the user's group
    // id is at least kFirstGroupId.
    if (ChkBx_Scl_LmtGrp->isChecked() && self && self->user_orgid >= kFirstGroupId) c_grpid = self->user_orgid;
    if (ChkBx_Scl_Fee->isChecked() && c_issound) {
        const std::optional<qint32> amount =
            platform::model::parseDecimalInt32(QString(Edt_Scl_Fee->text()).remove(u','));
        if (!amount) {
            refuse(ctx().text("MNY_MNYINPUTERROR"));
            return;
        }
        // A checked fee of 0 creates the room without a fee, with no money kind set.
        if (*amount <= 0) {
            c_mnytp = 0;
            c_mnyct = 0;
            done(1);
            return;
        }
        c_mnyct = *amount;
        c_mnytp = Rdb_Scl_Gold->isChecked() ? kMoneyGold : kMoneyCopper;
        QString note;
        // Only a result of 1 accepts the fee. Any other result keeps the dialog open and shows the
        // text returned in note.
        if (get_MnyFeeNote(c_mnytp, c_mnyct, note) == 1)
            done(1);
        else
            refuse(note);
        return;
    }
    // A class room without a fee, either because the box is unchecked or because the room has no
    // sound.
    done(1);
}
