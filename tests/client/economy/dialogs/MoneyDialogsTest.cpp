// The money transfer dialog and the own money box over a recording host:
// what is refused before anything goes out, what is sent, and that a
// purchase changes the own items and balances only on the server's answer.

#include <gtest/gtest.h>

#include <functional>

#include <QComboBox>
#include <QToolButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/economy/dialogs/CDlgSelfMnyBox.h"
#include "client/economy/dialogs/CDlgSendVirMoney.h"
#include "client/economy/dialogs/CDlgRmBetIfAll.h"
#include "OpenBetRecord.h"
#include "client/economy/dialogs/CDlgSysRdRwdIf.h"
#include "platform/Clock.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/economy/CZKBetToolsDef.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/social/CKXUserGroup.h"

namespace money_dialogs_test {

namespace {

// Stands in for the message boxes so that no modal window stops a test. Questions are kept in
// order, which makes asked.last() the latest one.
class Boxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& r) override {
        asked << r.text;
        return answer;
    }
    QStringList asked;
    // With 2 the offer to buy gold is not taken up: the purchase test finds the host's log still
    // empty after it. A test that wants the offer accepted has to change this first.
    int answer = 2;
};

// Plays the main window for both the money box and the item manager. Requests and messages become
// lines of text in one log, so comparing the whole list proves what went out, in which order, and
// that nothing else did. Calls from the item manager to the box are passed on to the box a test
// has opened.
class MoneyHost final : public TDlgSelfMnyBoxHost, public TZKPropsHost {
public:
    explicit MoneyHost(const platform::LanguageTexts& lang) : lang_(lang) {
        self.user_id = "demo";
        self.user_nickname = QStringLiteral("棋友甲");
        // The balances are small enough to work out limits by hand: half of 2000 copper is 1000,
        // half of 3 silver is 1, and 4 diamonds are one short of item 3003.
        self.omny_copp = 2000;
        self.omny_silv = 3;
        self.omny_gold = 100;
        self.omny_dmd = 4;
        manager.user_id = "boss";
        manager.ustp_ptf = 9;
        props_.ini_SysAllPrps({"1001", "2001", "2005", "3003"},
                              {QStringLiteral("1001=铜哨"), QStringLiteral("2001=幸运蛋"),
                               QStringLiteral("2005=金钥匙"), QStringLiteral("3003=围棋积分卡")},
                              {QStringLiteral("1001=押注时使用")});
        // The own stock comes first, one 2001 and three 1001, then the catalogue as id, gold
        // price, diamond price and copper for recycling. So 1001 costs 10 gold and brings 400
        // copper back, and 3003 costs 5 diamonds. Many sums in the tests rest on these numbers.
        props_.doNet_Rec_SysPropsLst({{2001, 1}, {1001, 3}}, {{1001, 10, 0, 400, {}, {}},
                                                              {2001, 30, 1, 1000, {}, {}},
                                                              {2005, 30, 0, 1000, {}, {}},
                                                              {3003, 100, 5, 0, {}, {}}});
        // Drops whatever the set-up calls may have logged, so that each test starts from an empty
        // list.
        log.clear();
        star.zkgrp_id = 412;
        star.zkgrp_name = QStringLiteral("星光棋社");
    }
    // ---- money
    const TKXGoUserInfo* selfUser() const override { return &self; }
    // The text is compared with the user id, and boss alone is found. For other receivers the
    // result is null and the box has no manager to refuse.
    const TKXGoUserInfo* onlineUser(const QString& usid) const override {
        return usid == manager.user_id ? &manager : nullptr;
    }
    void Show_KXFMsgDlg(const QString& s, qint32) override { log << "box " + s; }
    // The last number in the log line tells how the receiver is named: 1 for a user id, as the
    // transfer dialog sends it, 0 for a nick, as the box does.
    bool dts_ZKMny_AppSendMny(const QString& fm, const QString& to, qint32 kind, const QString& amount,
                              bool isusid) override {
        log << QStringLiteral("2402 %1 %2 %3 %4 %5").arg(fm, to).arg(kind).arg(amount).arg(isusid ? 1 : 0);
        return true;
    }
    TZKPropsTMnger& props() override { return props_; }
    // Kind 1 is a purchase with gold and kind 3 an exchange for diamonds. Each item is written as
    // id, x and count, so twelve whistles read 1001x12.
    bool sendCart(qint32 kind, const QList<TZKPropsCtInfo>& items) override {
        QStringList parts;
        for (const TZKPropsCtInfo& c : items) parts << QStringLiteral("%1x%2").arg(c.prp_id).arg(c.prp_count);
        log << QStringLiteral("cart %1 ").arg(kind) + parts.join(',');
        return true;
    }
    void doPageUrl_BuyGold() override { log << "buy gold"; }
    void doRBtn_Shop() override { log << "diamond shop"; }
    void boxClosed() override { log << "closed"; }
    // A fixed time, so that the stamp in the box's own log can be compared as text.
    QString nowText() const override { return QStringLiteral("2026-12-15 03:30:00"); }
    qint64 cartCap() const override { return 1000; }
    qint32 rowMax() const override { return 999; }
    const TKXZKContestDftRuleObj& contestRules() const override { return rules; }
    // Group 412 is the one known group; null for any other id is what leads to the refusal of
    // group 77.
    const KXUsGrp_GrpInfo* get_OneGroupClrInfo(qint32 gid) const override {
        return gid == star.zkgrp_id ? &star : nullptr;
    }
    bool dReq_SdMnyToGroup(const QString& amount, const QString& note, qint32 gid) override {
        log << QStringLiteral("2615 %1 ").arg(gid) + amount + " " + note;
        return true;
    }
    // ---- items
    TKXGoUserInfo* selfUser() override { return &self; }
    const platform::LanguageTexts& lang() const override { return lang_; }
    void doShowMsg_InStsOrMn(const QString& text, qint32) override { log << "shown " + text; }
    // Some tests drive the item manager without a box. The pointer is null then, also while the
    // constructor above loads the items, so this and the next callbacks have to check it.
    void box_ClearCart(qint32 kind) override {
        if (box) box->doClr_ShopCat(kind);
    }
    void box_RefreshOwn() override {
        if (box) box->do_UPdStsPnl_Self_All();
    }
    void box_RefreshAll() override {
        if (box) box->do_UPdStsPnl_All();
    }
    void box_Wait(bool on) override {
        if (box) box->doShow_SysWaitIf(on);
    }
    void doSetBtnEnb_SfBox(bool) override {}
    // The comma operator logs first and then yields true, so the item manager takes the request as
    // sent.
    bool dSnd_Sts_Lck(qint32 id) override { return log << QStringLiteral("2455 %1").arg(id), true; }
    bool dSnd_Sts_UsInf(qint32 id, const QString& s) override {
        return log << QStringLiteral("2456 %1 ").arg(id) + s, true;
    }
    void user_upd_Self() override {}
    qint32 levelLimit(qint32) const override { return 24; }
    void renameSelf(const QString&) override {}
    // Item pictures are looked up below this folder as other/props/<id>.png. It is empty except in
    // the reward notice test, which points it at a temporary folder.
    QString programFolder() const override { return folder; }
    void showChangeDialog(qint32 stsid) override { log << "change " + QString::number(stsid); }
    void doShowFaceMsg_InStsOrMn(const QString& faceid, const QString& text, qint32) override {
        log << "face " + faceid + u' ' + text;
    }
    // The item manager's way to an open bet dialog. Without this hop the dialog would go on
    // offering items that are used up.
    void refreshBetItems() override {
        if (betDialog) betDialog->do_ReshSelf_Sts();
    }

