// mbnq TOKEN GAMETYPE USERID LOGINKEY [PASSWORD]: the client program.

#include "CZKMForm.h"
#include "ProgramEntry.h"

#include "platform/Clock.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>

namespace {

// Larger server lists are not ours.
constexpr qint64 kMaxServerListBytes = 64 * 1024;

// The plain system boxes of the entry, brought to the front.
class SystemBoxes final : public EntryBoxes {
public:
    bool warnOkCancel(const QString& caption, const QString& text) override {
        return QMessageBox::warning(nullptr, caption, text, QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok;
    }
    void warnOk(const QString& caption, const QString& text) override {
        QMessageBox::warning(nullptr, caption, text, QMessageBox::Ok);
    }
    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }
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

}  // namespace

int main(int argc, char** argv) {
    TKXApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    SystemBoxes boxes;
    ProgramEntry entry(QCoreApplication::applicationDirPath(), boxes);
    const EntryDecision decision = entry.start(QCoreApplication::arguments().mid(1));
    if (decision.outcome != EntryOutcome::Run) return 0;
    {
        platform::SystemClock clock;
        TZKMFormEnv env{clock, boxes, platform::programFolder()};
        env.serverList = serverListOverride();
        TZKMForm form(std::move(env));
        TZKMForm::setMainInstance(&form);
        const TKXLaunchParams& p = decision.params;
        form.do_Set_GmTp(p.launchFlag, p.gameType, p.userId, p.loginKey, p.password);
        if (!form.Is_TerminaForm) QApplication::exec();
    }
    entry.finish(decision.params.gameType);
    return 0;
}
