#pragma once

// The small flat buttons on a room's board panel: coordinates and full
// screen, placed at the panel's right edge.

#include <QImage>
#include <QList>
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
// its picture (a symbol without pictures) and hint follow the panel.
QPushButton* makeToolsButton(QWidget& parent, QWidget& panel, const platform::LanguageTexts& lang,
                             const QList<QImage>& pictures = {});

// The skin's tool pictures of the board buttons.
enum ToolPicture : int {
    kToolsHiddenPicture = 0,
    kToolsShownPicture = 1,
    kCoordinatesPicture = 2,
    kFullScreenPicture = 3,
    kMoveMarksPicture = 7,
    kTurnBoardPicture = 13,
};

// The skin's picture on a board button in place of its text; the text stays
// where the skin has no such picture (false).
bool showPicture(QPushButton& button, const QList<QImage>& pictures, int index);

// The tools button follows the panel it hides and shows: while the panel
// shows, the picture of a shown panel and the hint to hide it, else the
// picture of a hidden panel and the hint to show it (without pictures, a
// symbol pointing down or up).
void followToolsPanel(QPushButton& button, QWidget& panel, const QList<QImage>& pictures,
                      const platform::LanguageTexts& lang);

}  // namespace boardedge