    TKXGoUserInfo self, manager;
    KXUsGrp_GrpInfo star;
    QString folder;
    QStringList log;
    TDlgSelfMnyBox* box = nullptr;
    TDlgRmBetIfAll* betDialog = nullptr;

private:
    const platform::LanguageTexts& lang_;
    // Members are built in the order they are declared. The manager receives this host, so it
    // stands after the users, the log and lang_, which its callbacks use.
    TZKPropsTMnger props_{*this};

public:
    // Takes lang_ when it is built and so has to be declared after it, which is why this public
    // member stands below the private ones.
    TKXZKContestDftRuleObj rules{lang_, std::nullopt};
};

// The bet dialog's side of the main window: the own bet items of the manager.
class ItemsBetHost final : public TDlgRmBetHost {
public:
    explicit ItemsBetHost(MoneyHost& money) : money_(money) {}
    const TKXGoUserInfo* selfUser() const override { return &money_.self; }
    roombet::BetLimits betLimits() const override { return {}; }
    roombet::AmountRules amountRules() const override { return {}; }
    QString betMaxText() const override { return QString(); }
    bool dSnd_NwBet_ToBet(qint32, qint32, const QString&, qint32) override { return false; }
    // Reads the item manager's list afresh at each call, so a refresh of the bet dialog sees the
    // stock as it is after the answer just handled.
    QList<qint32> ownBetItems() const override {
        QList<qint32> ids;
        for (const TZKPropsCtInfo& item : money_.props().prpids_self_bet) ids.append(item.prp_id);
        return ids;
    }
    TKXBetItemStrip::Looks betItemLooks() const override {
        return {[](qint32) { return QPixmap(); }, [](qint32) { return QString(); }};
    }
    bool canOpenMoneyBox() const override { return true; }
    void openBuyItems() override {}

private:
    MoneyHost& money_;
};

struct MoneyDialogs : ::testing::Test {
    // Declared first and therefore destroyed last: the host below keeps a reference to it.
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXUiContext> ctx;
    std::unique_ptr<MoneyHost> host;
    Boxes boxes;
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
        host = std::make_unique<MoneyHost>(lang);
    }
    QString text(const char* key) const { return lang.text(QLatin1String(key)); }
    static void shoot(QWidget& w, const char* name) {
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(name)));
    }
    // Opens the box the way most tests need it. The item list was loaded before the box existed,
    // so the panels have to be filled by hand here. The caller owns the box while the host keeps a
    // plain pointer to it, so hold on to the result for as long as the item manager is in use.
    std::unique_ptr<TDlgSelfMnyBox> openBox() {
        auto box = std::make_unique<TDlgSelfMnyBox>(*ctx, boxes, *host);
        host->box = box.get();
        box->do_UPdStsPnl_All();
        box->show();
        return box;
    }
};

}  // namespace

