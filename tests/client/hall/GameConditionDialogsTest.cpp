// The invitation, game-condition, game-kind and room-password dialogs.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CDialogGameRequest.h"
#include "CDialogInvate.h"
#include "CDialogIptPwdToRm.h"
#include "client/res/TKXResourceLibrary.h"
#include "CDlgChsGmConsult.h"
#include "CDlgGmTpSel.h"
#include "CDlgNGmConsult.h"
#include "client/gomoku/CDlgWZQGmConsult.h"
#include "CKXImgGdiBitBtn.h"
#include "ControlsTestSupport.h"
#include "FakeHallDlgHost.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "ImageControl.h"
#include "TestSupport.h"
#include "platform/LanguageTexts.h"
#include "tests/client/model/FakeModelServices.h"

namespace {

using namespace halltest;

// The program's own language list, for pictures a person looks at.
class ListTexts final : public platform::LanguageTexts {
public:
    // Reads one "key=value" pair per line. Keys are stored in upper case and text() raises its
    // argument the same way, so lookups ignore case.
    ListTexts() {
        const QByteArray bytes = testsupport::readFile(testsupport::sourceDir() +
                                                       QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"));
        for (const QByteArray& line : bytes.split('\n')) {
            // Only the first equals sign divides the line: "Name=a=b" gives the key NAME and the
            // value "a=b".
            const qsizetype eq = line.indexOf('=');
            const QString key = QString::fromUtf8(line.left(eq)).toUpper();
            // Lines with no equals sign or an empty key are skipped, and the first of several
            // equal keys wins. Trimming also removes the carriage return that splitting at '\n'
            // leaves behind.
            if (eq > 0 && !texts_.contains(key)) texts_.insert(key, QString::fromUtf8(line.mid(eq + 1)).trimmed());
        }
    }
    // A key missing from the list is shown as itself, so a gap stands out in the pictures.
    QString text(const QString& key) const override { return texts_.value(key.toUpper(), key); }

private:
    QHash<QString, QString> texts_;
};

QImage gradient(int w, int h, QColor from, QColor to) {
    // The image starts with undefined pixels; the fill below covers its whole rectangle, running
    // diagonally from the top left to the bottom right.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(img.rect(), g);
    return img;
}

// Controls whose text does not fit them.
QStringList overflowing(const QWidget& root) {
    QStringList out;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        // Asks whether the control would show once root does, so controls on a tab page that is
        // not current are left out, and root itself need not be visible.
        if (!w->isVisibleTo(&root)) continue;
        const QFontMetrics fm(w->font());
        const QString name = w->objectName();
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            const QRect box = l->contentsRect();
            // Measured with the label's own alignment and wrapping, so a wrapped text may take
            // several lines and then fails by its height.
            const QRect need =
                fm.boundingRect(box, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
            if (need.width() > box.width() || need.height() > box.height()) out << name;
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            // The size hint includes what the style adds around the text, such as the mark of a
            // check box. Buttons without a text are left out.
            if (!b->text().isEmpty() && b->sizeHint().width() > b->width()) out << name;
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            // Each item is measured, not just the current one, because the user may pick any of
            // them. An item 70 pixels wide needs a box of at least 100.
            for (int i = 0; i < c->count(); ++i)
                if (fm.horizontalAdvance(c->itemText(i)) + 30 > c->width()) out << name + u':' + c->itemText(i);
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (fm.horizontalAdvance(g->title()) + 16 > g->width()) out << name;
        } else if (const auto* btn = qobject_cast<const TKXImgGdiBitBtn*>(w)) {
            // This button draws its caption in a font of its own, so the widget font measured
            // above would give the wrong width.
            if (QFontMetrics(btn->S_Font()).horizontalAdvance(btn->Caption()) + 8 > btn->width()) out << name;
        }
    }
    return out;
}

// Common ground for the dialog tests. Each test gets a new instance, so changes to host, ctx or zh
// do not reach the next test. The member order matters: lang and chinese come before the contexts
// made from them, and dir before the host that is given its path.
struct GameDialogs : ::testing::Test {
    FakeModelServices model;
    QTemporaryDir dir;
    KeyTexts lang;
    // Texts come out as keys here, which makes expected strings independent of the language. The
    // zh context below shows real texts and serves for pictures.
    TKXUiContext ctx = controlstest::makeContext(lang);
    ListTexts chinese;
    TKXUiContext zh = controlstest::makeContext(chinese);
    ScriptedBoxes boxes;
    FakeHost host{dir.path() + u'/'};

    GameDialogs() {
        TKXGoResourceMIX& r = host.res;
        r.Invate_CChs = controlstest::solidImage(48, 48, QColor(200, 0, 0));
        r.Invate_IChs = controlstest::solidImage(48, 48, QColor(0, 0, 200));
        r.Invate_WZQ = controlstest::solidImage(48, 48, QColor(40, 40, 40));
        // The sounds are short distinct tags instead of wave data, enough to tell which one was
        // handed to the player.
        r.WAVEHANDLE_REQ = "go";
        r.WAVEHANDLE_CCREQ = "cc";
        r.WAVEHANDLE_ICREQ = "ic";
        r.WAVEHANDLE_PD = "pd";
        r.WAVEHANDLE_WZQ = "wzq";
        r.bkimg_ivtdlg = gradient(547, 168, QColor(250, 244, 226), QColor(226, 208, 170));
        r.bgimg_gocstbase = r.bgimg_cccstbase = r.bgimg_iccstbase =
            gradient(470, 460, QColor(244, 236, 214), QColor(214, 196, 160));
        r.bgimg_gocstvs = r.bgimg_cccstvs = r.bgimg_iccstvs =
            gradient(470, 62, QColor(255, 250, 236), QColor(232, 214, 176));
        // Both contexts get the same skin, so they differ in their texts and not in their
        // background.
        zh.skin = ctx.skin = gradient(480, 320, QColor(40, 90, 160), QColor(120, 170, 220));
        model.useNamedLevels();
    }

