#pragma once

// The management dialog of the own user-created contests: the list of the
// contests the own user created and seven pages on the one shown (basic
// management, funds, registration list, pairing, games, scores, history).
// Every page reads the record the contest area holds and sends through the
// host; the contest area updates the record before it tells the dialog.

#include "client/contest/TKXZKContestInfo.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TDbListStrPkg.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"
#include "client/usercontest/TKXZKCsmCntListModel.h"
#include "client/usercontest/TKXZKCsmCntMngLogic.h"

#include <QPointer>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QAbstractItemModel;
class TKXLinesEdit;
class QRadioButton;
class QStackedWidget;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class TKXImgGdiBitBtn;
class TKXMoneyEdit;

// What the management dialog needs of the main window and the contest area.
class TCsmRewardSheet;

class TDlgCsmCntManageHost {
public:
    virtual ~TDlgCsmCntManageHost() = default;
    virtual TKXZKCsmCntEnv env() const = 0;
    // The contests the own user created, in the contest area's order.
    virtual std::vector<TKXZKContestInfo*> ownContests() = 0;
    virtual TKXZKContestInfo* baseInfo(const QString& cntid) = 0;
    // The contest was created by the own user (by id or nickname).
    virtual bool isOwn(const TKXZKContestInfo& contest) const = 0;
    virtual TKXZKCsmCntClrInfo* record(const QString& cntid) = 0;
    virtual bool isOnline(const QString& usid) const = 0;
    // The user is online and playing a game.
    virtual bool isPlaying(const QString& usid) const = 0;
    // The requests; false when nothing was sent.
    virtual bool sendDetail(const QString& cntid) = 0;
    virtual bool sendStageOpe(const QString& cntid, qint32 ope) = 0;
    virtual bool sendEndContest(const QString& cntid) = 0;
    virtual bool sendStageInfo(const QString& cntid, const QString& text) = 0;
    virtual bool sendAddIvt(const QString& cntid, const QString& amount, const QString& assign) = 0;
    virtual bool sendUpdIvt(const QString& cntid, const QString& assign, qint32 least) = 0;
    virtual bool sendRemoveEntrants(const QString& cntid, const QStringList& ids) = 0;
    virtual bool sendMoveEntrants(const QString& cntid, qint32 from, qint32 to, const QStringList& ids) = 0;
    virtual bool sendPairingList(const QString& cntid, qint32 mark, const std::vector<TDbListStrPkg>& table) = 0;
    virtual bool sendPairingOpe(const QString& cntid, qint32 ope, bool sysstart, const QString& note,
                                const QStringList& gameids) = 0;
    virtual bool sendGameTime(const QString& cntid, qint32 all, qint32 step, qint32 snd, qint32 count) = 0;
    virtual int showModal(QDialog& dlg) = 0;
    virtual void buyMoney() = 0;
};

