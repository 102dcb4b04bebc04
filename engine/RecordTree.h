#pragma once

// The in-memory game record: a tree of lines of play. Every entry may hold
// a move, the stones it captured, a comment, board marks and alternative
// lines that branch off at it; the record's game information sits at its root.

#include "GameTexts.h"
#include "RulesBoard.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nuvrad {

struct STYLE {
    std::array<std::int32_t, 4> values{};
    bool operator==(const STYLE&) const = default;
};

// Marked points, each with its style at the same index.
struct CMark {
    CGroup points;
    std::vector<STYLE> styles;
    void Add(XY point, const STYLE& style) {
        points.points.push_back(point);
        styles.push_back(style);
    }
};

class CEventMove;

// The lines that branch off at an entry; copying makes deep copies.
class CVariation {
public:
    CVariation() = default;
    ~CVariation();
    CVariation(const CVariation& other);
    CVariation& operator=(const CVariation& other);
    CVariation(CVariation&&) noexcept;
    CVariation& operator=(CVariation&&) noexcept;

    int size() const { return static_cast<int>(lines_.size()); }
    CEventMove& at(int i) const { return *lines_.at(static_cast<std::size_t>(i)); }
    CEventMove& add(CEventMove* parent);

private:
    std::vector<std::unique_ptr<CEventMove>> lines_;
};

struct LINEMSG {
    XY point = 0;
    std::int32_t colour = 0;  // 1 black, 2 white, 0 in the root entry
    CGroup captured;
    std::uint16_t value = 0;
    std::int32_t number = 0;  // 1 and up for a move, -9 for the root entry
    std::string comment;
    CMark marks;
    CVariation variations;

    bool isMove() const { return number >= 1; }
};

class CEventMove {
public:
    CEventMove();
    virtual ~CEventMove() = default;
    CEventMove(const CEventMove&) = delete;
    CEventMove& operator=(const CEventMove&) = delete;

    // Building and editing.
    void MakeMoveEntry(LINEMSG& entry, XY point, int colour);
    void AppendEntry(const LINEMSG& entry);
    int InsertMove(XY point);
    void DeleteBeforeCurrent();
    void DeleteFromCurrent();
    CEventMove& AddVariation(bool follow);
    void CopyLine(const CEventMove& other);
    void SetParents();

    // Navigation.
    void ResetLine();
    void StepLine(int d);
    const LINEMSG* LastMoveBefore() const { return lastBefore(1); }
    const LINEMSG* LastEntryBefore() const { return lastBefore(0); }
    const LINEMSG* FirstMoveFrom() const { return firstFrom(1); }
    const LINEMSG* FirstEntryFrom() const { return firstFrom(0); }
    CEventMove& DeepestLine();
    int VariationDepth();
    CEventMove* NextSiblingLine() const;

    // Queries.
    const LINEMSG* CurrentEntry() const;
    LINEMSG* CurrentEntry();
    const LINEMSG* EntryAtIndex() const;
    int ColourOfLastAt(XY point) const;
    bool IsSetupPointBefore(XY point) const;
    bool IsPlayedFrom(XY point) const;
    int MoveNumberAt(XY point) const;
    int HighestMoveNumber() const;
    void FirstMovesOfVariations(CGroup& out) const;
    // How many entries back from the current index the point was played (1
    // for the entry just before it); -1 when the index is 0 or below or the
    // point is not found.
    int EntriesBack(XY point) const;

    int count() const { return static_cast<int>(entries_.size()); }
    const LINEMSG& entry(int i) const { return entries_.at(static_cast<std::size_t>(i)); }
    LINEMSG& entry(int i) { return entries_.at(static_cast<std::size_t>(i)); }
    int index() const { return index_; }
    int toMove() const { return toMove_; }
    int nextNumber() const { return nextNumber_; }
    CEventMove* parent() const { return parent_; }

protected:
    void clearEntries();
    // The colour the main line starts with (the record's).
    virtual int startColour() const;

private:
    friend class CVariation;
    const LINEMSG* lastBefore(int least) const;
    const LINEMSG* firstFrom(int least) const;
    int mainStartColour() const;
    int startFromParent(bool opposite) const;

    std::vector<LINEMSG> entries_;
    int current_ = -1;  // the current entry, an index into entries_
    int toMove_ = 1;
    int nextNumber_ = 1;
    CEventMove* parent_ = nullptr;
    int index_ = -1;
};

// A whole record: its main line and its game information.
class EVENT : public CEventMove {
public:
    int StartColour();  // sets the starting colour from the main line
    void NewGame();
    // Resets the game information; a new game also puts the computer on
    // black at level 4 against the challenger and dates it today.
    void ResetInfo(bool newGame);
    int JustMovedImageCode();
    int ToMoveImageCode();

    int startingColour = 1;
    GameInfo info;

protected:
    int startColour() const override { return startingColour; }
};

}  // namespace nuvrad
