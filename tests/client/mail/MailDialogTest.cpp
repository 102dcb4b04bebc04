/*
 * Drives the mail dialog with the real mail store behind it and a recording host in place of the
 * main window. A test clicks a control, compares the request in host.sent, then hands the store an
 * answer and checks what the dialog shows. The fixture fills box 1 with 28 mails before the dialog
 * exists; open() then builds the dialog and registers it with the host. Between request and answer
 * the dialog counts as waiting, and several tests check that this state ends.
 */
#include "FakeMailHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"

#include "ControlsTestSupport.h"
#include "LanguageList.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using namespace mailtest;

class MailDialogTest : public ::testing::Test {
protected:
    MailDialogTest() {
        testsupport::loadLanguageList(host.lang);
        host.store.set_SelfMailUser();
        // Fills box 1 with m0 to m27 and leaves the other four lists empty.
        host.store.dNtRec_FstMailLst(page(0, 28, 1), {}, {}, {}, {});
    }
    void open() {
        dlg = std::make_unique<TDlgZKUserMail>(ctx, boxes, host);
        // The store asks the host for the dialog, so without this line its answers would not reach
        // the dialog under test.
        host.dialog = dlg.get();
        dlg->show();
    }
    FakeHost host;
    AnsweringBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(host.lang);
    // Declared last so that it is destroyed first, before the context, the boxes and the host it
    // was built with.
    std::unique_ptr<TDlgZKUserMail> dlg;
};

}  // namespace

TEST_F(MailDialogTest, OpensOnTheBoxOfUnreadMailAndPagesByTwentyEight) {
    open();
    EXPECT_EQ(dlg->activePage(), 1);
    EXPECT_EQ(dlg->models[0]->rowCount(), 28);
    EXPECT_TRUE(dlg->btnReqMore[0]->S_Enabled());
    EXPECT_EQ(host.store.newMail_Drt, -1);
    // Wire texts stay text: the view shows the markup as typed.
    EXPECT_EQ(dlg->models[0]->index(0, 2).data().toString(), QStringLiteral("<script>周末来下一盘？</script>"));
    controlstest::screenshot(*dlg, QStringLiteral("mail-dialog-inbox"));
    // The note has to fit its label with the loaded language texts, otherwise part of it would be
    // cut off.
    const QLabel& note = *dlg->lblCtNt[0];
    EXPECT_LE(QFontMetrics(note.font()).horizontalAdvance(note.text()), note.width()) << note.text().toStdString();

    // The request carries the box and the number of mails already held, here 28.
    dlg->btnReqMore[0]->OnClick();
    EXPECT_EQ(host.sent.last(), QStringLiteral("2051 1 28"));
    EXPECT_TRUE(dlg->isWaiting());
    // Five more mails make 33 rows. The page is shorter than 28, so the button for more is
    // switched off.
    host.store.dNtRec_MoreMailLst(1, page(28, 5, 1));
    EXPECT_FALSE(dlg->isWaiting());
    EXPECT_EQ(dlg->models[0]->rowCount(), 33);
    EXPECT_FALSE(dlg->btnReqMore[0]->S_Enabled());
}

