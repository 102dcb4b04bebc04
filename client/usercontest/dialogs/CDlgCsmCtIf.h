#pragma once

// The information dialog of a user-created contest: the base through which
// the contest area reaches the dialog of any kind, the pages the kinds share
// (basic information, funds, entrants, pairings) with registration and
// investment, and the reward detail windows.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"
#include "client/usercontest/TKXZKCsmCntListModel.h"

#include <array>
#include <memory>
#include <vector>

class TCsmRewardSheet;
class QAction;
class QBoxLayout;
class QCheckBox;
class QMenu;
class QTableView;

class QComboBox;
class QFrame;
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
    // False when nothing was sent; too little own money leaves the offer's
    // text in noMoney instead of showing a box.
    virtual bool doRgs(const QString& cntid, qint32 side, QString& noMoney) = 0;
    // side: the side number as text, or for kind 15 the backed entrant's nickname.
    virtual bool doIjt(const QString& cntid, const QString& side, qint64 amount, QString& noMoney) = 0;
    // Opens the page where money is bought.
    virtual void buyMoney() = 0;
    // Contest managers see the management page.
    virtual bool isManager() const = 0;
    virtual bool sendPreDel(const QString& cntid, const QString& reason) = 0;
    virtual bool sendDestroy(const QString& cntid) = 0;
    virtual bool sendMngURgs(const QString& cntid, qint32 side, const QStringList& nicks) = 0;
    // The numbers of the rooms that hold the games; false when the hall knows none.
    virtual bool roomsOf(const QStringList& gmids, QList<qint32>& rooms) const = 0;
    virtual bool sendRmDel(const QString& cntid, const QList<qint32>& rooms) = 0;
    // Ends the contest (kinds 13 and 15).
    virtual bool sendNmOver(const QString& cntid) = 0;
    // Kind 16: the own user is ready for his next game, or no longer.
    virtual bool sendGmRdy(const QString& cntid, bool isdordy) = 0;
    // Whether the own user plays a game of the contest now.
    virtual bool selfInCtGaming(const QString& cntid) const = 0;
    // Kind 16's managers: start or stop the games of the playing stage, set
    // the special game-time list (times joined by ";", empty clears it) and
    // the count setting.
    virtual bool sendGmActv(const QString& cntid, bool isdoactv) = 0;
    virtual bool sendSpcGtm(const QString& cntid, const QString& gtmlst) = 0;
    virtual bool sendSpcDws(const QString& cntid, qint32 dwcts) = 0;
    // Kind 13's managers: include the contest in the subsidy statistics
    // (mark 1), grant the subsidy (mark 2), or change the sides' group
    // limits (the validation state and the two group ids).
    virtual bool sendMngVd(const QString& cntid, qint32 opemark, const QList<qint32>& gpids) = 0;
    virtual QString errorText(qint32 errcode) const = 0;
    virtual int showModal(QDialog& dlg) = 0;
    // Shows the details of a registration restriction in its own window;
    // false when no window shows that kind of restriction.
    virtual bool showRgsLmt(const TKXZKCsmCntClrInfo& rec, const TKXZKCsmCntRgsRstnInfo& rstn) = 0;
    virtual void dialogClosed(qint32 dlgtp) = 0;
};

