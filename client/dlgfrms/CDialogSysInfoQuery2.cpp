#include "CDialogSysInfoQuery2.h"

#include <QKeyEvent>
#include <QLabel>

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/ImageControl.h"

TDialogSysInfoQuery2::TDialogSysInfoQuery2(const TKXUiContext& ctx, QWidget* parent)
    : TXPanelSkinForm(parent, ctx.compositing),
      Img_AllBk(new ImageControl(Panel_SPF_ContBase)),
      Label_Info(new TKXWrdLabel(Panel_SPF_ContBase)),
      Btn_OK(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      Btn_Cancel(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      ctx_(ctx) {
    Img_AllBk->setObjectName(QStringLiteral("Img_AllBk"));
    Label_Info->setObjectName(QStringLiteral("Label_Info"));
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    resize(522, 246);
    to_ReAlign();  // a hidden window gets its resize event only when shown
    setS_FixedContextSkin(ctx);
    setS_Title(ctx.text("APP_TITLE"));

    Img_AllBk->setGeometry(0, 0, Panel_SPF_ContBase->width(), Panel_SPF_ContBase->height());
    Label_Info->move(12, 18);
    Label_Info->setFont(ctx.fonts.SFT_BIG);
    Label_Info->setS_LineSpace(12);
    Label_Info->setS_MaxLineWidth(Panel_SPF_ContBase->width() - 30);
    Label_Info->setS_BKTimageCtrl(Img_AllBk);
    KXFont btnFont = ctx.fonts.SFT_XBIG;
    btnFont.font.setBold(true);
    for (TKXImgGdiBitBtn* b : {Btn_OK, Btn_Cancel}) {
        b->resize(212, 38);
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx.pictures, btnFont, false);
        b->setS_Spacing(8);
    }
    Btn_OK->move(12, 156);
    Btn_Cancel->move(288, 156);
    OKBtn_Caption = ctx.text("GAME_AGREE");
    CanCelBtn_Caption = ctx.text("CAP_REFUSE");
    Btn_OK->setCaption(OKBtn_Caption);
    Btn_Cancel->setCaption(CanCelBtn_Caption);
    if (ctx.pictures.SBtnIcnList.size() > 1 && ctx.pictures.SBtnIcnAList.size() > 1) {
        TKXGoDrawUtil::set_IconBlock(Btn_OK, ctx.pictures.SBtnIcnList[0], ctx.pictures.SBtnIcnAList[0], blGlyphLeft);
        TKXGoDrawUtil::set_IconBlock(Btn_Cancel, ctx.pictures.SBtnIcnList[1], ctx.pictures.SBtnIcnAList[1],
                                     blGlyphLeft);
    }
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TDialogSysInfoQuery2::Timer1Timer);
    connect(Btn_OK, &TKXImgGdiBitBtn::OnClick, this, &TDialogSysInfoQuery2::Btn_OKClick);
    connect(Btn_Cancel, &TKXImgGdiBitBtn::OnClick, this, &TDialogSysInfoQuery2::Btn_CancelClick);
}

void TDialogSysInfoQuery2::set_ShowInfo(const QString& shifstr) {
    Label_Info->setCaption(QStringLiteral("    ") + shifstr);
    layoutBelowInfo(Label_Info->height());
    Btn_Cancel->move(Btn_Cancel->x(), Btn_OK->y());
    Img_AllBk->setGeometry(0, 0, Panel_SPF_ContBase->width(), Panel_SPF_ContBase->height());
    to_PaintInnerBkImg();
}

void TDialogSysInfoQuery2::layoutBelowInfo(int labelHeight) {
    resize(width(), labelHeight + 126);
    to_ReAlign();
    Btn_OK->move(Btn_OK->x(), labelHeight + 36);
}

void TDialogSysInfoQuery2::set_OkBtnCaption(const QString& okbtcap) {
    OKBtn_Caption = okbtcap;
    Btn_OK->setCaption(okbtcap);
}

void TDialogSysInfoQuery2::set_CancelBtnCaption(const QString& cancelbtcap) {
    CanCelBtn_Caption = cancelbtcap;
    Btn_Cancel->setCaption(cancelbtcap);
}

void TDialogSysInfoQuery2::set_OnlyShowQuitBtn(bool autosetcap) {
    Btn_Cancel->hide();
    Btn_OK->move((Panel_SPF_ContBase->width() - Btn_OK->width()) / 2, Btn_OK->y());
    if (autosetcap) set_OkBtnCaption(ctx_.text("CAP_OK"));
}

void TDialogSysInfoQuery2::set_ShowTime(int showtm) {
    Show_Time = showtm;
    if (showtm < 0) Auto_TM_Refuse = false;
}

void TDialogSysInfoQuery2::to_PaintInnerBkImg() { TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_AllBk, 208, true); }

void TDialogSysInfoQuery2::Timer1Timer() {
    --Show_Time;
    if (Show_Time < 0) {
        Timer1.stop();
        done(2);
        return;
    }
    TKXImgGdiBitBtn* shown = Btn_Cancel->isHidden() ? Btn_OK : Btn_Cancel;
    const QString& cap = Btn_Cancel->isHidden() ? OKBtn_Caption : CanCelBtn_Caption;
    shown->setCaption(cap + QStringLiteral(" (") + QString::number(Show_Time) + u')');
}

void TDialogSysInfoQuery2::Btn_OKClick() {
    Timer1.stop();
    done(1);
}

void TDialogSysInfoQuery2::Btn_CancelClick() {
    Timer1.stop();
    done(2);
}

void TDialogSysInfoQuery2::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    if (Auto_TM_Refuse) Timer1.start();
    to_PaintInnerBkImg();
}

void TDialogSysInfoQuery2::keyPressEvent(QKeyEvent* event) {
    // Enter neither confirms nor refuses; Esc refuses.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    if (event->key() == Qt::Key_Escape) {
        Btn_CancelClick();
        return;
    }
    TXPanelSkinForm::keyPressEvent(event);
}
