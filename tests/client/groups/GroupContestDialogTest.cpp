/*
 * Drives the group contest dialog as creator, branch manager and plain member against a host that
 * notes each request. A test sets the viewer's role, the group and the contests, builds and shows
 * the dialog, selects rows and calls the dialog's handlers directly. It then compares the noted
 * requests, the boxes and the list cells. No reply comes by itself: for a confirmation the test
 * first updates the group and then calls the matching ntRec_ method, so the dialog redraws from
 * the new state. The group, the own user and the language texts live in the shared base host.
 */
#include "FakeGroupHost.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/contest/TKXZKContestInfo.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/groups/CDlgZKGrpJnCnt.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/social/TKXZKUsGroupUtils.h"

#include "ControlsTestSupport.h"
#include "LanguageList.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string_view>

namespace group_contest_dialog_test {

namespace {

using namespace groupstest;

// The main window as the contest dialog sees it; requests are kept as text.
class ContestHost final : public TDlgZKGrpJnCntHost {
public:
    // Keeps the base host by reference, so that one must outlive this object. The rules are built
    // from base.lang before the fixture's constructor body loads the language list.
    explicit ContestHost(FakeGroupHost& base) : base_(base), rules(base.lang, std::nullopt) {}
    const TKXGoUserInfo& selfUser() const override { return base_.self; }
    TKXUserGroup& selfGroup() override { return base_.group; }
    const TKXZKContestDftRuleObj& contestRules() const override { return rules; }
    qint32 gameType() const override { return 0; }
    QList<QImage> treeImages() const override { return base_.trees; }
    bool scoreContestOpen() const override { return open; }
    // Just one code has a text; any other yields an empty string.
    QString errorText(qint32 code) const override { return code == 13013 ? QStringLiteral("基金不足") : QString(); }
    bool dSnd_GrpCnt_AppScrCt(qint32 grpid, qint32 bchid, const QStringList& userids) override {
        // Notes group, branch and then the ids in the order received, so a test also pins the
        // order of the registration list: "3676 12 3 u1,u2".
        sent << QStringLiteral("3676 %1 %2 ").arg(grpid).arg(bchid) + userids.join(',');
        return true;
    }
    bool dSnd_GrpCnt_CnlScrCt(qint32 grpid, qint32 bchid) override {
        sent << QStringLiteral("3677 %1 %2").arg(grpid).arg(bchid);
        return true;
    }
    bool dSnd_GrpCnt_HisInfo(qint32 grpid) override {
        // Kept apart from sent, because the dialog asks for this on being shown and tests must
        // still be able to check that sent is empty.
        history << grpid;
        return true;
    }
    bool dSnd_GrpCnt_JSCtInfo(qint32 grpid) override {
        standings << grpid;
        return true;
    }
    bool dSnd_GrpCnt_AppJSPtp(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid) override {
        // The two ids go through one arg() call, which fills %1 and %2 in a single pass, so a
        // percent sign in an id is not replaced again. The later calls fill %3 and %4, giving for
        // example "3670 R1 C42 12 5".
        sent << QStringLiteral("3670 %1 %2 %3 %4").arg(rootid, cntid).arg(grpid).arg(bchid);
        return true;
    }
    bool dSnd_GrpCnt_AppUsVtp(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid,
                              const QStringList& userids) override {
        sent << QStringLiteral("3672 %1 %2 %3 %4 ").arg(rootid, cntid).arg(grpid).arg(bchid) + userids.join(',');
        return true;
    }
    // The pointers lead into contests and hold until that vector grows, is cleared or is assigned
    // anew. Changing an element in place, as a test does with upd_GRPVtInfo, keeps them valid.
    std::vector<const TKXZKContestInfo*> teamLeagueContests() const override {
        std::vector<const TKXZKContestInfo*> out;
        for (const auto& c : contests) out.push_back(&c);
        return out;
    }
    const TKXZKContestInfo* contestInfo(const QString& cntid) const override {
        for (const auto& c : contests)
            if (c.zkcnt_seqid == cntid) return &c;
        return nullptr;
    }
    // Group 30 is the one opponent with a name and a logo; any other id, such as 31, gets an empty
    // name and a null image.
    QString groupName(qint32 grpid) const override { return grpid == 30 ? QStringLiteral("明月棋社") : QString(); }
    QImage groupLogo(qint32 grpid) const override { return grpid == 30 ? base_.logos[1] : QImage(); }
    bool open = true;
    QStringList sent;
    QList<qint32> history;
    QList<qint32> standings;
    std::vector<TKXZKContestInfo> contests;

private:
    FakeGroupHost& base_;

public:
    TKXZKContestDftRuleObj rules;
};

// Roles follow the tests: 7 is the creator, 5 a branch manager, 4 a plain member. Only the Go
// score is set. The shown name is built from the id, so "me" appears as 棋手me and not under the
// nickname of the base host.
KXUsGrp_GUser member(const QString& id, qint32 unit, qint32 role, qint32 score, bool accepts = true) {
    KXUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = QStringLiteral("棋手") + id;
    u.guser_gunit = unit;
    u.guser_type = role;
    u.guser_scoreGO = score;
    u.guser_acgrpct = accepts;
    // u7 alone has this flag off, yet the tests expect it to be registered and lined up like the
    // others.
    u.guser_iscnt = id != "u7";
    return u;
}

// A sub-contest of a team league: code 41 to 44 names the branch level.
TKXZKContestInfo league(const QString& id, qint32 code, qint32 round = 0, qint32 stage = 2, qint32 game = 0) {
    TKXZKContestInfo c;
    c.zkcnt_seqid = id;
    c.zkcnt_prntseqid = QStringLiteral("R1");
    c.zkcnt_type = ZKCNT_TYPE_UTJS;
    c.zkcnt_level = code;
    c.zkcnt_chstype = game;
    // Both flags start on; a test closes registration by clearing zkcnt_stg_Isactive alone.
    c.zkcnt_Isactive = c.zkcnt_stg_Isactive = true;
    c.zkcnt_nowstage = stage;
    c.zkcnt_CtRound = round;
    c.zkcnt_info = QStringLiteral("联赛") + id;
    return c;
}

// Level-2 Go branch 3 (scores 3000 to 6999) with the creator and seven
// members, one below the range, one who takes no part in group contests; a
// chess branch 4 the Go dialog never offers.
class GroupContestDialogTest : public ::testing::Test {
protected:
    GroupContestDialogTest() {
        testsupport::loadLanguageList(base.lang);
        base.self.user_orgid = 12;
        base.self.ustp_grp = 7;
        units = {branch(3, QStringLiteral("围棋一队"), 2, 0), branch(4, QStringLiteral("象棋队"), 2, 1)};
        // u1 and u2 sit exactly on the ends of the range, 3000 and 6999, and u5 is one point below
        // it. u6 is within the range but does not accept group contests, so the two reasons for
        // refusal can be told apart. Index 8 is u8, which a later test turns into a manager.
        users = {member("me", 3, 7, 5000),        member("u1", 3, 4, 3000), member("u2", 3, 4, 6999),
                 member("u3", 3, 5, 4000),        member("u4", 3, 4, 4500), member("u5", 3, 4, 2999),
                 member("u6", 3, 4, 5000, false), member("u7", 3, 4, 5100), member("u8", 4, 4, 5000)};
        load();
    }
    // Hands the group pointers to the elements of units and users, so it must run again after
    // either vector is changed; growth may move the elements. It also resets the fund, so a test
    // that wants another amount sets it after this call.
    void load() {
        std::vector<const KXUsGrp_GUnit*> u;
        std::vector<const KXUsGrp_GUser*> m;
        for (const auto& x : units) u.push_back(&x);
        for (const auto& x : users) m.push_back(&x);
        base.group.IniKXGroup(12, QStringLiteral("星光棋社"), 1, u, m);
        base.group.group_name = QStringLiteral("星光棋社");
        // The fund is decimal text and equals the level-2 fee exactly, so by default a branch can
        // just afford to register.
        base.group.group_mnycount = QStringLiteral("2000000");
    }
    // The cast is unchecked: it holds as long as the dialog puts a QStandardItemModel straight
    // into its views, with no proxy between.
    static QStandardItemModel& model(const QTreeView* v) { return *static_cast<QStandardItemModel*>(v->model()); }
    static QStringList names(const QTreeView* v) {
        QStringList out;
        for (int r = 0; r < model(v).rowCount(); ++r) out << model(v).item(r, 0)->text().trimmed();
        return out;
    }
    // A name that is not in the list leaves the earlier selection in place without a failure, so a
    // following move would act on that older row. Text is trimmed before comparing, as in names().
    static void pick(QTreeView* v, const QString& name) {
        for (int r = 0; r < model(v).rowCount(); ++r)
            if (model(v).item(r, 0)->text().trimmed() == name)
                v->selectionModel()->select(v->model()->index(r, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Qt signals a change only if the selection really differs, so selecting the current row again
    // does not make the dialog redraw.
    static void selectAt(QTreeView* v, int row) {
        v->selectionModel()->select(v->model()->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // item() is null for a row or column that does not exist, and text() would then crash; check
    // rowCount with ASSERT_EQ before reading.
    static QString cell(const QTreeView* v, int row, int col) { return model(v).item(row, col)->text(); }
    // Moves the named members to the registration list with the button.
    void moveRight(TDlgZKGrpJnCnt& dlg, const QStringList& ids) {
        for (const QString& id : ids) {
            pick(dlg.LstVw_BhScrCtUsLst, QStringLiteral("棋手") + id);
            ASSERT_TRUE(dlg.SBtn_ScrCt_TsRgt->S_Enabled()) << id.toStdString();
            // Calls the handler directly instead of clicking, which is why the button's state is
            // asserted separately.
            dlg.doMvUs_ScrGp_ToCt();
        }
    }
    // Looks expectations up in the same language list the dialog is given, so a reworded text does
    // not break the tests.
    QString text(const char* key, const QStringList& args = {}) const {
        return platform::fillPlaceholders(base.lang.text(QLatin1String(key)), args);
    }
    FakeGroupHost base;
    // Must follow base, to which it keeps a reference; members are built in this order and
    // destroyed in reverse.
    ContestHost host{base};
    AnsweringBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(base.lang);
    std::vector<KXUsGrp_GUnit> units;
    std::vector<KXUsGrp_GUser> users;
};

}  // namespace

TEST(GroupContestEligibility, ScoreMustLieInTheBranchLevelsRange) {
    struct Case {
        qint32 level, game, score;
        bool fits;
    };
    const Case cases[] = {
        {2, 0, 3000, true},   {2, 0, 6999, true},  {2, 0, 2999, false}, {2, 0, 7000, false},
        {1, 0, -99999, true}, {4, 0, 99999, true}, {5, 0, 5000, false},  // level 5 has no range
        {2, 3, 5000, false},                                             // draughts branches play no group contests
    };
    for (const Case& c : cases) {
        const KXUsGrp_GUnit unit = branch(1, "b", c.level, c.game);
        KXUsGrp_GUser user = member("x", 1, 4, 0);
        // All three scores get the same value, so the outcome does not depend on which one the
        // branch's game reads. For game 3 the score 5000 would fit level 2, so the refusal comes
        // from the game.
        user.guser_scoreGO = user.guser_scoreCC = user.guser_scoreIC = c.score;
        EXPECT_EQ(TKXZKUsGroupUtils::user_CanInBranchToCnt(&user, &unit), c.fits)
            << c.level << " " << c.game << " " << c.score;
    }
    const KXUsGrp_GUnit unit = branch(1, "b", 2, 0);
    // A missing user counts as not eligible, so callers may pass the result of a failed lookup.
    EXPECT_FALSE(TKXZKUsGroupUtils::user_CanInBranchToCnt(nullptr, &unit));
}

// Follows a whole registration: refused moves, a wrong count, the request, its confirmation, then
// a cancellation that is turned down. Each step builds on the lists the one before it left.
TEST_F(GroupContestDialogTest, CreatorRegistersFiveEligibleMembersOfABranch) {
    TDlgZKGrpJnCnt dlg(ctx, boxes, host);
    dlg.show();
    // Only the Go branch, selected, with its members on the left.
    ASSERT_EQ(model(dlg.LstVw_BchLst).rowCount(), 1);
    EXPECT_EQ(model(dlg.LstVw_BchLst).item(0, 1)->text(), QStringLiteral("围棋一队"));
    EXPECT_EQ(model(dlg.LstVw_BchLst).item(0, 4)->text(), text("ZKCNT_GRPST_NULL"));
    // Eight of the nine users, since u8 belongs to the chess branch; members who cannot be moved
    // are listed too.
    EXPECT_EQ(model(dlg.LstVw_BhScrCtUsLst).rowCount(), 8);
    EXPECT_TRUE(dlg.Lbl_BchScrRnge->text().contains(QStringLiteral("3000 ~ 6999")))
        << dlg.Lbl_BchScrRnge->text().toStdString();
    EXPECT_FALSE(dlg.Lbl_SctStNote->isVisible());
    // Below the range: no move, a note; no part in group contests: its note.
    pick(dlg.LstVw_BhScrCtUsLst, QStringLiteral("棋手u5"));
    EXPECT_FALSE(dlg.SBtn_ScrCt_TsRgt->S_Enabled());
    EXPECT_EQ(dlg.Lbl_ScrApp_UsNote->text(), text("USGP_CNT_USCFTBHLV"));
    EXPECT_EQ(dlg.Lbl_ScrApp_UsScr->text(), text("USGP_CNT_USSCRNOW", {"2999"}));
    pick(dlg.LstVw_BhScrCtUsLst, QStringLiteral("棋手u6"));
    EXPECT_FALSE(dlg.SBtn_ScrCt_TsRgt->S_Enabled());
    EXPECT_TRUE(dlg.Lbl_ScrApp_UsNote->text().contains(QStringLiteral("棋手u6")));
    // The handler itself turns u6 away, even when called past the disabled button. For u5 the
    // range is tested by the button alone, so the same call does move that member further down.
    dlg.doMvUs_ScrGp_ToCt();
    EXPECT_EQ(model(dlg.LstVw_BhScrCtUsApp).rowCount(), 0);

    moveRight(dlg, {"u1", "u2", "u3", "u4"});
    // Four are on the right, one short of the five needed.
    EXPECT_FALSE(dlg.SBtn_JnUtScr->S_Enabled());
    // A double click moves without the range test.
    pick(dlg.LstVw_BhScrCtUsLst, QStringLiteral("棋手u5"));
    dlg.doMvUs_ScrGp_ToCt();
    EXPECT_TRUE(dlg.SBtn_JnUtScr->S_Enabled());
    moveRight(dlg, {"u7"});
    // With six the button stays on: it asks for at least five, and the exact number is tested only
    // on submitting.
    EXPECT_TRUE(dlg.SBtn_JnUtScr->S_Enabled());
    // Six are one too many.
    dlg.doBtn_AppScrPtp();
    EXPECT_TRUE(host.sent.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0], text("USGP_CNT_SCRUSNCT", {"5"}));
    // The refused submission turns the button off; moving a member back turns it on again.
    EXPECT_FALSE(dlg.SBtn_JnUtScr->S_Enabled());
    pick(dlg.LstVw_BhScrCtUsApp, QStringLiteral("棋手u5"));
    EXPECT_TRUE(dlg.SBtn_ScrCt_TsLft->S_Enabled());
    dlg.doMvUs_ScrGp_ToOri();
    // Removing u5 from the middle keeps the order of the rest, and u7 stays last. The request
    // below carries the ids in just this order.
    EXPECT_EQ(names(dlg.LstVw_BhScrCtUsApp),
              QStringList({QStringLiteral("棋手u1"), QStringLiteral("棋手u2"), QStringLiteral("棋手u3"),
                           QStringLiteral("棋手u4"), QStringLiteral("棋手u7")}));
    ASSERT_TRUE(dlg.SBtn_JnUtScr->S_Enabled());
    dlg.doBtn_AppScrPtp();
    EXPECT_EQ(host.sent, QStringList({QStringLiteral("3676 12 3 u1,u2,u3,u4,u7")}));
    // Both lists are locked until a reply arrives, so the choice cannot change while the request
    // is under way.
    EXPECT_FALSE(dlg.LstVw_BchLst->isEnabled());
    EXPECT_FALSE(dlg.LstVw_BhScrCtUsLst->isEnabled());
    controlstest::screenshot(dlg, QStringLiteral("group-contest-score-registration"));

    // The confirmation: the branch waits with its members on the right.
    ASSERT_TRUE(base.group.GrpScrCt_AppOk(3, {"u1", "u2", "u3", "u4", "u7"}));
    dlg.ntRec_AppScrPtp(3, {"u1", "u2", "u3", "u4", "u7"});
    EXPECT_EQ(model(dlg.LstVw_BchLst).item(0, 4)->text(), text("ZKCNT_GRPST_WAIT"));
    EXPECT_EQ(names(dlg.LstVw_BhScrCtUsApp).size(), 5);
    // Eight members less the five registered.
    EXPECT_EQ(model(dlg.LstVw_BhScrCtUsLst).rowCount(), 3);
    EXPECT_EQ(dlg.Lbl_ScrApp_UsNote->text(), text("USGP_CNT_RGSCCTOK"));
    EXPECT_TRUE(dlg.SBtn_CancelScrCnt->S_Enabled());
    controlstest::screenshot(dlg, QStringLiteral("group-contest-score-registered"));
    dlg.doBtn_CancelScrPtp();
    EXPECT_EQ(host.sent.last(), QStringLiteral("3677 12 3"));
    // A refusal shows its text and reloads.
    dlg.ntRec_CancelScrPtpError(13013);
    EXPECT_EQ(boxes.shown.last(), QStringLiteral("基金不足"));
    // The refused cancellation leaves the registration as it was, so it can be tried again.
    EXPECT_TRUE(dlg.SBtn_CancelScrCnt->S_Enabled());
}

// Runs the same five members through each condition; a row with a null text is one where the
// request must go out.
TEST_F(GroupContestDialogTest, RegistrationIsRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        QString fund;
        bool open;
        qint32 status;
        const char* shown;  // null when sent
    };
    // The level-2 fee is 2,000,000 copper.
    const Case cases[] = {
        {"fund equals fee", "2000000", true, -1, nullptr},
        {"status 6 counts as free", "2000000", true, 6, nullptr},
        {"fund one short", "1999999", true, -1, "ZKCNT_GRPCNTMNY_NOTEGHMSG"},
        {"fund not a number", "lots", true, -1, "ZKCNT_GRPCNTMNY_NOTEGHMSG"},
        {"registration closed", "2000000", false, -1, "ZKCNT_MSG_SCRNTSTART"},
        {"already playing", "2000000", true, 4, "USGP_CNT_SCRBHICT"},
    };
    for (const Case& c : cases) {
        // The order matters: the status goes in before load() so the group is rebuilt with it, and
        // the fund after it because load() puts 2000000 back.
        units[0].gunit_cnt_scr.ctgrp_cntstus = c.status;
        load();
        base.group.group_mnycount = c.fund;
        host.open = c.open;
        // Host and boxes are shared by all rows, so what the row before left must go before the
        // counts are checked.
        host.sent.clear();
        boxes.shown.clear();
        TDlgZKGrpJnCnt dlg(ctx, boxes, host);
        dlg.show();
        EXPECT_EQ(dlg.Lbl_SctStNote->isVisible(), !c.open) << c.name;
        EXPECT_EQ(dlg.LstVw_BchLst->isEnabled(), c.open) << c.name;
        for (const char* id : {"u1", "u2", "u3", "u4", "u7"}) {
            pick(dlg.LstVw_BhScrCtUsLst, QStringLiteral("棋手") + QLatin1String(id));
            // Leaves out moveRight's test of the button, so what each row proves is the refusal on
            // submitting. Selecting through the selection model works even when the lists are
            // disabled.
            dlg.doMvUs_ScrGp_ToCt();
        }
        dlg.doBtn_AppScrPtp();
        if (!c.shown) {
            EXPECT_EQ(host.sent, QStringList({QStringLiteral("3676 12 3 u1,u2,u3,u4,u7")})) << c.name;
            EXPECT_TRUE(boxes.shown.isEmpty()) << c.name;
            continue;
        }
        EXPECT_TRUE(host.sent.isEmpty()) << c.name;
        // A failure here ends the whole test and not just this row, because the index below needs
        // an entry.
        ASSERT_EQ(boxes.shown.size(), 1) << c.name;
        // Compares as string_view because == on two char pointers would compare addresses. Only
        // this text has placeholders, for the fee and the name of the currency.
        const QString expected = std::string_view(c.shown) == "ZKCNT_GRPCNTMNY_NOTEGHMSG"
                                     ? text(c.shown, {"2000000", get_MnyKindCaption(3)})
                                     : text(c.shown);
        EXPECT_EQ(boxes.shown[0], expected) << c.name;
    }
}

// Shows that two filters apply to a manager: the branch must be the own one and must play the
// dialog's game, which is 0 here.
TEST_F(GroupContestDialogTest, BranchManagerSeesOnlyTheOwnBranchOfThisGame) {
    base.self.ustp_grp = 5;
    base.self.user_id = "u3";
    TDlgZKGrpJnCnt dlg(ctx, boxes, host);
    dlg.show();
    ASSERT_EQ(model(dlg.LstVw_BchLst).rowCount(), 1);
    EXPECT_EQ(model(dlg.LstVw_BchLst).item(0, 1)->text(), QStringLiteral("围棋一队"));
    dlg.close();
    base.self.user_id = "u8";  // a member of the chess branch
    // Index 8 is u8 of branch 4, whose game is 1; as its manager the user has no branch to offer
    // and the list stays empty.
    users[8].guser_type = 5;
    load();
    TDlgZKGrpJnCnt other(ctx, boxes, host);
    other.show();
    EXPECT_EQ(model(other.LstVw_BchLst).rowCount(), 0);
    boxes.shown.clear();
    other.doBtn_AppScrPtp();
    // With no branch listed, both registering and cancelling must stop with a box of their own
    // instead of sending branch 0 or reading a missing row.
    EXPECT_EQ(boxes.shown, QStringList({text("USGP_CNT_SCRNOBCH")}));
    other.doBtn_CancelScrPtp();
    EXPECT_EQ(boxes.shown.last(), text("USGP_CNT_SCRCNCELERR"));
    EXPECT_TRUE(host.sent.isEmpty());
}

// Covers what opens for a plain member, then the history reply, and last that hiding and showing
// the same dialog does not ask again.
TEST_F(GroupContestDialogTest, PlainMemberSeesTheHistoryAskedForOncePerDialog) {
    base.self.ustp_grp = 4;
    base.self.user_id = "u1";
    TDlgZKGrpJnCnt dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_EQ(dlg.activePage(), 5);
    for (int i = 0; i < TDlgZKGrpJnCnt::kPages; ++i)
        EXPECT_EQ(dlg.tsbtn_list[size_t(i)]->isVisibleTo(&dlg), i >= 4) << i;
    EXPECT_EQ(dlg.tsbtn_list[4]->y(), 4);  // the two buttons at the top
    // The second button sits one pixel below the first: its top is 4 plus the height of the first
    // plus 1.
    EXPECT_EQ(dlg.tsbtn_list[5]->y(), 4 + dlg.tsbtn_list[4]->height() + 1);
    // Without a league nothing is asked and the memo says so.
    EXPECT_TRUE(host.standings.isEmpty());
    EXPECT_TRUE(dlg.Memo_NowScrNote->toPlainText().contains(text("ZKCNT_EMPTY_JSGRP")));
    // The request carries the group's id, 12, and goes out on showing, before the history page is
    // opened.
    EXPECT_EQ(host.history, QList<qint32>({12}));
    EXPECT_EQ(dlg.Lbl_HisScr_Note->text(), text("CAP_WAITMSG_DATAREQ"));
    // A plain member's dialog ignores the score-contest replies.
    dlg.ntRec_AppScrPtpError(13013);
    EXPECT_TRUE(boxes.shown.isEmpty());

    TKXGrpCntHisInfo h;
    // Sets one count for the first row and one for the last of the nine, so a shifted or reversed
    // row order would be noticed.
    h.ChmpCount_ScrCnt_GO = 3;
    h.ChmpCount_OthCnt_IC = 1;
    TKXBnchCntScrHisInfo first;
    first.branchId = 3;
    first.branchName = QStringLiteral("围棋一队");
    first.branchLevel = 2;
    first.ChmpCount_JSCnt = 2;
    // Wins, losses and draws get different numbers, so a swapped column shows up below: 7 is
    // expected in column 2 and 4 in column 4.
    first.JSCntCout_Win = 7;
    first.JSCntCout_Fail = 1;
    first.JSCntCout_Stdoff = 4;
    // Copied once the results are set, so both branches share level and results and differ in id,
    // name and game.
    TKXBnchCntScrHisInfo second = first;
    second.branchId = 4;
    second.branchName = QStringLiteral("象棋队");
    second.branchType = 1;
    h.addOneBchCntHisInfo(&first);
    h.addOneBchCntHisInfo(&second);
    dlg.ntRec_GrpHisInfo(h);
    EXPECT_EQ(dlg.Lbl_HisScr_Note->text(), text("USGP_CNT_HSBCHSELNOTE"));
    ASSERT_EQ(model(dlg.LstVw_HisScr_GrpSts).rowCount(), 9);
    EXPECT_EQ(model(dlg.LstVw_HisScr_GrpSts).item(0, 1)->text(), text("ZKCNT_GPPSCT_GO"));
    EXPECT_EQ(model(dlg.LstVw_HisScr_GrpSts).item(0, 2)->text(), "3");
    EXPECT_EQ(model(dlg.LstVw_HisScr_GrpSts).item(8, 1)->text(), text("ZKCNT_GPOTCT_IC"));
    EXPECT_EQ(model(dlg.LstVw_HisScr_GrpSts).item(8, 2)->text(), "1");
    ASSERT_EQ(model(dlg.LstVw_HisScr_BhLst).rowCount(), 2);
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhLst).item(0, 3)->text(), text("USGP_LEVEL_2"));
    // The first branch is selected and shows its statistics.
    ASSERT_EQ(model(dlg.LstVw_HisScr_BhStitcs).rowCount(), 3);
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhStitcs).item(1, 2)->text(), "2");
    ASSERT_EQ(model(dlg.LstVw_HisScr_BhClrScr).rowCount(), 3);
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhClrScr).item(1, 1)->text(), text("ZKCNT_GPJSCT_CAP"));
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhClrScr).item(1, 2)->text(), "7");
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhClrScr).item(1, 4)->text(), "4");
    dlg.SBtn_Lft_1Click(5);
    controlstest::screenshot(dlg, QStringLiteral("group-contest-history"));
    // Shown again: the received history stays, nothing is asked.
    dlg.hide();
    dlg.show();
    // Still one request after the second show, so the dialog remembers that it has asked.
    EXPECT_EQ(host.history.size(), 1);
    EXPECT_EQ(dlg.Lbl_HisScr_Note->text(), text("USGP_CNT_HSBCHSELNOTE"));
    // A history without branches leaves the branch lists empty.
    dlg.ntRec_GrpHisInfo(TKXGrpCntHisInfo());
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhLst).rowCount(), 0);
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhStitcs).rowCount(), 0);
}

