#pragma once

// One real program of a test: the main window in a process of its own
// (mbnq_testhost) with its own program folder and its own connection to the
// test peer, driven over a local socket. Every wait spins this process's
// event loop, so the test peer living here keeps relaying meanwhile.

#include <QJsonObject>
#include <QLocalServer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QLocalSocket;

namespace programs {

class Program {
public:
    // user logs in to the peer's query and UDP ports in the program of game.
    Program(QString user, int game);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const QString& user() const { return user_; }
    QString folder() const { return folder_.path(); }
    // The process's id, 0 when it is not running.
    qint64 processId() const { return process_.processId(); }
    // What went wrong last, for a failure message.
    const QString& lastError() const { return lastError_; }

    // Starts the process and waits for its control line; hostArgs go to
    // the program host as they are.
    bool start(quint16 queryPort, quint16 udpPort, const QStringList& hostArgs = {});
    // Logs in and waits until the hall is open and lists every user of others.
    bool logIn(const QStringList& others = {});
    // Waits until a login under way has opened the hall and it lists every user of others.
    bool reachHall(const QStringList& others = {});
    // Logs out, ends the process and answers whether it ended cleanly.
    bool quit();
    // The connection breaks off without a log-out and the process ends;
    // whether it ended cleanly.
    bool drop();
    // Waits until the program has ended by itself (its exit's leak check
    // takes seconds on a busy machine).
    bool ended();

    // One command; an answer with "ok": false when it failed or timed out.
    QJsonObject call(QJsonObject command, int timeoutMs = 10000);
    QJsonObject call(const QString& cmd, QJsonObject args = {}, int timeoutMs = 10000);
    // Asks query until done holds for the answer; the last answer in last.
    bool waitFor(const QJsonObject& query, const std::function<bool(const QJsonObject&)>& done, int timeoutMs = 10000,
                 QJsonObject* last = nullptr);

    // Shortcuts over call().
    QJsonObject room(qint32 roomid) { return call("room", {{"room", roomid}}); }
    bool roomHas(qint32 roomid, const std::function<bool(const QJsonObject&)>& done, int timeoutMs = 10000);
    QJsonObject controls(qint32 roomid);
    QString text(qint32 roomid, const QString& control);
    bool click(qint32 roomid, const QString& control);
    bool advance(qint64 ms) { return call("advance", {{"ms", double(ms)}}, 120000).value("ok").toBool(); }
    QStringList boxes();
    // The class name of the open modal window, empty for none.
    QString modal();
    bool waitForModal(const QString& cls, int timeoutMs = 10000);

private:
    QString user_;
    int game_;
    QTemporaryDir folder_;
    QLocalServer server_;
    QProcess process_;
    QLocalSocket* socket_ = nullptr;
    QByteArray buffer_;
    int seq_ = 0;
    QString lastError_;
};

}  // namespace programs
