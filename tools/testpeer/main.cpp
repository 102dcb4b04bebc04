// testpeer SCRIPT [QUERYPORT NORMALPORT UDPPORT]
// Listens on 127.0.0.1, prints the three ports and follows the script. Then
// prints one line per frame from the client: "frame PORT TYPE OP BODYHEX",
// and to the error output one line "wire ..." per frame that a client sent or
// was sent whose body the message tables do not give.
#include "TestPeer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2 && args.size() != 5) {
        err << "usage: testpeer SCRIPT [QUERYPORT NORMALPORT UDPPORT]\n";
        return 2;
    }
    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args[1] << "\n";
        return 1;
    }
    const auto port = [&args](int i) { return args.size() == 5 ? quint16(args[i].toUShort()) : quint16(0); };
    TestPeer peer;
    if (!peer.listen(port(2), port(3), port(4))) {
        err << "cannot listen on 127.0.0.1\n";
        return 1;
    }
    QString error;
    if (!peer.loadScript(QString::fromUtf8(file.readAll()), &error)) {
        err << args[1] << ": " << error << "\n";
        return 1;
    }
    QTextStream out(stdout);
    out << "query=" << peer.queryPort() << " normal=" << peer.normalPort() << " udp=" << peer.udpPort() << Qt::endl;
    QObject::connect(&peer, &TestPeer::frameReceived, [&out](const TestPeer::Received& frame) {
        out << "frame " << (frame.port == PeerPort::Query ? "query" : "normal") << ' ' << frame.msgType << ' '
            << frame.op << ' ' << frame.body.toHex() << Qt::endl;
    });
    QObject::connect(&peer, &TestPeer::wireFault, [&err](const QString& line) { err << "wire " << line << Qt::endl; });
    return app.exec();
}