// Goes from choosing a contest through request and confirmation to the cases where no further
// branch may register, and ends with a refusal.
TEST_F(GroupContestDialogTest, CreatorRegistersOneBranchOfTheContestsLevelForALeague) {
    // Branch 5 has the same level as branch 3 and gives a choice for code 42; branch 6 is the only
    // one of level 1, for code 41. Growing units is why load() must follow.
    units.push_back(branch(5, QStringLiteral("围棋二队"), 2, 0));
    units.push_back(branch(6, QStringLiteral("围棋三队"), 1, 0));
    load();
    host.contests = {league("C42", 42, 1), league("C41", 41, 3), league("C42x", 42)};
    host.contests[2].zkcnt_stg_Isactive = false;  // registration closed
    TDlgZKGrpJnCnt dlg(ctx, boxes, host);
    dlg.show();
    dlg.SBtn_Lft_1Click(1);
    EXPECT_EQ(host.standings, QList<qint32>({12}));
    ASSERT_EQ(model(dlg.LstVw_CntLst).rowCount(), 3);
    EXPECT_EQ(cell(dlg.LstVw_CntLst, 0, 4), QStringLiteral("联赛C42"));
    EXPECT_EQ(cell(dlg.LstVw_CntLst, 0, 5), text("CAP_STPUS_YES"));
    EXPECT_EQ(cell(dlg.LstVw_CntLst, 2, 5), text("CAP_STPUS_NO"));
    EXPECT_EQ(model(dlg.LstVw_CntLst_Vtb).rowCount(), 3);
    // This list is sorted by round while the other two keep the host's order: C41 in round 3 comes
    // before C42 in round 1.
    EXPECT_EQ(cell(dlg.LstVw_CntLst_NwScr, 0, 4), QStringLiteral("联赛C41"));  // highest round first
    // The first contest is selected: the level-2 Go branches, none registered.
    ASSERT_EQ(model(dlg.LstVw_BchLst_JSAP).rowCount(), 2);
    EXPECT_EQ(cell(dlg.LstVw_BchLst_JSAP, 1, 1), QStringLiteral("围棋二队"));
    EXPECT_EQ(cell(dlg.LstVw_BchLst_JSAP, 1, 4), text("ZKCNT_GRPST_NULL"));
    EXPECT_TRUE(dlg.SBtn_JnCntSel->S_Enabled());
    // Row 1 is branch 5, so the request ends in 5. Row 0 would have sent 3.
    selectAt(dlg.LstVw_BchLst_JSAP, 1);
    dlg.doBtn_AppJSPtp();
    EXPECT_EQ(host.sent, QStringList({QStringLiteral("3670 R1 C42 12 5")}));
    EXPECT_FALSE(dlg.LstVw_CntLst->isEnabled());
    EXPECT_FALSE(dlg.LstVw_BchLst_JSAP->isEnabled());
    EXPECT_FALSE(dlg.SBtn_JnCntSel->S_Enabled());
    controlstest::screenshot(dlg, QStringLiteral("group-contest-league-registration"));

    // The confirmation: the branch is registered and no other branch of the
    // group may register for that contest.
    ASSERT_TRUE(base.group.GrpJS_AppOk("R1", "C42", 5));
    dlg.ntRec_AppJSPtp("R1", "C42", 5, 12);
    EXPECT_TRUE(dlg.LstVw_CntLst->isEnabled());
    EXPECT_EQ(cell(dlg.LstVw_BchLst_JSAP, 1, 4), text("ZKCNT_GRPST_JSPTP"));
    // Row 1 is the registered branch and row 0 the one still free; both are barred, because a
    // group enters only one branch per contest.
    for (int row : {0, 1}) {
        selectAt(dlg.LstVw_BchLst_JSAP, row);
        EXPECT_FALSE(dlg.SBtn_JnCntSel->S_Enabled()) << row;
    }
    // The handler tests the rule again and explains it in a box, so a call that does not come from
    // the button sends nothing either.
    dlg.doBtn_AppJSPtp();
    EXPECT_EQ(boxes.shown.last(), text("USGP_CNT_JSBCHBIN"));
    EXPECT_EQ(host.sent.size(), 1);
    // A closed contest offers its branches but no registration.
    selectAt(dlg.LstVw_CntLst, 2);
    EXPECT_EQ(model(dlg.LstVw_BchLst_JSAP).rowCount(), 2);
    EXPECT_FALSE(dlg.SBtn_JnCntSel->S_Enabled());
    // Code 41 lists the level-1 branch; a single row is used unselected.
    selectAt(dlg.LstVw_CntLst, 1);
    ASSERT_EQ(model(dlg.LstVw_BchLst_JSAP).rowCount(), 1);
    // With one row the handler needs no selection: it takes branch 6, as the request for C41 below
    // shows.
    dlg.LstVw_BchLst_JSAP->selectionModel()->clearSelection();
    dlg.doBtn_AppJSPtp();
    EXPECT_EQ(host.sent.last(), QStringLiteral("3670 R1 C41 12 6"));
    // A refusal shows its text and gives the lists back.
    dlg.ntRec_AppJSPtpError(13013);
    EXPECT_EQ(boxes.shown.last(), QStringLiteral("基金不足"));
    EXPECT_TRUE(dlg.LstVw_CntLst->isEnabled());
    // After a refusal the branch counts as unregistered, so the button comes back for another try.
    EXPECT_TRUE(dlg.SBtn_JnCntSel->S_Enabled());
}

