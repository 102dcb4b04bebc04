/*
 * Declares the dialog that shows one user-created contest and the windows that detail its rewards.
 * Control runs both ways through two abstract classes: the dialog asks for records, requests and
 * texts through TDlgCsmCtIfHost, while records and answers come back through TDlgCsmCtIfInterface,
 * whose callers need not know the kind. TDlgCsmCtIfPages implements that interface once for the
 * shared pages, and kind 14 derives from it. Two factory functions take the kind number and return
 * an owning pointer.
 */
#pragma once

// The information dialog of a user-created contest: the base through which
// the contest area reaches the dialog of any kind, the pages the kinds share
// (basic information, funds, entrants, pairings) with registration and
// investment, and the reward detail windows.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <array>
#include <memory>

// Forward declarations are enough because the classes below hold only pointers to these widgets.
// Code that calls a widget's members has to include its header itself.
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QStackedWidget;
class QTreeWidget;
class TKXImgGdiBitBtn;
class TKXMoneyEdit;

// What an information dialog needs of the main window and the contest area.
class TDlgCsmCtIfHost {
public:
    virtual ~TDlgCsmCtIfHost() = default;
    virtual TKXZKCsmCntEnv env() const = 0;
    // The held record of the contest, or none.
    virtual TKXZKCsmCntClrInfo* record(const QString& cntid) = 0;
    // The bool carries no reason for a failure; an error code reaches the dialog through
    // doRec_AppRgsCtErr. The side is a number here but a string in doIjt, so a value for one
    // cannot be passed on to the other unconverted.
    virtual bool doRgs(const QString& cntid, qint32 side) = 0;
    virtual bool doIjt(const QString& cntid, const QString& side, qint64 amount) = 0;
    virtual void refresh(const QString& cntid) = 0;
    // Contest managers see the management page.
    virtual bool isManager() const = 0;
    virtual bool sendPreDel(const QString& cntid, const QString& reason) = 0;
    virtual bool sendDestroy(const QString& cntid) = 0;
    virtual bool sendMngURgs(const QString& cntid, qint32 side, const QStringList& nicks) = 0;
    virtual QString errorText(qint32 errcode) const = 0;
    // Takes the dialog by reference, so ownership stays with the caller and the object has to live
    // until the call returns.
    virtual int showModal(QDialog& dlg) = 0;
    virtual void dialogClosed(qint32 dlgtp) = 0;
};

class TDlgCsmCtIfInterface : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    using TKXDlgRpSkinIntface::TKXDlgRpSkinIntface;
    qint32 dt_ope = -1;

    virtual void doRefresh_SelCnt() = 0;
    // Neither registration answer carries a contest id, unlike the investment and management
    // answers, so a receiver cannot tell from the arguments which contest is meant.
    virtual void doRec_AppRgsCtOk() = 0;
    virtual void doRec_AppRgsCtErr(qint32 errcode) = 0;
    virtual void doRec_IjtCtOk(const QString& cntid, const QString& ivtusid, const QString& ivtusnick,
                               const QString& ivtcount, const QString& assigwin) = 0;
    virtual void doRec_IjtCtErr(const QString& cntid, qint32 errcode) = 0;
    virtual QString get_CsmCntSeqId() const = 0;
    virtual void doDel_CsmCtClrIf() = 0;
    virtual void doRec_Mng_CtPreDelOk(const QString& cntid, const QString& predelnote) = 0;
    virtual void doRec_Mng_CtPreDelErr(const QString& cntid, qint32 errcode) = 0;
    // Only the failure of a destroy has a method here; this interface has no matching call for
    // success.
    virtual void doRec_Mng_CtDestroyErr(const QString& cntid, qint32 errcode) = 0;
    // One call reports the whole outcome, with an error code and two nick lists side by side,
    // where the other requests have separate Ok and Err methods.
    virtual void doRec_Mng_URgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                                   const QStringList& unklstfa) = 0;
    // Shows the record (held by the contest area).
    virtual void to_ShowCntClrInfo(TKXZKCsmCntClrInfo* cntobj) = 0;
};

// The pages every kind shows.
class TDlgCsmCtIfPages : public TDlgCsmCtIfInterface {
    Q_OBJECT
public:
    // kind and dlgtp are both qint32 and stand next to each other, so the compiler does not notice
    // when they are swapped. The host is kept as a reference and has to outlive the dialog.
    TDlgCsmCtIfPages(qint32 kind, qint32 dlgtp, const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host);
    ~TDlgCsmCtIfPages() override;