TEST_F(MoneyDialogs, TheTransferDialogGroupsTheAmountAndSendsItWithoutSeparators) {
    TDlgSendVirMoney dlg(*ctx, *host);
    dlg.ini_ShowInfo("u1001");
    dlg.show();
    // Opening shows copper, whatever was chosen before.
    EXPECT_EQ(dlg.CBox_TrsWtMny->currentIndex(), 1);
    EXPECT_EQ(dlg.Shp_SelfOwner->text(), "2,000");
    // Typed key by key, so the commas have to be put in while the text grows rather than once at
    // the end.
    QTest::keyClicks(dlg.Edit_BtCnt, "12345");
    EXPECT_EQ(dlg.Edit_BtCnt->text(), "12,345");
    shoot(dlg, "money_transfer_dialog.png");

    dlg.SBtn_OKClick();  // more than half of 2,000
    EXPECT_EQ(host->log, QStringList{"box " + text("MNY_MNYCPNOTEGH")});
    EXPECT_TRUE(dlg.isVisible());
    host->log.clear();
    dlg.Edit_BtCnt->clear();
    // 1000 is exactly half of 2,000 and a whole number of hundreds, so it is the largest amount
    // that can pass.
    QTest::keyClicks(dlg.Edit_BtCnt, "1000");
    dlg.SBtn_OKClick();
    // The line holds sender, receiver, kind 3 for copper, the bare digits, and 1 because the
    // receiver is a user id. The dialog closes after sending but stayed open after the refusal, so
    // that the amount could be corrected.
    EXPECT_EQ(host->log, QStringList{"2402 demo u1001 3 1000 1"});
    EXPECT_FALSE(dlg.isVisible());

    // Silver: at most half of 3.
    host->log.clear();
    dlg.ini_ShowInfo("u1001");
    dlg.show();
    // Index 0 is silver and index 1 copper; they go out as kinds 2 and 3, so the index must not be
    // sent as it stands.
    dlg.CBox_TrsWtMny->setCurrentIndex(0);
    EXPECT_EQ(dlg.Shp_SelfOwner->text(), "3");
    dlg.Edit_BtCnt->setText("2");
    dlg.SBtn_OKClick();
    dlg.Edit_BtCnt->setText("1");
    dlg.SBtn_OKClick();
    // 3 / 2 is 1 in whole numbers: 2 is refused and 1 is sent, with no hundreds rule for silver.
    EXPECT_EQ(host->log, QStringList({"box " + text("MNY_MNYSVNOTEGH"), "2402 demo u1001 2 1 1"}));

    // A manager is refused and the dialog closes.
    host->log.clear();
    // A value of 8 already makes the own user a manager; the host's boss has 9.
    host->self.ustp_ptf = 8;
    dlg.show();
    dlg.Edit_BtCnt->setText("100");
    dlg.SBtn_OKClick();
    EXPECT_EQ(host->log, QStringList{"box " + text("MNY_ERRMNGOPEPMT")});
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(MoneyDialogs, TheBoxSendsCopperByNickAndLogsTheAnswer) {
    auto box = openBox();
    EXPECT_EQ(box->Lbl_SfOw_Copp->text(), "2,000");
    EXPECT_EQ(box->Lbl_SfOw_Gold->text(), "100");
    box->Edt_SdUsid->setText("boss");
    QTest::keyClicks(box->Edt_SdCount, "500");
    box->Btn_SdMnyClick();
    // The box reports refusals through the message boxes, while the transfer dialog reports them
    // through the host. That is why this test reads boxes.asked and the one before it the log.
    EXPECT_EQ(boxes.asked, QStringList{text("ERR_ZKADM_NOTAPPGM")});
    box->Edt_SdUsid->setText(QStringLiteral("棋友乙"));
    // 450 is well below half of 2,000, so the refusal can come from the hundreds rule alone.
    box->Edt_SdCount->setText("450");
    box->Btn_SdMnyClick();
    EXPECT_EQ(boxes.asked.last(), text("MNY_MNYSENDCPMSTUT"));
    EXPECT_TRUE(host->log.isEmpty());
    box->Edt_SdCount->setText("1,000");
    box->Btn_SdMnyClick();
    EXPECT_EQ(host->log, QStringList{QStringLiteral("2402 demo 棋友乙 3 1000 0")});
    // The button stays locked from sending until the answer arrives, so a second click cannot send
    // the same transfer again.
    EXPECT_FALSE(box->Btn_SdMny->S_Enabled());
    box->dts_Rec_SdMnyToUs_OK(QStringLiteral("您向 【 棋友乙 】 转出 铜币 1,000"));
    EXPECT_TRUE(box->Btn_SdMny->S_Enabled());
    EXPECT_TRUE(box->REdt_SdMny->toPlainText().contains(QStringLiteral("2026-12-15 03:30:00")));
    shoot(*box, "money_box_send.png");
}

TEST_F(MoneyDialogs, TheBoxDonatesToAnyGroupWithItsCommission) {
    auto box = openBox();
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageGroup);
    host->self.omny_copp = 10'500'000;
    // Every failing check is logged at once.
    box->Edt_SMGp_GpID->setText("77");
    // 9,000,000 with 5 % is 9,450,000, which the copper would cover. The 10,000,000 looked for in
    // the log therefore comes from the rule on the amount, not from the balance.
    box->Edt_SMGp_Cut->setText("9,000,000");
    box->SBtn_SdGpMny_OKClick();
    QString log = box->REdt_GpSdMny->toPlainText();
    EXPECT_TRUE(log.contains(platform::fillPlaceholders(text("USGP_ERR_GPIDNOTEXT"), {"77"})));
    EXPECT_TRUE(log.contains(QStringLiteral("10,000,000"))) << log.toStdString();
    EXPECT_TRUE(host->log.isEmpty());
    struct Case {
        // The half-of-the-balance limit of transfers does not hold for donations: 10,500,000 may
        // be spent to the last copper, and one copper less is refused.
        qint64 copper;
        const char* shown;  // in the log, or null when sent
    };
    // 10,000,000 and 5 % commission need 10,500,000.
    const Case cases[] = {{10'499'999, "10,000,000 + 手续费 500,000 = 10,500,000"}, {10'500'000, nullptr}};
    for (const Case& c : cases) {
        box->REdt_GpSdMny->clear();
        host->log.clear();
        host->self.omny_copp = c.copper;
        // The id and the note are typed with spaces around them, and the request must carry both
        // trimmed.
        box->Edt_SMGp_GpID->setText(" 412 ");
        box->Edt_SMGp_Cut->setText("10,000,000");
        box->Edt_SMGp_Note->setText(QStringLiteral(" 加油 "));
        box->SBtn_SdGpMny_OKClick();
        EXPECT_EQ(box->Lbl_GPName->text(), QStringLiteral("星光棋社"));
        if (c.shown) {
            EXPECT_TRUE(box->REdt_GpSdMny->toPlainText().contains(QString::fromUtf8(c.shown)))
                << box->REdt_GpSdMny->toPlainText().toStdString();
            EXPECT_TRUE(host->log.isEmpty());
        } else {
            EXPECT_EQ(host->log, QStringList{QStringLiteral("2615 412 10000000 加油")});
        }
    }
    // The row that is sent stands last in the table, so the button is still locked here, waiting
    // for the answer. A refused row placed after it would blur what is tested.
    EXPECT_FALSE(box->SBtn_SdGpMny_OK->S_Enabled());
    // The notice names the group; a note is plain text.
    TKXZKGroupRcMnyObj done;
    done.sdmy_mytp = 3;
    done.sdmy_count = "10000000";
    done.sdmy_note = QStringLiteral("<b>加油</b>");
    box->dts_Rec_SndMnyToGrp_OK(done, "10000000", 2, 412, "500000");
    EXPECT_TRUE(box->SBtn_SdGpMny_OK->S_Enabled());
    log = box->REdt_GpSdMny->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("星光棋社 ( ") + text("USGP_JNVT_VTGPID") + QStringLiteral(" : 412 )")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("10,000,000")) && log.contains(QStringLiteral("500,000")));
    EXPECT_FALSE(log.contains(QStringLiteral("( （"))) << "the commission text has brackets of its own";
    // toPlainText() would have lost the tags if the note had been inserted as HTML, so finding
    // them here shows that a member's note cannot change the log's formatting.
    EXPECT_TRUE(log.endsWith(QStringLiteral("『 <b>加油</b> 』"))) << log.toStdString();
    shoot(*box, "money_box_group.png");
    // Locked by hand to imitate a donation under way, because an error answer has to unlock the
    // button just as a success does.
    box->SBtn_SdGpMny_OK->setS_Enabled(false);
    box->dts_Rec_SndMnyToGrp_Err(13011);
    EXPECT_TRUE(box->SBtn_SdGpMny_OK->S_Enabled());
    EXPECT_TRUE(box->REdt_GpSdMny->toPlainText().endsWith(text("USGP_SDMNY_OVFWSF")));
}

