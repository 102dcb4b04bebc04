#pragma once

// The Chinese chess board model: move rules, check, facing generals, the
// opponent-mobility test, take-back, set-up placing and the draw and loss
// rules judged from the move history.

#include "client/cchess/core/CKXCCLogicDef.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <span>
#include <vector>

namespace platform {
class LanguageTexts;
}

namespace cchess {

class TKXCCBoard {
public:
    // Most squares one piece can reach in one move (a chariot: 8 + 9).
    static constexpr int kMaxDestinations = 17;
    using Destinations = std::array<QPoint, kMaxDestinations>;
    using PieceSquares = std::array<QPoint, KXCC_SQUARES>;

    explicit TKXCCBoard(const platform::LanguageTexts& texts);

    // Set-up counters of the editing boards; cleared by clear_Board only.
    qint32 AddStCt_Rd_Shi = 0, AddStCt_Rd_Xiang = 0, AddStCt_Rd_Ma = 0, AddStCt_Rd_Che = 0, AddStCt_Rd_Pao = 0,
           AddStCt_Rd_Bing = 0;
    qint32 AddStCt_Bk_Shi = 0, AddStCt_Bk_Xiang = 0, AddStCt_Bk_Ma = 0, AddStCt_Bk_Che = 0, AddStCt_Bk_Pao = 0,
           AddStCt_Bk_Bing = 0;

    // Positions.
    void clear_Board();
    void ini_StoneToBoard();
    // Places every real piece (kind 1..7, colour red or black) whose c_pos is
    // on the board; nothing else is checked.
    void ini_BoardByAddStones(std::span<const CXCCStone> stones);
    // Copies of the pieces on the board with their squares, x outer, y inner.
    QList<CXCCStone> get_NowBoardStones() const;
    // Squares of every piece of the colour, in the same order.
    void get_OneColAllStone(qint32 colour, QList<QPoint>* list) const;

    // Set-up mode.
    bool add_OneStoneInBD(const CXCCStone& piece, QPoint square);
    CXCCStone del_LastAddOneStone();
    qint32 is_ValidAddStones() const;

    // Playing.
    qint32 go_Stone(QPoint scpos, QPoint dstpos);
    // Each output is optional; lstmv is set only when a move remains.
    bool go_OneBackSt(QPoint* dstpos, QPoint* srspos, CXCCStone* dstst, CXCCStone* srcst, CXCCMovPs* lstmv);
    bool is_MianJiang() const;
    bool is_WillLose(qint32 colour) const;
    static bool is_PtEqual(QPoint a, QPoint b);
    static bool is_MvEqual(const CXCCMovPs* a, const CXCCMovPs* b);

    // Legal destinations of the piece on the square, in candidate order.
    QList<QPoint> get_StoneMoves(QPoint square);
    // The movement test without playing; -1 for a general or no piece.
    qint32 get_StepResult(QPoint from, QPoint to) const;

    // Allocation-free forms of the two lists above: they fill out and give
    // how many entries they wrote.
    int legalDestinations(QPoint square, Destinations& out);
    int pieceSquares(qint32 colour, PieceSquares& out) const;

    // Draw and loss rules of the last recorded move: the verdict code, its
    // prompt and verdict texts.
    qint32 get_MvRuleInfo(QString* prompt, QString* verdict) const;
    qint32 get_AllRoundRuleInfo(QString* prompt, QString* verdict) const;
    // The same judgement over any move list, given the number of moves right
    // after the last check or capture.
    static qint32 judgeMoves(std::span<const CXCCMovPs> moves, qint32 lastChkOrEt, const platform::LanguageTexts& texts,
                             QString* prompt, QString* verdict);

