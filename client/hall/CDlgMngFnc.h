#pragma once

#include <QTimer>

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class TKXClickLabel;
class TKXHallDlgHost;
class TKXImgGdiBitBtn;
class TKXLinesEdit;

// The managers' tool window: system notices, chat bans, keeping users off
// the service, and whether this manager takes users' calls. It sends through
// the general handler's manager senders and shows the server's answers.
class TDlgMngFnc : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    TDlgMngFnc(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent = nullptr);

    void to_PaintInnerBkImg(bool) override {}

    void ini_FbtMsg(const QString& usid);
    void ini_TickOff(const QString& usid);
    void dRec_OpRst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm);
    // The dialog's own information box: OK only, 20 seconds.
    void Show_KXFMsgDlg(const QString& showstr);

    void toSnd_SysNtMsg();
    void dSnd_FbtMsg();
    void dSnd_TickOff();
    void Btn_1Click() { toSnd_SysNtMsg(); }
    void Btn_AddUrlLInkClick();
    void ChkBx_CmRmClick();
    void Btn_FMsg_OkClick() { dSnd_FbtMsg(); }
    void Btn_Tick_OkClick() { dSnd_TickOff(); }
    void RBtn_FMsg_OKClick();
    void RBtn_FMsg_NOClick();
    void Lbl_FMsg_OKClick();
    void Lbl_FMsg_NOClick();
    void RBtn_Tick_OKClick();
    void RBtn_Tick_NOClick();
    void Lbl_Tick_OKClick();
    void Lbl_Tick_NOClick();
    void Rbtn_Set_RcMsgYesClick();
    void Rbtn_Set_RcMsgNoClick();
    void Tm_1Timer();

    // One ban or kick-off tab.
    struct OpeTab {
        QWidget* page = nullptr;
        QLineEdit* LbEdt_UsID = nullptr;
        QLineEdit* LbEdt_UsNick = nullptr;
        QLineEdit* LbEdt_OpTm = nullptr;
        QComboBox* CBx_Tm = nullptr;
        QRadioButton* RBtn_OK = nullptr;
        TKXClickLabel* Lbl_OK = nullptr;
        QRadioButton* RBtn_NO = nullptr;
        TKXClickLabel* Lbl_NO = nullptr;
        TKXImgGdiBitBtn* Btn_Ok = nullptr;
        QLabel* Lbl_Rst = nullptr;
    };

    QTabWidget* PageControl1;
    QWidget* TbSht_1;
    QWidget* PnlTb1_1;
    QWidget* PnlTb1_2;
    QCheckBox* ChkBx_CmRm;
    QLineEdit* LbEdt_RmNum;
    QRadioButton* RBtn_1;
    QRadioButton* RBtn_2;
    QLabel* Lbl_MsgCnt;
    TKXLinesEdit* Memo_MsgCnt;
    QLabel* Lbl_LinkCap;
    QLineEdit* Edt_Link;
    TKXImgGdiBitBtn* Btn_AddUrlLInk;
    TKXImgGdiBitBtn* Btn_1;
    OpeTab FMsg;  // TbSht_2: chat ban
    OpeTab Tick;  // TbSht_3: kick-off
    QWidget* TbSht_4;
    QGroupBox* SGrp_Set_RcMsg;
    QRadioButton* Rbtn_Set_RcMsgYes;
    QRadioButton* Rbtn_Set_RcMsgNo;
    QTimer Tm_1;

    // Shows the dialog the hot key hid as it was left: the opening's reset does not run.
    void showAgain();

protected:
    void showEvent(QShowEvent* event) override;

private:
    OpeTab buildOpeTab(const char* tab, const char* okKey, const char* noKey);
    void openOpeTab(OpeTab& tab, const QString& usid);
    void chooseApply(OpeTab& tab, bool apply);
    // Reads a ban or kick-off tab; false (after its box) when refused.
    bool readOpeTab(const OpeTab& tab, QString& usid, qint32& seconds, bool& apply);

    TKXQueryBoxes& boxes_;
    TKXHallDlgHost& host_;
    bool showingAgain_ = false;
};
