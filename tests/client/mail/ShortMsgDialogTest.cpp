// The received short message's dialog on its own, over a recording host.

#include "client/mail/CDialogRecShortMsg.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every text is its key, but for the two that take a value.
class KeyTexts final : public platform::LanguageTexts {
public:
    QString text(const QString& key) const override {
        // These two keep a %1% placeholder so that a test can see the value put in, as in "banned
        // [2 minutes]".
        if (key == QLatin1String("MSG_FBTMSG_SHOW")) return QStringLiteral("banned [%1%]");
        if (key == QLatin1String("CAP_SET_ADUSTOPS")) return QStringLiteral("block %1%");
        return key;
    }
};

// Plays the hall and the main form at once and writes both kinds of call into one log, so a test
// can check their order as well as their content.
class RecordingHost final : public TDialogRecShortMsgHost, public platform::WindowMessageReceiver {
public:
    explicit RecordingHost(QStringList& log) : log_(log) {}
    bool IS_CanChatAll() const override { return canChat; }
    QString get_FbtMsgTimeStr() const override { return QStringLiteral("2 minutes"); }
    bool Is_InWordShield(const QString& text) const override { return text.contains(QLatin1String("badword")); }
    void Show_KXFMsgDlg(const QString& text) override { log_ << "box " + text; }
    // Only the id "friend" is on the friends list; other ids count as strangers.
    bool is_UserInFD(const QString& usid) const override { return usid == QLatin1String("friend"); }
    void dotrs_UserReqSendShortMsg(const QString& usid, const QString& shdmsg) override {
        log_ << "send " + usid + " " + shdmsg;
    }
    void dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid) override {
        log_ << QStringLiteral("add %1 ").arg(usertype) + usid;
    }
    void dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid) override {
        log_ << QStringLiteral("del %1 ").arg(usertype) + usid;
    }
    platform::WindowMessageReceiver& ZKMForm() override { return *this; }
    void windowMessage(quint32 msg, qintptr wparam, qintptr lparam) override {
        log_ << QStringLiteral("message %1 %2 %3").arg(msg).arg(wparam).arg(lparam);
    }
    bool canChat = true;

private:
    // The log belongs to the fixture, so it can still be read after the dialog and its host are
    // gone.
    QStringList& log_;
};

// open() builds a dialog over a fresh host, and all hosts opened in one test write to the same
// log. Tests clear it between steps and compare it whole, so a call too many fails as surely as a
// missing one.
struct ShortMsgDialog : ::testing::Test {
    // A dialog from sender usid (reply allowed or not) under list id 4.
    std::unique_ptr<TDialogRecShortMsg> open(const QString& usid, bool canreply = true) {
        auto made = std::make_unique<RecordingHost>(log);
        // The dialog takes over the host in the next step, so the raw pointer is saved first. It
        // points to the host of the dialog opened last and is valid only while that host lives.
        host = made.get();
        auto dlg = std::make_unique<TDialogRecShortMsg>(ctx, std::move(made));
        // The id comes back when the dialog closes, as both parameters in "message 2029 4 4".
        dlg->dlg_id = 4;
        dlg->sdus_id = usid;
        dlg->set_UsInfo(usid, QStringLiteral("Nick"), QStringLiteral("hello"), canreply);
        dlg->show();
        return dlg;
    }
    // Sets the text directly and not key by key; the test of the length limit sends real key
    // strokes instead.
    static void type(TDialogRecShortMsg& dlg, const QString& reply) { dlg.Memo_SdMsg->setPlainText(reply); }

    KeyTexts lang;
    // Built from lang, so lang has to be declared before it.
    TKXUiContext ctx{lang, {}, {}, {}, {}};
    QStringList log;
    RecordingHost* host = nullptr;
};

}  // namespace

TEST_F(ShortMsgDialog, AnswersThatMayNotGoKeepTheDialogOpen) {
    struct Case {
        const char* reply;
        bool canChat;
        const char* box;
    };
    // Three reasons for not sending: an empty reply, a shielded word and a chat ban. The ban text
    // also shows the host's remaining time.
    for (const Case& c :
         {Case{" \n  \n", true, "box MSG_REPMSGISEMP"}, Case{"a badword here", true, "box CAP_SYSWORDCIVILITYPLS"},
          Case{"fine", false, "box banned [2 minutes]"}}) {
        log.clear();
        auto dlg = open(QStringLiteral("u1"));
        // Changed after the dialog was opened, so the ban has to be looked up at the click and not
        // remembered from the start.
        host->canChat = c.canChat;
        type(*dlg, QString::fromUtf8(c.reply));
        QTest::mouseClick(dlg->Btn_OK, Qt::LeftButton);
        // The log must hold the box and nothing else, which shows that neither a send nor the
        // closing message took place.
        EXPECT_EQ(log, QStringList{QString::fromLatin1(c.box)}) << c.reply;
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->Memo_SdMsg->toPlainText(), QString::fromUtf8(c.reply));
    }
}

