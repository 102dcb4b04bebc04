// The information dialog of a user-created contest and the reward detail
// windows, on a filled record: what each page shows, registration and
// investment as they reach the contest area, and the reward rows per kind.

#include <gtest/gtest.h>

#include <set>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QCheckBox>
#include <QIcon>
#include <QPixmap>
#include <QSet>

#include "ControlsTestSupport.h"
#include "tests/client/model/FakeModelServices.h"
#include "LanguageList.h"
#include "client/usercontest/dialogs/CDlgCsmCtIf.h"
#include "client/usercontest/dialogs/CsmRewardSheet.h"
#include "client/usercontest/dialogs/CDlgCsmCtMngUpdRgsLmt.h"
#include "client/dlgfrms/TZKMDlgMnger.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/res/CKXZKContestDftRuleObj.h"

namespace user_contest_info_dialog_test {

namespace {

// Answers every box with answer and keeps the texts shown.
class NoBoxes final : public TKXQueryBoxes {
public:
    // Keeps the text before answering, so a test can compare the last entry of shown with the
    // expected message.
    int ask(const TKXQueryRequest& request) override {
        shown << request.text;
        return answer;
    }
    // In the tests below 1 is taken as yes and 2 as no.
    int answer = 1;
    QStringList shown;
};

// The fixture is itself the host that the dialogs talk to. Requests to the contest area end in its
// lists, such as registered, invested and mngSent, and the answers it gives are set through its
// members. A test plays the area's part: it changes rec, then calls the doRec_ method for the
// answer it wants to simulate.
struct InfoDialog : ::testing::Test, TDlgCsmCtIfHost {
    platform::MapLanguageTexts lang;
    // Texts the model reads through the program's services (game names).
    FakeModelServices services;
    std::unique_ptr<TKXZKContestDftRuleObj> rules;
    std::unique_ptr<TKXUiContext> ctx;
    NoBoxes boxes;
    TKXGoUserInfo self;
    TKXZKCsmCntClrInfo rec;
    std::vector<std::pair<QString, qint32>> registered;
    std::vector<std::tuple<QString, QString, qint64>> invested;
    QList<qint32> closed;

    // Fills a kind 14 contest in its registration stage with three sides, one entrant and one
    // investment. The texts are loaded first because the rules and the context are made from them.
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        // The model's own text lookups go to the same list, so a text shown through them equals
        // what lang.text() gives.
        services.texts.list = &lang;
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
        rec.zkcsmct_nowstage = 2;
        rec.zkcsmct_stgisactive = true;
        rec.zkcsmct_allnote = QStringLiteral("欢迎各位棋友参加。");
        rec.zkcsmct_stgnote = QStringLiteral("报名中");
        rec.zkcsmct_tmrule.tm_all = 900;
        rec.zkcsmct_tmrule.tm_scnd = 30;
        rec.zkcsmct_tmrule.tm_scount = 3;
        rec.zkcsmct_gpnmlist = {QStringLiteral("甲队"), QStringLiteral("乙队"), QStringLiteral("丙队")};
        // Restrictions are matched to sides by position, so there are as many as names. Side 乙队 at
        // index 1 admits two named users (mark 3); the others keep mark 0, no restriction.
        rec.zkcsmct_rrgslist.resize(3);
        rec.zkcsmct_rrgslist[1].csmctrgs_mark = 3;
        rec.zkcsmct_rrgslist[1].csmctrgs_dsc = {QStringLiteral("棋友乙"), QStringLiteral("棋友丙")};
        rec.zkcsmct_rwdmng.CsmCt_Type = 14;
        // A reward row repeats its map key as its first value, followed by the copper and the
        // diamonds.
        rec.zkcsmct_rwdmng.Rwd_ListMap[1] = {1, 30000, 0};
        rec.zkcsmct_rwdmng.Rwd_ListMap[2] = {2, 10000, 0};
        TKXZKCsmCntUserInfo a;
        a.csmctuser_id = "u1";
        a.csmctuser_nick = QStringLiteral("棋友乙");
        // Sides are stored as texts counted from 1, so "2" is 乙队, at index 1 of the name list. The
        // investment below backs "3", 丙队.
        a.csmctuser_appwhich = "2";
        rec.zkcsmct_usermap[a.csmctuser_id] = a;
        rec.zkcsmct_jnvtmap["u2"] = {"u2", QStringLiteral("棋友丁"), 20000, "3"};
    }
    // Built anew on each call from the current members, so a baseRec, listIcon or isOnline set in
    // the middle of a test is seen. It refers to rules, which exist only after SetUp().
    TKXZKCsmCntEnv env() const override {
        // The base record is returned whatever id is asked for; a null baseRec stands for a
        // contest that the contest list does not know.
        TKXZKCsmCntEnv e{lang, *rules, &self, [this](const QString&) { return baseRec; }, {}, {}, {}};
        e.listIcon = listIcon;
        e.isOnline = isOnline;
        // Two groups are known by name. Any other id gives an empty name.
        e.groupName = [](qint32 id) {
            return id == 10 ? QStringLiteral("东城棋友会") : id == 20 ? QStringLiteral("西城棋友会") : QString();
        };
        return e;
    }
    const TKXZKContestInfo* baseRec = nullptr;
    std::function<QIcon(qint32)> listIcon;
    std::function<bool(const QString&)> isOnline;
    // Null for a foreign id. The dialogs get the fixture's own record and no copy, so what they
    // change in it can be checked in rec.
    TKXZKCsmCntClrInfo* record(const QString& id) override { return id == rec.zkcsmct_seqid ? &rec : nullptr; }
    // With poor set, the registration is refused and the offer text is handed back through
    // noMoney; nothing is recorded. Otherwise the request counts as sent and the test gives the
    // answer later. doIjt() works in the same way.
    bool doRgs(const QString& id, qint32 side, QString& noMoney) override {
        noMoney = poor;
        if (!poor.isEmpty()) return false;
        registered.emplace_back(id, side);
        return true;
    }
    bool doIjt(const QString& id, const QString& side, qint64 amount, QString& noMoney) override {
        noMoney = poor;
        if (!poor.isEmpty()) return false;
        invested.emplace_back(id, side, amount);
        return true;
    }
    void buyMoney() override { ++bought; }
    // The area's offer to buy money when the own money is too little; empty: enough.
    QString poor;
    int bought = 0;
    bool isManager() const override { return manager; }
    // Manager requests are kept as one line each, a verb, the contest id and the arguments, so
    // that a test compares the whole request at once. Returning true means sent, not granted: the
    // dialog still waits for its doRec_ answer.
    bool sendPreDel(const QString& id, const QString& reason) override {
        mngSent << QStringLiteral("predel ") + id + u' ' + reason;
        return true;
    }
    bool sendDestroy(const QString& id) override {
        mngSent << QStringLiteral("destroy ") + id;
        return true;
    }
    bool sendMngURgs(const QString& id, qint32 side, const QStringList& nicks) override {
        mngSent << QStringLiteral("urgs %1 %2 ").arg(id).arg(side) + nicks.join(u',');
        return true;
    }
    // Remembers which games were asked about and answers with rooms. True with an empty list means
    // that the question was answered and no room is kept.
    bool roomsOf(const QStringList& gmids, QList<qint32>& found) const override {
        asked = gmids;
        found = rooms;
        return true;
    }
    bool sendRmDel(const QString& id, const QList<qint32>& list) override {
        QStringList numbers;
        for (qint32 r : list) numbers << QString::number(r);
        mngSent << QStringLiteral("rmdel ") + id + u' ' + numbers.join(u',');
        return true;
    }
    bool sendNmOver(const QString& id) override {
        mngSent << QStringLiteral("over ") + id;
        return true;
    }
    bool selfInCtGaming(const QString& id) const override { return gaming.count(id) > 0; }
    bool sendGmRdy(const QString& id, bool ready) override {
        mngSent << QStringLiteral("ready %1 %2").arg(id).arg(ready ? 1 : 0);
        return true;
    }
    // The groups are added only when there are some, so a change of state alone ends with the
    // mark, as in "vd C1 1", and one with groups reads "vd C1 0 20,10".
    bool sendMngVd(const QString& id, qint32 mark, const QList<qint32>& gpids) override {
        QStringList groups;
        for (qint32 g : gpids) groups << QString::number(g);
        mngSent << QStringLiteral("vd %1 %2").arg(id).arg(mark) +
                       (groups.isEmpty() ? QString() : u' ' + groups.join(u','));
        return true;
    }
    bool sendGmActv(const QString& id, bool on) override {
        mngSent << QStringLiteral("actv %1 %2").arg(id).arg(on ? 1 : 0);
        return true;
    }
    bool sendSpcGtm(const QString& id, const QString& list) override {
        mngSent << QStringLiteral("gtm %1 ").arg(id) + list;
        return true;
    }
    bool sendSpcDws(const QString& id, qint32 n) override {
        mngSent << QStringLiteral("dws %1 %2").arg(id).arg(n);
        return true;
    }
    QList<qint32> rooms;
    mutable QStringList asked;
    QString errorText(qint32 code) const override { return QStringLiteral("错误 %1").arg(code); }
    bool manager = false;
    QStringList mngSent;
    std::set<QString> gaming;  // contests whose game the own user plays
    // Stands in for running a modal dialog, which would block the test. By default it accepts at
    // once; a test may set its own function to fill in the dialog's fields and press its buttons.
    std::function<int(QDialog&)> modal = [](QDialog&) { return 1; };
    int showModal(QDialog& d) override { return modal(d); }
    bool showRgsLmt(const TKXZKCsmCntClrInfo& shown, const TKXZKCsmCntRgsRstnInfo& rstn) override {
        // Compares addresses: -1 would show that the dialog had passed a record other than the one
        // held here.
        limitsShown << (&shown == &rec ? rstn.csmctrgs_mark : -1);
        // False for a group limit means that no window was opened, and the dialog then falls back
        // to telling the limit as text.
        return rstn.csmctrgs_mark != 2;
    }
    QList<qint32> limitsShown;
    void dialogClosed(qint32 dlgtp) override { closed << dlgtp; }

    QString fill(const char* key, const QStringList& args) const { return env().fill(key, args); }
    static void shoot(QWidget& w, const QString& name) {
        // Layouts settle in the event loop.
        QCoreApplication::processEvents();
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
    }
};

// Walks through the three main pages and plays both sides of each request: the dialog sends, the
// test checks what arrived at the host, then calls the answer and checks that the controls are
// usable again.
TEST_F(InfoDialog, ShowsTheRecordOnItsPagesAndSendsRegistrationAndInvestment) {
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(14, *ctx, boxes, *this);
    // The factory returns the interface; the cast shows that kind 14 is one of the dialogs with
    // pages and gives access to its controls.
    auto* dlg = dynamic_cast<TDlgCsmCtIfPages*>(made.get());
    ASSERT_TRUE(dlg);
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    EXPECT_EQ(dlg->get_CsmCntSeqId(), rec.zkcsmct_seqid);
    EXPECT_EQ(dlg->Edt_BsIf_CtNm->text(), rec.zkcsmct_name);
    EXPECT_EQ(dlg->Edt_BsIf_OwUser->text(), QStringLiteral("棋友甲"));
    EXPECT_EQ(dlg->Edt_BsIf_Set[2]->text(), QStringLiteral("丙队"));
    EXPECT_FALSE(dlg->Edt_BsIf_Set[3]->isVisible());
    // A restriction of mark 0 has no details button.
    EXPECT_TRUE(dlg->SBtn_BsIf_UsLmt[1]->isVisible());
    EXPECT_TRUE(dlg->SBtn_BsIf_UsLmt[1]->isEnabled());
    EXPECT_FALSE(dlg->SBtn_BsIf_UsLmt[0]->isVisible());
    EXPECT_EQ(dlg->Edt_BsIf_SOffOpe->text(), lang.text("ZKCSMCT_STDRSTOPE_2"));
    EXPECT_EQ(dlg->Cbx_BsIf_RgSet->count(), 3);
    // The side box shows its whole text, closing bracket included.
    QCoreApplication::processEvents();
    {
        const QComboBox* box = dlg->Cbx_BsIf_RgSet;
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
        EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(box->currentText()));
    }
    shoot(*dlg, "userContestInfo_base");