class TDlgCsmCtIfInterface : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    using TKXDlgRpSkinIntface::TKXDlgRpSkinIntface;
    // The list the export menu writes: 1 entrants, 3 current pairings, 4
    // history pairings, 5 investments; -1 none.
    qint32 dt_ope = -1;

    virtual void doRefresh_SelCnt() = 0;
    virtual void doRec_AppRgsCtOk() = 0;
    virtual void doRec_AppRgsCtErr(qint32 errcode) = 0;
    virtual void doRec_IjtCtOk(const QString& cntid, const QString& ivtusid, const QString& ivtusnick,
                               const QString& ivtcount, const QString& assigwin) = 0;
    virtual void doRec_IjtCtErr(const QString& cntid, qint32 errcode) = 0;
    virtual QString get_CsmCntSeqId() const = 0;
    virtual void doDel_CsmCtClrIf() = 0;
    virtual void doRec_Mng_CtPreDelOk(const QString& cntid, const QString& predelnote) = 0;
    virtual void doRec_Mng_CtPreDelErr(const QString& cntid, qint32 errcode) = 0;
    virtual void doRec_Mng_CtDestroyErr(const QString& cntid, qint32 errcode) = 0;
    virtual void doRec_Mng_RmDel(const QString& cntid, qint32 retcode) = 0;
    virtual void doRec_Mng_URgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                                   const QStringList& unklstfa) = 0;
    // Answers to ending the contest (kinds 13 and 15).
    virtual void doRec_Mng_NmOverOk(const QString& cntid) = 0;
    virtual void doRec_Mng_NmOverErr(const QString& cntid, qint32 errcode) = 0;
    // Kind 16: the answer to the own ready or cancel request.
    virtual void doRec_GmRdyOrCnl(bool isrdy, qint32 retcode) = 0;
    // Kind 16: the answers to starting or stopping the games and to the
    // special operations (mark 4 the game-time list, 5 the count setting).
    virtual void dRec_Cmc_PlgActvGm(bool isdordy, qint32 retcode) = 0;
    virtual void doRec_Mng_OpeOk(qint32 opemark, const QString& cntid, bool opbool) = 0;
    virtual void doRec_Mng_OpeErr(const QString& cntid, qint32 errcode) = 0;
    // Kind 13: the answers to the manager validation.
    virtual void doRec_Mng_CtVdOk(const QString& cntid) = 0;
    virtual void doRec_Mng_CtVdErr(const QString& cntid, qint32 errcode) = 0;
    // Shows the record (held by the contest area).
    virtual void to_ShowCntClrInfo(TKXZKCsmCntClrInfo* cntobj) = 0;
    // The contest's entrants, investments or pairings changed: the lists are
    // shown again when the dialog shows it, the rest left as it is.
    virtual void doUpd_ShownLists(const QString& cntid) = 0;
};

// What a kind shows on the shared pages: how a side is chosen for
// registration and for an investment, and where the pairings are listed.
struct TDlgCsmCtIfKind {
    enum class Rgs { Combo, Radio, None };
    // Chooser: two lists, each showing the side its chooser names; Fixed:
    // the lists of sides A and B; Winner: one list, the backed entrant named.
    enum class Ijt { Chooser, Fixed, Winner, None };
    // Split: current and history lists on one page; Pages: a page each;
    // Merged: one list of both on its own page; OnUsers: one list of both
    // on the entrant page.
    enum class Pairs { Split, Pages, Merged, OnUsers };
    qint32 kind;
    Rgs rgs;
    Ijt ijt;
    Pairs pairs;
    bool pairButton;  // the pairing page has its page button
};
// The kind's entry; nullptr outside 11..16.
const TDlgCsmCtIfKind* csmCtIfKind(qint32 kind);

// One list view of a contest's rows with its caption, total and, for the
// pairings, the managers' select-all box and room deletion button.
struct TDlgCsmCtIfList {
    QLabel* caption = nullptr;
    QTableView* view = nullptr;
    TKXZKCsmCntListModel* model = nullptr;
    QLabel* sum = nullptr;
    QCheckBox* selAll = nullptr;
    TKXImgGdiBitBtn* delRoom = nullptr;
    qint32 rows() const;
};

// The pages every kind shows, laid out as its kind entry says.
class TDlgCsmCtIfPages : public TDlgCsmCtIfInterface {
    Q_OBJECT
public:
    TDlgCsmCtIfPages(qint32 kind, qint32 dlgtp, const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host);
    ~TDlgCsmCtIfPages() override;

