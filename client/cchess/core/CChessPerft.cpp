/*
 * Counts the positions reachable in a given number of plies, a check on the move generator.
 * setBoardFromFen clears the board, places the pieces and validates the position; countLeaves then
 * walks the moves by playing and taking back each one on the same board, switching colour at each
 * level. A move that is listed as legal but refused when played voids the count.
 */
#include "CChessPerft.h"

#include "CKXCCBoard.h"
#include "platform/LanguageTexts.h"

#include <QStringList>

#include <array>

namespace cchess {

namespace {

struct FenPiece {
    char16_t letter;  // black's letter; red's is its upper case
    qint32 kind;
    qint32 firstNumber;  // piece numbers firstNumber .. firstNumber + most - 1
    qint32 most;
};

// The piece numbers match those of the start position, 1 for the general, 2 and 3 for the
// advisors, up to 12 to 16 for the soldiers, so both ways of setting up share one numbering.
constexpr std::array<FenPiece, 7> kFenPieces{{
    {u'k', KXCC_JIANG, 1, 1},
    {u'a', KXCC_SHI, 2, 2},
    {u'b', KXCC_XIANG, 4, 2},
    {u'n', KXCC_MA, 6, 2},
    {u'r', KXCC_CHE, 8, 2},
    {u'c', KXCC_PAO, 10, 2},
    {u'p', KXCC_BING, 12, 5},
}};

const FenPiece* fenPiece(QChar letter) {
    const char16_t lower = letter.toLower().unicode();
    for (const FenPiece& piece : kFenPieces)
        if (piece.letter == lower) return &piece;
    return nullptr;
}

bool fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

QString squareName(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

// The board must be unchanged on return, so every accepted go_Stone is paired with go_OneBackSt.
// The depth must be at least 1, which perft ensures.
quint64 countLeaves(TKXCCBoard& board, qint32 colour, int depth, bool& refused) {
    TKXCCBoard::PieceSquares pieces;
    TKXCCBoard::Destinations destinations;
    const int pieceCount = board.pieceSquares(colour, pieces);
    const qint32 next = colour == KXCC_COL_RD ? KXCC_COL_BK : KXCC_COL_RD;
    quint64 leaves = 0;
    for (int i = 0; i < pieceCount; ++i) {
        const QPoint from = pieces[static_cast<size_t>(i)];
        const int count = board.legalDestinations(from, destinations);
        // At the last ply the legal destinations are the leaves, so they are counted without being
        // played.
        if (depth == 1) {
            leaves += static_cast<quint64>(count);
            continue;
        }
        for (int j = 0; j < count; ++j) {
            // Results such as check, rule draw or rule loss count as played; only a refusal skips
            // the branch.
            if (board.go_Stone(from, destinations[static_cast<size_t>(j)]) == KXCC_MV_ILLEGAL) {
                refused = true;
                continue;
            }
            leaves += countLeaves(board, next, depth - 1, refused);
            board.go_OneBackSt(nullptr, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return leaves;
}

}  // namespace

// On failure the board may be left partly filled and sideToMove is not written, so the result must
// be tested before the board is used.
bool setBoardFromFen(TKXCCBoard& board, const QString& fen, qint32* sideToMove, QString* error) {
    board.clear_Board();
    const QStringList fields = fen.simplified().split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 2) return fail(error, QStringLiteral("a position needs its ranks and the side to move"));
    const QStringList ranks = fields[0].split(u'/');
    if (ranks.size() != KXCC_BOARD_H) return fail(error, QStringLiteral("a position needs 10 ranks"));

    // Pieces placed so far, per colour and kind, for their numbers.
    std::array<std::array<qint32, KXCC_BING + 1>, 3> placed{};
    for (int y = 0; y < KXCC_BOARD_H; ++y) {
        int x = 0;
        for (const QChar c : ranks[y]) {
            if (c >= u'1' && c <= u'9') {
                // A digit skips empty points: 4k4 moves x to 4, places the general there, then
                // ends at 9.
                x += c.unicode() - u'0';
                continue;
            }
            const FenPiece* piece = fenPiece(c);
            if (!piece) return fail(error, QStringLiteral("unknown piece letter '%1'").arg(c));
            if (x >= KXCC_BOARD_W) return fail(error, QStringLiteral("rank %1 holds more than 9 points").arg(y + 1));
            const qint32 colour = c.isUpper() ? KXCC_COL_RD : KXCC_COL_BK;
            qint32& count = placed[static_cast<size_t>(colour)][static_cast<size_t>(piece->kind)];
            if (count >= piece->most) return fail(error, QStringLiteral("too many pieces '%1'").arg(c));
            // The second cannon of a colour gets colour * 100 + 10 + 1, so its number ends in 11.
            const qint32 id = colour * 100 + piece->firstNumber + count;
            const QPoint square(x, y);
            if (!board.add_OneStoneInBD(CXCCStone(piece->kind, colour, id), square))
                return fail(error, QStringLiteral("piece '%1' cannot stand on %2").arg(c).arg(squareName(square)));
            ++count;
            ++x;
        }
        if (x != KXCC_BOARD_W) return fail(error, QStringLiteral("rank %1 does not hold 9 points").arg(y + 1));
    }

    qint32 side = 0;
    if (fields[1] == QLatin1String("w"))
        side = KXCC_COL_RD;
    else if (fields[1] == QLatin1String("b"))
        side = KXCC_COL_BK;
    else
        return fail(error, QStringLiteral("the side to move must be w or b"));

    const qint32 valid = board.is_ValidAddStones();
    if (valid == -2) return fail(error, QStringLiteral("each side needs its general"));
    if (valid == -1) return fail(error, QStringLiteral("the generals face each other"));
    // If the side not to move stood in check, its general could be taken on the first ply, which
    // no legal line of play allows.
    if (board.is_WillLose(side == KXCC_COL_RD ? KXCC_COL_BK : KXCC_COL_RD))
        return fail(error, QStringLiteral("the side that has just moved is in check"));
    if (sideToMove) *sideToMove = side;
    return true;
}

std::optional<quint64> perft(TKXCCBoard& board, qint32 sideToMove, int depth, QString* error) {
    if (depth < 0) {
        fail(error, QStringLiteral("the depth must not be negative"));
        return std::nullopt;
    }
    if (depth == 0) return 1;
    bool refused = false;
    const quint64 leaves = countLeaves(board, sideToMove, depth, refused);
    // One refusal makes the total meaningless, so no count is returned at all.
    if (refused) {
        fail(error, QStringLiteral("the board refused a move it listed as legal"));
        return std::nullopt;
    }
    return leaves;
}

std::optional<quint64> perftFromFen(const QString& fen, int depth, QString* error) {
    // Declared before the board, so it outlives the board built with it.
    const platform::MapLanguageTexts noTexts;
    TKXCCBoard board(noTexts);
    qint32 side = 0;
    if (!setBoardFromFen(board, fen, &side, error)) return std::nullopt;
    return perft(board, side, depth, error);
}

}  // namespace cchess
