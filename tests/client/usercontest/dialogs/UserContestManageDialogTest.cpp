// The management dialog of the own user-created contests on filled
// records: the contest list and its detail requests, the stage operations,
// the funds checks, the registration list, the game operations and the
// time rule, and the dialogs it opens (room note, time rule, moves between
// sides). Every window writes a picture.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <set>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/usercontest/TLstvwToXLSUtil.h"
#include "client/usercontest/dialogs/CDlgCmRgsUsOpe.h"
#include "client/usercontest/dialogs/CDlgCsmCntManage.h"
#include "client/usercontest/dialogs/CDlgCsmCtIf.h"
#include "client/usercontest/dialogs/CDlgCsmCtMngUpdRgsLmt.h"
#include "client/usercontest/dialogs/CDlgCsmVtbMngGdb.h"
#include "client/usercontest/dialogs/CDlgCsmVtbMngGpg.h"
#include "client/usercontest/dialogs/CDlgCsmVtbMngPdb.h"
#include "client/usercontest/dialogs/CDlgCsmVtbMngPrt.h"
#include "client/usercontest/dialogs/CDlgCsmCtGmTmOpe.h"
#include "client/usercontest/dialogs/CDlgMsgNtInput.h"
#include "client/usercontest/dialogs/CsmRewardSheet.h"
#include "client/usercontest/dialogs/CsmSeatTable.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/CKXZKContestDftRuleObj.h"

namespace user_contest_manage_dialog_test {

namespace {

// Runs the contest management windows without a server. The fixture is both the data store and the
// host the dialogs call, so a request becomes a line of text in a list and a query box is answered
// at once from a field. A test edits the records, opens a dialog, presses its buttons and compares
// the recorded lines. It then plays the server by changing the records and calling the dialog's
// answer method, in that order, because the dialog shows what it finds in the records when it is
// told. Windows opened from a dialog come back through the same host and are worked by a function
// the test supplies.
class RecordingBoxes final : public TKXQueryBoxes {
public:
    // Never waits for a user. The text is kept for notices and questions alike, and a box with
    // only a quit button answers 1 whatever the answer field says, so a test that refuses
    // questions does not change how plain notices end.
    int ask(const TKXQueryRequest& r) override {
        shown << r.text;
        return r.onlyQuit ? 1 : answer;
    }
    // Grows over the whole test unless a test clears it. Checking that it contains a text proves
    // the box came up at some time; checking the last entry or the whole list ties the box to the
    // step just done.
    QStringList shown;
    // Agrees with 1 and refuses with 2. The value stays until it is set again, so after a refusal
    // a test has to put 1 back before a press that must pass a question.
    int answer = 1;
};

// The ids are map keys and sort as text, so the leading digit fixes the row order of the
// own-contest list: the duel is row 0, the groups are row 1, and the challenge contest, when a
// test adds it, comes after both. Tests that pick a row by number rely on this.
const QString kDuel = QStringLiteral("1~csm~0~12~own~2026-12-15~20:00");
const QString kGroups = QStringLiteral("2~csm~0~14~own~2026-12-15~21:00");
const QString kChallenge = QStringLiteral("3~csm~0~15~own~2026-12-15~22:00");

// One object is the test, its data and the host handed to the dialogs. Dialogs are locals of the
// test bodies or of helpers the tests own, so they are gone before the members they use are
// destroyed.
struct ManageDialog : ::testing::Test, TDlgCsmCntManageHost {
    platform::MapLanguageTexts lang;
    // Held by pointer, like the context below, because both are built from the language texts,
    // which are loaded only in SetUp.
    std::unique_ptr<TKXZKContestDftRuleObj> rules;
    std::unique_ptr<TKXUiContext> ctx;
    RecordingBoxes boxes;
    TKXGoUserInfo self;
    // Dialogs receive pointers into these two maps. A map keeps its elements in place when others
    // are added or erased, so the pointers last until their own entry goes or the whole map is
    // assigned, and a test that assigns a map must have destroyed its dialogs first.
    std::map<QString, TKXZKContestInfo> bases;
    std::map<QString, TKXZKCsmCntClrInfo> records;
    std::set<QString> held;  // records the contest area holds
    QStringList sent;
    std::set<QString> online{"u01", "u02", "g1", "g2", "g3", "g4"};
    // The player g2 is both online and in another game, which the game list marks differently from
    // an offline player such as g5 or g6, who are not in the online set.
    std::set<QString> playing{"g2"};
    // Stands in for the user of a window opened from a dialog. The default touches nothing and
    // returns 2, as if the window had been cancelled, so a test that expects a result has to
    // install its own function before the click.
    std::function<int(QDialog&)> modal = [](QDialog&) { return 2; };

    // The side is stored as text, so side 2 becomes "2". Side 0 is used for the challenge contest,
    // whose entrants belong to no side.
    static TKXZKCsmCntUserInfo entrant(const QString& id, const QString& nick, qint32 side) {
        TKXZKCsmCntUserInfo u;
        u.csmctuser_id = id;
        u.csmctuser_nick = nick;
        u.csmctuser_appwhich = QString::number(side);
        return u;
    }
    // The nicks are built with another prefix than the nicks of the group entrants in SetUp. A
    // text found in a list or an export therefore tells whether it came from the pairing or from
    // the entrant map.
    static TKXZKCntUsVsTableInfo pairing(const QString& gmid, const QString& a, const QString& b, qint32 status) {
        TKXZKCntUsVsTableInfo p;
        p.usvt_gmid = gmid;
        p.usvt_ctrnd = 2;
        p.usvt_usid_1 = a;
        p.usvt_usnick_1 = QStringLiteral("棋友") + a;
        p.usvt_usid_2 = b;
        p.usvt_usnick_2 = QStringLiteral("棋友") + b;
        p.usvt_gmstus = status;
        return p;
    }

    // The order is needed: the texts are loaded first because the rules and the context are built
    // from them, and the group contest is filled last because it starts as a copy of the duel.
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        rules = std::make_unique<TKXZKContestDftRuleObj>(lang, std::nullopt);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
        self.user_id = "own";
        self.user_nickname = QStringLiteral("棋友甲");
        // The ceiling for the funds test: 20,000 can be paid from it and 1,000,000 cannot.
        self.omny_copp = 100000;
        // A two-side contest in registration.
        TKXZKContestInfo& duel = bases[kDuel];
        duel.zkcnt_seqid = kDuel;
        duel.zkcnt_name = QStringLiteral("秋季个人对抗赛");
        duel.zkcnt_type = 12;
        // Stage 2 with the active flag set is running registration; the same stage with the flag
        // cleared is paused registration. The stage and the flag are kept in the base entry and
        // again in the detail record, and tests change both together.
        duel.zkcnt_nowstage = 2;
        duel.zkcnt_stg_Isactive = true;
        duel.zkcnt_csm_ownusid = "own";
        duel.zkcnt_IsCsmCnt = true;
        duel.zkcnt_chstypeshow = QStringLiteral("围棋");
        duel.zkcnt_stginfo = QStringLiteral("报名截止到周五。");
        TKXZKCsmCntClrInfo& d = records[kDuel];
        d.zkcsmct_seqid = kDuel;
        d.zkcsmct_cttype = 12;
        d.zkcsmct_name = duel.zkcnt_name;
        d.zkcsmct_owuserid = "own";
        d.zkcsmct_owusernick = self.user_nickname;
        d.zkcsmct_nowstage = 2;
        d.zkcsmct_stgisactive = true;
        d.zkcsmct_owusfund = 50000;
        d.zkcsmct_gpnmlist = {QStringLiteral("红方"), QStringLiteral("蓝方")};
        d.zkcsmct_rrgslist.resize(2);
        d.zkcsmct_tmrule.tm_all = 900;
        d.zkcsmct_tmrule.tm_scnd = 30;
        d.zkcsmct_tmrule.tm_scount = 3;
        d.zkcsmct_rwdmng.CsmCt_Type = 12;
        d.zkcsmct_rwdmng.Rwd_ListMap[1] = {1, 30000, 0};
        d.zkcsmct_rwdmng.Rwd_ListMap[2] = {2, 10000, 0};
        // Puts u01 to u07 on side 1 and u08 and u09 on side 2. The uneven 7 and 2 are counted on
        // elsewhere: the balancing move, the registration list and the seat tables with their four
        // tables against one.
        for (int i = 1; i <= 9; ++i) {
            const QString id = QStringLiteral("u%1").arg(i, 2, 10, QLatin1Char('0'));
            d.zkcsmct_usermap[id] = entrant(id, QStringLiteral("棋友") + id, i <= 7 ? 1 : 2);
        }
        // A three-group contest in play.
        TKXZKContestInfo& grp = bases[kGroups];
        // Starts as a copy, so whatever is not overwritten below equals the duel. The references
        // taken for the duel stay valid although new entries were added, because inserting into a
        // map does not move its elements.
        grp = duel;
        grp.zkcnt_seqid = kGroups;
        grp.zkcnt_name = QStringLiteral("三方车轮赛");
        grp.zkcnt_type = 14;
        grp.zkcnt_nowstage = 3;
        grp.zkcnt_CtRound = 2;
        TKXZKCsmCntClrInfo& g = records[kGroups];
        // Takes over the funds, the time rule and the rewards of the duel. The entrants are
        // cleared further down, since otherwise u01 to u09 would remain beside the group members.
        g = d;
        g.zkcsmct_seqid = kGroups;
        g.zkcsmct_cttype = 14;
        g.zkcsmct_name = grp.zkcnt_name;
        g.zkcsmct_nowstage = 3;
        g.zkcsmct_nowround = 2;
        g.zkcsmct_setcount = 3;
        g.zkcsmct_gpnmlist = {QStringLiteral("甲队"), QStringLiteral("乙队"), QStringLiteral("丙队")};
        g.zkcsmct_rrgslist.resize(3);
        g.zkcsmct_usermap.clear();
        for (int i = 1; i <= 6; ++i) {
            const QString id = QStringLiteral("g%1").arg(i);
            // The remainder deals the entrants round the three groups: g1 and g4 to group 1, g2
            // and g5 to group 2, g3 and g6 to group 3.
            g.zkcsmct_usermap[id] = entrant(id, QStringLiteral("队员") + id, (i - 1) % 3 + 1);
        }
        // The statuses 0, 3, 4, 5 and 1 are out of order on purpose of the sorting check. Sorted
        // by status, the game list shows the pairings ending in 1, 5, 2, 3 and 4 as rows 0 to 4,
        // and the row numbers used in the tests follow from that.
        g.zkcsmct_nowvtlist = {pairing(kGroups + "~1", "g1", "g2", 0), pairing(kGroups + "~2", "g3", "g4", 3),
                               pairing(kGroups + "~3", "g5", "g6", 4), pairing(kGroups + "~4", "g1", "g5", 5),
                               pairing(kGroups + "~5", "g2", "g6", 1)};
        g.zkcsmct_hisvtlist = {pairing(kGroups + "~0", "g1", "g4", 5)};
        // Both details are present by default, so opening the dialog asks for none. A test that
        // needs a missing detail shrinks this set.
        held = {kDuel, kGroups};
    }

    // A challenge contest (kind 15) in play with entrants p1..pN, held.
    TKXZKCsmCntClrInfo& challenge(int entrants) {
        // Base entry and detail record are copied from the duel at the moment of the call, so
        // changes a test made to the duel before the call are carried over. The returned reference
        // stays good while the entry remains in the map.
        TKXZKContestInfo& base = bases[kChallenge];
        base = bases[kDuel];
        base.zkcnt_seqid = kChallenge;
        base.zkcnt_type = 15;
        base.zkcnt_nowstage = 3;
        base.zkcnt_name = QStringLiteral("擂台挑战赛");
        TKXZKCsmCntClrInfo& rec = records[kChallenge];
        rec = records[kDuel];
        rec.zkcsmct_seqid = kChallenge;
        rec.zkcsmct_cttype = 15;
        rec.zkcsmct_name = base.zkcnt_name;
        rec.zkcsmct_nowstage = 3;
        rec.zkcsmct_gpnmlist.clear();
        rec.zkcsmct_usermap.clear();
        for (int i = 1; i <= entrants; ++i) {
            const QString uid = QStringLiteral("p%1").arg(i);
            rec.zkcsmct_usermap[uid] = entrant(uid, QStringLiteral("棋友") + uid, 0);
        }
        // Marking it held lets a dialog opened afterwards show it without asking for its detail. A
        // dialog opened before this call would not have seen the contest when it filled its list.
        held.insert(kChallenge);
        return rec;
    }

    // ---- the host
    TKXZKCsmCntEnv env() const override {
        // The lookup reads the map at each call and gives null for an unknown id, so an
        // environment made earlier still sees entries added or erased later.
        const auto base = [this](const QString& id) -> const TKXZKContestInfo* {
            const auto f = bases.find(id);
            return f == bases.end() ? nullptr : &f->second;
        };
        TKXZKCsmCntEnv e{lang, *rules, &self, base, {}, {}, {}};
        // The icon function is copied into the environment here. Setting the member later affects
        // environments made after that, not this one.
        e.listIcon = listIcon;
        // This method is const, and so is its this pointer, while record() is not. The lookup
        // therefore goes through the host_ member, which points to the non-const object.
        e.clrInfo = [host = host_](const QString& id) { return host->record(id); };
        return e;
    }
    std::function<QIcon(qint32)> listIcon;
    // The host as the dialogs' record lookup reaches it.
    ManageDialog* const host_ = this;
    std::vector<TKXZKContestInfo*> ownContests() override {
        std::vector<TKXZKContestInfo*> out;
        for (auto& [id, b] : bases) out.push_back(&b);
        return out;
    }
    TKXZKContestInfo* baseInfo(const QString& id) override {
        const auto f = bases.find(id);
        return f == bases.end() ? nullptr : &f->second;
    }
    bool isOwn(const TKXZKContestInfo& c) const override { return c.zkcnt_csm_ownusid == self.user_id; }
    // Two sources have to agree: an id in the held set must have an entry in the map, or at()
    // throws. The reverse is allowed, an entry not held gives null, and that is how a contest
    // whose detail has not arrived is played.
    TKXZKCsmCntClrInfo* record(const QString& id) override { return held.count(id) ? &records.at(id) : nullptr; }
    bool isOnline(const QString& id) const override { return online.count(id) != 0; }
    bool isPlaying(const QString& id) const override { return playing.count(id) != 0; }
    // The common end of the send methods. Returning true tells the dialog the request went out, so
    // it goes on to wait for an answer that the test must then deliver.
    bool note(const QString& line) {
        sent << line;
        return true;
    }
    bool sendDetail(const QString& id) override { return note("detail " + id); }
    bool sendStageOpe(const QString& id, qint32 ope) override {
        return note(QStringLiteral("ope %1 %2").arg(id).arg(ope));
    }
    bool sendEndContest(const QString& id) override { return note("end " + id); }
    bool sendStageInfo(const QString& id, const QString& t) override { return note("stage " + id + " " + t); }
    bool sendAddIvt(const QString& id, const QString& amount, const QString& assign) override {
        // An empty assignment leaves the line ending in a blank, which the expected text of the
        // funds test includes.
        return note("add " + id + " " + amount + " " + assign);
    }
    bool sendUpdIvt(const QString& id, const QString& assign, qint32 least) override {
        return note(QStringLiteral("terms %1 %2 %3").arg(id, assign).arg(least));
    }
    bool sendRemoveEntrants(const QString& id, const QStringList& ids) override {
        return note("remove " + id + " " + ids.join(u','));
    }
    bool sendMoveEntrants(const QString& id, qint32 from, qint32 to, const QStringList& ids) override {
        return note(QStringLiteral("move %1 %2 %3 ").arg(id).arg(from).arg(to) + ids.join(u','));
    }
    // Set to false it plays a connection that does not take the pairing list.
    bool pairingGoesOut = true;
    bool sendPairingList(const QString& id, qint32 mark, const std::vector<TDbListStrPkg>& t) override {
        // A refused send returns before it is noted, so it leaves no line. A sent one is noted
        // with the number of lists only; tests that need the lists themselves give the dialog
        // their own send function.
        return pairingGoesOut && note(QStringLiteral("pairing %1 %2 %3").arg(id).arg(mark).arg(t.size()));
    }
    bool sendPairingOpe(const QString& id, qint32 ope, bool sys, const QString& n, const QStringList& ids) override {
        // The ids are appended behind the filled pattern. With an empty note the line has two
        // blanks in a row, as in the expected text of the ready operation.
        return note(QStringLiteral("games %1 %2 %3 %4 ").arg(id).arg(ope).arg(int(sys)).arg(n) + ids.join(u','));
    }
    bool sendGameTime(const QString& id, qint32 a, qint32 b, qint32 c, qint32 d) override {
        return note(QStringLiteral("time %1 %2 %3 %4 %5").arg(id).arg(a).arg(b).arg(c).arg(d));
    }
    // Replaces a blocking modal loop: the window is shown, the test's function works on it and the
    // value this function returns is what the opener gets. It is the dialog's own result only if
    // the function returns that. The window is visible during the function, so visibility checks
    // on its controls hold there.
    int showModal(QDialog& dlg) override {
        dlg.show();
        const int r = modal(dlg);
        dlg.hide();
        return r;
    }
    void buyMoney() override {}

