#pragma once

// The client's connection to the game server: port query, login, server
// change, log-out, heart beat with its watchdog, and the UDP endpoint with
// its pre-connection. Qt sockets on the user-interface thread; timers from a
// platform::Clock. The main window owns it and passes itself as the host.

#include "CKXGONETTransActionRoot.h"
#include "ConnectionHost.h"
#include "ConnectionMessages.h"
#include "ReceiveQueue.h"

#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QHostAddress>
#include <QObject>

#include <array>

class QTcpSocket;
class QUdpSocket;

struct ServerRoute {
    QString SRount_IP;
    int SRount_UdpPt = 0;
    int SRount_PORT_QY = 0;
};

struct ServerEntry {
    QString Server_ID;
    QString Server_Name;
    QList<ServerRoute> Server_Rount;  // the connection uses route 0
};

class ServerConnection final : public QObject, public ConnectionReceiver {
    Q_OBJECT
public:
    enum class LoginState { Closed, Querying, Connecting, LoggingIn, WaitingEndOfLogin, InHall, Ended };

    static constexpr int kDefaultHeartBeatMs = 120000;
    static constexpr int kDefaultReplyWatchMs = 480000;
    static constexpr int kUdpPreConnectMs = 1000;
    // How long the port query may go unanswered before the login gives up.
    static constexpr int kPortQueryTimeoutMs = 15000;
    static constexpr int kMinVoiceDatagram = 100;
    static constexpr int kUdpReceiveBuffer = 1024;
    // Reading: the socket's buffer, a read's slice, and what one pass of the
    // event loop may hand over (messages, milliseconds).
    static constexpr qint64 kReadBuffer = 1024 * 1024;
    static constexpr qint64 kReadSlice = 256 * 1024;
    static constexpr int kPassMessages = 500;
    static constexpr qint64 kPassMs = 8;

    ServerConnection(TKXGONETTransActionRoot& root, ConnectionHost& host, const platform::LanguageTexts& texts,
                     platform::Clock& clock, QObject* parent = nullptr);
    ~ServerConnection() override;

    // Launch values and the server list.
    void setLaunchValues(const QString& userId, const QString& loginKey, const QString& password);
    void setServerList(QList<ServerEntry> servers) { servers_ = std::move(servers); }
    // Heart-beat interval and reply watchdog (pmt_nmsdht, pmt_nmrcht); used
    // from the next startHeartBeat.
    void setHeartBeatIntervals(int sendMs, int replyMs);
    // Opens the UDP endpoint on a port the system chooses.
    bool activateUdp();

    // Starting a connection.
    void optLogin_Rdy();
    void optLogin_Rdy(const QString& svid);
    // Port query and login.
    void optLogin_RecNmPort(qint32 nmport) override;
    void dotrs_Login();
    void dotrs_Login_SRtn(qint32 lgrst, qint32 pmtm, qint32 exsckpt, const QString& sfusid) override;
    void dotrs_LogFstOk(qint32 bigport);
    void dotrs_LoginFail();
    void dts_RecLoginSussOver() override;
    // Moving to another server.
    void optLogin_NextSrv(qint32 newsvid);
    const ServerEntry* get_ServerWithId(qint32 newsvid, int& nowidx) const;
    const ServerEntry* get_ServerNext(int& nowidx) const;
    const ServerEntry* get_NowSrvInfo() const;
    void dts_DSnd_TrsSvKey(const QString& servid);
    void dts_DRec_TrsSvKey(qint32 retcd, const QString& servid, const QString& vkey) override;
    // Log-out and losing the connection.
    void dotrs_LogOut();
    bool to_LogOutForQuit(bool force);
    void do_TransUsid_ToLogin_AbNormal();
    void dts_AbnormalDisConnect() override;
    // Closes the normal connection on purpose (the server put the user off):
    // the clocks stop and no lost-connection notice follows.
    void closeNormalSocket();

    // Sending: the whole frame on an open socket, else nothing. A socket
    // that does not take the whole frame is treated as broken.
    bool net_SendMsg(NetSocket socket, const QByteArray& bytes) override;
    using NetSender::net_SendMsg;

