// The creation wizards of user-created contests: the page checks of every
// kind as a table of cases, the request each kind builds, the reward rows
// set one by one, the money fields while typing, and a picture of every
// page of every wizard.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/usercontest/dialogs/CDlgCsmCtCrt.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/usercontest/TKXZKCsmCntFndMng.h"
#include "client/usercontest/TKXZKCsmCntRgsRstnOpe.h"

namespace user_contest_wizard_test {

namespace {

// Answers each query at once with 1, so a wizard that asks something cannot stop a test waiting
// for a click.
class NoBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

// Holds the language texts, contest rules, user and list of taken names that the checks and
// dialogs read. Tests change these members directly, so state set for one case has to be put back
// before the next.
struct Wizards : ::testing::Test {
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXZKContestDftRuleObj> rules;
    TKXGoUserInfo self;
    QStringList taken;

    // The texts are loaded before the rules are made, because the rules object is constructed from
    // them. The purse of 1,000,000 is the figure the money cases are measured against.
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        rules = std::make_unique<TKXZKContestDftRuleObj>(lang, std::nullopt);
        self.user_id = "me";
        self.user_nickname = "Me";
        self.omny_copp = 1000000;
    }
    // The environment gets the address of self, so a later change to the purse is seen through an
    // environment already built.
    TKXZKCsmCntEnv env() const { return TKXZKCsmCntEnv{lang, *rules, &self, {}, {}, {}, {}}; }
    // The returned function captures the fixture and looks into taken when it is called, not when
    // it is made. A name added after the checks are constructed therefore still counts, and a free
    // name leaves both output strings untouched.
    CsmCrtChecks::NameTaken nameTaken() const {
        return [this](const QString& name, QString& msg, QString& suggestion) {
            if (!taken.contains(name)) return false;
            msg = QStringLiteral("taken ") + name;
            suggestion = name + QStringLiteral("-1");
            return true;
        };
    }
    QString fill(const char* key, const QStringList& args) const { return env().fill(key, args); }
    QString text(const char* key) const { return lang.text(QLatin1String(key)); }
};

// One row of the page check table. An empty change leaves the values from named() as they are. The
// refusal is a function because the texts and rules it needs exist only once the fixture is set
// up.
struct PageCase {
    const char* what;
    qint32 kind;
    qint32 page;
    std::function<void(CsmCrtValues&, Wizards&)> change;
    // The expected refusal; empty when the page passes.
    std::function<QString(const Wizards&)> refusal;
    // Compared for refused cases alone; its default of false therefore also demands that an
    // ordinary refusal does not offer to buy money.
    bool needsMoney = false;
};

// Starts from the defaults of the kind and fills in what they lack to pass page 1. All four side
// names are set for kinds 13 and 14, so a case can raise sideCount without running into a blank
// name by accident.
CsmCrtValues named(const CsmCrtChecks& checks, qint32 kind) {
    CsmCrtValues v = checks.defaults(0);
    v.name = QStringLiteral("秋季赛");
    if (kind == 13 || kind == 14) {
        v.sideNames[0] = QStringLiteral("东城");
        v.sideNames[1] = QStringLiteral("西城");
        v.sideNames[2] = QStringLiteral("南城");
        v.sideNames[3] = QStringLiteral("北城");
    }
    return v;
}

const PageCase kPageCases[] = {
    {"defaults of kind 11 pass page 1", 11, 1, {}, {}},
    {"defaults of kind 14 pass page 2", 14, 2, {}, {}},
    {"a blank name", 14, 1, [](CsmCrtValues& v, Wizards&) { v.name = QStringLiteral("   "); },
     [](const Wizards& w) { return w.fill("MSG_DATAEP_ERRIPT", {w.text("ZKCNT_LVCLM_CNTNAME")}); }},
    {"a taken name", 11, 1, [](CsmCrtValues& v, Wizards& w) { w.taken << v.name; },
     [](const Wizards&) { return QStringLiteral("taken 秋季赛"); }},
    {"a missing third group", 14, 1,
     [](CsmCrtValues& v, Wizards&) {
         // With three groups the entry at index 2 counts, and the refusal names it by the text for
         // group 3. The first two names stay valid, so nothing earlier can be refused.
         v.sideCount = 3;
         v.sideNames[2].clear();
     },
     [](const Wizards& w) { return w.fill("MSG_DATAEP_ERRIPT", {w.text("ZKCSMCT_GPCHGRNM_3")}); }},
    {"group names equal but for outer blanks", 14, 1,
     [](CsmCrtValues& v, Wizards&) { v.sideNames[1] = QStringLiteral(" 东城 "); },
     [](const Wizards& w) { return w.text("ZKCSMCT_MSG_SGPNMEQ"); }},
    {"group names differing in letter case pass",
     14,
     1,
     [](CsmCrtValues& v, Wizards&) {
         // Differs from the case above it: outer blanks are ignored when names are compared, but
         // letter case is not.
         v.sideNames[0] = QStringLiteral("abc");
         v.sideNames[1] = QStringLiteral("ABC");
     },
     {}},
    {"kind 13 with equal group names", 13, 1, [](CsmCrtValues& v, Wizards&) { v.sideNames[1] = v.sideNames[0]; },
     [](const Wizards& w) { return w.text("ZKCSMCT_MSG_TGPNMEQ"); }},
    {"a note of blank lines", 11, 1, [](CsmCrtValues& v, Wizards&) { v.note = QStringLiteral("  \n \n"); },
     [](const Wizards& w) { return w.fill("MSG_DATAEP_ERRIPT", {w.text("ZKCNT_OPE_JSALLINFO")}); }},
    {"most games below the least", 13, 1,
     [](CsmCrtValues& v, Wizards& w) { v.countText = QString::number(w.rules->csmus_gdb_min - 1); },
     [](const Wizards& w) {
         // The expected text is put together from a heading, a caption and the range. The limits
         // come from the rules, so the case holds when those numbers change.
         return w.text("MSG_INPUT_ERROR") + QStringLiteral(" : ") + w.text("ZKCSMCT_CAP_MAXGCT") + QStringLiteral(" ") +
                w.fill("ZKCSMCT_CAP_MAXNOT",
                       {QString::number(w.rules->csmus_gdb_min), QString::number(w.rules->csmus_gdb_max)});
     }},
    {"most games at the largest pass",
     13,
     1,
     [](CsmCrtValues& v, Wizards& w) { v.countText = QString::number(w.rules->csmus_gdb_max); },
     {}},
    {"an empty number of rounds", 15, 1, [](CsmCrtValues& v, Wizards&) { v.countText.clear(); },
     [](const Wizards& w) { return w.fill("MSG_DATAEP_ERRIPT", {w.text("ZKCSMCT_PITRNDCUT")}); }},
    {"rounds one above the most", 15, 1,
     [](CsmCrtValues& v, Wizards& w) { v.countText = QString::number(w.rules->cmt_prt_rd_max + 1); },
     [](const Wizards& w) {
         // This message quotes the allowed bounds themselves, unlike the one for stages below,
         // which quotes the first values outside.
         return w.fill("ZKCSMCT_MSG_PRTRDNT",
                       {QString::number(w.rules->cmt_prt_rd_min), QString::number(w.rules->cmt_prt_rd_max)});
     }},
    {"stages one below the least", 16, 1,
     [](CsmCrtValues& v, Wizards& w) { v.countText = QString::number(w.rules->cmt_plgstg_min - 1); },
     [](const Wizards& w) {
         // The message is filled with the numbers just outside the range: with stages from 3 to 9
         // it would name 2 and 10.
         return w.fill("ZKCSMCT_MSG_PLGRDER",
                       {QString::number(w.rules->cmt_plgstg_min - 1), QString::number(w.rules->cmt_plgstg_max + 1)});
     }},
    {"a user-list limit without users", 11, 1, [](CsmCrtValues& v, Wizards&) { v.limits[1].csmctrgs_mark = 3; },
     [](const Wizards& w) {
         // The refusal is the label of the second side plus a reason. The reason is obtained by
         // running the limit check on a fresh record with the same mark, so the wording is not
         // repeated here.
         QString why;
         TKXZKCsmCntRgsRstnInfo none;
         none.csmctrgs_mark = 3;
         TKXZKCsmCntRgsRstnOpe::chk_RgsIfIsOk(11, &none, w.env(), why);
         return w.fill("ZKCSMCT_MSG_RGMER", {w.text("ZKCSMCT_DBSTB_N"), why});
     }},
    {"a group limit without groups passes",
     14,
     1,
     [](CsmCrtValues& v, Wizards&) { v.limits[0].csmctrgs_mark = 2; },
     {}},
    {"own money below the least", 14, 2, [](CsmCrtValues& v, Wizards&) { v.selfMoney = QStringLiteral("5,000"); },
     [](const Wizards& w) {
         // The field holds \"5,000\" with its separator while the check takes the number 5000, so
         // the case also covers reading grouped digits.
         QString msg;
         TKXZKCsmCntFndMng::chk_SelfPay_IsOk(qint64(5000), w.env(), msg);
         return msg;
     }},
    {"own money above the purse offers money", 11, 2,
     [](CsmCrtValues& v, Wizards&) { v.selfMoney = QStringLiteral("2,000,000"); },
     [](const Wizards& w) {
         // 2,000,000 is twice the purse of 1,000,000. This is the one case in the table that
         // expects needsMoney to be set.
         QString msg;
         TKXZKCsmCntFndMng::chk_SelfMny_IsEnough(qint64(2000000), w.env(), msg);
         return msg;
     },
     true},
    {"kind 16 does not compare the purse",
     16,
     2,
     [](CsmCrtValues& v, Wizards& w) {
         // The purse is emptied after the environment was built, which works because the
         // environment points to self. 100,000 must then pass although the user has nothing.
         w.self.omny_copp = 0;
         v.selfMoney = QStringLiteral("100,000");
     },
     {}},
    {"a fee beyond an Integer", 12, 2, [](CsmCrtValues& v, Wizards&) { v.fee = QStringLiteral("99,999,999,900"); },
     [](const Wizards& w) {
         // 99,999,999,900 lies far above 2,147,483,647, the largest 32-bit signed integer. The
         // text expected is the one the fee check gives for \"1\".
         QString msg;
         TKXZKCsmCntFndMng::chk_RgsReq_IsOk(QStringLiteral("1"), w.env(), msg);
         return msg;
     }},
    {"a reward above the single most", 14, 2,
     [](CsmCrtValues& v, Wizards&) { v.placeMoney[1] = QStringLiteral("2,000,000,001"); },
     [](const Wizards& w) { return w.fill("ZKCSMCT_FD_MAXSIG", {w.rules->csmrwd_max_sig_str}); }},
    {"a person reward above the most while rewarding persons", 13, 2,
     [](CsmCrtValues& v, Wizards&) {
         // The flag is cleared first, because the person amounts are the ones that matter when
         // rewards do not go to the group.
         v.rewardToGroup = false;
         v.personMoney[0] = QStringLiteral("99,999,999,999");
     },
     [](const Wizards& w) { return w.fill("ZKCSMCT_FD_MAXSIG", {w.rules->csmrwd_max_sig_str}); }},
};

// Runs each row against fresh checks and fresh values. A passing row must return true; a refused
// row must return false with exactly the expected text and money flag.
TEST_F(Wizards, PageChecksRefuseWithTheFirstFailingText) {
    for (const PageCase& c : kPageCases) {
        SCOPED_TRACE(c.what);
        // Cases may add taken names or empty the purse, so both are put back here. The rules are
        // not reset, since the cases merely read them; a new case that changes a rule would affect
        // the rows after it.
        taken.clear();
        self.omny_copp = 1000000;
        const TKXZKCsmCntEnv e = env();
        const CsmCrtChecks checks(*csmCrtKind(c.kind), e, nameTaken());
        CsmCrtValues v = named(checks, c.kind);
        if (c.change) c.change(v, *this);
        QString msg;
        bool ok = false;
        bool needsMoney = false;
        if (c.page == 1) {
            QString suggestion;
            qint32 stages = -1;
            ok = checks.chk_StpData_1(v, msg, suggestion, stages);
        } else {
            // The page 2 check is handed reward rows, so they are prepared first. Kind 16 has rows
            // per stage and gets them for the least number of stages allowed.
            TKXZKCsmCntRwdMng rwd;
            checks.ini_Rewards(rwd);
            if (c.kind == 16) checks.ini_PlgRows(rules->cmt_plgstg_min, rwd);
            ok = checks.chk_StpData_2(v, rwd, msg, needsMoney);
        }
        // An empty std::function converts to false, which is how a row says that its page must
        // pass. The message is printed if it does not.
        if (!c.refusal) {
            EXPECT_TRUE(ok) << msg.toStdString();
            continue;
        }
        EXPECT_FALSE(ok);
        // The refusal is worked out after the change has been applied, so it reads the same purse
        // and rules as the check did.
        EXPECT_EQ(msg, c.refusal(*this));
        EXPECT_EQ(needsMoney, c.needsMoney);
    }
}

// The suggestion made by the name lookup, here the name with \"-1\" added, must come back from the
// page 1 check unaltered.
TEST_F(Wizards, TheNameClashGivesItsSuggestion) {
    taken << QStringLiteral("秋季赛");
    const TKXZKCsmCntEnv e = env();
    const CsmCrtChecks checks(*csmCrtKind(14), e, nameTaken());
    QString msg, suggestion;
    qint32 stages = 0;
    EXPECT_FALSE(checks.chk_StpData_1(named(checks, 14), msg, suggestion, stages));
    EXPECT_EQ(suggestion, QStringLiteral("秋季赛-1"));
}

// Calls request() directly with chosen values and compares the fields sent. The last argument is
// the number of stages and is -1 for the kinds that have none.
TEST_F(Wizards, EachKindBuildsItsRequest) {
    const TKXZKCsmCntEnv e = env();
    // Kind 14, two groups: two names and limits, the order not drawn.
    {
        // The name lookup may be left empty here, because the page 1 check, which is the one given
        // a name to look up, is not run in this test.
        const CsmCrtChecks checks(*csmCrtKind(14), e, {});
        CsmCrtValues v = named(checks, 14);
        v.investable = false;
        TKXZKCsmCntRwdMng rwd;
        checks.ini_Rewards(rwd);
        const TKXZKCmCCreate r = checks.request(v, rwd, -1);
        EXPECT_EQ(r.cmctp, 14);
        EXPECT_EQ(r.dbstnms, (QStringList{QStringLiteral("东城"), QStringLiteral("西城")}));
        EXPECT_EQ(r.rgslmtlst.size(), 2u);
        EXPECT_FALSE(r.gpgisrmd);
        EXPECT_EQ(r.ownasgwn, "0");
        EXPECT_EQ(r.actminct, rules->csmijt_min);
        EXPECT_EQ(r.ownoffer, rules->csmcrt_min);
        EXPECT_EQ(r.gmgoroad, 19);
        EXPECT_FALSE(r.isfullscreen);
        EXPECT_TRUE(r.gocanjudge);
        // Times go out in seconds: 900 is 15 minutes, followed by 3 periods of 30 seconds.
        EXPECT_EQ(r.cmctmruobj.tm_all, 900);
        EXPECT_EQ(r.cmctmruobj.tm_scnd, 30);
        EXPECT_EQ(r.cmctmruobj.tm_scount, 3);
        // The same values are reused with four groups. The order of the groups is now expected to
        // be drawn, and the backed side goes out as the string \"3\".
        v.sideCount = 4;
        v.backedSide = 3;
        v.investable = true;
        const TKXZKCmCCreate four = checks.request(v, rwd, -1);
        EXPECT_EQ(four.dbstnms.size(), 4);
        EXPECT_TRUE(four.gpgisrmd);
        EXPECT_EQ(four.ownasgwn, "3");
    }
    // Kind 11: seven games, the fixed side names.
    {
        const CsmCrtChecks checks(*csmCrtKind(11), e, {});
        CsmCrtValues v = named(checks, 11);
        // This is a position in the list of choices, not a number of games: position 2 must go out
        // as 7.
        v.gamesIdx = 2;
        v.backedSide = 0;
        TKXZKCsmCntRwdMng rwd;
        const TKXZKCmCCreate r = checks.request(v, rwd, -1);
        EXPECT_EQ(r.rndcut, 7);
        EXPECT_EQ(r.ownasgwn, "0");
        // named() sets no side names for this kind, so the names sent have to come from the
        // language texts.
        EXPECT_EQ(r.dbstnms, (QStringList{text("ZKCSMCT_DBSTA_N"), text("ZKCSMCT_DBSTB_N")}));
    }
    // Kind 15: five rounds, stand-off 3, no fee, one limit, rows of 0.
    {
        const CsmCrtChecks checks(*csmCrtKind(15), e, {});
        TKXZKCsmCntRwdMng rwd;
        checks.ini_Rewards(rwd);
        const TKXZKCmCCreate r = checks.request(named(checks, 15), rwd, -1);
        EXPECT_EQ(r.rndcut, 5);
        EXPECT_EQ(r.stdopmk, 3);
        EXPECT_EQ(r.usrgsmny, 0);
        EXPECT_EQ(r.actminct, 0);
        EXPECT_TRUE(r.dbstnms.isEmpty());
        EXPECT_EQ(r.rgslmtlst.size(), 1u);
        // Checks the size first, since the loop below would pass without testing anything if there
        // were no rows.
        ASSERT_EQ(r.rwdmng.Rwd_ListMap.size(), 2u);
        for (const auto& [seq, row] : r.rwdmng.Rwd_ListMap) EXPECT_EQ(row.rwd_cop, 0);
    }
    // Kind 13: rewards per person go with the flag cleared.
    {
        const CsmCrtChecks checks(*csmCrtKind(13), e, {});
        CsmCrtValues v = named(checks, 13);
        v.rewardToGroup = false;
        // Person and group amounts differ on purpose: 3000 in row 1 can come from the person
        // amounts but not from the 9,000 for the group. The text at index 0 belongs to the row
        // with key 1.
        v.personMoney = {QStringLiteral("3,000"), QStringLiteral("1,000")};
        v.groupMoney = {QStringLiteral("9,000"), QStringLiteral("0")};
        TKXZKCsmCntRwdMng rwd;
        checks.ini_Rewards(rwd);
        QString msg;
        bool needsMoney = false;
        // The page 2 check runs before the request is built, as it does when a user leaves that
        // page with these amounts.
        ASSERT_TRUE(checks.chk_StpData_2(v, rwd, msg, needsMoney)) << msg.toStdString();
        const TKXZKCmCCreate r = checks.request(v, rwd, -1);
        EXPECT_FALSE(r.rwdmng.Is_RwdToGrpAll);
        EXPECT_EQ(r.rwdmng.Rwd_ListMap.at(1).rwd_cop, 3000);
        // The default for the most games is ten times the least, capped at the largest allowed.
        // With a least of 20 and a largest of 150 it would be 150, not 200.
        EXPECT_EQ(r.maxct, qMin(10 * rules->csmus_gdb_min, rules->csmus_gdb_max));
    }
    // Kind 16: the stage count, the attached-information flag.
    {
        const CsmCrtChecks checks(*csmCrtKind(16), e, {});
        CsmCrtValues v = named(checks, 16);
        v.rgsAdIf = true;
        TKXZKCsmCntRwdMng rwd;
        // The rows and the request are given the same stage count, 5, because request() takes it
        // as an argument of its own.
        checks.ini_PlgRows(5, rwd);
        const TKXZKCmCCreate r = checks.request(v, rwd, 5);
        EXPECT_EQ(r.rndcut, 5);
        EXPECT_TRUE(r.rgsadif);
        EXPECT_EQ(r.ownasgwn, "0");
        EXPECT_FALSE(r.pmtactmny);
        EXPECT_EQ(r.rgslmtlst.size(), 1u);
    }
}

TEST_F(Wizards, RewardRowsAreSetOneByOne) {
    // The rule is lowered before the rows are made, so that they are laid out for three rounds.
    rules->csmus_pdb_maxrnd = 3;
    const TKXZKCsmCntEnv e = env();
    const CsmCrtChecks pdb(*csmCrtKind(12), e, {});
    TKXZKCsmCntRwdMng rwd;
    pdb.ini_Rewards(rwd);
    QString msg;
    // An empty amount is refused without a message, so a caller must go by the return value and
    // not by whether there is a text.
    EXPECT_FALSE(pdb.toSet_RwdInfo(1, QString(), rwd, msg));
    EXPECT_TRUE(msg.isEmpty());
    // Negative keys stand for rounds, -1 being round 1. The amount is refused as too large, and
    // the row must keep its old value of 0.
    EXPECT_FALSE(pdb.toSet_RwdInfo(-1, QStringLiteral("2,000,000,001"), rwd, msg));
    EXPECT_EQ(msg, fill("ZKCSMCT_FD_MAXSIG", {rules->csmrwd_max_sig_str}));
    EXPECT_EQ(rwd.Rwd_ListMap.at(-1).rwd_cop, 0);

    const CsmCrtChecks plg(*csmCrtKind(16), e, {});
    // The reward object from the first half is used again, so its rows are laid out anew for five
    // stages before any is set.
    plg.ini_PlgRows(5, rwd);
    // With the flag set, the amount goes to the given stage and each higher one: stages 2 to 5 get
    // 1000 while stage 1 stays at 0.
    ASSERT_TRUE(plg.to_SetPlgRwd("2", "1,000", "0", true, 5, rwd, msg)) << msg.toStdString();
    EXPECT_EQ(rwd.Rwd_ListMap.at(1).rwd_cop, 0);
    for (qint32 s = 2; s <= 5; ++s) EXPECT_EQ(rwd.Rwd_ListMap.at(s).rwd_cop, 1000) << s;
    // With the flag cleared, just the given stage changes: stage 3 becomes 2000 with 2 in rwd_dmd,
    // and stage 4 keeps the 1000 from the call before.
    ASSERT_TRUE(plg.to_SetPlgRwd("3", "2,000", "2", false, 5, rwd, msg)) << msg.toStdString();
    EXPECT_EQ(rwd.Rwd_ListMap.at(3).rwd_cop, 2000);
    EXPECT_EQ(rwd.Rwd_ListMap.at(3).rwd_dmd, 2);
    EXPECT_EQ(rwd.Rwd_ListMap.at(4).rwd_cop, 1000);
    // Stage 6 does not exist among five. The message again quotes the numbers just outside the
    // range, 0 and 6.
    EXPECT_FALSE(plg.to_SetPlgRwd("6", "1", "0", false, 5, rwd, msg));
    EXPECT_EQ(msg, fill("ZKCSMCT_MSG_PLGRDER", {"0", "6"}));
}

// ---- the widgets

class Host final : public TDlgCsmCtCrtHost {
public:
    // Keeps a reference to the fixture, which must outlive the host. The tests declare the host
    // before the dialog, so the dialog is destroyed first and does not outlive its host.
    explicit Host(Wizards& w) : w_(w) {}
    TKXZKCsmCntEnv env() const override { return w_.env(); }
    // Reports each name as free; clashes are covered by the tests of the checks above.
    bool nameTaken(const QString&, QString&, QString&) const override { return false; }
    // Returns a result without showing a dialog and leaves the limit record as it was.
    int showLimitDialog(qint32, qint32, TKXZKCsmCntRgsRstnInfo&) override { return 2; }
    // Keeps a copy of the request and reports success, so a test can count the requests and look
    // into them after the wizard has closed.
    bool sendCreate(const TKXZKCmCCreate& r) override {
        sent.push_back(r);
        return true;
    }
    void buyMoney() override {}
    void dialogClosed(qint32 dlgtp) override { closed << dlgtp; }
    std::vector<TKXZKCmCCreate> sent;
    QList<qint32> closed;

private:
    Wizards& w_;
};

// Adds what is needed to build real dialogs. The base SetUp has to run first, because the context
// is made from the loaded texts.
struct WizardWidgets : Wizards {
    std::unique_ptr<TKXUiContext> ctx;
    NoBoxes boxes;
    void SetUp() override {
        Wizards::SetUp();
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
    }
    // The contest's name and its sides' names on page 1.
    static void fillNames(TDlgCsmCtCrt& dlg) {
        dlg.Edt_FQ_CtNm->setText(QStringLiteral("周末邀请赛"));
        // A kind may lack some of these fields, hence the null check. isVisibleTo asks whether the
        // field would show within the dialog, so fields hidden for this kind are skipped. The
        // numbers in the names keep them distinct, as equal group names are refused.
        for (size_t s = 0; s < 4; ++s)
            if (dlg.Edt_FQ_Set[s] && dlg.Edt_FQ_Set[s]->isVisibleTo(&dlg))
                dlg.Edt_FQ_Set[s]->setText(QStringLiteral("第%1队").arg(s + 1));
    }
    static void shoot(QWidget& w, const QString& name) {
        // Layouts settle in the event loop.
        QCoreApplication::processEvents();
        // Saving does not create directories, so the path is made first. The macro must be a
        // string literal, since it is joined with \"/\" at compile time.
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        // This proves that a picture was written; its contents are not compared with anything.
        EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
    }
};

TEST_F(WizardWidgets, EveryKindGoesThroughItsPagesAndSendsOnce) {
    for (qint32 kind = 11; kind <= 16; ++kind) {
        SCOPED_TRACE(kind);
        Host host(*this);
        std::unique_ptr<TDlgCsmCtCrt> dlg = newCsmCtCrt(kind, *ctx, boxes, host);
        ASSERT_TRUE(dlg);
        dlg->show();
        fillNames(*dlg);
        // Each click must lead to the next page, and the click on the last page sends. A page that
        // refused its values would show up as a wrong opestep_idx in the next round, or as a
        // missing request after the loop.
        for (qint32 page = 1; page <= dlg->traits().pages; ++page) {
            EXPECT_EQ(dlg->opestep_idx, page);
            // The picture is taken before the click, because the last click hides the dialog.
            shoot(*dlg, QStringLiteral("userContestWizard%1_page%2").arg(kind).arg(page));
            dlg->Btn_NextClick();
        }
        // Stops the test unless exactly one request was sent, since the lines below read the first
        // entry.
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].cmctp, kind);
        EXPECT_EQ(host.sent[0].cmcname, QStringLiteral("周末邀请赛"));
        EXPECT_EQ(host.closed, QList<qint32>{dlg->traits().dlgtp});
        EXPECT_FALSE(dlg->isVisible());
    }
}

