#include "DraughtsPerft.h"

#include "CKXPDBoard.h"
#include "TKXPdPdnParser.h"

namespace draughts {

quint64 perft(TKXPDBoard& board, int depth) {
    if (depth <= 0) return 1;
    const QList<TPDMvPsMk> moves = board.legalMoves();
    if (depth == 1) return quint64(moves.size());
    quint64 nodes = 0;
    for (const TPDMvPsMk& move : moves) {
        const qint32 played = move.eatpslst.isEmpty() ? board.doMvStn_NoEat(move.srcpos, move.dstpos, false)
                                                      : board.doMvStn_Dt(&move, move.dstpos, false);
        if (played == 0) continue;
        nodes += perft(board, depth - 1);
        board.doMvStn_BackOne();
    }
    return nodes;
}

std::optional<quint64> perftFromFen(const QString& fen, int depth, QString* error) {
    PdStoneList stones;
    bool whiteFirst = true;
    QString reason;
    if (depth < 0)
        reason = QStringLiteral("depth must not be negative");
    else if (!TKXPdPdnParser::parseFenValue(fen, stones, whiteFirst))
        reason = QStringLiteral("not a draughts position: %1").arg(fen);
    else if (stones.isEmpty())
        reason = QStringLiteral("the position holds no pieces");
    if (!reason.isEmpty()) {
        if (error) *error = reason;
        return std::nullopt;
    }
    TKXPDBoard board;
    board.ini_StoneToBoard(stones, whiteFirst);
    return perft(board, depth);
}

}  // namespace draughts
