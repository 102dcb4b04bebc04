// Text routines and point-list operations.

#include "PointLists.h"

#include "GameTexts.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace nuvrad {

namespace {

// Cuts and formats text, edits lists of board points in place, and carries values between such
// lists and an integer map of the board. The list routines build on linear searches and neighbour
// tests; contact between a point and a list drives the gathering of connected points. Reading a
// string of stones takes two passes over the map: its cells are first raised by 10, then a sweep
// restores them and collects the points. The map must therefore hold no other values of 10 or more
// when the marking starts.
constexpr int Sides[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // west, north, east, south

bool holds(const CGroup& list, XY p) { return list.Find(p) >= 0; }

int clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

// Only lengthens: width 3 turns "7" into "007" but leaves "1234" whole.
std::string padded(std::string digits, int width) {
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

// The text before `end`; the text keeps what follows, without the leading
// characters of `skip`.
std::string cutAt(std::string& text, std::size_t end, const char* skip) {
    std::string head = text.substr(0, end);
    // Without an end the whole text is the head and nothing remains. Otherwise "ab  cd" cut at 2
    // gives "ab" and leaves "cd".
    const auto next = end == std::string::npos ? end : text.find_first_not_of(skip, end);
    text = next == std::string::npos ? std::string() : text.substr(next);
    return head;
}

}  // namespace

std::string IntToText(int n) { return std::to_string(n); }

std::string PaddedDecimal(int n, int width) { return padded(std::to_string(n), width); }

std::string HexText(std::uint32_t n, int width) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%X", n);
    return padded(digits, width);
}

std::string TakeWord(std::string& text) {
    const auto start = text.find_first_not_of(" \t\n\r");
    if (start == std::string::npos) {
        text.clear();
        return {};
    }
    // Leading blanks must go first, or the search for the word's end would stop at 0 and yield an
    // empty word.
    text.erase(0, start);
    return cutAt(text, text.find_first_of(" \t\n\r"), " \t\n\r");
}

// Blank lines and the next line's indentation are swallowed too: "a\n\n b" gives "a" and leaves
// "b".
std::string TakeLine(std::string& text) { return cutAt(text, text.find_first_of("\r\n"), " \r\n\t"); }

int RemovePoint(CGroup& list, XY point) {
    const int at = list.Find(point);
    if (at < 0) return 0;
    list.points.erase(list.points.begin() + at);
    return 1;
}

void KeepPointsOf(CGroup& list, const CGroup& other) {
    std::erase_if(list.points, [&](XY p) { return !holds(other, p); });
}

int CommonCount(const CGroup& list, const CGroup& other) {
    return static_cast<int>(
        std::count_if(list.points.begin(), list.points.end(), [&](XY p) { return holds(other, p); }));
}

int AppendAll(CGroup& list, const CGroup& other) {
    const std::vector<XY> add = other.points;  // the other may be this list
    list.points.insert(list.points.end(), add.begin(), add.end());
    return static_cast<int>(add.size());
}

void AddLiberties(CGroup& list, const BoardValueMap& map) {
    // The count is fixed before anything is appended, so new liberties are not expanded in turn.
    const std::size_t n = list.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, since push_back may move the list's storage.
        const XY p = list.points[i];
        for (const auto& d : Sides) {
            const XY q = makeXY(xyColumn(p) + d[0], xyRow(p) + d[1]);
            // Off-board cells read as -1 and fail the test; the search keeps a liberty shared by
            // two stones from being added twice.
            if (map.at(q) == 0 && !holds(list, q)) list.points.push_back(q);
        }
    }
}

bool TouchesPoint(const CGroup& list, XY point) { return NeighbourCount(point, list) > 0; }

bool TouchesList(const CGroup& list, const CGroup& other) {
    return std::any_of(other.points.begin(), other.points.end(), [&](XY p) { return TouchesPoint(list, p); });
}

// Appends to out without clearing it, so the result also counts points it held on entry.
int CollectNeighbours(const CGroup& list, XY point, CGroup& out) {
    for (XY p : list.points)
        if (IsNeighbour(p, point)) out.points.push_back(p);
    return static_cast<int>(out.points.size());
}

