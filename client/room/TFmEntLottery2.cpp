/*
 * Runs a lottery room in which users buy one of three kinds of stones before the turn's time is
 * up. The values of the game live in state_: incoming messages and clicks change it first, and the
 * reDraw_ and doReFresh_ methods then copy it to the widgets. A purchase is checked by state_,
 * sent through money(), and counted only when dRec_BuyLottery_OK arrives. doSet_CanBuy opens and
 * closes buying by way of Pnl_LftBase, whose enabled state other methods read as the sign that
 * buying is open. Kinds run from 1 to 3, while the widget arrays start at 0.
 */
#include "TFmEntLottery2.h"
#include "TKXBetItemStrip.h"

#include "client/controls/CKXTimeShow.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/KeptPlace.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

// The width of a full bar's background, on which setBar bases its lengths.
constexpr int kBarWidth = 160;
constexpr int kKindIcon = 40;

// Hands state_ just the four limits it works with, as they are when the room is made.
TKXLotteryRules rulesOf(const TKXZKContestDftRuleObj& r) {
    TKXLotteryRules out;
    out.pmt_lotprc = r.pmt_lotprc;
    out.pmt_lotct = r.pmt_lotct;
    out.bet_lot_max = r.bet_lot_max;
    out.pmt_lotft = r.pmt_lotft;
    return out;
}


// Returns the background for the layout and hands out the coloured bar through the reference. The
// bar is a child of the background and in no layout, so its width can be set freely; it starts at
// 0.
QFrame* barBackground(QWidget* parent, QFrame*& bar) {
    auto* bk = new QFrame(parent);
    bk->setFixedSize(kBarWidth, 12);
    bk->setStyleSheet(QStringLiteral("QFrame { background: #e8e0c8; border: none; }"));
    bar = new QFrame(bk);
    bar->setGeometry(0, 0, 0, 12);
    bar->setStyleSheet(QStringLiteral("QFrame { background: #c03030; border: none; }"));
    return bk;
}

}  // namespace

TFmEntLottery2::TFmEntLottery2(TKXGoFrameHost& host, TKXMoneyRoomHost& moneyHost, QWidget* parent)
    : TKXMoneyRoomFrame(host, moneyHost, parent),
      state_(rulesOf(moneyHost.contestRules())),
      Timer1(moneyHost.clock().createTimer()) {
    setObjectName(QStringLiteral("TFmEntLottery2"));
    Timer1->setInterval(1000);
    Timer1->setCallback([this] { Timer1Timer(); });
    // The widgets must exist before the next calls, since choosing a kind and closing the room
    // both work on them.
    ini_AllCtrls();
    doSel_BuyStone(1);
    // Prepared once here; dRec_LotStgOver adds it to the chat whenever a turn ends without a drawn
    // kind.
    webnt_nxtvd = TKXGoUtils::get_HtmlSystemTipsString(
        text("CAP_SYSTIPSHEAD"),
        platform::fillPlaceholders(text("LTRD_LTMSG_LOTTNX"), {QString::number(state_.rules().pmt_lotft)}));
    // Buying stays closed until ini_LotteryRmInfo brings the state of the turn.
    doSet_CanBuy(false);
    // The price notes, once.
    if (fst_show) {
        // The notice escapes its text: the numbers stand apart by spaces.
        const auto red = [](const QString& v) { return QStringLiteral(" ") + v + QStringLiteral(" "); };
        const TKXWebMsgUtil& web = host.webMsgs();
        const TKXZKContestDftRuleObj& rules = moneyHost.contestRules();
        add_ChatMsg(web.get_RmNtWebMsg(
            platform::fillPlaceholders(text("LTRD_LTMSG_NTPRICE"), {red(QString::number(rules.pmt_lotprc))})));
        add_ChatMsg(web.get_RmNtWebMsg(
            platform::fillPlaceholders(text("LTRD_LTMSG_MXKDNT"), {red(QString::number(rules.pmt_lotct))})));
        add_ChatMsg(web.get_RmNtWebMsg(platform::fillPlaceholders(
            text("LTRD_LTMSG_LVBUYCT_2"), {red(TKXGoUtils::to_splitMoneyStr(rules.bet_lot_max))})));
        fst_show = false;
    }
}

TFmEntLottery2::~TFmEntLottery2() = default;

