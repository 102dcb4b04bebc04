#pragma once

// The parts the Go record, school and broadcast rooms share: their
// buttons, the step buttons, the small buttons on the board and the tool
// panel they show or hide, the right column's button grid and the room's
// layout.

#include "client/room/TKXBoardEdgeButtons.h"

#include <QString>

#include <QStringList>

#include <optional>

class QAction;
class QGridLayout;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace platform {
class LanguageTexts;
}

namespace recordroom {

// Record rooms open on a 19-line board.
inline constexpr int kBoardLines = 19;
inline constexpr int kColumnWidth = 300;

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);

// The step buttons with the jump edit (digits only) on a tool bar, in order.
struct StepButtons {
    QPushButton* start;
    QPushButton* pres5;
    QPushButton* pres;
    QPushButton* next;
    QPushButton* next5;
    QPushButton* end;
    QLineEdit* jumpEdit;
    QPushButton* jump;
    QList<QWidget*> all() const;
    void assignTo(QPushButton*& toStart, QPushButton*& toPres5, QPushButton*& toPres, QPushButton*& toNext,
                  QPushButton*& toNext5, QPushButton*& toEnd, QLineEdit*& toJumpEdit, QPushButton*& toJump) const;
};
StepButtons makeStepButtons(QWidget& bar, const platform::LanguageTexts& lang);
// The move number typed in a jump edit, when it is a positive number.
std::optional<int> jumpNumber(const QLineEdit& edit);

// A record's header lines under a rule line, each with one leading blank;
// the memo scrolls to its end.
void appendInfoLines(QPlainTextEdit& memo, const QStringList& lines);

// The board panel's small buttons, shared with the other games' rooms.
using boardedge::BoardButtons;
using boardedge::makeBoardButton;
using boardedge::makeBoardButtons;
using boardedge::makeToolsButton;

// Estimate, study, move numbers, the disabled menu and leaving, in a grid.
struct ColumnButtons {
    QPushButton* orbit;
    QPushButton* study;
    QPushButton* showNum;
    QPushButton* menu;
    QPushButton* exitRoom;
    QGridLayout* grid;
    void assignTo(QPushButton*& toOrbit, QPushButton*& toStudy, QPushButton*& toShowNum, QPushButton*& toMenu,
                  QPushButton*& toExitRoom) const;
};
ColumnButtons makeColumnButtons(QWidget& column, const platform::LanguageTexts& lang);

// A menu item with the item's name as its object name.
QAction* makeMenuItem(QMenu& menu, const char* name, const QString& caption);

// A right column of the rooms' width.
QWidget* makeColumn(QWidget& room);
// The board over its bar on the left, the column on the right.
void layOutRoom(QWidget& room, QWidget& board, QWidget& bar, QWidget& column);

// A pale ground under a frame's coloured texts.
void setPaleGround(QWidget& frame);

// Moves a window centred over the window that holds owner, kept inside that
// screen's work area; without an owner to the middle of its screen.
void centreOverWindow(QWidget& dialog, const QWidget* owner);

}  // namespace recordroom
