/*
 * Bytes read from the socket pass through queue to opt_netcommand, which records the operation and
 * hands the message to root, where the chess messages are registered with bean. The handler and
 * the rooms call back into RoomClient for users, rooms and decisions, and what is sent through it
 * as a NetSender leaves by net_SendMsg. Questions get a fixed value or an answer from
 * AnsweringBoxes without waiting for a person, so a test needs just a running event loop and a
 * clock it advances. Users and conditions belong before the steps that look them up: addUser, then
 * logIn, then the application for a game.
 */
#pragma once

// One international chess player as the test peer's relay meets it: a real
// socket, the transaction root with the chess message classes, the chess
// handler, and the real play room the handler opens, inside a window. The
// main window's part (hall users, dialogs, boxes, senders) is played by this
// class, which records what it is asked and answers the boxes at once.

#include "tests/support/RoomFrameHostStub.h"
#include "IChessViewSupport.h"

#include "ControlsTestSupport.h"
#include "TestSupport.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/TKXUiContext.h"
#include "client/ichess/CDialogPawnChange.h"
#include "client/ichess/room/CFrameICHSPlayRoom.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/ReceiveQueue.h"
#include "client/net/TKXGONETUtils.h"
#include "client/protocol/IChsPlayMessages.h"
#include "platform/Clock.h"

#include <QHash>
#include <QTcpSocket>
#include <QTest>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace ichess::roomtest {

// Answers every box at once: yes, unless the box's text has an answer of its own.
class AnsweringBoxes final : public TKXQueryBoxes {
public:
    // Each call appends one entry to asked, titles and buttons, so the same index in all three
    // describes one box. A test can find a text in asked and read its captions at that position in
    // buttons.
    int ask(const TKXQueryRequest& request) override {
        asked << request.text;
        titles << request.title;
        buttons << request.okCaption + u'/' + request.cancelCaption;
        // The pointer is null for a box that offers no such tick, so it is checked before the
        // write.
        if (request.notRemind) *request.notRemind = tickNotRemind;
        return answers.value(request.text, 1);
    }
    QStringList asked, titles;
    QStringList buttons;  // "ok/cancel" captions; empty ones are the box's own
    // Keyed by the exact box text. An entry stays in force until it is removed, after which the
    // same question gets 1 again.
    QHash<QString, int> answers;
    bool tickNotRemind = false;  // "do not remind me" is ticked where offered
};

// The program's own language list, so that pictures show the real texts.
inline void loadLanguageList(platform::MapLanguageTexts& lang) {
    // The path starts from the source directory, so the result does not depend on the directory
    // the test is run from.
    const QByteArray bytes =
        testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"));
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        // Skips lines without '=' (index -1) and lines with an empty key (index 0).
        if (eq <= 0) continue;
        const QString key = QString::fromUtf8(line.left(eq)).toUpper();
        // The first non-empty text for a key wins, whether it was there before the load or came
        // from an earlier line. The split is at the first '=', so "msg_a=x=y" gives MSG_A the text
        // "x=y"; trimmed() also drops a carriage return left by the split on '\n'.
        if (lang.text(key).isEmpty()) lang.set(key, QString::fromUtf8(line.mid(eq + 1)).trimmed());
    }
}

