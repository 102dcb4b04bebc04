/*
 * Declares a settings dialog and the abstract host through which it reads data and sends requests.
 * Control runs in a loop: a user action method sends a request through the host and gets back only
 * whether it went out, and the outcome returns later through the public answer methods, which
 * bring the lists up to date. The pages share cached member and branch tables, and a timer limits
 * the wait for a mail's answer. The controls exist only after the pages are built, and the group
 * has to be read before the tables mean anything.
 */
#pragma once

// The own group's settings dialog for its managers: deputy managers (1),
// removing members (2), adding and deleting branches (3), moving members
// into and out of a branch (4), branch managers (5), renaming a branch (6)
// and one mail to the group's members (7). Each change is a request; the
// lists change only when the server's answer reaches the dialog, after the
// main window has applied it to the own group. The own role decides which
// pages are offered.

#include "TKXGrpMemberList.h"

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/social/TKXUserGroup.h"

#include <QTimer>

#include <array>
#include <map>
#include <optional>

// Only pointers and references to these types appear below, so their definitions stay out of this
// header. A source file that calls into one of the controls has to include the matching header
// itself.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTextEdit;
class QTreeWidget;
class TKXImgGdiBitBtn;
class TKXGoUserLevDicMnger;
class TKXZKContestDftRuleObj;

class TDlgZKGrpSettingHost {
public:
    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~TDlgZKGrpSettingHost() = default;
    virtual const TKXGoUserInfo& selfUser() const = 0;
    // Unlike the user, the rules and the levels, the group comes as a mutable reference: a change
    // made through it alters the host's own object, not a copy.
    virtual TKXUserGroup& selfGroup() = 0;
    virtual QList<QImage> treeImages() const = 0;
    virtual const TKXZKContestDftRuleObj& contestRules() const = 0;
    virtual const TKXGoUserLevDicMnger& userLevels() const = 0;
    // The requests; false when nothing went out.
    virtual bool dSnd_GnGrp_AsDpMng(const QStringList& usids) = 0;
    virtual bool dSnd_GnGrp_RvkDpMng(const QStringList& usids) = 0;
    virtual bool dSnd_GnGrp_TickOffUser(const QStringList& usids) = 0;
    virtual bool dSnd_GnGrp_CrtNewBranch(const QString& name, qint32 chstype, qint32 level) = 0;
    virtual bool dSnd_GnGrp_DelBranch(qint32 bchid) = 0;
    // One request covers both directions. Adding to a branch and taking out of it differ only in
    // which id is the source and which the destination.
    virtual bool dSnd_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usids) = 0;
    virtual bool dSnd_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid) = 0;
    virtual bool dSnd_GnGrp_RenBchName(qint32 bchid, const QString& name) = 0;
    virtual bool dSnd_GrpMultMail(const QString& title, const QString& text, const QStringList& usids,
                                  const QStringList& nicks) = 0;
    // The mail store's text for a refused mail.
    virtual QString mailErrorText(qint32 code) const = 0;
    // Told of the close (window message 2032 with the dialog type).
    virtual QObject* messageTarget() = 0;
};