// Kind 13 chooses group or person rewards: the chosen frame red and 2
// pixels wide, the other medium grey and 1 pixel; only its fields are open.
TEST_F(WizardWidgets, TheChosenRewardFrameIsRed) {
    Host host(*this);
    std::unique_ptr<TDlgCsmCtCrt> dlg = newCsmCtCrt(13, *ctx, boxes, host);
    dlg->show();
    ASSERT_TRUE(dlg->Shp_RwdGp && dlg->Shp_RwdPs);
    // Looks for literal parts of the style sheet, so writing the same colour or border in another
    // form makes the test fail.
    const auto chosen = [](const QFrame* f) { return f->styleSheet().contains(QStringLiteral("2px solid #ff0000")); };
    const auto other = [](const QFrame* f) { return f->styleSheet().contains(QStringLiteral("1px solid #808080")); };
    EXPECT_TRUE(chosen(dlg->Shp_RwdGp));
    EXPECT_TRUE(other(dlg->Shp_RwdPs));
    EXPECT_TRUE(dlg->Edt_RwdGp[0]->isEnabled());
    EXPECT_FALSE(dlg->Edt_RwdPs[0]->isEnabled());
    dlg->Rbtn_RwdPs->click();
    // Qt makes radio buttons exclude each other on its own only when they share a parent, so
    // clearing the other button is checked explicitly.
    EXPECT_FALSE(dlg->Rbtn_RwdGp->isChecked());
    EXPECT_TRUE(chosen(dlg->Shp_RwdPs));
    EXPECT_TRUE(other(dlg->Shp_RwdGp));
    EXPECT_FALSE(dlg->Edt_RwdGp[1]->isEnabled());
    EXPECT_TRUE(dlg->Edt_RwdPs[1]->isEnabled());
    // The frames were checked while page 1 was still showing, since enabled state and style do not
    // depend on visibility. The names are needed now to get past page 1 for the picture.
    fillNames(*dlg);
    dlg->Btn_NextClick();
    ASSERT_EQ(dlg->opestep_idx, 2);
    shoot(*dlg, QStringLiteral("userContestWizard13_rewardFrames"));
}

