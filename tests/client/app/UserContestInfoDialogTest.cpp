// The information dialog of a user-created contest and the reward detail
// windows, on a filled record: what each page shows, registration and
// investment as they reach the contest area, and the reward rows per kind.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/app/CDlgCsmCtIf.h"
#include "client/app/TZKMDlgMnger.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/HallDlgWidgets.h"
#include "client/res/CKXZKContestDftRuleObj.h"

namespace {

// Drives the contest information dialog and the reward windows without a server or a person. The
// InfoDialog fixture is at once the test setup and the dialogs' host: it fills one contest record,
// hands it out by id, and notes registrations, investments and manager requests in lists instead
// of sending them. A test presses a button by calling its click method, checks the noted request,
// then plays the server's answer by calling one of the dialog's doRec_ methods. NoBoxes answers
// questions with 1, so no box waits for input.
class NoBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

// The tests pass the fixture itself as host and hold their dialogs in local pointers, so a dialog
// is destroyed before the host, context and record it was given.
struct InfoDialog : ::testing::Test, TDlgCsmCtIfHost {
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXZKContestDftRuleObj> rules;
    std::unique_ptr<TKXUiContext> ctx;
    NoBoxes boxes;
    TKXGoUserInfo self;
    TKXZKCsmCntClrInfo rec;
    // Contest id and side of each registration request; sides count from 1.
    std::vector<std::pair<QString, qint32>> registered;
    // Contest id, side and amount of each investment; here the side travels as text, "3" for the
    // third.
    std::vector<std::tuple<QString, QString, qint64>> invested;
    QList<qint32> closed;

    void SetUp() override {
        // The texts must be loaded first, because the rules and the context built next both take
        // this language object.
        testsupport::loadLanguageList(lang);
        rules = std::make_unique<TKXZKContestDftRuleObj>(lang, std::nullopt);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
        self.user_id = "me";
        rec.zkcsmct_seqid = "1~csm~0~14~own~2026-12-15~20:00";
        rec.zkcsmct_cttype = 14;
        rec.zkcsmct_name = QStringLiteral("三方车轮赛");
        rec.zkcsmct_owuserid = "own";
        rec.zkcsmct_owusernick = QStringLiteral("棋友甲");
        rec.zkcsmct_rstfee = 300;
        rec.zkcsmct_owusfund = 1234567;
        rec.zkcsmct_pmtjnvnt = true;
        rec.zkcsmct_injetmin = 10000;
        rec.zkcsmct_stdoffopk = 2;
        // Stage 2 while active is open registration; the manager test clears the active flag to
        // pause it.
        rec.zkcsmct_nowstage = 2;
        rec.zkcsmct_stgisactive = true;
        rec.zkcsmct_allnote = QStringLiteral("欢迎各位棋友参加。");
        rec.zkcsmct_stgnote = QStringLiteral("报名中");
        rec.zkcsmct_tmrule.tm_all = 900;
        rec.zkcsmct_tmrule.tm_scnd = 30;
        rec.zkcsmct_tmrule.tm_scount = 3;
        // Three names make a contest of three sides: three entries in the side lists and a fourth
        // name field that stays hidden.
        rec.zkcsmct_gpnmlist = {QStringLiteral("甲队"), QStringLiteral("乙队"), QStringLiteral("丙队")};
        // One slot per side, but just the second gets a mark and names, so the dialog has a limit
        // to show for that side and none for the first.
        rec.zkcsmct_rrgslist.resize(3);
        rec.zkcsmct_rrgslist[1].csmctrgs_mark = 3;
        rec.zkcsmct_rrgslist[1].csmctrgs_dsc = {QStringLiteral("棋友乙"), QStringLiteral("棋友丙")};
        rec.zkcsmct_rwdmng.CsmCt_Type = 14;
        rec.zkcsmct_rwdmng.Rwd_ListMap[1] = {1, 30000, 0};
        rec.zkcsmct_rwdmng.Rwd_ListMap[2] = {2, 10000, 0};
        TKXZKCsmCntUserInfo a;
        a.csmctuser_id = "u1";
        a.csmctuser_nick = QStringLiteral("棋友乙");
        // The side is a number from 1 kept as text: "2" is the second name of zkcsmct_gpnmlist,
        // index 1, and the investor's "3" below is index 2.
        a.csmctuser_appwhich = "2";
        rec.zkcsmct_usermap[a.csmctuser_id] = a;
        rec.zkcsmct_jnvtmap["u2"] = {"u2", QStringLiteral("棋友丁"), 20000, "3"};
    }
    TKXZKCsmCntEnv env() const override { return TKXZKCsmCntEnv{lang, *rules, &self, {}, {}, {}, {}}; }
    // The pointer refers to the fixture's own record, which a test may change between calls; an id
    // other than the record's gives null.
    TKXZKCsmCntClrInfo* record(const QString& id) override { return id == rec.zkcsmct_seqid ? &rec : nullptr; }
    // True stands for a request that went out. The outcome comes later, when the test calls the
    // matching doRec_ method.
    bool doRgs(const QString& id, qint32 side) override {
        registered.emplace_back(id, side);
        return true;
    }
    bool doIjt(const QString& id, const QString& side, qint64 amount) override {
        invested.emplace_back(id, side, amount);
        return true;
    }
    void refresh(const QString&) override {}
    bool isManager() const override { return manager; }
    bool sendPreDel(const QString& id, const QString& reason) override {
        mngSent << QStringLiteral("predel ") + id + u' ' + reason;
        return true;
    }
    bool sendDestroy(const QString& id) override {
        mngSent << QStringLiteral("destroy ") + id;
        return true;
    }
    // Joining the names with commas lets one string comparison show that blanks were trimmed and
    // empty lines dropped.
    bool sendMngURgs(const QString& id, qint32 side, const QStringList& nicks) override {
        mngSent << QStringLiteral("urgs %1 %2 ").arg(id).arg(side) + nicks.join(u',');
        return true;
    }
    QString errorText(qint32 code) const override { return QStringLiteral("错误 %1").arg(code); }
    bool manager = false;
    QStringList mngSent;
    int showModal(QDialog&) override { return 1; }
    void dialogClosed(qint32 dlgtp) override { closed << dlgtp; }

