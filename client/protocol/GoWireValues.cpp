#include "GoWireValues.h"

namespace goplay {

namespace {

constexpr qint32 kBlack = 1;
constexpr qint32 kWhite = 2;
constexpr qint32 kByoYomiBase = -1;
constexpr qint32 kMaxBaseMinutes = kMaxSeconds / 60;
constexpr qint32 kMaxGameType = 9999;
constexpr qint32 kMaxRuleCode = 99;
constexpr qint32 kMaxHandicap = 9;
constexpr qint32 kMaxWhiteYield = 150;

bool inRange(qint32 v, qint32 lo, qint32 hi) { return v >= lo && v <= hi; }

bool isSane(const TKXGOGameRuleInfo& rule) {
    return inRange(rule.time_base, 0, kMaxBaseMinutes) && isClockTime(rule.time_sec) &&
           isClockPeriods(rule.time_count) && inRange(rule.game_type, 0, kMaxGameType) &&
           inRange(rule.game_rule, 0, kMaxRuleCode) && TKXGOGameRuleInfo::get_IsCrtGoRoad(rule.game_road) &&
           inRange(rule.yield_count, 0, kMaxHandicap) && isClockPeriods(rule.regt_count) &&
           inRange(rule.white_yield, 0, kMaxWhiteYield) && inRange(rule.stone_col, 0, kWhite);
}

}  // namespace

bool isClockBase(qint32 seconds) { return inRange(seconds, kByoYomiBase, kMaxSeconds); }
bool isClockTime(qint32 seconds) { return inRange(seconds, 0, kMaxSeconds); }
bool isClockPeriods(qint32 periods) { return inRange(periods, 0, kMaxPeriods); }
bool isColour(qint32 colour) { return colour == kBlack || colour == kWhite; }

std::optional<TKXGOGameRuleInfo> readRule(BodyReader& times, BodyReader& terms) {
    TKXGOGameRuleInfo rule;
    rule.time_base = times.integer(0);
    rule.time_sec = times.integer(1);
    rule.time_count = times.integer(2);
    rule.game_type = terms.integer(0);
    rule.game_rule = terms.integer(1);
    rule.game_road = terms.integer(2);
    rule.yield_count = terms.integer(3);
    rule.regt_count = terms.integer(4);
    rule.orbit_judge = terms.boolean(5);
    rule.white_yield = terms.integer(6);
    rule.stone_col = terms.integer(7);
    if (!times.ok() || !terms.ok()) return std::nullopt;
    if (!isSane(rule)) {
        times.fail();
        return std::nullopt;
    }
    return rule;
}

std::optional<TKXGOGameRuleInfo> readConditions(BodyReader& conditions, qint32& roomid) {
    roomid = conditions.integer(0);
    BodyReader times = conditions.sequence(1);
    BodyReader terms = conditions.sequence(2);
    if (!conditions.ok()) return std::nullopt;
    return readRule(times, terms);
}

std::optional<GoPointTriple> readPoint(BodyReader& r, int index, qint32 boardSize, bool withPass) {
    BodyReader triple = r.sequence(index);
    GoPointTriple point;
    point.st_color = triple.integer(0);
    point.pos_x = triple.integer(1);
    point.pos_y = triple.integer(2);
    if (!triple.ok()) return std::nullopt;
    const bool pass = withPass && point.pos_x == -1 && point.pos_y == -1;
    if (!isColour(point.st_color)) {
        r.fail();
        return std::nullopt;
    }
    if (pass) return point;
    if (!inRange(point.pos_x, 0, boardSize - 1) || !inRange(point.pos_y, 0, boardSize - 1)) {
        r.fail();
        return std::nullopt;
    }
    return point;
}

std::optional<GoStoneList> readStones(BodyReader& list, qint32 boardSize, qint32 maxCount, bool withPasses) {
    if (!list.ok() || list.count() > maxCount) {
        list.fail();
        return std::nullopt;
    }
    GoStoneList stones;
    stones.reserve(list.count());
    for (int i = 0; i < list.count(); ++i) {
        const auto point = readPoint(list, i, boardSize, withPasses);
        if (!point) return std::nullopt;
        stones.append(*point);
    }
    return stones;
}

std::optional<QStringList> readUserIds(BodyReader& list) {
    if (!list.ok() || list.count() > kMaxRoomUsers) {
        list.fail();
        return std::nullopt;
    }
    QStringList ids;
    ids.reserve(list.count());
    for (int i = 0; i < list.count(); ++i) ids.append(list.string(i));
    if (!list.ok()) return std::nullopt;
    return ids;
}

}  // namespace goplay
