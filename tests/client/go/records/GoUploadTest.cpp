// The upload of a lesson: the info file's lines, and the multipart POST
// checked part by part by a small HTTP receiver on 127.0.0.1.

#include "client/go/records/TKXGoUploadPost.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes one request, keeps its head and body and answers with a text.
class Receiver final : public QObject {
public:
    explicit Receiver(QByteArray answer, int status = 200) : answer_(std::move(answer)), status_(status) {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        });
    }
    quint16 port() const { return server.serverPort(); }

    struct Part {
        QByteArray disposition, contentType, body;
    };
    // The parts of the multipart body, in order.
    QList<Part> parts() const {
        QList<Part> out;
        const qsizetype at = head.indexOf("boundary=");
        if (at < 0) return out;
        QByteArray boundary = head.mid(at + 9, head.indexOf("\r\n", at) - at - 9).trimmed();
        if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.size() - 2);
        const QByteArray sep = "--" + boundary;
        qsizetype pos = body.indexOf(sep);
        while (pos >= 0) {
            const qsizetype start = pos + sep.size();
            if (body.mid(start, 2) == "--") break;
            const qsizetype next = body.indexOf(sep, start);
            if (next < 0) break;
            const QByteArray raw = body.mid(start + 2, next - start - 4);  // without CRLFs around
            const qsizetype split = raw.indexOf("\r\n\r\n");
            Part p;
            for (const QByteArray& line : raw.left(split).split('\n')) {
                const QByteArray l = line.trimmed();
                if (l.toLower().startsWith("content-disposition:")) p.disposition = l.mid(20).trimmed();
                if (l.toLower().startsWith("content-type:")) p.contentType = l.mid(13).trimmed();
            }
            p.body = raw.mid(split + 4);
            out << p;
            pos = next;
        }
        return out;
    }

    QTcpServer server;
    QByteArray head, body;
    bool complete = false;

private:
    void read(QTcpSocket* s) {
        buffer_ += s->readAll();
        const qsizetype end = buffer_.indexOf("\r\n\r\n");
        if (end < 0) return;
        head = buffer_.left(end);
        const qsizetype lengthAt = head.toLower().indexOf("content-length:");
        const qint64 length = lengthAt < 0 ? 0 : head.mid(lengthAt + 15, head.indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toLongLong();
        if (buffer_.size() - end - 4 < length) return;
        body = buffer_.mid(end + 4, length);
        complete = true;
        s->write("HTTP/1.1 " + QByteArray::number(status_) + " OK\r\nContent-Type: text/html\r\nContent-Length: " +
                 QByteArray::number(answer_.size()) + "\r\nConnection: close\r\n\r\n" + answer_);
        s->disconnectFromHost();
    }
    QByteArray buffer_;
    QByteArray answer_;
    int status_;
};

TKXUpSvdInfo sampleInfo() {
    TKXUpSvdInfo i;
    i.t = QStringLiteral("AB12CD34EF");
    i.u_type = 2;
    i.u_name = QStringLiteral("定式讲座 第一课");
    i.d_currency_type = 3;
    i.d_currency = 1200;
    i.content_type = QStringLiteral("围棋录像10102");
    i.u_user_id = QStringLiteral("teacher1");
    i.u_alias = QStringLiteral("老师");
    i.u_lang = QStringLiteral("普通话\r\n讲解");
    i.u_time = 754;
    return i;
}