    // The box counts from 0 and the registration from 1, so index 1 is sent as side 2.
    dlg->Cbx_BsIf_RgSet->setCurrentIndex(1);
    dlg->SBtn_BsIf_RgsClick();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].second, 2);
    // The waiting text stays on the status line until the answer arrives.
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("CAP_WAITMSG_DATAUPD"));
    dlg->doRec_AppRgsCtOk();
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("USGP_MNY_OPEOK"));
    EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());

    dlg->sel_Page(1);
    EXPECT_EQ(dlg->Edt_FdIf_OwFund->text(), QStringLiteral("1,234,567"));
    // The two lists show sides A and B; the investment backs side C.
    EXPECT_EQ(dlg->LstVw_FdIf_IjtIfSet[0].rows(), 0);
    EXPECT_EQ(dlg->LstVw_FdIf_IjtIfSet[1].rows(), 0);
    // Each investment list has its own side box. Turning the second one to index 2, side C, makes
    // the single investment of 20,000 appear there, while the first list stays on side A with a
    // total of 0.
    dlg->CBx_FdIf_IjtIfSet[1]->setCurrentIndex(2);
    ASSERT_EQ(dlg->LstVw_FdIf_IjtIfSet[1].rows(), 1);
    EXPECT_EQ(dlg->LstVw_FdIf_IjtIfSet[1].sum->text(), lang.text("CAP_BETTOTAL") + QStringLiteral(" : 20,000"));
    EXPECT_EQ(dlg->LstVw_FdIf_IjtIfSet[0].sum->text(), lang.text("CAP_BETTOTAL") + QStringLiteral(" : 0"));
    dlg->Cbx_FdIf_IJtSet->setCurrentIndex(2);
    // The amount may be typed with separators: "20,000" is sent as the number 20000.
    dlg->Edt_FdIf_IJtCut->setText(QStringLiteral("20,000"));
    dlg->SBtn_FdIf_IJtMnyClick();
    ASSERT_EQ(invested.size(), 1u);
    EXPECT_EQ(invested[0], std::make_tuple(rec.zkcsmct_seqid, QStringLiteral("3"), qint64(20000)));
    // The button stays off while the request is under way, which keeps a second click from
    // investing twice. The refusal turns it on again.
    EXPECT_FALSE(dlg->SBtn_FdIf_IJtMny->isEnabled());
    dlg->doRec_IjtCtErr(rec.zkcsmct_seqid, 17005);
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("USGP_MNY_OPEFAIL"));
    EXPECT_TRUE(dlg->SBtn_FdIf_IJtMny->isEnabled());
    shoot(*dlg, "userContestInfo_funds");

    dlg->sel_Page(2);
    // One list per side, each captioned with its count.
    EXPECT_EQ(dlg->LstVw_UsIf_RgsLst[0].rows(), 0);
    // The entrant carries side "2" and is therefore in the list at index 1; column 1 is his
    // nickname.
    ASSERT_EQ(dlg->LstVw_UsIf_RgsLst[1].rows(), 1);
    EXPECT_EQ(dlg->LstVw_UsIf_RgsLst[1].model->index(0, 1).data().toString(), QStringLiteral("棋友乙"));
    EXPECT_TRUE(dlg->LstVw_UsIf_RgsLst[2].view->isVisible());
    EXPECT_FALSE(dlg->LstVw_UsIf_RgsLst[3].view->isVisible());
    EXPECT_TRUE(dlg->LstVw_UsIf_RgsLst[1].caption->text().contains(QStringLiteral("乙队")));
    EXPECT_TRUE(dlg->LstVw_UsIf_RgsLst[1].caption->text().endsWith(QStringLiteral(" : 1 】")));
    shoot(*dlg, "userContestInfo_entrants");

    // The contest goes away: the dialog closes and tells its manager once.
    dlg->doDel_CsmCtClrIf();
    EXPECT_TRUE(dlg->get_CsmCntSeqId().isEmpty());
    EXPECT_EQ(closed, QList<qint32>{DLGTP_CsmCtIf_Gpg});
}

// Too little money for the fee or the investment: the dialog offers to buy
// money, taking the offer opens the purchase, and the user may try again.
TEST_F(InfoDialog, TooLittleMoneyOffersToBuyMoneyAndLeavesTheButtonsUsable) {
    // In its registration stage, open to investments.
    TKXZKContestInfo base;
    base.zkcnt_seqid = rec.zkcsmct_seqid;
    base.zkcnt_nowstage = 2;
    baseRec = &base;
    rec.zkcsmct_pmtjnvnt = true;
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(14, *ctx, boxes, *this);
    auto* dlg = dynamic_cast<TDlgCsmCtIfPages*>(made.get());
    ASSERT_TRUE(dlg);
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    poor = QStringLiteral("您的游戏币不足300铜币，建议购买游戏币。");
    ASSERT_TRUE(dlg->SBtn_BsIf_Rgs->isEnabled());
    // The host refuses with its offer, the box shows exactly that text, and the answer 1 opens the
    // purchase. The button is usable again at once because no request is under way.
    dlg->SBtn_BsIf_RgsClick();
    EXPECT_EQ(boxes.shown, QStringList{poor});
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(dlg->SBtn_BsIf_Rgs->isEnabled());
    EXPECT_TRUE(registered.empty());

    dlg->sel_Page(1);
    dlg->Cbx_FdIf_IJtSet->setCurrentIndex(2);
    dlg->Edt_FdIf_IJtCut->setText(QStringLiteral("20,000"));
    ASSERT_TRUE(dlg->SBtn_FdIf_IJtMny->isEnabled());
    // With the answer no, the offer is shown a second time but bought stays at 1.
    boxes.answer = 2;
    dlg->SBtn_FdIf_IJtMnyClick();
    EXPECT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(dlg->SBtn_FdIf_IJtMny->isEnabled());
    EXPECT_TRUE(invested.empty());
}

// Takes one contest through a manager's work: registering users on behalf, revoking the contest
// and destroying it. Revoking is possible before the end and destroying after it, so the two
// buttons change places when the stage becomes 99.
TEST_F(InfoDialog, ManagersRevokeDestroyAndRegisterOnBehalf) {
    {
        // The manager controls depend on the host's answer, so an ordinary user's dialog is
        // checked first and closed again before manager is set.
        std::unique_ptr<TDlgCsmCtIfInterface> plain = newCsmCtIf(14, *ctx, boxes, *this);
        auto* dlg = dynamic_cast<TDlgCsmCtIfPages*>(plain.get());
        dlg->show();
        EXPECT_FALSE(dlg->SBtn_Lft_ToMng->isVisible());
    }
    manager = true;
    rec.zkcsmct_stgisactive = false;  // registration paused
    // SetUp() has entered 棋友乙, who is registered on behalf below, so the entrants and the
    // investments are emptied first.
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
    EXPECT_FALSE(dlg->SBtn_CntDestroy->isEnabled());

    // One nickname to a line. Blanks around a name and the empty line are dropped, so three names
    // are sent; the second radio button makes it side 2.
    dlg->Memo_MUsNkLst->setPlainText(QStringLiteral(" 棋友乙 \n\n棋友丙\n棋友丁"));
    dlg->RBtn_MURgs[1]->setChecked(true);
    dlg->doSnd_Mng_URgsOpe();
    ASSERT_EQ(mngSent.size(), 1);
    EXPECT_EQ(mngSent[0], QStringLiteral("urgs %1 2 棋友乙,棋友丙,棋友丁").arg(rec.zkcsmct_seqid));
    shoot(*dlg, "userContestInfo_manage");
    // Two names succeeded and one failed although the code is 0, so the report replaces the typed
    // names: the counts 3, 2 and 1 first, then the two lists under their headings.
    dlg->doRec_Mng_URgsOpe(rec.zkcsmct_seqid, 2, 0, {QStringLiteral("棋友乙"), QStringLiteral("棋友丙")},
                           {QStringLiteral("棋友丁")});
    const QStringList report = dlg->Memo_MUsNkLst->toPlainText().split(u'\n');
    EXPECT_EQ(report.value(0), fill("ZKCSMCT_MNG_MURST", {"3", "2", "1"}));
    // The separating lines are compared too, since the report is plain text whose layout a manager
    // reads. The two blocks place their heading differently: before the blank line for the
    // successes, after it for the failures.
    EXPECT_EQ(report.mid(1), (QStringList{"  ", "  ======", lang.text("ZKCSMCT_MNG_MOKLT"), "  ",
                                          QStringLiteral("棋友乙"), QStringLiteral("棋友丙"), "  ", "  ======", "  ",
                                          lang.text("ZKCSMCT_MNG_MFALT"), QStringLiteral("棋友丁")}));

    // Revoking with a reason, then the contest is over: destroy instead.
    dlg->doMng_ShowMngPage(false);
    dlg->Memo_CntPreDel->setPlainText(QStringLiteral("人数不足"));
    dlg->SBtn_CntPreDelClick();
    ASSERT_EQ(mngSent.size(), 2);
    EXPECT_EQ(mngSent[1], QStringLiteral("predel %1 人数不足").arg(rec.zkcsmct_seqid));
    EXPECT_FALSE(dlg->PgCtrl_All->isEnabled());
    // The area brings the record up to date before it calls the answer, and the test keeps this
    // order: the dialog takes the state of its buttons from the record when the answer arrives.
    rec.zkcsmct_nowstage = 99;
    rec.zkcsmct_stgnote = QStringLiteral("人数不足");
    dlg->doRec_Mng_CtPreDelOk(rec.zkcsmct_seqid, rec.zkcsmct_stgnote);
    EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());
    EXPECT_FALSE(dlg->SBtn_CntPreDel->isEnabled());
    EXPECT_TRUE(dlg->SBtn_CntDestroy->isEnabled());
    // A click on the switched-off button's handler sends nothing, so the handler checks the state
    // for itself and does not rely on the button.
    dlg->SBtn_CntPreDelClick();
    EXPECT_EQ(mngSent.size(), 2);
    dlg->SBtn_CntDestroyClick();
    ASSERT_EQ(mngSent.size(), 3);
    EXPECT_EQ(mngSent[2], QStringLiteral("destroy ") + rec.zkcsmct_seqid);
    // A refusal leaves the contest where it was and is told on the status line.
    dlg->doRec_Mng_CtDestroyErr(rec.zkcsmct_seqid, 17001);
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("USGP_MNY_OPEFAIL"));
}

// Each reward window is given rows for places 1 and 3, with place 2 missing. Kinds with place
// fields show as many fields as the contest needs, the others a list; the note below depends on
// the game and on whether the reward rule is in force.
TEST_F(InfoDialog, RewardWindowsShowTheRowsOfTheirKind) {
    struct Case {
        qint32 kind;
        qint32 game;
        qint32 sides;
        bool rule;
        int places;  // shown place fields; -1 for a list
        const char* note;
    } const cases[] = {
        {14, 0, 2, true, 2, "ZKCSMCT_RWDFBD_GO"},
        {14, 1, 3, true, 3, "ZKCSMCT_RWDFBD_CC"},
        {14, 3, 4, false, 4, nullptr},
        {11, 2, 2, true, 2, nullptr},
        {13, 4, 2, true, 2, "ZKCSMCT_RWDFBD_IC"},
        {12, 0, 2, true, -1, "ZKCSMCT_RWDFBD_GO"},
        {15, 2, 0, true, -1, "ZKCSMCT_RWDFBD_IC"},
    };
    // Kind 16 has no window of this sort, and the factory answers with null.
    EXPECT_FALSE(newCmRwdIf(16, *ctx));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.sides);
        std::unique_ptr<TDlgCmRwdIf> dlg = newCmRwdIf(c.kind, *ctx);
        ASSERT_TRUE(dlg);
        TKXZKCsmCntRwdMng rwd;
        rwd.Is_RwdRulVad = c.rule;
        rwd.Is_RwdToGrpAll = false;
        rwd.Rwd_ListMap[1] = {1, 30000, 0};
        // The gap at 2 is intended: the second field must show 0 and must not move the third
        // place's 5,000 up.
        rwd.Rwd_ListMap[3] = {3, 5000, 0};
        // Kind 12 gets a row with a negative key, so its map holds three rows while its list shows
        // two.
        if (c.kind == 12) rwd.Rwd_ListMap[-1] = {-1, 1000, 0};
        dlg->set_RwdInfo(c.game, c.sides, &rwd);
        dlg->show();
        if (c.places > 0) {
            for (int i = 0; i < 4; ++i) {
                // A window may have fewer than four fields; those it lacks are null and are passed
                // over.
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
            // Kind 12 lists its prizes and rounds only.
            EXPECT_EQ(dlg->LstVw_RwdPrew->topLevelItemCount(), c.kind == 12 ? 2 : int(rwd.Rwd_ListMap.size()));
        }
        // Kind 11 shows or hides a fixed note. The other kinds keep the label and set its text,
        // which is empty when the case names no key.
        if (c.kind == 11) {
            EXPECT_EQ(dlg->Lab_RwdFbd->isVisible(), c.rule);
        } else {
            EXPECT_EQ(dlg->Lab_RwdFbd->text(), c.note ? lang.text(QLatin1String(c.note)) : QString());
        }
        if (c.kind == 13) {
            EXPECT_EQ(dlg->Lab_Gdb_RwdIsGp->text(), lang.text("ZKCSMCT_CAP_RWSGM"));
        }
        shoot(*dlg, QStringLiteral("userContestReward%1_%2").arg(c.kind).arg(c.sides));
    }
}

