/*
 * Plays the main window's part for a whole broadcast room: Hall is the user directory, PlayHost
 * takes the chat and menu requests, and SocialHost takes the diagrams and room links. Hall owns
 * its users and hands out plain pointers to them, which the tests pass on to the room. Requests
 * that matter to a test become short lines in a log, with one log for each host, while many others
 * do nothing. A test fills in users, permissions and replies first, acts on the room and then
 * compares the logs.
 */
#pragma once

// What the broadcast rooms reach of the main window, for room tests: the
// hall's users, the chat sender with a word filter, the menus' senders
// and the study window, each call kept in a log.

#include "TKXGoBocRoomFrame.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/TKXGoUserInfo.h"
#include "tests/support/RoomFrameHostStub.h"
#include "client/room/TKXPlayRoomHost.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>

namespace bocfakes {

// Language keys answer with their own name, so that tests see which.
class KeyTexts final : public platform::LanguageTexts {
public:
    QString text(const QString& key) const override { return key; }
};

// Keeps the users by id and looks them up again on each call, so a change in the hall shows at the
// next question.
class Hall final : public ::roomtest::FrameHostStub {
public:
    // texts is handed to the Context and must therefore stay declared above webMsgs_.
    Hall()
        : webMsgs_(TKXWebMsgUtil::Context{texts, QStringLiteral("/"), [](const QString& s) { return s; },
                                          [](int) { return QString(); }}) {}

    // A user of the hall (id, nick, level, wins, losses).
    TKXGoUserInfo& add(const QString& id, qint32 level = 10, qint32 wins = 0, qint32 losses = 0) {
        // The nick is made from the id, so "a" becomes "nick-a" and a test can tell which of the
        // two was used. Adding an id again replaces the user and ends the life of the earlier
        // object.
        auto user = std::make_unique<TKXGoUserInfo>();
        user->user_id = id;
        user->user_nickname = QStringLiteral("nick-") + id;
        user->user_level = level;
        user->user_wins = wins;
        user->user_fails = losses;
        user->user_act = 1;
        // Taken before the move, which empties user. The object itself stays where it is on the
        // heap, so the reference holds until the id is removed or added again.
        TKXGoUserInfo& ref = *user;
        users_[id] = std::move(user);
        return ref;
    }
    // Destroys the user, so pointers got earlier from the lookup must not be used afterwards.
    void remove(const QString& id) { users_.erase(id); }
    void setSelf(const QString& id) { self_ = id; }

    const platform::LanguageTexts& langTexts() const override { return texts; }
    const TKXWebMsgUtil& webMsgs() const override { return webMsgs_; }
    // Null until setSelf() has named an id that add() has put in the hall.
    const TKXGoUserInfo* selfUser() const override { return get_UserInfo_InAll(self_); }
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override {
        // An unknown id gives null, which is how a test gets a user the hall does not know, such
        // as "ghost".
        const auto it = users_.find(usid);
        return it == users_.end() ? nullptr : it->second.get();
    }
    void Show_KXFMsgDlg(const QString& text) override { shown << text; }
    QString get_ErrorResultString(qint32 code) const override { return QString::number(code); }
    void dotrs_ReqUserInfo(const QString& usid, bool) override { log << "userinfo " + usid; }
    QObject* messageTarget() override { return &posted; }

