#pragma once

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

class ImageControl;
class QLabel;
class QLineEdit;
class QRadioButton;
class TKXClickLabel;
class TKXHallDlgHost;
class TKXImgGdiBitBtn;

// The small window in which the user types a nickname (a contest manager
// also an id) to look a user up. It asks for the user's information and
// waits; the answer or the server's error acts on it from outside.
class TDlgToSrchUser : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // Kind of this dialog in the main window's dialog manager.
    static constexpr int kDialogKind = 101;

    TDlgToSrchUser(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent = nullptr);

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    void Btn_ToSrChClick();
    void Btn_CloseClick() { close(); }
    void Lbl_UsNickClick();
    void Lbl_UsIDClick();

    QLabel* Lbl_Note;
    QLineEdit* Edit_SData;
    TKXImgGdiBitBtn* Btn_ToSrCh;
    QRadioButton* RdBtn_UsNick;
    TKXClickLabel* Lbl_UsNick;
    QRadioButton* RdBtn_UsId;
    TKXClickLabel* Lbl_UsID;
    TKXImgGdiBitBtn* Btn_Close;
    ImageControl* Img_BkBs;
    ImageControl* Img_BkBtm;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ini_AllCtrls();

    TKXHallDlgHost& host_;
};