    QString text(const char* key) const { return lang.text(QLatin1String(key)); }
    // Pending events are handled first so that layout and texts are settled in the picture. It is
    // static because the plain tests without the fixture take pictures too. A picture that cannot
    // be saved fails the test but does not stop it.
    static void shoot(QWidget& w, const QString& name) {
        QCoreApplication::processEvents();
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
    }
    // The dialog shown with the contest of the id chosen.
    std::unique_ptr<TDlgCsmCntManage> open(const QString& id) {
        // Shown before the list is filled, because press() and several checks need controls that
        // are really visible.
        auto dlg = std::make_unique<TDlgCsmCntManage>(*ctx, boxes, *this);
        dlg->show();
        dlg->ini_AllSelfOwnCnt();
        for (int i = 0; i < dlg->LstVw_SfCmc->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = dlg->LstVw_SfCmc->topLevelItem(i);
            if (row->data(0, Qt::UserRole).toString() == id) {
                // Filling the list selects the first contest by itself. Clearing the selection
                // makes the next line a real change even if the wanted row is already selected, as
                // setting a selected row again would signal nothing. If the id is not listed, the
                // dialog keeps its own choice.
                dlg->LstVw_SfCmc->clearSelection();
                row->setSelected(true);
            }
        }
        return dlg;
    }
    // A click on a usable image button.
    static void press(TKXImgGdiBitBtn* b) {
        // The signal is emitted directly and would reach the handler even from a disabled or
        // hidden button, so usability has to be checked here. A failure leaves this helper only;
        // the calling test goes on.
        ASSERT_TRUE(b->isEnabled() && b->isVisible()) << b->objectName().toStdString();
        emit b->OnClick();
    }
    // The dialog's export menu item run to a file in dir; the text written
    // (a workbook's first two bytes), empty when nothing was written.
    static QString exported(TKXDlgRpSkinIntface& d, const QTemporaryDir& dir, bool book) {
        const QString path = dir.filePath(book ? QStringLiteral("order.xlsx") : QStringLiteral("order.txt"));
        // Removes what an earlier export left, so that an empty return means this run wrote
        // nothing and not that an old file was read.
        QFile::remove(path);
        // Takes the place of the file dialog and stays set on the dialog afterwards. The path is
        // captured by value because the function outlives this call.
        d.setFileChooser([path](bool, const QString&, const QString&, const QString&, const QString&) { return path; });
        QAction* item = d.findChild<QAction*>(book ? QStringLiteral("MnuDt_ToXls") : QStringLiteral("MnuDt_ToTxt"));
        EXPECT_TRUE(item);
        if (item) item->trigger();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        // A workbook is a zip container, which begins with the letters PK, so two bytes are enough
        // to tell that a workbook was written. Text is returned whole for the tests to search.
        return book ? QString::fromLatin1(f.read(2)) : QString::fromUtf8(f.readAll());
    }
    static int checkedRows(const QTreeWidget* l) {
        int n = 0;
        for (int i = 0; i < l->topLevelItemCount(); ++i) n += l->topLevelItem(i)->checkState(0) == Qt::Checked;
        return n;
    }
};

TEST_F(ManageDialog, WithoutOwnContestsOnlyTheStatusShows) {
    // The map is emptied before the dialog fills its list, which then has no row to select and no
    // detail to ask for.
    bases.clear();
    TDlgCsmCntManage dlg(*ctx, boxes, *this);
    dlg.show();
    dlg.ini_AllSelfOwnCnt();
    EXPECT_EQ(dlg.Lbl_SfNoOwnCsmCt->text(), text("ZKCSMCT_SEFNOANYCSM"));
    EXPECT_FALSE(dlg.PgCtrl_All->isVisible());
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(ManageDialog, AMissingDetailIsAskedForAndTheFirstContestShownOnArrival) {
    // The groups stay in the contest list while their detail is missing, so the dialog asks for
    // exactly that one and waits, although the duel could be shown at once.
    held = {kDuel};
    TDlgCsmCntManage dlg(*ctx, boxes, *this);
    dlg.show();
    dlg.ini_AllSelfOwnCnt();
    EXPECT_EQ(sent, QStringList{"detail " + kGroups});
    EXPECT_TRUE(dlg.isWaiting());
    EXPECT_EQ(dlg.Lbl_SfNoOwnCsmCt->text(), text("CAP_WAITMSG_DATAREQ"));
    // A detail of a contest not listed changes nothing.
    TKXZKCsmCntClrInfo other;
    other.zkcsmct_seqid = "9~csm";
    dlg.rec_OneCsmCntClrInfo(&other);
    EXPECT_TRUE(dlg.isWaiting());
    // The detail counts as held before the dialog is told, since the dialog looks records up
    // through the host.
    held.insert(kGroups);
    dlg.rec_OneCsmCntClrInfo(&records.at(kGroups));
    EXPECT_FALSE(dlg.isWaiting());
    ASSERT_TRUE(dlg.get_NowSelCntObj());
    // The arrival was that of the groups, yet the duel is shown: what is selected is the first row
    // and not the contest whose detail came last.
    EXPECT_EQ(dlg.get_NowSelCntObj()->zkcnt_seqid, kDuel);
    EXPECT_EQ(dlg.shownPage(), 1);
    // Registration: pages 1 to 3 only.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(dlg.tsbtn_list[size_t(i)]->isEnabled(), i < 3) << i;

    // Deselecting leaves the pages disabled; deleting the shown contest
    // shows the first remaining one.
    dlg.LstVw_SfCmc->clearSelection();
    EXPECT_EQ(dlg.Lbl_SfNoOwnCsmCt->text(), text("ZKCSMCT_SELCTWMNG"));
    EXPECT_FALSE(dlg.PgCtrl_All->isEnabled());
    // Row 1 is the group contest, as the ids sort the list.
    dlg.LstVw_SfCmc->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(dlg.get_NowSelCntObj()->zkcnt_seqid, kGroups);
    // Only the dialog is told; the entry stays in the fixture's maps. The row count and the new
    // selection thus show what the dialog does with the message itself.
    dlg.dRec_OneCntDel(kGroups);
    EXPECT_EQ(dlg.LstVw_SfCmc->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.get_NowSelCntObj()->zkcnt_seqid, kDuel);
}

TEST_F(ManageDialog, StageOperationsAreCheckedSentAndAnswered) {
    auto dlg = open(kDuel);
    shoot(*dlg, "userContestManage_basic");
    // The help button stands on the page, on in registration.
    ASSERT_TRUE(dlg->SBtn_BsMng_IjtHelp);
    EXPECT_EQ(dlg->SBtn_BsMng_IjtHelp->Caption(), text("CAP_PTHELP"));
    EXPECT_TRUE(dlg->SBtn_BsMng_IjtHelp->isVisible());
    EXPECT_TRUE(dlg->SBtn_BsMng_IjtHelp->isEnabled());
    // The recorded line carries the operation number 2 for stopping the registration. Nothing
    // changes in the record yet, so the dialog can only wait until the answer below.
    press(dlg->SBtn_BsMng_RgsStop);
    EXPECT_EQ(sent.last(), QStringLiteral("ope %1 2").arg(kDuel));
    EXPECT_TRUE(dlg->isWaiting());
    // The contest area stores the new stage before it tells the dialog.
    bases[kDuel].zkcnt_stg_Isactive = false;
    records[kDuel].zkcsmct_stgisactive = false;
    // The dialog is told after both copies of the flag were cleared. Its buttons then follow the
    // paused state: stopping is off, continuing and starting the contest are on.
    dlg->dNtRec_CmC_Ope(kDuel);
    EXPECT_FALSE(dlg->isWaiting());
    EXPECT_TRUE(boxes.shown.contains(text("USGP_MNY_OPEOK")));
    EXPECT_FALSE(dlg->SBtn_BsMng_RgsStop->isEnabled());
    EXPECT_TRUE(dlg->SBtn_BsMng_RgsCntn->isEnabled());
    EXPECT_TRUE(dlg->SBtn_BsMng_CtStart->isEnabled());

    // A withdrawal the user does not confirm sends nothing.
    const qsizetype before = sent.size();
    // From here questions are refused. The withdrawal asks one, so its request must not appear in
    // the sent list.
    boxes.answer = 2;
    press(dlg->SBtn_BsMng_RvcCnt);
    EXPECT_EQ(sent.size(), before);
    EXPECT_TRUE(boxes.shown.contains(text("ZKCSMCT_MNG_SUREPRDL")));
    EXPECT_TRUE(dlg->SBtn_BsMng_RvcCnt->isEnabled());

    // An error answer shows its text and ends the wait.
    press(dlg->SBtn_BsMng_RgsCntn);
    // The answer is still 2 here, so continuing the registration has to go out without a question
    // the user could refuse.
    ASSERT_TRUE(dlg->isWaiting());
    dlg->dNtRec_CmC_OpeErr(17018);
    EXPECT_FALSE(dlg->isWaiting());
    EXPECT_FALSE(dlg->Lbl_SfNoOwnCsmCt->text().isEmpty());

    // The stage information goes out as typed.
    dlg->Memo_GmMng_VtbLst->setPlainText(QStringLiteral("第二轮周六开始"));
    press(dlg->SBtn_GmMng_UpStgIf);
    EXPECT_EQ(sent.last(), "stage " + kDuel + QStringLiteral(" 第二轮周六开始"));
}

TEST_F(ManageDialog, FundsAreCheckedBeforeAnythingIsSent) {
    auto dlg = open(kDuel);
    // Pages are counted from 1 here, while the array of page buttons counts from 0.
    dlg->sel_PageBtn(2);
    EXPECT_EQ(dlg->Edt_BsMng_SfIjt->text(), QStringLiteral("50,000"));
    EXPECT_EQ(dlg->LstVw_RwdPrew->topLevelItemCount(), 2);
    shoot(*dlg, "userContestManage_funds");
    const struct {
        const char* amount;
        bool sends;
        bool buttonAfter;
    } cases[] = {
        {"0", false, true},           // refused by the amount check
        {"1,000,000", false, false},  // more than the own copper: the buy box
        {"20,000", true, false},      // sent, waiting for the answer
    };
    // Each case compares counts taken just before it, so the growing lists need no clearing. The
    // first two send nothing and show one box each, and the third sends one line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // The second case leaves the button off, so each case starts by turning it on; otherwise
        // the state checked afterwards could be left over from the case before.
        dlg->SBtn_BsMng_Addivt->setEnabled(true);
        const qsizetype before = sent.size();
        const qsizetype boxesBefore = boxes.shown.size();
        dlg->Edt_BsMng_Addivt->setText(QString::fromLatin1(c.amount));
        // The send method is called directly, not through the button.
        dlg->dSnd_CmC_AddIvt();
        EXPECT_EQ(sent.size() - before, c.sends ? 1 : 0);
        EXPECT_EQ(dlg->SBtn_BsMng_Addivt->isEnabled(), c.buttonAfter);
        if (!c.sends) {
            EXPECT_EQ(boxes.shown.size(), boxesBefore + 1);
        }
    }
    // The grouping comma is gone: the text 20,000 goes out as 20000, with no side assigned.
    EXPECT_EQ(sent.last(), "add " + kDuel + " 20000 ");
    // The answer puts the amount back to 0 and frees the button that the send had locked.
    dlg->dRec_CmC_AddIvt(kDuel);
    EXPECT_EQ(dlg->Edt_BsMng_Addivt->text(), QStringLiteral("0"));
    EXPECT_TRUE(dlg->SBtn_BsMng_Addivt->isEnabled());

    // Investment terms: the permit box shows them; the chosen side or none.
    dlg->CkBx_BsMng_PmtIjtMny->click();
    EXPECT_TRUE(dlg->Pnl_BsMng_OthSdMny->isVisible());
    // Two sides and one entry for no side. The positions do not equal the side numbers: position 1
    // goes out as side 2, and the last entry, position 2, goes out as 0.
    ASSERT_EQ(dlg->Cbx_BsMng_AsgWin->count(), 3);
    const struct {
        int index;
        const char* assign;
    } terms[] = {{2, "0"}, {1, "2"}};
    for (const auto& t : terms) {
        dlg->Cbx_BsMng_AsgWin->setCurrentIndex(t.index);
        dlg->dSnd_CmC_UpdIvt();
        EXPECT_EQ(sent.last(), QStringLiteral("terms %1 %2 10000").arg(kDuel, QLatin1String(t.assign)));
        // Each send gets its answer before the next case, so the second one does not meet a
        // request still open.
        dlg->dRec_CmC_UpdIvtErr(0);
    }
    // A least investment below the rule's is refused.
    const qsizetype before = sent.size();
    // The value 5 is far below the 10000 that went out in the two cases above, and nothing may be
    // added to the sent list.
    dlg->Edt_BsMng_IJtMnyMin->setText(QStringLiteral("5"));
    dlg->dSnd_CmC_UpdIvt();
    EXPECT_EQ(sent.size(), before);
}

// A ladder contest that is over keeps the add button on; pressing it tells
// the contest is over and sends nothing.
TEST_F(ManageDialog, OwnMoneyIsNotAddedToALadderContestThatIsOver) {
    const QString ladder = QStringLiteral("4~csm~0~16~own~2026-12-15~23:00");
    TKXZKContestInfo& base = bases[ladder];
    // A copy of the duel moved to kind 16 and stage 99. The stage is set in the base entry and in
    // the detail, like the kind and the id, so that the two describe the same contest.
    base = bases[kDuel];
    base.zkcnt_seqid = ladder;
    base.zkcnt_type = 16;
    base.zkcnt_nowstage = 99;
    TKXZKCsmCntClrInfo& rec = records[ladder];
    rec = records[kDuel];
    rec.zkcsmct_seqid = ladder;
    rec.zkcsmct_cttype = 16;
    rec.zkcsmct_nowstage = 99;
    held.insert(ladder);
    auto dlg = open(ladder);
    dlg->sel_PageBtn(2);
    ASSERT_TRUE(dlg->SBtn_BsMng_Addivt->isEnabled());
    // The amount could be paid from the own copper, so the refusal can only come from the stage of
    // the contest.
    dlg->Edt_BsMng_Addivt->setText(QStringLiteral("20,000"));
    const qsizetype before = sent.size();
    boxes.shown.clear();
    press(dlg->SBtn_BsMng_Addivt);
    EXPECT_EQ(sent.size(), before);
    // Compared as a whole list that was cleared before the press: exactly one box came up, and no
    // buy box or amount error beside it.
    EXPECT_EQ(boxes.shown, QStringList{lang.text(QStringLiteral("ZKCSMCT_MSG_SLCTOV"))});
    EXPECT_FALSE(dlg->SBtn_BsMng_Addivt->isEnabled());
}

TEST_F(ManageDialog, TheRegistrationListRemovesOnlyWhileRegistrationPauses) {
    auto dlg = open(kDuel);
    dlg->sel_PageBtn(3);
    ASSERT_EQ(dlg->LstVw_RgsMng_OriUsLst->topLevelItemCount(), 7);
    EXPECT_EQ(dlg->Lbl_SfNoOwnCsmCt->text(), text("ZKCSMCT_MSG_OPERGSNT"));
    // Open registration: nothing moves.
    dlg->LstVw_RgsMng_OriUsLst->topLevelItem(0)->setSelected(true);
    // The selected entrant must stay where he is while registration runs, which shows as an empty
    // removal list.
    dlg->doRgsUsLst_MvOut();
    EXPECT_EQ(dlg->LstVw_RgsMng_RmvUsLst->topLevelItemCount(), 0);

    bases[kDuel].zkcnt_stg_Isactive = false;
    records[kDuel].zkcsmct_stgisactive = false;
    // Changing the records does not reach the dialog by itself; the refresh makes it read them
    // again, and it keeps the page.
    dlg->doRefresh_SelCnt();
    EXPECT_EQ(dlg->shownPage(), 3);
    // Position 1 chooses side 2, whose only entrants are u08 and u09.
    dlg->Cbx_RgsMng_RmUsLst->setCurrentIndex(1);
    ASSERT_EQ(dlg->LstVw_RgsMng_OriUsLst->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // Row 0 both times, because a moved entrant leaves the list and the next one takes his
        // row: first u08, then u09.
        dlg->LstVw_RgsMng_OriUsLst->topLevelItem(0)->setSelected(true);
        dlg->doRgsUsLst_MvOut();
    }
    EXPECT_TRUE(dlg->SBtn_RgsMng_RmUs->isEnabled());
    // Back and out again: the removal list keeps both.
    dlg->LstVw_RgsMng_RmvUsLst->topLevelItem(0)->setSelected(true);
    // The removal list holds u08, u09. Row 0, u08, goes back and is then moved out again behind
    // u09, so the list ends as u09, u08, and the request below names them in that order.
    dlg->doRgsUsLst_MvIn();
    dlg->LstVw_RgsMng_OriUsLst->topLevelItem(0)->setSelected(true);
    dlg->doRgsUsLst_MvOut();
    shoot(*dlg, "userContestManage_registration");
    press(dlg->SBtn_RgsMng_RmUs);
    EXPECT_EQ(sent.last(), "remove " + kDuel + " u09,u08");
    // The answer: the area removed them from the record.
    records[kDuel].zkcsmct_usermap.erase("u08");
    // The entrants leave the record before the answer is told. Side 2 is still chosen, so both
    // lists come out empty.
    records[kDuel].zkcsmct_usermap.erase("u09");
    dlg->dRec_CmC_RgsUsUpd(kDuel);
    EXPECT_EQ(dlg->Lbl_SfNoOwnCsmCt->text(), text("USGP_MNY_OPEOK"));
    EXPECT_EQ(dlg->LstVw_RgsMng_OriUsLst->topLevelItemCount(), 0);
    EXPECT_EQ(dlg->LstVw_RgsMng_RmvUsLst->topLevelItemCount(), 0);
    // Moving the only entrant back disables the removal.
    dlg->Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
    dlg->LstVw_RgsMng_OriUsLst->topLevelItem(0)->setSelected(true);
    dlg->doRgsUsLst_MvOut();
    dlg->LstVw_RgsMng_RmvUsLst->topLevelItem(0)->setSelected(true);
    dlg->doRgsUsLst_MvIn();
    // The button follows the content of the removal list: it goes off again once the last entrant
    // has been taken back.
    EXPECT_FALSE(dlg->SBtn_RgsMng_RmUs->isEnabled());
}

TEST_F(ManageDialog, GameOperationsTakeTheCheckedPairings) {
    auto dlg = open(kGroups);
    // In play every page of kind 14 but the registration list is open.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(dlg->tsbtn_list[size_t(i)]->isEnabled(), i != 2) << i;
    // Index 4 is the button of page 5, since the array counts from 0 and the pages from 1.
    press(dlg->tsbtn_list[4]);
    EXPECT_EQ(dlg->shownPage(), 5);
    QTreeWidget* games = dlg->LstVw_GmMng_VtbLst;
    ASSERT_EQ(games->topLevelItemCount(), 5);
    // Sorted by status.
    EXPECT_EQ(games->topLevelItem(0)->text(2), QStringLiteral("棋友g1"));
    // The fourth pairing of the record has status 5, the highest, so the sort puts it in the last
    // row.
    EXPECT_EQ(games->topLevelItem(4)->text(4), records[kGroups].zkcsmct_nowvtlist[3].get_gmStusShowString());
    // Offline players are pale, a player in another game red.
    EXPECT_EQ(games->topLevelItem(1)->foreground(3).color(), QColor(128, 128, 128));  // g6 offline
    EXPECT_EQ(games->topLevelItem(1)->foreground(2).color(), QColor(255, 0, 0));      // g2 playing
    EXPECT_TRUE(games->topLevelItem(1)->font(2).bold());
    // A click on a row checks it, and a row that may not be checked stays clear.
    const QRect first = games->visualItemRect(games->topLevelItem(0));
    // The point lies 100 pixels into the row, past the check box, so it is the dialog's reaction
    // to a click on the row that is tested and not the box's own toggling.
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, QPoint(first.left() + 100, first.center().y()));
    EXPECT_EQ(games->topLevelItem(0)->checkState(0), Qt::Checked);
    const QRect over = games->visualItemRect(games->topLevelItem(4));
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, QPoint(over.left() + 100, over.center().y()));
    EXPECT_EQ(games->topLevelItem(4)->checkState(0), Qt::Unchecked);
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, QPoint(first.left() + 100, first.center().y()));
    EXPECT_EQ(games->topLevelItem(0)->checkState(0), Qt::Unchecked);
    dlg->ChkBx_GmVtSelAll->click();
    EXPECT_EQ(checkedRows(games), 3);  // statuses 4 and 5 stay unchecked
    // Setting the state in code passes by the mouse handling and the select-all box. The count
    // stays at 3 only if the dialog takes the check back from a row with status 5.
    games->topLevelItem(4)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(checkedRows(games), 3);
    shoot(*dlg, "userContestManage_games");

    // The cast is made to a reference, so it throws if the button opened any other kind of window.
    // Ending the note window with 1 stores the typed text, and the value returned is what the
    // management dialog gets as its result.
    modal = [](QDialog& d) {
        auto& note = dynamic_cast<TDlgMsgNtInput&>(d);
        note.Memo_Msg->setPlainText(QStringLiteral("请准时到场"));
        shoot(d, "userContestManage_roomNote");
        note.done(1);
        return 1;
    };
    press(dlg->SBtn_GmMng_CrtGmRm);
    // Three rows were checked, with statuses 0, 1 and 3. Opening rooms takes the first two, which
    // are the pairings ending in 1 and 5, and leaves out the one with status 3 without a refusal.
    // The 1 after the operation number is the note window's automatic-start box.
    EXPECT_EQ(sent.last(), QStringLiteral("games %1 4 1 请准时到场 %1~1,%1~5").arg(kGroups));
    // The answer ends the wait and clears the checks, so the next step starts from an empty
    // choice.
    dlg->dRec_CmC_VtbOpe(kGroups, true);
    EXPECT_FALSE(dlg->isWaiting());
    EXPECT_EQ(checkedRows(games), 0);

    // Withdrawing stops at a checked pairing without an open room.
    games->topLevelItem(0)->setCheckState(0, Qt::Checked);  // status 0
    // Row 2 is the pairing g3 against g4. Together with row 0 it makes a mixed choice: one pairing
    // with an open room and one without.
    games->topLevelItem(2)->setCheckState(0, Qt::Checked);  // status 3
    qsizetype before = sent.size();
    press(dlg->SBtn_GmMng_RvkGmRm);
    // One unfit pairing stops the whole withdrawal; the fit one is not sent alone. The checks
    // stay, and the ready operation below uses the same two rows.
    EXPECT_EQ(sent.size(), before);
    EXPECT_EQ(boxes.shown.last(), text("ZKCNT_VTBOPE_SENOTACQ"));

    // Ready with an offline player asks first; refused, nothing is sent.
    online.erase("g4");
    boxes.answer = 2;
    press(dlg->SBtn_GmMng_GmReady);
    EXPECT_EQ(sent.size(), before);
    EXPECT_TRUE(boxes.shown.last().contains(QStringLiteral("【棋友g4】"))) << boxes.shown.last().toStdString();
    boxes.answer = 1;
    press(dlg->SBtn_GmMng_GmReady);
    // After agreement both checked pairings go out, the one with the offline player included.
    // Operation 6 carries no note and no automatic start, hence the 0 and the two blanks.
    EXPECT_EQ(sent.last(), QStringLiteral("games %1 6 0  %1~1,%1~2").arg(kGroups));

    // The scores, history and pairing pages.
    dlg->dRec_CmC_VtbOpeErr(0);
    dlg->sel_PageBtn(6);
    EXPECT_EQ(dlg->LstVw_UsScr->model()->rowCount(), 6);
    dlg->Cbx_UsScr_UsLst->setCurrentIndex(2);
    // The third entry of the choice narrows the six entrants to one group of two.
    EXPECT_EQ(dlg->LstVw_UsScr->model()->rowCount(), 2);
    shoot(*dlg, "userContestManage_scores");
    dlg->sel_PageBtn(7);
    EXPECT_EQ(dlg->LstVw_VtbIf_His->model()->rowCount(), 1);
    shoot(*dlg, "userContestManage_history");
    dlg->sel_PageBtn(4);
    EXPECT_EQ(dlg->LstVw_VtbIf_OpeRst->model()->rowCount(), 5);
    shoot(*dlg, "userContestManage_pairing");
    // A new round replaces the pairings the lists show: they follow it.
    TKXZKCsmCntClrInfo& g = records[kGroups];
    // The order is needed: the current pairings are copied to the history before they are
    // replaced, which gives 1 + 5 = 6 rows there and one row in the pairing list.
    g.zkcsmct_hisvtlist.insert(g.zkcsmct_hisvtlist.end(), g.zkcsmct_nowvtlist.begin(), g.zkcsmct_nowvtlist.end());
    g.zkcsmct_nowvtlist = {pairing(kGroups + "~6", "g1", "g3", 0)};
    dlg->dRec_CmC_NextRound(kGroups);
    EXPECT_EQ(dlg->LstVw_VtbIf_OpeRst->model()->rowCount(), 1);
    EXPECT_EQ(dlg->LstVw_VtbIf_His->model()->rowCount(), 6);
    // The game list belongs to a page that is not showing at this moment and still has to follow
    // the new round.
    EXPECT_EQ(dlg->LstVw_GmMng_VtbLst->topLevelItemCount(), 1);
    // Refresh keeps the page the user was on.
    dlg->sel_PageBtn(7);
    dlg->doRefresh_SelCnt();
    EXPECT_EQ(dlg->shownPage(), 7);
}

