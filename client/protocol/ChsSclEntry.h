#pragma once

// The head of a chess school room's entry state as both chess games send
// it: room, voice, teacher id, nick and level, microphone holder, the
// teacher's wait, and the two permissions (places 0 to 8). A negative wait
// counts as none: a countdown below 0 would never end.

#include "client/net/BodyReader.h"

#include <algorithm>

template <class Entry>
void readSclEntryHead(BodyReader& r, Entry& s) {
    s.roomid = r.integer(0);
    s.voice = r.boolean(1);
    s.ownerId = r.string(2);
    s.ownerNick = r.string(3);
    s.ownerLevel = r.integer(4);
    s.micUserId = r.string(5);
    s.waitSeconds = std::max(r.integer(6), 0);
    s.freeDgm = r.boolean(7);
    s.freeHnd = r.boolean(8);
}