    // The empty body means that this hook paints nothing for the shared pages, nor for a kind
    // derived from them unless it overrides the hook again.
    void to_PaintInnerBkImg(bool) override {}
    void doRefresh_SelCnt() override;
    void doRec_AppRgsCtOk() override;
    void doRec_AppRgsCtErr(qint32 errcode) override;
    void doRec_IjtCtOk(const QString& cntid, const QString& ivtusid, const QString& ivtusnick,
                       const QString& ivtcount, const QString& assigwin) override;
    void doRec_IjtCtErr(const QString& cntid, qint32 errcode) override;
    QString get_CsmCntSeqId() const override { return cnt_seqid; }
    void doDel_CsmCtClrIf() override;
    void to_ShowCntClrInfo(TKXZKCsmCntClrInfo* cntobj) override;
    void doRec_Mng_CtPreDelOk(const QString& cntid, const QString& predelnote) override;
    void doRec_Mng_CtPreDelErr(const QString& cntid, qint32 errcode) override;
    void doRec_Mng_CtDestroyErr(const QString& cntid, qint32 errcode) override;
    void doRec_Mng_URgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                           const QStringList& unklstfa) override;

    // ---- the management page
    void doMng_ShowMngPage(bool showrgs);
    void SBtn_CntPreDelClick();
    void SBtn_CntDestroyClick();
    void doSnd_Mng_URgsOpe();

    void sel_Page(qint32 index);
    void SBtn_BsIf_RgsClick();
    void SBtn_FdIf_IJtMnyClick();
    void SBtn_FdIf_RwdClrIfClick();
    void SBtn_BsIf_UsLmtClick(qint32 side);

    QString cnt_seqid;
    // Borrowed from the contest area, not owned. It starts as null, so test it before use, and it
    // must not be followed once the contest area has dropped the record.
    TKXZKCsmCntClrInfo* csmcnt_obj = nullptr;

    // The braces set all four pointers to null; without them the array would hold indeterminate
    // values until the widgets are created. The other arrays below rely on the same.
    std::array<TKXImgGdiBitBtn*, 4> SBtn_Lft{};
    QLabel* Lbl_SysIf = nullptr;
    QStackedWidget* PgCtrl_All = nullptr;
    QLineEdit* Edt_BsIf_CtNm = nullptr;
    QLineEdit* Edt_BsIf_OwUser = nullptr;
    QLabel* Lbl_CntCrtTime = nullptr;
    std::array<QLineEdit*, 4> Edt_BsIf_Set{};
    std::array<QLineEdit*, 4> Edt_BsIf_UsLmt{};
    std::array<TKXImgGdiBitBtn*, 4> SBtn_BsIf_UsLmt{};
    QLineEdit* Edt_BsIf_TmAll = nullptr;
    QLineEdit* Edt_BsIf_TmStep = nullptr;
    QLineEdit* Edt_BsIf_TmSnd = nullptr;
    QLineEdit* Edt_BsIf_SOffOpe = nullptr;
    QPlainTextEdit* Memo_BsIf_Note = nullptr;
    QPlainTextEdit* Memo_BsIf_StgNote = nullptr;
    QLineEdit* Edt_BsIf_NowStage = nullptr;
    QComboBox* Cbx_BsIf_RgSet = nullptr;
    TKXImgGdiBitBtn* SBtn_BsIf_Rgs = nullptr;
    QLineEdit* Edt_FdIf_RgsFee = nullptr;
    QLineEdit* Edt_FdIf_OwFund = nullptr;
    QLineEdit* Edt_FdIf_IJtMin = nullptr;
    QTreeWidget* LstVw_FdIf_Ijt = nullptr;
    QComboBox* Cbx_FdIf_IJtSet = nullptr;
    TKXMoneyEdit* Edt_FdIf_IJtCut = nullptr;
    TKXImgGdiBitBtn* SBtn_FdIf_IJtMny = nullptr;
    TKXImgGdiBitBtn* SBtn_FdIf_RwdClrIf = nullptr;
    QLabel* Lbl_FdIf_PmtIjt = nullptr;
    QTreeWidget* LstVw_UsIf = nullptr;
    QTreeWidget* LstVw_VtbIf_Now = nullptr;
    TKXImgGdiBitBtn* SBtn_Lft_ToMng = nullptr;
    QTabWidget* PgCtrl_Mng = nullptr;
    QPlainTextEdit* Memo_CntPreDel = nullptr;
    TKXImgGdiBitBtn* SBtn_CntPreDel = nullptr;
    TKXImgGdiBitBtn* SBtn_CntDestroy = nullptr;
    QLineEdit* Edt_Cnt_SeqId = nullptr;
    QPlainTextEdit* Memo_MUsNkLst = nullptr;
    std::array<QRadioButton*, 4> RBtn_MURgs{};
    TKXImgGdiBitBtn* SBtn_MngUsRgs = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ini_AllCtrls();
    QWidget* basePage();
    QWidget* fundPage();
    QWidget* userPage();
    QWidget* pairPage();
    QWidget* mngPage();
    void showMngState();
    bool mngCanSend();
    void setCtrlSk_Enb(bool enabled, const QString& status);
    // Takes the key of a language text, not the text to be shown.
    QString text(const char* key) const { return ctx().text(key); }
    qint32 sideCount() const;

    // Constant for the life of the object, so a dialog cannot be switched to another kind; a
    // different kind needs a new dialog.
    const qint32 kind_;
    const qint32 dlgtp_;
    TDlgCsmCtIfHost& host_;
    bool closed_ = false;
};

