// Two real programs exchange mail through the test peer: a mail written from
// the hall's user menu reaches the other program, which opens it by itself,
// answers it, keeps one in its favourites and deletes another; a mail to a
// nickname nobody has fails and the write page keeps it. A short message
// reaches the other program's box and its answer comes back. A reported
// mail reaches the reported box a manager's dialog shows.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

#include "TestPeer.h"

#include <QDir>

namespace programs {
namespace {

const QString kMailDialog = QStringLiteral("TDlgZKUserMail");
const QString kMailButton = QStringLiteral("Btn_BaseTools_10");
const QString kNoSuchUserText = QStringLiteral("该用户不存在。");
const QString kDoneText = QStringLiteral("操作成功。");
const QString kKeptText = QStringLiteral("写好的内容仍保留");

class MailProgramsTest : public ProgramsTest {
protected:
    static QJsonObject mailWindow(const QString& cmd, QJsonObject args = {}) {
        args.insert("cmd", cmd);
        args.insert("window", kMailDialog);
        return args;
    }

    // The named controls of p's mail dialog; empty when it is not open.
    static QJsonObject mailControls(Program& p) { return p.call(mailWindow("widgets")).value("controls").toObject(); }

    static QString mailText(Program& p, const QString& control) {
        return mailControls(p).value(control).toObject().value("text").toString();
    }

    static QJsonArray rows(Program& p, const QString& list) {
        return p.call(mailWindow("rows", {{"name", list}})).value("rows").toArray();
    }

    // Waits until p's list holds count rows; the rows then.
    static QJsonArray waitRows(Program& p, const QString& list, int count) {
        QJsonObject last;
        p.waitFor(
            mailWindow("rows", {{"name", list}}),
            [&](const QJsonObject& r) { return r.value("rows").toArray().size() == count; }, kWaitMs, &last);
        return last.value("rows").toArray();
    }

    // Waits until the reader of p shows the mail titled title.
    static bool reads(Program& p, const QString& title) {
        return p.waitFor(mailWindow("widgets"), [&](const QJsonObject& w) {
            const QJsonObject c = w.value("controls").toObject();
            const QJsonObject edit = c.value("Edt_Mct_Title").toObject();
            return edit.value("text").toString() == title && edit.value("visible").toBool() &&
                   edit.value("enabled").toBool();
        });
    }

    static bool visible(Program& p, const QString& control) {
        return p.waitFor(mailWindow("widgets"), [&](const QJsonObject& w) {
            return w.value("controls").toObject().value(control).toObject().value("visible").toBool();
        });
    }

    // Waits until the control of p's mail dialog shows text.
    static bool shows(Program& p, const QString& control, const QString& text) {
        return p.waitFor(mailWindow("widgets"), [&](const QJsonObject& w) {
            const QJsonObject c = w.value("controls").toObject().value(control).toObject();
            return c.value("visible").toBool() && c.value("text").toString() == text;
        });
    }

    static bool clickMail(Program& p, const QString& control) {
        return p.call(mailWindow("click", {{"name", control}})).value("ok").toBool();
    }

    static bool type(Program& p, const QString& field, const QString& text) {
        return p.call(mailWindow("type", {{"name", field}, {"text", text}})).value("ok").toBool();
    }

    // Fills the write page of p's open dialog and sends it.
    static bool send(Program& p, const QString& to, const QString& title, const QString& content) {
        return clickMail(p, "SBtn_Lft_1") && visible(p, "SBtn_Sd_Send") && type(p, "Edt_Sd_Us", to) &&
               type(p, "Edt_Sd_Title", title) && type(p, "RhEdt_WrtMail", content) && clickMail(p, "SBtn_Sd_Send");
    }

    // Waits until count of p's boxes showed text.
    static bool told(Program& p, const QString& text, int count) {
        return QTest::qWaitFor([&] { return p.boxes().filter(text).size() == count; }, kWaitMs);
    }

    // The mail button is usable once the first lists came.
    static bool mailReady(Program& p) {
        return p.waitFor({{"cmd", "widgets"}}, [](const QJsonObject& w) {
            return w.value("controls").toObject().value(kMailButton).toObject().value("enabled").toBool();
        });
    }

