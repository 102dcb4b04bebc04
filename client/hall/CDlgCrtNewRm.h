#pragma once

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

class ImageControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class TKXClickLabel;
class TKXHallDlgHost;
class TKXImgGdiBitBtn;
class TKXGoRoomInfo;
class TKXLinesEdit;
class TKXMoneyEdit;
class TXShapeGroup;

// The modal dialog in which the user picks the kind of room to create and
// fills in its settings. It sends nothing: the hall reads the result fields
// after a modal result of 1 and sends the request.
class TDlgCrtNewRm : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    TDlgCrtNewRm(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent = nullptr);

    // The hall room type of a commentator's broadcast room.
    static constexpr qint32 kRoomBroadcast = 5;

    void set_ChsType(int chstp);
    // The relay rooms of the game a broadcast user may comment, as the hall lists them.
    void set_VRRoomList(const QList<TKXGoRoomInfo*>& rooms);
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    void to_CrtRmOK();
    void Btn_OkClick() { to_CrtRmOK(); }
    void Btn_CancelClick() { done(2); }

    void set_RBtnChk_1();
    void set_RBtnChk_2();
    void do_PwdChk();
    void do_SclSndChk();
    void do_SclFeeChk();
    void do_SclGrpChk();

    void RdBtn_RmGmClick() { set_RBtnChk_1(); }
    void RdBtn_Boc_VipClick() { set_RBtnChk_1(); }
    void RdBtn_Boc_CmtClick() { set_RBtnChk_1(); }
    void RdBtn_CRm_Boc_2Click() { set_RBtnChk_2(); }
    void CkBox_PwdClick() { do_PwdChk(); }
    void CkBox_IsSoundClick() { do_SclSndChk(); }
    void ChkBx_Scl_FeeClick() { do_SclFeeChk(); }
    void ChkBx_Scl_LmtGrpClick() { do_SclGrpChk(); }
    void Lbl_CRm_GmClick();
    void Lbl_CRm_SclClick();
    void Lbl_CRm_Boc_VipClick();
    void Lbl_CRm_Boc_CmtClick();
    void Lbl_CRm_VrGmClick();
    void Lbl_CRm_NtBocClick();
    void Lbl_CkPwdClick();
    void Lbl_SndSclClick();
    void Lbl_Scl_FeeClick();
    void Lbl_Scl_LmtGrpClick();
    void Lbl_PrGuessClick();
    void Lbl_Scl_GoldClick();
    void Lbl_Scl_CoppClick();

    // Result fields, valid after a modal result of 1.
    qint32 c_rmtp = 0;
    QString c_rmmsg;
    bool c_islock = false;
    QString c_pwd;
    bool c_issound = false;
    qint32 c_grpid = 0;
    qint32 c_mnytp = 0;
    qint32 c_mnyct = 0;
    bool c_isbcogs = false;
    QString c_rmnturl;
    qint32 c_alrmnum = 0;  // the relay room a commentator's broadcast room follows

    QStackedWidget* NtBook;
    QWidget* PgNorm;
    QWidget* PgMnger;
    ImageControl* Img_PgNormBk;
    ImageControl* Img_PgMngerBk;
    QWidget* Pnl_BtmBase;
    ImageControl* Img_BtmBk;
    ImageControl* Img_ChsType;
    TKXImgGdiBitBtn* Btn_Ok;
    TKXImgGdiBitBtn* Btn_Cancel;

    TXShapeGroup* Grp_RmTp_1;
    QLabel* Lbl_RmTp_1;
    TXShapeGroup* Grp_RmMsg_1;
    QLabel* Lbl_RmMsg_1;
    TKXLinesEdit* REdt_RmMsg_1;
    QRadioButton* RdBtn_RmGm;
    TKXClickLabel* Lbl_CRm_Gm;
    QRadioButton* RdBtn_RmCls;
    TKXClickLabel* Lbl_CRm_Scl;
    QRadioButton* RdBtn_Boc_Vip;
    TKXClickLabel* Lbl_CRm_Boc_Vip;
    // A commentator's broadcast room on the relay room chosen in Cbx_BocVRRm.
    QRadioButton* RdBtn_Boc_Cmt;
    TKXClickLabel* Lbl_CRm_Boc_Cmt;
    QComboBox* Cbx_BocVRRm;
    QCheckBox* CkBox_Pwd;
    TKXClickLabel* Lbl_CkPwd;
    QLabel* Label_Pwd;
    QLineEdit* Edit_Pwd;
    QCheckBox* CkBox_IsSound;
    TKXClickLabel* Lbl_SndScl;
    QWidget* Pnl_SclLmtBs;
    TXShapeGroup* Grp_SclLmtGrp;
    QCheckBox* ChkBx_Scl_LmtGrp;
    TKXClickLabel* Lbl_Scl_LmtGrp;
    TXShapeGroup* Grp_SclFee;
    QCheckBox* ChkBx_Scl_Fee;
    TKXClickLabel* Lbl_Scl_Fee;
    QRadioButton* Rdb_Scl_Gold;
    TKXClickLabel* Lbl_Scl_Gold;
    QRadioButton* Rdb_Scl_Copp;
    TKXClickLabel* Lbl_Scl_Copp;
    TKXMoneyEdit* Edt_Scl_Fee;

    TXShapeGroup* Grp_RmTp_2;
    QLabel* Lbl_RmTp_2;
    TXShapeGroup* Grp_RmMsg_2;
    QLabel* Lbl_RmMsg_2;
    TKXLinesEdit* REdt_RmMsg_2;
    QRadioButton* RdBtn_CRm_VrGm;
    TKXClickLabel* Lbl_CRm_VrGm;
    QCheckBox* CkBox_PrGuess;
    TKXClickLabel* Lbl_PrGuess;
    QRadioButton* RdBtn_CRm_NtBoc;
    TKXClickLabel* Lbl_CRm_NtBoc;
    QLabel* Lbl_NtBcUrl;
    QLineEdit* Edt_NtBcUrl;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ini_AllCtrls();
    void buildNormPage();
    void buildMngerPage();
    // Refuses the OK with an information box; the dialog stays open.
    void refuse(const QString& text);
    // Centres a frame caption on the frame's top edge over a plate of the page background.
    void placeCaption(QLabel* cap, const QWidget* frm, const ImageControl* pageBk);

    TKXHallDlgHost& host_;
};
