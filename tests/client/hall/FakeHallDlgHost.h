/*
 * Lets a hall dialog run in a test with no main window or server behind it. The dialog's requests
 * end up as strings in FakeHost::calls, in the order they were made, while its lookups are
 * answered from public fields that a test can change beforehand. FakeHost builds its resource set
 * on NoResourceHost and puts plain coloured pictures into it. KeyTexts and ScriptedBoxes cover the
 * wording and the questions. An id the fields do not know gives null or an empty name, so a
 * dialog's handling of a miss can be tested too.
 */
#pragma once

#include "CKXGoResourceMIX.h"
#include "CKXLangUrlDic.h"
#include "CKXUserGroup.h"
#include "ControlsTestSupport.h"
#include "TKXGoServerListDic.h"
#include "TKXGoUserInfo.h"
#include "TKXHallDlgHost.h"
#include "TKXQueryBoxes.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"

#include <QHash>
#include <QStringList>

// Fakes of what the hall's dialogs reach: texts, boxes, resources and the
// main window.
namespace halltest {

// Texts are their keys, except the few given, so a test sees which text was chosen.
class KeyTexts final : public platform::LanguageTexts {
public:
    // Key to the text shown for it. A key without an entry comes back as itself, so "CAP_OK" reads
    // "CAP_OK" until a test overrides it.
    QHash<QString, QString> overrides;
    QString text(const QString& key) const override { return overrides.value(key, key); }
};

class ScriptedBoxes final : public TKXQueryBoxes {
public:
    QStringList asked;
    // Answers at once, so no box waits for a click and blocks the test; the question's text can be
    // checked later in asked.
    int ask(const TKXQueryRequest& r) override {
        asked << r.text;
        return 1;
    }
};

class NoResourceHost final : public TKXGoResourceHost {
public:
    explicit NoResourceHost(QString folder) : folder_(std::move(folder)) {}
    QString programFolder() const override { return folder_; }
    bool launchFlag() const override { return false; }
    int gameType() const override { return 0; }
    void resetSkinIndex() override {}
    void setSkinDrawStyle(bool) override {}
    // Nothing stored: the first board and stones.
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {}; }

private:
    QString folder_;
};

// Records every request as "name|arg|arg...".
class FakeHost final : public TKXHallDlgHost, public platform::WindowMessageReceiver {
public:
    explicit FakeHost(const QString& folder) : resHost(folder), res(resHost), urls(QByteArray()) {
        self.user_id = QStringLiteral("me.7");
        self.user_nickname = QStringLiteral("Myself");
        // Each picture gets its own colour, so comparing images tells which one a dialog took.
        res.Invate_Go = controlstest::solidImage(48, 48, QColor(0, 160, 0));
        res.Invate_PD = controlstest::solidImage(48, 48, QColor(160, 0, 160));
        res.uscrimg_win = controlstest::solidImage(24, 24, QColor(255, 0, 0));
        res.uscrimg_fail = controlstest::solidImage(24, 24, QColor(0, 0, 255));
        res.uscrimg_stdoff = controlstest::solidImage(24, 24, QColor(0, 255, 0));
        res.ListBmp_UsGrpLogo = {controlstest::solidImage(24, 24, Qt::yellow)};
        urls.NTURL_NTBCGO = QStringLiteral("http://boc.example/go");
        // A label that interprets markup would drop these tags, while one showing plain text keeps
        // the whole string.
        group.zkgrp_name = QStringLiteral("<b>Stones</b>");
        group.zkgrp_imgidx = 1;
        // The hues lie 18 degrees apart, from 0 to 342, so no two icons look alike.
        for (int i = 0; i < 20; ++i) icons << controlstest::solidImage(16, 16, QColor::fromHsv(i * 18, 200, 200));
        server.Server_ID = QStringLiteral("1500");
        server.Server_Name = QStringLiteral("Go one");
    }

    QStringList calls;
    TKXGoUserInfo self;
    qint32 gameType = 0;
    bool recMsg = true;
    // Must stay declared above res: members are constructed in declaration order, and res is built
    // from this object.
    NoResourceHost resHost;
    TKXGoResourceMIX res;
    TKXLangUrlDic urls;
    QList<QImage> icons;
    KXUsGrp_GrpInfo group;
    TKXGoServerInfo server;
    // Looked up by user id. The pointers are not owned, so whoever inserts a user keeps it alive
    // while the host is in use.
    QHash<QString, TKXGoUserInfo*> online, blocked, friends;

