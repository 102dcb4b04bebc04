#pragma once

// The own group's contest dialog: managers register a branch of the group
// for the group score contest with its members and cancel the registration,
// register a branch for a team league and submit the line-up of its current
// pairing; every member sees the branches' standings in the current leagues
// and the group's contest history. The dialog only reads the group's records;
// they change when the server confirms, and each reply reloads the page.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/social/TKXUserGroup.h"

#include <QImage>
#include <QRect>

#include <array>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;
class QWidget;
class TKXImgGdiBitBtn;
class TKXZKContestDftRuleObj;
class TKXZKContestInfo;

class TDlgZKGrpJnCntHost {
public:
    virtual ~TDlgZKGrpJnCntHost() = default;
    virtual const TKXGoUserInfo& selfUser() const = 0;
    virtual TKXUserGroup& selfGroup() = 0;
    virtual const TKXZKContestDftRuleObj& contestRules() const = 0;
    // The game of this client: the branches a deputy or the creator may register.
    virtual qint32 gameType() const = 0;
    virtual QList<QImage> treeImages() const = 0;
    // Whether the server takes score-contest registrations now.
    virtual bool scoreContestOpen() const = 0;
    virtual QString errorText(qint32 code) const = 0;
    // Requests; each is false when nothing went.
    virtual bool dSnd_GrpCnt_AppScrCt(qint32 grpid, qint32 bchid, const QStringList& userids) = 0;
    virtual bool dSnd_GrpCnt_CnlScrCt(qint32 grpid, qint32 bchid) = 0;
    virtual bool dSnd_GrpCnt_HisInfo(qint32 grpid) = 0;
    virtual bool dSnd_GrpCnt_JSCtInfo(qint32 grpid) = 0;
    virtual bool dSnd_GrpCnt_AppJSPtp(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid) = 0;
    virtual bool dSnd_GrpCnt_AppUsVtp(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid,
                                      const QStringList& userids) = 0;
    // The active contests of every team league, in the contest model's order.
    virtual std::vector<const TKXZKContestInfo*> teamLeagueContests() const = 0;
    virtual const TKXZKContestInfo* contestInfo(const QString& cntid) const = 0;
    // Another group's name and logo; empty when this program holds no record.
    virtual QString groupName(qint32 grpid) const = 0;
    virtual QImage groupLogo(qint32 grpid) const = 0;
};