TEST_F(WizardWidgets, RoundRewardsCountOnlyWhenSet) {
    // Set before the dialog is made, so that its round list is built with three entries.
    rules->csmus_pdb_maxrnd = 3;
    Host host(*this);
    std::unique_ptr<TDlgCsmCtCrt> dlg = newCsmCtCrt(12, *ctx, boxes, host);
    dlg->show();
    dlg->Edt_FQ_CtNm->setText(QStringLiteral("周赛"));
    dlg->Btn_NextClick();
    dlg->Btn_NextClick();
    ASSERT_EQ(dlg->opestep_idx, 3);
    // The reward rule stands on the reward page (Go: the Go rule).
    ASSERT_TRUE(dlg->Lab_RwdFbd);
    // Pages are counted from 1 in opestep_idx but from 0 in the stacked widget, so page 3 is
    // widget 2.
    EXPECT_EQ(dlg->Lab_RwdFbd->parentWidget(), dlg->PgCtrl_All->widget(2));
    EXPECT_EQ(dlg->Lab_RwdFbd->text(), lang.text("ZKCSMCT_RWDFBD_GO"));
    EXPECT_TRUE(dlg->Lab_RwdFbd->isVisible());
    // Rounds 3, 2, 1 in the list; the entry of round 2 is -2.
    ASSERT_EQ(dlg->Cbx_RwdOrd->count(), 3);
    EXPECT_EQ(dlg->Cbx_RwdOrd->itemText(0).trimmed(), fill("ZKCSMCT_FD_RDLOS", {"3"}));
    // Index 1 in the list 3, 2, 1 is round 2, which is why the amount must land in row -2.
    dlg->Cbx_RwdOrd->setCurrentIndex(1);
    dlg->LbEdt_RwdOrd_Cut->setText(QStringLiteral("1,000"));
    dlg->SBtn_RwdSetClick(3);
    EXPECT_EQ(dlg->rwd_mng.Rwd_ListMap.at(-2).rwd_cop, 1000);
    // An amount typed without its set button is not sent.
    dlg->Edt_RwdMny[0]->setText(QStringLiteral("20,000"));
    dlg->Btn_NextClick();
    ASSERT_EQ(host.sent.size(), 1u);
    // The typed 20,000 is dropped, and place 1 goes out with the minimum from the rules. Round 2
    // keeps its 1000 because its set button was used.
    EXPECT_EQ(host.sent[0].rwdmng.Rwd_ListMap.at(1).rwd_cop, rules->csmrwd_min_pdb_1);
    EXPECT_EQ(host.sent[0].rwdmng.Rwd_ListMap.at(-2).rwd_cop, 1000);
}

