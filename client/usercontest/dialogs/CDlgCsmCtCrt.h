#pragma once

// The creation wizard of a user-created contest: one frame for the six
// kinds (pages, checks, request), each kind a thin class over it that only
// names its variant.

#include "CsmCrtWizardLogic.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TKXLinesEdit;
class QFrame;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class TKXImgGdiBitBtn;
class TKXMoneyEdit;

// What a wizard needs of the main window and the contest area.
class TDlgCsmCtCrtHost {
public:
    virtual ~TDlgCsmCtCrtHost() = default;
    virtual TKXZKCsmCntEnv env() const = 0;
    // Whether a known contest has the name, with the clash's two texts.
    virtual bool nameTaken(const QString& name, QString& msg, QString& suggestion) const = 0;
    // Opens the limit dialog of the restriction's mark; on 1 the restriction
    // took the dialog's choice.
    virtual int showLimitDialog(qint32 kind, qint32 game, TKXZKCsmCntRgsRstnInfo& rstn) = 0;
    // Sends the create request and locks the hall until the answer.
    virtual bool sendCreate(const TKXZKCmCCreate& request) = 0;
    virtual void buyMoney() = 0;
    virtual void dialogClosed(qint32 dlgtp) = 0;
};

class TDlgCsmCtCrt : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    TDlgCsmCtCrt(qint32 kind, const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtCrtHost& host);
    ~TDlgCsmCtCrt() override;

    void to_PaintInnerBkImg(bool) override {}
    const CsmCrtKindTraits& traits() const { return t_; }
    qint32 opestep_idx = 1;
    TKXZKCsmCntRwdMng rwd_mng;
    // The number of stages accepted by the last pass of page 1 (kind 16).
    qint32 max_plgrnd = -1;

    // ---- events
    void Btn_NextClick();
    void Btn_PresClick();
    void Btn_CancelClick();
    void Cbx_FQ_RndTpChange();
    void cvd_UsLmt(qint32 side);
    void Btn_FQ_UsLmtClick(qint32 side);
    void CkBx_FQ_PJtMnyClick();
    void SBtn_RwdSetClick(qint32 which);
    void SBtn_PlgRwdSetClick();

    // The values as the controls hold them now.
    CsmCrtValues values() const;

    // ---- controls, by their names
    QStackedWidget* PgCtrl_All = nullptr;
    QLineEdit* Edt_FQ_CtNm = nullptr;
    QLabel* Lbl_CtNameSgs = nullptr;
    QComboBox* Cbx_FQ_RndTp = nullptr;
    QComboBox* Cbx_GO_Road = nullptr;
    QLineEdit* Edt_PrT_CtRdCut = nullptr;  // also the largest number of games of kind 13
    std::array<QLabel*, 4> Lbl_Set{};
    std::array<QLineEdit*, 4> Edt_FQ_Set{};
    std::array<QComboBox*, 4> Cbx_FQ_UsLmt{};
    std::array<TKXImgGdiBitBtn*, 4> Btn_FQ_UsLmt{};
    QRadioButton* Rbtn_GpOdRmd = nullptr;
    QRadioButton* Rbtn_GpOdForm = nullptr;
    QComboBox* Cbx_FQ_TmAll = nullptr;
    QComboBox* Cbx_FQ_TmStep = nullptr;
    QComboBox* Cbx_FQ_TmSnd = nullptr;
    QLabel* Lbl_FQ_TmStep = nullptr;
    QLabel* Lbl_FQ_TmSnd = nullptr;
    QComboBox* Cbx_FQ_SOffOpe = nullptr;
    QCheckBox* ChkBx_ChsFullScreen = nullptr;
    QCheckBox* ChkBx_GONoJudge = nullptr;
    QCheckBox* ChBox_UsRgsAdIf = nullptr;
    TKXLinesEdit* Mo_FQ_Note = nullptr;
    TKXMoneyEdit* Edt_FQ_SfMny = nullptr;
    TKXMoneyEdit* Edt_FQ_RgsMny = nullptr;
    QCheckBox* CkBx_FQ_PJtMny = nullptr;
    QWidget* Pnl_IjtBase = nullptr;
    TKXMoneyEdit* Edt_FQ_IJtMny = nullptr;
    QComboBox* Cbx_GpG_AsgWin = nullptr;
    std::array<QRadioButton*, 3> Rdn_FQ_DtWin{};  // A, B, none
    std::array<TKXMoneyEdit*, 4> Edt_RwdMny{};
    QRadioButton* Rbtn_RwdGp = nullptr;
    QRadioButton* Rbtn_RwdPs = nullptr;
    QFrame* Shp_RwdGp = nullptr;
    QFrame* Shp_RwdPs = nullptr;
    std::array<TKXMoneyEdit*, 2> Edt_RwdGp{};
    std::array<TKXMoneyEdit*, 2> Edt_RwdPs{};
    QComboBox* Cbx_RwdOrd = nullptr;
    TKXMoneyEdit* LbEdt_RwdOrd_Cut = nullptr;
    QLineEdit* LbEdt_RwdOrd = nullptr;
    TKXMoneyEdit* LbEdt_RwdCop = nullptr;
    TKXMoneyEdit* LbEdt_RwdDmd = nullptr;
    QCheckBox* ChkBox_RwSetAll = nullptr;
    QTreeWidget* LstVw_RwdPrew = nullptr;
    // Kind 16: the preview's caption and the note under it.
    QLabel* Lab_RwdPrew = nullptr;
    QLabel* Lab_RwdNote = nullptr;
    QLabel* Lab_RwdFbd = nullptr;
    TKXImgGdiBitBtn* Btn_Pres = nullptr;
    TKXImgGdiBitBtn* Btn_Next = nullptr;
    TKXImgGdiBitBtn* Btn_Cancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ini_AllCtrls();
    QWidget* iniPage1();
    QWidget* iniPage2();
    QWidget* iniRoundRewards();
    void do_GmChsTpSel();
    void set_OpeStep(qint32 step);
    bool chk_StpData_1();
    bool chk_StpData_2();
    void do_CreateCnt();
    void fillPreview();
    void showInfo(const QString& text);
    TKXMoneyEdit* moneyEdit(QWidget* parent, const char* name, const QString& value);
    qint32 sideCount() const;
    QString text(const char* key) const { return ctx().text(key); }

    const CsmCrtKindTraits& t_;
    TDlgCsmCtCrtHost& host_;
    const qint32 game_;
    std::array<TKXZKCsmCntRgsRstnInfo, 4> rgslmt_{};
    bool closed_ = false;
};

