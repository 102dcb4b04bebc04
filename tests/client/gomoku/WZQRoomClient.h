/*
 * Lets a test play gomoku through the real network and room code without the main window. Bytes
 * from the socket go through the receive queue to opt_netcommand(), on to the transaction root and
 * the bean, which calls back into Client to open or find the room. What the room and bean send
 * leaves through net_SendMsg(). A test builds the shared online list and clock first, logs its
 * clients in, waits for the room and then reads the recorded calls.
 */
#pragma once

// A gomoku client for the test peer's relay mode: a real socket, the
// transaction root with the gomoku messages, the gomoku handler and the
// gomoku room it opens, with the main window's services played by the
// client itself (a shared online list, boxes that answer at once, a manual
// clock, recorded sounds and sent general messages).

#include "tests/support/RoomFrameHostStub.h"
#include "WZQViewTestSupport.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/gomoku/CFmWZQNmGmRm.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/BodyReader.h"
#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/ReceiveQueue.h"
#include "client/net/TKXGONETUtils.h"
#include "client/gomoku/protocol/CKXWZQTrsBean.h"
#include "platform/Clock.h"

#include "TestSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTcpSocket>
#include <QTest>

#include <deque>
#include <map>
#include <memory>

namespace wzqroom {

// The program's own language list, so that pictures show the real texts.
class ListTexts final : public platform::LanguageTexts {
public:
    // Reads lines of the form KEY=value. The first = splits, so A=b=c gives the value b=c. Lines
    // without a key are skipped and the first of duplicate keys wins. Keys are stored in upper
    // case, as text() looks them up, and trimming also removes a carriage return at the line's
    // end.
    ListTexts() {
        const QByteArray bytes = testsupport::readFile(testsupport::sourceDir() +
                                                       QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"));
        for (const QByteArray& line : bytes.split('\n')) {
            const qsizetype eq = line.indexOf('=');
            const QString key = QString::fromUtf8(line.left(eq)).toUpper();
            if (eq > 0 && !texts_.contains(key)) texts_.insert(key, QString::fromUtf8(line.mid(eq + 1)).trimmed());
        }
    }
    // A missing key gives an empty string and no error; logHas() guards against that.
    QString text(const QString& key) const override { return texts_.value(key.toUpper()); }

private:
    QHash<QString, QString> texts_;
};

// The hall's online users, shared by the clients of a test. The relay
// knows users by id only, so a nickname is the id.
class OnlineList {
public:
    // The list owns the user. Adding an id again replaces the object, so pointers from an earlier
    // find() dangle.
    void add(const QString& id, qint32 level = 5) {
        auto u = std::make_unique<TKXGoUserInfo>();
        u->user_id = id;
        u->user_nickname = id;
        u->us_wzq_level = level;
        users[id] = std::move(u);
    }
    void remove(const QString& id) { users.erase(id); }
    // Null means the user is not online. The pointer stays valid until the id is removed or added
    // again.
    const TKXGoUserInfo* find(const QString& id) const {
        const auto it = users.find(id);
        return it == users.end() ? nullptr : it->second.get();
    }
    std::map<QString, std::unique_ptr<TKXGoUserInfo>> users;
};

// Boxes answered at once from a queue of answers (OK when it is empty).
class AnsweringBoxes final : public TKXQueryBoxes {
public:
    // Each call notes the question and uses up the oldest queued answer, so answers must be queued
    // in the order in which the boxes will appear.
    int ask(const TKXQueryRequest& request) override {
        asked << request.text;
        if (answers.empty()) return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QStringList asked;
    std::deque<int> answers;
};

constexpr qint32 kDisconnectNotice = 1200;

// One running program. The room, the bean and the network code each get this object in the role
// they need, so one place sees what they ask for. It holds at most one room, and a test sets the
// answers in the public fields before the step that uses them.
class Client final : public NetSender,
                     public ReceiveQueueClient,
                     public TransActionHost,
                     public TKXGameApplyTarget,
                     public TKXWZQHandlerHost,
                     public ::roomtest::FrameHostStub,
                     public TKXPlayRoomHost,
                     public TKXWZQRoomHost {
public:
    // The online list and the clock are kept by reference and must outlive the client. Messages
    // are registered and the host is set before the socket connects, so that no frame can reach a
    // bean without a host.
    Client(const QString& userId, OnlineList& online, platform::ManualClock& clock)
        : id(userId),
          mix(resources),
          online_(online),
          clock_(clock),
          webMsgs_(TKXWebMsgUtil::Context{lang, QStringLiteral("/"), [](const QString& s) { return s; },
                                          [](int) { return QString(); }}) {
        wzqview::useGeneratedSkin(mix);
        mix.now_board3d_wzq = 45;
        registerWZQHallMessages(root, bean);
        bean.setHost(this);
        // TCP keeps no message borders, so the raw bytes go to the queue, which hands on messages
        // through opt_netcommand().
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            const QByteArray bytes = socket.readAll();
            queue.trs_NetReceive(bytes.constData(), bytes.size());
        });
        window.resize(1000, 700);
    }
    // The room goes first because it was built on this host and works with the bean; left to
    // member destruction it would outlive the bean and the socket, which are declared after it.
    // Then the bean lets go of the host.
    ~Client() override {
        room.reset();
        bean.setHost(nullptr);
    }

