#pragma once

// Asks for one short line of text (a lesson's name): at most a given number
// of characters can be typed; OK closes only with a text that is not blank.

#include "CXPanelSkinForm.h"

class ImageControl;
class QFrame;
class QLabel;
class QLineEdit;
class TKXImgGdiBitBtn;
struct TKXUiContext;

class TDlgStrInput final : public TXPanelSkinForm {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 20;

    explicit TDlgStrInput(const TKXUiContext& ctx);

    // The text of the last OK, trimmed; empty before one.
    QString str_ipt;
    ImageControl* Img_BkBs = nullptr;
    ImageControl* Img_BkBtm = nullptr;
    QLabel* Lbl_Note = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Lbl_IptCap = nullptr;
    QLineEdit* Edt_Str = nullptr;
    TKXImgGdiBitBtn* Btn_OK = nullptr;

    // Takes the trimmed text; closes with result 1 unless it is empty.
    void Btn_OKClick();

protected:
    void showEvent(QShowEvent* event) override;
};
