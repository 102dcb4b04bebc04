#pragma once

#include <QFont>

#include "KXColor.h"

// Alignment and icon-layout codes as the forms store them.
enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum TButtonLayout { blGlyphLeft = 0, blGlyphRight = 1, blGlyphTop = 2, blGlyphBottom = 3 };

// A font together with its colour, as the forms hand fonts around.
struct KXFont {
    QFont font;
    TColor color = 0;
};
