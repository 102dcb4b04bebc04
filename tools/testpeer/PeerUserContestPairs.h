#pragma once

// The tables of a round of a user-created contest that the peer draws:
// kind 12 pairs the entrants of each side among themselves, kinds 11, 13
// and 14 pair side 1 against side 2, the other kinds pair anybody; whoever
// is left over has a bye. No two entrants meet again while another draw avoids it,
// and a bye goes to somebody who has not had one while that is possible.

#include <QString>

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace usercontestpairs {

struct Entrant {
    QString id;
    qint32 side = 0;
};

// Lower id first.
using Meeting = std::pair<QString, QString>;
Meeting meeting(const QString& a, const QString& b);

// A table: the two ids, the first moves first; an empty second is a bye.
using Table = std::array<QString, 2>;

// Kind 12 lists side 1's tables before side 2's; kinds 11, 13 and 14 put
// the side-1 entrant first.
std::vector<Table> draw(qint32 kind, std::vector<Entrant> entrants, const std::set<Meeting>& met,
                        const std::set<QString>& byes);

}  // namespace usercontestpairs