    // Adds an online user and returns it for further changes, which the host sees because it holds
    // the same pointer. A second call with the same id replaces the entry in the host, while the
    // earlier record lives on in owned.
    TKXGoUserInfo* listUser(const QString& id, const QString& nick) {
        auto* u = new TKXGoUserInfo;
        owned.emplace_back(u);
        u->user_id = id;
        u->user_nickname = nick;
        host.online.insert(id, u);
        return u;
    }

    // Shows a dialog offscreen, writes its picture and checks that its texts fit.
    void picture(QWidget& dlg, const QString& name) {
        // Pending events are handled before the picture is taken, so that layout and painting have
        // caught up with show().
        dlg.show();
        QApplication::processEvents();
        controlstest::screenshot(dlg, name);
        // Comparing with an empty list makes a failure print the names of the controls that
        // overflow. The check does not stop the test, so the remaining pictures are still written.
        EXPECT_EQ(overflowing(dlg), QStringList()) << name.toStdString();
    }

    // Keeps the listed users alive for the whole test, since host.online holds plain pointers.
    std::vector<std::unique_ptr<TKXGoUserInfo>> owned;
};

// ---- invitation

TEST_F(GameDialogs, InvitationShowsEachGameAndPlaysItsSound) {
    // Types 0 to 4 have a caption, picture and sound each. The unknown types 7 and -1 fall back to
    // the caption and picture of Go but stay silent, which sets them apart from type 0.
    const struct {
        qint32 type;
        const char* caption;
        const QImage& picture;
        QByteArray sound;
    } cases[] = {
        {0, "CAP_CPGO", host.res.Invate_Go, "go"},     {1, "CAP_CPCCHS", host.res.Invate_CChs, "cc"},
        {2, "CAP_CPICHS", host.res.Invate_IChs, "ic"}, {3, "CAP_CPPD", host.res.Invate_PD, "pd"},
        {4, "CAP_CPWZQ", host.res.Invate_WZQ, "wzq"},  {7, "CAP_CPGO", host.res.Invate_Go, {}},
        {-1, "CAP_CPGO", host.res.Invate_Go, {}},
    };
    for (const auto& c : cases) {
        QList<QByteArray> played;
        // The callback takes the place of the sound output. The list is new for each case, so the
        // comparison below also catches a sound played twice.
        TDialogInvate dlg(ctx, host.res, [&played](const QByteArray& wave) { played << wave; });
        dlg.set_InvateType(c.type);
        dlg.set_UserInfo(QStringLiteral("u9"), QStringLiteral("<b>Bob</b> asks"));
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("GAME_REQCAP  --  ") + QLatin1String(c.caption)) << c.type;
        EXPECT_EQ(dlg.Image_Ivt->picture(), c.picture) << c.type;
        EXPECT_EQ(played, c.sound.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{c.sound}) << c.type;
        EXPECT_EQ(dlg.userid, QStringLiteral("u9"));
        // The nick comes with tags in it; plain text format shows them literally instead of
        // turning the name bold.
        EXPECT_EQ(dlg.Label_Userinfo->textFormat(), Qt::PlainText);
    }
}

TEST_F(GameDialogs, InvitationCountsDownThenTimesOut) {
    TDialogInvate dlg(ctx, host.res);
    dlg.show();
    EXPECT_TRUE(dlg.Timer1->isActive());
    EXPECT_EQ(dlg.Timer1->interval(), 150);
    // The ticks are called directly instead of waiting for them: 100 ticks of 150 ms would take 15
    // seconds.
    for (int tick = 0; tick < 100; ++tick) dlg.Timer1Timer();
    EXPECT_TRUE(dlg.isVisible());
    // After 100 ticks the bar is full but the dialog still open; it is tick 101 that closes it.
    EXPECT_EQ(dlg.PB1->value(), 100);
    dlg.Timer1Timer();
    EXPECT_FALSE(dlg.isVisible());
    // Running out of time has a result of its own, 3, so a caller can tell it from accepting (1)
    // and refusing (2).
    EXPECT_EQ(dlg.result(), 3);
    EXPECT_FALSE(dlg.Timer1->isActive());
}