    QList<QString> peerTitles(const QString& user, qint32 box) {
        QList<QString> titles;
        for (const PeerMail::Mail& m : peer.relay()->mail().box(user, box)) titles << m.title;
        return titles;
    }
};

TEST_F(MailProgramsTest, MailGoesBothWaysIsKeptAndDeletedAndAFailedSendKeepsTheText) {
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(mailReady(*a) && mailReady(*b));
    ASSERT_TRUE(a->waitFor({{"cmd", "hall"}, {"users", QJsonArray{"u1002"}}},
                           [](const QJsonObject& h) { return h.value("users").toObject().value("u1002").toBool(); }));

    // A writes to B from the user menu: the write page is addressed to B.
    ASSERT_TRUE(a->call("userMenu", {{"user", "u1002"}, {"entry", "MenuUs_SdMsg"}}).value("ok").toBool());
    ASSERT_TRUE(shows(*a, "Edt_Sd_Us", "Ruoshui"));
    const QString body = QStringLiteral("第一行\n<b>not bold</b> & <a href=\"x\">no link</a>");
    ASSERT_TRUE(type(*a, "Edt_Sd_Title", "Hello <i>B</i>") && type(*a, "RhEdt_WrtMail", body) &&
                clickMail(*a, "SBtn_Sd_Send"));
    const QJsonArray sent = waitRows(*a, "LstVw_SndBox", 1);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].toArray()[1].toString(), "Ruoshui");
    EXPECT_EQ(sent[0].toArray()[2].toString(), "Hello <i>B</i>");
    EXPECT_TRUE(told(*a, kDoneText, 1));

    // B's dialog opens by itself on the pushed mail and shows it as text.
    ASSERT_TRUE(reads(*b, "Hello <i>B</i>"));
    EXPECT_EQ(mailText(*b, "Edt_Mct_Us"), "Demo");
    EXPECT_EQ(mailText(*b, "RhEdt_Mct"), body);
    EXPECT_EQ(waitRows(*b, "LstVw_RcBox", 1).size(), 1);

    // B replies; A, whose dialog is open, reads the reply at once.
    ASSERT_TRUE(clickMail(*b, "SBtn_Mct_Reply"));
    ASSERT_TRUE(shows(*b, "Edt_Sd_Us", "Demo"));
    const QString replyTitle = mailText(*b, "Edt_Sd_Title");
    EXPECT_TRUE(replyTitle.endsWith("Hello <i>B</i>")) << replyTitle.toStdString();
    ASSERT_TRUE(type(*b, "RhEdt_WrtMail", "Got it.") && clickMail(*b, "SBtn_Sd_Send"));
    ASSERT_TRUE(reads(*a, replyTitle));
    EXPECT_EQ(mailText(*a, "Edt_Mct_Us"), "Ruoshui");
    EXPECT_EQ(mailText(*a, "RhEdt_Mct"), "Got it.");
    EXPECT_EQ(waitRows(*a, "LstVw_RcBox", 1).size(), 1);
    EXPECT_EQ(waitRows(*b, "LstVw_SndBox", 1).size(), 1);

    // A second mail: B deletes it from the reader, and keeps the first in
    // its favourites.
    ASSERT_TRUE(send(*a, "Ruoshui", "Second", "To be deleted"));
    ASSERT_TRUE(reads(*b, "Second"));
    EXPECT_EQ(waitRows(*b, "LstVw_RcBox", 2).size(), 2);
    ASSERT_TRUE(clickMail(*b, "SBtn_Mct_Del"));
    const QJsonArray left = waitRows(*b, "LstVw_RcBox", 1);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].toArray()[2].toString(), "Hello <i>B</i>");
    ASSERT_TRUE(clickMail(*b, "SBtn_Lft_2"));
    ASSERT_TRUE(visible(*b, "SBtn_Rc_ReqMore"));
    ASSERT_TRUE(b->call(mailWindow("activate", {{"name", "LstVw_RcBox"}, {"row", 0}})).value("ok").toBool());
    ASSERT_TRUE(reads(*b, "Hello <i>B</i>"));
    ASSERT_TRUE(clickMail(*b, "SBtn_Mct_Fav"));
    EXPECT_EQ(waitRows(*b, "LstVw_FavBox", 1).size(), 1);
    EXPECT_EQ(waitRows(*b, "LstVw_RcBox", 0).size(), 0);
    EXPECT_TRUE(told(*b, kDoneText, 3));
    // The server keeps the same.
    EXPECT_EQ(peerTitles("u1002", 1), QList<QString>{});
    EXPECT_EQ(peerTitles("u1002", 4), QList<QString>{"Hello <i>B</i>"});
    EXPECT_EQ(peerTitles("demo", 1), QList<QString>{replyTitle});

    // A mail to a nickname nobody has fails; the write page keeps it all.
    const qsizetype before = a->boxes().size();
    ASSERT_TRUE(send(*a, "Nobody", "Lost?", "Keep this text"));
    ASSERT_TRUE(told(*a, kNoSuchUserText, 1)) << a->boxes().join(u'|').toStdString();
    EXPECT_TRUE(a->boxes().last().contains(kKeptText)) << a->boxes().last().toStdString();
    EXPECT_EQ(a->boxes().size(), before + 1);
    const QJsonObject page = mailControls(*a);
    EXPECT_EQ(page.value("Edt_Sd_Us").toObject().value("text").toString(), "Nobody");
    EXPECT_EQ(page.value("Edt_Sd_Title").toObject().value("text").toString(), "Lost?");
    EXPECT_EQ(page.value("RhEdt_WrtMail").toObject().value("text").toString(), "Keep this text");
    EXPECT_TRUE(page.value("SBtn_Sd_Send").toObject().value("enabled").toBool());
    EXPECT_EQ(waitRows(*a, "LstVw_SndBox", 2).size(), 2);
}

