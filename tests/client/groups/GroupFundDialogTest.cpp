#include "FakeGroupHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/groups/CDlgZKGrpMny.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include "ControlsTestSupport.h"
#include "LanguageList.h"

#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using namespace groupstest;

// The main window as the fund dialog sees it; page requests and donations
// are kept as text.
class FundHost final : public TDlgZKGrpMnyHost {
public:
    explicit FundHost(FakeGroupHost& base) : base_(base), rules(base.lang, std::nullopt) {
        base_.group.GpFundMnger.setRequest([this](TKXGrpFundList l, qint32 gid, qint32 pg) {
            sent << QStringLiteral("%1 %2 %3").arg(2616 + int(l)).arg(gid).arg(pg);
            return true;
        });
    }
    const TKXGoUserInfo& selfUser() const override { return base_.self; }
    TKXUserGroup& selfGroup() override { return base_.group; }
    const TKXZKContestDftRuleObj& contestRules() const override { return rules; }
    QString nowDatetime() const override { return QStringLiteral("2026-12-15 03:00:00"); }
    bool dReq_SdMnyToOwnGroup(const QString& amount, const QString& note) override {
        sent << "2615 " + amount + " " + note;
        return true;
    }
    QStringList sent;

private:
    FakeGroupHost& base_;

public:
    TKXZKContestDftRuleObj rules;
};

TKXZKGroupRcMnyObj gift(const QString& id, const QString& nick, const QString& count, const QString& date = {}) {
    TKXZKGroupRcMnyObj g;
    g.sdmy_userid = id;
    g.sdmy_usernick = nick;
    g.sdmy_mytp = 3;
    g.sdmy_count = count;
    g.sdmy_dttm = date;
    g.sdmy_note = QStringLiteral("加油");
    return g;
}

class GroupFundDialogTest : public ::testing::Test {
protected:
    GroupFundDialogTest() {
        testsupport::loadLanguageList(base.lang);
        base.self.user_orgid = 12;
        base.self.ustp_grp = 7;
        base.self.omny_copp = 12'000'000;
        base.group.IniKXGroup(12, QStringLiteral("星光棋社"), 1, {}, {});
        base.group.group_name = QStringLiteral("星光棋社");
        base.group.group_mnycount = QStringLiteral("123456789");
        base.group.group_mnyopeusid = QStringLiteral("me");
    }
    int rows(const TDlgZKGrpMny& dlg, TKXGrpFundList l) const { return dlg.hisModels[size_t(l)]->rowCount(); }
    QString cell(const TDlgZKGrpMny& dlg, TKXGrpFundList l, int r, int c) const {
        return dlg.hisModels[size_t(l)]->item(r, c)->text();
    }
    FakeGroupHost base;
    FundHost host{base};
    AnsweringBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(base.lang);
};

}  // namespace

