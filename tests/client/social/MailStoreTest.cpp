/*
 * Feeds the mail store with the answers a server would give and checks what it keeps in its
 * numbered boxes and what it passes on. One fake host plays the main window, the request sender
 * and the mail dialog, and writes the calls that matter into a single text log, so the tests can
 * compare their order across all three roles. A typical test binds the user, delivers the first
 * lists, clears the log and then performs the step it is about, which leaves only the effects of
 * that step in the log.
 */
#include "client/social/CKXUserMail.h"
#include "client/model/TKXSysMailListMng.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace {

// Returns the list as it came, which keeps the props out of the expected mail texts.
class PlainProps final : public TKXPropsTexts {
public:
    void parse_PropsCtListStr(const QString& list, QString& result) const override { result = list; }
};

// The main window and the mail dialog of the store, recording what reaches them.
class FakeMailHost final : public TKXUsMailHost, public TKXUsMailSends, public TDlgZKUserMailTarget {
public:
    QString selfUserId() const override { return QStringLiteral("me"); }
    QString selfUserNick() const override { return QStringLiteral("Me"); }
    bool isBlockedUser(const QString& usid) const override { return blocked.contains(usid); }
    void setRgtBtn_MailEnb(bool isenb) override { log << QStringLiteral("button %1").arg(isenb); }
    void setRgtBtn_Ope_Mail(bool normal) override { log << QStringLiteral("look %1").arg(normal); }
    void setFsAtn_NewMail(bool start) override { log << QStringLiteral("blink %1").arg(start); }
    void doRBtn_Mail() override { log << "open dialog"; }
    bool openDialogOnNewMail() const override { return autoOpen; }
    QString get_NowDatetimeString() const override { return QStringLiteral("2024-05-01 12:00:00"); }
    // Tests switch dialogOpen in mid-run, so the store has to ask for the dialog at each event and
    // cope with null, instead of holding on to a pointer.
    TDlgZKUserMailTarget* getDlg_ZKUserMail() override { return dialogOpen ? this : nullptr; }
    TKXUsMailSends& mailSends() override { return *this; }
    const TKXSysMailTexts& sysMailTexts() const override { return texts; }

    void dSnd_MailFstReq() override { log << "2050"; }
    void dSnd_MailBoxSelDel(qint32 box, const QStringList& ids) override {
        log << QStringLiteral("2056 %1 ").arg(box) + ids.join(',');
    }

    void dNtRec_MoreMailLst(qint32 box, const QList<const TKXUsMailInfo*>& mails) override {
        log << QStringLiteral("dlg more %1 %2").arg(box).arg(mails.size());
    }
    void dNtRec_NewMail(const TKXUsMailInfo& m) override { log << "dlg new " + m.mail_id; }
    void dNtRec_MailContInfo(const TKXUsMailInfo& m) override { log << "dlg content " + m.mail_cont; }
    // The answers to the dialog come in pairs: one overload takes the mail when there is something
    // to show, the other takes only the code.
    void dNtRec_MailContInfo(qint32 code) override { log << QStringLiteral("dlg content code %1").arg(code); }
    void dNtRec_WritMail(const TKXUsMailInfo& m) override { log << "dlg sent " + m.mail_id + " " + m.rcus_nk; }
    void dNtRec_WritMail(qint32 code) override { log << QStringLiteral("dlg sent code %1").arg(code); }
    void dNtRec_FavMail(qint32 old, const TKXUsMailInfo& m) override {
        log << QStringLiteral("dlg fav %1 ").arg(old) + m.mail_id;
    }
    void dNtRec_FavMail(qint32 code) override { log << QStringLiteral("dlg fav code %1").arg(code); }
    void dNtRec_RptMail(qint32 box, const TKXUsMailInfo& m) override {
        log << QStringLiteral("dlg rpt %1 ").arg(box) + m.mail_id;
    }
    void dNtRec_RptMail(qint32 code) override { log << QStringLiteral("dlg rpt code %1").arg(code); }
    void dNtRec_DelMailSel(qint32 box, const QStringList& ids) override {
        log << QStringLiteral("dlg del %1 ").arg(box) + ids.join(',');
    }
    void dNtRec_DelMailSel(qint32 code) override { log << QStringLiteral("dlg del code %1").arg(code); }
    void dNtRec_DelMailAll(qint32 box) override { log << QStringLiteral("dlg delall %1").arg(box); }
    // This one needs a name of its own, because a box and a code are both qint32 and an overload
    // could not tell them apart.
    void dNtRec_DelMailAllErr(qint32 code) override { log << QStringLiteral("dlg delall code %1").arg(code); }

