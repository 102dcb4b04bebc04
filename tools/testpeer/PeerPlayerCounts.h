#pragma once

// What each player of a game has used up so far: take-back requests, draw
// offers, wrong forbidden-point claims and lost connections. A player who
// comes back into the game is told them.

#include <QString>

#include <algorithm>
#include <array>
#include <map>

class PeerPlayerCounts {
public:
    enum Kind { kTakeBacks, kDraws, kWrongClaims, kDrops, kKinds };

    void clear() { counts_.clear(); }
    void add(const QString& player, Kind kind) { ++counts_[player][size_t(kind)]; }
    qint32 of(const QString& player, Kind kind) const {
        const auto it = counts_.find(player);
        return it == counts_.end() ? 0 : it->second[size_t(kind)];
    }
    // The take-back requests a player has left of those the conditions allow.
    qint32 takeBacksLeft(const QString& player, qint32 allowed) const {
        return std::max(0, allowed - of(player, kTakeBacks));
    }

private:
    std::map<QString, std::array<qint32, kKinds>> counts_;
};
