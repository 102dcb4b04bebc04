#pragma once

// The official-league management dialog for contest managers: the leagues
// of the contest model and the levels of the selected one; pages to create
// a league, rewrite its information texts, end levels or the league,
// operate stages, start and end level games, see a personal level's
// entrants or results and a team level's standings, and switch the score
// contests on and off. It keeps no contest data: rows point into the model.

#include "CDlgCntUsVtbClrInfo.h"
#include "client/contest/TKXZKCntGmMng.h"
#include "client/contest/TZkGrpCtRgsInfo.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class TKXLinesEdit;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TKXImgGdiBitBtn;

// What the dialog needs of the main window and the contest area.
class TDlgZKCntMngHost {
public:
    virtual ~TDlgZKCntMngHost() = default;
    virtual TKXZKCntGmMng& contests() = 0;
    // Whether the score contests take registrations now.
    virtual bool scoreContestsOpen() const = 0;
    // Sends a request; false when nothing was sent.
    virtual bool sendRequest(qint32 trs, const QStringList& fields) = 0;
    virtual QString errorText(qint32 errcode) const = 0;
    virtual void message(const QString& text) = 0;
    virtual void dialogClosed() = 0;
    // The groups the main window knows, for the pairing-results dialog.
    virtual TDlgCntUsVtbClrInfo::GroupLookup groupLookup() const = 0;
    // Shows a dialog modally, centred and on top.
    virtual int showModal(QDialog& dlg) = 0;
    // The name of a group of the group directory; empty for an unknown one.
    virtual QString groupName(qint32 grpid) const = 0;
    // The game's icon of the main window's icon list.
    virtual QIcon gameIcon(qint32 chstype) const = 0;
    // The main window's tree pictures: the selection mark first, then the games' pictures.
    virtual QList<QImage> treeImages() const = 0;
};

