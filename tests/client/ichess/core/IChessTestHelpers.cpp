/*
 * Gives the chess tests a short way to set up a board, play moves written as text and read back
 * legal moves or move texts. Squares are points with x counted from the a-file and y counted from
 * rank 8 downwards, the order in which FEN lists the ranks. Bad input is reported as a failed
 * expectation, and the helper then carries on.
 */
#include "IChessTestHelpers.h"

#include <gtest/gtest.h>

namespace ichess::test {

QPoint sq(const char* name) {
    QPoint p;
    EXPECT_TRUE(KXIC_PGNMOV::trs_PgnCodToZk(QString::fromLatin1(name, 2), p)) << name;
    return p;
}

qint32 play(TKXICBoard& board, std::initializer_list<const char*> moves) {
    qint32 result = -1;
    for (const char* mv : moves) {
        const QString text = QString::fromLatin1(mv);
        const QPoint from = sq(mv);
        // sq() reads just two characters, so a promotion letter after them does no harm.
        const QPoint to = sq(mv + 2);
        KXIC_Stone eaten;
        // The colour has to be read before go_Stone(), which empties the square; a promotion needs
        // it afterwards.
        const qint32 col = board.stoneAt(from).c_col;
        result = board.go_Stone(from, to, eaten);
        EXPECT_GT(result, 0) << "illegal " << mv;
        if (text.size() == 5) {
            const qint32 kind = KXIC_PGNMOV::trs_StType_PgnToZk(text.mid(4).toUpper());
            EXPECT_TRUE(board.do_PawnChange(to, KXIC_Stone{kind, to, col}));
        }
    }
    return result;
}

QList<KXIC_Stone> stonesFromPlacement(const QString& placement) {
    QList<KXIC_Stone> out;
    const QStringList ranks = placement.split(u'/');
    static const QString letters = QStringLiteral("kqbnrp");
    for (int y = 0; y < ranks.size(); ++y) {
        int x = 0;
        for (const QChar c : ranks[y]) {
            if (c.isDigit()) {
                x += c.digitValue();
                continue;
            }
            // The piece code is the letter's place in the list plus one: 'N' is at index 3 and
            // gives 4. Case gives the colour.
            out.append(KXIC_Stone{qint32(letters.indexOf(c.toLower()) + 1), QPoint(x, y),
                                  c.isUpper() ? KXIC_COL_WHITE : KXIC_COL_BLACK});
            ++x;
        }
    }
    return out;
}

QList<QPair<QPoint, QPoint>> legalMoves(TKXICBoard& board, qint32 col) {
    QList<QPair<QPoint, QPoint>> out;
    for (const QPoint& from : board.get_OneColAllStone(col).value_or(QList<QPoint>())) {
        for (const QPoint& to : board.CanMove_Stone(from).value_or(QList<QPoint>())) out.append({from, to});
    }
    return out;
}

QStringList sanTexts(const TKXICBoard& board) {
    QStringList out;
    for (const KXIC_PGNMOV& m : board.playHistory().stone_movs_pgn) out << m.pgn_dsc;
    return out;
}

}  // namespace ichess::test