    // Connects to the relay and logs in with the own id.
    bool logIn(quint16 port) {
        // Cleared so that a second log-in waits for a new reply and does not pass on the old one.
        loggedIn = false;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket.waitForConnected(5000)) return false;
        net::sendBody(*this, NetSocket::Normal, 1,
                      net::SequenceBuilder().string(id).string("key").boolean(false).build(), 0);
        // Waiting runs the event loop, without which readyRead would not deliver the reply that
        // sets the flag.
        return QTest::qWaitFor([&] { return loggedIn; }, 5000);
    }
    // The program goes away: its room closes with the connection.
    void drop() {
        // abort() closes at once and discards unsent data. The user stays in the online list until
        // the test or hall_UserDelete() removes it.
        room.reset();
        socket.abort();
    }
    // Sends a raw frame, as a hostile or broken client would.
    bool sendRaw(qint32 op, SerObjectPtr body) {
        return net::sendBody(*this, NetSocket::Normal, op, std::move(body), 0);
    }
    bool waitRoom() {
        return QTest::qWaitFor([&] { return room != nullptr; }, 5000);
    }
    // Usable only while a room is open: call waitRoom() first and do not keep the reference across
    // drop().
    TFmWZQNmGmRm& gm() { return *room; }
    // The game log holds a text.
    bool logHas(const QString& text) const {
        // An empty text is refused because contains() is true for it; a key missing from the
        // language list would otherwise count as found.
        return room && !text.isEmpty() && room->Memo_ResultInfo->toPlainText().contains(text);
    }
    QString t(const char* key) const { return lang.text(QLatin1String(key)); }

    // ---- NetSender, ReceiveQueueClient, TransActionHost
    bool net_SendMsg(NetSocket, const QByteArray& bytes) override {
        return socket.state() == QAbstractSocket::ConnectedState && socket.write(bytes) == bytes.size() &&
               socket.flush();
    }
    void opt_netcommand(const TKXGONETSERMessage& message) override {
        ops << message.get_Head_Operation();
        if (message.get_Head_Operation() == 1 && message.get_Msg_Type() == 0) {
            loggedIn = true;
            return;
        }
        if (message.get_Head_Operation() == kDisconnectNotice && message.get_Msg_Type() == 0) {
            // The main window passes a gomoku room's disconnect notice to the handler.
            BodyReader r(message);
            // The fields are read in order and ok() is asked once after the last, so a body that
            // does not fit is dropped as a whole.
            const qint32 rmid = r.integer(0);
            const QString usid = r.string(1);
            const QString nick = r.string(2);
            if (r.ok()) bean.dRec_WZQGm_NDisConnect(rmid, usid, nick);
            return;
        }
        root.do_ReceiveTrs(message);
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void opt_Error(qint32, qint32) override {}
    void KXGlobExceptionHandler(const std::exception& error, qint32) override { errors << error.what(); }

    // ---- TKXGameApplyTarget
    bool user_IsInPS(const QString&) const override { return false; }
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override { return online_.find(usid); }
    void do_ReceiveUsCmd(const QString&, const QString&) override {}
    void Show_KXFMsgDlg(const QString& showstr) override { shown << showstr; }
    QString get_GMApplyWebStr(const TKXGoUserInfo&) const override { return {}; }
    void add_HallInfo(const QString&, bool) override {}

    // ---- TKXWZQHandlerHost
    QString ownUserId() const override { return id; }
    QList<TKXWZQRoomTarget*> roomTabFrames() const override {
        return room ? QList<TKXWZQRoomTarget*>{room.get()} : QList<TKXWZQRoomTarget*>{};
    }
    TKXNGmConsultTarget* get_RoomFrame(qint32 rmid) const override {
        return room && room->get_RoomNum() == rmid ? room.get() : nullptr;
    }
    bool activate_RoomTab(qint32 rmid) override { return room && room->get_RoomNum() == rmid; }
    bool can_OpenNewRoom() override { return true; }
    // The number is set at once because get_RoomFrame() finds the room by it. A second call
    // destroys the previous room, while the window's layout is kept and used again.
    TKXWZQRoomTarget* add_WZQRoomTab(qint32 rmid) override {
        room = std::make_unique<TFmWZQNmGmRm>(*this, *this, *this, &window);
        room->set_RoomNum(rmid);
        auto* layout = window.layout();
        if (!layout) layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(room.get());
        window.show();
        return room.get();
    }
    void activate_LastTab() override {}
    void dts_NmGmRdyOrCnl(qint32, bool, bool) override {}
    // An application is accepted at once with result 0. The applicant's client answers that in
    // dRec_GameApplyRst() by sending type 2, the value choose_GameType() also returns, so the
    // exchange needs no click.
    void dRec_GameApply(qint32, const QString& userid) override { bean.dSnd_NGm_ApplyGmRst(0, userid); }
    void dRec_GameApplyRst(qint32, qint32 rst, const QString& usid, bool) override {
        if (rst == 0) bean.dSnd_NGm_GmTypeRst(2, usid);
    }
    QString get_ShowChatMsg_New(const QString&, const QString& msg, qint32) const override { return msg; }
    QString get_ShowChatMsg_New(const QString&, qint32, qint32) const override { return {}; }

    // ---- TKXGoFrameHost
    const platform::LanguageTexts& langTexts() const override { return lang; }
    const TKXWebMsgUtil& webMsgs() const override { return webMsgs_; }
    // Falls back to a default user when the own id is not in the shared list, as after its
    // removal, so the caller does not get null.
    const TKXGoUserInfo* selfUser() const override { return online_.find(id) ? online_.find(id) : &offlineSelf_; }
    QString get_ErrorResultString(qint32) const override { return {}; }
    QObject* messageTarget() override { return nullptr; }

    // ---- TKXPlayRoomHost
    TKXQueryBoxes& queryBoxes() override { return boxes; }
    platform::Clock& clock() override { return clock_; }
    void set_GmResting(bool) override {}
    bool can_ChatAll() const override { return true; }
    bool is_InForbitChatRm(qint32) const override { return false; }
    bool show_RoomTips() const override { return false; }
    QStringList room_OpeTips() const override { return {}; }
    QString chat_FontFamily() const override { return {}; }
    void dSnd_GmRmRl_GmRdyCnl(qint32 rmid, bool isready) override {
        general << QStringLiteral("121 %1 %2").arg(rmid).arg(isready);
    }
    bool dotrs_SendChatTxtMsg(qint32, const QString&) override { return true; }
    QString get_SysTipsWordCivility() const override { return {}; }
    // Noted instead of sent: room 7, base 600 and 3 periods add the entry 1953 7 600 3.
    void dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 base, qint32 periods) override {
        general << QStringLiteral("1953 %1 %2 %3").arg(rmid).arg(base).arg(periods);
    }
    void dSnd_DisConUserOverTime(qint32 rmid) override { general << QStringLiteral("2150 %1").arg(rmid); }
    void update_FormCaption() override {}
    void showDlg_Flash(qint32) override {}
    void opt_FullScreen() override {}
    QString pick_ChatFace(QWidget*) override { return {}; }
    void popup_PreChatMsg(qint32, QPoint) override {}
    void dotrs_AppComInRoom(qint32) override {}
    bool is_UserBlocked(const QString&) const override { return false; }
    bool is_UserFriend(const QString&) const override { return false; }
    void dotrs_GMApply(const QString&) override {}
    qint32 programGameType() const override { return 4; }
    QString get_GMApplyWebStr(const QString&) const override { return {}; }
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