// A record of the kind: sides for kinds 11 to 14, three entrants, one
// investment, a finished game of round 1 and a pairing of round 2.
void fillKind(TKXZKCsmCntClrInfo& rec, qint32 kind) {
    // The reward manager is not touched: its kind and rows stay as SetUp() left them, so a test of
    // another kind's rewards has to set them itself.
    rec.zkcsmct_cttype = kind;
    rec.zkcsmct_rndcount = 5;
    rec.zkcsmct_gdbrgsstus = 1;  // kind 13's registration open
    rec.zkcsmct_gpnmlist.clear();
    if (kind <= 13) rec.zkcsmct_gpnmlist = {QStringLiteral("红方"), QStringLiteral("蓝方")};
    if (kind == 14) rec.zkcsmct_gpnmlist = {QStringLiteral("甲队"), QStringLiteral("乙队"), QStringLiteral("丙队")};
    // Kinds 15 and 16 have no sides but still need one restriction, which holds for everybody;
    // that is why the size is at least 1.
    rec.zkcsmct_rrgslist.assign(std::max<size_t>(1, rec.zkcsmct_gpnmlist.size()), TKXZKCsmCntRgsRstnInfo{});
    rec.zkcsmct_usermap.clear();
    static const char* const nicks[] = {"棋友乙", "棋友丙", "棋友丁"};
    for (int i = 0; i < 3; ++i) {
        TKXZKCsmCntUserInfo e;
        e.csmctuser_id = QStringLiteral("u%1").arg(i + 1);
        e.csmctuser_nick = QString::fromUtf8(nicks[i]);
        // The entrants alternate between the sides: u1 and u3 on side 1, u2 on side 2. Without
        // sides the text is "0".
        e.csmctuser_appwhich = kind <= 14 ? QString::number(1 + i % 2) : QStringLiteral("0");
        // The scores are 25, 24 and 23. Kind 15 reads them as tenths, so 25 shows as 2.5.
        e.csmctuser_score = 25 - i;
        rec.zkcsmct_usermap[e.csmctuser_id] = e;
    }
    rec.zkcsmct_jnvtmap.clear();
    // An investment in kind 15 backs a person, so the text that holds a side elsewhere holds a
    // nickname here.
    rec.zkcsmct_jnvtmap["u9"] = {"u9", QStringLiteral("棋友戊"), 20000, kind == 15 ? QStringLiteral("棋友乙") : "2"};
    TKXZKCntUsVsTableInfo played;
    played.usvt_gmid = "g1";
    played.usvt_ctrnd = 1;
    played.usvt_usnick_1 = QStringLiteral("棋友乙");
    played.usvt_usnick_2 = QStringLiteral("棋友丙");
    played.usvt_gmstus = 5;
    // The second pairing starts as a copy, so 棋友乙 plays in both. Status 5 is a finished game, 3
    // one that is not over.
    TKXZKCntUsVsTableInfo now = played;
    now.usvt_gmid = "g2";
    now.usvt_ctrnd = 2;
    now.usvt_usnick_2 = QStringLiteral("棋友丁");
    now.usvt_gmstus = 3;
    rec.zkcsmct_hisvtlist = {played};
    rec.zkcsmct_nowvtlist = {now};
}

// Runs the same course through all six kinds: opening, registration, investment, the entrant and
// pairing lists and a refresh. The table holds what differs between them, so a new kind needs a
// row here and a branch in fillKind().
TEST_F(InfoDialog, EachKindShowsItsOwnChoicesListsAndPages) {
    using Check = bool (*)(const TDlgCsmCtIfInterface*);
    struct Case {
        qint32 kind;
        Check isKind;
        qint32 pages;
        qint32 side;         // sent when the second side is chosen; 0 without sides
        const char* backed;  // the investment's side text; nullptr: no investment
        qint32 userLists;
        bool oneList;  // current and past pairings in one list
    } const cases[] = {
        {11, [](const TDlgCsmCtIfInterface* d) { return dynamic_cast<const TDlgCsmCtIFPsFanQi*>(d) != nullptr; }, 3, 2,
         "2", 2, true},
        {12, [](const TDlgCsmCtIfInterface* d) { return dynamic_cast<const TDlgCsmCtIFPsDbSetDt*>(d) != nullptr; }, 5,
         2, "2", 2, false},
        {13, [](const TDlgCsmCtIfInterface* d) { return dynamic_cast<const TDlgCsmCtIFGrpDbSetDt*>(d) != nullptr; }, 4,
         2, "2", 2, true},
        {14, [](const TDlgCsmCtIfInterface* d) { return dynamic_cast<const TDlgCsmCtIFGrpPsCheg*>(d) != nullptr; }, 4,
         2, "2", 3, false},
        {15, [](const TDlgCsmCtIfInterface* d) { return dynamic_cast<const TDlgCsmCtIFPsItRdMt*>(d) != nullptr; }, 5, 0,
         "棋友乙", 1, false},
        {16, [](const TDlgCsmCtIfInterface* d) { return dynamic_cast<const TDlgCsmCtIFPlg*>(d) != nullptr; }, 4, 0,
         nullptr, 1, true},
    };
    // Menu icons by game: Go is icon 0.
    for (int i = 0; i < 13; ++i)
        ctx->pictures.SMenuIconList << controlstest::solidImage(16, 16, QColor::fromHsv(i * 25, 255, 200));
    // Kind 15 checks its investment's stage in the contest list before the winner.
    TKXZKContestInfo inRegistration;
    // The id has to equal the record's, and stage 2 is the registration stage in which investments
    // are taken.
    inRegistration.zkcnt_seqid = rec.zkcsmct_seqid;
    inRegistration.zkcnt_nowstage = 2;
    // Enough for the 30,000 invested below, so the own money is no reason for a refusal.
    self.omny_copp = 1000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each round starts from a fresh record, because the end of the loop empties parts of it.
        fillKind(rec, c.kind);
        baseRec = c.kind == 15 ? &inRegistration : nullptr;
        registered.clear();
        invested.clear();
        std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(c.kind, *ctx, boxes, *this);
        // The check uses dynamic_cast for the exact class; after it the static_cast to the common
        // page class below is justified.
        ASSERT_TRUE(made && c.isKind(made.get()));
        auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
        dlg->show();
        dlg->to_ShowCntClrInfo(&rec);
        EXPECT_EQ(dlg->pageCount(), c.pages);
        EXPECT_EQ(dlg->Edt_BsIf_CtNm->text(), rec.zkcsmct_name);
        // The round count belongs to kinds 15 and 16. The page may not be the one in front, so
        // visibility is asked relative to the dialog.
        EXPECT_EQ(dlg->Edt_BsIf_CtRdCut->isVisibleTo(dlg), c.kind >= 15);
        // The name is captioned by the kind and the game, beside the game's menu icon.
        {
            QString caption;
            // The caption is found through the label's buddy, the field it belongs to, so the test
            // does not depend on the label's name.
            for (const QLabel* label : dlg->findChildren<QLabel*>())
                if (label->buddy() == dlg->Edt_BsIf_CtNm) caption = label->text();
            EXPECT_TRUE(caption.endsWith(QStringLiteral(" 』 『 围棋 』"))) << caption.toStdString();
            ASSERT_TRUE(dlg->Img_ChsType);
            // Each menu icon has its own hue. Hue 0 in the middle of the picture therefore proves
            // that icon 0 was taken.
            EXPECT_EQ(dlg->Img_ChsType->pixmap().toImage().pixel(8, 8), QColor::fromHsv(0, 255, 200).rgb());
            // The bet button of kinds 11 to 15 stays disabled.
            ASSERT_EQ(dlg->SBtn_FdIf_Bet != nullptr, c.kind != 16);
            if (dlg->SBtn_FdIf_Bet) {
                EXPECT_EQ(dlg->SBtn_FdIf_Bet->Caption(), QStringLiteral("比赛竞猜"));
                EXPECT_FALSE(dlg->SBtn_FdIf_Bet->isEnabled());
            }
        }

        // Registration on the second side, or on side 0.
        if (dlg->RBtn_Rgs[1]) dlg->RBtn_Rgs[1]->click();
        // A kind offers its sides as radio buttons or in a box; the control it lacks is null.
        // Kinds without sides skip both and send 0.
        if (dlg->Cbx_BsIf_RgSet) dlg->Cbx_BsIf_RgSet->setCurrentIndex(1);
        EXPECT_TRUE(dlg->SBtn_BsIf_Rgs->isEnabled());
        dlg->SBtn_BsIf_RgsClick();
        ASSERT_EQ(registered.size(), 1u);
        EXPECT_EQ(registered[0].second, c.side);
        // The button waits for the answer, and the refusal makes it usable again.
        EXPECT_FALSE(dlg->SBtn_BsIf_Rgs->isEnabled());
        dlg->doRec_AppRgsCtErr(17001);
        EXPECT_TRUE(dlg->SBtn_BsIf_Rgs->isEnabled());

        // Investment: a side, an entrant's nickname, or none at all.
        dlg->sel_Page(1);
        EXPECT_EQ(dlg->Pnl_TshBs_22->isVisible(), c.backed != nullptr);
        if (c.backed) {
            if (dlg->Cbx_FdIf_IJtSet) dlg->Cbx_FdIf_IJtSet->setCurrentIndex(1);
            // The field for a winner's name exists where a person is backed, which in this table
            // is kind 15.
            if (dlg->Edt_FdIf_SelfDtWin) {
                // Nobody named: refused before anything is sent.
                dlg->Edt_FdIf_IJtCut->setText(QStringLiteral("30,000"));
                dlg->SBtn_FdIf_IJtMnyClick();
                EXPECT_TRUE(invested.empty());
                EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("ZKCSMCT_MSG_PTIJTMASWIN"));
                // The blanks around the name must be gone in what is sent, since the table expects
                // the bare nickname.
                dlg->Edt_FdIf_SelfDtWin->setText(QStringLiteral(" 棋友乙 "));
            }
            dlg->Edt_FdIf_IJtCut->setText(QStringLiteral("30,000"));
            dlg->SBtn_FdIf_IJtMnyClick();
            ASSERT_EQ(invested.size(), 1u);
            EXPECT_EQ(std::get<1>(invested[0]), QString::fromUtf8(c.backed));
            EXPECT_EQ(std::get<2>(invested[0]), 30000);
            // The fixed lists show sides A and B; kind 15 lists everyone's.
            const qint32 backedList = c.kind == 15 ? 0 : 1;
            // The row counted is the investment from fillKind(). The one just sent is not in the
            // record, because the area has not confirmed it.
            EXPECT_EQ(dlg->LstVw_FdIf_IjtIfSet[size_t(backedList)].rows(), 1);
        } else {
            EXPECT_EQ(dlg->Lbl_FdIf_PmtIjt->text(), lang.text("ZKCSMCT_PMTTHDIJT_NO"));
        }
        shoot(*dlg, QStringLiteral("userContestInfo_kind%1_funds").arg(c.kind));

        dlg->sel_Page(2);
        // Adds up the rows of the visible lists, so the three entrants are found however the kind
        // spreads them over its lists.
        qint32 listed = 0;
        for (const TDlgCsmCtIfList& l : dlg->LstVw_UsIf_RgsLst)
            if (l.view && l.view->isVisibleTo(dlg)) {
                listed += l.rows();
            }
        EXPECT_EQ(listed, 3);
        qint32 lists = 0;
        for (const TDlgCsmCtIfList& l : dlg->LstVw_UsIf_RgsLst) lists += l.view && l.view->isVisibleTo(dlg) ? 1 : 0;
        EXPECT_EQ(lists, c.userLists);
        shoot(*dlg, QStringLiteral("userContestInfo_kind%1_entrants").arg(c.kind));
        if (c.oneList) {
            // A kind with a single pairing list has no view for the current ones; both pairings
            // are then in the history list.
            EXPECT_FALSE(dlg->LstVw_VtbIf_Now.view);
            ASSERT_EQ(dlg->LstVw_VtbIf_His.rows(), 2);
            // Later rounds first.
            EXPECT_EQ(dlg->LstVw_VtbIf_His.model->index(0, 1).data().toString(), QStringLiteral("2"));
        } else {
            EXPECT_EQ(dlg->LstVw_VtbIf_Now.rows(), 1);
            EXPECT_EQ(dlg->LstVw_VtbIf_His.rows(), 1);
        }
        dlg->sel_Page(c.pages - 1);
        shoot(*dlg, QStringLiteral("userContestInfo_kind%1_last").arg(c.kind));
        dlg->sel_Page(0);
        shoot(*dlg, QStringLiteral("userContestInfo_kind%1_base").arg(c.kind));
        if (c.kind == 11 || c.kind == 12) {
            // The restrictions are captioned by their sides; a series names the sides in 『』.
            for (qint32 s = 0; s < 2; ++s) {
                QString caption;
                for (const QLabel* label : dlg->findChildren<QLabel*>())
                    if (label->buddy() == dlg->Edt_BsIf_UsLmt[size_t(s)]) caption = label->text();
                // The restriction fields follow the order of the side names, so field 0 belongs to
                // 红方 and field 1 to 蓝方.
                EXPECT_EQ(caption, rec.zkcsmct_gpnmlist[s]);
            }
            EXPECT_TRUE(dlg->RBtn_Rgs[0]->text().contains(c.kind == 11 ? QStringLiteral("『红方』")
                                                                       : QStringLiteral("【红方】")));
            const auto* drawNote = dlg->findChild<QLabel*>(QStringLiteral("Lbl_StdOffNote"));
            // The note is looked up by object name and must be absent, not merely hidden, in kind
            // 12; the note on the order of entrants is checked the other way round.
            EXPECT_EQ(drawNote != nullptr, c.kind == 11);
            if (drawNote) {
                EXPECT_EQ(drawNote->text(), lang.text("ZKCSMCT_MSG_STFNT_FQ"));
            }
            const auto* seqNote = dlg->findChild<QLabel*>(QStringLiteral("Lbl_UsSeqNote"));
            EXPECT_EQ(seqNote != nullptr, c.kind == 12);
            if (seqNote) {
                EXPECT_EQ(seqNote->text(), QStringLiteral("双方棋手按报名先后顺序对阵。"));
            }
            const auto* heading = dlg->findChild<QLabel*>(QStringLiteral("SLbl_CtResult"));
            if (c.kind == 12) {
                EXPECT_EQ(heading ? heading->text() : QString(), QStringLiteral("最终结果信息"));
            }
        }

        // Another user's registration reaches the shown lists; the lists
        // keep their own copy while the held record changes.
        TKXZKCsmCntUserInfo late;
        late.csmctuser_id = "u4";
        late.csmctuser_nick = QStringLiteral("棋友己");
        // The late entrant goes to the first side, or to "0" where there are no sides, so that he
        // is in one of the shown lists.
        late.csmctuser_appwhich = c.side == 0 ? QStringLiteral("0") : QStringLiteral("1");
        rec.zkcsmct_usermap[late.csmctuser_id] = late;
        // A change in another contest must not refill these lists: they still count 3 although the
        // record already holds 4.
        dlg->doUpd_ShownLists(QStringLiteral("another"));
        qint32 before = 0;
        for (const TDlgCsmCtIfList& l : dlg->LstVw_UsIf_RgsLst) before += l.rows();
        EXPECT_EQ(before, 3);
        dlg->doUpd_ShownLists(rec.zkcsmct_seqid);
        qint32 after = 0;
        for (const TDlgCsmCtIfList& l : dlg->LstVw_UsIf_RgsLst) after += l.rows();
        EXPECT_EQ(after, 4);
        // The record loses its entrants and past pairings without a word to the dialog. The rows
        // must still give their texts, which they could not if the lists pointed into the record.
        rec.zkcsmct_usermap.clear();
        rec.zkcsmct_hisvtlist.clear();
        for (const TDlgCsmCtIfList& l : dlg->LstVw_UsIf_RgsLst)
            for (int r = 0; r < l.rows(); ++r) EXPECT_FALSE(l.model->index(r, 1).data().toString().isEmpty());
        EXPECT_FALSE(dlg->LstVw_VtbIf_His.model->index(0, 2).data().toString().isEmpty());
    }
}

