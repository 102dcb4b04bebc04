#pragma once

#include <QImage>
#include <QList>

#include <array>

// The board and piece previews of the settings dialog: a board corner with a
// few pieces, painted into an image (280 x 280 in the dialog) with the
// pictures the chosen list entries select. Widget-free; missing pictures are
// simply left out.
namespace settingpreview {

// Go and gomoku: board, stones, shadow offset (0 none) and 3-D alpha (0 none).
struct GridLook {
    QImage board, black, white;
    int shadow = 0;
    int board3d = 0;
};

// Chinese chess: board, the piece set, shadow offset and 3-D alpha.
struct ChineseChessLook {
    QImage board;
    QList<QImage> pieces;
    int shadow = 0;
    int board3d = 0;
};

// International chess: board set (background, two squares), piece set, kind
// of pieces and the shadow picture of 3-D pieces.
struct ChessLook {
    std::array<QImage, 3> board;
    QList<QImage> pieces;
    bool threeD = false;
    QImage shadow3d;
};

// Draughts: board set, piece set and shadow size (0 none).
struct DraughtsLook {
    std::array<QImage, 3> board;
    QList<QImage> pieces;
    int shadowSize = 0;
};

// Preview state from the list indexes.
int goShadowOffset(int index);             // 0 for index <= 0, else index + 6
int chineseChessShadowOffset(int index);   // 0 for index <= 0, else index + 7
int board3dAlpha(int index);               // index * 15, 0 for index <= 0
int gridCellSize(int imageWidth);          // (width - 6) / 8
int chineseChessCellSize(int imageWidth);  // (width - 34) / 5
int chessCellSize(int imageWidth);         // (width - 40) / 5
// Starting alpha of a stone shadow's gradient for an offset and a base of 15 (Go) or 16 (Chinese chess).
int shadowStartAlpha(int offset, int base);

// Tiles the board picture from the top-left corner when it is at most 400
// pixels wide, otherwise stretches it over the whole image.
void drawBoardBackground(QImage& img, const QImage& board, bool antialias = false);
// The 3-D engraving of a grid of n lines from p0 with cell c; nothing for alpha 0.
void drawEngraving(QImage& img, int alpha, int p0, int cell, int lines);

void paintGo(QImage& img, const GridLook& look);
// A grid game's page (gomoku's): Go's preview without the shadows.
void paintGridGame(QImage& img, const GridLook& look);
void paintChineseChess(QImage& img, const ChineseChessLook& look);
void paintChess(QImage& img, const ChessLook& look);
void paintDraughts(QImage& img, const DraughtsLook& look);

}  // namespace settingpreview
