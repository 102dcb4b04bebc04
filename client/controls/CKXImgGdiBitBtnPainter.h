#pragma once

#include <QImage>

class QPainter;
class TKXImgGdiBitBtn;

// Lays the state picture, the border, the veil of transparent buttons and
// the glass gradients of one button state over its background.
class TKXImgGdiBitBtnPainter {
public:
    TKXImgGdiBitBtnPainter(const TKXImgGdiBitBtn& btn, QPainter& g);

    void draw_BtnBkImgWithBoard(const QImage& thepic, int imgidx);
    void draw_BtnRndRectBoard(const QImage& thepic, int imgidx);
    void draw_BtnBoardLine(int imgidx);
    void draw_BtnRndRectBoard_HotTransParent(int imgidx);
    void draw_GduChgBkImg(int imgidx);
    void draw_RndCorners(int grey);

private:
    void stretch(const QImage& pic);
    void veil(int imgidx);
    // lightAlpha: the alpha of the white left and top lines
    void bevel(bool raised, bool rectLines, int lightAlpha = 85);
    void outline(const QPolygon& poly, const QColor& col);
    void line(int x1, int y1, int x2, int y2, const QColor& col);
    void rectOutline(int x, int y, int w, int h, const QColor& col);
    bool raisedDown(int imgidx) const;

    const TKXImgGdiBitBtn& b_;
    QPainter& g_;
    int W_, H_;
};
