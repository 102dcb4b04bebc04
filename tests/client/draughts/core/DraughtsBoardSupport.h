/*
 * Turns FEN texts into boards and results into plain square numbers, so that tests can name
 * positions and compare lists. The board and the oracle position are both read by the program's
 * own parser, so the two move generators start from the same stones.
 */
#pragma once

// Board helpers of the draughts tests: squares, FEN set-up and random positions.

#include "tests/support/QStringPrinter.h"

#include "DraughtsOracle.h"

#include "client/draughts/core/CKXPDBoard.h"
#include "client/draughts/core/TKXPdPdnParser.h"

#include <QStringList>

#include <algorithm>
#include <ostream>
#include <random>

namespace draughts {

inline QPoint pt(qint32 square) { return get_PdSpsPt(square); }

inline qint32 squareOf(const QPoint& cell) {
    qint32 square = 0;
    get_PdPtSps(cell, square);
    return square;
}

inline QList<qint32> squaresOf(const QList<const TPDStone*>& stones) {
    QList<qint32> squares;
    for (const TPDStone* s : stones) squares.append(s->st_sps);
    std::sort(squares.begin(), squares.end());
    return squares;
}

// Sorted so that the order of generation does not matter. Duplicates stay: two routes to one
// square list it twice.
inline QList<qint32> destinations(const QList<TPDMvPsMk>& moves) {
    QList<qint32> squares;
    for (const TPDMvPsMk& m : moves) squares.append(squareOf(m.dstpos));
    std::sort(squares.begin(), squares.end());
    return squares;
}

inline PdStoneList fenStones(const char* fen, bool* whiteFirst = nullptr) {
    PdStoneList stones;
    bool white = true;
    const bool ok = TKXPdPdnParser::parseFenValue(QString::fromLatin1(fen), stones, white);
    Q_ASSERT(ok);
    if (whiteFirst) *whiteFirst = white;
    return stones;
}

// Sets the board up from a FEN value and generates the moves of the side to move.
inline void setUp(TKXPDBoard& board, const char* fen) {
    bool white = true;
    const PdStoneList stones = fenStones(fen, &white);
    board.ini_StoneToBoard(stones, white);
    // Setting the stones does not fill the move lists; without this call a single piece cannot be
    // moved by its cells.
    board.parse_StMov(board.nowCol());
}

inline oracle::Position oraclePosition(const QString& fen) {
    PdStoneList stones;
    oracle::Position p;
    TKXPdPdnParser::parseFenValue(fen, stones, p.whiteToMove);
    // White is positive and black negative, with the kind of the stone as the size.
    for (const TPDStone& s : stones) p.sq[s.st_sps] = (s.st_col == PD_COL_WHITE ? 1 : -1) * s.st_tp;
    return p;
}

// A random position with a few men and kings of each side.
inline QString randomFen(std::mt19937& random) {
    std::vector<int> squares(50);
    for (int i = 0; i < 50; ++i) squares[i] = i + 1;
    std::shuffle(squares.begin(), squares.end(), random);
    QStringList white;
    QStringList black;
    std::size_t next = 0;
    for (QStringList* list : {&white, &black}) {
        // Gives 2 to 7 pieces a side. Both sides draw on from one shuffled list, so no square is
        // used twice.
        const int count = 2 + int(random() % 6);
        for (int i = 0; i < count && next < squares.size(); ++next) {
            const int square = squares[next];
            bool king = random() % 3 == 0;
            // A man cannot stay a man on its crowning row, squares 1 to 5 for White and 46 to 50
            // for Black, so it is made a king.
            if ((list == &white && square <= 5) || (list == &black && square >= 46)) king = true;
            list->append((king ? QStringLiteral("K") : QString()) + QString::number(square));
            ++i;
        }
    }
    return (random() % 2 ? QStringLiteral("W:W") : QStringLiteral("B:W")) + white.join(u',') + QStringLiteral(":B") +
           black.join(u',');
}

}  // namespace draughts