// The six kinds.
class TDlgCsmCtCrtFQ final : public TDlgCsmCtCrt {
public:
    TDlgCsmCtCrtFQ(const TKXUiContext& c, TKXQueryBoxes& b, TDlgCsmCtCrtHost& h) : TDlgCsmCtCrt(11, c, b, h) {}
};
class TDlgCsmCtCrtPdb final : public TDlgCsmCtCrt {
public:
    TDlgCsmCtCrtPdb(const TKXUiContext& c, TKXQueryBoxes& b, TDlgCsmCtCrtHost& h) : TDlgCsmCtCrt(12, c, b, h) {}
};
class TDlgCsmCtCrtGdb final : public TDlgCsmCtCrt {
public:
    TDlgCsmCtCrtGdb(const TKXUiContext& c, TKXQueryBoxes& b, TDlgCsmCtCrtHost& h) : TDlgCsmCtCrt(13, c, b, h) {}
};
class TDlgCsmCtCrtGpg final : public TDlgCsmCtCrt {
public:
    TDlgCsmCtCrtGpg(const TKXUiContext& c, TKXQueryBoxes& b, TDlgCsmCtCrtHost& h) : TDlgCsmCtCrt(14, c, b, h) {}
};
class TDlgCsmCtCrtPrT final : public TDlgCsmCtCrt {
public:
    TDlgCsmCtCrtPrT(const TKXUiContext& c, TKXQueryBoxes& b, TDlgCsmCtCrtHost& h) : TDlgCsmCtCrt(15, c, b, h) {}
};
class TDlgCsmCtCrtPlg final : public TDlgCsmCtCrt {
public:
    TDlgCsmCtCrtPlg(const TKXUiContext& c, TKXQueryBoxes& b, TDlgCsmCtCrtHost& h) : TDlgCsmCtCrt(16, c, b, h) {}
};

// The wizard of a kind (11 to 16); nullptr for another value.
std::unique_ptr<TDlgCsmCtCrt> newCsmCtCrt(qint32 kind, const TKXUiContext& ctx, TKXQueryBoxes& boxes,
                                          TDlgCsmCtCrtHost& host);