TEST_F(GameDialogs, InvitationKeysAndButtonsAnswer) {
    // Both Enter keys accept like the OK button. Escape and closing the window count as a refusal,
    // so the caller gets 2 there as well.
    const struct {
        std::function<void(TDialogInvate&)> act;
        int result;
    } cases[] = {
        {[](TDialogInvate& d) { QTest::keyClick(&d, Qt::Key_Return); }, 1},
        {[](TDialogInvate& d) { QTest::keyClick(&d, Qt::Key_Enter); }, 1},
        {[](TDialogInvate& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2},
        {[](TDialogInvate& d) { d.But_OK->Click(); }, 1},
        {[](TDialogInvate& d) { d.But_CANCEL->Click(); }, 2},
        {[](TDialogInvate& d) { d.close(); }, 2},
    };
    for (const auto& c : cases) {
        TDialogInvate dlg(ctx, host.res);
        dlg.show();
        // Half the time has passed when the answer comes, so the test also shows that an answer
        // stops a countdown already under way.
        for (int tick = 0; tick < 50; ++tick) dlg.Timer1Timer();
        c.act(dlg);
        EXPECT_EQ(dlg.result(), c.result);
        EXPECT_FALSE(dlg.Timer1->isActive());
    }
}

// ---- Go conditions

struct GoRequest : GameDialogs {
    // Built after the base fixture has filled in skin and pictures, and destroyed before the
    // context and resources it was given. Tests that need several dialogs create the others
    // themselves.
    std::unique_ptr<TDialogGameRequest> dlg = std::make_unique<TDialogGameRequest>(ctx, host.res);

    // A rule whose values the friendly page can all show, so answering it untouched counts as
    // agreeing. Other tests spoil single fields of it.
    TKXGOGameRuleInfo friendly() const {
        TKXGOGameRuleInfo r;
        r.game_type = 2;
        r.game_rule = 2;
        r.game_road = 13;
        r.time_base = 30;
        r.time_sec = 60;
        r.time_count = 5;
        r.regt_count = 1;
        r.perm_regt = 1;
        r.stone_col = 1;
        r.orbit_judge = false;
        r.req_mod = 1;
        return r;
    }
};

TEST_F(GoRequest, FirstFriendlyProposalReadsTheDefaults) {
    dlg->set_FirstShow(true);
    // Pages are numbered from 1 but tabs from 0: page 2 is the friendly one at tab 1, and choosing
    // it hides tab 0.
    dlg->set_PageOnly(2);
    dlg->show();
    EXPECT_EQ(dlg->Btn_Agree->Caption(), QStringLiteral("GAME_REQ"));
    EXPECT_TRUE(dlg->Btn_Edit->isHidden());
    EXPECT_FALSE(dlg->PageControl1->isTabVisible(0));
    dlg->Btn_AgreeClick();
    EXPECT_EQ(dlg->result(), 1);
    const TKXGOGameRuleInfo& r = dlg->Rule_Info;
    // The proposal of a user who touches nothing: 19 lines, times 20, 30 and 3, a random colour
    // (0) and no handicap. perm_regt is 2 while take-backs are off and 1 once their box is ticked.
    EXPECT_EQ((std::vector<qint32>{r.game_type, r.game_rule, r.game_road, r.time_base, r.time_sec, r.time_count,
                                   r.stone_col, r.perm_regt, r.regt_count, r.yield_count, r.white_yield, r.req_mod}),
              (std::vector<qint32>{2, 1, 19, 20, 30, 3, 0, 2, 0, 0, 0, 1}));
    EXPECT_TRUE(r.orbit_judge);
}

TEST_F(GoRequest, FriendlyPageSendsWhatTheUserChose) {
    // Each row moves some controls in set and tells in check what the rule must then contain. Rows
    // use list positions, so reordering the items of a box breaks them even if the values stay the
    // same.
    const struct {
        const char* what;
        std::function<void(TDialogGameRequest&)> set;
        std::function<bool(const TKXGOGameRuleInfo&)> check;
    } cases[] = {
        {"japanese 9 lines",
         [](auto& d) {
             d.game_rule->setCurrentIndex(1);
             // The board list holds 9, 13 and 19 lines at positions 0, 1 and 2.
             d.game_road->setCurrentIndex(0);
         },
         [](auto& r) { return r.game_rule == 2 && r.game_road == 9; }},
        {"times",
         [](auto& d) {
             d.time_base->setCurrentIndex(11);
             d.time_sec->setCurrentIndex(0);
             d.time_count->setCurrentIndex(2);
         },
         [](auto& r) { return r.time_base == 180 && r.time_sec == 10 && r.time_count == 5; }},
        {"no time", [](auto& d) { d.time_base->setCurrentIndex(0); }, [](auto& r) { return r.time_base == 0; }},
        {"take-backs",
         [](auto& d) {
             // The box has to be ticked for the count to matter; position 2 stands for five
             // take-backs.
             d.CkBox_Regret->click();
             d.regret_count->setCurrentIndex(2);
         },
         [](auto& r) { return r.perm_regt == 1 && r.regt_count == 5; }},
        {"white", [](auto& d) { d.stone_col->setCurrentIndex(1); }, [](auto& r) { return r.stone_col == 2; }},
        {"handicap four on 19 lines",
         [](auto& d) {
             // Chooses 9 lines first, so the 19 in the check can only come from ticking the
             // handicap box, which overrides the board.
             d.game_road->setCurrentIndex(0);
             d.ChkBox_Yield->click();
             // Position 3 is a handicap of four: the number is one higher than the position.
             d.ComBox_Yield->setCurrentIndex(3);
         },
         [](auto& r) { return r.yield_count == 4 && r.game_road == 19; }},
        {"white yield within range", [](auto& d) { d.Edit_WY->setText("75"); },
         [](auto& r) { return r.white_yield == 75; }},
        {"white yield too big", [](auto& d) { d.Edit_WY->setText("500"); },
         [](auto& r) { return r.white_yield == 150; }},
        {"white yield empty", [](auto& d) { d.Edit_WY->clear(); }, [](auto& r) { return r.white_yield == 0; }},
        {"no orbit", [](auto& d) { d.ChkBox_Orbit->click(); }, [](auto& r) { return !r.orbit_judge; }},
    };
    for (const auto& c : cases) {
        // A new dialog for each row, so that a choice made in one row cannot show up in the next.
        TDialogGameRequest d(ctx, host.res);
        d.set_PageOnly(2);
        d.show();
        c.set(d);
        d.Btn_AgreeClick();
        EXPECT_TRUE(c.check(d.Rule_Info)) << c.what;
        EXPECT_EQ(d.Rule_Info.game_type, 2) << c.what;
    }
}

TEST_F(GoRequest, HandicapBoxFixesTheBoardAndTheCountFollowsIt) {
    dlg->set_PageOnly(2);
    dlg->show();
    EXPECT_FALSE(dlg->ComBox_Yield->isEnabled());
    EXPECT_FALSE(dlg->regret_count->isEnabled());
    dlg->CkBox_Regret->click();
    EXPECT_TRUE(dlg->regret_count->isEnabled());
    // Starts from 13 lines, so the move to position 2, 19 lines, is visible when the handicap box
    // is ticked.
    dlg->game_road->setCurrentIndex(1);
    dlg->ChkBox_Yield->click();
    EXPECT_EQ(dlg->game_road->currentIndex(), 2);
    // The board stays locked for as long as the handicap is on; otherwise the user could pick a
    // size that does not go with it.
    EXPECT_FALSE(dlg->game_road->isEnabled());
    EXPECT_TRUE(dlg->ComBox_Yield->isEnabled());
    dlg->ChkBox_Yield->click();
    EXPECT_TRUE(dlg->game_road->isEnabled());
    EXPECT_FALSE(dlg->ComBox_Yield->isEnabled());
    // The edit takes digits only, three at most.
    QTest::keyClicks(dlg->Edit_WY, "-12a3456");
    // The leading 0 was there before typing. The minus sign and the letter are refused, 1 and 2
    // complete the three digits, and the rest finds no room.
    EXPECT_EQ(dlg->Edit_WY->text(), QStringLiteral("012"));
}

TEST_F(GoRequest, AnswerUnchangedAgreesAndAnyChangeProposesAgain) {
    TKXGOGameRuleInfo sent = friendly();
    dlg->set_FirstShow(false);
    // set_Rule turns the colour round, as the rule was written from the sender's point of view.
    // The answer is again in this side's terms, hence stone_col 2 further down for the 1 that was
    // sent.
    dlg->set_Rule(sent);
    dlg->set_PageOnly(2);
    dlg->show();
    EXPECT_EQ(dlg->Btn_Agree->Caption(), QStringLiteral("GAME_AGREE"));
    EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->TbSht_FriendShip);
    // The sender's black is this side's white.
    EXPECT_EQ(dlg->stone_col->currentIndex(), 1);
    EXPECT_EQ(dlg->game_road->currentIndex(), 1);
    EXPECT_EQ(dlg->time_base->currentText(), QStringLiteral("30"));
    EXPECT_TRUE(dlg->CkBox_Regret->isChecked());
    EXPECT_FALSE(dlg->ChkBox_Orbit->isChecked());
    dlg->Btn_AgreeClick();
    EXPECT_EQ(dlg->result(), 1);
    EXPECT_EQ(dlg->Rule_Info.stone_col, 2);

    TDialogGameRequest changed(ctx, host.res);
    changed.set_FirstShow(false);
    changed.set_Rule(sent);
    changed.set_PageOnly(2);
    changed.show();
    // Position 2 is the random colour, stored as 0; positions 0 and 1 are stored as 1 and 2.
    changed.stone_col->setCurrentIndex(2);
    changed.Btn_AgreeClick();
    // Result 4 tells the caller that the rule goes back as a new proposal, although the button
    // pressed was the one for agreeing.
    EXPECT_EQ(changed.result(), 4);
    EXPECT_EQ(changed.Rule_Info.stone_col, 0);

    // A random colour stays random; the edit button always proposes again.
    sent.stone_col = 0;
    TDialogGameRequest edit(ctx, host.res);
    edit.set_FirstShow(false);
    edit.set_Rule(sent);
    edit.set_PageOnly(2);
    edit.show();
    EXPECT_EQ(edit.stone_col->currentIndex(), 2);
    // Nothing was changed here: the edit button gives 4 regardless, where the agree button would
    // have compared.
    edit.Btn_EditClick();
    EXPECT_EQ(edit.result(), 4);

    TDialogGameRequest cancel(ctx, host.res);
    cancel.show();
    QTest::keyClick(&cancel, Qt::Key_Escape);
    EXPECT_EQ(cancel.result(), 2);
}