    using MoveRefs = std::span<const CXCCMovPs* const>;
    static bool is_Loop_3(MoveRefs list);
    static bool is_Loop_4(MoveRefs list, bool skip);
    static bool is_Loop_5(MoveRefs list, bool skip);
    static bool is_SingleStepChk_3(MoveRefs list);
    static bool is_SingleStepChk_4(MoveRefs list, bool skip);
    static bool is_SingleStepChk_5(MoveRefs list, bool skip);
    static bool is_AttackSmStone(const CXCCMovPs* a, const CXCCMovPs* b);
    static bool is_AttackSmStone_3(MoveRefs list);
    static bool is_AttackSmStone_4(MoveRefs list, bool skip);
    static bool is_AttackSmStone_5(MoveRefs list, bool skip);
    static bool is_LoopThird(MoveRefs a, MoveRefs b);
    static bool is_Loop_4(MoveRefs a, MoveRefs b, bool skip);
    static bool is_Loop_5(MoveRefs a, MoveRefs b, bool skip);
    static bool is_SingleStepChk_3(MoveRefs a, MoveRefs b);
    bool is_LoopThird(QPoint from, QPoint to) const;
    bool is_SingleStepChk(QPoint from, QPoint to) const;

    // Read access to the state.
    const CXCCStone& stoneAt(QPoint square) const;  // an empty piece off the board
    const TKXCCHistory& history() const { return play_history; }
    const QList<CXCCStone>& addStones() const { return add_stones; }
    QPoint jiangPos(qint32 colour) const;
    bool haveKing(qint32 colour) const;
    bool isSysJdgAllRd() const { return Be_SysJdg_AllRd; }
    qint32 lastChkOrEt() const { return LastStp_ChkOrEt; }

private:
    std::array<CXCCStone, KXCC_SQUARES> the_borad;
    QList<CXCCStone> add_stones;
    TKXCCHistory play_history;
    QPoint BKJIANG_POS{-1, -1};
    QPoint REDJIANG_POS{-1, -1};
    bool Have_King_R = false;
    bool Have_King_B = false;
    bool Be_SysJdg_AllRd = false;
    qint32 LastStp_ChkOrEt = 0;
    // LastStp_ChkOrEt before each recorded move, so a take-back restores it.
    std::vector<qint32> chkOrEtBefore_;
    const platform::LanguageTexts& texts_;

    static int index(QPoint p) { return p.x() * KXCC_BOARD_H + p.y(); }
    CXCCStone& at(QPoint p) { return the_borad[static_cast<size_t>(index(p))]; }
    const CXCCStone& at(QPoint p) const { return the_borad[static_cast<size_t>(index(p))]; }
    bool hasPiece(QPoint p) const { return at(p).hasPiece(); }
    QPoint& jiangPosRef(qint32 colour) { return colour == KXCC_COL_RD ? REDJIANG_POS : BKJIANG_POS; }

    // Movement tests of each kind: 1, 2, 4 or -1, without playing.
    qint32 go_BingStep(QPoint from, QPoint to) const;
    qint32 go_CheStep(QPoint from, QPoint to) const;
    qint32 go_MaStep(QPoint from, QPoint to) const;
    qint32 go_PaoStep(QPoint from, QPoint to) const;
    qint32 go_JiangStep(QPoint from, QPoint to) const;
    qint32 go_ShiStep(QPoint from, QPoint to) const;
    qint32 go_XiangStep(QPoint from, QPoint to) const;
    qint32 stepTest(qint32 kind, QPoint from, QPoint to) const;
    qint32 landingResult(QPoint to, bool mayTakeJiang) const;
    int piecesBetween(QPoint from, QPoint to) const;

    // Plays a move on the squares only (no history) and puts it back.
    void placeMove(QPoint from, QPoint to, const CXCCStone& moving);
    void restoreMove(QPoint from, QPoint to, const CXCCStone& moving, const CXCCStone& former);
    bool leavesOwnJiangSafe(QPoint from, QPoint to);

    // Legal destinations of the piece on from, handed one by one to visit,
    // which returns false to stop.
    template <typename Visit>
    void forEachLegalDestination(QPoint from, Visit&& visit);
    bool hasLegalMove(qint32 colour);
    CCStoneIdList get_AttackedIds(QPoint movedTo, qint32 opponent) const;
    void recordMove(const CXCCMovPs& move, const CXCCStone& former);

    bool is_JiangAttackedBy(QPoint jiang, qint32 attackerColour) const;
    bool can_AddJiang(qint32 colour, QPoint square) const;
    static bool can_AddShi(qint32 colour, QPoint square);
    static bool can_AddXiang(qint32 colour, QPoint square);
    bool can_AddBing(qint32 colour, QPoint square) const;
};

}  // namespace cchess
