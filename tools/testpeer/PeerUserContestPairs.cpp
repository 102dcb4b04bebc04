/*
 * Draws one round's tables by backtracking. draw() sorts the entrants so that those due a bye come
 * last, works out the fewest byes the kind allows, and gives that number to a Search, first with
 * repeat meetings forbidden and then, if nothing fits, with them allowed. The Search leaves its
 * result in its own table list, which holds a full draw only after run() has returned true.
 */
#include "PeerUserContestPairs.h"

#include <algorithm>
#include <map>

namespace usercontestpairs {

Meeting meeting(const QString& a, const QString& b) { return a < b ? Meeting{a, b} : Meeting{b, a}; }

namespace {

// Kinds whose tables put a side-1 entrant against a side-2 entrant.
bool sidesMeet(qint32 kind) { return kind == 11 || kind == 13 || kind == 14; }

// Depth-first search over the entrants in order: each unpaired entrant
// meets a later compatible one, or has one of the byes left.
class Search {
public:
    Search(qint32 kind, const std::vector<Entrant>& entrants, const std::set<Meeting>& met, bool avoidRepeats)
        : kind_(kind), entrants_(entrants), met_(met), avoid_(avoidRepeats), taken_(entrants.size(), false) {}

    bool run(size_t byes) { return step(0, byes); }
    const std::vector<Table>& tables() const { return tables_; }

private:
    static constexpr long kMaxSteps = 200000;

    bool mayMeet(const Entrant& a, const Entrant& b) const {
        if (kind_ == 12 && a.side != b.side) return false;
        if (sidesMeet(kind_) && !(a.side == 1 && b.side == 2) && !(a.side == 2 && b.side == 1)) return false;
        return !avoid_ || !met_.count(meeting(a.id, b.id));
    }

    bool step(size_t i, size_t byes) {
        // The count covers the whole search and is not reset, so once it passes the limit every
        // pending branch fails too and draw() goes on to its next pass.
        if (++steps_ > kMaxSteps) return false;
        while (i < entrants_.size() && taken_[i]) ++i;
        if (i == entrants_.size()) return true;
        taken_[i] = true;
        for (size_t j = i + 1; j < entrants_.size(); ++j) {
            if (taken_[j] || !mayMeet(entrants_[i], entrants_[j])) continue;
            taken_[j] = true;
            tables_.push_back({entrants_[i].id, entrants_[j].id});
            if (step(i + 1, byes)) return true;
            tables_.pop_back();
            taken_[j] = false;
        }
        // A bye is tried only when no partner led to a full draw, and the budget shrinks with it,
        // so no draw has more than the fewest byes.
        if (byes > 0) {
            tables_.push_back({entrants_[i].id, QString()});
            if (step(i + 1, byes - 1)) return true;
            tables_.pop_back();
        }
        taken_[i] = false;
        return false;
    }

    qint32 kind_;
    const std::vector<Entrant>& entrants_;
    const std::set<Meeting>& met_;
    bool avoid_;
    std::vector<bool> taken_;
    std::vector<Table> tables_;
    long steps_ = 0;
};

// The fewest byes any draw of the kind leaves.
size_t fewestByes(qint32 kind, const std::vector<Entrant>& entrants) {
    std::map<qint32, size_t> perSide;
    for (const Entrant& e : entrants) ++perSide[e.side];
    if (kind == 12) {
        size_t odd = 0;
        for (const auto& [side, n] : perSide) odd += n % 2;
        return odd;
    }
    if (sidesMeet(kind)) {
        const size_t a = perSide[1], b = perSide[2];
        // With 5 entrants on side 1 and 3 on side 2 this gives 8 - 2 * 3 = 2 byes; an entrant on
        // neither side counts as a bye too.
        return entrants.size() - 2 * std::min(a, b);
    }
    return entrants.size() % 2;
}

}  // namespace

std::vector<Table> draw(qint32 kind, std::vector<Entrant> entrants, const std::set<Meeting>& met,
                        const std::set<QString>& byes) {
    // By side, those who had a bye first: the search leaves the last ones over.
    std::stable_sort(entrants.begin(), entrants.end(), [&byes](const Entrant& a, const Entrant& b) {
        const bool aHad = byes.count(a.id) > 0, bHad = byes.count(b.id) > 0;
        if (a.side != b.side) return a.side < b.side;
        if (aHad != bHad) return aHad;
        return a.id < b.id;
    });
    const size_t fewest = fewestByes(kind, entrants);
    // Both passes keep to the same number of byes, so a repeated meeting is accepted before an
    // extra bye is.
    for (const bool avoid : {true, false}) {
        Search search(kind, entrants, met, avoid);
        if (search.run(fewest)) return search.tables();
    }
    return {};
}

}  // namespace usercontestpairs
