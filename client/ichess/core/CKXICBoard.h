#pragma once

// The position of one international chess board and the rules that move its
// pieces: legality, captures, en passant, castling, promotion, check, move
// texts (SAN), set-up positions with their FEN fields, take-backs and the
// automatic draw verdicts.

#include "client/ichess/core/CKXICLogicDef.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace platform {
class LanguageTexts;
}

namespace ichess {

// The moves of a board in three parallel lists: the move, the captured piece
// (or the former content of the target square) and the move's PGN text.
class TKXICHistory {
public:
    QList<KXIC_MOVPOS> stone_movs;
    QList<KXIC_Stone> dead_rec;
    QList<KXIC_PGNMOV> stone_movs_pgn;

    void clear_allcont();
    qsizetype count() const { return stone_movs.size(); }
};

class TKXICBoard {
public:
    // Tracking slots of the pieces whose moves matter for castling.
    enum Slot { WhiteRookA = 0, WhiteKing = 1, WhiteRookH = 2, BlackRookA = 3, BlackKing = 4, BlackRookH = 5 };

    explicit TKXICBoard(const platform::LanguageTexts* texts = nullptr);

    // Set-up.
    void clear_Board();
    void ini_StoneToBoard();
    // Builds a position from set-up pieces. Refuses (false, empty board) a
    // list with a piece off the board, a kind or colour out of range, two
    // pieces on one square, a pawn on the first or last rank, or not exactly
    // one king of each colour. An empty list gives an empty board and true.
    bool ini_BoardByAddStones(const QList<KXIC_Stone>& stlist);
    bool add_OneStoneInBD(const KXIC_Stone& st, const QPoint& pos);
    KXIC_Stone del_LastAddOneStone();
    bool can_AddKing(bool iswhite) const;
    qint32 is_ValidAddStones() const;
    static bool is_CorctPos(qint32 x, qint32 y) { return isOnBoard(QPoint(x, y)); }
    void copy_OneBoard(const TKXICBoard& oribd);

    // Queries.
    KXIC_Stone stoneAt(const QPoint& pos) const;
    QList<KXIC_Stone> get_NowBoardStones() const;
    QList<KXIC_Stone> get_NowBoardStones_NoKing(qint32 stcol) const;
    std::optional<QList<QPoint>> get_OneColAllStone(qint32 stcol) const;
    QList<TKXICStone> get_SameStone(qint32 sttype, qint32 stcol, const QPoint& dspt) const;
    QString get_StoneColStr_Pgn(const QPoint& scpont, bool& iswfst) const;
    // The FEN piece-placement field of the position now on the board.
    QString currentFenPlacement() const;

    // Moves.
    qint32 go_Stone(const QPoint& scpos, const QPoint& dstpos, KXIC_Stone& eatpos);
    qint32 go_VirtualStone(const QPoint& scpos, const QPoint& dstpos) const;
    std::optional<QList<QPoint>> CanMove_Stone(const QPoint& scpos);
    bool is_WillLose(qint32 jgcol) const;
    bool is_BiHe(qint32 stcol);
    bool is_Violation(const QPoint& scpos, const QPoint& dstpos) const;
    bool go_OneBackSt(QPoint& dstpos, QPoint& srspos, KXIC_Stone& dstst, KXIC_Stone& srcst, KXIC_MOVPOS& lstmv,
                      KXIC_Stone& dscche, KXIC_Stone& srcche);
    // Completes a promotion; refuses a square off the board or a kind other
    // than queen, rook, bishop or knight of colour 1 or 2.
    bool do_PawnChange(const QPoint& dstpos, const KXIC_Stone& chgstone);

    // Move texts.
    void do_PawnChange_Chk(qint32 mvrtmk);
    void do_PgnLastMove_Rst(qint32 srccol, bool isbihe, bool ishe);
    void do_PgnLast_MkResultStr(qint32 rstval);

    // Rule verdicts.
    void doSRule_GMv();
    bool doSRule_SBoard();

    // Leaf positions reached by legal moves to depth plies with sideToMove to move.
    quint64 perft(int depth, qint32 sideToMove);
    // Castling rights and en-passant target of a position read from FEN:
    // castling is "-" or letters of "KQkq" whose king and rook stand on their
    // start squares; enPassant is the target square or (-1, -1).
    bool setFenState(const QString& castling, const QPoint& enPassant);

    // Moves make no SAN while set (a record's texts are already built).
    bool Is_BeTrsPgnQP = false;

