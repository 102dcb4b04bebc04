#include "HostControl.h"

#include "HostBoxes.h"
#include "HostContest.h"
#include "HostGames.h"

#include "client/app/CZKMForm.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXTimeShow.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/hall/CFrameHall.h"
#include "client/net/ServerConnection.h"
#include "client/room/TKXGoFrameInterface.h"
#include "platform/Clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

namespace programs {

namespace {

constexpr qint64 kMaxAdvanceMs = 24 * 3600 * 1000;
constexpr qint64 kTickMs = 1000;

QJsonObject failed(const QString& why) { return {{"ok", false}, {"error", why}}; }

QJsonObject describe(const QWidget& w) {
    return {{"class", QString::fromLatin1(w.metaObject()->className())},
            {"name", w.objectName()},
            {"title", w.windowTitle()},
            {"visible", w.isVisible()}};
}

// Texts and states of the named controls below root.
QJsonObject controlsOf(const QWidget& root) {
    QJsonObject controls;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        QJsonObject c{{"enabled", w->isEnabled()}, {"visible", w->isVisible()}};
        if (const auto* label = qobject_cast<const QLabel*>(w))
            c.insert("text", label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            c.insert("text", button->text());
            c.insert("checked", button->isChecked());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            c.insert("text", edit->text());
        else if (const auto* memo = qobject_cast<const QTextEdit*>(w))
            c.insert("text", memo->toPlainText());
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
            c.insert("text", plain->toPlainText());
        else if (const auto* image = qobject_cast<const TKXImgGdiBitBtn*>(w)) {
            c.insert("text", image->Caption());
            c.insert("enabled", w->isEnabled() && image->S_Enabled());
        } else if (const auto* time = qobject_cast<const TKXTimeShow*>(w))
            c.insert("text", time->text());
        else if (const auto* word = qobject_cast<const TKXWrdLabel*>(w))
            c.insert("text", word->Caption());
        else
            continue;
        controls.insert(w->objectName(), c);
    }
    return controls;
}

}  // namespace

HostControl::HostControl(TZKMForm& form, platform::ManualClock& clock, HostBoxes& boxes, HostGames& games,
                         QLocalSocket& socket)
    : form_(form), clock_(clock), boxes_(boxes), games_(games), socket_(socket) {
    const auto room = [](const QJsonObject& c) { return qint32(c.value("room").toInt(-1)); };
    handlers_ = {
        {"ping", [](const QJsonObject&) { return QJsonObject{{"ok", true}}; }},
        {"login",
         [this](const QJsonObject& c) {
             const QString user = c.value("user").toString();
             const int game = c.value("game").toInt();
             return later([this, user, game] { form_.do_Set_GmTp(true, game, user, user + "-key", QString()); });
         }},
        {"hall", [this](const QJsonObject& c) { return hall(c); }},
        {"advance",
         [this](const QJsonObject& c) {
             const qint64 ms = qint64(c.value("ms").toDouble());
             if (ms < 0 || ms > kMaxAdvanceMs) return failed(QStringLiteral("bad time"));
             // A second at a time, as the room clocks would see the seconds go.
             for (qint64 done = 0; done < ms; done += kTickMs) clock_.advance(qMin(kTickMs, ms - done));
             return QJsonObject{{"ok", true}};
         }},
        {"modal",
         [](const QJsonObject&) {
             QWidget* modal = QApplication::activeModalWidget();
             return modal ? QJsonObject{{"ok", true}, {"modal", describe(*modal)}, {"controls", controlsOf(*modal)}}
                          : QJsonObject{{"ok", true}};
         }},
        {"windows",
         [](const QJsonObject&) {
             QJsonArray list;
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (w->isVisible()) list.append(describe(*w));
             return QJsonObject{{"ok", true}, {"windows", list}};
         }},
        {"widgets", [this](const QJsonObject& c) { return widgets(c); }},
        {"click", [this](const QJsonObject& c) { return click(c); }},
        {"type", [this](const QJsonObject& c) { return typeText(c); }},
        {"done",
         [](const QJsonObject& c) {
             auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
             if (!dialog) return failed(QStringLiteral("no modal dialog"));
             const int result = c.value("result").toInt();
             return later([dialog = QPointer<QDialog>(dialog), result] {
                 if (dialog) dialog->done(result);
             });
         }},
        {"boxes", [this](const QJsonObject&) { return QJsonObject{{"ok", true}, {"shown", QJsonArray::fromStringList(boxes_.shown)}}; }},
        {"answer",
         [this](const QJsonObject& c) {
             const int answer = c.value("answer").toInt(HostBoxes::kOk);
             if (c.contains("text"))
                 boxes_.answer(c.value("text").toString(), answer);
             else
                 boxes_.answerNext(answer);
             return QJsonObject{{"ok", true}};
         }},
        {"hold",
         [this](const QJsonObject& c) {
             boxes_.hold(c.value("text").toString());
             return QJsonObject{{"ok", true}};
         }},
        {"release",
         [this](const QJsonObject& c) {
             return boxes_.release(c.value("text").toString(), c.value("answer").toInt(HostBoxes::kOk))
                        ? QJsonObject{{"ok", true}}
                        : failed(QStringLiteral("nothing held"));
         }},
        {"apply",
         [this](const QJsonObject& c) {
             const QString user = c.value("user").toString();
             return later([this, user] { games_.apply(user); });
         }},
        {"conditions",
         [this](const QJsonObject& c) {
             return games_.conditions(c.value("rule").toObject()) ? QJsonObject{{"ok", true}}
                                                                  : failed(QStringLiteral("no conditions dialog"));
         }},
        {"agree",
         [this](const QJsonObject&) {
             return games_.agree() ? QJsonObject{{"ok", true}} : failed(QStringLiteral("no conditions dialog"));
         }},
        {"room",
         [this, room](const QJsonObject& c) {
             QJsonObject state = games_.room(room(c));
             state.insert("ok", true);
             return state;
         }},
        {"play",
         [this, room](const QJsonObject& c) {
             const qint32 id = room(c);
             const QJsonObject move = c.value("move").toObject();
             return later([this, id, move] { games_.play(id, move); });
         }},
        {"contest", [this, room](const QJsonObject& c) { return contestState(form_, room(c)); }},
        {"enter",
         [this, room](const QJsonObject& c) {
             const qint32 id = room(c);
             return later([this, id] { form_.trsRoot().do_SendTrs(1410, {QString::number(id), QString()}); });
         }},
        {"quit",
         [this](const QJsonObject&) {
             return later([this] {
                 form_.connection().to_LogOutForQuit(true);
                 form_.to_TerminateApp();
                 QCoreApplication::exit(0);
             });
         }},
    };
    connect(&socket_, &QLocalSocket::readyRead, this, &HostControl::readCommands);
    // The test went away: so does the program.
    connect(&socket_, &QLocalSocket::disconnected, this, [] { QCoreApplication::exit(1); });
}

void HostControl::readCommands() {
    pending_ += socket_.readAll();
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        const QJsonObject command = QJsonDocument::fromJson(line).object();
        QJsonObject answer = run(command);
        answer.insert("seq", command.value("seq"));
        socket_.write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
        socket_.flush();
    }
}

