#pragma once

#include "client/draughts/core/CKXPDLogicDef.h"

class QCursor;
class QImage;
class QTableWidget;
class QWidget;

namespace draughts {

class TKXPDQiPu;

// The three-column move grid of the draughts windows (move number, white's
// move, black's move); cells hold the moves' short texts, "..." where black
// moved first.
void doSGrid_IniAll(QTableWidget* sgridctrl, const QList<TPDPdnDsc>& stmvlst, bool iswtfst);
void doSGrid_IniAll(QTableWidget* sgridctrl, const TKXPDQiPu& qpobj);
void doSGrid_AddOnePdn(QTableWidget* sgridctrl, const TPDPdnDsc& pdndsc, bool iswtfst);
void doSGrid_DelLstPdn(QTableWidget* sgridctrl);
void doSGrid_DelAllPdn(QTableWidget* sgridctrl);
// Selects the cell of move stidx of the record (nothing when it has none).
void doSGrid_SelStIdx(QTableWidget* sgridctrl, const TKXPDQiPu& qpobj, qint32 stidx);
// The move grid of a draughts room filling its parent: read-only, one cell
// selected at a time, numbers in the room's font and moves bold and bigger,
// sized with the parent and never scrolled by the wheel; cursor: the
// program's own pointer picture.
QTableWidget* crt_PDMoveGrid(QWidget* parent, const QImage& cursor);
// The cursor of a picture of the program's own; the pointing hand without one.
QCursor kxCursor(const QImage& cursor);
// The text of a cell; empty when there is none.
QString gridText(const QTableWidget* sgridctrl, int row, int col);

}  // namespace draughts
