#pragma once

// The timeline of a recorded lesson, widget-free: the lesson's checks on
// loading, its voice block, and its timed board actions applied on a clock
// of tenths of a second. A jump brings the actions to a second by applying
// them from the opening snapshot (backwards) or from the clock (forwards),
// so the board after a jump is the board after playing to that point.

#include "client/net/CKXGOSEROBJ.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

class TKXGoLessonPlayback {
public:
    using Apply = std::function<void(const TKXGONETSERMessage& action)>;
    using IlbcDecoder = std::function<QByteArray(const QByteArray& frames)>;

    // Inflates and checks a lesson: a lesson of the game (the unit's game
    // byte; Go unless told) of a known sound type whose parts read in full,
    // no longer than the clock of tenths can count. False (and nothing kept)
    // otherwise.
    bool load(const QByteArray& compressed, int gameType = 1);
    bool isLoaded() const { return loaded_; }
    // The lesson holds its opening snapshot at least.
    bool hasActions() const { return !msg_list.empty(); }

    int soundType() const { return Rcd_Sd_Type; }
    qint32 totalSeconds() const { return all_tm; }
    // The stored sound block.
    const QByteArray& soundData() const { return sd_data; }
    // The voice as the player takes it, from byte offset on (decoded frames
    // for the new iLBC type; only whole frames).
    QByteArray playerVoice(qint64 offset, const IlbcDecoder& decodeIlbc) const;

    // Back to the start: the opening snapshot applied, the clock before 0.
    void restart(const Apply& apply);
    // One tick of 100 ms; true when the clock reached the total time.
    bool tick(const Apply& apply);
    // The actions brought to second t; true when the clock reached the end.
    bool jumpTo(qint32 seconds, const Apply& apply);

    // The second of a position of the bar (per cent), and the voice offset
    // to play from (rounded up to the sound type's granule; 0 at or beyond
    // the end, and for 100 per cent).
    qint32 targetSecond(int percent) const;
    qint64 soundOffset(int percent) const;
    static qint64 seekGranule(int sdtype);

    qint32 tm_idx = -1;  // tenths of a second; -1 before the first tick
    size_t ac_idx = 1;   // next action to apply

private:
    qint32 timeOf(size_t index) const { return msg_list[index]->get_Msg_Type(); }
    bool stopDue() const { return tm_idx / 10 >= all_tm; }
    bool forwardTo(qint32 mark, const Apply& apply);

    bool loaded_ = false;
    int Rcd_Sd_Type = 0;
    qint32 all_tm = 0;
    QByteArray sd_data;
    std::vector<std::unique_ptr<TKXGONETSERMessage>> msg_list;
};
