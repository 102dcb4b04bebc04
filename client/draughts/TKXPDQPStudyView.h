#pragma once

#include <QtGlobal>

class QColor;
class QString;
class QTableWidget;
class QTextEdit;

namespace draughts {

class TKXPDQPStudyMnger;

// What the record study windows share over a study manager: record
// navigation with the move grid following the shown move, a loaded record's
// moves and header lines, and switching the set-up board on and off.
class TKXPDQPStudyView {
public:
    void goQP_Start();
    void goQP_Pres();
    void goQP_Next();
    void goQP_End();
    void goQP_Jump(qint32 jmpto);
    // A click on the grid jumps to the move of the cell (the move's white
    // cell for a number, the start for the "..." of black moving first).
    void StGrid_StmvMouseDown(int row, int col);

protected:
    TKXPDQPStudyView() = default;
    ~TKXPDQPStudyView() = default;

    // The parts the view works on; set once, before any other call.
    void bind_QPStudyView(TKXPDQPStudyMnger& mnger, QTableWidget* grid, QTextEdit* info);
    // The record just loaded: its moves into the grid, its header lines into
    // the info pane.
    void show_LoadedQP();
    void append_QPInfo(const QString& text, const QColor& colour);
    // Starts or stops putting pieces on a set-up board; the first start
    // writes firstnote to the info pane.
    void set_AddStones(bool adding, const QString& firstnote);

private:
    void select_ShownMove();

    TKXPDQPStudyMnger* mnger_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QTextEdit* info_ = nullptr;
    bool is_fstaddst = false;
};

}  // namespace draughts