class TDlgZKCntMng final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr qint32 kPages = 8;
    static constexpr qint32 kTrsCreatePersonal = 3650;
    static constexpr qint32 kTrsCreateTeam = 3661;
    static constexpr qint32 kTrsUpdateInfo = 3654;
    static constexpr qint32 kTrsEndPersonal = 3651;
    static constexpr qint32 kTrsEndTeam = 3662;
    static constexpr qint32 kTrsStagePersonal = 3652;
    static constexpr qint32 kTrsStageTeam = 3663;
    static constexpr qint32 kTrsGames = 3653;
    static constexpr qint32 kTrsEntrants = 3679;
    static constexpr qint32 kTrsResults = 3680;
    static constexpr qint32 kTrsScoreContests = 3684;
    static constexpr qint32 kTrsPersonalPairings = 3655;
    static constexpr qint32 kTrsPersonalPairingOpe = 3656;
    static constexpr qint32 kTrsTeamPairings = 3664;
    static constexpr qint32 kTrsTeamPairingOpe = 3666;
    static constexpr qint32 kTrsTeamPairingGames = 3665;
    static constexpr qint32 kTrsGroupScoreRegistrations = 3685;

    // A pairing-table page: the level's pairings, the operation list the
    // manager moves some of them into, the note and the operation choice.
    struct VtbPage {
        bool team = false;
        QTreeWidget* table = nullptr;
        QTreeWidget* ope = nullptr;
        TKXImgGdiBitBtn* down = nullptr;
        TKXImgGdiBitBtn* up = nullptr;
        TKXLinesEdit* note = nullptr;
        QComboBox* choice = nullptr;
        QList<qint32> ids;
        TKXImgGdiBitBtn* apply = nullptr;
        TKXImgGdiBitBtn* refresh = nullptr;
    };

    TDlgZKCntMng(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKCntMngHost& host, QWidget* parent = nullptr);
    ~TDlgZKCntMng() override;

    void to_PaintInnerBkImg(bool) override {}
    // Before each showing: the lists from the model and the last page.
    void ini_Show();

    // ---- replies, after the contest model took them
    void reLoad_ZkJSCntInfo();
    void dRec_UpdJsCntInfo_OK();
    void ntRec_UpdJsCntInfo_Error(qint32 errcode);
    void ntRec_CrtNewJsCnt_Error(qint32 errcode);
    void ntRec_JSPSCnt_GMActive();
    // A refused ending, stage operation or game start or end.
    void ntRec_StageOpeError(qint32 errcode);
    void ntRec_UsLstIf_PsJS(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& uslst);
    void dRec_ZKScrCntAtvNow();
    // A pairing table or operation reply (or its refusal, after the error
    // box): the pages are filled again and the contest lists given back.
    void ntRec_JSPSCnt_VtIfLst() { replyVtb(vtbPs, std::nullopt); }
    void ntRec_JSPSCnt_VtIfLstError(qint32 errcode) { replyVtb(vtbPs, errcode); }
    void ntRec_JSGRPCnt_VtIfLst() { replyVtb(vtbGrp, std::nullopt); }
    void ntRec_JSGRPCnt_VtIfLstError(qint32 errcode) { replyVtb(vtbGrp, errcode); }
    void ntRec_JsCtGrpVt_ClrUsVtInfo(const QString& levelid, const QString& vtid,
                                     const std::vector<TKXZKCntUsVsTableInfo>& rows);
    void ntRec_JsCtGrpVt_ClrUsVtInfoError(qint32 errcode);
    // The groups registered for each group score contest.
    void dRec_GrpScrRgsList(const std::vector<TZkGrpCtRgsInfo>& records);

    // ---- controls' events
    void sel_Page(TKXImgGdiBitBtn* button);
    void BtnDo_CrtNewJs();
    void BtnDo_UpdPSJSCntInfo();
    void BtnDo_CntStgMng();
    void BtnDo_CntGmActvMng(bool isstart);
    void SBtn_Stg_EndAllClick();
    void SBtn_Stg_EndLvClick();
    void SBtn_Sh_PJSUSListClick();
    void SBtn_Sh_PJSRstClick();
    void SBtn_ZKScrCtClick(bool start);
    void BtnDo_USVtIfOpe() { applyVtb(vtbPs); }
    void BtnDo_GRPVtIfOpe() { applyVtb(vtbGrp); }
    void SBtn_PSCntVtb_RefhClick() { refreshVtb(vtbPs); }
    void SBtn_GRPCntVtb_RefhClick() { refreshVtb(vtbGrp); }
    // Moves the selected pairing into the operation list (down) or back.
    void moveVtb(VtbPage& page, bool down);
    void doBtn_ReqJsCtGrpVtClrInfo();
    void SBtn_GetGrpScrRgsClick();

    std::array<TKXImgGdiBitBtn*, kPages> tsbtn_list{};
    QList<qint32> opest_list;
    QStackedWidget* PgCtrl_All = nullptr;
    QTreeWidget* LstVw_JSList = nullptr;
    QTreeWidget* LstVw_CntLvList = nullptr;
    // Page 1
    QRadioButton* RdBtn_Crt_GO = nullptr;
    QRadioButton* RdBtn_Crt_CC = nullptr;
    QRadioButton* RdBtn_Crt_IC = nullptr;
    QRadioButton* RdBtn_Crt_PS = nullptr;
    QRadioButton* RdBtn_Crt_GRP = nullptr;
    TKXLinesEdit* Memo_Crt_AllInfo = nullptr;
    TKXImgGdiBitBtn* SBtn_CrtNewJS = nullptr;
    // Page 2
    TKXLinesEdit* Memo_IfUp_All = nullptr;
    TKXLinesEdit* Memo_IfUp_Stg = nullptr;
    TKXLinesEdit* Memo_IfUp_SubCt = nullptr;
    TKXImgGdiBitBtn* SBtn_UpdCntInfo = nullptr;
    // Page 3
    QRadioButton* RdBtn_Stg_LvSel = nullptr;
    QRadioButton* RdBtn_Stg_LvAll = nullptr;
    TKXImgGdiBitBtn* SBtn_Stg_EndLv = nullptr;
    TKXImgGdiBitBtn* SBtn_Stg_EndAll = nullptr;
    TKXImgGdiBitBtn* SBtn_Stg_GmStart = nullptr;
    TKXImgGdiBitBtn* SBtn_Stg_GmOver = nullptr;
    QPlainTextEdit* Memo_CtOpe_SubInfo = nullptr;
    QComboBox* Cmbox_EndOpe = nullptr;
    TKXImgGdiBitBtn* SBtn_Stg_StgOpe = nullptr;
    // Pages 4 and 5
    VtbPage vtbPs;
    VtbPage vtbGrp;
    QMenu* PMnu_ReqGpCrVtf = nullptr;
    // Page 6
    TKXImgGdiBitBtn* SBtn_Sh_PJSUSList = nullptr;
    TKXImgGdiBitBtn* SBtn_Sh_PJSRst = nullptr;
    QLabel* Lbl_PSJSUsList_Note = nullptr;
    QTreeWidget* LstVw_PJSUsLst = nullptr;
    // Page 7
    QTreeWidget* LstVw_GrpIf_GrpLst = nullptr;
    // Page 8
    TKXImgGdiBitBtn* SBtn_ZKScrCtStart = nullptr;
    TKXImgGdiBitBtn* SBtn_ZKScrCtStop = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TKXImgGdiBitBtn* SBtn_GetGrpScrRgs = nullptr;
    QTreeWidget* LstVw_GrpScrRgs = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* addPage(qint32 index, const char* captionKey);
    TKXImgGdiBitBtn* makeButton(QWidget* parent, const char* name, const char* key);
    void ini_AllCtrls();
    TKXZKContestInfo* contestOf(QTreeWidgetItem* item) const;
    TKXZKContestInfo* selectedLeague() const;
    TKXZKContestInfo* selectedLevel() const;
    void doSel_JsCntRootInfo(TKXZKContestInfo* league);
    void doSel_JsCntSubCtInfo(TKXZKContestInfo* level);
    void doSel_JsCntRootInfo_PgInfoUpd(TKXZKContestInfo* league);
    void doSel_JsCntSubInfo_PgInfoUpd(TKXZKContestInfo* level);
    void doSel_JsCntRootInfo_PgCntStgOpe(TKXZKContestInfo* league);
    void doSel_JsCntSbuInfo_PgCntStgOpe(TKXZKContestInfo* level);
    void doSel_JsCntSbuInfo_PgPSJSUsLstOpe(TKXZKContestInfo* level);
    void doSel_JsCntSbuInfo_PgGrpRst(TKXZKContestInfo* level);
    void ini_VtbPage(VtbPage& page, qint32 index, bool team);
    void fillVtb(VtbPage& page, TKXZKContestInfo* level);
    void fillVtbPages();
    void vtbSelected(VtbPage& page, bool inTable);
    void applyVtb(VtbPage& page);
    void refreshVtb(VtbPage& page);
    // A pairing reply or its refusal (shown first): the page filled again.
    void replyVtb(VtbPage& page, std::optional<qint32> errcode);
    // Disables what a pairing request waits for.
    void lockVtb(VtbPage& page);
    // The state after the pairing results of a team pairing or their refusal.
    void unlockGrpVtb();
    // The checks the level operations share; the level when they pass.
    TKXZKContestInfo* checkedLevel();
    void lockStagePage();
    void sendEnd(const TKXZKContestInfo& league, const QString& levelid, bool alllevels, bool wholeleague);
    void showError(qint32 errcode);
    void setScoreButtons();
    // The tree picture of the index; none for an index the pictures lack.
    QIcon treeIcon(qint32 index) const;
    // The selected row of a contest list shows the selection mark, the others none.
    void markSelected(QTreeWidget* list) const;
    QString text(const char* key) const { return ctx().text(key); }

    TDlgZKCntMngHost& host_;
    QList<QImage> treeImages_;
};