TEST_F(MailProgramsTest, AReportedMailReachesTheManagersReportedBox) {
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(mailReady(*a) && mailReady(*b));
    ASSERT_TRUE(a->waitFor({{"cmd", "hall"}, {"users", QJsonArray{"u1002"}}},
                           [](const QJsonObject& h) { return h.value("users").toObject().value("u1002").toBool(); }));
    ASSERT_TRUE(a->call("userMenu", {{"user", "u1002"}, {"entry", "MenuUs_SdMsg"}}).value("ok").toBool());
    ASSERT_TRUE(shows(*a, "Edt_Sd_Us", "Ruoshui"));
    ASSERT_TRUE(type(*a, "Edt_Sd_Title", "Cheap gold") && type(*a, "RhEdt_WrtMail", "Buy now") &&
                clickMail(*a, "SBtn_Sd_Send"));
    ASSERT_TRUE(reads(*b, "Cheap gold"));
    ASSERT_TRUE(visible(*b, "SBtn_Mct_Rpt"));
    ASSERT_TRUE(clickMail(*b, "SBtn_Mct_Rpt"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peerTitles("u1009", 6) == QList<QString>{"Cheap gold"}; }, kWaitMs));

    // The contest manager's dialog asks for the reported box as it opens.
    Program* m = open("u1009", kGo);
    ASSERT_TRUE(m && mailReady(*m));
    ASSERT_TRUE(m->call("click", {{"name", kMailButton}}).value("ok").toBool());
    const QJsonArray reported = waitRows(*m, "LstVw_RptBox", 1);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].toArray().contains("Cheap gold")) << QJsonDocument(reported).toJson().toStdString();
    EXPECT_TRUE(reported[0].toArray().contains("Ruoshui")) << QJsonDocument(reported).toJson().toStdString();
}

TEST_F(MailProgramsTest, AShortMessageReachesTheOtherProgramAndIsAnswered) {
    const QString box = QStringLiteral("TDialogRecShortMsg");
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->waitFor({{"cmd", "hall"}, {"users", QJsonArray{"u1002"}}},
                           [](const QJsonObject& h) { return h.value("users").toObject().value("u1002").toBool(); }));
    const auto received = [&](Program& p, const QString& sender, const QString& text) {
        return p.waitFor(
            in(box, "widgets"),
            [&](const QJsonObject& w) {
                const QJsonObject c = w.value("controls").toObject();
                return c.value("Edit_SdID").toObject().value("text").toString() == sender &&
                       c.value("Memo_RecMsg").toObject().value("text").toString() == text;
            },
            kWaitMs);
    };
    ASSERT_TRUE(
        a->call("shortMessage", {{"user", "u1002"}, {"text", QStringLiteral("今晚下一盘？")}}).value("ok").toBool());
    ASSERT_TRUE(received(*b, "demo", QStringLiteral("今晚下一盘？")));
    ASSERT_TRUE(
        b->call(in(box, "type", {{"name", "Memo_SdMsg"}, {"text", QStringLiteral("好，八点")}})).value("ok").toBool());
    ASSERT_TRUE(b->call(in(box, "click", {{"name", "Btn_OK"}})).value("ok").toBool());
    EXPECT_TRUE(received(*a, "u1002", QStringLiteral("好，八点")));
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    a->call(in(box, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsShortMessage.png")}}));
}

}  // namespace
}  // namespace programs
