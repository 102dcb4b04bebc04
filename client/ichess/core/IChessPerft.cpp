/*
 * Turns a FEN text into a set-up board and counts the leaf positions below it. Each field is
 * checked in turn, and the first one that fails stores its message through perftFail and ends the
 * call with no count. The stones must be on the board before the castling and en-passant fields
 * are applied, because those are judged against the position.
 */
#include "IChessPerft.h"

#include "CKXICBoard.h"

#include <QStringList>

namespace ichess {

namespace {

bool perftFail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// Piece placement of FEN into set-up stones.
bool readPlacement(const QString& field, QList<KXIC_Stone>& stones, QString* error) {
    const QStringList ranks = field.split(u'/');
    if (ranks.size() != 8) return perftFail(error, QStringLiteral("FEN placement needs 8 ranks"));
    // The order matches the piece codes: index plus one is the kind, so 'n' at index 3 gives
    // KXIC_KNIGHT, 4.
    static const QString letters = QStringLiteral("kqbnrp");
    for (int y = 0; y < 8; ++y) {
        int x = 0;
        for (const QChar c : ranks[y]) {
            if (c >= u'1' && c <= u'8') {
                x += c.unicode() - u'0';
                continue;
            }
            const qsizetype kind = letters.indexOf(c.toLower());
            if (kind < 0 || x >= 8) return perftFail(error, QStringLiteral("bad FEN rank %1").arg(8 - y));
            stones.append(KXIC_Stone{qint32(kind + 1), QPoint(x, y), c.isUpper() ? KXIC_COL_WHITE : KXIC_COL_BLACK});
            ++x;
        }
        // Catches short ranks and digits that run past the edge: "p8" leaves x at 9. Row 0 is
        // reported as rank 8.
        if (x != 8) return perftFail(error, QStringLiteral("bad FEN rank %1").arg(8 - y));
    }
    return true;
}

}  // namespace

std::optional<quint64> perftFromFen(const QString& fen, int depth, QString* error) {
    const QStringList fields = fen.simplified().split(u' ');
    // The fifth and sixth fields may be present but are not read.
    if (fields.size() < 4 || fields.size() > 6) {
        perftFail(error, QStringLiteral("FEN needs 4 to 6 fields"));
        return std::nullopt;
    }
    QList<KXIC_Stone> stones;
    if (!readPlacement(fields[0], stones, error)) return std::nullopt;
    qint32 side = 0;
    if (fields[1] == QLatin1String("w")) side = KXIC_COL_WHITE;
    if (fields[1] == QLatin1String("b")) side = KXIC_COL_BLACK;
    if (side == 0) {
        perftFail(error, QStringLiteral("FEN side to move must be w or b"));
        return std::nullopt;
    }
    QPoint enPassant(-1, -1);
    if (fields[3] != QLatin1String("-") && !KXIC_PGNMOV::trs_PgnCodToZk(fields[3], enPassant)) {
        perftFail(error, QStringLiteral("bad FEN en-passant square"));
        return std::nullopt;
    }
    TKXICBoard board;
    if (!board.ini_BoardByAddStones(stones)) {
        perftFail(error,
                  QStringLiteral("FEN position refused: one king of each colour, no pawn on the first or last rank"));
        return std::nullopt;
    }
    if (!board.setFenState(fields[2], enPassant)) {
        perftFail(error, QStringLiteral("FEN castling or en-passant field does not fit the position"));
        return std::nullopt;
    }
    // If the side that has just moved stood in check, its king could be taken at once, so such a
    // position is refused.
    if (board.is_WillLose(get_ICOtherCol(side))) {
        perftFail(error, QStringLiteral("FEN position has the side not to move in check"));
        return std::nullopt;
    }
    return board.perft(depth, side);
}

}  // namespace ichess
