#pragma once

#include "client/draughts/core/CKXPDLogicDef.h"

#include <QSet>

#include <optional>

namespace draughts {

// Result codes of reading a PDN text.
inline constexpr qint32 PDN_OK = 0;
inline constexpr qint32 PDN_ERR_NOTHING = 1;    // nothing but blanks, comments and variations
inline constexpr qint32 PDN_ERR_TAG = 2;        // a tag pair that is not closed or not quoted right
inline constexpr qint32 PDN_ERR_MOVES = 3;      // the move text holds something that is no move
inline constexpr qint32 PDN_ERR_FEN = 4;        // the FEN value is no position
inline constexpr qint32 PDN_ERR_EMPTY = 5;      // the text is empty
inline constexpr qint32 PDN_ERR_ILLEGAL = 6;    // a move the rules refuse (found when the record replays it)
inline constexpr qint32 PDN_ERR_TOO_LARGE = 7;  // longer than any game

inline constexpr qsizetype PDN_MAX_CHARS = 1 << 20;
inline constexpr qsizetype PDN_MAX_MOVES = 4000;

// Reads one draughts game in Portable Draughts Notation: tag pairs, the move
// text (numbered or not, from any move number, black first with "1..."),
// comments and variations skipped, and the set-up position of a FEN tag. The
// first game of a text with several is read. Moves are not checked against a
// board here.
class TKXPdPdnParser {
public:
    QStringList pdn_key_list;
    QStringList pdn_val_list;
    QList<TPDPdnDsc> pdn_stmv_list;
    PdStoneList pdn_addstn_list;
    bool is_wfst = true;
    qint32 parse_result = PDN_OK;
    QString pdn_dsc_allnt;

    void ini_AllData();
    bool parse_PdnString(const QString& pdnqpstr);

    // One move text such as "32-28", "19x30" or "27x18x9"; none when the text
    // is no well-formed move.
    static std::optional<TPDPdnDsc> doGet_PdnStUnit(const QString& pdnstr);

    // A FEN value such as "W:W31-50:B1-20" or "B:W18,K45:B12,16": the pieces
    // and whether white moves. False when the value is no position.
    static bool parseFenValue(const QString& value, PdStoneList& stones, bool& whiteFirst);

private:
    qint32 parse_PdnHead(const QString& text, QString& moveText);
    // Reads the tag pair whose "[" is at open; the index after its "]", or
    // -1 when it is not closed.
    qsizetype readTagPair(const QString& text, qsizetype open);
    qint32 parse_PdnMoves(const QString& moveText);
    qint32 parse_PdnFen(const QString& value);
    static bool add_PdnFenStones(const QString& list, qint32 colour, PdStoneList& stones, QSet<qint32>& used);
};

}  // namespace draughts