class TDlgZKGrpSetting2 final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kDialogKind = 41;
    // Sizes tsbtn_list, but the pages themselves come from separate make methods, so a new page
    // needs both changed. Page numbers run from 1 to 7 while the array's indexes run from 0 to 6,
    // so page 7 used directly as an index would read past the end.
    static constexpr int kPages = 7;
    static constexpr int kMaxDeputies = 5;
    static constexpr int kMaxBranches = 5;
    static constexpr int kMaxBranchUsers = 9;
    static constexpr int kNameMax = 20;
    static constexpr int kTitleMax = 30;
    static constexpr int kMailMax = 200;

    // A group mail unanswered this long gives the dialog back.
    static constexpr int kAnswerWaitMs = 10000;

    // The host is kept by reference and must outlive the dialog. With the default null parent no
    // Qt parent deletes the dialog, so its creator has to see to that.
    TDlgZKGrpSetting2(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKGrpSettingHost& host,
                      QWidget* parent = nullptr);

    bool isWaiting() const;
    // Changing the interval of a running QTimer starts it afresh: 50 ms set after 8 seconds of
    // waiting fires about 50 ms later, not at once.
    void setAnswerWait(int ms) { answerWait_.setInterval(ms); }

    void to_PaintInnerBkImg(bool rpttsbtns) override;
    // The information box of the dialog.
    void Show_KXFMsgDlg(const QString& text);

    // Reads the own group again and fills every page (each show does).
    void iniData_ToShow();

    // ---- answers and group changes, after the main window applied them
    void to_SetShow();
    void usTypeSet_DpMng(const QStringList& usids, bool isset);
    // Deputies, members, adding or deleting branches, branch users, branch managers and renaming
    // each have their own switch, so one kind of change can be blocked while the others stay
    // usable.
    void setEnabled_DpMnySet(bool enable);
    void usUser_Delete(const QStringList& usids);
    void setEnabled_UserSet(bool enable);
    void usNewUser_ComIn(const QString& usid);
    void usNewUser_DoDel(const QString& usid);
    void dNtRec_GpMailRst(qint32 code, qint32 cost);
    void usNorm_Chg_Set();
    void bch_AddOne(const KXUsGrp_GUnit& unit);
    void bch_DelOne(qint32 bchid);
    void bch_DelOne_Ok();
    // The ids come first here, but last in dSnd_GnGrp_MvUserToBranch. In both, source precedes
    // destination; the two share a type, so swapping them compiles without a warning.
    void bch_BchUsMoveToOther(const QStringList& usids, qint32 srcbchid, qint32 dstbchid);
    // Carries both the former and the new manager's id, whereas the request names a single user.
    void bch_BchAdminSet(qint32 bchid, const QString& oldusid, const QString& newusid);
    void bch_BchReName(qint32 bchid, const QString& name);
    void setEnabled_BchAddOrDel(bool enable);
    void setEnabled_BchUserSet(bool enable);
    void setEnabled_BchAdminSet(bool enable);
    void setEnabled_BchReNMSet(bool enable);
    void bhInfo_Chg_Set();
    void bhUser_Chg_Set();
    void bhUser_SelfBchAdmin_Show();

    // ---- user actions
    void SBtn_Lft_Click(int index);
    void SBtn_DpMng_AddClick();
    void SBtn_DpMng_DelClick();
    void SBtn_TickOffUserClick();
    void searchIn(TKXGrpMemberList* list, QLineEdit* field);
    void dNtSnd_MultMail();
    void SBtn_Bch_AddClick();
    void SBtn_Bch_DelClick();
    void LstVw_BAD_AllColumnClick(int column);
    void SBtn_BhUser_AddClick();
    void SBtn_BhUser_DelClick();
    void SBtn_BhAdmin_SetClick();
    void SBtn_BhRenM_SetClick();
    // The page shown, 1 to kPages.
    int activePage() const;
    bool isClosing() const { return closing_; }

    // ---- controls tests reach
    std::array<TKXImgGdiBitBtn*, kPages> tsbtn_list{};
    // QStackedWidget counts its pages from 0, whereas activePage counts from 1, so the two can't
    // be compared directly.
    QStackedWidget* PgCtrl = nullptr;
    QWidget* Pnl_WtInfoBase = nullptr;
    // Like the other control pointers, these start null and may be followed only once their page
    // has been built.
    TKXGrpMemberList *LstVw_DM_AllUs = nullptr, *LstVw_DM_Add = nullptr, *LstVw_DM_Ndm = nullptr,
                     *LstVw_DM_Del = nullptr;
    TKXImgGdiBitBtn *SBtn_DpMng_TrsRight = nullptr, *SBtn_DpMng_TrsLeft = nullptr, *SBtn_DpMng_TrsBtm = nullptr,
                    *SBtn_DpMng_TrsUp = nullptr, *SBtn_DpMng_Add = nullptr, *SBtn_DpMng_Del = nullptr;
    QLabel* Label_DpMngSet_Note = nullptr;
    QLineEdit *LbEdt_SUser_Mng = nullptr, *LbEdt_SUser_Nrm = nullptr, *LbEdt_SUser_Brh = nullptr;
    TKXGrpMemberList *LstVw_US_AllUs = nullptr, *LstVw_US_Del = nullptr;
    TKXImgGdiBitBtn *SBtn_UsSet_TrsRight = nullptr, *SBtn_UsSet_TrsLeft = nullptr, *SBtn_TickOffUser = nullptr;
    QTreeWidget* LstVw_BAD_All = nullptr;
    QLineEdit* Edit_BAD_Name = nullptr;
    QComboBox *CBox_BAD_ChsTp = nullptr, *CBox_BAD_Level = nullptr;
    TKXImgGdiBitBtn *SBtn_Bch_Add = nullptr, *SBtn_Bch_Del = nullptr;
    QLabel* Label_BchAddOrDel_Note = nullptr;
    QWidget *Panel_BhUsSet = nullptr, *Panel_BhAdmSet = nullptr, *Panel_BhRenNm = nullptr;
    QLabel *Label_BHNo_BUsSet = nullptr, *Label_BHNo_BAdmSet = nullptr, *Label_BHNo_BRenNm = nullptr;
    QComboBox* CBox_BHUS_Sel = nullptr;
    TKXGrpMemberList *LstVw_BHUS_All = nullptr, *LstVw_BHUS_Add = nullptr, *LstVw_BHUS_Ndm = nullptr,
                     *LstVw_BHUS_Del = nullptr;
    TKXImgGdiBitBtn *SBtn_BHUS_TrsRight = nullptr, *SBtn_BHUS_TrsLeft = nullptr, *SBtn_BHUS_TrsBtm = nullptr,
                    *SBtn_BHUS_TrsUp = nullptr, *SBtn_BhUser_Add = nullptr, *SBtn_BhUser_Del = nullptr;
    QLabel *Label_BhUsSet_Note = nullptr, *Label_BHUS_ScoreNote = nullptr;
    QComboBox* CBox_BMG_Sel = nullptr;
    TKXGrpMemberList *LstVw_BMG_NUsList = nullptr, *LstVw_BMG_NAdm = nullptr;
    TKXImgGdiBitBtn *SBtn_BMG_TrsBtm = nullptr, *SBtn_BMG_TrsUp = nullptr, *SBtn_BhAdmin_Set = nullptr;
    QLabel* Label_BchAdminSet_Note = nullptr;
    QComboBox* CBox_BHNM_Sel = nullptr;
    QLineEdit* Edit_BHNM_NewM = nullptr;
    TKXImgGdiBitBtn* SBtn_BhRenM_Set = nullptr;
    QLineEdit* Edt_Sd_Title = nullptr;
    QTextEdit* RhEdt_MsgGpSd = nullptr;
    QCheckBox* Chk_MailSdCur = nullptr;
    QLabel* Lbl_SdCurNote = nullptr;
    QLabel* Lbl_MsgGpSd_Nt = nullptr;
    TKXImgGdiBitBtn* SBtn_MsgGpSd = nullptr;

    // ---- state
    bool Sort_FQ = true;
    qint32 Comp_Sort = -1;
    QString gpsel_chstype_str;
    qint32 gpsel_chstype_int = 0;
    QString gpmail_sdnt_val;
    // The empty state keeps "no branch" apart from every id, 0 included, so test it before reading
    // the value.
    std::optional<qint32> sel_bch_adduser;
    QList<qint32> SList_CBoxItems;
    TKXUserGroup::UserDic SMap_NormUser, SMap_DpMng, SMap_BchMng, SMap_BchUser;
    // The map is ordered by its integer key and owns no unit. If a unit is removed or relocated,
    // its pointer here dangles until the map is filled again.
    std::map<qint32, const KXUsGrp_GUnit*> SMap_BnchInfo;

