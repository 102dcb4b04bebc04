#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QMouseEvent;
class QPainter;
class TKXGoBoard;
class TKXGoResourceMIX;

// One picture layer of a board: shows its image, repaints only what was
// invalidated and lets the mouse through to the layer above it.
class TKXGoBoardLayer;
// The top layer: no picture of its own; paints the mouse cursor through a
// handler and hands the mouse events to the board manager.
class TKXGoCursorLayer;

// A child widget of the board's parent, freed with its owner unless the
// parent already freed it.
class TKXGoOwnedChild {
public:
    explicit TKXGoOwnedChild(QWidget* layer) : layer_(layer) {}
    ~TKXGoOwnedChild() { delete layer_.data(); }
    TKXGoOwnedChild(const TKXGoOwnedChild&) = delete;
    TKXGoOwnedChild& operator=(const TKXGoOwnedChild&) = delete;
    QWidget* get() const { return layer_.data(); }

private:
    QPointer<QWidget> layer_;
};

// The mouse handlers a board manager hooks on the cursor layer.
struct TKXGoLayerMouseHooks {
    std::function<void(QMouseEvent&)> onPress;
    std::function<void(QMouseEvent&)> onMove;
    std::function<void(QMouseEvent&)> onRelease;
    std::function<void()> onLeave;
};

// The layered painter of one Go board inside a parent control. It stacks four
// child layers of the same bounds (stones, marks, square/round marks, cursor)
// and keeps three off-screen pictures: the clean board, the clean board with
// the stones' shadows and a work picture for full repaints. A single stone or
// mark touches only its cell (or shadow) rectangle, so one move repaints only
// what changed. It knows nothing of rules, modes or the network.
class TKXGoShowLayerCtrl {
public:
    static constexpr int FONTSIZE_DEFAULT = 1;
    static constexpr int kMarginPlain = 6;
    static constexpr int kMarginCoords = 24;
    static constexpr int kMarginSmall = 3;
    static constexpr int kRightReserve = 20;
    static constexpr int kBottomReserve = 3;

    TKXGoShowLayerCtrl(QWidget* owner, const TKXGoResourceMIX& resmix, int goroad, bool smallBoard = false);
    ~TKXGoShowLayerCtrl();
    TKXGoShowLayerCtrl(const TKXGoShowLayerCtrl&) = delete;
    TKXGoShowLayerCtrl& operator=(const TKXGoShowLayerCtrl&) = delete;

    // Layout and the clean board.
    void resize_board();
    void game_resetRoad(int goroad);
    void reset_GoImg(const TKXGoResourceMIX& mix);
    void set_SkinImages(const TKXGoResourceMIX& mix);
    void set_Shadow(int value) { now_shadow = value; }
    void set_Board3D(int value) { now_board3d = value; }
    void set_Visible(bool value);
    void todraw_boardcod();
    bool is_drawcod() const { return BOARD_PRESIZE == kMarginCoords; }
    void Draw_BakImage();
    void clear_paintbox();
    void set_LayerBounds();
    void set_StoneNumFontSize();

    // Stones, shadows and numbers.
    void draw_AllStones(const TKXGoBoard& board, int markLast);
    void draw_AllNums(const TKXGoBoard& board, int markLast);
    void Draw_Stone(int x, int y, int colour);
    void Paint_Stone(int x, int y, int colour, bool isrepaint);
    void Draw_ShaDow(int x, int y);
    void Draw_ClearStone(int x, int y);
    void Draw_StoneNum(int x, int y, int colour, int number, bool isinvalidcolor);
    void Draw_PloyMark(int x, int y, int colour);

    // Marks.
    void Draw_RectMark(int x, int y, int colour);
    void Draw_RoundMark(int x, int y);
    void Draw_ClearRectMark(int x, int y);
    void Draw_AddChrt(int x, int y, QChar ch);
    void Draw_AddNum(int x, int y, int n);
    void Draw_ClearMark(int x, int y);
    void ini_MarkLayer();
    void ini_MarkRecLayer();

    // The mouse-position cursor, painted by the cursor layer's paint handler.
    void Draw_MousePostion(QPainter& painter, int x, int y, bool isBlack) const;
    // INFO_SKIN_MOUSEDTIMG: 1 none, 2 a small translucent square, 3 a translucent stone.
    void set_MouseCursorStyle(int style) { mouse_style = style; }
    void set_CursorPaint(std::function<void(QPainter&)> paint);
    void set_MouseHooks(TKXGoLayerMouseHooks hooks);
    // Repaints the cursor layer where the cursor was or will be.
    void invalidate_Cursor(int x, int y);