class TDlgCsmCntManage final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    TDlgCsmCntManage(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCntManageHost& host);
    ~TDlgCsmCntManage() override;

    void to_PaintInnerBkImg(bool) override {}

    // ---- what the contest area calls
    // Lists the own contests again; called whenever the dialog is opened.
    void ini_AllSelfOwnCnt();
    void AddOneSelfCmcBaseIf(TKXZKContestInfo* cntobj);
    void addLstVw_CntInfo(TKXZKContestInfo* cntobj);
    // The next round began: the row is rewritten and a shown contest shown
    // again, since its lists point into the pairings that were replaced.
    void dRec_CmC_NextRound(const QString& cntid);
    void rec_OneCsmCntClrInfo(const TKXZKCsmCntClrInfo* cntobj);
    // The contest's record is gone: nothing of it is shown any longer.
    void dRec_OneCntDel(const QString& cntid);
    // The contest ended early: its pairings moved to its history.
    void dRec_CmC_PreDel(const QString& cntid);
    void reFresh_RgsUsList();
    void do_FreshRgsUsLst(const QString& cntid);
    void dNtRec_CmC_Ope(const QString& cntid);
    void dNtRec_CmC_OpeErr(qint32 errcode) { showError(errcode); }
    void dRec_GdpNmOverOk(const QString& cntid);
    void dRec_GdpNmOverErr(qint32 errcode) { showError(errcode); }
    void dRec_CmC_StgIfUpd(const QString& cntid, const QString& text);
    void dRec_CmC_StgIfUpd_Err(qint32 errcode) { showError(errcode); }
    void dRec_CmC_AddIvt(const QString& cntid);
    void dRec_CmC_AddIvtErr(qint32 errcode);
    void dRec_CmC_UpdIvt(const QString& cntid);
    void dRec_CmC_UpdIvtErr(qint32 errcode) { showError(errcode); }
    void dRec_CmC_RgsUsUpd(const QString& cntid);
    void dRec_CmC_RgsUsUpdErr(qint32 errcode) { showError(errcode); }
    void dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 mark);
    void dRec_CmC_CsVtbLstErr(qint32 errcode) { showError(errcode); }
    void dRec_CmC_VtbOpe(const QString& cntid, bool sysstart);
    void dRec_CmC_VtbOpeErr(qint32 errcode) { showError(errcode); }
    void dRec_CmC_GmTmUpd(const QString& cntid);
    void dRec_CmC_GmTmUpd_Err(qint32 errcode) { showError(errcode); }

    TKXZKContestInfo* get_NowSelCntObj() const { return sel_cntbsobj; }
    TKXZKCsmCntClrInfo* get_NowSelCntCsmObj() const;
    bool isWaiting() const;

    // ---- the frame
    void doSel_OneCnt(TKXZKContestInfo* cntobj);
    void sel_PageBtn(qint32 page);
    void doRefresh_SelCnt();
    void setPgCtrlAllEnb_SelCt();
    qint32 shownPage() const;

    // ---- basic and funds pages
    void dNtSnd_CmC_Ope(qint32 ope);
    void dSnd_GdpNmOver();
    void dSnd_CmC_StgIfUpd();
    void dSnd_CmC_AddIvt();
    void dSnd_CmC_UpdIvt();
    void CkBx_BsMng_PmtIjtMnyClick();
    void doSetBtn_CtMnyPg();

    // ---- registration, scores and history pages
    void doSel_RgsUsCbx();
    void doRgsUsLst_MvOut();
    void doRgsUsLst_MvIn();
    void dSnd_CmC_RgsUsUpd();
    void dSDlg_RgUsOpe();
    void doSel_OneGpUsr();

    // ---- pairing and games pages
    void dSnd_CmC_CsVtbLst();
    // The pairing dialog of the shown contest's kind, modal: 1 when a new
    // arrangement was sent, 2 when not, -1 for a kind without one; kind
    // 13's only to look at unless editable.
    int show_VtbMngDlg(bool editable = true);
    void dSnd_CmC_CsVtbLst_Gdb();
    void do_SelAllNorNowGmVtb();
    std::vector<const TKXZKCntUsVsTableInfo*> get_NowSelVtbInfo() const;
    void doOpeVtb_PreCrtGmRm();
    void doOpeVtb_DelCrtGmRm();
    void doOpeVtb_GmReady();
    void dSnd_CmC_GmTmUpd();

    // ---- exports: 1 registration list, 2 scores, 3 current pairings, 4 history
    void showExportMenu(qint32 ope);
    void doDtOut(qint32 ope, bool book);

    // Frame
    std::array<TKXImgGdiBitBtn*, usercontest::kMngPages> tsbtn_list{};
    TKXImgGdiBitBtn* SBtn_FreSh = nullptr;
    QWidget* Pnl_LftBase = nullptr;
    QLabel* Lbl_SfNoOwnCsmCt = nullptr;
    QTreeWidget* LstVw_SfCmc = nullptr;
    QStackedWidget* PgCtrl_All = nullptr;
    // Page 1
    TKXImgGdiBitBtn* SBtn_BsMng_RgsStop = nullptr;
    TKXImgGdiBitBtn* SBtn_BsMng_RgsCntn = nullptr;
    TKXImgGdiBitBtn* SBtn_BsMng_CtStart = nullptr;
    TKXImgGdiBitBtn* SBtn_BsMng_RvcCnt = nullptr;
    TKXImgGdiBitBtn* SBtn_GdbNmOver = nullptr;
    TKXLinesEdit* Memo_GmMng_VtbLst = nullptr;
    TKXImgGdiBitBtn* SBtn_GmMng_UpStgIf = nullptr;
    TKXImgGdiBitBtn* SBtn_BsMng_IjtHelp = nullptr;
    // Page 2
    QLineEdit* Edt_BsMng_SfIjt = nullptr;
    TKXMoneyEdit* Edt_BsMng_Addivt = nullptr;
    TKXImgGdiBitBtn* SBtn_BsMng_Addivt = nullptr;
    QCheckBox* CkBx_BsMng_PmtIjtMny = nullptr;
    QWidget* Pnl_BsMng_OthSdMny = nullptr;
    QLabel* Lbl_BsMng_SfDtWin = nullptr;
    QCheckBox* Chk_OwnSigWin = nullptr;
    QComboBox* Cbx_BsMng_AsgWin = nullptr;
    QLineEdit* Edt_BsMng_AsgWin = nullptr;
    QLabel* Lbl_BsMng_AsgWin = nullptr;
    TKXMoneyEdit* Edt_BsMng_IJtMnyMin = nullptr;
    TKXImgGdiBitBtn* SBtn_BsMng_IjtDoUpd = nullptr;
    // The reward sheet of the shown contest's kind, made when first needed;
    // its list (kinds 12, 15 and 16) and its note.
    QStackedWidget* PgCtrl_RwdIf = nullptr;
    std::array<TCsmRewardSheet*, 6> TbSht_RwdIf{};
    QTreeWidget* LstVw_RwdPrew = nullptr;
    QLabel* Lab_RwdFbd = nullptr;
    // Page 3
    QComboBox* Cbx_RgsMng_RmUsLst = nullptr;
    QTreeWidget* LstVw_RgsMng_OriUsLst = nullptr;
    QTreeWidget* LstVw_RgsMng_RmvUsLst = nullptr;
    TKXImgGdiBitBtn* SBtn_RgsMng_TnRgt = nullptr;
    TKXImgGdiBitBtn* SBtn_RgsMng_TnLft = nullptr;
    TKXImgGdiBitBtn* SBtn_RgsMng_RmUs = nullptr;
    TKXImgGdiBitBtn* SBtn_RgsUs_ReSet = nullptr;
    QLabel* Lbl_UsTotal = nullptr;
    // Page 4
    QRadioButton* Rbtn_VtbOpe_SysRnd = nullptr;
    QRadioButton* Rbtn_VtbOpe_SelfOpe = nullptr;
    TKXImgGdiBitBtn* SBtn_SelfOpeUsGmOdr = nullptr;
    QTreeView* LstVw_VtbIf_OpeRst = nullptr;
    // Page 5
    TKXImgGdiBitBtn* SBtn_GmMng_CrtGmRm = nullptr;
    TKXImgGdiBitBtn* SBtn_GmMng_RvkGmRm = nullptr;
    TKXImgGdiBitBtn* SBtn_GmMng_GmReady = nullptr;
    TKXImgGdiBitBtn* SBtn_GmTmUpd = nullptr;
    QTreeWidget* LstVw_GmMng_VtbLst = nullptr;
    QCheckBox* ChkBx_GmVtSelAll = nullptr;
    // Page 6
    QComboBox* Cbx_UsScr_UsLst = nullptr;
    QTreeView* LstVw_UsScr = nullptr;
    // Page 7
    QTreeView* LstVw_VtbIf_His = nullptr;
    // Exports
    std::array<TKXImgGdiBitBtn*, 4> SBtn_DtOut{};
    QMenu* PMnu_DtOut = nullptr;
    QAction* MnuDt_ToXls = nullptr;
    QAction* MnuDt_ToTxt = nullptr;
    qint32 dt_ope = -1;