protected:
    // Qt also delivers a show event when the window system restores a minimised window, so this
    // can run more than once without the dialog having been closed.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Qt calls this before the watched object gets the event, and returning true keeps the event
    // from it. Whatever isn't handled must be passed on, or the control stops reacting.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Held by value, so it is destroyed with the dialog and can't fire afterwards.
    QTimer answerWait_;
    // Describes a page as data, so the deputy and branch user pages can share one builder: each
    // has four lists, four move buttons and two actions.
    struct TransferGridLayout {
        struct List {
            // A pointer to member names the field to fill, not a widget, so a layout can be
            // written while the controls are still null.
            TKXGrpMemberList* TDlgZKGrpSetting2::*field;
            const char* name;
            const char* key;
        };
        struct Move {
            TKXImgGdiBitBtn* TDlgZKGrpSetting2::*field;
            const char* name;
        };
        struct Action {
            TKXImgGdiBitBtn* TDlgZKGrpSetting2::*field;
            const char* name;
            const char* key;
            void (TDlgZKGrpSetting2::*slot)();
        };
        // An array given too few entries still compiles, and the rest hold null member pointers.
        // Three lists instead of four would leave the last one with no field to store into.
        std::array<List, 4> lists;
        std::array<Move, 4> moves;
        std::array<Action, 2> actions;
    };
    void transferGrid(QWidget* page, const TransferGridLayout& grid, int top);
    QWidget* makeDeputyPage();
    QWidget* makeMembersPage();
    QWidget* makeBranchPage();
    QWidget* makeBranchUsersPage();
    QWidget* makeBranchAdminPage();
    QWidget* makeRenamePage();
    QWidget* makeMailPage();
    TKXImgGdiBitBtn* actionButton(QWidget* page, const char* name, const char* key, QRect at,
                                  void (TDlgZKGrpSetting2::*slot)());
    TKXImgGdiBitBtn* transferButton(QWidget* page, const char* name, const QString& arrow, QRect at);
    TKXGrpMemberList* memberList(QWidget* page, const char* name, const char* key, QRect at);
    // The list is passed as a plain pointer, so it must be created first; a field still null at
    // this point would be passed on as null.
    QLineEdit* searchField(QWidget* page, const char* name, const char* button, QRect at, TKXGrpMemberList* list);
    void stackButtons();
    void closeSelf();
    void showWait(bool show);
    // Moves the selected row; false without one.
    bool transfer(TKXGrpMemberList* from, TKXGrpMemberList* to, TKXImgGdiBitBtn* button);
    void wireSelection();
    void readGroup();
    void fillBranchList();
    void addBranchRow(const KXUsGrp_GUnit& unit);
    QString gameCaption(qint32 chstype) const;
    QString branchEntry(const KXUsGrp_GUnit& unit) const;
    QString branchRangeEntry(const KXUsGrp_GUnit& unit) const;
    QString branchScoreEntry(const KXUsGrp_GUnit& unit) const;
    // Being const covers only the dialog's own members. Because host_ is a reference, selfGroup
    // still yields a mutable group in here.
    bool canJoin(const KXUsGrp_GUnit& unit, const KXUsGrp_GUser& user) const;
    qint32 levelFor(const KXUsGrp_GUser& user) const;
    // The branch behind a selector's entry; null when the group has no such branch.
    const KXUsGrp_GUnit* branchOf(const QComboBox* selector) const;
    // Takes a reference, so a result of branchOf has to be checked for null before it is passed
    // on.
    void chooseBranch(const KXUsGrp_GUnit& unit);
    void BHUS_SelChange();
    void BMG_SelChange();
    void BHNM_SelChange();
    void BHUS_AllSelect();
    int branchRowCount() const;
    bool ownBranchView() const;

    // Members are initialised in declaration order, so host_ is not yet bound while the controls
    // and answerWait_ are being initialised.
    TDlgZKGrpSettingHost& host_;
    bool closing_ = false;
};