TEST_F(MoneyDialogs, APurchaseChangesTheOwnItemsOnlyOnTheServersAnswer) {
    auto box = openBox();
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageBuy);
    // The first page of the shop holds the bet items, which in this catalogue is 1001 alone.
    TFmStsShop& bets = *box->fmlist_buy[0];
    ASSERT_EQ(bets.stslist_ids, QList<qint32>{1001});
    // Three whistles and then nine more, 10 gold each.
    bets.stslist_mpnl[0]->Edt_Ct->setText("3");
    bets.stslist_mpnl[0]->do_RcyOrBuySts();
    bets.stslist_mpnl[0]->Edt_Ct->setText("9");
    bets.stslist_mpnl[0]->do_RcyOrBuySts();
    // The same item put in twice becomes one row: 3 + 9 = 12 pieces at 10 gold make 120, which is
    // 20 more than the own gold.
    EXPECT_EQ(box->fmlsvw_buysts->Price_All_Gold, 120);
    shoot(*box, "money_box_shop.png");

    // More than the own gold: money is offered and nothing is sent.
    box->SBtn_BuyStsClick();
    EXPECT_EQ(boxes.asked.last(), platform::fillPlaceholders(text("MSG_SUGS_BUYMNY_MYTP"), {text("MNY_GOLD")}));
    EXPECT_TRUE(host->log.isEmpty());

    // The cart has survived the refusal, so raising the balance is enough and the second click
    // sends the same twelve whistles.
    host->self.omny_gold = 500;
    box->SBtn_BuyStsClick();
    EXPECT_EQ(host->log, QStringList{"cart 1 1001x12"});
    EXPECT_TRUE(box->Pnl_SysWait->isVisible());
    // Nothing changed yet: the own whistles are still three.
    EXPECT_EQ(host->props().get_OnePrpObj_SfOwn(1001)->prp_count, 3);

    // The server's answer carries the gold spent, the items bought and the money given on top. 3 +
    // 12 makes 15 whistles and 2000 + 500 makes 2500 copper; the gold is not reduced here.
    host->props().dNet_Rec_BuyStsWGold("120", {{1001, 12}}, {{3, 500}});
    EXPECT_EQ(host->props().get_OnePrpObj_SfOwn(1001)->prp_count, 15);
    EXPECT_EQ(host->self.omny_copp, 2500);  // the copper the system gave
    EXPECT_EQ(host->self.omny_gold, 500);   // spent gold comes with the balances
    EXPECT_FALSE(box->Pnl_SysWait->isVisible());
    EXPECT_TRUE(box->fmlsvw_buysts->dget_StsList().isEmpty());
    // one sentence: "done, spent ..., got ..." without doubled punctuation
    const QString done = host->log.last();
    // The text's own closing mark is cut off and a comma put in its place, so that the parts join
    // into one sentence.
    EXPECT_TRUE(done.startsWith("shown " + text("USGP_MNY_OPEOK").chopped(1) + u'，')) << done.toStdString();
    EXPECT_TRUE(done.endsWith(u'。')) << done.toStdString();
    for (const char* doubled : {"。，", "，，", "。。"}) EXPECT_FALSE(done.contains(QString::fromUtf8(doubled)));
    EXPECT_EQ(done.count(u'，'), 3) << done.toStdString();

    // The own items page shows the whistles and the egg; recycling two.
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageOwn);
    // The own items are split in the same way as the shop: page 0 holds the bet items and page 1
    // the others, such as the egg.
    TFmStsOnePnl& own = *box->fmlist_sfow[0]->stslist_mpnl[0];
    EXPECT_EQ(own.pts_id, 1001);
    EXPECT_EQ(own.temp_ct, 15);
    EXPECT_TRUE(own.Lbl_Name->isVisibleTo(box.get()));
    EXPECT_EQ(own.Lbl_Name->text(), QStringLiteral("铜哨"));
    own.Edt_Ct->setText("2");
    own.do_RcyOrBuySts();
    // In the recycling cart this total counts copper, whatever its name says: 2 x 400 = 800.
    EXPECT_EQ(box->fmlsvw_rcysts->Price_All_Gold, 800);
    shoot(*box, "money_box_own_items.png");
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageDiamond);
    shoot(*box, "money_box_diamonds.png");
}

// A double click on an item's picture does what its panel's button does,
// and uses an own item that can be used at once; an empty panel does nothing.
TEST_F(MoneyDialogs, ADoubleClickOnAnItemPictureBuysRecyclesOrUsesIt) {
    auto box = openBox();
    // Clicks the middle of the picture, so the event goes through the picture itself and not
    // through the panel's button.
    const auto doubleClick = [](TFmStsOnePnl& panel) {
        QTest::mouseDClick(panel.Img_Sts, Qt::LeftButton, {}, panel.Img_Sts->rect().center());
    };
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageBuy);
    TFmStsShop& buy = *box->fmlist_buy[0];
    ASSERT_EQ(buy.stslist_mpnl[0]->pts_id, 1001);
    doubleClick(*buy.stslist_mpnl[0]);
    // The count field was not touched, and one piece is put in for 10 gold.
    EXPECT_EQ(box->fmlsvw_buysts->dget_StsList(), (QList<TZKPropsCtInfo>{{1001, 1}}));
    EXPECT_EQ(box->fmlsvw_buysts->Price_All_Gold, 10);
    // The catalogue has too few items to reach panel 7, so it is empty. The unchanged total shows
    // that the click added nothing.
    doubleClick(*buy.stslist_mpnl[7]);
    EXPECT_EQ(box->fmlsvw_buysts->Price_All_Gold, 10);

    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageOwn);
    // A whistle is only recycled; the egg is used (its key is missing).
    TFmStsOnePnl& whistle = *box->fmlist_sfow[0]->stslist_mpnl[0];
    ASSERT_EQ(whistle.pts_id, 1001);
    doubleClick(whistle);
    EXPECT_EQ(box->fmlsvw_rcysts->dget_StsList(), (QList<TZKPropsCtInfo>{{1001, 1}}));
    // The panel shows what can still be recycled, 3 - 1 = 2. The own stock itself changes with the
    // server's answer.
    EXPECT_EQ(whistle.temp_ct, 2);
    TFmStsOnePnl& egg = *box->fmlist_sfow[1]->stslist_mpnl[0];
    ASSERT_EQ(egg.pts_id, 2001);
    host->log.clear();
    doubleClick(egg);
    // The egg needs item 2005, which the user does not own. The message names it, and no request
    // follows.
    EXPECT_EQ(host->log, QStringList{"shown " + platform::fillPlaceholders(text("STS_FDTNONE"),
                                                                           {QStringLiteral(" 『 金钥匙 』 ")})});
    EXPECT_EQ(box->fmlsvw_rcysts->dget_StsList(), (QList<TZKPropsCtInfo>{{1001, 1}}));
}