private:
    QWidget* frameLeft();
    // Selects the row (or none) and shows its contest.
    void selectRow(QTreeWidgetItem* item);
    // Forgets the shown contest and every list that points into its record.
    void dropShown();
    QWidget* basicPage();
    QWidget* fundPage();
    QWidget* registrationPage();
    QWidget* pairingPage();
    QWidget* gamesPage();
    QWidget* scoresPage();
    QWidget* historyPage();
    void present(TKXZKContestInfo& base, TKXZKCsmCntClrInfo& rec);
    void presentBasic(const TKXZKContestInfo& base, TKXZKCsmCntClrInfo& rec);
    void presentFunds(const TKXZKContestInfo& base, const TKXZKCsmCntClrInfo& rec);
    void presentRewards(const TKXZKCsmCntClrInfo& rec);
    void presentRegistration(const TKXZKContestInfo& base, const TKXZKCsmCntClrInfo& rec);
    void presentPairings(const TKXZKContestInfo& base, TKXZKCsmCntClrInfo& rec);
    void fillEntrantLists(const TKXZKCsmCntClrInfo& rec, bool gdbPlayed);
    void fillGamesList(const TKXZKCsmCntClrInfo& rec);
    void fillHistory(const TKXZKCsmCntClrInfo& rec);
    void moveEntrant(QTreeWidget* from, QTreeWidget* to, TKXImgGdiBitBtn* arrow);
    bool canEditRgsList() const;
    void setCtrlSk_Enb(bool enabled, const QString& status);
    void setCtrlAllEnb_Ok();
    void setWaiting() { setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD")); }
    void showError(qint32 errcode);
    void showOk();
    void box(const QString& msg) { Show_NPMsgDlg(msg, 20); }
    // False with the data-lost box when no record is shown.
    bool haveRecord();
    void applyPageButtons(const usercontest::MngPageButtons& b);
    void sendGamesOperation(qint32 operation);
    // The dialog opened from the shown contest, modal; closed with result 2
    // when the contest goes while it shows.
    int showChild(QDialog& dlg);
    // The shown contest is still the one of the id, with its record.
    bool shows(const QString& cntid) const { return sel_cntclobj && sel_cntclobj->zkcsmct_seqid == cntid; }
    TKXImgGdiBitBtn* exportButton(QWidget* page, qint32 ope);
    void exportRegistration(bool book);
    void exportList(const TKXZKCsmCntListModel* model, const char* titleKey, bool book);
    QString text(const char* key) const { return ctx().text(key); }
    TKXZKCsmCntEnv env() const { return host_.env(); }

    TDlgCsmCntManageHost& host_;
    TKXQueryBoxes& queryBoxes_;
    TKXZKCsmCntReqMarks SfOwnCmc_All;
    std::map<QString, QTreeWidgetItem*> LstVwMng_All;
    qint32 usscr_sel = -1;
    bool is_doNmCtOver = false;
    std::array<std::vector<const TKXZKCsmCntUserInfo*>, 4> uslst;
    TKXZKContestInfo* sel_cntbsobj = nullptr;
    TKXZKCsmCntClrInfo* sel_cntclobj = nullptr;
    // The list models read the environment they were made with: made once,
    // it outlives every model the dialog shows.
    std::unique_ptr<TKXZKCsmCntEnv> modelEnv_;
    std::unique_ptr<TKXZKCsmCntListModel> scoresModel_;
    std::unique_ptr<TKXZKCsmCntListModel> historyModel_;
    std::unique_ptr<TKXZKCsmCntListModel> pairingModel_;
    QWidget* content_ = nullptr;
    QPointer<QDialog> child_;
    QString childOf_;
};
