#pragma once

// The server's come-back records that hand an interrupted game back to the
// own user "demo" against "u1002": each opens a play room as after a new
// login.

#include "client/net/TKXGONETUtils.h"

namespace apptest {

// Go (1201/0): demo owns the room and plays black, three moves played,
// white to move.
inline net::SequenceBuilder goComeBack(qint32 room) {
    const auto move = [](qint32 colour, qint32 x, qint32 y) {
        return std::move(net::SequenceBuilder().integer(colour).integer(x).integer(y));
    };
    net::SequenceBuilder rule;
    rule.string("")
        .sequence(net::SequenceBuilder().integer(10).integer(30).integer(3))
        .sequence(net::SequenceBuilder()
                      .integer(2)
                      .integer(1)
                      .integer(9)
                      .integer(0)
                      .integer(0)
                      .boolean(false)
                      .integer(2)
                      .integer(1));
    net::SequenceBuilder record;
    record.integer(room)
        .sequence(net::SequenceBuilder().integer(580).integer(3))
        .sequence(net::SequenceBuilder().integer(590).integer(3))
        .string("u1002")
        .boolean(true)
        .string("u1002")
        .integer(0)
        .sequence(rule)
        .sequence(net::SequenceBuilder().sequence(move(1, 2, 2)).sequence(move(2, 6, 6)).sequence(move(1, 2, 3)))
        .sequence(net::SequenceBuilder().string("demo").string("u1002"));
    return record;
}

// Chinese chess (20215/1): demo plays red, one move played.
inline net::SequenceBuilder chineseChessComeBack(qint32 room) {
    net::SequenceBuilder conditions;
    conditions.integer(12)
        .sequence(net::SequenceBuilder().integer(600).integer(30).integer(60))
        .sequence(net::SequenceBuilder().integer(2).integer(3).integer(1));
    net::SequenceBuilder record;
    record.integer(room)
        .integer(100)
        .integer(200)
        .string("demo")
        .string("u1002")
        .boolean(true)
        .integer(2)
        .integer(1)
        .sequence(conditions)
        .sequence(net::SequenceBuilder().sequence(net::SequenceBuilder().integer(7).integer(7).integer(4).integer(7)))
        .sequence(net::SequenceBuilder().string("demo").string("u1002"));
    return record;
}

}  // namespace apptest