    void to_PaintInnerBkImg(bool) override {}
    void doRefresh_SelCnt() override;
    void doRec_AppRgsCtOk() override;
    void doRec_AppRgsCtErr(qint32 errcode) override;
    void doRec_IjtCtOk(const QString& cntid, const QString& ivtusid, const QString& ivtusnick, const QString& ivtcount,
                       const QString& assigwin) override;
    void doRec_IjtCtErr(const QString& cntid, qint32 errcode) override;
    QString get_CsmCntSeqId() const override { return cnt_seqid; }
    void doDel_CsmCtClrIf() override;
    void to_ShowCntClrInfo(TKXZKCsmCntClrInfo* cntobj) override;
    void doUpd_ShownLists(const QString& cntid) override;
    void doRec_Mng_CtPreDelOk(const QString& cntid, const QString& predelnote) override;
    void doRec_Mng_CtPreDelErr(const QString& cntid, qint32 errcode) override;
    void doRec_Mng_CtDestroyErr(const QString& cntid, qint32 errcode) override;
    void doRec_Mng_RmDel(const QString& cntid, qint32 retcode) override;
    void doRec_Mng_NmOverOk(const QString& cntid) override;
    void doRec_Mng_NmOverErr(const QString& cntid, qint32 errcode) override;
    void doRec_GmRdyOrCnl(bool isrdy, qint32 retcode) override;
    void dRec_Cmc_PlgActvGm(bool isdordy, qint32 retcode) override;
    void doRec_Mng_OpeOk(qint32 opemark, const QString& cntid, bool opbool) override;
    void doRec_Mng_OpeErr(const QString& cntid, qint32 errcode) override;
    void doRec_Mng_CtVdOk(const QString& cntid) override;
    void doRec_Mng_CtVdErr(const QString& cntid, qint32 errcode) override;
    void doRec_Mng_URgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                           const QStringList& unklstfa) override;

    const TDlgCsmCtIfKind& kindOf() const { return kind_; }
    qint32 pageCount() const { return qint32(tsbtn_list.size()); }

    // ---- the management page
    void doMng_ShowMngPage(bool showrgs);
    void SBtn_CntPreDelClick();
    void SBtn_CntDestroyClick();
    void SBtn_GdbNmOverClick();
    void doSnd_Mng_URgsOpe();
    // Kind 16: reports the own user ready, or cancels it.
    void doSnd_GmRdyOrCnl();
    void LstVw_UsIf_RgsLstColumnClick(int column);
    // Kind 16: the entrant list's sort column (1 to 5) and direction.
    qint32 comp_sort = 2;
    bool comp_fq = true;
    // Kind 16's managers.
    void dSnd_Cmc_PlgActvGm(bool doact);
    void SBtn_GTm_OkClick();
    void SBtn_GTm_NoClick();
    void SBtn_PlgDwTnsClick();
    // Kind 13's managers.
    void SBtn_Mng_ToVdClick();
    void SBtn_Mng_VdOkClick();
    void SBtn_Mng_EdRgsClick();
    void to_SetMngVdBtns();
    void showGameTimesNote();
    void mngvd_setVdImg();
    // Deletion of the kept rooms of the ticked rows of the list.
    void doSnd_Mng_RmDel(TDlgCsmCtIfList& lstctrl);

    void sel_Page(qint32 index);
    void SBtn_BsIf_RgsClick();
    void SBtn_FdIf_IJtMnyClick();
    void SBtn_FdIf_RwdClrIfClick();
    void SBtn_BsIf_UsLmtClick(qint32 side);
    // The investments of side selidx (0 = A) in list i (0 or 1).
    void to_ShowJtMnyList_CbxSel(qint32 selidx, qint32 i);
    void reFresh_IjtInfo();

    // ---- exports: the button sets dt_ope and opens the menu
    void SBtn_DtOutClick(qint32 ope, QWidget* button);
    void MnuDt_ToTxtClick();
    void MnuDt_ToXlsClick();

    QString cnt_seqid;
    TKXZKCsmCntClrInfo* csmcnt_obj = nullptr;

    std::vector<TKXImgGdiBitBtn*> tsbtn_list;
    QLabel* Lbl_SysIf = nullptr;
    QStackedWidget* PgCtrl_All = nullptr;
    // Kind 16: shown over the locked content while a request is answered.
    QFrame* Pnl_WtInfoBase = nullptr;
    QLabel* Lbl_WtMsg = nullptr;
    QLineEdit* Edt_BsIf_CtNm = nullptr;
    QLabel* Img_ChsType = nullptr;  // the game's menu icon
    QLineEdit* Edt_BsIf_OwUser = nullptr;
    QLabel* Lbl_CntCrtTime = nullptr;
    QLabel* Lbl_FullScrNote = nullptr;
    QLabel* Lbl_GONoJudge = nullptr;
    QLabel* SLbl_SetOrder = nullptr;  // kind 14's group order
    QLineEdit* Edt_BsIf_CtRdCut = nullptr;
    // Kind 16: registration asks for personal details; the count setting.
    QLabel* Lbl_UsRgsAdIf = nullptr;
    QLabel* Lbl_DwTsNt = nullptr;
    QLabel* Lbl_GTmLstNt = nullptr;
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
    std::array<QRadioButton*, 2> RBtn_Rgs{};
    TKXImgGdiBitBtn* SBtn_BsIf_Rgs = nullptr;
    QLineEdit* Edt_FdIf_RgsFee = nullptr;
    QLineEdit* Edt_FdIf_OwFund = nullptr;
    QWidget* Pnl_TshBs_22 = nullptr;
    QLineEdit* Edt_FdIf_OwDtWin = nullptr;
    QLineEdit* Edt_FdIf_IJtMin = nullptr;
    QComboBox* Cbx_FdIf_IJtSet = nullptr;
    QLineEdit* Edt_FdIf_SelfDtWin = nullptr;
    TKXMoneyEdit* Edt_FdIf_IJtCut = nullptr;
    TKXImgGdiBitBtn* SBtn_FdIf_IJtMny = nullptr;
    TKXImgGdiBitBtn* SBtn_FdIf_RwdClrIf = nullptr;
    TKXImgGdiBitBtn* SBtn_FdIf_Bet = nullptr;  // no action; kinds 11 to 15
    QLabel* Lbl_FdIf_PmtIjt = nullptr;
    std::array<QComboBox*, 2> CBx_FdIf_IjtIfSet{};
    std::array<TDlgCsmCtIfList, 2> LstVw_FdIf_IjtIfSet{};
    std::array<TDlgCsmCtIfList, 4> LstVw_UsIf_RgsLst{};
    TDlgCsmCtIfList LstVw_VtbIf_Now;
    // The history pairings, or both in the kinds with one pairing list.
    TDlgCsmCtIfList LstVw_VtbIf_His;
    QLabel* Lbl_CtResult = nullptr;
    QMenu* PMnu_DtOut = nullptr;
    QAction* MnuDt_ToXls = nullptr;
    QAction* MnuDt_ToTxt = nullptr;
    TKXImgGdiBitBtn* SBtn_Lft_ToMng = nullptr;
    QTabWidget* PgCtrl_Mng = nullptr;
    QPlainTextEdit* Memo_CntPreDel = nullptr;
    TKXImgGdiBitBtn* SBtn_CntPreDel = nullptr;
    TKXImgGdiBitBtn* SBtn_CntDestroy = nullptr;
    TKXImgGdiBitBtn* SBtn_GdbNmOver = nullptr;
    QLineEdit* LbEdt_MaxNum = nullptr;
    QLabel* Lbl_MngVd = nullptr;
    QLabel* Img_MngVd = nullptr;             // kind 13, page 1
    TCsmRewardSheet* Sheet_RwdIf = nullptr;  // kind 16, page 2
    TKXImgGdiBitBtn* SBtn_Mng_ToVd = nullptr;
    TKXImgGdiBitBtn* SBtn_Mng_VdOk = nullptr;
    TKXImgGdiBitBtn* SBtn_Mng_EdRgs = nullptr;
    TKXImgGdiBitBtn* SBtn_GmStart = nullptr;
    TKXImgGdiBitBtn* SBtn_GmStop = nullptr;
    QPlainTextEdit* Memo_GTmList = nullptr;
    TKXImgGdiBitBtn* SBtn_GTm_Ok = nullptr;
    TKXImgGdiBitBtn* SBtn_GTm_No = nullptr;
    QLineEdit* Edt_PlgDwTns = nullptr;
    TKXImgGdiBitBtn* SBtn_PlgDwTns = nullptr;
    // Kind 16: the ready buttons of the basic and the entrant page.
    std::array<TKXImgGdiBitBtn*, 2> SBtn_BsIf_RdyGm{};
    QLineEdit* Edt_Cnt_SeqId = nullptr;
    QPlainTextEdit* Memo_MUsNkLst = nullptr;
    // Kind 11 registers one user at a time.
    QLineEdit* Edt_MngRgsUsNick = nullptr;
    std::array<QRadioButton*, 4> RBtn_MURgs{};
    TKXImgGdiBitBtn* SBtn_MngUsRgs = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ini_AllCtrls();
    QWidget* basePage();
    QWidget* fundPage();
    QWidget* userPage();
    QWidget* pairPage(bool now, bool his);
    QWidget* mngPage();
    QWidget* mngSpcPage();
    void showSpcState();
    // The special operations act for a shown contest and a contest manager.
    bool spcCanSend();
    TDlgCsmCtIfList newList(QWidget* parent, const char* name, TKXZKCsmCntListModel::Layout layout, int width);
    void addPairControls(QWidget* parent, QBoxLayout* into, TDlgCsmCtIfList& list);
    TKXImgGdiBitBtn* exportButton(QWidget* parent, const char* name, qint32 ope);
    void showBase();
    void showRegistration();
    void showFunds();
    void showLists();
    void showMngState();
    void showReadyState();
    bool mngCanSend();
    void setCtrlSk_Enb(bool enabled, const QString& status);
    void doSet_WaitPnlShowOrHid(bool doshow);
    void doDtOut(bool book);
    bool dtOutRecord(bool book, bool entrants);
    // The rows of a list as it shows them; the record is checked before the
    // rows with recordFirst, else after them.
    bool dtOutList(bool book, const TDlgCsmCtIfList& list, const QString& name, bool recordFirst = false);
    QString text(const char* key) const { return ctx().text(key); }
    qint32 sideCount() const;
    qint32 rgsSide() const;

    const TDlgCsmCtIfKind& kind_;
    const qint32 dlgtp_;
    TDlgCsmCtIfHost& host_;
    const std::unique_ptr<const TKXZKCsmCntEnv> env_;
    // The lists show this copy of the record, so that their rows stay valid
    // while the contest area changes its record.
    TKXZKCsmCntClrInfo shown_;
    bool isdo_cbxijtsh = true;
    bool is_doNmCtOver = false;
    bool closed_ = false;
};

