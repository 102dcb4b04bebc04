#pragma once

// What the chain judgment leaves behind for the search: the key points of
// each reading, the capturing-race pairs and the kept reading trees.

#include <array>
#include <cstdint>

namespace nuvrad {

inline constexpr int KeyAreaBytes = 1024;
inline constexpr int KeyRecordLimit = 1020;  // no record starts at or beyond
inline constexpr int KeyEntryLimit = 1022;   // no entry starts at or beyond
inline constexpr int KeyFullMark = 1008;     // no record is started at or beyond
inline constexpr int RacePairCapacity = 512;
inline constexpr int TreeStoreBytes = 65536;

struct RacePair {
    std::uint16_t point = 0;
    std::uint8_t chain = 0;
    std::uint8_t value = 0;
};

struct TacticalTables {
    std::array<std::uint8_t, KeyAreaBytes> KeyPoints{};
    std::uint16_t KeyFill = 2;
    std::array<std::uint16_t, 128> AttackKeys{};
    std::array<std::uint16_t, 128> DefenceKeys{};

    std::array<RacePair, RacePairCapacity> RacePairs{};
    int RacePairCount = 0;

    std::array<std::uint8_t, TreeStoreBytes> TreeStore{};
    std::uint32_t StoreFill = 2;
    std::array<std::uint32_t, 128> AttackTreeAt{};
    std::array<std::uint32_t, 128> DefenceTreeAt{};

    std::uint8_t JudgedMover = 0;
    // The ko fields after the last judged move.
    std::uint16_t JudgedKoPoint = 0;
    std::uint8_t JudgedKoColour = 0;
    std::int16_t JudgedCaptureCount = 0;
    // The chain flags as the last invalidation left them.
    std::array<std::uint8_t, 128> FlagsAfterInvalidate{};

    // The search's ply tables (slot 223): the ply, the move and captures of
    // each ply, and per ply its part of the chains whose verdicts changed
    // (id, flags before the move).
    static constexpr int PlyCapacity = 100;
    static constexpr int ChangedCapacity = 240;
    std::array<std::uint8_t, 128> FlagsBefore{};
    int SearchPly = 0;
    std::array<std::uint16_t, PlyCapacity> PlyMove{};
    std::array<std::int16_t, PlyCapacity> PlyCaptures{};
    std::array<std::uint16_t, PlyCapacity + 1> PlyChangedEnd{};
    struct ChangedChain {
        std::uint8_t id = 0;
        std::uint8_t flags = 0;
    };
    std::array<ChangedChain, ChangedCapacity> ChangedChains{};

    // Starts a key record naming a race chain (0 for none); 0 when there is no room.
    int startKeyRecord(int race) {
        if (KeyFill >= KeyRecordLimit || KeyFill >= KeyFullMark) return 0;
        const int at = KeyFill;
        KeyPoints[static_cast<std::size_t>(at)] = 0;
        KeyPoints[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>(race);
        KeyFill = static_cast<std::uint16_t>(at + 2);
        return at;
    }
    void addKeyEntry(int record, int point, std::uint8_t result) {
        if (record == 0 || KeyFill >= KeyEntryLimit) return;
        const auto at = static_cast<std::size_t>(KeyFill);
        KeyPoints[at] = static_cast<std::uint8_t>(point & 0xFF);
        KeyPoints[at + 1] = static_cast<std::uint8_t>((point >> 8) & 0xFF);
        KeyPoints[at + 2] = result;
        ++KeyPoints[static_cast<std::size_t>(record)];
        KeyFill = static_cast<std::uint16_t>(KeyFill + 3);
    }

    void appendRacePair(int point, int chain, int value) {
        if (RacePairCount >= RacePairCapacity) return;
        RacePairs[static_cast<std::size_t>(RacePairCount++)] = {
            static_cast<std::uint16_t>(point), static_cast<std::uint8_t>(chain), static_cast<std::uint8_t>(value)};
    }
};

}  // namespace nuvrad
