/*
 * Drives the group fund dialog and its amount checks directly, with a fake group and a host that
 * writes every request as a line of text, so each test compares what would be sent and which
 * message boxes appeared. A test sets the group and the own user, builds the dialog, fills its
 * inputs and calls the click handlers, then plays the answer by calling the matching dRec method.
 * Dialog, host and group fund store share one fake group, so a fund or fund manager changed there
 * is what the next step works with. Between steps the recorded requests and boxes are cleared,
 * because the expectations compare whole lists.
 */
#include "FakeGroupHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/groups/CDlgZKGrpMny.h"
#include "client/groups/TKXGrpMnyCheck.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "platform/LanguageTexts.h"

#include "ControlsTestSupport.h"
#include "LanguageList.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTreeView>

#include <gtest/gtest.h>

namespace group_fund_dialog_test {

namespace {

using namespace groupstest;

// The main window as the fund dialog sees it; page requests and donations
// are kept as text.
class FundHost final : public TDlgZKGrpMnyHost {
public:
    // The handler put into the group's fund store captures this, so the host has to live as long
    // as anything asks that store for pages. The list's enum value is added to 2616: the first
    // list gives "2616 12 0" for group 12 and page 0, the fifth gives 2620. Returning true reports
    // the request as sent.
    explicit FundHost(FakeGroupHost& base) : base_(base), rules(base.lang, std::nullopt) {
        base_.group.GpFundMnger.setRequest([this](TKXGrpFundList l, qint32 gid, qint32 pg) {
            sent << QStringLiteral("%1 %2 %3").arg(2616 + int(l)).arg(gid).arg(pg);
            return true;
        });
    }
    const TKXGoUserInfo& selfUser() const override { return base_.self; }
    TKXUserGroup& selfGroup() override { return base_.group; }
    const TKXZKContestDftRuleObj& contestRules() const override { return rules; }
    // A fixed time lets a test compare the date of a row exactly when the record came without one.
    QString nowDatetime() const override { return QStringLiteral("2026-12-15 03:00:00"); }
    bool dReq_SdMnyToOwnGroup(const QString& amount, const QString& note) override {
        // The amount is written as the dialog hands it over, so the expected text also shows that
        // the thousands separators were removed.
        sent << "2615 " + amount + " " + note;
        return true;
    }
    // The dispatch page offers only branches whose gunit_chstype equals this value; with 0 the two
    // Go branches appear and the chess branch does not.
    qint32 gameType() const override { return 0; }
    QList<QImage> treeImages() const override { return base_.trees; }
    QList<QImage> operationIcons() const override {
        return {controlstest::solidImage(14, 14, QColor(20, 120, 200)),
                controlstest::solidImage(14, 14, QColor(200, 120, 20))};
    }
    QList<QImage> operationIconsDisabled() const override {
        return {controlstest::solidImage(14, 14, Qt::gray), controlstest::solidImage(14, 14, Qt::gray)};
    }
    bool dReq_DspMnyToUser(const QString& amount, const QString& note, const QStringList& usids) override {
        // The ids are joined in the order given, so the recorded line also fixes the order of the
        // recipients.
        sent << "2621 " + amount + " " + note + " " + usids.join(',');
        return true;
    }
    bool dSnd_DspMnyOthUs(bool isusid, const QString& touser, qint32 amount, const QString& note) override {
        // The flag prints as 1 for a user id and 0 for a nickname. Name and note are appended with
        // plus instead of arg, so a percent sign in them is not taken for a placeholder.
        sent << QStringLiteral("2263 %1 ").arg(isusid) + touser + QStringLiteral(" %1 ").arg(amount) + note;
        return true;
    }
    bool dReq_VdMnyOpeUser(const QString& usid) override {
        sent << "2622 " + usid;
        return true;
    }
    // Requests of all kinds land here in the order they were made. Tests clear it before a step
    // and compare the whole list, so an unexpected extra request fails as well.
    QStringList sent;

private:
    FakeGroupHost& base_;

public:
    // Built without given values, so the tests run on the default limits. It is public because a
    // test takes the expected error note from the same object.
    TKXZKContestDftRuleObj rules;
};

// Kind 3 is the one the tests caption through get_MnyKindCaption(3). An empty date is allowed: the
// dialog then shows the host's current time in the row.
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

// Common ground for the dialog tests: a creator (role 7) who is also fund manager, with 12,000,000
// copper of his own. Tests change single fields of base before they build the dialog, or between
// clicks where the dialog has to notice the new value.
class GroupFundDialogTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so host, rules and ctx already refer to
    // base.lang when the texts are loaded into it.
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
    // The cell has to exist, since item() returns null for an empty place and the text is read
    // without a check. Tests whose rows could be absent compare the row count first.
    QString cell(const TDlgZKGrpMny& dlg, TKXGrpFundList l, int r, int c) const {
        return dlg.hisModels[size_t(l)]->item(r, c)->text();
    }
    // Has to stay the first member: host and ctx are built from it, and members are initialised in
    // the order of declaration.
    FakeGroupHost base;
    FundHost host{base};
    AnsweringBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(base.lang);
};

}  // namespace

