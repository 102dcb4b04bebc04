#pragma once

#include <QDialog>

class ImageControl;
class QLabel;
class QLineEdit;
class TKXImgGdiBitBtn;
struct TKXUiContext;

// Asks for the password of a locked room; for a room with an entry fee it
// also offers to pay the fee instead. The caller shows it modally and reads
// Edit_Pwd: result 1 from OK (only with a password typed) or from the fee
// button, 2 from the close button.
class TDialogIptPwdToRm : public QDialog {
    Q_OBJECT
public:
    explicit TDialogIptPwdToRm(const TKXUiContext& ctx, QWidget* parent = nullptr);

    // Shows or hides the fee button; the window grows to hold it.
    void do_SetHasCsmFee(bool isvis);

    void Btn_OkClick();
    void Btn_CancelClick() { done(2); }
    void SBtn_BeCsmFeeClick() { done(1); }

    ImageControl* Image_FmBag;
    QLabel* Label_Pwd;
    QLineEdit* Edit_Pwd;
    TKXImgGdiBitBtn* Btn_Ok;
    TKXImgGdiBitBtn* Btn_Cancel;
    TKXImgGdiBitBtn* SBtn_BeCsmFee;

private:
    void ini_AllCtrls();

    const TKXUiContext& ctx_;
};