TEST_F(GoRequest, ValuesFromTheServerOutsideTheRangesAreCorrectedBeforeTheyGoBack) {
    // Starts from a valid rule and puts eight fields outside what the page offers, so each
    // correction can be seen on its own.
    TKXGOGameRuleInfo sent = friendly();
    sent.game_road = 12;
    sent.time_base = 7;
    sent.time_sec = 45;
    sent.time_count = 9;
    sent.regt_count = 4;
    sent.yield_count = 42;
    sent.white_yield = -7;
    sent.stone_col = 9;
    dlg->set_FirstShow(false);
    dlg->set_Rule2(sent);
    dlg->set_PageOnly(2);
    dlg->show();
    EXPECT_EQ(dlg->game_road->currentIndex(), 2);
    EXPECT_EQ(dlg->time_base->currentText(), QStringLiteral("20"));
    EXPECT_EQ(dlg->time_sec->currentText(), QStringLiteral("60"));
    EXPECT_EQ(dlg->time_count->currentText(), QStringLiteral("5"));
    // 42 is cut to the largest handicap, 9, which sits at position 8.
    EXPECT_EQ(dlg->ComBox_Yield->currentIndex(), 8);
    EXPECT_EQ(dlg->stone_col->currentIndex(), 2);
    dlg->Btn_AgreeClick();
    // The user touched nothing, yet the result is 4: the corrected values differ from those
    // received, so sending them back as agreed would leave the two sides with different rules.
    EXPECT_EQ(dlg->result(), 4);
    const TKXGOGameRuleInfo& r = dlg->Rule_Info;
    // Values missing from a list become one of its items: 12 lines turn into 19, time_base 7 into
    // 20, time_sec 45 into 60, time_count 9 into 5 and 4 take-backs into 3. The white yield of -7
    // is raised to 0 and the unknown colour 9 becomes random.
    EXPECT_EQ((std::vector<qint32>{r.game_road, r.time_base, r.time_sec, r.time_count, r.regt_count, r.yield_count,
                                   r.white_yield, r.stone_col}),
              (std::vector<qint32>{19, 20, 60, 5, 3, 9, 0, 0}));

    // The ranked page plays on 19 lines and keeps the caller's handicap within range.
    TKXGOGameRuleInfo ranked = friendly();
    ranked.game_type = 1;
    // These 9 lines must not survive, while the handicap of 1 does. The yield of 999 is cut to
    // 150, the same limit as on the friendly page.
    ranked.game_road = 9;
    ranked.yield_count = 1;
    ranked.white_yield = 999;
    TDialogGameRequest cg(ctx, host.res);
    cg.set_FirstShow(true);
    cg.set_PageOnly(1);
    cg.set_Rule(ranked);
    cg.show();
    cg.Btn_AgreeClick();
    EXPECT_EQ(cg.Rule_Info.game_type, 1);
    EXPECT_EQ(cg.Rule_Info.game_road, 19);
    EXPECT_EQ(cg.Rule_Info.yield_count, 1);
    EXPECT_EQ(cg.Rule_Info.white_yield, 150);
}

