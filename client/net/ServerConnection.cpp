#include "ServerConnection.h"

#include "TKXGONETUtils.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <limits>

namespace {

constexpr qint32 kTrsPortQuery = 130;
constexpr qint32 kTrsPortQueryOk = 131;
constexpr qint32 kTrsLogin = 1001;
constexpr qint32 kTrsLogOut = 1002;
constexpr qint32 kTrsServerKey = 105;
constexpr qint32 kTrsHeartBeat = 1951;
constexpr qint32 kTrsHeartBeatLost = 1952;
constexpr qint32 kTrsGameHeartBeat = 1953;

constexpr qint32 kLoginOk = 0;
constexpr qint32 kLoginOtherServer = 3011;
constexpr qint32 kLoginProfileWithNick = 3004;
constexpr qint32 kLoginProfile = 3012;
constexpr qint32 kLoginChatBan = 3006;
constexpr qint32 kLoginKicked = 3007;

constexpr qint32 kChatBanExtraSeconds = 5;
constexpr int kContestRoomCheckMs = 5000;
constexpr int kLogOutFlushMs = 600;

// The ban countdown for a ban of the given seconds from the wire: never
// negative, and held at the largest Integer instead of running past it.
qint32 chatBanCountdown(qint32 seconds) {
    return std::clamp(seconds, 0, std::numeric_limits<qint32>::max() - kChatBanExtraSeconds) + kChatBanExtraSeconds;
}

// Sets a flag for a scope and puts back its former value.
class FlagScope {
public:
    FlagScope(bool& flag, bool value) : flag_(flag), old_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool old_;
};

}  // namespace

ServerConnection::ServerConnection(TKXGONETTransActionRoot& root, ConnectionHost& host,
                                   const platform::LanguageTexts& texts, platform::Clock& clock, QObject* parent)
    : QObject(parent),
      root_(root),
      host_(host),
      texts_(texts),
      NetTrans_Util(std::make_unique<ReceiveQueue>(host)),
      NetTrans_Sckt_Ext(std::make_unique<ReceiveQueue>(host)),
      Timer_NMHtBt(clock.createTimer()),
      Timer_NMNetDisct(clock.createTimer()),
      Timer_SysUdp(clock.createTimer()),
      Timer_PortQuery(clock.createTimer()) {
    for (const NetSocket which : {NetSocket::Normal, NetSocket::Query, NetSocket::Extension}) createSocket(which);
    Timer_NMHtBt->setCallback([this] { Timer_NMHtBtTimer(); });
    Timer_NMNetDisct->setSingleShot(true);
    Timer_NMNetDisct->setCallback([this] { Timer_NMNetDisctTimer(); });
    Timer_SysUdp->setInterval(kUdpPreConnectMs);
    Timer_SysUdp->setCallback([this] { Timer_SysUdpTimer(); });
    Timer_PortQuery->setSingleShot(true);
    Timer_PortQuery->setInterval(kPortQueryTimeoutMs);
    Timer_PortQuery->setCallback([this] { Timer_PortQueryTimer(); });
}

ServerConnection::~ServerConnection() {
    // No event of a socket may reach a half-destroyed object.
    for (QObject* child : children()) child->disconnect(this);
}

void ServerConnection::setLaunchValues(const QString& userId, const QString& loginKey, const QString& password) {
    PT_GM_USID = userId;
    loginKey_ = loginKey;
    PT_GM_PWD = password;
}

void ServerConnection::setHeartBeatIntervals(int sendMs, int replyMs) {
    pmt_nmsdht = sendMs;
    pmt_nmrcht = replyMs;
}

QString ServerConnection::text(const char* key) const { return texts_.text(QString::fromLatin1(key)); }

QTcpSocket& ServerConnection::socket(NetSocket which) const {
    switch (which) {
    case NetSocket::Query: return *Client_Skt_Qry;
    case NetSocket::Extension: return *Client_Skt_Ext;
    case NetSocket::Normal: break;
    }
    return *Client_Socket;
}

