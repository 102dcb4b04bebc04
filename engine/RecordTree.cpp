// The record tree's lines: building, editing, navigation and queries.

#include "RecordTree.h"

#include <algorithm>
#include <utility>

namespace nuvrad {

namespace {

// The -9 lies below both thresholds the scans use, 0 for setup entries and 1 for moves, so the
// root entry matches neither. Its colour stays 0.
LINEMSG rootEntry() {
    LINEMSG e;
    e.number = -9;
    return e;
}

// Anything but 1 gives 1, so colour 0 turns into black here.
int other(int colour) { return colour == 1 ? 2 : 1; }

}  // namespace

// ---------------------------------------------------------------- variations

CVariation::~CVariation() = default;
// Defaulted here because CEventMove is incomplete in the header where CVariation is declared. A
// move hands over the pointers, so child lines keep their addresses and parent_ links when entries
// shift inside a vector.
CVariation::CVariation(CVariation&&) noexcept = default;
CVariation& CVariation::operator=(CVariation&&) noexcept = default;

CVariation::CVariation(const CVariation& other) { *this = other; }

CVariation& CVariation::operator=(const CVariation& other) {
    if (this == &other) return *this;
    // The copies are built aside and swapped in at the end, so lines_ stays whole while other is
    // read, even if other lies somewhere below one of these lines.
    std::vector<std::unique_ptr<CEventMove>> copies;
    for (const auto& line : other.lines_) {
        auto copy = std::make_unique<CEventMove>();
        // Copies the whole subtree: CopyLine copies the entries, and each entry's variations come
        // back through this operator.
        copy->CopyLine(*line);
        // Has to follow CopyLine, which sets parent_ to null.
        copy->parent_ = line->parent_;  // the owner's SetParents puts the new owner in
        copies.push_back(std::move(copy));
    }
    lines_ = std::move(copies);
    return *this;
}

// The returned reference survives later calls, since each line is a heap object of its own and
// only the pointers move when the vector grows.
CEventMove& CVariation::add(CEventMove* parent) {
    lines_.push_back(std::make_unique<CEventMove>());
    lines_.back()->parent_ = parent;
    return *lines_.back();
}

// ---------------------------------------------------------------- lines

CEventMove::CEventMove() {
    entries_.push_back(rootEntry());
    // index_ is a cursor between entries: entry index_ - 1 lies just before it, entry index_ comes
    // next, and index_ == count() is the end of the line.
    index_ = 1;
}

// Brings the line back to its freshly built state but leaves parent_ alone. Lines branching off
// the old entries are destroyed, so references to them die here.
void CEventMove::clearEntries() {
    entries_.clear();
    entries_.push_back(rootEntry());
    index_ = 1;
    current_ = -1;
    toMove_ = 1;
    nextNumber_ = 1;
}

int CEventMove::startColour() const { return 1; }

// Climbs to the root line before the virtual call, so a branch at any depth gets the colour of the
// record that owns it.
int CEventMove::mainStartColour() const {
    const CEventMove* line = this;
    while (line->parent_ != nullptr) line = line->parent_;
    return line->startColour();
}

// With colour 2 on the parent's current entry, false gives 2 and true gives 1. A colourless entry
// gives 1 either way.
int CEventMove::startFromParent(bool opposite) const {
    if (parent_ == nullptr) return mainStartColour();
    const LINEMSG* e = parent_->CurrentEntry();
    const int colour = e != nullptr ? e->colour : 0;
    return opposite ? other(colour) : (colour == 0 ? 1 : colour);
}

// Fills the entry without storing it; AppendEntry does that. Colour 0 means the side to move. With
// toMove_ 2 and nextNumber_ 5 the entry becomes white 5, leaving black to move and 6 as the next
// number.
void CEventMove::MakeMoveEntry(LINEMSG& entry, XY point, int colour) {
    entry.point = point;
    entry.colour = colour != 0 ? colour : toMove_;
    entry.number = nextNumber_;
    toMove_ = other(entry.colour);
    ++nextNumber_;
}

void CEventMove::AppendEntry(const LINEMSG& entry) {
    entries_.push_back(entry);
    ++index_;
    // Setup entries don't pass the turn.
    if (entry.isMove()) toMove_ = other(entry.colour);
    // The stored copy brought its own copies of the variations, whose parent_ still names the
    // source line.
    SetParents();
}

int CEventMove::InsertMove(XY point) {
    // The lower bound of 1 keeps the root entry first.
    const int at = std::clamp(index_, 1, count());
    const LINEMSG* before = lastBefore(1);
    int colour;
    // The new move answers the last move before the cursor. Without one it takes the colour of the
    // entry it pushes back, or of the side to move at the end of the line.
    if (before != nullptr)
        colour = other(before->colour);
    else
        colour = at < count() ? entries_[static_cast<std::size_t>(at)].colour : toMove_;
    LINEMSG move;
    move.point = point;
    move.colour = colour;
    move.number = std::max(nextNumber_, 0);
    // Later moves swap colour and go up by one to keep the alternation. With B1 W2 B3 and the
    // cursor after B1, the new move is W2 and the old ones become B3 and W4.
    for (auto it = entries_.begin() + at; it != entries_.end(); ++it)
        if (it->isMove()) {
            it->colour = other(it->colour);
            ++it->number;
        }
    entries_.insert(entries_.begin() + at, std::move(move));
    // Stored positions may have shifted, so CurrentEntry falls back to the entry before index_.
    // The cursor stays in front of the new move until StepLine passes it.
    current_ = -1;
    return colour;
}

void CEventMove::DeleteBeforeCurrent() {
    // An index below 2 would erase the root entry.
    if (index_ < 2 || index_ > count()) return;
    entries_.erase(entries_.begin() + (index_ - 1));
    --index_;
    current_ = -1;
}

// Cuts the entry at the cursor and all after it, which leaves index_ equal to count().
void CEventMove::DeleteFromCurrent() {
    if (index_ < 1 || index_ >= count()) return;
    entries_.erase(entries_.begin() + index_, entries_.end());
    current_ = -1;
}

CEventMove& CEventMove::AddVariation(bool follow) {
    LINEMSG* at = CurrentEntry();
    // Reached with the cursor at 0 or below; the clamp then picks the root entry.
    if (at == nullptr) at = &entries_[static_cast<std::size_t>(std::clamp(index_ - 1, 0, count() - 1))];
    CEventMove& line = at->variations.add(this);
    if (follow) {
        line.index_ = 1;
        line.nextNumber_ = 1;
        // The branch is an alternative to the entry it hangs on, so the same colour moves first in
        // it.
        line.toMove_ = at->colour;
    }
    return line;
}

void CEventMove::CopyLine(const CEventMove& other) {
    if (this == &other) return;
    entries_ = other.entries_;
    toMove_ = other.toMove_;
    nextNumber_ = other.nextNumber_;
    index_ = other.index_;
    current_ = other.current_;
    // The copy belongs to no line yet; whoever attaches it sets parent_.
    parent_ = nullptr;
    SetParents();
}

// Walks the whole subtree below this line; the line's own parent_ is left as it is.
void CEventMove::SetParents() {
    for (LINEMSG& e : entries_)
        for (int i = 0; i < e.variations.size(); ++i) {
            CEventMove& line = e.variations.at(i);
            line.parent_ = this;
            line.SetParents();
        }
}

void CEventMove::ResetLine() {
    index_ = 1;
    nextNumber_ = 1;
    current_ = -1;
    toMove_ = startFromParent(false);
}

// Steps either way and rebuilds the turn and number from the last move before the new cursor. With
// root, setup, B1, W2 and index_ 2, a step of 1 gives index_ 3, current_ 2, white to move and next
// number 2.
void CEventMove::StepLine(int d) {
    index_ = std::clamp(index_ + d, 1, count());
    const LINEMSG* last = lastBefore(1);
    current_ = last != nullptr ? static_cast<int>(last - entries_.data()) : -1;
    if (last != nullptr) {
        toMove_ = other(last->colour);
        nextNumber_ = last->number + 1;
    } else {
        nextNumber_ = 1;
        toMove_ = parent_ != nullptr ? startFromParent(true) : mainStartColour();
    }
}

// A least of 1 finds moves, 0 also setup entries. The pointer goes into entries_, so inserting or
// erasing entries can invalidate it.
const LINEMSG* CEventMove::lastBefore(int least) const {
    for (int i = std::min(index_, count()) - 1; i >= 1; --i)
        if (entries_[static_cast<std::size_t>(i)].number >= least) return &entries_[static_cast<std::size_t>(i)];
    return nullptr;
}

const LINEMSG* CEventMove::firstFrom(int least) const {
    for (int i = std::max(index_, 0); i < count(); ++i)
        if (entries_[static_cast<std::size_t>(i)].number >= least) return &entries_[static_cast<std::size_t>(i)];
    return nullptr;
}

// current_ wins while it is valid; otherwise the entry just before the cursor is taken.
const LINEMSG* CEventMove::CurrentEntry() const {
    if (current_ >= 0 && current_ < count()) return &entries_[static_cast<std::size_t>(current_)];
    const int before = std::min(index_, count()) - 1;
    return before >= 0 ? &entries_[static_cast<std::size_t>(before)] : nullptr;
}

// as_const selects the const overload; without it this function would call itself.
LINEMSG* CEventMove::CurrentEntry() { return const_cast<LINEMSG*>(std::as_const(*this).CurrentEntry()); }

const LINEMSG* CEventMove::EntryAtIndex() const {
    return index_ >= 0 && index_ < count() ? &entries_[static_cast<std::size_t>(index_)] : nullptr;
}

// Goes down through each line's current entry into its first variation with an index_ of 0 or
// more, until none is left.
CEventMove& CEventMove::DeepestLine() {
    CEventMove* line = this;
    for (;;) {
        const LINEMSG* e = line->CurrentEntry();
        CEventMove* next = nullptr;
        for (int i = 0; e != nullptr && i < e->variations.size() && next == nullptr; ++i)
            if (e->variations.at(i).index_ >= 0) next = &e->variations.at(i);
        if (next == nullptr) return *line;
        line = next;
    }
}

int CEventMove::VariationDepth() {
    int depth = 0;
    for (const CEventMove* line = &DeepestLine(); line != this && line->parent_ != nullptr; line = line->parent_)
        ++depth;
    return depth;
}

// Finds itself by address among the variations of the parent's current entry, so the result is
// null once the parent stands on another entry.
CEventMove* CEventMove::NextSiblingLine() const {
    if (parent_ == nullptr) return nullptr;
    const LINEMSG* e = parent_->CurrentEntry();
    if (e == nullptr) return nullptr;
    for (int i = 0; i + 1 < e->variations.size(); ++i)
        if (&e->variations.at(i) == this) return &e->variations.at(i + 1);
    return nullptr;
}

int CEventMove::ColourOfLastAt(XY point) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->point == point) return it->colour;
    return 0;
}