QJsonObject HostControl::run(const QJsonObject& command) {
    const auto handler = handlers_.find(command.value("cmd").toString());
    if (handler == handlers_.end()) return failed(QStringLiteral("unknown command"));
    return handler->second(command);
}

QJsonObject HostControl::later(std::function<void()> work) {
    QTimer::singleShot(0, qApp, std::move(work));
    return {{"ok", true}};
}

QJsonObject HostControl::hall(const QJsonObject& command) const {
    const TFrameHall* hall = form_.hallFrame();
    const bool inHall = form_.connection().state() == ServerConnection::LoginState::InHall;
    QJsonObject state{{"ok", true},
                      {"inHall", inHall},
                      {"unlocked", form_.PageControl_Main->isEnabled() && !form_.isWaitDlgVisible()},
                      {"tabs", form_.PageControl_Main->count()},
                      {"login", int(form_.connection().state())}};
    // Which of the users and rooms asked about the hall lists.
    QJsonObject users, listedRooms;
    for (const QJsonValue id : command.value("users").toArray())
        users.insert(id.toString(), hall && hall->get_UserInfo_InAll(id.toString()));
    for (const QJsonValue id : command.value("rooms").toArray())
        listedRooms.insert(QString::number(id.toInt()), hall && hall->get_RoomInfo_InAll(id.toInt()));
    state.insert("users", users);
    state.insert("rooms", listedRooms);
    QJsonArray rooms;
    for (const TKXGoFrameInterface* frame : form_.get_AllRoomFrame()) rooms.append(frame->get_RoomNum());
    state.insert("openRooms", rooms);
    return state;
}

QWidget* HostControl::scope(const QJsonObject& command) const {
    if (command.contains("room")) {
        int tab = -1;
        return form_.get_RoomFrame(qint32(command.value("room").toInt()), tab);
    }
    if (command.value("modal").toBool()) return QApplication::activeModalWidget();
    if (command.contains("window")) {
        const QString cls = command.value("window").toString();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && QString::fromLatin1(w->metaObject()->className()) == cls) return w;
        return nullptr;
    }
    return &form_;
}

QJsonObject HostControl::widgets(const QJsonObject& command) const {
    const QWidget* root = scope(command);
    if (!root) return failed(QStringLiteral("no such window"));
    return {{"ok", true}, {"controls", controlsOf(*root)}};
}

QJsonObject HostControl::click(const QJsonObject& command) {
    QWidget* root = scope(command);
    QWidget* target = root ? root->findChild<QWidget*>(command.value("name").toString()) : nullptr;
    if (!target) return failed(QStringLiteral("no such control"));
    const auto* image = qobject_cast<const TKXImgGdiBitBtn*>(target);
    if (!target->isEnabled() || !target->isVisible() || (image && !image->S_Enabled()))
        return failed(QStringLiteral("control not usable"));
    return later([target = QPointer<QWidget>(target)] {
        if (!target) return;
        if (auto* button = qobject_cast<QAbstractButton*>(target.data()))
            button->click();
        else
            QTest::mouseClick(target, Qt::LeftButton);
    });
}

QJsonObject HostControl::typeText(const QJsonObject& command) {
    QWidget* root = scope(command);
    auto* edit = root ? root->findChild<QLineEdit*>(command.value("name").toString()) : nullptr;
    if (!edit) return failed(QStringLiteral("no such field"));
    edit->setText(command.value("text").toString());
    return {{"ok", true}};
}

}  // namespace programs
