#pragma once

// Draws one international chess board inside a panel: background, squares,
// frame and coordinates, pieces (flat, upright or the small board), target
// marks, captured pieces in the margins, last-move and pointer marks, letter
// marks, and the sliding move animation with its sound. It decides nothing
// about the game: the view manager says what to draw from which model.

#include "CKXICBoardServices.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <array>
#include <map>
#include <memory>

#include "client/controls/BoardPictureLayer.h"
#include "client/ichess/core/CKXICLogicDef.h"

class QTimer;
class TKXGoResourceMIX;

namespace ichess {

class TKXICBoard;

class TKXICPaintCtrl {
public:
    // The pieces of a position by board index (x * 8 + y).
    using Position = std::array<KXIC_Stone, 64>;
    static Position positionOf(const TKXICBoard& board);

    // Mark kinds of the status layer.
    static constexpr int kMarkLastSrc = 1;
    static constexpr int kMarkLastDst = 2;
    static constexpr int kMarkPointer = 3;
    // Sound kinds of a shown move.
    static constexpr int kSoundNone = -1;
    static constexpr int kSoundMove = 1;
    static constexpr int kSoundEat = 2;
    static constexpr int kSoundCheck = 3;

    TKXICPaintCtrl(QWidget* parent, bool smallBoard, const TKXGoResourceMIX& resmix,
                   const TKXICBoardServices& services);
    ~TKXICPaintCtrl();
    TKXICPaintCtrl(const TKXICPaintCtrl&) = delete;
    TKXICPaintCtrl& operator=(const TKXICPaintCtrl&) = delete;

    // Layout and background.
    void ini_DrawBoard(bool iswtdown);
    void set_BoardCtrlSize();
    void Draw_BakImage(bool iswtdown);
    void Draw_RepaintAll(const TKXICBoard* board, bool iswtdown);

    // Pieces of model squares.
    void Draw_Stone(int x, int y, bool iswtdown, const TKXICBoard* board);
    void clrDraw_Stone(int x, int y, bool iswtdown, const TKXICBoard* board);

    // A move (model squares), the piece now on its target, the piece it
    // captured (kind 0 when none) and the target marks to remove.
    void Draw_StoneMove(const KXIC_MOVPOS& mv, const KXIC_Stone& icst, const KXIC_Stone& deadst,
                        const QList<QPoint>& marks, bool iswtdown, const TKXICBoard& board, int sound);
    void to_StopMoveStone();
    // One tick of the move animation.
    void ctl_tmTimer();
    bool is_Animating() const;

    // Target marks of model squares: the first is the selected square.
    void Draw_MoveMarks(const QList<QPoint>& marks, const TKXICBoard& board, bool iswtdown);
    void clrDraw_MoveMarks(const QList<QPoint>& marks, const TKXICBoard& board, bool iswtdown);

    // Status and letter marks of screen squares.
    void Draw_MouseMark(int sx, int sy, int kind);
    void clrDraw_StsMarkLayer();
    void Draw_ChrMark(int sx, int sy, const QString& text);
    void clrDraw_ChrNumMarks();
    static int chrMarkFontSize(int unit);

    // Coordinates.
    void Draw_BoardCod();
    void clnDraw_BoardCod();

    // Captured pieces in the margins.
    void Draw_NMDeadInBoard(const QList<KXIC_Stone>& list, bool iswtdown);
    void Draw_NMDeadInBoard(const KXIC_Stone& st, int idx, bool iswtdown);
    void Draw_NMDeadInBoard(const QList<KXIC_Stone>& bklist, const QList<KXIC_Stone>& wtlist, bool iswtdown);
    void Draw_ClrNMDeadInBoard(int col, int idx, bool iswtdown);
    // The 28 x 28 cell of a captured piece in the board image.
    QRect deadCellRect(int col, int idx, bool iswtdown) const;

    void clrDraw_BoardLayer();
    void clrDraw_MoveStoneImg();

    void set_IsWhiteDown(bool value) { white_IsDown = value; }
    bool Is_WhiteDown() const { return white_IsDown; }
    void set_IsDrawBoardCod(bool value) { is_DrawBoardCod = value; }
    bool get_IsDrawBoardCod() const { return is_DrawBoardCod; }
    void set_StoneSoundAffect(bool value) { is_SdPlay = value; }
    void set_Visible(bool value);

    // Geometry: square side, the board image's bounds in the panel, the
    // squares' top-left inside the board image.
    int ST_UnitSz = 0;
    QRect boardRect() const;
    QPoint squaresOrigin() const;
    bool is_SmallBoard() const { return Is_SmallBoard; }
    bool is_Upright() const;

    // The layers, bottom to top, and the timer.
    BoardPictureLayer& ctl_board() const { return *ctl_board_; }
    BoardPictureLayer& ctl_chrmarks() const { return *ctl_chrmarks_; }
    BoardPictureLayer& ctl_StMKLayer() const { return *ctl_StMKLayer_; }
    BoardPictureLayer& ctl_stMoveImg() const { return *ctl_stMoveImg_; }
    QTimer& ctl_tm() const { return *ctl_tm_; }
    const QImage& background() const { return img_bgbmp; }
    int animationTicksLeft() const { return mvstep_ct; }
    QPoint animationStep() const { return QPoint(mvstep_x, mvstep_y); }

private:
    bool animates() const;
    int margin() const;
    QRect cellRect(int sx, int sy) const;
    QRect pieceRect(int sx, int sy, const QImage& img) const;
    const QImage* pieceImage(const KXIC_Stone& st) const;
    const QImage* shadowImage() const;
    void scalePieces();
    void repaintCell(int sx, int sy, const Position& pos, bool drawSelf);
    void paintPiece(QPainter& painter, int sx, int sy, const KXIC_Stone& st) const;
    void drawLastMoveMarks(const QPoint& src, const QPoint& dst);
    void playSound(int kind);
    QPoint screenOf(const QPoint& model, bool iswtdown) const;
    QPoint moveImgPos(const QPoint& screen) const;
    void paintDead(const KXIC_Stone& st, int idx, bool iswtdown);
    void clearMarksOn(const QList<QPoint>& marks, const Position& pos, bool iswtdown);

    QWidget* ctl_parent;
    const TKXGoResourceMIX& cc_resmix;
    TKXICBoardServices services_;
    QImage img_bgbmp;
    int mvstep_x = 0;
    int mvstep_y = 0;
    int mvstep_ct = 0;
    KXIC_MOVPOS mv_movs;
    KXIC_Stone mv_icst;
    int mv_sound = kSoundNone;
    Position mv_srcbd{};
    bool mv_iswtdown = true;
    KXIC_Stone mv_deadstoen;
    OwnedChildWidget<BoardPictureLayer> ctl_board_;
    OwnedChildWidget<BoardPictureLayer> ctl_chrmarks_;
    OwnedChildWidget<BoardPictureLayer> ctl_StMKLayer_;
    OwnedChildWidget<BoardPictureLayer> ctl_stMoveImg_;
    std::unique_ptr<QTimer> ctl_tm_;
    const bool Is_SmallBoard;
    bool is_DrawBoardCod = false;
    bool white_IsDown = true;
    bool is_SdPlay = true;
    bool sdmvav_temp = true;    // animation allowed while shown
    std::map<int, int> marks_;  // screen index -> 0 selected square, 1 target
    std::array<QImage, 12> scaled_;
    QImage scaledShadow_;
    int scaledFor_ = -1;
};

}  // namespace ichess
