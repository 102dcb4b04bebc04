#pragma once

// The engine's packed words, field by field: the masks, shifts and accessors
// that read and build them. An accessor is the bare expression it names: it
// takes the word as it comes and returns the type that expression has.

#include <cstdint>

namespace nuvrad {

// ---------------------------------------------------------------------------
// Point words. Many 16-bit words carry a grid index (0..399; 0 = none or a
// pass) in their low nine bits, the word's own fields above it:
//
//   bits 0..8   point index
//   bits 9..15  the fields of the word's kind (below)
// ---------------------------------------------------------------------------
inline constexpr int PointField = 0x1FF;
inline constexpr int PointFieldBits = 9;

// The point index of a point word.
template <typename W>
constexpr auto wordPoint(W word) {
    return word & PointField;
}

// ---------------------------------------------------------------------------
// Centred coordinates (CorePosition::CurrentMove and the core's point
// arguments): a point as its column and row from the centre, -9..9 each.
//
//   bits 0..7    the column, a signed byte
//   bits 8..15   the row, a signed byte
// ---------------------------------------------------------------------------

// The centred word of column `cx` and row `cy`.
constexpr std::uint16_t centredWord(int cx, int cy) {
    return static_cast<std::uint16_t>((cx & 0xFF) | ((cy & 0xFF) << 8));
}
// The column of a centred word.
constexpr int centredColumn(std::uint16_t word) { return static_cast<std::int8_t>(word & 0xFF); }
// The row of a centred word.
constexpr int centredRow(std::uint16_t word) { return static_cast<std::int8_t>(word >> 8); }

// ---------------------------------------------------------------------------
// Move record words (CorePosition::MoveRecord), one per event:
//
//   bits 0..8    point index (0 = pass)
//   bits 9..11   control marks: bit 10 a command move, bit 11 a handicap stone
//   bits 12..15  kind: 1, 2 played by colour 1, 2; 5, 6 (4 + colour) deleted;
//                9, 10 (8 + colour) captured; the colour is kind & 3
// ---------------------------------------------------------------------------
inline constexpr int MoveKindShift = 12;
inline constexpr int MoveKindUnit = 1 << MoveKindShift;  // kind 1
inline constexpr std::uint16_t MoveHandicapMark = 0x0800;
inline constexpr std::uint16_t MoveCommandMark = 0x0400;
inline constexpr int MoveColourTwoBit = 0x2000;  // the kind's colour-2 bit
inline constexpr int MoveCapturedBit = 0x8000;   // the kind's capture bit (kinds 9, 10)
// A record whose byte length is at or above this takes no more words.
inline constexpr int MoveRecordLengthLimit = 0x8000;

// The kind of a move record word.
template <typename W>
constexpr auto moveKind(W word) {
    return word >> MoveKindShift;
}
// The move record word of `kind` at `point`, without marks.
constexpr int moveWord(int kind, int point) { return kind * MoveKindUnit + point; }
// The word of a pass by `colour` (1 or 2).
constexpr int passWord(int colour) { return colour * MoveKindUnit; }

// ---------------------------------------------------------------------------
// The opening look-ahead's line words: a move and what it captured.
//
//   bits 0..8    point index
//   bits 9..15   stones captured (0..127)
// ---------------------------------------------------------------------------
inline constexpr int LineCapturesShift = PointFieldBits;
inline constexpr int LineCapturesLimit = 127;

// The captures of a line word.
template <typename W>
constexpr auto lineCaptures(W word) {
    return word >> LineCapturesShift;
}

// ---------------------------------------------------------------------------
// The move choice's re-check word (MoveChoiceTables::RecheckMove):
//
//   bits 0..8    the point re-checked
//   bits 12..13  how often it was re-checked
// ---------------------------------------------------------------------------
inline constexpr int RecheckCountShift = 12;
inline constexpr int RecheckCountField = 3;

// The re-check count of a re-check word.
template <typename W>
constexpr auto recheckCount(W word) {
    return (word >> RecheckCountShift) & RecheckCountField;
}

// ---------------------------------------------------------------------------
// The move choice's state byte (MoveChoiceTables::ChoiceState):
//
//   bits 0..6   the step: 1 a library proposal, 3 a board point
//   bit 7       the second pass ran
// ---------------------------------------------------------------------------
inline constexpr int ChoiceStepField = 0x7F;
inline constexpr int ChoiceSecondPass = 0x80;

// ---------------------------------------------------------------------------
// Escape words (Core::CoreFindEscapePoint): the escape point in bits 0..14,
// bit 15 set when a stone of the other side there would stand alone in atari.
// ---------------------------------------------------------------------------
inline constexpr int EscapeInAtari = 0x8000;
inline constexpr int EscapePointField = 0x7FFF;

// ---------------------------------------------------------------------------
// The eye-space reader's result words (EyeSpaceReader::ResultList):
//
//   bits 0..8    point index
//   bits 9..15   code: 1 or 2 the unit's eye, 3 its vital point
// ---------------------------------------------------------------------------
inline constexpr int ResultCodeShift = PointFieldBits;

// The code of a result word.
template <typename W>
constexpr auto resultCode(W word) {
    return word >> ResultCodeShift;
}
// The result word of `point` with `code`.
constexpr int resultWord(int point, int code) { return (point & PointField) | (code << ResultCodeShift); }

// ---------------------------------------------------------------------------
// The eye-space reader's reading board. Its point words carry a point index
// in bits 0..8 and flags in bits 14 and 15:
//
//   target and eye-point words (TargetEntry::word, EyeEntry::word):
//     bit 15         the slot is no longer in use (taken, dropped or free)
//     bits 15 + 14   a target word: taken by a surrounding-side stone;
//                    an eye-point word: set aside by the shape rule
//     bits 15..13    a target word taken by the eye judgement's test move
//   eye-point value (EyeEntry::value): a second point of the eye point in
//     bits 0..14, bit 15 that point was taken
//   pair words (Pair::point, Pair::partner): bit 15 of the partner word the
//     partner was taken by a surrounding-side stone, of the point word by a
//     target-side stone; bits 0..14 the point
//   move words (a search's move, Classified::word): bit 15 a target-side
//     move, bits 15 + 14 a target-side stone outside the eye space
//   key-point words (the key list): bit 15 found by a target-side
//     refutation, bits 15 + 14 a point that holds only while the second
//     verdict stays 0
//   link P4 words (Link::p4): the class in bits 9..15, read as the high byte
//     with bit 0 (the point's bit 8) cleared
// ---------------------------------------------------------------------------
inline constexpr int SlotGone = 0x8000;
inline constexpr int SlotSurrounded = 0xC000;
inline constexpr int SlotTestMove = 0xE000;
inline constexpr int EyeSetAside = 0xC000;
inline constexpr int EyeValueTaken = 0x8000;
inline constexpr int EyeValueField = 0x7FFF;
inline constexpr int PairTaken = 0x8000;
inline constexpr int PairPointField = 0x7FFF;
inline constexpr int TargetSideMove = 0x8000;
inline constexpr int TargetOutsideMove = 0xC000;
inline constexpr int KeyRefuted = 0x8000;
inline constexpr int KeyProvisional = 0xC000;
inline constexpr int LinkClassField = 0xFE00;
inline constexpr int LinkClassShift = 8;
// Link classes (linkClass of a P4 word).
inline constexpr int LinkCritical = 0x06;
inline constexpr int LinkSettled = 0x0C;
inline constexpr int LinkPlayed = 0x08;    // played by the life search
inline constexpr int LinkCaptured = 0x0A;  // played by the life search's capture step
// The class bits of a critical link's P4 word (0x600).
inline constexpr int CriticalLinkBits = LinkCritical << LinkClassShift;
// A two-string link's P6: bit 15 ends a chain of strings of one liberty.
inline constexpr int LinkChainEnd = 0x8000;
// The offset word of a target slot that the exploration marks as an inner point.
inline constexpr int InnerPointOffset = 0xFFFF;

// Whether every bit of `bits` is set in `word`.
template <typename W>
constexpr bool hasBits(W word, int bits) {
    return (word & bits) == bits;
}
// The point of a pair word without its taken flag.
template <typename W>
constexpr auto pairPoint(W word) {
    return word & PairPointField;
}
// The class of a link's P4 word.
constexpr int linkClass(std::uint16_t p4) { return (p4 >> LinkClassShift) & 0xFE; }
// Gives a link's P4 word the class `cls`, its point kept.
constexpr void setLinkClass(std::uint16_t& p4, int cls) {
    p4 = static_cast<std::uint16_t>((p4 & PointField) | (cls << LinkClassShift));
}

// Reading-board bytes: a string name (a board byte or a string key) with
// bit 7 set is an overlay string's id, not a string-table key; a string's
// liberty reference (an eye-point key) with bit 7 set is gone; a board byte
// above ReadOffBoardAbove is off the board.
inline constexpr int OverlayIdBit = 0x80;
inline constexpr int LibertyRefGone = 0x80;
inline constexpr int ReadOffBoardAbove = 0xF1;

// Link string keys: a special link is (BoundaryLinkKind or FirstLineLinkKind,
// NoStringKey), a dead link (NoStringKey, NoStringKey).
inline constexpr int BoundaryLinkKind = 0xFE;
inline constexpr int FirstLineLinkKind = 0xFD;
inline constexpr int NoStringKey = 0xFF;

// ---------------------------------------------------------------------------
// Chain verdicts (PositionHeader::ChainFlags): the low four bits of two
// tactical reading results, and the settled marks in their top bits:
//
//   bits 0..3   the result when the chain's owner moves first (bit 3 FlagDead)
//   bits 4..7   the result when the attacker moves first (bit 7 FlagSafe)
// ---------------------------------------------------------------------------
inline constexpr int ResultNibble = 0x0F;
inline constexpr int OwnerFirst = 0x0F;
inline constexpr int AttackerFirst = 0xF0;
inline constexpr int AttackerFirstShift = 4;
// What an invalidation keeps of a verdict: bits 2 and 3 of each result.
inline constexpr int VerdictKeptBits = 0xCC;

// ---------------------------------------------------------------------------
// Unit map bytes (CorePosition::PointGroup): the unit id in bits 0..6; bit 7
// marks a point that the unit analysis met beside the unit it reads. The
// analysis record's enemy strings: the chain id in bits 0..6, bit 7 a string
// met at the rim of the eye space.
// ---------------------------------------------------------------------------
inline constexpr int UnitIdField = 0x7F;
inline constexpr int UnitMetMark = 0x80;
inline constexpr int ChainIdField = 0x7F;
inline constexpr int EnemyAtRim = 0x80;

// ---------------------------------------------------------------------------
// The unit analysis's vital entries (AnalysisRecord::Vital):
//
//   word     bits 0..8 the point; the high byte the entry's flags (its bit 0
//            is the point's bit 8)
//   weight   bits 0..3 the point's value, bits 4..7 the class-6 stones counted
// ---------------------------------------------------------------------------
inline constexpr int VitalFlagsShift = 8;
inline constexpr int VitalValueField = 0x0F;
inline constexpr int VitalCountShift = 4;

// ---------------------------------------------------------------------------
// The eye-shape pass's vital points (EvaluationTables::VitalPoint::urgency):
//
//   bits 0..3   the first urgency level
//   bits 4..7   the second urgency level
// ---------------------------------------------------------------------------
inline constexpr int UrgencySecondShift = 4;
inline constexpr int UrgencyLevelField = 0x0F;

// The urgency byte of the levels `first` and `second`.
constexpr int vitalUrgency(int first, int second) { return (second << UrgencySecondShift) | first; }
constexpr int urgencyFirst(int urgency) { return urgency & UrgencyLevelField; }
constexpr int urgencySecond(int urgency) { return (urgency >> UrgencySecondShift) & UrgencyLevelField; }

// ---------------------------------------------------------------------------
// Reach entries: one byte per neighbourhood code of a point (EdgeMask, the
// influence pass's reach table). 0 an open code, OffBoard a code off the
// board, else:
//
//   bits 0..1   the sides of the stones that cover it (bit 0 odd, bit 1 even)
//   bit 2       behind the edge line
//   bits 4..5   how much it is covered (the covering stones' weights added)
//   bit 6       shadowed by a stone
// ---------------------------------------------------------------------------
inline constexpr int ReachCoverOdd = 0x01, ReachCoverEven = 0x02, ReachCoverSides = 0x03;
inline constexpr int ReachBehindEdge = 0x04;
inline constexpr int ReachCoverHalf = 0x10;
inline constexpr int ReachCoverWeight = 0x30;
inline constexpr int ReachShadow = 0x40;

// ---------------------------------------------------------------------------
// The rating scan's stone keys (InfluencePass::cellKeys_), one byte per cell,
// 0 where no stone stands:
//
//   bits 0..3   the stone's value + 8 (-8..7)
//   bits 4..5   its liberties: 0 one, 1 two, 2 three or more
//   bit 6       its parity (1 odd)
//   bit 7       set on every stone
// ---------------------------------------------------------------------------
inline constexpr int KeyStone = 0x80;
inline constexpr int KeyParityShift = 6;
inline constexpr int KeyLibertyShift = 4;
inline constexpr int KeyLiberties = 0x30;
inline constexpr int KeyValueField = 0x0F;
inline constexpr int KeyValueBias = 8;

// The stone key of a stone of `parity` (0, 1), liberty class `libClass` and value `v` (-8..7).
constexpr int stoneKey(int parity, int libClass, int v) {
    return KeyStone | (parity << KeyParityShift) | (libClass << KeyLibertyShift) | ((v + KeyValueBias) & KeyValueField);
}

// ---------------------------------------------------------------------------
// Point marks (EvaluationTables::EyeMarks): four levels of two bits, the low
// bit of each for positive influence (colour 1), the high for negative:
//
//   bits 0..1   not an eye
//   bits 2..3   an eye capped at 5
//   bits 4..5   an eye whose diagonals left more than a quarter point
//   bits 6..7   an eye whose diagonals left a quarter point
//
// The search reads the same bytes as danger marks (SearchTables.h).
// ---------------------------------------------------------------------------
inline constexpr int EyeMarkNotPlus = 0x01, EyeMarkNotMinus = 0x02, EyeMarkNot = 0x03;
inline constexpr int EyeMarkFivePlus = 0x04, EyeMarkFiveMinus = 0x08, EyeMarkFive = 0x0C;
inline constexpr int EyeMarkCostlyPlus = 0x10, EyeMarkCostlyMinus = 0x20, EyeMarkCostly = 0x30;
inline constexpr int EyeMarkQuarterPlus = 0x40, EyeMarkQuarterMinus = 0x80, EyeMarkQuarter = 0xC0;
inline constexpr int EyeMarkLevelBits = 2;

}  // namespace nuvrad