// Runs one donation through each refusal and then through to its answer. The only accepted case
// stands last in the table because it leaves the button disabled, and the checks after the loop
// start from that waiting state.
TEST_F(GroupFundDialogTest, DonationIsCheckedAgainstTheRulesAndTheOwnCopper) {
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_EQ(dlg.LbEdt_GpNowOwn->text(), QStringLiteral("123,456,789"));
    EXPECT_EQ(dlg.LbEdt_SelfNowOwn->text(), QStringLiteral("12,000,000"));
    // One attempt: the typed text, the own copper at that moment and the expected outcome. A part
    // of the message is enough, so the wording around the number may change.
    struct Case {
        const char* typed;
        qint64 copper;
        const char* shown;  // part of the message, or null when sent
    };
    // With the default rules 9,000,000 is under the minimum of 10,000,000, and 10,500,000 leaves
    // 500,000 over when divided by 1,000,000. Copper of 9,999,999 is one short of the amount,
    // while exactly 10,000,000 is enough.
    const Case cases[] = {
        {"9,000,000", 20'000'000, "10,000,000"},       // below the smallest donation
        {"10,500,000", 20'000'000, "1,000,000"},       // not a multiple of the unit
        {"10,000,000", 9'999'999, "铜币不足"},         // more than the own copper
        {"99999999999999999999", 20'000'000, "整数"},  // beyond 64 bits
        {"10,000,000", 10'000'000, nullptr},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        host.sent.clear();
        // The copper is changed after the dialog was built, so the check has to read the user's
        // present value at the click and not the one shown at the start.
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
            // The separators are gone from the amount and the blanks around the note are trimmed.
            EXPECT_EQ(host.sent, QStringList({QStringLiteral("2615 10000000 加油")}));
        }
    }
    EXPECT_FALSE(dlg.SBtn_SdMnyToGrp->S_Enabled());
    // Another member's donation: a row and the total, nothing in the log.
    const QString log = dlg.Memo_SdMnyRcd->toPlainText();
    // The total passed with it is the old fund plus the gift: 123,456,789 + 20,000,000 =
    // 143,456,789. The button must stay disabled, because this answer belongs to somebody else's
    // donation.
    const TKXZKGroupRcMnyObj other = gift("u2", QStringLiteral("小林"), "20000000");
    dlg.dRec_SdMnyToGrp(&other, "143456789");
    EXPECT_EQ(dlg.LbEdt_GpNowOwn->text(), QStringLiteral("143,456,789"));
    EXPECT_EQ(dlg.Memo_SdMnyRcd->toPlainText(), log);
    EXPECT_FALSE(dlg.SBtn_SdMnyToGrp->S_Enabled());
    // An assertion and not an expectation, because the next line reads row 0 and would meet a null
    // item in an empty table.
    ASSERT_EQ(rows(dlg, TKXGrpFundList::RcMny), 1);
    EXPECT_EQ(cell(dlg, TKXGrpFundList::RcMny, 0, 3), QStringLiteral("2026-12-15 03:00:00"));  // no date: now
    // The own donation ends the wait.
    const TKXZKGroupRcMnyObj own = gift("me", QStringLiteral("我自己"), "10000000");
    dlg.dRec_SdMnyToGrp(&own, "153456789");
    EXPECT_TRUE(dlg.SBtn_SdMnyToGrp->S_Enabled());
    EXPECT_TRUE(dlg.Memo_SdMnyRcd->toPlainText().endsWith(QStringLiteral("10,000,000 ") + get_MnyKindCaption(3) +
                                                          QStringLiteral("。")))
        << dlg.Memo_SdMnyRcd->toPlainText().toStdString();
    // The own donation came second and stands in row 0, so new records are put on top.
    EXPECT_EQ(cell(dlg, TKXGrpFundList::RcMny, 0, 0), QStringLiteral("我自己"));
    controlstest::screenshot(dlg, QStringLiteral("group-fund-donation"));
    // A refusal enables the button again; 13012 is no copper shortage.
    dlg.SBtn_SdMnyToGrp->setS_Enabled(false);
    boxes.shown.clear();
    dlg.dRec_SdMnyToGrp_Err(13012);
    EXPECT_TRUE(dlg.SBtn_SdMnyToGrp->S_Enabled());
    EXPECT_EQ(boxes.shown, QStringList({base.lang.text("USGP_MNY_OPEFAIL")}));
}

