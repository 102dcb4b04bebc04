#pragma once

// The small modal dialog in which a relay operator corrects both players'
// clocks: each side's remaining base time as hh:mm:ss and its remaining
// byo-yomi periods. OK closes it (result 1) only when all four values are
// valid; anything else is told and the dialog stays open.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TKXQueryBoxes;
struct TKXUiContext;

class TDlgEditGmTime final : public QDialog {
    Q_OBJECT
public:
    // Periods beyond this many are refused.
    static constexpr int kMaxPeriods = 1000;

    TDlgEditGmTime(const TKXUiContext& ctx, TKXQueryBoxes& boxes, QWidget* parent = nullptr);

    // The side labels by chess type (1 Go: black first; 2 Chinese chess:
    // red first; any other: white first) and the four values; a base time
    // of 0 or less shows "0".
    void ini_TmShowInfo(int chstype, int fsttime, int fstsecct, int scttime, int sctsecct);
    // Reads the four edits into the fields, stopping at the first invalid
    // one (the fields read so far keep their new values); true when all are
    // valid.
    bool chk_InputTime();

    void Btn_OKClick();
    void Btn_CancelClick() { done(2); }

    int Fst_Time = -1;
    int Sct_Time = -1;
    int Fst_SecCt = -1;
    int Sct_SecCt = -1;

    QLabel* Label_FstTmInfo;
    QLabel* Label_SctTmInfo;
    QLabel* Label_GMMTTM;
    QLabel* Label_GMMTSCT;
    QLineEdit* Edit_FSTTIME;
    QLineEdit* Edit_SCTTIME;
    QLineEdit* Edit_FSTSECCT;
    QLineEdit* Edit_SCTSECCT;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

private:
    const TKXUiContext& ctx_;
    TKXQueryBoxes& boxes_;
};