// The time window offers 900 seconds, 30 seconds and 3 periods whatever the contest has now.
// Accepting this against a rule of 900 and 30 changes nothing and gives the box; against 600 and
// 60 it is a change and is sent. Both cases thus use the same click.
TEST_F(ManageDialog, TheTimeRuleIsSentOnlyWhenItChanges) {
    auto dlg = open(kGroups);
    press(dlg->tsbtn_list[4]);
    const struct {
        qint32 all, snd;
        const char* expected;  // empty: the "unchanged" box
    } cases[] = {{900, 30, ""}, {600, 60, "time %1 900 0 30 3"}};
    for (const auto& c : cases) {
        // Changed while the management dialog is open. The rule is read from the record when the
        // button is pressed, so no refresh is needed.
        records[kGroups].zkcsmct_tmrule.tm_all = c.all;
        records[kGroups].zkcsmct_tmrule.tm_scnd = c.snd;
        modal = [](QDialog& d) {
            auto& tm = dynamic_cast<TDlgCsmCtGmTmOpe&>(d);
            shoot(d, "userContestManage_gameTime");
            tm.Btn_OkClick();
            return 1;
        };
        const qsizetype before = sent.size();
        press(dlg->SBtn_GmTmUpd);
        if (*c.expected) {
            EXPECT_EQ(sent.last(), QString::fromLatin1(c.expected).arg(kGroups));
            // The second case has to be answered so that the wait it began ends.
            dlg->dRec_CmC_GmTmUpd(kGroups);
            EXPECT_FALSE(dlg->isWaiting());
        } else {
            EXPECT_EQ(sent.size(), before);
            EXPECT_EQ(boxes.shown.last(), text("ZKCSMCT_MSG_TMEQORI"));
        }
    }
}

TEST(GameTimeDialog, ShowsTheCurrentRuleAndOffersTheDefaults) {
    platform::MapLanguageTexts lang;
    testsupport::loadLanguageList(lang);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    const TKXZKCsmCntDftTmSet tm(lang);
    // The first fields are the rule the contest has, the ori texts are how it is shown, and the ok
    // fields are what the window holds after OK. Game 0 has byo-yomi seconds and periods. Game 1
    // has a step per move, so its second label shows the step, here 7 seconds formatted by the
    // general time function, and the period choice is hidden.
    const struct {
        qint32 game, all, step, snd, count;
        QString oriAll, oriSnd;
        bool periods;
        qint32 okAll, okStep, okSnd, okCount;
    } cases[] = {
        {0, 600, 0, 30, 3, tm.csmtm_all_str[3], tm.csmtm_snd_str[3], true, 900, 0, 30, 3},
        {1, 1200, 7, 0, 0, tm.csmtm_all_str[5], TKXGoUtils::get_TimeShowStr(lang, 7), false, 900, 3, 0, 0},
    };
    for (const auto& c : cases) {
        TDlgCsmCtGmTmOpe dlg(ctx);
        dlg.ini_GmTmRule(c.game, c.all, c.step, c.snd, c.count);
        dlg.show();
        EXPECT_EQ(dlg.Lbl_OriTmAll->text(), c.oriAll);
        EXPECT_EQ(dlg.Lbl_OriTmSnd->text(), c.oriSnd);
        EXPECT_EQ(dlg.Cbx_TmSct->isVisible(), c.periods);
        // Position 4 is preselected although the contest has 600 or 1200 now; it is the entry that
        // gives 900 on OK.
        EXPECT_EQ(dlg.Cbx_TmAll->currentIndex(), 4);
        if (c.game == 1) ManageDialog::shoot(dlg, "userContestManage_gameTimeChess");
        dlg.Btn_OkClick();
        EXPECT_EQ(dlg.result(), 1);
        // These fields hold the old rule before OK and the chosen one afterwards, so OK overwrites
        // what the window was filled with.
        EXPECT_EQ(dlg.gm_oritmall, c.okAll);
        EXPECT_EQ(dlg.gm_oritmstp, c.okStep);
        EXPECT_EQ(dlg.gm_oritmsnd, c.okSnd);
        EXPECT_EQ(dlg.gm_oritmsct, c.okCount);
    }
}

TEST(RoomNoteDialog, TakesAtMostTheGivenLengthAndBlankLinesGiveNoNote) {
    platform::MapLanguageTexts lang;
    testsupport::loadLanguageList(lang);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    TDlgMsgNtInput dlg(ctx);
    // The limit of 30 has to cut typed input: 40 key presses leave 30 letters, and the rest is
    // dropped without ending the dialog.
    dlg.setNoteMsg(30, lang.text(QStringLiteral("ZKCSMCT_MSG_CRTRMNT")));
    dlg.show();
    EXPECT_TRUE(dlg.ChkBox_SysAutoGm->isChecked());
    dlg.Memo_Msg->setFocus();
    QTest::keyClicks(dlg.Memo_Msg, QString(40, QLatin1Char('a')));
    EXPECT_EQ(dlg.Memo_Msg->toPlainText().size(), 30);
    dlg.done(1);
    EXPECT_EQ(dlg.msg_note, QString(30, QLatin1Char('a')));
    // The note field still holds the 30 letters from the first ending, so an empty note proves
    // that it was replaced and that blanks and line breaks alone count as nothing.
    dlg.Memo_Msg->setPlainText(QStringLiteral("  \n   \n"));
    dlg.done(2);
    EXPECT_TRUE(dlg.msg_note.isEmpty());
    EXPECT_EQ(dlg.result(), 2);
}

