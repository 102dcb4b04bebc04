/*
 * Collects a lesson in two buffers, actions and voice, beside a counter of ticks, and hands all
 * three to the packer at the end. start resets them, and finish packs before it drops them.
 * Outside a recording, incoming data is ignored.
 */
#include "TKXSclLessonRecorder.h"

#include "platform/SaveFile.h"
#include "platform/TextSafety.h"

#include <QDir>
#include <QFileInfo>

void TKXSclLessonRecorder::start(const QByteArray& snapshot) {
    recording_ = true;
    paused_ = false;
    tm_mark_ = 1;
    sound_.clear();
    sound_.reserve(kSoundBufferBytes);
    actions_ = snapshot;
}

bool TKXSclLessonRecorder::tick() {
    if (!recording_ || paused_) return false;
    ++tm_mark_;
    // Counting starts at 1, so this turns true on tick 17999 and stays true on later ticks; the
    // caller has to stop the recording.
    return tm_mark_ >= kAutoStopTenths;
}

void TKXSclLessonRecorder::append_Action(const QByteArray& frame) {
    // Unlike voice, actions are still taken during a pause, when the clock stands still.
    if (recording_) actions_.append(frame);
}

bool TKXSclLessonRecorder::append_Voice(const QByteArray& coded) {
    if (!recording_ || paused_) return false;
    // A block is kept whole or not at all; after a refusal a smaller one may still fit.
    if (sound_.size() + coded.size() > kSoundBufferBytes) return false;
    sound_.append(coded);
    return true;
}

QByteArray TKXSclLessonRecorder::finish() {
    // Whole seconds, rounded down: a mark of 125 gives 12. Without a packer the unit is empty,
    // which writeLesson refuses.
    const QByteArray unit = pack_ ? pack_(sound_, actions_, tm_mark_ / kTicksPerSecond) : QByteArray();
    drop();
    return unit;
}

void TKXSclLessonRecorder::drop() {
    recording_ = false;
    paused_ = false;
    // Assigning a new array releases the large block reserved in start.
    sound_ = QByteArray();
    actions_ = QByteArray();
}

QString TKXSclLessonRecorder::lessonPath(const QString& programFolder, const QString& name, const QString& extension) {
    const QString safe = platform::sanitizeFileName(name.trimmed(), QString());
    if (safe.isEmpty()) return {};
    return QDir(programFolder).filePath(QStringLiteral("self/") + safe + u'.' + extension);
}

QString TKXSclLessonRecorder::withExtension(const QString& chosen, const QString& extension) {
    // With "les", "a.LES" stays as it is and "a.txt" becomes "a.txt.les".
    const QString suffix = u'.' + extension;
    if (chosen.isEmpty() || chosen.endsWith(suffix, Qt::CaseInsensitive)) return chosen;
    return chosen + suffix;
}

bool TKXSclLessonRecorder::writeLesson(const QString& path, const QByteArray& unit) {
    if (unit.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    return platform::saveFileAtomically(path, unit);
}
