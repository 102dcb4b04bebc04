#pragma once

// Unit building: stones and the empty points that belong to them grouped
// into units of one side, with stone counts, areas, room and size values.

#include "Core.h"
#include "EvaluationTables.h"
#include "UnitLinks.h"

#include <array>

namespace nuvrad {

class UnitBuilder {
public:
    explicit UnitBuilder(Core& core);

    // True when no unit was built.
    bool BuildUnits();
    void AssignUnit(int point);
    void ScanRoom(int point);
    // The stones that belong to a unit of their own colour.
    PointBits UnitStonesOfOwnColour() const;
    void ScanLiberties(int point);
    void ScanEdges(int point);
    void NoteUnitOfInterest();


    struct Classified {
        bool assigned = false;
        int parity = 0;  // 1 odd side, 0 even side
        bool empty = false;
        int weight = 0;
    };
    Classified classify(int point) const;

private:
    int newUnit(int parity);
    // Merges units during the assignment, keeping firstFree_ in step.
    void mergeUnits(int kept, int absorbed, int start);
    void giveAtariStringsUnits();
    bool tidyUnits();  // true when no unit is left
    void sizeValues();
    void linkUnits(int point, int parity, int& unit, int linkBits);
    void addArea(int unit, int sixths);

    // ScanRoom's working data.
    // Left unset until recorded: a scan reads only the entries it wrote.
    struct RoomEntry {
        std::uint8_t unit;
        int candidate;
        int pressure;
        int support;
    };
    struct RoomSide {
        int highest = 0;
        std::array<std::uint8_t, 7> units{};
        int count = 0;
    };
    struct RoomScan {
        std::array<RoomEntry, NeighbourCount> entries;  // read only below count
        int count = 0;
        std::array<RoomSide, 2> sides{};
        std::array<std::uint8_t, 256> slot;  // entry index by unit, NoSlot when unrecorded
        // Only the sides are read: no entry can give room.
        bool sidesOnly = false;
        bool strong = false;  // influence of 4 or more at the point
        bool lineTwo = false;
    };
    static constexpr std::uint8_t NoSlot = 0xFF;
    void recordRoom(int q, int weight, RoomScan& scan);
    bool farStone(int point, int diagonalCode, RoomScan& scan);
    void reopenAfter(int point, int diagonalCode, std::uint64_t& hidden);
    // offCodes: the codes that lie off the board around the point.
    void scanRoom(int point, const PointBits& counted, std::uint64_t offCodes);

    std::uint8_t cell(int p) const { return pos_.CoreBoard[p]; }
    bool stone(int p) const { return cell(p) != 0 && cell(p) != OffBoard; }
    int unitAt(int p) const { return pos_.PointGroup[p] == OffBoard ? 0 : pos_.PointGroup[p]; }
    int highest() const { return ev_.UnitStones[0]; }

    Core& core_;
    CorePosition& pos_;
    EvaluationTables& ev_;
    UnitLinks links_;
    // By parity: every number of that parity below it holds a unit, so the
    // search for a free number starts there.
    std::array<int, 2> firstFree_{2, 1};
};

}  // namespace nuvrad