// Cart rows are bold with the count in dark red, tinted in turn, and give
// their item's hint.
TEST_F(MoneyDialogs, CartRowsAreTintedInTurnAndHintTheirItem) {
    auto box = openBox();
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageBuy);
    // One row from the first shop page and two from the second, so the turn of the tints has to
    // run across the whole cart and not start again for each page.
    box->fmlist_buy[0]->stslist_mpnl[0]->do_RcyOrBuySts();
    box->fmlist_buy[1]->stslist_mpnl[0]->do_RcyOrBuySts();
    box->fmlist_buy[1]->stslist_mpnl[1]->do_RcyOrBuySts();
    const QTreeWidget& cart = *box->fmlsvw_buysts->LstVw_Sts;
    ASSERT_EQ(cart.topLevelItemCount(), 3);
    const QColor tints[] = {QColor(255, 240, 240), QColor(238, 241, 253), QColor(255, 255, 240)};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem* row = cart.topLevelItem(i);
        EXPECT_EQ(row->background(0).color(), tints[i]) << i;
        EXPECT_TRUE(row->font(0).bold());
        EXPECT_EQ(row->foreground(TFmStsLstVw::POS_STNUM).color(), QColor(166, 0, 0));
        EXPECT_TRUE(row->toolTip(0).contains(row->text(0))) << row->toolTip(0).toStdString();
    }
    // A row taken out moves the tints of those after it.
    box->fmlsvw_buysts->do_SetUpdVs(cart.topLevelItem(0), false);
    box->fmlsvw_buysts->do_RmSts();
    ASSERT_EQ(cart.topLevelItemCount(), 2);
    // The tint goes by position, not by item: this row had the second tint until the one above it
    // was removed.
    EXPECT_EQ(cart.topLevelItem(0)->background(0).color(), tints[0]);
    shoot(*box, "money_box_cart_rows.png");
}

// The chosen page's left button and tab stay pressed; the box reopens on its
// page, and after a skin change on page 0.
TEST_F(MoneyDialogs, TheBoxKeepsItsPageAndPressesItsButtons) {
    auto box = openBox();
    // Returns the positions of all pressed buttons. Comparing it with a list of one proves both
    // that the right button is down and that the others are up. It takes any list of buttons, so
    // it serves the left side and the shop tabs alike.
    const auto pressed = [](const auto& buttons) {
        QList<int> down;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->Down()) down.append(int(i));
        return down;
    };
    EXPECT_EQ(pressed(box->tsbtn_list), QList<int>{TDlgSelfMnyBox::kPageSend});
    box->tsbtn_list[TDlgSelfMnyBox::kPageBuy]->OnClick();
    EXPECT_EQ(box->currentPage(), TDlgSelfMnyBox::kPageBuy);
    EXPECT_EQ(pressed(box->tsbtn_list), QList<int>{TDlgSelfMnyBox::kPageBuy});
    // A pressed button must stay enabled; showing the current page by disabling its button would
    // pass the check above but not this one.
    EXPECT_TRUE(box->tsbtn_list[TDlgSelfMnyBox::kPageBuy]->isEnabled());
    EXPECT_EQ(pressed(box->buybtn_list), QList<int>{0});
    box->buybtn_list[1]->OnClick();
    EXPECT_EQ(box->NtBkCtrl_BuyT->currentIndex(), 1);
    EXPECT_EQ(pressed(box->buybtn_list), QList<int>{1});
    box->close();
    box->show();
    EXPECT_EQ(box->currentPage(), TDlgSelfMnyBox::kPageBuy);
    box->close();
    // Closing alone keeps the page, as just shown, so the return to the sending page comes from
    // this call.
    box->ini_ReDrawAllData();
    box->show();
    EXPECT_EQ(box->currentPage(), TDlgSelfMnyBox::kPageSend);
    EXPECT_EQ(pressed(box->tsbtn_list), QList<int>{TDlgSelfMnyBox::kPageSend});
}

// A new catalogue empties the recycling cart; other refreshes of the own items keep it.
TEST_F(MoneyDialogs, OnlyANewCatalogueEmptiesTheRecyclingCart) {
    auto box = openBox();
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageOwn);
    TFmStsOnePnl& whistle = *box->fmlist_sfow[0]->stslist_mpnl[0];
    whistle.Edt_Ct->setText("2");
    whistle.do_RcyOrBuySts();
    ASSERT_EQ(box->fmlsvw_rcysts->dget_StsList(), (QList<TZKPropsCtInfo>{{1001, 2}}));
    // This is the refresh behind box_RefreshOwn, and do_UPdStsPnl_All is the one behind
    // box_RefreshAll. Calling the wrong one after an answer would throw away what the user has
    // gathered for recycling.
    box->do_UPdStsPnl_Self_All();
    EXPECT_EQ(box->fmlsvw_rcysts->dget_StsList(), (QList<TZKPropsCtInfo>{{1001, 2}}));
    box->do_UPdStsPnl_All();
    EXPECT_TRUE(box->fmlsvw_rcysts->dget_StsList().isEmpty());
    EXPECT_EQ(box->fmlsvw_rcysts->Price_All_Gold, 0);
    EXPECT_EQ(box->Lbl_ToTalRcy->text(), QStringLiteral("0"));
}

TEST_F(MoneyDialogs, AnExchangeIsRefusedWhenTheDiamondsDoNotCoverIt) {
    auto box = openBox();
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageDiamond);
    TFmStsOnePnl& panel = *box->fmshop_dmd->stslist_mpnl[1];  // 3003 for 5 diamonds
    ASSERT_EQ(panel.pts_id, 3003);
    panel.do_RcyOrBuySts();
    // One piece costs 5 diamonds and the user has 4, so the box tells which money is short and
    // sends nothing.
    box->SBtn_DmdStsClick();
    EXPECT_EQ(boxes.asked.last(), platform::fillPlaceholders(text("STS_MSG_MNYNOF"), {text("USIF_CLRIF_ZKPTCAP")}));
    EXPECT_TRUE(host->log.isEmpty());
    host->self.omny_dmd = 5;
    // 5 diamonds cover the price exactly. The cart was kept after the refusal, so the same item
    // goes out without being put in again.
    box->SBtn_DmdStsClick();
    EXPECT_EQ(host->log, QStringList{"cart 3 3003x1"});
}

