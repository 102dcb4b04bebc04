#pragma once

// The players' column of a two-player game room: one panel per seat (face,
// piece icon, result mark, name, clock) and the game information panel
// (base time, time per move, the draw mark, the disconnect countdown and
// the ready panel), with the texts the seats show. Each room names the
// controls as its own; the layout and the fallbacks are shared.

#include <QString>

class QImage;
class QLabel;
class QVBoxLayout;
class QWidget;

// The object names of one seat's controls.
struct TKXSeatNames {
    const char* panel;
    const char* face;
    const char* stone;
    const char* badge;
    const char* name;
    const char* clock;
};

struct TKXSeatPanel {
    QWidget* panel = nullptr;
    QLabel* face = nullptr;
    QLabel* stone = nullptr;
    QLabel* badge = nullptr;
    QLabel* name = nullptr;
    QLabel* clock = nullptr;
    // The panel's column; a room adds its own rows above the clock.
    QVBoxLayout* column = nullptr;
};

struct TKXGameInfoPanel {
    QWidget* panel = nullptr;
    QLabel* baseTime = nullptr;   // Label_LmtmInfo
    QLabel* moveTime = nullptr;   // Label_SctTmInfo
    QLabel* drawMark = nullptr;   // Img_RstF_EQ
    QLabel* countdown = nullptr;  // SpTm_DisCnt, hidden
};

// A seat: the face (size × size, the default face picture), the piece icon
// (its text where the skin has no icon), the result mark (the winner's
// picture, else winText), the wrapping name and the clock.
TKXSeatPanel makeSeatPanel(QWidget* parent, const TKXSeatNames& names, int faceSize, const QImage& face,
                           const QImage& stoneIcon, const QString& stoneText, const QImage& winMark,
                           const QString& winText);
// The information panel; the ready panel moves into it, below the rest.
TKXGameInfoPanel makeGameInfoPanel(QWidget* parent, QWidget* readyPanel);
// A result mark shows its picture, or its text where the skin has none.
void setResultMark(QLabel* mark, const QImage& picture, const QString& caption);

// The marks of a game's result, by the seats' order (first: moves first).
struct TKXResultMarks {
    QLabel* firstBadge;
    QLabel* secondBadge;
    QLabel* drawMark;
    QLabel* firstClock;
    QLabel* secondClock;
    QLabel* countdown;
};
// Hides every mark and shows both clocks; then by the result (0 no result,
// 1 the first player won, 2 the second, 3 drawn, anything else nothing):
// the draw mark with its picture (or text) and no countdown, or the
// winner's badge in place of his clock.
void showResultMarks(const TKXResultMarks& marks, qint32 result, const QImage& noResult, const QString& noResultText,
                     const QImage& drawn, const QString& drawnText);

// A player's name with the level text in parentheses; the name alone when
// the level has no text.
QString seatNameLine(const QString& nick, const QString& level);
// A player named in a notice: "【 nick 】".
QString seatPlayerTag(const QString& nick);
// The room's title with a game: the room's own text, three blanks, the second
// player's name and colour, " VS  ", the first's, and after a finished
// game its result.
QString seatGameTitle(const QString& roomText, const QString& secondNick, const QString& secondColour,
                      const QString& firstNick, const QString& firstColour, const QString& result);
