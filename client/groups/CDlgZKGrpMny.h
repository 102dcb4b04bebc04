#pragma once

// The own group's fund dialog: the fund total and the own copper, a donation
// to the fund, the five fund histories with paging, and the fund manager's
// pages: dispatching money to members or to another user, and the creator's
// choice of the fund manager. The histories are kept by the own group's fund
// store; the dialog shows them as text rows.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/social/TKXUserGroup.h"

#include <QImage>
#include <QRect>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QStandardItemModel;
class QTextEdit;
class QTreeView;
class QWidget;
class TKXImgGdiBitBtn;
class TKXZKContestDftRuleObj;

class TDlgZKGrpMnyHost {
public:
    virtual ~TDlgZKGrpMnyHost() = default;
    virtual const TKXGoUserInfo& selfUser() const = 0;
    virtual TKXUserGroup& selfGroup() = 0;
    virtual const TKXZKContestDftRuleObj& contestRules() const = 0;
    virtual QString nowDatetime() const = 0;
    // The game of this client: the branches page 7 offers.
    virtual qint32 gameType() const = 0;
    virtual QList<QImage> treeImages() const = 0;
    // The group-operation pictures (0 arrow to the left, 1 to the right) and
    // their disabled forms; none leaves the arrows as glyphs.
    virtual QList<QImage> operationIcons() const { return {}; }
    virtual QList<QImage> operationIconsDisabled() const { return {}; }
    // Requests of this dialog; each is false when nothing went.
    // Copper to the own group's fund.
    virtual bool dReq_SdMnyToOwnGroup(const QString& amount, const QString& note) = 0;
    virtual bool dReq_DspMnyToUser(const QString& amount, const QString& note, const QStringList& usids) = 0;
    virtual bool dSnd_DspMnyOthUs(bool isusid, const QString& touser, qint32 amount, const QString& note) = 0;
    virtual bool dReq_VdMnyOpeUser(const QString& usid) = 0;
};