    KeyTexts texts;
    QStringList shown, log;
    QObject posted;

private:
    std::map<QString, std::unique_ptr<TKXGoUserInfo>> users_;
    QString self_;
    TKXWebMsgUtil webMsgs_;
};

class PlayHost final : public TKXPlayRoomHost {
public:
    // boxes and clockRef start as null and are dereferenced here and in clock(), so a test whose
    // room asks for them must set them first.
    TKXQueryBoxes& queryBoxes() override { return *boxes; }
    platform::Clock& clock() override { return *clockRef; }
    void set_GmResting(bool) override {}
    bool can_ChatAll() const override { return chatAll; }
    // A ban is kept per room number, apart from chatAll, which stands for chat as a whole.
    bool is_InForbitChatRm(qint32 rmid) const override { return forbidden.contains(rmid); }
    bool show_RoomTips() const override { return false; }
    QStringList room_OpeTips() const override { return {}; }
    QString chat_FontFamily() const override { return fontFamily; }
    void dSnd_GmRmRl_GmRdyCnl(qint32, bool) override {}
    // The word "bad" is filtered.
    bool dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override {
        // A filtered text leaves no line in the log, and the false tells the caller so. The match
        // is on part of a word and minds the case: "badge" is stopped, "Bad" is not.
        if (text.contains(QStringLiteral("bad"))) return false;
        // The text is joined on after arg(), so a percent sign typed by a user stays as it is.
        log << QStringLiteral("chat %1 ").arg(rmid) + text;
        return true;
    }
    QString get_SysTipsWordCivility() const override { return QStringLiteral("<p>civility</p>"); }
    void dts_SdHrtBeatWithGmPlay(qint32, qint32, qint32) override {}
    void dSnd_DisConUserOverTime(qint32) override {}
    void update_FormCaption() override { log << "caption"; }
    void showDlg_Flash(qint32) override {}
    void opt_FullScreen() override { log << "fullscreen"; }
    // Stands for a choice already made; it stays empty until the test sets one.
    QString pick_ChatFace(QWidget*) override { return face; }
    void popup_PreChatMsg(qint32 rmid, QPoint) override { log << QStringLiteral("prechat %1").arg(rmid); }
    void dotrs_AppComInRoom(qint32 rmid) override { log << QStringLiteral("enter %1").arg(rmid); }
    bool is_UserBlocked(const QString& usid) const override { return blocked.contains(usid); }
    bool is_UserFriend(const QString& usid) const override { return friends.contains(usid); }
    void dotrs_GMApply(const QString& usid) override { log << "apply " + usid; }
    qint32 programGameType() const override { return programGame; }
    qint32 programGame = 0;
    QString get_GMApplyWebStr(const QString&) const override { return {}; }
    void do_ReceiveUsCmd(const QString&, const QString&) override {}
    void dotrs_ReqAddUserToSAct(qint32 list, const QString& usid) override {
        log << QStringLiteral("list %1 ").arg(list) + usid;
    }
    void dotrs_ShowReqSdMsgDlg(const QString& usid) override { log << "sendmsg " + usid; }
    void dts_AppSndVRMny(const QString& usid) override { log << "money " + usid; }
    // The room number is left out of this line and the next two, so a test can check the user but
    // not the room.
    void dotrs_UserReqTickOffRm(qint32, const QString& usid) override { log << "tickoff " + usid; }
    void dotrs_UserReqForbidMsg(qint32, const QString& usid) override { log << "forbid " + usid; }
    void dotrs_UserReqPermitMsg(qint32, const QString& usid) override { log << "permit " + usid; }
    void dotrs_UserReqForbidMsgPtFormByMng(const QString&) override {}
    void dotrs_UserReqTickOffRmByMng(qint32, const QString&) override {}
    void dotrs_UserReqTickOffPtFormByMng(const QString&) override {}
    void dotrs_USCallNTMNG(qint32 rmid, qint32 kind) override {
        log << QStringLiteral("callmng %1 %2").arg(rmid).arg(kind);
    }
    void dotrs_NTMngJdgGMLoss(qint32, qint32) override {}

    // Borrowed, not owned: the test keeps both objects alive for as long as the host is used.
    TKXQueryBoxes* boxes = nullptr;
    platform::Clock* clockRef = nullptr;
    bool chatAll = true;
    QList<qint32> forbidden;
    QString fontFamily = QStringLiteral("Noto Sans CJK SC");
    QString face;
    QStringList blocked, friends, log;
};

class SocialHost final : public TKXGoBocSocialHost {
public:
    void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) override {
        // Room, permission flag and diagram id, for example "dgm 301 1 d2".
        log << QStringLiteral("dgm %1 %2 ").arg(rmid).arg(candgm) + dgm.sdgm_id;
    }
    void dotrs_AppComInRoom(qint32 rmid) override { log << QStringLiteral("enter %1").arg(rmid); }
    QStringList log;
};

}  // namespace bocfakes
