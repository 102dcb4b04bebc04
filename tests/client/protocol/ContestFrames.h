#pragma once

// Contest records as the server writes them, for the tests that feed the
// contest store.

#include "client/net/TKXGONETUtils.h"

namespace contestframes {

// A user-created contest (kind 11, Go) of that id on road lines: the 23
// items of a contest record.
inline net::SequenceBuilder userContest(const char* id, qint32 road) {
    net::SequenceBuilder c;
    c.string(id)
        .string("Ann")
        .string("Autumn cup")
        .integer(11)
        .integer(0)
        .string("2024-10-01")
        .string("19:00")
        .integer(8)
        .integer(0)
        .boolean(false)
        .boolean(false)
        .boolean(true)
        .integer(1)
        .integer(0)
        .string("")
        .string("")
        .boolean(false)
        .integer(1)
        .integer(1)
        .boolean(true)
        .boolean(false)
        .boolean(true)
        .integer(road);
    return c;
}

// A game of a contest: an empty item, the contest, the 16 game items and the
// pairing note.
inline net::SequenceBuilder gameOf(const char* cntid, const char* gmid) {
    net::SequenceBuilder g;
    g.string("")
        .string(cntid)
        .string(gmid)
        .integer(700)
        .string("a")
        .string("Ann")
        .integer(1500)
        .integer(86)
        .integer(0)
        .string("b")
        .string("Bob")
        .integer(1400)
        .integer(86)
        .integer(0)
        .boolean(true)
        .integer(3)
        .integer(-1)
        .string("")
        .string("");
    return g;
}

// The contests at login (3581): seven empty lists, then the user-created
// contests and their games.
template <typename Contests, typename Games>
net::SequenceBuilder loginState(Contests&& contests, Games&& games) {
    net::SequenceBuilder body;
    for (int i = 0; i < 7; ++i) body.sequence(net::SequenceBuilder());
    body.sequence(contests).sequence(games);
    return body;
}

}  // namespace contestframes