TEST_F(ManageDialog, EntrantsMoveBetweenSidesByHandOrBalanced) {
    // The factory picks the window by the contest kind, and the cast that follows checks that kind
    // 12 gives the two-side one. The window sends through the function passed in, which ends in
    // the fixture's list.
    std::unique_ptr<TDlgCmRgsUsOpe> two =
        newCmRgsUsOpe(12, *ctx, boxes, env(), [this](const QString& id, qint32 a, qint32 b, const QStringList& ids) {
            return sendMoveEntrants(id, a, b, ids);
        });
    auto* db = dynamic_cast<TDlgCmRgsUsOpeDb*>(two.get());
    ASSERT_TRUE(db);
    db->show();
    db->ini_AllData(&records[kDuel]);
    // Sides of 7 and 2: the balance moves the last two of side 1.
    EXPECT_TRUE(db->SBtn_SysMove->isEnabled());
    EXPECT_EQ(db->Lbl_DstName->text(), QStringLiteral("【 蓝方 】"));
    shoot(*db, "userContestManage_moveSides");
    press(db->SBtn_SysMove);
    // Nine entrants balance to 5 and 4, so two have to move. They are taken from the end of the
    // larger side, u07 before u06.
    EXPECT_EQ(sent.last(), "move " + kDuel + " 1 2 u07,u06");
    EXPECT_EQ(db->result(), 1);

    // By hand from side 2: source 2, destination 1.
    std::unique_ptr<TDlgCmRgsUsOpe> again =
        newCmRgsUsOpe(12, *ctx, boxes, env(), [this](const QString& id, qint32 a, qint32 b, const QStringList& ids) {
            return sendMoveEntrants(id, a, b, ids);
        });
    again->show();
    // The fixture only noted the first move and did not carry it out, so this window starts again
    // from sides of 7 and 2.
    again->ini_AllData(&records[kDuel]);
    again->Cbx_RgsMng_RmUsLst->setCurrentIndex(1);
    EXPECT_FALSE(again->SBtn_Move->isEnabled());
    again->LstVw_RgsMng_OriUsLst->topLevelItem(0)->setSelected(true);
    again->doRgsUsLst_MvOut();
    EXPECT_EQ(again->Lbl_SumNt_A->text(), text("CAP_BETTOTAL") + QStringLiteral(" : 2"));
    press(again->SBtn_Move);
    EXPECT_EQ(sent.last(), "move " + kDuel + " 2 1 u08");

    // Groups: group 3 as source offers groups 1 and 2; position 1 is group 2.
    std::unique_ptr<TDlgCmRgsUsOpe> made =
        newCmRgsUsOpe(14, *ctx, boxes, env(), [this](const QString& id, qint32 a, qint32 b, const QStringList& ids) {
            return sendMoveEntrants(id, a, b, ids);
        });
    auto* gpg = dynamic_cast<TDlgCmRgsUsOpeGpg*>(made.get());
    ASSERT_TRUE(gpg);
    gpg->show();
    gpg->ini_AllData(&records[kGroups]);
    // The source group is left out of the destination choice, so a position there is not a group
    // number. With group 3 as source positions 0 and 1 happen to mean groups 1 and 2.
    gpg->Cbx_RgsMng_RmUsLst->setCurrentIndex(2);
    ASSERT_EQ(gpg->Cbx_RgsMng_Dst->count(), 2);
    gpg->LstVw_RgsMng_OriUsLst->topLevelItem(0)->setSelected(true);
    gpg->doRgsUsLst_MvOut();
    EXPECT_TRUE(gpg->SBtn_Move->isEnabled());
    // A new destination returns the chosen entrants.
    gpg->Cbx_RgsMng_Dst->setCurrentIndex(1);
    // The chosen entrants belonged to a move to the old destination, so the removal list is
    // emptied and the move button goes off until someone is chosen again.
    EXPECT_EQ(gpg->LstVw_RgsMng_RmvUsLst->topLevelItemCount(), 0);
    EXPECT_FALSE(gpg->SBtn_Move->isEnabled());
    gpg->LstVw_RgsMng_OriUsLst->topLevelItem(0)->setSelected(true);
    gpg->doRgsUsLst_MvOut();
    shoot(*gpg, "userContestManage_moveGroups");
    press(gpg->SBtn_Move);
    // Group 3 holds g3 and g6. Row 0 is g3 both before and after he was returned, and position 1
    // goes out as group 2.
    EXPECT_EQ(sent.last(), "move " + kGroups + " 3 2 g3");
}

TEST_F(ManageDialog, TheGroupLimitsAreCheckedBeforeTheValidationIsSent) {
    TKXZKCsmCntEnv e = env();
    // Only the groups 10 and 20 have names. An empty name is how an unknown group number shows, so
    // 30 is refused.
    e.groupName = [](qint32 id) {
        return id == 10 ? QStringLiteral("东城棋友会") : id == 20 ? QStringLiteral("西城棋友会") : QString();
    };
    // Reading the list with value() gives 0 for an entry that is not there, so a list that came
    // too short shows in the text and does not read past its end.
    const auto sendTo = [this](const QString& id, qint32 mark, const QList<qint32>& groups) {
        return note(QStringLiteral("validate %1 %2 %3 %4").arg(id).arg(mark).arg(groups.value(0)).arg(groups.value(1)));
    };
    // The mark sent is 1 if the contest is already validated that way (vdst 1) or the validation
    // option is chosen, and 0 otherwise. Equal groups are allowed with mark 0 and refused with
    // mark 1. In the second row the blank after 10 is ignored, as the error names 30. In the last
    // row the current limits are unknown, so 10 and 20 count as a change and go out.
    const struct {
        qint32 vdst;
        bool known;  // the current limits 10 and 20 are known
        const char* id1;
        const char* id2;
        bool validation;   // the change also counts for the validation
        const char* sent;  // empty: nothing sent
        const char* box;   // the box shown, or empty
    } cases[] = {
        {0, true, "10", "20", false, "", "MSG_OP_EQNOCHG"},
        {0, true, "10 ", "30", false, "", "ZKCSMCT_MNG_GPIDERR"},
        {0, true, "20", "10", false, "validate %1 0 20 10", ""},
        {0, true, "10", "10", false, "validate %1 0 10 10", ""},
        {0, true, "10", "10", true, "", "ZKCSMCT_MNG_VDGPEQ"},
        {2, true, "20", "10", true, "validate %1 1 20 10", ""},
        {1, true, "10", "10", false, "", "ZKCSMCT_MNG_VDGPEQ"},
        {1, true, "20", "10", false, "validate %1 1 20 10", ""},
        {0, false, "10", "20", false, "validate %1 0 10 20", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vdst << " " << c.id1 << "/" << c.id2 << " " << c.validation);
        TDlgCsmCtMngUpdRgsLmt dlg(*ctx, boxes, e, sendTo);
        dlg.show();
        // The long form passes the current group names and numbers, which the unchanged check
        // needs; the short form leaves them unknown.
        if (c.known)
            dlg.ini_Data(c.vdst, kDuel, QStringLiteral("城市团体赛"), QStringLiteral("东城"), QStringLiteral("西城"),
                         QStringLiteral("东城棋友会"), QStringLiteral("西城棋友会"), 10, 20);
        else
            dlg.ini_Data(c.vdst, kDuel, QStringLiteral("城市团体赛"), QStringLiteral("东城"), QStringLiteral("西城"));
        // With vdst 1 there is nothing left to switch to, so the option is off, but the mark still
        // goes out as 1.
        EXPECT_EQ(dlg.RBtn_UpdRgVd->isEnabled(), c.vdst != 1);
        dlg.LbEdt_GpID1->setText(QString::fromLatin1(c.id1));
        dlg.LbEdt_GpID2->setText(QString::fromLatin1(c.id2));
        if (c.validation) dlg.RBtn_UpdRgVd->setChecked(true);
        if (c.vdst == 0 && !c.known) shoot(dlg, "userContestManage_groupLimits");
        const qsizetype before = sent.size();
        const qsizetype boxesBefore = boxes.shown.size();
        press(dlg.SBtn_Ok);
        if (*c.sent) {
            ASSERT_EQ(sent.size(), before + 1);
            EXPECT_EQ(sent.last(), QString::fromLatin1(c.sent).arg(kDuel));
            EXPECT_EQ(dlg.result(), 1);
        } else {
            EXPECT_EQ(sent.size(), before);
            ASSERT_EQ(boxes.shown.size(), boxesBefore + 1);
            // Wrapped in a string_view to compare the letters, since comparing the two char
            // pointers would compare addresses. This text alone has a place to fill, with the
            // number of the unknown group.
            const QString expected = std::string_view(c.box) == "ZKCSMCT_MNG_GPIDERR"
                                         ? env().fill("ZKCSMCT_MNG_GPIDERR", {QStringLiteral("30")})
                                         : text(c.box);
            EXPECT_EQ(boxes.shown.last(), expected);
        }
    }
    // Not filled: nothing is sent and the dialog closes.
    TDlgCsmCtMngUpdRgsLmt empty(*ctx, boxes, e, sendTo);
    // Shown without any data call. OK then tells that the data is lost and closes with 2 instead
    // of sending empty limits.
    empty.show();
    const qsizetype before = sent.size();
    press(empty.SBtn_Ok);
    EXPECT_EQ(sent.size(), before);
    EXPECT_EQ(empty.result(), 2);
    EXPECT_EQ(boxes.shown.last(), text("USGP_CNT_SCRDATALOSE"));
}

