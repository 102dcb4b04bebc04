#pragma once

// Text routines and the operations on point lists that the record, player
// and text classes share, the valued point list, and the core's hooks.

#include "RulesBoard.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nuvrad {

std::string IntToText(int n);
std::string PaddedDecimal(int n, int width);
std::string HexText(std::uint32_t n, int width);
// Takes the first word off the text (blanks around it go too).
std::string TakeWord(std::string& text);
// Takes the first line off the text (the line breaks and blanks after it go too).
std::string TakeLine(std::string& text);

// A board of integers indexed by y * stride + x, 0 for an empty point.
struct BoardValueMap {
    explicit BoardValueMap(int boardSize)
        : size(boardSize), cells(static_cast<std::size_t>((boardSize + 1) * (boardSize + 2)), 0) {}
    int size;
    std::vector<int> cells;
    int markColour = 0;  // the value at the point the last marking started from
    int stride() const { return size + 1; }
    bool contains(XY p) const { return xyColumn(p) >= 1 && xyColumn(p) <= size && xyRow(p) >= 1 && xyRow(p) <= size; }
    int at(XY p) const { return contains(p) ? cells[static_cast<std::size_t>(xyRow(p) * stride() + xyColumn(p))] : -1; }
    void set(XY p, int v) {
        if (contains(p)) cells[static_cast<std::size_t>(xyRow(p) * stride() + xyColumn(p))] = v;
    }
};

// Point-list operations.
int RemovePoint(CGroup& list, XY point);
void KeepPointsOf(CGroup& list, const CGroup& other);
int CommonCount(const CGroup& list, const CGroup& other);
int AppendAll(CGroup& list, const CGroup& other);
void AddLiberties(CGroup& list, const BoardValueMap& map);
bool TouchesPoint(const CGroup& list, XY point);
bool TouchesList(const CGroup& list, const CGroup& other);
int CollectNeighbours(const CGroup& list, XY point, CGroup& out);
int MarkPoints(const CGroup& list, BoardValueMap& map, int value);
void TakeConnected(CGroup& list, CGroup& other);
int NearestDistance(const CGroup& list, XY point);
int NearestDistanceToList(const CGroup& list, const CGroup& other);
// Raises by 10 the cells of the string of stones (value 1 or 2) on the
// point; the number of stones marked (0 and nothing marked off a stone).
int MarkGroupAt(BoardValueMap& map, XY point);
// Takes the marks off row by row, appending each marked point the list
// does not hold yet; the number of marks taken off.
int CollectMarkedStones(BoardValueMap& map, CGroup& list);

// One string of stones of the map, its colour the map's value there.
struct CStrn : CGroup {
    CStrn() = default;
    CStrn(BoardValueMap& map, XY point) { Rebuild(map, point); }
    // Adds the string on the point to the points already held.
    void Rebuild(BoardValueMap& map, XY point);
};

// Points with values in descending order of value.
struct ValuedPoint {
    XY point = 0;
    std::int32_t value = 0;
};
using ValuedPointList = std::vector<ValuedPoint>;
void InsertByValue(ValuedPointList& list, XY point, std::int32_t value, int maximum);
int AddValuesToMap(const ValuedPointList& list, BoardValueMap& map);
int SubtractValuesFromMap(const ValuedPointList& list, BoardValueMap& map);

// The core's hooks: go on at every stop check; notices that change nothing.
inline int CoreReturnOne() { return 1; }
inline void CoreNop3() {}
inline void CoreNop4() {}

}  // namespace nuvrad
