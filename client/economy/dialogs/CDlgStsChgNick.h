#pragma once

// Uses an information item to change the own nick: the current nick and
// the new one, checked at home before the server is asked.

#include "CDlgStsChgBase.h"

class QLineEdit;

class TDlgStsChgNick final : public TDlgStsChgBase {
    Q_OBJECT
public:
    static constexpr qint32 kItem = 3002;
    static constexpr int kMaxNick = 20;

    TDlgStsChgNick(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgStsChgHost& host);

    void SBtn_OkClick();

    QLabel* Lbl_Ori;
    QLabel* Lbl_New;
    QLineEdit* Edt_Ori;
    QLineEdit* Edt_New;
    bool is_edt = false;

protected:
    void showEvent(QShowEvent* event) override;
};
