#pragma once

#include <QString>
#include <QtGlobal>

// A grid game's stored choice among the Go board and stone pictures.
struct TKXGridSkinChoice {
    int board = 0;
    int stone = 0;
};

// What the resource mixer needs of the main window and the settings store.
class TKXGoResourceHost {
public:
    virtual ~TKXGoResourceHost() = default;

    // The program folder: libraries, caches and the codec library live there.
    virtual QString programFolder() const = 0;
    // PT_SF_DEFAULT: the cache files of an earlier start are taken as present.
    virtual bool launchFlag() const = 0;
    // PT_GM_TYPE: 0 Go, 1 Chinese chess, 2 international chess, 3 draughts, 4 gomoku.
    virtual int gameType() const = 0;
    // Stores 0 as INFO_APPSKIN_BKIMG and writes the settings file.
    virtual void resetSkinIndex() = 0;
    // S_SBkImgDwStyle of the skinned window base: title style (narrow skins) or stretched.
    virtual void setSkinDrawStyle(bool titleStyle) = 0;
    // The stored board and stone choice of a grid game (gomoku: INFO_WZQ_BOARD
    // and INFO_WZQ_STONE); the first pictures for any other game.
    virtual TKXGridSkinChoice storedGridSkin(qint32 gameType) const = 0;
};