void ServerConnection::createSocket(NetSocket which) {
    auto* s = new QTcpSocket(this);  // owned by this object
    switch (which) {
    case NetSocket::Normal:
        Client_Socket = s;
        connect(s, &QTcpSocket::connected, this, &ServerConnection::Client_SocketConnect);
        connect(s, &QTcpSocket::disconnected, this, &ServerConnection::Client_SocketDisconnect);
        break;
    case NetSocket::Query:
        Client_Skt_Qry = s;
        connect(s, &QTcpSocket::connected, this, &ServerConnection::Client_Skt_QryConnect);
        break;
    case NetSocket::Extension:
        // Stays closed: the extension switch is never on.
        Client_Skt_Ext = s;
        return;
    }
    s->setReadBufferSize(kReadBuffer);
    // Unlike readyRead, this comes also while a handler of this socket's
    // bytes runs a modal box: the bytes go on into the receive queue, where
    // they wait within its bound, instead of piling up in the socket.
    connect(s, &QTcpSocket::channelReadyRead, this, [this, which](int) { Client_SocketRead(which); });
    connect(s, &QTcpSocket::errorOccurred, this, [this, which](QAbstractSocket::SocketError error) {
        // The peer closing is a disconnect, not an error.
        if (error != QAbstractSocket::RemoteHostClosedError) Client_SocketError(which);
    });
}

// A socket the client closes itself is replaced by a fresh one, so that none
// of its late events (a disconnect once pending bytes are written) reach the
// new connection. Pending bytes (a log-out) are still written.
void ServerConnection::closeSocket(NetSocket which) {
    QTcpSocket& old = socket(which);
    if (old.state() == QAbstractSocket::UnconnectedState) return;
    old.disconnect(this);
    old.flush();
    connect(&old, &QAbstractSocket::disconnected, &old, &QObject::deleteLater);
    old.disconnectFromHost();
    if (old.state() == QAbstractSocket::UnconnectedState) old.deleteLater();
    createSocket(which);
}

void ServerConnection::closeAllSockets() {
    const FlagScope relogin(Is_ToReLogin, true);
    closeSocket(NetSocket::Normal);
    closeSocket(NetSocket::Extension);
    closeSocket(NetSocket::Query);
}

void ServerConnection::closeSocketsAtEnd() {
    Is_ToReLogin = true;
    closeAllSockets();
}

void ServerConnection::resetQueues() {
    NetTrans_Util->reSet_NetMsgQuene();
    NetTrans_Sckt_Ext->reSet_NetMsgQuene();
}

bool ServerConnection::isConnected() const { return Client_Socket->state() == QAbstractSocket::ConnectedState; }

bool ServerConnection::isHandlingMessage() const {
    return (NetTrans_Util && NetTrans_Util->isDispatching()) ||
           (NetTrans_Sckt_Ext && NetTrans_Sckt_Ext->isDispatching());
}

void ServerConnection::stopTimers() {
    Timer_NMHtBt->stop();
    Timer_NMNetDisct->stop();
    Timer_SysUdp->stop();
    Timer_PortQuery->stop();
}

void ServerConnection::endProgram() {
    terminating_ = true;
    state_ = LoginState::Ended;
    stopTimers();
    closeAllSockets();
    host_.to_TerminateApp();
}

// Route 0 of the server at index: UDP target, host and query port; then the
// port query starts.
void ServerConnection::useServer(int index) {
    serverIndex_ = index;
    const ServerEntry& server = servers_[index];
    const ServerRoute route = server.Server_Rount.value(0);
    udpIp_ = route.SRount_IP;
    udpPort_ = route.SRount_UdpPt;
    udpAddress_ = QHostAddress(udpIp_);
    if (udpAddress_.isNull() && !udpIp_.isEmpty()) {
        const QString name = udpIp_;
        QHostInfo::lookupHost(name, this, [this, name](const QHostInfo& info) {
            if (name == udpIp_ && !info.addresses().isEmpty()) udpAddress_ = info.addresses().constFirst();
        });
    }
    state_ = LoginState::Querying;
    Client_Skt_Qry->connectToHost(route.SRount_IP, quint16(route.SRount_PORT_QY));
}

void ServerConnection::optLogin_Rdy() { optLogin_Rdy(QString()); }

void ServerConnection::optLogin_Rdy(const QString& svid) {
    if (servers_.isEmpty()) return;
    {
        const FlagScope relogin(Is_ToReLogin, true);
        closeAllSockets();
    }
    useServer(std::max(0, indexOfServer(svid)));
}

void ServerConnection::Client_Skt_QryConnect() {
    root_.do_SendTrs(kTrsPortQuery, {});
    Timer_PortQuery->start();
}

