#pragma once

// The small flat buttons on a room's board panel: coordinates and full
// screen, placed at the panel's right edge.

#include <QString>

class QPushButton;
class QWidget;

namespace platform {
class LanguageTexts;
}

namespace boardedge {

// A small flat button on the board panel.
QPushButton* makeBoardButton(QWidget& panel, const char* name, const QString& symbol, const QString& hint);

// Coordinates and full screen on the board panel; small and flat.
struct BoardButtons {
    QPushButton* showCod;
    QPushButton* fullScreen;
    // Full screen at the top right corner, coordinates rise px above the
    // bottom right corner; both above the board.
    void place(const QWidget& panel, int rise) const;
};
BoardButtons makeBoardButtons(QWidget& panel, const platform::LanguageTexts& lang);

// The board's button that hides and shows the tool panel under the board:
// its symbol and hint follow the panel.
QPushButton* makeToolsButton(QWidget& parent, QWidget& panel, const platform::LanguageTexts& lang);

}  // namespace boardedge
