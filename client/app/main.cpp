// mbnq TOKEN GAMETYPE USERID LOGINKEY [PASSWORD]: the client program.

#include "CZKMForm.h"
#include "ProgramEntry.h"
#include "TZKMFormHosts.h"

#include "platform/Clock.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// Larger server lists are not ours.
constexpr qint64 kMaxServerListBytes = 64 * 1024;

// The plain system boxes of the entry, brought to the front.
class SystemBoxes final : public EntryBoxes {
public:
    bool warnOkCancel(const QString& caption, const QString& text) override {
        return QMessageBox::warning(nullptr, caption, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    }
    void warnOk(const QString& caption, const QString& text) override {
        QMessageBox::warning(nullptr, caption, text, QMessageBox::Ok);
    }
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

// Exceptions that escape an event handler reach the main window's handler.
class TKXApplication final : public QApplication {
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

// MBNQ_SERVER_LIST names a server list to use in place of the built-in one
// (local test servers).
std::optional<QByteArray> serverListOverride() {
    const QString path = qEnvironmentVariable("MBNQ_SERVER_LIST");
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (file.size() > kMaxServerListBytes || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}


// MBNQ_SCREENSHOT names a PNG file (used by scripts/run without a display):
// a second after the end of the login the main window is saved there, and a
// few seconds later the program logs out and ends. A login that has not
// ended within a minute ends the program without a picture.
void arrangeScreenshot(TZKMForm& form) {
    const QString path = qEnvironmentVariable("MBNQ_SCREENSHOT");
    if (path.isEmpty()) return;
    constexpr int kPollMs = 200, kSettleMs = 1000, kLingerMs = 3000, kGiveUpMs = 60000;
    const auto quit = [&form] {
        form.connection().to_LogOutForQuit(true);
        form.to_TerminateApp();
    };
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [&form, poll, path, quit] {
        if (form.connection().state() != ServerConnection::LoginState::InHall) return;
        poll->stop();
        QTimer::singleShot(kSettleMs, &form, [&form, path, quit] {
            if (form.grab().save(path, "PNG"))
                std::fprintf(stderr, "mbnq: main window saved to %s\n", qPrintable(path));
            else
                std::fprintf(stderr, "mbnq: could not save the main window to %s\n", qPrintable(path));
            QTimer::singleShot(kLingerMs, &form, quit);
        });
    });
    QTimer::singleShot(kGiveUpMs, poll, [poll, quit] {
        if (!poll->isActive()) return;
        std::fprintf(stderr, "mbnq: the login did not end; no picture saved\n");
        poll->stop();
        quit();
    });
    poll->start(kPollMs);
}

// MBNQ_WINDOW_SLOT "I/N" (scripts/run starting several programs with a
// display): once the login has ended and the hall is up, the window leaves
// the whole screen for the I-th of N places side by side (windowSlot), so
// that the programs' windows do not lie exactly on top of one another.
void arrangeWindowSlot(TZKMForm& form) {
    const QString slot = qEnvironmentVariable("MBNQ_WINDOW_SLOT");
    if (slot.isEmpty()) return;
    constexpr int kPollMs = 200;
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [&form, poll, slot] {
        if (form.connection().state() != ServerConnection::LoginState::InHall || !form.isVisible()) return;
        poll->stop();
        const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
        const std::optional<QRect> place =
            screen ? windowSlot(slot, screen->availableGeometry(), form.minimumSize()) : std::nullopt;
        if (!place) return;
        if (form.is_max) form.to_normWindow();
        form.setGeometry(*place);
    });
    poll->start(kPollMs);
}

}  // namespace

int main(int argc, char** argv) {
    TKXApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    install_QtTranslations(app);
    SystemBoxes boxes;
    ProgramEntry entry(QCoreApplication::applicationDirPath(), boxes);
    const EntryDecision decision = entry.start(QCoreApplication::arguments().mid(1));
    if (decision.outcome != EntryOutcome::Run) return 0;
    {
        platform::SystemClock clock;
        TZKMFormEnv env{clock, boxes, platform::programFolder()};
        env.serverList = serverListOverride();
        env.loginFrameFactory = createLoginFrame;
        TZKMForm form(std::move(env));
        TZKMForm::setMainInstance(&form);
        const TKXLaunchParams& p = decision.params;
        arrangeScreenshot(form);
        arrangeWindowSlot(form);
        form.do_Set_GmTp(p.launchFlag, p.gameType, p.userId, p.loginKey, p.password);
        if (!form.Is_TerminaForm) QApplication::exec();
    }
    entry.finish(decision.params.gameType);
    return 0;
}