void ServerConnection::Timer_PortQueryTimer() {
    if (state_ != LoginState::Querying) return;
    {
        const FlagScope relogin(Is_ToReLogin, true);
        closeSocket(NetSocket::Query);
    }
    loginStepFailed(text("ERR_SVNOANSWER"));
}

void ServerConnection::optLogin_RecNmPort(qint32 nmport) {
    Timer_PortQuery->stop();
    root_.do_SendTrs(kTrsPortQueryOk, {});
    if (!get_NowSrvInfo()) return;
    if (nmport <= 0 || nmport > 65535) {
        Client_SocketError(NetSocket::Query);
        return;
    }
    {
        const FlagScope relogin(Is_ToReLogin, true);
        closeSocket(NetSocket::Normal);
        closeSocket(NetSocket::Query);
    }
    state_ = LoginState::Connecting;
    Client_Socket->connectToHost(get_NowSrvInfo()->Server_Rount.value(0).SRount_IP, quint16(nmport));
}

void ServerConnection::Client_SocketConnect() { dotrs_Login(); }

void ServerConnection::dotrs_Login() {
    state_ = LoginState::LoggingIn;
    root_.do_SendTrs(kTrsLogin, {PT_GM_USID, loginKey_, TKXGONETUtils::crt_SERBooleanStrPmt(true)});
}

void ServerConnection::dotrs_Login_SRtn(qint32 lgrst, qint32 pmtm, qint32 exsckpt, const QString&) {
    host_.loginReplyArrived(PT_GM_USID, PT_GM_PWD);
    switch (lgrst) {
    case kLoginOk: dotrs_LogFstOk(exsckpt); return;
    case kLoginOtherServer: optLogin_NextSrv(pmtm); return;
    case kLoginProfileWithNick:
    case kLoginProfile: host_.showProfilePage(lgrst == kLoginProfileWithNick ? 1 : 2); return;
    case kLoginChatBan:
        state_ = LoginState::WaitingEndOfLogin;
        host_.startChatBan(chatBanCountdown(pmtm));
        dotrs_PreCntSvByUdp();
        return;
    default: break;
    }
    host_.setDrawingFrozen(false);
    host_.do_SysWaitDlg_Close(true);
    if (lgrst == kLoginKicked)
        host_.show_AppWarnMsgBox(platform::fillPlaceholders(text("MSG_TICKOFF_SHOW"), {host_.get_TimeShowStr(pmtm)}));
    else
        host_.show_AppWarnMsgBox(host_.get_ErrorResultString(lgrst));
    dotrs_LoginFail();
}

void ServerConnection::dotrs_LoginFail() {
    terminating_ = true;
    host_.do_SysWaitDlg_Close(true);
    endProgram();
}

void ServerConnection::dotrs_LogFstOk(qint32) {
    terminating_ = false;
    state_ = LoginState::WaitingEndOfLogin;
    dotrs_PreCntSvByUdp();
    host_.doWait_LdResOk_B();
    host_.Show_Hall();
    host_.Hall_Lock();
    host_.ini_HtKeyObj();
    host_.do_SysWaitDlg_Show(text("MSG_WSSVUDPINFO"), true);
}

void ServerConnection::dts_RecLoginSussOver() {
    if (state_ == LoginState::WaitingEndOfLogin) state_ = LoginState::InHall;
    host_.dotrs_RecInfoOver(true);
    host_.startContestRoomCheck(kContestRoomCheckMs);
}

int ServerConnection::indexOfServer(const QString& id) const {
    if (id.isEmpty()) return -1;
    for (int i = 0; i < servers_.size(); ++i) {
        if (servers_[i].Server_ID == id) return i;
    }
    return -1;
}

const ServerEntry* ServerConnection::get_ServerWithId(qint32 newsvid, int& nowidx) const {
    const int index = indexOfServer(QString::number(newsvid));
    if (index < 0) return nullptr;
    nowidx = index;
    return &servers_[index];
}

const ServerEntry* ServerConnection::get_ServerNext(int& nowidx) const {
    if (servers_.isEmpty()) return nullptr;
    nowidx = (serverIndex_ + 1) % int(servers_.size());
    return &servers_[nowidx];
}

const ServerEntry* ServerConnection::get_NowSrvInfo() const {
    if (serverIndex_ < 0 || serverIndex_ >= servers_.size()) return nullptr;
    return &servers_[serverIndex_];
}