TEST_F(ManageDialog, ExportsWriteTheListsAndAskBeforeReplacing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto dlg = open(kGroups);
    QString proposedName;
    QString path;
    // Captures by reference, so changing the path in the loop is enough to lead the next export to
    // another file, and the last proposed name can be read afterwards.
    dlg->setFileChooser([&](bool, const QString&, const QString&, const QString&, const QString& proposed) {
        proposedName = proposed;
        return path;
    });
    // The export numbers are 1 for the entrants, 2 for the scores, 3 for the current pairings and
    // 4 for the history. The expected words differ by source: the first two lists use the nicks of
    // the entrant map, the other two those of the pairings.
    const struct {
        qint32 ope;
        bool book;
        const char* file;
        const char* inside;  // text files: a line the file holds
    } cases[] = {
        {1, false, "registered.txt", "队员g1"}, {2, false, "scores.txt", "队员g2"}, {3, false, "now.txt", "棋友g3"},
        {4, false, "history.txt", "棋友g4"},    {2, true, "scores.xlsx", ""},       {4, true, "history.xlsx", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        path = dir.filePath(QString::fromLatin1(c.file));
        dlg->doDtOut(c.ope, c.book);
        EXPECT_EQ(boxes.shown.last(), text("MSG_OPE_OK"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (*c.inside) {
            EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QString::fromUtf8(c.inside)));
        }
    }
    // Left by the last case, the history as a workbook. The proposal is the contest name and the
    // list's title, without a suffix.
    EXPECT_EQ(proposedName, QStringLiteral("『 三方车轮赛 』 ") + text("ZKCSMCT_VTBINFO_HIS"));
    // An existing file the user does not want replaced stays as it was.
    path = dir.filePath(QStringLiteral("scores.txt"));
    {
        // The inner block closes the file, so its content is on disk before the export looks at
        // it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("kept");
    }
    boxes.answer = 2;
    dlg->doDtOut(2, false);
    EXPECT_EQ(boxes.shown.last(), text("DTT_MSG_FRPSE"));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    // Nothing to export.
    records[kGroups].zkcsmct_hisvtlist.clear();
    // Without the refresh the dialog would still show the old history. The path now names an
    // existing file and questions are refused, so the last box also shows that the empty list is
    // noticed without that question being what ends the export.
    dlg->doRefresh_SelCnt();
    dlg->doDtOut(4, false);
    EXPECT_EQ(boxes.shown.last(), text("DTT_MSG_NODTT"));
}

// A contest name holding characters no file name may hold proposes a file
// in the export folder, not in a folder of the name; the file keeps the name.
TEST_F(ManageDialog, TheProposedExportNameNamesNoFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Set before the dialog opens, and in the detail record only. The slash and the colon both
    // have to become an underscore in the proposed name.
    records[kGroups].zkcsmct_name = QStringLiteral("春/秋:杯");
    auto dlg = open(kGroups);
    QString proposedName;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    dlg->setFileChooser([&](bool, const QString&, const QString&, const QString&, const QString& proposed) {
        proposedName = proposed;
        return path;
    });
    dlg->doDtOut(4, false);
    EXPECT_EQ(boxes.shown.last(), text("MSG_OPE_OK"));
    EXPECT_EQ(proposedName, QStringLiteral("『 春_秋_杯 』 ") + text("ZKCSMCT_VTBINFO_HIS"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The list as it shows: no title, its header line first, the file
    // ending in one more CR LF.
    const QByteArray bytes = f.readAll();
    // The text file starts with the three-byte UTF-8 mark, which is cut off before the text is
    // compared, as it would otherwise stand before the first caption.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString written = QString::fromUtf8(bytes.mid(3));
    EXPECT_FALSE(written.contains(QStringLiteral("春/秋:杯")));
    const QAbstractItemModel& list = *dlg->LstVw_VtbIf_His->model();
    QStringList captions;
    for (int c = 0; c < list.columnCount(); ++c) captions << list.headerData(c, Qt::Horizontal).toString();
    // The captions are read from the list's own model, so the header line is checked against what
    // the page shows: joined by tabs and ended by CR LF.
    EXPECT_TRUE(written.startsWith(captions.join(u'\t') + QStringLiteral("\r\n"))) << written.toStdString();
    EXPECT_TRUE(written.endsWith(QStringLiteral("\r\n\r\n")));
}

TEST_F(ManageDialog, TheChallengeTableSeatsEntrantsAndSendsItsPairings) {
    const QString id = kChallenge;
    TKXZKContestInfo& base = bases[id];
    // Five entrants need three tables of two seats, so one seat can never be filled.
    TKXZKCsmCntClrInfo& rec = challenge(5);
    std::vector<std::vector<QStringList>> tables;
    // Checks the mark and keeps the names of each list. The first list holds the first seats of
    // the tables and the second list the second seats, both in table order.
    const auto sendTo = [&](const QString&, qint32 mark, const std::vector<TDbListStrPkg>& pkgs) {
        EXPECT_EQ(mark, 1);
        std::vector<QStringList> t;
        for (const TDbListStrPkg& p : pkgs) t.push_back(p.str_list);
        tables.push_back(t);
        return true;
    };
    TDlgCsmVtbMngPrt dlg(*ctx, boxes, env(), sendTo);
    dlg.show();
    dlg.ini_RgsUsListInfo(&base, &rec);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // With no seat filled there is nothing to write, so no file may appear and the notice is
    // shown.
    EXPECT_TRUE(exported(dlg, dir, false).isEmpty());
    EXPECT_EQ(boxes.shown.last(), text("DTT_MSG_NODTT"));
    ASSERT_EQ(dlg.LstVw_NewSet->topLevelItemCount(), 3);
    ASSERT_EQ(dlg.LstVw_OriSet->topLevelItemCount(), 5);
    EXPECT_TRUE(dlg.Btn_Ok->isVisible());
    // The value is made of two bits, 1 for a free first seat and 2 for a free second seat. An
    // empty table gives 3; after the first seat is filled it is 2 and the button for that seat
    // goes off.
    EXPECT_EQ(dlg.Can_MvNewSet(), 3);
    // Filling one seat keeps the table; filling both moves to the next one.
    press(dlg.SBtn_TnRgt_A);
    EXPECT_EQ(dlg.LstVw_NewSet->currentItem()->text(1), QStringLiteral("1"));
    EXPECT_EQ(dlg.Can_MvNewSet(), 2);
    EXPECT_FALSE(dlg.SBtn_TnRgt_A->isEnabled());
    press(dlg.SBtn_TnRgt_B);
    EXPECT_EQ(dlg.LstVw_NewSet->currentItem()->text(1), QStringLiteral("2"));
    // Table 2: only the second seat.
    press(dlg.SBtn_TnRgt_B);
    // The table stays selected because its first seat is still empty. So far p1 and p2 sit at
    // table 1 and p3 on the second seat of table 2, which leaves p4 and p5.
    EXPECT_EQ(dlg.LstVw_NewSet->currentItem()->text(1), QStringLiteral("2"));
    EXPECT_EQ(dlg.LstVw_OriSet->topLevelItemCount(), 2);
    shoot(dlg, "userContestManage_challengeTable");
    const QString written = exported(dlg, dir, false);
    // An empty seat is written as the bracketed word for none, so that the second player stays in
    // his own column.
    EXPECT_TRUE(written.contains(QStringLiteral("2\t【") + text("CAP_MSIMGNONE") + QStringLiteral("】\t棋友p3")))
        << written.toStdString();
    // Entrants left unplaced: asked first; refused, nothing is sent.
    boxes.answer = 2;
    press(dlg.Btn_Ok);
    EXPECT_TRUE(tables.empty());
    EXPECT_EQ(boxes.shown.last(), env().fill("ZKGM_VT_USNGMNT", {QStringLiteral("棋友p4 , 棋友p5")}));
    boxes.answer = 1;
    press(dlg.Btn_Ok);
    ASSERT_EQ(tables.size(), 1u);
    // The empty third table is left out; table 2 has no first entrant.
    EXPECT_EQ(tables[0], (std::vector<QStringList>{{"p1", ""}, {"p2", "p3"}}));
    EXPECT_EQ(dlg.result(), 1);

    // The stored arrangement is shown again; unchanged it is not sent.
    rec.zkcsmct_usgmvtlist.resize(2);
    rec.zkcsmct_usgmvtlist[0].str_list = QStringList{"p1", ""};
    rec.zkcsmct_usgmvtlist[1].str_list = QStringList{"p2", "p3"};
    // A pairing with status 0 has not started, so the arrangement may still be edited.
    rec.zkcsmct_nowvtlist = {pairing(id + "~1", "p1", "p2", 0)};
    TDlgCsmVtbMngPrt again(*ctx, boxes, env(), sendTo);
    again.show();
    again.ini_RgsUsListInfo(&base, &rec);
    EXPECT_EQ(again.LstVw_OriSet->topLevelItemCount(), 2);
    EXPECT_EQ(again.LstVw_NewSet->topLevelItem(1)->text(3), QStringLiteral("棋友p3"));
    // The window was filled from the same lists it would send, so it shows the unchanged notice,
    // and the count of sent tables stays at 1.
    press(again.Btn_Ok);
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_EQ(boxes.shown.last(), text("MSG_OP_EQNOCHG"));

    // A game under way: view only.
    rec.zkcsmct_nowvtlist[0].usvt_gmstus = 5;
    // One pairing with status 5 is enough to lock the whole window: the OK button is hidden, the
    // list is off and no seat can be emptied.
    TDlgCsmVtbMngPrt view(*ctx, boxes, env(), sendTo);
    view.show();
    view.ini_RgsUsListInfo(&base, &rec);
    EXPECT_FALSE(view.Btn_Ok->isVisible());
    EXPECT_FALSE(view.LstVw_NewSet->isEnabled());
    EXPECT_EQ(view.Can_MvSetToOri(), 0);

    // The management dialog opens the table from its pairing page.
    rec.zkcsmct_nowvtlist.clear();
    rec.zkcsmct_usgmvtlist.clear();
    auto mng = open(id);
    mng->sel_PageBtn(4);
    // Does what the user would: places p1 and p2 at table 1 and sends. Returning the window's own
    // result lets the management dialog see whether the sending was done.
    modal = [](QDialog& d) {
        auto& t = dynamic_cast<TDlgCsmVtbMngPrt&>(d);
        t.doOriMvNew(true);
        t.doOriMvNew(false);
        t.doSnd_CstmVtb();
        return t.result();
    };
    press(mng->SBtn_SelfOpeUsGmOdr);
    // The 1 is the mark and the 2 is the number of lists, one for each seat of a table.
    EXPECT_EQ(sent.last(), QStringLiteral("pairing %1 1 2").arg(id));
    EXPECT_TRUE(mng->isWaiting());
}

TEST_F(ManageDialog, GroupOrdersOfAppearanceAreArrangedAndSent) {
    TKXZKCsmCntClrInfo& g = records[kGroups];
    // Adds g7 to group 1, g8 to group 2 and g9 to group 3, so that each group has three entrants.
    // The later test with two entrants in each group lowers the group minimum in the rules
    // instead.
    for (int i = 7; i <= 9; ++i) {
        const QString uid = QStringLiteral("g%1").arg(i);
        g.zkcsmct_usermap[uid] = entrant(uid, QStringLiteral("队员") + uid, (i - 1) % 3 + 1);
    }
    TDlgCsmVtbMngGpg dlg(*ctx, boxes, env());
    dlg.show();
    dlg.ini_RgsUsListInfo(&bases[kGroups], &g);
    // There is one list for each possible group. The contest has three sides, so the lists 0 to 2
    // show and the list at index 3 stays hidden.
    EXPECT_TRUE(dlg.LstVw_NewSet[2]->isVisible());
    EXPECT_FALSE(dlg.LstVw_NewSet[3]->isVisible());
    EXPECT_TRUE(dlg.Lbl_OrdRmd_Note->isVisible());
    for (int grp = 0; grp < 3; ++grp) ASSERT_EQ(dlg.LstVw_NewSet[size_t(grp)]->topLevelItemCount(), 3);
    // Entrants left unplaced: refused.
    press(dlg.Btn_Ok);
    EXPECT_EQ(boxes.shown.last(), text("ZKGM_VT_CSTUBED"));
    // Three placings for each group, which leaves nobody unplaced.
    for (int grp = 0; grp < 3; ++grp)
        for (int k = 0; k < 3; ++k) dlg.doOriMvNewVtb(grp);
    shoot(dlg, "userContestManage_groupOrder");
    // The export: one section per group under its caption.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = exported(dlg, dir, false);
    EXPECT_TRUE(written.contains(dlg.Lbl_SetOpeCap[2]->text())) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("3\t队员g9"))) << written.toStdString();
    EXPECT_EQ(exported(dlg, dir, true), QStringLiteral("PK"));
    press(dlg.Btn_Ok);
    EXPECT_EQ(dlg.result(), 1);
    ASSERT_EQ(dlg.newvtb.size(), 3u);
    // The order is by id within the group, as the window offers the entrants in that order and
    // places them one after another.
    EXPECT_EQ(dlg.newvtb[0].str_list, (QStringList{"g1", "g4", "g7"}));
    EXPECT_EQ(dlg.newvtb[2].str_list, (QStringList{"g3", "g6", "g9"}));

    // A stored order: who has played (g1, g4, g5, g6) keeps his place above;
    // unchanged, no result.
    g.zkcsmct_usgmvtlist.resize(3);
    g.zkcsmct_usgmvtlist[0].str_list = QStringList{"g1", "g4", "g7"};
    g.zkcsmct_usgmvtlist[1].str_list = QStringList{"g5", "g2", "g8"};
    g.zkcsmct_usgmvtlist[2].str_list = QStringList{"g6", "g3", "g9"};
    // Who has played shows with his flag, as anywhere else.
    const auto flagColour = [](qint32 index) { return QColor::fromHsv(int(index * 37 % 360), 255, 230).rgb(); };
    // Has to be set before the environment is made, because env() copies it. The hue steps by 37
    // degrees for each index, so a wrong index gives a clearly different colour: 101 gives 3737
    // modulo 360, which is 137.
    listIcon = [flagColour](qint32 index) {
        return QIcon(QPixmap::fromImage(controlstest::solidImage(16, 16, QColor::fromRgb(flagColour(index)))));
    };
    g.zkcsmct_usermap["g1"].csmctuser_ctyid = 101;
    TDlgCsmVtbMngGpg again(*ctx, boxes, env());
    again.show();
    again.ini_RgsUsListInfo(&bases[kGroups], &g);
    EXPECT_EQ(again.LstVw_NewSetBed[0]->topLevelItemCount(), 2);  // g1 and g4 have played
    {
        const QIcon played = again.LstVw_NewSetBed[0]->topLevelItem(0)->icon(2);
        ASSERT_FALSE(played.isNull());
        EXPECT_EQ(played.pixmap(16, 16).toImage().pixel(8, 8), flagColour(101));
    }
    listIcon = {};
    ASSERT_EQ(again.LstVw_NewSet[0]->topLevelItemCount(), 1);
    // Only g7 is still movable in group 1, and his row keeps the place number 3 he has in the full
    // order, counting the two who have played.
    EXPECT_EQ(again.LstVw_NewSet[0]->topLevelItem(0)->text(1), QStringLiteral("3"));
    press(again.Btn_Ok);
    // The result is 2, so the caller sends nothing for an order that was only looked at.
    EXPECT_EQ(again.result(), 2);

    // From the pairing page: group 2's order swapped and sent.
    auto mng = open(kGroups);
    mng->sel_PageBtn(4);
    ASSERT_TRUE(mng->Rbtn_VtbOpe_SelfOpe->isEnabled());
    mng->Rbtn_VtbOpe_SelfOpe->setChecked(true);
    // Group 2 is stored as g5, g2, g8 with g5 fixed. An emptied row stays in the list, so the loop
    // can go on to row 1. After g2 and g8 were taken back, the first placing takes g8, the one
    // returned last, and the second takes g2, which gives g5, g8, g2.
    modal = [](QDialog& d) {
        auto& t = dynamic_cast<TDlgCsmVtbMngGpg&>(d);
        QTreeWidget* order = t.LstVw_NewSet[1];
        for (int row = 0; row < 2; ++row) {
            order->setCurrentItem(order->topLevelItem(row));
            t.doNewVtbMvOri(1);
        }
        order->setCurrentItem(order->topLevelItem(0));
        t.doOriMvNewVtb(1);
        t.doOriMvNewVtb(1);
        t.doSnd_CstmVtb();
        EXPECT_EQ(t.newvtb[1].str_list, (QStringList{"g5", "g8", "g2"}));
        return t.result();
    };
    press(mng->SBtn_SelfOpeUsGmOdr);
    // Three lists, one for each group, though only the order of group 2 was changed.
    EXPECT_EQ(sent.last(), QStringLiteral("pairing %1 1 3").arg(kGroups));
}

TEST_F(ManageDialog, TheTwoGroupTablesSeatEachGroupAndSendBoth) {
    TKXZKContestInfo& base = bases[kDuel];
    TKXZKCsmCntClrInfo& rec = records[kDuel];
    // In play at the first round with no pairings held, which is the state in which the two-group
    // tables may be arranged by hand.
    base.zkcnt_nowstage = rec.zkcsmct_nowstage = 3;
    rec.zkcsmct_nowround = 1;
    std::vector<std::vector<QStringList>> tables;
    const auto sendTo = [&](const QString& id, qint32 mark, const std::vector<TDbListStrPkg>& pkgs) {
        EXPECT_EQ(id, kDuel);
        EXPECT_EQ(mark, 1);
        std::vector<QStringList> t;
        for (const TDbListStrPkg& p : pkgs) t.push_back(p.str_list);
        tables.push_back(t);
        return true;
    };
    TDlgCsmVtbMngPdb dlg(*ctx, boxes, env(), sendTo);
    dlg.show();
    dlg.ini_RgsUsListInfo(&base, &rec);
    // Seven entrants in group 1 and two in group 2: four tables and one.
    ASSERT_EQ(dlg.LstVw_NewSet[0]->topLevelItemCount(), 4);
    ASSERT_EQ(dlg.LstVw_NewSet[1]->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.Lbl_SetOpeCap[1]->text(), env().fill("ZKGM_VT_VTCAP", {QStringLiteral("蓝方")}));
    EXPECT_TRUE(dlg.Btn_Ok->isVisible());
    // Unplaced entrants: refused, nothing sent.
    press(dlg.Btn_Ok);
    EXPECT_EQ(boxes.shown.last(), text("ZKGM_VT_CSTUBED"));
    EXPECT_TRUE(tables.empty());
    // Each press fills the next free seat and goes on to the next table when one is full. After
    // seven presses u07 sits alone at table 4, whose second seat stays free.
    for (int k = 0; k < 7; ++k) press(dlg.SBtn_TnRgt[0]);
    // The last table keeps the selection with its second seat free.
    EXPECT_EQ(dlg.LstVw_NewSet[0]->currentItem()->text(1), QStringLiteral("4"));
    EXPECT_EQ(dlg.Can_MvNewSet(0), 2);
    EXPECT_FALSE(dlg.SBtn_TnRgt[0]->isEnabled());
    // Table 1's first seat emptied and filled again.
    dlg.LstVw_NewSet[0]->setCurrentItem(dlg.LstVw_NewSet[0]->topLevelItem(0));
    // The value 3 says that both seats can be emptied, with the same bits as for the free seats.
    EXPECT_EQ(dlg.Can_MvToOriSet(0), 3);
    press(dlg.SBtn_TnLft[0]);
    EXPECT_EQ(dlg.LstVw_OriSet[0]->topLevelItemCount(), 1);
    // The first seat was freed, so only bit 1 is set, and the next press puts u01 back where he
    // sat.
    EXPECT_EQ(dlg.Can_MvNewSet(0), 1);
    press(dlg.SBtn_TnRgt[0]);
    for (int k = 0; k < 2; ++k) press(dlg.SBtn_TnRgt[1]);
    shoot(dlg, "userContestManage_twoGroupTables");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = exported(dlg, dir, false);
    EXPECT_TRUE(written.contains(dlg.Lbl_SetOpeCap[1]->text() + QStringLiteral("\r\n"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("1\t棋友u08\t棋友u09"))) << written.toStdString();
    EXPECT_EQ(exported(dlg, dir, true), QStringLiteral("PK"));
    press(dlg.Btn_Ok);
    ASSERT_EQ(tables.size(), 1u);
    // Four lists: first and second seats of group 1, then first and second seats of group 2. The
    // empty text in the second list is the missing opponent of u07 at table 4.
    EXPECT_EQ(tables[0],
              (std::vector<QStringList>{{"u01", "u03", "u05", "u07"}, {"u02", "u04", "u06", ""}, {"u08"}, {"u09"}}));
    EXPECT_EQ(dlg.result(), 1);

    // The pairings held are shown, one table each, and nobody unplaced,
    // though u07 plays in none of them; unchanged they are not sent again.
    rec.zkcsmct_nowvtlist = {pairing(kDuel + "~a~1", "u01", "u02", 0), pairing(kDuel + "~a~2", "u03", "u04", 0),
                             pairing(kDuel + "~a~3", "u05", "u06", 0), pairing(kDuel + "~b~1", "u08", "u09", 0)};
    // A held seat shows the flag its pairing gives the player.
    rec.zkcsmct_nowvtlist[0].usvt_usctyid_1 = 120;
    const auto flagColour = [](qint32 index) { return QColor::fromHsv(int(index * 37 % 360), 255, 230).rgb(); };
    listIcon = [flagColour](qint32 index) {
        return QIcon(QPixmap::fromImage(controlstest::solidImage(16, 16, QColor::fromRgb(flagColour(index)))));
    };
    TDlgCsmVtbMngPdb again(*ctx, boxes, env(), sendTo);
    // Cleared right after the window was made: the window works on its own copy of the
    // environment, so the flags still show.
    listIcon = {};
    again.show();
    again.ini_RgsUsListInfo(&base, &rec);
    {
        const QIcon seat = again.LstVw_NewSet[0]->topLevelItem(0)->icon(2);
        ASSERT_FALSE(seat.isNull());
        EXPECT_EQ(seat.pixmap(16, 16).toImage().pixel(8, 8), flagColour(120));
        EXPECT_TRUE(again.LstVw_NewSet[0]->topLevelItem(0)->icon(3).isNull());  // u02's pairing gives none
    }
    EXPECT_EQ(again.LstVw_OriSet[0]->topLevelItemCount(), 0);
    // Three tables and not four: the tables come from the pairings held, in which u07 does not
    // appear, and he is not offered as unplaced either.
    EXPECT_EQ(again.LstVw_NewSet[0]->topLevelItemCount(), 3);
    EXPECT_EQ(again.LstVw_NewSet[0]->currentItem(), again.LstVw_NewSet[0]->topLevelItem(0));
    EXPECT_FALSE(again.SBtn_TnRgt[0]->isEnabled());
    EXPECT_EQ(again.LstVw_NewSet[1]->topLevelItem(0)->text(3), QStringLiteral("棋友u09"));
    press(again.Btn_Ok);
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_EQ(boxes.shown.last(), text("MSG_OP_EQNOCHG"));

    // After the first round: only looked at, from the pairing page.
    rec.zkcsmct_nowround = 2;
    auto mng = open(kDuel);
    mng->sel_PageBtn(4);
    EXPECT_FALSE(mng->Rbtn_VtbOpe_SelfOpe->isEnabled());
    bool viewOnly = false;
    // The controls are judged while the window shows, as the host hides it again afterwards and
    // visibility would then be false for another reason. The result is kept in a local for the
    // check after the press.
    modal = [&](QDialog& d) {
        auto& t = dynamic_cast<TDlgCsmVtbMngPdb&>(d);
        viewOnly = !t.Btn_Ok->isVisible() && !t.LstVw_OriSet[0]->isVisible() && !t.SBtn_TnLft[0]->isVisible() &&
                   t.LstVw_NewSet[0]->topLevelItemCount() == 3;
        return 2;
    };
    press(mng->SBtn_SelfOpeUsGmOdr);
    EXPECT_TRUE(viewOnly);

    // Before the first games: arranged by hand from the pairing page.
    rec.zkcsmct_nowround = 1;
    // Without pairings and back in round 1 the arrangement is open again, so the page offers it.
    rec.zkcsmct_nowvtlist.clear();
    mng = open(kDuel);
    mng->sel_PageBtn(4);
    ASSERT_TRUE(mng->Rbtn_VtbOpe_SelfOpe->isEnabled());
    mng->Rbtn_VtbOpe_SelfOpe->setChecked(true);
    modal = [](QDialog& d) {
        auto& t = dynamic_cast<TDlgCsmVtbMngPdb&>(d);
        for (int k = 0; k < 7; ++k) t.BtnDo_MoveRight(0);
        for (int k = 0; k < 2; ++k) t.BtnDo_MoveRight(1);
        t.doSnd_CstmVtb();
        return t.result();
    };
    press(mng->SBtn_SelfOpeUsGmOdr);
    // The 4 is the number of lists, two for each group.
    EXPECT_EQ(sent.last(), QStringLiteral("pairing %1 1 4").arg(kDuel));
    EXPECT_TRUE(mng->isWaiting());
}

// Kind 13 in play: a1 and b1 have played, a2 and b2 wait at table 2, a3
// and b3 are free. The stored order keeps the first two of each side; the
// played ones cannot be taken back; the new order sends only who is still
// to play.
TEST_F(ManageDialog, TheTwoSideOrderKeepsWhoHasPlayedAndSendsTheRest) {
    const QString id = QStringLiteral("3~csm~0~13~own~2026-12-15~22:00");
    TKXZKContestInfo& base = bases[id];
    base = bases[kDuel];
    base.zkcnt_seqid = id;
    base.zkcnt_type = 13;
    base.zkcnt_nowstage = 3;
    // At most three tables, which with three entrants on each side leaves room for one more pair
    // beside the two stored.
    base.zkcnt_csm_maxct = 3;
    TKXZKCsmCntClrInfo& rec = records[id];
    rec = records[kDuel];
    rec.zkcsmct_seqid = id;
    rec.zkcsmct_cttype = 13;
    rec.zkcsmct_nowstage = 3;
    rec.zkcsmct_nowround = 1;
    rec.zkcsmct_gpnmlist = {QStringLiteral("东城"), QStringLiteral("西城")};
    rec.zkcsmct_usermap.clear();
    for (const char* side : {"a", "b"})
        for (int i = 1; i <= 3; ++i) {
            const QString uid = QStringLiteral("%1%2").arg(QLatin1String(side)).arg(i);
            rec.zkcsmct_usermap[uid] = entrant(uid, QStringLiteral("棋友") + uid, side[0] == 'a' ? 1 : 2);
        }
    // The first game has status 5 and is played. The second has status 0, so its players still
    // count as waiting and can be rearranged.
    rec.zkcsmct_nowvtlist = {pairing(id + "~1", "a1", "b1", 5), pairing(id + "~2", "a2", "b2", 0)};
    rec.zkcsmct_usgmvtlist.resize(2);
    rec.zkcsmct_usgmvtlist[0].str_list = QStringList{"a1", "a2"};
    rec.zkcsmct_usgmvtlist[1].str_list = QStringList{"b1", "b2"};
    held.insert(id);
    std::vector<std::vector<QStringList>> orders;
    const auto sendTo = [&](const QString& to, qint32 mark, const std::vector<TDbListStrPkg>& pkgs) {
        EXPECT_EQ(to, id);
        EXPECT_EQ(mark, 1);
        std::vector<QStringList> o;
        for (const TDbListStrPkg& p : pkgs) o.push_back(p.str_list);
        orders.push_back(o);
        return true;
    };
    // Each call gives a fresh window on the same record, so edits made in one refusal case do not
    // reach the next.
    const auto opened = [&] {
        auto dlg = std::make_unique<TDlgCsmVtbMngGdb>(*ctx, boxes, env(), sendTo);
        dlg->show();
        dlg->ini_RgsUsListInfo(&base, &rec);
        return dlg;
    };
    const auto select = [](QTreeWidget* l, int row) { l->setCurrentItem(l->topLevelItem(row)); };

    auto dlg = opened();
    for (int s = 0; s < 2; ++s) {
        // Two stored places and one empty row for the free entrant make three rows, while the
        // unplaced list holds that one entrant.
        ASSERT_EQ(dlg->LstVw_NewSet[size_t(s)]->topLevelItemCount(), 3);
        EXPECT_EQ(dlg->LstVw_OriSet[size_t(s)]->topLevelItemCount(), 1);
        // The free entrant's empty row waits selected.
        EXPECT_EQ(dlg->LstVw_NewSet[size_t(s)]->currentItem()->text(1), QStringLiteral("3"));
    }
    EXPECT_EQ(dlg->LstVw_NewSet[0]->topLevelItem(1)->text(2), QStringLiteral("棋友a2"));
    EXPECT_EQ(dlg->Lbl_SetOpeCap[1]->text(), env().fill("ZKGM_VT_VTCAP", {QStringLiteral("西城")}));
    select(dlg->LstVw_NewSet[0], 0);
    // Row 0 holds a1, who has played. The row can be selected but not taken back, unlike a2 in row
    // 1.
    EXPECT_FALSE(dlg->Can_MvOriSet(0));
    EXPECT_FALSE(dlg->SBtn_TnLft[0]->isEnabled());
    select(dlg->LstVw_NewSet[0], 1);
    EXPECT_TRUE(dlg->Can_MvOriSet(0));
    EXPECT_TRUE(dlg->SBtn_TnLft[0]->isEnabled());

    // Refusals, each on a fresh opening, nothing sent.
    const struct {
        const char* what;
        std::function<void(TDlgCsmVtbMngGdb&)> edit;
        const char* refusal;
    } refused[] = {
        {"unchanged", [](TDlgCsmVtbMngGdb&) {}, "MSG_OP_EQNOCHG"},
        {"sides of 3 and 2", [](TDlgCsmVtbMngGdb& d) { d.doOriMvNewVtb(0); }, "ZKGM_VT_DBNTEQL"},
        {"side A with no one left to play",
         [&](TDlgCsmVtbMngGdb& d) {
             select(d.LstVw_NewSet[0], 1);
             d.doNewVtbMvOri(0);
         },
         "ZKGM_VT_NVBEZRO"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        auto d = opened();
        c.edit(*d);
        press(d->Btn_Ok);
        EXPECT_EQ(boxes.shown.last(), text(c.refusal));
        EXPECT_TRUE(orders.empty());
    }

    // a3 and b3 placed: the full order changed, the new one sent.
    for (int s = 0; s < 2; ++s) {
        select(dlg->LstVw_NewSet[size_t(s)], 2);
        press(dlg->SBtn_TnRgt[size_t(s)]);
    }
    shoot(*dlg, "userContestManage_twoSideOrder");
    // The export: table by table, both sides.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = exported(*dlg, dir, false);
    EXPECT_TRUE(written.contains(QStringLiteral("1\t棋友a1\t棋友b1"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("3\t棋友a3\t棋友b3"))) << written.toStdString();
    EXPECT_EQ(exported(*dlg, dir, true), QStringLiteral("PK"));
    press(dlg->Btn_Ok);
    ASSERT_EQ(orders.size(), 1u);
    // The full orders are a1, a2, a3 and b1, b2, b3. The ones who have played are left out of what
    // is sent, so each list starts with the second entrant.
    EXPECT_EQ(orders[0], (std::vector<QStringList>{{"a2", "a3"}, {"b2", "b3"}}));
    EXPECT_EQ(dlg->result(), 1);

    // Only to look at: no OK, Cancel closes, nothing movable.
    auto view = opened();
    view->setSkin_OnlyView();
    EXPECT_FALSE(view->Btn_Ok->isVisible());
    EXPECT_EQ(view->Btn_Cancel->Caption(), text("CAP_CLOSE"));
    EXPECT_FALSE(view->LstVw_NewSet[0]->isEnabled());
    select(view->LstVw_NewSet[0], 1);
    // Called directly, since the button for it cannot be used. The unplaced list keeps its single
    // entrant, so the view refuses the move itself and does not rely on disabled controls.
    view->doNewVtbMvOri(0);
    EXPECT_EQ(view->LstVw_OriSet[0]->topLevelItemCount(), 1);

    // From the pairing page: arranged by hand; once validated, only at random.
    // The page tells the tables taken: a1-b1 played, a2-b2 waiting.
    auto mng = open(id);
    mng->sel_PageBtn(4);
    // The 3 is the limit of tables and the 2 the pairings already held, the played one and the
    // waiting one.
    EXPECT_EQ(mng->Lbl_SfNoOwnCsmCt->text(), env().fill("ZKCSMCT_MSG_GRPRMGMT", {"3", "2"}));
    ASSERT_TRUE(mng->Rbtn_VtbOpe_SelfOpe->isEnabled());
    mng->Rbtn_VtbOpe_SelfOpe->setChecked(true);
    bool editable = false;
    modal = [&](QDialog& d) {
        auto& t = dynamic_cast<TDlgCsmVtbMngGdb&>(d);
        editable = t.Btn_Ok->isVisible();
        return 2;
    };
    press(mng->SBtn_SelfOpeUsGmOdr);
    EXPECT_TRUE(editable);
    // Once the contest is validated the manual choice is off and the random one is preselected. A
    // new dialog is opened so that the changed record is read.
    rec.zkcsmct_mngvdst = 1;
    mng = open(id);
    mng->sel_PageBtn(4);
    EXPECT_FALSE(mng->Rbtn_VtbOpe_SelfOpe->isEnabled());
    EXPECT_TRUE(mng->Rbtn_VtbOpe_SysRnd->isChecked());
}

}  // namespace

// The lists of the pairing, scores and history pages point into the held
// record: a contest destroyed or ended early while its pages show must
// leave nothing that reads the old record (the test build is sanitized).
TEST_F(ManageDialog, AContestDestroyedOrEndedWhileShownLeavesNoListIntoItsRecord) {
    const auto lists = [](TDlgCsmCntManage& d) {
        return std::array<QTreeView*, 3>{d.LstVw_VtbIf_OpeRst, d.LstVw_UsScr, d.LstVw_VtbIf_His};
    };
    // A list without a model counts as empty, because after the contest is gone the dialog may
    // drop the model or empty it.
    const auto rows = [](const QTreeView* v) { return v->model() ? v->model()->rowCount() : 0; };
    const auto savedBases = bases;
    const auto savedRecords = records;
    // Each page is tested as the visible one, since only the visible list is painted, while the
    // other two still hold their models.
    for (const qint32 page : {4, 6, 7}) {
        SCOPED_TRACE(page);
        // Destroyed: the next row has no detail yet, so nothing else is shown.
        bases = savedBases;
        records = savedRecords;
        held = {kGroups};
        // The record is removed as well as the held mark. When the groups go, the next row is
        // therefore one whose detail has to be asked for, and no new contest fills the lists.
        records.erase(kDuel);
        auto dlg = open(kGroups);
        ASSERT_EQ(dlg->get_NowSelCntObj(), &bases[kGroups]);
        dlg->sel_PageBtn(page);
        EXPECT_EQ(rows(dlg->LstVw_VtbIf_His), 1);
        EXPECT_EQ(rows(dlg->LstVw_VtbIf_OpeRst), 5);
        // Opening the dialog already asked for the missing detail. The list is cleared so that the
        // request caused by the destruction is seen alone.
        sent.clear();
        // Told first and freed afterwards, which is the order the dialog depends on: during the
        // call it may still read the record, after it no longer.
        dlg->dRec_OneCntDel(kGroups);
        held.erase(kGroups);
        records.erase(kGroups);
        bases.erase(kGroups);
        // Grabbing forces a paint. A list still pointing into the freed record would read it here
        // and be caught by the sanitizer.
        dlg->grab();
        EXPECT_EQ(sent, QStringList{"detail " + kDuel});
        EXPECT_FALSE(dlg->get_NowSelCntObj());
        for (QTreeView* v : lists(*dlg)) EXPECT_EQ(rows(v), 0) << v->objectName().toStdString();

        // Ended early: the pairings move to the history, which shows them.
        dlg.reset();
        // The previous dialog is destroyed before the maps are replaced, since assigning them
        // could free entries its lists still point to.
        bases = savedBases;
        records = savedRecords;
        held = {kDuel, kGroups};
        dlg = open(kGroups);
        dlg->sel_PageBtn(page);
        TKXZKContestInfo& base = bases[kGroups];
        base.zkcnt_nowstage = usercontest::kStageOver;
        base.zkcnt_stg_Isactive = false;
        const TKXZKCsmCntEnv e = env();
        // Changes the stored record as the end of the contest does, moving the pairings out of the
        // current list. The dialog is told only afterwards.
        TKXZKCsmCntClrOpe(records[kGroups], e).doStgOpe_PreDel(QStringLiteral("提前结束"));
        dlg->dRec_CmC_PreDel(kGroups);
        dlg->grab();
        // The pairing page closes with the contest: the first page an ended contest offers shows.
        EXPECT_EQ(dlg->shownPage(), page == 4 ? 6 : page);
        EXPECT_EQ(rows(dlg->LstVw_VtbIf_OpeRst), 0);
        ASSERT_EQ(rows(dlg->LstVw_VtbIf_His), 5);
        // Its row is updated in place, not listed twice.
        ASSERT_EQ(dlg->LstVw_SfCmc->topLevelItemCount(), 2);
        QTreeWidgetItem* row = dlg->LstVw_SfCmc->topLevelItem(1);
        EXPECT_EQ(row->data(0, Qt::UserRole).toString(), kGroups);
        EXPECT_EQ(row->text(3), base.get_CsmCtSStr_Stage());
    }
}

// The lists of the pairing, scores and history pages read the dialog's
// environment when they paint: a standing or a next round told while they
// show must leave them something to read (the test build is sanitized).
TEST_F(ManageDialog, ListsShownWhileTheContestChangesStillPaint) {
    // Both messages make the dialog fill its lists again. The fixture's record is not changed, so
    // the row counts must be the same afterwards and any difference comes from the refilling.
    const std::pair<const char*, std::function<void(TDlgCsmCntManage&)>> changes[] = {
        {"standing", [](TDlgCsmCntManage& d) { d.do_FreshRgsUsLst(kGroups); }},
        {"next round", [](TDlgCsmCntManage& d) { d.dRec_CmC_NextRound(kGroups); }},
    };
    for (const auto& [what, change] : changes) {
        for (const qint32 page : {4, 6, 7}) {
            SCOPED_TRACE(testing::Message() << what << " on page " << page);
            auto dlg = open(kGroups);
            dlg->sel_PageBtn(page);
            // The first grab paints the lists with the environment they were given at opening, the
            // second after the change has replaced what they were built on.
            dlg->grab();
            change(*dlg);
            dlg->grab();
            EXPECT_EQ(dlg->shownPage(), page);
            EXPECT_EQ(dlg->LstVw_UsScr->model()->rowCount(), 6);
            EXPECT_EQ(dlg->LstVw_VtbIf_OpeRst->model()->rowCount(), 5);
        }
    }
}

// An export writes the chosen name with its own suffix and replaces only
// that file, once the user agrees; files of other suffixes stay.
TEST_F(ManageDialog, ExportsReplaceOnlyTheFileTheyWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is closed when the lambda returns, so its content is complete on disk before the
    // next step. The assertion leaves the lambda only.
    const auto put = [&](const char* name, const QByteArray& data) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    };
    // A missing file gives a marker text, which cannot be mistaken for an empty file.
    const auto content = [&](const char* name) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    auto dlg = open(kGroups);
    QString chosen;
    dlg->setFileChooser([&](bool, const QString&, const QString&, const QString&, const QString&) { return chosen; });
    // For a workbook both "results" and "results.xls" end as "results.xlsx", and a text export of
    // "results" becomes "results.txt". With the answer 2 nothing may change, even though the
    // target exists.
    const struct {
        const char* chosen;
        bool book;
        int answer;           // to the replace question
        const char* written;  // the one file that changes, or nothing
    } cases[] = {
        {"results", true, 2, ""},
        {"results", true, 1, "results.xlsx"},
        {"results.xls", true, 1, "results.xlsx"},
        {"results", false, 1, "results.txt"},
        {"results.TXT", false, 2, ""},
    };
    // Two of the names differ only in the case of the suffix, so the count of five files holds on
    // a file system that tells upper and lower case apart.
    const char* files[] = {"results", "results.xls", "results.xlsx", "results.txt", "results.TXT"};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chosen << " book " << c.book << " answer " << c.answer);
        // The files are rewritten before each case with their own names as content, so both a
        // changed and a swapped file would be noticed.
        for (const char* f : files) put(f, QByteArray("old ") + f);
        chosen = dir.filePath(QString::fromLatin1(c.chosen));
        boxes.answer = c.answer;
        boxes.shown.clear();
        dlg->doDtOut(4, c.book);
        EXPECT_EQ(boxes.shown.value(0), text("DTT_MSG_FRPSE"));
        for (const char* f : files) {
            if (qstrcmp(f, c.written) != 0) {
                EXPECT_EQ(content(f), QByteArray("old ") + f) << f;
                continue;
            }
            EXPECT_EQ(boxes.shown.last(), text("MSG_OPE_OK"));
            const QByteArray now = content(f);
            EXPECT_TRUE(c.book ? now.startsWith("PK") : now.contains("\t")) << f;
        }
        // Still five files: the export left no extra file, such as a temporary one or one under
        // the name without its suffix.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);
    }
    // A new name gets its suffix without a question.
    chosen = dir.filePath(QStringLiteral("fresh"));
    boxes.shown.clear();
    dlg->doDtOut(4, true);
    // The whole list is compared, so the success notice is the only box and no replace question
    // came before it.
    EXPECT_EQ(boxes.shown, QStringList{text("MSG_OPE_OK")});
    EXPECT_TRUE(content("fresh.xlsx").startsWith("PK"));
    EXPECT_FALSE(QFileInfo::exists(chosen));
}