// Stops at the first move going back, so it sees just the run of setup entries right before the
// cursor.
bool CEventMove::IsSetupPointBefore(XY point) const {
    for (int i = std::min(index_, count()) - 1; i >= 1; --i) {
        const LINEMSG& e = entries_[static_cast<std::size_t>(i)];
        if (e.isMove()) return false;
        if (e.point == point) return true;
    }
    return false;
}

bool CEventMove::IsPlayedFrom(XY point) const {
    for (int i = std::max(index_, 0); i < count(); ++i)
        if (entries_[static_cast<std::size_t>(i)].point == point && entries_[static_cast<std::size_t>(i)].number >= 0)
            return true;
    return false;
}

// A result of 0 means either a setup entry on the point or no entry there.
int CEventMove::MoveNumberAt(XY point) const {
    for (int i = std::min(index_, count()) - 1; i >= 1; --i) {
        const LINEMSG& e = entries_[static_cast<std::size_t>(i)];
        if (e.point == point && e.number >= 0) return e.number;
    }
    return 0;
}

int CEventMove::EntriesBack(XY point) const {
    if (index_ <= 0) return -1;
    for (int i = std::min(index_, count()) - 1; i >= 1; --i)
        if (entries_[static_cast<std::size_t>(i)].point == point) return index_ - i;
    return -1;
}