// Implements all the host interfaces in one object, so the handler and the rooms see the same
// users, flags and settings. Methods with empty bodies or constant results stand for parts of the
// main window that have no state here.
class RoomClient final : public NetSender,
                         public ReceiveQueueClient,
                         public TransActionHost,
                         public TKXGameApplyTarget,
                         public TKXIChsHandlerHost,
                         public ::roomtest::FrameHostStub,
                         public TKXPlayRoomHost,
                         public TKXIChsRoomServices {
public:
    RoomClient(const QString& userId, platform::ManualClock& clock, const QString& recordsFolder)
        : id(userId),
          clock_(clock),
          records_(recordsFolder),
          ctx_(controlstest::makeContext(env.lang)),
          webMsgs_(TKXWebMsgUtil::Context{env.lang, QStringLiteral("/"), [](const QString& s) { return s; },
                                          [](int) { return QString(); }}),
          dialogAsker_(ctx_, env.mix) {
        loadLanguageList(env.lang);
        registerIChsHallMessages(root, bean);
        bean.setHost(this);
        // readAll() may return part of a message or several at once, so the bytes go to queue and
        // not straight to opt_netcommand.
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { queue.trs_NetReceive(socket.readAll()); });
        window.resize(1000, 700);
        // The window owns this layout. It must exist before the first room opens, because
        // openPlayRoom adds to window.layout() without a null check.
        new QVBoxLayout(&window);
    }
    // Detaches the handler while this object is still whole; the members are destroyed after this
    // body has run.
    ~RoomClient() override { bean.setHost(nullptr); }

    // A user of the hall (both players know each other).
    void addUser(const QString& userId, const QString& nick, qint32 level) {
        // Adding an id again replaces the entry and destroys the old object, so pointers from
        // get_UserInfo_InAll end with it.
        auto u = std::make_unique<TKXGoUserInfo>();
        u->user_id = userId;
        u->user_nickname = nick;
        u->us_ichs_level = level;
        users[userId] = std::move(u);
    }

    // Returns false if connecting or the reply takes more than five seconds. qWaitFor keeps the
    // event loop running, which lets readyRead deliver the reply that sets loggedIn. That flag is
    // not cleared again, so a player who returns after a lost connection needs a new RoomClient.
    bool logIn(quint16 port) {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket.waitForConnected(5000)) return false;
        net::sendBody(*this, NetSocket::Normal, 1,
                      net::SequenceBuilder().string(id).string("key").boolean(false).build(), 0);
        return QTest::qWaitFor([&] { return loggedIn; }, 5000);
    }

    TFrameICHSPlayRoom* room(qint32 roomid) const {
        const auto it = rooms.find(roomid);
        return it == rooms.end() ? nullptr : it->second.get();
    }

    // ---- NetSender, ReceiveQueueClient, TransActionHost
    bool net_SendMsg(NetSocket, const QByteArray& bytes) override {
        // True needs both the whole packet taken into the socket's buffer and a flush that wrote
        // something; a partial write counts as failure.
        return socket.write(bytes) == bytes.size() && socket.flush();
    }
    void opt_netcommand(const TKXGONETSERMessage& message) override {
        const qint32 op = message.get_Head_Operation();
        received << op;
        // Set before root handles the message, and on the operation number alone: the body of the
        // reply is not examined here.
        if (op == 1) loggedIn = true;
        root.do_ReceiveTrs(message);
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void opt_Error(qint32 msghead, qint32 errorcode) override {
        // Stored as "head:code", so head 5 with code 2 reads "5:2".
        errors << QStringLiteral("%1:%2").arg(msghead).arg(errorcode);
    }
    void KXGlobExceptionHandler(const std::exception& error, qint32) override {
        errors << QString::fromLatin1(error.what());
    }

    // ---- hall and main window (shared by the interfaces)
    bool user_IsInPS(const QString&) const override { return false; }
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override {
        const auto it = users.find(usid);
        return it == users.end() ? nullptr : it->second.get();
    }
    void do_ReceiveUsCmd(const QString& userid, const QString& cmd) override { log << "cmd " + userid + ' ' + cmd; }
    void Show_KXFMsgDlg(const QString& text) override { shown << text; }
    QString get_GMApplyWebStr(const TKXGoUserInfo&) const override { return {}; }
    QString get_GMApplyWebStr(const QString&) const override { return {}; }
    void add_HallInfo(const QString& html, bool) override { hall << html; }

    // ---- TKXIChsHandlerHost
    int tabCount() const override { return 2 + int(rooms.size()); }
    // Rooms take the tabs from 2 upward in order of room number, not of opening. With rooms 100
    // and 200 open, tab 2 is room 100, tab 3 is room 200, and tabs 0, 1 and 4 give null. The start
    // value must match the 2 in tabCount.
    TKXIChsPlayRoomTarget* playRoomOnTab(int index) const override {
        int i = 2;
        for (const auto& [number, r] : rooms)
            if (i++ == index) return r.get();
        return nullptr;
    }
    ichess::TFmICZKCntGmRmTarget* contestRoomOnTab(int) const override { return nullptr; }
    TKXIChsPlayRoomTarget* get_RoomFrame(qint32 roomid) const override { return room(roomid); }
    TKXIChsPlayRoomTarget* openPlayRoom(qint32 roomid) override {
        // A second request for an open room returns the same frame, so its game and board are
        // kept.
        if (TFrameICHSPlayRoom* open = room(roomid)) return open;
        auto r = std::make_unique<TFrameICHSPlayRoom>(*this, *this, *this, &window);
        r->set_RoomNum(roomid);
        window.layout()->addWidget(r.get());
        window.show();
        // Taken before the move, which leaves r empty.
        TFrameICHSPlayRoom* raw = r.get();
        rooms[roomid] = std::move(r);
        return raw;
    }
    bool can_OpenNewRoom() override { return true; }
    void dts_SndExtRmMsg(qint32 roomid) override { log << QStringLiteral("leave %1").arg(roomid); }
    QString localUserId() const override { return id; }
    bool isMainWindowVisible() const override { return true; }
    // Hands out a reference, so the caller can change the flag as well as read it. The resting
    // flag below can also be changed through set_GmResting.
    bool& USIs_GmApping() override { return apping_; }
    bool& USIs_GmRsting() override { return resting_; }
    bool UsIs_GmPlying() const override { return playing_; }
    bool invitationsOn() const override { return true; }
    // A constant in place of chance keeps every run the same.
    qint32 get_RandomInt(qint32) override { return 0; }
    void auto_AppGmStop() override {}
    void auto_AppGmContinue() override {}
    void dts_NmGmRdyOrCnl(qint32, bool, bool) override {}
    void do_CnlDBScrCnt_IC() override {}
    void do_SendUsCmd(const QString&, const QString&) override {}
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32) const override {
        return userid + ": " + msg;
    }
    int showInvitation(const QString&, const QString&) override { return 1; }
    qint32 chooseGameKind(const QString&, qint32) override { return 2; }
    int showConsultDlg(bool, const ichess::TKXIChsGameRuleInfo* rule, qint32, const TKXGoUserInfo*,
                       const TKXGoUserInfo*, const TKXGoUserInfo*, ichess::TKXIChsGameRuleInfo& outRule) override {
        // A client with its own conditions (time_base above 0) proposes them; one without accepts
        // the rule it is shown. With white at 600 and black's time_base at 0, white sends its own
        // rule and black agrees to it. A null rule falls back to conditions even when time_base is
        // 0.
        outRule.set_Rule(conditions.time_base > 0 || !rule ? &conditions : rule);
        ++consultShown;
        return 1;
    }
    int askQuestion(const QString& caption, const QString&) override {
        asked << caption;
        return 1;
    }

    // ---- TKXGoFrameHost
    const platform::LanguageTexts& langTexts() const override { return env.lang; }
    const TKXWebMsgUtil& webMsgs() const override { return webMsgs_; }
    // Null until addUser has been called with this client's own id.
    const TKXGoUserInfo* selfUser() const override { return get_UserInfo_InAll(id); }
    QString get_ErrorResultString(qint32 code) const override { return QString::number(code); }
    QObject* messageTarget() override { return nullptr; }

    // ---- TKXPlayRoomHost
    TKXQueryBoxes& queryBoxes() override { return boxes; }
    platform::Clock& clock() override { return clock_; }
    void set_GmResting(bool resting) override { resting_ = resting; }
    bool can_ChatAll() const override { return true; }
    bool is_InForbitChatRm(qint32) const override { return false; }
    bool show_RoomTips() const override { return false; }
    QStringList room_OpeTips() const override { return {}; }
    QString chat_FontFamily() const override { return {}; }
    void dSnd_GmRmRl_GmRdyCnl(qint32 rmid, bool isready) override {
        log << QStringLiteral("ready %1 %2").arg(rmid).arg(isready ? 1 : 0);
    }
    bool dotrs_SendChatTxtMsg(qint32, const QString&) override { return true; }
    QString get_SysTipsWordCivility() const override { return {}; }
    // The log keeps the room and the second number and drops the third, so "heartbeat 100 60" is
    // room 100 with base 60.
    void dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 base, qint32) override {
        log << QStringLiteral("heartbeat %1 %2").arg(rmid).arg(base);
    }
    void dSnd_DisConUserOverTime(qint32) override {}
    void update_FormCaption() override {}
    void showDlg_Flash(qint32 flashid) override { flashes << flashid; }
    void opt_FullScreen() override {}
    QString pick_ChatFace(QWidget*) override { return {}; }
    void popup_PreChatMsg(qint32, QPoint) override {}
    void dotrs_AppComInRoom(qint32) override {}
    bool is_UserBlocked(const QString&) const override { return false; }
    bool is_UserFriend(const QString&) const override { return false; }
    // An application made from inside a room takes the same route as a test's direct call on bean.
    void dotrs_GMApply(const QString& usid) override { bean.dotrs_IChsGMApply(usid); }
    qint32 programGameType() const override { return 2; }
    void dotrs_ReqAddUserToSAct(qint32, const QString&) override {}
    void dotrs_ShowReqSdMsgDlg(const QString&) override {}
    void dts_AppSndVRMny(const QString&) override {}
    void dotrs_UserReqTickOffRm(qint32, const QString&) override {}
    void dotrs_UserReqForbidMsg(qint32, const QString&) override {}
    void dotrs_UserReqPermitMsg(qint32, const QString&) override {}
    void dotrs_UserReqForbidMsgPtFormByMng(const QString&) override {}
    void dotrs_UserReqTickOffRmByMng(qint32, const QString&) override {}
    void dotrs_UserReqTickOffPtFormByMng(const QString&) override {}
    void dotrs_USCallNTMNG(qint32, qint32) override {}
    void dotrs_NTMngJdgGMLoss(qint32, qint32) override {}

    // ---- TKXIChsRoomServices
    const TKXGoResourceMIX& resourceMix() override { return env.mix; }
    ichess::TKXICBoardServices boardServices() override {
        // The board gets env.boxes while the room asks through boxes, so questions the board puts
        // to its own boxes do not show up in boxes.asked.
        return ichess::TKXICBoardServices{env.sound, env.settings, env.lang, env.boxes, dialogAsker_};
    }
    TKXGONETTransActionRoot& trsRoot() override { return root; }
    TKXIChsTrsBean& handler() override { return bean; }
    QString recordFolder() const override { return records_; }
    QString recordPlace() const override { return QStringLiteral("弈林棋苑"); }
    // Read from env.settings at each call, so a test can switch it in the middle of a game.
    bool secondCuesSilenced() const override { return env.settings.INFO_CLOSESNDSD; }
    qint32 choose_GameKind(const TKXGoUserInfo&) override { return 2; }
    bool ruleNotesInBox() const override { return env.settings.INFO_SYS_CGRuNtDlg_IC; }
    void set_RuleNotesInBox(bool inbox) override { env.settings.INFO_SYS_CGRuNtDlg_IC = inbox; }
    void toShowStudyDlg_IC(const ichess::TKXICQiPu& record, qint32 roomid, bool, qint32 qpnum, qint32) override {
        // The last number is the count of moves in the record: "study 100 1 4" is room 100, number
        // 1, four moves.
        log << QStringLiteral("study %1 %2 %3").arg(roomid).arg(qpnum).arg(record.stone_id.size());
    }
    void toShowStudyDlgDgm_IC(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool) override {
        log << QStringLiteral("diagram %1 %2").arg(roomid).arg(dgm.sdgm_id);
    }
    ichess::TDlgIChsQPStudy* studyWindowOf(qint32, qint32) override { return nullptr; }

    QString id;
    // Declared ahead of bean, ctx_, webMsgs_ and dialogAsker_, which are built from its parts.
    // Members are constructed in the order of declaration, so moving it below them would hand them
    // an object not yet built.
    view::ChessBoardEnv env;
    ichess::TKXIChsGameRuleInfo conditions;
    std::map<QString, std::unique_ptr<TKXGoUserInfo>> users;
    QWidget window;
    // Must stay below window. Each room is a child widget of window but is owned by this map;
    // members are destroyed in reverse order, so the rooms go first and leave their parent. The
    // other way round, window would delete them and the map would delete them again.
    std::map<qint32, std::unique_ptr<TFrameICHSPlayRoom>> rooms;
    AnsweringBoxes boxes;
    // Picks the TransActionHost base out of the many this class has, for the initializer of root.
    TransActionHost& rootHost() { return *this; }
    TKXGONETTransActionRoot root{rootHost()};
    TKXIChsTrsBean bean{root, *this, *this, env.lang};
    QTcpSocket socket;
    ReceiveQueue queue{*this};
    bool loggedIn = false;
    int consultShown = 0;
    // Operation numbers in order of arrival, noted before they are handled, so a message that is
    // later refused is listed too.
    QList<qint32> received;
    QList<qint32> flashes;
    QStringList errors, shown, hall, asked, log;

private:
    // Held by reference and must outlive the client. Clients given the same clock share its time,
    // so one advance moves both players' clocks.
    platform::ManualClock& clock_;
    QString records_;
    TKXUiContext ctx_;
    TKXWebMsgUtil webMsgs_;
    // Built from ctx_, so it has to stay below it.
    ichess::TKXICPromotionDialogAsker dialogAsker_;
    bool apping_ = false;
    bool resting_ = false;
    bool playing_ = false;
};

}  // namespace ichess::roomtest
