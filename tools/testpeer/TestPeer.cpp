/*
 * Accepts client connections on two TCP ports and datagrams on a UDP port, and answers them from a
 * loaded script. Each connection feeds its bytes to its own receive queue, which hands decoded
 * frames to handleFrame; there a frame is checked against the wire tables, recorded, reported by
 * signal, offered to the relay and then matched with the script's steps. The actions of a matched
 * step go through run, at once or after a delay. In relay mode the same connections also serve the
 * relay as links, and script frames pass through the relay on their way out.
 */
#include "TestPeer.h"

#include "PeerRecords.h"
#include "WireTable.h"
#include "client/net/HallOps.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// The result indexes expectations_, so the value of a PeerPort must stay below kPortCount.
size_t portIndex(PeerPort port) { return static_cast<size_t>(port); }
constexpr size_t kPortCount = 3;

// The client takes the first record of the online-user list as its own. In
// relay mode every client logs in as itself, so its own record goes first.
QByteArray ownRecordFirst(const QByteArray& frame, const QString& userId) {
    TKXGONETSERMessage message(frame);
    // Before login the user id is empty and there is no own record to look for.
    if (userId.isEmpty() || !message.isDecoded() || message.get_Head_Operation() != hallops::kOpOnlineUsers)
        return frame;
    auto* list = dynamic_cast<TKXGONETSERSequenceObject*>(message.MSG_Body.get());
    if (!list) return frame;
    auto& records = list->the_value;
    // The user id is the first field of a record; records of another form are passed over.
    const auto own = std::find_if(records.begin(), records.end(), [&](const SerObjectPtr& record) {
        const auto* fields = dynamic_cast<const TKXGONETSERSequenceObject*>(record.get());
        const auto* id = fields ? dynamic_cast<const TKXGONETSERStringObject*>(fields->at(0)) : nullptr;
        return id && id->get_Value() == userId;
    });
    // Nothing has to move, so the frame goes out with its bytes unchanged.
    if (own == records.end() || own == records.begin()) return frame;
    // Only the own record changes its place among the others: A, B, C with C as own becomes C, A,
    // B.
    std::rotate(records.begin(), own, own + 1);
    return message.create_NETMessage();
}

}  // namespace

// One accepted connection with its own receive queue.
class TestPeer::Connection final : public ReceiveQueueClient, public RelayLink {
public:
    Connection(TestPeer& peer, PeerPort port, QTcpSocket* socket)
        : peer_(peer), port_(port), socket_(socket), queue_(*this) {}
    void opt_netcommand(const TKXGONETSERMessage& message) override { peer_.handleFrame(*this, message); }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void feed(const QByteArray& bytes) { queue_.trs_NetReceive(bytes); }
    bool isOpen() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }
    // Frames a test sends to provoke the client (floods) are not held to
    // the tables.
    void send(const QByteArray& frame, bool checked = true) {
        // A frame for a closed connection is dropped before the table check, so it leaves no wire
        // fault either.
        if (!isOpen()) return;
        if (checked) peer_.checkWire(false, frame);
        socket_->write(frame);
    }
    void close() {
        if (socket_) socket_->disconnectFromHost();
    }
    PeerPort port() const { return port_; }
    // Index of the next expected step of this connection's port.
    size_t nextExpect = 0;

    QString userId() const override { return userId_; }
    void setUserId(const QString& userId) override { userId_ = userId; }
    void sendFrame(const QByteArray& frame) override { send(frame); }
    // The address is found by user id, so this reaches nobody until a datagram holding that id has
    // arrived.
    void sendDatagram(const QByteArray& bytes) override { peer_.sendDatagramTo(userId_, bytes); }

private:
    QString userId_;
    TestPeer& peer_;
    PeerPort port_;
    // The socket deletes itself after disconnecting while the Connection stays, so the pointer
    // must turn null by itself.
    QPointer<QTcpSocket> socket_;
    ReceiveQueue queue_;
};