    platform::MapLanguageTexts lang{
        {"SMIL_CAP", "系统"}, {"UMIL_MLCT", "共 %1% 封"}, {"UMIL_ALOV", "已全部收到"}, {"UMIL_CNMR", "还有更多"}};
    PlainProps props;
    // Built from lang and props, so it has to stay below them: members are initialised in the
    // order of their declaration.
    TKXSysMailTexts texts{lang, props};
    QSet<QString> blocked;
    bool dialogOpen = false;
    bool autoOpen = false;
    QStringList log;
};

std::unique_ptr<TKXUsMailInfo> mail(const QString& id, qint32 box, bool read = true, const QString& from = "u1") {
    auto m = std::make_unique<TKXUsMailInfo>();
    m->mail_id = id;
    m->sdus_id = from;
    m->sdus_nk = from + "-nick";
    m->mail_drt = box;
    // Boxes 2 and 3 hold system and group mails, whose kind has the same number as the box. Mails
    // for other boxes get kind 1.
    m->mail_kind = box == 2 || box == 3 ? box : 1;
    m->is_readed = read;
    return m;
}

// The ids run on from the given start: page(1, 5, 26) gives b1-26 to b1-30, which overlaps a first
// page of 28 by b1-26 and b1-27.
TKXUsMailList page(qint32 box, int count, int from = 0) {
    TKXUsMailList list;
    for (int i = 0; i < count; ++i) list.push_back(mail(QStringLiteral("b%1-%2").arg(box).arg(from + i), box));
    return list;
}

QStringList ids(const TKXUsMailMng& store, qint32 box) {
    QStringList out;
    for (const QString& id : store.mailIds(box)) out << id;
    return out;
}

class MailStoreTest : public ::testing::Test {
protected:
    // Binding writes lines of its own into the log; they are dropped so that the tests see only
    // what follows.
    void bind() {
        store.set_SelfMailUser();
        host.log.clear();
    }
    FakeMailHost host;
    // The store is constructed with the host, so the host must be declared before it and is
    // destroyed after it.
    TKXUsMailMng store{host};
    const TKXUsMailList none{};
};

}  // namespace

TEST_F(MailStoreTest, BindingAsksOncePerUserAndTheFirstListsEnableTheButton) {
    store.set_SelfMailUser();
    store.set_SelfMailUser();
    // Two calls for the same user lead to a single 2050 request.
    EXPECT_EQ(host.log, QStringList({"button 0", "2050", "button 1"}));
    host.log.clear();
    TKXUsMailList inbox;
    inbox.push_back(mail("a", 1, false));
    // The one unread mail in the inbox takes the button out of its normal look and sets
    // newMail_Drt to box 1. A list of one is shorter than a page, so the box is complete at once.
    store.dNtRec_FstMailLst(inbox, none, none, none, none);
    EXPECT_EQ(host.log, QStringList({"button 1", "look 0"}));
    EXPECT_EQ(store.newMail_Drt, 1);
    EXPECT_TRUE(store.isComplete(1));
    EXPECT_FALSE(store.isComplete(6));
}

