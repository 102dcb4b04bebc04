/*
 * Runs a test host process and turns each request to it into one JSON line over a local socket,
 * matched to its answer by a sequence number. start() has to come first, since it opens the
 * socket; logIn() or reachHall() then waits for the hall. Queries, clicks and waits all go through
 * call(), which reports failure as an object with "ok": false. waitFor() repeats one query until a
 * predicate accepts the answer. quit() and drop() send a last command and judge the program by its
 * exit.
 */
#include "ProgramDriver.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTest>
#include <QUuid>

namespace programs {

namespace {

constexpr int kStartMs = 60000;
constexpr int kLoginMs = 60000;
constexpr int kQuitMs = 30000;
constexpr int kPollMs = 50;
// The login state in which the program sends its UDP pre-connection once a
// second, and that second.
constexpr int kWaitingEndOfLogin = 4;
constexpr qint64 kUdpRetryMs = 1000;

}  // namespace

Program::Program(QString user, int game) : user_(std::move(user)), game_(game) {
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
}

Program::~Program() {
    // The process has to be gone before folder_ is destroyed, as that removes the directory it
    // works in.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(kQuitMs);
    }
}

bool Program::start(quint16 queryPort, quint16 udpPort, const QStringList& hostArgs) {
    if (!folder_.isValid()) return false;
    const QString name = QStringLiteral("mbnq-program-") + QUuid::createUuid().toString(QUuid::Id128);
    // Listening comes before the process starts, so the name exists by the time the program
    // connects to it.
    if (!server_.listen(name)) return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Each program has a runtime folder of its own, as on separate machines.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    process_.setProcessEnvironment(env);
    const QStringList args{QStringLiteral("--control"), name,
                           QStringLiteral("--folder"),  folder_.path(),
                           QStringLiteral("--query"),   QString::number(queryPort),
                           QStringLiteral("--udp"),     QString::number(udpPort)};
    process_.start(QStringLiteral(MBNQ_TESTHOST), args + hostArgs);
    // A program that ends early stops the wait too; there is then no pending connection and
    // start() returns false.
    if (!QTest::qWaitFor([&] { return server_.hasPendingConnections() || process_.state() == QProcess::NotRunning; },
                         kStartMs))
        return false;
    // The socket stays a child of server_, which deletes it.
    socket_ = server_.nextPendingConnection();
    return socket_ != nullptr;
}

bool Program::logIn(const QStringList& others) {
    return call("login", {{"user", user_}, {"game", game_}}).value("ok").toBool() && reachHall(others);
}

bool Program::reachHall(const QStringList& others) {
    QJsonObject last;
    const bool in = waitFor(
        {{"cmd", "hall"}, {"users", QJsonArray::fromStringList(others)}},
        [&](const QJsonObject& hall) {
            // The UDP pre-connection runs on the program's clock.
            if (hall.value("login").toInt() == kWaitingEndOfLogin) advance(kUdpRetryMs);
            if (!hall.value("inHall").toBool() || !hall.value("unlocked").toBool()) return false;
            const QJsonObject users = hall.value("users").toObject();
            // all_of holds for an empty object, so with no users listed the hall being open and
            // unlocked is enough.
            return std::all_of(users.begin(), users.end(), [](const QJsonValue v) { return v.toBool(); });
        },
        kLoginMs, &last);
    if (!in) lastError_ = QString::fromUtf8(QJsonDocument(last).toJson(QJsonDocument::Compact));
    return in;
}

