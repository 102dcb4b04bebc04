// Game information texts and values, and the geometry of board points.

#include "GameTexts.h"

#include "ProfileSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace nuvrad {

namespace {

// The decimal number at the start of a text (after blanks and a sign), 0
// when there is none; held within +-1,000,000 so that no arithmetic on it
// can overflow.
int decimal(const std::string& text, std::size_t from = 0) {
    // A start at or past the end of the text runs none of the loops and gives 0.
    std::size_t i = from;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // At most one sign is taken; a second one is no digit and ends the number at 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long v = 0;
    // Stops at the first character that is not a digit, so 12.5 gives 12. The cap is applied after
    // each digit, which keeps v * 10 small however long the row of digits is.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        v = std::min<long long>(v * 10 + (text[i] - '0'), 1000000);
    return static_cast<int>(negative ? -v : v);
}

// The arguments go through C varargs, so they must be plain numbers or C strings, not std::string.
// Results are cut at 63 bytes, so only short texts belong here.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

std::string upper(std::string text) {
    // The cast keeps bytes above 127 from reaching toupper as negative values, for which it is
    // undefined.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Kyu ranks run from -29 for 30k up to 0 for 1k, dan ranks from 1 to 7, and professional ranks
// from 8 for 1p to 16 for 9p.
bool validRank(int rank) { return rank >= -29 && rank <= 16; }

int absolute(int v) { return v < 0 ? -v : v; }

}  // namespace

// The first of the letters k, d and p splits the text, and the number is read from the part before
// it. 5k gives -4, 3d gives 3 and 2p gives 9. A text without such a letter gives RankNotGiven.
int ParseRankText(const std::string& text) {
    const std::size_t at = text.find_first_of("kKdDpP");
    if (at == std::string::npos) return RankNotGiven;
    const int n = decimal(text.substr(0, at));
    switch (std::tolower(static_cast<unsigned char>(text[at]))) {
    case 'k': return 1 - n;
    case 'd': return n;
    default: return n + 7;
    }
}

// Undoes the rank scale: -4 is written with 5 and 10 with professional 3. The first dan and the
// first professional rank have words of their own in place of a number.
std::string RankText(int rank) {
    if (!validRank(rank)) return "<未知>";
    if (rank <= 0) return format("%d级", 1 - rank);
    if (rank == 1) return "初段";
    if (rank <= 7) return format("%d段", rank);
    if (rank == 8) return "专业初段";
    return format("专业%d段", rank - 7);
}

// For valid ranks ParseRankText reads this form back to the same number: -4 becomes 5k, and 1 - 5
// is -4 again.
std::string RankShortText(int rank) {
    if (!validRank(rank)) return "<未知>";
    if (rank >= 8) return format("%dp", rank - 7);
    if (rank >= 1) return format("%dd", rank);
    return format("%dk", 1 - rank);
}

// Hours are not wrapped at a day: 3725 gives 1:02:05 and 90000 gives 25:00:00.
std::string ClockText(int seconds) {
    return format("%d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

std::string PointText(XY point) {
    if (point == 0) return "Pass";
    const int x = xyColumn(point);
    const char letter = x >= 1 && x <= 25 ? static_cast<char>('A' + x - 1 + (x >= 9 ? 1 : 0)) : '?';
    std::string text(1, letter);
    text += std::to_string(xyRow(point));
    return text;
}

// Works in half points so that margins and komi stay whole numbers: 6.5 gives 13 and 7 gives 14.
// The point is looked for first, so a text containing one is always read as a number and not as a
// resignation or time result.
int ParseHalfPoints(const std::string& text) {
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos) {
        const int whole = 2 * decimal(text);
        if (dot + 1 == text.size()) return whole;
        // Only the first digit after the point is looked at, and only a 5 adds the half.
        return whole + (text[dot + 1] == '5' ? 1 : 0);
    }
    if (!text.empty() && (text[0] == 'R' || text[0] == 'r')) return ResignMargin;
    if (!text.empty() && (text[0] == 'T' || text[0] == 't')) return TimeMargin;
    return 2 * decimal(text);
}

// 13 gives 6.5; zero and negative values are both written as 0.0.
std::string HalfPointsText(int v) {
    if (v <= 0) return "0.0";
    return std::to_string(v / 2) + ((v & 1) ? ".5" : ".0");
}

// v is in half points. Rule 1 counts in stones of two points each, so a stone is four units: 7
// gives one and three quarters. The other rules halve v and add a half for an odd rest, so 7 gives
// three and a half.
std::string MarginText(int v, int rule) {
    if (v == 0) return "<无>";
    const std::string sign = v < 0 ? "-" : "";
    v = absolute(v);
    if (rule == 1) {
        const int q = v / 4;
        const int r = v % 4;
        if (q != 0) {
            static const char* const Patterns[] = {"%d子", "%d又1/4子", "%d子半", "%d又3/4子"};
            return sign + format(Patterns[r], q);
        }
        // The first entry is not reached, because q and r are both 0 only for v 0, which has
        // returned above.
        static const char* const Parts[] = {"", "1/4子", "半子", "3/4子"};
        return sign + Parts[r];
    }
    const int h = v / 2;
    // h is 0 only for v 1, which is why the bare half is written without a number.
    if (rule == 3) return sign + (h != 0 ? format((v & 1) ? "%d.5点" : "%d点", h) : std::string("半点"));
    return sign + (h != 0 ? format((v & 1) ? "%d目半" : "%d目", h) : std::string("半目"));
}

void GameInfo::ParseSize(const std::string& text) {
    const int v = decimal(text);
    // An empty or unreadable text reads as 0 and so becomes 19, like sizes outside 2 to 19.
    size = v < 2 || v >= 20 ? 19 : v;
}

std::string GameInfo::SizeText() const {
    if (size == 9) return "9 X 9";
    if (size == 13) return "13 X 13";
    return "19 X 19";
}

void GameInfo::ParseRule(const std::string& text) {
    rawRule = text;
    // Three letters decide, in either case; a shorter text is compared as it is. An unknown rule
    // becomes 0 and RuleText shows the text as it was given.
    const std::string head = upper(text.substr(0, 3));
    rule = head == "CHI" ? 1 : head == "JAP" ? 2 : head == "GOE" ? 3 : 0;
}

std::string GameInfo::RuleText() const {
    switch (rule) {
    case 1: return "Chinese";
    case 2: return "Japanese";
    case 3: return "GOE";
    default: return rawRule;
    }
}

void GameInfo::ParseHandicap(const std::string& text) {
    rawHandicap = text;
    handicap = decimal(text);
}

std::string GameInfo::HandicapText() const {
    // A negative number falls back on the given text. The other results tell only whether there is
    // a handicap, not how large it is.
    if (handicap < 0) return rawHandicap;
    return handicap == 0 ? "<无>" : "让子";
}

void GameInfo::ParseTime(const std::string& text) {
    rawTime = text;
    // Text without a leading number gives 0, which makes TimeText and TimeValueText show the raw
    // text instead.
    minutes = decimal(text);
}

std::string GameInfo::TimeText() const { return minutes == 0 ? rawTime : format("每方%d分钟", minutes); }

std::string GameInfo::TimeValueText() const { return minutes != 0 ? std::to_string(minutes) : rawTime; }

void GameInfo::ParseKomi(const std::string& text) {
    rawKomi = text;
    komi = ParseHalfPoints(text);
}

// winner is 0 for unknown, 1 for black, 2 for white and 3 for a draw. It is cleared first, so a
// text that cannot be read leaves 0 and the raw text is shown. margin changes only on the path for
// B+ or W+: B+3.5 gives winner 1 and margin 7.
void GameInfo::ParseResult(const std::string& text) {
    rawResult = text;
    const std::string r = upper(text);
    winner = 0;
    if (r.empty()) return;
    if (r[0] == '0') {
        winner = 3;
        return;
    }
    // Something has to follow the plus sign; B+ alone leaves the winner unknown.
    if (r.size() > 2 && (r[0] == 'B' || r[0] == 'W') && r[1] == '+') {
        margin = ParseHalfPoints(r.substr(2));
        winner = margin < 0 ? 0 : (r[0] == 'B' ? 1 : 2);
    }
}

std::string GameInfo::ResultSgfText() const {
    if (winner == 3) return "0";
    if (winner != 1 && winner != 2) return rawResult;
    const std::string head = winner == 1 ? "B+" : "W+";
    if (margin == ResignMargin) return head + "R";
    if (margin == TimeMargin) return head + "T";
    return head + HalfPointsText(margin);
}

std::string GameInfo::ResultText() const {
    if (winner == 3) return "和局";
    if (winner != 1 && winner != 2) return rawResult;
    const char* side = winner == 1 ? "黑" : "白";
    if (margin == ResignMargin) return format("%s中盘胜", side);
    if (margin == TimeMargin) return format("%s超时胜", side);
    // The rule is read at the time of the call, so the same margin of 7 is shown in stones under
    // rule 1 and in points otherwise.
    return std::string(side) + "胜" + MarginText(margin, rule);
}

void GameInfo::ParseDate(const std::string& text) {
    rawDate = text;
    // Cleared before the checks, so a rejected text leaves year 0, on which DateText shows the raw
    // text.
    year = month = day = 0;
    auto separator = [](char c) { return c == '-' || c == '.' || c == '/'; };
    // Asks for a four-character year, a separator and at least ten characters in all. The month
    // then runs up to the next separator and the day follows it.
    if (text.size() < 10 || !separator(text[4])) return;
    const int y = decimal(text);
    const std::string rest = text.substr(5);
    const std::size_t at = rest.find_first_of("-./");
    if (y < 1000 || y > 2100 || at == std::string::npos) return;
    const int m = decimal(rest.substr(0, at));
    const int d = decimal(rest, at + 1);
    if (m < 1 || m > 12 || d < 1 || d > 31) return;
    // Stored only after all the checks have passed, so a partly read date does not get in.
    year = y;
    month = m;
    day = d;
}

std::string GameInfo::DateText() const { return year == 0 ? rawDate : format("%04d年%d月%d日", year, month, day); }

void GameInfo::SetToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
}

void GameInfo::SwapPlayers() {
    // Type and name move together; swapping only one would tie a computer's name to the wrong kind
    // of player.
    std::swap(blackType, whiteType);
    std::swap(blackName, whiteName);
}

void GameInfo::BothHuman() {
    blackType = whiteType = 0;
    blackName = whiteName = "人";
}

// Type 1 marks the computer. Black is asked first, so with two computers the answer is 1; 0 means
// none.
int GameInfo::ComputerColour() const { return blackType == 1 ? 1 : (whiteType == 1 ? 2 : 0); }

int GameInfo::ColourOfTypeTwo() const { return blackType == 2 ? 1 : (whiteType == 2 ? 2 : 0); }

// v is black's lead in half points: -7 gives winner 2 with margin 7, and 0 a draw.
void GameInfo::ResultFromValue(int v) {
    winner = v > 0 ? 1 : (v < 0 ? 2 : 3);
    margin = absolute(v);
}

int GameInfo::ResultForHuman() const {
    if (winner != 1 && winner != 2) return 0;
    // 3 - winner is the losing colour, so the margin is positive when the computer has lost.
    return ComputerColour() == 3 - winner ? margin : -margin;
}

void GameInfo::ClearTypeTwo() {
    // Assumes that one side is of type 2: when black is not, white's type is set to 0 whatever it
    // was.
    if (blackType == 2)
        blackType = 0;
    else
        whiteType = 0;
}

std::string GameInfo::DisplayName(int colour, const CComputerNames& names) const {
    const bool black = colour == 1;
    const std::string& name = black ? blackName : whiteName;
    if ((black ? blackType : whiteType) != 1) return name;
    const int found = names.Find(name);
    // The name, colon and number written here are the form that SetPlayerName reads back.
    return found != 0 ? std::string(ComputerName) + ":" + std::to_string(found) : name;
}

void GameInfo::SetPlayerName(int colour, const std::string& text, const CComputerNames& names) {
    const bool black = colour == 1;
    std::string& name = black ? blackName : whiteName;
    int& type = black ? blackType : whiteType;
    // The text is stored first and stands as the name unless it is the computer's name, in either
    // case of letters, followed by a colon and a number from 1 to Count. Only then are the listed
    // name and type 1 put in its place.
    name = text;
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || upper(text.substr(0, colon)) != upper(ComputerName)) return;
    const int n = decimal(text, colon + 1);
    if (n > 0 && n <= names.Count()) {
        name = names.Name(n, colour == 1 ? 1 : 2);
        type = 1;
    }
}