// expectations_ gets its full size here because handleFrame indexes it even when no script was
// loaded.
TestPeer::TestPeer(QObject* parent) : QObject(parent), expectations_(kPortCount) {
    connect(&query_, &QTcpServer::newConnection, this, [this] { accept(query_, PeerPort::Query); });
    connect(&normal_, &QTcpServer::newConnection, this, [this] { accept(normal_, PeerPort::Normal); });
    connect(&udp_, &QUdpSocket::readyRead, this, &TestPeer::readDatagrams);
}

// The signals are cut before the members are destroyed, so that closing a socket cannot call back
// into a half-destroyed peer.
TestPeer::~TestPeer() {
    query_.disconnect(this);
    normal_.disconnect(this);
    udp_.disconnect(this);
}

// The ports are opened in order and the first failure stops the rest; those already open stay
// open.
bool TestPeer::listen(quint16 queryPort, quint16 normalPort, quint16 udpPort) {
    const QHostAddress local(QHostAddress::LocalHost);
    return query_.listen(local, queryPort) && normal_.listen(local, normalPort) && udp_.bind(local, udpPort);
}

bool TestPeer::loadScript(const QString& text, QString* error) {
    // The parser is given the bound port, which is 0 before listen(), so listen first. A script
    // that fails to parse leaves the previous one in force.
    auto script = parsePeerScript(text, normalPort(), error);
    if (!script) return false;
    script_ = std::move(*script);
    demoRecords_.reset();
    // A demo script gets a relay even without a relay line of its own.
    relay_ = script_.relay || script_.demo ? std::make_unique<PeerRelay>() : nullptr;
    if (relay_)
        for (const PeerStep& step : script_.steps)
            for (const PeerAction& action : step.actions)
                if (action.kind == PeerAction::Kind::Send)
                    relay_->knowScriptFrame(TKXGONETSERMessage(action.frameFor(QString())));
    // The demo world names the users the script lists.
    if (script_.demo) openDemo();
    // Steps are stored as indexes into the new script, so old lists and positions mean nothing
    // now. With expected steps at 0 and 3 of one port, its list becomes 0, 3 and every connection
    // starts again at the first.
    for (auto& list : expectations_) list.clear();
    for (auto& connection : connections_) connection->nextExpect = 0;
    for (size_t i = 0; i < script_.steps.size(); ++i) {
        if (script_.steps[i].when == PeerStep::When::Expect)
            expectations_[portIndex(script_.steps[i].port)].push_back(i);
    }
    return true;
}

void TestPeer::accept(QTcpServer& server, PeerPort port) {
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        socket->setParent(this);
        connections_.push_back(std::make_unique<Connection>(*this, port, socket));
        Connection* connection = connections_.back().get();
        if (port == PeerPort::Normal) lastNormal_ = connection;
        // The lambdas keep the plain address of the Connection; connections_ holds pointers, so it
        // does not move when the vector grows.
        connect(socket, &QTcpSocket::readyRead, this, [socket, connection] { connection->feed(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The socket is no longer in the connected state here, so the links handed to the relay do
        // not include the one being dropped.
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] {
            if (relay_) relay_->drop(*connection, openNormalLinks());
        });
        for (const PeerStep& step : script_.steps) {
            if (step.when == PeerStep::When::Connect && step.port == port) run(step.actions, connection);
        }
    }
}

