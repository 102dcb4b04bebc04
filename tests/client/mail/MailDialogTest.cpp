#include "client/mail/CDlgZKUserMail.h"
#include "client/model/TKXSysMailListMng.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "platform/LanguageTexts.h"

#include "ControlsTestSupport.h"
#include "TestSupport.h"
#include "platform/WindowMessage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// The program's language list.
class DictionaryTexts final : public platform::LanguageTexts {
public:
    DictionaryTexts() {
        const QString all = QString::fromUtf8(
            testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt")));
        for (const QString& line : all.split(u'\n')) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq > 0 && !map_.contains(line.left(eq).toUpper())) map_.insert(line.left(eq).toUpper(), line.mid(eq + 1).trimmed());
        }
    }
    QString text(const QString& key) const override { return map_.value(key.toUpper(), key); }

private:
    QHash<QString, QString> map_;
};

class AnsweringBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        shown << request.text;
        return 1;
    }
    QStringList shown;
};

class FakeHost final : public TKXUsMailHost, public TKXUsMailSends, public TDlgZKUserMailHost,
                       public platform::WindowMessageReceiver, private TKXPropsTexts {
public:
    // Store side.
    QString selfUserId() const override { return QStringLiteral("me"); }
    QString selfUserNick() const override { return QStringLiteral("Me"); }
    bool isBlockedUser(const QString&) const override { return false; }
    void setRgtBtn_MailEnb(bool) override {}
    void setRgtBtn_Ope_Mail(bool) override {}
    void setFsAtn_NewMail(bool) override {}
    void doRBtn_Mail() override {}
    QString get_NowDatetimeString() const override { return QStringLiteral("2024-05-01 12:00:00"); }
    TDlgZKUserMailTarget* getDlg_ZKUserMail() override { return dialog; }
    TKXUsMailSends& mailSends() override { return *this; }
    const TKXSysMailTexts& sysMailTexts() const override { return sys; }
    void dSnd_MailFstReq() override { sent << "2050"; }
    void dSnd_MailBoxSelDel(qint32 box, const QStringList& ids) override {
        sent << QStringLiteral("2056 %1 ").arg(box) + ids.join(',');
    }
    // Dialog side.
    TKXUsMailMng& mailStore() override { return store; }
    bool selfIsManager() const override { return false; }
    QList<QImage> iconList() const override { return {}; }
    bool openDialogOnNewMail() const override { return autoOpen; }
    void setOpenDialogOnNewMail(bool on) override { autoOpen = on; }
    void dSnd_MailReqMore(qint32 box, qint32 held) override { sent << QStringLiteral("2051 %1 %2").arg(box).arg(held); }
    void dSnd_MailClrCont(qint32 box, const QString& id, bool read) override {
        sent << QStringLiteral("2052 %1 %2 %3").arg(box).arg(id).arg(int(read));
    }
    void dSnd_MailSend(bool, const QString& to, const QString& title, const QString& cont) override {
        sent << "2053 " + to + " " + title + " " + cont;
    }
    void dSnd_MailToFav(qint32 box, const QString& id) override { sent << QStringLiteral("2054 %1 ").arg(box) + id; }
    void dSnd_MailToRpt(qint32 box, const QString& id) override { sent << QStringLiteral("2055 %1 ").arg(box) + id; }
    void dSnd_MailBoxAllDel(qint32 box) override { sent << QStringLiteral("2057 %1").arg(box); }
    void dSnd_UMailBeRd(qint32 box, const QString& id) override { sent << QStringLiteral("2059 %1 ").arg(box) + id; }
    platform::WindowMessageReceiver& ZKMForm() override { return *this; }
    void windowMessage(quint32 msg, qintptr, qintptr lparam) override { messages << QStringLiteral("%1 %2").arg(msg).arg(lparam); }

    DictionaryTexts lang;
    TKXSysMailTexts sys{lang, *this};
    TKXUsMailMng store{*this};
    TDlgZKUserMail* dialog = nullptr;
    bool autoOpen = true;
    QStringList sent, messages;

private:
    void parse_PropsCtListStr(const QString& list, QString& result) const override { result = list; }
};

std::unique_ptr<TKXUsMailInfo> mail(int n, qint32 box, bool read) {
    auto m = std::make_unique<TKXUsMailInfo>();
    m->mail_id = QStringLiteral("m%1").arg(n);
    m->sdus_id = QStringLiteral("u%1").arg(n % 7);
    m->sdus_nk = n == 0 ? QStringLiteral("<b>若水</b>") : QStringLiteral("棋友%1").arg(n % 7);
    m->mail_datetm = QStringLiteral("2024-05-%1 10:%2").arg(1 + n % 28, 2, 10, QChar(u'0')).arg(n % 60, 2, 10, QChar(u'0'));
    m->mail_title = n == 0 ? QStringLiteral("<script>周末来下一盘？</script>") : QStringLiteral("第 %1 局复盘").arg(n);
    m->mail_drt = box;
    m->mail_kind = 1;
    m->is_readed = read;
    return m;
}

TKXUsMailList page(int from, int count, qint32 box) {
    TKXUsMailList list;
    for (int i = from; i < from + count; ++i) list.push_back(mail(i, box, i % 3 != 0));
    return list;
}