void GameInfo::ComputerAgainstChallenger(int level, const CComputerNames& names) {
    blackType = 1;
    blackName = names.Name(level, 1);
    whiteType = 0;
    whiteName = "挑战者";
}

int GameInfo::ComputerPosition(const CComputerNames& names) const {
    if (blackType != 1 && whiteType != 1) return -1;
    const int black = names.Find(blackName);
    return black >= 0 ? black : names.Find(whiteName);
}

// Position 0 becomes 9, positions 1 to 5 and 7 stay as they are, and the rest, including a game
// without a computer, become 6.
int GameInfo::ComputerLevelCode(const CComputerNames& names) const {
    if (blackType != 1 && whiteType != 1) return 6;
    const int position = ComputerPosition(names);
    if (position == 0) return 9;
    if ((position >= 1 && position <= 5) || position == 7) return position;
    return 6;
}

// The codes are those of the Cell names: W, N, E, S are 0 to 3 and SW, NW, NE, SE are 4 to 7. An
// offset of 3 east and 1 north gives 6 and 2. Equal distances take the north or south side, and a
// zero offset counts as west and north.
DiagonalSide DiagonalAndNearerSide(XY p, XY q) {
    const int dx = xyColumn(q) - xyColumn(p);
    const int dy = xyRow(q) - xyRow(p);
    const bool west = dx <= 0;
    const bool south = dy > 0;
    const int diagonal = west ? (south ? 4 : 5) : (south ? 7 : 6);
    const int side = absolute(dy) < absolute(dx) ? (west ? 0 : 2) : (south ? 3 : 1);
    return {diagonal, side};
}