void ServerConnection::optLogin_NextSrv(qint32 newsvid) {
    int target = serverIndex_;
    QString notice;
    {
        const FlagScope relogin(Is_ToReLogin, true);
        closeAllSockets();
        resetQueues();
        const ServerEntry* now = get_NowSrvInfo();
        const QString oldName = now ? now->Server_Name : QString();
        const ServerEntry* next = get_ServerWithId(newsvid, target);
        if (!next) next = get_ServerNext(target);
        if (!next) return;
        serverIndex_ = target;
        notice = platform::fillPlaceholders(text("MSG_LOGIN_SRVOF"), {oldName, next->Server_Name});
    }
    // The notice first, then the move. The reply that asks for the move is
    // still being handled here, so both wait until its handling ends and the
    // notice's modal loop is a loop of its own.
    const auto noticeThenMove = [this, target, notice] {
        if (state_ == LoginState::Ended || target >= servers_.size()) return;
        const bool waitShown = host_.isWaitDlgVisible();
        if (waitShown) host_.setWaitDlgVisible(false);
        host_.Show_KXFMsgDlg2(notice);
        if (waitShown) host_.setWaitDlgVisible(true);
        if (state_ == LoginState::Ended) return;
        useServer(target);
    };
    if (isHandlingMessage())
        QTimer::singleShot(0, this, noticeThenMove);
    else
        noticeThenMove();
}

void ServerConnection::dts_DSnd_TrsSvKey(const QString& servid) {
    const int index = indexOfServer(servid);
    if (index < 0 || index == serverIndex_) return;
    if (!host_.to_QuitGmAndSclRooms(false)) return;
    root_.do_SendTrs(kTrsServerKey, {servid});
    host_.do_SysWaitDlg_Show(text("CAP_WAITMSG_DATAUPD"), true);
}

void ServerConnection::dts_DRec_TrsSvKey(qint32 retcd, const QString& servid, const QString& vkey) {
    if (retcd != 0) {
        host_.show_AppWarnMsgBox(host_.get_ErrorResultString(retcd));
        host_.do_SysWaitDlg_Close(true);
        return;
    }
    const ServerEntry* now = get_NowSrvInfo();
    if (now && now->Server_ID == servid) return;
    const int index = indexOfServer(servid);
    if (index < 0) {
        endProgram();
        host_.show_AppWarnMsgBox(text("ERR_CONNECT"));
        return;
    }
    loginKey_ = vkey;
    if (isConnected()) root_.do_SendTrs(kTrsLogOut);
    if (!host_.isWaitDlgVisible()) host_.do_SysWaitDlg_Show(text("CAP_WAITMSG_DATAUPD"), true);
    host_.setDrawingFrozen(true);
    {
        const FlagScope relogin(Is_ToReLogin, true);
        closeAllSockets();
        Timer_NMHtBt->stop();
        Timer_NMNetDisct->stop();
        resetQueues();
        host_.doFree_MainRes();
        host_.doIni_MainRes_Sct();
    }
    serverIndex_ = index;
    optLogin_Rdy(servid);
}

void ServerConnection::dotrs_LogOut() {
    if (isConnected()) root_.do_SendTrs(kTrsLogOut);
}

bool ServerConnection::to_LogOutForQuit(bool force) {
    if (!host_.isMainResLoaded()) return true;
    host_.setDrawingFrozen(true);
    if (!host_.to_QuitGmAndSclRooms(force)) {
        host_.setDrawingFrozen(false);
        return false;
    }
    dotrs_LogOut();
    // Give the log-out its time to leave before the socket closes.
    if (isConnected()) Client_Socket->waitForBytesWritten(kLogOutFlushMs);
    Is_ToLogOut = true;
    Is_ToReLogin = true;
    stopTimers();
    closeAllSockets();
    return true;
}

void ServerConnection::do_TransUsid_ToLogin_AbNormal() {
    host_.doFree_AllRoomPages();
    if (isConnected()) root_.do_SendTrs(kTrsLogOut);
    host_.setDrawingFrozen(true);
    host_.doFree_MainRes();
    {
        const FlagScope relogin(Is_ToReLogin, true);
        closeAllSockets();
        stopTimers();
        resetQueues();
        state_ = LoginState::Closed;
        // The hall is made again behind the login frame, as after a server change,
        // so that the next login has one to show.
        host_.doIni_MainRes_Sct();
        host_.Show_LoginFrame();
        // A new login frame hides its servers; the user logs in again from them.
        host_.enableServerChoice();
        host_.setDrawingFrozen(false);
    }
}