    QString fill(const char* key, const QStringList& args) const { return env().fill(key, args); }
    static void shoot(QWidget& w, const QString& name) {
        // Layouts settle in the event loop.
        QCoreApplication::processEvents();
        // Saving an image doesn't create its folder, so the folder is made first; an image that
        // can't be written fails the test.
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
    }
};

TEST_F(InfoDialog, ShowsTheRecordOnItsPagesAndSendsRegistrationAndInvestment) {
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(14, *ctx, boxes, *this);
    // The factory returns the general interface, while the fields under test belong to the paged
    // class. Another class gives null here, which the next check catches before it is used.
    auto* dlg = dynamic_cast<TDlgCsmCtIfPages*>(made.get());
    ASSERT_TRUE(dlg);
    // A Qt widget counts as visible only while its window is shown, so the visibility checks below
    // need this call first.
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    EXPECT_EQ(dlg->get_CsmCntSeqId(), rec.zkcsmct_seqid);
    EXPECT_EQ(dlg->Edt_BsIf_CtNm->text(), rec.zkcsmct_name);
    EXPECT_EQ(dlg->Edt_BsIf_OwUser->text(), QStringLiteral("棋友甲"));
    EXPECT_EQ(dlg->Edt_BsIf_Set[2]->text(), QStringLiteral("丙队"));
    EXPECT_FALSE(dlg->Edt_BsIf_Set[3]->isVisible());
    EXPECT_TRUE(dlg->SBtn_BsIf_UsLmt[1]->isEnabled());
    EXPECT_FALSE(dlg->SBtn_BsIf_UsLmt[0]->isEnabled());
    EXPECT_EQ(dlg->Edt_BsIf_SOffOpe->text(), lang.text("ZKCSMCT_STDRSTOPE_2"));
    EXPECT_EQ(dlg->Cbx_BsIf_RgSet->count(), 3);
    shoot(*dlg, "userContestInfo_base");

    // List index 1 is the second side, so the request must carry side 2.
    dlg->Cbx_BsIf_RgSet->setCurrentIndex(1);
    dlg->SBtn_BsIf_RgsClick();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].second, 2);
    // After a request the dialog shows the waiting text until an answer arrives; the next call
    // plays that answer.
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("CAP_WAITMSG_DATAUPD"));
    dlg->doRec_AppRgsCtOk();
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("USGP_MNY_OPEOK"));
    EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());

    dlg->sel_Page(1);
    EXPECT_EQ(dlg->Edt_FdIf_OwFund->text(), QStringLiteral("1,234,567"));
    ASSERT_EQ(dlg->LstVw_FdIf_Ijt->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_FdIf_Ijt->topLevelItem(0)->text(2), QStringLiteral("丙队"));
    dlg->Cbx_FdIf_IJtSet->setCurrentIndex(2);
    // The amount is typed with a thousands separator and must arrive as the plain number 20000,
    // above the 10000 set in zkcsmct_injetmin.
    dlg->Edt_FdIf_IJtCut->setText(QStringLiteral("20,000"));
    dlg->SBtn_FdIf_IJtMnyClick();
    ASSERT_EQ(invested.size(), 1u);
    EXPECT_EQ(invested[0], std::make_tuple(rec.zkcsmct_seqid, QStringLiteral("3"), qint64(20000)));
    // A refused investment replaces the waiting text with the failure text; the request itself
    // stays noted once.
    dlg->doRec_IjtCtErr(rec.zkcsmct_seqid, 17005);
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("USGP_MNY_OPEFAIL"));
    shoot(*dlg, "userContestInfo_funds");

    dlg->sel_Page(2);
    ASSERT_EQ(dlg->LstVw_UsIf->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_UsIf->topLevelItem(0)->text(1), QStringLiteral("乙队"));
    shoot(*dlg, "userContestInfo_entrants");

    // The contest goes away: the dialog closes and tells its manager once.
    dlg->doDel_CsmCtClrIf();
    EXPECT_TRUE(dlg->get_CsmCntSeqId().isEmpty());
    EXPECT_EQ(closed, QList<qint32>{DLGTP_CsmCtIf_Gpg});
}