class TDlgZKGrpJnCnt final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kDialogKind = 43;
    static constexpr int kPages = 6;
    // Members of a score-contest registration and of a league line-up.
    static constexpr int kScrCntUsers = 5;
    static constexpr int kLineUpUsers = 6;
    static constexpr int kMsgSeconds = 20;

    TDlgZKGrpJnCnt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKGrpJnCntHost& host, QWidget* parent = nullptr);

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    // Reloads the pages the own user may see.
    void ini_DlgData();
    void ini_DlgData_ScrApp();
    int activePage() const;
    void SBtn_Lft_1Click(int index);

    // Page 1: selections, moves and the two requests.
    void LstVw_BchLstSelect();
    void LstVw_BhScrCtUsLstSelect();
    void LstVw_BhScrCtUsAppSelect();
    void doMvUs_ScrGp_ToCt();
    void doMvUs_ScrGp_ToOri();
    void doBtn_AppScrPtp();
    void doBtn_CancelScrPtp();

    // Page 2: the league registration; it also fills the contest lists of
    // pages 3 and 5 and asks once for the standings.
    void ini_DlgData_JSApp();
    void LstVw_CntLstSelect();
    void LstVw_BchLst_JSAPSelect();
    void doBtn_AppJSPtp();
    // Page 3: the line-up of the own branch's current pairing.
    void ini_DlgData_JSVtb();
    void LstVw_CntLst_VtbSelect();
    void LstVw_BhUsApp_UsLstSelect();
    void LstVw_BhUsApp_UsCntSelect();
    void doMvUs_UtCtGp_ToCt();
    void doMvUs_UtCtGp_ToOri();
    void doBtn_AppUsVtp();
    // Page 5: the own branches' standings, for a plain member.
    void ini_DlgData_NowScr();
    void LstVw_CntLst_NwScrSelect();
    void LstVw_BhScr_NowSelect();

    // Replies.
    void ntRec_AppJSPtp(const QString& rootid, const QString& cntid, qint32 bchid, qint32 grpid);
    void ntRec_AppJSPtpError(qint32 code);
    void ntRec_AppUsVtp(const QString& rootid, const QString& cntid, const QStringList& uslist, qint32 bchid,
                        qint32 grpid);
    void ntRec_AppUsVtpError(qint32 code);
    void ntRec_GrpNowScrLst(const std::vector<TKXGrpBchCntClrInfo>& standings);
    void ntRec_AppScrPtp(qint32 bchid, const QStringList& uslist);
    void ntRec_AppScrPtpError(qint32 code);
    void ntRec_CancelScrPtp(qint32 bchid);
    void ntRec_CancelScrPtpError(qint32 code);
    void ntRec_GrpHisInfo(const TKXGrpCntHisInfo& history);
    // Page 6: the selected branch's statistics.
    void LstVw_HisScr_BhLstSelect();

    // The standings and history requests: 0 not asked, 1 asked, 2 received.
    qint32 reqmark_nowscr = 0;
    qint32 reqmark_hisif = 0;
    TKXGrpCntHisInfo GrScr_HisIf;
    TKXGrpJSCntClrInfo GrScr_NowCnt;
    // The note under the line-up lists.
    QString jsvtprgsus_note;
    // The own branch registered for the contest selected on page 3, or null.
    const KXUsGrp_GUnit* vtb_bchobj() const;

    // The user ids of a member list's rows, in row order.
    static QStringList memberIds(const QTreeView& list);

    // ---- controls tests reach
    std::array<TKXImgGdiBitBtn*, kPages> tsbtn_list{};
    QStackedWidget* PgCtrl = nullptr;
    QTreeView* LstVw_BchLst = nullptr;
    QTreeView* LstVw_BhScrCtUsLst = nullptr;
    QTreeView* LstVw_BhScrCtUsApp = nullptr;
    TKXImgGdiBitBtn* SBtn_ScrCt_TsRgt = nullptr;
    TKXImgGdiBitBtn* SBtn_ScrCt_TsLft = nullptr;
    TKXImgGdiBitBtn* SBtn_JnUtScr = nullptr;
    TKXImgGdiBitBtn* SBtn_CancelScrCnt = nullptr;
    QLabel* Lbl_BchScrRnge = nullptr;
    QLabel* Lbl_ScrApp_UsScr = nullptr;
    QLabel* Lbl_ScrApp_UsNote = nullptr;
    QLabel* Lbl_SctStNote = nullptr;
    QTreeView* LstVw_CntLst = nullptr;
    QTreeView* LstVw_BchLst_JSAP = nullptr;
    TKXImgGdiBitBtn* SBtn_JnCntSel = nullptr;
    QLabel* Lbl_JSApp_Note = nullptr;
    QTreeView* LstVw_CntLst_Vtb = nullptr;
    QPlainTextEdit* Memo_VtbInfo = nullptr;
    QTreeView* LstVw_BhUsApp_UsLst = nullptr;
    QTreeView* LstVw_BhUsApp_UsCnt = nullptr;
    TKXImgGdiBitBtn* SBtn_BHUst_TsRgt = nullptr;
    TKXImgGdiBitBtn* SBtn_BHUst_TsLft = nullptr;
    TKXImgGdiBitBtn* SBtn_BhUstApp = nullptr;
    QLabel* Lbl_JSVtbApp_UsNote = nullptr;
    QTreeView* LstVw_CntLst_NwScr = nullptr;
    QPlainTextEdit* Memo_NowScrNote = nullptr;
    QTreeView* LstVw_BhScr_Now = nullptr;
    QTreeView* LstVw_BhUsrScr_Now = nullptr;
    QLabel* Lbl_HisScr_Note = nullptr;
    QTreeView* LstVw_HisScr_GrpSts = nullptr;
    QTreeView* LstVw_HisScr_BhLst = nullptr;
    QTreeView* LstVw_HisScr_BhStitcs = nullptr;
    QTreeView* LstVw_HisScr_BhClrScr = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Two member lists with their move buttons and note: page 1 and page 3.
    struct MemberPicker {
        QTreeView* left;
        QTreeView* right;
        TKXImgGdiBitBtn* toRight;
        TKXImgGdiBitBtn* toLeft;
        QLabel* note;
        QLabel* score;      // null: no score is shown
        QString resetNote;  // empty: the note hides
    };
    struct MemberListNames {
        QString left, right, toRight, toLeft;
        QString leftLabel, leftCaption, leftStyle, rightLabel, rightCaption, rightStyle;
        int top, height;
    };
    struct MemberListControls {
        QTreeView** left;
        QTreeView** right;
        TKXImgGdiBitBtn** toRight;
        TKXImgGdiBitBtn** toLeft;
    };
    struct MemberListActions {
        void (TDlgZKGrpJnCnt::*selectLeft)();
        void (TDlgZKGrpJnCnt::*selectRight)();
        void (TDlgZKGrpJnCnt::*moveRight)();
        void (TDlgZKGrpJnCnt::*moveLeft)();
    };
    // Builds a page's two member lists with their captions and move buttons.
    void makeMemberLists(QWidget* page, const MemberListNames& names, const MemberListControls& out,
                         const MemberListActions& act);
    MemberPicker scorePicker() const;
    MemberPicker lineUpPicker() const;
    void pickerSelectLeft(const MemberPicker& p, const KXUsGrp_GUnit* unit);
    void pickerSelectRight(const MemberPicker& p);
    // False when nothing moved.
    bool pickerMoveRight(const MemberPicker& p);
    bool pickerMoveLeft(const MemberPicker& p);
    void pickerNote(const MemberPicker& p, const QString& text);
    void pickerNotInContests(const MemberPicker& p, const KXUsGrp_GUser& user);

    // Columns of the contest lists and of the branch lists.
    QList<QPair<QString, int>> contestColumns(int width, bool withApply) const;
    QList<QPair<QString, int>> branchColumns(int statusWidth) const;
    QWidget* makeScorePage();
    QWidget* makeLeaguePage();
    QWidget* makeLineUpPage();
    QWidget* makeNowScorePage();
    void addContestRow(QTreeView& list, const TKXZKContestInfo& contest, bool withApply);
    // The standings' contest list, highest round first; asks for the
    // standings once when it holds a contest.
    void loadNowScrContests(const std::vector<const TKXZKContestInfo*>& contests, bool clearMemo);
    const TKXZKContestInfo* selectedContest(const QTreeView& list, bool* gone = nullptr) const;
    void loadLeagueBranches(const TKXZKContestInfo* contest);
    void updateLeagueButton();
    void addLeagueBranchRow(const KXUsGrp_GUnit& unit, const QString& cntid);
    void showPairing(const TKXZKContestInfo* contest);
    void showStanding(const TKXZKContestInfo* contest);
    void memoKey(QPlainTextEdit& memo, const char* key);
    void setLineUpListsEnabled(bool enabled);
    static void clearList(QTreeView& list);
    QWidget* makeHistoryPage();
    void fillHistory();
    static void addTextRow(QTreeView& list, const QStringList& cells);
    QTreeView* makeList(QWidget* page, const QString& name, QRect rect, const QList<QPair<QString, int>>& columns);
    TKXImgGdiBitBtn* makeButton(QWidget* page, const QString& name, const QString& caption, QRect rect);
    QLabel* makeLabel(QWidget* page, const QString& name, const QString& text, QRect rect, const QString& style);
    void stackButtons();
    void addBranchRow(const KXUsGrp_GUnit& unit);
    void addMemberRow(QTreeView& list, const KXUsGrp_GUser& user);
    // The selected row's branch or member; null without a selection or
    // when the record is gone (then gone is set).
    const KXUsGrp_GUnit* selectedBranch(bool* gone = nullptr) const;
    const KXUsGrp_GUser* selectedMember(const QTreeView& list, bool* gone = nullptr) const;
    // Marks the selected row of a branch list with the tree's first image.
    void markSelected(QTreeView& list);
    void loadBranch(const KXUsGrp_GUnit* unit);
    void setScoreListsEnabled(bool enabled);
    void updateRegisterButton();
    void Show_KXFMsgDlg(const QString& text);

    TDlgZKGrpJnCntHost& host_;
    QList<QImage> images_;
    qint32 vtb_bchid_ = 0;
};
