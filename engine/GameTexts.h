#pragma once

// The texts and values of a game record's information (ranks, clocks,
// points, rules, komi, results, dates, players) and the geometry of board
// points. Texts are UTF-8.

#include "RulesBoard.h"

#include <array>
#include <string>

namespace nuvrad {

class CComputerNames;

inline constexpr int RankNotGiven = -30;
inline constexpr int ResignMargin = 990;
inline constexpr int TimeMargin = 991;

// Rank codes: k kyu is 1 - k, n dan is n, n professional dan n + 7.
int ParseRankText(const std::string& text);
std::string RankText(int rank);
std::string RankShortText(int rank);

std::string ClockText(int seconds);
std::string PointText(XY point);

// Half points: 5.5 is 11; R gives 990 (resignation), T 991 (time).
int ParseHalfPoints(const std::string& text);
std::string HalfPointsText(int halfPoints);
std::string MarginText(int halfPoints, int rule);

// The game information of a record.
struct GameInfo {
    int year = 0;
    int month = 0;
    int day = 0;
    std::string rawDate;
    std::string text1;
    std::string text2;
    int blackType = 0;  // 0 human, 1 computer
    int whiteType = 0;
    std::string blackName;
    std::string whiteName;
    int level = 4;
    int size = 19;
    int rule = 1;  // 1 Chinese, 2 Japanese, 3 GOE, 0 other
    int minutes = 0;
    std::string rawRule;
    std::string rawTime;
    int handicap = 0;
    int komi = 11;
    std::string rawHandicap;
    std::string rawKomi;
    std::string text3;
    std::string text4;
    std::string rawResult;
    int winner = 0;  // 0 none, 1 black, 2 white, 3 draw
    int margin = 0;
    int blackRank = RankNotGiven;
    int whiteRank = RankNotGiven;

    void ParseSize(const std::string& text);
    std::string SizeText() const;
    void ParseRule(const std::string& text);
    std::string RuleText() const;
    void ParseHandicap(const std::string& text);
    std::string HandicapText() const;
    void ParseTime(const std::string& text);
    std::string TimeText() const;
    std::string TimeValueText() const;
    void ParseKomi(const std::string& text);
    void ParseResult(const std::string& text);
    std::string ResultSgfText() const;
    std::string ResultText() const;
    void ParseDate(const std::string& text);
    std::string DateText() const;
    void SetToday();

    // Players.
    static int PlayerImageCode(int type) { return type == 0 ? 20 : (type == 1 ? 21 : 22); }
    void SwapPlayers();
    void BothHuman();
    int ComputerColour() const;
    // The same question for player type 2: 1 when black's type is 2, else 2
    // when white's is, else 0.
    int ColourOfTypeTwo() const;
    void ResultFromValue(int v);
    int ResultForHuman() const;
    void ClearTypeTwo();

    // Players named from the computer-name lists. The computer's name in the
    // form name:position is ComputerName, a colon and the position.
    static constexpr const char* ComputerName = "Computer";
    std::string DisplayName(int colour, const CComputerNames& names) const;
    void SetPlayerName(int colour, const std::string& text, const CComputerNames& names);
    void ComputerAgainstChallenger(int level, const CComputerNames& names);
    int ComputerPosition(const CComputerNames& names) const;
    int ComputerLevelCode(const CComputerNames& names) const;
};

// Point geometry on XY points for a board of `size` lines.
bool IsOnBoard(XY point, int size);
bool IsNeighbour(XY a, XY b);
int NeighbourCount(XY point, const CGroup& list);
// 0 west, 1 north, 2 east, 3 south, 4 south-west, 5 north-west, 6 north-east,
// 7 south-east of q seen from p; 1 for the same point.
int DirectionCode(XY p, XY q);
int PointDistance(XY a, XY b);
XY PointOffset(XY a, XY b);
int EdgeOctant(XY point, int size);
XY StepTowards(XY point, XY target);
// The diagonal code (4..7) of q's quadrant seen from p and the code (0..3)
// of that quadrant's nearer side; q in p's column counts as west.
struct DiagonalSide {
    int diagonal = 0;
    int side = 0;
};
DiagonalSide DiagonalAndNearerSide(XY p, XY q);
// One step toward the centre along the axis of the nearer edge, toward that
// edge, toward the other axis's edge, toward the centre along the other axis.
std::array<XY, 4> EdgeSteps(XY point, int size);
// Bit 0 exchanges x and y, bit 1 negates y, bit 2 negates x, in that order.
XY SymmetryTransform(XY point, int flags);

}  // namespace nuvrad