TEST_F(GoRequest, AFixedColourStaysFixedOnTheRankedPage) {
    TKXGOGameRuleInfo rule = friendly();
    rule.game_type = 1;
    rule.stone_col = 1;
    dlg->set_FirstShow(true);
    dlg->set_PageOnly(1);
    // Locks the colour before the rule arrives. The rule asks for colour 1, but the box stays at
    // position 1, which is colour 2, and that is what gets sent.
    dlg->set_OnlyCol(2);
    dlg->set_Rule2(rule);
    dlg->show();
    EXPECT_FALSE(dlg->PageControl1->isTabVisible(1));
    EXPECT_EQ(dlg->Only_Col, 2);
    EXPECT_FALSE(dlg->stone_col_CG->isEnabled());
    EXPECT_EQ(dlg->stone_col_CG->currentIndex(), 1);
    EXPECT_EQ(dlg->Label_CG_HINT->text(), QStringLiteral("MSG_CONTYIELDGAMEHINT"));
    dlg->Btn_AgreeClick();
    EXPECT_EQ(dlg->Rule_Info.stone_col, 2);

    TDialogGameRequest free(ctx, host.res);
    // Zero means that no colour is prescribed, so the box is open and the hint is the ordinary
    // one.
    free.set_OnlyCol(0);
    EXPECT_TRUE(free.stone_col_CG->isEnabled());
    EXPECT_EQ(free.Label_CG_HINT->text(), QStringLiteral("MSG_CONTGAMEHINT"));
}

// ---- chess conditions

class ChessConsult : public GameDialogs {
protected:
    // Runs a check on both chess dialogs; level is the game whose levels each compares.
    template <class F>
    void forBoth(F&& check) {
        {
            // Each dialog lives in a block of its own and is gone before the next one is created.
            // Its rule is passed separately so that a check can also use its type, which differs
            // between the games.
            TDlgCCGmConsult d(ctx, host);
            check(d, d.Rule_Info, kChessTypeCChess, "cchess");
        }
        {
            TDlgICGmConsult d(ctx, host);
            check(d, d.Rule_Info, kChessTypeIChess, "ichess");
        }
    }
};

TEST_F(ChessConsult, ProposalReadsTheDefaults) {
    forBoth([](auto& d, auto& rule, auto, const char* game) {
        d.show();
        // The game type can be seen but not changed here; position 1 stands for game_type 2.
        EXPECT_FALSE(d.CBox_GmType->isEnabled()) << game;
        EXPECT_EQ(d.CBox_GmType->currentIndex(), 1) << game;
        EXPECT_FALSE(d.CBox_RegCount->isEnabled()) << game;
        d.Btn_AgreeClick();
        EXPECT_EQ(d.result(), 1) << game;
        // Untouched, the dialog proposes time_base 900 and time_step 3, with no take-backs and a
        // random colour.
        EXPECT_EQ((std::vector<qint32>{rule.game_type, rule.time_base, rule.time_step, rule.time_sec, rule.regt_count,
                                       rule.stone_col}),
                  (std::vector<qint32>{2, 900, 3, 0, 0, 0}))
            << game;
    });
}

TEST_F(ChessConsult, AnswerShowsTheOtherSideAndTellsAChange) {
    forBoth([this](auto& d, auto& rule, auto, const char* game) {
        // rule is a reference, so the reference has to be stripped from its type before a separate
        // rule can be declared.
        std::remove_cvref_t<decltype(rule)> sent;
        sent.game_type = 1;
        sent.time_base = 1800;
        sent.time_step = 10;
        sent.regt_count = 5;
        sent.stone_col = 1;
        d.set_FirstShow(false);
        d.set_RuleInfo(&sent);
        d.show();
        // The colour is turned round as in the Go dialog: the sender's 1 appears at position 1,
        // which this side sends back as 2.
        EXPECT_EQ(d.CBox_StCol->currentIndex(), 1) << game;
        EXPECT_EQ(d.CBox_GmType->currentIndex(), 0) << game;
        // The boxes show positions in their lists: 1800 is at 6, the step of 10 at 4 and five
        // take-backs at 2.
        EXPECT_EQ(d.CBox_AllTime->currentIndex(), 6) << game;
        EXPECT_EQ(d.CBox_StepTime->currentIndex(), 4) << game;
        EXPECT_EQ(d.CBox_RegCount->currentIndex(), 2) << game;
        EXPECT_TRUE(d.CBox_RegCount->isEnabled()) << game;
        d.Btn_AgreeClick();
        EXPECT_EQ(d.result(), 1) << game;
        EXPECT_EQ(rule.stone_col, 2) << game;

        // Makes a second dialog of whichever type this run is checking.
        std::remove_cvref_t<decltype(d)> changed(ctx, host);
        changed.set_FirstShow(false);
        changed.set_RuleInfo(&sent);
        changed.show();
        changed.CBox_StCol->setCurrentIndex(2);
        changed.Btn_AgreeClick();
        EXPECT_EQ(changed.result(), 4) << game;
        EXPECT_EQ(changed.Rule_Info.stone_col, 0) << game;

        // Values not in the tables show the first items: 60 seconds and no added seconds;
        // a colour that is neither side is random.
        sent.time_base = 61;
        sent.time_step = -4;
        sent.stone_col = 5;
        std::remove_cvref_t<decltype(d)> odd(ctx, host);
        odd.set_FirstShow(false);
        odd.set_RuleInfo(&sent);
        // A null rule is ignored. Had it reset the dialog, the default time of 900 would show
        // instead of position 0.
        odd.set_RuleInfo(nullptr);
        odd.show();
        EXPECT_EQ(odd.CBox_AllTime->currentIndex(), 0) << game;
        EXPECT_EQ(odd.CBox_StepTime->currentIndex(), 0) << game;
        EXPECT_EQ(odd.CBox_StCol->currentIndex(), 2) << game;
        odd.Btn_AgreeClick();
        // As with Go, replacing values that cannot be shown counts as a change: 61 was received
        // and 60 goes back.
        EXPECT_EQ(odd.result(), 4) << game;
        EXPECT_EQ(odd.Rule_Info.time_base, 60) << game;
        EXPECT_EQ(odd.Rule_Info.time_step, 0) << game;
    });
}