// Names typed by other users (the contest's, its sides', the entrants')
// reach the window title and the list captions as their characters.
TEST_F(InfoDialog, NamesThatLookLikeMarkupShowAsTheirCharacters) {
    // The text contains tags that a label in rich-text mode would interpret in place of showing
    // them.
    const QString hostile = QStringLiteral("<img src=x><a href=y>z</a>");
    for (qint32 kind = 11; kind <= 16; ++kind) {
        SCOPED_TRACE(kind);
        fillKind(rec, kind);
        rec.zkcsmct_name = hostile;
        // Kinds 15 and 16 have no side names, so the contest's name and the nicknames are what is
        // replaced there.
        for (QString& side : rec.zkcsmct_gpnmlist) side = hostile;
        for (auto& entry : rec.zkcsmct_usermap) entry.second.csmctuser_nick = hostile;
        std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(kind, *ctx, boxes, *this);
        auto* dlg = dynamic_cast<TDlgCsmCtIfPages*>(made.get());
        ASSERT_TRUE(dlg);
        dlg->show();
        dlg->to_ShowCntClrInfo(&rec);
        int shown = 0;
        for (const QLabel* label : dlg->findChildren<QLabel*>()) {
            if (!label->text().contains(hostile)) continue;
            ++shown;
            // Each label that holds the text must be set to plain text. The automatic format would
            // not do, since it guesses from the content.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
        // Without this count the loop would also pass if no label showed the text at all.
        EXPECT_GE(shown, 1);
    }
}

TEST_F(InfoDialog, AnEntrantSeesHisOwnSideChosenAndCannotRegisterAgain) {
    fillKind(rec, 12);
    // Moves the same entrant from side 1 to side 2 and opens a new dialog each time, so a choice
    // that merely kept its default would fail for the second side.
    for (const char* side : {"1", "2"}) {
        SCOPED_TRACE(side);
        self.user_id = "u1";
        rec.zkcsmct_usermap["u1"].csmctuser_appwhich = side;
        std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(12, *ctx, boxes, *this);
        auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
        dlg->to_ShowCntClrInfo(&rec);
        // QByteArray compares the characters; comparing the two const char pointers would compare
        // addresses.
        EXPECT_EQ(dlg->RBtn_Rgs[1]->isChecked(), QByteArray(side) == "2");
        EXPECT_FALSE(dlg->SBtn_BsIf_Rgs->isEnabled());
    }
}

// Goes through the export menu with a file chooser set by the test. The list to export is chosen
// by dt_ope: 1 entrants, 3 current pairings, 4 past pairings, 5 investments.
TEST_F(InfoDialog, ExportsWriteTheChosenListAndKeepAnExistingFileWhenAsked) {
    fillKind(rec, 12);
    rec.zkcsmct_pmtjnvnt = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(12, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    QString proposed;
    QString target;
    // Takes the place of the file dialog: it keeps the name the dialog proposes and returns the
    // path set by the test. An empty proposed afterwards shows that no file was asked for.
    dlg->setFileChooser([&](bool, const QString&, const QString&, const QString&, const QString& name) {
        proposed = name;
        return target;
    });
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    // Reads the file without text mode, so the CR LF pairs stay as written. A file that cannot be
    // opened gives an empty string, and the checks for content then fail.
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // Workbooks are checked for being written and not empty; what a file holds is compared in the
    // text files. The investments have no expected end of the proposed name.
    const struct {
        qint32 ope;
        bool book;
        const char* file;
        const char* proposedEnd;  // the proposed name ends with this key's text
        const char* holds;        // a text file holds this
    } cases[] = {
        {1, false, "entrants.txt", "ZKCSMCT_UIF_USER", "棋友丙"},
        {5, false, "investments.txt", nullptr, "棋友戊"},
        {3, false, "now.txt", "ZKCNT_PSOPE_LSTVSTBCAP", "棋友丁"},
        {4, false, "history.txt", "ZKCSMCT_VTBINFO_HIS", "棋友丙"},
        {4, true, "history.xlsx", "ZKCSMCT_VTBINFO_HIS", nullptr},
        {1, true, "entrants.xlsx", "ZKCSMCT_UIF_USER", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        target = dir.filePath(QString::fromLatin1(c.file));
        // Set by hand here, as the export button does before it opens the menu.
        dlg->dt_ope = c.ope;
        if (c.book)
            dlg->MnuDt_ToXls->trigger();
        else
            dlg->MnuDt_ToTxt->trigger();
        EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("MSG_OPE_OK"));
        EXPECT_TRUE(proposed.startsWith(QStringLiteral("『 ") + rec.zkcsmct_name)) << proposed.toStdString();
        if (c.proposedEnd) {
            EXPECT_TRUE(proposed.endsWith(lang.text(QLatin1String(c.proposedEnd))));
        }
        ASSERT_TRUE(QFileInfo(target).size() > 0);
        if (c.holds) {
            EXPECT_TRUE(read(target).contains(QString::fromUtf8(c.holds)));
        }
        // The pairing lists are written as they show: no title line, one
        // more CR LF at the end.
        if (!c.book && (c.ope == 3 || c.ope == 4)) {
            EXPECT_FALSE(read(target).contains(rec.zkcsmct_name));
            EXPECT_TRUE(read(target).endsWith(QStringLiteral("\r\n\r\n")));
        }
    }
    // An existing file stays when the user says no, and is replaced on yes.
    target = dir.filePath(QStringLiteral("kept.txt"));
    {
        // The inner block closes the file, so its content is on disk before the dialog finds it.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    dlg->dt_ope = 4;
    boxes.answer = 2;
    dlg->MnuDt_ToTxt->trigger();
    // The question whether to replace the file is the last box, so after a no nothing more is
    // reported and the old content stays.
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("DTT_MSG_FRPSE"));
    EXPECT_EQ(read(target), QStringLiteral("old"));
    boxes.answer = 1;
    dlg->MnuDt_ToTxt->trigger();
    EXPECT_TRUE(read(target).contains(QStringLiteral("棋友乙")));
    // An empty list is refused before a file is asked for.
    rec.zkcsmct_nowvtlist.clear();
    // The dialog's lists keep their own copy of the rows, so clearing the record is not enough;
    // they have to be refilled before the export can find nothing.
    dlg->doUpd_ShownLists(rec.zkcsmct_seqid);
    proposed.clear();
    dlg->dt_ope = 3;
    dlg->MnuDt_ToTxt->trigger();
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("DTT_MSG_NODTT"));
    EXPECT_TRUE(proposed.isEmpty());
    // The export button sets the list and opens the menu.
    auto* button = dlg->findChild<TKXImgGdiBitBtn*>(QStringLiteral("SBtn_DtOut_IjtIf"));
    ASSERT_TRUE(button);
    dlg->sel_Page(1);
    // The button passes the list number and itself, the latter giving the menu its place.
    dlg->SBtn_DtOutClick(5, button);
    EXPECT_EQ(dlg->dt_ope, 5);
    EXPECT_TRUE(dlg->PMnu_DtOut->isVisible());
    // An open popup would hold the mouse and keyboard, so it is closed before the test ends.
    dlg->PMnu_DtOut->close();
}

// Kinds 15 and 16 write their entrants as their lists show them: kind 15's
// points in tenths and its places, kind 16's stages, score and presence.
TEST_F(InfoDialog, PointAndLeagueContestsExportTheirEntrantsAsListed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // 棋友乙 has 25 points, written as 2.5, and no place yet, written as a dash. For kind 16 the
    // column headings are looked for, because the stage and presence of these entrants are not
    // filled in.
    const struct {
        qint32 kind;
        const char* proposedEnd;
        QStringList holds;
    } cases[] = {
        {15, "ZKCSMCT_MNG_USSC", {QStringLiteral("棋友乙\t2.5\t-")}},
        {16,
         "ZKCSMCT_UIF_USER",
         {lang.text("ZKCSMCT_CAP_PGSNW"), lang.text("ZKCSMCT_CAP_MXHIS"), lang.text("USER_HALLSTUS")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        fillKind(rec, c.kind);
        std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(c.kind, *ctx, boxes, *this);
        auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
        QString proposed;
        const QString target = dir.filePath(QStringLiteral("entrants%1.txt").arg(c.kind));
        dlg->setFileChooser([&](bool, const QString&, const QString&, const QString&, const QString& name) {
            proposed = name;
            return target;
        });
        dlg->show();
        dlg->to_ShowCntClrInfo(&rec);
        dlg->dt_ope = 1;
        dlg->MnuDt_ToTxt->trigger();
        // The whole proposed name is compared, contest name and list name together. Kind 15 uses
        // another key for its entrants than kind 16.
        EXPECT_EQ(proposed, QStringLiteral("『 ") + rec.zkcsmct_name + QStringLiteral(" 』 ") +
                                lang.text(QLatin1String(c.proposedEnd)));
        const QString written = read(target);
        for (const QString& part : c.holds) EXPECT_TRUE(written.contains(part)) << written.toStdString();
        // These kinds have no sides, so a group column must not turn up in the file.
        EXPECT_FALSE(written.contains(lang.text("CAP_GROUP"))) << written.toStdString();
        // Kind 16 keeps all its pairings in one list, which is exported as list 4.
        if (c.kind != 16) continue;
        dlg->dt_ope = 4;
        dlg->MnuDt_ToTxt->trigger();
        EXPECT_EQ(proposed,
                  QStringLiteral("『 ") + rec.zkcsmct_name + QStringLiteral(" 』 ") + lang.text("ZKCSMCT_VTBINFO_HIS"));
    }
}

// A finished game may have a kept room that a manager can delete. The dialog asks the host which
// rooms belong to the ticked games and then sends the room numbers, not the game ids.
TEST_F(InfoDialog, ManagersDeleteTheKeptRoomsOfTickedGames) {
    fillKind(rec, 14);
    rec.zkcsmct_gpnmlist = {QStringLiteral("甲队"), QStringLiteral("乙队")};
    // A copy of the finished game g1 with status 3 becomes g3, so the history holds one finished
    // and one running game.
    TKXZKCntUsVsTableInfo running = rec.zkcsmct_hisvtlist[0];
    running.usvt_gmid = "g3";
    running.usvt_gmstus = 3;
    rec.zkcsmct_hisvtlist.push_back(running);
    {
        std::unique_ptr<TDlgCsmCtIfInterface> plain = newCsmCtIf(14, *ctx, boxes, *this);
        auto* dlg = static_cast<TDlgCsmCtIfPages*>(plain.get());
        dlg->show();
        dlg->to_ShowCntClrInfo(&rec);
        dlg->sel_Page(3);
        EXPECT_FALSE(dlg->LstVw_VtbIf_His.delRoom->isVisible());
        EXPECT_FALSE(dlg->LstVw_VtbIf_His.selAll->isVisible());
        // The controls are hidden from an ordinary user, and the request itself refuses him as
        // well, with its own message.
        dlg->doSnd_Mng_RmDel(dlg->LstVw_VtbIf_His);
        EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("ZKCSMCT_MSG_NOTMNG"));
    }
    manager = true;
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(14, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    dlg->sel_Page(3);
    TDlgCsmCtIfList& his = dlg->LstVw_VtbIf_His;
    EXPECT_TRUE(his.delRoom->isVisible());
    ASSERT_EQ(his.rows(), 2);

    // The signal is sent by hand. With nothing ticked the user is told so, and the host is not
    // asked.
    his.delRoom->OnClick();
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("ZKCSMCT_MSG_VTNOTSEL"));
    // Select all ticks only the finished game.
    his.selAll->setChecked(true);
    his.delRoom->OnClick();
    // The running g3 is not asked about: its room is in use. The rooms list is still empty here,
    // so the dialog reports that there is none and sends nothing.
    EXPECT_EQ(asked, QStringList{"g1"});
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("CAP_RMNOES"));
    EXPECT_TRUE(mngSent.isEmpty());
    shoot(*dlg, "userContestInfo_pairings_manager");

    // The same ticks are used again; two rooms are now found for them and both go into one
    // request.
    rooms = {12, 40};
    his.delRoom->OnClick();
    ASSERT_EQ(mngSent.size(), 1);
    EXPECT_EQ(mngSent[0], QStringLiteral("rmdel %1 12,40").arg(rec.zkcsmct_seqid));
    EXPECT_FALSE(dlg->PgCtrl_All->isEnabled());
    // An answer is taken only for the shown contest. One for another id leaves the dialog locked,
    // or it would unlock before its own answer came.
    dlg->doRec_Mng_RmDel(QStringLiteral("another"), 0);
    EXPECT_FALSE(dlg->PgCtrl_All->isEnabled());
    dlg->doRec_Mng_RmDel(rec.zkcsmct_seqid, 17001);
    EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("USGP_MNY_OPEFAIL"));
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), QStringLiteral("错误 17001"));
    dlg->doRec_Mng_RmDel(rec.zkcsmct_seqid, 0);
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("MSG_VRGMINFOUPOK"));
}