// Builds the whole left panel from top to bottom. The controls go under Pnl_LftBase, so that
// disabling this one widget blocks them together.
void TFmEntLottery2::ini_AllCtrls() {
    auto* left = new QVBoxLayout(Pnl_LftBase);

    // The turn's countdown and the previous winning kind.
    auto* top = new QHBoxLayout;
    Lbl_OpStTm_Cap = new TKXPlainLabel(text("LTRD_LTDWCTTM"), Pnl_LftBase);
    STime_Rmd = new TKXTimeShow(Pnl_LftBase);
    STime_Rmd->setObjectName(QStringLiteral("STime_Rmd"));
    STime_Rmd->setS_TimeSize(3);
    STime_Rmd->setFixedSize(120, 30);
    Lbl_LstOp_Stn = new TKXPlainLabel(text("LTRD_PRSTGCAP"), Pnl_LftBase);
    Img_Lst_St = new TKXPlainLabel(Pnl_LftBase);
    Img_Lst_St->setObjectName(QStringLiteral("Img_Lst_St"));
    Img_Lst_St->setFixedSize(kKindIcon, kKindIcon);
    // A hidden picture still takes up its space, so the line doesn't shift between turns with and
    // without a drawn kind.
    keepPlaceWhenHidden({Img_Lst_St});
    top->addWidget(Lbl_OpStTm_Cap);
    top->addWidget(STime_Rmd);
    top->addStretch(1);
    top->addWidget(Lbl_LstOp_Stn);
    top->addWidget(Img_Lst_St);
    left->addLayout(top);

    // Purchases of all users.
    auto* stats = new QGridLayout;
    auto* buyCap = new TKXPlainLabel(text("LTRD_LTNWALLCP"), Pnl_LftBase);
    buyCap->setStyleSheet(QStringLiteral("font-weight: bold;"));
    stats->addWidget(buyCap, 0, 0, 1, 4);
    // Row i shows kind i + 1; grid row 0 holds the heading.
    for (int i = 0; i < 3; ++i) {
        auto* pic = new TKXPlainLabel(Pnl_LftBase);
        pic->setPixmap(kindPicture(i + 1));
        pic->setToolTip(kindName(i + 1));
        LblBCount[size_t(i)] = new TKXPlainLabel(QStringLiteral("0"), Pnl_LftBase);
        LblBCtSt[size_t(i)] = new TKXPlainLabel(QStringLiteral("0%"), Pnl_LftBase);
        LblBCount[size_t(i)]->setObjectName(QStringLiteral("LblBCount_%1").arg(i + 1));
        LblBCtSt[size_t(i)]->setObjectName(QStringLiteral("LblBCtSt_%1").arg(i + 1));
        LblBCount[size_t(i)]->setMinimumWidth(110);
        stats->addWidget(pic, i + 1, 0);
        // barBackground fills in Shp_BCtSt, which reDraw_AllBuyCount later stretches.
        stats->addWidget(barBackground(Pnl_LftBase, Shp_BCtSt[size_t(i)]), i + 1, 1);
        stats->addWidget(LblBCtSt[size_t(i)], i + 1, 2);
        stats->addWidget(LblBCount[size_t(i)], i + 1, 3);
    }
    Pnl_PrStBase = new QWidget(Pnl_LftBase);
    Pnl_PrStBase->setObjectName(QStringLiteral("Pnl_PrStBase"));
    auto* prev = new QHBoxLayout(Pnl_PrStBase);
    prev->setContentsMargins(0, 0, 0, 0);
    Lbl_PrStCt = new TKXPlainLabel(Pnl_PrStBase);
    LblBCtSt_PstAll = new TKXPlainLabel(Pnl_PrStBase);
    prev->addWidget(new TKXPlainLabel(text("LTRD_PRSTGCTCAP"), Pnl_PrStBase));
    prev->addWidget(barBackground(Pnl_PrStBase, Shp_BCtSt_PstAll));
    prev->addWidget(LblBCtSt_PstAll);
    prev->addWidget(Lbl_PrStCt);
    prev->addStretch(1);
    keepPlaceWhenHidden({Pnl_PrStBase});
    stats->addWidget(Pnl_PrStBase, 4, 0, 1, 4);
    left->addLayout(stats);

    // The kind to buy.
    auto* kinds = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(Pnl_LftBase);
        b->setObjectName(QStringLiteral("Img_Sel_%1").arg(i + 1));
        b->setIcon(kindPicture(i + 1));
        b->setIconSize(QSize(kKindIcon, kKindIcon));
        b->setText(kindName(i + 1));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setCheckable(true);
        // Makes the three buttons exclude one another as children of the same parent.
        // doSel_BuyStone still sets them from state_.
        b->setAutoExclusive(true);
        connect(b, &QToolButton::clicked, this, [this, i] { doSel_BuyStone(i + 1); });
        Img_Sel[size_t(i)] = b;
        kinds->addWidget(b);
    }
    kinds->addStretch(1);
    left->addLayout(kinds);

    // The amount and the purchase.
    Lbl_SfCount_Now = new TKXPlainLabel(QStringLiteral("0"), Pnl_LftBase);
    Lbl_SfCount_Now->setObjectName(QStringLiteral("Lbl_SfCount_Now"));
    Lbl_SfCount_Now->setAlignment(Qt::AlignCenter);
    Lbl_SfCount_Now->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold; color: #a00000;"));
    left->addWidget(Lbl_SfCount_Now);
    auto* amounts = new QHBoxLayout;
    // Names, captions and TKXLotteryRoomState::kSteps are matched by position, so a change to one
    // needs the same change in the others. The steps rise from left to right, and
    // doReFresh_MnyBtns relies on that when it enables only the first few buttons.
    static constexpr const char* kNames[] = {"SBtn_ToBet_B",  "SBtn_ToBet_Q",  "SBtn_ToBet_W", "SBtn_ToBet_SW",
                                             "SBtn_ToBet_BW", "SBtn_ToBet_QW", "SBtn_ToBet_YI"};
    static constexpr const char* kCaptions[] = {"100", "1千", "1万", "10万", "100万", "1千万", "1亿"};
    for (size_t i = 0; i < sbtn_list.size(); ++i) {
        const qint64 step = TKXLotteryRoomState::kSteps[i];
        auto* b = new QPushButton(QStringLiteral("+") + QString::fromUtf8(kCaptions[i]), Pnl_LftBase);
        b->setObjectName(QLatin1String(kNames[i]));
        connect(b, &QPushButton::clicked, this, [this, step] {
            // The amount is kept in state_ alone; the label and the buttons are then brought up to
            // date, as each addition can change which further steps are possible.
            state_.addAmount(step);
            reDraw_Amount();
            doReFresh_MnyBtns();
        });
        sbtn_list[i] = b;
        amounts->addWidget(b);
    }
    SBtn_ToBet_ZERO = new QPushButton(text("BET_TBT_ZERO"), Pnl_LftBase);
    SBtn_ToBet_ZERO->setObjectName(QStringLiteral("SBtn_ToBet_ZERO"));
    connect(SBtn_ToBet_ZERO, &QPushButton::clicked, this, [this] {
        state_.clearAmount();
        reDraw_Amount();
        doReFresh_MnyBtns();
    });
    amounts->addWidget(SBtn_ToBet_ZERO);
    left->addLayout(amounts);
    // Why no amount can be added; its line stays so nothing below moves.
    Lbl_AmountNote = new TKXPlainLabel(Pnl_LftBase);
    Lbl_AmountNote->setObjectName(QStringLiteral("Lbl_AmountNote"));
    Lbl_AmountNote->setAlignment(Qt::AlignCenter);
    Lbl_AmountNote->setStyleSheet(QStringLiteral("color: #a00000;"));
    Lbl_AmountNote->setMinimumHeight(Lbl_AmountNote->fontMetrics().height());
    left->addWidget(Lbl_AmountNote);

    // The bet items that may go with the purchase.
    Pnl_BetItems = new TKXBetItemStrip(money().betItemLooks(), text("BET_TOOL_USCAP"), Pnl_LftBase);
    connect(Pnl_BetItems, &TKXBetItemStrip::chosenChanged, this, &TFmEntLottery2::betItemChosen);
    auto* items = new QHBoxLayout;
    items->addStretch(1);
    items->addWidget(Pnl_BetItems);
    items->addStretch(1);
    left->addLayout(items);

    auto* buy = new QHBoxLayout;
    SBtn_Buy = new QPushButton(text("MNY_DOCHGD"), Pnl_LftBase);
    SBtn_Buy->setObjectName(QStringLiteral("SBtn_Buy"));
    SBtn_Buy->setMinimumWidth(100);
    connect(SBtn_Buy, &QPushButton::clicked, this, [this] { do_BuyLotStone(); });
    buy->addStretch(1);
    buy->addWidget(SBtn_Buy);
    // Belongs to the bet item strip but is laid out here, next to the purchase button.
    buy->addWidget(Pnl_BetItems->Img_Self_Buy);
    buy->addStretch(1);
    left->addLayout(buy);

    // The own purchases of the turn.
    auto* own = new QHBoxLayout;
    own->addWidget(new TKXPlainLabel(text("LTRD_LTSELALLCP"), Pnl_LftBase));
    Img_Sf_1 = new TKXPlainLabel(Pnl_LftBase);
    Img_Sf_1->setFixedSize(kKindIcon, kKindIcon);
    Lbl_SfBuy_1 = new TKXPlainLabel(QStringLiteral("0"), Pnl_LftBase);
    Lbl_SfBuy_1->setObjectName(QStringLiteral("Lbl_SfBuy_1"));
    Lbl_StsUsed = new TKXPlainLabel(Pnl_LftBase);
    Lbl_StsUsed->setObjectName(QStringLiteral("Lbl_StsUsed"));
    own->addWidget(Img_Sf_1);
    own->addWidget(Lbl_SfBuy_1);
    own->addStretch(1);
    own->addWidget(Lbl_StsUsed);
    left->addLayout(own);
    left->addStretch(1);
}