std::array<XY, 4> EdgeSteps(XY point, int size) {
    const int half = size / 2;
    const int x = xyColumn(point);
    const int y = xyRow(point);
    // Lines are counted from 1 at the nearer edge: on size 19, 17 gives 3.
    auto toEdge = [&](int c) { return c <= half ? c : size - c + 1; };
    // The step of a coordinate toward the centre; the edge is the other way.
    auto inward = [&](int c) { return c > half ? -1 : 1; };
    // A tie takes y as the nearer axis. For column 3, row 10 on size 19 the four results are
    // (4,10), (2,10), (3,11) and (3,9). From a point on the edge, a step outward leaves the board,
    // which IsOnBoard can tell.
    const bool xNearer = toEdge(x) < toEdge(y);
    const XY centreNear = xNearer ? makeXY(x + inward(x), y) : makeXY(x, y + inward(y));
    const XY edgeNear = xNearer ? makeXY(x - inward(x), y) : makeXY(x, y - inward(y));
    const XY edgeOther = xNearer ? makeXY(x, y - inward(y)) : makeXY(x - inward(x), y);
    const XY centreOther = xNearer ? makeXY(x, y + inward(y)) : makeXY(x + inward(x), y);
    return {centreNear, edgeNear, edgeOther, centreOther};
}