// The end button of a contest in play asks for confirmation, sends the request and locks the pages
// until the answer. A refusal leaves the contest running so that it can be tried again; an
// acceptance leaves destroying as the step that remains.
TEST_F(InfoDialog, ManagersEndAContestWhileItsGamesArePlayed) {
    fillKind(rec, 15);
    manager = true;
    self.ustp_ptf = 9;  // a contest manager
    // Stage 3 is the stage in which the games are played.
    rec.zkcsmct_nowstage = 3;
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(15, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    dlg->doMng_ShowMngPage(false);
    ASSERT_TRUE(dlg->SBtn_GdbNmOver);
    EXPECT_TRUE(dlg->SBtn_GdbNmOver->isEnabled());
    // Registration on behalf stays possible while kind 15 plays.
    EXPECT_TRUE(dlg->PgCtrl_Mng->isTabVisible(1));
    shoot(*dlg, "userContestInfo_kind15_manage");

    // With the answer no, nothing leaves the dialog and the pages stay usable.
    boxes.answer = 2;
    dlg->SBtn_GdbNmOverClick();
    EXPECT_TRUE(mngSent.isEmpty());
    boxes.answer = 1;
    dlg->SBtn_GdbNmOverClick();
    ASSERT_EQ(mngSent, QStringList{QStringLiteral("over ") + rec.zkcsmct_seqid});
    EXPECT_FALSE(dlg->PgCtrl_All->isEnabled());
    dlg->doRec_Mng_NmOverErr(rec.zkcsmct_seqid, 17003);
    EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("USGP_MNY_OPEFAIL"));
    // Sent a second time after the refusal, so that the acceptance below answers a request of this
    // dialog and is told on the status line.
    dlg->SBtn_GdbNmOverClick();
    dlg->doRec_Mng_NmOverOk(rec.zkcsmct_seqid);
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("MSG_VRGMINFOUPOK"));
    // The buttons turn over on the answer itself: the test leaves the stage at 3 and does not show
    // the record again.
    EXPECT_FALSE(dlg->SBtn_GdbNmOver->isEnabled());
    EXPECT_FALSE(dlg->SBtn_CntPreDel->isEnabled());
    EXPECT_TRUE(dlg->SBtn_CntDestroy->isEnabled());
    // Ended by another manager: the status line stays as it is.
    dlg->to_ShowCntClrInfo(&rec);
    dlg->Lbl_SysIf->setText(QStringLiteral("x"));
    // No request is under way now, so the end comes from elsewhere: the buttons follow it, but the
    // user is not told of the success of something he did not ask for.
    dlg->doRec_Mng_NmOverOk(rec.zkcsmct_seqid);
    EXPECT_EQ(dlg->Lbl_SysIf->text(), QStringLiteral("x"));
    EXPECT_TRUE(dlg->SBtn_CntDestroy->isEnabled());

    // Kinds without an end button: 14 has none.
    std::unique_ptr<TDlgCsmCtIfInterface> other = newCsmCtIf(14, *ctx, boxes, *this);
    EXPECT_FALSE(static_cast<TDlgCsmCtIfPages*>(other.get())->SBtn_GdbNmOver);
}

// Covers the league's page on opening, the layout of the entrant page, and the ready button in
// each own status. The button sends "ready 1" to play and "ready 0" to withdraw, by the status in
// the record and not by what was clicked before.
TEST_F(InfoDialog, TheLeagueReadyButtonFollowsTheOwnStatus) {
    fillKind(rec, 16);
    rec.zkcsmct_nowstage = 3;
    // Button icons 19 (ready) and 20 (cancel) told apart by colour.
    while (ctx->pictures.SBtnIcnList.size() < 21) {
        // Filler pictures bring both lists up to index 20; the two that matter are then replaced
        // in the enabled list.
        ctx->pictures.SBtnIcnList << controlstest::solidImage(16, 16, QColor(0, 0, 0));
        ctx->pictures.SBtnIcnAList << controlstest::solidImage(16, 16, QColor(0, 0, 0));
    }
    ctx->pictures.SBtnIcnList[19] = controlstest::solidImage(16, 16, QColor(0, 160, 0));
    ctx->pictures.SBtnIcnList[20] = controlstest::solidImage(16, 16, QColor(200, 0, 0));
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(16, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    // An entrant of a league in play opens it on the entrants, others on page 1.
    rec.zkcsmct_plgdwtns = 3;
    dlg->to_ShowCntClrInfo(&rec);
    // The own user "me" is no entrant here, so the dialog opens on page index 0.
    EXPECT_EQ(dlg->PgCtrl_All->currentIndex(), 0);
    EXPECT_TRUE(dlg->Lbl_UsRgsAdIf->isHidden());
    EXPECT_TRUE(dlg->Lbl_DwTsNt->text().endsWith(QStringLiteral(":3")));
    EXPECT_TRUE(dlg->Lbl_GTmLstNt->isHidden());
    // The entrant list reaches down to the game-time note, or without it further.
    const QWidget* list = dlg->LstVw_UsIf_RgsLst[0].view;
    dlg->sel_Page(2);
    // The layout settles in the event loop; without it the height measured next could be the one
    // from before.
    QCoreApplication::processEvents();
    const int fullHeight = list->height();
    rec.zkcsmct_NdRgsAttInfo = true;
    rec.zkcsmct_NdIsRTmGm = QStringLiteral("09:30;20:00");
    // The own user becomes the entrant u1, which moves the opening page to the entrants at index
    // 2.
    self.user_id = "u1";
    dlg->to_ShowCntClrInfo(&rec);
    EXPECT_EQ(dlg->PgCtrl_All->currentIndex(), 2);
    EXPECT_FALSE(dlg->Lbl_UsRgsAdIf->isHidden());
    EXPECT_FALSE(dlg->Lbl_GTmLstNt->isHidden());
    EXPECT_TRUE(dlg->Lbl_GTmLstNt->text().contains(QStringLiteral("09:30;20:00")));
    QCoreApplication::processEvents();
    EXPECT_LT(list->height(), fullHeight);
    // Leaves a gap between the list and the note. bottom() is the last row of pixels inside the
    // list, so with it at 100 the note may start at 105 at the earliest, with four rows free.
    EXPECT_LE(list->geometry().bottom() + 6, dlg->Lbl_GTmLstNt->geometry().top() + 1);
    // By own status: 0 cannot get ready, 1 may, 2 is ready and may withdraw, 3 is playing. The
    // last row has status 1 again but a user type of 8, for which the button stays off.
    const struct {
        qint32 status;
        qint32 userType;
        const char* caption;
        bool enabled;
        const char* sent;  // on a click; nullptr: nothing
    } cases[] = {
        {0, 0, "GAME_CTGMRDY", false, nullptr}, {1, 0, "GAME_CTGMRDY", true, "1"},
        {2, 0, "GAME_CTGMCNL", true, "0"},      {3, 0, "GAME_CTGMRDY", false, nullptr},
        {1, 8, "GAME_CTGMRDY", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status * 10 + c.userType);
        self.ustp_ptf = c.userType;
        rec.zkcsmct_plgstatus_self = c.status;
        mngSent.clear();
        dlg->to_ShowCntClrInfo(&rec);
        // The button is found in more than one place in the dialog, and all copies have to agree.
        for (TKXImgGdiBitBtn* b : dlg->SBtn_BsIf_RdyGm) {
            ASSERT_TRUE(b);
            EXPECT_EQ(b->Caption(), lang.text(QLatin1String(c.caption)));
            EXPECT_EQ(b->isEnabled(), c.enabled);
            // The picture is compared for the enabled state and its neighbours of the ordinary
            // user: red for withdrawing, green for getting ready.
            if (c.userType == 0 && c.status != 3) {
                EXPECT_EQ(b->S_ShowPic().pixel(8, 8), (c.status == 2 ? QColor(200, 0, 0) : QColor(0, 160, 0)).rgb());
            }
        }
        // Called directly, past the button's state, so that the refusal in the method itself is
        // tested too.
        dlg->doSnd_GmRdyOrCnl();
        if (!c.sent) {
            EXPECT_TRUE(mngSent.isEmpty());
            continue;
        }
        ASSERT_EQ(mngSent, QStringList{QStringLiteral("ready %1 %2").arg(rec.zkcsmct_seqid, QLatin1String(c.sent))});
        // The content locked behind the waiting panel until the answer.
        EXPECT_FALSE(dlg->PgCtrl_All->isEnabled());
        ASSERT_TRUE(dlg->Pnl_WtInfoBase);
        EXPECT_TRUE(dlg->Pnl_WtInfoBase->isVisible());
        EXPECT_EQ(dlg->Lbl_WtMsg->text(), lang.text("CAP_WAITMSG_DATAREQ"));
        if (c.status == 1) shoot(*dlg, "userContestInfo_kind16_waiting");
        // A refusal keeps the dialog; an acceptance closes it, telling a
        // ready user to wait for his pairing.
        dlg->doRec_GmRdyOrCnl(c.status == 1, 17020);
        EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());
        EXPECT_FALSE(dlg->Pnl_WtInfoBase->isVisible());
        EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), QStringLiteral("错误 17020"));
        EXPECT_TRUE(dlg->isVisible());
        if (c.status == 1) {
            dlg->sel_Page(2);
            shoot(*dlg, "userContestInfo_kind16_ready");
        }
        boxes.shown.clear();
        dlg->doRec_GmRdyOrCnl(c.status == 1, 0);
        EXPECT_FALSE(dlg->isVisible());
        // Withdrawing closes the dialog without a word. Getting ready adds the note, because the
        // user now has to wait.
        EXPECT_EQ(boxes.shown, c.status == 1 ? QStringList{lang.text("GAME_RDYSYSTP")} : QStringList{});
        // The acceptance has closed the dialog, so it is opened again for the next row.
        dlg->show();
    }
    // Ready while already playing a game of the league: he plays, and may
    // not cancel.
    self.ustp_ptf = 0;
    // The record says ready, but the host reports a game in play. Showing the record corrects its
    // status from 2 to 3, which is why the dialog needs a record it may write to.
    rec.zkcsmct_plgstatus_self = 2;
    gaming.insert(rec.zkcsmct_seqid);
    dlg->to_ShowCntClrInfo(&rec);
    for (TKXImgGdiBitBtn* b : dlg->SBtn_BsIf_RdyGm) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(rec.zkcsmct_plgstatus_self, 3);
}