TEST_F(ChessConsult, LevelsOneApartInARankedGameGiveTheHigherLevelBlack) {
    // In game type 1 a difference of exactly one level decides the colour and locks the box: 5
    // against 4 gives position 1, 4 against 5 gives position 0. Equal levels, a gap of two or game
    // type 2 leave it open at random, position 2.
    const struct {
        qint32 own, other, gmtype;
        bool fixed;
        int item;
    } cases[] = {
        {5, 4, 1, true, 1}, {4, 5, 1, true, 0}, {5, 3, 1, false, 2}, {5, 4, 2, false, 2}, {5, 5, 1, false, 2},
    };
    for (const auto& c : cases) {
        forBoth([&](auto& d, auto&, auto level, const char* game) {
            TKXGoUserInfo other;
            // Levels are kept per game, so the slot has to be that of the game this dialog
            // compares. The own user is shared by all cases, and each case overwrites its level.
            host.self.us_levels[TKXGoUserInfo::gameSlot(level)] = c.own;
            other.us_levels[TKXGoUserInfo::gameSlot(level)] = c.other;
            // The other player and the game type are both set before show(), after which the state
            // of the colour box is read.
            d.user_other = &other;
            d.GmType_FstShow = c.gmtype;
            d.show();
            EXPECT_EQ(!d.CBox_StCol->isEnabled(), c.fixed) << game << ' ' << c.own << '/' << c.other;
            EXPECT_EQ(d.CBox_StCol->currentIndex(), c.item) << game << ' ' << c.own << '/' << c.other;
            d.Btn_AgreeClick();
            // The dialog outlives this lambda but the user does not, so the pointer is cleared
            // before it would dangle.
            d.user_other = nullptr;
        });
    }
}

// ---- draughts and gomoku conditions

TEST_F(GameDialogs, DraughtsShowsTheRuleUnswappedAndReadsItBack) {
    // Only "own" is listed, so the accepting side, "nobody", cannot be found and its label has to
    // stay empty.
    listUser(QStringLiteral("own"), QStringLiteral("Ann"))->us_pd_level = 3;
    host.gameType = 3;
    draughts::TKXPDGmRuleIf rule;
    rule.game_type = 2;
    rule.time_base = 1200;
    rule.time_adsec = 5;
    rule.regt_count = 1;
    rule.stone_col = 1;
    TDlgPDGmConsult d(ctx, boxes, host);
    // The last argument tells whether this is the own first proposal: false labels the button for
    // agreeing, true for requesting.
    d.ini_DlgInfo(QStringLiteral("own"), QStringLiteral("nobody"), rule, false);
    d.show();
    EXPECT_EQ(d.Label_Req->text(), QStringLiteral("Ann ( pd3 )"));
    EXPECT_EQ(d.Label_Acp->text(), QString());
    EXPECT_EQ(d.Lbl_GmType->text(), QStringLiteral("GAME_TPFDSP"));
    EXPECT_EQ(d.Btn_Agree->Caption(), QStringLiteral("GAME_AGREE"));
    // The colour is shown as received: 1 appears at position 0, whereas the Go and chess dialogs
    // would turn it round and show position 1.
    EXPECT_EQ(d.CBox_StCol->currentIndex(), 0);
    EXPECT_EQ(d.CBox_AllTime->currentIndex(), 5);
    EXPECT_EQ(d.CBox_StepAdSnd->currentIndex(), 3);
    EXPECT_EQ(d.CmBox_RegCt->currentIndex(), 0);
    // This game has added seconds per step instead of byo-yomi, so the byo-yomi box is never
    // created and its pointer stays null. Code working on both kinds of dialog has to check for
    // that.
    EXPECT_EQ(d.CBox_Snd, nullptr);
    d.Btn_AgreeClick();
    EXPECT_EQ(d.result(), 1);

    TDlgPDGmConsult c(ctx, boxes, host);
    c.ini_DlgInfo(QStringLiteral("own"), QStringLiteral("own"), rule, false);
    c.show();
    // Clicking the label acts like clicking the box beside it. One take-back was allowed, so this
    // switches it off, locks the count and makes regt_count 0.
    c.Lbl_CanRgtClick();
    EXPECT_FALSE(c.ChkBox_CanRegt->isChecked());
    EXPECT_FALSE(c.CmBox_RegCt->isEnabled());
    c.CBox_StepAdSnd->setCurrentIndex(9);
    c.CBox_StCol->setCurrentIndex(1);
    c.Btn_AgreeClick();
    // The answer differs in seconds, take-backs and colour, so it goes back as a new proposal. The
    // untouched time of 1200 is kept.
    EXPECT_EQ(c.result(), 4);
    EXPECT_EQ((std::vector<qint32>{c.Rule_Info.time_base, c.Rule_Info.time_adsec, c.Rule_Info.regt_count,
                                   c.Rule_Info.stone_col, c.Rule_Info.game_type}),
              (std::vector<qint32>{1200, 60, 0, 2, 2}));
}