// Nothing written or sent is never told as done.
TEST_F(ManageDialog, AFailedExportOrSendIsNotReportedAsDone) {
    // A workbook name too short to be taken.
    const QList<qint32> widths{10};
    const QStringList captions{QStringLiteral("名次")};
    std::vector<TDbListStrPkg> columns(1);
    columns[0].str_list << QStringLiteral("1");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The short name has to be a relative one, so the working directory is moved into the
    // temporary folder and put back below. Up to there only checks that do not leave the test are
    // used, so a failure does not skip the way back.
    const QString home = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_NE(TLstvwToXLSUtil::LstvwDataToXLSFile(QStringLiteral("a.xlsx"), QString(), widths, captions, columns, {},
                                                  {1}, true),
              TLstvwToXLSUtil::kWritten);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("a.xlsx")));
    auto dlg = open(kGroups);
    dlg->setFileChooser(
        [](bool, const QString&, const QString&, const QString&, const QString&) { return QStringLiteral("a"); });
    boxes.shown.clear();
    dlg->doDtOut(4, true);
    // The exact list shows that the failure is told and that no success notice follows it.
    EXPECT_EQ(boxes.shown, QStringList{text("DTT_MSG_XLSET")});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QDir::setCurrent(home);

    // A challenge table that could not be sent: the dialog stays, nothing waits.
    challenge(2);
    // The window itself works normally and only the host refuses the list.
    pairingGoesOut = false;
    dlg = open(kChallenge);
    dlg->sel_PageBtn(4);
    // Starts at a value no dialog ends with, so the checks can tell that the function ran from a
    // result of 0 or 2.
    int shownResult = -1;
    // Fills one table with both entrants and sends. After the refused send the window has to stay
    // visible with its arrangement, and its result must not become 1, or the management dialog
    // would start to wait.
    modal = [&](QDialog& d) {
        auto& t = dynamic_cast<TDlgCsmVtbMngPrt&>(d);
        t.doOriMvNew(true);
        t.doOriMvNew(false);
        t.doSnd_CstmVtb();
        EXPECT_TRUE(t.isVisible());
        shownResult = t.result();
        return shownResult;
    };
    boxes.shown.clear();
    press(dlg->SBtn_SelfOpeUsGmOdr);
    EXPECT_NE(shownResult, 1);
    EXPECT_EQ(boxes.shown, QStringList{text("USGP_MNY_OPEFAIL")});
    EXPECT_FALSE(dlg->isWaiting());
}