// Follows the history lists from the first request through a full page and a short last page to a
// second dialog. Each answer goes to the group's store and also to the dialog; without the store
// the second dialog would have nothing to show.
TEST_F(GroupFundDialogTest, HistoriesPageThroughTheStore) {
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.dReq_AllHisRcdFirst();
    // One request for page 0 of each of the five lists, all for group 12, in the order of the
    // enum.
    EXPECT_EQ(host.sent, QStringList({"2616 12 0", "2617 12 0", "2618 12 0", "2619 12 0", "2620 12 0"}));
    dlg.show();
    TKXGpFundMnger& store = base.group.GpFundMnger;
    std::vector<std::unique_ptr<TKXZKGroupRcMnyObj>> page;
    // A page of 28 records counts as full and keeps the button for more enabled; the later page of
    // 3 ends the list.
    for (int i = 0; i < 28; ++i)
        page.push_back(std::make_unique<TKXZKGroupRcMnyObj>(
            gift(QStringLiteral("u%1").arg(i), QStringLiteral("会员%1").arg(i), QString::number(1000000 * (i + 1)),
                 QStringLiteral("2026-12-%1").arg(28 - i))));
    // Plain pointers into the records owned by page, valid only as long as those records live.
    std::vector<const TKXZKGroupRcMnyObj*> shown;
    for (const auto& p : page) shown.push_back(p.get());
    store.dRec_HisRcMnyRcd(&page);
    dlg.dRec_HisRcMnyRcd(shown);
    EXPECT_EQ(rows(dlg, TKXGrpFundList::RcMny), 28);
    EXPECT_TRUE(dlg.moreBtns[0]->S_Enabled());
    EXPECT_FALSE(dlg.reqLabels[0]->isVisibleTo(&dlg));
    // Row 1 holds the second record, 1000000 * (1 + 1), so a page keeps the order in which it
    // arrived and is not turned round.
    EXPECT_EQ(cell(dlg, TKXGrpFundList::RcMny, 1, 2), QStringLiteral("2,000,000"));
    host.sent.clear();
    dlg.moreClick(TKXGrpFundList::RcMny);
    // Page numbers count from 0, so the first click on the button asks for page 1. The button then
    // stays disabled until the answer, which prevents a second request for the same page.
    EXPECT_EQ(host.sent, QStringList({"2616 12 1"}));
    EXPECT_FALSE(dlg.moreBtns[0]->S_Enabled());
    page.resize(3);
    shown.resize(3);
    store.dRec_HisRcMnyRcd(&page);
    dlg.dRec_HisRcMnyRcd(shown);
    EXPECT_FALSE(dlg.moreBtns[0]->S_Enabled());
    // After the short page the button stays off for good and the label tells that there are no
    // further records.
    EXPECT_EQ(dlg.reqLabels[0]->text(), base.lang.text("USGP_MNY_HISDATAFULL"));
    // A spending of kind 1 names its contest.
    std::vector<std::unique_ptr<TKXZKGroupCstmObj>> spent;
    spent.push_back(std::make_unique<TKXZKGroupCstmObj>());
    spent[0]->gpctm_mytp = 3;
    spent[0]->gpctm_count = "5000000";
    spent[0]->gpctm_type = 1;
    spent[0]->gpctm_note = QStringLiteral("春季杯");
    store.dRec_HisCumstRcd(&spent);
    // Reads spent[0] again after the store was given the list, so this step relies on the store
    // leaving that pointer in place.
    dlg.dRec_HisCumstRcd({spent[0].get()});
    EXPECT_EQ(cell(dlg, TKXGrpFundList::Cumst, 0, 3), QStringLiteral("比赛报名：春季杯"));
    dlg.SBtn_1Click(1);
    controlstest::screenshot(dlg, QStringLiteral("group-fund-received"));
    // A second dialog shows what the store holds without asking.
    host.sent.clear();
    TDlgZKGrpMny again(ctx, boxes, host);
    again.dReq_AllHisRcdFirst();
    // The two pages add up: 28 + 3 = 31 rows.
    EXPECT_EQ(rows(again, TKXGrpFundList::RcMny), 31);
    EXPECT_EQ(rows(again, TKXGrpFundList::Cumst), 1);
    // Only two of the five lists were ever answered, yet the new dialog asks for none of them: a
    // list requested once is not requested again.
    EXPECT_TRUE(host.sent.isEmpty());
}

// An ordinary member (role 4) who is not fund manager gets the buttons at index 0, 2 and 4 and no
// fund panel.
TEST_F(GroupFundDialogTest, AMemberSeesTheDonationTheRewardsAndTheSpendingOnly) {
    base.self.ustp_grp = 4;
    base.group.group_mnyopeusid = QStringLiteral("u2");
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.show();
    QList<bool> shown;
    for (const auto* b : dlg.tsbtn_list) shown << b->isVisible();
    EXPECT_EQ(shown, (QList<bool>{true, false, true, false, true, false, false, false, false}));
    EXPECT_FALSE(dlg.Panel_GrpMnyShow->isVisible());
    // Hidden buttons leave no gap: the button at index 2 sits one pixel below the one at index 0.
    EXPECT_EQ(dlg.tsbtn_list[2]->y(), dlg.tsbtn_list[0]->y() + dlg.tsbtn_list[0]->height() + 1);
    // Pages count from 1 while the button list counts from 0, so page 1 belongs to the button at
    // index 0.
    EXPECT_EQ(dlg.activePage(), 1);
}

