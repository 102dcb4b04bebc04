// The main window's own boxes raised while a stay-on-top window is up open
// on top as well, even when the window manager has handed activation back
// to the main window: the mail window's notice after a delete, and the
// no-browser notice under the user-contest wizard.

#include "GoGameWindow.h"
#include "ModalAnswer.h"

#include "client/app/TFmZKArea.h"
#include "client/app/TFmZKAreaCsm.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/dlgfrms/CDialogSysInfoQuery2.h"
#include "client/mail/CDlgZKUserMail.h"
#include "client/res/CKXLangUrlDic.h"
#include "client/social/CKXUserMail.h"
#include "client/usercontest/dialogs/CDlgCsmCtCrt.h"

#include <QDir>
#include <QTimer>

namespace main_window_boxes_on_top_test {
namespace {

// A box as it was shown: its text, the lines its label wraps it into, and
// whether it stays on top.
struct ShownBox {
    QString text;
    QStringList lines;
    bool onTop = false;
};

class MainWindowBoxesOnTopTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }

    // The window's own skinned boxes.
    TZKMFormEnv ownBoxes() {
        TZKMFormEnv e{clock, plain, folder.path()};
        e.sound = &sound;
        e.serverList = apptest::localServerList({{peer.queryPort(), peer.udpPort()}});
        e.quitApplication = [] {};
        return e;
    }

    // window is active and stays on top, as its activation makes it; then
    // the window manager hands activation back to the main window.
    static bool upThenMainActive(TZKMForm& form, QWidget& window) {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window) || !window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return false;
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    // The mail window, opened by its tool button; null when it did not open.
    static TDlgZKUserMail* openMail(TZKMForm& form) {
        TKXImgGdiBitBtn* mailButton = form.Btn_BaseTools[9];
        if (!QTest::qWaitFor([&] { return mailButton->S_Enabled(); }, 5000)) return nullptr;
        mailButton->Click();
        return form.dialogs().getDlg_As<TDlgZKUserMail>(TDlgZKUserMail::kDialogKind);
    }

    // Answers the next box of the window when it shows, noting how it shows.
    static void noteNextBox(QObject& owner, ShownBox& shown, const QString& shot = QString()) {
        apptest::answerNextModal<TDialogSysInfoQuery2>(owner, [&shown, shot](TDialogSysInfoQuery2& box) {
            shown = {box.Label_Info->Caption().trimmed(), box.Label_Info->lines(),
                     box.windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
            if (!shot.isEmpty()) {
                QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
                box.grab().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + shot);
            }
            box.done(1);
        });
    }
};

TEST_F(MainWindowBoxesOnTopTest, TheMailWindowsNoticeAfterADeleteOpensOnTop) {
    TZKMForm form(ownBoxes());
    ASSERT_NE(loggedIn(form), nullptr);
    TDlgZKUserMail* mail = openMail(form);
    ASSERT_NE(mail, nullptr);
    ASSERT_TRUE(upThenMainActive(form, *mail));

    ShownBox shown;
    noteNextBox(form, shown);
    mail->dNtRec_DelMailAll(kMailRec);
    EXPECT_EQ(shown.text, form.langTexts().text(QStringLiteral("MSG_OPE_OK")));
    EXPECT_TRUE(shown.onTop);
}

TEST_F(MainWindowBoxesOnTopTest, TheNoBrowserNoticeUnderTheUserContestWizardOpensOnTop) {
    TZKMForm form(ownBoxes());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    area.toShowDlg_CsmCntCrt(11);
    TDlgCsmCtCrt* wizard = area.getDlg_CsmCntCrt(11);
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(upThenMainActive(form, *wizard));

    ShownBox shown;
    noteNextBox(form, shown, QStringLiteral("no_browser_notice.png"));
    // The purchase page the wizard's buy offer opens found no browser.
    const QUrl page(form.LGURL_DIC->NTURL_USBUYMNY);
    form.tell_NoBrowser(page);
    EXPECT_EQ(shown.text, platform::fillPlaceholders(form.langTexts().text(QStringLiteral("MSG_NOBROWSER")),
                                                     {u'\n' + page.toString()}));
    // The address stands whole on a line of its own.
    EXPECT_TRUE(shown.lines.contains(page.toString())) << shown.lines.join(u'|').toStdString();
    EXPECT_TRUE(shown.onTop);
    EXPECT_TRUE(wizard->isVisible());
}

// The main window's yes/no question names itself a system notice while its
// title bar keeps the program's name.
TEST_F(MainWindowBoxesOnTopTest, TheMainWindowsQuestionIsASystemNoticeUnderTheProgramsTitle) {
    TZKMForm form(ownBoxes());
    ASSERT_NE(loggedIn(form), nullptr);
    QString windowText, caption;
    apptest::answerNextModal<TDialogSysInfoQuery2>(form, [&](TDialogSysInfoQuery2& box) {
        windowText = box.windowTitle();
        caption = box.Lab_Caption->text();
        box.done(2);
    });
    EXPECT_EQ(form.Show_KXFMsgDlg_UsSure(QStringLiteral("?"), 20), 2);
    EXPECT_EQ(windowText, QStringLiteral("系统提示"));
    EXPECT_EQ(caption, QStringLiteral("弈林棋苑"));
}

// A box a dialog raises shows its message in the big font, one the main
// window raises in the extra big font.
TEST_F(MainWindowBoxesOnTopTest, ADialogsBoxShowsItsMessageInTheBigFont) {
    TZKMForm form(ownBoxes());
    ASSERT_NE(loggedIn(form), nullptr);
    TDlgZKUserMail* mail = openMail(form);
    ASSERT_NE(mail, nullptr);
    ASSERT_TRUE(mail->isVisible());
    const auto labelFont = [&form](const std::function<void()>& raise, const QString& shot) {
        QFont font;
        apptest::answerNextModal<TDialogSysInfoQuery2>(form, [&font, shot](TDialogSysInfoQuery2& box) {
            font = box.Label_Info->Font().font;
            QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
            box.grab().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + shot);
            box.done(1);
        });
        raise();
        return font;
    };
    const QFont fromDialog = labelFont([&] { mail->Show_NPSelDlg(QStringLiteral("来自对话框的提问")); },
                                       QStringLiteral("box_from_dialog.png"));
    const QFont fromMain = labelFont([&] { form.Show_KXFMsgDlg_UsSure(QStringLiteral("来自主窗口的提问"), 20); },
                                     QStringLiteral("box_from_main_window.png"));
    EXPECT_EQ(fromDialog, form.uiContext().fonts.SFT_BIG.font);
    EXPECT_EQ(fromMain, form.uiContext().fonts.SFT_XBIG.font);
    EXPECT_NE(form.uiContext().fonts.SFT_BIG.font, form.uiContext().fonts.SFT_XBIG.font);
}

}  // namespace
}  // namespace main_window_boxes_on_top_test