// Of a decided game only the loser counts as played: the winner keeps his
// place in his group's order.
TEST_F(ManageDialog, GroupOrdersCountOnlyTheLoserOfADecidedGame) {
    rules->csmus_gpg_min = 2;  // the fixture's groups have two entrants each
    TKXZKCsmCntClrInfo& g = records[kGroups];
    g.zkcsmct_usgmvtlist.resize(3);
    g.zkcsmct_usgmvtlist[0].str_list = QStringList{"g1", "g4"};
    g.zkcsmct_usgmvtlist[1].str_list = QStringList{"g5", "g2"};
    g.zkcsmct_usgmvtlist[2].str_list = QStringList{"g6", "g3"};
    // Winner 0 is undecided, so both players count; 1 and 2 name the first or second player. With
    // 2 and 1, g5 loses both games and g6 is free again. With 1 and 2, g5 wins both and nobody in
    // group 2 counts, since the games of g2 have statuses 0 and 1. In group 3, g3 counts in each
    // row through his game with g4, and g6 only when he did not win.
    const struct {
        qint32 winner56, winner15;  // of the games g5-g6 and g1-g5
        int played2, played3;       // groups 2 (g5, g2) and 3 (g6, g3): entrants shown as played
    } cases[] = {{0, 0, 1, 2}, {2, 1, 1, 1}, {1, 1, 1, 2}, {1, 2, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.winner56 << " " << c.winner15);
        // The index 2 is the game g5 against g6 and the index 3 is g1 against g5; the two winners
        // are all that changes between the cases.
        g.zkcsmct_nowvtlist[2].usvt_winner = c.winner56;
        g.zkcsmct_nowvtlist[3].usvt_winner = c.winner15;
        TDlgCsmVtbMngGpg dlg(*ctx, boxes, env());
        dlg.show();
        dlg.ini_RgsUsListInfo(&bases[kGroups], &g);
        EXPECT_EQ(dlg.LstVw_NewSetBed[2]->topLevelItemCount(), c.played3);
        EXPECT_EQ(dlg.LstVw_NewSet[2]->topLevelItemCount(), 2 - c.played3);
        EXPECT_EQ(dlg.LstVw_NewSetBed[1]->topLevelItemCount(), c.played2);
    }
}

// Reward lists: kind 12 its prizes, then its rounds from the last; kind 15
// by place with every other entrant last; the same in both windows.
TEST_F(ManageDialog, RewardListsShowTheirRowsInTheKindsOrder) {
    // The row number carries the meaning. For kind 12 a positive number is a prize and a negative
    // one a round, so -2 shows as round 2 and stands before round 1. For kind 15 the row 0 is the
    // reward of the other entrants; it sorts first in the map and has to be shown last.
    const struct {
        qint32 kind;
        std::map<qint32, qint32> rows;  // row number to copper
        QStringList shown;              // caption and amount per line
    } cases[] = {
        {12,
         {{1, 30000}, {2, 10000}, {-1, 1000}, {-2, 2000}},
         {text("ZKGM_WINNAME_1") + " 30,000", text("ZKGM_WINNAME_2") + " 10,000", "2 2,000", "1 1,000"}},
        {15, {{0, 500}, {1, 30000}, {2, 10000}}, {"1 30,000", "2 10,000", text("ZKCSMCT_CAP_OTH") + " 500"}},
    };
    const auto linesOf = [](const QTreeWidget* l) {
        QStringList lines;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            lines << l->topLevelItem(i)->text(1) + u' ' + l->topLevelItem(i)->text(2);
        return lines;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TKXZKCsmCntRwdMng& rwd = records[kDuel].zkcsmct_rwdmng;
        // The kind stands in three places, the rewards, the detail record and the base entry. They
        // are set together, since each window may take it from another one.
        rwd.CsmCt_Type = c.kind;
        rwd.Rwd_ListMap.clear();
        for (const auto& [seq, copper] : c.rows) rwd.Rwd_ListMap[seq] = {seq, copper, 0};
        records[kDuel].zkcsmct_cttype = c.kind;
        bases[kDuel].zkcnt_type = c.kind;
        auto dlg = open(kDuel);
        ASSERT_EQ(dlg->get_NowSelCntObj(), &bases[kDuel]);
        EXPECT_EQ(linesOf(dlg->LstVw_RwdPrew), c.shown);
        std::unique_ptr<TDlgCmRwdIf> info = newCmRwdIf(c.kind, *ctx);
        ASSERT_TRUE(info);
        // The separate reward window gets the same reward data directly, without a contest around
        // it, and must give the same lines.
        info->set_RwdInfo(0, 0, &rwd);
        EXPECT_EQ(linesOf(info->LstVw_RwdPrew), c.shown);
    }
}

namespace {

// Icon i of the main window's list: a picture of its own colour.
QRgb iconColour(qint32 index) { return QColor::fromHsv(int(index * 37 % 360), 255, 230).rgb(); }
// Takes the centre pixel, away from the edges where scaling could mix colours. A missing icon
// gives 0, which no opaque colour equals because its alpha is set.
QRgb shownColour(const QIcon& icon) { return icon.isNull() ? 0 : icon.pixmap(16, 16).toImage().pixel(8, 8); }

}  // namespace

TEST_F(ManageDialog, PairingListsMarkTheSelectedRowAndShowEntrantIcons) {
    TKXZKContestInfo& base = bases[kDuel];
    TKXZKCsmCntClrInfo& rec = records[kDuel];
    base.zkcnt_nowstage = rec.zkcsmct_nowstage = 3;
    rec.zkcsmct_nowround = 1;
    // The flag index is built from the last digit of the id, so u03 gets 103 and a row's expected
    // colour can be worked out from the nick it shows.
    for (auto& [id, e] : rec.zkcsmct_usermap) e.csmctuser_ctyid = 100 + id.right(1).toInt();
    TKXZKCsmCntEnv e = env();
    e.listIcon = [](qint32 index) {
        return QIcon(QPixmap::fromImage(controlstest::solidImage(16, 16, QColor::fromRgb(iconColour(index)))));
    };
    // Collects the rows that have an icon in the first column and checks that it is icon 20, the
    // selection mark. Returning a list shows a second marked row as well as a missing one.
    const auto marked = [](const QTreeWidget* l) {
        QList<int> rows;
        for (int r = 0; r < l->topLevelItemCount(); ++r)
            if (!l->topLevelItem(r)->icon(0).isNull()) {
                EXPECT_EQ(shownColour(l->topLevelItem(r)->icon(0)), iconColour(20));
                rows << r;
            }
        return rows;
    };
    const auto nothing = [](const QString&, qint32, const std::vector<TDbListStrPkg>&) { return true; };

    // Seats of the two-group tables.
    TDlgCsmVtbMngPdb dlg(*ctx, boxes, e, nothing);
    dlg.show();
    dlg.ini_RgsUsListInfo(&base, &rec);
    QTreeWidget* unplaced = dlg.LstVw_OriSet[0];
    QTreeWidget* tables = dlg.LstVw_NewSet[0];
    ASSERT_EQ(unplaced->topLevelItemCount(), 7);
    for (int r = 0; r < 7; ++r) {
        const QTreeWidgetItem* row = unplaced->topLevelItem(r);
        EXPECT_EQ(shownColour(row->icon(kCsmNickColumn)), iconColour(100 + row->text(kCsmNickColumn).right(1).toInt()));
    }
    EXPECT_EQ(marked(unplaced), QList<int>({0}));
    EXPECT_EQ(marked(tables), QList<int>({0}));
    // Selecting u03 has to move the mark from row 0 to row 2 without leaving the old one behind.
    unplaced->setCurrentItem(unplaced->topLevelItem(2));  // 棋友u03
    EXPECT_EQ(marked(unplaced), QList<int>({2}));
    press(dlg.SBtn_TnRgt[0]);
    EXPECT_EQ(tables->topLevelItem(0)->text(TCsmSeatTable::kSeatA), QStringLiteral("棋友u03"));
    EXPECT_EQ(shownColour(tables->topLevelItem(0)->icon(TCsmSeatTable::kSeatA)), iconColour(103));
    press(dlg.SBtn_TnRgt[0]);
    press(dlg.SBtn_TnRgt[0]);  // table 1 full, table 2 selected and marked
    // The first press put u03 on the first seat and the two further presses filled the second seat
    // and the first seat of table 2. The mark of the tables went along to row 1.
    EXPECT_EQ(marked(tables), QList<int>({1}));
    // The mark follows the entrant selected after a placing.
    EXPECT_EQ(marked(unplaced), QList<int>({unplaced->indexOfTopLevelItem(unplaced->currentItem())}));
    shoot(dlg, "userContestPairing_marksAndIcons");
    tables->setCurrentItem(tables->topLevelItem(0));
    press(dlg.SBtn_TnLft[0]);  // emptied: the seat loses the icon, the entrant comes back with his
    EXPECT_TRUE(tables->topLevelItem(0)->icon(TCsmSeatTable::kSeatA).isNull());
    // The entrant taken back is appended at the end of the unplaced list and not put back in his
    // old place.
    const QTreeWidgetItem* back = unplaced->topLevelItem(unplaced->topLevelItemCount() - 1);
    EXPECT_EQ(shownColour(back->icon(kCsmNickColumn)), iconColour(100 + back->text(kCsmNickColumn).right(1).toInt()));

    // The challenge tables show no icons in their seats.
    TKXZKCsmCntClrInfo& chl = challenge(3);
    // One flag for all three entrants is enough here, as the check is that the unplaced list shows
    // it and the seat does not.
    for (auto& [id, en] : chl.zkcsmct_usermap) en.csmctuser_ctyid = 120;
    TDlgCsmVtbMngPrt prt(*ctx, boxes, e, nothing);
    prt.show();
    prt.ini_RgsUsListInfo(&bases[kChallenge], &chl);
    EXPECT_EQ(shownColour(prt.LstVw_OriSet->topLevelItem(0)->icon(kCsmNickColumn)), iconColour(120));
    press(prt.SBtn_TnRgt_A);
    EXPECT_FALSE(prt.LstVw_NewSet->topLevelItem(0)->text(TCsmSeatTable::kSeatA).isEmpty());
    EXPECT_TRUE(prt.LstVw_NewSet->topLevelItem(0)->icon(TCsmSeatTable::kSeatA).isNull());
}