TEST(InfoDialogGameTimes, OnlyTimesOfDayMakeTheList) {
    // A time is two digits, a colon and two digits, from 00:00 to 23:59, with blanks around it
    // allowed. The bad line counts from 1: "9:30" in second place gives 2. On a failure the joined
    // text is empty, and an empty list fails with 0, as there is no line to name.
    const struct {
        QStringList lines;
        bool ok;
        const char* joined;
        qint32 bad;
    } cases[] = {
        {{"09:30"}, true, "09:30", 0},     {{" 00:00 ", "23:59"}, true, "00:00;23:59", 0},
        {{"09:30", "9:30"}, false, "", 2}, {{"24:00"}, false, "", 1},
        {{"12:60"}, false, "", 1},         {{"12-30"}, false, "", 1},
        {{"+1:30"}, false, "", 1},         {{}, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        QString joined;
        // Starts at -1 so that the expected 0 proves that the function has written it.
        qint32 bad = -1;
        EXPECT_EQ(csmGTmListOf(c.lines, joined, bad), c.ok);
        EXPECT_EQ(joined, QString::fromLatin1(c.joined));
        EXPECT_EQ(bad, c.bad);
    }
}

// A manager starts and stops the games, sets the times of play and the count setting. Input that
// is wrong or changes nothing is stopped in the dialog; the rest is sent, locks the pages and
// waits for its answer.
TEST_F(InfoDialog, LeagueManagersRunTheGamesAndTheirSettings) {
    fillKind(rec, 16);
    manager = true;
    self.ustp_ptf = 9;
    rec.zkcsmct_nowstage = 3;
    // In stage 3 an inactive contest is one whose games are stopped, so starting is possible and
    // stopping is not.
    rec.zkcsmct_stgisactive = false;
    rec.zkcsmct_NdIsRTmGm = QStringLiteral("09:30;20:00");
    rec.zkcsmct_plgdwtns = 2;
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(16, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    // Managers find the league on their page.
    EXPECT_EQ(dlg->PgCtrl_All->currentIndex(), dlg->PgCtrl_All->count() - 1);
    // A refresh keeps a manager there, and on page 2 when he went there.
    dlg->doRefresh_SelCnt();
    EXPECT_EQ(dlg->PgCtrl_All->currentIndex(), dlg->PgCtrl_All->count() - 1);
    // The page button's own signal is used, because the dialog has to notice that the manager went
    // there himself for the refresh to keep the page.
    emit dlg->tsbtn_list[1]->OnClick();
    dlg->doRefresh_SelCnt();
    EXPECT_EQ(dlg->PgCtrl_All->currentIndex(), 1);
    dlg->doMng_ShowMngPage(false);
    EXPECT_TRUE(dlg->SBtn_GmStart->isEnabled());
    EXPECT_FALSE(dlg->SBtn_GmStop->isEnabled());
    EXPECT_TRUE(dlg->SBtn_GdbNmOver->isEnabled());
    // The times are stored in one text separated by semicolons and edited one to a line.
    EXPECT_EQ(dlg->Memo_GTmList->toPlainText(), QStringLiteral("09:30\n20:00"));
    EXPECT_EQ(dlg->Edt_PlgDwTns->text(), QStringLiteral("2"));
    shoot(*dlg, "userContestInfo_kind16_manage");

    // Stopping games that do not run is refused at home.
    dlg->dSnd_Cmc_PlgActvGm(false);
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("ZKCSMCT_CAP_STGSTPER"));
    dlg->dSnd_Cmc_PlgActvGm(true);
    ASSERT_EQ(mngSent, QStringList{QStringLiteral("actv %1 1").arg(rec.zkcsmct_seqid)});
    EXPECT_FALSE(dlg->PgCtrl_All->isEnabled());
    dlg->dRec_Cmc_PlgActvGm(true, 0);
    EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());
    // The buttons turn over on the answer; the test has not changed stgisactive itself.
    EXPECT_FALSE(dlg->SBtn_GmStart->isEnabled());
    EXPECT_TRUE(dlg->SBtn_GmStop->isEnabled());

    // The game-time list: a bad line is named, the same list is no change,
    // a new one is sent joined and clearing sends it empty.
    mngSent.clear();
    dlg->PgCtrl_Mng->setCurrentIndex(2);
    shoot(*dlg, "userContestInfo_kind16_settings");
    dlg->Memo_GTmList->setPlainText(QStringLiteral("09:30\n9:45"));
    dlg->SBtn_GTm_OkClick();
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("MSG_INPUT_ERROR2") + QStringLiteral(" 2 9:45"));
    // An empty line between two times is a bad line too, and an empty list names none.
    dlg->Memo_GTmList->setPlainText(QStringLiteral("09:30\n\n20:00"));
    dlg->SBtn_GTm_OkClick();
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("MSG_INPUT_ERROR2") + QStringLiteral(" 2 "));
    dlg->Memo_GTmList->setPlainText(QString());
    dlg->SBtn_GTm_OkClick();
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("MSG_INPUT_ERROR2"));
    dlg->Memo_GTmList->setPlainText(QStringLiteral("09:30\n20:00"));
    dlg->SBtn_GTm_OkClick();
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("MSG_OP_EQNOCHG"));
    // The blanks around 21:15 go, and the line end after the last time does not count as an empty
    // line. The list differs from the stored one, so it is sent as 09:30;21:15.
    dlg->Memo_GTmList->setPlainText(QStringLiteral("09:30\n 21:15 \n"));
    dlg->SBtn_GTm_OkClick();
    ASSERT_EQ(mngSent, QStringList{QStringLiteral("gtm %1 09:30;21:15").arg(rec.zkcsmct_seqid)});
    // The answer to another contest leaves the dialog locked.
    dlg->doRec_Mng_OpeOk(4, QStringLiteral("another"), true);
    EXPECT_FALSE(dlg->PgCtrl_All->isEnabled());
    // The area writes the new times into the record before the answer; the dialog then shows them
    // from there.
    rec.zkcsmct_NdIsRTmGm = QStringLiteral("09:30;21:15");
    dlg->doRec_Mng_OpeOk(4, rec.zkcsmct_seqid, true);
    EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("USGP_MNY_OPEOK"));
    // The entrant page's note names the new times at once.
    EXPECT_EQ(dlg->Lbl_GTmLstNt->text(), fill("ZKCSMCT_MNG_SPGTMNT2", {QStringLiteral("09:30;21:15")}));
    dlg->SBtn_GTm_NoClick();
    // An empty list is a valid request here and clears the times. The line ends in a blank because
    // nothing follows it.
    EXPECT_EQ(mngSent.value(1), QStringLiteral("gtm %1 ").arg(rec.zkcsmct_seqid));
    dlg->doRec_Mng_OpeErr(rec.zkcsmct_seqid, 17002);
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), QStringLiteral("错误 17002"));

    // The count setting: 1 to 9 and a change.
    mngSent.clear();
    // 0 is below the range, x is no number, and 2 is the value already set, so none of the three
    // leaves the dialog.
    for (const char* typed : {"0", "x", "2"}) {
        dlg->Edt_PlgDwTns->setText(QString::fromLatin1(typed));
        dlg->SBtn_PlgDwTnsClick();
    }
    EXPECT_TRUE(mngSent.isEmpty());
    dlg->Edt_PlgDwTns->setText(QStringLiteral("5"));
    dlg->SBtn_PlgDwTnsClick();
    EXPECT_EQ(mngSent, QStringList{QStringLiteral("dws %1 5").arg(rec.zkcsmct_seqid)});

    // Once over, the settings stay as they are.
    rec.zkcsmct_nowstage = 99;
    dlg->to_ShowCntClrInfo(&rec);
    EXPECT_FALSE(dlg->SBtn_GTm_Ok->isEnabled());
    EXPECT_FALSE(dlg->SBtn_PlgDwTns->isEnabled());
    EXPECT_FALSE(dlg->SBtn_GmStart->isEnabled());
    EXPECT_FALSE(dlg->SBtn_MngUsRgs->isEnabled());
    // The end the manager asked for is told by the buttons alone.
    boxes.shown.clear();
    // The answer comes for a record that is already over: no box is shown, and destroying is what
    // remains.
    dlg->doRec_Mng_NmOverOk(rec.zkcsmct_seqid);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
    EXPECT_FALSE(dlg->SBtn_GdbNmOver->isEnabled());
    EXPECT_TRUE(dlg->SBtn_CntDestroy->isEnabled());
}

TEST_F(InfoDialog, ARestrictionsDetailsOpenInTheWindowOfItsMark) {
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(14, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    // Together with the users' limit of side 2 from SetUp() the three sides now have the marks 1,
    // 3 and 2, one of each sort.
    rec.zkcsmct_rrgslist[0].csmctrgs_mark = 1;
    rec.zkcsmct_rrgslist[2].csmctrgs_mark = 2;
    rec.zkcsmct_rrgslist[2].csmctrgs_dsc = {QStringLiteral("棋友会")};
    dlg->to_ShowCntClrInfo(&rec);
    for (qint32 side = 0; side < 3; ++side) dlg->SBtn_BsIf_UsLmtClick(side);
    // Levels and users in their windows; a group limit as text for now.
    EXPECT_EQ(limitsShown, (QList<qint32>{1, 3, 2}));
    EXPECT_TRUE(boxes.shown.value(boxes.shown.size() - 1).endsWith(QStringLiteral(" : 棋友会")));
    // A side beyond the record's restrictions.
    boxes.shown.clear();
    // The record has three restrictions, so index 3 is one past the end. The dialog reports lost
    // data and must not read beyond the list.
    dlg->SBtn_BsIf_UsLmtClick(3);
    EXPECT_EQ(boxes.shown, QStringList{lang.text("USGP_CNT_SCRDATALOSE")});
}

// The validation state runs 0, 1, 2: open, included, granted. Inclusion is possible in the
// registration stage from state 0, the subsidy after the end from state 1; the sides' groups can
// be changed before inclusion.
TEST_F(InfoDialog, Kind13ManagersIncludeTheContestAndLaterGrantTheSubsidy) {
    fillKind(rec, 13);
    manager = true;
    self.ustp_ptf = 9;
    for (auto& r : rec.zkcsmct_rrgslist) r.csmctrgs_mark = 2;  // group limits on both sides
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(13, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    ASSERT_TRUE(dlg->LbEdt_MaxNum);
    // Without the base record the most tables are unknown: hidden.
    EXPECT_FALSE(dlg->LbEdt_MaxNum->isVisibleTo(dlg));
    TKXZKContestInfo base;
    base.zkcnt_csm_maxct = 8;
    // The lookup reads baseRec at the time of the call, so showing the record again is enough to
    // make the number known.
    baseRec = &base;
    dlg->to_ShowCntClrInfo(&rec);
    EXPECT_TRUE(dlg->LbEdt_MaxNum->isVisibleTo(dlg));
    EXPECT_EQ(dlg->LbEdt_MaxNum->text(), QStringLiteral("8"));
    // Each row is a stage and a state with the two buttons expected. Just one row allows each of
    // them: 2 and 0 for including, 99 and 1 for granting.
    const struct {
        qint32 stage;
        qint32 state;
        bool include;
        bool grant;
    } cases[] = {{2, 0, true, false},  {2, 1, false, false},  {3, 1, false, false},
                 {99, 1, false, true}, {99, 0, false, false}, {99, 2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage * 10 + c.state);
        rec.zkcsmct_nowstage = c.stage;
        rec.zkcsmct_mngvdst = c.state;
        dlg->to_ShowCntClrInfo(&rec);
        EXPECT_EQ(dlg->SBtn_Mng_ToVd->isEnabled(), c.include);
        EXPECT_EQ(dlg->SBtn_Mng_VdOk->isEnabled(), c.grant);
    }
    rec.zkcsmct_nowstage = 2;
    rec.zkcsmct_mngvdst = 0;
    dlg->to_ShowCntClrInfo(&rec);
    dlg->doMng_ShowMngPage(false);
    // The reason is empty before the end; registration on behalf stays.
    EXPECT_TRUE(dlg->Memo_CntPreDel->toPlainText().isEmpty());
    EXPECT_TRUE(dlg->PgCtrl_Mng->isTabVisible(1));
    shoot(*dlg, "userContestInfo_kind13_manage");
    // The sides' groups changed before inclusion: the current groups are
    // offered, the new ones sent with the validation state.
    rec.zkcsmct_rrgslist = {{2, {QStringLiteral("10")}}, {2, {QStringLiteral("20")}}};
    EXPECT_TRUE(dlg->SBtn_Mng_EdRgs->isEnabled());
    QStringList offered;
    // Plays the manager inside the modal dialog: reads the groups offered, swaps the two ids,
    // presses OK and returns the dialog's own result, as a real modal run would.
    modal = [&](QDialog& d) {
        auto& limits = dynamic_cast<TDlgCsmCtMngUpdRgsLmt&>(d);
        d.show();
        offered = {limits.LbEdt_GpNm1->text(), limits.LbEdt_GpID1->text(), limits.LbEdt_GpNm2->text(),
                   limits.LbEdt_GpID2->text()};
        shoot(d, "userContestInfo_kind13_limits");
        limits.LbEdt_GpID1->setText(QStringLiteral("20"));
        limits.LbEdt_GpID2->setText(QStringLiteral("10"));
        emit limits.SBtn_Ok->OnClick();
        return d.result();
    };
    dlg->SBtn_Mng_EdRgsClick();
    // Put back at once, since the function above refers to local variables and is meant for this
    // one dialog.
    modal = [](QDialog&) { return 1; };
    EXPECT_EQ(offered, (QStringList{QStringLiteral("东城棋友会"), QStringLiteral("10"), QStringLiteral("西城棋友会"),
                                    QStringLiteral("20")}));
    // The mark 0 leaves the contest not yet included, while the groups go out in the order of the
    // sides: 20 for the first and 10 for the second.
    ASSERT_EQ(mngSent, QStringList{QStringLiteral("vd %1 0 20,10").arg(rec.zkcsmct_seqid)});
    EXPECT_FALSE(dlg->PgCtrl_All->isEnabled());
    dlg->doRec_Mng_CtVdOk(rec.zkcsmct_seqid);
    mngSent.clear();
    dlg->SBtn_Mng_ToVdClick();
    ASSERT_EQ(mngSent, QStringList{QStringLiteral("vd %1 1").arg(rec.zkcsmct_seqid)});
    EXPECT_FALSE(dlg->PgCtrl_All->isEnabled());
    // The answer carries no state, so the record has to hold the new one before the dialog is
    // told.
    rec.zkcsmct_mngvdst = 1;
    dlg->doRec_Mng_CtVdOk(rec.zkcsmct_seqid);
    EXPECT_TRUE(dlg->PgCtrl_All->isEnabled());
    EXPECT_FALSE(dlg->SBtn_Mng_ToVd->isEnabled());
    // Granting before the end is refused at home.
    dlg->SBtn_Mng_VdOkClick();
    // Still one request, the inclusion: the contest is in stage 2 and granting is stopped with a
    // message.
    EXPECT_EQ(mngSent.size(), 1);
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("ZKCSMCT_MNG_CTNOV"));
    rec.zkcsmct_nowstage = 99;
    dlg->to_ShowCntClrInfo(&rec);
    dlg->SBtn_Mng_VdOkClick();
    EXPECT_EQ(mngSent.value(1), QStringLiteral("vd %1 2").arg(rec.zkcsmct_seqid));
    dlg->doRec_Mng_CtVdErr(rec.zkcsmct_seqid, 17030);
    EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("USGP_MNY_OPEFAIL"));
}