// The dialog of kind 14; the other kinds show the shared pages.
class TDlgCsmCtIFGrpPsCheg final : public TDlgCsmCtIfPages {
public:
    // Takes neither kind nor dlgtp, so the constructor has to supply both to the base.
    TDlgCsmCtIFGrpPsCheg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host);
};

// The caller owns the result. Deleting it through the interface type works because QObject's
// destructor is virtual.
std::unique_ptr<TDlgCsmCtIfInterface> newCsmCtIf(qint32 kind, const TKXUiContext& ctx, TKXQueryBoxes& boxes,
                                                 TDlgCsmCtIfHost& host);

// The reward detail window of kinds 11 to 15.
class TDlgCmRwdIf : public TXPanelSkinForm {
    Q_OBJECT
public:
    TDlgCmRwdIf(qint32 kind, const TKXUiContext& ctx);
    // gpcut: the number of sides (kind 14).
    void set_RwdInfo(qint32 chstp, qint32 gpcut, const TKXZKCsmCntRwdMng* rwdmng);

    QLabel* Lab_RwdFbd = nullptr;
    QLabel* Lab_Gdb_RwdIsGp = nullptr;
    std::array<QLineEdit*, 4> Edt_RwdMny{};
    std::array<QLabel*, 4> Lbl_RwdMny{};
    QTreeWidget* LstVw_RwdPrew = nullptr;
    TKXImgGdiBitBtn* Btn_OK = nullptr;

private:
    // Fixed at construction, so one window serves one kind however often set_RwdInfo is called.
    const qint32 kind_;
    const platform::LanguageTexts* lang_ = nullptr;
};

// This class and the four after it differ only in the kind number they pass on, 11 to 15. They add
// no state, so a change to the layout or filling belongs in TDlgCmRwdIf.
class TDlgCmRwdIfFq final : public TDlgCmRwdIf {
public:
    explicit TDlgCmRwdIfFq(const TKXUiContext& c) : TDlgCmRwdIf(11, c) {}
};
class TDlgCmRwdIfPdb final : public TDlgCmRwdIf {
public:
    explicit TDlgCmRwdIfPdb(const TKXUiContext& c) : TDlgCmRwdIf(12, c) {}
};
class TDlgCmRwdIfGdp final : public TDlgCmRwdIf {
public:
    explicit TDlgCmRwdIfGdp(const TKXUiContext& c) : TDlgCmRwdIf(13, c) {}
};
class TDlgCmRwdIfGpg final : public TDlgCmRwdIf {
public:
    explicit TDlgCmRwdIfGpg(const TKXUiContext& c) : TDlgCmRwdIf(14, c) {}
};
class TDlgCmRwdIfPrt final : public TDlgCmRwdIf {
public:
    explicit TDlgCmRwdIfPrt(const TKXUiContext& c) : TDlgCmRwdIf(15, c) {}
};

// The reward window of a kind; nullptr for kind 16 and other values.
std::unique_ptr<TDlgCmRwdIf> newCmRwdIf(qint32 kind, const TKXUiContext& ctx);
