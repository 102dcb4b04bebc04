#pragma once

// The registration attached-information dialog: the personal details some
// user-created contests ask of every entrant (name, phone, identity-card
// number, school level, area, address). The results go with the
// registration request.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

class ImageControl;
class QComboBox;
class QLabel;
class QLineEdit;
class TKXImgGdiBitBtn;
class TKXWrdLabel;
class TZKCtRgsAtIfDic;

class TDlgCsmCtRgsAtcIf final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kShortMaxLength = 30;
    static constexpr int kAddressMaxLength = 200;

    TDlgCsmCtRgsAtcIf(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TZKCtRgsAtIfDic& dic,
                      QWidget* parent = nullptr);

    void to_PaintInnerBkImg(bool rpttsbtns) override;
    // The school-level box for game chstp (0 to 4); any other leaves it.
    void do_SetChsTp(qint32 chstp);
    void do_ReSetSkin();
    void CBx_ScLevChange(int index);
    void SBtn_OkClick();

    bool is_FstShow = true;
    qint32 now_chstp = -1;
    QWidget* prnt_dlg = nullptr;
    QString us_name;
    QString us_phone;
    QString us_ctid;
    QString us_sclev;
    QString us_area;
    QString us_address;

    ImageControl* Img_PnlBk = nullptr;
    TKXWrdLabel* SLbl_Note = nullptr;
    QLabel* Lbl_Name = nullptr;
    QLineEdit* Edt_Name = nullptr;
    QLabel* Lbl_Phone = nullptr;
    QLineEdit* Edt_Phone = nullptr;
    QLabel* Lbl_CtId = nullptr;
    QLineEdit* Edt_CtId = nullptr;
    QLabel* Lbl_ScLev = nullptr;
    QComboBox* CBx_ScLev = nullptr;
    QLabel* Lbl_Area = nullptr;
    QComboBox* CBx_Area = nullptr;
    QLabel* Lbl_Address = nullptr;
    QLineEdit* Edt_Address = nullptr;
    QLabel* Lbl_Nt1 = nullptr;
    QLabel* Lbl_Nt2 = nullptr;
    QLabel* Lbl_Nt3 = nullptr;
    QLabel* Lbl_Nt4 = nullptr;
    TKXImgGdiBitBtn* SBtn_Ok = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ini_AllCtrls();
    void ini_Texts();

    const TZKCtRgsAtIfDic& dic_;
};
