// Received messages (see MessageInput.h for the input) handed to the real
// main window, logged in to the test peer's small hall, with a Go and a
// Chinese chess play room open as the server's come-backs open them. A
// message whose body starts with a number gets an open room's number there
// (the Chinese chess room for that game's operations, else the Go room), so
// the inputs reach the rooms' handlers. Rooms an input closes are opened
// again before the next. Dialogs that wait for a user are closed at once.
//
// The window is made once: inputs see what earlier inputs left.

#include "FuzzSupport.h"
#include "MessageInput.h"

#include "ComeBackRecords.h"
#include "ProgramFolder.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormGoGame.h"
#include "client/hall/CFrameHall.h"
#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/TKXGONETUtils.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

constexpr qint32 kGoRoom = 50;
constexpr qint32 kChessRoom = 60;

class SilentSound final : public TKXGoSoundOutput {
public:
    void play_Wave(const QByteArray&) override {}
};

class Window {
public:
    Window() {
        if (!apptest::startHallRun(folder_, peer_).isEmpty()) return;
        TZKMFormEnv env{clock_, plain_, folder_.path()};
        env.boxes = &boxes_;
        env.sound = &sound_;
        env.serverList = apptest::localServerList({{peer_.queryPort(), peer_.udpPort()}});
        env.quitApplication = [] {};
        form_ = std::make_unique<TZKMForm>(env);
        form_->resize(1100, 760);
        form_->show();
        // Whatever waits for a user is answered no at once.
        QObject::connect(&closer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        closer_.start(5);
        form_->do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        if (!QTest::qWaitFor([this] { return form_->hallFrame() && form_->hallFrame()->get_UserInfo_InAll("u1002"); },
                             20000))
            return;
        clock_.advance(ServerConnection::kUdpPreConnectMs);
        loggedIn_ = QTest::qWaitFor([this] { return form_->PageControl_Main->isEnabled(); }, 10000);
        for (const ReceiveRow& row : receiveRows(IdFamily::ChineseChess)) chessOps_.insert(row.op);
    }

    bool loggedIn() const { return loggedIn_; }
    TKXGONETTransActionRoot& root() { return form_->trsRoot(); }

    // Opens the two rooms that are not open.
    void openRooms() {
        if (!form_->goGame().get_GamePlayRoom(kGoRoom)) {
            deliver(0, 1201, apptest::goComeBack(kGoRoom));
            ++reopened_;
        }
        if (!form_->cchsGame().get_CChsPlayRoom(kChessRoom)) {
            deliver(1, 20215, apptest::chineseChessComeBack(kChessRoom));
            ++reopened_;
        }
    }
    int reopened() const { return reopened_; }

    bool roomsOpen() {
        return form_->goGame().get_GamePlayRoom(kGoRoom) && form_->cchsGame().get_CChsPlayRoom(kChessRoom);
    }

    // An open room's number in place of the body's first number.
    void aimAtRoom(TKXGONETSERMessage& message) const {
        const qint32 room = chessOps_.contains(message.get_Head_Operation()) ? kChessRoom : kGoRoom;
        TKXGONETSERObject* first = message.MSG_Body.get();
        if (first && first->get_Type() == SER_TAG_SEQUENCE) {
            auto& items = static_cast<TKXGONETSERSequenceObject*>(first)->the_value;
            first = items.empty() ? nullptr : items.front().get();
        }
        if (first && first->get_Type() == SER_TAG_INTEGER)
            static_cast<TKXGONETSERIntegerObject*>(first)->set_Value(room);
    }

    void handle(const TKXGONETSERMessage& message) {
        root().do_ReceiveTrs(message);
        // The steps a handler leaves, as the receive queue runs them.
        while (!message.runRest()) {}
        settle();
    }

private:
    void deliver(qint32 type, qint32 op, net::SequenceBuilder body) {
        const TKXGONETSERMessage message(TKXGONETUtils::crt_Msg(type, op, body.build()));
        if (message.isDecoded()) handle(message);
    }

    // Work the message left for later: posted steps, deferred deletions.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    QTemporaryDir folder_;
    TestPeer peer_;
    platform::ManualClock clock_;
    apptest::RecordingQueryBoxes boxes_;
    apptest::NoEntryBoxes plain_;
    SilentSound sound_;
    QTimer closer_;
    std::unique_ptr<TZKMForm> form_;
    std::set<qint32> chessOps_;
    bool loggedIn_ = false;
    int reopened_ = 0;
};

QApplication* application = nullptr;
Window* window = nullptr;
std::vector<ReceiveRow> reachable;

// The engine library, which the window loads and unloads when it probes
// it, stays mapped: the fuzzer keeps writing the coverage counters of every
// library it saw, and an unloaded one's would point at memory the heap may
// take again.
void keepEngineLibraryLoaded() {
    const QByteArray path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libNuvrad.so")).toLocal8Bit();
    dlopen(path.constData(), RTLD_NOW | RTLD_NODELETE);
}

}  // namespace

// Makes the window; fails when it does not log in or reaches no row.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    keepEngineLibraryLoaded();
    window = new Window;
    Window& made = *window;
    if (!made.loggedIn()) {
        std::fprintf(stderr, "the main window did not log in to the test peer\n");
        std::exit(1);
    }
    reachable = fuzz::receiveRowsOf(made.root()).reachable;
    std::fprintf(stderr, "receive rows the main window reaches: %zu\n", reachable.size());
    if (reachable.empty()) std::exit(1);
    made.openRooms();
    if (!made.roomsOpen()) {
        std::fprintf(stderr, "the come-backs opened no rooms\n");
        std::exit(1);
    }
    return 0;
}

// The replay program frees the window and the application before it ends.
extern "C" void MbnqFuzzCleanup() {
    if (window) std::fprintf(stderr, "rooms opened: %d\n", window->reopened());
    delete window;
    window = nullptr;
    delete application;
    application = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<TKXGONETSERMessage> message = fuzz::messageOf(reachable, data, size);
    if (!message) return 0;
    window->aimAtRoom(*message);
    window->handle(*message);
    window->openRooms();
    return 0;
}
