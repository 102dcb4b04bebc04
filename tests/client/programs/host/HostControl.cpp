/*
 * Lets a test steer a running program over a local socket: one JSON object per line comes in, and
 * one JSON line goes back. readCommands cuts the input into lines, run looks up the "cmd" in the
 * table the constructor fills, and the answer carries the command's "seq" back. Handlers that only
 * read or set state work before the answer is sent; those that may open a dialog or end the
 * program queue their work through later, so their "ok" means queued, not finished. Commands aimed
 * at a window find it through scope, then look up the control by its object name.
 */
#include "HostControl.h"

#include "HostBoxes.h"
#include "HostContest.h"
#include "HostGames.h"
#include "HostGroups.h"
#include "HostSchool.h"
#include "HostUserContest.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormCChsGame.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/app/CZKMFormIChsGame.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXTimeShow.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/ImageControl.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/hall/CFrameHall.h"
#include "client/net/ServerConnection.h"
#include "client/room/TKXGoFrameInterface.h"
#include "client/room/TKXPlayRoomFrame.h"
#include "client/controls/WebPane.h"
#include "platform/Clock.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro, Clang through __has_feature, hence the two
// branches. The nested #if is needed because a compiler without __has_feature could not parse the
// call in a single condition.
#define MBNQ_HOST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MBNQ_HOST_ASAN 1
#endif
#endif
#if MBNQ_HOST_ASAN
// The address sanitizer's own count (its public interface).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <QAbstractButton>
#include <QImage>
#include <QAbstractItemView>
#include <QTreeView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

namespace programs {

namespace {

// One day, 86,400,000 ms. The product still fits an int, in which it is computed before it is
// widened.
constexpr qint64 kMaxAdvanceMs = 24 * 3600 * 1000;
// The step in which "advance" moves the manual clock.
constexpr qint64 kTickMs = 1000;

// The short form of a window shared by the "modal" and "windows" answers. The class is the name in
// the meta object, the same text that scope compares with a command's "window".
QJsonObject describe(const QWidget& w) {
    return {{"class", QString::fromLatin1(w.metaObject()->className())},
            {"name", w.objectName()},
            {"title", w.windowTitle()},
            {"visible", w.isVisible()}};
}

// A digest of a picture's pixels, so that two programs' pictures compare;
// empty for no picture.
QString pictureKey(const QImage& picture) {
    // An empty key keeps "no picture" apart from a picture of any size, whose key is 32 hex
    // digits.
    if (picture.isNull()) return {};
    // One common format makes equal pixels give equal bytes whatever format the picture was held
    // in, and fixes four bytes a pixel, on which the length hashed per line below relies.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The size goes into the digest first, since the pixel bytes alone do not tell it: a plain 2x8
    // picture and a plain 4x4 one of the same colour both have 64 equal bytes, but start with
    // "2x8" and "4x4".
    hash.addData(QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()));
    // Hashed line by line with width * 4 bytes each, so that only pixels count and nothing depends
    // on how the lines lie in memory.
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4));
    return QString::fromLatin1(hash.result().toHex());
}

// Texts and states of the named controls below root.
QJsonObject controlsOf(const QWidget& root) {
    // Keyed by object name, so of two controls with the same name below root the one found later
    // replaces the earlier. The search goes down through all levels but does not include root
    // itself.
    QJsonObject controls;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        // Without a name there is no key to file the control under; this also drops unnamed helper
        // widgets that Qt makes inside its own controls.
        if (w->objectName().isEmpty()) continue;
        // "y" is measured from the top of the control's window, not of its parent, so controls in
        // different panels can be compared with each other.
        QJsonObject c{{"enabled", w->isEnabled()},
                      {"visible", w->isVisible()},
                      {"y", w->mapTo(w->window(), QPoint(0, 0)).y()},
                      {"height", w->height()}};
        // The first matching cast decides how the text is read, so a class that derives from two
        // of the listed kinds by inheritance is described by the earlier one.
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
            // Replaces the "enabled" put in above: this kind of button has a switch of its own
            // beside the widget's, and counts as usable only when both are on. click applies the
            // same rule.
            c.insert("enabled", w->isEnabled() && image->S_Enabled());
        } else if (const auto* time = qobject_cast<const TKXTimeShow*>(w))
            c.insert("text", time->text());
        else if (const auto* word = qobject_cast<const TKXWrdLabel*>(w))
            c.insert("text", word->Caption());
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            c.insert("text", combo->currentText());
        else if (const auto* image = qobject_cast<const ImageControl*>(w))
            c.insert("picture", pictureKey(image->picture()));
        else
            continue;
        // Reached only by the kinds handled above; the final else skips a named widget of another
        // kind, such as a plain panel, so it is missing from the answer.
        controls.insert(w->objectName(), c);
    }
    return controls;
}

// The bytes the program holds allocated now.
std::size_t liveHeapBytes() {
#if MBNQ_HOST_ASAN
    // The sanitizer puts its own allocator in place of malloc, so the C library's statistics would
    // not see the program's blocks in such a build.
    return __sanitizer_get_current_allocated_bytes();
#else
    // mallinfo2 has size_t fields where the older mallinfo has int ones, which wrap beyond 2 GiB.
    return mallinfo2().uordblks;
#endif
}

}  // namespace

// Fills the command table first and connects the socket last, so the table is complete before a
// command can be read. The form, clock, boxes, games, voice and socket are kept as references and
// must outlive this object.
HostControl::HostControl(TZKMForm& form, platform::ManualClock& clock, HostBoxes& boxes, HostGames& games,
                         HostVoice& voice, QLocalSocket& socket)
    : form_(form), clock_(clock), boxes_(boxes), games_(games), voice_(voice), socket_(socket) {
    // A missing or non-numeric "room" becomes -1 rather than 0. The handlers capture this small
    // function by value, as it is local to the constructor and they run long after it has
    // returned.
    const auto room = [](const QJsonObject& c) { return qint32(c.value("room").toInt(-1)); };
    handlers_ = {
        {"ping",
         [](const QJsonObject&) {
             return QJsonObject{{"ok", true}};
         }},
        {"heap",
         [](const QJsonObject&) {
             // Live widgets counted by class: a name not met yet reads as 0, so three labels end
             // as 3. Together with the byte count, a test can compare two moments and see which
             // class has grown.
             QJsonObject classes;
             const QWidgetList all = QApplication::allWidgets();
             for (const QWidget* w : all) {
                 const QString name = QString::fromLatin1(w->metaObject()->className());
                 classes.insert(name, classes.value(name).toInt() + 1);
             }
             return QJsonObject{
                 {"ok", true}, {"bytes", double(liveHeapBytes())}, {"widgets", int(all.size())}, {"classes", classes}};
         }},
        {"login",
         [this](const QJsonObject& c) {
             // The fields are copied out before queuing because c refers to the command object in
             // readCommands, which is gone by the time the queued work runs. The other handlers
             // that use later do the same.
             const QString user = c.value("user").toString();
             const int game = c.value("game").toInt();
             return later([this, user, game] { form_.do_Set_GmTp(true, game, user, user + "-key", QString()); });
         }},
        {"hall", [this](const QJsonObject& c) { return hall(c); }},
        {"advance",
         [this](const QJsonObject& c) {
             // A missing "ms" reads as 0 and moves nothing, yet is answered with ok. Values below
             // 0 or above one day are refused before the clock is touched. With 2500 the loop
             // makes steps of 1000, 1000 and 500, so the clock ends exactly at the time asked for.
             const qint64 ms = qint64(c.value("ms").toDouble());
             if (ms < 0 || ms > kMaxAdvanceMs) return failed(QStringLiteral("bad time"));
             // A second at a time, as the room clocks would see the seconds go.
             for (qint64 done = 0; done < ms; done += kTickMs) clock_.advance(qMin(kTickMs, ms - done));
             return QJsonObject{{"ok", true}};
         }},
        {"modal",
         [](const QJsonObject&) {
             // No modal dialog is a normal answer, not a failure: "ok" comes without the "modal"
             // key, so a test can ask repeatedly until a dialog appears.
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
        {"grab", [this](const QJsonObject& c) { return grab(c); }},
        {"colour", [this](const QJsonObject& c) { return colourOf(c); }},
        {"type", [this](const QJsonObject& c) { return typeText(c); }},
        {"enter-key", [this](const QJsonObject& c) { return pressEnter(c); }},
        {"groupState", [this](const QJsonObject&) { return groupState(form_); }},
        {"school", [this](const QJsonObject& c) { return schoolCommand(form_, voice_, c); }},
        {"group", [this](const QJsonObject& c) { return groupCommand(form_, c); }},
        {"listedUser", [this](const QJsonObject& c) { return listedUser(form_, c.value("user").toString()); }},
        {"rows", [this](const QJsonObject& c) { return rows(c); }},
        // An item of a usable combo box or a page of a tab control, chosen
        // as a user picks it.
        {"choose",
         [this](const QJsonObject& c) {
             // A tab control of that name is tried first, and once found it settles the answer;
             // the combo box is looked up only when there is none. A missing "index" becomes -1
             // and is refused in both cases, so a forgotten field cannot clear the choice.
             QWidget* root = scope(c);
             const int index = c.value("index").toInt(-1);
             if (auto* tabs = root ? root->findChild<QTabWidget*>(c.value("name").toString()) : nullptr) {
                 if (!tabs->isVisible() || index < 0 || index >= tabs->count())
                     return failed(QStringLiteral("no such page"));
                 // Done at once and not queued, so whatever is directly connected to the change
                 // has run before the answer goes out.
                 tabs->setCurrentIndex(index);
                 return QJsonObject{{"ok", true}};
             }
             auto* combo = root ? root->findChild<QComboBox*>(c.value("name").toString()) : nullptr;
             if (!combo || !combo->isEnabled() || index < 0 || index >= combo->count())
                 return failed(QStringLiteral("no such item"));
             combo->setCurrentIndex(index);
             return QJsonObject{{"ok", true}};
         }},
        {"activate", [this](const QJsonObject& c) { return activate(c); }},
        {"userMenu", [this](const QJsonObject& c) { return userMenu(c); }},
        // A short message to a user, as the main window sends one.
        {"shortMessage",
         [this](const QJsonObject& c) {
             form_.dotrs_UserReqSendShortMsg(c.value("user").toString(), c.value("text").toString());
             return QJsonObject{{"ok", true}};
         }},
        {"action", [this](const QJsonObject& c) { return action(c); }},
        // The file a dialog's exports write, as if the user chose it.
        {"exportTo",
         [this](const QJsonObject& c) {
             // The cast gives null both for a missing window and for one without this interface,
             // so a single test covers the two.
             auto* dialog = dynamic_cast<TKXDlgRpSkinIntface*>(scope(c));
             if (!dialog) return failed(QStringLiteral("no such dialog"));
             const QString file = c.value("file").toString();
             // The path is captured by value and the arguments are ignored, so the chooser gives
             // the same file each time the dialog calls it, until another "exportTo" sets a new
             // one.
             dialog->setFileChooser(
                 [file](bool, const QString&, const QString&, const QString&, const QString&) { return file; });
             return QJsonObject{{"ok", true}};
         }},
        {"chatLink", [this](const QJsonObject& c) { return chatLink(c); }},
        {"pageLink", [this](const QJsonObject& c) { return pageLink(c); }},
        {"face",
         [this](const QJsonObject& c) {
             // The picture itself never travels over the socket, only its digest; a face with no
             // picture gives an empty string.
             if (!form_.RES_MIX) return failed(QStringLiteral("no resources"));
             return QJsonObject{{"ok", true},
                                {"picture", pictureKey(form_.RES_MIX->get_UsFace(c.value("id").toString()))}};
         }},
        {"done",
         [](const QJsonObject& c) {
             // Takes the topmost modal window at the time of the command. The queued part holds it
             // through a QPointer, because the dialog may be destroyed before its turn comes.
             auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
             if (!dialog) return failed(QStringLiteral("no modal dialog"));
             // A missing "result" reads as 0, which is QDialog::Rejected, so a bare "done" cancels
             // the dialog.
             const int result = c.value("result").toInt();
             return later([dialog = QPointer<QDialog>(dialog), result] {
                 if (dialog) dialog->done(result);
             });
         }},
        {"boxes",
         [this](const QJsonObject&) {
             return QJsonObject{{"ok", true},
                                {"shown", QJsonArray::fromStringList(boxes_.shown)},
                                {"buttons", QJsonArray::fromStringList(boxes_.buttons)}};
         }},
        {"answer",
         [this](const QJsonObject& c) {
             // With "text" the answer is given for the box of that text, without it to the next
             // box. If "answer" is left out, kOk is used, as in "release".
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
             // release reports whether it had a box to let go; a false becomes a failed answer, so
             // a wrong text shows in the test at once.
             return boxes_.release(c.value("text").toString(), c.value("answer").toInt(HostBoxes::kOk))
                        ? QJsonObject{{"ok", true}}
                        : failed(QStringLiteral("nothing held"));
         }},
        {"apply",
         [this](const QJsonObject& c) {
             // Queued, while "conditions" and "agree" below run directly because their answers
             // depend on what the call returns.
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
             // "ok" is added whatever the state holds, so a test has to look at the fields of the
             // state itself to learn about the room.
             QJsonObject state = games_.room(room(c));
             state.insert("ok", true);
             return state;
         }},
        {"play",
         [this, room](const QJsonObject& c) {
             // The room number and the move are read now and carried by value into the queued
             // call; the answer therefore says nothing on whether the move was accepted.
             const qint32 id = room(c);
             const QJsonObject move = c.value("move").toObject();
             return later([this, id, move] { games_.play(id, move); });
         }},
        {"board", [this, room](const QJsonObject& c) { return games_.board(room(c)); }},
        // The main window resized as a window manager does it.
        {"resize",
         [this](const QJsonObject& c) {
             // Missing sizes read as 0 and are refused. The answer gives the size the form has
             // afterwards, which can differ from the one asked for, as Qt keeps a widget within
             // its minimum and maximum size.
             const QSize size(c.value("width").toInt(), c.value("height").toInt());
             if (size.width() <= 0 || size.height() <= 0) return failed(QStringLiteral("bad size"));
             form_.resize(size);
             return QJsonObject{{"ok", true}, {"width", form_.width()}, {"height", form_.height()}};
         }},
        {"contest", [this, room](const QJsonObject& c) { return contestState(form_, room(c)); }},
        {"contestGame", [this](const QJsonObject& c) { return contestGameState(form_, c.value("game").toString()); }},
        {"userContests", [this](const QJsonObject&) { return userContestState(form_); }},
        {"userContestDialog",
         [this](const QJsonObject& c) { return userContestDialog(form_, qint32(c.value("kind").toInt())); }},
        {"setCopper",
         [this](const QJsonObject& c) {
             // Amounts travel as strings because a JSON number read as a double is exact only up
             // to 2^53: 9007199254740993 would come out as 9007199254740992. A text that is no
             // number gives 0.
             setOwnCopper(form_, c.value("copper").toString().toLongLong());
             return QJsonObject{{"ok", true}};
         }},
        {"investInUserContest",
         [this](const QJsonObject& c) {
             // "amount" is a string for the same reason as "copper" above, so large 64-bit amounts
             // arrive unchanged.
             const QString id = c.value("contest").toString();
             const QString side = c.value("side").toString();
             const qint64 amount = c.value("amount").toString().toLongLong();
             return later([this, id, side, amount] { investInUserContest(form_, id, side, amount); });
         }},
        {"operateUserContest",
         [this](const QJsonObject& c) {
             const QString id = c.value("contest").toString();
             const qint32 mark = c.value("mark").toInt();
             return later([this, id, mark] { operateUserContest(form_, id, mark); });
         }},
        {"openUserContest",
         [this](const QJsonObject& c) {
             const QString id = c.value("contest").toString();
             return later([this, id] { openUserContest(form_, id); });
         }},
        {"createUserContest",
         [this](const QJsonObject& c) {
             const qint32 kind = c.value("kind").toInt();
             const QString name = c.value("name").toString();
             // The sides keep the order of the JSON array. An entry that is not a string becomes
             // an empty one instead of being dropped, so the positions of the others do not shift.
             QStringList sides;
             for (const QJsonValue& v : c.value("sides").toArray()) sides << v.toString();
             return later([this, kind, name, sides] { createUserContest(form_, kind, name, sides); });
         }},
        {"registerUserContest",
         [this](const QJsonObject& c) {
             const QString id = c.value("contest").toString();
             const qint32 side = c.value("side").toInt();
             return later([this, id, side] { registerForUserContest(form_, id, side); });
         }},
        // The number of the newest room of a type the window holds (0: none).
        {"roomOfType",
         [this](const QJsonObject& c) {
             // Newest means the highest room number: with rooms 12 and 15 of the type open the
             // answer is 15. Starting from 0 gives the "none" value without a separate case.
             qint32 found = 0;
             for (const TKXGoFrameInterface* f : form_.get_AllRoomFrame())
                 if (f->get_RoomType() == c.value("type").toInt()) found = std::max(found, f->get_RoomNum());
             return QJsonObject{{"ok", true}, {"room", found}};
         }},
        {"cchsStudyFile", [this](const QJsonObject& c) { return cchessStudyFile(form_, c.value("file").toString()); }},
        {"cchsStudy", [](const QJsonObject&) { return cchessStudy(); }},
        {"goStudy", [](const QJsonObject&) { return goStudy(); }},
        {"fullScreen",
         [this](const QJsonObject&) {
             return QJsonObject{{"ok", true}, {"on", form_.isFullScreenMode()}};
         }},
        // The rule parameter that shows watchers the commentator's board.
        {"bocRule",
         [this](const QJsonObject& c) {
             // The rule object is reached through a pointer that may be unset, so the command
             // fails then instead of writing. The value is changed in this program's copy only;
             // nothing is sent from here.
             if (!form_.CNTRULE_DIC) return failed(QStringLiteral("no rules"));
             form_.CNTRULE_DIC->pmt_boc_sstdy = c.value("on").toBool();
             return QJsonObject{{"ok", true}};
         }},
        // The service's bounds of a series' entrants: at most max a side, sides apart by gap.
        {"seriesEntrants",
         [this](const QJsonObject& c) {
             if (!form_.CNTRULE_DIC) return failed(QStringLiteral("no rules"));
             // Both bounds are written each time, so a command that leaves one out sets it to 0
             // rather than keeping its former value.
             form_.CNTRULE_DIC->csmus_fq_max = c.value("max").toInt();
             form_.CNTRULE_DIC->csmus_gap_fq = c.value("gap").toInt();
             return QJsonObject{{"ok", true}};
         }},
        // A commentator's broadcast on a Chinese chess relay room.
        {"cchsBroadcast",
         [this, room](const QJsonObject& c) {
             const qint32 id = room(c);
             return later([this, id] {
                 form_.cchsGame().cchsTrsBean()->dts_CCAppCrtVRBocRoom(id, QStringLiteral("live"), false, QString());
             });
         }},
        // The same in Go.
        {"goBroadcast",
         [this, room](const QJsonObject& c) {
             const qint32 id = room(c);
             return later([this, id] {
                 form_.goTrsBean()->dts_GoAppCrtVRBocRoom(id, QStringLiteral("live"), false, QString());
             });
         }},
        // The same in chess.
        {"ichsBroadcast",
         [this, room](const QJsonObject& c) {
             const qint32 id = room(c);
             return later([this, id] {
                 form_.ichsGame().handler().dts_ICAppCrtVRBocRoom(id, QStringLiteral("live"), false, QString());
             });
         }},
        // Asks to enter a room; "fromHall" as the hall's room list does it
        // (with its checks and the password question), else straight away.
        {"enter",
         [this, room](const QJsonObject& c) {
             // "fromHall" is read while the command is still at hand, and picks which of two jobs
             // is queued. The direct way passes the room number as text with an empty second
             // field.
             const qint32 id = room(c);
             if (c.value("fromHall").toBool()) return later([this, id] { form_.dotrs_AppComInRoom(id); });
             return later([this, id] { form_.trsRoot().do_SendTrs(1410, {QString::number(id), QString()}); });
         }},
        // The connection breaks off without a log-out, and the program ends.
        {"drop",
         [this](const QJsonObject&) {
             // Queued so that the "ok" is written and flushed before the program ends. The socket
             // is closed before exit is asked for, which makes the break happen without the
             // log-out call that "quit" makes.
             return later([this] {
                 form_.connection().closeNormalSocket();
                 QCoreApplication::exit(0);
             });
         }},
        {"minimize",
         [this](const QJsonObject&) {
             form_.showMinimized();
             return QJsonObject{{"ok", true}, {"minimized", form_.isMinimized()}};
         }},
        {"quit",
         [this](const QJsonObject&) {
             // The order matters: the log-out needs the connection, so it goes before the
             // program's own shutdown, and the event loop is told to stop last. Exit code 0 tells
             // this end from the 1 used when the test's socket closes.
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

// A read may bring half a line or several, so bytes collect in pending_ and only complete lines
// are taken. If a ping with its line end and the first half of a second command arrive together,
// the ping is answered and the half waits for the next readyRead.
void HostControl::readCommands() {
    pending_ += socket_.readAll();
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QByteArray line = pending_.left(end);
        // The line is taken out before it is run. Should a handler spin the event loop and bring
        // control back into this method, the same command is not found and run a second time.
        pending_.remove(0, end + 1);
        // A line that is no JSON object parses to an empty object, which has no "cmd" and so is
        // answered as an unknown command; the test still gets one answer per line.
        const QJsonObject command = QJsonDocument::fromJson(line).object();
        QJsonObject answer = run(command);
        // Lets the test match answers to commands. If the command had no "seq", the value is
        // undefined and QJsonObject leaves the key out of the answer.
        answer.insert("seq", command.value("seq"));
        // Compact JSON holds no raw line breaks, since those inside strings are escaped, so the
        // newline added here marks the end of the answer without doubt.
        socket_.write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
        // Pushes the answer out now, before queued work gets its turn, which may block in a dialog
        // or end the program.
        socket_.flush();
    }
}

// An unknown or missing "cmd" is answered as a failure, and the connection stays usable for the
// next command.
QJsonObject HostControl::run(const QJsonObject& command) {
    const auto handler = handlers_.find(command.value("cmd").toString());
    if (handler == handlers_.end()) return failed(QStringLiteral("unknown command"));
    return handler->second(command);
}

// Runs the work on a later turn of the event loop, after readCommands has sent the answer. Work
// that opens a modal dialog would otherwise stay inside the dialog's own loop and hold the answer
// back until it closed; this way the test gets its "ok" and can send "modal" or "done" while the
// dialog is open. Nothing the work returns or fails at reaches the test, which must ask for the
// resulting state with another command.
QJsonObject HostControl::later(std::function<void()> work) {
    QTimer::singleShot(0, qApp, std::move(work));
    return {{"ok", true}};
}

QJsonObject HostControl::hall(const QJsonObject& command) const {
    // Null when there is no hall frame; the lookups below test for it, so the command still
    // answers, with false or empty entries, and a test can poll it during a login.
    const TFrameHall* hall = form_.hallFrame();
    const bool inHall = form_.connection().state() == ServerConnection::LoginState::InHall;
    QJsonObject state{{"ok", true},
                      {"inHall", inHall},
                      {"unlocked", form_.PageControl_Main->isEnabled() && !form_.isWaitDlgVisible()},
                      {"tabs", form_.PageControl_Main->count()},
                      {"minimized", form_.isMinimized()},
                      {"login", int(form_.connection().state())},
                      // Whether the user may chat anywhere (no chat ban).
                      {"canChatAll", form_.IS_CanChatAll}};
    // Which of the users and rooms asked about the hall lists; a listed room
    // with its game, status, users and players' nicknames.
    QJsonObject users, listedRooms;
    // Each id asked about gets true or false, so a user who is not listed can be told from one the
    // command did not name.
    for (const QJsonValue id : command.value("users").toArray())
        users.insert(id.toString(), hall && hall->get_UserInfo_InAll(id.toString()));
    for (const QJsonValue id : command.value("rooms").toArray()) {
        // A listed room becomes an object, an unlisted one plain false. The number is turned back
        // into text for the key, as JSON keys are strings: 7 is found under "7".
        const TKXGoRoomInfo* room = hall ? hall->get_RoomInfo_InAll(id.toInt()) : nullptr;
        listedRooms.insert(QString::number(id.toInt()), room ? QJsonValue(QJsonObject{{"game", room->chess_type},
                                                                                      {"status", room->room_status},
                                                                                      {"users", room->room_users},
                                                                                      {"first", room->rm_fuser_nknm},
                                                                                      {"second", room->rm_suser_nknm}})
                                                             : QJsonValue(false));
    }
    // The texts of a listed room's row as the room list shows them.
    QJsonObject rows;
    const QAbstractItemModel* roomList = hall ? hall->ListView_RmInfo_All->model() : nullptr;
    for (const QJsonValue id : command.value("roomRows").toArray()) {
        QJsonArray cells;
        // Reads the list's model and not the hall's records, so the answer is what the list
        // displays. The row is found by the text of column 0 being the room number; with no such
        // row the cells stay an empty array.
        for (int row = 0; roomList && row < roomList->rowCount(); ++row) {
            if (roomList->index(row, 0).data().toString() != QString::number(id.toInt())) continue;
            for (int col = 0; col < roomList->columnCount(); ++col)
                cells.append(roomList->index(row, col).data().toString());
        }
        rows.insert(QString::number(id.toInt()), cells);
    }
    // The texts of a listed user's row as the online-user list shows them.
    QJsonObject userRows;
    const QAbstractItemModel* userList = hall ? hall->ListView_UsInfo_All->model() : nullptr;
    for (const QJsonValue id : command.value("userRows").toArray()) {
        // The command names a user by id, but the row is matched by the nickname in column 1, so
        // the id is first resolved to the hall's record. A user the hall does not list gives an
        // empty array.
        const TKXGoUserInfo* user = hall ? hall->get_UserInfo_InAll(id.toString()) : nullptr;
        QJsonArray cells;
        for (int row = 0; user && userList && row < userList->rowCount(); ++row) {
            if (userList->index(row, 1).data().toString() != user->user_nickname) continue;
            for (int col = 0; col < userList->columnCount(); ++col)
                cells.append(userList->index(row, col).data().toString());
        }
        userRows.insert(id.toString(), cells);
    }
    state.insert("users", users);
    state.insert("userRows", userRows);
    state.insert("rooms", listedRooms);
    state.insert("roomRows", rows);
    // The hall chat pane's text and the diagrams posted in the hall.
    if (hall) {
        // Without a hall these two keys are absent, not empty, which keeps "no hall" apart from
        // "nothing said yet".
        state.insert("chat", hall->WBsw_HallInfo->toPlainText());
        state.insert("diagrams", diagramIds(hall->List_ShowDgm));
    }
    QJsonArray rooms;
    for (const TKXGoFrameInterface* frame : form_.get_AllRoomFrame()) rooms.append(frame->get_RoomNum());
    state.insert("openRooms", rooms);
    return state;
}

// Picks the window a command is aimed at. "room" goes before "modal", and "modal" before "window";
// with none of them it is the main form. The result can be null, which callers must check before
// they search it for a control.
QWidget* HostControl::scope(const QJsonObject& command) const {
    if (command.contains("room")) {
        // The lookup wants a variable for the tab position; it is not used here.
        int tab = -1;
        return form_.get_RoomFrame(qint32(command.value("room").toInt()), tab);
    }
    if (command.value("modal").toBool()) return QApplication::activeModalWidget();
    if (command.contains("window")) {
        // The class name must match in full, and the first visible top-level window with it is
        // taken, so two open windows of one class cannot be told apart this way.
        const QString cls = command.value("window").toString();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && QString::fromLatin1(w->metaObject()->className()) == cls) return w;
        // Ends with null and does not fall through to the main form: a control of the same name
        // there would otherwise answer for a window that is not open.
        return nullptr;
    }
    return &form_;
}

QJsonObject HostControl::widgets(const QJsonObject& command) const {
    const QWidget* root = scope(command);
    if (!root) return failed(QStringLiteral("no such window"));
    return {{"ok", true}, {"controls", controlsOf(*root)}};
}

QJsonObject HostControl::colourOf(const QJsonObject& command) const {
    QWidget* root = scope(command);
    QWidget* w = root ? root->findChild<QWidget*>(command.value("name").toString()) : nullptr;
    // The size test keeps the sampled point inside the picture and, with three columns at least,
    // off the right edge.
    if (!w || w->width() < 3 || w->height() < 1) return failed(QStringLiteral("no such control"));
    const QImage image = w->grab().toImage();
    // Samples one point, just inside the left edge at half height, where a centred caption is
    // unlikely to be hit; for a picture 20 high that is (1, 10). The height comes from the
    // picture, not the widget, as the two differ on a scaled display. The answer has the form
    // "#rrggbb".
    return {{"ok", true}, {"colour", image.pixelColor(1, image.height() / 2).name()}};
}

QJsonObject HostControl::grab(const QJsonObject& command) const {
    QWidget* root = scope(command);
    if (!root) return failed(QStringLiteral("no such window"));
    // The tests below run in order and stop at the first failure: an empty name creates no folder,
    // and the picture is saved only once the folder exists. A relative name is taken from the
    // program's working directory.
    const QString file = command.value("file").toString();
    // The first picture of a run makes its folder.
    if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()) || !root->grab().save(file))
        return failed(QStringLiteral("not saved"));
    return {{"ok", true}};
}

// Checks the control now, so that a wrong name or an unusable control is reported in the answer,
// and clicks it later, as the click may open a dialog.
QJsonObject HostControl::click(const QJsonObject& command) {
    QWidget* root = scope(command);
    QWidget* target = root ? root->findChild<QWidget*>(command.value("name").toString()) : nullptr;
    if (!target) return failed(QStringLiteral("no such control"));
    const auto* image = qobject_cast<const TKXImgGdiBitBtn*>(target);
    // "hidden" reaches a control on a page that is never shown.
    const bool shown = target->isVisible() || command.value("hidden").toBool();
    if (!target->isEnabled() || !shown || (image && !image->S_Enabled()))
        return failed(QStringLiteral("control not usable"));
    // The control can be destroyed between the answer and the click, for example with its dialog,
    // so it is held by a QPointer and tested again.
    return later([target = QPointer<QWidget>(target)] {
        if (!target) return;
        // A Qt button is clicked through its own method, which works without the button being on
        // screen. Other widgets get a simulated press and release at their centre.
        if (auto* button = qobject_cast<QAbstractButton*>(target.data()))
            button->click();
        else
            QTest::mouseClick(target, Qt::LeftButton);
    });
}

// Replaces the whole content, so a missing "text" empties the field. The change is made before the
// answer, and a "widgets" command sent next sees it. No key is pressed: what a field does on
// Return needs "enter-key" afterwards.
QJsonObject HostControl::typeText(const QJsonObject& command) {
    QWidget* root = scope(command);
    const QString name = command.value("name").toString();
    const QString text = command.value("text").toString();
    if (auto* edit = root ? root->findChild<QLineEdit*>(name) : nullptr)
        edit->setText(text);
    else if (auto* memo = root ? root->findChild<QTextEdit*>(name) : nullptr)
        memo->setPlainText(text);
    else if (auto* plain = root ? root->findChild<QPlainTextEdit*>(name) : nullptr)
        plain->setPlainText(text);
    else
        return failed(QStringLiteral("no such field"));
    return {{"ok", true}};
}

// Sends Return to a line edit that a user could reach, meaning visible and enabled. It is queued
// because the key may submit a form and open a dialog.
QJsonObject HostControl::pressEnter(const QJsonObject& command) {
    QWidget* root = scope(command);
    auto* edit = root ? root->findChild<QLineEdit*>(command.value("name").toString()) : nullptr;
    if (!edit || !edit->isVisible() || !edit->isEnabled()) return failed(QStringLiteral("no such field"));
    return later([edit = QPointer<QLineEdit>(edit)] {
        if (edit) QTest::keyClick(edit, Qt::Key_Return);
    });
}

// The display texts of a list's rows, column by column.
QJsonObject HostControl::rows(const QJsonObject& command) const {
    // Reads through the view to its model, so rows scrolled out of sight are included. Only
    // top-level rows are counted; children in a tree are not visited.
    const QWidget* root = scope(command);
    const auto* view = root ? root->findChild<QAbstractItemView*>(command.value("name").toString()) : nullptr;
    if (!view || !view->model()) return failed(QStringLiteral("no such list"));
    const QAbstractItemModel& model = *view->model();
    QJsonArray rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QJsonArray cells;
        // Hidden columns are read too, which keeps a cell's position equal to its column number;
        // "columns" below tells which of them are hidden.
        for (int c = 0; c < model.columnCount(); ++c) cells.append(model.index(r, c).data().toString());
        rows.append(cells);
    }
    // A tree view's columns as its header shows them.
    QJsonArray columns;
    // Other kinds of view leave "columns" empty, as the widths and hidden flags are asked of the
    // tree view.
    if (const auto* tree = qobject_cast<const QTreeView*>(view)) {
        for (int c = 0; c < model.columnCount(); ++c)
            columns.append(QJsonObject{{"caption", model.headerData(c, Qt::Horizontal).toString()},
                                       {"width", tree->columnWidth(c)},
                                       {"hidden", tree->isColumnHidden(c)}});
    }
    return {{"ok", true}, {"rows", rows}, {"columns", columns}, {"width", view->width()}};
}

// A double click on a row of a list, as a user opens it.
QJsonObject HostControl::activate(const QJsonObject& command) {
    QWidget* root = scope(command);
    auto* view = root ? root->findChild<QAbstractItemView*>(command.value("name").toString()) : nullptr;
    if (!view || !view->model() || !view->isVisible()) return failed(QStringLiteral("no such list"));
    // A missing "row" becomes -1, for which the model gives an invalid index, so it is refused
    // like a row past the end.
    const QModelIndex index = view->model()->index(command.value("row").toInt(-1), 0);
    if (!index.isValid()) return failed(QStringLiteral("no such row"));
    // The list may change before the click. A persistent index moves along when rows are inserted
    // above it and turns invalid when its own row is removed, so the click lands on the row that
    // was meant or does not happen.
    return later([view = QPointer<QAbstractItemView>(view), index = QPersistentModelIndex(index)] {
        if (!view || !index.isValid()) return;
        // Scrolling comes before the position is taken: visualRect is relative to the viewport,
        // and for a row out of sight its centre would lie outside.
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        // A real double click begins with a single one, which lets the view select the row before
        // it is opened. Both go to the viewport, the widget that receives a view's mouse events.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    });
}

// An entry of the hall's user menu for a listed user, as the menu offers it.
QJsonObject HostControl::action(const QJsonObject& command) {
    // Finds the action by name anywhere below the chosen window, and refuses a disabled one, which
    // trigger would ignore without a word.
    QWidget* root = scope(command);
    auto* entry = root ? root->findChild<QAction*>(command.value("name").toString()) : nullptr;
    if (!entry || !entry->isEnabled()) return failed(QStringLiteral("no such item"));
    return later([entry = QPointer<QAction>(entry)] {
        if (!entry) return;
        // Triggering an action from code does not close a menu that is open, as choosing it with
        // the mouse would, so the menu is hidden first and is out of the way of any dialog the
        // action opens.
        if (auto* menu = qobject_cast<QMenu*>(entry->parent())) menu->hide();
        entry->trigger();
    });
}

// Calls the function on the room's chat pane directly, without building a link; pageLink goes
// through the pane's link signal instead. The command needs "room", or another way to a room
// frame, as the cast turns any other window into a failure.
QJsonObject HostControl::chatLink(const QJsonObject& command) {
    auto* room = dynamic_cast<TKXPlayRoomFrame*>(scope(command));
    if (!room) return failed(QStringLiteral("no such room"));
    const QString function = command.value("function").toString();
    const QString argument = command.value("argument").toString();
    return later([room = QPointer<TKXPlayRoomFrame>(room), function, argument] {
        if (room) room->WBsw_ChatInfo->callFunction(function, {argument});
    });
}

// A click on a link of a page pane that calls one of its functions.
QJsonObject HostControl::pageLink(const QJsonObject& command) {
    QWidget* root = scope(command);
    auto* pane = root ? root->findChild<WebPane*>(command.value("name").toString()) : nullptr;
    if (!pane || !pane->isVisible()) return failed(QStringLiteral("no such pane"));
    // The link is built by the pane class's own helper, so its form matches what that class writes
    // for a function call, and it is made now because the command is gone when the queued part
    // runs.
    const QUrl link(WebPane::callHref(command.value("function").toString(), {command.value("argument").toString()}));
    return later([pane = QPointer<WebPane>(pane), link] {
        if (pane) emit pane->anchorClicked(link);
    });
}

// Prepares the menu for the given user first, then offers the entry only if it exists, is enabled
// and is visible, as a user would find it. The preparation is done at once so that "entry not
// offered" can be the answer; only the triggering is queued.
QJsonObject HostControl::userMenu(const QJsonObject& command) {
    // A room's menu opens from a user's name in its chat pane.
    if (command.contains("room")) {
        auto* room = dynamic_cast<TKXPlayRoomFrame*>(scope(command));
        if (!room) return failed(QStringLiteral("no such room"));
        room->WBsw_ChatInfo->callFunction(QStringLiteral("set_pm"), {command.value("user").toString()});
        // The entries keep the state they were given when the menu is hidden, so they can be
        // checked below without a popup staying open on the screen.
        room->PopMenu_User->hide();
        auto* entry = room->PopMenu_User->findChild<QAction*>(command.value("entry").toString());
        if (!entry || !entry->isEnabled() || !entry->isVisible()) return failed(QStringLiteral("entry not offered"));
        return later([entry = QPointer<QAction>(entry)] {
            if (entry) entry->trigger();
        });
    }
    TFrameHall* hall = form_.hallFrame();
    if (!hall || !hall->PopMenu_User) return failed(QStringLiteral("no hall"));
    // The user and the page flag are set before set_UsMenuState, which takes no arguments, and the
    // entry is looked at only after that call. In another order the check would see the state left
    // from an earlier user.
    hall->USID_SHOW = command.value("user").toString();
    // "inPage": as a right click on the user's row of the user page shown.
    hall->Is_InPage = command.value("inPage").toBool();
    hall->set_UsMenuState();
    auto* entry = hall->PopMenu_User->findChild<QAction*>(command.value("entry").toString());
    if (!entry || !entry->isEnabled() || !entry->isVisible()) return failed(QStringLiteral("entry not offered"));
    return later([entry = QPointer<QAction>(entry)] {
        if (entry) entry->trigger();
    });
}

}  // namespace programs