    // Heart beat.
    void startHeartBeat();
    void dts_SdHeartBeatToServer();
    void dts_RecServerHeartBeatInfo() override;
    void dts_SdNMNetDisconnectSelf();
    void dts_SdHrtBeatWithGmPlay(qint32 roomId, qint32 remainTime, qint32 remainPeriods);
    void Timer_NMHtBtTimer() { dts_SdHeartBeatToServer(); }
    void Timer_NMNetDisctTimer();

    // UDP.
    void dotrs_PreCntSvByUdp();
    void dotrs_UDPOK() override;
    void Timer_SysUdpTimer();
    bool to_SendUdpMsg(const QString& address, int port, const QByteArray& bytes);
    quint16 udpLocalPort() const;

    QString ownUserId() const override { return PT_GM_USID; }
    LoginState state() const { return state_; }
    int Server_Index() const { return serverIndex_; }
    const QString& PT_GM_USKEY() const { return loginKey_; }
    bool isConnected() const;
    // The end of the program: the three sockets closed, and the closing is
    // not taken for a lost connection.
    void closeSocketsAtEnd();
    bool Is_TerminaForm() const { return terminating_; }
    const QString& Sv_UdpIp() const { return udpIp_; }
    int Sv_UdpPort() const { return udpPort_; }
    bool isHeartBeatRunning() const;
    bool isReplyWatchArmed() const;
    bool isUdpPreConnecting() const;
    // A received message's handler is running (on either connection).
    bool isHandlingMessage() const;

private:
    QTcpSocket& socket(NetSocket which) const;
    void createSocket(NetSocket which);
    void closeSocket(NetSocket which);
    void closeAllSockets();
    void resetQueues();
    void useServer(int index);
    // -1 when no server has the id.
    int indexOfServer(const QString& id) const;
    void endProgram();
    void stopTimers();
    QString text(const char* key) const;

    void Client_Skt_QryConnect();
    void Client_SocketConnect();
    void Client_SocketDisconnect();
    void Client_SocketError(NetSocket which);
    // A login step failed: the server choice comes back (two or more
    // servers) or the program ends; then text is shown.
    void loginStepFailed(const QString& text);
    void Timer_PortQueryTimer();
    void Client_SocketRead(NetSocket which);
    void netPass(NetSocket which);
    void postNetPass(NetSocket which);
    void netOverflow();
    void UDPSv_SysUDPRead();

    TKXGONETTransActionRoot& root_;
    ConnectionHost& host_;
    const platform::LanguageTexts& texts_;

    std::unique_ptr<ReceiveQueue> NetTrans_Util;
    std::unique_ptr<ReceiveQueue> NetTrans_Sckt_Ext;
    QTcpSocket* Client_Socket = nullptr;  // children of this object
    QTcpSocket* Client_Skt_Qry = nullptr;
    QTcpSocket* Client_Skt_Ext = nullptr;
    QUdpSocket* UDPSv_Sys = nullptr;
    std::unique_ptr<platform::Timer> Timer_NMHtBt;
    std::unique_ptr<platform::Timer> Timer_NMNetDisct;
    std::unique_ptr<platform::Timer> Timer_SysUdp;
    std::unique_ptr<platform::Timer> Timer_PortQuery;

    QList<ServerEntry> servers_;
    int serverIndex_ = 0;
    QString PT_GM_USID;
    QString loginKey_;
    QString PT_GM_PWD;
    QString udpIp_;
    int udpPort_ = 0;
    QHostAddress udpAddress_;
    int pmt_nmsdht = kDefaultHeartBeatMs;
    int pmt_nmrcht = kDefaultReplyWatchMs;
    bool Is_ToReLogin = false;
    bool Is_ToLogOut = false;
    bool terminating_ = false;
    // Whether a pass for each socket (by NetSocket) waits in the event loop.
    std::array<bool, 3> passPosted_{};
    LoginState state_ = LoginState::Closed;
};