TEST_F(MoneyDialogs, ACartRowsCountIsEditedInItsRow) {
    auto box = openBox();
    // Typed into the row's count editor and confirmed with Enter.
    const auto edit = [](TFmStsLstVw& cart, int row, const char* typed) {
        emit cart.LstVw_Sts->itemDoubleClicked(cart.LstVw_Sts->topLevelItem(row), 1);
        EXPECT_TRUE(cart.Pnl_EdtCt->isVisible());
        // The editor opens with the row's current count, so the old digits are selected first;
        // otherwise typing 7 could end up next to the 3 instead of replacing it.
        cart.Edt_Ct2->selectAll();
        QTest::keyClicks(cart.Edt_Ct2, QString::fromLatin1(typed));
        QTest::keyClick(cart.Edt_Ct2, Qt::Key_Return);
        EXPECT_FALSE(cart.Pnl_EdtCt->isVisible());
    };
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageBuy);
    TFmStsLstVw& buy = *box->fmlsvw_buysts;
    box->fmlist_buy[0]->stslist_mpnl[0]->Edt_Ct->setText("3");
    box->fmlist_buy[0]->stslist_mpnl[0]->do_RcyOrBuySts();
    ASSERT_EQ(buy.Price_All_Gold, 30);
    emit buy.LstVw_Sts->itemDoubleClicked(buy.LstVw_Sts->topLevelItem(0), 1);
    EXPECT_EQ(buy.Edt_Ct2->text(), "3");
    shoot(*box, "money_box_cart_editor.png");
    buy.do_SetUpdVs(nullptr, false);  // closed with nothing typed: nothing changes
    EXPECT_FALSE(buy.Pnl_EdtCt->isVisible());
    EXPECT_EQ(buy.Price_All_Gold, 30);
    edit(buy, 0, "7");
    EXPECT_EQ(buy.LstVw_Sts->topLevelItem(0)->text(TFmStsLstVw::POS_STNUM), "7");
    EXPECT_EQ(buy.Price_All_Gold, 70);
    // The label has to follow the cart's own total, 7 x 10 = 70, after an edit in the row as well.
    EXPECT_EQ(box->Lbl_ToTal->text(), "70");
    edit(buy, 0, "0");  // none: the row goes
    EXPECT_EQ(buy.LstVw_Sts->topLevelItemCount(), 0);
    EXPECT_EQ(buy.Price_All_Gold, 0);

    // Recycling: no more than the own three whistles, 400 copper each.
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageOwn);
    TFmStsOnePnl& own = *box->fmlist_sfow[0]->stslist_mpnl[0];
    ASSERT_EQ(own.pts_id, 1001);
    // With the count field untouched one whistle goes in, worth 400 copper.
    own.do_RcyOrBuySts();
    TFmStsLstVw& recycle = *box->fmlsvw_rcysts;
    ASSERT_EQ(recycle.Price_All_Gold, 400);
    edit(recycle, 0, "9");
    // 9 is cut down to the three whistles owned, giving 3 x 400 = 1200, and the panel is left with
    // 0 to recycle.
    EXPECT_EQ(recycle.LstVw_Sts->topLevelItem(0)->text(TFmStsLstVw::POS_STNUM), "3");
    EXPECT_EQ(recycle.Price_All_Gold, 1200);
    EXPECT_EQ(own.temp_ct, 0);
}