TEST_F(InfoDialog, ManagersRevokeDestroyAndRegisterOnBehalf) {
    {
        // The plain user's dialog lives in a block of its own, so it is gone before the manager
        // flag changes. It is shown first, since a hidden window would make the button invisible
        // for anyone.
        std::unique_ptr<TDlgCsmCtIfInterface> plain = newCsmCtIf(14, *ctx, boxes, *this);
        auto* dlg = dynamic_cast<TDlgCsmCtIfPages*>(plain.get());
        dlg->show();
        EXPECT_FALSE(dlg->SBtn_Lft_ToMng->isVisible());
    }
    // Set before the dialog is made, so it finds a manager from the start.
    manager = true;
    rec.zkcsmct_stgisactive = false;  // registration paused
    rec.zkcsmct_usermap.clear();
    rec.zkcsmct_jnvtmap.clear();
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(14, *ctx, boxes, *this);
    auto* dlg = dynamic_cast<TDlgCsmCtIfPages*>(made.get());
    ASSERT_TRUE(dlg);
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    EXPECT_TRUE(dlg->SBtn_Lft_ToMng->isVisible());
    dlg->doMng_ShowMngPage(true);
    EXPECT_EQ(dlg->PgCtrl_Mng->currentIndex(), 1);
    // Even with no entrants and no investments the contest can't be destroyed yet; that opens at
    // stage 99, further down.
    EXPECT_FALSE(dlg->SBtn_CntDestroy->isEnabled());

    // Surrounding blanks and an empty line are put in on purpose: three names must come out. The
    // second radio button, index 1, stands for side 2.
    dlg->Memo_MUsNkLst->setPlainText(QStringLiteral(" 棋友乙 \n\n棋友丙\n棋友丁"));
    dlg->RBtn_MURgs[1]->setChecked(true);
    dlg->doSnd_Mng_URgsOpe();
    ASSERT_EQ(mngSent.size(), 1);
    EXPECT_EQ(mngSent[0], QStringLiteral("urgs %1 2 棋友乙,棋友丙,棋友丁").arg(rec.zkcsmct_seqid));
    shoot(*dlg, "userContestInfo_manage");
    // The answer reports two names registered and one refused. The dialog writes its report into
    // the same box the names were typed in: first the counts 3, 2 and 1, then both lists under
    // their captions.
    dlg->doRec_Mng_URgsOpe(rec.zkcsmct_seqid, 2, 0, {QStringLiteral("棋友乙"), QStringLiteral("棋友丙")},
                           {QStringLiteral("棋友丁")});
    const QStringList report = dlg->Memo_MUsNkLst->toPlainText().split(u'\n');
    EXPECT_EQ(report.value(0), fill("ZKCSMCT_MNG_MURST", {"3", "2", "1"}));
    EXPECT_EQ(report.mid(1), (QStringList{"  ", "  ======", lang.text("ZKCSMCT_MNG_MOKLT"), "  ", QStringLiteral("棋友乙"),
                                          QStringLiteral("棋友丙"), "  ", "  ======", "  ",
                                          lang.text("ZKCSMCT_MNG_MFALT"), QStringLiteral("棋友丁")}));

    // Revoking with a reason, then the contest is over: destroy instead.
    dlg->doMng_ShowMngPage(false);
    dlg->Memo_CntPreDel->setPlainText(QStringLiteral("人数不足"));
    dlg->SBtn_CntPreDelClick();
    ASSERT_EQ(mngSent.size(), 2);
    EXPECT_EQ(mngSent[1], QStringLiteral("predel %1 人数不足").arg(rec.zkcsmct_seqid));
    // The pages stay locked while the revocation waits for its answer, which keeps a second
    // request from being made.
    EXPECT_FALSE(dlg->PgCtrl_All->isEnabled());
    // The record moves to stage 99 before the answer is played, so the dialog finds the finished
    // contest when it updates its buttons.
    rec.zkcsmct_nowstage = 99;
    rec.zkcsmct_stgnote = QStringLiteral("人数不足");
    dlg->doRec_Mng_CtPreDelOk(rec.zkcsmct_seqid, rec.zkcsmct_stgnote);
    EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());
    EXPECT_FALSE(dlg->SBtn_CntPreDel->isEnabled());
    EXPECT_TRUE(dlg->SBtn_CntDestroy->isEnabled());
    // Calling the click method directly goes past the disabled button, so the method itself has to
    // refuse: the count stays at 2.
    dlg->SBtn_CntPreDelClick();
    EXPECT_EQ(mngSent.size(), 2);
    dlg->SBtn_CntDestroyClick();
    ASSERT_EQ(mngSent.size(), 3);
    EXPECT_EQ(mngSent[2], QStringLiteral("destroy ") + rec.zkcsmct_seqid);
    dlg->doRec_Mng_CtDestroyErr(rec.zkcsmct_seqid, 17001);
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("USGP_MNY_OPEFAIL"));
}