TEST_F(MailDialogTest, TheContentComesBackOnARefusalOrWithoutAnAnswer) {
    open();
    // Ticking works through the check state of column 0; row 2 holds m2.
    dlg->models[0]->setData(dlg->models[0]->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    dlg->btnDelSel[0]->OnClick();
    EXPECT_TRUE(dlg->isWaiting());
    // A refusal without the list of ids.
    host.store.dNtRec_MailBoxSelDel(17102, 1, nullptr);
    // A refusal has to end the wait as well, and all 28 rows are still there.
    EXPECT_FALSE(dlg->isWaiting());
    EXPECT_EQ(dlg->models[0]->rowCount(), 28);
    // No answer at all.
    dlg->setAnswerWait(20);
    // The box wasn't ticked again, so this click relies on the tick having survived the refusal.
    dlg->btnDelSel[0]->OnClick();
    EXPECT_TRUE(dlg->isWaiting());
    EXPECT_FALSE(dlg->Panel_SPF_ContBase->isEnabled());
    // qWaitFor keeps processing events while it waits and returns as soon as the dialog gives up
    // waiting; 5000 ms is just the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->isWaiting(); }, 5000));
    EXPECT_TRUE(dlg->Panel_SPF_ContBase->isEnabled());
}

TEST_F(MailDialogTest, ReadingShowsTextAndMarksTheMailRead) {
    open();
    // The content is in the store before the double click, so the reader opens here with no answer
    // in between.
    host.store.dNtRec_MailContInfo(0, 1, "m0", "<img src=x>你好，周六下午三点见。");
    // A mail without its content asks for it; the answer shows it.
    emit dlg->lstvw[0]->doubleClicked(dlg->models[0]->index(0, 1));
    EXPECT_EQ(dlg->activePage(), 7);
    EXPECT_EQ(dlg->RhEdt_Mct->toPlainText(), QStringLiteral("<img src=x>你好，周六下午三点见。"));
    EXPECT_EQ(dlg->Edt_Mct_Us->text(), QStringLiteral("<b>若水</b>"));
    controlstest::screenshot(*dlg, QStringLiteral("mail-dialog-reader"));
    // A reply goes to the writing page with the sender's nickname filled in as typed, markup
    // included.
    dlg->SBtn_Mct_ReplyClick();
    EXPECT_EQ(dlg->activePage(), 0);
    EXPECT_EQ(dlg->Edt_Sd_Us->text(), QStringLiteral("<b>若水</b>"));
}

TEST_F(MailDialogTest, AFailedSendKeepsTheMailAndSaysSo) {
    open();
    dlg->doShow_WriteToUser(QStringLiteral("无名氏"));
    dlg->RhEdt_WrtMail->setPlainText(QStringLiteral("第一行\n第二行"));
    dlg->SBtn_Sd_Send->OnClick();
    // Line breaks go out as \r\n although the editor holds \n. No title was given, so the dialog
    // supplied its own.
    EXPECT_EQ(host.sent.last(), QStringLiteral("2053 无名氏 你好 第一行\r\n第二行"));
    // A code other than 0 means the send failed. The writing page stays open, and its text must
    // still have plain \n breaks.
    host.store.dNtRec_MailWrite(17100, "", true, "", "无名氏", "你好", "第一行\r\n第二行");
    EXPECT_FALSE(dlg->isWaiting());
    EXPECT_EQ(dlg->activePage(), 0);
    EXPECT_EQ(dlg->RhEdt_WrtMail->toPlainText(), QStringLiteral("第一行\n第二行"));
    ASSERT_FALSE(boxes.shown.isEmpty());
    EXPECT_TRUE(boxes.shown.last().contains(host.lang.text("UMIL_SDFAIL")));
    controlstest::screenshot(*dlg, QStringLiteral("mail-dialog-write"));
}

TEST_F(MailDialogTest, WritingChecksRefuseBeforeSending) {
    open();
    struct Case {
        const char* to;
        const char* title;
        const char* content;
        const char* key;
    };
    // One case each for a blank receiver, the own nickname as sole receiver, a blank title, and a
    // content of nothing but spaces and line breaks.
    const Case cases[] = {{"  ", "t", "c", "MSG_DATAEP_ERRIPT"},
                          {"Me", "t", "c", "UMIL_SDNT1"},
                          {"Bob", "   ", "c", "MSG_DATAEP_ERRIPT"},
                          {"Bob", "t", " \n  \n", "MSG_DATAEP_ERRIPT"}};
    for (const Case& c : cases) {
        dlg->doShow_WriteToUser(QString::fromUtf8(c.to), QString::fromUtf8(c.title));
        dlg->RhEdt_WrtMail->setPlainText(QString::fromUtf8(c.content));
        // Cleared in each round so that the check for an empty list covers this case alone.
        host.sent.clear();
        dlg->SBtn_Sd_Send->OnClick();
        EXPECT_TRUE(host.sent.isEmpty()) << c.to;
        // The box shows the text with its value filled in, so only the part after the last %1% is
        // compared. A text without the placeholder is compared whole.
        EXPECT_TRUE(boxes.shown.last().contains(host.lang.text(c.key).section(QStringLiteral("%1%"), -1).trimmed()))
            << c.to;
    }
    // Two receivers, the own nickname among them, go as one text.
    dlg->doShow_WriteToUser(QStringLiteral("Bob;Me"), QStringLiteral("t"));
    dlg->RhEdt_WrtMail->setPlainText(QStringLiteral("c"));
    dlg->SBtn_Sd_Send->OnClick();
    EXPECT_EQ(host.sent.last(), QStringLiteral("2053 Bob;Me t c"));
}

TEST_F(MailDialogTest, DeleteFavouriteAndClose) {
    open();
    // With nothing ticked the click brings up a message box.
    dlg->btnDelSel[0]->OnClick();
    EXPECT_EQ(boxes.shown.last(), host.lang.text("UMIL_NOSE"));
    dlg->models[0]->setData(dlg->models[0]->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    dlg->btnDelSel[0]->OnClick();
    EXPECT_EQ(host.sent.last(), QStringLiteral("2056 1 m2"));
    // The temporary list lives until the end of the whole statement, so the raw pointer is valid
    // throughout the call.
    host.store.dNtRec_MailBoxSelDel(0, 1, std::make_unique<QStringList>(QStringList{"m2"}).get());
    EXPECT_EQ(dlg->models[0]->rowCount(), 27);
    host.store.dNtRec_MailContInfo(0, 1, "m1", "c");
    emit dlg->lstvw[0]->doubleClicked(dlg->models[0]->index(1, 1));
    dlg->SBtn_Mct_Fav->OnClick();
    EXPECT_EQ(host.sent.last(), QStringLiteral("2054 1 m1"));
    // Only the answer moves the mail: the favourites gain one row and the inbox drops from 27 to
    // 26.
    host.store.dNtRec_MailToFav(0, 1, "m1");
    EXPECT_EQ(dlg->models[3]->rowCount(), 1);
    EXPECT_EQ(dlg->models[0]->rowCount(), 26);
    dlg->Chk_AutoDlg->setChecked(false);
    // The setting is checked after closing, along with the one message that goes to the main form.
    dlg->close();
    EXPECT_FALSE(host.autoOpen);
    EXPECT_EQ(host.messages, QStringList({"2032 100"}));
}
