#pragma once

// The small pictures of the Chinese chess pieces that menus and tool
// buttons show.

#include <QImage>

class TKXGoResourceMIX;

namespace cchess {

// The menu picture of a red or black piece, general to soldier; null for
// any other kind or when the resources lack it.
QImage menuPieceImage(const TKXGoResourceMIX& res, bool red, qint32 kind);

}  // namespace cchess