TEST_F(ShortMsgDialog, KeysSendOnlyWithCtrlAloneAndEscCloses) {
    auto dlg = open(QStringLiteral("u1"));
    type(*dlg, QStringLiteral("line one\nline two"));
    // Ctrl+Shift+Return must do nothing; a check that merely looked for Ctrl among the modifiers
    // would send here.
    QTest::keyClick(dlg->Memo_SdMsg, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(log.isEmpty());
    QTest::keyClick(dlg->Memo_SdMsg, Qt::Key_Return, Qt::ControlModifier);
    // The reply goes out before the closing message, and its \n has become \r\n.
    EXPECT_EQ(log, (QStringList{"send u1 line one\r\nline two", "message 2029 4 4"}));
    EXPECT_FALSE(dlg->isVisible());

    log.clear();
    auto other = open(QStringLiteral("u2"));
    type(*other, QStringLiteral("not sent"));
    // Escape closes without sending, so the typed text leaves no trace in the log.
    QTest::keyClick(other->Memo_SdMsg, Qt::Key_Escape);
    EXPECT_EQ(log, QStringList{"message 2029 4 4"});

    // No answer to a sender the hall does not know, not even by key.
    log.clear();
    auto unknown = open(QStringLiteral("u3"), false);
    EXPECT_FALSE(unknown->Btn_OK->isEnabled());
    type(*unknown, QStringLiteral("hi"));
    // The key goes to the memo and bypasses the disabled button, so the key path has to check for
    // itself whether a reply is allowed.
    QTest::keyClick(unknown->Memo_SdMsg, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(unknown->isVisible());
}

TEST_F(ShortMsgDialog, TheBlockBoxBlocksTheSenderOnceAsTheDialogCloses) {
    // a friend leaves the friends list first; another sender is only blocked
    for (const char* sender : {"friend", "stranger"}) {
        log.clear();
        auto dlg = open(QString::fromLatin1(sender));
        // Ticking alone does nothing yet: the block requests appear in the log after the reply and
        // before the closing message.
        dlg->ChkBx_AddPs->setChecked(true);
        type(*dlg, QStringLiteral("bye"));
        QTest::mouseClick(dlg->Btn_OK, Qt::LeftButton);
        // The click has already closed the dialog. Closing again must not repeat the block
        // requests or the message.
        dlg->close();  // a second close changes nothing
        QStringList expected{QStringLiteral("send %1 bye").arg(sender)};
        // For the friend the log reads send, "del 3 friend", "add 2 friend", message; the
        // stranger's has no del line.
        if (QLatin1String(sender) == QLatin1String("friend")) expected << "del 3 friend";
        expected << QStringLiteral("add 2 %1").arg(sender) << "message 2029 4 4";
        EXPECT_EQ(log, expected) << sender;
    }
}

TEST_F(ShortMsgDialog, TheReceivedTextIsPlainTextAndTheAnswerIsCapped) {
    auto dlg = open(QStringLiteral("u1"));
    // Called a second time on an open dialog, it replaces the texts that open() put in.
    dlg->set_UsInfo(QStringLiteral("u1"), QStringLiteral("<i>Nick</i>"), QStringLiteral("<b>bold?</b>\nnext"), true);
    EXPECT_EQ(dlg->Memo_RecMsg->toPlainText(), QStringLiteral("<b>bold?</b>\nnext"));
    EXPECT_EQ(dlg->Edit_SdNick->text(), QStringLiteral("<i>Nick</i>"));
    // A QLabel guesses the format by default and would render the tags, so the label has to be set
    // to plain text for the nickname to show as typed.
    EXPECT_EQ(dlg->Lbl_AddPs->textFormat(), Qt::PlainText);
    EXPECT_EQ(dlg->Lbl_AddPs->text(), QStringLiteral("block <i>Nick</i>"));
    EXPECT_TRUE(dlg->Memo_RecMsg->isReadOnly());
    dlg->Memo_SdMsg->setFocus();
    // Types 20 characters more than allowed; the surplus must be dropped while the first kMaxChars
    // stay.
    QTest::keyClicks(dlg->Memo_SdMsg, QString(TDialogRecShortMsg::kMaxChars + 20, u'x'));
    EXPECT_EQ(dlg->Memo_SdMsg->toPlainText().size(), TDialogRecShortMsg::kMaxChars);
}