// Every wizard's note takes at most 400 characters; the ladder's reward page
// captions its preview and tells how the rewards go.
TEST_F(WizardWidgets, TheNoteIsLimitedAndTheLadderTellsItsRewards) {
    for (qint32 kind = 11; kind <= 16; ++kind) {
        SCOPED_TRACE(kind);
        Host host(*this);
        std::unique_ptr<TDlgCsmCtCrt> dlg = newCsmCtCrt(kind, *ctx, boxes, host);
        dlg->show();
        // The wizard may start with a note of its own, which would use up part of the 400
        // characters.
        dlg->Mo_FQ_Note->clear();
        dlg->Mo_FQ_Note->setFocus();
        // 398 characters and then 3 more make 401: \"a\" and \"b\" still fit and \"c\" must be
        // dropped. Stopping just short of the limit shows where it lies.
        QTest::keyClicks(dlg->Mo_FQ_Note, QString(398, u'x'));
        QTest::keyClicks(dlg->Mo_FQ_Note, QStringLiteral("abc"));
        EXPECT_EQ(dlg->Mo_FQ_Note->toPlainText(), QString(398, u'x') + QStringLiteral("ab"));
        if (kind != 16) continue;
        ASSERT_TRUE(dlg->Lab_RwdPrew && dlg->Lab_RwdNote);
        EXPECT_EQ(dlg->Lab_RwdPrew->text(), QStringLiteral("奖励预览："));
        EXPECT_EQ(dlg->Lab_RwdNote->text(),
                  QStringLiteral("    奖励按选手到达的阶段发放，到达的阶段越高，所得奖励越多。"));
        fillNames(*dlg);
        dlg->Btn_NextClick();
        shoot(*dlg, QStringLiteral("userContestWizard16_rewardNote"));
    }
}

