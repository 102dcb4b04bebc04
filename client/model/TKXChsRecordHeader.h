#pragma once

// The header texts of the two chess games' records set one way for both:
// the first side (red, white) by the record's field names, black, the
// game's type and clock from its rule.

#include <QString>

#include <array>

template <class Record>
struct TKXChsRecordFirstSide {
    QString Record::*name;
    QString Record::*level;
};

// The players: [0] the first side, [1] black.
template <class Record>
void setRecordPlayers(Record& record, const TKXChsRecordFirstSide<Record>& first, const std::array<QString, 2>& names,
                      const std::array<QString, 2>& levels) {
    record.*first.name = names[0];
    record.*first.level = levels[0];
    record.game_black = names[1];
    record.game_blacklevel = levels[1];
}

// The game type and the clock of the rule, when there is one.
template <class Record, class Rule>
void setRecordRule(Record& record, const Rule* rule) {
    if (!rule) return;
    record.game_name = QString::number(rule->game_type);
    record.game_alltime = QString::number(rule->time_base);
    record.game_steptime = QString::number(rule->time_step);
    record.game_sectime = QString::number(rule->time_sec);
}

// What a finished or watched game tells: the rule, when and where, the
// players, the result and the note.
struct TKXChsRecordFacts {
    QString datetime;
    QString location;
    std::array<QString, 2> names;
    std::array<QString, 2> levels;
    QString result;
    QString note;
};

template <class Record, class Rule>
void setRecordHeader(Record& record, const TKXChsRecordFirstSide<Record>& first, const Rule* rule,
                     const TKXChsRecordFacts& facts) {
    setRecordRule(record, rule);
    record.game_datetime = facts.datetime;
    record.game_location = facts.location;
    setRecordPlayers(record, first, facts.names, facts.levels);
    record.game_result = facts.result;
    record.qp_note = facts.note;
}
