#pragma once

// The shop pages of the money box: eight item panels a page with paging
// (TFmStsShop, TFmStsOnePnl) and the cart of one panel kind
// (TFmStsLstVw), which sums its amounts in 64 bits.

#include "client/economy/TZKPropsInfo.h"

#include <QFrame>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TKXImgGdiBitBtn;
class TZKPropsTMnger;
struct TKXUiContext;

class TFmStsOnePnl final : public QFrame {
    Q_OBJECT
public:
    TFmStsOnePnl(const TKXUiContext& ctx, const TZKPropsTMnger& props, QWidget* parent);

    void setFm_PtObj(const TZKPropsInfo* ptsobj);
    void set_StsPnlType(qint32 stype);
    void doSet_SfOwnCt_WRcy(qint32 ptct);
    void setSfOwn_Count_AfRcy(qint32 stsid, qint32 rcyct);
    void do_RcyOrBuySts();
    void do_UseSts();
    // A double click on the picture: use an own item that can be used, else buy or recycle it.
    void Img_StsDblClick();

    std::function<void(qint32 stsid, qint32 count)> click_Buy_Prp, click_Rcy_Prp;
    std::function<void(qint32 stsid)> click_Use_Prp;

    QLabel* Img_Sts = nullptr;
    QLabel* Lbl_Name = nullptr;
    QLabel* Lbl_Price = nullptr;
    QLabel* Lbl_SPc = nullptr;
    QLineEdit* Edt_Ct = nullptr;
    TKXImgGdiBitBtn* SBtn_Op = nullptr;
    TKXImgGdiBitBtn* SBtn_DoUse = nullptr;
    qint32 pts_id = 0;
    qint32 temp_ct = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void empty();
    QString text(const char* key) const;

    const TKXUiContext& ctx_;
    const TZKPropsTMnger& props_;
    qint32 kind_ = 1;
};

class TFmStsShop final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanels = 8;

    TFmStsShop(const TKXUiContext& ctx, const TZKPropsTMnger& props, QWidget* parent);

    void set_StsPnlType(qint32 stype);
    // Names the shop and its panels' controls after shop, so that each
    // control of the money box has a name of its own.
    void nameControls(const QString& shop);
    void setFm_Ids(const QList<qint32>& stsids);
    void setFm_Ids(const QList<TZKPropsCtInfo>& stsids);
    void doPage_Next();
    void doPage_Pres();
    void setSfOwn_Count_AfRcy(qint32 stsid, qint32 rcyct);

    std::function<void(qint32 stsid, qint32 count)> click_Buy_Prp, click_Rcy_Prp;
    std::function<void(qint32 stsid)> click_Use_Prp;

    std::array<TFmStsOnePnl*, kPanels> stslist_mpnl{};
    TKXImgGdiBitBtn* SBtn_Pres = nullptr;
    TKXImgGdiBitBtn* SBtn_Next = nullptr;
    QList<qint32> stslist_ids;
    qint32 now_pidx = 0;

private:
    // Shows ids [from, to) on the first panels and empties the others.
    void showRange(qint32 from, qint32 to);

    const TZKPropsTMnger& props_;
    qint32 kind_ = 1;
};

class TFmStsLstVw final : public QWidget {
    Q_OBJECT
public:
    static constexpr int POS_STNUM = 1;
    static constexpr int POS_STID = 3;

    TFmStsLstVw(const TKXUiContext& ctx, const TZKPropsTMnger& props, QWidget* parent);

    void set_StsPnlType(qint32 stype);
    // Owned counts of the recycling kind; the purchase caps of the others.
    void setLimits(qint64 totalCap, qint32 rowMax) { cap_ = totalCap, rowMax_ = rowMax; }
    void doAdd_StsToShopCart(qint32 stsid, qint32 count);
    QList<TZKPropsCtInfo> dget_StsList() const;
    void do_RmSts();
    // Applies a count typed into the row's count editor.
    void do_UpdCt();
    // Applies a pending edit; then opens the editor over the row's count
    // (with ishow) or, with no row, closes it.
    void do_SetUpdVs(QTreeWidgetItem* sitem, bool ishow);
    QTreeWidgetItem* get_PrpItem(qint32 stsid) const;
    qint64 get_PrpAllGold(const QTreeWidgetItem* calitem) const;
    void ini_AllData();

    std::function<void()> OnLstVwItemChged;
    std::function<void(qint32 stsid, qint32 count)> OnLstVwRcyChged;

    QTreeWidget* LstVw_Sts = nullptr;
    TKXImgGdiBitBtn* SBtn_RmItem = nullptr;
    QFrame* Pnl_EdtCt = nullptr;
    QLineEdit* Edt_Ct2 = nullptr;
    bool is_edtCt = false;
    qint64 Price_All_Gold = 0;
    qint32 stlst_type = 1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    qint32 unitOf(qint32 stsid) const;
    void removeRow(QTreeWidgetItem* row);
    // Every row in bold, its count in the big font in dark red, its background
    // by its place (four tints in turn), its item's hint as its tool tip.
    void restyleRows();
    void hideEditor();
    QString unitText(const TZKPropsInfo& p) const;

    const TKXUiContext& ctx_;
    const TZKPropsTMnger& props_;
    QTreeWidgetItem* sel_item_ = nullptr;  // the row being edited
    qint64 cap_ = 1000000000;
    qint32 rowMax_ = 999;
};
