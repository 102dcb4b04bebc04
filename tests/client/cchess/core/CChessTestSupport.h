#pragma once

#include "client/cchess/core/CChessPerft.h"
#include "client/cchess/core/CKXCCBoard.h"

#include <gtest/gtest.h>

namespace cchess::test {

inline const char* const kStartFen = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";

// Sets the board from a FEN text, failing the test when it is refused.
inline void setFen(TKXCCBoard& board, const char* fen) {
    QString error;
    ASSERT_TRUE(setBoardFromFen(board, QString::fromLatin1(fen), nullptr, &error)) << error.toStdString();
}

}  // namespace cchess::test
