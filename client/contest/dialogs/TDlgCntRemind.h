#pragma once

// The small stay-on-top window that tells a player his contest game has
// started in a room he is not looking at: the message, a button into the
// room and a check box that switches these reminders off.

#include "client/dlgfrms/CXPanelSkinForm.h"

class ImageControl;
class QCheckBox;
class QLabel;
class TKXGoSoundOutput;
class TKXImgGdiBitBtn;
class TKXWrdLabel;

class TDlgCntRemind final : public TXPanelSkinForm {
    Q_OBJECT
public:
    // sound, when given, plays wave each time the window is shown.
    TDlgCntRemind(const TKXUiContext& ctx, TKXGoSoundOutput* sound, QByteArray wave);

    void Set_ShowMsg(const QString& text);
    void Btn_OKClick() { done(1); }
    void Lbl_NotRmdClick();

    TKXWrdLabel* Label_Info;
    TKXImgGdiBitBtn* Btn_OK;
    QCheckBox* ChkBx_NotRmd;
    QLabel* Lbl_NotRmd = nullptr;  // read by the event filter from the base on
    ImageControl* Img_AllBk;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKXGoSoundOutput* sound_;
    QByteArray wave_;
};