TEST_F(MailStoreTest, PagingByTwentyEight) {
    struct Case {
        const char* what;
        bool first;
        int count;
        qint32 pgidx;
        bool complete;
    };
    // The page index of a box counts mails and not pages, so one full page gives 28. A page of
    // exactly 28 leaves the box open because more may follow, while 27 completes it.
    const Case cases[] = {
        {"a first page of 28", true, 28, 28, false},
        {"a first page of 27", true, 27, 27, true},
        {"an empty first page changes nothing", true, 0, 0, true},
        {"an empty further page completes the box", false, 0, 0, true},
        {"a further page of 28", false, 28, 28, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset store, so that the mails and the index of one case do not
        // carry over into the next.
        store.ini_MailMng();
        bind();
        if (c.first)
            store.dNtRec_FstMailLst(none, page(2, c.count), none, none, none);
        else
            store.dNtRec_MoreMailLst(2, page(2, c.count));
        EXPECT_EQ(store.pageIndex(2), c.pgidx) << c.what;
        EXPECT_EQ(store.isComplete(2), c.complete) << c.what;
        EXPECT_EQ(qint32(store.mailIds(2).size()), c.count) << c.what;
    }
}

TEST_F(MailStoreTest, FurtherPagesAppendAndSkipHeldMails) {
    bind();
    store.dNtRec_FstMailLst(page(1, 28), none, none, none, none);
    host.log.clear();
    host.dialogOpen = true;
    store.dNtRec_MoreMailLst(1, page(1, 5, 26));  // two already held
    // Only b1-28, b1-29 and b1-30 are new, so the dialog is told of 3 mails and not of 5.
    EXPECT_EQ(host.log, QStringList({"dlg more 1 3"}));
    // The index grows by all five, 28 + 5 = 33, although 31 mails are held. It follows what the
    // server delivered; counting only the new ones would make it fall behind.
    EXPECT_EQ(store.pageIndex(1), 33);
    EXPECT_EQ(ids(store, 1).last(), QStringLiteral("b1-30"));
    // The short page completed box 1, so the note adds that everything has been received. Box 7 is
    // unknown and gets the bare count.
    EXPECT_EQ(store.get_MailCtReqNote(1, 31), QStringLiteral("共 31  封 ( 已全部收到 )"));
    EXPECT_EQ(store.get_MailCtReqNote(7, 2), QStringLiteral("共 2  封"));
}

TEST_F(MailStoreTest, BlockedSendersAreCountedNotKeptAndDeletedOnTheServer) {
    host.blocked = {"bad"};
    bind();
    TKXUsMailList inbox;
    inbox.push_back(mail("a", 1, true, "bad"));
    inbox.push_back(mail("b", 1));
    inbox.push_back(mail("c", 1, true, "bad"));
    TKXUsMailList group;
    group.push_back(mail("g", 3, true, "bad"));
    // The two mails from the blocked sender are left out of box 1 and go into one deletion
    // request. The group mail of the same sender stays in box 3.
    store.dNtRec_FstMailLst(inbox, none, group, none, none);
    EXPECT_EQ(ids(store, 1), QStringList({"b"}));
    EXPECT_EQ(ids(store, 3), QStringList({"g"}));
    // All three delivered mails count, even though one is kept.
    EXPECT_EQ(store.pageIndex(1), 3);
    EXPECT_EQ(host.log.first(), QStringLiteral("2056 1 a,c"));
    host.log.clear();
    // A new group mail from a blocked sender is deleted and not stored, unlike the one that came
    // with the first lists.
    store.dNtRec_NewMail(*mail("n", 3, false, "bad"));
    EXPECT_EQ(host.log, QStringList({"2056 3 n"}));
    EXPECT_TRUE(ids(store, 3) == QStringList({"g"}));
}

TEST_F(MailStoreTest, ANewMailGoesToTheFrontAndToTheDialogOrTheButton) {
    bind();
    store.dNtRec_FstMailLst(page(1, 2), none, none, none, none);
    host.log.clear();
    // The mail is handed in as read, yet the store must keep it as unread, since it has only just
    // arrived.
    store.dNtRec_NewMail(*mail("n", 1, true));
    EXPECT_EQ(ids(store, 1).first(), QStringLiteral("n"));
    EXPECT_FALSE(store.get_Mail(1, "n")->is_readed);
    // While this single new mail is waiting, newMail_Drt is -2 and newMail_Obj() returns the mail.
    // By the end of the test a box number has taken its place and the pointer is null.
    EXPECT_EQ(store.newMail_Drt, -2);
    EXPECT_EQ(store.newMail_Obj()->mail_id, QStringLiteral("n"));
    EXPECT_EQ(store.pageIndex(1), 3);
    host.autoOpen = true;
    store.dNtRec_NewMail(*mail("s", 2, true));  // a system mail never opens the dialog
    store.dNtRec_NewMail(*mail("u", 1, true));
    // The fake's doRBtn_Mail() only writes to the log, so the test has to mark the dialog as open
    // itself. From then on a new mail goes straight to it, with no blinking.
    host.dialogOpen = true;
    store.dNtRec_NewMail(*mail("v", 1, true));
    EXPECT_EQ(host.log, QStringList({"blink 1", "blink 1", "open dialog", "dlg new v"}));
    EXPECT_EQ(store.newMail_Drt, 1);
    EXPECT_EQ(store.newMail_Obj(), nullptr);
}

TEST_F(MailStoreTest, FavouriteReportDeleteAndSend) {
    bind();
    store.dNtRec_FstMailLst(page(1, 3), page(2, 1), none, none, none);
    host.log.clear();
    host.dialogOpen = true;
    store.dNtRec_MailToFav(0, 1, "b1-1");
    EXPECT_EQ(ids(store, 1), QStringList({"b1-0", "b1-2"}));
    EXPECT_EQ(ids(store, 4), QStringList({"b1-1"}));
    EXPECT_EQ(store.get_Mail(4, "b1-1")->mail_drt, 4);
    // The index of box 1 falls from 3 to 2 with the mail that left, but that of box 4 stays 0
    // although it now holds one.
    EXPECT_EQ(store.pageIndex(1), 2);
    EXPECT_EQ(store.pageIndex(4), 0);
    store.dNtRec_MailToRpt(0, 1, "b1-0");
    // The code is 0, yet no mail is found, so the dialog gets the code alone: "dlg rpt code 0".
    store.dNtRec_MailToRpt(0, 2, "b2-0");  // the system box is not searched
    EXPECT_TRUE(store.get_Mail(1, "b1-0")->is_rpted);
    // Five ids for a box that holds two: the index must end at 0 and not at 2 - 5 = -3. The dialog
    // still gets the list of ids as it came.
    const QStringList gone{"b1-0", "b1-2", "x", "y", "z"};
    store.dNtRec_MailBoxSelDel(0, 1, &gone);
    EXPECT_TRUE(store.mailIds(1).empty());
    EXPECT_EQ(store.pageIndex(1), 0);
    store.dNtRec_MailWrite(0, "w1", true, "u9", "Bob", "T", "C");
    // A failed send stores nothing, so the index of box 5 counts only "w1".
    store.dNtRec_MailWrite(17100, "", true, "", "Nobody", "T", "C");
    store.dNtRec_MailBoxAllDel(0, 2);
    EXPECT_TRUE(store.mailIds(2).empty());
    EXPECT_EQ(host.log, QStringList({"dlg fav 1 b1-1", "dlg rpt 1 b1-0", "dlg rpt code 0", "dlg del 1 b1-0,b1-2,x,y,z",
                                     "dlg sent w1 Bob", "dlg sent code 17100", "dlg delall 2"}));
    const TKXUsMailInfo* sent = store.get_Mail(5, "w1");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->sdus_nk, QStringLiteral("Me"));
    EXPECT_EQ(sent->mail_datetm, QStringLiteral("2024-05-01 12:00:00"));
    EXPECT_EQ(store.pageIndex(5), 1);
}

TEST_F(MailStoreTest, FailedAnswersChangeNoBox) {
    bind();
    store.dNtRec_FstMailLst(page(1, 2), none, none, none, none);
    host.log.clear();
    host.dialogOpen = true;
    const QStringList one{"b1-0"};
    // With a code other than 0 the dialog hears the code and the box keeps its mails.
    store.dNtRec_MailBoxSelDel(17101, 1, &one);
    store.dNtRec_MailToFav(17101, 1, "b1-0");
    store.dNtRec_MailBoxAllDel(17101, 1);
    // The answer itself succeeded, but there is no such mail to show, so the dialog receives code
    // 0.
    store.dNtRec_MailContInfo(0, 1, "missing", "x");
    // Box 9 does not exist, and the call leaves no trace: five calls, but four lines in the log.
    store.dNtRec_MailBoxAllDel(0, 9);
    EXPECT_EQ(ids(store, 1), QStringList({"b1-0", "b1-1"}));
    EXPECT_EQ(host.log,
              QStringList({"dlg del code 17101", "dlg fav code 17101", "dlg delall code 17101", "dlg content code 0"}));
}
