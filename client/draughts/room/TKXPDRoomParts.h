#pragma once

class QTableWidget;
class QWidget;

namespace draughts {

// The three-column move grid of a draughts room (number, white, black),
// read-only, one cell selected at a time, filling its parent.
QTableWidget* crt_PDMoveGrid(QWidget* parent);

}  // namespace draughts
