/*
 * Shows a contest reminder with a message, a button and a check box whose caption is a separate
 * label. The constructor lays everything out once from the size of the content panel. Set_ShowMsg
 * fills in the text, and each show event refreshes the background and plays the wave if there is
 * one. Clicks on the label arrive through the event filter and toggle the box.
 */
#include "TDlgCntRemind.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/ImageControl.h"
#include "client/res/CKXGoSoundOutput.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 196;
constexpr int kMargin = 15;
constexpr int kLineSpace = 12;
constexpr QColor kMaroon{128, 0, 0};

}  // namespace

// The controls are created as children of Panel_SPF_ContBase, which the base class must have made
// by then. sound may be null and wave empty; showEvent tests both.
TDlgCntRemind::TDlgCntRemind(const TKXUiContext& ctx, TKXGoSoundOutput* sound, QByteArray wave)
    : TXPanelSkinForm(nullptr, ctx.compositing),
      Label_Info(new TKXWrdLabel(Panel_SPF_ContBase)),
      Btn_OK(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      ChkBx_NotRmd(new QCheckBox(Panel_SPF_ContBase)),
      Lbl_NotRmd(new TKXPlainLabel(Panel_SPF_ContBase)),
      Img_AllBk(new ImageControl(Panel_SPF_ContBase)),
      sound_(sound),
      wave_(std::move(wave)) {
    setObjectName(QStringLiteral("TDlgCntRemind"));
    const std::pair<QObject*, const char*> names[] = {{Label_Info, "Label_Info"},
                                                      {Btn_OK, "Btn_OK"},
                                                      {ChkBx_NotRmd, "ChkBx_NotRmd"},
                                                      {Lbl_NotRmd, "Lbl_NotRmd"},
                                                      {Img_AllBk, "Img_AllBk"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
    resize(kWidth, kHeight);
    setS_FixedContextSkin(ctx);
    to_ReAlign();

    // Every position below derives from these two values, so the resize, skin and re-align steps
    // come first.
    const int width = Panel_SPF_ContBase->width();
    const int height = Panel_SPF_ContBase->height();
    Img_AllBk->setGeometry(0, 0, width, height);
    Img_AllBk->setStretch(true);
    // The picture covers the whole panel and would hide any control beneath it in the stacking
    // order.
    Img_AllBk->lower();
    KXFont info = ctx.fonts.SFT_XBIG;
    info.color = 0x000080;  // maroon as 0x00BBGGRR
    Label_Info->setFont(info);
    Label_Info->setS_LineSpace(kLineSpace);
    Label_Info->setS_MaxLineWidth(width - 2 * kMargin);
    // The text ends at height - 55 and the button starts at height - 44, which leaves 11 between
    // them.
    Label_Info->setGeometry(kMargin, kMargin, width - 2 * kMargin, height - 70);

    Btn_OK->setGeometry(width - kMargin - 110, height - 44, 110, 32);
    TKXGoDrawUtil::set_GdiBtnSkin_Dark(Btn_OK, ctx.pictures, ctx.fonts.SFT_BIG, true);
    Btn_OK->setCaption(ctx.text("MENU_CMINROOM"));
    connect(Btn_OK, &TKXImgGdiBitBtn::OnClick, this, &TDlgCntRemind::Btn_OKClick);

    ChkBx_NotRmd->setChecked(false);
    ChkBx_NotRmd->adjustSize();
    // Centred on the button: a box 16 high beside the button's 32 moves down by 8.
    ChkBx_NotRmd->move(kMargin, Btn_OK->y() + (Btn_OK->height() - ChkBx_NotRmd->height()) / 2);
    Lbl_NotRmd->setFont(ctx.fonts.SFT_NORM.font);
    Lbl_NotRmd->setText(ctx.text("ZKCNT_MSG_SETCTSTRMDNOT"));
    Lbl_NotRmd->adjustSize();
    Lbl_NotRmd->move(ChkBx_NotRmd->x() + ChkBx_NotRmd->width() + 2,
                     ChkBx_NotRmd->y() + (ChkBx_NotRmd->height() - Lbl_NotRmd->height()) / 2);
    // Lets this window see the label's mouse events, which eventFilter turns into a click.
    Lbl_NotRmd->installEventFilter(this);
    controls::setColor(*Lbl_NotRmd, kMaroon);
}

// The same text serves as title and message; the four spaces indent only the first line of the
// message.
void TDlgCntRemind::Set_ShowMsg(const QString& text) {
    setS_Title(text);
    Label_Info->setCaption(QStringLiteral("    ") + text);
}

void TDlgCntRemind::Lbl_NotRmdClick() { ChkBx_NotRmd->setChecked(!ChkBx_NotRmd->isChecked()); }

// Runs at every show event, so a window that is hidden and shown again plays the wave again.
void TDlgCntRemind::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    Img_AllBk->setPicture(S_SkinBakGdiBmp());
    if (sound_ && !wave_.isEmpty()) sound_->play_Wave(wave_);
}

// Acts on the release, not the press, and returns true so that the label does not handle that
// event itself. Everything else goes on to the base class.
bool TDlgCntRemind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Lbl_NotRmd && event->type() == QEvent::MouseButtonRelease) {
        Lbl_NotRmdClick();
        return true;
    }
    return TXPanelSkinForm::eventFilter(watched, event);
}
