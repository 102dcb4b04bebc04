#pragma once

// A scripted stand-in for the game server on 127.0.0.1: a query port, a
// normal port and a UDP port. It decodes what the client sends with the
// client's own codec, follows its script (PeerScript.h) and records every
// frame and datagram it receives.

#include "PeerRelay.h"
#include "PeerScript.h"
#include "client/net/ReceiveQueue.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QUdpSocket>

#include <map>
#include <memory>
#include <vector>

class PeerRecords;
class QTcpSocket;

class TestPeer final : public QObject {
    Q_OBJECT
public:
    struct Received {
        PeerPort port;
        qint32 msgType;
        qint32 op;
        QByteArray body;  // the body's encoding
    };

    explicit TestPeer(QObject* parent = nullptr);
    ~TestPeer() override;

    // Listens on 127.0.0.1; 0 lets the system choose a port.
    bool listen(quint16 queryPort = 0, quint16 normalPort = 0, quint16 udpPort = 0);
    quint16 queryPort() const { return query_.serverPort(); }
    quint16 normalPort() const { return normal_.serverPort(); }
    quint16 udpPort() const { return udp_.localPort(); }

    bool loadScript(const QString& text, QString* error = nullptr);

    const std::vector<Received>& received() const { return received_; }
    QList<qint32> receivedOps(PeerPort port) const;
    const QList<QByteArray>& datagrams() const { return datagrams_; }
    // Frames that neither the next expected step nor an "on" step matched.
    int unexpectedCount() const { return unexpected_; }
    // Frames that a client sent or was sent whose body the message tables do
    // not give (WireTable.h), one line each: the operation and what differs.
    const QStringList& wireFaults() const { return wireFaults_; }
    // Expected steps not reached yet by the connection of each port that got
    // furthest (all of a port's steps while it has had no connection).
    int pendingExpectations() const;
    int connectionCount(PeerPort port) const;
    int openConnections() const;

    // Sends a frame on the last normal connection; false when there is none.
    bool sendOnNormal(const QByteArray& frame);
    // Answers the frame being reported by frameReceived on the connection it
    // came by (outside a report: the last normal connection).
    bool reply(const QByteArray& frame);
    // The connection of the frame being reported by frameReceived; null
    // outside a report.
    RelayLink* reportingLink() const;

    // The record library of a script's "demo" line; null without one.
    PeerRecords* demoRecords() { return demoRecords_.get(); }

    // Relay mode (on by a script's "relay" line): the rooms and members it keeps.
    bool isRelaying() const { return relay_ != nullptr; }
    QStringList relayRoomMembers(qint32 roomid) const;
    // The relay, null outside relay mode.
    PeerRelay* relay() { return relay_.get(); }
    // Hands the relay a frame that comes from no client (a game the server
    // sets up); false outside relay mode or when the relay does not take it.
    bool relayControl(const QByteArray& frame);

signals:
    // A frame came from the client (before the script acts on it).
    void frameReceived(const TestPeer::Received& frame);
    // A frame broke the message tables; the line is also in wireFaults().
    void wireFault(const QString& line);

private:
    class Connection;
    void accept(QTcpServer& server, PeerPort port);
    void handleFrame(Connection& connection, const TKXGONETSERMessage& message);
    void run(const std::vector<PeerAction>& actions, Connection* connection);
    void readDatagrams();
    // The demo world: the relay's group and money, a record library with
    // stored Go games of the hall's users and every Go game they finish.
    void openDemo();
    Connection* normalConnectionOf(const QString& userId) const;
    std::vector<RelayLink*> openNormalLinks() const;
    void sendDatagramTo(const QString& userId, const QByteArray& bytes);
    // Holds a frame, or several in a row, to the tables' rows for the direction.
    void checkWire(bool fromClient, const QByteArray& frames);
    void checkWire(bool fromClient, const TKXGONETSERMessage& message);

    QTcpServer query_;
    QTcpServer normal_;
    QUdpSocket udp_;
    PeerScript script_;
    std::unique_ptr<PeerRelay> relay_;
    std::unique_ptr<PeerRecords> demoRecords_;
    // Per port: the expected steps in order. Each connection walks them from
    // the start, so a second login meets the same steps as the first.
    std::vector<std::vector<size_t>> expectations_;
    std::vector<std::unique_ptr<Connection>> connections_;
    Connection* lastNormal_ = nullptr;
    Connection* reporting_ = nullptr;  // the connection of the frame being reported
    QHostAddress clientUdpAddress_;
    quint16 clientUdpPort_ = 0;
    std::map<QString, std::pair<QHostAddress, quint16>> udpOfUser_;
    std::vector<Received> received_;
    QList<QByteArray> datagrams_;
    int unexpected_ = 0;
    QStringList wireFaults_;
};