// The contest ended while shown: an included contest may be granted its
// subsidy at once, without a refresh.
TEST_F(InfoDialog, Kind13EndedWhileShownOffersTheSubsidyAtOnce) {
    fillKind(rec, 13);
    manager = true;
    self.ustp_ptf = 9;
    rec.zkcsmct_nowstage = 3;
    // Included but not yet over, so of the two conditions for the subsidy the end is the one still
    // open.
    rec.zkcsmct_mngvdst = 1;
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(13, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    ASSERT_FALSE(dlg->SBtn_Mng_VdOk->isEnabled());
    // The area has put the record over before it tells the dialog.
    rec.zkcsmct_nowstage = 99;
    dlg->doRec_Mng_NmOverOk(rec.zkcsmct_seqid);
    EXPECT_TRUE(dlg->SBtn_Mng_VdOk->isEnabled());
    EXPECT_FALSE(dlg->SBtn_GdbNmOver->isEnabled());
    EXPECT_TRUE(dlg->SBtn_CntDestroy->isEnabled());
}

// Kind 11 has one player to a side, so its manager page has a single field for a nickname where
// the others have a list of names. Answers are told in a box, as there is no report to fill.
TEST_F(InfoDialog, Kind11ManagersRegisterOneUserInHisPlace) {
    fillKind(rec, 11);
    manager = true;
    rec.zkcsmct_stgisactive = false;  // registration paused
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(11, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    ASSERT_TRUE(dlg->Edt_MngRgsUsNick);
    EXPECT_FALSE(dlg->Memo_MUsNkLst);
    dlg->doMng_ShowMngPage(true);
    EXPECT_EQ(dlg->PgCtrl_Mng->currentIndex(), 1);
    shoot(*dlg, "userContestInfo_kind11_manage");
    // Blanks alone count as no name and are refused before anything is sent.
    dlg->Edt_MngRgsUsNick->setText(QStringLiteral("   "));
    dlg->doSnd_Mng_URgsOpe();
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("USGP_MSG_SRUSEMP"));
    // Already an entrant.
    dlg->Edt_MngRgsUsNick->setText(QStringLiteral("棋友乙"));
    // 棋友乙 is in the record from fillKind(), so the dialog can refuse him without asking the area.
    dlg->doSnd_Mng_URgsOpe();
    EXPECT_TRUE(mngSent.isEmpty());
    dlg->Edt_MngRgsUsNick->setText(QStringLiteral(" 棋友庚 "));
    dlg->RBtn_MURgs[1]->setChecked(true);
    dlg->doSnd_Mng_URgsOpe();
    ASSERT_EQ(mngSent, QStringList{QStringLiteral("urgs %1 2 棋友庚").arg(rec.zkcsmct_seqid)});
    dlg->doRec_Mng_URgsOpe(rec.zkcsmct_seqid, 2, 17009, {}, {QStringLiteral("棋友庚")});
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), QStringLiteral("错误 17009"));
    // After a refusal the field keeps the text just as typed, blanks included, so that it can be
    // corrected. The name itself was sent without them.
    EXPECT_EQ(dlg->Edt_MngRgsUsNick->text(), QStringLiteral(" 棋友庚 "));
    dlg->doRec_Mng_URgsOpe(rec.zkcsmct_seqid, 2, 0, {QStringLiteral("棋友庚")}, {});
    EXPECT_EQ(boxes.shown.value(boxes.shown.size() - 1), lang.text("MSG_VRGMINFOUPOK"));
    // The manager stays on the registration page after a success and can go on from there.
    EXPECT_EQ(dlg->PgCtrl_Mng->currentIndex(), 1);
}

TEST_F(InfoDialog, Kind13ShowsAtOnceThatARefusalClosedItsRegistration) {
    fillKind(rec, 13);
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(13, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    // fillKind() has set the registration state to 1, open, so the sides can be chosen at first.
    EXPECT_TRUE(dlg->RBtn_Rgs[0]->isEnabled());
    dlg->SBtn_BsIf_RgsClick();
    ASSERT_EQ(registered.size(), 1u);
    rec.zkcsmct_gdbrgsstus = 3;  // as the area sets it on code 17018
    // A refusal normally makes the button usable again. Here the record says that registration is
    // closed, and the dialog has to follow it for the sides and the button alike.
    dlg->doRec_AppRgsCtErr(17018);
    EXPECT_FALSE(dlg->RBtn_Rgs[0]->isEnabled());
    EXPECT_FALSE(dlg->SBtn_BsIf_Rgs->isEnabled());
}

// The answers to the own registration and investment are told in a box;
// kind 13 tells a refusal on its status line too.
TEST_F(InfoDialog, TheAnswersToTheOwnRegistrationAndInvestmentAreToldInABox) {
    for (qint32 kind = 11; kind <= 16; ++kind) {
        SCOPED_TRACE(kind);
        fillKind(rec, kind);
        std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(kind, *ctx, boxes, *this);
        auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
        // Set to 0 before the dialog opens, so that a ready button found enabled later owes it to
        // the answer and not to the first showing.
        rec.zkcsmct_plgstatus_self = 0;
        dlg->show();
        dlg->to_ShowCntClrInfo(&rec);
        boxes.shown.clear();
        // The league's ready buttons follow the status the area set for the new entrant.
        rec.zkcsmct_plgstatus_self = 1;
        dlg->doRec_AppRgsCtOk();
        EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("报名成功，请等待比赛开始。")});
        // The register button goes off on the success itself, although the own user is not added
        // to the record here.
        EXPECT_FALSE(dlg->SBtn_BsIf_Rgs->isEnabled());
        if (kind == 16) {
            for (TKXImgGdiBitBtn* b : dlg->SBtn_BsIf_RdyGm) EXPECT_TRUE(b && b->isEnabled());
        }
        boxes.shown.clear();
        dlg->doRec_AppRgsCtErr(17005);
        EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("错误 17005")});
        if (kind == 13)
            EXPECT_EQ(dlg->Lbl_SysIf->text(), QStringLiteral("错误 17005"));
        else
            EXPECT_EQ(dlg->Lbl_SysIf->text(), lang.text("USGP_MNY_OPEFAIL"));
        // The league takes no investments, so the rest applies to kinds 11 to 15.
        if (kind == 16) continue;
        boxes.shown.clear();
        dlg->doRec_IjtCtOk(rec.zkcsmct_seqid, "u9", QStringLiteral("棋友戊"), "100", "1");
        EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("操作成功。")});
        // A success clears the status line, which still held the text of the refused registration.
        EXPECT_TRUE(dlg->Lbl_SysIf->text().isEmpty());
        boxes.shown.clear();
        dlg->doRec_IjtCtErr(rec.zkcsmct_seqid, 17006);
        EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("错误 17006")});
    }
}