    // Arguments are joined without escaping: dSnd_MngSysMsg(true, false, 5, "hi") is stored as
    // "dSnd_MngSysMsg|1|0|5|hi". A bar inside a text looks like a separator.
    void record(const QString& name, const QStringList& args) { calls << (QStringList{name} + args).join(u'|'); }
    static QString b(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

    // The interface is const but hands out a changeable user, hence the cast; what a dialog writes
    // lands in self.
    TKXGoUserInfo* USER_INFO() const override { return const_cast<TKXGoUserInfo*>(&self); }
    qint32 PT_GM_TYPE() const override { return gameType; }
    QString get_GroupName(qint32 grpid) const override { return grpid == 420 ? group.zkgrp_name : QString(); }
    const KXUsGrp_GrpInfo* get_OneGroupClrInfo(qint32 grpid) const override { return grpid == 420 ? &group : nullptr; }
    const TKXGoServerInfo* get_OneServerInfo(const QString& id) const override {
        return id == server.Server_ID ? &server : nullptr;
    }
    bool MngFnc_Set_IsRecMsg() const override { return recMsg; }
    void set_MngFnc_Set_IsRecMsg(bool v) override { recMsg = v; }
    const TKXGoResourceMIX& RES_MIX() const override { return res; }
    const TKXLangUrlDic& URL_DIC() const override { return urls; }
    const QList<QImage>& IMGLIST_ICONS() const override { return icons; }
    // The host is its own main window, so window messages join the same list as the requests and
    // their relative order can be checked.
    platform::WindowMessageReceiver& ZKMForm() override { return *this; }
    void windowMessage(quint32 msg, qintptr w, qintptr l) override {
        record(QStringLiteral("msg"), {QString::number(msg), QString::number(w), QString::number(l)});
    }
    void Show_KXFMsgDlg(const QString& s) override { record(QStringLiteral("Show_KXFMsgDlg"), {s}); }
    void dotrs_ReqUserInfo(const QString& usid, qint32 ope, bool byid) override {
        record(QStringLiteral("dotrs_ReqUserInfo"), {usid, QString::number(ope), b(byid)});
    }
    void dotrs_AppComInRoom(qint32 rmid) override {
        record(QStringLiteral("dotrs_AppComInRoom"), {QString::number(rmid)});
    }
    void dotrs_ReqUserSGFListSingle(const QString& u, const QString& n, qint32 p) override {
        record(QStringLiteral("dotrs_ReqUserSGFListSingle"), {u, n, QString::number(p)});
    }
    void dotrs_ReqAddUserToSAct(qint32 kind, const QString& u) override {
        record(QStringLiteral("dotrs_ReqAddUserToSAct"), {QString::number(kind), u});
    }
    void dts_CChsAppUserQPList(const QString& u, const QString& n, qint32 p) override {
        record(QStringLiteral("dts_CChsAppUserQPList"), {u, n, QString::number(p)});
    }
    void dts_IChsAppUserQPList(const QString& u, const QString& n, qint32 p) override {
        record(QStringLiteral("dts_IChsAppUserQPList"), {u, n, QString::number(p)});
    }
    void dSnd_QPALL_UsQpList(const QString& u, qint32 g, qint32 p) override {
        record(QStringLiteral("dSnd_QPALL_UsQpList"), {u, QString::number(g), QString::number(p)});
    }
    void dSnd_MngSysMsg(bool hall, bool link, qint32 rmid, const QString& msg) override {
        record(QStringLiteral("dSnd_MngSysMsg"), {b(hall), b(link), QString::number(rmid), msg});
    }
    void dSnd_MngFbtUsMsg(const QString& u, qint32 t, bool on) override {
        record(QStringLiteral("dSnd_MngFbtUsMsg"), {u, QString::number(t), b(on)});
    }
    void dSnd_MngTickOffUsPtFm(const QString& u, qint32 t, bool on) override {
        record(QStringLiteral("dSnd_MngTickOffUsPtFm"), {u, QString::number(t), b(on)});
    }
    // QHash::value gives a null pointer for an unknown id. The three tables are separate, so an
    // online user is neither blocked nor a friend unless also entered there.
    TKXGoUserInfo* get_UserInfo_InAll(const QString& u) const override { return online.value(u); }
    TKXGoUserInfo* get_UserInfo_InPS(const QString& u) const override { return blocked.value(u); }
    TKXGoUserInfo* get_UserInfo_InFD(const QString& u) const override { return friends.value(u); }
};

}  // namespace halltest