    // ---- TKXWZQRoomHost
    TKXGoResourceMIX& resourceMix() override { return mix; }
    TKXGoSoundOutput& soundOutput() override { return sound; }
    TKXWZQTrsBean& wzqTrsBean() override { return bean; }
    int mouseDtImg() const override { return 3; }
    bool placeForbidden() const override { return forbiddenPlaced; }
    bool countdownSilenced() const override { return false; }
    bool overFlash() const override { return false; }
    // The list is shared, so the user disappears for the other clients of the test as well.
    void hall_UserDelete(const QString& usid) override { online_.remove(usid); }
    // On the first showing the rule is filled from proposal; on later ones it stays as it came in.
    // The answer is 1 in both cases, and consults keeps the order of the showings.
    int consult_Dialog(const QString&, const QString&, TKXWZQGmRule& rule, bool fstshow) override {
        consults << fstshow;
        if (fstshow) rule.set_Rule(&proposal, false);
        return 1;
    }
    qint32 choose_GameType(const TKXGoUserInfo&) override { return 2; }
    int choose_Colour() override { return colourChoice; }

    // Declaration order matters here: mix is built from resources, and the bean from root and
    // lang. Destruction runs the other way round.
    QString id;
    ListTexts lang;
    wzqview::ViewHost resources;
    TKXGoResourceMIX mix;
    wzqview::RecordingSound sound;
    AnsweringBoxes boxes;
    // The conditions the owner proposes, the colour choice after the third stone.
    TKXWZQGmRule proposal;
    int colourChoice = 1;
    bool forbiddenPlaced = false;
    QList<bool> consults;
    QStringList general;
    QStringList shown;
    QStringList errors;
    QList<qint32> ops;
    bool loggedIn = false;
    QWidget window;
    // Owned here although the window is its Qt parent. As window is declared first, the room is
    // gone before the window would delete its children, so it is not deleted twice.
    std::unique_ptr<TFmWZQNmGmRm> room;
    TKXGONETTransActionRoot root{*this};
    TKXWZQTrsBean bean{root, *this, *this, lang};
    QTcpSocket socket;
    ReceiveQueue queue{*this};

private:
    OnlineList& online_;
    platform::ManualClock& clock_;
    TKXWebMsgUtil webMsgs_;
    TKXGoUserInfo offlineSelf_;
};

}  // namespace wzqroom