class MailDialogTest : public ::testing::Test {
protected:
    MailDialogTest() {
        host.store.set_SelfMailUser();
        host.store.dNtRec_FstMailLst(page(0, 28, 1), {}, {}, {}, {});
    }
    void open() {
        dlg = std::make_unique<TDlgZKUserMail>(ctx, boxes, host);
        host.dialog = dlg.get();
        dlg->show();
    }
    FakeHost host;
    AnsweringBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(host.lang);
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

    dlg->btnReqMore[0]->OnClick();
    EXPECT_EQ(host.sent.last(), QStringLiteral("2051 1 28"));
    EXPECT_TRUE(dlg->isWaiting());
    host.store.dNtRec_MoreMailLst(1, page(28, 5, 1));
    EXPECT_FALSE(dlg->isWaiting());
    EXPECT_EQ(dlg->models[0]->rowCount(), 33);
    EXPECT_FALSE(dlg->btnReqMore[0]->S_Enabled());
}

TEST_F(MailDialogTest, ReadingShowsTextAndMarksTheMailRead) {
    open();
    host.store.dNtRec_MailContInfo(0, 1, "m0", "<img src=x>你好，周六下午三点见。");
    // A mail without its content asks for it; the answer shows it.
    emit dlg->lstvw[0]->doubleClicked(dlg->models[0]->index(0, 1));
    EXPECT_EQ(dlg->activePage(), 7);
    EXPECT_EQ(dlg->RhEdt_Mct->toPlainText(), QStringLiteral("<img src=x>你好，周六下午三点见。"));
    EXPECT_EQ(dlg->Edt_Mct_Us->text(), QStringLiteral("<b>若水</b>"));
    controlstest::screenshot(*dlg, QStringLiteral("mail-dialog-reader"));
    dlg->SBtn_Mct_ReplyClick();
    EXPECT_EQ(dlg->activePage(), 0);
    EXPECT_EQ(dlg->Edt_Sd_Us->text(), QStringLiteral("<b>若水</b>"));
}

TEST_F(MailDialogTest, AFailedSendKeepsTheMailAndSaysSo) {
    open();
    dlg->doShow_WriteToUser(QStringLiteral("无名氏"));
    dlg->RhEdt_WrtMail->setPlainText(QStringLiteral("第一行\n第二行"));
    dlg->SBtn_Sd_Send->OnClick();
    EXPECT_EQ(host.sent.last(), QStringLiteral("2053 无名氏 你好 第一行\r\n第二行"));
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
    const Case cases[] = {{"  ", "t", "c", "MSG_DATAEP_ERRIPT"},
                          {"Me", "t", "c", "UMIL_SDNT1"},
                          {"Bob", "   ", "c", "MSG_DATAEP_ERRIPT"},
                          {"Bob", "t", " \n  \n", "MSG_DATAEP_ERRIPT"}};
    for (const Case& c : cases) {
        dlg->doShow_WriteToUser(QString::fromUtf8(c.to), QString::fromUtf8(c.title));
        dlg->RhEdt_WrtMail->setPlainText(QString::fromUtf8(c.content));
        host.sent.clear();
        dlg->SBtn_Sd_Send->OnClick();
        EXPECT_TRUE(host.sent.isEmpty()) << c.to;
        EXPECT_TRUE(boxes.shown.last().contains(host.lang.text(c.key).section(QStringLiteral("%1%"), -1).trimmed())) << c.to;
    }
    // Two receivers, the own nickname among them, go as one text.
    dlg->doShow_WriteToUser(QStringLiteral("Bob;Me"), QStringLiteral("t"));
    dlg->RhEdt_WrtMail->setPlainText(QStringLiteral("c"));
    dlg->SBtn_Sd_Send->OnClick();
    EXPECT_EQ(host.sent.last(), QStringLiteral("2053 Bob;Me t c"));
}

TEST_F(MailDialogTest, DeleteFavouriteAndClose) {
    open();
    dlg->btnDelSel[0]->OnClick();
    EXPECT_EQ(boxes.shown.last(), host.lang.text("UMIL_NOSE"));
    dlg->models[0]->setData(dlg->models[0]->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    dlg->btnDelSel[0]->OnClick();
    EXPECT_EQ(host.sent.last(), QStringLiteral("2056 1 m2"));
    host.store.dNtRec_MailBoxSelDel(0, 1, std::make_unique<QStringList>(QStringList{"m2"}).get());
    EXPECT_EQ(dlg->models[0]->rowCount(), 27);
    host.store.dNtRec_MailContInfo(0, 1, "m1", "c");
    emit dlg->lstvw[0]->doubleClicked(dlg->models[0]->index(1, 1));
    dlg->SBtn_Mct_Fav->OnClick();
    EXPECT_EQ(host.sent.last(), QStringLiteral("2054 1 m1"));
    host.store.dNtRec_MailToFav(0, 1, "m1");
    EXPECT_EQ(dlg->models[3]->rowCount(), 1);
    EXPECT_EQ(dlg->models[0]->rowCount(), 26);
    dlg->Chk_AutoDlg->setChecked(false);
    dlg->close();
    EXPECT_FALSE(host.autoOpen);
    EXPECT_EQ(host.messages, QStringList({"2032 100"}));
}