namespace {

// Branch 0 means the member belongs to no branch. The roles used here are 7 for the creator, 6 for
// the deputy and 4 for an ordinary member.
KXUsGrp_GUser member(const QString& id, const QString& name, qint32 branch, qint32 type, bool online) {
    KXUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = name;
    u.guser_gunit = branch;
    u.guser_type = type;
    u.guser_iscnt = online;
    return u;
}

// The game decides whether the dispatch page offers the branch: it is compared with the host's
// game type, where 0 is Go and 1 is Chinese chess.
KXUsGrp_GUnit branch(qint32 id, const QString& name, qint32 game) {
    KXUsGrp_GUnit b;
    b.gunit_id = id;
    b.gunit_name = name;
    b.gunit_chstype = game;
    return b;
}

// The cast is unchecked, so only lists whose model is a QStandardItemModel may be passed. Only the
// first column is read, in the order shown.
QStringList names(const QTreeView* list) {
    QStringList out;
    const auto* model = static_cast<const QStandardItemModel*>(list->model());
    for (int r = 0; r < model->rowCount(); ++r) out << model->item(r)->text();
    return out;
}

// ClearAndSelect drops any earlier selection, so exactly this row is chosen. The selection change
// is what switches the transfer buttons on and off, so no mouse click is needed.
void selectRow(QTreeView* list, int row) {
    list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// A group of six: the own user creates it, 小林 is deputy, two branches of
// Go and one of Chinese chess.
class FundManagerTest : public GroupFundDialogTest {
protected:
    // Runs after the base constructor and sets up group 12 again, now with branches and members,
    // and a fund of 600 in place of 123456789. That is just enough for three recipients at 200
    // each.
    FundManagerTest() {
        const std::vector<KXUsGrp_GUnit> units = {branch(10, QStringLiteral("围棋一队"), 0),
                                                  branch(11, QStringLiteral("象棋队"), 1),
                                                  branch(12, QStringLiteral("围棋二队"), 0)};
        const std::vector<KXUsGrp_GUser> users = {
            member("me", QStringLiteral("我自己"), 0, 7, true), member("u2", QStringLiteral("小林"), 10, 6, false),
            member("u3", QStringLiteral("小王"), 10, 4, true),  member("u4", QStringLiteral("老王"), 0, 4, false),
            member("u5", QStringLiteral("王五"), 11, 4, true),  member("u6", QStringLiteral("赵六"), 12, 4, false)};
        // Pointers into the two local vectors. These are const and complete by now, so the
        // addresses hold until the constructor ends, but not beyond it.
        std::vector<const KXUsGrp_GUnit*> up;
        for (const auto& u : units) up.push_back(&u);
        std::vector<const KXUsGrp_GUser*> mp;
        for (const auto& m : users) mp.push_back(&m);
        // Has to agree with the online flags given to the members above: me, u3 and u5.
        base.online = {"me", "u3", "u5"};
        base.group.IniKXGroup(12, QStringLiteral("星光棋社"), 1, up, mp);
        base.group.group_mnycount = QStringLiteral("600");
        base.group.group_mnyopeusid = QStringLiteral("me");
    }
    // The candidates of page 7 moved to the recipients, by name.
    void choose(TDlgZKGrpMny& dlg, const QStringList& who) {
        for (const QString& name : who) {
            // The row is looked up anew for each name, because every move takes an entry out of
            // the list and shifts those below it.
            const int row = int(names(dlg.LstVw_GpUsLst).indexOf(name));
            // A failed assertion leaves only this helper; the test that called it carries on.
            ASSERT_GE(row, 0) << name.toStdString();
            selectRow(dlg.LstVw_GpUsLst, row);
            ASSERT_TRUE(dlg.SBtn_DsMny_TrsRight->S_Enabled());
            dlg.SBtn_DsMny_TrsRightClick();
            // The moved entry takes the selection with it, so the button has to be off until
            // another row is selected.
            EXPECT_FALSE(dlg.SBtn_DsMny_TrsRight->S_Enabled());
        }
    }
};

}  // namespace

// Tests the two amount checks without a dialog. For members the typed amount goes to each
// recipient; for another user a commission comes on top, and the sum of both must not exceed the
// fund.
TEST(GroupFundChecks, DispatchAmountsAtTheirBoundaries) {
    struct MembersCase {
        const char* typed;
        qint64 recipients;
        const char* fund;
        TKXGrpDspCheck expected;
    };
    // 200 for 3 recipients needs 600, so 500 fails and 600 passes exactly. "2,00" is read as 200,
    // since commas are dropped wherever they stand, and 600 exceeds 599. In the last row 2 *
    // 9,000,000,000,000,000,000 does not fit into 64 bits and must not wrap round to a small sum.
    const MembersCase members[] = {
        {"150", 1, "100000", TKXGrpDspCheck::BadAmount},
        {"0", 1, "100000", TKXGrpDspCheck::BadAmount},
        {"-100", 1, "100000", TKXGrpDspCheck::BadAmount},
        {"1x0", 1, "100000", TKXGrpDspCheck::NotNumber},
        {"200", 3, "500", TKXGrpDspCheck::OverFund},
        {"200", 3, "600", TKXGrpDspCheck::Ok},
        {"2,00", 3, "599", TKXGrpDspCheck::OverFund},
        {"200", 3, "总额未知", TKXGrpDspCheck::Ok},  // no whole fund: no balance check
        // recipients times amount beyond 64 bits never passes
        {"9,000,000,000,000,000,000", 2, "9223372036854775807", TKXGrpDspCheck::OverFund},
    };
    for (const MembersCase& c : members)
        EXPECT_EQ(check_DspToMembers(QString::fromUtf8(c.typed), c.recipients, QString::fromUtf8(c.fund)).result,
                  c.expected)
            << c.typed << " x" << c.recipients << " of " << c.fund;

    // An empty set of texts is enough here, because only result codes and numbers are compared.
    platform::MapLanguageTexts lang;
    TKXZKContestDftRuleObj rules(lang, std::nullopt);
    struct OtherCase {
        const char* typed;
        const char* fund;
        TKXGrpDspCheck expected;
        qint64 commission;
    };
    // The commission is 5 percent: 1,000,000 costs 1,050,000, so a fund of 1,049,999 is one short.
    // 100,000,000 is the largest amount allowed and 1,000,000 the unit, which rules out 1,500,000
    // and 999,999.
    const OtherCase other[] = {
        {"1,000,000", "1,050,000", TKXGrpDspCheck::Ok, 50'000},
        {"1,000,000", "1049999", TKXGrpDspCheck::OverFund, 50'000},
        {"100,000,000", "105000000", TKXGrpDspCheck::Ok, 5'000'000},
        {"100,000,001", "999999999", TKXGrpDspCheck::BadAmount, 0},
        {"1,500,000", "999999999", TKXGrpDspCheck::BadAmount, 0},
        {"999,999", "999999999", TKXGrpDspCheck::BadAmount, 0},
        {"3,000,000,000", "99999999999", TKXGrpDspCheck::NotNumber, 0},  // beyond 32 bits
    };
    for (const OtherCase& c : other) {
        const TKXGrpDspToOther r = check_DspToOther(QString::fromUtf8(c.typed), rules, QString::fromUtf8(c.fund));
        EXPECT_EQ(r.result, c.expected) << c.typed << " of " << c.fund;
        // A 0 in the table means the commission is not compared for that row.
        if (c.commission) {
            EXPECT_EQ(r.commission, c.commission) << c.typed;
        }
    }
    // Halves go to the even neighbour.
    const std::pair<qint64, qint64> halves[] = {{5, 2}, {7, 4}, {1, 0}, {3, 2}, {4, 2}};
    // 5 * 0.5 = 2.5 becomes 2 and 7 * 0.5 = 3.5 becomes 4, where ordinary rounding would give 3
    // and 4. Four gives exactly 2 and needs no rounding.
    for (const auto& [amount, commission] : halves) EXPECT_EQ(grpDspCommission(amount, 0.5), commission) << amount;
    // These changes stay in this test's own rules object. With a unit of 1 the amount 7 is
    // allowed; its commission of 3.5 rounds to 4, so the total is 11 and a fund of 10 is one
    // short.
    rules.mnyfe_gptous = 0.5;
    rules.pmt_gpdpmnyothus_unit = 1;
    const TKXGrpDspToOther seven = check_DspToOther(QStringLiteral("7"), rules, QStringLiteral("11"));
    EXPECT_EQ(seven.result, TKXGrpDspCheck::Ok);
    EXPECT_EQ(seven.total, 11);
    EXPECT_EQ(check_DspToOther(QStringLiteral("7"), rules, QStringLiteral("10")).result, TKXGrpDspCheck::OverFund);
}

// Checks which pages each pairing of role and fund manager opens, then changes the fund manager
// while a dialog is on show.
TEST_F(FundManagerTest, RolesChooseThePages) {
    struct Case {
        qint32 role;
        const char* fundManager;
        QList<bool> buttons;
        bool fund;
    };
    // The fund manager gets the two dispatch buttons at index 6 and 7, and the creator alone gets
    // index 8. The creator still sees the fund and the remaining lists when somebody else manages
    // it, while a deputy who does not manage it sees as little as an ordinary member.
    const Case cases[] = {
        {7, "me", {true, true, true, true, true, true, true, true, true}, true},
        {6, "me", {true, true, true, true, true, true, true, true, false}, true},
        {7, "u2", {true, true, true, true, true, true, false, false, true}, true},
        {6, "u2", {true, false, true, false, true, false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        base.self.ustp_grp = c.role;
        base.group.group_mnyopeusid = QString::fromLatin1(c.fundManager);
        TDlgZKGrpMny dlg(ctx, boxes, host);
        dlg.show();
        QList<bool> shown;
        for (const auto* b : dlg.tsbtn_list) shown << b->isVisible();
        EXPECT_EQ(shown, c.buttons) << c.role << " " << c.fundManager;
        EXPECT_EQ(dlg.Panel_GrpMnyShow->isVisible(), c.fund);
    }
    // The creator makes himself fund manager, then another member.
    base.self.ustp_grp = 7;
    base.group.group_mnyopeusid = QStringLiteral("u2");
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_FALSE(dlg.tsbtn_list[6]->isVisible());
    // The group gets the new fund manager first and the dialog is told afterwards; the test keeps
    // this order for every change.
    base.group.group_mnyopeusid = QStringLiteral("me");
    dlg.dRec_VdMnyOpeUser(QStringLiteral("me"));
    EXPECT_TRUE(dlg.tsbtn_list[6]->isVisible() && dlg.tsbtn_list[7]->isVisible());
    // The buttons are stacked anew when two of them appear, so the last one follows directly below
    // index 7.
    EXPECT_EQ(dlg.tsbtn_list[8]->y(), dlg.tsbtn_list[7]->y() + dlg.tsbtn_list[7]->height() + 1);
    // Opens one of the pages about to be withdrawn, so that the next change has to move the dialog
    // back to page 1.
    dlg.SBtn_1Click(7);
    base.group.group_mnyopeusid = QStringLiteral("u2");
    dlg.dRec_VdMnyOpeUser(QStringLiteral("u2"));
    EXPECT_FALSE(dlg.tsbtn_list[6]->isVisible() || dlg.tsbtn_list[7]->isVisible());
    EXPECT_EQ(dlg.activePage(), 1);  // the page shown went away
}

// Goes through the whole dispatch to members: filling the candidate list, moving people across,
// each refusal before sending, the answers, and recipients who left in between.
TEST_F(FundManagerTest, DispatchToMembersSendsTheChosenMembers) {
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.show();
    dlg.SBtn_1Click(6);
    // Both Go branches, not the chess one; online members first.
    QStringList entries;
    for (int i = 0; i < dlg.CmBox_UsLstSel->count(); ++i) entries << dlg.CmBox_UsLstSel->itemText(i);
    // Two fixed entries come first, everybody and those without a branch; the branches follow from
    // index 2.
    EXPECT_EQ(entries, QStringList({base.lang.text("USGP_MNY_USLSTALL"), base.lang.text("USGP_MNY_USLSTNOTBH"),
                                    QStringLiteral("围棋一队"), QStringLiteral("围棋二队")}));
    EXPECT_EQ(names(dlg.LstVw_GpUsLst).size(), 6);
    // Three of the six are online, so the first three rows belong to them and 小林, who is offline,
    // must come later.
    EXPECT_EQ(names(dlg.LstVw_GpUsLst).mid(0, 3).contains(QStringLiteral("小林")), false);
    dlg.CmBox_UsLstSel->setCurrentIndex(1);
    EXPECT_EQ(names(dlg.LstVw_GpUsLst), QStringList({QStringLiteral("我自己"), QStringLiteral("老王")}));
    // There are only four entries, so index 7 matches none of them; the list has to end up empty
    // and must not keep the old names.
    dlg.CmBox_UsLstSelChange(7);
    EXPECT_TRUE(names(dlg.LstVw_GpUsLst).isEmpty());
    dlg.CmBox_UsLstSel->setCurrentIndex(2);
    // 小林 is offline and still stands before 小王, so a single branch keeps the order of the members
    // and is not sorted by who is online.
    EXPECT_EQ(names(dlg.LstVw_GpUsLst), QStringList({QStringLiteral("小林"), QStringLiteral("小王")}));
    // Back to everybody, because 老王 has no branch and could not be found in the list of 围棋一队.
    dlg.CmBox_UsLstSel->setCurrentIndex(0);

    // Nobody chosen.
    dlg.SBtn_DspMnyClick();
    EXPECT_EQ(boxes.shown, QStringList({base.lang.text("USGP_MNY_ERRDSPNOUSER")}));
    choose(dlg, {QStringLiteral("小林"), QStringLiteral("小王"), QStringLiteral("老王")});
    EXPECT_EQ(names(dlg.LstVw_DspUsLst),
              QStringList({QStringLiteral("小林"), QStringLiteral("小王"), QStringLiteral("老王")}));
    EXPECT_TRUE(dlg.SBtn_DspMny->S_Enabled());
    // One back, and again.
    selectRow(dlg.LstVw_DspUsLst, 2);
    // A selection among the recipients enables the way back and disables the way in, so just one
    // direction is open at a time.
    EXPECT_TRUE(dlg.SBtn_DsMny_TrsLeft->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_DsMny_TrsRight->S_Enabled());
    dlg.SBtn_DsMny_TrsLeftClick();
    // Someone moved back is appended at the end and not sorted into his former place.
    EXPECT_EQ(names(dlg.LstVw_GpUsLst).last(), QStringLiteral("老王"));
    choose(dlg, {QStringLiteral("老王")});

    struct Case {
        const char* typed;
        const char* fund;
        const char* key;  // message shown, or null when sent
    };
    // Three recipients are chosen, so 200 each needs 600: a fund of 500 is refused and exactly 600
    // is sent. The case that is sent comes last, because the checks below need the waiting state
    // it leaves.
    const Case cases[] = {
        {"150", "600", "USGP_MNY_ERRDSPMYNOTFT"},
        {"12a", "600", "MNY_MNYINPUTERROR"},
        {"200", "500", "USGP_MNY_ERRDSPMOVFLOW"},
        {"200", "600", nullptr},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        host.sent.clear();
        // Changed while the dialog is open, so the check has to use the group's fund at the time
        // of the click.
        base.group.group_mnycount = QString::fromLatin1(c.fund);
        dlg.Edit_DspMnyCt->setText(QString::fromLatin1(c.typed));
        dlg.LbEdt_DspRemark->setText(QStringLiteral(" 春节红包 "));
        dlg.SBtn_DspMnyClick();
        if (c.key) {
            EXPECT_EQ(boxes.shown, QStringList({base.lang.text(c.key)})) << c.typed;
            EXPECT_TRUE(host.sent.isEmpty()) << c.typed;
        } else {
            EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('|').toStdString();
            // 200 is the amount for each member, not the sum, and the ids follow the order of the
            // recipient list.
            EXPECT_EQ(host.sent, QStringList({QStringLiteral("2621 200 春节红包 u2,u3,u4")}));
        }
    }
    EXPECT_FALSE(dlg.SBtn_DspMny->S_Enabled());
    EXPECT_EQ(dlg.Label_DspMnyOpeNote->text(), base.lang.text("CAP_WAITMSG_DATAUPD"));
    controlstest::screenshot(dlg, QStringLiteral("group-fund-dispatch-members"));

    // The answer: the row names the recipients; the inputs stay.
    TKXZKGroupDspMnyObj done;
    done.dpmny_mytp = 3;
    done.dpmny_count = "600";
    done.dpmny_opuser = QStringLiteral("我自己");
    // The answer carries ids, and the row shows names for them. "gone" belongs to no member, so
    // the id itself is shown.
    done.dpmny_uslst = QStringList({"u2", "u3", "gone"});
    dlg.dRec_DspMnyOpeOK(done);
    EXPECT_TRUE(dlg.SBtn_DspMny->S_Enabled());
    EXPECT_EQ(dlg.Label_DspMnyOpeNote->text(), base.lang.text("USGP_MNY_OPEOK"));
    EXPECT_EQ(cell(dlg, TKXGrpFundList::DpMny, 0, 4), QStringLiteral("【 小林 】，【 小王 】，【 gone 】"));
    EXPECT_EQ(dlg.Edit_DspMnyCt->text(), QStringLiteral("200"));
    EXPECT_EQ(names(dlg.LstVw_DspUsLst).size(), 3);
    // A refusal says why in a box over the dialog; the status goes away.
    struct Refusal {
        qint32 code;
        QString text;
    };
    const QString failed = base.lang.text("USGP_ERR_OPENORESULT");
    // Builds the expected text the way the dialog has to: the general sentence with the reason put
    // into its placeholder.
    const auto because = [&](const char* key) { return platform::fillPlaceholders(failed, {base.lang.text(key)}); };
    const Refusal refusals[] = {
        {13013, because("USGP_ERR_MNYOFGRFD")},    {13001, because("USGP_ERR_NOFDMNGER")},
        {13020, because("USGP_MNY_ERRDSPUSCHGE")}, {13021, because("USGP_MNY_ERRDSPMYNOTFT")},
        {99, base.lang.text("USGP_MNY_OPEFAIL")},
    };
    for (const Refusal& r : refusals) {
        boxes.shown.clear();
        // Puts the dialog back into the waiting state by hand, since no new request is sent for
        // each code.
        dlg.SBtn_DspMny->setS_Enabled(false);
        dlg.Label_DspMnyOpeNote->show();
        dlg.dRec_DspMnyOpeResult(false, r.code);
        EXPECT_TRUE(dlg.SBtn_DspMny->S_Enabled());
        EXPECT_FALSE(dlg.Label_DspMnyOpeNote->isVisible()) << r.code;
        EXPECT_EQ(boxes.shown, QStringList({r.text})) << r.code;
        // Guards the comparison above: a text absent from the language list could be empty on both
        // sides and still match. The next check likewise catches a sentence whose placeholder was
        // never filled.
        EXPECT_FALSE(r.text.isEmpty());
        EXPECT_NE(r.text, failed) << r.code;
    }

    // Recipients who left the group meanwhile.
    base.group.DelOneUser("u2");
    base.group.DelOneUser("u3");
    base.group.DelOneUser("u4");
    boxes.shown.clear();
    host.sent.clear();
    // Far more than three times 200, so the fund cannot be the reason for the refusal that
    // follows.
    base.group.group_mnycount = QStringLiteral("999999");
    dlg.SBtn_DspMnyClick();
    EXPECT_EQ(boxes.shown, QStringList({base.lang.text("USGP_MNY_ERRDSPUSCHGE")}));
    EXPECT_TRUE(host.sent.isEmpty());
    // Recipients who are no longer members are also taken off the list, which leaves it empty
    // here.
    EXPECT_TRUE(names(dlg.LstVw_DspUsLst).isEmpty());
}

// A search reorders the candidates and selects the first of them; without a match the order stays
// and a box names the text searched for.
TEST_F(FundManagerTest, SearchMovesTheMatchesToTheTop) {
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.show();
    dlg.LbEdt_SUser_DpMny->setText(QStringLiteral("王"));
    dlg.SBtn_SUser_DpMnyClick();
    const QStringList rows = names(dlg.LstVw_GpUsLst);
    // The checks below read rows 0 to 3 by index, so a shorter list has to stop the test here.
    ASSERT_EQ(rows.size(), 6);
    // 小王, 老王 and 王五 each moved up when found: the last found ends first.
    EXPECT_TRUE(rows[0].contains(QStringLiteral("王")) && rows[1].contains(QStringLiteral("王")) &&
                rows[2].contains(QStringLiteral("王")));
    EXPECT_FALSE(rows[3].contains(QStringLiteral("王")));
    // value(0) gives an invalid index with row -1 when nothing is selected, so that case fails the
    // comparison and does not crash.
    EXPECT_EQ(dlg.LstVw_GpUsLst->selectionModel()->selectedRows().value(0).row(), 0);
    EXPECT_TRUE(boxes.shown.isEmpty());
    dlg.LbEdt_SUser_DpMny->setText(QStringLiteral("张三"));
    dlg.SBtn_SUser_DpMnyClick();
    EXPECT_EQ(names(dlg.LstVw_GpUsLst), rows);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].contains(QStringLiteral("张三")));
    // Three candidates or fewer: nothing moves.
    dlg.CmBox_UsLstSel->setCurrentIndex(2);
    dlg.LbEdt_SUser_DpMny->setText(QStringLiteral("小王"));
    boxes.shown.clear();
    dlg.SBtn_SUser_DpMnyClick();
    // This branch has just two candidates, so 小王 stays second although he matches, and no box
    // appears either.
    EXPECT_EQ(names(dlg.LstVw_GpUsLst), QStringList({QStringLiteral("小林"), QStringLiteral("小王")}));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Covers sending to a user named by nickname: the required name, the limits and commission, the
// waiting state and the note shown for each answer.
TEST_F(FundManagerTest, DispatchToAnotherUserChecksTheRulesAndShowsTheAnswer) {
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.show();
    dlg.SBtn_1Click(7);
    EXPECT_TRUE(dlg.Edt_DMyOtUs_NK->isEnabled());
    EXPECT_FALSE(dlg.Edt_DMyOtUs_ID->isVisible());
    dlg.SBtn_DMyOtUsClick();
    ASSERT_EQ(boxes.shown.size(), 1);
    // With the nickname left empty, the message has to name the field that needs input.
    EXPECT_TRUE(boxes.shown[0].contains(QStringLiteral("『 ") + base.lang.text("CAP_USNICK") + QStringLiteral(" 』")));
    dlg.Edt_DMyOtUs_NK->setText(QStringLiteral(" 路人甲 "));
    dlg.LbEdt_DMyOtUs_Note->setText(QStringLiteral("谢谢"));
    struct Case {
        const char* typed;
        const char* fund;
        const char* shown;  // part of the message, or null when sent
    };
    // 1,500,000 is no multiple of 1,000,000, and 100,000,001 is one above the maximum. 1,000,000
    // plus 5 percent is 1,050,000, so 1,049,999 falls short and the message spells out the sum;
    // 1,050,000 is exactly enough.
    const Case cases[] = {
        {"1,500,000", "99999999", "1,000,000"},
        {"100,000,001", "999999999", "100,000,000"},
        {"1,000,000", "1,049,999", "1,000,000 + 手续费 50,000 = 1,050,000"},
        {"1,000,000", "1050000", nullptr},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        host.sent.clear();
        base.group.group_mnycount = QString::fromLatin1(c.fund);
        dlg.LbEdt_DMyOtUs_Cut->setText(QString::fromLatin1(c.typed));
        dlg.SBtn_DMyOtUsClick();
        if (c.shown) {
            ASSERT_EQ(boxes.shown.size(), 1) << c.typed;
            EXPECT_TRUE(boxes.shown[0].contains(QString::fromUtf8(c.shown))) << boxes.shown[0].toStdString();
            EXPECT_TRUE(host.sent.isEmpty());
        } else {
            // The 0 says that the receiver is given by nickname. Only the amount itself is sent,
            // without the commission, and the blanks around the name are trimmed.
            EXPECT_EQ(host.sent, QStringList({QStringLiteral("2263 0 路人甲 1000000 谢谢")}));
        }
    }
    EXPECT_FALSE(dlg.SBtn_DMyOtUs->S_Enabled());
    TKXZKGroupDspMnyObj done;
    done.dpmny_count = "1000000";
    done.dpmny_comm = "50000";
    done.dpmny_uslst = QStringList({QStringLiteral("路人甲")});
    dlg.dRec_DspMnyToOthUs_OK(done);
    EXPECT_TRUE(dlg.SBtn_DMyOtUs->S_Enabled());
    EXPECT_EQ(dlg.SLbl_DMyOtUs_Note->text(), QStringLiteral("已向 路人甲 发放 1,000,000 铜币。 （手续费 50,000）"));
    controlstest::screenshot(dlg, QStringLiteral("group-fund-dispatch-other"));
    // Unlike refusals for members, these appear in the note on the page. 13020 and 13021 add their
    // reason after a colon, and a code without a text of its own, such as 99, falls back to the
    // general system message.
    const std::pair<qint32, QString> errors[] = {
        {13001,
         platform::fillPlaceholders(base.lang.text("USGP_ERR_OPENORESULT"), {base.lang.text("USGP_ERR_NOFDMNGER")})},
        {13013,
         platform::fillPlaceholders(base.lang.text("USGP_ERR_OPENORESULT"), {base.lang.text("USGP_ERR_MNYOFGRFD")})},
        {13020, base.lang.text("MSG_OPE_FAIL") + " : " + base.lang.text("ERR_ZKCT_CTPSUSNTEXT")},
        {13021, base.lang.text("MSG_OPE_FAIL") + " : " + host.rules.get_GrpDspMnyToOthUs_ErrNote()},
        {99, base.lang.text("ERR_ZKCT_INISCRSYS")},
    };
    for (const auto& [code, text] : errors) {
        // Disabled again for each code, so that every refusal has to enable the button itself.
        dlg.SBtn_DMyOtUs->setS_Enabled(false);
        dlg.dRec_DspMnyToOthUs_ERR(code);
        EXPECT_EQ(dlg.SLbl_DMyOtUs_Note->text(), text) << code;
        EXPECT_TRUE(dlg.SBtn_DMyOtUs->S_Enabled());
    }
}

// Only the creator and the deputy appear in the two lists; the four members with role 4 are in
// neither. The right list holds at most one person, and the button to confirm is enabled only when
// that person differs from the present fund manager.
TEST_F(FundManagerTest, TheCreatorChoosesTheFundManager) {
    base.group.group_mnyopeusid = QStringLiteral("u2");
    TDlgZKGrpMny dlg(ctx, boxes, host);
    dlg.show();
    dlg.SBtn_1Click(8);
    EXPECT_EQ(names(dlg.LstVw_DpMngLst), QStringList({QStringLiteral("我自己")}));
    EXPECT_EQ(names(dlg.LstVw_MnyMngUs), QStringList({QStringLiteral("小林")}));
    // While the fund-manager list holds someone nobody moves in.
    selectRow(dlg.LstVw_DpMngLst, 0);
    EXPECT_FALSE(dlg.SBtn_OpMny_TsRight->S_Enabled());
    selectRow(dlg.LstVw_MnyMngUs, 0);
    EXPECT_TRUE(dlg.SBtn_OpMny_TsLeft->S_Enabled());
    dlg.SBtn_OpMny_TsLeftClick();
    // With nobody on the right there is nothing to confirm.
    EXPECT_FALSE(dlg.SBtn_AuthMnyMng->S_Enabled());
    // The current fund manager back in: nothing to send.
    selectRow(dlg.LstVw_DpMngLst, 1);
    dlg.SBtn_OpMny_TsRightClick();
    EXPECT_EQ(names(dlg.LstVw_MnyMngUs), QStringList({QStringLiteral("小林")}));
    EXPECT_FALSE(dlg.SBtn_AuthMnyMng->S_Enabled());
    selectRow(dlg.LstVw_MnyMngUs, 0);
    dlg.SBtn_OpMny_TsLeftClick();
    selectRow(dlg.LstVw_DpMngLst, 0);
    EXPECT_TRUE(dlg.SBtn_OpMny_TsRight->S_Enabled());
    dlg.SBtn_OpMny_TsRightClick();
    EXPECT_EQ(names(dlg.LstVw_MnyMngUs), QStringList({QStringLiteral("我自己")}));
    ASSERT_TRUE(dlg.SBtn_AuthMnyMng->S_Enabled());
    dlg.SBtn_AuthMnyMngClick();
    // Only the id of the new fund manager is sent; the button then waits for the answer.
    EXPECT_EQ(host.sent, QStringList({"2622 me"}));
    EXPECT_FALSE(dlg.SBtn_AuthMnyMng->S_Enabled());
    controlstest::screenshot(dlg, QStringLiteral("group-fund-manager"));
    // A refusal has to enable the button again, so that the same choice can be sent once more.
    dlg.dRec_VdMnyOpeUser_Err(13001);
    EXPECT_TRUE(dlg.SBtn_AuthMnyMng->S_Enabled());
    EXPECT_EQ(boxes.shown, QStringList({base.lang.text("USGP_MNY_OPEFAIL")}));
    base.group.group_mnyopeusid = QStringLiteral("me");
    // The lists are filled anew from the group: the new fund manager stands alone on the right and
    // the former one becomes a candidate again.
    dlg.dRec_VdMnyOpeUser(QStringLiteral("me"));
    EXPECT_EQ(names(dlg.LstVw_MnyMngUs), QStringList({QStringLiteral("我自己")}));
    EXPECT_EQ(names(dlg.LstVw_DpMngLst), QStringList({QStringLiteral("小林")}));
    EXPECT_EQ(dlg.Label_VdMnyMngNote->text(), base.lang.text("USGP_MNY_OPEOK"));
    // As the creator now manages the fund himself, the dispatch buttons appear at once in the open
    // dialog.
    EXPECT_TRUE(dlg.tsbtn_list[6]->isVisible());
}

}  // namespace group_fund_dialog_test
