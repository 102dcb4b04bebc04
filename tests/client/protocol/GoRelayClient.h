#pragma once

// A net-level Go client for the test peer's relay mode: it logs in on the
// normal port over a real socket, keeps every frame it gets and passes them
// to the Go play message classes, whose receiver calls it records.

#include "GoPlayFakes.h"
#include "GoPlayMessages.h"

#include "client/net/ReceiveQueue.h"
#include "client/net/TKXGONETUtils.h"

#include <QTcpSocket>
#include <QTest>

#include <algorithm>

namespace gotest {

// A client on the normal port: it sends frames, keeps every frame it gets
// and passes them to the Go play message classes.
class RelayClient final : public NetSender, public ReceiveQueueClient {
public:
    explicit RelayClient(const QString& userId) : id(userId), target(userId) {
        registerGoPlayMessages(root, *this, target);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { queue.trs_NetReceive(socket.readAll()); });
    }

    bool connectTo(quint16 port) {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return socket.waitForConnected(5000);
    }
    // Connects, logs in with the own id and waits for the login reply.
    bool logIn(quint16 port) {
        if (!connectTo(port)) return false;
        send(0, 1, net::SequenceBuilder().string(id).string("key").boolean(false));
        return QTest::qWaitFor(
            [&] { return hasFrame(1, 0, net::SequenceBuilder().integer(0).integer(0).integer(0).string(id)); }, 5000);
    }
    // Waits until the receiver got the given call.
    bool callArrives(const QString& call) {
        return QTest::qWaitFor([&] { return target.calls.contains(call); }, 5000);
    }
    bool net_SendMsg(NetSocket, const QByteArray& bytes) override {
        return socket.write(bytes) == bytes.size() && socket.flush();
    }
    void opt_netcommand(const TKXGONETSERMessage& message) override {
        frames << QStringLiteral("%1/%2 ").arg(message.get_Head_Operation()).arg(message.get_Msg_Type()) +
                      QString::fromLatin1(message.MSG_Body ? message.MSG_Body->get_Encoded().toHex() : QByteArray());
        root.do_ReceiveTrs(message);
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}

    bool send(qint32 type, qint32 op, net::SequenceBuilder& body) {
        return net::sendBody(*this, NetSocket::Normal, op, body.build(), type);
    }
    bool sendSingle(qint32 type, qint32 op, SerObjectPtr body) {
        return net::sendBody(*this, NetSocket::Normal, op, std::move(body), type);
    }
    bool hasFrame(qint32 op, qint32 type, net::SequenceBuilder& body) const {
        return frames.contains(QStringLiteral("%1/%2 ").arg(op).arg(type) +
                               QString::fromLatin1(body.build()->get_Encoded().toHex()));
    }
    // Whether a frame with the given "op/type " head came.
    bool got(const QString& head) const {
        return std::any_of(frames.begin(), frames.end(), [&](const QString& f) { return f.startsWith(head); });
    }
    QString lastCall() const { return target.calls.isEmpty() ? QString() : target.calls.last(); }

    QString id;
    RecordingTarget target;
    prototest::Host host;
    TKXGONETTransActionRoot root{host};
    TKXGoPlaySender play{root};
    QTcpSocket socket;
    ReceiveQueue queue{*this};
    QStringList frames;
};

}  // namespace gotest