QPixmap TFmEntLottery2::kindPicture(qint32 kind) const {
    const TKXGoResourceMIX* res = money().resources();
    // Without resources, or for a kind outside the valid range, the result is an empty pixmap, so
    // callers need no check of their own.
    if (!res || !lottery::isStoneKind(kind)) return {};
    const QImage& img = kind == 1 ? res->InvGPImg_GO : kind == 2 ? res->InvGPImg_CC : res->InvGPImg_IC;
    return img.isNull()
               ? QPixmap()
               : QPixmap::fromImage(img).scaled(kKindIcon, kKindIcon, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString TFmEntLottery2::kindName(qint32 kind) const {
    return TKXSelfLotteryStatsInfo::get_LotteryStone_Name(host().langTexts(), kind);
}

void TFmEntLottery2::ini_LotteryRmInfo(qint32 rmid, qint32 nowst, const TKXLotteryList& selfbulist,
                                       const TKXLotteryList& allbuyst, const QStringList& rmuslist, qint32 opstdwtm,
                                       qint32 lststn, bool cancbuy) {
    // The room number is set before anything is drawn.
    set_RoomNum(rmid);
    add_userList(rmuslist);
    // The order of the arguments differs from this method's own: state_ takes the purchases of all
    // users before the user's own. Both lists have the same type, so the compiler wouldn't notice
    // a swap.
    state_.ini_LotteryRmInfo(nowst, cancbuy, lststn, opstdwtm, allbuyst, selfbulist);
    ini_LotteryRmInfo_Show();
}

// Draws everything from state_, which must be filled beforehand. The remaining time decides at the
// end whether the countdown runs and the panel opens.
void TFmEntLottery2::ini_LotteryRmInfo_Show() {
    const bool drawn = lottery::isStoneKind(state_.loty_lstst);
    Img_Lst_St->setVisible(drawn);
    if (drawn) Img_Lst_St->setPixmap(kindPicture(state_.loty_lstst));
    Img_Lst_St->setToolTip(drawn ? kindName(state_.loty_lstst) : QString());
    reDraw_SelfBuyCount();
    reDraw_AllBuyCount();
    // The remaining time shows at once, not only from the first tick.
    STime_Rmd->setS_Time(qMax(0, state_.loty_optm));
    if (state_.loty_optm <= 0) {
        Timer1->stop();
        doSet_CanBuy(false);
    } else {
        Timer1->start();
        doSet_CanBuy(true);
    }
}

void TFmEntLottery2::doSet_CanBuy(bool canbuy) {
    // Has to come first: do_ReshSelf_Sts looks at whether the panel is enabled to decide if bet
    // items are offered.
    Pnl_LftBase->setEnabled(canbuy);
    if (canbuy) {
        doReFresh_MnyBtns();
        do_ReshSelf_Sts();
        return;
    }
    // The buttons are also switched off one by one. In Qt a child disabled by itself stays
    // disabled when its parent is enabled again, so none comes back before doReFresh_MnyBtns has
    // judged it anew.
    for (QPushButton* b : sbtn_list) b->setEnabled(false);
    Lbl_AmountNote->clear();
    SBtn_ToBet_ZERO->setEnabled(false);
    doSet_ToolsBtn_AllEnb(false);
    SBtn_Buy->setEnabled(false);
}

// Offered while buying is open and no item went with this turn's stones.
void TFmEntLottery2::do_ReshSelf_Sts() {
    // Whatever the outcome, this also sets the chosen amount back to 0 through
    // doSet_ToolsBtn_AllEnb, so call it only where losing the amount is right.
    const QList<qint32> items = money().ownBetItems();
    Pnl_BetItems->setItems(items);
    doSet_ToolsBtn_AllEnb(Pnl_LftBase->isEnabled() && state_.propsOpen() && !items.isEmpty());
}

// The bet items' strip opened or closed; the chosen amount goes back to 0.
void TFmEntLottery2::doSet_ToolsBtn_AllEnb(bool enable) {
    state_.clearAmount();
    reDraw_Amount();
    Pnl_BetItems->doSet_ToolsBtn_AllEnb(enable);
}

void TFmEntLottery2::betItemChosen(qint32 id) {
    // state_ learns of the item first, because whether buying is possible may depend on it. A
    // manager's button is left as it is.
    state_.choseProp(id);
    if (Pnl_LftBase->isEnabled() && !selfIsManager()) SBtn_Buy->setEnabled(state_.buyEnabled());
}

void TFmEntLottery2::setBar(QFrame* bar, qint32 percent) const {
    // Percentages outside 0 to 100 are clamped, and the bar stays one pixel short of its
    // background: 50 gives 80, 33 gives 52, and 100 gives 159 instead of 160.
    const int w = std::min(kBarWidth * std::clamp(percent, 0, 100) / 100, kBarWidth - 1);
    bar->setFixedWidth(std::max(w, 0));
}

void TFmEntLottery2::reDraw_AllBuyCount() {
    const auto shares = state_.shares();
    const bool anyTotal = state_.total() >= 1;
    // Entry 0 of the shares has its own line, shown only when it holds something; entries 1 and up
    // belong to the kinds.
    Pnl_PrStBase->setVisible(shares[0].count > 0);
    if (shares[0].count > 0) {
        Lbl_PrStCt->setText(TKXGoUtils::to_splitMoneyStr(shares[0].count));
        LblBCtSt_PstAll->setText(QString::number(shares[0].percent) + "%");
        setBar(Shp_BCtSt_PstAll, shares[0].percent);
    }
    for (int k = 1; k <= lottery::kStoneKinds; ++k) {
        // Kind k stands in the widgets at k - 1. While the total is below 1, every kind shows 0
        // and an empty bar.
        const TKXLotteryShare& s = shares[size_t(k)];
        LblBCtSt[size_t(k - 1)]->setText(QString::number(anyTotal ? s.percent : 0) + "%");
        LblBCount[size_t(k - 1)]->setText(TKXGoUtils::to_splitMoneyStr(anyTotal ? s.count : 0));
        setBar(Shp_BCtSt[size_t(k - 1)], anyTotal ? s.percent : 0);
        if (!anyTotal) Shp_BCtSt[size_t(k - 1)]->setFixedWidth(0);
    }
}

void TFmEntLottery2::reDraw_SelfBuyCount() {
    // state_ works out the user's own totals first; the lines below read the results.
    state_.reDraw_SelfBuyCount();
    // The text for "none" is the starting point and stays when no item was used or the host has no
    // name for it.
    QString used = text("BET_TOOL_USBED") + QStringLiteral("『 ") + text("CAP_MSIMGNONE") + QStringLiteral(" 』");
    if (state_.loty_selfbuy_stsid != 0) {
        const QString name = host().get_PropsName(state_.loty_selfbuy_stsid);
        if (!name.isEmpty()) used = text("BET_TOOL_USBED") + QStringLiteral("『 ") + name + QStringLiteral(" 』");
    }
    Lbl_StsUsed->setText(used);
    // The kind is applied again because the own purchases can lock the choice, which the kind
    // buttons have to show.
    doSel_BuyStone(state_.sel_st_idx);
    if (state_.loty_selfbuy_all >= 1) {
        Lbl_SfBuy_1->setText(TKXGoUtils::to_splitMoneyStr(state_.loty_selfbuy_all));
        Img_Sf_1->setPixmap(kindPicture(state_.ownKind));
        Img_Sf_1->setToolTip(kindName(state_.ownKind));
        Img_Sf_1->show();
    } else {
        Lbl_SfBuy_1->setText(QStringLiteral("0"));
        Img_Sf_1->hide();
    }
    reDraw_Amount();
}

void TFmEntLottery2::reDraw_Amount() {
    Lbl_SfCount_Now->setText(TKXGoUtils::to_splitMoneyStr(state_.loty_selfbuy_now));
}

void TFmEntLottery2::doReFresh_MnyBtns() {
    SBtn_Buy->setEnabled(state_.buyEnabled());
    SBtn_ToBet_ZERO->setEnabled(true);
    // The result is a count of buttons from the left. With 3, the buttons for 100, 1千 and 1万 are
    // enabled and the four larger ones are not.
    const int enabled = state_.enabledButtons(selfCopper());
    for (int i = 0; i < int(sbtn_list.size()); ++i) sbtn_list[size_t(i)]->setEnabled(i < enabled);
    QString note;
    // Tells the user why nothing more can be added: either the limit, with what is left of it and
    // never less than 0, or too little money, with the cost of the smallest step. In the other
    // cases the note is emptied.
    switch (state_.amountBlock(selfCopper())) {
    case TKXLotteryRoomState::Buy::OverMax:
        note = platform::fillPlaceholders(text("LTRD_LTMSG_OVFBUY"),
                                          {TKXGoUtils::to_splitMoneyStr(std::max<qint64>(state_.remaining(), 0))});
        break;
    case TKXLotteryRoomState::Buy::NoCopper:
        note = platform::fillPlaceholders(text("LTRD_LTMSG_CPNTEH"),
                                          {TKXGoUtils::to_splitMoneyStr(state_.firstStepCost())});
        break;
    default: break;
    }
    Lbl_AmountNote->setText(note);
}

void TFmEntLottery2::doSel_BuyStone(qint32 kind) {
    state_.doSel_BuyStone(kind);
    const bool locked = state_.kindLocked();
    for (int i = 0; i < 3; ++i) {
        // The buttons follow state_.sel_st_idx and not the argument, so they show the kind state_
        // really holds. Qt ignores unchecking the checked button of an exclusive group; it is
        // released when the new one is checked.
        Img_Sel[size_t(i)]->setChecked(i + 1 == state_.sel_st_idx);
        Img_Sel[size_t(i)]->setEnabled(!locked);
    }
}

void TFmEntLottery2::do_BuyLotStone() {
    using B = TKXLotteryRoomState::Buy;
    // Switched off before anything else, so that a second click can't send the purchase twice.
    // Only the cases the user can put right at once, too many kinds or too little money, switch it
    // on again here; otherwise a later refresh decides.
    SBtn_Buy->setEnabled(false);
    switch (state_.checkBuy(selfCopper(), selfIsManager())) {
    case B::Manager: return;
    case B::NotOpen:
        host().Show_KXFMsgDlg(text("LTRD_LTMSG_LOTOVER"));
        // The room may have closed since the panel was last drawn, so the panel is closed to
        // match.
        doSet_CanBuy(false);
        return;
    case B::OverMax:
        host().Show_KXFMsgDlg(platform::fillPlaceholders(text("LTRD_LTMSG_OVFBUY"), {QStringLiteral("0")}));
        return;
    case B::PropWithoutStones:
        host().Show_KXFMsgDlg(text("MSG_OPE_FAIL") + QStringLiteral(" ！ ") + text("ERR_CSCT_12003"));
        return;
    case B::NoAmount: host().Show_KXFMsgDlg(text("LTRD_LTMSG_ERRIPT")); return;
    case B::TooManyKinds:
        host().Show_KXFMsgDlg(
            platform::fillPlaceholders(text("LTRD_LTMSG_MXKDNT"), {QString::number(state_.rules().pmt_lotct)}));
        SBtn_Buy->setEnabled(true);
        return;
    case B::NoCopper:
        // Instead of a plain message the user is offered to buy gold, with the cost of this
        // purchase in the text.
        money().askBuyGold(
            platform::fillPlaceholders(text("LTRD_LTMSG_CPNTEH"), {TKXGoUtils::to_splitMoneyStr(state_.cost())}));
        SBtn_Buy->setEnabled(true);
        return;
    case B::Send: break;
    }
    const qint32 prop = state_.propToSend();
    // When no item goes along, the choice in state_ is cleared too, so that it matches what is
    // sent.
    if (prop == 0) state_.choseProp(0);
    money().dSnd_BuyLottery(get_RoomNum(), state_.sel_st_idx, state_.loty_selfbuy_now, prop);
}

void TFmEntLottery2::dRec_BuyLottery_OK(qint32 stntype, qint32 stncount, qint32 usstsid) {
    // The confirmed purchase goes into state_ first, since all the redrawing below reads from
    // there. The last step also sets the amount back to 0 and offers bet items only if they are
    // still open for this turn.
    state_.dRec_BuyLottery_OK(stntype, stncount, usstsid);
    if (usstsid != 0) host().dNet_StsUs_Bet(usstsid);
    reDraw_SelfBuyCount();
    doReFresh_MnyBtns();
    do_ReshSelf_Sts();
}

void TFmEntLottery2::dRec_BuyLottery_Err(qint32, qint32 errcode) {
    // An error code without a text is passed over silently. The purchase was never counted in
    // state_, so there is nothing to take back.
    const QString msg = money().get_ErrRstStr_Loty(errcode);
    if (!msg.isEmpty()) host().Show_KXFMsgDlg(msg);
}

void TFmEntLottery2::dRec_LotRmChged(bool cancbuy, const TKXLotteryList& allbuyst) {
    state_.dRec_LotRmChged(cancbuy, allbuyst);
    if (selfIsManager()) SBtn_Buy->setEnabled(false);
    // This message can close buying but doesn't open it again; only ini_LotteryRmInfo_Show does
    // that.
    if (!cancbuy) doSet_CanBuy(false);
    reDraw_AllBuyCount();
    money().update_FormCaption(get_RoomNum());
}

void TFmEntLottery2::dRec_LotSelfRwd(qint32 nowst, qint32 stntype, qint32 wincop) {
    host().Show_KXFMsgDlg(platform::fillPlaceholders(
        text("LTRD_LTMSG_RESULT"), {QString::number(nowst), kindName(stntype), TKXGoUtils::to_splitMoneyStr(wincop)}));
}

void TFmEntLottery2::dRec_LotStgOver(qint32 nowst, qint32 stntype, const TKXLotteryList& allbuyst, qint32 dwnxtm) {
    // state_ moves on to the new turn and reports whether a kind was drawn. Everything below
    // depends on this having happened.
    const bool drawn = state_.dRec_LotStgOver(nowst, stntype, dwnxtm, allbuyst);
    Img_Lst_St->setVisible(drawn);
    if (drawn) {
        Img_Lst_St->setPixmap(kindPicture(stntype));
        Img_Lst_St->setToolTip(kindName(stntype));
    } else {
        add_ChatMsg(webnt_nxtvd);
    }
    reDraw_SelfBuyCount();
    reDraw_AllBuyCount();
    STime_Rmd->setS_Time(qMax(0, state_.loty_optm));
    // A negative time means that no further turn follows, so the countdown ends and buying closes.
    if (dwnxtm < 0) {
        Timer1->stop();
        doSet_CanBuy(false);
    } else {
        // The timer may still be running from the turn before; it is stopped first so that the new
        // countdown begins with a fresh interval.
        Timer1->stop();
        Timer1->start();
        // A panel that was closed stays closed. An open one is refreshed, because limits, bet
        // items and amount have to be judged for the new turn.
        if (Pnl_LftBase->isEnabled()) {
            doReFresh_MnyBtns();
            do_ReshSelf_Sts();
        }
    }
    money().update_FormCaption(get_RoomNum());
}

void TFmEntLottery2::Timer1Timer() {
    // state_ counts the time down. When it reports the end, only the timer stops; buying is closed
    // by dRec_LotRmChged, dRec_LotStgOver or a refused purchase.
    if (!state_.tick()) {
        Timer1->stop();
        return;
    }
    STime_Rmd->setS_Time(state_.loty_optm);
}

QString TFmEntLottery2::get_FrameTitleInfo() const {
    // Room number, turn and open or closed state make up the title. The last two change in
    // dRec_LotRmChged and dRec_LotStgOver, which is why both finish with update_FormCaption.
    return platform::fillPlaceholders(text("LTRD_PGTP_LT"), {QString::number(get_RoomNum())}) + QStringLiteral(" 【 ") +
           platform::fillPlaceholders(text("LTRD_STGCP"), {QString::number(state_.loty_turn)}) +
           QStringLiteral(" 】 ") + text(state_.loty_canbuy ? "LTRD_NWPING" : "ROOM_GMOVER");
}
