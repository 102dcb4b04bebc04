#pragma once

// The room bet dialog: the bet page (the two players, the current area,
// its share bar, the side and the amount of a new bet), the details page
// (each area's totals and bettors, the own bets per area) and the players
// page (their recent results). The dialog keeps a copy of the room's
// record; bets are placed through the host and the dialog closes.

#include "client/room/TKXBetItemStrip.h"
#include "CFmBetAreaIf.h"
#include "CFmRmBetOvew.h"

#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/economy/TKXRmBetRules.h"

#include <QList>
#include <QSet>

#include <array>

class ImageControl;
class QCheckBox;
class QLabel;
class QToolButton;
class QStackedWidget;
class TFmListViewSf;
class TKXGoUserInfo;
class TKXImgGdiBitBtn;
class TKXZKRmBetClrInfo;
struct TKXUiContext;

class TDlgRmBetHost {
public:
    virtual ~TDlgRmBetHost() = default;
    virtual const TKXGoUserInfo* selfUser() const = 0;
    virtual roombet::BetLimits betLimits() const = 0;
    virtual roombet::AmountRules amountRules() const = 0;
    // bet_btc_max as money text.
    virtual QString betMaxText() const = 0;
    // Sends a bet; false when nothing was sent.
    virtual bool dSnd_NwBet_ToBet(qint32 rmid, qint32 betdrt, const QString& becount, qint32 usstid) = 0;
    // The own bet items (ids in order), and how a slot shows them.
    virtual QList<qint32> ownBetItems() const = 0;
    virtual TKXBetItemStrip::Looks betItemLooks() const = 0;
    // The side icons and vs pictures of the area frames.
    virtual TKXBetPictures betPictures() const { return {}; }
    // Whether the own money box may be opened (the hall's own-money button is usable).
    virtual bool canOpenMoneyBox() const = 0;
    // Opens the own money box on its page of items to buy.
    virtual void openBuyItems() = 0;
    // A dialog other than the main window's own one closed; the host frees it later.
    virtual void keptDialogClosed() {}
};

// The bet placing panel: own copper, the amount composed from the amount
// buttons, what is already bet in the area, and five bet item slots paged
// by five, of which one item may go with the bet.
class TFmBetToBet final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlots = 5;

    TFmBetToBet(const TKXUiContext& ctx, TKXBetItemStrip::Looks looks, QWidget* parent);

    void setRules(roombet::AmountRules rules) { amount_ = TKXBetAmount(rules); }
    void do_IniAllData(qint64 ownCopper, qint64 bebeted);
    // The slots offer the own items, or (with enable false) nothing.
    // buyOpen: the item purchase button is usable.
    void doSet_ToolsBtn_AllEnb(bool enable, const QList<qint32>& items, bool buyOpen);
    // Fills the slots from sts_idx; nothing stays chosen.
    void do_IniSts_CUse();
    // Chooses (issel) or unchooses the item of slot idx, counted from 0.
    void do_SelOne_Sts(int idx, bool issel);
    // The bet box points at the chosen side.
    void doBet_SelUs(bool isfst) {
        self_betdrt = isfst ? 1 : 2;
        update();
    }
    qint64 self_betct() const { return amount_.self_betct(); }
    const TKXBetItemSlots& itemSlots() const { return slots_; }

    qint32 self_betdrt = 0;
    qint32 bet_stsid = 0;
    QLabel* Lbl_SfOwner_Cap = nullptr;
    QLabel* Lbl_SfBetCt_Cap = nullptr;
    QLabel* Lbl_SefBeB_Cap = nullptr;
    QLabel* Lbl_SfOwner = nullptr;
    QLabel* Lbl_SfBetCt = nullptr;
    QLabel* Lbl_SefBeB_Ct = nullptr;
    std::array<TKXImgGdiBitBtn*, TKXBetAmount::kButtons> btn_list{};
    TKXImgGdiBitBtn* SBtn_ToBet_ZERO = nullptr;
    QWidget* Pnl_StsBs = nullptr;
    QLabel* Lbl_SelfBtIfCap = nullptr;
    std::array<QToolButton*, kSlots> Img_St{};
    std::array<QCheckBox*, kSlots> ChkBx_St{};
    // The frames shown under a chosen slot.
    std::array<QLabel*, kSlots> Img_Sts_Bk{};
    TKXImgGdiBitBtn* SBtn_VTools_Pres = nullptr;
    TKXImgGdiBitBtn* SBtn_VTools_Next = nullptr;
    TKXImgGdiBitBtn* SBtn_BuyTools = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void press(TKXBetAmount::Button b);
    void refresh();
    void emptySlot(int slot);
    void doClick_StsCkBox(int slot);
    void doClick_StsImg(int slot);
    void page(bool on);

    TKXBetAmount amount_;
    TKXBetItemStrip::Looks looks_;
    TKXBetItemSlots slots_{kSlots};
    // False while the panel ticks, enables or fills the slots itself.
    bool is_chkck = true;
};

class TDlgRmBetIfAll final : public TXPanelSkinForm {
    Q_OBJECT
public:
    TDlgRmBetIfAll(const TKXUiContext& ctx, TDlgRmBetHost& host, QWidget* parent = nullptr);
    ~TDlgRmBetIfAll() override;

    void iniData_BetIf(const TKXZKRmBetClrInfo& btclrif);
    // The own items changed: the bet item slots follow.
    void do_ReshSelf_Sts();
    void do_ShowPg_BetBs() { selectPage(0); }
    void do_ShowPg_BetClrIf() { selectPage(1); }
    void do_ShowPg_GmUser() { selectPage(2); }

