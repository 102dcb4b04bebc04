#pragma once

// A real socket to the test peer with the Go record message classes behind
// it: the rooms' requests go out through it and the answers reach the
// router. Transaction errors go into the given log.

#include "client/go/records/TKXGoRecordRouter.h"
#include "client/net/ReceiveQueue.h"
#include "client/protocol/GoRecordMessages.h"

#include <QStringList>
#include <QTcpSocket>

namespace recordstest {

class RecordsNet : public NetSender, public ReceiveQueueClient, public TransActionHost {
public:
    explicit RecordsNet(QStringList& log) : log_(log) {
        registerGoRecordMessages(root, *this, router);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { queue.trs_NetReceive(socket.readAll()); });
    }
    bool connectTo(quint16 port) {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return socket.waitForConnected(5000);
    }

    bool net_SendMsg(NetSocket, const QByteArray& bytes) override {
        return socket.write(bytes) == bytes.size() && socket.flush();
    }
    void opt_netcommand(const TKXGONETSERMessage& message) override { root.do_ReceiveTrs(message); }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void opt_Error(qint32 msghead, qint32 code) override {
        log_ << QStringLiteral("error %1 %2").arg(msghead).arg(code);
    }
    void KXGlobExceptionHandler(const std::exception& e, qint32) override { log_ << QString::fromLatin1(e.what()); }

private:
    QStringList& log_;

public:
    TKXGoRecordRouter router;
    TransActionHost& rootHost() { return *this; }
    TKXGONETTransActionRoot root{rootHost()};
    TKXGoRecordRequests requests{root};
    QTcpSocket socket;
    ReceiveQueue queue{*this};
};

}  // namespace recordstest