    // Geometry.
    int go_road() const { return go_road_; }
    int board_presize() const { return BOARD_PRESIZE; }
    bool is_SmallBoard() const { return Is_SmallBoard; }
    int shadow() const { return now_shadow; }
    int board3d() const { return now_board3d; }
    // Side of the board picture (the stone layer's width), its bounds in the parent.
    int board_Width() const;
    QRect board_Bounds() const;
    int cell_Size() const;
    QRect cell_Rect(int x, int y) const;
    bool is_OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < go_road_ && y < go_road_; }

    // The four layers, bottom to top, and the pictures they show.
    QWidget& ctl_stones() const;
    QWidget& ctl_marks() const;
    QWidget& ctl_rctmarks() const;
    QWidget& ctl_codlayer() const;
    const QImage& stones_Picture() const;
    const QImage& marks_Picture() const;
    const QImage& rctmarks_Picture() const;
    const QImage& clean_Picture() const { return img_bgbmp; }

    // Font sizes of the current layout.
    int num_FontSize(int number) const;
    int addchrt_FontSize() const { return df_addchrtfontsize; }

private:
    void ini_Layers();
    void draw_Background(QPainter& painter);
    void draw_BoardGrid(QPainter& painter) const;
    void draw_GridLines(QPainter& painter) const;
    void draw_StarPoints(QPainter& painter) const;
    void draw_OuterEdge(QPainter& painter) const;
    void draw_Coordinates(QPainter& painter) const;
    void draw_AllShadows(const TKXGoBoard& board);
    void paint_Shadow(QPainter& painter, int x, int y) const;
    void paint_ShadowIn(QPainter& painter, const QRect& cell) const;
    // The shadow of a stone in a cell at (0, 0), drawn once per cell size.
    const QImage& shadow_Sprite();
    void clear_Shadow(int x, int y);
    void paint_StoneImage(QPainter& painter, int x, int y, int colour) const;
    void paint_StoneNumber(int x, int y, int colour, int number, bool isinvalidcolor);
    void paint_LastTriangle(int x, int y, int colour);
    // One number on the number layer through painter, which is clipped to
    // its cell; the text sizes are kept for the next time.
    void paint_NumberWith(QPainter& painter, int x, int y, int colour, int number, bool isinvalidcolor);
    void paint_CentredText(const QString& text, const QRect& cell, int pixelSize, bool bold, const QColor& colour,
                           int dx, int dy);
    void ensure_FontSizes();
    void scale_StoneImages();
    QRect shadow_Rect(int x, int y) const;
    // Copies rect of src into the layer picture and repaints it there.
    void copy_ToStones(const QImage& src, const QRect& rect);
    void clear_LayerRect(TKXGoBoardLayer& layer, const QRect& rect);

    QImage img_showbg;
    QImage stretched_bg;  // img_showbg stretched over the current board
    QImage img_showbkstone;
    QImage img_showwtstone;
    QImage scaled_bkstone;  // the stone pictures at the current cell size
    QImage scaled_wtstone;
    QImage img_bgbmp;
    QImage img_boardbmp;
    QImage img_show_redraw;
    QImage shadow_sprite;  // paint_Shadow's at sprite_cell and sprite_shadow
    int sprite_cell = 0;
    int sprite_shadow = 0;
    QHash<quint64, QSize> number_sizes;  // measured numbers by font size and number

    int df_numfontsize_one = FONTSIZE_DEFAULT;
    int df_numfontsize_two = FONTSIZE_DEFAULT;
    int df_numfontsize_three = FONTSIZE_DEFAULT;
    int df_addchrtfontsize = FONTSIZE_DEFAULT;
    const QColor addboardcht_color{255, 0, 0};
    const QString FONT_NAME_NUM = QStringLiteral("Tahoma");

    QWidget* ctl_parent;
    int BOARD_PRESIZE;
    TKXGoBoardLayer* stones_ = nullptr;  // the layers, children of the parent
    TKXGoBoardLayer* marks_ = nullptr;
    TKXGoBoardLayer* rctmarks_ = nullptr;
    TKXGoCursorLayer* codlayer_ = nullptr;
    std::vector<std::unique_ptr<TKXGoOwnedChild>> owned_layers;
    int go_road_;
    int now_shadow = 0;
    int now_board3d = 0;
    int mouse_style = 3;
    const bool Is_SmallBoard;
};