    void SBtn_ToBetClick();
    void SBtn_BuyToolsClick();
    void setDirection(qint32 d);
    // The details page shows area a (1 to 5; else the first).
    void showArea(qint32 area);

    qint32 bet_rmid = -1;
    qint32 chs_type = 0;
    qint32 now_area = 0;
    qint32 dfpg_idx = 0;
    bool is_GloblDlg = false;

    std::array<TKXImgGdiBitBtn*, 3> SBtn_Top{};
    QStackedWidget* NtBook_BetBase = nullptr;
    QLabel* Lbl_Bet_UsFst = nullptr;
    QLabel* Lbl_Bet_UsSct = nullptr;
    // Under each player's name the chosen side's background, beside it the chosen side's mark.
    QLabel* Img_SelUsBk_Fst = nullptr;
    QLabel* Img_SelUsBk_Sct = nullptr;
    QLabel* Img_Bet_SelFst = nullptr;
    QLabel* Img_Bet_SelSct = nullptr;
    // The background of the prompt to choose a side.
    QLabel* Img_Bet_SelNT = nullptr;
    TKXImgGdiBitBtn* SBtn_Bet_Fst = nullptr;
    TKXImgGdiBitBtn* SBtn_Bet_Sct = nullptr;
    QLabel* Lbl_Bet_Area = nullptr;
    TFmBetRate* fm_betrate = nullptr;
    QWidget* Pnl_Bet_ToSel = nullptr;
    QLabel* Lbl_BetSel_Nt = nullptr;
    QWidget* Pnl_Bet_None = nullptr;
    QLabel* Lbl_BetNone_Nt = nullptr;
    QWidget* Pnl_Bet_ToBet = nullptr;
    TFmBetToBet* fm_tobet = nullptr;
    static constexpr int kAreaPages = 5;
    // btnlist_area: the area buttons SBtn_BtIf_Area_1 to _5.
    std::array<TKXImgGdiBitBtn*, kAreaPages> btnlist_area{};
    // The arrows ">>" between the first four area buttons.
    std::array<QLabel*, 3> Lbl_Area{};
    QStackedWidget* NtBook_BtIf_Area = nullptr;
    std::array<TFmBetAreaIf*, kAreaPages> fmlist_area{};
    QLabel* Lbl_BtSts_Cap = nullptr;
    QLabel* Lbl_SelfBtIfCap = nullptr;
    QLabel* Img_SelfIfCp = nullptr;
    TFmListViewSf* fm_sfbtif = nullptr;
    QLabel* Img_Bet_UsVs = nullptr;
    // The players page: each player's nick and level around the vs picture,
    // then his side icon, nick, marks caption and up to 20 result marks.
    QLabel* Lbl_UsIf_Nk_Fst = nullptr;
    QLabel* Lbl_UsIf_Lv_Fst = nullptr;
    QLabel* Lbl_UsIf_Nk_Sct = nullptr;
    QLabel* Lbl_UsIf_Lv_Sct = nullptr;
    QLabel* Img_UsIf_Vs = nullptr;
    QLabel* Img_UsIf_FstChess = nullptr;
    QLabel* Img_UsIf_SctChess = nullptr;
    QLabel* Lbl_UsIf_FstScr_Nick = nullptr;
    QLabel* Lbl_UsIf_SctScr_Nick = nullptr;
    QLabel* Lbl_UsIf_FstScr = nullptr;
    QLabel* Lbl_UsIf_SctScr = nullptr;
    QWidget* Pnl_UsIf_FstScr = nullptr;
    QWidget* Pnl_UsIf_SctScr = nullptr;
    static constexpr int kResultMarks = 20;
    std::array<ImageControl*, kResultMarks> imgusscrlist_fst{};
    std::array<ImageControl*, kResultMarks> imgusscrlist_sct{};
    TKXImgGdiBitBtn* SBtn_ToBet = nullptr;
    TKXImgGdiBitBtn* SBtn_Close = nullptr;

    // The next showing paints the pages' backgrounds again (after a skin change).
    void ini_ReDrawAllData() { is_chgbtn = false; }
    // The pages' backgrounds: copies of the skin under them, washed darker
    // or lighter; once per skin.
    void to_PaintInnerBkImg();
    QWidget* Pnl_Bet_BtIfTop = nullptr;
    QWidget* Pnl_UsIf_Title = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void selectPage(int page);
    void prepareBetPage(qint32 chstp, qint32 area);
    void showNone(const QString& text);
    QString levelText(const QString& level) const;
    QString playerText(const QString& nick, const QString& level) const;
    // Mark k of the text on image k: win, loss or draw; an empty box past its end.
    void showMarks(const std::array<ImageControl*, kResultMarks>& images, const QString& marks) const;
    // The vs picture of the game, or "VS" when the resources lack it.
    void showVs(QLabel* label, qint32 chstp) const;
    // The arrows before the listed areas' buttons, the current one's marked.
    void setAreaArrows(qint32 listed, qint32 current, qint32 status);

    const TKXUiContext& ctx_;
    TDlgRmBetHost& host_;
    const TKXBetPictures pictures_;
    std::unique_ptr<TKXZKRmBetClrInfo> record_;
    bool directionOpen_ = false;
    bool is_chgbtn = false;
    // The panels washed since the last skin change.
    QSet<const QWidget*> washed_;
    // The bet item already staked in the current area (0 none).
    qint32 sfus_stsid = 0;
};
