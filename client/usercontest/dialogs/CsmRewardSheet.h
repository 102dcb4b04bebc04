#pragma once

// The reward table of a user-created contest as every dialog shows it: the
// list forms (general, by round, by stage) and the sheet of a kind, with
// the two to four places of kinds 11, 13 and 14 in fields and the tables of
// kinds 12, 15 and 16 in a list.

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QTreeWidget;
class TKXZKCsmCntRwdMng;
struct TKXUiContext;

namespace csmreward {

using Text = std::function<QString(const char* key)>;

enum class Columns {
    General,  // place, prize; row 0 (every other entrant) last
    Rounds,   // kind 12: first and second prize, then the rounds from the last
    Stages,   // kind 16: stage, copper, diamonds
};

// The columns of a reward list width pixels wide, the first an empty 1-pixel one.
void ini_LstVwColumn(QTreeWidget* list, Columns form, int width, const Text& text);
// The rows of a table of the kind in the form of the kind (12 by round, 16 by stage).
void toShowData_ToLstVw(QTreeWidget* list, const TKXZKCsmCntRwdMng& rwd, qint32 kind, const Text& text);
Columns columnsOf(qint32 kind);

}  // namespace csmreward

class TCsmRewardSheet final : public QWidget {
    Q_OBJECT
public:
    TCsmRewardSheet(qint32 kind, const TKXUiContext& ctx, QWidget* parent, int listWidth = 360);

    // chstp: the game; gpcut: the number of sides (kind 14).
    void set_RwdInfo(qint32 chstp, qint32 gpcut, const TKXZKCsmCntRwdMng& rwd);
    qint32 kind() const { return kind_; }
    // The notes are the management dialog's, else the other dialogs'.
    void setManagedNotes(bool managed) { managedNotes_ = managed; }

    QLabel* Lab_RwdFbd = nullptr;
    QLabel* Lab_Gdb_RwdIsGp = nullptr;
    std::array<QLineEdit*, 4> Edt_RwdMny{};
    std::array<QLabel*, 4> Lbl_RwdMny{};
    QTreeWidget* LstVw_RwdPrew = nullptr;

private:
    const qint32 kind_;
    csmreward::Text text_;
    bool managedNotes_ = false;
};
