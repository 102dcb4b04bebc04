/*
 * Keeps a position as a flat array of integer cells inside a border of Off cells, and answers
 * questions about captures, legality and liberties on it. Nearly all of these rest on one flood
 * fill, collectGroup, which gathers a group and reports whether it has a liberty. Place puts the
 * stone down, finds the captures around it, sets the ko point and removes the captured stones,
 * storing in the ROAD what Undo needs; moves must therefore be undone in reverse order. IsLegal
 * and TryMove change the board for a moment and put it back before they return.
 */
#include "RulesBoard.h"

#include <algorithm>

namespace nuvrad {

namespace {

XY neighbour(XY p, int direction) {
    static constexpr std::array<int, 8> dx{-1, 0, 1, 0, -1, -1, 1, 1};
    static constexpr std::array<int, 8> dy{0, -1, 0, 1, 1, -1, -1, 1};
    return makeXY(xyColumn(p) + dx[static_cast<std::size_t>(direction)],
                  xyRow(p) + dy[static_cast<std::size_t>(direction)]);
}

}  // namespace

// The two extra directions let a caller step around a ring: one past 7 wraps to 4 among the
// diagonals, one before 0 wraps to 3 among the orthogonals.
XY XYNeighbour(XY point, int direction) {
    if (direction == 8)
        direction = 4;
    else if (direction == -1)
        direction = 3;
    if (direction < 0 || direction > 7) return point;
    return neighbour(point, direction);
}

int CGroup::Find(XY point) const {
    const auto it = std::find(points.begin(), points.end(), point);
    return it == points.end() ? -1 : static_cast<int>(it - points.begin());
}

CBoard::CBoard(int size) : size_(size) { Reset(size); }

bool CBoard::isOnBoard(XY point) const {
    const int x = xyColumn(point);
    const int y = xyRow(point);
    return x >= 1 && x <= size_ && y >= 1 && y <= size_;
}

// The size must be set first because the cell index depends on it. Cells outside 1..size stay Off,
// forming the border. With size 19 the stride is 20, so column 20 of one row is column 0 of the
// next, and the corner (20, 20) has index 420, the last cell.
void CBoard::Reset(int size) {
    size_ = size;
    cells_.fill(Off);
    ClearPoints();
}

void CBoard::ClearPoints() {
    for (int y = 1; y <= size_; ++y)
        for (int x = 1; x <= size_; ++x) cell(makeXY(x, y)) = 0;
    ko_ = 0;
}

bool CBoard::collectGroup(XY point, std::vector<XY>& stones, std::vector<XY>* liberties) const {
    const int colour = cell(point);
    std::array<bool, CellCount> seen{};
    bool hasLiberty = false;
    stones.assign(1, point);
    seen[static_cast<std::size_t>(index(point))] = true;
    // The stones vector doubles as the work queue: stones found are appended and visited later by
    // index, which stays valid when the vector grows.
    for (std::size_t i = 0; i < stones.size(); ++i) {
        for (int d = 0; d < 4; ++d) {
            const XY q = neighbour(stones[i], d);
            const int at = index(q);
            if (seen[static_cast<std::size_t>(at)]) continue;
            const int v = cells_[static_cast<std::size_t>(at)];
            if (v == 0) {
                hasLiberty = true;
                // Liberties are marked as seen only when they are listed, so one shared by several
                // stones appears once in the list.
                if (liberties) {
                    seen[static_cast<std::size_t>(at)] = true;
                    liberties->push_back(q);
                }
            } else if (v == colour) {
                seen[static_cast<std::size_t>(at)] = true;
                stones.push_back(q);
            }
        }
    }
    return hasLiberty;
}

// Gives -1 for an empty or border cell as well, so callers clamp with max(..., 0) when they add
// sizes.
int CBoard::DeadGroupSize(XY point) const {
    const int v = cell(point);
    if (v != 1 && v != 2) return -1;
    std::vector<XY> stones;
    return collectGroup(point, stones, nullptr) ? -1 : static_cast<int>(stones.size());
}

// Expects the capturing stone to be on the board already, as its cell determines the opposing
// colour. Points already in the list are not repeated, and the count returned covers only the
// points added by this call.
int CBoard::CaptureAround(XY point, CGroup& out) const {
    const int other = 3 - cell(point);
    std::array<bool, CellCount> marked{};
    for (int d = 0; d < 4; ++d) {
        const XY q = neighbour(point, d);
        // A group touching the point on two sides is captured once; its stones were marked the
        // first time.
        if (cell(q) != other || marked[static_cast<std::size_t>(index(q))]) continue;
        std::vector<XY> stones;
        if (collectGroup(q, stones, nullptr)) continue;
        for (XY s : stones) marked[static_cast<std::size_t>(index(s))] = true;
    }
    // Row by row from row 1, columns ascending.
    int count = 0;
    for (int y = 1; y <= size_; ++y) {
        for (int x = 1; x <= size_; ++x) {
            const XY p = makeXY(x, y);
            if (marked[static_cast<std::size_t>(index(p))] && out.Find(p) < 0) {
                out.points.push_back(p);
                ++count;
            }
        }
    }
    out.colour = other;
    return count;
}

void CBoard::RemoveStones(const CGroup& group) {
    for (XY p : group.points) cell(p) = 0;
}

// Plays without testing legality. Even a pass stores the old ko point and clears the current one,
// so Undo can restore it.
void CBoard::Place(ROAD& road) {
    road.koBefore = ko_;
    ko_ = 0;
    if (road.point == 0) return;
    cell(road.point) = road.colour;
    road.captured = {};
    const int n = CaptureAround(road.point, road.captured);
    if (n == 0) return;
    // This test must come before the captured stone is removed: a lone new stone with no liberty
    // at this moment will have the captured point as its sole liberty, which is the shape of a ko.
    if (n == 1 && DeadGroupSize(road.point) == 1) ko_ = road.captured.points.front();
    RemoveStones(road.captured);
}

void CBoard::Undo(const ROAD& road) {
    ko_ = road.koBefore;
    if (road.point == 0) return;
    cell(road.point) = 0;
    for (XY p : road.captured.points) cell(p) = 3 - road.colour;
}

// A pass is legal, and so is an empty point for a colour other than 1 or 2. Otherwise the stone is
// placed for the test and taken off at the end. If its group has no liberty, the move needs a
// capture, and one that takes a single stone back at the ko point is refused.
int CBoard::IsLegal(XY point, int colour) {
    if (point == 0) return 1;
    if (cell(point) != 0) return 0;
    if (colour != 1 && colour != 2) return 1;
    cell(point) = colour;
    const int own = std::max(DeadGroupSize(point), 0);
    int result = 1;
    if (own != 0) {
        int sum = 0;
        for (int d = 0; d < 4; ++d) {
            const XY q = neighbour(point, d);
            // A group touching on two sides is added twice. That does no harm, since just 0 and 1
            // are told apart and a single stone touches the point on one side only.
            if (cell(q) == 3 - colour) sum += std::max(DeadGroupSize(q), 0);
        }
        if (sum == 0 || (sum == 1 && own == 1 && point == ko_)) result = 0;
    }
    cell(point) = 0;
    return result;
}

int CBoard::Liberties(XY point) const {
    CGroup points;
    return libertyPoints(point, points);
}

// Returns the liberties the new group would have, or 0 if the point is occupied or the move
// illegal. The trial flag is written in two cases: for an illegal move it tells whether the point
// is the ko point, and for a result of 1 whether the move takes a ko.
int CBoard::TryMove(XY point, int colour) {
    if (cell(point) != 0) return 0;
    if (IsLegal(point, colour) == 0) {
        trialFlag_ = point == ko_ ? 1 : 0;
        return 0;
    }
    ROAD trial{point, colour, {}, 0};
    Place(trial);
    const int libs = Liberties(point);
    // Must read the ko point before Undo puts the former one back.
    if (libs == 1) trialFlag_ = (trial.captured.points.size() == 1 && ko_ == trial.captured.points.front()) ? 1 : 0;
    Undo(trial);
    return libs;
}

// Starts from 0 and leaves the point unchanged when it returns false.
bool CBoard::nextPoint(XY& point) const {
    int x = point == 0 ? 1 : xyColumn(point) + 1;
    int y = point == 0 ? 1 : xyRow(point);
    if (point != 0 && x > size_) {
        x = 1;
        ++y;
    }
    if (y > size_) return false;
    point = makeXY(x, y);
    return true;
}

int CBoard::differenceCount(const CBoard& other) const {
    int differences = 0;
    for (XY p = 0; nextPoint(p);) differences += cell(p) != other.cell(p) ? 1 : 0;
    return differences;
}

void CBoard::exchangeColours() {
    for (XY p = 0; nextPoint(p);)
        if (cell(p) == 1 || cell(p) == 2) cell(p) = 3 - cell(p);
}

int CBoard::countAround(XY point, int first, int last, int value, bool withBorder) const {
    int count = 0;
    for (int d = first; d <= last; ++d) {
        const int v = cell(neighbour(point, d));
        count += (v == value || (withBorder && v == Off)) ? 1 : 0;
    }
    return count;
}

int CBoard::orthogonalCount(XY point, int value) const { return countAround(point, 0, 3, value, false); }

int CBoard::diagonalCount(XY point, int value) const { return countAround(point, 4, 7, value, false); }

int CBoard::surroundingCount(XY point, int value) const { return countAround(point, 0, 7, value, false); }

int CBoard::surroundingCountWithBorder(XY point, int value) const { return countAround(point, 0, 7, value, true); }

int CBoard::closedSides(XY point, int value) const {
    const int x = xyColumn(point);
    const int y = xyRow(point);
    const bool edgeX = x == 1 || x == size_;
    const bool edgeY = y == 1 || y == size_;
    return orthogonalCount(point, value) + ((edgeX || edgeY) ? 1 : 0) + ((edgeX && edgeY) ? 1 : 0);
}

int CBoard::edgeDistance(XY point) const { return std::min(fold(xyColumn(point)), fold(xyRow(point))); }

// Maps the eight symmetric positions of a point to one: on size 19, column 17 and row 4 fold to 3
// and 4, giving column 4, row 3, and pointClass 34.
XY CBoard::foldedPoint(XY point) const {
    const int fx = fold(xyColumn(point));
    const int fy = fold(xyRow(point));
    return makeXY(std::max(fx, fy), std::min(fx, fy));
}

int CBoard::pointClass(XY point) const {
    const XY folded = foldedPoint(point);
    return 10 * xyRow(folded) + std::min(xyColumn(folded), 9);
}

int CBoard::largestCell() const {
    int largest = -2000;
    for (XY p = 0; nextPoint(p);) largest = std::max(largest, cell(p));
    return largest;
}

int CBoard::smallestCell() const {
    int smallest = 20000;
    for (XY p = 0; nextPoint(p);) smallest = std::min(smallest, cell(p));
    return smallest;
}

// True for a stone without neighbours of its colour and with one empty neighbour, when that empty
// point in turn borders only stones of this colour or the edge.
bool CBoard::loneStoneInAtariOnEye(XY point) const {
    const int colour = cell(point);
    if (colour != 1 && colour != 2) return false;
    XY eye = 0;
    for (int d = 0; d < 4; ++d) {
        const XY q = neighbour(point, d);
        if (cell(q) == colour) return false;
        if (cell(q) == 0) {
            if (eye != 0) return false;
            eye = q;
        }
    }
    if (eye == 0) return false;
    for (int d = 0; d < 4; ++d) {
        const int v = cell(neighbour(eye, d));
        if (v == 0 || v == 3 - colour) return false;
    }
    return true;
}

void CBoard::setListedEmptyPoints(const CGroup& group) {
    for (XY p : group.points)
        if (isOnBoard(p) && cell(p) == 0) cell(p) = group.colour;
}

void CBoard::setListedPoints(const CGroup& group, int value) {
    for (XY p : group.points)
        if (isOnBoard(p)) cell(p) = value;
}

void CBoard::dropOffBoardPoints(CGroup& group) const {
    std::erase_if(group.points, [&](XY p) { return !isOnBoard(p); });
}

int CBoard::libertyPoints(XY point, CGroup& out) const {
    out = {};
    const int v = cell(point);
    if (v != 1 && v != 2) return 0;
    std::vector<XY> stones;
    std::vector<XY> liberties;
    collectGroup(point, stones, &liberties);
    // The fill finds liberties in an order that depends on the starting stone; sorting by row,
    // then column, makes the list the same for the whole group.
    std::sort(liberties.begin(), liberties.end(),
              [](XY a, XY b) { return xyRow(a) != xyRow(b) ? xyRow(a) < xyRow(b) : xyColumn(a) < xyColumn(b); });
    out.points = liberties;
    return static_cast<int>(liberties.size());
}

int CBoard::libertyPointsOfList(const CGroup& list, CGroup& out) const {
    if (list.points.empty()) {
        out = {};
        return 0;
    }
    // Only the first listed stone decides which group is measured. It is passed by value, so the
    // list and the output may be the same object.
    return libertyPoints(list.points.front(), out);
}

}  // namespace nuvrad