TEST_F(GameDialogs, GomokuReadsByoYomiAndAProposalAlwaysAgrees) {
    TKXWZQGmRule rule;
    rule.gmtype = 1;
    rule.tm_all = 999;  // not in the table: the first item
    rule.tm_sec = 20;
    rule.tm_sct = 5;
    rule.reg_count = 0;
    rule.stone_col = 0;
    TDlgWZQGmConsult d(ctx, boxes, host);
    d.ini_DlgInfo(QStringLiteral("a"), QStringLiteral("b"), rule, true);
    d.show();
    EXPECT_EQ(d.Btn_Agree->Caption(), QStringLiteral("GAME_REQ"));
    // The reverse of draughts: byo-yomi boxes exist here, and the one for added seconds is null.
    EXPECT_EQ(d.CBox_StepAdSnd, nullptr);
    // The first item stands for 60, and that is the value read back below in place of 999.
    EXPECT_EQ(d.CBox_AllTime->currentIndex(), 0);
    EXPECT_EQ(d.CBox_Snd->currentIndex(), 2);
    EXPECT_EQ(d.CBox_Sct->currentIndex(), 2);
    EXPECT_EQ(d.CBox_StCol->currentIndex(), 2);
    EXPECT_FALSE(d.ChkBox_CanRegt->isChecked());
    d.Lbl_CanRgtClick();
    d.CmBox_RegCt->setCurrentIndex(2);
    d.CBox_Snd->setCurrentIndex(4);
    d.Btn_AgreeClick();
    // Several values differ from the rule passed in, but this is the own first proposal, so there
    // is nothing to compare with and the result is 1.
    EXPECT_EQ(d.result(), 1);
    const TKXWZQGmRule& r = d.Rule_Info;
    EXPECT_EQ((std::vector<qint32>{r.tm_all, r.tm_sec, r.tm_sct, r.reg_count, r.stone_col, r.gmtype}),
              (std::vector<qint32>{60, 60, 5, 5, 0, 1}));

    TDlgWZQGmConsult cancel(ctx, boxes, host);
    cancel.ini_DlgInfo(QStringLiteral("a"), QStringLiteral("b"), rule, false);
    cancel.show();
    cancel.Btn_CancelClick();
    EXPECT_EQ(cancel.result(), 2);
}

// ---- game kind

TEST_F(GameDialogs, GameKindCountsDownAndKeepsTheChoice) {
    TDlgGmTpSel d(ctx);
    d.set_Info(QStringLiteral("<i>Bob</i>"), 1234);
    d.show();
    // With keys for texts, neither the nick nor the number appears; what is left is the indented
    // key.
    EXPECT_EQ(d.Lbl_Note->text(), QStringLiteral("    GAME_VTUSIF"));
    EXPECT_EQ(d.Btn_OK->Caption(), QStringLiteral("CAP_OK ( 15 )"));
    EXPECT_TRUE(d.Timer1->isActive());
    d.Timer1Timer();
    EXPECT_EQ(d.Btn_OK->Caption(), QStringLiteral("CAP_OK ( 14 )"));
    // With the tick above, this makes 15 and takes the count from 15 to 0. The dialog is still
    // open at 0 and closes on the next tick.
    for (int tick = 0; tick < 14; ++tick) d.Timer1Timer();
    EXPECT_TRUE(d.isVisible());
    d.Timer1Timer();
    EXPECT_FALSE(d.isVisible());
    // Running out of time counts as OK with the current choice, here the preset 1.
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.gm_sel, 1);

    TDlgGmTpSel fd(ctx);
    fd.show();
    // The labels work as part of their radio buttons: a click on one selects the kind and updates
    // gm_sel at once.
    QTest::mouseClick(fd.Lbl_GmFd, Qt::LeftButton);
    EXPECT_TRUE(fd.RdBtn_GmFd->isChecked());
    EXPECT_EQ(fd.gm_sel, 2);
    emit fd.Lbl_GmDbScr->clicked();
    EXPECT_EQ(fd.gm_sel, 1);
    fd.RdBtn_GmFd->click();
    QTest::keyClick(&fd, Qt::Key_Escape);
    // Escape does not cancel here: it closes with 1 like OK and keeps the kind selected last.
    EXPECT_EQ(fd.result(), 1);
    EXPECT_EQ(fd.gm_sel, 2);
    EXPECT_FALSE(fd.Timer1->isActive());
}

// ---- room password

TEST_F(GameDialogs, PasswordNeedsTextButTheFeeButtonDoesNot) {
    // OK with an empty field leaves the dialog open, while the fee button needs no password. The
    // first row's result of 0 is never compared, as only closed dialogs are checked for one.
    const struct {
        bool fee;
        const char* typed;
        std::function<void(TDialogIptPwdToRm&)> act;
        bool closed;
        int result;
    } cases[] = {
        {false, "", [](auto& d) { d.Btn_OkClick(); }, false, 0},
        {false, "1234", [](auto& d) { d.Btn_OkClick(); }, true, 1},
        {true, "", [](auto& d) { d.SBtn_BeCsmFeeClick(); }, true, 1},
        {true, "99", [](auto& d) { d.Btn_CancelClick(); }, true, 2},
    };
    for (const auto& c : cases) {
        TDialogIptPwdToRm d(ctx);
        d.do_SetHasCsmFee(c.fee);
        d.show();
        // The fee button takes 38 more pixels of height, and without a fee it is hidden and the
        // dialog shrinks.
        EXPECT_EQ(d.height(), c.fee ? 146 : 108);
        EXPECT_EQ(d.SBtn_BeCsmFee->isVisible(), c.fee);
        QTest::keyClicks(d.Edit_Pwd, QString::fromLatin1(c.typed));
        c.act(d);
        EXPECT_EQ(!d.isVisible(), c.closed) << c.typed;
        if (c.closed) {
            EXPECT_EQ(d.result(), c.result) << c.typed;
        }
        EXPECT_EQ(d.Edit_Pwd->echoMode(), QLineEdit::Normal);
        // The password stays readable while it is typed; the hint asks input methods not to store
        // it.
        EXPECT_TRUE(d.Edit_Pwd->inputMethodHints() & Qt::ImhSensitiveData);
    }
}

