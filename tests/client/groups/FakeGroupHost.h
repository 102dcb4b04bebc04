/*
 * Plays the main window for both the group page and the group dialog in one object, so both work
 * on the same group, directory and applications. Queries are answered from public members that a
 * test fills beforehand. Commands append a line of text to one list, so that list also shows the
 * order of the calls. HTML for the hall pane goes to a list of its own, and texts put to the query
 * boxes are collected by a separate recorder. No command changes the group; a test applies the
 * matching reply itself.
 */
#pragma once

// The main window as the group page and the group dialog see it: a filled
// group, a directory and pending applications; what they send is kept as
// text.

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/groups/CDlgZKUsGrpInfoOpe2.h"
#include "client/groups/CFrameUsGrp.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"

#include <QPainter>

#include <set>

namespace groupstest {

// Level comes before game and both are qint32, so swapped arguments still compile. Fields not set
// here keep the defaults of KXUsGrp_GUnit.
inline KXUsGrp_GUnit branch(qint32 id, const QString& name, qint32 level, qint32 game = 0, const QString& mng = {}) {
    KXUsGrp_GUnit u;
    u.gunit_id = id;
    u.gunit_name = name;
    u.gunit_level = level;
    u.gunit_chstype = game;
    u.gunit_mngusid = mng;
    return u;
}

class AnsweringBoxes final : public TKXQueryBoxes {
public:
    // Answers 1 at once whatever is asked, so the caller never waits for a user; of the request
    // only the text is kept.
    int ask(const TKXQueryRequest& request) override {
        shown << request.text;
        return 1;
    }
    QStringList shown;
};

// A numbered picture of one colour.
inline QImage picture(int n, int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    // Steps the hue by 47 degrees and wraps at 360, so neighbouring numbers differ clearly: 7
    // gives 329, 8 gives 16.
    img.fill(QColor::fromHsv((n * 47) % 360, 160, 220));
    QPainter p(&img);
    p.drawText(img.rect(), Qt::AlignCenter, QString::number(n));
    return img;
}

class FakeGroupHost final : public TFrameUsGrpHost, public TDlgZKUsGrpInfoHost, public platform::WindowMessageReceiver {
public:
    FakeGroupHost() {
        self.user_id = "me";
        self.user_nickname = "我自己";
        for (int i = 0; i < 21; ++i) trees << picture(i, 20);
        // Logos count from 100, so the number drawn on a picture tells a logo from a tree image (0
        // to 20).
        for (int i = 0; i < 3; ++i) logos << picture(100 + i, 24);
    }
    TKXGoUserInfo self;
    std::set<QString> online{"me"}, blocked, friends;
    QStringList sent;
    bool sure = true;
    QList<QImage> trees, logos;
    platform::MapLanguageTexts lang;
    // Both callbacks hold this, so the host must stay where it was built. They read self and
    // online at each call, which lets a test change either one later.
    TKXUserGroup group{[this]() -> TKXGoUserInfo& { return self; },
                       [this](const QString& id) { return online.count(id) > 0; }, QStringLiteral("未分组")};
    TKXZKGroupListMng dir;
    TKXZKGroupOpeInfoList apps;

    TKXUserGroup& selfGroup() override { return group; }
    const TKXZKGroupListMng& groupDirectory() const override { return dir; }
    const TKXGoUserInfo& selfUser() const override { return self; }
    QList<QImage> treeImages() const override { return trees; }
    QList<QImage> groupLogos() const override { return logos; }
    bool isUserOnline(const QString& usid) const override { return online.count(usid) > 0; }
    bool isUserBlocked(const QString& usid) const override { return blocked.count(usid) > 0; }
    bool isUserFriend(const QString& usid) const override { return friends.count(usid) > 0; }
    QString onlineNick(const QString&) const override { return {}; }
    bool canInviteToGame(const QString&) const override { return true; }
    bool askSure(const QString& text, int) override {
        sent << "ask " + text;
        return sure;
    }
    void openGroupDialog(int type) override { sent << QStringLiteral("dialog %1").arg(type); }
    void dSnd_GnGrp_UserLeave() override { sent << "2613"; }
    void playApply(const QString& usid) override { sent << "apply " + usid; }
    void dotrs_ReqUserInfo(const QString& usid, qint32 mark) override {
        // The id is appended after arg() has run, so a percent sign in it is never taken for a
        // placeholder. Mark 2 for u1 gives "info 2 u1".
        sent << QStringLiteral("info %1 ").arg(mark) + usid;
    }
    void dotrs_ReqAddUserToSAct(qint32 type, const QString& usid) override {
        sent << QStringLiteral("list %1 ").arg(type) + usid;
    }
    void dotrs_ToWriteMail_UsNick(const QString& nick) override { sent << "mail " + nick; }
    void dts_AppSndVRMny(const QString& usid) override { sent << "money " + usid; }
    void hallGroupPane(const QString& html) override { pane << html; }
    QString chatLine(const QString& usid, const QString& text) const override {
        // Only the message is escaped, the id goes in as it is: "<b>" from u1 becomes "u1:
        // &lt;b&gt;".
        return usid + ": " + text.toHtmlEscaped();
    }
    QString chatLine(const QString& usid, qint32 id) const override { return usid + QStringLiteral(": #%1").arg(id); }
    QString diagramLine(const TKXOrvanSmcDgm& dgm) const override { return "diagram " + dgm.sdgm_id; }
    void toShowStudyDlg(qint32 type, const TKXOrvanSmcDgm& dgm) override {
        sent << QStringLiteral("study %1 ").arg(type) + dgm.sdgm_id;
    }
    TKXZKGroupOpeInfoList& groupApplications() override { return apps; }
    // A fixed time keeps results independent of the clock.
    QString nowDatetime() const override { return QStringLiteral("2026-12-15 03:00:00"); }
    void dSnd_GnGrp_ToAppTkPIn(qint32 gpid, const QString& note) override {
        sent << QStringLiteral("2603 %1 ").arg(gpid) + note;
    }
    void dSnd_GnGrp_ToOpeRecOrJctApp(const QString& usid, bool agree) override {
        sent << "2606 " + usid + (agree ? " 1" : " 0");
    }
    // The host is its own message receiver, and windowMessage drops whatever is posted to it.
    platform::WindowMessageReceiver& ZKMForm() override { return *this; }
    void windowMessage(quint32, qintptr, qintptr) override {}
    QStringList pane;
};

}  // namespace groupstest