void TestPeer::handleFrame(Connection& connection, const TKXGONETSERMessage& message) {
    const qint32 op = message.get_Head_Operation();
    checkWire(true, message);
    received_.push_back({connection.port(), message.get_Msg_Type(), op,
                         message.MSG_Body ? message.MSG_Body->get_Encoded() : QByteArray()});
    // reporting_ is set only while the signal runs, which lets a slot's reply() reach the
    // connection the frame came by.
    reporting_ = &connection;
    emit frameReceived(received_.back());
    reporting_ = nullptr;
    // Without a relay the script sees the frame's own operation. The relay can name another one,
    // or none, which hides the frame from the script.
    const std::optional<qint32> answered =
        relay_ && connection.port() == PeerPort::Normal ? relay_->scriptOp(connection, message) : op;
    // The relay gets the frame even if the script is not to see it.
    const bool relayed =
        relay_ && connection.port() == PeerPort::Normal && relay_->handle(connection, message, openNormalLinks());
    if (!answered) return;
    const std::vector<size_t>& expected = expectations_[portIndex(connection.port())];
    // Only the next expected step counts. If 1 and then 5 are expected and 5 comes first, the
    // position stays at 1 and the frame falls through to the "on" steps.
    if (connection.nextExpect < expected.size()) {
        const PeerStep& step = script_.steps[expected[connection.nextExpect]];
        if (step.op == *answered) {
            ++connection.nextExpect;
            run(step.actions, &connection);
            return;
        }
    }
    // The first matching "on" step in script order wins, and it can match again later since no
    // position advances.
    for (const PeerStep& step : script_.steps) {
        if (step.when == PeerStep::When::On && step.port == connection.port() && step.op == *answered) {
            run(step.actions, &connection);
            return;
        }
    }
    // A frame the relay took is not unexpected, even when no step matched it.
    if (!relayed) ++unexpected_;
}

namespace {

// The sender of a frame that comes from no client.
class NoClient final : public RelayLink {
public:
    QString userId() const override { return {}; }
    void setUserId(const QString&) override {}
    void sendFrame(const QByteArray&) override {}
};

}  // namespace

// The relay needs a sender, so it gets one with an empty user id whose answers vanish.
bool TestPeer::relayControl(const QByteArray& frame) {
    if (!relay_) return false;
    const TKXGONETSERMessage message(frame);
    if (!message.isDecoded()) return false;
    NoClient none;
    return relay_->handle(none, message, openNormalLinks());
}

std::vector<RelayLink*> TestPeer::openNormalLinks() const {
    std::vector<RelayLink*> links;
    for (const auto& c : connections_) {
        if (c->port() == PeerPort::Normal && c->isOpen()) links.push_back(c.get());
    }
    return links;
}

QStringList TestPeer::relayRoomMembers(qint32 roomid) const { return relay_ ? relay_->members(roomid) : QStringList(); }

void TestPeer::run(const std::vector<PeerAction>& actions, Connection* connection) {
    for (const PeerAction& action : actions) {
        // The action is copied because a delayed one can outlive the script it came from. The
        // connection is only an address until it is found in connections_ again.
        const auto act = [this, action, connection] {
            // The connection may have been replaced meanwhile.
            const bool alive = std::any_of(connections_.begin(), connections_.end(),
                                           [connection](const auto& c) { return c.get() == connection; });
            switch (action.kind) {
            case PeerAction::Kind::Send:
                if (alive && connection) {
                    // The frame is built when it is sent, so a delayed one carries the user id the
                    // connection has by then.
                    const QByteArray frame = action.frameFor(connection->userId());
                    const std::vector<RelayLink*> links = relay_ ? openNormalLinks() : std::vector<RelayLink*>();
                    connection->send(
                        relay_ ? relay_->toClient(ownRecordFirst(frame, connection->userId()), links) : frame,
                        action.checked);
                    // The relay learns of the script's own frame, not of the reordered or
                    // rewritten bytes the client got.
                    if (relay_) relay_->sentToClient(*connection, TKXGONETSERMessage(frame), links);
                }
                break;
            case PeerAction::Kind::Close:
                if (alive && connection) connection->close();
                break;
            case PeerAction::Kind::Datagram:
                // This needs no connection, only a client address, and port 0 means no datagram
                // has come yet.
                if (clientUdpPort_ != 0)
                    udp_.writeDatagram(QByteArray(action.datagramSize, '\0'), clientUdpAddress_, clientUdpPort_);
                break;
            }
        };
        // Delays all count from the call of run, not from the previous action: 100 followed by 50
        // runs the second action first. Without a delay the action is finished before the next one
        // is looked at.
        if (action.delayMs > 0)
            QTimer::singleShot(action.delayMs, this, act);
        else
            act();
    }
}