TEST_F(WizardWidgets, MoneyFieldsGroupDigitsWhileTyping) {
    Host host(*this);
    std::unique_ptr<TDlgCsmCtCrt> dlg = newCsmCtCrt(14, *ctx, boxes, host);
    dlg->show();
    dlg->Edt_FQ_SfMny->clear();
    // Separators are inserted while keys arrive, so the cursor has to stay behind the last digit;
    // otherwise later digits would land in the wrong place.
    QTest::keyClicks(dlg->Edt_FQ_SfMny, QStringLiteral("1234567"));
    EXPECT_EQ(dlg->Edt_FQ_SfMny->text(), QStringLiteral("1,234,567"));
    // The letter is ignored and the 8 is appended, so 1,234,567 is regrouped as 12,345,678.
    QTest::keyClicks(dlg->Edt_FQ_SfMny, QStringLiteral("x8"));
    EXPECT_EQ(dlg->Edt_FQ_SfMny->text(), QStringLiteral("12,345,678"));
}

TEST_F(WizardWidgets, TheGroupCountEnablesGroupsAndResetsTheirLimits) {
    Host host(*this);
    std::unique_ptr<TDlgCsmCtCrt> dlg = newCsmCtCrt(14, *ctx, boxes, host);
    dlg->show();
    // Index 2 is the choice that opens the fourth group, the one at index 3 in the field arrays.
    dlg->Cbx_FQ_RndTp->setCurrentIndex(2);
    dlg->Cbx_FQ_UsLmt[3]->setCurrentIndex(3);
    EXPECT_TRUE(dlg->Edt_FQ_Set[3]->isEnabled());
    EXPECT_TRUE(dlg->Btn_FQ_UsLmt[3]->isEnabled());
    EXPECT_TRUE(dlg->Rbtn_GpOdRmd->isVisible());
    dlg->Cbx_FQ_RndTp->setCurrentIndex(0);
    EXPECT_FALSE(dlg->Edt_FQ_Set[3]->isEnabled());
    EXPECT_FALSE(dlg->Rbtn_GpOdRmd->isVisible());
    // Goes back to the larger count to show that the limit picked earlier is gone. If it survived
    // while the group was closed, it would return unnoticed and be sent.
    dlg->Cbx_FQ_RndTp->setCurrentIndex(2);
    EXPECT_EQ(dlg->Cbx_FQ_UsLmt[3]->currentIndex(), 0);
    EXPECT_EQ(dlg->values().limits[3].csmctrgs_mark, 0);
}

}  // namespace