class TDlgZKGrpMny final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kDialogKind = 42;
    static constexpr int kPages = 9;
    static constexpr int kNoteMax = 60;
    static constexpr int kOtherNoteMax = 30;
    static constexpr int kMsgSeconds = 20;

    TDlgZKGrpMny(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKGrpMnyHost& host, QWidget* parent = nullptr);

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    // Every list shows what the store holds, or asks for its first page.
    void dReq_AllHisRcdFirst();
    void set_GrpMnyCunt(const QString& total);
    void set_SelfOwnMny(const QString& text);
    void dRec_HisRcMnyRcd(const std::vector<const TKXZKGroupRcMnyObj*>& page);
    void dRec_HisWnCntRcd(const std::vector<const TKXZKGroupWinCntObj*>& page);
    void dRec_HisBetRsRcd(const std::vector<const TKXZKGroupBetObj*>& page);
    void dRec_HisCumstRcd(const std::vector<const TKXZKGroupCstmObj*>& page);
    void dRec_HisDpMnyRcd(const std::vector<const TKXZKGroupDspMnyObj*>& page);
    void dRec_SdMnyToGrp(const TKXZKGroupRcMnyObj* rcd, const QString& total);
    void dRec_SdMnyToGrp_Err(qint32 code);
    void dRec_DspMnyOpeOK(const TKXZKGroupDspMnyObj& rcd);
    void addNew_WnCnt(const TKXZKGroupWinCntObj& rcd);
    void dRec_DspMnyOpeResult(bool isok, qint32 code);
    void dRec_DspMnyToOthUs_OK(const TKXZKGroupDspMnyObj& rcd);
    void dRec_DspMnyToOthUs_ERR(qint32 code);
    void dRec_VdMnyOpeUser(const QString& usid);
    void dRec_VdMnyOpeUser_Err(qint32 code);
    // Page 7: the branch selector and the candidates.
    void ini_GrpUserListData();
    // Page 9: the managers and the fund manager.
    void ini_GrpMngUsListData();

    // The page shown, 1 to kPages.
    int activePage() const;
    void SBtn_1Click(int index);
    void SBtn_SdMnyToGrpClick();
    void moreClick(TKXGrpFundList list);
    void CmBox_UsLstSelChange(int index);
    void SBtn_SUser_DpMnyClick();
    void SBtn_DsMny_TrsRightClick();
    void SBtn_DsMny_TrsLeftClick();
    void SBtn_DspMnyClick();
    void chooseReceiverById(bool byid);
    void SBtn_DMyOtUsClick();
    void SBtn_OpMny_TsRightClick();
    void SBtn_OpMny_TsLeftClick();
    void SBtn_AuthMnyMngClick();
    // The member ids of a member list's rows; empty text for a row whose
    // member has left.
    QStringList memberIds(const QTreeView& list) const;

    // ---- controls tests reach
    std::array<TKXImgGdiBitBtn*, kPages> tsbtn_list{};
    QStackedWidget* PgCtrl = nullptr;
    QWidget* Panel_GrpMnyShow = nullptr;
    QLineEdit* LbEdt_GpNowOwn = nullptr;
    QLineEdit* LbEdt_SelfNowOwn = nullptr;
    QLineEdit* LbEdt_SdGpCount = nullptr;
    QLineEdit* LbEdt_SdGrpNote = nullptr;
    TKXImgGdiBitBtn* SBtn_SdMnyToGrp = nullptr;
    QTextEdit* Memo_SdMnyRcd = nullptr;
    // One per history list, in the order of TKXGrpFundList.
    std::array<QTreeView*, 5> hisViews{};
    std::array<QStandardItemModel*, 5> hisModels{};
    std::array<TKXImgGdiBitBtn*, 5> moreBtns{};
    std::array<QLabel*, 5> reqLabels{};
    // page 7
    QComboBox* CmBox_UsLstSel = nullptr;
    QTreeView* LstVw_GpUsLst = nullptr;
    QTreeView* LstVw_DspUsLst = nullptr;
    TKXImgGdiBitBtn* SBtn_DsMny_TrsRight = nullptr;
    TKXImgGdiBitBtn* SBtn_DsMny_TrsLeft = nullptr;
    QLineEdit* LbEdt_SUser_DpMny = nullptr;
    QLineEdit* Edit_DspMnyCt = nullptr;
    QLineEdit* LbEdt_DspRemark = nullptr;
    TKXImgGdiBitBtn* SBtn_DspMny = nullptr;
    QLabel* Label_DspMnyOpeNote = nullptr;
    // page 8
    QRadioButton* Rbn_DMyOtUs_NK = nullptr;
    QRadioButton* Rbn_DMyOtUs_ID = nullptr;
    QLineEdit* Edt_DMyOtUs_NK = nullptr;
    QLineEdit* Edt_DMyOtUs_ID = nullptr;
    QLineEdit* LbEdt_DMyOtUs_Cut = nullptr;
    QLineEdit* LbEdt_DMyOtUs_Note = nullptr;
    TKXImgGdiBitBtn* SBtn_DMyOtUs = nullptr;
    QLabel* SLbl_DMyOtUs_Note = nullptr;
    // page 9
    QTreeView* LstVw_DpMngLst = nullptr;
    QTreeView* LstVw_MnyMngUs = nullptr;
    TKXImgGdiBitBtn* SBtn_OpMny_TsRight = nullptr;
    TKXImgGdiBitBtn* SBtn_OpMny_TsLeft = nullptr;
    TKXImgGdiBitBtn* SBtn_AuthMnyMng = nullptr;
    QLabel* Label_VdMnyMngNote = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeDonatePage();
    QWidget* makeHistoryPage(TKXGrpFundList list, int page);
    QWidget* makeDspMembersPage();
    QWidget* makeDspOtherPage();
    QWidget* makeFundMngPage();
    QLineEdit* labelledEdit(QWidget* page, const QString& name, const QString& caption, QRect caprect, QRect editrect);
    QTreeView* makeMemberList(QWidget* page, const QString& name, QRect rect);
    TKXImgGdiBitBtn* makeArrow(QWidget* page, const QString& name, bool right, QRect rect);
    TKXImgGdiBitBtn* makeButton(QWidget* page, const QString& name, const QString& caption, QRect rect);
    QLabel* makeStatus(QWidget* page, const QString& name, QRect rect);
    void addMember(QTreeView& list, const KXUsGrp_GUser& user);
    QString dispatchRefusal(qint32 code, bool toMembers) const;
    // Moves the selected row of one member list to the end of another; false
    // without a selection.
    static bool moveSelected(QTreeView& from, QTreeView& to);
    void memberSelected(QTreeView& list);
    bool isFundManager() const;
    void showManagerPages(bool shown);
    void showStatus(QLabel* label, const char* key);
    // Thousands separators put in while typing, the caret at the end.
    static void reformatAmount(QLineEdit& edit);
    void iniData_ToShow();
    void stackButtons();
    // After a page answer of one list.
    void pageTaken(TKXGrpFundList list);
    template <typename T>
    void showStored(TKXGrpFundList list, const TKXGpFundHistory<T>& history);
    void addRow(TKXGrpFundList list, const QStringList& cells, bool attop);
    QStringList rowOf(const TKXZKGroupRcMnyObj& r) const;
    QStringList rowOf(const TKXZKGroupWinCntObj& r) const;
    QStringList rowOf(const TKXZKGroupBetObj& r) const;
    QStringList rowOf(const TKXZKGroupCstmObj& r) const;
    QStringList rowOf(const TKXZKGroupDspMnyObj& r) const;
    void logLine(const QString& line);

    TDlgZKGrpMnyHost& host_;
    // Page 7's branch entries from 2 on, as branch ids.
    std::vector<qint32> gpallbh_list;
    QList<QImage> images_;
};
