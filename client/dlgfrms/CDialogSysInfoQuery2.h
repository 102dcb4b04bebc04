#pragma once

#include <QTimer>

#include "CXPanelSkinForm.h"
#include "TKXQueryBoxes.h"

class TKXImgGdiBitBtn;
class TKXWrdLabel;

// The skinned yes/no box: a wrapped text, OK and cancel buttons with icons,
// and a countdown that refuses the question when time runs out.
class TDialogSysInfoQuery2 : public TXPanelSkinForm {
    Q_OBJECT
public:
    explicit TDialogSysInfoQuery2(const TKXUiContext& ctx, QWidget* parent = nullptr);

    void set_ShowInfo(const QString& shifstr);
    void set_OkBtnCaption(const QString& okbtcap);
    void set_CancelBtnCaption(const QString& cancelbtcap);
    void set_OnlyShowQuitBtn(bool autosetcap);
    void set_ShowTime(int showtm);
    void to_PaintInnerBkImg();

    void Timer1Timer();
    void Btn_OKClick();
    void Btn_CancelClick();

    int Show_Time = 24;
    bool Auto_TM_Refuse = true;
    QString OKBtn_Caption, CanCelBtn_Caption;

    ImageControl* Img_AllBk;
    TKXWrdLabel* Label_Info;
    TKXImgGdiBitBtn* Btn_OK;
    TKXImgGdiBitBtn* Btn_Cancel;
    QTimer Timer1;

protected:
    // Sizes the box under a message labelHeight high and places the buttons;
    // boxes with more controls under the message override it.
    virtual void layoutBelowInfo(int labelHeight);
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    const TKXUiContext& ctx_;
};