TEST_F(InfoDialog, RewardWindowsShowTheRowsOfTheirKind) {
    struct Case {
        qint32 kind;
        qint32 game;
        qint32 sides;
        bool rule;
        int places;  // shown place fields; -1 for a list
        const char* note;
    } const cases[] = {
        {14, 0, 2, true, 2, "ZKCSMCT_RWDFBD_GO"},  {14, 1, 3, true, 3, "ZKCSMCT_RWDFBD_CC"},
        {14, 3, 4, false, 4, nullptr},               {11, 2, 2, true, 2, nullptr},
        {13, 4, 2, true, 2, "ZKCSMCT_RWDFBD_IC"},    {12, 0, 2, true, -1, "ZKCSMCT_RWDFBD_GO"},
        {15, 2, 0, true, -1, "ZKCSMCT_RWDFBD_IC"},
    };
    // Kind 16 has no reward window, and the factory answers with null.
    EXPECT_FALSE(newCmRwdIf(16, *ctx));
    for (const Case& c : cases) {
        // Names the failing case by kind and sides: 1403 is kind 14 with three sides.
        SCOPED_TRACE(c.kind * 100 + c.sides);
        std::unique_ptr<TDlgCmRwdIf> dlg = newCmRwdIf(c.kind, *ctx);
        ASSERT_TRUE(dlg);
        TKXZKCsmCntRwdMng rwd;
        rwd.Is_RwdRulVad = c.rule;
        rwd.Is_RwdToGrpAll = false;
        // Places 1 and 3 have rows and place 2 has none, so one record covers a filled field, a
        // gap and, with three or more places, a field after the gap.
        rwd.Rwd_ListMap[1] = {1, 30000, 0};
        rwd.Rwd_ListMap[3] = {3, 5000, 0};
        // Kind 12 also gets a row under the key -1, so its list must show three rows where kind 15
        // shows two.
        if (c.kind == 12) rwd.Rwd_ListMap[-1] = {-1, 1000, 0};
        dlg->set_RwdInfo(c.game, c.sides, &rwd);
        dlg->show();
        if (c.places > 0) {
            for (int i = 0; i < 4; ++i) {
                // A window may lack some of the four fields, and their pointers are null. Those
                // present must be visible up to the number of places: with 2, indexes 0 and 1 but
                // not 2 and 3.
                if (!dlg->Edt_RwdMny[size_t(i)]) continue;
                EXPECT_EQ(dlg->Edt_RwdMny[size_t(i)]->isVisible(), i < c.places) << i;
            }
            EXPECT_EQ(dlg->Edt_RwdMny[0]->text(), QStringLiteral("30,000"));
            // A missing row shows 0.
            EXPECT_EQ(dlg->Edt_RwdMny[1]->text(), QStringLiteral("0"));
            if (c.places > 2) {
                EXPECT_EQ(dlg->Edt_RwdMny[2]->text(), QStringLiteral("5,000"));
            }
        } else {
            EXPECT_EQ(dlg->LstVw_RwdPrew->topLevelItemCount(), int(rwd.Rwd_ListMap.size()));
        }
        // For kind 11 the rule flag decides whether the note is visible. The other kinds are
        // checked by the text, which is empty where the table has no key.
        if (c.kind == 11) {
            EXPECT_EQ(dlg->Lab_RwdFbd->isVisible(), c.rule);
        } else {
            EXPECT_EQ(dlg->Lab_RwdFbd->text(), c.note ? lang.text(QLatin1String(c.note)) : QString());
        }
        if (c.kind == 13) {
            EXPECT_EQ(dlg->Lab_Gdb_RwdIsGp->text(), lang.text("ZKCSMCT_CAP_RWSGM"));
        }
        // Kind and sides in the name keep the pictures of the cases apart, as in
        // userContestReward14_3.
        shoot(*dlg, QStringLiteral("userContestReward%1_%2").arg(c.kind).arg(c.sides));
    }
}

}  // namespace