TEST_F(MoneyDialogs, APictureMessageNeedsATextAndAVisibleBoxAndMoreDiamondsOpenTheWebShop) {
    auto box = openBox();
    box->set_ToolsBtnDown(TDlgSelfMnyBox::kPageDiamond);
    QStringList shown;
    // Writes down the picture's size, the text and the seconds instead of opening a notice window,
    // so each notice shown is one entry in the list.
    box->setPictureNotice([&shown](const QImage& img, const QString& str, int seconds) {
        shown << QStringLiteral("%1x%2 %3 %4").arg(img.width()).arg(img.height()).arg(str).arg(seconds);
    });
    QImage face(48, 40, QImage::Format_RGB32);
    face.fill(Qt::red);
    box->Show_NPMsgDlg_Img(face, QString(), 20);
    // Without a text nothing is shown, even though there is a picture. The other way round works:
    // below, an empty picture with a text is passed on as 0x0.
    EXPECT_TRUE(shown.isEmpty());
    box->Show_NPMsgDlg_Img(face, QStringLiteral("头像已更换。"), 20);
    box->Show_NPMsgDlg_Img(QImage(), QStringLiteral("没有图片"), 5);
    EXPECT_EQ(shown, QStringList({QStringLiteral("48x40 头像已更换。 20"), QStringLiteral("0x0 没有图片 5")}));

    ASSERT_TRUE(box->Lbl_MoreDmd->isVisibleTo(box.get()));
    EXPECT_EQ(box->Lbl_MoreDmd->text(), text("STS_DMDMORCHG"));
    shoot(*box, "money_box_diamonds_link.png");
    host->log.clear();
    emit box->Lbl_MoreDmd->clicked();
    // The shop is opened first and the box closes after it; the order in the log is part of what
    // is checked.
    EXPECT_EQ(host->log, QStringList({"diamond shop", "closed"}));
    EXPECT_FALSE(box->isVisible());
    // Hidden, the box shows no picture message.
    box->Show_NPMsgDlg_Img(face, QStringLiteral("头像已更换。"), 20);
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(MoneyDialogs, UsingItemsAsksTheServerOrSaysWhatIsMissing) {
    // No box is opened in this test, so the item manager's calls to it go nowhere and the log
    // holds just requests and messages.
    TZKPropsTMnger& props = host->props();
    props.doUse_Sts(2001);  // the egg without its key
    EXPECT_EQ(host->log, QStringList{"shown " + platform::fillPlaceholders(text("STS_FDTNONE"),
                                                                           {QStringLiteral(" 『 金钥匙 』 ")})});
    host->log.clear();
    // Gives the user the missing key, so the same call that was refused above now asks the server
    // to open the egg.
    props.doSts_SfOwn_Add(2005, 1, false);
    props.doUse_Sts(2001);
    EXPECT_EQ(host->log, QStringList{"2455 2001"});
    host->log.clear();
    props.doUse_Sts(3003);  // not owned
    EXPECT_EQ(host->log, QStringList{"shown " + text("STS_FDTLOSE")});
    host->log.clear();
    props.doSts_SfOwn_Add(3003, 1, false);
    host->self.usScore_GO = -1;
    props.doUse_Sts(3003);
    // The request for this item has no text of its own, which is why the line ends in a space.
    EXPECT_EQ(host->log, QStringList{"2456 3003 "});
    // A new face is told with its picture; the face id is stored.
    host->log.clear();
    props.doSts_SfOwn_Add(3001, 1, false);
    // One answer does three things: it stores the new face id, shows a message with that picture,
    // and uses up the item.
    props.dNet_Rec_StUs_Inf(3001, "U10002");
    EXPECT_EQ(host->self.user_faceid, "U10002");
    EXPECT_EQ(host->log, QStringList{"face U10002 " + text("USGP_MNY_OPEOK") + u' ' + text("STS_SFCOK")});
    EXPECT_FALSE(props.IsSf_OwnSts(3001));
    // The face and nick items open their dialogs when owned.
    for (const qint32 change : {3001, 3002}) {
        host->log.clear();
        // Both items start out missing: 3001 was used up just above and 3002 was never given. The
        // first call is therefore refused, and after adding one the second opens the dialog. No
        // request goes out here, as the new face or nick is still to be chosen.
        props.doUse_Sts(change);
        EXPECT_EQ(host->log, QStringList{"shown " + text("STS_FDTLOSE")});
        host->log.clear();
        props.doSts_SfOwn_Add(change, 1, false);
        props.doUse_Sts(change);
        EXPECT_EQ(host->log, QStringList{"change " + QString::number(change)});
    }
    host->log.clear();
    props.dNet_Rec_StUs_Inf(3003, "1500");
    // The score arrives as text and is stored as a number, replacing the -1 instead of being added
    // to it.
    EXPECT_EQ(host->self.usScore_GO, 1500);
    EXPECT_FALSE(props.IsSf_OwnSts(3003));
    // Error answers name their reason; unknown codes show nothing.
    EXPECT_EQ(props.get_StsErrStr(19001), text("MSG_OPE_FAIL") + QStringLiteral(" ！ ") +
                                              platform::fillPlaceholders(text("STS_MSG_MNYNOF"), {text("MNY_GOLD")}));
    EXPECT_TRUE(props.get_StsErrStr(12345).isEmpty());
    // A nickname item refused for a taken nick says so.
    EXPECT_EQ(props.get_StsErrStr(3008), text("MSG_OPE_FAIL") + QStringLiteral(" ！ ") + text("ERR_USNKBEEN"));
    // Own-stock updates set absolute counts and drop what falls to 0.
    props.dNet_Rec_SelfOwnSts({{1001, 0}, {2001, 4}});
    EXPECT_FALSE(props.IsSf_OwnSts(1001));
    // The user had one egg and now has 4, not 5, because the server's number replaces the own
    // count.
    EXPECT_EQ(props.get_OnePrpObj_SfOwn(2001)->prp_count, 4);
}

TEST_F(MoneyDialogs, TheRewardNoticeCountsDownAndClosesItself) {
    // The clock moves when the test says so, which makes the countdown exact and lets a minute
    // pass without waiting.
    platform::ManualClock clock;
    TDlgSysRdRwdIf notice(*ctx, clock);
    // The item manager adds the reward, 3 + 2 = 5. The notice below just shows it, so showing a
    // notice again does not give the items twice.
    host->props().dNet_Rec_SysRwdIf(1001, 2);
    notice.do_SetRwdInfo(host->props(), 1001, 2, 20);
    EXPECT_TRUE(notice.SLabel_Info->text().contains(host->props().get_PropsCtStr(1001, 2)));
    EXPECT_EQ(host->props().get_OnePrpObj_SfOwn(1001)->prp_count, 5);
    notice.show();
    clock.advance(1000);
    // One of the 20 seconds has passed, leaving 19 in the caption.
    EXPECT_EQ(notice.SBtn_Close->Caption(), text("CAP_CLOSE") + " (19)");
    shoot(notice, "reward_notice.png");
    clock.advance(20000);
    EXPECT_FALSE(notice.isVisible());

    // The kept notice shows a face at its size, and an item again at 86 by 86.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("other/props"));
    ASSERT_TRUE(controlstest::solidImage(100, 100, Qt::red).save(dir.filePath("other/props/1001.png")));
    // Set once the picture file exists, so that the item notice below finds one. The file is 100
    // by 100, which makes the expected 86 by 86 a real change of size.
    host->folder = dir.path();
    notice.do_SetShowImgAndStr(controlstest::solidImage(40, 40, Qt::blue), QStringLiteral("新头像"), 0);
    EXPECT_EQ(notice.Img_Sts->size(), QSize(40, 40));
    notice.do_SetRwdInfo(host->props(), 1001, 1, 0);
    EXPECT_TRUE(notice.Img_Sts->isVisibleTo(&notice));
    // The notice was 40 by 40 for the face just before. A size left over from that call would show
    // here.
    EXPECT_EQ(notice.Img_Sts->size(), QSize(86, 86));
    host->folder.clear();

    // Without a countdown the plain caption stays until closed; a notice
    // without picture and text changes nothing.
    notice.do_SetShowImgAndStr(QImage(), QString(), 5);
    // The call before asked for no countdown. The empty notice passes 5 seconds, and the 0 shows
    // that it was ignored as a whole, not just its picture and text.
    EXPECT_EQ(notice.Show_Time, 0);
    notice.show();
    EXPECT_EQ(notice.SBtn_Close->Caption(), text("CAP_CLOSE"));
    clock.advance(60000);
    EXPECT_TRUE(notice.isVisible());
}

// A shop panel's hint ends with how its item is used: a bet item in a bet,
// a lock or information item straight from the own items; a bet panel's hint
// does not repeat it.
TEST_F(MoneyDialogs, EachPanelsHintEndsWithHowTheItemIsUsed) {
    const TZKPropsTMnger& props = host->props();
    const QString crlf = QStringLiteral("\r\n");
    const QString inBet = QStringLiteral("  ") + crlf + text("STS_OPE_US2") + QStringLiteral("  ") + crlf;
    const QString direct = QStringLiteral("  ") + crlf + text("STS_OPE_US1") + QStringLiteral("  ") + crlf;
    // Differs from the ending above by two more spaces in front of the text; the hint of 2005 on
    // the recycling panel has them.
    const QString directRecycled =
        QStringLiteral("  ") + crlf + QStringLiteral("  ") + text("STS_OPE_US1") + QStringLiteral("  ") + crlf;
    struct Case {
        qint32 id, panel;
        QString ending;
    };
    const Case cases[] = {
        {1001, kPanelBuy, inBet},      {1001, kPanelRecycle, inBet},          {2001, kPanelBuy, direct},
        {2001, kPanelDiamond, direct}, {2005, kPanelRecycle, directRecycled}, {3003, kPanelBuy, direct}};
    for (const Case& c : cases) {
        const QString tip = props.getProps_TipsInfo(c.id, c.panel);
        EXPECT_TRUE(tip.endsWith(c.ending)) << c.id << ' ' << c.panel << ": " << tip.toStdString();
    }
    EXPECT_FALSE(props.getProps_TipsInfo(1001, kPanelBet).contains(text("STS_OPE_US2")));
    // Guards the checks above: with empty texts the expected endings would shrink to spaces and
    // line breaks and would prove little.
    EXPECT_FALSE(text("STS_OPE_US1").isEmpty());
    EXPECT_FALSE(text("STS_OPE_US2").isEmpty());
    // The shop pages say how they are used.
    auto box = openBox();
    EXPECT_EQ(box->Lbl_Buy_Note->text(), text("STS_UPBCT_NT"));
    EXPECT_EQ(box->Lbl_Dmd_Note->text(), text("STS_UPBCT_NT"));
    EXPECT_EQ(box->Lbl_Recy_Note->text(), text("STS_UPRCT_NT"));
    EXPECT_FALSE(text("STS_UPRCT_NT").isEmpty());
}

TEST_F(MoneyDialogs, AnItemListOfASystemMailNamesItsItems) {
    const TZKPropsTMnger& props = host->props();
    const QString whistles = props.get_PropsCtStr(1001, 2);
    const QString keys = props.get_PropsCtStr(2005, 3);
    ASSERT_TRUE(whistles.contains(QStringLiteral("铜哨")));
    struct Case {
        const char* list;
        QString shown;
    };
    // Entries are id=count, separated by semicolons. One without a number on both sides is skipped
    // and the rest is still shown, so 1001=2;abc;2001=x;2005=3 gives the whistles and the keys. If
    // nothing usable is left, the result is empty.
    const Case cases[] = {{"1001=2;abc;2001=x;2005=3", whistles + QStringLiteral(" ; ") + keys},
                          {"1001=2", whistles},
                          {"=2;1001=;x=1;", QString()},
                          {"", QString()}};
    for (const Case& c : cases) EXPECT_EQ(props.parse_PropsCtListStr(QString::fromLatin1(c.list)), c.shown) << c.list;
}

TEST_F(MoneyDialogs, EveryAnswerThatChangesTheOwnBetItemsRefreshesTheOpenBetDialog) {
    // The user owns three whistles (1001) and an egg (2001); a watcher's bet
    // dialog is open on its bet page with the side chosen.
    struct Case {
        const char* answer;
        std::function<void(TZKPropsTMnger&)> apply;
        // The item ids in the order of the slots, which also shows that a new item is placed after
        // the whistles.
        QList<qint32> offered;
    };
    const Case cases[] = {
        {"purchase",
         [](TZKPropsTMnger& p) {
             p.dNet_Rec_BuyStsWGold("10", {{1002, 1}}, {});
         },
         {1001, 1002}},
        {"exchange",
         [](TZKPropsTMnger& p) {
             p.dNet_Rec_ChgStsWDmd("1", {}, {{1002, 1}});
         },
         {1001, 1002}},
        {"recycling",
         [](TZKPropsTMnger& p) {
             p.dNet_Rec_RcyStsWCop("1200", {{1001, 3}});
         },
         {}},
        {"egg opened",
         [](TZKPropsTMnger& p) {
             p.dNet_Rec_StUs_Lck({2001}, {{1002, 2}});
         },
         {1001, 1002}},
        {"reward", [](TZKPropsTMnger& p) { p.dNet_Rec_SysRwdIf(1002, 1); }, {1001, 1002}},
        {"server's count",
         [](TZKPropsTMnger& p) {
             // The counts are absolute: 0 takes the whistles away and 4 brings in an item the user
             // did not have, so 1003 is the one item left to offer.
             p.dNet_Rec_SelfOwnSts({{1001, 0}, {1003, 4}});
         },
         {1003}},
        {"items staked",
         [](TZKPropsTMnger& p) {
             // Each notice takes one whistle, so three of them use up the stock and no slot stays
             // enabled.
             for (int i = 0; i < 3; ++i) p.dNet_StsUs_Bet(1001);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new host for each answer brings the stock back to three whistles and one egg. It is
        // declared before the dialog and so outlives it.
        MoneyHost money(lang);
        ItemsBetHost bets(money);
        TDlgRmBetIfAll dlg(*ctx, bets);
        // From here on the item manager's refresh reaches this dialog.
        money.betDialog = &dlg;
        dlg.iniData_BetIf(*bettest::openRecord(0));
        dlg.show();
        dlg.SBtn_Bet_Fst->OnClick();
        const TFmBetToBet& strip = *dlg.fm_tobet;
        // Makes sure that the whistle is on offer before the answer is applied; without it a strip
        // that had been empty all along could pass the rows that expect nothing.
        ASSERT_EQ(strip.itemSlots().itemAt(0), 1001);
        ASSERT_TRUE(strip.Img_St[0]->isEnabled());

        c.apply(money.props());
        // The slots offered, in order.
        QList<qint32> offered;
        // Only enabled slots are gathered, since the item id in a slot does not by itself mean
        // that it can be used.
        for (int s = 0; s < TFmBetToBet::kSlots; ++s)
            if (strip.Img_St[size_t(s)]->isEnabled()) offered.append(strip.itemSlots().itemAt(s));
        EXPECT_EQ(offered, c.offered);
        // The dialog goes away before the host at the end of the round, so the host must not keep
        // its address.
        money.betDialog = nullptr;
    }
}

// A stake with a whistle sent: the server's notice of the bet and its
// absolute own count may come in either order, and the whistle leaves the
// three owned once.
TEST_F(MoneyDialogs, AStakedItemLeavesTheOwnCountOnceWhateverTheServerSendsFirst) {
    using Step = std::function<void(TZKPropsTMnger&)>;
    // Notes that a whistle was staked. A count from the server that arrives before the notice
    // already has it taken off, and the note is what lets the item manager leave it out of the
    // reckoning afterwards.
    const Step sent = [](TZKPropsTMnger& p) { p.noteBetItemSent(1001); };
    const Step notice = [](TZKPropsTMnger& p) { p.dNet_StsUs_Bet(1001); };
    // A refused bet must drop the note. If it stayed, the next count would be taken as covering a
    // stake that never happened, and a later notice would not reduce the stock.
    const Step refused = [](TZKPropsTMnger& p) { p.dropBetItemsSent(); };
    // Builds a step from a number; n is captured by value because the step runs after this call
    // has returned.
    const auto count = [](qint32 n) { return Step([n](TZKPropsTMnger& p) { p.dNet_Rec_SelfOwnSts({{1001, n}}); }); };
    struct Case {
        const char* order;
        QList<Step> steps;
        qint32 left;
    };
    // All rows start from three. With the count first, 2 is set and the notice takes nothing more.
    // With two stakes, the first notice gives 2, the count sets 1 and the second notice leaves it
    // there. Without a stake noted, the count sets 2 and the notice takes one, leaving 1.
    const Case cases[] = {
        {"count, then notice", {sent, count(2), notice}, 2},
        {"notice, then count", {sent, notice, count(2)}, 2},
        {"notice alone", {sent, notice}, 2},
        {"two stakes, one count between", {sent, notice, sent, count(1), notice}, 1},
        {"a count with no stake sent", {count(2), notice}, 1},
        {"refused, then a count and another's notice", {sent, refused, count(3), notice}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        MoneyHost money(lang);
        for (const Step& step : c.steps) step(money.props());
        const TZKPropsCtInfo* own = money.props().get_OnePrpObj_SfOwn(1001);
        // An item whose count falls to 0 is dropped from the own stock, so a null result is read
        // as none left.
        EXPECT_EQ(own ? own->prp_count : 0, c.left);
    }
}

}  // namespace money_dialogs_test