// The generated background under the password dialog is a quiet tile: the
// free parts of the dialog show no shapes or seams.
TEST_F(GameDialogs, PasswordDialogBackgroundIsQuiet) {
    const TKXResourceLibrary lib(QStringLiteral(MBNQ_PROGRAM_FOLDER), QStringLiteral("KXGOBN"));
    // Stops the test here, since without the library there is no background to judge.
    ASSERT_TRUE(lib.isOpen());
    // Set before the dialog is created, so that it is built with these pictures.
    zh.pictures.bak_bmpList = lib.pngRun(3001, 12);
    TDialogIptPwdToRm pwd(zh);
    pwd.do_SetHasCsmFee(true);
    pwd.show();
    QApplication::processEvents();
    const QImage shot = controlstest::screenshot(pwd, QStringLiteral("hallRoomPasswordSkin"));
    // The limits start crossed over, so the first pixel sampled sets both of them.
    int lightest = 0;
    int darkest = 255;
    const auto sample = [&](const QRect& free) {
        // Looks at every third row and every fifth column; bottom() and right() still belong to
        // the rectangle. The first area below gives 6 rows of 91 pixels, 546 samples.
        for (int y = free.top(); y <= free.bottom(); y += 3)
            for (int x = free.left(); x <= free.right(); x += 5) {
                const int v = qGray(shot.pixel(x, y));
                lightest = qMax(lightest, v);
                darkest = qMin(darkest, v);
            }
    };
    // Both areas feed the same limits, so a difference in brightness between them counts as well.
    // They must keep clear of the controls: if the layout moves, these rectangles have to move
    // too.
    sample(QRect(2, 2, 454, 18));
    sample(QRect(350, 24, 100, 36));
    // On the grey scale of 0 to 255, the sampled pixels may differ by less than 24 and must all be
    // lighter than 160.
    EXPECT_LT(lightest - darkest, 24);
    EXPECT_GT(darkest, 160);
}

// ---- what a user sees

TEST_F(GameDialogs, PicturesInChineseWithTextsThatFit) {
    TKXGoUserInfo* first = listUser(QStringLiteral("a"), QStringLiteral("棋手甲"));
    TKXGoUserInfo* second = listUser(QStringLiteral("b"), QStringLiteral("棋手乙"));
    first->us_pd_level = first->us_wzq_level = 5;
    second->us_pd_level = second->us_wzq_level = 6;
    // A dark picture, easy to tell from the light background when the pixel at (40, 40) is checked
    // below.
    host.res.Invate_Go = controlstest::solidImage(55, 55, QColor(30, 30, 30));

    TDialogInvate inv(zh, host.res);
    inv.set_InvateType(0);
    inv.set_UserInfo(QStringLiteral("a"), QStringLiteral("棋手甲（5段 12胜 3负）请求与您对局"));
    picture(inv, QStringLiteral("hallInvitation"));
    EXPECT_TRUE(controlstest::near(controlstest::screenshot(inv, QStringLiteral("hallInvitation")).pixelColor(40, 40),
                                   QColor(30, 30, 30)));

    TDialogGameRequest go(zh, host.res);
    go.set_User(QStringLiteral("棋手甲(5段)"), QStringLiteral("棋手乙(4段)"));
    go.set_PageOnly(2);
    // Ticked so that the picture shows the handicap controls enabled.
    go.ChkBox_Yield->click();
    picture(go, QStringLiteral("hallGoConditionsFriendly"));
    // Reuses the dialog, which also shows that the page can be switched after it has been
    // displayed.
    go.set_PageOnly(1);
    go.set_OnlyCol(1);
    picture(go, QStringLiteral("hallGoConditionsRanked"));

    TDlgCCGmConsult cc(zh, host);
    cc.set_UserNick(QStringLiteral("棋手甲(3级)"), QStringLiteral("棋手乙(4级)"));
    cc.CkBox_Regret->click();
    picture(cc, QStringLiteral("hallChineseChessConditions"));
    TDlgICGmConsult ic(zh, host);
    ic.set_UserNick(QStringLiteral("棋手甲(3级)"), QStringLiteral("棋手乙(4级)"));
    picture(ic, QStringLiteral("hallChessConditions"));

    draughts::TKXPDGmRuleIf pdRule;
    pdRule.ini_NGmInfo(2);
    // The player labels show the level for the host's current game, so this is set before the
    // dialog is filled; gomoku does the same with 4.
    host.gameType = 3;
    TDlgPDGmConsult pd(zh, boxes, host);
    pd.ini_DlgInfo(QStringLiteral("a"), QStringLiteral("b"), pdRule, true);
    picture(pd, QStringLiteral("hallDraughtsConditions"));
    TKXWZQGmRule wzqRule;
    wzqRule.ini_NGmInfo(1);
    host.gameType = 4;
    TDlgWZQGmConsult wzq(zh, boxes, host);
    wzq.ini_DlgInfo(QStringLiteral("a"), QStringLiteral("b"), wzqRule, false);
    picture(wzq, QStringLiteral("hallGomokuConditions"));

    TDlgGmTpSel kind(zh);
    kind.set_Info(QStringLiteral("棋手乙"), 1860);
    picture(kind, QStringLiteral("hallGameKind"));

    TDialogIptPwdToRm pwd(zh);
    pwd.do_SetHasCsmFee(true);
    picture(pwd, QStringLiteral("hallRoomPassword"));
}

}  // namespace

namespace {

// A player without a level shows his nick alone, one with a level its name.
TEST_F(GameDialogs, APlayerWithoutALevelShowsTheNickAlone) {
    listUser(QStringLiteral("a"), QStringLiteral("棋手甲"))->us_wzq_level = 0;
    listUser(QStringLiteral("b"), QStringLiteral("棋手乙"))->us_wzq_level = 3;
    TKXWZQGmRule rule;
    rule.ini_NGmInfo(1);
    host.gameType = 4;
    TDlgWZQGmConsult d(zh, boxes, host);
    d.ini_DlgInfo(QStringLiteral("a"), QStringLiteral("b"), rule, true);
    // Read before the dialog is shown: ini_DlgInfo alone has to fill the labels. Level 0 drops the
    // brackets altogether, level 3 adds " ( wzq3 )".
    EXPECT_EQ(d.Label_Req->text(), QStringLiteral("棋手甲"));
    EXPECT_EQ(d.Label_Acp->text(), QStringLiteral("棋手乙 ( wzq3 )"));
    picture(d, QStringLiteral("hallConditionsWithoutLevel"));
}

}  // namespace