int MarkPoints(const CGroup& list, BoardValueMap& map, int value) {
    for (XY p : list.points) map.set(p, value);
    return static_cast<int>(list.points.size());
}

void TakeConnected(CGroup& list, CGroup& other) {
    if (other.points.empty()) return;
    list.points.push_back(other.points.front());
    other.points.erase(other.points.begin());
    list.colour = other.colour;
    bool moved = true;
    while (moved) {
        moved = false;
        for (auto it = other.points.begin(); it != other.points.end(); ++it)
            if (TouchesPoint(list, *it)) {
                list.points.push_back(*it);
                other.points.erase(it);
                moved = true;
                // The erase invalidates the iterator, and the moved point may link ones already
                // passed over, so the scan restarts. With A, C, B in the list and B between the
                // others, C is taken only after B.
                break;
            }
    }
}

int NearestDistance(const CGroup& list, XY point) {
    // Also the result for an empty list, and the ceiling for greater distances.
    int best = 100;
    for (XY p : list.points) best = std::min(best, PointDistance(p, point));
    return best;
}

int NearestDistanceToList(const CGroup& list, const CGroup& other) {
    int best = 100;
    for (XY p : other.points) best = std::min(best, NearestDistance(list, p));
    return best;
}

int MarkGroupAt(BoardValueMap& map, XY point) {
    const int colour = map.at(point);
    map.markColour = colour;
    if (colour != 1 && colour != 2) return 0;
    int marked = 0;
    std::vector<XY> stack{point};
    while (!stack.empty()) {
        const XY p = stack.back();
        stack.pop_back();
        // A cell can be stacked several times; once raised it no longer equals the colour, which
        // ends the fill.
        if (map.at(p) != colour) continue;
        map.set(p, colour + 10);
        ++marked;
        for (int direction = 3; direction >= 0; --direction) stack.push_back(XYNeighbour(p, direction));
    }
    return marked;
}

int CollectMarkedStones(BoardValueMap& map, CGroup& list) {
    int count = 0;
    for (int y = 1; y <= map.size; ++y)
        for (int x = 1; x <= map.size; ++x) {
            const XY p = makeXY(x, y);
            const int v = map.at(p);
            if (v < 10) continue;
            map.set(p, v - 10);
            // Counts points the list already held as well, so the result can exceed the number
            // appended.
            ++count;
            if (!holds(list, p)) list.points.push_back(p);
        }
    return count;
}

void CStrn::Rebuild(BoardValueMap& map, XY point) {
    MarkGroupAt(map, point);
    CollectMarkedStones(map, *this);
    // Read after the marks are off; between the two passes a stone of 1 would read as 11.
    colour = map.at(point);
}

void InsertByValue(ValuedPointList& list, XY point, std::int32_t value, int maximum) {
    // Needs a list in descending order. Equal values stay ahead of the newcomer: 5 put into 9, 5,
    // 2 with maximum 3 lands at index 2 and pushes out the 2.
    std::size_t at = list.size();
    while (at > 0 && list[at - 1].value < value) --at;
    // The negative test comes first because the cast would turn such a maximum into a huge limit.
    if (maximum < 0 || at >= static_cast<std::size_t>(maximum)) return;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), {point, value});
    if (list.size() > static_cast<std::size_t>(maximum)) list.resize(static_cast<std::size_t>(maximum));
}

int AddValuesToMap(const ValuedPointList& list, BoardValueMap& map) {
    // The sum is formed in 64 bits, so it cannot overflow before it is clamped.
    for (const ValuedPoint& e : list) map.set(e.point, clamped(static_cast<long long>(map.at(e.point)) + e.value));
    return static_cast<int>(list.size());
}

// Reverses AddValuesToMap for the same list, except where clamping cut a sum short.
int SubtractValuesFromMap(const ValuedPointList& list, BoardValueMap& map) {
    for (const ValuedPoint& e : list) map.set(e.point, clamped(static_cast<long long>(map.at(e.point)) - e.value));
    return static_cast<int>(list.size());
}

}  // namespace nuvrad
