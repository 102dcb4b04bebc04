/*
 * Lets the real mail store run against a host that keeps requests as text. FakeHost passes itself
 * to the store as host and as sender, so a request from the store or the dialog ends up as a line
 * in sent. Nothing answers by itself: a test plays the server by calling the store's dNtRec_
 * methods, and the store finds the dialog through the dialog pointer. mail() and page() build the
 * same mails for the same numbers, so tests can name ids and row counts in advance.
 */
#pragma once

// A mail store and dialog host for tests and benchmarks, with mails made up
// by number.

#include "client/mail/CDlgZKUserMail.h"
#include "client/model/TKXSysMailListMng.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"

#include <memory>

namespace mailtest {

// Message boxes that answer OK at once and keep their texts.
class AnsweringBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        shown << request.text;
        // The answer is the same for every request, so a question put to the user is taken as
        // accepted and the test goes on without a click.
        return 1;
    }
    QStringList shown;
};

// The main window as the store and the dialog see it: what they send is kept
// as text.
class FakeHost final : public TKXUsMailHost,
                       public TKXUsMailSends,
                       public TDlgZKUserMailHost,
                       public platform::WindowMessageReceiver,
                       private TKXPropsTexts {
public:
    // Store side.
    QString selfUserId() const override { return QStringLiteral("me"); }
    // Tests write to "Me" to check how the dialog treats the user's own nickname.
    QString selfUserNick() const override { return QStringLiteral("Me"); }
    bool isBlockedUser(const QString&) const override { return false; }
    void setRgtBtn_MailEnb(bool) override {}
    void setRgtBtn_Ope_Mail(bool) override {}
    void setFsAtn_NewMail(bool) override {}
    void doRBtn_Mail() override {}
    // A fixed time keeps texts that contain it the same on every run.
    QString get_NowDatetimeString() const override { return QStringLiteral("2024-05-01 12:00:00"); }
    // Null until a test sets the pointer. The host doesn't own the dialog, so the pointer must not
    // be used after the dialog is gone.
    TDlgZKUserMailTarget* getDlg_ZKUserMail() override { return dialog; }
    TKXUsMailSends& mailSends() override { return *this; }
    const TKXSysMailTexts& sysMailTexts() const override { return sys; }
    void dSnd_MailFstReq() override { sent << "2050"; }
    // Ids are joined with commas: box 1 with m2 and m3 gives "2056 1 m2,m3".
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
    // The leading flag is not recorded, so a test can't check it through sent.
    void dSnd_MailSend(bool, const QString& to, const QString& title, const QString& cont) override {
        sent << "2053 " + to + " " + title + " " + cont;
    }
    void dSnd_MailToFav(qint32 box, const QString& id) override { sent << QStringLiteral("2054 %1 ").arg(box) + id; }
    void dSnd_MailToRpt(qint32 box, const QString& id) override { sent << QStringLiteral("2055 %1 ").arg(box) + id; }
    void dSnd_MailBoxAllDel(qint32 box) override { sent << QStringLiteral("2057 %1").arg(box); }
    void dSnd_UMailBeRd(qint32 box, const QString& id) override { sent << QStringLiteral("2059 %1 ").arg(box) + id; }
    platform::WindowMessageReceiver& ZKMForm() override { return *this; }
    // Keeps the message number and lparam; wparam is dropped.
    void windowMessage(quint32 msg, qintptr, qintptr lparam) override {
        messages << QStringLiteral("%1 %2").arg(msg).arg(lparam);
    }

    platform::MapLanguageTexts lang;
    // sys is built from lang, and members are initialised in the order of declaration, so lang has
    // to stay above it.
    TKXSysMailTexts sys{lang, *this};
    TKXUsMailMng store{*this};
    TDlgZKUserMail* dialog = nullptr;
    bool autoOpen = true;
    QStringList sent, messages;

private:
    // The list passes through unchanged. The base is private, but inside the class *this still
    // converts to it, which is all that the initialiser of sys needs.
    void parse_PropsCtListStr(const QString& list, QString& result) const override { result = list; }
};

// Mail n of a box: markup in the first one's sender and title, every third
// mail unread in the pages.
inline std::unique_ptr<TKXUsMailInfo> mail(int n, qint32 box, bool read) {
    auto m = std::make_unique<TKXUsMailInfo>();
    m->mail_id = QStringLiteral("m%1").arg(n);
    // Seven sender ids repeat, so mails 0 and 7 both come from u0, though mail 0 has a nickname of
    // its own.
    m->sdus_id = QStringLiteral("u%1").arg(n % 7);
    m->sdus_nk = n == 0 ? QStringLiteral("<b>若水</b>") : QStringLiteral("棋友%1").arg(n % 7);
    // Day and minute wrap around and are padded to two digits: mail 30 gets 2024-05-03 10:30.
    // Times therefore don't always rise with n.
    m->mail_datetm =
        QStringLiteral("2024-05-%1 10:%2").arg(1 + n % 28, 2, 10, QChar(u'0')).arg(n % 60, 2, 10, QChar(u'0'));
    m->mail_title = n == 0 ? QStringLiteral("<script>周末来下一盘？</script>") : QStringLiteral("第 %1 局复盘").arg(n);
    m->mail_drt = box;
    m->mail_kind = 1;
    m->is_readed = read;
    return m;
}

// Mails from up to from + count - 1, so page(28, 5, 1) holds m28 to m32, of which only m30 is
// unread. A count of zero gives an empty list.
inline TKXUsMailList page(int from, int count, qint32 box) {
    TKXUsMailList list;
    for (int i = from; i < from + count; ++i) list.push_back(mail(i, box, i % 3 != 0));
    return list;
}

}  // namespace mailtest
