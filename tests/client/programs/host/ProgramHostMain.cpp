// mbnq_testhost --control NAME --folder DIR --query PORT --udp PORT [--servers N]
//
// The real main window as one program of a test: its own process, program
// folder and connection to the test peer, on a clock the test moves. The
// test drives it over the local socket NAME (see HostControl).

#include "HostBoxes.h"
#include "HostControl.h"
#include "HostGames.h"
#include "HostSchool.h"

#include "client/app/CZKMForm.h"
#include "client/app/TZKMFormHosts.h"
#include "platform/Clock.h"
#include "tests/client/app/ProgramFolder.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocalSocket>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kConnectMs = 10000;
constexpr int kWidth = 1100;
constexpr int kHeight = 760;

// Exceptions that escape an event handler reach the main window's handler,
// as in the program.
class HostApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            if (TZKMForm* form = TZKMForm::mainInstance()) form->KXGlobExceptionHandler(error);
            return false;
        }
    }
};

// What a window manager does and the offscreen platform does not: when a
// window goes and leaves no window active, the window it belonged to (else
// the main window) becomes the active one again.
class ActivationReturn final : public QObject {
public:
    explicit ActivationReturn(QWidget& main) : main_(main) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* gone = event->type() == QEvent::Hide ? qobject_cast<QWidget*>(watched) : nullptr;
        if (!gone || !gone->isWindow() || gone == &main_) return false;
        QPointer<QWidget> owner = gone->parentWidget() ? gone->parentWidget()->window() : nullptr;
        QTimer::singleShot(0, this, [this, owner] {
            if (QApplication::activeWindow()) return;
            QWidget* next = owner && owner->isVisible() ? owner.data() : &main_;
            if (next->isVisible()) QApplication::setActiveWindow(next);
        });
        return false;
    }

private:
    QWidget& main_;
};

// Local servers for each game, perGame of them: a program lists only the
// servers whose id lies in its game's thousand (1001, 1002 ... Go, 2001
// Chinese chess, ...).
QByteArray everyGameServerList(quint16 queryPort, quint16 udpPort, int perGame) {
    constexpr int kGames = 5;
    QByteArray text = "SERVERCOUNT=" + QByteArray::number(kGames * perGame) + "\n";
    for (int game = 0; game < kGames; ++game) {
        for (int server = 0; server < perGame; ++server) {
            const QByteArray n = QByteArray::number(game * perGame + server + 1);
            text += "SERVERID" + n + "=" + QByteArray::number((game + 1) * 1000 + server + 1) + "\nSEVNAME" + n +
                    "=Local\nSEVRTCT" + n + "=1\n";
            text += "SEVRTNAME" + n + "_1=here\nSEVADDRESS" + n + "_1=127-0-0-1\n";
            text += "SEVPORT" + n + "_1=" + QByteArray::number(queryPort) + "\n";
            text += "SEVUDPPORT" + n + "_1=" + QByteArray::number(udpPort) + "\n";
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    testsupport::awaitOtherThreadsAtExit();
    HostApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The test peer is on this machine. Asking the system for a proxy starts
    // Qt's proxy-lookup thread, which at exit can still be tearing down its
    // thread data while the leak check runs, and is then reported as leaked.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QCommandLineParser args;
    args.addOptions({{"control", "control socket", "name"},
                     {"folder", "program folder", "dir"},
                     {"query", "query port", "port"},
                     {"udp", "UDP port", "port"},
                     {"servers", "servers per game (1 to 9)", "count", "1"}});
    args.process(app);
    const QString folder = args.value("folder");
    apptest::linkProgramFiles(folder);

    QLocalSocket socket;
    socket.connectToServer(args.value("control"));
    if (!socket.waitForConnected(kConnectMs)) {
        std::fprintf(stderr, "mbnq_testhost: no control socket %s\n", qPrintable(args.value("control")));
        return 2;
    }

    platform::ManualClock clock;
    programs::HostBoxes boxes;
    programs::HostSound sound;
    apptest::NoEntryBoxes plain;
    TZKMFormEnv env{clock, plain, folder};
    env.boxes = &boxes;
    env.sound = &sound;
    programs::HostVoice voice;
    voice.install(env);
    constexpr int kMaxServers = 9;
    const int servers = std::clamp(args.value("servers").toInt(), 1, kMaxServers);
    env.serverList =
        everyGameServerList(quint16(args.value("query").toUInt()), quint16(args.value("udp").toUInt()), servers);
    env.quitApplication = [] { QCoreApplication::exit(0); };
    env.loginFrameFactory = createLoginFrame;
    int status = 0;
    {
        TZKMForm form(std::move(env));
        TZKMForm::setMainInstance(&form);
        form.resize(kWidth, kHeight);
        form.show();
        ActivationReturn activation(form);
        app.installEventFilter(&activation);
        programs::HostGames games(form);
        programs::HostControl control(form, clock, boxes, games, voice, socket);
        status = QApplication::exec();
    }
    socket.disconnectFromServer();
    return status;
}