void ServerConnection::Client_SocketDisconnect() { dts_AbnormalDisConnect(); }

void ServerConnection::dts_AbnormalDisConnect() {
    if (Is_ToReLogin || Is_ToLogOut || state_ == LoginState::Ended) return;
    host_.doWait_LdResOk_A();
    host_.do_SysWaitDlg_Close(true);
    endProgram();
    host_.show_AppWarnMsgBox(text("ERR_CONNECT"));
}

void ServerConnection::closeNormalSocket() {
    stopTimers();
    state_ = LoginState::Closed;
    closeSocket(NetSocket::Normal);
}

void ServerConnection::Client_SocketError(NetSocket which) {
    if (state_ == LoginState::Ended) return;
    // An error of the normal connection once logged in loses that connection.
    if (which == NetSocket::Normal && (state_ == LoginState::WaitingEndOfLogin || state_ == LoginState::InHall)) {
        {
            const FlagScope relogin(Is_ToReLogin, true);
            closeSocket(which);
        }
        dts_AbnormalDisConnect();
        return;
    }
    // An error of a socket that is still connected (a failed write) leaves
    // it unusable: close it first.
    {
        const FlagScope relogin(Is_ToReLogin, true);
        closeSocket(which);
    }
    loginStepFailed(text("ERR_CONNECT"));
}

void ServerConnection::loginStepFailed(const QString& message) {
    host_.doWait_LdResOk_A();
    host_.do_SysWaitDlg_Close(true);
    if (servers_.size() >= 2) {
        state_ = LoginState::Closed;
        stopTimers();
        host_.enableServerChoice();
    } else {
        endProgram();
    }
    if (!Is_ToLogOut) host_.show_AppWarnMsgBox(message);
}

void ServerConnection::Client_SocketRead(NetSocket which) {
    // A pass already waiting in the event loop reads these bytes too: one
    // pass a turn of the loop.
    const ReceiveQueue& queue = which == NetSocket::Extension ? *NetTrans_Sckt_Ext : *NetTrans_Util;
    if (passPosted_[size_t(which)] && !queue.isDispatching()) return;
    netPass(which);
}

// Reading goes in passes of the event loop: a pass hands over what the queue
// holds and reads a slice at a time while its budget lasts; what is left
// waits for the next pass, so a flood never holds the window. Bytes not yet
// read stay in the socket, whose buffer is bounded (the server then waits).
void ServerConnection::netPass(NetSocket which) {
    ReceiveQueue& queue = which == NetSocket::Extension ? *NetTrans_Sckt_Ext : *NetTrans_Util;
    ReceiveQueue::Pass pass(kPassMessages, kPassMs);
    if (queue.isDispatching()) {
        // A handler holds its message (its box runs the loop): what arrives
        // waits in the queue, within its bounds, and the handler's pass goes
        // on once it returns.
        if (!queue.trs_NetReceive(socket(which).readAll(), pass)) netOverflow();
        return;
    }
    // The socket is looked up afresh: a handler may have replaced it.
    bool ok = queue.opt_NetPass(pass);
    while (ok && !queue.hasWork() && !pass.spent() && socket(which).bytesAvailable() > 0)
        ok = queue.trs_NetReceive(socket(which).read(kReadSlice), pass);
    if (!ok) {
        netOverflow();
        return;
    }
    if (queue.hasWork() || socket(which).bytesAvailable() > 0) postNetPass(which);
}

void ServerConnection::postNetPass(NetSocket which) {
    if (passPosted_[size_t(which)]) return;
    passPosted_[size_t(which)] = true;
    QTimer::singleShot(0, this, [this, which] {
        passPosted_[size_t(which)] = false;
        netPass(which);
    });
}

void ServerConnection::netOverflow() {
    // More arrived than can wait unhandled: the connection is given up.
    if (state_ == LoginState::Ended) return;
    host_.doWait_LdResOk_A();
    host_.do_SysWaitDlg_Close(true);
    endProgram();
    host_.show_AppWarnMsgBox(text("ERR_NETRCVFLOW"));
}