    const TKXICHistory& playHistory() const { return play_history; }
    const QList<KXIC_Stone>& addStones() const { return add_stones; }
    QPoint kingPos(qint32 col) const { return col == KXIC_COL_WHITE ? WHITEJIANG_POS : BKJIANG_POS; }
    bool hasKing(qint32 col) const { return col == KXIC_COL_WHITE ? Have_King_W : Have_King_B; }
    QPoint slotPos(Slot slot) const { return Lst_Pst[slot]; }
    qint32 slotMoveCount(Slot slot) const { return Lst_MvCt[slot]; }
    const KXIC_MOVPOS& castleRookMove() const { return KCMOV_Che; }
    const KXIC_MOVPOS& castleKingMove() const { return KCMOV_Jiang; }
    const QString& fenPlacement() const { return PgnStr_Fen; }
    const QString& fenCastling() const { return PgnStr_Fen_KCMV; }
    const QString& ruleNote() const { return SRule_Nt; }
    qint32 ruleMark() const { return SRule_Mk; }
    qint32 lastResetCount() const { return SRule_LstDd; }

private:
    enum MoveFlag : quint8 { Capture = 1, EnPassant = 2, Castle = 4, DoubleStep = 8, Promotion = 16 };
    struct Move {
        qint8 from = 0;
        qint8 to = 0;
        quint8 flags = 0;
    };
    struct MoveList {
        std::array<Move, 256> moves;
        int size = 0;
        void add(int from, int to, quint8 flags) { moves[size++] = Move{qint8(from), qint8(to), flags}; }
    };
    struct Undo {
        Move move;
        qint32 movedKind = 0;
        qint32 movedCol = 0;
        qint32 capIndex = 0;
        qint32 capKind = 0;
        qint32 capCol = 0;
        qint32 prevEp = -1;
        std::array<QPoint, 6> pst;
        std::array<qint32, 6> cnt{};
        QPoint whiteKing, blackKing;
        bool haveWhite = false;
        bool haveBlack = false;
    };
    // What a played move needs for its take-back and the repetition verdict.
    struct PlayedMove {
        Undo undo;
        qint32 prevLastReset = 0;
    };
    struct PositionKey {
        std::array<qint8, 64> cells{};
        qint8 side = 0;
        qint8 castling = 0;
        qint8 enPassant = -1;
        friend bool operator==(const PositionKey&, const PositionKey&) = default;
    };

    static int index(int x, int y) { return x * 8 + y; }
    bool isEmpty(int x, int y) const;
    qint32 kindAt(int idx) const { return the_borad[idx].c_type; }
    qint32 colAt(int idx) const { return the_borad[idx].c_col; }
    void setCell(int idx, qint32 kind, qint32 col);
    void setKing(qint32 col, const QPoint& pos);
    bool isAttacked(int x, int y, qint32 byCol) const;
    bool isCheckOn(qint32 col) const;

    // Geometry of one move of the piece's kind, not playing and without the
    // own-king test: -1, 1, 2, 4 or 8, and the move flags.
    qint32 go_Pawn(const QPoint& s, const QPoint& d, quint8& flags) const;
    qint32 go_Rook(const QPoint& s, const QPoint& d) const;
    qint32 go_Knight(const QPoint& s, const QPoint& d) const;
    qint32 go_Bishop(const QPoint& s, const QPoint& d) const;
    qint32 go_Queen(const QPoint& s, const QPoint& d) const;
    qint32 go_King(const QPoint& s, const QPoint& d, quint8& flags) const;
    bool can_KingCastle(qint32 col, int targetX) const;
    qint32 virtualMove(const QPoint& s, const QPoint& d, quint8& flags) const;
    bool lineClear(const QPoint& s, const QPoint& d) const;

    void generatePiece(int from, MoveList& list) const;
    void generateSide(qint32 col, MoveList& list) const;
    void makeMove(const Move& m, qint32 promoteKind, Undo& u);
    void unmakeMove(const Undo& u);
    bool leavesKingSafe(const Move& m, qint32 col);
    quint64 perftRecurse(int depth, qint32 side);

    QString sanBase(const Move& m);
    QString disambiguation(const Move& m);
    void appendToLastText(const QString& suffix);
    PositionKey positionKey(qint32 sideToMove);
    qint32 castlingBits() const;
    bool canCastleInPrinciple(qint32 col, bool kingSide) const;
    void writeFenFields();
    bool isMated(qint32 col);

    const platform::LanguageTexts* texts_ = nullptr;

    std::array<QPoint, 6> Lst_Pst;
    std::array<qint32, 6> Lst_MvCt{};
    std::array<KXIC_Stone, 64> the_borad;
    TKXICHistory play_history;
    QList<KXIC_Stone> add_stones;
    QPoint BKJIANG_POS{-1, -1};
    QPoint WHITEJIANG_POS{-1, -1};
    KXIC_MOVPOS KCMOV_Che;
    KXIC_MOVPOS KCMOV_Jiang;
    bool Have_King_W = false;
    bool Have_King_B = false;
    QString PgnStr_Fen;
    QString PgnStr_Fen_KCMV;
    QString SRule_Nt;
    qint32 SRule_Mk = 0;
    qint32 SRule_LstDd = 0;

    qint32 epIndex_ = -1;                    // square a pawn may take en passant on, -1 when none
    std::vector<PlayedMove> played_;         // parallel to the history
    std::vector<PositionKey> positionKeys_;  // before the first move, then after each move
};

}  // namespace ichess
