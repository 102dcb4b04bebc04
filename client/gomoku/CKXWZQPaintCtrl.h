#pragma once

#include "client/gomoku/core/CKXWZQBoard.h"
#include "client/controls/BoardPictureLayer.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;
class TKXGoResourceMIX;

// Draws a gomoku board inside a parent control in four stacked layers of the
// same bounds: stones (hidden, the board picture plus the stones), marks (the
// stones plus marks and numbers: what the user sees), the note layer (the
// zone of an opening stone, transparent elsewhere) and the top input layer
// (the hover marker, painted on request). It converts between board points
// and pixels and holds no game state.
class TKXWZQPaintCtrl {
public:
    static constexpr int kMarginPlain = 6;
    static constexpr int kMarginCoords = 24;
    static constexpr int kMarginSmall = 3;
    // A board picture at most this wide is tiled, a wider one stretched.
    static constexpr int kTileWidth = 380;

    TKXWZQPaintCtrl(QWidget* owner, TKXGoResourceMIX& mix);
    ~TKXWZQPaintCtrl();
    TKXWZQPaintCtrl(const TKXWZQPaintCtrl&) = delete;
    TKXWZQPaintCtrl& operator=(const TKXWZQPaintCtrl&) = delete;

    // Layout and the empty board.
    void Set_GmRoadSize(int gmroad, bool issmallbd);
    void Set_BoardCtrlSize();
    void Draw_BakImage();
    void TrsDraw_boardcod();
    void Trs_boardcod();
    bool Is_Drawcod() const { return p_BOARD_PRESIZE == kMarginCoords; }
    void Ini_MarkLayer();
    void Ini_RectLayer();

    // Top-left pixel of a point's cell, (-1, -1) off the board; the point
    // under a pixel of the layers, (-1, -1) outside the grid area.
    QPoint Get_PhicsDwPos(int logicpx, int logicpy) const;
    QPoint Get_LogicDwPos(int phspx, int phspy) const;

    // Stones.
    void Draw_Stone(int stnpx, int stnpy, int stncol, bool nomk);
    void Draw_Stone(const TKXWZQStoneList& stnlist);
    void Draw_Stone(const TKXWZQStoneList& stnlist, int dwmark);
    void DwClr_Stone(int stnpx, int stnpy);

    // Marks: 0 last-move triangle, 1 number of the last move, 2 all numbers.
    void Draw_StnMark(int stnpx, int stnpy, int stncol, bool isremk);
    void Draw_StnMark_Num(int stnpx, int stnpy, int stncol, int stnnum, bool islastmk);
    void Draw_StnMark_All(const TKXWZQStoneList& stnlist, int dwmark);
    void DwClr_StnMark(int stnpx, int stnpy);
    void Draw_NoteRect(const WZQRect& dwrect, const TKXWZQStoneList* stntlist, int stcol);
    void DwClr_NoteRect();
    void Draw_NtMark_Rnd(int stnpx, int stnpy);

    // Hover markers, painted by the top layer's paint handler.
    // INFO_WZQ_MOUSEDTIMG: 1 none, 3 a translucent stone, else a small square.
    void set_MouseDtImg(int value) { p_mouse_dtimg = value; }
    void Draw_MousePostion(QPainter& painter, int posx, int posy, bool isblack) const;
    void Draw_MousePostion_Del(QPainter& painter, int posx, int posy) const;

    // Geometry and state.
    int road() const { return p_road; }
    int cell_Size() const { return p_Stn_RegSize; }
    int stone_Size() const { return p_Stn_DwRegSize; }
    int board_Presize() const { return p_BOARD_PRESIZE; }
    bool is_SmallBoard() const { return p_Is_SmallBoard; }
    int board3d() const { return p_now_board3d; }
    int num_FontSize() const { return p_df_numfontsize_two; }
    QRect cell_Rect(int x, int y) const;
    QRect stone_Rect(int x, int y) const;
    QRect board_Bounds() const;

    // The layers, bottom to top, and the pictures they show.
    QWidget& ctl_stones() const;
    QWidget& ctl_marks() const;
    QWidget& ctl_ntrect() const;
    BoardPictureLayer& ctl_codlayer() const;
    const QImage& board_Picture() const { return p_bmp_board; }
    const QImage& stones_Picture() const { return img_stones; }
    const QImage& marks_Picture() const { return img_marks; }
    const QImage& note_Picture() const { return img_note; }
    // What the user sees: the marks layer with the note layer over it.
    QImage visible_Picture() const;

private:
    bool onBoard(int x, int y) const { return Is_InBoard(p_road, x, y); }
    void calibrate_Fonts();
    void draw_Background(QPainter& painter) const;
    void draw_Frames(QPainter& painter) const;
    void draw_Grid(QPainter& painter) const;
    void draw_StarPoints(QPainter& painter) const;
    void draw_Bevel(QPainter& painter) const;
    void Draw_boardcod(QPainter& painter) const;
    const QImage& stone_Picture(int colour) const;
    void scale_Stones();
    void paint_Stone(QPainter& painter, int x, int y, int colour) const;
    void paint_Number(QPainter& painter, int x, int y, int colour, int number, bool islastmk) const;
    void paint_Triangle(QPainter& painter, int x, int y, int colour) const;
    void restore_Marks(const QRect& rect);
    void update_Marks(const QRect& rect) const;

    QWidget* p_ctl_parent;
    TKXGoResourceMIX& mix_;
    int p_df_numfontsize_one = 1;
    int p_df_numfontsize_two = 1;
    int p_df_numfontsize_three = 1;
    int p_df_addchrtfontsize = 1;
    const QString p_FONT_NAME_NUM = QStringLiteral("Tahoma");
    QImage p_bmp_board;
    QImage img_stones;
    QImage img_marks;
    QImage img_note;
    QImage scaled_black;  // the stone pictures at the drawn stone size
    QImage scaled_white;
    int p_BOARD_PRESIZE = kMarginPlain;
    int p_Stn_RegSize = 0;
    int p_Stn_DwRegSize = 0;
    // Freed in reverse order: the input layer first.
    OwnedChildWidget<BoardPictureLayer> p_ctl_stones;
    OwnedChildWidget<BoardPictureLayer> p_ctl_marks;
    OwnedChildWidget<BoardPictureLayer> p_ctl_ntrect;
    OwnedChildWidget<BoardPictureLayer> p_ctl_codlayer;
    int p_road = WZQ_DEFAULT_ROAD;
    int p_now_board3d = 0;
    bool p_Is_SmallBoard = false;
    int p_mouse_dtimg = 3;
};
