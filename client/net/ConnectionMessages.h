#pragma once

// Message classes of the connection: port query, login and log-out, end of
// login, server change, extension socket, heart beats, UDP acknowledgement
// and the error frame of operation -1.

#include "CKXGONETTransActionRoot.h"
#include "NetSender.h"

// What these classes call when their message arrives; the connection
// implements it.
class ConnectionReceiver : public NetSender {
public:
    virtual void optLogin_RecNmPort(qint32 nmport) = 0;
    virtual void dotrs_Login_SRtn(qint32 lgrst, qint32 pmtm, qint32 exsckpt, const QString& sfusid) = 0;
    virtual void dts_RecLoginSussOver() = 0;
    virtual void dts_DRec_TrsSvKey(qint32 retcd, const QString& servid, const QString& vkey) = 0;
    virtual void dts_RecServerHeartBeatInfo() = 0;
    virtual void dts_AbnormalDisConnect() = 0;
    virtual void dotrs_UDPOK() = 0;
    virtual QString ownUserId() const = 0;
};

// Base of the classes here: they reach the connection.
class ConnectionMessage : public TKXGONETTransActionBean {
public:
    explicit ConnectionMessage(ConnectionReceiver& connection) : connection_(connection) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }
    bool do_SendTrs(const QStringList&) override { return false; }

protected:
    ConnectionReceiver& connection_;
};

// 130 / operation 41 on the query socket; the answer (42) gives the normal port.
class TXAct_SckPortQry final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 131 / operation 43 on the query socket.
class TXAct_SckPortQryOK final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 132 / operation 46 on the extension socket, with the own user id.
class TXAct_SckExtPortCnt final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// Operation 48: the extension socket stays closed, so nothing is done.
class TXAct_SckExtPortReCnt final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
};

// 1001 / operation 1: [user id, login key, Boolean]; the reply (operation 1)
// [result, wait seconds or server id, extension port, own user id].
class TKXGONTAct_Login final : public ConnectionMessage {
public:
    static constexpr qint32 kShortReply = 1001;
    using ConnectionMessage::ConnectionMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
    // Operation 2 with a Null body.
    bool do_LogOut();
};

// Operation 115: all the information that follows a login has come.
class TXAct_LoginSussIfOver final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 105 / operation 25 with the chosen server's id; the reply (26) [result,
// server id, new login key].
class TXAct_TrSvKey final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1951 / operation 2102 with Integer 1; the server's answer is operation 2103.
class TKXNMACT_NMHeartBeat final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1952 / operation 2104 with the own user id.
class TKXNMACT_NMHeartBeatLost final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1953 / operation 2100: [room id, user id, remaining time, remaining
// periods]; operation 2101 from the server drops the client.
class TKXNMACT_GMHearBeat_2 final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1950 / operation 2100: [room id, user id].
class TKXNMACT_GMHearBeat final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// Operation 109: the server has seen the UDP datagram.
class TKXGONTAct_UDPOK final : public ConnectionMessage {
public:
    using ConnectionMessage::ConnectionMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// Operation -1, frames with an empty head: the body's first element is an
// error code to show.
class TKXGONTAct_ErrorOpt final : public TKXGONETTransActionBean {
public:
    explicit TKXGONTAct_ErrorOpt(TransActionHost& host) : host_(host) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList&) override { return false; }

private:
    TransActionHost& host_;
};

// Registers the classes above into the root.
void registerConnectionMessages(TKXGONETTransActionRoot& root, ConnectionReceiver& connection, TransActionHost& host);