bool IsOnBoard(XY point, int size) {
    const int x = xyColumn(point);
    const int y = xyRow(point);
    return x >= 1 && x <= size && y >= 1 && y <= size;
}

// The sum of both distances must be 1, which leaves out diagonal points and the point itself.
bool IsNeighbour(XY a, XY b) { return absolute(xyColumn(a) - xyColumn(b)) + absolute(xyRow(a) - xyRow(b)) == 1; }

int NeighbourCount(XY point, const CGroup& list) {
    return static_cast<int>(
        std::count_if(list.points.begin(), list.points.end(), [&](XY q) { return IsNeighbour(point, q); }));
}

// Uses the same eight codes as DiagonalAndNearerSide, but a straight line gets a side code and
// anything else a diagonal one. Two equal points give 1.
int DirectionCode(XY p, XY q) {
    const int dx = xyColumn(q) - xyColumn(p);
    const int dy = xyRow(q) - xyRow(p);
    if (dx == 0) return dy > 0 ? 3 : 1;
    if (dy == 0) return dx < 0 ? 0 : 2;
    if (dx < 0) return dy > 0 ? 4 : 5;
    return dy < 0 ? 6 : 7;
}

int PointDistance(XY a, XY b) {
    const int dx = absolute(xyColumn(a) - xyColumn(b));
    const int dy = absolute(xyRow(a) - xyRow(b));
    // Weighs the longer axis double: a neighbour is at 2, a diagonal step at 3, and an offset of 3
    // and 1 at 7.
    return 2 * std::max(dx, dy) + std::min(dx, dy);
}

XY PointOffset(XY a, XY b) { return makeXY(absolute(xyColumn(a) - xyColumn(b)), absolute(xyRow(a) - xyRow(b))); }

int EdgeOctant(XY point, int size) {
    const int half = size / 2;
    const int x = xyColumn(point);
    const int y = xyRow(point);
    auto toEdge = [&](int c) { return c <= half ? c : size - c + 1; };
    // Three independent bits: 4 for the far half in x, 2 for the far half in y, 1 when x is nearer
    // its edge. Column 17, row 4 on size 19 gives 4 + 1 = 5; on a tie the last bit stays 0.
    return (x > half ? 4 : 0) | (y > half ? 2 : 0) | (toEdge(x) < toEdge(y) ? 1 : 0);
}

XY StepTowards(XY point, XY target) {
    // The two comparisons give -1, 0 or 1, so each axis moves by at most one and stops once it
    // matches the target.
    auto step = [](int from, int to) { return from + (to > from) - (to < from); };
    return makeXY(step(xyColumn(point), xyColumn(target)), step(xyRow(point), xyRow(target)));
}

XY SymmetryTransform(XY point, int flags) {
    int x = xyColumn(point);
    int y = xyRow(point);
    // The swap has to come before the sign changes: flags 3 turn (2,5) into (5,-2), while the
    // other order would give (-5,2). Negated values make sense for offsets from a centre, not for
    // board points.
    if (flags & 1) std::swap(x, y);
    if (flags & 2) y = -y;
    if (flags & 4) x = -x;
    return makeXY(x, y);
}

}  // namespace nuvrad