// The manager u3 belongs to branch 3 of level 2, so C42 offers that branch and C41 offers none.
TEST_F(GroupContestDialogTest, BranchManagerIsOfferedOnlyTheOwnBranchOfTheContestsLevel) {
    base.self.ustp_grp = 5;
    base.self.user_id = "u3";
    host.contests = {league("C42", 42), league("C41", 41)};
    TDlgZKGrpJnCnt dlg(ctx, boxes, host);
    dlg.show();
    // No contest was picked by hand: the first one is selected on showing, and its branches are
    // listed at once.
    ASSERT_EQ(model(dlg.LstVw_BchLst_JSAP).rowCount(), 1);
    EXPECT_EQ(cell(dlg.LstVw_BchLst_JSAP, 0, 1), QStringLiteral("围棋一队"));
    selectAt(dlg.LstVw_CntLst, 1);
    EXPECT_EQ(model(dlg.LstVw_BchLst_JSAP).rowCount(), 0);
    dlg.doBtn_AppJSPtp();
    EXPECT_EQ(boxes.shown.last(), text("USGP_CNT_SCRNOBCH"));
    // Without any league the pages say so and nothing is asked or sent.
    host.contests.clear();
    TDlgZKGrpJnCnt empty(ctx, boxes, host);
    empty.show();
    // isHidden looks at the label's own flag, so the check holds even when the page it lies on is
    // not in front.
    EXPECT_FALSE(empty.Lbl_JSApp_Note->isHidden());
    EXPECT_TRUE(empty.Memo_VtbInfo->toPlainText().contains(text("ZKCNT_EMPTY_JSGRP")));
    empty.doBtn_AppJSPtp();
    EXPECT_EQ(boxes.shown.last(), text("USGP_CNT_JSMSTSEL"));
    // The single entry comes from the first dialog; the second had no league and added none.
    EXPECT_EQ(host.standings, QList<qint32>({12}));
    EXPECT_TRUE(host.sent.isEmpty());
}