TEST_F(GroupFundDialogTest, DonationIsCheckedAgainstTheRulesAndTheOwnCopper) {
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_EQ(dlg.LbEdt_GpNowOwn->text(), QStringLiteral("123,456,789"));
    EXPECT_EQ(dlg.LbEdt_SelfNowOwn->text(), QStringLiteral("12,000,000"));
    struct Case {
        const char* typed;
        qint64 copper;
        const char* shown;  // part of the message, or null when sent
    };
    const Case cases[] = {
        {"9,000,000", 20'000'000, "10,000,000"},      // below the smallest donation
        {"10,500,000", 20'000'000, "1,000,000"},      // not a multiple of the unit
        {"10,000,000", 9'999'999, "铜币不足"},         // more than the own copper
        {"99999999999999999999", 20'000'000, "整数"},  // beyond 64 bits
        {"10,000,000", 10'000'000, nullptr},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        host.sent.clear();
        base.self.omny_copp = c.copper;
        dlg.LbEdt_SdGpCount->setText(QString::fromLatin1(c.typed));
        dlg.LbEdt_SdGrpNote->setText(QStringLiteral("  加油  "));
        dlg.SBtn_SdMnyToGrpClick();
        if (c.shown) {
            EXPECT_TRUE(host.sent.isEmpty()) << c.typed;
            ASSERT_EQ(boxes.shown.size(), 1) << c.typed;
            EXPECT_TRUE(boxes.shown[0].contains(QString::fromUtf8(c.shown))) << boxes.shown[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('|').toStdString();
            EXPECT_EQ(host.sent, QStringList({QStringLiteral("2615 10000000 加油")}));
        }
    }
    EXPECT_FALSE(dlg.SBtn_SdMnyToGrp->S_Enabled());
    // Another member's donation: a row and the total, nothing in the log.
    const QString log = dlg.Memo_SdMnyRcd->toPlainText();
    const TKXZKGroupRcMnyObj other = gift("u2", QStringLiteral("小林"), "20000000");
    dlg.dRec_SdMnyToGrp(&other, "143456789");
    EXPECT_EQ(dlg.LbEdt_GpNowOwn->text(), QStringLiteral("143,456,789"));
    EXPECT_EQ(dlg.Memo_SdMnyRcd->toPlainText(), log);
    EXPECT_FALSE(dlg.SBtn_SdMnyToGrp->S_Enabled());
    ASSERT_EQ(rows(dlg, TKXGrpFundList::RcMny), 1);
    EXPECT_EQ(cell(dlg, TKXGrpFundList::RcMny, 0, 3), QStringLiteral("2026-12-15 03:00:00"));  // no date: now
    // The own donation ends the wait.
    const TKXZKGroupRcMnyObj own = gift("me", QStringLiteral("我自己"), "10000000");
    dlg.dRec_SdMnyToGrp(&own, "153456789");
    EXPECT_TRUE(dlg.SBtn_SdMnyToGrp->S_Enabled());
    EXPECT_TRUE(dlg.Memo_SdMnyRcd->toPlainText().endsWith(QStringLiteral("10,000,000 ") + get_MnyKindCaption(3) + QStringLiteral("。")))
        << dlg.Memo_SdMnyRcd->toPlainText().toStdString();
    EXPECT_EQ(cell(dlg, TKXGrpFundList::RcMny, 0, 0), QStringLiteral("我自己"));
    controlstest::screenshot(dlg, QStringLiteral("group-fund-donation"));
    // A refusal enables the button again; 13012 is no copper shortage.
    dlg.SBtn_SdMnyToGrp->setS_Enabled(false);
    boxes.shown.clear();
    dlg.dRec_SdMnyToGrp_Err(13012);
    EXPECT_TRUE(dlg.SBtn_SdMnyToGrp->S_Enabled());
    EXPECT_EQ(boxes.shown, QStringList({base.lang.text("USGP_MNY_OPEFAIL")}));
}

TEST_F(GroupFundDialogTest, HistoriesPageThroughTheStore) {
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.dReq_AllHisRcdFirst();
    EXPECT_EQ(host.sent, QStringList({"2616 12 0", "2617 12 0", "2618 12 0", "2619 12 0", "2620 12 0"}));
    dlg.show();
    TKXGpFundMnger& store = base.group.GpFundMnger;
    std::vector<std::unique_ptr<TKXZKGroupRcMnyObj>> page;
    for (int i = 0; i < 28; ++i)
        page.push_back(std::make_unique<TKXZKGroupRcMnyObj>(
            gift(QStringLiteral("u%1").arg(i), QStringLiteral("会员%1").arg(i), QString::number(1000000 * (i + 1)),
                 QStringLiteral("2026-12-%1").arg(28 - i))));
    std::vector<const TKXZKGroupRcMnyObj*> shown;
    for (const auto& p : page) shown.push_back(p.get());
    store.dRec_HisRcMnyRcd(&page);
    dlg.dRec_HisRcMnyRcd(shown);
    EXPECT_EQ(rows(dlg, TKXGrpFundList::RcMny), 28);
    EXPECT_TRUE(dlg.moreBtns[0]->S_Enabled());
    EXPECT_FALSE(dlg.reqLabels[0]->isVisibleTo(&dlg));
    EXPECT_EQ(cell(dlg, TKXGrpFundList::RcMny, 1, 2), QStringLiteral("2,000,000"));
    host.sent.clear();
    dlg.moreClick(TKXGrpFundList::RcMny);
    EXPECT_EQ(host.sent, QStringList({"2616 12 1"}));
    EXPECT_FALSE(dlg.moreBtns[0]->S_Enabled());
    page.resize(3);
    shown.resize(3);
    store.dRec_HisRcMnyRcd(&page);
    dlg.dRec_HisRcMnyRcd(shown);
    EXPECT_FALSE(dlg.moreBtns[0]->S_Enabled());
    EXPECT_EQ(dlg.reqLabels[0]->text(), base.lang.text("USGP_MNY_HISDATAFULL"));
    // A spending of kind 1 names its contest.
    std::vector<std::unique_ptr<TKXZKGroupCstmObj>> spent;
    spent.push_back(std::make_unique<TKXZKGroupCstmObj>());
    spent[0]->gpctm_mytp = 3;
    spent[0]->gpctm_count = "5000000";
    spent[0]->gpctm_type = 1;
    spent[0]->gpctm_note = QStringLiteral("春季杯");
    store.dRec_HisCumstRcd(&spent);
    dlg.dRec_HisCumstRcd({spent[0].get()});
    EXPECT_EQ(cell(dlg, TKXGrpFundList::Cumst, 0, 3), QStringLiteral("比赛报名：春季杯"));
    dlg.SBtn_1Click(1);
    controlstest::screenshot(dlg, QStringLiteral("group-fund-received"));
    // A second dialog shows what the store holds without asking.
    host.sent.clear();
    TDlgZKGrpMny again(ctx, boxes, host);
    again.dReq_AllHisRcdFirst();
    EXPECT_EQ(rows(again, TKXGrpFundList::RcMny), 31);
    EXPECT_EQ(rows(again, TKXGrpFundList::Cumst), 1);
    EXPECT_TRUE(host.sent.isEmpty());
}

TEST_F(GroupFundDialogTest, AMemberSeesTheDonationTheRewardsAndTheSpendingOnly) {
    base.self.ustp_grp = 4;
    base.group.group_mnyopeusid = QStringLiteral("u2");
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.show();
    QList<bool> shown;
    for (const auto* b : dlg.tsbtn_list) shown << b->isVisible();
    EXPECT_EQ(shown, (QList<bool>{true, false, true, false, true, false}));
    EXPECT_FALSE(dlg.Panel_GrpMnyShow->isVisible());
    EXPECT_EQ(dlg.tsbtn_list[2]->y(), dlg.tsbtn_list[0]->y() + dlg.tsbtn_list[0]->height() + 1);
    EXPECT_EQ(dlg.activePage(), 1);
}
