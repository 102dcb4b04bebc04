#include "CDlgMsgInput.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"

#include <QLabel>

namespace {

constexpr int kClientW = 420;
constexpr int kClientH = 210;
constexpr int kBottomH = 52;
constexpr int kInnerAlpha = 198;

}  // namespace

TDlgMsgInput::TDlgMsgInput(const TKXUiContext& ctx, TKXQueryBoxes& boxes, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent) {
    halldlg::setUpDialog(*this, "TDlgMsgInput", QSize(kClientW, kClientH), ctx.fonts.SFT_BIG.font, false);
    setS_Title(ctx.text("ROOM_UPDMSG"));

    QWidget* base = Panel_SPF_ContBase;
    Img_BkBs = halldlg::make<ImageControl>(base, "Img_BkBs");
    Img_BkBs->setGeometry(0, 0, kClientW, kClientH - kBottomH);
    Img_BkBtm = halldlg::make<ImageControl>(base, "Img_BkBtm");
    Img_BkBtm->setGeometry(0, kClientH - kBottomH, kClientW, kBottomH);

    Lbl_Note = halldlg::makeLabel(base, "Lbl_Note", ctx.text("CAP_RMMSG"));
    halldlg::setLabelStyle(Lbl_Note, ctx.fonts.SFT_BIG.font, true, Qt::black);
    Lbl_Note->setGeometry(14, 10, kClientW - 28, 26);

    REdt_RmMsg = halldlg::make<TKXLinesEdit>(base, "REdt_RmMsg");
    REdt_RmMsg->setMaxLength(kMaxChars);
    REdt_RmMsg->setFont(ctx.fonts.SFT_BIG.font);
    REdt_RmMsg->setGeometry(14, 40, kClientW - 28, kClientH - kBottomH - 50);

    SBtn_OK = halldlg::makeButton(base, "SBtn_OK", ctx.text("CAP_OK"), ctx);
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_OK, ctx.pictures, ctx.fonts.SFT_BIG, false);
    SBtn_OK->setCaption(ctx.text("CAP_OK"));
    if (!ctx.pictures.SBtnIcnList.isEmpty() && !ctx.pictures.SBtnIcnAList.isEmpty())
        TKXGoDrawUtil::set_IconBlock(SBtn_OK, ctx.pictures.SBtnIcnList[0], ctx.pictures.SBtnIcnAList[0], blGlyphLeft);
    SBtn_OK->setGeometry((kClientW - 110) / 2, kClientH - kBottomH + 10, 110, 32);
    connect(SBtn_OK, &TKXImgGdiBitBtn::OnClick, this, &TDlgMsgInput::SBtn_OKClick);
}

void TDlgMsgInput::set_OriMsg(const QString& orimsg) {
    rm_nmsg = orimsg;
    TKXGoUtils::put_StringsToRchEdit(orimsg, *REdt_RmMsg);
}

void TDlgMsgInput::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    to_PaintInnerBkImg(true);
}

void TDlgMsgInput::to_PaintInnerBkImg(bool /*rpttsbtns*/) {
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_BkBs, kInnerAlpha, true);
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_BkBtm, kInnerAlpha, false);
    SBtn_OK->setS_BKTimageCtrl(Img_BkBtm);
    SBtn_OK->reDraw_BkChanged();
}

void TDlgMsgInput::SBtn_OKClick() {
    bool isnostr = false;
    rm_nmsg = TKXGoUtils::get_RchEditLinesString(REdt_RmMsg, isnostr);
    done(1);
}