// The information dialogs of each kind.
class TDlgCsmCtIFPsFanQi final : public TDlgCsmCtIfPages {
    Q_OBJECT
public:
    TDlgCsmCtIFPsFanQi(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host);
};
class TDlgCsmCtIFPsDbSetDt final : public TDlgCsmCtIfPages {
    Q_OBJECT
public:
    TDlgCsmCtIFPsDbSetDt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host);
};
class TDlgCsmCtIFGrpDbSetDt final : public TDlgCsmCtIfPages {
    Q_OBJECT
public:
    TDlgCsmCtIFGrpDbSetDt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host);
};
class TDlgCsmCtIFGrpPsCheg final : public TDlgCsmCtIfPages {
    Q_OBJECT
public:
    TDlgCsmCtIFGrpPsCheg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host);
};
class TDlgCsmCtIFPsItRdMt final : public TDlgCsmCtIfPages {
    Q_OBJECT
public:
    TDlgCsmCtIFPsItRdMt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host);
};
class TDlgCsmCtIFPlg final : public TDlgCsmCtIfPages {
    Q_OBJECT
public:
    TDlgCsmCtIFPlg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host);
};

// The special game-time list typed one time of day ("hh:mm") a line, joined
// by ";"; false with the message and the failing line's number (from 1) and
// text when a line is no time of day or there is none.
bool csmGTmListOf(const QStringList& lines, QString& joined, qint32& badline);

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
    TCsmRewardSheet* sheet_ = nullptr;
};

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
