#pragma once

#include "CKXPDHistory.h"

#include "client/draughts/core/CKXPDLogicDef.h"

#include <array>
#include <deque>
#include <optional>

namespace draughts {

// The international draughts position on the 10x10 board: the side to move,
// its legal moves under compulsory and maximal capture, playing and taking
// back moves, and the history the draw rules read.
class TKXPDBoard {
public:
    TKXPDBoard();
    TKXPDBoard(const TKXPDBoard&) = delete;
    TKXPDBoard& operator=(const TKXPDBoard&) = delete;

    // Set-up and clearing.
    void clear_BDPsData();
    void clear_Board();
    void ini_StoneToBoard();
    void ini_StoneToBoard(const PdStoneList& stnlist, bool iswtfst);
    bool is_BdEmpty() const;
    PdStoneList get_NowBoardStones() const;

    // Move generation.
    void parse_StMov(qint32 stcol);
    void parse_StMov(const QPoint& stpt);
    qint32 canMv_Stone(const TPDStone* stobj) const;
    void set_StnCanMv(const TPDStone* stn);
    void parse_OCMvSts();

    // Questions for the views.
    bool can_SelStone(const QPoint& pt) const;
    bool can_StMovToDst(const QPoint& srcpt, const QPoint& dstpt) const;
    const TPDStone* getStone_OnlyCMv() const;
    QPoint getStone_OnlyDst() const;
    bool is_InCanMvStList(const TPDStone* stn) const;
    bool is_InCanMvStList(const QPoint& pt) const;
    bool is_HasNoRoad() const { return now_stmvlst.isEmpty() && now_eatmvlst.isEmpty(); }
    bool is_NowStNoRoad() const { return is_HasNoRoad(); }
    bool is_StAllKilled(qint32 stcol) const;
    std::optional<TPDMvPsMk> get_MvDscWithPdn(const TPDPdnDsc* pdnobj);

    // Every legal move of the side to move, each with its end cell set: one
    // entry per plain move, per capture path and per end cell a king may
    // choose. Generates the moves first when they are not current.
    QList<TPDMvPsMk> legalMoves();

    // Playing and taking back: 0 refused, 1 plain move, 2 capture.
    qint32 doMvStn_NoEat(const QPoint& srcpt, const QPoint& dstpt, bool ndparsnext);
    qint32 doMvStn_Dt(const QPoint& srcpt, const QPoint& dstpt, bool ndparsnext);
    qint32 doMvStn_Dt(const TPDMvPsMk* mvobj, const QPoint& dstpt, bool ndparsnext);
    qint32 doMvStn_Dt(const TPDPdnDsc* pdnobj, bool ndparsnext);
    std::optional<TPdMvMkClrIf> doMvStn_BackOne();

    // Board status.
    static qint32 get_IsBdSts_InSts(const QList<const TPDStone*>* stlist);
    qint32 get_NowBdSts() const;
    void doSet_StnToList();

    // Read access.
    const TPDStone& stoneAt(const QPoint& pt) const { return the_board[index(pt)]; }
    const TPDStone& stoneAt(qint32 x, qint32 y) const { return the_board[x * PD_BOARD_SIZE + y]; }
    const TKXPDHistory& history() const { return play_history; }
    qint32 nowCol() const { return now_col; }
    qint32 boardStatus() const { return nowboard_sts; }
    const QList<const TPDStone*>& movableStones() const { return now_stmvlst; }
    const QList<TPDMvPsMk>& capturePaths() const { return now_eatmvlst; }
    const QList<QPoint>& plainMoveCells() const { return now_stcmvallpts; }
    const QList<const TPDStone*>& whiteStones() const { return nowstlist_wt; }
    const QList<const TPDStone*>& blackStones() const { return nowstlist_bk; }

private:
    using PathList = std::deque<TPDMvPsMk>;

    static qsizetype index(const QPoint& pt) { return pt.x() * PD_BOARD_SIZE + pt.y(); }
    TPDStone& cell(const QPoint& pt) { return the_board[index(pt)]; }
    bool isFree(const QPoint& pt) const { return is_PdPtValid(pt) && !stoneAt(pt).is_RealStone(); }
    bool isOpponent(const QPoint& pt, qint32 colour) const;
    void placeStone(const QPoint& pt, qint32 kind, qint32 colour);

    qint32 canMvDrtPt_BN(const TPDStone& stone, const QPoint& dir) const;
    qint32 canMvDrtPt_KG(const TPDStone& stone, const QPoint& dir) const;
    void psEtMvAll_BN(const QPoint& c, qint32 colour, TPDMvPsMk& path, PathList& branches) const;
    void psEtMvAll_KG(const QPoint& c, qint32 colour, TPDMvPsMk& path, PathList& branches) const;
    void psEtMvAll_KG_ODrt(const QPoint& land, const QPoint& dir, qint32 colour, TPDMvPsMk& path,
                           PathList& branches) const;
    bool canMvDrtPt_KG_ODrt(const QPoint& land, const QPoint& dir, qint32 colour, TPDMvPsMk& path,
                            QList<QPoint>& walked) const;
    void searchCaptures(const QPoint& c, PathList& roots, PathList& branches);
    void parse_MaxRoad(const PathList& rlst1, const PathList& rlst2);
    QList<QPoint> set_StnCanMv_BN(const TPDStone& stn) const;
    QList<QPoint> set_StnCanMv_KG(const TPDStone& stn) const;
    QList<QPoint> plainCellsOf(const TPDStone& stn) const;
    qint32 currentStatus() const;
    // A side's value for the status: its piece count when it has one to three
    // pieces with a king among them, else 0; the status follows from both.
    static qint32 sideValue(qint32 pieces, bool hasKing);
    static qint32 statusOf(qint32 white, qint32 black);
    void collectSides(QList<const TPDStone*>& white, QList<const TPDStone*>& black) const;

    bool ensureMovesOf(qint32 colour);
    bool is_NowMvSrcPt(const QPoint& pt) const;
    const TPDMvPsMk* get_EatRoadToDst(const QPoint& srcpt, const QPoint& dstpt) const;
    bool hasOtherCaptureTo(const TPDMvPsMk& path, const QPoint& dstpt) const;
    void crownIfDue(const QPoint& end, TPDMvPsMk& move);
    void finishMove(TPdMvMkClrIf entry, const QPoint& end, bool ndparsnext);

    std::array<TPDStone, PD_BOARD_SIZE * PD_BOARD_SIZE> the_board;
    TKXPDHistory play_history;
    qint32 now_col = -1;
    QList<const TPDStone*> now_stmvlst;
    QList<TPDMvPsMk> now_eatmvlst;
    QList<QPoint> now_stcmvallpts;
    QList<const TPDStone*> nowstlist_wt;
    QList<const TPDStone*> nowstlist_bk;
    qint32 nowboard_sts = PD_BDSTS_NORMAL;
    // The colour whose moves the lists hold; 0 when they are not current.
    qint32 generated_col = 0;
};

}  // namespace draughts
