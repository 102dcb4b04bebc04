#pragma once

#include <QString>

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
    // INFO_WZQ_BOARD and INFO_WZQ_STONE.
    virtual int storedWzqBoard() const = 0;
    virtual int storedWzqStone() const = 0;
};
