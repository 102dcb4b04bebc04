#pragma once

// The painter of one Chinese chess board inside a parent control: the empty
// board (texture, grid, river, decorations, coordinates), the pieces with
// soft shadows, and two transparent overlays, one for square marks (last
// move, selection, hover) and one for letter marks. It works in screen
// squares (x 0..8 from the left, y 0..9 from the top) and knows nothing of
// moves; the board view manager mirrors squares when black is at the bottom.

#include "client/cchess/core/CKXCCLogicDef.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>

class TKXGoResourceMIX;

namespace cchess {

class TKXCCBoard;
class TKXCCBoardLayer;

class TKXCCPaintCtrl {
public:
    static constexpr int kMarginPlain = 8;
    static constexpr int kMarginCoords = 20;
    static constexpr int kMarginSmall = 2;
    static constexpr int kPitchPlain = 3;
    static constexpr int kPitchSmall = 1;
    static constexpr int kRightReserve = 20;

    TKXCCPaintCtrl(QWidget* parent, const TKXGoResourceMIX& resmix, bool smallBoard = false);
    ~TKXCCPaintCtrl();
    TKXCCPaintCtrl(const TKXCCPaintCtrl&) = delete;
    TKXCCPaintCtrl& operator=(const TKXCCPaintCtrl&) = delete;

    // Layout and the empty board.
    void set_BoardCtrlSize();
    void Draw_BakImage();
    void to_ResizeBdSize();
    void todraw_boardcod();
    bool is_drawcod() const { return !Is_SmallBoard && board_preSize == kMarginCoords; }
    void set_IsRedDown(bool value) { red_IsDown = value; }
    bool Is_RedDown() const { return red_IsDown; }
    void set_Visible(bool value);
    // The fonts of the coordinate labels (the main window's big and extra
    // big fonts); bold is added when drawing.
    void set_CodFonts(const QFont& big, const QFont& xbig);

    // Pieces and shadows on screen squares.
    bool can_ShaDow(int x, int y, const CXCCStone& piece) const;
    bool can_ShaDow(int x, int y) const;
    void Draw_Stone(int x, int y, const CXCCStone& piece);
    void Dw_ClnStone(int x, int y);
    void Dw_ClnShaDow(int x, int y);
    void to_RepaintAllShaDow(const TKXCCBoard& board, bool redDown);
    void to_RepaintAllStone(const TKXCCBoard& board, bool redDown);

    // Square marks and letter marks.
    void Draw_Mark(int x, int y, bool lastMove);
    void Dw_ClnMark(int x, int y);
    void clrDraw_MarkLayer();
    void Draw_ChrMark(int x, int y, const QString& text);
    void clrDraw_ChrNumMarks();

    // Geometry of the current layout.
    int get_BoardPreSize() const { return board_preSize; }
    int get_StonePitch() const { return stone_pitch; }
    int get_UnitSize() const { return ST_UnitSz; }
    int get_Shadow() const { return shadowDistance(); }
    bool is_SmallBoard() const { return Is_SmallBoard; }
    // The board image's bounds within the parent.
    QRect board_Bounds() const;
    // The cell of a screen square within the board image.
    QRect cell_Rect(int x, int y) const;
    static bool is_OnBoard(int x, int y) { return x >= 0 && x < KXCC_BOARD_W && y >= 0 && y < KXCC_BOARD_H; }

    // The three layers, bottom to top; the mark layer takes the mouse.
    QWidget& ctl_board() const;
    QWidget& ctl_chrmarks() const;
    QWidget& ctl_marks() const;
    const QImage& board_Picture() const;
    const QImage& chrmarks_Picture() const;
    const QImage& marks_Picture() const;
    const QImage& empty_Picture() const { return img_bgbmp; }

private:
    int shadowDistance() const;
    QRect shadow_Rect(int x, int y, int extra) const;
    QRect piece_Rect(int x, int y) const;
    void restore(const QRect& rect);
    void paint_Background(QPainter& painter) const;
    void paint_Emboss(QPainter& painter) const;
    void paint_Grid(QPainter& painter) const;
    void paint_GridLines(QPainter& painter, int dx) const;
    void paint_Frame(QPainter& painter) const;
    void paint_PositionMarks(QPainter& painter) const;
    void paint_Bevel(QPainter& painter) const;
    void paint_River(QPainter& painter) const;
    void draw_boardcod(QPainter& painter) const;
    const QImage* pieceImage(const CXCCStone& piece);
    QPointF cross(int x, int y) const;

    QWidget* ctl_parent;
    const TKXGoResourceMIX& cc_resmix;
    QImage img_bgbmp;
    bool red_IsDown = true;
    QPointer<TKXCCBoardLayer> layer_board;
    QPointer<TKXCCBoardLayer> layer_chrmarks;
    QPointer<TKXCCBoardLayer> layer_marks;
    int board_preSize;
    int stone_pitch;
    int ST_UnitSz = 1;
    const bool Is_SmallBoard;
    QFont cod_big;
    QFont cod_xbig;
    // The 14 piece pictures at the current size, made on first use.
    std::array<QImage, 14> scaled_pieces;
    int scaled_side = 0;
};

}  // namespace cchess