void TestPeer::readDatagrams() {
    while (udp_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = udp_.receiveDatagram();
        // Scripted datagrams go to whoever sent last, whichever user that is.
        clientUdpAddress_ = datagram.senderAddress();
        clientUdpPort_ = quint16(datagram.senderPort());
        datagrams_.append(datagram.data());
        Connection* to = normalConnectionOf(QString::fromUtf8(datagram.data()));
        // A datagram holding a user id tells where that user listens.
        udpOfUser_[QString::fromUtf8(datagram.data())] = {clientUdpAddress_, clientUdpPort_};
        for (const PeerStep& step : script_.steps) {
            // The connection can be null here; send and close actions then do nothing, while
            // datagram actions still work.
            if (step.when == PeerStep::When::Udp) run(step.actions, to);
        }
    }
}

// A client's datagram holds its user id: the answer goes to the connection
// that logged in with it, else to the last one that connected.
TestPeer::Connection* TestPeer::normalConnectionOf(const QString& userId) const {
    // The oldest open connection wins if two have logged in with the same id.
    for (const auto& c : connections_) {
        if (c->port() == PeerPort::Normal && c->isOpen() && !userId.isEmpty() && c->userId() == userId) return c.get();
    }
    return lastNormal_;
}

QList<qint32> TestPeer::receivedOps(PeerPort port) const {
    QList<qint32> ops;
    for (const Received& r : received_) {
        if (r.port == port) ops.append(r.op);
    }
    return ops;
}

// Each port counts from its furthest connection: with 5 steps and two connections at 2 and 4, 1 is
// pending.
int TestPeer::pendingExpectations() const {
    std::vector<size_t> reached(kPortCount, 0);
    for (const auto& c : connections_) {
        size_t& r = reached[portIndex(c->port())];
        r = std::max(r, c->nextExpect);
    }
    int pending = 0;
    for (size_t p = 0; p < kPortCount; ++p) pending += int(expectations_[p].size() - reached[p]);
    return pending;
}

int TestPeer::connectionCount(PeerPort port) const {
    // Closed connections count as well.
    return int(
        std::count_if(connections_.begin(), connections_.end(), [port](const auto& c) { return c->port() == port; }));
}

int TestPeer::openConnections() const {
    return int(std::count_if(connections_.begin(), connections_.end(), [](const auto& c) { return c->isOpen(); }));
}

bool TestPeer::reply(const QByteArray& frame) {
    if (!reporting_) return sendOnNormal(frame);
    if (!reporting_->isOpen()) return false;
    reporting_->send(frame);
    return true;
}

RelayLink* TestPeer::reportingLink() const { return reporting_; }

bool TestPeer::sendOnNormal(const QByteArray& frame) {
    if (!lastNormal_ || !lastNormal_->isOpen()) return false;
    lastNormal_->send(frame);
    return true;
}

void TestPeer::checkWire(bool fromClient, const TKXGONETSERMessage& message) {
    const QString fault = peerwire::WireTable::instance().check(
        fromClient ? peerwire::Direction::FromClient : peerwire::Direction::ToClient, message);
    if (fault.isEmpty()) return;
    // The line is stored before the signal, so a slot already finds it in wireFaults().
    wireFaults_ << fault;
    emit wireFault(fault);
}

// Each frame is a 4-byte length followed by that many bytes, so lengths 6 and 2 put the frames at
// 0 and 10 and the end at 16.
void TestPeer::checkWire(bool fromClient, const QByteArray& frames) {
    qsizetype at = 0;
    while (frames.size() - at >= 4) {
        const qint32 length = TKXGONETSERObject::readByteLength(frames.constData() + at);
        // The length is compared with what remains before 4 is added to it, so a huge value cannot
        // overflow. A bad length hides where the next frame starts, so checking stops there.
        if (length < 0 || length > frames.size() - at - 4) {
            checkWire(fromClient, TKXGONETSERMessage());
            return;
        }
        checkWire(fromClient, TKXGONETSERMessage(frames.constData() + at, length + 4));
        at += 4 + length;
    }
}

void TestPeer::sendDatagramTo(const QString& userId, const QByteArray& bytes) {
    if (const auto it = udpOfUser_.find(userId); it != udpOfUser_.end())
        udp_.writeDatagram(bytes, it->second.first, it->second.second);
}
