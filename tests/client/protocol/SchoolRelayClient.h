#pragma once

// A net-level school client for the test peer's relay mode: it logs in on
// the normal port over a real socket, sends school transactions through the
// transaction root, reads what it gets with the school message classes
// (board actions and rooms into a recording target, the microphone and
// permission notices into a recording room of the general handler), and
// receives voice datagrams on its own UDP socket.

#include "ProtocolFakes.h"
#include "SchoolMessages.h"

#include "client/net/ReceiveQueue.h"
#include "client/net/TKXGONETUtils.h"

#include "platform/LanguageTexts.h"
#include "client/net/SchoolOps.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <functional>

namespace scltest {

inline QString n(qint32 v) { return QString::number(v); }

// The main window's school receivers, one line per call; voice blocks kept.
class SchoolCalls final : public TKXSchoolTarget {
public:
    void dotrs_SclLkOnRmGoStone(qint32 r, qint32 x, qint32 y, qint32 c) override {
        log({"Stone", n(r), n(x), n(y), n(c)});
    }
    void dotrs_SclLkOnRmGoMark(qint32 r, qint32 x, qint32 y, QChar c) override { log({"Mark", n(r), n(x), n(y), c}); }
    void dotrs_SclLkOnRmClrMark(qint32 r) override { log({"ClrMark", n(r)}); }
    void dotrs_SclLkOnRmGoPres(qint32 r) override { log({"Pres", n(r)}); }
    void dotrs_SclLkOnRmGoPres5(qint32 r) override { log({"Pres5", n(r)}); }
    void dotrs_SclLkOnRmGoStart(qint32 r) override { log({"Start", n(r)}); }
    void dotrs_SclLkOnRmGoNext(qint32 r) override { log({"Next", n(r)}); }
    void dotrs_SclLkOnRmGoNext5(qint32 r) override { log({"Next5", n(r)}); }
    void dotrs_SclLkOnRmGoJump(qint32 r, qint32 k) override { log({"Jump", n(r), n(k)}); }
    void dotrs_SclLkOnRmRBdSz(qint32 r, qint32 s) override { log({"Size", n(r), n(s)}); }
    void dotrs_SclLkOnRmLoadSGF(qint32 r, const QString& sgf) override { log({"Load", n(r), sgf}); }
    void dotrs_SclLkOnRmBgPlay(qint32 r) override { log({"BgPlay", n(r)}); }
    void dotrs_SclLkOnRmEndPlay(qint32 r) override { log({"EndPlay", n(r)}); }
    void dotrs_SclLkOnRmClrSGF(qint32 r) override { log({"ClrSGF", n(r)}); }
    void dotrs_CmUserToSCLRM(qint32 r, const QString& u, qint32 p) override { log({"CmUser", n(r), u, n(p)}); }
    void dotrs_CrtStudyLookOnRM(const TKXSclRoomState& s) override { log({"LookOn", describe(s)}); }
    void dotrs_CrtSchoolRoom(const TKXSclRoomState& s) override { log({"Teacher", describe(s)}); }
    void doNt_Rec_SoundData(qint32 r, const QByteArray& b) override {
        log({"Sound", n(r), n(qint32(b.size()))});
        voice << b;
    }
    // How a room's state is written into its line: by default room,
    // teacher, microphone holder and users.
    std::function<QString(const TKXSclRoomState&)> describe = [](const TKXSclRoomState& s) {
        return QStringList{n(s.roomid), s.ownerId, s.micUserId, s.users.join(',')}.join(' ');
    };
    QStringList calls;
    QList<QByteArray> voice;

private:
    void log(const QStringList& parts) { calls << parts.join(' '); }
};

class SchoolClient final : public NetSender, public ReceiveQueueClient {
public:
    explicit SchoolClient(const QString& userId) : id(userId) {
        registerSchoolMessages(root, *this, school, handler);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { queue.trs_NetReceive(socket.readAll()); });
        QObject::connect(&udp, &QUdpSocket::readyRead, [this] {
            while (udp.hasPendingDatagrams()) datagrams << udp.receiveDatagram().data();
        });
    }

    // Connects, logs in with the own id and waits for the login reply.
    bool logIn(quint16 port) {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket.waitForConnected(5000)) return false;
        net::sendBody(*this, NetSocket::Normal, 1,
                      net::SequenceBuilder().string(id).string("key").boolean(false).build());
        return QTest::qWaitFor([&] { return frames.contains(QStringLiteral("1/0")); }, 5000);
    }
    // Announces the own UDP endpoint to the peer, as the rooms do.
    bool announceUdp(quint16 peerUdpPort) {
        if (udp.state() != QAbstractSocket::BoundState && !udp.bind(QHostAddress::LocalHost, 0)) return false;
        return udp.writeDatagram(id.toUtf8(), QHostAddress::LocalHost, peerUdpPort) == id.toUtf8().size();
    }
    // The room of the number becomes one the general handler's notices reach.
    void inRoom(qint32 roomid, qint32 type) { form.addRoom(roomid, type); }

    bool callArrives(const QString& call) {
        return QTest::qWaitFor([&] { return school.calls.contains(call); }, 5000);
    }
    bool noticeArrives(const QString& line) {
        return QTest::qWaitFor([&] { return log.contains(line); }, 5000);
    }
    bool send(qint32 trsid, const QStringList& params) { return root.do_SendTrs(trsid, params); }
    // One encoded voice block of a room, as the rooms send it (operation 60).
    bool doNt_Snd(qint32 roomid, const QByteArray& bytes) {
        return net::sendBody(
            *this, NetSocket::Normal, schoolops::kOpVoice,
            net::SequenceBuilder().integer(roomid).value(TKXGONETSERStringObject::fromBytes(bytes)).build());
    }

    bool net_SendMsg(NetSocket, const QByteArray& bytes) override {
        return socket.write(bytes) == bytes.size() && socket.flush();
    }
    void opt_netcommand(const TKXGONETSERMessage& message) override {
        frames << QStringLiteral("%1/%2").arg(message.get_Head_Operation()).arg(message.get_Msg_Type());
        root.do_ReceiveTrs(message);
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}

    QString id;
    QStringList log;
    SchoolCalls school;
    prototest::Host host;
    prototest::Form form{log};
    prototest::WebMsgs webmsgs;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{host};
    TKXGnrlTrsBean handler{root, *this, form, webmsgs, texts};
    QTcpSocket socket;
    QUdpSocket udp;
    ReceiveQueue queue{*this};
    QStringList frames;
    QList<QByteArray> datagrams;
};

}  // namespace scltest
