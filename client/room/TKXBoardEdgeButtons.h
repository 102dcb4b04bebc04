#pragma once

// The small flat buttons on a room's board panel: coordinates and full
// screen, placed at the panel's right edge.

#include <QImage>
#include <QList>
#include <QString>

class QPushButton;
class QWidget;
class TKXImgGdiBitBtn;
struct KXFont;
struct TKXSkinPictures;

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
// The same places for any two buttons.
void placeBoardButtons(QWidget& showCod, QWidget& fullScreen, const QWidget& panel, int rise);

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

// ---- the skinned small buttons

enum class SmallSkin { A, B };
// How a small skinned button looks beyond its skin: the board's buttons draw
// a border only while hot and are transparent then, or draw a border only
// while hot over the skin's hot picture.
enum class SmallLook { Plain, BorderWhenHot, BorderWhenHotOverSkin };
void setSmallLook(TKXImgGdiBitBtn& button, SmallLook look);

// A small skinned button with its hint, its caption in the given font.
TKXImgGdiBitBtn* makeSkinnedButton(QWidget& parent, const char* name, const QString& hint, const TKXSkinPictures& skin,
                                   SmallSkin kind, const KXFont& font, SmallLook look);

// Entry index of the normal and disabled picture lists as the button's icon,
// above any text; false (and nothing changed) where the lists lack it.
bool showPicture(TKXImgGdiBitBtn& button, const QList<QImage>& pictures, const QList<QImage>& disabled, int index);

// The skinned tools button follows the panel it hides and shows, as the
// plain one does, with the skin's board-tool pictures.
void followToolsPanel(TKXImgGdiBitBtn& button, QWidget& panel, const TKXSkinPictures& skin,
                      const platform::LanguageTexts& lang);

// A skinned tools button: a click hides or shows the panel, and the button
// follows it.
TKXImgGdiBitBtn* makeToolsButton(QWidget& parent, QWidget& panel, const platform::LanguageTexts& lang,
                                 const TKXSkinPictures& skin, SmallSkin kind, const KXFont& font, SmallLook look);

}  // namespace boardedge
