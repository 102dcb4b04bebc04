#pragma once

// The own group's contest dialog: managers register a branch of the group
// for the group score contest with its members and cancel the registration;
// every member sees the group's contest history. The dialog only reads the
// group's records; they change when the server confirms, and each reply
// reloads the page.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/social/TKXUserGroup.h"

#include <QImage>
#include <QRect>

#include <array>

class QLabel;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;
class QWidget;
class TKXImgGdiBitBtn;
class TKXZKContestDftRuleObj;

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
};

class TDlgZKGrpJnCnt final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kDialogKind = 43;
    static constexpr int kPages = 6;
    // Members of a score-contest registration.
    static constexpr int kScrCntUsers = 5;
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

    // Replies.
    void ntRec_AppScrPtp(qint32 bchid, const QStringList& uslist);
    void ntRec_AppScrPtpError(qint32 code);
    void ntRec_CancelScrPtp(qint32 bchid);
    void ntRec_CancelScrPtpError(qint32 code);
    void ntRec_GrpHisInfo(const TKXGrpCntHisInfo& history);
    // Page 6: the selected branch's statistics.
    void LstVw_HisScr_BhLstSelect();

    // The history request: 0 not asked, 1 asked, 2 received.
    qint32 reqmark_hisif = 0;
    TKXGrpCntHisInfo GrScr_HisIf;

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
    QLabel* Lbl_HisScr_Note = nullptr;
    QTreeView* LstVw_HisScr_GrpSts = nullptr;
    QTreeView* LstVw_HisScr_BhLst = nullptr;
    QTreeView* LstVw_HisScr_BhStitcs = nullptr;
    QTreeView* LstVw_HisScr_BhClrScr = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeScorePage();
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
    void showNote(const QString& text);
    void notInContests(const KXUsGrp_GUser& user);
    void updateRegisterButton();
    void Show_KXFMsgDlg(const QString& text);

    TDlgZKGrpJnCntHost& host_;
    QList<QImage> images_;
};
