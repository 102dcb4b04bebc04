/*
 * Passes only right-button presses to clickedSquare; other presses do nothing.
 */
#include "CKXCCSclLkOnMng.h"

#include <QMouseEvent>

namespace cchess {

void TKXCCSclLkOnMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    if (event.button() == Qt::RightButton) clickedSquare(event);
}

}  // namespace cchess
