#pragma once

// A small window that shows a text, takes a short note and one option
// (the system starts the games itself, checked at first) and returns them.

#include "client/dlgfrms/CXPanelSkinForm.h"

class QCheckBox;
class QLabel;
class TKXImgGdiBitBtn;
class TKXLinesEdit;
struct TKXUiContext;

class TDlgMsgNtInput final : public TXPanelSkinForm {
    Q_OBJECT
public:
    explicit TDlgMsgNtInput(const TKXUiContext& ctx);

    // The text shown and the most characters the note takes.
    void setNoteMsg(int maxlen, const QString& note);

    // The typed note, set when the window closes: empty when every line is blank.
    QString msg_note;
    QLabel* Lbl_Note = nullptr;
    TKXLinesEdit* Memo_Msg = nullptr;
    QCheckBox* ChkBox_SysAutoGm = nullptr;
    TKXImgGdiBitBtn* Btn_OK = nullptr;

    // Takes the note, then closes with the result.
    void done(int result) override;
};
