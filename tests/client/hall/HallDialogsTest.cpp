/*
 * Exercises the hall's dialogs for creating rooms, managing users, searching for a user and
 * showing user information, with no server behind them. A test builds a dialog over the fixture's
 * texts, message boxes and fake host, calls its click handlers directly, then compares result
 * fields, widget states and the calls that were recorded. The host notes calls as strings joined
 * with a bar, and refusals arrive in the list of asked boxes. Both lists belong to the fixture and
 * grow through a test, so loops that compare a whole list clear it first. The viewer's rights and
 * the game type must be set before the step that reads them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "CDialogUserInfo.h"
#include "CDlgCrtNewRm.h"
#include "CDlgMngFnc.h"
#include "CDlgToSrchUser.h"
#include "CKXGoResourceMIX.h"
#include "CKXImgGdiBitBtn.h"
#include "CKXLangUrlDic.h"
#include "CKXUserGroup.h"
#include "ControlsTestSupport.h"
#include "FakeHallDlgHost.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "ImageControl.h"
#include "TKXGoServerListDic.h"
#include "TKXGoUserInfo.h"
#include "TKXHallDlgHost.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"
#include "tests/client/model/FakeModelServices.h"

namespace {

using namespace halltest;

// googletest builds a new fixture for each test, so overrides, recorded calls and viewer rights do
// not leak between tests. Members are initialised in the order they are declared: lang has to
// stand before ctx, and dir before host, because the later one is built from the earlier one.
struct HallDialogs : ::testing::Test {
    FakeModelServices model;  // fee rules, money captions and room-type texts
    QTemporaryDir dir;
    // A text without an override comes back as its own key, which is why tests can expect a name
    // such as MSG_PWDRMIPT on screen.
    KeyTexts lang;
    TKXUiContext ctx = controlstest::makeContext(lang);
    ScriptedBoxes boxes;
    FakeHost host{dir.path() + u'/'};
};

// ---- create room ----

struct CreateRoom : HallDialogs {
    // The game type is set before show(), so the dialog already knows it when it appears. The
    // dialog works on the fixture's ctx, boxes and host, and the returned pointer destroys it when
    // the test body ends, before those members go.
    std::unique_ptr<TDlgCrtNewRm> open(int chstp = 0) {
        auto dlg = std::make_unique<TDlgCrtNewRm>(ctx, boxes, host);
        dlg->set_ChsType(chstp);
        dlg->show();
        return dlg;
    }
};

// A game room yields type 3. The password is trimmed, " 42 " becoming "42", and a message made of
// blanks and line breaks counts as empty without being refused. Closing with OK does not destroy
// the dialog, so the password label can be clicked again afterwards; that handler toggles the box
// on each call.
TEST_F(CreateRoom, GameRoomTakesTheTrimmedPasswordAndDropsABlankMessage) {
    auto dlg = open();
    EXPECT_EQ(dlg->NtBook->currentIndex(), 0);
    dlg->Lbl_CkPwdClick();
    EXPECT_TRUE(dlg->Edit_Pwd->isEnabled());
    EXPECT_TRUE(dlg->Lbl_CkPwd->font().bold());
    dlg->Edit_Pwd->setText(QStringLiteral(" 42 "));
    dlg->REdt_RmMsg_1->setPlainText(QStringLiteral("  \n "));
    dlg->Btn_OkClick();
    EXPECT_EQ(dlg->result(), 1);
    EXPECT_EQ(dlg->c_rmtp, 3);
    EXPECT_TRUE(dlg->c_islock);
    EXPECT_EQ(dlg->c_pwd, QStringLiteral("42"));
    EXPECT_TRUE(dlg->c_rmmsg.isEmpty());
    EXPECT_TRUE(boxes.asked.isEmpty());
    // Unchecking empties the password.
    dlg->Lbl_CkPwdClick();
    EXPECT_TRUE(dlg->Edit_Pwd->text().isEmpty());
    EXPECT_FALSE(dlg->Edit_Pwd->isEnabled());
}

TEST_F(CreateRoom, ClassRoomFeeAndGroupLimit) {
    // One row describes the user's choices, then the expected outcome. The fee type is 1 when gold
    // stays chosen, 3 after the copper label is clicked, and 0 when nothing is charged.
    struct Case {
        bool voice;
        bool fee;
        bool gold;
        const char* amount;
        qint32 orgid;
        int result;  // 0: refused
        qint32 mnytp, mnyct, grpid;
        const char* refusal;
    };
    // An amount of 0, or a room without voice, drops both fee type and fee, even if 1,000 was
    // entered. Group 399 gives no group limit although its box is ticked, while 420 is kept. An
    // empty amount and 99999999999, which is beyond the 32-bit maximum of 2,147,483,647, are input
    // errors; 15 can be read as a number but is turned down with a different text.
    const Case cases[] = {
        {true, true, true, "1,000", 420, 1, 1, 1000, 420, ""},
        {true, true, false, "200", 399, 1, 3, 200, 0, ""},
        {true, true, true, "0", 420, 1, 0, 0, 420, ""},
        {false, true, true, "1,000", 420, 1, 0, 0, 420, ""},
        {true, true, true, "", 420, 0, 0, 0, 0, "MNY_MNYINPUTERROR"},
        {true, true, true, "99999999999", 420, 0, 0, 0, 0, "MNY_MNYINPUTERROR"},
        {true, true, true, "15", 420, 0, 0, 0, 0, "MNY_NOTE2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        host.self.ustp_grp = 4;
        host.self.user_orgid = c.orgid;
        // The refusal branch expects exactly one box, so those of the previous row have to go
        // first.
        boxes.asked.clear();
        auto dlg = open();
        dlg->Lbl_CRm_SclClick();
        EXPECT_FALSE(dlg->Pnl_SclLmtBs->isHidden());
        EXPECT_FALSE(dlg->ChkBx_Scl_LmtGrp->isHidden());
        // Voice is on when the school page opens, so one click on the label switches it off, and
        // the fee field disappears with it.
        if (!c.voice) dlg->Lbl_SndSclClick();
        EXPECT_EQ(dlg->Edt_Scl_Fee->isHidden(), !c.voice);
        dlg->ChkBx_Scl_LmtGrp->setChecked(true);
        dlg->ChkBx_Scl_Fee->setChecked(c.fee);
        // setChecked() emits no clicked signal, so the handler that follows a click on the fee box
        // is called by hand.
        dlg->do_SclFeeChk();
        if (!c.gold) dlg->Lbl_Scl_CoppClick();
        dlg->Edt_Scl_Fee->setText(QString::fromLatin1(c.amount));
        dlg->Btn_OkClick();
        EXPECT_EQ(dlg->result(), c.result);
        if (c.result == 1) {
            EXPECT_EQ(dlg->c_rmtp, 1);
            EXPECT_EQ(dlg->c_issound, c.voice);
            EXPECT_EQ(dlg->c_mnytp, c.mnytp);
            EXPECT_EQ(dlg->c_mnyct, c.mnyct);
            EXPECT_EQ(dlg->c_grpid, c.grpid);
        } else {
            // The size is asserted because the next line reads element 0; a failure here ends the
            // whole test rather than just this row.
            ASSERT_EQ(boxes.asked.size(), 1);
            EXPECT_TRUE(boxes.asked[0].contains(QLatin1String(c.refusal))) << boxes.asked[0].toStdString();
            // A refusal leaves the dialog open so that the user can correct the input.
            EXPECT_TRUE(dlg->isVisible());
        }
    }
}

// The group's name contains markup on purpose. With the plain text format the label shows the tags
// as characters instead of turning the name bold.
TEST_F(CreateRoom, UncheckingTheFeeResetsItAndTheGroupCaptionNamesTheGroup) {
    host.self.ustp_grp = 4;
    host.self.user_orgid = 420;
    // The override has to be in place before open(), because the caption is checked straight
    // afterwards with no click in between. The %1% is replaced by the group name within its
    // brackets.
    lang.overrides.insert(QStringLiteral("MNY_GRPONCM"), QStringLiteral("Only%1%"));
    auto dlg = open();
    EXPECT_EQ(dlg->Lbl_Scl_LmtGrp->text(), QStringLiteral("Only 【 <b>Stones</b> 】 "));
    EXPECT_EQ(dlg->Lbl_Scl_LmtGrp->textFormat(), Qt::PlainText);
    dlg->Lbl_Scl_FeeClick();
    dlg->Edt_Scl_Fee->setText(QStringLiteral("500"));
    // The second click unticks the fee, which puts the amount back from 500 to 0 and locks the
    // field.
    dlg->Lbl_Scl_FeeClick();
    EXPECT_EQ(dlg->Edt_Scl_Fee->text(), QStringLiteral("0"));
    EXPECT_FALSE(dlg->Edt_Scl_Fee->isEnabled());
    // Typing regroups the amount.
    dlg->Lbl_Scl_FeeClick();
    // The field still holds the 0 from the reset, and typed digits would be added to it.
    dlg->Edt_Scl_Fee->clear();
    // Key events are used because setText() does not emit textEdited; typing runs the path a user
    // would take.
    QTest::keyClicks(dlg->Edt_Scl_Fee, QStringLiteral("12345"));
    EXPECT_EQ(dlg->Edt_Scl_Fee->text(), QStringLiteral("12,345"));
}

// A blank message is accepted for a game room but refused for a virtual room, where it is the
// name. The refusal quotes the field's caption, and the same dialog can be confirmed once a name
// is entered, giving room type 9.
TEST_F(CreateRoom, NormalPageRefusals) {
    host.self.ustp_ptf = 1;  // a broadcast user may name a virtual room
    auto dlg = open();
    EXPECT_FALSE(dlg->RdBtn_Boc_Vip->isHidden());
    dlg->Lbl_CRm_Boc_VipClick();
    EXPECT_TRUE(dlg->CkBox_Pwd->isHidden());
    EXPECT_EQ(dlg->Lbl_RmMsg_1->text(), QStringLiteral("VRGM_NAME"));
    // This text is looked up when OK is clicked, so adding it after the dialog has opened is early
    // enough.
    lang.overrides.insert(QStringLiteral("MSG_DATAEP_ERRIPT"), QStringLiteral("%1% is empty"));
    dlg->Btn_OkClick();
    ASSERT_EQ(boxes.asked.size(), 1);
    EXPECT_EQ(boxes.asked[0], QStringLiteral("【 VRGM_NAME 】 is empty"));
    dlg->REdt_RmMsg_1->setPlainText(QStringLiteral("Pro game"));
    dlg->Btn_OkClick();
    EXPECT_EQ(dlg->result(), 1);
    EXPECT_EQ(dlg->c_rmtp, 9);
    EXPECT_EQ(dlg->c_rmmsg, QStringLiteral("Pro game"));

    auto dlg2 = open();
    dlg2->Lbl_CkPwdClick();
    // With the password box ticked, a password of blanks is refused instead of creating an
    // unlocked room, and the dialog's result stays 0.
    dlg2->Edit_Pwd->setText(QStringLiteral("   "));
    dlg2->Btn_OkClick();
    EXPECT_EQ(boxes.asked.last(), QStringLiteral("MSG_PWDRMIPT"));
    EXPECT_EQ(dlg2->result(), 0);
}

// Rights value 8 opens the second page instead of the normal one. Confirming it untouched gives
// room type 9, while the broadcast choice shows the address field, hides the guess box and gives
// type 24.
TEST_F(CreateRoom, ManagersPageAndTheBroadcastAddress) {
    host.self.ustp_ptf = 8;
    auto dlg = open();
    EXPECT_EQ(dlg->NtBook->currentIndex(), 1);
    EXPECT_TRUE(dlg->Edt_NtBcUrl->isHidden());
    EXPECT_EQ(dlg->Edt_NtBcUrl->text(), QStringLiteral("http://boc.example/go"));
    dlg->Btn_OkClick();
    EXPECT_EQ(dlg->result(), 1);
    EXPECT_EQ(dlg->c_rmtp, 9);
    EXPECT_FALSE(dlg->c_isbcogs);

    auto dlg2 = open();
    dlg2->Lbl_CRm_NtBocClick();
    EXPECT_FALSE(dlg2->Edt_NtBcUrl->isHidden());
    EXPECT_TRUE(dlg2->CkBox_PrGuess->isHidden());
    // Padding does not count towards the required length: with its blanks this text has 14
    // characters, just as many as the one accepted below, and is still refused.
    dlg2->Edt_NtBcUrl->setText(QStringLiteral("  http://a.b  "));  // 11 characters
    dlg2->Btn_OkClick();
    EXPECT_EQ(boxes.asked.last(), QStringLiteral("ROOM_NTURLC"));
    dlg2->Edt_NtBcUrl->setText(QStringLiteral(" http://ab.c/ "));  // 12 characters
    dlg2->Btn_OkClick();
    EXPECT_EQ(dlg2->result(), 1);
    EXPECT_EQ(dlg2->c_rmtp, 24);
    EXPECT_EQ(dlg2->c_rmnturl, QStringLiteral("http://ab.c/"));
}

// The viewer has the right that shows the virtual room choice for game type 0. For type 3 it is
// hidden all the same, as is the class room, so the game type outweighs the right.
TEST_F(CreateRoom, DraughtsOffersOnlyTheGameRoomAndIsPictured) {
    host.self.ustp_ptf = 1;
    auto dlg = open(3);
    EXPECT_TRUE(dlg->RdBtn_RmCls->isHidden());
    EXPECT_TRUE(dlg->RdBtn_Boc_Vip->isHidden());
    EXPECT_TRUE(dlg->RdBtn_RmGm->isChecked());
    // Pending layout and paint events are handled first, so that the picture shows the finished
    // dialog.
    QApplication::processEvents();
    const QImage shot = controlstest::screenshot(*dlg, QStringLiteral("hallCreateRoom"));
    // The shot covers the whole dialog, so a point inside the picture has to be converted to
    // dialog coordinates before its pixel is read.
    const QPoint pic = dlg->Img_ChsType->mapTo(dlg.get(), QPoint(24, 24));
    EXPECT_TRUE(controlstest::near(shot.pixelColor(pic), QColor(160, 0, 160)));
    EXPECT_EQ(dlg->windowTitle().isEmpty(), false);
}

// ---- manager functions ----

TEST_F(HallDialogs, ManagerNoticeChecksAndSends) {
    // The checks run in a fixed order: first the text must not be blank, then a room notice needs
    // a room number. The host is called once both hold, which is why its list is still empty after
    // two refusals.
    TDlgMngFnc dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_EQ(dlg.PageControl1->currentWidget(), dlg.TbSht_1);
    dlg.Memo_MsgCnt->setPlainText(QStringLiteral(" \n  "));
    dlg.Btn_1Click();
    EXPECT_EQ(boxes.asked.last(), QStringLiteral("MNGS_CNTEMPT"));
    dlg.Memo_MsgCnt->setPlainText(QStringLiteral("Welcome"));
    dlg.ChkBx_CmRm->setChecked(true);
    // The click handler turns the ticked box into widget states: the room number can be entered
    // and the link button is switched off.
    dlg.ChkBx_CmRmClick();
    EXPECT_TRUE(dlg.LbEdt_RmNum->isEnabled());
    EXPECT_FALSE(dlg.Btn_AddUrlLInk->S_Enabled());
    dlg.Btn_1Click();
    EXPECT_EQ(boxes.asked.last(), QStringLiteral("MNGS_RMIDNED"));
    EXPECT_TRUE(host.calls.isEmpty());
    dlg.LbEdt_RmNum->setText(QStringLiteral("88"));
    dlg.RBtn_2->setChecked(true);
    dlg.Btn_1Click();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("dSnd_MngSysMsg|1|1|88|Welcome")});
    // Sending locks the button and starts a timer. The test calls the timer's handler itself
    // instead of waiting; it unlocks the button and stops the timer, so one send gives one pause.
    EXPECT_FALSE(dlg.Btn_1->S_Enabled());
    EXPECT_TRUE(dlg.Tm_1.isActive());
    dlg.Tm_1Timer();
    EXPECT_TRUE(dlg.Btn_1->S_Enabled());
    EXPECT_FALSE(dlg.Tm_1.isActive());
}

// The address is escaped both in the attribute and in the visible text: & becomes &amp; and the
// quotes become &quot;, so a quote in the address cannot end the attribute early. The anchor is
// added as one line below the existing text, and the blanks inside it are part of the comparison.
TEST_F(HallDialogs, ManagerLinkIsOneEscapedAnchorLine) {
    TDlgMngFnc dlg(ctx, boxes, host);
    dlg.show();
    dlg.Memo_MsgCnt->setPlainText(QStringLiteral("See"));
    dlg.Edt_Link->setText(QStringLiteral("http://x.example/?a=1&b=\"2\""));
    dlg.Btn_AddUrlLInkClick();
    EXPECT_EQ(dlg.Memo_MsgCnt->lines(),
              (QStringList{QStringLiteral("See"),
                           QStringLiteral("<a href=\"http://x.example/?a=1&amp;b=&quot;2&quot;\"  target=\"_blank\"> "
                                          "http://x.example/?a=1&amp;b=&quot;2&quot; </a>")}));
}

TEST_F(HallDialogs, ManagerBanAndKickOffTimes) {
    // The unit is the index in the time box, and the time is sent in seconds: 2 with unit 1 is 2 x
    // 3600 = 7200, and 3 with unit 2 is 3 x 86400 = 259200.
    struct Case {
        bool kick;
        const char* id;
        const char* time;
        int unit;
        bool apply;
        const char* sent;  // empty: refused with refusal
        const char* refusal;
    };
    // The last field sent is 1 to impose the measure and 0 to lift it. Lifting needs no time and
    // sends 0, while imposing with an empty time is refused. 24856 days would be 2,147,558,400
    // seconds, just over the 32-bit maximum, whereas 24855 would still fit.
    const Case cases[] = {
        {false, " bob ", "2", 1, true, "dSnd_MngFbtUsMsg|bob|7200|1", ""},
        {false, "bob", "", 0, true, "", "MSG_OP_OPTMEMPTY"},
        {false, "bob", "", 0, false, "dSnd_MngFbtUsMsg|bob|0|0", ""},
        {true, "   ", "5", 0, true, "", "MSG_OP_USIDEMPTY"},
        {true, "bob", "3", 2, true, "dSnd_MngTickOffUsPtFm|bob|259200|1", ""},
        {true, "bob", "24856", 2, true, "", "MNGS_OPETIME_OVER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        TDlgMngFnc dlg(ctx, boxes, host);
        dlg.show();
        host.calls.clear();
        boxes.asked.clear();
        // Both tabs share one structure, so the same steps serve a ban and a kick; the click
        // handlers alone are chosen separately.
        TDlgMngFnc::OpeTab& tab = c.kick ? dlg.Tick : dlg.FMsg;
        tab.LbEdt_UsID->setText(QString::fromLatin1(c.id));
        tab.LbEdt_OpTm->setText(QString::fromLatin1(c.time));
        tab.CBx_Tm->setCurrentIndex(c.unit);
        if (!c.apply) c.kick ? dlg.Lbl_Tick_NOClick() : dlg.Lbl_FMsg_NOClick();
        c.kick ? dlg.Btn_Tick_OkClick() : dlg.Btn_FMsg_OkClick();
        if (*c.sent) {
            EXPECT_EQ(host.calls, QStringList{QString::fromLatin1(c.sent)});
            // The button stays locked after a send until the answer comes in through dRec_OpRst; a
            // refused input leaves it usable.
            EXPECT_FALSE(tab.Btn_Ok->S_Enabled());
        } else {
            EXPECT_TRUE(host.calls.isEmpty());
            EXPECT_EQ(boxes.asked, QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_TRUE(tab.Btn_Ok->S_Enabled());
        }
    }
}

TEST_F(HallDialogs, ManagerAnswersOpenTheirTab) {
    TKXGoUserInfo bob;
    bob.user_nickname = QStringLiteral("<i>Bob</i>");
    // The host stores the address and not a copy, so bob must stay alive while the dialog looks
    // users up.
    host.online.insert(QStringLiteral("bob"), &bob);
    lang.overrides.insert(QStringLiteral("MSG_RST_USNOIST"), QStringLiteral("no %1%"));
    lang.overrides.insert(QStringLiteral("MSG_RST_FBTMSGOK"), QStringLiteral("%1%/%2%/%3%"));
    lang.overrides.insert(QStringLiteral("GAME_TMHORCAP"), QStringLiteral("%1% h"));
    TDlgMngFnc dlg(ctx, boxes, host);
    dlg.show();
    dlg.ini_FbtMsg(QStringLiteral("bob"));
    EXPECT_EQ(dlg.PageControl1->currentWidget(), dlg.FMsg.page);
    EXPECT_EQ(dlg.FMsg.LbEdt_UsNick->text(), QStringLiteral("<i>Bob</i>"));
    EXPECT_TRUE(dlg.FMsg.LbEdt_OpTm->isEnabled());
    // Both buttons are locked so that the answer can show which one it releases: the one on its
    // own tab, and not the other.
    dlg.FMsg.Btn_Ok->setS_Enabled(false);
    dlg.Tick.Btn_Ok->setS_Enabled(false);
    // The first argument picks the tab, 0 for the ban and 1 for the kick, and the second is the
    // outcome, where 3 reports an unknown user and 1 success.
    dlg.dRec_OpRst(1, 3, QStringLiteral("zed"), QString(), 0);
    EXPECT_EQ(dlg.PageControl1->currentWidget(), dlg.Tick.page);
    EXPECT_EQ(dlg.Tick.Lbl_Rst->text(), QStringLiteral("no zed"));
    EXPECT_TRUE(dlg.Tick.Btn_Ok->S_Enabled());
    EXPECT_FALSE(dlg.FMsg.Btn_Ok->S_Enabled());
    // The success text receives nickname, id and time in that order; 7200 seconds are shown as 2
    // h. The nickname's tags stay visible because the label is plain text.
    dlg.dRec_OpRst(0, 1, QStringLiteral("bob"), QStringLiteral("<i>Bob</i>"), 7200);
    EXPECT_EQ(dlg.FMsg.Lbl_Rst->text(), QStringLiteral("<i>Bob</i>/bob/2 h"));
    EXPECT_EQ(dlg.FMsg.Lbl_Rst->textFormat(), Qt::PlainText);
    dlg.dRec_OpRst(7, 9, QStringLiteral("bob"), QString(), 0);  // unknown operation: nothing
    EXPECT_EQ(dlg.PageControl1->currentWidget(), dlg.FMsg.page);
    // Shown again: notice tab, tabs 2 and 3 emptied, the call switch read and written.
    host.recMsg = false;
    dlg.hide();
    dlg.show();
    EXPECT_EQ(dlg.PageControl1->currentWidget(), dlg.TbSht_1);
    EXPECT_TRUE(dlg.FMsg.LbEdt_UsID->text().isEmpty());
    EXPECT_TRUE(dlg.FMsg.Lbl_Rst->text().isEmpty());
    EXPECT_TRUE(dlg.Rbtn_Set_RcMsgNo->isChecked());
    dlg.Rbtn_Set_RcMsgYesClick();
    EXPECT_TRUE(host.recMsg);
    QApplication::processEvents();
    const QImage shot = controlstest::screenshot(dlg, QStringLiteral("hallManagerFunctions"));
    EXPECT_TRUE(controlstest::near(shot.pixelColor(dlg.width() / 2, 10), QColor(40, 90, 160), 40));
}

// ---- user search ----

TEST_F(HallDialogs, SearchSendsTheTrimmedNicknameOnce) {
    // The button locks itself after a request, and the handler called directly honours this too.
    // After three clicks the host therefore holds two calls: the note about the blank input and a
    // single request with the trimmed name.
    TDlgToSrchUser dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_TRUE(dlg.RdBtn_UsId->isHidden());
    dlg.Edit_SData->setText(QStringLiteral("   "));
    dlg.Btn_ToSrChClick();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("Show_KXFMsgDlg|CAP_SUSRNOTE")});
    dlg.Edit_SData->setText(QStringLiteral("  bob "));
    dlg.Btn_ToSrChClick();
    dlg.Btn_ToSrChClick();
    EXPECT_EQ(host.calls.last(), QStringLiteral("dotrs_ReqUserInfo|bob|1|0"));
    EXPECT_EQ(host.calls.size(), 2);
    EXPECT_FALSE(dlg.Btn_ToSrCh->S_Enabled());
    QApplication::processEvents();
    const QImage shot = controlstest::screenshot(dlg, QStringLiteral("hallUserSearch"));
    EXPECT_TRUE(controlstest::near(shot.pixelColor(dlg.width() / 2, 10), QColor(40, 90, 160), 40));
    dlg.Btn_CloseClick();
    // Closing is reported to the host as a message.
    EXPECT_EQ(host.calls.last(), QStringLiteral("msg|2032|101|101"));
}

// Rights value 9 reveals the choice of searching by id. The request then ends in 1 instead of the
// 0 sent for a nickname, and the id is passed on whole, including the part after the dot.
TEST_F(HallDialogs, ContestManagerSearchesById) {
    host.self.ustp_ptf = 9;
    TDlgToSrchUser dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_FALSE(dlg.RdBtn_UsId->isHidden());
    dlg.Lbl_UsIDClick();
    dlg.Edit_SData->setText(QStringLiteral("u123.4"));
    dlg.Btn_ToSrChClick();
    EXPECT_EQ(host.calls.last(), QStringLiteral("dotrs_ReqUserInfo|u123.4|1|1"));
}

// ---- user information ----

struct UserInfo : HallDialogs {
    // Sample user shared by the tests below, returned by value so that each can change its own.
    // Scores read as total, wins, losses and draws, so 10-6-3-1 is 6 + 3 + 1 = 10 games. One score
    // is unreadable on purpose, and the second game has a score of its own to show which page gets
    // filled.
    TKXUsAllInfo bob() const {
        TKXUsAllInfo i;
        i.usid = QStringLiteral("bob.12");
        i.usnick = QStringLiteral("<b>Bob</b>");
        i.grpid = 420;
        i.virmoney = QStringLiteral("1234567");
        i.zkgv_points = 5000;
        i.usposid = QStringLiteral("1500");
        TKXUsGameClrInfo& go = i.games[0];
        go.maxct = 10;
        go.nowsc = QStringLiteral("2102");
        go.ctsc = QStringLiteral("10-6-3-1");
        go.fdsc = QStringLiteral("5-2-2-1");
        go.scrctscr = QStringLiteral("0-0-0-0");
        go.jsctscr = QStringLiteral("bad");
        go.csmctscr = QStringLiteral("0-0-0-0");
        go.zkctchp_psscr = 1;
        go.zkctchp_psjs = 2;
        go.zkctchp_csm = 1;
        i.games[1].csmctscr = QStringLiteral("1-1-0-0");
        i.posinfo = {{701, 0, 2, 3}, {702, 1, 21, 2}};
        return i;
    }
};

TEST_F(UserInfo, ShowsEachGamesContestScoreFromACopy) {
    TKXUsAllInfo info = bob();
    info.zkscrgo = 1510;
    info.zkscrcc = 1620;
    info.zkscric = 1730;
    info.zkscrpd = 1840;
    info.zkscrwzq = 1950;
    const TKXUsAllInfo copied(info);
    TKXUsAllInfo shown;
    // The variable already exists, so this runs the assignment operator, while the line above it
    // runs the copy constructor; a score left out of either would show up on a page.
    shown = copied;
    info.zkscrwzq = 0;  // the copies keep their own scores
    EXPECT_EQ(copied.zkscrwzq, 1950);
    EXPECT_EQ(shown.zkscrwzq, 1950);
    TDialogUserInfo dlg(ctx, boxes, host);
    dlg.set_UsAllInfo(shown);
    const QStringList expected{"1510", "1620", "1730", "1840", "1950"};
    QStringList scores;
    for (const TDialogUserInfo::GamePage& page : dlg.games) scores << page.Edit_Scr->text();
    EXPECT_EQ(scores, expected);
}

TEST_F(UserInfo, FillsTheGamePageOfTheClient) {
    TDialogUserInfo dlg(ctx, boxes, host);
    dlg.show();
    dlg.set_UsAllInfo(bob());
    EXPECT_TRUE(dlg.Edit_UsId->isHidden());
    EXPECT_EQ(dlg.Edit_UsNick->text(), QStringLiteral("<b>Bob</b>"));
    EXPECT_EQ(dlg.Edit_GpName->text(), QStringLiteral("<b>Stones</b>"));
    EXPECT_FALSE(dlg.Img_GpIcon->isHidden());
    EXPECT_EQ(dlg.Edit_VrMoney->text(), QStringLiteral("1,234,567"));
    EXPECT_EQ(dlg.Edit_ZKPoints->text(), QStringLiteral("5,000"));
    EXPECT_EQ(dlg.Edit_UsPos->text(), QStringLiteral("Go one"));
    EXPECT_EQ(dlg.PgCtrl_UsCrInfo->currentIndex(), 0);
    const TDialogUserInfo::GamePage& go = dlg.games[0];
    // Win, loss, draw, win, then six blank squares; the rest untouched.
    const QColor expected[] = {Qt::red, Qt::blue, Qt::green, Qt::red};
    // The digits 2102 are drawn one per square: 2 is red for a win, 1 blue for a loss and 0 green
    // for a draw.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(go.Img_UsScr[size_t(i)]->picture().pixelColor(2, 2), expected[i]) << i;
    // Ten contests are planned and four have a result, so squares 4 to 9 are drawn as blanks: a
    // black mark in the middle and a transparent corner. Square 10 gets no picture.
    for (int i = 4; i < 10; ++i) {
        const QImage& blank = go.Img_UsScr[size_t(i)]->picture();
        EXPECT_EQ(blank.pixelColor(6, 6), QColor(Qt::black)) << i;
        EXPECT_EQ(blank.pixelColor(2, 2).alpha(), 0) << i;
    }
    EXPECT_TRUE(go.Img_UsScr[10]->picture().isNull());
    // Score rows: ctsc, score contests, leagues (unreadable), user contests, friendly; then the totals.
    EXPECT_EQ(go.LstVw_Scr->topLevelItem(0)->text(2), QStringLiteral("10"));
    EXPECT_EQ(go.LstVw_Scr->topLevelItem(2)->text(2), QString());
    const QStringList totals = {go.LstVw_Scr->topLevelItem(5)->text(2), go.LstVw_Scr->topLevelItem(5)->text(3),
                                go.LstVw_Scr->topLevelItem(5)->text(4), go.LstVw_Scr->topLevelItem(5)->text(5)};
    // The totals add 10-6-3-1 and 5-2-2-1 column by column, giving 15, 8, 5 and 2; the unreadable
    // row stays blank and adds nothing.
    EXPECT_EQ(totals, (QStringList{"15", "8", "5", "2"}));
    // The caption sums the three championship counts, 1 + 2 + 1 = 4.
    EXPECT_EQ(go.Lbl_CtChp->text(), QStringLiteral("USIF_CLRIF_CNTCPRD_GO【 4 】"));
    EXPECT_EQ(go.LstVw_CtChp->topLevelItem(2)->text(2), QStringLiteral("2"));
    // Another game's page is not filled.
    EXPECT_TRUE(dlg.games[1].LstVw_Scr->topLevelItem(3)->text(2).isEmpty());

    // Position page: come into a selected room.
    dlg.to_ShowUsPosDrt();
    EXPECT_EQ(dlg.PgCtrl_UsCrInfo->currentWidget(), dlg.TbSht_6);
    ASSERT_EQ(dlg.ListView_UsPos->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.ListView_UsPos->topLevelItem(0)->text(3), QStringLiteral("USER_PSGMING"));
    EXPECT_FALSE(dlg.SBtn_ReqCmRm->S_Enabled());
    // Entering a room needs a selected row. The second row is taken so that the room number sent,
    // 702, proves that the selection is used and not the first entry.
    dlg.ListView_UsPos->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(dlg.SBtn_ReqCmRm->S_Enabled());
    QApplication::processEvents();
    const QImage shot = controlstest::screenshot(dlg, QStringLiteral("hallUserInformation"));
    EXPECT_TRUE(controlstest::near(shot.pixelColor(dlg.width() / 2, 10), QColor(40, 90, 160), 40));
    dlg.SBtn_ReqCmRmClick();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("dotrs_AppComInRoom|702")});
    EXPECT_FALSE(dlg.isVisible());
}

// Asking for friendship locks the friend and the block button together. The record buttons pass on
// the full id, with its part after the dot.
TEST_F(UserInfo, FriendAndBlockButtonsAndRecords) {
    TDialogUserInfo dlg(ctx, boxes, host);
    dlg.show();
    dlg.set_UsAllInfo(bob());
    EXPECT_TRUE(dlg.SBtn_ReqMkFriend->S_Enabled());
    dlg.SBtn_ReqMkFriendClick();
    EXPECT_EQ(host.calls.last(), QStringLiteral("dotrs_ReqAddUserToSAct|3|bob.12"));
    EXPECT_FALSE(dlg.SBtn_ReqMkFriend->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_ReqPrison->S_Enabled());
    dlg.SBtn_ReqSGFClick();
    EXPECT_EQ(host.calls.last(), QStringLiteral("dotrs_ReqUserSGFListSingle|bob.12|<b>Bob</b>|0"));
    dlg.SBtn_ReqQPPDClick();
    EXPECT_EQ(host.calls.last(), QStringLiteral("dSnd_QPALL_UsQpList|bob.12|3|0"));

    // Already a friend: both stay disabled.
    TKXGoUserInfo listed;
    // Friends are found by the full id, and the entry is added before the user is filled in again.
    host.friends.insert(QStringLiteral("bob.12"), &listed);
    dlg.set_UsAllInfo(bob());
    EXPECT_FALSE(dlg.SBtn_ReqPrison->S_Enabled());
}

// How much of the id is shown depends on the viewer: nothing for 0, the part before the dot for 8,
// and the full id for 9. The own user is recognised by id, so sharing a nickname changes nothing.
TEST_F(UserInfo, IdLineByViewerAndTheOwnUserByIdOnly) {
    TDialogUserInfo dlg(ctx, boxes, host);
    dlg.show();
    host.self.ustp_ptf = 8;
    dlg.set_UsAllInfo(bob());
    EXPECT_FALSE(dlg.Edit_UsId->isHidden());
    EXPECT_EQ(dlg.Edit_UsId->text(), QStringLiteral("bob"));
    host.self.ustp_ptf = 9;
    dlg.set_UsAllInfo(bob());
    EXPECT_EQ(dlg.Edit_UsId->text(), QStringLiteral("bob.12"));

    host.self.ustp_ptf = 0;
    TKXUsAllInfo sameNick = bob();
    sameNick.usnick = host.self.user_nickname;
    dlg.set_UsAllInfo(sameNick);
    EXPECT_TRUE(dlg.Edit_UsId->isHidden());
    EXPECT_EQ(host.self.omny_dmd, 0);

    // Another page is chosen first, so that the check below can tell keeping the page from falling
    // back to the first one.
    dlg.set_LftBtnDown(dlg.tsbtn_list[5]);
    TKXUsAllInfo own = bob();
    own.usid = host.self.user_id;
    dlg.set_UsAllInfo(own);
    EXPECT_EQ(dlg.Edit_UsId->text(), QStringLiteral("me"));
    // Filling in the own user also writes the points, 5000, back to the host's record of the
    // viewer; for the user with the same nickname it stayed 0.
    EXPECT_EQ(host.self.omny_dmd, 5000);
    EXPECT_FALSE(dlg.SBtn_ReqMkFriend->S_Enabled());
    EXPECT_EQ(dlg.PgCtrl_UsCrInfo->currentWidget(), dlg.TbSht_6);  // the own user keeps the page
    dlg.close();
    EXPECT_EQ(host.calls.last(), QStringLiteral("msg|2032|31|31"));
}

TEST_F(UserInfo, ChineseChessClientShowsItsOwnButtons) {
    host.gameType = 1;
    TDialogUserInfo dlg(ctx, boxes, host);
    dlg.show();
    // The buttons in use close up: button 1 takes the place of button 0, and button 5 follows
    // directly below it with a gap of 2 pixels.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dlg.tsbtn_list[i]->isHidden(), i != 1 && i != 5) << i;
    EXPECT_EQ(dlg.tsbtn_list[1]->y(), dlg.tsbtn_list[0]->y());
    EXPECT_EQ(dlg.tsbtn_list[5]->y(), dlg.tsbtn_list[1]->y() + dlg.tsbtn_list[1]->height() + 2);
    EXPECT_TRUE(dlg.SBtn_ReqSGF->isHidden());
    EXPECT_FALSE(dlg.SBtn_ReqCChsSGF->isHidden());
    dlg.set_UsAllInfo(bob());
    EXPECT_EQ(dlg.PgCtrl_UsCrInfo->currentIndex(), 1);
    EXPECT_EQ(dlg.games[1].LstVw_Scr->topLevelItem(3)->text(2), QStringLiteral("1"));
    dlg.SBtn_ReqCChsSGFClick();
    EXPECT_EQ(host.calls.last(), QStringLiteral("dts_CChsAppUserQPList|bob.12|<b>Bob</b>|0"));
}

TEST_F(UserInfo, GomokuClientShowsItsRecordsButtonDisabled) {
    // The game type is set before the dialog is built, and it decides which record button is
    // shown.
    host.gameType = 4;
    TDialogUserInfo dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_FALSE(dlg.SBtn_ReqQPWZQ->isHidden());
    EXPECT_FALSE(dlg.SBtn_ReqQPWZQ->S_Enabled()) << "the button has no action";
    EXPECT_TRUE(dlg.SBtn_ReqQPPD->S_Enabled());
}

}  // namespace
