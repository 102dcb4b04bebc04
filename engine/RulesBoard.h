#pragma once

// The rules board: the position kept a second time with plain integer cells,
// for legality questions and the lists of captured stones.

#include <array>
#include <cstdint>
#include <vector>

namespace nuvrad {

// A point: column in the low byte, row in the high byte, 1..size; 0 = pass.
using XY = std::uint16_t;

constexpr XY makeXY(int x, int y) { return static_cast<XY>((x & 0xFF) | ((y & 0xFF) << 8)); }
constexpr int xyColumn(XY p) { return static_cast<std::int8_t>(p & 0xFF); }
constexpr int xyRow(XY p) { return static_cast<std::int8_t>(p >> 8); }

// The neighbour of a point: 0 left, 1 up, 2 right, 3 down, 4 lower left,
// 5 upper left, 6 upper right, 7 lower right; 8 as 4 and -1 as 3; any other
// direction gives the point itself.
XY XYNeighbour(XY point, int direction);

// A list of points in insertion order, with the colour of the stones listed.
struct CGroup {
    std::vector<XY> points;
    int colour = 0;

    void Copy(const CGroup& other) { *this = other; }
    int Find(XY point) const;
};

// A move record: the point, its colour, the stones it captured and the ko
// point before it.
struct ROAD {
    XY point = 0;
    int colour = 0;
    CGroup captured;
    XY koBefore = 0;
    bool inCore = true;  // false when the core could not take the move
};

using CRoadArr = std::vector<ROAD>;

class CBoard {
public:
    static constexpr int CellCount = 421;
    static constexpr int Off = -1;

    explicit CBoard(int size = 19);

    int size() const { return size_; }
    int stride() const { return size_ + 1; }
    bool isOnBoard(XY point) const;
    int cell(XY point) const { return cells_[static_cast<std::size_t>(index(point))]; }
    int& cell(XY point) { return cells_[static_cast<std::size_t>(index(point))]; }
    XY koPoint() const { return ko_; }

    void Reset(int size);
    void ClearPoints();
    void Place(ROAD& road);
    void Undo(const ROAD& road);
    int IsLegal(XY point, int colour);
    // -1 when the group at the point has a liberty, else its stone count.
    int DeadGroupSize(XY point) const;
    int CaptureAround(XY point, CGroup& out) const;
    void RemoveStones(const CGroup& group);
    int Liberties(XY point) const;
    int TryMove(XY point, int colour);
    int trialFlag() const { return trialFlag_; }
    void Copy(const CBoard& other) { *this = other; }

    // Smaller queries.
    // Steps through the points in row order, column first; false after the last.
    bool nextPoint(XY& point) const;
    bool isKoPoint(XY point) const { return ko_ == point; }
    void setKoPoint(XY point) { ko_ = point; }
    void clearKoPoint() { ko_ = 0; }
    int differenceCount(const CBoard& other) const;
    void exchangeColours();
    int orthogonalCount(XY point, int value) const;
    int diagonalCount(XY point, int value) const;
    int surroundingCount(XY point, int value) const;
    int surroundingCountWithBorder(XY point, int value) const;
    // Orthogonal neighbours holding the value, plus one on the first line and one more in a corner.
    int closedSides(XY point, int value) const;
    int edgeDistance(XY point) const;
    XY foldedPoint(XY point) const;
    // 10 x the smaller folded coordinate + the larger one (at most 9).
    int pointClass(XY point) const;
    int largestCell() const;
    int smallestCell() const;
    bool loneStoneInAtariOnEye(XY point) const;
    void setListedEmptyPoints(const CGroup& group);
    void setListedPoints(const CGroup& group, int value);
    void dropOffBoardPoints(CGroup& group) const;
    // The liberties of the group at the point, their points in board order into `out`.
    int libertyPoints(XY point, CGroup& out) const;
    int libertyPointsOfList(const CGroup& list, CGroup& out) const;

private:
    int index(XY point) const { return xyRow(point) * stride() + xyColumn(point); }
    int fold(int c) const { return c <= size_ / 2 ? c : size_ - c + 1; }
    int countAround(XY point, int first, int last, int value, bool withBorder) const;
    // Collects the group at `point` (stones of the point's colour); true when it has a liberty.
    bool collectGroup(XY point, std::vector<XY>& stones, std::vector<XY>* liberties) const;

    int size_;
    std::array<int, CellCount> cells_{};
    XY ko_ = 0;
    int trialFlag_ = 0;
};

}  // namespace nuvrad