bool ServerConnection::net_SendMsg(NetSocket which, const QByteArray& bytes) {
    QTcpSocket& s = socket(which);
    if (s.state() != QAbstractSocket::ConnectedState || bytes.isEmpty()) return false;
    if (s.write(bytes) == bytes.size()) return true;
    // A frame the socket did not take whole breaks the stream.
    Client_SocketError(which);
    return false;
}

void ServerConnection::startHeartBeat() {
    dts_SdHeartBeatToServer();
    Timer_NMHtBt->setInterval(pmt_nmsdht);
    Timer_NMNetDisct->setInterval(pmt_nmrcht);
    Timer_NMHtBt->start();
}

// The watch runs from the first heart beat that has no answer yet: were it
// restarted by every heart beat, it would never fire while heart beats go out
// more often than the watch period (120 s against 480 s by default).
void ServerConnection::dts_SdHeartBeatToServer() {
    root_.do_SendTrs(kTrsHeartBeat, {});
    if (!Timer_NMNetDisct->isActive()) Timer_NMNetDisct->start(pmt_nmrcht);
}

void ServerConnection::dts_RecServerHeartBeatInfo() { Timer_NMNetDisct->stop(); }

void ServerConnection::Timer_NMNetDisctTimer() {
    Timer_NMNetDisct->stop();
    dts_SdNMNetDisconnectSelf();
    {
        const FlagScope relogin(Is_ToReLogin, true);
        closeAllSockets();
    }
    dts_AbnormalDisConnect();
}

void ServerConnection::dts_SdNMNetDisconnectSelf() { root_.do_SendTrs(kTrsHeartBeatLost, {}); }

void ServerConnection::dts_SdHrtBeatWithGmPlay(qint32 roomId, qint32 remainTime, qint32 remainPeriods) {
    root_.do_SendTrs(kTrsGameHeartBeat, {QString::number(roomId), PT_GM_USID, QString::number(remainTime),
                                         QString::number(remainPeriods)});
}

bool ServerConnection::isHeartBeatRunning() const { return Timer_NMHtBt->isActive(); }
bool ServerConnection::isReplyWatchArmed() const { return Timer_NMNetDisct->isActive(); }
bool ServerConnection::isUdpPreConnecting() const { return Timer_SysUdp->isActive(); }

bool ServerConnection::activateUdp() {
    if (UDPSv_Sys) return true;
    auto udp = std::make_unique<QUdpSocket>();
    if (!udp->bind(QHostAddress(QHostAddress::AnyIPv4), 0)) return false;
    udp->setParent(this);  // owned by this object from here on
    UDPSv_Sys = udp.release();
    connect(UDPSv_Sys, &QUdpSocket::readyRead, this, &ServerConnection::UDPSv_SysUDPRead);
    return true;
}

quint16 ServerConnection::udpLocalPort() const { return UDPSv_Sys ? UDPSv_Sys->localPort() : 0; }

void ServerConnection::dotrs_PreCntSvByUdp() {
    Timer_SysUdp->start();
    host_.do_SysWaitDlg_Show(text("CAP_WAITMSG_DATAUPD"), true);
}

void ServerConnection::dotrs_UDPOK() { Timer_SysUdp->stop(); }

void ServerConnection::Timer_SysUdpTimer() { to_SendUdpMsg(udpIp_, udpPort_, PT_GM_USID.toUtf8()); }

bool ServerConnection::to_SendUdpMsg(const QString& address, int port, const QByteArray& bytes) {
    if (!UDPSv_Sys || port <= 0 || port > 65535) return false;
    const QHostAddress target = address == udpIp_ ? udpAddress_ : QHostAddress(address);
    if (target.isNull()) return false;
    return UDPSv_Sys->writeDatagram(bytes, target, quint16(port)) == bytes.size();
}

// Only datagrams from the server route's address and UDP port are taken.
void ServerConnection::UDPSv_SysUDPRead() {
    while (UDPSv_Sys->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = UDPSv_Sys->receiveDatagram(kUdpReceiveBuffer);
        const bool fromServer = !udpAddress_.isNull() &&
                                datagram.senderAddress().isEqual(udpAddress_, QHostAddress::ConvertV4MappedToIPv4) &&
                                datagram.senderPort() == udpPort_;
        if (fromServer && datagram.data().size() >= kMinVoiceDatagram) host_.doSclRm_PlaySd(datagram.data());
    }
}
