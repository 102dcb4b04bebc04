// Eye shapes of corner and first-line points, in the view where the point
// below the examined point is off the board.

#include "EyeShapePass.h"

namespace nuvrad {

void EyeShapePass::firstLine() {
    if (pos_.PointLine[p_] == 0) {
        corner();
        return;
    }
    if (is(2, 0, K::Off) || is(-2, 0, K::Off)) {
        nextToCorner();
        return;
    }
    if (lineAt(2, -2) <= 2 || lineAt(-2, -2) <= 2) {
        if (nearCorner()) return;
    }
    plainEdge();
}

void EyeShapePass::corner() {
    if (is(-1, 0, K::Off))
        mirror_ = 1;
    else if (is(1, 0, K::Off))
        mirror_ = -1;
    else
        return;
    const int g = group(0, 0);
    const K u = at(0, -1);
    const K r = at(1, 0);
    if (u == K::X && r == K::X) {
        found_ = true;
        const TrialOutcome o = trial(0, 0, false).outcome;
        if (o == TrialOutcome::Suicide || o == TrialOutcome::Refused) grade(0, 0);
        return;
    }
    if (u == K::X && r == K::O) {
        found_ = true;
        if (!followDeadChain(1, 0)) return;
        const bool empty20 = is(2, 0, K::Empty);
        auto ending = [&](int qx, int qy) {
            seen(qx, qy);
            if (pair(qx, qy, 0)) {
                setArea(1, 0, 4);
                weight(1, 0, 6);
                vital(qx, qy, group(1, 0), vitalUrgency(2, 2));
            } else {
                setArea(1, 0, 8);
                weight(1, 0, 12);
            }
        };
        if (empty20 && is(1, -1, K::X) && is(2, -1, K::X) && is(3, 0, K::X))
            ending(2, 0);
        else if (!empty20 && is(1, -1, K::Empty) && is(2, 0, K::X) && is(1, -2, K::X) && is(2, -1, K::X))
            ending(1, -1);
        return;
    }
    if (u == K::X && r == K::Empty && is(1, -1, K::O)) {
        found_ = true;
        return;
    }
    if (u == K::X && r == K::Empty && is(1, -1, K::X)) {
        found_ = true;
        if (is(2, 0, K::X)) {  // C4a
            seen(1, 0);
            setArea(0, 0, pair(1, 0, 0) ? 4 : 8);
            weight(0, 0, pair(1, 0, 0) ? 4 : 12);
            return;
        }
        if (is(2, 0, K::Empty) && is(2, -1, K::X) && is(3, 0, K::X)) {  // C4b
            seen(1, 0);
            seen(2, 0);
            if (pair(2, 0, 0) || raw(2, 0) == 0) {
                setArea(0, 0, 8);
                weight(0, 0, 12);
                return;
            }
            grade(2, 0);
            if (!pair(2, 0, 1)) vital(1, 0, group(1, 0), vitalUrgency(2, 2));
            setArea(0, 0, 4);
            weight(0, 0, 6);
            return;
        }
        if (is(2, 0, K::Empty)) {  // C4c
            seen(1, 0);
            if (area(2, 0) >= 6) return;
            auto set = [&](int a, int w) {
                setArea(0, 0, a);
                weight(0, 0, w);
            };
            auto stepT = [&] {
                if (area(2, -1) >= 3) return;
                if (is(3, -1, K::X) || is(3, 0, K::X))
                    set(4, 4);
                else
                    set(8, 12);
            };
            if (is(2, -1, K::X)) {
                set(8, 12);
            } else if (area(1, 0) >= 3) {
                stepT();
            } else if (is(2, -1, K::O)) {
                if (cls(2, -1) == ChainClass::Safe)
                    set(4, 6);
                else
                    stepT();
            } else if (is(3, -1, K::O)) {
                if (cls(3, -1) == ChainClass::Safe)
                    set(4, 6);
                else
                    stepT();
            } else if (is(2, -2, K::X) && libs(2, -2) >= 2) {
                stepT();
            } else {
                set(7, 9);
            }
            return;
        }
        if (is(2, 0, K::O)) {  // C4d
            seen(1, 0);
            const int v = cls(2, 0) == ChainClass::Safe ? 1 : byStones(2, 0);
            if (v != 0) {
                setArea(0, 0, v == 1 ? 4 : 8);
                weight(0, 0, v == 1 ? 6 : 12);
            }
        }
        return;
    }
    if (u == K::X && r == K::Empty && is(1, -1, K::Empty)) {
        found_ = true;
        if (!is(1, -2, K::X) || !is(2, -1, K::X)) return;
        auto c5a = [&] {
            seen(1, 0);
            seen(1, -1);
            if (pair(1, -1, 0) || raw(1, -1) == 0) {
                setArea(0, 0, 8);
                weight(0, 0, 12);
                return;
            }
            grade(1, -1);
            setArea(0, 0, 4);
            weight(0, 0, 6);
            if (!pair(1, -1, 1)) vital(1, 0, g, vitalUrgency(2, 2));
        };
        if (is(2, 0, K::X)) {
            c5a();
        } else if (is(2, 0, K::Empty)) {
            if (area(2, 0) >= 6) return;
            if (area(2, 0) >= 3) {
                c5a();
                return;
            }
            seen(1, 0);
            seen(1, -1);
            if (pair(1, -1, 0) || raw(1, -1) == 0) {
                setArea(0, 0, 7);
                weight(0, 0, 9);
            } else if (pair(1, -1, 1)) {
                setArea(0, 0, 8);
                weight(0, 0, 12);
            } else {
                setArea(0, 0, 7);
                setArea(1, -1, 4);
                weight(1, -1, 6);
                weight(0, 0, 9);
                vital(1, 0, g, vitalUrgency(3, 3));
            }
        }
        return;
    }
    if (u == K::O && cls(0, -1) == ChainClass::Dead && r == K::Empty) {  // C6a
        if (is(1, -1, K::X) && is(0, -2, K::X) && is(2, 0, K::X) && is(1, -2, K::O) && is(2, -1, K::X) &&
            is(3, -1, K::O) && cls(1, -2) == ChainClass::Safe) {
            setArea(0, 0, 9);
            setArea(1, 0, 4);
            weight(1, 0, 6);
            seen(1, 0);
            vital(0, 0, g, vitalUrgency(2, 2));
        }
    }
}

void EyeShapePass::nextToCorner() {
    const K l = at(-1, 0);
    const K u = at(0, -1);
    const K r = at(1, 0);
    bool matched = false;
    if (u != K::X) {
        matched = withMirror([&] {
            const bool shape = is(-1, 0, K::Empty) && is(0, -1, K::Empty) && is(1, 0, K::Empty) && is(-1, -1, K::X) &&
                               is(1, -1, K::X) && is(0, -2, K::Empty) && is(-2, -1, K::Off) && is(-1, -2, K::Empty) &&
                               is(1, -2, K::X) && is(-1, -3, K::Empty) && xOrEmpty(1, -3) && is(0, -3, K::X);
            if (!shape || !is(2, 0, K::O)) return false;
            found_ = true;
            const int a = area(-1, -3);
            if (a > 2 || (a == 0 && !is(1, -3, K::X) && area(1, -3) <= 3)) return true;
            if (cls(2, 0) == ChainClass::Safe) {
                setArea(-1, 0, 7);
                setArea(0, -2, 7);
                seen(0, -2);
                weight(0, -2, 12);
                vital(0, 0, group(0, -2), vitalUrgency(2, 2));
            } else if (stones(2, 0) < 3) {
                setArea(-1, 0, 8);
                setArea(0, -2, 8);
                seen(0, -2);
                weight(0, -2, 12);
            }
            return true;
        });
        if (!matched)
            matched = withMirror([&] {
                const bool shape = is(-1, 0, K::Empty) && is(0, -1, K::Empty) && is(1, 0, K::Empty) &&
                                   is(-1, -1, K::X) && is(1, -1, K::X) && is(0, -2, K::Empty) && is(-2, -1, K::Off) &&
                                   is(-1, -2, K::Empty) && is(1, -2, K::X) && is(-1, -3, K::Empty) && xOrEmpty(1, -3) &&
                                   is(0, -3, K::X);
                if (!shape) return false;
                found_ = true;
                if (area(1, 0) > 2 || area(-1, -3) > 2) return true;
                setArea(-1, 0, 7);
                setArea(0, -2, 7);
                seen(0, -2);
                weight(0, -2, 12);
                vital(0, 0, group(0, -2), vitalUrgency(2, 2));
                return true;
            });
    } else {
        if (l != K::X && r != K::X) return;
        if (l == K::O || r == K::O)
            matched = withMirror([&] {
                if (!(is(-1, 0, K::O) && is(1, 0, K::X) && is(-1, -1, K::Empty) && is(-2, 0, K::Off) &&
                      is(-1, -2, K::X)))
                    return false;
                deadStoneEye(-1, 0, -1, -1, 1, 0, -1, -2, group(0, -1));
                return true;
            });
    }
    if (matched) return;
    // The shapes that go on to the plain edge.
    const bool plain = (l == K::X && r == K::X && u != K::Off) || (l == K::X && u == K::X && r != K::Off) ||
                       (r == K::X && u == K::X && l != K::Off);
    if (plain) plainEdge();
}

bool EyeShapePass::nearCorner() {
    const K u = at(0, -1);
    const int g = group(0, 0);
    if (u == K::X) {
        for (bool stoneAtWing : {false, true}) {
            const bool matched = withMirror([&] {
                const bool shape = is(-1, 0, K::Empty) && is(1, 0, K::Empty) && is(-1, -1, K::X) && is(1, -1, K::X) &&
                                   is(-2, 0, K::Empty) && is(-2, -2, K::Empty) && is(-1, -2, K::X) &&
                                   is(-3, -1, K::Off) && is(-1, -3, K::X) && is(-2, -3, K::X) &&
                                   is(-2, -1, stoneAtWing ? K::O : K::Empty);
                if (!shape) return false;
                found_ = true;
                // 7: the weak ending, 8: the strong ending, 78: the mixed ending.
                int ending = 78;
                const int a = area(1, 0);
                if (a == 0)
                    ending = 7;
                else if (a >= 3)
                    ending = 8;
                else if (is(2, -1, K::X))
                    ending = 8;
                else if (is(2, -1, K::O))
                    ending = cls(2, -1) == ChainClass::Safe ? 7 : 8;
                else if (is(3, -1, K::O))
                    ending = cls(3, -1) == ChainClass::Safe ? 7 : 8;
                else if (is(2, -2, K::X) && libs(2, -2) >= 2)
                    ending = 8;
                if (!stoneAtWing) {
                    setArea(-1, 0, ending == 8 ? 8 : 7);
                    weight(0, 0, 12);
                    seen(-1, 0);
                    setArea(-2, -1, ending == 7 ? 7 : 8);
                    seen(-2, -1);
                    if (ending == 7 && room(2)) {
                        vital(1, 0, g, vitalUrgency(2, 0));
                        seen(1, 0);
                        vital(-2, -1, g, vitalUrgency(0, 2));
                    }
                } else if (ending == 7) {
                    setArea(0, 0, 9);
                    setArea(-1, 0, 9);
                    weight(0, 0, 12);
                    seen(-1, 0);
                } else if (ending == 8) {
                    setArea(0, 0, 4);
                    weight(0, 0, 6);
                    seen(0, 0);
                } else {
                    setArea(-1, 0, 5);
                    weight(0, 0, 12);
                    seen(-1, 0);
                }
                return true;
            });
            if (matched) return true;
        }
        return false;
    }
    if (u != K::Empty) return false;
    auto b7 = [&] {
        setArea(0, -1, 7);
        seen(0, -1);
        setArea(-2, 0, 7);
        seen(-2, 0);
        if (room(2)) {
            vital(1, 0, g, vitalUrgency(2, 0));
            seen(1, 0);
            vital(0, 0, g, vitalUrgency(0, 2));
        }
    };
    auto strong = [&] {
        setArea(-2, 0, 8);
        seen(-2, 0);
        setArea(0, -1, 8);
        seen(0, -1);
    };
    auto base = [&] {
        return is(-1, 0, K::Empty) && is(1, 0, K::Empty) && is(-1, -1, K::X) && is(1, -1, K::X) &&
               is(-2, 0, K::Empty) && is(0, -2, K::X) && is(-2, -2, K::Empty) && is(-2, -1, K::Empty) &&
               is(-1, -2, K::X) && is(-3, 0, K::Off);
    };
    if (withMirror([&] {
            if (!base() || !is(2, 0, K::O) || !xOrEmpty(1, -2)) return false;
            found_ = true;
            if (area(-2, -2) > 2) return true;
            if (cls(2, 0) == ChainClass::Safe) {
                b7();
            } else {
                strong();
                weight(0, -1, 12);
            }
            return true;
        }))
        return true;
    return withMirror([&] {
        if (!base()) return false;
        found_ = true;
        if (area(-2, -2) > 2) return true;
        const int a = area(1, 0);
        if (a >= 4)
            strong();
        else if (a <= 2 && enemyTry(1, 0) > 2)
            b7();
        else if (a <= 2)
            strong();
        return true;
    });
}

void EyeShapePass::plainEdge() {
    const int g = group(0, 0);
    const K l = at(-1, 0);
    const K u = at(0, -1);
    const K r = at(1, 0);
    if (l == K::X && u == K::X && r == K::X) {
        found_ = true;
        grade(0, 0);
        return;
    }
    if (l == K::X && r == K::X) {
        found_ = true;
        if (cls(-1, 0) == ChainClass::Dead || cls(1, 0) == ChainClass::Dead) return;
        const int ll = libs(-1, 0);
        const int rl = libs(1, 0);
        if (u == K::O) {  // E20
            if (!followDeadChain(0, -1)) return;
            auto eye = [&](int qx, int qy) {
                seen(qx, qy);
                if (pair(qx, qy, 0)) {
                    setArea(0, -1, 4);
                    weight(0, -1, 6);
                    vital(qx, qy, group(0, -1), vitalUrgency(2, 2));
                } else {
                    setArea(0, -1, 8);
                    weight(0, -1, 12);
                }
            };
            if (is(0, -2, K::Empty)) {
                if (is(-1, -1, K::X) && is(1, -1, K::X) && is(-1, -2, K::X) && is(1, -2, K::X) && is(0, -3, K::X))
                    eye(0, -2);
                return;
            }
            const bool beside = withMirror([&] {
                if (!(is(-1, -1, K::X) && is(1, -1, K::Empty) && is(0, -2, K::X) && is(1, -2, K::X) && is(2, -1, K::X)))
                    return false;
                eye(1, -1);
                return true;
            });
            if (!beside) {
                withMirror([&] {
                    if (!(is(-1, -1, K::X) && is(1, -1, K::Empty) && is(0, -2, K::X) && is(1, -2, K::X) &&
                          is(2, -1, K::Off)))
                        return false;
                    seen(1, -1);
                    setArea(0, -1, 8);
                    weight(0, -1, 12);
                    return true;
                });
            }
            return;
        }
        if (u != K::Empty || pair(0, 0, 0)) return;
        const K ul = at(-1, -1);
        const K ur = at(1, -1);
        if (ul == K::X && ur == K::X) {
            if (is(0, -2, K::X)) {  // E30
                seen(0, -1);
                if (pair(0, -1, 0))
                    halfGrade(0, 0);
                else if (!pair(0, -1, 1))
                    fullGrade(0, 0);
                else
                    edgeLibertyChecks(ll, rl);
                return;
            }
            if (is(0, -2, K::Empty) && is(-1, -2, K::X) && is(1, -2, K::X) && is(0, -3, K::X)) {  // E31
                seen(0, -1);
                seen(0, -2);
                if (pair(0, -2, 0) || raw(0, -2) == 0) {
                    setArea(0, 0, 8);
                    weight(0, 0, 12);
                    return;
                }
                grade(0, -2);
                setArea(0, 0, 4);
                weight(0, 0, 6);
                if (!pair(0, -2, 1)) {
                    vital(0, -1, group(0, -1), vitalUrgency(2, 2));
                    seen(0, -1);
                }
                return;
            }
            if (is(0, -2, K::Empty)) {  // E32
                if (area(0, -2) >= 6) return;
                seen(0, -1);
                auto set = [&](int a, int w) {
                    setArea(0, 0, a);
                    weight(0, 0, w);
                };
                if (pair(0, -1, 0))
                    set(4, 6);
                else if (pair(0, -1, 1) || pair(0, -1, 2) || pair(0, -1, 3))
                    set(7, 9);
                else if (is(-1, -2, K::O))
                    set(ll == 2 && enemyTry(0, -2) > 2 ? 4 : 8, ll == 2 && enemyTry(0, -2) > 2 ? 6 : 12);
                else if (is(1, -2, K::O))
                    set(rl == 2 && enemyTry(0, -2) > 2 ? 4 : 8, rl == 2 && enemyTry(0, -2) > 2 ? 6 : 12);
                else
                    set(8, 12);
                return;
            }
            if (is(0, -2, K::O)) {  // E33
                seen(0, -1);
                if (cls(0, -2) == ChainClass::Safe && libs(0, -2) > 2) {
                    setArea(0, 0, 4);
                    weight(0, 0, 4);
                    vital(0, -1, group(1, 0), vitalUrgency(3, 3));
                    return;
                }
                const int v = byStones(0, -2);
                if (v != 0) {
                    setArea(0, 0, v == 1 ? 4 : 8);
                    weight(0, 0, v == 1 ? 6 : 12);
                }
            }
            return;
        }
        if (ul != K::X && ur != K::X) return;
        mirror_ = ul == K::X ? 1 : -1;
        if (is(1, -1, K::O)) {  // E34, E35
            if (!is(0, -2, K::X)) return;
            seen(0, -1);
            if (cls(1, -1) != ChainClass::Dead) return;
            const int v = byStones(1, -1);
            if (v != 0) {
                setArea(0, 0, v == 1 ? 4 : 8);
                weight(0, 0, v == 1 ? 6 : 12);
            }
            return;
        }
        if (is(1, -1, K::Empty) && is(0, -2, K::X) && is(1, -2, K::X) && is(2, -1, K::X)) {  // E36, E37
            seen(0, -1);
            seen(1, -1);
            if (pair(1, -1, 0) || raw(1, -1) == 0) {
                setArea(0, 0, 8);
                weight(0, 0, 12);
                return;
            }
            grade(1, -1);
            setArea(0, 0, 4);
            weight(0, 0, 6);
            if (!pair(1, -1, 1)) {
                vital(0, -1, group(0, -1), vitalUrgency(2, 2));
                seen(0, -1);
            }
        }
        return;
    }
    if ((l == K::X) == (r == K::X) || u != K::X) return;
    found_ = true;
    if (cls(0, -1) == ChainClass::Dead) return;
    const int ul = libs(0, -1);
    mirror_ = l == K::X ? 1 : -1;
    if (is(1, 0, K::O)) {  // E1, E2
        if (!followDeadChain(1, 0)) return;
        if (is(2, 0, K::Empty)) {
            if (is(1, -1, K::X) && is(2, -1, K::X) && is(3, 0, K::X))
                deadStoneEye(1, 0, 2, 0, -1, 0, 3, 0, group(0, -1));
        } else if (is(1, -1, K::Empty) && is(2, 0, K::X) && is(1, -2, K::X) && is(2, -1, K::X)) {
            deadStoneEye(1, 0, 1, -1, -1, 0, 1, -2, group(0, -1));
        }
        return;
    }
    if (pair(0, 0, 0) || !is(1, 0, K::Empty)) return;
    const bool p1 = pair(0, 0, 1);
    if (is(1, -1, K::X)) {
        if (is(2, 0, K::X)) {  // E3, E4
            if (!p1) {
                if (pair(1, 0, 0)) {
                    seen(1, 0);
                    halfGrade(0, 0);
                } else if (!pair(1, 0, 1)) {
                    seen(1, 0);
                    fullGrade(0, 0);
                }
                return;
            }
            seen(1, 0);
            auto stepV = [&] {
                if (room(2)) {
                    if (is(-1, -1, K::Empty))
                        vital(1, -1, g, vitalUrgency(2, 0));
                    else
                        vital(0, 0, g, vitalUrgency(2, 0));
                    vital(0, 0, g, vitalUrgency(0, 2));
                }
                halfGrade(1, 0);
            };
            if (pair(1, 0, 0))
                setArea(0, 0, 3);
            else if (pair(1, 0, 1))
                halfGrade(0, 0);
            else if (ul > 3)
                fullGrade(1, 0);
            else if (ul == 3)
                (is(-1, -1, K::Empty) && ownTry(-1, -1) <= 2) ? stepV() : fullGrade(1, 0);
            else
                (is(-1, -1, K::X) || libs(1, -1) < 2) ? fullGrade(1, 0) : stepV();
            return;
        }
        if (is(2, 0, K::Empty) && is(2, -1, K::X) && is(3, 0, K::X)) {  // E5, E6
            if (pair(2, 0, 0)) {
                seen(2, 0);
                grade(0, 0);
            } else if (pair(2, 0, 1)) {
                seen(2, 0);
                setArea(1, 0, 8);
                seen(1, 0);
                weight(1, 0, 12);
            } else if (!p1) {
                seen(2, 0);
                if (raw(2, 0) == 0) {
                    grade(0, 0);
                    return;
                }
                vital(1, 0, group(1, 0), vitalUrgency(2, 2));
                seen(1, 0);
                const bool q23 = pair(2, 0, 2) || pair(2, 0, 3);
                setArea(2, 0, q23 ? 4 : 7);
                weight(2, 0, q23 ? 6 : 9);
                const bool p23 = pair(0, 0, 2) || pair(0, 0, 3);
                setArea(0, 0, p23 ? 4 : 7);
                weight(0, 0, p23 ? 6 : 9);
            }
            return;
        }
        if (is(2, 0, K::Empty)) {  // E7, E8
            if (area(0, 0) == 6 && area(2, 0) >= 6) return;
            seen(1, 0);
            auto stepT = [&] {
                if (lineAt(2, 0) == 0) return;
                const int a = area(2, -1);
                if (a >= 3 || a == 1) return;
                if (is(3, -1, K::X) || is(3, 0, K::X)) {
                    setArea(0, 0, 4);
                    weight(0, 0, 4);
                } else {
                    grade(0, 0);
                }
            };
            auto stepH = [&] {
                if (p1) {
                    setArea(0, 0, 3);
                    return;
                }
                halfGrade(0, 0);
                vital(1, 0, g, vitalUrgency(1, 2));
                if (is(2, -1, K::Empty) && room(2)) {
                    vital(2, -1, g, vitalUrgency(2, 0));
                    vital(2, 0, g, vitalUrgency(2, 0));
                }
            };
            if (is(2, -1, K::X))
                grade(0, 0);
            else if (area(1, 0) >= 3)
                stepT();
            else if (is(2, -1, K::O))
                cls(2, -1) == ChainClass::Safe ? stepH() : stepT();
            else if (is(3, -1, K::O))
                cls(3, -1) == ChainClass::Safe ? stepH() : stepT();
            else if (is(2, -2, K::X) && libs(2, -2) >= 2)
                stepT();
            else if (!p1) {
                setArea(0, 0, 7);
                weight(0, 0, 9);
            }
            return;
        }
        if (is(2, 0, K::O)) {  // E13, E14
            seen(1, 0);
            const bool safe = cls(2, 0) == ChainClass::Safe;
            const int v = safe ? 1 : byStones(2, 0);
            if (v == 2) grade(0, 0);
            if (v != 1 || p1) return;
            halfGrade(0, 0);
            if (safe || pair(0, -2, 0)) vital(1, 0, group(0, -1), vitalUrgency(2, 0));
        }
        return;
    }
    if (is(1, -1, K::O)) {  // E9, E10
        if (!is(2, 0, K::X)) return;
        seen(1, 0);
        if (cls(1, -1) != ChainClass::Dead) return;
        const int v = byStones(1, -1);
        if (v == 2)
            grade(0, 0);
        else if (v == 1 && !p1)
            halfGrade(0, 0);
        return;
    }
    if (is(1, -1, K::Empty) && is(2, 0, K::X) && is(1, -2, K::X) && is(2, -1, K::X)) {  // E11, E12
        seen(1, 0);
        seen(1, -1);
        if (raw(1, -1) == 0 || pair(1, -1, 0)) {
            grade(0, 0);
            return;
        }
        if (pair(1, -1, 1) || p1) {
            setArea(1, 0, 8);
            weight(1, 0, 12);
            return;
        }
        const bool q23 = pair(1, -1, 2) || pair(1, -1, 3);
        setArea(1, -1, q23 ? 4 : 7);
        weight(1, -1, q23 ? 6 : 9);
        const bool p23 = pair(0, 0, 2) || pair(0, 0, 3);
        setArea(0, 0, p23 ? 4 : 7);
        weight(0, 0, p23 ? 6 : 9);
        vital(1, 0, g, vitalUrgency(2, 2));
    }
}

void EyeShapePass::edgeLibertyChecks(int l, int r) {
    const int g = group(0, 0);
    auto pairOfVitals = [&](int dx, int dy) {
        if (room(2)) {
            vital(dx, dy, g, vitalUrgency(2, 0));
            vital(0, 0, g, vitalUrgency(0, 2));
        }
        halfGrade(0, 0);
    };
    auto stepW2 = [&] {
        if (r == 3 && is(1, -2, K::Empty) && ownTry(1, -2) <= 2)
            pairOfVitals(1, -2);
        else
            fullGrade(0, 0);
    };
    if (l > 3) {
        stepW2();
    } else if (l == 3) {
        if (is(-1, -2, K::Empty) && ownTry(-1, -2) <= 2)
            pairOfVitals(-1, -2);
        else
            stepW2();
    } else {
        const bool stone = is(-1, -2, K::X) || is(-1, -2, K::O);
        if (stone && cls(-1, -2) != ChainClass::Safe && libs(-1, -2) == 1) {
            stepW2();
            return;
        }
        if (!room(2)) {
            halfGrade(0, 0);
            return;
        }
        if (is(1, -2, K::Empty))
            vital(1, -2, g, vitalUrgency(2, 0));
        else
            atariVital(1, -2, g);
        vital(0, 0, g, vitalUrgency(0, 2));
        halfGrade(0, 0);
    }
}

}  // namespace nuvrad
