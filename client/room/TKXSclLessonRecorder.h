#pragma once

// The lesson recording of a teacher's school room: a snapshot of the board,
// then every board, chat and diagram action stamped with the time since the
// start (tenths of a second) and the teacher's encoded voice, packed when
// the recording stops into one lesson unit by the game's packer.
// Widget-free; the room drives it.

#include <QByteArray>
#include <QString>

#include <functional>

class TKXSclLessonRecorder {
public:
    // The voice a recording holds (40 minutes of coded frames).
    static constexpr qsizetype kSoundBufferBytes = 4560000;
    static constexpr qint32 kTicksPerSecond = 10;
    // A recording stops by itself after 30 minutes; stopping before 8
    // minutes asks first.
    static constexpr qint32 kAutoStopTenths = 18000;
    static constexpr qint32 kShortTenths = 4800;
    static constexpr qint32 kShortMinutes = 8;

    // The lesson unit of the voice, the actions and the length in seconds.
    using Packer = std::function<QByteArray(const QByteArray& sound, const QByteArray& actions, qint32 seconds)>;

    explicit TKXSclLessonRecorder(Packer pack) : pack_(std::move(pack)) {}

    bool is_inrecing() const { return recording_; }
    bool is_inpause() const { return paused_; }
    qint32 tm_mark() const { return tm_mark_; }
    qsizetype rec_nowbts_sz() const { return sound_.size(); }
    const QByteArray& rec_acbts() const { return actions_; }

    // Starts with the board's snapshot unit; the clock at 1.
    void start(const QByteArray& snapshot);
    void set_Pause(bool paused) { paused_ = recording_ && paused; }
    // One tick of 100 ms (not while paused); true when the automatic stop is due.
    bool tick();
    // An action unit built with tm_mark(); only while recording.
    void append_Action(const QByteArray& frame);
    // An encoded voice block, while recording and not paused; a block that
    // would run past the buffer is dropped (false).
    bool append_Voice(const QByteArray& coded);
    // Ends the recording: the packed unit (time in whole seconds).
    QByteArray finish();
    // Ends the recording and forgets it.
    void drop();

    // "<folder>/self/<name>.<extension>" with the name made safe for a file;
    // empty when nothing of the name remains.
    static QString lessonPath(const QString& programFolder, const QString& name, const QString& extension);
    // A chosen file name ending in ".<extension>" (any case), else with it
    // added, so that the lesson is listed; empty stays empty.
    static QString withExtension(const QString& chosen, const QString& extension);
    // Writes the unit as the whole file, all or nothing.
    static bool writeLesson(const QString& path, const QByteArray& unit);

private:
    Packer pack_;
    bool recording_ = false;
    bool paused_ = false;
    qint32 tm_mark_ = 0;
    QByteArray sound_;
    QByteArray actions_;
};
