#pragma once

// The bottom bars the draughts and gomoku normal rooms build alike: the
// review steps of a finished or watched game, each bar's buttons in a row,
// and the two bars side by side.

#include <QString>

#include <functional>
#include <initializer_list>

class QObject;
class QPushButton;
class QWidget;

namespace reviewbars {

// To the start, back one, forward one, to the end.
struct Steps {
    QPushButton* start;
    QPushButton* pres;
    QPushButton* next;
    QPushButton* end;
};

// The four step buttons SBtn_goStart, SBtn_goPres, SBtn_goNext and
// SBtn_goEnd in bar, disabled; the room's members are set to them too.
Steps crt_Steps(QWidget* bar, QPushButton*& start, QPushButton*& pres, QPushButton*& next, QPushButton*& end);
// Each step button calls its step while context lives.
void connect_Steps(const Steps& steps, QObject* context, std::function<void()> start, std::function<void()> pres,
                   std::function<void()> next, std::function<void()> end);
// A disabled button of bar with its control name as object name.
QPushButton* crt_Button(QWidget* bar, const char* name, const QString& caption);
// The bar's buttons in one row without margins, in order.
void lay_Bar(QWidget* bar, std::initializer_list<QPushButton*> buttons);
// The two bars side by side in the middle of base.
void lay_Bars(QWidget* base, QWidget* first, QWidget* second);

}  // namespace reviewbars
