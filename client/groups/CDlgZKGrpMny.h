#pragma once

// The own group's fund dialog: the fund total and the own copper, a donation
// to the fund, and the five fund histories with paging. The histories are
// kept by the own group's fund store; the dialog shows them as text rows.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/social/TKXUserGroup.h"

#include <array>

class QLabel;
class QLineEdit;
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
    // Copper to the own group's fund from this dialog; false when nothing went.
    virtual bool dReq_SdMnyToOwnGroup(const QString& amount, const QString& note) = 0;
};

class TDlgZKGrpMny final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kDialogKind = 42;
    static constexpr int kPages = 6;
    static constexpr int kNoteMax = 60;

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

    // The page shown, 1 to kPages.
    int activePage() const;
    void SBtn_1Click(int index);
    void SBtn_SdMnyToGrpClick();
    void moreClick(TKXGrpFundList list);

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeDonatePage();
    QWidget* makeHistoryPage(TKXGrpFundList list, int page);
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
};