// The options of page 1 go out as the user left them, though later pages
// hide that page before the request is built.
TEST_F(WizardWidgets, FullScreenAndNoJudgeAreSentAsTheUserSetThem) {
    struct Case {
        qint32 game, kind;
        bool full, noJudge;        // what the user ticks where offered
        bool sentFull, sentJudge;  // what goes out
    };
    // The third row ticks full screen in game 0 but expects false, as the box is not offered
    // there. The fourth wants no judge in game 1, where that box is hidden, so judging stays
    // allowed. gocanjudge is the opposite of the box.
    const Case cases[] = {
        {0, 12, false, true, false, false}, {0, 16, false, false, false, true}, {0, 11, true, true, false, false},
        {1, 13, true, true, true, true},    {1, 14, false, false, false, true}, {2, 15, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " kind " << c.kind);
        // Must be set before the dialog is created from this context, as the game decides which
        // boxes are shown.
        ctx->gameType = c.game;
        Host host(*this);
        std::unique_ptr<TDlgCsmCtCrt> dlg = newCsmCtCrt(c.kind, *ctx, boxes, host);
        ASSERT_TRUE(dlg);
        dlg->show();
        fillNames(*dlg);
        ASSERT_EQ(dlg->ChkBx_GONoJudge->isVisible(), c.game == 0);
        // Boxes are ticked just where they can be seen, as a user would do it, and before paging,
        // since page 1 is hidden afterwards.
        if (dlg->ChkBx_ChsFullScreen->isVisible()) dlg->ChkBx_ChsFullScreen->setChecked(c.full);
        if (dlg->ChkBx_GONoJudge->isVisible()) dlg->ChkBx_GONoJudge->setChecked(c.noJudge);
        for (qint32 page = 1; page <= dlg->traits().pages; ++page) dlg->Btn_NextClick();
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].isfullscreen, c.sentFull);
        EXPECT_EQ(host.sent[0].gocanjudge, c.sentJudge);
    }
}

