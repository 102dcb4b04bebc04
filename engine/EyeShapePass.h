#pragma once

// The eye-shape pass: recognises local eye shapes at the empty points of
// owned areas, grades the eye in the area map, records eye weights and the
// vital points where an eye is made or spoilt by one stone.

#include "Core.h"
#include "EvaluationTables.h"

namespace nuvrad {

class EyeShapePass {
public:
    explicit EyeShapePass(Core& core);

    void JudgeEyeShapes();

private:
    enum class K { X, O, Empty, Off };

    void examine(int point);
    bool inOrientation(int line);

    // Cells relative to the examined point, in the current view and chirality.
    int pt(int dx, int dy) const;
    K at(int dx, int dy) const;
    bool is(int dx, int dy, K k) const { return at(dx, dy) == k; }
    bool xOrEmpty(int dx, int dy) const { return is(dx, dy, K::X) || is(dx, dy, K::Empty); }
    int area(int dx, int dy) const;
    int raw(int dx, int dy) const;
    void setArea(int dx, int dy, int v);
    void weight(int dx, int dy, int w);
    void seen(int dx, int dy);
    bool pair(int dx, int dy, int k) const;
    int libs(int dx, int dy) const;
    int stones(int dx, int dy) const;
    ChainClass cls(int dx, int dy) const;
    int group(int dx, int dy) const;
    void vital(int dx, int dy, int g, int urgency);
    void vitalAt(int point, int g, int urgency);
    TrialResult tryAfterBlock(int mx, int my, int bx, int by, bool own);
    TrialResult trial(int dx, int dy, bool own);
    bool room(int entries) const;
    int enemyTry(int dx, int dy) { return trial(dx, dy, false).liberties; }
    int ownTry(int dx, int dy) { return trial(dx, dy, true).liberties; }
    int lineAt(int dx, int dy) const;
    // Runs a rule in the present chirality, then mirrored; true when one matched.
    template <typename Rule>
    bool withMirror(Rule rule) {
        const int before = mirror_;
        if (rule()) return true;
        mirror_ = -before;
        const bool matched = rule();
        mirror_ = before;
        return matched;
    }

    // Shared endings.
    void grade(int dx, int dy);
    void halfGrade(int dx, int dy);
    void fullGrade(int dx, int dy);
    // The dead-chain walk; true for its one-stone two-liberty case.
    bool followDeadChain(int sx, int sy);
    void deadStoneEye(int sx, int sy, int qx, int qy, int nx, int ny, int fx, int fy, int g);
    void atariVital(int dx, int dy, int g);
    // The by-stones judgement of a dead or weak chain at S shared by several
    // rules: 0 nothing, 1 the rule's weak ending, 2 the strong ending.
    int byStones(int sx, int sy);

    // Catalogue.
    void firstLine();
    void corner();
    void nextToCorner();
    bool nearCorner();
    void plainEdge();
    void edgeLibertyChecks(int l, int r);
    void secondLine();
    bool twoTwoPoint();
    void bigSecondLineShape();
    void otherSecondLine();
    void inner();
    void innerTwoPointEye(int l, int r);

    Core& core_;
    CorePosition& pos_;
    EvaluationTables& ev_;
    int p_ = 0;
    int mirror_ = 1;
    bool found_ = false;
};

}  // namespace nuvrad
