#pragma once

// The own money box: the own gold, copper and diamonds, sending copper to
// another user, donating copper to a group's fund, buying items with gold,
// recycling or using the own items and exchanging items for diamonds. One
// box per process; closing hides it.

#include "CFmStsShop.h"
#include "TKXMoneyHost.h"

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

#include <QBuffer>
#include <QMovie>

#include <array>
#include <memory>

class KXUsGrp_GrpInfo;
class QLabel;
class QStackedWidget;
class QTextEdit;
class TKXMoneyEdit;
class TKXZKContestDftRuleObj;
class TKXZKGroupRcMnyObj;
class TKXClickLabel;
class TZKPropsTMnger;

// What the box needs beyond the money host.
class TDlgSelfMnyBoxHost : public TKXMoneyHost {
public:
    virtual TZKPropsTMnger& props() = 0;
    // 2452, 2454 and 2453 by panel kind; false when nothing was sent.
    virtual bool sendCart(qint32 kind, const QList<TZKPropsCtInfo>& items) = 0;
    virtual void doPageUrl_BuyGold() = 0;
    // The web shop of diamonds.
    virtual void doRBtn_Shop() = 0;
    // The hall's money-box button and the shop button work again.
    virtual void boxClosed() = 0;
    virtual QString nowText() const = 0;
    // The purchase cap of one cart and the most of one item.
    virtual qint64 cartCap() const = 0;
    virtual qint32 rowMax() const = 0;
    virtual const TKXZKContestDftRuleObj& contestRules() const = 0;
    // A group of the directory of all groups, or null.
    virtual const KXUsGrp_GrpInfo* get_OneGroupClrInfo(qint32 gid) const = 0;
    // Transaction 2615 with copper and the box's mark; false when nothing went.
    virtual bool dReq_SdMnyToGroup(const QString& amount, const QString& note, qint32 gid) = 0;
    // The main window's animated wait picture (GIF), empty for none.
    virtual QByteArray waitAnimation() const { return {}; }
};

class TDlgSelfMnyBox final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kPages = 6;
    static constexpr int kPageSend = 0;
    static constexpr int kPageGroup = 1;
    static constexpr int kPageBuy = 3;
    static constexpr int kPageOwn = 4;
    static constexpr int kPageDiamond = 5;

    TDlgSelfMnyBox(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgSelfMnyBoxHost& host, QWidget* parent = nullptr);

    void to_PaintInnerBkImg(bool rpttsbtns) override;
    void set_ToolsBtnDown(int index);
    void doRefsh_SelfMny();
    void doShow_SysWaitIf(bool isshow);
    void doClr_ShopCat(qint32 kind);
    void do_UPdStsPnl_All();
    // The own-item pages take the own items; the recycling cart empties when asked.
    void do_UPdStsPnl_Self_All(bool clearRecycling = false);
    // The next show lays the box out afresh on page 0 (after a skin change).
    void ini_ReDrawAllData() { is_FstShow = true; }
    void add_InfoToREdt(QTextEdit* log, const QString& text);
    // Answers to a transfer.
    void dts_Rec_SdMnyToUs_OK(const QString& rststr);
    void dts_Rec_SdMnyToUs_Err();
    // Answers to a donation to a group.
    void dts_Rec_SndMnyToGrp_OK(const TKXZKGroupRcMnyObj& rcd, const QString& total, qint32 opemark, qint32 grpid,
                                const QString& cmsnct);
    void dts_Rec_SndMnyToGrp_Err(qint32 code);
    // The donation's input checked; the group id and the amount without
    // separators come out. Refusals go to the page's log.
    bool chk_SdGrpInput(bool showok, qint32& grpid, QString& amount);
    void SBtn_SdGpMny_ChkClick();
    void SBtn_SdGpMny_OKClick();
    int currentPage() const;

    void Btn_SdMnyClick();
    void SBtn_BuyStsClick();
    void Lbl_MoreDmdClick();
    void SBtn_RcyStsClick();
    void SBtn_DmdStsClick();

    std::array<TKXImgGdiBitBtn*, kPages> tsbtn_list{};
    QStackedWidget* NtBkCtrl_Main = nullptr;
    QLabel* Lbl_SfOw_Gold = nullptr;
    QLabel* Lbl_SfOw_Copp = nullptr;
    QLabel* Lbl_SfOw_Dmd = nullptr;
    TKXClickLabel* Lbl_MoreDmd = nullptr;
    // How each shop page is used, under its items.
    QLabel* Lbl_Buy_Note = nullptr;
    QLabel* Lbl_Recy_Note = nullptr;
    QLabel* Lbl_Dmd_Note = nullptr;
    TKXImgGdiBitBtn* SBtn_BuyGd = nullptr;
    QLineEdit* Edt_SdUsid = nullptr;
    TKXMoneyEdit* Edt_SdCount = nullptr;
    TKXImgGdiBitBtn* Btn_SdMny = nullptr;
    QTextEdit* REdt_SdMny = nullptr;
    QLineEdit* Edt_SMGp_GpID = nullptr;
    QLabel* Lbl_GPName = nullptr;
    TKXMoneyEdit* Edt_SMGp_Cut = nullptr;
    QLineEdit* Edt_SMGp_Note = nullptr;
    TKXImgGdiBitBtn* SBtn_SdGpMny_Chk = nullptr;
    TKXImgGdiBitBtn* SBtn_SdGpMny_OK = nullptr;
    QTextEdit* REdt_GpSdMny = nullptr;
    std::array<TKXImgGdiBitBtn*, 3> buybtn_list{}, sfwbtn_list{};
    QStackedWidget* NtBkCtrl_BuyT = nullptr;
    QStackedWidget* NtBkCtrl_SfOw = nullptr;
    std::array<TFmStsShop*, 3> fmlist_buy{}, fmlist_sfow{};
    TFmStsShop* fmshop_dmd = nullptr;
    TFmStsLstVw* fmlsvw_buysts = nullptr;
    TFmStsLstVw* fmlsvw_rcysts = nullptr;
    TFmStsLstVw* fmlsvw_dmdsts = nullptr;
    QLabel* Lbl_ToTal = nullptr;
    QLabel* Lbl_ToTalRcy = nullptr;
    QLabel* Lbl_ToTalDmd = nullptr;
    TKXImgGdiBitBtn* SBtn_BuySts = nullptr;
    TKXImgGdiBitBtn* SBtn_RcySts = nullptr;
    TKXImgGdiBitBtn* SBtn_DmdSts = nullptr;
    QWidget* Pnl_SysWait = nullptr;
    QLabel* Img_SysWaiting = nullptr;
    QLabel* Lbl_SysWaitCap = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeSendPage();
    QWidget* makeGroupPage();
    // The log's date line, the first text, the others as plain lines.
    void add_InfoToREdt(QTextEdit* log, const QStringList& lines);
    QWidget* makeShopPage(qint32 kind);
    void showTotal(TFmStsLstVw* cart, QLabel* total);
    TFmStsLstVw* cartOf(qint32 kind) const;
    QString text(const char* key) const { return ctx().text(key); }

    TDlgSelfMnyBoxHost& host_;
    bool is_FstShow = true;
    QByteArray waitBytes_;
    std::unique_ptr<QBuffer> waitBuffer_;
    std::unique_ptr<QMovie> waitMovie_;
};
