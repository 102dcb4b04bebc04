#pragma once

// The control line of one program under test: the test sends a command as
// one line of JSON and gets one line of JSON back. Queries answer at once;
// actions answer {"ok":true} first and then run, so an action that opens a
// modal box never holds the answer back (the box's own loop keeps serving
// further commands).

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <map>

class QLocalSocket;
class QWidget;
class TZKMForm;

namespace platform {
class ManualClock;
}

namespace programs {

// The answer of a command that could not be done.
inline QJsonObject failed(const QString& why) { return {{"ok", false}, {"error", why}}; }

class HostBoxes;
class HostGames;
class HostVoice;

class HostControl final : public QObject {
    Q_OBJECT
public:
    HostControl(TZKMForm& form, platform::ManualClock& clock, HostBoxes& boxes, HostGames& games, HostVoice& voice,
                QLocalSocket& socket);

private:
    using Handler = std::function<QJsonObject(const QJsonObject&)>;

    void readCommands();
    QJsonObject run(const QJsonObject& command);
    // Runs work after the answer went out.
    static QJsonObject later(std::function<void()> work);

    QJsonObject hall(const QJsonObject& command) const;
    // Triggers the scope's menu item named in the command (its menu closes).
    QJsonObject action(const QJsonObject& command);
    // Calls a function of a room's chat pane with one argument, as a link does.
    QJsonObject chatLink(const QJsonObject& command);
    QJsonObject pageLink(const QJsonObject& command);
    QJsonObject widgets(const QJsonObject& command) const;
    QWidget* scope(const QJsonObject& command) const;
    // Saves a picture of the scope's window to the file named in the command.
    QJsonObject grab(const QJsonObject& command) const;
    // The colour a named control below the scope paints at its left edge.
    QJsonObject colourOf(const QJsonObject& command) const;
    QJsonObject click(const QJsonObject& command);
    // The Enter key in a named line, as a user sends what is typed.
    QJsonObject pressEnter(const QJsonObject& command);
    QJsonObject typeText(const QJsonObject& command);
    QJsonObject rows(const QJsonObject& command) const;
    QJsonObject activate(const QJsonObject& command);
    QJsonObject userMenu(const QJsonObject& command);

    TZKMForm& form_;
    platform::ManualClock& clock_;
    HostBoxes& boxes_;
    HostGames& games_;
    HostVoice& voice_;
    QLocalSocket& socket_;
    QByteArray pending_;
    std::map<QString, Handler> handlers_;
};

}  // namespace programs
