#pragma once

// What the benchmarks of the main window share: waiting on the event loop,
// a silent sound output, the real main window logged in to the test peer's
// small hall as "demo", and a main() that makes the application first.

#include "ProgramFolder.h"

#include "client/app/CZKMForm.h"
#include "client/hall/CFrameHall.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace benchwin {

inline bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

class NoSound final : public TKXGoSoundOutput {
public:
    void play_Wave(const QByteArray&) override {}
};

// The main window against the test peer running the script; adjust may
// change the window's environment before the window is made.
class LoggedInWindow {
public:
    explicit LoggedInWindow(const QString& script, const std::function<void(TZKMFormEnv&)>& adjust = {}) {
        apptest::linkProgramFiles(folder.path());
        QString error;
        ok = peer.listen() && peer.loadScript(script, &error);
        if (!ok) return;
        TZKMFormEnv env{clock, plain, folder.path()};
        env.boxes = &boxes;
        env.sound = &sound;
        env.serverList = apptest::localServerList({{peer.queryPort(), peer.udpPort()}});
        env.quitApplication = [] {};
        if (adjust) adjust(env);
        form = std::make_unique<TZKMForm>(env);
        form->resize(1100, 760);
        form->show();
        form->do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        ok = waitFor(
            [&] { return form->hallFrame() && form->hallFrame()->get_UserInfo_InAll(QStringLiteral("u1002")); });
        if (!ok) return;
        clock.advance(ServerConnection::kUdpPreConnectMs);
        ok = waitFor([&] { return form->PageControl_Main->isEnabled() && !form->isWaitDlgVisible(); });
    }

    QTemporaryDir folder;
    TestPeer peer;
    platform::ManualClock clock;
    apptest::RecordingQueryBoxes boxes;
    apptest::NoEntryBoxes plain;
    NoSound sound;
    std::unique_ptr<TZKMForm> form;
    bool ok = false;
};

// Makes the application, then the fixture (reachable through `global`
// while the benchmarks run), runs the benchmarks and ends in that order.
template <class Fixture>
int runBenchmarks(int argc, char** argv, Fixture*& global) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        Fixture fixture;
        global = &fixture;
        benchmark::RunSpecifiedBenchmarks();
        global = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchwin
