/*
 * Drives the school rooms of a running client from JSON commands and swaps its audio devices for
 * test doubles. install plants two device factories in the environment; each device they hand out
 * is a thin wrapper around a double that HostVoice also holds, which is how speak and heard reach
 * it later. schoolCommand branches on the "do" value, acts on the form or one of its rooms and
 * answers with an object. The factories capture the HostVoice itself, so it must stay alive, and
 * at the same address, for as long as they can be called.
 */
#include "HostSchool.h"

#include "HostControl.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormCChsLessons.h"
#include "client/app/CZKMFormIChsLessons.h"
#include "client/app/CZKMFormIChsRecords.h"
#include "client/cchess/school/CFrameCCHSSCLRm.h"
#include "client/ichess/school/CFrameICHSSCLRm.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/CKXIChsTrsBean.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTimer>

#include <optional>

namespace programs {

namespace {

// The doubles stay with the host, whatever the program does with its devices.
class SharedMicrophone final : public TKXAudioCaptureDevice {
public:
    explicit SharedMicrophone(std::shared_ptr<schooltest::ToneMicrophone> mic) : mic_(std::move(mic)) {}
    bool start(qint32 bytes, std::function<void(QByteArrayView)> onBytes) override {
        return mic_->start(bytes, std::move(onBytes));
    }
    void stop() override { mic_->stop(); }
    // The double lives on in HostVoice after the program drops its device. Without this stop,
    // speak could still find it running and call a byte handler whose owner is gone.
    ~SharedMicrophone() override { mic_->stop(); }

private:
    std::shared_ptr<schooltest::ToneMicrophone> mic_;
};

// Has no stopping destructor, unlike the microphone: the double keeps its played bytes, so heard
// can still read them once the program has dropped the device.
class SharedSpeaker final : public TKXAudioPlaybackDevice {
public:
    explicit SharedSpeaker(std::shared_ptr<schooltest::RecordingSpeaker> s) : s_(std::move(s)) {}
    bool open() override { return s_->open(); }
    void write(const QByteArray& pcm) override { s_->write(pcm); }
    void pause() override { s_->pause(); }
    void resume() override { s_->resume(); }
    void setVolume(quint32 v) override { s_->setVolume(v); }
    void setPlaybackRate(quint32 r) override { s_->setPlaybackRate(r); }
    void close() override { s_->close(); }
    void setQueueLimit(qint64 bytes) override { s_->setQueueLimit(bytes); }

private:
    std::shared_ptr<schooltest::RecordingSpeaker> s_;
};

// Compared with PT_GM_TYPE. Any value other than these two falls through to the cchess branch in
// the code below.
constexpr qint32 kGoGame = 0;
constexpr qint32 kIChess = 2;

bool isIChess(const TZKMForm& form) { return form.PT_GM_TYPE == kIChess; }

// The chess teacher's room of the number: its recording's start.
std::optional<bool> startRecording(TZKMForm& form, qint32 rmid, const QString& name) {
    // Only fills the lookup's second parameter; its value is not read. A null room fails both
    // casts and ends in nullopt, which keeps "no teacher room" apart from a start that returned
    // false.
    int tab = -1;
    QObject* room = form.get_RoomFrame(rmid, tab);
    if (auto* cc = qobject_cast<cchess::TFrameCCHSSCLRm*>(room)) return cc->do_StartRec(name);
    if (auto* ic = qobject_cast<ichess::TFrameICHSSCLRm*>(room)) return ic->do_StartRec(name);
    return std::nullopt;
}

// The game's lesson playback room, opened first when asked.
TKXLessonReplayFrame* replayRoom(TZKMForm& form, bool open) {
    if (isIChess(form)) {
        TZKMFormIChsLessons& lessons = form.ichsRecords().lessons();
        // Asks the getter again after creating, because the creating call hands nothing back here.
        // The result can be null, so callers check it.
        if (open && !lessons.get_ICRoomVdLkOn()) form.dotrs_CrtIChsRecoreViewRoom();
        return lessons.get_ICRoomVdLkOn();
    }
    TZKMFormCChsLessons& lessons = form.cchsGame().lessons();
    if (open && !lessons.get_CCRoomVdLkOn()) form.dotrs_CrtCChsRecoreViewRoom();
    return lessons.get_CCRoomVdLkOn();
}

}  // namespace

void HostVoice::install(TZKMFormEnv& env) {
    env.captureDevice = [this] {
        // Each request gets a fresh double at the end of the list; earlier ones stay, and speak
        // skips those not running.
        microphones_.push_back(std::make_shared<schooltest::ToneMicrophone>());
        return std::make_unique<SharedMicrophone>(microphones_.back());
    };
    env.playbackDevice = [this] {
        speakers_.push_back(std::make_shared<schooltest::RecordingSpeaker>());
        return std::make_unique<SharedSpeaker>(speakers_.back());
    };
}

void HostVoice::speak(int ms) {
    for (const auto& mic : microphones_)
        if (mic->running()) mic->speak(ms);
}

QJsonObject HostVoice::heard(qsizetype from) const {
    if (speakers_.empty()) return failed(QStringLiteral("no speaker"));
    // "bytes" is the size of the whole playback, not of this slice, so it can serve as the next
    // from. After an answer of 3200, asking from 3200 once 4800 bytes are played measures only the
    // 1600 new ones.
    const QByteArray pcm = speakers_.back()->played.mid(from);
    return {{"ok", true},
            {"bytes", double(speakers_.back()->played.size())},
            {"tone", schooltest::energyAt(pcm, schooltest::kTone)},
            {"off", schooltest::energyAt(pcm, 1000.0)}};
}

QJsonObject schoolCommand(TZKMForm& form, HostVoice& voice, const QJsonObject& c) {
    const QString what = c.value("do").toString();
    const qint32 rmid = c.value("room").toInt(-1);
    if (what == "lesson") {
        // Go makes its room through the form itself, the chess games through a handler that may be
        // null. In each case ok says that the call was made, not that a room exists.
        if (form.PT_GM_TYPE == kGoGame) {
            form.dotrs_AppCrtSCLRM(QStringLiteral("lesson"), true, QString(), 0, 0, 0);
            return {{"ok", true}};
        }
        if (isIChess(form)) {
            TKXIChsTrsBean* handler = form.ichsTrsBean();
            if (!handler) return failed(QStringLiteral("no handler"));
            handler->dotrs_IChsAppCrtSCLRM(QStringLiteral("lesson"), true, 0, 0, 0, QString());
            return {{"ok", true}};
        }
        TKXCChsTrsBean* handler = form.cchsTrsBean();
        if (!handler) return failed(QStringLiteral("no handler"));
        handler->dotrs_CChsAppCrtSCLRM(QStringLiteral("lesson"), true, 0, 0, 0, QString());
        return {{"ok", true}};
    }
    if (what == "record") {
        const std::optional<bool> started = startRecording(form, rmid, c.value("name").toString());
        if (!started) return failed(QStringLiteral("no teacher room"));
        return {{"ok", *started}};
    }
    if (what == "menu") {
        int tab = -1;
        auto* room = dynamic_cast<TKXSclRoomFrame*>(form.get_RoomFrame(rmid, tab));
        if (!room) return failed(QStringLiteral("no school room"));
        // The menu is popped up for the listed user before the lookup, then hidden again. The
        // entry is found by its object name, not its caption, and must be enabled and visible as a
        // user would need it.
        room->popup_UserMenu(c.value("user").toString(), true, QPoint());
        QMenu* menu = room->userMenu().menu();
        menu->hide();
        auto* entry = menu->findChild<QAction*>(c.value("entry").toString());
        if (!entry || !entry->isEnabled() || !entry->isVisible()) return failed(QStringLiteral("entry not offered"));
        entry->trigger();
        return {{"ok", true}};
    }
    if (what == "replay") {
        QFile file(c.value("file").toString());
        if (!file.open(QIODevice::ReadOnly)) return failed(QStringLiteral("no lesson file"));
        TKXLessonReplayFrame* room = replayRoom(form, true);
        if (!room) return failed(QStringLiteral("no playback room"));
        room->Load_RecData(file.readAll());
        // Keeps the timer from advancing the lesson, so that it moves only by "ticks".
        room->Timer_Rec->stop();
        return {{"ok", room->playback().isLoaded()}};
    }
    if (what == "ticks") {
        TKXLessonReplayFrame* room = replayRoom(form, false);
        if (!room) return failed(QStringLiteral("no playback room"));
        // Stopped before the loop so that no timer step mixes with the counted ones, and again
        // after it in case a step started the timer. A missing n plays nothing.
        room->Timer_Rec->stop();
        for (int i = 0; i < c.value("n").toInt(); ++i) room->Action_Play();
        room->Timer_Rec->stop();
        return {{"ok", true}};
    }
    if (what == "speak") {
        voice.speak(c.value("ms").toInt());
        return {{"ok", true}};
    }
    // Read as a double because toInt would turn an offset beyond the int range into 0, the start
    // of the playback.
    if (what == "heard") return voice.heard(qsizetype(c.value("from").toDouble()));
    return failed(QStringLiteral("unknown school command"));
}

}  // namespace programs