// A line-up needs a registered branch, a contest past registration and a pairing that is no bye.
// The test meets all three, submits, and then takes away one condition at a time.
TEST_F(GroupContestDialogTest, RegisteredBranchSubmitsALineUpOfSixForItsPairing) {
    // C42 is in stage 3 and wants line-ups; C42r is still in stage 2 and serves as the contrast
    // near the end.
    host.contests = {league("C42", 42, 1, 3), league("C42r", 42, 0, 2)};
    TKXZKCntGrpVsTableInfo pairing;
    pairing.gpvt_seqid = "V1";
    pairing.gpvt_grpid_1 = 12;
    pairing.gpvt_grpname_1 = QStringLiteral("星光棋社");
    pairing.gpvt_bchname_1 = QStringLiteral("围棋一队");
    pairing.gpvt_grpid_2 = 30;
    pairing.gpvt_grpname_2 = QStringLiteral("明月棋社");
    pairing.gpvt_bchname_2 = QStringLiteral("明月一队");
    // Status 1 asks for a line-up; the end of the test sets 8, which marks a bye.
    pairing.gpvt_gmstus = 1;
    host.contests[0].upd_GRPVtInfo(pairing);
    // Both entries belong to branch 3. Without them the dialog would have no own branch to look up
    // the pairing for.
    ASSERT_TRUE(base.group.GrpJS_AppOk("R1", "C42", 3));
    ASSERT_TRUE(base.group.GrpJS_AppOk("R1", "C42r", 3));
    TDlgZKGrpJnCnt dlg(ctx, boxes, host);
    dlg.show();
    dlg.SBtn_Lft_1Click(2);
    EXPECT_TRUE(dlg.Memo_VtbInfo->toPlainText().contains(text("USGP_CNT_OPMSTSELCNT")));
    selectAt(dlg.LstVw_CntLst_Vtb, 0);
    EXPECT_TRUE(dlg.Memo_VtbInfo->toPlainText().contains(QStringLiteral("明月一队")));
    EXPECT_TRUE(dlg.Memo_VtbInfo->toPlainText().contains(text("USGP_CNT_BHCNTUSLSTEPT")));
    ASSERT_EQ(model(dlg.LstVw_BhUsApp_UsLst).rowCount(), 8);
    // The creator may play as well, so "me" is among the five. With six needed, the button is
    // still off after this loop.
    for (const char* id : {"u1", "u2", "u3", "u4", "me"}) {
        pick(dlg.LstVw_BhUsApp_UsLst, QStringLiteral("棋手") + QLatin1String(id));
        ASSERT_TRUE(dlg.SBtn_BHUst_TsRgt->S_Enabled()) << id;
        dlg.doMvUs_UtCtGp_ToCt();
    }
    EXPECT_FALSE(dlg.SBtn_BhUstApp->S_Enabled());
    // Below the range: a note, no button; a double click moves anyway.
    pick(dlg.LstVw_BhUsApp_UsLst, QStringLiteral("棋手u5"));
    EXPECT_FALSE(dlg.SBtn_BHUst_TsRgt->S_Enabled());
    EXPECT_EQ(dlg.Lbl_JSVtbApp_UsNote->text(), text("USGP_CNT_USCFTBHLV"));
    dlg.doMvUs_UtCtGp_ToCt();
    EXPECT_TRUE(dlg.SBtn_BhUstApp->S_Enabled());
    pick(dlg.LstVw_BhUsApp_UsLst, QStringLiteral("棋手u7"));
    // The usual note, with no objection to u7.
    EXPECT_EQ(dlg.Lbl_JSVtbApp_UsNote->text(), dlg.jsvtprgsus_note);
    dlg.doMvUs_UtCtGp_ToCt();
    // Here the button wants exactly six and goes off at seven, unlike in the score registration,
    // where it stays on with one too many.
    EXPECT_FALSE(dlg.SBtn_BhUstApp->S_Enabled());  // seven
    pick(dlg.LstVw_BhUsApp_UsCnt, QStringLiteral("棋手u5"));
    dlg.doMvUs_UtCtGp_ToOri();
    ASSERT_TRUE(dlg.SBtn_BhUstApp->S_Enabled());
    controlstest::screenshot(dlg, QStringLiteral("group-contest-lineup"));
    dlg.doBtn_AppUsVtp();
    // u5 was taken out again and u7 came last, so u7 follows "me"; the ids go out in the order
    // they were moved.
    const QStringList ids{"u1", "u2", "u3", "u4", "me", "u7"};
    EXPECT_EQ(host.sent, QStringList({QStringLiteral("3672 R1 C42 12 3 ") + ids.join(',')}));
    EXPECT_FALSE(dlg.LstVw_CntLst_Vtb->isEnabled());
    EXPECT_FALSE(dlg.LstVw_BhUsApp_UsLst->isEnabled());

    // The confirmation lists the line-up and gives the lists back; a line-up
    // of a contest the branch holds no entry for is not kept.
    EXPECT_FALSE(base.group.GrpJS_AppUsVtp("C42", 5, ids));
    EXPECT_FALSE(base.group.GrpJS_AppOk("R1", "C42", 99));
    ASSERT_TRUE(base.group.GrpJS_AppUsVtp("C42", 3, ids));
    // The branch id comes before the group id at the end of this call; both are plain numbers, so
    // a swap would go unnoticed by the compiler.
    dlg.ntRec_AppUsVtp("R1", "C42", ids, 3, 12);
    EXPECT_TRUE(dlg.LstVw_CntLst_Vtb->isEnabled());
    EXPECT_TRUE(dlg.Memo_VtbInfo->toPlainText().contains(QStringLiteral("【 棋手u7 】")));
    // The right list is emptied and all eight are offered again, so another line-up can be put
    // together after the confirmation.
    EXPECT_EQ(model(dlg.LstVw_BhUsApp_UsCnt).rowCount(), 0);
    EXPECT_EQ(model(dlg.LstVw_BhUsApp_UsLst).rowCount(), 8);
    // Five are too few to submit.
    for (const char* id : {"u1", "u2", "u3", "u4", "me"}) {
        pick(dlg.LstVw_BhUsApp_UsLst, QStringLiteral("棋手") + QLatin1String(id));
        dlg.doMvUs_UtCtGp_ToCt();
    }
    // The button would be off with five, but the handler counts again and names the required six
    // in its box; the number of requests stays at one.
    dlg.doBtn_AppUsVtp();
    EXPECT_EQ(boxes.shown.last(), text("USGP_CNT_JSUSNCT", {"6"}));
    EXPECT_EQ(host.sent.size(), 1);
    // A contest still taking registrations offers no members.
    selectAt(dlg.LstVw_CntLst_Vtb, 1);
    EXPECT_TRUE(dlg.Memo_VtbInfo->toPlainText().contains(text("USGP_CNT_CTBERGSTG")));
    EXPECT_EQ(model(dlg.LstVw_BhUsApp_UsLst).rowCount(), 0);
    // A bye needs no line-up.
    pairing.gpvt_gmstus = 8;
    host.contests[0].upd_GRPVtInfo(pairing);
    // The update alone redraws nothing. Row 1 was selected just before, so going back to row 0 is
    // a real change and makes the dialog read the new status.
    selectAt(dlg.LstVw_CntLst_Vtb, 0);
    EXPECT_TRUE(dlg.Memo_VtbInfo->toPlainText().contains(text("USGP_CNT_VTBEMPWIN")));
    EXPECT_EQ(model(dlg.LstVw_BhUsApp_UsLst).rowCount(), 0);
}