TEST_F(WizardWidgets, TheTimeChoicesAreSentAsTheUserLeftThem) {
    using Tm = TKXZKCsmCntDftTmSet;
    // The three numbers are positions in the combo boxes, not times; the expected times are looked
    // up in the tables of Tm.
    struct Case {
        qint32 game;
        int all, step, periods;
    };
    for (const Case& c : {Case{0, 9, 4, 2}, Case{1, 0, 7, 0}}) {
        SCOPED_TRACE(c.game);
        ctx->gameType = c.game;
        Host host(*this);
        std::unique_ptr<TDlgCsmCtCrt> dlg = newCsmCtCrt(11, *ctx, boxes, host);
        ASSERT_TRUE(dlg);
        dlg->show();
        fillNames(*dlg);
        dlg->Cbx_FQ_TmAll->setCurrentIndex(c.all);
        dlg->Cbx_FQ_TmStep->setCurrentIndex(c.step);
        if (c.game == 0) dlg->Cbx_FQ_TmSnd->setCurrentIndex(c.periods);
        for (qint32 page = 1; page <= dlg->traits().pages; ++page) dlg->Btn_NextClick();
        ASSERT_EQ(host.sent.size(), 1u);
        const auto& tm = host.sent[0].cmctmruobj;
        // The table holds minutes and the request seconds, so an entry of 15 would go out as 900.
        EXPECT_EQ(tm.tm_all, Tm::kAllMinutes[size_t(c.all)] * 60);
        if (c.game == 0) {
            EXPECT_EQ(tm.tm_scnd, Tm::kSndSeconds[size_t(c.step)]);
            EXPECT_EQ(tm.tm_scount, Tm::kSctCounts[size_t(c.periods)]);
        } else {
            // The same step box is read through another table when the game is not 0: position 7
            // then means an entry of kStpAdSeconds and goes into tm_stp.
            EXPECT_EQ(tm.tm_stp, Tm::kStpAdSeconds[size_t(c.step)]);
        }
    }
}

}  // namespace user_contest_wizard_test