TEST(GoUploadTest, InfoFileHasItsLinesInOrderWithLineFeedsOnly) {
    const QByteArray bytes = get_UpInfoFileBytes(sampleInfo());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.contains('\r'));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 15);  // fourteen items and the empty rest after the last line feed
    EXPECT_TRUE(lines.last().isEmpty());
    const char* keys[] = {"t",       "u_type",       "u_name",    "u_org_id", "d_currency_type", "d_currency", "d_org_id",
                          "d_password", "content_type", "u_user_id", "u_alias", "u_lang",          "u_time",     "u_g_type"};
    for (int i = 0; i < 14; ++i) EXPECT_TRUE(lines[i].startsWith(QByteArray(keys[i]) + '=')) << keys[i];
    EXPECT_EQ(lines[4], "d_currency_type=3");
    EXPECT_EQ(lines[5], "d_currency=1200");
    EXPECT_EQ(QString::fromUtf8(lines[2]), QStringLiteral("u_name=定式讲座 第一课"));
    EXPECT_EQ(QString::fromUtf8(lines[11]), QStringLiteral("u_lang=普通话  讲解"));
}

TEST(GoUploadTest, AddressesWithUserInformationAreRefused) {
    EXPECT_EQ(get_UpLoadUrl("127.0.0.1", "8080/up/load"), QUrl("http://127.0.0.1:8080/up/load"));
    EXPECT_FALSE(get_UpLoadUrl("127.0.0.1", "8080@evil.example/x").isValid());
    EXPECT_FALSE(get_UpLoadUrl("user:pw@127.0.0.1", "8080/x").isValid());
    EXPECT_FALSE(get_UpLoadUrl("127.0.0.1", "x").isValid());
}

TEST(GoUploadTest, ThePostCarriesBothPartsByteForByte) {
    QTemporaryDir dir;
    QByteArray lesson;
    for (int i = 0; i < 70000; ++i) lesson += char(i * 7);
    const QString path = dir.filePath("lesson1.sgd");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lesson);
    f.close();

    Receiver receiver("4711");
    QNetworkAccessManager network;
    TKXGoUploadPost upload(network);
    QSignalSpy done(&upload, &TKXGoUploadPost::finished);
    QSignalSpy progress(&upload, &TKXGoUploadPost::progress);
    const QByteArray info = get_UpInfoFileBytes(sampleInfo());
    ASSERT_TRUE(upload.post(get_UpLoadUrl("127.0.0.1", QString::number(receiver.port()) + "/sign/up"), info, path));
    ASSERT_TRUE(done.wait(10000));
    EXPECT_EQ(done.first().first().toString(), "4711");
    EXPECT_FALSE(progress.isEmpty());

    EXPECT_TRUE(receiver.head.startsWith("POST /sign/up HTTP/1.1"));
    EXPECT_TRUE(receiver.head.toLower().contains("content-type: multipart/form-data"));
    const QList<Receiver::Part> parts = receiver.parts();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].disposition, "form-data; name=\"u_baseinfo\"; filename=\"upfinfo.tpini\"");
    EXPECT_EQ(parts[0].contentType, "text/plain");
    EXPECT_EQ(parts[0].body, info);
    EXPECT_EQ(parts[1].disposition, "form-data; name=\"u_data\"; filename=\"lesson1.sgd\"");
    EXPECT_EQ(parts[1].contentType, "application/octet-stream");
    EXPECT_EQ(parts[1].body, lesson);
    // The token travels in the body only.
    EXPECT_FALSE(receiver.head.contains("AB12CD34EF"));
}

TEST(GoUploadTest, AFailedPostAnswersEmptyAndAMissingFileSendsNothing) {
    QNetworkAccessManager network;
    TKXGoUploadPost upload(network);
    EXPECT_FALSE(upload.post(get_UpLoadUrl("127.0.0.1", "1/x"), "t=1\n", "/nonexistent/file.sgd"));

    QTemporaryDir dir;
    const QString path = dir.filePath("a.sgd");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    QSignalSpy done(&upload, &TKXGoUploadPost::finished);
    ASSERT_TRUE(upload.post(get_UpLoadUrl("127.0.0.1", QString::number(port) + "/x"), "t=1\n", path));
    ASSERT_TRUE(done.wait(10000));
    EXPECT_TRUE(done.first().first().toString().isEmpty());
}

}  // namespace