// Checks the order of contests and rounds, how a winner is named, and what is shown before, with
// and after a standings reply.
TEST_F(GroupContestDialogTest, PlainMemberSeesTheOwnBranchsRoundsAndGames) {
    base.self.ustp_grp = 4;
    base.self.user_id = "u1";
    // The rounds are 2, 5 and 0, so the host's order differs from the sorted one expected below:
    // C5, C2, C0. Contests of other branch levels are listed too.
    host.contests = {league("C2", 42, 2, 3), league("C5", 41, 5, 3), league("C0", 43, 0, 3)};
    TDlgZKGrpJnCnt dlg(ctx, boxes, host);
    dlg.show();
    ASSERT_EQ(dlg.activePage(), 5);
    ASSERT_EQ(model(dlg.LstVw_CntLst_NwScr).rowCount(), 3);
    EXPECT_EQ(cell(dlg.LstVw_CntLst_NwScr, 0, 4), QStringLiteral("联赛C5"));
    EXPECT_EQ(cell(dlg.LstVw_CntLst_NwScr, 1, 4), QStringLiteral("联赛C2"));
    EXPECT_EQ(cell(dlg.LstVw_CntLst_NwScr, 2, 4), QStringLiteral("联赛C0"));
    EXPECT_EQ(host.standings, QList<qint32>({12}));
    EXPECT_TRUE(dlg.Memo_NowScrNote->toPlainText().contains(text("CAP_WAITMSG_DATAREQ")));

    // Rounds arrive 1, 3, 2: a bye, a loss to a known group, a win.
    TKXGrpBchCntClrInfo standing;
    // Only C2 gets standings, which leaves C5 as the contest the own branch does not take part in.
    standing.zkcnt_id = "C2";
    standing.group_id = 12;
    standing.bch_id = 3;
    standing.bch_name = QStringLiteral("围棋一队");
    standing.bch_score = 7;
    standing.bch_nowseq = 2;
    // The winner is 1 for the own branch and 2 for the opponent; a game may also have 3, a draw.
    // The lambda reads the branch name from standing, which therefore must be set before the first
    // call.
    const auto round = [&](qint32 n, qint32 group, const QString& opponent, qint32 winner) {
        TKXBchCntGmInfo r;
        r.cnt_rnd = n;
        r.bch_id = 3;
        r.bch_name = standing.bch_name;
        r.chg_grpid = group;
        r.chg_bchnm = opponent;
        r.gmwinner = winner;
        return r;
    };
    TKXBchCntGmInfo lost = round(3, 30, QStringLiteral("明月一队"), 2);
    TKXBchUsGmInfo game;
    game.cntgm_id = "g1";
    game.bchus_nick = QStringLiteral("棋手u1");
    game.chgus_nick = QStringLiteral("明月甲");
    game.gmwinner = 2;
    lost.addOneUsGmInfo(&game);
    // The same object is changed and added again. The two different rows expected below hold only
    // if addOneUsGmInfo copies it; kept pointers would show the draw twice.
    game.cntgm_id = "g2";
    game.gmwinner = 3;
    lost.addOneUsGmInfo(&game);
    // A bye names the own group, 12, as the opponent and leaves the opposing branch empty; its
    // result cell shows the bye text instead of a winner.
    const TKXBchCntGmInfo bye = round(1, 12, QString(), 1);
    const TKXBchCntGmInfo won = round(2, 31, QStringLiteral("远方队"), 1);
    // A braced list in a range-for needs one element type. lost is not const because games were
    // added to it, so its address is cast to match the other two.
    for (const TKXBchCntGmInfo* r : {&bye, static_cast<const TKXBchCntGmInfo*>(&lost), &won})
        standing.addOneBchRndInfo(r);
    selectAt(dlg.LstVw_CntLst_NwScr, 1);
    EXPECT_TRUE(dlg.Memo_NowScrNote->toPlainText().contains(text("USGP_CNT_NOBCHINCNT")));
    // The reply drops the view of the selected contest and asks for a selection again, so the test
    // has to select rows anew to see the rounds.
    dlg.ntRec_GrpNowScrLst({standing});
    EXPECT_EQ(dlg.reqmark_nowscr, 2);
    EXPECT_TRUE(dlg.Memo_NowScrNote->toPlainText().contains(text("USGP_CNT_HSCNTSELNOTE")));
    selectAt(dlg.LstVw_CntLst_NwScr, 0);
    EXPECT_TRUE(dlg.Memo_NowScrNote->toPlainText().contains(text("USGP_CNT_NOBCHINCNT")));
    EXPECT_EQ(model(dlg.LstVw_BhScr_Now).rowCount(), 0);
    selectAt(dlg.LstVw_CntLst_NwScr, 1);
    ASSERT_EQ(model(dlg.LstVw_BhScr_Now).rowCount(), 3);
    // Newest round first, although they were added as 1, 3, 2.
    EXPECT_EQ(cell(dlg.LstVw_BhScr_Now, 0, 1), "3");
    EXPECT_EQ(cell(dlg.LstVw_BhScr_Now, 1, 1), "2");
    EXPECT_EQ(cell(dlg.LstVw_BhScr_Now, 2, 1), "1");
    EXPECT_EQ(cell(dlg.LstVw_BhScr_Now, 0, 2), QStringLiteral("明月一队"));
    EXPECT_EQ(cell(dlg.LstVw_BhScr_Now, 0, 3), QStringLiteral("明月棋社"));
    // A winning opponent is named by its group, looked up from id 30, whereas the own side is
    // named by its branch, as the next row shows.
    EXPECT_EQ(cell(dlg.LstVw_BhScr_Now, 0, 4), text("ZKGM_WINNAME_CNT", {QStringLiteral("明月棋社")}));
    EXPECT_EQ(cell(dlg.LstVw_BhScr_Now, 1, 4), text("ZKGM_WINNAME_CNT", {QStringLiteral("围棋一队")}));
    EXPECT_EQ(cell(dlg.LstVw_BhScr_Now, 2, 2), QString());
    EXPECT_EQ(cell(dlg.LstVw_BhScr_Now, 2, 4), text("ZKCNT_VTBST_8"));
    const QString memo = dlg.Memo_NowScrNote->toPlainText();
    // The score 7 and the place 2 are different numbers, so mixing up the two fields would be
    // noticed.
    EXPECT_TRUE(memo.contains(text("USGP_CNT_BCHCNTSCR") + QStringLiteral(": 7"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(text("USGP_CNT_BCHCNTSEQ") + QStringLiteral(": 2")));
    selectAt(dlg.LstVw_BhScr_Now, 0);
    // The games appear only after a round is selected, here round 3 with its two games; the
    // player's name stands for the winner in this list.
    ASSERT_EQ(model(dlg.LstVw_BhUsrScr_Now).rowCount(), 2);
    EXPECT_EQ(cell(dlg.LstVw_BhUsrScr_Now, 0, 2), QStringLiteral("明月甲"));
    EXPECT_EQ(cell(dlg.LstVw_BhUsrScr_Now, 0, 3), text("ZKGM_WINNAME_CNT", {QStringLiteral("明月甲")}));
    EXPECT_EQ(cell(dlg.LstVw_BhUsrScr_Now, 1, 3), text("VRGM_RESTSTDOFF"));
    controlstest::screenshot(dlg, QStringLiteral("group-contest-standings"));
    // New standings clear the shown rounds; showing again asks nothing.
    dlg.ntRec_GrpNowScrLst({});
    EXPECT_EQ(model(dlg.LstVw_BhScr_Now).rowCount(), 0);
    dlg.hide();
    dlg.show();
    // The empty reply counts as an answer, so showing the dialog again does not repeat the
    // request.
    EXPECT_EQ(host.standings.size(), 1);
}

}  // namespace group_contest_dialog_test