// Each click turns the sorting direction over, whatever column it is on, so the directions in the
// table alternate from click to click. During the clicks the own user is no entrant and no row is
// held at the top.
TEST_F(InfoDialog, LeagueEntrantsSortByTheClickedColumnWithTheOwnUserFirst) {
    fillKind(rec, 16);
    // stages, best stages, scores, online states (4 offline)
    const struct {
        // The values give each column another order: by best stage 棋友丙, 棋友乙, 棋友丁 (4, 5, 6), by
        // score 棋友丙, 棋友丁, 棋友乙 (10, 20, 30). Sorting by the wrong column is therefore noticed.
        const char* id;
        qint32 now, best, score, status;
    } entrants[] = {{"u1", 2, 5, 30, 4}, {"u2", 4, 4, 10, 1}, {"u3", 3, 6, 20, 2}};
    for (const auto& e : entrants) {
        TKXZKCsmCntUserInfo& u = rec.zkcsmct_usermap[QString::fromLatin1(e.id)];
        u.csmctuser_pgnowst = e.now;
        u.csmctuser_pghisst = e.best;
        u.csmctuser_score = e.score;
        u.csmctuser_status = e.status;
    }
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(16, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->to_ShowCntClrInfo(&rec);
    const TDlgCsmCtIfList& list = dlg->LstVw_UsIf_RgsLst[0];
    const auto order = [&] {
        QStringList nicks;
        for (int r = 0; r < list.rows(); ++r) nicks << list.model->index(r, 1).data().toString();
        return nicks.join(u',');
    };
    const QString a = QStringLiteral("棋友乙"), b = QStringLiteral("棋友丙"), c = QStringLiteral("棋友丁");
    const struct {
        int column;
        QString expected;  // after the click
    } clicks[] = {
        {3, QStringList{b, a, c}.join(u',')},  // best stage ascending (first click turns the direction)
        {3, QStringList{c, a, b}.join(u',')},  // best stage descending
        {4, QStringList{b, c, a}.join(u',')},  // score ascending
        {5, QStringList{c, b, a}.join(u',')},  // online descending: offline last
        {0, QStringList{a, c, b}.join(u',')},  // outside 1..5: current stage, ascending
    };
    for (const auto& k : clicks) {
        SCOPED_TRACE(k.column);
        dlg->LstVw_UsIf_RgsLstColumnClick(k.column);
        // For the presence column the offline state 4 ranks lowest and not highest: descending
        // gives 棋友丁 (2), 棋友丙 (1), then 棋友乙, who is offline.
        EXPECT_EQ(order(), k.expected);
    }
    // The order holds when the lists are filled again; the own user leads.
    self.user_id = "u3";
    // Filling again keeps the last order, current stage ascending, and moves the own user to the
    // front: 棋友丁, then 棋友乙 on stage 2 and 棋友丙 on stage 4.
    dlg->doUpd_ShownLists(rec.zkcsmct_seqid);
    EXPECT_EQ(order(), QStringList({c, a, b}).join(u','));
    // Fewer than three rows are left alone.
    rec.zkcsmct_usermap.erase("u1");
    dlg->doUpd_ShownLists(rec.zkcsmct_seqid);
    const bool before = dlg->comp_fq;
    // With two rows left the click must not turn the direction over either, or the next real
    // sorting would start the wrong way round.
    dlg->LstVw_UsIf_RgsLstColumnClick(4);
    EXPECT_EQ(dlg->comp_fq, before);
}

TEST_F(InfoDialog, LeagueEntrantsShowFlagsPresenceAndTheOwnUserFirstFromTheStart) {
    const FakeModelServices keyTexts;  // presence texts "[KEY]", over the fixture's
    fillKind(rec, 16);
    // id, country, current stage, stored presence, in the hall
    const struct {
        const char* id;
        qint32 country, stage, status;
        bool online;
    } entrants[] = {{"u1", 101, 3, 1, true}, {"u2", 102, 2, 3, true}, {"u3", 103, 1, 1, false}};
    QSet<QString> hall;
    for (const auto& e : entrants) {
        TKXZKCsmCntUserInfo& u = rec.zkcsmct_usermap[QString::fromLatin1(e.id)];
        u.csmctuser_ctyid = e.country;
        u.csmctuser_pgnowst = e.stage;
        u.csmctuser_status = e.status;
        if (e.online) hall.insert(u.csmctuser_id);
    }
    self.user_id = "u3";  // the own user is on the lowest stage
    // Refers to the local set, which therefore has to live as long as the dialog asks; it is
    // declared before the dialog and outlives it.
    isOnline = [&hall](const QString& id) { return hall.contains(id); };
    // Gives each index its own hue, so that the colour of a flag tells which index was asked for.
    listIcon = [](qint32 index) {
        return QIcon(QPixmap::fromImage(controlstest::solidImage(16, 16, QColor::fromHsv(index * 37 % 360, 255, 230))));
    };
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(16, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    dlg->sel_Page(2);
    const TKXZKCsmCntListModel& m = *dlg->LstVw_UsIf_RgsLst[0].model;
    ASSERT_EQ(m.rowCount(), 3);
    // The own user leads although his stage 1 is the lowest; behind him stage 3 comes before stage
    // 2. Absence is grey, the stored state 3 red, and state 1 has no colour of its own.
    const struct {
        const char* nick;
        const char* presence;
        QColor colour;  // invalid: the list's own
    } rows[] = {
        {"棋友丁", "USER_PSNOT", QColor(128, 128, 128)},  // own user first; not in the hall
        {"棋友乙", "ZKCNT_GRPST_NULL", QColor()},         // then by current stage, higher first
        {"棋友丙", "ZKCNT_VTBST_5", QColor(255, 0, 0)},
    };
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(m.index(r, 1).data().toString(), QString::fromUtf8(rows[r].nick));
        EXPECT_FALSE(m.index(r, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
        EXPECT_EQ(m.index(r, 5).data().toString(), u'[' + QLatin1String(rows[r].presence) + u']');
        // Where the model gives no colour, the conversion yields an invalid QColor, which equals
        // the QColor() in the table.
        EXPECT_EQ(m.index(r, 5).data(Qt::ForegroundRole).value<QColor>(), rows[r].colour);
    }
    // The flag of the own user's country beside his nick.
    const QImage flag = m.index(0, 1).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    // The country 103 is itself the icon index: 103 * 37 % 360 gives hue 211.
    EXPECT_EQ(flag.pixel(8, 8), QColor::fromHsv(103 * 37 % 360, 255, 230).rgb());
    shoot(*dlg, QStringLiteral("userContestInfo16_entrants"));
}

// The base page: the board of a small Go board in the title, the year in the
// creation time, times in words whatever their value, and the full-screen
// and no-judge notes from the contest's base record.
TEST_F(InfoDialog, TheBasePageNotesBoardScreenAndJudgeAndTellsTimesInWords) {
    TKXZKContestInfo base;
    base.zkcnt_year = QStringLiteral("2026");
    base.zkcnt_bgdate = QStringLiteral("12-15");
    base.zkcnt_bgtime = QStringLiteral("20:00");
    // The expected texts are built from the same patterns the dialog fills, so the table can give
    // times as a number and a unit.
    const QString sec = lang.text("GAME_TMSNDCAP"), min = lang.text("GAME_TMMINCAP"), hour = lang.text("GAME_TMHORCAP");
    const auto words = [](const QString& pattern, int n) {
        return platform::fillPlaceholders(pattern, {QString::number(n)});
    };
    // Times are told in the largest unit that fits, the rest dropped: 7200 seconds are 2 hours,
    // 1234 are 20 minutes, 3 stay seconds. Games 0 and 4 take the step from scnd and have a count
    // of periods; games 1 and 2 take it from stp. The full-screen note is left out for Go on a
    // small board and shown on 19 lines.
    const struct {
        qint32 game, road;
        bool full, judge, hasBase;
        qint32 all, scnd, stp, count;
        const char* board;  // key of the board note, none for nullptr
        bool fullShown, judgeShown;
        QString allText, stepText;  // the step is byo-yomi or seconds added
    } cases[] = {
        {0, 13, true, false, true, 7200, 45, 5, 3, "GAME_ROAD_13", false, true, words(hour, 2), words(sec, 45)},
        {0, 9, false, true, true, 1234, 60, 5, 5, "GAME_ROAD_9", false, false, words(min, 20), words(min, 1)},
        {0, 19, true, true, true, 900, 30, 5, 3, nullptr, false, false, words(min, 15), words(sec, 30)},
        {4, 13, true, false, true, 600, 20, 5, 2, nullptr, true, false, words(min, 10), words(sec, 20)},
        {1, 0, true, false, true, 1800, 30, 7, 3, nullptr, true, false, words(min, 30), words(sec, 7)},
        {2, 0, false, false, true, 3, 30, 10, 3, nullptr, false, false, words(sec, 3), words(sec, 10)},
        {0, 13, true, false, false, 900, 30, 5, 3, nullptr, false, false, words(min, 15), words(sec, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game * 100 + c.road);
        rec.zkcsmct_chstype = c.game;
        rec.zkcsmct_tmrule.tm_all = c.all;
        rec.zkcsmct_tmrule.tm_scnd = c.scnd;
        rec.zkcsmct_tmrule.tm_stp = c.stp;
        rec.zkcsmct_tmrule.tm_scount = c.count;
        base.zkcnt_go_road = c.road;
        base.zkcnt_isfullscreen = c.full;
        base.zkcnt_gocanjudge = c.judge;
        // The board, screen and judge notes and the creation time come from the base record, so
        // the last row, without one, shows none of them although its values are set.
        baseRec = c.hasBase ? &base : nullptr;
        std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(14, *ctx, boxes, *this);
        auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
        dlg->show();
        dlg->to_ShowCntClrInfo(&rec);
        const QString title = dlg->Lab_Caption->text();
        // Says that a board note is in the title exactly when the row expects one; which note it
        // is and that it stands at the end is checked next.
        EXPECT_EQ(title.contains(lang.text("GAME_ROAD_13")) || title.contains(lang.text("GAME_ROAD_9")),
                  c.board != nullptr);
        if (c.board) {
            EXPECT_TRUE(
                title.endsWith(QStringLiteral(" 『 ") + lang.text(QLatin1String(c.board)) + QStringLiteral(" 』")));
        }
        EXPECT_EQ(dlg->Lbl_CntCrtTime->text(), c.hasBase ? QStringLiteral("2026 12-15 20:00") : QString());
        EXPECT_EQ(dlg->Lbl_FullScrNote->isVisible(), c.fullShown);
        EXPECT_EQ(dlg->Lbl_GONoJudge->isVisible(), c.judgeShown);
        EXPECT_EQ(dlg->Edt_BsIf_TmAll->text(), c.allText);
        EXPECT_EQ(dlg->Edt_BsIf_TmStep->text(), c.stepText);
        // Byo-yomi periods exist in games 0 and 4; for the others the field is hidden.
        const bool byo = c.game == 0 || c.game == 4;
        EXPECT_EQ(dlg->Edt_BsIf_TmSnd->isVisible(), byo);
        if (byo) {
            EXPECT_EQ(dlg->Edt_BsIf_TmSnd->text(), fill("GAME_TMSCTCAP", {QString::number(c.count)}));
        }
        if (c.judgeShown) shoot(*dlg, QStringLiteral("userContestInfo_baseNotes"));
    }
}

// Kind 14 with three sides tells the order its groups play in: as the
// owner set it, or the sides' own order.
TEST_F(InfoDialog, GroupContestsTellTheirGroupOrderOnTheEntrantsPage) {
    TKXZKContestInfo base;
    baseRec = &base;
    rec.zkcsmct_setcount = 3;
    // Each digit is a side counted from 1 in the order of play: 312 means 丙队, 甲队, 乙队.
    rec.zkcsmct_gporder = QStringLiteral("312");
    const QString a = QStringLiteral("\"甲队\""), b = QStringLiteral("\"乙队\""), c = QStringLiteral("\"丙队\"");
    const struct {
        bool chosen;
        qint32 sets;
        QString order;  // empty: no note
    } cases[] = {{true, 3, c + " -> " + a + " -> " + b}, {false, 3, a + " -> " + b + " -> " + c}, {true, 2, {}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.chosen * 10 + k.sets);
        base.zkcnt_csm_gpodrmd = k.chosen;
        rec.zkcsmct_setcount = k.sets;
        std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(14, *ctx, boxes, *this);
        auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
        dlg->to_ShowCntClrInfo(&rec);
        ASSERT_TRUE(dlg->SLbl_SetOrder);
        EXPECT_EQ(dlg->SLbl_SetOrder->text(),
                  k.order.isEmpty() ? QString() : fill("ZKCSMCT_GPODRMD_CAP", {u' ' + k.order + u' '}));
    }
}

// Kind 15: the named winner must be admitted by the registration restriction.
TEST_F(InfoDialog, AnInvestmentsWinnerMustBeOneTheRestrictionAdmits) {
    fillKind(rec, 15);
    rec.zkcsmct_nowstage = 2;
    TKXZKContestInfo base;
    base.zkcnt_seqid = rec.zkcsmct_seqid;
    base.zkcnt_nowstage = 2;
    baseRec = &base;
    // Mark 3 admits the users named, here two of the three entrants, so 棋友丁 is an entrant and
    // still no valid winner.
    rec.zkcsmct_rrgslist = {{3, {QStringLiteral("棋友乙"), QStringLiteral("棋友丙")}}};
    // Covers the amounts typed below, so a refusal comes from the winner or from the amount
    // itself.
    self.omny_copp = 1000000;
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(15, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    ASSERT_TRUE(dlg->Edt_FdIf_SelfDtWin);
    const struct {
        const char* winner;
        const char* refusal;  // nullptr: goes out
    } cases[] = {{"", "ZKCSMCT_MSG_PTIJTMASWIN"}, {"棋友丁", "ZKCSMCT_MSG_PTIJTUSOTLT"}, {" 棋友丙 ", nullptr}};
    // The amount is checked before the winner: no amount and nobody named tells the amount.
    boxes.shown.clear();
    dlg->Edt_FdIf_SelfDtWin->clear();
    dlg->Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
    dlg->SBtn_FdIf_IJtMnyClick();
    EXPECT_TRUE(invested.empty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].startsWith(lang.text("ZKCSMCT_FD_CHKFAS"))) << boxes.shown[0].toStdString();
    // An empty name, a name outside the list and a listed one with blanks around it. The first two
    // have their own messages and send nothing; the third goes out without the blanks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        invested.clear();
        boxes.shown.clear();
        dlg->Edt_FdIf_SelfDtWin->setText(QString::fromUtf8(c.winner));
        dlg->Edt_FdIf_IJtCut->setText(QStringLiteral("20,000"));
        dlg->SBtn_FdIf_IJtMnyClick();
        if (c.refusal) {
            EXPECT_TRUE(invested.empty());
            EXPECT_EQ(boxes.shown, QStringList{lang.text(QLatin1String(c.refusal))});
        } else {
            ASSERT_EQ(invested.size(), 1u);
            EXPECT_EQ(std::get<1>(invested[0]), QStringLiteral("棋友丙"));
        }
    }
}

// Kind 13 shows its validation state on the first page to every user: the
// manager's picture once included, the contest manager's once granted.
TEST_F(InfoDialog, Kind13ShowsItsValidationStateOnTheFirstPage) {
    fillKind(rec, 13);
    // The hues of the two pictures are 5 * 37 = 185 and 16 * 37 % 360 = 232, far enough apart to
    // tell them by one pixel.
    const auto colour = [](qint32 index) { return QColor::fromHsv(index * 37 % 360, 255, 230); };
    listIcon = [colour](qint32 index) {
        return QIcon(QPixmap::fromImage(controlstest::solidImage(16, 16, colour(index))));
    };
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(13, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    // The same dialog goes through all the states, and the last row returns to 0: a picture shown
    // before has to be hidden again.
    const struct {
        qint32 state;
        qint32 icon;  // -1: nothing shown
    } cases[] = {{0, -1}, {1, 5}, {2, 16}, {0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        rec.zkcsmct_mngvdst = c.state;
        dlg->to_ShowCntClrInfo(&rec);
        ASSERT_TRUE(dlg->Img_MngVd);
        EXPECT_EQ(dlg->Img_MngVd->isVisible(), c.icon >= 0);
        if (c.icon < 0) continue;
        EXPECT_EQ(dlg->Img_MngVd->pixmap().toImage().pixel(8, 8), colour(c.icon).rgb());
        if (c.state == 2) shoot(*dlg, QStringLiteral("userContestInfo13_validated"));
    }
}

// A league lists its reward per stage, copper and diamonds, on its funds page.
TEST_F(InfoDialog, LeaguesListTheirRewardPerStage) {
    fillKind(rec, 16);
    // fillKind() leaves the reward manager on the kind from SetUp(), so it is set here together
    // with the rows.
    rec.zkcsmct_rwdmng.CsmCt_Type = 16;
    // Given out of order on purpose; the list must run by stage, 1 to 3. A stage without diamonds
    // shows 0.
    rec.zkcsmct_rwdmng.Rwd_ListMap = {{2, {2, 10000, 0}}, {1, {1, 30000, 12}}, {3, {3, 5000, 3}}};
    std::unique_ptr<TDlgCsmCtIfInterface> made = newCsmCtIf(16, *ctx, boxes, *this);
    auto* dlg = static_cast<TDlgCsmCtIfPages*>(made.get());
    dlg->show();
    dlg->to_ShowCntClrInfo(&rec);
    dlg->sel_Page(1);
    ASSERT_TRUE(dlg->Sheet_RwdIf);
    const QTreeWidget* l = dlg->Sheet_RwdIf->LstVw_RwdPrew;
    ASSERT_TRUE(l && l->isVisible());
    QStringList lines;
    // Columns 1 to 3 are the stage, the copper and the diamonds, joined by blanks into one text
    // for each row.
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        lines << QStringList{l->topLevelItem(i)->text(1), l->topLevelItem(i)->text(2), l->topLevelItem(i)->text(3)}
                     .join(u' ');
    EXPECT_EQ(lines, QStringList({"1 30,000 12", "2 10,000 0", "3 5,000 3"}));
    EXPECT_EQ(l->headerItem()->text(3), lang.text("USIF_CLRIF_ZKPTCAP"));
    shoot(*dlg, QStringLiteral("userContestInfo16_rewards"));
}

}  // namespace

}  // namespace user_contest_info_dialog_test
