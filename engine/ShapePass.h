#pragma once

// The shape pass: corrects the ownership of eye, rim and edge points by
// recognising the local shape and measuring the eye space on each side of
// the point with a weighted flood fill.

#include "Core.h"
#include "EvaluationTables.h"

#include <array>

namespace nuvrad {

class ShapePass {
public:
    explicit ShapePass(Core& core);

    void CoreShapeOwnership();
    void CoreMatchShapes(int point);

private:
    enum class Kind { Empty, Friend, Enemy, Edge };

    // The frame: the point turned by quarter turns, seen with the owner as friend.
    void setPoint(int point);
    int at(int dx, int dy) const;  // 0 when off the board
    Kind kind(int dx, int dy) const;
    bool is(int dx, int dy, Kind k) const { return kind(dx, dy) == k; }
    bool friendOrEdge(int dx, int dy) const { return is(dx, dy, Kind::Friend) || is(dx, dy, Kind::Edge); }
    bool enemyOrEdge(int dx, int dy) const { return is(dx, dy, Kind::Enemy) || is(dx, dy, Kind::Edge); }
    std::uint8_t status(int dx, int dy) const;
    bool captured(int dx, int dy) const { return status(dx, dy) & 0x08; }
    bool safe(int dx, int dy) const { return status(dx, dy) & 0x80; }
    bool dead(int dx, int dy) const { return status(dx, dy) & 0x04; }
    int libs(int dx, int dy) const;
    int influence(int dx, int dy) const;
    int ownership(int point) const;
    void setOwnership(int point, int magnitude);
    bool killedUnit(int point) const;
    // In p's unit or in a killed unit: eye space of the point, not a wall.
    bool inSpace(int q) const;
    int line(int dx, int dy) const;

    // The fill.
    void clearFill();
    void wall(int dx, int dy);
    void wallString(int dx, int dy);
    void start(int dx, int dy);  // an extra start of the fill under way
    bool reached(int dx, int dy) const;
    int fill(int dx, int dy);  // the halved size reached from the cell
    void beginFill(int q);
    int runFill();
    void expand(int q);
    bool take(int q);  // false once the size reached 12
    int adjusted(int m, bool when) const { return when ? (m + 6) / 2 : m; }
    bool marks01() const;
    bool marks0123() const;

    // Rule sets.
    void edgeRules();
    void firstLine();
    void firstLineOneSide(int sx);
    void cornerRules();
    void secondLineRules();
    void eyeRules();
    bool eyeRule(int sx);
    void openRules();
    bool openFarRule(int sx);
    bool openDiagonalRule(int sx);
    bool openWideRule(int sx);
    void sideRules(int sx);
    void sideAction(int sx, bool swWall, bool alsoAtSw);
    bool outerStoneCheck(int sx) const;
    void generalRules();
    void g2();
    void g3();
    void g5(int sx);

    Core& core_;
    CorePosition& pos_;
    EvaluationTables& ev_;
    std::array<bool, 400> visited_{};
    std::array<bool, 400> marked_{};
    std::array<int, 400> stack_{};
    int top_ = 0;
    int size_ = 0;
    int fillUnit_ = 0;
    int p_ = 0;
    int column_ = 0;  // of p_
    int row_ = 0;
    int turns_ = 0;
    bool swapped_ = false;
    bool match_ = false;
};

}  // namespace nuvrad