// The funds page shows the reward sheet of the shown contest's kind: the
// places in fields (kind 13 captioned for groups or single players, kind 14
// as many as its sides), the tables in lists (kind 16 with its diamonds).
TEST_F(ManageDialog, FundsPageShowsTheRewardSheetOfTheKind) {
    // All cases use the same four rewards. Kind 13 shows two of them, with captions that depend on
    // whether the reward goes to the group. Kind 14 shows three because it has three sides and has
    // no captions to compare. Kind 16 is a list with all four rows and a third column.
    const struct {
        qint32 kind;
        bool toGroups;
        qint32 sides;
        QStringList captions;  // the sheet's caption and field labels, or the list's header
        QStringList shown;     // field values, or the list's lines
    } cases[] = {
        {13,
         true,
         2,
         {text("ZKCSMCT_CAP_RWGRP"), text("ZKCSMCT_CAP_RWGP1"), text("ZKCSMCT_CAP_RWGP2")},
         {"30,000", "10,000"}},
        {13,
         false,
         2,
         {text("ZKCSMCT_CAP_RWSGM"), text("ZKCSMCT_CAP_RWSGM1"), text("ZKCSMCT_CAP_RWSGM2")},
         {"30,000", "10,000"}},
        {14, true, 3, {}, {"30,000", "10,000", "5,000"}},
        {16,
         true,
         0,
         {QString(), text("ZKCSMCT_CAP_PGSTG"), text("MNY_COPPER"), text("USIF_CLRIF_ZKPTCAP")},
         {"1 30,000 8", "2 10,000 0", "3 5,000 2", "4 1,000 0"}},
    };
    for (const auto& c : cases) {
        // Kind 13 occurs twice, so the flag is added to the number: the cases show as 131, 130,
        // 141 and 161.
        SCOPED_TRACE(c.kind * 10 + c.toGroups);
        TKXZKCsmCntClrInfo& rec = records[kDuel];
        rec.zkcsmct_cttype = bases[kDuel].zkcnt_type = c.kind;
        rec.zkcsmct_setcount = c.sides;
        TKXZKCsmCntRwdMng& rwd = rec.zkcsmct_rwdmng;
        rwd.CsmCt_Type = c.kind;
        rwd.Is_RwdToGrpAll = c.toGroups;
        rwd.Rwd_ListMap = {{1, {1, 30000, 8}}, {2, {2, 10000, 0}}, {3, {3, 5000, 2}}, {4, {4, 1000, 0}}};
        auto dlg = open(kDuel);
        dlg->sel_PageBtn(2);
        const auto* sheet = qobject_cast<const TCsmRewardSheet*>(dlg->PgCtrl_RwdIf->currentWidget());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->kind(), c.kind);
        QStringList captions, shown;
        // A sheet has either a list or fields. The pointer to the list is null on a sheet with
        // fields, so it decides which way the content is read.
        if (sheet->LstVw_RwdPrew) {
            const QTreeWidget* l = sheet->LstVw_RwdPrew;
            for (int col = 0; col < l->columnCount(); ++col) captions << l->headerItem()->text(col);
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                shown << QStringList{l->topLevelItem(i)->text(1), l->topLevelItem(i)->text(2),
                                     l->topLevelItem(i)->text(3)}
                             .join(u' ');
        } else {
            if (sheet->Lab_Gdb_RwdIsGp)
                captions << sheet->Lab_Gdb_RwdIsGp->text() << sheet->Lbl_RwdMny[0]->text()
                         << sheet->Lbl_RwdMny[1]->text();
            // Fields the sheet does not have are null and fields beyond the number of sides are
            // hidden, so only what the user sees is collected. The page must be showing for this
            // check to work.
            for (const QLineEdit* e : sheet->Edt_RwdMny)
                if (e && e->isVisible()) shown << e->text();
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(shown, c.shown);
        if (c.kind == 16) shoot(*dlg, "userContestManage_funds16");
    }
}

// When nothing may be arranged the pairing page shows the way used last.
TEST_F(ManageDialog, PairingPageShowsTheWayUsedLast) {
    TKXZKCsmCntClrInfo& rec = records[kDuel];
    bases[kDuel].zkcnt_nowstage = rec.zkcsmct_nowstage = 3;
    rec.zkcsmct_nowround = 2;  // past the first round: nothing to arrange
    // Way 1 is by hand and selects that option. Way 2 is random, and 0, no way used yet, falls
    // back to random too.
    for (const qint32 way : {1, 2, 0}) {
        SCOPED_TRACE(way);
        bases[kDuel].zkcnt_csm_usvtbmrk = way;
        auto dlg = open(kDuel);
        dlg->sel_PageBtn(4);
        EXPECT_EQ(dlg->Rbtn_VtbOpe_SelfOpe->isChecked(), way == 1);
        EXPECT_EQ(dlg->Rbtn_VtbOpe_SysRnd->isChecked(), way != 1);
        EXPECT_FALSE(dlg->Rbtn_VtbOpe_SelfOpe->isEnabled());
        EXPECT_FALSE(dlg->Rbtn_VtbOpe_SysRnd->isEnabled());
    }
}

// The registration page lists every entrant with his flag beside his nick
// and id, and a moved entrant keeps it.
TEST_F(ManageDialog, TheRegistrationListShowsEachEntrantsFlag) {
    for (auto& [id, e] : records[kDuel].zkcsmct_usermap) e.csmctuser_ctyid = 100 + id.right(1).toInt();
    listIcon = [](qint32 index) {
        return QIcon(QPixmap::fromImage(controlstest::solidImage(16, 16, QColor::fromRgb(iconColour(index)))));
    };
    // Paused, because entrants can be moved to the removal list only then, and the last part of
    // the test moves one.
    bases[kDuel].zkcnt_stg_Isactive = records[kDuel].zkcsmct_stgisactive = false;  // registration pauses
    auto dlg = open(kDuel);
    dlg->sel_PageBtn(3);
    QTreeWidget* list = dlg->LstVw_RgsMng_OriUsLst;
    ASSERT_EQ(list->topLevelItemCount(), 7);
    for (int r = 0; r < 7; ++r) {
        const QTreeWidgetItem* row = list->topLevelItem(r);
        SCOPED_TRACE(row->text(2).toStdString());
        EXPECT_EQ(row->text(1), QStringLiteral("棋友") + row->text(2));
        EXPECT_EQ(shownColour(row->icon(0)), iconColour(100 + row->text(2).right(1).toInt()));
    }
    list->topLevelItem(2)->setSelected(true);
    dlg->doRgsUsLst_MvOut();
    ASSERT_EQ(dlg->LstVw_RgsMng_RmvUsLst->topLevelItemCount(), 1);
    // Row 2 was u03, so the icon must be 103 after the move as well.
    EXPECT_EQ(shownColour(dlg->LstVw_RgsMng_RmvUsLst->topLevelItem(0)->icon(0)), iconColour(103));
    shoot(*dlg, "userContestManage_registrationFlags");
}

// The own-contest list keeps a blank first column and shows each game as its icon.
TEST_F(ManageDialog, TheOwnContestListShowsEachGameAsItsIcon) {
    listIcon = [](qint32 index) {
        return QIcon(QPixmap::fromImage(controlstest::solidImage(16, 16, QColor::fromRgb(iconColour(index)))));
    };
    bases[kGroups].zkcnt_chstype = 1;  // Chinese chess
    auto dlg = open(kDuel);
    QTreeWidget* list = dlg->LstVw_SfCmc;
    EXPECT_EQ(list->columnCount(), 5);
    // A width of 1 keeps the first column as a thin blank strip, and the icon stands in the second
    // one.
    EXPECT_EQ(list->columnWidth(0), 1);
    EXPECT_EQ(list->columnWidth(1), 30);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    for (int r = 0; r < 2; ++r) {
        const QTreeWidgetItem* row = list->topLevelItem(r);
        const TKXZKContestInfo& base = bases[row->data(0, Qt::UserRole).toString()];
        SCOPED_TRACE(base.zkcnt_name.toStdString());
        // Go 9, Chinese chess 10.
        EXPECT_EQ(shownColour(row->icon(1)), iconColour(base.zkcnt_chstype == 1 ? 10 : 9));
        // The icon stands in place of the game's name, so the cell must hold no text beside it.
        EXPECT_TRUE(row->text(1).isEmpty());
        EXPECT_EQ(row->text(2), base.zkcnt_name);
    }
    shoot(*dlg, "userContestManage_ownList");
}

// A contest destroyed while a dialog opened from it shows: the dialog is
// closed, and its OK, already on its way, reads nothing of the freed record
// and sends nothing (the test build is sanitized).
TEST_F(ManageDialog, AContestDestroyedUnderItsDialogLeavesItNothingToRead) {
    TKXZKCsmCntClrInfo& g = records[kGroups];
    // A third entrant for each group, matching the stored orders below with their three names.
    for (int i = 7; i <= 9; ++i) {
        const QString uid = QStringLiteral("g%1").arg(i);
        g.zkcsmct_usermap[uid] = entrant(uid, QStringLiteral("队员") + uid, (i - 1) % 3 + 1);
    }
    g.zkcsmct_usgmvtlist.resize(3);
    g.zkcsmct_usgmvtlist[0].str_list = QStringList{"g1", "g4", "g7"};
    g.zkcsmct_usgmvtlist[1].str_list = QStringList{"g5", "g2", "g8"};
    g.zkcsmct_usgmvtlist[2].str_list = QStringList{"g6", "g3", "g9"};
    // Added before the copies are taken, so that each case gets the challenge contest back.
    challenge(5);
    const auto savedBases = bases;
    const auto savedRecords = records;
    const auto savedHeld = held;
    // Set in each case once the dialog exists, because the destroying function is defined before
    // any dialog is open.
    TDlgCsmCntManage* shown = nullptr;
    // What the contest area does on the destruction: tells the dialog, then frees the record.
    const auto destroy = [&](const QString& id) {
        shown->dRec_OneCntDel(id);
        held.erase(id);
        records.erase(id);
        bases.erase(id);
    };
    // Prepare leads to the page, open is the call that shows the window, arrange is the user's
    // work in it, and ok emits the button's signal directly. press() cannot be used for that, as
    // the window is closed by then. The arranging leaves something that would be sent if the
    // contest still existed; the time rule, for instance, is set to 600 and 60 so that the offered
    // one differs.
    const struct {
        const char* what;
        QString id;
        std::function<void(TDlgCsmCntManage&)> prepare;  // up to the click that opens the dialog
        std::function<void(TDlgCsmCntManage&)> open;
        std::function<void(QDialog&)> arrange;  // what the manager did before the contest went
        std::function<void(QDialog&)> ok;
    } cases[] = {
        {"challenge table", kChallenge, [](TDlgCsmCntManage& m) { m.sel_PageBtn(4); },
         [](TDlgCsmCntManage& m) { press(m.SBtn_SelfOpeUsGmOdr); },
         [](QDialog& d) {
             auto& t = dynamic_cast<TDlgCsmVtbMngPrt&>(d);
             t.doOriMvNew(true);
             t.doOriMvNew(false);
         },
         [](QDialog& d) { emit dynamic_cast<TDlgCsmVtbMngPrt&>(d).Btn_Ok->OnClick(); }},
        {"two group tables", kDuel,
         [](TDlgCsmCntManage& m) {
             m.sel_PageBtn(4);
             m.Rbtn_VtbOpe_SelfOpe->setChecked(true);
         },
         [](TDlgCsmCntManage& m) { press(m.SBtn_SelfOpeUsGmOdr); },
         [](QDialog& d) {
             auto& t = dynamic_cast<TDlgCsmVtbMngPdb&>(d);
             for (int k = 0; k < 7; ++k) t.BtnDo_MoveRight(0);
             for (int k = 0; k < 2; ++k) t.BtnDo_MoveRight(1);
         },
         [](QDialog& d) { emit dynamic_cast<TDlgCsmVtbMngPdb&>(d).Btn_Ok->OnClick(); }},
        {"group orders", kGroups,
         [](TDlgCsmCntManage& m) {
             m.sel_PageBtn(4);
             m.Rbtn_VtbOpe_SelfOpe->setChecked(true);
         },
         [](TDlgCsmCntManage& m) { press(m.SBtn_SelfOpeUsGmOdr); }, [](QDialog&) {},
         [](QDialog& d) { emit dynamic_cast<TDlgCsmVtbMngGpg&>(d).Btn_Ok->OnClick(); }},
        {"side move", kDuel, [](TDlgCsmCntManage&) {}, [](TDlgCsmCntManage& m) { m.dSDlg_RgUsOpe(); }, [](QDialog&) {},
         [](QDialog& d) { emit dynamic_cast<TDlgCmRgsUsOpeDb&>(d).SBtn_SysMove->OnClick(); }},
        {"time rule", kGroups, [](TDlgCsmCntManage& m) { press(m.tsbtn_list[4]); },
         [](TDlgCsmCntManage& m) { m.dSnd_CmC_GmTmUpd(); },
         [](QDialog& d) { dynamic_cast<TDlgCsmCtGmTmOpe&>(d).ini_GmTmRule(0, 600, 0, 60, 3); },
         [](QDialog& d) { dynamic_cast<TDlgCsmCtGmTmOpe&>(d).Btn_OkClick(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The dialog of the previous case went out of scope at the end of its pass, so nothing
        // points into the maps when they are replaced.
        bases = savedBases;
        records = savedRecords;
        held = savedHeld;
        if (c.id == kDuel) {
            // In play before its first games.
            bases[kDuel].zkcnt_nowstage = records[kDuel].zkcsmct_nowstage = 3;
            records[kDuel].zkcsmct_nowround = 1;
        }
        auto mng = open(c.id);
        shown = mng.get();
        // Compared as a pointer: the dialog really holds the entry that is about to be erased,
        // without which the case would prove nothing.
        ASSERT_EQ(mng->get_NowSelCntObj(), &bases[c.id]);
        c.prepare(*mng);
        bool opened = false;
        // The order is the point of the test: the user's work first, then the sent list is
        // cleared, then the contest goes while the window is still inside the host's call, and
        // only then comes the OK.
        modal = [&](QDialog& d) {
            opened = true;
            c.arrange(d);
            sent.clear();
            // Questions are agreed to, so a refused question cannot be the reason why nothing is
            // sent.
            boxes.answer = 1;
            destroy(c.id);
            c.ok(d);
            return d.result();
        };
        c.open(*mng);
        // If the window had never opened, the checks below would hold without testing anything.
        EXPECT_TRUE(opened);
        // Not even a detail request may appear: the contests that remain are held, so whichever is
        // shown next needs none.
        EXPECT_TRUE(sent.isEmpty()) << sent.join(u'|').toStdString();
        const TKXZKContestInfo* now = mng->get_NowSelCntObj();
        EXPECT_NE(now ? now->zkcnt_seqid : QString(), c.id);
        EXPECT_FALSE(mng->isWaiting());
    }
}

}  // namespace user_contest_manage_dialog_test