bool Program::quit() {
    // A program that has already ended, say through drop(), is judged by its exit code alone, so a
    // later quit() can still succeed.
    if (process_.state() == QProcess::NotRunning) return process_.exitCode() == 0;
    call("quit");
    if (!QTest::qWaitFor([&] { return process_.state() == QProcess::NotRunning; }, kQuitMs)) return false;
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

bool Program::drop() {
    if (process_.state() == QProcess::NotRunning) return false;
    // The answer is ignored because the process may end before sending one; the exit decides.
    call("drop");
    if (!QTest::qWaitFor([&] { return process_.state() == QProcess::NotRunning; }, kQuitMs)) return false;
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

bool Program::ended() {
    return QTest::qWaitFor([&] { return process_.state() == QProcess::NotRunning; }, kQuitMs);
}

QJsonObject Program::call(QJsonObject command, int timeoutMs) {
    if (!socket_ || socket_->state() != QLocalSocket::ConnectedState) return {{"ok", false}, {"error", "not running"}};
    const int seq = ++seq_;
    command.insert("seq", seq);
    socket_->write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    QJsonObject answer;
    const bool answered = QTest::qWaitFor(
        [&] {
            buffer_ += socket_->readAll();
            // One read may bring several lines or part of one. With {"seq":7} and a newline
            // followed by {"se, end is 9, ten bytes go and {"se stays in buffer_ for the next
            // read.
            for (qsizetype end = buffer_.indexOf('\n'); end >= 0; end = buffer_.indexOf('\n')) {
                const QJsonObject line = QJsonDocument::fromJson(buffer_.left(end)).object();
                buffer_.remove(0, end + 1);
                // An answer to an earlier call that timed out is dropped here: during call 8, a
                // late line with seq 7 is skipped.
                if (line.value("seq").toInt() == seq) {
                    answer = line;
                    return true;
                }
            }
            // Checked after reading, so an answer sent just before the exit still counts.
            // Otherwise answer stays empty and the call fails without using up its timeout.
            return process_.state() == QProcess::NotRunning;
        },
        timeoutMs);
    if (!answered || answer.isEmpty()) return {{"ok", false}, {"error", "no answer"}};
    return answer;
}

QJsonObject Program::call(const QString& cmd, QJsonObject args, int timeoutMs) {
    args.insert("cmd", cmd);
    return call(std::move(args), timeoutMs);
}

bool Program::waitFor(const QJsonObject& query, const std::function<bool(const QJsonObject&)>& done, int timeoutMs,
                      QJsonObject* last) {
    QJsonObject answer;
    const bool held = QTest::qWaitFor(
        [&] {
            // done also gets the "ok": false object of a failed call, so it must cope with missing
            // fields.
            answer = call(query);
            if (done(answer)) return true;
            QTest::qWait(kPollMs);
            return false;
        },
        timeoutMs);
    // Set on a timeout as well, which is how reachHall() gets the text for lastError_.
    if (last) *last = answer;
    return held;
}

bool Program::roomHas(qint32 roomid, const std::function<bool(const QJsonObject&)>& done, int timeoutMs) {
    return waitFor({{"cmd", "room"}, {"room", roomid}}, done, timeoutMs);
}

QJsonObject Program::controls(qint32 roomid) {
    return call("widgets", {{"room", roomid}}).value("controls").toObject();
}

// Fetches all the room's controls each time; to compare several texts of one moment, read them
// from a single controls() result.
QString Program::text(qint32 roomid, const QString& control) {
    return controls(roomid).value(control).toObject().value("text").toString();
}

bool Program::click(qint32 roomid, const QString& control) {
    return call("click", {{"room", roomid}, {"name", control}}).value("ok").toBool();
}

QStringList Program::boxes() {
    QStringList shown;
    for (const QJsonValue v : call("boxes").value("shown").toArray()) shown << v.toString();
    return shown;
}

// A failed call gives an empty string too, the same as no modal window.
QString Program::modal() { return call("modal").value("modal").toObject().value("class").toString(); }

bool Program::waitForModal(const QString& cls, int timeoutMs) {
    return waitFor(
        {{"cmd", "modal"}},
        [&](const QJsonObject& a) { return a.value("modal").toObject().value("class").toString() == cls; }, timeoutMs);
}

}  // namespace programs