int CEventMove::HighestMoveNumber() const {
    int highest = 0;
    for (std::size_t i = 1; i < entries_.size(); ++i) highest = std::max(highest, entries_[i].number);
    return highest;
}

void CEventMove::FirstMovesOfVariations(CGroup& out) const {
    const LINEMSG* e = CurrentEntry();
    for (int i = 0; e != nullptr && i < e->variations.size(); ++i) {
        const CEventMove& line = e->variations.at(i);
        if (line.count() > 1) out.points.push_back(line.entry(1).point);
    }
}

// ---------------------------------------------------------------- the record

int EVENT::StartColour() {
    int colour = 0;
    int lastSetup = 0;
    for (int i = 1; i < count() && colour == 0; ++i) {
        const LINEMSG& e = entry(i);
        if (e.isMove())
            colour = e.colour;
        else if (e.number == 0)
            lastSetup = e.colour;
    }
    // Without a move, the side opposite the last setup stone starts: black setup stones alone give
    // 2. An empty line gives 1.
    if (colour == 0) colour = lastSetup != 0 ? (lastSetup == 1 ? 2 : 1) : 1;
    startingColour = colour;
    return colour;
}

void EVENT::NewGame() {
    clearEntries();
    ResetInfo(true);
}

void EVENT::ResetInfo(bool newGame) {
    info = GameInfo{};
    if (!newGame) return;
    info.blackType = 1;
    info.level = 4;
    info.whiteType = 0;
    info.whiteName = "挑战者";
    info.SetToday();
}

int EVENT::JustMovedImageCode() {
    const CEventMove& line = DeepestLine();
    // White to move means black has just moved, hence the test on 2 here and on 1 in
    // ToMoveImageCode.
    return GameInfo::PlayerImageCode(line.toMove() == 2 ? info.blackType : info.whiteType);
}

int EVENT::ToMoveImageCode() {
    const CEventMove& line = DeepestLine();
    // Inside a branch the code is fixed, whatever the player types are.
    if (line.parent() != nullptr) return 20;
    return GameInfo::PlayerImageCode(line.toMove() == 1 ? info.blackType : info.whiteType);
}

}  // namespace nuvrad
